/*
 * Exercises the main window against a real database in a temporary folder: account rows and
 * totals, shortcuts, page choice, sign-in state, stored layout, drag order, rebuild batching and
 * recurring posting. init builds a new fixture before each test and cleanup drops it, so tests
 * share no ledger. A test usually writes rows through the fixture, builds a window, acts on it and
 * reads its widgets back. Rebuilds of the account list after repository changes are deferred, so
 * those checks poll with QTRY_COMPARE, while a plain QCOMPARE means the effect must be there when
 * the call returns.
 */
#include "MainWindowFixture.h"

#include "Account.h"
#include "AccountFormDialog.h"
#include "AccountRepository.h"
#include "AppState.h"
#include "Database.h"
#include "DialogAnswerer.h"
#include "ElidedLabel.h"
#include "FontRole.h"
#include "MainWindow.h"
#include "Money.h"
#include "PreferencesRepository.h"
#include "RecurringRepository.h"
#include "RecurringTransaction.h"
#include "RegisterScreen.h"
#include "StatusBar.h"
#include "SyncEngine.h"
#include "ThemeManager.h"
#include "TransactionRepository.h"
#include "WelcomeScreen.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QSplitter>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QUuid>

#include <algorithm>

#include <memory>

namespace {

// The labels of one account row, told apart by their font roles.
struct RowLabels
{
    ElidedLabel *name = nullptr;
    QLabel *balance = nullptr;
    QLabel *subtitle = nullptr;
};

// Leaves all three labels null when the row has no widget. The balance carries the monospace role
// and the subtitle the small one; changing those roles in the row widget breaks this lookup.
RowLabels rowLabels(const MainWindow &window, int row)
{
    RowLabels result;
    QWidget *widget = window.accountListWidget()->itemWidget(window.accountListWidget()->item(row));
    if (!widget)
        return result;
    result.name = widget->findChild<ElidedLabel *>();
    const QList<QLabel *> labels = widget->findChildren<QLabel *>();
    for (QLabel *label : labels) {
        const int role = label->property("tavrFontRole").toInt();
        if (role == FontRole::Monospace)
            result.balance = label;
        else if (role == FontRole::Small)
            result.subtitle = label;
    }
    return result;
}

QString syncText(const MainWindow &window)
{
    // The sync label is the last permanent item: the rightmost label.
    const QList<QLabel *> labels = window.statusBarWidgetPtr()->findChildren<QLabel *>();
    for (QLabel *label : labels) {
        // Recognises the label by four known texts and returns an empty string when no label has
        // one.
        if (label->text() == QLatin1String("Not signed in")
            || label->text() == SyncEngine::stateText(SyncEngine::Idle)
            || label->text() == SyncEngine::stateText(SyncEngine::Syncing)
            || label->text() == QLatin1String("Offline"))
            return label->text();
    }
    return QString();
}

QString rowId(const MainWindow &window, int row)
{
    return window.accountListWidget()->item(row)->data(Qt::UserRole).toString();
}

} // namespace

// Receives the URL the sign-in would open in the browser.
class UrlCatcher final : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    // QDesktopServices calls this by name through the meta-object system, so it has to stay a slot
    // that takes one QUrl.
    void open(const QUrl &url) { urls.append(url); }
};

class TestMainWindow final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void rowsShowBalancesAndColours();
    void listStyleFollowsFontScale();
    void subtitles_data();
    void subtitles();
    void namesArePlainText();
    void totals_data();
    void totals();
    void altDigitShortcuts();
    void pagesBySignInState();
    void signedOutNeverShowsSyncState();
    void welcomeSignInOpensBrowser();
    void geometryAndSplitterRestored();
    void dragReorderStoresSortOrders();
    void burstOfChangesRebuildsOnce();
    void deletedElsewhereNotReselected();
    void lastViewedAccountReselected();
    void newAccountWithOpeningBalance();
    void dueRecurringPostedAtStart();
    void contextMenuOffersNewAccount();

