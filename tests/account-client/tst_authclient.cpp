/*
 * Drives the account client's token and sign-in state through HTTP exchanges with a fake service.
 * Each test gets a new service, client and in-memory token store; it usually puts an issued token
 * pair in the store, calls initialize(), then triggers the operation under test. Tokens must be
 * stored before initialize(), which picks them up and decides whether a refresh is needed. Answers
 * arrive through the event loop, so the tests wait with QTRY_* on a signal or callback count, then
 * compare the auth state, the stored tokens and the requests the service received.
 */
#include "AccountTestUtil.h"

#include "AccountClient.h"
#include "ApiClient.h"
#include "AuthClient.h"
#include "Client.h"
#include "InMemoryTokenStore.h"
#include "RefusedPort.h"
#include "TokenManager.h"

#include <QDateTime>
#include <QJsonArray>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTest>

using namespace TavrAccount;

namespace {

// Points at the list that collects log lines while a test is capturing, and is null otherwise. It
// has to be a global because a Qt message handler is a plain function and cannot carry state of
// its own.
QStringList *g_log = nullptr;

// Formats each message as "category text", so a check on the list covers the category name as
// well. A null category becomes an empty string, and with no list set the message is dropped.
void captureMessage(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    if (g_log)
        g_log->append(
            QString::fromLatin1(context.category ? context.category : "") + QLatin1Char(' ') + message);
}

} // namespace

// Qt Test runs the private slots as tests, with init() before and cleanup() after each one and
// each of its data rows, so tokens, routes and clock changes do not carry over. A slot ending in
// _data supplies the rows for the slot it is named after.
class TestAuthClient final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void initializeWithoutTokens();
    void initializeWithValidAccessToken();
    void initializeRefreshesAnExpiredToken();
    void failedStartupRefresh_data();
    void failedStartupRefresh();
    void failedExplicitRefresh_data();
    void failedExplicitRefresh();
    void explicitRefreshWhileSignedOutEmitsNothing();
    void refreshAnswerWithoutTokens();
    void rejectedRefreshDuringARequestSignsOut();
    void logoutSendsTokensBeforeClearing();
    void logoutWithExpiredAccessTokenDoesNotRefresh();
    void currentUserAndProfile();
    void fetchCurrentUserOffline();
    void changePassword();
    void changePasswordTwiceUnauthorized();
    void sessions();
    void revokeSessionEncodesAndRefusesEmpty();
    void currentUserIdFollowsTokenValidity();
    void platformHeaderAndBaseUrl();
    void noSecretsInTheLog();

private:
    void makeClient(const ClientConfig &config);
    void storeTokens(const QString &access, const QString &refresh);
    // Looks the pointer up on each call instead of keeping it, because makeClient() may replace
    // the client in the middle of a test.
    AuthClient *auth() const { return m_client->authClient(); }

    std::unique_ptr<FakeAccountService> m_service;
    std::unique_ptr<Client> m_client;
    // Borrowed pointer into the store handed to the client. It is usable only while the current
    // client lives, and makeClient() updates it along with the client.
    InMemoryTokenStore *m_store = nullptr;
};

void TestAuthClient::init()
{
    m_service = std::make_unique<FakeAccountService>();
    QVERIFY(m_service->start());
    makeClient(configFor(*m_service));
}

void TestAuthClient::cleanup()
{
    // The client goes before the service it talks to, so it is never left running against a server
    // that has been destroyed.
    m_client.reset();
    m_service.reset();
}

// Builds a client around a new, empty store. A test may call it again to swap in another
// configuration; the tokens of the earlier store are not carried over.
void TestAuthClient::makeClient(const ClientConfig &config)
{
    auto store = std::make_unique<InMemoryTokenStore>();
    // The raw pointer has to be taken before the move below, which leaves the local unique_ptr
    // empty.
    m_store = store.get();
    m_client = std::make_unique<Client>(config, std::move(store));
    // At 3 s a request that hangs still ends inside the 5 s default wait of the QTRY macros, so a
    // test sees the client's own failure handling and not just an expired wait.
    m_client->setRequestTimeout(3000);
}

// Writes straight to the store, bypassing the TokenManager, to imitate tokens left by an earlier
// run. The client takes notice of them only on a later initialize() or loadTokens().
void TestAuthClient::storeTokens(const QString &access, const QString &refresh)
{
    m_store->write(QLatin1String(AccessTokenKey), access);
    m_store->write(QLatin1String(RefreshTokenKey), refresh);
}

