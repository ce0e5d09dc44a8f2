#pragma once

#include "Enumerations.h"
#include "TestEnvironment.h"

#include <QDate>
#include <QString>

#include <memory>

class AppState;
class MainWindow;
class QAction;
class QMenu;
class QWidget;

// A temporary data folder and settings store with an initialised service
// container, plus helpers that store ledger rows directly and sign the user
// in or out without a network.
class MainWindowFixture final
{
public:
    MainWindowFixture();
    ~MainWindowFixture();

    MainWindowFixture(const MainWindowFixture &) = delete;
    MainWindowFixture &operator=(const MainWindowFixture &) = delete;

    bool isValid() const { return m_valid; }
    AppState *app() const { return m_app.get(); }
    // A path in the test's own data folder.
    QString filePath(const QString &name) const { return m_env.filePath(name); }

    struct AccountSpec
    {
        QString name;
        qint64 startingBalance = 0;
        Currency currency = Currency::USD;
        AccountType type = AccountType::Checking;
        QString institution;
        QString last4;
    };
    QString addAccount(const AccountSpec &plan);
    QString addAccount(const QString &name, qint64 startingBalance = 0, Currency currency = Currency::USD);
    // Returns the new transaction's id.
    QString addTransaction(const QString &accountId, const QDate &date, qint64 amount,
        const QString &payee = QStringLiteral("Payee"));

    // Gives the account-service client a valid token pair and lets it take
    // them up, as a stored sign-in found at start would.
    void signIn();
    void signOutLocally();

    // Registers the icon font once per process.
    static void registerIconFont();

    // The menu of the window's menu bar with that title, and an item in it.
    static QMenu *menuNamed(const MainWindow &window, const QString &title);
    static QAction *actionNamed(const MainWindow &window, const QString &menuTitle, const QString &text);
    // The top-level children of the window that are of the given class.
    static QList<QWidget *> toolWindows(const MainWindow &window, const char *className);

private:
    TestEnvironment m_env;
    std::unique_ptr<AppState> m_app;
    bool m_valid = false;
    int m_order = 0;
};