private:
    // Lives from init to cleanup. Windows are locals of the tests, so they are gone before the
    // container they use.
    std::unique_ptr<MainWindowFixture> m_fixture;
};

// Locale and time zone are pinned once, before any fixture exists, since the tests compare
// formatted money and English texts literally.
void TestMainWindow::initTestCase()
{
    TestEnvironment::pinLocaleAndTimeZone();
    MainWindowFixture::registerIconFont();
}

// A failed check here makes Qt Test skip the test function, so tests need not check the fixture
// again.
void TestMainWindow::init()
{
    m_fixture = std::make_unique<MainWindowFixture>();
    QVERIFY(m_fixture->isValid());
}

void TestMainWindow::cleanup()
{
    m_fixture.reset();
}

// Covers the four kinds of balance: none, opening only, below zero and a mix. Busy starts at
// 10000, loses 2500 and gains 700, which gives 8200; the soft-deleted -999999 must not count.
void TestMainWindow::rowsShowBalancesAndColours()
{
    const QString zero = m_fixture->addAccount(QStringLiteral("Zero"));
    const QString opening = m_fixture->addAccount(QStringLiteral("Opening"), 12345);
    const QString negative = m_fixture->addAccount(QStringLiteral("Negative"));
    const QString busy = m_fixture->addAccount(QStringLiteral("Busy"), 10000, Currency::EUR);
    m_fixture->addTransaction(negative, QDate(2024, 3, 1), -1);
    m_fixture->addTransaction(busy, QDate(2024, 3, 1), -2500);
    const QString gone = m_fixture->addTransaction(busy, QDate(2024, 3, 2), -999999);
    m_fixture->addTransaction(busy, QDate(2024, 3, 3), 700);
    QVERIFY(m_fixture->app()->transactionRepository()->softDelete(gone));

    MainWindow window(m_fixture->app());
    QCOMPARE(window.accountListWidget()->count(), 4);
    struct Expected
    {
        QString id;
        QString name;
        qint64 balance;
        Currency currency;
    };
    const QList<Expected> expected { { zero, QStringLiteral("Zero"), 0, Currency::USD },
        { opening, QStringLiteral("Opening"), 12345, Currency::USD },
        { negative, QStringLiteral("Negative"), -1, Currency::USD },
        { busy, QStringLiteral("Busy"), 8200, Currency::EUR } };
    for (int i = 0; i < expected.size(); ++i) {
        const Expected &e = expected.at(i);
        QCOMPARE(rowId(window, i), e.id);
        const RowLabels labels = rowLabels(window, i);
        QVERIFY(labels.name && labels.balance && labels.subtitle);
        QCOMPARE(labels.name->fullText(), e.name);
        QCOMPARE(labels.name->toolTip(), e.name);
        QCOMPARE(labels.balance->text(), formatMoney(e.balance, e.currency));
        // Zero takes the same green as a positive balance; red starts at -1.
        QCOMPARE(labels.balance->styleSheet(),
            e.balance < 0 ? QStringLiteral("color: #FF8A80;") : QStringLiteral("color: #66BB6A;"));
        // The list's figure is the register's last running balance.
        const QList<RegisterEntry> entries = m_fixture->app()->transactionRepository()->registerEntries(e.id);
        // Opening has no transactions but expects 12345, so registerEntries has to report a
        // starting balance as an entry of its own. The fallback of 0 fits only an account whose
        // balance is 0.
        QCOMPARE(entries.isEmpty() ? 0 : entries.last().runningBalance, e.balance);
    }
    QCOMPARE(window.accountListWidget()->styleSheet(), accountListStyleSheet());
    QVERIFY(accountListStyleSheet().contains(QLatin1String("background-color: #152420;")));
}