// With nothing stored the outcome is decided inside initialize() itself: the state goes from
// Unknown to Unauthenticated before the call returns, and the service is not contacted.
void TestAuthClient::initializeWithoutTokens()
{
    QSignalSpy states(auth(), &AuthClient::stateChanged);
    QCOMPARE(auth()->state(), AuthState::Unknown);
    m_client->initialize();
    QCOMPARE(states.count(), 1);
    QCOMPARE(states.first().first().value<AuthState>(), AuthState::Unauthenticated);
    QVERIFY(!m_client->isAuthenticated());
    QCOMPARE(auth()->property("isAuthenticated").toBool(), false);
    // A second call must not announce the same state again, so the count stays at 1.
    m_client->initialize();
    QCOMPARE(states.count(), 1);
    QCOMPARE(m_service->server().requestCount(), 0);
}

void TestAuthClient::initializeWithValidAccessToken()
{
    // The group and role must be set before the tokens are issued, because the test expects to
    // find them in the claims of that token.
    m_service->groupId = QStringLiteral("g-7");
    m_service->role = QStringLiteral("owner");
    const auto pair = m_service->issueTokens();
    storeTokens(pair.accessToken, pair.refreshToken);
    QSignalSpy relayed(m_client.get(), &Client::authStateChanged);
    QSignalSpy claims(m_client.get(), &Client::claimsUpdated);
    // Restoring a stored session is not a sign-in: the state and claims signals fire, while
    // loginSucceeded stays at zero.
    QSignalSpy loginSignals(auth(), &AuthClient::loginSucceeded);

    m_client->initialize();
    QVERIFY(m_client->isAuthenticated());
    QCOMPARE(relayed.count(), 1);
    QCOMPARE(claims.count(), 1);
    const TvnClaims got = claims.first().first().value<TvnClaims>();
    QCOMPARE(got.groupId, QStringLiteral("g-7"));
    QVERIFY(got.isOwner());
    QCOMPARE(m_client->claims().role, QStringLiteral("owner"));
    QCOMPARE(loginSignals.count(), 0);
}

// An expired access token makes start-up asynchronous. When initialize() returns the state has not
// been announced yet; it becomes Authenticated once the refresh answer has been handled.
void TestAuthClient::initializeRefreshesAnExpiredToken()
{
    // A lifetime of -60 s yields an access token that ran out a minute ago, paired with a refresh
    // token the service still accepts.
    const auto pair = m_service->issueTokens(-60);
    storeTokens(pair.accessToken, pair.refreshToken);
    QSignalSpy states(auth(), &AuthClient::stateChanged);
    m_client->initialize();
    QVERIFY(!m_client->isAuthenticated());
    QCOMPARE(states.count(), 0);
    QTRY_COMPARE(states.count(), 1);
    QCOMPARE(auth()->state(), AuthState::Authenticated);
    QCOMPARE(m_service->refreshCount(), 1);
    const HttpRequest refresh = m_service->server().requests().first();
    QCOMPARE(refresh.method, QByteArray("POST"));
    QCOMPARE(refresh.path, m_service->authPath(QStringLiteral("/auth/token/refresh")));
    // The body is compared byte for byte: the refresh token is its single field, and the next
    // check makes sure the expired access token is not sent along as an authorization header.
    QCOMPARE(refresh.body, QByteArray(R"({"refresh_token":")") + pair.refreshToken.toUtf8() + "\"}");
    QVERIFY(!refresh.headers.contains("authorization"));
    // The new pair reached the store.
    QVERIFY(m_store->read(QLatin1String(RefreshTokenKey)).value_or(QString()) != pair.refreshToken);
    QVERIFY(!m_client->tokenManager()->accessToken().isEmpty());
}

// The rows separate a verdict on the token from trouble reaching a verdict. 400 and 401 mean that
// the refresh token was refused, so the tokens go; a 5xx answer or a network failure says nothing
// about it, so they stay.
void TestAuthClient::failedStartupRefresh_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("keepsTokens");
    QTest::newRow("400 rejects") << 400 << false;
    QTest::newRow("401 rejects") << 401 << false;
    QTest::newRow("503 keeps") << 503 << true;
    QTest::newRow("500 keeps") << 500 << true;
    // -1 is not an HTTP status; it makes the fake service fail the refresh at the network level.
    QTest::newRow("network failure keeps") << -1 << true;
}

