/*
 * Drives the main window's menus as a user would and checks what follows: shortcuts, tool windows,
 * dialogs, status messages and stored accounts. Each case starts with a fresh fixture from init(),
 * builds its own MainWindow on the fixture's app, looks up an action by menu title and text, and
 * triggers it. A modal dialog blocks the trigger, so its answer is queued on a DialogAnswerer
 * beforehand. Where a browser would open, UrlCatcher receives the address instead. The final case
 * drops the fixture and runs its own AppState against a local fake service.
 */
#include "MainWindowFixture.h"

#include "Account.h"
#include "AccountRepository.h"
#include "AppState.h"
#include "AuthClient.h"
#include "Client.h"
#include "DialogAnswerer.h"
#include "FakeAccountService.h"
#include "MainWindow.h"
#include "ReconciliationScreen.h"
#include "RegisterScreen.h"
#include "StatusBar.h"
#include "SyncEngine.h"
#include "TestEnvironment.h"
#include "TransactionRepository.h"
#include "WelcomeScreen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// This and the two helpers below only shorten calls to the fixture's lookups. Callers pass menu
// titles and action texts with their '&' markers, as the window sets them.
QMenu *menuNamed(const MainWindow &window, const QString &title)
{
    return MainWindowFixture::menuNamed(window, title);
}

QAction *actionNamed(const MainWindow &window, const QString &menuTitle, const QString &text)
{
    return MainWindowFixture::actionNamed(window, menuTitle, text);
}

// The class name is passed as text, with its namespace where it has one, as in
// "TavrAccount::AccountScreen".
QList<QWidget *> toolWindows(const MainWindow &window, const char *className)
{
    return MainWindowFixture::toolWindows(window, className);
}

// Looks through the labels at any depth in the status bar for one whose whole text is equal; part
// of a text does not count. Whether the label is visible is not considered.
bool hasLabelText(const MainWindow &window, const QString &text)
{
    const QList<QLabel *> labels = window.statusBarWidgetPtr()->findChildren<QLabel *>();
    for (QLabel *label : labels) {
        if (label->text() == text)
            return true;
    }
    return false;
}

// Recognises automatic sync from outside, by a running timer that repeats at intervals of a minute
// or more. A single-shot timer or one repeating every 5000 ms does not count, nor does a timer
// owned by a child object of the engine. An auto-sync interval below 60000 ms would make this
// return false.
bool autoSyncRunning(SyncEngine *engine)
{
    const QList<QTimer *> timers = engine->findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly);
    for (QTimer *timer : timers) {
        if (!timer->isSingleShot() && timer->isActive() && timer->interval() >= 60000)
            return true;
    }
    return false;
}

} // namespace

// Receives the URL the sign-in would open in the browser.
class UrlCatcher final : public QObject
{
    Q_OBJECT
public:
    // Kept in order of arrival, so a case can check both how many pages were asked for and which
    // came first.
    QList<QUrl> urls;
public slots:
    // QDesktopServices calls this by the name given to setUrlHandler, so it must remain a slot
    // called "open" that takes a QUrl. The handler has to be unset before the catcher is
    // destroyed.
    void open(const QUrl &url) { urls.append(url); }
};

// Each case stands alone: accounts, selection and sign-in state made in one are not there in the
// next, because init() replaces the fixture.
class TestMainWindowMenus final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void menusInOrder();
    void actionsAndShortcuts_data();
    void actionsAndShortcuts();
    void developerItemsOnlyWithDevMode();
    void toolWindowOpeners_data();
    void toolWindowOpeners();
    void accountWindowsNeedAnAccount_data();
    void accountWindowsNeedAnAccount();
    void reconciliationWindowsAreNewAndDeletedOnClose();
    void deleteAccountAsksAndDeletes();
    void contextMenuOfARow();
    void keyboardShortcutsBox();
    void editAccountStoresChanges();
    void syncMessagesAndRefresh();
    void accountWindowReusedWhileSignedIn();
    void shareWhileSignedOut();
    void signInAndOutAgainstAccountService();

private:
    // A pointer, so that a case can drop the fixture early; cleanup() then resets an empty
    // pointer, which does nothing.
    std::unique_ptr<MainWindowFixture> m_fixture;
};

void TestMainWindowMenus::initTestCase()
{
    MainWindowFixture::registerIconFont();
}

