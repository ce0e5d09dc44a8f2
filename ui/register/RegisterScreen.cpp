/*
 * Runs one account's register: it loads the rows into the model, ties the current cell to the edit
 * buffer, and holds back reloads while a cell is open. A reload reads the newest rows first, and
 * showEntries puts them in the model and then brings back the current row and the scroll position.
 * Typed text is copied before the model changes and merged back after it. When refresh has to wait
 * it sets m_refreshPending, which is looked at again when an editor closes or the last RefreshHold
 * ends.
 */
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
#include "SmartDateEdit.h"
#include "StyleHelpers.h"
#include "ThemeManager.h"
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
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QTimer>
#include <QUuid>
#include <QVBoxLayout>

#include "RecurringFormDialog.h"
#include "TransactionDetailsDialog.h"
#include "TransactionFormDialog.h"

// Build order matters. The table gets its model before the selection model's signal is connected,
// because setModel gives the view a new selection model. Sorting is switched on before sortChanged
// is connected, so the sort that Qt runs at that moment does not reach saveSortSettings.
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
    connect(m_delegate, &RegisterDelegate::textRefused, this,
        [this](const QString &message) { showHint(message, 5000); });

    m_table = new RegisterTableView(this);
    m_table->setObjectName(QStringLiteral("registerTable"));
    m_table->setScreen(this);
    m_table->setModel(m_model);
    m_table->setItemDelegate(m_delegate);
    // Paint events of a scroll area go to its viewport, so that is the widget whose paint the
    // model waits for.
    m_model->readRestAfterPaintOf(m_table->viewport());
    m_table->setAlternatingRowColors(true);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_table->setTabKeyNavigation(false);
    m_table->setFocusPolicy(Qt::StrongFocus);
    m_table->verticalHeader()->hide();
    // Uniform rows: the header never measures a row, whatever the count.
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(RegisterDelegate::singleLineHeight());
    m_table->setContextMenuPolicy(Qt::CustomContextMenu);
    m_table->setShowGrid(false);
    m_table->setWordWrap(false);
    m_table->installEventFilter(this);
    m_table->viewport()->installEventFilter(this);
    // Typing on a cell is not a trigger here; a single click opens an editor through onClicked.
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
    // A view showing its last rows keeps showing them when it gets shorter
    // over the same rows (a larger font, a sideways scrollbar): the entry row
    // at the foot stays whole. New or fewer rows place the view themselves.
    QScrollBar *rows = m_table->verticalScrollBar();
    // Being at the end is noted together with the row count, so rangeChanged can tell a smaller
    // view from a changed list. At 80 of 80, a shrink that moves the maximum to 85 with the same
    // rows sets the value to 85.
    connect(rows, &QScrollBar::valueChanged, this, [this, rows](int value) {
        m_rowsAtEnd = value >= rows->maximum();
        m_rowsAtEndCount = m_model->rowCount();
    });
    connect(rows, &QScrollBar::rangeChanged, this, [this, rows](int, int maximum) {
        if (m_rowsAtEnd && m_rowsAtEndCount == m_model->rowCount() && rows->value() < maximum)
            rows->setValue(maximum);
    });
    applyColumnLayout();
    if (ThemeManager *theme = m_appState->themeManager())
        connect(theme, &ThemeManager::fontScaleChanged, this, &RegisterScreen::onFontScaleChanged);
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

// The table outlives this body (QWidget's destructor deletes it, closing the
// window and moving focus on the way): an editor it closes then must not
// reach the part of the screen already destroyed.
RegisterScreen::~RegisterScreen()
{
    m_table->setScreen(nullptr);
}

// ---------------------------------------------------------------------------
// Loading

void RegisterScreen::setAccount(const QString &accountId)
{
    // Setting the same account again keeps an entry being typed in the blank row; it refreshes and
    // goes to that row.
    if (accountId != m_accountId) {
        // What was typed for one account never lands in another: close the
        // open cell and drop the entry before the rows change.
        if (editorAt(m_table->currentIndex()))
            m_table->setCurrentIndex(QModelIndex());
        m_model->clearEditBuffer();
        m_model->setEditRow(-1);
    }
    // The id changes after the old cell is closed, so whatever closing it sets off still sees the
    // old account.
    m_accountId = accountId;
    m_delegate->setAccountId(accountId);
    refresh();
    scrollToNewRow();
}