// One state change is expected in every row, since the state starts out undecided. For 503,
// keepsTokens is true: the state becomes Authenticated although the access token has expired, and
// both the store and the TokenManager still hold a refresh token. For 401 all three checks flip.
void TestAuthClient::failedStartupRefresh()
{
    QFETCH(int, status);
    QFETCH(bool, keepsTokens);
    const auto pair = m_service->issueTokens(-60);
    storeTokens(pair.accessToken, pair.refreshToken);
    // Has to be set before initialize(), which starts the refresh.
    m_service->setRefreshStatus(status);
    QSignalSpy states(auth(), &AuthClient::stateChanged);
    m_client->initialize();
    QTRY_COMPARE(states.count(), 1);
    QCOMPARE(auth()->state(), keepsTokens ? AuthState::Authenticated : AuthState::Unauthenticated);
    QCOMPARE(m_store->read(QLatin1String(RefreshTokenKey)).has_value(), keepsTokens);
    QCOMPARE(m_client->tokenManager()->refreshToken().isEmpty(), !keepsTokens);
}

void TestAuthClient::failedExplicitRefresh_data()
{
    // Shares the start-up rows, so a refresh asked for by the caller is held to the same rule
    // about which failures discard tokens.
    failedStartupRefresh_data();
}

// Here the client is already signed in when the refresh fails, so keeping the tokens means no
// state change at all, while a rejection gives exactly one. The callback reports false either way,
// so a caller has to look at the state to tell the two apart.
void TestAuthClient::failedExplicitRefresh()
{
    QFETCH(int, status);
    QFETCH(bool, keepsTokens);
    const auto pair = m_service->issueTokens();
    storeTokens(pair.accessToken, pair.refreshToken);
    m_client->initialize();
    QVERIFY(m_client->isAuthenticated());
    // Set only after the sign-in, and the spies below are created later still, so that the change
    // to Authenticated is not counted.
    m_service->setRefreshStatus(status);
    QSignalSpy states(auth(), &AuthClient::stateChanged);
    QSignalSpy logouts(auth(), &AuthClient::logoutCompleted);
    int calls = 0;
    // Starts as true so that the later check proves the callback really delivered false.
    bool result = true;
    auth()->refreshToken([&](bool ok) {
        ++calls;
        result = ok;
    });
    QTRY_COMPARE(calls, 1);
    QVERIFY(!result);
    QCOMPARE(m_client->isAuthenticated(), keepsTokens);
    QCOMPARE(states.count(), keepsTokens ? 0 : 1);
    QCOMPARE(m_store->entries().isEmpty(), !keepsTokens);
    // Losing the session through a rejected refresh is not a logout, so logoutCompleted must stay
    // silent even when the tokens are cleared.
    QCOMPARE(logouts.count(), 0);
}

void TestAuthClient::explicitRefreshWhileSignedOutEmitsNothing()
{
    m_client->initialize();
    // Created after initialize(), so the step from Unknown to Unauthenticated is not counted.
    QSignalSpy states(auth(), &AuthClient::stateChanged);
    bool called = false;
    // The flag turns true only if the callback runs and reports failure; a wrong success would
    // leave it false and the wait below would run out.
    auth()->refreshToken([&](bool ok) { called = !ok; });
    QTRY_VERIFY(called);
    QCOMPARE(states.count(), 0);
    QCOMPARE(m_service->refreshCount(), 0);
}

void TestAuthClient::refreshAnswerWithoutTokens()
{
    const auto pair = m_service->issueTokens();
    storeTokens(pair.accessToken, pair.refreshToken);
    m_client->initialize();
    // The route captures this buffer by reference, so assigning to it later changes what the same
    // route answers to the second refresh.
    QByteArray answer = "{}";
    m_service->server().route("POST", m_service->authPath(QStringLiteral("/auth/token/refresh")),
        [&answer](const HttpRequest &) { return HttpResponse::text(200, answer); });

    // A success without an access token is no success; nothing is replaced.
    QList<bool> results;
    auth()->refreshToken([&](bool ok) { results << ok; });
    QTRY_COMPARE(results.size(), 1);
    QVERIFY(!results.first());
    QCOMPARE(m_client->tokenManager()->accessToken(), pair.accessToken);
    QCOMPARE(m_client->tokenManager()->refreshToken(), pair.refreshToken);
    QVERIFY(m_client->isAuthenticated());

    // A service that does not rotate the refresh token keeps the old one usable.
    const QString fresh
        = FakeAccountService::makeToken(QDateTime::currentSecsSinceEpoch() + 600, QStringLiteral("u"));
    // This answer carries an access token valid for 600 s but no refresh_token field. The client
    // must take the new access token and keep the old refresh token, in memory and in the store,
    // because overwriting it with an empty value would end the session at the next refresh.
    answer = QJsonDocument(QJsonObject { { "access_token", fresh } }).toJson(QJsonDocument::Compact);
    auth()->refreshToken([&](bool ok) { results << ok; });
    QTRY_COMPARE(results.size(), 2);
    QVERIFY(results.at(1));
    QCOMPARE(m_client->tokenManager()->accessToken(), fresh);
    QCOMPARE(m_client->tokenManager()->refreshToken(), pair.refreshToken);
    QCOMPARE(m_store->read(QLatin1String(RefreshTokenKey)).value_or(QString()), pair.refreshToken);
}

