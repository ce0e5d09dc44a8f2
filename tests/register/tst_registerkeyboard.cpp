/*
 * Sends key presses to a register window and follows each step through three places: the editor
 * that opens, the pending entry in the model's edit fields, and the transactions that end up
 * stored. Leaving a cell puts its text into the pending entry, and a save turns that entry into a
 * stored row and starts a fresh one. Because of this, some tests fill the edit fields directly
 * when the typing itself is not what they check. Between keys the tests wait for the expected
 * editor, since a key sent too early would land in the wrong cell. The columns run from Date at 0
 * to Balance at 8, and Balance is never edited.
 */
#include "RegisterScreenTestBase.h"

#include "AppState.h"
#include "CategoryRepository.h"
#include "PreferencesRepository.h"
#include "RegisterDelegate.h"
#include "RegisterModel.h"
#include "RegisterScreen.h"
#include "RegisterTableView.h"
#include "Transaction.h"
#include "TransactionRepository.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QHeaderView>
#include <QLineEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

// Drives the register from the keyboard alone, in a shown, active window.
class TestRegisterKeyboard final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void enterPaymentWithPayeeCompletion();
    void transferWithBothLegs();
    void editStoredRowFromKeyboard();
    void tabOrderSkipsHiddenColumnsAndStopsAtClr();
    void returnOnLastFieldSaves();
    void typingOnTableKeepsEntry();
    void apostropheCopiesCellAbove();
    void twoDigitYearInDateEditor();
    void twoLineModeMemoLine();
    void payeeWordListOpensWithTransfers();
    void columnMenuAndReset();
    void transferBetweenCurrenciesIsRefused();
    void insertNewStartsAFreshEntry();
    void tabOnTableOpensNextCell();
};

void TestRegisterKeyboard::initTestCase()
{
    // Amounts, grouping commas and dates are compared as text, so the locale must be the same on
    // every machine.
    TestEnvironment::pinLocaleAndTimeZone();
    // The column test opens QSettings without arguments, and so does not name a place itself:
    // these two names decide where its keys are stored.
    QCoreApplication::setOrganizationName(QStringLiteral("Tavrin"));
    QCoreApplication::setApplicationName(QStringLiteral("TallyworthRegisterTest"));
}

