/*
 * Handles keys while the completion popup is open, before QCompleter sees them. Tab and Shift+Tab
 * put the chosen completion into the widget, announce it through activated(), hide the popup and
 * then move on: to the memo line inside a payee editor, otherwise by committing and closing the
 * cell's editor in the enclosing item view. Return with Ctrl or Alt takes a highlighted entry and
 * passes the key to the widget. Other keys, and all events while the popup is hidden, go to
 * QCompleter.
 */
#include "TabCompleter.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

TabCompleter::TabCompleter(QObject *parent) : QCompleter(parent)
{ }

TabCompleter::TabCompleter(const QStringList &words, QObject *parent) : QCompleter(words, parent)
{ }

TabCompleter::TabCompleter(QAbstractItemModel *model, QObject *parent) : QCompleter(model, parent)
{ }

QString TabCompleter::completionToTake() const
{
    const QModelIndex current = popup()->currentIndex();
    if (current.isValid())
        return current.data(Qt::DisplayRole).toString();
    if (!m_takeBestMatch)
        return QString();
    QAbstractItemModel *shown = completionModel();
    const int rows = shown ? shown->rowCount() : 0;
    if (rows == 0)
        return QString();
    // A subcategory is shown as "Parent > Name": its own name counts as well.
    const QString typed = completionPrefix();
    static const QString separator = QStringLiteral(" > ");
    for (int row = 0; row < rows; ++row) {
        const QString text = shown->index(row, completionColumn()).data(Qt::DisplayRole).toString();
        // For "Food > Groceries" the last separator is at 4 and is 3 long, so the name compared
        // starts at 7 and typing "gro" matches it.
        const int own = text.lastIndexOf(separator);
        if (text.startsWith(typed, Qt::CaseInsensitive)
            || (own >= 0 && text.mid(own + separator.size()).startsWith(typed, Qt::CaseInsensitive)))
            return text;
    }
    // Reached when the model matched the prefix by another rule, for example in the middle of a
    // word.
    return shown->index(0, completionColumn()).data(Qt::DisplayRole).toString();
}

bool TabCompleter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !popup() || !popup()->isVisible())
        return QCompleter::eventFilter(watched, event);
    auto *keyEvent = static_cast<QKeyEvent *>(event);
    const int key = keyEvent->key();
    const bool returnKey = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (returnKey && (keyEvent->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && widget()) {
        // Ctrl+Return saves and Alt+Return shows details even while the list
        // is open: take the highlighted entry, close the list and let the
        // key go on to the register.
        const QModelIndex current = popup()->currentIndex();
        if (current.isValid()) {
            const QString text = current.data(Qt::DisplayRole).toString();
            if (auto *lineEdit = qobject_cast<QLineEdit *>(widget()))
                lineEdit->setText(text);
            emit activated(text);
        }
        // Hidden before the key is sent on: if the key passes through this filter again, the
        // visibility test at the top lets it by instead of handling it twice.
        popup()->hide();
        QCoreApplication::sendEvent(widget(), keyEvent);
        return true;
    }
    if (key != Qt::Key_Tab && key != Qt::Key_Backtab)
        return QCompleter::eventFilter(watched, event);
    const bool backward = key == Qt::Key_Backtab || (keyEvent->modifiers() & Qt::ShiftModifier);

    const QString text = completionToTake();
    QWidget *target = widget();
    if (!text.isEmpty() && target) {
        if (auto *lineEdit = qobject_cast<QLineEdit *>(target)) {
            lineEdit->setText(text);
        } else if (auto *combo = qobject_cast<QComboBox *>(target)) {
            // Selecting the matching item keeps the combo's current index and data in step with
            // its text; setEditText() alone would leave the index as it was.
            const int item = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
            if (item >= 0)
                combo->setCurrentIndex(item);
            else
                combo->setEditText(text);
        }
        emit activated(text);
    }
    popup()->hide();
    if (!target)
        return true;

    for (QWidget *ancestor = target->parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        // The object names are the contract with the payee editor. Both Tab directions go to the
        // memo, and the cell's editor stays open.
        if (ancestor->objectName() == QLatin1String("PayeeMemoEditor")) {
            if (QWidget *memo = ancestor->findChild<QWidget *>(QStringLiteral("memoEdit")))
                memo->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    for (QWidget *ancestor = target->parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        auto *view = qobject_cast<QAbstractItemView *>(ancestor);
        if (!view)
            continue;
        // The cell's editor is the viewport's child (a combo box for the
        // category cell, not the line edit inside it).
        QWidget *editor = target;
        while (editor->parentWidget() && editor->parentWidget() != view->viewport())
            editor = editor->parentWidget();
        if (QAbstractItemDelegate *delegate = view->itemDelegate()) {
            // The commit must come before the close, while the editor still holds the value to be
            // written.
            emit delegate->commitData(editor);
            emit delegate->closeEditor(editor,
                backward ? QAbstractItemDelegate::EditPreviousItem : QAbstractItemDelegate::EditNextItem);
        }
        break;
    }
    return true;
}
