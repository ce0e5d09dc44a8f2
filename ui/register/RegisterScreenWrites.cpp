// What the register writes besides the typed row: deletion, the cleared
// mark, the transaction dialogs and memorizing. Part of RegisterScreen.
#include "RegisterScreen.h"

#include "Account.h"
#include "AccountRepository.h"
#include "AppState.h"
#include "Money.h"
#include "RecurringFormDialog.h"
#include "RecurringRepository.h"
#include "RecurringService.h"
#include "RegisterDelegate.h"
#include "RegisterEntries.h"
#include "RegisterLog.h"
#include "RegisterModel.h"
#include "RegisterTableView.h"
#include "RegisterText.h"
#include "RegisterWriter.h"
#include "TransactionDetailsDialog.h"
#include "TransactionFormDialog.h"

#include <QComboBox>
#include <QDateTime>
#include <QMessageBox>
#include <QPointer>
#include <QUuid>

// ---------------------------------------------------------------------------
// Deleting, clearing, dialogs

void RegisterScreen::deleteCurrentRow()
{
    const QModelIndex current = m_table->currentIndex();
    if (!current.isValid())
        return;
    const int row = current.row();
    // The blank row has nothing stored, so it is emptied without a question and made ready for
    // typing at its date.
    if (row == m_model->blankRow()) {
        // The cell is dropped before the buffer is emptied, so whatever leaving it may put into
        // the buffer is wiped as well.
        if (editorAt(current))
            m_table->setCurrentIndex(QModelIndex());
        m_model->clearEditBuffer();
        m_model->setEditRow(-1);
        m_model->emitRowChanged(row);
        const QModelIndex date = m_model->index(row, RegisterColumn::Date);
        m_table->setCurrentIndex(date);
        openEditorAt(date);
        showHint(tr("Fields cleared"), 3000);
        return;
    }
    confirmDeleteTransaction(row);
}

// The gate for writes to an existing row, used before deleting, marking, editing and showing
// details. It gives the hint itself, so callers simply return. A row without an entry is refused
// silently, the opening balance and a deleted account with a message.
bool RegisterScreen::rowIsWritable(int row)
{
    if (!m_model->hasEntry(row))
        return false;
    if (isOpeningRow(row)) {
        showHint(tr("The opening balance is changed in the account's settings"), 3000);
        return false;
    }
    return currentAccountWritable();
}

// Asks, deletes through the writer, then takes the entry out of the shown rows without reading the
// account again. The account is checked before the question, so the user is not asked about
// something that cannot be done.
void RegisterScreen::confirmDeleteTransaction(int row)
{
    if (!rowIsWritable(row))
        return;
    // A copy, because the row number may stand for something else once the question has been
    // answered, and the id is still needed after the delete.
    const Transaction transaction = m_model->rowAt(row).transaction;
    // Payments are stored as negative amounts; the question shows them without the sign.
    const QString amountText = formatMoney(qAbs(transaction.amount), m_model->currency());
    const QString question = transaction.transferLinkId.isEmpty()
        ? tr("Delete \"%1\" for %2?").arg(transaction.payee, amountText)
        : tr("Delete transfer \"%1\" for %2?\n\nBoth sides of the transfer will be deleted.")
              .arg(transaction.payee, amountText);
    QMessageBox box(
        QMessageBox::Question, tr("Delete Transaction"), question, QMessageBox::Yes | QMessageBox::No, this);
    box.setDefaultButton(QMessageBox::NoButton);
    box.setTextFormat(Qt::PlainText);
    if (box.exec() != QMessageBox::Yes)
        return;
    RegisterWriter writer(m_appState);
    bool ok = false;
    {
        // The hold covers just the write. It ends with this block, before the failure message or
        // the update of the rows.
        const RefreshHold hold(this);
        ok = writer.deleteWithLinkedLeg(transaction);
    }
    if (!ok) {
        warnPlain(tr("Could Not Delete"),
            tr("The transaction could not be deleted.") + QStringLiteral("\n\n") + writer.lastError());
        return;
    }
    m_table->setCurrentIndex(QModelIndex());
    // Removal goes by id, not by row number, and the starting balance is passed along for the
    // balances of the remaining rows.
    refreshAfterOwnWrite([&transaction](QList<RegisterEntry> &rows, qint64 startingBalance) {
        RegisterEntries::remove(rows, transaction.id, startingBalance);
    });
    // The same row number now shows the following entry. If the number lies past the end it is
    // pulled back: row 4 with only 4 rows left becomes row 3.
    m_table->setCurrentIndex(m_model->index(qMin(row, m_model->rowCount() - 1), RegisterColumn::Date));
}

