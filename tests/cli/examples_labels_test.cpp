// The converter's, the inverter's and the odds entry's worked examples.

#include "tests/support/case_name.h"
#include "tests/cli/worked_examples.h"

#include "odds/entry.h"
#include "calculators/oddsconv/convert_core.h"
#include "calculators/oddsinverter/invert_core.h"

#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

Json ConvertWindow(const Fields& fields)
{
    const OddsLabels result = ConvertOdds(fields[0], '.');
    return {{"labels", result.labels}, {"warning", OptionalText(result.warning)}};
}

Json InvertWindow(const Fields& fields)
{
    const OddsLabels result = InvertOdds(fields[0], '.');
    return {{"labels", result.labels}, {"warning", OptionalText(result.warning)}};
}

Json EntryWindow(const Fields& fields)
{
    const OddsEntry entry = EditToDec(fields[0], '.');
    return {{"value", entry.value}, {"warning", OptionalText(entry.warning)}};
}

constexpr const char* kUK = "Example: 4/6 or 2/1";
constexpr const char* kEU = "Example: 1.45 or 2,00";
constexpr const char* kUS = "Example: +200 or -150";

Json Labels(std::vector<std::string> values, const std::string& typed = "", const char* example = nullptr)
{
    static const char* const prefixes[] = {"EU Odds = ", "UK Odds = ", "US Odds = "};
    Json labels = Json::array();
    for (std::size_t i = 0; i < values.size(); ++i)
        labels.push_back(prefixes[i] + values[i]);
    return {{"labels", labels}, {"warning", example ? Json(typed + " is an invalid value\r" + example) : Json()}};
}

Example Convert(const std::string& typed, std::vector<std::string> labels, const char* example = nullptr)
{
    return {typed, "convert", {typed}, Labels(std::move(labels), typed, example), ConvertWindow};
}

Example Invert(const std::string& typed, std::vector<std::string> labels, const char* example = nullptr)
{
    return {typed, "invert", {typed}, Labels(std::move(labels), typed, example), InvertWindow};
}

const Example kConvert[] = {
    Convert("4/6", {"1.67", "2/3", "-150"}),
    Convert("2/1", {"3", "2/1", "200"}),
    Convert("5/2", {"3.5", "5/2", "250"}),
    Convert("1/8", {"1.12", "1/8", "-800"}),
    Convert("11/8", {"2.37", "11/8", "138"}),
    Convert("47/40", {"2.17", "47/40", "117"}),
    Convert("49/98", {"1.5", "7/14", "-200"}),
    Convert("29/29", {"2", "29/29", "100"}),
    Convert("0/-5", {"1", "0/-5", "0"}),
    Convert("-1/2", {"0.5", "-1/2", "200"}),
    Convert("1.45", {"1.45", "9/20", "-222"}),
    Convert("2.00", {"2.00", "1/1", "100"}),
    Convert("2,00", {"2,00", "1/1", "100"}),
    Convert("+1.5", {"+1.5", "1/2", "-200"}),
    Convert("1.333", {"1.333", "333/1000", "-300"}),
    Convert("1.0625", {"1.0625", "31/500", "-1613"}),
    Convert("1.0006", {"1.0006", "1/1000", "-100000"}),
    Convert("0.5", {"0.5", "2/-1", "-200"}),
    Convert("+200", {"3", "2/1", "+200"}),
    Convert("200", {"3", "2/1", "200"}),
    Convert("-150", {"1.67", "2/3", "-150"}),
    Convert("-110", {"1.91", "10/11", "-110"}),
    Convert("+125", {"2.25", "5/4", "+125"}),
    Convert("-100", {"2", "1/1", "-100"}),
    Convert("0", {"1", "0/1", "0"}),
    Convert("+50", {"1.5", "1/2", "+50"}),
    Convert("+1135", {"12.4", "227/20", "+1135"}),
    Convert("-4000", {"1.03", "1/40", "-4000"}),
    Convert("+99900", {"1E3", "999/1", "+99900"}),
    Convert(".", {".", "1/-1", "-100"}),
    Convert("0/5", {"1", "0/1"}, kUK),
    Convert("5/0", {}, kUK),
    Convert("0/0", {}, kUK),
    Convert("1/", {}, kUK),
    Convert("/2", {}, kUK),
    Convert("4/6/1", {}, kUK),
    Convert("1.0", {"1.0", "0/1"}, kEU),
    Convert("1.2.3", {}, kEU),
    Convert("-", {}, kUS),
    Convert("+", {}, kUS),
    Convert("12-3", {}, kUS),
    Convert("", {}),
};
INSTANTIATE_TEST_SUITE_P(Convert, WorkedExample, testing::ValuesIn(kConvert), LabelName());

