/*
 * Drives the register window with keys and its row menu, and checks the dialogs these open through
 * what ends up in the repositories and on the screen. Each test builds its own RegisterWindow,
 * adds ledger rows before show(), and arms a DialogAnswerer before the step that opens a dialog,
 * since the answer has to be ready when the dialog appears. The results are read only once
 * answered() or timedOut() has come true.
 */
#include "RegisterScreenTestBase.h"

#include "AppState.h"
#include "DialogAnswerer.h"
#include "RecurringRepository.h"
#include "RecurringTransaction.h"
#include "RegisterModel.h"
#include "RegisterScreen.h"
#include "RegisterTableView.h"
#include "SplitLineRepository.h"
#include "Transaction.h"
#include "TransactionRepository.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

namespace {

// Picks the entry by its stored data, such as a category id, not by its visible text. A failed
// check returns from this helper only: the failure is recorded, but the caller runs on.
void selectData(QComboBox *combo, const QString &data)
{
    const int index = combo->findData(data);
    QVERIFY2(index >= 0, qPrintable(data));
    combo->setCurrentIndex(index);
}

// Making a cell current does not move the keyboard focus, and press() sends its key to the focused
// widget, so the table needs both calls.
void focusCell(RegisterWindow &w, int row, int column)
{
    w.table()->setCurrentIndex(w.model()->index(row, column));
    w.table()->setFocus();
}

} // namespace

// The register's keys that open the transaction dialogs.
class TestRegisterDialogs final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void splitFromDetailsAndForm();
    void memorizeStartsOnePeriodLater_data();
    void memorizeStartsOnePeriodLater();
    void newTransactionDialogInserts();
    void detailsOnBlankRowDoesNothing();
};

void TestRegisterDialogs::initTestCase()
{
    TestEnvironment::pinLocaleAndTimeZone();
    // The names decide which settings store QSettings() opens. They must be set before the first
    // RegisterWindow, whose constructor and destructor remove the "register" group from that
    // store.
    QCoreApplication::setOrganizationName(QStringLiteral("Tavrin"));
    QCoreApplication::setApplicationName(QStringLiteral("TallyworthRegisterTest"));
}

