// The sharing service against the development server, and the exact request
// lines it sends.

#include "AccountSharingService.h"

#include "ApiClient.h"
#include "SyncTestServer.h"
#include "TestEnvironment.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <optional>

namespace {

// Answers every request with 200 "{}" and keeps the raw request lines, so a
// test sees the path exactly as it went over the wire.
class RawPeer final : public QObject
{
public:
    RawPeer()
    {
        // Without a port argument the system picks a free one, which url() reads back.
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                    // A request can arrive in several pieces, so bytes are gathered until the
                    // blank line that ends the headers.
                    m_buffer += socket->readAll();
                    if (!m_buffer.contains("\r\n\r\n"))
                        return;
                    lines.append(m_buffer.left(m_buffer.indexOf("\r\n")));
                    m_buffer.clear();
                    socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 2\r\n"
                                  "Connection: close\r\n\r\n{}");
                    socket->disconnectFromHost();
                });
            }
        });
    }
    // The base has a path of its own, so the recorded lines also show that /api stays in front of
    // the service's paths.
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/api").arg(m_server.serverPort())); }
    QList<QByteArray> lines;

private:
    QTcpServer m_server;
    // Shared by all connections, so a test must wait for one answer before it sends the next
    // request.
    QByteArray m_buffer;
};

} // namespace

// Drives the sharing service against an in-process server. Most cases prepare shares or faults on
// the server, call the service and wait for its callback, then check the outcome and often the
// request the server saw.
class TestAccountSharingService final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestEnvironment::pinLocaleAndTimeZone(); }
    void init();
    void cleanup();

    void shareBody_data();
    void shareBody();
    void shareListAndRemove();
    void refusedShareTexts_data();
    void refusedShareTexts();
    void listFailureOrMissingMembersIsEmpty();
    void idsTravelAsOneEncodedSegment();
    void idsThatCannotBeSegmentsAreRefused();
    void keepsTheDefaultMemberMapping();

private:
    // Declared in order of dependence, so that automatic destruction, which runs in reverse, also
    // takes the service before the client.
    std::unique_ptr<SyncTestServer> m_server;
    std::unique_ptr<TavrAccount::ApiClient> m_api;
    std::unique_ptr<AccountSharingService> m_service;
};

// Qt Test calls this before each data row too, so no shares, routes or injected faults carry over
// from one row to the next.
void TestAccountSharingService::init()
{
    m_server = std::make_unique<SyncTestServer>();
    QVERIFY(m_server->listen());
    m_api = std::make_unique<TavrAccount::ApiClient>(nullptr);
    m_api->setBaseUrl(m_server->baseUrl());
    m_service = std::make_unique<AccountSharingService>(m_api.get());
}

// Reverse of init(): the service was built on a raw pointer to the client, so it goes first.
void TestAccountSharingService::cleanup()
{
    m_service.reset();
    m_api.reset();
    m_server.reset();
}

// An e-mail address is expected under both email and user_id, a plain id under user_id alone. The
// first row leaves the role empty and expects "member" in its place.
void TestAccountSharingService::shareBody_data()
{
    QTest::addColumn<QString>("member");
    QTest::addColumn<QString>("role");
    QTest::addColumn<QJsonObject>("body");
    QTest::newRow("e-mail, no role") << QStringLiteral("bo@example.com") << QString()
                                     << QJsonObject { { QStringLiteral("email"),
                                                          QStringLiteral("bo@example.com") },
                                            { QStringLiteral("user_id"), QStringLiteral("bo@example.com") },
                                            { QStringLiteral("role"), QStringLiteral("member") } };
    QTest::newRow("user id, owner") << QStringLiteral("user-7") << QStringLiteral("owner")
                                    << QJsonObject { { QStringLiteral("user_id"), QStringLiteral("user-7") },
                                           { QStringLiteral("role"), QStringLiteral("owner") } };
}

void TestAccountSharingService::shareBody()
{
    QFETCH(QString, member);
    QFETCH(QString, role);
    QFETCH(QJsonObject, body);
    // Stays empty until the callback runs, which keeps "no answer yet" apart from an answer of
    // false.
    std::optional<QPair<bool, QString>> outcome;
    m_service->shareWith(QStringLiteral("acct-1"), member, role,
        [&outcome](bool ok, const QString &error) { outcome = qMakePair(ok, error); });
    // The callback must not run inside shareWith(). No event loop has run since the call, so an
    // outcome here would mean a synchronous answer.
    QVERIFY(!outcome);
    QTRY_VERIFY(outcome);
    QCOMPARE(outcome->first, true);
    QVERIFY(outcome->second.isEmpty());
    const HttpRequest request = m_server->server().lastRequest();
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.path, QStringLiteral("/accounts/acct-1/share"));
    // Compares whole objects: key order does not matter, but a missing or additional key fails the
    // row.
    QCOMPARE(request.json(), body);
}

