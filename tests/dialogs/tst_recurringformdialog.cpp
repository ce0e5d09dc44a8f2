/*
 * Checks what RecurringFormDialog shows for new, stored and memorized items, and what its
 * recurring() then returns. Each test sets up accounts, and where needed categories or
 * transactions, in its own DialogsFixture before it opens the dialog, since the form is filled
 * from them. Amounts are shown unsigned, with the payment and deposit radio buttons carrying the
 * sign. The rules with most cases concern the schedule: an edit keeps its next due date unless the
 * start date changes, and dates before 2000 are replaced. References to deleted accounts and
 * categories must survive an edit.
 */
#include "AccountRepository.h"
#include "AppState.h"
#include "CategoryRepository.h"
#include "DialogTestUtil.h"
#include "DialogsFixture.h"
#include "RecurringFormDialog.h"

#include <QCheckBox>
#include <QCompleter>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStringListModel>
#include <QTest>

#include <memory>

namespace {

// An item whose schedule has already moved on: it started on 1 January and is next due on 1 April.
// It is not written to the database, since the form takes the item itself. The tests change single
// fields of it to set up their case.
RecurringTransaction storedItem(const QString &accountId)
{
    RecurringTransaction r;
    r.id = DialogsFixture::newId();
    r.accountId = accountId;
    r.payee = QStringLiteral("Landlord");
    r.memo = QStringLiteral("flat");
    r.amount = -120000;
    r.frequency = Frequency::Monthly;
    r.startDate = QDate(2024, 1, 1);
    r.nextDueDate = QDate(2024, 4, 1);
    r.autoPost = true;
    r.isActive = true;
    // Not an account of the fixture. It is a marker value that the form has to carry through an
    // edit untouched, like the server id below.
    r.transferDestAccountId = QStringLiteral("dest");
    r.version = 5;
    r.serverId = QStringLiteral("srv");
    r.createdAt = QDateTime(QDate(2023, 12, 20), QTime(12, 0), Qt::UTC);
    return r;
}

// Gives an empty list when the completer's model is not a QStringListModel, so a change of model
// type shows up as a failed comparison instead of a crash. The line edit must already have a
// completer.
QStringList completions(QLineEdit *payee)
{
    auto *model = qobject_cast<QStringListModel *>(payee->completer()->model());
    return model ? model->stringList() : QStringList();
}

} // namespace

