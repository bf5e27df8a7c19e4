#pragma once
// The bet ledger: one SQLite file that the command line and the window share.
//
// Every change is one transaction, begun at once and waiting on the busy
// timeout for another writer, so that programs writing at the same time lose
// nothing and a process killed at any moment leaves the file as it was
// before the change or after it. The file is opened in WAL mode (readers and
// one writer at once), with foreign keys on, checked by PRAGMA
// integrity_check, and brought to the current tables by forward migrations;
// a damaged file or one of something else is refused and left untouched.

#include "ledger/bet.h"
#include "ledger/sqlite.h"
#include "odds/error.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrane::ledger {

// $XDG_DATA_HOME/kestrane/ledger.sqlite, or ~/.local/share/kestrane/ledger.sqlite
// when XDG_DATA_HOME is unset or empty.
//   XDG_DATA_HOME=/data -> "/data/kestrane/ledger.sqlite"   HOME=/home/a -> "/home/a/.local/share/kestrane/ledger.sqlite"
std::string DefaultLedgerPath();

// One change to a bet as the audit table keeps it.
struct AuditEntry {
    std::string at;     // UTC, "2021-01-02T15:04:05Z"
    std::string who;    // the user and the program: "ann (kestrane-calc)"
    std::string action; // "edit", "result" or "delete"
    std::string field;  // the column changed (as the import file names it); "" for a deletion
    std::string old_text;
    std::string new_text;
};

class Ledger {
public:
    // Opens the ledger at `path`, making it (and its folder) when it is not
    // there. Storage Errors: the file is damaged ("... is damaged: <what SQLite
    // found>; it is left as it is"), is not a ledger, is of a newer version, or
    // cannot be opened.
    static Result<Ledger> Open(const std::string& path);

    const std::string& path() const { return path_; }
    bool ReadOnly() const { return db_.ReadOnly(); }

    // Stores a bet read by ReadBetRow; its new id.
    Result<std::int64_t> Add(const Bet& bet);
    // Stores every bet or, on any failure, none (one transaction).
    Status AddAll(const std::vector<Bet>& bets);

    // Every bet, in the order placed (then by id).
    Result<std::vector<Bet>> Bets() const;
    Result<Bet> Get(std::int64_t id) const;

    // Replaces bet `id` with `edited` (read by ReadBetRow), keeping each
    // changed column's old and new text in the audit table under `action`
    // ("edit" or "result") and `who`. An Input Error when there is no such bet.
    Status Replace(std::int64_t id, const Bet& edited, std::string_view action, std::string_view who);
    // Deletes bet `id`, keeping its last row in the audit table.
    Status Delete(std::int64_t id, std::string_view who);
    Result<std::vector<AuditEntry>> History(std::int64_t id) const;

    // A copy of the whole ledger at `to` through SQLite's online backup,
    // consistent even while another program writes. A file already at `to`
    // is refused, not overwritten.
    Status Backup(const std::string& to) const;

private:
    Ledger(Connection db, std::string path)
        : db_(std::move(db))
        , path_(std::move(path))
    {
    }
    Status Insert(const Bet& bet, std::int64_t id);
    // A statement prepared once and kept for the next change (an import runs
    // the three inserts a hundred thousand times; preparing is most of their cost).
    Result<Statement*> Kept(std::optional<Statement>& kept, const char* sql);
    Status Audit(std::int64_t id, std::string_view who, std::string_view action, std::string_view field,
                 std::string_view old_text, std::string_view new_text);
    std::string Doing(std::string_view what) const;

    Connection db_;
    std::string path_;
    std::optional<Statement> insert_bet_;
    std::optional<Statement> insert_leg_;
    std::optional<Statement> insert_tag_;
};

// The user's name and the program, for the audit table.
//   USER=ann, "kestrane-calc" -> "ann (kestrane-calc)"
std::string Who(std::string_view program);

} // namespace kestrane::ledger
