/*
 * Tests the browser sign-in from opening the login URL to the redirect back to a listener on the
 * loopback address. Calling login() starts a listener and opens a URL, which a stub records in
 * place of the real browser; the test then plays the browser, either through the fake service or
 * with a callback of its own making. The callback's state value must match the one in the login
 * URL before tokens are taken. Each test has its own service and client, while the stub is shared
 * and emptied before each one.
 */
#include "AccountTestUtil.h"

#include "AuthClient.h"
#include "Client.h"
#include "InMemoryTokenStore.h"
#include "TokenManager.h"
#include "WebAuthHandler.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QHostAddress>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QUrlQuery>

#include <algorithm>

using namespace TavrAccount;

// Stands in for the system browser: records every URL the program opens.
class BrowserStub final : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    // Must remain a slot with a single QUrl parameter, because QDesktopServices calls it by name
    // through the meta-object system.
    void open(const QUrl &url) { opened.append(url); }
};

// All tests share one URL handler, installed once for the run, whereas the service and client are
// rebuilt for each test and each data row.
class TestBrowserSignIn final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void signInEndToEnd();
    void refusedCallbacksChangeNothing_data();
    void refusedCallbacksChangeNothing();
    void callbackWithoutTokens();
    void signInWhileSignedInReplacesTokens();
    void takenPortFallsBackToAFreeOne();
    void answersOnIPv6Loopback();
    void listenerGivesUp();
    void newSignInEndsTheEarlierOne();

private:
    // Returns an invalid URL if login() did not open exactly one page, so callers check isValid()
    // before going on.
    QUrl startLogin();
    static QUrl callbackUrl(const QUrl &loginUrl, const QList<QPair<QString, QString>> &items);
    bool listenerOpen() const;

    // Registered with QDesktopServices by pointer, so it has to stay alive until cleanupTestCase()
    // removes the handler.
    BrowserStub m_browser;
    std::unique_ptr<FakeAccountService> m_service;
    std::unique_ptr<Client> m_client;
    InMemoryTokenStore *m_store = nullptr;
};

void TestBrowserSignIn::initTestCase()
{
    // Catches the http scheme only, which is enough because the fake service's login page is
    // served over http.
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &m_browser, "open");
}

void TestBrowserSignIn::cleanupTestCase()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
}

void TestBrowserSignIn::init()
{
    m_browser.opened.clear();
    m_service = std::make_unique<FakeAccountService>();
    QVERIFY(m_service->start());
    auto store = std::make_unique<InMemoryTokenStore>();
    m_store = store.get();
    m_client = std::make_unique<Client>(configFor(*m_service), std::move(store));
    // Runs with an empty store, so every test starts Unauthenticated with that change already
    // announced; spies created later count from zero.
    m_client->initialize();
}

void TestBrowserSignIn::cleanup()
{
    // Destroying the client first also takes down any listener a test left open, before the
    // service goes away.
    m_client.reset();
    m_service.reset();
}

// Relies on the URL being opened before login() returns. The size is compared with its earlier
// value and not with 1, since some tests sign in twice.
QUrl TestBrowserSignIn::startLogin()
{
    const qsizetype before = m_browser.opened.size();
    m_client->authClient()->login();
    if (m_browser.opened.size() != before + 1)
        return QUrl();
    return m_browser.opened.last();
}

// Builds the address a browser would be redirected to, with query items chosen by the test. Host,
// port and path come from the login URL, so the request reaches the listener that belongs to that
// attempt.
QUrl TestBrowserSignIn::callbackUrl(const QUrl &loginUrl, const QList<QPair<QString, QString>> &items)
{
    // Full decoding is needed because the redirect address is itself percent-encoded inside the
    // login URL's query.
    QUrl url(QUrlQuery(loginUrl).queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded));
    QUrlQuery query;
    for (const auto &item : items)
        query.addQueryItem(item.first, item.second);
    url.setQuery(query);
    return url;
}

// Whether one of the client's loopback sign-in listeners still accepts
// connections. A probe of the freed port could not tell: another process may
// be given the same port number in the meantime.
bool TestBrowserSignIn::listenerOpen() const
{
    // Finds the listeners as children of the AuthClient, so one given another parent would go
    // unnoticed here. A handler that has stopped but is not yet deleted counts as closed.
    const QList<WebAuthHandler *> handlers = m_client->authClient()->findChildren<WebAuthHandler *>();
    return std::any_of(handlers.cbegin(), handlers.cend(),
        [](const WebAuthHandler *handler) { return handler->isListening() || handler->isListeningOnIPv6(); });
}

