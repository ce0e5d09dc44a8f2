/*
 * Posts recurring items as ledger transactions and moves their due dates on. Manual confirmation,
 * the confirm batch and the automatic run share postOccurrence, which re-reads the item, writes
 * the posting and the new due date in one database transaction, and notes what it touched in a
 * Changes value. The repositories' signals are blocked during these writes; announce sends the
 * collected ones afterwards, so it has to run once the blockers are gone and the outermost commit
 * has been tried. The two batch runs wrap their items in an outer transaction and forget the
 * collected changes if its commit fails. Skipping takes a shorter path, without a posting or
 * blocked signals.
 */
#include "RecurringService.h"

#include "Account.h"
#include "AccountRepository.h"
#include "BookkeepingLog.h"
#include "Database.h"
#include "RecurringRepository.h"
#include "Transaction.h"
#include "TransactionRepository.h"

#include <QDateTime>
#include <QSet>
#include <QSignalBlocker>
#include <QSqlQuery>

namespace {

// Due dates before this day count as broken and get the item deactivated; the day itself is still
// accepted.
const QDate earliestValidDate(2000, 1, 1);
// Bounds the further postings of one item in one automatic run. The first posting is not counted,
// so a run writes at most 366 for an item.
constexpr int catchUpCap = 365;

// Moves the item one period on; past its end date it becomes inactive.
void advance(RecurringTransaction &item)
{
    // Steps from the stored due date, not from today: a monthly item due 10 March moves to 10
    // April even when today is in June. Catching up relies on this to visit each missed
    // occurrence.
    item.nextDueDate = RecurringService::nextOccurrence(item.nextDueDate, item.frequency);
    item.updatedAt = QDateTime::currentDateTimeUtc();
    item.syncStatus = SyncStatus::Pending;
    // The end date itself is still posted.
    if (item.endDate && item.endDate->isValid() && item.nextDueDate > *item.endDate)
        item.isActive = false;
}

} // namespace

// What a unit of work changed; announced once it is committed, so that no
// screen refreshes on a write that is then rolled back.
struct RecurringService::Changes
{
    // A set, so an account touched by several postings of a batch is announced once.
    QSet<QString> accountIds;
    bool recurringChanged = false;
    bool posted = false;

    // Called after an item's own commit succeeded, so an item that was rolled back adds nothing to
    // the batch's changes.
    void merge(const Changes &other)
    {
        accountIds.unite(other.accountIds);
        recurringChanged = recurringChanged || other.recurringChanged;
        posted = posted || other.posted;
    }
};

// Stores the pointers without taking ownership; the repositories and the database must outlive the
// service.
RecurringService::RecurringService(RecurringRepository *recurring, TransactionRepository *transactions,
    AccountRepository *accounts, Database *database, QObject *parent)
    : QObject(parent)
    , m_recurring(recurring)
    , m_transactions(transactions)
    , m_accounts(accounts)
    , m_database(database)
{ }

const QUuid &RecurringService::recurringIdNamespace()
{
    // Posting ids are hashed from this value. Changing it would give occurrences already posted a
    // new id, and they would no longer be recognised as the same transaction.
    static const QUuid ns(QStringLiteral("{a1b9f7f3-2f2a-4c6b-9e1a-8b7c6d5a3f2e}"));
    return ns;
}

// Month and year steps keep the day where it exists; otherwise Qt takes the last day of the month,
// so 31 January plus one month is 28 or 29 February.
QDate RecurringService::nextOccurrence(const QDate &date, Frequency frequency)
{
    switch (frequency) {
    case Frequency::Daily:
        return date.addDays(1);
    case Frequency::Weekly:
        return date.addDays(7);
    case Frequency::Biweekly:
        return date.addDays(14);
    case Frequency::Monthly:
        return date.addMonths(1);
    case Frequency::Quarterly:
        return date.addMonths(3);
    case Frequency::SemiAnnual:
        return date.addMonths(6);
    case Frequency::Annual:
        return date.addYears(1);
    }
    // Reached for a value outside the cases above; it counts as monthly, so the date still moves
    // forward.
    return date.addMonths(1);
}

