#pragma once

#include "Reconciliation.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class Database;

class ReconciliationRepository final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReconciliationRepository)

public:
    ReconciliationRepository(Database *database, QObject *parent = nullptr);

    // Live rows of the account, newest statement date first.
    QList<Reconciliation> findByAccount(const QString &accountId) const;
    // Live or deleted.
    std::optional<Reconciliation> findById(const QString &id) const;
    // Live row with the latest statement date.
    std::optional<Reconciliation> findLatestForAccount(const QString &accountId) const;
    QList<Reconciliation> findPendingSync() const;

    // Invalid creation or change times are replaced by the current time.
    bool insert(const Reconciliation &reconciliation);
    // May move the row to another account.
    bool update(const Reconciliation &reconciliation);
    int softDeleteByAccount(const QString &accountId);
    int restoreByAccount(const QString &accountId, const QString &since);
    int markAllPendingForResync();
    bool markSynced(const QString &id, const QString &serverId);
    // The row exactly as given, every column (account, creation and deletion
    // time, version, sync status) included, inserted when missing: the sync
    // pull's write of the server's row.
    bool storeSynced(const Reconciliation &reconciliation);

Q_SIGNALS:
    void reconciliationsChanged();

private:
    Database *m_database;
};
