/*
 * Drives TransactionFormDialog through its widgets, looked up by name, and checks the Transaction
 * and split lines it hands back. Each test builds its own DialogsFixture, adds the accounts and
 * categories it needs, then opens the form on an account id for a new entry or on a stored
 * Transaction for an edit. Amounts go in as positive decimals, and the payment or deposit radio
 * gives the sign of the minor-unit integer that comes out. The split editor is answered by a
 * DialogAnswerer, which has to be armed before the click that opens it. The remembered date lives
 * longer than a form, so the test that expects none has to run before the others.
 */
#include "AppState.h"
#include "CategoryRepository.h"
#include "DateField.h"
#include "DialogAnswerer.h"
#include "DialogTestUtil.h"
#include "DialogsFixture.h"
#include "SmartAmountField.h"
#include "SplitEditorDialog.h"
#include "TransactionFormDialog.h"

#include <QCheckBox>
#include <QCompleter>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

namespace {

// Typed access to the amount widget, so that callers can read value(), prefix() and decimals()
// without a cast.
SmartAmountField *amountField(QWidget *dialog)
{
    return field<SmartAmountField>(dialog, "amountField");
}

// Replaces the amount as a user would. No Enter or Tab follows, so a caller that reads the form
// straight afterwards, as wholeYen does, sees a field still being edited.
void typeAmount(QWidget *dialog, const QString &text)
{
    SmartAmountField *amount = amountField(dialog);
    amount->setFocus();
    // Selects the number already shown; otherwise the typed digits would be inserted into it
    // instead of replacing it.
    QTest::keyClick(amount, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(amount, text);
}

// Fills the split editor that the next modal dialog is: one row per
// (category text, amount text), then OK.
void fillSplitEditor(DialogAnswerer &answerer, const QList<QPair<QString, QString>> &rows)
{
    // The lambda runs only once a dialog is open, after this helper has returned. It therefore
    // holds its own copy of rows, as the caller passes a temporary list.
    answerer.answerNext([rows](QWidget *w) {
        auto *editor = qobject_cast<SplitEditorDialog *>(w);
        // A failed check returns from the lambda only, which is enough to keep the code below from
        // using a null editor.
        QVERIFY(editor);
        auto *table = editor->findChild<QTableWidget *>(QStringLiteral("splitTable"));
        // The editor may already show some rows, so only the missing ones are added.
        while (table->rowCount() < rows.size())
            editor->addRow();
        for (int i = 0; i < rows.size(); ++i) {
            // Cells hold real widgets, a combo in column 0 and a spin box in column 1, so values
            // are set on those and not on table items. findText gives -1 for a name that is not
            // listed, which would leave the combo without a selection.
            auto *combo = qobject_cast<QComboBox *>(table->cellWidget(i, 0));
            combo->setCurrentIndex(combo->findText(rows.at(i).first));
            qobject_cast<QDoubleSpinBox *>(table->cellWidget(i, 1))->setValue(rows.at(i).second.toDouble());
        }
        editor->accept();
    });
}

} // namespace

// Qt Test runs the private slots in the order they are declared, so the position of
// rememberedDateAcrossForms matters and new tests belong below it.
class TestTransactionFormDialog final : public QObject
{
    Q_OBJECT

private slots:
    // Later checks compare formatted text such as "3/1/2024" and "$ ", which would change with the
    // machine's own locale.
    void initTestCase() { TestEnvironment::pinLocaleAndTimeZone(); }

