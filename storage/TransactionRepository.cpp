#include "TransactionRepository.h"

#include "Database.h"
#include "SqlValues.h"
#include "SyncedRows.h"

#include <QHash>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QVariant>

using namespace SqlValues;

namespace {

const QString columns = QStringLiteral(
    "t.id, t.account_id, t.date, t.payee, t.memo, t.amount, t.category_id, t.check_number, t.cleared, "
    "t.reconciled, t.transfer_link_id, t.transfer_dest_account_id, t.is_split, t.recurring_id, t.version, "
    "t.sync_status, t.server_id, t.created_at, t.updated_at, t.deleted_at");

constexpr int searchLimit = 200;
// Above this many full-text matches the search walks the date index instead.
constexpr qint64 directJoinLimit = 1000;

Transaction readTransaction(const QSqlQuery &q)
{
    Transaction t;
    t.id = q.value(0).toString();
    t.accountId = q.value(1).toString();
    t.date = readDate(q.value(2));
    t.payee = q.value(3).toString();
    t.memo = q.value(4).toString();
    t.amount = q.value(5).toLongLong();
    t.categoryId = q.value(6).toString();
    t.checkNumber = q.value(7).toString();
    t.cleared = readFlag(q.value(8));
    t.reconciled = readFlag(q.value(9));
    t.transferLinkId = q.value(10).toString();
    t.transferDestAccountId = q.value(11).toString();
    t.isSplit = readFlag(q.value(12));
    t.recurringId = q.value(13).toString();
    t.version = q.value(14).toInt();
    t.syncStatus = syncStatusFromString(q.value(15).toString());
    t.serverId = q.value(16).toString();
    t.createdAt = readTimestamp(q.value(17));
    t.updatedAt = readTimestamp(q.value(18));
    t.deletedAt = readOptionalTimestamp(q.value(19));
    return t;
}

// Reads a row of the register statement (see registerEntries).
void readRegisterRow(const QSqlQuery &q, const QString &accountId, Transaction *t)
{
    t->id = q.value(0).toString();
    t->accountId = accountId;
    t->date = readDate(q.value(1));
    t->payee = q.value(2).toString();
    t->memo = q.value(3).toString();
    t->amount = q.value(4).toLongLong();
    t->categoryId = q.value(5).toString();
    t->checkNumber = q.value(6).toString();
    const qint64 flags = q.value(7).toLongLong();
    t->cleared = (flags & 1) != 0;
    t->reconciled = (flags & 2) != 0;
    t->isSplit = (flags & 4) != 0;
    t->transferLinkId = q.value(8).toString();
    t->transferDestAccountId = q.value(9).toString();
    t->recurringId = q.value(10).toString();
    t->version = q.value(11).toInt();
    t->syncStatus = syncStatusFromString(q.value(12).toString());
    t->serverId = q.value(13).toString();
    t->createdAt = readTimestamp(q.value(14));
    t->updatedAt = readTimestamp(q.value(15));
}

QList<Transaction> selectTransactions(QSqlDatabase &db, const QString &sql, const QVariantList &values)
{
    QList<Transaction> result;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(sql.arg(columns));
    for (const QVariant &v : values)
        q.addBindValue(v);
    if (!q.exec())
        return result;
    while (q.next())
        result.append(readTransaction(q));
    return result;
}

// Each blank-separated word as an FTS5 string (inner double quotes doubled),
// so that ordinary text such as "McDonald's" or "amazon.com" is a valid
// query. A trailing "*" stays outside the string and keeps its prefix meaning.
QString quotedWords(const QString &text)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QStringList words;
    const QStringList parts = text.split(blanks, Qt::SkipEmptyParts);
    for (QString word : parts) {
        bool prefix = false;
        if (word.size() > 1 && word.endsWith(QLatin1Char('*'))) {
            word.chop(1);
            prefix = true;
        }
        word.replace(QLatin1Char('"'), QLatin1String("\"\""));
        words.append(QLatin1Char('"') + word + QLatin1Char('"') + (prefix ? QStringLiteral("*") : QString()));
    }
    return words.join(QLatin1Char(' '));
}

} // namespace