// Both tokens look valid to the client, so it finds out only by asking. The request is turned
// down, the refresh that follows is rejected too, and the client signs itself out. The caller
// still gets its callback, once, with an empty profile.
void TestAuthClient::rejectedRefreshDuringARequestSignsOut()
{
    const auto pair = m_service->issueTokens();
    storeTokens(pair.accessToken, pair.refreshToken);
    m_client->initialize();
    m_service->revokeAll(); // the service no longer knows either token
    QSignalSpy authRequired(m_client->accountApiClient(), &ApiClient::authenticationRequired);
    int calls = 0;
    m_client->accountClient()->getProfile([&](const Profile &profile) {
        ++calls;
        QVERIFY(profile.id.isEmpty());
    });
    QTRY_COMPARE(calls, 1);
    QCOMPARE(authRequired.count(), 1);
    QCOMPARE(auth()->state(), AuthState::Unauthenticated);
    QVERIFY(m_store->entries().isEmpty());
}

void TestAuthClient::logoutSendsTokensBeforeClearing()
{
    const auto pair = m_service->issueTokens();
    storeTokens(pair.accessToken, pair.refreshToken);
    m_client->initialize();

    QStringList order;
    // Slots connected directly run inside logout(), so the check in this one proves that the store
    // is already empty when listeners hear of the new state.
    connect(auth(), &AuthClient::stateChanged, this, [&](AuthState s) {
        order << QStringLiteral("state %1").arg(int(s));
        QVERIFY(m_store->entries().isEmpty());
    });
    connect(auth(), &AuthClient::logoutCompleted, this, [&] { order << QStringLiteral("logout"); });
    auth()->logout();
    // Compared without waiting: both signals must have fired before logout() returned, with the
    // state change first. State 1 is Unauthenticated.
    QCOMPARE(order, (QStringList { QStringLiteral("state 1"), QStringLiteral("logout") }));
    // Cleared before the service has even seen the request.
    QCOMPARE(m_service->server().requestCount(), 0);
    QVERIFY(m_store->entries().isEmpty());
    QVERIFY(auth()->currentUser().id.isEmpty());

    QTRY_COMPARE(m_service->logoutTokens.size(), 1);
    // The fake service records each logout as "access|refresh". Seeing the original pair proves
    // that the request was put together from the tokens before they were cleared.
    QCOMPARE(m_service->logoutTokens.first(), pair.accessToken + QLatin1Char('|') + pair.refreshToken);
    QCOMPARE(m_service->refreshCount(), 0);
}

// A token this close to expiry would normally be refreshed before use. Logout must skip that,
// since refreshing would create a new pair just as the session is being ended.
void TestAuthClient::logoutWithExpiredAccessTokenDoesNotRefresh()
{
    const auto pair = m_service->issueTokens(10); // inside the 30 s margin
    storeTokens(pair.accessToken, pair.refreshToken);
    // Loads the tokens without initialize(), which would have started a refresh of its own and
    // spoiled the refresh count.
    m_client->tokenManager()->loadTokens();
    auth()->logout();
    QTRY_COMPARE(m_service->logoutTokens.size(), 1);
    // Nothing stands before the separator: the stale access token is left out and the refresh
    // token alone identifies the session.
    QCOMPARE(m_service->logoutTokens.first(), QLatin1Char('|') + pair.refreshToken);
    QCOMPARE(m_service->refreshCount(), 0);
    // Gives a late answer time to arrive, to show that handling it does not bring the tokens back.
    QTest::qWait(50);
    QVERIFY(m_client->tokenManager()->refreshToken().isEmpty());
}

