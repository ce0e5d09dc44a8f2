/*
 * Builds the main window, with the account list and its total on the left, a stack of pages on the
 * right and a status bar below, and keeps them in step with the repositories. Change signals start
 * m_rebuildTimer, which folds a burst into one rebuildAccountList() and waits while a database
 * transaction is open. A rebuild reads accounts and balances afresh and renews rows, shortcuts and
 * total. selectAccount() moves the current account, the register and the marked row together;
 * selectFirstAccount() chooses what to show when there is no usable choice. The constructor's
 * order matters, because many slots use the widgets without a null check.
 */
#include "MainWindow.h"
#include "MainWindowLog.h"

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
#include "RecordNames.h"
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

#include <algorithm>

#include <functional>
#include <map>

Q_LOGGING_CATEGORY(lcMainWindow, "tallyworth.mainwindow")

namespace {

const QString geometryKey = QStringLiteral("mainwindow/geometry");
const QString splitterKey = QStringLiteral("mainwindow/splitter");

// The vertical padding of an account row in accountListStyleSheet.
constexpr int accountRowPadding = 7;

// While an import or a restore holds an SQL transaction open (and processes
// events between rows), the list waits and looks again this often.
constexpr int busyDatabasePollMs = 50;

// Calls back on every resize and show of the watched widget; never consumes
// the event.
class ListResizeWatcher final : public QObject
{
public:
    ListResizeWatcher(std::function<void()> callback, QObject *parent)
        : QObject(parent), m_callback(std::move(callback))
    { }
    ~ListResizeWatcher() override = default;

    // Show is watched as well as Resize, because the rows may have been measured before the list
    // had its final width.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
            m_callback();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_callback;
};

// The values are private-use code points that show as icons only in the Material Icons font, which
// the caller must set on the label. Other, and any value outside the enum, gets the last icon.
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

QLabel *plainLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(parent);
    // Names come from the user, imports and the sync server: never rich text.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

} // namespace

// The font size is the base size scaled by a percentage in whole numbers: 10 pt at 125 gives 1250
// / 100 = 12 pt. pointSize() is -1 for a font set in pixels, hence the fallback to 10, and qMax
// keeps a tiny scale from giving 0.
QString accountListStyleSheet()
{
    int base = ThemeManager::baseFont().pointSize();
    if (base <= 0)
        base = 10;
    const int size = qMax(1, base * ThemeManager::fontScale() / 100);
    // The 7px item padding must equal accountRowPadding, or rebuildAccountList() gives rows the
    // wrong height.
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

    // Created before any signal is connected, since refreshAccountList() uses the timer without a
    // null check. The interval of 0 lets it fire once control is back in the event loop.
    m_rebuildTimer = new QTimer(this);
    m_rebuildTimer->setSingleShot(true);
    m_rebuildTimer->setInterval(0);
    connect(m_rebuildTimer, &QTimer::timeout, this, &MainWindow::onRebuildTimer);

    {
        QSettings settings;
        const QByteArray geometry = settings.value(geometryKey).toByteArray();
        // The default size serves both a first start and a stored geometry that Qt rejects.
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
            // Only these preferences redraw the register; changes to other keys are ignored here.
            if (key == QLatin1String("registerTwoLine") || key == QLatin1String("registerNewestFirst")
                || key == QLatin1String("weekStartDay") || key == QLatin1String("theme"))
                registerScreen->refresh();
        });
    // Balances in the list and the total come from transactions, so a transaction change needs a
    // rebuild too.
    connect(appState->transactionRepository(), &TransactionRepository::transactionsChanged, this,
        [this](const QString &) { refreshAccountList(); });

    welcomeScreen = new WelcomeScreen(appState);
    connect(welcomeScreen, &WelcomeScreen::createAccountRequested, this, &MainWindow::showNewAccountDialog);
    connect(welcomeScreen, &WelcomeScreen::signInRequested, this, &MainWindow::signIn);

    emptyStatePage = buildEmptyStatePage();

    // The pages are made without a parent; addWidget() gives them to the stack, which the splitter
    // and then the window own in turn.
    pageStack = new QStackedWidget;
    pageStack->addWidget(welcomeScreen);
    pageStack->addWidget(registerScreen);
    pageStack->addWidget(emptyStatePage);
    pageStack->setCurrentWidget(welcomeScreen);

    // Has to follow the creation of pageStack, which it places in the splitter.
    setupAccountList();

    statusBarWidget = new StatusBar(this);
    setStatusBar(statusBarWidget);
    statusBarWidget->applyTheme();

    connect(appState->themeManager(), &ThemeManager::themeChanged, this, [this] {
        statusBarWidget->applyTheme();
        if (accountList)
            accountList->setStyleSheet(accountListStyleSheet());
    });
    // Rows are sized when they are built: a new font size builds them again.
    connect(appState->themeManager(), &ThemeManager::fontScaleChanged, this, [this] {
        accountList->setStyleSheet(accountListStyleSheet());
        rebuildAccountList();
    });
    connect(appState->accountRepository(), &AccountRepository::accountsChanged, this,
        &MainWindow::onAccountsChanged);

    setupAuthAndSync();

    // Called directly, not through the timer, so that the rows exist for the steps that follow.
    rebuildAccountList();

    const int posted = appState->recurringService()->autoPostDue();
    if (posted > 0) {
        statusBar()->showMessage(tr("Auto-posted %n recurring transaction(s)", nullptr, posted), 5000);
        // The postings asked for a rebuild already; make it now, before the
        // first account is chosen.
        flushAccountList();
    }
    // The signals below report only later changes, so the first count is fetched here.
    updateRecurringDue();
    connect(appState->recurringService(), &RecurringService::pendingCountChanged, this,
        [this](int) { updateRecurringDue(); });
    connect(appState->recurringRepository(), &RecurringRepository::recurringChanged, this,
        &MainWindow::updateRecurringDue);

    // Comes after the rebuild, because markCurrentRow() can only mark a row that is already in the
    // list.
    selectFirstAccount();

    // A sync may bring in the first accounts. When none is current, the pending rebuild is made at
    // once, so that the account chosen next has a row to mark. An account already being viewed is
    // left alone.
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

