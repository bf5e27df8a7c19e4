#include "engine/probability.h"
#include "odds/fperror.h"

#include <gtest/gtest.h>

namespace kestrane::engine {
namespace {

TEST(Probability, MarginAndShares)
{
    const Result<Probabilities> r = Probability({2, {1.90, 1.90, 0, 0}});
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r->outcomes, 2);
    EXPECT_DOUBLE_EQ(r->margin, 5.26);
    EXPECT_EQ(r->probabilities, (std::array<double, 4>{50, 50, 0, 0}));
}

TEST(Probability, PriceNotAboveZeroRefusedByName)
{
    const Result<Probabilities> r = Probability({4, {2, 3, 4, -1}});
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error(), (Error{ErrorKind::Input, "odds 4 is not above 0"}));
}

// A failure leaves no figure: the margin of about 1E17 is too large to round
// to cents, and the reciprocal of a denormal lies beyond the double range.
TEST(Probability, ArithmeticFailureIsAllOrNothing)
{
    EXPECT_EQ(Probability({2, {2, 1e-15, 0, 0}}).error(), (Error{ErrorKind::Arithmetic, kInvalidOperation}));
    EXPECT_EQ(Probability({2, {2, 1e-320, 0, 0}}).error(), (Error{ErrorKind::Arithmetic, kOverflow}));
}

} // namespace
} // namespace kestrane::engine