    // Runs first: nothing has produced a transaction yet in this process.
    void rememberedDateAcrossForms()
    {
        DialogsFixture fixture;
        QVERIFY(fixture.isValid());
        const QString first = fixture.addAccount(QStringLiteral("First"));
        const QString second = fixture.addAccount(QStringLiteral("Second"));
        // Precondition of the whole test: a date remembered earlier in the process would make the
        // first form start on it instead of on today.
        QVERIFY(!TransactionFormDialog::rememberedDate().isValid());
        {
            // The inner scope destroys the first form before the second is built, so the date
            // cannot come from a dialog that is still alive.
            TransactionFormDialog dialog(fixture.app(), first);
            QCOMPARE(field<DateField>(&dialog, "dateField")->date(), QDate::currentDate());
            field<DateField>(&dialog, "dateField")->setDate(QDate(2024, 3, 1));
            // No OK is pressed: reading transaction() is the last thing done to this form, and the
            // next one still starts on its date.
            QCOMPARE(dialog.transaction().date, QDate(2024, 3, 1));
        }
        // Opened on the other account, to show that the date is not remembered per account.
        TransactionFormDialog next(fixture.app(), second);
        QCOMPARE(field<DateField>(&next, "dateField")->date(), QDate(2024, 3, 1));
        QCOMPARE(field<DateField>(&next, "dateField")->text(), QStringLiteral("3/1/2024"));
    }

    // Fills a whole new form with untidy input (blanks around the payee and memo, a date left
    // uncommitted) and expects tidy values in the result.
    void newFormFromKeyboard()
    {
        DialogsFixture fixture;
        QVERIFY(fixture.isValid());
        const QString account = fixture.addAccount(QStringLiteral("Main"));
        const QString food = fixture.addCategory(QStringLiteral("Food"));
        TransactionFormDialog dialog(fixture.app(), account);
        dialog.show();
        // The focus check further down needs an active window. Showing the form also gives the
        // clearSplitButton check its meaning, since a child of a hidden window is never visible.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("New Transaction"));
        QVERIFY(field<QRadioButton>(&dialog, "paymentRadio")->isChecked());
        QCOMPARE(amountField(&dialog)->value(), 0.0);
        QCOMPARE(amountField(&dialog)->prefix(), QStringLiteral("$ "));
        auto *category = field<QComboBox>(&dialog, "categoryCombo");
        QCOMPARE(category->currentText(), QStringLiteral("(none)"));
        QVERIFY(!field<QPushButton>(&dialog, "clearSplitButton")->isVisible());
        QCOMPARE(field<QPushButton>(&dialog, "splitButton")->text(), QStringLiteral("Split..."));
        auto *payee = field<QLineEdit>(&dialog, "payeeEdit");
        // Focus can arrive a little after activation, so this polls instead of comparing once.
        QTRY_COMPARE(QApplication::focusWidget(), payee);

        // The second taken off leaves room for timestamps kept without milliseconds, which could
        // otherwise seem older than this moment.
        const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
        QTest::keyClicks(payee, QStringLiteral("  Corner Shop "));
        auto *date = field<DateField>(&dialog, "dateField");
        date->setFocus();
        // Typing has to replace the date shown, not mix with it.
        date->selectAll();
        QTest::keyClicks(date, QStringLiteral("4/15/2024")); // typed, not yet committed
        typeAmount(&dialog, QStringLiteral("12.34"));
        category->setFocus();
        category->setCurrentIndex(category->findText(QStringLiteral("Food")));
        QTest::keyClicks(field<QLineEdit>(&dialog, "memoEdit"), QStringLiteral(" milk "));
        QTest::keyClicks(field<QLineEdit>(&dialog, "checkNumberEdit"), QStringLiteral("101"));
        QTest::mouseClick(field<QCheckBox>(&dialog, "clearedCheck"), Qt::LeftButton);
        pressOk(&dialog);
        // result() starts at 0, which equals Rejected, so Accepted proves that the form let this
        // input through.
        QCOMPARE(dialog.result(), int(QDialog::Accepted));

        const Transaction t = dialog.transaction();
        QVERIFY(isBracelessUuid(t.id));
        QCOMPARE(t.accountId, account);
        // The typed day, not today's, shows that the date text was taken over without Enter.
        QCOMPARE(t.date, QDate(2024, 4, 15));
        QCOMPARE(t.payee, QStringLiteral("Corner Shop"));
        // 12.34 becomes 1234 cents, negated because the payment radio was left checked.
        QCOMPARE(t.amount, Q_INT64_C(-1234));
        QCOMPARE(t.categoryId, food);
        QCOMPARE(t.memo, QStringLiteral("milk"));
        QCOMPARE(t.checkNumber, QStringLiteral("101"));
        QVERIFY(t.cleared);
        QVERIFY(!t.isSplit);
        QVERIFY(!t.reconciled);
        QVERIFY(t.createdAt >= before);
        QVERIFY(t.updatedAt >= before);
        QCOMPARE(t.syncStatus, SyncStatus::Pending);
        QVERIFY(dialog.splitLines().isEmpty());
    }

