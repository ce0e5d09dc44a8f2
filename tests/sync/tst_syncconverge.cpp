// Small fixed scenarios of two or three devices and one sync server: after
// every device has synced until nothing changes, all hold the same ledger,
// and what one did (a deletion, a restore, a move, split lines) is there on
// every other.

#include "SyncFleet.h"

#include "DatabaseFixture.h"
#include "RecurringService.h"
#include "SplitLineRepository.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace {

// Each row made here is dated 2 May 2024, and a negative amount is money going out. Without a
// category argument the row gets an empty categoryId.
Transaction spending(const QString &accountId, const QString &payee, qint64 amount, const QString &categoryId = {})
{
    Transaction t = DatabaseFixture::makeTransaction(accountId, QDate(2024, 5, 2), payee, amount);
    t.categoryId = categoryId;
    return t;
}

// A local edit as the screens write it: pending, the version left to storage.
template<typename Record> Record edited(Record record)
{
    // The record comes in by value, so the caller's copy stays as it was and nothing is saved
    // until the result goes through update(). Pending is what puts the row among those the next
    // sync uploads.
    record.syncStatus = SyncStatus::Pending;
    record.updatedAt = QDateTime::currentDateTimeUtc();
    return record;
}

} // namespace

// Each test builds its own SyncFleet, so no rows or faults carry over from one test to the next.
// The usual course is to change rows through a device's repositories, sync single devices in a
// chosen order to fix what the server hears first, then let syncUntilQuiet() settle the rest and
// compare all ledgers with divergence(). Tests then check single rows too, because ledgers that
// agree could still agree on the wrong result.
class TestSyncConverge final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestEnvironment::pinLocaleAndTimeZone(); }

    void rowThatCannotBeStoredYetDoesNotStallThePull_data();
    void rowThatCannotBeStoredYetDoesNotStallThePull();
    void splitLinesTravelWithTheirTransaction();
    void deletionMadeWhileAPushIsInFlightIsUploaded();
    void deletionsAndRestoresReachEveryDevice_data();
    void deletionsAndRestoresReachEveryDevice();
    void staleReuploadDoesNotBringBackADeletedRow();
    void transactionMovedOnTheServerMovesEverywhere();
    void occurrencePostedOnTwoDevicesEndsTheSame();
};

using Scenario = std::function<void(SyncFleet &)>;
// QtTest keeps the cells of a data table by metatype, so the function type has to be declared
// before the first addColumn<Scenario>().
Q_DECLARE_METATYPE(Scenario)

