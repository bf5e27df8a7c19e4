#pragma once
// Writing the JSON object of one batch output line straight into the output
// text, member by member, without building a document first.

#include "cli/result.h"

#include <string>
#include <string_view>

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
//   Writes("writes", {{"EditS1", "200"}}) -> "writes":[["EditS1","200"]]
//   a 2 x 2 Table("cells", ...) -> "cells":[["a","b"],["c","d"]]
class JsonObject final : public ResultWriter {
public:
    explicit JsonObject(std::string& line);

    JsonObject& Text(std::string_view key, std::string_view text) override;
    JsonObject& OptionalText(std::string_view key, const std::optional<std::string>& text) override;
    JsonObject& Texts(std::string_view key, const std::vector<std::string>& texts) override;
    JsonObject& Number(std::string_view key, std::string_view digits) override;
    JsonObject& Numbers(std::string_view key, const std::vector<int>& numbers) override;
    JsonObject& Writes(std::string_view key, const std::vector<FieldWrite>& writes) override;
    JsonObject& Numbers(std::string_view key, const std::vector<double>& numbers) override;
    JsonObject& Value(std::string_view key, std::optional<double> value) override;
    JsonObject& Values(std::string_view key, std::span<const double> values) override;
    JsonObject& Spelt(const std::function<void(std::string&)>& json,
                      const std::function<void(ResultWriter&)>& flat) override;

    void End();

protected:
    JsonObject& TableRows(std::string_view key, const std::string* const* rows, std::size_t row_count,
                          std::size_t column_count) override;

private:
    std::string& Key(std::string_view key);
    void TextArray(const std::string* first, const std::string* last);

    std::string& line_;
    bool first_ = true;
};

} // namespace kestrane::cli
