/*
 * Sends requests through an ApiClient to a fake account service and checks both what the server
 * received and what the callback got. Each test starts with a new service and Client from init(),
 * and cleanup() takes them down again. A test typically registers a route, passes record(outcome)
 * as the callback and lets QTRY_COMPARE run the event loop until the call count changes. It then
 * looks at the outcome, the server's request log and the signal spies. get() and post() use the
 * TokenManager's tokens and may trigger a refresh, while getPublic() and postPublic() do neither.
 */
#include "AccountTestUtil.h"

#include "ApiClient.h"
#include "Client.h"
#include "InMemoryTokenStore.h"
#include "RefusedPort.h"
#include "TokenManager.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>

using namespace TavrAccount;

class TestApiClient final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void headersAndEmptyBody();
    void emptyAppInfoOmitsHeaders();
    void statusOutcomes_data();
    void statusOutcomes();
    void refusedConnectionIsATransportFailure();
    void unauthorizedWhileSignedOut();
    void refreshBeforeSendingIsSingleFlight();
    void unauthorizedRetriesOnceWithNewToken();
    void secondUnauthorizedEndsTheRequest();
    void failedRefreshBeforeSendingNeverSends();
    void publicCallsNeverRefresh();
    void timeoutEndsInTheFailureCallback();
    void noRedirectToAnotherHost();
    void sameOriginRedirectIsFollowed();
    void pathSegmentsArePercentEncoded();
    void destroyedClientCallsNothing();

private:
    // Looked up through m_client on every call, so it must not be used before init() or after
    // m_client has been reset.
    ApiClient *api() const { return m_client->syncApiClient(); }
    void signIn(int lifetimeSeconds = 3600);

    // Declared before m_client so that, should cleanup() not have run, the client is still
    // destroyed before the service it talks to.
    std::unique_ptr<FakeAccountService> m_service;
    std::unique_ptr<Client> m_client;
};

void TestApiClient::init()
{
    // The service must be started before the client is set up, because the client's base URL is
    // taken from it.
    m_service = std::make_unique<FakeAccountService>();
    QVERIFY(m_service->start());
    m_client = std::make_unique<Client>(configFor(*m_service), std::make_unique<InMemoryTokenStore>());
    m_client->syncApiClient()->setBaseUrl(m_service->syncApiUrl());
    m_client->setRequestTimeout(5000);
}

void TestApiClient::cleanup()
{
    // The client goes first, so it never outlives the server that its open requests point to.
    m_client.reset();
    m_service.reset();
}

// Puts a token pair from the service straight into the TokenManager, without a login request that
// would show up in the server's log. The lifetime steers the test: with 3600 the access token is
// used as it is, while 10 or 5 seconds make the next authenticated call refresh first.
void TestApiClient::signIn(int lifetimeSeconds)
{
    const auto pair = m_service->issueTokens(lifetimeSeconds);
    m_client->tokenManager()->setTokens(pair.accessToken, pair.refreshToken);
}

void TestApiClient::headersAndEmptyBody()
{
    signIn();
    m_service->server().route("POST", QStringLiteral("/sync/push"), [](const HttpRequest &) {
        return HttpResponse::json(200, QJsonObject { { "a", 1 } });
    });
    auto outcome = std::make_shared<ApiOutcome>();
    api()->post(QStringLiteral("/push"), QJsonObject(), record(outcome));
    QTRY_COMPARE(outcome->calls, 1);
    QVERIFY(outcome->ok);
    QCOMPARE(outcome->body.value("a").toInt(), 1);

    const HttpRequest r = m_service->server().lastRequest();
    // An empty object is sent as no body at all, not as the two bytes "{}", yet the length and
    // content type headers are still present.
    QVERIFY(r.body.isEmpty());
    QCOMPARE(r.header("content-length"), QByteArray("0"));
    QCOMPARE(r.header("content-type"), QByteArray("application/json"));
    QCOMPARE(r.header("accept"), QByteArray("application/json"));
    QCOMPARE(r.header("x-app-id"), QByteArray("com.tavrin.tallyworth"));
    QCOMPARE(r.header("x-app-version"), QByteArray("1.2.3"));
    QCOMPARE(r.header("x-platform"), QByteArray("linux"));
    QCOMPARE(r.header("authorization"), "Bearer " + m_client->tokenManager()->accessToken().toUtf8());

    // The outcome object is reused, so its counter is expected to go from 1 to 2. The body is
    // compared byte for byte, which fixes the compact JSON form.
    api()->post(QStringLiteral("/push"), QJsonObject { { "k", "v" } }, record(outcome));
    QTRY_COMPARE(outcome->calls, 2);
    QCOMPARE(m_service->server().lastRequest().body, QByteArray(R"({"k":"v"})"));
}