void TestMainWindow::listStyleFollowsFontScale()
{
    m_fixture->addAccount(QStringLiteral("Checking"));
    MainWindow window(m_fixture->app());
    int base = ThemeManager::baseFont().pointSize();
    // pointSize is -1 for a font sized in pixels; the style sheet is expected to fall back to 10
    // as well.
    if (base <= 0)
        base = 10;
    QVERIFY(window.accountListWidget()->styleSheet().contains(QStringLiteral("font-size: %1pt;").arg(base)));

    m_fixture->app()->themeManager()->setFontScale(150);
    // The scaled style is kept and the scale put back before the check, because a failing QVERIFY2
    // returns at once and would leave the larger scale in force.
    const QString scaled = window.accountListWidget()->styleSheet();
    m_fixture->app()->themeManager()->setFontScale(100);
    // Integer arithmetic: a base of 11 at 150 percent gives 16, not 16.5.
    QVERIFY2(scaled.contains(QStringLiteral("font-size: %1pt;").arg(base * 150 / 100)), qPrintable(scaled));
    // The panel stays dark in the light theme.
    QVERIFY(scaled.contains(QLatin1String("background-color: #152420;")));
}

// An institution takes the place of the type name, and digits follow after a spaced dot and an
// asterisk. Digits are shown as stored, even when there is only one.
void TestMainWindow::subtitles_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("institution");
    QTest::addColumn<QString>("last4");
    QTest::addColumn<QString>("subtitle");

    QTest::newRow("type only") << int(AccountType::CreditCard) << QString() << QString()
                               << QStringLiteral("Credit Card");
    QTest::newRow("institution and digits")
        << int(AccountType::Checking) << QStringLiteral("Credit Union") << QStringLiteral("0042")
        << QStringLiteral("Credit Union  \u00B7  *0042");
    QTest::newRow("type and digit") << int(AccountType::Savings) << QString() << QStringLiteral("7")
                                    << QStringLiteral("Savings  \u00B7  *7");
    QTest::newRow("other") << int(AccountType::Other) << QString() << QString() << QStringLiteral("Other");
}

void TestMainWindow::subtitles()
{
    QFETCH(int, type);
    QFETCH(QString, institution);
    QFETCH(QString, last4);
    QFETCH(QString, subtitle);
    MainWindowFixture::AccountSpec plan;
    plan.name = QStringLiteral("Account");
    plan.type = AccountType(type);
    plan.institution = institution;
    plan.last4 = last4;
    QVERIFY(!m_fixture->addAccount(plan).isEmpty());

    MainWindow window(m_fixture->app());
    QCOMPARE(rowLabels(window, 0).subtitle->text(), subtitle);
}

void TestMainWindow::namesArePlainText()
{
    MainWindowFixture::AccountSpec plan;
    plan.name = QStringLiteral("<b>Joint</b> & <img src=x>");
    plan.institution = QStringLiteral("<i>Bank</i>");
    QVERIFY(!m_fixture->addAccount(plan).isEmpty());

    MainWindow window(m_fixture->app());
    const RowLabels labels = rowLabels(window, 0);
    // The format is checked along with the text, because QLabel's default automatic format would
    // render the tags.
    QCOMPARE(labels.name->textFormat(), Qt::PlainText);
    QCOMPARE(labels.name->fullText(), plan.name);
    QCOMPARE(labels.subtitle->textFormat(), Qt::PlainText);
    QCOMPARE(labels.subtitle->text(), plan.institution);
    QCOMPARE(labels.balance->textFormat(), Qt::PlainText);
    // The tool tip shows the markup as typed, not rendered.
    QCOMPARE(labels.name->toolTip(), plan.name.toHtmlEscaped());
}