// Reloads now, or notes that a reload is due. A model reset drops open editors, so an open cell or
// a RefreshHold postpones it; several requests in that time end in one reload.
void RegisterScreen::refresh()
{
    if (m_accountId.isEmpty())
        return;
    if (m_refreshHold == 0 && isIdleEntryEditor()) {
        // Only the next entry's date cell is open, nothing typed: reload now
        // and open it again, so that an idle register still follows changes.
        m_table->setCurrentIndex(QModelIndex());
        // Called directly, because taking the current index away has just closed the cell.
        // scrollToNewRow then makes the date cell current again for openEditorAt.
        reloadRows();
        scrollToNewRow();
        openEditorAt(m_table->currentIndex());
        return;
    }
    if (m_table->isEditing() || m_refreshHold > 0) {
        m_refreshPending = true;
        return;
    }
    reloadRows();
}

// True when the open cell is the blank row's date and neither the buffer nor the editor differs
// from the untouched state. The editor is checked as well, since a date being typed may not have
// reached the buffer yet.
bool RegisterScreen::isIdleEntryEditor() const
{
    const QModelIndex current = m_table->currentIndex();
    if (!m_table->isEditing() || !current.isValid() || !m_model->isBlankRow(current.row())
        || m_model->editRow() >= 0 || m_model->bufferChanged())
        return false;
    const auto *date = qobject_cast<const SmartDateEdit *>(editorAt(current));
    return date && registerDateText(date->typedDate()) == m_model->editDate;
}

namespace {

// Rows read before the first paint: more than the tallest view shows.
constexpr int firstReadRows = 300;

} // namespace

void RegisterScreen::reloadRows()
{
    // Cleared before the load, so a request that arrives during it is not lost.
    m_refreshPending = false;
    const std::optional<Account> account = m_appState->accountRepository()->findById(m_accountId);
    if (!account)
        return;
    // The newest rows are painted first; the model reads the rest right
    // after, or as soon as anything needs them.
    QPointer<TransactionRepository> repository = m_appState->transactionRepository();
    const TransactionRepository::RegisterTail tail = repository->registerTail(m_accountId, firstReadRows);
    // Taken first, because setting rows clears the edit buffer.
    const KeptTyping kept = keptTyping();
    // tail and kept can be captured by reference because showEntries runs the function before it
    // returns. The typing goes back inside it, ahead of the current cell being set again:
    // startEditingRow then finds that row already in edit and leaves the buffer alone.
    showEntries(*account, [this, &tail, &kept, repository, accountId = m_accountId]() {
        // The read of the rest can run much later, so it holds the repository through a QPointer
        // and has its own copy of the account id. A repository gone by then gives an empty list.
        m_model->setNewestRows(tail.entries, tail.total, [repository, accountId]() {
            return repository ? repository->registerEntries(accountId) : QList<RegisterEntry>();
        });
        restoreTyping(kept);
    });
}

void RegisterScreen::editorClosed()
{
    if (m_refreshPending)
        schedulePendingRefresh();
}

void RegisterScreen::schedulePendingRefresh()
{
    // Later, so that a move to the next field (which opens its editor on the
    // next turn of the event loop) goes first.
    QTimer::singleShot(0, this, &RegisterScreen::runPendingRefresh);
}

void RegisterScreen::runPendingRefresh()
{
    // The conditions are looked at again because they may have changed since the timer was set.
    // The pending flag stays set on return, so the next closed editor or the end of the last hold
    // tries again.
    if (!m_refreshPending || m_refreshHold > 0 || m_table->isEditing() || m_table->isMovingToNextField())
        return;
    reloadRows();
}

// While a hold exists, refresh just sets the pending flag. Holds are counted and may nest, and the
// screen must outlive them.
RegisterScreen::RefreshHold::RefreshHold(RegisterScreen *screen) : m_screen(screen)
{
    ++m_screen->m_refreshHold;
}

// The last hold schedules the reload rather than running it, so it does not happen inside the
// scope that is ending.
RegisterScreen::RefreshHold::~RefreshHold()
{
    if (--m_screen->m_refreshHold == 0 && m_screen->m_refreshPending)
        m_screen->schedulePendingRefresh();
}

