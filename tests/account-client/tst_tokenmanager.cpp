/*
 * Tests the token payload readers and the TokenManager's rules for validity, refreshing and
 * storing, without a network or a keyring. Fixture replaces the clock and the refresh call, so a
 * test moves time by assigning a number and ends a refresh by calling success or failure itself.
 * The usual path is setTokens(), refresh() with one or more waiters, then the recorded
 * continuation, after which manager, store and waiters are compared.
 */
#include "FakeAccountService.h"

#include "InMemoryTokenStore.h"
#include "TokenManager.h"
#include "TokenPayload.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace TavrAccount;

namespace {

// Builds a token of three parts joined by dots in which only the middle one holds data. The outer
// parts are single letters, so the readers are tested on the payload alone, with no real header or
// signature.
QString tokenWithPayload(const QByteArray &json)
{
    return QStringLiteral("h.") + QString::fromLatin1(json.toBase64(QByteArray::Base64UrlEncoding))
        + QStringLiteral(".s");
}

// A manager over a store that the test can look into. The manager takes ownership of the store,
// and the raw pointer stays behind for inspection, so it must not be deleted here; it is declared
// first because the manager's initializer uses it. The callbacks capture this, so a Fixture has to
// stay where it was built and can't be copied or moved.
struct Fixture
{
    InMemoryTokenStore *store = new InMemoryTokenStore;
    TokenManager manager { std::unique_ptr<TokenStore>(store) };
    qint64 now = 1'700'000'000;
    int calls = 0;
    TokenManager::RefreshSuccess success;
    TokenManager::RefreshFailure failure;

    Fixture()
    {
        manager.setClock([this] { return now; });
        manager.setRefreshCallback(
            [this](const QString &, TokenManager::RefreshSuccess s, TokenManager::RefreshFailure f) {
                // Nothing is answered here: the flight stays open until the test calls success or
                // failure. Only the continuations of the latest flight are kept.
                ++calls;
                success = std::move(s);
                failure = std::move(f);
            });
    }
};

} // namespace

class TestTokenManager final : public QObject
{
    Q_OBJECT

private slots:
    void payloadReaders_data();
    void payloadReaders();
    void validityEndsThirtySecondsBeforeExpiry();
    void singleFlightCallsWaitersInOrder();
    void failedFlightKeepsTokensAndAllowsNewFlight();
    void withoutRefreshTokenFailsAtOnce();
    void setAndClearReachTheStore();
    void clearDuringFlightDoesNotBringTokensBack();
    void waiterMayStartANewFlight();
};

void TestTokenManager::payloadReaders_data()
{
    QTest::addColumn<QString>("token");
    QTest::addColumn<int>("expiry");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("groupId");
    QTest::addColumn<QString>("role");

    QTest::newRow("full") << tokenWithPayload(
        R"({"exp":1700000100,"sub":"u1","custom":{"tvn":{"group_id":"g1","role":"owner"}}})")
                          << 1700000100 << "u1"
                          << "g1"
                          << "owner";
    // 2147483648 is one more than a signed 32-bit integer can hold. The expected expiry is 0 and
    // not a wrapped negative number, while the subject is still read.
    QTest::newRow("exp out of 32-bit range")
        << tokenWithPayload(R"({"exp":2147483648,"sub":"u"})") << 0 << "u"
        << ""
        << "";
    // A fraction counts as no expiry at all; it is not cut down to 1.
    QTest::newRow("fractional exp") << tokenWithPayload(R"({"exp":1.5})") << 0 << ""
                                    << ""
                                    << "";
    QTest::newRow("exp as text") << tokenWithPayload(R"({"exp":"1700000100"})") << 0 << ""
                                 << ""
                                 << "";
    // Without any dot there is no payload part, and each reader has to return its default.
    QTest::newRow("one part") << QStringLiteral("abc") << 0 << ""
                              << ""
                              << "";
    QTest::newRow("payload is an array") << tokenWithPayload("[1,2]") << 0 << ""
                                         << ""
                                         << "";
    QTest::newRow("custom without tvn") << tokenWithPayload(R"({"custom":{"x":1}})") << 0 << ""
                                        << ""
                                        << "";
    QTest::newRow("empty tvn") << tokenWithPayload(R"({"custom":{"tvn":{}}})") << 0 << ""
                               << ""
                               << "";
    // The JSON text has 13 bytes, one more than a multiple of three, so its Base64 form would
    // normally end in two equals signs. Tokens usually leave them out, and the reader must cope
    // with that.
    QTest::newRow("padding optional") << (QStringLiteral("h.")
        + QString::fromLatin1(QByteArray(R"({"sub":"pad"})")
                                  .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals)))
                                      << 0 << "pad"
                                      << ""
                                      << "";
}

void TestTokenManager::payloadReaders()
{
    QFETCH(QString, token);
    QFETCH(int, expiry);
    QCOMPARE(tokenExpiry(token), expiry);
    QFETCH(QString, subject);
    QCOMPARE(tokenSubject(token), subject);
    const TvnClaims claims = parseClaims(token);
    QFETCH(QString, groupId);
    QCOMPARE(claims.groupId, groupId);
    QFETCH(QString, role);
    QCOMPARE(claims.role, role);
}

