// kestrane-calc's batch reader on any input: every line gives exactly one
// output line, which is a JSON object; the run reports failure exactly when
// some line gave an error object.

#include "fuzz/checks.h"

#include "cli/batch.h"
#include "cli/commands/commands.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <sstream>
#include <string>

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
    const int status = cli::RunBatch(command, separator, in, out);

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
        const auto object = nlohmann::json::parse(line, nullptr, false);
        KESTRANE_FUZZ_CHECK(object.is_object(), fuzz::Quote(line));
        // A line's error object has that one member; a result may carry an
        // "error" of its own (the probability calculator's error box).
        anyError = anyError || (object.size() == 1 && object.contains("error"));
    }
    KESTRANE_FUZZ_CHECK(count == lines, std::to_string(count) + " output lines for " + std::to_string(lines));
    KESTRANE_FUZZ_CHECK(status == (anyError ? 1 : 0), "status " + std::to_string(status));
    return 0;
}
