// Ledger storage operations.

#include "BenchHarness.h"
#include "BenchRegistry.h"

#include "Database.h"
#include "TransactionRepository.h"

#include <QSqlDatabase>

#include <cstdio>

namespace {

void fail(const char *what)
{
    benchFailed(what);
}

// The Database is a local of the timed lambda, so its destruction counts in the figure along with
// the opening and the migrations.
const BenchRegistrar openAndMigrate(
    "open_migrate",
    [](BenchHarness &h) {
        h.closeDatabase();
        const QString path = h.freshDataDirectory() + QStringLiteral("/tallyworth.db");
        h.measure([&] {
            Database database;
            if (!database.open(path) || !database.runMigrations())
                fail("open_migrate");
        });
        // Qt keeps connections in a registry by name. The entry is removed only here, once the
        // lambda's Database is gone, because removing a connection still in use makes Qt warn and
        // breaks its queries.
        QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
    },
    10);

const BenchRegistrar insertTransactions(
    "insert_transactions",
    [](BenchHarness &h) {
        if (!h.openEmpty())
            return fail("insert_transactions set-up");
        // The ledger was opened before this, so the figure holds the inserts without the opening,
        // and the close below stays outside it too.
        h.measure([&] {
            if (!h.insertAllTransactions())
                fail("insert_transactions");
        });
        h.closeDatabase();
    },
    20);

const BenchRegistrar registerEntries(
    "register_entries",
    [](BenchHarness &h) {
        Database *db = h.openPopulated();
        if (!db)
            return fail("register_entries set-up");
        TransactionRepository repository(db);
        QList<RegisterEntry> entries;
        // Timed: the call alone; releasing the list afterwards is the caller's.
        h.measure([&] { entries = repository.registerEntries(h.ledger().largestAccountId()); });
        // An empty list counts as a failure, so a query that found nothing can't pass as a fast
        // one.
        if (entries.isEmpty())
            fail("register_entries");
    },
    30);

const BenchRegistrar searchCommonWord(
    "search_common_word",
    [](BenchHarness &h) {
        Database *db = h.openPopulated();
        if (!db)
            return fail("search_common_word set-up");
        TransactionRepository repository(db);
        // Unlike in register_entries, the result is a temporary here, so releasing it is part of
        // the time.
        h.measure([&] {
            if (repository.search(SyntheticLedger::commonPayeeWord()).isEmpty())
                fail("search_common_word");
        });
    },
    40);

const BenchRegistrar openExisting(
    "open_existing",
    [](BenchHarness &h) {
        // The path is fetched before measuring, so any work behind that call stays out of the
        // figure.
        const QString path = h.populatedPath();
        h.closeDatabase();
        h.measure([&] {
            Database database;
            if (!database.open(path) || !database.runMigrations())
                fail("open_existing");
        });
        QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
    },
    50);

} // namespace
