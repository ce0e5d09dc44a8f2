#pragma once

#include <QDate>
#include <QString>

#include <functional>

class QIcon;
class QKeyEvent;
class QPalette;
class QWidget;

// Shared pieces of the two date entry widgets (DateField, SmartDateEdit).

// The 16 x 16 calendar glyph of the "Material Icons" font in the palette's
// placeholder-text colour.
QIcon calendarIcon(const QPalette &palette);

// Applies a one-letter date key (t, +, =, -, m, h, y, r, w, k; upper case
// too) to date and returns true, or returns false and leaves date alone.
// An invalid date starts from today.
bool applyDateShortcut(const QKeyEvent *event, QDate &date);

// Shows a calendar popup below anchor with start (or today) selected and
// hands a clicked date to onChosen. The popup deletes itself when closed.
void openCalendarPopupFor(
    QWidget *anchor, const QDate &start, const std::function<void(const QDate &)> &onChosen);

// Reads the interface language's short date form, with one or two digits
// for day and month and a two-digit year for 2000-2049 (00-49) or 1950-1999
// (50-99): 3/15/2024, 03/05/24 in English. fallback when the text names no
// date.
QDate parseTypedDate(const QString &text, const QDate &fallback);

// The short date form of the interface language (3/7/2024 in English,
// 07.03.2024 in German); empty for an invalid date.
QString dateEntryText(const QDate &date);
