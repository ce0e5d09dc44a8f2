/*
 * Drives the register screen with key presses and clicks, then checks that typed, stored and shown
 * data still agree after awkward input, refused writes, re-sorting and deletion. A typical test
 * fills a fixture's database, opens the register on one account with show(), types into cells and
 * commits with Ctrl+Return. The repositories then tell what was stored, the model's edit fields
 * what is still pending, and the cell, hint and balance texts what the user sees. Where a dialog
 * is expected, DialogAnswerer gets its button before the key press that raises it. The split line
 * test leaves the window out and calls RegisterWriter directly.
 */
#include "RegisterScreenTestBase.h"

#include "AppState.h"
#include "Category.h"
#include "CategoryRepository.h"
#include "DialogAnswerer.h"
#include "RegisterModel.h"
#include "RegisterScreen.h"
#include "RegisterTableView.h"
#include "RegisterWriter.h"
#include "SplitLine.h"
#include "SplitLineRepository.h"
#include "Transaction.h"
#include "TransactionRepository.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QtTest>

namespace {

// Asks the repository and not the model, so a change that reached only the screen does not count
// as saved. Callers that use the result with -> straight away rely on the row still existing.
std::optional<Transaction> stored(RegisterWindow &w, const QString &id)
{
    return w.fx.app()->transactionRepository()->findById(id);
}

} // namespace

// The register's behaviour where a plain reading would lose or corrupt data.
class TestRegisterMends final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test pairs a slot with the one of the same name plus _data and runs it once per row added
    // there, so both names must change together.
    void typedCategoryDecides_data();
    void typedCategoryDecides();
    void resortWhileEditingKeepsTheEditedTransaction();
    void autoFillLeavesTypedMemoAndAmount();
    void transferLegsStayInStep();
    void transferIsWrittenAsOneUnit();
    void badAmountIsRefused_data();
    void badAmountIsRefused();
    void failedWriteKeepsTheEntry();
    void splitLinesRollBackWithTheTransaction();
    void openingBalanceRowWritesNothing();
    void hiddenColumnWidthIsNotSavedAsZero();
    void yenAreWholeUnits();
    void deleteBlankRowClearsFields();
    void storedSortColumnOutOfRange();
    void savedRowsMatchTheStoredRegister();
    void accountNameIsPlainText();
};

// Runs once before the other slots. The names set here decide which store a default-constructed
// QSettings opens, and several tests read and write register settings that way. The fixed locale
// matters because dates and amounts are typed and compared as text, such as 6/9/2024 and $300.00.
void TestRegisterMends::initTestCase()
{
    TestEnvironment::pinLocaleAndTimeZone();
    QCoreApplication::setOrganizationName(QStringLiteral("Tavrin"));
    QCoreApplication::setApplicationName(QStringLiteral("TallyworthRegisterTest"));
}

// An empty expectedName means the transaction must end up without a category; an empty
// expectedParentName means the parent is not checked. No row expects Food, the category the
// transaction starts with, so a save that wrongly kept the old id fails in every row.
void TestRegisterMends::typedCategoryDecides_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expectedName");
    QTest::addColumn<QString>("expectedParentName");
    QTest::addColumn<bool>("asksToCreate");
    QTest::newRow("other existing name")
        << QStringLiteral("Utilities") << QStringLiteral("Utilities") << QString() << false;
    // The match ignores case and keeps the stored spelling; no second category is offered for
    // creation.
    QTest::newRow("existing name in other case")
        << QStringLiteral("utilities") << QStringLiteral("Utilities") << QString() << false;
    QTest::newRow("unknown name is created after asking")
        << QStringLiteral("Zither Lessons") << QStringLiteral("Zither Lessons") << QString() << true;
    // The text names a parent and a child. Food exists already, so one question covers the new
    // Snacks, which must be stored under Food.
    QTest::newRow("unknown child under known parent")
        << QStringLiteral("Food > Snacks") << QStringLiteral("Snacks") << QStringLiteral("Food") << true;
    QTest::newRow("cleared") << QString() << QString() << QString() << false;
}

