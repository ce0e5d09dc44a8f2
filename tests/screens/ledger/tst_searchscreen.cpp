/*
 * Drives the transaction search screen against a database fixture and compares the rows of its
 * result model with the expected payees, dates and amounts. Data flows from the fixture through
 * the screen's text and filter widgets into the model, which is reset by a search, so the tests
 * count modelReset signals to learn whether one ran. Typed text is searched after a pause, while
 * changes to the filters take effect at once. Tests that are not about the pause call
 * performSearch() directly, or reloadFilters(), which fills the filter lists and searches as well.
 */
#include "AppState.h"
#include "AccountRepository.h"
#include "DatabaseFixture.h"
#include "LedgerFixture.h"
#include "SearchResultsModel.h"
#include "SearchScreen.h"
#include "TransactionRepository.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

namespace {

// Lists the payees in model order, so comparing the result with a list checks the sorting as well
// as the matches.
QStringList payees(const SearchResultsModel *model)
{
    QStringList result;
    // Kept in a const list, so that the loop neither detaches it nor runs over a temporary.
    const QList<RegisterEntry> rows = model->rows();
    for (const RegisterEntry &entry : rows)
        result.append(entry.transaction.payee);
    return result;
}

} // namespace

// Qt Test runs the private slots as tests, and a test with a matching _data slot runs once for
// each of its rows. A test makes its own fixture, so none depends on what another stored.
class TestSearchScreen final : public QObject
{
    Q_OBJECT

private slots:
    // The date format and the amounts compared below depend on the locale.
    void initTestCase() { TestEnvironment::pinLocaleAndTimeZone(); }

    // Six quick key strokes must lead to one search, not six. The test looks at the reset count
    // three times: during the pause, when the search arrives, and after a further wait in which no
    // second one may follow.
    void typingSearchesOnceAfterThePause()
    {
        LedgerFixture fx;
        QVERIFY(fx.isValid());
        const QString account = fx.addAccount(QStringLiteral("Checking"));
        fx.addTransaction(account, QDate(2024, 5, 1), QStringLiteral("Grocer"), -100);
        fx.addTransaction(account, QDate(2024, 5, 2), QStringLiteral("Garage"), -100);
        SearchScreen screen(fx.app());
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        // Attached after the window is shown, so that only resets from the typing are counted.
        QSignalSpy resets(screen.model(), &QAbstractItemModel::modelReset);

        auto *edit = child<QLineEdit>(&screen, "searchEdit");
        QElapsedTimer clock;
        // Started before the first key, so the elapsed time covers the typing and the whole pause.
        clock.start();
        QTest::keyClicks(edit, QStringLiteral("grocer"));
        QTest::qWait(150);
        // 150 ms after the typing the pause must still be running.
        QCOMPARE(resets.count(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(resets.count(), 1, 2000);
        QVERIFY(clock.elapsed() >= 300);
        // Longer than the 300 ms required above, so a search left over from an earlier key would
        // show up here.
        QTest::qWait(400);
        QCOMPARE(resets.count(), 1);
        QCOMPARE(payees(screen.model()), QStringList { QStringLiteral("Grocer") });
    }

    void emptyTextListsTheNewest200OldestFirst()
    {
        LedgerFixture fx;
        QVERIFY(fx.isValid());
        const QString account = fx.addAccount(QStringLiteral("Checking"));
        const QDate start(2024, 1, 1);
        // One transaction a day for 205 days, five more than the limit of 200. The five oldest
        // drop out: the first row is day 5, 6 January 2024, and the last is day 204, 23 July 2024.
        for (int i = 0; i < 205; ++i)
            fx.addTransaction(account, start.addDays(i), QStringLiteral("Payee %1").arg(i), -100 - i);
        SearchScreen screen(fx.app());
        screen.performSearch();
        SearchResultsModel *model = screen.model();
        // Search results take no new entries: no blank entry row.
        QCOMPARE(model->rowCount(), 200);
        QCOMPARE(model->rowAt(0).transaction.date, start.addDays(5));
        QCOMPARE(model->rowAt(199).transaction.date, start.addDays(204));
    }

    // The test stores "Grocery Outlet", "Fuel Stop" and the deleted "Hidden", and expected names
    // the payees that a text must find.
    void textQueries_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("whole word only") << QStringLiteral("gro") << QStringList();
        // The star asks for a prefix match, and the blanks around the text must not count as part
        // of it.
        QTest::newRow("prefix") << QStringLiteral("  gro*  ")
                                << QStringList { QStringLiteral("Grocery Outlet") };
        QTest::newRow("second word") << QStringLiteral("outlet")
                                     << QStringList { QStringLiteral("Grocery Outlet") };
        // The repository reads a query FTS5 rejects once more word by word.
        QTest::newRow("unmatched quote")
            << QStringLiteral("\"grocery") << QStringList { QStringLiteral("Grocery Outlet") };
        // Both words occur, but in different transactions. A result has to contain all of them, so
        // nothing is found.
        QTest::newRow("all words") << QStringLiteral("grocery fuel") << QStringList();
        QTest::newRow("deleted never") << QStringLiteral("hidden") << QStringList();
    }

    void textQueries()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        LedgerFixture fx;
        QVERIFY(fx.isValid());
        const QString account = fx.addAccount(QStringLiteral("Checking"));
        fx.addTransaction(account, QDate(2024, 5, 1), QStringLiteral("Grocery Outlet"), -100);
        fx.addTransaction(account, QDate(2024, 5, 2), QStringLiteral("Fuel Stop"), -100);
        const Transaction gone
            = fx.addTransaction(account, QDate(2024, 5, 3), QStringLiteral("Hidden"), -100);
        // Deleted after it was stored, so the search has to filter it out even though its record
        // remains.
        fx.app()->transactionRepository()->softDelete(gone.id);
        SearchScreen screen(fx.app());
        child<QLineEdit>(&screen, "searchEdit")->setText(text);
        // Searches straight away, so the test need not wait for the typing pause.
        screen.performSearch();
        QCOMPARE(payees(screen.model()), expected);
    }

