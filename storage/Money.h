#pragma once

#include "Enumerations.h"

#include <QString>

// Money is a signed 64-bit count of minor units (cents; whole yen for JPY).

// "$" for USD, CAD, AUD and any unknown value; "€", "£", "¥".
QString currencySymbol(Currency currency);

// "-$1,234.56", "¥1,500": sign, symbol, English digit grouping, decimals.
QString formatMoney(qint64 amount, Currency currency);

// As formatMoney without the symbol: "-1,234.56".
QString formatAmount(qint64 amount, Currency currency);

// Reads typed or imported text ("$1,234.56", "-12.5"). Returns 0 for empty or
// unparseable text, including text whose value is not finite or does not fit
// in 64 bits.
qint64 parseMoney(const QString &text, Currency currency);

// The program-wide first day of the week, numbered as Qt::DayOfWeek (1 Monday
// .. 7 Sunday). Initialised on first use from the default locale; assign
// through the reference to change it.
int &weekStartDay();
