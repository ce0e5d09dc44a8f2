// The register's keyboard: the key filter, field-to-field movement and the
// copy of the cell above. Part of RegisterScreen.
#include "RegisterScreen.h"

#include "PayeeMemoEditor.h"
#include "RegisterDelegate.h"
#include "RegisterModel.h"
#include "RegisterTableView.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

using PayeeMemoEditor::containerOf;

// Sees events before the watched widget does. Returning true swallows a key, so neither an open
// editor nor the table acts on it; false lets it through. The Return tests run from Ctrl to Alt to
// plain, so Ctrl+Alt+Return commits. Tab is not matched here: focusNextPrevChild handles it.
bool RegisterScreen::eventFilter(QObject *watched, QEvent *event)
{
    // The columns follow the width of the view.
    if (watched == m_table->viewport() && event->type() == QEvent::Resize)
        fitColumns();
    auto *widget = qobject_cast<QWidget *>(watched);
    // Editors live inside the table, so keys typed in an open cell are caught as well as those
    // pressed on the table itself. Keys from elsewhere on the screen are left alone.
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
        // The blank row has no details to show, but the key is still swallowed so it does not
        // reach the editor.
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
    // Ctrl+N is the one key for a new transaction, here and in the main
    // window's menu; Ctrl+I is the menu's Import and passes on.
    if (key == Qt::Key_N && ctrl && !shift) {
        insertNew();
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

// Return works in two steps. On a closed cell it opens the editor, or the transaction form if the
// cell is the amount of a split. With an editor already open it stores the text and moves on,
// which after the last field commits the row.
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

// Walks from the given column and skips hidden ones; -1 means there is none left in that
// direction. With column 3 hidden, forward from 2 gives 4, provided 4 is not past Cleared. The
// balance is never returned, so callers treat a cursor standing there as a case of its own.
int RegisterScreen::nextField(int column, bool forward) const
{
    for (int c = forward ? column + 1 : column - 1; c >= 0 && c <= RegisterColumn::Cleared;
         c += forward ? 1 : -1) {
        if (!m_table->isColumnHidden(c))
            return c;
    }
    return -1;
}

// Starts one step outside the range, at -1 or just after Cleared, so that the outermost field is
// itself tested.
int RegisterScreen::firstVisibleField(bool forward) const
{
    return nextField(forward ? -1 : RegisterColumn::Cleared + 1, forward);
}

// Puts the open editor's text into the model before the cursor moves. It checks nothing; a bad
// date or amount is refused when the row is committed. Without an open editor it does nothing.
void RegisterScreen::commitEditorData()
{
    const QModelIndex current = m_table->currentIndex();
    QWidget *editor = editorAt(current);
    if (!editor)
        return;
    m_delegate->setModelData(editor, m_model, current);
    // The combined payee and memo editor is closed explicitly. Focus goes to the table first, so
    // it is not inside the container as that closes, and NoHint keeps the view from opening
    // another cell by itself: the caller picks the next one.
    if (editor->objectName() == PayeeMemoEditor::containerName) {
        m_table->setFocus();
        emit m_delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

// The step taken by Return. Past the last visible field it commits the row, which is where it
// differs from focusNextField. From the balance it goes to the first visible field.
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

// Goes back one field and stops quietly at the first. From the balance it enters the last visible
// field.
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
    // The payee cell holds two inputs with the memo second, so going backwards has to enter at the
    // memo. Other editors have no such container and keep their own focus.
    if (QWidget *container = containerOf(editorAt(previous))) {
        if (auto *memo = container->findChild<QWidget *>(QStringLiteral("memoEdit")))
            memo->setFocus(Qt::BacktabFocusReason);
    }
}

// The Tab step. It stays within the row: at the last visible field the text is stored and the
// cursor remains, with no commit.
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
        // While the cell changes, listeners to the selection model, the view included, are not
        // told. The block ends before the editor opens.
        const QSignalBlocker blocker(m_table->selectionModel());
        m_table->setCurrentIndex(next);
    }
    // The view did not hear of the change, so it must be told to repaint, or the old cell could
    // still look current.
    m_table->viewport()->update();
    openEditorAt(next);
}

// The Shift+Tab step. Unlike advanceToPreviousField it does not leave the balance column.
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
    if (QWidget *container = containerOf(editorAt(previous))) {
        if (auto *memo = container->findChild<QWidget *>(QStringLiteral("memoEdit")))
            memo->setFocus(Qt::BacktabFocusReason);
    }
}

// Qt calls this when Tab or Shift+Tab is about to move the focus. Within the table it reports the
// move as done even at the first or last field, so Tab does not carry the user out of the
// register.
bool RegisterScreen::focusNextPrevChild(bool next)
{
    QWidget *focused = QApplication::focusWidget();
    if (!m_table->hasFocus() && !(focused && m_table->isAncestorOf(focused)))
        return QWidget::focusNextPrevChild(next);
    if (!focused) {
        next ? focusNextField() : focusPreviousField();
        return true;
    }
    // Inside the combined editor, Tab from the payee goes to the memo and Shift+Tab from the memo
    // goes back, both within the same cell. In the other directions the cell itself is left.
    if (QWidget *container = containerOf(focused)) {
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

// Takes the text as displayed in the row above and enters it as if it had been typed. The first
// row has nothing above it and is left alone.
void RegisterScreen::copyFromAbove()
{
    const QModelIndex current = m_table->currentIndex();
    if (!current.isValid() || current.row() == 0)
        return;
    const QString text = m_model->index(current.row() - 1, current.column()).data(Qt::DisplayRole).toString();
    m_model->setData(current, text, Qt::EditRole);
    // An open editor keeps its own text, which goes to the model when the cell is left. It must
    // show the copy too, or the old text would overwrite it.
    if (auto *lineEdit = qobject_cast<QLineEdit *>(editorAt(current)))
        lineEdit->setText(text);
}
