#include "MainWindow.h"

#include "Account.h"
#include "AccountFormDialog.h"
#include "AccountRepository.h"
#include "AccountScreen.h"
#include "AccountSharingService.h"
#include "AppState.h"
#include "AppVersion.h"
#include "AuthClient.h"
#include "CategoriesScreen.h"
#include "Client.h"
#include "Database.h"
#include "ElidedLabel.h"
#include "FeedbackConfig.h"
#include "FeedbackPage.h"
#include "FontRole.h"
#include "ImportScreen.h"
#include "InteractiveCheck.h"
#include "Money.h"
#include "PayeeScreen.h"
#include "PreferencesRepository.h"
#include "ReconciliationHistoryScreen.h"
#include "ReconciliationRepository.h"
#include "ReconciliationScreen.h"
#include "RecurringRepository.h"
#include "RecurringScreen.h"
#include "RecurringService.h"
#include "RegisterScreen.h"
#include "ReportsScreen.h"
#include "SampleDataService.h"
#include "SearchScreen.h"
#include "SettingsScreen.h"
#include "ShareDialogTexts.h"
#include "ShareMembersDialog.h"
#include "StatusBar.h"
#include "StatusCallbacks.h"
#include "StyleHelpers.h"
#include "SyncEngine.h"
#include "ThemeManager.h"
#include "Transaction.h"
#include "TransactionRepository.h"
#include "UpdateClientConfig.h"
#include "WelcomeScreen.h"
#include "WhatsNew.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QLoggingCategory>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QSplitter>
#include <QStackedWidget>
#include <QTimer>
#include <QUuid>
#include <QVBoxLayout>

#include <functional>
#include <map>

Q_LOGGING_CATEGORY(lcMainWindow, "tallyworth.mainwindow")

namespace {

const QString geometryKey = QStringLiteral("mainwindow/geometry");
const QString splitterKey = QStringLiteral("mainwindow/splitter");

// While an import or a restore holds an SQL transaction open (and processes
// events between rows), the list waits and looks again this often.
constexpr int busyDatabasePollMs = 50;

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
QPointer<TavrAccount::AccountScreen> tavrinAccountWindow;

// The built-in addresses, the same the program uses unless told otherwise.
constexpr auto defaultDownloadBaseUrl = "https://downloads.tavrin.app/tallyworth/stable/";
constexpr auto defaultFeedbackBaseUrl = "https://feedback.tavrin.app";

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

QString nativeKey(const char *portable)
{
    return QKeySequence(QString::fromLatin1(portable)).toString(QKeySequence::NativeText).toHtmlEscaped();
}

// Calls back on every resize and show of the watched widget; never consumes
// the event.
class ListResizeWatcher final : public QObject
{
public:
    ListResizeWatcher(std::function<void()> callback, QObject *parent)
        : QObject(parent), m_callback(std::move(callback))
    { }
    ~ListResizeWatcher() override = default;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
            m_callback();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_callback;
};

QChar accountIcon(AccountType type)
{
    switch (type) {
    case AccountType::Checking:
        return QChar(0xE84F);
    case AccountType::Savings:
        return QChar(0xE2EB);
    case AccountType::CreditCard:
        return QChar(0xE870);
    case AccountType::Cash:
        return QChar(0xE57D);
    case AccountType::Investment:
        return QChar(0xE8E5);
    case AccountType::Other:
        break;
    }
    return QChar(0xE850);
}

// Deliberately untranslated: the subtitle is the account's own detail line.
QString accountTypeText(AccountType type)
{
    switch (type) {
    case AccountType::Checking:
        return QStringLiteral("Checking");
    case AccountType::Savings:
        return QStringLiteral("Savings");
    case AccountType::CreditCard:
        return QStringLiteral("Credit Card");
    case AccountType::Cash:
        return QStringLiteral("Cash");
    case AccountType::Investment:
        return QStringLiteral("Investment");
    case AccountType::Other:
        break;
    }
    return QStringLiteral("Other");
}

QLabel *plainLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(parent);
    // Names come from the user, imports and the sync server: never rich text.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

} // namespace

QString accountListStyleSheet()
{
    int base = ThemeManager::baseFont().pointSize();
    if (base <= 0)
        base = 10;
    const int size = qMax(1, base * ThemeManager::fontScale() / 100);
    return QStringLiteral(
        "QListWidget {  background-color: %1;  border: none;  outline: none;  padding: 6px 0;  "
        "font-size: %7pt;}QListWidget::item {  color: %2;  padding: 7px 14px;  border: "
        "none;}QListWidget::item:hover {  background-color: %3;  color: "
        "%4;}QListWidget::item:selected {  background-color: %5;  color: "
        "%4;}QListWidget::item:disabled {  color: %6;  padding: 10px 14px 4px 14px;  "
        "background: transparent;}")
        .arg(QStringLiteral("#152420"), QStringLiteral("#8FAF9F"), QStringLiteral("#1E3530"),
            QStringLiteral("#FFFFFF"), QStringLiteral("#26574A"), QStringLiteral("#5A7A6E"),
            QString::number(size));
}