// Each row lists currencies and starting balances pairwise, so both lists need the same length.
// Amounts are in minor units: 1000 - 250 = 750 reads $7.50.
void TestMainWindow::totals_data()
{
    QTest::addColumn<QList<int>>("currencies");
    QTest::addColumn<QList<qint64>>("balances");
    QTest::addColumn<QString>("total");

    QTest::newRow("none") << QList<int>() << QList<qint64>() << QStringLiteral("No accounts");
    QTest::newRow("one currency") << QList<int> { int(Currency::USD), int(Currency::USD) }
                                  << QList<qint64> { 1000, -250 } << QStringLiteral("Total: $7.50");
    QTest::newRow("euro only") << QList<int> { int(Currency::EUR) } << QList<qint64> { 1000 }
                               << QStringLiteral("Total: \u20AC10.00");
    // Several currencies give one line each with the code, in the order USD, EUR, JPY although the
    // euro account is made first. Dollars add up to 500 - 100 = 400, or $4.00; yen has no minor
    // unit, so 1200 stays 1,200.
    QTest::newRow("never added across currencies")
        << QList<int> { int(Currency::EUR), int(Currency::USD), int(Currency::JPY), int(Currency::USD) }
        << QList<qint64> { 1000, 500, 1200, -100 }
        << QStringLiteral("Total USD: $4.00\nTotal EUR: \u20AC10.00\nTotal JPY: \u00A51,200");
}

void TestMainWindow::totals()
{
    QFETCH(QList<int>, currencies);
    QFETCH(QList<qint64>, balances);
    QFETCH(QString, total);
    for (int i = 0; i < currencies.size(); ++i)
        m_fixture->addAccount(QStringLiteral("A%1").arg(i), balances.at(i), Currency(currencies.at(i)));

    MainWindow window(m_fixture->app());
    QCOMPARE(window.totalLabelWidget()->text(), total);
    QVERIFY(window.totalLabelWidget()->height() >= 32);
}

void TestMainWindow::altDigitShortcuts()
{
    QStringList ids;
    for (int i = 0; i < 12; ++i)
        ids.append(m_fixture->addAccount(QStringLiteral("Account %1").arg(i + 1)));
    MainWindow window(m_fixture->app());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    // Window shortcuts fire only in the active window, so being exposed is not enough for the key
    // presses below.
    QVERIFY(QTest::qWaitForWindowActive(&window));

    const QList<QShortcut *> &shortcuts = window.accountShortcutList();
    QCOMPARE(shortcuts.size(), 10);
    for (int i = 0; i < 10; ++i) {
        // Index 0 gives Alt+1, index 8 Alt+9, and index 9 wraps to Alt+0.
        const QKeySequence key(QStringLiteral("Alt+%1").arg((i + 1) % 10));
        QCOMPARE(shortcuts.at(i)->key(), key);
    }

    const QList<int> rows { 4, 0, 8, 9 };
    for (int row : rows) {
        // Digit key codes are consecutive from Key_0, so Key_1 + 4 is Key_5 for row 4; row 9 needs
        // Key_0 on its own.
        const Qt::Key key = row < 9 ? Qt::Key(Qt::Key_1 + row) : Qt::Key_0;
        QTest::keyClick(&window, key, Qt::AltModifier);
        QCOMPARE(m_fixture->app()->currentAccountId(), ids.at(row));
        QCOMPARE(window.pages()->currentWidget(), static_cast<QWidget *>(window.registerPage()));
        QCOMPARE(window.registerPage()->accountId(), ids.at(row));
        QCOMPARE(window.accountListWidget()->currentRow(), row);
    }
    // Rows 11 and 12 have no key: nothing with a later digit exists.
    QTest::keyClick(&window, Qt::Key_0, Qt::AltModifier | Qt::ShiftModifier);
    QCOMPARE(m_fixture->app()->currentAccountId(), ids.at(9));

    // A rebuild in a new order gives the keys to the new first ten.
    QList<QPair<QString, int>> orders;
    // Reverses the order: of twelve accounts, the first gets 11 and the last 0.
    for (int i = 0; i < ids.size(); ++i)
        orders.append({ ids.at(i), ids.size() - 1 - i });
    QVERIFY(m_fixture->app()->accountRepository()->updateSortOrders(orders));
    // The new order arrives with a deferred rebuild, and the key must not be pressed before the
    // rows have moved.
    QTRY_COMPARE(rowId(window, 0), ids.last());
    QTest::keyClick(&window, Qt::Key_1, Qt::AltModifier);
    QCOMPARE(m_fixture->app()->currentAccountId(), ids.last());
}