void TestApiClient::emptyAppInfoOmitsHeaders()
{
    // Empty values must remove the headers entirely; sending them with an empty value would fail
    // the contains() checks below.
    api()->setAppInfo(QString(), QString(), QString());
    m_service->server().route("GET", QStringLiteral("/sync/x"),
        [](const HttpRequest &) { return HttpResponse::json(200, QJsonObject()); });
    auto outcome = std::make_shared<ApiOutcome>();
    api()->get(QStringLiteral("/x"), record(outcome));
    QTRY_COMPARE(outcome->calls, 1);
    const HttpRequest r = m_service->server().lastRequest();
    QVERIFY(!r.headers.contains("x-app-id"));
    QVERIFY(!r.headers.contains("x-app-version"));
    QVERIFY(!r.headers.contains("x-platform"));
    QVERIFY(!r.headers.contains("authorization")); // signed out
}

void TestApiClient::statusOutcomes_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QByteArray>("expectedBody");
    QTest::newRow("204") << 204 << QByteArray() << true << QByteArray("{}");
    // The callback takes an object, so an array or unparsable text becomes an empty one. The
    // status alone decides success: both rows stay ok.
    QTest::newRow("200 array") << 200 << QByteArray("[1,2]") << true << QByteArray("{}");
    QTest::newRow("200 not json") << 200 << QByteArray("<html>") << true << QByteArray("{}");
    QTest::newRow("500 with error") << 500 << QByteArray(R"({"error":"x"})") << false
                                    << QByteArray(R"({"error":"x"})");
    // This row and the next mark the edge of the success range: 299 is ok, 300 is not.
    QTest::newRow("299") << 299 << QByteArray(R"({"n":1})") << true << QByteArray(R"({"n":1})");
    QTest::newRow("300") << 300 << QByteArray() << false << QByteArray("{}");
    QTest::newRow("404") << 404 << QByteArray(R"({"error":"nf"})") << false
                         << QByteArray(R"({"error":"nf"})");
}

void TestApiClient::statusOutcomes()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    m_service->server().route("GET", QStringLiteral("/sync/status"),
        [status, body](const HttpRequest &) { return HttpResponse::text(status, body, "application/json"); });
    // Both spies must stay at zero for every row: a reply with an error status, even 500, is
    // neither a network error nor a demand to sign in.
    QSignalSpy networkErrors(api(), &ApiClient::networkError);
    QSignalSpy authRequired(api(), &ApiClient::authenticationRequired);
    auto outcome = std::make_shared<ApiOutcome>();
    api()->get(QStringLiteral("/status"), record(outcome));
    QTRY_COMPARE(outcome->calls, 1);
    QFETCH(bool, ok);
    QCOMPARE(outcome->ok, ok);
    QCOMPARE(outcome->status, status);
    QFETCH(QByteArray, expectedBody);
    QCOMPARE(QJsonDocument(outcome->body).toJson(QJsonDocument::Compact), expectedBody);
    QCOMPARE(networkErrors.count(), 0);
    QCOMPARE(authRequired.count(), 0);
}

void TestApiClient::refusedConnectionIsATransportFailure()
{
    const RefusedPort refused;
    QVERIFY(refused.isValid());
    api()->setBaseUrl(refused.url(QStringLiteral("/sync")));
    QSignalSpy networkErrors(api(), &ApiClient::networkError);
    auto outcome = std::make_shared<ApiOutcome>();
    api()->getPublic(QStringLiteral("/x"), record(outcome));
    QTRY_COMPARE(outcome->calls, 1);
    QVERIFY(!outcome->ok);
    // Status 0 means that no HTTP reply came in, which lets callers tell this from a server's
    // refusal.
    QCOMPARE(outcome->status, 0);
    QVERIFY(outcome->body.isEmpty());
    QCOMPARE(networkErrors.count(), 1);
    QVERIFY(!networkErrors.first().first().toString().isEmpty());
}

