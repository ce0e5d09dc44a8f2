/*
 * Converts between the decimal value of a spin box and whole minor units, and sets the box up for
 * a currency. Both conversions share one factor, so an amount must be read back with the currency
 * it was shown in.
 */
#include "FormAmount.h"

#include "Money.h"
#include "RegisterText.h"

#include <QDoubleSpinBox>

#include <cmath>

int minorUnitsPerUnit(Currency currency)
{
    return currency == Currency::JPY ? 1 : 100;
}

qint64 amountToMinorUnits(double value, Currency currency)
{
    // Binary doubles fall just short of some products: 0.29 * 100 is 28.999999999999996, which a
    // plain cast would cut to 28 cents.
    return static_cast<qint64>(std::round(value * minorUnitsPerUnit(currency)));
}

double minorUnitsToAmount(qint64 minorUnits, Currency currency)
{
    return static_cast<double>(minorUnits) / minorUnitsPerUnit(currency);
}

void configureAmountSpinBox(QDoubleSpinBox *box, Currency currency, bool allowNegative)
{
    if (!box)
        return;
    const double magnitude = box->value();
    // The register's largest amount is far below the 2^53 limit of exact
    // doubles, so every minor unit survives the spin box.
    const double max = minorUnitsToAmount(maxRegisterAmount(currency), currency);
    // Decimals come before the range, because setRange rounds its limits to the decimals in force.
    box->setDecimals(currency == Currency::JPY ? 0 : 2);
    box->setRange(allowNegative ? -max : 0.0, max);
    box->setPrefix(currencySymbol(currency) + QLatin1Char(' '));
    box->setValue(magnitude);
}

void setAmountValue(QDoubleSpinBox *box, qint64 minorUnits, Currency currency)
{
    if (!box)
        return;
    const double value = minorUnitsToAmount(minorUnits, currency);
    // A spin box silently clamps values outside its range, so the limit has to move before
    // setValue.
    if (value > box->maximum())
        box->setMaximum(value);
    if (value < box->minimum())
        box->setMinimum(value);
    box->setValue(value);
}
