/*
 * Exercises the reconciliation window as a whole: loading rows, ticking them, the running totals,
 * finishing, and adding, editing or deleting from the list. A test seeds a LedgerFixture database,
 * calls setAccount to load it, changes ticks or the statement balance, and reads the result from
 * labels, signals or the repositories. The figures checked throughout follow one rule: difference
 * = statement balance - (previous balance + ticked amounts), and Finish is open only at zero.
 * Where a dialog is expected, a DialogAnswerer is armed before the action that opens it.
 */
#include "AppState.h"
#include "Database.h"
#include "DateField.h"
#include "DialogAnswerer.h"
#include "LedgerFixture.h"
#include "ReconciliationRepository.h"
#include "ReconciliationScreen.h"
#include "SmartAmountField.h"
#include "SplitLineRepository.h"
#include "TransactionRepository.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

namespace {

// The name is the label's object name, so renaming a label in the screen breaks the tests that
// read it.
QString labelText(QWidget *screen, const char *name)
{
    return child<QLabel>(screen, name)->text();
}

// The tick box is a widget placed in column 0 and not an item's check state. It is looked up on
// every call, so no test keeps a pointer to a box that a reload may have replaced.
QCheckBox *rowCheck(QTableWidget *table, int row)
{
    return qobject_cast<QCheckBox *>(table->cellWidget(row, 0));
}

// Sets the statement balance the way a user would leave it.
void setStatement(QWidget *screen, double value)
{
    // The value is in major units; the screen turns 74.50 into 7450 for a currency with two
    // decimals.
    child<SmartAmountField>(screen, "statementBalanceField")->setValue(value);
}

// Changes the window colour of the whole application for one scope. The palette is global, so
// without the restore in the destructor a dark colour would carry over into later tests, and a
// failed check that returns early would leave it behind too.
class PaletteGuard
{
public:
    // The old palette is saved in the initializer list, before the body replaces it. Only the
    // Window role changes; the other roles keep their values.
    explicit PaletteGuard(const QColor &window) : m_saved(QApplication::palette())
    {
        QPalette palette = m_saved;
        palette.setColor(QPalette::Window, window);
        QApplication::setPalette(palette);
    }
    ~PaletteGuard() { QApplication::setPalette(m_saved); }
    // A copy would put the saved palette back a second time, at the end of its own scope, so
    // copying is ruled out.
    PaletteGuard(const PaletteGuard &) = delete;
    PaletteGuard &operator=(const PaletteGuard &) = delete;

private:
    // The palette in force before the guard, restored as a whole.
    QPalette m_saved;
};

} // namespace

class TestReconciliationScreen final : public QObject
{
    Q_OBJECT

private slots:
    // Runs once ahead of the tests, since they compare texts such as "$130.00" and "5/2/2024" that
    // vary with the locale.
    void initTestCase() { TestEnvironment::pinLocaleAndTimeZone(); }

    void previousBalanceCountsLiveReconciledRows()
    {
        LedgerFixture fx;
        QVERIFY(fx.isValid());
        const QString account = fx.addAccount(QStringLiteral("Checking"), Currency::USD, 10000);
        // The two flags at the end are cleared and reconciled. These rows count towards the
        // previous balance: 10000 + 5000 - 2000 = 13000.
        fx.addTransaction(account, QDate(2024, 3, 1), QStringLiteral("Pay"), 5000, true, true);
        fx.addTransaction(account, QDate(2024, 3, 2), QStringLiteral("Shop"), -2000, true, true);
        const Transaction gone
            = fx.addTransaction(account, QDate(2024, 3, 3), QStringLiteral("Gone"), 99900, true, true);
        // Reconciled but deleted, so its 99900 must stay out of the previous balance.
        fx.app()->transactionRepository()->softDelete(gone.id);
        // Not reconciled, so it is left out of the previous balance and is the one row listed.
        fx.addTransaction(account, QDate(2024, 3, 4), QStringLiteral("Open"), -700);

        ReconciliationScreen screen(fx.app());
        screen.setAccount(account);
        QCOMPARE(screen.previousBalance(), Q_INT64_C(13000));
        QCOMPARE(labelText(&screen, "previousBalanceValue"), QStringLiteral("$130.00"));
        auto *table = child<QTableWidget>(&screen, "reconcileTable");
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(table->item(0, 2)->text(), QStringLiteral("Open"));
    }

