#pragma once
// A thin hold on SQLite's C API: a connection and its prepared statements
// that close themselves, and every failure as a Storage Error that says what
// was being done. Parameters are always bound, never written into the SQL.

#include "odds/error.h"

#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace kestrane::ledger {

// A Storage Error from the connection's last failure, led by what was being done.
//   StorageError(db, "adding the bet") -> "adding the bet: attempt to write a readonly database"
Error StorageError(sqlite3* db, std::string_view doing);

class Statement {
public:
    Statement() = default;
    Statement(sqlite3* db, sqlite3_stmt* stmt)
        : db_(db)
        , stmt_(stmt, &sqlite3_finalize)
    {
    }

    // Bind by position, from 1; texts are copied, so they need not outlive the call.
    //   Prepare("INSERT INTO tags (bet_id, tag) VALUES (?1, ?2)"), Bind(1, 7), Bind(2, "value") -> a row 7, "value"
    void Bind(int index, std::string_view text);
    void Bind(int index, std::int64_t value);
    void BindNull(int index);

    // One step: true while a row is there, false when done, an Error for a failure.
    //   "SELECT 1" -> true, then false   a write to a read-only file -> Storage Error "doing: attempt to write a readonly database"
    Result<bool> Step(std::string_view doing);
    // Steps to the end of a statement that returns no rows, and resets it for the next use, failed or not.
    Status Run(std::string_view doing);
    void Reset();

    std::string_view Text(int column) const;
    std::int64_t Int(int column) const;
    bool IsNull(int column) const;

private:
    sqlite3* db_ = nullptr;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> stmt_{nullptr, &sqlite3_finalize};
};

class Connection {
public:
    // Opens `path` for reading and writing (reading only when the file is
    // write-protected), making the file when `create` is set.
    //   Open("/tmp/new.sqlite", true) -> a connection, the file made
    //   Open("/no/such/folder/x.sqlite", true) -> Storage Error "opening the ledger ...: unable to open database file"
    static Result<Connection> Open(const std::string& path, bool create);

    sqlite3* get() const { return db_.get(); }
    Result<Statement> Prepare(std::string_view sql) const;
    // SQL without parameters, possibly several statements.
    Status Exec(const char* sql, std::string_view doing) const;
    // The first column of the first row of a parameterless query, as an integer (0 for no row).
    //   QueryInt("PRAGMA user_version", "reading") -> 2
    Result<std::int64_t> QueryInt(const char* sql, std::string_view doing) const;
    bool ReadOnly() const { return sqlite3_db_readonly(db_.get(), "main") == 1; }

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> db_{nullptr, &sqlite3_close_v2};
};

// A write transaction begun at once (BEGIN IMMEDIATE, so that two writers
// wait on the busy timeout instead of failing halfway), rolled back unless
// committed.
class Transaction {
public:
    static Result<Transaction> Begin(const Connection& db);
    Transaction(Transaction&& other) noexcept
        : db_(other.db_)
    {
        other.db_ = nullptr;
    }
    Transaction(const Transaction&) = delete;
    ~Transaction();
    // Stores the change; on failure (a full disk) rolls it back, the Error led by `doing`.
    //   Commit("adding bets in the ledger \"l.sqlite\"") -> Storage Error "adding bets in ...: database or disk is full"
    Status Commit(std::string_view doing);

private:
    explicit Transaction(const Connection* db)
        : db_(db)
    {
    }
    const Connection* db_ = nullptr;
};

} // namespace kestrane::ledger
