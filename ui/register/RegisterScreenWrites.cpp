// What the register writes: the commit of the edited row, deletion, the
// cleared mark and the transaction dialogs. Part of RegisterScreen.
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

namespace {

const QString kTransferPrefix = QStringLiteral("[Transfer] ");

QString amountErrorText(AmountParseError error, const QString &text, Currency currency)
{
    switch (error) {
    case AmountParseError::OutOfRange:
        return RegisterScreen::tr("The amount \"%1\" is too large (at most %2).")
            .arg(text, formatAmount(maxRegisterAmount(currency), currency));
    case AmountParseError::TooManyDecimals:
        return RegisterScreen::tr("The amount \"%1\" has decimals; this account counts whole units.")
            .arg(text);
    case AmountParseError::NotANumber:
    default:
        return RegisterScreen::tr("The amount \"%1\" is not a number.").arg(text);
    }
}

} // namespace


void RegisterScreen::refuseCommit(const QString &hint, int row, int column)
{
    showHint(hint, 3000);
    // The entry stays in the buffer; put the cell that needs fixing in front
    // of the user so the next key does not land on another row.
    const QModelIndex cell = m_model->index(row, column);
    if (!cell.isValid())
        return;
    m_table->setCurrentIndex(cell);
    m_table->scrollTo(cell);
    openEditorAt(cell);
}

void RegisterScreen::reportWriteFailure(const QString &detail, int row, int column)
{
    const QString text = tr("The transaction could not be saved. Your entry is still in the register.");
    showHint(text, 5000);
    QMessageBox::warning(
        this, tr("Could Not Save"), detail.isEmpty() ? text : text + QStringLiteral("\n\n") + detail);
    const QModelIndex cell = m_model->index(row, column);
    if (cell.isValid()) {
        m_table->setCurrentIndex(cell);
        m_table->scrollTo(cell);
    }
}

