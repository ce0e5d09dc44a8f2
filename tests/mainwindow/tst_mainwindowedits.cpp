/*
 * Drives a real MainWindow over a small ledger and checks that a write made in one place shows up
 * in the others: the current account, the account list, the register page, the tool windows and
 * the stored rows. Test data goes in through the fixture, the repositories or direct SQL, then
 * menu actions are triggered and both the database and the screen are compared. Dialogs are
 * answered by a DialogAnswerer, which has to be armed before the action that opens the dialog and
 * is asked afterwards whether it was used. Two of the tests make SQLite refuse a write through a
 * temporary trigger, to see that a failure leaves the ledger as it was.
 */
#include "MainWindowFixture.h"

#include "Account.h"
#include "AccountFormDialog.h"
#include "AccountRepository.h"
#include "AppState.h"
#include "BackupService.h"
#include "Database.h"
#include "DialogAnswerer.h"
#include "MainWindow.h"
#include "ReconciliationRepository.h"
#include "RecurringModel.h"
#include "RecurringRepository.h"
#include "RecurringScreen.h"
#include "RegisterModel.h"
#include "RegisterScreen.h"
#include "RegisterTableView.h"
#include "ReportsScreen.h"
#include "SampleDataService.h"
#include "SearchResultsModel.h"
#include "SearchScreen.h"
#include "SettingsFileDialogs.h"
#include "SettingsScreen.h"
#include "Transaction.h"
#include "TransactionRepository.h"
#include "WelcomeScreen.h"

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// Callers pass both texts with their "&" mnemonics and use the result at once, so renaming a menu
// entry means changing the text in the tests too.
QAction *actionNamed(const MainWindow &window, const QString &menu, const QString &text)
{
    return MainWindowFixture::actionNamed(window, menu, text);
}

// Gives null for no window and also for two or more, so a QVERIFY on the result proves that the
// window opened and that it opened once. T needs its own Q_OBJECT, or className() would name its
// base class.
template<typename T> T *onlyToolWindow(const MainWindow &window)
{
    const QList<QWidget *> shown = MainWindowFixture::toolWindows(window, T::staticMetaObject.className());
    return shown.size() == 1 ? qobject_cast<T *>(shown.first()) : nullptr;
}

// Flushes before reading, so the ids reflect writes made just before the call. Tests that delete
// an account behind the window's back call this first and look at the current account afterwards.
QStringList listedAccounts(MainWindow &window)
{
    window.flushAccountList();
    QStringList ids;
    for (int i = 0; i < window.accountListWidget()->count(); ++i)
        ids.append(window.accountListWidget()->item(i)->data(Qt::UserRole).toString());
    return ids;
}

// A cell without an item is skipped, so the list can be shorter than the row count and its
// positions need not match table rows. Use it for contains() checks.
QStringList columnTexts(const QTableWidget *table, int column)
{
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row) {
        if (const QTableWidgetItem *item = table->item(row, column))
            texts.append(item->text());
    }
    return texts;
}

QString registerTitle(MainWindow &window)
{
    return window.registerPage()->findChild<QLabel *>(QStringLiteral("registerTitleLabel"))->text();
}

// Fills the next account form: name (new accounts only), starting balance and as-of date.
void fillAccountForm(DialogAnswerer &answerer, const QString &name, double balance, const QDate &asOf,
    double *shownBalance = nullptr, QDate *shownDate = nullptr)
{
    // The handler runs after this function has returned, so everything is captured by value. The
    // two out pointers are copied as pointers: the variables they point to must live until the
    // dialog has been answered.
    answerer.answerNext([=](QWidget *w) {
        auto *dialog = qobject_cast<AccountFormDialog *>(w);
        QVERIFY(dialog);
        if (!name.isEmpty())
            dialog->findChild<QLineEdit *>(QStringLiteral("nameEdit"))->setText(name);
        auto *spin = dialog->findChild<QDoubleSpinBox *>(QStringLiteral("balanceSpin"));
        auto *date = dialog->findChild<QDateEdit *>(QStringLiteral("asOfEdit"));
        // Read before the new values are set, so the caller learns what the form showed when it
        // opened.
        if (shownBalance)
            *shownBalance = spin->value();
        if (shownDate)
            *shownDate = date->date();
        spin->setValue(balance);
        date->setDate(asOf);
        dialog->accept();
    });
}

