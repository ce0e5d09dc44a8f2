/*
 * Builds throw-away ledger databases and times work on them. Each opening goes through openAt(),
 * which closes the previous database first because they share Qt's default connection. The
 * populated file is built once, remembered by path and then reopened, or copied for operations
 * that write. For timing, startRun() clears the totals, measure() adds to them and
 * runMilliseconds() reads the result.
 */
#include "BenchHarness.h"

#include "AccountRepository.h"
#include "CategoryRepository.h"
#include "DataDirectory.h"
#include "Database.h"
#include "FullTextPause.h"
#include "PageCacheBoost.h"
#include "StatementCapture.h"
#include "TransactionRepository.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QTemporaryDir>

#include <cstdio>

BenchHarness::BenchHarness(int transactionCount, int runs)
    : m_size(transactionCount), m_runs(runs), m_ledger(transactionCount)
{ }

BenchHarness::~BenchHarness()
{
    // Members are destroyed in reverse order of declaration, which would remove the temporary
    // folders while a database in them is still open.
    closeDatabase();
}

QString BenchHarness::freshDataDirectory()
{
    auto folder = std::make_unique<QTemporaryDir>();
    const QString path = folder->path();
    // QTemporaryDir deletes its folder when destroyed, so it is kept here for the harness's
    // lifetime.
    m_folders.push_back(std::move(folder));
    qputenv("TALLYWORTH_DATA_DIR", path.toUtf8());
    return dataDirectory();
}

void BenchHarness::closeDatabase()
{
    // Release the last handle before removeDatabase.
    m_database.reset();
    if (QSqlDatabase::contains(QLatin1String(QSqlDatabase::defaultConnection)))
        QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
}

Database *BenchHarness::openAt(const QString &path)
{
    closeDatabase();
    m_database = std::make_unique<Database>();
    if (!m_database->open(path) || !m_database->runMigrations()) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(path));
        return nullptr;
    }
    return m_database.get();
}

bool BenchHarness::insertAccountsAndCategories()
{
    AccountRepository accounts(m_database.get());
    CategoryRepository categories(m_database.get());
    for (const Account &a : m_ledger.accounts()) {
        if (!accounts.insert(a))
            return false;
    }
    for (const Category &c : m_ledger.categories()) {
        if (!categories.insert(c))
            return false;
    }
    return true;
}

Database *BenchHarness::openEmpty()
{
    freshDataDirectory();
    if (!openAt(databasePath()) || !insertAccountsAndCategories())
        return nullptr;
    return m_database.get();
}

bool BenchHarness::insertAllTransactions()
{
    // The import path: one SQL transaction, the full-text index paused and
    // rebuilt once, one prepared insert for every row.
    TransactionRepository transactions(m_database.get());
    if (!m_database->beginTransaction())
        return false;
    FullTextPause fullText(m_database.get());
    const qint64 rows = m_ledger.transactions().size();
    // The index is paused only where the row counts make that worthwhile; a pause that fails
    // abandons the whole import.
    if (FullTextPause::pays(rows, FullTextPause::storedRows(m_database.get())) && !fullText.pause()) {
        m_database->rollback();
        return false;
    }
    {
        // The inner block ends both guards before the index is resumed and the transaction
        // committed.
        const PageCacheBoost cacheBoost(m_database->database());
        const TransactionRepository::BulkInsert bulkInsert(&transactions);
        for (const Transaction &t : m_ledger.transactions()) {
            if (!transactions.insert(t)) {
                m_database->rollback();
                return false;
            }
        }
    }
    // Resumed inside the transaction, so the rows and their index are committed together or not at
    // all.
    if (!fullText.resume()) {
        m_database->rollback();
        return false;
    }
    return m_database->commit();
}

QString BenchHarness::populatedPath()
{
    // A failed build leaves the path empty, so the next call tries again. Building replaces
    // whatever database was open.
    if (m_populatedPath.isEmpty()) {
        if (!openEmpty() || !insertAllTransactions()) {
            std::fprintf(stderr, "cannot build the populated ledger\n");
            return QString();
        }
        m_populatedPath = databasePath();
        closeDatabase();
    }
    return m_populatedPath;
}

Database *BenchHarness::openPopulated()
{
    const QString path = populatedPath();
    if (path.isEmpty())
        return nullptr;
    // An already open populated ledger is handed back as it is, without another open and
    // migration.
    if (m_database && m_database->database().databaseName() == path)
        return m_database.get();
    return openAt(path);
}

Database *BenchHarness::openPopulatedCopy()
{
    const QString source = populatedPath();
    if (source.isEmpty())
        return nullptr;
    // The source may still be open from openPopulated(), so it is closed before its file is
    // copied.
    closeDatabase();
    const QString copy = freshDataDirectory() + QStringLiteral("/tallyworth.db");
    if (!QFile::copy(source, copy)) {
        std::fprintf(stderr, "cannot copy %s\n", qPrintable(source));
        return nullptr;
    }
    return openAt(copy);
}

// Capture is set up before the timer starts and read after it stops, keeping both out of the
// figure. Times add up: calls of 2.5 ms and 4 ms give 6.5 ms for the run.
void BenchHarness::measure(const std::function<void()> &fn)
{
    std::unique_ptr<StatementCapture> capture;
    if (m_capture) {
        capture = std::make_unique<StatementCapture>(
            QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false));
    }
    QElapsedTimer timer;
    timer.start();
    fn();
    m_measuredMs += static_cast<double>(timer.nsecsElapsed()) / 1e6;
    m_measured = true;
    if (capture)
        *m_capture += capture->statements();
}

void BenchHarness::startRun()
{
    m_measuredMs = 0;
    m_measured = false;
    m_skipped = false;
    // Notes of the previous run are lost here unless takeNotes() has fetched them.
    m_notes.clear();
}

double BenchHarness::runMilliseconds(double wholeRunMs) const
{
    // Decided by the flag and not by the total, so a measured time of zero still counts as
    // measured.
    return m_measured ? m_measuredMs : wholeRunMs;
}