// Walks through a complete entry whose payee is already known. Accepting the completion copies
// amount, category and memo from the earlier Grocer row; the amount is then overtyped, which shows
// that the copied values are suggestions and not fixed.
void TestRegisterKeyboard::enterPaymentWithPayeeCompletion()
{
    RegisterWindow w;
    const QString checking = w.fx.addAccount(QStringLiteral("Checking"), 100000);
    const QString food = w.fx.addCategory(QStringLiteral("Food"));
    // The row the completion draws on. With the opening balance of 1,000.00 it leaves 970.00.
    w.fx.addTransaction(
        checking, QDate(2024, 3, 1), QStringLiteral("Grocer"), -3000, food, QStringLiteral("weekly"));
    QVERIFY(w.show(checking));
    QCOMPARE(w.balanceText(), QStringLiteral("$970.00"));

    // The blank row's Date cell is current; Return opens its editor.
    QCOMPARE(w.current().row(), w.model()->blankRow());
    QVERIFY(!w.editor());
    w.press(Qt::Key_Return);
    QVERIFY(w.waitForEditor(RegisterColumn::Date));
    w.replace(QStringLiteral("3/5/2024"));
    w.press(Qt::Key_Tab);
    QVERIFY(w.waitForEditor(RegisterColumn::CheckNumber));
    w.type(QStringLiteral("101"));
    w.press(Qt::Key_Tab);
    QVERIFY(w.waitForEditor(RegisterColumn::Payee));
    // Taken from the middle of "Grocer", so the completion has to match inside a name and not just
    // at its start.
    w.type(QStringLiteral("roc"));
    auto *payee = qobject_cast<QLineEdit *>(w.editor());
    QVERIFY(payee && payee->completer());
    QTRY_VERIFY(payee->completer()->popup()->isVisible());
    // Highlights an entry in the list, which the Tab that follows then accepts.
    w.press(Qt::Key_Down);
    w.press(Qt::Key_Tab);
    // Tab took the completion, filled amount, category and memo, and moved on.
    QVERIFY(w.waitForEditor(RegisterColumn::Category));
    QCOMPARE(w.model()->editPayee, QStringLiteral("Grocer"));
    // The stored amount is -3000; the Payment field shows it without a sign, since the column
    // already says which way the money goes.
    QCOMPARE(w.model()->editPayment, QStringLiteral("30.00"));
    QCOMPARE(w.model()->editMemo, QStringLiteral("weekly"));
    auto *combo = qobject_cast<QComboBox *>(w.editor());
    QVERIFY(combo);
    QCOMPARE(combo->currentText(), QStringLiteral("Food"));
    w.press(Qt::Key_Tab);
    QVERIFY(w.waitForEditor(RegisterColumn::Memo));
    w.press(Qt::Key_Tab);
    QVERIFY(w.waitForEditor(RegisterColumn::Payment));
    // Replaces the suggested 30.00; plain typing might add to it.
    w.replace(QStringLiteral("45.00"));
    w.press(Qt::Key_Return, Qt::ControlModifier);

    const QList<Transaction> stored = w.fx.liveTransactions(checking);
    QCOMPARE(stored.size(), 2);
    // The new row is the later of the two by date, 5 March after 1 March, and comes last in the
    // list.
    const Transaction &t = stored.last();
    QCOMPARE(t.payee, QStringLiteral("Grocer"));
    QCOMPARE(t.amount, qint64(-4500));
    QCOMPARE(t.categoryId, food);
    QCOMPARE(t.checkNumber, QStringLiteral("101"));
    QCOMPARE(t.memo, QStringLiteral("weekly"));
    QCOMPARE(t.date, QDate(2024, 3, 5));
    QCOMPARE(t.version, 1);
    // A newly typed row waits to be synced.
    QCOMPARE(t.syncStatus, SyncStatus::Pending);

    // On screen: the new row with its running balance, the account balance,
    // and a fresh blank row that starts with the same date.
    const int row = w.screen->rowOfTransaction(t.id);
    QCOMPARE(w.cellText(row, RegisterColumn::Payment), QStringLiteral("45.00"));
    // 970.00 less 45.00.
    QCOMPARE(w.cellText(row, RegisterColumn::Balance), QStringLiteral("925.00"));
    QCOMPARE(w.cellText(row, RegisterColumn::Category), QStringLiteral("Food"));
    QCOMPARE(w.balanceText(), QStringLiteral("$925.00"));
    QCOMPARE(w.current().row(), w.model()->blankRow());
    QCOMPARE(w.current().column(), int(RegisterColumn::Date));
    QCOMPARE(w.model()->editDate, QStringLiteral("3/5/2024"));

    // The next entry's date editor is open already, on the same date.
    QVERIFY(w.waitForEditor(RegisterColumn::Date));
    QCOMPARE(qobject_cast<QLineEdit *>(w.editor())->text(), QStringLiteral("3/5/2024"));
}

