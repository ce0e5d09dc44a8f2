/*
 * Serves an account's rows to a view as stored entries plus one blank row, with a text buffer
 * standing in for the row being edited. A model row is turned into an entry index, then into a
 * position in m_order, which points into m_rows, so sorting moves integers and leaves the entries
 * where they are. A long register can start with its newest entries, while m_unread counts the
 * older ones so that the row count is right from the start. Accessors that need an older entry
 * call completeRows first. Setting a new list runs inside a model reset and ends the current edit.
 */
#include "RegisterModel.h"

#include "RegisterText.h"
#include "StyleHelpers.h"
#include "ThemeManager.h"
#include "Transaction.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <numeric>

namespace {

const QColor kPlaceholderColor(QStringLiteral("#6E8A7E"));

bool windowIsDark()
{
    return QApplication::palette().color(QPalette::Window).lightness() < 128;
}

QString clearedText(const Transaction &t)
{
    if (t.reconciled)
        return QStringLiteral("R");
    if (t.cleared)
        return QStringLiteral("C");
    return QString();
}

int clearedKey(const Transaction &t)
{
    return t.reconciled ? 2 : (t.cleared ? 1 : 0);
}

bool lessByColumn(const RegisterEntry &a, const RegisterEntry &b, int column)
{
    const Transaction &x = a.transaction;
    const Transaction &y = b.transaction;
    switch (column) {
    case RegisterColumn::Date:
        return x.date < y.date;
    case RegisterColumn::CheckNumber:
        return QString::localeAwareCompare(x.checkNumber, y.checkNumber) < 0;
    case RegisterColumn::Payee:
        return QString::localeAwareCompare(x.payee, y.payee) < 0;
    case RegisterColumn::Category:
        return QString::localeAwareCompare(a.categoryName, b.categoryName) < 0;
    case RegisterColumn::Memo:
        return QString::localeAwareCompare(x.memo, y.memo) < 0;
    case RegisterColumn::Payment: {
        // Payments compare by size, and a row without one gets -1 so that it sorts below them:
        // amounts of -500 and 300 become 500 and -1, and the second comes first in ascending
        // order.
        const qint64 kx = x.amount < 0 ? -x.amount : -1;
        const qint64 ky = y.amount < 0 ? -y.amount : -1;
        return kx < ky;
    }
    case RegisterColumn::Deposit: {
        const qint64 kx = x.amount > 0 ? x.amount : -1;
        const qint64 ky = y.amount > 0 ? y.amount : -1;
        return kx < ky;
    }
    case RegisterColumn::Cleared:
        return clearedKey(x) < clearedKey(y);
    case RegisterColumn::Balance:
        return a.runningBalance < b.runningBalance;
    default:
        return false;
    }
}

} // namespace

RegisterModel::RegisterModel(QObject *parent) : QAbstractTableModel(parent)
{ }

int RegisterModel::rowCount(const QModelIndex &parent) const
{
    // Cells of a table have no children. The extra row is the blank one, so an empty register
    // still has one row.
    return parent.isValid() ? 0 : entryCount() + 1;
}

int RegisterModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : RegisterColumn::Count;
}

// The blank row sits next to the newest entry when the register is sorted by date: at the top if
// dates run newest first, otherwise at the foot. Under another column it is at the foot too.
int RegisterModel::blankRow() const
{
    if (m_sortColumn == RegisterColumn::Date && m_sortOrder == Qt::DescendingOrder)
        return 0;
    return entryCount();
}

int RegisterModel::entryIndex(int row) const
{
    // With three entries and the blank row at the top, rows 1 to 3 give 0 to 2 and row 0 gives -1;
    // with it at the foot, rows 0 to 2 give themselves and row 3 gives -1.
    const int blank = blankRow();
    if (row < 0 || row > entryCount() || row == blank)
        return -1;
    return blank == 0 ? row - 1 : row;
}

int RegisterModel::rowOfEntryIndex(int index) const
{
    return blankRow() == 0 ? index + 1 : index;
}

