// The main window's menu bar, its tool windows, the reconciliation windows,
// the account list's context menu, the Help boxes and the sample data.
#include "MainWindow.h"

#include "Account.h"
#include "AccountRepository.h"
#include "AppState.h"
#include "AppVersion.h"
#include "CategoriesScreen.h"
#include "FeedbackConfig.h"
#include "FeedbackPage.h"
#include "ImportScreen.h"
#include "InteractiveCheck.h"
#include "PayeeScreen.h"
#include "ReconciliationHistoryScreen.h"
#include "ReconciliationScreen.h"
#include "RecurringRepository.h"
#include "RecurringScreen.h"
#include "RegisterScreen.h"
#include "ReportsScreen.h"
#include "SampleDataService.h"
#include "SearchScreen.h"
#include "SettingsScreen.h"
#include "StatusBar.h"
#include "StatusCallbacks.h"
#include "UpdateClientConfig.h"
#include "WhatsNew.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QStackedWidget>
#include <QStatusBar>

#include <functional>

namespace {

// The tool windows live once per process. The main window owns them once
// they have been shown; the guarded pointers go null with it.
QPointer<CategoriesScreen> categoriesWindow;
QPointer<ImportScreen> importWindow;
QPointer<PayeeScreen> payeesWindow;
QPointer<ReconciliationHistoryScreen> reconciliationHistoryWindow;
QPointer<RecurringScreen> recurringWindow;
QPointer<ReportsScreen> reportsWindow;
QPointer<SearchScreen> searchWindow;
QPointer<SettingsScreen> settingsWindow;

// The built-in addresses, the same the program uses unless told otherwise.
constexpr auto defaultDownloadBaseUrl = "https://downloads.tavrin.app/tallyworth/stable/";
constexpr auto defaultFeedbackBaseUrl = "https://feedback.tavrin.app";

// Holds the installed source in a function-local static, built on first use and returned by
// reference so that setUpdateConfigSources can assign to it. Until then it is an empty
// std::function, which tests false and makes updateConfig() use the built-in values.
std::function<TavrUpdate::ClientConfig()> &updateConfigSource()
{
    static std::function<TavrUpdate::ClientConfig()> source;
    return source;
}

std::function<TavrUpdate::FeedbackConfig()> &feedbackConfigSource()
{
    static std::function<TavrUpdate::FeedbackConfig()> source;
    return source;
}

// Turns a portable shortcut such as "Ctrl+N" into the platform's own spelling, which on macOS uses
// the Command symbol. The result is escaped because it is placed inside HTML, where a key such as
// "<" would otherwise be read as markup.
QString nativeKey(const char *portable)
{
    return QKeySequence(QString::fromLatin1(portable)).toString(QKeySequence::NativeText).toHtmlEscaped();
}

} // namespace

// Replaces both sources together. Passing an empty function for one of them brings its built-in
// configuration back, because the getters test the function before calling it.
void MainWindow::setUpdateConfigSources(std::function<TavrUpdate::ClientConfig()> updateConfig,
    std::function<TavrUpdate::FeedbackConfig()> feedbackConfig)
{
    updateConfigSource() = std::move(updateConfig);
    feedbackConfigSource() = std::move(feedbackConfig);
}

// An installed source is called again on each request and its result is not kept, so a source
// whose answer changes takes effect at the next update check or What's New request. It replaces
// the whole configuration; the built-in fields are not merged into it.
TavrUpdate::ClientConfig MainWindow::updateConfig()
{
    if (updateConfigSource())
        return updateConfigSource()();
    TavrUpdate::ClientConfig config;
    config.appId = QStringLiteral("tallyworth");
    config.channel = QStringLiteral("stable");
    config.manifestBaseUrl = QUrl(QString::fromUtf8(defaultDownloadBaseUrl));
    config.currentVersion = QString::fromUtf8(AppVersion);
    return config;
}

TavrUpdate::FeedbackConfig MainWindow::feedbackConfig()
{
    if (feedbackConfigSource())
        return feedbackConfigSource()();
    return TavrUpdate::FeedbackConfig { QStringLiteral("tallyworth"),
        QUrl(QString::fromUtf8(defaultFeedbackBaseUrl)) };
}

