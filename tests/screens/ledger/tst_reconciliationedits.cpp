/*
 * Runs the reconciliation window against a fixture database and checks what finishing, editing and
 * deleting leave stored. A test seeds accounts and rows through LedgerFixture and loads them with
 * setAccount; most then write to the transaction repository directly, so the window's list is
 * older than the database. Next a DialogAnswerer is armed, the screen method is called, and rows
 * read anew through stored() are compared. The order matters: a change made before setAccount
 * would simply be loaded, and the answerer must be waiting when the dialog opens. Stored amounts
 * are minor units and field values major ones, so -2500 is -25.00.
 */
#include "AppState.h"
#include "DialogAnswerer.h"
#include "LedgerFixture.h"
#include "ReconciliationRepository.h"
#include "ReconciliationScreen.h"
#include "SmartAmountField.h"
#include "TransactionRepository.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

namespace {

// Reads the row afresh, so a check sees the database and not a copy taken before the change. A
// soft-deleted row is still returned, with deletedAt set, and the delete cases rely on that.
std::optional<Transaction> stored(LedgerFixture &fx, const QString &id)
{
    return fx.app()->transactionRepository()->findById(id);
}

// Two linked legs of 40.00 from Checking to Savings.
std::pair<Transaction, Transaction> addTransfer(LedgerFixture &fx, const QString &from, const QString &to)
{
    // Both ids are made before either leg is filled in, because each leg stores the other's id as
    // its transferLinkId.
    Transaction out;
    out.id = LedgerFixture::newId();
    Transaction in;
    in.id = LedgerFixture::newId();
    out.accountId = from;
    out.date = QDate(2024, 5, 3);
    out.payee = QStringLiteral("Transfer to Savings");
    // The legs mirror each other: -4000 leaves the source account and 4000 reaches the
    // destination, so the pair sums to zero.
    out.amount = -4000;
    out.transferLinkId = in.id;
    out.transferDestAccountId = to;
    in.accountId = to;
    in.date = out.date;
    in.payee = QStringLiteral("Transfer from Checking");
    in.amount = 4000;
    in.transferLinkId = out.id;
    in.transferDestAccountId = from;
    fx.addTransaction(in);
    fx.addTransaction(out);
    return { out, in };
}

} // namespace

