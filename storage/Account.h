#pragma once

#include "Enumerations.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>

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

Q_DECLARE_METATYPE(Account)