void RegisterScreen::commitCurrentRow()
{
    const QModelIndex current = m_table->currentIndex();
    const int currentColumn = current.isValid() ? current.column() : RegisterColumn::Date;
    if (QWidget *editor = editorAt(current)) {
        m_delegate->setModelData(editor, m_model, current);
        if (current.column() == RegisterColumn::Category) {
            if (auto *combo = qobject_cast<QComboBox *>(editor))
                m_model->editCategory = combo->currentText();
        }
    }
    m_table->setCurrentIndex(QModelIndex());

    const int editRow = m_model->editRow();
    const bool isNew = editRow < 0 || editRow == m_model->blankRow() || !m_model->hasEntry(editRow);
    const int targetRow = isNew ? m_model->blankRow() : editRow;
    if (m_accountId.isEmpty())
        return;
    const std::optional<Account> account = m_appState->accountRepository()->findById(m_accountId);
    if (!account)
        return;
    const Currency currency = m_model->currency();

    QString payee = m_model->editPayee.trimmed();
    if (payee.isEmpty()) {
        refuseCommit(tr("Payee is required"), targetRow, RegisterColumn::Payee);
        return;
    }

    const RegisterEntry *stored = isNew ? nullptr : &m_model->rowAt(editRow);
    if (stored && stored->transaction.id.isEmpty()) {
        // The opening balance is the account's starting balance, not a
        // stored transaction; nothing to write here.
        showHint(tr("The opening balance is changed in the account's settings"), 3000);
        refresh();
        return;
    }
    if (stored && stored->transaction.id != m_model->editTransactionId()) {
        qCWarning(lcRegister) << "edit row no longer shows the edited transaction; nothing written";
        refresh();
        return;
    }
    const bool keepStoredAmount = stored && stored->transaction.isSplit;

    qint64 amount = 0;
    const QString payment = m_model->editPayment.trimmed();
    const QString deposit = m_model->editDeposit.trimmed();
    if (keepStoredAmount) {
        amount = stored->transaction.amount;
    } else if (!payment.isEmpty() || !deposit.isEmpty()) {
        const bool usePayment = !payment.isEmpty();
        const QString &text = usePayment ? payment : deposit;
        qint64 value = 0;
        const AmountParseError error = parseRegisterAmount(text, currency, &value);
        if (error != AmountParseError::None) {
            refuseCommit(amountErrorText(error, text, currency), targetRow,
                usePayment ? RegisterColumn::Payment : RegisterColumn::Deposit);
            return;
        }
        amount = usePayment ? -value : value;
    } else {
        refuseCommit(tr("Enter a payment or deposit amount"), targetRow, RegisterColumn::Payment);
        return;
    }

    QDate date = parseRegisterDate(m_model->editDate);
    if (!date.isValid())
        date = QDate::currentDate();

    const QString cleared = m_model->editCleared.trimmed().toUpper();
    const bool isCleared = cleared == QLatin1String("C") || cleared == QLatin1String("R");
    const bool isReconciled = cleared == QLatin1String("R");

    std::optional<Account> target;
    if (payee.startsWith(kTransferPrefix)) {
        const QString name = payee.mid(kTransferPrefix.size());
        const QList<Account> accounts = m_appState->accountRepository()->findAll();
        for (const Account &candidate : accounts) {
            if (candidate.name == name) {
                target = candidate;
                break;
            }
        }
        if (!target) {
            refuseCommit(tr("Transfer account not found"), targetRow, RegisterColumn::Payee);
            return;
        }
        if (target->id == m_accountId) {
            refuseCommit(tr("A transfer needs another account"), targetRow, RegisterColumn::Payee);
            return;
        }
        if (target->currency != account->currency) {
            emit errorMessage(tr("Transfers require both accounts to use the same currency"));
            refuseCommit(tr("Transfers require both accounts to use the same currency"), targetRow,
                RegisterColumn::Payee);
            return;
        }
        payee = QStringLiteral("Transfer to %1").arg(target->name);
    }

    RegisterWriter writer(m_appState);
    // Stored timestamps have whole seconds; the shown row keeps the same.
    const QDateTime now = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch(), Qt::UTC);
    m_writing = true;
    bool ok = false;
    Transaction written;
    if (!isNew) {
        Transaction t = stored->transaction;
        t.date = date;
        t.payee = payee;
        t.checkNumber = m_model->editCheckNumber.trimmed();
        t.memo = m_model->editMemo.trimmed();
        t.amount = amount;
        t.cleared = isCleared;
        t.reconciled = isReconciled;
        t.version += 1;
        t.updatedAt = now;
        t.syncStatus = SyncStatus::Pending;
        if (!keepStoredAmount)
            t.categoryId = m_model->editCategoryId;
        ok = writer.updateEdited(t, !keepStoredAmount, m_model->editCategory);
        written = t;
    } else {
        Transaction t;
        t.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        t.accountId = m_accountId;
        t.date = date;
        t.payee = payee;
        t.checkNumber = m_model->editCheckNumber.trimmed();
        t.memo = m_model->editMemo.trimmed();
        t.amount = amount;
        t.categoryId = m_model->editCategoryId;
        t.cleared = isCleared;
        t.reconciled = isReconciled;
        t.createdAt = now;
        t.updatedAt = now;
        std::optional<Transaction> leg;
        if (target) {
            Transaction other;
            other.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
            other.accountId = target->id;
            other.date = date;
            other.payee = QStringLiteral("Transfer from %1").arg(account->name);
            other.amount = -amount;
            other.cleared = isCleared;
            other.reconciled = isReconciled;
            other.transferLinkId = t.id;
            other.transferDestAccountId = m_accountId;
            other.createdAt = now;
            other.updatedAt = now;
            t.transferLinkId = other.id;
            t.transferDestAccountId = target->id;
            leg = other;
        }
        ok = writer.insertNew(t, m_model->editCategory, leg);
        written = t;
    }
    m_writing = false;
    m_refreshPending = false;

    if (!ok) {
        reportWriteFailure(writer.lastError(), targetRow, currentColumn);
        return;
    }
    // Only this row and the balances after it changed: update the shown
    // rows instead of reading the whole account again.
    if (isNew)
        m_model->lastDate = m_model->editDate;
    const RegisterEntry entry = entryFor(written);
    refreshAfterOwnWrite([&entry](QList<RegisterEntry> &rows, qint64 startingBalance) {
        RegisterEntries::store(rows, entry, startingBalance);
    });
    if (!isNew) {
        const int after = editRow + 1;
        if (after < m_model->rowCount())
            m_table->setCurrentIndex(m_model->index(after, currentColumn));
        return;
    }
    scrollToNewRow();
}

// ---------------------------------------------------------------------------
// Deleting, clearing, dialogs

