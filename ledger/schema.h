#pragma once
// The ledger's tables, by version (PRAGMA user_version), and the steps that
// bring a file of any earlier version forward. Money is whole cents
// (INTEGER) and prices the typed text beside the exact rational as integer
// texts: nothing is stored as binary floating point.
//
//   version 1: bets and their legs
//   version 2: tags, and the audit table of every edit, result and deletion

#include "ledger/sqlite.h"

namespace kestrane::ledger {

inline constexpr int kSchemaVersion = 2;

// Checks the file and brings it to kSchemaVersion in one transaction: a new,
// empty file gets every table; a file of our earlier version is migrated
// step by step; a file that holds other tables, or one of a later version,
// is refused and left as it is.
//   an empty file -> version 2     a version 1 ledger -> version 2, its bets kept
Status Migrate(const Connection& db, const std::string& path);

// Whether the file is a ledger this version can take, without changing it:
// an empty file or one of our tables at this version or an earlier one.
//   a file of version 3 -> Storage Error "... was written by a newer version (3) ..."
//   a file with other tables -> Storage Error "... is a database of something else, not a ledger ..."
Status CheckKnown(const Connection& db, const std::string& path);

} // namespace kestrane::ledger
