#include "RegisterScreen.h"

#include "Account.h"
#include "AccountRepository.h"
#include "AppState.h"
#include "Category.h"
#include "CategoryRepository.h"
#include "FontRole.h"
#include "Money.h"
#include "PreferencesRepository.h"
#include "RecurringRepository.h"
#include "RecurringService.h"
#include "RegisterDelegate.h"
#include "RegisterEntries.h"
#include "RegisterLog.h"
#include "RegisterModel.h"
#include "RegisterTableView.h"
#include "RegisterText.h"
#include "RegisterWriter.h"
#include "StyleHelpers.h"
#include "TransactionRepository.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QTimer>
#include <QUuid>
#include <QVBoxLayout>

#include "RecurringFormDialog.h"
#include "TransactionDetailsDialog.h"
#include "TransactionFormDialog.h"

namespace {

const QString kTransferPrefix = QStringLiteral("[Transfer] ");
const QString kPayeeMemoEditor = QStringLiteral("PayeeMemoEditor");
constexpr int kDefaultWidths[RegisterColumn::Count] = { 130, 60, 250, 180, 180, 100, 100, 35, 110 };

QString widthKey(int column)
{
    return QStringLiteral("register/colWidth/%1").arg(column);
}

QString hiddenKey(int column)
{
    return QStringLiteral("register/colHidden/%1").arg(column);
}

QWidget *payeeMemoContainer(QWidget *widget)
{
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        if (w->objectName() == kPayeeMemoEditor)
            return w;
    }
    return nullptr;
}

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