// Copies the buffer when it differs from its pristine state. Both the blank row and the opening
// row have an empty transaction id, so blankRow tells them apart.
RegisterScreen::KeptTyping RegisterScreen::keptTyping() const
{
    KeptTyping kept;
    kept.changed = m_model->bufferChanged();
    if (!kept.changed)
        return kept;
    kept.blankRow = m_model->editRow() < 0;
    kept.transactionId = m_model->editTransactionId();
    kept.typed = m_model->bufferTexts();
    kept.pristine = m_model->pristineTexts();
    return kept;
}

// Puts typed text back after a reload. A new entry returns as it was; a change to a stored row is
// merged with the values stored now, field by field.
void RegisterScreen::restoreTyping(const KeptTyping &kept)
{
    if (!kept.changed)
        return;
    if (kept.blankRow) {
        m_model->setBufferTexts(kept.typed, kept.pristine);
        return;
    }
    // The opening row has no id to look up, so typing on it is dropped without a hint.
    const int row = rowOfTransaction(kept.transactionId);
    if (row < 0) {
        if (!kept.transactionId.isEmpty())
            showHint(tr("The transaction you were changing was deleted elsewhere."), 5000);
        return;
    }
    // The row as it is stored now, with the fields the user changed on top.
    const RegisterEntry &entry = m_model->rowAt(row);
    m_model->loadEditBuffer(entry.transaction, entry.categoryName);
    const RegisterModel::BufferTexts fresh = m_model->pristineTexts();
    RegisterModel::BufferTexts merged = fresh;
    // A slot counts as changed when typed and pristine differ. If the memo went from "a" to "b"
    // here and the payee changed in storage, the result has memo "b" and the new payee.
    for (int slot = 0; slot < int(merged.size()); ++slot) {
        if (kept.typed[slot] != kept.pristine[slot])
            merged[slot] = kept.typed[slot];
    }
    // Category name and id belong together: a change in either brings both, so the name of one
    // category is not left with the id of another.
    const bool categoryTyped = kept.typed[RegisterColumn::Category] != kept.pristine[RegisterColumn::Category]
        || kept.typed[RegisterModel::CategoryIdSlot] != kept.pristine[RegisterModel::CategoryIdSlot];
    if (categoryTyped) {
        merged[RegisterColumn::Category] = kept.typed[RegisterColumn::Category];
        merged[RegisterModel::CategoryIdSlot] = kept.typed[RegisterModel::CategoryIdSlot];
    }
    m_model->setEditRow(row);
    // With the fresh texts as pristine, bufferChanged compares with what is stored now: if the
    // same change was stored elsewhere, nothing counts as unsaved.
    m_model->setBufferTexts(merged, fresh);
}

// Applies a change to the rows in the model instead of reading the account again. It does nothing
// while a cell is open, and unlike reloadRows it does not bring typed text back, as updateEntries
// clears the buffer.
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

// The running balance is not set here, since it depends on the rows that come before this one.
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