MainWindow::MainWindow(AppState *state, QWidget *parent) : QMainWindow(parent), appState(state)
{
    setWindowTitle(tr("Tavrin Tallyworth"));

    m_rebuildTimer = new QTimer(this);
    m_rebuildTimer->setSingleShot(true);
    m_rebuildTimer->setInterval(0);
    connect(m_rebuildTimer, &QTimer::timeout, this, &MainWindow::onRebuildTimer);

    {
        QSettings settings;
        const QByteArray geometry = settings.value(geometryKey).toByteArray();
        if (geometry.isEmpty() || !restoreGeometry(geometry))
            resize(1280, 900);
    }

    setupMenuBar();

    registerScreen = new RegisterScreen(appState);
    connect(registerScreen, &RegisterScreen::reconcileRequested, this,
        [this](const QString &) { showReconciliationWindow(); });
    connect(registerScreen, &RegisterScreen::errorMessage, this,
        [this](const QString &text) { statusBarWidget->showTimedMessage(text, 5000); });

    connect(
        appState->preferencesRepository(), &PreferencesRepository::changed, this, [this](const QString &key) {
            if (key == QLatin1String("registerTwoLine") || key == QLatin1String("registerNewestFirst")
                || key == QLatin1String("weekStartDay") || key == QLatin1String("theme"))
                registerScreen->refresh();
        });
    connect(appState->transactionRepository(), &TransactionRepository::transactionsChanged, this,
        [this](const QString &) { refreshAccountList(); });

    welcomeScreen = new WelcomeScreen(appState);
    connect(welcomeScreen, &WelcomeScreen::createAccountRequested, this, &MainWindow::showNewAccountDialog);
    connect(welcomeScreen, &WelcomeScreen::signInRequested, this, &MainWindow::signIn);

    emptyStatePage = buildEmptyStatePage();

    pageStack = new QStackedWidget;
    pageStack->addWidget(welcomeScreen);
    pageStack->addWidget(registerScreen);
    pageStack->addWidget(emptyStatePage);
    pageStack->setCurrentWidget(welcomeScreen);

    setupAccountList();

    statusBarWidget = new StatusBar(this);
    setStatusBar(statusBarWidget);
    statusBarWidget->applyTheme();

    connect(appState->themeManager(), &ThemeManager::themeChanged, this, [this] {
        statusBarWidget->applyTheme();
        if (accountList)
            accountList->setStyleSheet(accountListStyleSheet());
    });
    connect(appState->accountRepository(), &AccountRepository::accountsChanged, this,
        &MainWindow::onAccountsChanged);

    setupAuthAndSync();

    rebuildAccountList();

    const int posted = appState->recurringService()->autoPostDue();
    if (posted > 0) {
        statusBar()->showMessage(tr("Auto-posted %n recurring transaction(s)", nullptr, posted), 5000);
        // The postings asked for a rebuild already; make it now, before the
        // first account is chosen.
        flushAccountList();
    }
    updateRecurringDue();
    connect(appState->recurringService(), &RecurringService::pendingCountChanged, this,
        [this](int) { updateRecurringDue(); });
    connect(appState->recurringRepository(), &RecurringRepository::recurringChanged, this,
        &MainWindow::updateRecurringDue);

    selectFirstAccount();

    connect(appState->syncEngine(), &SyncEngine::syncCompleted, this, [this] {
        if (appState->currentAccountId().isEmpty()) {
            flushAccountList();
            selectFirstAccount();
        }
    });
}

MainWindow::~MainWindow()
{
    // The shortcuts are children of the window; only the list goes here.
    accountShortcuts.clear();
}

void MainWindow::setUpdateConfigSources(std::function<TavrUpdate::ClientConfig()> updateConfig,
    std::function<TavrUpdate::FeedbackConfig()> feedbackConfig)
{
    updateConfigSource() = std::move(updateConfig);
    feedbackConfigSource() = std::move(feedbackConfig);
}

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

