// The engine's cycle: states, signals, timers, one cycle at a time, replies
// that never come, and waiting for open SQL transactions.

#include "SyncLedger.h"

#include "DatabaseFixture.h"
#include "SyncTestServer.h"
#include "TestEnvironment.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

// init() and cleanup() give each test, and each row of a data table, a fresh folder, server and
// ledger. Where timing matters the tests call syncNow() and watch signals and request counts as
// the event loop runs; ledger sync() is used where the outcome of a whole cycle is enough.
class TestSyncEngine final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestEnvironment::pinLocaleAndTimeZone(); }
    void init();
    void cleanup();

    void stateTexts_data();
    void stateTexts();
    void startsIdleWithoutTimers();
    void debounceGivesOneSyncAfterTheLastCall();
    void signedOutNeverSends();
    void secondSyncNowRerunsAfterTheCycle();
    void transportFailureEndsInError();
    void authenticationHookDoesNotAllowOverlappingCycles();
    void replyThatNeverComesEndsInError_data();
    void replyThatNeverComesEndsInError();
    void noCycleInsideAnOpenTransaction();
    void replyDuringATransactionWaitsForIt();
    void autoSyncRunsAtOnceAndStops();

private:
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<SyncTestServer> m_server;
    std::unique_ptr<SyncLedger> m_ledger;
};

void TestSyncEngine::init()
{
    m_env = std::make_unique<TestEnvironment>();
    m_server = std::make_unique<SyncTestServer>();
    // Listening comes first because the ledger is given the server's address when it is made.
    QVERIFY(m_server->listen());
    m_ledger = std::make_unique<SyncLedger>(
        m_env->filePath(QStringLiteral("ledger.db")), nullptr, m_server->baseUrl());
    QVERIFY(m_ledger->isValid());
}

void TestSyncEngine::cleanup()
{
    // Taken down in reverse order of creation: the ledger still uses the server and has its
    // database file in the environment's folder.
    m_ledger.reset();
    m_server.reset();
    m_env.reset();
}

void TestSyncEngine::stateTexts_data()
{
    // The column is an int so that values outside the enum, 4 and -1, can be tested too. This also
    // ties 0 to 3 to their states, so reordering the enum breaks the table.
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("text");
    QTest::newRow("idle") << 0 << QStringLiteral("Synced");
    QTest::newRow("syncing") << 1 << QStringLiteral("Syncing...");
    QTest::newRow("error") << 2 << QStringLiteral("Sync error");
    QTest::newRow("offline") << 3 << QStringLiteral("Offline");
    QTest::newRow("beyond") << 4 << QStringLiteral("Unknown");
    QTest::newRow("negative") << -1 << QStringLiteral("Unknown");
}

void TestSyncEngine::stateTexts()
{
    QFETCH(int, state);
    QFETCH(QString, text);
    QCOMPARE(SyncEngine::stateText(static_cast<SyncEngine::SyncState>(state)), text);
}

void TestSyncEngine::startsIdleWithoutTimers()
{
    SyncEngine *engine = m_ledger->engine;
    QCOMPARE(engine->state(), SyncEngine::Idle);
    // Reads the state by property name, which works only while the property and its enum are known
    // to Qt's meta-object system.
    QCOMPARE(engine->property("state").value<SyncEngine::SyncState>(), SyncEngine::Idle);
    QVERIFY(engine->lastError().isEmpty());
    // Gives a timer started on construction the chance to fire before the requests are counted.
    QTest::qWait(100);
    QCOMPARE(m_server->server().requestCount(), 0);
    QCOMPARE(QMetaEnum::fromType<SyncEngine::SyncState>().valueToKey(SyncEngine::Offline), "Offline");
}

// The signed-in hook serves as a counter: the engine asks it when a sync is due, and the answer
// false keeps the network out of the timing.
void TestSyncEngine::debounceGivesOneSyncAfterTheLastCall()
{
    int calls = 0;
    m_ledger->engine->isSignedIn = [&calls] {
        ++calls;
        return false;
    };
    QElapsedTimer clock;
    clock.start();
    m_ledger->engine->scheduleSync();
    QTest::qWait(300);
    m_ledger->engine->scheduleSync();
    QTest::qWait(300);
    m_ledger->engine->scheduleSync();
    const qint64 last = clock.elapsed();
    QTRY_COMPARE_WITH_TIMEOUT(calls, 1, 4000);
    // The calls come at about 0, 300 and 600 ms. A delay of 2000 ms counted from the first call,
    // for example, would end some 1400 ms after the last one and fail here.
    QVERIFY2(clock.elapsed() - last >= 1900, "the debounce restarts with every call");
    // A separate timer left over from one of the earlier calls would show up as a second count in
    // this time.
    QTest::qWait(300);
    QCOMPARE(calls, 1);
}

