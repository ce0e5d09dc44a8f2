// Creating, editing and deleting accounts from the main window.
#include "MainWindow.h"

#include "Account.h"
#include "AccountFormDialog.h"
#include "AccountRepository.h"
#include "AccountWriter.h"
#include "AppState.h"
#include "MainWindowLog.h"
#include "RegisterScreen.h"

#include <QMessageBox>

// Runs the create, edit and delete flows for accounts. Each one collects input or a confirmation
// in a modal dialog, hands the write to a short-lived AccountWriter, and passes the writer's
// lastError() to showAccountWriteFailure when the write reports failure. A dismissed dialog
// returns before anything is written. Afterwards the window catches up: create selects the new
// account, edit refreshes the register, and delete clears the current account if that was the one
// removed, then asks for a list rebuild.
void MainWindow::showNewAccountDialog()
{
    AccountFormDialog dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const Account account = dialog.account();
    if (account.name.isEmpty())
        return;
    AccountWriter writer(appState, tr("Opening Balance"));
    if (!writer.create(account, account.startingBalance, dialog.asOfDate())) {
        showAccountWriteFailure(tr("Could Not Create Account"),
            tr("The account \"%1\" could not be created; nothing was stored.").arg(account.name),
            writer.lastError());
        return;
    }
    selectAccount(account.id);
}

// An empty result has two causes: no account is current, which shows the hint, or the repository
// finds no row for the current id, which stays silent. Callers just return in both cases.
std::optional<Account> MainWindow::currentAccountOrHint()
{
    const QString id = appState->currentAccountId();
    if (id.isEmpty()) {
        showSelectAccountFirst();
        return std::nullopt;
    }
    return appState->accountRepository()->findById(id);
}

void MainWindow::showEditAccountDialog()
{
    const std::optional<Account> account = currentAccountOrHint();
    if (!account)
        return;
    AccountWriter writer(appState, tr("Opening Balance"));
    const AccountWriter::Opening opening = writer.openingOf(*account);
    // A starting balance kept on the account row has no date of its own; an
    // account without any opening balance may get one as of a date.
    QDate openingDate = opening.date;
    // The opening transaction's own date wins when there is one. Without it, an amount of 5000
    // gives a null QDate and an amount of 0 gives today.
    if (opening.transactionId.isEmpty())
        openingDate = opening.amount != 0 ? QDate() : QDate::currentDate();
    AccountFormDialog dialog(*account, this);
    dialog.setOpeningBalance(opening.amount, openingDate);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const Account edited = dialog.account();
    // The failure text uses the name from before the dialog, since a new name typed there was not
    // stored.
    if (!writer.update(edited, edited.startingBalance, dialog.asOfDate()))
        showAccountWriteFailure(tr("Could Not Save Account"),
            tr("The changes to \"%1\" could not be saved; nothing was changed.").arg(account->name),
            writer.lastError());
    registerScreen->refresh();
}

void MainWindow::showAccountWriteFailure(const QString &title, const QString &text, const QString &detail)
{
    QMessageBox box(QMessageBox::Warning, title,
        detail.isEmpty() ? text : text + QStringLiteral("\n\n") + detail, QMessageBox::Ok, this);
    // Account names come from the user, imports and other devices.
    box.setTextFormat(Qt::PlainText);
    box.exec();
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
    QMessageBox box(QMessageBox::Warning, tr("Delete Account"),
        tr("Delete \"%1\"?\n\nAll transactions, recurring entries, and reconciliation history for this "
           "account will be removed. You can restore it from Preferences → Data & Sync.")
            .arg(account->name),
        QMessageBox::Yes | QMessageBox::No, this);
    // Pressing Enter straight away answers No, so deleting takes a deliberate choice.
    box.setDefaultButton(QMessageBox::No);
    box.setTextFormat(Qt::PlainText);
    if (box.exec() != QMessageBox::Yes)
        return;

    // Soft deletes only: every row keeps its data and can be restored.
    AccountWriter writer(appState, tr("Opening Balance"));
    AccountWriter::DeletedCounts counts;
    if (!writer.remove(accountId, &counts)) {
        showAccountWriteFailure(tr("Could Not Delete Account"),
            tr("\"%1\" could not be deleted; nothing was changed.").arg(account->name), writer.lastError());
        return;
    }
    qCInfo(lcMainWindow) << "Cascade delete account" << accountId << "→ transactions:" << counts.transactions
                         << "recurrings:" << counts.recurrings
                         << "reconciliations:" << counts.reconciliations;

    // The current id is cleared before the rebuild is requested. Commands that start from it, such
    // as deleteCurrentAccount, then show the hint instead of working on the deleted account.
    if (accountId == appState->currentAccountId()) {
        appState->setCurrentAccountId(QString());
        showNoAccountPage();
    }
    refreshAccountList();
}
