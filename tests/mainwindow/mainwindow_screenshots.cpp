// Grabs the main window with a small household ledger, in light and dark
// theme, plus the welcome and empty-state pages, as PNG files in the folder
// given as the first argument. Run under a real X server (xvfb-run -a).
#include "MainWindowFixture.h"

#include "AppState.h"
#include "MainWindow.h"
#include "ThemeManager.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

namespace {

void grab(MainWindow &window, const QString &path)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        qWarning("window not exposed");
    QTest::qWait(300);
    window.grab().save(path);
}

// Opens each menu of the bar in turn and grabs the screen around the window,
// so that the open menu is in the picture.
void grabMenus(MainWindow &window, const QString &dir)
{
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowExposed(&window))
        qWarning("window not exposed");
    QTest::qWait(300);
    const QList<QAction *> menus = window.menuBar()->actions();
    for (int i = 0; i < menus.size(); ++i) {
        window.menuBar()->setActiveAction(menus.at(i));
        QTest::qWait(300);
        const QRect frame = window.frameGeometry();
        window.screen()
            ->grabWindow(0, frame.x(), frame.y(), 900, 460)
            .save(dir + QStringLiteral("/mainwindow_menu%1.png").arg(i + 1));
        if (QMenu *menu = menus.at(i)->menu())
            menu->close();
        QTest::qWait(100);
    }
}

void fillLedger(MainWindowFixture &fx)
{
    MainWindowFixture::AccountSpec plan;
    plan.name = QStringLiteral("Everyday Checking");
    plan.institution = QStringLiteral("Riverside Credit Union");
    plan.last4 = QStringLiteral("0042");
    plan.startingBalance = 182500;
    const QString checking = fx.addAccount(plan);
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
    fx.app()->setCurrentAccountId(checking);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tavrin"));
    QApplication::setApplicationName(QStringLiteral("TallyworthScreenshots"));
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    TestEnvironment::pinLocaleAndTimeZone();
    MainWindowFixture::registerIconFont();

    {
        MainWindowFixture fx;
        fillLedger(fx);
        MainWindow window(fx.app());
        window.resize(1280, 800);
        grab(window, dir + QStringLiteral("/mainwindow_light.png"));
        grabMenus(window, dir);
        fx.app()->themeManager()->setTheme(ThemeManager::Dark);
        window.close();
        MainWindow dark(fx.app());
        dark.resize(1280, 800);
        grab(dark, dir + QStringLiteral("/mainwindow_dark.png"));
        fx.app()->themeManager()->setTheme(ThemeManager::Light);
    }
    {
        MainWindowFixture fx;
        MainWindow window(fx.app());
        window.resize(1280, 800);
        grab(window, dir + QStringLiteral("/mainwindow_welcome.png"));
        fx.signIn();
        grab(window, dir + QStringLiteral("/mainwindow_empty.png"));
    }
    return 0;
}