void TestRegisterDialogs::splitFromDetailsAndForm()
{
    RegisterWindow w;
    // 200.00 in hundredths; less the 50.00 payment this gives the 150.00 checked below.
    const QString checking = w.fx.addAccount(QStringLiteral("Checking"), 20000);
    const QString food = w.fx.addCategory(QStringLiteral("Food"));
    const QString home = w.fx.addCategory(QStringLiteral("Home"));
    const Transaction market
        = w.fx.addTransaction(checking, QDate(2024, 3, 3), QStringLiteral("Market"), -5000, food);
    QVERIFY(w.show(checking));
    const int row = w.screen->rowOfTransaction(market.id);

    // Alt+Return shows the details; "Edit..." opens the form, whose split
    // editor divides the 50.00 over Food and Home.
    DialogAnswerer details;
    DialogAnswerer form;
    DialogAnswerer splits;
    // The answers are nested in the order the dialogs open: each one arms the next before it
    // triggers the step that shows it. The three answerers live outside the lambdas because these
    // capture them by reference and answered() is read afterwards.
    details.answerNext([&](QWidget *dialog) {
        QCOMPARE(dialog->metaObject()->className(), "TransactionDetailsDialog");
        form.answerNext([&](QWidget *formDialog) {
            QCOMPARE(formDialog->metaObject()->className(), "TransactionFormDialog");
            splits.answerNext([&](QWidget *splitDialog) {
                auto *table = splitDialog->findChild<QTableWidget *>(QStringLiteral("splitTable"));
                QVERIFY(table);
                // Works whatever number of rows the editor starts with; addRow is called by name
                // through the meta-object.
                while (table->rowCount() < 2)
                    QVERIFY(QMetaObject::invokeMethod(splitDialog, "addRow"));
                selectData(qobject_cast<QComboBox *>(table->cellWidget(0, 0)), food);
                // Split amounts are typed as positive numbers: 30.00 and 20.00 add up to the 50.00
                // payment, and the first is stored as -3000.
                qobject_cast<QDoubleSpinBox *>(table->cellWidget(0, 1))->setValue(30.0);
                selectData(qobject_cast<QComboBox *>(table->cellWidget(1, 0)), home);
                qobject_cast<QDoubleSpinBox *>(table->cellWidget(1, 1))->setValue(20.0);
                qobject_cast<QDialog *>(splitDialog)->accept();
            });
            // A call by name within one thread runs the slot at once, so the form is accepted only
            // after the slot has returned.
            QVERIFY(QMetaObject::invokeMethod(formDialog, "onOpenSplitEditor"));
            qobject_cast<QDialog *>(formDialog)->accept();
        });
        dialog->findChild<QPushButton *>(QStringLiteral("editButton"))->click();
    });
    focusCell(w, row, RegisterColumn::Payee);
    w.press(Qt::Key_Return, Qt::AltModifier);
    QTRY_VERIFY(details.answered());
    QTRY_VERIFY(form.answered());
    QTRY_VERIFY(splits.answered());

    // Read again from the repository, as market is a copy made before the edit.
    const std::optional<Transaction> stored = w.fx.app()->transactionRepository()->findById(market.id);
    QVERIFY(stored->isSplit);
    QCOMPARE(stored->amount, qint64(-5000));
    const QList<SplitLine> lines = w.fx.app()->splitLineRepository()->findByTransaction(market.id);
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0).amount, qint64(-3000));
    QCOMPARE(lines.at(1).categoryId, home);
    // The row is looked up anew by id, so the check does not depend on the row staying in place.
    const int splitRow = w.screen->rowOfTransaction(market.id);
    QCOMPARE(w.cellText(splitRow, RegisterColumn::Category), QStringLiteral("\u2014Split\u2014"));
    QCOMPARE(w.cellText(splitRow, RegisterColumn::Balance), QStringLiteral("150.00"));
    QCOMPARE(w.balanceText(), QStringLiteral("$150.00"));

    // Return on the split row's Payment cell opens the form instead of an
    // editor; cancelling changes nothing.
    DialogAnswerer again;
    again.answerNext([](QWidget *dialog) { qobject_cast<QDialog *>(dialog)->reject(); });
    focusCell(w, splitRow, RegisterColumn::Payment);
    w.press(Qt::Key_Return);
    QTRY_VERIFY(again.answered());
    QCOMPARE(again.lastClassName(), QStringLiteral("TransactionFormDialog"));
    QCOMPARE(w.fx.app()->splitLineRepository()->findByTransaction(market.id).size(), 2);
}

// Every case starts from 15 March 2024: a month later is 15 April, seven days later 22 March, a
// year later 15 March 2025.
void TestRegisterDialogs::memorizeStartsOnePeriodLater_data()
{
    QTest::addColumn<QString>("frequency");
    QTest::addColumn<QDate>("nextDue");
    QTest::newRow("monthly") << QStringLiteral("monthly") << QDate(2024, 4, 15);
    QTest::newRow("weekly") << QStringLiteral("weekly") << QDate(2024, 3, 22);
    QTest::newRow("annual") << QStringLiteral("annual") << QDate(2025, 3, 15);
}

// Runs once per data row. The recurring item keeps the source date as its start, while its next
// due date lies one period on, so the payment already in the register does not fall due again.
void TestRegisterDialogs::memorizeStartsOnePeriodLater()
{
    QFETCH(QString, frequency);
    QFETCH(QDate, nextDue);
    RegisterWindow w;
    const QString checking = w.fx.addAccount(QStringLiteral("Checking"));
    const Transaction rent
        = w.fx.addTransaction(checking, QDate(2024, 3, 15), QStringLiteral("Landlord"), -120000);
    QVERIFY(w.show(checking));

    DialogAnswerer answerer;
    answerer.answerNext([&](QWidget *dialog) {
        selectData(dialog->findChild<QComboBox *>(QStringLiteral("frequencyCombo")), frequency);
        qobject_cast<QDialog *>(dialog)->accept();
    });
    // The row is found by id, since the register also holds a blank entry row.
    focusCell(w, w.screen->rowOfTransaction(rent.id), RegisterColumn::Payee);
    w.press(Qt::Key_M, Qt::ControlModifier);
    QTRY_VERIFY(answerer.answered());
    QCOMPARE(answerer.lastTitle(), QStringLiteral("Memorize Transaction"));
    QCOMPARE(w.hint(), QStringLiteral("Transaction memorized as recurring"));

    const QList<RecurringTransaction> items = w.fx.app()->recurringRepository()->findAll();
    QCOMPARE(items.size(), 1);
    const RecurringTransaction &item = items.first();
    QCOMPARE(item.payee, QStringLiteral("Landlord"));
    QCOMPARE(item.amount, qint64(-120000));
    QCOMPARE(item.startDate, QDate(2024, 3, 15));
    QCOMPARE(item.nextDueDate, nextDue);
    QCOMPARE(item.updatedAt, item.createdAt);
    QVERIFY(!item.id.isEmpty());

    // A row from before 2000 is refused with a hint, no form.
    const Transaction old = w.fx.addTransaction(checking, QDate(1999, 12, 31), QStringLiteral("Old"), -100);
    // The fixture writes straight to the repository while the screen is already open, so the
    // screen must reload before it can be asked for the new row.
    w.screen->refresh();
    focusCell(w, w.screen->rowOfTransaction(old.id), RegisterColumn::Payee);
    w.press(Qt::Key_M, Qt::ControlModifier);
    QCOMPARE(w.hint(), QStringLiteral("Cannot memorize: source transaction has an invalid date"));
    // With no answerer armed for this second key press, an open form would show up here as the
    // active modal widget.
    QVERIFY(!QApplication::activeModalWidget());
}

