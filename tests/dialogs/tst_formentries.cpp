/*
 * Opens the transaction form and the recurring form through one small wrapper, so that the same
 * table rows test both. openEdit() builds a dialog over existing data, the test edits its category
 * or amount widgets, and OpenForm reads back what the form would save. A category typed as text
 * must resolve to a known category, to none when cleared, or be refused with a message that leaves
 * the form open. Large amounts must pass through unchanged, and a recurring form without an
 * account must not be accepted. Every test that opens a form has its own DialogsFixture, so no
 * rows are shared between them.
 */
#include "AppState.h"
#include "DialogAnswerer.h"
#include "DialogTestUtil.h"
#include "DialogsFixture.h"
#include "RecurringFormDialog.h"
#include "RecurringRepository.h"
#include "RegisterText.h"
#include "TransactionFormDialog.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>

namespace {

// Goes through the test tables as an int and is cast back in the tests, so it needs no metatype
// declaration.
enum class Form { Transaction, Recurring };

// One form of either kind over a stored row filed under Food.
struct OpenForm
{
    // Owns the dialog. The tests declare the fixture first, so this is destroyed before the
    // service container the dialog was given.
    std::unique_ptr<QDialog> dialog;
    // Asks the form for its current result and not for the row it was opened on. The dialog must
    // be one of the two kinds: whatever is not a transaction form is taken to be a recurring one,
    // and that cast is not checked for null.
    QString categoryId() const
    {
        if (auto *form = qobject_cast<TransactionFormDialog *>(dialog.get()))
            return form->transaction().categoryId;
        return qobject_cast<RecurringFormDialog *>(dialog.get())->recurring().categoryId;
    }
    // In signed minor units, negative for a payment, whereas the amount box shows the value
    // without its sign.
    qint64 amount() const
    {
        if (auto *form = qobject_cast<TransactionFormDialog *>(dialog.get()))
            return form->transaction().amount;
        return qobject_cast<RecurringFormDialog *>(dialog.get())->recurring().amount;
    }
    // Searches by type alone and gets the first match, so adding another QDoubleSpinBox to either
    // form could change which one is returned.
    QDoubleSpinBox *amountBox() const { return dialog->findChild<QDoubleSpinBox *>(); }
};

// A transaction is written to the database before its form opens; a recurring item is built in
// memory and handed straight to its form. Both get the same payee, date, amount and category,
// which lets one test body serve either kind.
OpenForm openEdit(
    DialogsFixture &fx, Form form, const QString &account, const QString &categoryId, qint64 amount)
{
    OpenForm open;
    if (form == Form::Transaction) {
        const Transaction stored
            = fx.addTransaction(account, QDate(2024, 6, 1), QStringLiteral("Grocer"), amount, categoryId);
        open.dialog = std::make_unique<TransactionFormDialog>(fx.app(), stored);
    } else {
        RecurringTransaction item;
        item.id = DialogsFixture::newId();
        item.accountId = account;
        item.payee = QStringLiteral("Grocer");
        item.amount = amount;
        item.categoryId = categoryId;
        item.startDate = QDate(2024, 6, 1);
        item.nextDueDate = item.startDate;
        open.dialog = std::make_unique<RecurringFormDialog>(fx.app(), item);
    }
    return open;
}

} // namespace

