/*
 * Runs the account client against a fake HTTP service and checks both the requests that arrive
 * there and the results handed to callbacks. Before a test, init() starts the service and a
 * signed-in client; a test may replace a reply with answer(), makes its call, then waits in the
 * event loop with QTRY_COMPARE until the callback or request has been seen. Afterwards cleanup()
 * drops both, so replies, counters and tokens do not leak between tests. Failed calls are expected
 * to deliver empty records or false, and group changes to refresh the tokens.
 */
#include "AccountTestUtil.h"

#include "AccountClient.h"
#include "ApiClient.h"
#include "AuthClient.h"
#include "Client.h"
#include "DeviceIdentity.h"
#include "InMemoryTokenStore.h"
#include "RefusedPort.h"
#include "TokenManager.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QMessageAuthenticationCode>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTest>

using namespace TavrAccount;

class TestAccountClient final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void profile();
    void deleteAccount();
    void devices_data();
    void devices();
    void registerDeviceSendsTheIdentity();
    void fingerprint();
    void removeDeviceEncodesTheId();
    void group();
    void invitations();
    void joinGroupRefreshesThenEmitsThenCompletes();
    void joinGroupFailure();
    void joinGroupRefusesEmptyCode();
    void joinGroupWithoutCompletion();
    void leaveGroup();
    void removeMember_data();
    void removeMember();
    void revokeInvitation();
    void actionsHandTheOutcome_data();
    void actionsHandTheOutcome();

private:
    // Borrowed from m_client, so the pointer is good only between init() and cleanup().
    AccountClient *account() const { return m_client->accountClient(); }
    HttpTestServer &server() { return m_service->server(); }
    QString path(const QString &p) const { return m_service->accountPath(p); }
    void answer(const QByteArray &method, const QString &p, int status, const QByteArray &body = "{}");

    // Declared before m_client so that, should cleanup() not run, the client is still destroyed
    // first.
    std::unique_ptr<FakeAccountService> m_service;
    std::unique_ptr<Client> m_client;
};

// Runs before every test and every data row, so each starts with zero recorded requests and a
// fresh token pair.
void TestAccountClient::init()
{
    m_service = std::make_unique<FakeAccountService>();
    QVERIFY(m_service->start());
    ClientConfig config = configFor(*m_service);
    config.platform = QStringLiteral("win64"); // headers only; registration sends the real platform
    m_client = std::make_unique<Client>(config, std::make_unique<InMemoryTokenStore>());
    // Shorter than the 5 seconds QTRY_COMPARE waits by default, so a request without a reply ends
    // as a failure while the test is still watching.
    m_client->setRequestTimeout(3000);
    const auto pair = m_service->issueTokens();
    // Tokens issued by the fake are put in place before initialize(), which makes the client
    // authenticated without a sign-in; the last check confirms it.
    m_client->tokenManager()->setTokens(pair.accessToken, pair.refreshToken);
    m_client->initialize();
    QVERIFY(m_client->isAuthenticated());
}

// The client goes first, so it is gone before the server it talks to.
void TestAccountClient::cleanup()
{
    m_client.reset();
    m_service.reset();
}

// Sets the reply for one method and path, and a later call for the same pair takes over, as
// leaveGroup() relies on. Status and body are captured by value because the handler runs when a
// request arrives, long after this method has returned.
void TestAccountClient::answer(const QByteArray &method, const QString &p, int status, const QByteArray &body)
{
    server().route(method, path(p),
        [status, body](const HttpRequest &) { return HttpResponse::text(status, body, "application/json"); });
}

// Reads a profile successfully and then with a server error, reusing one variable so that the
// second result has to wipe the first.
void TestAccountClient::profile()
{
    // The members are an empty object and a bare number. The expected memberCount of 2 shows that
    // array entries are counted whatever they contain.
    m_service->group
        = QJsonObject { { "id", "g1" }, { "name", "Home" }, { "members", QJsonArray { QJsonObject(), 1 } } };
    m_service->role = QStringLiteral("owner");
    Profile got;
    int calls = 0;
    account()->getProfile([&](const Profile &p) {
        got = p;
        ++calls;
    });
    QTRY_COMPARE(calls, 1);
    QCOMPARE(server().lastRequest().method, QByteArray("GET"));
    QCOMPARE(server().lastRequest().path, path(QStringLiteral("/profile")));
    QCOMPARE(got.email, QStringLiteral("ada@example.com"));
    QVERIFY(got.group.has_value());
    QCOMPARE(got.group->name, QStringLiteral("Home"));
    QCOMPARE(got.group->memberCount, 2);

    // The error reply carries a readable id on purpose: status 500 alone must stop the body from
    // being used.
    answer("GET", QStringLiteral("/profile"), 500, R"({"id":"should not be read"})");
    account()->getProfile([&](const Profile &p) {
        got = p;
        ++calls;
    });
    QTRY_COMPARE(calls, 2);
    QVERIFY(got.id.isEmpty());
    QVERIFY(!got.group.has_value());
}

