/*
 * Runs a token store backed by the desktop keyring through real round trips, both directly and
 * underneath a TokenManager. Entries outlive the store object that wrote them, so the tests keep
 * apart by service name and clear what they wrote before they end. A store that had gone over to
 * memory would pass the plain read and write checks too, which is why the round trip also asks
 * isUsingFallback().
 */
#include "SecretServiceTokenStore.h"
#include "TokenManager.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTest>

using namespace TavrAccount;

// Runs inside run-with-keyring.sh: a private session bus with an unlocked,
// throwaway gnome-keyring.
class TestSecretServiceTokenStore final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void roundTripThroughTheKeyring();
    void servicesDoNotSeeEachOther();
    void tokenManagerSurvivesARestart();
    void tokensNeverLandInPlainFiles();
};

void TestSecretServiceTokenStore::initTestCase()
{
    // When initTestCase() fails, Qt Test runs none of the test functions, so a start without a
    // session bus ends here with one clear message.
    QVERIFY2(!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"), "run through run-with-keyring.sh");
}

void TestSecretServiceTokenStore::roundTripThroughTheKeyring()
{
    SecretServiceTokenStore store(QStringLiteral("com.tavrin.test.a"));
    // Relies on the service being empty, so an entry left over under this service name would
    // already fail here.
    QVERIFY(!store.read(QLatin1String(AccessTokenKey)).has_value());
    // The non-ASCII letter shows that the text survives the way to bytes and back.
    QVERIFY(store.write(QLatin1String(AccessTokenKey), QStringLiteral("access-ü-1")));
    QVERIFY(store.write(QLatin1String(RefreshTokenKey), QStringLiteral("refresh-1")));
    QVERIFY2(!store.isUsingFallback(), "the keyring did not answer");

    QCOMPARE(store.read(QLatin1String(AccessTokenKey)).value_or(QString()), QStringLiteral("access-ü-1"));
    // A second write replaces the entry.
    QVERIFY(store.write(QLatin1String(AccessTokenKey), QStringLiteral("access-2")));
    QCOMPARE(store.read(QLatin1String(AccessTokenKey)).value_or(QString()), QStringLiteral("access-2"));

    QVERIFY(store.remove(QLatin1String(AccessTokenKey)));
    // The entry is gone by now, and removing a missing entry has to report false.
    QVERIFY(!store.remove(QLatin1String(AccessTokenKey)));
    QVERIFY(!store.read(QLatin1String(AccessTokenKey)).has_value());
    store.clear();
    QVERIFY(!store.read(QLatin1String(RefreshTokenKey)).has_value());
    QVERIFY(!store.isUsingFallback());
}

void TestSecretServiceTokenStore::servicesDoNotSeeEachOther()
{
    SecretServiceTokenStore a(QStringLiteral("com.tavrin.test.a"));
    SecretServiceTokenStore b(QStringLiteral("com.tavrin.test.b"));
    QVERIFY(a.write(QLatin1String(AccessTokenKey), QStringLiteral("from-a")));
    QVERIFY(!b.read(QLatin1String(AccessTokenKey)).has_value());
    // Clearing one service must leave the other's entry alone, which the next read checks.
    b.clear();
    QCOMPARE(a.read(QLatin1String(AccessTokenKey)).value_or(QString()), QStringLiteral("from-a"));
    a.clear();
}

void TestSecretServiceTokenStore::tokenManagerSurvivesARestart()
{
    {
        // The inner scope destroys this manager before the next one is built, so the tokens can't
        // be passed on in its memory.
        TokenManager manager(SecretServiceTokenStore::create(QStringLiteral("com.tavrin.test.c")));
        manager.setTokens(QStringLiteral("stored-access"), QStringLiteral("stored-refresh"));
    }
    TokenManager restarted(SecretServiceTokenStore::create(QStringLiteral("com.tavrin.test.c")));
    restarted.loadTokens();
    QCOMPARE(restarted.refreshToken(), QStringLiteral("stored-refresh"));
    restarted.clearTokens();

    TokenManager afterSignOut(SecretServiceTokenStore::create(QStringLiteral("com.tavrin.test.c")));
    afterSignOut.loadTokens();
    QVERIFY(afterSignOut.refreshToken().isEmpty());
}

void TestSecretServiceTokenStore::tokensNeverLandInPlainFiles()
{
    // An unusual text, so that a hit in some file can only be the token written below.
    const QString secret = QStringLiteral("plain-text-probe-7f3a");
    SecretServiceTokenStore store(QStringLiteral("com.tavrin.test.d"));
    QVERIFY(store.write(QLatin1String(RefreshTokenKey), secret));
    // Hidden is needed to have dot files searched as well.
    QDirIterator it(QDir::homePath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            QVERIFY2(!file.readAll().contains(secret.toUtf8()), qPrintable(file.fileName()));
    }
    store.clear();
}

QTEST_GUILESS_MAIN(TestSecretServiceTokenStore)
#include "tst_secretservicetokenstore.moc"