// What the transaction and recurring forms save is what the user sees in
// them: the category text as left, and amounts as large as the register
// takes, never clamped.
class TestFormEntries final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestEnvironment::pinLocaleAndTimeZone(); }

    void categoryTextDecides_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("typed");
        // Category ids are generated anew in each run, so the table holds a key, "food" or
        // "utilities", that the test translates into an id. An empty key stands for no category.
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("refused");
        for (const Form form : { Form::Transaction, Form::Recurring }) {
            const QString kind
                = form == Form::Transaction ? QStringLiteral("transaction") : QStringLiteral("recurring");
            // The name's bytes live until the end of the statement that
            // adds the row, which copies them.
            const auto row = [&kind](const char *name) {
                return (kind + QLatin1String(": ") + QLatin1String(name)).toUtf8();
            };
            QTest::newRow(row("typed over").constData())
                << int(form) << QStringLiteral("Utilities") << QStringLiteral("utilities") << false;
            // Differs from the stored name only in its first letter, so the lookup must ignore
            // case to find Utilities.
            QTest::newRow(row("other letter case").constData())
                << int(form) << QStringLiteral("utilities") << QStringLiteral("utilities") << false;
            // An empty typed text makes the test delete the shown name instead of typing. The
            // result must be no category, not the Food that was loaded.
            QTest::newRow(row("cleared").constData()) << int(form) << QString() << QString() << false;
            QTest::newRow(row("unknown name").constData())
                << int(form) << QStringLiteral("Zither") << QStringLiteral("food") << true;
        }
    }

    // All rows start from a form showing Food. Accepted rows end with a closed dialog and the
    // expected id; the refused row ends with a message naming the typed text and the form still
    // open.
    void categoryTextDecides()
    {
        QFETCH(int, form);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        QFETCH(bool, refused);
        DialogsFixture fixture;
        QVERIFY(fixture.isValid());
        const QString account = fixture.addAccount(QStringLiteral("Main"));
        const QString food = fixture.addCategory(QStringLiteral("Food"));
        const QString utilities = fixture.addCategory(QStringLiteral("Utilities"));
        const QString expectedId = expected == QLatin1String("food") ? food
            : expected == QLatin1String("utilities")                 ? utilities
                                                                     : QString();
        OpenForm open = openEdit(fixture, Form(form), account, food, -4500);
        open.dialog->show();
        QVERIFY(QTest::qWaitForWindowActive(open.dialog.get()));
        auto *category = field<QComboBox>(open.dialog.get(), "categoryCombo");
        QCOMPARE(category->currentText(), QStringLiteral("Food"));

        // The user types over the shown name without picking from the list.
        category->setFocus();
        // Without the selection the keys would be added to "Food" instead of replacing it.
        category->lineEdit()->selectAll();
        if (typed.isEmpty())
            QTest::keyClick(category->lineEdit(), Qt::Key_Delete);
        else
            QTest::keyClicks(category->lineEdit(), typed);
        // Typing may have opened the completion list. An open popup takes mouse input, so the
        // press on OK might merely close it.
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->hide();
        // The reply is arranged before OK is pressed, because a modal message box would hold up
        // the test until something closed it. The answerer exists in accepted rows too, to prove
        // that no box was answered there.
        DialogAnswerer answerer;
        if (refused)
            answerer.pressNext(QMessageBox::Ok);
        pressOk(open.dialog.get());
        if (refused) {
            QTRY_VERIFY(answerer.answered());
            QVERIFY(answerer.lastText().contains(typed));
            // The form stays open with the text as typed.
            QVERIFY(open.dialog->isVisible());
            // A QDialog starts with the result Rejected, so this shows that accept() did not take
            // effect; the visibility check above is what shows the form was not closed.
            QCOMPARE(open.dialog->result(), int(QDialog::Rejected));
            QCOMPARE(category->currentText(), typed);
            return;
        }
        QVERIFY(!answerer.answered());
        QCOMPARE(open.dialog->result(), int(QDialog::Accepted));
        QCOMPARE(open.categoryId(), expectedId);
    }

    void largeAmountsAreKept_data()
    {
        QTest::addColumn<int>("form");
        QTest::newRow("transaction") << int(Form::Transaction);
        QTest::newRow("recurring") << int(Form::Recurring);
    }

    void largeAmountsAreKept()
    {
        QFETCH(int, form);
        DialogsFixture fixture;
        QVERIFY(fixture.isValid());
        const QString account = fixture.addAccount(QStringLiteral("Main"));
        // 500,000,000.00: the register takes it, so the forms must too.
        OpenForm open = openEdit(fixture, Form(form), account, QString(), Q_INT64_C(-50000000000));
        // The box shows the size of the amount: -50,000,000,000 cents appear as 500,000,000.00.
        // The minus sign must come back when the amount is read.
        QCOMPARE(open.amountBox()->value(), 500000000.0);
        QCOMPARE(open.amount(), Q_INT64_C(-50000000000));
        // The largest amount the register takes can be typed as well.
        QCOMPARE(open.amountBox()->maximum() * 100, double(maxRegisterAmount(Currency::USD)));
        open.dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(open.dialog.get()));
        open.amountBox()->setFocus();
        open.amountBox()->selectAll();
        // Becomes 12,345,678,901,234 cents. That is well below 2^53, about 9.0e15, so a double
        // still tells neighbouring cents apart. The result is negative because the form was opened
        // on a negative amount.
        QTest::keyClicks(open.amountBox(), QStringLiteral("123456789012.34"));
        QCOMPARE(open.amount(), Q_INT64_C(-12345678901234));
    }

    // Covers both sides of the rule: with no accounts, OK is disabled and a hint explains why;
    // with one, OK is enabled and the hint is hidden.
    void recurringNeedsAnAccount()
    {
        DialogsFixture fixture;
        QVERIFY(fixture.isValid());
        RecurringFormDialog dialog(fixture.app());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QPushButton *ok = dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
        QVERIFY(!ok->isEnabled());
        auto *hint = field<QLabel>(&dialog, "accountHint");
        QVERIFY(hint && hint->isVisible());
        QCOMPARE(
            hint->text(), QStringLiteral("Create an account first: a recurring transaction posts into one."));
        // Return normally triggers the default button. With OK disabled it must not get around the
        // check.
        QTest::keyClick(&dialog, Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));

        // With an account there is nothing to refuse.
        fixture.addAccount(QStringLiteral("Main"));
        // A second dialog is opened because the account was added after the first was built;
        // nothing here expects an open form to notice it.
        RecurringFormDialog withAccount(fixture.app());
        withAccount.show();
        QVERIFY(QTest::qWaitForWindowExposed(&withAccount));
        QVERIFY(withAccount.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->isEnabled());
        QVERIFY(!field<QLabel>(&withAccount, "accountHint")->isVisible());
    }
};

// The moc include that follows is needed because the Q_OBJECT class is defined in this source
// file.
QTEST_MAIN(TestFormEntries)
#include "tst_formentries.moc"