void TestMainWindowMenus::init()
{
    m_fixture = std::make_unique<MainWindowFixture>();
    QVERIFY(m_fixture->isValid());
}

void TestMainWindowMenus::cleanup()
{
    m_fixture.reset();
}

void TestMainWindowMenus::menusInOrder()
{
    MainWindow window(m_fixture->app());
    QStringList titles;
    // QMenuBar lists its actions in display order, so comparing the whole list catches a moved,
    // missing or extra menu at once.
    const QList<QAction *> actions = window.menuBar()->actions();
    for (QAction *action : actions)
        titles.append(action->text());
    QCOMPARE(titles,
        (QStringList { QStringLiteral("&File"), QStringLiteral("&Edit"), QStringLiteral("&Account"),
            QStringLiteral("&View"), QStringLiteral("&Help") }));

    QStringList file;
    const QList<QAction *> fileActions = menuNamed(window, QStringLiteral("&File"))->actions();
    // Separators are written as "-", so the grouping of the items is compared along with their
    // texts and order.
    for (QAction *action : fileActions)
        file.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    QCOMPARE(file,
        (QStringList { QStringLiteral("&New Transaction"), QStringLiteral("New &Account"),
            QStringLiteral("-"), QStringLiteral("&Import..."), QStringLiteral("-"),
            QStringLiteral("Tavrin &Account..."), QStringLiteral("-"), QStringLiteral("Sign &Out"),
            QStringLiteral("-"), QStringLiteral("&Quit") }));
}

void TestMainWindowMenus::actionsAndShortcuts_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::addColumn<int>("role");

    const auto none = QKeySequence();
    // TextHeuristicRole is what a QAction has when no role was set. The rows with this value
    // therefore check that the item was left alone, while the Quit, Preferences and About items
    // carry the role macOS uses to move them to the application menu.
    const int noRole = int(QAction::TextHeuristicRole);
    // Uses the item's text as the row name too, so the texts must differ across menus. "New
    // &Account" and "Tavrin &Account..." are separate rows.
    const auto add = [&](const char *menu, const char *text, const QKeySequence &key, int role) {
        QTest::newRow(text) << QString::fromUtf8(menu) << QString::fromUtf8(text) << key << role;
    };
    add("&File", "&New Transaction", QKeySequence(QStringLiteral("Ctrl+N")), noRole);
    add("&File", "New &Account", QKeySequence(QStringLiteral("Ctrl+Shift+N")), noRole);
    add("&File", "&Import...", QKeySequence(QStringLiteral("Ctrl+I")), noRole);
    add("&File", "Tavrin &Account...", none, noRole);
    add("&File", "Sign &Out", none, noRole);
    // Standard keys are compared by their enum value and not as fixed text, because Qt maps them
    // differently on each platform.
    add("&File", "&Quit", QKeySequence(QKeySequence::Quit), int(QAction::QuitRole));
    add("&Edit", "&Find...", QKeySequence(QKeySequence::Find), noRole);
    add("&Edit", "&Preferences...", none, int(QAction::PreferencesRole));
    add("&Account", "&Edit...", none, noRole);
    add("&Account", "&Reconcile...", QKeySequence(QStringLiteral("Ctrl+R")), noRole);
    add("&Account", "Reconciliation &History...", none, noRole);
    add("&Account", "Rename &Payees...", none, noRole);
    add("&Account", "&Share...", none, noRole);
    add("&Account", "&Delete", none, noRole);
    add("&View", "&Reports", QKeySequence(QStringLiteral("Ctrl+2")), noRole);
    add("&View", "Re&curring Transactions", QKeySequence(QStringLiteral("Ctrl+3")), noRole);
    add("&View", "C&ategories", QKeySequence(QStringLiteral("Ctrl+4")), noRole);
    add("&Help", "&About Tavrin Tallyworth", none, int(QAction::AboutRole));
    add("&Help", "What's &New...", none, noRole);
    add("&Help", "Check for &Updates...", none, noRole);
    add("&Help", "Send &Feedback...", none, noRole);
    add("&Help", "&Keyboard Shortcuts", none, noRole);
}

