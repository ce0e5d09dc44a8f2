/*
 * Drives a status bar and an eliding label through their public calls and checks what a user would
 * see. The bar's child labels are read back by object name, so those names are part of what is
 * pinned here. Tests that ask whether a label is visible put the bar in a shown main window,
 * because a widget counts as visible only when its ancestors are shown; the others use a bare
 * widget. The palette belongs to the whole application and is shared state: init() makes it light
 * again before each test and each data row.
 */
#include "ElidedLabel.h"
#include "StatusBar.h"
#include "TestEnvironment.h"
#include "ThemeManager.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QPainter>
#include <QProgressBar>
#include <QTest>
#include <QTranslator>

class StatusBarTest final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void startsOfflineWithProgressHidden();
    void accountCountWithoutCatalogue();
    void accountCountFollowsCataloguePlurals_data();
    void accountCountFollowsCataloguePlurals();
    void recurringDue_data();
    void recurringDue();
    void progressAndTimedMessages();
    void timedMessageExpires();
    void messageNeverSharesTheLeftSide_data();
    void messageNeverSharesTheLeftSide();
    void applyThemeColours();
    void texts_areNeverMarkup();

    void elidedLabelSizes();
    void elidedLabelPaintsEllipsis();

private:
    // Searches children at any depth by object name and gives null when none matches.
    QLabel *label(StatusBar &bar, const char *name);
};

// QtTest calls this once, before the first init().
void StatusBarTest::initTestCase()
{
    TestEnvironment::pinLocaleAndTimeZone();
}

// Runs before every test and every data row, so the dark palette left behind by recurringDue() or
// applyThemeColours() does not reach the next one.
void StatusBarTest::init()
{
    QApplication::setPalette(ThemeManager::lightPalette());
}

QLabel *StatusBarTest::label(StatusBar &bar, const char *name)
{
    return bar.findChild<QLabel *>(QLatin1String(name));
}

void StatusBarTest::startsOfflineWithProgressHidden()
{
    QMainWindow window;
    // On the heap because the main window takes ownership of its status bar and deletes it.
    auto *bar = new StatusBar(&window);
    window.setStatusBar(bar);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QCOMPARE(label(*bar, "syncLabel")->text(), QStringLiteral("Offline"));
    QVERIFY(label(*bar, "syncLabel")->isVisible());
    QVERIFY(label(*bar, "accountCountLabel")->isVisible());
    QVERIFY(!label(*bar, "progressLabel")->isVisible());
    auto *busy = bar->findChild<QProgressBar *>(QStringLiteral("busyIndicator"));
    QVERIFY(!busy->isVisible());
    // Minimum and maximum both 0 put a QProgressBar in its busy state, where it shows movement
    // instead of a percentage.
    QCOMPARE(busy->minimum(), 0);
    QCOMPARE(busy->maximum(), 0);
    // A property that was never set also reads as 0, so this holds both for role 0 and for a label
    // without a role.
    QCOMPARE(label(*bar, "syncLabel")->property("tavrFontRole").toInt(), 0);
    // Compared as an exact string, so even a change of spacing in the style sheet has to be
    // repeated here.
    QCOMPARE(bar->styleSheet(),
        QStringLiteral("QStatusBar {  padding: 2px 4px;}QStatusBar::item { border: none; }"));
}

// With no translator installed the source text comes through: the number is filled in, but "(s)"
// stays as written for 1 and 0 alike.
void StatusBarTest::accountCountWithoutCatalogue()
{
    StatusBar bar;
    bar.setAccountCount(1);
    QCOMPARE(label(bar, "accountCountLabel")->text(), QStringLiteral("1 account(s)"));
    bar.setAccountCount(0);
    QCOMPARE(label(bar, "accountCountLabel")->text(), QStringLiteral("0 account(s)"));
}