// Recognises opening rows by their payee text alone, so a test that adds its own transaction with
// this payee would be counted here as well.
QList<Transaction> openingRows(AppState *app, const QString &accountId)
{
    QList<Transaction> rows;
    const QList<Transaction> all = app->transactionRepository()->findByAccount(accountId);
    for (const Transaction &t : all) {
        if (t.payee == QLatin1String("Opening Balance"))
            rows.append(t);
    }
    return rows;
}

} // namespace

// Where one window's write meets another's: a backup import, an account
// deleted by a sync, the opening balance, account writes that fail, the
// shortcuts that mean one thing, names shown as typed, and sample data.
class TestMainWindowEdits final : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase() once, then init() and cleanup() around each test, and around
    // each data row of a test that has a _data slot.
    void initTestCase();
    void init();
    void cleanup();

    void backupImportReloadsWhatIsShown();
    void accountDeletedElsewhereStopsBeingCurrent();
    void openingBalanceIsCountedOnce();
    void startingBalanceIsEditedInPlace();
    void failedAccountWritesChangeNothing_data();
    void failedAccountWritesChangeNothing();
    void shortcutsMeanOneThing_data();
    void shortcutsMeanOneThing();
    void shortcutTextsAgree();
    void outsideNamesArePlainText();
    void clearSampleDataLeavesNoRemovedAccountCurrent();
    void clearSampleDataReportsFailure();

private:
    // Windows in the tests are locals that hold a pointer into this fixture. They are destroyed
    // when the test function returns, before cleanup() resets the fixture.
    std::unique_ptr<MainWindowFixture> m_fixture;
};

void TestMainWindowEdits::initTestCase()
{
    MainWindowFixture::registerIconFont();
    // Texts such as "$300.00" are compared literally, so the result must not depend on the locale
    // of the machine.
    TestEnvironment::pinLocaleAndTimeZone();
}

// A new fixture for each run keeps accounts, soft deletes and temporary triggers of one test out
// of the next.
void TestMainWindowEdits::init()
{
    m_fixture = std::make_unique<MainWindowFixture>();
    QVERIFY(m_fixture->isValid());
    // openChooser() returns a reference to a shared hook, so an assignment outlasts the test that
    // made it unless it is cleared.
    SettingsFileDialogs::openChooser() = nullptr;
}

void TestMainWindowEdits::cleanup()
{
    // Cleared here too, because a failed QVERIFY leaves a test early and would otherwise leave its
    // canned path behind.
    SettingsFileDialogs::openChooser() = nullptr;
    m_fixture.reset();
}