    // Walks one screen through its filters in sequence. A step relies on the state left by the one
    // before, so steps cannot be moved or removed on their own.
    void filters()
    {
        LedgerFixture fx;
        QVERIFY(fx.isValid());
        const QString checking = fx.addAccount(QStringLiteral("Checking"));
        const QString savings = fx.addAccount(QStringLiteral("Savings"));
        const QDate today = QDate::currentDate();
        // The dates are relative to today because the default range is too: three days ago lies
        // inside the last month, two months ago outside it.
        fx.addTransaction(checking, today.addDays(-3), QStringLiteral("Recent cleared"), -100, true);
        fx.addTransaction(checking, today.addMonths(-2), QStringLiteral("Old open"), -100, false);
        fx.addTransaction(savings, today.addDays(-1), QStringLiteral("Savings open"), 100, false);

        SearchScreen screen(fx.app());
        screen.reloadFilters();
        auto *accounts = child<QComboBox>(&screen, "accountFilter");
        // "All Accounts" and the two accounts.
        QCOMPARE(accounts->count(), 3);
        QCOMPARE(accounts->itemText(0), QStringLiteral("All Accounts"));
        QCOMPARE(payees(screen.model()).size(), 3); // refilling searched with both filters at All

        accounts->setCurrentIndex(accounts->findText(QStringLiteral("Checking")));
        QCOMPARE(payees(screen.model()),
            (QStringList { QStringLiteral("Old open"), QStringLiteral("Recent cleared") }));

        auto *range = child<QCheckBox>(&screen, "dateRangeCheck");
        auto *from = child<QDateEdit>(&screen, "fromEdit");
        auto *to = child<QDateEdit>(&screen, "toEdit");
        // The date fields can be used only while the range box is ticked.
        QVERIFY(!from->isEnabled() && !to->isEnabled());
        QCOMPARE(from->date(), today.addMonths(-1));
        QCOMPARE(from->displayFormat(), QStringLiteral("M/d/yyyy"));
        // Attached here so that the resets from the earlier steps do not count.
        QSignalSpy resets(screen.model(), &QAbstractItemModel::modelReset);
        from->setDate(today.addMonths(-3)); // unchecked: no search
        QCOMPARE(resets.count(), 0);
        // Puts back the default start. With the three months set above, the old entry would fall
        // inside the range and the next check would fail.
        from->setDate(today.addMonths(-1));
        range->setChecked(true);
        QVERIFY(from->isEnabled() && to->isEnabled());
        QCOMPARE(payees(screen.model()), QStringList { QStringLiteral("Recent cleared") });
        range->setChecked(false);
        QVERIFY(!from->isEnabled());
        // The account filter is still on Checking, so two of the three transactions return.
        QCOMPARE(payees(screen.model()).size(), 2);

        accounts->setCurrentIndex(0);
        auto *clearedOnly = child<QCheckBox>(&screen, "clearedOnlyCheck");
        clearedOnly->setChecked(true);
        QCOMPARE(payees(screen.model()), QStringList { QStringLiteral("Recent cleared") });
        clearedOnly->setChecked(false);
        QCOMPARE(payees(screen.model()).size(), 3);

        // An opening resets both filters to All and keeps the text.
        accounts->setCurrentIndex(2);
        // The account list is refilled, which brings back "All Accounts" and, through the search
        // that follows, all three transactions.
        screen.reloadFilters();
        QCOMPARE(accounts->currentIndex(), 0);
        QCOMPARE(payees(screen.model()).size(), 3);
    }