void TestSyncConverge::rowThatCannotBeStoredYetDoesNotStallThePull_data()
{
    // The column holds code, not data: QtTest fills the table before the test body has made a
    // fleet, so each lambda captures nothing and gets the fleet as its argument later.
    QTest::addColumn<Scenario>("onFirstDevice");
    QTest::addColumn<int>("pageSize");

    QTest::newRow("transaction whose category was deleted first") << Scenario([](SyncFleet &fleet) {
        // Two syncs fix the order on the server: the first uploads the live rows, the second the
        // deletion alone. The category's latest change therefore comes after the transaction, and
        // a device that joins now meets a transaction naming a category it does not have yet.
        SyncLedger &a = fleet.open(0);
        const Account checking = DatabaseFixture::makeAccount(QStringLiteral("Checking"));
        const Category fuel = DatabaseFixture::makeCategory(QStringLiteral("Fuel"));
        QVERIFY(a.accounts->insert(checking) && a.categories->insert(fuel));
        QVERIFY(a.transactions->insert(spending(checking.id, QStringLiteral("Station"), -4000, fuel.id)));
        QVERIFY(a.sync());
        QVERIFY(a.categories->softDelete(fuel.id));
        QVERIFY(a.sync());
    }) << 0;
    QTest::newRow("child category whose parent was deleted first") << Scenario([](SyncFleet &fleet) {
        // Parent and child are the same kind of record here, so handling whole kinds in a fixed
        // order (categories before transactions, say) would not be enough to solve this case.
        SyncLedger &a = fleet.open(0);
        const Category food = DatabaseFixture::makeCategory(QStringLiteral("Food"));
        const Category bakery = DatabaseFixture::makeCategory(QStringLiteral("Bakery"), CategoryType::Expense, food.id);
        QVERIFY(a.categories->insert(food) && a.categories->insert(bakery));
        QVERIFY(a.sync());
        QVERIFY(a.categories->softDelete(food.id));
        QVERIFY(a.sync());
    }) << 0;
    QTest::newRow("recurring item whose account was deleted first") << Scenario([](SyncFleet &fleet) {
        SyncLedger &a = fleet.open(0);
        const Account card = DatabaseFixture::makeAccount(QStringLiteral("Card"));
        QVERIFY(a.accounts->insert(card));
        RecurringTransaction rent;
        rent.id = QStringLiteral("rec-rent");
        rent.accountId = card.id;
        rent.payee = QStringLiteral("Rent");
        rent.amount = -90000;
        rent.startDate = QDate(2024, 1, 1);
        rent.nextDueDate = QDate(2024, 6, 1);
        rent.createdAt = rent.updatedAt = QDateTime::currentDateTimeUtc();
        QVERIFY(a.recurring->insert(rent));
        QVERIFY(a.sync());
        // The recurring item itself stays live; its account is all that is deleted, and that
        // change reaches the server after the item that names it.
        QVERIFY(a.accounts->softDelete(card.id));
        QVERIFY(a.sync());
    }) << 0;
    QTest::newRow("account edited after its transactions, on a later page") << Scenario([](SyncFleet &fleet) {
        // The second sync moves the account behind its three deposits. With two rows a page, a
        // newcomer gets deposits 0 and 1 first, then deposit 2 and the account, so the first page
        // holds nothing that its rows can be attached to.
        SyncLedger &a = fleet.open(0);
        const Account savings = DatabaseFixture::makeAccount(QStringLiteral("Savings"));
        QVERIFY(a.accounts->insert(savings));
        for (int i = 0; i < 3; ++i)
            QVERIFY(a.transactions->insert(spending(savings.id, QStringLiteral("Deposit %1").arg(i), 100 + i)));
        QVERIFY(a.sync());
        QVERIFY(a.accounts->update(edited(*a.accounts->findById(savings.id))));
        QVERIFY(a.sync());
    }) << 2;
}

// The first device prepares the server's rows, then a device with an empty ledger pulls them in an
// order that does not suit their references. Rows that have to wait must neither block the ones
// behind them nor get lost.
void TestSyncConverge::rowThatCannotBeStoredYetDoesNotStallThePull()
{
    QFETCH(Scenario, onFirstDevice);
    QFETCH(int, pageSize);
    SyncFleet fleet(2);
    QVERIFY(fleet.isValid());
    onFirstDevice(fleet);
    // A failed QVERIFY inside the scenario returns from the lambda only. Without this check the
    // test would go on with half-prepared rows and report misleading failures.
    if (QTest::currentTestFailed())
        return;
    // Set after the scenario has run, so that the small pages apply to the device that joins and
    // not to the uploads that prepared the rows.
    fleet.server.setPageSize(pageSize);

    // The second device joins now and sees the rows in the server's order.
    fleet.sync(1);
    QVERIFY(fleet.syncUntilQuiet());
    // divergence() returns a text instead of a bool, so a failing QCOMPARE prints what differs
    // between the ledgers.
    QCOMPARE(fleet.divergence(), QString());
    SyncLedger &b = fleet.open(1);
    QCOMPARE(b.engine->state(), SyncEngine::Idle);
    // Equal ledgers are not enough: the device's mark must also have reached the server's present
    // time. A pull stuck before a row it could not store would leave the mark behind.
    QCOMPARE(b.lastSyncTimestamp(), fleet.server.currentServerTime());
}

