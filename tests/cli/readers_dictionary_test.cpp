// The fuzzers' dictionary of the readers' words (fuzz/readers.dict) keeps up
// with the readers: every bet type and every margin method the program reads
// is an entry, so a fuzzer can put it whole into an input.

#include "odds/margin/method.h"
#include "odds/settle/bettype.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace kestrane {
namespace {

// The entries of a libFuzzer dictionary: each line's quoted text, comments and
// blank lines left out.
std::set<std::string> Entries(const char* path)
{
    std::ifstream file(path);
    std::set<std::string> entries;
    std::string line;
    while (std::getline(file, line)) {
        const std::size_t open = line.find('"');
        const std::size_t close = line.rfind('"');
        if (line.empty() || line.front() == '#' || open == std::string::npos || close <= open)
            continue;
        entries.insert(line.substr(open + 1, close - open - 1));
    }
    return entries;
}

// "a, b, c" -> {"a", "b", "c"}
std::set<std::string> Listed(const std::string& names)
{
    std::set<std::string> listed;
    std::istringstream in(names);
    std::string name;
    while (std::getline(in, name, ','))
        listed.insert(name.substr(name.find_first_not_of(' ')));
    return listed;
}

TEST(ReadersDictionary, HoldsEveryBetTypeAndMethod)
{
    const std::set<std::string> entries = Entries(KESTRANE_READERS_DICT);
    ASSERT_GT(entries.size(), 50u);
    for (const std::string& type : Listed(BetTypeNames())) {
        // The numbered folds stand for their kind by two of them.
        if (type.find("folds") != std::string::npos && type != "4folds" && type != "8folds")
            continue;
        EXPECT_TRUE(entries.contains(type)) << type;
    }
    for (const std::string& method : Listed(std::string(MarginMethodNames())))
        EXPECT_TRUE(entries.contains(method)) << method;
    for (const char* result : {"won", "placed", "lost", "void", "open"})
        EXPECT_TRUE(entries.contains(result)) << result;
}

} // namespace
} // namespace kestrane