// The archive and the live ledger are made to differ in opposite directions: Checking is deleted
// in one and live in the other, the deposit and the recurring item the reverse. The checks after
// the import therefore can't pass on data that was there before.
void TestMainWindowEdits::backupImportReloadsWhatIsShown()
{
    AppState *app = m_fixture->app();
    // Amounts are whole hundredths, so 10000 stands for 100.00.
    const QString checking = m_fixture->addAccount(QStringLiteral("Checking"), 10000);
    const QString savings = m_fixture->addAccount(QStringLiteral("Savings"));
    m_fixture->addTransaction(checking, QDate(2024, 5, 1), -1000, QStringLiteral("Before backup"));

    // The backup: Savings holds a deposit and a recurring item, Checking has
    // been deleted since.
    const QString restored
        = m_fixture->addTransaction(savings, QDate(2024, 5, 2), 5000, QStringLiteral("Gift"));
    RecurringTransaction item;
    item.id = QStringLiteral("3f0e8c1a-5a7b-4c55-9a59-1d1b2c3d4e5f");
    item.accountId = savings;
    item.payee = QStringLiteral("Allowance");
    item.amount = 2500;
    // Relative to today, so the item lies ten days ahead whenever the test runs.
    item.startDate = item.nextDueDate = QDate::currentDate().addDays(10);
    item.createdAt = item.updatedAt = QDateTime::currentDateTimeUtc();
    QVERIFY(app->recurringRepository()->insert(item));
    // Has to come before the export, so that the archive carries Checking as deleted.
    QVERIFY(app->accountRepository()->softDelete(checking));
    const QByteArray archive = app->backupService()->exportBackup();
    QVERIFY(!archive.isEmpty());
    const QString path = m_fixture->filePath(QStringLiteral("backup.zip"));
    {
        // The inner scope closes the file, which writes out buffered data before the import reads
        // it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(archive);
    }
    // Today's ledger: Checking in use again, the deposit and the item gone.
    QVERIFY(app->accountRepository()->restore(checking));
    // Both are soft deletes, so the rows still exist under the same ids when the backup brings
    // them back to life.
    QVERIFY(app->transactionRepository()->softDelete(restored));
    QVERIFY(app->recurringRepository()->softDelete(item.id));

    MainWindow window(app);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The current account is the one the import will remove, which forces the window to choose
    // another.
    window.selectAccount(checking);
    // The three tool windows are opened before the import. They must reload while open; loading
    // correctly on opening would not be enough.
    actionNamed(window, QStringLiteral("&View"), QStringLiteral("&Reports"))->trigger();
    actionNamed(window, QStringLiteral("&View"), QStringLiteral("Re&curring Transactions"))->trigger();
    actionNamed(window, QStringLiteral("&Edit"), QStringLiteral("&Find..."))->trigger();
    auto *reports = onlyToolWindow<ReportsScreen>(window);
    auto *recurring = onlyToolWindow<RecurringScreen>(window);
    auto *search = onlyToolWindow<SearchScreen>(window);
    QVERIFY(reports && recurring && search);
    // One row, "Before backup", since the deposit is deleted at this point. The search is polled
    // because its result need not be there at once.
    QTRY_VERIFY(search->model()->rowCount() == 1);
    QVERIFY(columnTexts(reports->table(ReportsScreen::AccountSummaryTab), 0)
                .contains(QStringLiteral("Checking")));
    QCOMPARE(recurring->model()->rowCount(), 0);

    // The user restores the backup through the preferences window.
    actionNamed(window, QStringLiteral("&Edit"), QStringLiteral("&Preferences..."))->trigger();
    auto *settings = onlyToolWindow<SettingsScreen>(window);
    QVERIFY(settings);
    // Stands in for the file dialog. The path is captured by value, as the hook is a stored
    // function called later.
    SettingsFileDialogs::openChooser()
        = [path](QWidget *, const QString &, const QString &, const QString &) {
              return path;
          };
    // The import asks two things in turn, a mode and then a summary to confirm, so each dialog has
    // its own answerer.
    DialogAnswerer mode;
    DialogAnswerer summary;
    mode.answerNext([&summary](QWidget *w) {
        auto *dialog = qobject_cast<QInputDialog *>(w);
        QVERIFY(dialog);
        // Armed from inside the first handler, so that it waits for the dialog that follows and
        // can't take the mode dialog itself.
        summary.pressNext(QMessageBox::Ok);
        dialog->setTextValue(QStringLiteral("Replace all with backup data"));
        dialog->accept();
    });
    settings->findChild<QPushButton *>(QStringLiteral("importBackupButton"))->click();
    QVERIFY(mode.answered());
    // Polled, so the summary may also appear after click() has returned.
    QTRY_VERIFY(summary.answered());
    QCOMPARE(summary.lastTitle(), QStringLiteral("Import Complete"));

    // Checking is gone: the window falls back as at start, to Savings.
    QTRY_COMPARE(app->currentAccountId(), savings);
    QCOMPARE(window.pages()->currentWidget(), static_cast<QWidget *>(window.registerPage()));
    QCOMPARE(registerTitle(window), QStringLiteral("Savings"));
    // The one entry is the restored deposit of 5000.
    QCOMPARE(window.registerPage()->model()->entryCount(), 1);
    QCOMPARE(listedAccounts(window), QStringList { savings });
    // The open tool windows show the restored ledger.
    QCOMPARE(recurring->model()->rowCount(), 1);
    QCOMPARE(recurring->model()->itemAt(0).payee, QStringLiteral("Allowance"));
    // Searched for by payee, because the check is that the deposit is found, wherever it stands
    // among the results.
    QStringList found;
    for (const RegisterEntry &entry : search->model()->rows())
        found.append(entry.transaction.payee);
    QVERIFY(found.contains(QStringLiteral("Gift")));
    const QStringList summaryAccounts = columnTexts(reports->table(ReportsScreen::AccountSummaryTab), 0);
    QVERIFY(summaryAccounts.contains(QStringLiteral("Savings")));
    QVERIFY(!summaryAccounts.contains(QStringLiteral("Checking")));
}