void TestMainWindow::pagesBySignInState()
{
    {
        MainWindow window(m_fixture->app());
        QCOMPARE(window.pages()->currentWidget(), static_cast<QWidget *>(window.welcomePage()));
        QCOMPARE(window.totalLabelWidget()->text(), QStringLiteral("No accounts"));
        QVERIFY(window.accountShortcutList().isEmpty());
        QCOMPARE(syncText(window), QStringLiteral("Not signed in"));

        // Signing in while the welcome page shows moves on to the empty state.
        m_fixture->signIn();
        // Compared without waiting: the page has to change inside signIn.
        QCOMPARE(window.pages()->currentWidget(), window.emptyStatePageWidget());
        QVERIFY(syncText(window) != QLatin1String("Not signed in"));
    }
    {
        MainWindow window(m_fixture->app());
        QCOMPARE(window.pages()->currentWidget(), window.emptyStatePageWidget());

        // A sync that brings the first account down selects it.
        const QString id = m_fixture->addAccount(QStringLiteral("From elsewhere"));
        // Emitted by hand in place of a real sync. The checks follow directly, so the handler
        // itself must refresh the list and select the account, without leaning on the deferred
        // rebuild.
        emit m_fixture->app()->syncEngine()->syncCompleted();
        QCOMPARE(window.pages()->currentWidget(), static_cast<QWidget *>(window.registerPage()));
        QCOMPARE(m_fixture->app()->currentAccountId(), id);
        QCOMPARE(window.accountListWidget()->currentRow(), 0);
    }
}

void TestMainWindow::signedOutNeverShowsSyncState()
{
    m_fixture->signIn();
    MainWindow window(m_fixture->app());
    SyncEngine *engine = m_fixture->app()->syncEngine();
    emit engine->stateChanged(SyncEngine::Syncing);
    QCOMPARE(syncText(window), SyncEngine::stateText(SyncEngine::Syncing));

    m_fixture->signOutLocally();
    QCOMPARE(syncText(window), QStringLiteral("Not signed in"));
    // The engine settling after a refused cycle must not bring a state back.
    emit engine->stateChanged(SyncEngine::Idle);
    QCOMPARE(syncText(window), QStringLiteral("Not signed in"));
    engine->syncNow();
    QCOMPARE(syncText(window), QStringLiteral("Not signed in"));
}

void TestMainWindow::welcomeSignInOpensBrowser()
{
    UrlCatcher catcher;
    // The fixture's login address uses plain http, so taking over that scheme keeps a browser from
    // opening. Qt calls the slot named open.
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher, "open");
    {
        MainWindow window(m_fixture->app());
        QCOMPARE(window.pages()->currentWidget(), static_cast<QWidget *>(window.welcomePage()));
        emit window.welcomePage()->signInRequested();
        QTRY_COMPARE(catcher.urls.size(), 1);
        QVERIFY(catcher.urls.first().path().endsWith(QLatin1String("/account/login")));
    }
    // Done while catcher is still alive, since Qt holds a pointer to it until then.
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
}

// The first window has to be closed and destroyed before the second is built, so that whatever it
// stores is there to be read.
void TestMainWindow::geometryAndSplitterRestored()
{
    m_fixture->addAccount(QStringLiteral("Checking"));
    QSize size;
    QList<int> sizes;
    {
        MainWindow first(m_fixture->app());
        QCOMPARE(first.size(), QSize(1280, 900));
        first.show();
        QVERIFY(QTest::qWaitForWindowExposed(&first));
        first.resize(1000, 700);
        QTRY_COMPARE(first.size(), QSize(1000, 700));
        first.centralSplitter()->setSizes({ 380, 600 });
        // Read back because a splitter fits the requested sizes to the room it has; the check for
        // 380 at the end makes sure the left part really took the requested width.
        sizes = first.centralSplitter()->sizes();
        size = first.size();
        first.close();
    }
    MainWindow second(m_fixture->app());
    second.show();
    QVERIFY(QTest::qWaitForWindowExposed(&second));
    QCOMPARE(second.size(), size);
    QCOMPARE(second.centralSplitter()->sizes(), sizes);
    QCOMPARE(sizes.first(), 380);
    // Rows follow the list's width.
    QTRY_COMPARE(second.accountListWidget()->item(0)->sizeHint().width(),
        second.accountListWidget()->viewport()->width());
}

