/*
 * Walks the main window through its visible states and hands each one to the stage under a fixed
 * name. The first pass works on a filled ledger: register, context menus, menu bar, message,
 * dialogs, the two-line register, and sharing before and after signing in. The second starts from
 * a fresh, empty fixture for the welcome and empty pages. Order matters, since each step leaves
 * the window, preferences and sign-in state for the next, and temporary changes are put back
 * before going on.
 */
#include "MainWindowTour.h"

#include "MainWindowFixture.h"

#include "AppState.h"
#include "MainWindow.h"
#include "PreferencesRepository.h"
#include "StatusBar.h"
#include "SyncEngine.h"

#include <QAction>
#include <QHeaderView>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

namespace {

void fillLedger(MainWindowFixture &fx)
{
    MainWindowFixture::AccountSpec plan;
    plan.name = QStringLiteral("Everyday Checking");
    plan.institution = QStringLiteral("Riverside Credit Union");
    plan.last4 = QStringLiteral("0042");
    plan.startingBalance = 182500;
    const QString checking = fx.addAccount(plan);
    // Resets all fields, so the institution and digits of one account do not carry over to the
    // next.
    plan = {};
    plan.name = QStringLiteral("Rainy Day Savings");
    plan.type = AccountType::Savings;
    plan.startingBalance = 1250000;
    const QString savings = fx.addAccount(plan);
    plan = {};
    plan.name = QStringLiteral("Travel Rewards Visa");
    plan.type = AccountType::CreditCard;
    plan.last4 = QStringLiteral("7781");
    const QString card = fx.addAccount(plan);
    plan = {};
    plan.name = QStringLiteral("Wallet");
    plan.type = AccountType::Cash;
    plan.startingBalance = 6000;
    fx.addAccount(plan);
    plan = {};
    plan.name = QStringLiteral("Brokerage");
    plan.type = AccountType::Investment;
    plan.institution = QStringLiteral("Northgate Investments");
    plan.startingBalance = 4210000;
    fx.addAccount(plan);

    const QDate start(2024, 9, 2);
    const QStringList payees { QStringLiteral("Green Valley Market"), QStringLiteral("City Water & Power"),
        QStringLiteral("Corner Bakery"), QStringLiteral("Metro Transit"), QStringLiteral("Bookshop on Main"),
        QStringLiteral("Harbor Pharmacy") };
    // Twenty-eight entries two days apart, from 2 September to 26 October. Indexes 0, 9, 18 and 27
    // are deposits; the others are spending from a formula that varies but repeats on each run:
    // index 1 gives -(1299 + 731) = -2030, or $20.30.
    for (int i = 0; i < 28; ++i) {
        if (i % 9 == 0)
            fx.addTransaction(checking, start.addDays(i * 2), 312500, QStringLiteral("Payroll Deposit"));
        else
            fx.addTransaction(
                checking, start.addDays(i * 2), -(1299 + i * 731 % 9000), payees.at(i % payees.size()));
    }
    for (int i = 0; i < 6; ++i)
        fx.addTransaction(card, start.addDays(i * 5), -(4500 + i * 1300), payees.at((i + 2) % payees.size()));
    fx.addTransaction(savings, start.addDays(10), 50000, QStringLiteral("Transfer from Everyday Checking"));
    // Chosen before a window exists, so the register opens on the account with the most rows.
    fx.app()->setCurrentAccountId(checking);
}

// Picks by position, with separators left out of the item count, so it works in any interface
// language. Both indexes must exist, and inserting an entry ahead of one used below shifts it.
QAction *menuAction(const MainWindow &window, int menu, int item)
{
    const QList<QAction *> menus = window.menuBar()->actions();
    QList<QAction *> actions = menus.at(menu)->menu()->actions();
    actions.removeIf([](const QAction *action) { return action->isSeparator(); });
    return actions.at(item);
}

} // namespace

