#pragma once

#include "RegisterEntry.h"

#include <QList>
#include <QString>

// Keeps an account's register rows (as TransactionRepository::registerEntries
// gives them: the opening-balance row first when the starting balance is not
// 0, then oldest first, with running balances) in step with one write the
// register made itself, so that saving one row does not read the whole
// account again.
namespace RegisterEntries {

// Puts entry in (replacing the row of its transaction id) and rebalances.
void store(QList<RegisterEntry> &entries, const RegisterEntry &entry, qint64 startingBalance);
// Takes out the row of the transaction with this id and rebalances.
void remove(QList<RegisterEntry> &entries, const QString &id, qint64 startingBalance);

} // namespace RegisterEntries