// Builds the menus by appending to the window's menu bar, so a second call would add every menu
// again. Only the account and sign-out actions are kept in members; the others are reached through
// their menus and connections. The shortcuts set here are also written out by hand in
// showKeyboardShortcuts, and the two must be changed together.
void MainWindow::setupMenuBar()
{
    QMenu *fileMenu = menuBar()->addMenu(tr("&File"));

    QAction *newTransaction = fileMenu->addAction(tr("&New Transaction"));
    newTransaction->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
    connect(newTransaction, &QAction::triggered, this, &MainWindow::startNewTransaction);

    QAction *newAccount = fileMenu->addAction(tr("New &Account"));
    newAccount->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+N")));
    connect(newAccount, &QAction::triggered, this, &MainWindow::showNewAccountDialog);

    fileMenu->addSeparator();
    QAction *import = fileMenu->addAction(tr("&Import..."));
    import->setShortcut(QKeySequence(QStringLiteral("Ctrl+I")));
    connect(import, &QAction::triggered, this, &MainWindow::showImportWindow);

    fileMenu->addSeparator();
    accountAction = fileMenu->addAction(tr("Tavrin &Account..."));
    accountAction->setStatusTip(tr("Sign in or sign up"));
    // A lambda is used because showTavrinAccountScreen is overloaded and this entry has to name
    // the tab to open.
    connect(accountAction, &QAction::triggered, this,
        [this] { showTavrinAccountScreen(TavrAccount::AccountScreen::Tab::Profile); });

    fileMenu->addSeparator();
    signOutAction = fileMenu->addAction(tr("Sign &Out"));
    // Hidden when the menu is built. The pointer stays in a member so that the visibility can be
    // changed later without searching the menu.
    signOutAction->setVisible(false);
    connect(signOutAction, &QAction::triggered, this, &MainWindow::signOut);

    fileMenu->addSeparator();
    QAction *quit = fileMenu->addAction(tr("&Quit"));
    quit->setShortcut(QKeySequence::Quit);
    // On macOS the role moves the entry into the application menu. Triggering it calls close()
    // rather than quitting the application directly, so the window's closeEvent still runs first.
    quit->setMenuRole(QAction::QuitRole);
    connect(quit, &QAction::triggered, this, &QWidget::close);

    QMenu *editMenu = menuBar()->addMenu(tr("&Edit"));
    QAction *find = editMenu->addAction(tr("&Find..."));
    find->setShortcut(QKeySequence::Find);
    connect(find, &QAction::triggered, this, &MainWindow::showSearchWindow);
    editMenu->addSeparator();
    QAction *preferences = editMenu->addAction(tr("&Preferences..."));
    preferences->setMenuRole(QAction::PreferencesRole);
    connect(preferences, &QAction::triggered, this, &MainWindow::showSettingsWindow);

    QMenu *accountMenu = menuBar()->addMenu(tr("&Account"));
    connect(accountMenu->addAction(tr("&Edit...")), &QAction::triggered, this,
        &MainWindow::showEditAccountDialog);
    QAction *reconcile = accountMenu->addAction(tr("&Reconcile..."));
    reconcile->setShortcut(QKeySequence(QStringLiteral("Ctrl+R")));
    connect(reconcile, &QAction::triggered, this, &MainWindow::showReconciliationWindow);
    connect(accountMenu->addAction(tr("Reconciliation &History...")), &QAction::triggered, this,
        &MainWindow::showReconciliationHistoryWindow);
    connect(accountMenu->addAction(tr("Rename &Payees...")), &QAction::triggered, this,
        &MainWindow::showPayeesWindow);
    accountMenu->addSeparator();
    connect(accountMenu->addAction(tr("&Share...")), &QAction::triggered, this,
        &MainWindow::showShareAccountDialog);
    accountMenu->addSeparator();
    connect(
        accountMenu->addAction(tr("&Delete")), &QAction::triggered, this, &MainWindow::deleteCurrentAccount);

    QMenu *viewMenu = menuBar()->addMenu(tr("&View"));
    QAction *reports = viewMenu->addAction(tr("&Reports"));
    reports->setShortcut(QKeySequence(QStringLiteral("Ctrl+2")));
    connect(reports, &QAction::triggered, this, &MainWindow::showReportsWindow);
    QAction *recurring = viewMenu->addAction(tr("Re&curring Transactions"));
    recurring->setShortcut(QKeySequence(QStringLiteral("Ctrl+3")));
    connect(recurring, &QAction::triggered, this, &MainWindow::showRecurringWindow);
    QAction *categories = viewMenu->addAction(tr("C&ategories"));
    categories->setShortcut(QKeySequence(QStringLiteral("Ctrl+4")));
    connect(categories, &QAction::triggered, this, &MainWindow::showCategoriesWindow);

    QMenu *helpMenu = menuBar()->addMenu(tr("&Help"));
    QAction *about = helpMenu->addAction(tr("&About Tavrin Tallyworth"));
    about->setMenuRole(QAction::AboutRole);
    connect(about, &QAction::triggered, this, &MainWindow::showAbout);
    connect(helpMenu->addAction(tr("What's &New...")), &QAction::triggered, this, &MainWindow::showWhatsNew);
    connect(helpMenu->addAction(tr("Check for &Updates...")), &QAction::triggered, this,
        &MainWindow::checkForUpdates);
    // The configuration is fetched when the entry is clicked, not when the menu is built, so a
    // source installed after this window was made is still used.
    connect(helpMenu->addAction(tr("Send &Feedback...")), &QAction::triggered, this,
        [this] { TavrUpdate::openFeedbackPage(feedbackConfig(), this); });
    helpMenu->addSeparator();
    connect(helpMenu->addAction(tr("&Keyboard Shortcuts")), &QAction::triggered, this,
        &MainWindow::showKeyboardShortcuts);

    // The variable is read once, while the menu is built. Any non-empty value adds the two
    // entries, even "0"; an unset or empty variable leaves them out.
    if (!qEnvironmentVariableIsEmpty("TALLYWORTH_DEV")) {
        helpMenu->addSeparator();
        connect(helpMenu->addAction(tr("Load &Sample Data")), &QAction::triggered, this,
            &MainWindow::loadSampleData);
        connect(helpMenu->addAction(tr("&Clear Sample Data")), &QAction::triggered, this,
            &MainWindow::clearSampleData);
    }
}