    // Changes only the radio of a stored deposit. 1250 is shown as 12.50, the number stays put,
    // and the new sign makes it -1250. Everything else must come back as stored, or saving an edit
    // would lose transfer, recurrence and sync data.
    void editDepositTurnedIntoPayment()
    {
        DialogsFixture fixture;
        QVERIFY(fixture.isValid());
        const QString account = fixture.addAccount(QStringLiteral("Main"));
        const QString other = fixture.addAccount(QStringLiteral("Other"));
        Transaction stored;
        stored.id = DialogsFixture::newId();
        stored.accountId = account;
        stored.date = QDate(2024, 2, 10);
        stored.payee = QStringLiteral("Refund");
        stored.amount = 1250;
        stored.checkNumber = QStringLiteral("7");
        // From here on the values are ones this test never touches in the form, so they show
        // whether an edit starts from the stored record or from a blank one.
        stored.reconciled = true;
        stored.transferLinkId = QStringLiteral("link");
        stored.transferDestAccountId = other;
        stored.recurringId = QStringLiteral("rec");
        stored.version = 3;
        stored.serverId = QStringLiteral("srv");
        stored.createdAt = QDateTime(QDate(2024, 2, 10), QTime(9, 0), Qt::UTC);
        TransactionFormDialog dialog(fixture.app(), stored);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Edit Transaction"));
        QCOMPARE(amountField(&dialog)->value(), 12.50);
        QVERIFY(field<QRadioButton>(&dialog, "depositRadio")->isChecked());
        QCOMPARE(field<DateField>(&dialog, "dateField")->date(), stored.date);
        QCOMPARE(field<QLineEdit>(&dialog, "checkNumberEdit")->text(), QStringLiteral("7"));
        dialog.show();
        // Being exposed is enough here, as the mouse click is sent straight to the radio button
        // and needs no keyboard focus.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::mouseClick(field<QRadioButton>(&dialog, "paymentRadio"), Qt::LeftButton);
        const Transaction t = dialog.transaction();
        QCOMPARE(t.amount, Q_INT64_C(-1250));
        // The same id means the edit replaces the stored record; a fresh one would add a second.
        QCOMPARE(t.id, stored.id);
        QCOMPARE(t.accountId, account);
        QCOMPARE(t.createdAt, stored.createdAt);
        QVERIFY(t.reconciled);
        QCOMPARE(t.transferLinkId, stored.transferLinkId);
        QCOMPARE(t.transferDestAccountId, other);
        QCOMPARE(t.recurringId, stored.recurringId);
        // The form hands the version back as it was and does not count it up.
        QCOMPARE(t.version, 3);
        QCOMPARE(t.serverId, stored.serverId);
        QCOMPARE(t.checkNumber, QStringLiteral("7"));
    }

    // The stored amount is left at its default, so there is no sign to pick a radio by. An edit
    // then starts as a deposit, unlike a new form, which starts as a payment.
    void zeroAmountSelectsDeposit()
    {
        DialogsFixture fixture;
        QVERIFY(fixture.isValid());
        Transaction stored;
        stored.id = DialogsFixture::newId();
        stored.accountId = fixture.addAccount(QStringLiteral("Main"));
        stored.date = QDate(2024, 1, 1);
        TransactionFormDialog dialog(fixture.app(), stored);
        QVERIFY(field<QRadioButton>(&dialog, "depositRadio")->isChecked());
    }