// Deletes through the repository, not through the window's own command, so the window has to
// notice the change by itself. The first deletion leaves another account to fall back to, the
// second leaves none.
void TestMainWindowEdits::accountDeletedElsewhereStopsBeingCurrent()
{
    AppState *app = m_fixture->app();
    const QString checking = m_fixture->addAccount(QStringLiteral("Checking"));
    const QString savings = m_fixture->addAccount(QStringLiteral("Savings"));
    MainWindow window(app);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.selectAccount(checking);

    // Another device deleted Checking; the sync writes it as a local delete would.
    QVERIFY(app->accountRepository()->softDelete(checking));
    // This comparison comes first because listedAccounts() flushes the pending list; the current
    // account is checked after that.
    QCOMPARE(listedAccounts(window), QStringList { savings });
    QCOMPARE(app->currentAccountId(), savings);
    QCOMPARE(registerTitle(window), QStringLiteral("Savings"));

    // With no account left, none is current and the register is gone.
    QVERIFY(app->accountRepository()->softDelete(savings));
    QCOMPARE(listedAccounts(window), QStringList());
    QVERIFY(app->currentAccountId().isEmpty());
    QCOMPARE(window.pages()->currentWidget(), static_cast<QWidget *>(window.welcomePage()));
}

// Follows one opening balance through create, edit and clear. It is stored as a transaction, and
// the starting balance on the account row stays zero.
void TestMainWindowEdits::openingBalanceIsCountedOnce()
{
    AppState *app = m_fixture->app();
    MainWindow window(app);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    DialogAnswerer create;
    fillAccountForm(create, QStringLiteral("Checking"), 250.00, QDate(2024, 1, 15));
    actionNamed(window, QStringLiteral("&File"), QStringLiteral("New &Account"))->trigger();
    QVERIFY(create.answered());
    // A created account becomes current, which is how the test gets its id.
    const QString id = app->currentAccountId();
    QCOMPARE(openingRows(app, id).size(), 1);

    // The form shows the opening balance and its date as they are, and a
    // change edits that one row.
    double shownBalance = 0;
    QDate shownDate;
    DialogAnswerer edit;
    // The empty name leaves the name field alone; the out values capture what the form showed
    // before the edit.
    fillAccountForm(edit, QString(), 300.00, QDate(2024, 1, 10), &shownBalance, &shownDate);
    actionNamed(window, QStringLiteral("&Account"), QStringLiteral("&Edit..."))->trigger();
    QVERIFY(edit.answered());
    QCOMPARE(shownBalance, 250.00);
    QCOMPARE(shownDate, QDate(2024, 1, 15));
    const QList<Transaction> rows = openingRows(app, id);
    QCOMPARE(rows.size(), 1);
    // 300.00 in the form is stored as 30000.
    QCOMPARE(rows.first().amount, Q_INT64_C(30000));
    QCOMPARE(rows.first().date, QDate(2024, 1, 10));
    // If the account row held the amount as well, the balance below would come to 30000 + 30000 =
    // 60000.
    QCOMPARE(app->accountRepository()->findById(id)->startingBalance, Q_INT64_C(0));
    QCOMPARE(app->transactionRepository()->balancesByAccount().value(id), Q_INT64_C(30000));
    QCOMPARE(window.registerPage()->findChild<QLabel *>(QStringLiteral("registerBalanceLabel"))->text(),
        QStringLiteral("$300.00"));

    // Zero removes it.
    DialogAnswerer clear;
    fillAccountForm(clear, QString(), 0.0, QDate(2024, 1, 10));
    actionNamed(window, QStringLiteral("&Account"), QStringLiteral("&Edit..."))->trigger();
    QVERIFY(clear.answered());
    QVERIFY(openingRows(app, id).isEmpty());
    // The default of 0 covers an account that is missing from the map because it has no
    // transactions left.
    QCOMPARE(app->transactionRepository()->balancesByAccount().value(id, 0), Q_INT64_C(0));
}

