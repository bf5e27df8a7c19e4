/*
 * Decides whether an SQLite file is a ledger this program can use, and brings its tables up to
 * date. The file's user_version drives both jobs: CheckKnown refuses versions out of range, and
 * Migrate runs the SQL steps from the stored version up to kSchemaVersion. Each step ends by
 * setting user_version itself, so the tables and the number change together inside Migrate's one
 * transaction.
 */
#include "ledger/schema.h"

#include <string>

namespace kestrane::ledger {
namespace {

// Version 1 as it shipped. Never edited: later versions are steps after it.
const char* const kVersion1 = R"sql(
CREATE TABLE bets (
    id INTEGER PRIMARY KEY,
    placed TEXT NOT NULL,
    bookmaker TEXT NOT NULL DEFAULT '',
    sport TEXT NOT NULL DEFAULT '',
    event TEXT NOT NULL DEFAULT '',
    market TEXT NOT NULL DEFAULT '',
    selection TEXT NOT NULL DEFAULT '',
    note TEXT NOT NULL DEFAULT '',
    side TEXT NOT NULL CHECK (side IN ('slip', 'back', 'lay')),
    bet_type TEXT NOT NULL,
    stake_cents INTEGER NOT NULL CHECK (stake_cents > 0),
    terms TEXT NOT NULL DEFAULT '',
    rounding TEXT NOT NULL DEFAULT 'down' CHECK (rounding IN ('down', 'nearest')),
    commission INTEGER NOT NULL DEFAULT 0 CHECK (commission BETWEEN 0 AND 10000),
    total_stake_cents INTEGER NOT NULL,
    returns_cents INTEGER NOT NULL,
    settled INTEGER NOT NULL CHECK (settled IN (0, 1))
) STRICT;
CREATE INDEX bets_placed ON bets (placed, id);
CREATE TABLE legs (
    bet_id INTEGER NOT NULL REFERENCES bets (id) ON DELETE CASCADE,
    number INTEGER NOT NULL CHECK (number >= 1),
    price TEXT NOT NULL,
    price_num TEXT NOT NULL,
    price_den TEXT NOT NULL,
    result TEXT NOT NULL DEFAULT 'open',
    closing TEXT NOT NULL DEFAULT '',
    outcome INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (bet_id, number)
) STRICT, WITHOUT ROWID;
PRAGMA user_version = 1;
)sql";

// Tags go with their bet through the cascade, but audit.bet_id deliberately carries no foreign
// key: a reference would block the deletion or take the history with it, and a "delete" entry has
// to outlast its bet.
const char* const kVersion2 = R"sql(
CREATE TABLE tags (
    bet_id INTEGER NOT NULL REFERENCES bets (id) ON DELETE CASCADE,
    tag TEXT NOT NULL,
    PRIMARY KEY (bet_id, tag)
) STRICT, WITHOUT ROWID;
CREATE TABLE audit (
    id INTEGER PRIMARY KEY,
    bet_id INTEGER NOT NULL,
    at TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%SZ', 'now')),
    who TEXT NOT NULL,
    action TEXT NOT NULL CHECK (action IN ('edit', 'result', 'delete')),
    field TEXT NOT NULL DEFAULT '',
    old TEXT,
    new TEXT
) STRICT;
CREATE INDEX audit_bet ON audit (bet_id, id);
PRAGMA user_version = 2;
)sql";

// kSteps[v] brings version v to v + 1.
const char* const kSteps[] = {kVersion1, kVersion2};
// Raising kSchemaVersion without adding a step, or the reverse, stops the build here instead of
// reading past the array in Migrate.
static_assert(std::size(kSteps) == kSchemaVersion);

} // namespace

// Accepts versions 0 to kSchemaVersion, where 0 passes only if the file has no tables yet, as a
// new one does. Version 0 with tables comes back from the query as -1 and is refused below. It
// only reads, so a refused file stays unchanged.
Status CheckKnown(const Connection& db, const std::string& path)
{
    const std::string name = "the ledger \"" + path + "\"";
    // The version and the tables read in one statement, so in one snapshot:
    // read apart, another program making the file between the two reads
    // would show tables without a version, as a database of something else.
    Result<std::int64_t> version = db.QueryInt(
        "SELECT CASE WHEN v.user_version = 0 AND (SELECT count(*) FROM sqlite_schema) > 0 THEN -1"
        " ELSE v.user_version END FROM pragma_user_version AS v",
        "reading " + name);
    if (!version.ok())
        return Fail(std::move(version).error());
    if (*version > kSchemaVersion)
        return Fail(ErrorKind::Storage, name + " was written by a newer version (" + std::to_string(*version)
                                            + ") of this program; it is left as it is");
    if (*version < 0)
        return Fail(ErrorKind::Storage, name + " is a database of something else, not a ledger; it is left as it is");
    return Ok();
}

Status Migrate(const Connection& db, const std::string& path)
{
    const std::string name = "the ledger \"" + path + "\"";
    Result<std::int64_t> version = db.QueryInt("PRAGMA user_version", "reading " + name);
    if (!version.ok())
        return Fail(std::move(version).error());
    // A current ledger returns before any write lock is taken, and before the read-only test, so a
    // read-only file at the current version still opens.
    if (*version == kSchemaVersion)
        return Ok();
    if (db.ReadOnly())
        return Fail(ErrorKind::Storage, name + " is read-only and needs its tables brought to version "
                                            + std::to_string(kSchemaVersion));
    Result<Transaction> transaction = Transaction::Begin(db);
    if (!transaction.ok())
        return Fail(std::move(transaction).error());
    // Another process may have made or migrated it while this one waited.
    if (Status known = CheckKnown(db, path); !known.ok())
        return known;
    // The first reading may be stale by now. If another process went from 0 to 2 meanwhile, using
    // the old 0 would run CREATE TABLE bets again and fail.
    version = db.QueryInt("PRAGMA user_version", "reading " + name);
    if (!version.ok())
        return Fail(std::move(version).error());
    // Version 0 runs kSteps[0] and then kSteps[1]; version 1 runs only kSteps[1]; version 2 runs
    // nothing and the commit is empty. CheckKnown has already ruled out a negative index.
    for (std::int64_t v = *version; v < kSchemaVersion; ++v) {
        // A failed step returns before Commit, so no version between the old and the new is ever
        // committed.
        if (Status step = db.Exec(kSteps[v], "bringing " + name + " to version " + std::to_string(v + 1));
            !step.ok())
            return step;
    }
    return transaction->Commit("bringing " + name + " to version " + std::to_string(kSchemaVersion));
}

} // namespace kestrane::ledger
