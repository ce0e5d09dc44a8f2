// A month of a checking account kept, corrected, reconciled and restored
// from the keyboard in the main window, with every balance checked at every
// step. Runs offscreen in the suite; with QT_QPA_PLATFORM=xcb under Xvfb it
// drives a real window, and with TALLYWORTH_SCREENSHOT_DIR set it saves a
// picture after each step.
#include "MainWindowFixture.h"

#include "Account.h"
#include "AccountFormDialog.h"
#include "AccountRepository.h"
#include "AppState.h"
#include "CategoryRepository.h"
#include "DialogAnswerer.h"
#include "MainWindow.h"
#include "ReconciliationScreen.h"
#include "RegisterModel.h"
#include "RegisterScreen.h"
#include "RegisterTableView.h"
#include "SettingsFileDialogs.h"
#include "SettingsScreen.h"
#include "Transaction.h"
#include "TransactionRepository.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTest>

namespace {

// Drives one MainWindow through the keyboard and reads its balances back. Key presses go to
// whatever has the focus, as they would from a real keyboard, so the order of calls matters: each
// helper starts from the editor, cell or dialog that the one before it left.
class MonthWalk
{
public:
    explicit MonthWalk(MainWindowFixture &fx) : fx(fx), window(fx.app()) { }

    // Held by reference, so the fixture has to outlive the walk. The test declares the fixture
    // first, which makes it the last to be destroyed.
    MainWindowFixture &fx;
    MainWindow window;

    AppState *app() const { return fx.app(); }
    RegisterScreen *reg() const { return window.registerPage(); }
    RegisterTableView *table() const { return reg()->table(); }
    RegisterModel *model() const { return reg()->model(); }

    QWidget *focus() const
    {
        // An open popup comes first because it grabs the keyboard: while a completion list is
        // showing, a real key press would reach the list and not the field below it.
        if (QWidget *popup = QApplication::activePopupWidget())
            return popup;
        QWidget *w = QApplication::focusWidget();
        // With nothing focused the key goes to the register table, so a shortcut sent from there
        // can still reach the main window.
        return w ? w : static_cast<QWidget *>(table());
    }
    void settle()
    {
        QCoreApplication::processEvents();
        // processEvents() leaves objects waiting in deleteLater() alive, so they are destroyed
        // here. Otherwise a closed editor could still be found as the cell's widget.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QWidget *active = QApplication::activeModalWidget();
        // The main window is brought back only when no dialog or popup is up, since activating it
        // then would take the focus from the thing being answered. This also pulls the focus away
        // from any other non-modal window, which is why the reconciliation step sends its keys
        // directly.
        if (!active && !QApplication::activePopupWidget() && QApplication::activeWindow() != &window) {
            window.activateWindow();
            if (!QTest::qWaitForWindowActive(&window))
                qWarning("main window did not become active again");
        }
    }
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Settling first lets the effects of the last key decide who has the focus now; settling
        // again afterwards lets the caller read finished results.
        settle();
        QTest::keyClick(focus(), Qt::Key(key), modifiers);
        settle();
    }
    void type(const QString &text)
    {
        // The focus is looked up again for every character, because one letter can open a
        // completion popup that must receive the next one.
        for (const QChar c : text) {
            QTest::keyClicks(focus(), QString(c));
            settle();
        }
    }
    // Replaces the text of the focused line edit.
    void replace(const QString &text)
    {
        // Selecting first makes the first typed character overwrite the old contents. An empty
        // text types nothing, so the contents then stay as they were, just selected. An editable
        // combo box holds the focus itself on behalf of its line edit, hence the second case; any
        // other widget is typed into without a selection.
        if (auto *edit = qobject_cast<QLineEdit *>(focus()))
            edit->selectAll();
        else if (auto *combo = qobject_cast<QComboBox *>(focus()); combo && combo->lineEdit())
            combo->lineEdit()->selectAll();
        type(text);
    }
    bool waitForEditor(int column)
    {
        // Polls for up to three seconds and returns false if the editor has not opened by then.
        // Typing sooner would send the text to the table or to the previous editor.
        return QTest::qWaitFor(
            [this, column] {
                // The current cell is read anew at each poll, since a Tab may still be moving it.
                // An invalid index has column -1 and so matches no real column.
                const QModelIndex current = table()->currentIndex();
                QWidget *editor = current.isValid() ? table()->indexWidget(current) : nullptr;
                // A compound editor may give the focus to a child widget, so the editor itself or
                // anything inside it counts.
                return current.column() == column && editor
                    && (QApplication::focusWidget() == editor
                        || editor->isAncestorOf(QApplication::focusWidget()));
            },
            3000);
    }
    void hidePopup()
    {
        // Hidden directly and not with Escape, because a key could also act on the editor
        // underneath.
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->hide();
        settle();
    }

