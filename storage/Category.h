#pragma once

#include "Enumerations.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

#include <optional>

// One row of the categories table, fields in column order.
struct Category
{
    QString id;
    QString name; // own name, without the parent's
    CategoryType type = CategoryType::Expense;
    QString parentId; // empty: top level (stored as NULL)
    bool isTaxRelevant = false;
    QString taxCategory;
    QString icon;
    QString color;
    bool isDefault = false;
    QString accountId; // empty: none (stored as NULL)
    int version = 1;
    SyncStatus syncStatus = SyncStatus::Pending;
    QString serverId;
    QDateTime createdAt;
    QDateTime updatedAt;
    std::optional<QDateTime> deletedAt;
};

// Every member is relocatable (Qt value types and std::optional of them), so
// lists of records grow by moving memory rather than element by element.
Q_DECLARE_TYPEINFO(Category, Q_RELOCATABLE_TYPE);
Q_DECLARE_METATYPE(Category)