void TestMainWindow::dragReorderStoresSortOrders()
{
    const QString a = m_fixture->addAccount(QStringLiteral("A"));
    const QString b = m_fixture->addAccount(QStringLiteral("B"));
    const QString c = m_fixture->addAccount(QStringLiteral("C"));
    MainWindow window(m_fixture->app());
    // B is selected so that the test can follow it: dropping C above A moves B from row 1 to row
    // 2, and the selection has to go with the account rather than stay at its row.
    window.selectAccount(b);
    QCOMPARE(window.accountListWidget()->currentRow(), 1);

    // What an internal drag of the third row to the top does to the model.
    QVERIFY(window.accountListWidget()->model()->moveRow(QModelIndex(), 2, QModelIndex(), 0));

    // Read straight after the move: the new order has to be stored by then, while the row widgets
    // may follow later.
    const QList<Account> stored = m_fixture->app()->accountRepository()->findAll();
    QCOMPARE(stored.size(), 3);
    QCOMPARE(stored.at(0).id, c);
    QCOMPARE(stored.at(1).id, a);
    QCOMPARE(stored.at(2).id, b);
    for (int i = 0; i < stored.size(); ++i)
        QCOMPARE(stored.at(i).sortOrder, i);
    QTRY_COMPARE(rowLabels(window, 0).name->fullText(), QStringLiteral("C"));
    QCOMPARE(rowId(window, 2), b);
    QCOMPARE(window.accountListWidget()->currentRow(), 2);
}

void TestMainWindow::burstOfChangesRebuildsOnce()
{
    const QString id = m_fixture->addAccount(QStringLiteral("Import target"), 100);
    MainWindow window(m_fixture->app());
    const int before = window.accountListRebuildCount();

    // An import: one SQL transaction, events processed between rows.
    Database *db = m_fixture->app()->database();
    // While the transaction is open, the window must hold back its rebuild, even when the event
    // loop runs.
    QVERIFY(db->beginTransaction());
    for (int i = 0; i < 1000; ++i) {
        QVERIFY(!m_fixture->addTransaction(id, QDate(2024, 1, 1).addDays(i % 300), 1).isEmpty());
        // Lets pending timers and queued calls run, which would expose a rebuild between rows.
        if (i % 50 == 0)
            QCoreApplication::processEvents();
    }
    QTest::qWait(120);
    QCOMPARE(window.accountListRebuildCount(), before);
    QVERIFY(db->commit());
    QTRY_COMPARE(window.accountListRebuildCount(), before + 1);
    // Reaching the count is not enough; the wait catches a second rebuild that comes late.
    QTest::qWait(120);
    QCOMPARE(window.accountListRebuildCount(), before + 1);
    QCOMPARE(rowLabels(window, 0).balance->text(), formatMoney(1100, Currency::USD));

    // Changes outside a transaction, within one turn of the event loop.
    for (int i = 0; i < 200; ++i)
        m_fixture->addTransaction(id, QDate(2024, 6, 1), -1);
    // An account change joins the same rebuild as the 200 transactions, which take the balance
    // from 1100 to 900.
    m_fixture->addAccount(QStringLiteral("Second"));
    QTRY_COMPARE(window.accountListRebuildCount(), before + 2);
    QTest::qWait(50);
    QCOMPARE(window.accountListRebuildCount(), before + 2);
    QCOMPARE(window.accountListWidget()->count(), 2);
    QCOMPARE(rowLabels(window, 0).balance->text(), formatMoney(900, Currency::USD));
}

