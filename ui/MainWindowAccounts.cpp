// Creating, editing and deleting accounts from the main window.
#include "MainWindow.h"

#include "Account.h"
#include "AccountFormDialog.h"
#include "AccountRepository.h"
#include "AppState.h"
#include "MainWindowLog.h"
#include "ReconciliationRepository.h"
#include "RecurringRepository.h"
#include "RegisterScreen.h"
#include "Transaction.h"
#include "TransactionRepository.h"

#include <QDateTime>
#include <QMessageBox>
#include <QUuid>

void MainWindow::showNewAccountDialog()
{
    AccountFormDialog dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    Account account = dialog.account();
    if (account.name.isEmpty())
        return;
    const qint64 opening = account.startingBalance;
    account.startingBalance = 0;
    appState->accountRepository()->insert(account);
    if (opening != 0) {
        Transaction t;
        t.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        t.accountId = account.id;
        t.date = dialog.asOfDate();
        t.payee = tr("Opening Balance");
        t.amount = opening;
        t.cleared = true;
        t.reconciled = true;
        t.createdAt = QDateTime::currentDateTimeUtc();
        t.updatedAt = t.createdAt;
        appState->transactionRepository()->insert(t);
    }
    selectAccount(account.id);
}

void MainWindow::showEditAccountDialog()
{
    const QString id = appState->currentAccountId();
    if (id.isEmpty()) {
        showSelectAccountFirst();
        return;
    }
    const std::optional<Account> account = appState->accountRepository()->findById(id);
    if (!account)
        return;
    AccountFormDialog dialog(*account, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    appState->accountRepository()->update(dialog.account());
    registerScreen->refresh();
}

void MainWindow::deleteCurrentAccount()
{
    const QString id = appState->currentAccountId();
    if (id.isEmpty()) {
        showSelectAccountFirst();
        return;
    }
    deleteAccount(id);
}

void MainWindow::deleteAccount(const QString &accountId)
{
    const std::optional<Account> account = appState->accountRepository()->findById(accountId);
    if (!account)
        return;
    const QMessageBox::StandardButton answer = QMessageBox::warning(this, tr("Delete Account"),
        tr("Delete \"%1\"?\n\nAll transactions, recurring entries, and reconciliation history for this "
           "account will be removed. You can restore it from Preferences → Data & Sync.")
            .arg(account->name),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;

    // Soft deletes only: every row keeps its data and can be restored.
    const int transactions = appState->transactionRepository()->softDeleteByAccount(accountId);
    const int recurrings = appState->recurringRepository()->softDeleteByAccount(accountId);
    const int reconciliations = appState->reconciliationRepository()->softDeleteByAccount(accountId);
    appState->accountRepository()->softDelete(accountId);
    qCInfo(lcMainWindow) << "Cascade delete account" << accountId << "→ transactions:" << transactions
                         << "recurrings:" << recurrings << "reconciliations:" << reconciliations;

    if (accountId == appState->currentAccountId()) {
        appState->setCurrentAccountId(QString());
        showNoAccountPage();
    }
    refreshAccountList();
}
