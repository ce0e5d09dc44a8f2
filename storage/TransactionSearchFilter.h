#pragma once

#include <QDate>
#include <QString>

#include <optional>

// Conditions of a transaction search beside its text. A default-constructed
// filter sets no condition.
struct TransactionSearchFilter
{
    QString accountId; // empty: every account
    QString categoryId; // empty: every category
    QDate from; // inclusive; invalid: no lower bound
    QDate to; // inclusive; invalid: no upper bound
    std::optional<bool> cleared; // absent: cleared and uncleared
};
