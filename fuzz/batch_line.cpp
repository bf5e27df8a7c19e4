// kestrane-calc's batch reader on any input: every line gives exactly one
// output line, which is a JSON object; the run reports failure exactly when
// some line gave an error object.

#include "fuzz/checks.h"

#include "cli/batch.h"
#include "cli/commands/commands.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace {

// What the check needs of an output line, read without building the document:
// whether it is one JSON object, and its distinct top-level member names.
class TopLevelKeys final : public nlohmann::json_sax<nlohmann::json> {
public:
    std::vector<std::string> keys;
    bool object = false;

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
        if (depth_ == 1)
            keys.push_back(name);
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

    // The number of distinct members, as the parsed object would hold them.
    std::size_t Size()
    {
        std::sort(keys.begin(), keys.end());
        return static_cast<std::size_t>(std::unique(keys.begin(), keys.end()) - keys.begin());
    }

private:
    bool Close()
    {
        --depth_;
        return true;
    }
    int depth_ = 0;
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
    const std::string text{reinterpret_cast<const char*>(data + 2), size - 2};

    std::istringstream in{text};
    std::ostringstream out;
    // One output block for every run, as one long batch would have.
    static std::string block;
    const int status = cli::RunBatch(command, separator, in, out, block);

    // std::getline's lines: one per line feed, and one more for a last line without it.
    size_t lines = 0;
    for (char c : text)
        lines += c == '\n';
    if (!text.empty() && text.back() != '\n')
        ++lines;

    const std::string output = out.str();
    std::istringstream results{output};
    std::string line;
    size_t count = 0;
    bool anyError = false;
    while (std::getline(results, line)) {
        ++count;
        TopLevelKeys object;
        const bool valid = nlohmann::json::sax_parse(line, &object);
        KESTRANE_FUZZ_CHECK(valid && object.object, fuzz::Quote(line));
        // A line's error object has that one member; a result may carry an
        // "error" of its own (the probability calculator's error box).
        anyError = anyError || (object.Size() == 1 && object.keys.front() == "error");
    }
    KESTRANE_FUZZ_CHECK(count == lines, std::to_string(count) + " output lines for " + std::to_string(lines));
    KESTRANE_FUZZ_CHECK(status == (anyError ? 1 : 0), "status " + std::to_string(status));
    return 0;
}