void TestMainWindowMenus::actionsAndShortcuts()
{
    QFETCH(QString, menu);
    QFETCH(QString, text);
    QFETCH(QKeySequence, shortcut);
    QFETCH(int, role);

    // No account exists here, yet the items of the Account menu are expected to be enabled. They
    // answer with a status message when there is nothing to act on, which
    // accountWindowsNeedAnAccount() checks.
    MainWindow window(m_fixture->app());
    QAction *action = actionNamed(window, menu, text);
    QVERIFY2(action, qPrintable(text));
    QCOMPARE(action->shortcut(), shortcut);
    QCOMPARE(int(action->menuRole()), role);
    // Only the sign-out item hides, and only while signed out (a hidden
    // action reports itself disabled).
    const bool signOut = text == QLatin1String("Sign &Out");
    QCOMPARE(action->isVisible(), !signOut);
    QCOMPARE(action->isEnabled(), !signOut);
}

void TestMainWindowMenus::developerItemsOnlyWithDevMode()
{
    // Kept so the caller's value can be put back at the end, since the environment belongs to the
    // whole process and not to this case.
    const QByteArray saved = qgetenv("TALLYWORTH_DEV");
    // Set but empty must count as off. The variable is changed before each window is built, and
    // each value gets a window of its own.
    qputenv("TALLYWORTH_DEV", "");
    {
        MainWindow window(m_fixture->app());
        QCOMPARE(menuNamed(window, QStringLiteral("&Help"))->actions().last()->text(),
            QStringLiteral("&Keyboard Shortcuts"));
    }
    qputenv("TALLYWORTH_DEV", "1");
    {
        MainWindow window(m_fixture->app());
        const QList<QAction *> actions = menuNamed(window, QStringLiteral("&Help"))->actions();
        // Guards the indexes counted from the end. With nine actions, the shortcuts item is at 5,
        // the separator at 6, loading at 7 and clearing at 8.
        QVERIFY(actions.size() >= 4);
        QCOMPARE(actions.at(actions.size() - 4)->text(), QStringLiteral("&Keyboard Shortcuts"));
        QVERIFY(actions.at(actions.size() - 3)->isSeparator());
        QCOMPARE(actions.at(actions.size() - 2)->text(), QStringLiteral("Load &Sample Data"));
        QCOMPARE(actions.last()->text(), QStringLiteral("&Clear Sample Data"));

        // Loading adds accounts without selecting one; a second load only says so.
        QCOMPARE(window.pages()->currentWidget(), static_cast<QWidget *>(window.welcomePage()));
        actions.at(actions.size() - 2)->trigger();
        // The account list is rebuilt some time after the data changes, so the count is polled
        // instead of read once.
        QTRY_VERIFY(window.accountListWidget()->count() > 0);
        QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Sample data loaded"));
        // Created and primed before the second trigger, because the message box would otherwise
        // hold the test inside trigger().
        DialogAnswerer answerer;
        answerer.pressNext(QMessageBox::Ok);
        actions.at(actions.size() - 2)->trigger();
        QTRY_VERIFY(answerer.answered());
        QCOMPARE(answerer.lastText(), QStringLiteral("Sample data is already loaded."));

        actions.last()->trigger();
        QTRY_COMPARE(window.accountListWidget()->count(), 0);
        QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Sample data cleared"));
        QCOMPARE(window.pages()->currentWidget(), static_cast<QWidget *>(window.welcomePage()));
    }
    // qgetenv gives a null array for a variable that was not set and an empty one for a variable
    // set to nothing, so isNull() tells whether to remove it or write it back.
    if (saved.isNull())
        qunsetenv("TALLYWORTH_DEV");
    else
        qputenv("TALLYWORTH_DEV", saved);
}

void TestMainWindowMenus::toolWindowOpeners_data()
{
    // Each row names a menu item, the class of the window it opens, and the title and default size
    // expected on first opening. The plain literals end up in QString columns through an overload
    // QTest has for them.
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("size");

    QTest::newRow("categories") << "&View"
                                << "C&ategories"
                                << "CategoriesScreen"
                                << "Categories" << QSize(600, 500);
    QTest::newRow("import") << "&File"
                            << "&Import..."
                            << "ImportScreen"
                            << "Import Transactions" << QSize(650, 600);
    QTest::newRow("payees") << "&Account"
                            << "Rename &Payees..."
                            << "PayeeScreen"
                            << "Payee Management" << QSize(550, 500);
    QTest::newRow("history") << "&Account"
                             << "Reconciliation &History..."
                             << "ReconciliationHistoryScreen"
                             << "Reconciliation History" << QSize(750, 500);
    QTest::newRow("recurring") << "&View"
                               << "Re&curring Transactions"
                               << "RecurringScreen"
                               << "Recurring Transactions" << QSize(700, 500);
    QTest::newRow("reports") << "&View"
                             << "&Reports"
                             << "ReportsScreen"
                             << "Reports" << QSize(800, 600);
    QTest::newRow("search") << "&Edit"
                            << "&Find..."
                            << "SearchScreen"
                            << "Search Transactions" << QSize(800, 550);
    QTest::newRow("preferences") << "&Edit"
                                 << "&Preferences..."
                                 << "SettingsScreen"
                                 << "Preferences" << QSize(500, 550);
}

