// The input -> output examples written beside each function in the odds
// headers, checked exactly as written there. Those of odds/numtext.h are rows
// of numtext_test.cpp.

#include "tests/support/case_name.h"

#include "odds/entry.h"
#include "odds/euoddstext.h"
#include "odds/fperror.h"
#include "odds/fraction.h"
#include "odds/keyfilter.h"
#include "odds/notation.h"
#include "odds/numtext.h"
#include "odds/parse.h"
#include "odds/rounding.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using test::ErrorText;

TEST(DocExamples, Fperror)
{
    EXPECT_EQ(Div(1, 4), 0.25L);
    EXPECT_EQ(ErrorText([] { Div(5, 0); }), "Floating point division by zero");
    EXPECT_EQ(ErrorText([] { Div(0, 0); }), "Invalid floating point operation");
    EXPECT_EQ(ToDouble(1.5L), 1.5);
    EXPECT_EQ(ErrorText([] { ToDouble(1e400L); }), "Floating point overflow");
    EXPECT_EQ(RoundToWhole(2.5), 2);
    EXPECT_EQ(RoundToWhole(3.5), 4);
    EXPECT_EQ(RoundToWhole(-2.5), -2);
    EXPECT_EQ(WholePart(-2.5), -2);
    EXPECT_EQ(FracPart(-2.5), -0.5);
    EXPECT_EQ(Fit32(-150), -150);
    EXPECT_EQ(ErrorText([] { Fit32(2147483648); }), "Invalid floating point operation");
    EXPECT_EQ(ErrorBoxText("Floating point division by zero"), "Floating point division by zero.");
    EXPECT_EQ(ErrorBoxText("Done."), "Done.");
    EXPECT_EQ(ErrorBoxText(""), "");
}

TEST(DocExamples, Rounding)
{
    EXPECT_EQ(RoundToCents(1.234), 1.23);
    EXPECT_EQ(RoundToCents(0.125), 0.12);
    EXPECT_EQ(RoundToCents(2.675), 2.67);
    EXPECT_EQ(RoundToCents(54.655), 54.660000000000004);
    EXPECT_EQ(GeneralText(RoundToCents(54.655), '.'), "54.66");
    EXPECT_EQ(RoundToCents(-1.236), -1.24);
    EXPECT_EQ(RoundToCents(-0.004), 0);
}

TEST(DocExamples, Parse)
{
    EXPECT_EQ(*ParseInteger(" 12"), 12);
    EXPECT_EQ(*ParseInteger("+007"), 7);
    EXPECT_EQ(*ParseInteger("-0"), 0);
    EXPECT_EQ(ParseInteger("12 ").error().kind, ErrorKind::Input);
    EXPECT_EQ(ParseInteger("2147483648").error().kind, ErrorKind::Input);
    EXPECT_EQ(ParseInteger("").error().kind, ErrorKind::Input);
    EXPECT_EQ(ParseInteger("1.0").error().kind, ErrorKind::Input);
    EXPECT_EQ(*ParseDecimal("1.50", '.'), 1.5);
    EXPECT_EQ(*ParseDecimal("1,50", '.'), 1.5);
    EXPECT_EQ(*ParseDecimal(" -2.5 ", '.'), -2.5);
    EXPECT_EQ(*ParseDecimal("1e2", '.'), 100);
    EXPECT_EQ(*ParseDecimal("1E", '.'), 1);
    EXPECT_EQ(*ParseDecimal(".", '.'), 0);
    EXPECT_EQ(ParseDecimal("1,000.5", '.').error().kind, ErrorKind::Input);
    EXPECT_EQ(ParseDecimal("+", '.').error().kind, ErrorKind::Input);
    EXPECT_TRUE(UsableSeparator(','));
    EXPECT_TRUE(UsableSeparator('\''));
    EXPECT_FALSE(UsableSeparator('7'));
    EXPECT_FALSE(UsableSeparator('e'));
    EXPECT_FALSE(UsableSeparator('/'));
}

TEST(DocExamples, Keyfilter)
{
    EXPECT_EQ(OddsKeyFilter('/'), U'/');
    EXPECT_EQ(OddsKeyFilter('a'), 0u);
    EXPECT_EQ(OddsKeyFilter(8), 8u);
    EXPECT_EQ(OddsKeyFilter(13), 0u);
    EXPECT_EQ(OddsKeyFilter(0xA3), 0u);
    EXPECT_EQ(DigitKeyFilter('7'), U'7');
    EXPECT_EQ(DigitKeyFilter('-'), 0u);
    EXPECT_EQ(DigitKeyFilter(8), 8u);
    EXPECT_EQ(AmountKeyFilter(','), U',');
    EXPECT_EQ(AmountKeyFilter('-'), 0u);
    EXPECT_EQ(AmountKeyFilter('/'), 0u);
}

