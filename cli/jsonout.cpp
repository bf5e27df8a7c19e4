#include "cli/jsonout.h"

#include "cli/exacttext.h"
#include "cli/shortest.h"
#include "cli/utf8.h"

#include <array>

namespace kestrane::cli {

void AppendJsonText(std::string& out, std::string_view text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    std::size_t plain_from = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x80 && c != '"' && c != '\\')
            continue;
        if (c >= 0x80) {
            if (const std::size_t length = Utf8Length(text, i)) {
                i += length - 1;
                continue;
            }
        }
        // Runs of bytes that need no escape are copied at once.
        out.append(text, plain_from, i - plain_from);
        plain_from = i + 1;
        if (c >= 0x80) {
            out += "\\ufffd";
            continue;
        }
        out += '\\';
        switch (c) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '\b': out += 'b'; break;
        case '\f': out += 'f'; break;
        case '\n': out += 'n'; break;
        case '\r': out += 'r'; break;
        case '\t': out += 't'; break;
        default:
            out += "u00";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    out.append(text, plain_from);
    out += '"';
}

JsonObject::JsonObject(std::string& line)
    : line_(line)
{
    line_ += '{';
}

std::string& JsonObject::Key(std::string_view key)
{
    // Keys are the commands' own member names, plain words with nothing to escape.
    line_.append(first_ ? "\"" : ",\"").append(key).append("\":");
    first_ = false;
    return line_;
}

JsonObject& JsonObject::Text(std::string_view key, std::string_view text)
{
    AppendJsonText(Key(key), text);
    return *this;
}

JsonObject& JsonObject::OptionalText(std::string_view key, const std::optional<std::string>& text)
{
    if (text)
        return Text(key, *text);
    Key(key) += "null";
    return *this;
}

JsonObject& JsonObject::Texts(std::string_view key, const std::vector<std::string>& texts)
{
    Key(key);
    TextArray(texts.data(), texts.data() + texts.size());
    return *this;
}

void JsonObject::TextArray(const std::string* first, const std::string* last)
{
    line_ += '[';
    for (const std::string* it = first; it != last; ++it) {
        if (it != first)
            line_ += ',';
        AppendJsonText(line_, *it);
    }
    line_ += ']';
}

JsonObject& JsonObject::TableRows(std::string_view key, const std::string* const* rows, std::size_t row_count,
                                  std::size_t column_count)
{
    Key(key) += '[';
    for (std::size_t r = 0; r < row_count; ++r) {
        if (r > 0)
            line_ += ',';
        TextArray(rows[r], rows[r] + column_count);
    }
    line_ += ']';
    return *this;
}

JsonObject& JsonObject::Number(std::string_view key, std::string_view digits)
{
    Key(key) += digits;
    return *this;
}

JsonObject& JsonObject::Numbers(std::string_view key, const std::vector<int>& numbers)
{
    Key(key) += '[';
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0)
            line_ += ',';
        line_ += std::to_string(numbers[i]);
    }
    line_ += ']';
    return *this;
}

JsonObject& JsonObject::Numbers(std::string_view key, const std::vector<double>& numbers)
{
    // The texts are put side by side in a block of their own and go into the
    // line a block at a time, not one append each.
    Key(key);
    std::array<char, 1024> block;
    char* at = block.data();
    *at++ = '[';
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (block.data() + block.size() - at < static_cast<std::ptrdiff_t>(kExactTextRoom + 1)) {
            line_.append(block.data(), at);
            at = block.data();
        }
        if (i > 0)
            *at++ = ',';
        at = WriteExactText(numbers[i], at);
    }
    *at++ = ']';
    line_.append(block.data(), at);
    return *this;
}

JsonObject& JsonObject::Writes(std::string_view key, const std::vector<FieldWrite>& writes)
{
    Key(key) += '[';
    for (std::size_t i = 0; i < writes.size(); ++i) {
        if (i > 0)
            line_ += ',';
        line_ += '[';
        AppendJsonText(line_, writes[i].field);
        line_ += ',';
        AppendJsonText(line_, writes[i].text);
        line_ += ']';
    }
    line_ += ']';
    return *this;
}

JsonObject& JsonObject::Value(std::string_view key, std::optional<double> value)
{
    AppendShortest(Key(key), value, '.');
    return *this;
}

JsonObject& JsonObject::Values(std::string_view key, std::span<const double> values)
{
    Key(key) += '[';
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            line_ += ',';
        AppendShortest(line_, values[i], '.');
    }
    line_ += ']';
    return *this;
}

JsonObject& JsonObject::Spelt(const std::function<void(std::string&)>& json, const std::function<void(ResultWriter&)>&)
{
    const std::size_t before = line_.size();
    if (!first_)
        line_ += ',';
    const std::size_t start = line_.size();
    json(line_);
    if (line_.size() == start)
        line_.resize(before); // nothing spelt: no comma either
    else
        first_ = false;
    return *this;
}

void JsonObject::End()
{
    line_ += '}';
}

} // namespace kestrane::cli