RegisterScreen::RegisterScreen(AppState *appState, QWidget *parent) : QWidget(parent), m_appState(appState)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);

    auto *header = new QHBoxLayout;
    header->setSpacing(16);
    m_titleLabel = new QLabel(this);
    m_titleLabel->setObjectName(QStringLiteral("registerTitleLabel"));
    // Account names and institutions are the user's text, never markup.
    m_titleLabel->setTextFormat(Qt::PlainText);
    applyFontRole(m_titleLabel, FontRole::PageTitle);
    m_balanceLabel = new QLabel(this);
    m_balanceLabel->setObjectName(QStringLiteral("registerBalanceLabel"));
    applyFontRole(m_balanceLabel, FontRole::SectionTitle);
    m_balanceLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_reconcileButton = new QPushButton(tr("Reconcile"), this);
    m_reconcileButton->setObjectName(QStringLiteral("registerReconcileButton"));
    m_reconcileButton->setFocusPolicy(Qt::ClickFocus);
    connect(
        m_reconcileButton, &QPushButton::clicked, this, [this]() { emit reconcileRequested(m_accountId); });
    header->addWidget(m_titleLabel);
    header->addStretch();
    header->addWidget(m_balanceLabel);
    header->addWidget(m_reconcileButton);
    layout->addLayout(header);

    m_infoLabel = new QLabel(this);
    m_infoLabel->setObjectName(QStringLiteral("registerInfoLabel"));
    m_infoLabel->setTextFormat(Qt::PlainText);
    applyFontRole(m_infoLabel, FontRole::Small);
    m_infoLabel->setStyleSheet(QStringLiteral("color: %1;").arg(QStringLiteral("#6E8A7E")));
    m_infoLabel->setVisible(false);
    layout->addWidget(m_infoLabel);
    layout->addSpacing(8);

    m_model = new RegisterModel(this);
    m_delegate = new RegisterDelegate(m_appState, this);

    m_table = new RegisterTableView(this);
    m_table->setObjectName(QStringLiteral("registerTable"));
    m_table->setScreen(this);
    m_table->setModel(m_model);
    m_table->setItemDelegate(m_delegate);
    m_table->setAlternatingRowColors(true);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_table->setTabKeyNavigation(false);
    m_table->setFocusPolicy(Qt::StrongFocus);
    m_table->verticalHeader()->hide();
    // Uniform rows: the header never measures a row, whatever the count.
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(RegisterDelegate::SingleLineHeight);
    m_table->setContextMenuPolicy(Qt::CustomContextMenu);
    m_table->setShowGrid(false);
    m_table->setWordWrap(false);
    m_table->installEventFilter(this);
    m_table->viewport()->installEventFilter(this);
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    QHeaderView *columns = m_table->horizontalHeader();
    columns->setSectionResizeMode(QHeaderView::Interactive);
    columns->setStretchLastSection(false);
    columns->setMinimumSectionSize(24);
    m_table->setSortingEnabled(true);
    columns->setSortIndicatorShown(true);
    columns->setContextMenuPolicy(Qt::CustomContextMenu);

    connect(columns, &QHeaderView::customContextMenuRequested, this, &RegisterScreen::showHeaderContextMenu);
    connect(columns, &QHeaderView::sectionResized, this, &RegisterScreen::onSectionResized);
    // A header click re-sorts (a model reset, which drops open editors):
    // keep what the open editor holds first.
    connect(columns, &QHeaderView::sectionPressed, this, [this]() { commitEditorData(); });
    connect(m_model, &RegisterModel::sortChanged, this, &RegisterScreen::saveSortSettings);
    applyColumnLayout();
    if (PreferencesRepository *prefs = m_appState->preferencesRepository())
        connect(prefs, &PreferencesRepository::changed, this, &RegisterScreen::onPreferenceChanged);
    connect(m_table, &QWidget::customContextMenuRequested, this, &RegisterScreen::onContextMenu);
    connect(m_table, &QAbstractItemView::clicked, this, &RegisterScreen::onClicked);
    connect(m_table, &QAbstractItemView::doubleClicked, this, &RegisterScreen::onDoubleClicked);
    connect(m_table->selectionModel(), &QItemSelectionModel::currentChanged, this,
        &RegisterScreen::onCurrentChanged);
    layout->addWidget(m_table, 1);

    auto *footer = new QHBoxLayout;
    m_hintLabel = new QLabel(this);
    m_hintLabel->setObjectName(QStringLiteral("registerHintLabel"));
    applyFontRole(m_hintLabel, FontRole::Body);
    m_hintLabel->setStyleSheet(QStringLiteral("color: %1; padding: 2px 4px;").arg(QStringLiteral("#6E8A7E")));
    m_legendLabel = new QLabel(this);
    m_legendLabel->setObjectName(QStringLiteral("registerLegendLabel"));
    applyFontRole(m_legendLabel, FontRole::Body);
    m_legendLabel->setStyleSheet(
        QStringLiteral("color: %1; padding: 2px 4px;").arg(QStringLiteral("#5A7A6E")));
    m_legendLabel->setText(
        tr("%1: save  |  Enter: next  |  %2: delete  |  %3: memorize  |  ': copy above")
            .arg(QKeySequence(QStringLiteral("Ctrl+Return")).toString(QKeySequence::NativeText),
                QKeySequence(QStringLiteral("Ctrl+D")).toString(QKeySequence::NativeText),
                QKeySequence(QStringLiteral("Ctrl+M")).toString(QKeySequence::NativeText)));
    footer->addWidget(m_hintLabel);
    footer->addStretch();
    footer->addWidget(m_legendLabel);
    layout->addLayout(footer);
}

RegisterScreen::~RegisterScreen() = default;

int RegisterScreen::defaultColumnWidth(int column)
{
    return column >= 0 && column < RegisterColumn::Count ? kDefaultWidths[column] : 100;
}

// ---------------------------------------------------------------------------
// Loading

void RegisterScreen::setAccount(const QString &accountId)
{
    m_accountId = accountId;
    m_delegate->setAccountId(accountId);
    refresh();
    scrollToNewRow();
}

void RegisterScreen::refresh()
{
    if (m_accountId.isEmpty() || m_table->isEditing())
        return;
    if (m_writing) {
        m_refreshPending = true;
        return;
    }
    const std::optional<Account> account = m_appState->accountRepository()->findById(m_accountId);
    if (!account)
        return;
    const QList<RegisterEntry> entries = m_appState->transactionRepository()->registerEntries(m_accountId);
    showEntries(*account, [this, &entries]() { m_model->setRows(entries); });
}