void TestMainWindow::deletedElsewhereNotReselected()
{
    const QString kept = m_fixture->addAccount(QStringLiteral("Kept"));
    const QString gone = m_fixture->addAccount(QStringLiteral("Gone"));
    // Stores an account as the current one and then deletes it behind the window's back, as a sync
    // from another device could.
    m_fixture->app()->setCurrentAccountId(gone);
    QVERIFY(m_fixture->app()->accountRepository()->softDelete(gone));

    {
        MainWindow window(m_fixture->app());
        // The window falls back to the first live account and writes that choice to the container
        // too.
        QCOMPARE(m_fixture->app()->currentAccountId(), kept);
        QCOMPARE(window.registerPage()->accountId(), kept);
        QCOMPARE(window.accountListWidget()->count(), 1);
        QCOMPARE(window.accountListWidget()->currentRow(), 0);
    }

    // With no live account left the stale choice is dropped, so that a later
    // sync that brings accounts selects one.
    m_fixture->app()->setCurrentAccountId(gone);
    // Now both accounts are deleted, and the id set above names one of them.
    QVERIFY(m_fixture->app()->accountRepository()->softDelete(kept));
    MainWindow window(m_fixture->app());
    QVERIFY(m_fixture->app()->currentAccountId().isEmpty());
    QCOMPARE(window.pages()->currentWidget(), static_cast<QWidget *>(window.welcomePage()));
}

void TestMainWindow::lastViewedAccountReselected()
{
    m_fixture->addAccount(QStringLiteral("First"));
    const QString second = m_fixture->addAccount(QStringLiteral("Second"));
    // setCurrentAccountId also writes the preference, which is what a later start would read.
    m_fixture->app()->setCurrentAccountId(second);
    QCOMPARE(m_fixture->app()
                 ->preferencesRepository()
                 ->get(QStringLiteral("lastViewedAccountId"))
                 .value_or(QString()),
        second);

    MainWindow window(m_fixture->app());
    QCOMPARE(window.pages()->currentWidget(), static_cast<QWidget *>(window.registerPage()));
    QCOMPARE(window.registerPage()->accountId(), second);
    QCOMPARE(window.accountListWidget()->currentRow(), 1);

    // Clicking a row selects it.
    window.onAccountClicked(window.accountListWidget()->item(0));
    QCOMPARE(window.accountListWidget()->currentRow(), 0);
    QCOMPARE(m_fixture->app()->currentAccountId(), rowId(window, 0));
}

void TestMainWindow::newAccountWithOpeningBalance()
{
    MainWindow window(m_fixture->app());
    DialogAnswerer answerer;
    // Has to be set up before the dialog opens, because showNewAccountDialog does not return until
    // the dialog is closed. A QVERIFY in the lambda leaves only the lambda, hence the separate
    // check of answered afterwards.
    answerer.answerNext([](QWidget *widget) {
        auto *dialog = qobject_cast<AccountFormDialog *>(widget);
        QVERIFY(dialog);
        dialog->findChild<QLineEdit *>(QStringLiteral("nameEdit"))->setText(QStringLiteral("Household"));
        dialog->findChild<QDoubleSpinBox *>(QStringLiteral("balanceSpin"))->setValue(250.00);
        dialog->accept();
    });
    window.showNewAccountDialog();
    QVERIFY(answerer.answered());

    const QList<Account> accounts = m_fixture->app()->accountRepository()->findAll();
    QCOMPARE(accounts.size(), 1);
    QCOMPARE(accounts.first().name, QStringLiteral("Household"));
    // The balance typed in the dialog becomes a transaction; setting startingBalance as well would
    // count it twice.
    QCOMPARE(accounts.first().startingBalance, qint64(0));
    const QList<Transaction> rows
        = m_fixture->app()->transactionRepository()->findByAccount(accounts.first().id);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().amount, qint64(25000));
    QVERIFY(rows.first().cleared && rows.first().reconciled);
    QCOMPARE(rows.first().payee, QStringLiteral("Opening Balance"));

    QCOMPARE(window.pages()->currentWidget(), static_cast<QWidget *>(window.registerPage()));
    QCOMPARE(m_fixture->app()->currentAccountId(), accounts.first().id);
    // The current account is already right, but the row itself comes with the deferred rebuild.
    QTRY_COMPARE(window.accountListWidget()->count(), 1);
    QCOMPARE(window.accountListWidget()->currentRow(), 0);
    QCOMPARE(rowLabels(window, 0).balance->text(), QStringLiteral("$250.00"));
}

