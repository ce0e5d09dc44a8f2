// Sync operations: a push of 20,000 pending rows (40 batches) and a pull of
// 20,000 rows in pages of 500, against the development sync server run as a
// separate process (tallyworth_devsyncserver from the build tree, or the
// program TALLYWORTH_DEVSYNCSERVER names). Skipped when it cannot be found.

#include "BenchHarness.h"
#include "BenchRegistry.h"

#include "AccountRepository.h"
#include "ApiClient.h"
#include "CategoryRepository.h"
#include "Database.h"
#include "PreferencesRepository.h"
#include "ReconciliationRepository.h"
#include "RecurringRepository.h"
#include "SyncEngine.h"
#include "TransactionRepository.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QSqlQuery>
#include <QTimer>
#include <QUuid>

#include <cstdio>
#include <memory>

namespace {

// The total of pending rows a push sends, accounts and categories included, not the number of
// transactions alone.
constexpr int SyncRows = 20000;

void fail(const char *what)
{
    benchFailed(what);
}

// A configured program is returned without checking that it exists; the one in the build tree is
// checked. An empty result means there is nothing to start.
QString serverProgram()
{
    const QString configured = qEnvironmentVariable("TALLYWORTH_DEVSYNCSERVER");
    if (!configured.isEmpty())
        return configured;
    const QString beside = QDir(QCoreApplication::applicationDirPath())
                               .filePath(QStringLiteral("../tests/support/tallyworth_devsyncserver"));
    return QFileInfo::exists(beside) ? QFileInfo(beside).canonicalFilePath() : QString();
}

// The server process for one operation; stopped by the destructor.
class ServerProcess final
{
public:
    // Port 0 leaves the choice of a free port to the system, so the address is known only from the
    // line the server prints. Returns true once that line has been read and url is set.
    bool start()
    {
        const QString program = serverProgram();
        if (program.isEmpty())
            return false;
        m_process.start(program,
            { QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--page-size"),
                QStringLiteral("500"), QStringLiteral("--no-auth") });
        if (!m_process.waitForStarted())
            return false;
        // The 10 seconds apply to each wait for output, not to the whole start. canReadLine()
        // keeps the loop going for lines already buffered when the wait itself fails, for example
        // because the process has ended.
        while (m_process.waitForReadyRead(10000) || m_process.canReadLine()) {
            while (m_process.canReadLine()) {
                const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
                if (line.startsWith(QLatin1String("SYNC_API_URL="))) {
                    // 13 is the length of "SYNC_API_URL=", so what is left is the address alone.
                    url = QUrl(line.mid(13));
                    return true;
                }
            }
        }
        return false;
    }
    // Waits after the kill so that the process is gone before the next operation starts its own.
    // Does nothing when start() never launched a process.
    ~ServerProcess()
    {
        m_process.kill();
        m_process.waitForFinished();
    }
    QUrl url;

private:
    QProcess m_process;
};

// Repositories and an engine over the open database.
struct SyncSide
{
    // Everything created here is a child of root, so the plain pointers below are valid only until
    // root is reset. The objects work on the given database, so root has to go before that
    // database is closed.
    SyncSide(Database *database, const QUrl &url) : root(std::make_unique<QObject>())
    {
        api = new TavrAccount::ApiClient(nullptr, root.get());
        api->setBaseUrl(url);
        accounts = new AccountRepository(database, root.get());
        transactions = new TransactionRepository(database, root.get());
        categories = new CategoryRepository(database, root.get());
        preferences = new PreferencesRepository(database, root.get());
        engine = new SyncEngine(api, accounts, transactions, categories,
            new RecurringRepository(database, root.get()), new ReconciliationRepository(database, root.get()),
            preferences, root.get());
        engine->setDatabase(database);
    }

    // Runs one sync to its end by spinning a local event loop, which makes the asynchronous engine
    // usable inside a timed call.
    bool sync()
    {
        QEventLoop loop;
        // Queued, because the engine could emit during syncNow(), before exec() runs. A direct
        // quit() would then be lost and the loop would wait for the timeout below.
        QObject::connect(engine, &SyncEngine::syncCompleted, &loop, &QEventLoop::quit, Qt::QueuedConnection);
        QObject::connect(engine, &SyncEngine::syncFailed, &loop, &QEventLoop::quit, Qt::QueuedConnection);
        QTimer::singleShot(120000, &loop, &QEventLoop::quit);
        engine->syncNow();
        loop.exec();
        // The loop ends the same way on success, failure or timeout, so the engine's state decides
        // the result.
        return engine->state() == SyncEngine::Idle;
    }