void TestMainWindowMenus::toolWindowOpeners()
{
    QFETCH(QString, menu);
    QFETCH(QString, text);
    QFETCH(QString, className);
    QFETCH(QString, title);
    QFETCH(QSize, size);

    // Some of these windows, such as the reconciliation history, open only for a selected account.
    // A lone account is selected when the window starts, so adding one is enough.
    m_fixture->addAccount(QStringLiteral("Checking"));
    MainWindow window(m_fixture->app());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAction *action = actionNamed(window, menu, text);
    QVERIFY(action);

    // Held in a variable because the pointer from constData() is used several times below and must
    // not outlive its array.
    const QByteArray name = className.toLatin1();
    action->trigger();
    QList<QWidget *> shown = toolWindows(window, name.constData());
    QCOMPARE(shown.size(), 1);
    // A QPointer turns null if the window is deleted, so the checks after close() also show that
    // closing only hid it.
    QPointer<QWidget> screen = shown.first();
    QVERIFY(screen->isVisible());
    QCOMPARE(screen->windowTitle(), title);
    // A screen whose layout needs more room keeps its own minimum.
    QCOMPARE(screen->size(), size.expandedTo(screen->minimumSizeHint()));
    // From here on the real size is the base, so the comparison at the end also holds for a screen
    // that opened larger than its row says.
    size = screen->size();

    // Reopening reuses the window, keeps its size and undoes minimising and closing.
    screen->resize(size + QSize(40, 30));
    screen->showMinimized();
    action->trigger();
    QVERIFY(!(screen->windowState() & Qt::WindowMinimized));
    screen->close();
    QVERIFY(!screen->isVisible());
    action->trigger();
    // Still one window, and the same one, after it was minimised, closed and opened again. The
    // enlarged size below must have survived too: 600x500 becomes 640x530 and has to stay that
    // way.
    QCOMPARE(toolWindows(window, name.constData()).size(), 1);
    QCOMPARE(toolWindows(window, name.constData()).first(), screen.data());
    QVERIFY(screen->isVisible());
    QCOMPARE(screen->size(), size + QSize(40, 30));
}

void TestMainWindowMenus::accountWindowsNeedAnAccount_data()
{
    // These items work on the current account and refuse without one. Rename &Payees... is not
    // among the rows.
    QTest::addColumn<QString>("text");
    QTest::newRow("edit") << "&Edit...";
    QTest::newRow("reconcile") << "&Reconcile...";
    QTest::newRow("history") << "Reconciliation &History...";
    QTest::newRow("share") << "&Share...";
    QTest::newRow("delete") << "&Delete";
}

void TestMainWindowMenus::accountWindowsNeedAnAccount()
{
    QFETCH(QString, text);
    MainWindow window(m_fixture->app());
    QVERIFY(m_fixture->app()->currentAccountId().isEmpty());
    // A dialog or tool window created as a child of the main window would raise this count, even
    // if it stayed hidden.
    const int before = window.findChildren<QWidget *>().size();
    QAction *action = actionNamed(window, QStringLiteral("&Account"), text);
    QVERIFY(action);
    action->trigger();
    QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Select an account first"));
    QCOMPARE(window.findChildren<QWidget *>().size(), before);
    // Covers a modal dialog without the main window as parent, which the count of children would
    // miss.
    QVERIFY(!QApplication::activeModalWidget());
}