void MainWindow::setupMenuBar()
{
    QMenu *fileMenu = menuBar()->addMenu(tr("&File"));

    QAction *newTransaction = fileMenu->addAction(tr("&New Transaction"));
    newTransaction->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
    connect(newTransaction, &QAction::triggered, this, [this] { registerScreen->insertNew(); });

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
    connect(accountAction, &QAction::triggered, this,
        [this] { showTavrinAccountScreen(TavrAccount::AccountScreen::Tab::Profile); });

    fileMenu->addSeparator();
    signOutAction = fileMenu->addAction(tr("Sign &Out"));
    signOutAction->setVisible(false);
    connect(signOutAction, &QAction::triggered, this, &MainWindow::signOut);

    fileMenu->addSeparator();
    QAction *quit = fileMenu->addAction(tr("&Quit"));
    quit->setShortcut(QKeySequence::Quit);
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
    connect(helpMenu->addAction(tr("Send &Feedback...")), &QAction::triggered, this,
        [this] { TavrUpdate::openFeedbackPage(feedbackConfig(), this); });
    helpMenu->addSeparator();
    connect(helpMenu->addAction(tr("&Keyboard Shortcuts")), &QAction::triggered, this,
        &MainWindow::showKeyboardShortcuts);

    if (!qEnvironmentVariableIsEmpty("TALLYWORTH_DEV")) {
        helpMenu->addSeparator();
        connect(helpMenu->addAction(tr("Load &Sample Data")), &QAction::triggered, this,
            &MainWindow::loadSampleData);
        connect(helpMenu->addAction(tr("&Clear Sample Data")), &QAction::triggered, this,
            &MainWindow::clearSampleData);
    }
}

void MainWindow::showToolWindow(
    QWidget *window, const QString &title, const QSize &size, QWidget *parentWindow)
{
    window->setWindowTitle(title);
    if (!window->parentWidget()) {
        window->setParent(parentWindow, Qt::Window);
        window->resize(size);
    }
    if (window->windowState() & Qt::WindowMinimized)
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    if (window->isHidden())
        window->show();
    window->raise();
    window->activateWindow();
}

void MainWindow::showSelectAccountFirst()
{
    statusBar()->showMessage(tr("Select an account first"), 3000);
}

void MainWindow::showCategoriesWindow()
{
    if (!categoriesWindow)
        categoriesWindow = new CategoriesScreen(appState);
    categoriesWindow->refresh();
    showToolWindow(categoriesWindow, tr("Categories"), QSize(600, 500), this);
}

void MainWindow::showImportWindow()
{
    if (!importWindow) {
        importWindow = new ImportScreen(appState);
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
    searchWindow->focusSearch();
}

void MainWindow::showSettingsWindow()
{
    if (!settingsWindow) {
        settingsWindow = new SettingsScreen(appState);
        connect(
            settingsWindow, &SettingsScreen::deletedAccountRestored, this, &MainWindow::refreshAccountList);
    }
    settingsWindow->refresh();
    showToolWindow(settingsWindow, tr("Preferences"), QSize(500, 550), this);
}

void MainWindow::showAbout()
{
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

void MainWindow::showWhatsNew()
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
    TavrUpdate::showWhatsNew(updateConfig(), tr("Tavrin Tallyworth"), this, callbacks);
}

void MainWindow::checkForUpdates()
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
    TavrUpdate::runInteractiveCheck(updateConfig(), tr("Tavrin Tallyworth"), this, callbacks);
}

void MainWindow::showKeyboardShortcuts()
{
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
                             .arg(nativeKey("Ctrl+Return"), nativeKey("Ctrl+I"), nativeKey("Ctrl+D"),
                                 nativeKey("Ctrl+N"), nativeKey("Ctrl+Shift+N"), nativeKey("Ctrl+R"),
                                 nativeKey("Ctrl+F"), nativeKey("Ctrl+I"), nativeKey("Ctrl+2"))
                             .arg(nativeKey("Ctrl+3"), nativeKey("Ctrl+4"), nativeKey("Alt+1"),
                                 nativeKey("Alt+9"), nativeKey("Alt+0"));
    QMessageBox::information(this, tr("Keyboard Shortcuts"), text);
}

void MainWindow::loadSampleData()
{
    SampleDataService service(appState->database());
    if (service.hasSampleData()) {
        QMessageBox::information(this, tr("Sample Data"), tr("Sample data is already loaded."));
        return;
    }
    service.loadSampleData();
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
    service.removeSampleData();
    refreshAccountList();
    showNoAccountPage();
    statusBar()->showMessage(tr("Sample data cleared"), 3000);
}

