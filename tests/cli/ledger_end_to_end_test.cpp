// kestrane-calc ledger as a user runs it: the worked example's closing line
// value, bets refused with the column named and nothing stored, an import
// that stops at a bad row and keeps nothing of its file, export then import
// giving the same ledger, results entered and settled, edits kept in the
// history, a delete that asks, backups, and a damaged file left alone.

#include "tests/cli/run_calc.h"
#include "tests/support/case_name.h"
#include "tests/support/tempfolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace kestrane::test {
namespace {

class LedgerCommand : public testing::Test {
protected:
    TempFolder folder;
    std::string file = folder.File("ledger.sqlite");

    CalcRun Ledger(std::vector<std::string> args, const std::string& input = "")
    {
        args.insert(args.begin(), {"ledger", "--file", file});
        return RunCalc(args, input);
    }

    std::string Write(const std::string& name, const std::string& text)
    {
        const std::string path = folder.File(name);
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    nlohmann::json Stats(std::vector<std::string> more = {})
    {
        more.insert(more.begin(), {"stats", "--json"});
        const CalcRun run = Ledger(more);
        EXPECT_EQ(run.status, 0) << run.err;
        return nlohmann::json::parse(run.out);
    }
};

TEST_F(LedgerCommand, WorkedExampleOfClosingLineValue)
{
    const CalcRun added = Ledger({"add", "--date", "2021-01-02", "--stake", "10", "--odds", "2.37", "--result", "won",
                                  "--closing", "2.25 3.40 3.32", "--outcome", "1"});
    ASSERT_EQ(added.status, 0) << added.err;
    EXPECT_EQ(added.out, "bet 1 added: stake 10.00, returns 23.70, profit 13.70\n");
    const nlohmann::json stats = Stats();
    EXPECT_EQ(stats["bets"], 1);
    EXPECT_EQ(stats["stake"], "10.00");
    EXPECT_EQ(stats["returns"], "23.70");
    EXPECT_EQ(stats["profit"], "13.70");
    EXPECT_DOUBLE_EQ(stats["roi"].get<double>(), 1.37);
    EXPECT_NEAR(stats["clv_raw"].get<double>(), 2.37 / 2.25 - 1, 1e-15);
    EXPECT_NEAR(stats["clv_fair"].get<double>(), 2.37 * (1 / 2.25) / (1 / 2.25 + 1 / 3.40 + 1 / 3.32) - 1, 1e-15);
    EXPECT_NEAR(stats["expected_profit"].get<double>(), 10 * stats["clv_fair"].get<double>(), 1e-12);
    const CalcRun plain = Ledger({"stats"});
    EXPECT_NE(plain.out.find("CLV (raw) = 5.33 % over 1 bets\n"), std::string::npos) << plain.out;
    EXPECT_NE(plain.out.find("CLV (fair, basic) = 1.30 % over 1 bets\n"), std::string::npos) << plain.out;
}

struct RefusedAdd {
    const char* label;
    std::vector<std::string> args;
    std::string message; // standard error holds this
    int status;
};

class LedgerRefusesAdd : public LedgerCommand, public testing::WithParamInterface<RefusedAdd> {};

TEST_P(LedgerRefusesAdd, NamingTheFieldAndStoringNothing)
{
    std::vector<std::string> args{"add", "--date", "2021-01-02"};
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    const CalcRun run = Ledger(args);
    EXPECT_EQ(run.status, GetParam().status);
    EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(Ledger({"list"}).out, "");
}

using test::PrintTo;

INSTANTIATE_TEST_SUITE_P(Bets, LedgerRefusesAdd, testing::Values(
    RefusedAdd{"stake that does not read", {"--stake", "10,5x", "--odds", "2.0"},
               "kestrane-calc ledger: stake \"10,5x\" is not an amount in whole cents above 0; the bet was not added", 1},
    RefusedAdd{"price that does not read", {"--stake", "10", "--odds", "2..0"}, "odds \"2..0\" is not a price above 1", 1},
    RefusedAdd{"leg's price", {"--stake", "1", "--bet", "doubles", "--leg", "2.0 won", "--leg", "x won"},
               "leg 2 price \"x\" is not a price above 1", 1},
    RefusedAdd{"closing price", {"--stake", "1", "--odds", "2.0", "--closing", "2.1 -", "--outcome", "1"}, "closing price 2 \"-\"", 1},
    RefusedAdd{"no stake", {"--odds", "2.0"}, "--stake is required", 2}),
    LabelName());

const char* const kSheet =
    "date,event,market,selection,bookmaker,sport,stake,odds,result,closing,outcome,bet,terms,legs,tags,note,commission,side\n"
    "2021-01-02 15:00,Fulham v Arsenal,1X2,Arsenal,B365,football,10,1.53,won,1.66 4.0 5.0,1,,,,value,,,\n"
    "2021-01-02,Cheltenham 14:10,win,Lucky,WH,racing,5,,,,,singles,1/5:3,9/2 placed pos=2,,\"each way, \"\"placed\"\"\",,\n"
    "2021-01-03,,,,Betfair,football,20,3.5,lost,3.4 3.3 2.2,1,,,,lay;value,,2,lay\n"
    "2021-01-04,,,,B365,football,1,,,1.9 1.9;2.1 1.75;,1;2;,trixie,,2.0 won;1.75 won;+150 open,,,,\n";

TEST_F(LedgerCommand, ImportThenExportThenImportGivesTheSameLedger)
{
    const CalcRun imported = Ledger({"import", Write("bets.csv", kSheet)});
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(imported.out, "imported 4 bets\n");
    const CalcRun exported = Ledger({"export"});
    ASSERT_EQ(exported.status, 0);
    const std::string first_list = Ledger({"list", "--json"}).out;

    file = folder.File("again.sqlite");
    const CalcRun again = Ledger({"import", "-"}, exported.out);
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(Ledger({"export"}).out, exported.out);
    EXPECT_EQ(Ledger({"list", "--json"}).out, first_list);
    EXPECT_NE(first_list.find("\"note\":\"each way, \\\"placed\\\"\""), std::string::npos) << first_list;
    const nlohmann::json stats = Stats({"--by", "bet"});
    EXPECT_EQ(stats["bets"], 4);
    EXPECT_EQ(stats["open"], 1);
    EXPECT_EQ(stats["groups"].size(), 3u);
}

TEST_F(LedgerCommand, BadRowStopsTheImportAndNothingOfItIsStored)
{
    ASSERT_EQ(Ledger({"add", "--date", "2021-01-01", "--stake", "1", "--odds", "2.0"}).status, 0);
    const std::string sheet = std::string(kSheet) + "2021-01-05,,,,,,ten,2.0,,,,,,,,,,\n" + "2021-01-06,,,,,,1,2.0,,,,,,,,,,\n";
    const CalcRun run = Ledger({"import", Write("bets.csv", sheet)});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "kestrane-calc ledger: row 6: stake \"ten\" is not an amount in whole cents above 0; "
                       "nothing was imported\n");
    EXPECT_EQ(Stats()["bets"], 1);
}

TEST_F(LedgerCommand, NoteThatIsNotUtf8KeepsTheJsonValid)
{
    ASSERT_EQ(Ledger({"import", "-"}, "date,stake,odds,note\n2021-01-01,1,2.0,caf\xe9\n").status, 0);
    const CalcRun run = Ledger({"list", "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(nlohmann::json::parse(run.out)["note"], "caf\xef\xbf\xbd");
}

TEST_F(LedgerCommand, UnknownColumnStopsTheImport)
{
    const CalcRun run = Ledger({"import", "-"}, "date,price\n2021-01-01,2.0\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("row 1: column \"price\" is not one of the ledger's (date, event,"), std::string::npos) << run.err;
}

TEST_F(LedgerCommand, ResultsSettleAtOnceAndEditsKeepTheirHistory)
{
    ASSERT_EQ(Ledger({"add", "--date", "2021-01-02", "--stake", "1", "--bet", "trixie", "--leg", "2.0", "--leg", "3.0",
                      "--leg", "4.0"}).status, 0);
    CalcRun run = Ledger({"result", "1", "--leg", "2", "won"});
    EXPECT_EQ(run.out, "bet 1 open: returns so far 0.00, profit -4.00\n");
    run = Ledger({"settle", "1", "won", "won", "wn"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("the bet is unchanged"), std::string::npos) << run.err;
    run = Ledger({"settle", "1", "won", "won", "lost"});
    EXPECT_EQ(run.out, "bet 1 settled: returns 6.00, profit 2.00\n");
    run = Ledger({"settle", "1", "won"});
    EXPECT_NE(run.err.find("bet 1 has 3 legs: give a result for each, not 1"), std::string::npos) << run.err;
    run = Ledger({"edit", "1", "--bookmaker", "WH", "--stake", "2"});
    EXPECT_EQ(run.out, "bet 1 changed\n");
    EXPECT_EQ(Stats()["profit"], "4.00");
    run = Ledger({"history", "1", "--json"});
    std::vector<nlohmann::json> entries;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);)
        entries.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0]["action"], "result");
    EXPECT_EQ(entries[0]["new"], "2.0 open;3.0 won;4.0 open");
    EXPECT_EQ(entries[2]["field"], "bookmaker");
    EXPECT_EQ(entries[3]["old"], "1.00");
    EXPECT_EQ(entries[3]["new"], "2.00");
}

