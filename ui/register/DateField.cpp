/*
 * Keeps a committed date in m_date beside the editable text, which may differ while the user
 * types. Typed text is committed when the field loses focus, whereas shortcut keys and setDate
 * commit at once. In these paths dateChanged is emitted only when the committed date really
 * changes.
 */
#include "DateField.h"

#include "DateEntry.h"

#include <QAction>
#include <QFocusEvent>
#include <QKeyEvent>

DateField::DateField(QWidget *parent) : QLineEdit(parent), m_date(QDate::currentDate())
{
    updateText();
    QAction *calendarAction = addAction(calendarIcon(palette()), QLineEdit::TrailingPosition);
    calendarAction->setObjectName(QStringLiteral("calendarAction"));
    calendarAction->setToolTip(tr("Open calendar (F4)"));
    connect(calendarAction, &QAction::triggered, this, &DateField::openCalendarPopup);
}

QDate DateField::parsedDate() const
{
    return parseTypedDate(text(), m_date);
}

void DateField::setDate(const QDate &date)
{
    if (date == m_date)
        return;
    // The date and the text are both updated before the signal, so a connected slot reads the new
    // value from either.
    m_date = date;
    updateText();
    emit dateChanged(date);
}

void DateField::updateText()
{
    setText(dateEntryText(m_date));
}

void DateField::openCalendarPopup()
{
    openCalendarPopupFor(this, parsedDate(), [this](const QDate &date) { setDate(date); });
}

void DateField::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F4
        || (event->key() == Qt::Key_Down && (event->modifiers() & Qt::AltModifier))) {
        openCalendarPopup();
        event->accept();
        return;
    }

    // Shortcuts start from the last committed date, not from half-typed text.
    QDate date = m_date;
    if (applyDateShortcut(event, date)) {
        if (date != m_date) {
            m_date = date;
            updateText();
            emit dateChanged(date);
        }
        // With the whole text selected, the next digit typed starts a new date instead of being
        // inserted into the old one.
        selectAll();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void DateField::focusOutEvent(QFocusEvent *event)
{
    // Our own calendar popup takes the focus only for a moment; the typed
    // text is committed when the user really leaves the field.
    if (event->reason() == Qt::PopupFocusReason) {
        QLineEdit::focusOutEvent(event);
        return;
    }
    const QDate date = parsedDate();
    if (date != m_date) {
        m_date = date;
        emit dateChanged(date);
    }
    // Runs even when the date is unchanged: unreadable text is replaced by the committed date, and
    // a short entry such as 03/05/24 is rewritten in the standard form.
    updateText();
    QLineEdit::focusOutEvent(event);
}
