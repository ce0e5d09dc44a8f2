#pragma once

#include "Account.h"
#include "RecurringTransaction.h"
#include "RegisterEntry.h"
#include "RegisterModel.h"
#include "SplitLine.h"
#include "Transaction.h"

#include <QDateTime>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class AppState;
class QLabel;
class QPushButton;
class RegisterDelegate;
class RegisterTableView;

// The register page of one account: title, balance and bank details above
// the table of transactions with running balances, a blank row in which new
// transactions are typed, and a line of hints below. Turns the model's edit
// buffer into stored transactions (both legs of a transfer included),
// deletes after a confirmation, opens the transaction dialogs and keeps the
// column layout in the settings store.
class RegisterScreen final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RegisterScreen)

public:
    // appState is not owned.
    explicit RegisterScreen(AppState *appState, QWidget *parent = nullptr);
    ~RegisterScreen() override;

    void setAccount(const QString &accountId);
    QString accountId() const { return m_accountId; }
    // Reloads the rows. While a cell is being edited (or the screen writes)
    // the reload waits and runs once the editor has closed; what the user
    // typed and has not saved is kept across it.
    void refresh();
    // Called by the table whenever a cell editor has closed.
    void editorClosed();
    void insertNew();

    void editSplits(int row);
    void showDetails(int row);
    void confirmDeleteTransaction(int row);
    void toggleCleared(int row);
    // Ctrl+M: memorizes the row as a monthly recurring transaction.
    void memorizeRow(int row);

    void showHint(const QString &text, int milliseconds);
    void scrollToNewRow();
    int rowOfTransaction(const QString &id) const;

    void applyTwoLineMode(bool on);
    void applyColumnLayout();
    void saveSortSettings(int column, Qt::SortOrder order);

    void focusNextField();
    void focusPreviousField();
    void commitEditorData();

    bool eventFilter(QObject *watched, QEvent *event) override;
    // Tab inside the two-line payee editor; public so the table can forward it.
    bool focusNextPrevChild(bool next) override;

    RegisterModel *model() const { return m_model; }
    RegisterDelegate *delegate() const { return m_delegate; }
    RegisterTableView *table() const { return m_table; }

    // The width a column takes unless the user sized it: its header and
    // what its cells show, at the current fonts.
    int fittedColumnWidth(int column) const;
    // Sizes the columns to the view: every column the user did not size
    // gets its fitted width, payee and memo share what is left.
    void fitColumns();

public slots:
    void onContextMenu(const QPoint &pos);
    void commitCurrentRow();
    void deleteCurrentRow();
    void copyFromAbove();
    void advanceToNextField();
    void advanceToPreviousField();
    void startEditingRow(int row);
    void newTransactionDialog();
    void showHeaderContextMenu(const QPoint &pos);
    void resetColumnLayout();

signals:
    void reconcileRequested(const QString &accountId);
    void errorMessage(const QString &text);