void TestMainWindow::dueRecurringPostedAtStart()
{
    const QString id = m_fixture->addAccount(QStringLiteral("Checking"), 10000);
    {
        MainWindow quiet(m_fixture->app());
        // With nothing due, building a window costs one rebuild and shows no message, which is the
        // baseline for the counts below.
        QCOMPARE(quiet.accountListRebuildCount(), 1);
        QVERIFY(quiet.statusBar()->currentMessage().isEmpty());
    }
    const QDate today = QDate::currentDate();
    auto item = [&](bool autoPost, const QString &payee) {
        RecurringTransaction r;
        r.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        r.accountId = id;
        r.payee = payee;
        r.amount = -1000;
        r.frequency = Frequency::Weekly;
        // A weekly item from 14 days ago is due on days -14, -7 and 0, so auto-posting makes three
        // transactions: 10000 - 3 * 1000 = 7000.
        r.startDate = today.addDays(-14);
        r.nextDueDate = r.startDate;
        r.autoPost = autoPost;
        r.createdAt = QDateTime::currentDateTimeUtc();
        r.updatedAt = r.createdAt;
        QVERIFY(m_fixture->app()->recurringRepository()->insert(r));
    };
    item(true, QStringLiteral("Gym"));
    item(false, QStringLiteral("Rent"));

    MainWindow window(m_fixture->app());
    QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Auto-posted 3 recurring transaction(s)"));
    // One rebuild for building the window and one for all three postings together.
    QCOMPARE(window.accountListRebuildCount(), 2);
    QCOMPARE(rowLabels(window, 0).balance->text(), formatMoney(7000, Currency::USD));
    // The item that waits for confirmation is counted as due; the count
    // shows once the message has gone, never under it.
    const auto dueShown = [&window] {
        const QList<QLabel *> labels = window.statusBarWidgetPtr()->findChildren<QLabel *>();
        return std::any_of(labels.cbegin(), labels.cend(), [&window](const QLabel *label) {
            // isVisibleTo asks whether the label would show if the window did, which is needed
            // because this window is never shown.
            return label->isVisibleTo(&window) && label->text().contains(QLatin1String("1 recurring due"));
        });
    };
    QVERIFY(!dueShown());
    window.statusBar()->clearMessage();
    QVERIFY(dueShown());
}

void TestMainWindow::contextMenuOffersNewAccount()
{
    m_fixture->addAccount(QStringLiteral("Checking"));
    MainWindow window(m_fixture->app());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QStringList texts;
    bool seen = false;
    // The menu runs its own event loop inside onAccountContextMenu, so the timer has to be set
    // first; it fires once that loop turns and finds the open popup.
    QTimer::singleShot(0, this, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (menu) {
            seen = true;
            const QList<QAction *> actions = menu->actions();
            for (QAction *action : actions)
                texts.append(action->text());
            // Closing ends the menu's loop; without it the call below would never return.
            menu->close();
        }
    });
    // A point two pixels above the bottom edge lies under the single row, on empty space, where no
    // account is hit.
    window.onAccountContextMenu(QPoint(10, window.accountListWidget()->viewport()->height() - 2));
    QVERIFY(seen);
    QCOMPARE(texts, QStringList { QStringLiteral("New Account...") });
}

// Makes a main function with a QApplication. The moc file is included after it because classes
// with Q_OBJECT are defined in this source file.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
