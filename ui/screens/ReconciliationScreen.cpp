/*
 * Lets the user tick one account's unreconciled transactions until their sum, on top of the
 * balance reconciled before, equals a statement balance, and then stores the result. setAccount()
 * loads currency, previous balance and a proposed date; reload() then fills m_transactions,
 * m_marks and the table, which share one row index. Each tick, key press or new statement amount
 * ends in updateDifference(), which enables the finish button at zero. finish() passes the ticked
 * rows to writeReconciliation(), while adding, editing and deleting go through RegisterWriter and
 * end in a reload().
 */
#include "ReconciliationScreen.h"

#include "Account.h"
#include "ColumnFit.h"
#include "DateText.h"
#include "AccountRepository.h"
#include "AppState.h"
#include "Database.h"
#include "DateField.h"
#include "FontRole.h"
#include "FormAmount.h"
#include "LedgerScreenColors.h"
#include "Money.h"
#include "Reconciliation.h"
#include "ReconciliationRepository.h"
#include "RegisterWriter.h"
#include "SmartAmountField.h"
#include "StyleHelpers.h"
#include "ThemeManager.h"
#include "TransactionFormDialog.h"
#include "TransactionRepository.h"

#include <QCheckBox>
#include <QDateTime>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTableWidget>
#include <QUuid>
#include <QVBoxLayout>

Q_LOGGING_CATEGORY(lcReconcile, "tallyworth.screens.reconcile")

namespace {

// Both indices have to agree with the header labels in buildRightPane() and the cells filled by
// reload(), where the other columns are plain numbers. The tick column holds a QCheckBox as cell
// widget, not an item.
constexpr int kCheckColumn = 0;
constexpr int kAmountColumn = 3;

QLabel *makeValueLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setProperty("tavrFontRole", 7);
    label->setFont(ThemeManager::monospaceFont());
    return label;
}

