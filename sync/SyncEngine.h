#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include "SyncApply.h"

#include <functional>

class QTimer;

class AccountRepository;
class CategoryRepository;
class Database;
class PreferencesRepository;
class ReconciliationRepository;
class RecurringRepository;
class TransactionRepository;

namespace TavrAccount {
class ApiClient;
}

// Keeps the local ledger and the sync server in step for a signed-in user.
// One cycle uploads every pending row of accounts, categories, recurring
// items, transactions (with their split lines) and reconciliations in
// batches ("/sync/push"), then
// pulls the rows changed on the server since the stored server time, page by
// page ("/sync/pull"), and applies them through the repositories.
//
// Guarantees beyond the plain push-then-pull:
// - one cycle at a time; a request that gets no answer ends the cycle in
//   Error after requestTimeout();
// - no cycle starts, and no reply is applied, while the ledger is inside an
//   open SQL transaction (an import or restore that processes events); the
//   work resumes once the transaction has ended;
// - a row is marked synced only when it is still exactly what was sent;
// - a pulled row never overwrites a pending local edit unless the server's
//   version is higher;
// - the pull applies rows by the rules written down in SyncApply.cpp; rows
//   that cannot be stored yet wait in a lasting retry list, the server time
//   always moves on, and a cycle ends in Error while that list is not empty.
class SyncEngine final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SyncEngine)
    Q_PROPERTY(SyncState state READ state NOTIFY stateChanged)

public:
    enum SyncState { Idle = 0, Syncing = 1, Error = 2, Offline = 3 };
    Q_ENUM(SyncState)

    // Preference key holding the server time of the last applied pull page.
    static const QString LastSyncTimestampKey;
    static constexpr int PushBatchSize = 500;
    static constexpr int PullLimit = 200;
    static constexpr int MaxPullPages = 50;
    static constexpr int DebounceMs = 2000;

    // Nothing is owned; every pointer must outlive the engine.
    SyncEngine(TavrAccount::ApiClient *apiClient, AccountRepository *accounts,
        TransactionRepository *transactions, CategoryRepository *categories, RecurringRepository *recurring,
        ReconciliationRepository *reconciliations, PreferencesRepository *preferences,
        QObject *parent = nullptr);
    ~SyncEngine() override;

    // Restarts the 2000 ms debounce timer; a burst of calls gives one syncNow.
    void scheduleSync();
    // Starts (or restarts) the repeating timer, then syncs at once.
    void startAutoSync(int intervalMs);
    // Stops the repeating timer only; a running cycle goes on.
    void stopAutoSync();
    // Starts a cycle, or remembers one re-run while a cycle is running.
    void syncNow();

    SyncState state() const { return m_state; }
    QString lastError() const { return m_lastError; }
    // True from the start of a cycle until its end (success or failure).
    bool isCycleRunning() const { return m_cycleRunning; }
    // "Synced", "Syncing...", "Sync error", "Offline"; "Unknown" otherwise.
    static QString stateText(SyncState state);

    // The ledger database, so that cycles wait for open SQL transactions to
    // end and so that each batch's writes are committed together. Not owned.
    void setDatabase(Database *database);
    // Longest wait for one reply (0: four times the executor's time-out plus
    // 5 s, which covers a token refresh and the resend after a 401).
    void setRequestTimeout(int milliseconds);
    int requestTimeout() const;

    // Sign-in test set by the creator; when set and false, syncNow only
    // returns the state to Idle.
    std::function<bool()> isSignedIn;

signals:
    void stateChanged(SyncEngine::SyncState state);
    void syncCompleted();
    void syncFailed(const QString &error);
    void dataChanged();

private:
    void setState(SyncState state);
    void startCycle();
    void finishCycle();
    void failCycle(const QString &text);
    void onAuthenticationRequired();
    void onRequestTimedOut();
    void onTransactionPoll();
    bool databaseBusy() const;
    // Runs step now, or once the ledger's open SQL transaction has ended.
    void whenDatabaseFree(std::function<void()> step);
    void armWatchdog(quint64 request);

    void pushChanges();
    void pushNextBatch();
    // The split lines of every pending transaction, by transaction id.
    QHash<QString, QJsonArray> pendingSplitLines() const;
    void handlePushResponse(bool ok, int status, const QJsonObject &body);
    void collectFingerprints();
    // Rows of the batch in flight whose stored columns are still those that
    // were collected, by "entity_type/entity_id", with their stored server id.
    QHash<QString, QString> unchangedSinceSent() const;
    void markAccepted(const QString &entityType, const QString &entityId, const QString &serverId,
        const QHash<QString, QString> &unchanged);

    void startPull();
    void pullChanges(const QString &since);
    void handlePullResponse(bool ok, int status, const QJsonObject &body);
    void checkIntegrity(const QJsonObject &integrity);
    void applyAccounts(const QJsonArray &rows);
    void applyCategories(const QJsonArray &rows);
    void applyRecurring(const QJsonArray &rows);
    void applyTransactionChange(const QJsonArray &rows);
    void applyReconciliation(const QJsonArray &rows);

    static QString findLocalIdByServerId(const QString &table, const QString &serverId);

    TavrAccount::ApiClient *m_apiClient;
    AccountRepository *m_accountRepository;
    TransactionRepository *m_transactionRepository;
    CategoryRepository *m_categoryRepository;
    RecurringRepository *m_recurringRepository;
    ReconciliationRepository *m_reconciliationRepository;
    PreferencesRepository *m_preferencesRepository;
    QTimer *m_autoSyncTimer;
    QTimer *m_debounceTimer;
    SyncState m_state = Idle;
    QString m_lastError;
    int m_pullPageCount = 0;
    bool m_resyncRequested = false;
    // Change objects of this cycle still to upload: those from m_nextChange on.
    QList<QJsonObject> m_pendingChanges;
    qsizetype m_nextChange = 0;

    Database *m_database = nullptr;
    QTimer *m_watchdog;
    QTimer *m_transactionPoll;
    int m_requestTimeoutMs = 0;
    bool m_cycleRunning = false;
    bool m_startWhenFree = false;
    // Serial of the one request the cycle waits for; 0 while none.
    quint64 m_awaitedRequest = 0;
    quint64 m_requestSerial = 0;
    QList<std::function<void()>> m_deferredSteps;
    // Change objects of the batch in flight, by "entity_type/entity_id".
    QHash<QString, QJsonObject> m_inFlight;
    // Digest of every pending row's columns when the cycle collected it.
    QHash<QString, QByteArray> m_fingerprints;
    SyncApply m_apply;
};