    // With no amount typed there is nothing to divide, so the split button sends the user to the
    // amount field instead of opening the editor.
    void splitNeedsAnAmount()
    {
        DialogsFixture fixture;
        QVERIFY(fixture.isValid());
        TransactionFormDialog dialog(fixture.app(), fixture.addAccount(QStringLiteral("Main")));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTest::mouseClick(field<QPushButton>(&dialog, "splitButton"), Qt::LeftButton);
        QTRY_VERIFY(amountField(&dialog)->hasFocus());
        // The form itself may count as the modal widget, so only some other modal dialog, such as
        // the editor, fails this.
        QVERIFY(!QApplication::activeModalWidget() || QApplication::activeModalWidget() == &dialog);
    }

    // Splits 100 into 60 and 40, then undoes it. The two lines come out as -6000 and -4000, adding
    // up to the payment of -10000, and clearing must return each widget to its state before the
    // split.
    void splitAndClearSplit()
    {
        DialogsFixture fixture;
        QVERIFY(fixture.isValid());
        const QString account = fixture.addAccount(QStringLiteral("Main"));
        const QString food = fixture.addCategory(QStringLiteral("Food"));
        const QString home = fixture.addCategory(QStringLiteral("Home"));
        TransactionFormDialog dialog(fixture.app(), account);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // Has to come before the click on the split button, which does not open the editor without
        // an amount.
        typeAmount(&dialog, QStringLiteral("100"));
        DialogAnswerer answerer;
        fillSplitEditor(answerer,
            { { QStringLiteral("Food"), QStringLiteral("60") },
                { QStringLiteral("Home"), QStringLiteral("40") } });
        QTest::mouseClick(field<QPushButton>(&dialog, "splitButton"), Qt::LeftButton);
        QTRY_VERIFY(answerer.answered());
        QCOMPARE(answerer.lastTitle(), QStringLiteral("Split Transaction"));

        auto *category = field<QComboBox>(&dialog, "categoryCombo");
        // While the form is split, the categories belong to the lines, so the form's own combo is
        // locked and shows a placeholder.
        QVERIFY(!category->isEnabled());
        QCOMPARE(category->currentText(), QStringLiteral("\u2014Split\u2014"));
        QCOMPARE(field<QPushButton>(&dialog, "splitButton")->text(), QStringLiteral("Edit splits..."));
        QVERIFY(field<QPushButton>(&dialog, "clearSplitButton")->isVisible());
        Transaction t = dialog.transaction();
        QVERIFY(t.isSplit);
        // The parent carries no category of its own, or the amount would be filed both there and
        // under its lines.
        QVERIFY(t.categoryId.isEmpty());
        const QList<SplitLine> lines = dialog.splitLines();
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.at(0).categoryId, food);
        QCOMPARE(lines.at(0).amount, Q_INT64_C(-6000));
        QCOMPARE(lines.at(1).categoryId, home);
        QCOMPARE(lines.at(1).amount, Q_INT64_C(-4000));

        QTest::mouseClick(field<QPushButton>(&dialog, "clearSplitButton"), Qt::LeftButton);
        QVERIFY(category->isEnabled());
        QCOMPARE(category->currentText(), QStringLiteral("(none)"));
        QCOMPARE(field<QPushButton>(&dialog, "splitButton")->text(), QStringLiteral("Split..."));
        QVERIFY(!field<QPushButton>(&dialog, "clearSplitButton")->isVisible());
        // t is a copy taken earlier and does not follow the form, so it has to be read again after
        // the clear.
        t = dialog.transaction();
        QVERIFY(!t.isSplit);
        QVERIFY(dialog.splitLines().isEmpty());
    }

