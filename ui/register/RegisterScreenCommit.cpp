// The commit of the typed row (Ctrl+Return, Return after the last field):
// the checks, the category and transfer decisions, and the write. Part of
// RegisterScreen.
#include "RegisterScreen.h"

#include "Account.h"
#include "AccountRepository.h"
#include "AppState.h"
#include "Money.h"
#include "RegisterDelegate.h"
#include "RegisterEntries.h"
#include "RegisterLog.h"
#include "RegisterModel.h"
#include "RegisterTableView.h"
#include "RegisterText.h"
#include "RegisterWriter.h"
#include "SmartDateEdit.h"

#include <QDateTime>
#include <QMessageBox>
#include <QUuid>

namespace {

// Marks a payee that names an account as the other side of a transfer. planTransfer cuts exactly
// this many characters off the front, so the trailing space is part of the marker: "[Transfer]
// Savings" leaves "Savings".
const QString kTransferPrefix = QStringLiteral("[Transfer] ");

// Call it only with a real error: None would fall into the default branch and be reported as not a
// number.
QString amountErrorText(AmountParseError error, const QString &text, Currency currency)
{
    switch (error) {
    case AmountParseError::OutOfRange:
        // Both values go into one arg() call, which fills the places in a single pass. With two
        // chained calls, a typed text containing "%2" would itself be filled in.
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

// Runs its own event loop until the user answers, so other events can be handled while the caller
// waits. Closing the box or pressing Escape counts as No, and only an explicit Yes gives true.
bool RegisterScreen::askYesNo(
    const QString &title, const QString &text, QMessageBox::StandardButton preferred)
{
    // Names in the question come from the user, imports and other devices.
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, this);
    box.setTextFormat(Qt::PlainText);
    // The preferred button is the one Return presses, so callers pass No where Yes would remove or
    // move stored data.
    box.setDefaultButton(preferred);
    return box.exec() == QMessageBox::Yes;
}

void RegisterScreen::warnPlain(const QString &title, const QString &text)
{
    // Failure details name categories and payees: never read as markup.
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// The shared way out of a commit that was turned down by a check or by the user. It writes nothing
// and leaves the edit buffer alone. commitCurrentRow has dropped the current cell by then, so this
// puts the cursor back on the given cell and reopens its editor.
void RegisterScreen::refuseCommit(const QString &hint, int row, int column)
{
    // An empty hint means the user has just answered No to a question and needs no further
    // explanation.
    if (!hint.isEmpty())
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

// Used when the checks passed but the writer failed. No single cell is to blame, so the cursor
// returns to the column the user committed from and no editor is opened, unlike in refuseCommit.
// The edit buffer is not cleared, which is what makes the message true and lets the commit be
// repeated.
void RegisterScreen::reportWriteFailure(const QString &detail, int row, int column)
{
    const QString text = tr("The transaction could not be saved. Your entry is still in the register.");
    showHint(text, 5000);
    warnPlain(tr("Could Not Save"), detail.isEmpty() ? text : text + QStringLiteral("\n\n") + detail);
    const QModelIndex cell = m_model->index(row, column);
    if (cell.isValid()) {
        m_table->setCurrentIndex(cell);
        m_table->scrollTo(cell);
    }
}

// Only a date editor can refuse its text; any other editor passes. It has to run before the
// editor's data goes to the model, while the typed text can still be quoted in the hint and
// corrected in place.
bool RegisterScreen::editorTextAccepted(QWidget *editor)
{
    auto *date = qobject_cast<SmartDateEdit *>(editor);
    if (!date || date->typedDate().isValid())
        return true;
    showHint(RegisterDelegate::dateRefusedText(date->text()), 5000);
    date->setFocus();
    return false;
}

// An account that was not found and one that carries a deletion time are treated alike: the hint
// is shown and the caller must stop without writing.
bool RegisterScreen::accountIsWritable(const std::optional<Account> &account)
{
    if (account && !account->deletedAt)
        return true;
    showHint(tr("This account has been deleted; nothing was saved."), 5000);
    return false;
}

// Looks the account up again at each call, so a deletion that happened while the register was open
// is noticed before the write.
bool RegisterScreen::currentAccountWritable()
{
    return accountIsWritable(m_appState->accountRepository()->findById(m_accountId));
}

// Decides what the payee means for the two sides of a transfer, without writing anything. An empty
// result means the commit was refused and refuseCommit has already run. Otherwise removeLeg and
// createLeg tell the writer what to do: neither for an ordinary row or an unchanged transfer,
// remove alone to turn a transfer into an ordinary row, create alone for a new transfer, both to
// move the other side to another account.
std::optional<RegisterScreen::TransferPlan> RegisterScreen::planTransfer(
    const QString &payee, const Transaction *stored, const Account &account, int row)
{
    TransferPlan plan;
    plan.payee = payee;
    const bool wasTransfer = stored && !stored->transferLinkId.isEmpty();
    QString otherName;
    if (wasTransfer) {
        // The name is needed only for the questions below, so an account that cannot be found gets
        // a general wording instead of stopping the commit.
        const std::optional<Account> other
            = m_appState->accountRepository()->findById(stored->transferDestAccountId);
        otherName = other ? other->name : tr("another account");
    }

    if (!payee.startsWith(kTransferPrefix)) {
        // A stored transfer has a payee such as "Transfer to Savings", without the marker. Leaving
        // that text untouched must therefore count as no change, or each edit of its date or memo
        // would ask about deleting the other side.
        if (!wasTransfer || payee == stored->payee)
            return plan;
        // An ordinary payee on one side of a transfer: the money would come
        // from nowhere unless the other side goes too.
        if (!askYesNo(tr("Change Transfer"),
                tr("\"%1\" is one side of a transfer with %2.\n\nMake it an ordinary transaction? The other "
                   "side in %2 will be deleted.")
                    .arg(stored->payee, otherName),
                QMessageBox::No)) {
            refuseCommit(QString(), row, RegisterColumn::Payee);
            return std::nullopt;
        }
        plan.removeLeg = true;
        return plan;
    }

    // The name must match exactly, including upper and lower case. If several accounts share it,
    // the first one in the list is taken.
    const QString name = payee.mid(kTransferPrefix.size());
    const QList<Account> accounts = m_appState->accountRepository()->findAll();
    for (const Account &candidate : accounts) {
        if (candidate.name == name) {
            plan.target = candidate;
            break;
        }
    }
    if (!plan.target) {
        refuseCommit(tr("Transfer account not found"), row, RegisterColumn::Payee);
        return std::nullopt;
    }
    if (plan.target->id == m_accountId) {
        refuseCommit(tr("A transfer needs another account"), row, RegisterColumn::Payee);
        return std::nullopt;
    }
    // otherLeg only flips the sign of the amount and converts nothing, so both accounts have to
    // count in the same currency.
    if (plan.target->currency != account.currency) {
        emit errorMessage(tr("Transfers require both accounts to use the same currency"));
        refuseCommit(
            tr("Transfers require both accounts to use the same currency"), row, RegisterColumn::Payee);
        return std::nullopt;
    }
    // Without this case, naming the present partner again would ask about moving the other side
    // and then replace it with a new one.
    if (wasTransfer && stored->transferDestAccountId == plan.target->id) {
        // The same transfer: its legs stay, the row keeps its payee.
        TransferPlan same;
        same.payee = stored->payee;
        return same;
    }
    // The marker is only for typing. What gets stored is the readable form: "[Transfer] Savings"
    // becomes "Transfer to Savings".
    plan.payee = QStringLiteral("Transfer to %1").arg(plan.target->name);
    plan.createLeg = true;
    if (wasTransfer) {
        // Moving is a removal plus a creation: the old side goes and a new one is made in the
        // chosen account. A No leaves both sides as stored.
        if (!askYesNo(tr("Change Transfer"),
                tr("Move the other side of this transfer from %1 to %2?").arg(otherName, plan.target->name),
                QMessageBox::No)) {
            refuseCommit(QString(), row, RegisterColumn::Payee);
            return std::nullopt;
        }
        plan.removeLeg = true;
    }
    return plan;
}

// Ends in one of three ways: the id of an existing category, a name in newCategory for the writer
// to create, or an empty result after the user said No and refuseCommit has run.
std::optional<RegisterScreen::CategoryPlan> RegisterScreen::planCategory(bool isNew, int row)
{
    CategoryPlan plan;
    const QString text = m_model->editCategory.trimmed();
    const RegisterModel::BufferTexts &pristine = m_model->pristineTexts();
    // Text the user left as it was keeps the row's category, also one that
    // was deleted meanwhile or shares its name with another.
    if (!isNew && text == pristine[RegisterColumn::Category].trimmed()
        && m_model->editCategoryId == pristine[RegisterModel::CategoryIdSlot]) {
        plan.categoryId = m_model->editCategoryId;
        return plan;
    }
    // The id in the buffer goes along with the text. An empty result is what leads to the question
    // below.
    const std::optional<QString> found
        = RegisterWriter(m_appState).findCategory(text, m_model->editCategoryId);
    if (found) {
        plan.categoryId = *found;
        return plan;
    }
    if (!askYesNo(tr("New Category"), tr("Create category \"%1\"?").arg(text), QMessageBox::Yes)) {
        refuseCommit(QString(), row, RegisterColumn::Category);
        return std::nullopt;
    }
    // Nothing is created yet. The name travels to the writer together with the transaction, so a
    // commit that ends before the write leaves no new category behind.
    plan.newCategory = text;
    return plan;
}

// Builds the mirror entry for the other account. The row must already have its id, date, amount
// and marks, because they are copied or derived here. An amount of -5000 gives 5000 on the other
// side, so the two cancel out.
Transaction RegisterScreen::otherLeg(
    const Transaction &row, const Account &account, const Account &target, const QDateTime &now) const
{
    Transaction other;
    other.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    other.accountId = target.id;
    other.date = row.date;
    other.payee = QStringLiteral("Transfer from %1").arg(account.name);
    other.amount = -row.amount;
    other.cleared = row.cleared;
    other.reconciled = row.reconciled;
    // The link points back to the row and its account. For a new row, commitCurrentRow sets the
    // opposite direction, so each side can find the other.
    other.transferLinkId = row.id;
    other.transferDestAccountId = m_accountId;
    other.createdAt = now;
    other.updatedAt = now;
    return other;
}

// Takes the typed row through in a fixed order: store the open editor's text, find the row, check
// account, payee, amount and date, ask about transfer and category, build the transaction, write
// it, update the view. The first check that fails ends the commit with the buffer kept. The
// questions come after the plain checks, so nobody is asked about a row that would be refused for
// its amount or date.
void RegisterScreen::commitCurrentRow()
{
    const RefreshHold hold(this);
    const QModelIndex current = m_table->currentIndex();
    // Read before the current cell is dropped below; it is needed later for the failure report and
    // for the move to the next row.
    const int currentColumn = current.isValid() ? current.column() : RegisterColumn::Date;
    if (QWidget *editor = editorAt(current)) {
        if (!editorTextAccepted(editor))
            return;
        // The buffer is what gets checked and written, so text still in the editor must reach it
        // first.
        m_delegate->setModelData(editor, m_model, current);
    }
    m_table->setCurrentIndex(QModelIndex());

    const int editRow = m_model->editRow();
    // An edit row that is unset, blank or without an entry means a new transaction. With entries
    // in rows 0 to 4 and the blank row at 5, an edit row of 3 updates row 3, while -1 or 5 adds a
    // transaction and reports errors at row 5.
    const bool isNew = editRow < 0 || editRow == m_model->blankRow() || !m_model->hasEntry(editRow);
    const int targetRow = isNew ? m_model->blankRow() : editRow;
    if (m_accountId.isEmpty())
        return;
    const std::optional<Account> account = m_appState->accountRepository()->findById(m_accountId);
    if (!accountIsWritable(account))
        return;
    const Currency currency = m_model->currency();

    const QString payee = m_model->editPayee.trimmed();
    if (payee.isEmpty()) {
        refuseCommit(tr("Payee is required"), targetRow, RegisterColumn::Payee);
        return;
    }

    // Points into the model's rows, so it must not be used once they are reloaded. The values
    // needed for the write are copied into t.
    const Transaction *stored = isNew ? nullptr : &m_model->rowAt(editRow).transaction;
    if (stored && stored->id.isEmpty()) {
        // The opening balance is the account's starting balance, not a
        // stored transaction; nothing to write here.
        showHint(tr("The opening balance is changed in the account's settings"), 3000);
        m_model->clearEditBuffer();
        m_model->setEditRow(-1);
        reloadRows();
        return;
    }
    // A row number can come to show a different transaction when rows shift. The id kept with the
    // buffer settles it; without this check the typed values could overwrite the wrong
    // transaction.
    if (stored && stored->id != m_model->editTransactionId()) {
        qCWarning(lcRegister) << "edit row no longer shows the edited transaction; nothing written";
        m_model->clearEditBuffer();
        m_model->setEditRow(-1);
        reloadRows();
        return;
    }
    // For a split transaction the amount and category stay as stored and the typed ones are not
    // read. Date, payee, check number, memo and mark are still written.
    const bool keepStoredAmount = stored && stored->isSplit;

    qint64 amount = 0;
    const QString payment = m_model->editPayment.trimmed();
    const QString deposit = m_model->editDeposit.trimmed();
    if (keepStoredAmount) {
        amount = stored->amount;
    } else if (!payment.isEmpty() || !deposit.isEmpty()) {
        // If both fields are filled, the payment wins and the deposit is not looked at. A parsed
        // value of 1250 is stored as -1250 for a payment and as 1250 for a deposit.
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

    // The editor check at the top covers only a date cell that is open. This one covers the
    // buffer's date whichever cell the commit came from.
    const QDate date = parseRegisterDate(m_model->editDate);
    if (!date.isValid()) {
        refuseCommit(RegisterDelegate::dateRefusedText(m_model->editDate), targetRow, RegisterColumn::Date);
        return;
    }

    // "C" sets cleared and "R" sets both cleared and reconciled, in either case of letter; other
    // text sets neither. So " r " counts as reconciled, and reconciled without cleared cannot come
    // out of this row.
    const QString cleared = m_model->editCleared.trimmed().toUpper();
    const bool isCleared = cleared == QLatin1String("C") || cleared == QLatin1String("R");
    const bool isReconciled = cleared == QLatin1String("R");

    const std::optional<TransferPlan> transfer = planTransfer(payee, stored, *account, targetRow);
    if (!transfer)
        return;
    CategoryPlan category;
    if (!keepStoredAmount) {
        const std::optional<CategoryPlan> planned = planCategory(isNew, targetRow);
        if (!planned)
            return;
        category = *planned;
    }

    RegisterWriter writer(m_appState);
    // Stored timestamps have whole seconds; the shown row keeps the same.
    const QDateTime now = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch(), Qt::UTC);
    // An edit starts from a full copy of the stored transaction, so fields that have no cell in
    // the row survive the update.
    Transaction t = isNew ? Transaction() : *stored;
    if (isNew) {
        t.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        t.accountId = m_accountId;
        t.createdAt = now;
    } else {
        // An edited transaction gets the next version number and is marked as pending for sync; a
        // new one keeps the defaults of its type.
        t.version += 1;
        t.syncStatus = SyncStatus::Pending;
    }
    t.date = date;
    t.payee = transfer->payee;
    t.checkNumber = m_model->editCheckNumber.trimmed();
    t.memo = m_model->editMemo.trimmed();
    t.amount = amount;
    t.cleared = isCleared;
    t.reconciled = isReconciled;
    t.updatedAt = now;
    if (!keepStoredAmount)
        t.categoryId = category.categoryId;

    std::optional<Transaction> leg;
    // Has to wait until t is filled in, since the other side takes its id, date, amount and marks
    // from it.
    if (transfer->createLeg)
        leg = otherLeg(t, *account, *transfer->target, now);
    bool ok = false;
    if (isNew) {
        // A new row gets its link here. For an edited row the new side is handed over in the edit,
        // together with the order to remove the old one.
        if (leg) {
            t.transferLinkId = leg->id;
            t.transferDestAccountId = leg->accountId;
        }
        ok = writer.insertNew(t, category.newCategory, leg);
    } else {
        RegisterWriter::TransferEdit edit;
        edit.removeLeg = transfer->removeLeg;
        edit.newLeg = leg;
        ok = writer.updateEdited(t, category.newCategory, edit);
    }
    if (!ok) {
        reportWriteFailure(writer.lastError(), targetRow, currentColumn);
        return;
    }

    if (isNew)
        m_model->lastDate = m_model->editDate;
    if (m_refreshPending) {
        // A change from elsewhere came in meanwhile: read everything.
        m_model->clearEditBuffer();
        m_model->setEditRow(-1);
        reloadRows();
    } else {
        // Only this row and the balances after it changed: update the shown
        // rows instead of reading the whole account again.
        const RegisterEntry entry = entryFor(t);
        // The lambda refers to the local entry, so it is usable only while this block runs.
        refreshAfterOwnWrite([&entry](QList<RegisterEntry> &rows, qint64 startingBalance) {
            RegisterEntries::store(rows, entry, startingBalance);
        });
    }
    // After an edit the cursor goes one row down in the same column, from row 3 to row 4, without
    // opening an editor. Below the last row there is nowhere to go and no cell is current.
    if (!isNew) {
        const int after = editRow + 1;
        if (after < m_model->rowCount())
            m_table->setCurrentIndex(m_model->index(after, currentColumn));
        return;
    }
    // The next entry starts at once: what the user types goes into its date.
    scrollToNewRow();
    openEditorAt(m_table->currentIndex());
}
