/*
 * Fills one account with sample rows and presents five ledger windows over it, some in more than
 * one state. The fixture is created first and owns the container that the stage and every screen
 * point to, so it has to outlive them. Each screen lives in its own block and is destroyed before
 * the next is built.
 */
#include "LedgerTour.h"

#include "LedgerFixture.h"

#include "AppState.h"
#include "PayeeScreen.h"
#include "ReconciliationHistoryScreen.h"
#include "ReconciliationScreen.h"
#include "RecurringScreen.h"
#include "SearchScreen.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>

void ledgerTour(const TourSettings &settings, const TourStage::Visit &visit)
{
    LedgerFixture fx;
    // Without a working database the tour ends here and visit receives nothing.
    if (!fx.isValid())
        return;
    const QString account = fx.addAccount(QStringLiteral("Everyday Checking"), Currency::USD, 125000);
    // Dates count back from today, so the rows stay recent whenever the tour runs.
    const QDate today = QDate::currentDate();
    fx.addTransaction(account, today.addDays(-40), QStringLiteral("Opening deposit"), 50000, true, true);
    fx.addTransaction(account, today.addDays(-12), QStringLiteral("Grocery Outlet"), -8423, true);
    fx.addTransaction(account, today.addDays(-9), QStringLiteral("City Power & Light"), -12050, true);
    fx.addTransaction(account, today.addDays(-7), QStringLiteral("Payroll"), 245000, true);
    // The last two rows are left uncleared. The starting balance plus the cleared rows makes
    // 399527; with these two it is 395553.
    fx.addTransaction(account, today.addDays(-3), QStringLiteral("Corner Cafe"), -675);
    fx.addTransaction(account, today.addDays(-1), QStringLiteral("Acme Hardware"), -3299);
    fx.addReconciliation(account, today.addMonths(-2), 98000);
    fx.addReconciliation(account, today.addMonths(-1), -1250);
    fx.addRecurring(account, QStringLiteral("Rent"), -145000, today);
    fx.addRecurring(account, QStringLiteral("Payroll"), 245000, today.addDays(6));
    // The three items differ in state: due today, due in six days, and inactive with a due date
    // twenty days past.
    fx.addRecurring(account, QStringLiteral("Gym"), -4500, today.addDays(-20), false);

    TourStage stage(fx.app(), settings, visit);
    {
        ReconciliationScreen reconcile(fx.app());
        reconcile.setWindowTitle(TourStage::windowTitle("Reconcile — %1").arg(QStringLiteral("Everyday Checking")));
        reconcile.setAccount(account);
        stage.present(&reconcile, QStringLiteral("reconcile"), QSize(1100, 720));
        reconcile.show();
        // The click is handed over as a callback that borrows the screen by reference, so it must
        // run before this block ends. The screen is shown first so that the form opens over a
        // visible window.
        stage.presentModal(QStringLiteral("reconcile_add"),
            [&reconcile] { reconcile.findChild<QPushButton *>(QStringLiteral("addButton"))->click(); });
        reconcile.hide();
    }
    {
        ReconciliationHistoryScreen history(fx.app());
        history.setWindowTitle(TourStage::windowTitle("Reconciliation History"));
        history.setAccount(account);
        stage.present(&history, QStringLiteral("history"), QSize(750, 500));
    }
    {
        SearchScreen search(fx.app());
        search.setWindowTitle(TourStage::windowTitle("Search Transactions"));
        search.reloadFilters();
        stage.present(&search, QStringLiteral("search"), QSize(800, 550));
        // The same screen is presented a second time, now with the date range switched on.
        search.findChild<QCheckBox *>(QStringLiteral("dateRangeCheck"))->setChecked(true);
        stage.present(&search, QStringLiteral("search_dates"), QSize(800, 550));
    }
    {
        PayeeScreen payees(fx.app());
        payees.setWindowTitle(TourStage::windowTitle("Payee Management"));
        payees.refresh();
        // Row 1 is the second payee. item() returns null past the end, so the sample data must
        // keep at least two distinct payees; it has six.
        payees.findChild<QListWidget *>()->item(1)->setSelected(true);
        stage.present(&payees, QStringLiteral("payees"), QSize(550, 500));
    }
    {
        RecurringScreen recurring(fx.app());
        recurring.setWindowTitle(TourStage::windowTitle("Recurring Transactions"));
        recurring.refresh();
        stage.present(&recurring, QStringLiteral("recurring"), QSize(700, 500));
    }
}
