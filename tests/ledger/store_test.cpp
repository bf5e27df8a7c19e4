// The ledger's file: a new one has the current tables in WAL mode, a bet
// reads back as stored, a file of the first version is migrated with its
// bets, damaged and foreign files are refused and left as they are, a
// read-only file keeps its bets and says why a change is refused, a batch
// of bets is stored whole or not at all, and edits keep their history.

#include "ledger/betrow.h"
#include "ledger/clv.h"
#include "ledger/scores.h"
#include "ledger/ledger.h"
#include "ledger/schema.h"
#include "tests/ledger/rows.h"
#include "tests/support/tempfolder.h"
#include "tests/support/case_name.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

namespace kestrane::test {
namespace {

using namespace ledger;
using test::PrintTo;

// Builds the one-leg bet most tests here start from: stake 10, one price, three closing prices,
// outcome 1 and the two tags value and home. Reading the row also works out the amounts, so "2.37"
// with "won" gives 1000 cents staked and 2370 returned. Tests below count on the one leg and the
// two tags, so changing this row changes what they must expect.
Bet Single(const std::string& day, const std::string& odds, const std::string& result)
{
    return ReadRow(MakeRow({{kDate, day}, {kStake, "10"}, {kOdds, odds}, {kResult, result}, {kBookmaker, "B365"},
                            {kClosing, "2.25 3.40 3.32"}, {kOutcome, "1"}, {kTags, "value;home"}}));
}

// Asks SQLite itself, on a second read-only connection, so that the answer comes from the file and
// not from what a Ledger believes. When the statement cannot be prepared or gives no row the
// answer stays empty, and the caller's comparison with a real value fails.
std::string Pragma(const std::string& path, const char* sql)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    std::string answer;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
        answer = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    // The text belongs to the statement and is gone once it is finalized, so it is copied into
    // answer before this.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return answer;
}

class LedgerStore : public testing::Test {
protected:
    // Must stay declared before path: members are initialised in this order, and path is made from
    // folder.
    TempFolder folder;
    std::string path = folder.File("ledger.sqlite");
};

TEST_F(LedgerStore, NewFileHasTheCurrentTablesInWalMode)
{
    {
        Result<Ledger> book = Ledger::Open(path);
        ASSERT_TRUE(book.ok()) << book.error().message;
    }
    EXPECT_EQ(Pragma(path, "PRAGMA user_version"), std::to_string(kSchemaVersion));
    // WAL mode is recorded in the database file, so a new connection reports it without having set
    // it.
    EXPECT_EQ(Pragma(path, "PRAGMA journal_mode"), "wal");
}

TEST_F(LedgerStore, MakesTheFolderOfTheDefaultPlace)
{
    // The variable is needed only while the default place is worked out. It is taken away before
    // Open, which gets the finished path.
    setenv("XDG_DATA_HOME", folder.File("data").c_str(), 1);
    const std::string place = DefaultLedgerPath();
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(place, folder.File("data") + "/kestrane/ledger.sqlite");
    // The test makes no folder on the way to this place, so Open has to make the missing ones
    // before SQLite can create a file there.
    Result<Ledger> book = Ledger::Open(place);
    ASSERT_TRUE(book.ok()) << book.error().message;
    EXPECT_TRUE(std::filesystem::exists(place));
}

TEST_F(LedgerStore, BetReadsBackAsStored)
{
    Result<Ledger> book = Ledger::Open(path);
    ASSERT_TRUE(book.ok());
    const Bet bet = Single("2021-01-02 15:00", "2.37", "won");
    Result<std::int64_t> id = book->Add(bet);
    ASSERT_TRUE(id.ok()) << id.error().message;
    Result<Bet> stored = book->Get(*id);
    ASSERT_TRUE(stored.ok());
    // Comparing the two as rows covers in one step the fields a row writes. The checks below add
    // the values worked out on reading.
    EXPECT_EQ(WriteBetRow(*stored), WriteBetRow(bet));
    // The price is kept as a fraction in two texts, 237 over 100, so 2.37 is held exactly. With
    // 1000 cents staked the return is 1000 * 237 / 100 = 2370 cents.
    EXPECT_EQ(stored->legs[0].price_num, "237");
    EXPECT_EQ(stored->legs[0].price_den, "100");
    EXPECT_EQ(stored->returns_cents, 2370);
    EXPECT_EQ(stored->total_stake_cents, 1000);
    EXPECT_TRUE(stored->settled);
}

TEST_F(LedgerStore, MoneyAndPricesAreNeverStoredAsFloatingPoint)
{
    Result<Ledger> book = Ledger::Open(path);
    ASSERT_TRUE(book.ok());
    ASSERT_TRUE(book->Add(Single("2021-01-02", "2.37", "won")).ok());
    // Reads the tables with SQLite directly, because a Ledger would hand the values back already
    // converted to the fields of Bet.
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    // SELECT * takes in columns that are added to these tables later, so a new column is checked
    // without a change here.
    for (const char* sql : {"SELECT * FROM bets", "SELECT * FROM legs"}) {
        sqlite3_stmt* stmt = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr), SQLITE_OK);
        // SQLite gives a type to each stored value and not just to the column, so the values
        // themselves are checked, row by row.
        while (sqlite3_step(stmt) == SQLITE_ROW)
            for (int c = 0; c < sqlite3_column_count(stmt); ++c)
                EXPECT_NE(sqlite3_column_type(stmt, c), SQLITE_FLOAT) << sql << " column " << sqlite3_column_name(stmt, c);
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
}