// Enters a transfer with keys alone and checks both legs, then tries one to an account that does
// not exist. The second attempt must fail as a whole: no single leg may be left behind in
// Checking.
void TestRegisterKeyboard::transferWithBothLegs()
{
    RegisterWindow w;
    const QString checking = w.fx.addAccount(QStringLiteral("Checking"), 50000);
    const QString savings = w.fx.addAccount(QStringLiteral("Savings"), 0);
    QVERIFY(w.show(checking));

    w.press(Qt::Key_Return);
    QVERIFY(w.waitForEditor(RegisterColumn::Date));
    w.replace(QStringLiteral("4/1/2024"));
    // Two Tabs pass over the check number, from Date to Payee.
    w.press(Qt::Key_Tab);
    w.press(Qt::Key_Tab);
    QVERIFY(w.waitForEditor(RegisterColumn::Payee));
    w.type(QStringLiteral("[Transfer] Savings"));
    w.press(Qt::Key_Tab);
    QVERIFY(w.waitForEditor(RegisterColumn::Category));
    // Likewise from Category over Memo to Payment.
    w.press(Qt::Key_Tab);
    w.press(Qt::Key_Tab);
    QVERIFY(w.waitForEditor(RegisterColumn::Payment));
    w.type(QStringLiteral("100"));
    w.press(Qt::Key_Return, Qt::ControlModifier);

    const QList<Transaction> out = w.fx.liveTransactions(checking);
    const QList<Transaction> in = w.fx.liveTransactions(savings);
    QCOMPARE(out.size(), 1);
    QCOMPARE(in.size(), 1);
    QCOMPARE(out.first().payee, QStringLiteral("Transfer to Savings"));
    QCOMPARE(out.first().amount, qint64(-10000));
    QCOMPARE(out.first().transferLinkId, in.first().id);
    QCOMPARE(out.first().transferDestAccountId, savings);
    QCOMPARE(in.first().payee, QStringLiteral("Transfer from Checking"));
    QCOMPARE(in.first().amount, qint64(10000));
    QCOMPARE(in.first().transferLinkId, out.first().id);
    QCOMPARE(in.first().transferDestAccountId, checking);
    QCOMPARE(in.first().date, QDate(2024, 4, 1));
    QCOMPARE(w.balanceText(), QStringLiteral("$400.00"));
    // Savings is not the account on screen, so its running balance is read from the repository. It
    // starts at 0 and ends at 10000.
    const QList<RegisterEntry> savingsRegister
        = w.fx.app()->transactionRepository()->registerEntries(savings);
    QCOMPARE(savingsRegister.constLast().runningBalance, qint64(10000));

    // An unknown account is refused, nothing written, the entry kept.
    QVERIFY(w.waitForEditor(RegisterColumn::Date));
    w.press(Qt::Key_Tab);
    w.press(Qt::Key_Tab);
    QVERIFY(w.waitForEditor(RegisterColumn::Payee));
    w.type(QStringLiteral("[Transfer] Nowhere"));
    w.press(Qt::Key_Tab);
    QVERIFY(w.waitForEditor(RegisterColumn::Category));
    w.press(Qt::Key_Tab);
    w.press(Qt::Key_Tab);
    QVERIFY(w.waitForEditor(RegisterColumn::Payment));
    w.type(QStringLiteral("5"));
    w.press(Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(w.hint(), QStringLiteral("Transfer account not found"));
    QCOMPARE(w.fx.liveTransactions(checking).size(), 1);
    // The typed payee is kept, so the account name can be corrected without entering the row
    // again.
    QCOMPARE(w.model()->editPayee, QStringLiteral("[Transfer] Nowhere"));
    QCOMPARE(w.current().row(), w.model()->blankRow());
}

// Reaches a stored cell with the arrow keys, changes it, and checks that the balance follows and
// the neighbouring row is not written.
void TestRegisterKeyboard::editStoredRowFromKeyboard()
{
    RegisterWindow w;
    const QString checking = w.fx.addAccount(QStringLiteral("Checking"), 0);
    const Transaction first
        = w.fx.addTransaction(checking, QDate(2024, 1, 2), QStringLiteral("Rent"), -80000);
    const Transaction second
        = w.fx.addTransaction(checking, QDate(2024, 1, 3), QStringLiteral("Pay"), 200000);
    QVERIFY(w.show(checking));
    QCOMPARE(w.cellText(1, RegisterColumn::Balance), QStringLiteral("1,200.00"));

    // Up from the blank row to the Pay row, right to its Deposit cell.
    w.press(Qt::Key_Up);
    QCOMPARE(w.current().row(), 1);
    // Moving the current cell to another row also makes that row the one being edited in the
    // model.
    QCOMPARE(w.model()->editRow(), 1);
    // Six steps lead from Date at column 0 to Deposit at column 6.
    for (int i = 0; i < 6; ++i)
        w.press(Qt::Key_Right);
    QCOMPARE(w.current().column(), int(RegisterColumn::Deposit));
    w.press(Qt::Key_Return);
    QVERIFY(w.waitForEditor(RegisterColumn::Deposit));
    // The grouping comma is accepted as typed: "2,100.50" is stored as 210050.
    w.replace(QStringLiteral("2,100.50"));
    w.press(Qt::Key_Return, Qt::ControlModifier);

    const std::optional<Transaction> edited = w.fx.app()->transactionRepository()->findById(second.id);
    QVERIFY(edited);
    QCOMPARE(edited->amount, qint64(210050));
    QCOMPARE(edited->version, 2);
    // -800.00 plus 2,100.50 gives 1,300.50.
    QCOMPARE(w.cellText(1, RegisterColumn::Balance), QStringLiteral("1,300.50"));
    QCOMPARE(w.balanceText(), QStringLiteral("$1,300.50"));
    // The row after the edited one is current (here the blank row).
    QCOMPARE(w.current().row(), 2);
    // Saving one row must not write the others, even though a balance on screen changed.
    QCOMPARE(w.fx.app()->transactionRepository()->findById(first.id)->version, 1);
}

// Follows Tab forwards to Cleared and Shift+Tab back again with one column hidden. A hidden column
// cannot show an editor, so both directions have to step over it.
void TestRegisterKeyboard::tabOrderSkipsHiddenColumnsAndStopsAtClr()
{
    RegisterWindow w;
    const QString checking = w.fx.addAccount(QStringLiteral("Checking"), 0);
    QVERIFY(w.show(checking));
    w.table()->setColumnHidden(RegisterColumn::Memo, true);
    w.press(Qt::Key_Return);
    QVERIFY(w.waitForEditor(RegisterColumn::Date));
    // Memo is missing between Category and Payment because it was hidden above.
    const int expected[] = { RegisterColumn::CheckNumber, RegisterColumn::Payee, RegisterColumn::Category,
        RegisterColumn::Payment, RegisterColumn::Deposit, RegisterColumn::Cleared };
    for (int column : expected) {
        w.press(Qt::Key_Tab);
        QVERIFY2(w.waitForEditor(column), qPrintable(QString::number(column)));
    }
    // Tab on the last field neither saves nor moves.
    w.press(Qt::Key_Tab);
    // That nothing happens cannot be polled for, so a short wait gives any delayed move or save
    // the chance to show up before the checks.
    QTest::qWait(50);
    QCOMPARE(w.current().column(), int(RegisterColumn::Cleared));
    QVERIFY(w.fx.liveTransactions(checking).isEmpty());
    // Shift+Tab goes back, skipping the hidden Memo column.
    w.press(Qt::Key_Tab, Qt::ShiftModifier);
    QVERIFY(w.waitForEditor(RegisterColumn::Deposit));
    w.press(Qt::Key_Tab, Qt::ShiftModifier);
    QVERIFY(w.waitForEditor(RegisterColumn::Payment));
    w.press(Qt::Key_Tab, Qt::ShiftModifier);
    QVERIFY(w.waitForEditor(RegisterColumn::Category));
}

// Return steps through the fields as Tab does but differs at the end: on Cleared, where Tab stays
// put, Return saves the row.
void TestRegisterKeyboard::returnOnLastFieldSaves()
{
    RegisterWindow w;
    const QString checking = w.fx.addAccount(QStringLiteral("Checking"), 0);
    QVERIFY(w.show(checking));
    w.press(Qt::Key_Return);
    QVERIFY(w.waitForEditor(RegisterColumn::Date));
    // Return moves field by field like Tab.
    w.press(Qt::Key_Return);
    QVERIFY(w.waitForEditor(RegisterColumn::CheckNumber));
    w.press(Qt::Key_Return);
    QVERIFY(w.waitForEditor(RegisterColumn::Payee));
    w.type(QStringLiteral("Employer"));
    for (int column : { int(RegisterColumn::Category), int(RegisterColumn::Memo),
             int(RegisterColumn::Payment), int(RegisterColumn::Deposit) }) {
        w.press(Qt::Key_Return);
        QVERIFY(w.waitForEditor(column));
    }
    // Typed into Deposit, so the amount is stored as positive: 1500 becomes 150000.
    w.type(QStringLiteral("1500"));
    w.press(Qt::Key_Return);
    QVERIFY(w.waitForEditor(RegisterColumn::Cleared));
    // The lower-case letter is accepted and shown as "C". It marks the row as cleared but not as
    // reconciled.
    w.type(QStringLiteral("c"));
    w.press(Qt::Key_Return);
    const QList<Transaction> stored = w.fx.liveTransactions(checking);
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored.first().amount, qint64(150000));
    QVERIFY(stored.first().cleared);
    QVERIFY(!stored.first().reconciled);
    QCOMPARE(w.cellText(0, RegisterColumn::Cleared), QStringLiteral("C"));
}