void TestBrowserSignIn::signInEndToEnd()
{
    QSignalSpy states(m_client->authClient(), &AuthClient::stateChanged);
    QSignalSpy succeeded(m_client->authClient(), &AuthClient::loginSucceeded);
    QSignalSpy failed(m_client->authClient(), &AuthClient::loginFailed);
    QStringList order;
    connect(m_client->authClient(), &AuthClient::stateChanged, this,
        [&](AuthState s) { order << QStringLiteral("state %1").arg(int(s)); });
    connect(m_client->authClient(), &AuthClient::loginSucceeded, this, [&] {
        order << QStringLiteral("succeeded");
        // Checked inside the slot: whoever reacts to loginSucceeded must already find the client
        // authenticated.
        QVERIFY(m_client->isAuthenticated());
    });

    const QUrl login = startLogin();
    QVERIFY(login.isValid());
    QVERIFY(listenerOpen());
    QCOMPARE(states.count(), 0); // nothing changes until the callback
    QCOMPARE(login.host(), QStringLiteral("127.0.0.1"));
    QCOMPARE(login.path(), QStringLiteral("/auth/tavrin/account/login"));
    const QUrlQuery query(login);
    QCOMPARE(query.queryItemValue(QStringLiteral("client_id")),
        QStringLiteral("0123456789abcdef0123456789abcdef"));
    const QString redirect = query.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded);
    // The port varies from run to run, so a pattern is matched; the name localhost and the path
    // /callback are fixed.
    QVERIFY2(
        QRegularExpression(QStringLiteral("^http://localhost:\\d+/callback$")).match(redirect).hasMatch(),
        qPrintable(redirect));
    // Looks at the raw encoded form, because the decoded value above cannot show whether ":" and
    // "/" were escaped.
    QVERIFY(login.toEncoded().contains("redirect_uri=http%3A%2F%2Flocalhost%3A"));
    const QString state = query.queryItemValue(QStringLiteral("state"));
    // The state is 32 lowercase hexadecimal digits. It ties a callback to this attempt, as the
    // refused callbacks below show.
    QVERIFY2(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(state).hasMatch(), qPrintable(state));

    const FakeAccountService::BrowserAnswer page = m_service->completeSignIn(login);
    QCOMPARE(page.status, 200);
    QVERIFY(page.body.contains("Authentication complete!"));
    QTRY_COMPARE(succeeded.count(), 1);
    QCOMPARE(failed.count(), 0);
    // State 3 is Authenticated. It is announced before loginSucceeded, and each appears once.
    QCOMPARE(order, (QStringList { QStringLiteral("state 3"), QStringLiteral("succeeded") }));

    // Tokens reached the store, and they work.
    QVERIFY(!m_store->read(QLatin1String(AccessTokenKey)).value_or(QString()).isEmpty());
    QVERIFY(!m_store->read(QLatin1String(RefreshTokenKey)).value_or(QString()).isEmpty());
    User user;
    m_client->authClient()->fetchCurrentUser([&](const User &u) { user = u; });
    // The service answers with the user only for a token it accepts, so this shows that the
    // received tokens are usable and not just stored.
    QTRY_COMPARE(user.id, QStringLiteral("user-1"));

    // The listener closed after the first accepted callback, so a second
    // attempt is not honoured either.
    QTRY_VERIFY(!listenerOpen());
    m_service->completeSignIn(login);
    QCOMPARE(succeeded.count(), 1);
}

// Each row breaks one property of an otherwise good callback. The last two carry the right state,
// so they are refused for their path (404) or method (405) alone.
void TestBrowserSignIn::refusedCallbacksChangeNothing_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QString>("state"); // "*" is the right one, "-" none
    QTest::addColumn<int>("status");
    QTest::newRow("missing state") << "/callback" << QByteArray("GET") << "-" << 400;
    // Has the right length and alphabet but not the expected value, so a check of the format alone
    // would let it through.
    QTest::newRow("wrong state") << "/callback" << QByteArray("GET") << "0123456789abcdef0123456789abcdef"
                                 << 400;
    // Sends a state parameter with an empty value, unlike "-", which leaves the parameter out.
    QTest::newRow("empty state") << "/callback" << QByteArray("GET") << "" << 400;
    QTest::newRow("other path") << "/favicon.ico" << QByteArray("GET") << "*" << 404;
    QTest::newRow("post") << "/callback" << QByteArray("POST") << "*" << 405;
}