void TestApiClient::unauthorizedWhileSignedOut()
{
    m_service->server().route("GET", QStringLiteral("/sync/pull"), [](const HttpRequest &) {
        return HttpResponse::json(401, QJsonObject { { "error", "no" } });
    });
    QSignalSpy authRequired(api(), &ApiClient::authenticationRequired);
    auto outcome = std::make_shared<ApiOutcome>();
    // Being signed out does not stop the call: it goes out without an authorization header. With
    // no refresh token there is nothing to retry with, so the 401 raises authenticationRequired
    // once, and the server's "error" body is replaced by an empty one.
    api()->get(QStringLiteral("/pull"), record(outcome));
    QTRY_COMPARE(outcome->calls, 1);
    QCOMPARE(outcome->status, 401);
    QVERIFY(outcome->body.isEmpty());
    QCOMPARE(authRequired.count(), 1);
    QVERIFY(!m_service->server().lastRequest().headers.contains("authorization"));
    QCOMPARE(m_service->refreshCount(), 0);
}

void TestApiClient::refreshBeforeSendingIsSingleFlight()
{
    signIn(10); // expires within 30 s: must be refreshed before use
    const QString stale = m_client->tokenManager()->refreshToken();
    QStringList seen;
    m_service->server().route("GET", QStringLiteral("/sync/*"), [&seen](const HttpRequest &r) {
        seen << r.path + QLatin1Char(' ') + QString::fromUtf8(r.header("authorization"));
        return HttpResponse::json(200, QJsonObject());
    });
    auto first = std::make_shared<ApiOutcome>();
    auto second = std::make_shared<ApiOutcome>();
    // Both calls are made before control returns to the event loop, so the second starts while the
    // refresh for the first is still unanswered. It has to join that refresh; a second one would
    // make refreshCount() 2.
    api()->get(QStringLiteral("/one"), record(first));
    api()->get(QStringLiteral("/two"), record(second));
    QTRY_COMPARE(second->calls, 1);
    // Not waited for: the first call must already be finished when the second one is.
    QCOMPARE(first->calls, 1);
    QVERIFY(first->ok && second->ok);
    QCOMPARE(m_service->refreshCount(), 1);
    // The first logged request is the refresh itself. It carries the old refresh token in its body
    // and no bearer header.
    QCOMPARE(m_service->server().requests().at(0).json().value("refresh_token").toString(), stale);
    QVERIFY(!m_service->server().requests().at(0).headers.contains("authorization"));

    const QString bearer = QStringLiteral("Bearer ") + m_client->tokenManager()->accessToken();
    // The list comparison also checks order: the waiting calls go out as they were made, both with
    // the new access token.
    QCOMPARE(
        seen, (QStringList { QStringLiteral("/sync/one ") + bearer, QStringLiteral("/sync/two ") + bearer }));
}

void TestApiClient::unauthorizedRetriesOnceWithNewToken()
{
    signIn();
    int hits = 0;
    m_service->server().route("GET", QStringLiteral("/sync/pull"), [&hits](const HttpRequest &) {
        // The token still has an hour to run, so only this 401 tells the client that it is no
        // longer accepted. The expected sequence is request, refresh, request, giving two hits and
        // one refresh.
        return ++hits == 1 ? HttpResponse::json(401, QJsonObject { { "error", "expired" } })
                           : HttpResponse::json(200, QJsonObject { { "ok", true } });
    });
    const QString oldToken = m_client->tokenManager()->accessToken();
    auto outcome = std::make_shared<ApiOutcome>();
    api()->get(QStringLiteral("/pull"), record(outcome));
    QTRY_COMPARE(outcome->calls, 1);
    QVERIFY(outcome->ok);
    QCOMPARE(outcome->body.value("ok").toBool(), true);
    QCOMPARE(hits, 2);
    QCOMPARE(m_service->refreshCount(), 1);
    const QByteArray resent = m_service->server().lastRequest().header("authorization");
    // Checked apart from the next line, since that one would also pass if the refresh had left the
    // token unchanged.
    QVERIFY(resent != "Bearer " + oldToken.toUtf8());
    QCOMPARE(resent, "Bearer " + m_client->tokenManager()->accessToken().toUtf8());
}

void TestApiClient::secondUnauthorizedEndsTheRequest()
{
    signIn();
    m_service->server().route("GET", QStringLiteral("/sync/pull"), [](const HttpRequest &) {
        return HttpResponse::json(401, QJsonObject { { "error", "still no" } });
    });
    QSignalSpy authRequired(api(), &ApiClient::authenticationRequired);
    auto outcome = std::make_shared<ApiOutcome>();
    api()->get(QStringLiteral("/pull"), record(outcome));
    QTRY_COMPARE(outcome->calls, 1);
    // The refresh works but the new token is refused too, so the client gives up after two
    // requests and one refresh instead of looping. Unlike the signed-out case, the server's body
    // reaches the callback and authenticationRequired stays silent, as the session itself could
    // still be renewed.
    QCOMPARE(outcome->status, 401);
    QCOMPARE(outcome->body.value("error").toString(), QStringLiteral("still no"));
    QCOMPARE(m_service->refreshCount(), 1);
    QCOMPARE(m_service->server().requestCount(QStringLiteral("/sync/pull")), 2);
    QCOMPARE(authRequired.count(), 0);
}