// Shares its path with the profile read, so the method is what tells the two apart.
void TestAccountClient::deleteAccount()
{
    QList<bool> results;
    account()->deleteAccount([&](bool ok) { results << ok; });
    QTRY_COMPARE(results.size(), 1);
    QVERIFY(results.first());
    QCOMPARE(server().lastRequest().method, QByteArray("DELETE"));
    QCOMPARE(server().lastRequest().path, path(QStringLiteral("/profile")));

    answer("DELETE", QStringLiteral("/profile"), 409);
    account()->deleteAccount([&](bool ok) { results << ok; });
    QTRY_COMPARE(results.size(), 2);
    QVERIFY(!results.at(1));
}

// Apart from the first, the rows describe replies that must give an empty list: no devices, no
// usable array or a failed status.
void TestAccountClient::devices_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("count");
    // The entry 5 is not an object, yet it counts: the list has two devices and the second has an
    // empty id.
    QTest::newRow("two") << 200 << QByteArray(R"({"devices":[{"id":"d1","device_name":"desk"},5]})") << 2;
    QTest::newRow("empty array") << 200 << QByteArray(R"({"devices":[]})") << 0;
    QTest::newRow("empty object") << 200 << QByteArray("{}") << 0;
    QTest::newRow("not json") << 200 << QByteArray("oops") << 0;
    QTest::newRow("not an array") << 200 << QByteArray(R"({"devices":{"id":"d1"}})") << 0;
    // The body alone would give one device; the count of 0 proves that the status decides.
    QTest::newRow("failure") << 503 << QByteArray(R"({"devices":[{"id":"d1"}]})") << 0;
}

void TestAccountClient::devices()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(int, count);
    answer("GET", QStringLiteral("/devices"), status, body);
    // Starts with one device, so the rows expecting 0 pass only if the callback really delivers an
    // empty list.
    QList<Device> got { Device() };
    int calls = 0;
    account()->getDevices([&](const QList<Device> &d) {
        got = d;
        ++calls;
    });
    QTRY_COMPARE(calls, 1);
    QCOMPARE(got.size(), count);
    if (count == 2) {
        QCOMPARE(got.at(0).deviceName, QStringLiteral("desk"));
        QVERIFY(got.at(1).id.isEmpty());
    }
}

// registerDevice() is called without a callback, so the test waits for the request to reach the
// server instead.
void TestAccountClient::registerDeviceSendsTheIdentity()
{
    account()->registerDevice();
    QTRY_COMPARE(server().requestCount(path(QStringLiteral("/devices/register"))), 1);
    const HttpRequest r = server().lastRequest();
    QCOMPARE(r.method, QByteArray("POST"));
    QVERIFY(r.header("authorization").startsWith("Bearer "));
    // The header repeats the configured platform, while the body is expected to say "Linux"
    // whatever the configuration holds; the test therefore has to run on Linux.
    QCOMPARE(r.header("x-platform"), QByteArray("win64"));
    const QJsonObject body = r.json();
    // Pins the exact number of fields, so anything added to the registration body fails here until
    // the test names it.
    QCOMPARE(body.size(), 5);
    QCOMPARE(body.value("device_name").toString(), QSysInfo::machineHostName());
    QCOMPARE(body.value("platform").toString(), QStringLiteral("Linux"));
    QCOMPARE(body.value("app_id").toString(), QStringLiteral("com.tavrin.tallyworth"));
    QCOMPARE(body.value("app_version").toString(), QStringLiteral("1.2.3"));
    QCOMPARE(body.value("device_fingerprint").toString(),
        deviceFingerprint(QStringLiteral("com.tavrin.tallyworth")));
    // Some systems report no machine id. The guard is needed because a byte array counts as
    // containing an empty one, which would fail the check.
    const QByteArray machineId = QSysInfo::machineUniqueId();
    if (!machineId.isEmpty())
        QVERIFY(!r.body.contains(machineId));
}