    void categoryFilterListsCategories()
    {
        LedgerFixture fx;
        QVERIFY(fx.isValid());
        const QString account = fx.addAccount(QStringLiteral("Checking"));
        const QString food = fx.addCategory(QStringLiteral("Diner Meals"));
        // Built field by field because it needs a category, which the calls with separate
        // arguments used elsewhere here do not pass.
        Transaction t;
        t.accountId = account;
        t.date = QDate(2024, 5, 1);
        t.payee = QStringLiteral("Diner");
        t.amount = -100;
        t.categoryId = food;
        fx.addTransaction(t);
        fx.addTransaction(account, QDate(2024, 5, 2), QStringLiteral("Other"), -100);
        SearchScreen screen(fx.app());
        screen.reloadFilters();
        auto *categories = child<QComboBox>(&screen, "categoryFilter");
        QCOMPARE(categories->itemText(0), QStringLiteral("All Categories"));
        // Chosen by name, since the position depends on which other categories the list holds.
        categories->setCurrentIndex(categories->findText(QStringLiteral("Diner Meals")));
        QCOMPARE(payees(screen.model()), QStringList { QStringLiteral("Diner") });
    }

    // A double click on a result sends the transaction's id in a signal and opens nothing itself.
    // Opening the transaction is left to whoever receives the signal.
    void doubleClickOffersTheTransaction()
    {
        LedgerFixture fx;
        QVERIFY(fx.isValid());
        const QString account = fx.addAccount(QStringLiteral("Checking"));
        const Transaction t = fx.addTransaction(account, QDate(2024, 5, 1), QStringLiteral("Shop"), -100);
        SearchScreen screen(fx.app());
        screen.resize(800, 550);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        screen.performSearch();
        auto *view = child<QTableView>(&screen, "resultsView");
        QSignalSpy offered(&screen, &SearchScreen::editTransactionRequested);

        // Below the last result there is nothing to open.
        const QRect below = view->visualRect(screen.model()->index(0, 2)).translated(0, 200);
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, below.center());
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, below.center());
        QCOMPARE(offered.count(), 0);
        const QRect row = view->visualRect(screen.model()->index(0, 2));
        // The press comes first because an item view accepts a double click only on the index that
        // was pressed before.
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, row.center());
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, row.center());
        QCOMPARE(offered.count(), 1);
        QCOMPARE(offered.at(0).at(0).toString(), t.id);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    // A result names its account and shows its amount in that account's
    // currency; there is no balance column, search results have no running
    // balance.
    void resultsShowTheAccountAndItsCurrency()
    {
        LedgerFixture fx;
        QVERIFY(fx.isValid());
        const QString checking = fx.addAccount(QStringLiteral("Checking"));
        Account yen = DatabaseFixture::makeAccount(QStringLiteral("Yucho"));
        // The currency has to be set before the insert, as the stored account is what the screen
        // reads.
        yen.currency = Currency::JPY;
        QVERIFY(fx.app()->accountRepository()->insert(yen));
        // The sign decides the column: a negative amount goes under Payment without its minus, a
        // positive one under Deposit. So -4550 cents reads "$45.50", while -1500 yen, which has no
        // minor unit, reads "¥1,500".
        fx.addTransaction(checking, QDate(2024, 5, 1), QStringLiteral("Grocer"), -4550);
        fx.addTransaction(yen.id, QDate(2024, 5, 2), QStringLiteral("Konbini"), -1500);
        fx.addTransaction(yen.id, QDate(2024, 5, 3), QStringLiteral("Refund"), 300);
        SearchScreen screen(fx.app());
        screen.performSearch();
        const SearchResultsModel *model = screen.model();
        QStringList headers;
        for (int c = 0; c < model->columnCount(); ++c)
            headers << model->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(headers,
            (QStringList { QStringLiteral("Date"), QStringLiteral("Account"), QStringLiteral("Chk #"),
                QStringLiteral("Payee"), QStringLiteral("Category"), QStringLiteral("Memo"),
                QStringLiteral("Payment"), QStringLiteral("Deposit") }));
        QCOMPARE(model->rowCount(), 3);
        // Reads the display text of a cell, which is what the view would paint.
        const auto cell = [model](int row, int column) { return model->index(row, column).data().toString(); };
        QCOMPARE(cell(0, SearchResultsModel::Account), QStringLiteral("Checking"));
        QCOMPARE(cell(0, SearchResultsModel::Payment), QStringLiteral("$45.50"));
        QCOMPARE(cell(1, SearchResultsModel::Account), QStringLiteral("Yucho"));
        QCOMPARE(cell(1, SearchResultsModel::Payment), QStringLiteral("\u00A51,500"));
        // A row fills one of the two amount columns and leaves the other blank rather than showing
        // a zero.
        QVERIFY(cell(1, SearchResultsModel::Deposit).isEmpty());
        QCOMPARE(cell(2, SearchResultsModel::Deposit), QStringLiteral("\u00A5300"));
    }

    void focusSearchSelectsTheText()
    {
        LedgerFixture fx;
        QVERIFY(fx.isValid());
        SearchScreen screen(fx.app());
        screen.show();
        // Waits for an active window, not just an exposed one, because a widget gets keyboard
        // focus only in the active window.
        QVERIFY(QTest::qWaitForWindowActive(&screen));
        auto *edit = child<QLineEdit>(&screen, "searchEdit");
        edit->setText(QStringLiteral("old"));
        // Moves the focus away first, so that the check proves focusSearch() brought it back.
        child<QComboBox>(&screen, "accountFilter")->setFocus();
        screen.focusSearch();
        QTRY_VERIFY(edit->hasFocus());
        // setText() leaves nothing selected, so the selection comes from focusSearch(). It lets
        // the next typed text replace the old one.
        QCOMPARE(edit->selectedText(), QStringLiteral("old"));
        QVERIFY(edit->isClearButtonEnabled());
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc code is included after it
// because the class is declared in this source file.
QTEST_MAIN(TestSearchScreen)
#include "tst_searchscreen.moc"
