// The odds arithmetic compared with the exact model on seeded random inputs.
// KESTRANE_REFERENCE_CASES sets the number of inputs per function and
// KESTRANE_REFERENCE_SEED the seed; a mismatch prints the input in hex and
// decimal so it can be replayed.

#include "reference/inputs.h"
#include "reference/model.h"

#include "odds/fperror.h"
#include "odds/fraction.h"
#include "odds/numtext.h"
#include "odds/parse.h"
#include "odds/rounding.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace kestrane::reference {
namespace {

std::int64_t FromEnvironment(const char* name, std::int64_t fallback)
{
    const char* text = std::getenv(name);
    return text && *text ? std::strtoll(text, nullptr, 10) : fallback;
}

std::int64_t CaseCount() { return FromEnvironment("KESTRANE_REFERENCE_CASES", 150000); }

Rng SeededRng(std::uint64_t salt)
{
    return Rng{static_cast<std::uint64_t>(FromEnvironment("KESTRANE_REFERENCE_SEED", 20261215)) ^ salt};
}

std::string Describe(double x)
{
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "%a (%.17g)", x, x);
    return buffer;
}

std::string Describe(long double x)
{
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "%La (%.21Lg)", x, x);
    return buffer;
}

std::string Quote(const std::string& text)
{
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c >= 32 && c < 127 && c != '"' && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\x%02x", c);
            out += buffer;
        }
    }
    return out + "\"";
}

// What the production function did: a value, or the text of what it threw.
template <class T>
struct Produced {
    std::optional<T> value;
    std::string error;
};

template <class F>
auto Attempt(F&& f) -> Produced<decltype(f())>
{
    try {
        return {f(), {}};
    } catch (const ErrorException& e) {
        if (e.error().kind == ErrorKind::Arithmetic)
            return {std::nullopt, e.what()};
        return {std::nullopt, std::string("conversion: ") + e.what()};
    } catch (const std::exception& e) {
        return {std::nullopt, std::string("unexpected: ") + e.what()};
    }
}

std::string MessageOf(Failure f)
{
    switch (f) {
    case Failure::DivisionByZero:
        return kDivisionByZero;
    case Failure::InvalidOperation:
        return kInvalidOperation;
    default:
        return {};
    }
}

// Runs `cases` comparisons; each returns an empty text when production and
// model agree, or a description of the mismatch.
void Compare(const char* function, std::uint64_t salt, const std::function<std::string(Rng&)>& one)
{
    Rng rng = SeededRng(salt);
    const std::int64_t cases = CaseCount();
    std::int64_t mismatches = 0;
    for (std::int64_t i = 0; i < cases; ++i) {
        const std::string mismatch = one(rng);
        if (!mismatch.empty() && ++mismatches <= 12)
            ADD_FAILURE() << function << " case " << i << ": " << mismatch;
    }
    std::cout << function << ": " << cases << " inputs, " << mismatches << " mismatches\n";
    EXPECT_EQ(mismatches, 0) << function;
}

std::string Text(const std::optional<double>& v) { return v ? Describe(*v) : "failure"; }

TEST(ExactReference, RoundToCents)
{
    Compare("RoundToCents", 1, [](Rng& rng) -> std::string {
        const double x = CentsInput(rng);
        const auto model = ModelRoundToCents(x);
        const auto got = Attempt([&] { return RoundToCents(x); });
        const bool agree = model ? (got.value && std::memcmp(&*got.value, &*model, sizeof(double)) == 0)
                                 : (!got.value && got.error == kInvalidOperation);
        if (agree)
            return {};
        return Describe(x) + " gives " + (got.value ? Describe(*got.value) : got.error) + ", model " + Text(model);
    });
}

void CompareNumberText(const char* function, std::uint64_t salt, int digits,
                       std::string (*production)(long double, char))
{
    Compare(function, salt, [=](Rng& rng) -> std::string {
        const long double x = NumberTextInput(rng, digits);
        const char separator = SeparatorInput(rng);
        const std::string model = ModelNumberText(x, digits, separator);
        const auto got = Attempt([&] { return production(x, separator); });
        if (got.value && *got.value == model)
            return {};
        return Describe(x) + " sep '" + separator + "' gives " + (got.value ? Quote(*got.value) : got.error) +
               ", model " + Quote(model);
    });
}

TEST(ExactReference, GeneralText) { CompareNumberText("GeneralText", 2, 15, &GeneralText); }

TEST(ExactReference, ThreeDigitText) { CompareNumberText("ThreeDigitText", 3, 3, &ThreeDigitText); }