QFrame *makeLine(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

ReconciliationScreen::ReconciliationScreen(AppState *appState, QWidget *parent)
    : QWidget(parent), m_appState(appState)
{
    auto *layout = new QHBoxLayout(this);
    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(buildLeftPane());
    splitter->addWidget(buildRightPane());
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    layout->addWidget(splitter);

    // Must follow buildRightPane(), which creates m_table. The filter lets eventFilter() see the
    // keys before the table handles them.
    m_table->installEventFilter(this);

    const auto addShortcut = [this](const QKeySequence &keys, void (ReconciliationScreen::*slot)()) {
        auto *shortcut = new QShortcut(keys, this);
        // The keys work while the focus is in this screen or one of its children, so the same keys
        // elsewhere in the window stay free.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, slot);
    };
    addShortcut(QKeySequence(QKeySequence::New), &ReconciliationScreen::addTransaction);
    addShortcut(QKeySequence(Qt::Key_Insert), &ReconciliationScreen::addTransaction);
    addShortcut(QKeySequence(Qt::Key_F2), &ReconciliationScreen::editSelectedTransaction);
    // Registered once: a second shortcut on the same key would make both ambiguous.
    addShortcut(QKeySequence(Qt::Key_Delete), &ReconciliationScreen::deleteSelectedTransaction);
}

QWidget *ReconciliationScreen::buildLeftPane()
{
    auto *pane = new QWidget(this);
    pane->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    auto *layout = new QVBoxLayout(pane);
    layout->setContentsMargins(16, 16, 16, 16);
    // 310 pixels, or what its labels and figures need in a longer language or
    // a larger font: the layout, not a fixed minimum, keeps the pane wide
    // enough, also after a font change.
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    // The strut does not include the margins the layout adds on both sides: 310 - 32 leaves 278
    // pixels for the contents.
    layout->addStrut(310 - 2 * 16);

    auto *title = new QLabel(tr("Reconcile Account"), pane);
    applyFontRoleWithWeight(title, 3, 700);
    layout->addWidget(title);
    layout->addSpacing(16);

    layout->addWidget(new QLabel(tr("Statement Date:"), pane));
    m_statementDate = new DateField(pane);
    m_statementDate->setObjectName(QStringLiteral("statementDateField"));
    layout->addWidget(m_statementDate);
    layout->addSpacing(8);

    layout->addWidget(new QLabel(tr("Statement Balance:"), pane));
    m_statementBalance = new SmartAmountField(pane);
    m_statementBalance->setObjectName(QStringLiteral("statementBalanceField"));
    // USD is only a start value; setAccount() configures the field again for the account's
    // currency through updateAmountField().
    configureAmountSpinBox(m_statementBalance, Currency::USD, true);
    m_statementBalance->setValue(0.0);
    layout->addWidget(m_statementBalance);
    layout->addSpacing(16);

    auto *grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(4);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 0);
    const QString muted = QStringLiteral("color: %1;").arg(LedgerScreenColors::secondary());
    // The value label is passed as a reference to the member pointer, so each call creates the
    // label and stores it in the member that updateDifference() writes to. Rows 3 and 6 are left
    // free for the separating lines.
    const auto addRow = [&](int row, const QString &caption, QLabel *&value, bool isMuted) {
        auto *label = new QLabel(caption, pane);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        value = makeValueLabel(pane);
        if (isMuted) {
            label->setStyleSheet(muted);
            value->setStyleSheet(muted);
        }
        grid->addWidget(label, row, 0);
        grid->addWidget(value, row, 1);
        return label;
    };
    addRow(0, tr("Previous Balance"), m_previousValue, true);
    addRow(1, tr("Cleared Deposits"), m_depositsValue, false);
    addRow(2, tr("Cleared Withdrawals"), m_withdrawalsValue, false);
    grid->addWidget(makeLine(pane), 3, 0, 1, 2);
    addRow(4, tr("Cleared Balance"), m_clearedValue, false);
    addRow(5, tr("Statement Balance"), m_statementValue, true);
    grid->addWidget(makeLine(pane), 6, 0, 1, 2);
    QLabel *differenceCaption = addRow(7, tr("Difference"), m_differenceValue, false);
    applyFontRoleWithWeight(differenceCaption, 0, 700);
    applyFontRoleWithWeight(m_differenceValue, 7, 700);
    m_previousValue->setObjectName(QStringLiteral("previousBalanceValue"));
    m_depositsValue->setObjectName(QStringLiteral("clearedDepositsValue"));
    m_withdrawalsValue->setObjectName(QStringLiteral("clearedWithdrawalsValue"));
    m_clearedValue->setObjectName(QStringLiteral("clearedBalanceValue"));
    m_statementValue->setObjectName(QStringLiteral("statementBalanceValue"));
    m_differenceValue->setObjectName(QStringLiteral("differenceValue"));
    layout->addLayout(grid);
    layout->addStretch();

    m_finishButton = new QPushButton(tr("Finish Reconciliation"), pane);
    m_finishButton->setObjectName(QStringLiteral("finishButton"));
    m_finishButton->setEnabled(false);
    layout->addWidget(m_finishButton);
    auto *cancel = new QPushButton(tr("Cancel"), pane);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    layout->addWidget(cancel);

    connect(m_finishButton, &QPushButton::clicked, this, &ReconciliationScreen::finish);
    connect(cancel, &QPushButton::clicked, this, &ReconciliationScreen::cancelled);
    // Connected last, so the setValue(0.0) above cannot call updateDifference() before the value
    // labels exist.
    connect(
        m_statementBalance, &SmartAmountField::valueChanged, this, &ReconciliationScreen::updateDifference);
    return pane;
}

QWidget *ReconciliationScreen::buildRightPane()
{
    auto *pane = new QWidget(this);
    auto *layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *tools = new QHBoxLayout;
    tools->setContentsMargins(8, 8, 8, 4);
    tools->setSpacing(8);
    auto *add = new QPushButton(tr("Add Transaction"), pane);
    add->setObjectName(QStringLiteral("addButton"));
    add->setToolTip(
        tr("Add a transaction (%1)").arg(QKeySequence(QKeySequence::New).toString(QKeySequence::NativeText)));
    auto *edit = new QPushButton(tr("Edit"), pane);
    edit->setObjectName(QStringLiteral("editButton"));
    edit->setToolTip(tr("Edit selected transaction (F2)"));
    auto *remove = new QPushButton(tr("Delete"), pane);
    remove->setObjectName(QStringLiteral("deleteButton"));
    remove->setToolTip(tr("Delete selected transaction (Del)"));
    tools->addWidget(add);
    tools->addWidget(edit);
    tools->addWidget(remove);
    tools->addStretch();
    layout->addLayout(tools);

    m_table = new QTableWidget(0, 5, pane);
    m_table->setObjectName(QStringLiteral("reconcileTable"));
    m_table->setHorizontalHeaderLabels({ QString(), tr("Date"), tr("Payee"), tr("Amount"), tr("Clr") });
    // The payee takes what the mark, the date, the amount and the cleared
    // state leave.
    new ColumnFit(m_table, { 2 });
    m_table->verticalHeader()->hide();
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(m_table, 1);

    connect(add, &QPushButton::clicked, this, &ReconciliationScreen::addTransaction);
    connect(edit, &QPushButton::clicked, this, &ReconciliationScreen::editSelectedTransaction);
    connect(remove, &QPushButton::clicked, this, &ReconciliationScreen::deleteSelectedTransaction);
    // A double click in the tick column is left out, so quick clicks beside the check box do not
    // open the edit form.
    connect(m_table, &QTableWidget::cellDoubleClicked, this, [this](int, int column) {
        if (column != kCheckColumn)
            editSelectedTransaction();
    });
    return pane;
}

