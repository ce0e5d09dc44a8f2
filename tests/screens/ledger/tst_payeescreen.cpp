/*
 * Checks listing, renaming and merging of payees against a real database. Each case builds its own
 * fixture, stores rows, refreshes the screen, selects payees by text and triggers an action, then
 * compares the dialog text, the signals, the list and sometimes the stored rows. Dialog answers
 * are armed before the action that opens the dialog, since the box may hold up the calling code.
 * The whole set is repeated under several time zones.
 */
#include "AppState.h"
#include "Database.h"
#include "DialogAnswerer.h"
#include "LedgerFixture.h"
#include "PayeeScreen.h"
#include "RecurringRepository.h"
#include "TransactionRepository.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// Returns the texts in display order, so comparing them checks the sorting as well as the content.
QStringList listed(QWidget *screen)
{
    QStringList texts;
    auto *list = child<QListWidget>(screen, "payeeList");
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}

// Replaces the current selection with the given texts. A failed QVERIFY in a helper marks the test
// as failed but leaves just the helper, so the calling case carries on with a partial selection.
void select(QWidget *screen, const QStringList &texts)
{
    auto *list = child<QListWidget>(screen, "payeeList");
    list->clearSelection();
    for (const QString &text : texts) {
        // Exact matching respects case and blanks, so "Acme" finds neither "acme" nor "Acme ".
        // Requiring one hit also proves that a payee with several rows is listed once.
        const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
        QVERIFY(found.size() == 1);
        found.first()->setSelected(true);
    }
}

} // namespace