// The reconciliation window writes only what it decides: Finish marks the
// ticked rows as they are stored now, and the rows it edits or deletes keep
// both legs of a transfer in step.
class TestReconciliationEdits final : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first test. Expected texts such as "-$26.00" hold only for
    // a fixed locale.
    void initTestCase() { TestEnvironment::pinLocaleAndTimeZone(); }

    void finishKeepsWhatChangedMeanwhile()
    {
        LedgerFixture fx;
        QVERIFY(fx.isValid());
        const QString account = fx.addAccount(QStringLiteral("Checking"), Currency::USD, 10000);
        const QString food = fx.addCategory(QStringLiteral("Food"));
        // The last argument stores the row as cleared, so it starts out ticked. The balance is
        // then 100.00 - 25.00 = 75.00, the statement value entered below, and Finish is enabled.
        const Transaction shop
            = fx.addTransaction(account, QDate(2024, 5, 1), QStringLiteral("Shop"), -2500, true);
        ReconciliationScreen screen(fx.app());
        screen.setAccount(account);
        child<SmartAmountField>(&screen, "statementBalanceField")->setValue(75.00);
        QVERIFY(child<QPushButton>(&screen, "finishButton")->isEnabled());

        // While the window is open the row is corrected elsewhere (the
        // register, or a sync from another device).
        Transaction edited = *stored(fx, shop.id);
        // The amount and the cleared flag stay as they were, so the sum is still 75.00 and Finish
        // has to go through despite the change.
        edited.payee = QStringLiteral("Corner Shop");
        edited.memo = QStringLiteral("milk and bread");
        edited.categoryId = food;
        edited.checkNumber = QStringLiteral("1044");
        QVERIFY(fx.app()->transactionRepository()->update(edited));

        DialogAnswerer answerer;
        answerer.pressNext(QMessageBox::Ok);
        screen.finish();
        QTRY_VERIFY(answerer.answered());
        QCOMPARE(answerer.lastTitle(), QStringLiteral("Reconciliation Complete"));
        // Had Finish saved the copy loaded by setAccount, the payee would be "Shop" again and the
        // memo, category and check number would be gone.
        const std::optional<Transaction> after = stored(fx, shop.id);
        QVERIFY(after->reconciled && after->cleared);
        QCOMPARE(after->payee, QStringLiteral("Corner Shop"));
        QCOMPARE(after->memo, QStringLiteral("milk and bread"));
        QCOMPARE(after->categoryId, food);
        QCOMPARE(after->checkNumber, QStringLiteral("1044"));
        QCOMPARE(after->amount, Q_INT64_C(-2500));
    }

    void finishRefusesRowsThatNoLongerAddUp_data()
    {
        // The value picks the branch in the test body; "reconciled" has no comparison of its own
        // there and falls into the last else.
        QTest::addColumn<QString>("change");
        QTest::newRow("amount changed") << QStringLiteral("amount");
        QTest::newRow("deleted") << QStringLiteral("deleted");
        QTest::newRow("reconciled in another window") << QStringLiteral("reconciled");
    }

    void finishRefusesRowsThatNoLongerAddUp()
    {
        QFETCH(QString, change);
        LedgerFixture fx;
        QVERIFY(fx.isValid());
        const QString account = fx.addAccount(QStringLiteral("Checking"), Currency::USD, 10000);
        const Transaction shop
            = fx.addTransaction(account, QDate(2024, 5, 1), QStringLiteral("Shop"), -2500, true);
        const Transaction pay
            = fx.addTransaction(account, QDate(2024, 5, 2), QStringLiteral("Pay"), 1000, true);
        ReconciliationScreen screen(fx.app());
        screen.setAccount(account);
        // 100.00 - 25.00 + 10.00 = 85.00, so the window may finish until one of the rows changes
        // below.
        child<SmartAmountField>(&screen, "statementBalanceField")->setValue(85.00);
        QVERIFY(child<QPushButton>(&screen, "finishButton")->isEnabled());

        Transaction edited = *stored(fx, shop.id);
        if (change == QLatin1String("amount")) {
            edited.amount = -2600;
            QVERIFY(fx.app()->transactionRepository()->update(edited));
        } else if (change == QLatin1String("deleted")) {
            QVERIFY(fx.app()->transactionRepository()->softDelete(shop.id));
        } else {
            // A reconciled row moves from the list into the previous balance. The totals still
            // match then, 75.00 + 10.00 = 85.00, yet Finish must refuse: equal sums do not prove
            // that the ticked rows are still open.
            edited.reconciled = true;
            QVERIFY(fx.app()->transactionRepository()->update(edited));
        }
        // Read after the change but before finish(), while the window still holds the figure from
        // its last load. The last check of this test needs that older value.
        const qint64 previousBefore = screen.previousBalance();

        QSignalSpy completed(&screen, &ReconciliationScreen::reconciliationCompleted);
        DialogAnswerer answerer;
        answerer.pressNext(QMessageBox::Ok);
        screen.finish();
        QTRY_VERIFY(answerer.answered());
        QCOMPARE(answerer.lastTitle(), QStringLiteral("Transactions Changed"));
        QCOMPARE(completed.count(), 0);
        // Nothing was written: no reconciliation, the other row not marked.
        QCOMPARE(fx.count(QStringLiteral("SELECT COUNT(*) FROM reconciliations")), 0);
        QVERIFY(!stored(fx, pay.id)->reconciled);
        // Holds for all three changes: a refused Finish neither deletes the row nor brings a
        // deleted one back.
        QCOMPARE(stored(fx, shop.id)->deletedAt.has_value(), change == QLatin1String("deleted"));
        // The list shows the rows as they are now, and the difference with them.
        auto *table = child<QTableWidget>(&screen, "reconcileTable");
        // With -26.00 the cleared balance is 84.00 against a statement of 85.00, so the refreshed
        // window has to disable Finish. In the other two cases the shop row leaves the list and
        // only "Pay" remains.
        if (change == QLatin1String("amount")) {
            QCOMPARE(table->rowCount(), 2);
            QCOMPARE(table->item(0, 3)->text(), QStringLiteral("-$26.00"));
            QVERIFY(!child<QPushButton>(&screen, "finishButton")->isEnabled());
        } else {
            QCOMPARE(table->rowCount(), 1);
            QCOMPARE(table->item(0, 2)->text(), QStringLiteral("Pay"));
        }
        // The row now counts as reconciled, so the previous balance drops from 10000 to 7500.
        if (change == QLatin1String("reconciled"))
            QCOMPARE(screen.previousBalance(), previousBefore - 2500);
    }

    void transferLegKeepsItsOtherLegInStep_data()
    {
        QTest::addColumn<bool>("deleting");
        QTest::newRow("edited") << false;
        QTest::newRow("deleted") << true;
    }

    void transferLegKeepsItsOtherLegInStep()
    {
        QFETCH(bool, deleting);
        LedgerFixture fx;
        QVERIFY(fx.isValid());
        const QString checking = fx.addAccount(QStringLiteral("Checking"));
        const QString savings = fx.addAccount(QStringLiteral("Savings"));
        const auto [out, in] = addTransfer(fx, checking, savings);
        ReconciliationScreen screen(fx.app());
        screen.setAccount(checking);
        // Editing and deleting act on the current row. The list holds one row, the Checking leg;
        // the other leg belongs to Savings and has to be reached through the link.
        child<QTableWidget>(&screen, "reconcileTable")->setCurrentCell(0, 2);

        DialogAnswerer answerer;
        if (deleting) {
            answerer.pressNext(QMessageBox::Yes);
            screen.deleteSelectedTransaction();
            // Checked without waiting, so the question must have been asked and answered by the
            // time the call returns.
            QVERIFY(answerer.answered());
            QVERIFY(
                answerer.lastText().contains(QStringLiteral("Both sides of the transfer will be deleted.")));
            QVERIFY(stored(fx, out.id)->deletedAt.has_value());
            QVERIFY(stored(fx, in.id)->deletedAt.has_value());
            QCOMPARE(child<QTableWidget>(&screen, "reconcileTable")->rowCount(), 0);
            return;
        }
        // Changed elsewhere after the window was opened: kept by the edit.
        Transaction memo = *stored(fx, out.id);
        // The form later changes just the amount, so this memo survives only if the edit starts
        // from the stored row and not from the one loaded by setAccount.
        memo.memo = QStringLiteral("rainy day fund");
        QVERIFY(fx.app()->transactionRepository()->update(memo));
        answerer.answerNext([](QWidget *w) {
            // The form takes the amount without a sign: 55.00 is stored as -5500 on the outgoing
            // leg and as 5500 on the incoming one.
            child<SmartAmountField>(w, "amountField")->setValue(55.00);
            qobject_cast<QDialog *>(w)->accept();
        });
        screen.editSelectedTransaction();
        QVERIFY(answerer.answered());
        QCOMPARE(stored(fx, out.id)->amount, Q_INT64_C(-5500));
        QCOMPARE(stored(fx, out.id)->memo, QStringLiteral("rainy day fund"));
        QCOMPARE(stored(fx, in.id)->amount, Q_INT64_C(5500));
    }
};

// Generates main() with an application object and runs the private slots as tests. The moc output
// is included after it because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestReconciliationEdits)
#include "tst_reconciliationedits.moc"
