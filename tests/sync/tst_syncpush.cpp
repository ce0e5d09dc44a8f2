// The push half of a cycle: batching and order, the results the server gives
// and which rows they may mark synced.

#include "SyncLedger.h"

#include "DatabaseFixture.h"
#include "SyncTestServer.h"
#include "TestEnvironment.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>

// Each test starts with a fresh environment, server and ledger, and with one account that has not
// been synced. Tests add rows, steer the server's answers by refusing ids, failing a request or
// installing hooks, and run whole cycles. They then compare the recorded push requests with the
// sync state of the stored rows.
class TestSyncPush final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestEnvironment::pinLocaleAndTimeZone(); }
    void init();
    void cleanup();

    void batchesOf500ThenOnePull();
    void batchIsOrderedByTable();
    void nothingPendingGoesStraightToThePull();
    void deletionGoesOutAsDelete();
    void failedSecondBatchStopsTheCycle();
    void refusedResultLeavesTheRowPending();
    void rowEditedWhileInFlightStaysPending();
    void okWithoutServerIdKeepsTheStoredOne();
    void resultsForChangesNotSentChangeNothing();

private:
    QList<QJsonArray> pushedBatches() const;
    Transaction addTransaction(const QString &accountId, const QString &payee);

    // Declared in the order in which they depend on each other, so the implicit destruction also
    // ends with the environment.
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<SyncTestServer> m_server;
    std::unique_ptr<SyncLedger> m_ledger;
    Account m_account;
};

// No cycle is run here, so the account is still pending. The first push of a test therefore
// carries it along, and the expected counts include it.
void TestSyncPush::init()
{
    m_env = std::make_unique<TestEnvironment>();
    m_server = std::make_unique<SyncTestServer>();
    QVERIFY(m_server->listen());
    m_ledger = std::make_unique<SyncLedger>(
        m_env->filePath(QStringLiteral("ledger.db")), nullptr, m_server->baseUrl());
    QVERIFY(m_ledger->isValid());
    m_account = DatabaseFixture::makeAccount(QStringLiteral("Checking"));
    QVERIFY(m_ledger->accounts->insert(m_account));
}

void TestSyncPush::cleanup()
{
    // The ledger is closed before the server it talks to and the directory holding its file go
    // away.
    m_ledger.reset();
    m_server.reset();
    m_env.reset();
}

// Rebuilds the batches from the server's request log, one array per push request in the order
// sent. It covers everything since the log was last cleared, not just the latest cycle.
QList<QJsonArray> TestSyncPush::pushedBatches() const
{
    QList<QJsonArray> batches;
    for (const HttpRequest &request : m_server->server().requests()) {
        if (request.path == QLatin1String("/sync/push"))
            batches.append(request.json().value(QLatin1String("changes")).toArray());
    }
    return batches;
}

Transaction TestSyncPush::addTransaction(const QString &accountId, const QString &payee)
{
    Transaction t = DatabaseFixture::makeTransaction(accountId, QDate(2024, 3, 5), payee, -1500);
    // QVERIFY expands to a plain return and cannot be used in a function that returns a value, so
    // a failed insert aborts the run.
    if (!m_ledger->transactions->insert(t))
        qFatal("insert failed");
    // The caller gets the row as it was inserted. Sync state and server id change only in the
    // database and must be read back by id.
    return t;
}

// 1233 transactions and the pending account make 1234 changes, sent as 500 + 500 + 234. All
// batches go out before the single pull.
void TestSyncPush::batchesOf500ThenOnePull()
{
    // One database transaction around the loop spares a commit for each of the 1233 inserts. It
    // must be committed before the cycle starts.
    QVERIFY(m_ledger->database->beginTransaction());
    for (int i = 0; i < 1233; ++i)
        addTransaction(m_account.id, QStringLiteral("Payee %1").arg(i));
    QVERIFY(m_ledger->database->commit());
    // One page brings all of them back.
    m_server->setPageSize(5000);

    QVERIFY(m_ledger->sync());
    const QList<QJsonArray> batches = pushedBatches();
    QCOMPARE(batches.size(), 3);
    QCOMPARE(batches.at(0).size(), 500);
    QCOMPARE(batches.at(1).size(), 500);
    QCOMPARE(batches.at(2).size(), 234);
    QCOMPARE(m_server->pullRequestCount(), 1);
    // The pull came after the last batch.
    QCOMPARE(m_server->server().lastRequest().path, QStringLiteral("/sync/pull"));

    QCOMPARE(m_ledger->transactions->findPendingSync().size(), 0);
    QCOMPARE(m_ledger->accounts->findPendingSync().size(), 0);
    const Account stored = *m_ledger->accounts->findById(m_account.id);
    QCOMPARE(stored.serverId, m_server->row(QStringLiteral("account"), m_account.id)->serverId);
}