    void defaultStatementDate_data()
    {
        QTest::addColumn<QDate>("lastReconciliation");
        QTest::addColumn<QDate>("newestReconciled");
        QTest::addColumn<QDate>("expected");
        // The default is one month after the later of two dates: the last reconciliation and the
        // newest reconciled transaction. Here April 2 beats March 31 and gives May 2; counting
        // from March 31 would give April 30.
        QTest::newRow("transaction newer") << QDate(2024, 3, 31) << QDate(2024, 4, 2) << QDate(2024, 5, 2);
        QTest::newRow("same day") << QDate(2024, 4, 2) << QDate(2024, 4, 2) << QDate(2024, 5, 2);
        // January 31 plus one month has no matching day, so it becomes the last day of February,
        // the 29th in 2024. The invalid QDate() stands for "no such record".
        QTest::newRow("month end clamps") << QDate(2024, 1, 31) << QDate() << QDate(2024, 2, 29);
        // With neither date to count from, the field falls back to today.
        QTest::newRow("nothing yet") << QDate() << QDate() << QDate::currentDate();
    }

    void defaultStatementDate()
    {
        QFETCH(QDate, lastReconciliation);
        QFETCH(QDate, newestReconciled);
        QFETCH(QDate, expected);
        LedgerFixture fx;
        QVERIFY(fx.isValid());
        const QString account = fx.addAccount(QStringLiteral("Checking"));
        // An invalid date adds no record, which is how the data rows leave out one source or both.
        if (lastReconciliation.isValid())
            QVERIFY(!fx.addReconciliation(account, lastReconciliation, 0).isEmpty());
        if (newestReconciled.isValid())
            fx.addTransaction(account, newestReconciled, QStringLiteral("Old"), 100, true, true);

        ReconciliationScreen screen(fx.app());
        screen.setAccount(account);
        QCOMPARE(child<DateField>(&screen, "statementDateField")->parsedDate(), expected);
    }