// The row must show an entry. The reference points into m_rows, so it must not be kept across a
// call that replaces or completes the list.
const RegisterEntry &RegisterModel::rowAt(int row) const
{
    const int index = entryIndex(row);
    Q_ASSERT(index >= 0);
    int held = heldIndex(index);
    if (held < 0) {
        completeRows();
        held = index;
    }
    return m_rows.at(m_order.at(held));
}

// With 1000 entries of which the newest 300 are held, m_unread is 700. Oldest first, entry 700
// gives 0 and entry 699 gives -1; newest first, entry 299 gives 299 and entry 300 gives -1.
int RegisterModel::heldIndex(int entry) const
{
    if (m_unread == 0)
        return entry;
    // Entries are still to be read only in date order, and those are the
    // oldest: before the held ones oldest first, after them newest first.
    if (m_sortOrder == Qt::AscendingOrder)
        return entry >= m_unread ? entry - m_unread : -1;
    return entry < int(m_rows.size()) ? entry : -1;
}

const QList<RegisterEntry> &RegisterModel::entriesAsSet() const
{
    completeRows();
    return m_rows;
}

std::optional<qint64> RegisterModel::closingBalance() const
{
    // m_rows stays oldest first whatever the display order, and a partial list holds the newest
    // end, so the last item has the closing balance without reading the rest.
    if (m_rows.isEmpty())
        return std::nullopt;
    return m_rows.constLast().runningBalance;
}

int RegisterModel::rowOfTransaction(const QString &id) const
{
    // The opening row has an empty id, so it cannot be looked up here.
    if (id.isEmpty())
        return -1;
    // The held rows first: a row just shown is found without reading the rest.
    const auto find = [this, &id]() {
        for (int entry = 0; entry < entryCount(); ++entry) {
            const int held = heldIndex(entry);
            if (held >= 0 && m_rows.at(m_order.at(held)).transaction.id == id)
                return rowOfEntryIndex(entry);
        }
        return -1;
    };
    const int row = find();
    if (row >= 0 || isComplete())
        return row;
    completeRows();
    return find();
}

QList<RegisterEntry> RegisterModel::rows() const
{
    completeRows();
    QList<RegisterEntry> ordered;
    ordered.reserve(m_order.size());
    for (int index : m_order)
        ordered.append(m_rows.at(index));
    return ordered;
}

bool RegisterModel::isEditTarget(int row) const
{
    if (m_editRow >= 0)
        return row == m_editRow;
    return row == blankRow();
}

QString RegisterModel::amountText(qint64 amount) const
{
    return registerAmountText(amount, m_currency);
}

QString RegisterModel::splitText()
{
    return tr("\u2014Split\u2014");
}

QColor RegisterModel::paymentColor()
{
    return windowIsDark() ? QColor(QStringLiteral("#FF8A80")) : QColor(QStringLiteral("#C62828"));
}

QColor RegisterModel::depositColor()
{
    return windowIsDark() ? QColor(QStringLiteral("#66BB6A")) : QColor(QStringLiteral("#2E7D32"));
}

QString RegisterModel::columnTitle(int column) const
{
    switch (column) {
    case RegisterColumn::Date:
        return tr("Date");
    case RegisterColumn::CheckNumber:
        return tr("Chk #");
    case RegisterColumn::Payee:
        return tr("Payee");
    case RegisterColumn::Category:
        return tr("Category");
    case RegisterColumn::Memo:
        return tr("Memo");
    case RegisterColumn::Payment:
        return tr("Payment");
    case RegisterColumn::Deposit:
        return tr("Deposit");
    case RegisterColumn::Cleared:
        return tr("Clr");
    case RegisterColumn::Balance:
        return tr("Balance");
    default:
        return QString();
    }
}

QString RegisterModel::bufferField(int column) const
{
    switch (column) {
    case RegisterColumn::Date:
        return editDate;
    case RegisterColumn::CheckNumber:
        return editCheckNumber;
    case RegisterColumn::Payee:
        return editPayee;
    case RegisterColumn::Category:
        return editCategory;
    case RegisterColumn::Memo:
        return editMemo;
    case RegisterColumn::Payment:
        return editPayment;
    case RegisterColumn::Deposit:
        return editDeposit;
    case RegisterColumn::Cleared:
        return editCleared;
    default:
        return QString();
    }
}

