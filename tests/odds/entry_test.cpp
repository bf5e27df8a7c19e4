#include "tests/support/case_name.h"

#include "odds/entry.h"
#include "odds/inputerror.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>

namespace kestrane {
namespace {

using namespace std::string_literals;
using test::PrintTo;

constexpr const char* kUK = "Example: 4/5 or 2/1";
constexpr const char* kEU = "Example: 1.50 or 3,00";
constexpr const char* kUS = "Example: +200 or -150";

struct EntryRow {
    const char* label;
    std::string text;
    double value;
    const char* example;  // the warning's example line, or nullptr for none
};

class EditToDecTest : public testing::TestWithParam<EntryRow> {};

TEST_P(EditToDecTest, ValueOrWarning)
{
    const EntryRow& row = GetParam();
    const OddsEntry entry = EditToDec(row.text, '.');
    EXPECT_EQ(entry.value, row.value);
    if (row.example)
        EXPECT_EQ(entry.warning, row.text + " is an invalid value\r" + row.example);
    else
        EXPECT_EQ(entry.warning, std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, EditToDecTest,
    testing::Values(
        EntryRow{"empty -> 0", "", 0, nullptr},
        EntryRow{"4/6 -> 1.6667", "4/6", 1.6666666666666667, nullptr},
        EntryRow{"1/1 -> 2", "1/1", 2, nullptr}, EntryRow{"0/5 -> 1", "0/5", 1, nullptr},
        EntryRow{"-1/2 -> 0.5", "-1/2", 0.5, nullptr},
        EntryRow{"3/-1 -> -2", "3/-1", -2, nullptr},
        EntryRow{"leading blanks in fraction", " 4/ 6", 1.6666666666666667, nullptr},
        EntryRow{"1/0 -> UK warning", "1/0", 0, kUK},
        EntryRow{"0/0 -> UK warning", "0/0", 0, kUK},
        EntryRow{"1/2/3 -> UK warning", "1/2/3", 0, kUK},
        EntryRow{"/5 -> UK warning", "/5", 0, kUK},
        EntryRow{"5/ -> UK warning", "5/", 0, kUK},
        EntryRow{"1.5/2 -> UK warning", "1.5/2", 0, kUK},
        EntryRow{"blank before slash -> UK warning", "4 /6", 0, kUK},
        EntryRow{"1.45 -> 1.45", "1.45", 1.45, nullptr},
        EntryRow{"2,00 -> 2", "2,00", 2, nullptr},
        EntryRow{"+1.5 -> 1.5", "+1.5", 1.5, nullptr},
        EntryRow{"-1.5 -> -1.5", "-1.5", -1.5, nullptr},
        EntryRow{"lone point -> 0", ".", 0, nullptr},
        EntryRow{"lone comma -> 0", ",", 0, nullptr},
        EntryRow{"1.2.3 -> EU warning", "1.2.3", 0, kEU},
        EntryRow{"1.5e400 -> EU warning", "1.5e400", 0, kEU},
        EntryRow{"+200 -> 3", "+200", 3, nullptr}, EntryRow{"100 -> 2", "100", 2, nullptr},
        EntryRow{"-150 -> 1.6667", "-150", 1.6666666666666667, nullptr},
        EntryRow{"-100 -> 2", "-100", 2, nullptr}, EntryRow{"-1 -> 101", "-1", 101, nullptr},
        EntryRow{"0 -> 1", "0", 1, nullptr}, EntryRow{"+0 -> 1", "+0", 1, nullptr},
        EntryRow{"-0 -> 1", "-0", 1, nullptr},
        EntryRow{"2147483647 -> 21474837.47", "2147483647", 21474837.47, nullptr},
        EntryRow{"-2147483648 -> 1.0000000465661287", "-2147483648", 1.0000000465661287,
                 nullptr},
        EntryRow{"2147483648 -> US warning", "2147483648", 0, kUS},
        EntryRow{"lone plus -> US warning", "+", 0, kUS},
        EntryRow{"lone minus -> US warning", "-", 0, kUS},
        EntryRow{"letter -> US warning", "2a0", 0, kUS},
        EntryRow{"1e2 -> US warning", "1e2", 0, kUS},
        EntryRow{"trailing blank -> US warning", "200 ", 0, kUS},
        EntryRow{"leading blank 200 -> 3", " 200", 3, nullptr},
        EntryRow{"pasted UTF8 -> US warning", "\xC2\xA3" "200", 0, kUS},
        EntryRow{"NUL inside -> US warning", "20\0"s "0", 0, kUS}),
    test::LabelName{});

TEST(EditToDec, CommaReadsWhateverTheSeparator)
{
    EXPECT_EQ(EditToDec("2,00", ',').value, 2);
    EXPECT_EQ(EditToDec("2.50", ',').value, 2.5);
}

TEST(EditToDec, ThirdSeparatorDecidesNothingAlone)
{
    // A text is decimal only by '.' or ','; the third separator is then a mark too.
    EXPECT_EQ(EditToDec("1;5", ';').warning, "1;5 is an invalid value\r"s + kUS);
    EXPECT_EQ(EditToDec("1;5.", ';').warning, "1;5. is an invalid value\r"s + kEU);
}

TEST(EditToDec, VeryLongPastedTextGivesWarningNotCrash)
{
    const std::string text(100000, '9');
    const OddsEntry entry = EditToDec(text, '.');
    EXPECT_EQ(entry.value, 0);
    EXPECT_EQ(entry.warning, text + " is an invalid value\r" + kUS);
}

// The examples beside ReadPrice, as written there.
TEST(ReadPrice, DocExamples)
{
    EXPECT_EQ(*ReadPrice("4/6", "price 1", '.'), 1.6666666666666667);
    EXPECT_EQ(ReadPrice("x", "price 2", '.').error().message,
              "price 2 \"x\" does not read: x is an invalid value (Example: +200 or -150)");
    EXPECT_EQ(ReadPrice("0.5", "price 1", '.').error().message, "price 1 \"0.5\" is not above 1");
    EXPECT_EQ(ReadPrice("", "price 3", '.').error().message, "price 3 is empty");
    EXPECT_EQ(ReadPrice("2", "price 1", '.').error().message,
              "price 1 \"2\": US odds run from +100 up and from -100 down; write 2.0 for EU odds");
    EXPECT_EQ(QuotingMessage("price 1", "0.5", "is not above 1"), "price 1 \"0.5\" is not above 1");
}

// The exception of a refused figure is an Input error with the message as given.
TEST(InputException, CarriesAnInputError)
{
    EXPECT_EQ(InputException("price 3 is empty").error(), (Error{ErrorKind::Input, "price 3 is empty"}));
    EXPECT_STREQ(InputException("price 1", "0.5", "is not above 1").what(), "price 1 \"0.5\" is not above 1");
}

// A whole number between -100 and +100 is no moneyline: a book of "2" and
// "4" was typed in EU odds, and taken as +2 and +4 would read as 1.02 and
// 1.04. From 100 up, and from -100 down, a whole number is a moneyline.
TEST(ReadPrice, NoMoneylineBetweenMinusAndPlusAHundred)
{
    struct Row {
        const char* text;
        const char* refusal; // nullptr: it reads
    };
    const Row rows[] = {
        {"2", "price 1 \"2\": US odds run from +100 up and from -100 down; write 2.0 for EU odds"},
        {"99", "price 1 \"99\": US odds run from +100 up and from -100 down; write 99.0 for EU odds"},
        {"+5", "price 1 \"+5\": US odds run from +100 up and from -100 down"},
        {"-99", "price 1 \"-99\": US odds run from +100 up and from -100 down"},
        {"0099", "price 1 \"0099\": US odds run from +100 up and from -100 down; write 0099.0 for EU odds"},
        {"100", nullptr}, {"-100", nullptr}, {"+250", nullptr}, {"2.0", nullptr}, {"2,5", nullptr}, {"1/1", nullptr},
    };
    for (const Row& row : rows) {
        const Result<double> read = ReadPrice(row.text, "price 1", '.');
        if (row.refusal)
            EXPECT_EQ(read.error().message, row.refusal) << row.text;
        else
            EXPECT_TRUE(read) << row.text;
    }
}

// A price reads as EditToDec reads it; every refusal is an Input error that
// names the field.
TEST(ReadPrice, ReadsOrRefusesAsAnInputError)
{
    EXPECT_EQ(*ReadPrice("+200", "price 2", '.'), 3.0);
    for (const std::string text : {"x", "0.5", "", "1", "1/0"}) {
        const Result<double> read = ReadPrice(text, "price 2", '.');
        ASSERT_FALSE(read) << text;
        EXPECT_EQ(read.error().kind, ErrorKind::Input) << text;
        EXPECT_EQ(read.error().message.rfind("price 2 ", 0), 0u) << text;
    }
    EXPECT_EQ(ReadPrice("", "price 3", '.').error(), (Error{ErrorKind::Input, "price 3 is empty"}));
}

// A price that does not read quotes EditToDec's warning with the first line
// break in it (one the text itself holds, if any) as an opening bracket.
TEST(ReadPrice, QuotesEditToDecWarningOnOneLine)
{
    const std::string texts[] = {"x", "1/0", "a\rb", "2,5.1", std::string(40, '/'), std::string("1\0x", 3)};
    for (const std::string& text : texts) {
        const std::string warning = *EditToDec(text, ',').warning;
        const std::size_t line = warning.find('\r');
        const std::string expected = "price 2 \"" + text + "\" does not read: " + warning.substr(0, line) + " ("
                                     + warning.substr(line + 1) + ")";
        EXPECT_EQ(ReadPrice(text, "price 2", ',').error().message, expected) << text;
    }
}

} // namespace
} // namespace kestrane