// Covers both sources of the value: the machine id when there is one, otherwise the host name.
void TestAccountClient::fingerprint()
{
    const QByteArray machineId("3d1219c7c4c5404aaa1f6d2a48adfda4");
    const QString appId = QStringLiteral("com.tavrin.tallyworth");
    const QString fromMachine = deviceFingerprintFor(machineId, QStringLiteral("host"), appId);
    // The expected value is an HMAC-SHA256 of the machine id keyed with the application id. Its 64
    // hex digits are cut to the first 32.
    QCOMPARE(fromMachine,
        QString::fromLatin1(
            QMessageAuthenticationCode::hash(machineId, appId.toUtf8(), QCryptographicHash::Sha256)
                .toHex()
                .left(32)));
    QVERIFY(!fromMachine.contains(QString::fromLatin1(machineId.left(8))));
    // Another application id gives an unrelated value.
    QVERIFY(deviceFingerprintFor(machineId, QStringLiteral("host"), QStringLiteral("other")) != fromMachine);
    // The host name does not matter while there is a machine id.
    QCOMPARE(deviceFingerprintFor(machineId, QStringLiteral("other-host"), appId), fromMachine);

    // Without a machine id the value is a plain SHA-256 of the host name. The application id plays
    // no part, so the call with "x" must give the same result.
    const QString fromHost = deviceFingerprintFor(QByteArray(), QStringLiteral("desk"), appId);
    QCOMPARE(fromHost,
        QString::fromLatin1(QCryptographicHash::hash("desk", QCryptographicHash::Sha256).toHex().left(32)));
    QCOMPARE(deviceFingerprintFor(QByteArray(), QStringLiteral("desk"), QStringLiteral("x")), fromHost);
    for (const QString &value : { fromMachine, fromHost }) {
        QCOMPARE(value.size(), 32);
        for (const QChar c : value)
            QVERIFY((c >= QLatin1Char('0') && c <= QLatin1Char('9'))
                || (c >= QLatin1Char('a') && c <= QLatin1Char('f')));
    }
}

// Three calls but one request: the empty id and "." must be refused before sending. In a URL path
// "." is a segment that normalising removes, so it would address the device list instead of a
// device.
void TestAccountClient::removeDeviceEncodesTheId()
{
    account()->removeDevice(QString());
    account()->removeDevice(QStringLiteral("."));
    account()->removeDevice(QStringLiteral("d 1/2"));
    QTRY_COMPARE(server().requestCount(), 1);
    const HttpRequest r = server().lastRequest();
    QCOMPARE(r.method, QByteArray("DELETE"));
    // The server records the decoded path, so the space and the slash of the id show up again.
    QCOMPARE(r.path, path(QStringLiteral("/devices/d 1/2")));
}

// Takes getGroup() through no group, a full group and a service that cannot be reached; the first
// and last must both end in an empty record.
void TestAccountClient::group()
{
    Group got;
    int calls = 0;
    account()->getGroup([&](const Group &g) {
        got = g;
        ++calls;
    });
    QTRY_COMPARE(calls, 1); // the fake answers 404 without a group
    QVERIFY(got.id.isEmpty());

    m_service->group = QJsonObject { { "id", "g1" }, { "name", "Home" }, { "max_seats", 5 },
        { "members", QJsonArray { QJsonObject { { "account_id", "a1" }, { "role", "owner" } } } } };
    // Set on the fake apart from the group, but expected back inside the same Group as
    // pendingInvitations.
    m_service->invitations
        = QJsonArray { QJsonObject { { "id", "i1" }, { "invited_email", "bob@example.com" } } };
    account()->getGroup([&](const Group &g) {
        got = g;
        ++calls;
    });
    QTRY_COMPARE(calls, 2);
    QCOMPARE(got.id, QStringLiteral("g1"));
    QCOMPARE(got.maxSeats, 5);
    QCOMPARE(got.members.size(), 1);
    QCOMPARE(got.members.first().role, QStringLiteral("owner"));
    QCOMPARE(got.pendingInvitations.first().invitedEmail, QStringLiteral("bob@example.com"));

    // The service goes away: its address now refuses connections (a port
    // freed by closing the server could be taken by another process).
    const RefusedPort refused;
    QVERIFY(refused.isValid());
    // Only the address changes; the old path is kept, so the failure comes from the refused
    // connection and not from a wrong URL. refused stays in scope until the reply has been
    // checked.
    m_client->accountApiClient()->setBaseUrl(refused.url(m_client->accountApiClient()->baseUrl().path()));
    account()->getGroup([&](const Group &g) {
        got = g;
        ++calls;
    });
    QTRY_COMPARE(calls, 3);
    QVERIFY(got.id.isEmpty());
}