// The steps build on each other: the amount field needs the currency, and the previous balance
// must be in place before reload(), which ends in updateDifference(). An id that is not found
// leaves m_loaded false, and reload(), addTransaction() and finish() then return without doing
// anything.
void ReconciliationScreen::setAccount(const QString &accountId)
{
    m_accountId = accountId;
    const std::optional<Account> account = m_appState->accountRepository()->findById(accountId);
    m_loaded = account.has_value();
    if (!m_loaded)
        return;
    m_currency = account->currency;
    updateAmountField();

    const QDate newestReconciled = loadPreviousBalance();

    const std::optional<Reconciliation> latest
        = m_appState->reconciliationRepository()->findLatestForAccount(accountId);
    QDate proposed;
    // The later of the last statement and the newest reconciled transaction sets the proposal, one
    // month on. With a statement of 31 March and a reconciled row of 5 April it is 5 May; with no
    // reconciled row after 31 March it is 30 April, because addMonths() falls back to the last day
    // of a shorter month.
    if (latest && (!newestReconciled.isValid() || latest->statementDate >= newestReconciled))
        proposed = latest->statementDate.addMonths(1);
    else if (newestReconciled.isValid())
        proposed = newestReconciled.addMonths(1);
    // With no earlier reconciliation there is nothing to go by, and the field keeps its date.
    if (proposed.isValid())
        m_statementDate->setDate(proposed);

    reload();
}

// Adds the reconciled rows that findByAccount() returns to the starting balance, in minor units.
// Returns the newest date among them, or an invalid date when there are none. A start of 10000
// with reconciled rows of 2500 and -4000 gives 8500.
QDate ReconciliationScreen::loadPreviousBalance()
{
    const std::optional<Account> account = m_appState->accountRepository()->findById(m_accountId);
    m_previousBalance = account ? account->startingBalance : 0;
    QDate newestReconciled;
    const QList<Transaction> all = m_appState->transactionRepository()->findByAccount(m_accountId);
    for (const Transaction &transaction : all) {
        if (!transaction.reconciled)
            continue;
        m_previousBalance += transaction.amount;
        if (!newestReconciled.isValid() || transaction.date > newestReconciled)
            newestReconciled = transaction.date;
    }
    return newestReconciled;
}

// A JPY account keeps whole yen, so its statement field has no decimals;
// every other currency has cents. The range is the register's.
void ReconciliationScreen::updateAmountField()
{
    // A valueChanged emitted here would run updateDifference() with the new currency but still the
    // previous account's balance and rows.
    const QSignalBlocker blocker(m_statementBalance);
    configureAmountSpinBox(m_statementBalance, m_currency, true);
}