// The transaction is inserted before the category, yet the category must come first in the batch.
// The order goes by table, so accounts and categories precede the rows that can refer to them.
void TestSyncPush::batchIsOrderedByTable()
{
    addTransaction(m_account.id, QStringLiteral("Grocer"));
    const Category category = DatabaseFixture::makeCategory(QStringLiteral("Food"));
    QVERIFY(m_ledger->categories->insert(category));
    RecurringTransaction rent;
    rent.id = QStringLiteral("rec-1");
    rent.accountId = m_account.id;
    rent.payee = QStringLiteral("Rent");
    rent.startDate = QDate(2024, 1, 1);
    rent.nextDueDate = QDate(2024, 2, 1);
    rent.createdAt = rent.updatedAt = QDateTime::currentDateTimeUtc();
    QVERIFY(m_ledger->recurring->insert(rent));
    Reconciliation reconciliation;
    reconciliation.id = QStringLiteral("recon-1");
    reconciliation.accountId = m_account.id;
    reconciliation.statementDate = QDate(2024, 1, 31);
    reconciliation.completedAt = QDateTime::currentDateTimeUtc();
    QVERIFY(m_ledger->reconciliations->insert(reconciliation));

    QVERIFY(m_ledger->sync());
    // value(0) gives an empty array if nothing was pushed, so the comparison below fails cleanly
    // where at(0) would assert.
    const QJsonArray batch = pushedBatches().value(0);
    QStringList types;
    for (const QJsonValue &change : batch)
        types << change.toObject().value(QLatin1String("entity_type")).toString();
    // The extra parentheses keep the preprocessor from taking the commas inside the braces as
    // macro arguments.
    QCOMPARE(types,
        (QStringList { QStringLiteral("account"), QStringLiteral("category"), QStringLiteral("recurring"),
            QStringLiteral("transaction"), QStringLiteral("reconciliation") }));
    QCOMPARE(m_ledger->recurring->findPendingSync().size(), 0);
    QCOMPARE(m_ledger->reconciliations->findPendingSync().size(), 0);
}

// The first cycle gets rid of the pending account. The second has nothing to send and must skip
// the push request altogether instead of sending an empty batch.
void TestSyncPush::nothingPendingGoesStraightToThePull()
{
    QVERIFY(m_ledger->sync());
    m_server->server().clearRequests();
    QVERIFY(m_ledger->sync());
    QCOMPARE(m_server->pushRequestCount(), 0);
    QCOMPARE(m_server->pullRequestCount(), 1);
    // The timestamp is read after the cycle, so this also requires that a pull without news leaves
    // it at the value that was sent.
    QCOMPARE(m_server->server().lastRequest().query.queryItemValue(QStringLiteral("since")),
        m_ledger->lastSyncTimestamp());
    QCOMPARE(m_server->server().lastRequest().query.queryItemValue(QStringLiteral("limit")),
        QStringLiteral("200"));
}

void TestSyncPush::deletionGoesOutAsDelete()
{
    const Transaction t = addTransaction(m_account.id, QStringLiteral("Mistake"));
    // The transaction must be known to the server first; this cycle gives it the server id that
    // the deletion is expected to carry.
    QVERIFY(m_ledger->sync());
    QVERIFY(m_ledger->transactions->softDelete(t.id));
    m_server->server().clearRequests();
    QVERIFY(m_ledger->sync());
    const QJsonObject change = pushedBatches().value(0).at(0).toObject();
    QCOMPARE(change.value(QLatin1String("action")).toString(), QStringLiteral("delete"));
    const QJsonObject payload = change.value(QLatin1String("payload")).toObject();
    QVERIFY(payload.contains(QLatin1String("deleted_at")));
    QCOMPARE(payload.value(QLatin1String("server_id")).toString(),
        m_server->row(QStringLiteral("transaction"), t.id)->serverId);
    QVERIFY(m_server->row(QStringLiteral("transaction"), t.id)->deleted);
    // A deleted row stays in the table and becomes Synced like any other once the server has
    // accepted the deletion.
    QCOMPARE(m_ledger->transactions->findById(t.id)->syncStatus, SyncStatus::Synced);
}