void RegisterModel::setBufferField(int column, const QString &text)
{
    switch (column) {
    case RegisterColumn::Date:
        editDate = text;
        break;
    case RegisterColumn::CheckNumber:
        editCheckNumber = text;
        break;
    case RegisterColumn::Payee:
        editPayee = text;
        break;
    case RegisterColumn::Category:
        editCategory = text;
        break;
    case RegisterColumn::Memo:
        editMemo = text;
        break;
    case RegisterColumn::Payment:
        editPayment = text;
        break;
    case RegisterColumn::Deposit:
        editDeposit = text;
        break;
    case RegisterColumn::Cleared:
        editCleared = text;
        break;
    default:
        break;
    }
}

// The edit target answers from the buffer, other rows from their stored entry. The blank row is
// the target while m_editRow is -1; while a stored row is edited, the blank row has no data.
QVariant RegisterModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= RegisterColumn::Count)
        return QVariant();
    const int row = index.row();
    const int column = index.column();
    const bool blankTarget = m_editRow < 0 && row == blankRow();
    const bool editedRow = m_editRow >= 0 && row == m_editRow;

    if ((blankTarget || editedRow) && column != RegisterColumn::Balance
        && (role == Qt::DisplayRole || role == Qt::EditRole)) {
        if (editedRow && role == Qt::DisplayRole && column == RegisterColumn::Category && hasEntry(row)
            && rowAt(row).transaction.isSplit)
            return splitText();
        const QString text = bufferField(column);
        // The column title serves as a placeholder in the display role alone. The edit role
        // returns the empty text, so a title cannot end up as typed input.
        if (text.isEmpty() && role == Qt::DisplayRole && blankTarget)
            return columnTitle(column);
        return text;
    }
    if ((blankTarget || editedRow) && role == Qt::BackgroundRole) {
        if (m_twoLineMode)
            return QVariant();
        return isDarkPalette() ? QColor(QStringLiteral("#1A2E28")) : QColor(QStringLiteral("#E8F5E9"));
    }
    if (blankTarget && role == Qt::ForegroundRole) {
        if (column != RegisterColumn::Balance && bufferField(column).isEmpty())
            return kPlaceholderColor;
        return QVariant();
    }
    const int entry = entryIndex(row);
    if (entry < 0)
        return QVariant();
    return storedData(rowAt(row), column, role);
}

QVariant RegisterModel::storedData(const RegisterEntry &entry, int column, int role) const
{
    const Transaction &t = entry.transaction;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        switch (column) {
        case RegisterColumn::Date:
            return registerDateText(t.date);
        case RegisterColumn::CheckNumber:
            return t.checkNumber;
        case RegisterColumn::Payee:
            return shownPayee(t);
        case RegisterColumn::Category:
            if (role == Qt::DisplayRole && t.isSplit)
                return splitText();
            return entry.categoryName;
        case RegisterColumn::Memo:
            return t.memo;
        case RegisterColumn::Payment:
            return t.amount < 0 ? amountText(-t.amount) : QString();
        case RegisterColumn::Deposit:
            return t.amount < 0 ? QString() : amountText(t.amount);
        case RegisterColumn::Cleared:
            return clearedText(t);
        case RegisterColumn::Balance:
            if (role == Qt::EditRole)
                return QVariant();
            return amountText(entry.runningBalance);
        default:
            return QVariant();
        }
    case Qt::TextAlignmentRole:
        switch (column) {
        case RegisterColumn::Payment:
        case RegisterColumn::Deposit:
        case RegisterColumn::Balance:
            return int(Qt::AlignRight | Qt::AlignVCenter);
        case RegisterColumn::Cleared:
            return int(Qt::AlignCenter);
        default:
            return int(Qt::AlignLeft | Qt::AlignVCenter);
        }
    case Qt::ForegroundRole:
        switch (column) {
        case RegisterColumn::Memo:
        case RegisterColumn::Cleared:
            return kPlaceholderColor;
        case RegisterColumn::Payment:
            return paymentColor();
        case RegisterColumn::Deposit:
            return t.amount >= 0 ? QVariant(depositColor()) : QVariant();
        case RegisterColumn::Balance:
            return entry.runningBalance < 0 ? QVariant(paymentColor()) : QVariant();
        default:
            return QVariant();
        }
    case Qt::FontRole:
        if (column == RegisterColumn::Payment || column == RegisterColumn::Deposit
            || column == RegisterColumn::Balance)
            return ThemeManager::monospaceFont();
        return QVariant();
    default:
        return QVariant();
    }
}