TransactionRepository::TransactionRepository(Database *database, QObject *parent)
    : QObject(parent), m_database(database)
{ }

TransactionRepository::~TransactionRepository() = default;

QStringList TransactionRepository::distinctPayees() const
{
    QStringList result;
    QSqlQuery q(m_database->database());
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT DISTINCT payee FROM transactions WHERE deleted_at IS NULL AND payee "
                               "!= '' ORDER BY payee")))
        return result;
    while (q.next())
        result.append(q.value(0).toString());
    return result;
}

QStringList TransactionRepository::payeesForAccount(const QString &accountId) const
{
    Q_UNUSED(accountId)
    return distinctPayees();
}

QList<Transaction> TransactionRepository::findByAccount(const QString &accountId) const
{
    return selectTransactions(m_database->database(),
        QStringLiteral("SELECT %1 FROM transactions t WHERE t.account_id = ? AND t.deleted_at "
                       "IS NULL ORDER BY t.date DESC, t.created_at DESC"),
        { accountId });
}

QList<Transaction> TransactionRepository::findByCategory(const QString &categoryId) const
{
    return selectTransactions(m_database->database(),
        QStringLiteral("SELECT %1 FROM transactions t WHERE t.category_id = ? AND t.deleted_at IS NULL"),
        { categoryId });
}

std::optional<Transaction> TransactionRepository::findById(const QString &id) const
{
    const QList<Transaction> rows = selectTransactions(
        m_database->database(), QStringLiteral("SELECT %1 FROM transactions t WHERE t.id = ?"), { id });
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first();
}

QList<Transaction> TransactionRepository::findPendingSync() const
{
    return selectTransactions(m_database->database(),
        QStringLiteral("SELECT %1 FROM transactions t WHERE t.sync_status = 'pending'"), {});
}

QList<RegisterEntry> TransactionRepository::registerEntries(const QString &accountId) const
{
    QSqlDatabase &db = m_database->database();
    QList<RegisterEntry> result;

    qint64 balance = 0;
    {
        QSqlQuery start(db);
        start.prepare(QStringLiteral("SELECT starting_balance FROM accounts WHERE id = ?"));
        start.addBindValue(accountId);
        if (start.exec() && start.next())
            balance = start.value(0).toLongLong();
    }

    // The opening-balance row goes first; its date is the date of the oldest
    // live transaction, which is the first row of the main statement.
    const bool hasOpening = balance != 0;
    if (hasOpening) {
        RegisterEntry opening;
        opening.transaction.payee = QStringLiteral("Opening Balance");
        opening.transaction.amount = balance;
        opening.transaction.cleared = true;
        opening.transaction.reconciled = true;
        opening.runningBalance = balance;
        result.append(opening);
    }

    // Category names come from one small look-up table instead of a join per
    // row: the result is that of "LEFT JOIN categories c ON t.category_id =
    // c.id" (deleted categories included, a missing one giving no name), and
    // rows of one category share one name string.
    QHash<QString, QString> categoryNames;
    {
        QSqlQuery names(db);
        names.setForwardOnly(true);
        if (names.exec(QStringLiteral("SELECT id, name FROM categories"))) {
            while (names.next())
                categoryNames.insert(names.value(0).toString(), names.value(1).toString());
        }
    }

    QSqlQuery main(db);
    main.setForwardOnly(true);
    // The account id and the deletion time are known from the conditions and
    // the three flags travel as one integer: every cell costs a conversion in
    // the driver, and this statement reads whole accounts.
    main.prepare(QStringLiteral(
        "SELECT t.id, t.date, t.payee, t.memo, t.amount, t.category_id, t.check_number, "
        "t.cleared | (t.reconciled << 1) | (t.is_split << 2), t.transfer_link_id, "
        "t.transfer_dest_account_id, "
        "t.recurring_id, t.version, t.sync_status, t.server_id, t.created_at, t.updated_at FROM transactions "
        "t "
        "WHERE t.account_id = ? AND t.deleted_at IS NULL ORDER BY t.date ASC, t.created_at ASC"));
    main.addBindValue(accountId);
    if (main.exec()) {
        while (main.next()) {
            RegisterEntry entry;
            readRegisterRow(main, accountId, &entry.transaction);
            if (!entry.transaction.categoryId.isEmpty())
                entry.categoryName = categoryNames.value(entry.transaction.categoryId);
            balance += entry.transaction.amount;
            entry.runningBalance = balance;
            result.append(std::move(entry));
        }
    }

    if (hasOpening) {
        QDate firstDate = result.size() > 1 ? result.at(1).transaction.date : QDate();
        if (!firstDate.isValid())
            firstDate = QDate::currentDate();
        result.first().transaction.date = firstDate;
    }
    return result;
}

