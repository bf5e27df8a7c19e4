#include "odds/settle/slip.h"

#include "odds/cents.h"
#include "odds/inputerror.h"
#include "odds/settle/error.h"

#include <string>

namespace kestrane {
namespace {

std::optional<Terms> SlipTerms(const SlipTexts& texts)
{
    if (texts.terms != "auto" && (!texts.runners.empty() || texts.handicap)) {
        throw SettleException(std::string(texts.runners.empty() ? "the handicap" : "the runners")
                          + " are for the terms by field size (auto), not for "
                          + (texts.terms.empty() ? std::string("a win-only slip")
                                                 : "terms " + Quoted(texts.terms)));
    }
    if (texts.terms.empty())
        return std::nullopt;
    if (texts.terms != "auto")
        return ValueOrThrow(ReadTerms(texts.terms));
    const std::string runners(texts.runners);
    if (runners.empty() || runners.size() > 3 || runners.find_first_not_of("0123456789") != std::string::npos
        || std::stoi(runners) == 0)
        throw SettleException("the terms by field size need the runners, 1 to 999, not " + Quoted(runners));
    return AutoTerms(std::stoi(runners), texts.handicap);
}

Rounding RoundingNamed(std::string_view name)
{
    if (name.empty() || name == "down")
        return Rounding::kDown;
    if (name == "nearest")
        return Rounding::kNearest;
    throw SettleException("the rounding is down or nearest, not " + Quoted(name));
}

} // namespace

mpq_class ReadUnitStake(std::string_view text, std::string_view name, char separator)
{
    const auto read = ReadAmount(text, name, separator);
    if (!read.ok())
        throw SettleException(read.error().message);
    const std::int64_t cents = *read;
    if (cents == 0)
        throw SettleException(std::string(name) + " " + Quoted(text) + " is not above 0");
    mpq_class stake(mpz_class(static_cast<long>(cents)), 100);
    stake.canonicalize();
    return stake;
}

Slip ReadSlip(const SlipTexts& texts, char separator)
{
    Slip slip;
    slip.type = &BetTypeNamed(texts.bet);
    slip.unit_stake = ReadUnitStake(texts.unit_stake, "the unit stake", separator);
    slip.terms = SlipTerms(texts);
    slip.rounding = RoundingNamed(texts.rounding);
    std::size_t count = texts.legs.size();
    while (count > 0 && texts.legs[count - 1].empty())
        --count;
    CheckLegCount(*slip.type, static_cast<int>(count));
    slip.legs.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const int number = static_cast<int>(i + 1);
        if (texts.legs[i].empty())
            throw SettleException("leg " + std::to_string(number) + " is empty");
        slip.legs.push_back(ValueOrThrow(ReadLeg(texts.legs[i], number, separator)));
    }
    return slip;
}

} // namespace kestrane
