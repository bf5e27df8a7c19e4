// The one error type's Result: what callers rely on from it, and that a value
// made in place is never moved on its way out (each move of a GMP rational
// allocates, on every record of a batch).

#include "odds/error.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace kestrane {
namespace {

// Counts the copies and moves made of it.
struct Counted {
    static inline int made_again = 0;
    int value = 0;
    Counted() = default;
    explicit Counted(int v)
        : value(v)
    {
    }
    Counted(const Counted& other)
        : value(other.value)
    {
        ++made_again;
    }
    Counted(Counted&& other) noexcept
        : value(other.value)
    {
        ++made_again;
    }
    Counted& operator=(const Counted&) = default;
    Counted& operator=(Counted&&) = default;
};

Status FillWith(Counted& counted, int value)
{
    if (value < 0)
        return Fail(ErrorKind::Input, "the value \"" + std::to_string(value) + "\" is below 0");
    counted.value = value;
    return Ok();
}

// As a library function returns it: through the caller's return as well.
Result<Counted> Made(int value)
{
    return Filled<Counted>([&](Counted& counted) { return FillWith(counted, value); });
}

TEST(ResultDocExamples, ValueAndError)
{
    const Result<int> r = 3;
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(*r, 3);
    const Result<int> e = Fail(ErrorKind::Input, "stake \"x\" is not a number");
    EXPECT_FALSE(e.ok());
    EXPECT_EQ(e.error(), (Error{ErrorKind::Input, "stake \"x\" is not a number"}));
    EXPECT_EQ(*Filled<int>([](int& n) { n = 3; return Ok(); }), 3);
    EXPECT_EQ(Filled<int>([](int&) -> Status { return Fail(ErrorKind::Input, "x"); }).error(),
              (Error{ErrorKind::Input, "x"}));
}

TEST(ResultFilled, MakesTheValueOnceWhereItLies)
{
    Counted::made_again = 0;
    const Result<Counted> made = Made(7);
    ASSERT_TRUE(made.ok());
    EXPECT_EQ(made->value, 7);
    EXPECT_EQ(Counted::made_again, 0);
}

TEST(ResultFilled, HoldsTheRefusalOfItsFill)
{
    const Result<Counted> refused = Made(-1);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error(), (Error{ErrorKind::Input, "the value \"-1\" is below 0"}));
}

TEST(ResultValueOrThrow, AKeptResultLendsItsValue)
{
    Result<Counted> kept = Made(5);
    const Result<Counted>& seen = kept;
    Counted::made_again = 0;
    EXPECT_EQ(&ValueOrThrow(kept), &*kept);
    EXPECT_EQ(&ValueOrThrow(seen), &*kept);
    EXPECT_EQ(Counted::made_again, 0);
    EXPECT_EQ(ValueOrThrow(Made(4)).value, 4);
}

TEST(ResultValueOrThrow, ThrowsTheWholeError)
{
    const Result<Counted> refused = Made(-2);
    for (const bool kept : {true, false}) {
        try {
            if (kept)
                (void)ValueOrThrow(refused);
            else
                (void)ValueOrThrow(Made(-2));
            ADD_FAILURE() << "no exception";
        } catch (const ErrorException& e) {
            EXPECT_EQ(e.error(), (Error{ErrorKind::Input, "the value \"-2\" is below 0"}));
            EXPECT_STREQ(e.what(), "the value \"-2\" is below 0");
        }
    }
}

} // namespace
} // namespace kestrane
