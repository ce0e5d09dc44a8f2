/*
 * Opens stored rows and the blank entry row in a shown register, types into their cell editors,
 * and compares the outcome with what the repositories hold. A test builds its accounts, categories
 * and transactions first, then shows the account, waits for the right cell editor, types, and
 * saves with Ctrl+Return or moves on with Tab. Where the register is expected to ask something,
 * the answer is queued before the key press that brings up the question. Amounts are whole cents,
 * with money leaving an account negative. A stored row starts at version 1, so the version tells
 * whether a save really wrote.
 */
#include "RegisterScreenTestBase.h"

#include "AccountRepository.h"
#include "AppState.h"
#include "Category.h"
#include "CategoryRepository.h"
#include "DialogAnswerer.h"
#include "RegisterModel.h"
#include "RegisterScreen.h"
#include "RegisterTableView.h"
#include "Transaction.h"
#include "TransactionRepository.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QtTest>

namespace {

// Reads the row afresh from the repository, so a test compares what was written and not what the
// model shows. Soft-deleted rows are found too, with deletedAt set, which the transfer tests rely
// on. Several callers dereference the result at once, so the id must be one that was stored
// earlier in the test.
std::optional<Transaction> stored(RegisterWindow &w, const QString &id)
{
    return w.fx.app()->transactionRepository()->findById(id);
}

// A transfer of 100.00 from Checking to Savings, typed into the register.
struct TransferPair
{
    // The leg in the account the money leaves, with amount -10000. Both members are copies taken
    // right after the save; later changes are seen by looking the ids up again with stored().
    Transaction out;
    // The leg in the receiving account, with amount 10000.
    Transaction in;
};

// The two ids only say where to look for the legs; the typed payee always names Savings, so the
// account behind the second id must carry that name. Neither account may hold transactions
// beforehand, because the legs are recognised by being the sole ones there. Gives nullopt when the
// row could not be typed or the save did not leave one leg on each side.
std::optional<TransferPair> typeTransfer(RegisterWindow &w, const QString &from, const QString &to)
{
    if (!w.typeNewRow(QStringLiteral("[Transfer] Savings"), QStringLiteral("100")))
        return std::nullopt;
    // Ctrl+Return saves the whole row from whichever cell is being edited, without stepping
    // through the remaining fields.
    w.press(Qt::Key_Return, Qt::ControlModifier);
    const QList<Transaction> outs = w.fx.liveTransactions(from);
    const QList<Transaction> ins = w.fx.liveTransactions(to);
    // Checked before first() is called, which needs a list that is not empty. An opening balance
    // does not disturb the count: it shows as a register row but is not among the live
    // transactions.
    if (outs.size() != 1 || ins.size() != 1)
        return std::nullopt;
    return TransferPair { outs.first(), ins.first() };
}

} // namespace

// Corrections typed into stored rows land exactly as typed: categories keep
// their identity, transfers change only as a whole, nothing typed is lost to
// a refresh, and keyboard entry refuses what it cannot store.
class TestRegisterEdits final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test runs the slot with the _data suffix first and then calls the slot of the same name
    // once for each row it added, so the two names have to stay in step.
    void categoryKeptWhenTextUnchanged_data();
    void categoryKeptWhenTextUnchanged();
    void unknownCategoryAsksFirst();
    void typedTransferMakesExistingRowATransfer();
    void retypedTransferLeg_data();
    void retypedTransferLeg();
    void skippedRefreshRunsAfterCancel();
    void skippedRefreshRunsAfterSave();
    void nextEntryStartsInTheDateEditor();
    void impossibleDateIsRefused_data();
    void impossibleDateIsRefused();
    void tabInCategoryTakesTheCompletion();
    void nothingIsSavedIntoADeletedAccount();
};