// Shows a tool window for the first time or brings an open one to the front. The first call gives
// it the main window as parent, which takes over ownership, and sets its size. Later calls find a
// parent and skip both, so a size chosen by the user survives closing and reopening. The title is
// set on each call.
void MainWindow::showToolWindow(
    QWidget *window, const QString &title, const QSize &size, QWidget *parentWindow)
{
    window->setWindowTitle(title);
    if (!window->parentWidget()) {
        // Qt::Window keeps the widget a separate top-level window although it has a parent;
        // without the flag it would be embedded in the main window. Since setParent also hides the
        // widget, this has to come before the show() below.
        window->setParent(parentWindow, Qt::Window);
        window->resize(size);
    }
    // Only the minimized bit is cleared, so a window that was maximized before it was minimized
    // comes back maximized.
    if (window->windowState() & Qt::WindowMinimized)
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    if (window->isHidden())
        window->show();
    // raise() changes only the stacking order; activateWindow() asks for the keyboard focus as
    // well. Both are needed when the window is already open behind another one.
    window->raise();
    window->activateWindow();
}

void MainWindow::showSelectAccountFirst()
{
    statusBar()->showMessage(tr("Select an account first"), 3000);
}

void MainWindow::startNewTransaction()
{
    const QString id = appState->currentAccountId();
    if (id.isEmpty()) {
        showSelectAccountFirst();
        return;
    }
    // An account can be current while another page is in front, so the register is brought up
    // through selectAccount before a row is inserted. When the register already shows, that step
    // is skipped.
    if (pageStack->currentWidget() != registerScreen)
        selectAccount(id);
    registerScreen->insertNew();
}