// Follows the cached user through a fetch, an accepted update and a refused one. The shared
// counter shows which callback has run: 1, 2, then 3.
void TestAuthClient::currentUserAndProfile()
{
    const auto pair = m_service->issueTokens();
    storeTokens(pair.accessToken, pair.refreshToken);
    m_client->initialize();

    User fetched;
    int calls = 0;
    auth()->fetchCurrentUser([&](const User &u) {
        fetched = u;
        ++calls;
    });
    QTRY_COMPARE(calls, 1);
    QCOMPARE(fetched.id, QStringLiteral("user-1"));
    QCOMPARE(fetched.email, QStringLiteral("ada@example.com"));
    QCOMPARE(fetched.createdAt, QDateTime(QDate(2024, 3, 1), QTime(12, 30), Qt::UTC));
    QCOMPARE(auth()->currentUser().displayName, QStringLiteral("Ada"));

    auth()->updateProfile(QStringLiteral("Ada L."), [&](const User &u) {
        fetched = u;
        ++calls;
    });
    QTRY_COMPARE(calls, 2);
    const HttpRequest patch = m_service->server().lastRequest();
    QCOMPARE(patch.method, QByteArray("PATCH"));
    QCOMPARE(patch.body, QByteArray(R"({"display_name":"Ada L."})"));
    QCOMPARE(fetched.displayName, QStringLiteral("Ada L."));
    QCOMPARE(auth()->currentUser().displayName, QStringLiteral("Ada L."));

    // A refused update hands back an empty user and leaves the cache alone.
    m_service->failNext(m_service->authPath(QStringLiteral("/users/me")), 422);
    auth()->updateProfile(QStringLiteral("Nope"), [&](const User &u) {
        fetched = u;
        ++calls;
    });
    QTRY_COMPARE(calls, 3);
    QVERIFY(fetched.id.isEmpty());
    QCOMPARE(auth()->currentUser().displayName, QStringLiteral("Ada L."));
}

void TestAuthClient::fetchCurrentUserOffline()
{
    const auto pair = m_service->issueTokens();
    storeTokens(pair.accessToken, pair.refreshToken);
    m_client->initialize();
    // The first fetch fills the cache that the offline fetch falls back on; without it there would
    // be no user to hand back.
    int calls = 0;
    auth()->fetchCurrentUser([&](const User &) { ++calls; });
    QTRY_COMPARE(calls, 1);

    // The service goes away: its address now refuses connections (a port
    // freed by closing the server could be taken by another process).
    const RefusedPort refused;
    QVERIFY(refused.isValid());
    // Only the address changes. The path of the base URL is kept, so the request is built as
    // before and fails on connecting.
    m_client->authApiClient()->setBaseUrl(refused.url(m_client->authApiClient()->baseUrl().path()));
    QSignalSpy networkErrors(m_client->authApiClient(), &ApiClient::networkError);
    User fetched;
    auth()->fetchCurrentUser([&](const User &u) {
        fetched = u;
        ++calls;
    });
    QTRY_COMPARE(calls, 2);
    QCOMPARE(fetched.id, QStringLiteral("user-1")); // the cached user
    QCOMPARE(networkErrors.count(), 1);
}

void TestAuthClient::changePassword()
{
    const auto pair = m_service->issueTokens();
    storeTokens(pair.accessToken, pair.refreshToken);
    m_client->initialize();
    QList<bool> results;
    auth()->changePassword(
        QStringLiteral("wrong"), QStringLiteral("new-secret"), [&](bool ok) { results << ok; });
    QTRY_COMPARE(results.size(), 1);
    QVERIFY(!results.first());
    auth()->changePassword(
        QStringLiteral("old-password"), QStringLiteral("new-secret"), [&](bool ok) { results << ok; });
    QTRY_COMPARE(results.size(), 2);
    QVERIFY(results.at(1));
    QCOMPARE(m_service->server().lastRequest().body,
        QByteArray(R"({"current_password":"old-password","new_password":"new-secret"})"));
    QCOMPARE(m_service->password, QStringLiteral("new-secret"));
}