// The page is returned without a parent; pageStack becomes its owner.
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
    // A drag inside the list arrives as rowsMoved. clear() and addItem() send a reset and
    // insertions instead, so a rebuild does not write the order back.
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

    // Resizing the window can change the list's width without the splitter handle moving, so
    // splitterMoved alone is not enough. The window owns the watcher, whose callback uses the
    // window.
    auto *watcher = new ListResizeWatcher([this] { fitAccountItemWidths(); }, this);
    accountList->installEventFilter(watcher);

    splitter->addWidget(panel);
    splitter->addWidget(pageStack);
    // Extra width goes to the pages, while the account panel stays between 260 and 500 pixels.
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setCollapsible(0, false);
    splitter->setCollapsible(1, false);
    splitter->setChildrenCollapsible(false);

    // The stored state is used if there is one; otherwise 280 + 1000 fills the default window
    // width of 1280.
    QSettings settings;
    if (settings.contains(splitterKey))
        splitter->restoreState(settings.value(splitterKey).toByteArray());
    else
        splitter->setSizes({ 280, 1000 });

    setCentralWidget(splitter);
}

void MainWindow::onAccountClicked(QListWidgetItem *item)
{
    if (!item)
        return;
    const QString id = item->data(Qt::UserRole).toString();
    // An item without an account id is not selectable as an account.
    if (!id.isEmpty())
        selectAccount(id);
}

void MainWindow::onAccountsChanged()
{
    refreshAccountList();
}

// A hundred signals before the next pass of the event loop give one rebuild, as a running timer is
// not started again. The explicit 0 matters: start(busyDatabasePollMs) leaves the interval at 50.
void MainWindow::refreshAccountList()
{
    if (!m_rebuildTimer->isActive())
        m_rebuildTimer->start(0);
}

// Does a waiting rebuild at once and nothing when none is waiting. Unlike onRebuildTimer(), it
// does not look for an open transaction.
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
        // The timer is single-shot, so without this restart the requested rebuild would be lost.
        m_rebuildTimer->start(busyDatabasePollMs);
        return;
    }
    rebuildAccountList();
}