// Device 0 uploads a transaction with lines l-1 and l-2, device 1 replaces them with l-2 and l-3,
// and device 0 must end with the new set. Last, the server gets a version of the row that says
// nothing about lines.
void TestSyncConverge::splitLinesTravelWithTheirTransaction()
{
    SyncFleet fleet(2);
    QVERIFY(fleet.isValid());
    const Account checking = DatabaseFixture::makeAccount(QStringLiteral("Checking"), 10000);
    const Category food = DatabaseFixture::makeCategory(QStringLiteral("Food"));
    const Category home = DatabaseFixture::makeCategory(QStringLiteral("Home"));
    Transaction market = spending(checking.id, QStringLiteral("Market"), -3000);
    market.isSplit = true;
    // The transaction id is read from market, so each line belongs to that one transaction. The id
    // doubles as the memo to tell the lines apart.
    const auto line = [&market](const QString &id, const QString &categoryId, qint64 amount) {
        SplitLine l;
        l.id = id;
        l.transactionId = market.id;
        l.categoryId = categoryId;
        l.amount = amount;
        l.memo = id;
        l.createdAt = l.updatedAt = QDateTime::currentDateTimeUtc();
        return l;
    };
    {
        SyncLedger &a = fleet.open(0);
        SplitLineRepository lines(a.database);
        QVERIFY(a.accounts->insert(checking) && a.categories->insert(food) && a.categories->insert(home));
        QVERIFY(a.transactions->insert(market));
        // The lines add up to the transaction: -1000 and -2000 make -3000. The replacement set on
        // the other device keeps the same sum.
        QVERIFY(lines.insert(line(QStringLiteral("l-1"), food.id, -1000)));
        QVERIFY(lines.insert(line(QStringLiteral("l-2"), home.id, -2000)));
        QVERIFY(a.sync());
    }
    {
        SyncLedger &b = fleet.open(1);
        QVERIFY(b.sync());
        SplitLineRepository lines(b.database);
        QCOMPARE(lines.findByTransaction(market.id).size(), 2);
        // The lines change on this device: one goes, one comes.
        QVERIFY(b.database->beginTransaction());
        // The lines travel inside the transaction's payload under split_lines, so the transaction
        // itself is marked pending to carry the new set up, although none of its other content
        // changes.
        QVERIFY(b.transactions->update(edited(*b.transactions->findById(market.id))));
        // The whole set is dropped before the new one is written, which frees the id l-2 for its
        // second insert. Being in one SQL transaction, the old and new sets are never stored half
        // mixed.
        QVERIFY(lines.deleteByTransaction(market.id));
        QVERIFY(lines.insert(line(QStringLiteral("l-2"), home.id, -2000)));
        QVERIFY(lines.insert(line(QStringLiteral("l-3"), food.id, -1000)));
        QVERIFY(b.database->commit());
        // The sync has to follow the commit, since the engine starts no cycle while an SQL
        // transaction is open.
        QVERIFY(b.sync());
    }
    QVERIFY(fleet.syncUntilQuiet());
    QCOMPARE(fleet.divergence(), QString());
    {
        SyncLedger &a = fleet.open(0);
        SplitLineRepository lines(a.database);
        QStringList ids;
        for (const SplitLine &l : lines.findByTransaction(market.id))
            ids.append(l.id);
        // Sorted because the order in which the repository returns the lines is not what is
        // tested.
        ids.sort();
        // The extra parentheses keep the commas in the braces from being read as further arguments
        // of the QCOMPARE macro.
        QCOMPARE(ids, (QStringList { QStringLiteral("l-2"), QStringLiteral("l-3") }));
    }

    // A writer that does not know split lines sends the row without them:
    // the lines stay as they are.
    QJsonObject payload = fleet.server.row(QStringLiteral("transaction"), market.id)->payload;
    // The key is taken out, not set to an empty list. A missing key must be read as "nothing said
    // about lines", so both lines have to survive while the new payee is taken over.
    payload.remove(QStringLiteral("split_lines"));
    payload.insert(QStringLiteral("payee"), QStringLiteral("Market hall"));
    fleet.server.putRow(QStringLiteral("transaction"), payload, 50);
    QVERIFY(fleet.syncUntilQuiet());
    QCOMPARE(fleet.divergence(), QString());
    SyncLedger &a = fleet.open(0);
    QCOMPARE(a.transactions->findById(market.id)->payee, QStringLiteral("Market hall"));
    QCOMPARE(SplitLineRepository(a.database).findByTransaction(market.id).size(), 2);
}