TEST_F(LedgerStore, MigratesAFileOfTheFirstVersionKeepingItsBets)
{
    // Works on a copy, since migration rewrites the file and the stored sample must stay at
    // version 1 for the next run.
    std::filesystem::copy_file(KESTRANE_LEDGER_DATA "/version1.sqlite", path);
    // Makes sure the sample really is of version 1. Otherwise Open would have nothing to migrate
    // and the rest would prove little.
    EXPECT_EQ(Pragma(path, "PRAGMA user_version"), "1");
    Result<Ledger> book = Ledger::Open(path);
    ASSERT_TRUE(book.ok()) << book.error().message;
    EXPECT_EQ(Pragma(path, "PRAGMA user_version"), std::to_string(kSchemaVersion));
    Result<std::vector<Bet>> bets = book->Bets();
    ASSERT_TRUE(bets.ok());
    ASSERT_EQ(bets->size(), 2u);
    EXPECT_EQ((*bets)[0].selection, "Southampton");
    EXPECT_EQ((*bets)[0].ProfitCents(), -1000);
    EXPECT_EQ((*bets)[1].side, Side::kLay);
    EXPECT_EQ((*bets)[1].total_stake_cents, 1250);
    // What version 2 added works on the migrated file: tags and the history.
    Bet settled = (*bets)[1];
    // Only the result and the tags are set by hand. Writing the bet as a row and reading it back
    // works out the amounts that follow from the new result.
    settled.legs[0].result = "lost";
    settled.tags = {"migrated"};
    ASSERT_TRUE(ReadBetRow(WriteBetRow(settled)).ok());
    Result<Bet> edited = ReadBetRow(WriteBetRow(settled));
    ASSERT_TRUE(book->Replace(2, *edited, "result", "test").ok());
    Result<std::vector<AuditEntry>> history = book->History(2);
    ASSERT_TRUE(history.ok());
    EXPECT_EQ(history->size(), 2u); // the result and the tags
    Result<Bet> again = book->Get(2);
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(again->tags, std::vector<std::string>{"migrated"});
    // A lay wins when its selection loses, so the result "lost" returns the 1250 cents at stake
    // and 475 cents of winnings.
    EXPECT_EQ(again->returns_cents, 1250 + 475);
}