void MainWindow::reloadShownData()
{
    // Rebuilt directly instead of through refreshAccountList, whose rebuild waits for the event
    // loop: the selection step that follows has to come after the rebuild, not before it.
    rebuildAccountList();
    // A current account that is gone falls back as at start.
    selectFirstAccount();
    // Hidden tool windows are passed over here and below. Their show methods read the data again
    // before displaying it, so nothing stale appears when they are reopened. The pointer is tested
    // first because it is null until the window has been opened once.
    if (reportsWindow && reportsWindow->isVisible())
        reportsWindow->refresh();
    if (recurringWindow && recurringWindow->isVisible())
        recurringWindow->refresh();
    if (searchWindow && searchWindow->isVisible())
        searchWindow->reloadFilters();
    if (categoriesWindow && categoriesWindow->isVisible())
        categoriesWindow->refresh();
    if (payeesWindow && payeesWindow->isVisible())
        payeesWindow->refresh();
    if (importWindow && importWindow->isVisible())
        importWindow->reload();
    if (reconciliationHistoryWindow && reconciliationHistoryWindow->isVisible()
        && !appState->currentAccountId().isEmpty())
        reconciliationHistoryWindow->setAccount(appState->currentAccountId());
    // Reconciliation windows have no pointer of their own, since several can be open. They are
    // found as children of the main window, which showToolWindow made them. The list is a
    // snapshot, and a window closed in the loop is deleted later from the event loop, so the
    // remaining pointers stay valid.
    const QList<ReconciliationScreen *> reconciling = findChildren<ReconciliationScreen *>();
    for (ReconciliationScreen *screen : reconciling) {
        // Two cases close the window: the account row is gone, or it is still found but carries a
        // deletion mark. Otherwise setAccount with the same id makes the window load its account
        // again.
        const std::optional<Account> account = appState->accountRepository()->findById(screen->accountId());
        if (!account || account->deletedAt)
            screen->close();
        else
            screen->setAccount(screen->accountId());
    }
}

void MainWindow::showCategoriesWindow()
{
    // The pointer is null before the first opening and again after a main window that owned the
    // screen has been destroyed; in both cases a new screen is made. Otherwise the existing one is
    // reused and only refreshed.
    if (!categoriesWindow)
        categoriesWindow = new CategoriesScreen(appState);
    categoriesWindow->refresh();
    showToolWindow(categoriesWindow, tr("Categories"), QSize(600, 500), this);
}

void MainWindow::showImportWindow()
{
    if (!importWindow) {
        importWindow = new ImportScreen(appState);
        // Connected only when the screen is created. Outside this branch, each opening would add
        // another connection, and one finished import would refresh the register several times.
        connect(importWindow, &ImportScreen::importCompleted, this, [this] {
            registerScreen->refresh();
            refreshAccountList();
        });
    }
    importWindow->reload();
    showToolWindow(importWindow, tr("Import Transactions"), QSize(650, 600), this);
}

void MainWindow::showPayeesWindow()
{
    if (!payeesWindow) {
        payeesWindow = new PayeeScreen(appState);
        connect(payeesWindow, &PayeeScreen::payeesChanged, this, [this] { registerScreen->refresh(); });
    }
    payeesWindow->refresh();
    showToolWindow(payeesWindow, tr("Payee Management"), QSize(550, 500), this);
}

void MainWindow::showReconciliationHistoryWindow()
{
    const QString id = appState->currentAccountId();
    // The history belongs to one account, so without a current one no window is created or shown.
    // An open history window moves to the account that is current at the time of this call.
    if (id.isEmpty()) {
        showSelectAccountFirst();
        return;
    }
    if (!reconciliationHistoryWindow)
        reconciliationHistoryWindow = new ReconciliationHistoryScreen(appState);
    reconciliationHistoryWindow->setAccount(id);
    showToolWindow(reconciliationHistoryWindow, tr("Reconciliation History"), QSize(750, 500), this);
}

void MainWindow::showRecurringWindow()
{
    if (!recurringWindow) {
        recurringWindow = new RecurringScreen(appState);
        connect(recurringWindow, &RecurringScreen::transactionsChanged, this, [this] {
            registerScreen->refresh();
            refreshAccountList();
        });
        RecurringScreen *screen = recurringWindow;
        // The screen is both the captured pointer and the connection's context object. Qt drops
        // the connection when the screen is destroyed, so the lambda cannot run with a dangling
        // pointer even if the repository lives longer. Changes made while the screen is hidden are
        // picked up by the refresh at the next opening.
        connect(appState->recurringRepository(), &RecurringRepository::recurringChanged, screen, [screen] {
            if (screen->isVisible())
                screen->refresh();
        });
    }
    recurringWindow->refresh();
    showToolWindow(recurringWindow, tr("Recurring Transactions"), QSize(700, 500), this);
}