TEST_F(LedgerCommand, DeleteAsksFirst)
{
    ASSERT_EQ(Ledger({"add", "--date", "2021-01-02", "--stake", "1", "--odds", "2.0"}).status, 0);
    CalcRun run = Ledger({"delete", "1"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "kestrane-calc ledger: delete asks first; give --yes to delete bet 1 without asking\n");
    EXPECT_EQ(Stats()["bets"], 1);
    run = Ledger({"delete", "1", "--yes"});
    EXPECT_EQ(run.out, "bet 1 deleted\n");
    EXPECT_EQ(Stats()["bets"], 0);
    run = Ledger({"delete", "1", "--yes"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("there is no bet 1"), std::string::npos);
}

TEST_F(LedgerCommand, BackupIsALedgerOfItsOwn)
{
    ASSERT_EQ(Ledger({"import", Write("bets.csv", kSheet)}).status, 0);
    const std::string copy = folder.File("copy.sqlite");
    EXPECT_EQ(Ledger({"backup", copy}).status, 0);
    EXPECT_EQ(Ledger({"backup", copy}).status, 1);
    const std::string exported = Ledger({"export"}).out;
    file = copy;
    EXPECT_EQ(Ledger({"export"}).out, exported);
}

TEST_F(LedgerCommand, DamagedFileIsRefusedAndLeftAsItIs)
{
    Write("ledger.sqlite", std::string(8192, 'k'));
    const CalcRun run = Ledger({"list"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("is damaged or not a database"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("it is left as it is"), std::string::npos) << run.err;
    EXPECT_TRUE(FileBytes(file) == std::string(8192, 'k'));
}

// stats checks the file while it reads and scores: a damaged page of a ledger
// in WAL mode is found all the same, nothing is printed, and the file is kept.
TEST_F(LedgerCommand, StatsOfADamagedLedgerAreRefusedAndLeaveItAsItIs)
{
    ASSERT_EQ(Ledger({"import", Write("bets.csv", kSheet)}).status, 0);
    {
        std::fstream damaged(file, std::ios::in | std::ios::out | std::ios::binary);
        damaged.seekp(4096 * 2);
        damaged << std::string(12, '\x5a');
    }
    const std::string before = FileBytes(file);
    const CalcRun run = Ledger({"stats", "--json"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("damaged"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("it is left as it is"), std::string::npos) << run.err;
    EXPECT_TRUE(FileBytes(file) == before);
}

TEST_F(LedgerCommand, MethodAndGroupsAreChecked)
{
    ASSERT_EQ(Ledger({"import", Write("bets.csv", kSheet)}).status, 0);
    const nlohmann::json shin = Stats({"--method", "shin", "--by", "month", "--bookmaker", "B365"});
    EXPECT_EQ(shin["method"], "shin");
    EXPECT_EQ(shin["bets"], 2);
    ASSERT_EQ(shin["groups"].size(), 1u);
    EXPECT_EQ(shin["groups"][0]["key"], "2021-01");
    EXPECT_EQ(Ledger({"stats", "--method", "Shin"}).status, 2);
    EXPECT_EQ(Ledger({"stats", "--by", "day"}).status, 2);
}

} // namespace
} // namespace kestrane::test