    void statementBalanceRoundsHalfAwayFromZero_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<qint64>("minor");
        // In binary floating point 0.29 * 100 comes out slightly below 29, so cutting off the
        // fraction would give 28. The value has to be rounded.
        QTest::newRow("0.29") << 0.29 << Q_INT64_C(29);
        // The negative values check that rounding mirrors around zero: -0.29 must give -29, just
        // as 0.29 gives 29.
        QTest::newRow("-0.29") << -0.29 << Q_INT64_C(-29);
        QTest::newRow("1234.57") << 1234.57 << Q_INT64_C(123457);
        QTest::newRow("-0.01") << -0.01 << Q_INT64_C(-1);
    }

    void statementBalanceRoundsHalfAwayFromZero()
    {
        QFETCH(double, value);
        QFETCH(qint64, minor);
        LedgerFixture fx;
        QVERIFY(fx.isValid());
        ReconciliationScreen screen(fx.app());
        screen.setAccount(fx.addAccount(QStringLiteral("Checking")));
        setStatement(&screen, value);
        QCOMPARE(screen.statementBalanceMinor(), minor);
    }

    void jpyStatementIsWholeYen()
    {
        LedgerFixture fx;
        QVERIFY(fx.isValid());
        const QString account = fx.addAccount(QStringLiteral("Yen"), Currency::JPY, 5000);
        ReconciliationScreen screen(fx.app());
        screen.setAccount(account);
        // The yen has no minor unit, so 5000 stays 5000. With a fixed factor of 100 it would
        // become 500000 and the difference from the opening balance of 5000 would not be zero.
        setStatement(&screen, 5000);
        QCOMPARE(screen.statementBalanceMinor(), Q_INT64_C(5000));
        QCOMPARE(screen.difference(), Q_INT64_C(0));
        QCOMPARE(labelText(&screen, "statementBalanceValue"), QStringLiteral("¥5,000"));
    }

    // First load ticks exactly the cleared rows; a user's untick survives a reload
    // and a transaction new to the window starts ticked when it is cleared.
    void marksSurviveReload()
    {
        LedgerFixture fx;
        QVERIFY(fx.isValid());
        const QString account = fx.addAccount(QStringLiteral("Checking"));
        fx.addTransaction(account, QDate(2024, 5, 1), QStringLiteral("Cleared"), -1000, true);
        fx.addTransaction(account, QDate(2024, 5, 2), QStringLiteral("Open"), -500, false);

        ReconciliationScreen screen(fx.app());
        screen.setAccount(account);
        auto *table = child<QTableWidget>(&screen, "reconcileTable");
        QCOMPARE(table->rowCount(), 2);
        QVERIFY(rowCheck(table, 0)->isChecked());
        QVERIFY(!rowCheck(table, 1)->isChecked());
        // Only the ticked row counts: -1000 is included and the open -500 is not.
        QCOMPARE(labelText(&screen, "clearedWithdrawalsValue"), QStringLiteral("-$10.00"));

        // Unticks the box without touching the stored row, which stays cleared. After the reload
        // this is the case where the user's mark and the cleared flag disagree, and the mark must
        // win.
        rowCheck(table, 0)->setChecked(false);
        QCOMPARE(labelText(&screen, "clearedWithdrawalsValue"), QStringLiteral("$0.00"));
        // Both new rows are dated after the existing ones, so they become rows 2 and 3 and the
        // earlier rows keep their places.
        fx.addTransaction(account, QDate(2024, 5, 3), QStringLiteral("New cleared"), 0, true);
        fx.addTransaction(account, QDate(2024, 5, 4), QStringLiteral("New open"), 200, false);
        screen.reload();

        QCOMPARE(table->rowCount(), 4);
        QVERIFY(!rowCheck(table, 0)->isChecked());
        QVERIFY(!rowCheck(table, 1)->isChecked());
        QVERIFY(rowCheck(table, 2)->isChecked());
        QVERIFY(!rowCheck(table, 3)->isChecked());
        // Column 4 shows the state stored with the transaction, "C" for a cleared one, and is
        // separate from the tick box in column 0.
        QCOMPARE(table->item(2, 4)->text(), QStringLiteral("C"));
        QCOMPARE(table->item(1, 1)->text(), QStringLiteral("5/2/2024"));
        // A ticked zero amount is a deposit of nothing.
        QCOMPARE(labelText(&screen, "clearedDepositsValue"), QStringLiteral("$0.00"));
    }

    void finishOnlyAtZeroDifference()
    {
        LedgerFixture fx;
        QVERIFY(fx.isValid());
        const QString account = fx.addAccount(QStringLiteral("Checking"), Currency::USD, 10000);
        fx.addTransaction(account, QDate(2024, 5, 1), QStringLiteral("Shop"), -2550, true);

        ReconciliationScreen screen(fx.app());
        auto *finish = child<QPushButton>(&screen, "finishButton");
        // Before an account is loaded there is nothing to finish, so the button starts disabled.
        QVERIFY(!finish->isEnabled());
        screen.setAccount(account);
        // The cleared balance is 10000 - 2550 = 7450. A statement of 7449 gives a difference of
        // -1, and even a single cent must keep Finish closed.
        setStatement(&screen, 74.49);
        QCOMPARE(screen.difference(), Q_INT64_C(-1));
        QVERIFY(!finish->isEnabled());
        QCOMPARE(labelText(&screen, "differenceValue"), QStringLiteral("-$0.01"));
        QVERIFY(child<QLabel>(&screen, "differenceValue")->styleSheet().contains(QStringLiteral("#C62828")));

        // Now 7450 - 7450 = 0: the button opens and the label changes from the red to the green
        // style.
        setStatement(&screen, 74.50);
        QVERIFY(finish->isEnabled());
        QVERIFY(child<QLabel>(&screen, "differenceValue")->styleSheet().contains(QStringLiteral("#2E7D32")));
        QCOMPARE(labelText(&screen, "clearedBalanceValue"), QStringLiteral("$74.50"));
    }

    void emptyAccountCanFinishAtOnce()
    {
        LedgerFixture fx;
        QVERIFY(fx.isValid());
        const QString account = fx.addAccount(QStringLiteral("Empty"));
        ReconciliationScreen screen(fx.app());
        screen.setAccount(account);
        // The opening balance is zero, no rows are ticked and the statement field is untouched, so
        // the difference is already 0.
        QVERIFY(child<QPushButton>(&screen, "finishButton")->isEnabled());

        QSignalSpy completed(&screen, &ReconciliationScreen::reconciliationCompleted);
        DialogAnswerer answerer;
        answerer.pressNext(QMessageBox::Ok);
        screen.finish();
        QTRY_VERIFY(answerer.answered());
        QCOMPARE(completed.count(), 1);
        // Finishing without rows still stores a reconciliation record, with zero for both
        // balances.
        const auto latest = fx.app()->reconciliationRepository()->findLatestForAccount(account);
        QVERIFY(latest);
        QCOMPARE(latest->reconciledBalance, Q_INT64_C(0));
        QCOMPARE(latest->statementBalance, Q_INT64_C(0));
    }

    void keysFlipTheCurrentRow_data()
    {
        // Key and modifiers travel as plain integers and are cast back to their Qt types at the
        // key click.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("C") << int(Qt::Key_C) << int(Qt::NoModifier);
        QTest::newRow("Shift+C") << int(Qt::Key_C) << int(Qt::ShiftModifier);
        // Ctrl+C is commonly the copy shortcut; while the table has the key event it must flip the
        // tick like a plain C.
        QTest::newRow("Ctrl+C") << int(Qt::Key_C) << int(Qt::ControlModifier);
        QTest::newRow("R") << int(Qt::Key_R) << int(Qt::NoModifier);
        QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
    }

    void keysFlipTheCurrentRow()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        LedgerFixture fx;
        QVERIFY(fx.isValid());
        const QString account = fx.addAccount(QStringLiteral("Checking"));
        // Added without the cleared flag, so the row starts unticked and the first key press that
        // takes effect has to tick it.
        fx.addTransaction(account, QDate(2024, 5, 1), QStringLiteral("A"), -100);
        ReconciliationScreen screen(fx.app());
        screen.setAccount(account);
        auto *table = child<QTableWidget>(&screen, "reconcileTable");

        // No current row: consumed, nothing flips.
        table->setCurrentCell(-1, -1);
        QTest::keyClick(table, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(!rowCheck(table, 0)->isChecked());

        // Column 2 is made current, not the tick column, to show that the keys act on the row
        // whichever cell is current.
        table->setCurrentCell(0, 2);
        QTest::keyClick(table, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(rowCheck(table, 0)->isChecked());
        QCOMPARE(labelText(&screen, "clearedWithdrawalsValue"), QStringLiteral("-$1.00"));
        // The second press undoes the first, so the keys toggle and do not just set the tick. The
        // current row must stay put, or a repeated key would reach another row.
        QTest::keyClick(table, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(!rowCheck(table, 0)->isChecked());
        QCOMPARE(table->currentRow(), 0);
    }

    void finishWritesTickedRowsAndOneReconciliation()
    {
        LedgerFixture fx;
        QVERIFY(fx.isValid());
        const QString account = fx.addAccount(QStringLiteral("Checking"), Currency::USD, 10000);
        // This row is not cleared and gets ticked by hand, while the next one is cleared and gets
        // unticked. Finish must therefore follow the ticks and not the stored flags.
        const Transaction ticked
            = fx.addTransaction(account, QDate(2024, 5, 1), QStringLiteral("Shop"), -2500);
        const Transaction left
            = fx.addTransaction(account, QDate(2024, 5, 2), QStringLiteral("Later"), -100, true);
        // Rows are set to synced first, so that a Pending status afterwards proves Finish wrote
        // the row, and a Synced one proves it left the row alone.
        fx.exec(QStringLiteral("UPDATE transactions SET sync_status = 'synced'"));

        ReconciliationScreen screen(fx.app());
        screen.setAccount(account);
        auto *table = child<QTableWidget>(&screen, "reconcileTable");
        rowCheck(table, 0)->setChecked(true);
        rowCheck(table, 1)->setChecked(false);
        // 10000 - 2500 = 7500 with only the first row ticked. Counting the second as well would
        // give 7400 and leave a difference.
        setStatement(&screen, 75.00);
        child<DateField>(&screen, "statementDateField")->setDate(QDate(2024, 5, 31));
        QVERIFY(child<QPushButton>(&screen, "finishButton")->isEnabled());

        // The spies are created after the setup, so the signals they count come from Finish and
        // not from adding the test data.
        QSignalSpy completed(&screen, &ReconciliationScreen::reconciliationCompleted);
        QSignalSpy changed(fx.app()->transactionRepository(), &TransactionRepository::transactionsChanged);
        QSignalSpy reconChanged(
            fx.app()->reconciliationRepository(), &ReconciliationRepository::reconciliationsChanged);
        DialogAnswerer answerer;
        answerer.pressNext(QMessageBox::Ok);
        // Goes through the real button, which also checks that it is connected; other tests call
        // finish() directly.
        QTest::mouseClick(child<QPushButton>(&screen, "finishButton"), Qt::LeftButton);
        QTRY_VERIFY(answerer.answered());
        QCOMPARE(answerer.lastTitle(), QStringLiteral("Reconciliation Complete"));
        QCOMPARE(answerer.lastText(), QStringLiteral("Account reconciled successfully."));
        QCOMPARE(completed.count(), 1);
        // One notification is expected for the whole Finish, carrying the account id.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toString(), account);
        QCOMPARE(reconChanged.count(), 1);

        const auto done = fx.app()->transactionRepository()->findById(ticked.id);
        // Ticking an uncleared row and finishing sets both flags, so a reconciled row is cleared
        // as well.
        QVERIFY(done->cleared && done->reconciled);
        QCOMPARE(done->syncStatus, SyncStatus::Pending);
        const auto untouched = fx.app()->transactionRepository()->findById(left.id);
        // The unticked row keeps its cleared flag and its sync status, so Finish must not save
        // rows it has no reason to change.
        QVERIFY(untouched->cleared && !untouched->reconciled);
        QCOMPARE(untouched->syncStatus, SyncStatus::Synced);

        const QList<Reconciliation> stored = fx.app()->reconciliationRepository()->findByAccount(account);
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored.at(0).statementDate, QDate(2024, 5, 31));
        QCOMPARE(stored.at(0).statementBalance, Q_INT64_C(7500));
        QCOMPARE(stored.at(0).reconciledBalance, Q_INT64_C(7500));
        QCOMPARE(stored.at(0).syncStatus, SyncStatus::Pending);
        // QUuid::toString() puts braces around an id by default; stored ids must come without
        // them.
        QVERIFY(!stored.at(0).id.contains(QLatin1Char('{')));
    }

    // A failing write leaves every transaction and the reconciliation table as they were.
    void failedFinishWritesNothing()
    {
        LedgerFixture fx;
        QVERIFY(fx.isValid());
        const QString account = fx.addAccount(QStringLiteral("Checking"));
        const Transaction a = fx.addTransaction(account, QDate(2024, 5, 1), QStringLiteral("A"), -100, true);
        // The trigger makes the insert of the reconciliation fail inside the database, so the
        // error arises during the write and not in a check before it.
        QVERIFY(fx.exec(QStringLiteral("CREATE TRIGGER fail_recon BEFORE INSERT ON reconciliations "
                                       "BEGIN SELECT RAISE(ABORT, 'disk full'); END")));

        ReconciliationScreen screen(fx.app());
        screen.setAccount(account);
        // The ticked -100 gives a cleared balance of -1.00. The statement has to match it, or
        // Finish would stop at the difference and never reach the failing insert.
        setStatement(&screen, -1.00);
        QSignalSpy completed(&screen, &ReconciliationScreen::reconciliationCompleted);
        QSignalSpy changed(fx.app()->transactionRepository(), &TransactionRepository::transactionsChanged);
        DialogAnswerer answerer;
        answerer.pressNext(QMessageBox::Ok);
        screen.finish();
        QTRY_VERIFY(answerer.answered());
        QCOMPARE(answerer.lastTitle(), QStringLiteral("Reconciliation Failed"));
        QCOMPARE(completed.count(), 0);
        // No change may be announced, because listeners would reload for something that was not
        // saved.
        QCOMPARE(changed.count(), 0);
        QVERIFY(!fx.app()->transactionRepository()->findById(a.id)->reconciled);
        QCOMPARE(fx.count(QStringLiteral("SELECT COUNT(*) FROM reconciliations")), 0);
        // In SQLite, ABORT undoes the failed statement but leaves the surrounding transaction
        // open. It has to be rolled back explicitly, or later writes would end up inside it.
        QVERIFY(!fx.app()->database()->inTransaction());
    }

    void deleteAsksWithNoAsDefault()
    {
        LedgerFixture fx;
        QVERIFY(fx.isValid());
        const QString account = fx.addAccount(QStringLiteral("Checking"));
        // The payee contains markup on purpose: the question has to show the tags as typed and not
        // render them in bold.
        const Transaction t
            = fx.addTransaction(account, QDate(2024, 5, 1), QStringLiteral("<b>Bold</b>"), -100);
        ReconciliationScreen screen(fx.app());
        screen.setAccount(account);
        auto *table = child<QTableWidget>(&screen, "reconcileTable");

        table->setCurrentCell(-1, -1);
        screen.deleteSelectedTransaction(); // no current row: nothing asked
        table->setCurrentCell(0, 2);

        DialogAnswerer answerer;
        // Declared outside the lambda, which fills them in by reference while the box is open.
        // They are compared after the box has closed.
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        Qt::TextFormat format = Qt::AutoText;
        answerer.answerNext([&](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            defaultButton = box->standardButton(box->defaultButton());
            format = box->textFormat();
            // Refusing must leave the row in place; the row count below checks that before the
            // second round answers Yes.
            box->button(QMessageBox::No)->click();
        });
        screen.deleteSelectedTransaction();
        QTRY_VERIFY(answerer.answered());
        QCOMPARE(answerer.lastTitle(), QStringLiteral("Delete Transaction"));
        QCOMPARE(answerer.lastText(), QStringLiteral("Delete the transaction for <b>Bold</b>?"));
        // With No as the default button, pressing Enter by reflex deletes nothing.
        QCOMPARE(defaultButton, QMessageBox::No);
        QCOMPARE(format, Qt::PlainText);
        QCOMPARE(table->rowCount(), 1);

        // A second answerer handles the second question, so its answered() cannot be true because
        // of the first one.
        DialogAnswerer yes;
        yes.pressNext(QMessageBox::Yes);
        screen.deleteSelectedTransaction();
        QTRY_VERIFY(yes.answered());
        QCOMPARE(table->rowCount(), 0);
        // The row leaves the list but stays in the database, marked by deletedAt.
        QVERIFY(fx.app()->transactionRepository()->findById(t.id)->deletedAt.has_value());
    }

    void doubleClickOpensEditorExceptOnCheckColumn()
    {
        LedgerFixture fx;
        QVERIFY(fx.isValid());
        const QString account = fx.addAccount(QStringLiteral("Checking"));
        fx.addTransaction(account, QDate(2024, 5, 1), QStringLiteral("Shop"), -100);
        ReconciliationScreen screen(fx.app());
        screen.setAccount(account);
        // The window needs a real size and must be on screen, because the double click below is
        // aimed at the cell's position.
        screen.resize(1100, 720);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        auto *table = child<QTableWidget>(&screen, "reconcileTable");
        table->setCurrentCell(0, 2);

        // The signal is emitted directly for the tick column. No answerer is armed yet, and the
        // next check confirms that no modal dialog has opened.
        emit table->cellDoubleClicked(0, 0);
        QVERIFY(QApplication::activeModalWidget() == nullptr);

        DialogAnswerer answerer;
        answerer.answerNext([](QWidget *w) { qobject_cast<QDialog *>(w)->reject(); });
        // visualItemRect() gives viewport coordinates, so the mouse events go to the viewport and
        // not to the table itself.
        const QRect cell = table->visualItemRect(table->item(0, 2));
        // An item view reports a double click only on the cell that was pressed before it, so a
        // press comes first.
        QTest::mousePress(table->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        QTRY_VERIFY(answerer.answered());
        QCOMPARE(answerer.lastClassName(), QStringLiteral("TransactionFormDialog"));
    }

    // A transaction added through the form starts ticked when saved as
    // cleared, and the user's untick of another row survives the reload.
    void addThroughTheForm()
    {
        LedgerFixture fx;
        QVERIFY(fx.isValid());
        const QString account = fx.addAccount(QStringLiteral("Checking"));
        // Dated 2020 so that it sorts before the row added through the form, whose date the test
        // leaves at the form's default.
        fx.addTransaction(account, QDate(2020, 1, 1), QStringLiteral("Cleared"), -1000, true);
        ReconciliationScreen screen(fx.app());
        screen.setAccount(account);
        auto *table = child<QTableWidget>(&screen, "reconcileTable");
        // The row is cleared in the database, so if the reload after adding fell back to the
        // stored flags, this box would be ticked again.
        rowCheck(table, 0)->setChecked(false);

        DialogAnswerer answerer;
        // Plays the user while the form is open: fills in the fields and accepts. addTransaction()
        // returns only after that, so answered() is checked without waiting.
        answerer.answerNext([](QWidget *w) {
            child<QLineEdit>(w, "payeeEdit")->setText(QStringLiteral("Added"));
            child<SmartAmountField>(w, "amountField")->setValue(12.34);
            child<QCheckBox>(w, "clearedCheck")->setChecked(true);
            qobject_cast<QDialog *>(w)->accept();
        });
        screen.addTransaction();
        QVERIFY(answerer.answered());
        QCOMPARE(answerer.lastClassName(), QStringLiteral("TransactionFormDialog"));
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(table->item(0, 2)->text(), QStringLiteral("Cleared"));
        QVERIFY(!rowCheck(table, 0)->isChecked());
        QCOMPARE(table->item(1, 2)->text(), QStringLiteral("Added"));
        QVERIFY(rowCheck(table, 1)->isChecked());
        // Two stored rows in total, so accepting the form saved the new transaction exactly once.
        QCOMPARE(fx.app()->transactionRepository()->findByAccount(account).size(), 2);
    }

    // Saving an edit replaces the transaction's stored split lines by the form's.
    void editReplacesSplitLines()
    {
        LedgerFixture fx;
        QVERIFY(fx.isValid());
        const QString account = fx.addAccount(QStringLiteral("Checking"));
        const QString food = fx.addCategory(QStringLiteral("Food"));
        const QString home = fx.addCategory(QStringLiteral("Home"));
        Transaction split;
        split.accountId = account;
        split.date = QDate(2024, 5, 1);
        split.payee = QStringLiteral("Market");
        split.amount = -3000;
        split.isSplit = true;
        split = fx.addTransaction(split);
        // The lines add up to the transaction's own amount: -1000 + -2000 = -3000.
        for (const auto &[category, amount] : { std::pair { food, -1000 }, std::pair { home, -2000 } }) {
            SplitLine line;
            line.id = LedgerFixture::newId();
            line.transactionId = split.id;
            line.categoryId = category;
            line.amount = amount;
            line.createdAt = QDateTime::currentDateTimeUtc();
            line.updatedAt = line.createdAt;
            QVERIFY(fx.app()->splitLineRepository()->insert(line));
        }
        ReconciliationScreen screen(fx.app());
        screen.setAccount(account);
        // Selected once for both edits below, so the row must still be current after the list has
        // reloaded following the first edit.
        child<QTableWidget>(&screen, "reconcileTable")->setCurrentCell(0, 2);

        DialogAnswerer keep;
        keep.answerNext([](QWidget *w) {
            child<QLineEdit>(w, "payeeEdit")->setText(QStringLiteral("Market Hall"));
            qobject_cast<QDialog *>(w)->accept();
        });
        screen.editSelectedTransaction();
        QVERIFY(keep.answered());
        QCOMPARE(fx.app()->transactionRepository()->findById(split.id)->payee, QStringLiteral("Market Hall"));
        // The form hands back the same two lines and they replace the stored ones. If they were
        // inserted beside the old ones there would be 4.
        QCOMPARE(fx.app()->splitLineRepository()->findByTransaction(split.id).size(), 2);

        DialogAnswerer clear;
        clear.answerNext([](QWidget *w) {
            // Invoked by name through the meta-object system, so the form must keep a slot or
            // invokable method called onClearSplit; a rename would show up only at run time.
            QMetaObject::invokeMethod(w, "onClearSplit");
            // The total is entered again after the split is cleared, so the form can be accepted
            // with an amount of its own.
            child<SmartAmountField>(w, "amountField")->setValue(30.00);
            qobject_cast<QDialog *>(w)->accept();
        });
        screen.editSelectedTransaction();
        QVERIFY(clear.answered());
        QVERIFY(fx.app()->splitLineRepository()->findByTransaction(split.id).isEmpty());
        // The payee from the first edit is still listed, so the second edit began with the saved
        // row and not with the one first loaded.
        QCOMPARE(child<QTableWidget>(&screen, "reconcileTable")->item(0, 2)->text(),
            QStringLiteral("Market Hall"));
    }

    void shortcuts_data()
    {
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("dialogClass");
        // New and Insert open the form for a new transaction, F2 for the current one. Both use the
        // same dialog class, so this test tells them apart from Del but not from each other.
        QTest::newRow("New") << QKeySequence(QKeySequence::New) << QStringLiteral("TransactionFormDialog");
        QTest::newRow("Insert") << QKeySequence(Qt::Key_Insert) << QStringLiteral("TransactionFormDialog");
        QTest::newRow("F2") << QKeySequence(Qt::Key_F2) << QStringLiteral("TransactionFormDialog");
        QTest::newRow("Del") << QKeySequence(Qt::Key_Delete) << QStringLiteral("QMessageBox");
    }

    void shortcuts()
    {
        QFETCH(QKeySequence, keys);
        QFETCH(QString, dialogClass);
        LedgerFixture fx;
        QVERIFY(fx.isValid());
        const QString account = fx.addAccount(QStringLiteral("Checking"));
        fx.addTransaction(account, QDate(2024, 5, 1), QStringLiteral("Shop"), -100);
        ReconciliationScreen screen(fx.app());
        screen.setAccount(account);
        screen.show();
        // Shortcuts are delivered only in the active window, so being visible is not enough here.
        QVERIFY(QTest::qWaitForWindowActive(&screen));
        auto *table = child<QTableWidget>(&screen, "reconcileTable");
        table->setFocus();
        // F2 and Del need a current row; without one Del asks nothing, as
        // deleteAsksWithNoAsDefault shows.
        table->setCurrentCell(0, 2);
        DialogAnswerer answerer;
        // QMessageBox is a QDialog too, so one cast and reject() dismisses either kind.
        answerer.answerNext([](QWidget *w) { qobject_cast<QDialog *>(w)->reject(); });
        QTest::keySequence(table, keys);
        QTRY_VERIFY(answerer.answered());
        QCOMPARE(answerer.lastClassName(), dialogClass);
        // The dialog was rejected in each case, so nothing may have been added or deleted.
        QCOMPARE(table->rowCount(), 1);
    }

    // Del while typing the statement balance edits the field and deletes no transaction.
    void deleteKeyInTheBalanceField()
    {
        LedgerFixture fx;
        QVERIFY(fx.isValid());
        const QString account = fx.addAccount(QStringLiteral("Checking"));
        fx.addTransaction(account, QDate(2024, 5, 1), QStringLiteral("Shop"), -100);
        ReconciliationScreen screen(fx.app());
        screen.setAccount(account);
        screen.show();
        QVERIFY(QTest::qWaitForWindowActive(&screen));
        // A row is made current so that Del would have something to delete if the shortcut fired
        // in spite of the focus.
        child<QTableWidget>(&screen, "reconcileTable")->setCurrentCell(0, 2);
        auto *field = child<SmartAmountField>(&screen, "statementBalanceField");
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        DialogAnswerer answerer;
        // No dialog is expected, so here the time limit running out is the good outcome. If a
        // question does appear, it is answered with No and the last check fails.
        answerer.pressNext(QMessageBox::No, 300);
        // hasFocus() is also true when a focus proxy inside the field holds the focus, so the key
        // goes to the widget that really has it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        QTRY_VERIFY(answerer.answered() || answerer.timedOut());
        QVERIFY(!answerer.answered());
    }

    void coloursFollowThePalette_data()
    {
        QTest::addColumn<QColor>("window");
        QTest::addColumn<QString>("negative");
        QTest::addColumn<QString>("settled");
        // Each background has its own pair of colours: one for negative amounts in the table and
        // one for the difference label at zero.
        QTest::newRow("light") << QColor(Qt::white) << QStringLiteral("#c62828") << QStringLiteral("#2E7D32");
        QTest::newRow("dark") << QColor(30, 30, 30) << QStringLiteral("#ff8a80") << QStringLiteral("#66BB6A");
    }

    void coloursFollowThePalette()
    {
        QFETCH(QColor, window);
        QFETCH(QString, negative);
        QFETCH(QString, settled);
        LedgerFixture fx;
        QVERIFY(fx.isValid());
        // Declared before the screen, so the screen is built under this palette and destroyed
        // before the old one comes back.
        const PaletteGuard guard(window); // after the theme manager set its own
        const QString account = fx.addAccount(QStringLiteral("Checking"));
        // One negative and one positive row, neither cleared. With nothing ticked and a statement
        // of zero the difference is 0, so the label shows the settled colour.
        fx.addTransaction(account, QDate(2024, 5, 1), QStringLiteral("Shop"), -100);
        fx.addTransaction(account, QDate(2024, 5, 2), QStringLiteral("Pay"), 100);
        ReconciliationScreen screen(fx.app());
        screen.setAccount(account);
        auto *table = child<QTableWidget>(&screen, "reconcileTable");
        QCOMPARE(table->item(0, 3)->foreground().color().name(), negative);
        // A positive amount sets no brush, so it follows the palette's own text colour on light
        // and dark backgrounds alike.
        QCOMPARE(table->item(1, 3)->foreground().style(), Qt::NoBrush);
        QVERIFY(child<QLabel>(&screen, "differenceValue")->styleSheet().contains(settled));
    }

    void unknownAccountLoadsNothing()
    {
        LedgerFixture fx;
        QVERIFY(fx.isValid());
        ReconciliationScreen screen(fx.app());
        screen.setAccount(QStringLiteral("no-such-account"));
        QVERIFY(!child<QPushButton>(&screen, "finishButton")->isEnabled());
        // The label stays empty instead of showing a zero, which would look like a settled
        // account.
        QVERIFY(labelText(&screen, "differenceValue").isEmpty());
        QSignalSpy completed(&screen, &ReconciliationScreen::reconciliationCompleted);
        // Calls finish() directly, past the disabled button, so the method itself has to refuse
        // when no account is loaded.
        screen.finish();
        QCOMPARE(completed.count(), 0);
    }
};

// The generated main() runs the slots above in order of declaration. A slot with a matching _data
// function runs once for each of its rows.
QTEST_MAIN(TestReconciliationScreen)
#include "tst_reconciliationscreen.moc"