    // Types one row into the entry row, whose date editor is open, and saves it.
    bool enter(const QString &date, const QString &payee, const QString &category, const QString &payment,
        const QString &deposit = QString())
    {
        // A false return means that an editor did not open, and the row is left half typed. A true
        // return says that the keys were sent, not that the row was stored; the balance checks
        // after the calls show that.
        if (!waitForEditor(RegisterColumn::Date))
            return false;
        replace(date);
        press(Qt::Key_Tab); // Chk #
        press(Qt::Key_Tab); // Payee
        if (!waitForEditor(RegisterColumn::Payee))
            return false;
        type(payee);
        // The completion list must be gone before Tab, or the key would go to the list and not to
        // the payee editor.
        hidePopup();
        press(Qt::Key_Tab); // Category
        if (!waitForEditor(RegisterColumn::Category))
            return false;
        // An empty category is passed over without typing, which keeps whatever the register
        // filled in from the payee. Both branches press Tab once and end in Memo.
        if (!category.isEmpty()) {
            type(category);
            press(Qt::Key_Tab); // takes the completion, on to Memo
        } else {
            press(Qt::Key_Tab);
        }
        press(Qt::Key_Tab); // Payment
        if (!waitForEditor(RegisterColumn::Payment))
            return false;
        replace(payment);
        // The Deposit column is visited when there is a deposit or no payment. The rent, with
        // payment 1450.00 and no deposit, is saved from Payment; the salary, with an empty payment
        // and deposit 2310.55, goes one Tab further.
        if (!deposit.isEmpty() || payment.isEmpty()) {
            press(Qt::Key_Tab);
            if (!waitForEditor(RegisterColumn::Deposit))
                return false;
            replace(deposit);
        }
        press(Qt::Key_Return, Qt::ControlModifier);
        return true;
    }

    // Up or down to the row of a transaction and right or left to a column;
    // no editor open.
    void goTo(const QString &transactionId, int column)
    {
        // With an editor open the arrow keys would move its text cursor, not the current cell.
        if (table()->indexWidget(table()->currentIndex()))
            press(Qt::Key_Escape);
        table()->setFocus();
        // The transaction must have a row in the register: the loops below stop only when the
        // current row equals this one. From row 9 to row 4, for example, takes five presses of Up.
        const int row = reg()->rowOfTransaction(transactionId);
        while (table()->currentIndex().row() > row)
            press(Qt::Key_Up);
        while (table()->currentIndex().row() < row)
            press(Qt::Key_Down);
        while (table()->currentIndex().column() < column)
            press(Qt::Key_Right);
        while (table()->currentIndex().column() > column)
            press(Qt::Key_Left);
    }

    QString shownBalance() const
    {
        // The label belongs to the account on screen, so the figure means something only for the
        // current account.
        return reg()->findChild<QLabel *>(QStringLiteral("registerBalanceLabel"))->text();
    }
    qint64 storedBalance(const QString &accountId) const
    {
        // The closing balance is the running balance of the last entry, which relies on the
        // entries coming in running order. An account without entries counts as 0.
        const QList<RegisterEntry> entries = app()->transactionRepository()->registerEntries(accountId);
        return entries.isEmpty() ? 0 : entries.constLast().runningBalance;
    }
    // The balance the account list shows for an account.
    QString listedBalance(const QString &accountId)
    {
        // Updates of the list may still be pending, and without the flush the old figure could be
        // read.
        window.flushAccountList();
        for (int i = 0; i < window.accountListWidget()->count(); ++i) {
            QListWidgetItem *item = window.accountListWidget()->item(i);
            if (item->data(Qt::UserRole).toString() != accountId)
                continue;
            const QList<QLabel *> labels
                = window.accountListWidget()->itemWidget(item)->findChildren<QLabel *>();
            // The balance is recognised by its dollar sign, so an account name containing one
            // could be taken for it. If the account or such a label is missing, the empty result
            // fails the comparison in CHECK_BALANCE.
            for (QLabel *label : labels) {
                if (label->text().contains(QLatin1Char('$')))
                    return label->text();
            }
        }
        return QString();
    }
    Transaction byPayee(const QString &accountId, const QString &payee) const
    {
        const QList<Transaction> rows = app()->transactionRepository()->findByAccount(accountId);
        // Returns the first match in the repository's order, which matters for a payee with two
        // rows such as Corner Market. With no match the result is a default Transaction, so the
        // mistake shows up only in what the caller checks next.
        for (const Transaction &t : rows) {
            if (t.payee == payee)
                return t;
        }
        return Transaction();
    }

