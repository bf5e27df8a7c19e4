#include "python/matchmodel.h"
#include "python/fairarray.h"
#include "python/pricecheck.h"

#include "odds/error.h"
#include "odds/football/fromodds.h"
#include "odds/football/markets.h"
#include "odds/margin/method.h"

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace py = pybind11;

namespace kestrane::python {
namespace {

using football::Markets;
using football::Price;

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

template <class T>
const T& Answer(const Result<T>& result)
{
    if (!result.ok())
        throw ErrorException(result.error());
    return *result;
}

MarginMethod MethodOf(const std::string& name)
{
    return Answer(MethodCalled(name));
}

// The yes/no markets by the names the module gives them, in this order.
constexpr std::array<std::pair<const char*, Price Markets::*>, 16> kPrices{{
    {"home", &Markets::home},
    {"draw", &Markets::draw},
    {"away", &Markets::away},
    {"home_or_draw", &Markets::home_or_draw},
    {"home_or_away", &Markets::home_or_away},
    {"draw_or_away", &Markets::draw_or_away},
    {"draw_no_bet_home", &Markets::draw_no_bet_home},
    {"draw_no_bet_away", &Markets::draw_no_bet_away},
    {"btts_yes", &Markets::btts_yes},
    {"btts_no", &Markets::btts_no},
    {"home_clean_sheet", &Markets::home_clean_sheet},
    {"away_clean_sheet", &Markets::away_clean_sheet},
    {"home_win_to_nil", &Markets::home_win_to_nil},
    {"away_win_to_nil", &Markets::away_win_to_nil},
    {"odd_total", &Markets::odd_total},
    {"even_total", &Markets::even_total},
}};
constexpr std::size_t kPriceCount = kPrices.size();

py::dict PriceDict(const Price& price)
{
    py::dict made;
    made["probability"] = price.probability;
    made["fair_odds"] = price.fair_odds;
    return made;
}

py::dict LineDict(const football::LineOdds& line)
{
    py::dict made;
    made["line"] = line.line();
    made["won"] = line.won;
    made["half_won"] = line.half_won;
    made["push"] = line.push;
    made["half_lost"] = line.half_lost;
    made["lost"] = line.lost;
    made["fair_odds"] = line.fair_odds;
    return made;
}

// Each line's two sides, under the names of `first` and `second`.
template <class Line>
py::list Lines(const std::vector<Line>& lines, football::LineOdds Line::*first, const char* first_name,
               football::LineOdds Line::*second, const char* second_name)
{
    py::list made;
    for (const Line& line : lines) {
        py::dict sides;
        sides[first_name] = LineDict(line.*first);
        sides[second_name] = LineDict(line.*second);
        made.append(sides);
    }
    return made;
}

py::dict MarketsDict(const Markets& markets)
{
    py::dict made;
    for (std::size_t i = 0; i < kPriceCount; ++i)
        made[kPrices[i].first] = PriceDict(markets.*kPrices[i].second);
    using football::AsianLine;
    using football::TotalLine;
    made["totals"] = Lines(markets.totals, &TotalLine::over, "over", &TotalLine::under, "under");
    made["asian"] = Lines(markets.asian, &AsianLine::home, "home", &AsianLine::away, "away");
    made["home_totals"] = Lines(markets.home_totals, &TotalLine::over, "over", &TotalLine::under, "under");
    made["away_totals"] = Lines(markets.away_totals, &TotalLine::over, "over", &TotalLine::under, "under");
    py::list margins;
    for (const football::MarginPrice& margin : markets.margins) {
        py::dict entry = PriceDict(margin.price);
        entry["margin"] = margin.margin;
        entry["or_more"] = margin.or_more;
        margins.append(entry);
    }
    made["margins"] = margins;
    const auto size = static_cast<py::ssize_t>(markets.grid.size);
    py::array_t<double> grid({size, size});
    std::copy(markets.grid.cells.begin(), markets.grid.cells.end(), grid.mutable_data());
    made["grid"] = grid;
    return made;
}

// markets(home_goals, away_goals, rho): every market of one match.
py::dict MarketsOne(double home_goals, double away_goals, double rho)
{
    Result<Markets> markets = [&] {
        py::gil_scoped_release free;
        return football::MarketsFor({home_goals, away_goals, rho});
    }();
    return MarketsDict(Answer(markets));
}

using Column = py::array_t<double, py::array::c_style | py::array::forcecast>;

py::list ErrorColumn(const std::vector<std::optional<std::string>>& errors)
{
    py::list made(errors.size());
    for (std::size_t r = 0; r < errors.size(); ++r)
        made[r] = errors[r] ? py::object(py::str(*errors[r])) : py::object(py::none());
    return made;
}

// markets_table(home_goals, away_goals, rho), each a column of one length:
// the yes/no markets' probabilities, a column each, and the error column.
py::dict MarketsTable(const Column& home_goals, const Column& away_goals, const Column& rho)
{
    const auto rows = static_cast<std::size_t>(home_goals.size());
    std::vector<py::array_t<double>> columns;
    std::vector<double*> cells;
    for (std::size_t i = 0; i < kPriceCount; ++i) {
        columns.emplace_back(rows);
        cells.push_back(columns.back().mutable_data());
    }
    std::vector<std::optional<std::string>> errors(rows);
    {
        py::gil_scoped_release free;
        for (std::size_t r = 0; r < rows; ++r) {
            const Result<Markets> markets
                = football::MarketsFor({home_goals.data()[r], away_goals.data()[r], rho.data()[r]});
            if (!markets.ok())
                errors[r] = markets.error().message;
            for (std::size_t i = 0; i < kPriceCount; ++i)
                cells[i][r] = markets.ok() ? ((*markets).*kPrices[i].second).probability : kNone;
        }
    }
    py::dict made;
    for (std::size_t i = 0; i < kPriceCount; ++i)
        made[kPrices[i].first] = columns[i];
    made["error"] = ErrorColumn(errors);
    return made;
}

football::FromOddsInput FromOddsInputOf(double home, double draw, double away, MarginMethod method, double rho,
                                        int line_quarters, double over, double under)
{
    football::FromOddsInput input{home, draw, away, method, std::nullopt, rho};
    if (!std::isnan(over) || !std::isnan(under))
        input.total = football::TotalsPrices{line_quarters, over, under};
    return input;
}

// The first price that kestrane-calc from-odds refuses, with its message.
std::optional<std::string> PricesRefusal(const football::FromOddsInput& input)
{
    std::vector<std::pair<double, const char*>> prices{
        {input.home, "the home price"}, {input.draw, "the draw price"}, {input.away, "the away price"}};
    if (input.total) {
        prices.emplace_back(input.total->over, "the over price");
        prices.emplace_back(input.total->under, "the under price");
    }
    for (const auto& [price, name] : prices) {
        if (!PriceTaken(price))
            return PriceRefusal(price, name);
    }
    return std::nullopt;
}

// Expected goals from the prices, or the message of a price or of the solve.
Result<football::FromOddsResult> Solve(const football::FromOddsInput& input)
{
    if (std::optional<std::string> refusal = PricesRefusal(input))
        return Fail(ErrorKind::Input, std::move(*refusal));
    return football::ExpectedGoalsFromOdds(input);
}

// The members of a solution by the names the module gives them, in this order.
constexpr std::array<std::pair<const char*, double football::FromOddsResult::*>, 10> kSolved{{
    {"home_goals", &football::FromOddsResult::home_goals},
    {"away_goals", &football::FromOddsResult::away_goals},
    {"rho", &football::FromOddsResult::rho},
    {"target_home", &football::FromOddsResult::target_home},
    {"target_draw", &football::FromOddsResult::target_draw},
    {"target_away", &football::FromOddsResult::target_away},
    {"model_home", &football::FromOddsResult::model_home},
    {"model_draw", &football::FromOddsResult::model_draw},
    {"model_away", &football::FromOddsResult::model_away},
    {"largest_miss", &football::FromOddsResult::largest_miss},
}};

py::dict FromOddsOne(double home, double draw, double away, const std::string& method, double rho,
                     int line_quarters, double over, double under)
{
    const football::FromOddsInput input
        = FromOddsInputOf(home, draw, away, MethodOf(method), rho, line_quarters, over, under);
    Result<football::FromOddsResult> solved = [&] {
        py::gil_scoped_release free;
        return Solve(input);
    }();
    const football::FromOddsResult& answer = Answer(solved);
    py::dict made;
    for (const auto& [name, member] : kSolved)
        made[name] = answer.*member;
    made["target_over"] = answer.target_over ? py::object(py::float_(*answer.target_over)) : py::none();
    made["model_over"] = answer.model_over ? py::object(py::float_(*answer.model_over)) : py::none();
    made["iterations"] = answer.iterations;
    return made;
}

// from_odds_table: each price a column of one length (over and under NaN
// where a match has no totals line); the solutions' members a column each.
py::dict FromOddsTable(const Column& home, const Column& draw, const Column& away, const std::string& method,
                       const Column& rho, int line_quarters, const Column& over, const Column& under)
{
    const MarginMethod margin_method = MethodOf(method);
    const auto rows = static_cast<std::size_t>(home.size());
    constexpr std::size_t kColumns = kSolved.size() + 3; // then target_over, model_over, iterations
    std::vector<py::array_t<double>> columns;
    std::vector<double*> cells;
    for (std::size_t i = 0; i < kColumns; ++i) {
        columns.emplace_back(rows);
        cells.push_back(columns.back().mutable_data());
    }
    std::vector<std::optional<std::string>> errors(rows);
    {
        py::gil_scoped_release free;
        for (std::size_t r = 0; r < rows; ++r) {
            const Result<football::FromOddsResult> solved = Solve(
                FromOddsInputOf(home.data()[r], draw.data()[r], away.data()[r], margin_method, rho.data()[r],
                                line_quarters, over.data()[r], under.data()[r]));
            if (!solved.ok()) {
                errors[r] = solved.error().message;
                for (double* column : cells)
                    column[r] = kNone;
                continue;
            }
            for (std::size_t i = 0; i < kSolved.size(); ++i)
                cells[i][r] = (*solved).*kSolved[i].second;
            cells[kSolved.size()][r] = solved->target_over.value_or(kNone);
            cells[kSolved.size() + 1][r] = solved->model_over.value_or(kNone);
            cells[kSolved.size() + 2][r] = solved->iterations;
        }
    }
    py::dict made;
    for (std::size_t i = 0; i < kSolved.size(); ++i)
        made[kSolved[i].first] = columns[i];
    made["target_over"] = columns[kSolved.size()];
    made["model_over"] = columns[kSolved.size() + 1];
    made["iterations"] = columns[kSolved.size() + 2];
    made["error"] = ErrorColumn(errors);
    return made;
}

} // namespace

void AddMatchModel(py::module_& module)
{
    module.def("markets", &MarketsOne, py::arg("home_goals"), py::arg("away_goals"), py::arg("rho"));
    module.def("markets_table", &MarketsTable, py::arg("home_goals"), py::arg("away_goals"), py::arg("rho"));
    module.def("from_odds", &FromOddsOne, py::arg("home"), py::arg("draw"), py::arg("away"), py::arg("method"),
               py::arg("rho"), py::arg("line_quarters"), py::arg("over"), py::arg("under"));
    module.def("from_odds_table", &FromOddsTable, py::arg("home"), py::arg("draw"), py::arg("away"),
               py::arg("method"), py::arg("rho"), py::arg("line_quarters"), py::arg("over"), py::arg("under"));
}

} // namespace kestrane::python