// Rebuilds the list from the database without losing the user's ticks, which are not stored until
// finish(). Marks are carried over by id, not by row, since rows may have been added, removed or
// moved; a transaction that was not in the old list starts from its stored cleared flag.
void ReconciliationScreen::reload()
{
    if (m_accountId.isEmpty() || !m_loaded)
        return;

    QHash<QString, bool> remembered;
    for (int i = 0; i < m_transactions.size(); ++i)
        remembered.insert(m_transactions.at(i).id, m_marks.at(i));
    // Taken before m_transactions is replaced, because the row number only has meaning in the old
    // list.
    const int previousRow = currentListRow();
    const QString currentId = previousRow >= 0 ? m_transactions.at(previousRow).id : QString();

    m_transactions = m_appState->transactionRepository()->findUnreconciled(m_accountId);
    m_marks.clear();
    m_marks.reserve(m_transactions.size());
    // One mark for each transaction, in the same order; the other methods index both lists with
    // the same row.
    for (const Transaction &transaction : std::as_const(m_transactions))
        m_marks.append(remembered.value(transaction.id, transaction.cleared));

    m_table->clearContents();
    m_table->setRowCount(int(m_transactions.size()));
    const QString negative = LedgerScreenColors::negative();
    for (int row = 0; row < m_transactions.size(); ++row) {
        const Transaction &transaction = m_transactions.at(row);
        auto *check = new QCheckBox(m_table);
        // Set before the connect, so filling the table does not fire toggled and recalculate for
        // each row.
        check->setChecked(m_marks.at(row));
        // The captured row matches the lists because reload(), which replaces them, also makes new
        // check boxes. The size test covers a toggle that arrives while m_marks is shorter.
        connect(check, &QCheckBox::toggled, this, [this, row](bool checked) {
            if (row < m_marks.size())
                m_marks[row] = checked;
            onTransactionToggled(row);
        });
        m_table->setCellWidget(row, kCheckColumn, check);

        m_table->setItem(
            row, 1, new QTableWidgetItem(shortDateText(transaction.date)));
        m_table->setItem(row, 2, new QTableWidgetItem(transaction.payee));
        auto *amount = new QTableWidgetItem(formatMoney(transaction.amount, m_currency));
        amount->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (transaction.amount < 0)
            amount->setForeground(QColor(negative));
        m_table->setItem(row, kAmountColumn, amount);
        m_table->setItem(row, 4, new QTableWidgetItem(transaction.cleared ? QStringLiteral("C") : QString()));
        // Keep the keyboard on the row the user was working on.
        if (!currentId.isEmpty() && transaction.id == currentId)
            m_table->setCurrentCell(row, 2);
    }
    updateDifference();
}

void ReconciliationScreen::onTransactionToggled(int row)
{
    Q_UNUSED(row)
    updateDifference();
}

qint64 ReconciliationScreen::statementBalanceMinor() const
{
    const double factor = m_currency == Currency::JPY ? 1.0 : 100.0;
    const double product = m_statementBalance->value() * factor;
    return static_cast<qint64>(product >= 0 ? product + 0.5 : product - 0.5);
}

// The same sum as in updateDifference(), computed afresh from the marks so that finish() need not
// rely on the button state. The two formulas must stay alike, or an enabled button could do
// nothing.
qint64 ReconciliationScreen::difference() const
{
    qint64 cleared = m_previousBalance;
    for (int i = 0; i < m_transactions.size(); ++i) {
        if (m_marks.at(i))
            cleared += m_transactions.at(i).amount;
    }
    return statementBalanceMinor() - cleared;
}

// Withdrawals stay negative, so the cleared balance is a plain sum. With 100000 before, deposits
// of 25000 and withdrawals of -4000 it is 121000; a statement of 1210.00 in a currency with cents
// is 121000 too, so the difference is 0 and the button is enabled.
void ReconciliationScreen::updateDifference()
{
    qint64 deposits = 0;
    qint64 withdrawals = 0;
    for (int i = 0; i < m_transactions.size(); ++i) {
        if (!m_marks.at(i))
            continue;
        const qint64 amount = m_transactions.at(i).amount;
        if (amount >= 0)
            deposits += amount;
        else
            withdrawals += amount;
    }
    const qint64 cleared = m_previousBalance + deposits + withdrawals;
    const qint64 statement = statementBalanceMinor();
    const qint64 diff = statement - cleared;

    m_previousValue->setText(formatMoney(m_previousBalance, m_currency));
    m_depositsValue->setText(formatMoney(deposits, m_currency));
    m_withdrawalsValue->setText(formatMoney(withdrawals, m_currency));
    m_clearedValue->setText(formatMoney(cleared, m_currency));
    m_statementValue->setText(formatMoney(statement, m_currency));
    m_differenceValue->setText(formatMoney(diff, m_currency));
    m_differenceValue->setStyleSheet(
        QStringLiteral("color: %1;")
            .arg(diff == 0 ? LedgerScreenColors::settled() : LedgerScreenColors::negative()));
    // m_loaded is tested as well, because without an account the difference can be zero too.
    m_finishButton->setEnabled(m_loaded && diff == 0);
}