// The counterpart of the test above: when the balance already sits on the account row, an edit
// must change it there and not add an opening transaction beside it.
void TestMainWindowEdits::startingBalanceIsEditedInPlace()
{
    AppState *app = m_fixture->app();
    // An imported account carries its starting balance on the account row.
    const QString id = m_fixture->addAccount(QStringLiteral("Imported"), 50000);
    m_fixture->addTransaction(id, QDate(2024, 2, 1), -1000);
    MainWindow window(app);
    window.selectAccount(id);
    double shownBalance = 0;
    DialogAnswerer edit;
    // 50000 is shown as 500.00 and changed to 450.00, stored as 45000. With the payment of -1000
    // the account then stands at 44000.
    fillAccountForm(edit, QString(), 450.00, QDate(2024, 1, 1), &shownBalance);
    actionNamed(window, QStringLiteral("&Account"), QStringLiteral("&Edit..."))->trigger();
    QVERIFY(edit.answered());
    QCOMPARE(shownBalance, 500.00);
    QCOMPARE(app->accountRepository()->findById(id)->startingBalance, Q_INT64_C(45000));
    QVERIFY(openingRows(app, id).isEmpty());
    QCOMPARE(app->transactionRepository()->balancesByAccount().value(id), Q_INT64_C(44000));
}

void TestMainWindowEdits::failedAccountWritesChangeNothing_data()
{
    // The trigger column holds what follows the trigger's name; the test puts "CREATE TEMP TRIGGER
    // refuse " in front of it.
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<QString>("title");
    QTest::newRow("create: opening row refused")
        << QStringLiteral("create")
        << QStringLiteral("BEFORE INSERT ON transactions BEGIN SELECT RAISE(ABORT, 'disk full'); END")
        << QStringLiteral("Could Not Create Account");
    // The delete rows use BEFORE UPDATE because deleting an account soft-deletes what belongs to
    // it. Each row refuses a different table, so the failure strikes at a different step.
    QTest::newRow("delete: recurring items refused")
        << QStringLiteral("delete")
        << QStringLiteral(
               "BEFORE UPDATE ON recurring_transactions BEGIN SELECT RAISE(ABORT, 'disk full'); END")
        << QStringLiteral("Could Not Delete Account");
    QTest::newRow("delete: reconciliations refused")
        << QStringLiteral("delete")
        << QStringLiteral("BEFORE UPDATE ON reconciliations BEGIN SELECT RAISE(ABORT, 'disk full'); END")
        << QStringLiteral("Could Not Delete Account");
}

// RAISE(ABORT) undoes the failing statement but leaves a surrounding transaction open. The earlier
// steps disappear only if the application rolls back itself, which is what the checks at the end
// establish.
void TestMainWindowEdits::failedAccountWritesChangeNothing()
{
    QFETCH(QString, action);
    QFETCH(QString, trigger);
    QFETCH(QString, title);
    AppState *app = m_fixture->app();
    const QString existing = m_fixture->addAccount(QStringLiteral("Checking"));
    const QString paid = m_fixture->addTransaction(existing, QDate(2024, 3, 1), -700);
    // SQLite triggers fire once per affected row, so the account needs a recurring item and a
    // reconciliation. Without them the refusing triggers would never fire and the delete would
    // succeed.
    RecurringTransaction item;
    item.id = QStringLiteral("9b1e2c3d-4e5f-4a6b-8c7d-0e1f2a3b4c5d");
    item.accountId = existing;
    item.payee = QStringLiteral("Rent");
    item.amount = -90000;
    item.startDate = item.nextDueDate = QDate::currentDate().addDays(5);
    item.createdAt = item.updatedAt = QDateTime::currentDateTimeUtc();
    QVERIFY(app->recurringRepository()->insert(item));
    QSqlQuery reconciliation(app->database()->database());
    QVERIFY(reconciliation.exec(QStringLiteral(
        "INSERT INTO reconciliations (id, account_id, statement_date, statement_balance, reconciled_balance, "
        "completed_at, created_at, updated_at) VALUES ('rec-1', '%1', '2024-02-29', 0, 0, "
        "'2024-03-01T00:00:00Z', '2024-03-01T00:00:00Z', '2024-03-01T00:00:00Z')")
                                    .arg(existing)));
    MainWindow window(app);
    window.selectAccount(existing);
    // A TEMP trigger belongs to one connection, so it is created on the connection the application
    // uses. It comes after the seeding, or the test's own transaction insert could be refused.
    QSqlQuery failing(app->database()->database());
    QVERIFY(failing.exec(QStringLiteral("CREATE TEMP TRIGGER refuse ") + trigger));

    DialogAnswerer first;
    DialogAnswerer message;
    if (action == QLatin1String("create")) {
        first.answerNext([&message](QWidget *w) {
            auto *dialog = qobject_cast<AccountFormDialog *>(w);
            QVERIFY(dialog);
            dialog->findChild<QLineEdit *>(QStringLiteral("nameEdit"))->setText(QStringLiteral("New"));
            // A balance other than zero is needed: the opening row it causes is the insert that
            // the trigger refuses.
            dialog->findChild<QDoubleSpinBox *>(QStringLiteral("balanceSpin"))->setValue(250.0);
            // Armed just before the dialog closes, since the error box follows from accepting it.
            message.pressNext(QMessageBox::Ok);
            dialog->accept();
        });
        actionNamed(window, QStringLiteral("&File"), QStringLiteral("New &Account"))->trigger();
    } else {
        first.answerNext([&message](QWidget *w) {
            message.pressNext(QMessageBox::Ok);
            qobject_cast<QMessageBox *>(w)->button(QMessageBox::Yes)->click();
        });
        actionNamed(window, QStringLiteral("&Account"), QStringLiteral("&Delete"))->trigger();
    }
    QVERIFY(first.answered());
    QTRY_VERIFY(message.answered());
    QCOMPARE(message.lastTitle(), title);
    // An open transaction would mean that the failed write was neither committed nor rolled back.
    QVERIFY(!app->database()->inTransaction());
    // Nothing changed: one account, still live, its rows live, still current.
    QCOMPARE(app->accountRepository()->findAll().size(), 1);
    QVERIFY(!app->accountRepository()->findById(existing)->deletedAt);
    QVERIFY(!app->transactionRepository()->findById(paid)->deletedAt);
    QVERIFY(!app->recurringRepository()->findById(item.id)->deletedAt);
    QCOMPARE(app->reconciliationRepository()->findByAccount(existing).size(), 1);
    QCOMPARE(app->currentAccountId(), existing);
}

