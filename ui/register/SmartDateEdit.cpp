/*
 * Keeps a date in m_date beside the text being typed, and the two can differ: typing leaves m_date
 * alone, while shortcut keys and the calendar write it and then redraw the text. parsedDate() and
 * typedDate() both read the text and differ in the fallback date they hand to the parser.
 */
#include "SmartDateEdit.h"

#include "DateEntry.h"

#include <QAction>
#include <QKeyEvent>

SmartDateEdit::SmartDateEdit(QWidget *parent) : RegisterLineEdit(parent), m_date(QDate::currentDate())
{
    updateText();
    QAction *calendarAction = addAction(calendarIcon(palette()), QLineEdit::TrailingPosition);
    calendarAction->setObjectName(QStringLiteral("calendarAction"));
    calendarAction->setToolTip(tr("Open calendar (F4)"));
    connect(calendarAction, &QAction::triggered, this, &SmartDateEdit::openCalendarPopup);
}

QDate SmartDateEdit::parsedDate() const
{
    return parseTypedDate(text(), m_date);
}

QDate SmartDateEdit::typedDate() const
{
    return parseTypedDate(text(), QDate());
}

void SmartDateEdit::updateText()
{
    setText(dateEntryText(m_date));
    selectAll();
}

void SmartDateEdit::openCalendarPopup()
{
    openCalendarPopupFor(this, parsedDate(), [this](const QDate &date) {
        m_date = date;
        updateText();
    });
}

void SmartDateEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F4
        || (event->key() == Qt::Key_Down && (event->modifiers() & Qt::AltModifier))) {
        openCalendarPopup();
        event->accept();
        return;
    }

    // The shortcut starts from the stored date, not the typed text, and works on a copy that is
    // kept just when the key was handled.
    QDate date = m_date;
    if (applyDateShortcut(event, date)) {
        m_date = date;
        updateText();
        event->accept();
        return;
    }
    RegisterLineEdit::keyPressEvent(event);
}
