#pragma once

#include "Account.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

#include <optional>

class Database;

class AccountRepository final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AccountRepository)

public:
    AccountRepository(Database *database, QObject *parent = nullptr);

    // Live accounts ordered by sort order, then name.
    QList<Account> findAll() const;
    // Soft-deleted accounts ordered by name.
    QList<Account> findDeleted() const;
    // Live or deleted.
    std::optional<Account> findById(const QString &id) const;
    // Every pending row, deleted ones included.
    QList<Account> findPendingSync() const;

    bool insert(const Account &account);
    bool update(const Account &account);
    bool softDelete(const QString &id);
    bool restore(const QString &id);
    // Pairs of (account id, sort order), written in one SQL transaction.
    bool updateSortOrders(const QList<QPair<QString, int>> &orders);
    bool markSynced(const QString &id, const QString &serverId);
    // The row exactly as given, every column (account, creation and deletion
    // time, version, sync status) included, inserted when missing: the sync
    // pull's write of the server's row.
    bool storeSynced(const Account &account);
    int markAllPendingForResync();

Q_SIGNALS:
    void accountsChanged();

private:
    Database *m_database;
};