void MainWindow::showReportsWindow()
{
    if (!reportsWindow)
        reportsWindow = new ReportsScreen(appState);
    reportsWindow->refresh();
    showToolWindow(reportsWindow, tr("Reports"), QSize(800, 600), this);
}

void MainWindow::showSearchWindow()
{
    // Its editTransactionRequested is left unconnected: the search window
    // edits in place.
    if (!searchWindow)
        searchWindow = new SearchScreen(appState);
    searchWindow->reloadFilters();
    showToolWindow(searchWindow, tr("Search Transactions"), QSize(800, 550), this);
    // Comes last because the window must be shown and activated before its search field can
    // receive typed text.
    searchWindow->focusSearch();
}

void MainWindow::showSettingsWindow()
{
    if (!settingsWindow) {
        settingsWindow = new SettingsScreen(appState);
        // A restore or a backup import wrote without (all of) the
        // repositories' signals: everything shown is read again.
        connect(settingsWindow, &SettingsScreen::deletedAccountRestored, this, &MainWindow::reloadShownData);
    }
    settingsWindow->refresh();
    showToolWindow(settingsWindow, tr("Preferences"), QSize(500, 550), this);
}

void MainWindow::showAbout()
{
    // The text holds HTML tags, so the message box displays it as rich text. The version is
    // escaped for that reason: a "<" in it would otherwise be taken for a tag.
    const QString text
        = tr("<h3>Tavrin Tallyworth</h3>"
             "<p>Version %1</p>"
             "<p>A digital check register for keeping track of your household finances.</p>"
             "<p>Made by Tavrin. <a href=\"https://tavrin.app/tallyworth\">tavrin.app/tallyworth</a></p>"
             "<p><small>This program uses the Qt framework under the GNU Lesser General Public "
             "License version 3. See <a href=\"https://www.qt.io\">qt.io</a>; the source code of "
             "Qt is available at <a href=\"https://download.qt.io/official_releases/qt/\">"
             "download.qt.io</a>.</small></p>")
              .arg(QCoreApplication::applicationVersion().toHtmlEscaped());
    QMessageBox::about(this, tr("About Tavrin Tallyworth"), text);
}

// The callbacks capture this window by bare pointer, so whoever receives them must not call them
// once the window has been destroyed.
TavrUpdate::StatusCallbacks MainWindow::updateStatusCallbacks()
{
    TavrUpdate::StatusCallbacks callbacks;
    callbacks.busy = [this](const QString &text) {
        statusBarWidget->showProgress(text);
    };
    callbacks.idle = [this] {
        statusBarWidget->hideProgress();
    };
    callbacks.message = [this](const QString &text, int timeoutMs) {
        statusBarWidget->showTimedMessage(text, timeoutMs);
    };
    return callbacks;
}

void MainWindow::showWhatsNew()
{
    TavrUpdate::showWhatsNew(updateConfig(), tr("Tavrin Tallyworth"), this, updateStatusCallbacks());
}

void MainWindow::checkForUpdates()
{
    TavrUpdate::runInteractiveCheck(updateConfig(), tr("Tavrin Tallyworth"), this, updateStatusCallbacks());
}

