#include "cli/batch.h"

#include "cli/fields.h"
#include "cli/fdstream.h"
#include "cli/jsonout.h"
#include "cli/ordered.h"
#include "cli/utf8.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

namespace kestrane::cli {
namespace {

using Parsed = nlohmann::json;

// Collects the field texts of one line while the parser reads it, and stops
// the parse at the first thing that is not part of an array of strings. No
// document is built, so a line costs no more than its texts. One reader
// serves every line of a batch, its problem's text kept from one to the next.
class FieldTextsReader final : public nlohmann::json_sax<Parsed> {
public:
    explicit FieldTextsReader(Fields& fields)
        : fields_(fields)
    {
    }

    // Ready for the next line.
    void Reset() { depth_ = 0; }

    // The reason the last parse stopped.
    const std::string& Problem() const { return problem_; }

    bool start_array(std::size_t) override
    {
        if (depth_ != 0)
            return NotText();
        depth_ = 1;
        return true;
    }
    bool end_array() override
    {
        depth_ = 2;
        return true;
    }
    bool string(string_t& text) override
    {
        if (depth_ != 1)
            return NotText();
        fields_.push_back(std::move(text));
        return true;
    }
    bool null() override { return NotText(); }
    bool boolean(bool) override { return NotText(); }
    bool number_integer(number_integer_t) override { return NotText(); }
    bool number_unsigned(number_unsigned_t) override { return NotText(); }
    bool number_float(number_float_t, const string_t&) override { return NotText(); }
    bool binary(binary_t&) override { return NotText(); }
    bool start_object(std::size_t) override { return NotText(); }
    bool key(string_t&) override { return NotText(); }
    bool end_object() override { return NotText(); }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override
    {
        // Drop the library's "[json.exception.parse_error.101] " tag.
        const std::string_view what = error.what();
        const std::size_t tag_end = what.find("] ");
        problem_.assign("not valid JSON: ");
        problem_.append(tag_end == std::string_view::npos ? what : what.substr(tag_end + 2));
        return false;
    }

private:
    bool NotText()
    {
        problem_ = depth_ == 1 ? "field " + std::to_string(fields_.size() + 1) + " is not a string"
                               : std::string("a line must be a JSON array of strings");
        return false;
    }