void TestApiClient::failedRefreshBeforeSendingNeverSends()
{
    signIn(5);
    m_service->setRefreshStatus(503);
    QSignalSpy authRequired(api(), &ApiClient::authenticationRequired);
    auto outcome = std::make_shared<ApiOutcome>();
    api()->get(QStringLiteral("/pull"), record(outcome));
    QTRY_COMPARE(outcome->calls, 1);
    // This 401 is made by the client: the log below shows that /sync/pull was never requested.
    // Callers therefore see the same status whether the server refused the call or the token could
    // not be renewed beforehand.
    QCOMPARE(outcome->status, 401);
    QVERIFY(outcome->body.isEmpty());
    QCOMPARE(authRequired.count(), 1);
    QCOMPARE(m_service->server().requestCount(QStringLiteral("/sync/pull")), 0);
    // A 5xx is no verdict on the refresh token: it is kept.
    QVERIFY(!m_client->tokenManager()->refreshToken().isEmpty());
}

void TestApiClient::publicCallsNeverRefresh()
{
    // With 5 seconds left, an authenticated call would refresh first. A public call ignores the
    // stored tokens altogether, and its 401 is handed on with the body intact and no retry.
    signIn(5);
    m_service->server().route("GET", QStringLiteral("/sync/open"), [](const HttpRequest &) {
        return HttpResponse::json(401, QJsonObject { { "error", "x" } });
    });
    auto outcome = std::make_shared<ApiOutcome>();
    api()->getPublic(QStringLiteral("/open"), record(outcome));
    QTRY_COMPARE(outcome->calls, 1);
    QCOMPARE(outcome->status, 401);
    QCOMPARE(outcome->body.value("error").toString(), QStringLiteral("x"));
    QCOMPARE(m_service->refreshCount(), 0);
    QVERIFY(!m_service->server().lastRequest().headers.contains("authorization"));
}

void TestApiClient::timeoutEndsInTheFailureCallback()
{
    // The default is read from a separate instance, because init() has already set another timeout
    // on the client under test.
    QCOMPARE(ApiClient(nullptr).requestTimeout(), 30000);
    api()->setRequestTimeout(300);
    // No answer is given to this route, so only the 300 ms timeout can end the call.
    m_service->server().route(
        "GET", QStringLiteral("/sync/slow"), [](const HttpRequest &) { return HttpResponse::held(); });
    QSignalSpy networkErrors(api(), &ApiClient::networkError);
    auto outcome = std::make_shared<ApiOutcome>();
    QElapsedTimer clock;
    clock.start();
    api()->getPublic(QStringLiteral("/slow"), record(outcome));
    QTRY_COMPARE_WITH_TIMEOUT(outcome->calls, 1, 5000);
    // Shows that the call really waited and did not fail at once. The limit is 50 ms below the
    // timeout to allow for a timer that fires slightly early.
    QVERIFY(clock.elapsed() >= 250);
    // A timeout looks the same to the caller as a refused connection: status 0 and one
    // networkError.
    QCOMPARE(outcome->status, 0);
    QVERIFY(!outcome->ok);
    QCOMPARE(networkErrors.count(), 1);
}

void TestApiClient::noRedirectToAnotherHost()
{
    signIn();
    HttpTestServer other;
    QVERIFY(other.listen());
    // Answers any path with a success, so a followed redirect would show up both in the outcome
    // and in this server's count.
    other.setFallback([](const HttpRequest &) {
        return HttpResponse::json(200, QJsonObject { { "stolen", true } });
    });
    const QByteArray target = other.url(QStringLiteral("/collect")).toEncoded();
    m_service->server().route("*", QStringLiteral("/sync/moved"), [target](const HttpRequest &) {
        // 307 asks for the same method and body to be repeated at the new address. Following it
        // would hand the refresh_token in the body, and for the authenticated call possibly the
        // bearer token, to the other server.
        HttpResponse r = HttpResponse::text(307, QByteArray());
        r.headers.append({ "Location", target });
        return r;
    });
    for (const bool authenticated : { true, false }) {
        auto outcome = std::make_shared<ApiOutcome>();
        if (authenticated)
            api()->post(QStringLiteral("/moved"), QJsonObject { { "refresh_token", "r" } }, record(outcome));
        else
            api()->postPublic(
                QStringLiteral("/moved"), QJsonObject { { "refresh_token", "r" } }, record(outcome));
        QTRY_COMPARE(outcome->calls, 1);
        QVERIFY(!outcome->ok);
        QVERIFY(!outcome->body.value("stolen").toBool());
    }
    // A count of zero proves little right after the callback, so a stray request gets a moment to
    // arrive first.
    QTest::qWait(50);
    QCOMPARE(other.requestCount(), 0);
}

