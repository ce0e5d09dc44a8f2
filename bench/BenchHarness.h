#pragma once

#include "SyntheticLedger.h"

#include <QString>

#include <functional>
#include <memory>

class Database;
class QTemporaryDir;

// What every operation gets: the size, the synthetic ledger, databases in
// temporary data folders (one open at a time, as the default connection) and
// the stopwatch.
class BenchHarness final
{
public:
    BenchHarness(int transactionCount, int runs);
    ~BenchHarness();

    BenchHarness(const BenchHarness &) = delete;
    BenchHarness &operator=(const BenchHarness &) = delete;

    int size() const { return m_size; }
    int runs() const { return m_runs; }
    const SyntheticLedger &ledger() const { return m_ledger; }

    // Closes whatever is open and opens a new file in a fresh temporary data
    // folder, migrated, with the ledger's accounts and categories but no
    // transactions. Untimed.
    Database *openEmpty();
    // Opens the ledger's file with every transaction in it (built on first
    // use through the repositories, reopened afterwards). Untimed.
    Database *openPopulated();
    QString populatedPath();
    // Closes the open database and removes the default connection.
    void closeDatabase();
    Database *database() const { return m_database.get(); }
    // A fresh empty temporary folder, pointed at by TALLYWORTH_DATA_DIR; the
    // harness keeps it until the end.
    QString freshDataDirectory();

    // Times fn. An operation that calls it is timed by the sum of its calls;
    // one that never calls it is timed as a whole.
    void measure(const std::function<void()> &fn);

    // Used by main between runs.
    void startRun();
    double runMilliseconds(double wholeRunMs) const;

    // Inserts every ledger transaction into the open database in one SQL
    // transaction through the repository.
    bool insertAllTransactions();

private:
    Database *openAt(const QString &path);
    bool insertAccountsAndCategories();

    int m_size;
    int m_runs;
    SyntheticLedger m_ledger;
    std::unique_ptr<Database> m_database;
    std::vector<std::unique_ptr<QTemporaryDir>> m_folders;
    QString m_populatedPath;
    double m_measuredMs = 0;
    bool m_measured = false;
};