void StatusBarTest::accountCountFollowsCataloguePlurals_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text");

    QTest::newRow("de one") << QStringLiteral("de") << 1 << QStringLiteral("1 Konto");
    QTest::newRow("de many") << QStringLiteral("de") << 3 << QStringLiteral("3 Konten");
    // French uses the singular for 0, so this row fails if the form is chosen by testing for
    // exactly 1.
    QTest::newRow("fr zero is singular") << QStringLiteral("fr") << 0 << QStringLiteral("0 compte");
    QTest::newRow("fr many") << QStringLiteral("fr") << 2 << QStringLiteral("2 comptes");
    QTest::newRow("es many") << QStringLiteral("es") << 5 << QStringLiteral("5 cuentas");
    // Japanese has one form for all counts and places the number inside the phrase, so the
    // translation must decide where it goes.
    QTest::newRow("ja") << QStringLiteral("ja") << 4 << QStringLiteral("口座 4 件");
}

void StatusBarTest::accountCountFollowsCataloguePlurals()
{
    QFETCH(QString, language);
    QFETCH(int, count);
    QFETCH(QString, text);

    QTranslator translator;
    // "de" loads :/i18n/tallyworth_de.qm from the compiled-in resources; a catalogue that is
    // missing ends the row here.
    QVERIFY(translator.load(QStringLiteral(":/i18n/tallyworth_%1.qm").arg(language)));
    QApplication::installTranslator(&translator);
    StatusBar bar;
    bar.setAccountCount(count);
    // The text is copied and the translator taken out before the comparison, because a failing
    // QCOMPARE returns at once and would skip the removal.
    const QString shown = label(bar, "accountCountLabel")->text();
    QApplication::removeTranslator(&translator);
    QCOMPARE(shown, text);
}

// The text and style columns are read only when "shown" is true, so the hidden rows leave them
// empty.
void StatusBarTest::recurringDue_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("style");

    QTest::newRow("three, light") << false << 3 << true << QStringLiteral("  •  3 recurring due")
                                  << QStringLiteral("color: #e65100; font-weight: bold;");
    QTest::newRow("one, dark") << true << 1 << true << QStringLiteral("  •  1 recurring due")
                               << QStringLiteral("color: #ffa726; font-weight: bold;");
    QTest::newRow("zero hides") << false << 0 << false << QString() << QString();
    QTest::newRow("negative hides") << false << -2 << false << QString() << QString();
}

void StatusBarTest::recurringDue()
{
    QFETCH(bool, dark);
    QFETCH(int, count);
    QFETCH(bool, shown);
    QFETCH(QString, text);
    QFETCH(QString, style);

    // Must come before setRecurringDue(), which picks the colour from the palette in force at that
    // moment.
    QApplication::setPalette(dark ? ThemeManager::darkPalette() : ThemeManager::lightPalette());
    QMainWindow window;
    auto *bar = new StatusBar(&window);
    window.setStatusBar(bar);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QLabel *due = label(*bar, "recurringDueLabel");
    // Shows the label first, so that the rows with 0 and -2 prove it gets hidden again rather than
    // that it never appeared.
    bar->setRecurringDue(5);
    QVERIFY(due->isVisible());
    bar->setRecurringDue(count);
    QCOMPARE(due->isVisible(), shown);
    if (shown) {
        QCOMPARE(due->text(), text);
        QCOMPARE(due->styleSheet(), style);
    }
}