// The reply confirms the edit to -400, but by then the row holds a newer change. If the engine
// marked the row synced on that reply, the deletion would stay on this device and the others would
// keep the row.
void TestSyncConverge::deletionMadeWhileAPushIsInFlightIsUploaded()
{
    SyncFleet fleet(2);
    QVERIFY(fleet.isValid());
    const Account checking = DatabaseFixture::makeAccount(QStringLiteral("Checking"));
    const Transaction coffee = spending(checking.id, QStringLiteral("Coffee"), -350);
    SyncLedger &a = fleet.open(0);
    QVERIFY(a.accounts->insert(checking) && a.transactions->insert(coffee));
    // Uploads both rows first, so that the push hooked below carries just the edit.
    QVERIFY(a.sync());

    Transaction changed = edited(*a.transactions->findById(coffee.id));
    changed.amount = -400;
    QVERIFY(a.transactions->update(changed));
    // The user deletes the row while its edit is on the way up.
    fleet.server.beforePush = [&a, &coffee](const QJsonArray &) {
        // Runs while the server handles the push, after the engine has read and sent the row but
        // before it gets the reply.
        QVERIFY(a.transactions->softDelete(coffee.id));
    };
    QVERIFY(a.sync());
    // The hook would otherwise run again when the deletion itself is pushed, and try to delete the
    // row a second time.
    fleet.server.beforePush = nullptr;
    QVERIFY(fleet.syncUntilQuiet());
    QCOMPARE(fleet.divergence(), QString());
    QVERIFY(fleet.server.row(QStringLiteral("transaction"), coffee.id)->deleted);
    // findById() also returns soft-deleted rows, so the deletion is read from deletedAt and not
    // from a missing row.
    QVERIFY(fleet.open(1).transactions->findById(coffee.id)->deletedAt);
}

void TestSyncConverge::deletionsAndRestoresReachEveryDevice_data()
{
    QTest::addColumn<Scenario>("change");
    // The three flags say which of the starting records must be live at the end. They hold for
    // every device alike, whichever one made the change.
    QTest::addColumn<bool>("accountLive");
    QTest::addColumn<bool>("transactionLive");
    QTest::addColumn<bool>("reconciliationLive");

    // Every scenario starts from one account with one transaction and one
    // reconciliation on devices 0 and 1, both synced.
    // The change that reaches the server last wins, on every device.
    QTest::newRow("deleted on one device, edited on the other") << Scenario([](SyncFleet &fleet) {
        SyncLedger &a = fleet.open(0);
        // The scenario cannot reach the test's local records, so it looks them up again; first()
        // is sound because the ledger holds one account with one transaction.
        Transaction t = a.transactions->findByAccount(a.accounts->findAll().first().id).first();
        t.memo = QStringLiteral("edited");
        QVERIFY(a.transactions->update(edited(t)));
        SyncLedger &b = fleet.open(1);
        QVERIFY(b.transactions->softDelete(t.id));
        // Device 1 uploads its deletion first and device 0 its edit second, so the edit wins and
        // the transaction is expected live.
        QVERIFY(fleet.sync(1));
        QVERIFY(fleet.sync(0));
    }) << true << true << true;
    QTest::newRow("edited on one device, deleted on the other") << Scenario([](SyncFleet &fleet) {
        SyncLedger &a = fleet.open(0);
        Transaction t = a.transactions->findByAccount(a.accounts->findAll().first().id).first();
        t.memo = QStringLiteral("edited");
        QVERIFY(a.transactions->update(edited(t)));
        // The reverse order of the scenario above: the edit is on the server before the deletion
        // arrives, so the transaction is expected deleted everywhere.
        QVERIFY(fleet.sync(0));
        SyncLedger &b = fleet.open(1);
        QVERIFY(b.transactions->softDelete(t.id));
        QVERIFY(fleet.sync(1));
    }) << true << false << true;
    QTest::newRow("account and its rows restored on the other device") << Scenario([](SyncFleet &fleet) {
        SyncLedger &a = fleet.open(0);
        const QString accountId = a.accounts->findAll().first().id;
        // Taken before the deletions and set back by a second, because the ISO text has whole
        // seconds only and the rows deleted next must not fall before it.
        const QString since = QDateTime::currentDateTimeUtc().addSecs(-1).toString(Qt::ISODate);
        QVERIFY(a.transactions->softDeleteByAccount(accountId) == 1);
        QVERIFY(a.reconciliations->softDeleteByAccount(accountId) == 1);
        QVERIFY(a.accounts->softDelete(accountId));
        QVERIFY(fleet.sync(0));
        SyncLedger &b = fleet.open(1);
        QVERIFY(b.sync());
        // Shows that the deletion has arrived here; otherwise the restores below would have
        // nothing to bring back.
        QVERIFY(b.accounts->findAll().isEmpty());
        QVERIFY(b.transactions->restoreByAccount(accountId, since) == 1);
        QVERIFY(b.reconciliations->restoreByAccount(accountId, since) == 1);
        QVERIFY(b.accounts->restore(accountId));
        QVERIFY(b.sync());
    }) << true << true << true;
    QTest::newRow("reconciliation deleted on one device") << Scenario([](SyncFleet &fleet) {
        SyncLedger &a = fleet.open(0);
        QVERIFY(a.reconciliations->softDeleteByAccount(a.accounts->findAll().first().id) == 1);
        QVERIFY(a.sync());
    }) << true << true << false;
}

