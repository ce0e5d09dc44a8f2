// Controls stay readable in both themes: an unchecked check box or radio
// button shows its box or ring clearly against the window, as a checked one
// does.
#include "TestEnvironment.h"
#include "ThemeManager.h"

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QImage>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <cmath>

namespace {

// Relative luminance as WCAG defines it, from 0 for black to 1 for white. The three weights add up
// to 1, and green counts most because the eye is most sensitive to it.
double luminance(const QColor &colour)
{
    // Turns a stored 0 to 255 value into linear light, as the weights apply only to linear values.
    // A channel of 128 becomes about 0.50 after the division and about 0.216 after the curve, well
    // below half.
    const auto channel = [](double value) {
        value /= 255.0;
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green()) + 0.0722 * channel(colour.blue());
}

// The contrast ratio of two colours, 1 (none) to 21 (black on white).
double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter colour is always on top, so the order of the arguments doesn't matter. The 0.05
    // keeps black from dividing by zero: white on black is 1.05 / 0.05 = 21, and equal colours
    // give 1.
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// The strongest contrast any pixel of the indicator has with the window.
double indicatorContrast(QAbstractButton *button, QStyle::SubElement element)
{
    QStyleOptionButton option;
    // Copies the button's size, state and palette into the option, from which the style then works
    // out where the indicator lies in the button's own coordinates.
    option.initFrom(button);
    const QRect indicator = button->style()->subElementRect(element, &option, button);
    const QImage picture = button->grab().toImage();
    const QColor window = button->palette().color(QPalette::Window);
    // The rectangle is in logical pixels but the grabbed image in device pixels. At a ratio of 2,
    // point (4, 5) is read from pixel (8, 10); without the factor the loop would look at the wrong
    // part of the picture.
    const qreal ratio = picture.devicePixelRatio();
    // 1.0 is the lowest contrast there can be, so an empty indicator rectangle yields 1.0 and
    // fails the test's limit of 3.0.
    double strongest = 1.0;
    // bottom() and right() of a QRect are the last pixels inside it, hence the inclusive
    // comparisons.
    for (int y = indicator.top(); y <= indicator.bottom(); ++y) {
        for (int x = indicator.left(); x <= indicator.right(); ++x)
            strongest = qMax(strongest, contrast(picture.pixelColor(QPoint(int(x * ratio), int(y * ratio))), window));
    }
    return strongest;
}

} // namespace

class TestReadableControls final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestEnvironment::pinLocaleAndTimeZone(); }
    void uncheckedIndicatorsStandOut_data();
    void uncheckedIndicatorsStandOut();
};

void TestReadableControls::uncheckedIndicatorsStandOut_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("checked");
    // Four rows, both themes by both states. The checked rows hold the same limit as the unchecked
    // ones.
    for (const bool dark : { false, true }) {
        for (const bool checked : { false, true })
            QTest::addRow("%s, %s", dark ? "dark" : "light", checked ? "checked" : "unchecked") << dark << checked;
    }
}

void TestReadableControls::uncheckedIndicatorsStandOut()
{
    QFETCH(bool, dark);
    QFETCH(bool, checked);
    ThemeManager theme(nullptr);
    theme.setTheme(dark ? ThemeManager::Dark : ThemeManager::Light);

    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *box = new QCheckBox(QStringLiteral("Two-line rows"), &window);
    auto *radio = new QRadioButton(QStringLiteral("Payment"), &window);
    box->setChecked(checked);
    radio->setChecked(checked);
    layout->addWidget(box);
    layout->addWidget(radio);
    window.show();
    // The layout gives the buttons their size when the window is shown, and the indicator's place
    // is computed from that size, so measuring has to wait until here.
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // 3:1 is what user-interface parts need to be made out.
    const double boxContrast = indicatorContrast(box, QStyle::SE_CheckBoxIndicator);
    const double radioContrast = indicatorContrast(radio, QStyle::SE_RadioButtonIndicator);
    // The measured ratio goes into the message, so a failure tells how far below the limit the
    // control is.
    QVERIFY2(boxContrast >= 3.0, qPrintable(QStringLiteral("check box: %1").arg(boxContrast)));
    QVERIFY2(radioContrast >= 3.0, qPrintable(QStringLiteral("radio button: %1").arg(radioContrast)));
}

QTEST_MAIN(TestReadableControls)
#include "tst_readablecontrols.moc"
