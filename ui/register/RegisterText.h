#pragma once

#include "Enumerations.h"

#include <QDate>
#include <QString>

// Text rules of the register's cells: how typed dates and amounts are read
// and how stored amounts are written back. Amounts are minor units of the
// register's currency: cents, or whole yen for JPY.

// Reads the interface language's short date form (3/7/2024 or 03/07/24 in
// English, 07.03.2024 in German), leading and trailing blanks ignored. A
// two-digit year means 2000-2049 for 00-49 and 1950-1999 for 50-99. Invalid
// when the text names no date.
QDate parseRegisterDate(const QString &text);

// The register's date text: the short date form of the interface language.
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
