/*
 * Maps Reconciliation records to rows of the reconciliations table and back. Reads go through
 * selectReconciliations(), which puts the shared column list into the query and turns each row
 * into a record by position. Full-row writes bind their values in the order of their SQL text,
 * while the bulk sync and deletion changes are handed to SyncedRows with the table's name.
 * Successful writes emit reconciliationsChanged(), except markSynced(), which emits nothing; the
 * account-wide and resync calls emit it only when rows changed.
 */
#include "ReconciliationRepository.h"

#include "Database.h"
#include "SqlValues.h"
#include "SyncedRows.h"

#include <QSqlQuery>
#include <QVariant>

using namespace SqlValues;

namespace {

// The order is a contract with readReconciliation(), which reads by index from 0 (id) to 11
// (deleted_at). A new column goes at the end, or every later index has to move.
const QString columns
    = QStringLiteral("id, account_id, statement_date, statement_balance, reconciled_balance, "
                     "completed_at, version, sync_status, server_id, created_at, updated_at, "
                     "deleted_at");

Reconciliation readReconciliation(const QSqlQuery &q)
{
    Reconciliation r;
    r.id = q.value(0).toString();
    r.accountId = q.value(1).toString();
    r.statementDate = readDate(q.value(2));
    r.statementBalance = q.value(3).toLongLong();
    r.reconciledBalance = q.value(4).toLongLong();
    r.completedAt = readTimestamp(q.value(5));
    r.version = q.value(6).toInt();
    r.syncStatus = syncStatusFromString(q.value(7).toString());
    r.serverId = q.value(8).toString();
    r.createdAt = readTimestamp(q.value(9));
    r.updatedAt = readTimestamp(q.value(10));
    // The one time that may be absent: it stays empty for a live row, whereas the other times are
    // plain QDateTime values.
    r.deletedAt = readOptionalTimestamp(q.value(11));
    return r;
}

// The query text carries %1 where the column list belongs, and the values fill its question marks
// from left to right. A failed query gives an empty list and no log line, so callers cannot tell
// it from a query without matches.
QList<Reconciliation> selectReconciliations(
    QSqlDatabase &db, const QString &sql, const QVariantList &values = {})
{
    QList<Reconciliation> result;
    QSqlQuery q(db);
    // Rows are visited once and in order, so the driver need not keep earlier ones for going back.
    // It has to be set before the query runs.
    q.setForwardOnly(true);
    q.prepare(sql.arg(columns));
    for (const QVariant &v : values)
        q.addBindValue(v);
    if (!q.exec())
        return result;
    while (q.next())
        result.append(readReconciliation(q));
    return result;
}

} // namespace

ReconciliationRepository::ReconciliationRepository(Database *database, QObject *parent)
    : QObject(parent), m_database(database)
{ }

QList<Reconciliation> ReconciliationRepository::findByAccount(const QString &accountId) const
{
    // The descending order is part of what callers get: the first element is the account's latest
    // statement.
    return selectReconciliations(m_database->database(),
        QStringLiteral("SELECT %1 FROM reconciliations WHERE account_id = ? AND deleted_at "
                       "IS NULL ORDER BY statement_date DESC"),
        { accountId });
}

std::optional<Reconciliation> ReconciliationRepository::findById(const QString &id) const
{
    const QList<Reconciliation> rows = selectReconciliations(
        m_database->database(), QStringLiteral("SELECT %1 FROM reconciliations WHERE id = ?"), { id });
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first();
}

std::optional<Reconciliation> ReconciliationRepository::findLatestForAccount(const QString &accountId) const
{
    // The same filter and order as findByAccount(), cut to one row so that the rest of the history
    // is not read. When two live rows share the latest date, the query does not fix which one is
    // returned.
    const QList<Reconciliation> rows = selectReconciliations(m_database->database(),
        QStringLiteral("SELECT %1 FROM reconciliations WHERE account_id = ? AND deleted_at "
                       "IS NULL ORDER BY statement_date DESC LIMIT 1"),
        { accountId });
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first();
}

QList<Reconciliation> ReconciliationRepository::findPendingSync() const
{
    // There is no deleted_at condition, so a soft-deleted row that is still pending is returned as
    // well.
    return selectReconciliations(m_database->database(),
        QStringLiteral("SELECT %1 FROM reconciliations WHERE sync_status = 'pending'"));
}

namespace {

// Binds the columns from id to server_id, in the order of the table; the
// callers differ in their times.
void bindReconciliationBody(QSqlQuery &q, const Reconciliation &reconciliation)
{
    // Nine values, matching the first nine columns of both insert() and storeSynced(). update()
    // binds its own list, because its SET clause has no id; a new column has to be added there
    // too.
    q.addBindValue(reconciliation.id);
    q.addBindValue(reconciliation.accountId);
    q.addBindValue(dateValue(reconciliation.statementDate));
    q.addBindValue(reconciliation.statementBalance);
    q.addBindValue(reconciliation.reconciledBalance);
    q.addBindValue(timestampValue(reconciliation.completedAt));
    q.addBindValue(reconciliation.version);
    q.addBindValue(syncStatusToString(reconciliation.syncStatus));
    q.addBindValue(reconciliation.serverId);
}

} // namespace