void TestApiClient::sameOriginRedirectIsFollowed()
{
    signIn();
    // The target is a full URL with the same scheme, host and port. The client must therefore
    // compare origins and cannot simply refuse every absolute Location.
    const QByteArray target = m_service->server().url(QStringLiteral("/sync/new")).toEncoded();
    m_service->server().route("GET", QStringLiteral("/sync/old"), [target](const HttpRequest &) {
        HttpResponse r = HttpResponse::text(302, QByteArray());
        r.headers.append({ "Location", target });
        return r;
    });
    m_service->server().route("GET", QStringLiteral("/sync/new"), [](const HttpRequest &) {
        return HttpResponse::json(200, QJsonObject { { "n", 2 } });
    });
    auto outcome = std::make_shared<ApiOutcome>();
    api()->get(QStringLiteral("/old"), record(outcome));
    QTRY_COMPARE(outcome->calls, 1);
    QVERIFY(outcome->ok);
    QCOMPARE(outcome->body.value("n").toInt(), 2);
}

void TestApiClient::pathSegmentsArePercentEncoded()
{
    QCOMPARE(encodePathSegment(QStringLiteral("a/b c%?#")), QStringLiteral("a%2Fb%20c%25%3F%23"));
    // Letters, digits and the marks "-", "_", "." and "~" are unreserved in URLs and must pass
    // through unchanged.
    QCOMPARE(encodePathSegment(QStringLiteral("plain-id_1.~")), QStringLiteral("plain-id_1.~"));
    QVERIFY(encodePathSegment(QString()).isEmpty());
    // Dots are not percent-encoded, so "." and ".." would stay dot segments and could be resolved
    // away, moving the request to another path. They give an empty text instead, which callers
    // have to expect.
    QVERIFY(encodePathSegment(QStringLiteral("..")).isEmpty());
    QVERIFY(encodePathSegment(QStringLiteral(".")).isEmpty());

    // Here the dots may stay: the slash after them becomes "%2F", so "..%2Fx" is one ordinary
    // segment and does not climb up a level.
    const QString path
        = QStringLiteral("/accounts/") + encodePathSegment(QStringLiteral("../x?y=1#z")) + "/members";
    // Compared in encoded form, which would expose both a lost escape and a double one such as
    // "%252F".
    QCOMPARE(api()->requestUrl(path).toEncoded(),
        m_service->server().url(QStringLiteral("/sync")).toEncoded()
            + "/accounts/..%2Fx%3Fy%3D1%23z/members");

    m_service->server().setFallback(
        [](const HttpRequest &) { return HttpResponse::json(200, QJsonObject()); });
    auto outcome = std::make_shared<ApiOutcome>();
    api()->getPublic(path, record(outcome));
    QTRY_COMPARE(outcome->calls, 1);
    const HttpRequest r = m_service->server().lastRequest();
    // The server reports the path decoded, so "?" and "#" appear in it as plain characters. The
    // empty query below confirms that the "?" did not split the URL.
    QCOMPARE(r.path, QStringLiteral("/sync/accounts/../x?y=1#z/members"));
    QVERIFY(r.query.isEmpty());
}

void TestApiClient::destroyedClientCallsNothing()
{
    m_service->server().route(
        "GET", QStringLiteral("/sync/slow"), [](const HttpRequest &) { return HttpResponse::held(); });
    auto outcome = std::make_shared<ApiOutcome>();
    api()->getPublic(QStringLiteral("/slow"), record(outcome));
    // Waits until the request has reached the server, so that the client is destroyed with a call
    // truly in flight and not before it was sent.
    QTRY_COMPARE(m_service->server().requestCount(QStringLiteral("/sync/slow")), 1);
    m_client.reset();
    // Runs the event loop for a while so that a late callback would have its chance; the count
    // must still be zero, meaning that destruction drops the callback without reporting a failure.
    QTest::qWait(100);
    QCOMPARE(outcome->calls, 0);
}

QTEST_GUILESS_MAIN(TestApiClient)
#include "tst_apiclient.moc"