void StatusBarTest::progressAndTimedMessages()
{
    QMainWindow window;
    auto *bar = new StatusBar(&window);
    window.setStatusBar(bar);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    auto *busy = bar->findChild<QProgressBar *>(QStringLiteral("busyIndicator"));
    QLabel *progress = label(*bar, "progressLabel");
    bar->showProgress(QStringLiteral("Checking for updates…"));
    QVERIFY(busy->isVisible());
    QVERIFY(progress->isVisible());
    QCOMPARE(progress->text(), QStringLiteral("Checking for updates…"));

    // Posting a message also ends the progress display: both progress widgets disappear without a
    // call to hideProgress().
    bar->showTimedMessage(QStringLiteral("You are up to date"), 0);
    QVERIFY(!busy->isVisible());
    QVERIFY(!progress->isVisible());
    QCOMPARE(bar->currentMessage(), QStringLiteral("You are up to date"));
    // The permanent sync label stays while a message covers the left side.
    QVERIFY(label(*bar, "syncLabel")->isVisible());

    // Progress is started again so that the checks after it depend on hideProgress() and not on
    // the message above.
    bar->showProgress(QStringLiteral("Again"));
    bar->hideProgress();
    QVERIFY(!busy->isVisible());
    QVERIFY(!progress->isVisible());
}

void StatusBarTest::timedMessageExpires()
{
    StatusBar bar;
    bar.showTimedMessage(QStringLiteral("Posted 2 recurring transactions"), 50);
    QCOMPARE(bar.currentMessage(), QStringLiteral("Posted 2 recurring transactions"));
    // The macro keeps the event loop running while it polls, which lets the 50 ms timer fire; 2000
    // ms is only the upper limit for a slow machine.
    QTRY_VERIFY_WITH_TIMEOUT(bar.currentMessage().isEmpty(), 2000);
}

void StatusBarTest::messageNeverSharesTheLeftSide_data()
{
    QTest::addColumn<bool>("messageBeforeShow");
    QTest::addColumn<bool>("dueDuringMessage");

    // The main window posts "Auto-posted ..." while it is being built,
    // before it is shown; the due count may change while a message stands.
    QTest::newRow("message, then the window is shown") << true << false;
    // Raising the count from 2 to 3 would normally show the due label, which must stay hidden
    // under the message.
    QTest::newRow("due count set while a message stands") << false << true;
    QTest::newRow("both") << true << true;
}

void StatusBarTest::messageNeverSharesTheLeftSide()
{
    QFETCH(bool, messageBeforeShow);
    QFETCH(bool, dueDuringMessage);

    QMainWindow window;
    auto *bar = new StatusBar(&window);
    window.setStatusBar(bar);
    bar->setAccountCount(4);
    // A count of 2 makes the due label want to be seen, so its absence later can only come from
    // the message.
    bar->setRecurringDue(2);
    // Showing a window also shows the children that were not hidden explicitly, so a message
    // posted this early must still keep the labels hidden afterwards.
    if (messageBeforeShow)
        bar->showTimedMessage(QStringLiteral("Auto-posted 2 recurring transactions"), 0);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (!messageBeforeShow)
        bar->showTimedMessage(QStringLiteral("Signed in"), 0);
    if (dueDuringMessage)
        bar->setRecurringDue(3);

    QLabel *count = label(*bar, "accountCountLabel");
    QLabel *due = label(*bar, "recurringDueLabel");
    // Makes sure the message still stands, since the two checks below mean nothing without it.
    QVERIFY(!bar->currentMessage().isEmpty());
    QVERIFY2(!count->isVisible(), "the account count is drawn under the message");
    QVERIFY2(!due->isVisible(), "the due count is drawn under the message");

    // When the message goes, both come back.
    bar->clearMessage();
    QVERIFY(count->isVisible());
    QVERIFY(due->isVisible());
    // A count set while the label was covered must not be lost: the rows that set 3 under the
    // message read 3 here, the other one still reads 2.
    QCOMPARE(due->text(), dueDuringMessage ? QStringLiteral("  •  3 recurring due") : QStringLiteral("  •  2 recurring due"));
}

