/*
 * Builds a welcome page as a window of its own and checks its buttons, texts, colours and its
 * layout at extreme sizes, finding the parts by object name. The layout tests set the size before
 * showing the page, wait until it is exposed and then poll with the QTRY macros, since a scroll
 * area may need further events to settle. The tests of texts and colours never show the page. The
 * palette is shared by the whole application, so init() sets it to light before each test and data
 * row.
 */
#include "TestEnvironment.h"
#include "ThemeManager.h"
#include "WelcomeScreen.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

class WelcomeScreenTest final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void buttonsEmitTheirOwnSignal();
    void texts();
    void coloursFollowPaletteAtConstruction_data();
    void coloursFollowPaletteAtConstruction();
    void wideWindowKeepsColumnCentred();
    void narrowWindowWrapsInsteadOfScrollingSideways();
    void lowWindowScrollsVertically();
};

void WelcomeScreenTest::initTestCase()
{
    TestEnvironment::pinLocaleAndTimeZone();
}

void WelcomeScreenTest::init()
{
    QApplication::setPalette(ThemeManager::lightPalette());
}

void WelcomeScreenTest::buttonsEmitTheirOwnSignal()
{
    WelcomeScreen page(nullptr);
    page.resize(800, 700);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    QSignalSpy create(&page, &WelcomeScreen::createAccountRequested);
    QSignalSpy signIn(&page, &WelcomeScreen::signInRequested);
    auto *createButton = page.findChild<QPushButton *>(QStringLiteral("createAccountButton"));
    auto *link = page.findChild<QPushButton *>(QStringLiteral("signInLink"));
    // Stops here if either button was renamed, before a null pointer is clicked.
    QVERIFY(createButton && link);

    QTest::mouseClick(createButton, Qt::LeftButton);
    QCOMPARE(create.count(), 1);
    QCOMPARE(signIn.count(), 0);

    QTest::mouseClick(link, Qt::LeftButton);
    // The counts run on from the first click: create must stay at 1 while signIn goes from 0 to 1,
    // so neither button triggers the other's signal.
    QCOMPARE(create.count(), 1);
    QCOMPARE(signIn.count(), 1);
}

void WelcomeScreenTest::texts()
{
    WelcomeScreen page(nullptr);
    QCOMPARE(page.findChild<QLabel *>(QStringLiteral("welcomeHeadline"))->text(),
        QStringLiteral("Welcome to\nTavrin Tallyworth"));
    QCOMPARE(
        page.findChild<QLabel *>(QStringLiteral("welcomeHeadline"))->property("tavrFontRole").toInt(), 5);
    QCOMPARE(
        page.findChild<QLabel *>(QStringLiteral("howItWorksTitle"))->text(), QStringLiteral("How it works"));
    QStringList steps;
    // The step labels share one object name and come back in child order, so the comparison pins
    // their number and order as well as their words.
    const QList<QLabel *> stepLabels = page.findChildren<QLabel *>(QStringLiteral("stepText"));
    for (const QLabel *step : stepLabels)
        steps << step->text();
    QCOMPARE(steps,
        QStringList({ QStringLiteral("Add an account (checking, savings, credit card, or any account you'd "
                                     "like to track)."),
            QStringLiteral("Record transactions as you spend."),
            QStringLiteral("Reconcile when your statement arrives.") }));
    const auto *icon = page.findChild<QLabel *>(QStringLiteral("welcomeIcon"));
    QVERIFY(!icon->pixmap().isNull());
    // QPixmap::size() counts device pixels, not logical ones.
    QCOMPARE(icon->pixmap().size(), QSize(80, 80));
}

void WelcomeScreenTest::coloursFollowPaletteAtConstruction_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("subtitle");
    QTest::addColumn<QString>("border");

    QTest::newRow("light") << false << QStringLiteral("#4A6358") << QStringLiteral("#D8E0DB");
    QTest::newRow("dark") << true << QStringLiteral("#8FAF9F") << QStringLiteral("#2A4038");
}