// Inviting by e-mail and generating a code both use POST on /group/invite and differ in the body.
void TestAccountClient::invitations()
{
    GroupInvitation got;
    int calls = 0;
    account()->inviteByEmail(QStringLiteral("bob@example.com"), [&](const GroupInvitation &i) {
        got = i;
        ++calls;
    });
    QTRY_COMPARE(calls, 1);
    // Compared byte for byte, so extra fields or spacing would fail.
    QCOMPARE(server().lastRequest().body, QByteArray(R"({"email":"bob@example.com"})"));
    QCOMPARE(got.invitedEmail, QStringLiteral("bob@example.com"));
    QCOMPARE(got.status, QStringLiteral("pending"));
    QVERIFY(got.expiresAt.isValid());

    account()->generateInviteCode([&](const GroupInvitation &i) {
        got = i;
        ++calls;
    });
    QTRY_COMPARE(calls, 2);
    const HttpRequest r = server().lastRequest();
    QCOMPARE(r.path, path(QStringLiteral("/group/invite")));
    // The absence of a body is what asks for a code; the content type is still sent as JSON.
    QVERIFY(r.body.isEmpty());
    QCOMPARE(r.header("content-type"), QByteArray("application/json"));
    QCOMPARE(got.inviteCode, QStringLiteral("CODE-2"));

    // The refusal contains a code to prove that a failed reply is not read.
    answer("POST", QStringLiteral("/group/invite"), 403, R"({"invite_code":"nope"})");
    account()->generateInviteCode([&](const GroupInvitation &i) {
        got = i;
        ++calls;
    });
    QTRY_COMPARE(calls, 3);
    QVERIFY(got.inviteCode.isEmpty());
}

// The order is a promise to listeners: the token refresh has started when groupChanged arrives,
// and the completion comes last.
void TestAccountClient::joinGroupRefreshesThenEmitsThenCompletes()
{
    // The slash and space in the code would break the path if they were not encoded.
    m_service->validInviteCodes << QStringLiteral("AB/12 x");
    QStringList order;
    // Samples isRefreshing() at the moment of the signal, so one list records both the order of
    // events and the state of the refresh.
    connect(account(), &AccountClient::groupChanged, this, [&] {
        order << (m_client->tokenManager()->isRefreshing() ? QStringLiteral("changed after refresh started")
                                                           : QStringLiteral("changed without refresh"));
    });
    account()->joinGroup(
        QStringLiteral("AB/12 x"), [&](bool ok) { order << QStringLiteral("done %1").arg(ok); });
    QTRY_COMPARE(order.size(), 2);
    QCOMPARE(
        order, (QStringList { QStringLiteral("changed after refresh started"), QStringLiteral("done 1") }));
    QCOMPARE(server().requestCount(path(QStringLiteral("/group/join/AB/12 x"))), 1);
    // Index 0 is the join, because init() sends nothing and the refresh follows it.
    QVERIFY(server().requests().at(0).body.isEmpty());
    // The refreshed token carries the new group.
    QTRY_COMPARE(m_client->claims().groupId, QStringLiteral("group-1"));
    // Checked after waiting for the new claims, since the completion runs while the refresh may
    // still be under way.
    QCOMPARE(m_service->refreshCount(), 1);
}

// A rejected code must report false and leave both listeners and tokens alone.
void TestAccountClient::joinGroupFailure()
{
    QSignalSpy changed(account(), &AccountClient::groupChanged);
    QList<bool> results;
    account()->joinGroup(QStringLiteral("BAD"), [&](bool ok) { results << ok; });
    QTRY_COMPARE(results.size(), 1);
    QVERIFY(!results.first());
    QCOMPARE(changed.count(), 0);
    // Gives an unwanted refresh time to reach the server; without the wait a count of 0 would
    // prove little.
    QTest::qWait(20);
    QCOMPARE(m_service->refreshCount(), 0);
}