void RegisterScreen::refreshAfterOwnWrite(const std::function<void(QList<RegisterEntry> &, qint64)> &change)
{
    if (m_accountId.isEmpty() || m_table->isEditing())
        return;
    const std::optional<Account> account = m_appState->accountRepository()->findById(m_accountId);
    if (!account)
        return;
    const qint64 startingBalance = account->startingBalance;
    showEntries(*account, [this, &change, startingBalance]() {
        m_model->updateEntries(
            [&change, startingBalance](QList<RegisterEntry> &rows) { change(rows, startingBalance); });
    });
}

RegisterEntry RegisterScreen::entryFor(const Transaction &transaction) const
{
    RegisterEntry entry;
    entry.transaction = transaction;
    // A deleted category still lends its name, as in the stored register.
    if (!transaction.categoryId.isEmpty()) {
        if (const std::optional<Category> category
            = m_appState->categoryRepository()->findById(transaction.categoryId))
            entry.categoryName = category->name;
    }
    return entry;
}

void RegisterScreen::showEntries(const Account &account, const std::function<void()> &updateModel)
{
    m_titleLabel->setText(account.name);
    QString info = account.institution;
    if (!info.isEmpty() && !account.accountNumberLast4.isEmpty())
        info += QStringLiteral("  \u00B7  *%1").arg(account.accountNumberLast4);
    m_infoLabel->setText(info);
    m_infoLabel->setVisible(!info.isEmpty());

    QString topId;
    int topRow = -1;
    const QModelIndex top = m_table->indexAt(QPoint(0, 0));
    if (top.isValid() && m_model->hasEntry(top.row())) {
        topRow = top.row();
        topId = m_model->rowAt(topRow).transaction.id;
    }
    const QModelIndex current = m_table->currentIndex();
    const int currentRow = current.isValid() ? current.row() : -1;
    const int currentColumn = current.isValid() ? current.column() : -1;
    QString currentId;
    if (current.isValid() && m_model->hasEntry(currentRow))
        currentId = m_model->rowAt(currentRow).transaction.id;

    PreferencesRepository *prefs = m_appState->preferencesRepository();
    applyTwoLineMode(prefs && prefs->boolValue(QStringLiteral("registerTwoLine"), false));
    m_model->setCurrency(account.currency);
    updateModel();

    const QList<RegisterEntry> &entries = m_model->entriesAsSet();
    const qint64 balance = entries.isEmpty() ? account.startingBalance : entries.constLast().runningBalance;
    m_balanceLabel->setText(formatMoney(balance, account.currency));
    const QColor balanceColor = balance < 0 ? RegisterModel::paymentColor() : RegisterModel::depositColor();
    m_balanceLabel->setStyleSheet(QStringLiteral("color: %1;").arg(balanceColor.name()));

    const int lastRow = m_model->rowCount() - 1;
    int restoredRow = -1;
    if (!currentId.isEmpty())
        restoredRow = rowOfTransaction(currentId);
    if (restoredRow < 0 && currentRow >= 0)
        restoredRow = qMin(currentRow, lastRow);
    if (restoredRow >= 0)
        m_table->setCurrentIndex(m_model->index(restoredRow, currentColumn >= 0 ? currentColumn : 0));

    int scrollRow = topId.isEmpty() ? -1 : rowOfTransaction(topId);
    if (scrollRow < 0 && topRow >= 0)
        scrollRow = qMin(topRow, lastRow);
    if (scrollRow >= 0)
        m_table->scrollTo(m_model->index(scrollRow, 0), QAbstractItemView::PositionAtTop);
    if (restoredRow >= 0)
        m_table->scrollTo(m_table->currentIndex(), QAbstractItemView::EnsureVisible);
}

int RegisterScreen::rowOfTransaction(const QString &id) const
{
    if (id.isEmpty())
        return -1;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (m_model->hasEntry(row) && m_model->rowAt(row).transaction.id == id)
            return row;
    }
    return -1;
}

void RegisterScreen::scrollToNewRow()
{
    const int blank = m_model->blankRow();
    if (blank == 0)
        m_table->scrollToTop();
    else
        m_table->scrollToBottom();
    m_table->setCurrentIndex(m_model->index(blank, RegisterColumn::Date));
}

