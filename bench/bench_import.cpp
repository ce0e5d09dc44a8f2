// Import operations: a CSV import and a QIF import (splits and transfers)
// into a copy of the populated ledger, each next to the time of inserting the
// same rows into another copy through the repositories' bulk path alone. A listener is connected to the
// change signal throughout. Run alone (--only), an import also gives the
// resident memory of the process before it and the peak during it.

#include "BenchHarness.h"
#include "BenchRegistry.h"

#include "CategoryRepository.h"
#include "Database.h"
#include "FullTextPause.h"
#include "ImportService.h"
#include "PageCacheBoost.h"
#include "SplitLine.h"
#include "SplitLineRepository.h"
#include "TransactionRepository.h"

#include <QFile>
#include <QSqlDatabase>
#include <QUuid>

#include <cstdio>
#include <memory>

namespace {

// Returns void, so a benchmark body can report and leave in one statement with return fail(...).
void fail(const char *what)
{
    benchFailed(what);
}

// The populated ledger is shared by every operation, so each run imports
// into a copy of its file.
class LedgerCopy final
{
public:
    // The source path is fetched first, then the harness lets go of its database, so that the file
    // is not copied while the harness still has it open. The copy goes into a fresh directory,
    // which also takes the import files made later.
    explicit LedgerCopy(BenchHarness &h)
    {
        const QString source = h.populatedPath();
        h.closeDatabase();
        m_folder = h.freshDataDirectory();
        const QString path = m_folder + QStringLiteral("/tallyworth.db");
        m_database = std::make_unique<Database>();
        // The conditions run left to right and stop at the first failure. Any failure leaves
        // database() null, which every caller must test before using the copy.
        if (source.isEmpty() || !QFile::copy(source, path) || !m_database->open(path)
            || !m_database->runMigrations())
            m_database.reset();
    }
    // The order matters: Qt wants no user of a connection left when it is removed. For the same
    // reason, objects that use the database must be declared after the LedgerCopy, so that they
    // are destroyed before it.
    ~LedgerCopy()
    {
        m_database.reset();
        QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
    }
    LedgerCopy(const LedgerCopy &) = delete;
    LedgerCopy &operator=(const LedgerCopy &) = delete;