QHash<QString, qint64> TransactionRepository::balancesByAccount() const
{
    QHash<QString, qint64> result;
    QSqlQuery q(m_database->database());
    q.setForwardOnly(true);
    // The correlated sum walks the account's slice of the account/date index,
    // so the cost is one pass over the live transactions.
    if (!q.exec(QStringLiteral(
            "SELECT a.id, a.starting_balance + COALESCE((SELECT SUM(t.amount) FROM transactions t "
            "WHERE t.account_id = a.id AND t.deleted_at IS NULL), 0) FROM accounts a "
            "WHERE a.deleted_at IS NULL"))) {
        logFailure("TransactionRepository::balancesByAccount", q);
        return result;
    }
    while (q.next())
        result.insert(q.value(0).toString(), q.value(1).toLongLong());
    return result;
}

QList<Transaction> TransactionRepository::findUnreconciled(const QString &accountId) const
{
    return selectTransactions(m_database->database(),
        QStringLiteral("SELECT %1 FROM transactions t WHERE t.account_id = ? AND t.deleted_at "
                       "IS NULL AND t.reconciled = 0 ORDER BY t.date ASC, t.created_at ASC"),
        { accountId });
}

std::optional<Transaction> TransactionRepository::findLatestByPayee(
    const QString &payee, const QString &accountId) const
{
    const QList<Transaction> rows = selectTransactions(m_database->database(),
        QStringLiteral(
            "SELECT %1 FROM transactions t WHERE t.payee = ? AND t.account_id = ? AND t.deleted_at IS "
            "NULL ORDER BY t.date DESC, t.created_at DESC LIMIT 1"),
        { payee, accountId });
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first();
}

