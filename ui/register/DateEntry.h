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

// Reads "M/d/yyyy", "MM/dd/yyyy" and the two-digit-year forms "M/d/yy" and
// "MM/dd/yy" (00-49 mean 2000-2049, 50-99 mean 1950-1999); fallback when
// the text names no date.
QDate parseTypedDate(const QString &text, const QDate &fallback);

// "M/d/yyyy" (3/7/2024) whatever the locale; empty for an invalid date.
QString dateEntryText(const QDate &date);