QString RecurringService::postingId(
    const QString &recurringId, const QDate &occurrence, const QString &suffix)
{
    // For item "abc" due 15 March 2024 the hashed text is "abc:2024-03-15", and with the suffix
    // "dest" it is "abc:2024-03-15:dest". The format is part of the id and has to stay as it is.
    QString text = recurringId + QLatin1Char(':') + occurrence.toString(QStringLiteral("yyyy-MM-dd"));
    if (!suffix.isEmpty())
        text += QLatin1Char(':') + suffix;
    return QUuid::createUuidV5(recurringIdNamespace(), text.toUtf8()).toString(QUuid::WithoutBraces);
}

bool RecurringService::hasBrokenDate(const RecurringTransaction &item) const
{
    return !item.nextDueDate.isValid() || item.nextDueDate < earliestValidDate;
}

// Takes date and id from the item's current due date, so it must run before advance. The transfer
// fields stay unset here; postOccurrence fills them in.
Transaction RecurringService::buildPosting(const RecurringTransaction &item) const
{
    Transaction posting;
    posting.id = postingId(item.id, item.nextDueDate);
    posting.accountId = item.accountId;
    posting.date = item.nextDueDate;
    posting.payee = item.payee;
    posting.memo = item.memo;
    posting.amount = item.amount;
    posting.categoryId = item.categoryId;
    posting.recurringId = item.id;
    posting.version = 1;
    posting.syncStatus = SyncStatus::Pending;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    posting.createdAt = now;
    posting.updatedAt = now;
    return posting;
}

// Works on its own copy and leaves the due date as it was; switching the item off is enough to
// take it out of the pending count.
void RecurringService::quarantine(RecurringTransaction item)
{
    item.isActive = false;
    item.updatedAt = QDateTime::currentDateTimeUtc();
    item.syncStatus = SyncStatus::Pending;
    m_recurring->update(item);
}

// Loads the item again instead of taking the caller's copy: after some catch-up postings that copy
// still holds the old due date, and writing it back would undo the advances.
void RecurringService::quarantineWithReason(const QString &recurringId, const QString &reason)
{
    const std::optional<RecurringTransaction> item = m_recurring->findById(recurringId);
    if (!item)
        return;
    qCWarning(lcBookkeeping).noquote()
        << "Quarantining recurring" << item->id << item->payee << "— auto-deactivating. Reason:" << reason
        << "nextDueDate=" << item->nextDueDate.toString(Qt::ISODate);
    quarantine(*item);
}