// The refusal happens on the client, yet it still comes through the event loop, so callers see the
// same timing as for a real reply.
void TestAccountClient::joinGroupRefusesEmptyCode()
{
    QList<bool> results;
    account()->joinGroup(QString(), [&](bool ok) { results << ok; });
    QVERIFY(results.isEmpty()); // later, never from inside the call
    QTRY_COMPARE(results.size(), 1);
    QVERIFY(!results.first());
    QCOMPARE(server().requestCount(), 0);
}

// A null completion must be tolerated without skipping the signal or the refresh.
void TestAccountClient::joinGroupWithoutCompletion()
{
    m_service->validInviteCodes << QStringLiteral("OK1");
    QSignalSpy changed(account(), &AccountClient::groupChanged);
    account()->joinGroup(QStringLiteral("OK1"), nullptr);
    QTRY_COMPARE(changed.count(), 1);
    QTRY_COMPARE(m_service->refreshCount(), 1);
}

// Fails first and then succeeds within one test, so the single signal and single refresh at the
// end can only stem from the second call.
void TestAccountClient::leaveGroup()
{
    QSignalSpy changed(account(), &AccountClient::groupChanged);
    answer("POST", QStringLiteral("/group/leave"), 500);
    account()->leaveGroup();
    QTRY_COMPARE(server().requestCount(path(QStringLiteral("/group/leave"))), 1);
    // leaveGroup() has no callback here, so a short wait stands in for the moment its failure has
    // been handled.
    QTest::qWait(50);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(m_service->refreshCount(), 0);

    answer("POST", QStringLiteral("/group/leave"), 200);
    account()->leaveGroup();
    QTRY_COMPARE(changed.count(), 1);
    QTRY_COMPARE(m_service->refreshCount(), 1);
    // Index 0 is the failed attempt and index 1 the successful one; the refresh request comes
    // after both.
    QVERIFY(server().requests().at(1).body.isEmpty());
}

void TestAccountClient::removeMember_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("emitted");
    QTest::newRow("204") << 204 << 1;
    QTest::newRow("403") << 403 << 0;
}

// Only a successful removal may announce a group change; the data rows pair status 204 with one
// signal and 403 with none.
void TestAccountClient::removeMember()
{
    QFETCH(int, status);
    QFETCH(int, emitted);
    // The star lets the route match any member id.
    answer("DELETE", QStringLiteral("/group/members/*"), status, QByteArray());
    QSignalSpy changed(account(), &AccountClient::groupChanged);
    // The empty id must send nothing. In the next one, an unencoded "#" would start a URL
    // fragment, and the server would see only "acc".
    account()->removeMember(QString());
    account()->removeMember(QStringLiteral("acc#1"));
    QTRY_COMPARE(server().requestCount(), 1);
    QCOMPARE(server().lastRequest().path, path(QStringLiteral("/group/members/acc#1")));
    // Leaves time for a signal after the 403, or for a second one after the 204.
    QTest::qWait(50);
    QCOMPARE(changed.count(), emitted);
}

// Two calls, one request: the empty id is dropped, as it would otherwise address the invitations
// as a whole.
void TestAccountClient::revokeInvitation()
{
    account()->revokeInvitation(QString());
    account()->revokeInvitation(QStringLiteral("inv-1"));
    QTRY_COMPARE(server().requestCount(), 1);
    QCOMPARE(server().lastRequest().method, QByteArray("DELETE"));
    QCOMPARE(server().lastRequest().path, path(QStringLiteral("/group/invitations/inv-1")));
}

namespace {

// The five actions that answer with no record, each called with the given id.
void runAction(Client *client, const QString &action, const QString &id, ActionCallback completion)
{
    // The last branch catches every other name, so a misspelled action would run leaveGroup; that
    // call also ignores id. completion is moved in just the one branch taken.
    if (action == QLatin1String("revokeSession"))
        client->authClient()->revokeSession(id, std::move(completion));
    else if (action == QLatin1String("removeDevice"))
        client->accountClient()->removeDevice(id, std::move(completion));
    else if (action == QLatin1String("removeMember"))
        client->accountClient()->removeMember(id, std::move(completion));
    else if (action == QLatin1String("revokeInvitation"))
        client->accountClient()->revokeInvitation(id, std::move(completion));
    else
        client->accountClient()->leaveGroup(std::move(completion));
}

} // namespace