private:
    // Holds refreshes off while the screen writes or asks; one that was
    // asked for meanwhile runs afterwards.
    class RefreshHold final
    {
    public:
        explicit RefreshHold(RegisterScreen *screen);
        ~RefreshHold();
        RefreshHold(const RefreshHold &) = delete;
        RefreshHold &operator=(const RefreshHold &) = delete;

    private:
        RegisterScreen *m_screen;
    };
    // What the user typed into the edit target and has not saved.
    struct KeptTyping
    {
        bool changed = false;
        bool blankRow = true;
        QString transactionId;
        RegisterModel::BufferTexts typed;
        RegisterModel::BufferTexts pristine;
    };
    struct TransferPlan
    {
        QString payee;
        // The account of a new other leg.
        std::optional<Account> target;
        bool createLeg = false;
        bool removeLeg = false;
    };
    struct CategoryPlan
    {
        QString categoryId;
        // A typed name the user agreed to create.
        QString newCategory;
    };
    struct FormResult
    {
        Transaction transaction;
        QList<SplitLine> splitLines;
    };
    struct DetailsResult
    {
        bool editRequested = false;
        bool wasDeleted = false;
    };

    // The dialogs, each run modally; empty when cancelled.
    std::optional<FormResult> runTransactionForm(const Transaction &transaction);
    std::optional<FormResult> runNewTransactionForm();
    DetailsResult runDetailsDialog(const Transaction &transaction);
    // Stores what a transaction form produced, with its split lines.
    void saveFormResult(const FormResult &result, bool isNew);
    std::optional<RecurringTransaction> runMemorizeForm(const RecurringTransaction &seed);

    // Labels, rows (updateModel fills the model) and the kept position.
    void showEntries(const Account &account, const std::function<void()> &updateModel);
    // After a write of the screen's own: the shown rows changed in memory
    // (change gets them and the starting balance) instead of read again.
    void refreshAfterOwnWrite(const std::function<void(QList<RegisterEntry> &, qint64)> &change);
    RegisterEntry entryFor(const Transaction &transaction) const;
    void onReturnKey();
    void onCurrentChanged(const QModelIndex &current, const QModelIndex &previous);
    void onClicked(const QModelIndex &index);
    void onDoubleClicked(const QModelIndex &index);
    void onSectionResized(int logicalIndex, int oldSize, int newSize);
    void onFontScaleChanged();
    void applyRowHeight();
    void onPreferenceChanged(const QString &key);
    bool isSplitAmountCell(const QModelIndex &index) const;
    bool isOpeningRow(int row) const;
    int nextField(int column, bool forward) const;
    int firstVisibleField(bool forward) const;
    void openEditorAt(const QModelIndex &index);
    QWidget *editorAt(const QModelIndex &index) const;
    // Stops a commit: the hint, the typed texts kept, the cell to fix current.
    void refuseCommit(const QString &hint, int row, int column);
    void warnPlain(const QString &title, const QString &text);
    bool askYesNo(const QString &title, const QString &text, QMessageBox::StandardButton preferred);
    // False (with a hint, the editor kept open) for text the cell cannot take.
    bool editorTextAccepted(QWidget *editor);
    bool accountIsWritable(const std::optional<Account> &account);
    bool currentAccountWritable();
    // A stored row (not the opening balance) of an account that still
    // exists; says why not otherwise.
    bool rowIsWritable(int row);
    std::optional<TransferPlan> planTransfer(
        const QString &payee, const Transaction *stored, const Account &account, int row);
    std::optional<CategoryPlan> planCategory(bool isNew, int row);
    Transaction otherLeg(
        const Transaction &row, const Account &account, const Account &target, const QDateTime &now) const;
    // The body of refresh, without the waiting.
    void reloadRows();
    // True while the open editor is the entry row's date, as it was opened.
    bool isIdleEntryEditor() const;
    void schedulePendingRefresh();
    void runPendingRefresh();
    KeptTyping keptTyping() const;
    void restoreTyping(const KeptTyping &kept);
    void reportWriteFailure(const QString &detail, int row, int column);
    void sortTable(int column, Qt::SortOrder order);

    AppState *m_appState;
    QString m_accountId;
    // The account whose rows the model holds.
    QString m_shownAccountId;
    bool m_applyingLayout = false;
    // Whether the view showed its last rows, and how many rows there were.
    bool m_rowsAtEnd = false;
    int m_rowsAtEndCount = 0;
    // Above 0 while the screen writes or asks, so that a reload does not
    // clear the entry (or the row being written) before the write is done.
    int m_refreshHold = 0;
    bool m_refreshPending = false;

    QLabel *m_titleLabel = nullptr;
    QLabel *m_balanceLabel = nullptr;
    QLabel *m_infoLabel = nullptr;
    QLabel *m_hintLabel = nullptr;
    QLabel *m_legendLabel = nullptr;
    QPushButton *m_reconcileButton = nullptr;
    RegisterTableView *m_table = nullptr;
    RegisterModel *m_model = nullptr;
    RegisterDelegate *m_delegate = nullptr;
};