QWidget *MainWindow::buildEmptyStatePage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setAlignment(Qt::AlignCenter);
    layout->setSpacing(12);

    auto *icon = new QLabel(QString(QChar(0xE850)), page);
    QFont iconFont(QStringLiteral("Material Icons"));
    iconFont.setPixelSize(96);
    icon->setFont(iconFont);
    icon->setAlignment(Qt::AlignCenter);
    icon->setStyleSheet(QStringLiteral("color: %1;").arg(QStringLiteral("#4DB6AC")));
    layout->addWidget(icon);
    layout->addSpacing(8);

    auto *title = new QLabel(tr("Welcome to Tavrin Tallyworth"), page);
    applyFontRole(title, FontRole::PageTitle);
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);

    auto *subtitle = new QLabel(tr("Create your first account to get started."), page);
    applyFontRole(subtitle, FontRole::Subtitle);
    subtitle->setAlignment(Qt::AlignCenter);
    subtitle->setStyleSheet(QStringLiteral("color: %1;").arg(QStringLiteral("#6E8A7E")));
    layout->addWidget(subtitle);
    layout->addSpacing(16);

    auto *button = new QPushButton(tr("Create Account"), page);
    button->setStyleSheet(primaryButtonStyleSheet());
    button->setMinimumHeight(40);
    button->setMinimumWidth(180);
    button->setCursor(Qt::PointingHandCursor);
    connect(button, &QPushButton::clicked, this, &MainWindow::showNewAccountDialog);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(button);
    buttonRow->addStretch();
    layout->addLayout(buttonRow);
    layout->addSpacing(12);

    auto *hint = new QLabel(tr("You can also import transactions from a CSV file via File › Import."), page);
    hint->setAlignment(Qt::AlignCenter);
    hint->setWordWrap(true);
    hint->setMaximumWidth(480);
    // A word-wrapped label in a row of stretches would otherwise take its
    // narrowest width.
    hint->setMinimumWidth(420);
    hint->setStyleSheet(QStringLiteral("color: %1;").arg(QStringLiteral("#6E8A7E")));
    applyFontRole(hint, FontRole::Small);
    auto *hintRow = new QHBoxLayout;
    hintRow->addStretch();
    hintRow->addWidget(hint);
    hintRow->addStretch();
    layout->addLayout(hintRow);
    return page;
}

void MainWindow::setupAccountList()
{
    accountList = new QListWidget;
    accountList->setMinimumWidth(260);
    accountList->setStyleSheet(accountListStyleSheet());
    accountList->setFocusPolicy(Qt::NoFocus);
    accountList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    accountList->setContextMenuPolicy(Qt::CustomContextMenu);
    accountList->setDragDropMode(QAbstractItemView::InternalMove);
    accountList->setDefaultDropAction(Qt::MoveAction);

    connect(accountList, &QListWidget::itemClicked, this, &MainWindow::onAccountClicked);
    connect(accountList, &QListWidget::customContextMenuRequested, this, &MainWindow::onAccountContextMenu);
    connect(accountList->model(), &QAbstractItemModel::rowsMoved, this, &MainWindow::saveAccountOrder);

    totalLabel = new QLabel;
    applyFontRole(totalLabel, FontRole::BodyMedium);
    totalLabel->setAlignment(Qt::AlignCenter);
    totalLabel->setFixedHeight(32);
    totalLabel->setStyleSheet(
        QStringLiteral("background: %1; color: %2; border-top: 1px solid %3; padding: 4px;")
            .arg(QStringLiteral("#152420"), QStringLiteral("#8FAF9F"), QStringLiteral("#1E3028")));

    auto *panel = new QWidget;
    panel->setMinimumWidth(260);
    panel->setMaximumWidth(500);
    auto *panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->setSpacing(0);
    panelLayout->addWidget(accountList, 1);
    panelLayout->addWidget(totalLabel, 0);

    splitter = new QSplitter(Qt::Horizontal);
    connect(splitter, &QSplitter::splitterMoved, this, [this](int, int) { fitAccountItemWidths(); });

    auto *watcher = new ListResizeWatcher([this] { fitAccountItemWidths(); }, this);
    accountList->installEventFilter(watcher);

    splitter->addWidget(panel);
    splitter->addWidget(pageStack);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setCollapsible(0, false);
    splitter->setCollapsible(1, false);
    splitter->setChildrenCollapsible(false);

    QSettings settings;
    if (settings.contains(splitterKey))
        splitter->restoreState(settings.value(splitterKey).toByteArray());
    else
        splitter->setSizes({ 280, 1000 });

    setCentralWidget(splitter);
}