// Replaces all rows, then restores the marking, which clear() removed. Shortcuts are rebuilt after
// the rows because they read ids from the list.
void MainWindow::rebuildAccountList()
{
    ++m_rebuildCount;
    accountList->clear();

    const QList<Account> accounts = appState->accountRepository()->findAll();
    const QHash<QString, qint64> balances = appState->transactionRepository()->balancesByAccount();
    // Before the first layout this may not be the final width; fitAccountItemWidths() corrects it
    // on resize or show.
    const int rowWidth = accountList->viewport()->width();

    for (const Account &account : accounts) {
        // An account missing from the map shows its starting balance: 2500 there means a balance
        // of 2500 here. updateTotal() uses the same fallback, so the total agrees with the rows.
        const qint64 balance = balances.value(account.id, account.startingBalance);
        QWidget *row = buildAccountRow(account, balance);
        auto *item = new QListWidgetItem;
        item->setData(Qt::UserRole, account.id);
        accountList->addItem(item);
        accountList->setItemWidget(item, row);
        // Measured in the list, whose style sheet sets the row's fonts; the
        // item's padding (7 px above and below) comes on top.
        item->setSizeHint(QSize(rowWidth, row->sizeHint().height() + 2 * accountRowPadding));
    }

    statusBarWidget->setAccountCount(int(accounts.size()));
    rebuildAccountShortcuts();
    // Given the lists already read above, so rows and total describe the same state.
    updateTotal(accounts, balances);
    const QString current = appState->currentAccountId();
    if (current.isEmpty())
        return;
    const bool live = std::any_of(accounts.cbegin(), accounts.cend(),
        [&current](const Account &account) { return account.id == current; });
    if (live) {
        markCurrentRow(current);
        return;
    }
    // Deleted elsewhere (a sync, a restore): it stops being current, and the
    // window falls back as at start. The register never shows (or saves
    // into) an account that is gone.
    qCInfo(lcMainWindow) << "Current account" << current << "is no longer live";
    // Cleared first, so that selectFirstAccount() goes straight to the first live account or, if
    // there is none, to the page for no accounts.
    appState->setCurrentAccountId(QString());
    selectFirstAccount();
}

// Returns a widget without a parent; setItemWidget() in rebuildAccountList() takes it over.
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
    // The name takes the stretch and can shrink, while the balance has a fixed policy and a
    // minimum width. In a narrow panel the name is cut, not the amount.
    topLine->addWidget(name, 1);

    auto *balanceLabel = plainLabel(formatMoney(balance, account.currency), row);
    applyFontRole(balanceLabel, FontRole::Monospace);
    balanceLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Only amounts below zero get the first colour; a balance of exactly 0 is coloured like a
    // positive one.
    balanceLabel->setStyleSheet(
        QStringLiteral("color: %1;")
            .arg(balance < 0 ? QStringLiteral("#FF8A80") : QStringLiteral("#66BB6A")));
    balanceLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    // Measured with the role's font from ThemeManager, plus 4 pixels of slack, so the width does
    // not depend on when the label's own font is resolved.
    balanceLabel->setMinimumWidth(
        QFontMetrics(ThemeManager::fontForRole(FontRole::Monospace)).horizontalAdvance(balanceLabel->text())
        + 4);
    topLine->addWidget(balanceLabel, 0);
    textColumn->addLayout(topLine);

    // An institution "Bank" with the last four digits "1234" gives "Bank  ·  *1234". Without an
    // institution the name of the account type takes its place, and without digits the second part
    // is left out.
    QString subtitleText
        = account.institution.isEmpty() ? RecordNames::accountType(account.type) : account.institution;
    if (!account.accountNumberLast4.isEmpty())
        subtitleText += QStringLiteral("  \u00B7  *%1").arg(account.accountNumberLast4);
    // Long bank names end in an ellipsis, as long account names do.
    auto *subtitle = new ElidedLabel(row);
    subtitle->setTextFormat(Qt::PlainText);
    subtitle->setFullText(subtitleText);
    subtitle->setToolTip(Qt::mightBeRichText(subtitleText) ? subtitleText.toHtmlEscaped() : subtitleText);
    applyFontRole(subtitle, FontRole::Small);
    subtitle->setStyleSheet(QStringLiteral("color: %1;").arg(QStringLiteral("#8FAF9F")));
    textColumn->addWidget(subtitle);

    layout->addLayout(textColumn, 1);
    return row;
}

void MainWindow::updateTotal(const QList<Account> &accounts, const QHash<QString, qint64> &balances)
{
    const int lineHeight = QFontMetrics(totalLabel->font()).lineSpacing();
    // Height is the line spacing plus 14 pixels, but at least 32: a spacing of 16 gives 30, raised
    // to 32, and one of 20 gives 34.
    const int oneLine = qMax(32, lineHeight + 14);
    if (accounts.isEmpty()) {
        totalLabel->setText(tr("No accounts"));
        totalLabel->setToolTip(QString());
        totalLabel->setFixedHeight(oneLine);
        return;
    }
    // Amounts of different currencies are never added: one sum per currency,
    // in the order of the currency list.
    std::map<int, qint64> sums;
    // The sums are keyed by the enum's number, and std::map walks its keys in ascending order, so
    // the lines keep a stable order.
    for (const Account &account : accounts)
        sums[int(account.currency)] += balances.value(account.id, account.startingBalance);

    if (sums.size() == 1) {
        const auto &only = *sums.begin();
        totalLabel->setText(tr("Total: %1").arg(formatMoney(only.second, Currency(only.first))));
        totalLabel->setFixedHeight(oneLine);
        return;
    }
    QStringList lines;
    for (const auto &[currency, sum] : sums) {
        lines.append(tr("Total %1: %2")
                         .arg(currencyToString(Currency(currency)), formatMoney(sum, Currency(currency))));
    }
    totalLabel->setText(lines.join(QLatin1Char('\n')));
    // The label's height is fixed, so it has to grow with the lines: two currencies at a spacing
    // of 20 need 2 * 20 + 14 = 54 pixels.
    totalLabel->setFixedHeight(qMax(oneLine, int(lines.size()) * lineHeight + 14));
}