void TestTokenManager::validityEndsThirtySecondsBeforeExpiry()
{
    Fixture f;
    const qint64 exp = f.now + 1000;
    const QString access = FakeAccountService::makeToken(exp, QStringLiteral("u"));
    f.manager.setTokens(access, QStringLiteral("r"));

    // With 31 seconds left the token is still handed out; with 30 left, below, it is withheld and
    // a refresh is due. The limit itself therefore already counts as expired.
    f.now = exp - 31;
    QCOMPARE(f.manager.accessToken(), access);
    QVERIFY(!f.manager.needsRefresh());

    f.now = exp - 30;
    QVERIFY(f.manager.accessToken().isEmpty());
    QVERIFY(f.manager.needsRefresh());

    // Without a refresh token there is nothing to refresh with.
    f.manager.setTokens(access, QString());
    QVERIFY(!f.manager.needsRefresh());
}

void TestTokenManager::singleFlightCallsWaitersInOrder()
{
    Fixture f;
    // The refresh token alone is enough to start a flight; without one, refresh() would fail at
    // once.
    f.manager.setTokens(QString(), QStringLiteral("r1"));
    // Each waiter adds its own number, negative on failure, so one comparison checks both the
    // order and the outcome.
    QList<int> order;
    f.manager.refresh([&](bool ok) { order << (ok ? 1 : -1); });
    f.manager.refresh(nullptr); // joins but is not queued
    f.manager.refresh([&](bool ok) { order << (ok ? 2 : -2); });
    f.manager.refresh([&](bool ok) { order << (ok ? 3 : -3); });
    QCOMPARE(f.calls, 1);
    // Joining a flight must not call anyone back before the answer is there.
    QVERIFY(order.isEmpty());

    const QString fresh = FakeAccountService::makeToken(f.now + 3600, QStringLiteral("u"));
    f.success(fresh, QStringLiteral("r2"));
    QCOMPARE(order, (QList<int> { 1, 2, 3 }));
    QCOMPARE(f.manager.accessToken(), fresh);
    QCOMPARE(f.store->read(QLatin1String(AccessTokenKey)).value_or(QString()), fresh);
    QCOMPARE(f.store->read(QLatin1String(RefreshTokenKey)).value_or(QString()), QStringLiteral("r2"));
    QVERIFY(!f.manager.isRefreshing());
}

void TestTokenManager::failedFlightKeepsTokensAndAllowsNewFlight()
{
    Fixture f;
    f.manager.setTokens(QStringLiteral("old"), QStringLiteral("r1"));
    QList<bool> outcomes;
    f.manager.refresh([&](bool ok) { outcomes << ok; });
    f.manager.refresh([&](bool ok) { outcomes << ok; });
    f.failure();
    QCOMPARE(outcomes, (QList<bool> { false, false }));
    // A failed refresh says nothing about the old tokens, so both the manager and the store have
    // to keep them.
    QCOMPARE(f.manager.refreshToken(), QStringLiteral("r1"));
    QCOMPARE(f.store->read(QLatin1String(AccessTokenKey)).value_or(QString()), QStringLiteral("old"));

    // The call count goes from 1 to 2 only if the failed flight was closed; otherwise this call
    // would just join it.
    f.manager.refresh(nullptr);
    QCOMPARE(f.calls, 2);
}

void TestTokenManager::withoutRefreshTokenFailsAtOnce()
{
    Fixture f;
    bool called = false;
    // Starts as true so that the check below can't pass without the waiter having been called.
    bool result = true;
    f.manager.refresh([&](bool ok) {
        called = true;
        result = ok;
    });
    QVERIFY(called);
    QVERIFY(!result);
    QCOMPARE(f.calls, 0);
}

void TestTokenManager::setAndClearReachTheStore()
{
    Fixture f;
    f.manager.setTokens(QStringLiteral("a"), QStringLiteral("b"));
    QCOMPARE(f.store->entries().size(), 2);

    TokenManager second { std::make_unique<InMemoryTokenStore>() };
    // A fresh manager reads nothing until asked.
    QVERIFY(second.refreshToken().isEmpty());

    f.manager.clearTokens();
    QVERIFY(f.store->entries().isEmpty());
    // Loading again shows that the store was emptied too, since tokens left there would come back
    // here.
    f.manager.loadTokens();
    QVERIFY(f.manager.refreshToken().isEmpty());
    QVERIFY(f.manager.accessToken().isEmpty());
}

void TestTokenManager::clearDuringFlightDoesNotBringTokensBack()
{
    Fixture f;
    f.manager.setTokens(QString(), QStringLiteral("r1"));
    QList<bool> outcomes;
    f.manager.refresh([&](bool ok) { outcomes << ok; });
    // Signing out ends the open flight for its waiters: they hear false at once, before any answer
    // arrives.
    f.manager.clearTokens();
    QCOMPARE(outcomes, (QList<bool> { false }));

    // The late answer of the abandoned flight is dropped.
    f.success(FakeAccountService::makeToken(f.now + 3600, QStringLiteral("u")), QStringLiteral("r2"));
    QVERIFY(f.manager.accessToken().isEmpty());
    QVERIFY(f.manager.refreshToken().isEmpty());
    QVERIFY(f.store->entries().isEmpty());
    // The waiter was already told false and must not be called a second time.
    QCOMPARE(outcomes.size(), 1);
}

void TestTokenManager::waiterMayStartANewFlight()
{
    Fixture f;
    f.manager.setTokens(QString(), QStringLiteral("r1"));
    bool second = false;
    // The first waiter asks for another refresh from inside its own callback. The manager has to
    // close the finished flight before it calls the waiters, or the inner call would join a flight
    // that never answers again.
    f.manager.refresh([&](bool) { f.manager.refresh([&](bool) { second = true; }); });
    f.failure();
    QCOMPARE(f.calls, 2); // no dead lock, a second flight started
    f.failure();
    QVERIFY(second);
}

QTEST_GUILESS_MAIN(TestTokenManager)
#include "tst_tokenmanager.moc"
