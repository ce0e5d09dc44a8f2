/*
 * Runs an update client against an HTTP server that is started afresh for each test, and checks
 * which signal ends a check and with what payload. A typical test sets a route for the manifest
 * path, builds a client from config(), attaches counters with watch() and then calls
 * checkForUpdates(). Network results arrive through the event loop, so tests wait until the
 * counters add up to one and then look at which counter moved. Configuration errors are the
 * exception: they are signalled before the call returns, so the counters have to be connected
 * first.
 */
#include "HttpTestServer.h"
#include "RefusedPort.h"
#include "TestEnvironment.h"
#include "UpdateClient.h"
#include "UpdateTestData.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

using namespace TavrUpdate;
using namespace UpdateTestData;

namespace {

// The base that config() hands to the client. The client has to add "latest.json" itself to arrive
// at kManifestPath, the path the routes are set on.
const QString kChannelPath = QStringLiteral("/tallyworth/stable/");
const QString kManifestPath = QStringLiteral("/tallyworth/stable/latest.json");

// What one check ended with.
struct Outcome
{
    // These are counters and not flags, so that a signal sent twice, or two different signals for
    // one check, shows up as a total above 1.
    int available = 0;
    int upToDate = 0;
    int failed = 0;
    Artifact artifact;
    QString reason;

    // Tests wait on the total and not on the counter they expect. A wrong outcome then ends the
    // wait at once, and the comparison after it fails with the real result instead of running into
    // the timeout.
    int total() const { return available + upToDate + failed; }
};

// Connects the three ending signals to the counters. The outcome is captured by reference, so it
// must stay alive for as long as the client can still emit. Call this before checkForUpdates(), or
// an error reported during that call is missed.
void watch(Client &client, Outcome &outcome)
{
    QObject::connect(&client, &Client::updateAvailable, &client, [&outcome](const Artifact &a) {
        ++outcome.available;
        outcome.artifact = a;
    });
    QObject::connect(&client, &Client::upToDate, &client, [&outcome] { ++outcome.upToDate; });
    QObject::connect(&client, &Client::checkFailed, &client, [&outcome](const QString &reason) {
        ++outcome.failed;
        outcome.reason = reason;
    });
}

} // namespace

// Qt Test calls the private slots by name: init() and cleanup() run around each data row, and a
// slot ending in _data fills the table for the slot of the same name.
class TestUpdateClient final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void serverAnswers_data();
    void serverAnswers();
    void sendsOneGetWithAgent();
    void baseWithoutTrailingSlash();
    void minUpgradableFrom_data();
    void minUpgradableFrom();
    void linuxBuildIgnoresWindowsArtifact();
    void brokenArtifactOfThisPlatformAfterAnotherOne();
    void secondCallWhileInFlightIsIgnored();
    void configurationErrorsBeforeReturn_data();
    void configurationErrorsBeforeReturn();
    void connectionRefused();
    void replyThatNeverComesTimesOut();
    void clientCanCheckAgain();

private:
    ClientConfig config(const QString &version = QStringLiteral("1.0.9")) const;

    // Created before the server and released after it, so the server lives entirely inside the
    // test environment.
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<HttpTestServer> m_server;
};

void TestUpdateClient::init()
{
    m_env = std::make_unique<TestEnvironment>();
    m_server = std::make_unique<HttpTestServer>();
    // When this check fails in init(), Qt Test skips the test function, so no test goes on without
    // a listening server.
    QVERIFY(m_server->listen());
}

void TestUpdateClient::cleanup()
{
    m_server.reset();
    m_env.reset();
}

// Needs the server from init(), because the base address is taken from it. Tests change single
// fields of the returned copy to set up their special case.
ClientConfig TestUpdateClient::config(const QString &version) const
{
    ClientConfig c;
    c.appId = QStringLiteral("tallyworth");
    c.channel = QStringLiteral("stable");
    c.manifestBaseUrl = m_server->url(kChannelPath);
    c.currentVersion = version;
    // Long enough not to interfere with a local server. The timeout test lowers it to 300.
    c.requestTimeoutMs = 5000;
    return c;
}