void TestSyncEngine::signedOutNeverSends()
{
    SyncEngine *engine = m_ledger->engine;
    engine->isSignedIn = [] {
        return false;
    };
    QSignalSpy states(engine, &SyncEngine::stateChanged);
    engine->syncNow();
    // From Idle, a signed-out syncNow() must not even flicker through Syncing.
    QCOMPARE(states.count(), 0);

    // Emitted by hand to bring the engine into Error without a real request. The next signed-out
    // syncNow() then clears the error with a single change to Idle.
    emit m_ledger->api->authenticationRequired();
    QCOMPARE(engine->state(), SyncEngine::Error);
    states.clear();
    engine->syncNow();
    QCOMPARE(states.count(), 1);
    QCOMPARE(states.at(0).at(0).value<SyncEngine::SyncState>(), SyncEngine::Idle);
    QTest::qWait(100);
    QCOMPARE(m_server->server().requestCount(), 0);
}

void TestSyncEngine::secondSyncNowRerunsAfterTheCycle()
{
    SyncEngine *engine = m_ledger->engine;
    QStringList events;
    connect(engine, &SyncEngine::stateChanged, this,
        [&events](SyncEngine::SyncState s) { events << SyncEngine::stateText(s); });
    connect(engine, &SyncEngine::syncCompleted, this, [&events] { events << QStringLiteral("completed"); });
    connect(engine, &SyncEngine::dataChanged, this, [&events] { events << QStringLiteral("data"); });

    engine->syncNow();
    engine->syncNow();
    // Checked before the event loop runs again: the first call has switched the state at once, and
    // the second has been remembered without starting anything.
    QCOMPARE(events, QStringList { QStringLiteral("Syncing...") });
    // Two cycles of four events each. Within a cycle the state is back to Synced before completed
    // and data are sent, so a listener to either finds the engine idle.
    QTRY_COMPARE_WITH_TIMEOUT(events.size(), 8, 5000);
    QCOMPARE(events,
        (QStringList { QStringLiteral("Syncing..."), QStringLiteral("Synced"), QStringLiteral("completed"),
            QStringLiteral("data"), QStringLiteral("Syncing..."), QStringLiteral("Synced"),
            QStringLiteral("completed"), QStringLiteral("data") }));
    QCOMPARE(m_server->pullRequestCount(), 2);
}

void TestSyncEngine::transportFailureEndsInError()
{
    // With no listener there is no HTTP status, hence the 0 in the message. The ledger has nothing
    // to upload, so the pull is the first step to fail.
    m_server->server().close();
    SyncEngine *engine = m_ledger->engine;
    QSignalSpy states(engine, &SyncEngine::stateChanged);
    QSignalSpy failed(engine, &SyncEngine::syncFailed);
    QVERIFY(!m_ledger->sync());
    QCOMPARE(states.count(), 2);
    QCOMPARE(states.at(1).at(0).value<SyncEngine::SyncState>(), SyncEngine::Error);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("Pull failed (HTTP 0)"));
    QCOMPARE(engine->lastError(), QStringLiteral("Pull failed (HTTP 0)"));
}

// The state can say Error while a request is still out, so the state alone cannot tell whether a
// new cycle may start. The test makes the two disagree and checks that syncNow() goes by the
// running cycle.
void TestSyncEngine::authenticationHookDoesNotAllowOverlappingCycles()
{
    m_server->holdRequest(1);
    // Long enough for the checks made while the reply is held, which include a wait of 200 ms, and
    // short enough for the failure to come within the test's own limit.
    m_ledger->api->setRequestTimeout(1500);
    SyncEngine *engine = m_ledger->engine;
    QSignalSpy failed(engine, &SyncEngine::syncFailed);
    engine->syncNow();
    QTRY_COMPARE(m_server->pullRequestCount(), 1);

    // The sharing service failing authentication on the same executor.
    emit m_ledger->api->authenticationRequired();
    QCOMPARE(engine->state(), SyncEngine::Error);
    engine->syncNow();
    QTest::qWait(200);
    QCOMPARE(m_server->pullRequestCount(), 1);
    QVERIFY(engine->isCycleRunning());

    // The held reply times out; the remembered re-run does not fire on failure.
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 5000);
    QVERIFY(!engine->isCycleRunning());
    QCOMPARE(m_server->pullRequestCount(), 1);
    // After the failure a new request to sync must work; the remembered one must not have left the
    // engine blocked.
    QVERIFY(m_ledger->sync());
}

void TestSyncEngine::replyThatNeverComesEndsInError_data()
{
    QTest::addColumn<int>("executorTimeout");
    QTest::addColumn<int>("engineTimeout");
    // Each row makes one of the two limits short and leaves the other far off, so it is clear
    // which one ended the cycle. The 0 stands for the engine's own default.
    QTest::newRow("executor deadline") << 300 << 0;
    QTest::newRow("engine watchdog") << 60000 << 300;
}

