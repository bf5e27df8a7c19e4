// Every command's CSV form as a batch relies on it: a row finds a member's
// columns by the member's key, so no two members share one.

#include "cli/commands/commands.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

namespace kestrane::cli {
namespace {

class CommandForm : public testing::TestWithParam<const Command*> {};

TEST_P(CommandForm, MemberKeysDistinct)
{
    std::set<std::string_view> keys;
    for (const CsvMember& member : GetParam()->csv.members)
        EXPECT_TRUE(keys.insert(member.key).second) << "two members of key " << member.key;
}

INSTANTIATE_TEST_SUITE_P(Commands, CommandForm, testing::ValuesIn(AllCommands()),
                         [](const testing::TestParamInfo<const Command*>& info) {
                             return std::string(info.param->name);
                         });

} // namespace
} // namespace kestrane::cli
