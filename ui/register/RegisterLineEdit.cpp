/*
 * Lets a visible completer popup take Return or Enter before the line edit sees it; other events
 * go to QLineEdit.
 */
#include "RegisterLineEdit.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QKeyEvent>

RegisterLineEdit::RegisterLineEdit(QWidget *parent) : QLineEdit(parent)
{ }

bool RegisterLineEdit::event(QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *keyEvent = static_cast<QKeyEvent *>(event);
        const int key = keyEvent->key();
        QCompleter *popupCompleter = completer();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && popupCompleter && popupCompleter->popup()
            && popupCompleter->popup()->isVisible()) {
            QAbstractItemView *popup = popupCompleter->popup();
            const QModelIndex current = popup->currentIndex();
            // With no highlighted entry the typed text stays and the key just closes the popup.
            if (current.isValid())
                setText(current.data(Qt::DisplayRole).toString());
            popup->hide();
            // Accepted and answered with true, so QLineEdit emits no returnPressed.
            event->accept();
            return true;
        }
    }
    return QLineEdit::event(event);
}