void TestRegisterEdits::initTestCase()
{
    // The tests compare formatted text such as "$300.00" and dates typed as month/day/year, which
    // must not depend on the settings of the machine they run on.
    TestEnvironment::pinLocaleAndTimeZone();
    // A QSettings object made without arguments takes its storage place from these two names, so
    // they are set before a window exists.
    QCoreApplication::setOrganizationName(QStringLiteral("Tavrin"));
    QCoreApplication::setApplicationName(QStringLiteral("TallyworthRegisterTest"));
}

// Crosses three ways of filing the row with two ways of reaching the memo, which gives six runs.
void TestRegisterEdits::categoryKeptWhenTextUnchanged_data()
{
    QTest::addColumn<QString>("filedUnder");
    QTest::addColumn<bool>("tabThroughCategory");
    for (const bool tab : { false, true }) {
        const char *how = tab ? "tabbed through" : "memo only";
        QTest::newRow(qPrintable(QStringLiteral("second Maintenance, %1").arg(QLatin1String(how))))
            << QStringLiteral("transport") << tab;
        QTest::newRow(qPrintable(QStringLiteral("deleted category, %1").arg(QLatin1String(how))))
            << QStringLiteral("deleted") << tab;
        QTest::newRow(qPrintable(QStringLiteral("top-level twin, %1").arg(QLatin1String(how))))
            << QStringLiteral("twin") << tab;
    }
}

// The category cell shows a name, but the row stores an id, and here the name alone cannot lead
// back to that id: it is shared by two categories or belongs to a deleted one. Saving a memo must
// therefore carry the old id along instead of looking the name up again.
void TestRegisterEdits::categoryKeptWhenTextUnchanged()
{
    QFETCH(QString, filedUnder);
    QFETCH(bool, tabThroughCategory);
    RegisterWindow w;
    const QString checking = w.fx.addAccount(QStringLiteral("Checking"));
    const QString housing = w.fx.addCategory(QStringLiteral("Housing"));
    const QString transport = w.fx.addCategory(QStringLiteral("Transportation"));
    w.fx.addCategory(QStringLiteral("Maintenance"), housing);
    // Shares its name with the category under Housing. A lookup by name that stops at the first
    // match would move the row from Transportation to Housing.
    const QString carCare = w.fx.addCategory(QStringLiteral("Maintenance"), transport);
    const QString gym = w.fx.addCategory(QStringLiteral("Gym"));
    // Two top-level categories of one name (one arrived by sync): the second
    // one is used.
    w.fx.addCategory(QStringLiteral("Gifts"));
    const QString gifts = w.fx.addCategory(QStringLiteral("Gifts"));
    // Stands for the "transport" rows; the other two values of filedUnder replace it.
    QString categoryId = carCare;
    if (filedUnder == QLatin1String("deleted"))
        categoryId = gym;
    else if (filedUnder == QLatin1String("twin"))
        categoryId = gifts;
    const Transaction t
        = w.fx.addTransaction(checking, QDate(2024, 5, 1), QStringLiteral("Garage"), -8000, categoryId);
    // Deleted after the transaction was filed under it, so the stored row points to a category
    // that is no longer active.
    if (filedUnder == QLatin1String("deleted"))
        QVERIFY(w.fx.app()->categoryRepository()->softDelete(gym));
    // Counted after the deletion, so an equal count at the end also shows that the deleted
    // category was not brought back.
    const int categoriesBefore = w.fx.app()->categoryRepository()->countActive();
    QVERIFY(w.show(checking));

    // Tabbing opens the category editor and leaves it with its text unchanged, which could trigger
    // a lookup. The other path goes straight to the memo and never opens that editor.
    if (tabThroughCategory) {
        QVERIFY(w.openCell(0, RegisterColumn::Category));
        w.press(Qt::Key_Tab);
        QVERIFY(w.waitForEditor(RegisterColumn::Memo));
    } else {
        QVERIFY(w.openCell(0, RegisterColumn::Memo));
    }
    w.type(QStringLiteral("oil change"));
    w.press(Qt::Key_Return, Qt::ControlModifier);

    // An unchanged name must not raise the question about creating a category, not even when the
    // category behind it is deleted.
    QVERIFY(!QApplication::activeModalWidget());
    const std::optional<Transaction> after = stored(w, t.id);
    QVERIFY(after);
    QCOMPARE(after->memo, QStringLiteral("oil change"));
    // The row was added at version 1, so 2 means the save wrote it exactly once.
    QCOMPARE(after->version, 2);
    QCOMPARE(after->categoryId, categoryId);
    // No category was made up for the name either.
    QCOMPARE(w.fx.app()->categoryRepository()->countActive(), categoriesBefore);
}