bool RegisterModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole)
        return false;
    // The row of the index is not looked at: the text goes into the one buffer, so the row must
    // already be the edit target. No stored entry changes.
    setBufferField(index.column(), value.toString());
    emit dataChanged(index, index);
    return true;
}

QVariant RegisterModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0
        || section >= RegisterColumn::Count)
        return QVariant();
    if (section == RegisterColumn::Payee && m_twoLineMode)
        return tr("Payee / Memo");
    return columnTitle(section);
}

Qt::ItemFlags RegisterModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags readOnly = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    const int row = index.row();
    const int column = index.column();
    if (column == RegisterColumn::Balance)
        return readOnly;
    // The blank row stays editable even while a stored row is the target; other rows need
    // setEditRow first.
    const bool blank = row == blankRow();
    if (!blank && row != m_editRow)
        return readOnly;
    if (!blank && hasEntry(row) && rowAt(row).transaction.isSplit
        && (column == RegisterColumn::Category || column == RegisterColumn::Payment
            || column == RegisterColumn::Deposit))
        return readOnly;
    return readOnly | Qt::ItemIsEditable;
}

void RegisterModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= RegisterColumn::Count)
        return;
    // The rest is read while the old order still holds, because heldIndex can place unread entries
    // in date order alone.
    completeRows();
    beginResetModel();
    // Column and order are set before the edit row is rebound, since the place of the blank row
    // depends on them.
    m_sortColumn = column;
    m_sortOrder = order;
    applySort();
    rebindEditRow();
    endResetModel();
    emit sortChanged(column, order);
}

void RegisterModel::applySort()
{
    completeRows();
    orderHeldRows();
}

void RegisterModel::orderHeldRows() const
{
    // Sorting moves indices, not entries: the entries stay shared with the
    // list they came from and a re-sort of 100,000 rows copies no text.
    const int count = int(m_rows.size());
    // The order is rebuilt when the count differs. Code that changes the entries clears m_order
    // first, because a new list of equal length would otherwise start from the old order.
    if (m_order.size() != count) {
        m_order.resize(count);
        std::iota(m_order.begin(), m_order.end(), 0);
    }
    const int column = m_sortColumn;
    const bool ascending = m_sortOrder == Qt::AscendingOrder;
    const QList<RegisterEntry> &rows = m_rows;
    // Descending order swaps the answers but leaves ties alone. In a date sort, equal dates tie
    // completely and the stable sort keeps the order they had: A on the 1st, then B and C on the
    // 2nd, arrive as A, B, C and show newest first as B, C, A.
    const auto before = [&rows, column, ascending](int x, int y) {
        const RegisterEntry &a = rows.at(x);
        const RegisterEntry &b = rows.at(y);
        if (lessByColumn(a, b, column))
            return ascending;
        if (lessByColumn(b, a, column))
            return !ascending;
        // Equal keys: the later date first, in both directions.
        return a.transaction.date > b.transaction.date;
    };
    // The register arrives oldest first: nothing to do for that order.
    if (!std::is_sorted(m_order.begin(), m_order.end(), before))
        std::stable_sort(m_order.begin(), m_order.end(), before);
}