// Swaps the model's rows through updateModel, which runs before this returns, and keeps the user's
// place around it. Ids and row numbers are noted before the call because the reset clears the
// current index and may renumber rows.
void RegisterScreen::showEntries(const Account &account, const std::function<void()> &updateModel)
{
    m_titleLabel->setText(account.name);
    QString info = account.institution;
    if (!info.isEmpty() && !account.accountNumberLast4.isEmpty())
        info += QStringLiteral("  \u00B7  *%1").arg(account.accountNumberLast4);
    m_infoLabel->setText(info);
    m_infoLabel->setVisible(!info.isEmpty());

    // Rows of another account are not looked for among this one's.
    const bool sameAccount = m_shownAccountId == account.id;
    QString topId;
    int topRow = -1;
    const QModelIndex top = m_table->indexAt(QPoint(0, 0));
    if (top.isValid() && m_model->hasEntry(top.row())) {
        topRow = top.row();
        if (sameAccount)
            topId = m_model->rowAt(topRow).transaction.id;
    }
    const QModelIndex current = m_table->currentIndex();
    const int currentRow = current.isValid() ? current.row() : -1;
    const int currentColumn = current.isValid() ? current.column() : -1;
    QString currentId;
    if (sameAccount && current.isValid() && m_model->hasEntry(currentRow))
        currentId = m_model->rowAt(currentRow).transaction.id;
    const bool onBlankRow = current.isValid() && m_model->isBlankRow(currentRow);

    PreferencesRepository *prefs = m_appState->preferencesRepository();
    applyTwoLineMode(prefs && prefs->boolValue(QStringLiteral("registerTwoLine"), false));
    // Set before updateModel, as restoreTyping formats stored amounts with this currency while it
    // runs.
    m_model->setCurrency(account.currency);
    updateModel();
    m_shownAccountId = account.id;

    // The closing balance comes from the newest rows, so it does not force the rest to be read; a
    // register without entries shows the starting balance.
    const qint64 balance = m_model->closingBalance().value_or(account.startingBalance);
    m_balanceLabel->setText(formatMoney(balance, account.currency));
    const QColor balanceColor = balance < 0 ? RegisterModel::paymentColor() : RegisterModel::depositColor();
    m_balanceLabel->setStyleSheet(QStringLiteral("color: %1;").arg(balanceColor.name()));

    const int lastRow = m_model->rowCount() - 1;
    int restoredRow = -1;
    // The same transaction is looked for first; the blank row comes next, and last the old row
    // number cut to the table: with row 9 current before and row 7 now the last, row 7 is taken.
    if (!currentId.isEmpty())
        restoredRow = rowOfTransaction(currentId);
    // The entry row stays the current one, wherever new rows put it.
    if (onBlankRow)
        restoredRow = m_model->blankRow();
    if (restoredRow < 0 && currentRow >= 0)
        restoredRow = qMin(currentRow, lastRow);
    // Making the cell current fires onCurrentChanged, which loads a stored row into the buffer
    // unless it is already in edit.
    if (restoredRow >= 0)
        m_table->setCurrentIndex(m_model->index(restoredRow, currentColumn >= 0 ? currentColumn : 0));

    // The old top row is placed first and the current cell made visible last, so the current cell
    // wins when both do not fit.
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
    return m_model->rowOfTransaction(id);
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
    // An open cell is closed before the buffer is cleared, so that text it may commit on closing
    // is cleared too.
    if (editorAt(m_table->currentIndex()))
        m_table->setCurrentIndex(QModelIndex());
    m_model->clearEditBuffer();
    m_model->setEditRow(-1);
    const QModelIndex date = m_model->index(m_model->blankRow(), RegisterColumn::Date);
    // setEditRow signals nothing when the blank row was already the target, so the emptied texts
    // are announced here.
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
    // Coming back to the blank row while it is still the target keeps what was typed there; coming
    // from a stored row starts with an empty entry.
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
    // Moves within a row leave the buffer alone. An invalid current index, used here to close an
    // open editor, changes no edit state either.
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
    // This goes before the editor, because a stored row's cells become editable once the row is
    // the edit target. A click on the cell that is already current sends no currentChanged, so it
    // cannot be left to onCurrentChanged.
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
    // For a cell being edited, indexWidget returns the editor itself; null means no editor is open
    // there.
    return index.isValid() ? m_table->indexWidget(index) : nullptr;
}

void RegisterScreen::openEditorAt(const QModelIndex &index)
{
    if (!index.isValid() || !(m_model->flags(index) & Qt::ItemIsEditable) || editorAt(index))
        return;
    m_table->edit(index);
}

// ---------------------------------------------------------------------------
// Menus

void RegisterScreen::onContextMenu(const QPoint &pos)
{
    const QModelIndex index = m_table->indexAt(pos);
    const int row = index.isValid() ? index.row() : -1;
    // Outside the rows and on the blank row, the menu offers just the two commands for new
    // transactions.
    const bool stored = row >= 0 && m_model->hasEntry(row);
    QMenu menu(this);
    // The same key as the main window's File > New Transaction.
    QAction *insert = menu.addAction(tr("&Insert New"), this, &RegisterScreen::insertNew);
    insert->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
    menu.addAction(tr("&New Transaction..."), this, &RegisterScreen::newTransactionDialog);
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
    // Some platforms hide shortcuts in context menus unless asked to show them.
    for (QAction *action : actions)
        action->setShortcutVisibleInContextMenu(true);
    menu.exec(m_table->viewport()->mapToGlobal(pos));
}

void RegisterScreen::onPreferenceChanged(const QString &key)
{
    if (key == QLatin1String("registerNewestFirst")) {
        PreferencesRepository *prefs = m_appState->preferencesRepository();
        // Without preferences the order is oldest first. The sort goes to the date column whatever
        // column was in use, and newest first also moves the blank row to the top.
        const bool newest = prefs && prefs->boolValue(key, false);
        sortTable(RegisterColumn::Date, newest ? Qt::DescendingOrder : Qt::AscendingOrder);
    }
}