// Saves the same typed name twice, answering No and then Yes. The refusal has to leave both the
// stored row and the typed text as they were, so that the second save needs no retyping.
void TestRegisterEdits::unknownCategoryAsksFirst()
{
    RegisterWindow w;
    const QString checking = w.fx.addAccount(QStringLiteral("Checking"));
    const QString food = w.fx.addCategory(QStringLiteral("Food"));
    const Transaction t
        = w.fx.addTransaction(checking, QDate(2024, 5, 1), QStringLiteral("Shop"), -1000, food);
    QVERIFY(w.show(checking));
    const int before = w.fx.app()->categoryRepository()->countActive();

    QVERIFY(w.openCell(0, RegisterColumn::Category));
    // Selected first, so that the typed name replaces "Food" instead of being added to it.
    qobject_cast<QComboBox *>(w.editor())->lineEdit()->selectAll();
    w.type(QStringLiteral("Zither Lessons"));
    // An open completion list could take the Ctrl+Return meant for the row, so it is closed first.
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->hide();
    DialogAnswerer answerer;
    // Queued before the key press, because a modal question holds up the code that raised it until
    // somebody answers.
    answerer.pressNext(QMessageBox::No);
    w.press(Qt::Key_Return, Qt::ControlModifier);
    QVERIFY(answerer.answered());
    QCOMPARE(answerer.lastText(), QStringLiteral("Create category \"Zither Lessons\"?"));
    // No: nothing written, back in the category cell with the typed name.
    QCOMPARE(stored(w, t.id)->version, 1);
    QCOMPARE(stored(w, t.id)->categoryId, food);
    QCOMPARE(w.fx.app()->categoryRepository()->countActive(), before);
    QVERIFY(w.waitForEditor(RegisterColumn::Category));
    QCOMPARE(w.current().row(), 0);
    QCOMPARE(qobject_cast<QComboBox *>(w.editor())->currentText(), QStringLiteral("Zither Lessons"));

    // Yes: the category is made and the row filed under it.
    answerer.pressNext(QMessageBox::Yes);
    // Nothing is typed in between: the name left in the cell by the refusal is what gets saved
    // now.
    w.press(Qt::Key_Return, Qt::ControlModifier);
    QVERIFY(answerer.answered());
    const std::optional<Transaction> after = stored(w, t.id);
    // Still only one step above 1, so the refused attempt did not write behind the scenes.
    QCOMPARE(after->version, 2);
    // Looked up through the id on the transaction and not by name, which proves that the row
    // points to the new category and not merely that one exists.
    const std::optional<Category> hobbies = w.fx.app()->categoryRepository()->findById(after->categoryId);
    QVERIFY(hobbies);
    QCOMPARE(hobbies->name, QStringLiteral("Zither Lessons"));
    QCOMPARE(w.cellText(0, RegisterColumn::Category), QStringLiteral("Zither Lessons"));
}