// Guards a half-typed entry against stray letters that reach the table while no editor is open.
void TestRegisterKeyboard::typingOnTableKeepsEntry()
{
    RegisterWindow w;
    const QString checking = w.fx.addAccount(QStringLiteral("Checking"), 0);
    w.fx.addTransaction(checking, QDate(2024, 1, 2), QStringLiteral("Alpha"), -100);
    w.fx.addTransaction(checking, QDate(2024, 1, 3), QStringLiteral("Bravo"), -100);
    QVERIFY(w.show(checking));
    w.press(Qt::Key_Return);
    QVERIFY(w.waitForEditor(RegisterColumn::Date));
    w.press(Qt::Key_Tab);
    w.press(Qt::Key_Tab);
    QVERIFY(w.waitForEditor(RegisterColumn::Payee));
    w.type(QStringLiteral("Charlie"));
    w.press(Qt::Key_Escape);
    QTRY_VERIFY(!w.editor());
    // Put into the model by hand, so the test does not depend on what Escape does with the text of
    // the open editor.
    w.model()->editPayee = QStringLiteral("Charlie");
    const int blank = w.model()->blankRow();
    // Letters typed on the table itself do not search for a row.
    w.table()->setFocus();
    // Qt's item views by default treat typed letters as a search in the current column, so "a"
    // could jump to the Alpha row and leave the entry. The keys go to the table itself, since no
    // editor is open to take them.
    QTest::keyClicks(w.table(), QStringLiteral("ab"));
    QCOMPARE(w.current().row(), blank);
    QCOMPARE(w.model()->editPayee, QStringLiteral("Charlie"));
}

