/*
 * Wraps SQLite handles so that they free themselves and failures come back as Errors. A statement
 * is prepared, bound, stepped and read, then reset before its next use. A Transaction rolls back
 * on destruction unless Commit was called. Statements and transactions hold plain pointers to
 * their connection, so it must outlive them, and a Connection must not be moved during a
 * transaction.
 */
#include "ledger/sqlite.h"

namespace kestrane::ledger {

// Copies the message at once, because a later call on the same connection can replace it. SQLite
// leaves the handle null only when it cannot allocate one.
Error StorageError(sqlite3* db, std::string_view doing)
{
    std::string message(doing);
    message += ": ";
    message += db != nullptr ? sqlite3_errmsg(db) : "out of memory";
    return Error{ErrorKind::Storage, std::move(message)};
}

void Statement::Bind(int index, std::string_view text)
{
    sqlite3_bind_text64(stmt_.get(), index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void Statement::Bind(int index, std::int64_t value) { sqlite3_bind_int64(stmt_.get(), index, value); }

void Statement::BindNull(int index) { sqlite3_bind_null(stmt_.get(), index); }

Result<bool> Statement::Step(std::string_view doing)
{
    const int rc = sqlite3_step(stmt_.get());
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    return Fail(StorageError(db_, doing));
}

Status Statement::Run(std::string_view doing)
{
    for (;;) {
        Result<bool> row = Step(doing);
        if (!row.ok()) {
            Reset();
            return Fail(std::move(row).error());
        }
        if (!*row)
            break;
    }
    Reset();
    return Ok();
}

void Statement::Reset()
{
    sqlite3_reset(stmt_.get());
    // A reset alone keeps the old bindings. Clearing them makes a parameter left unbound NULL
    // instead of the previous row's value.
    sqlite3_clear_bindings(stmt_.get());
}

std::string_view Statement::Text(int column) const
{
    // The text is fetched before its length, since fetching may convert the value. The view points
    // into SQLite's memory and ends with the next Step or Reset. NULL reads as empty; IsNull tells
    // them apart.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_.get(), column));
    if (text == nullptr)
        return {};
    return {text, static_cast<std::size_t>(sqlite3_column_bytes(stmt_.get(), column))};
}

std::int64_t Statement::Int(int column) const { return sqlite3_column_int64(stmt_.get(), column); }

// Ask this before Text or Int on the same column: SQLite leaves the type undefined after a
// conversion.
bool Statement::IsNull(int column) const { return sqlite3_column_type(stmt_.get(), column) == SQLITE_NULL; }

Result<Connection> Connection::Open(const std::string& path, bool create)
{
    sqlite3* raw = nullptr;
    // Without SQLite's mutex, a connection must not be used by two threads at once.
    const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0) | SQLITE_OPEN_NOMUTEX;
    const int rc = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
    Connection connection;
    // A failed open usually still yields a handle, which holds the message and must be closed, so
    // it is owned before the result is tested.
    connection.db_.reset(raw);
    if (rc != SQLITE_OK)
        return Fail(StorageError(raw, "opening the ledger \"" + path + "\""));
    sqlite3_extended_result_codes(raw, 1);
    return connection;
}

Result<Statement> Connection::Prepare(std::string_view sql) const
{
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_.get(), sql.data(), static_cast<int>(sql.size()), &stmt, nullptr) != SQLITE_OK)
        return Fail(StorageError(db_.get(), "reading the ledger"));
    return Statement(db_.get(), stmt);
}

Status Connection::Exec(const char* sql, std::string_view doing) const
{
    if (sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        return Fail(StorageError(db_.get(), doing));
    return Ok();
}

Result<std::int64_t> Connection::QueryInt(const char* sql, std::string_view doing) const
{
    Result<Statement> stmt = Prepare(sql);
    if (!stmt.ok())
        return Fail(std::move(stmt).error());
    Result<bool> row = stmt->Step(doing);
    if (!row.ok())
        return Fail(std::move(row).error());
    return *row ? stmt->Int(0) : std::int64_t{0};
}

Result<Transaction> Transaction::Begin(const Connection& db)
{
    if (Status begun = db.Exec("BEGIN IMMEDIATE", "starting a change"); !begun.ok())
        return Fail(std::move(begun).error());
    return Transaction(&db);
}

Transaction::~Transaction()
{
    if (db_ != nullptr)
        sqlite3_exec(db_->get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

Status Transaction::Commit(std::string_view doing)
{
    const Connection* db = db_;
    // Cleared first, so the destructor does not roll back again.
    db_ = nullptr;
    if (Status done = db->Exec("COMMIT", doing); !done.ok()) {
        // A failed COMMIT can leave the transaction open, which would block the next BEGIN.
        sqlite3_exec(db->get(), "ROLLBACK", nullptr, nullptr, nullptr);
        return done;
    }
    return Ok();
}

} // namespace kestrane::ledger
