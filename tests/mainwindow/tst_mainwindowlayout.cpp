// The main window's layout in every language and at every font size: the
// register's columns fit the default window with payee and memo taking the
// slack and widths the user set kept, and a font-size change lays out the
// open window at once (account rows, register columns).
#include "MainWindowFixture.h"

#include "AppState.h"
#include "InterfaceLanguage.h"
#include "MainWindow.h"
#include "RegisterModel.h"
#include "ThemeManager.h"

#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QSettings>
#include <QTableView>
#include <QTest>

namespace {

// Finds the table by its object name, at whatever depth it sits below the window. The window owns
// it, so the pointer is good only while that window lives.
QTableView *registerTable(const MainWindow &window)
{
    return window.findChild<QTableView *>(QStringLiteral("registerTable"));
}

// Brings the layout to rest before anything is measured. Handling one layout request can post
// another, for instance when a resized view lays out its own children, so a single pass may leave
// widths half done. The number of rounds is fixed, so the loop ends even if events keep coming.
void settle()
{
    for (int round = 0; round < 4; ++round) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
}

// Adds up the columns the user can see. Compared with the viewport's width, a smaller sum means a
// gap at the right edge and a larger one means the table has to scroll sideways.
int visibleColumnsWidth(const QTableView *table)
{
    int width = 0;
    for (int column = 0; column < table->model()->columnCount(); ++column) {
        if (!table->isColumnHidden(column))
            width += table->columnWidth(column);
    }
    return width;
}

// Every visible header section holds its text and the sort arrow.
QStringList cutHeaders(const QTableView *table)
{
    // Holds one entry per header that is too narrow, with its title, its width and the width it
    // needs, so a failing test names the columns. An empty list is the pass.
    QStringList cut;
    const QHeaderView *header = table->horizontalHeader();
    for (int column = 0; column < header->count(); ++column) {
        if (!header->isSectionHidden(column) && header->sectionSize(column) < header->sectionSizeHint(column))
            cut << QStringLiteral("%1 (%2 < %3)")
                       .arg(table->model()->headerData(column, Qt::Horizontal).toString())
                       .arg(header->sectionSize(column))
                       .arg(header->sectionSizeHint(column));
    }
    return cut;
}

// Rows of the account list whose texts are clipped (a label lower than its
// text, or reaching out of its row), or that are drawn over the next row.
QStringList crampedAccountRows(const QListWidget *list)
{
    QStringList cramped;
    for (int row = 0; row < list->count(); ++row) {
        // An item without a widget gives null here. Its label list is then empty and only the
        // overlap test below applies to it.
        const QWidget *widget = list->itemWidget(list->item(row));
        const QList<QLabel *> labels = widget ? widget->findChildren<QLabel *>() : QList<QLabel *>();
        for (const QLabel *label : labels) {
            // The label may sit in nested containers, so its corner is mapped into the row's
            // coordinates before the two rectangles are compared. A label 20 high at y 30 covers
            // 30 to 49 and sticks out of a row 45 high, which ends at 44.
            const QRect inRow(label->mapTo(widget, QPoint(0, 0)), label->size());
            if (label->height() < label->fontMetrics().height() || !widget->rect().contains(inRow))
                cramped << QStringLiteral("row %1: \"%2\" at %3,%4 %5x%6 in a row of %7x%8")
                               .arg(row)
                               .arg(label->text())
                               .arg(inRow.x())
                               .arg(inRow.y())
                               .arg(inRow.width())
                               .arg(inRow.height())
                               .arg(widget->width())
                               .arg(widget->height());
        }
        // QRect::bottom() is the last pixel inside the rectangle. A row at 0 with height 50 ends
        // at 49 and the next starts at 50, so touching rows pass; one shared pixel makes the two
        // equal and is reported.
        if (row + 1 < list->count()
            && list->visualItemRect(list->item(row)).bottom() >= list->visualItemRect(list->item(row + 1)).top())
            cramped << QStringLiteral("row %1 overlaps the next").arg(row);
    }
    return cramped;
}

} // namespace

