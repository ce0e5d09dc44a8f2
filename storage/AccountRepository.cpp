/*
 * Maps Account records to rows of the accounts table and back, and tells listeners when rows have
 * changed. Reads share one select helper that fills in the column list and converts each row;
 * writes bind values by position, so SQL text, column list and binding order have to change
 * together. Deleting, restoring and sync marking go through SyncedRows, which takes the table
 * name. Apart from markSynced(), the writing methods emit accountsChanged() once they have
 * succeeded.
 */
#include "AccountRepository.h"

#include "Database.h"
#include "SqlValues.h"
#include "SyncedRows.h"

#include <QSqlQuery>
#include <QVariant>

using namespace SqlValues;

namespace {

// The positions in this list are the indexes readAccount() uses: id is 0 and deleted_at is 14. A
// column inserted in the middle shifts every index after it.
const QString columns
    = QStringLiteral("id, name, account_type, currency, institution, account_number_last4, "
                     "starting_balance, sort_order, is_shared, version, sync_status, server_id, "
                     "created_at, updated_at, deleted_at");

// Needs a query standing on a row whose columns were selected in the order above. A NULL text
// comes back as an empty string and a NULL number as 0.
Account readAccount(const QSqlQuery &q)
{
    Account a;
    a.id = q.value(0).toString();
    a.name = q.value(1).toString();
    a.type = accountTypeFromString(q.value(2).toString());
    a.currency = currencyFromString(q.value(3).toString());
    a.institution = q.value(4).toString();
    a.accountNumberLast4 = q.value(5).toString();
    a.startingBalance = q.value(6).toLongLong();
    a.sortOrder = q.value(7).toInt();
    a.isShared = readFlag(q.value(8));
    a.version = q.value(9).toInt();
    a.syncStatus = syncStatusFromString(q.value(10).toString());
    a.serverId = q.value(11).toString();
    a.createdAt = readTimestamp(q.value(12));
    a.updatedAt = readTimestamp(q.value(13));
    a.deletedAt = readOptionalTimestamp(q.value(14));
    return a;
}

} // namespace

// The database is only pointed to, not owned, and has to outlive the repository, since the methods
// fetch the connection from it on each call.
AccountRepository::AccountRepository(Database *database, QObject *parent)
    : QObject(parent), m_database(database)
{ }

namespace {

// Puts the column list in place of %1 and binds the values to the question marks in order. Values
// never become part of the SQL text, so quotes in them need no escaping. A statement that fails
// gives an empty list, the same as one that matches nothing.
QList<Account> selectAccounts(QSqlDatabase &db, const QString &sql, const QVariantList &values = {})
{
    QList<Account> result;
    QSqlQuery q(db);
    // The rows are read once from first to last, so the driver need not keep earlier ones for
    // going back.
    q.setForwardOnly(true);
    q.prepare(sql.arg(columns));
    for (const QVariant &v : values)
        q.addBindValue(v);
    if (!q.exec())
        return result;
    while (q.next())
        result.append(readAccount(q));
    return result;
}

} // namespace

// The name decides only between accounts that have the same sort order.
QList<Account> AccountRepository::findAll() const
{
    return selectAccounts(m_database->database(),
        QStringLiteral("SELECT %1 FROM accounts WHERE deleted_at IS NULL ORDER BY sort_order, name"));
}

QList<Account> AccountRepository::findDeleted() const
{
    return selectAccounts(m_database->database(),
        QStringLiteral("SELECT %1 FROM accounts WHERE deleted_at IS NOT NULL ORDER BY name"));
}

// There is no deleted_at condition, so a caller that wants live accounts only has to look at
// deletedAt itself.
std::optional<Account> AccountRepository::findById(const QString &id) const
{
    const QList<Account> rows = selectAccounts(
        m_database->database(), QStringLiteral("SELECT %1 FROM accounts WHERE id = ?"), { id });
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first();
}

// Without ORDER BY the order of the rows is not defined, and callers must not build on it.
QList<Account> AccountRepository::findPendingSync() const
{
    return selectAccounts(
        m_database->database(), QStringLiteral("SELECT %1 FROM accounts WHERE sync_status = 'pending'"));
}

namespace {

// Binds the columns from id to updated_at, in the order of the table.
void bindAccountRow(QSqlQuery &q, const Account &account)
{
    q.addBindValue(account.id);
    q.addBindValue(account.name);
    q.addBindValue(accountTypeToString(account.type));
    q.addBindValue(currencyToString(account.currency));
    q.addBindValue(account.institution);
    q.addBindValue(account.accountNumberLast4);
    q.addBindValue(account.startingBalance);
    q.addBindValue(account.sortOrder);
    // Stored as a number, the form in which readFlag() gets it back.
    q.addBindValue(account.isShared ? 1 : 0);
    q.addBindValue(account.version);
    q.addBindValue(syncStatusToString(account.syncStatus));
    q.addBindValue(account.serverId);
    q.addBindValue(timestampValue(account.createdAt));
    q.addBindValue(timestampValue(account.updatedAt));
}

} // namespace