    // Opens a stored split for editing and expects its lines to be there before the form is shown
    // or the editor opened.
    void editSplitLoadsStoredLines()
    {
        DialogsFixture fixture;
        QVERIFY(fixture.isValid());
        const QString account = fixture.addAccount(QStringLiteral("Main"));
        const QString food = fixture.addCategory(QStringLiteral("Food"));
        Transaction stored;
        stored.accountId = account;
        stored.date = QDate(2024, 1, 5);
        stored.payee = QStringLiteral("Market");
        stored.amount = -3000;
        stored.isSplit = true;
        // No id was set above. The record handed back is kept because its id is what the split
        // line below is filed under.
        stored = fixture.addTransaction(stored);
        fixture.addSplitLine(stored.id, food, -3000, QStringLiteral("all"));
        TransactionFormDialog dialog(fixture.app(), stored);
        QCOMPARE(dialog.splitLines().size(), 1);
        QCOMPARE(dialog.splitLines().at(0).memo, QStringLiteral("all"));
        QCOMPARE(
            field<QComboBox>(&dialog, "categoryCombo")->currentText(), QStringLiteral("\u2014Split\u2014"));

        // A rejected editor changes nothing.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        DialogAnswerer answerer;
        answerer.answerNext([](QWidget *w) { qobject_cast<QDialog *>(w)->reject(); });
        QTest::mouseClick(field<QPushButton>(&dialog, "splitButton"), Qt::LeftButton);
        QTRY_VERIFY(answerer.answered());
        QCOMPARE(dialog.splitLines().size(), 1);
    }

    // Picking a known payee copies amount, direction, memo and category from its latest
    // transaction. Of the two stored here the one of February 1 wins, so -4567 fills in as 45.67
    // with payment checked. Date and check number belong to the new entry and stay.
    void payeeTemplate()
    {
        DialogsFixture fixture;
        QVERIFY(fixture.isValid());
        const QString account = fixture.addAccount(QStringLiteral("Main"));
        const QString fuel = fixture.addCategory(QStringLiteral("Fuel"));
        fixture.addTransaction(
            account, QDate(2024, 1, 1), QStringLiteral("Gas Station"), -1000, QString(), "old");
        fixture.addTransaction(
            account, QDate(2024, 2, 1), QStringLiteral("Gas Station"), -4567, fuel, "fill up");
        TransactionFormDialog dialog(fixture.app(), account);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // Date, check number and deposit are set before the payee is picked; only then can the end
        // of the test tell what the template overwrote and what it left alone.
        field<DateField>(&dialog, "dateField")->setDate(QDate(2024, 5, 5));
        QTest::keyClicks(field<QLineEdit>(&dialog, "checkNumberEdit"), QStringLiteral("55"));
        QTest::mouseClick(field<QRadioButton>(&dialog, "depositRadio"), Qt::LeftButton);

        auto *payee = field<QLineEdit>(&dialog, "payeeEdit");
        payee->setFocus();
        // Lower case and from the middle of the name: "station" has to find "Gas Station".
        QTest::keyClicks(payee, QStringLiteral("station"));
        QCompleter *completer = payee->completer();
        QTRY_VERIFY(completer->popup()->isVisible());
        // Two stored transactions share this payee, yet it is offered once.
        QCOMPARE(completer->completionCount(), 1);
        // The open popup takes the keys: Down moves to the first entry and Return picks it.
        QTest::keyClick(completer->popup(), Qt::Key_Down);
        QTest::keyClick(completer->popup(), Qt::Key_Return);
        QCOMPARE(payee->text(), QStringLiteral("Gas Station"));
        QCOMPARE(amountField(&dialog)->value(), 45.67);
        QVERIFY(field<QRadioButton>(&dialog, "paymentRadio")->isChecked());
        QCOMPARE(field<QLineEdit>(&dialog, "memoEdit")->text(), QStringLiteral("fill up"));
        // The item's data holds the category id, while its text is only for display.
        QCOMPARE(field<QComboBox>(&dialog, "categoryCombo")->currentData().toString(), fuel);
        QCOMPARE(field<DateField>(&dialog, "dateField")->date(), QDate(2024, 5, 5));
        QCOMPARE(field<QLineEdit>(&dialog, "checkNumberEdit")->text(), QStringLiteral("55"));
    }

