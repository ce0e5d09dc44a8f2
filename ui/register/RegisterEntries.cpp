/*
 * Keeps a register's entry list in order, with correct running balances, after one entry is stored
 * or removed. Both operations change the list by id and then rebalance it. A non-zero starting
 * balance is shown as an opening entry at the front, marked by its empty id.
 */
#include "RegisterEntries.h"

#include <QDate>

#include <algorithm>

namespace {

bool isOpening(const RegisterEntry &entry)
{
    return entry.transaction.id.isEmpty();
}

// Register order: date, then creation time (the repository's ORDER BY).
bool storedBefore(const RegisterEntry &a, const RegisterEntry &b)
{
    if (a.transaction.date != b.transaction.date)
        return a.transaction.date < b.transaction.date;
    return a.transaction.createdAt < b.transaction.createdAt;
}

// Starting at 100 with amounts -30 and 50, the balances are 100, 70 and 120. A starting balance of
// zero has no opening entry.
void rebalance(QList<RegisterEntry> &entries, qint64 startingBalance)
{
    const bool hasOpening = !entries.isEmpty() && isOpening(entries.first());
    if (startingBalance != 0 && !hasOpening) {
        RegisterEntry opening;
        opening.transaction.payee = QStringLiteral("Opening Balance");
        opening.transaction.cleared = true;
        opening.transaction.reconciled = true;
        entries.prepend(opening);
    } else if (startingBalance == 0 && hasOpening) {
        entries.removeFirst();
    }
    qint64 balance = startingBalance;
    int first = 0;
    if (startingBalance != 0) {
        RegisterEntry &opening = entries.first();
        opening.transaction.amount = startingBalance;
        opening.runningBalance = startingBalance;
        // The opening entry takes the date of the first real one, or today's if it stands alone.
        opening.transaction.date = entries.size() > 1 ? entries.at(1).transaction.date : QDate::currentDate();
        first = 1;
    }
    for (int i = first; i < entries.size(); ++i) {
        balance += entries.at(i).transaction.amount;
        if (entries.at(i).runningBalance != balance)
            entries[i].runningBalance = balance;
    }
}

int indexOf(const QList<RegisterEntry> &entries, const QString &id)
{
    for (int i = 0; i < entries.size(); ++i) {
        // An empty id finds nothing, which protects the opening entry from removal.
        if (!id.isEmpty() && entries.at(i).transaction.id == id)
            return i;
    }
    return -1;
}

} // namespace

namespace RegisterEntries {

void store(QList<RegisterEntry> &entries, const RegisterEntry &entry, qint64 startingBalance)
{
    const int old = indexOf(entries, entry.transaction.id);
    // Removing first lets a changed date move the entry; a deleted one is not put back.
    if (old >= 0)
        entries.removeAt(old);
    const bool live = !entry.transaction.deletedAt.has_value();
    if (live) {
        // The search skips the opening entry, so an earlier date cannot land before it. Equal keys
        // go after existing ones.
        const auto begin = entries.begin() + ((!entries.isEmpty() && isOpening(entries.first())) ? 1 : 0);
        const auto at = std::upper_bound(begin, entries.end(), entry, storedBefore);
        entries.insert(at, entry);
    }
    rebalance(entries, startingBalance);
}

void remove(QList<RegisterEntry> &entries, const QString &id, qint64 startingBalance)
{
    const int old = indexOf(entries, id);
    if (old >= 0)
        entries.removeAt(old);
    rebalance(entries, startingBalance);
}

} // namespace RegisterEntries