// Reads the item by id each time, so repeated calls see the due date the previous call stored. It
// does not test whether the occurrence is due; the batch callers choose their items through
// findDue.
bool RecurringService::postOccurrence(const QString &recurringId, Changes &changes)
{
    const std::optional<RecurringTransaction> found = m_recurring->findById(recurringId);
    if (!found)
        return false;
    RecurringTransaction item = *found;

    if (hasBrokenDate(item)) {
        qCWarning(lcBookkeeping).noquote()
            << "RecurringService::confirm refusing record with broken date:" << item.id << item.payee
            << item.nextDueDate.toString(Qt::ISODate) << "— quarantining (deactivating)";
        // Runs before the item's own transaction begins, so the change is noted in changes
        // directly and not through written.
        quarantine(item);
        changes.recurringChanged = true;
        return false;
    }

    // The second leg is the same number with the sign turned, which makes sense only within one
    // currency. The comparison needs both accounts to be found.
    const bool isTransfer = !item.transferDestAccountId.isEmpty();
    if (isTransfer) {
        const std::optional<Account> source = m_accounts->findById(item.accountId);
        const std::optional<Account> destination = m_accounts->findById(item.transferDestAccountId);
        if (source && destination && source->currency != destination->currency) {
            qCWarning(lcBookkeeping).noquote() << "RecurringService: skipping transfer post for" << item.id
                                               << "— source and destination currencies differ";
            // Nothing was written: the item stays active with the same due date and comes up again
            // in the next run.
            return false;
        }
    }

    if (!m_database->beginTransaction())
        return false;

    // Kept apart from the caller's changes until the commit has succeeded.
    Changes written;
    bool ok = false;
    // A loop that runs once: each failed write breaks out to the single commit-or-rollback
    // decision below.
    do {
        Transaction posting = buildPosting(item);
        if (!m_transactions->insert(posting))
            break;
        written.accountIds.insert(item.accountId);
        if (isTransfer) {
            // The legs point at each other. The first is stored without a link, the second with a
            // link to the first, and then the first is updated. An amount of -5000 on the source
            // account becomes 5000 on the destination.
            Transaction leg = posting;
            // Both legs share item and date, so without the suffix they would get the same id.
            leg.id = postingId(item.id, item.nextDueDate, QStringLiteral("dest"));
            leg.accountId = item.transferDestAccountId;
            leg.amount = -item.amount;
            leg.transferLinkId = posting.id;
            leg.transferDestAccountId = item.accountId;
            if (!m_transactions->insert(leg))
                break;
            posting.transferLinkId = leg.id;
            posting.transferDestAccountId = item.transferDestAccountId;
            if (!m_transactions->update(posting))
                break;
            written.accountIds.insert(item.transferDestAccountId);
        }
        // Comes after the legs are built, because their ids and dates use the old due date.
        advance(item);
        if (!m_recurring->update(item))
            break;
        written.recurringChanged = true;
        written.posted = true;
        ok = true;
    } while (false);

    // A failed commit ends in the rollback below just like a failed write.
    if (ok && m_database->commit()) {
        changes.merge(written);
        return true;
    }
    m_database->rollback();
    return false;
}

// Sends, in the repositories' name, the signals that were blocked during the writes. Called while
// a blocker is still alive, the emits on that repository would be swallowed.
void RecurringService::announce(const Changes &changes)
{
    for (const QString &accountId : changes.accountIds)
        Q_EMIT m_transactions->transactionsChanged(accountId);
    if (changes.recurringChanged)
        Q_EMIT m_recurring->recurringChanged();
    if (changes.posted)
        Q_EMIT pendingCountChanged(pendingCount());
}

bool RecurringService::confirm(const QString &recurringId)
{
    Changes changes;
    bool ok = false;
    {
        // The inner scope ends the blocking before announce runs.
        const QSignalBlocker blockRecurring(m_recurring);
        const QSignalBlocker blockTransactions(m_transactions);
        ok = postOccurrence(recurringId, changes);
    }
    announce(changes);
    return ok;
}

// Posts one occurrence per item: a monthly item three months behind is still due afterwards.
int RecurringService::confirmAllDue()
{
    const QList<RecurringTransaction> due = m_recurring->findDue();
    Changes changes;
    int confirmed = 0;
    // One outer transaction for the batch: each item still posts or fails
    // on its own (a savepoint), but the batch is written to disk once.
    const bool outer = m_database->beginTransaction();
    {
        const QSignalBlocker blockRecurring(m_recurring);
        const QSignalBlocker blockTransactions(m_transactions);
        for (const RecurringTransaction &item : due) {
            if (postOccurrence(item.id, changes))
                ++confirmed;
        }
    }
    // A failed outer commit undoes the items that had posted on their own, so neither the count
    // nor the changes may survive. When no outer transaction could be started, the items were
    // committed one by one and this is passed over.
    if (outer && !m_database->commit()) {
        m_database->rollback();
        changes = Changes();
        confirmed = 0;
    }
    announce(changes);
    return confirmed;
}

