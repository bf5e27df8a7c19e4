/*
 * Checks the EU, UK and US figures of a typed price, through Convert as typed or through Invert
 * for the other side. One test body serves the whole table. A conversion may stop part way with
 * its step and reason; views.Has then decides which of the row's figures are still compared.
 */
#include "tests/support/case_name.h"

#include "engine/price.h"
#include "odds/fperror.h"

#include <gtest/gtest.h>

#include <optional>

namespace kestrane::engine {
namespace {

PriceInput UK(std::int32_t num, std::int32_t den)
{
    return {Notation::UK, TypedPrice{{num, den}, 0, 0}};
}
PriceInput EU(double odds)
{
    return {Notation::EU, TypedPrice{{}, odds, 0}};
}
PriceInput US(std::int32_t moneyline)
{
    return {Notation::US, TypedPrice{{}, 0, moneyline}};
}

struct PriceRow {
    const char* name;
    Side side;
    PriceInput input;
    long double eu;
    Fraction uk;
    std::int32_t us;
    // The step it stopped at and why; no stop when message is null.
    PriceStep stoppedAt;
    const char* message;
};

void PrintTo(const PriceRow& row, std::ostream* out)
{
    *out << row.name;
}

class PriceTest : public testing::TestWithParam<PriceRow> {};

TEST_P(PriceTest, FiguresUpToTheStop)
{
    const PriceRow& row = GetParam();
    const PriceViews views = row.side == Side::AsTyped ? Convert(row.input) : Invert(row.input);
    if (row.message) {
        ASSERT_TRUE(views.stopped);
        EXPECT_EQ(views.stopped->step, row.stoppedAt);
        EXPECT_EQ(views.stopped->why, (Error{ErrorKind::Arithmetic, row.message}));
    } else {
        // The streamed message is evaluated only when the expectation fails, which is when stopped
        // holds a value to read.
        EXPECT_FALSE(views.stopped) << views.stopped->why.message;
    }
    if (views.Has(PriceStep::EU)) {
        // Exact equality in long double: a row must give the figure in the precision it is made
        // in, 1.45 as a widened double but 1 + 2.0L / 3 divided in long double.
        EXPECT_EQ(views.eu, row.eu);
    }
    if (views.Has(PriceStep::UK)) {
        EXPECT_EQ(views.uk, row.uk);
    }
    if (views.Has(PriceStep::US)) {
        EXPECT_EQ(views.us, row.us);
    }
}

// Fills stoppedAt where message is null and the step is not read. It equals a real step, so only
// message tells whether a stop is expected.
constexpr PriceStep kNoStop = PriceStep::Fraction;

// 4/6 reduces to 2/3, so the moneyline is -100 * 3 / 2 = -150; turned over it is 3/2 and 150. For
// 9/20, -100 * 20 / 9 = -222.2 gives -222. Typed 0/5 comes out as 0/1, but 5/0 turned over stays
// 0/5.
INSTANTIATE_TEST_SUITE_P(
    Cases, PriceTest,
    testing::Values(
        // The EU odds stay unrounded in extended precision: the display rounds them.
        PriceRow{"uk_reduced_and_unrounded_eu", Side::AsTyped, UK(4, 6), 1 + 2.0L / 3, {2, 3}, -150, kNoStop, nullptr},
        PriceRow{"eu_kept_as_typed", Side::AsTyped, EU(1.45), 1.45, {9, 20}, -222, kNoStop, nullptr},
        PriceRow{"us_kept_as_typed", Side::AsTyped, US(-110), 1 + 10.0L / 11, {10, 11}, -110, kNoStop, nullptr},
        PriceRow{"other_side_upside_down", Side::Other, UK(4, 6), 2.5, {3, 2}, 150, kNoStop, nullptr},
        PriceRow{"other_side_of_eu_computes_every_figure", Side::Other, EU(1.45), 1 + 20.0L / 9, {20, 9}, 222,
                 kNoStop, nullptr},
        // A zero divisor is found before dividing: no exception, the same message.
        PriceRow{"zero_denominator_stops_at_eu", Side::AsTyped, UK(1, 0), 0, {}, 0, PriceStep::EU,
                 kDivisionByZero},
        PriceRow{"zero_over_zero_stops_at_eu", Side::AsTyped, UK(0, 0), 0, {}, 0, PriceStep::EU, kInvalidOperation},
        PriceRow{"zero_numerator_has_no_moneyline", Side::AsTyped, UK(0, 5), 1, {0, 1}, 0, PriceStep::US,
                 kDivisionByZero},
        PriceRow{"even_money_eu_has_no_moneyline", Side::AsTyped, EU(1.0), 1.0, {0, 1}, 0, PriceStep::US,
                 kDivisionByZero},
        PriceRow{"inverted_zero_denominator_has_eu_and_uk", Side::Other, UK(5, 0), 1, {0, 5}, 0, PriceStep::US,
                 kDivisionByZero},
        // Thousandths beyond 32 bits: not even the fraction is known.
        PriceRow{"eu_beyond_thousandths_stops_at_the_fraction", Side::AsTyped, EU(3e6), 0, {}, 0,
                 PriceStep::Fraction, kInvalidOperation},
        // A moneyline beyond 32 bits fails in UKToUS, after the UK figure.
        PriceRow{"moneyline_beyond_32_bits_stops_at_us", Side::AsTyped, UK(2147483647, 1), 2147483648.0L,
                 {2147483647, 1}, 0, PriceStep::US, kInvalidOperation}),
    test::RowName());

} // namespace
} // namespace kestrane::engine
