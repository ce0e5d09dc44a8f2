#pragma once

#include "Account.h"
#include "AccountScreen.h"

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

class AppState;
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

namespace TavrUpdate {
struct ClientConfig;
struct FeedbackConfig;
struct StatusCallbacks;
} // namespace TavrUpdate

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
    QAction *signOutMenuAction() const { return signOutAction; }
    QAction *accountMenuAction() const { return accountAction; }

    // The program installs where the update and feedback addresses come from;
    // without it the built-in addresses are used.
    static void setUpdateConfigSources(std::function<TavrUpdate::ClientConfig()> updateConfig,
        std::function<TavrUpdate::FeedbackConfig()> feedbackConfig);
    static TavrUpdate::ClientConfig updateConfig();
    static TavrUpdate::FeedbackConfig feedbackConfig();

public slots:
    void onAccountClicked(QListWidgetItem *item);
    void onAccountsChanged();
    void selectAccount(const QString &accountId);
    void showNewAccountDialog();
    void showEditAccountDialog();
    void showReportsWindow();
    void showRecurringWindow();
    void showSearchWindow();
    void showCategoriesWindow();
    void showSettingsWindow();
    void showReconciliationWindow();
    void showReconciliationHistoryWindow();
    void showImportWindow();
    void showPayeesWindow();
    void showShareAccountDialog();
    void showTavrinAccountScreen();
    void showTavrinAccountScreen(TavrAccount::AccountScreen::Tab tab);
    void onAccountContextMenu(const QPoint &pos);
    void deleteAccount(const QString &accountId);
    void deleteCurrentAccount();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void setupMenuBar();
    void showToolWindow(QWidget *window, const QString &title, const QSize &size, QWidget *parentWindow);
    void showAbout();
    // The status bar as the update library's busy, idle and message callbacks.
    TavrUpdate::StatusCallbacks updateStatusCallbacks();
    void showWhatsNew();
    void checkForUpdates();
    void showKeyboardShortcuts();
    void loadSampleData();
    void clearSampleData();
    void showSelectAccountFirst();
    // The current account's row, or nothing (after the "Select an account
    // first" message when none is current).
    std::optional<Account> currentAccountOrHint();
    void showAccountWriteFailure(const QString &title, const QString &text, const QString &detail);
    // File > New Transaction (Ctrl+N): the current account's entry row.
    void startNewTransaction();
    // Reads again everything the window and its tool windows show, after
    // writes that bypassed the repositories' signals (backup import, restore,
    // sample data).
    void reloadShownData();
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