    // Entries are ordered by their own name and not by the text shown: "Auto > Fuel" sorts as
    // Fuel, between Books and Zoo. "(none)" stays on top.
    void subcategoriesNamedWithParent()
    {
        DialogsFixture fixture;
        QVERIFY(fixture.isValid());
        const QString autoId = fixture.addCategory(QStringLiteral("Auto"));
        fixture.addCategory(QStringLiteral("Fuel"), autoId);
        fixture.addCategory(QStringLiteral("Books"));
        fixture.addCategory(QStringLiteral("Zoo"));
        TransactionFormDialog dialog(fixture.app(), fixture.addAccount(QStringLiteral("Main")));
        auto *combo = field<QComboBox>(&dialog, "categoryCombo");
        QStringList texts;
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
        QCOMPARE(texts, (QStringList { "(none)", "Auto", "Books", "Auto > Fuel", "Zoo" }));
    }

    // A category deleted since the transaction was filed is shown as such
    // and kept, not dropped on the next save.
    void deletedCategoryIsKept()
    {
        DialogsFixture fixture;
        QVERIFY(fixture.isValid());
        const QString account = fixture.addAccount(QStringLiteral("Main"));
        const QString old = fixture.addCategory(QStringLiteral("Hobbies"));
        const Transaction stored
            = fixture.addTransaction(account, QDate(2024, 1, 1), QStringLiteral("Kite"), -500, old);
        // Deleted only after the transaction was stored. The row survives a soft delete, so its
        // name can still be shown.
        QVERIFY(fixture.app()->categoryRepository()->softDelete(old));
        TransactionFormDialog dialog(fixture.app(), stored);
        QCOMPARE(
            field<QComboBox>(&dialog, "categoryCombo")->currentText(), QStringLiteral("Hobbies (deleted)"));
        QCOMPARE(dialog.transaction().categoryId, old);
    }

    // Yen has no smaller unit, so the factor of 100 used for dollars must not apply: a stored
    // -1500 shows as 1500, and a typed 2000 comes back as -2000.
    void wholeYen()
    {
        DialogsFixture fixture;
        QVERIFY(fixture.isValid());
        const QString account = fixture.addAccount(QStringLiteral("Yen"), Currency::JPY);
        const Transaction stored
            = fixture.addTransaction(account, QDate(2024, 1, 1), QStringLiteral("Ramen"), -1500);
        TransactionFormDialog dialog(fixture.app(), stored);
        QCOMPARE(amountField(&dialog)->value(), 1500.0);
        QCOMPARE(amountField(&dialog)->decimals(), 0);
        QCOMPARE(amountField(&dialog)->prefix(), QStringLiteral("¥ "));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        typeAmount(&dialog, QStringLiteral("2000"));
        QCOMPARE(dialog.transaction().amount, Q_INT64_C(-2000));

        // The split editor works in whole yen too.
        DialogAnswerer answerer;
        answerer.answerNext([](QWidget *w) {
            auto *editor = qobject_cast<SplitEditorDialog *>(w);
            QVERIFY(editor);
            // The total is the 2000 just typed, not the 1500 stored. The label has no blank after
            // the sign, unlike the field's prefix.
            QCOMPARE(editor->findChild<QLabel *>(QStringLiteral("totalLabel"))->text(),
                QStringLiteral("Total: ¥2,000"));
            editor->reject();
        });
        QTest::mouseClick(field<QPushButton>(&dialog, "splitButton"), Qt::LeftButton);
        QTRY_VERIFY(answerer.answered());
    }

    // QDialog turns Escape into reject(), so the key is sent to the form itself and not to a
    // button.
    void cancelRejects()
    {
        DialogsFixture fixture;
        QVERIFY(fixture.isValid());
        TransactionFormDialog dialog(fixture.app(), fixture.addAccount(QStringLiteral("Main")));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
};

// QTEST_MAIN sets up the QApplication that widgets need. The moc include below it is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestTransactionFormDialog)
#include "tst_transactionformdialog.moc"
