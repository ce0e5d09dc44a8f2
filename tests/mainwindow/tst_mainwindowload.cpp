#include "MainWindowFixture.h"

#include "AppState.h"
#include "Database.h"
#include "MainWindow.h"
#include "Money.h"
#include "RegisterModel.h"
#include "RegisterScreen.h"
#include "SqlTrace.h"
#include "TransactionRepository.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QStackedWidget>
#include <QTest>

namespace {

constexpr int kTransactions = 100000;
// The largest account holds most of the ledger, the rest is spread over
// nine others, as a household with one main checking account would.
constexpr int kLargest = 82000;
constexpr int kAccounts = 10;

} // namespace

class TestMainWindowLoad final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startWithLargestAccount();
};

void TestMainWindowLoad::initTestCase()
{
    TestEnvironment::pinLocaleAndTimeZone();
    MainWindowFixture::registerIconFont();
}

void TestMainWindowLoad::startWithLargestAccount()
{
    MainWindowFixture fx;
    QVERIFY(fx.isValid());
    QStringList ids;
    for (int i = 0; i < kAccounts; ++i)
        ids.append(fx.addAccount(QStringLiteral("Account %1").arg(i + 1), 100000));
    const QString largest = ids.at(3);

    QVERIFY(fx.app()->database()->beginTransaction());
    qint64 expected = 100000;
    for (int i = 0; i < kTransactions; ++i) {
        const bool main = i < kLargest;
        const QString &account = main ? largest : ids.at(i % kAccounts == 3 ? 0 : i % kAccounts);
        const qint64 amount = (i % 7 == 0) ? 250000 : -(i % 9000 + 1);
        if (main)
            expected += amount;
        QVERIFY(!fx.addTransaction(account, QDate(2015, 1, 1).addDays(i / 30), amount).isEmpty());
    }
    QVERIFY(fx.app()->database()->commit());
    fx.app()->setCurrentAccountId(largest);

    // The figures are printed for a reader; the benchmark keeps the targets.
    SqlTrace sql(fx.app()->database()->database());
    QVERIFY(sql.isValid());
    QElapsedTimer timer;
    timer.start();
    MainWindow window(fx.app());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    const qint64 elapsed = timer.elapsed();
    qInfo("Main window with the largest account (%d of %d transactions) shown in %lld ms: %lld rows read in %d "
          "statements",
        kLargest, kTransactions, elapsed, sql.rows(), sql.statements());

    QCOMPARE(window.pages()->currentWidget(), static_cast<QWidget *>(window.registerPage()));
    QCOMPARE(window.registerPage()->accountId(), largest);
    QCOMPARE(window.registerPage()->model()->rowCount(), kLargest + 2);
    QCOMPARE(window.accountListWidget()->currentRow(), 3);
    // Start-up reads the shown account's register once and the balances of
    // all accounts in one aggregate: neither the rest of the ledger nor the
    // shown account a second time, and no statement per row.
    QCOMPARE(window.accountListRebuildCount(), 1);
    QVERIFY2(sql.rows() < kLargest + 1000, qPrintable(QString::number(sql.rows())));
    QVERIFY2(sql.statements() <= 60, qPrintable(sql.statementTexts().join(QLatin1Char('\n'))));

    // One rebuild of the list on this ledger: a single aggregate query.
    sql.reset();
    timer.restart();
    window.refreshAccountList();
    window.flushAccountList();
    const qint64 rebuild = timer.elapsed();
    qInfo("Account list rebuilt in %lld ms: %lld rows read in %d statements", rebuild, sql.rows(), sql.statements());
    QCOMPARE(window.accountListRebuildCount(), 2);
    QVERIFY2(sql.statements() <= 3, qPrintable(sql.statementTexts().join(QLatin1Char('\n'))));
    QVERIFY2(sql.rows() <= 3 * kAccounts, qPrintable(QString::number(sql.rows())));
    QVERIFY(window.totalLabelWidget()->text().startsWith(QLatin1String("Total: ")));
    const QString shown = window.accountListWidget()
                              ->itemWidget(window.accountListWidget()->item(3))
                              ->findChildren<QLabel *>()
                              .at(2)
                              ->text();
    QCOMPARE(shown, formatMoney(expected, Currency::USD));
}

QTEST_MAIN(TestMainWindowLoad)
#include "tst_mainwindowload.moc"
