#include "calculators/oddscalc/matchodds_core.h"

#include "tests/support/case_name.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace kestrane {
namespace {

using Row = std::array<std::string, 6>;
using Grid = std::array<Row, 4>; // EU, UK, US, probability
using test::PrintTo;

const Row kEmptyRow{};
const Grid kEmptyGrid{};

struct OddsCase {
    const char* label;
    std::array<const char*, 6> counts; // hw, hd, hl, aw, ad, al
    Grid cells;
    bool fails;
};

OddsTable Calc(const OddsCase& c, char separator = '.')
{
    const auto& n = c.counts;
    return CalcOdds({n[0], n[1], n[2], n[3], n[4], n[5]}, separator);
}

class CalcOddsTest : public testing::TestWithParam<OddsCase> {};

TEST_P(CalcOddsTest, FillsUntilAFailure)
{
    const OddsCase& c = GetParam();
    const OddsTable table = Calc(c);
    for (std::size_t row = 0; row < 4; ++row)
        for (std::size_t market = 0; market < 6; ++market)
            EXPECT_EQ(table.cells[row][market], c.cells[row][market]) << "row " << row + 1 << ", market " << market + 1;
    if (c.fails)
        EXPECT_EQ(table.warning, "Invalid number");
    else
        EXPECT_FALSE(table.warning.has_value());
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, CalcOddsTest,
    testing::Values(
        // H 18, D 11, A 11 of 40: 27.5 and 72.5 go to the even neighbour.
        OddsCase{"records 10 5 5 and 6 6 8",
                 {"10", "5", "5", "6", "6", "8"},
                 {{{"2.22", "3.64", "3.64", "1.38", "1.82", "1.38"},
                   {"11 / 9", "29 / 11", "29 / 11", "11 / 29", "9 / 11", "11 / 29"},
                   {"122", "264", "264", "-264", "-122", "-264"},
                   {"45", "28", "28", "72", "55", "72"}}},
                 false},
        OddsCase{"all counts zero",
                 {"0", "0", "0", "0", "0", "0"},
                 {{{"3", "3", "3", "1.5", "1.5", "1.5"},
                   {"2 / 1", "2 / 1", "2 / 1", "1 / 2", "1 / 2", "1 / 2"},
                   {"200", "200", "200", "-200", "-200", "-200"},
                   {"33", "33", "33", "67", "67", "67"}}},
                 false},
        OddsCase{"a 0 count adds 1 to every count",
                 {"3", "0", "2", "1", "1", "1"},
                 {{{"2.33", "4.67", "2.8", "1.56", "1.75", "1.27"},
                   {"4 / 3", "11 / 3", "9 / 5", "5 / 9", "3 / 4", "3 / 11"},
                   {"133", "367", "180", "-180", "-133", "-367"},
                   {"43", "21", "36", "64", "57", "79"}}},
                 false},
        OddsCase{"fractions shown reduced",
                 {"12", "4", "2", "3", "5", "10"},
                 {{{"1.64", "4", "7.2", "1.16", "2.57", "1.33"},
                   {"7 / 11", "3 / 1", "31 / 5", "5 / 31", "11 / 7", "1 / 3"},
                   {"-157", "300", "620", "-620", "157", "-300"},
                   {"61", "25", "14", "86", "39", "75"}}},
                 false}),
    test::LabelName());

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, CalcOddsTest,
    testing::Values(
        // 0, -1, 5, 5, 5, 5 -> 1, 0, 6, 6, 6, 6 at the first test -> 2, 1, 7, 7, 7, 7
        // at the second: H 9, D 8, A 14 of 31. 287.5 ties to 288.
        OddsCase{"a negative count reaching 0 smooths",
                 {"0", "-1", "5", "5", "5", "5"},
                 {{{"3.44", "3.87", "2.21", "1.82", "1.41", "1.35"},
                   {"22 / 9", "23 / 8", "17 / 14", "14 / 17", "9 / 22", "8 / 23"},
                   {"244", "288", "121", "-121", "-244", "-288"},
                   {"29", "26", "45", "55", "71", "74"}}},
                 false},
        OddsCase{"text counts with a sign and spaces",
                 {" +10", "5", "5", "6", "6", "8"},
                 {{{"2.22", "3.64", "3.64", "1.38", "1.82", "1.38"},
                   {"11 / 9", "29 / 11", "29 / 11", "11 / 29", "9 / 11", "11 / 29"},
                   {"122", "264", "264", "-264", "-122", "-264"},
                   {"45", "28", "28", "72", "55", "72"}}},
                 false},
        // H = 0: the first market's EU cell divides by zero.
        OddsCase{"home market count 0 leaves it empty", {"1", "1", "1", "1", "1", "-1"}, kEmptyGrid, true},
        // D = 0: only the first column is filled.
        OddsCase{"draw market count 0 fills one column",
                 {"2", "1", "1", "1", "-1", "1"},
                 {{{"1.67", "", "", "", "", ""},
                   {"2 / 3", "", "", "", "", ""},
                   {"-150", "", "", "", "", ""},
                   {"60", "", "", "", "", ""}}},
                 true},
        // H = T = 4: the odds 0/1 have no moneyline.
        OddsCase{"every result in one market fails at US",
                 {"3", "1", "1", "-1", "-1", "1"},
                 {{{"1", "", "", "", "", ""}, {"0 / 1", "", "", "", "", ""}, kEmptyRow, kEmptyRow}},
                 true},
        // T = 0 with H = 1: the odds are -1/1, the probability divides by zero.
        OddsCase{"a total of 0 fails at the probability",
                 {"2", "1", "-2", "1", "-1", "-1"},
                 {{{"0", "", "", "", "", ""}, {"-1 / 1", "", "", "", "", ""}, {"100", "", "", "", "", ""}, kEmptyRow}},
                 true},
        OddsCase{"a count that is not a whole number", {"10", "5", "5", "6", "1.5", "8"}, kEmptyGrid, true},
        OddsCase{"a count with letters", {"10", "5", "5", "six", "6", "8"}, kEmptyGrid, true},
        OddsCase{"an empty count", {"10", "", "5", "6", "6", "8"}, kEmptyGrid, true},
        OddsCase{"a count beyond 32 bits", {"2147483648", "1", "1", "1", "1", "1"}, kEmptyGrid, true},
        // Sums beyond the 32-bit range would give prices from their low bits only.
        OddsCase{"home evidence beyond 32 bits", {"2147483647", "1", "1", "1", "1", "1"}, kEmptyGrid, true},
        OddsCase{"smoothing the largest count", {"2147483647", "0", "1", "1", "1", "1"}, kEmptyGrid, true},
        OddsCase{"total beyond 32 bits",
                 {"1000000000", "500000000", "1", "1", "500000000", "500000000"},
                 kEmptyGrid,
                 true},
        OddsCase{"draw and away together beyond 32 bits",
                 {"-2147483647", "2000000000", "1", "2000000000", "1", "-1"},
                 kEmptyGrid,
                 true},
        // H = 1000000001 of T = 1000000005: the moneyline -100 * 1000000001/4 leaves 32 bits.
        OddsCase{"a moneyline beyond 32 bits fails at US",
                 {"1000000000", "1", "1", "1", "1", "1"},
                 {{{"1", "", "", "", "", ""}, {"4 / 1000000001", "", "", "", "", ""}, kEmptyRow, kEmptyRow}},
                 true}),
    test::LabelName());

TEST(CalcOddsSeparatorTest, EUOddsUseTheGivenSeparator)
{
    const OddsTable table = CalcOdds({"10", "5", "5", "6", "6", "8"}, ',');
    EXPECT_EQ(table.cells[0][0], "2,22");
    EXPECT_EQ(table.cells[0][3], "1,38");
    EXPECT_EQ(table.cells[1][0], "11 / 9");
}

TEST(CalcOddsRepeatTest, SameCountsGiveTheSameTable)
{
    const std::array<std::string_view, 6> counts{"3", "0", "2", "1", "1", "1"};
    EXPECT_EQ(CalcOdds(counts, '.').cells, CalcOdds(counts, '.').cells);
}

} // namespace
} // namespace kestrane