void TestUpdateClient::serverAnswers_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("running");
    // Selects the branch in serverAnswers() that checks the result. Any text other than
    // "available" or "uptodate" is treated as a failure.
    QTest::addColumn<QString>("outcome"); // available, uptodate, failed
    QTest::addColumn<QString>("reasonStart");

    const QByteArray newer = toBytes(
        manifest(QJsonObject { { QStringLiteral("linux-x64"), artifact(QStringLiteral("1.2.0")) } }));
    const QByteArray same = toBytes(
        manifest(QJsonObject { { QStringLiteral("linux-x64"), artifact(QStringLiteral("1.0.9")) } }));
    // A version with a suffix counts as unreadable. The row using it expects "uptodate", so such
    // an offer is passed over quietly and is not reported as a broken manifest.
    const QByteArray unreadable = toBytes(
        manifest(QJsonObject { { QStringLiteral("linux-x64"), artifact(QStringLiteral("1.2.0-beta")) } }));

    QTest::newRow("newer release") << 200 << newer << "1.0.9"
                                   << "available"
                                   << "";
    QTest::newRow("same version") << 200 << same << "1.0.9"
                                  << "uptodate"
                                  << "";
    // Reuses the 1.0.9 manifest with 1.1.0 running, so the offer is older than the installed
    // version and must not be presented as an update.
    QTest::newRow("running is newer") << 200 << same << "1.1.0"
                                      << "uptodate"
                                      << "";
    QTest::newRow("offered version unreadable") << 200 << unreadable << "1.0.9"
                                                << "uptodate"
                                                << "";
    // The body is not JSON, which shows that the status decides here: if the text were parsed, the
    // row would end in a parse error.
    QTest::newRow("404 means no manifest yet") << 404 << QByteArray("not here") << "1.0.9"
                                               << "uptodate"
                                               << "";
    QTest::newRow("500") << 500 << QByteArray("oops") << "1.0.9"
                         << "failed"
                         << "network error: ";
    // An empty body with status 200 still goes to the parser and fails there. It is not treated
    // like the 404 row.
    QTest::newRow("blank body") << 200 << QByteArray() << "1.0.9"
                                << "failed"
                                << "manifest invalid: JSON parse error: ";
    QTest::newRow("invalid JSON") << 200 << QByteArray("{\"schema\": 1, \"app\": ") << "1.0.9"
                                  << "failed"
                                  << "manifest invalid: JSON parse error: ";
    // The replacement works on a copy, so "newer" stays intact for its own row. It relies on
    // toBytes() writing compact JSON: with a space after the colon nothing would be replaced, and
    // the row would fail by ending in "available".
    QTest::newRow("schema 2") << 200 << QByteArray(newer).replace("\"schema\":1", "\"schema\":2") << "1.0.9"
                              << "failed"
                              << "manifest invalid: unsupported manifest schema: 2 (expected 1)";
}

void TestUpdateClient::serverAnswers()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, running);
    QFETCH(QString, outcome);
    QFETCH(QString, reasonStart);

    // Status and body are captured by value, because the handler runs later, when the event loop
    // delivers the request.
    m_server->route("GET", kManifestPath,
        [=](const HttpRequest &) { return HttpResponse::text(status, body, "application/json"); });

    Client client(config(running));
    Outcome result;
    watch(client, result);
    client.checkForUpdates();
    // The call only starts the request. The answer can't have been handled yet, because the event
    // loop has not run since.
    QVERIFY(client.isInFlight());
    QTRY_COMPARE_WITH_TIMEOUT(result.total(), 1, 5000);
    QVERIFY(!client.isInFlight());

    if (outcome == QLatin1String("available")) {
        QCOMPARE(result.available, 1);
        QCOMPARE(result.artifact.version, QStringLiteral("1.2.0"));
        QCOMPARE(result.artifact.sha256, sha256Hex());
    } else if (outcome == QLatin1String("uptodate")) {
        QCOMPARE(result.upToDate, 1);
    } else {
        QCOMPARE(result.failed, 1);
        // Only the start is compared, since the rest can be text from the JSON parser or the
        // network layer. An empty prefix would match any reason, so a "failed" row has to fill in
        // this column.
        QVERIFY2(result.reason.startsWith(reasonStart), qPrintable(result.reason));
    }
    // Nothing else follows the one outcome.
    QTest::qWait(50);
    // The short wait gives a late second signal the chance to arrive. Without it a duplicate would
    // go unnoticed.
    QCOMPARE(result.total(), 1);
}

void TestUpdateClient::sendsOneGetWithAgent()
{
    // A 404 is enough here: it ends the check as up to date without a manifest, and only the
    // request itself is examined.
    m_server->route("GET", kManifestPath, [](const HttpRequest &) { return HttpResponse::text(404, ""); });
    Client client(config());
    Outcome result;
    watch(client, result);
    client.checkForUpdates();
    QTRY_COMPARE(result.total(), 1);

    QCOMPARE(m_server->requestCount(), 1);
    const HttpRequest request = m_server->lastRequest();
    QCOMPARE(request.method, QByteArray("GET"));
    QCOMPARE(request.path, kManifestPath);
    // The part in brackets is the appId from config(), so changing that id changes the expected
    // header too.
    QCOMPARE(request.header("User-Agent"), QByteArray("TavrUpdateQt/0.1 (tallyworth)"));
}