void TestMainWindowMenus::reconciliationWindowsAreNewAndDeletedOnClose()
{
    // The name contains markup on purpose: the window title further down must show it literally.
    const QString id = m_fixture->addAccount(QStringLiteral("Everyday <b>Checking</b>"));
    MainWindow window(m_fixture->app());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(m_fixture->app()->currentAccountId(), id);

    QAction *reconcile = actionNamed(window, QStringLiteral("&Account"), QStringLiteral("&Reconcile..."));
    // Triggered twice because, unlike the windows in toolWindowOpeners(), each call must open a
    // new reconciliation window instead of raising the one already there.
    reconcile->trigger();
    reconcile->trigger();
    const QList<QWidget *> opened = toolWindows(window, "ReconciliationScreen");
    QCOMPARE(opened.size(), 2);
    QCOMPARE(opened.first()->windowTitle(), QStringLiteral("Reconcile — Everyday <b>Checking</b>"));
    QCOMPARE(opened.first()->size(), QSize(1100, 720));

    QPointer<QWidget> first = opened.first();
    QPointer<QWidget> second = opened.last();
    first->close();
    // Deletion on close is deferred to the event loop, so the pointer is polled until it turns
    // null.
    QTRY_VERIFY(first.isNull());
    // The two windows are independent: closing one must leave the other and its work open.
    QVERIFY(!second.isNull());
    // A cancelled reconciliation closes (and so deletes) its own window.
    emit qobject_cast<ReconciliationScreen *>(second.data())->cancelled();
    QTRY_VERIFY(second.isNull());
}

void TestMainWindowMenus::deleteAccountAsksAndDeletes()
{
    // One account is deleted and one stays, so the list at the end shows that only the chosen one
    // went.
    const QString keep = m_fixture->addAccount(QStringLiteral("Savings"));
    const QString doomed = m_fixture->addAccount(QStringLiteral("Old Checking"));
    m_fixture->addTransaction(doomed, QDate(2024, 2, 1), -1200);
    m_fixture->addTransaction(doomed, QDate(2024, 2, 2), 5000);
    MainWindow window(m_fixture->app());
    window.selectAccount(doomed);
    QCOMPARE(window.accountListWidget()->count(), 2);

    QAction *deleteAction = actionNamed(window, QStringLiteral("&Account"), QStringLiteral("&Delete"));
    {
        // Each round has its own answerer in its own scope, so the No of the first cannot affect
        // the second. Declining must leave both the stored account and the selection as they were.
        DialogAnswerer answerer;
        answerer.pressNext(QMessageBox::No);
        deleteAction->trigger();
        QVERIFY(answerer.answered());
        QCOMPARE(answerer.lastTitle(), QStringLiteral("Delete Account"));
        QVERIFY(answerer.lastText().startsWith(QStringLiteral("Delete \"Old Checking\"?\n\n")));
        QVERIFY(m_fixture->app()->accountRepository()->findById(doomed));
        QCOMPARE(m_fixture->app()->currentAccountId(), doomed);
    }
    {
        DialogAnswerer answerer;
        answerer.pressNext(QMessageBox::Yes);
        deleteAction->trigger();
        QVERIFY(answerer.answered());
    }
    // Soft deleted: the row stays, with its deletion time, and so do the transactions.
    const std::optional<Account> stored = m_fixture->app()->accountRepository()->findById(doomed);
    QVERIFY(stored && stored->deletedAt);
    // The two transactions add up to 3800, so zero cannot be their sum. It is the default of
    // value(), or a balance that no longer counts them.
    QCOMPARE(m_fixture->app()->transactionRepository()->balancesByAccount().value(doomed, 0), qint64(0));
    QVERIFY(m_fixture->app()->currentAccountId().isEmpty());
    QCOMPARE(window.pages()->currentWidget(), static_cast<QWidget *>(window.welcomePage()));
    // Carries out a rebuild that is still pending, so the count below is not taken from the old
    // list.
    window.flushAccountList();
    QCOMPARE(window.accountListWidget()->count(), 1);
    // The row keeps its account id under UserRole, which identifies the account without relying on
    // the displayed name.
    QCOMPARE(window.accountListWidget()->item(0)->data(Qt::UserRole).toString(), keep);
}