// Flips the mark on a copy and writes that, so the model never shows a state that was not saved.
void RegisterScreen::toggleCleared(int row)
{
    if (!rowIsWritable(row))
        return;
    Transaction transaction = m_model->rowAt(row).transaction;
    transaction.cleared = !transaction.cleared;
    transaction.updatedAt = QDateTime::currentDateTimeUtc();
    transaction.syncStatus = SyncStatus::Pending;
    RegisterWriter writer(m_appState);
    bool ok = false;
    {
        const RefreshHold hold(this);
        ok = writer.updateSingle(transaction);
    }
    if (!ok)
        warnPlain(tr("Could Not Save"), tr("The cleared mark could not be saved."));
    // Runs after a failure too, which brings the shown mark back in line with what is stored.
    refresh();
}

// Opens the form on a copy of the transaction and saves only if it was accepted. Return on a split
// amount and the edit request from the details both end up here.
void RegisterScreen::editSplits(int row)
{
    if (!rowIsWritable(row))
        return;
    const Transaction original = m_model->rowAt(row).transaction;
    if (const std::optional<FormResult> result = runTransactionForm(original))
        saveFormResult(*result, false);
}

// The common end of the new and the edit form. Transaction and split lines go to the writer in one
// call, and the register is refreshed whether or not that worked.
void RegisterScreen::saveFormResult(const FormResult &result, bool isNew)
{
    RegisterWriter writer(m_appState);
    bool ok = false;
    {
        const RefreshHold hold(this);
        ok = writer.saveWithSplits(result.transaction, isNew, result.splitLines);
    }
    if (!ok)
        warnPlain(tr("Could Not Save"),
            tr("The transaction could not be saved.") + QStringLiteral("\n\n") + writer.lastError());
    m_table->setCurrentIndex(QModelIndex());
    refresh();
}

// The account is checked before the form opens, so nobody fills it in for an account that takes no
// more entries.
void RegisterScreen::newTransactionDialog()
{
    if (m_accountId.isEmpty() || !currentAccountWritable())
        return;
    const std::optional<FormResult> result = runNewTransactionForm();
    if (!result)
        return;
    saveFormResult(*result, true);
    scrollToNewRow();
}

// The dialog can report that it deleted the transaction or that the user wants to edit it. The
// cursor is dropped and the register refreshed in either case, since the shown row may be out of
// date.
void RegisterScreen::showDetails(int row)
{
    if (!rowIsWritable(row))
        return;
    const Transaction transaction = m_model->rowAt(row).transaction;
    const DetailsResult result = runDetailsDialog(transaction);
    m_table->setCurrentIndex(QModelIndex());
    refresh();
    if (result.editRequested && !result.wasDeleted) {
        // After the refresh the old row number may belong to another transaction, so the row is
        // found again by id; a negative result means it is no longer shown.
        const int again = rowOfTransaction(transaction.id);
        if (again >= 0)
            editSplits(again);
    }
}

