// Grabs every ledger screen with sample rows, in the light and the dark
// theme, into the folder given as the first argument; an optional second
// argument names a language (de, ja, ...) whose catalogue is loaded first.
#include "AppState.h"
#include "LedgerFixture.h"
#include "PayeeScreen.h"
#include "ReconciliationHistoryScreen.h"
#include "ReconciliationScreen.h"
#include "RecurringScreen.h"
#include "SearchScreen.h"
#include "ThemeManager.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QTest>
#include <QTranslator>

namespace {

// Resizes before showing so the first layout already has the final size. A window that is not
// exposed within the default timeout is left out, and no picture is written for it.
void grab(QWidget *screen, const QSize &size, const QString &path)
{
    screen->resize(size);
    screen->show();
    if (!QTest::qWaitForWindowExposed(screen))
        return;
    // Runs the event loop a little longer so pending layout and paint work is done before the
    // picture is taken.
    QTest::qWait(150);
    screen->grab().save(path);
    screen->hide();
}

} // namespace

// Sets up language, then data, then screens, in that order. The exit code is 1 when the fixture
// cannot start and 0 once the loop has run.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestEnvironment::pinLocaleAndTimeZone();
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    const QString language = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    QTranslator translator;
    // Installed before any screen exists, so texts translated in constructors are covered. The
    // application does not own the translator, which is why it is a local of main that outlives
    // the screens.
    if (!language.isEmpty() && translator.load(QStringLiteral(":/i18n/tallyworth_%1.qm").arg(language)))
        QCoreApplication::installTranslator(&translator);
    // Keeps runs in different languages from overwriting each other: "de" gives
    // reconcile-light-de.png, no language gives reconcile-light.png.
    const QString suffix = language.isEmpty() ? QString() : QLatin1Char('-') + language;
    LedgerFixture fx;
    if (!fx.isValid())
        return 1;

    const QString account = fx.addAccount(QStringLiteral("Everyday Checking"), Currency::USD, 125000);
    const QDate today = QDate::currentDate();
    fx.addTransaction(account, today.addDays(-40), QStringLiteral("Opening deposit"), 50000, true, true);
    fx.addTransaction(account, today.addDays(-12), QStringLiteral("Grocery Outlet"), -8423, true);
    fx.addTransaction(account, today.addDays(-9), QStringLiteral("City Power & Light"), -12050, true);
    fx.addTransaction(account, today.addDays(-7), QStringLiteral("Payroll"), 245000, true);
    fx.addTransaction(account, today.addDays(-3), QStringLiteral("Corner Cafe"), -675);
    fx.addTransaction(account, today.addDays(-1), QStringLiteral("Acme Hardware"), -3299);
    fx.addReconciliation(account, today.addMonths(-2), 98000);
    fx.addReconciliation(account, today.addMonths(-1), -1250);
    fx.addRecurring(account, QStringLiteral("Rent"), -145000, today);
    fx.addRecurring(account, QStringLiteral("Payroll"), 245000, today.addDays(6));
    fx.addRecurring(account, QStringLiteral("Gym"), -4500, today.addDays(-20), false);

    for (const QString &theme : { QStringLiteral("light"), QStringLiteral("dark") }) {
        // The theme is set before the screens are built, and fresh ones are made in each pass, so
        // no widget carries over from the other theme. Two passes over five screens give up to ten
        // pictures.
        fx.app()->themeManager()->setTheme(theme);
        ReconciliationScreen reconcile(fx.app());
        reconcile.setAccount(account);
        // arg() applies to the file name alone and the folder is joined afterwards, so a percent
        // sign in the folder path is left as it is.
        grab(&reconcile, QSize(1100, 720), folder + QStringLiteral("/reconcile-%1%2.png").arg(theme, suffix));
        ReconciliationHistoryScreen history(fx.app());
        history.setAccount(account);
        grab(&history, QSize(750, 500), folder + QStringLiteral("/history-%1%2.png").arg(theme, suffix));
        SearchScreen search(fx.app());
        search.reloadFilters();
        grab(&search, QSize(800, 550), folder + QStringLiteral("/search-%1%2.png").arg(theme, suffix));
        PayeeScreen payees(fx.app());
        payees.refresh();
        // Selects the second payee so the picture shows a highlighted row; this needs two or more
        // payees in the list.
        payees.findChild<QListWidget *>()->item(1)->setSelected(true);
        grab(&payees, QSize(550, 500), folder + QStringLiteral("/payees-%1%2.png").arg(theme, suffix));
        RecurringScreen recurring(fx.app());
        recurring.refresh();
        grab(&recurring, QSize(700, 500), folder + QStringLiteral("/recurring-%1%2.png").arg(theme, suffix));
    }
    return 0;
}
