// The worked examples of the calculators that read odds fields with
// EditToDec: Arbitrage, Probability and Parlay.

#include "tests/support/case_name.h"
#include "tests/cli/worked_examples.h"

#include "calculators/arbcalc/arbitrage_core.h"
#include "calculators/parlcalc/winpay_core.h"
#include "calculators/perccalc/probability_core.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>

namespace kestrane::test {
namespace {

// The outcome of a window's button as the batch line's object gives it: the
// warnings, the numbers of the fields they empty among `inputs`, the writes.
Json OutcomeJson(const Outcome& outcome, std::span<const FieldName> inputs)
{
    Json warnings = Json::array();
    Json emptied = Json::array();
    for (const FieldWarning& warning : outcome.warnings) {
        warnings.push_back(warning.text);
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            if (inputs[i].field == warning.field)
                emptied.push_back(i + 1);
        }
    }
    Json writes = Json::array();
    for (const FieldWrite& write : outcome.writes)
        writes.push_back({write.field, write.text});
    return {{"warnings", warnings}, {"emptied", emptied}, {"writes", writes}};
}

template <std::size_t N>
std::array<std::string, N> Texts(const Fields& fields, std::size_t first)
{
    std::array<std::string, N> texts;
    std::copy_n(fields.begin() + static_cast<std::ptrdiff_t>(first), N, texts.begin());
    return texts;
}

// BitBtnCalcProfClick of the Arbitrage Calculator.
Json ArbitrageWindow(const Fields& fields)
{
    const Outcome outcome = ArbitrageOutcome({std::stoi(fields[0]), fields[1], Texts<4>(fields, 2)}, '.');
    Json json = OutcomeJson(outcome, std::span(kArbitrageFields).subspan(kArbitrageOdds, 4));
    json["colour"] = nullptr;
    if (outcome.colour)
        json["colour"] = outcome.colour->colour == FieldColour::LightGreen ? "green" : "red";
    return json;
}

// BitBtnCalcProfClick of the Probability Calculator.
Json ProbabilityWindow(const Fields& fields)
{
    const Outcome outcome = ProbabilityOutcome({std::stoi(fields[0]), Texts<4>(fields, 1)}, '.');
    Json json = OutcomeJson(outcome, std::span(kProbabilityFields).subspan(kProbabilityOdds, 4));
    json["error"] = outcome.ending == Ending::Error ? Json(outcome.error) : Json();
    return json;
}

// BitBtnCWPClick of the Parlay Calculator: the win pay is its last write.
Json ParlayWindow(const Fields& fields)
{
    const Outcome outcome = WinPayOutcome({fields[0], Texts<kParlayLegs>(fields, 1)}, '.');
    Json json = OutcomeJson(outcome, std::span(kParlayFields).subspan(kParlayLeg, kParlayLegs));
    json["winpay"] = outcome.writes.back().text;
    json.erase("writes");
    return json;
}

using Writes = std::vector<std::pair<std::string, std::string>>;

Example Arbitrage(const char* label, Fields fields, const Writes& writes, Json colour, Json warnings = Json::array(),
                  Json emptied = Json::array())
{
    Json pairs = Json::array();
    for (const auto& [field, text] : writes)
        pairs.push_back({field, text});
    return {label, "arbitrage", std::move(fields),
            Json{{"warnings", warnings}, {"emptied", emptied}, {"writes", pairs}, {"colour", colour}},
            ArbitrageWindow};
}

const Example kArbitrage[] = {
    Arbitrage("two outcomes at 2.10 and 2.10", {"2", "100", "2.10", "2.10", "", ""},
              {{"EditS1", "200"}, {"EditS2", "200"}, {"EditST", "400"}, {"EditW1", "420"}, {"EditW2", "420"},
               {"EditWT", "20"}},
              "green"),
    Arbitrage("three outcomes at 2.5 3.4 3.0", {"3", "100", "2.5", "3.4", "3.0", ""},
              {{"EditS1", "356"}, {"EditS2", "261.76"}, {"EditS3", "296.67"}, {"EditST", "914.43"},
               {"EditW1", "890"}, {"EditW2", "890"}, {"EditW3", "890"}, {"EditWT", "-24.43"}},
              "red"),
    Arbitrage("the same prices with multiplier 1", {"3", "1", "2.5", "3.4", "3.0", ""},
              {{"EditS1", "3.56"}, {"EditS2", "2.62"}, {"EditS3", "2.97"}, {"EditST", "9.14"}, {"EditW1", "8.9"},
               {"EditW2", "8.9"}, {"EditW3", "8.9"}, {"EditWT", "-0.24"}},
              "red"),
    Arbitrage("four outcomes with multiplier 1", {"4", "1", "3.0", "4.5", "5.0", "6.0"},
              {{"EditS1", "6.17"}, {"EditS2", "4.11"}, {"EditS3", "3.7"}, {"EditS4", "3.08"}, {"EditST", "17.06"},
               {"EditW1", "18.5"}, {"EditW2", "18.5"}, {"EditW3", "18.5"}, {"EditW4", "18.5"}, {"EditWT", "1.44"}},
              "green"),
    Arbitrage("mixed notations 1/2 and +210", {"2", "100", "1/2", "+210", "", ""},
              {{"EditS1", "306.67"}, {"EditS2", "148.39"}, {"EditST", "455.05"}, {"EditW1", "460"},
               {"EditW2", "460"}, {"EditWT", "4.95"}},
              "green"),
    Arbitrage("a profit of 0 is red", {"2", "100", "2.00", "2.00", "", ""},
              {{"EditS1", "200"}, {"EditS2", "200"}, {"EditST", "400"}, {"EditW1", "400"}, {"EditW2", "400"},
               {"EditWT", "0"}},
              "red"),
    Arbitrage("two outcomes at 1.90 and 1.90", {"2", "100", "1.90", "1.90", "", ""},
              {{"EditS1", "200"}, {"EditS2", "200"}, {"EditST", "400"}, {"EditW1", "380"}, {"EditW2", "380"},
               {"EditWT", "-20"}},
              "red"),
    Arbitrage("three outcomes, the third field empty", {"3", "100", "2.5", "3.4", "", ""}, {}, nullptr),
    Arbitrage("an emptied multiplier counts as 1", {"2", "", "2.10", "2.10", "", ""},
              {{"EditS1", "2"}, {"EditS2", "2"}, {"EditST", "4"}, {"EditW1", "4.2"}, {"EditW2", "4.2"},
               {"EditWT", "0.2"}},
              "green"),
    Arbitrage("two rejected entries warn in order", {"3", "100", "2.5", "x", "1/0", ""}, {}, nullptr,
              {EntryWarning("x", "Example: +200 or -150"), EntryWarning("1/0", "Example: 4/5 or 2/1")}, {2, 3}),
    Arbitrage("a stake too large stops after the first", {"2", "100", "2", "0.0000000000000001", "", ""},
              {{"EditS1", "100"}}, nullptr),
};
INSTANTIATE_TEST_SUITE_P(Arbitrage, WorkedExample, testing::ValuesIn(kArbitrage), LabelName());

Example Probability(const char* label, Fields fields, const Writes& writes, Json error = nullptr)
{
    Json pairs = Json::array();
    for (const auto& [field, text] : writes)
        pairs.push_back({field, text});
    return {label, "probability", std::move(fields),
            Json{{"warnings", Json::array()}, {"emptied", Json::array()}, {"writes", pairs}, {"error", error}},
            ProbabilityWindow};
}

const Example kProbability[] = {
    Probability("two outcomes at 1.90 and 1.90", {"2", "1.90", "1.90", "", ""},
                {{"EditMN", "5.26"}, {"EditP1", "50"}, {"EditP2", "50"}}),
    Probability("three outcomes at 2.5 3.4 3.0", {"3", "2.5", "3.4", "3.0", ""},
                {{"EditMN", "2.75"}, {"EditP1", "38.93"}, {"EditP2", "28.63"}, {"EditP3", "32.44"}}),
    Probability("three outcomes at 2.10 3.60 3.80", {"3", "2.10", "3.60", "3.80", ""},
                {{"EditMN", "1.71"}, {"EditP1", "46.82"}, {"EditP2", "27.31"}, {"EditP3", "25.87"}}),
    Probability("a negative margin", {"2", "2.10", "2.10", "", ""},
                {{"EditMN", "-4.76"}, {"EditP1", "50"}, {"EditP2", "50"}}),
    Probability("four outcomes", {"4", "3.0", "4.5", "5.0", "6.0"},
                {{"EditMN", "-7.78"}, {"EditP1", "36.14"}, {"EditP2", "24.1"}, {"EditP3", "21.69"},
                 {"EditP4", "18.07"}}),
    Probability("a margin of 0", {"2", "2.00", "2.00", "", ""},
                {{"EditMN", "0"}, {"EditP1", "50"}, {"EditP2", "50"}}),
    Probability("mixed notations 1/2 and +210", {"2", "1/2", "+210", "", ""},
                {{"EditMN", "-1.08"}, {"EditP1", "67.39"}, {"EditP2", "32.61"}}),
    Probability("three outcomes, the third field empty", {"3", "2.5", "3.4", "", ""}, {}),
    Probability("a margin too large for the cents", {"2", "2", "0.000000000000001", "", ""}, {},
                "Invalid floating point operation."),
};
INSTANTIATE_TEST_SUITE_P(Probability, WorkedExample, testing::ValuesIn(kProbability), LabelName());

Example Parlay(const char* label, const std::string& wager, const std::vector<std::pair<int, std::string>>& legs,
               const char* win_pay, Json warnings = Json::array(), Json emptied = Json::array())
{
    Fields fields(1 + kParlayLegs);
    fields[0] = wager;
    for (const auto& [leg, text] : legs)
        fields[static_cast<std::size_t>(leg)] = text;
    return {label, "parlay", std::move(fields),
            Json{{"warnings", warnings}, {"emptied", emptied}, {"winpay", win_pay}}, ParlayWindow};
}

const Example kParlay[] = {
    Parlay("four legs in three notations", "10", {{1, "2.5"}, {2, "4/5"}, {3, "-150"}, {4, "+120"}}, "165"),
    Parlay("leg 8 counts like the others", "25", {{1, "1.91"}, {2, "5/4"}, {3, "-110"}, {8, "+250"}}, "717.88"),
    Parlay("a rejected leg and a zero leg count as 1", "20", {{1, "2.5"}, {2, "1/"}, {3, "0.0"}}, "50",
           {EntryWarning("1/", "Example: 4/5 or 2/1")}, {2}),
    Parlay("all legs empty", "50", {}, "50"),
    Parlay("an empty wager", "", {{1, "1.91"}}, "0"),
    Parlay("a wager of 0", "0", {{1, "1.91"}}, "0"),
};
INSTANTIATE_TEST_SUITE_P(Parlay, WorkedExample, testing::ValuesIn(kParlay), LabelName());

} // namespace
} // namespace kestrane::test