// On the table the apostrophe fills the current cell from the row above. It must do so only while
// no editor is open, or names like O'Neil could not be typed.
void TestRegisterKeyboard::apostropheCopiesCellAbove()
{
    RegisterWindow w;
    const QString checking = w.fx.addAccount(QStringLiteral("Checking"), 0);
    w.fx.addTransaction(checking, QDate(2024, 1, 2), QStringLiteral("Alpha"), -100);
    QVERIFY(w.show(checking));
    const int blank = w.model()->blankRow();
    // The blank row lies right below Alpha, so that row's payee is the one to be copied.
    w.table()->setCurrentIndex(w.model()->index(blank, RegisterColumn::Payee));
    w.table()->setFocus();
    QTest::keyClick(w.table(), Qt::Key_Apostrophe);
    QCOMPARE(w.model()->editPayee, QStringLiteral("Alpha"));
    // Inside an open editor the apostrophe is a character.
    w.press(Qt::Key_Return);
    QVERIFY(w.waitForEditor(RegisterColumn::Payee));
    w.replace(QStringLiteral("O'Neil"));
    QCOMPARE(qobject_cast<QLineEdit *>(w.editor())->text(), QStringLiteral("O'Neil"));
    // Row 0 has nothing above it.
    w.press(Qt::Key_Escape);
    // The topmost row has no source to copy from, so the key must leave the memo empty.
    w.table()->setCurrentIndex(w.model()->index(0, RegisterColumn::Memo));
    QTest::keyClick(w.table(), Qt::Key_Apostrophe);
    QVERIFY(w.model()->editMemo.isEmpty());
}

