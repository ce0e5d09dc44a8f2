#pragma once

#include "Enumerations.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

#include <optional>

// One row of the accounts table, fields in column order.
struct Account
{
    QString id;
    QString name;
    AccountType type = AccountType::Checking;
    Currency currency = Currency::USD;
    QString institution;
    QString accountNumberLast4;
    qint64 startingBalance = 0; // minor units
    int sortOrder = 0;
    bool isShared = false;
    int version = 1;
    SyncStatus syncStatus = SyncStatus::Pending;
    QString serverId;
    QDateTime createdAt;
    QDateTime updatedAt;
    std::optional<QDateTime> deletedAt; // present while soft-deleted
};

// Every member is relocatable (Qt value types and std::optional of them), so
// lists of records grow by moving memory rather than element by element.
Q_DECLARE_TYPEINFO(Account, Q_RELOCATABLE_TYPE);
Q_DECLARE_METATYPE(Account)