// The endpoint answers 401 whatever the token, so a refresh cannot help. The client sends the
// request, refreshes once, repeats it once and then reports failure: two requests and one refresh.
// Without that limit it would loop.
void TestAuthClient::changePasswordTwiceUnauthorized()
{
    const auto pair = m_service->issueTokens();
    storeTokens(pair.accessToken, pair.refreshToken);
    m_client->initialize();
    m_service->server().route("POST", m_service->authPath(QStringLiteral("/users/me/password")),
        [](const HttpRequest &) { return HttpResponse::json(401, QJsonObject()); });
    QList<bool> results;
    auth()->changePassword(QStringLiteral("a"), QStringLiteral("b"), [&](bool ok) { results << ok; });
    QTRY_COMPARE(results.size(), 1);
    QVERIFY(!results.first());
    QCOMPARE(m_service->refreshCount(), 1);
    QCOMPARE(m_service->server().requestCount(m_service->authPath(QStringLiteral("/users/me/password"))), 2);
    QVERIFY(m_client->isAuthenticated()); // the refresh itself succeeded
}

void TestAuthClient::sessions()
{
    const auto pair = m_service->issueTokens();
    storeTokens(pair.accessToken, pair.refreshToken);
    m_client->initialize();
    // The entries have different fields missing, and the last is not even an object. The list
    // keeps its length of 3: the number 7 turns into a session with an empty id instead of being
    // dropped or upsetting the parse.
    m_service->sessions = QJsonArray {
        QJsonObject { { "id", "s1" }, { "user_agent", "Firefox" }, { "is_current", true } },
        QJsonObject {
            { "id", "s2" }, { "ip_address", "10.0.0.2" }, { "last_active_at", "2024-05-01T08:00:00Z" } },
        7,
    };
    QList<Session> got;
    int calls = 0;
    auth()->listSessions([&](const QList<Session> &s) {
        got = s;
        ++calls;
    });
    QTRY_COMPARE(calls, 1);
    QCOMPARE(got.size(), 3);
    QVERIFY(got.at(0).isCurrent);
    QCOMPARE(got.at(1).ipAddress, QStringLiteral("10.0.0.2"));
    QVERIFY(got.at(2).id.isEmpty());

    m_service->sessions = QJsonArray();
    auth()->listSessions([&](const QList<Session> &s) {
        got = s;
        ++calls;
    });
    QTRY_COMPARE(calls, 2);
    QVERIFY(got.isEmpty());

    m_service->server().route(
        "GET", m_service->authPath(QStringLiteral("/users/me/sessions")), [](const HttpRequest &) {
            return HttpResponse::json(200, QJsonObject { { "x", 1 } });
        });
    // Starts with one entry so that the final check shows the callback delivered an empty list,
    // and not merely that the variable was empty already. An object where an array is expected
    // counts as no sessions.
    got = { Session() };
    auth()->listSessions([&](const QList<Session> &s) {
        got = s;
        ++calls;
    });
    QTRY_COMPARE(calls, 3);
    QVERIFY(got.isEmpty());
}

// An empty id would address the whole collection and ".." would climb to the parent path, so
// neither may be sent. Of the three calls one request arrives.
void TestAuthClient::revokeSessionEncodesAndRefusesEmpty()
{
    const auto pair = m_service->issueTokens();
    storeTokens(pair.accessToken, pair.refreshToken);
    m_client->initialize();
    auth()->revokeSession(QString());
    auth()->revokeSession(QStringLiteral(".."));
    auth()->revokeSession(QStringLiteral("s/1?x"));
    QTRY_COMPARE(m_service->server().requestCount(), 1);
    const HttpRequest r = m_service->server().lastRequest();
    QCOMPARE(r.method, QByteArray("DELETE"));
    // The "?" arrives as part of the path and the query is empty, which shows that the id was
    // percent-encoded when sent.
    QCOMPARE(r.path, m_service->authPath(QStringLiteral("/users/me/sessions/s/1?x")));
    QVERIFY(r.query.isEmpty());
}

void TestAuthClient::currentUserIdFollowsTokenValidity()
{
    QVERIFY(auth()->currentUserId().isEmpty());
    const auto pair = m_service->issueTokens();
    storeTokens(pair.accessToken, pair.refreshToken);
    m_client->initialize();
    QCOMPARE(auth()->currentUserId(), QStringLiteral("user-1"));

    const qint64 exp = QDateTime::currentSecsSinceEpoch() + 3600;
    // Moves the client's clock to 30 s before the computed expiry, the edge of the margin within
    // which a token no longer counts as valid. The user id and claims then become empty, but the
    // sign-in state stays, because it does not depend on the clock.
    m_client->tokenManager()->setClock([exp] { return exp - 30; });
    QVERIFY(auth()->currentUserId().isEmpty());
    QVERIFY(m_client->claims().isEmpty());
    QVERIFY(m_client->isAuthenticated());
}

