#pragma once

#include "Transaction.h"

#include <QMetaType>
#include <QString>
#include <QtGlobal>

// A register or search row. An entry whose transaction has an empty id is the
// opening-balance row.
struct RegisterEntry
{
    Transaction transaction;
    qint64 runningBalance = 0; // balance after this row; 0 in search results
    QString categoryName; // empty when uncategorised or the category is missing
};

// Every member is relocatable (Qt value types and std::optional of them), so
// lists of records grow by moving memory rather than element by element.
Q_DECLARE_TYPEINFO(RegisterEntry, Q_RELOCATABLE_TYPE);
Q_DECLARE_METATYPE(RegisterEntry)