    Database *database() const { return m_database.get(); }
    QString filePath(const QString &name) const { return m_folder + QLatin1Char('/') + name; }

private:
    QString m_folder;
    std::unique_ptr<Database> m_database;
};

// Resets the peak-memory mark (Linux) so that the next reading covers only
// what follows.
void resetPeakMemory()
{
    // Writing 5 to this file makes the kernel set VmHWM back to the current resident size. Where
    // the file does not exist, the open fails and nothing happens.
    QFile file(QStringLiteral("/proc/self/clear_refs"));
    if (file.open(QIODevice::WriteOnly))
        file.write("5");
}

// VmRSS (resident now) or VmHWM (the peak since the reset) in MB.
double memoryMb(const char *field)
{
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray &line : lines) {
        // The kernel gives kilobytes: "VmHWM:   123456 kB" is cut after the field name, trimmed to
        // "123456 kB", and its first word yields 120.5625.
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

// What the heap of earlier operations in this process kept would count as
// the import's: only a process that runs the import alone notes its memory.
void noteMemory(BenchHarness &h, double beforeMb)
{
    if (!h.runsAlone())
        return;
    h.note(QStringLiteral("rss_before_mb"), beforeMb);
    // The peak is read at this moment, so anything allocated between the measured import and this
    // call would count as well.
    h.note(QStringLiteral("peak_rss_mb"), memoryMb("VmHWM:"));
}

// The dates start over after 3650 rows: row 3650 falls on 2031-01-01 again, but with a different
// payee text than row 0.
QDate importDate(int i)
{
    // After the synthetic ledger's ten years, so nothing is a duplicate.
    return QDate(2031, 1, 1).addDays(i % 3650);
}

// The number counts the passes through the payee list, so no two rows share a payee: with 300
// payees, row 0 is "Corner Market 0" and row 300 is "Corner Market 1".
QString payeeFor(const BenchHarness &h, int i)
{
    const QStringList &payees = h.ledger().payees();
    return payees.at(i % payees.size()) + QLatin1Char(' ') + QString::number(i / payees.size());
}

// Spreads the amounts from -1.00 to -500.99 without a random generator. Row 7 gives 55433,
// remainder 5433, and so -5533, or -55.33.
qint64 amountFor(int i)
{
    return -((i * 7919) % 50000 + 100);
}

// Gives the name, because the import files refer to categories by name; the callers look up the id
// for the rows they build themselves.
QString categoryFor(const BenchHarness &h, int i)
{
    const std::vector<Category> &categories = h.ledger().categories();
    return categories.at(std::size_t(i) % categories.size()).name;
}

// Rows as the CSV import stores them, for the repository-only figure.
struct CsvData
{
    QByteArray file;
    QList<Transaction> rows;
};

CsvData makeCsv(const BenchHarness &h, const QString &accountId)
{
    CsvData data;
    data.file.reserve(h.size() * 64);
    data.file += "Date,Payee,Amount,Memo,Category\n";
    // Child names occur under all ten parents, and a later insert replaces an earlier one.
    // "General" therefore ends up as the id of the child of Gifts, the last parent in the list.
    QHash<QString, QString> categoryIds;
    for (const Category &c : h.ledger().categories())
        categoryIds.insert(c.name, c.id);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (int i = 0; i < h.size(); ++i) {
        Transaction t;
        t.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        t.accountId = accountId;
        t.date = importDate(i);
        t.payee = payeeFor(h, i);
        t.amount = amountFor(i);
        t.memo = i % 4 == 0 ? QStringLiteral("note %1").arg(i) : QString();
        const QString category = categoryFor(h, i);
        t.categoryId = categoryIds.value(category);
        t.createdAt = now;
        t.updatedAt = now;
        // The column order must match the mapping in import_csv, where memo is 3 and category 4,
        // and the ISO date must match its date format. Fields are written without quotes, which
        // works because the generated payees, memos and category names contain no comma, quote or
        // line break.
        data.file += t.date.toString(Qt::ISODate).toUtf8() + ',' + t.payee.toUtf8() + ','
            + QByteArray::number(double(t.amount) / 100.0, 'f', 2) + ',' + t.memo.toUtf8() + ','
            + category.toUtf8() + '\n';
        data.rows.append(t);
    }
    return data;
}

// Two QIF files, Checking and Savings: every tenth record is one leg of a
// transfer whose other leg stands in the other file, every seventh has three
// category splits. N records in all.
struct QifData
{
    QByteArray checking;
    QByteArray savings;
    QList<Transaction> rows;
    QList<SplitLine> lines;
};

QifData makeQif(const BenchHarness &h, const QString &checkingId, const QString &savingsId)
{
    QifData data;
    // The N line names the account. It must equal the key in the map given to importQif and the
    // name in brackets in the other file's transfer records.
    data.checking = "!Account\nNChecking\nTBank\n^\n!Type:Bank\n";
    data.savings = "!Account\nNSavings\nTBank\n^\n!Type:Bank\n";
    QHash<QString, QString> categoryIds;
    for (const Category &c : h.ledger().categories())
        categoryIds.insert(c.name, c.id);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    auto newId = [] {
        return QUuid::createUuid().toString(QUuid::WithoutBraces);
    };
    int i = 0;
    while (i < h.size()) {
        const QDate date = importDate(i);
        const QByteArray dateLine = "D" + date.toString(QStringLiteral("MM/dd/yyyy")).toLatin1() + "\n";
        const qint64 amount = amountFor(i);
        const QByteArray amountText = QByteArray::number(double(amount) / 100.0, 'f', 2);
        const QString payee = payeeFor(h, i);
        // A transfer yields two rows and so uses up two indices. If only one index is left, as at
        // i = 10 of 11 records, it becomes an ordinary record, which keeps the number of rows
        // exactly h.size().
        if (i % 10 == 0 && i + 1 < h.size()) {
            const QByteArray negated = QByteArray::number(double(-amount) / 100.0, 'f', 2);
            data.checking += dateLine + "T" + amountText + "\nP" + payee.toUtf8() + "\nL[Savings]\n^\n";
            data.savings += dateLine + "T" + negated + "\nP" + payee.toUtf8() + "\nL[Checking]\n^\n";
            Transaction out;
            out.id = newId();
            out.accountId = checkingId;
            out.date = date;
            out.payee = payee;
            out.amount = amount;
            out.createdAt = now;
            out.updatedAt = now;
            // Copied before the links are set, so that each leg gets only its own: the two rows
            // point at each other's id and account, with opposite amounts.
            Transaction in = out;
            in.id = newId();
            in.accountId = savingsId;
            in.amount = -amount;
            out.transferLinkId = in.id;
            out.transferDestAccountId = savingsId;
            in.transferLinkId = out.id;
            in.transferDestAccountId = checkingId;
            data.rows.append(out);
            data.rows.append(in);
            i += 2;
            continue;
        }
        Transaction t;
        t.id = newId();
        t.accountId = checkingId;
        t.date = date;
        t.payee = payee;
        t.amount = amount;
        t.checkNumber = i % 3 == 0 ? QString::number(1000 + i) : QString();
        t.cleared = i % 2 == 0;
        t.createdAt = now;
        t.updatedAt = now;
        QByteArray record = dateLine + "T" + amountText + "\nP" + payee.toUtf8() + "\n";
        if (!t.checkNumber.isEmpty())
            record += "N" + t.checkNumber.toUtf8() + "\n";
        if (t.cleared)
            record += "CX\n";
        // Indices taken by transfers never get here, so not every multiple of seven is split: 7
        // and 14 are, 21 is not, being the second leg of the transfer at 20.
        if (i % 7 == 0) {
            t.isSplit = true;
            // Integer division drops the remainder, so the last part takes what is left and the
            // parts add up exactly: -5533 becomes -1844, -1844 and -1845.
            const qint64 first = amount / 3;
            const qint64 second = amount / 3;
            const qint64 parts[3] = { first, second, amount - first - second };
            for (int s = 0; s < 3; ++s) {
                const QString category = categoryFor(h, i + s);
                // Each S line opens a split and the $ line after it carries that split's amount,
                // so the pair must stay together. A split transaction gets no L line and no
                // category of its own.
                record += "S" + category.toUtf8() + "\n$"
                    + QByteArray::number(double(parts[s]) / 100.0, 'f', 2) + "\n";
                SplitLine line;
                line.id = newId();
                line.transactionId = t.id;
                line.categoryId = categoryIds.value(category);
                line.amount = parts[s];
                line.createdAt = now;
                line.updatedAt = now;
                data.lines.append(line);
            }
        } else {
            const QString category = categoryFor(h, i);
            record += "L" + category.toUtf8() + "\n";
            t.categoryId = categoryIds.value(category);
        }
        // The caret ends the record, so it comes after all optional lines.
        data.checking += record + "^\n";
        data.rows.append(t);
        ++i;
    }
    return data;
}

// A short write counts as a failure, so a truncated file is not handed to an import.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The rows as the import stores them, written the way the import writes
// them: one SQL transaction, one native statement per table, the full-text
// index paused and rebuilt once. What the import costs beyond this is its own.
bool insertThroughRepositories(Database *db, const QList<Transaction> &rows, const QList<SplitLine> &lines)
{
    TransactionRepository transactions(db);
    SplitLineRepository splitLines(db);
    // Counts one signal for each inserted transaction; split lines are not part of the count.
    int changes = 0;
    QObject::connect(&transactions, &TransactionRepository::transactionsChanged, &transactions,
        [&changes](const QString &) { ++changes; });
    if (!db->beginTransaction())
        return false;
    FullTextPause fullText(db);
    // The index is paused only if that pays for this many new rows against those already stored. A
    // failed pause ends the attempt before any row is written.
    if (FullTextPause::pays(rows.size(), FullTextPause::storedRows(db)) && !fullText.pause()) {
        db->rollback();
        return false;
    }
    {
        // The inner block ends the lifetime of the cache boost and both bulk inserts before the
        // index is resumed and the transaction committed.
        const PageCacheBoost cacheBoost(db->database());
        const TransactionRepository::BulkInsert transactionInsert(&transactions);
        const SplitLineRepository::BulkInsert splitLineInsert(&splitLines);
        for (const Transaction &t : rows) {
            if (!transactions.insert(t)) {
                db->rollback();
                return false;
            }
        }
        // Lines come after all rows, so the transaction that a line names is already in the table.
        for (const SplitLine &line : lines) {
            if (!splitLines.insert(line)) {
                db->rollback();
                return false;
            }
        }
    }
    if (!fullText.resume()) {
        db->rollback();
        return false;
    }
    // The commit runs first, then the count is compared. A wrong number of signals reports failure
    // even though the rows are stored, which touches only the copy.
    return db->commit() && changes == rows.size();
}

// Members are built in the order of their declaration, so the repositories must stay above the
// service, which receives their addresses. The listener holds a pointer to this object and counts
// for as long as it lives.
struct Services
{
    explicit Services(Database *db)
        : transactions(db)
        , categories(db)
        , splitLines(db)
        , service(db, &transactions, &categories, &splitLines)
    {
        QObject::connect(&transactions, &TransactionRepository::transactionsChanged, &transactions,
            [this](const QString &) { ++changes; });
    }
    TransactionRepository transactions;
    CategoryRepository categories;
    SplitLineRepository splitLines;
    ImportService service;
    int changes = 0;
};

const BenchRegistrar csvRepositoryOnly(
    "import_csv_repository_only",
    [](BenchHarness &h) {
        LedgerCopy copy(h);
        if (!copy.database())
            return fail("import_csv_repository_only set-up");
        // Built before measuring, so generating the rows is not part of the time.
        const CsvData data = makeCsv(h, h.ledger().largestAccountId());
        h.measure([&] {
            if (!insertThroughRepositories(copy.database(), data.rows, {}))
                fail("import_csv_repository_only");
        });
    },
    200);

const BenchRegistrar csvImport(
    "import_csv",
    [](BenchHarness &h) {
        LedgerCopy copy(h);
        if (!copy.database())
            return fail("import_csv set-up");
        const QString path = copy.filePath(QStringLiteral("import.csv"));
        // Only the bytes of the file are used. The temporary with its list of rows is gone at the
        // end of this statement, before the memory reading is taken.
        if (!writeFile(path, makeCsv(h, h.ledger().largestAccountId()).file))
            return fail("import_csv set-up");
        Services services(copy.database());
        ImportService::CsvMapping mapping;
        mapping.memoColumn = 3;
        mapping.categoryColumn = 4;
        mapping.dateFormat = QStringLiteral("yyyy-MM-dd");
        // Reset and first reading come directly before the import, after services and file are
        // ready, so the set-up stays out of the peak.
        resetPeakMemory();
        const double beforeMb = memoryMb("VmRSS:");
        h.measure([&] {
            const ImportService::ImportResult result
                = services.service.importCsv(path, h.ledger().largestAccountId(), mapping);
            // Checks the listener as well as the result: an import that stored every row but
            // signalled fewer or more changes fails.
            if (result.imported != h.size() || result.aborted || services.changes != h.size())
                fail("import_csv");
        });
        noteMemory(h, beforeMb);
    },
    201);

const BenchRegistrar qifRepositoryOnly(
    "import_qif_repository_only",
    [](BenchHarness &h) {
        LedgerCopy copy(h);
        if (!copy.database())
            return fail("import_qif_repository_only set-up");
        const QifData data = makeQif(h, h.ledger().accounts().at(0).id, h.ledger().accounts().at(1).id);
        h.measure([&] {
            if (!insertThroughRepositories(copy.database(), data.rows, data.lines))
                fail("import_qif_repository_only");
        });
    },
    202);

const BenchRegistrar qifImport(
    "import_qif",
    [](BenchHarness &h) {
        LedgerCopy copy(h);
        if (!copy.database())
            return fail("import_qif set-up");
        const QString checkingId = h.ledger().accounts().at(0).id;
        const QString savingsId = h.ledger().accounts().at(1).id;
        // Stays alive during the measurement, because the row count is compared afterwards; its
        // memory is therefore already contained in the reading before the import.
        const QifData data = makeQif(h, checkingId, savingsId);
        const QString checking = copy.filePath(QStringLiteral("Checking.qif"));
        const QString savings = copy.filePath(QStringLiteral("Savings.qif"));
        if (!writeFile(checking, data.checking) || !writeFile(savings, data.savings))
            return fail("import_qif set-up");
        Services services(copy.database());
        const QHash<QString, QString> map { { QStringLiteral("Checking"), checkingId },
            { QStringLiteral("Savings"), savingsId } };
        resetPeakMemory();
        const double beforeMb = memoryMb("VmRSS:");
        h.measure([&] {
            const ImportService::ImportResult result = services.service.importQif({ checking, savings }, map);
            // The expected count includes both legs of each transfer once. An import that created
            // the opposite leg from each file separately would give a higher count and fail.
            if (result.imported != data.rows.size() || result.aborted || result.databaseErrors != 0
                || services.changes != data.rows.size())
                fail("import_qif");
        });
        noteMemory(h, beforeMb);
    },
    203);

} // namespace