void MainWindow::setupAuthAndSync()
{
    TavrAccount::Client *client = appState->accountServiceClient();
    SyncEngine *engine = appState->syncEngine();
    if (client) {
        TavrAccount::AuthClient *auth = client->authClient();
        connect(auth, &TavrAccount::AuthClient::stateChanged, this,
            [this](TavrAccount::AuthState) { updateAuthUI(); });
        connect(auth, &TavrAccount::AuthClient::loginSucceeded, this,
            [this] { statusBar()->showMessage(tr("Signed in successfully"), 3000); });
        connect(auth, &TavrAccount::AuthClient::loginFailed, this, [this](const QString &error) {
            statusBar()->showMessage(tr("Sign-in failed: %1").arg(error), 5000);
        });
    }
    if (engine) {
        // The engine settles in Idle ("Synced") when a cycle is refused for a
        // signed-out user; that must not replace "Not signed in".
        connect(engine, &SyncEngine::stateChanged, this, [this](SyncEngine::SyncState state) {
            if (isSignedIn())
                statusBarWidget->setSyncText(SyncEngine::stateText(state));
        });
        connect(engine, &SyncEngine::syncCompleted, this,
            [this] { statusBar()->showMessage(tr("Sync complete"), 2000); });
        connect(engine, &SyncEngine::syncFailed, this, [this](const QString &error) {
            statusBar()->showMessage(tr("Sync failed: %1").arg(error), 5000);
        });
        connect(engine, &SyncEngine::dataChanged, this, [this] {
            refreshAccountList();
            registerScreen->refresh();
        });
    }
    updateAuthUI();
}

bool MainWindow::isSignedIn() const
{
    const TavrAccount::Client *client = appState->accountServiceClient();
    return client && client->isAuthenticated();
}

void MainWindow::updateAuthUI()
{
    const bool signedIn = isSignedIn();
    if (signOutAction)
        signOutAction->setVisible(signedIn);
    if (accountAction)
        accountAction->setStatusTip(signedIn ? tr("Manage your account") : tr("Sign in or sign up"));
    if (!signedIn) {
        statusBarWidget->setSyncText(tr("Not signed in"));
        return;
    }
    if (appState->syncEngine())
        statusBarWidget->setSyncText(SyncEngine::stateText(appState->syncEngine()->state()));
    if (pageStack->currentWidget() == welcomeScreen) {
        if (!appState->currentAccountId().isEmpty())
            selectAccount(appState->currentAccountId());
        else
            pageStack->setCurrentWidget(emptyStatePage);
    }
}

void MainWindow::signIn()
{
    if (TavrAccount::Client *client = appState->accountServiceClient())
        client->authClient()->login();
}

void MainWindow::signOut()
{
    if (TavrAccount::Client *client = appState->accountServiceClient())
        client->authClient()->logout();
}

void MainWindow::onAccountClicked(QListWidgetItem *item)
{
    if (!item)
        return;
    const QString id = item->data(Qt::UserRole).toString();
    if (!id.isEmpty())
        selectAccount(id);
}

void MainWindow::onAccountsChanged()
{
    refreshAccountList();
}

void MainWindow::refreshAccountList()
{
    if (!m_rebuildTimer->isActive())
        m_rebuildTimer->start(0);
}

void MainWindow::flushAccountList()
{
    if (m_rebuildTimer->isActive()) {
        m_rebuildTimer->stop();
        rebuildAccountList();
    }
}

void MainWindow::onRebuildTimer()
{
    // Rows written inside an open transaction may still roll back, and an
    // import that processes events between rows would otherwise rebuild the
    // list once per row.
    const Database *database = appState->database();
    if (database && database->inTransaction()) {
        m_rebuildTimer->start(busyDatabasePollMs);
        return;
    }
    rebuildAccountList();
}

void MainWindow::rebuildAccountList()
{
    ++m_rebuildCount;
    accountList->clear();

    const QList<Account> accounts = appState->accountRepository()->findAll();
    const QHash<QString, qint64> balances = appState->transactionRepository()->balancesByAccount();
    const int rowWidth = accountList->viewport()->width();

    for (const Account &account : accounts) {
        const qint64 balance = balances.value(account.id, account.startingBalance);
        QWidget *row = buildAccountRow(account, balance);
        auto *item = new QListWidgetItem;
        item->setData(Qt::UserRole, account.id);
        item->setSizeHint(QSize(rowWidth, row->sizeHint().height() + 10));
        accountList->addItem(item);
        accountList->setItemWidget(item, row);
    }

    statusBarWidget->setAccountCount(int(accounts.size()));
    rebuildAccountShortcuts();
    updateTotal(accounts, balances);
    if (!appState->currentAccountId().isEmpty())
        markCurrentRow(appState->currentAccountId());
}

