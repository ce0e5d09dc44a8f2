/*
 * Builds a service container over a temporary data folder and gives tests shortcuts for putting
 * rows into it, switching the sign-in state and finding menus or tool windows. The constructor
 * sets the endpoint variables before it creates the container, and the row and sign-in helpers use
 * that container unchecked, so callers test isValid first. Rows go straight through the
 * repositories, not through the window's dialogs.
 */
#include "MainWindowFixture.h"

#include "Account.h"
#include "AccountRepository.h"
#include "AppState.h"
#include "AuthClient.h"
#include "Client.h"
#include "FakeAccountService.h"
#include "MainWindow.h"
#include "TokenManager.h"
#include "Transaction.h"
#include "TransactionRepository.h"

#include <QAction>
#include <QDateTime>
#include <QFontDatabase>
#include <QMenu>
#include <QMenuBar>
#include <QUuid>

namespace {

QString newId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

} // namespace

MainWindowFixture::MainWindowFixture()
{
    // The real container reads its endpoints from here; nothing may leave
    // the machine.
    qputenv("AUTH_BASE_URL", "http://127.0.0.1:9/auth");
    qputenv("ACCOUNT_API_URL", "http://127.0.0.1:9/account/v1");
    qputenv("SYNC_API_URL", "http://127.0.0.1:9/tallyworth/v1");
    qputenv("ACCOUNT_PORTAL_URL", "http://127.0.0.1:9/portal");
    m_app = std::make_unique<AppState>();
    // An unusable folder skips initialize, which leaves the repositories unset; both steps must
    // succeed before the fixture counts as valid.
    m_valid = m_env.isValid() && m_app->initialize();
}

MainWindowFixture::~MainWindowFixture()
{
    // Release the container (and with it every query) before the folder goes.
    m_app.reset();
}

// Returns the new id, or an empty string when the insert fails, so a caller can check success with
// isEmpty.
QString MainWindowFixture::addAccount(const AccountSpec &plan)
{
    Account account;
    account.id = newId();
    account.name = plan.name;
    account.type = plan.type;
    account.currency = plan.currency;
    account.institution = plan.institution;
    account.accountNumberLast4 = plan.last4;
    account.startingBalance = plan.startingBalance;
    // Numbers accounts from 0 in the order they are added, which is the order tests expect their
    // rows in.
    account.sortOrder = m_order++;
    account.createdAt = QDateTime::currentDateTimeUtc();
    account.updatedAt = account.createdAt;
    return m_app->accountRepository()->insert(account) ? account.id : QString();
}

QString MainWindowFixture::addAccount(const QString &name, qint64 startingBalance, Currency currency)
{
    AccountSpec plan;
    plan.name = name;
    plan.startingBalance = startingBalance;
    plan.currency = currency;
    return addAccount(plan);
}

// Amounts are signed minor units: -2500 on a dollar account takes $25.00 off its balance. A failed
// insert gives an empty string.
QString MainWindowFixture::addTransaction(
    const QString &accountId, const QDate &date, qint64 amount, const QString &payee)
{
    Transaction t;
    t.id = newId();
    t.accountId = accountId;
    t.date = date;
    t.payee = payee;
    t.amount = amount;
    t.createdAt = QDateTime::currentDateTimeUtc();
    t.updatedAt = t.createdAt;
    return m_app->transactionRepository()->insert(t) ? t.id : QString();
}

void MainWindowFixture::signIn()
{
    TavrAccount::Client *client = m_app->accountServiceClient();
    const qint64 expiry = QDateTime::currentSecsSinceEpoch() + 3600;
    client->tokenManager()->setTokens(FakeAccountService::makeToken(expiry, QStringLiteral("user-1")),
        FakeAccountService::makeToken(expiry + 86400, QStringLiteral("user-1")));
    // Run after the tokens are stored, so the client picks them up and its listeners see the new
    // state before this returns.
    client->authClient()->initialize();
}

void MainWindowFixture::signOutLocally()
{
    TavrAccount::Client *client = m_app->accountServiceClient();
    client->tokenManager()->clearTokens();
    client->authClient()->initialize();
}

void MainWindowFixture::registerIconFont()
{
    static const bool registered
        = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/fonts/MaterialIcons-Regular.otf")) >= 0;
    Q_UNUSED(registered)
}

// Titles are compared exactly, including any ampersand that marks a mnemonic. Null means no such
// title, or an entry without a menu.
QMenu *MainWindowFixture::menuNamed(const MainWindow &window, const QString &title)
{
    const QList<QAction *> actions = window.menuBar()->actions();
    for (QAction *action : actions) {
        if (action->text() == title)
            return action->menu();
    }
    return nullptr;
}

QAction *MainWindowFixture::actionNamed(
    const MainWindow &window, const QString &menuTitle, const QString &text)
{
    QMenu *menu = menuNamed(window, menuTitle);
    if (!menu)
        return nullptr;
    const QList<QAction *> actions = menu->actions();
    for (QAction *action : actions) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

QList<QWidget *> MainWindowFixture::toolWindows(const MainWindow &window, const char *className)
{
    QList<QWidget *> result;
    const QList<QWidget *> children = window.findChildren<QWidget *>();
    for (QWidget *child : children) {
        // The search is recursive, so the parent check keeps direct children only, and isWindow
        // leaves out widgets embedded in the window.
        if (child->inherits(className) && child->isWindow() && child->parentWidget() == &window)
            result.append(child);
    }
    return result;
}