// The account and 1200 transactions make 1201 changes, so three batches would be needed. The
// second request gets HTTP 500, after which neither the third batch nor the pull may be sent.
void TestSyncPush::failedSecondBatchStopsTheCycle()
{
    QVERIFY(m_ledger->database->beginTransaction());
    for (int i = 0; i < 1200; ++i)
        addTransaction(m_account.id, QStringLiteral("Payee %1").arg(i));
    QVERIFY(m_ledger->database->commit());
    m_server->failRequest(2, 500);

    QSignalSpy failed(m_ledger->engine, &SyncEngine::syncFailed);
    QVERIFY(!m_ledger->sync());
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("Push failed (HTTP 500)"));
    QCOMPARE(m_ledger->engine->state(), SyncEngine::Error);
    QCOMPARE(m_server->pushRequestCount(), 2);
    QCOMPARE(m_server->pullRequestCount(), 0);
    // The first batch (the account and 499 transactions) is synced, nothing else.
    QCOMPARE(m_ledger->accounts->findPendingSync().size(), 0);
    // The first batch keeps its result although the cycle failed: 1200 - 499 = 701 transactions
    // are still pending.
    QCOMPARE(m_ledger->transactions->findPendingSync().size(), 1200 - 499);
    QCOMPARE(m_server->rowCount(QStringLiteral("transaction")), 499);

    // The next cycle picks up the 701 that are left. The server then holds exactly 1200, so
    // nothing was lost or stored twice.
    QVERIFY(m_ledger->sync());
    QCOMPARE(m_ledger->transactions->findPendingSync().size(), 0);
    QCOMPARE(m_server->rowCount(QStringLiteral("transaction")), 1200);
}

void TestSyncPush::refusedResultLeavesTheRowPending()
{
    const Transaction refused = addTransaction(m_account.id, QStringLiteral("Refused"));
    const Transaction accepted = addTransaction(m_account.id, QStringLiteral("Accepted"));
    m_server->refuseIds({ refused.id });
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Push result not ok")));
    // Three changes were sent, the account and two transactions, and one was refused. The cycle as
    // a whole still succeeds.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Push batch: 2 ok, 1 errors")));
    QVERIFY(m_ledger->sync());
    QCOMPARE(m_ledger->transactions->findById(refused.id)->syncStatus, SyncStatus::Pending);
    QCOMPARE(m_ledger->transactions->findById(accepted.id)->syncStatus, SyncStatus::Synced);
    QVERIFY(!m_ledger->transactions->findById(accepted.id)->serverId.isEmpty());

    m_server->refuseIds({});
    QVERIFY(m_ledger->sync());
    QCOMPARE(m_ledger->transactions->findById(refused.id)->syncStatus, SyncStatus::Synced);
}

// The hook edits the row after the batch has been built and before its result is handled. Marking
// the row synced on that result would strand the new payee here, so the row has to stay pending.
void TestSyncPush::rowEditedWhileInFlightStaysPending()
{
    const Transaction t = addTransaction(m_account.id, QStringLiteral("Before"));
    TransactionRepository *transactions = m_ledger->transactions;
    m_server->beforePush = [transactions, id = t.id](const QJsonArray &) {
        Transaction edited = *transactions->findById(id);
        edited.payee = QStringLiteral("After");
        // Inside the lambda a failed QVERIFY leaves only the lambda. The failure is recorded, but
        // the cycle goes on.
        QVERIFY(transactions->update(edited));
    };
    QVERIFY(m_ledger->sync());
    // The server received the text from before the edit, which is why its "ok" does not cover the
    // current row.
    QCOMPARE(m_server->row(QStringLiteral("transaction"), t.id)->payload.value(QLatin1String("payee")),
        QJsonValue(QStringLiteral("Before")));
    const Transaction after = *transactions->findById(t.id);
    QCOMPARE(after.payee, QStringLiteral("After"));
    QCOMPARE(after.syncStatus, SyncStatus::Pending);
    // The untouched account of the same batch is synced.
    QCOMPARE(m_ledger->accounts->findById(m_account.id)->syncStatus, SyncStatus::Synced);

    // If the hook stayed in place, it would edit the row again during the next push and the row
    // would never settle.
    m_server->beforePush = nullptr;
    QVERIFY(m_ledger->sync());
    QCOMPARE(m_server->row(QStringLiteral("transaction"), t.id)->payload.value(QLatin1String("payee")),
        QJsonValue(QStringLiteral("After")));
    QCOMPARE(transactions->findById(t.id)->syncStatus, SyncStatus::Synced);
}