// The typed text must win over the category id that the edit buffer took from the stored
// transaction. Each row replaces the text, commits, and follows the saved categoryId back to its
// category.
void TestRegisterMends::typedCategoryDecides()
{
    QFETCH(QString, typed);
    QFETCH(QString, expectedName);
    QFETCH(QString, expectedParentName);
    QFETCH(bool, asksToCreate);
    RegisterWindow w;
    const QString checking = w.fx.addAccount(QStringLiteral("Checking"));
    const QString food = w.fx.addCategory(QStringLiteral("Food"));
    w.fx.addCategory(QStringLiteral("Utilities"));
    const Transaction t
        = w.fx.addTransaction(checking, QDate(2024, 5, 1), QStringLiteral("Shop"), -1000, food);
    QVERIFY(w.show(checking));

    // The combo box opens on Food (its id in the buffer); the user types over
    // its text without picking an item.
    QVERIFY(w.openCell(0, RegisterColumn::Category));
    auto *combo = qobject_cast<QComboBox *>(w.editor());
    QVERIFY(combo);
    QCOMPARE(combo->currentText(), QStringLiteral("Food"));
    // Selecting everything first makes the typing replace Food instead of adding to it. An empty
    // text types nothing, so that row needs Delete to clear the selection.
    combo->lineEdit()->selectAll();
    if (typed.isEmpty())
        w.press(Qt::Key_Delete);
    else
        w.type(typed);
    // Typing can leave a completion popup open, which could take the Ctrl+Return meant for the
    // register.
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->hide();
    DialogAnswerer answerer;
    // The answer is queued before Ctrl+Return because the question comes up while that key press
    // is handled; the check right after it expects the dialog to be closed already.
    if (asksToCreate)
        answerer.pressNext(QMessageBox::Yes);
    w.press(Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(answerer.answered(), asksToCreate);
    if (asksToCreate)
        QCOMPARE(answerer.lastText(), QStringLiteral("Create category \"%1\"?").arg(typed));

    const std::optional<Transaction> after = stored(w, t.id);
    QVERIFY(after);
    // Fixture transactions start at version 1, so 2 means the commit wrote the row exactly once.
    QCOMPARE(after->version, 2);
    // The cleared row ends here: it has no category to look up.
    if (expectedName.isEmpty()) {
        QVERIFY(after->categoryId.isEmpty());
        return;
    }
    const std::optional<Category> category = w.fx.app()->categoryRepository()->findById(after->categoryId);
    QVERIFY(category);
    QCOMPARE(category->name, expectedName);
    QCOMPARE(category->type, CategoryType::Expense);
    if (!expectedParentName.isEmpty())
        QCOMPARE(w.fx.app()->categoryRepository()->findById(category->parentId)->name, expectedParentName);
    // The cell shows the category's own name without its parent: Snacks, not Food > Snacks.
    QCOMPARE(w.cellText(0, RegisterColumn::Category), expectedName);
}

// By date Zeta is row 0 and Alpha row 1; by payee they change places. An edit remembered by row
// number would then put Zeta's memo into Alpha, so the edit has to follow the transaction id.
void TestRegisterMends::resortWhileEditingKeepsTheEditedTransaction()
{
    RegisterWindow w;
    const QString checking = w.fx.addAccount(QStringLiteral("Checking"));
    const Transaction zeta = w.fx.addTransaction(checking, QDate(2024, 1, 1), QStringLiteral("Zeta"), -100);
    const Transaction alpha = w.fx.addTransaction(checking, QDate(2024, 1, 2), QStringLiteral("Alpha"), -200);
    QVERIFY(w.show(checking));

    QVERIFY(w.openCell(0, RegisterColumn::Memo));
    w.type(QStringLiteral("typed for Zeta"));
    // A click on the Payee header re-sorts: Alpha moves to the top.
    QHeaderView *header = w.table()->horizontalHeader();
    // Ten pixels in from the section's left edge, because a press on the edge itself would grab
    // the resize handle instead of sorting. The position is in viewport coordinates, which is why
    // the click goes to header->viewport().
    const QPoint payeeHeader(
        header->sectionViewportPosition(RegisterColumn::Payee) + 10, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, payeeHeader);
    QCOMPARE(w.model()->sortColumn(), int(RegisterColumn::Payee));
    QCOMPARE(w.model()->rowAt(0).transaction.payee, QStringLiteral("Alpha"));
    QCOMPARE(w.model()->editTransactionId(), zeta.id);
    QCOMPARE(w.model()->editMemo, QStringLiteral("typed for Zeta"));

    // The click was on the header, so the focus is put back on the table before the commit key is
    // sent.
    w.table()->setFocus();
    w.press(Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(stored(w, zeta.id)->memo, QStringLiteral("typed for Zeta"));
    QCOMPARE(stored(w, zeta.id)->version, 2);
    QCOMPARE(stored(w, alpha.id)->payee, QStringLiteral("Alpha"));
    // Version 1 shows that Alpha was not written at all, not even with unchanged values.
    QCOMPARE(stored(w, alpha.id)->version, 1);
}

// Auto-fill may complete empty fields but must not overwrite typed ones. The first round types
// memo and payment before the payee and expects only the category to be filled; the second starts
// from cleared fields and expects all of them from the earlier transaction.
void TestRegisterMends::autoFillLeavesTypedMemoAndAmount()
{
    RegisterWindow w;
    const QString checking = w.fx.addAccount(QStringLiteral("Checking"));
    const QString utilities = w.fx.addCategory(QStringLiteral("Utilities"));
    // The source of the auto-fill. Its memo and its 45.00 differ from the typed values below, so
    // an overwritten field shows up in the comparison.
    w.fx.addTransaction(checking, QDate(2024, 1, 5), QStringLiteral("Power Co"), -4500, utilities,
        QStringLiteral("January bill"));
    QVERIFY(w.show(checking));
    const int blank = w.model()->blankRow();

    QVERIFY(w.openCell(blank, RegisterColumn::Memo));
    w.type(QStringLiteral("my note"));
    w.press(Qt::Key_Tab);
    QVERIFY(w.waitForEditor(RegisterColumn::Payment));
    w.type(QStringLiteral("52.10"));
    // Back to the payee cell, then leave it: the auto-fill runs.
    for (int column :
        { int(RegisterColumn::Memo), int(RegisterColumn::Category), int(RegisterColumn::Payee) }) {
        // One step back at a time, waiting for each editor to open, since the next key must reach
        // the new cell and not the one just left.
        w.press(Qt::Key_Backtab);
        QVERIFY(w.waitForEditor(column));
    }
    w.type(QStringLiteral("Power Co"));
    w.press(Qt::Key_Escape, Qt::NoModifier);
    QVERIFY(w.openCell(blank, RegisterColumn::Payee));
    w.replace(QStringLiteral("Power Co"));
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->hide();
    w.settle();
    // Return leaves the payee cell. Once the Category editor is open the auto-fill has run, and
    // the edit fields can be compared.
    w.press(Qt::Key_Return);
    QVERIFY(w.waitForEditor(RegisterColumn::Category));
    QCOMPARE(w.model()->editMemo, QStringLiteral("my note"));
    QCOMPARE(w.model()->editPayment, QStringLiteral("52.10"));
    QCOMPARE(w.model()->editCategory, QStringLiteral("Utilities"));
    QCOMPARE(w.model()->editCategoryId, utilities);

    // With nothing typed, the same payee fills amount and memo.
    w.press(Qt::Key_D, Qt::ControlModifier);
    // On the blank row Ctrl+D empties the fields instead of deleting a transaction, which gives
    // the second round its clean start.
    QCOMPARE(w.hint(), QStringLiteral("Fields cleared"));
    QVERIFY(w.openCell(blank, RegisterColumn::Payee));
    w.type(QStringLiteral("Power Co"));
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->hide();
    w.settle();
    w.press(Qt::Key_Return);
    QVERIFY(w.waitForEditor(RegisterColumn::Category));
    QCOMPARE(w.model()->editMemo, QStringLiteral("January bill"));
    // The stored amount is -4500 cents; the Payment field takes it without the sign, as 45.00.
    QCOMPARE(w.model()->editPayment, QStringLiteral("45.00"));
}

// A transfer is stored as two transactions, one per account, with opposite amounts. A change or
// deletion made from either side must reach the other, or the two balances drift apart.
void TestRegisterMends::transferLegsStayInStep()
{
    RegisterWindow w;
    const QString checking = w.fx.addAccount(QStringLiteral("Checking"), 100000);
    const QString savings = w.fx.addAccount(QStringLiteral("Savings"));
    QVERIFY(w.show(checking));
    QVERIFY(w.typeNewRow(QStringLiteral("[Transfer] Savings"), QStringLiteral("250")));
    w.press(Qt::Key_Return, Qt::ControlModifier);
    // Taking the first transaction is enough: each account holds just its leg. The opening balance
    // of Checking is shown as a row but is not a stored transaction.
    const Transaction out = w.fx.liveTransactions(checking).first();
    const Transaction in = w.fx.liveTransactions(savings).first();
    QCOMPARE(in.amount, qint64(25000));

    // Editing the Savings leg's amount and date moves the Checking leg too.
    w.screen->setAccount(savings);
    // Savings has no opening balance, so its leg is row 0. It shows as a deposit here, while the
    // same transfer was typed as a payment in Checking.
    QVERIFY(w.openCell(0, RegisterColumn::Deposit));
    w.replace(QStringLiteral("300"));
    w.press(Qt::Key_Tab);
    // Written straight into the edit buffer, without opening the Date cell. The text is read month
    // first, so it means 9 June. The commit then saves amount and date together.
    w.model()->editDate = QStringLiteral("6/9/2024");
    w.press(Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(stored(w, in.id)->amount, qint64(30000));
    QCOMPARE(stored(w, out.id)->amount, qint64(-30000));
    QCOMPARE(stored(w, out.id)->date, QDate(2024, 6, 9));
    // Amount and date reached the other leg in a single update: version 1 became 2, not 3.
    QCOMPARE(stored(w, out.id)->version, 2);
    QCOMPARE(w.balanceText(), QStringLiteral("$300.00"));

    // Deleting one leg asks once and deletes both.
    w.table()->setCurrentIndex(w.model()->index(0, RegisterColumn::Payee));
    DialogAnswerer answerer;
    answerer.pressNext(QMessageBox::Yes);
    w.press(Qt::Key_D, Qt::ControlModifier);
    QVERIFY(answerer.answered());
    QCOMPARE(answerer.lastTitle(), QStringLiteral("Delete Transaction"));
    QVERIFY(answerer.lastText().contains(QStringLiteral("Both sides of the transfer will be deleted.")));
    QVERIFY(w.fx.liveTransactions(savings).isEmpty());
    QVERIFY(w.fx.liveTransactions(checking).isEmpty());
    QCOMPARE(w.balanceText(), QStringLiteral("$0.00"));
}

// RAISE(ABORT) undoes only the insert that failed. The Savings leg written before it disappears
// only if both inserts share one database transaction that is rolled back, and that is what this
// test holds the save to.
void TestRegisterMends::transferIsWrittenAsOneUnit()
{
    RegisterWindow w;
    const QString checking = w.fx.addAccount(QStringLiteral("Checking"));
    const QString savings = w.fx.addAccount(QStringLiteral("Savings"));
    // The second insert (the Checking leg) fails; the Savings leg, inserted
    // first, must not survive it.
    QVERIFY(w.fx.exec(QStringLiteral("CREATE TEMP TRIGGER fail_checking BEFORE INSERT ON transactions "
                                     "WHEN NEW.account_id = '%1' BEGIN SELECT RAISE(ABORT, 'disk full'); END")
                          .arg(checking)));
    QVERIFY(w.show(checking));
    QVERIFY(w.typeNewRow(QStringLiteral("[Transfer] Savings"), QStringLiteral("80")));
    DialogAnswerer answerer;
    answerer.pressNext(QMessageBox::Ok);
    w.press(Qt::Key_Return, Qt::ControlModifier);
    QVERIFY(answerer.answered());
    QVERIFY(w.fx.liveTransactions(savings).isEmpty());
    QVERIFY(w.fx.liveTransactions(checking).isEmpty());
    // The typed texts must outlive the failed save so that the user can try again without
    // retyping.
    QCOMPARE(w.model()->editPayee, QStringLiteral("[Transfer] Savings"));
    QCOMPARE(w.model()->editPayment, QStringLiteral("80"));
}

// Each row pairs a text with the exact hint it must produce. 1e3 is there because an ordinary
// floating-point conversion would accept it as 1000.
void TestRegisterMends::badAmountIsRefused_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("letters") << QStringLiteral("12x")
                             << QStringLiteral("The amount \"12x\" is not a number.");
    QTest::newRow("exponent") << QStringLiteral("1e3")
                              << QStringLiteral("The amount \"1e3\" is not a number.");
    QTest::newRow("too large") << QStringLiteral("5000000000000")
                               << QStringLiteral("The amount \"5000000000000\" is too large (at most "
                                                 "999,999,999,999.99).");
}

// A refused amount must leave three things intact: the database, the typed text and the way to
// correct it. The second half puts 12 into the same cell and commits again, which must store
// -1200.
void TestRegisterMends::badAmountIsRefused()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    RegisterWindow w;
    const QString checking = w.fx.addAccount(QStringLiteral("Checking"));
    QVERIFY(w.show(checking));
    QVERIFY(w.typeNewRow(QStringLiteral("Somebody"), text));
    w.press(Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(w.hint(), message);
    QVERIFY(w.fx.liveTransactions(checking).isEmpty());
    // The entry stays, with the Payment cell open for correction.
    QVERIFY(w.waitForEditor(RegisterColumn::Payment));
    // The editor holds the text exactly as typed, not a cleaned or shortened number.
    QCOMPARE(qobject_cast<QLineEdit *>(w.editor())->text(), text);
    w.replace(QStringLiteral("12"));
    w.press(Qt::Key_Return, Qt::ControlModifier);
    // Exactly one transaction: the refused attempt left nothing behind, and the rest of the entry,
    // the payee included, was kept for the second commit.
    QCOMPARE(w.fx.liveTransactions(checking).size(), 1);
    QCOMPARE(w.fx.liveTransactions(checking).first().amount, qint64(-1200));
    QCOMPARE(w.fx.liveTransactions(checking).first().payee, QStringLiteral("Somebody"));
}

// Covers both kinds of write, inserting a new row and updating an existing one. The triggers fire
// only on the word Broken, in the payee for inserts and in the memo for updates, so other writes
// still go through.
void TestRegisterMends::failedWriteKeepsTheEntry()
{
    RegisterWindow w;
    const QString checking = w.fx.addAccount(QStringLiteral("Checking"));
    const Transaction kept = w.fx.addTransaction(checking, QDate(2024, 2, 1), QStringLiteral("Kept"), -100);
    QVERIFY(w.fx.exec(QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE INSERT ON transactions "
                                     "WHEN NEW.payee = 'Broken' BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    QVERIFY(w.fx.exec(QStringLiteral("CREATE TEMP TRIGGER refuse_update BEFORE UPDATE ON transactions "
                                     "WHEN NEW.memo = 'Broken' BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    QVERIFY(w.show(checking));
    QVERIFY(w.typeNewRow(QStringLiteral("Broken"), QStringLiteral("9.99")));
    DialogAnswerer answerer;
    answerer.pressNext(QMessageBox::Ok);
    w.press(Qt::Key_Return, Qt::ControlModifier);
    QVERIFY(answerer.answered());
    QCOMPARE(answerer.lastTitle(), QStringLiteral("Could Not Save"));
    // The one transaction left is Kept, which was stored before the triggers existed.
    QCOMPARE(w.fx.liveTransactions(checking).size(), 1);
    QCOMPARE(w.model()->editPayee, QStringLiteral("Broken"));
    QCOMPARE(w.model()->editPayment, QStringLiteral("9.99"));
    // The cursor is back on the blank row in the Payment column, the last cell typed into, so the
    // user continues where the save was attempted.
    QCOMPARE(w.current().row(), w.model()->blankRow());
    QCOMPARE(w.current().column(), int(RegisterColumn::Payment));
    QVERIFY(w.hint().startsWith(QStringLiteral("The transaction could not be saved.")));

    // A failed edit keeps the edited row's texts and cell as well.
    QVERIFY(w.openCell(0, RegisterColumn::Memo));
    w.type(QStringLiteral("Broken"));
    answerer.pressNext(QMessageBox::Ok);
    w.press(Qt::Key_Return, Qt::ControlModifier);
    QVERIFY(answerer.answered());
    // Still version 1: the refused update left the stored row as it was, while the checks below
    // find the typed memo in the edit buffer.
    QCOMPARE(stored(w, kept.id)->version, 1);
    QCOMPARE(w.model()->editRow(), 0);
    QCOMPARE(w.model()->editMemo, QStringLiteral("Broken"));
    QCOMPARE(w.current(), w.model()->index(0, RegisterColumn::Memo));
}

// Saves a transaction and its lines twice through RegisterWriter. The first save turns a plain
// transaction into a split one; the second fails on one line and must leave the result of the
// first untouched.
void TestRegisterMends::splitLinesRollBackWithTheTransaction()
{
    RegisterFixture fx;
    QVERIFY(fx.isValid());
    const QString checking = fx.addAccount(QStringLiteral("Checking"));
    const QString food = fx.addCategory(QStringLiteral("Food"));
    const QString home = fx.addCategory(QStringLiteral("Home"));
    Transaction t = fx.addTransaction(checking, QDate(2024, 3, 3), QStringLiteral("Market"), -5000, food);
    RegisterWriter writer(fx.app());

    SplitLine a;
    a.id = QStringLiteral("line-a");
    a.categoryId = food;
    a.amount = -3000;
    a.createdAt = QDateTime::currentDateTimeUtc();
    a.updatedAt = a.createdAt;
    // Copied for the timestamps; id, category and amount are replaced. The two lines add up to the
    // transaction: -3000 and -2000 make -5000.
    SplitLine b = a;
    b.id = QStringLiteral("line-b");
    b.categoryId = home;
    b.amount = -2000;
    // A split transaction has its categories on the lines, so its own is cleared. The caller
    // raises the version itself, from 1 to 2 here and to 3 for the second save.
    t.isSplit = true;
    t.categoryId.clear();
    t.version = 2;
    QVERIFY(writer.saveWithSplits(t, false, { a, b }));
    // The lines were given no transaction id above, so finding both under t.id also shows that the
    // save ties them to the transaction.
    QCOMPARE(fx.app()->splitLineRepository()->findByTransaction(t.id).size(), 2);

    // A line the table refuses (no such category) undoes the whole save:
    // the transaction keeps its amount and its old lines.
    SplitLine bad = a;
    bad.id = QStringLiteral("line-bad");
    bad.categoryId = QStringLiteral("no-such-category");
    // Works on a copy, so t still describes what the first save stored.
    Transaction changed = t;
    changed.amount = -9900;
    changed.version = 3;
    QVERIFY(!writer.saveWithSplits(changed, false, { a, bad }));
    QVERIFY(!writer.lastError().isEmpty());
    QCOMPARE(fx.app()->transactionRepository()->findById(t.id)->amount, qint64(-5000));
    const QList<SplitLine> lines = fx.app()->splitLineRepository()->findByTransaction(t.id);
    QCOMPARE(lines.size(), 2);
    // The old second line is still there, so its replacement was undone along with the new amount.
    QCOMPARE(lines.at(1).id, QStringLiteral("line-b"));
}

// Row 0 shows the account's opening balance and has no transaction behind it. Typing into it,
// memorizing it and deleting it must therefore all end without a write.
void TestRegisterMends::openingBalanceRowWritesNothing()
{
    RegisterWindow w;
    const QString checking = w.fx.addAccount(QStringLiteral("Checking"), 100000);
    QVERIFY(w.show(checking));
    QCOMPARE(w.cellText(0, RegisterColumn::Payee), QStringLiteral("Opening Balance"));
    QVERIFY(w.openCell(0, RegisterColumn::Payee));
    w.replace(QStringLiteral("Changed"));
    w.press(Qt::Key_Return, Qt::ControlModifier);
    QVERIFY(w.fx.liveTransactions(checking).isEmpty());
    QCOMPARE(w.cellText(0, RegisterColumn::Payee), QStringLiteral("Opening Balance"));

    w.table()->setCurrentIndex(w.model()->index(0, RegisterColumn::Payee));
    w.table()->setFocus();
    w.press(Qt::Key_M, Qt::ControlModifier);
    QCOMPARE(w.hint(), QStringLiteral("The opening balance cannot be memorized"));
    w.press(Qt::Key_D, Qt::ControlModifier);
    // A delete question would still be open as a modal widget at this point; none may appear for
    // this row.
    QVERIFY(!QApplication::activeModalWidget());
    // The opening balance and the blank row, as before.
    QCOMPARE(w.model()->rowCount(), 2);
}

// Qt hides a header section by resizing it to 0 and reports that like any other resize. If that
// size were saved, the width of 77 would be lost and the column would come back invisible.
void TestRegisterMends::hiddenColumnWidthIsNotSavedAsZero()
{
    {
        RegisterWindow w;
        const QString checking = w.fx.addAccount(QStringLiteral("Checking"));
        QVERIFY(w.show(checking));
        w.table()->setColumnWidth(RegisterColumn::CheckNumber, 77);
        // The number in the settings key is the column index: 1 is CheckNumber and 3, used below,
        // is Category.
        QCOMPARE(QSettings().value(QStringLiteral("register/colWidth/1")).toInt(), 77);
        w.table()->setColumnHidden(RegisterColumn::CheckNumber, true);
        QSettings().setValue(QStringLiteral("register/colHidden/1"), true);
        QCOMPARE(QSettings().value(QStringLiteral("register/colWidth/1")).toInt(), 77);

        // A width of 0 stored by an older build is not applied either.
        QSettings().setValue(QStringLiteral("register/colWidth/3"), 0);
        // Marks the column as visible in the settings only; applyColumnLayout() then has to show
        // it again with the stored width.
        QSettings().setValue(QStringLiteral("register/colHidden/1"), false);
        w.screen->applyColumnLayout();
        QCOMPARE(w.table()->columnWidth(RegisterColumn::CheckNumber), 77);
        // A stored 0 counts as no width, so the column gets the one fitted to it.
        QCOMPARE(w.table()->columnWidth(RegisterColumn::Category), w.screen->fittedColumnWidth(3));
    }
}

// Yen have no minor unit, so amounts are stored as typed: 1,500 becomes -1500 and not -150000. The
// opening 10000 likewise reads as 10,000 and not as 100.00.
void TestRegisterMends::yenAreWholeUnits()
{
    RegisterWindow w;
    const QString yen = w.fx.addAccount(QStringLiteral("Wallet"), 10000, Currency::JPY);
    QVERIFY(w.show(yen));
    QCOMPARE(w.balanceText(), QStringLiteral("\u00A510,000"));
    QVERIFY(w.typeNewRow(QStringLiteral("Ramen"), QStringLiteral("1,500")));
    w.press(Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(w.fx.liveTransactions(yen).first().amount, qint64(-1500));
    // 10,000 less 1,500. The new payment is row 1 below, after the opening balance.
    QCOMPARE(w.balanceText(), QStringLiteral("\u00A58,500"));
    QCOMPARE(w.cellText(1, RegisterColumn::Payment), QStringLiteral("1,500"));
    QCOMPARE(w.cellText(1, RegisterColumn::Balance), QStringLiteral("8,500"));

    // A fraction of a yen is refused, not rounded: the hint explains it and the account keeps its
    // one transaction.
    QVERIFY(w.typeNewRow(QStringLiteral("Tea"), QStringLiteral("150.50")));
    w.press(Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(w.fx.liveTransactions(yen).size(), 1);
    QVERIFY(w.hint().contains(QStringLiteral("whole units")));
}

// Nothing is stored for a half-typed row, so Ctrl+D has nothing to delete. It empties the edit
// fields and starts the entry again at the Date cell.
void TestRegisterMends::deleteBlankRowClearsFields()
{
    RegisterWindow w;
    const QString checking = w.fx.addAccount(QStringLiteral("Checking"));
    QVERIFY(w.show(checking));
    QVERIFY(w.typeNewRow(QStringLiteral("Half typed"), QStringLiteral("3")));
    w.press(Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(w.hint(), QStringLiteral("Fields cleared"));
    QVERIFY(w.model()->editPayee.isEmpty());
    QVERIFY(w.model()->editPayment.isEmpty());
    QVERIFY(w.waitForEditor(RegisterColumn::Date));
}

// Settings can hold any number, and 12 is no column of the register. The column falls back to 0,
// while the valid order beside it is kept: 1 is Qt::DescendingOrder.
void TestRegisterMends::storedSortColumnOutOfRange()
{
    RegisterWindow w;
    QSettings().setValue(QStringLiteral("register/sortColumn"), 12);
    QSettings().setValue(QStringLiteral("register/sortOrder"), 1);
    const QString checking = w.fx.addAccount(QStringLiteral("Checking"));
    QVERIFY(w.show(checking));
    QCOMPARE(w.model()->sortColumn(), 0);
    QCOMPARE(w.model()->sortOrder(), Qt::DescendingOrder);
    // With the newest first, the blank row for new entries is at the top.
    QCOMPARE(w.model()->blankRow(), 0);
    // The corrected column is written back, so the bad value is gone from the settings too.
    QCOMPARE(QSettings().value(QStringLiteral("register/sortColumn")).toInt(), 0);
}

// After a save the model updates its rows in memory, and that result must equal what a new read of
// the account would give. Each step below changes the register in another way and then compares
// the whole list, running balances included.
void TestRegisterMends::savedRowsMatchTheStoredRegister()
{
    RegisterWindow w;
    const QString checking = w.fx.addAccount(QStringLiteral("Checking"), 10000);
    w.fx.addAccount(QStringLiteral("Savings"));
    const QString food = w.fx.addCategory(QStringLiteral("Food"));
    w.fx.addTransaction(checking, QDate(2024, 3, 10), QStringLiteral("Middle"), -500, food);
    const Transaction late = w.fx.addTransaction(checking, QDate(2024, 3, 20), QStringLiteral("Late"), -700);
    QVERIFY(w.show(checking));

    // Compares by position, so entriesAsSet() has to list the entries in the repository's order. A
    // wrong place for one row shows up as a different id, a wrong sum as a different running
    // balance.
    auto matches = [&w, &checking]() {
        const QList<RegisterEntry> stored = w.fx.app()->transactionRepository()->registerEntries(checking);
        const QList<RegisterEntry> &shown = w.model()->entriesAsSet();
        if (stored.size() != shown.size())
            return false;
        for (int i = 0; i < stored.size(); ++i) {
            const RegisterEntry &a = stored.at(i);
            const RegisterEntry &b = shown.at(i);
            if (a.transaction.id != b.transaction.id || a.runningBalance != b.runningBalance
                || a.categoryName != b.categoryName || a.transaction.date != b.transaction.date
                || a.transaction.amount != b.transaction.amount
                || a.transaction.version != b.transaction.version
                || a.transaction.categoryId != b.transaction.categoryId
                || a.transaction.payee != b.transaction.payee) {
                // Prints the first row that differs, since the QVERIFY around the call reports
                // only true or false.
                qWarning() << "row" << i << a.transaction.payee << b.transaction.payee << a.runningBalance
                           << b.runningBalance << a.transaction.date << b.transaction.date;
                return false;
            }
        }
        return true;
    };

    // A row before every other one moves the opening balance's date.
    QVERIFY(w.typeNewRow(QStringLiteral("Earliest"), QStringLiteral("1")));
    w.model()->editDate = QStringLiteral("3/1/2024");
    // This category does not exist yet, so the commit asks whether to create it. Its name must
    // then also appear in the entry held in memory.
    w.model()->editCategory = QStringLiteral("Brand New");
    DialogAnswerer answerer;
    answerer.pressNext(QMessageBox::Yes);
    w.press(Qt::Key_Return, Qt::ControlModifier);
    QVERIFY(answerer.answered());
    QVERIFY(matches());
    // Row 0 is the opening balance, which took the date of the new earliest transaction.
    QCOMPARE(w.cellText(0, RegisterColumn::Date), QStringLiteral("3/1/2024"));
    // Same date as an existing row: after it.
    QVERIFY(w.typeNewRow(QStringLiteral("Same day"), QString(), QStringLiteral("2.50")));
    w.model()->editDate = QStringLiteral("3/10/2024");
    w.press(Qt::Key_Return, Qt::ControlModifier);
    QVERIFY(matches());
    // A transfer leg.
    QVERIFY(w.typeNewRow(QStringLiteral("[Transfer] Savings"), QStringLiteral("3")));
    w.press(Qt::Key_Return, Qt::ControlModifier);
    QVERIFY(matches());
    // Moving a row's date to the front and changing its category.
    const int lateRow = w.screen->rowOfTransaction(late.id);
    QVERIFY(w.openCell(lateRow, RegisterColumn::Category));
    w.type(QStringLiteral("Food"));
    // The typed category and this date are saved by one commit, so the row changes place and
    // content at the same time.
    w.model()->editDate = QStringLiteral("2/1/2024");
    w.press(Qt::Key_Return, Qt::ControlModifier);
    QVERIFY(matches());
    // Late moved from 20 March to 1 February and now comes directly after the opening balance.
    QCOMPARE(w.cellText(1, RegisterColumn::Payee), QStringLiteral("Late"));
    // Deleting the first row.
    w.table()->setCurrentIndex(w.model()->index(1, RegisterColumn::Payee));
    answerer.pressNext(QMessageBox::Yes);
    w.press(Qt::Key_D, Qt::ControlModifier);
    QVERIFY(answerer.answered());
    QVERIFY(matches());
    // In cents: 10000 - 500 - 100 + 250 - 300 = 9350. The -700 of Late is gone with its deletion.
    QCOMPARE(w.balanceText(), QStringLiteral("$93.50"));
}

// By default a QLabel guesses the format from the text and would take this account name for rich
// text, showing Joint in bold and losing the tags. With the format fixed to plain text, the name
// appears exactly as entered.
void TestRegisterMends::accountNameIsPlainText()
{
    RegisterWindow w;
    const QString account = w.fx.addAccount(QStringLiteral("<b>Joint</b> & Co"));
    QVERIFY(w.show(account));
    auto *title = w.screen->findChild<QLabel *>(QStringLiteral("registerTitleLabel"));
    QVERIFY(title);
    QCOMPARE(title->textFormat(), Qt::PlainText);
    QCOMPARE(title->text(), QStringLiteral("<b>Joint</b> & Co"));
}

// The test class is declared in a .cpp file, so the moc output has to be included here; without it
// the Q_OBJECT class would not link.
QTEST_MAIN(TestRegisterMends)
#include "tst_registermends.moc"
