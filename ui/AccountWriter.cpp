/*
 * Runs each account change as one database transaction and announces it only once it is committed.
 * create(), update() and remove() hand their row work as a lambda to runUnit(), which begins the
 * transaction, silences the repositories, and commits or rolls back. The public methods then emit
 * the repositories' signals themselves. An opening balance sits either in a transaction row or in
 * the account's startingBalance; openingOf() finds out which, and update() changes it in that
 * place. A failure leaves its text in m_lastError.
 */
#include "AccountWriter.h"

#include "AccountRepository.h"
#include "AppState.h"
#include "Database.h"
#include "MainWindowLog.h"
#include "Reconciliation.h"
#include "ReconciliationRepository.h"
#include "RecurringRepository.h"
#include "RecurringTransaction.h"
#include "Transaction.h"
#include "TransactionRepository.h"

#include <QDateTime>
#include <QSignalBlocker>
#include <QUuid>

// New rows are written with m_openingPayee alone; m_openingPayees is only for recognising stored
// ones. Both entries may be the same text, which does no harm to contains().
AccountWriter::AccountWriter(AppState *appState, const QString &openingPayee)
    : m_appState(appState)
    , m_openingPayee(openingPayee)
    , m_openingPayees({ QStringLiteral("Opening Balance"), openingPayee })
{ }

bool AccountWriter::runUnit(const std::function<bool()> &work)
{
    m_lastError.clear();
    Database *database = m_appState->database();
    if (!database->beginTransaction()) {
        m_lastError = tr("The database could not start the change.");
        return false;
    }
    // Blocked signals are dropped, not queued, so each caller has to emit what its work changed.
    // The blockers end with the inner scope, before runUnit() returns, and those later signals get
    // through.
    bool ok = false;
    {
        // Nobody reloads from rows that may still be rolled back; the
        // signals go out once the unit is stored.
        const QSignalBlocker accounts(m_appState->accountRepository());
        const QSignalBlocker transactions(m_appState->transactionRepository());
        const QSignalBlocker recurring(m_appState->recurringRepository());
        const QSignalBlocker reconciliations(m_appState->reconciliationRepository());
        ok = work();
    }
    // Work that returned false is never committed, and a failed commit is rolled back in the same
    // way. A message set by the work is kept; the general one only fills a gap.
    if (!ok || !database->commit()) {
        database->rollback();
        if (m_lastError.isEmpty())
            m_lastError = tr("The database refused the change.");
        qCWarning(lcMainWindow) << "account write rolled back:" << m_lastError;
        return false;
    }
    return true;
}

AccountWriter::Opening AccountWriter::openingOf(const Account &account) const
{
    Opening opening;
    // findByAccount is newest first: the last match is the oldest row.
    const QList<Transaction> rows = m_appState->transactionRepository()->findByAccount(account.id);
    for (const Transaction &row : rows) {
        // A transfer leg or a split row is not taken for the opening balance, even when its payee
        // matches.
        if (m_openingPayees.contains(row.payee) && row.transferLinkId.isEmpty() && !row.isSplit) {
            opening.amount = row.amount;
            opening.date = row.date;
            opening.transactionId = row.id;
        }
    }
    // With no matching row the date stays invalid and transactionId stays empty, which is how
    // update() knows there is no row to edit.
    if (opening.transactionId.isEmpty())
        opening.amount = account.startingBalance;
    return opening;
}

// Meant to run inside the work of runUnit(): a false result there also rolls back the account
// written in the same unit.
bool AccountWriter::insertOpeningRow(const QString &accountId, qint64 amount, const QDate &date)
{
    Transaction t;
    t.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    t.accountId = accountId;
    t.date = date;
    t.payee = m_openingPayee;
    t.amount = amount;
    t.cleared = true;
    t.reconciled = true;
    t.createdAt = QDateTime::currentDateTimeUtc();
    t.updatedAt = t.createdAt;
    if (!m_appState->transactionRepository()->insert(t)) {
        m_lastError = tr("The opening balance could not be stored.");
        return false;
    }
    return true;
}