void TestMainWindowEdits::shortcutsMeanOneThing_data()
{
    QTest::addColumn<QString>("focus");
    QTest::newRow("register table") << QStringLiteral("table");
    QTest::newRow("open payee cell") << QStringLiteral("editor");
    QTest::newRow("outside the register") << QStringLiteral("outside");
}

// Qt triggers neither action when two enabled ones in the same scope claim a shortcut. Each key is
// therefore pressed from different focus places and must have exactly its one effect.
void TestMainWindowEdits::shortcutsMeanOneThing()
{
    QFETCH(QString, focus);
    AppState *app = m_fixture->app();
    const QString checking = m_fixture->addAccount(QStringLiteral("Checking"));
    m_fixture->addTransaction(checking, QDate(2024, 3, 1), -700, QStringLiteral("Stored"));
    MainWindow window(app);
    window.show();
    window.activateWindow();
    // Waits for an active window, not merely an exposed one, because keyboard focus depends on it.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.selectAccount(checking);
    RegisterScreen *screen = window.registerPage();
    RegisterTableView *table = screen->table();
    QWidget *target = table;
    if (focus == QLatin1String("editor")) {
        table->setCurrentIndex(screen->model()->index(0, RegisterColumn::Payee));
        table->setFocus();
        // Return opens the cell's editor. The line edit that then has the focus becomes the
        // target, so Ctrl+N is typed inside a stored row.
        QTest::keyClick(table, Qt::Key_Return);
        QTRY_VERIFY(qobject_cast<QLineEdit *>(QApplication::focusWidget()));
        target = QApplication::focusWidget();
    } else if (focus == QLatin1String("outside")) {
        auto *button = screen->findChild<QPushButton *>(QStringLiteral("registerReconcileButton"));
        button->setFocus();
        target = button;
    } else {
        table->setFocus();
    }
    QTRY_COMPARE(QApplication::focusWidget(), target);

    // Ctrl+N: a new transaction in the register's entry row, wherever the focus is.
    QTest::keyClick(target, Qt::Key_N, Qt::ControlModifier);
    // Ctrl+N must start the inline entry row, not open a dialog.
    QVERIFY(!QApplication::activeModalWidget());
    QTRY_VERIFY(table->isEditing());
    QCOMPARE(table->currentIndex().row(), screen->model()->blankRow());
    QCOMPARE(table->currentIndex().column(), int(RegisterColumn::Date));
    QCOMPARE(screen->model()->editRow(), -1);

    // Ctrl+I: the import window, even from inside the register's cell.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_I, Qt::ControlModifier);
    QTRY_VERIFY(!MainWindowFixture::toolWindows(window, "ImportScreen").isEmpty());
    QVERIFY(MainWindowFixture::toolWindows(window, "ImportScreen").first()->isVisible());
}

