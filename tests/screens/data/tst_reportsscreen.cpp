/*
 * Drives a reports screen over an application state built anew for each test, and checks its
 * tables, filters, run counts and CSV files. Records go in through the repositories, reach the
 * tables when the screen runs its reports, and for exports come back as bytes read from disk.
 * Tests find the screen's widgets by object name and operate them as a user would, then compare
 * cell text. Seeding comes before refresh(), because a hidden screen does not react to ledger
 * changes. Export tests must set the save-file hook before exporting, since the hook supplies the
 * path in place of a dialog.
 */
#include "ReportsScreen.h"

#include "Account.h"
#include "AccountRepository.h"
#include "AppState.h"
#include "Category.h"
#include "CategoryRepository.h"
#include "DataFileDialogs.h"
#include "DialogAnswerer.h"
#include "TestEnvironment.h"
#include "Transaction.h"
#include "TransactionRepository.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QUuid>

#include <memory>

namespace {

QString newId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// Gives the form the screen is expected to show, without leading zeros: March 5, 2024 becomes
// 3/5/2024.
QString shortDate(const QDate &date)
{
    return date.toString(QStringLiteral("M/d/yyyy"));
}

// Reads one column from top to bottom. A cell without an item gives an empty string rather than
// being skipped, so positions in the list still match row numbers and an empty table gives an
// empty list.
QStringList column(const QTableWidget *table, int c)
{
    QStringList texts;
    for (int r = 0; r < table->rowCount(); ++r)
        texts << (table->item(r, c) ? table->item(r, c)->text() : QString());
    return texts;
}

// Opens without the text flag, so line endings arrive as they are on disk and can be compared byte
// for byte. A file that cannot be opened gives an empty array, which makes the caller's comparison
// fail instead of stopping the helper.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

} // namespace

// Qt Test creates one object of this class and calls its private slots in declaration order.
// Members therefore outlive a single test, and init() and cleanup() have to rebuild and drop
// whatever must not carry over.
class TestReportsScreen final : public QObject
{
    Q_OBJECT

private slots:
    // These three names are special to Qt Test: initTestCase() runs once before everything, while
    // init() and cleanup() run around each test and around each data row of datePresets().
    void initTestCase();
    void init();
    void cleanup();

    // The _data suffix ties this slot to datePresets(): it supplies the rows and is not run as a
    // test itself.
    void datePresets_data();
    void datePresets();
    void presetChoiceRunsReportsOnce();
    void comparePresetsSetBothPeriods();
    void tablesShowTheLedger();
    void filtersApplyWhereTheyBelong();
    void emptyPeriodHasNoTotalsRow();
    void ledgerChangesRerunOnlyWhileVisible();
    void exportWritesTheTableAsShown();
    void exportOfMonthlyReportEndsWithTotal();
    void exportSkipsEmptyTableAndCancel();
    void exportKeepsFormulaLikeTextAsText();
    void failedExportWarnsAndWritesNothing();

private:
    // Searches all descendants of the screen for an object with this name and type, and gives null
    // if there is none. Callers use the result directly, so the names here must stay equal to the
    // object names set in the screen.
    template<typename T> T *child(const char *name) const
    {
        return m_screen->findChild<T *>(QLatin1String(name));
    }
    QString addAccount(const QString &name, AccountType type, Currency currency);
    QString addCategory(const QString &name, bool tax = false, const QString &taxCategory = QString());
    void addTransaction(const QString &accountId, const QDate &date, const QString &payee, qint64 amount,
        const QString &categoryId = QString(), const QString &memo = QString());
    void seedLedger();
    void setPeriod(const QDate &from, const QDate &to);

    // The order of these three matters: members are destroyed in reverse, so the screen goes
    // before the state it points to, and the state before the environment.
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<AppState> m_state;
    std::unique_ptr<ReportsScreen> m_screen;
    // Account ids filled in by seedLedger(). Since the test object is shared, they keep the values
    // of an earlier test until seeded again, so a test must seed before using them in a filter.
    QString m_checking;
    QString m_yen;
};

void TestReportsScreen::initTestCase()
{
    TestEnvironment::pinLocaleAndTimeZone();
}

