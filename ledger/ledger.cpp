/*
 * Keeps bets in a SQLite file: opens and checks it, adds, changes and deletes bets, reads them
 * back, and copies the file. Opening may leave an integrity check running beside the caller;
 * adding, changing and deleting wait for its answer, while reading the bets goes ahead and asks
 * for it on failure. A bet is spread over the tables bets, legs and tags, tied by its id, so it is
 * written within one transaction and put together again by id. A change or deletion records the
 * old texts in the audit table in that same transaction.
 */
#include "ledger/ledger.h"

#include "ledger/betrow.h"
#include "ledger/schema.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <thread>

namespace kestrane::ledger {
namespace {

// Steps through every row of `sql`, handing each to `take`.
template <class Take>
Status EachRow(const Connection& db, const char* sql, const std::string& doing, Take&& take)
{
    // `take` gets the statement itself, which moves on at the next Step, so it must copy what it
    // wants to keep. An empty result is Ok without a call to it; an error in mid-read comes after
    // some rows have already been handed over.
    Result<Statement> rows = db.Prepare(sql);
    if (!rows.ok())
        return Fail(std::move(rows).error());
    for (;;) {
        Result<bool> row = rows->Step(doing);
        if (!row.ok())
            return Fail(std::move(row).error());
        if (!*row)
            return Ok();
        take(*rows);
    }
}


// Long enough for eight writers adding bets one transaction each.
constexpr int kBusyMilliseconds = 30000;

std::string Named(const std::string& path) { return "the ledger \"" + path + "\""; }

// The pragma's first answer, retried while another connection holds the
// lock it needs (journal_mode does not wait on the busy timeout).
Result<std::string> PragmaText(const Connection& db, const char* sql, std::string_view doing)
{
    // A statement is prepared afresh for each try. With 10 ms between tries and some 3000 of them
    // the wait comes to about 30 seconds, the same as kBusyMilliseconds.
    for (int attempt = 0;; ++attempt) {
        Result<Statement> stmt = db.Prepare(sql);
        if (!stmt.ok())
            return Fail(std::move(stmt).error());
        Result<bool> row = stmt->Step(doing);
        if (row.ok())
            return *row ? std::string(stmt->Text(0)) : std::string();
        // The low byte is SQLite's primary result code: an extended code such as
        // SQLITE_BUSY_SNAPSHOT, 517, comes down to 5, SQLITE_BUSY.
        const int code = sqlite3_errcode(db.get()) & 0xff;
        if ((code != SQLITE_BUSY && code != SQLITE_LOCKED) || attempt > 3000)
            return Fail(std::move(row).error());
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

Status CheckIntact(const Connection& db, const std::string& path)
{
    // integrity_check answers with one row "ok" for a whole file and otherwise with rows that name
    // problems, of which the first is read here.
    Result<std::string> check = PragmaText(db, "PRAGMA integrity_check", "checking " + Named(path));
    if (!check.ok()) {
        // These two codes mean that the file's content is at fault. A failure of another kind,
        // such as a busy file, keeps its own message, since restoring a backup would not help
        // there.
        const int code = sqlite3_errcode(db.get()) & 0xff;
        if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT)
            return Fail(ErrorKind::Storage, Named(path) + " is damaged or not a database (" + check.error().message
                                                + "); it is left as it is: restore a backup or choose another file");
        return Fail(std::move(check).error());
    }
    if (*check != "ok")
        return Fail(ErrorKind::Storage, Named(path) + " is damaged: " + check->substr(0, 300)
                                            + "; it is left as it is: restore a backup or choose another file");
    return Ok();
}

} // namespace

std::string DefaultLedgerPath()
{
    // An empty XDG_DATA_HOME counts as unset. "/data" gives "/data/kestrane/ledger.sqlite";
    // without it the path starts at HOME, or at the current folder when HOME is unset.
    const char* data = std::getenv("XDG_DATA_HOME");
    std::string base;
    if (data != nullptr && *data != '\0') {
        base = data;
    } else {
        const char* home = std::getenv("HOME");
        base = std::string(home != nullptr ? home : ".") + "/.local/share";
    }
    return base + "/kestrane/ledger.sqlite";
}

std::string Who(std::string_view program)
{
    const char* user = std::getenv("USER");
    return std::string(user != nullptr && *user != '\0' ? user : "unknown") + " (" + std::string(program) + ")";
}

// The journal mode is set and the schema migrated after the file has been looked at, so a file
// turned down by CheckKnown or by the integrity check has not been changed by those steps. Where
// Open fails with a check still running, it returns once that check is done, because the last
// handle on a std::async result blocks until its task ends.
Result<Ledger> Ledger::Open(const std::string& path, Check check)
{
    std::error_code error;
    const std::filesystem::path file(path);
    if (file.has_parent_path() && !std::filesystem::exists(file, error))
        std::filesystem::create_directories(file.parent_path(), error);
    Result<Connection> db = Connection::Open(path, true);
    if (!db.ok())
        return Fail(std::move(db).error());
    sqlite3_busy_timeout(db->get(), kBusyMilliseconds);
    std::shared_future<Status> beside;
    if (check == Check::kBeside) {
        // The check has a connection of its own and a copy of the path, so it shares nothing with
        // `db` and can go on after Open has returned; the ledger keeps the future.
        beside = std::async(std::launch::async, [path] {
                     Result<Connection> own = Connection::Open(path, false);
                     if (!own.ok())
                         return Status(Fail(std::move(own).error()));
                     sqlite3_busy_timeout(own->get(), kBusyMilliseconds);
                     return CheckIntact(*own, path);
                 }).share();
    } else if (Status intact = CheckIntact(*db, path); !intact.ok()) {
        return Fail(std::move(intact).error());
    }
    // What went wrong, or the check's Error where it found the file damaged.
    const auto failed = [&beside](Error failure) -> Error {
        // Damage in the file can make a later step fail with a message that does not say so. The
        // check is therefore waited for, and its error, if it has one, takes the place of the
        // failure.
        if (beside.valid() && !beside.get().ok())
            return beside.get().error();
        return failure;
    };
    if (Status known = CheckKnown(*db, path); !known.ok())
        return Fail(failed(std::move(known).error()));
    if (beside.valid()) {
        // A whole ledger in WAL mode at the current version needs no writing to open.
        Result<std::string> mode = PragmaText(*db, "PRAGMA journal_mode", "opening " + Named(path));
        Result<std::int64_t> version = db->QueryInt("PRAGMA user_version", "opening " + Named(path));
        if (!mode.ok())
            return Fail(failed(std::move(mode).error()));
        if (!version.ok())
            return Fail(failed(std::move(version).error()));
        // Setting WAL or migrating would write to the file, so here the check has to finish first.
        // A new file goes this way too, as its journal mode is not yet "wal".
        if (*mode != "wal" || *version != kSchemaVersion) {
            if (const Status& intact = beside.get(); !intact.ok())
                return Fail(intact.error());
        }
    }
    if (!db->ReadOnly()) {
        Result<std::string> mode = PragmaText(*db, "PRAGMA journal_mode=WAL", "opening " + Named(path));
        if (!mode.ok())
            return Fail(failed(std::move(mode).error()));
    }
    // SQLite leaves foreign keys unenforced unless each connection asks, and ignores the request
    // inside a transaction, so it is made here, outside one and before Migrate.
    if (Status keys = db->Exec("PRAGMA foreign_keys=ON", "opening " + Named(path)); !keys.ok())
        return Fail(failed(std::move(keys).error()));
    if (Status migrated = Migrate(*db, path); !migrated.ok())
        return Fail(failed(std::move(migrated).error()));
    return Ledger(std::move(*db), path, std::move(beside));
}

Status Ledger::Checked() const
{
    // No future means that Open ran the check itself and it passed. Otherwise this blocks until
    // the background check is done; a shared_future can be asked again, so later calls get the
    // same answer at once.
    if (!check_.valid())
        return Ok();
    return check_.get();
}

Error Ledger::Explained(Error failure) const
{
    if (Status intact = Checked(); !intact.ok())
        return std::move(intact).error();
    return failure;
}

std::string Ledger::Doing(std::string_view what) const { return std::string(what) + " in " + Named(path_); }

Result<Statement*> Ledger::Kept(std::optional<Statement>& kept, const char* sql)
{
    // Prepared at first use and kept in the member, so a long import parses each INSERT once. The
    // pointer leads into that member and lasts as long as it holds the statement.
    if (!kept) {
        Result<Statement> prepared = db_.Prepare(sql);
        if (!prepared.ok())
            return Fail(std::move(prepared).error());
        kept.emplace(std::move(*prepared));
    }
    return &*kept;
}

// Writes one bet as several statements, one for the bet and one for each leg and tag, so the
// caller must hold a transaction: a failure part way would otherwise leave a bet without all its
// legs. An `id` of 0 asks for a new one; Replace passes the old id to keep it.
Status Ledger::Insert(const Bet& bet, std::int64_t id)
{
    Result<Statement*> row = Kept(insert_bet_,
        "INSERT INTO bets (id, placed, bookmaker, sport, event, market, selection, note, side, bet_type,"
        " stake_cents, terms, rounding, commission, total_stake_cents, returns_cents, settled)"
        " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17)");
    if (!row.ok())
        return Fail(std::move(row).error());
    Statement* const bet_row = *row;
    // Null makes SQLite choose the id. It is bound outright because SQLite keeps bindings from one
    // run of a statement to the next, where the last bet's id could still stand.
    if (id == 0)
        bet_row->BindNull(1);
    else
        bet_row->Bind(1, id);
    bet_row->Bind(2, bet.placed);
    bet_row->Bind(3, bet.bookmaker);
    bet_row->Bind(4, bet.sport);
    bet_row->Bind(5, bet.event);
    bet_row->Bind(6, bet.market);
    bet_row->Bind(7, bet.selection);
    bet_row->Bind(8, bet.note);
    bet_row->Bind(9, std::string_view(SideName(bet.side)));
    bet_row->Bind(10, bet.bet_type);
    bet_row->Bind(11, bet.stake_cents);
    bet_row->Bind(12, bet.terms);
    bet_row->Bind(13, bet.rounding);
    bet_row->Bind(14, std::int64_t{bet.commission});
    bet_row->Bind(15, bet.total_stake_cents);
    bet_row->Bind(16, bet.returns_cents);
    bet_row->Bind(17, std::int64_t{bet.settled ? 1 : 0});
    if (Status done = bet_row->Run(Doing("adding a bet")); !done.ok())
        return done;
    const std::int64_t stored = id == 0 ? sqlite3_last_insert_rowid(db_.get()) : id;

    Result<Statement*> kept_leg = Kept(insert_leg_,
        "INSERT INTO legs (bet_id, number, price, price_num, price_den, result, closing, outcome)"
        " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
    if (!kept_leg.ok())
        return Fail(std::move(kept_leg).error());
    Statement* const leg = *kept_leg;
    for (std::size_t i = 0; i < bet.legs.size(); ++i) {
        const LedgerLeg& l = bet.legs[i];
        leg->Bind(1, stored);
        // Numbers start at 1 and give the legs' order back on reading, where the rows are sorted
        // by them.
        leg->Bind(2, static_cast<std::int64_t>(i + 1));
        leg->Bind(3, l.price);
        leg->Bind(4, l.price_num);
        leg->Bind(5, l.price_den);
        leg->Bind(6, l.result);
        leg->Bind(7, l.closing);
        leg->Bind(8, std::int64_t{l.outcome});
        if (Status done = leg->Run(Doing("adding a bet's leg")); !done.ok())
            return done;
    }
    if (!bet.tags.empty()) {
        Result<Statement*> kept_tag = Kept(insert_tag_, "INSERT INTO tags (bet_id, tag) VALUES (?1, ?2)");
        if (!kept_tag.ok())
            return Fail(std::move(kept_tag).error());
        Statement* const tag = *kept_tag;
        for (const std::string& t : bet.tags) {
            tag->Bind(1, stored);
            tag->Bind(2, t);
            if (Status done = tag->Run(Doing("adding a bet's tag")); !done.ok())
                return done;
        }
    }
    return Ok();
}

Result<std::int64_t> Ledger::Add(const Bet& bet)
{
    // The check is waited for before anything is written, so no bet goes into a file found
    // damaged.
    if (Status intact = Checked(); !intact.ok())
        return Fail(std::move(intact).error());
    Result<Transaction> transaction = Transaction::Begin(db_);
    if (!transaction.ok())
        return Fail(Error{ErrorKind::Storage, Doing("adding a bet") + ": " + transaction.error().message});
    if (Status done = Insert(bet, 0); !done.ok())
        return Fail(std::move(done).error());
    const std::int64_t id = sqlite3_last_insert_rowid(db_.get());
    if (Status done = transaction->Commit(Doing("adding a bet")); !done.ok())
        return Fail(std::move(done).error());
    return id;
}

Status Ledger::AddAll(const std::vector<Bet>& bets)
{
    if (Status intact = Checked(); !intact.ok())
        return intact;
    // One transaction covers the whole list: a bet that fails ends the call before Commit, and
    // there is one commit to wait for instead of one a bet.
    Result<Transaction> transaction = Transaction::Begin(db_);
    if (!transaction.ok())
        return Fail(Error{ErrorKind::Storage, Doing("adding bets") + ": " + transaction.error().message});
    for (const Bet& bet : bets)
        if (Status done = Insert(bet, 0); !done.ok())
            return done;
    return transaction->Commit(Doing("adding bets"));
}

Result<std::vector<Bet>> Ledger::Bets() const
{
    Result<std::vector<Bet>> bets = ReadBets();
    if (!bets.ok())
        return Fail(Explained(std::move(bets).error()));
    return bets;
}

Result<std::vector<Bet>> Ledger::ReadBets() const
{
    const std::string doing = Doing("reading the bets");
    Result<std::int64_t> most = db_.QueryInt("SELECT coalesce(max(id), 0) FROM bets", doing);
    if (!most.ok())
        return Fail(std::move(most).error());
    Result<std::int64_t> count = db_.QueryInt("SELECT count(*) FROM bets", doing);
    if (!count.ok())
        return Fail(std::move(count).error());
    // Each bet's place in the list by its id, for its legs and tags, which come in the order of ids.
    std::vector<std::int32_t> place(static_cast<std::size_t>(*most) + 1, -1);
    std::vector<Bet> bets;
    bets.reserve(static_cast<std::size_t>(*count));
    Status read = EachRow(db_, "SELECT id, placed, bookmaker, sport, event, market, selection, note, side, bet_type,"
        " stake_cents, terms, rounding, commission, total_stake_cents, returns_cents, settled FROM bets"
        " ORDER BY placed, id", doing, [&](const Statement& row) {
            // A file changed since the largest id was read holds ids past it: those bets wait for the next read.
            const std::int64_t id = row.Int(0);
            if (id < 0 || id > *most)
                return;
            Bet& bet = bets.emplace_back();
            bet.id = id;
            // The index is kept and not a pointer, as the list may still grow and move. Bets 7 and
            // 2, placed in that order, give place[7] = 0 and place[2] = 1.
            place[static_cast<std::size_t>(id)] = static_cast<std::int32_t>(bets.size() - 1);
            bet.placed = row.Text(1);
            bet.bookmaker = row.Text(2);
            bet.sport = row.Text(3);
            bet.event = row.Text(4);
            bet.market = row.Text(5);
            bet.selection = row.Text(6);
            bet.note = row.Text(7);
            bet.side = SideStored(row.Text(8));
            bet.bet_type = row.Text(9);
            bet.stake_cents = row.Int(10);
            bet.terms = row.Text(11);
            bet.rounding = row.Text(12);
            bet.commission = static_cast<int>(row.Int(13));
            bet.total_stake_cents = row.Int(14);
            bet.returns_cents = row.Int(15);
            bet.settled = row.Int(16) != 0;
        });
    if (!read.ok())
        return Fail(std::move(read).error());
    const auto bet_of = [&](std::int64_t id) -> Bet* {
        // Covers ids that the query above did not deliver, such as a bet added since: their legs
        // and tags are skipped. The pointer returned holds because the list no longer grows.
        if (id < 0 || id > *most || place[static_cast<std::size_t>(id)] < 0)
            return nullptr;
        return &bets[static_cast<std::size_t>(place[static_cast<std::size_t>(id)])];
    };
    read = EachRow(db_, "SELECT bet_id, price, price_num, price_den, result, closing, outcome FROM legs"
        " ORDER BY bet_id, number", doing, [&](const Statement& row) {
            Bet* bet = bet_of(row.Int(0));
            if (bet == nullptr)
                return;
            LedgerLeg& leg = bet->legs.emplace_back();
            leg.price = row.Text(1);
            leg.price_num = row.Text(2);
            leg.price_den = row.Text(3);
            leg.result = row.Text(4);
            leg.closing = row.Text(5);
            leg.outcome = static_cast<int>(row.Int(6));
        });
    if (!read.ok())
        return Fail(std::move(read).error());
    read = EachRow(db_, "SELECT bet_id, tag FROM tags ORDER BY bet_id, tag", doing, [&](const Statement& row) {
        if (Bet* bet = bet_of(row.Int(0)))
            bet->tags.emplace_back(row.Text(1));
    });
    if (!read.ok())
        return Fail(std::move(read).error());
    return bets;
}

Result<ScoringBets> Ledger::BetsToScore() const
{
    Result<ScoringBets> bets = ReadBetsToScore();
    if (!bets.ok())
        return Fail(Explained(std::move(bets).error()));
    return bets;
}

namespace {

// What ReadBetsToScore reads beside the bets: each bet's legs and each
// bet's tags, with the bets' ids, in the order of ids; and the ids in the order placed.
struct BesideBets {
    // leg_bets[i] owns legs[i], and tag_bets[i] owns tags[i]; a bet without tags has no entry. One
    // thread may fill the two leg fields while another fills the other three, which needs no lock
    // as long as that split is kept.
    std::vector<std::int64_t> leg_bets;
    std::vector<std::vector<LedgerLeg>> legs;
    std::vector<std::int64_t> tag_bets;
    std::vector<std::vector<std::string>> tags;
    std::vector<std::int64_t> placed_ids;
};

// The item of bet `id`'s list, a new list where the id is not the last one's.
template <class Item>
Item& ItemOf(std::vector<std::int64_t>& ids, std::vector<std::vector<Item>>& lists, std::int64_t id)
{
    // Works because the rows come sorted by bet id: rows for bets 4, 4, 9 give ids {4, 9} and
    // lists of two items and one. Unsorted rows would open a second list for the same bet.
    if (ids.empty() || ids.back() != id) {
        ids.push_back(id);
        lists.emplace_back();
    }
    return lists.back().emplace_back();
}

Status ReadLegs(const Connection& db, const std::string& doing, BesideBets& out)
{
    // Scoring uses the exact price, the book and the outcome, so the price as typed and the result
    // are not read and keep their defaults.
    return EachRow(db, "SELECT bet_id, price_num, price_den, closing, outcome FROM legs ORDER BY bet_id, number",
                   doing, [&out](const Statement& row) {
                       LedgerLeg& leg = ItemOf(out.leg_bets, out.legs, row.Int(0));
                       leg.price_num = row.Text(1);
                       leg.price_den = row.Text(2);
                       leg.closing = row.Text(3);
                       leg.outcome = static_cast<int>(row.Int(4));
                   });
}

// A failure in the tags skips the order. INDEXED BY makes SQLite refuse the statement if that
// index cannot be used, rather than fall back on another plan.
Status ReadTagsAndOrder(const Connection& db, const std::string& doing, BesideBets& out)
{
    if (Status tags = EachRow(db, "SELECT bet_id, tag FROM tags ORDER BY bet_id, tag", doing,
                              [&out](const Statement& row) { ItemOf(out.tag_bets, out.tags, row.Int(0)) = row.Text(1); });
        !tags.ok())
        return tags;
    // From the index of placing alone (it holds the id): the table's order and
    // then this one are two scans, where reading the bets in the order placed
    // would look each row up from the index.
    return EachRow(db, "SELECT id FROM bets INDEXED BY bets_placed ORDER BY placed, id", doing,
                   [&out](const Statement& row) { out.placed_ids.push_back(row.Int(0)); });
}

// Begins a read transaction on `db` and reads from it, so that it holds the file as of now.
Status BeginRead(const Connection& db, const std::string& doing)
{
    if (Status begun = db.Exec("BEGIN", doing); !begun.ok())
        return begun;
    // A plain BEGIN is deferred: SQLite fixes what the transaction sees at its first read, not at
    // BEGIN. One row is enough for that, and an empty table does as well.
    return EachRow(db, "SELECT 1 FROM legs LIMIT 1", doing, [](const Statement&) {});
}

// Ends a read transaction on leaving the scope, by whichever return. A null `db` has nothing to
// end; otherwise the connection must outlive this object.
struct EndRead {
    const Connection* db;
    ~EndRead()
    {
        if (db != nullptr)
            sqlite3_exec(db->get(), "COMMIT", nullptr, nullptr, nullptr);
    }
};

// `count` more connections, each in a read transaction that sees what `db`'s
// read transaction sees, all begun here while the lock that every change
// takes is held; none, and `db` in no transaction, where that lock is not to
// be had at once.
std::vector<Connection> MoreReaders(const std::string& path, const std::string& doing, const Connection& db,
                                    int count)
{
    // This connection exists for the lock alone and gets no busy timeout here, so that BEGIN
    // IMMEDIATE does not wait while another writer is at work. A read-only one could not take the
    // lock.
    Result<Connection> lock = Connection::Open(path, false);
    if (!lock.ok() || lock->ReadOnly())
        return {};
    std::vector<Connection> readers;
    // The readers are opened before the lock is taken, which keeps the time that writers are shut
    // out down to the few reads that begin the transactions.
    for (int i = 0; i < count; ++i) {
        Result<Connection> reader = Connection::Open(path, false);
        if (!reader.ok())
            return {};
        sqlite3_busy_timeout(reader->get(), kBusyMilliseconds);
        readers.push_back(std::move(*reader));
    }
    if (!lock->Exec("BEGIN IMMEDIATE", doing).ok())
        return {};
    // While the lock is held no other connection can commit a change, yet SQLite lets readers
    // begin under it, so these transactions start from the same state. After one failure the rest
    // are not begun.
    bool begun = BeginRead(db, doing).ok();
    for (const Connection& reader : readers)
        begun = begun && BeginRead(reader, doing).ok();
    sqlite3_exec(lock->get(), "ROLLBACK", nullptr, nullptr, nullptr); // writers wait no longer than this
    if (!begun) {
        // The caller then falls back on `db` alone and begins anew, which would fail inside a
        // transaction still open.
        sqlite3_exec(db.get(), "COMMIT", nullptr, nullptr, nullptr);
        return {};
    }
    return readers;
}

} // namespace

Result<ScoringBets> Ledger::ReadBetsToScore() const
{
    const std::string doing = Doing("reading the bets");
    // The legs on a second connection and the tags and the order placed on a
    // third, while this one reads the bets, all as of one moment (see
    // MoreReaders); else all here, one table after another.
    std::vector<Connection> more = MoreReaders(path_, doing, db_, 2);
    // `db_` is in a read transaction on both ways from here: begun by MoreReaders, or just below.
    // The guards are declared after `more`, so they commit before the connections close.
    const EndRead end_read{&db_};
    if (more.empty())
        if (Status begun = BeginRead(db_, doing); !begun.ok())
            return Fail(std::move(begun).error());
    const EndRead end_legs{more.empty() ? nullptr : &more[0]};
    const EndRead end_tags{more.empty() ? nullptr : &more[1]};
    BesideBets beside;
    // Declared after everything the tasks use by reference: should this function be left early,
    // the futures go first, and their destructors wait for the tasks.
    std::future<Status> legs_read;
    std::future<Status> tags_read;
    if (!more.empty()) {
        legs_read = std::async(std::launch::async, [&] { return ReadLegs(more[0], doing, beside); });
        tags_read = std::async(std::launch::async, [&] { return ReadTagsAndOrder(more[1], doing, beside); });
    }

    ScoringBets read;
    std::vector<Bet>& bets = read.bets;
    Status bets_read = [&]() -> Status {
        Result<std::int64_t> count = db_.QueryInt("SELECT count(*) FROM bets", doing);
        if (!count.ok())
            return Fail(std::move(count).error());
        // A million bets are half a gigabyte: grown by doubling they would be moved and faulted in twice over.
        bets.reserve(static_cast<std::size_t>(std::clamp<std::int64_t>(*count, 0, 1 << 26)));
        // In the order of ids, the table's own, which needs no look-up from the
        // index of placing for each row; put in the order placed after.
        return EachRow(db_, "SELECT id, placed, bookmaker, sport, market, side, bet_type,"
                            " total_stake_cents, returns_cents, settled FROM bets ORDER BY id",
                       doing, [&bets](const Statement& row) {
                           Bet& bet = bets.emplace_back();
                           bet.id = row.Int(0);
                           bet.placed = row.Text(1);
                           bet.bookmaker = row.Text(2);
                           bet.sport = row.Text(3);
                           bet.market = row.Text(4);
                           bet.side = SideStored(row.Text(5));
                           bet.bet_type = row.Text(6);
                           bet.total_stake_cents = row.Int(7);
                           bet.returns_cents = row.Int(8);
                           bet.settled = row.Int(9) != 0;
                       });
    }();
    // Both tasks are waited for before an error is returned. With no extra readers these are Ok
    // for now and the reads follow below.
    Status legs_done = more.empty() ? Status(Ok()) : legs_read.get();
    Status tags_done = more.empty() ? Status(Ok()) : tags_read.get();
    if (!bets_read.ok())
        return Fail(std::move(bets_read).error());
    if (more.empty()) {
        legs_done = ReadLegs(db_, doing, beside);
        if (legs_done.ok())
            tags_done = ReadTagsAndOrder(db_, doing, beside);
    }
    if (!legs_done.ok())
        return Fail(std::move(legs_done).error());
    if (!tags_done.ok())
        return Fail(std::move(tags_done).error());

    // Legs and tags come in the order of their bets' ids too: each list is
    // matched to its bet by walking both together.
    const auto attach = [&bets](const std::vector<std::int64_t>& owners, auto& lists, auto member) {
        // Neither position goes back, so this takes one pass. Bets 1, 3, 5 with owners 3, 4: `at`
        // stops at bet 3, which takes its list, then at bet 5, and the list of owner 4 is dropped.
        std::size_t at = 0;
        for (std::size_t i = 0; i < owners.size(); ++i) {
            while (at < bets.size() && bets[at].id < owners[i])
                ++at;
            if (at < bets.size() && bets[at].id == owners[i])
                bets[at].*member = std::move(lists[i]);
        }
    };
    attach(beside.leg_bets, beside.legs, &Bet::legs);
    attach(beside.tag_bets, beside.tags, &Bet::tags);

    // The bets were read by id, so these are in rising order, as the binary search below needs.
    std::vector<std::int64_t> ids;
    ids.reserve(bets.size());
    for (const Bet& bet : bets)
        ids.push_back(bet.id);
    if (beside.placed_ids.size() != bets.size())
        return Fail(ErrorKind::Storage, doing + ": the index of placing does not match the bets");
    read.placed.reserve(bets.size());
    for (const std::int64_t id : beside.placed_ids) {
        const auto found = std::lower_bound(ids.begin(), ids.end(), id);
        if (found == ids.end() || *found != id)
            return Fail(ErrorKind::Storage, doing + ": the index of placing does not match the bets");
        // The pointers lead into read.bets, so that list must not grow or be copied from here on;
        // moving it keeps them valid.
        read.placed.push_back(&bets[static_cast<std::size_t>(found - ids.begin())]);
    }
    return read;
}

Result<Bet> Ledger::Get(std::int64_t id) const
{
    // One bet is a small read; the whole-ledger reader keeps one way of reading a bet.
    Result<std::vector<Bet>> bets = Bets();
    if (!bets.ok())
        return Fail(std::move(bets).error());
    // The bet is moved out, as the list is thrown away here. An id not found counts as the
    // caller's mistake, hence an Input error and not a Storage one.
    for (Bet& bet : *bets)
        if (bet.id == id)
            return std::move(bet);
    return Fail(ErrorKind::Input, "there is no bet " + std::to_string(id) + " in " + Named(path_));
}

Status Ledger::Audit(std::int64_t id, std::string_view who, std::string_view action, std::string_view field,
                     std::string_view old_text, std::string_view new_text)
{
    Result<Statement> row =
        db_.Prepare("INSERT INTO audit (bet_id, who, action, field, old, new) VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
    if (!row.ok())
        return Fail(std::move(row).error());
    row->Bind(1, id);
    row->Bind(2, who);
    row->Bind(3, action);
    row->Bind(4, field);
    row->Bind(5, old_text);
    row->Bind(6, new_text);
    return row->Run(Doing("keeping the bet's history"));
}

Status Ledger::Replace(std::int64_t id, const Bet& edited, std::string_view action, std::string_view who)
{
    if (Status intact = Checked(); !intact.ok())
        return intact;
    Result<Bet> old = Get(id);
    if (!old.ok())
        return Fail(std::move(old).error());
    Result<Transaction> transaction = Transaction::Begin(db_);
    if (!transaction.ok())
        return Fail(Error{ErrorKind::Storage, Doing("changing a bet") + ": " + transaction.error().message});
    // The bets are compared as written rows, and each column that differs gets its own audit row,
    // such as stake from "10.00" to "12.50". An edit that changes no text leaves no history.
    const BetRow before = WriteBetRow(*old);
    const BetRow after = WriteBetRow(edited);
    for (std::size_t column = 0; column < kColumns.size(); ++column)
        if (before[column] != after[column])
            if (Status kept = Audit(id, who, action, kColumns[column], before[column], after[column]); !kept.ok())
                return kept;
    // The row is deleted and inserted again under the same id rather than updated, so Insert stays
    // the one writer of a bet. The audit rows and the change share one transaction and are
    // committed together.
    Result<Statement> remove = db_.Prepare("DELETE FROM bets WHERE id = ?1");
    if (!remove.ok())
        return Fail(std::move(remove).error());
    remove->Bind(1, id);
    if (Status done = remove->Run(Doing("changing a bet")); !done.ok())
        return done;
    if (Status done = Insert(edited, id); !done.ok())
        return done;
    return transaction->Commit(Doing("changing a bet"));
}

Status Ledger::Delete(std::int64_t id, std::string_view who)
{
    if (Status intact = Checked(); !intact.ok())
        return intact;
    Result<Bet> old = Get(id);
    if (!old.ok())
        return Fail(std::move(old).error());
    Result<Transaction> transaction = Transaction::Begin(db_);
    if (!transaction.ok())
        return Fail(Error{ErrorKind::Storage, Doing("deleting a bet") + ": " + transaction.error().message});
    // A deletion gets one audit row with the whole bet in it, empty columns left out:
    // "date=2021-01-02, stake=10.00, odds=2.37".
    std::string last;
    const BetRow row = WriteBetRow(*old);
    for (std::size_t column = 0; column < kColumns.size(); ++column)
        if (!row[column].empty())
            last += (last.empty() ? "" : ", ") + std::string(kColumns[column]) + "=" + row[column];
    if (Status kept = Audit(id, who, "delete", "", last, ""); !kept.ok())
        return kept;
    Result<Statement> remove = db_.Prepare("DELETE FROM bets WHERE id = ?1");
    if (!remove.ok())
        return Fail(std::move(remove).error());
    remove->Bind(1, id);
    if (Status done = remove->Run(Doing("deleting a bet")); !done.ok())
        return done;
    return transaction->Commit(Doing("deleting a bet"));
}

Result<std::vector<AuditEntry>> Ledger::History(std::int64_t id) const
{
    // Rows come in the order of their ids. An id without audit rows gives an empty list, not an
    // error.
    Result<Statement> rows =
        db_.Prepare("SELECT at, who, action, field, old, new FROM audit WHERE bet_id = ?1 ORDER BY id");
    if (!rows.ok())
        return Fail(std::move(rows).error());
    rows->Bind(1, id);
    std::vector<AuditEntry> entries;
    for (;;) {
        Result<bool> row = rows->Step(Doing("reading the bet's history"));
        if (!row.ok())
            return Fail(std::move(row).error());
        if (!*row)
            return entries;
        entries.push_back(AuditEntry{std::string(rows->Text(0)), std::string(rows->Text(1)),
                                     std::string(rows->Text(2)), std::string(rows->Text(3)),
                                     std::string(rows->Text(4)), std::string(rows->Text(5))});
    }
}

Status Ledger::Backup(const std::string& to) const
{
    // SQLite's backup replaces what the target database holds, so a file already there is refused
    // before it is opened.
    std::error_code error;
    if (std::filesystem::exists(to, error))
        return Fail(ErrorKind::Io, "the backup \"" + to + "\" is already there; it is not overwritten");
    Result<Connection> copy = Connection::Open(to, true);
    if (!copy.ok())
        return Fail(std::move(copy).error());
    sqlite3_backup* backup = sqlite3_backup_init(copy->get(), "main", db_.get(), "main");
    // sqlite3_backup_init leaves its error on the target connection, so it is read from there. The
    // target is then removed, or a second try would be refused as a backup already there.
    if (backup == nullptr) {
        Error failed = StorageError(copy->get(), "backing up " + Named(path_) + " to \"" + to + "\"");
        std::filesystem::remove(to, error);
        return Fail(std::move(failed));
    }
    int rc = SQLITE_OK;
    do {
        // -1 copies all remaining pages in one step. Busy and locked are passing states, waited
        // out 10 ms at a time; another code, SQLITE_DONE for success included, ends the loop.
        rc = sqlite3_backup_step(backup, -1);
        if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
            sqlite3_sleep(10);
    } while (rc == SQLITE_OK || rc == SQLITE_BUSY || rc == SQLITE_LOCKED);
    sqlite3_backup_finish(backup);
    if (rc != SQLITE_DONE) {
        Error failed{ErrorKind::Storage, "backing up " + Named(path_) + " to \"" + to + "\": " + sqlite3_errstr(rc)};
        std::filesystem::remove(to, error);
        return Fail(std::move(failed));
    }
    return Ok();
}

} // namespace kestrane::ledger