// Finds the edited entry again by its id, or by the empty id for the opening row, and stores its
// new row. When the entry is gone the blank row becomes the target.
void RegisterModel::rebindEditRow()
{
    if (m_editRow < 0)
        return;
    completeRows();
    for (int i = 0; i < m_order.size(); ++i) {
        const QString &id = m_rows.at(m_order.at(i)).transaction.id;
        if (m_editingOpeningRow ? id.isEmpty() : id == m_editTransactionId) {
            m_editRow = rowOfEntryIndex(i);
            return;
        }
    }
    m_editRow = -1;
    m_editTransactionId.clear();
    m_editingOpeningRow = false;
}

// m_readAll is cleared first because updateEntries starts with completeRows, which would otherwise
// run a long read for a list about to be replaced.
void RegisterModel::setRows(const QList<RegisterEntry> &entries)
{
    // Whatever was still to be read is replaced unread.
    m_readAll = nullptr;
    m_unread = 0;
    updateEntries([&entries](QList<RegisterEntry> &rows) { rows = entries; });
}

void RegisterModel::setNewestRows(
    const QList<RegisterEntry> &newest, int total, std::function<QList<RegisterEntry>()> readAll)
{
    if (total <= int(newest.size()) || !readAll) {
        setRows(newest);
        return;
    }
    // The newest entries are one end of the list in date order; under another column they may be
    // scattered, and unread rows could not be given a place.
    if (m_sortColumn != RegisterColumn::Date) {
        setRows(readAll());
        return;
    }
    // Whatever the list before still had to read is dropped unread.
    m_readAll = nullptr;
    ++m_newestRowsGeneration;
    // m_unread and m_readAll are set inside the change, after the completeRows call that opens
    // updateEntries; set earlier, the rest would be read at once. For 300 entries out of a total
    // of 1000, m_unread becomes 700 and the view sees 1001 rows.
    updateEntries([&](QList<RegisterEntry> &rows) {
        rows = newest;
        m_unread = total - int(newest.size());
        m_readAll = std::move(readAll);
    });
    // The rest right after the first paint. A view paints once its window
    // is shown and exposed, which may come many turns later.
    if (m_paintedView) {
        // One filter serves several lists set before the paint comes; the read then uses the
        // latest readAll.
        if (!m_waitingForPaint) {
            m_waitingForPaint = true;
            m_paintedView->installEventFilter(this);
        }
        return;
    }
    scheduleCompleteRows();
}

// The old view gives up its filter before the pointer moves on. Call this before setNewestRows,
// which looks at m_paintedView to choose between waiting for a paint and the next turn.
void RegisterModel::readRestAfterPaintOf(QWidget *view)
{
    if (m_paintedView && m_waitingForPaint)
        m_paintedView->removeEventFilter(this);
    m_waitingForPaint = false;
    m_paintedView = view;
}

// A filter sees the paint before the widget does, so the read is scheduled rather than run here,
// and the event is passed on.
bool RegisterModel::eventFilter(QObject *watched, QEvent *event)
{
    if (m_waitingForPaint && watched == m_paintedView && event->type() == QEvent::Paint) {
        m_waitingForPaint = false;
        m_paintedView->removeEventFilter(this);
        scheduleCompleteRows();
    }
    return QAbstractTableModel::eventFilter(watched, event);
}

void RegisterModel::scheduleCompleteRows()
{
    // The model is the timer's context, so a model destroyed in the meantime drops the call. The
    // generation is captured by value to compare with the count at that later time.
    QTimer::singleShot(0, this, [this, generation = m_newestRowsGeneration]() {
        if (generation == m_newestRowsGeneration)
            completeRows();
    });
}

void RegisterModel::completeRows() const
{
    if (!m_readAll)
        return;
    // The function is taken out of the member before it runs, so a nested call finds nothing to
    // read and returns. The member is also set to null because a moved-from std::function has no
    // promised state.
    const std::function<QList<RegisterEntry>()> readAll = std::move(m_readAll);
    m_readAll = nullptr;
    const int shown = entryCount();
    m_rows = readAll();
    m_unread = 0;
    m_order.clear();
    orderHeldRows();
    // An equal count needs no signal, as the views already have that many rows. The reset is
    // queued because this can run in the middle of a view's call to data.
    if (int(m_rows.size()) != shown) {
        // The ledger changed between the two reads (a write would reload the
        // rows anyway): show the rows as read now.
        auto *self = const_cast<RegisterModel *>(this);
        QMetaObject::invokeMethod(
            self,
            [self]() {
                self->beginResetModel();
                self->rebindEditRow();
                self->endResetModel();
            },
            Qt::QueuedConnection);
    }
}