void TestRegisterDialogs::newTransactionDialogInserts()
{
    RegisterWindow w;
    const QString checking = w.fx.addAccount(QStringLiteral("Checking"));
    QVERIFY(w.show(checking));
    DialogAnswerer answerer;
    answerer.answerNext([](QWidget *dialog) {
        dialog->findChild<QLineEdit *>(QStringLiteral("payeeEdit"))->setText(QStringLiteral("Bakery"));
        // The field takes a positive 7.50 and the payment button gives the sign, hence -750 in the
        // ledger and a balance of -$7.50 on an account that started at zero.
        dialog->findChild<QDoubleSpinBox *>(QStringLiteral("amountField"))->setValue(7.5);
        dialog->findChild<QRadioButton *>(QStringLiteral("paymentRadio"))->setChecked(true);
        qobject_cast<QDialog *>(dialog)->accept();
    });
    // From the row menu (Ctrl+N is the entry row's key).
    QTimer::singleShot(0, w.screen.get(), [] {
        // The timer is queued before onContextMenu() is called, so this runs from the event loop
        // once the menu is up.
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        const QList<QAction *> actions = menu->actions();
        for (QAction *action : actions) {
            // The text is compared with its mnemonic "&" and the trailing dots, so a changed label
            // means no match.
            if (action->text() == QLatin1String("&New Transaction...")) {
                // The menu is closed first so that it is no longer the active popup when the
                // dialog opens.
                menu->close();
                action->trigger();
                return;
            }
        }
        // Without a match the menu is still closed, so it does not stay open; the wait for
        // answered() then fails the test.
        menu->close();
    });
    w.screen->onContextMenu(QPoint(5, 5));
    QTRY_VERIFY(answerer.answered());
    const QList<Transaction> rows = w.fx.liveTransactions(checking);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().payee, QStringLiteral("Bakery"));
    QCOMPARE(rows.first().amount, qint64(-750));
    QCOMPARE(w.balanceText(), QStringLiteral("-$7.50"));
    // After the insert the cursor is on the blank row, ready for the next entry.
    QCOMPARE(w.current().row(), w.model()->blankRow());
}

void TestRegisterDialogs::detailsOnBlankRowDoesNothing()
{
    RegisterWindow w;
    const QString checking = w.fx.addAccount(QStringLiteral("Checking"));
    QVERIFY(w.show(checking));
    DialogAnswerer answerer;
    // Here the answer is expected not to run. It closes a dialog that opens against expectation,
    // and the 300 limits how long the answerer waits for one.
    answerer.answerNext([](QWidget *dialog) { dialog->close(); }, 300);
    w.press(Qt::Key_Return, Qt::AltModifier);
    // Waiting for the timeout gives a late dialog its chance to appear before answered() is
    // checked.
    QTRY_VERIFY(answerer.timedOut());
    QVERIFY(!answerer.answered());
}

// Supplies main() with a QApplication, which the widgets need; the moc file is included because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestRegisterDialogs)
#include "tst_registerdialogs.moc"
