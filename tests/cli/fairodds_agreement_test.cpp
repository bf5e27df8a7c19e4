// The Fair Odds window's computation beside kestrane-calc: on each book and
// method, "Remove Margin" writes the figures that `fair`, `formats`, `stakes`
// and `kelly` print for the same inputs, and warns as `fair` does.

#include "tests/cli/run_calc.h"
#include "tests/support/case_name.h"
#include "tests/support/margin_methods.h"

#include "calculators/fairodds/fairodds_core.h"
#include "odds/entry.h"
#include "odds/euoddstext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace kestrane::test {
namespace {

struct BookRow {
    const char* name;
    std::vector<std::string> prices;
    std::string budget;
    std::size_t kelly_outcome;
    std::string probability, bankroll, fraction;
};

const BookRow kBooks[] = {
    {"three_way", {"4.20", "3.70", "1.95"}, "100", 1, "30", "1000", "0.5"},
    {"mixed_notations", {"4/6", "+200", "3.5"}, "250.50", 2, "40", "500", "1"},
    {"ten_outcomes", {"3.5", "4.5", "7.0", "11.0", "15.0", "21.0", "34.0", "51.0", "67.0", "101.0"}, "1000", 10, "2",
     "100", "1"},
    // Whole numbers are US moneylines: +7 is 1.07, and some fair odds lie beyond the UK fractions.
    {"ten_with_moneylines", {"1.5", "4.5", "+700", "+1100", "+1500", "+2100", "+3400", "+5100", "+6700", "101"}, "1000", 10, "2", "100",
     "1"},
    {"long_shots", {"1.1494252873563218", "-2000", "-1000", "-500", "-200", "100"}, "20", 6, "1.5", "200", "0.25"},
};

void PrintTo(const BookRow& book, std::ostream* out)
{
    *out << book.name;
}

using Case = std::tuple<BookRow, MarginMethod>;

std::string CaseText(const testing::TestParamInfo<Case>& info)
{
    return std::string(std::get<0>(info.param).name) + "_"
           + std::string(MarginMethodName(std::get<1>(info.param)));
}

// The text after `prefix` on each line of `out` that starts with it, in order.
std::vector<std::string> After(const std::string& out, const std::string& prefix, const std::string& until = "\n")
{
    std::vector<std::string> found;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(prefix, 0) == 0) {
            const std::string rest = line.substr(prefix.size());
            found.push_back(rest.substr(0, rest.find(until)));
        }
    }
    return found;
}

// The figure after `key` on each "Outcome N: ..." line, up to the next comma or blank.
std::vector<std::string> OutcomeFigures(const std::string& out, const std::string& key)
{
    std::vector<std::string> found;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t at = line.find(key);
        if (line.rfind("Outcome ", 0) == 0 && at != std::string::npos) {
            const std::string rest = line.substr(at + key.size());
            found.push_back(rest.substr(0, rest.find_first_of(", ")));
        }
    }
    return found;
}

FairOddsTexts Texts(const BookRow& book, MarginMethod method, FairNotation notation)
{
    FairOddsTexts texts;
    texts.method = method;
    texts.notation = notation;
    std::copy(book.prices.begin(), book.prices.end(), texts.prices.begin());
    texts.budget = book.budget;
    texts.kelly_outcome = book.kelly_outcome;
    texts.your_probability = book.probability;
    texts.bankroll = book.bankroll;
    texts.kelly_fraction = book.fraction;
    return texts;
}

// The texts that the outcome writes to one column of rows 1 to n.
std::vector<std::string> Column(const Outcome& outcome, FairColumn column, std::size_t n)
{
    std::vector<std::string> texts;
    for (std::size_t row = 1; row <= n; ++row) {
        const std::string_view field = FairOddsField(column, row).field;
        const auto write = std::find_if(outcome.writes.begin(), outcome.writes.end(),
                                        [&](const FieldWrite& w) { return w.field == field; });
        if (write != outcome.writes.end())
            texts.push_back(write->text);
    }
    return texts;
}

std::string Written(const Outcome& outcome, std::string_view field)
{
    for (const FieldWrite& write : outcome.writes) {
        if (write.field == field)
            return write.text;
    }
    return "(not written)";
}