// Compares the places that tell the user about a shortcut: the menu bar, the register's row menu
// and the Help box.
void TestMainWindowEdits::shortcutTextsAgree()
{
    const QString checking = m_fixture->addAccount(QStringLiteral("Checking"));
    m_fixture->addTransaction(checking, QDate(2024, 3, 1), -700, QStringLiteral("Stored"));
    MainWindow window(m_fixture->app());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.selectAccount(checking);
    QCOMPARE(actionNamed(window, QStringLiteral("&File"), QStringLiteral("&New Transaction"))->shortcut(),
        QKeySequence(QStringLiteral("Ctrl+N")));
    QCOMPARE(actionNamed(window, QStringLiteral("&File"), QStringLiteral("&Import..."))->shortcut(),
        QKeySequence(QStringLiteral("Ctrl+I")));

    // The register's row menu.
    QMap<QString, QKeySequence> rowMenu;
    // The row menu blocks in its own event loop, so the timer has to be queued first and fires
    // once the menu is up. Closing the menu lets onContextMenu() return.
    QTimer::singleShot(0, this, [&rowMenu] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        // Without a popup the map stays empty, and the checks below fail.
        if (!menu)
            return;
        const QList<QAction *> actions = menu->actions();
        for (QAction *action : actions)
            rowMenu.insert(action->text(), action->shortcut());
        menu->close();
    });
    RegisterTableView *table = window.registerPage()->table();
    window.registerPage()->onContextMenu(
        table->visualRect(table->model()->index(0, RegisterColumn::Payee)).center());
    QCOMPARE(rowMenu.value(QStringLiteral("&Insert New")), QKeySequence(QStringLiteral("Ctrl+N")));
    // Checked before the shortcut, because value() also gives an empty sequence for an entry that
    // doesn't exist.
    QVERIFY(rowMenu.contains(QStringLiteral("&New Transaction...")));
    QVERIFY(rowMenu.value(QStringLiteral("&New Transaction...")).isEmpty());

    // The Help box.
    DialogAnswerer answerer;
    answerer.pressNext(QMessageBox::Ok);
    actionNamed(window, QStringLiteral("&Help"), QStringLiteral("&Keyboard Shortcuts"))->trigger();
    QVERIFY(answerer.answered());
    const QString text = answerer.lastText();
    QVERIFY(text.contains(QStringLiteral("<tr><td><b>Ctrl+N</b></td><td>Insert new transaction</td></tr>")));
    QVERIFY(text.contains(QStringLiteral("<tr><td><b>Ctrl+N</b></td><td>New transaction</td></tr>")));
    QVERIFY(text.contains(QStringLiteral("<tr><td><b>Ctrl+I</b></td><td>Import</td></tr>")));
    QCOMPARE(text.count(QStringLiteral("<b>Ctrl+I</b>")), 1);
}

void TestMainWindowEdits::outsideNamesArePlainText()
{
    // Holds both markup and an ampersand, the two things Qt may interpret instead of showing.
    const QString id = m_fixture->addAccount(QStringLiteral("<b>Tom</b> & Jerry"));
    MainWindow window(m_fixture->app());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.selectAccount(id);
    window.flushAccountList();

    QStringList texts;
    QTimer::singleShot(0, this, [&texts] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        const QList<QAction *> actions = menu->actions();
        for (QAction *action : actions)
            texts.append(action->text());
        menu->close();
    });
    const QRect row = window.accountListWidget()->visualItemRect(window.accountListWidget()->item(0));
    window.onAccountContextMenu(row.center());
    // "&" doubled: shown as typed, never taken as a mnemonic.
    QVERIFY(texts.contains(QStringLiteral("Edit \"<b>Tom</b> && Jerry\"...")));
    QVERIFY(texts.contains(QStringLiteral("Delete \"<b>Tom</b> && Jerry\"")));

    DialogAnswerer answerer;
    // Starts with a value other than the expected one, so the final comparison can't pass unless
    // the handler ran. Under AutoText, Qt would render the <b> tags as bold.
    Qt::TextFormat format = Qt::AutoText;
    answerer.answerNext([&format](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        QVERIFY(box);
        format = box->textFormat();
        // Answering No keeps the account; the test is about the wording only.
        box->button(QMessageBox::No)->click();
    });
    actionNamed(window, QStringLiteral("&Account"), QStringLiteral("&Delete"))->trigger();
    QVERIFY(answerer.answered());
    // A single "&" here: the message text is shown as is, and doubling applies to menu texts.
    QVERIFY(answerer.lastText().startsWith(QStringLiteral("Delete \"<b>Tom</b> & Jerry\"?")));
    QCOMPARE(format, Qt::PlainText);
}