// The window toolkit sets the C library's locale from the user's, and in some
// the decimal point takes two bytes (U+066B, Pashto): the texts must not change.
TEST(ExactReference, NumberTextsUnderATwoByteDecimalPoint)
{
    const std::string folder = testing::TempDir() + "kestrane-locales";
    const std::string make = "mkdir -p '" + folder + "' && localedef -i ps_AF -f UTF-8 '" + folder +
                             "/ps_AF.UTF-8' >/dev/null 2>&1";
    if (std::system(make.c_str()) != 0)
        GTEST_SKIP() << "localedef cannot build ps_AF.UTF-8 (the locales package is missing)";
    ::setenv("LOCPATH", folder.c_str(), 1);
    const bool set = std::setlocale(LC_ALL, "ps_AF.UTF-8") != nullptr;
    if (set) {
        CompareNumberText("GeneralText under ps_AF", 8, 15, &GeneralText);
        CompareNumberText("ThreeDigitText under ps_AF", 9, 3, &ThreeDigitText);
    }
    std::setlocale(LC_ALL, "C");
    ::unsetenv("LOCPATH");
    if (!set)
        GTEST_SKIP() << "the ps_AF.UTF-8 locale built but does not load";
}

TEST(ExactReference, ParseDecimal)
{
    Compare("ParseDecimal", 4, [](Rng& rng) -> std::string {
        const char separator = SeparatorInput(rng);
        const std::string text = DecimalTextInput(rng, separator);
        const auto model = ModelParseDecimal(text, separator);
        const auto got = Attempt([&] { return ValueOrThrow(ParseDecimal(text, separator)); });
        // Zeros of either sign read the same.
        const bool agree = model ? (got.value && *got.value == *model) : !got.value;
        if (agree)
            return {};
        return Quote(text) + " sep '" + separator + "' gives " + (got.value ? Describe(*got.value) : got.error) +
               ", model " + Text(model);
    });
}

std::string FractionText(std::int64_t num, std::int64_t den)
{
    return std::to_string(num) + "/" + std::to_string(den);
}

TEST(ExactReference, DecToFrac)
{
    Compare("DecToFrac", 5, [](Rng& rng) -> std::string {
        const bool inRange = rng() % 8 != 0;
        const double x = OddsInput(rng, inRange);
        const auto model = ModelDecToFrac(x);
        const auto got = Attempt([&] { return DecToFrac(x); });
        bool agree = false;
        if (model.failure != Failure::None)
            agree = !got.value && got.error == MessageOf(model.failure);
        else
            agree = got.value && got.value->num == model.fraction.num && got.value->den == model.fraction.den;
        if (agree)
            return {};
        return Describe(x) + " gives " + (got.value ? FractionText(got.value->num, got.value->den) : got.error) +
               ", model " +
               (model.failure == Failure::None ? FractionText(model.fraction.num, model.fraction.den)
                                               : MessageOf(model.failure));
    });
}

TEST(ExactReference, USToFrac)
{
    Compare("USToFrac", 6, [](Rng& rng) -> std::string {
        const std::int32_t m = MoneylineInput(rng);
        const auto model = ModelUSToFrac(m);
        const auto got = Attempt([&] { return USToFrac(m); });
        if (got.value && got.value->num == model.num && got.value->den == model.den)
            return {};
        return std::to_string(m) + " gives " + (got.value ? FractionText(got.value->num, got.value->den) : got.error) +
               ", model " + FractionText(model.num, model.den);
    });
}

TEST(ExactReference, UKToUS)
{
    Compare("UKToUS", 7, [](Rng& rng) -> std::string {
        // Plain copies: clang 14 cannot capture structured bindings in a lambda.
        const auto [num, den] = FractionInput(rng);
        const auto n = num;
        const auto d = den;
        const auto model = ModelUKToUS(n, d);
        const auto got = Attempt([&] { return UKToUS(n, d); });
        bool agree = false;
        if (model.failure != Failure::None)
            agree = !got.value && got.error == MessageOf(model.failure);
        else
            agree = got.value && *got.value == model.moneyline;
        if (agree)
            return {};
        return FractionText(n, d) + " gives " + (got.value ? std::to_string(*got.value) : got.error) + ", model " +
               (model.failure == Failure::None ? std::to_string(model.moneyline) : MessageOf(model.failure));
    });
}

// Typed UK prices are reduced by SimplifyFrac before anything else.
TEST(ExactReference, SimplifyFrac)
{
    Compare("SimplifyFrac", 8, [](Rng& rng) -> std::string {
        const auto [n, d] = ReducibleFractionInput(rng);
        const std::int32_t num = n;
        const std::int32_t den = d;
        const ExactFraction model = ModelSimplifyFrac(num, den);
        const Fraction got = SimplifyFrac(num, den);
        if (got.num == model.num && got.den == model.den)
            return {};
        return FractionText(num, den) + " gives " + FractionText(got.num, got.den) + ", model " +
               FractionText(model.num, model.den);
    });
}

} // namespace
} // namespace kestrane::reference