// A refused request must neither change the state nor end the attempt. If it did, any local page
// that hit the port could cancel a sign-in in progress.
void TestBrowserSignIn::refusedCallbacksChangeNothing()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, method);
    QFETCH(QString, state);
    QFETCH(int, status);

    QSignalSpy states(m_client->authClient(), &AuthClient::stateChanged);
    QSignalSpy succeeded(m_client->authClient(), &AuthClient::loginSucceeded);
    QSignalSpy failed(m_client->authClient(), &AuthClient::loginFailed);
    const QUrl login = startLogin();
    QVERIFY(login.isValid());
    const QString rightState = QUrlQuery(login).queryItemValue(QStringLiteral("state"));

    // The tokens are genuine, so the refusal can only come from the state, path or method.
    const auto pair = m_service->issueTokens();
    QList<QPair<QString, QString>> items { { QStringLiteral("access_token"), pair.accessToken },
        { QStringLiteral("refresh_token"), pair.refreshToken } };
    if (state == QLatin1String("*"))
        items.append({ QStringLiteral("state"), rightState });
    else if (state != QLatin1String("-"))
        items.append({ QStringLiteral("state"), state });
    QUrl forged = callbackUrl(login, items);
    // Replaces the path and keeps the query, so the "other path" row still carries valid tokens
    // and the right state.
    forged.setPath(path);

    const FakeAccountService::BrowserAnswer answer = FakeAccountService::browserRequest(forged, method);
    QCOMPARE(answer.status, status);
    QVERIFY(!answer.body.contains("Authentication complete!"));
    // Gives signals delivered through the event loop a chance to arrive before the counts are
    // compared with zero.
    QTest::qWait(20);
    QCOMPARE(states.count(), 0);
    QCOMPARE(succeeded.count(), 0);
    QCOMPARE(failed.count(), 0);
    QVERIFY(m_store->entries().isEmpty());

    // Still listening: the genuine callback completes the sign-in.
    QCOMPARE(m_service->completeSignIn(login).status, 200);
    QTRY_COMPARE(succeeded.count(), 1);
    QVERIFY(m_client->isAuthenticated());
}

// A callback with the right state but only one of the two tokens ends the attempt as failed. The
// browser gets status 200, because the request itself was in order, but not the success page.
void TestBrowserSignIn::callbackWithoutTokens()
{
    const QUrl login = startLogin();
    QVERIFY(login.isValid());
    const QString state = QUrlQuery(login).queryItemValue(QStringLiteral("state"));
    QSignalSpy failed(m_client->authClient(), &AuthClient::loginFailed);
    QSignalSpy states(m_client->authClient(), &AuthClient::stateChanged);

    const FakeAccountService::BrowserAnswer answer = FakeAccountService::browserRequest(callbackUrl(login,
        { { QStringLiteral("error"), QStringLiteral("access_denied") }, { QStringLiteral("state"), state },
            { QStringLiteral("access_token"), QStringLiteral("only-one") } }));
    QCOMPARE(answer.status, 200);
    QVERIFY(!answer.body.contains("Authentication complete!"));
    QTRY_COMPARE(failed.count(), 1);
    // The reason is the client's own text; the "access_denied" in the callback is not passed on.
    // The lone access token is not stored either.
    QCOMPARE(failed.first().first().toString(), QStringLiteral("No tokens received"));
    QCOMPARE(states.count(), 0);
    QVERIFY(m_store->entries().isEmpty());
    // Unlike a refused callback, this one was accepted as the answer to the attempt, so the
    // listener closes.
    QTRY_VERIFY(!listenerOpen());
}

// Signing in again swaps the token pair but causes no stateChanged, since the state is
// Authenticated before and after. Code that needs to notice a new account has to listen to
// loginSucceeded.
void TestBrowserSignIn::signInWhileSignedInReplacesTokens()
{
    QVERIFY(m_service->completeSignIn(startLogin()).status == 200);
    QTRY_VERIFY(m_client->isAuthenticated());
    const QString first = m_client->tokenManager()->refreshToken();

    QSignalSpy states(m_client->authClient(), &AuthClient::stateChanged);
    QSignalSpy succeeded(m_client->authClient(), &AuthClient::loginSucceeded);
    QCOMPARE(m_service->completeSignIn(startLogin()).status, 200);
    QTRY_COMPARE(succeeded.count(), 1);
    QCOMPARE(states.count(), 0);
    QVERIFY(m_client->tokenManager()->refreshToken() != first);
    // Memory and store must agree, or the next start would load the replaced pair.
    QCOMPARE(m_store->read(QLatin1String(RefreshTokenKey)).value_or(QString()),
        m_client->tokenManager()->refreshToken());
}