QWidget *MainWindow::buildAccountRow(const Account &account, qint64 balance) const
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(6, 8, 8, 8);
    layout->setSpacing(8);

    auto *icon = new QLabel(QString(accountIcon(account.type)), row);
    icon->setFixedSize(24, 24);
    icon->setAlignment(Qt::AlignCenter);
    QFont iconFont(QStringLiteral("Material Icons"));
    iconFont.setPixelSize(22);
    icon->setFont(iconFont);
    icon->setStyleSheet(QStringLiteral("color: %1;").arg(QStringLiteral("#4DB6AC")));
    layout->addWidget(icon, 0, Qt::AlignVCenter);

    auto *textColumn = new QVBoxLayout;
    textColumn->setSpacing(3);
    auto *topLine = new QHBoxLayout;
    topLine->setSpacing(8);
    topLine->setAlignment(Qt::AlignVCenter);

    auto *name = new ElidedLabel(row);
    name->setTextFormat(Qt::PlainText);
    applyFontRole(name, FontRole::BodyMedium);
    name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    name->setStyleSheet(QStringLiteral("color: %1;").arg(QStringLiteral("#FFFFFF")));
    // A tool tip that looks like markup would be rendered as rich text.
    name->setToolTip(Qt::mightBeRichText(account.name) ? account.name.toHtmlEscaped() : account.name);
    name->setFullText(account.name);
    topLine->addWidget(name, 1);

    auto *balanceLabel = plainLabel(formatMoney(balance, account.currency), row);
    applyFontRole(balanceLabel, FontRole::Monospace);
    balanceLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    balanceLabel->setStyleSheet(
        QStringLiteral("color: %1;")
            .arg(balance < 0 ? QStringLiteral("#FF8A80") : QStringLiteral("#66BB6A")));
    balanceLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    balanceLabel->setMinimumWidth(
        QFontMetrics(ThemeManager::fontForRole(FontRole::Monospace)).horizontalAdvance(balanceLabel->text())
        + 4);
    topLine->addWidget(balanceLabel, 0);
    textColumn->addLayout(topLine);

    QString subtitleText
        = account.institution.isEmpty() ? accountTypeText(account.type) : account.institution;
    if (!account.accountNumberLast4.isEmpty())
        subtitleText += QStringLiteral("  \u00B7  *%1").arg(account.accountNumberLast4);
    auto *subtitle = plainLabel(subtitleText, row);
    applyFontRole(subtitle, FontRole::Small);
    subtitle->setStyleSheet(QStringLiteral("color: %1;").arg(QStringLiteral("#8FAF9F")));
    textColumn->addWidget(subtitle);

    layout->addLayout(textColumn, 1);
    return row;
}

void MainWindow::updateTotal(const QList<Account> &accounts, const QHash<QString, qint64> &balances)
{
    if (accounts.isEmpty()) {
        totalLabel->setText(tr("No accounts"));
        totalLabel->setToolTip(QString());
        totalLabel->setFixedHeight(32);
        return;
    }
    // Amounts of different currencies are never added: one sum per currency,
    // in the order of the currency list.
    std::map<int, qint64> sums;
    for (const Account &account : accounts)
        sums[int(account.currency)] += balances.value(account.id, account.startingBalance);

    if (sums.size() == 1) {
        const auto &only = *sums.begin();
        totalLabel->setText(tr("Total: %1").arg(formatMoney(only.second, Currency(only.first))));
        totalLabel->setFixedHeight(32);
        return;
    }
    QStringList lines;
    for (const auto &[currency, sum] : sums) {
        lines.append(tr("Total %1: %2")
                         .arg(currencyToString(Currency(currency)), formatMoney(sum, Currency(currency))));
    }
    totalLabel->setText(lines.join(QLatin1Char('\n')));
    const int lineHeight = QFontMetrics(totalLabel->font()).lineSpacing();
    totalLabel->setFixedHeight(qMax(32, int(lines.size()) * lineHeight + 14));
}

void MainWindow::markCurrentRow(const QString &accountId)
{
    for (int i = 0; i < accountList->count(); ++i) {
        if (accountList->item(i)->data(Qt::UserRole).toString() == accountId) {
            accountList->setCurrentRow(i);
            return;
        }
    }
}

void MainWindow::fitAccountItemWidths()
{
    const int width = accountList->viewport()->width();
    if (width < 1)
        return;
    for (int i = 0; i < accountList->count(); ++i) {
        QListWidgetItem *item = accountList->item(i);
        const QSize hint = item->sizeHint();
        if (hint.width() != width)
            item->setSizeHint(QSize(width, hint.height()));
    }
}

