/*
 * Fills a directory with two database copies and two SQL scripts for the shell. It goes through
 * the harness in steps: an empty ledger to copy, the populated one to copy, the ledger's
 * transactions written as INSERT text, then the populated ledger opened again to record the
 * register's SQL. Each database is closed before its file is copied or the function ends well. Any
 * failed step returns false and leaves the files written so far.
 */
#include "SqlDump.h"

#include "BenchHarness.h"
#include "Database.h"
#include "StatementCapture.h"
#include "TransactionRepository.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

#include <cstdio>

namespace {

QString literal(const QString &text)
{
    // Null and empty differ: a null string becomes NULL, an empty one ''. O'Brien becomes
    // 'O''Brien'.
    if (text.isNull())
        return QStringLiteral("NULL");
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

bool copyFile(const QString &from, const QString &to)
{
    // QFile::copy fails on an existing target, so a dump into a used directory needs this.
    QFile::remove(to);
    return QFile::copy(from, to);
}

} // namespace

bool writeSqlDump(BenchHarness &harness, const QString &directory)
{
    QDir().mkpath(directory);
    const QDir dir(directory);

    if (!harness.openEmpty())
        return false;
    // The name is read while the connection is open, then the close lets SQLite finish with the
    // file before it is copied.
    const QString emptyPath = harness.database()->database().databaseName();
    harness.closeDatabase();
    const QString populated = harness.populatedPath();
    if (populated.isEmpty() || !copyFile(emptyPath, dir.filePath(QStringLiteral("empty.db")))
        || !copyFile(populated, dir.filePath(QStringLiteral("populated.db"))))
        return false;

    QFile inserts(dir.filePath(QStringLiteral("inserts.sql")));
    if (!inserts.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QTextStream out(&inserts);
    // One transaction around all rows, so the shell does not pay for a commit per INSERT.
    out << "PRAGMA foreign_keys=ON;\nBEGIN;\n";
    for (const Transaction &t : harness.ledger().transactions()) {
        // An empty category id is written as NULL, where literal() alone would give '' for a
        // string that is empty but not null.
        out << "INSERT INTO transactions (id, account_id, date, payee, memo, amount, category_id, "
               "check_number, "
               "cleared, reconciled, transfer_link_id, transfer_dest_account_id, is_split, recurring_id, "
               "version, "
               "sync_status, server_id, created_at, updated_at) VALUES ("
            << literal(t.id) << ", " << literal(t.accountId) << ", " << literal(t.date.toString(Qt::ISODate))
            << ", " << literal(t.payee) << ", " << literal(t.memo) << ", " << t.amount << ", "
            << (t.categoryId.isEmpty() ? QStringLiteral("NULL") : literal(t.categoryId)) << ", "
            << literal(t.checkNumber) << ", " << (t.cleared ? 1 : 0) << ", " << (t.reconciled ? 1 : 0) << ", "
            << literal(t.transferLinkId) << ", " << literal(t.transferDestAccountId) << ", "
            << (t.isSplit ? 1 : 0) << ", " << literal(t.recurringId) << ", " << t.version << ", 'pending', "
            << literal(t.serverId) << ", " << literal(t.createdAt.toString(Qt::ISODate)) << ", "
            << literal(t.updatedAt.toString(Qt::ISODate)) << ");\n";
    }
    out << "COMMIT;\n";
    out.flush();

    // The register statements as the repository runs them, values written in.
    if (!harness.openPopulated())
        return false;
    QStringList statements;
    {
        // The inner block ends the capture before closeDatabase(), because its destructor still
        // uses the connection's SQLite handle. The list is copied out first.
        StatementCapture capture(harness.database()->database());
        if (!capture.isValid())
            return false;
        TransactionRepository(harness.database()).registerEntries(harness.ledger().largestAccountId());
        statements = capture.statements();
    }
    harness.closeDatabase();
    QFile select(dir.filePath(QStringLiteral("register.sql")));
    if (!select.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    for (const QString &statement : statements)
        select.write(statement.trimmed().toUtf8() + ";\n");
    select.close();
    std::printf("wrote %s\n", qPrintable(dir.absolutePath()));
    return true;
}
