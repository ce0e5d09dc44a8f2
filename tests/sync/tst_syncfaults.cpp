// Faults on the way: a 5xx on one push batch, a connection dropped in the
// middle of the pull, a 401 that needs a token refresh. No pending row may be
// lost or wrongly marked synced, and the next cycle completes the work.

#include "SignedInDevice.h"
#include "SyncLedger.h"

#include "DatabaseFixture.h"
#include "TestEnvironment.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>

// Each test starts from the fresh ledger built by init(), which already holds one pending account,
// so that account is part of every first push. Faults are tied to request numbers on m_sync, which
// is why the tests count requests and batch sizes exactly.
class TestSyncFaults final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestEnvironment::pinLocaleAndTimeZone(); }
    void init();
    void cleanup();

    void serverErrorOnOneBatch();
    void connectionDroppedMidPull();
    void unauthorizedThenRefreshed();
    void expiringTokenIsRefreshedBeforeSending();
    void refreshRefusedEndsInErrorOnce();

private:
    void addPending(int transactions);
    // Every row marked synced is on the server as sent, under its server id.
    void verifySyncedRowsAreOnTheServer();

    // Each object uses the ones declared above it, so init() builds them in this order and
    // cleanup() releases them in reverse.
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<FakeAccountService> m_service;
    std::unique_ptr<SyncTestServer> m_sync;
    std::unique_ptr<SignedInDevice> m_device;
    std::unique_ptr<SyncLedger> m_ledger;
    Account m_account;
};

void TestSyncFaults::init()
{
    m_env = std::make_unique<TestEnvironment>();
    m_service = std::make_unique<FakeAccountService>();
    QVERIFY(m_service->start());
    m_sync = std::make_unique<SyncTestServer>(&m_service->server(), QStringLiteral("/sync"));
    m_sync->setTokenValidator(SignedInDevice::tokenIsCurrent);
    m_device = std::make_unique<SignedInDevice>(*m_service, *m_sync);
    m_ledger = std::make_unique<SyncLedger>(m_env->filePath(QStringLiteral("ledger.db")), m_device->api());
    QVERIFY(m_ledger->isValid());
    m_ledger->engine->isSignedIn = m_device->signedIn();
    m_account = DatabaseFixture::makeAccount(QStringLiteral("Checking"));
    // Not yet synced, the account fills one place in the first push batch beside the transactions.
    QVERIFY(m_ledger->accounts->insert(m_account));
}

void TestSyncFaults::cleanup()
{
    // The ledger goes first because it works through the device's api(), and the device in turn
    // refers to both servers. Resetting a pointer that init() never filled does nothing.
    m_ledger.reset();
    m_device.reset();
    m_sync.reset();
    m_service.reset();
    m_env.reset();
}

void TestSyncFaults::addPending(int transactions)
{
    // One database transaction around all inserts, so a large set costs a single commit.
    QVERIFY(m_ledger->database->beginTransaction());
    for (int i = 0; i < transactions; ++i) {
        // Payee and amount differ for each i, so a mixed-up row shows. Dates repeat after 365 rows
        // and stay within 2024.
        QVERIFY(m_ledger->transactions->insert(DatabaseFixture::makeTransaction(
            m_account.id, QDate(2024, 1, 1).addDays(i % 365), QStringLiteral("Payee %1").arg(i), -100 - i)));
    }
    QVERIFY(m_ledger->database->commit());
}

void TestSyncFaults::verifySyncedRowsAreOnTheServer()
{
    QSqlQuery query(m_ledger->database->database());
    QVERIFY(query.exec(QStringLiteral("SELECT id, server_id, sync_status FROM transactions")));
    while (query.next()) {
        const QString id = query.value(0).toString();
        // Looked up by the client's id, not the server's. The result is null when the server has
        // no such row.
        const SyncTestServer::StoredRow *row = m_sync->row(QStringLiteral("transaction"), id);
        if (query.value(2).toString() == QLatin1String("synced")) {
            QVERIFY2(row, qPrintable(id));
            QCOMPARE(query.value(1).toString(), row->serverId);
            QCOMPARE(row->payload.value(QLatin1String("payee")).toString(),
                m_ledger->transactions->findById(id)->payee);
        } else {
            // Pending is the one other state accepted here, whether or not the server already
            // holds the row.
            QCOMPARE(query.value(2).toString(), QStringLiteral("pending"));
        }
    }
}

// A failed batch ends the push: earlier batches stay synced, and the failed one and those after it
// stay pending.
void TestSyncFaults::serverErrorOnOneBatch()
{
    addPending(1399);
    // With the account there are 1400 changes, sent as 500, 500 and 400. Request 2 is the middle
    // batch.
    m_sync->failRequest(2, 503);
    QSignalSpy failed(m_ledger->engine, &SyncEngine::syncFailed);
    QVERIFY(!m_ledger->sync());
    QCOMPARE(failed.value(0).value(0).toString(), QStringLiteral("Push failed (HTTP 503)"));
    // The first batch carried the account and 499 transactions, so 900 are left. Had the third
    // batch still gone out, only 500 would be.
    QCOMPARE(m_ledger->transactions->findPendingSync().size(), 1399 - 499);
    verifySyncedRowsAreOnTheServer();

    QVERIFY(m_ledger->sync());
    QCOMPARE(m_ledger->transactions->findPendingSync().size(), 0);
    // An exact count also shows that sending the remaining rows again created no duplicates.
    QCOMPARE(m_sync->rowCount(QStringLiteral("transaction")), 1399);
    verifySyncedRowsAreOnTheServer();
}