// The text after `prefix` in each block of lines that `formats` prints for one
// price, "" for a block without it (a price beyond the fractions of thousandths
// has no UK or US line).
std::vector<std::string> PerPrice(const std::string& out, const std::string& prefix)
{
    std::vector<std::string> found;
    std::size_t start = 0;
    while (start < out.size()) {
        std::size_t end = out.find("\n\n", start);
        if (end == std::string::npos)
            end = out.size();
        const std::vector<std::string> line = After(out.substr(start, end - start), prefix);
        found.push_back(line.empty() ? "" : line.front());
        start = end + 2;
    }
    return found;
}

std::vector<std::string> Args(std::vector<std::string> head, const std::vector<std::string>& prices)
{
    head.insert(head.end(), prices.begin(), prices.end());
    return head;
}

class FairOddsAgreement : public testing::TestWithParam<Case> {};

TEST_P(FairOddsAgreement, SameFiguresAsTheCommands)
{
    const auto& [book, method] = GetParam();
    const std::size_t n = book.prices.size();
    const FairOddsOutcome eu = RemoveMargin(Texts(book, method, FairNotation::EU), '.');

    const CalcRun fair = RunCalc(Args({"fair", "--method", std::string(MarginMethodName(method))}, book.prices));
    EXPECT_EQ(Column(eu.outcome, FairColumn::Probability, n), OutcomeFigures(fair.out, "probability "));
    EXPECT_EQ(Column(eu.outcome, FairColumn::Odds, n), OutcomeFigures(fair.out, "fair odds "));
    EXPECT_EQ(std::vector{Written(eu.outcome, "EditMargin")}, After(fair.out, "Margin = ", " %"));
    const std::string parameterName(MarginParameterName(method));
    const std::vector<std::string> parameter = After(fair.out, parameterName + " = ");
    EXPECT_EQ(Written(eu.outcome, "EditParameter"),
              parameterName.empty() || parameter.empty() ? "" : parameter.front());

    // The method's warning is the command's; the budget and Kelly parts warn of nothing here.
    std::vector<std::string> fairWarnings;
    if (!fair.err.empty())
        fairWarnings.push_back(fair.err.substr(0, fair.err.find('\n')));
    EXPECT_EQ(eu.warnings, fairWarnings);

    const CalcRun stakes = RunCalc(Args({"stakes", "--total", book.budget}, book.prices));
    EXPECT_EQ(Column(eu.outcome, FairColumn::Stake, n), OutcomeFigures(stakes.out, "stake "));

    const CalcRun kelly = RunCalc({"kelly", "--probability", book.probability, "--bankroll", book.bankroll,
                                   "--fraction", book.fraction, book.prices[book.kelly_outcome - 1]});
    EXPECT_EQ(std::vector{Written(eu.outcome, "EditKellyStake")}, After(kelly.out, "Stake = "));

    // The other notations: `formats` on each fair price, read back exactly.
    const FairBook fairBook = [&] {
        std::vector<double> prices;
        for (const std::string& text : book.prices)
            prices.push_back(EditToDec(text, '.').value);
        return FairOdds(method, prices);
    }();
    if (fairBook.error)
        return;
    std::vector<std::string> fairPrices;
    for (const double odds : fairBook.fair_odds)
        fairPrices.push_back(EuOddsText(odds));
    const CalcRun formats = RunCalc(Args({"formats"}, fairPrices));
    const std::map<FairNotation, std::string> kLines{{FairNotation::UK, "UK Odds = "},
                                                     {FairNotation::US, "US Odds = "},
                                                     {FairNotation::HongKong, "HK Odds = "},
                                                     {FairNotation::Malay, "Malay Odds = "},
                                                     {FairNotation::Indonesian, "Indo Odds = "}};
    for (const auto& [notation, prefix] : kLines) {
        const FairOddsOutcome shown = RemoveMargin(Texts(book, method, notation), '.');
        EXPECT_EQ(Column(shown.outcome, FairColumn::Odds, n), PerPrice(formats.out, prefix)) << prefix;
    }
}

INSTANTIATE_TEST_SUITE_P(Books, FairOddsAgreement,
                         testing::Combine(testing::ValuesIn(kBooks), testing::ValuesIn(kAllMarginMethods)),
                         CaseText);

} // namespace
} // namespace kestrane::test