// The stored row becomes the outgoing leg and keeps its id, date and amount, while a counterpart
// with the opposite amount is created in the other account. The links have to agree in both
// directions, since each leg names the other's id and the other's account.
void TestRegisterEdits::typedTransferMakesExistingRowATransfer()
{
    RegisterWindow w;
    const QString checking = w.fx.addAccount(QStringLiteral("Checking"), 50000);
    const QString savings = w.fx.addAccount(QStringLiteral("Savings"));
    const Transaction t
        = w.fx.addTransaction(checking, QDate(2024, 5, 2), QStringLiteral("Moved money"), -20000);
    QVERIFY(w.show(checking));

    // Row 1, because the opening balance of 500.00 takes row 0.
    QVERIFY(w.openCell(1, RegisterColumn::Payee));
    w.replace(QStringLiteral("[Transfer] Savings"));
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->hide();
    w.press(Qt::Key_Return, Qt::ControlModifier);

    const std::optional<Transaction> out = stored(w, t.id);
    QCOMPARE(out->payee, QStringLiteral("Transfer to Savings"));
    QCOMPARE(out->transferDestAccountId, savings);
    const QList<Transaction> legs = w.fx.liveTransactions(savings);
    QCOMPARE(legs.size(), 1);
    const Transaction &in = legs.first();
    QCOMPARE(out->transferLinkId, in.id);
    QCOMPARE(in.transferLinkId, t.id);
    QCOMPARE(in.transferDestAccountId, checking);
    QCOMPARE(in.payee, QStringLiteral("Transfer from Checking"));
    QCOMPARE(in.amount, qint64(20000));
    QCOMPARE(in.date, QDate(2024, 5, 2));
    // 500.00 less 200.00. Turning the row into a transfer does not take the amount out of Checking
    // a second time.
    QCOMPARE(w.balanceText(), QStringLiteral("$300.00"));
}

void TestRegisterEdits::retypedTransferLeg_data()
{
    QTest::addColumn<QString>("typed");
    // The message box button travels through the data table as an int and is cast back before it
    // is queued.
    QTest::addColumn<int>("answer");
    QTest::newRow("ordinary payee, other leg removed") << QStringLiteral("Bank fee") << int(QMessageBox::Yes);
    QTest::newRow("ordinary payee, refused") << QStringLiteral("Bank fee") << int(QMessageBox::No);
    QTest::newRow("other account, leg moved") << QStringLiteral("[Transfer] Cash") << int(QMessageBox::Yes);
}

// Changes the payee of one leg, which affects the partner leg in another account, so the register
// asks first. No leaves both legs alone. Yes removes the Savings leg and then either leaves an
// ordinary payment or builds a new leg in the account that was typed.
void TestRegisterEdits::retypedTransferLeg()
{
    QFETCH(QString, typed);
    QFETCH(int, answer);
    RegisterWindow w;
    const QString checking = w.fx.addAccount(QStringLiteral("Checking"), 50000);
    const QString savings = w.fx.addAccount(QStringLiteral("Savings"));
    const QString cash = w.fx.addAccount(QStringLiteral("Cash"));
    QVERIFY(w.show(checking));
    const std::optional<TransferPair> pair = typeTransfer(w, checking, savings);
    QVERIFY(pair);

    // The row is looked up by id, since the opening balance and the sort order decide where the
    // saved leg ends up.
    QVERIFY(w.openCell(w.screen->rowOfTransaction(pair->out.id), RegisterColumn::Payee));
    w.replace(typed);
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->hide();
    DialogAnswerer answerer;
    answerer.pressNext(QMessageBox::StandardButton(answer));
    w.press(Qt::Key_Return, Qt::ControlModifier);
    QVERIFY(answerer.answered());
    QCOMPARE(answerer.lastTitle(), QStringLiteral("Change Transfer"));
    // The question has to name the account whose leg is about to go, not the one just typed.
    QVERIFY(answerer.lastText().contains(QStringLiteral("Savings")));
    const std::optional<Transaction> out = stored(w, pair->out.id);

    if (answer == QMessageBox::No) {
        QCOMPARE(out->version, 1);
        QCOMPARE(out->payee, QStringLiteral("Transfer to Savings"));
        QCOMPARE(w.fx.liveTransactions(savings).size(), 1);
        // Back in the payee cell with the typed text.
        QVERIFY(w.waitForEditor(RegisterColumn::Payee));
        QCOMPARE(qobject_cast<QLineEdit *>(w.editor())->text(), typed);
        return;
    }
    // The Savings leg is gone either way: no money arrives from nowhere.
    QVERIFY(w.fx.liveTransactions(savings).isEmpty());
    // The removed leg is soft-deleted: it no longer counts as live but can still be found by id,
    // with its deletion time set.
    QVERIFY(stored(w, pair->in.id)->deletedAt.has_value());
    QCOMPARE(out->amount, qint64(-10000));
    if (typed == QLatin1String("Bank fee")) {
        QCOMPARE(out->payee, QStringLiteral("Bank fee"));
        // Both transfer fields are emptied together; a leftover link would point to a deleted leg.
        QVERIFY(out->transferLinkId.isEmpty());
        QVERIFY(out->transferDestAccountId.isEmpty());
        QVERIFY(w.fx.liveTransactions(cash).isEmpty());
        // 500.00 less 100.00: the payment stays at its full amount although it is no longer a
        // transfer.
        QCOMPARE(w.balanceText(), QStringLiteral("$400.00"));
        return;
    }
    const QList<Transaction> cashLegs = w.fx.liveTransactions(cash);
    QCOMPARE(cashLegs.size(), 1);
    QCOMPARE(out->payee, QStringLiteral("Transfer to Cash"));
    QCOMPARE(out->transferDestAccountId, cash);
    // The surviving leg is linked to the new Cash leg, and the next check makes sure the link
    // leads back to the same id as before.
    QCOMPARE(out->transferLinkId, cashLegs.first().id);
    QCOMPARE(cashLegs.first().transferLinkId, pair->out.id);
    QCOMPARE(cashLegs.first().amount, qint64(10000));
    QCOMPARE(cashLegs.first().payee, QStringLiteral("Transfer from Checking"));
}

