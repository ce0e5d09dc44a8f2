/*
 * Steers the keyboard in the register's table, so that leaving one cell leads to the next field
 * instead of out of the table. Key presses pass through event() first, which turns Tab into an
 * arrow step. What it lets through can reach focusNextPrevChild() or keyPressEvent(), and both
 * hand field moves to the screen. An editor closed with a next or previous hint makes its move
 * later, from a zero timer, and m_pendingMoves counts the moves still waiting.
 */
#include "RegisterTableView.h"

#include "RegisterModel.h"
#include "RegisterScreen.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

RegisterTableView::RegisterTableView(QWidget *parent) : QTableView(parent)
{ }

void RegisterTableView::keyboardSearch(const QString &search)
{
    Q_UNUSED(search)
}

bool RegisterTableView::focusInsidePayeeMemoEditor() const
{
    // Climbs from the focused widget through its parents, so focus on a child inside the payee
    // editor counts too. With no focus widget the loop does not run and the answer is false.
    for (QWidget *w = QApplication::focusWidget(); w; w = w->parentWidget()) {
        if (w->objectName() == QLatin1String("PayeeMemoEditor"))
            return true;
    }
    return false;
}

bool RegisterTableView::event(QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *keyEvent = static_cast<QKeyEvent *>(event);
        const bool shift = keyEvent->modifiers() & Qt::ShiftModifier;
        const bool forward = keyEvent->key() == Qt::Key_Tab && !shift;
        const bool backward = keyEvent->key() == Qt::Key_Backtab || (keyEvent->key() == Qt::Key_Tab && shift);
        if ((forward || backward) && !focusInsidePayeeMemoEditor()) {
            // The arrow goes to the base event(), which comes back through this class's
            // keyPressEvent() and moveCursor(). A Right step that would land on Balance therefore
            // ends on Cleared before the cell is opened.
            QKeyEvent arrow(QEvent::KeyPress, forward ? Qt::Key_Right : Qt::Key_Left, Qt::NoModifier);
            QTableView::event(&arrow);
            const QModelIndex current = currentIndex();
            if (current.isValid())
                edit(current);
            return true;
        }
    }
    return QTableView::event(event);
}

void RegisterTableView::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (m_screen) {
        if (key == Qt::Key_Backtab || (key == Qt::Key_Tab && (modifiers & Qt::ShiftModifier))) {
            m_screen->focusPreviousField();
            event->accept();
            return;
        }
        if (key == Qt::Key_Tab) {
            m_screen->focusNextField();
            event->accept();
            return;
        }
        // The keypad's Enter key carries KeypadModifier, so that bit is masked out. With Ctrl or
        // another modifier held, the key goes to the base class.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && (modifiers & ~Qt::KeypadModifier) == 0) {
            const QModelIndex current = currentIndex();
            auto *registerModel = qobject_cast<RegisterModel *>(model());
            // The order matters: rowAt() is asked only after the index is valid, the cast has
            // succeeded and hasEntry() has confirmed the row.
            if (current.isValid() && registerModel && registerModel->hasEntry(current.row())
                && registerModel->rowAt(current.row()).transaction.isSplit
                && (current.column() == RegisterColumn::Category
                    || current.column() == RegisterColumn::Payment
                    || current.column() == RegisterColumn::Deposit)) {
                m_screen->editSplits(current.row());
                event->accept();
                return;
            }
        }
    }
    QTableView::keyPressEvent(event);
}

bool RegisterTableView::focusNextPrevChild(bool next)
{
    if (!m_screen)
        return QTableView::focusNextPrevChild(next);
    if (focusInsidePayeeMemoEditor())
        return m_screen->focusNextPrevChild(next);
    if (next)
        m_screen->focusNextField();
    else
        m_screen->focusPreviousField();
    // True tells Qt that the focus change is done. With false, it would go on to treat Tab as an
    // ordinary key press.
    return true;
}

void RegisterTableView::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    // The delegate's queued commit after Return arrives for an editor this
    // view has already released.
    if (editor && editor->property("registerEditorReleased").toBool())
        return;
    if (hint != QAbstractItemDelegate::EditNextItem && hint != QAbstractItemDelegate::EditPreviousItem) {
        QTableView::closeEditor(editor, hint);
        if (m_screen)
            m_screen->editorClosed();
        return;
    }
    // Row and column are kept as plain numbers because a QModelIndex may be stale by the time the
    // timer fires.
    const QModelIndex current = currentIndex();
    const int row = current.row();
    const int column = current.column();
    const bool forward = hint == QAbstractItemDelegate::EditNextItem;
    // NoHint keeps the base class from opening a neighbouring cell itself, which would compete
    // with the move queued below.
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    ++m_pendingMoves;
    QTimer::singleShot(0, this, [this, row, column, forward]() {
        // Counted down before the early return, so that isMovingToNextField() cannot stay true
        // when the screen or model has gone.
        --m_pendingMoves;
        if (!m_screen || !model())
            return;
        const QModelIndex cell = model()->index(row, column);
        if (cell.isValid())
            setCurrentIndex(cell);
        if (forward)
            m_screen->focusNextField();
        else
            m_screen->focusPreviousField();
        // Tab on the last field opens nothing: the field work has ended.
        m_screen->editorClosed();
    });
}

void RegisterTableView::commitData(QWidget *editor)
{
    // An editor without this property yields false and commits as usual. A released one must not
    // write its text into the model again.
    if (editor && editor->property("registerEditorReleased").toBool())
        return;
    QTableView::commitData(editor);
}

QModelIndex RegisterTableView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    // The base class picks the target first, so the Balance rule covers every cursor action and
    // not just the arrows. An invalid index is passed on as it is.
    const QModelIndex index = QTableView::moveCursor(cursorAction, modifiers);
    if (index.isValid() && index.column() == RegisterColumn::Balance)
        return index.sibling(index.row(), RegisterColumn::Cleared);
    return index;
}