// Lays out real windows on a ledger made by fillLedger() and measures them with the helpers above.
// Each test gets a new fixture from init(), and the windows are locals of the test, so they are
// gone before cleanup() drops the app they use.
class TestMainWindowLayout final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void registerFitsTheDefaultWindow_data();
    void registerFitsTheDefaultWindow();
    void userWidthsAreKept();
    void fontSizeLaysOutTheOpenWindow_data();
    void fontSizeLaysOutTheOpenWindow();

private:
    void fillLedger();

    std::unique_ptr<MainWindowFixture> m_fixture;
};

void TestMainWindowLayout::initTestCase()
{
    // Column widths follow the formatted dates and amounts, so locale and time zone are fixed
    // before any window is built.
    TestEnvironment::pinLocaleAndTimeZone();
    MainWindowFixture::registerIconFont();
}

void TestMainWindowLayout::init()
{
    m_fixture = std::make_unique<MainWindowFixture>();
    QVERIFY(m_fixture->isValid());
}

void TestMainWindowLayout::cleanup()
{
    // The font scale is read without an instance, so it does not go away with the fixture. It is
    // put back while the app still exists, or a test that stopped at 150 would hand that scale to
    // the next one.
    if (ThemeManager::fontScale() != 100)
        m_fixture->app()->themeManager()->setFontScale(100);
    m_fixture.reset();
}

// Makes three accounts with different details filled in, so that the rows of the account list
// differ in what they show, and gives the first one enough transactions for a long register. Call
// it before building the window.
void TestMainWindowLayout::fillLedger()
{
    MainWindowFixture::AccountSpec plan;
    plan.name = QStringLiteral("Everyday Checking");
    plan.institution = QStringLiteral("Riverside Credit Union");
    plan.last4 = QStringLiteral("0042");
    plan.startingBalance = 182500;
    const QString checking = m_fixture->addAccount(plan);
    // Clears the fields of the account before, so its institution and last digits are not carried
    // over.
    plan = {};
    plan.name = QStringLiteral("Rainy Day Savings");
    plan.type = AccountType::Savings;
    m_fixture->addAccount(plan);
    plan = {};
    plan.name = QStringLiteral("Travel Rewards Visa");
    plan.type = AccountType::CreditCard;
    plan.last4 = QStringLiteral("7781");
    m_fixture->addAccount(plan);
    // Multiplication and remainder bind equally and run left to right, so this is (day * 731) %
    // 9000. Day 0 gives -1299 and day 13 gives 9503 % 9000 = 503, hence -1802. The amounts vary in
    // length but stay between -1299 and -10298.
    for (int day = 0; day < 40; ++day)
        m_fixture->addTransaction(checking, QDate(2024, 9, 2).addDays(day), -(1299 + day * 731 % 9000));
    m_fixture->app()->setCurrentAccountId(checking);
}

void TestMainWindowLayout::registerFitsTheDefaultWindow_data()
{
    QTest::addColumn<QString>("language");
    // The rows come from the program's own list, so a language added there is tested without a
    // change here.
    const QStringList languages = InterfaceLanguage::all();
    for (const QString &language : languages)
        QTest::newRow(qPrintable(language)) << language;
}

void TestMainWindowLayout::registerFitsTheDefaultWindow()
{
    QFETCH(QString, language);
    // Made before the window, so the window's texts are created in this language, and destroyed
    // after it, because locals go in reverse order.
    const InterfaceLanguage speaking(language);
    QVERIFY(speaking.isValid());
    fillLedger();
    MainWindow window(m_fixture->app());
    // The widths below are only meaningful at the default size, so that size is confirmed first.
    QCOMPARE(window.size(), QSize(1280, 900));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    settle();

    QTableView *table = registerTable(window);
    QVERIFY2(!table->horizontalScrollBar()->isVisible(), "the register scrolls sideways in the default window");
    QVERIFY(visibleColumnsWidth(table) <= table->viewport()->width());
    const QStringList cut = cutHeaders(table);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
    // Payee and memo take the room the others leave: together they reach the
    // view's right edge.
    QCOMPARE(visibleColumnsWidth(table), table->viewport()->width());
    QVERIFY(table->columnWidth(RegisterColumn::Payee) > table->columnWidth(RegisterColumn::Memo));
}

