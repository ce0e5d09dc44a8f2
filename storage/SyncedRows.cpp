/*
 * Changes the deletion and sync columns of any synced table through one shared UPDATE helper.
 * Deleting, restoring and re-marking leave rows 'pending'; markSynced() is the one that sets
 * 'synced'. The account-wide pair works together: deletion stamps the live rows with one time, and
 * restoring with that time as the cutoff brings them back.
 */
#include "SyncedRows.h"

#include "SqlValues.h"

#include <QSqlQuery>
#include <QVariant>

namespace SyncedRows {

namespace {

// A name like "split_lines" passes; an empty name, a leading digit, a space or a quote does not.
bool isIdentifier(const char *name)
{
    if (!name || !*name)
        return false;
    for (const char *c = name; *c; ++c) {
        const bool letter = (*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || *c == '_';
        const bool digit = *c >= '0' && *c <= '9';
        if (!letter && !(digit && c != name))
            return false;
    }
    return true;
}

// "UPDATE <table> SET <changes> WHERE <rows>" with the values bound in order.
// False when the statement failed; otherwise *changed holds the rows changed.
bool update(QSqlDatabase &db, const char *table, const char *changes, const char *rows,
    const QVariantList &values, const char *where, int *changed = nullptr)
{
    // A table name cannot be bound as a parameter, so it goes into the statement text and has to
    // be a plain identifier.
    Q_ASSERT(isIdentifier(table));
    const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                            .arg(QLatin1String(table), QLatin1String(changes), QLatin1String(rows));
    QSqlQuery q(db);
    bool ok = false;
    if (values.isEmpty()) {
        // One-shot: a statement that cannot be prepared reports its own error
        // here, where a prepared one fails with "Parameter count mismatch".
        ok = q.exec(sql);
    } else {
        q.prepare(sql);
        // Placeholders in SET come before those in WHERE, so the list must hold the new values
        // first and the row conditions last.
        for (const QVariant &value : values)
            q.addBindValue(value);
        ok = q.exec();
    }
    if (!ok) {
        if (where)
            SqlValues::logFailure(where, q);
        return false;
    }
    if (changed)
        *changed = q.numRowsAffected();
    return true;
}

} // namespace

// Rows already deleted are not excluded, so a repeated call moves the deletion time forward.
bool softDelete(QSqlDatabase &db, const char *table, const QString &id, const char *where)
{
    const QString now = SqlValues::nowText();
    return update(db, table, "deleted_at = ?, updated_at = ?, sync_status = 'pending'", "id = ?",
        { now, now, id }, where);
}

bool restore(QSqlDatabase &db, const char *table, const QString &id, const char *where)
{
    return update(db, table, "deleted_at = NULL, updated_at = ?, sync_status = 'pending'", "id = ?",
        { SqlValues::nowText(), id }, where);
}

int softDeleteByAccount(QSqlDatabase &db, const char *table, const QString &accountId, const char *where)
{
    const QString now = SqlValues::nowText();
    int changed = 0;
    // Skipping rows deleted earlier keeps their own deletion times, which restoreByAccount()
    // relies on to leave them deleted.
    if (!update(db, table, "deleted_at = ?, updated_at = ?, sync_status = 'pending'",
            "account_id = ? AND deleted_at IS NULL", { now, now, accountId }, where, &changed))
        return 0;
    return changed;
}

int restoreByAccount(
    QSqlDatabase &db, const char *table, const QString &accountId, const QString &since, const char *where)
{
    int changed = 0;
    // The cutoff is compared as text, so since must have the form nowText() writes. With
    // "2024-03-07T14:05:09Z", a row deleted in that second returns and one from 14:05:08 stays
    // deleted. Live rows have NULL there and never match.
    if (!update(db, table, "deleted_at = NULL, updated_at = ?, sync_status = 'pending'",
            "account_id = ? AND deleted_at >= ?", { SqlValues::nowText(), accountId, since }, where,
            &changed))
        return 0;
    return changed;
}

bool markSynced(QSqlDatabase &db, const char *table, const QString &id, const QString &serverId)
{
    // Leaves updated_at alone, since the record's content has not changed.
    return update(db, table, "sync_status = 'synced', server_id = ?", "id = ?", { serverId, id }, nullptr);
}

int markAllPendingForResync(QSqlDatabase &db, const char *table, const char *where)
{
    int changed = 0;
    // Rows already pending are left out, so the returned count covers only rows whose status
    // really changed. With no values to bind, update() runs this unprepared.
    if (!update(db, table, "sync_status = 'pending'", "deleted_at IS NULL AND sync_status != 'pending'", {},
            where, &changed))
        return 0;
    return changed;
}

} // namespace SyncedRows
