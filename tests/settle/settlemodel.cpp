#include "tests/settle/settlemodel.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <stdexcept>

namespace kestrane::test {
namespace {

// Each type's leg counts and combination sizes, written out again by hand.
struct TypeShape {
    int fewest_legs;
    int most_legs;
    std::vector<int> sizes; // empty: the one size of all the legs
};

const std::map<std::string, TypeShape>& Shapes()
{
    static const std::map<std::string, TypeShape> shapes = [] {
        std::map<std::string, TypeShape> s{
            {"singles", {1, 14, {1}}},
            {"doubles", {2, 14, {2}}},
            {"trebles", {3, 14, {3}}},
            {"acca", {1, 14, {}}},
            {"trixie", {3, 3, {2, 3}}},
            {"patent", {3, 3, {1, 2, 3}}},
            {"yankee", {4, 4, {2, 3, 4}}},
            {"lucky15", {4, 4, {1, 2, 3, 4}}},
            {"canadian", {5, 5, {2, 3, 4, 5}}},
            {"superyankee", {5, 5, {2, 3, 4, 5}}},
            {"lucky31", {5, 5, {1, 2, 3, 4, 5}}},
            {"heinz", {6, 6, {2, 3, 4, 5, 6}}},
            {"lucky63", {6, 6, {1, 2, 3, 4, 5, 6}}},
            {"superheinz", {7, 7, {2, 3, 4, 5, 6, 7}}},
            {"goliath", {8, 8, {2, 3, 4, 5, 6, 7, 8}}},
        };
        for (int n = 4; n <= 14; ++n)
            s[std::to_string(n) + "folds"] = {n, 14, {n}};
        return s;
    }();
    return shapes;
}

// Every choice of `size` of `n` legs, as lists of leg indices.
std::vector<std::vector<int>> Choices(int n, int size)
{
    std::vector<std::vector<int>> all;
    std::vector<bool> pick(static_cast<std::size_t>(n), false);
    std::fill(pick.begin(), pick.begin() + size, true);
    do {
        std::vector<int> legs;
        for (int i = 0; i < n; ++i) {
            if (pick[static_cast<std::size_t>(i)])
                legs.push_back(i);
        }
        all.push_back(legs);
    } while (std::prev_permutation(pick.begin(), pick.end()));
    return all;
}

int Pick(std::mt19937_64& random, int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(random);
}

// A price drawn as a fraction, a decimal or a moneyline, with its text.
void RandomPrice(std::mt19937_64& random, ModelLeg& leg)
{
    switch (Pick(random, 0, 2)) {
    case 0: {
        const int num = Pick(random, 1, 40), den = Pick(random, 1, 12);
        leg.odds = mpq_class(num, den) + 1;
        leg.odds.canonicalize();
        leg.text = std::to_string(num) + "/" + std::to_string(den);
        return;
    }
    case 1: {
        const int hundredths = Pick(random, 101, 3000);
        leg.odds = mpq_class(hundredths, 100);
        leg.odds.canonicalize();
        leg.text = std::to_string(hundredths / 100) + "." + (hundredths % 100 < 10 ? "0" : "")
                   + std::to_string(hundredths % 100);
        return;
    }
    default: {
        const int line = Pick(random, 100, 1500);
        const bool favourite = Pick(random, 0, 1) == 1;
        leg.odds = favourite ? mpq_class(100, line) + 1 : mpq_class(line, 100) + 1;
        leg.odds.canonicalize();
        leg.text = (favourite ? "-" : "+") + std::to_string(line);
    }
    }
}

// The each-way part of a leg: 1 + winnings at the fraction less Rule 4, its
// share of a dead heat. Placed within the places, or 0.
mpq_class PlacePart(const ModelLeg& leg, const mpq_class& fraction, int places, bool open)
{
    const mpq_class kept(100 - leg.rule4, 100);
    const mpq_class paid = 1 + (leg.odds - 1) * fraction * kept;
    if (open || leg.result == "void")
        return leg.result == "void" ? mpq_class(1) : paid;
    if (leg.result == "lost")
        return 0;
    if (leg.result != "won" && leg.result != "placed")
        throw std::logic_error("a " + leg.result + " leg on an each-way slip");
    // Placed is not first: without its position a placed leg is second or lower.
    const int position = leg.result == "won" ? 1 : leg.position;
    if (std::max(position, leg.result == "placed" ? 2 : 1) > places)
        return 0;
    if (position == 0)
        return paid;
    int shared = places - position + 1;
    if (shared > leg.dead_heat)
        shared = leg.dead_heat;
    return paid * shared / leg.dead_heat;
}

// A line bet by the rule as bettors learn it: a quarter line is half the
// stake on each of the two lines a quarter goal either side; each part wins
// at the price when the goals beat its line, is returned when they meet it,
// and is lost otherwise.
mpq_class LinePart(const ModelLeg& leg)
{
    const int total = leg.goals_for + leg.goals_against;
    mpq_class sum = 0;
    const bool quarter = leg.line_quarters % 2 != 0;
    for (const int shift : {-1, 1}) {
        const int part = leg.line_quarters + (quarter ? shift : 0);
        // The goals beyond the part's line, in quarter goals.
        int beyond = 0;
        if (leg.market == "ah")
            beyond = 4 * (leg.goals_for - leg.goals_against) + part;
        else if (leg.market == "over")
            beyond = 4 * total - part;
        else
            beyond = part - 4 * total;
        sum += beyond > 0 ? leg.odds : beyond == 0 ? mpq_class(1) : mpq_class(0);
    }
    return sum / 2;
}

// The line as a bettor types it: "-0.75", "+1", "2.25".
std::string LineText(int quarters, bool sign)
{
    const int whole = std::abs(quarters) / 4;
    const char* const rests[] = {"", ".25", ".5", ".75"};
    const std::string prefix = quarters < 0 ? "-" : sign && quarters > 0 ? "+" : "";
    return prefix + std::to_string(whole) + rests[std::abs(quarters) % 4];
}

mpq_class WinPart(const ModelLeg& leg, bool open)
{
    if (!leg.market.empty())
        return LinePart(leg);
    const mpq_class kept(100 - leg.rule4, 100);
    const mpq_class paid = 1 + (leg.odds - 1) * kept;
    if (open)
        return paid;
    if (leg.result == "won")
        return paid / leg.dead_heat;
    if (leg.result == "half-won")
        return (1 + paid) / 2;
    if (leg.result == "void" || leg.result == "push")
        return 1;
    if (leg.result == "half-lost")
        return mpq_class(1, 2);
    return 0;
}

mpz_class FloorCents(const mpq_class& amount)
{
    const mpq_class cents = amount * 100;
    return cents.get_num() / cents.get_den();
}

} // namespace

ModelSlip RandomSlip(std::mt19937_64& random)
{
    const std::map<std::string, TypeShape>& shapes = Shapes();
    auto type = shapes.begin();
    std::advance(type, Pick(random, 0, static_cast<int>(shapes.size()) - 1));
    ModelSlip slip;
    slip.bet = type->first;
    const int most = std::min(type->second.most_legs, type->second.fewest_legs + 3);
    const int count = Pick(random, type->second.fewest_legs, most);
    const int cents = Pick(random, 1, 5000);
    slip.stake_cents = cents;
    slip.stake = std::to_string(cents / 100) + "." + (cents % 100 < 10 ? "0" : "") + std::to_string(cents % 100);
    const bool each_way = Pick(random, 0, 1) == 1;
    int places = 0;
    if (each_way) {
        places = Pick(random, 1, 5);
        slip.terms = "1/" + std::to_string(Pick(random, 1, 6)) + ":" + std::to_string(places);
    }
    // The results of a line bet settle win only.
    const char* results[] = {"won", "placed", "lost", "void", "open", "half-won", "push", "half-lost"};
    for (int i = 0; i < count; ++i) {
        ModelLeg leg;
        RandomPrice(random, leg);
        if (!each_way && Pick(random, 0, 3) == 0) {
            const char* const markets[] = {"ah", "over", "under"};
            leg.market = markets[Pick(random, 0, 2)];
            leg.line_quarters = leg.market == "ah" ? Pick(random, -14, 14) : Pick(random, 0, 22);
            leg.goals_for = Pick(random, 0, 5);
            leg.goals_against = Pick(random, 0, 5);
            leg.result = "line";
            leg.text += " " + leg.market + "=" + LineText(leg.line_quarters, leg.market == "ah") + " score="
                        + std::to_string(leg.goals_for) + "-" + std::to_string(leg.goals_against);
            slip.legs.push_back(leg);
            continue;
        }
        leg.result = results[Pick(random, 0, each_way ? 4 : 7)];
        leg.text += " " + leg.result;
        int leg_places = places;
        if (each_way && Pick(random, 0, 5) == 0) {
            leg.own_terms = true;
            leg_places = Pick(random, 1, 5);
            const int den = Pick(random, 1, 6);
            leg.fraction = mpq_class(1, den);
            leg.places = leg_places;
            leg.text += " terms=1/" + std::to_string(den) + ":" + std::to_string(leg_places);
        }
        if (leg.result == "placed" && Pick(random, 0, 2) != 0) {
            // Within the places paid or one beyond them each way; any place but first win only.
            leg.position = Pick(random, 2, each_way ? leg_places + 1 : 6);
            leg.text += " pos=" + std::to_string(leg.position);
        }
        const bool finished_placed = leg.result == "won" || (leg.result == "placed" && leg.position != 0);
        if (finished_placed && Pick(random, 0, 2) == 0) {
            leg.dead_heat = Pick(random, 2, 4);
            leg.text += " dh=" + std::to_string(leg.dead_heat);
        }
        if (leg.result != "lost" && Pick(random, 0, 2) == 0) {
            leg.rule4 = 5 * Pick(random, 0, 18);
            leg.text += " r4=" + std::to_string(leg.rule4);
        }
        slip.legs.push_back(leg);
    }
    return slip;
}

ModelSettlement ModelSettle(const ModelSlip& slip)
{
    const TypeShape& shape = Shapes().at(slip.bet);
    const int n = static_cast<int>(slip.legs.size());
    std::vector<std::vector<int>> lines;
    for (const int size : shape.sizes.empty() ? std::vector<int>{n} : shape.sizes) {
        for (const std::vector<int>& legs : Choices(n, size))
            lines.push_back(legs);
    }
    const bool each_way = !slip.terms.empty();
    mpq_class fraction;
    int places = 0;
    if (each_way) {
        const std::size_t colon = slip.terms.find(':');
        fraction = mpq_class(slip.terms.substr(0, colon));
        fraction.canonicalize();
        places = std::stoi(slip.terms.substr(colon + 1));
    }
    mpq_class unit(slip.stake_cents, 100);
    unit.canonicalize();
    mpq_class returns = 0, max_returns = 0;
    for (const std::vector<int>& line : lines) {
        for (int half = 0; half < (each_way ? 2 : 1); ++half) {
            mpq_class now = 1, best = 1;
            bool any_open = false, any_zero = false;
            for (const int i : line) {
                const ModelLeg& leg = slip.legs[static_cast<std::size_t>(i)];
                const bool open = leg.result == "open";
                const mpq_class& f = leg.own_terms ? leg.fraction : fraction;
                const int p = leg.own_terms ? leg.places : places;
                const mpq_class part = half == 0 ? WinPart(leg, open) : PlacePart(leg, f, p, open);
                any_open = any_open || open;
                any_zero = any_zero || part == 0;
                best *= part;
                now *= open ? mpq_class(0) : part;
            }
            max_returns += unit * best;
            if (!any_open || any_zero)
                returns += unit * now;
        }
    }
    ModelSettlement settled;
    settled.lines = static_cast<int>(lines.size());
    settled.stake_cents = FloorCents(unit * settled.lines * (each_way ? 2 : 1));
    settled.returns_cents = FloorCents(returns);
    settled.max_returns_cents = FloorCents(max_returns);
    return settled;
}

std::string BatchLine(const ModelSlip& slip)
{
    std::string line = "[\"" + slip.bet + "\",\"" + slip.stake + "\",\"" + slip.terms + "\"";
    for (const ModelLeg& leg : slip.legs)
        line += ",\"" + leg.text + "\"";
    return line + "]";
}

std::string ModelMoneyText(const mpz_class& cents)
{
    const mpz_class whole = abs(cents) / 100, rest = abs(cents) % 100;
    std::string text = (cents < 0 ? "-" : "") + whole.get_str();
    if (rest != 0) {
        text += "." + std::string(rest < 10 ? "0" : "") + rest.get_str();
        if (text.back() == '0')
            text.pop_back();
    }
    return text;
}

} // namespace kestrane::test
