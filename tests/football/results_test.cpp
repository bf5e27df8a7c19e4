// Reading results: both headers, dates in both forms, quoting and blank
// rows, and every refusal naming its row and what it looked for.

#include "tests/support/case_name.h"

#include "odds/football/results.h"

#include <gtest/gtest.h>

namespace kestrane::football {
namespace {

using test::PrintTo;

// Reads small CSV texts into a table of teams and matches, and checks what is stored or why the
// text is refused. Matches refer to teams by index into the team list, and days are counted from
// 1970-01-01. The accepted texts come first, then a table of refusals compared by their full
// message, then the date reader on its own. Messages quote the offending text and, for a bad row,
// its number with the header counted as row 1.
TEST(ReadResults, TheDocumentedExample)
{
    const ResultsTable t = *ReadResults("Date,home,visitor,hgoal,vgoal\n2015-08-08,Arsenal,West Ham,0,2\n");
    // Teams are listed in the order they first appear, home before away within a row, and the
    // indexes below depend on that.
    ASSERT_EQ(t.teams, (std::vector<std::string>{"Arsenal", "West Ham"}));
    ASSERT_EQ(t.matches.size(), 1u);
    const MatchResult& m = t.matches[0];
    EXPECT_EQ(m.day, 16655);
    EXPECT_EQ(m.home, 0);
    EXPECT_EQ(m.away, 1);
    EXPECT_EQ(m.home_goals, 0);
    EXPECT_EQ(m.away_goals, 2);
    EXPECT_EQ(t.TeamIndex("West Ham"), 1);
    // The lookup is case-sensitive, and -1 stands for a team that is not in the table.
    EXPECT_EQ(t.TeamIndex("west ham"), -1);
}

// football-data's columns among many others, in their own order, dates dd/mm/yyyy.
TEST(ReadResults, FootballDataColumns)
{
    // Columns are found by name, so the extra ones between and after them must not shift the
    // fields.
    const ResultsTable t = *ReadResults("Div,Date,Time,HomeTeam,AwayTeam,FTHG,FTAG,FTR\n"
                                        "E0,12/09/2020,12:30,Fulham,Arsenal,0,3,A\n"
                                        "E0,12/09/2020,15:00,Crystal Palace,Southampton,1,0,H\n");
    ASSERT_EQ(t.matches.size(), 2u);
    EXPECT_EQ(t.teams.size(), 4u);
    EXPECT_EQ(t.matches[1].home_goals, 1);
    // 12/09 has to be 12 September; both numbers could be a month, so a swapped reading would pass
    // unnoticed without this check.
    EXPECT_EQ(t.matches[0].day, *ReadDate("2020-09-12"));
}

TEST(ReadResults, QuotesBomCrlfBlankRowsAndAnyCase)
{
    // The literal is split after the byte order mark because the "da" of "date" are hex digits and
    // would be taken into the last escape.
    const ResultsTable t = *ReadResults("\xEF\xBB\xBF" "date,HOME,Visitor,HGoal,vgoal\r\n"
                                        "2015-08-08,\"Brighton, Hove\",\"Quote \"\"Q\"\"\",1,1\r\n"
                                        "\r\n,,,,\n2015-08-09,\"Quote \"\"Q\"\"\",\"Brighton, Hove\",2,0");
    // The empty line and the row of bare commas are skipped, and the last row counts although no
    // newline ends it.
    ASSERT_EQ(t.matches.size(), 2u);
    EXPECT_EQ(t.teams[0], "Brighton, Hove");
    EXPECT_EQ(t.teams[1], "Quote \"Q\"");
    // This team was first seen as the visitor of the first match, so it keeps index 1 when it
    // plays at home.
    EXPECT_EQ(t.matches[1].home, 1);
}

struct RefusedRow {
    const char* label;
    const char* csv;
    const char* message;
};

class RefusedResults : public testing::TestWithParam<RefusedRow> {};

TEST_P(RefusedResults, SaysWhy)
{
    const Result<ResultsTable> t = ReadResults(GetParam().csv);
    ASSERT_FALSE(t.ok());
    EXPECT_EQ(t.error().kind, ErrorKind::Input);
    // The whole message is compared, so a change of wording in the reader has to be made here too.
    EXPECT_EQ(t.error().message, GetParam().message);
}

// A macro and not a constant, because the rows join it to their text by literal concatenation.
#define HEADER "Date,home,visitor,hgoal,vgoal\n"
// One text serves a file with no header and a header that mixes the two sets: all five names must
// come from the same set.
constexpr const char* kNoColumns = "results: no columns Date,home,visitor,hgoal,vgoal or "
                                   "Date,HomeTeam,AwayTeam,FTHG,FTAG in the header";
// A row that ends early reads its missing fields as empty, so "2015-08-08,A,B,1" is refused for
// its vgoal and not for its field count.
INSTANTIATE_TEST_SUITE_P(Files, RefusedResults, testing::Values(
    RefusedRow{"no columns", "Date,Home,Away\n2015-08-08,A,B\n", kNoColumns},
    RefusedRow{"empty file", "", kNoColumns},
    RefusedRow{"a mixture of the two headers", "Date,HomeTeam,visitor,FTHG,vgoal\n", kNoColumns},
    RefusedRow{"negative score", HEADER "2015-08-08,A,B,-1,2\n",
               "results row 2: hgoal \"-1\" is not a number of goals (a whole number from 0 to 99)"},
    RefusedRow{"non-integer score", HEADER "2015-08-08,A,B,1,2.5\n",
               "results row 2: vgoal \"2.5\" is not a number of goals (a whole number from 0 to 99)"},
    RefusedRow{"empty score", HEADER "2015-08-08,A,B,1\n",
               "results row 2: vgoal \"\" is not a number of goals (a whole number from 0 to 99)"},
    RefusedRow{"too many goals", HEADER "2015-08-08,A,B,100,2\n",
               "results row 2: hgoal \"100\" is not a number of goals (a whole number from 0 to 99)"},
    RefusedRow{"football-data's names in the message", "Date,HomeTeam,AwayTeam,FTHG,FTAG\n08/08/2015,A,B,x,0\n",
               "results row 2: FTHG \"x\" is not a number of goals (a whole number from 0 to 99)"},
    RefusedRow{"bad date", HEADER "2015-02-30,A,B,1,1\n",
               "results row 2: date \"2015-02-30\" is not a day (dd/mm/yyyy or yyyy-mm-dd)"},
    RefusedRow{"no home team", HEADER "2015-08-08,,B,1,1\n", "results row 2: home is empty"},
    RefusedRow{"a team plays itself", HEADER "2015-08-08,A,A,1,1\n",
               "results row 2: \"A\" is both the home and the away team"},
    RefusedRow{"a quote never closed", HEADER "2015-08-08,\"A,B,1,1\n",
               "results row 2: a quote inside an unquoted field, text after a closing quote, or a quote never closed"},
    RefusedRow{"a bad row among good", HEADER "2015-08-08,A,B,1,1\n2015-08-09,B,A,1,one\n",
               "results row 3: vgoal \"one\" is not a number of goals (a whole number from 0 to 99)"}),
    test::LabelName());
#undef HEADER

struct DateRow {
    const char* label;
    const char* text;
    // With -1 as the mark of refusal, this table cannot hold a valid day before 1970.
    int day; // -1: refused
};

class DateText : public testing::TestWithParam<DateRow> {};

TEST_P(DateText, Reads)
{
    const Result<std::int32_t> day = ReadDate(GetParam().text);
    if (GetParam().day < 0) {
        ASSERT_FALSE(day.ok());
        EXPECT_EQ(day.error().message, "date \"" + std::string(GetParam().text) + "\" is not a day (dd/mm/yyyy or yyyy-mm-dd)");
    } else {
        ASSERT_TRUE(day.ok()) << day.error().message;
        EXPECT_EQ(*day, GetParam().day);
    }
}

// 12/31/2015 is refused because the second number is the month; the reader does not swap the two
// to make the date fit. Leap years decide 29 February: day 16860 in 2016, no day at all in 2015.
INSTANTIATE_TEST_SUITE_P(Dates, DateText, testing::Values(
    DateRow{"iso", "2015-08-08", 16655},
    DateRow{"day month year", "08/08/2015", 16655},
    DateRow{"two digit year", "08/08/15", 16655},
    DateRow{"the epoch", "1970-01-01", 0},
    DateRow{"a leap day", "29/02/2016", 16860},
    DateRow{"not a leap year", "29/02/2015", -1},
    DateRow{"month 13", "2015-13-01", -1},
    DateRow{"american order", "12/31/2015", -1},
    DateRow{"letters", "2015-aa-01", -1},
    DateRow{"empty", "", -1}),
    test::LabelName());

} // namespace
} // namespace kestrane::football