    std::unique_ptr<QObject> root;
    TavrAccount::ApiClient *api;
    AccountRepository *accounts;
    TransactionRepository *transactions;
    CategoryRepository *categories;
    PreferencesRepository *preferences;
    SyncEngine *engine;
};

// Tops the open database up to exactly SyncRows pending rows.
bool fillPending(BenchHarness &h, SyncSide &side)
{
    // Accounts and categories of a new ledger are pending too and count towards the total. With 30
    // of them, i runs from 30 to 19999 and 19970 transactions are added.
    const int existing
        = int(side.accounts->findPendingSync().size() + side.categories->findPendingSync().size());
    const QString accountId = h.ledger().largestAccountId();
    Database *database = h.database();
    // One database transaction around all inserts avoids a commit per row, and a failed insert
    // leaves none of them behind.
    if (!database->beginTransaction())
        return false;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (int i = existing; i < SyncRows; ++i) {
        Transaction t;
        t.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        t.accountId = accountId;
        // Dates repeat after 1500 days and payees after 500 names, while each amount differs: i =
        // 1530 gives day 30, payee 30 and -2530.
        t.date = QDate(2020, 1, 1).addDays(i % 1500);
        t.payee = QStringLiteral("Sync payee %1").arg(i % 500);
        t.amount = -1000 - i;
        t.createdAt = now;
        t.updatedAt = now;
        if (!side.transactions->insert(t)) {
            database->rollback();
            return false;
        }
    }
    return database->commit();
}

const BenchRegistrar syncPush(
    "sync_push_20000",
    [](BenchHarness &h) {
        // Declared before the SyncSide so that it is destroyed after it, and the server outlives
        // its client.
        ServerProcess server;
        if (!server.start()) {
            std::printf("# sync_push_20000 skipped: no tallyworth_devsyncserver\n");
            return h.skip();
        }
        if (!h.openEmpty())
            return fail("sync_push_20000 set-up");
        SyncSide side(h.database(), server.url);
        if (!fillPending(h, side))
            return fail("sync_push_20000 set-up");
        // Only the push is of interest: nothing comes back from after 2100.
        side.preferences->set(SyncEngine::LastSyncTimestampKey, QStringLiteral("2100-01-01T00:00:00.000Z"));
        bool ok = false;
        h.measure([&] { ok = side.sync(); });
        // An idle engine is not enough: no transaction may still be pending either.
        if (!ok || !side.transactions->findPendingSync().isEmpty())
            fail("sync_push_20000");
        // The engine and repositories must go before the database they use; left to the end of the
        // scope, they would outlive it.
        side.root.reset();
        h.closeDatabase();
    },
    200);

const BenchRegistrar syncPull(
    "sync_pull_20000",
    [](BenchHarness &h) {
        ServerProcess server;
        if (!server.start()) {
            std::printf("# sync_pull_20000 skipped: no tallyworth_devsyncserver\n");
            return h.skip();
        }
        if (!h.openEmpty())
            return fail("sync_pull_20000 set-up");
        {
            // Plays the first device: it fills the server with the rows to be pulled. The inner
            // scope destroys it before openEmpty() replaces the database under it.
            SyncSide source(h.database(), server.url);
            source.preferences->set(
                SyncEngine::LastSyncTimestampKey, QStringLiteral("2100-01-01T00:00:00.000Z"));
            if (!fillPending(h, source) || !source.sync())
                return fail("sync_pull_20000 set-up");
        }
        // A second device with only the shared accounts and categories, already synced.
        if (!h.openEmpty())
            return fail("sync_pull_20000 set-up");
        // With nothing pending, the measured sync has no rows of its own to push and its time is
        // that of the pull.
        QSqlQuery(h.database()->database())
            .exec(QStringLiteral("UPDATE accounts SET sync_status = 'synced'"));
        QSqlQuery(h.database()->database())
            .exec(QStringLiteral("UPDATE categories SET sync_status = 'synced'"));
        // No last sync time is set on this side, unlike on the source, so the rows just pushed are
        // not excluded by a date in 2100.
        SyncSide side(h.database(), server.url);
        bool ok = false;
        h.measure([&] { ok = side.sync(); });
        // The pushed transactions all belong to this one account, whose id comes from the same
        // h.ledger() on both sides. Half of SyncRows, 10000, is a loose lower bound that leaves
        // room for the accounts and categories in the total.
        if (!ok || side.transactions->findByAccount(h.ledger().largestAccountId()).size() < SyncRows / 2)
            fail("sync_pull_20000");
        side.root.reset();
        h.closeDatabase();
    },
    210);

} // namespace
