#pragma once

// The writes that every synced table shares: soft delete, restore, and the
// two sync markings. Each runs one UPDATE on the given table and neither
// emits nor retries; the repository emits its own change signal. Internal to
// the storage library.
//
// table is a table name written in the storage code, never outside input: it
// becomes part of the statement text. Ids, account ids and cutoffs are always
// bound. where names the operation in the failure log ("<where> failed: <error
// text>", see SqlValues::logFailure); with nullptr a failure logs nothing.

#include <QString>

class QSqlDatabase;

namespace SyncedRows {

// deleted_at and updated_at = now (one text for both), sync_status 'pending',
// for the row with the id. True when the statement succeeded, also when no
// row has the id.
bool softDelete(QSqlDatabase &db, const char *table, const QString &id, const char *where);
// deleted_at = NULL, updated_at = now, sync_status 'pending', for the row with
// the id. True when the statement succeeded.
bool restore(QSqlDatabase &db, const char *table, const QString &id, const char *where);
// softDelete for every live row of the account; the rows changed, 0 on failure.
int softDeleteByAccount(QSqlDatabase &db, const char *table, const QString &accountId, const char *where);
// restore for every row of the account whose deleted_at text is at or after
// since; the rows changed, 0 on failure.
int restoreByAccount(
    QSqlDatabase &db, const char *table, const QString &accountId, const QString &since, const char *where);
// sync_status 'synced' and server_id for the row with the id, nothing else;
// whether the statement succeeded. Logs nothing.
bool markSynced(QSqlDatabase &db, const char *table, const QString &id, const QString &serverId);
// sync_status 'pending' on every live row not already pending; the rows
// changed, 0 on failure.
int markAllPendingForResync(QSqlDatabase &db, const char *table, const char *where);

} // namespace SyncedRows