// An "ok" result without a server id must not blank the id stored by an earlier cycle.
void TestSyncPush::okWithoutServerIdKeepsTheStoredOne()
{
    QVERIFY(m_ledger->sync());
    const QString serverId = m_ledger->accounts->findById(m_account.id)->serverId;
    QVERIFY(!serverId.isEmpty());

    Account renamed = *m_ledger->accounts->findById(m_account.id);
    renamed.name = QStringLiteral("Everyday");
    QVERIFY(m_ledger->accounts->update(renamed));
    m_server->editPushResults = [](QJsonArray &results) {
        QJsonObject result = results.at(0).toObject();
        result.remove(QStringLiteral("server_id"));
        // toObject() returns a copy, so the changed result has to be written back into the array.
        results[0] = result;
    };
    QVERIFY(m_ledger->sync());
    const Account stored = *m_ledger->accounts->findById(m_account.id);
    QCOMPARE(stored.syncStatus, SyncStatus::Synced);
    QCOMPARE(stored.serverId, serverId);
}

// Adds three "ok" results that match no change in the batch. None of them may alter a row, neither
// its sync state nor its server id.
void TestSyncPush::resultsForChangesNotSentChangeNothing()
{
    const Transaction synced = addTransaction(m_account.id, QStringLiteral("Synced before"));
    QVERIFY(m_ledger->sync());
    const QString syncedServerId = m_ledger->transactions->findById(synced.id)->serverId;

    const Transaction pending = addTransaction(m_account.id, QStringLiteral("Pending"));
    const Category other = DatabaseFixture::makeCategory(QStringLiteral("Not in this push"));
    QVERIFY(m_ledger->categories->insert(other));
    // Both real changes are refused, so an "ok" for the pending transaction can only come from the
    // added results.
    m_server->refuseIds({ pending.id, other.id });
    m_server->editPushResults = [&](QJsonArray &results) {
        const auto ok = [](const QString &type, const QString &id, const QString &serverId) {
            return QJsonObject { { QStringLiteral("status"), QStringLiteral("ok") },
                { QStringLiteral("entity_type"), type }, { QStringLiteral("entity_id"), id },
                { QStringLiteral("server_id"), serverId } };
        };
        // A row that was not in this batch, one under the wrong type, one unknown.
        results.append(ok(QStringLiteral("transaction"), synced.id, QStringLiteral("hijacked")));
        // This id is in the batch, but as a transaction. A result must match by type and id
        // together, or the pending row would be marked synced.
        results.append(ok(QStringLiteral("account"), pending.id, QStringLiteral("hijacked")));
        results.append(ok(QStringLiteral("transaction"), QStringLiteral("no-such-row"), QStringLiteral("x")));
    };
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Push result not ok")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Push result not ok")));
    // The three added results are counted as ok before they are matched with the batch, hence 3 ok
    // beside the 2 refusals. Each of the three is then reported and dropped.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Push batch: 3 ok, 2 errors")));
    for (int i = 0; i < 3; ++i)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not sent ignored")));
    QVERIFY(m_ledger->sync());
    QCOMPARE(m_ledger->transactions->findById(synced.id)->serverId, syncedServerId);
    QCOMPARE(m_ledger->transactions->findById(pending.id)->syncStatus, SyncStatus::Pending);
    QVERIFY(m_ledger->transactions->findById(pending.id)->serverId.isEmpty());
    QCOMPARE(m_ledger->categories->findById(other.id)->syncStatus, SyncStatus::Pending);
}

QTEST_GUILESS_MAIN(TestSyncPush)
#include "tst_syncpush.moc"
