#pragma once

#include "Enumerations.h"

#include <QDate>
#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

#include <optional>

// One row of the recurring_transactions table, fields in column order.
struct RecurringTransaction
{
    QString id;
    QString accountId;
    QString payee;
    QString memo;
    qint64 amount = 0; // minor units
    QString categoryId; // empty: none (stored as NULL)
    Frequency frequency = Frequency::Monthly;
    QDate startDate;
    std::optional<QDate> endDate; // absent: open-ended
    QDate nextDueDate;
    bool autoPost = false;
    bool isActive = true;
    QString transferDestAccountId;
    int version = 1;
    SyncStatus syncStatus = SyncStatus::Pending;
    QString serverId;
    QDateTime createdAt;
    QDateTime updatedAt;
    std::optional<QDateTime> deletedAt;
};

// Every member is relocatable (Qt value types and std::optional of them), so
// lists of records grow by moving memory rather than element by element.
Q_DECLARE_TYPEINFO(RecurringTransaction, Q_RELOCATABLE_TYPE);
Q_DECLARE_METATYPE(RecurringTransaction)