void RegisterModel::updateEntries(const std::function<void(QList<RegisterEntry> &)> &change)
{
    completeRows();
    beginResetModel();
    change(m_rows);
    m_order.clear();
    orderHeldRows();
    m_editRow = -1;
    m_editTransactionId.clear();
    m_editingOpeningRow = false;
    clearEditBuffer();
    endResetModel();
}

QString RegisterModel::shownPayee(const Transaction &t)
{
    // The opening row is made from the account's starting balance, not
    // stored: it is named in the interface language.
    return t.id.isEmpty() ? tr("Opening Balance") : t.payee;
}

// Starts the next entry with the last committed date, or today's when there is none. The pristine
// copy is taken last, so bufferChanged is false afterwards.
void RegisterModel::clearEditBuffer()
{
    editDate = lastDate.isEmpty() ? registerDateText(QDate::currentDate()) : lastDate;
    editCheckNumber.clear();
    editPayee.clear();
    editMemo.clear();
    editCategory.clear();
    editPayment.clear();
    editDeposit.clear();
    editCleared.clear();
    editCategoryId.clear();
    m_pristine = bufferTexts();
}

// Fills the buffer but does not set the edit row; that is left to setEditRow. For an amount of
// -1250, Payment gets the text of 1250 and Deposit is empty; a zero amount goes to Deposit.
void RegisterModel::loadEditBuffer(const Transaction &t, const QString &categoryName)
{
    editDate = registerDateText(t.date);
    editCheckNumber = t.checkNumber;
    editPayee = shownPayee(t);
    editMemo = t.memo;
    editCategory = categoryName;
    editCategoryId = t.categoryId;
    if (t.amount < 0) {
        editPayment = amountText(-t.amount);
        editDeposit.clear();
    } else {
        editPayment.clear();
        editDeposit = amountText(t.amount);
    }
    editCleared = clearedText(t);
    m_pristine = bufferTexts();
}

RegisterModel::BufferTexts RegisterModel::bufferTexts() const
{
    BufferTexts texts;
    for (int column = RegisterColumn::Date; column <= RegisterColumn::Cleared; ++column)
        texts[column] = bufferField(column);
    // Slots 0 to 7 are the columns Date to Cleared and slot 8 is the category id. Balance is also
    // numbered 8, so this slot must not go through bufferField.
    texts[CategoryIdSlot] = editCategoryId;
    return texts;
}

void RegisterModel::setBufferTexts(const BufferTexts &texts, const BufferTexts &pristine)
{
    for (int column = RegisterColumn::Date; column <= RegisterColumn::Cleared; ++column)
        setBufferField(column, texts[column]);
    editCategoryId = texts[CategoryIdSlot];
    m_pristine = pristine;
}

// Binds the edit to a row and repaints the rows affected; the buffer is not touched. Load it
// first, so that the repaint shows the new texts.
void RegisterModel::setEditRow(int row)
{
    const int oldRow = m_editRow;
    const int blank = blankRow();
    m_editRow = row;
    if (row >= 0 && hasEntry(row)) {
        m_editTransactionId = rowAt(row).transaction.id;
        // An empty id on a stored row marks the opening balance; the flag tells it from the blank
        // row, whose id is empty as well.
        m_editingOpeningRow = m_editTransactionId.isEmpty();
    } else {
        m_editTransactionId.clear();
        m_editingOpeningRow = false;
    }
    if (oldRow >= 0)
        emitRowChanged(oldRow);
    if (row >= 0)
        emitRowChanged(row);
    // The blank row shows its placeholders only while it is the target.
    if ((oldRow < 0) != (row < 0))
        emitRowChanged(blank);
}

void RegisterModel::emitRowChanged(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    emit dataChanged(index(row, 0), index(row, RegisterColumn::Count - 1));
}
