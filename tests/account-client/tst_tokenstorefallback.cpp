/*
 * Checks what happens where the keyring can't or must not be used. The first test drives a store
 * whose bus doesn't answer and counts the warnings it logs; the second looks at which kind of
 * store a Client picks with and without the test mode of QStandardPaths.
 */
#include "Client.h"
#include "InMemoryTokenStore.h"
#include "SecretServiceTokenStore.h"
#include "TokenManager.h"

#include <QStandardPaths>

#include <QTest>

using namespace TavrAccount;

// Runs with a session bus address that leads nowhere: the store must fall
// back to memory with a single warning and keep working for the run.
class TestTokenStoreFallback final : public QObject
{
    Q_OBJECT

private slots:
    void fallsBackToMemoryWithOneWarning();
    void testModeNeverUsesTheKeyring();
};

void TestTokenStoreFallback::fallsBackToMemoryWithOneWarning()
{
    int warnings = 0;
    // A message handler is a plain function pointer, so its lambda can't capture anything and
    // reaches the local count through this static pointer.
    static int *counter = nullptr;
    counter = &warnings;
    const QtMessageHandler previous
        = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
              if (type == QtWarningMsg && message.contains(QLatin1String("Keyring unavailable")))
                  ++*counter;
          });

    SecretServiceTokenStore store(QStringLiteral("com.tavrin.test.fallback"));
    QVERIFY(!store.read(QLatin1String(AccessTokenKey)).has_value());
    QVERIFY(store.write(QLatin1String(AccessTokenKey), QStringLiteral("kept-in-memory")));
    QVERIFY(store.write(QLatin1String(RefreshTokenKey), QStringLiteral("refresh")));
    QVERIFY(store.isUsingFallback());
    QCOMPARE(store.read(QLatin1String(AccessTokenKey)).value_or(QString()), QStringLiteral("kept-in-memory"));
    QVERIFY(store.remove(QLatin1String(AccessTokenKey)));
    store.clear();
    QVERIFY(!store.read(QLatin1String(RefreshTokenKey)).has_value());

    // The old handler goes back before the count is compared, because a failing QCOMPARE returns
    // from the test at once.
    qInstallMessageHandler(previous);
    // Several reads, writes and a clear have met the missing keyring by now, yet just one warning
    // may appear.
    QCOMPARE(warnings, 1);
}

void TestTokenStoreFallback::testModeNeverUsesTheKeyring()
{
    QStandardPaths::setTestModeEnabled(true);
    TavrAccount::ClientConfig config;
    config.appId = QStringLiteral("com.tavrin.test");
    TavrAccount::Client client(config);
    QVERIFY(dynamic_cast<InMemoryTokenStore *>(client.tokenManager()->store()));
    // The same configuration without test mode has to give the keyring store, which shows that the
    // mode alone made the difference.
    QStandardPaths::setTestModeEnabled(false);
    TavrAccount::Client real(config);
    QVERIFY(dynamic_cast<SecretServiceTokenStore *>(real.tokenManager()->store()));
}

QTEST_GUILESS_MAIN(TestTokenStoreFallback)
#include "tst_tokenstorefallback.moc"