void TestUpdateClient::baseWithoutTrailingSlash()
{
    m_server->route("GET", kManifestPath, [](const HttpRequest &) { return HttpResponse::text(404, ""); });
    ClientConfig c = config();
    // Under the usual URL rules, resolving "latest.json" against a base without a final slash
    // replaces the last segment and gives /tallyworth/latest.json. The client must keep "stable"
    // in the path, and must also carry the query of the base over to the request.
    QUrl base = m_server->url(QStringLiteral("/tallyworth/stable"));
    base.setQuery(QStringLiteral("mirror=eu"));
    c.manifestBaseUrl = base;

    Client client(c);
    Outcome result;
    watch(client, result);
    client.checkForUpdates();
    QTRY_COMPARE(result.total(), 1);
    QCOMPARE(m_server->lastRequest().path, kManifestPath);
    QCOMPARE(m_server->lastRequest().query.queryItemValue(QStringLiteral("mirror")), QStringLiteral("eu"));
}

void TestUpdateClient::minUpgradableFrom_data()
{
    QTest::addColumn<QString>("running");
    QTest::addColumn<bool>("available");

    // The minimum is inclusive. With 1.2.0 on offer and a minimum of 1.1.0, version 1.0.9 is
    // turned away while 1.1.0 itself gets the update.
    QTest::newRow("below the minimum") << "1.0.9" << false;
    QTest::newRow("at the minimum") << "1.1.0" << true;
}

void TestUpdateClient::minUpgradableFrom()
{
    QFETCH(QString, running);
    QFETCH(bool, available);

    QJsonObject a = artifact(QStringLiteral("1.2.0"));
    a.insert(QStringLiteral("min_upgradable_from"), QStringLiteral("1.1.0"));
    const QByteArray body = toBytes(manifest(QJsonObject { { QStringLiteral("linux-x64"), a } }));
    m_server->route(
        "GET", kManifestPath, [body](const HttpRequest &) { return HttpResponse::text(200, body); });

    Client client(config(running));
    Outcome result;
    watch(client, result);
    client.checkForUpdates();
    QTRY_COMPARE(result.total(), 1);
    if (available) {
        QCOMPARE(result.available, 1);
    } else {
        // Being too old is reported as a failure with a hint, not as up to date, because a newer
        // release does exist and the user has to act to reach it.
        QCOMPARE(result.failed, 1);
        QCOMPARE(result.reason,
            QStringLiteral("current version 1.0.9 is older than min_upgradable_from 1.1.0; "
                           "please upgrade to an intermediate release first"));
    }
}

void TestUpdateClient::linuxBuildIgnoresWindowsArtifact()
{
    // Only a Windows installer on offer: a Linux build is up to date.
    const QByteArray body = toBytes(
        manifest(QJsonObject { { QStringLiteral("windows-x64"), artifact(QStringLiteral("9.0.0")) } }));
    m_server->route(
        "GET", kManifestPath, [body](const HttpRequest &) { return HttpResponse::text(200, body); });

    Client client(config());
    Outcome result;
    watch(client, result);
    client.checkForUpdates();
    QTRY_COMPARE(result.total(), 1);
#if defined(Q_OS_LINUX) && defined(Q_PROCESSOR_X86_64)
    // The expected result depends on the platform the test is built for. Elsewhere the test only
    // requires that the check ends with one outcome.
    QCOMPARE(result.upToDate, 1);
#endif
}

void TestUpdateClient::brokenArtifactOfThisPlatformAfterAnotherOne()
{
    // The linux-x64 entry is newer than the running version but its digest is malformed.
    // QJsonObject keeps its keys sorted, so the intact android-arm64 entry comes first. The
    // expected result is up to date: neither an offer taken from the other platform nor a failed
    // check.
    QJsonObject broken = artifact(QStringLiteral("9.0.0"));
    broken.insert(QStringLiteral("sha256"), QStringLiteral("not-a-digest"));
    const QByteArray body = toBytes(manifest(QJsonObject {
        { QStringLiteral("android-arm64"), artifact(QStringLiteral("9.0.0")) },
        { QStringLiteral("linux-x64"), broken },
    }));
    m_server->route(
        "GET", kManifestPath, [body](const HttpRequest &) { return HttpResponse::text(200, body); });

    Client client(config());
    Outcome result;
    watch(client, result);
    client.checkForUpdates();
    QTRY_COMPARE(result.total(), 1);
    QCOMPARE(result.upToDate, 1);
}