class TestRecurringFormDialog final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestEnvironment::pinLocaleAndTimeZone(); }

    // The expected account is the first one added, and payment is the default direction. The end
    // date is off and its edit disabled until the check box is ticked.
    void newFormDefaults()
    {
        DialogsFixture fixture;
        QVERIFY(fixture.isValid());
        const QString first = fixture.addAccount(QStringLiteral("First"));
        fixture.addAccount(QStringLiteral("Second"));
        RecurringFormDialog dialog(fixture.app());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("New Recurring Transaction"));
        QCOMPARE(field<QDateEdit>(&dialog, "startDateEdit")->date(), QDate::currentDate());
        QCOMPARE(field<QComboBox>(&dialog, "frequencyCombo")->currentText(), QStringLiteral("Monthly"));
        QVERIFY(field<QCheckBox>(&dialog, "activeCheck")->isChecked());
        QVERIFY(!field<QCheckBox>(&dialog, "autoPostCheck")->isChecked());
        QVERIFY(!field<QCheckBox>(&dialog, "hasEndDateCheck")->isChecked());
        QVERIFY(!field<QDateEdit>(&dialog, "endDateEdit")->isEnabled());
        QCOMPARE(field<QComboBox>(&dialog, "accountCombo")->currentData().toString(), first);
        QVERIFY(field<QRadioButton>(&dialog, "paymentRadio")->isChecked());
        QCOMPARE(field<QDoubleSpinBox>(&dialog, "amountSpin")->prefix(), QStringLiteral("$ "));
        QCOMPARE(field<QComboBox>(&dialog, "categoryCombo")->currentText(), QStringLiteral("(none)"));
    }

    // Mixes mouse picks, typed keys and direct setters, then accepts with OK and checks the fields
    // of the finished item.
    void newItemFromKeyboard()
    {
        DialogsFixture fixture;
        QVERIFY(fixture.isValid());
        fixture.addAccount(QStringLiteral("First"));
        const QString second = fixture.addAccount(QStringLiteral("Second"));
        const QString gym = fixture.addCategory(QStringLiteral("Gym"));
        RecurringFormDialog dialog(fixture.app());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto *payee = field<QLineEdit>(&dialog, "payeeEdit");
        QTRY_COMPARE(QApplication::focusWidget(), payee);
        // Second is picked because First is the default; the account id checked below would
        // otherwise prove nothing about the choice.
        QVERIFY(pickWithMouse(field<QComboBox>(&dialog, "accountCombo"), QStringLiteral("Second")));
        QTest::keyClicks(payee, QStringLiteral(" Fitness Club "));
        auto *amount = field<QDoubleSpinBox>(&dialog, "amountSpin");
        amount->setFocus();
        QTest::keyClick(amount, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(amount, QStringLiteral("29.99"));
        auto *category = field<QComboBox>(&dialog, "categoryCombo");
        // Looked up by the id held as item data, so the test does not depend on how the category's
        // name is displayed.
        category->setCurrentIndex(category->findData(gym));
        QVERIFY(pickWithMouse(field<QComboBox>(&dialog, "frequencyCombo"), QStringLiteral("Bi-weekly")));
        field<QDateEdit>(&dialog, "startDateEdit")->setDate(QDate(2024, 6, 1));
        QTest::mouseClick(field<QCheckBox>(&dialog, "autoPostCheck"), Qt::LeftButton);
        // Taken a second early, so that a creation time stored in whole seconds does not count as
        // earlier.
        const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
        pressOk(&dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));

        const RecurringTransaction r = dialog.recurring();
        QVERIFY(isBracelessUuid(r.id));
        QCOMPARE(r.accountId, second);
        QCOMPARE(r.payee, QStringLiteral("Fitness Club"));
        // 29.99 typed with the default payment direction is saved as -2999 cents.
        QCOMPARE(r.amount, Q_INT64_C(-2999));
        QCOMPARE(r.categoryId, gym);
        QCOMPARE(r.frequency, Frequency::Biweekly);
        QCOMPARE(r.startDate, QDate(2024, 6, 1));
        // A new item has no history, so it first falls due on its start date.
        QCOMPARE(r.nextDueDate, QDate(2024, 6, 1));
        QVERIFY(!r.endDate);
        QVERIFY(r.autoPost);
        QVERIFY(r.isActive);
        QCOMPARE(r.version, 1);
        QVERIFY(r.createdAt >= before);
        QCOMPARE(r.syncStatus, SyncStatus::Pending);
    }

    void editKeepsOrRestartsSchedule_data()
    {
        QTest::addColumn<QDate>("newStart");
        QTest::addColumn<QDate>("nextDue");
        // Sets the start date the item already has. That must not count as a change, so the
        // schedule keeps its progress and stays due on 1 April.
        QTest::newRow("start untouched") << QDate(2024, 1, 1) << QDate(2024, 4, 1);
        // A real change restarts the schedule: the next due date drops from 1 April to the new
        // start, 15 February.
        QTest::newRow("start changed") << QDate(2024, 2, 15) << QDate(2024, 2, 15);
    }

    // Besides the two dates, checks that identity, creation time and the fields left alone come
    // back as stored.
    void editKeepsOrRestartsSchedule()
    {
        QFETCH(QDate, newStart);
        QFETCH(QDate, nextDue);
        DialogsFixture fixture;
        QVERIFY(fixture.isValid());
        const QString account = fixture.addAccount(QStringLiteral("Main"));
        const RecurringTransaction original = storedItem(account);
        RecurringFormDialog dialog(fixture.app(), original);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Edit Recurring Transaction"));
        QVERIFY(field<QRadioButton>(&dialog, "paymentRadio")->isChecked());
        // -120000 cents are shown as 1200.00, with the minus sign expressed by the payment button.
        QCOMPARE(field<QDoubleSpinBox>(&dialog, "amountSpin")->value(), 1200.0);
        QVERIFY(field<QCheckBox>(&dialog, "autoPostCheck")->isChecked());
        field<QDateEdit>(&dialog, "startDateEdit")->setDate(newStart);
        const RecurringTransaction r = dialog.recurring();
        QCOMPARE(r.id, original.id);
        QCOMPARE(r.createdAt, original.createdAt);
        QCOMPARE(r.startDate, newStart);
        QCOMPARE(r.nextDueDate, nextDue);
        // The stored version is 5 and the edited item carries 6: the form itself counts an edit as
        // a new version, so whoever saves the result must take that into account.
        QCOMPARE(r.version, 6);
        QCOMPARE(r.transferDestAccountId, original.transferDestAccountId);
        QCOMPARE(r.serverId, original.serverId);
        QCOMPARE(r.payee, original.payee);
        QCOMPARE(r.memo, original.memo);
        QCOMPARE(r.amount, original.amount);
    }

    // The seed has no id and no creation time, and the dialog must supply both. The payee, the
    // dates and the amount come from the seed, and the user changes just the frequency.
    void memorizeTransaction()
    {
        DialogsFixture fixture;
        QVERIFY(fixture.isValid());
        const QString account = fixture.addAccount(QStringLiteral("Main"));
        RecurringTransaction seed;
        seed.accountId = account;
        seed.payee = QStringLiteral("Water Co");
        seed.amount = -4200;
        seed.frequency = Frequency::Monthly;
        seed.startDate = QDate(2024, 3, 15);
        seed.nextDueDate = QDate(2024, 3, 15);
        seed.version = 1;
        // The factory returns a bare pointer to a dialog without a parent here, so the test takes
        // ownership to have it deleted.
        std::unique_ptr<RecurringFormDialog> dialog(
            RecurringFormDialog::createFromTransaction(fixture.app(), seed));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Memorize Transaction"));
        QVERIFY(pickWithMouse(field<QComboBox>(dialog.get(), "frequencyCombo"), QStringLiteral("Quarterly")));
        const RecurringTransaction r = dialog->recurring();
        QVERIFY(isBracelessUuid(r.id));
        QVERIFY(r.createdAt.isValid());
        QCOMPARE(r.startDate, QDate(2024, 3, 15));
        QCOMPARE(r.nextDueDate, QDate(2024, 3, 15));
        QCOMPARE(r.frequency, Frequency::Quarterly);
        // Stays at 1: a memorized item counts as new, so its version is not raised as it is for an
        // edit.
        QCOMPARE(r.version, 1);
        QCOMPARE(r.amount, Q_INT64_C(-4200));
        // Each call makes another id while the item is new, so one result must be kept and reused.
        QVERIFY(dialog->recurring().id != r.id);
    }

    // Covers an early next due date on its own, then an early start date as well. Values are
    // repaired when recurring() is called, each with a warning, instead of the form refusing them.
    void earlyDatesAreRepaired()
    {
        DialogsFixture fixture;
        QVERIFY(fixture.isValid());
        RecurringTransaction original = storedItem(fixture.addAccount(QStringLiteral("Main")));
        original.startDate = QDate(2024, 1, 1);
        original.nextDueDate = QDate(1999, 6, 1);
        {
            // The schedule continues from a next due date before 2000: it
            // becomes the start date.
            RecurringFormDialog dialog(fixture.app(), original);
            // Must come before the call that logs. It also acts as a check, since Qt Test fails a
            // test whose announced message does not arrive.
            QTest::ignoreMessage(
                QtWarningMsg, QRegularExpression(QStringLiteral("rejecting invalid nextDueDate")));
            const RecurringTransaction r = dialog.recurring();
            QCOMPARE(r.nextDueDate, QDate(2024, 1, 1));
        }
        RecurringFormDialog dialog(fixture.app(), original);
        // One day before 2000. The start date is rejected and becomes today; the next due date is
        // rejected too and takes the repaired start date, so both end up as today. That is why two
        // warnings are announced.
        field<QDateEdit>(&dialog, "startDateEdit")->setDate(QDate(1999, 12, 31));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("rejecting invalid startDate")));
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QStringLiteral("rejecting invalid nextDueDate")));
        const RecurringTransaction r = dialog.recurring();
        QCOMPARE(r.startDate, QDate::currentDate());
        QCOMPARE(r.nextDueDate, QDate::currentDate());
    }

    // "Has end date" starts at the start date, never at the edit's own
    // initial date.
    void endDateStartsAtTheStartDate()
    {
        DialogsFixture fixture;
        QVERIFY(fixture.isValid());
        fixture.addAccount(QStringLiteral("Main"));
        RecurringFormDialog dialog(fixture.app());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Set before the box is ticked, since ticking is what copies the start date into the end
        // date edit.
        field<QDateEdit>(&dialog, "startDateEdit")->setDate(QDate(2025, 2, 3));
        auto *hasEnd = field<QCheckBox>(&dialog, "hasEndDateCheck");
        QTest::mouseClick(hasEnd, Qt::LeftButton);
        QVERIFY(hasEnd->isChecked());
        auto *endEdit = field<QDateEdit>(&dialog, "endDateEdit");
        QVERIFY(endEdit->isEnabled());
        QCOMPARE(endEdit->date(), QDate(2025, 2, 3));
        // The expected value is spelled out as an optional because QCOMPARE wants the same type on
        // both sides.
        QCOMPARE(dialog.recurring().endDate, std::optional<QDate>(QDate(2025, 2, 3)));
        QTest::mouseClick(hasEnd, Qt::LeftButton);
        QVERIFY(!endEdit->isEnabled());
        // The check box decides whether there is an end date; whatever date the disabled edit
        // holds must not be saved.
        QVERIFY(!dialog.recurring().endDate);
    }

    // A stored end date must tick the box and fill the edit on loading, and unticking must clear
    // it from the result.
    void storedEndDateLoadsAndCanBeRemoved()
    {
        DialogsFixture fixture;
        QVERIFY(fixture.isValid());
        RecurringTransaction original = storedItem(fixture.addAccount(QStringLiteral("Main")));
        original.endDate = QDate(2024, 12, 31);
        RecurringFormDialog dialog(fixture.app(), original);
        QVERIFY(field<QCheckBox>(&dialog, "hasEndDateCheck")->isChecked());
        QCOMPARE(field<QDateEdit>(&dialog, "endDateEdit")->date(), QDate(2024, 12, 31));
        QCOMPARE(dialog.recurring().endDate, std::optional<QDate>(QDate(2024, 12, 31)));
        field<QCheckBox>(&dialog, "hasEndDateCheck")->setChecked(false);
        QVERIFY(!dialog.recurring().endDate);
    }

    // Bakery is known when the form opens; Cafe is added behind its back and appears once the
    // account is switched. Both payees were used in First yet are offered with Second chosen, so
    // the list is not narrowed to the account: the switch is merely when it is read again.
    void payeeCompleterFollowsTheAccount()
    {
        DialogsFixture fixture;
        QVERIFY(fixture.isValid());
        const QString first = fixture.addAccount(QStringLiteral("First"));
        fixture.addAccount(QStringLiteral("Second"));
        fixture.addTransaction(first, QDate(2024, 1, 1), QStringLiteral("Bakery"), -100);
        RecurringFormDialog dialog(fixture.app());
        auto *payee = field<QLineEdit>(&dialog, "payeeEdit");
        // Kept just to compare addresses. The old model may be gone after the switch, so it must
        // not be used through this pointer.
        const QAbstractItemModel *before = payee->completer()->model();
        QCOMPARE(completions(payee), QStringList { QStringLiteral("Bakery") });
        fixture.addTransaction(first, QDate(2024, 1, 2), QStringLiteral("Cafe"), -100);
        auto *accounts = field<QComboBox>(&dialog, "accountCombo");
        accounts->setCurrentIndex(1);
        QVERIFY(payee->completer()->model() != before);
        QCOMPARE(completions(payee), (QStringList { QStringLiteral("Bakery"), QStringLiteral("Cafe") }));
        QCOMPARE(payee->completer()->filterMode(), Qt::MatchContains);
        QCOMPARE(payee->completer()->maxVisibleItems(), 10);
    }

    // The sign picks the radio button: +2500 cents load as a deposit of 25.00. Switching to
    // payment leaves the number shown alone and turns the result into -2500.
    void depositLoadsAsDeposit()
    {
        DialogsFixture fixture;
        QVERIFY(fixture.isValid());
        RecurringTransaction original = storedItem(fixture.addAccount(QStringLiteral("Main")));
        original.amount = 2500;
        RecurringFormDialog dialog(fixture.app(), original);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(field<QRadioButton>(&dialog, "depositRadio")->isChecked());
        QCOMPARE(field<QDoubleSpinBox>(&dialog, "amountSpin")->value(), 25.0);
        QTest::mouseClick(field<QRadioButton>(&dialog, "paymentRadio"), Qt::LeftButton);
        QCOMPARE(dialog.recurring().amount, Q_INT64_C(-2500));
    }

    // An item of a deleted account stays on that account unless the user
    // moves it.
    void deletedAccountIsNotSwapped()
    {
        DialogsFixture fixture;
        QVERIFY(fixture.isValid());
        const QString live = fixture.addAccount(QStringLiteral("Live"));
        const QString gone = fixture.addAccount(QStringLiteral("Old Card"));
        // Deleted before the dialog is built, because the form has to find out on loading that its
        // account is no longer among the live ones. The name must still be readable to appear with
        // the "(deleted)" mark.
        QVERIFY(fixture.app()->accountRepository()->softDelete(gone));
        RecurringFormDialog dialog(fixture.app(), storedItem(gone));
        auto *accounts = field<QComboBox>(&dialog, "accountCombo");
        QCOMPARE(accounts->currentText(), QStringLiteral("Old Card (deleted)"));
        QCOMPARE(dialog.recurring().accountId, gone);
        // An explicit choice by the user does move the item, so the deleted account is kept as a
        // default and not forced.
        accounts->setCurrentIndex(accounts->findData(live));
        QCOMPARE(dialog.recurring().accountId, live);
    }

    // The same rule for categories: the deleted one is shown with a mark and its id is saved
    // again, so that an unrelated edit does not silently unfile the item.
    void deletedCategoryIsKept()
    {
        DialogsFixture fixture;
        QVERIFY(fixture.isValid());
        RecurringTransaction original = storedItem(fixture.addAccount(QStringLiteral("Main")));
        original.categoryId = fixture.addCategory(QStringLiteral("Rent"));
        QVERIFY(fixture.app()->categoryRepository()->softDelete(original.categoryId));
        RecurringFormDialog dialog(fixture.app(), original);
        QCOMPARE(field<QComboBox>(&dialog, "categoryCombo")->currentText(), QStringLiteral("Rent (deleted)"));
        QCOMPARE(dialog.recurring().categoryId, original.categoryId);
    }

    void wholeYen()
    {
        DialogsFixture fixture;
        QVERIFY(fixture.isValid());
        // Added first so that the default account is in dollars. The yen prefix and scale can then
        // come only from the item's own account.
        fixture.addAccount(QStringLiteral("Dollars"));
        const QString yen = fixture.addAccount(QStringLiteral("Yen"), Currency::JPY);
        RecurringTransaction original = storedItem(yen);
        original.amount = -80000;
        RecurringFormDialog dialog(fixture.app(), original);
        auto *amount = field<QDoubleSpinBox>(&dialog, "amountSpin");
        // 80000 minor units are 80000 yen; treating them as cents would show 800.00.
        QCOMPARE(amount->value(), 80000.0);
        QCOMPARE(amount->decimals(), 0);
        QCOMPARE(amount->prefix(), QStringLiteral("¥ "));
        QCOMPARE(dialog.recurring().amount, Q_INT64_C(-80000));
    }
};

// Creates the QApplication and runs the slots. The moc include below belongs to the Q_OBJECT class
// defined in this source file.
QTEST_MAIN(TestRecurringFormDialog)
#include "tst_recurringformdialog.moc"