// The environment is set up before the state is initialized, and the screen comes last because it
// takes a plain pointer to the state. If initialization fails, QVERIFY leaves here before a screen
// exists and Qt Test skips the test function.
void TestReportsScreen::init()
{
    m_env = std::make_unique<TestEnvironment>();
    m_state = std::make_unique<AppState>();
    QVERIFY(m_state->initialize());
    m_screen = std::make_unique<ReportsScreen>(m_state.get());
}

void TestReportsScreen::cleanup()
{
    // The hook is shared by the whole program, and the lambdas put in it capture locals of the
    // test by reference. Clearing it here keeps a later test from calling one whose captured
    // variables are gone.
    DataFileDialogs::saveFileHook = nullptr;
    // Torn down in the reverse of the creation order, so the screen does not outlive the state it
    // was given.
    m_screen.reset();
    m_state.reset();
    m_env.reset();
}

// Returns the new id so that callers can attach transactions to the account or look it up in the
// filter. QVERIFY cannot be used here because it returns without a value; a failed insert only
// logs a warning, the id is returned anyway, and the failure shows in the test's later
// comparisons.
QString TestReportsScreen::addAccount(const QString &name, AccountType type, Currency currency)
{
    Account a;
    a.id = newId();
    a.name = name;
    a.type = type;
    a.currency = currency;
    a.createdAt = QDateTime::currentDateTimeUtc();
    a.updatedAt = a.createdAt;
    if (!m_state->accountRepository()->insert(a))
        qWarning("account insert failed");
    return a.id;
}

QString TestReportsScreen::addCategory(const QString &name, bool tax, const QString &taxCategory)
{
    Category c;
    c.id = newId();
    c.name = name;
    // Every category made here is an expense category; income in the seeded ledger has no category
    // at all.
    c.type = CategoryType::Expense;
    c.isTaxRelevant = tax;
    c.taxCategory = taxCategory;
    c.createdAt = QDateTime::currentDateTimeUtc();
    c.updatedAt = c.createdAt;
    if (!m_state->categoryRepository()->insert(c))
        qWarning("category insert failed");
    return c.id;
}

// The amount is in the smallest unit of the account's currency, and negative for money spent:
// -4500 in a dollar account shows as -$45.00, while -1500 in a yen account shows as -¥1,500. While
// the screen is visible, the insert also sets off a report run.
void TestReportsScreen::addTransaction(const QString &accountId, const QDate &date, const QString &payee,
    qint64 amount, const QString &categoryId, const QString &memo)
{
    Transaction t;
    t.id = newId();
    t.accountId = accountId;
    t.date = date;
    t.payee = payee;
    t.amount = amount;
    t.categoryId = categoryId;
    t.memo = memo;
    t.createdAt = QDateTime::currentDateTimeUtc();
    t.updatedAt = t.createdAt;
    if (!m_state->transactionRepository()->insert(t))
        qWarning("transaction insert failed");
}

// Builds the ledger most tests count on: three dollar transactions and one in yen, two in March
// and two in April 2024. Expected row counts and totals elsewhere follow from these four, so
// changing one means working out those figures again.
void TestReportsScreen::seedLedger()
{
    m_checking = addAccount(QStringLiteral("Checking"), AccountType::Checking, Currency::USD);
    m_yen = addAccount(QStringLiteral("Tokyo"), AccountType::CreditCard, Currency::JPY);
    const QString groceries = addCategory(QStringLiteral("Test Groceries"));
    const QString charity
        = addCategory(QStringLiteral("Test Charity"), true, QStringLiteral("charitable_gifts"));
    // The quotes in this payee and the comma in the Red Cross memo are there for the export tests,
    // which check how both are written to CSV.
    addTransaction(m_checking, QDate(2024, 3, 5), QStringLiteral("Grocer \"Best\""), -4500, groceries);
    addTransaction(m_checking, QDate(2024, 3, 20), QStringLiteral("Employer"), 1234567);
    addTransaction(m_checking, QDate(2024, 4, 2), QStringLiteral("Red Cross"), -2000, charity,
        QStringLiteral("gift, yearly"));
    addTransaction(m_yen, QDate(2024, 4, 10), QStringLiteral("Sushi"), -1500);
}