void TestMainWindowEdits::clearSampleDataLeavesNoRemovedAccountCurrent()
{
    // qgetenv() gives a null array for an unset variable and an empty one for a variable set to
    // nothing. The restore at the end tells them apart with isNull().
    const QByteArray saved = qgetenv("TALLYWORTH_DEV");
    // Set before the window is built and restored after the inner scope has destroyed it.
    qputenv("TALLYWORTH_DEV", "1");
    AppState *app = m_fixture->app();
    const QString own = m_fixture->addAccount(QStringLiteral("My Checking"));
    {
        MainWindow window(app);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        actionNamed(window, QStringLiteral("&Help"), QStringLiteral("Load &Sample Data"))->trigger();
        const QStringList listed = listedAccounts(window);
        // The user's own account plus three sample accounts.
        QCOMPARE(listed.size(), 4);
        QString sample;
        for (const QString &id : listed) {
            if (id.startsWith(QLatin1String("sample-")))
                sample = id;
        }
        // Makes a sample account current, so that clearing removes the very account on display.
        window.selectAccount(sample);

        actionNamed(window, QStringLiteral("&Help"), QStringLiteral("&Clear Sample Data"))->trigger();
        QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Sample data cleared"));
        QCOMPARE(listedAccounts(window), QStringList { own });
        // The removed account is no longer current: the first remaining one is.
        QCOMPARE(app->currentAccountId(), own);
        QCOMPARE(window.pages()->currentWidget(), static_cast<QWidget *>(window.registerPage()));
        QCOMPARE(registerTitle(window), QStringLiteral("My Checking"));
    }
    if (saved.isNull())
        qunsetenv("TALLYWORTH_DEV");
    else
        qputenv("TALLYWORTH_DEV", saved);
}

void TestMainWindowEdits::clearSampleDataReportsFailure()
{
    const QByteArray saved = qgetenv("TALLYWORTH_DEV");
    qputenv("TALLYWORTH_DEV", "1");
    AppState *app = m_fixture->app();
    {
        MainWindow window(app);
        actionNamed(window, QStringLiteral("&Help"), QStringLiteral("Load &Sample Data"))->trigger();
        // Taken after loading and before the clear, as the count that must still hold when the
        // clear has failed.
        const int before = listedAccounts(window).size();
        QSqlQuery failing(app->database()->database());
        // Clearing sample data deletes rows outright, so this trigger is on DELETE, unlike those
        // for deleting an account.
        QVERIFY(
            failing.exec(QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE DELETE ON recurring_transactions "
                                        "BEGIN SELECT RAISE(ABORT, 'disk full'); END")));
        DialogAnswerer answerer;
        answerer.pressNext(QMessageBox::Ok);
        actionNamed(window, QStringLiteral("&Help"), QStringLiteral("&Clear Sample Data"))->trigger();
        QVERIFY(answerer.answered());
        QCOMPARE(answerer.lastTitle(), QStringLiteral("Sample Data"));
        QCOMPARE(
            answerer.lastText(), QStringLiteral("Sample data could not be cleared; nothing was removed."));
        QVERIFY(window.statusBar()->currentMessage() != QStringLiteral("Sample data cleared"));
        QCOMPARE(listedAccounts(window).size(), before);
        // Asks the database through a separate service object, so the answer doesn't come from the
        // window's state.
        QVERIFY(SampleDataService(app->database()).hasSampleData());
        // Transactions are checked besides the refused table, so a clear that got partway and kept
        // its deletions would be caught.
        QVERIFY(
            !app->transactionRepository()->findByAccount(QStringLiteral("sample-acct-checking")).isEmpty());
    }
    if (saved.isNull())
        qunsetenv("TALLYWORTH_DEV");
    else
        qputenv("TALLYWORTH_DEV", saved);
}

// Supplies main() with the application object the widgets need. The moc include below is required
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestMainWindowEdits)
#include "tst_mainwindowedits.moc"
