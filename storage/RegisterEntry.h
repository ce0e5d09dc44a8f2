#pragma once

#include "Transaction.h"

#include <QMetaType>
#include <QString>

// A register or search row. An entry whose transaction has an empty id is the
// opening-balance row.
struct RegisterEntry
{
    Transaction transaction;
    qint64 runningBalance = 0; // balance after this row; 0 in search results
    QString categoryName; // empty when uncategorised or the category is missing
};

Q_DECLARE_METATYPE(RegisterEntry)