// Builds 25 rows: five for each of the four actions that take an id, four for leaveGroup and one
// for long reasons. Keeping the rows identical across actions holds them to the same error texts.
void TestAccountClient::actionsHandTheOutcome_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("path"); // empty: no request may go out
    QTest::addColumn<int>("status"); // -1 drops the connection
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("error");

    // Paths are written in full as the server sees them, decoded, since the session call belongs
    // to a different base than the account calls.
    const QList<QPair<QString, QString>> actions {
        { QStringLiteral("revokeSession"),
            QStringLiteral("/auth/api/v1/realms/tavrin/users/me/sessions/x 1") },
        { QStringLiteral("removeDevice"), QStringLiteral("/account/devices/x 1") },
        { QStringLiteral("removeMember"), QStringLiteral("/account/group/members/x 1") },
        { QStringLiteral("revokeInvitation"), QStringLiteral("/account/group/invitations/x 1") },
        { QStringLiteral("leaveGroup"), QStringLiteral("/account/group/leave") },
    };
    for (const auto &[action, path] : actions) {
        const QByteArray name = action.toLatin1();
        QTest::newRow(name + ", 204") << action << "x 1" << path << 204 << QByteArray() << true << QString();
        // The service's text is tidied for display: outer spaces are trimmed and the line break
        // becomes a single space.
        QTest::newRow(name + ", service's reason")
            << action << "x 1" << path << 409 << QByteArray(R"({"error":"  Not while\nsyncing "})") << false
            << "Not while syncing";
        // The HTML body offers no reason, so the text falls back to the status number.
        QTest::newRow(name + ", status only")
            << action << "x 1" << path << 500 << QByteArray("<html>oops</html>") << false
            << "The account service answered with status 500.";
        QTest::newRow(name + ", unreachable") << action << "x 1" << path << -1 << QByteArray() << false
                                              << "The account service could not be reached.";
        // leaveGroup takes no id and so cannot be refused for an empty one. The blank error
        // together with false means that some reason is required, but its wording is left open.
        if (action != QLatin1String("leaveGroup"))
            QTest::newRow(name + ", no id") << action << "" << QString() << 0 << QByteArray() << false << "";
    }
    // 300 characters are cut to 157 plus three dots, 160 in total. This row also shows that
    // "message" is accepted as well as "error".
    const QString longReason(300, QLatin1Char('x'));
    QTest::newRow("a long reason is shortened")
        << "removeDevice"
        << "x 1"
        << "/account/devices/x 1" << 400 << QByteArray(R"({"message":")" + longReason.toLatin1() + R"("})")
        << false << longReason.left(157) + QStringLiteral("...");
}

// Runs one action per row and checks when the completion runs, what it reports and how often.
void TestAccountClient::actionsHandTheOutcome()
{
    QFETCH(QString, action);
    QFETCH(QString, id);
    QFETCH(QString, path);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, ok);
    QFETCH(QString, error);

    if (!path.isEmpty()) {
        // Any method is accepted because the actions differ in theirs; a negative status drops the
        // connection instead of replying.
        server().route("*", path, [status, body](const HttpRequest &) {
            return status < 0 ? HttpResponse::dropped()
                              : HttpResponse::text(status, body, "application/json");
        });
    }
    QList<QPair<bool, QString>> outcomes;
    runAction(m_client.get(), action, id, [&outcomes](bool success, const QString &reason) {
        outcomes.append({ success, reason });
    });
    // Never from inside the call, not even when it is refused at once.
    QVERIFY(outcomes.isEmpty());
    QTRY_COMPARE(outcomes.size(), 1);
    QCOMPARE(outcomes.first().first, ok);
    // A success must come with exactly the empty text. A failure is compared word for word when
    // the row gives a text, and otherwise only has to say something.
    if (!error.isEmpty() || ok)
        QCOMPARE(outcomes.first().second, error);
    else
        QVERIFY(!outcomes.first().second.isEmpty());
    // A refused id must leave the server untouched. Other rows accept more than one request, which
    // leaves room for a resend after a dropped connection.
    if (path.isEmpty())
        QCOMPARE(server().requestCount(), 0);
    else
        QVERIFY(server().requestCount(path) >= 1);
    // Waits a little longer to catch a completion that runs a second time.
    QTest::qWait(50);
    QCOMPARE(outcomes.size(), 1);
}

// Runs on a QCoreApplication, so the tests have the event loop the network replies need but
// require no display.
QTEST_GUILESS_MAIN(TestAccountClient)
#include "tst_accountclient.moc"
