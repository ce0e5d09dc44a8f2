#pragma once

#include "Enumerations.h"

#include <QDate>
#include <QString>

// Text rules of the register's cells: how typed dates and amounts are read
// and how stored amounts are written back. Amounts are minor units of the
// register's currency: cents, or whole yen for JPY.

// Reads "M/d/yyyy", "MM/dd/yyyy", "M/d/yy" and "MM/dd/yy". A two-digit year
// means 2000-2049 for 00-49 and 1950-1999 for 50-99. Invalid when no form
// fits.
QDate parseRegisterDate(const QString &text);

// "M/d/yyyy", the register's date text.
QString registerDateText(const QDate &date);

// The register's amount text for a currency: grouped digits, no symbol,
// two decimals except for JPY.
QString registerAmountText(qint64 amount, Currency currency);

enum class AmountParseError { None, NotANumber, OutOfRange, TooManyDecimals };

// Strict reading of a typed amount: an optional "-", the currency's symbol,
// "," digit groups and at most the currency's decimals (a third decimal is
// rounded, halves away from zero, as parseMoney does). Anything else is
// refused instead of becoming 0. The largest magnitude accepted is
// maxRegisterAmount() minor units.
AmountParseError parseRegisterAmount(const QString &text, Currency currency, qint64 *amount);

qint64 maxRegisterAmount(Currency currency);