// A refresh asked for while a cell is being edited is put off, not dropped. It must wait through
// moves from field to field and run once editing ends, without wiping the unsaved entry.
void TestRegisterEdits::skippedRefreshRunsAfterCancel()
{
    RegisterWindow w;
    const QString checking = w.fx.addAccount(QStringLiteral("Checking"));
    QVERIFY(w.show(checking));
    QVERIFY(w.openCell(w.model()->blankRow(), RegisterColumn::Payee));
    w.type(QStringLiteral("Typing"));
    w.press(Qt::Key_Tab);
    QVERIFY(w.waitForEditor(RegisterColumn::Category));
    // A change from elsewhere (a sync) arrives while an editor is open.
    w.fx.addTransaction(checking, QDate(2024, 1, 1), QStringLiteral("Synced"), -100);
    w.screen->refresh();
    // Just the blank row: the synced transaction is in the repository already but not yet in the
    // model.
    QCOMPARE(w.model()->rowCount(), 1);
    // Moving on to the next field does not run it either.
    w.press(Qt::Key_Tab);
    QVERIFY(w.waitForEditor(RegisterColumn::Memo));
    QCOMPARE(w.model()->rowCount(), 1);

    // Leaving the row's cells runs the refresh that was put off, and what
    // was typed stays in the entry row.
    w.press(Qt::Key_Escape);
    // Polled, because the postponed refresh may run from the event loop after Escape has returned.
    QTRY_COMPARE(w.model()->rowCount(), 2);
    QCOMPARE(w.cellText(0, RegisterColumn::Payee), QStringLiteral("Synced"));
    QCOMPARE(w.model()->editPayee, QStringLiteral("Typing"));
    // blankRow() is asked again here, since the synced row took row 0 and pushed the entry row
    // down to 1.
    QCOMPARE(w.cellText(w.model()->blankRow(), RegisterColumn::Payee), QStringLiteral("Typing"));
}