void MainWindow::showKeyboardShortcuts()
{
    // The fourteen markers are filled in two steps. The first arg() call replaces %1 to %9 in a
    // single pass; the second fills the lowest markers left, %10 to %14. So %9 becomes Ctrl+2, %10
    // Ctrl+3, %12 Alt+1 and %14 Alt+0. A key added in the middle shifts every later number, and
    // the arguments must keep the same order. %2 and %4 both show Ctrl+N.
    const QString text = tr("<h3>Register</h3><table cellspacing='6'>"
                            "<tr><td><b>%1</b></td><td>Save transaction</td></tr>"
                            "<tr><td><b>%2</b></td><td>Insert new transaction</td></tr>"
                            "<tr><td><b>%3</b></td><td>Delete current transaction</td></tr>"
                            "<tr><td><b>Tab / Shift+Tab</b></td><td>Next / previous field</td></tr>"
                            "<tr><td><b>' (apostrophe)</b></td><td>Copy value from field above</td></tr>"
                            "</table>"
                            "<h3>Date Field</h3><table cellspacing='6'>"
                            "<tr><td><b>t</b></td><td>Today</td></tr>"
                            "<tr><td><b>+ / -</b></td><td>Next / previous day</td></tr>"
                            "<tr><td><b>m / h</b></td><td>First / last day of month</td></tr>"
                            "<tr><td><b>y / r</b></td><td>First / last day of year</td></tr>"
                            "<tr><td><b>w / k</b></td><td>First / last day of week</td></tr>"
                            "</table>"
                            "<h3>General</h3><table cellspacing='6'>"
                            "<tr><td><b>%4</b></td><td>New transaction</td></tr>"
                            "<tr><td><b>%5</b></td><td>New account</td></tr>"
                            "<tr><td><b>%6</b></td><td>Reconcile account</td></tr>"
                            "<tr><td><b>%7</b></td><td>Search transactions</td></tr>"
                            "<tr><td><b>%8</b></td><td>Import</td></tr>"
                            "<tr><td><b>%9</b></td><td>Reports</td></tr>"
                            "<tr><td><b>%10</b></td><td>Recurring transactions</td></tr>"
                            "<tr><td><b>%11</b></td><td>Categories</td></tr>"
                            "</table>"
                            "<h3>Accounts</h3><table cellspacing='6'>"
                            "<tr><td><b>%12 &ndash; %13</b></td><td>Switch to account 1&ndash;9</td></tr>"
                            "<tr><td><b>%14</b></td><td>Switch to account 10</td></tr>"
                            "</table>")
                             .arg(nativeKey("Ctrl+Return"), nativeKey("Ctrl+N"), nativeKey("Ctrl+D"),
                                 nativeKey("Ctrl+N"), nativeKey("Ctrl+Shift+N"), nativeKey("Ctrl+R"),
                                 nativeKey("Ctrl+F"), nativeKey("Ctrl+I"), nativeKey("Ctrl+2"))
                             .arg(nativeKey("Ctrl+3"), nativeKey("Ctrl+4"), nativeKey("Alt+1"),
                                 nativeKey("Alt+9"), nativeKey("Alt+0"));
    // Lines that wrap make the box guess its height short of what the
    // tables need in longer languages and larger fonts: it is made as wide
    // as the longest line instead.
    QMessageBox::information(
        this, tr("Keyboard Shortcuts"), QStringLiteral("<div style='white-space:nowrap'>%1</div>").arg(text));
}

void MainWindow::loadSampleData()
{
    SampleDataService service(appState->database());
    // Stops a second set from being added on top of the first. The sample set has to be cleared
    // before it can be loaded again.
    if (service.hasSampleData()) {
        QMessageBox::information(this, tr("Sample Data"), tr("Sample data is already loaded."));
        return;
    }
    service.loadSampleData();
    // The rebuild is only requested here and happens once control is back in the event loop, so
    // the message below is set before the list changes.
    refreshAccountList();
    statusBar()->showMessage(tr("Sample data loaded"), 3000);
}