TEST(DocExamples, Fraction)
{
    EXPECT_EQ(SimplifyFrac(4, 6), (Fraction{2, 3}));
    EXPECT_EQ(SimplifyFrac(49, 98), (Fraction{7, 14}));
    EXPECT_EQ(SimplifyFrac(29, 58), (Fraction{29, 58}));
    EXPECT_EQ(SimplifyFrac(0, 5), (Fraction{0, 1}));
    EXPECT_EQ(SimplifyFrac(4, -6), (Fraction{4, -6}));
    EXPECT_EQ(UKToUS(4, 6), -150);
    EXPECT_EQ(UKToUS(11, 8), 138);
    EXPECT_EQ(UKToUS(47, 40), 117);
    EXPECT_EQ(UKToUS(0, -5), 0);
    EXPECT_EQ(ErrorText([] { UKToUS(0, 5); }), "Floating point division by zero");
    EXPECT_EQ(DecToFrac(1.45), (Fraction{9, 20}));
    EXPECT_EQ(DecToFrac(1.0645), (Fraction{13, 200}));
    EXPECT_EQ(DecToFrac(1.0), (Fraction{0, 1}));
    EXPECT_EQ(DecToFrac(0.5), (Fraction{2, -1}));
    EXPECT_EQ(ErrorText([] { DecToFrac(3e6); }), "Invalid floating point operation");
    EXPECT_EQ(USToFrac(250), (Fraction{5, 2}));
    EXPECT_EQ(USToFrac(-150), (Fraction{2, 3}));
    EXPECT_EQ(USToFrac(-110), (Fraction{10, 11}));
    EXPECT_EQ(USToFrac(0), (Fraction{0, 1}));
}

TEST(DocExamples, Notation)
{
    EXPECT_EQ(NotationOf("1.5/2"), Notation::UK);
    EXPECT_EQ(NotationOf("2,00"), Notation::EU);
    EXPECT_EQ(NotationOf("1e2"), Notation::US);
    EXPECT_EQ(ReadTyped("4/6", Notation::UK, '.')->uk, (Fraction{4, 6}));
    EXPECT_EQ(ReadTyped("1/2/3", Notation::UK, '.'), std::nullopt);
    EXPECT_EQ(ReadTyped("2,00", Notation::EU, '.')->eu, 2);
    EXPECT_EQ(ReadTyped("1.2.3", Notation::EU, '.'), std::nullopt);
    EXPECT_EQ(ReadTyped("-150", Notation::US, '.')->us, -150);
    EXPECT_EQ(ReadTyped("200 ", Notation::US, '.'), std::nullopt);
    EXPECT_EQ(ExampleOf(Notation::EU, {"Example: 4/5 or 2/1", "Example: 1.50 or 3,00", "Example: +200 or -150"}),
              "Example: 1.50 or 3,00");
    EXPECT_EQ(InvalidValueWarning("1/0", "Example: 4/5 or 2/1"),
              "1/0 is an invalid value\rExample: 4/5 or 2/1");
    std::string out = "Price 1: ";
    AppendInvalidValueWarning(out, "x", "Example: +200 or -150");
    EXPECT_EQ(out, "Price 1: x is an invalid value\rExample: +200 or -150");
}

TEST(DocExamples, EuOddsText)
{
    EXPECT_EQ(EuOddsText(1.85), "1.85");
    EXPECT_EQ(EuOddsText(3), "3.0");
    EXPECT_EQ(EuOddsText(2.0317460317460316), "2.0317460317460316");
}

TEST(DocExamples, Entry)
{
    EXPECT_EQ(EditToDec("4/6", '.').value, 1.6666666666666667);
    EXPECT_EQ(EditToDec("-1", '.').value, 101);
    EXPECT_EQ(EditToDec(".", '.').value, 0);
    EXPECT_EQ(EditToDec(".", '.').warning, std::nullopt);
    EXPECT_EQ(EditToDec("", '.').value, 0);
    EXPECT_EQ(EditToDec("", '.').warning, std::nullopt);
    EXPECT_EQ(EditToDec("1/0", '.').value, 0);
    EXPECT_EQ(EditToDec("1/0", '.').warning, "1/0 is an invalid value\rExample: 4/5 or 2/1");
    EXPECT_EQ(EditToDec("1.2.3", '.').value, 0);
    EXPECT_EQ(EditToDec("1.2.3", '.').warning, "1.2.3 is an invalid value\rExample: 1.50 or 3,00");
    EXPECT_EQ(EditToDec("200 ", '.').value, 0);
    EXPECT_EQ(EditToDec("200 ", '.').warning, "200  is an invalid value\rExample: +200 or -150");
}

} // namespace
} // namespace kestrane
