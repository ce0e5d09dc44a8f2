/*
 * Deletes a category as one database transaction: records that use it lose their category, then
 * the category itself is soft-deleted. run() opens and closes the unit, while uncategorize() does
 * the updates and notes what it touched. Those notes decide which change signals go out after the
 * commit. Split lines are not updated here.
 */
#include "CategoryDeletion.h"

#include "AppState.h"
#include "CategoryRepository.h"
#include "Database.h"
#include "RecurringRepository.h"
#include "RecurringTransaction.h"
#include "Transaction.h"
#include "TransactionRepository.h"

#include <QDateTime>
#include <QSignalBlocker>
#include <QStringList>

CategoryDeletion::CategoryDeletion(AppState *appState) : m_appState(appState)
{ }

// Must run inside the unit opened by run(): it stops at the first refused update and leaves
// undoing the earlier ones to the caller's rollback.
bool CategoryDeletion::uncategorize(
    const QString &categoryId, QStringList &touchedAccounts, bool &touchedRecurring)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    TransactionRepository *transactions = m_appState->transactionRepository();
    const QList<Transaction> filed = transactions->findByCategory(categoryId);
    for (Transaction transaction : filed) {
        transaction.categoryId.clear();
        transaction.updatedAt = now;
        transaction.syncStatus = SyncStatus::Pending;
        if (!transactions->update(transaction))
            return false;
        // Each account is listed once: transactions in accounts A, A and B give A and B, hence two
        // signals later.
        if (!touchedAccounts.contains(transaction.accountId))
            touchedAccounts.append(transaction.accountId);
    }
    RecurringRepository *recurring = m_appState->recurringRepository();
    const QList<RecurringTransaction> items = recurring->findAll();
    for (RecurringTransaction item : items) {
        if (item.categoryId != categoryId)
            continue;
        item.categoryId.clear();
        item.updatedAt = now;
        item.syncStatus = SyncStatus::Pending;
        if (!recurring->update(item))
            return false;
        touchedRecurring = true;
    }
    return true;
}

bool CategoryDeletion::run(const QString &categoryId)
{
    m_lastError.clear();
    Database *database = m_appState->database();
    TransactionRepository *transactions = m_appState->transactionRepository();
    RecurringRepository *recurring = m_appState->recurringRepository();
    CategoryRepository *categories = m_appState->categoryRepository();
    // Nothing has been started at this point, so there is nothing to roll back.
    if (!database->beginTransaction()) {
        m_lastError = tr("The database could not start the change.");
        return false;
    }
    QStringList touchedAccounts;
    bool touchedRecurring = false;
    bool ok = false;
    {
        // Nobody reloads from rows that may still be rolled back; the
        // signals go out once the unit is stored.
        const QSignalBlocker blockTransactions(transactions);
        const QSignalBlocker blockRecurring(recurring);
        const QSignalBlocker blockCategories(categories);
        // The category is deleted only if every record was released first. The blockers end with
        // this scope; were they still alive below, the signals would be lost.
        ok = uncategorize(categoryId, touchedAccounts, touchedRecurring)
            && categories->softDelete(categoryId);
    }
    // The commit is tried only when all steps succeeded, and a refused commit is rolled back like
    // a failed step.
    if (!ok || !database->commit()) {
        database->rollback();
        m_lastError = tr("The database refused the change.");
        return false;
    }
    for (const QString &accountId : std::as_const(touchedAccounts))
        emit transactions->transactionsChanged(accountId);
    if (touchedRecurring)
        emit recurring->recurringChanged();
    // Sent on every success, even when no record used the category.
    emit categories->categoriesChanged();
    return true;
}