// The same postponement as in the cancel test, but ended by a save. The checks follow the key
// press without polling, so the new rows must be in the model by the time it returns.
void TestRegisterEdits::skippedRefreshRunsAfterSave()
{
    RegisterWindow w;
    const QString checking = w.fx.addAccount(QStringLiteral("Checking"), 10000);
    const Transaction edited
        = w.fx.addTransaction(checking, QDate(2024, 1, 2), QStringLiteral("Edited"), -100);
    QVERIFY(w.show(checking));
    QVERIFY(w.openCell(1, RegisterColumn::Memo));
    w.type(QStringLiteral("note"));
    w.fx.addTransaction(checking, QDate(2024, 1, 3), QStringLiteral("Synced"), -2500);
    w.screen->refresh();
    // The opening balance and the edited row; entryCount() leaves out the blank row.
    QCOMPARE(w.model()->entryCount(), 2);

    w.press(Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(stored(w, edited.id)->memo, QStringLiteral("note"));
    // The saved row and the one that arrived meanwhile, with the balance of both.
    QCOMPARE(w.model()->entryCount(), 3);
    QCOMPARE(w.cellText(2, RegisterColumn::Payee), QStringLiteral("Synced"));
    // 100.00 less 1.00 less 25.00 gives 74.00, so the running balance takes in the row that
    // arrived during the edit.
    QCOMPARE(w.cellText(2, RegisterColumn::Balance), QStringLiteral("74.00"));
    QCOMPARE(w.balanceText(), QStringLiteral("$74.00"));
}

// After a save the register opens the next entry's date by itself, so a run of entries can be
// typed without a key to start each one.
void TestRegisterEdits::nextEntryStartsInTheDateEditor()
{
    RegisterWindow w;
    const QString checking = w.fx.addAccount(QStringLiteral("Checking"));
    QVERIFY(w.show(checking));
    QVERIFY(w.typeNewRow(QStringLiteral("First"), QStringLiteral("5")));
    // Set in the model directly, which fixes the date of the first entry without a trip through
    // the date editor.
    w.model()->editDate = QStringLiteral("3/4/2026");
    w.press(Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(w.fx.liveTransactions(checking).size(), 1);

    // Typing goes straight into the new row's date.
    QVERIFY(w.waitForEditor(RegisterColumn::Date));
    QCOMPARE(w.current().row(), w.model()->blankRow());
    // Typed without selecting anything first. It comes out as 3/9/2026 only if the opened editor
    // lets typing replace the date it started with.
    w.type(QStringLiteral("3/9/2026"));
    w.press(Qt::Key_Tab);
    QVERIFY(w.waitForEditor(RegisterColumn::CheckNumber));
    QCOMPARE(w.model()->editDate, QStringLiteral("3/9/2026"));
}

// Tab and Return normally move to the next field while Ctrl+Return saves, so a bad date has to be
// caught on both routes. The key and its modifiers are stored as ints.
void TestRegisterEdits::impossibleDateIsRefused_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("31 February, Tab") << QStringLiteral("02/31/2026") << int(Qt::Key_Tab) << 0;
    QTest::newRow("31 February, Ctrl+Return")
        << QStringLiteral("02/31/2026") << int(Qt::Key_Return) << int(Qt::ControlModifier);
    QTest::newRow("month 13, Return") << QStringLiteral("13/1/2026") << int(Qt::Key_Return) << 0;
    QTest::newRow("no date, Tab") << QStringLiteral("2026") << int(Qt::Key_Tab) << 0;
}

// A refused date must not be lost or half accepted: the editor stays open with the typed text, the
// model keeps its former date, and nothing is stored.
void TestRegisterEdits::impossibleDateIsRefused()
{
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    RegisterWindow w;
    const QString checking = w.fx.addAccount(QStringLiteral("Checking"));
    QVERIFY(w.show(checking));
    // The rest of the row is complete, so the date is the one thing that can stop the save.
    w.model()->editPayee = QStringLiteral("Rent");
    w.model()->editPayment = QStringLiteral("900");
    const QString dateBefore = w.model()->editDate;
    QVERIFY(w.openCell(w.model()->blankRow(), RegisterColumn::Date));
    w.replace(typed);
    w.press(key, Qt::KeyboardModifiers(modifiers));

    QCOMPARE(w.hint(), QStringLiteral("\"%1\" is not a date. Type it as month/day/year.").arg(typed));
    QVERIFY(w.fx.liveTransactions(checking).isEmpty());
    QVERIFY(w.waitForEditor(RegisterColumn::Date));
    QCOMPARE(qobject_cast<QLineEdit *>(w.editor())->text(), typed);
    // The rejected text lives in the editor alone; had it reached the model, a later save could
    // pick it up.
    QCOMPARE(w.model()->editDate, dateBefore);

    // Corrected, the row goes in.
    w.replace(QStringLiteral("2/28/2026"));
    w.press(Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(w.fx.liveTransactions(checking).size(), 1);
    QCOMPARE(w.fx.liveTransactions(checking).first().date, QDate(2026, 2, 28));
}

// Tab with the completion list open both accepts the match and moves on, so "Sal" ends up as
// Salary without an arrow key.
void TestRegisterEdits::tabInCategoryTakesTheCompletion()
{
    RegisterWindow w;
    const QString checking = w.fx.addAccount(QStringLiteral("Checking"));
    const QString salary = w.fx.addCategory(QStringLiteral("Salary"), QString(), CategoryType::Income);
    w.fx.addCategory(QStringLiteral("Food"));
    QVERIFY(w.show(checking));
    QVERIFY(w.openCell(w.model()->blankRow(), RegisterColumn::Category));
    w.type(QStringLiteral("Sal"));
    auto *combo = qobject_cast<QComboBox *>(w.editor());
    QVERIFY(combo && combo->completer());
    // The list has to be open before Tab is pressed, or the test would not exercise the completion
    // at all.
    QTRY_VERIFY(combo->completer()->popup()->isVisible());
    w.press(Qt::Key_Tab);
    QVERIFY(w.waitForEditor(RegisterColumn::Memo));
    QCOMPARE(w.model()->editCategory, QStringLiteral("Salary"));
    // The model holds the id next to the name, because names need not be unique.
    QCOMPARE(w.model()->editCategoryId, salary);
}

// The account disappears behind the register's back, and three ways of writing are tried after
// that: a new entry, a change to a stored row, and a deletion. All three must leave the repository
// as it was.
void TestRegisterEdits::nothingIsSavedIntoADeletedAccount()
{
    RegisterWindow w;
    const QString checking = w.fx.addAccount(QStringLiteral("Checking"));
    // This local hides the helper function stored() for the rest of the test, which is why the
    // lookups below go through the repository.
    const Transaction stored = w.fx.addTransaction(checking, QDate(2024, 5, 1), QStringLiteral("Shop"), -500);
    QVERIFY(w.show(checking));
    QVERIFY(w.typeNewRow(QStringLiteral("Late entry"), QStringLiteral("12")));
    // Another device deletes the account while the entry is being typed.
    QVERIFY(w.fx.app()->accountRepository()->softDelete(checking));
    w.press(Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(w.hint(), QStringLiteral("This account has been deleted; nothing was saved."));
    // The one that remains is Shop: deleting the account does not delete its transactions, and the
    // late entry was not added.
    QCOMPARE(w.fx.liveTransactions(checking).size(), 1);

    // Nor does a change to a stored row, or a deletion.
    QVERIFY(w.openCell(0, RegisterColumn::Memo));
    w.type(QStringLiteral("note"));
    w.press(Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(w.fx.app()->transactionRepository()->findById(stored.id)->version, 1);
    // Ctrl+D acts on the current row, so the stored row is made current first.
    w.table()->setCurrentIndex(w.model()->index(0, RegisterColumn::Payee));
    w.press(Qt::Key_D, Qt::ControlModifier);
    // The deletion is turned down without asking for confirmation first.
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(!w.fx.app()->transactionRepository()->findById(stored.id)->deletedAt);
}

// Supplies main() with a QApplication, which widgets need. The moc include after it is required
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestRegisterEdits)
#include "tst_registeredits.moc"