void MainWindow::clearSampleData()
{
    SampleDataService service(appState->database());
    if (!service.hasSampleData()) {
        QMessageBox::information(this, tr("Sample Data"), tr("No sample data to clear."));
        return;
    }
    QStringList kept;
    // A false result means nothing was removed, so the method stops without reloading. A true
    // result can still leave some accounts in place; their names arrive in kept and are reported
    // as information, not as an error.
    if (!service.removeSampleData(&kept)) {
        QMessageBox::warning(
            this, tr("Sample Data"), tr("Sample data could not be cleared; nothing was removed."));
        return;
    }
    if (!kept.isEmpty()) {
        QMessageBox box(QMessageBox::Information, tr("Sample Data"),
            tr("Sample data cleared. These sample accounts stay because they hold transactions of your own: "
               "%1")
                .arg(kept.join(QStringLiteral(", "))),
            QMessageBox::Ok, this);
        // The text contains account names, which must appear as typed. With automatic detection, a
        // name that looks like HTML could turn the whole message into rich text.
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
    // The removal wrote without repository signals: read everything again,
    // and let a removed sample account stop being current.
    reloadShownData();
    statusBar()->showMessage(tr("Sample data cleared"), 3000);
}

void MainWindow::showReconciliationWindow()
{
    const QString id = appState->currentAccountId();
    if (id.isEmpty()) {
        showSelectAccountFirst();
        return;
    }
    // A new window each time; several can be open at once.
    auto *screen = new ReconciliationScreen(appState);
    // Each window frees itself when closed. Without this, closed windows would stay behind as
    // hidden children of the main window, and reloadShownData would keep finding and updating
    // them.
    screen->setAttribute(Qt::WA_DeleteOnClose);
    // The window closes itself from within its own signal. That works because close() only
    // schedules the deletion, so the screen still exists while the signal is being delivered.
    // Register and list are updated first, because finishing a reconciliation affects what they
    // show.
    connect(screen, &ReconciliationScreen::reconciliationCompleted, this, [this, screen] {
        registerScreen->refresh();
        refreshAccountList();
        screen->close();
    });
    connect(screen, &ReconciliationScreen::cancelled, screen, &QWidget::close);
    screen->setAccount(id);
    // Looked up only for the title. If no row is found, the window still opens, with an empty name
    // after the dash.
    const std::optional<Account> account = appState->accountRepository()->findById(id);
    showToolWindow(
        screen, tr("Reconcile — %1").arg(account ? account->name : QString()), QSize(1100, 720), this);
}

// A right click on an empty part of the list finds no item and offers only New Account. On a row,
// the entries for that account are added below it.
void MainWindow::onAccountContextMenu(const QPoint &pos)
{
    QListWidgetItem *item = accountList->itemAt(pos);
    QMenu menu;
    menu.addAction(tr("New Account..."), this, &MainWindow::showNewAccountDialog);
    if (item) {
        // Each row carries its account id under Qt::UserRole. The menu entries keep a copy of this
        // id rather than the item, because the menu runs its own event loop, in which a pending
        // rebuild could replace the rows.
        const QString id = item->data(Qt::UserRole).toString();
        const std::optional<Account> account = appState->accountRepository()->findById(id);
        // "&" doubled: a name is shown as typed, never read as a mnemonic.
        const QString name
            = account ? QString(account->name).replace(QLatin1Char('&'), QStringLiteral("&&")) : QString();
        // Wraps a handler so that the clicked account becomes current before it runs. Handlers
        // such as showEditAccountDialog take no argument and read the current account, so without
        // this step a right click on one row could edit another. The outer lambda returns a second
        // one that holds the id and the member pointer by value and does the work when the entry
        // is chosen.
        const auto selectThen = [this, id](void (MainWindow::*handler)()) {
            return [this, id, handler] {
                selectAccount(id);
                (this->*handler)();
            };
        };
        menu.addSeparator();
        menu.addAction(tr("Edit \"%1\"...").arg(name), this, selectThen(&MainWindow::showEditAccountDialog));
        menu.addAction(tr("Reconcile..."), this, selectThen(&MainWindow::showReconciliationWindow));
        menu.addAction(
            tr("Reconciliation History..."), this, selectThen(&MainWindow::showReconciliationHistoryWindow));
        menu.addAction(tr("Rename Payees..."), this, selectThen(&MainWindow::showPayeesWindow));
        menu.addSeparator();
        menu.addAction(tr("Share..."), this, selectThen(&MainWindow::showShareAccountDialog));
        menu.addSeparator();
        // Delete passes the id directly, so the clicked account does not have to become current
        // and declining the confirmation leaves the selection as it was.
        menu.addAction(tr("Delete \"%1\"").arg(name), this, [this, id] { deleteAccount(id); });
    }
    // The position is relative to the list's viewport, as itemAt expects, so the viewport also
    // does the mapping to screen coordinates. exec() blocks until the menu closes, which is why
    // the menu can live on the stack.
    menu.exec(accountList->viewport()->mapToGlobal(pos));
}