void RegisterScreen::insertNew()
{
    if (editorAt(m_table->currentIndex()))
        m_table->setCurrentIndex(QModelIndex());
    m_model->clearEditBuffer();
    m_model->setEditRow(-1);
    const QModelIndex date = m_model->index(m_model->blankRow(), RegisterColumn::Date);
    m_model->emitRowChanged(date.row());
    m_table->scrollTo(date);
    m_table->setCurrentIndex(date);
    openEditorAt(date);
}

void RegisterScreen::showHint(const QString &text, int milliseconds)
{
    m_hintLabel->setText(text);
    QPointer<QLabel> label(m_hintLabel);
    QTimer::singleShot(milliseconds, this, [label]() {
        if (label)
            label->clear();
    });
}

// ---------------------------------------------------------------------------
// Editing state

void RegisterScreen::startEditingRow(int row)
{
    const int blank = m_model->blankRow();
    if (row == blank) {
        if (m_model->editRow() >= 0) {
            m_model->clearEditBuffer();
            m_model->setEditRow(-1);
        }
        return;
    }
    if (row == m_model->editRow() || !m_model->hasEntry(row))
        return;
    const RegisterEntry &entry = m_model->rowAt(row);
    m_model->loadEditBuffer(entry.transaction, entry.categoryName);
    m_model->setEditRow(row);
}

void RegisterScreen::onCurrentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    if (current.isValid() && (!previous.isValid() || previous.row() != current.row()))
        startEditingRow(current.row());
}

bool RegisterScreen::isSplitAmountCell(const QModelIndex &index) const
{
    if (!index.isValid() || !m_model->hasEntry(index.row())
        || !m_model->rowAt(index.row()).transaction.isSplit)
        return false;
    const int column = index.column();
    return column == RegisterColumn::Category || column == RegisterColumn::Payment
        || column == RegisterColumn::Deposit;
}

bool RegisterScreen::isOpeningRow(int row) const
{
    return m_model->hasEntry(row) && m_model->rowAt(row).transaction.id.isEmpty();
}

void RegisterScreen::onClicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    startEditingRow(index.row());
    if (index.column() != RegisterColumn::Balance && !isSplitAmountCell(index))
        openEditorAt(index);
}

void RegisterScreen::onDoubleClicked(const QModelIndex &index)
{
    if (index.isValid() && m_model->hasEntry(index.row()) && m_model->rowAt(index.row()).transaction.isSplit)
        editSplits(index.row());
}

QWidget *RegisterScreen::editorAt(const QModelIndex &index) const
{
    return index.isValid() ? m_table->indexWidget(index) : nullptr;
}

void RegisterScreen::openEditorAt(const QModelIndex &index)
{
    if (!index.isValid() || !(m_model->flags(index) & Qt::ItemIsEditable) || editorAt(index))
        return;
    m_table->edit(index);
}

// ---------------------------------------------------------------------------
// Keyboard

bool RegisterScreen::eventFilter(QObject *watched, QEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    const bool inTable
        = widget && (widget == m_table || widget == m_table->viewport() || m_table->isAncestorOf(widget));
    if (!inTable || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);

    auto *keyEvent = static_cast<QKeyEvent *>(event);
    const int key = keyEvent->key();
    const Qt::KeyboardModifiers modifiers = keyEvent->modifiers();
    const bool ctrl = modifiers & Qt::ControlModifier;
    const bool alt = modifiers & Qt::AltModifier;
    const bool shift = modifiers & Qt::ShiftModifier;
    const bool returnKey = key == Qt::Key_Return || key == Qt::Key_Enter;

    if (returnKey && ctrl) {
        commitCurrentRow();
        return true;
    }
    if (returnKey && alt) {
        const QModelIndex current = m_table->currentIndex();
        if (current.isValid() && m_model->hasEntry(current.row()))
            showDetails(current.row());
        return true;
    }
    if (returnKey) {
        onReturnKey();
        return true;
    }
    if (key == Qt::Key_D && ctrl) {
        deleteCurrentRow();
        return true;
    }
    if (key == Qt::Key_I && ctrl && !shift) {
        insertNew();
        return true;
    }
    if (key == Qt::Key_N && ctrl) {
        newTransactionDialog();
        return true;
    }
    if (key == Qt::Key_M && ctrl) {
        const QModelIndex current = m_table->currentIndex();
        if (current.isValid())
            memorizeRow(current.row());
        return true;
    }
    if (key == Qt::Key_Apostrophe && !ctrl) {
        copyFromAbove();
        return true;
    }
    return false;
}