void mainWindowTour(const TourSettings &settings, const TourStage::Visit &visit)
{
    MainWindowFixture::registerIconFont();
    {
        MainWindowFixture fx;
        if (!fx.isValid())
            return;
        fillLedger(fx);
        TourStage stage(fx.app(), settings, visit);
        // Declared after the fixture and the stage, so it is destroyed before the container it
        // points to.
        MainWindow window(fx.app());
        stage.present(&window, QStringLiteral("mainwindow_register"));

        auto *table = window.findChild<QTableView *>(QStringLiteral("registerTable"));
        auto *accounts = window.findChild<QListWidget *>();
        window.show();
        stage.presentModal(QStringLiteral("register_row_menu"), [table] {
            // Emitting the signal by hand takes the path of a right click, here at the centre of
            // the cell in row 2, column 2.
            emit table->customContextMenuRequested(table->visualRect(table->model()->index(2, 2)).center());
        });
        stage.presentModal(QStringLiteral("register_column_menu"), [table] {
            emit table->horizontalHeader()->customContextMenuRequested(QPoint(40, 8));
        });
        stage.presentModal(QStringLiteral("account_list_menu"), [accounts] {
            emit accounts->customContextMenuRequested(accounts->visualItemRect(accounts->item(0)).center());
        });

        window.show();
        const QList<QAction *> menus = window.menuBar()->actions();
        for (int i = 0; i < menus.size(); ++i) {
            QMenu *menu = menus.at(i)->menu();
            const QPoint below = window.menuBar()->mapToGlobal(window.menuBar()->actionGeometry(menus.at(i)).bottomLeft());
            stage.presentMenu(menu, QStringLiteral("mainwindow_menu%1").arg(i + 1), below);
        }

        window.findChild<StatusBar *>()->showTimedMessage(
            QObject::tr("Auto-posted %n recurring transaction(s)", nullptr, 2), 0);
        stage.present(&window, QStringLiteral("mainwindow_message"));
        // Removed so the message does not show in later pictures.
        window.findChild<StatusBar *>()->clearMessage();

        stage.presentModal(QStringLiteral("account_new"), [&window] { menuAction(window, 0, 1)->trigger(); });
        stage.presentModal(QStringLiteral("account_edit"), [&window] { menuAction(window, 2, 0)->trigger(); });
        stage.presentModal(QStringLiteral("account_delete"), [&window] { menuAction(window, 2, 5)->trigger(); });
        stage.presentModal(QStringLiteral("share_signed_out"), [&window] { menuAction(window, 2, 4)->trigger(); });
        stage.presentModal(QStringLiteral("about"), [&window] { menuAction(window, 4, 0)->trigger(); });
        stage.presentModal(QStringLiteral("shortcuts"), [&window] { menuAction(window, 4, 4)->trigger(); });

        fx.app()->preferencesRepository()->setBool(QStringLiteral("registerTwoLine"), true);
        stage.present(&window, QStringLiteral("mainwindow_twoline"));
        // Put back so the remaining pictures use the one-line register.
        fx.app()->preferencesRepository()->setBool(QStringLiteral("registerTwoLine"), false);

        fx.signIn();
        // The same item as in share_signed_out, now with tokens in place.
        stage.presentModal(QStringLiteral("share"), [&window] { menuAction(window, 2, 4)->trigger(); });
        window.hide();
    }
    {
        MainWindowFixture fx;
        if (!fx.isValid())
            return;
        TourStage stage(fx.app(), settings, visit);
        MainWindow window(fx.app());
        stage.present(&window, QStringLiteral("mainwindow_welcome"));
        // Signing in starts a sync with a peer that is not there: its message
        // would otherwise come or not before the window is looked at.
        QSignalSpy failed(fx.app()->syncEngine(), &SyncEngine::syncFailed);
        QSignalSpy completed(fx.app()->syncEngine(), &SyncEngine::syncCompleted);
        fx.signIn();
        // Waits up to Qt's default five seconds; a timeout only warns and the tour goes on.
        if (!QTest::qWaitFor([&failed, &completed] { return !failed.isEmpty() || !completed.isEmpty(); }))
            qWarning("the sync started by signing in did not end");
        window.statusBar()->clearMessage();
        stage.present(&window, QStringLiteral("mainwindow_empty"));
    }
}