// 24 becomes 2024 but 76 becomes 1976, so the century depends on the two digits. The first date is
// completed on leaving the editor, the second during the save.
void TestRegisterKeyboard::twoDigitYearInDateEditor()
{
    RegisterWindow w;
    const QString checking = w.fx.addAccount(QStringLiteral("Checking"), 0);
    QVERIFY(w.show(checking));
    w.press(Qt::Key_Return);
    QVERIFY(w.waitForEditor(RegisterColumn::Date));
    w.replace(QStringLiteral("3/5/24"));
    w.press(Qt::Key_Tab);
    QVERIFY(w.waitForEditor(RegisterColumn::CheckNumber));
    QCOMPARE(w.model()->editDate, QStringLiteral("3/5/2024"));
    w.model()->editPayee = QStringLiteral("Old");
    w.model()->editPayment = QStringLiteral("1");
    // Written to the model past the date editor, so the save itself has to work out the century.
    w.model()->editDate = QStringLiteral("7/4/76");
    w.press(Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(w.fx.liveTransactions(checking).first().date, QDate(1976, 7, 4));
}

// In two-line mode the memo sits under the payee in one shared cell. Tab and Backtab therefore
// have to stop at both lines inside that cell before moving to another column, and the memo must
// still be saved although its own column is hidden.
void TestRegisterKeyboard::twoLineModeMemoLine()
{
    RegisterWindow w;
    const QString checking = w.fx.addAccount(QStringLiteral("Checking"));
    // Set before the window is shown, so the register starts in this mode.
    w.fx.app()->preferencesRepository()->setBool(QStringLiteral("registerTwoLine"), true);
    QVERIFY(w.show(checking));
    QVERIFY(w.table()->isColumnHidden(RegisterColumn::Memo));
    QCOMPARE(w.model()->headerData(RegisterColumn::Payee, Qt::Horizontal).toString(),
        QStringLiteral("Payee / Memo"));
    // Taller than the 36 of single-line mode, to make room for the memo line.
    QCOMPARE(w.table()->verticalHeader()->defaultSectionSize(), 52);

    w.press(Qt::Key_Return);
    QVERIFY(w.waitForEditor(RegisterColumn::Date));
    // The date editor covers the first line only, the payee editor both.
    QCOMPARE(w.editor()->height(), 36);
    w.press(Qt::Key_Tab);
    w.press(Qt::Key_Tab);
    QVERIFY(w.waitForEditor(RegisterColumn::Payee));
    // One editor widget holds both line edits, so the focus checks below look at the inner widgets
    // by name.
    QCOMPARE(w.editor()->objectName(), QStringLiteral("PayeeMemoEditor"));
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("payeeEdit"));
    QCOMPARE(w.editor()->height(), 52);
    w.type(QStringLiteral("Hardware Store"));
    w.press(Qt::Key_Tab);
    // No wait for an editor here: the focus moves within the editor that is already open.
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("memoEdit"));
    QVERIFY(QApplication::focusWidget()->font().italic());
    w.type(QStringLiteral("hinges"));
    w.press(Qt::Key_Tab);
    QVERIFY(w.waitForEditor(RegisterColumn::Category));
    QCOMPARE(w.model()->editMemo, QStringLiteral("hinges"));
    QCOMPARE(w.model()->editPayee, QStringLiteral("Hardware Store"));
    // Back: Category -> memo line -> payee line.
    w.press(Qt::Key_Backtab);
    QVERIFY(w.waitForEditor(RegisterColumn::Payee));
    // Coming back from Category enters the cell at its lower line. The focus may settle after the
    // editor has opened, hence the polling.
    QTRY_COMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("memoEdit"));
    w.press(Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("payeeEdit"));
    // Save from the payee line: the memo comes along.
    w.press(Qt::Key_Tab);
    w.press(Qt::Key_Tab);
    QVERIFY(w.waitForEditor(RegisterColumn::Category));
    w.press(Qt::Key_Tab);
    QVERIFY(w.waitForEditor(RegisterColumn::Payment));
    w.type(QStringLiteral("12.34"));
    w.press(Qt::Key_Return, Qt::ControlModifier);
    const QList<Transaction> stored = w.fx.liveTransactions(checking);
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored.first().memo, QStringLiteral("hinges"));
    // 12.34 in the Payment column is stored as -1234.
    QCOMPARE(stored.first().amount, qint64(-1234));

    // Leaving two-line mode gives the Memo column back.
    w.fx.app()->preferencesRepository()->setBool(QStringLiteral("registerTwoLine"), false);
    // The refresh follows the change of preference, and after it the column and the row height
    // must match single-line mode again.
    w.screen->refresh();
    QVERIFY(!w.table()->isColumnHidden(RegisterColumn::Memo));
    QCOMPARE(w.table()->verticalHeader()->defaultSectionSize(), 36);
}