void TestSyncEngine::replyThatNeverComesEndsInError()
{
    QFETCH(int, executorTimeout);
    QFETCH(int, engineTimeout);
    m_ledger->api->setRequestTimeout(executorTimeout);
    m_ledger->engine->setRequestTimeout(engineTimeout);
    // A pending account makes the cycle begin with a push, which is why the expected message names
    // the push and not the pull.
    QVERIFY(m_ledger->accounts->insert(DatabaseFixture::makeAccount(QStringLiteral("Checking"))));
    m_server->holdRequest(1);

    QSignalSpy failed(m_ledger->engine, &SyncEngine::syncFailed);
    m_ledger->engine->syncNow();
    // The wait separates the 300 ms limit under test from the next one that
    // would end the cycle (the engine's own default, over 6 s).
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 5000);
    QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("Push failed (HTTP 0)"));
    QCOMPARE(m_ledger->engine->state(), SyncEngine::Error);
    // Without a reply the engine cannot know whether the account was stored, so it has to stay
    // pending for the next cycle.
    QCOMPARE(m_ledger->accounts->findPendingSync().size(), 1);

    // The next cycle completes the work.
    m_ledger->engine->setRequestTimeout(0);
    QVERIFY(m_ledger->sync());
    QCOMPARE(m_ledger->accounts->findPendingSync().size(), 0);
}

void TestSyncEngine::noCycleInsideAnOpenTransaction()
{
    Database *db = m_ledger->database;
    QVERIFY(db->beginTransaction());
    QVERIFY(m_ledger->accounts->insert(DatabaseFixture::makeAccount(QStringLiteral("Imported"))));
    QSignalSpy states(m_ledger->engine, &SyncEngine::stateChanged);
    // The call is neither carried out nor dropped: the engine keeps it until the SQL transaction
    // ends.
    m_ledger->engine->syncNow();
    QTest::qWait(300);
    QCOMPARE(states.count(), 0);
    QCOMPARE(m_server->server().requestCount(), 0);

    // The import gives up: nothing of it may reach the server.
    QVERIFY(db->rollback());
    QTRY_VERIFY(states.count() >= 2);
    QTRY_VERIFY(!m_ledger->engine->isCycleRunning());
    QCOMPARE(m_ledger->engine->state(), SyncEngine::Idle);
    QCOMPARE(m_server->pushRequestCount(), 0);
    QCOMPARE(m_server->pullRequestCount(), 1);
}

// If the reply were stored inside the import's SQL transaction, a rollback of the import would
// undo the sync marks too. The engine therefore holds the reply back and goes on with the cycle
// after the commit.
void TestSyncEngine::replyDuringATransactionWaitsForIt()
{
    const Account account = DatabaseFixture::makeAccount(QStringLiteral("Checking"));
    QVERIFY(m_ledger->accounts->insert(account));
    Database *db = m_ledger->database;
    // An import starts while the push is in flight.
    m_server->beforePush = [db](const QJsonArray &) {
        QVERIFY(db->beginTransaction());
    };
    m_ledger->engine->syncNow();
    QTRY_COMPARE(m_server->pushRequestCount(), 1);
    // Time for the reply to arrive. The checks below show it has not been applied: the account is
    // still pending and the pull has not begun.
    QTest::qWait(300);
    QVERIFY(m_ledger->engine->isCycleRunning());
    QCOMPARE(m_ledger->accounts->findById(account.id)->syncStatus, SyncStatus::Pending);
    QCOMPARE(m_server->pullRequestCount(), 0);

    QVERIFY(db->commit());
    QTRY_VERIFY(!m_ledger->engine->isCycleRunning());
    QCOMPARE(m_ledger->engine->state(), SyncEngine::Idle);
    QCOMPARE(m_ledger->accounts->findById(account.id)->syncStatus, SyncStatus::Synced);
    QCOMPARE(m_server->pullRequestCount(), 1);
}

void TestSyncEngine::autoSyncRunsAtOnceAndStops()
{
    SyncEngine *engine = m_ledger->engine;
    engine->startAutoSync(400);
    // The first cycle starts within the call itself, without waiting for the first interval.
    QCOMPARE(engine->state(), SyncEngine::Syncing);
    QTRY_VERIFY_WITH_TIMEOUT(m_server->pullRequestCount() >= 3, 5000);
    engine->stopAutoSync();
    // Stopping ends the timer but lets a running cycle finish, so the pulls are counted once that
    // cycle is over.
    QTRY_VERIFY(!engine->isCycleRunning());
    const int pulls = m_server->pullRequestCount();
    // Covers two further intervals of 400 ms, in which a timer still running would have caused
    // another pull.
    QTest::qWait(900);
    QCOMPARE(m_server->pullRequestCount(), pulls);
}

QTEST_GUILESS_MAIN(TestSyncEngine)
#include "tst_syncengine.moc"