// Returns -1 when no cell is current and also for a row past the end of m_transactions, so callers
// can index the lists after one test.
int ReconciliationScreen::currentListRow() const
{
    const int row = m_table->currentRow();
    return row >= 0 && row < m_transactions.size() ? row : -1;
}

bool ReconciliationScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_table && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Space || key == Qt::Key_C || key == Qt::Key_R) {
            const int row = currentListRow();
            if (row >= 0) {
                // The mark is set first; setChecked() then fires toggled, whose handler stores the
                // same value again.
                m_marks[row] = !m_marks.at(row);
                if (auto *check = qobject_cast<QCheckBox *>(m_table->cellWidget(row, kCheckColumn)))
                    check->setChecked(m_marks.at(row));
                updateDifference();
            }
            // Consumed even without a current row, so the table's own key handling, such as its
            // search by typed letters, does not react to these keys.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The ticked rows and the reconciliation row are one unit: either all of
// them are stored or none. Each ticked row is read again inside the unit and
// only its marks change, so an edit made meanwhile (in the register or by a
// sync) is kept; a row whose amount no longer is the one shown, or that is
// gone or already reconciled, stops the whole unit. The repositories' change
// signals are held back during the unit so nobody reloads from rows that may
// still be rolled back; they are sent once after the commit.
ReconciliationScreen::WriteResult ReconciliationScreen::writeReconciliation(qint64 statementBalance)
{
    Database *database = m_appState->database();
    TransactionRepository *transactions = m_appState->transactionRepository();
    ReconciliationRepository *reconciliations = m_appState->reconciliationRepository();
    // No transaction was opened, so there is nothing to roll back.
    if (!database->beginTransaction())
        return WriteResult::Failed;

    WriteResult result = WriteResult::Done;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Runs along with the amounts read from the database. As each must equal the one shown and
    // finish() has checked the difference, the total ends up equal to the statement balance:
    // 100000 before plus 5000 and -2500 gives 102500.
    qint64 reconciledBalance = m_previousBalance;
    {
        // The blockers live only in this inner block. They must be gone before the two emits at
        // the end, which would otherwise be swallowed.
        const QSignalBlocker blockTransactions(transactions);
        const QSignalBlocker blockReconciliations(reconciliations);
        for (int i = 0; result == WriteResult::Done && i < m_transactions.size(); ++i) {
            if (!m_marks.at(i))
                continue;
            const Transaction &shown = m_transactions.at(i);
            std::optional<Transaction> current = transactions->findById(shown.id);
            if (!current || current->deletedAt || current->reconciled || current->accountId != m_accountId
                || current->amount != shown.amount) {
                result = WriteResult::Changed;
                break;
            }
            current->cleared = true;
            current->reconciled = true;
            current->updatedAt = now;
            current->syncStatus = SyncStatus::Pending;
            if (!transactions->update(*current))
                result = WriteResult::Failed;
            reconciledBalance += current->amount;
        }
        if (result == WriteResult::Done) {
            Reconciliation reconciliation;
            reconciliation.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
            reconciliation.accountId = m_accountId;
            reconciliation.statementDate = m_statementDate->parsedDate();
            reconciliation.statementBalance = statementBalance;
            reconciliation.reconciledBalance = reconciledBalance;
            reconciliation.completedAt = now;
            reconciliation.version = 1;
            reconciliation.syncStatus = SyncStatus::Pending;
            reconciliation.createdAt = now;
            reconciliation.updatedAt = now;
            if (!reconciliations->insert(reconciliation))
                result = WriteResult::Failed;
        }
    }
    // commit() is tried only when each write succeeded. A failed commit arrives here with result
    // still Done, so it is turned into Failed; Changed is passed on, because finish() reacts to it
    // differently.
    if (result != WriteResult::Done || !database->commit()) {
        database->rollback();
        qCWarning(lcReconcile) << "Reconciliation of account" << m_accountId << "rolled back";
        return result == WriteResult::Done ? WriteResult::Failed : result;
    }
    emit transactions->transactionsChanged(m_accountId);
    emit reconciliations->reconciliationsChanged();
    return WriteResult::Done;
}

void ReconciliationScreen::finish()
{
    // Only reachable through the button while the difference is zero; the
    // check keeps a direct call from storing an unbalanced reconciliation.
    if (!m_loaded || difference() != 0)
        return;

    // The results ask for different handling: after Failed the rows and ticks stay, so the user
    // can try again; after Changed the list is out of date and is read again.
    switch (writeReconciliation(statementBalanceMinor())) {
    case WriteResult::Failed:
        QMessageBox::warning(this, tr("Reconciliation Failed"),
            tr("The reconciliation could not be saved. No transaction was changed."), QMessageBox::Ok);
        return;
    case WriteResult::Changed:
        // Read the account again: the rows, their marks and the balance
        // reconciled before.
        loadPreviousBalance();
        // Comes after loadPreviousBalance(), since reload() ends in updateDifference(), which uses
        // that balance. Ticks on rows that are still listed survive.
        reload();
        QMessageBox::warning(this, tr("Transactions Changed"),
            tr("Some of the ticked transactions were changed, deleted or reconciled elsewhere since this "
               "window showed them. The list has been read again and nothing was saved; check the "
               "difference and finish again."),
            QMessageBox::Ok);
        return;
    case WriteResult::Done:
        break;
    }
    QMessageBox::information(
        this, tr("Reconciliation Complete"), tr("Account reconciled successfully."), QMessageBox::Ok);
    emit reconciliationCompleted();
}

// QMessageBox guesses the text format by default; plain text shows a writer message as it is, even
// when it looks like rich text.
void ReconciliationScreen::warnPlain(const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void ReconciliationScreen::saveThroughWriter(
    const Transaction &transaction, bool isNew, const QList<SplitLine> &lines)
{
    // The register's writer: a transfer leg moves its other leg along, and
    // the split lines go with the transaction.
    RegisterWriter writer(m_appState);
    if (!writer.saveWithSplits(transaction, isNew, lines))
        warnPlain(tr("Could Not Save"),
            tr("The transaction could not be saved.") + QStringLiteral("\n\n") + writer.lastError());
    // Also runs after a failure, so the table shows what is stored.
    reload();
}

void ReconciliationScreen::addTransaction()
{
    if (m_accountId.isEmpty() || !m_loaded)
        return;
    TransactionFormDialog dialog(m_appState, m_accountId, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    saveThroughWriter(dialog.transaction(), true, dialog.splitLines());
}

// Returns nothing when no row is current or the transaction is gone; in the second case the list
// is read again first, so that it matches the database.
std::optional<Transaction> ReconciliationScreen::storedCurrentRow()
{
    const int row = currentListRow();
    if (row < 0)
        return std::nullopt;
    // The row as it is stored now, not as the window read it: an edit made
    // meanwhile elsewhere is never written back over.
    std::optional<Transaction> stored
        = m_appState->transactionRepository()->findById(m_transactions.at(row).id);
    if (!stored || stored->deletedAt) {
        reload();
        return std::nullopt;
    }
    return stored;
}

void ReconciliationScreen::editSelectedTransaction()
{
    const std::optional<Transaction> stored = storedCurrentRow();
    if (!stored)
        return;
    TransactionFormDialog dialog(m_appState, *stored, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    saveThroughWriter(dialog.transaction(), false, dialog.splitLines());
}

void ReconciliationScreen::deleteSelectedTransaction()
{
    const std::optional<Transaction> stored = storedCurrentRow();
    if (!stored)
        return;
    // deleteWithLinkedLeg() takes the other leg of a transfer along, so the question has to say so
    // before the user agrees.
    const QString question = stored->transferLinkId.isEmpty()
        ? tr("Delete the transaction for %1?").arg(stored->payee)
        : tr("Delete the transfer for %1?\n\nBoth sides of the transfer will be deleted.").arg(stored->payee);
    QMessageBox box(
        QMessageBox::Question, tr("Delete Transaction"), question, QMessageBox::Yes | QMessageBox::No, this);
    // No is the default, so a stray Enter does not delete anything.
    box.setDefaultButton(QMessageBox::No);
    box.setTextFormat(Qt::PlainText);
    if (box.exec() != QMessageBox::Yes)
        return;
    RegisterWriter writer(m_appState);
    if (!writer.deleteWithLinkedLeg(*stored))
        warnPlain(tr("Could Not Delete"),
            tr("The transaction could not be deleted.") + QStringLiteral("\n\n") + writer.lastError());
    reload();
}