// Setting the row in code does not emit itemClicked, so this never leads back into
// selectAccount(). If the id is not in the list, the marking stays as it was.
void MainWindow::markCurrentRow(const QString &accountId)
{
    for (int i = 0; i < accountList->count(); ++i) {
        if (accountList->item(i)->data(Qt::UserRole).toString() == accountId) {
            accountList->setCurrentRow(i);
            return;
        }
    }
}

// Adjusts widths only and keeps the heights measured by the rebuild. A width below 1 means the
// list has no usable size yet, and hints that already fit are not set again.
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

// Gives the first ten rows Alt+1 to Alt+9 and then Alt+0. The old shortcuts are deleted first; two
// with the same keys in one window would be ambiguous, and neither would activate normally.
void MainWindow::rebuildAccountShortcuts()
{
    qDeleteAll(accountShortcuts);
    accountShortcuts.clear();
    const int n = qMin(accountList->count(), 10);
    for (int i = 0; i < n; ++i) {
        // Row 0 gives Key_1, row 8 gives Key_9 and row 9 gives Key_0.
        const int key = i < 9 ? Qt::Key_1 + i : Qt::Key_0;
        auto *shortcut = new QShortcut(QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(key))), this);
        shortcut->setContext(Qt::WindowShortcut);
        const QString id = accountList->item(i)->data(Qt::UserRole).toString();
        // The id is captured by value, because the list item it came from is deleted by the next
        // rebuild.
        connect(shortcut, &QShortcut::activated, this, [this, id] { selectAccount(id); });
        accountShortcuts.append(shortcut);
    }
}

// Writes the position of every row, not just the dragged one, since one move shifts the rows
// between its old and new place. Dragging the third row to the top changes positions 0, 1 and 2.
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

// Does not check that the account exists, so pass the id of a live one. Marking the row comes last
// and only finds accounts already in the list.
void MainWindow::selectAccount(const QString &accountId)
{
    appState->setCurrentAccountId(accountId);
    registerScreen->setAccount(accountId);
    pageStack->setCurrentWidget(registerScreen);
    markCurrentRow(accountId);
}

// Prefers the current account, then the first in the list, then the page for no accounts.
void MainWindow::selectFirstAccount()
{
    const QString id = appState->currentAccountId();
    const QList<Account> accounts = appState->accountRepository()->findAll();
    if (!id.isEmpty()) {
        const std::optional<Account> stored = appState->accountRepository()->findById(id);
        // A lookup by id alone is not enough: the row found may carry a deletion time.
        if (stored && !stored->deletedAt) {
            selectAccount(id);
            return;
        }
        // Deleted on another device since it was last viewed (or gone with a
        // restore): showing it would offer a register nobody can see in the
        // list.
        qCInfo(lcMainWindow) << "Last viewed account" << id << "is gone; not selecting it";
        // With other accounts left, selectAccount() below overwrites the stale id; with none,
        // nothing else would clear it.
        if (accounts.isEmpty())
            appState->setCurrentAccountId(QString());
    }
    if (!accounts.isEmpty()) {
        selectAccount(accounts.first().id);
        return;
    }
    showNoAccountPage();
}

void MainWindow::showNoAccountPage()
{
    // A signed-in user gets the page that offers account creation, anyone else the welcome page,
    // which offers signing in as well.
    pageStack->setCurrentWidget(isSignedIn() ? emptyStatePage : static_cast<QWidget *>(welcomeScreen));
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Stored under the keys that the constructor and setupAccountList() read at the next start.
    QSettings settings;
    settings.setValue(geometryKey, saveGeometry());
    if (splitter)
        settings.setValue(splitterKey, splitter->saveState());
    QMainWindow::closeEvent(event);
}