// Fixes the exact content and order of the payee completion list, so a change in sorting or in the
// removal of duplicates shows up here.
void TestRegisterKeyboard::payeeWordListOpensWithTransfers()
{
    RegisterWindow w;
    const QString checking = w.fx.addAccount(QStringLiteral("Checking"));
    w.fx.addAccount(QStringLiteral("Cash"));
    w.fx.addAccount(QStringLiteral("Savings"));
    // The two payees differ only in case, and both stay in the list as separate words.
    w.fx.addTransaction(checking, QDate(2024, 1, 1), QStringLiteral("shell"), -100);
    w.fx.addTransaction(checking, QDate(2024, 1, 1), QStringLiteral("Shell"), -100);
    // Already in use as a payee, so Cash is not offered a second time at the front next to
    // Savings.
    w.fx.addTransaction(checking, QDate(2024, 1, 1), QStringLiteral("[Transfer] Cash"), -100);
    QVERIFY(w.show(checking));
    // Savings, then Cash (in reverse account order), then the stored payees;
    // a transfer text already stored keeps its place, the own account never shows.
    QCOMPARE(w.screen->delegate()->payeeWords(),
        (QStringList { QStringLiteral("[Transfer] Savings"), QStringLiteral("Shell"),
            QStringLiteral("[Transfer] Cash"), QStringLiteral("shell") }));
}

// Saved settings are applied, overridden and cleared in turn. Date and Balance have to stay
// visible even when the settings say they are hidden, while a reset brings back the default widths
// and visibility and takes the sort direction from the preference.
void TestRegisterKeyboard::columnMenuAndReset()
{
    RegisterWindow w;
    const QString checking = w.fx.addAccount(QStringLiteral("Checking"));
    w.fx.app()->preferencesRepository()->setBool(QStringLiteral("registerNewestFirst"), true);
    QVERIFY(w.show(checking));
    QCOMPARE(w.model()->sortOrder(), Qt::DescendingOrder);
    // The number at the end of each key is the column index: 0 is Date, 8 is Balance and 6 is
    // Deposit. Deposit is the counter-check that a saved hidden flag does work for an ordinary
    // column.
    QSettings().setValue(QStringLiteral("register/colHidden/0"), true);
    QSettings().setValue(QStringLiteral("register/colHidden/8"), true);
    QSettings().setValue(QStringLiteral("register/colHidden/6"), true);
    // The keys were written after the window was shown, so the layout has to be read again.
    w.screen->applyColumnLayout();
    QVERIFY(!w.table()->isColumnHidden(RegisterColumn::Date));
    QVERIFY(!w.table()->isColumnHidden(RegisterColumn::Balance));
    QVERIFY(w.table()->isColumnHidden(RegisterColumn::Deposit));
    // An odd width on purpose: after the reset it should not be mistaken for the default one.
    w.table()->setColumnWidth(RegisterColumn::Payee, 321);
    w.table()->sortByColumn(RegisterColumn::Payee, Qt::AscendingOrder);
    // Sorting through the table stores the choice at once; 2 is the Payee column.
    QCOMPARE(QSettings().value(QStringLiteral("register/sortColumn")).toInt(), 2);

    w.screen->resetColumnLayout();
    QVERIFY(!w.table()->isColumnHidden(RegisterColumn::Deposit));
    // The reset removes the saved width instead of writing a default in its place.
    QVERIFY(!QSettings().contains(QStringLiteral("register/colWidth/2")));
    QVERIFY(w.table()->columnWidth(RegisterColumn::Payee) != 321);
    QCOMPARE(w.model()->sortColumn(), 0);
    QCOMPARE(w.model()->sortOrder(), Qt::DescendingOrder);
    QCOMPARE(QSettings().value(QStringLiteral("register/sortColumn")).toInt(), 0);
    // 1 is Qt::DescendingOrder: the reset goes back to newest first because the preference still
    // asks for it, not to a fixed direction.
    QCOMPARE(QSettings().value(QStringLiteral("register/sortOrder")).toInt(), 1);

    // The preference re-sorts at once.
    w.fx.app()->preferencesRepository()->setBool(QStringLiteral("registerNewestFirst"), false);
    QCOMPARE(w.model()->sortOrder(), Qt::AscendingOrder);
}

