#pragma once
// Writing the JSON object of one batch output line straight into the output
// text, member by member, without building a document first.

#include "calculators/common/fieldwrite_core.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrane::cli {

// A JSON string: quotes around the text, with '"', '\' and control characters
// escaped ("\r" stays a two-character escape). UTF-8 is copied as it is; a byte
// that does not start a valid UTF-8 character (a parse error message may quote
// one from the input) becomes \ufffd, so every output line stays valid JSON.
//   AppendJsonText(out, "a\"b\rc")  appends "a\"b\rc" with the quote and return escaped
//   AppendJsonText(out, "\xC3\xA9")  appends the two bytes of the e-acute as they are
//   AppendJsonText(out, "\xFF")      appends "\ufffd"
void AppendJsonText(std::string& out, std::string_view text);

// Members in the order they are added; End() closes the object.
//   JsonObject(line).Text("error", "bad").End() appends {"error":"bad"}
class JsonObject {
public:
    explicit JsonObject(std::string& line);

    JsonObject& Text(std::string_view key, std::string_view text);
    // The text, or null when there is none.
    JsonObject& OptionalText(std::string_view key, const std::optional<std::string>& text);
    JsonObject& Texts(std::string_view key, const std::vector<std::string>& texts);
    // A number already spelt out as JSON: Number("value", "1.45") -> "value":1.45
    JsonObject& Number(std::string_view key, std::string_view digits);
    JsonObject& Numbers(std::string_view key, const std::vector<int>& numbers);
    // Doubles as ExactText writes them: {0.5, 2} -> [0.5,2]
    JsonObject& Numbers(std::string_view key, const std::vector<double>& numbers);
    // Field writes as pairs: {{"EditS1", "200"}} -> [["EditS1","200"]]
    JsonObject& Writes(std::string_view key, const std::vector<FieldWrite>& writes);
    // A table of texts as an array of rows.
    template <std::size_t Columns, std::size_t Rows>
    JsonObject& Table(std::string_view key, const std::array<std::array<std::string, Columns>, Rows>& rows)
    {
        Key(key) += '[';
        for (std::size_t r = 0; r < Rows; ++r) {
            if (r > 0)
                line_ += ',';
            TextArray(rows[r].begin(), rows[r].end());
        }
        line_ += ']';
        return *this;
    }

    void End();

private:
    std::string& Key(std::string_view key);

    template <class Iterator>
    void TextArray(Iterator first, Iterator last)
    {
        line_ += '[';
        for (Iterator it = first; it != last; ++it) {
            if (it != first)
                line_ += ',';
            AppendJsonText(line_, *it);
        }
        line_ += ']';
    }

    std::string& line_;
    bool first_ = true;
};

} // namespace kestrane::cli
