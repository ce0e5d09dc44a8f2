#pragma once

#include "RecurringTransaction.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class Database;

class RecurringRepository final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RecurringRepository)

public:
    RecurringRepository(Database *database, QObject *parent = nullptr);

    // Live items (active or not) by next due date.
    QList<RecurringTransaction> findAll() const;
    // Live or deleted.
    std::optional<RecurringTransaction> findById(const QString &id) const;
    // Live active items due on or before today's local date.
    QList<RecurringTransaction> findDue() const;
    QList<RecurringTransaction> findPendingSync() const;

    // Both warn (and go on) when the next due date is invalid or before 2000-01-01.
    bool insert(const RecurringTransaction &item);
    // Never writes account_id.
    bool update(const RecurringTransaction &item);
    bool softDelete(const QString &id);
    int softDeleteByAccount(const QString &accountId);
    int restoreByAccount(const QString &accountId, const QString &since);
    int markAllPendingForResync();
    bool markSynced(const QString &id, const QString &serverId);
    // The row exactly as given, every column (account, creation and deletion
    // time, version, sync status) included, inserted when missing: the sync
    // pull's write of the server's row.
    bool storeSynced(const RecurringTransaction &item);

Q_SIGNALS:
    void recurringChanged();

private:
    Database *m_database;
};
