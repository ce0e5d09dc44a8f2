#pragma once

#include "Category.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class Database;

class CategoryRepository final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CategoryRepository)

public:
    CategoryRepository(Database *database, QObject *parent = nullptr);

    // Number of live categories; 0 on failure.
    int countActive() const;
    // Live categories by name (byte order), one flat list.
    QList<Category> findAll() const;
    // Live or deleted.
    std::optional<Category> findById(const QString &id) const;
    // First stored live category with exactly this own name.
    std::optional<Category> findByName(const QString &name) const;
    QList<Category> findPendingSync() const;

    bool insert(const Category &category);
    bool update(const Category &category);
    bool softDelete(const QString &id);
    bool markSynced(const QString &id, const QString &serverId);
    // The row exactly as given, every column (account, creation and deletion
    // time, version, sync status) included, inserted when missing: the sync
    // pull's write of the server's row.
    bool storeSynced(const Category &category);
    int markAllPendingForResync();

Q_SIGNALS:
    void categoriesChanged();

private:
    Database *m_database;
};