// A transfer books the same number of cents on both sides, which makes no sense across two
// currencies, so it is refused before either leg is written.
void TestRegisterKeyboard::transferBetweenCurrenciesIsRefused()
{
    RegisterWindow w;
    const QString checking = w.fx.addAccount(QStringLiteral("Checking"));
    const QString euros = w.fx.addAccount(QStringLiteral("Euro Account"), 0, Currency::EUR);
    QVERIFY(w.show(checking));
    // Has to be connected before the save, since a spy records just the signals sent after it was
    // made.
    QSignalSpy errors(w.screen.get(), &RegisterScreen::errorMessage);
    w.model()->editPayee = QStringLiteral("[Transfer] Euro Account");
    w.model()->editPayment = QStringLiteral("10");
    // The entry was put into the model without opening an editor, so the table needs the focus to
    // receive Ctrl+Return.
    w.table()->setFocus();
    w.press(Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(errors.count(), 1);
    // The first argument of the first recorded signal.
    QCOMPARE(errors.first().first().toString(),
        QStringLiteral("Transfers require both accounts to use the same currency"));
    QVERIFY(w.fx.liveTransactions(checking).isEmpty());
    QVERIFY(w.fx.liveTransactions(euros).isEmpty());
    // The refused entry stays in the blank row, ready for another account to be typed.
    QCOMPARE(w.model()->editPayee, QStringLiteral("[Transfer] Euro Account"));
}

// Starting a new entry from a stored row must let go of that row, or its payee would be carried
// into the new one.
void TestRegisterKeyboard::insertNewStartsAFreshEntry()
{
    RegisterWindow w;
    const QString checking = w.fx.addAccount(QStringLiteral("Checking"));
    w.fx.addTransaction(checking, QDate(2024, 1, 1), QStringLiteral("Stored"), -100);
    QVERIFY(w.show(checking));
    w.press(Qt::Key_Up);
    QCOMPARE(w.model()->editRow(), 0);
    // Ctrl+N, the key of the main window's File > New Transaction.
    w.press(Qt::Key_N, Qt::ControlModifier);
    // -1 means that no stored row is being edited and the edit fields belong to the blank row.
    QCOMPARE(w.model()->editRow(), -1);
    QVERIFY(w.waitForEditor(RegisterColumn::Date));
    QCOMPARE(w.current().row(), w.model()->blankRow());
    QVERIFY(w.model()->editPayee.isEmpty());
}

// With no editor open, Tab on the table opens the next cell for editing, where Qt would by default
// just move the current cell or the focus.
void TestRegisterKeyboard::tabOnTableOpensNextCell()
{
    RegisterWindow w;
    const QString checking = w.fx.addAccount(QStringLiteral("Checking"));
    QVERIFY(w.show(checking));
    QCOMPARE(w.current().column(), int(RegisterColumn::Date));
    QVERIFY(!w.editor());
    // Sent to the table itself, so that its own key handling is what gets tested.
    QTest::keyClick(w.table(), Qt::Key_Tab);
    QVERIFY(w.waitForEditor(RegisterColumn::CheckNumber));
    w.press(Qt::Key_Escape);
    QTRY_VERIFY(!w.editor());
    // Arrow keys never land on Balance.
    w.table()->setFocus();
    // From CheckNumber, six presses reach Cleared; the four to spare would run on to Balance if it
    // could be entered.
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(w.table(), Qt::Key_Right);
    QCOMPARE(w.current().column(), int(RegisterColumn::Cleared));
}

// The macro brings its own main(), so this test class builds into a program of its own.
QTEST_MAIN(TestRegisterKeyboard)
#include "tst_registerkeyboard.moc"