void TestMainWindowMenus::contextMenuOfARow()
{
    const QString first = m_fixture->addAccount(QStringLiteral("Checking"));
    const QString second = m_fixture->addAccount(QStringLiteral("Savings"));
    MainWindow window(m_fixture->app());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.selectAccount(first);

    QStringList texts;
    // onAccountContextMenu() does not return while the menu is open. The inspection is therefore
    // queued first and runs inside the menu's own event loop; called after it, this code would
    // wait for a menu nobody closes.
    QTimer::singleShot(0, this, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        // Without a popup the list of texts stays empty, and the comparison below fails instead of
        // a null pointer being used.
        if (!menu)
            return;
        const QList<QAction *> actions = menu->actions();
        for (QAction *action : actions)
            texts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
        // Deleting through the menu does not select the row first.
        DialogAnswerer *answerer = new DialogAnswerer(this);
        // The answerer has the test object as parent and so outlives this function, in case the
        // question is asked only after the menu has closed.
        answerer->pressNext(QMessageBox::Yes);
        actions.last()->trigger();
        // Ends the menu's event loop, so the blocked call below can return.
        menu->close();
    });
    // The second row is aimed at while the first is selected, to tell the row under the pointer
    // from the current account.
    const QRect secondRow = window.accountListWidget()->visualItemRect(window.accountListWidget()->item(1));
    window.onAccountContextMenu(secondRow.center());
    QCOMPARE(texts,
        (QStringList { QStringLiteral("New Account..."), QStringLiteral("-"),
            QStringLiteral("Edit \"Savings\"..."), QStringLiteral("Reconcile..."),
            QStringLiteral("Reconciliation History..."), QStringLiteral("Rename Payees..."),
            QStringLiteral("-"), QStringLiteral("Share..."), QStringLiteral("-"),
            QStringLiteral("Delete \"Savings\"") }));
    // A deleted account is still found by its id and only carries a deletion time, so the result
    // can be read directly. Polling allows for a deletion that happens after the menu is gone.
    QTRY_VERIFY(m_fixture->app()->accountRepository()->findById(second)->deletedAt.has_value());
    QCOMPARE(m_fixture->app()->currentAccountId(), first);
    QCOMPARE(window.pages()->currentWidget(), static_cast<QWidget *>(window.registerPage()));
}

void TestMainWindowMenus::keyboardShortcutsBox()
{
    MainWindow window(m_fixture->app());
    DialogAnswerer answerer;
    answerer.pressNext(QMessageBox::Ok);
    actionNamed(window, QStringLiteral("&Help"), QStringLiteral("&Keyboard Shortcuts"))->trigger();
    QVERIFY(answerer.answered());
    QCOMPARE(answerer.lastTitle(), QStringLiteral("Keyboard Shortcuts"));
    const QString text = answerer.lastText();
    QVERIFY(text.contains(QStringLiteral("<tr><td><b>Ctrl+N</b></td><td>New transaction</td></tr>")));
    QVERIFY(text.contains(QStringLiteral("<tr><td><b>Ctrl+3</b></td><td>Recurring transactions</td></tr>")));
    QVERIFY(text.contains(QStringLiteral("<tr><td><b>Ctrl+4</b></td><td>Categories</td></tr>")));
    QVERIFY(text.contains(QStringLiteral("<b>Alt+1 &ndash; Alt+9</b>")));
    QVERIFY(text.contains(QStringLiteral("<tr><td><b>Alt+0</b></td><td>Switch to account 10</td></tr>")));
    // A percent sign would mean a placeholder of the text template was left unfilled.
    QVERIFY(!text.contains(QLatin1Char('%')));
}

void TestMainWindowMenus::editAccountStoresChanges()
{
    const QString id = m_fixture->addAccount(QStringLiteral("Checking"), 10000);
    MainWindow window(m_fixture->app());
    QCOMPARE(m_fixture->app()->currentAccountId(), id);
    DialogAnswerer answerer;
    // Runs while the edit dialog is open and the trigger below is waiting for it. The field is
    // found by object name, its old value is checked to show the dialog was loaded from the
    // account, and accept() lets the trigger go on.
    answerer.answerNext([](QWidget *widget) {
        auto *dialog = qobject_cast<QDialog *>(widget);
        QVERIFY(dialog);
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("nameEdit"));
        QVERIFY(name);
        QCOMPARE(name->text(), QStringLiteral("Checking"));
        name->setText(QStringLiteral("Joint Checking"));
        dialog->accept();
    });
    actionNamed(window, QStringLiteral("&Account"), QStringLiteral("&Edit..."))->trigger();
    QVERIFY(answerer.answered());
    const std::optional<Account> stored = m_fixture->app()->accountRepository()->findById(id);
    QVERIFY(stored);
    QCOMPARE(stored->name, QStringLiteral("Joint Checking"));
    // Only the name was edited, so the starting balance must come back from the dialog unchanged.
    QCOMPARE(stored->startingBalance, qint64(10000));
}

