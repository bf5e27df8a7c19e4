#include "odds/exchange/limits.h"

#include "odds/exchange/exactunits.h"

#include <string>

namespace kestrane::exchange {
namespace {

// whole / 10^places as a decimal without trailing zeros: (10500, 4) -> "1.05", (250, 2) -> "2.5", (500, 2) -> "5".
std::string Decimal(int whole, int places)
{
    std::string digits = std::to_string(whole);
    if (digits.size() <= static_cast<std::size_t>(places))
        digits.insert(0, places + 1 - digits.size(), '0');
    digits.insert(digits.end() - places, '.');
    while (digits.back() == '0')
        digits.pop_back();
    if (digits.back() == '.')
        digits.pop_back();
    return digits;
}

} // namespace

Status CheckStake(std::int64_t cents, const char* name)
{
    if (cents < 1 || cents > kMostStakeCents)
        return Fail(ErrorKind::Exchange, std::string(name) + " must lie from 0.01 to 10000000.00");
    return Ok();
}

Status CheckCommission(int hundredths)
{
    if (hundredths < 0 || hundredths > kAllCommission)
        return Fail(ErrorKind::Exchange, "the commission must lie from 0 to 100 %");
    if (hundredths == kAllCommission)
        return Fail(ErrorKind::Exchange, "a commission of 100 % leaves a winning lay nothing, so no stake lays a bet "
                                         "off or hedges it: the commission must lie below 100 %");
    return Ok();
}

Result<Price> CheckedOdds(const Price& odds, const char* name)
{
    if (!(odds.num > odds.den && odds.num <= static_cast<Whole>(kHighestOdds) * odds.den))
        return Fail(ErrorKind::Exchange, std::string(name) + " must lie above 1 and at most 10000");
    return odds;
}

Result<double> CheckedOdds(double odds, const char* name)
{
    if (Result<Price> checked = CheckedOdds(Price(odds), name); !checked)
        return Fail(std::move(checked).error());
    return odds;
}

Result<Price> CheckedLayOdds(const Price& odds, int commission, const char* name)
{
    if (Result<Price> checked = CheckedOdds(odds, name); !checked)
        return checked;
    // At or below 1 + c the commission on a winning lay is at least all
    // that the lay risks.
    if (!(odds.num * kAllCommission > static_cast<Whole>(kAllCommission + commission) * odds.den))
        return Fail(ErrorKind::Exchange, std::string(name) + " must lie above " + Decimal(kAllCommission + commission, 4)
                                             + " (1 + the commission of " + Decimal(commission, 2) + " %) and at most 10000");
    return odds;
}

Result<double> CheckedLayOdds(double odds, int commission, const char* name)
{
    if (Result<Price> checked = CheckedLayOdds(Price(odds), commission, name); !checked)
        return Fail(std::move(checked).error());
    return odds;
}

} // namespace kestrane::exchange
