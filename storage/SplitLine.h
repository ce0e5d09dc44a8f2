#pragma once

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

// One category share of a split transaction (table split_lines; local only,
// never synced).
struct SplitLine
{
    QString id;
    QString transactionId;
    QString categoryId; // required
    qint64 amount = 0; // minor units
    QString memo;
    QDateTime createdAt;
    QDateTime updatedAt;
};

// Every member is relocatable (Qt value types and std::optional of them), so
// lists of records grow by moving memory rather than element by element.
Q_DECLARE_TYPEINFO(SplitLine, Q_RELOCATABLE_TYPE);
Q_DECLARE_METATYPE(SplitLine)