void StatusBarTest::applyThemeColours()
{
    StatusBar bar;
    bar.applyTheme();
    QCOMPARE(label(bar, "syncLabel")->styleSheet(), QStringLiteral("color: #2A3D33;"));
    QCOMPARE(label(bar, "accountCountLabel")->styleSheet(), QStringLiteral("color: #2A3D33;"));

    // Set under the light palette, which gives #e65100. Restyled for the dark palette it would
    // read #ffa726, as in the "one, dark" row.
    bar.setRecurringDue(2);
    QApplication::setPalette(ThemeManager::darkPalette());
    bar.applyTheme();
    QCOMPARE(label(bar, "syncLabel")->styleSheet(), QStringLiteral("color: #8FAF9F;"));
    QCOMPARE(label(bar, "accountCountLabel")->styleSheet(), QStringLiteral("color: #8FAF9F;"));
    // The due colour is chosen when the count is set, not by applyTheme.
    QCOMPARE(
        label(bar, "recurringDueLabel")->styleSheet(), QStringLiteral("color: #e65100; font-weight: bold;"));
}

void StatusBarTest::texts_areNeverMarkup()
{
    StatusBar bar;
    bar.setSyncText(QStringLiteral("<b>Sync failed</b>"));
    // QLabel guesses the format by default and would take this text for rich text; PlainText makes
    // it show the tags as characters.
    QCOMPARE(label(bar, "syncLabel")->textFormat(), Qt::PlainText);
    ElidedLabel elided;
    QCOMPARE(elided.textFormat(), Qt::PlainText);
}

void StatusBarTest::elidedLabelSizes()
{
    ElidedLabel label;
    QCOMPARE(label.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(label.sizePolicy().verticalPolicy(), QSizePolicy::Preferred);
    QCOMPARE(label.fullText(), QString());

    // Measured with the label's own font, so the expected sizes hold whatever font the machine
    // provides.
    const QFontMetrics metrics(label.font());
    label.setFullText(QStringLiteral("Checking"));
    QCOMPARE(label.text(), QStringLiteral("Checking"));
    const int shortWidth = label.sizeHint().width();
    QCOMPARE(shortWidth, metrics.horizontalAdvance(QStringLiteral("Checking")));
    QCOMPARE(label.sizeHint().height(), metrics.height());

    label.setFullText(QStringLiteral("Everyday Checking at the Credit Union"));
    QVERIFY(label.sizeHint().width() > shortWidth);
    // A minimum width of 0 lets a layout squeeze the label below its text, while the size hint
    // still asks for the full name; the height stays one line.
    QCOMPARE(label.minimumSizeHint(), QSize(0, metrics.height()));
}

void StatusBarTest::elidedLabelPaintsEllipsis()
{
    const QString name = QStringLiteral("Everyday Checking at the Credit Union");
    ElidedLabel label;
    label.setFullText(name);
    label.resize(80, label.sizeHint().height());

    QImage painted(label.size(), QImage::Format_ARGB32);
    painted.fill(Qt::white);
    // Empty render flags leave out the window background, so the label is drawn on the white fill
    // just like the expected image.
    label.render(&painted, QPoint(), QRegion(), QWidget::RenderFlags());

    QImage expected(label.size(), QImage::Format_ARGB32);
    expected.fill(Qt::white);
    {
        // The inner block ends the painter before the image it draws on is compared.
        QPainter painter(&expected);
        painter.setFont(label.font());
        painter.setPen(label.palette().color(label.foregroundRole()));
        const QString elided = QFontMetrics(label.font()).elidedText(name, Qt::ElideRight, 80);
        // Proves that 80 pixels really are too narrow for the name; otherwise the comparison would
        // pass without any eliding.
        QVERIFY(elided.endsWith(QChar(0x2026)));
        painter.drawText(QRect(QPoint(), label.size()), int(label.alignment()), elided);
    }
    QCOMPARE(painted, expected);

    // A wider label shows the whole name.
    label.resize(label.sizeHint().width() + 10, label.height());
    QImage wide(label.size(), QImage::Format_ARGB32);
    wide.fill(Qt::white);
    label.render(&wide, QPoint(), QRegion(), QWidget::RenderFlags());
    QVERIFY(wide != expected);
}

QTEST_MAIN(StatusBarTest)
#include "tst_statusbar.moc"