void TestSyncFaults::connectionDroppedMidPull()
{
    // Sends the account up first, so the cycle under test has only the new edit to push and the
    // remote rows belong to a known account.
    QVERIFY(m_ledger->sync());
    // Another device has added 1000 rows; they come back in five pages.
    for (int i = 0; i < 1000; ++i) {
        m_sync->putRow(QStringLiteral("transaction"),
            QJsonObject { { QStringLiteral("client_id"), QStringLiteral("remote-%1").arg(i) },
                { QStringLiteral("account_id"), m_account.id },
                { QStringLiteral("date"), QStringLiteral("2024-06-01") },
                { QStringLiteral("payee"), QStringLiteral("Remote %1").arg(i) },
                { QStringLiteral("amount"), -i },
                { QStringLiteral("created_at"), QStringLiteral("2024-06-01T00:00:00Z") },
                { QStringLiteral("updated_at"), QStringLiteral("2024-06-01T00:00:00Z") } });
    }
    m_sync->setPageSize(200);
    // The third page's connection closes twice (the network layer resends once).
    const int seen = m_sync->requestsSeen();
    // Request seen + 1 is the push of the edit below, then the pages follow.
    m_sync->dropRequest(seen + 4);
    // Both attempts must fail. With only the first dropped, the resend would fetch the page and
    // the cycle would succeed.
    m_sync->dropRequest(seen + 5);
    // A local edit waiting to go up must survive the failed pull.
    addPending(1);

    QSignalSpy failed(m_ledger->engine, &SyncEngine::syncFailed);
    QVERIFY(!m_ledger->sync());
    // Status 0 means that no HTTP response arrived.
    QCOMPARE(failed.value(0).value(0).toString(), QStringLiteral("Pull failed (HTTP 0)"));
    const int applied = m_ledger->transactions->findByAccount(m_account.id).size();
    // The local edit plus two whole pages of 200. Pages applied before the break are kept.
    QCOMPARE(applied, 1 + 400);
    const QString stopped = m_ledger->lastSyncTimestamp();
    QCOMPARE(m_ledger->transactions->findPendingSync().size(), 0); // the edit went up first

    m_sync->clearFaults();
    QVERIFY(m_ledger->sync());
    QCOMPARE(m_ledger->transactions->findByAccount(m_account.id).size(), 1001);
    // The timestamps are compared as text. The second cycle must move past the point where the
    // first one stopped.
    QVERIFY(m_ledger->lastSyncTimestamp() > stopped);
    QCOMPARE(m_ledger->transactions->findPendingSync().size(), 0);
    verifySyncedRowsAreOnTheServer();
}

void TestSyncFaults::unauthorizedThenRefreshed()
{
    // With the account this makes 701 changes, so request 2 is the second batch, with 201 of them.
    addPending(700);
    m_sync->failRequest(2, 401);
    QSignalSpy states(m_ledger->engine, &SyncEngine::stateChanged);
    QVERIFY(m_ledger->sync());
    // One refusal costs one refresh, after which the same cycle carries on to success.
    QCOMPARE(m_service->refreshCount(), 1);
    QCOMPARE(states.count(), 2); // Syncing, Idle: the refresh is invisible
    QCOMPARE(m_ledger->transactions->findPendingSync().size(), 0);
    QCOMPARE(m_sync->rowCount(QStringLiteral("transaction")), 700);
    verifySyncedRowsAreOnTheServer();
}

void TestSyncFaults::expiringTokenIsRefreshedBeforeSending()
{
    // The stored token is about to expire once the user is signed in.
    const qint64 start = QDateTime::currentSecsSinceEpoch();
    FakeAccountService *service = m_service.get();
    m_device->client->tokenManager()->setClock([service, start] {
        // Until the first refresh the clock stands 3590 seconds ahead, ten short of an hour.
        // Afterwards it shows real time, so the new token does not look close to expiry as well
        // and the count stays at one.
        return service->refreshCount() == 0 ? start + 3590 : QDateTime::currentSecsSinceEpoch();
    });
    // A token near its expiry still counts as signed in.
    QVERIFY(m_device->client->isAuthenticated());
    QVERIFY(m_ledger->sync());
    QCOMPARE(m_service->refreshCount(), 1);
    QCOMPARE(m_ledger->accounts->findPendingSync().size(), 0);
}

// When the refresh fails too, the cycle ends with the push's own 401, not the refresh's 500, and
// reports it once.
void TestSyncFaults::refreshRefusedEndsInErrorOnce()
{
    addPending(10);
    m_sync->failRequest(1, 401);
    m_service->setRefreshStatus(500);
    QSignalSpy states(m_ledger->engine, &SyncEngine::stateChanged);
    QSignalSpy failed(m_ledger->engine, &SyncEngine::syncFailed);
    QVERIFY(!m_ledger->sync());
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("Push failed (HTTP 401)"));
    QCOMPARE(states.count(), 2);
    // Index 1 is the second and last state change, so the cycle ends in Error and not in Idle.
    QCOMPARE(states.at(1).at(0).value<SyncEngine::SyncState>(), SyncEngine::Error);
    // All eleven changes were in the refused batch, ten transactions and the account, and none may
    // be marked synced.
    QCOMPARE(m_ledger->transactions->findPendingSync().size(), 10);
    QCOMPARE(m_ledger->accounts->findPendingSync().size(), 1);

    // Ends the refusal. The 401 was set for request 1 alone, so the next cycle can send
    // everything.
    m_service->setRefreshStatus(0);
    QVERIFY(m_ledger->sync());
    QCOMPARE(m_ledger->transactions->findPendingSync().size(), 0);
}

QTEST_GUILESS_MAIN(TestSyncFaults)
#include "tst_syncfaults.moc"