void RegisterScreen::deleteCurrentRow()
{
    const QModelIndex current = m_table->currentIndex();
    if (!current.isValid())
        return;
    const int row = current.row();
    if (row == m_model->blankRow()) {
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

void RegisterScreen::confirmDeleteTransaction(int row)
{
    if (!m_model->hasEntry(row))
        return;
    if (isOpeningRow(row)) {
        showHint(tr("The opening balance is changed in the account's settings"), 3000);
        return;
    }
    const Transaction transaction = m_model->rowAt(row).transaction;
    const QString amountText = formatMoney(qAbs(transaction.amount), m_model->currency());
    const QString question = transaction.transferLinkId.isEmpty()
        ? tr("Delete \"%1\" for %2?").arg(transaction.payee, amountText)
        : tr("Delete transfer \"%1\" for %2?\n\nBoth sides of the transfer will be deleted.")
              .arg(transaction.payee, amountText);
    QMessageBox box(
        QMessageBox::Question, tr("Delete Transaction"), question, QMessageBox::Yes | QMessageBox::No, this);
    box.setDefaultButton(QMessageBox::NoButton);
    if (box.exec() != QMessageBox::Yes)
        return;
    RegisterWriter writer(m_appState);
    m_writing = true;
    const bool ok = writer.deleteWithLinkedLeg(transaction);
    m_writing = false;
    m_refreshPending = false;
    if (!ok) {
        QMessageBox::warning(this, tr("Could Not Delete"),
            tr("The transaction could not be deleted.") + QStringLiteral("\n\n") + writer.lastError());
        return;
    }
    m_table->setCurrentIndex(QModelIndex());
    refreshAfterOwnWrite([&transaction](QList<RegisterEntry> &rows, qint64 startingBalance) {
        RegisterEntries::remove(rows, transaction.id, startingBalance);
    });
    m_table->setCurrentIndex(m_model->index(qMin(row, m_model->rowCount() - 1), RegisterColumn::Date));
}

void RegisterScreen::toggleCleared(int row)
{
    if (!m_model->hasEntry(row))
        return;
    if (isOpeningRow(row)) {
        showHint(tr("The opening balance is changed in the account's settings"), 3000);
        return;
    }
    Transaction transaction = m_model->rowAt(row).transaction;
    transaction.cleared = !transaction.cleared;
    transaction.updatedAt = QDateTime::currentDateTimeUtc();
    transaction.syncStatus = SyncStatus::Pending;
    RegisterWriter writer(m_appState);
    m_writing = true;
    const bool ok = writer.updateSingle(transaction);
    m_writing = false;
    m_refreshPending = false;
    if (!ok)
        QMessageBox::warning(this, tr("Could Not Save"), tr("The cleared mark could not be saved."));
    refresh();
}

void RegisterScreen::editSplits(int row)
{
    if (!m_model->hasEntry(row))
        return;
    if (isOpeningRow(row)) {
        showHint(tr("The opening balance is changed in the account's settings"), 3000);
        return;
    }
    const Transaction original = m_model->rowAt(row).transaction;
    const std::optional<FormResult> result = runTransactionForm(original);
    if (!result)
        return;
    RegisterWriter writer(m_appState);
    m_writing = true;
    const bool ok = writer.saveWithSplits(result->transaction, false, result->splitLines);
    m_writing = false;
    m_refreshPending = false;
    if (!ok)
        QMessageBox::warning(this, tr("Could Not Save"),
            tr("The transaction could not be saved.") + QStringLiteral("\n\n") + writer.lastError());
    m_table->setCurrentIndex(QModelIndex());
    refresh();
}

void RegisterScreen::newTransactionDialog()
{
    if (m_accountId.isEmpty())
        return;
    const std::optional<FormResult> result = runNewTransactionForm();
    if (!result)
        return;
    RegisterWriter writer(m_appState);
    m_writing = true;
    const bool ok = writer.saveWithSplits(result->transaction, true, result->splitLines);
    m_writing = false;
    m_refreshPending = false;
    if (!ok)
        QMessageBox::warning(this, tr("Could Not Save"),
            tr("The transaction could not be saved.") + QStringLiteral("\n\n") + writer.lastError());
    m_table->setCurrentIndex(QModelIndex());
    refresh();
    scrollToNewRow();
}

void RegisterScreen::showDetails(int row)
{
    if (!m_model->hasEntry(row))
        return;
    if (isOpeningRow(row)) {
        showHint(tr("The opening balance is changed in the account's settings"), 3000);
        return;
    }
    const Transaction transaction = m_model->rowAt(row).transaction;
    const DetailsResult result = runDetailsDialog(transaction);
    m_table->setCurrentIndex(QModelIndex());
    refresh();
    if (result.editRequested && !result.wasDeleted) {
        const int again = rowOfTransaction(transaction.id);
        if (again >= 0)
            editSplits(again);
    }
}

void RegisterScreen::memorizeRow(int row)
{
    if (row < 0 || row == m_model->blankRow() || !m_model->hasEntry(row))
        return;
    const Transaction source = m_model->rowAt(row).transaction;
    if (source.id.isEmpty()) {
        showHint(tr("The opening balance cannot be memorized"), 5000);
        return;
    }
    if (!source.date.isValid() || source.date.year() < 2000) {
        showHint(tr("Cannot memorize: source transaction has an invalid date"), 5000);
        return;
    }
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
    std::optional<RecurringTransaction> item = runMemorizeForm(seed);
    if (!item)
        return;
    // The source transaction is the occurrence of its own date: the series
    // continues one period later, so its first posting is not a copy.
    if (item->startDate == source.date && item->nextDueDate <= source.date)
        item->nextDueDate = RecurringService::nextOccurrence(source.date, item->frequency);
    item->updatedAt = item->createdAt;
    if (!m_appState->recurringRepository()->insert(*item)) {
        QMessageBox::warning(this, tr("Could Not Save"), tr("The recurring transaction could not be saved."));
        return;
    }
    showHint(tr("Transaction memorized as recurring"), 3000);
}

// ---------------------------------------------------------------------------
// The dialogs

std::optional<RegisterScreen::FormResult> RegisterScreen::runTransactionForm(const Transaction &transaction)
{
    TransactionFormDialog dialog(m_appState, transaction, this);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return FormResult { dialog.transaction(), dialog.splitLines() };
}

std::optional<RegisterScreen::FormResult> RegisterScreen::runNewTransactionForm()
{
    TransactionFormDialog dialog(m_appState, m_accountId, this);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return FormResult { dialog.transaction(), dialog.splitLines() };
}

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
    if (accepted && dialog)
        result = dialog->recurring();
    if (dialog)
        dialog->deleteLater();
    return result;
}