// One kind of file that a Ledger must refuse. The label becomes the test's name through LabelName,
// and make builds the file at the given path. It is a plain function pointer, so the lambdas in
// the table cannot capture anything.
struct RefusedFile {
    const char* label;
    void (*make)(const std::string& path);
    std::string message; // the message holds this
};

// The stream is a temporary that ends with the statement, so the text is flushed and the file
// closed before anyone opens it.
void WriteText(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// Adds 300 bets so that the file grows well past its first pages and the damage done below hits a
// page in use. The ledger closes on return, which leaves the file free for Exec. A failed ASSERT
// here ends only this function, not the test that called it.
void MakeLedger(const std::string& path)
{
    Result<Ledger> book = Ledger::Open(path);
    for (int i = 0; i < 300; ++i)
        ASSERT_TRUE(book->Add(Single("2021-01-02", "2.37", "won")).ok());
}

// Runs SQL past the Ledger, to make states that it would not write itself. sqlite3_open creates a
// missing file, which is how the database of songs comes about. Errors are not reported here; they
// show in what the calling test finds.
void Exec(const std::string& path, const char* sql)
{
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// Holds no state of its own. Each row of the table below runs through both tests, and each run
// builds its file afresh in its own folder.
class LedgerRefusesFile : public testing::TestWithParam<RefusedFile> {};

// Checked beside reading, a bad file is refused by Open or by Checked(),
// with the same message, and is left as it is even after its bets were read.
TEST_P(LedgerRefusesFile, AlsoWhenCheckedBesideReading)
{
    TempFolder folder;
    const std::string path = folder.File("ledger.sqlite");
    GetParam().make(path);
    // Taken after the file is made and before a Ledger touches it, so a later difference can only
    // come from the Ledger.
    const std::string before = FileBytes(path);
    {
        // With kBeside, Open may succeed on a damaged file and leave the verdict to Checked().
        // Either of the two may refuse it, but one of them must.
        Result<Ledger> book = Ledger::Open(path, Check::kBeside);
        Status verdict = Ok();
        if (book.ok()) {
            (void)book->Bets();
            // The bets are read first and their result is dropped: reading may fail or succeed,
            // depending on where the damage lies. What counts is that the verdict still comes out
            // as a refusal afterwards.
            verdict = book->Checked();
        }
        // Takes the error from whichever step refused the file, so that one set of checks covers
        // both ways.
        const Error& error = book.ok() ? verdict.error() : book.error();
        ASSERT_FALSE(book.ok() && verdict.ok());
        EXPECT_EQ(error.kind, ErrorKind::Storage);
        EXPECT_NE(error.message.find(GetParam().message), std::string::npos) << error.message;
        EXPECT_NE(error.message.find(path), std::string::npos) << error.message;
    }
    // Compared after the inner block has closed the ledger, because closing a database in WAL mode
    // can itself write to the file. EXPECT_TRUE with == keeps a failure from printing two whole
    // binary files.
    EXPECT_TRUE(FileBytes(path) == before) << "the file changed";
}

TEST_P(LedgerRefusesFile, LeavingItAsItIs)
{
    TempFolder folder;
    const std::string path = folder.File("ledger.sqlite");
    GetParam().make(path);
    const std::string before = FileBytes(path);
    {
        // Without kBeside the check is part of Open, so Open alone must refuse each of these
        // files.
        Result<Ledger> book = Ledger::Open(path);
        ASSERT_FALSE(book.ok());
        EXPECT_EQ(book.error().kind, ErrorKind::Storage);
        EXPECT_NE(book.error().message.find(GetParam().message), std::string::npos) << book.error().message;
        EXPECT_NE(book.error().message.find(path), std::string::npos) << book.error().message;
    }
    EXPECT_TRUE(FileBytes(path) == before) << "the file changed";
}

// The expected messages are parts of the full text, and both tests also look for the path in it.
// The rows cover three kinds of refusal: a file that is no sound database, a sound database
// without a ledger, and a ledger whose version number is too high.
INSTANTIATE_TEST_SUITE_P(Files, LedgerRefusesFile, testing::Values(
    RefusedFile{"text file", [](const std::string& p) { WriteText(p, std::string(5000, 'x')); }, "is damaged or not a database"},
    RefusedFile{"damaged page of bets", [](const std::string& p) {
        MakeLedger(p);
        // Leaving WAL mode puts the content into the main file, so no log is left that could hold
        // a good copy of the page about to be overwritten.
        Exec(p, "PRAGMA journal_mode=DELETE");
        std::fstream file(p, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(4096 * 2); // the third page's b-tree header
        // SQLite counts pages from 1, so with pages of 4096 bytes offset 8192 is the start of page
        // 3. Its first byte tells the kind of page, and 0x5a is none of the kinds SQLite knows.
        file << std::string(12, '\x5a');
    }, "damaged"},
    RefusedFile{"damaged page of bets in WAL mode", [](const std::string& p) {
        MakeLedger(p);
        Exec(p, "PRAGMA journal_mode=DELETE");
        {
            // The block closes the stream, so the damage is in the file before SQLite opens it
            // again below.
            std::fstream file(p, std::ios::in | std::ios::out | std::ios::binary);
            file.seekp(4096 * 2);
            file << std::string(12, '\x5a');
        }
        // Going back to WAL mode changes the header on the first page and leaves the damaged third
        // page as it is.
        Exec(p, "PRAGMA journal_mode=WAL");
    }, "damaged"},
    RefusedFile{"damaged header", [](const std::string& p) {
        MakeLedger(p);
        Exec(p, "PRAGMA journal_mode=DELETE");
        std::fstream file(p, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(0);
        // These 22 bytes cover the 16-byte text that each SQLite file begins with, so SQLite no
        // longer takes the file for a database.
        file << "not the SQLite header!";
    }, "is damaged or not a database"},
    RefusedFile{"database of something else", [](const std::string& p) { Exec(p, "CREATE TABLE songs (title TEXT)"); },
                "is a database of something else, not a ledger"},
    RefusedFile{"ledger of a newer version", [](const std::string& p) { MakeLedger(p); Exec(p, "PRAGMA user_version = 9"); },
                "was written by a newer version (9)"}),
    LabelName());

// Write-protects the file: for root, whom permissions do not stop, as an immutable file.
bool WriteProtect(const std::string& path, bool on)
{
    // For an ordinary user taking the write permission away is enough; 0644 gives it back.
    if (geteuid() != 0)
        return chmod(path.c_str(), on ? 0444 : 0644) == 0;
    // The immutable flag stops root as well, but not every file system has it. chattr then fails,
    // the function returns false and the caller skips its test.
    const std::string command = std::string("chattr ") + (on ? "+i" : "-i") + " '" + path + "' 2>/dev/null";
    return std::system(command.c_str()) == 0;
}

TEST_F(LedgerStore, CheckedBesideReadingReadsTheSameBetsAndStillTakesChanges)
{
    {
        Result<Ledger> book = Ledger::Open(path);
        ASSERT_TRUE(book.ok());
        ASSERT_TRUE(book->Add(Single("2021-01-02", "2.37", "won")).ok());
        ASSERT_TRUE(book->Add(Single("2021-01-01", "3.10", "lost")).ok());
    }
    // Both ledgers stay open on the same file to the end, one checked within Open and one checked
    // beside reading.
    Result<Ledger> first = Ledger::Open(path);
    Result<Ledger> beside = Ledger::Open(path, Check::kBeside);
    ASSERT_TRUE(first.ok() && beside.ok());
    const std::vector<Bet> expected = *first->Bets();
    const Result<std::vector<Bet>> read = beside->Bets();
    ASSERT_TRUE(read.ok()) << read.error().message;
    // Asked after the bets were read: for a sound file the later verdict must be good as well.
    EXPECT_TRUE(beside->Checked().ok());
    ASSERT_EQ(read->size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(WriteBetRow((*read)[i]), WriteBetRow(expected[i]));
    ASSERT_TRUE(beside->Add(Single("2021-01-03", "2.00", "open")).ok());
    // The bet added through one ledger must show in the other, which was opened earlier: 2 + 1 =
    // 3.
    EXPECT_EQ(first->Bets()->size(), 3u);
}

// The reader for scoring takes the bets in the order of ids and puts them in
// the order placed after, so the bets are added out of that order here: a
// time added twice, a deleted bet, a double, a lay, a bet without tags.
TEST_F(LedgerStore, BetsToScoreHoldWhatTheScoresUseInTheOrderOfBets)
{
    Result<Ledger> book = Ledger::Open(path);
    ASSERT_TRUE(book.ok());
    // The second and fourth bet share one time, so their order cannot come from the time alone.
    std::vector<Bet> added = {Single("2021-03-01", "2.37", "won"), Single("2021-01-02 15:00", "3.10", "lost"),
                              Single("2021-02-01", "2.00", "open"), Single("2021-01-02 15:00", "1.80", "won")};
    // A double has one closing list per leg, split by the semicolon like the legs and the
    // outcomes.
    added.push_back(ReadRow(MakeRow({{kDate, "2021-01-05"}, {kStake, "5"}, {kBetType, "doubles"},
                                     {kLegs, "2.0 won;3.0 lost"}, {kClosing, "1.9 1.9;2.8 1.4"}, {kOutcome, "1;2"},
                                     {kBookmaker, "WH"}, {kSport, "tennis"}, {kMarket, "match"}})));
    added.push_back(ReadRow(MakeRow({{kDate, "2020-12-31"}, {kStake, "10"}, {kOdds, "3.0"}, {kSide, "lay"},
                                     {kCommission, "5"}, {kResult, "lost"}, {kClosing, "3.2 1.5"}, {kOutcome, "1"}, {kTags, "lay"}})));
    for (const Bet& bet : added)
        ASSERT_TRUE(book->Add(bet).ok());
    // Ids count from 1 in the order added, so 3 is the open bet of February. This leaves a gap,
    // and ids no longer match positions. By time the rest are 6, then 2 and 4 together, then 5 and
    // 1.
    ASSERT_TRUE(book->Delete(3, "test").ok());
    const Result<std::vector<Bet>> whole = book->Bets();
    const Result<ScoringBets> lean = book->BetsToScore();
    ASSERT_TRUE(whole.ok() && lean.ok());
    ASSERT_EQ(lean->placed.size(), whole->size());
    ASSERT_EQ(lean->bets.size(), whole->size());
    std::vector<const Bet*> all;
    for (std::size_t i = 0; i < whole->size(); ++i) {
        const Bet& want = (*whole)[i];
        // placed holds pointers to bets, in the order placed, while bets itself follows the ids.
        // That is why the comparison with Bets() goes through placed.
        const Bet& got = *lean->placed[i];
        // These pointers lead into whole, which must stay alive and unchanged until the scores
        // below are done.
        all.push_back(&want);
        EXPECT_EQ(got.id, want.id) << "place " << i;
        EXPECT_EQ(got.placed, want.placed);
        EXPECT_EQ(got.bookmaker, want.bookmaker);
        EXPECT_EQ(got.sport, want.sport);
        EXPECT_EQ(got.market, want.market);
        EXPECT_EQ(got.tags, want.tags);
        EXPECT_EQ(got.side, want.side);
        EXPECT_EQ(got.bet_type, want.bet_type);
        EXPECT_EQ(got.total_stake_cents, want.total_stake_cents);
        EXPECT_EQ(got.returns_cents, want.returns_cents);
        EXPECT_EQ(got.settled, want.settled);
        ASSERT_EQ(got.legs.size(), want.legs.size());
        for (std::size_t l = 0; l < want.legs.size(); ++l) {
            EXPECT_EQ(got.legs[l].price_num, want.legs[l].price_num);
            EXPECT_EQ(got.legs[l].price_den, want.legs[l].price_den);
            EXPECT_EQ(got.legs[l].closing, want.legs[l].closing);
            EXPECT_EQ(got.legs[l].outcome, want.legs[l].outcome);
        }
    }
    for (const MarginMethod method : {MarginMethod::Basic, MarginMethod::Shin}) {
        const Scores want = Score(all, method);
        const Scores got = Score(lean->placed, method);
        // The losing run and the drawdown depend on the order of the bets. The sums below are
        // compared without a tolerance, so both lists must also be added up in the same order.
        EXPECT_EQ(got.longest_losing_run, want.longest_losing_run);
        EXPECT_TRUE(got.max_drawdown == want.max_drawdown && got.profit == want.profit);
        EXPECT_EQ(got.clv_fair, want.clv_fair);
        EXPECT_EQ(got.clv_raw_weighted, want.clv_raw_weighted);
        EXPECT_EQ(got.expected_profit, want.expected_profit);
    }
}

// BetsToScore reads the tables on two connections at once: while another
// connection adds bets, each read still holds every bet it holds whole, with
// its leg and its tags.
TEST_F(LedgerStore, BetsToScoreSeeEachBetWholeWhileAnotherConnectionAddsBets)
{
    Result<Ledger> book = Ledger::Open(path);
    ASSERT_TRUE(book.ok());
    for (int i = 0; i < 2000; ++i)
        ASSERT_TRUE(book->Add(Single("2021-01-02", "2.37", "won")).ok());
    // Written by the writer thread and read by the loop below, hence atomic.
    std::atomic<bool> done{false};
    std::thread writer([&] {
        // The writer opens its own Ledger, so its changes arrive over another connection and book
        // is not shared between threads.
        Result<Ledger> other = Ledger::Open(path);
        for (int i = 0; i < 400 && other.ok(); ++i)
            if (!other->Add(Single("2021-01-0" + std::to_string(1 + i % 9), "3.10", "lost")).ok())
                break;
        // Reached also when the ledger does not open or an Add fails, so the reading loop ends in
        // those cases too. The final count then shows that bets are missing.
        done = true;
    });
    std::size_t reads = 0;
    std::size_t last = 0;
    // The second condition makes sure of one read even if the writer is done before the loop
    // starts.
    while (!done || reads == 0) {
        const Result<ScoringBets> read = book->BetsToScore();
        ASSERT_TRUE(read.ok()) << read.error().message;
        ++reads;
        // Bets are only added here, so a later read must not hold fewer than an earlier one.
        EXPECT_GE(read->bets.size(), last);
        last = read->bets.size();
        ASSERT_EQ(read->placed.size(), read->bets.size());
        for (const Bet& bet : read->bets) {
            // Both kinds of bet added here come from Single, with one leg and two tags. Fewer
            // would mean that the bet and its other rows were read from different states of the
            // file.
            ASSERT_EQ(bet.legs.size(), 1u) << "bet " << bet.id << " of " << read->bets.size();
            ASSERT_EQ(bet.tags.size(), 2u) << "bet " << bet.id << " of " << read->bets.size();
        }
    }
    // Waits until the writer has closed its ledger; then the count must be 2000 + 400.
    writer.join();
    EXPECT_EQ(book->BetsToScore()->bets.size(), 2400u);
}

TEST_F(LedgerStore, ReadOnlyFileKeepsItsBetsAndSaysWhyAChangeIsRefused)
{
    {
        Result<Ledger> book = Ledger::Open(path);
        ASSERT_TRUE(book.ok());
        ASSERT_TRUE(book->Add(Single("2021-01-02", "2.37", "won")).ok());
    }
    // The ledger was closed by the block above, which moves the content of the log into the main
    // file. The protected file therefore holds the bet on its own.
    if (!WriteProtect(path, true))
        GTEST_SKIP() << "cannot write-protect a file here";
    const std::string before = FileBytes(path);
    {
        Result<Ledger> book = Ledger::Open(path);
        // Two outcomes are accepted: the ledger opens for reading only, or Open refuses with an
        // error that names the file. In both the file must stay as it was.
        if (book.ok()) {
            EXPECT_TRUE(book->ReadOnly());
            Result<std::vector<Bet>> bets = book->Bets();
            ASSERT_TRUE(bets.ok()) << bets.error().message;
            EXPECT_EQ(bets->size(), 1u);
            Result<std::int64_t> added = book->Add(Single("2021-01-03", "2.0", "lost"));
            ASSERT_FALSE(added.ok());
            EXPECT_EQ(added.error().kind, ErrorKind::Storage);
            // The word comes from SQLite's own message for a write to a read-only database, so the
            // reason reaches the user.
            EXPECT_NE(added.error().message.find("readonly"), std::string::npos) << added.error().message;
            EXPECT_NE(added.error().message.find(path), std::string::npos) << added.error().message;
        } else {
            EXPECT_EQ(book.error().kind, ErrorKind::Storage);
            EXPECT_NE(book.error().message.find(path), std::string::npos) << book.error().message;
        }
    }
    EXPECT_TRUE(FileBytes(path) == before) << "the file changed";
    // An immutable file cannot be deleted, even by root, so the protection must be lifted before
    // the folder is cleared away.
    WriteProtect(path, false);
}

TEST_F(LedgerStore, BatchIsStoredWholeOrNotAtAll)
{
    Result<Ledger> book = Ledger::Open(path);
    ASSERT_TRUE(book.ok());
    // A bet stored beforehand shows that a failed batch takes back its own rows only.
    ASSERT_TRUE(book->Add(Single("2021-01-01", "2.0", "won")).ok());
    std::vector<Bet> batch(5, Single("2021-01-02", "2.37", "lost"));
    batch[3].stake_cents = 0; // refused by the table's check, after three rows went in
    Status stored = book->AddAll(batch);
    ASSERT_FALSE(stored.ok());
    EXPECT_EQ(stored.error().kind, ErrorKind::Storage);
    Result<std::vector<Bet>> bets = book->Bets();
    ASSERT_TRUE(bets.ok());
    EXPECT_EQ(bets->size(), 1u);
    // The same batch with its stake repaired must go in whole, so the refused attempt left nothing
    // behind that blocks it: 1 + 5 = 6.
    batch[3].stake_cents = 1000;
    ASSERT_TRUE(book->AddAll(batch).ok());
    EXPECT_EQ(book->Bets()->size(), 6u);
}

TEST_F(LedgerStore, EditAndDeleteKeepTheHistory)
{
    Result<Ledger> book = Ledger::Open(path);
    ASSERT_TRUE(book.ok());
    Result<std::int64_t> id = book->Add(Single("2021-01-02", "2.37", "open"));
    ASSERT_TRUE(id.ok());
    const Bet won = Single("2021-01-02", "2.37", "won");
    // Winning also changes the returns and the settled mark, yet the history gets a single entry,
    // for the field result. The three changes in this test make three entries.
    ASSERT_TRUE(book->Replace(*id, won, "result", "ann (test)").ok());
    Bet moved = won;
    moved.bookmaker = "WH";
    ASSERT_TRUE(book->Replace(*id, moved, "edit", "bob (test)").ok());
    ASSERT_TRUE(book->Delete(*id, "ann (test)").ok());
    EXPECT_FALSE(book->Get(*id).ok());
    // The history is read by the id after the bet itself is gone, so its entries must outlive the
    // bet.
    Result<std::vector<AuditEntry>> history = book->History(*id);
    ASSERT_TRUE(history.ok());
    ASSERT_EQ(history->size(), 3u);
    EXPECT_EQ((*history)[0].action, "result");
    EXPECT_EQ((*history)[0].field, "result");
    EXPECT_EQ((*history)[0].old_text, "open");
    EXPECT_EQ((*history)[0].new_text, "won");
    EXPECT_EQ((*history)[1].who, "bob (test)");
    EXPECT_EQ((*history)[1].field, "bookmaker");
    EXPECT_EQ((*history)[1].new_text, "WH");
    EXPECT_EQ((*history)[2].action, "delete");
    // The entry of a deletion keeps the bet's fields as text, with the values it had last: WH from
    // the second change.
    EXPECT_NE((*history)[2].old_text.find("bookmaker=WH"), std::string::npos);
    // Only the length of the time is checked, as its value differs from run to run.
    EXPECT_EQ((*history)[2].at.size(), 20u);
}

TEST_F(LedgerStore, ChangingABetThatIsNotThereIsRefused)
{
    Result<Ledger> book = Ledger::Open(path);
    ASSERT_TRUE(book.ok());
    // The ledger is new and empty, so no bet has the id 7.
    Status changed = book->Replace(7, Single("2021-01-02", "2.0", "won"), "edit", "test");
    ASSERT_FALSE(changed.ok());
    // Searching backwards from position 0 can match only at the start, so a result of 0 means that
    // the message begins with these words.
    EXPECT_EQ(changed.error().message.rfind("there is no bet 7 in the ledger", 0), 0u) << changed.error().message;
    EXPECT_FALSE(book->Delete(7, "test").ok());
}

TEST_F(LedgerStore, BetOfATypeThisProgramDoesNotKnowIsScoredAsOneLine)
{
    {
        // Opened and closed only to create the current tables, which the inserts below need.
        Result<Ledger> book = Ledger::Open(path);
        ASSERT_TRUE(book.ok());
    }
    // Written by SQL because the type 'mystery' is not known to the program. The values name no
    // columns, so they must follow the order and number of columns in the tables; a new column
    // there means a change here.
    Exec(path, "INSERT INTO bets VALUES (1, '2021-01-02', '', '', '', '', '', '', 'slip', 'mystery', 100, '', 'down',"
               " 0, 100, 600, 1);"
               "INSERT INTO legs VALUES (1, 1, '2.0', '2', '1', 'won', '1.9 1.9', 1);"
               "INSERT INTO legs VALUES (1, 2, '3.0', '3', '1', 'won', '2.8 1.4', 1);");
    Result<Ledger> book = Ledger::Open(path);
    ASSERT_TRUE(book.ok());
    const std::vector<Bet> bets = *book->Bets();
    ASSERT_EQ(bets.size(), 1u);
    const BetClv clv = ClosingLineValue(bets[0], MarginMethod::Basic);
    ASSERT_TRUE(clv.raw);
    // Taken as one line, the price is 2 * 3 = 6 and the closing price 1.9 * 2.8 = 5.32, the first
    // of each leg's list as the outcome is 1. That gives 6 / 5.32 - 1, about 0.128.
    EXPECT_DOUBLE_EQ(*clv.raw, 6 / (1.9 * 2.8) - 1);
    const std::vector<const Bet*> all{&bets[0]};
    // The stored amounts count: 600 cents returned less 100 staked.
    EXPECT_EQ(Score(all, MarginMethod::Basic).profit, 500);
}

TEST_F(LedgerStore, BackupHoldsEveryBetAndIsNeverOverwritten)
{
    Result<Ledger> book = Ledger::Open(path);
    ASSERT_TRUE(book.ok());
    ASSERT_TRUE(book->AddAll(std::vector<Bet>(50, Single("2021-01-02", "2.37", "won"))).ok());
    const std::string copy = folder.File("copy.sqlite");
    // The backup is taken while the ledger is still open, so it must also hold bets that are so
    // far only in the log.
    ASSERT_TRUE(book->Backup(copy).ok());
    Result<Ledger> restored = Ledger::Open(copy);
    ASSERT_TRUE(restored.ok()) << restored.error().message;
    EXPECT_EQ(restored->Bets()->size(), 50u);
    // The copy exists by now, so the same call must refuse and not replace it.
    Status again = book->Backup(copy);
    ASSERT_FALSE(again.ok());
    EXPECT_NE(again.error().message.find("is already there"), std::string::npos);
}

} // namespace
} // namespace kestrane::test