class TestPayeeScreen final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestEnvironment::pinLocaleAndTimeZone(); }

    // Every case runs under each of these zones: the ledger's timestamps are
    // UTC whatever the machine's zone.
    void initTestCase_data()
    {
        // These are POSIX zone rules, whose sign is the reverse of the usual notation: "JST-9" is
        // nine hours ahead of UTC and "NST3:30NDT" three and a half behind in winter. The set
        // covers both sides of UTC, a half-hour offset, and zones with and without daylight
        // saving.
        QTest::addColumn<QByteArray>("zone");
        QTest::newRow("UTC") << QByteArray("UTC");
        QTest::newRow("New York") << QByteArray("EST5EDT,M3.2.0,M11.1.0");
        QTest::newRow("Tokyo") << QByteArray("JST-9");
        QTest::newRow("St. John's") << QByteArray("NST3:30NDT,M3.2.0,M11.1.0");
        QTest::newRow("Kiritimati") << QByteArray("LINT-14");
    }

    void init()
    {
        // Runs before each case. The name and type must match the column declared in
        // initTestCase_data().
        QFETCH_GLOBAL(QByteArray, zone);
        TestEnvironment::setPinnedTimeZone(zone);
    }

    // The last row would otherwise leave the process in its own zone.
    void cleanupTestCase() { TestEnvironment::setPinnedTimeZone("UTC"); }

    // Five rows look alike, but only two are live and spelled exactly "Acme". The others differ in
    // case, have a trailing blank or are soft-deleted, and a recurring item shares the name; all
    // of those must survive.
    void renameRewritesExactLiveMatchesOnly()
    {
        LedgerFixture fx;
        QVERIFY(fx.isValid());
        const QString account = fx.addAccount(QStringLiteral("Checking"));
        const Transaction a1 = fx.addTransaction(account, QDate(2024, 5, 1), QStringLiteral("Acme"), -100);
        fx.addTransaction(account, QDate(2024, 5, 2), QStringLiteral("Acme"), -200);
        const Transaction lower = fx.addTransaction(account, QDate(2024, 5, 3), QStringLiteral("acme"), -300);
        fx.addTransaction(account, QDate(2024, 5, 4), QStringLiteral("Acme "), -400);
        const Transaction gone = fx.addTransaction(account, QDate(2024, 5, 5), QStringLiteral("Acme"), -500);
        fx.app()->transactionRepository()->softDelete(gone.id);
        const RecurringTransaction rec
            = fx.addRecurring(account, QStringLiteral("Acme"), -100, QDate(2030, 1, 1));
        // Gives every row a known old state, so that a pending status and a fresh time afterwards
        // can only come from the rename.
        fx.exec(QStringLiteral(
            "UPDATE transactions SET sync_status = 'synced', updated_at = '2020-01-01T00:00:00Z'"));

        PayeeScreen screen(fx.app());
        screen.refresh();
        // Capitals sort before small letters, and a shorter text before a longer one that begins
        // with it.
        QCOMPARE(listed(&screen),
            (QStringList { QStringLiteral("Acme"), QStringLiteral("Acme "), QStringLiteral("acme") }));
        select(&screen, { QStringLiteral("Acme") });
        child<QLineEdit>(&screen, "renameEdit")->setText(QStringLiteral("  Acme Corp "));

        // Both spies start after the setup, so the inserts and the soft delete are not counted.
        QSignalSpy payeesChanged(&screen, &PayeeScreen::payeesChanged);
        QSignalSpy repoChanged(
            fx.app()->transactionRepository(), &TransactionRepository::transactionsChanged);
        DialogAnswerer answerer;
        answerer.pressNext(QMessageBox::Ok);
        // The stored time has whole seconds.
        const QDateTime before = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch(), Qt::UTC);
        // Clicks the real button, which also checks that it is connected; the later cases call the
        // slot directly.
        QTest::mouseClick(child<QPushButton>(&screen, "renameButton"), Qt::LeftButton);
        QTRY_VERIFY(answerer.answered());
        const QDateTime after = QDateTime::currentDateTimeUtc();
        QCOMPARE(answerer.lastTitle(), QStringLiteral("Rename Complete"));
        QCOMPARE(answerer.lastText(), QStringLiteral("Renamed 2 transaction(s)."));
        QCOMPARE(payeesChanged.count(), 1);
        // The rename is announced by the screen's own signal and not by the repository's, so
        // listeners that need to know of it must use payeesChanged.
        QCOMPARE(repoChanged.count(), 0);

        const auto renamed = fx.app()->transactionRepository()->findById(a1.id);
        QCOMPARE(renamed->payee, QStringLiteral("Acme Corp"));
        QCOMPARE(renamed->syncStatus, SyncStatus::Pending);
        // The lower bound was cut to whole seconds for this check: a rename at 10:00:00.700 is
        // stored as 10:00:00, which would fall before an uncut bound.
        QVERIFY2(renamed->updatedAt >= before && renamed->updatedAt <= after,
            qPrintable(renamed->updatedAt.toUTC().toString(Qt::ISODate) + QStringLiteral(" not between ")
                + before.toString(Qt::ISODate) + QStringLiteral(" and ") + after.toString(Qt::ISODate)));
        QCOMPARE(fx.app()->transactionRepository()->findById(lower.id)->payee, QStringLiteral("acme"));
        // findById() also returns soft-deleted rows, which makes this check possible.
        QCOMPARE(fx.app()->transactionRepository()->findById(gone.id)->payee, QStringLiteral("Acme"));
        QCOMPARE(fx.app()->recurringRepository()->findById(rec.id)->payee, QStringLiteral("Acme"));
        QCOMPARE(fx.count(QStringLiteral(
                     "SELECT COUNT(*) FROM transactions WHERE payee = 'Acme' AND deleted_at IS NULL")),
            0);
        QCOMPARE(listed(&screen),
            (QStringList { QStringLiteral("Acme "), QStringLiteral("Acme Corp"), QStringLiteral("acme") }));
        // The payee is stored trimmed, yet the edit field keeps what was typed.
        QCOMPARE(child<QLineEdit>(&screen, "renameEdit")->text(), QStringLiteral("  Acme Corp "));
    }

    // The target name is itself among the selected payees. Its two rows already have the right
    // name and are not counted, so the result is 1 and not 3. Apostrophes in both the old and the
    // new name would break SQL put together from plain text.
    void renameSkipsTheTargetAndBindsQuotes()
    {
        LedgerFixture fx;
        QVERIFY(fx.isValid());
        const QString account = fx.addAccount(QStringLiteral("Checking"));
        fx.addTransaction(account, QDate(2024, 5, 1), QStringLiteral("O'Brien's"), -100);
        fx.addTransaction(account, QDate(2024, 5, 2), QStringLiteral("Bob's Diner"), -100);
        fx.addTransaction(account, QDate(2024, 5, 3), QStringLiteral("Bob's Diner"), -100);
        PayeeScreen screen(fx.app());
        screen.refresh();
        select(&screen, { QStringLiteral("O'Brien's"), QStringLiteral("Bob's Diner") });
        child<QLineEdit>(&screen, "renameEdit")->setText(QStringLiteral("Bob's Diner"));
        DialogAnswerer answerer;
        answerer.pressNext(QMessageBox::Ok);
        screen.onRename();
        QTRY_VERIFY(answerer.answered());
        QCOMPARE(answerer.lastText(), QStringLiteral("Renamed 1 transaction(s)."));
        QCOMPARE(listed(&screen), QStringList { QStringLiteral("Bob's Diner") });
    }

    // Each call breaks one condition and meets the other: first a selection with a blank name,
    // then a name without a selection. Neither may open a dialog or emit the signal.
    void silentStops()
    {
        LedgerFixture fx;
        QVERIFY(fx.isValid());
        const QString account = fx.addAccount(QStringLiteral("Checking"));
        fx.addTransaction(account, QDate(2024, 5, 1), QStringLiteral("Acme"), -100);
        PayeeScreen screen(fx.app());
        screen.refresh();
        QSignalSpy payeesChanged(&screen, &PayeeScreen::payeesChanged);

        select(&screen, { QStringLiteral("Acme") });
        child<QLineEdit>(&screen, "renameEdit")->setText(QStringLiteral("   "));
        screen.onRename(); // blanks only
        child<QLineEdit>(&screen, "renameEdit")->setText(QStringLiteral("New"));
        child<QListWidget>(&screen, "payeeList")->clearSelection();
        screen.onRename(); // nothing selected
        QCOMPARE(payeesChanged.count(), 0);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(listed(&screen), QStringList { QStringLiteral("Acme") });
    }

    // One selected payee is too few, and unlike a rename without a selection this is reported to
    // the user.
    void mergeNeedsTwo()
    {
        LedgerFixture fx;
        QVERIFY(fx.isValid());
        const QString account = fx.addAccount(QStringLiteral("Checking"));
        fx.addTransaction(account, QDate(2024, 5, 1), QStringLiteral("Acme"), -100);
        PayeeScreen screen(fx.app());
        screen.refresh();
        select(&screen, { QStringLiteral("Acme") });
        DialogAnswerer answerer;
        answerer.pressNext(QMessageBox::Ok);
        screen.onMerge();
        QTRY_VERIFY(answerer.answered());
        QCOMPARE(answerer.lastTitle(), QStringLiteral("Merge"));
        QCOMPARE(answerer.lastText(), QStringLiteral("Select 2 or more payees to merge."));
    }

    void mergeIntoTheFirstSelected()
    {
        LedgerFixture fx;
        QVERIFY(fx.isValid());
        const QString account = fx.addAccount(QStringLiteral("Checking"));
        fx.addTransaction(account, QDate(2024, 5, 1), QStringLiteral("Alpha"), -100);
        fx.addTransaction(account, QDate(2024, 5, 2), QStringLiteral("Beta"), -100);
        fx.addTransaction(account, QDate(2024, 5, 3), QStringLiteral("Beta"), -100);
        fx.addTransaction(account, QDate(2024, 5, 4), QStringLiteral("<i>Gamma</i>"), -100);
        PayeeScreen screen(fx.app());
        screen.refresh();
        select(&screen, { QStringLiteral("<i>Gamma</i>"), QStringLiteral("Alpha"), QStringLiteral("Beta") });
        // Qt does not promise the order of selectedItems(), so the test reads which payee comes
        // first instead of assuming it.
        const QString first = child<QListWidget>(&screen, "payeeList")->selectedItems().constFirst()->text();
        QSignalSpy payeesChanged(&screen, &PayeeScreen::payeesChanged);

        // No: nothing changes.
        DialogAnswerer no;
        no.pressNext(QMessageBox::No);
        screen.onMerge();
        QTRY_VERIFY(no.answered());
        QCOMPARE(no.lastTitle(), QStringLiteral("Merge Payees"));
        QCOMPARE(no.lastText(), QStringLiteral("Merge 3 payees into \"%1\"?").arg(first));
        QCOMPARE(payeesChanged.count(), 0);
        QCOMPARE(listed(&screen).size(), 3);

        // The selection is made again in the same sequence, because the merge target is expected
        // to be the one read earlier.
        select(&screen, { QStringLiteral("<i>Gamma</i>"), QStringLiteral("Alpha"), QStringLiteral("Beta") });
        DialogAnswerer yes;
        DialogAnswerer done;
        // Starts as a value other than the expected one, so the later comparison passes only if
        // the handler ran and the box is set to plain text. With automatic detection,
        // "<i>Gamma</i>" would be shown as italics.
        Qt::TextFormat format = Qt::AutoText;
        yes.answerNext([&](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            format = box->textFormat();
            box->button(QMessageBox::Yes)->click();
            // Armed inside the first handler, after Yes is clicked, so that this answerer meets
            // the completion box and not the confirmation.
            done.pressNext(QMessageBox::Ok);
        });
        screen.onMerge();
        QVERIFY(yes.answered());
        QCOMPARE(format, Qt::PlainText);
        QVERIFY(done.answered());
        QCOMPARE(done.lastTitle(), QStringLiteral("Merge Complete"));
        // Rows that already carry the target name do not count as merged. Of the four rows, Beta
        // holds two, so merging into Beta moves 2 and merging into either of the others moves 3.
        const int moved = 4 - (first == QStringLiteral("Beta") ? 2 : 1);
        QCOMPARE(done.lastText(), QStringLiteral("Merged %1 transaction(s).").arg(moved));
        QCOMPARE(listed(&screen), QStringList { first });
        QCOMPARE(payeesChanged.count(), 1);
    }

    // One failing statement rolls back the whole rename.
    void failedRenameChangesNothing()
    {
        LedgerFixture fx;
        QVERIFY(fx.isValid());
        const QString account = fx.addAccount(QStringLiteral("Checking"));
        fx.addTransaction(account, QDate(2024, 5, 1), QStringLiteral("Acme"), -100);
        fx.addTransaction(account, QDate(2024, 5, 2), QStringLiteral("Locked"), -100);
        // The trigger aborts just the updates of "Locked" rows, so the change to "Acme" would
        // succeed on its own. Finding both names afterwards shows that it was undone too.
        QVERIFY(
            fx.exec(QStringLiteral("CREATE TRIGGER fail_payee BEFORE UPDATE OF payee ON transactions "
                                   "WHEN OLD.payee = 'Locked' BEGIN SELECT RAISE(ABORT, 'locked'); END")));
        PayeeScreen screen(fx.app());
        screen.refresh();
        select(&screen, { QStringLiteral("Acme"), QStringLiteral("Locked") });
        child<QLineEdit>(&screen, "renameEdit")->setText(QStringLiteral("Zed"));
        QSignalSpy payeesChanged(&screen, &PayeeScreen::payeesChanged);
        DialogAnswerer answerer;
        answerer.pressNext(QMessageBox::Ok);
        screen.onRename();
        QTRY_VERIFY(answerer.answered());
        QCOMPARE(answerer.lastTitle(), QStringLiteral("Rename Failed"));
        QCOMPARE(payeesChanged.count(), 0);
        QCOMPARE(listed(&screen), (QStringList { QStringLiteral("Acme"), QStringLiteral("Locked") }));
        // A transaction left open would affect later writes on this connection, so the failure
        // path must also close it.
        QVERIFY(!fx.app()->database()->inTransaction());
    }

    // The rows are renamed behind the screen's back, so the selection refers to a payee that no
    // longer exists. Matching no rows counts as success: the dialog reports 0 and the signal is
    // still emitted once.
    void vanishedPayeesReportZero()
    {
        LedgerFixture fx;
        QVERIFY(fx.isValid());
        const QString account = fx.addAccount(QStringLiteral("Checking"));
        fx.addTransaction(account, QDate(2024, 5, 1), QStringLiteral("Acme"), -100);
        PayeeScreen screen(fx.app());
        screen.refresh();
        select(&screen, { QStringLiteral("Acme") });
        fx.exec(QStringLiteral("UPDATE transactions SET payee = 'Elsewhere'"));
        child<QLineEdit>(&screen, "renameEdit")->setText(QStringLiteral("New"));
        QSignalSpy payeesChanged(&screen, &PayeeScreen::payeesChanged);
        DialogAnswerer answerer;
        answerer.pressNext(QMessageBox::Ok);
        screen.onRename();
        QTRY_VERIFY(answerer.answered());
        QCOMPARE(answerer.lastText(), QStringLiteral("Renamed 0 transaction(s)."));
        QCOMPARE(payeesChanged.count(), 1);
    }
};

// Supplies a main() with the QApplication that widgets need. Seven cases under five zones make 35
// runs. The moc output is included below because the Q_OBJECT class is defined in this source and
// not in a header.
QTEST_MAIN(TestPayeeScreen)
#include "tst_payeescreen.moc"
