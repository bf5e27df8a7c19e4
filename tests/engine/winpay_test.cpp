#include "engine/winpay.h"
#include "odds/fperror.h"

#include <gtest/gtest.h>

namespace kestrane::engine {
namespace {

TEST(ParlayWinPay, WagerTimesTheLegsTaken)
{
    EXPECT_EQ(ParlayWinPay({{2.5, 1.8, 1 + 100.0 / 150, 2.2}, 10})->winPay, 165);
    EXPECT_EQ(ParlayWinPay({{}, 20})->winPay, 20); // no leg taken: each counts as 1
}

// The product passes the double range and comes back within it.
TEST(ParlayWinPay, ProductCarriedBeyondTheDoubleRange)
{
    EXPECT_EQ(ParlayWinPay({{1e300, 1e300, 1e-300, 1e-300}, 3})->winPay, 3);
}

TEST(ParlayWinPay, FailureCarriesTheArithmeticsMessage)
{
    EXPECT_EQ(ParlayWinPay({{1e300, 1e300}, 1}).error(), (Error{ErrorKind::Arithmetic, kOverflow}));
    EXPECT_EQ(ParlayWinPay({{1e17}, 1}).error(), (Error{ErrorKind::Arithmetic, kInvalidOperation}));
}

} // namespace
} // namespace kestrane::engine
