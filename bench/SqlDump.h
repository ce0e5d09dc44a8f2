#pragma once

#include <QString>

class BenchHarness;

// Writes what the sqlite3 shell needs to run the same work as the storage
// operations, for comparison: empty.db (schema, accounts and categories),
// inserts.sql (the N single-row INSERTs in one transaction), populated.db and
// register.sql (the statements the repository runs to read the register of
// the largest account, as it runs them).
bool writeSqlDump(BenchHarness &harness, const QString &directory);