const Example kInvert[] = {
    Invert("4/6", {"2.5", "3/2", "150"}),
    Invert("2/1", {"1.5", "1/2", "-200"}),
    Invert("5/2", {"1.4", "2/5", "-250"}),
    Invert("1/8", {"9", "8/1", "800"}),
    Invert("11/8", {"1.73", "8/11", "-138"}),
    Invert("47/40", {"1.85", "40/47", "-117"}),
    Invert("49/98", {"3", "14/7", "200"}),
    Invert("1.45", {"3.22", "20/9", "222"}),
    Invert("2,00", {"2", "1/1", "100"}),
    Invert("1.5", {"3", "2/1", "200"}),
    Invert("1.333", {"4", "1000/333", "300"}),
    Invert("3.75", {"1.36", "4/11", "-275"}),
    Invert("1.0006", {"1001", "1000/1", "100000"}),
    Invert("0.5", {"0.5", "-1/2", "200"}),
    Invert("+200", {"1.5", "1/2", "-200"}),
    Invert("-150", {"2.5", "3/2", "150"}),
    Invert("-110", {"2.1", "11/10", "110"}),
    Invert("+125", {"1.8", "4/5", "-125"}),
    Invert("+100", {"2", "1/1", "100"}),
    Invert("-100", {"2", "1/1", "100"}),
    Invert("+50", {"3", "2/1", "200"}),
    Invert("-1135", {"12.4", "227/20", "1135"}),
    Invert("-4000", {"41", "40/1", "4000"}),
    Invert("-5/0", {"1", "0/-5", "0"}),
    Invert(".", {"0", "-1/1", "100"}),
    Invert("5/0", {"1", "0/5"}, kUK),
    Invert("0/5", {}, kUK),
    Invert("0/-5", {}, kUK),
    Invert("0/0", {}, kUK),
    Invert("1/", {}, kUK),
    Invert("4/6/1", {}, kUK),
    Invert("1.0", {}, kEU),
    Invert("0.9995", {}, kEU),
    Invert("0", {}, kUS),
    Invert("-", {}, kUS),
    Invert("12-3", {}, kUS),
};
INSTANTIATE_TEST_SUITE_P(Invert, WorkedExample, testing::ValuesIn(kInvert), LabelName());

Example Entry(const std::string& typed, double value, const char* example = nullptr)
{
    const Json warning = example ? Json(typed + " is an invalid value\r" + example) : Json();
    return {typed, "entry", {typed}, Json{{"value", value}, {"warning", warning}}, EntryWindow};
}

constexpr const char* kEntryUK = "Example: 4/5 or 2/1";
constexpr const char* kEntryEU = "Example: 1.50 or 3,00";

const Example kEntry[] = {
    Entry("", 0),
    Entry("4/6", 1 + 4.0L / 6),
    Entry("1/1", 2),
    Entry("0/5", 1),
    Entry("-1/2", 0.5),
    Entry("3/-1", -2),
    Entry("1/0", 0, kEntryUK),
    Entry("0/0", 0, kEntryUK),
    Entry("1/2/3", 0, kEntryUK),
    Entry("/5", 0, kEntryUK),
    Entry("5/", 0, kEntryUK),
    Entry("1.5/2", 0, kEntryUK),
    Entry("1.45", 1.45),
    Entry("2,00", 2),
    Entry("+1.5", 1.5),
    Entry("-1.5", -1.5),
    Entry(".", 0),
    Entry(",", 0),
    Entry("1.2.3", 0, kEntryEU),
    Entry("+200", 3),
    Entry("100", 2),
    Entry("-150", 1 + 100.0L / 150),
    Entry("-100", 2),
    Entry("-1", 101),
    Entry("0", 1),
    Entry("+0", 1),
    Entry("-0", 1),
    Entry("2147483647", 21474837.47),
    Entry("-2147483648", 1.0000000465661287),
    Entry("2147483648", 0, kUS),
    Entry("+", 0, kUS),
    Entry("-", 0, kUS),
    Entry("2a", 0, kUS),
    Entry("200 ", 0, kUS),
    Entry(" 200", 3),
};
INSTANTIATE_TEST_SUITE_P(Entry, WorkedExample, testing::ValuesIn(kEntry), LabelName());

} // namespace
} // namespace kestrane::test
