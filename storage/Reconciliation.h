#pragma once

#include "Enumerations.h"

#include <QDate>
#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

#include <optional>

// One row of the reconciliations table, fields in column order.
struct Reconciliation
{
    QString id;
    QString accountId;
    QDate statementDate;
    qint64 statementBalance = 0; // minor units
    qint64 reconciledBalance = 0; // minor units
    QDateTime completedAt;
    int version = 1;
    SyncStatus syncStatus = SyncStatus::Pending;
    QString serverId;
    QDateTime createdAt;
    QDateTime updatedAt;
    std::optional<QDateTime> deletedAt;
};

// Every member is relocatable (Qt value types and std::optional of them), so
// lists of records grow by moving memory rather than element by element.
Q_DECLARE_TYPEINFO(Reconciliation, Q_RELOCATABLE_TYPE);
Q_DECLARE_METATYPE(Reconciliation)
