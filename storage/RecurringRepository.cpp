/*
 * Maps RecurringTransaction records to rows of the recurring_transactions table and back. Reads
 * share one column list and one positional reader; insert(), update() and storeSynced() share
 * bindRecurringBody() for the middle columns and add their own keys and times around it. Changes
 * that only touch sync or deletion state are handed to SyncedRows. Successful writes emit
 * recurringChanged(), except markSynced(), which emits nothing; the account-wide and resync calls
 * emit it only when rows changed.
 */
#include "RecurringRepository.h"

#include "Database.h"
#include "SqlValues.h"
#include "StorageLog.h"
#include "SyncedRows.h"

#include <QSqlQuery>
#include <QVariant>

using namespace SqlValues;

namespace {

// Nineteen columns, read back by index 0 to 18 in readRecurring(). Moving or inserting a name here
// shifts the later indexes there.
const QString columns
    = QStringLiteral("id, account_id, payee, memo, amount, category_id, frequency, start_date, "
                     "end_date, next_due_date, auto_post, is_active, transfer_dest_account_id, "
                     "version, sync_status, server_id, created_at, updated_at, deleted_at");

RecurringTransaction readRecurring(const QSqlQuery &q)
{
    RecurringTransaction r;
    r.id = q.value(0).toString();
    r.accountId = q.value(1).toString();
    r.payee = q.value(2).toString();
    r.memo = q.value(3).toString();
    r.amount = q.value(4).toLongLong();
    r.categoryId = q.value(5).toString();
    r.frequency = frequencyFromString(q.value(6).toString());
    r.startDate = readDate(q.value(7));
    // Optional, unlike the start and due dates: a schedule without an end has NULL in this column.
    r.endDate = readOptionalDate(q.value(8));
    r.nextDueDate = readDate(q.value(9));
    r.autoPost = readFlag(q.value(10));
    r.isActive = readFlag(q.value(11));
    r.transferDestAccountId = q.value(12).toString();
    r.version = q.value(13).toInt();
    r.syncStatus = syncStatusFromString(q.value(14).toString());
    r.serverId = q.value(15).toString();
    r.createdAt = readTimestamp(q.value(16));
    r.updatedAt = readTimestamp(q.value(17));
    r.deletedAt = readOptionalTimestamp(q.value(18));
    return r;
}

// Puts the column list in place of %1 and binds the values in order. A failed query returns an
// empty list without logging, so to the caller it looks the same as no matching rows.
QList<RecurringTransaction> selectRecurring(
    QSqlDatabase &db, const QString &sql, const QVariantList &values = {})
{
    QList<RecurringTransaction> result;
    QSqlQuery q(db);
    // Set before the query runs; the loop below only moves forward, so no earlier rows need to be
    // cached.
    q.setForwardOnly(true);
    q.prepare(sql.arg(columns));
    for (const QVariant &v : values)
        q.addBindValue(v);
    if (!q.exec())
        return result;
    while (q.next())
        result.append(readRecurring(q));
    return result;
}

// Only reports: insert() and update() carry on with the write whatever it finds. storeSynced()
// does not call it.
void warnOnBrokenDueDate(const char *operation, const RecurringTransaction &r)
{
    static const QDate earliest(2000, 1, 1);
    // 2000-01-01 itself passes without a warning; 1999-12-31 or an invalid date is logged with the
    // fields needed to find the record.
    if (r.nextDueDate.isValid() && r.nextDueDate >= earliest)
        return;
    qCWarning(lcStorage).noquote() << QStringLiteral("RecurringRepository::%1").arg(QLatin1String(operation))
                                   << "saving recurring with broken nextDueDate:"
                                   << "id=" << r.id << "payee=" << r.payee << "nextDueDate=" << r.nextDueDate
                                   << "startDate=" << r.startDate
                                   << "frequency=" << static_cast<int>(r.frequency);
}

// Binds fourteen values, payee to server_id, in the order shared by the three statements that use
// it. The id and account stay outside because update() has no account in its SET list and needs
// the id at the end. Changing this order means changing all three SQL texts.
void bindRecurringBody(QSqlQuery &q, const RecurringTransaction &r)
{
    q.addBindValue(r.payee);
    q.addBindValue(r.memo);
    q.addBindValue(r.amount);
    q.addBindValue(textOrNull(r.categoryId));
    q.addBindValue(frequencyToString(r.frequency));
    q.addBindValue(dateValue(r.startDate));
    // An open-ended schedule still binds a value, NULL, since skipping it would shift every later
    // value by one column.
    q.addBindValue(r.endDate ? dateValue(*r.endDate) : nullText());
    q.addBindValue(dateValue(r.nextDueDate));
    // Flags are stored as 1 and 0, which is what the "is_active <> 0" test in findDue() relies on.
    q.addBindValue(r.autoPost ? 1 : 0);
    q.addBindValue(r.isActive ? 1 : 0);
    q.addBindValue(r.transferDestAccountId);
    q.addBindValue(r.version);
    q.addBindValue(syncStatusToString(r.syncStatus));
    q.addBindValue(r.serverId);
}

} // namespace