void TestUpdateClient::secondCallWhileInFlightIsIgnored()
{
    const QByteArray body = toBytes(
        manifest(QJsonObject { { QStringLiteral("linux-x64"), artifact(QStringLiteral("1.2.0")) } }));
    m_server->route(
        "GET", kManifestPath, [body](const HttpRequest &) { return HttpResponse::text(200, body); });

    Client client(config());
    Outcome result;
    watch(client, result);
    client.checkForUpdates();
    // Has to be set before the call that logs the message. It also acts as a check, since Qt Test
    // fails the test if the announced message never appears.
    QTest::ignoreMessage(QtDebugMsg, "check already in flight, ignoring");
    client.checkForUpdates();
    QTRY_COMPARE(result.total(), 1);
    // Leaves time for a second request or signal to turn up before both are counted.
    QTest::qWait(100);
    QCOMPARE(result.total(), 1);
    QCOMPARE(m_server->requestCount(), 1);
}

void TestUpdateClient::configurationErrorsBeforeReturn_data()
{
    QTest::addColumn<QUrl>("base");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("reason");

    QTest::newRow("empty base") << QUrl() << "1.0.9"
                                << "manifestBaseUrl is not valid";
    // The base is valid in this row, so the check gets past the address and stops at the empty
    // version.
    QTest::newRow("empty version") << QUrl(QStringLiteral("https://downloads.example.com/tallyworth/stable/"))
                                   << ""
                                   << "currentVersion is empty";
}

void TestUpdateClient::configurationErrorsBeforeReturn()
{
    QFETCH(QUrl, base);
    QFETCH(QString, version);
    QFETCH(QString, reason);

    ClientConfig c = config(version);
    c.manifestBaseUrl = base;
    Client client(c);
    Outcome result;
    watch(client, result);
    client.checkForUpdates();
    // Compared directly, without waiting: the signal must have been emitted inside
    // checkForUpdates(), before any event loop runs.
    QCOMPARE(result.failed, 1);
    QCOMPARE(result.reason, reason);
    QVERIFY(!client.isInFlight());
    QCOMPARE(m_server->requestCount(), 0);
}

void TestUpdateClient::connectionRefused()
{
    const RefusedPort refused;
    QVERIFY(refused.isValid());
    ClientConfig c = config();
    c.manifestBaseUrl = refused.url(QStringLiteral("/tallyworth/stable/"));
    Client client(c);
    Outcome result;
    watch(client, result);
    client.checkForUpdates();
    QTRY_COMPARE_WITH_TIMEOUT(result.total(), 1, 5000);
    QCOMPARE(result.failed, 1);
    QVERIFY2(result.reason.startsWith(QLatin1String("network error: ")), qPrintable(result.reason));
    // Looks for one word only, as the rest of the text comes from the network layer.
    QVERIFY(result.reason.contains(QLatin1String("refused")));
}

void TestUpdateClient::replyThatNeverComesTimesOut()
{
    // The route holds the reply back, so the client's own timeout has to end the check. The 300 ms
    // set below is far under the 5000 ms the test is willing to wait.
    m_server->route("GET", kManifestPath, [](const HttpRequest &) { return HttpResponse::held(); });
    ClientConfig c = config();
    c.requestTimeoutMs = 300;

    Client client(c);
    Outcome result;
    watch(client, result);
    QElapsedTimer clock;
    clock.start();
    client.checkForUpdates();
    QTRY_COMPARE_WITH_TIMEOUT(result.total(), 1, 5000);
    // The limit is 50 ms below the configured 300, because a coarse timer may fire slightly early.
    // It still catches a client that gives up at once.
    QVERIFY(clock.elapsed() >= 250);
    QCOMPARE(result.failed, 1);
    QCOMPARE(result.reason, QStringLiteral("network error: no answer within 300 ms"));
    QVERIFY(!client.isInFlight());
}

void TestUpdateClient::clientCanCheckAgain()
{
    int calls = 0;
    const QByteArray body = toBytes(
        manifest(QJsonObject { { QStringLiteral("linux-x64"), artifact(QStringLiteral("1.2.0")) } }));
    // The first request gets a 500 and later ones the manifest. The counter is captured by
    // reference, so it must outlive the requests made in this test.
    m_server->route("GET", kManifestPath, [&calls, body](const HttpRequest &) {
        return ++calls == 1 ? HttpResponse::text(500, "down") : HttpResponse::text(200, body);
    });

    Client client(config());
    Outcome result;
    watch(client, result);
    client.checkForUpdates();
    QTRY_COMPARE(result.failed, 1);
    // Start this only after the first check has ended. A call made while one is in flight is
    // ignored, and the wait below would then time out.
    client.checkForUpdates();
    QTRY_COMPARE(result.available, 1);
    QCOMPARE(m_server->requestCount(), 2);
}

// The guiless variant creates a QCoreApplication, which supplies the event loop without needing a
// display. The moc include below is required because the Q_OBJECT class is defined in this source
// file.
QTEST_GUILESS_MAIN(TestUpdateClient)
#include "tst_updateclient.moc"