void WelcomeScreenTest::coloursFollowPaletteAtConstruction()
{
    QFETCH(bool, dark);
    QFETCH(QString, subtitle);
    QFETCH(QString, border);

    // Has to come before the page is built, because the colours are taken from the palette during
    // construction.
    QApplication::setPalette(dark ? ThemeManager::darkPalette() : ThemeManager::lightPalette());
    WelcomeScreen page(nullptr);
    QCOMPARE(page.findChild<QLabel *>(QStringLiteral("welcomeSubtitle"))->styleSheet(),
        QStringLiteral("color: %1;").arg(subtitle));
    // The id selector keeps the border on the card itself; without it the widgets inside would
    // inherit the rule too.
    QCOMPARE(page.findChild<QWidget *>(QStringLiteral("HowItWorksCard"))->styleSheet(),
        QStringLiteral("#HowItWorksCard { border: 1px solid %1; border-radius: 10px; }").arg(border));

    // A later theme change does not restyle the page.
    QApplication::setPalette(dark ? ThemeManager::lightPalette() : ThemeManager::darkPalette());
    QCOMPARE(page.findChild<QLabel *>(QStringLiteral("welcomeSubtitle"))->styleSheet(),
        QStringLiteral("color: %1;").arg(subtitle));
}

void WelcomeScreenTest::wideWindowKeepsColumnCentred()
{
    WelcomeScreen page(nullptr);
    page.resize(1400, 900);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    auto *column = page.findChild<QWidget *>(QStringLiteral("welcomeColumn"));
    // The column stops growing at 560 although the window offers 1400.
    QTRY_COMPARE(column->width(), 560);
    auto *scroll = page.findChild<QScrollArea *>(QStringLiteral("welcomeScroll"));
    const int viewportWidth = scroll->viewport()->width();
    // One pixel of rounding is allowed. In a viewport 1400 wide the column covers 420 to 979,
    // whose integer centre is 699, against a middle of 700.
    QVERIFY(qAbs(column->geometry().center().x() - viewportWidth / 2) <= 1);
}

void WelcomeScreenTest::narrowWindowWrapsInsteadOfScrollingSideways()
{
    WelcomeScreen page(nullptr);
    page.resize(320, 900);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    auto *scroll = page.findChild<QScrollArea *>(QStringLiteral("welcomeScroll"));
    QCOMPARE(scroll->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // With the horizontal bar switched off, content wider than the viewport would be cut off with
    // no way to reach it.
    QTRY_VERIFY(scroll->widget()->width() <= scroll->viewport()->width());
    const QList<QLabel *> stepLabels = page.findChildren<QLabel *>(QStringLiteral("stepText"));
    for (const QLabel *step : stepLabels) {
        QVERIFY(step->wordWrap());
        // Maps the right edge of the label into viewport coordinates, so the margins of the
        // widgets around it count as well.
        QVERIFY(step->mapTo(scroll->viewport(), QPoint(step->width(), 0)).x() <= scroll->viewport()->width());
    }
    auto *headline = page.findChild<QLabel *>(QStringLiteral("welcomeHeadline"));
    QVERIFY(headline->wordWrap());
}

void WelcomeScreenTest::lowWindowScrollsVertically()
{
    WelcomeScreen page(nullptr);
    page.resize(700, 250);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    auto *scroll = page.findChild<QScrollArea *>(QStringLiteral("welcomeScroll"));
    QTRY_VERIFY(scroll->verticalScrollBar()->isVisible());
    // A maximum above 0 means there is hidden content to scroll to, not just a bar on display.
    QVERIFY(scroll->verticalScrollBar()->maximum() > 0);
    QVERIFY(!scroll->horizontalScrollBar()->isVisible());
}

QTEST_MAIN(WelcomeScreenTest)
#include "tst_welcomescreen.moc"