// Follows one share from listing to removal, then removes it again to see the failure reported.
void TestAccountSharingService::shareListAndRemove()
{
    // Seeded directly on the server, so the list is tested without relying on shareWith().
    m_server->shares[QStringLiteral("acct-1")].append(
        { QStringLiteral("user-2"), QStringLiteral("cy@example.com"), QStringLiteral("Cy"),
            QStringLiteral("owner"), QStringLiteral("2024-05-01T10:00:00Z") });
    std::optional<QList<TavrAccount::ShareMember>> members;
    m_service->listMembers(QStringLiteral("acct-1"),
        [&members](const QList<TavrAccount::ShareMember> &list) { members = list; });
    QTRY_VERIFY(members);
    QCOMPARE(members->size(), 1);
    const TavrAccount::ShareMember member = members->first();
    QCOMPARE(member.id, QStringLiteral("user-2"));
    QCOMPARE(member.userId, member.id);
    QCOMPARE(member.email, QStringLiteral("cy@example.com"));
    QCOMPARE(member.displayName, QStringLiteral("Cy"));
    QCOMPARE(member.role, QStringLiteral("owner"));
    QCOMPARE(member.createdAt, QStringLiteral("2024-05-01T10:00:00Z"));

    std::optional<bool> removed;
    m_service->removeShare(
        QStringLiteral("acct-1"), QStringLiteral("user-2"), [&removed](bool ok) { removed = ok; });
    QTRY_VERIFY(removed);
    QVERIFY(*removed);
    QCOMPARE(m_server->server().lastRequest().method, QByteArray("DELETE"));
    // Looks at the server's own state, so a callback that reports success is not enough to pass.
    QVERIFY(m_server->shares.value(QStringLiteral("acct-1")).isEmpty());

    // Without the reset, QTRY_VERIFY would pass at once on the answer to the first removal.
    removed.reset();
    m_service->removeShare(
        QStringLiteral("acct-1"), QStringLiteral("user-2"), [&removed](bool ok) { removed = ok; });
    QTRY_VERIFY(removed);
    QVERIFY(!*removed);
}

// The server's own error text is expected when it sends one, otherwise a text built from the HTTP
// status. A dropped connection yields no status, hence HTTP 0.
void TestAccountSharingService::refusedShareTexts_data()
{
    QTest::addColumn<int>("fault"); // 0: duplicate share, -1: dropped connection, else status
    QTest::addColumn<QString>("text");
    QTest::newRow("server error text") << 0 << QStringLiteral("Already shared with this member");
    QTest::newRow("no error text") << 503 << QStringLiteral("Failed to share account (HTTP 503)");
    QTest::newRow("transport failure") << -1 << QStringLiteral("Failed to share account (HTTP 0)");
}

void TestAccountSharingService::refusedShareTexts()
{
    QFETCH(int, fault);
    QFETCH(QString, text);
    if (fault == 0) {
        // The member is already present when shareWith() runs, so the server refuses the request
        // as a duplicate.
        m_server->shares[QStringLiteral("acct-1")].append({ QStringLiteral("user-7"), {}, {}, {}, {} });
    } else if (fault == -1) {
        // The network layer resends once on a connection closed before any reply.
        m_server->dropRequest(1);
        // Drops the resend as well; if it were answered, the service would never see the transport
        // failure.
        m_server->dropRequest(2);
    } else {
        // The plain text body carries no JSON error to show, so a fault of 503 must end up as
        // "(HTTP 503)" in the message.
        m_server->server().route("POST", QStringLiteral("/accounts/*"),
            [fault](const HttpRequest &) { return HttpResponse::text(fault, QByteArray("busy")); });
    }
    std::optional<QPair<bool, QString>> outcome;
    m_service->shareWith(QStringLiteral("acct-1"), QStringLiteral("user-7"), QString(),
        [&outcome](bool ok, const QString &error) { outcome = qMakePair(ok, error); });
    QTRY_VERIFY(outcome);
    QCOMPARE(outcome->first, false);
    QCOMPARE(outcome->second, text);
}

