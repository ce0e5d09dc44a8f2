#pragma once

#include "AccountRepository.h"
#include "ApiClient.h"
#include "CategoryRepository.h"
#include "Database.h"
#include "PreferencesRepository.h"
#include "ReconciliationRepository.h"
#include "RecurringRepository.h"
#include "SyncEngine.h"
#include "TransactionRepository.h"

#include <QEventLoop>
#include <QSqlDatabase>
#include <QTest>
#include <QTimer>

#include <memory>

// One ledger database file opened as the default connection, its
// repositories and a sync engine over the given executor (or one of its own
// without tokens, pointed at baseUrl). Only one can be open at a time; the
// destructor closes the connection so the next one can open.
class SyncLedger final
{
public:
    SyncLedger(const QString &path, TavrAccount::ApiClient *api, const QUrl &baseUrl = QUrl())
        : m_root(std::make_unique<QObject>())
    {
        m_database = std::make_unique<Database>();
        m_valid = m_database->open(path) && m_database->runMigrations();
        if (!api) {
            api = new TavrAccount::ApiClient(nullptr, m_root.get());
            api->setBaseUrl(baseUrl);
        }
        this->api = api;
        database = m_database.get();
        accounts = new AccountRepository(database, m_root.get());
        transactions = new TransactionRepository(database, m_root.get());
        categories = new CategoryRepository(database, m_root.get());
        recurring = new RecurringRepository(database, m_root.get());
        reconciliations = new ReconciliationRepository(database, m_root.get());
        preferences = new PreferencesRepository(database, m_root.get());
        engine = new SyncEngine(
            api, accounts, transactions, categories, recurring, reconciliations, preferences, m_root.get());
        engine->setDatabase(database);
    }

    ~SyncLedger()
    {
        m_root.reset();
        m_database.reset();
        if (QSqlDatabase::contains(QLatin1String(QSqlDatabase::defaultConnection)))
            QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
    }

    SyncLedger(const SyncLedger &) = delete;
    SyncLedger &operator=(const SyncLedger &) = delete;

    bool isValid() const { return m_valid; }

    // One full cycle; true when it ended Idle. Runs a real event loop (no
    // polling sleeps), so timings are those of the program.
    bool sync(int timeoutMs = 15000)
    {
        QEventLoop loop;
        QTimer deadline;
        deadline.setSingleShot(true);
        QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
        QObject::connect(engine, &SyncEngine::syncCompleted, &loop, &QEventLoop::quit, Qt::QueuedConnection);
        QObject::connect(engine, &SyncEngine::syncFailed, &loop, &QEventLoop::quit, Qt::QueuedConnection);
        engine->syncNow();
        if (engine->isCycleRunning() || engine->state() == SyncEngine::Syncing) {
            deadline.start(timeoutMs);
            loop.exec();
        }
        return !engine->isCycleRunning() && engine->state() == SyncEngine::Idle;
    }

    QString lastSyncTimestamp() const { return preferences->value(SyncEngine::LastSyncTimestampKey); }

    TavrAccount::ApiClient *api = nullptr;
    Database *database = nullptr;
    AccountRepository *accounts = nullptr;
    TransactionRepository *transactions = nullptr;
    CategoryRepository *categories = nullptr;
    RecurringRepository *recurring = nullptr;
    ReconciliationRepository *reconciliations = nullptr;
    PreferencesRepository *preferences = nullptr;
    SyncEngine *engine = nullptr;

private:
    std::unique_ptr<QObject> m_root;
    std::unique_ptr<Database> m_database;
    bool m_valid = false;
};