bool ReconciliationRepository::insert(const Reconciliation &reconciliation)
{
    // Checked before any SQL is prepared, so a refused id leaves the table alone and sends no
    // signal.
    if (!checkInsertId("ReconciliationRepository::insert", reconciliation.id))
        return false;
    QSqlQuery q(m_database->database());
    // Eleven columns: nine from the shared helper and two times. deleted_at is not among them, so
    // a deletion time in the record is not written here.
    q.prepare(
        QStringLiteral("INSERT INTO reconciliations (id, account_id, statement_date, statement_balance, "
                       "reconciled_balance, completed_at, version, sync_status, server_id, created_at, "
                       "updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    bindReconciliationBody(q, reconciliation);
    q.addBindValue(reconciliation.createdAt.isValid() ? timestampText(reconciliation.createdAt) : nowText());
    q.addBindValue(reconciliation.updatedAt.isValid() ? timestampText(reconciliation.updatedAt) : nowText());
    if (!q.exec()) {
        logFailure("ReconciliationRepository::insert", q);
        return false;
    }
    Q_EMIT reconciliationsChanged();
    return true;
}

bool ReconciliationRepository::update(const Reconciliation &reconciliation)
{
    QSqlQuery q(m_database->database());
    q.prepare(
        QStringLiteral("UPDATE reconciliations SET account_id=?, statement_date=?, statement_balance=?, "
                       "reconciled_balance=?, completed_at=?, version=?, sync_status=?, server_id=?, "
                       "updated_at=? WHERE id=?"));
    // The id comes last because it belongs to the WHERE clause. The creation and deletion times
    // are not in the SET list and keep their stored values, so an update neither deletes nor
    // restores a row.
    q.addBindValue(reconciliation.accountId);
    q.addBindValue(dateValue(reconciliation.statementDate));
    q.addBindValue(reconciliation.statementBalance);
    q.addBindValue(reconciliation.reconciledBalance);
    q.addBindValue(timestampValue(reconciliation.completedAt));
    q.addBindValue(reconciliation.version);
    q.addBindValue(syncStatusToString(reconciliation.syncStatus));
    q.addBindValue(reconciliation.serverId);
    q.addBindValue(timestampValue(reconciliation.updatedAt));
    q.addBindValue(reconciliation.id);
    // An id that matches no row is not an SQL error: the call still returns true and sends the
    // signal.
    if (!q.exec()) {
        logFailure("ReconciliationRepository::update", q);
        return false;
    }
    Q_EMIT reconciliationsChanged();
    return true;
}

int ReconciliationRepository::softDeleteByAccount(const QString &accountId)
{
    const int changed = SyncedRows::softDeleteByAccount(m_database->database(), "reconciliations", accountId,
        "ReconciliationRepository::softDeleteByAccount");
    // No signal when nothing changed, so listeners do not reload for an account without
    // reconciliations. The count goes back to the caller either way.
    if (changed > 0)
        Q_EMIT reconciliationsChanged();
    return changed;
}

int ReconciliationRepository::restoreByAccount(const QString &accountId, const QString &since)
{
    const int changed = SyncedRows::restoreByAccount(m_database->database(), "reconciliations", accountId,
        since, "ReconciliationRepository::restoreByAccount");
    if (changed > 0)
        Q_EMIT reconciliationsChanged();
    return changed;
}

int ReconciliationRepository::markAllPendingForResync()
{
    const int changed = SyncedRows::markAllPendingForResync(
        m_database->database(), "reconciliations", "ReconciliationRepository::markAllPendingForResync");
    if (changed > 0)
        Q_EMIT reconciliationsChanged();
    return changed;
}

bool ReconciliationRepository::markSynced(const QString &id, const QString &serverId)
{
    return SyncedRows::markSynced(m_database->database(), "reconciliations", id, serverId);
}

bool ReconciliationRepository::storeSynced(const Reconciliation &reconciliation)
{
    if (!checkInsertId("ReconciliationRepository::storeSynced", reconciliation.id))
        return false;
    QSqlQuery q(m_database->database());
    q.prepare(upsertStatement("reconciliations",
        "id, account_id, statement_date, statement_balance, reconciled_balance, completed_at, version, "
        "sync_status, server_id, created_at, updated_at, deleted_at"));
    bindReconciliationBody(q, reconciliation);
    // Unlike insert(), an invalid time is not replaced by the current one here: a pulled row must
    // keep the times it came with.
    q.addBindValue(timestampValue(reconciliation.createdAt));
    q.addBindValue(timestampValue(reconciliation.updatedAt));
    // An absent deletion time is bound as NULL rather than left out, so the twelve values stay
    // aligned with the twelve columns.
    q.addBindValue(reconciliation.deletedAt ? timestampValue(*reconciliation.deletedAt) : nullText());
    if (!q.exec()) {
        logFailure("ReconciliationRepository::storeSynced", q);
        return false;
    }
    Q_EMIT reconciliationsChanged();
    return true;
}
