#include "odds/settle/slip.h"

#include "odds/cents.h"
#include "odds/inputerror.h"

#include <string>

namespace kestrane {
namespace {

Failed Refused(std::string message)
{
    return Fail(ErrorKind::Settle, std::move(message));
}

Result<std::optional<Terms>> SlipTerms(const SlipTexts& texts)
{
    if (texts.terms != "auto" && (!texts.runners.empty() || texts.handicap)) {
        return Refused(std::string(texts.runners.empty() ? "the handicap" : "the runners")
                       + " are for the terms by field size (auto), not for "
                       + (texts.terms.empty() ? std::string("a win-only slip") : "terms " + Quoted(texts.terms)));
    }
    if (texts.terms.empty())
        return std::optional<Terms>();
    if (texts.terms != "auto") {
        Result<Terms> terms = ReadTerms(texts.terms);
        if (!terms.ok())
            return Fail(std::move(terms).error());
        return std::optional<Terms>(std::move(*terms));
    }
    const std::string runners(texts.runners);
    if (runners.empty() || runners.size() > 3 || runners.find_first_not_of("0123456789") != std::string::npos
        || std::stoi(runners) == 0)
        return Refused("the terms by field size need the runners, 1 to 999, not " + Quoted(runners));
    return AutoTerms(std::stoi(runners), texts.handicap);
}

Result<Rounding> RoundingNamed(std::string_view name)
{
    if (name.empty() || name == "down")
        return Rounding::kDown;
    if (name == "nearest")
        return Rounding::kNearest;
    return Refused("the rounding is down or nearest, not " + Quoted(name));
}

// The slip read into `slip`, made in its Result.
Status ReadSlipInto(const SlipTexts& texts, char separator, Slip& slip)
{
    Result<const BetType*> type = BetTypeNamed(texts.bet);
    if (!type.ok())
        return Fail(std::move(type).error());
    slip.type = *type;
    Result<mpq_class> unit_stake = ReadUnitStake(texts.unit_stake, "the unit stake", separator);
    if (!unit_stake.ok())
        return Fail(std::move(unit_stake).error());
    slip.unit_stake = std::move(*unit_stake);
    Result<std::optional<Terms>> terms = SlipTerms(texts);
    if (!terms.ok())
        return Fail(std::move(terms).error());
    slip.terms = std::move(*terms);
    const Result<Rounding> rounding = RoundingNamed(texts.rounding);
    if (!rounding.ok())
        return Fail(rounding.error());
    slip.rounding = *rounding;
    std::size_t count = texts.legs.size();
    while (count > 0 && texts.legs[count - 1].empty())
        --count;
    if (Status counted = CheckLegCount(*slip.type, static_cast<int>(count)); !counted.ok())
        return Fail(std::move(counted).error());
    slip.legs.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const int number = static_cast<int>(i + 1);
        if (texts.legs[i].empty())
            return Refused("leg " + std::to_string(number) + " is empty");
        Result<Leg> leg = ReadLeg(texts.legs[i], number, separator);
        if (!leg.ok())
            return Fail(std::move(leg).error());
        slip.legs.push_back(std::move(*leg));
    }
    return Ok();
}

} // namespace

Result<mpq_class> ReadUnitStake(std::string_view text, std::string_view name, char separator)
{
    const auto read = ReadAmount(text, name, separator);
    if (!read.ok())
        return Refused(read.error().message);
    const std::int64_t cents = *read;
    if (cents == 0)
        return Refused(std::string(name) + " " + Quoted(text) + " is not above 0");
    mpq_class stake(mpz_class(static_cast<long>(cents)), 100);
    stake.canonicalize();
    return stake;
}

Result<Slip> ReadSlip(const SlipTexts& texts, char separator)
{
    return Filled<Slip>([&](Slip& slip) { return ReadSlipInto(texts, separator, slip); });
}

} // namespace kestrane