void TestMainWindowMenus::syncMessagesAndRefresh()
{
    m_fixture->addAccount(QStringLiteral("Checking"));
    MainWindow window(m_fixture->app());
    // The engine's signals are emitted by hand, which tests the window's reaction without a server
    // or a real sync.
    SyncEngine *engine = m_fixture->app()->syncEngine();
    emit engine->syncFailed(QStringLiteral("server unreachable"));
    QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Sync failed: server unreachable"));
    emit engine->syncCompleted();
    QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Sync complete"));

    // Settles any rebuild left from building the window, so the count taken next moves only
    // because of the signals below.
    window.flushAccountList();
    const int before = window.accountListRebuildCount();
    emit engine->dataChanged();
    emit engine->dataChanged();
    // Two changes in a row must lead to one rebuild, since the requests are gathered until the
    // event loop runs.
    QTRY_COMPARE(window.accountListRebuildCount(), before + 1);
    // Gives a wrongly scheduled second rebuild time to show up before the count is read again.
    QTest::qWait(20);
    QCOMPARE(window.accountListRebuildCount(), before + 1);

    emit m_fixture->app()->accountServiceClient()->authClient()->loginFailed(QStringLiteral("denied"));
    QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Sign-in failed: denied"));
}

void TestMainWindowMenus::accountWindowReusedWhileSignedIn()
{
    // Signed in before the window is built, so this covers a window that starts in that state and
    // not one that changes to it.
    m_fixture->signIn();
    MainWindow window(m_fixture->app());
    QVERIFY(window.signOutMenuAction()->isVisible());
    QCOMPARE(window.accountMenuAction()->statusTip(), QStringLiteral("Manage your account"));
    // Opened once directly on a tab and once through the menu; both ways must arrive at a single
    // window.
    window.showTavrinAccountScreen(TavrAccount::AccountScreen::Tab::Devices);
    window.accountMenuAction()->trigger();
    const QList<QWidget *> opened = toolWindows(window, "TavrAccount::AccountScreen");
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened.first()->windowTitle(), QStringLiteral("Tavrin Account"));
    QVERIFY(opened.first()->isVisible());

    // The account window's own sign-out signs out.
    emit qobject_cast<TavrAccount::AccountScreen *>(opened.first())->logoutRequested();
    // Read without waiting: the sign-out has to be complete by the time the signal's handlers
    // return.
    QVERIFY(!m_fixture->app()->accountServiceClient()->isAuthenticated());
    QVERIFY(!window.signOutMenuAction()->isVisible());
    QVERIFY(hasLabelText(window, QStringLiteral("Not signed in")));
}

void TestMainWindowMenus::shareWhileSignedOut()
{
    m_fixture->addAccount(QStringLiteral("Checking"));
    UrlCatcher catcher;
    // While this is set, opening an http address calls the catcher and no browser starts. It is
    // registered for that scheme alone.
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher, "open");
    {
        MainWindow window(m_fixture->app());
        QAction *share = actionNamed(window, QStringLiteral("&Account"), QStringLiteral("&Share..."));
        // Builds an answer for the box that presses the button with the given text. The text is
        // captured by copy because the inner function runs later, when the box is open, after this
        // one has returned.
        const auto pressButton = [](const QString &text) {
            return [text](QWidget *widget) {
                auto *box = qobject_cast<QMessageBox *>(widget);
                QVERIFY(box);
                QCOMPARE(box->windowTitle(), QStringLiteral("Sign In Required"));
                QCOMPARE(box->text(), QStringLiteral("Sharing requires a Tavrin account."));
                QCOMPARE(box->defaultButton()->text(), QStringLiteral("Learn More"));
                const QList<QAbstractButton *> buttons = box->buttons();
                for (QAbstractButton *button : buttons) {
                    // Some styles add a '&' to mark the shortcut letter, so "&Cancel" has to match
                    // "Cancel". text() returns a copy, and the button itself keeps its marker.
                    if (button->text().remove(QLatin1Char('&')) == text) {
                        button->click();
                        return;
                    }
                }
                QFAIL("button not found");
            };
        };
        DialogAnswerer cancel;
        cancel.answerNext(pressButton(QStringLiteral("Cancel")));
        share->trigger();
        QVERIFY(cancel.answered());
        // A page opened by mistake could arrive late, so there is a short wait before the list is
        // declared empty.
        QTest::qWait(50);
        QVERIFY(catcher.urls.isEmpty());

        DialogAnswerer learnMore;
        learnMore.answerNext(pressButton(QStringLiteral("Learn More")));
        share->trigger();
        QVERIFY(learnMore.answered());
        // The address may be opened only after the box has closed and the event loop has run,
        // hence the polling.
        QTRY_COMPARE(catcher.urls.size(), 1);
        QVERIFY(catcher.urls.first().path().endsWith(QLatin1String("/account/login")));
    }
    // The catcher is a local object, so the handler is removed before it goes out of scope.
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
}

