// kestrane-calc's batch reader on any input: every line gives exactly one
// output line, which is a JSON object; the run reports failure exactly when
// some line gave an error object.

#include "fuzz/checks.h"
#include "fuzz/streams.h"

#include "cli/batch.h"
#include "cli/commands/commands.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

// What the check needs of an output line, read without building the document:
// whether it is one JSON object, and its distinct top-level member names. One
// reader serves every line, keeping the names' strings.
class TopLevelKeys final : public nlohmann::json_sax<nlohmann::json> {
public:
    bool object = false;

    // Ready for the next line.
    void Reset()
    {
        object = false;
        depth_ = 0;
        count_ = 0;
    }

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override
    {
        object = object || depth_ == 0;
        ++depth_;
        return true;
    }
    bool key(string_t& name) override
    {
        if (depth_ == 1) {
            if (count_ == keys_.size())
                keys_.emplace_back();
            keys_[count_++] = name;
        }
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override
    {
        ++depth_;
        return true;
    }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

    // Whether the object holds one distinct member, "error", as the parsed
    // object would hold it.
    bool OnlyError()
    {
        const auto end = keys_.begin() + static_cast<std::ptrdiff_t>(count_);
        std::sort(keys_.begin(), end);
        return std::unique(keys_.begin(), end) - keys_.begin() == 1 && keys_.front() == "error";
    }

private:
    bool Close()
    {
        --depth_;
        return true;
    }
    int depth_ = 0;
    std::vector<std::string> keys_; // the first count_ are this line's
    std::size_t count_ = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace kestrane;
    if (size < 2)
        return 0;
    const auto& commands = cli::AllCommands();
    const cli::Command& command = *commands[data[0] % commands.size()];
    const char separator = (data[1] & 1) ? ',' : '.';
    const std::string_view text{reinterpret_cast<const char*>(data + 2), size - 2};

    // One output block for every run, as one long batch would have, and one
    // for the output read back: the fuzzer's streams copy nothing.
    static std::string block;
    static std::string output;
    fuzz::TextIn in{text};
    fuzz::TextOut out{output};
    const int status = cli::RunBatch(command, separator, in, out, block);

    // std::getline's lines: one per line feed, and one more for a last line without it.
    size_t lines = 0;
    for (char c : text)
        lines += c == '\n';
    if (!text.empty() && text.back() != '\n')
        ++lines;

    // The output's lines, split as std::getline splits them.
    static TopLevelKeys object;
    size_t count = 0;
    bool anyError = false;
    for (std::size_t at = 0; at < output.size();) {
        const std::size_t feed = std::min(output.find('\n', at), output.size());
        const std::string_view line(output.data() + at, feed - at);
        at = feed + 1;
        ++count;
        object.Reset();
        const bool valid = nlohmann::json::sax_parse(line.begin(), line.end(), &object);
        KESTRANE_FUZZ_CHECK(valid && object.object, fuzz::Quote(line));
        // A line's error object has that one member; a result may carry an
        // "error" of its own (the probability calculator's error box).
        anyError = anyError || object.OnlyError();
    }
    KESTRANE_FUZZ_CHECK(count == lines, std::to_string(count) + " output lines for " + std::to_string(lines));
    KESTRANE_FUZZ_CHECK(status == (anyError ? 1 : 0), "status " + std::to_string(status));
    return 0;
}