void TestBrowserSignIn::takenPortFallsBackToAFreeOne()
{
    QTcpServer squatter;
    // Occupying the port may fail if another process already has it. The sign-in is still tested
    // then, and only the comparison with the preferred port is skipped.
    const bool squatting = squatter.listen(QHostAddress::LocalHost, WebAuthHandler::PreferredPort);
    const QUrl login = startLogin();
    QVERIFY(login.isValid());
    const QUrl redirect(QUrlQuery(login).queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded));
    QVERIFY(redirect.port() > 0);
    if (squatting)
        QVERIFY(redirect.port() != WebAuthHandler::PreferredPort);
    // The redirect address in the login URL has to name the port actually in use, otherwise this
    // answer would not reach the listener.
    QCOMPARE(m_service->completeSignIn(login).status, 200);
    QTRY_VERIFY(m_client->isAuthenticated());
}

void TestBrowserSignIn::answersOnIPv6Loopback()
{
    QTcpServer probe;
    // Port 0 asks the system for any free port, so a failure means that the address itself is
    // unavailable.
    if (!probe.listen(QHostAddress::LocalHostIPv6, 0))
        QSKIP("no IPv6 loopback on this machine");
    probe.close();

    const QString state = QStringLiteral("f00dfeedf00dfeedf00dfeedf00dfeed");
    WebAuthHandler handler(state);
    QVERIFY(!handler.start().isEmpty());
    QVERIFY(handler.isListeningOnIPv6());
    QSignalSpy received(&handler, &WebAuthHandler::callbackReceived);

    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(QStringLiteral("::1"));
    // The same port number serves both address families, as the redirect address can name only
    // one.
    url.setPort(handler.port());
    url.setPath(QStringLiteral("/callback"));
    url.setQuery(QStringLiteral("access_token=a&refresh_token=r&state=") + state);
    const FakeAccountService::BrowserAnswer answer = FakeAccountService::browserRequest(url);
    QCOMPARE(answer.status, 200);
    QVERIFY(answer.body.contains("Authentication complete!"));
    QTRY_COMPARE(received.count(), 1);
    // A callback accepted over IPv6 must close the IPv4 listener too.
    QVERIFY(!handler.isListening());
    QVERIFY(!handler.isListeningOnIPv6());
}

void TestBrowserSignIn::listenerGivesUp()
{
    // The default is 300000 ms, or five minutes. The test shortens it to 200 ms, and has to do so
    // before login() starts the listener.
    QCOMPARE(WebAuthHandler::DefaultTimeoutMs, 5 * 60 * 1000);
    m_client->authClient()->setLoginTimeout(200);
    QSignalSpy failed(m_client->authClient(), &AuthClient::loginFailed);
    const QUrl login = startLogin();
    QVERIFY(login.isValid());
    QVERIFY(listenerOpen());
    // Waits up to 3 s for a 200 ms time-out, which leaves room for a slow machine.
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 3000);
    QCOMPARE(failed.first().first().toString(), QStringLiteral("Sign-in timed out"));
    QVERIFY(!listenerOpen());
    QVERIFY(!m_client->isAuthenticated());
}

// Starting again replaces the pending attempt silently: no loginFailed is reported for the first
// one, neither at once nor when its time-out would have fired.
void TestBrowserSignIn::newSignInEndsTheEarlierOne()
{
    const int timeoutMs = 400;
    m_client->authClient()->setLoginTimeout(timeoutMs);
    QSignalSpy succeeded(m_client->authClient(), &AuthClient::loginSucceeded);
    QSignalSpy failed(m_client->authClient(), &AuthClient::loginFailed);

    // The user gives up on the first browser tab and signs in again.
    const QUrl abandoned = startLogin();
    QVERIFY(abandoned.isValid());
    const QUrl login = startLogin();
    QVERIFY(login.isValid());
    QCOMPARE(failed.count(), 0);

    // The first tab's answer reaches no listener that would take it.
    QVERIFY(m_service->completeSignIn(abandoned).status != 200);
    QCOMPARE(m_service->completeSignIn(login).status, 200);
    QTRY_COMPARE(succeeded.count(), 1);

    // Well past the listeners' time-out nothing more is reported.
    QTest::qWait(timeoutMs * 3);
    QCOMPARE(failed.count(), 0);
    QCOMPARE(succeeded.count(), 1);
    QVERIFY(m_client->isAuthenticated());
}

// QDesktopServices belongs to Qt GUI, so this program needs the full application object and not
// the GUI-less main.
QTEST_MAIN(TestBrowserSignIn)
#include "tst_browsersignin.moc"