// Makes a recurring transaction out of a stored one. It does its own checks in place of
// rowIsWritable, because the opening balance gets a different message here.
void RegisterScreen::memorizeRow(int row)
{
    if (row < 0 || row == m_model->blankRow() || !m_model->hasEntry(row))
        return;
    if (!currentAccountWritable())
        return;
    const Transaction source = m_model->rowAt(row).transaction;
    if (source.id.isEmpty()) {
        showHint(tr("The opening balance cannot be memorized"), 5000);
        return;
    }
    // The source date becomes the start of the series, so it has to be usable: 31 December 1999 is
    // refused, 1 January 2000 is accepted.
    if (!source.date.isValid() || source.date.year() < 2000) {
        showHint(tr("Cannot memorize: source transaction has an invalid date"), 5000);
        return;
    }
    // These are only the form's starting values: monthly, active and not posted automatically.
    // What is stored is what the form returns.
    RecurringTransaction seed;
    seed.accountId = source.accountId;
    seed.payee = source.payee;
    seed.memo = source.memo;
    seed.amount = source.amount;
    seed.categoryId = source.categoryId;
    seed.transferDestAccountId = source.transferDestAccountId;
    seed.frequency = Frequency::Monthly;
    seed.startDate = source.date;
    seed.nextDueDate = source.date;
    seed.autoPost = false;
    seed.isActive = true;
    // For a source dated 15 March, start and next due date both enter the form as 15 March.
    // Accepted unchanged as monthly, the next due date moves to 15 April. If the user picked
    // another start date, the dates stay as entered. An empty result means the form was cancelled
    // and nothing is stored.
    std::optional<RecurringTransaction> item = runMemorizeForm(seed);
    if (!item)
        return;
    // The source transaction is the occurrence of its own date: the series
    // continues one period later, so its first posting is not a copy.
    if (item->startDate == source.date && item->nextDueDate <= source.date)
        item->nextDueDate = RecurringService::nextOccurrence(source.date, item->frequency);
    item->updatedAt = item->createdAt;
    if (!m_appState->recurringRepository()->insert(*item)) {
        warnPlain(tr("Could Not Save"), tr("The recurring transaction could not be saved."));
        return;
    }
    showHint(tr("Transaction memorized as recurring"), 3000);
}

// ---------------------------------------------------------------------------
// The dialogs

std::optional<RegisterScreen::FormResult> RegisterScreen::runTransactionForm(const Transaction &transaction)
{
    // The dialog lives only inside this function, so the result is taken out before it goes.
    // Anything but acceptance gives an empty result, which callers take as "save nothing".
    TransactionFormDialog dialog(m_appState, transaction, this);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return FormResult { dialog.transaction(), dialog.splitLines() };
}

std::optional<RegisterScreen::FormResult> RegisterScreen::runNewTransactionForm()
{
    // Started from the account id instead of a transaction; the result has the same shape, so
    // saveFormResult can serve both.
    TransactionFormDialog dialog(m_appState, m_accountId, this);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return FormResult { dialog.transaction(), dialog.splitLines() };
}

// How the dialog was closed does not matter. Just the two flags count, and showDetails weighs
// them.
RegisterScreen::DetailsResult RegisterScreen::runDetailsDialog(const Transaction &transaction)
{
    TransactionDetailsDialog dialog(m_appState, transaction, this);
    dialog.exec();
    return DetailsResult { dialog.editRequested(), dialog.wasDeleted() };
}

std::optional<RecurringTransaction> RegisterScreen::runMemorizeForm(const RecurringTransaction &seed)
{
    // The form is ours until it is deleted later; the guard covers a parent
    // that goes away while it runs.
    QPointer<RecurringFormDialog> dialog = RecurringFormDialog::createFromTransaction(m_appState, seed, this);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    std::optional<RecurringTransaction> result;
    // The guard turns null if the dialog was destroyed while it ran. Its data is then out of
    // reach, and the result stays empty as after a cancel.
    if (accepted && dialog)
        result = dialog->recurring();
    if (dialog)
        dialog->deleteLater();
    return result;
}
