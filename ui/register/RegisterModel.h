#pragma once

#include "Enumerations.h"
#include "RegisterEntry.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>

#include <array>
#include <functional>
#include <optional>

struct Transaction;
class QWidget;

// The register's nine columns.
namespace RegisterColumn {
enum Column : int {
    Date = 0,
    CheckNumber = 1,
    Payee = 2,
    Category = 3,
    Memo = 4,
    Payment = 5,
    Deposit = 6,
    Cleared = 7,
    Balance = 8,
};
constexpr int Count = 9;
} // namespace RegisterColumn

// The table behind an account's register and behind search results. Shows
// the entries plus one blank row for a new transaction, and holds the edit
// buffer: the texts of the row being typed. Typing never changes a stored
// record; the register screen turns the buffer into a transaction.
//
// The row being edited is bound to its transaction's id, so re-sorting the
// rows keeps the buffer on the same transaction.
class RegisterModel final : public QAbstractTableModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RegisterModel)

public:
    explicit RegisterModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // Replaces every entry (one model reset), sorts, ends any edit and
    // clears the buffer.
    void setRows(const QList<RegisterEntry> &entries);
    // As setRows for a register of total entries of which only the newest
    // are at hand (whole dates, oldest first, as the register's tail); the
    // view can paint them at once. readAll gives every entry: it is called
    // on the next turn of the event loop, or before that when a row outside
    // the newest, the whole list or another order is asked for. In any
    // order other than by date every entry is read at once. With a view set
    // by readRestAfterPaintOf, the next turn is the one after that view's
    // next paint.
    void setNewestRows(
        const QList<RegisterEntry> &newest, int total, std::function<QList<RegisterEntry>()> readAll);
    // The widget whose paint the rest waits for (see setNewestRows), so that
    // the newest rows reach the screen before the long read starts.
    void readRestAfterPaintOf(QWidget *view);
    // True once every entry is held.
    bool isComplete() const { return !m_readAll; }
    // Reads the entries not held yet (see setNewestRows).
    void completeRows() const;
    // As setRows, with the entries changed in place (no copy of the list).
    void updateEntries(const std::function<void(QList<RegisterEntry> &)> &change);
    // The entries in display order (a copy; use rowAt for single rows).
    QList<RegisterEntry> rows() const;
    int entryCount() const { return int(m_rows.size()) + m_unread; }
    // The entries in the order setRows received them.
    const QList<RegisterEntry> &entriesAsSet() const;
    // The running balance after the newest entry; nullopt without entries.
    std::optional<qint64> closingBalance() const;
    // The model row of the stored transaction, or -1.
    int rowOfTransaction(const QString &id) const;
    // The entry shown in a model row other than the blank row.
    const RegisterEntry &rowAt(int row) const;
    // Entry index of a model row, or -1 for the blank row and rows outside.
    int entryIndex(int row) const;
    int blankRow() const;
    bool isBlankRow(int row) const { return row == blankRow(); }
    // True for a row that shows a stored entry.
    bool hasEntry(int row) const { return entryIndex(row) >= 0; }

    int sortColumn() const { return m_sortColumn; }
    Qt::SortOrder sortOrder() const { return m_sortOrder; }
    void applySort();

    bool twoLineMode() const { return m_twoLineMode; }
    void setTwoLineMode(bool on) { m_twoLineMode = on; }

    // Amount texts and typed amounts use this currency's minor units (whole
    // yen for JPY). USD unless the register screen sets the account's.
    Currency currency() const { return m_currency; }
    void setCurrency(Currency currency) { m_currency = currency; }
    QString amountText(qint64 amount) const;

    // -1: the blank row is the edit target.
    int editRow() const { return m_editRow; }
    void setEditRow(int row);
    // The stored transaction whose values are in the buffer (empty for the
    // blank row and for the opening-balance row).
    QString editTransactionId() const { return m_editTransactionId; }
    bool isEditTarget(int row) const;

    void clearEditBuffer();
    void loadEditBuffer(const Transaction &transaction, const QString &categoryName);
    void setBufferField(int column, const QString &text);
    QString bufferField(int column) const;

    // The buffer's texts as one value: columns Date to Clr, then the
    // category id.
    using BufferTexts = std::array<QString, RegisterColumn::Cleared + 2>;
    static constexpr int CategoryIdSlot = RegisterColumn::Cleared + 1;
    BufferTexts bufferTexts() const;
    // Puts texts into the buffer; pristine is what the row held before the
    // user typed them.
    void setBufferTexts(const BufferTexts &texts, const BufferTexts &pristine);
    // The buffer as it was last cleared or loaded from a stored row.
    const BufferTexts &pristineTexts() const { return m_pristine; }
    // True once the user has typed something that is not saved.
    bool bufferChanged() const { return bufferTexts() != m_pristine; }
    // Announces a change of every cell of a row.
    void emitRowChanged(int row);

    static QColor paymentColor();
    static QColor depositColor();
    static QString splitText();
    // The payee a row shows: the stored one, or the opening row's own name.
    static QString shownPayee(const Transaction &t);

    // The edit buffer; the delegate and the register screen write it directly.
    QString editDate;
    QString editCheckNumber;
    QString editPayee;
    QString editMemo;
    QString editCategory;
    QString editPayment;
    QString editDeposit;
    QString editCleared;
    QString editCategoryId;
    // Date text of the last new transaction committed from the blank row.
    QString lastDate;

signals:
    void sortChanged(int column, Qt::SortOrder order);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Reads the rest on the next turn of the event loop.
    void scheduleCompleteRows();
    QVariant storedData(const RegisterEntry &entry, int column, int role) const;
    QString columnTitle(int column) const;
    int rowOfEntryIndex(int entryIndex) const;
    void rebindEditRow();
    // Index into m_order of a display entry index; -1 for an entry not read yet.
    int heldIndex(int entry) const;
    // Orders the held entries by the sort column (applySort without reading).
    void orderHeldRows() const;

    // The entries as set, and their display order (indices into m_rows).
    // While entries are still to be read, m_rows holds the newest ones and
    // m_unread counts the older rest; reading them changes what the model
    // holds, never what it shows, so it happens inside const accessors.
    mutable QList<RegisterEntry> m_rows;
    mutable QList<int> m_order;
    mutable int m_unread = 0;
    mutable std::function<QList<RegisterEntry>()> m_readAll;
    QPointer<QWidget> m_paintedView;
    bool m_waitingForPaint = false;
    // Counts the lists set by setNewestRows: a read of the rest scheduled
    // for one of them is dropped when a later one has replaced it.
    int m_newestRowsGeneration = 0;
    int m_sortColumn = RegisterColumn::Date;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    bool m_twoLineMode = false;
    Currency m_currency = Currency::USD;
    int m_editRow = -1;
    QString m_editTransactionId;
    // Entry index of the edited row; keeps an edit of the opening-balance row
    // (which has no id) bound across a re-sort.
    bool m_editingOpeningRow = false;
    BufferTexts m_pristine;
};
