/*
 * Checks how the history window lists an account's past reconciliations: which rows appear, in
 * what order, and how dates, amounts and colours are shown. Each test seeds a LedgerFixture
 * database, builds the screen and calls setAccount, which is the step that reads the data and
 * fills the table, title and empty label. Checks with isVisible() also need the window shown
 * first, because a child of a hidden window counts as invisible whatever its own state.
 */
#include "AppState.h"
#include "LedgerFixture.h"
#include "ReconciliationHistoryScreen.h"

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QTableWidget>
#include <QTest>

class TestReconciliationHistoryScreen final : public QObject
{
    Q_OBJECT

private slots:
    // The date and time texts expected below, such as "4/2/2024 3:07 PM" for 15:07 UTC, depend on
    // the locale and time zone.
    void initTestCase() { TestEnvironment::pinLocaleAndTimeZone(); }

    void emptyAccountShowsTheEmptyState()
    {
        LedgerFixture fx;
        QVERIFY(fx.isValid());
        ReconciliationHistoryScreen screen(fx.app());
        screen.show();
        // Without waiting for the window, the label's isVisible() could be false for the wrong
        // reason, and the table's check would pass without proving anything.
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        screen.setAccount(fx.addAccount(QStringLiteral("Checking")));
        QVERIFY(!child<QTableWidget>(&screen, "historyTable")->isVisible());
        QVERIFY(child<QLabel>(&screen, "historyEmptyLabel")->isVisible());
        QCOMPARE(child<QLabel>(&screen, "historyTitle")->text(),
            QStringLiteral("Reconciliation History — Checking"));
    }

    void listsLiveRowsNewestStatementFirst()
    {
        LedgerFixture fx;
        QVERIFY(fx.isValid());
        const QString account = fx.addAccount(QStringLiteral("Checking"));
        // Inserted as January, March, February, so the order expected below can come neither from
        // insertion nor from its reverse.
        fx.addReconciliation(account, QDate(2024, 1, 31), 100);
        fx.addReconciliation(
            account, QDate(2024, 3, 31), 300, QDateTime(QDate(2024, 4, 2), QTime(15, 7), Qt::UTC));
        fx.addReconciliation(account, QDate(2024, 2, 29), 200);
        // This row has the newest statement date. If deleted rows were not filtered out it would
        // come first and the row count would be 4.
        const QString gone = fx.addReconciliation(account, QDate(2024, 4, 30), 400);
        QVERIFY(fx.exec(
            QStringLiteral("UPDATE reconciliations SET deleted_at = '2024-05-01T00:00:00Z' WHERE id = '%1'")
                .arg(gone)));

        ReconciliationHistoryScreen screen(fx.app());
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        screen.setAccount(account);
        auto *table = child<QTableWidget>(&screen, "historyTable");
        QVERIFY(table->isVisible());
        QVERIFY(!child<QLabel>(&screen, "historyEmptyLabel")->isVisible());
        QCOMPARE(table->rowCount(), 3);
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("3/31/2024"));
        QCOMPARE(table->item(1, 0)->text(), QStringLiteral("2/29/2024"));
        QCOMPARE(table->item(2, 0)->text(), QStringLiteral("1/31/2024"));
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("$3.00"));
        // The amount 300 appears in both money columns as $3.00. Column 3 shows the time given
        // when the row was added, not the statement date.
        QCOMPARE(table->item(0, 2)->text(), QStringLiteral("$3.00"));
        QCOMPARE(table->item(0, 3)->text(), QStringLiteral("4/2/2024 3:07 PM"));
        QCOMPARE(table->item(0, 1)->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));
        QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);
    }

    void currencies_data()
    {
        QTest::addColumn<int>("currency");
        QTest::addColumn<qint64>("amount");
        QTest::addColumn<QString>("text");
        // The same 123456 gives two texts because the yen has no minor unit: two decimals for EUR,
        // none for JPY.
        QTest::newRow("EUR") << int(Currency::EUR) << Q_INT64_C(123456) << QStringLiteral("€1,234.56");
        QTest::newRow("JPY") << int(Currency::JPY) << Q_INT64_C(123456) << QStringLiteral("¥123,456");
        QTest::newRow("negative USD") << int(Currency::USD) << Q_INT64_C(-5000) << QStringLiteral("-$50.00");
    }

    void currencies()
    {
        QFETCH(int, currency);
        QFETCH(qint64, amount);
        QFETCH(QString, text);
        LedgerFixture fx;
        QVERIFY(fx.isValid());
        QPalette light = QApplication::palette();
        // The colour of negative amounts depends on the window background, so a white one is set
        // before the screen is built and filled.
        light.setColor(QPalette::Window, Qt::white);
        QApplication::setPalette(light);
        const QString account = fx.addAccount(QStringLiteral("Card"), Currency(currency));
        fx.addReconciliation(account, QDate(2024, 3, 31), amount);
        ReconciliationHistoryScreen screen(fx.app());
        screen.setAccount(account);
        auto *table = child<QTableWidget>(&screen, "historyTable");
        QCOMPARE(table->item(0, 1)->text(), text);
        // A negative amount gets an explicit red. Otherwise no brush is set on the item, so the
        // table draws it in its normal text colour.
        if (amount < 0)
            QCOMPARE(table->item(0, 1)->foreground().color().name(), QStringLiteral("#c62828"));
        else
            QCOMPARE(table->item(0, 1)->foreground().style(), Qt::NoBrush);
    }

    // The window shows what was there at its last opening, and the other
    // account's history after switching.
    void refreshesOnlyWhenOpened()
    {
        LedgerFixture fx;
        QVERIFY(fx.isValid());
        const QString first = fx.addAccount(QStringLiteral("First"));
        const QString second = fx.addAccount(QStringLiteral("Second"));
        fx.addReconciliation(first, QDate(2024, 1, 31), 100);
        ReconciliationHistoryScreen screen(fx.app());
        screen.setAccount(first);
        auto *table = child<QTableWidget>(&screen, "historyTable");
        QCOMPARE(table->rowCount(), 1);

        // The new row is in the database, but the open window must go on showing one row until
        // setAccount is called again.
        fx.addReconciliation(first, QDate(2024, 2, 29), 200);
        QCOMPARE(table->rowCount(), 1);
        // Passing the same account again must reload it; skipping the call because the id is
        // unchanged would leave the new row out.
        screen.setAccount(first);
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("2/29/2024"));

        screen.setAccount(second);
        QCOMPARE(child<QLabel>(&screen, "historyTitle")->text(),
            QStringLiteral("Reconciliation History — Second"));
        QCOMPARE(table->rowCount(), 0);
        // The window is never shown in this test, so isVisible() would be false in any case.
        // isHidden() tells whether the table itself was hidden.
        QVERIFY(table->isHidden());
    }
};

// The generated main() creates the application object that the widgets need and then runs the
// tests.
QTEST_MAIN(TestReconciliationHistoryScreen)
#include "tst_reconciliationhistoryscreen.moc"