void TestAuthClient::platformHeaderAndBaseUrl()
{
    QCOMPARE(m_client->platformName(), QStringLiteral("linux"));
    QCOMPARE(Client::detectPlatform(QStringLiteral("win64")), QStringLiteral("win64"));

    ClientConfig config = configFor(*m_service);
    config.platform = QStringLiteral("win64");
    // A trailing slash in the configured URL is kept as it is, which is why the expected path
    // below contains "//".
    config.authBaseUrl += QLatin1Char('/');
    makeClient(config);
    QCOMPARE(m_client->authApiClient()->platform(), QStringLiteral("win64"));
    QCOMPARE(m_client->syncApiClient()->platform(), QStringLiteral("win64"));
    // The sync client takes the platform from the configuration but starts without a base URL.
    QVERIFY(m_client->syncApiClient()->baseUrl().isEmpty());
    QCOMPARE(m_client->authApiClient()->requestUrl(QStringLiteral("/auth/logout")).path(),
        QStringLiteral("/auth//api/v1/realms/tavrin/auth/logout"));
    QCOMPARE(m_client->accountApiClient()->baseUrl(), QUrl(m_service->accountApiUrl()));
}

// Captures the log during a refresh at start, a join, a failed refresh, a password change and a
// logout, then searches every line for every token, invite code and password used.
void TestAuthClient::noSecretsInTheLog()
{
    QStringList log;
    g_log = &log;
    QLoggingCategory::setFilterRules(QStringLiteral("tavraccount.*=true"));
    const QtMessageHandler previous = qInstallMessageHandler(captureMessage);

    // With 5 s left the token is already inside the refresh margin, so initialize() has to refresh
    // and that path gets logged too.
    const auto expired = m_service->issueTokens(5);
    storeTokens(expired.accessToken, expired.refreshToken);
    m_client->initialize(); // refresh at start
    QTRY_VERIFY(m_client->isAuthenticated());
    // Each request below waits for a refresh first, which logs its path.
    const auto nearExpiry = m_service->issueTokens(5);
    m_client->tokenManager()->setTokens(nearExpiry.accessToken, nearExpiry.refreshToken);
    m_service->validInviteCodes << QStringLiteral("SECRET-INVITE-42");
    bool joined = false;
    m_client->accountClient()->joinGroup(QStringLiteral("SECRET-INVITE-42"), [&](bool ok) { joined = ok; });
    QTRY_VERIFY(joined);
    const auto again = m_service->issueTokens(5);
    m_client->tokenManager()->setTokens(again.accessToken, again.refreshToken);
    // From here refreshes fail with 500, so the error logging is covered as well. The tokens are
    // kept on such a failure, which leaves the logout below something to send.
    m_service->setRefreshStatus(500);
    int calls = 0;
    auth()->changePassword(
        QStringLiteral("pw-old-secret"), QStringLiteral("pw-new-secret"), [&](bool) { ++calls; });
    QTRY_COMPARE(calls, 1);
    const QStringList secrets { expired.accessToken, expired.refreshToken, nearExpiry.accessToken,
        nearExpiry.refreshToken, again.accessToken, again.refreshToken, QStringLiteral("SECRET-INVITE-42"),
        QStringLiteral("pw-old-secret"), QStringLiteral("pw-new-secret") };
    auth()->logout();
    // Lets the logout request go out and log before the capture ends.
    QTest::qWait(50);

    // The handler is put back before the checks, because a failing check returns from the function
    // at once and would otherwise leave it installed with a pointer to a dead list.
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());
    g_log = nullptr;

    // An empty log would pass the search below without proving anything. The masked join path
    // shows that the request was logged with its code replaced.
    QVERIFY(!log.isEmpty());
    QVERIFY(log.join(QLatin1Char('\n')).contains(QLatin1String("/group/join/***")));
    for (const QString &line : std::as_const(log)) {
        for (const QString &secret : secrets)
            QVERIFY2(!line.contains(secret), qPrintable(line));
    }
}

// No GUI application is needed here, since this program never opens a browser. The moc file is
// included below because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestAuthClient)
#include "tst_authclient.moc"
