// Load: a push of 20,000 pending rows (40 batches) and a pull of 20,000 rows
// in pages against the loopback server, memory flat. The times are printed;
// the benchmark keeps their targets.

#include "SyncLedger.h"

#include "DatabaseFixture.h"
#include "SyncTestServer.h"
#include "TestEnvironment.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <QTimer>

namespace {

constexpr int Rows = 20000;

qint64 residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

} // namespace

class TestSyncLoad final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestEnvironment::pinLocaleAndTimeZone(); }
    void pushAndPull20000Rows();
};

namespace {

QStringList g_pushLines;
QList<qint64> g_pushResident;
QtMessageHandler g_previousHandler = nullptr;

// Samples resident memory as each push batch leaves.
void countingHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("Push batch:"))) {
        g_pushLines.append(message);
        g_pushResident.append(residentKiB());
        return;
    }
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

} // namespace

void TestSyncLoad::pushAndPull20000Rows()
{
    // The server runs in a process of its own, so this process's memory is
    // the client's alone.
    QProcess server;
    server.setProgram(QStringLiteral(DEVSYNCSERVER));
    server.setArguments({ QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--page-size"),
        QStringLiteral("500"), QStringLiteral("--no-auth") });
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server.start();
    QVERIFY(server.waitForStarted());
    QUrl baseUrl;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            while (server.canReadLine()) {
                const QString line = QString::fromUtf8(server.readLine()).trimmed();
                if (line.startsWith(QLatin1String("SYNC_API_URL=")))
                    baseUrl = QUrl(line.mid(13));
            }
            return baseUrl.isValid();
        }(),
        10000);

    TestEnvironment env;
    QString accountId;
    qint64 pushMs = 0;
    {
        SyncLedger a(env.filePath(QStringLiteral("a.db")), nullptr, baseUrl);
        QVERIFY(a.isValid());
        const Account account = DatabaseFixture::makeAccount(QStringLiteral("Checking"));
        accountId = account.id;
        QVERIFY(a.database->beginTransaction());
        QVERIFY(a.accounts->insert(account));
        for (int i = 1; i < Rows; ++i) {
            Transaction t = DatabaseFixture::makeTransaction(
                account.id, QDate(2020, 1, 1).addDays(i % 1500), QStringLiteral("Payee %1").arg(i % 700), -i);
            t.memo = QStringLiteral("memo %1").arg(i);
            QVERIFY(a.transactions->insert(t));
        }
        QVERIFY(a.database->commit());
        // Keep this device's own rows from coming back in its pull: the push is measured.
        QVERIFY(
            a.preferences->set(SyncEngine::LastSyncTimestampKey, QStringLiteral("2100-01-01T00:00:00.000Z")));

        g_previousHandler = qInstallMessageHandler(countingHandler);
        QElapsedTimer clock;
        clock.start();
        const bool ok = a.sync(60000);
        pushMs = clock.elapsed();
        qInstallMessageHandler(g_previousHandler);
        QVERIFY(ok);
        QCOMPARE(g_pushLines.size(), 40);
        QCOMPARE(g_pushLines.last(), QStringLiteral("Push batch: 500 changes, 0 remaining"));
        QCOMPARE(a.transactions->findPendingSync().size(), 0);
        QCOMPARE(a.accounts->findPendingSync().size(), 0);
    }

    qint64 pullMs = 0;
    QList<qint64> pullResident;
    {
        SyncLedger b(env.filePath(QStringLiteral("b.db")), nullptr, baseUrl);
        QVERIFY(b.isValid());
        QTimer sampler;
        connect(&sampler, &QTimer::timeout, this, [&pullResident] { pullResident.append(residentKiB()); });
        sampler.start(100);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(b.sync(60000));
        pullMs = clock.elapsed();
        sampler.stop();
        QCOMPARE(b.transactions->findByAccount(accountId).size(), Rows - 1);
        QCOMPARE(b.transactions->findPendingSync().size(), 0);
        QCOMPARE(b.accounts->findPendingSync().size(), 0);
    }
    server.kill();
    server.waitForFinished();

    QVERIFY(pullResident.size() >= 8);
    const qint64 pushEarly = g_pushResident.at(4);
    const qint64 pushLate = g_pushResident.last();
    const qint64 pullEarly = pullResident.at(pullResident.size() / 4);
    const qint64 pullLate = pullResident.last();
    qInfo("push of %d rows in 40 batches: %lld ms; pull of %d rows in pages of 500: %lld ms", Rows, pushMs,
        Rows, pullMs);
    qInfo("resident memory: push batch 5 %lld KiB, batch 40 %lld KiB; pull at a quarter %lld KiB, at the end "
          "%lld "
          "KiB",
        pushEarly, pushLate, pullEarly, pullLate);
    // Batches and pages are released as the cycle goes on. AddressSanitizer
    // keeps freed blocks in a quarantine of its own (hundreds of MB here,
    // given back when it sees fit), so with it resident memory tells nothing
    // of what the cycle holds: the normal build checks it.
#ifndef TALLYWORTH_SANITIZED
    QVERIFY2(pushLate - pushEarly < 8 * 1024, qPrintable(QString::number(pushLate - pushEarly)));
    QVERIFY2(pullLate - pullEarly < 8 * 1024, qPrintable(QString::number(pullLate - pullEarly)));
#endif
}

QTEST_GUILESS_MAIN(TestSyncLoad)
#include "tst_syncload.moc"