void TestReportsScreen::setPeriod(const QDate &from, const QDate &to)
{
    // Index 10 is Custom, the last of the eleven presets. It is chosen before the dates are set
    // because choosing another preset writes its own dates into these editors. Each step that
    // changes a value can run the reports, so tests that count runs take their starting count
    // after this call.
    child<QComboBox>("periodCombo")->setCurrentIndex(10);
    child<QDateEdit>("fromEdit")->setDate(from);
    child<QDateEdit>("toEdit")->setDate(to);
}

// Each row fixes its own "today", so the expected dates do not depend on when the test runs. This
// Year has no row here; presetChoiceRunsReportsOnce() covers it through the screen.
void TestReportsScreen::datePresets_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");

    // The last day of a 31-day month shows whether month arithmetic clips properly: Last Month has
    // to end on April 30. It also lies inside a quarter, so This Quarter must end today and not on
    // June 30.
    const QDate may31(2026, 5, 31);
    QTest::newRow("this month") << may31 << "This Month" << QDate(2026, 5, 1) << may31;
    QTest::newRow("last month") << may31 << "Last Month" << QDate(2026, 4, 1) << QDate(2026, 4, 30);
    QTest::newRow("this quarter") << may31 << "This Quarter" << QDate(2026, 4, 1) << may31;
    QTest::newRow("last quarter") << may31 << "Last Quarter" << QDate(2026, 1, 1) << QDate(2026, 3, 31);
    // The start is today minus the number of days, with both ends included: 30 days before May 31
    // is May 1, and 90 days before it is March 2.
    QTest::newRow("last 30 days") << may31 << "Last 30 Days" << QDate(2026, 5, 1) << may31;
    QTest::newRow("last 90 days") << may31 << "Last 90 Days" << QDate(2026, 3, 2) << may31;
    QTest::newRow("last 12 months") << may31 << "Last 12 Months" << QDate(2025, 5, 31) << may31;
    QTest::newRow("last year") << may31 << "Last Year" << QDate(2025, 1, 1) << QDate(2025, 12, 31);
    QTest::newRow("all time") << may31 << "All Time" << QDate(2000, 1, 1) << may31;
    const QDate jan15(2026, 1, 15);
    QTest::newRow("last month over new year")
        << jan15 << "Last Month" << QDate(2025, 12, 1) << QDate(2025, 12, 31);
    QTest::newRow("last quarter over new year")
        << jan15 << "Last Quarter" << QDate(2025, 10, 1) << QDate(2025, 12, 31);
    const QDate leap(2024, 2, 29);
    // February 29 has no counterpart in 2023, so going back one year lands on February 28.
    QTest::newRow("leap day") << leap << "Last 12 Months" << QDate(2023, 2, 28) << leap;
    // Custom carries two null dates, since the user supplies the period.
    QTest::newRow("custom") << may31 << "Custom" << QDate() << QDate();
}

void TestReportsScreen::datePresets()
{
    QFETCH(QDate, today);
    QFETCH(QString, label);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    const QList<ReportsScreen::DatePreset> presets = ReportsScreen::datePresets(today);
    // The count and the last label are checked because other tests select presets by position,
    // with Custom at index 10.
    QCOMPARE(presets.size(), 11);
    QCOMPARE(presets.last().label, QStringLiteral("Custom"));
    for (const ReportsScreen::DatePreset &preset : presets) {
        if (preset.label == label) {
            QCOMPARE(preset.from, from);
            QCOMPARE(preset.to, to);
            // Leaves at the first matching label, so the failure below is reached only when no
            // preset carries it.
            return;
        }
    }
    QFAIL("preset missing");
}