void MainWindow::rebuildAccountShortcuts()
{
    qDeleteAll(accountShortcuts);
    accountShortcuts.clear();
    const int n = qMin(accountList->count(), 10);
    for (int i = 0; i < n; ++i) {
        const int key = i < 9 ? Qt::Key_1 + i : Qt::Key_0;
        auto *shortcut = new QShortcut(QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(key))), this);
        shortcut->setContext(Qt::WindowShortcut);
        const QString id = accountList->item(i)->data(Qt::UserRole).toString();
        connect(shortcut, &QShortcut::activated, this, [this, id] { selectAccount(id); });
        accountShortcuts.append(shortcut);
    }
}

void MainWindow::saveAccountOrder()
{
    QList<QPair<QString, int>> orders;
    for (int i = 0; i < accountList->count(); ++i) {
        const QString id = accountList->item(i)->data(Qt::UserRole).toString();
        if (!id.isEmpty())
            orders.append({ id, i });
    }
    appState->accountRepository()->updateSortOrders(orders);
}

void MainWindow::updateRecurringDue()
{
    statusBarWidget->setRecurringDue(appState->recurringService()->pendingCount());
}

void MainWindow::selectAccount(const QString &accountId)
{
    appState->setCurrentAccountId(accountId);
    registerScreen->setAccount(accountId);
    pageStack->setCurrentWidget(registerScreen);
    markCurrentRow(accountId);
}

void MainWindow::selectFirstAccount()
{
    const QString id = appState->currentAccountId();
    const QList<Account> accounts = appState->accountRepository()->findAll();
    if (!id.isEmpty()) {
        const std::optional<Account> stored = appState->accountRepository()->findById(id);
        if (stored && !stored->deletedAt) {
            selectAccount(id);
            return;
        }
        if (stored) {
            // Deleted on another device since it was last viewed: showing it
            // would offer a register nobody can see in the list.
            qCInfo(lcMainWindow) << "Last viewed account" << id << "was deleted; not selecting it";
            if (accounts.isEmpty())
                appState->setCurrentAccountId(QString());
        }
    }
    if (!accounts.isEmpty()) {
        selectAccount(accounts.first().id);
        return;
    }
    showNoAccountPage();
}

void MainWindow::showNoAccountPage()
{
    pageStack->setCurrentWidget(isSignedIn() ? emptyStatePage : static_cast<QWidget *>(welcomeScreen));
}

void MainWindow::showNewAccountDialog()
{
    AccountFormDialog dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    Account account = dialog.account();
    if (account.name.isEmpty())
        return;
    const qint64 opening = account.startingBalance;
    account.startingBalance = 0;
    appState->accountRepository()->insert(account);
    if (opening != 0) {
        Transaction t;
        t.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        t.accountId = account.id;
        t.date = dialog.asOfDate();
        t.payee = tr("Opening Balance");
        t.amount = opening;
        t.cleared = true;
        t.reconciled = true;
        t.createdAt = QDateTime::currentDateTimeUtc();
        t.updatedAt = t.createdAt;
        appState->transactionRepository()->insert(t);
    }
    selectAccount(account.id);
}

