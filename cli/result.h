#pragma once
// The result of one batch record, written member by member into whatever form
// the batch writes: a JSON object line or a CSV row. A command writes its
// result once, through this interface, and every form follows from it.

#include "calculators/common/fieldwrite_core.h"

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kestrane::cli {

class ResultWriter {
public:
    virtual ~ResultWriter() = default;

    virtual ResultWriter& Text(std::string_view key, std::string_view text) = 0;
    // The text, or nothing (JSON null, an empty CSV cell).
    virtual ResultWriter& OptionalText(std::string_view key, const std::optional<std::string>& text) = 0;
    virtual ResultWriter& Texts(std::string_view key, const std::vector<std::string>& texts) = 0;
    // A number already spelt out as JSON spells it: Number("value", "1.45");
    // "null" where there is none.
    virtual ResultWriter& Number(std::string_view key, std::string_view digits) = 0;
    virtual ResultWriter& Numbers(std::string_view key, const std::vector<int>& numbers) = 0;
    // Doubles as ExactText writes them: {0.5, 2} -> 0.5 and 2.
    virtual ResultWriter& Numbers(std::string_view key, const std::vector<double>& numbers) = 0;
    // A quantity as a number in the shortest text that reads back to the same
    // double (std::to_chars): 0.1 -> 0.1, 2.0 / 3 -> 0.6666666666666666;
    // none (nullopt, NaN or infinity) is JSON null, an empty CSV cell.
    virtual ResultWriter& Value(std::string_view key, std::optional<double> value) = 0;
    virtual ResultWriter& Values(std::string_view key, std::span<const double> values) = 0;
    // Field writes in the order the window makes them: {{"EditS1", "200"}}.
    virtual ResultWriter& Writes(std::string_view key, const std::vector<FieldWrite>& writes) = 0;

    // Members too many or too deep for the calls above (a match's every
    // market, objects within objects), spelt out by the command: a JSON
    // object takes the members `json` appends to its text
    // ("\"a\":1,\"b\":{...}", no comma before the first), every other form
    // the flat members `flat` writes through the writer it is given.
    virtual ResultWriter& Spelt(const std::function<void(std::string&)>& json,
                                const std::function<void(ResultWriter&)>& flat)
    {
        (void)json;
        flat(*this);
        return *this;
    }

    // A table of texts, row by row.
    template <std::size_t Columns, std::size_t Rows>
    ResultWriter& Table(std::string_view key, const std::array<std::array<std::string, Columns>, Rows>& rows)
    {
        std::array<const std::string*, Rows> starts;
        for (std::size_t r = 0; r < Rows; ++r)
            starts[r] = rows[r].data();
        return TableRows(key, starts.data(), Rows, Columns);
    }

protected:
    // rows[r][c] is the text in row r, column c.
    virtual ResultWriter& TableRows(std::string_view key, const std::string* const* rows, std::size_t row_count,
                                    std::size_t column_count) = 0;
};

} // namespace kestrane::cli