void TestSyncConverge::deletionsAndRestoresReachEveryDevice()
{
    QFETCH(Scenario, change);
    QFETCH(bool, accountLive);
    QFETCH(bool, transactionLive);
    QFETCH(bool, reconciliationLive);
    // No scenario touches device 2. It first syncs after the change, so it also tests that a
    // newcomer reaches the same end state from the server alone.
    SyncFleet fleet(3);
    QVERIFY(fleet.isValid());
    const Account checking = DatabaseFixture::makeAccount(QStringLiteral("Checking"), 5000);
    const Transaction rent = spending(checking.id, QStringLiteral("Rent"), -1500);
    Reconciliation march;
    march.id = QStringLiteral("recon-march");
    march.accountId = checking.id;
    march.statementDate = QDate(2024, 3, 31);
    march.statementBalance = 3500;
    march.completedAt = QDateTime(QDate(2024, 4, 1), QTime(9, 0), Qt::UTC);
    {
        SyncLedger &a = fleet.open(0);
        QVERIFY(a.accounts->insert(checking) && a.transactions->insert(rent) && a.reconciliations->insert(march));
        QVERIFY(a.sync());
    }
    // Device 1 needs the rows before the scenario runs, since some scenarios delete or restore
    // them there by id.
    QVERIFY(fleet.sync(1));
    change(fleet);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(fleet.syncUntilQuiet());
    QCOMPARE(fleet.divergence(), QString());
    for (int d = 0; d < fleet.size(); ++d) {
        SyncLedger &ledger = fleet.open(d);
        // Deleted rows must still exist as rows, since the result is dereferenced. An empty
        // deletedAt means live, hence the negation: with the flag false, deletedAt has to be set.
        QCOMPARE(!ledger.accounts->findById(checking.id)->deletedAt, accountLive);
        QCOMPARE(!ledger.transactions->findById(rent.id)->deletedAt, transactionLive);
        QCOMPARE(!ledger.reconciliations->findById(march.id)->deletedAt, reconciliationLive);
    }
}

// Device 0 does not learn that its edit was stored, so it keeps the edit pending and sends it
// again after device 1 has deleted the row. Arriving last must not help it here, because the
// deletion was made with that same edit already known.
void TestSyncConverge::staleReuploadDoesNotBringBackADeletedRow()
{
    SyncFleet fleet(2);
    QVERIFY(fleet.isValid());
    const Account checking = DatabaseFixture::makeAccount(QStringLiteral("Checking"));
    const Transaction gift = spending(checking.id, QStringLiteral("Gift"), -2500);
    {
        SyncLedger &a = fleet.open(0);
        QVERIFY(a.accounts->insert(checking) && a.transactions->insert(gift));
        QVERIFY(a.sync());
        Transaction changed = edited(*a.transactions->findById(gift.id));
        changed.memo = QStringLiteral("for Ana");
        QVERIFY(a.transactions->update(changed));
        // The server stores the edit, but its reply never arrives.
        a.engine->setRequestTimeout(300);
        // Counts from the requests seen so far to hit the next one. That is the push with the
        // edit, because a cycle uploads pending rows before it pulls.
        fleet.server.loseReplyOf(fleet.server.requestsSeen() + 1);
        QVERIFY(!a.sync());
        // Must come before the other device syncs, so that its requests and the later retry get
        // their replies.
        fleet.server.clearFaults();
    }
    {
        SyncLedger &b = fleet.open(1);
        QVERIFY(b.sync());
        // Proves that the edit was stored in spite of the lost reply, so the deletion below
        // follows it and does not compete with it.
        QCOMPARE(b.transactions->findById(gift.id)->memo, QStringLiteral("for Ana"));
        QVERIFY(b.transactions->softDelete(gift.id));
        QVERIFY(b.sync());
    }
    QVERIFY(fleet.syncUntilQuiet());
    QCOMPARE(fleet.divergence(), QString());
    QVERIFY(fleet.server.row(QStringLiteral("transaction"), gift.id)->deleted);
    QVERIFY(fleet.open(0).transactions->findById(gift.id)->deletedAt);
}