void MainWindow::showEditAccountDialog()
{
    const QString id = appState->currentAccountId();
    if (id.isEmpty()) {
        showSelectAccountFirst();
        return;
    }
    const std::optional<Account> account = appState->accountRepository()->findById(id);
    if (!account)
        return;
    AccountFormDialog dialog(*account, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    appState->accountRepository()->update(dialog.account());
    registerScreen->refresh();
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
    screen->setAttribute(Qt::WA_DeleteOnClose);
    connect(screen, &ReconciliationScreen::reconciliationCompleted, this, [this, screen] {
        registerScreen->refresh();
        refreshAccountList();
        screen->close();
    });
    connect(screen, &ReconciliationScreen::cancelled, screen, &QWidget::close);
    screen->setAccount(id);
    const std::optional<Account> account = appState->accountRepository()->findById(id);
    showToolWindow(
        screen, tr("Reconcile — %1").arg(account ? account->name : QString()), QSize(1100, 720), this);
}

void MainWindow::onAccountContextMenu(const QPoint &pos)
{
    QListWidgetItem *item = accountList->itemAt(pos);
    QMenu menu;
    menu.addAction(tr("New Account..."), this, &MainWindow::showNewAccountDialog);
    if (item) {
        const QString id = item->data(Qt::UserRole).toString();
        const std::optional<Account> account = appState->accountRepository()->findById(id);
        const QString name = account ? account->name : QString();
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
        menu.addAction(tr("Delete \"%1\"").arg(name), this, [this, id] { deleteAccount(id); });
    }
    menu.exec(accountList->viewport()->mapToGlobal(pos));
}

void MainWindow::deleteCurrentAccount()
{
    const QString id = appState->currentAccountId();
    if (id.isEmpty()) {
        showSelectAccountFirst();
        return;
    }
    deleteAccount(id);
}

void MainWindow::deleteAccount(const QString &accountId)
{
    const std::optional<Account> account = appState->accountRepository()->findById(accountId);
    if (!account)
        return;
    const QMessageBox::StandardButton answer = QMessageBox::warning(this, tr("Delete Account"),
        tr("Delete \"%1\"?\n\nAll transactions, recurring entries, and reconciliation history for this "
           "account will be removed. You can restore it from Preferences → Data & Sync.")
            .arg(account->name),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;

    // Soft deletes only: every row keeps its data and can be restored.
    const int transactions = appState->transactionRepository()->softDeleteByAccount(accountId);
    const int recurrings = appState->recurringRepository()->softDeleteByAccount(accountId);
    const int reconciliations = appState->reconciliationRepository()->softDeleteByAccount(accountId);
    appState->accountRepository()->softDelete(accountId);
    qCInfo(lcMainWindow) << "Cascade delete account" << accountId << "→ transactions:" << transactions
                         << "recurrings:" << recurrings << "reconciliations:" << reconciliations;

    if (accountId == appState->currentAccountId()) {
        appState->setCurrentAccountId(QString());
        showNoAccountPage();
    }
    refreshAccountList();
}

void MainWindow::showTavrinAccountScreen()
{
    showTavrinAccountScreen(TavrAccount::AccountScreen::Tab::Profile);
}

void MainWindow::showTavrinAccountScreen(TavrAccount::AccountScreen::Tab tab)
{
    if (!isSignedIn()) {
        signIn();
        return;
    }
    if (!tavrinAccountWindow) {
        tavrinAccountWindow = new TavrAccount::AccountScreen(appState->accountServiceClient());
        tavrinAccountWindow->setWindowTitle(tr("Tavrin Account"));
        connect(
            tavrinAccountWindow, &TavrAccount::AccountScreen::logoutRequested, this, &MainWindow::signOut);
    }
    tavrinAccountWindow->setCurrentTab(tab);
    tavrinAccountWindow->refresh();
    showToolWindow(tavrinAccountWindow, tr("Tavrin Account"), QSize(600, 550), this);
}

void MainWindow::showShareAccountDialog()
{
    const QString id = appState->currentAccountId();
    if (id.isEmpty()) {
        showSelectAccountFirst();
        return;
    }
    const std::optional<Account> account = appState->accountRepository()->findById(id);
    if (!account)
        return;

    if (!isSignedIn()) {
        QMessageBox box(QMessageBox::Information, tr("Sign In Required"),
            tr("Sharing requires a Tavrin account."), QMessageBox::NoButton, this);
        QPushButton *learnMore = box.addButton(tr("Learn More"), QMessageBox::AcceptRole);
        box.addButton(QMessageBox::Cancel);
        box.setDefaultButton(learnMore);
        box.exec();
        if (box.clickedButton() == learnMore)
            showTavrinAccountScreen(TavrAccount::AccountScreen::Tab::Profile);
        return;
    }

    TavrAccount::ShareDialogTexts texts;
    texts.title = tr("Share Account");
    texts.heading = tr("Sharing: %1").arg(account->name);
    texts.description
        = tr("Share this account with members of your Tavrin family group. They'll see the same "
             "register, balances, and reconciliation history on their devices.");
    texts.sharedWithTitle = tr("Shared with");
    texts.emptySharesText = tr("Not shared with anyone yet.");
    texts.shareButtonText = tr("Share");
    texts.removeButtonTip = tr("Remove access");
    texts.closeButtonText = tr("Close");
    texts.shareRole = QStringLiteral("member");
    texts.shareFailedTitle = tr("Share Failed");
    texts.removeFailedTitle = tr("Remove Failed");
    texts.removeConfirmTitle = tr("Remove Share");
    texts.removeConfirmText = tr("Remove %1's access to this account?");

    TavrAccount::ShareMembersDialog dialog(
        appState->accountServiceClient(), appState->sharingService(), account->id, texts, this);
    if (SyncEngine *engine = appState->syncEngine())
        connect(&dialog, &TavrAccount::ShareMembersDialog::sharingChanged, engine, &SyncEngine::scheduleSync);
    dialog.exec();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    QSettings settings;
    settings.setValue(geometryKey, saveGeometry());
    if (splitter)
        settings.setValue(splitterKey, splitter->saveState());
    QMainWindow::closeEvent(event);
}