    void snapshot(const QString &name, QWidget *of = nullptr)
    {
        const QString dir = qEnvironmentVariable("TALLYWORTH_SCREENSHOT_DIR");
        if (dir.isEmpty())
            return;
        QDir().mkpath(dir);
        // Gives pending repaints time to reach the window before it is captured.
        QTest::qWait(100);
        // A popup or dialog is a window of its own and would be absent from a picture of the
        // widget alone, so the whole screen is grabbed then and the widget passed in is ignored.
        const bool overlay = QApplication::activePopupWidget() || QApplication::activeModalWidget();
        const QPixmap picture = overlay ? QGuiApplication::primaryScreen()->grabWindow(0)
                                        : (of ? of : static_cast<QWidget *>(&window))->grab();
        picture.save(QDir(dir).filePath(QStringLiteral("month-%1.png").arg(name)));
    }
};

// Every balance check of a step: the register's label, the account list and
// the stored register, all the same figure.
#define CHECK_BALANCE(walk, accountId, text, minor)                                                          \
    do {                                                                                                     \
        QCOMPARE((walk).storedBalance(accountId), qint64(minor));                                            \
        QCOMPARE((walk).listedBalance(accountId), QStringLiteral(text));                                     \
        if ((walk).app()->currentAccountId() == (accountId))                                                 \
            QCOMPARE((walk).shownBalance(), QStringLiteral(text));                                           \
    } while (false)

} // namespace

// One test function carries all the steps, because each starts from the rows and balances left by
// the one before.
class TestMainWindowMonth final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        MainWindowFixture::registerIconFont();
        // The walk types month-first dates and expects texts like $1,842.50, both of which depend
        // on the locale.
        TestEnvironment::pinLocaleAndTimeZone();
    }
    // The choosers live outside the test object and keep their lambdas until cleared. This runs
    // even when a failed check ended the test early.
    void cleanup() { SettingsFileDialogs::saveChooser() = SettingsFileDialogs::openChooser() = nullptr; }

    void keepCorrectReconcileAndRestoreAMonth();
};

