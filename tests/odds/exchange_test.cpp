// The exchange sums: lay and hedge stakes, the tick ladder and the quoted
// fractions, their documented examples, the ladder against its table written
// out, and the inputs they refuse.

#include "tests/support/case_name.h"

#include "odds/exchange/exactunits.h"
#include "odds/exchange/hedge.h"
#include "odds/exchange/ladder.h"
#include "odds/exchange/lay.h"
#include "odds/exchange/limits.h"
#include "odds/exchange/price.h"
#include "odds/exchange/quoted.h"
#include "odds/exchange/bestcent.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <random>
#include <vector>

namespace kestrane::exchange {
namespace {

using test::LabelName;
using test::PrintTo;

// Every price of the exchange ladder in hundredths, band by band as the
// exchanges publish the increments.
const std::vector<int> kLadderTable{
    // 1.01 to 2 by 0.01
    101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112,
    113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123, 124,
    125, 126, 127, 128, 129, 130, 131, 132, 133, 134, 135, 136,
    137, 138, 139, 140, 141, 142, 143, 144, 145, 146, 147, 148,
    149, 150, 151, 152, 153, 154, 155, 156, 157, 158, 159, 160,
    161, 162, 163, 164, 165, 166, 167, 168, 169, 170, 171, 172,
    173, 174, 175, 176, 177, 178, 179, 180, 181, 182, 183, 184,
    185, 186, 187, 188, 189, 190, 191, 192, 193, 194, 195, 196,
    197, 198, 199, 200,
    // 2.02 to 3 by 0.02
    202, 204, 206, 208, 210, 212, 214, 216, 218, 220, 222, 224,
    226, 228, 230, 232, 234, 236, 238, 240, 242, 244, 246, 248,
    250, 252, 254, 256, 258, 260, 262, 264, 266, 268, 270, 272,
    274, 276, 278, 280, 282, 284, 286, 288, 290, 292, 294, 296,
    298, 300,
    // 3.05 to 4 by 0.05
    305, 310, 315, 320, 325, 330, 335, 340, 345, 350, 355, 360,
    365, 370, 375, 380, 385, 390, 395, 400,
    // 4.1 to 6 by 0.1
    410, 420, 430, 440, 450, 460, 470, 480, 490, 500, 510, 520,
    530, 540, 550, 560, 570, 580, 590, 600,
    // 6.2 to 10 by 0.2
    620, 640, 660, 680, 700, 720, 740, 760, 780, 800, 820, 840,
    860, 880, 900, 920, 940, 960, 980, 1000,
    // 10.5 to 20 by 0.5
    1050, 1100, 1150, 1200, 1250, 1300, 1350, 1400, 1450, 1500, 1550, 1600,
    1650, 1700, 1750, 1800, 1850, 1900, 1950, 2000,
    // 21 to 30 by 1
    2100, 2200, 2300, 2400, 2500, 2600, 2700, 2800, 2900, 3000,
    // 32 to 50 by 2
    3200, 3400, 3600, 3800, 4000, 4200, 4400, 4600, 4800, 5000,
    // 55 to 100 by 5
    5500, 6000, 6500, 7000, 7500, 8000, 8500, 9000, 9500, 10000,
    // 110 to 1000 by 10
    11000, 12000, 13000, 14000, 15000, 16000, 17000, 18000, 19000, 20000, 21000, 22000,
    23000, 24000, 25000, 26000, 27000, 28000, 29000, 30000, 31000, 32000, 33000, 34000,
    35000, 36000, 37000, 38000, 39000, 40000, 41000, 42000, 43000, 44000, 45000, 46000,
    47000, 48000, 49000, 50000, 51000, 52000, 53000, 54000, 55000, 56000, 57000, 58000,
    59000, 60000, 61000, 62000, 63000, 64000, 65000, 66000, 67000, 68000, 69000, 70000,
    71000, 72000, 73000, 74000, 75000, 76000, 77000, 78000, 79000, 80000, 81000, 82000,
    83000, 84000, 85000, 86000, 87000, 88000, 89000, 90000, 91000, 92000, 93000, 94000,
    95000, 96000, 97000, 98000, 99000, 100000,
};

TEST(ExchangeDocExamples, ExactUnits)
{
    EXPECT_EQ(PriceUnits(2.27), Whole{22700000000000000});
    EXPECT_EQ(PriceUnits(1 + 4.0 / 6), Whole{16666666666666665});
    EXPECT_EQ(NearestWhole(5, 2), 2);
    EXPECT_EQ(NearestWhole(7, 2), 4);
    EXPECT_EQ(NearestWhole(-5, 2), -2);
    EXPECT_EQ(NearestWhole(-7, 3), -2);
    EXPECT_EQ(NearestScaled(5, 3, 2), 8);
    EXPECT_EQ(NearestScaled(-10, 1, 4), -2);
    EXPECT_EQ(FloorDiv(7, 2), 3);
    EXPECT_EQ(FloorDiv(-7, 2), -4);
}

TEST(ExchangeDocExamples, Limits)
{
    EXPECT_TRUE(CheckStake(500, "the back stake").ok());
    EXPECT_EQ(CheckStake(0, "the back stake").error(),
              (Error{ErrorKind::Exchange, "the back stake must lie from 0.01 to 10000000.00"}));
    EXPECT_TRUE(CheckCommission(500).ok());
    EXPECT_EQ(CheckCommission(10001).error(), (Error{ErrorKind::Exchange, "the commission must lie from 0 to 100 %"}));
    EXPECT_EQ(*CheckedOdds(1.5, "the back odds"), 1.5);
    EXPECT_EQ(CheckedOdds(1, "the back odds").error(),
              (Error{ErrorKind::Exchange, "the back odds must lie above 1 and at most 10000"}));
    EXPECT_EQ(*CheckedLayOdds(1.06, 500, "the lay odds"), 1.06);
    EXPECT_EQ(CheckedLayOdds(1.05, 500, "the lay odds").error(),
              (Error{ErrorKind::Exchange, "the lay odds must lie above 1.05 (1 + the commission of 5 %) and at most 10000"}));
}

TEST(ExchangeDocExamples, ReadExchangePrice)
{
    EXPECT_EQ(*ReadExchangePrice("4/6", "the back odds", '.'), Price(5, 3));
    EXPECT_EQ(*ReadExchangePrice(" 2.27", "the price", '.'), Price(227, 100));
    EXPECT_EQ(ReadExchangePrice("5", "the back odds", '.').error(),
              (Error{ErrorKind::Input,
                     "the back odds \"5\": US odds run from +100 up and from -100 down; write 5.0 for EU odds"}));
}

TEST(ExchangeDocExamples, BestCent)
{
    EXPECT_EQ(ProfitCents(1050 * kCentParts, 0), 1050);
    EXPECT_EQ(ProfitCents(100 * kCentParts, 500), 95);
    EXPECT_EQ(ProfitCents(-100 * kCentParts, 500), -100);
    EXPECT_EQ(ProfitCents(kCentParts / 2, 0), 0);
    const SharedOut back_laid{{-1000 * kCentParts, kCentParts}, {7800 * kCentParts, -68 * kCentParts / 10}, 0};
    EXPECT_EQ(BestCent(back_laid), 1128);
}

struct LayRow {
    const char* label;
    LayInput bet;
    LayOutcome outcome;
};

class LayTest : public testing::TestWithParam<LayRow> {};

TEST_P(LayTest, GivesTheBestCentAndItsProfits)
{
    const Result<LayOutcome> result = Lay(GetParam().bet);
    ASSERT_TRUE(result.ok()) << result.error().message;
    const LayOutcome& got = *result;
    const LayOutcome& want = GetParam().outcome;
    EXPECT_EQ(got.lay_stake, want.lay_stake);
    EXPECT_EQ(got.liability, want.liability);
    EXPECT_EQ(got.if_back_wins, want.if_back_wins);
    EXPECT_EQ(got.if_lay_wins, want.if_lay_wins);
    EXPECT_EQ(got.kept, want.kept);
}

// The documented examples, and commission 0 against the textbook stakes
// (back stake * back odds / lay odds; a free bet's winnings / lay odds).
INSTANTIATE_TEST_SUITE_P(
    Bets, LayTest,
    testing::Values(
        LayRow{"qualifying, no commission", {1000, 3.0, 3.1, 0, BetKind::kQualifying}, {968, 2033, -33, -32, {}}},
        LayRow{"qualifying, 5 per cent", {1000, 3.0, 3.1, 500, BetKind::kQualifying}, {983, 2064, -64, -66, {}}},
        LayRow{"free SNR, 5 per cent", {1000, 5.0, 5.5, 500, BetKind::kFreeNotReturned}, {734, 3303, 697, 697, 6970}},
        // 10 * 8.8 / 7.8 = 11.282...: the lay wins 1.28, the back 1.296.
        LayRow{"textbook qualifying 8.8 laid at 7.8", {1000, 8.8, 7.8, 0, BetKind::kQualifying},
               {1128, 7670, 130, 128, {}}},
        // 20 * 2 / 2 = 20 exactly: nothing won or lost either way.
        LayRow{"textbook qualifying at evens", {2000, 2.0, 2.0, 0, BetKind::kQualifying}, {2000, 2000, 0, 0, {}}},
        // 10 * (6 - 1) / 6 = 8.333...: 8.33 keeps 8.33 either way, near enough.
        LayRow{"textbook free SNR", {1000, 6.0, 6.0, 0, BetKind::kFreeNotReturned}, {833, 4165, 835, 833, 8330}},
        // 10 * 4 / 4 = 10: the free bet's stake and winnings kept whole.
        LayRow{"textbook free SR", {1000, 4.0, 4.0, 0, BetKind::kFreeReturned}, {1000, 3000, 1000, 1000, 10000}},
        // 3 * (5/3) / 1.5 = 3.333...: 3.33 and 3.34 both keep 0.33, so the smaller.
        LayRow{"exact fraction, two as good", {300, Price(5, 3), 1.5, 0, BetKind::kQualifying}, {333, 166, 34, 33, {}}},
        // The double that 4/6 reads as lies above 5/3, and 3.34 keeps a little more.
        LayRow{"the fraction as its double", {300, 1.6666666666666667, 1.5, 0, BetKind::kQualifying},
               {334, 167, 33, 34, {}}},
        // 10 * 2.5 / (2.5 - 0.9999): the largest commission below all of it.
        LayRow{"qualifying, 99.99 per cent", {1000, 2.5, 2.5, 9999, BetKind::kQualifying},
               {1666, 2499, -999, -1000, {}}}),
    LabelName());

struct HedgeRow {
    const char* label;
    HedgeInput bet;
    HedgeOutcome outcome;
};

class HedgeTest : public testing::TestWithParam<HedgeRow> {};

TEST_P(HedgeTest, GivesTheBestCentAndItsProfits)
{
    const Result<HedgeOutcome> result = Hedge(GetParam().bet);
    ASSERT_TRUE(result.ok()) << result.error().message;
    const HedgeOutcome& got = *result;
    const HedgeOutcome& want = GetParam().outcome;
    EXPECT_EQ(got.stake, want.stake);
    EXPECT_EQ(got.liability, want.liability);
    EXPECT_EQ(got.if_wins, want.if_wins);
    EXPECT_EQ(got.if_loses, want.if_loses);
}

INSTANTIATE_TEST_SUITE_P(
    Bets, HedgeTest,
    testing::Values(
        // Back 10 at 8.8, lay at 7.8: the level stake 11.282... gives 1.28 either
        // way; its best cent, 11.28, gives 1.28 if the back loses, 1.296 if it wins.
        HedgeRow{"back 10 at 8.8 laid at 7.8", {Side::kBack, 1000, 8.8, 7.8, 0, Venue::kBookmaker},
                 {1128, 7670, 130, 128}},
        HedgeRow{"back hedged beside a bookmaker", {Side::kBack, 1000, 3.0, 2.0, 500, Venue::kBookmaker},
                 {1538, 1538, 462, 461}},
        // On the exchange the commission on the net leaves the level stake 10 * 3 / 2.
        HedgeRow{"back hedged on the exchange", {Side::kBack, 1000, 3.0, 2.0, 500, Venue::kExchange},
                 {1500, 1500, 475, 475}},
        HedgeRow{"lay hedged by a back", {Side::kLay, 1000, 2.0, 3.0, 0, Venue::kBookmaker}, {667, 667, 333, 334}},
        // A hedge that locks in a loss: no commission is charged on it.
        HedgeRow{"loss locked in on the exchange", {Side::kBack, 1000, 2.0, 4.0, 500, Venue::kExchange},
                 {500, 1500, -500, -500}},
        // 10 * (8/3) / (7/4) = 15.238...: the fractions exactly, on a unit of 1/12.
        HedgeRow{"back at 5/3 hedged at 3/4", {Side::kBack, 1000, Price(8, 3), Price(7, 4), 0, Venue::kBookmaker},
                 {1524, 1143, 524, 524}}),
    LabelName());

// Prices whose common denominator leaves 10^18, so the sums run in GMP's
// whole numbers: the profits differ by 1e-14 cents from one cent to the next,
// and the best cents and figures are the exact fractions' (as worked out
// beside, cent by cent). Each price is written in lowest terms.
const Price kTinyWinnings(103033331671666663, 103033331671666661); // 4/206066663343333322 + 1
const Price kTinierLay(206660000006666019, 206660000006666015);    // 4/206660000006666015 + 1
const Price kTinyCurrent(90666000000666019, 90666000000666015);    // 4/90666000000666015 + 1

INSTANTIATE_TEST_SUITE_P(
    LongDenominators, LayTest,
    testing::Values(
        // 4 * (back - 1) / lay = 7.7e-15 cents: at 0.01 the back bet still wins 7.7e-15, at 0 the lay nothing.
        LayRow{"free SNR a hair above 0", {400, kTinyWinnings, kTinierLay, 0, BetKind::kFreeNotReturned},
               {1, 0, 0, 1, 0}},
        // 4 * back / lay lies a hair above 4.00: 4.01 keeps 2.9e-18 cents more.
        LayRow{"qualifying a hair above 4", {400, kTinyWinnings, kTinierLay, 0, BetKind::kQualifying},
               {401, 0, 0, 1, {}}},
        // 965846.77 * 27/14 = 1862704.485 exactly: to the even cent, not up.
        LayRow{"half-cent liability beside a long denominator",
               {817518638, Price(294662749535771435, 218918605269871984), Price(41, 14), 0,
                BetKind::kFreeNotReturned},
               {96584677, 186270448, 96584677, 96584677, 1181}}),
    LabelName());

INSTANTIATE_TEST_SUITE_P(
    LongDenominators, HedgeTest,
    testing::Values(
        // The level stake 4 * odds / current lies a hair below 4: 3.99 keeps 9.8e-15 cents, 4.00 nothing.
        HedgeRow{"open lay a hair below 4", {Side::kLay, 400, kTinyWinnings, kTinyCurrent, 0, Venue::kBookmaker},
                 {399, 399, 1, 0}},
        // 6491057.02 * 13/28 = 3013705.045 exactly: to the even cent, not up.
        HedgeRow{"half-cent liability beside a long denominator",
                 {Side::kBack, 950476199, Price(80902587019290761, 80902586388935599), Price(41, 28), 250,
                  Venue::kExchange},
                 {649105702, 301370504, -301370497, -301370497}}),
    LabelName());

// The 128-bit sums are a fast path beside the same sums in GMP's whole
// numbers: on prices of every kind they share a common scale in (decimals,
// small and large fractions, the ladder's), both give the same outcome.
class ExchangeFastPathTest : public testing::Test {
protected:
    Price RandomPrice()
    {
        switch (random_() % 4) {
        case 0: // a decimal of two places from 1.01 to 1000
            return Price(static_cast<double>(101 + random_() % 99900) / 100);
        case 1: { // a bookmaker's fraction
            const long num = 1 + static_cast<long>(random_() % 100);
            const long den = 1 + static_cast<long>(random_() % 100);
            return Price(mpq_class(num + den, den));
        }
        case 2: // a decimal of up to 16 places
            return Price(1 + static_cast<double>(random_() % 1'000'000'000'000) / 1e9);
        default: { // a fraction whose denominator alone may take most of 10^18
            const long den = 1 + static_cast<long>(random_() % 1'000'000'000'000'000);
            return Price(mpq_class(den + 1 + static_cast<long>(random_() % 1'000'000'000), den));
        }
        }
    }
    std::int64_t RandomStake() { return 1 + static_cast<std::int64_t>(random_() % kMostStakeCents); }
    int RandomCommission() { return random_() % 3 == 0 ? 0 : static_cast<int>(random_() % 10000); }

    std::mt19937_64 random_{20270104};
};

TEST_F(ExchangeFastPathTest, LayGivesWhatItsGmpFormGives)
{
    int compared = 0;
    while (compared < 20000) {
        const LayInput bet{RandomStake(), RandomPrice(), RandomPrice(), RandomCommission(),
                           static_cast<BetKind>(random_() % 3)};
        if (!OnOneScale(bet.back_odds, bet.lay_odds))
            continue;
        const Result<LayOutcome> fast = Lay(bet);
        const Result<LayOutcome> plain = LayInGmp(bet);
        if (fast.ok()) {
            ASSERT_TRUE(plain.ok()) << plain.error().message;
            ASSERT_EQ(*fast, *plain) << bet.back_stake << " " << bet.commission;
            ++compared;
        } else {
            ASSERT_EQ(fast.error().kind, ErrorKind::Exchange) << fast.error().message;
            ASSERT_FALSE(plain.ok());
            EXPECT_EQ(plain.error(), fast.error());
        }
    }
}

TEST_F(ExchangeFastPathTest, HedgeGivesWhatItsGmpFormGives)
{
    int compared = 0;
    while (compared < 20000) {
        const HedgeInput bet{random_() % 2 ? Side::kBack : Side::kLay, RandomStake(), RandomPrice(), RandomPrice(),
                             RandomCommission(), random_() % 2 ? Venue::kBookmaker : Venue::kExchange};
        if (!OnOneScale(bet.odds, bet.current))
            continue;
        const Result<HedgeOutcome> fast = Hedge(bet);
        const Result<HedgeOutcome> plain = HedgeInGmp(bet);
        if (fast.ok()) {
            ASSERT_TRUE(plain.ok()) << plain.error().message;
            ASSERT_EQ(*fast, *plain) << bet.stake << " " << bet.commission;
            ++compared;
        } else {
            ASSERT_EQ(fast.error().kind, ErrorKind::Exchange) << fast.error().message;
            ASSERT_FALSE(plain.ok());
            EXPECT_EQ(plain.error(), fast.error());
        }
    }
}

TEST(ExchangeDocExamples, GmpWholeNumbers)
{
    EXPECT_EQ(FloorDiv(mpz_class(-7), mpz_class(2)), -4);
    EXPECT_EQ(NearestWhole(mpz_class(-7), mpz_class(3)), -2);
    EXPECT_EQ(NearestScaled(mpz_class(5), mpz_class(3), mpz_class(2)), 8);
    EXPECT_EQ(Narrowed(Whole{-33}), -33);
    EXPECT_EQ(Narrowed(mpz_class(1128)), 1128);
    EXPECT_EQ(ToGmp(Whole{1} << 100), mpz_class("1267650600228229401496703205376"));
    EXPECT_EQ(ToGmp(-(Whole{1} << 100) - 5), mpz_class("-1267650600228229401496703205381"));
    EXPECT_EQ(ProfitCents(mpz_class(25), 0, mpz_class(10)), 2);
    const SharedOutOf<mpz_class> back_laid{{-1000 * ToGmp(kCentParts), ToGmp(kCentParts)},
                                           {7800 * ToGmp(kCentParts), -68 * ToGmp(kCentParts) / 10}, 0};
    EXPECT_EQ(BestCent(back_laid), 1128);

    const std::optional<OneScale> small = OnOneScale(Price(5, 3), Price(3, 2));
    ASSERT_TRUE(small);
    EXPECT_EQ(small->unit, 6);
    EXPECT_EQ(small->first, 10);
    EXPECT_EQ(small->second, 9);
    const Whole e18 = kFinestDenominator;
    EXPECT_FALSE(OnOneScale(Price(4, 3), Price(e18 + 1, e18)));
    const ScaleOf<mpz_class> exact = OnExactScale(Price(4, 3), Price(e18 + 1, e18));
    EXPECT_EQ(exact.unit, 3 * ToGmp(e18));
    EXPECT_EQ(exact.first, 4 * ToGmp(e18));
    EXPECT_EQ(exact.second, 3 * ToGmp(e18) + 3);

    EXPECT_EQ(*LayInGmp({1000, 3.0, 3.1, 0, BetKind::kQualifying}), (LayOutcome{968, 2033, -33, -32, {}}));
    EXPECT_EQ(*HedgeInGmp({Side::kBack, 1000, 8.8, 7.8, 0, Venue::kBookmaker}), (HedgeOutcome{1128, 7670, 130, 128}));
}

TEST(ExchangeLadder, HoldsEveryPriceOfTheTableAndNoOther)
{
    EXPECT_EQ(ExchangeLadder().size(), 350u);
    EXPECT_EQ(std::vector<int>(ExchangeLadder().begin(), ExchangeLadder().end()), kLadderTable);
    for (int hundredths = 1; hundredths <= 100100; ++hundredths)
        ASSERT_EQ(OnLadder(hundredths), std::binary_search(kLadderTable.begin(), kLadderTable.end(), hundredths))
            << hundredths;
}

// Every price in thousandths from 1.010 to 100.000 and in hundredths up to
// 1000: snapped as the table says, halfway to the lower price.
TEST(ExchangeLadder, SnapsAsTheTableSays)
{
    const auto check = [](int thousandths) {
        const auto above = std::lower_bound(kLadderTable.begin(), kLadderTable.end(), (thousandths + 9) / 10);
        const int up = *above;
        const int down = up * 10 == thousandths ? up : *(above - 1);
        const int nearest = thousandths - down * 10 <= up * 10 - thousandths ? down : up;
        const double price = thousandths / 1000.0;
        ASSERT_EQ(*SnapToLadder(price, Direction::kUp), up) << price;
        ASSERT_EQ(*SnapToLadder(price, Direction::kDown), down) << price;
        ASSERT_EQ(*SnapToLadder(price, Direction::kNearest), nearest) << price;
    };
    for (int thousandths = 1010; thousandths <= 100000; ++thousandths)
        check(thousandths);
    for (int thousandths = 100010; thousandths <= 1000000; thousandths += 10)
        check(thousandths);
}

TEST(ExchangeLadder, StepsAndCountsTicks)
{
    for (std::size_t from = 0; from < kLadderTable.size(); from += 7) {
        for (std::size_t to = 0; to < kLadderTable.size(); to += 11) {
            const int ticks = static_cast<int>(to) - static_cast<int>(from);
            ASSERT_EQ(*TicksBetween(kLadderTable[from], kLadderTable[to]), ticks);
            ASSERT_EQ(*StepTicks(kLadderTable[from], ticks), kLadderTable[to]);
        }
    }
}

TEST(ExchangeDocExamples, Ladder)
{
    EXPECT_EQ(ExchangeLadder().front(), 101);
    EXPECT_EQ(ExchangeLadder().back(), 100000);
    EXPECT_EQ(*SnapToLadder(2.27, Direction::kNearest), 226);
    EXPECT_EQ(*SnapToLadder(2.27, Direction::kUp), 228);
    EXPECT_EQ(*SnapToLadder(4.33, Direction::kNearest), 430);
    EXPECT_EQ(SnapToLadder(1.005, Direction::kUp).error().kind, ErrorKind::Exchange);
    EXPECT_EQ(SnapToLadder(1000.01, Direction::kDown).error().kind, ErrorKind::Exchange);
    EXPECT_EQ(*StepTicks(200, 1), 202);
    EXPECT_EQ(*StepTicks(202, -2), 199);
    EXPECT_EQ(StepTicks(201, 1).error(), (Error{ErrorKind::Exchange, "2.01 is not a price on the exchange ladder"}));
    EXPECT_EQ(StepTicks(99000, 2).error(),
              (Error{ErrorKind::Exchange, "2 ticks from there leave the exchange ladder (1.01 to 1000)"}));
    EXPECT_EQ(*TicksBetween(101, 100000), 349);
    EXPECT_EQ(*TicksBetween(300, 290), -5);
    EXPECT_EQ(TicksBetween(101, 1010).error(), (Error{ErrorKind::Exchange, "10.10 is not a price on the exchange ladder"}));
    EXPECT_TRUE(OnLadder(1000));
    EXPECT_FALSE(OnLadder(1010));
}

TEST(ExchangeDocExamples, Quoted)
{
    EXPECT_EQ(QuotedPrices().front(), (QuotedPrice{1, 10}));
    EXPECT_EQ(QuotedPrices().back(), (QuotedPrice{1000, 1}));
    EXPECT_EQ(*QuotedFor(1.67, Direction::kNearest), (QuotedPrice{4, 6}));
    EXPECT_EQ(*QuotedFor(2.0, Direction::kNearest), (QuotedPrice{1, 1}));
    EXPECT_EQ(*QuotedFor(3.2, Direction::kNearest), (QuotedPrice{9, 4}));
    EXPECT_EQ(*QuotedFor(3.2, Direction::kDown), (QuotedPrice{85, 40}));
    EXPECT_EQ(*QuotedFor(1.05, Direction::kNearest), (QuotedPrice{1, 10}));
    EXPECT_EQ(QuotedFor(1.05, Direction::kDown).error(),
              (Error{ErrorKind::Exchange, "no quoted price lies at or below a price under 1.1"}));
    EXPECT_EQ(QuotedFor(1.0, Direction::kNearest).error(),
              (Error{ErrorKind::Exchange, "the price must lie above 1 and at most 10000 for a quoted price"}));
    EXPECT_EQ(QuotedText(1.67), "4/6");
    EXPECT_EQ(QuotedText(3.2), "9/4");
    EXPECT_EQ(QuotedText(1.0), std::nullopt);
}

// Whether num / den is a decimal that ends: den has no prime factor but 2 and 5.
bool EndingDecimal(int den)
{
    for (const int factor : {2, 5}) {
        while (den % factor == 0)
            den /= factor;
    }
    return den == 1;
}

// Each quote maps to itself; up and down too where its price is a decimal
// that ends (the double nearest 10/9 lies a little above it, so up from it is 1/8).
TEST(QuotedPrices, LengthenOneByOneAndMapToThemselves)
{
    const auto quotes = QuotedPrices();
    for (std::size_t i = 0; i < quotes.size(); ++i) {
        const double eu = 1 + static_cast<double>(quotes[i].num) / quotes[i].den;
        if (i > 0) {
            EXPECT_LT(1 + static_cast<double>(quotes[i - 1].num) / quotes[i - 1].den, eu);
        }
        EXPECT_EQ(*QuotedFor(eu, Direction::kNearest), quotes[i]) << eu;
        if (EndingDecimal(quotes[i].den)) {
            EXPECT_EQ(*QuotedFor(eu, Direction::kUp), quotes[i]) << eu;
            EXPECT_EQ(*QuotedFor(eu, Direction::kDown), quotes[i]) << eu;
        }
    }
}

// Halfway between two quotes by implied probability (not by price) goes to
// the shorter one; a little past it, to the longer.
TEST(QuotedPrices, HalfwayByImpliedProbabilityGoesToTheShorter)
{
    // 3/1 and 100/30 imply 1/4 and 3/13: halfway, 25/104, is the price 4.16.
    EXPECT_EQ(*QuotedFor(4.16, Direction::kNearest), (QuotedPrice{3, 1}));
    // Past it, though nearer 3/1 by price (halfway there is 4.1666...).
    EXPECT_EQ(*QuotedFor(4.161, Direction::kNearest), (QuotedPrice{100, 30}));
}

// The Error that a Result holds; none where it holds a value.
template <class T>
std::optional<Error> Refusal(const Result<T>& result)
{
    if (result.ok())
        return std::nullopt;
    return result.error();
}

struct RefusalRow {
    const char* label;
    std::function<std::optional<Error>()> call;
    const char* message;
};

class ExchangeRefusalTest : public testing::TestWithParam<RefusalRow> {};

TEST_P(ExchangeRefusalTest, SaysWhy)
{
    EXPECT_EQ(GetParam().call(), (Error{ErrorKind::Exchange, GetParam().message}));
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, ExchangeRefusalTest,
    testing::Values(
        RefusalRow{"lay odds at 1 + commission",
                   [] { return Refusal(Lay({1000, 3.0, 1.05, 500, BetKind::kQualifying})); },
                   "the lay odds must lie above 1.05 (1 + the commission of 5 %) and at most 10000"},
        RefusalRow{"lay odds below 1 + commission",
                   [] { return Refusal(Lay({1000, 3.0, 1.02, 250, BetKind::kQualifying})); },
                   "the lay odds must lie above 1.025 (1 + the commission of 2.5 %) and at most 10000"},
        RefusalRow{"lay odds 1 without commission", [] { return Refusal(Lay({1000, 3.0, 1.0, 0, BetKind::kQualifying})); },
                   "the lay odds must lie above 1 and at most 10000"},
        RefusalRow{"commission above 100", [] { return Refusal(Lay({1000, 3.0, 3.0, 10001, BetKind::kQualifying})); },
                   "the commission must lie from 0 to 100 %"},
        RefusalRow{"commission below 0", [] { return Refusal(Hedge({Side::kBack, 1000, 3.0, 3.0, -1, Venue::kBookmaker})); },
                   "the commission must lie from 0 to 100 %"},
        RefusalRow{"lay at all the commission", [] { return Refusal(Lay({1000, 5.0, 5.5, 10000, BetKind::kFreeNotReturned})); },
                   "a commission of 100 % leaves a winning lay nothing, so no stake lays a bet off or hedges it: "
                   "the commission must lie below 100 %"},
        RefusalRow{"hedge at all the commission on the net",
                   [] { return Refusal(Hedge({Side::kBack, 1000, 3.0, 2.5, 10000, Venue::kExchange})); },
                   "a commission of 100 % leaves a winning lay nothing, so no stake lays a bet off or hedges it: "
                   "the commission must lie below 100 %"},
        RefusalRow{"no back stake", [] { return Refusal(Lay({0, 3.0, 3.0, 0, BetKind::kQualifying})); },
                   "the back stake must lie from 0.01 to 10000000.00"},
        RefusalRow{"back odds beyond the limit", [] { return Refusal(Lay({1000, 10000.5, 3.0, 0, BetKind::kQualifying})); },
                   "the back odds must lie above 1 and at most 10000"},
        RefusalRow{"open lay at 1 + commission",
                   [] { return Refusal(Hedge({Side::kLay, 1000, 1.01, 3.0, 100, Venue::kExchange})); },
                   "the open odds must lie above 1.01 (1 + the commission of 1 %) and at most 10000"},
        RefusalRow{"hedging lay at 1 + commission",
                   [] { return Refusal(Hedge({Side::kBack, 1000, 3.0, 1.01, 100, Venue::kExchange})); },
                   "the current odds must lie above 1.01 (1 + the commission of 1 %) and at most 10000"},
        RefusalRow{"price below the ladder", [] { return Refusal(SnapToLadder(1.005, Direction::kNearest)); },
                   "the price must lie from 1.01 to 1000 to be on the exchange ladder"},
        RefusalRow{"price above the ladder", [] { return Refusal(SnapToLadder(1000.5, Direction::kDown)); },
                   "the price must lie from 1.01 to 1000 to be on the exchange ladder"},
        RefusalRow{"step from a price off the ladder", [] { return Refusal(StepTicks(205, 1)); },
                   "2.05 is not a price on the exchange ladder"},
        RefusalRow{"count to a price off the ladder", [] { return Refusal(TicksBetween(101, 1010)); },
                   "10.10 is not a price on the exchange ladder"},
        RefusalRow{"step past the top", [] { return Refusal(StepTicks(99000, 2)); },
                   "2 ticks from there leave the exchange ladder (1.01 to 1000)"},
        RefusalRow{"quoted price not above 1", [] { return Refusal(QuotedFor(1.0, Direction::kNearest)); },
                   "the price must lie above 1 and at most 10000 for a quoted price"},
        RefusalRow{"no quoted price above", [] { return Refusal(QuotedFor(1002, Direction::kUp)); },
                   "no quoted price lies at or above a price over 1001"}),
    LabelName());

} // namespace
} // namespace kestrane::exchange
