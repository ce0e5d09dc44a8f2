#pragma once

#include "SyntheticLedger.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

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
    void setRuns(int runs) { m_runs = runs; }
    const SyntheticLedger &ledger() const { return m_ledger; }

    // Closes whatever is open and opens a new file in a fresh temporary data
    // folder, migrated, with the ledger's accounts and categories but no
    // transactions. Untimed.
    Database *openEmpty();
    // Opens the ledger's file with every transaction in it (built on first
    // use through the repositories, reopened afterwards). Untimed.
    Database *openPopulated();
    // Opens a copy of that file in a fresh temporary data folder, for an
    // operation that writes: the populated ledger stays as it was built.
    Database *openPopulatedCopy();
    QString populatedPath();
    // Takes an existing file as the populated ledger instead of building one
    // (a benchmark process started by the check for one operation).
    void usePopulatedFile(const QString &path) { m_populatedPath = path; }
    // Closes the open database and removes the default connection.
    void closeDatabase();
    Database *database() const { return m_database.get(); }
    // A fresh empty temporary folder, pointed at by TALLYWORTH_DATA_DIR; the
    // harness keeps it until the end.
    QString freshDataDirectory();

    // Times fn. An operation that calls it is timed by the sum of its calls;
    // one that never calls it is timed as a whole.
    void measure(const std::function<void()> &fn);
    // Adds a time measured otherwise (in another process).
    void addMeasured(double ms)
    {
        m_measuredMs += ms;
        m_measured = true;
    }
    // While set, the SQL that the measured part runs on the default
    // connection is appended to the list.
    void captureStatements(QStringList *into) { m_capture = into; }

    // A further figure of the run (such as a peak of memory), printed with
    // the median of its runs after the time.
    void note(const QString &key, double value) { m_notes[key].push_back(value); }
    // Whether this process runs one operation alone, so that figures of the
    // whole process (its memory) belong to that operation.
    bool runsAlone() const { return m_runsAlone; }
    void setRunsAlone(bool alone) { m_runsAlone = alone; }
    // Taken by main after each operation.
    QMap<QString, std::vector<double>> takeNotes() { return std::exchange(m_notes, {}); }

    // An operation that cannot run here (a program it needs is missing) says
    // so instead of giving a figure.
    void skip() { m_skipped = true; }
    bool skipped() const { return m_skipped; }

    // Used between runs.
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
    QStringList *m_capture = nullptr;
    QMap<QString, std::vector<double>> m_notes;
    bool m_runsAlone = false;
    bool m_skipped = false;
};