// A deletedAt set in the record is not written: the statement does not name that column.
bool AccountRepository::insert(const Account &account)
{
    if (!checkInsertId("AccountRepository::insert", account.id))
        return false;
    QSqlQuery q(m_database->database());
    q.prepare(QStringLiteral(
        "INSERT INTO accounts (id, name, account_type, currency, institution, "
        "account_number_last4, starting_balance, sort_order, is_shared, version, sync_status, "
        "server_id, created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    bindAccountRow(q, account);
    if (!q.exec()) {
        logFailure("AccountRepository::insert", q);
        return false;
    }
    // Emitted after the statement has run, so a listener that reads the table at once finds the
    // new row.
    Q_EMIT accountsChanged();
    return true;
}

// Writes version, sync status and updatedAt as the caller set them; nothing is raised or marked
// pending here. The creation and deletion times in the row stay untouched. True means that the
// statement ran, which is also so when no row has the id.
bool AccountRepository::update(const Account &account)
{
    QSqlQuery q(m_database->database());
    q.prepare(
        QStringLiteral("UPDATE accounts SET name=?, account_type=?, currency=?, institution=?, "
                       "account_number_last4=?, starting_balance=?, sort_order=?, is_shared=?, version=?, "
                       "sync_status=?, server_id=?, updated_at=? WHERE id=?"));
    q.addBindValue(account.name);
    q.addBindValue(accountTypeToString(account.type));
    q.addBindValue(currencyToString(account.currency));
    q.addBindValue(account.institution);
    q.addBindValue(account.accountNumberLast4);
    q.addBindValue(account.startingBalance);
    q.addBindValue(account.sortOrder);
    q.addBindValue(account.isShared ? 1 : 0);
    q.addBindValue(account.version);
    q.addBindValue(syncStatusToString(account.syncStatus));
    q.addBindValue(account.serverId);
    q.addBindValue(timestampValue(account.updatedAt));
    // The id comes last because its placeholder stands in the WHERE clause, after the twelve
    // assigned columns.
    q.addBindValue(account.id);
    if (!q.exec()) {
        logFailure("AccountRepository::update", q);
        return false;
    }
    Q_EMIT accountsChanged();
    return true;
}

// The last argument names this method to the shared helper. When the helper reports false, no
// signal goes out.
bool AccountRepository::softDelete(const QString &id)
{
    if (!SyncedRows::softDelete(m_database->database(), "accounts", id, "AccountRepository::softDelete"))
        return false;
    Q_EMIT accountsChanged();
    return true;
}

bool AccountRepository::restore(const QString &id)
{
    if (!SyncedRows::restore(m_database->database(), "accounts", id, "AccountRepository::restore"))
        return false;
    Q_EMIT accountsChanged();
    return true;
}

// Writes all the orders or none: with (A, 0) and (B, 1), a failure at B also takes back A. An
// empty list runs an empty transaction and still emits the signal.
bool AccountRepository::updateSortOrders(const QList<QPair<QString, int>> &orders)
{
    // Through the Database wrapper so that a caller's open transaction nests
    // as a savepoint instead of being rolled back by ours. Without a
    // transaction of our own nothing is written: the orders would otherwise
    // land half-way, or in a transaction that is not ours to end.
    if (!m_database->beginTransaction())
        return false;
    for (const auto &pair : orders) {
        QSqlQuery q(m_database->database());
        q.prepare(QStringLiteral("UPDATE accounts SET sort_order=?, updated_at=? WHERE id=?"));
        // The statement wants the order before the id, the reverse of the pair.
        q.addBindValue(pair.second);
        q.addBindValue(nowText());
        q.addBindValue(pair.first);
        if (!q.exec()) {
            // The query is still in scope during the rollback, so it is released first and no
            // statement stays active on the connection.
            q.finish();
            m_database->rollback();
            return false;
        }
    }
    if (!m_database->commit()) {
        // A commit that failed may leave the transaction open; rolling back keeps later writes
        // from landing in it.
        m_database->rollback();
        return false;
    }
    // Only after the commit, and once for the whole list rather than for each account.
    Q_EMIT accountsChanged();
    return true;
}

// Emits no signal even on success, so views are not told about this bookkeeping.
bool AccountRepository::markSynced(const QString &id, const QString &serverId)
{
    return SyncedRows::markSynced(m_database->database(), "accounts", id, serverId);
}

// Returns the helper's count; the signal is left out when no row was changed.
int AccountRepository::markAllPendingForResync()
{
    const int changed = SyncedRows::markAllPendingForResync(
        m_database->database(), "accounts", "AccountRepository::markAllPendingForResync");
    if (changed > 0)
        Q_EMIT accountsChanged();
    return changed;
}

// Unlike update(), this also writes the creation and deletion times and does not need the row to
// exist.
bool AccountRepository::storeSynced(const Account &account)
{
    if (!checkInsertId("AccountRepository::storeSynced", account.id))
        return false;
    QSqlQuery q(m_database->database());
    // The names must stand in the order in which the values are bound below: the 14 of
    // bindAccountRow(), then deleted_at.
    q.prepare(upsertStatement("accounts",
        "id, name, account_type, currency, institution, account_number_last4, starting_balance, sort_order, "
        "is_shared, version, sync_status, server_id, created_at, updated_at, deleted_at"));
    bindAccountRow(q, account);
    // An account that is not deleted still needs a value here, as every placeholder has to be
    // bound.
    q.addBindValue(account.deletedAt ? timestampValue(*account.deletedAt) : nullText());
    if (!q.exec()) {
        logFailure("AccountRepository::storeSynced", q);
        return false;
    }
    Q_EMIT accountsChanged();
    return true;
}
