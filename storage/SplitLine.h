#pragma once

#include <QDateTime>
#include <QMetaType>
#include <QString>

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

Q_DECLARE_METATYPE(SplitLine)