RecurringRepository::RecurringRepository(Database *database, QObject *parent)
    : QObject(parent), m_database(database)
{ }

QList<RecurringTransaction> RecurringRepository::findAll() const
{
    // The soonest due date comes first; paused schedules are included, as only deleted rows are
    // filtered out.
    return selectRecurring(m_database->database(),
        QStringLiteral(
            "SELECT %1 FROM recurring_transactions WHERE deleted_at IS NULL ORDER BY next_due_date"));
}

std::optional<RecurringTransaction> RecurringRepository::findById(const QString &id) const
{
    // No deleted_at condition, so a soft-deleted row is found too; callers that want live rows
    // check deletedAt.
    const QList<RecurringTransaction> rows = selectRecurring(
        m_database->database(), QStringLiteral("SELECT %1 FROM recurring_transactions WHERE id = ?"), { id });
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first();
}

QList<RecurringTransaction> RecurringRepository::findDue() const
{
    // Today counts as due. The bound is ISO text such as "2024-03-09", which sorts like the date
    // it names because its parts have fixed widths, so the column has to hold the same form. The
    // end date plays no part in the query, and the rows come in no set order.
    return selectRecurring(m_database->database(),
        QStringLiteral("SELECT %1 FROM recurring_transactions WHERE deleted_at IS NULL AND "
                       "is_active <> 0 AND next_due_date <= ?"),
        { QDate::currentDate().toString(Qt::ISODate) });
}

QList<RecurringTransaction> RecurringRepository::findPendingSync() const
{
    // Deleted rows are not filtered out, so a deletion that is still pending is in the list.
    return selectRecurring(m_database->database(),
        QStringLiteral("SELECT %1 FROM recurring_transactions WHERE sync_status = 'pending'"));
}

