// The strict exact reader of prices, the thousands rule it shares with the
// amounts, and the excerpt every message quotes.

#include "tests/support/case_name.h"

#include "odds/cents.h"
#include "odds/exactprice.h"
#include "odds/inputerror.h"

#include <gtest/gtest.h>

#include <string>

namespace kestrane {
namespace {

using test::LabelName;

struct PriceRow {
    const char* label;
    const char* text;
    char separator;
    // GMP does not reduce a fraction it builds from a string, and its comparison expects lowest
    // terms, so write these reduced: 5/3 and not 10/6.
    const char* odds;    // the exact EU odds, or nullptr where refused
    const char* message; // the refusal, where refused
};

// GoogleTest prints a failing parameter with this operator, so the row shows as its label.
std::ostream& operator<<(std::ostream& out, const PriceRow& row)
{
    return out << row.label;
}

class ReadExactPriceTest : public testing::TestWithParam<PriceRow> {};

TEST_P(ReadExactPriceTest, ReadsExactlyOrSaysWhy)
{
    const PriceRow& row = GetParam();
    const Result<mpq_class> got = ReadExactPrice(row.text, "the odds", row.separator);
    if (row.odds) {
        // Stops the test on a refusal and prints the reason, since the next line may take the
        // value only where there is one.
        ASSERT_TRUE(got.ok()) << got.error().message;
        EXPECT_EQ(*got, mpq_class(row.odds));
    } else {
        ASSERT_FALSE(got.ok()) << got->get_str();
        EXPECT_EQ(got.error().kind, ErrorKind::Input);
        EXPECT_EQ(got.error().message, row.message);
    }
}

// A decimal becomes its digits over a power of ten, so 1.91 is 191/100 and not the nearest double.
// Unlike EditToDec, this reader takes an exponent without a mark ("2e0") and a blank at the end.
// The separator in force decides on "1.000": under a point it is the number 1, refused as not
// above 1, while "2.500" under a comma might mean 2500 and is refused as unclear.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadExactPriceTest,
    testing::Values(
        PriceRow{"fraction", "4/6", '.', "5/3", nullptr},
        PriceRow{"fraction of many digits", "123456789012345678901/2", '.', "123456789012345678903/2", nullptr},
        PriceRow{"decimal", "1.91", '.', "191/100", nullptr},
        PriceRow{"decimal of many digits", "1.6666666666666666666666667", '.',
                 "16666666666666666666666667/10000000000000000000000000", nullptr},
        PriceRow{"comma under a point", "1,5", '.', "3/2", nullptr},
        PriceRow{"exponent without a mark", "2e0", '.', "2", nullptr},
        PriceRow{"exponent with a mark", "1.5e2", '.', "150", nullptr},
        PriceRow{"moneyline up", "+250", '.', "7/2", nullptr},
        PriceRow{"moneyline down", "-150", '.', "5/3", nullptr},
        PriceRow{"moneyline of evens", "-100", '.', "2", nullptr},
        PriceRow{"blanks either end", " \t4/6 ", '.', "5/3", nullptr},
        PriceRow{"the separator in force", "1.000", '.', nullptr, "the odds \"1.000\": not above 1"},
        PriceRow{"moneyline below 100", "-99", '.', nullptr,
                 "the odds \"-99\": US odds run from +100 up and from -100 down"},
        PriceRow{"whole number below 100", "5", ',', nullptr,
                 "the odds \"5\": US odds run from +100 up and from -100 down; write 5,0 for EU odds"},
        PriceRow{"thousands point under a comma", "2.500", ',', nullptr,
                 "the odds \"2.500\": may hold a thousands separator; write the price with ',' as its decimal mark "
                 "and no thousands separator"},
        PriceRow{"no denominator", "1/0", '.', nullptr, "the odds \"1/0\": not a price (as 5/1, 6.0 or +500)"},
        PriceRow{"exponent with no digits", "1e", '.', nullptr, "the odds \"1e\": not a price (as 5/1, 6.0 or +500)"},
        PriceRow{"two marks", "1.2.3", '.', nullptr, "the odds \"1.2.3\": not a price (as 5/1, 6.0 or +500)"},
        PriceRow{"not above 1", "0.5", '.', nullptr, "the odds \"0.5\": not above 1"},
        PriceRow{"only blanks", "  ", '.', nullptr, "the odds: empty"}),
    LabelName());

// A mark is ambiguous when it is not the separator in force and exactly three digits follow it.
// "2,50" has two and "1.5" has one, so they pass; in "1.000e1" the three digits are counted up to
// the exponent.
TEST(ExactPriceDocExamples, AmbiguousThousandsAndTrimBlanks)
{
    EXPECT_TRUE(AmbiguousThousands("1.000", ','));
    EXPECT_FALSE(AmbiguousThousands("1.000", '.'));
    EXPECT_TRUE(AmbiguousThousands("2,500", '.'));
    EXPECT_FALSE(AmbiguousThousands("2,50", '.'));
    EXPECT_FALSE(AmbiguousThousands("1.5", ','));
    EXPECT_TRUE(AmbiguousThousands("1.000e1", ','));
    EXPECT_EQ(TrimBlanks("  4/6 "), "4/6");
    EXPECT_EQ(TrimBlanks("\t"), "");
}

// Gives the refusal's message after checking its kind, or an empty string where the amount reads,
// which then fails against the message the caller expects.
std::string AmountRefusal(const char* text, char separator)
{
    const auto read = ReadAmount(text, "the stake", separator);
    if (read.ok())
        return "";
    EXPECT_EQ(read.error().kind, ErrorKind::Input);
    return read.error().message;
}

TEST(ExactPriceDocExamples, ReadAmount)
{
    // Amounts come back in cents, so 10 is 1000.
    EXPECT_EQ(*ReadAmount(" 10 ", "the total", '.'), 1000);
    // Decimals past the second are allowed while they are zeros; the 4 in "1.234" below is what
    // makes that text no whole number of cents.
    EXPECT_EQ(*ReadAmount("1.000", "the total", '.'), 100);
    EXPECT_EQ(AmountRefusal("1.000", ','),
              "the stake \"1.000\" may hold a thousands separator: write the amount with ',' as its decimal mark "
              "and no thousands separator");
    EXPECT_EQ(AmountRefusal("99999999999999", '.'),
              "the stake \"99999999999999\" is above the largest amount, 10000000000000.00");
    EXPECT_EQ(AmountRefusal("1.234", '.'), "the stake \"1.234\" is not an amount in whole cents");
}

TEST(QuotedDocExamples, ExcerptAndQuoted)
{
    EXPECT_EQ(Excerpt("0.5"), "0.5");
    // The cut falls after kMostQuoted characters, and the ellipsis comes on top of them.
    EXPECT_EQ(Excerpt(std::string(5'000'000, '1')), std::string(kMostQuoted, '1') + "…");
    EXPECT_EQ(Quoted("0.5"), "\"0.5\"");
    EXPECT_EQ(Quoted(""), "\"\"");
    // Quoted also tells the full length once it has cut, after the closing quote.
    EXPECT_EQ(Quoted(std::string(5'000'000, '1')), "\"" + std::string(kMostQuoted, '1') + "…\" (5000000 characters)");
    // A text of exactly kMostQuoted characters is still whole: no ellipsis and no count.
    EXPECT_EQ(Quoted(std::string(kMostQuoted, 'x')), "\"" + std::string(kMostQuoted, 'x') + "\"");
    // AppendQuoted adds to what the string already holds and does not replace it.
    std::string out = "the kind ";
    AppendQuoted(out, "x");
    EXPECT_EQ(out, "the kind \"x\"");
}

} // namespace
} // namespace kestrane
