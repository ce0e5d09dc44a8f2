// Bookkeeping service operations: the eight reports over one year and over
// all time, backup export and restore, and posting 1,000 due recurring items.
//
// With TALLYWORTH_BENCH_REPORT_SQL=DIR set, the operation report_sql_dump
// writes DIR/populated.db and DIR/reports.sql (the reports' SQL with the same
// periods) for timing in the sqlite3 shell.

#include "BenchHarness.h"
#include "BenchRegistry.h"

#include "AccountRepository.h"
#include "BackupService.h"
#include "Database.h"
#include "RecurringRepository.h"
#include "RecurringService.h"
#include "ReportService.h"
#include "TransactionRepository.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QUuid>

#include <cstdio>

namespace {

void fail(const char *what)
{
    benchFailed(what);
}

// The suffix becomes the end of the operation's name. Most reports take from and to as one range;
// the yearly comparison takes from to firstTo and secondFrom to to, which for "all" means 2000 to
// 2020 against 2021 to 2099.
struct Period
{
    const char *suffix;
    QDate from;
    QDate to;
    // The comparison's two halves.
    QDate firstTo;
    QDate secondFrom;
};

// The bounds of "all" lie well outside the synthetic ledger's 2016 to 2025, so they leave out no
// row.
const Period periods[] = {
    { "year", QDate(2025, 1, 1), QDate(2025, 12, 31), QDate(2024, 12, 31), QDate(2025, 1, 1) },
    { "all", QDate(2000, 1, 1), QDate(2099, 12, 31), QDate(2020, 12, 31), QDate(2021, 1, 1) },
};

using ReportRun = std::function<bool(const ReportService &, const Period &)>;

// Registers one operation for each period, such as report_cash_flow_year and report_cash_flow_all.
// Both get the same order value.
void registerReport(const char *name, int order, ReportRun run)
{
    for (const Period &period : periods) {
        const QByteArray operation = QByteArray("report_") + name + '_' + period.suffix;
        // The registry copies the name and the function.
        BenchRegistrar(
            operation.constData(),
            [run, period, operation](BenchHarness &h) {
                Database *db = h.openPopulated();
                if (!db)
                    return fail(operation.constData());
                ReportService reports(db);
                h.measure([&] {
                    // A report that comes back empty counts as failed, so that a quick answer over
                    // no data does not pass as a good time.
                    if (!run(reports, period))
                        fail(operation.constData());
                });
            },
            order);
    }
}

// The lambda is called on the spot, which registers the reports during static initialization; the
// bool exists only to give that call a place. It must stay below the periods table, since objects
// in one source file are initialized from top to bottom and the loop reads that table.
const bool reportsRegistered = [] {
    // Takes no period, so its two operations measure the same work.
    registerReport("account_summary", 200,
        [](const ReportService &r, const Period &) { return !r.accountSummary().isEmpty(); });
    registerReport("cash_flow", 201,
        [](const ReportService &r, const Period &p) { return !r.cashFlow(p.from, p.to).isEmpty(); });
    registerReport("category_spending", 202,
        [](const ReportService &r, const Period &p) { return !r.categorySpending(p.from, p.to).isEmpty(); });
    registerReport("income_vs_expenses", 203,
        [](const ReportService &r, const Period &p) { return !r.incomeVsExpenses(p.from, p.to).isEmpty(); });
    registerReport("payee_summary", 204,
        [](const ReportService &r, const Period &p) { return !r.payeeSummary(p.from, p.to).isEmpty(); });
    registerReport("tax_report", 205, [](const ReportService &r, const Period &p) {
        r.taxReport(p.from, p.to); // the synthetic ledger may hold no tax-relevant category
        return true;
    });
    registerReport("transaction_report", 206,
        [](const ReportService &r, const Period &p) { return !r.transactionReport(p.from, p.to).isEmpty(); });
    // The only report with two ranges, and so the only one that uses firstTo and secondFrom.
    registerReport("year_over_year", 207, [](const ReportService &r, const Period &p) {
        return !r.yearOverYear(p.from, p.firstTo, p.secondFrom, p.to).isEmpty();
    });
    return true;
}();

const BenchRegistrar backupExport(
    "backup_export",
    [](BenchHarness &h) {
        Database *db = h.openPopulated();
        if (!db)
            return fail("backup_export set-up");
        BackupService backup(db);
        h.measure([&] {
            if (backup.exportBackup().isEmpty())
                fail("backup_export");
        });
    },
    300);

const BenchRegistrar backupRestore(
    "backup_restore",
    [](BenchHarness &h) {
        Database *db = h.openPopulated();
        if (!db)
            return fail("backup_restore set-up");
        // The archive is made from the populated ledger outside the measurement. After that db is
        // pointed at the empty database, so the service built below restores into that one.
        const QByteArray archive = BackupService(db).exportBackup();
        db = h.openEmpty();
        if (!db || archive.isEmpty())
            return fail("backup_restore set-up");
        BackupService backup(db);
        h.measure([&] {
            const BackupService::ImportResult result
                = backup.importBackup(archive, BackupService::ReplaceAll);
            // Besides a completed import, the counter at index 2 must equal the ledger's size, so
            // a partial restore fails.
            if (result.aborted || result.imported[2] != h.size())
                fail("backup_restore");
        });
        // The database is no longer empty after the restore, so it is closed instead of being left
        // open for a later operation.
        h.closeDatabase();
    },
    310);

// 1,000 monthly items, each due today once, on the largest account.
bool addDueItems(Database *db, const QString &accountId, bool autoPost)
{
    RecurringRepository repository(db);
    // One transaction around all inserts avoids a thousand separate commits during set-up.
    db->beginTransaction();
    for (int i = 0; i < 1000; ++i) {
        RecurringTransaction item;
        item.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        item.accountId = accountId;
        item.payee = QStringLiteral("Bill %1").arg(i);
        item.amount = -1000 - i;
        item.frequency = Frequency::Monthly;
        item.startDate = QDate::currentDate();
        item.nextDueDate = QDate::currentDate();
        item.autoPost = autoPost;
        item.createdAt = QDateTime::currentDateTimeUtc();
        item.updatedAt = item.createdAt;
        if (!repository.insert(item)) {
            db->rollback();
            return false;
        }
    }
    return db->commit();
}

// The flag decides both how the items are stored and which service call posts them, so the items
// always suit the call being timed.
void postDue(BenchHarness &h, bool autoPost)
{
    // Must match the names registered below, or a failure would be reported under a name that no
    // operation has.
    const char *name = autoPost ? "recurring_autopost_1000" : "recurring_confirm_all_1000";
    Database *db = h.openEmpty();
    if (!db || !addDueItems(db, h.ledger().largestAccountId(), autoPost))
        return fail(name);
    RecurringRepository recurring(db);
    TransactionRepository transactions(db);
    AccountRepository accounts(db);
    RecurringService service(&recurring, &transactions, &accounts, db);
    h.measure([&] {
        const int posted = autoPost ? service.autoPostDue() : service.confirmAllDue();
        // Every item is due exactly once, so any other number means that items were skipped or
        // posted twice.
        if (posted != 1000)
            fail(name);
    });
    h.closeDatabase();
}

const BenchRegistrar confirmAll(
    "recurring_confirm_all_1000", [](BenchHarness &h) { postDue(h, false); }, 320);
const BenchRegistrar autoPostAll(
    "recurring_autopost_1000", [](BenchHarness &h) { postDue(h, true); }, 321);

// The bare SQL of each report, with the periods above as literals.
QString reportSql(const Period &p)
{
    const QString from = p.from.toString(Qt::ISODate);
    const QString to = p.to.toString(Qt::ISODate);
    // Yields one row per category amount. The first half takes transactions without split lines,
    // the second the lines of split ones, so a split of -5533 counts as -1844, -1844 and -1845 and
    // not also as its total. A transaction marked as split that has no lines still counts as
    // itself. The two extra conditions are separate because one tests the transaction's amount and
    // the other the line's.
    const auto lines = [&](const QString &from1, const QString &to1, const QString &tCond,
                           const QString &sCond) {
        return QStringLiteral(
            "SELECT t.category_id AS category_id, t.amount AS amount FROM transactions t "
            "WHERE t.deleted_at IS NULL AND t.date >= '%1' AND t.date <= '%2'%3 "
            "AND NOT (t.is_split = 1 AND EXISTS (SELECT 1 FROM split_lines s WHERE s.transaction_id = t.id)) "
            "UNION ALL SELECT s.category_id AS category_id, s.amount AS amount FROM transactions t "
            "JOIN split_lines s ON s.transaction_id = t.id "
            "WHERE t.deleted_at IS NULL AND t.is_split = 1 AND t.date >= '%1' AND t.date <= '%2'%4")
            .arg(from1, to1, tCond, sCond);
    };
    // The left joins below find no category for an empty or unknown id, and this gives those
    // amounts a name.
    const QString name = QStringLiteral("CASE WHEN c.id IS NULL THEN 'Uncategorized' ELSE c.name END");
    // Stays a template, filled once for cash flow and once for income against expenses. The
    // percent signs in the date format are not followed by digits, so arg leaves them alone. A
    // month with only deposits or only payments shows 0 for the other side.
    const QString monthly
        = QStringLiteral("SELECT strftime('%Y-%m', t.date) AS month, COALESCE(SUM(CASE WHEN t.amount > 0 "
                         "THEN t.amount END), 0), "
                         "COALESCE(SUM(CASE WHEN t.amount < 0 THEN t.amount END), 0) FROM transactions t "
                         "WHERE t.deleted_at IS NULL AND t.date >= '%1' AND t.date <= '%2'%3 GROUP BY month "
                         "ORDER BY month;\n");
    QString sql;
    // Puts a .print command before the statement, so the shell shows the label above each result.
    // Both texts are filled in by one arg call, so percent signs inside the statement are not
    // taken for placeholders.
    const auto add = [&sql](const char *label, const QString &statement) {
        sql += QStringLiteral(".print %1\n%2").arg(QLatin1String(label), statement);
    };
    // The sums are formed per account before the join, and the left join keeps accounts without
    // transactions: a wallet starting at 5000 with no rows shows 5000, 0 and 5000.
    add("account_summary",
        QStringLiteral(
            "SELECT a.name, a.account_type, a.starting_balance + COALESCE(s.cleared, 0), "
            "COALESCE(s.uncleared, 0), a.starting_balance + COALESCE(s.total, 0) FROM accounts a "
            "LEFT JOIN (SELECT account_id, SUM(CASE WHEN cleared = 1 THEN amount END) AS cleared, "
            "SUM(CASE WHEN cleared = 0 THEN amount END) AS uncleared, SUM(amount) AS total "
            "FROM transactions WHERE deleted_at IS NULL GROUP BY account_id) s ON s.account_id = a.id "
            "WHERE a.deleted_at IS NULL ORDER BY a.sort_order, a.name;\n"));
    add("cash_flow", monthly.arg(from, to, QString()));
    // Keeps negative amounts only, testing split lines one by one. As the totals are negative,
    // ascending order puts the largest spending first.
    add("category_spending",
        QStringLiteral(
            "SELECT %1 AS name, SUM(x.amount) AS total FROM (%2) x LEFT JOIN categories c ON c.id = "
            "x.category_id GROUP BY name ORDER BY total, name;\n")
            .arg(name,
                lines(from, to, QStringLiteral(" AND t.amount < 0"), QStringLiteral(" AND s.amount < 0"))));
    // Leaves out transfers between accounts, which cash flow includes. A missing link may be
    // stored as null or as empty text, and the condition accepts both.
    add("income_vs_expenses",
        monthly.arg(from, to, QStringLiteral(" AND COALESCE(t.transfer_link_id, '') = ''")));
    add("payee_summary",
        QStringLiteral(
            "SELECT t.payee, SUM(t.amount) AS total, COUNT(*) FROM transactions t WHERE t.deleted_at IS "
            "NULL AND t.date >= '%1' AND t.date <= '%2' GROUP BY t.payee ORDER BY total, t.payee;\n")
            .arg(from, to));
    // A plain join drops amounts without a category here, as those cannot be relevant for tax.
    add("tax_report",
        QStringLiteral("SELECT c.name, c.tax_category, SUM(x.amount) FROM (%1) x JOIN categories c ON c.id = "
                       "x.category_id WHERE c.is_tax_relevant = 1 GROUP BY c.name, c.tax_category ORDER BY "
                       "c.tax_category, c.name;\n")
            .arg(lines(from, to, QString(), QString())));
    // Reads the transactions directly, so a split one appears as a single row with its full
    // amount.
    add("transaction_report",
        QStringLiteral(
            "SELECT t.date, a.name, t.payee, c.name, t.memo, t.amount FROM transactions t LEFT JOIN "
            "accounts a ON a.id = t.account_id LEFT JOIN categories c ON c.id = t.category_id WHERE "
            "t.deleted_at IS NULL AND t.date >= '%1' AND t.date <= '%2' ORDER BY t.date, t.payee;\n")
            .arg(from, to));
    const QString totals
        = QStringLiteral("SELECT %1 AS name, SUM(x.amount) FROM (%2) x LEFT JOIN categories c ON "
                         "c.id = x.category_id GROUP BY name;\n");
    // Two statements under one label, one for each half of the comparison.
    add("year_over_year",
        totals.arg(name, lines(from, p.firstTo.toString(Qt::ISODate), QString(), QString()))
            + totals.arg(name, lines(p.secondFrom.toString(Qt::ISODate), to, QString(), QString())));
    return sql;
}

// Measures nothing; it only writes files, and is skipped unless the environment variable names a
// directory.
const BenchRegistrar reportSqlDump(
    "report_sql_dump",
    [](BenchHarness &h) {
        const QString dir = qEnvironmentVariable("TALLYWORTH_BENCH_REPORT_SQL");
        if (dir.isEmpty())
            return h.skip();
        const QString path = h.populatedPath();
        h.closeDatabase();
        QDir().mkpath(dir);
        // QFile::copy does not overwrite, so a database left from an earlier run has to go first.
        QFile::remove(dir + QStringLiteral("/populated.db"));
        if (!QFile::copy(path, dir + QStringLiteral("/populated.db")))
            return fail("report_sql_dump copy");
        // Each period gets its own script, reports_year.sql and reports_all.sql, both meant for
        // the one copied database.
        for (const Period &period : periods) {
            QFile file(dir + QStringLiteral("/reports_%1.sql").arg(QLatin1String(period.suffix)));
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                return fail("report_sql_dump write");
            file.write(reportSql(period).toUtf8());
        }
    },
    999);

} // namespace
