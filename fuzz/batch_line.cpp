// kestrane-calc's batch reader on any input: every line gives exactly one
// output line, which is a JSON object; the run reports failure exactly when
// some line gave an error object.

#include "fuzz/blocksize.h"
#include "fuzz/checks.h"
#include "fuzz/streams.h"

#include "cli/batch.h"
#include "cli/commands/commands.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The output's lines read as the elements of one JSON array: '[', the lines
// with the line feed between two of them read as ',', then ']'. One parse
// reads every line, where a parse of each line would start a fresh lexer,
// with fresh buffers, for each. The array holds exactly one value per line
// exactly when each line is one value: a line of none is an empty element,
// which no array may hold, and one of more adds elements.
class ArrayOfLines {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = char;

    // At byte `at` of the array over `lines`, the output less its last line feed.
    ArrayOfLines(std::string_view lines, std::size_t at)
        : lines_(lines)
        , at_(at)
    {
    }

    char operator*() const
    {
        if (at_ == 0)
            return '[';
        if (at_ > lines_.size())
            return ']';
        const char c = lines_[at_ - 1];
        return c == '\n' ? ',' : c;
    }
    ArrayOfLines& operator++()
    {
        ++at_;
        return *this;
    }
    ArrayOfLines operator++(int)
    {
        ArrayOfLines before = *this;
        ++at_;
        return before;
    }
    bool operator==(const ArrayOfLines& other) const { return at_ == other.at_; }

private:
    std::string_view lines_;
    std::size_t at_;
};

// What the check needs of each output line, read without building the
// document: whether it is one JSON object, and its distinct top-level member
// names. The names' strings are kept from one line and one run to the next.
class LineObjects final : public nlohmann::json_sax<nlohmann::json> {
public:
    std::size_t values = 0;       // the array's elements: one per line
    std::size_t objects = 0;      // those that are objects
    bool any_error = false;       // some object holds one distinct member, "error"
    std::size_t stopped_at = 0;   // where the parse stopped, when it failed

    // Ready for the next run.
    void Reset()
    {
        values = 0;
        objects = 0;
        any_error = false;
        depth_ = 0;
        count_ = 0;
    }

    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool string(string_t&) override { return Value(); }
    bool binary(binary_t&) override { return Value(); }
    bool start_object(std::size_t) override
    {
        if (depth_ == 1) {
            ++objects;
            count_ = 0;
        }
        Value();
        ++depth_;
        return true;
    }
    bool key(string_t& name) override
    {
        if (depth_ == 2) {
            if (count_ == keys_.size())
                keys_.emplace_back();
            keys_[count_++] = name;
        }
        return true;
    }
    bool end_object() override
    {
        --depth_;
        // A line's error object has that one member; a result may carry an
        // "error" of its own (the probability calculator's error box).
        if (depth_ == 1)
            any_error = any_error || OnlyError();
        return true;
    }
    bool start_array(std::size_t) override
    {
        Value();
        ++depth_;
        return true;
    }
    bool end_array() override
    {
        --depth_;
        return true;
    }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override
    {
        stopped_at = position;
        return false;
    }

private:
    // Counts a value that is one of the array's elements.
    bool Value()
    {
        values += depth_ == 1;
        return true;
    }

    // Whether the object holds one distinct member, "error", as the parsed
    // object would hold it.
    bool OnlyError()
    {
        const auto end = keys_.begin() + static_cast<std::ptrdiff_t>(count_);
        std::sort(keys_.begin(), end);
        return std::unique(keys_.begin(), end) - keys_.begin() == 1 && keys_.front() == "error";
    }

    int depth_ = 0; // 1 inside the array of lines, 2 inside a line's object
    std::vector<std::string> keys_; // the first count_ are the names of the object being read
    std::size_t count_ = 0;
};

// std::getline's lines: one per line feed, and one more for a last line
// without it. (The caller takes an opening byte-order mark off first: a
// second one is a line's text.)
std::size_t Lines(std::string_view text)
{
    const auto feeds = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    return feeds + (!text.empty() && text.back() != '\n' ? 1 : 0);
}

// The output line that holds byte `position` of the array of lines, quoted, for a message.
std::string LineAround(std::string_view output, std::size_t position)
{
    // Byte `position` of the array, counted from 1, is byte position - 2 of the output.
    const std::size_t at = std::min(position < 2 ? 0 : position - 2, output.size());
    const std::size_t start = at == 0 ? 0 : output.rfind('\n', at - 1) + 1; // npos + 1 is 0
    const std::size_t end = std::min(output.find('\n', at), output.size());
    return kestrane::fuzz::Quote(output.substr(start, end - start));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace kestrane;
    if (size < 2)
        return 0;
    const auto& commands = cli::BatchCommands();
    const cli::Command& command = *commands[data[0] % commands.size()];
    const char separator = (data[1] & 1) ? ',' : '.';
    const std::size_t block_size = fuzz::BlockSize(data[1] >> 1);
    const std::string_view text{reinterpret_cast<const char*>(data + 2), size - 2};

    // One output block for every run, as one long batch would have, and one
    // for the output read back: the fuzzer's streams copy nothing.
    static std::string block;
    static std::string output;
    fuzz::TextIn in{text};
    fuzz::TextOut out{output};
    const int status = cli::RunBatch(command, separator, in, out, block, block_size);

    // Every output line is one JSON object, and there is one per input line.
    std::string_view lines = output;
    if (!lines.empty() && lines.back() == '\n')
        lines.remove_suffix(1);
    static LineObjects read;
    read.Reset();
    const bool valid = nlohmann::json::sax_parse(ArrayOfLines(lines, 0), ArrayOfLines(lines, lines.size() + 2), &read);
    KESTRANE_FUZZ_CHECK(valid, "not JSON: " + LineAround(output, read.stopped_at));
    const std::size_t output_lines = Lines(output);
    KESTRANE_FUZZ_CHECK(read.values == output_lines && read.objects == output_lines,
                        std::to_string(read.values) + " values, " + std::to_string(read.objects) + " objects in "
                            + std::to_string(output_lines) + " lines: " + fuzz::Quote(output.substr(0, 400)));
    // A byte-order mark before the first line is skipped, so an input of one alone is empty.
    const std::string_view body = text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text;
    const std::size_t input_lines = Lines(body);
    KESTRANE_FUZZ_CHECK(output_lines == input_lines,
                        std::to_string(output_lines) + " output lines for " + std::to_string(input_lines));
    KESTRANE_FUZZ_CHECK(status == (read.any_error ? 1 : 0), "status " + std::to_string(status));
    return 0;
}