void RegisterScreen::onReturnKey()
{
    const QModelIndex current = m_table->currentIndex();
    if (current.isValid() && !editorAt(current)) {
        if (isSplitAmountCell(current)) {
            editSplits(current.row());
            return;
        }
        startEditingRow(current.row());
        openEditorAt(current);
        return;
    }
    advanceToNextField();
}

int RegisterScreen::nextField(int column, bool forward) const
{
    for (int c = forward ? column + 1 : column - 1; c >= 0 && c <= RegisterColumn::Cleared;
         c += forward ? 1 : -1) {
        if (!m_table->isColumnHidden(c))
            return c;
    }
    return -1;
}

int RegisterScreen::firstVisibleField(bool forward) const
{
    return nextField(forward ? -1 : RegisterColumn::Cleared + 1, forward);
}

void RegisterScreen::commitEditorData()
{
    const QModelIndex current = m_table->currentIndex();
    QWidget *editor = editorAt(current);
    if (!editor)
        return;
    m_delegate->setModelData(editor, m_model, current);
    if (editor->objectName() == kPayeeMemoEditor) {
        m_table->setFocus();
        emit m_delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void RegisterScreen::advanceToNextField()
{
    const QModelIndex current = m_table->currentIndex();
    if (!current.isValid())
        return;
    commitEditorData();
    int column = -1;
    if (current.column() == RegisterColumn::Balance) {
        column = firstVisibleField(true);
        if (column < 0)
            return;
    } else {
        column = nextField(current.column(), true);
        if (column < 0) {
            commitCurrentRow();
            return;
        }
    }
    const QModelIndex next = m_model->index(current.row(), column);
    m_table->setCurrentIndex(next);
    openEditorAt(next);
}

void RegisterScreen::advanceToPreviousField()
{
    const QModelIndex current = m_table->currentIndex();
    if (!current.isValid())
        return;
    commitEditorData();
    const int column = current.column() == RegisterColumn::Balance ? firstVisibleField(false)
                                                                   : nextField(current.column(), false);
    if (column < 0)
        return;
    const QModelIndex previous = m_model->index(current.row(), column);
    m_table->setCurrentIndex(previous);
    openEditorAt(previous);
    if (QWidget *container = payeeMemoContainer(editorAt(previous))) {
        if (auto *memo = container->findChild<QWidget *>(QStringLiteral("memoEdit")))
            memo->setFocus(Qt::BacktabFocusReason);
    }
}

void RegisterScreen::focusNextField()
{
    const QModelIndex current = m_table->currentIndex();
    if (!current.isValid())
        return;
    commitEditorData();
    const int column = current.column() == RegisterColumn::Balance ? firstVisibleField(true)
                                                                   : nextField(current.column(), true);
    if (column < 0)
        return;
    const QModelIndex next = m_model->index(current.row(), column);
    {
        const QSignalBlocker blocker(m_table->selectionModel());
        m_table->setCurrentIndex(next);
    }
    m_table->viewport()->update();
    openEditorAt(next);
}

void RegisterScreen::focusPreviousField()
{
    const QModelIndex current = m_table->currentIndex();
    if (!current.isValid() || current.column() == RegisterColumn::Balance)
        return;
    commitEditorData();
    const int column = nextField(current.column(), false);
    if (column < 0)
        return;
    const QModelIndex previous = m_model->index(current.row(), column);
    {
        const QSignalBlocker blocker(m_table->selectionModel());
        m_table->setCurrentIndex(previous);
    }
    m_table->viewport()->update();
    openEditorAt(previous);
    if (QWidget *container = payeeMemoContainer(editorAt(previous))) {
        if (auto *memo = container->findChild<QWidget *>(QStringLiteral("memoEdit")))
            memo->setFocus(Qt::BacktabFocusReason);
    }
}

bool RegisterScreen::focusNextPrevChild(bool next)
{
    QWidget *focused = QApplication::focusWidget();
    if (!m_table->hasFocus() && !(focused && m_table->isAncestorOf(focused)))
        return QWidget::focusNextPrevChild(next);
    if (!focused) {
        next ? focusNextField() : focusPreviousField();
        return true;
    }
    if (QWidget *container = payeeMemoContainer(focused)) {
        const QString name = focused->objectName();
        if (next && name == QLatin1String("payeeEdit")) {
            if (auto *memo = container->findChild<QWidget *>(QStringLiteral("memoEdit")))
                memo->setFocus(Qt::TabFocusReason);
        } else if (!next && name == QLatin1String("memoEdit")) {
            if (auto *payee = container->findChild<QWidget *>(QStringLiteral("payeeEdit")))
                payee->setFocus(Qt::BacktabFocusReason);
        } else {
            next ? focusNextField() : focusPreviousField();
        }
        return true;
    }
    next ? focusNextField() : focusPreviousField();
    return true;
}

void RegisterScreen::copyFromAbove()
{
    const QModelIndex current = m_table->currentIndex();
    if (!current.isValid() || current.row() == 0)
        return;
    const QString text = m_model->index(current.row() - 1, current.column()).data(Qt::DisplayRole).toString();
    m_model->setData(current, text, Qt::EditRole);
    if (auto *lineEdit = qobject_cast<QLineEdit *>(editorAt(current)))
        lineEdit->setText(text);
}

// ---------------------------------------------------------------------------
// Committing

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

// ---------------------------------------------------------------------------
// Menus

void RegisterScreen::onContextMenu(const QPoint &pos)
{
    const QModelIndex index = m_table->indexAt(pos);
    const int row = index.isValid() ? index.row() : -1;
    const bool stored = row >= 0 && m_model->hasEntry(row);
    QMenu menu(this);
    QAction *insert = menu.addAction(tr("&Insert New"), this, &RegisterScreen::insertNew);
    insert->setShortcut(QKeySequence(QStringLiteral("Ctrl+I")));
    QAction *dialog = menu.addAction(tr("&New Transaction..."), this, &RegisterScreen::newTransactionDialog);
    dialog->setShortcut(QKeySequence::New);
    if (stored) {
        const Transaction &t = m_model->rowAt(row).transaction;
        menu.addSeparator();
        QAction *details = menu.addAction(tr("Show &Details..."), this, [this, row]() { showDetails(row); });
        details->setShortcut(QKeySequence(QStringLiteral("Alt+Return")));
        menu.addAction(t.isSplit ? tr("Edit &Splits...") : tr("&Edit in Dialog..."), this,
            [this, row]() { editSplits(row); });
        menu.addAction(t.cleared ? tr("Mark &Uncleared") : tr("Mark &Cleared"), this,
            [this, row]() { toggleCleared(row); });
        QAction *remove
            = menu.addAction(tr("&Delete"), this, [this, row]() { confirmDeleteTransaction(row); });
        remove->setShortcut(QKeySequence(QStringLiteral("Ctrl+D")));
    }
    const QList<QAction *> actions = menu.actions();
    for (QAction *action : actions)
        action->setShortcutVisibleInContextMenu(true);
    menu.exec(m_table->viewport()->mapToGlobal(pos));
}

void RegisterScreen::showHeaderContextMenu(const QPoint &pos)
{
    QMenu menu(this);
    menu.addSection(tr("Show columns"));
    for (int column = 0; column < RegisterColumn::Count; ++column) {
        QAction *action = menu.addAction(m_model->headerData(column, Qt::Horizontal).toString());
        action->setCheckable(true);
        action->setChecked(!m_table->isColumnHidden(column));
        const bool fixed = column == RegisterColumn::Date || column == RegisterColumn::Balance
            || (column == RegisterColumn::Memo && m_model->twoLineMode());
        action->setEnabled(!fixed);
        connect(action, &QAction::toggled, this, [this, column](bool visible) {
            m_table->setColumnHidden(column, !visible);
            if (visible && m_table->columnWidth(column) <= 0)
                m_table->setColumnWidth(column, defaultColumnWidth(column));
            QSettings().setValue(hiddenKey(column), !visible);
        });
    }
    menu.addSeparator();
    menu.addAction(tr("Reset register layout"), this, &RegisterScreen::resetColumnLayout);
    menu.exec(m_table->horizontalHeader()->mapToGlobal(pos));
}

// ---------------------------------------------------------------------------
// Layout

void RegisterScreen::applyTwoLineMode(bool on)
{
    m_delegate->setTwoLineMode(on);
    if (on)
        m_table->setColumnHidden(RegisterColumn::Memo, true);
    else
        m_table->setColumnHidden(
            RegisterColumn::Memo, QSettings().value(hiddenKey(RegisterColumn::Memo), false).toBool());
    m_model->setTwoLineMode(on);
    emit m_model->headerDataChanged(Qt::Horizontal, RegisterColumn::Payee, RegisterColumn::Payee);
    m_table->verticalHeader()->setDefaultSectionSize(
        on ? RegisterDelegate::TwoLineHeight : RegisterDelegate::SingleLineHeight);
    m_table->viewport()->update();
}

void RegisterScreen::applyColumnLayout()
{
    QSettings settings;
    m_applyingLayout = true;
    for (int column = 0; column < RegisterColumn::Count; ++column) {
        int width = settings.value(widthKey(column), defaultColumnWidth(column)).toInt();
        // A width of 0 is what a hidden section reports; never restore it.
        if (width < m_table->horizontalHeader()->minimumSectionSize())
            width = defaultColumnWidth(column);
        m_table->setColumnWidth(column, width);
    }
    for (int column = 0; column < RegisterColumn::Count; ++column) {
        bool hidden = settings.value(hiddenKey(column), false).toBool();
        if (column == RegisterColumn::Date || column == RegisterColumn::Balance)
            hidden = false;
        if (column == RegisterColumn::Memo && m_model->twoLineMode())
            hidden = true;
        m_table->setColumnHidden(column, hidden);
    }
    m_applyingLayout = false;

    int column = RegisterColumn::Date;
    Qt::SortOrder order = Qt::AscendingOrder;
    if (!settings.contains(QStringLiteral("register/sortColumn"))) {
        PreferencesRepository *prefs = m_appState->preferencesRepository();
        if (prefs && prefs->boolValue(QStringLiteral("registerNewestFirst"), false))
            order = Qt::DescendingOrder;
    } else {
        column = settings.value(QStringLiteral("register/sortColumn")).toInt();
        if (column < 0 || column >= RegisterColumn::Count)
            column = RegisterColumn::Date;
        order = settings.value(QStringLiteral("register/sortOrder"), 0).toInt() == 1 ? Qt::DescendingOrder
                                                                                     : Qt::AscendingOrder;
    }
    sortTable(column, order);
}

void RegisterScreen::sortTable(int column, Qt::SortOrder order)
{
    commitEditorData();
    m_table->sortByColumn(column, order);
}

void RegisterScreen::resetColumnLayout()
{
    QSettings().remove(QStringLiteral("register"));
    applyColumnLayout();
}

void RegisterScreen::saveSortSettings(int column, Qt::SortOrder order)
{
    QSettings settings;
    settings.setValue(QStringLiteral("register/sortColumn"), column);
    settings.setValue(QStringLiteral("register/sortOrder"), int(order));
}

void RegisterScreen::onSectionResized(int logicalIndex, int oldSize, int newSize)
{
    Q_UNUSED(oldSize)
    // Hiding a column resizes it to 0; that is not a width to keep.
    if (m_applyingLayout || newSize <= 0)
        return;
    QSettings().setValue(widthKey(logicalIndex), newSize);
}

void RegisterScreen::onPreferenceChanged(const QString &key)
{
    if (key == QLatin1String("registerNewestFirst")) {
        PreferencesRepository *prefs = m_appState->preferencesRepository();
        const bool newest = prefs && prefs->boolValue(key, false);
        sortTable(RegisterColumn::Date, newest ? Qt::DescendingOrder : Qt::AscendingOrder);
    }
}