QList<RegisterEntry> TransactionRepository::search(
    const QString &text, const TransactionSearchFilter &filter) const
{
    QSqlDatabase &db = m_database->database();

    // How many index rows match decides the plan: a handful are best joined
    // directly, while for a common word walking the date index newest first
    // and testing membership stops after the first 200 rows instead of
    // fetching and sorting every match. Both plans return the same rows. A
    // text the full-text parser rejects fails here.
    auto countMatches = [&](const QString &matchText, bool *ok) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        *ok = q.prepare(
            QStringLiteral("SELECT COUNT(*) FROM transactions_fts WHERE transactions_fts MATCH ?"));
        if (*ok) {
            q.addBindValue(matchText);
            *ok = q.exec() && q.next();
        }
        return *ok ? q.value(0).toLongLong() : 0;
    };

    auto run = [&](const QString &matchText, bool walkDates) {
        QList<RegisterEntry> result;
        QString sql;
        QVariantList values;
        if (text.isEmpty()) {
            sql = QStringLiteral(
                "SELECT %1, c.name AS category_name FROM transactions t LEFT JOIN categories c ON "
                "t.category_id = c.id WHERE t.deleted_at IS NULL")
                      .arg(columns);
        } else if (walkDates) {
            sql = QStringLiteral(
                "SELECT %1, c.name AS category_name FROM transactions t INDEXED BY "
                "idx_transactions_date LEFT JOIN categories c ON t.category_id = c.id WHERE "
                "t.deleted_at IS NULL AND t.rowid IN (SELECT rowid FROM transactions_fts WHERE "
                "transactions_fts MATCH ?)")
                      .arg(columns);
            values.append(matchText); // always bound, never part of the SQL text
        } else {
            sql = QStringLiteral(
                "SELECT %1, c.name AS category_name FROM transactions t JOIN transactions_fts fts "
                "ON fts.rowid = t.rowid LEFT JOIN categories c ON t.category_id = c.id WHERE "
                "t.deleted_at IS NULL AND transactions_fts MATCH ?")
                      .arg(columns);
            values.append(matchText);
        }
        if (!filter.accountId.isEmpty()) {
            sql += QLatin1String(" AND t.account_id = ?");
            values.append(filter.accountId);
        }
        if (!filter.categoryId.isEmpty()) {
            sql += QLatin1String(" AND t.category_id = ?");
            values.append(filter.categoryId);
        }
        if (filter.from.isValid()) {
            sql += QLatin1String(" AND t.date >= ?");
            values.append(dateValue(filter.from));
        }
        if (filter.to.isValid()) {
            sql += QLatin1String(" AND t.date <= ?");
            values.append(dateValue(filter.to));
        }
        if (filter.cleared.has_value()) {
            // Any non-zero flag is cleared, as the row reader reads it.
            sql += *filter.cleared ? QLatin1String(" AND t.cleared <> 0") : QLatin1String(" AND t.cleared = 0");
        }
        sql += QStringLiteral(" ORDER BY t.date DESC, t.created_at DESC LIMIT %1").arg(searchLimit);

        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!q.prepare(sql))
            return result;
        for (const QVariant &v : values)
            q.addBindValue(v);
        if (!q.exec())
            return result;
        while (q.next()) {
            RegisterEntry entry;
            entry.transaction = readTransaction(q);
            entry.categoryName = q.value(20).toString();
            result.append(std::move(entry));
        }
        return result;
    };

    if (text.isEmpty())
        return run(text, false);

    QString matchText = text;
    bool ok = false;
    qint64 matches = countMatches(matchText, &ok);
    if (!ok) {
        // Not a valid full-text query: try once more with every word as a string.
        matchText = quotedWords(text);
        if (matchText.isEmpty())
            return {};
        matches = countMatches(matchText, &ok);
        if (!ok)
            return {};
    }
    if (matches == 0)
        return {};
    return run(matchText, matches > directJoinLimit);
}

namespace {

void bindTransactionBody(QSqlQuery &q, const Transaction &t)
{
    q.addBindValue(dateValue(t.date));
    q.addBindValue(t.payee);
    q.addBindValue(t.memo);
    q.addBindValue(t.amount);
    q.addBindValue(textOrNull(t.categoryId));
    q.addBindValue(t.checkNumber);
    q.addBindValue(t.cleared ? 1 : 0);
    q.addBindValue(t.reconciled ? 1 : 0);
    q.addBindValue(t.transferLinkId);
    q.addBindValue(t.transferDestAccountId);
    q.addBindValue(t.isSplit ? 1 : 0);
    q.addBindValue(t.recurringId);
    q.addBindValue(t.version);
    q.addBindValue(syncStatusToString(t.syncStatus));
    q.addBindValue(t.serverId);
}

} // namespace

bool TransactionRepository::insert(const Transaction &transaction)
{
    if (!checkInsertId("TransactionRepository::insert", transaction.id))
        return false;
    QSqlDatabase &db = m_database->database();
    // The query's driver pointer is guarded: it turns null when the
    // connection it was prepared on goes away.
    if (!m_insertQuery || m_insertQuery->driver() != db.driver()) {
        m_insertQuery = std::make_unique<QSqlQuery>(db);
        if (!m_insertQuery->prepare(
                QStringLiteral("INSERT INTO transactions (id, account_id, date, payee, memo, amount, "
                               "category_id, check_number, "
                               "cleared, reconciled, transfer_link_id, transfer_dest_account_id, is_split, "
                               "recurring_id, version, "
                               "sync_status, server_id, created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, "
                               "?, ?, ?, ?, ?, ?, ?, "
                               "?, ?, ?, ?, ?)"))) {
            logFailure("TransactionRepository::insert", *m_insertQuery);
            m_insertQuery.reset();
            return false;
        }
    }
    QSqlQuery &q = *m_insertQuery;
    q.addBindValue(transaction.id);
    q.addBindValue(transaction.accountId);
    bindTransactionBody(q, transaction);
    q.addBindValue(timestampValue(transaction.createdAt));
    q.addBindValue(timestampValue(transaction.updatedAt));
    const bool ok = q.exec();
    if (!ok)
        logFailure("TransactionRepository::insert", q);
    // Reset the statement so that it holds nothing open between calls.
    q.finish();
    if (!ok)
        return false;
    Q_EMIT transactionsChanged(transaction.accountId);
    return true;
}

