#pragma once

#include "Enumerations.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

// Reading the dates and amounts of import files: one day/month order per
// file, decimal commas, and amounts in the minor units of the account they
// go to.
namespace ImportValues {

// How the slashed dates of a file are written, as far as its rows tell.
enum class DayMonthOrder { Unknown, MonthFirst, DayFirst };

// MonthFirst when some cell can only be month-first (03/24/2022) and none
// only day-first, DayFirst the other way round, Unknown when no cell tells
// or the cells disagree.
DayMonthOrder detectDayMonthOrder(const QStringList &cells);

// The order a date format writes day and month in; Unknown when it has no
// day or no month field.
DayMonthOrder formatOrder(const QString &format);

// A date by one format; two-digit years 00-49 are 2000-2049, 50-99 are
// 1950-1999.
QDate dateWithFormat(const QString &text, const QString &format);

// Automatic recognition with the file's order: ISO and year-first forms,
// then the slashed forms, month-first before day-first unless the file is
// day-first. Invalid when nothing fits.
QDate automaticDate(const QString &text, DayMonthOrder order);

// A money text in hundredths of the unit: "12,50" and "1.234,56" as well
// as "1,234.56", "(5.00)" and currency signs; empty when it is no amount.
std::optional<qint64> hundredths(const QString &text);

// Hundredths of a unit as minor units of the currency: unchanged for the
// two-decimal currencies, whole yen (halves away from zero) for JPY.
qint64 minorUnits(qint64 hundredths, Currency currency);

// A new random (version 4) UUID, without braces, for a row an import writes.
QString newId();

} // namespace ImportValues
