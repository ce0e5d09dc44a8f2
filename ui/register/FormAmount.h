#pragma once

#include "Enumerations.h"

#include <QString>

class QDoubleSpinBox;

// How the form dialogs type amounts: a magnitude in the account's currency,
// two decimals (cents) for every currency except JPY, which is typed and
// stored in whole yen.

// 1 for JPY, 100 for the other currencies.
int minorUnitsPerUnit(Currency currency);

// A typed magnitude in minor units, rounded half away from zero.
qint64 amountToMinorUnits(double value, Currency currency);

// Minor units as the value a spin box shows.
double minorUnitsToAmount(qint64 minorUnits, Currency currency);

// Gives an amount spin box the currency's decimals, prefix ("$ ", "¥ ", ...)
// and range (0 or minus the largest amount, up to the largest amount the
// register takes). The shown value keeps its magnitude.
void configureAmountSpinBox(QDoubleSpinBox *box, Currency currency, bool allowNegative = false);

// Shows an amount given in minor units (a magnitude where the box takes no
// negative values). An amount beyond the range (an old import) widens the
// range instead of being cut down to it.
void setAmountValue(QDoubleSpinBox *box, qint64 minorUnits, Currency currency);