// May also switch the item off when the new date lies past its end date. Signals are not blocked
// here, so whatever the repository sends from the update goes out directly.
bool RecurringService::skip(const QString &recurringId)
{
    std::optional<RecurringTransaction> item = m_recurring->findById(recurringId);
    if (!item)
        return false;
    advance(*item);
    m_recurring->update(*item);
    Q_EMIT pendingCountChanged(pendingCount());
    return true;
}

QList<RecurringTransaction> RecurringService::allRecurring() const
{
    return m_recurring->findAll();
}

int RecurringService::pendingCount() const
{
    // The same rows as RecurringRepository::findDue, counted in SQL.
    QSqlQuery query(m_database->database());
    query.prepare(QStringLiteral("SELECT COUNT(*) FROM recurring_transactions WHERE deleted_at IS NULL AND "
                                 "is_active <> 0 AND next_due_date <= ?"));
    // ISO dates compare as text in calendar order, so the condition includes today and leaves out
    // tomorrow.
    query.addBindValue(QDate::currentDate().toString(Qt::ISODate));
    if (query.exec() && query.next())
        return query.value(0).toInt();
    return int(m_recurring->findDue().size());
}

// Each item gets a first posting and then a catch-up loop. A weekly item due 1 March, run on 20
// March, posts the 1st, 8th and 15th, counts three and stops with the 22nd as its due date.
int RecurringService::autoPostDue()
{
    const QList<RecurringTransaction> due = m_recurring->findDue();
    const QDate today = QDate::currentDate();
    Changes changes;
    int posted = 0;

    const bool outer = m_database->beginTransaction();
    {
        const QSignalBlocker blockRecurring(m_recurring);
        const QSignalBlocker blockTransactions(m_transactions);
        for (const RecurringTransaction &item : due) {
            // Items without automatic posting are left for the user to confirm or skip.
            if (!item.autoPost)
                continue;
            if (hasBrokenDate(item)) {
                quarantineWithReason(item.id, QStringLiteral("broken next_due_date"));
                changes.recurringChanged = true;
                continue;
            }
            if (!postOccurrence(item.id, changes))
                continue;
            ++posted;

            int catchUps = 0;
            // Starts invalid, so the first round always passes the comparison. Later, an equal
            // date means the due date did not move, and going on would repeat the same occurrence.
            QDate lastSeen;
            while (catchUps < catchUpCap) {
                // Read again because the last posting moved the due date and may have switched the
                // item off at its end date.
                const std::optional<RecurringTransaction> current = m_recurring->findById(item.id);
                if (!current || !current->isActive)
                    break;
                const QDate next = current->nextDueDate;
                if (!next.isValid())
                    break;
                if (next < earliestValidDate) {
                    quarantineWithReason(item.id, QStringLiteral("advanced to broken date during catchup"));
                    changes.recurringChanged = true;
                    break;
                }
                // An occurrence due today is still posted.
                if (next > today || next == lastSeen)
                    break;
                lastSeen = next;
                if (!postOccurrence(item.id, changes))
                    break;
                ++catchUps;
                ++posted;
            }

            // Only an item still behind after the cap is suspicious; one that
            // caught up exactly stays active.
            if (catchUps >= catchUpCap) {
                // A daily item 365 days behind posts up to today and stays active. One 400 days
                // behind has reached the occurrence 35 days ago, is still due and is deactivated;
                // the postings made so far are kept.
                const std::optional<RecurringTransaction> current = m_recurring->findById(item.id);
                if (current && current->isActive && current->nextDueDate.isValid()
                    && current->nextDueDate <= today) {
                    quarantineWithReason(item.id, QStringLiteral("hit catchup cap in single tick"));
                    changes.recurringChanged = true;
                }
            }
        }
    }
    // The outer transaction also holds the deactivations made in the loop, so a failed commit
    // takes them back together with the postings.
    if (outer && !m_database->commit()) {
        m_database->rollback();
        changes = Changes();
        posted = 0;
    }
    announce(changes);
    return posted;
}
