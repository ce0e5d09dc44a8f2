/*
 * Reads typed money amounts without passing off unfinished text as a number. The stricter
 * validate() decides what counts as complete, both for the spin box while typing and for
 * typedValue(), on which hasValidAmount() and typedMinorUnits() are built. Key handling is
 * separate and only stops a second decimal separator from being typed.
 */
#include "SmartAmountField.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>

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
    // A copy, because validate() takes its text by reference and may change it. The text still
    // includes the prefix and suffix, which valueFromText() strips.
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
    // Rounding is needed because binary fractions fall short: 19.99 * 100 comes out just under
    // 1999, and a bare cast would give 1998.
    const double scaled = std::round(*amount * minorUnitsPerUnit);
    // The qint64 limit is about 9.22e18, and casting a double beyond it is undefined, so larger
    // values are refused a little earlier.
    if (std::fabs(scaled) >= 9.0e18)
        return std::nullopt;
    return static_cast<qint64>(scaled);
}

QValidator::State SmartAmountField::validate(QString &input, int &pos) const
{
    const QValidator::State state = QDoubleSpinBox::validate(input, pos);
    if (state != QValidator::Acceptable)
        return state;

    // Prefix and suffix are cut off first, since the pattern below is anchored at both ends and
    // would fail on a currency sign.
    QString number = input;
    if (!prefix().isEmpty() && number.startsWith(prefix()))
        number.remove(0, prefix().size());
    if (!suffix().isEmpty() && number.endsWith(suffix()))
        number.chop(suffix().size());
    number = number.trimmed();

    const QString group = locale().groupSeparator();
    if (group.isEmpty() || !number.contains(group))
        return state;
    const QString decimal = locale().decimalPoint();
    // Both separators are escaped because either may be a dot, which would otherwise match any
    // character. "1,234.50" passes, while "1,2,3" and "12,34" stay Intermediate.
    const QRegularExpression wellGrouped(
        QStringLiteral("^[-+]?\\d{1,3}(?:%1\\d{3})+(?:%2\\d*)?$")
            .arg(QRegularExpression::escape(group), QRegularExpression::escape(decimal)));
    // Still being typed ("1,23" on the way to "1,234"): keep it, but do not
    // take it as an amount.
    return wellGrouped.match(number).hasMatch() ? QValidator::Acceptable : QValidator::Intermediate;
}

void SmartAmountField::keyPressEvent(QKeyEvent *event)
{
    const QString keyText = event->text();
    // Keys without text, such as the arrows, go straight on; at(0) below needs at least one
    // character.
    if (keyText.isEmpty()) {
        QDoubleSpinBox::keyPressEvent(event);
        return;
    }

    const QString decimalPoint = locale().decimalPoint();
    const QChar separator = decimalPoint.isEmpty() ? QLatin1Char('.') : decimalPoint.at(0);
    const QChar typed = keyText.at(0);
    QLineEdit *edit = lineEdit();
    const int separatorAt = edit->text().indexOf(separator);
    // Comma and dot both count as the decimal key, whatever the locale. With the cursor before the
    // separator in "12.00", either key moves it to just before the zeros and inserts nothing.
    // Without a separator in the text, the key is typed normally.
    if ((typed == separator || typed == QLatin1Char(',') || typed == QLatin1Char('.')) && separatorAt >= 0) {
        edit->deselect();
        edit->setCursorPosition(separatorAt + 1);
        event->accept();
        return;
    }
    QDoubleSpinBox::keyPressEvent(event);
}
