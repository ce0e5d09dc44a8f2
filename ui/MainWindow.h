#pragma once

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QString>

class AppState;
struct Account;
class QAction;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QShortcut;
class QSplitter;
class QStackedWidget;
class QTimer;
class RegisterScreen;
class StatusBar;
class WelcomeScreen;

// The program's top-level window: the dark account list with balances and
// totals on the left, the page stack (welcome page, register, empty-state
// page) on the right, the status bar below. Owns all its widgets; the
// service container is not owned and must outlive the window.
class MainWindow final : public QMainWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainWindow)

public:
    explicit MainWindow(AppState *appState, QWidget *parent = nullptr);
    ~MainWindow() override;

    // Asks for a rebuild of the account list. Bursts of requests (an import
    // or a pull emits one change signal per row) give one rebuild, made once
    // control is back in the event loop and no SQL transaction is open.
    void refreshAccountList();
    // Rebuilds at once when a rebuild is pending.
    void flushAccountList();

    // Read by the tests: how often the list has been rebuilt.
    int accountListRebuildCount() const { return m_rebuildCount; }
    QListWidget *accountListWidget() const { return accountList; }
    QLabel *totalLabelWidget() const { return totalLabel; }
    QStackedWidget *pages() const { return pageStack; }
    WelcomeScreen *welcomePage() const { return welcomeScreen; }
    RegisterScreen *registerPage() const { return registerScreen; }
    QWidget *emptyStatePageWidget() const { return emptyStatePage; }
    QSplitter *centralSplitter() const { return splitter; }
    StatusBar *statusBarWidgetPtr() const { return statusBarWidget; }
    const QList<QShortcut *> &accountShortcutList() const { return accountShortcuts; }

public slots:
    void onAccountClicked(QListWidgetItem *item);
    void onAccountsChanged();
    void selectAccount(const QString &accountId);
    void showNewAccountDialog();
    void showReconciliationWindow();
    void onAccountContextMenu(const QPoint &pos);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void setupMenuBar();
    void setupAccountList();
    QWidget *buildEmptyStatePage();
    void setupAuthAndSync();
    void updateAuthUI();
    void signIn();
    void signOut();
    bool isSignedIn() const;

    void onRebuildTimer();
    void rebuildAccountList();
    QWidget *buildAccountRow(const Account &account, qint64 balance) const;
    void updateTotal(const QList<Account> &accounts, const QHash<QString, qint64> &balances);
    void selectFirstAccount();
    void showNoAccountPage();
    void saveAccountOrder();
    void fitAccountItemWidths();
    void rebuildAccountShortcuts();
    void updateRecurringDue();
    void markCurrentRow(const QString &accountId);

    AppState *appState = nullptr;
    QListWidget *accountList = nullptr;
    QSplitter *splitter = nullptr;
    QLabel *totalLabel = nullptr;
    QList<QShortcut *> accountShortcuts;
    WelcomeScreen *welcomeScreen = nullptr;
    RegisterScreen *registerScreen = nullptr;
    QWidget *emptyStatePage = nullptr;
    QStackedWidget *pageStack = nullptr;
    QAction *signOutAction = nullptr;
    QAction *accountAction = nullptr;
    StatusBar *statusBarWidget = nullptr;

    QTimer *m_rebuildTimer = nullptr;
    int m_rebuildCount = 0;
};

// The account list's style sheet at the current font scale. The panel is
// dark in every theme.
QString accountListStyleSheet();
