#pragma once

#include "RecurringTransaction.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QString>
#include <QUuid>

class AccountRepository;
class Database;
class RecurringRepository;
class TransactionRepository;
struct Transaction;

// Turns recurring items into real transactions. Each posting gets a
// name-based id from the item's id and the occurrence date, so the same
// occurrence yields the same transaction on every device and can never be
// posted twice. Posting an occurrence and advancing its item happen in one
// SQL transaction: either both are stored or neither.
class RecurringService final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RecurringService)

public:
    RecurringService(RecurringRepository *recurring, TransactionRepository *transactions,
        AccountRepository *accounts, Database *database, QObject *parent = nullptr);

    // Posts the item's next occurrence (with the second leg for a transfer)
    // and advances its next due date. False when the item is missing, its
    // date is broken (it is then deactivated), a transfer's currencies differ,
    // or any write fails; nothing is half-written then.
    bool confirm(const QString &recurringId);
    // One confirm per pending item; the number that posted.
    int confirmAllDue();
    // Advances the next due date without posting; false only when no item
    // has the id.
    bool skip(const QString &recurringId);
    QList<RecurringTransaction> allRecurring() const;
    // Live, active items due today or earlier.
    int pendingCount() const;
    // Posts every due auto-post item, catching up on missed occurrences; the
    // number of postings.
    int autoPostDue();

    static QDate nextOccurrence(const QDate &date, Frequency frequency);
    static QString postingId(
        const QString &recurringId, const QDate &occurrence, const QString &suffix = QString());
    static const QUuid &recurringIdNamespace();

Q_SIGNALS:
    void pendingCountChanged(int count);

private:
    struct Changes;

    bool postOccurrence(const QString &recurringId, Changes &changes);
    bool hasBrokenDate(const RecurringTransaction &item) const;
    Transaction buildPosting(const RecurringTransaction &item) const;
    void quarantine(RecurringTransaction item);
    void quarantineWithReason(const QString &recurringId, const QString &reason);
    void announce(const Changes &changes);

    RecurringRepository *m_recurring;
    TransactionRepository *m_transactions;
    AccountRepository *m_accounts;
    Database *m_database;
};