void TestReportsScreen::presetChoiceRunsReportsOnce()
{
    // A new screen has run nothing until refresh() is called.
    QCOMPARE(m_screen->runCount(), 0);
    m_screen->refresh();
    QCOMPARE(m_screen->runCount(), 1);
    QCOMPARE(child<QComboBox>("accountFilter")->currentText(), QStringLiteral("All Accounts"));

    auto *period = child<QComboBox>("periodCombo");
    // Choosing a preset changes the start and end dates together, yet the count may rise by one
    // only, from 1 to 2. A run for each date editor would give 3.
    period->setCurrentIndex(4); // This Year
    QCOMPARE(m_screen->runCount(), 2);
    const QDate today = QDate::currentDate();
    QCOMPARE(child<QDateEdit>("fromEdit")->date(), QDate(today.year(), 1, 1));
    QCOMPARE(child<QLabel>("rangeLabel")->text(),
        shortDate(QDate(today.year(), 1, 1)) + QStringLiteral(" \u2013 ") + shortDate(today));

    period->setCurrentIndex(10); // Custom
    // Switching to Custom counts as one run, shows the editors in place of the label and keeps the
    // previous preset's dates as a starting point.
    QCOMPARE(m_screen->runCount(), 3);
    QVERIFY(!child<QDateEdit>("fromEdit")->isHidden());
    QVERIFY(!child<QDateEdit>("toEdit")->isHidden());
    QVERIFY(child<QLabel>("rangeLabel")->isHidden());
    QCOMPARE(child<QDateEdit>("fromEdit")->date(), QDate(today.year(), 1, 1));
    child<QDateEdit>("fromEdit")->setDate(QDate(2020, 1, 1));
    QCOMPARE(m_screen->runCount(), 4);

    // Changing the tab runs the reports once as well, which is why the export tests select their
    // tab before noting a run count.
    child<QTabWidget>("reportTabs")->setCurrentIndex(3);
    QCOMPARE(m_screen->runCount(), 5);
}

void TestReportsScreen::comparePresetsSetBothPeriods()
{
    m_screen->refresh();
    const QDate today = QDate::currentDate();
    const int y = today.year();
    // The first comparison sets last year against this year up to today; no choice has been made
    // yet, so this is the default.
    QCOMPARE(child<QDateEdit>("p1From")->date(), QDate(y - 1, 1, 1));
    QCOMPARE(child<QDateEdit>("p2To")->date(), today);
    const int before = m_screen->runCount();
    // The second choice moves to two full years. Four dates change, but only one run may follow.
    child<QComboBox>("compareCombo")->setCurrentIndex(1);
    QCOMPARE(m_screen->runCount(), before + 1);
    QCOMPARE(child<QDateEdit>("p1From")->date(), QDate(y - 2, 1, 1));
    QCOMPARE(child<QDateEdit>("p2To")->date(), QDate(y - 1, 12, 31));
    QCOMPARE(child<QLabel>("compareRangeLabel")->text(),
        QStringLiteral("P1: %1 \u2013 %2    P2: %3 \u2013 %4")
            .arg(shortDate(QDate(y - 2, 1, 1)), shortDate(QDate(y - 2, 12, 31)),
                shortDate(QDate(y - 1, 1, 1)), shortDate(QDate(y - 1, 12, 31))));
    // Custom swaps the label for the editors and leaves the four dates as the previous choice set
    // them.
    child<QComboBox>("compareCombo")->setCurrentIndex(3);
    QCOMPARE(m_screen->runCount(), before + 2);
    QVERIFY(!child<QWidget>("customCompare")->isHidden());
    QVERIFY(child<QLabel>("compareRangeLabel")->isHidden());
    QCOMPARE(child<QDateEdit>("p1From")->date(), QDate(y - 2, 1, 1));
}