void TestMainWindowLayout::userWidthsAreKept()
{
    fillLedger();
    {
        // The first window lives in its own scope and is destroyed before the second is built. The
        // width found there can then only come from what was kept, not from a window still open.
        MainWindow window(m_fixture->app());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        settle();
        QTableView *table = registerTable(window);
        // A drag on the header's section edge ends in resizeSection.
        table->horizontalHeader()->resizeSection(RegisterColumn::Category, 200);
        settle();
        QCOMPARE(table->columnWidth(RegisterColumn::Category), 200);
        QCOMPARE(visibleColumnsWidth(table), table->viewport()->width());

        // The window grows by 220 pixels. The set column must stay at 200 while the sum still
        // meets the viewport, so the other columns have to take up the difference.
        window.resize(1500, 900);
        settle();
        QCOMPARE(table->columnWidth(RegisterColumn::Category), 200);
        QCOMPARE(visibleColumnsWidth(table), table->viewport()->width());
        window.close();
    }
    MainWindow again(m_fixture->app());
    again.show();
    QVERIFY(QTest::qWaitForWindowExposed(&again));
    settle();
    QCOMPARE(registerTable(again)->columnWidth(RegisterColumn::Category), 200);
}

void TestMainWindowLayout::fontSizeLaysOutTheOpenWindow_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("scale");
    // Two languages at two scales give four rows, named like "de 150%".
    for (const QString &language : { QStringLiteral("en"), QStringLiteral("de") }) {
        for (const int scale : { 130, 150 })
            QTest::addRow("%s %d%%", qPrintable(language), scale) << language << scale;
    }
}

void TestMainWindowLayout::fontSizeLaysOutTheOpenWindow()
{
    QFETCH(QString, language);
    QFETCH(int, scale);
    const InterfaceLanguage speaking(language);
    fillLedger();
    MainWindow window(m_fixture->app());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    settle();
    QTableView *table = registerTable(window);
    // Measured at the normal scale, to compare with both the enlarged layout and the one after the
    // scale is set back.
    const int dateBefore = table->columnWidth(RegisterColumn::Date);
    const int rowBefore = table->verticalHeader()->defaultSectionSize();

    m_fixture->app()->themeManager()->setFontScale(scale);
    settle();

    const QStringList cramped = crampedAccountRows(window.accountListWidget());
    QVERIFY2(cramped.isEmpty(), qPrintable(cramped.join(QStringLiteral(", "))));
    const QStringList cut = cutHeaders(table);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
    QVERIFY(table->columnWidth(RegisterColumn::Date) > dateBefore);
    // Rows may already have had room to spare, so they need not grow, only not shrink. The next
    // check asks that they hold a line of the new font.
    QVERIFY(table->verticalHeader()->defaultSectionSize() >= rowBefore);
    const QFontMetrics rowFont(table->font());
    QVERIFY(table->verticalHeader()->defaultSectionSize() >= rowFont.height());
    // The entry row at the foot of the register stays in view, also when a
    // sideways scrollbar now takes some of the view's height.
    const QRect entry = table->visualRect(table->currentIndex());
    // The whole cell must lie inside the viewport, so a row cut by a single pixel fails. The
    // message gives its position for that case.
    QVERIFY2(table->currentIndex().isValid() && table->viewport()->rect().contains(entry),
        qPrintable(QStringLiteral("row %1 at %2..%3 in a view %4 high")
                       .arg(table->currentIndex().row())
                       .arg(entry.top())
                       .arg(entry.bottom())
                       .arg(table->viewport()->height())));

    // And back again: the columns narrow with the font.
    m_fixture->app()->themeManager()->setFontScale(100);
    settle();
    // Equality, not just a smaller width: going up and back must leave no remainder in the column.
    QCOMPARE(table->columnWidth(RegisterColumn::Date), dateBefore);
    QVERIFY(crampedAccountRows(window.accountListWidget()).isEmpty());
}

// Supplies main() with a QApplication, which widgets need. The moc include after it is required
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestMainWindowLayout)
#include "tst_mainwindowlayout.moc"