void TestMainWindowMenus::signInAndOutAgainstAccountService()
{
    // This case needs its own container aimed at the fake service.
    m_fixture.reset();
    // Declared ahead of the app and the window, so the service is still there while both shut
    // down.
    FakeAccountService service;
    QVERIFY(service.start());
    // Answers a push with an empty list of results, so a sync that starts after signing in gets a
    // well-formed reply.
    service.server().route("POST", QStringLiteral("/sync/push"), [](const HttpRequest &) {
        return HttpResponse::json(200, QJsonObject { { QStringLiteral("results"), QJsonArray() } });
    });
    TestEnvironment env;
    // The three addresses point at the fake service and must be set before the AppState is created
    // and initialised below.
    qputenv("AUTH_BASE_URL", service.authBaseUrl().toUtf8());
    qputenv("ACCOUNT_API_URL", service.accountApiUrl().toUtf8());
    qputenv("SYNC_API_URL", service.syncApiUrl().toString().toUtf8());
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher, "open");
    {
        // The window is declared after the state it uses and is therefore destroyed first. The
        // scope ends both before the URL handler and the environment variables are taken away.
        AppState state;
        QVERIFY(state.initialize());
        MainWindow window(&state);
        QVERIFY(hasLabelText(window, QStringLiteral("Not signed in")));
        QCOMPARE(window.accountMenuAction()->statusTip(), QStringLiteral("Sign in or sign up"));
        QVERIFY(!window.signOutMenuAction()->isVisible());

        // The account item starts the browser sign-in while signed out.
        window.accountMenuAction()->trigger();
        // Signing in takes real network round trips on the local machine, so this wait and the one
        // for the message allow up to five seconds.
        QTRY_COMPARE_WITH_TIMEOUT(catcher.urls.size(), 1, 5000);
        QVERIFY(catcher.urls.first().path().endsWith(QLatin1String("/account/login")));
        // Plays the browser's part: the service is handed the address the app opened and finishes
        // the sign-in for it.
        QCOMPARE(service.completeSignIn(catcher.urls.first()).status, 200);
        QTRY_COMPARE_WITH_TIMEOUT(
            window.statusBar()->currentMessage(), QStringLiteral("Signed in successfully"), 5000);
        QVERIFY(window.signOutMenuAction()->isVisible());
        QCOMPARE(window.accountMenuAction()->statusTip(), QStringLiteral("Manage your account"));
        // No account yet: the welcome page gives way to the empty-state page.
        QCOMPARE(window.pages()->currentWidget(), window.emptyStatePageWidget());
        // Automatic sync runs only between sign-in and sign-out; the same helper must report false
        // as soon as the sign-out below returns.
        QVERIFY(autoSyncRunning(state.syncEngine()));

        window.signOutMenuAction()->trigger();
        QVERIFY(!state.accountServiceClient()->isAuthenticated());
        QVERIFY(!autoSyncRunning(state.syncEngine()));
        QVERIFY(!window.signOutMenuAction()->isVisible());
        QVERIFY(hasLabelText(window, QStringLiteral("Not signed in")));
        // A late engine state must not replace the signed-out text.
        emit state.syncEngine()->stateChanged(SyncEngine::Idle);
        QVERIFY(hasLabelText(window, QStringLiteral("Not signed in")));
        // Signing out does not bring the welcome page back; the window stays on the empty-state
        // page.
        QCOMPARE(window.pages()->currentWidget(), window.emptyStatePageWidget());
    }
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    // Removed again because they belong to the process and would otherwise apply to an app created
    // later.
    qunsetenv("AUTH_BASE_URL");
    qunsetenv("ACCOUNT_API_URL");
    qunsetenv("SYNC_API_URL");
}

// Runs the private slots in the order they are declared, with init() and cleanup() around each
// test function.
QTEST_MAIN(TestMainWindowMenus)
#include "tst_mainwindowmenus.moc"