bool RecurringRepository::insert(const RecurringTransaction &item)
{
    if (!checkInsertId("RecurringRepository::insert", item.id))
        return false;
    warnOnBrokenDueDate("insert", item);
    QSqlQuery q(m_database->database());
    q.prepare(QStringLiteral(
        "INSERT INTO recurring_transactions (id, account_id, payee, memo, amount, category_id, "
        "frequency, start_date, end_date, next_due_date, auto_post, is_active, "
        "transfer_dest_account_id, version, sync_status, server_id, created_at, updated_at) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    // Two keys, fourteen body values and two times fill the eighteen question marks. The deletion
    // time is not among them.
    q.addBindValue(item.id);
    q.addBindValue(item.accountId);
    bindRecurringBody(q, item);
    // Both times are taken from the record: unlike ReconciliationRepository::insert(), nothing
    // here fills in the current time, so the caller sets them.
    q.addBindValue(timestampValue(item.createdAt));
    q.addBindValue(timestampValue(item.updatedAt));
    if (!q.exec()) {
        logFailure("RecurringRepository::insert", q);
        return false;
    }
    Q_EMIT recurringChanged();
    return true;
}

bool RecurringRepository::update(const RecurringTransaction &item)
{
    warnOnBrokenDueDate("update", item);
    QSqlQuery q(m_database->database());
    q.prepare(
        QStringLiteral("UPDATE recurring_transactions SET payee=?, memo=?, amount=?, category_id=?, "
                       "frequency=?, start_date=?, end_date=?, next_due_date=?, auto_post=?, is_active=?, "
                       "transfer_dest_account_id=?, version=?, sync_status=?, server_id=?, updated_at=? "
                       "WHERE id=?"));
    // The statement starts at payee, so the shared body comes first and the id last, for the WHERE
    // clause. Account, creation time and deletion time are not written: a changed accountId in the
    // record has no effect here.
    bindRecurringBody(q, item);
    q.addBindValue(timestampValue(item.updatedAt));
    q.addBindValue(item.id);
    // Zero matching rows is not a failure for exec(), so an unknown id also returns true and sends
    // the signal.
    if (!q.exec()) {
        logFailure("RecurringRepository::update", q);
        return false;
    }
    Q_EMIT recurringChanged();
    return true;
}

bool RecurringRepository::softDelete(const QString &id)
{
    // A failed delete is told by the result alone: no failure line.
    if (!SyncedRows::softDelete(m_database->database(), "recurring_transactions", id, nullptr))
        return false;
    // Reached only after SyncedRows reported success, so a refused delete causes no reload.
    Q_EMIT recurringChanged();
    return true;
}

int RecurringRepository::softDeleteByAccount(const QString &accountId)
{
    const int changed = SyncedRows::softDeleteByAccount(m_database->database(), "recurring_transactions",
        accountId, "RecurringRepository::softDeleteByAccount");
    if (changed > 0)
        Q_EMIT recurringChanged();
    return changed;
}

int RecurringRepository::restoreByAccount(const QString &accountId, const QString &since)
{
    const int changed = SyncedRows::restoreByAccount(m_database->database(), "recurring_transactions",
        accountId, since, "RecurringRepository::restoreByAccount");
    // One signal for the whole account, however many rows came back, and none when the count is
    // zero.
    if (changed > 0)
        Q_EMIT recurringChanged();
    return changed;
}

int RecurringRepository::markAllPendingForResync()
{
    const int changed = SyncedRows::markAllPendingForResync(
        m_database->database(), "recurring_transactions", "RecurringRepository::markAllPendingForResync");
    if (changed > 0)
        Q_EMIT recurringChanged();
    return changed;
}

bool RecurringRepository::markSynced(const QString &id, const QString &serverId)
{
    // Passes the result straight on without a signal; a view that shows the sync state has to
    // refresh by other means.
    return SyncedRows::markSynced(m_database->database(), "recurring_transactions", id, serverId);
}

bool RecurringRepository::storeSynced(const RecurringTransaction &item)
{
    if (!checkInsertId("RecurringRepository::storeSynced", item.id))
        return false;
    QSqlQuery q(m_database->database());
    q.prepare(upsertStatement("recurring_transactions",
        "id, account_id, payee, memo, amount, category_id, frequency, start_date, end_date, next_due_date, "
        "auto_post, is_active, transfer_dest_account_id, version, sync_status, server_id, created_at, "
        "updated_at, deleted_at"));
    // Same start as insert(), then three times instead of two, nineteen values in all, in the
    // order of the column list above.
    q.addBindValue(item.id);
    q.addBindValue(item.accountId);
    bindRecurringBody(q, item);
    q.addBindValue(timestampValue(item.createdAt));
    q.addBindValue(timestampValue(item.updatedAt));
    // NULL stands for a live row.
    q.addBindValue(item.deletedAt ? timestampValue(*item.deletedAt) : nullText());
    if (!q.exec()) {
        logFailure("RecurringRepository::storeSynced", q);
        return false;
    }
    Q_EMIT recurringChanged();
    return true;
}
