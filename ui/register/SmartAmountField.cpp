#include "SmartAmountField.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>

#include <cmath>

SmartAmountField::SmartAmountField(QWidget *parent) : QDoubleSpinBox(parent)
{
    setDecimals(2);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Unfinished text reverts to the last accepted amount on focus-out; it
    // is never read as zero.
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
}

std::optional<double> SmartAmountField::typedValue() const
{
    QString current = text();
    int position = 0;
    if (validate(current, position) != QValidator::Acceptable)
        return std::nullopt;
    const double amount = valueFromText(current);
    if (!std::isfinite(amount) || amount < minimum() || amount > maximum())
        return std::nullopt;
    return amount;
}

std::optional<qint64> SmartAmountField::typedMinorUnits(int minorUnitsPerUnit) const
{
    const std::optional<double> amount = typedValue();
    if (!amount)
        return std::nullopt;
    const double scaled = std::round(*amount * minorUnitsPerUnit);
    if (std::fabs(scaled) >= 9.0e18)
        return std::nullopt;
    return static_cast<qint64>(scaled);
}

void SmartAmountField::keyPressEvent(QKeyEvent *event)
{
    const QString keyText = event->text();
    if (keyText.isEmpty()) {
        QDoubleSpinBox::keyPressEvent(event);
        return;
    }

    const QString decimalPoint = locale().decimalPoint();
    const QChar separator = decimalPoint.isEmpty() ? QLatin1Char('.') : decimalPoint.at(0);
    const QChar typed = keyText.at(0);
    QLineEdit *edit = lineEdit();
    const int separatorAt = edit->text().indexOf(separator);
    if ((typed == separator || typed == QLatin1Char(',') || typed == QLatin1Char('.')) && separatorAt >= 0) {
        edit->deselect();
        edit->setCursorPosition(separatorAt + 1);
        event->accept();
        return;
    }
    QDoubleSpinBox::keyPressEvent(event);
}
