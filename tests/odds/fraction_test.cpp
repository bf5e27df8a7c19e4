#include "tests/support/case_name.h"

#include "odds/fperror.h"
#include "odds/fraction.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

namespace kestrane {

// Lets failed checks print a fraction as "n/d".
void PrintTo(const Fraction& f, std::ostream* os)
{
    *os << f.num << '/' << f.den;
}

namespace {

using test::ErrorText;
using test::PrintTo;

struct PairRow {
    const char* label;
    std::int32_t num;
    std::int32_t den;
    Fraction result;
};

class SimplifyFracTest : public testing::TestWithParam<PairRow> {};

TEST_P(SimplifyFracTest, TriesEachDivisorOnce)
{
    EXPECT_EQ(SimplifyFrac(GetParam().num, GetParam().den), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, SimplifyFracTest,
    testing::Values(PairRow{"4/6 -> 2/3", 4, 6, {2, 3}},
                    PairRow{"450/1000 -> 9/20", 450, 1000, {9, 20}},
                    PairRow{"1250/1000 -> 5/4", 1250, 1000, {5, 4}},
                    PairRow{"-450/1000 -> -9/20", -450, 1000, {-9, 20}},
                    PairRow{"-4/6 -> -2/3", -4, 6, {-2, 3}},
                    // Factors above 25 stay; repeated factors go only in part.
                    PairRow{"29/58 -> 29/58", 29, 58, {29, 58}},
                    PairRow{"29/29 -> 29/29", 29, 29, {29, 29}},
                    PairRow{"49/98 -> 7/14", 49, 98, {7, 14}},
                    PairRow{"81/243 -> 3/9", 81, 243, {3, 9}},
                    PairRow{"121/242 -> 11/22", 121, 242, {11, 22}},
                    PairRow{"2048/4096 -> 2/4", 2048, 4096, {2, 4}},
                    PairRow{"0/5 -> 0/1", 0, 5, {0, 1}},
                    PairRow{"0/1000 -> 0/1", 0, 1000, {0, 1}},
                    PairRow{"0/29 -> 0/29", 0, 29, {0, 29}},
                    PairRow{"5/0 unchanged", 5, 0, {5, 0}},
                    PairRow{"4/-6 unchanged", 4, -6, {4, -6}},
                    PairRow{"-5/-10 unchanged", -5, -10, {-5, -10}},
                    PairRow{"int32 min over 1000", INT32_MIN, 1000, {-268435456, 125}},
                    PairRow{"int32 min over 1", INT32_MIN, 1, {INT32_MIN, 1}}),
    test::LabelName{});

struct MoneylineRow {
    const char* label;
    std::int32_t num;
    std::int32_t den;
    std::int32_t moneyline;
    std::string error;
};

class UKToUSTest : public testing::TestWithParam<MoneylineRow> {};

TEST_P(UKToUSTest, MoneylineOrFailure)
{
    const MoneylineRow& row = GetParam();
    std::int32_t moneyline = 0;
    EXPECT_EQ(ErrorText([&] { moneyline = UKToUS(row.num, row.den); }), row.error);
    if (row.error.empty()) {
        EXPECT_EQ(moneyline, row.moneyline);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fractions, UKToUSTest,
    testing::Values(MoneylineRow{"1/1 -> 100", 1, 1, 100, ""},
                    MoneylineRow{"2/1 -> 200", 2, 1, 200, ""},
                    MoneylineRow{"5/2 -> 250", 5, 2, 250, ""},
                    MoneylineRow{"2/3 -> -150", 2, 3, -150, ""},
                    MoneylineRow{"4/6 -> -150", 4, 6, -150, ""},
                    MoneylineRow{"1/2 -> -200", 1, 2, -200, ""},
                    MoneylineRow{"9/20 -> -222", 9, 20, -222, ""},
                    MoneylineRow{"3/8 -> -267", 3, 8, -267, ""},
                    MoneylineRow{"1/1000 -> -100000", 1, 1000, -100000, ""},
                    // Halves go to the even neighbour.
                    MoneylineRow{"11/8 -> 138", 11, 8, 138, ""},
                    MoneylineRow{"13/8 -> 162", 13, 8, 162, ""},
                    MoneylineRow{"8/9 -> -112", 8, 9, -112, ""},
                    MoneylineRow{"8/11 -> -138", 8, 11, -138, ""},
                    // Double arithmetic would give 118, 123 and 127.
                    MoneylineRow{"47/40 -> 117", 47, 40, 117, ""},
                    MoneylineRow{"49/40 -> 122", 49, 40, 122, ""},
                    MoneylineRow{"51/40 -> 128", 51, 40, 128, ""},
                    MoneylineRow{"-1/2 -> 200", -1, 2, 200, ""},
                    MoneylineRow{"1/-2 -> -50", 1, -2, -50, ""},
                    MoneylineRow{"2/-1 -> -200", 2, -1, -200, ""},
                    MoneylineRow{"-2/-3 -> 67", -2, -3, 67, ""},
                    MoneylineRow{"-3/-2 -> -67", -3, -2, -67, ""},
                    MoneylineRow{"0/-5 -> 0", 0, -5, 0, ""},
                    MoneylineRow{"-5/0 -> 0", -5, 0, 0, ""},
                    MoneylineRow{"0/5 -> division by zero", 0, 5, 0, kDivisionByZero},
                    MoneylineRow{"5/0 -> division by zero", 5, 0, 0, kDivisionByZero},
                    MoneylineRow{"0/0 -> invalid", 0, 0, 0, kInvalidOperation}),
    test::LabelName{});

// Beyond 32 bits a moneyline would be meaningless, so the step fails.
TEST(UKToUS, ResultBeyondInt32Fails)
{
    EXPECT_EQ(ErrorText([] { UKToUS(INT32_MAX, 1); }), kInvalidOperation);
    EXPECT_EQ(ErrorText([] { UKToUS(1, INT32_MAX); }), kInvalidOperation);
    EXPECT_EQ(ErrorText([] { UKToUS(1, 1000); }), "");
    EXPECT_EQ(UKToUS(21474836, 1), 2147483600);
    EXPECT_EQ(ErrorText([] { UKToUS(21474837, 1); }), kInvalidOperation);
}

struct DecRow {
    const char* label;
    double odds;
    Fraction result;
};

class DecToFracTest : public testing::TestWithParam<DecRow> {};

TEST_P(DecToFracTest, ThousandthsReduced)
{
    EXPECT_EQ(DecToFrac(GetParam().odds), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(
    Odds, DecToFracTest,
    testing::Values(DecRow{"1.45 -> 9/20", 1.45, {9, 20}}, DecRow{"2.00 -> 1/1", 2.00, {1, 1}},
                    DecRow{"1.5 -> 1/2", 1.5, {1, 2}},
                    DecRow{"1.333 -> 333/1000", 1.333, {333, 1000}},
                    DecRow{"3.75 -> 11/4", 3.75, {11, 4}}, DecRow{"1.1 -> 1/10", 1.1, {1, 10}},
                    DecRow{"1.91 -> 91/100", 1.91, {91, 100}},
                    DecRow{"10.5 -> 19/2", 10.5, {19, 2}},
                    DecRow{"1.0006 -> 1/1000", 1.0006, {1, 1000}},
                    DecRow{"999999 -> 999998/1", 999999, {999998, 1}},
                    DecRow{"1.0625 -> 31/500", 1.0625, {31, 500}},
                    DecRow{"1.3125 -> 39/125", 1.3125, {39, 125}},
                    DecRow{"1.1875 -> 47/250", 1.1875, {47, 250}},
                    // The double lies just above 1.0645; double arithmetic gives 8/125.
                    DecRow{"1.0645 -> 13/200", 1.0645, {13, 200}},
                    DecRow{"1.0015 -> 1/500", 1.0015, {1, 500}},
                    DecRow{"1.0025 -> 1/500", 1.0025, {1, 500}},
                    DecRow{"1.0 -> 0/1", 1.0, {0, 1}}, DecRow{"1.0004 -> 0/1", 1.0004, {0, 1}},
                    DecRow{"1.0005 -> 0/1", 1.0005, {0, 1}},
                    DecRow{"0.9995 -> 0/1", 0.9995, {0, 1}},
                    DecRow{"0.5 -> 2/-1", 0.5, {2, -1}}, DecRow{"0.25 -> 4/-3", 0.25, {4, -3}},
                    DecRow{"0.75 -> 4/-1", 0.75, {4, -1}},
                    DecRow{"0.999 -> 1000/-1", 0.999, {1000, -1}},
                    DecRow{"0.0 -> 1/-1", 0.0, {1, -1}}, DecRow{"-0.5 -> 2/-3", -0.5, {2, -3}},
                    DecRow{"-2.5 -> 2/-7", -2.5, {2, -7}}),
    test::LabelName{});

TEST(DecToFrac, WholePartBeyondInt64Fails)
{
    EXPECT_EQ(ErrorText([] { DecToFrac(1e19); }), kInvalidOperation);
    EXPECT_EQ(ErrorText([] { DecToFrac(-1e19); }), kInvalidOperation);
    EXPECT_EQ(ErrorText([] { DecToFrac(std::numeric_limits<double>::infinity()); }),
              kInvalidOperation);
}

// Thousandths beyond 32 bits would give a meaningless fraction, so the step fails.
TEST(DecToFrac, OddsWhoseThousandthsLeaveInt32Fail)
{
    EXPECT_EQ(DecToFrac(2147484.647), (Fraction{2147483647, 1000}));
    EXPECT_EQ(ErrorText([] { DecToFrac(2147484.648); }), kInvalidOperation);
    EXPECT_EQ(ErrorText([] { DecToFrac(3e6); }), kInvalidOperation);
    EXPECT_EQ(ErrorText([] { DecToFrac(-1e12); }), kInvalidOperation);
}

TEST(DecToFrac, EvenOddsGiveAPairThatUKToUSRefuses)
{
    const Fraction f = DecToFrac(1.0);
    EXPECT_EQ(ErrorText([&] { UKToUS(f.num, f.den); }), kDivisionByZero);
}

struct USRow {
    const char* label;
    std::int32_t moneyline;
    Fraction result;
};

class USToFracTest : public testing::TestWithParam<USRow> {};

TEST_P(USToFracTest, ReducedFraction)
{
    EXPECT_EQ(USToFrac(GetParam().moneyline), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(
    Moneylines, USToFracTest,
    testing::Values(USRow{"+250 -> 5/2", 250, {5, 2}}, USRow{"-150 -> 2/3", -150, {2, 3}},
                    USRow{"+100 -> 1/1", 100, {1, 1}}, USRow{"-100 -> 1/1", -100, {1, 1}},
                    USRow{"+125 -> 5/4", 125, {5, 4}}, USRow{"-110 -> 10/11", -110, {10, 11}},
                    USRow{"-120 -> 5/6", -120, {5, 6}}, USRow{"+105 -> 21/20", 105, {21, 20}},
                    USRow{"+1234 -> 617/50", 1234, {617, 50}}, USRow{"0 -> 0/1", 0, {0, 1}},
                    USRow{"+1 -> 1/100", 1, {1, 100}}, USRow{"-1 -> 100/1", -1, {100, 1}},
                    USRow{"+50 -> 1/2", 50, {1, 2}}, USRow{"-50 -> 2/1", -50, {2, 1}},
                    USRow{"9999999 -> 9999999/100", 9999999, {9999999, 100}},
                    USRow{"-999999 -> 100/999999", -999999, {100, 999999}},
                    USRow{"int32 max", INT32_MAX, {INT32_MAX, 100}}),
    test::LabelName{});

TEST(USToFrac, SmallestMoneylineDoesNotFail)
{
    EXPECT_EQ(ErrorText([] { USToFrac(INT32_MIN); }), "");
}

TEST(USToFrac, UKToUSGivesTheMoneylineBack)
{
    for (std::int32_t m = 100; m <= 100000; ++m)
        ASSERT_EQ(UKToUS(USToFrac(m).num, USToFrac(m).den), m) << m;
    for (std::int32_t m = -101; m >= -100000; --m)
        ASSERT_EQ(UKToUS(USToFrac(m).num, USToFrac(m).den), m) << m;
}

TEST(USToFrac, MoneylinesInsideEvenComeBackBeyondIt)
{
    EXPECT_EQ(UKToUS(USToFrac(-100).num, USToFrac(-100).den), 100);
    EXPECT_EQ(UKToUS(USToFrac(50).num, USToFrac(50).den), -200);
    EXPECT_EQ(UKToUS(USToFrac(-50).num, USToFrac(-50).den), 200);
}

} // namespace
} // namespace kestrane