    Fields& fields_;
    int depth_ = 0; // 0 before the array, 1 inside it, 2 after it
    std::string problem_;
};

// The fields of a line written the plain way, as batch input nearly always
// is: a JSON array of strings of printable ASCII with no spaces and no
// escapes, e.g. ["basic","1.90","1.90"]. Such a line holds no NUL and no
// byte outside ASCII, so it needs no check of its bytes. Returns false, with
// `fields` in no particular state, for anything else, which is checked and
// read by the full parser: its fields, or its error, are the same either way.
bool ReadPlainFields(std::string_view line, Fields& fields)
{
    fields.clear();
    if (line.size() < 2 || line.front() != '[' || line.back() != ']')
        return false;
    const std::string_view inside = line.substr(1, line.size() - 2);
    std::size_t at = 0;
    while (at < inside.size()) {
        if (at > 0 && inside[at++] != ',')
            return false;
        if (at >= inside.size() || inside[at] != '"')
            return false;
        const std::size_t start = ++at;
        while (at < inside.size() && inside[at] != '"') {
            const auto byte = static_cast<unsigned char>(inside[at]);
            if (byte == '\\' || byte < 0x20 || byte >= 0x80)
                return false;
            ++at;
        }
        if (at >= inside.size())
            return false;
        fields.emplace_back(inside.substr(start, at - start));
        ++at; // the closing quote
    }
    return true;
}

void AppendError(std::string& out, const std::string& message)
{
    JsonObject(out).Text("error", message).End();
}

// One input line's output object, appended to out. Returns false when it is an error object.
bool RunLine(const Command& command, ResultFunction write, char separator, std::string_view line, Fields& fields,
             FieldTextsReader& reader, std::string& out)
{
    if (!ReadPlainFields(line, fields)) {
        // The parser takes a NUL for the end of the text, and would only name
        // an invalid byte inside a string; either is named here wherever it stands.
        if (const std::optional<std::string> problem = BadByte(line, "the line")) {
            AppendError(out, *problem);
            return false;
        }
        fields.clear();
        reader.Reset();
        if (!Parsed::sax_parse(line.data(), line.data() + line.size(), &reader)) {
            AppendError(out, reader.Problem());
            return false;
        }
    }
    const std::size_t mark = out.size();
    JsonObject object(out);
    if (const std::optional<std::string> problem = RunRecord(command, write, separator, "line", fields, object)) {
        out.resize(mark);
        AppendError(out, *problem);
        return false;
    }
    object.End();
    return true;
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The lines of one block, worked on a thread of their own: a fresh reader
// for them, and their output lines in `out`. Each line ends in a line feed
// but perhaps the last.
bool RunLines(const Command& command, ResultFunction write, char separator, std::string_view text, std::string& out)
{
    Fields fields;
    FieldTextsReader reader(fields);
    bool all_taken = true;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (!RunLine(command, write, separator, text.substr(0, end), fields, reader, out))
            all_taken = false;
        out += '\n';
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return all_taken;
}

// The next line of `in`, without a byte-order mark before the first; false
// at the end of the input, a byte-order mark alone being none.
bool NextLine(std::istream& in, std::string& line, bool first)
{
    if (!std::getline(in, line))
        return false;
    if (first && std::string_view(line).substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        line.erase(0, kByteOrderMark.size());
        if (line.empty() && in.eof())
            return false;
    }
    return true;
}

} // namespace

ResultFunction BatchWriter(const Command& command, const BatchOptions& options)
{
    return options.values && command.values != nullptr ? command.values : command.result;
}

std::optional<std::string> RunRecord(const Command& command, char separator, std::string_view record,
                                     Fields& fields, ResultWriter& out)
{
    return RunRecord(command, command.result, separator, record, fields, out);
}

std::optional<std::string> RunRecord(const Command& command, ResultFunction write, char separator,
                                     std::string_view record, Fields& fields, ResultWriter& out)
{
    const std::size_t count = command.start_texts.size();
    if (fields.size() > count) {
        return "too many fields: " + std::string(command.name) + " takes at most " + std::to_string(count) + ", the "
               + std::string(record) + " has " + std::to_string(fields.size());
    }
    // Most start texts are empty (a book's unused prices): those fields are
    // made empty in place, and only the others are copied.
    const std::size_t given = fields.size();
    fields.resize(count);
    for (std::size_t i = given; i < count; ++i) {
        if (!command.start_texts[i].empty())
            fields[i] = command.start_texts[i];
    }
    try {
        write(fields, separator, out);
        return std::nullopt;
    } catch (const ErrorException& e) {
        return e.error().message;
    } catch (const std::exception& e) {
        // Whatever goes wrong with one record is that record's answer; the batch goes on.
        return std::string(e.what());
    }
}

int RunBatch(const Command& command, char separator, std::istream& in, std::ostream& out)
{
    std::string block;
    return RunBatch(command, separator, in, out, block);
}

int RunBatch(const Command& command, char separator, std::istream& in, std::ostream& out, std::string& pending,
             std::size_t block_size)
{
    std::string line;
    pending.clear();
    pending.reserve(block_size); // a line past the block makes it grow once
    Fields fields;
    FieldTextsReader reader(fields);
    bool any_error = false;
    for (bool first = true; NextLine(in, line, first); first = false) {
        if (!RunLine(command, command.result, separator, line, fields, reader, pending))
            any_error = true;
        pending += '\n';
        if (pending.size() >= block_size) {
            out.write(pending.data(), static_cast<std::streamsize>(pending.size()));
            pending.clear();
            if (!out)
                return 1;
        }
    }
    out.write(pending.data(), static_cast<std::streamsize>(pending.size()));
    out.flush();
    return any_error || !out || in.bad() ? 1 : 0;
}

int RunBatch(const Command& command, char separator, std::istream& in, std::ostream& out,
             const BatchOptions& options)
{
    const ResultFunction write = BatchWriter(command, options);
    if (options.jobs <= 1 && write == command.result)
        return RunBatch(command, separator, in, out);
    // The main thread only cuts the input into blocks at line ends, so that
    // it keeps up with the threads that read the lines in them.
    std::atomic<bool> any_error = false;
    OrderedWork work(options.jobs, out);
    std::string carry; // the start of a line the last block cut
    bool first = true;
    bool written = true;
    while (written) {
        auto block = std::make_shared<std::string>(std::move(carry));
        carry.clear();
        const std::size_t kept = block->size();
        block->resize(kept + kBatchBlockSize);
        block->resize(kept + FillBlock(in, block->data() + kept, kBatchBlockSize));
        const bool ended = block->size() == kept;
        if (first && std::string_view(*block).substr(0, kByteOrderMark.size()) == kByteOrderMark)
            block->erase(0, kByteOrderMark.size());
        first = false;
        if (!ended) {
            const std::size_t last = block->rfind('\n');
            if (last == std::string::npos) { // a line longer than the block so far
                carry = std::move(*block);
                continue;
            }
            carry.assign(*block, last + 1);
            block->resize(last + 1);
        }
        // After a read error the last line is not known to be whole: it is dropped.
        if (block->empty() || (ended && in.bad()))
            break;
        written = work.Submit([&command, write, separator, block, &any_error](std::string& output) {
            if (!RunLines(command, write, separator, *block, output))
                any_error = true;
        });
        if (ended)
            break;
    }
    written = work.Finish() && written;
    out.flush();
    return any_error || !written || !out || in.bad() ? 1 : 0;
}

} // namespace kestrane::cli