bool TransactionRepository::update(const Transaction &transaction)
{
    QSqlQuery q(m_database->database());
    q.prepare(
        QStringLiteral("UPDATE transactions SET date=?, payee=?, memo=?, amount=?, category_id=?, "
                       "check_number=?, cleared=?, reconciled=?, transfer_link_id=?, "
                       "transfer_dest_account_id=?, is_split=?, recurring_id=?, version=?, sync_status=?, "
                       "server_id=?, updated_at=? WHERE id=?"));
    bindTransactionBody(q, transaction);
    q.addBindValue(timestampValue(transaction.updatedAt));
    q.addBindValue(transaction.id);
    if (!q.exec()) {
        logFailure("TransactionRepository::update", q);
        return false;
    }
    Q_EMIT transactionsChanged(transaction.accountId);
    return true;
}

bool TransactionRepository::softDelete(const QString &id)
{
    const std::optional<Transaction> stored = findById(id);
    if (!stored)
        return false;
    if (!SyncedRows::softDelete(
            m_database->database(), "transactions", id, "TransactionRepository::softDelete"))
        return false;
    Q_EMIT transactionsChanged(stored->accountId);
    return true;
}

int TransactionRepository::softDeleteByAccount(const QString &accountId)
{
    const int changed = SyncedRows::softDeleteByAccount(
        m_database->database(), "transactions", accountId, "TransactionRepository::softDeleteByAccount");
    if (changed > 0)
        Q_EMIT transactionsChanged(accountId);
    return changed;
}

int TransactionRepository::restoreByAccount(const QString &accountId, const QString &since)
{
    const int changed = SyncedRows::restoreByAccount(
        m_database->database(), "transactions", accountId, since, "TransactionRepository::restoreByAccount");
    if (changed > 0)
        Q_EMIT transactionsChanged(accountId);
    return changed;
}

bool TransactionRepository::markSynced(const QString &id, const QString &serverId)
{
    return SyncedRows::markSynced(m_database->database(), "transactions", id, serverId);
}

int TransactionRepository::markAllPendingForResync()
{
    const int changed = SyncedRows::markAllPendingForResync(
        m_database->database(), "transactions", "TransactionRepository::markAllPendingForResync");
    if (changed > 0)
        Q_EMIT transactionsChanged(QString());
    return changed;
}

bool TransactionRepository::storeSynced(const Transaction &transaction)
{
    if (!checkInsertId("TransactionRepository::storeSynced", transaction.id))
        return false;
    QSqlQuery q(m_database->database());
    q.prepare(upsertStatement("transactions",
        "id, account_id, date, payee, memo, amount, category_id, check_number, cleared, reconciled, "
        "transfer_link_id, transfer_dest_account_id, is_split, recurring_id, version, sync_status, "
        "server_id, created_at, updated_at, deleted_at"));
    q.addBindValue(transaction.id);
    q.addBindValue(transaction.accountId);
    bindTransactionBody(q, transaction);
    q.addBindValue(timestampValue(transaction.createdAt));
    q.addBindValue(timestampValue(transaction.updatedAt));
    q.addBindValue(transaction.deletedAt ? timestampValue(*transaction.deletedAt) : nullText());
    if (!q.exec()) {
        logFailure("TransactionRepository::storeSynced", q);
        return false;
    }
    Q_EMIT transactionsChanged(transaction.accountId);
    return true;
}
