#pragma once

#include <QDoubleSpinBox>

#include <optional>

// Amount spin box with two decimals whose decimal-point key jumps past the
// decimal separator. Callers set range, prefix and suffix.
class SmartAmountField final : public QDoubleSpinBox
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SmartAmountField)

public:
    explicit SmartAmountField(QWidget *parent = nullptr);

    // The amount the text names right now, or nothing when the text is not
    // a number (empty, a lone sign, letters) or lies outside the range. Read
    // this instead of value() where typed text must never silently become
    // the previous value or 0.00.
    std::optional<double> typedValue() const;
    bool hasValidAmount() const { return typedValue().has_value(); }
    // typedValue() in minor units: 100 per unit for cents, 1 for whole yen.
    // Halves round away from zero.
    std::optional<qint64> typedMinorUnits(int minorUnitsPerUnit = 100) const;

    // The spin box's own validation, except that group separators must stand
    // between groups of three digits: Qt alone reads "1,2,3" as 123.
    QValidator::State validate(QString &input, int &pos) const override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
