/*
 * Turns keys, calendar clicks and typed text into dates for the date entry widgets, and dates back
 * into text. None of these functions keeps state: the caller passes the current date in and stores
 * the result itself. The calendar popup answers later through a callback, while the other
 * functions answer at once.
 */
#include "DateEntry.h"

#include "DateText.h"
#include "Money.h"

#include <QCalendarWidget>
#include <QFont>
#include <QIcon>
#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

QIcon calendarIcon(const QPalette &palette)
{
    QPixmap pixmap(16, 16);
    // A new pixmap has undefined contents, so it is cleared before the glyph is drawn.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("Material Icons"));
    font.setPixelSize(16);
    painter.setFont(font);
    painter.setPen(palette.color(QPalette::PlaceholderText));
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QString(QChar(0xE935)));
    painter.end();
    return QIcon(pixmap);
}

bool applyDateShortcut(const QKeyEvent *event, QDate &date)
{
    if (!date.isValid())
        date = QDate::currentDate();
    // The produced character is tested instead of the key code, so the keyboard layout decides
    // which key is "+". Keys without text, such as arrows, fail the length check.
    const QString key = event->text().toLower();
    if (key.size() != 1)
        return false;

    const QDate start = date;
    const int weekday = start.dayOfWeek(); // 1 Monday .. 7 Sunday
    switch (key.at(0).unicode()) {
    case u't':
        date = QDate::currentDate();
        return true;
    case u'+':
    case u'=':
        date = start.addDays(1);
        return true;
    case u'-':
        date = start.addDays(-1);
        return true;
    case u'm':
        date = QDate(start.year(), start.month(), 1);
        return true;
    case u'h':
        // daysInMonth handles month lengths and leap years, so February ends on the 28th or 29th.
        date = QDate(start.year(), start.month(), start.daysInMonth());
        return true;
    case u'y':
        date = QDate(start.year(), 1, 1);
        return true;
    case u'r':
        date = QDate(start.year(), 12, 31);
        return true;
    // From Wednesday the 13th, weekday is 3 and the result is Sunday the 10th. A Sunday stays
    // where it is.
    case u'w':
        // These two keys always use a Sunday-to-Saturday week.
        date = start.addDays(weekday == 7 ? 0 : -weekday);
        return true;
    case u'k':
        // From Wednesday the 13th, 6 - 3 adds three days and gives Saturday the 16th. Sunday is 7
        // in Qt and would step back a day, so it gets its own six days.
        date = start.addDays(weekday == 7 ? 6 : 6 - weekday);
        return true;
    default:
        break;
    }
    return false;
}

void openCalendarPopupFor(
    QWidget *anchor, const QDate &start, const std::function<void(const QDate &)> &onChosen)
{
    auto *calendar = new QCalendarWidget(anchor);
    calendar->setWindowFlags(Qt::Popup);
    calendar->setAttribute(Qt::WA_DeleteOnClose);
    calendar->setFirstDayOfWeek(static_cast<Qt::DayOfWeek>(weekStartDay()));
    calendar->setLocale(interfaceLocale());
    calendar->setSelectedDate(start.isValid() ? start : QDate::currentDate());
    calendar->setGridVisible(true);

    // Only a click chooses: moving through the grid with the keyboard (and
    // Return, which emits activated) leaves the field alone.
    QPointer<QCalendarWidget> guard(calendar);
    // The callback may end up destroying the popup, hence the guarded pointer before closing it.
    // Using anchor as context drops the connection when the anchor is destroyed.
    QObject::connect(calendar, &QCalendarWidget::clicked, anchor, [guard, onChosen](QDate date) {
        onChosen(date);
        if (guard)
            guard->close();
    });

    calendar->move(anchor->mapToGlobal(QPoint(0, anchor->height())));
    calendar->show();
    // DateField::focusOutEvent recognises this focus reason and does not commit half-typed text
    // while the popup opens.
    calendar->setFocus(Qt::PopupFocusReason);
}

QDate parseTypedDate(const QString &text, const QDate &fallback)
{
    const QDate date = parseShortDate(text);
    return date.isValid() ? date : fallback;
}

QString dateEntryText(const QDate &date)
{
    return shortDateText(date);
}
