#include "FormAmount.h"

#include "Money.h"

#include <QDoubleSpinBox>

#include <cmath>

namespace {

// 99,999,999.99 in cents; the same count of whole yen. Far below the 2^53
// limit of exact doubles, so every minor unit survives the spin box.
constexpr qint64 kMaxFormMinorUnits = Q_INT64_C(9999999999);

} // namespace

int minorUnitsPerUnit(Currency currency)
{
    return currency == Currency::JPY ? 1 : 100;
}

qint64 amountToMinorUnits(double value, Currency currency)
{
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
    const double max = minorUnitsToAmount(kMaxFormMinorUnits, currency);
    box->setDecimals(currency == Currency::JPY ? 0 : 2);
    box->setRange(allowNegative ? -max : 0.0, max);
    box->setPrefix(currencySymbol(currency) + QLatin1Char(' '));
    box->setValue(magnitude);
}
