/*
 * Fills in the account form the way a user would, with keys, mouse picks and direct widget calls,
 * and checks the Account that dialog.account() builds from it. Widgets are fetched by name through
 * field(), so renaming one in the dialog breaks these tests. A new form has to supply an id,
 * timestamps and sync state itself, while an edit form has to carry over what the stored account
 * already had. Amounts cross between the text shown and integer minor units, whose scale depends
 * on the currency. Tests that press keys show the dialog and wait for it to become active first.
 */
#include "AccountFormDialog.h"
#include "DialogTestUtil.h"
#include "Money.h"
#include "TestEnvironment.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

class TestAccountFormDialog final : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other slots. The amounts typed with a dot and the M/d/yyyy
    // format checked below depend on a known locale.
    void initTestCase() { TestEnvironment::pinLocaleAndTimeZone(); }

    void newDialogDefaults()
    {
        AccountFormDialog dialog;
        dialog.show();
        // Keyboard focus is given within an active window, so the focus check below would be
        // unreliable without this wait.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("New Account"));
        auto *name = field<QLineEdit>(&dialog, "nameEdit");
        // Polls rather than comparing once, because focus can arrive some events after activation.
        QTRY_COMPARE(QApplication::focusWidget(), name);
        QVERIFY(name->text().isEmpty());
        QCOMPARE(name->placeholderText(), QStringLiteral("Account name"));
        QCOMPARE(field<QComboBox>(&dialog, "typeCombo")->currentText(), QStringLiteral("Checking"));
        QCOMPARE(field<QComboBox>(&dialog, "currencyCombo")->currentText(), QStringLiteral("USD ($)"));
        auto *balance = field<QDoubleSpinBox>(&dialog, "balanceSpin");
        QCOMPARE(balance->value(), 0.0);
        QCOMPARE(balance->prefix(), QStringLiteral("$ "));
        QCOMPARE(balance->decimals(), 2);
        // The register's largest amount, either way.
        QCOMPARE(balance->minimum(), -999999999999.99);
        QCOMPARE(balance->maximum(), 999999999999.99);
        QCOMPARE(dialog.asOfDate(), QDate::currentDate());
        QVERIFY(field<QDateEdit>(&dialog, "asOfEdit")->calendarPopup());
        QCOMPARE(field<QLineEdit>(&dialog, "last4Edit")->maxLength(), 4);
        QVERIFY(dialog.minimumWidth() >= 400);
    }

    // Typed from the keyboard, accepted with the mouse.
    void newAccountFromKeyboard()
    {
        AccountFormDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto *name = field<QLineEdit>(&dialog, "nameEdit");
        QTRY_COMPARE(QApplication::focusWidget(), name);
        // Set one second early so that a timestamp cut to whole seconds still passes the >= checks
        // below.
        const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
        // The outer blanks are typed on purpose: the saved name must come back without them.
        QTest::keyClicks(name, QStringLiteral("  Everyday Checking  "));
        QTest::keyClick(name, Qt::Key_Tab); // type combo
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down); // Savings
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // currency
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // balance
        auto *balance = field<QDoubleSpinBox>(&dialog, "balanceSpin");
        // Focus may sit on the spin box or on the line edit inside it. The check also pins the tab
        // order: with another order, the amount below would be typed into a different widget.
        QVERIFY(
            QApplication::focusWidget() == balance || QApplication::focusWidget()->parentWidget() == balance);
        // Selects the default amount so that the typed one replaces it instead of being inserted
        // into it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("-1234.56"));
        QTest::keyClicks(field<QLineEdit>(&dialog, "institutionEdit"), QStringLiteral(" First Bank "));
        // Five characters against a limit of four: the 5 is dropped and "12a4" remains. Letters
        // are accepted, so the field is not digits only.
        QTest::keyClicks(field<QLineEdit>(&dialog, "last4Edit"), QStringLiteral("12a45"));
        pressOk(&dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));

        const Account account = dialog.account();
        QCOMPARE(account.name, QStringLiteral("Everyday Checking"));
        QCOMPARE(account.type, AccountType::Savings);
        QCOMPARE(account.currency, Currency::USD);
        // -1234.56 dollars times 100 cents gives -123456.
        QCOMPARE(account.startingBalance, Q_INT64_C(-123456));
        QCOMPARE(account.institution, QStringLiteral("First Bank"));
        QCOMPARE(account.accountNumberLast4, QStringLiteral("12a4"));
        QVERIFY(isBracelessUuid(account.id));
        QVERIFY(account.createdAt >= before);
        QVERIFY(account.updatedAt >= before);
        QCOMPARE(account.createdAt.timeSpec(), Qt::UTC);
        QCOMPARE(account.syncStatus, SyncStatus::Pending);
        QCOMPARE(account.version, 1);
        QCOMPARE(account.sortOrder, 0);
        QVERIFY(!account.isShared);
        QVERIFY(account.serverId.isEmpty());
        QVERIFY(!account.deletedAt);
        // A new form makes a fresh id on each of these two calls, so a caller must call account()
        // once and keep the result; calling again to save and then to refer to the row would give
        // two different ids.
        QVERIFY(dialog.account().id != account.id);
    }

    // Each row pairs a currency with the prefix and decimals the balance box must switch to, and
    // the typed text with the minor units it must be saved as.
    void startingBalanceByCurrency_data()
    {
        QTest::addColumn<QString>("currencyText");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Currency>("currency");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<qint64>("minorUnits");
        QTest::newRow("usd cents") << "USD ($)"
                                   << "1000.25" << Currency::USD << "$ " << 2 << Q_INT64_C(100025);
        // A negative amount below one unit: -0.07 euros must keep its sign and become -7 cents.
        QTest::newRow("eur cents") << "EUR (€)"
                                   << "-0.07" << Currency::EUR << "€ " << 2 << Q_INT64_C(-7);
        // Yen has no decimals, so 1000 typed is saved as 1000; the scale of the cent currencies
        // would make it 100000.
        QTest::newRow("jpy whole yen") << "JPY (¥)"
                                       << "1000" << Currency::JPY << "¥ " << 0 << Q_INT64_C(1000);
        QTest::newRow("jpy large") << "JPY (¥)"
                                   << "-250000" << Currency::JPY << "¥ " << 0 << Q_INT64_C(-250000);
    }

    void startingBalanceByCurrency()
    {
        QFETCH(QString, currencyText);
        QFETCH(QString, typed);
        QFETCH(Currency, currency);
        QFETCH(QString, prefix);
        QFETCH(int, decimals);
        QFETCH(qint64, minorUnits);

        AccountFormDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto *currencyCombo = field<QComboBox>(&dialog, "currencyCombo");
        // The row's text must match the item exactly, symbol included. For an unknown text
        // findText() gives -1, which would leave the combo with nothing chosen.
        currencyCombo->setCurrentIndex(currencyCombo->findText(currencyText));
        auto *balance = field<QDoubleSpinBox>(&dialog, "balanceSpin");
        QCOMPARE(balance->prefix(), prefix);
        QCOMPARE(balance->decimals(), decimals);
        balance->setFocus();
        QTest::keyClick(balance, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(balance, typed);
        QTest::keyClick(balance, Qt::Key_Return); // the default button accepts
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const Account account = dialog.account();
        QCOMPARE(account.currency, currency);
        QCOMPARE(account.startingBalance, minorUnits);
    }

    // Reads account() without pressing OK, which shows that it reflects the widgets as they stand
    // and does not depend on the dialog being accepted.
    void creditCardChosenWithTheMouse()
    {
        AccountFormDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto *type = field<QComboBox>(&dialog, "typeCombo");
        QVERIFY(pickWithMouse(type, QStringLiteral("Credit Card")));
        auto *currency = field<QComboBox>(&dialog, "currencyCombo");
        QVERIFY(pickWithMouse(currency, QStringLiteral("JPY (¥)")));
        QCOMPARE(dialog.account().type, AccountType::CreditCard);
        QCOMPARE(dialog.account().currency, Currency::JPY);
    }

    // Fields such as sort order, sharing, version and server id must survive the trip through the
    // form unchanged, while the sync status and the update time must be renewed.
    void editKeepsIdentityAndSyncFields()
    {
        Account stored;
        stored.id = QStringLiteral("0b1c2d3e-0000-4000-8000-000000000001");
        stored.name = QStringLiteral("Yen Wallet");
        stored.type = AccountType::Cash;
        stored.currency = Currency::JPY;
        stored.institution = QStringLiteral("Mizuho");
        stored.accountNumberLast4 = QStringLiteral("9876");
        stored.startingBalance = 15000;
        stored.sortOrder = 7;
        stored.isShared = true;
        stored.version = 4;
        // Starts as Synced so that the Pending status checked at the end can come only from the
        // dialog.
        stored.syncStatus = SyncStatus::Synced;
        stored.serverId = QStringLiteral("srv-1");
        // A date well in the past: updatedAt can pass the later >= check only if the dialog stamps
        // it anew.
        stored.createdAt = QDateTime(QDate(2023, 5, 1), QTime(8, 0), Qt::UTC);
        stored.updatedAt = stored.createdAt;

        AccountFormDialog dialog(stored);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Edit Account"));
        QCOMPARE(field<QLineEdit>(&dialog, "nameEdit")->text(), stored.name);
        QCOMPARE(field<QComboBox>(&dialog, "typeCombo")->currentText(), QStringLiteral("Cash"));
        QCOMPARE(field<QComboBox>(&dialog, "currencyCombo")->currentText(), QStringLiteral("JPY (¥)"));
        // Whole yen: 15000 minor units are 15000 yen, not 150.00.
        QCOMPARE(field<QDoubleSpinBox>(&dialog, "balanceSpin")->value(), 15000.0);
        QCOMPARE(field<QLineEdit>(&dialog, "institutionEdit")->text(), stored.institution);
        QCOMPARE(field<QLineEdit>(&dialog, "last4Edit")->text(), stored.accountNumberLast4);
        QCOMPARE(dialog.asOfDate(), QDate::currentDate());

        const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
        const Account account = dialog.account();
        QCOMPARE(account.id, stored.id);
        QCOMPARE(account.createdAt, stored.createdAt);
        QCOMPARE(account.sortOrder, 7);
        QVERIFY(account.isShared);
        // The version stays at 4 here; the account form does not raise it, unlike the recurring
        // form, which turns 5 into 6 on an edit.
        QCOMPARE(account.version, 4);
        QCOMPARE(account.serverId, stored.serverId);
        QCOMPARE(account.startingBalance, Q_INT64_C(15000));
        QCOMPARE(account.syncStatus, SyncStatus::Pending);
        QVERIFY(account.updatedAt >= before);
    }

    // Goes both ways: -123456 pence are shown as -1234.56 and must return as -123456. Many such
    // values have no exact binary form, so a conversion back that truncated instead of rounding
    // could lose a penny.
    void editCentsAccountShowsHundredths()
    {
        Account stored;
        stored.id = QStringLiteral("x");
        stored.currency = Currency::GBP;
        stored.startingBalance = -123456;
        AccountFormDialog dialog(stored);
        QCOMPARE(field<QDoubleSpinBox>(&dialog, "balanceSpin")->value(), -1234.56);
        QCOMPARE(dialog.account().startingBalance, Q_INT64_C(-123456));
    }

    // The numbers are those of Qt::DayOfWeek, where Monday is 1 and Sunday is 7.
    void calendarStartsOnTheConfiguredDay_data()
    {
        QTest::addColumn<int>("weekStart");
        QTest::newRow("monday") << 1;
        QTest::newRow("sunday") << 7;
    }

    void calendarStartsOnTheConfiguredDay()
    {
        QFETCH(int, weekStart);
        const int saved = weekStartDay();
        // weekStartDay() hands out a reference to a shared setting, so it is changed just around
        // the construction, which is when the dialog must read it. It is restored before the
        // checks because a failing QCOMPARE leaves the function at once and would otherwise leak
        // the value into later tests.
        weekStartDay() = weekStart;
        AccountFormDialog dialog;
        weekStartDay() = saved;
        auto *asOf = field<QDateEdit>(&dialog, "asOfEdit");
        QVERIFY(asOf->calendarWidget());
        QCOMPARE(int(asOf->calendarWidget()->firstDayOfWeek()), weekStart);
        QCOMPARE(asOf->displayFormat(), QStringLiteral("M/d/yyyy"));
    }

    void cancelRejects()
    {
        AccountFormDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
};

// Supplies a main() with a QApplication, which widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestAccountFormDialog)
#include "tst_accountformdialog.moc"