// Callers get an empty list both when the request fails and when a successful reply has no members
// in it.
void TestAccountSharingService::listFailureOrMissingMembersIsEmpty()
{
    // With a share present, an empty result can only come from the failed request, not from an
    // account without members.
    m_server->shares[QStringLiteral("acct-1")].append({ QStringLiteral("user-2"), {}, {}, {}, {} });
    m_server->failRequest(1, 500);
    std::optional<QList<TavrAccount::ShareMember>> members;
    m_service->listMembers(QStringLiteral("acct-1"),
        [&members](const QList<TavrAccount::ShareMember> &list) { members = list; });
    QTRY_VERIFY(members);
    QVERIFY(members->isEmpty());

    // A valid JSON object with status 200, but without a member list.
    m_server->server().route("GET", QStringLiteral("/accounts/*"), [](const HttpRequest &) {
        return HttpResponse::json(200, QJsonObject { { QStringLiteral("ok"), true } });
    });
    members.reset();
    m_service->listMembers(QStringLiteral("acct-1"),
        [&members](const QList<TavrAccount::ShareMember> &list) { members = list; });
    QTRY_VERIFY(members);
    QVERIFY(members->isEmpty());
}

// Compares raw request lines, because a parsed path could already be decoded and hide a missing
// escape. Each call is awaited before the next, which also fixes the order of the recorded lines.
void TestAccountSharingService::idsTravelAsOneEncodedSegment()
{
    RawPeer peer;
    TavrAccount::ApiClient api(nullptr);
    api.setBaseUrl(peer.url());
    AccountSharingService service(&api);
    int done = 0;
    // Unescaped, this id would climb out of /accounts/ and start a query and a fragment. Escaped,
    // its slashes become %2F, ? becomes %3F, = becomes %3D and # becomes %23, so it stays one
    // segment.
    service.listMembers(QStringLiteral("../../sync/push?x=1#y"),
        [&done](const QList<TavrAccount::ShareMember> &) { ++done; });
    QTRY_COMPARE(done, 1);
    service.shareWith(
        QStringLiteral("a/b"), QStringLiteral("u"), QString(), [&done](bool, const QString &) { ++done; });
    QTRY_COMPARE(done, 2);
    // The %2F here is literal text of the id, so its percent sign is escaped too: "../admin%2F"
    // travels as "..%2Fadmin%252F". The space in the account id becomes %20.
    service.removeShare(QStringLiteral("acct 1"), QStringLiteral("../admin%2F"), [&done](bool) { ++done; });
    QTRY_COMPARE(done, 3);
    QCOMPARE(peer.lines.size(), 3);
    QCOMPARE(
        peer.lines.at(0), QByteArray("GET /api/accounts/..%2F..%2Fsync%2Fpush%3Fx%3D1%23y/members HTTP/1.1"));
    QCOMPARE(peer.lines.at(1), QByteArray("POST /api/accounts/a%2Fb/share HTTP/1.1"));
    QCOMPARE(peer.lines.at(2), QByteArray("DELETE /api/accounts/acct%201/share/..%2Fadmin%252F HTTP/1.1"));
}

// Escaping cannot help these ids: dots are not changed by percent-encoding, and an empty id leaves
// no segment at all. They must be refused, yet each callback still has to run once.
void TestAccountSharingService::idsThatCannotBeSegmentsAreRefused()
{
    int answers = 0;
    // Starts as true, so the final check passes only if callbacks have reported failure.
    bool lastOk = true;
    QString lastError;
    m_service->listMembers(QStringLiteral(".."), [&](const QList<TavrAccount::ShareMember> &list) {
        ++answers;
        lastOk = !list.isEmpty();
    });
    m_service->shareWith(QString(), QStringLiteral("u"), QString(), [&](bool ok, const QString &error) {
        ++answers;
        lastOk = ok;
        lastError = error;
    });
    m_service->removeShare(QStringLiteral("acct-1"), QStringLiteral("."), [&](bool ok) {
        ++answers;
        // Joined with "or", so a false here cannot hide a success reported by the share callback
        // before it.
        lastOk = lastOk || ok;
    });
    QCOMPARE(answers, 0); // never before returning
    QTRY_COMPARE(answers, 3);
    QVERIFY(!lastOk);
    QCOMPARE(lastError, QStringLiteral("Failed to share account (HTTP 0)"));
    // Shows that the refusals happened before anything was sent; a server-side rejection would
    // have counted as a request.
    QCOMPARE(m_server->server().requestCount(), 0);
}

// Ids come back unchanged, the empty one included.
void TestAccountSharingService::keepsTheDefaultMemberMapping()
{
    QCOMPARE(m_service->mapMemberId(QStringLiteral("user-9")), QStringLiteral("user-9"));
    QCOMPARE(m_service->mapMemberId(QString()), QString());
}

// Creates a QCoreApplication, which provides the event loop that networking needs without
// requiring a display.
QTEST_GUILESS_MAIN(TestAccountSharingService)
#include "tst_accountsharingservice.moc"