bool AccountWriter::create(Account account, qint64 opening, const QDate &asOf)
{
    // The opening amount goes into a row of its own, so a copy left here would record it twice.
    account.startingBalance = 0;
    const bool ok = runUnit([&]() {
        if (!m_appState->accountRepository()->insert(account)) {
            m_lastError = tr("The account could not be stored.");
            return false;
        }
        // A zero opening needs no row and counts as success.
        return opening == 0 || insertOpeningRow(account.id, opening, asOf);
    });
    if (ok) {
        emit m_appState->accountRepository()->accountsChanged();
        if (opening != 0)
            emit m_appState->transactionRepository()->transactionsChanged(account.id);
    }
    return ok;
}

bool AccountWriter::update(Account account, qint64 opening, const QDate &asOf)
{
    const std::optional<Account> stored = m_appState->accountRepository()->findById(account.id);
    if (!stored) {
        m_lastError = tr("The account no longer exists.");
        return false;
    }
    const Opening current = openingOf(*stored);
    TransactionRepository *transactions = m_appState->transactionRepository();
    bool rowChanged = false;
    const bool ok = runUnit([&]() {
        // The form puts its balance into startingBalance. The stored value is restored first, so
        // that the amount is not held both here and in the row; only the branch for an account
        // without a row replaces it.
        account.startingBalance = stored->startingBalance;
        // With a row of 5000, an opening of 7500 rewrites the row and 0 soft-deletes it. Without a
        // row, a stored starting balance of 3000 is overwritten in the account itself; a stored 0
        // gets a new row if the opening is not 0.
        if (!current.transactionId.isEmpty()) {
            std::optional<Transaction> row = transactions->findById(current.transactionId);
            // No text is set here, so runUnit() supplies its general message.
            if (!row)
                return false;
            if (opening == 0) {
                rowChanged = true;
                if (!transactions->softDelete(row->id))
                    return false;
            } else if (row->amount != opening || row->date != asOf) {
                rowChanged = true;
                row->amount = opening;
                row->date = asOf;
                row->updatedAt = QDateTime::currentDateTimeUtc();
                row->syncStatus = SyncStatus::Pending;
                if (!transactions->update(*row))
                    return false;
            }
        } else if (stored->startingBalance != 0) {
            // asOf is not used here, because a starting balance has no date.
            account.startingBalance = opening;
        } else if (opening != 0) {
            rowChanged = true;
            if (!insertOpeningRow(account.id, opening, asOf))
                return false;
        }
        if (!m_appState->accountRepository()->update(account)) {
            m_lastError = tr("The account could not be stored.");
            return false;
        }
        return true;
    });
    if (ok) {
        emit m_appState->accountRepository()->accountsChanged();
        if (rowChanged)
            emit transactions->transactionsChanged(account.id);
    }
    return ok;
}

bool AccountWriter::remove(const QString &accountId, DeletedCounts *counts)
{
    TransactionRepository *transactions = m_appState->transactionRepository();
    RecurringRepository *recurring = m_appState->recurringRepository();
    ReconciliationRepository *reconciliations = m_appState->reconciliationRepository();
    DeletedCounts deleted;
    const bool ok = runUnit([&]() {
        // The repositories count what they marked and report a failed
        // statement as 0 rows: every live row must be counted.
        const int liveTransactions = int(transactions->findByAccount(accountId).size());
        int liveRecurring = 0;
        const QList<RecurringTransaction> items = recurring->findAll();
        for (const RecurringTransaction &item : items)
            liveRecurring += item.accountId == accountId ? 1 : 0;
        const int liveReconciliations = int(reconciliations->findByAccount(accountId).size());
        deleted.transactions = transactions->softDeleteByAccount(accountId);
        deleted.recurrings = recurring->softDeleteByAccount(accountId);
        deleted.reconciliations = reconciliations->softDeleteByAccount(accountId);
        // With 12 live transactions and a reported 0, the counts differ and the whole unit is
        // rolled back, so the account is not deleted while its rows stay live.
        if (deleted.transactions != liveTransactions || deleted.recurrings != liveRecurring
            || deleted.reconciliations != liveReconciliations)
            return false;
        return m_appState->accountRepository()->softDelete(accountId);
    });
    if (!ok)
        return false;
    // counts may be null, and it is written only after a successful commit.
    if (counts)
        *counts = deleted;
    emit m_appState->accountRepository()->accountsChanged();
    if (deleted.transactions > 0)
        emit transactions->transactionsChanged(accountId);
    if (deleted.recurrings > 0)
        emit recurring->recurringChanged();
    if (deleted.reconciliations > 0)
        emit reconciliations->reconciliationsChanged();
    return true;
}