// The move is written straight into the server's store, so both devices have to learn of it by
// pulling and neither has a local change that could hide it.
void TestSyncConverge::transactionMovedOnTheServerMovesEverywhere()
{
    SyncFleet fleet(2);
    QVERIFY(fleet.isValid());
    const Account checking = DatabaseFixture::makeAccount(QStringLiteral("Checking"));
    const Account savings = DatabaseFixture::makeAccount(QStringLiteral("Savings"));
    const Transaction transfer = spending(checking.id, QStringLiteral("Interest"), 120);
    {
        SyncLedger &a = fleet.open(0);
        QVERIFY(a.accounts->insert(checking) && a.accounts->insert(savings) && a.transactions->insert(transfer));
        QVERIFY(a.sync());
    }
    QVERIFY(fleet.sync(1));
    const SyncTestServer::StoredRow *stored = fleet.server.row(QStringLiteral("transaction"), transfer.id);
    QJsonObject payload = stored->payload;
    payload.insert(QStringLiteral("account_id"), savings.id);
    // One version above the stored one makes this a newer state of the same row. The payload was
    // copied and changed beforehand, so the server's row stays untouched up to this call.
    fleet.server.putRow(QStringLiteral("transaction"), payload, stored->version + 1);

    QVERIFY(fleet.syncUntilQuiet());
    QCOMPARE(fleet.divergence(), QString());
    for (int d = 0; d < fleet.size(); ++d) {
        SyncLedger &ledger = fleet.open(d);
        QCOMPARE(ledger.transactions->findById(transfer.id)->accountId, savings.id);
        // The row must leave the old account as well as appear in the new one.
        QCOMPARE(ledger.transactions->findByAccount(checking.id).size(), 0);
    }
}

// Both devices create the row before either has heard of the other's, so the server receives two
// inserts with one id but different times. The test asks for agreement and leaves open which time
// is kept.
void TestSyncConverge::occurrencePostedOnTwoDevicesEndsTheSame()
{
    SyncFleet fleet(2);
    QVERIFY(fleet.isValid());
    const Account checking = DatabaseFixture::makeAccount(QStringLiteral("Checking"));
    RecurringTransaction gym;
    gym.id = QStringLiteral("rec-gym");
    gym.accountId = checking.id;
    gym.payee = QStringLiteral("Gym");
    gym.amount = -3000;
    gym.startDate = QDate(2024, 1, 15);
    gym.nextDueDate = QDate(2024, 5, 15);
    gym.createdAt = gym.updatedAt = QDateTime::currentDateTimeUtc();
    {
        SyncLedger &a = fleet.open(0);
        QVERIFY(a.accounts->insert(checking) && a.recurring->insert(gym));
        QVERIFY(a.sync());
    }
    QVERIFY(fleet.sync(1));
    // Each device posts the same occurrence (the same id), at its own time.
    const QDateTime times[] = { QDateTime(QDate(2024, 5, 15), QTime(8, 0), Qt::UTC),
        QDateTime(QDate(2024, 5, 15), QTime(19, 30), Qt::UTC) };
    for (int d = 0; d < 2; ++d) {
        SyncLedger &ledger = fleet.open(d);
        Transaction posting = spending(checking.id, gym.payee, gym.amount);
        // The id is worked out from the recurring item and its due date. Both devices use rec-gym
        // and 15 May 2024 and get the same id without contact; ids made separately would leave two
        // postings.
        posting.id = RecurringService::postingId(gym.id, gym.nextDueDate);
        // Replaces the fixed date that spending() gives each row.
        posting.date = gym.nextDueDate;
        posting.recurringId = gym.id;
        posting.createdAt = posting.updatedAt = times[d];
        QVERIFY(ledger.transactions->insert(posting));
    }
    QVERIFY(fleet.sync(0));
    QVERIFY(fleet.syncUntilQuiet());
    QCOMPARE(fleet.divergence(), QString());
}

// Gives the tests an event loop without a GUI, which the network replies and timers need.
QTEST_GUILESS_MAIN(TestSyncConverge)
#include "tst_syncconverge.moc"