void TestReportsScreen::tablesShowTheLedger()
{
    seedLedger();
    m_screen->refresh();
    setPeriod(QDate(2024, 1, 1), QDate(2024, 12, 31));

    QTableWidget *spending = m_screen->table(ReportsScreen::CategorySpendingTab);
    // The largest spending comes first. The Employer income has no category either, but it is left
    // out: Uncategorized holds just the yen purchase.
    QCOMPARE(column(spending, 0),
        (QStringList { QStringLiteral("Test Groceries"), QStringLiteral("Test Charity"),
            QStringLiteral("Uncategorized") }));
    // Each amount in its account's currency: whole yen for the yen account.
    QCOMPARE(column(spending, 1),
        (QStringList { QStringLiteral("-$45.00"), QStringLiteral("-$20.00"), QStringLiteral("-\u00A51,500") }));
    QCOMPARE(spending->item(0, 1)->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));

    QTableWidget *payees = m_screen->table(ReportsScreen::PayeeSummaryTab);
    // The four transactions have four different payees, so each row counts one.
    QCOMPARE(payees->rowCount(), 4);
    QCOMPARE(column(payees, 2),
        (QStringList { QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1") }));

    QTableWidget *income = m_screen->table(ReportsScreen::IncomeVsExpensesTab);
    // Dollars and yen are never added together: a month and a total per
    // currency.
    QCOMPARE(column(income, 0),
        (QStringList { QStringLiteral("2024-03"), QStringLiteral("2024-04"), QStringLiteral("2024-04"),
            QStringLiteral("Total (USD)"), QStringLiteral("Total (JPY)") }));
    // Column 3 is the net. March is 1234567 - 4500 = 1230067, or $12,300.67; adding April's -2000
    // gives the dollar total of $12,280.67. The yen total equals its single month.
    QCOMPARE(column(income, 3),
        (QStringList { QStringLiteral("$12,300.67"), QStringLiteral("-$20.00"), QStringLiteral("-\u00A51,500"),
            QStringLiteral("$12,280.67"), QStringLiteral("-\u00A51,500") }));
    for (int c = 0; c < 4; ++c) {
        // Rows 3 and 4 are the two totals, bold in every column; an ordinary month row must stay
        // normal.
        QCOMPARE(income->item(3, c)->font().weight(), QFont::Bold);
        QCOMPARE(income->item(4, c)->font().weight(), QFont::Bold);
    }
    QCOMPARE(income->item(1, 0)->font().weight(), QFont::Normal);

    QTableWidget *summary = m_screen->table(ReportsScreen::AccountSummaryTab);
    QCOMPARE(column(summary, 1), (QStringList { QStringLiteral("Checking"), QStringLiteral("Credit Card") }));
    QCOMPARE(summary->item(1, 4)->text(), QStringLiteral("-\u00A51,500"));

    QTableWidget *tax = m_screen->table(ReportsScreen::TaxReportTab);
    QCOMPARE(column(tax, 1), QStringList { QStringLiteral("charitable_gifts") });

    QTableWidget *listing = m_screen->table(ReportsScreen::TransactionsTab);
    QCOMPARE(listing->rowCount(), 4);
    // The listing runs from the oldest date, so row 2 is the Red Cross gift of April 2, the third
    // transaction.
    QCOMPARE(listing->item(0, 0)->text(), shortDate(QDate(2024, 3, 5)));
    QCOMPARE(listing->item(2, 4)->text(), QStringLiteral("gift, yearly"));
}

void TestReportsScreen::filtersApplyWhereTheyBelong()
{
    seedLedger();
    m_screen->refresh();
    setPeriod(QDate(2024, 1, 1), QDate(2024, 12, 31));
    auto *filter = child<QComboBox>("accountFilter");
    // Filter entries carry the account id as their data, so the lookup does not depend on their
    // order. They are there because refresh() ran after seeding.
    filter->setCurrentIndex(filter->findData(m_yen));
    QCOMPARE(m_screen->table(ReportsScreen::CategorySpendingTab)->rowCount(), 1);
    QCOMPARE(m_screen->table(ReportsScreen::TransactionsTab)->rowCount(), 1);
    // The tax report and the account summary ignore the account filter.
    QCOMPARE(m_screen->table(ReportsScreen::TaxReportTab)->rowCount(), 1);
    QCOMPARE(m_screen->table(ReportsScreen::AccountSummaryTab)->rowCount(), 2);

    // The comparison ignores the period but honours the account.
    child<QComboBox>("compareCombo")->setCurrentIndex(3);
    // Custom is chosen before these four dates are set. The first period is empty, and the second
    // holds the whole seeded ledger.
    child<QDateEdit>("p1From")->setDate(QDate(2023, 1, 1));
    child<QDateEdit>("p1To")->setDate(QDate(2023, 12, 31));
    child<QDateEdit>("p2From")->setDate(QDate(2024, 1, 1));
    child<QDateEdit>("p2To")->setDate(QDate(2024, 12, 31));
    // No seeded transaction falls in 2010, so a comparison that followed the report period would
    // come out empty. One that ignored the account filter would show the dollar categories too.
    setPeriod(QDate(2010, 1, 1), QDate(2010, 1, 2));
    QTableWidget *yoy = m_screen->table(ReportsScreen::YearOverYearTab);
    QCOMPARE(yoy->rowCount(), 1);
    QCOMPARE(yoy->item(0, 3)->text(), QStringLiteral("-\u00A51,500"));
}

void TestReportsScreen::emptyPeriodHasNoTotalsRow()
{
    seedLedger();
    m_screen->refresh();
    // The start lies after the end, so no date can match. The reports have to come out with no
    // rows at all, not with a total of zero.
    setPeriod(QDate(2024, 12, 31), QDate(2024, 1, 1));
    QCOMPARE(m_screen->table(ReportsScreen::IncomeVsExpensesTab)->rowCount(), 0);
    QCOMPARE(m_screen->table(ReportsScreen::CashFlowTab)->rowCount(), 0);
    QCOMPARE(m_screen->table(ReportsScreen::TransactionsTab)->rowCount(), 0);
}

void TestReportsScreen::ledgerChangesRerunOnlyWhileVisible()
{
    seedLedger();
    m_screen->refresh();
    m_screen->show();
    // The screen has to be really on display before ledger changes are expected to run the
    // reports.
    QVERIFY(QTest::qWaitForWindowExposed(m_screen.get()));
    setPeriod(QDate(2024, 1, 1), QDate(2024, 12, 31));
    auto *filter = child<QComboBox>("accountFilter");
    filter->setCurrentIndex(filter->findData(m_checking));
    // Counted after the period and the filter are set, since both cause runs of their own.
    int runs = m_screen->runCount();
    addTransaction(m_checking, QDate(2024, 5, 1), QStringLiteral("Bakery"), -300);
    QCOMPARE(m_screen->runCount(), runs + 1);
    // A ledger change puts the account filter back to All Accounts. The five rows below confirm
    // it: the four seeded transactions, yen included, plus the new one.
    QCOMPARE(filter->currentText(), QStringLiteral("All Accounts"));
    QCOMPARE(m_screen->table(ReportsScreen::TransactionsTab)->rowCount(), 5);

    m_screen->hide();
    runs = m_screen->runCount();
    addTransaction(m_checking, QDate(2024, 5, 2), QStringLiteral("Bakery"), -300);
    addAccount(QStringLiteral("Later"), AccountType::Cash, Currency::USD);
    // Neither the transaction nor the account added while hidden may cause a run.
    QCOMPARE(m_screen->runCount(), runs);
}

void TestReportsScreen::exportWritesTheTableAsShown()
{
    seedLedger();
    m_screen->refresh();
    // This narrow period leaves just the Grocer purchase of March 5, so the whole file can be
    // compared.
    setPeriod(QDate(2024, 3, 1), QDate(2024, 3, 10));
    // The enum value serves as the tab's index, so the enumerators must stay in the same order as
    // the tabs.
    child<QTabWidget>("reportTabs")->setCurrentIndex(ReportsScreen::PayeeSummaryTab);
    QCOMPARE(m_screen->table(ReportsScreen::PayeeSummaryTab)->rowCount(), 1);

    const QString path = m_env->filePath(QStringLiteral("payees.csv"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    // This is longer than the new export, so text left over from it would show in the comparison
    // if the file were not truncated.
    old.write("an older and much longer export that must go away entirely\n");
    old.close();

    QStringList asked;
    bool parentRight = false;
    DataFileDialogs::saveFileHook
        = [&](QWidget *parent, const QString &caption, const QString &dir, const QString &filter) {
              asked << caption << dir << filter;
              // Recorded here and checked after the click, because QCOMPARE and QVERIFY return
              // without a value and cannot be used in a lambda that returns a path.
              parentRight = parent == m_screen.get();
              return path;
          };
    child<QPushButton>("exportButton")->click();
    QVERIFY(parentRight);
    // The list holds exactly three entries, which also shows that the click asked for a file once.
    QCOMPARE(asked,
        (QStringList { QStringLiteral("Export CSV"), QStringLiteral("payee_summary.csv"),
            QStringLiteral("CSV Files (*.csv)") }));
    // Text mode: line feeds here, carriage return and line feed on Windows.
#ifdef Q_OS_WIN
    const QByteArray eol("\r\n");
#else
    const QByteArray eol("\n");
#endif
    // Every field is quoted, numbers and headings included, and a quote inside a field is doubled,
    // so Grocer "Best" becomes "Grocer ""Best""". The last row ends with a line break too.
    QCOMPARE(readAll(path),
        QByteArray("\"Payee\",\"Total\",\"Count\"") + eol
            + QByteArray("\"Grocer \"\"Best\"\"\",\"-$45.00\",\"1\"") + eol);

    setPeriod(QDate(2024, 1, 1), QDate(2024, 12, 31));
    child<QTabWidget>("reportTabs")->setCurrentIndex(ReportsScreen::TransactionsTab);
    m_screen->exportCurrentTab();
    const QList<QByteArray> lines = readAll(path).split('\n');
    // The header, four transactions and the empty piece after the final line break make six. The
    // second export goes to the same path and replaces the first.
    QCOMPARE(lines.size(), 6);
    QCOMPARE(lines.at(1),
        QByteArray("\"") + shortDate(QDate(2024, 3, 5)).toUtf8()
            + QByteArray("\",\"Checking\",\"Grocer \"\"Best\"\"\",\"Test Groceries\",\"\",\"-$45.00\""));
    QVERIFY(lines.at(3).contains("\"gift, yearly\""));
}

void TestReportsScreen::exportOfMonthlyReportEndsWithTotal()
{
    seedLedger();
    m_screen->refresh();
    setPeriod(QDate(2024, 1, 1), QDate(2024, 12, 31));
    child<QTabWidget>("reportTabs")->setCurrentIndex(ReportsScreen::IncomeVsExpensesTab);
    const QString path = m_env->filePath(QStringLiteral("monthly.csv"));
    DataFileDialogs::saveFileHook = [&](QWidget *, const QString &, const QString &dir, const QString &) {
        // Answers only to the file name suggested for this tab. Another name gets an empty path,
        // which counts as cancelling, so no file appears and the line count below fails.
        return dir == QLatin1String("income_vs_expenses.csv") ? path : QString();
    };
    m_screen->exportCurrentTab();
    const QList<QByteArray> lines = readAll(path).trimmed().split('\n');
    // Trimming removes the final line break, so the six are the header, three month rows and one
    // total for each currency.
    QCOMPARE(lines.size(), 6);
    QCOMPARE(lines.at(0), QByteArray("\"Month\",\"Income\",\"Expenses\",\"Net\""));
    // Expenses are -4500 - 2000 = -6500, or -$65.00, and the net is $12,345.67 less that.
    QCOMPARE(lines.at(4), QByteArray("\"Total (USD)\",\"$12,345.67\",\"-$65.00\",\"$12,280.67\""));
    QCOMPARE(lines.at(5), QString::fromUtf8("\"Total (JPY)\",\"\u00A50\",\"-\u00A51,500\",\"-\u00A51,500\"").toUtf8());

    // With one currency the totals row is just "Total".
    auto *filter = child<QComboBox>("accountFilter");
    filter->setCurrentIndex(filter->findData(m_checking));
    // The same hook and path are used again, so this export replaces the first. The filter leaves
    // the header, March, April and one total.
    m_screen->exportCurrentTab();
    const QList<QByteArray> dollars = readAll(path).trimmed().split('\n');
    QCOMPARE(dollars.size(), 4);
    QCOMPARE(dollars.at(3), QByteArray("\"Total\",\"$12,345.67\",\"-$65.00\",\"$12,280.67\""));
}

// A payee or memo a spreadsheet would run as a formula is written so that
// it shows as text; amounts stay numbers.
void TestReportsScreen::exportKeepsFormulaLikeTextAsText()
{
    // Uses its own ledger instead of seedLedger(), so that account, category, payee and memo each
    // begin with a character a spreadsheet could take for a formula.
    m_checking = addAccount(QStringLiteral("=Checking"), AccountType::Checking, Currency::USD);
    const QString category = addCategory(QStringLiteral("@Fees"));
    addTransaction(m_checking, QDate(2024, 3, 5), QStringLiteral("=HYPERLINK(\"http://x\")"), -4500, category,
        QStringLiteral("+1 555 0100"));
    addTransaction(m_checking, QDate(2024, 3, 6), QStringLiteral("-refund"), 1200, QString(),
        QStringLiteral("plain memo"));
    m_screen->refresh();
    setPeriod(QDate(2024, 3, 1), QDate(2024, 3, 31));
    child<QTabWidget>("reportTabs")->setCurrentIndex(ReportsScreen::TransactionsTab);
    const QString path = m_env->filePath(QStringLiteral("formulas.csv"));
    DataFileDialogs::saveFileHook = [&](QWidget *, const QString &, const QString &, const QString &) { return path; };
    m_screen->exportCurrentTab();
    const QList<QByteArray> lines = readAll(path).trimmed().split('\n');
    QCOMPARE(lines.size(), 3);
    // An apostrophe goes in front of text starting with =, @ or +, inside the quotes, and the
    // payee's own quotes are still doubled. The amount also starts with a minus sign but gets no
    // apostrophe.
    QCOMPARE(lines.at(1),
        QByteArray("\"") + shortDate(QDate(2024, 3, 5)).toUtf8()
            + QByteArray("\",\"'=Checking\",\"'=HYPERLINK(\"\"http://x\"\")\",\"'@Fees\",\"'+1 555 0100\",\"-$45.00\""));
    // A leading minus in a payee is treated like the other signs, while the plain memo stays
    // unchanged. The missing category is written as an empty field.
    QCOMPARE(lines.at(2),
        QByteArray("\"") + shortDate(QDate(2024, 3, 6)).toUtf8()
            + QByteArray("\",\"'=Checking\",\"'-refund\",\"\",\"plain memo\",\"$12.00\""));
}

void TestReportsScreen::exportSkipsEmptyTableAndCancel()
{
    // Nothing has been seeded yet, so the payee table is empty and the export must end before it
    // asks for a file.
    m_screen->refresh();
    int calls = 0;
    DataFileDialogs::saveFileHook = [&](QWidget *, const QString &, const QString &, const QString &) {
        ++calls;
        return QString();
    };
    child<QTabWidget>("reportTabs")->setCurrentIndex(ReportsScreen::PayeeSummaryTab);
    m_screen->exportCurrentTab();
    QCOMPARE(calls, 0);

    seedLedger();
    m_screen->refresh();
    child<QTabWidget>("reportTabs")->setCurrentIndex(ReportsScreen::AccountSummaryTab);
    // Taken after the tab change, which causes a run. The table now has rows, so the hook is asked
    // once; its empty path means cancel, and the export itself must not run the reports again.
    const int runs = m_screen->runCount();
    m_screen->exportCurrentTab();
    QCOMPARE(calls, 1);
    QCOMPARE(m_screen->runCount(), runs);
}

void TestReportsScreen::failedExportWarnsAndWritesNothing()
{
    seedLedger();
    m_screen->refresh();
    child<QTabWidget>("reportTabs")->setCurrentIndex(ReportsScreen::AccountSummaryTab);
    // The folder does not exist, so the file cannot be opened for writing, and the export must not
    // create the folder to get round that.
    const QString path = m_env->filePath(QStringLiteral("missing-folder/summary.csv"));
    DataFileDialogs::saveFileHook = [&](QWidget *, const QString &, const QString &, const QString &) {
        return path;
    };
    DialogAnswerer answerer;
    // Set up before the export, because the warning opens during that call and needs an answer for
    // the test to go on.
    answerer.pressNext(QMessageBox::Ok);
    m_screen->exportCurrentTab();
    QVERIFY(answerer.answered());
    QCOMPARE(answerer.lastTitle(), QStringLiteral("Export CSV"));
    // The message has to name the path that failed; if it does not, the full text is printed with
    // the failure.
    QVERIFY2(answerer.lastText().contains(path), qPrintable(answerer.lastText()));
    QVERIFY(!QFile::exists(path));
}

// Supplies main(), which creates the application object widgets need and runs the slots. The
// include after it is required because a class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(TestReportsScreen)
#include "tst_reportsscreen.moc"