void TestMainWindowMonth::keepCorrectReconcileAndRestoreAMonth()
{
    MainWindowFixture fx;
    QVERIFY(fx.isValid());
    MonthWalk w(fx);
    w.window.resize(1400, 860);
    w.window.show();
    w.window.activateWindow();
    // Qt reports no focus widget while the application has no active window, so every key press
    // below depends on this.
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    AppState *app = w.app();

    // 1. Two accounts from the keyboard: the opening balance goes in as one row.
    const auto newAccount = [&w](const QString &name, const QString &balance) {
        // Armed before the shortcut is pressed, because the dialog holds up that call until it is
        // answered.
        DialogAnswerer answerer;
        answerer.answerNext([&w, name, balance](QWidget *dialog) {
            QVERIFY(qobject_cast<AccountFormDialog *>(dialog));
            // On a real display the keyboard arrives with the window's activation.
            QWidget *nameEdit = dialog->findChild<QLineEdit *>(QStringLiteral("nameEdit"));
            QVERIFY(QTest::qWaitFor([nameEdit] { return QApplication::focusWidget() == nameEdit; }, 5000));
            w.type(name);
            // Three Tabs lead from the name to the opening balance, so a field added between them
            // changes this count.
            for (int i = 0; i < 3; ++i)
                w.press(Qt::Key_Tab);
            QTest::keyClick(w.focus(), Qt::Key_A, Qt::ControlModifier);
            w.type(balance);
            // The opening row gets the first day of the month typed below.
            dialog->findChild<QDateEdit *>(QStringLiteral("asOfEdit"))->setDate(QDate(2024, 5, 1));
            w.press(Qt::Key_Return);
        });
        w.press(Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(answerer.answered());
    };
    newAccount(QStringLiteral("Savings"), QStringLiteral("500"));
    newAccount(QStringLiteral("Everyday Checking"), QStringLiteral("1842.50"));
    // The account made last is expected to be the one on screen.
    const QString checking = app->currentAccountId();
    QString savings;
    for (const Account &account : app->accountRepository()->findAll()) {
        if (account.name == QLatin1String("Savings"))
            savings = account.id;
    }
    QVERIFY(checking != savings);
    CHECK_BALANCE(w, checking, "$1,842.50", 184250);
    // Savings is not the current account, so the macro compares the stored and listed figures and
    // skips the label.
    CHECK_BALANCE(w, savings, "$500.00", 50000);
    w.snapshot(QStringLiteral("01-accounts"));

    // 2. The month, typed row by row; Ctrl+N starts, each save opens the next date.
    w.press(Qt::Key_N, Qt::ControlModifier);
    QVERIFY(w.enter(QStringLiteral("5/1/2024"), QStringLiteral("Landlord"), QStringLiteral("Rent"),
        QStringLiteral("1450.00")));
    CHECK_BALANCE(w, checking, "$392.50", 39250);
    QVERIFY(w.enter(QStringLiteral("5/1/2024"), QStringLiteral("Employer Inc"), QStringLiteral("Sala"),
        QString(), QStringLiteral("2310.55")));
    CHECK_BALANCE(w, checking, "$2,703.05", 270305);
    // Four letters and Tab were enough to pick the full category name.
    QCOMPARE(app->categoryRepository()
                 ->findById(w.byPayee(checking, QStringLiteral("Employer Inc")).categoryId)
                 ->name,
        QStringLiteral("Salary / Wages"));
    QVERIFY(w.enter(QStringLiteral("5/3/2024"), QStringLiteral("Corner Market"), QStringLiteral("Groc"),
        QStringLiteral("64.12")));
    QVERIFY(w.enter(QStringLiteral("5/6/2024"), QStringLiteral("City Water"), QStringLiteral("Water"),
        QStringLiteral("38.70")));
    QVERIFY(w.enter(QStringLiteral("5/9/2024"), QStringLiteral("Shell"), QStringLiteral("Gas/F"),
        QStringLiteral("41.00")));
    // Naming the other account as payee makes the row a transfer: 300.00 leaves checking and
    // savings goes from 500.00 to 800.00.
    QVERIFY(w.enter(
        QStringLiteral("5/10/2024"), QStringLiteral("[Transfer] Savings"), QString(), QStringLiteral("300")));
    CHECK_BALANCE(w, savings, "$800.00", 80000);
    // A category nobody has yet: made after asking.
    DialogAnswerer create;
    // The question comes up while enter() is still running, so the answer has to be in place
    // beforehand.
    create.answerNext([&w](QWidget *box) {
        w.snapshot(QStringLiteral("02a-new-category"));
        qobject_cast<QMessageBox *>(box)->button(QMessageBox::Yes)->click();
    });
    QVERIFY(w.enter(QStringLiteral("5/14/2024"), QStringLiteral("Dr. Alvarez"), QStringLiteral("Dentist"),
        QStringLiteral("120.00")));
    QVERIFY(create.answered());
    QCOMPARE(create.lastText(), QStringLiteral("Create category \"Dentist\"?"));
    QVERIFY(w.enter(
        QStringLiteral("5/20/2024"), QStringLiteral("Corner Market"), QString(), QStringLiteral("71.45")));
    QVERIFY(w.enter(
        QStringLiteral("5/31/2024"), QStringLiteral("Bank"), QString(), QString(), QStringLiteral("0.42")));
    // 1,842.50 - 1,450.00 + 2,310.55 - 64.12 - 38.70 - 41.00 - 300.00 - 120.00 - 71.45 + 0.42
    CHECK_BALANCE(w, checking, "$2,068.20", 206820);
    // The nine rows typed above and the opening balance.
    QCOMPARE(app->transactionRepository()->findByAccount(checking).size(), 10);
    w.snapshot(QStringLiteral("02-month"));

    // 3. Corrections. The fuel was 44.00, not 41.00.
    const Transaction fuel = w.byPayee(checking, QStringLiteral("Shell"));
    w.goTo(fuel.id, RegisterColumn::Payment);
    w.press(Qt::Key_Return);
    QVERIFY(w.waitForEditor(RegisterColumn::Payment));
    w.replace(QStringLiteral("44.00"));
    w.press(Qt::Key_Return, Qt::ControlModifier);
    CHECK_BALANCE(w, checking, "$2,065.20", 206520);
    // Correcting the amount must leave the category alone. The balance fell by the 3.00
    // difference.
    QCOMPARE(app->transactionRepository()->findById(fuel.id)->categoryId, fuel.categoryId);
    // The later market trip (filed under Groceries by the payee's last row)
    // was household goods: typed over, completed by Tab.
    const Transaction market = w.byPayee(checking, QStringLiteral("Corner Market"));
    // Makes sure that the later of the two Corner Market rows was found.
    QCOMPARE(market.date, QDate(2024, 5, 20));
    QCOMPARE(app->categoryRepository()->findById(market.categoryId)->name, QStringLiteral("Groceries"));
    w.goTo(market.id, RegisterColumn::Category);
    w.press(Qt::Key_Return);
    QVERIFY(w.waitForEditor(RegisterColumn::Category));
    w.replace(QStringLiteral("Househ"));
    w.press(Qt::Key_Tab);
    w.press(Qt::Key_Return, Qt::ControlModifier);
    CHECK_BALANCE(w, checking, "$2,065.20", 206520);
    QCOMPARE(app->categoryRepository()
                 ->findById(app->transactionRepository()->findById(market.id)->categoryId)
                 ->name,
        QStringLiteral("Household"));
    // The dentist bill was paid from savings money: it becomes a transfer.
    const Transaction dentist = w.byPayee(checking, QStringLiteral("Dr. Alvarez"));
    w.goTo(dentist.id, RegisterColumn::Payee);
    w.press(Qt::Key_Return);
    QVERIFY(w.waitForEditor(RegisterColumn::Payee));
    w.replace(QStringLiteral("[Transfer] Savings"));
    // The list would otherwise take the Ctrl+Return that saves the row.
    w.hidePopup();
    w.press(Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(app->transactionRepository()->findById(dentist.id)->transferDestAccountId, savings);
    CHECK_BALANCE(w, checking, "$2,065.20", 206520);
    // Checking already carried the 120.00 as a payment, so only savings changes: 800.00 + 120.00.
    CHECK_BALANCE(w, savings, "$920.00", 92000);
    // The bank interest was typed twice in the first place? No: it is
    // deleted, and put back below by the restore.
    const Transaction interest = w.byPayee(checking, QStringLiteral("Bank"));
    w.goTo(interest.id, RegisterColumn::Payee);
    DialogAnswerer remove;
    remove.pressNext(QMessageBox::Yes);
    w.press(Qt::Key_D, Qt::ControlModifier);
    QVERIFY(remove.answered());
    // 2,065.20 - 0.42. The backup in step 5 is written from this state, so this is also the
    // balance after the restore.
    CHECK_BALANCE(w, checking, "$2,064.78", 206478);
    w.snapshot(QStringLiteral("03-corrected"));

    // 4. Reconcile against the statement of 5/31: everything but the water bill.
    w.press(Qt::Key_R, Qt::ControlModifier);
    QList<QWidget *> windows = MainWindowFixture::toolWindows(w.window, "ReconciliationScreen");
    QCOMPARE(windows.size(), 1);
    auto *reconcile = qobject_cast<ReconciliationScreen *>(windows.first());
    QVERIFY(QTest::qWaitForWindowExposed(reconcile));
    reconcile->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(reconcile));
    auto *statement = reconcile->findChild<QWidget *>(QStringLiteral("statementBalanceField"));
    statement->setFocus();
    // From here the keys go straight to the widgets. press() would settle first, and settle()
    // would activate the main window over this one.
    QTest::keyClick(statement, Qt::Key_A, Qt::ControlModifier);
    // 2,064.78 + 38.70 (the water bill is not on the statement)
    QTest::keyClicks(statement, QStringLiteral("2103.48"));
    auto *rows = reconcile->findChild<QTableWidget *>(QStringLiteral("reconcileTable"));
    rows->setFocus();
    for (int row = 0; row < rows->rowCount(); ++row) {
        // Space acts on the current row, so the row is made current before its box is toggled.
        rows->setCurrentCell(row, 2);
        const bool water = rows->item(row, 2)->text() == QLatin1String("City Water");
        const bool ticked = qobject_cast<QCheckBox *>(rows->cellWidget(row, 0))->isChecked();
        // The two are equal just when the box is wrong: an unticked row that belongs on the
        // statement, or a ticked water bill. Space then flips it, so the outcome is the same
        // whatever was ticked at the start.
        if (ticked == water)
            QTest::keyClick(rows, Qt::Key_Space);
    }
    QCOMPARE(reconcile->difference(), qint64(0));
    w.snapshot(QStringLiteral("04-reconcile"), reconcile);
    DialogAnswerer done;
    done.pressNext(QMessageBox::Ok);
    auto *finish = reconcile->findChild<QPushButton *>(QStringLiteral("finishButton"));
    QVERIFY(finish->isEnabled());
    finish->setFocus();
    QTest::keyClick(finish, Qt::Key_Space);
    QVERIFY(done.answered());
    QCOMPARE(done.lastTitle(), QStringLiteral("Reconciliation Complete"));
    QTRY_VERIFY(MainWindowFixture::toolWindows(w.window, "ReconciliationScreen").isEmpty());
    w.settle();
    // Reconciling marks rows but moves no money.
    CHECK_BALANCE(w, checking, "$2,064.78", 206478);
    const QList<Transaction> all = app->transactionRepository()->findByAccount(checking);
    for (const Transaction &t : all)
        QCOMPARE(t.reconciled, t.payee != QLatin1String("City Water"));
    QCOMPARE(w.model()->index(w.reg()->rowOfTransaction(fuel.id), RegisterColumn::Cleared).data().toString(),
        QStringLiteral("R"));
    w.snapshot(QStringLiteral("05-reconciled"));

    // 5. A backup, then a mistake, then the backup restored.
    const QString backup = fx.filePath(QStringLiteral("month.zip"));
    // Stands in for the file dialog and hands back a path in the fixture's own folder. The path is
    // captured by value, so the lambda stays usable for as long as it is installed.
    SettingsFileDialogs::saveChooser()
        = [backup](QWidget *, const QString &, const QString &, const QString &) {
              return backup;
          };
    QAction *preferences = MainWindowFixture::actionNamed(
        w.window, QStringLiteral("&Edit"), QStringLiteral("&Preferences..."));
    preferences->trigger();
    auto *settings
        = qobject_cast<SettingsScreen *>(MainWindowFixture::toolWindows(w.window, "SettingsScreen").first());
    DialogAnswerer saved;
    saved.pressNext(QMessageBox::Ok);
    settings->findChild<QPushButton *>(QStringLiteral("exportBackupButton"))->click();
    QVERIFY(saved.answered());
    QCOMPARE(saved.lastTitle(), QStringLiteral("Backup Complete"));
    // The import below uses this same pointer again, so the window has to survive being closed.
    settings->close();

    w.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    const Transaction rent = w.byPayee(checking, QStringLiteral("Landlord"));
    w.goTo(rent.id, RegisterColumn::Payee);
    DialogAnswerer mistake;
    mistake.pressNext(QMessageBox::Yes);
    w.press(Qt::Key_D, Qt::ControlModifier);
    QVERIFY(mistake.answered());
    // The deleted rent comes back into the balance: 2,064.78 + 1,450.00.
    CHECK_BALANCE(w, checking, "$3,514.78", 351478);

    SettingsFileDialogs::openChooser()
        = [backup](QWidget *, const QString &, const QString &, const QString &) {
              return backup;
          };
    preferences->trigger();
    DialogAnswerer mode;
    DialogAnswerer summary;
    // The summary's answer is armed only once the mode dialog is up, so that it waits for the next
    // dialog and not for this one.
    mode.answerNext([&summary](QWidget *dialog) {
        summary.pressNext(QMessageBox::Ok);
        auto *input = qobject_cast<QInputDialog *>(dialog);
        QVERIFY(input);
        // Has to match the wording of the option in the dialog.
        input->setTextValue(QStringLiteral("Replace all with backup data"));
        input->accept();
    });
    settings->findChild<QPushButton *>(QStringLiteral("importBackupButton"))->click();
    QVERIFY(mode.answered());
    // The summary may appear after the click has returned, hence the retrying check.
    QTRY_VERIFY(summary.answered());
    QCOMPARE(summary.lastTitle(), QStringLiteral("Import Complete"));
    settings->close();
    w.settle();
    // Everything is as it was when the backup was written, on screen too.
    QCOMPARE(app->currentAccountId(), checking);
    CHECK_BALANCE(w, checking, "$2,064.78", 206478);
    CHECK_BALANCE(w, savings, "$920.00", 92000);
    // Looked up by the id from before the deletion, so the restore must bring back the same ids as
    // well as the reconciled mark.
    QVERIFY(app->transactionRepository()->findById(rent.id)->reconciled);
    QVERIFY(!app->transactionRepository()->findById(rent.id)->deletedAt);
    QCOMPARE(w.reg()->rowOfTransaction(rent.id) >= 0, true);
    w.snapshot(QStringLiteral("06-restored"));
}

// The moc include must follow, because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestMainWindowMonth)
#include "tst_mainwindowmonth.moc"
