// A month of a checking account kept from the keyboard alone. Runs offscreen
// in the suite; with QT_QPA_PLATFORM=xcb under a real X server (Xvfb) it
// drives a real window, and with TALLYWORTH_SCREENSHOT_DIR set it saves a
// picture after each stage.
#include "RegisterScreenTestBase.h"

#include "AppState.h"
#include "CategoryRepository.h"
#include "DialogAnswerer.h"
#include "PreferencesRepository.h"
#include "RegisterModel.h"
#include "RegisterScreen.h"
#include "RegisterTableView.h"
#include "Transaction.h"
#include "TransactionRepository.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QScreen>
#include <QtTest>

namespace {

// One register row as the text typed into each field, in typing order; the memo has no member
// because the month leaves it empty. An empty string and a null pointer mean different things to
// enterRow, so keep "" for a field without a value. The pointers refer to string literals, so
// nothing has to be freed.
struct Entry
{
    const char *date;
    const char *check;
    const char *payee;
    const char *category;
    const char *payment;
    const char *deposit;
    const char *cleared;
};

// Costs nothing in a normal run: without the environment variable it returns before touching the
// disk. The names carry a stage number so that the pictures sort in the order they were taken.
void snapshot(RegisterWindow &w, const QString &name)
{
    const QString dir = qEnvironmentVariable("TALLYWORTH_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    // Popups (the completion list) are windows of their own: take the whole
    // screen when one is open.
    const QPixmap picture = QApplication::activePopupWidget()
        ? QGuiApplication::primaryScreen()->grabWindow(0)
        : w.screen->grab();
    picture.save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

// Replaces the focused editor's text; an empty text clears it.
void setField(RegisterWindow &w, const QString &text)
{
    // When no line edit has the focus, focus() hands back some other widget, such as the table,
    // and the cast skips the selection. With the old text selected, the first typed character
    // replaces it; without the selection the new text would be added to what auto-fill left there.
    if (auto *edit = qobject_cast<QLineEdit *>(w.focus()))
        edit->selectAll();
    if (text.isEmpty())
        w.press(Qt::Key_Delete);
    else
        w.type(text);
}

// Types one row into the blank row, field by field, and saves it.
bool enterRow(RegisterWindow &w, const Entry &e)
{
    // Entry has to start on the blank row, otherwise the keys would overwrite a saved transaction.
    // Each failed wait also returns false, which the caller reports with the payee's name.
    if (w.current().row() != w.model()->blankRow())
        return false;
    // After a save the next entry's date editor is open already.
    if (!w.editor())
        w.press(Qt::Key_Return);
    if (!w.waitForEditor(RegisterColumn::Date))
        return false;
    setField(w, QString::fromUtf8(e.date));
    // Runs parallel to texts below: the same position in both arrays names a column and what to
    // type there. The order has to be the one Tab walks through, because the loop waits for
    // exactly this column after each Tab.
    const int columns[] = { RegisterColumn::CheckNumber, RegisterColumn::Payee, RegisterColumn::Category,
        RegisterColumn::Memo, RegisterColumn::Payment, RegisterColumn::Deposit, RegisterColumn::Cleared };
    // The null pointer stands for the memo: Tab passes through it without a key typed, whereas an
    // empty string goes through setField and clears the field.
    const char *texts[] = { e.check, e.payee, e.category, nullptr, e.payment, e.deposit, e.cleared };
    // The bound is the length of both arrays; a column added to them needs a higher bound here
    // too.
    for (int i = 0; i < 7; ++i) {
        w.press(Qt::Key_Tab);
        if (!w.waitForEditor(columns[i]))
            return false;
        // Just the row of 5/6/2024 is typed in two parts, to catch the completion list while it is
        // open: "Corner Market" becomes "Corner", a pause and a picture, then " Market". The list
        // needs the running event loop of qWait to appear.
        if (texts[i] && columns[i] == RegisterColumn::Payee && QByteArray(e.date) == "5/6/2024") {
            w.type(QString::fromUtf8(texts[i]).left(6));
            QTest::qWait(150);
            snapshot(w, QStringLiteral("02b-payee-completion"));
            w.type(QString::fromUtf8(texts[i]).mid(6));
            continue;
        }
        if (texts[i]) {
            // Type over what the payee's auto-fill put there, or clear it.
            if (columns[i] == RegisterColumn::Category) {
                // An empty category is left alone rather than cleared, so the one that auto-fill
                // took from the payee's earlier row survives. The second Corner Market row has ""
                // here and is still expected to be saved under Groceries.
                if (*texts[i])
                    w.type(QString::fromUtf8(texts[i]));
            } else {
                // Clearing matters for the amounts: with "" the field is emptied, so a payment or
                // deposit brought in by auto-fill cannot stay beside the one typed for this row.
                setField(w, QString::fromUtf8(texts[i]));
            }
        }
    }
    // Ctrl+Return saves the whole row from whichever field is open. A save moves the cursor to the
    // new blank row, so a cursor found elsewhere counts as a refused row.
    w.press(Qt::Key_Return, Qt::ControlModifier);
    return w.current().row() == w.model()->blankRow();
}

} // namespace

class TestRegisterMonth final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void keepAMonth();
};

void TestRegisterMonth::initTestCase()
{
    TestEnvironment::pinLocaleAndTimeZone();
    QCoreApplication::setOrganizationName(QStringLiteral("Tavrin"));
    QCoreApplication::setApplicationName(QStringLiteral("TallyworthRegisterTest"));
}

// One long scenario in which each stage builds on the ledger the stage before it left: type
// sixteen rows, check them, correct one, clear one, delete one, then change the view. Stages
// cannot be reordered without changing the expected balances.
void TestRegisterMonth::keepAMonth()
{
    RegisterWindow w;
    // Amounts are in cents: 184250 opens the account with $1,842.50.
    const QString checking = w.fx.addAccount(QStringLiteral("Everyday Checking"), 184250);
    // The target of the transfer typed on 5/10; it has to exist before that row is entered.
    const QString savings = w.fx.addAccount(QStringLiteral("Savings"), 500000);
    // Medical is not among these names on purpose of the later check: the typed "Medical" has to
    // be completed to a category that the ledger holds already.
    for (const char *name : { "Groceries", "Rent", "Utilities", "Salary", "Dining", "Fuel", "Phone" })
        w.fx.addCategory(QString::fromUtf8(name));
    QVERIFY(w.show(checking));
    snapshot(w, QStringLiteral("01-empty"));

    // Dates do not go backwards, so a row's position here is also its position in the list read
    // back below. The texts vary the accepted spellings: "2,310.55" has a group separator and
    // "300" no decimals.
    const Entry month[] = {
        { "5/1/2024", "", "Landlord", "Rent", "1450.00", "", "" },
        { "5/1/2024", "", "Employer Inc", "Salary", "", "2,310.55", "c" },
        { "5/2/2024", "", "Corner Market", "Groceries", "64.12", "", "" },
        { "5/3/2024", "1042", "City Water", "Utilities", "38.70", "", "" },
        { "5/4/2024", "", "Shell", "Fuel", "41.00", "", "" },
        { "5/6/2024", "", "Corner Market", "", "71.45", "", "" },
        { "5/8/2024", "", "Noodle Bar", "Dining", "23.80", "", "" },
        { "5/10/2024", "", "[Transfer] Savings", "", "300", "", "" },
        { "5/12/2024", "", "Phone Co", "Phone", "55.00", "", "" },
        { "5/13/2024", "", "Corner Market", "", "58.03", "", "" },
        { "5/15/2024", "", "Employer Inc", "", "", "2,310.55", "" },
        { "5/18/2024", "", "Shell", "", "39.50", "", "" },
        { "5/20/2024", "", "Corner Market", "", "80.00", "", "" },
        { "5/22/2024", "1043", "Dr. Alvarez", "Medical", "120.00", "", "" },
        { "5/27/2024", "", "Noodle Bar", "", "19.25", "", "" },
        { "5/31/2024", "", "Bank", "", "", "0.42", "r" },
    };
    int typed = 0;
    for (const Entry &e : month) {
        QVERIFY2(enterRow(w, e), e.payee);
        ++typed;
        if (typed == 3)
            snapshot(w, QStringLiteral("02-three-rows"));
    }
    snapshot(w, QStringLiteral("03-month"));

    // Read once and used to the end for ids and positions. It is a copy, so later edits do not
    // show in it and have to be looked up again by id.
    QList<Transaction> rows = w.fx.liveTransactions(checking);
    QCOMPARE(rows.size(), 16);
    // Auto-fill took the category of the earlier Corner Market row.
    const QString groceries = w.fx.app()->categoryRepository()->findByName(QStringLiteral("Groceries"))->id;
    QCOMPARE(rows.at(5).payee, QStringLiteral("Corner Market"));
    QCOMPARE(rows.at(5).categoryId, groceries);
    // A payment is stored as a negative number of cents: "71.45" becomes -7145.
    QCOMPARE(rows.at(5).amount, qint64(-7145));
    QCOMPARE(rows.at(4).payee, QStringLiteral("Shell"));
    QCOMPARE(rows.at(11).payee, QStringLiteral("Shell"));
    QCOMPARE(rows.at(11).categoryId, rows.at(4).categoryId);
    QCOMPARE(rows.at(3).checkNumber, QStringLiteral("1042"));
    // The "r" typed into the last row's cleared field.
    QVERIFY(rows.at(15).reconciled);
    // Tab completed the typed "Medical" to the category "Medical Expenses".
    QCOMPARE(rows.at(13).payee, QStringLiteral("Dr. Alvarez"));
    QCOMPARE(w.fx.app()->categoryRepository()->findById(rows.at(13).categoryId)->name,
        QStringLiteral("Medical Expenses"));
    // Completion has to reuse the existing category; a new one named just "Medical" would split
    // the spending over two.
    QVERIFY(!w.fx.app()->categoryRepository()->findByName(QStringLiteral("Medical")));
    // The typed "[Transfer] Savings" is stored under a readable payee, and the other half of the
    // transfer appears as one row in the savings account.
    QCOMPARE(rows.at(7).payee, QStringLiteral("Transfer to Savings"));
    QCOMPARE(w.fx.liveTransactions(savings).size(), 1);

    // Balance: 1,842.50 + 4,621.52 deposits - payments.
    const qint64 expected = 184250 + 231055 + 231055 + 42
        - (145000 + 6412 + 3870 + 4100 + 7145 + 2380 + 30000 + 5500 + 5803 + 3950 + 8000 + 12000 + 1925);
    // The last register entry carries the balance after all rows, so one value covers every amount
    // typed above.
    QCOMPARE(
        w.fx.app()->transactionRepository()->registerEntries(checking).constLast().runningBalance, expected);
    // Pins the sum to a literal: 646402 in opening balance and deposits less 236085 in payments
    // leaves 410317, so a slip in the long sum is noticed too.
    QCOMPARE(expected, qint64(410317));
    QCOMPARE(w.balanceText(), QStringLiteral("$4,103.17"));

    // Correct the fuel amount of 5/4: Up to its row, Right to Payment.
    const int fuelRow = w.screen->rowOfTransaction(rows.at(4).id);
    // A save leaves the date editor of the next entry open. The table has to take the focus back
    // before the arrow keys can move between cells.
    w.table()->setFocus();
    // Going up is enough because the cursor starts on the blank row at the bottom, below every
    // transaction.
    while (w.current().row() > fuelRow)
        w.press(Qt::Key_Up);
    while (w.current().column() < RegisterColumn::Payment)
        w.press(Qt::Key_Right);
    w.press(Qt::Key_Return);
    QVERIFY(w.waitForEditor(RegisterColumn::Payment));
    setField(w, QStringLiteral("44.00"));
    w.press(Qt::Key_Return, Qt::ControlModifier);
    // Read afresh from the ledger: 44.00 was typed, so -4400 is expected where the month had
    // -4100.
    QCOMPARE(w.fx.app()->transactionRepository()->findById(rows.at(4).id)->amount, qint64(-4400));

    // Mark the rent cleared from its Clr cell. (Both rows of 5/1 were made in
    // the same second; find the rent by its payee.)
    const Transaction rent = rows.at(0).payee == QLatin1String("Landlord") ? rows.at(0) : rows.at(1);
    QCOMPARE(rent.payee, QStringLiteral("Landlord"));
    QVERIFY(!rent.cleared);
    const int rentRow = w.screen->rowOfTransaction(rent.id);
    // The rent is dated before the fuel row just edited, so its row lies above and Up is the one
    // direction needed. The column likewise continues to the right, from Payment to Cleared.
    while (w.current().row() > rentRow)
        w.press(Qt::Key_Up);
    while (w.current().column() < RegisterColumn::Cleared)
        w.press(Qt::Key_Right);
    w.press(Qt::Key_Return);
    QVERIFY(w.waitForEditor(RegisterColumn::Cleared));
    w.type(QStringLiteral("c"));
    w.press(Qt::Key_Return);
    QVERIFY(w.fx.app()->transactionRepository()->findById(rent.id)->cleared);
    // Typing a small "c" sets the flag, and the cell shows it as a capital. The row is looked up
    // again in case the save moved it.
    QCOMPARE(w.cellText(w.screen->rowOfTransaction(rent.id), RegisterColumn::Cleared), QStringLiteral("C"));

    // Delete the second Noodle Bar row.
    const int noodleRow = w.screen->rowOfTransaction(rows.at(14).id);
    w.table()->setFocus();
    // The cursor may be on either side of the row after the last edit, so both directions are
    // tried; one of the two loops does nothing.
    while (w.current().row() < noodleRow)
        w.press(Qt::Key_Down);
    while (w.current().row() > noodleRow)
        w.press(Qt::Key_Up);
    // Has to be armed before Ctrl+D, because the confirmation is answered while that key press is
    // still being handled.
    DialogAnswerer answerer;
    answerer.pressNext(QMessageBox::Yes);
    w.press(Qt::Key_D, Qt::ControlModifier);
    QVERIFY(answerer.answered());
    QCOMPARE(w.fx.liveTransactions(checking).size(), 15);
    // The fuel correction took 300 cents more and the deleted row gives 1925 back: 410317 - 300 +
    // 1925 = 411942.
    const qint64 finalBalance = expected - 300 + 1925;
    QCOMPARE(w.fx.app()->transactionRepository()->registerEntries(checking).constLast().runningBalance,
        finalBalance);
    // Deleting a neighbouring row rebuilds what is shown; the cleared mark has to survive in the
    // ledger and on the screen.
    QVERIFY(w.fx.app()->transactionRepository()->findById(rent.id)->cleared);
    QCOMPARE(w.cellText(w.screen->rowOfTransaction(rent.id), RegisterColumn::Cleared), QStringLiteral("C"));
    snapshot(w, QStringLiteral("04-after-edits"));

    // The same month in two-line mode, newest first.
    w.fx.app()->preferencesRepository()->setBool(QStringLiteral("registerTwoLine"), true);
    // Storing the preferences does not change the open register by itself; the refresh below picks
    // both up.
    w.fx.app()->preferencesRepository()->setBool(QStringLiteral("registerNewestFirst"), true);
    w.screen->refresh();
    // With the newest rows first the blank row moves from the bottom to the top.
    QCOMPARE(w.model()->blankRow(), 0);
    snapshot(w, QStringLiteral("05-two-line-newest-first"));
}

QTEST_MAIN(TestRegisterMonth)
#include "tst_registermonth.moc"
