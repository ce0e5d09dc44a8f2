/*
 * Runs a two-way sync between the local ledger tables and the server, with one request awaited at
 * a time. A cycle collects the pending rows of five tables, pushes them in batches, marks the
 * accepted ones as synced, then pulls changes page by page and stores them through m_apply. Each
 * reply is matched by serial number against m_awaitedRequest and queued while a database
 * transaction is open. A watchdog ends a cycle whose request gets no reply. finishCycle and
 * failCycle both reset the cycle's state, which lets the next syncNow start.
 */
#include "SyncEngine.h"

#include "SyncApply.h"

#include "SyncLog.h"
#include "SyncPayload.h"

#include "AccountRepository.h"
#include "ApiClient.h"
#include "CategoryRepository.h"
#include "Database.h"
#include "PreferencesRepository.h"
#include "ReconciliationRepository.h"
#include "RecurringRepository.h"
#include "TransactionRepository.h"

#include <QCryptographicHash>
#include <QJsonValue>
#include <QPointer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTimer>
#include <QUrlQuery>
#include <QUuid>

#include <algorithm>
#include <optional>

// Preference key for the server_time text of the last pulled page. The value comes from the server
// and is sent back as "since", so the local clock plays no part in choosing what to pull.
const QString SyncEngine::LastSyncTimestampKey = QStringLiteral("lastSyncTimestamp");

namespace {

// The end of a transaction is found by asking at this interval, so queued work can start about 50
// ms after the database becomes free.
constexpr int TransactionPollMs = 50;

// QLatin1String only points at the characters and does not copy them, so name has to outlive the
// result; the callers here pass string literals.
QLatin1String key(const char *name)
{
    return QLatin1String(name);
}

// Builds the key shared by m_inFlight, m_fingerprints and the unchanged map, for example
// "account/42". The type is part of it because rows of different tables could carry the same id.
QString inFlightKey(const QString &entityType, const QString &entityId)
{
    return entityType + QLatin1Char('/') + entityId;
}

struct TableOf
{
    const char *entityType;
    const char *table;
};

// Maps the entity types of the sync messages to local tables. collectFingerprints walks this list
// and unchangedSinceSent looks names up in it, so a type without an entry gets no fingerprint and
// its rows would never be marked as synced.
const TableOf SyncTables[]
    = { { "account", "accounts" }, { "category", "categories" }, { "recurring", "recurring_transactions" },
          { "transaction", "transactions" }, { "reconciliation", "reconciliations" } };

QString tableFor(const QString &entityType)
{
    for (const TableOf &t : SyncTables) {
        if (entityType == QLatin1String(t.entityType))
            return QLatin1String(t.table);
    }
    // An empty name means an unknown type; unchangedSinceSent skips such a type instead of
    // building a query from it.
    return QString();
}

// Without a Database object the default Qt connection is used. The false argument keeps the lookup
// from opening a connection that is closed.
QSqlDatabase connectionOf(Database *database)
{
    return database ? database->database()
                    : QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
}

// A digest of every stored column of the current row; equal digests mean
// the row was not written in between.
QByteArray fingerprint(const QSqlQuery &query)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    const QSqlRecord record = query.record();
    for (int i = 0; i < record.count(); ++i) {
        const QVariant value = query.value(i);
        if (value.isNull()) {
            // NULL and text get different markers, so a column that changes from NULL to an empty
            // text still changes the digest. The marker also separates neighbouring columns:
            // "ab","c" and "a","bc" give different input.
            hash.addData(QByteArrayView("\x01N", 2));
        } else {
            hash.addData(QByteArrayView("\x01V", 2));
            hash.addData(value.toString().toUtf8());
        }
    }
    return hash.result();
}

} // namespace

// Sets up the timers and connections without starting anything. The watchdog gets no interval here
// because armWatchdog computes it anew for each request. A null apiClient is accepted at this
// point, but a cycle needs one to push or pull.
SyncEngine::SyncEngine(TavrAccount::ApiClient *apiClient, AccountRepository *accounts,
    TransactionRepository *transactions, CategoryRepository *categories, RecurringRepository *recurring,
    ReconciliationRepository *reconciliations, PreferencesRepository *preferences, QObject *parent)
    : QObject(parent)
    , m_apiClient(apiClient)
    , m_accountRepository(accounts)
    , m_transactionRepository(transactions)
    , m_categoryRepository(categories)
    , m_recurringRepository(recurring)
    , m_reconciliationRepository(reconciliations)
    , m_preferencesRepository(preferences)
    , m_autoSyncTimer(new QTimer(this))
    , m_debounceTimer(new QTimer(this))
    , m_watchdog(new QTimer(this))
    , m_transactionPoll(new QTimer(this))
    , m_apply(accounts, transactions, categories, recurring, reconciliations)
{
    m_autoSyncTimer->setSingleShot(false);
    connect(m_autoSyncTimer, &QTimer::timeout, this, &SyncEngine::syncNow);

    m_debounceTimer->setSingleShot(true);
    m_debounceTimer->setInterval(DebounceMs);
    connect(m_debounceTimer, &QTimer::timeout, this, &SyncEngine::syncNow);

    m_watchdog->setSingleShot(true);
    connect(m_watchdog, &QTimer::timeout, this, &SyncEngine::onRequestTimedOut);

    m_transactionPoll->setInterval(TransactionPollMs);
    connect(m_transactionPoll, &QTimer::timeout, this, &SyncEngine::onTransactionPoll);

    if (m_apiClient) {
        connect(m_apiClient, &TavrAccount::ApiClient::authenticationRequired, this,
            &SyncEngine::onAuthenticationRequired);
    }
}

SyncEngine::~SyncEngine() = default;

// Idle reads as "Synced", which is also what shows when syncNow returns early because nobody is
// signed in.
QString SyncEngine::stateText(SyncState state)
{
    switch (state) {
    case Idle:
        return QStringLiteral("Synced");
    case Syncing:
        return QStringLiteral("Syncing...");
    case Error:
        return QStringLiteral("Sync error");
    case Offline:
        return QStringLiteral("Offline");
    }
    return QStringLiteral("Unknown");
}

// The engine and m_apply must work on the same database, since the transaction opened in
// handlePullResponse is meant to cover the rows m_apply writes.
void SyncEngine::setDatabase(Database *database)
{
    m_database = database;
    m_apply.setDatabase(database);
}

// Zero or a negative value removes the override, and requestTimeout goes back to the value derived
// from the API client.
void SyncEngine::setRequestTimeout(int milliseconds)
{
    m_requestTimeoutMs = std::max(0, milliseconds);
}

int SyncEngine::requestTimeout() const
{
    if (m_requestTimeoutMs > 0)
        return m_requestTimeoutMs;
    const int executor
        = m_apiClient ? m_apiClient->requestTimeout() : TavrAccount::ApiClient::DefaultTimeoutMs;
    // The watchdog has to outlast the client's own timeout several times over, so that an ordinary
    // failure is reported by the client first. With a client timeout of 30000 ms the watchdog
    // waits 4 * 30000 + 5000 = 125000 ms.
    return 4 * executor + 5000;
}

// Starting a running single-shot timer restarts it, so a burst of calls leads to one sync,
// DebounceMs after the last call.
void SyncEngine::scheduleSync()
{
    m_debounceTimer->start();
}

// The timer first fires after a whole interval, hence the direct syncNow. Calling this again
// replaces the interval and restarts the count.
void SyncEngine::startAutoSync(int intervalMs)
{
    m_autoSyncTimer->start(intervalMs);
    syncNow();
}

// Stops only the periodic trigger. A cycle in progress, a debounced sync and work waiting for the
// database all go on.
void SyncEngine::stopAutoSync()
{
    m_autoSyncTimer->stop();
}

void SyncEngine::setState(SyncState state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged(state);
}

// Entry point for the timers and for direct calls. It starts a cycle only when the user is signed
// in, no cycle is running and no transaction is open. An unset isSignedIn callback counts as
// signed in.
void SyncEngine::syncNow()
{
    if (isSignedIn && !isSignedIn()) {
        m_resyncRequested = false;
        m_startWhenFree = false;
        setState(Idle);
        return;
    }
    if (m_cycleRunning) {
        // However many calls arrive during a cycle, they collapse into this one flag, and
        // finishCycle starts a single follow-up cycle for them.
        m_resyncRequested = true;
        return;
    }
    if (databaseBusy()) {
        // Rows written inside an open transaction may still roll back; the
        // cycle starts once it has ended.
        if (!m_startWhenFree)
            qCInfo(lcSync) << "Sync waits for the open database transaction to end";
        m_startWhenFree = true;
        m_transactionPoll->start();
        return;
    }
    startCycle();
}

// Expects the checks of syncNow to have passed. The flags are set before pushChanges because that
// call can go straight on to the pull and send a request before it returns.
void SyncEngine::startCycle()
{
    m_startWhenFree = false;
    m_resyncRequested = false;
    m_cycleRunning = true;
    m_state = Syncing;
    emit stateChanged(Syncing);
    pushChanges();
}

// Successful end of a cycle. m_cycleRunning is cleared before the signals go out, so a slot that
// calls syncNow can start a new cycle instead of only setting the resync flag.
void SyncEngine::finishCycle()
{
    m_cycleRunning = false;
    m_awaitedRequest = 0;
    m_watchdog->stop();
    m_inFlight.clear();
    m_fingerprints.clear();
    setState(Idle);
    emit syncCompleted();
    emit dataChanged();
    if (m_resyncRequested) {
        m_resyncRequested = false;
        // The follow-up starts from the event loop, so it does not run nested inside the reply
        // handler that ended this cycle.
        QTimer::singleShot(0, this, &SyncEngine::syncNow);
    }
}

// Ends the cycle on an error. Rows not yet marked stay pending in their tables and are collected
// again by the next pushChanges, so the rest of the queue need not be kept. m_lastError is set
// before the signals, so slots can already read it.
void SyncEngine::failCycle(const QString &text)
{
    m_cycleRunning = false;
    m_awaitedRequest = 0;
    m_watchdog->stop();
    m_inFlight.clear();
    m_fingerprints.clear();
    m_lastError = text;
    setState(Error);
    emit syncFailed(text);
}

void SyncEngine::onAuthenticationRequired()
{
    setState(Error);
}

bool SyncEngine::databaseBusy() const
{
    return m_database && m_database->inTransaction();
}

// Runs the step at once when the database is free, otherwise queues it for onTransactionPoll. A
// step also queues when others are already waiting, even if the transaction has just ended, so
// that steps run in the order they arrived.
void SyncEngine::whenDatabaseFree(std::function<void()> step)
{
    if (!databaseBusy() && m_deferredSteps.isEmpty()) {
        step();
        return;
    }
    m_deferredSteps.append(std::move(step));
    m_transactionPoll->start();
}

void SyncEngine::onTransactionPoll()
{
    if (databaseBusy())
        return;
    m_transactionPoll->stop();
    // The database is checked again before each step, because a step may leave a transaction open.
    // Each step is taken off the list before it runs, so the list is consistent if the step queues
    // another one.
    while (!m_deferredSteps.isEmpty() && !databaseBusy()) {
        const std::function<void()> step = m_deferredSteps.takeFirst();
        step();
    }
    if (!m_deferredSteps.isEmpty()) {
        m_transactionPoll->start();
        return;
    }
    // Queued steps go first, as they belong to a cycle in progress. The flag is cleared before
    // syncNow, which sets it again if the database has become busy.
    if (m_startWhenFree) {
        m_startWhenFree = false;
        syncNow();
    }
}

// Makes this request the only one whose reply counts. Serials are incremented before use, which
// leaves 0 free to mean that nothing is awaited.
void SyncEngine::armWatchdog(quint64 request)
{
    m_awaitedRequest = request;
    m_watchdog->start(requestTimeout());
}

void SyncEngine::onRequestTimedOut()
{
    if (!m_cycleRunning || m_awaitedRequest == 0)
        return;
    // pushNextBatch empties m_inFlight before it hands over to the pull, so entries here mean the
    // unanswered request was a push. This must be read before failCycle clears the map.
    const bool pushing = !m_inFlight.isEmpty();
    qCWarning(lcSync) << "Sync request got no answer within" << requestTimeout() << "ms";
    // The late reply, should it still come, is dropped by its serial.
    m_awaitedRequest = 0;
    // Status 0 stands for no HTTP answer, which keeps the text in the same form as the other push
    // and pull failures.
    failCycle(pushing ? QStringLiteral("Push failed (HTTP %1)").arg(0)
                      : QStringLiteral("Pull failed (HTTP %1)").arg(0));
}

// ---- push ----------------------------------------------------------------

void SyncEngine::pushChanges()
{
    // Kinds are queued in the same order in which a pulled page is applied: accounts, categories,
    // recurring, transactions, reconciliations.
    QList<QJsonObject> changes;
    for (const Account &row : m_accountRepository->findPendingSync())
        changes.append(SyncPayload::change(row));
    for (const Category &row : m_categoryRepository->findPendingSync())
        changes.append(SyncPayload::change(row));
    for (const RecurringTransaction &row : m_recurringRepository->findPendingSync())
        changes.append(SyncPayload::change(row));
    const QHash<QString, QJsonArray> lines = pendingSplitLines();
    for (const Transaction &row : m_transactionRepository->findPendingSync()) {
        // Split lines travel inside their transaction's change.
        QJsonObject change = SyncPayload::change(row);
        // toObject returns a copy, so the payload has to be put back into the change after the
        // lines are added. A transaction with no entry in lines gets an empty array rather than no
        // field.
        QJsonObject payload = change.value(key("payload")).toObject();
        payload.insert(key("split_lines"), lines.value(row.id));
        change.insert(key("payload"), payload);
        changes.append(change);
    }
    for (const Reconciliation &row : m_reconciliationRepository->findPendingSync())
        changes.append(SyncPayload::change(row));

    m_fingerprints.clear();
    m_nextChange = 0;
    if (changes.isEmpty()) {
        m_pendingChanges.clear();
        startPull();
        return;
    }
    // Fingerprints are taken right after the rows are read and before the first request goes out,
    // so an edit made while waiting for any batch shows up as a difference.
    collectFingerprints();
    qCInfo(lcSync).noquote() << "Pushing" << changes.size() << "changes (in batches of" << PushBatchSize
                             << ")";
    m_pendingChanges = changes;
    pushNextBatch();
}

// Reads the split lines of all pending transactions in one joined query and groups them by
// transaction id, instead of running one query for each transaction.
QHash<QString, QJsonArray> SyncEngine::pendingSplitLines() const
{
    QHash<QString, QJsonArray> lines;
    QSqlQuery query(connectionOf(m_database));
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral(
            "SELECT s.transaction_id, s.id, s.category_id, s.amount, s.memo FROM split_lines s "
            "JOIN transactions t ON t.id = s.transaction_id WHERE t.sync_status = 'pending' ORDER BY s.id")))
        return lines;
    while (query.next()) {
        lines[query.value(0).toString()].append(QJsonObject { { key("id"), query.value(1).toString() },
            { key("category_id"), query.value(2).toString() }, { key("amount"), query.value(3).toLongLong() },
            { key("memo"), query.value(4).toString() } });
    }
    return lines;
}

// Sends the next slice of m_pendingChanges, or starts the pull when the queue is used up. Each
// handled reply calls it again; with a batch size of 100, 250 changes would go up as 100, 100 and
// 50.
void SyncEngine::pushNextBatch()
{
    m_inFlight.clear();
    if (m_nextChange >= m_pendingChanges.size()) {
        m_pendingChanges.clear();
        m_nextChange = 0;
        startPull();
        return;
    }

    // The queue is walked with an index rather than shrunk from the front,
    // so a long queue is never copied.
    const qsizetype count = std::min<qsizetype>(PushBatchSize, m_pendingChanges.size() - m_nextChange);
    QJsonArray batch;
    for (qsizetype i = 0; i < count; ++i) {
        const QJsonObject &change = m_pendingChanges.at(m_nextChange + i);
        batch.append(change);
        m_inFlight.insert(inFlightKey(change.value(key("entity_type")).toString(),
                              change.value(key("entity_id")).toString()),
            change);
    }
    // The index moves on before the reply is known, so a refused change is not sent again in this
    // cycle; its row stays pending for the next one.
    m_nextChange += count;

    qCInfo(lcSync).noquote() << "Push batch:" << count << "changes," << m_pendingChanges.size() - m_nextChange
                             << "remaining";

    const quint64 request = ++m_requestSerial;
    // Armed before the post, so that the awaited serial is already in place whenever the callback
    // runs.
    armWatchdog(request);
    QPointer<SyncEngine> self(this);
    m_apiClient->post(QStringLiteral("/sync/push"), QJsonObject { { key("changes"), batch } },
        [self, request](bool ok, int status, const QJsonObject &body) {
            // Drops the reply if the engine is gone or if the watchdog has already given up on
            // this request.
            if (!self || self->m_awaitedRequest != request)
                return;
            // The reply has arrived, so time spent waiting for an open transaction must not count
            // as a timeout. m_awaitedRequest keeps its value until the handler runs, which is why
            // the queued step can check it again.
            self->m_watchdog->stop();
            self->whenDatabaseFree([self, request, ok, status, body] {
                if (self && self->m_awaitedRequest == request)
                    self->handlePushResponse(ok, status, body);
            });
        });
}

void SyncEngine::handlePushResponse(bool ok, int status, const QJsonObject &body)
{
    m_awaitedRequest = 0;
    if (!ok) {
        failCycle(QStringLiteral("Push failed (HTTP %1)").arg(status));
        return;
    }

    const QJsonArray results = body.value(key("results")).toArray();
    int accepted = 0;
    int refused = 0;
    // Taken once before any row is marked, because marking writes to the rows and would change
    // their fingerprints.
    const QHash<QString, QString> unchanged = unchangedSinceSent();
    const bool batched = m_database && m_database->beginTransaction();
    for (const QJsonValue &value : results) {
        const QJsonObject result = value.toObject();
        const QString resultStatus = SyncPayload::readText(result.value(key("status")));
        const QString entityId = SyncPayload::readText(result.value(key("entity_id")));
        const QString serverId = SyncPayload::readText(result.value(key("server_id")));
        const QString entityType = SyncPayload::readText(result.value(key("entity_type")));
        if (resultStatus == QLatin1String("ok")) {
            ++accepted;
            markAccepted(entityType, entityId, serverId, unchanged);
        } else {
            qCWarning(lcSync).noquote() << "Push result not ok — leaving record pending:" << entityType
                                        << entityId << "status=" << resultStatus
                                        << "message=" << SyncPayload::readText(result.value(key("message")));
            ++refused;
        }
    }
    // All marks of a batch share one transaction. If the commit fails, the marks are rolled back,
    // the rows go up again in a later cycle, and this cycle carries on with the next batch.
    if (batched && !m_database->commit()) {
        m_database->rollback();
        qCWarning(lcSync) << "Could not commit the synced marks of a push batch; the rows stay pending";
    }
    if (refused > 0) {
        qCWarning(lcSync).noquote() << "Push batch:" << accepted << "ok," << refused
                                    << "errors — failed records remain pending for next sync";
    }
    pushNextBatch();
}

void SyncEngine::collectFingerprints()
{
    for (const TableOf &t : SyncTables) {
        QSqlQuery query(connectionOf(m_database));
        query.setForwardOnly(true);
        // The digest covers every column in table order, so the query in unchangedSinceSent must
        // also use SELECT *; a different column list would make every row look edited.
        if (!query.exec(
                QStringLiteral("SELECT * FROM %1 WHERE sync_status = 'pending'").arg(QLatin1String(t.table))))
            continue;
        const int idColumn = query.record().indexOf(QStringLiteral("id"));
        while (query.next()) {
            m_fingerprints.insert(inFlightKey(QLatin1String(t.entityType), query.value(idColumn).toString()),
                fingerprint(query));
        }
    }
}

// Reads the rows of the current batch again and returns those whose digest equals the one taken
// before the push. A row that was edited or deleted, or whose query failed, is left out and so is
// not marked. The value kept is the stored server id, which markAccepted falls back on.
QHash<QString, QString> SyncEngine::unchangedSinceSent() const
{
    // entity type -> ids of the batch
    QHash<QString, QStringList> idsByType;
    for (auto it = m_inFlight.constBegin(); it != m_inFlight.constEnd(); ++it) {
        idsByType[it.value().value(key("entity_type")).toString()].append(
            it.value().value(key("entity_id")).toString());
    }
    QHash<QString, QString> unchanged; // key -> stored server id
    for (auto it = idsByType.constBegin(); it != idsByType.constEnd(); ++it) {
        const QString table = tableFor(it.key());
        if (table.isEmpty())
            continue;
        const QStringList &ids = it.value();
        for (qsizetype from = 0; from < ids.size(); from += PushBatchSize) {
            const QStringList chunk = ids.mid(from, PushBatchSize);
            QStringList marks;
            // Gives one placeholder per id, so three ids become "?,?,?". The ids are bound as
            // values, while the table name has to be part of the text and comes from SyncTables.
            marks.fill(QStringLiteral("?"), chunk.size());
            QSqlQuery query(connectionOf(m_database));
            query.setForwardOnly(true);
            if (!query.prepare(QStringLiteral("SELECT * FROM %1 WHERE id IN (%2)")
                                   .arg(table, marks.join(QLatin1Char(',')))))
                continue;
            for (const QString &id : chunk)
                query.addBindValue(id);
            if (!query.exec())
                continue;
            const int idColumn = query.record().indexOf(QStringLiteral("id"));
            const int serverIdColumn = query.record().indexOf(QStringLiteral("server_id"));
            while (query.next()) {
                const QString rowKey = inFlightKey(it.key(), query.value(idColumn).toString());
                const auto sent = m_fingerprints.constFind(rowKey);
                if (sent != m_fingerprints.constEnd() && sent.value() == fingerprint(query))
                    unchanged.insert(rowKey, query.value(serverIdColumn).toString());
            }
        }
    }
    return unchanged;
}

void SyncEngine::markAccepted(const QString &entityType, const QString &entityId, const QString &serverId,
    const QHash<QString, QString> &unchanged)
{
    const QString rowKey = inFlightKey(entityType, entityId);
    // Only ids that belong to the current batch are accepted, so a result naming some other row
    // cannot mark it as synced.
    if (!m_inFlight.contains(rowKey)) {
        qCWarning(lcSync).noquote() << "Push result for a change that was not sent ignored:" << entityType
                                    << entityId;
        return;
    }
    // The row is marked only while it is still exactly what went up; an edit
    // made while the batch was in flight stays pending for the next cycle.
    const auto current = unchanged.constFind(rowKey);
    if (current == unchanged.constEnd()) {
        qCInfo(lcSync).noquote() << "Row changed while its push was in flight; it stays pending:"
                                 << entityType << entityId;
        return;
    }
    // An answer without a server id keeps the one already stored.
    const QString id = serverId.isEmpty() ? current.value() : serverId;
    if (entityType == QLatin1String("account"))
        m_accountRepository->markSynced(entityId, id);
    else if (entityType == QLatin1String("transaction"))
        m_transactionRepository->markSynced(entityId, id);
    else if (entityType == QLatin1String("category"))
        m_categoryRepository->markSynced(entityId, id);
    else if (entityType == QLatin1String("recurring"))
        m_recurringRepository->markSynced(entityId, id);
    else if (entityType == QLatin1String("reconciliation"))
        m_reconciliationRepository->markSynced(entityId, id);
}

// ---- pull ----------------------------------------------------------------

void SyncEngine::startPull()
{
    const QString since = m_preferencesRepository->value(LastSyncTimestampKey, QString());
    m_pullPageCount = 0;
    pullChanges(since);
}

void SyncEngine::pullChanges(const QString &since)
{
    QUrlQuery query;
    if (!since.isEmpty()) {
        // "+" of a zone offset would read as a space on the server.
        QString value = since;
        value.replace(QLatin1Char('+'), QLatin1String("%2B"));
        query.addQueryItem(QStringLiteral("since"), value);
    }
    query.addQueryItem(QStringLiteral("limit"), QString::number(PullLimit));

    const quint64 request = ++m_requestSerial;
    armWatchdog(request);
    QPointer<SyncEngine> self(this);
    m_apiClient->get(
        QStringLiteral("/sync/pull"),
        [self, request](bool ok, int status, const QJsonObject &body) {
            if (!self || self->m_awaitedRequest != request)
                return;
            self->m_watchdog->stop();
            self->whenDatabaseFree([self, request, ok, status, body] {
                if (self && self->m_awaitedRequest == request)
                    self->handlePullResponse(ok, status, body);
            });
        },
        query);
}

void SyncEngine::handlePullResponse(bool ok, int status, const QJsonObject &body)
{
    m_awaitedRequest = 0;
    if (!ok) {
        failCycle(QStringLiteral("Pull failed (HTTP %1)").arg(status));
        return;
    }

    // The whole page is written in one transaction when one can be opened. If not, batched is
    // false and nothing is committed or rolled back here.
    const bool batched = m_database && m_database->beginTransaction();
    const auto arrayOf = [&body](const char *name) {
        return body.value(key(name)).toArray();
    };
    // The index must be built before the rows are applied, and finishPage has to come after the
    // last array: a row that points to something later on the page can only be stored once that is
    // in.
    m_apply.indexPage(body);
    applyAccounts(arrayOf("accounts"));
    applyCategories(arrayOf("categories"));
    applyRecurring(SyncApply::recurringArray(body));
    applyTransactionChange(arrayOf("transactions"));
    applyReconciliation(arrayOf("reconciliations"));
    const int deferred = m_apply.finishPage();
    if (deferred > 0) {
        qCInfo(lcSync).noquote() << "Pull page:" << deferred
                                 << "rows wait for rows they point to; they are retried after every page";
    }
    // Rows kept from earlier pages and cycles may apply now that this page
    // brought what they point to.
    const int waiting = m_apply.retryWaiting();

    // The server time always moves on: rows that could not be stored wait in
    // the retry list instead of holding back every later change.
    const QString serverTime = SyncPayload::readText(body.value(key("server_time")));
    if (!serverTime.isEmpty())
        m_preferencesRepository->set(LastSyncTimestampKey, serverTime);

    if (batched && !m_database->commit()) {
        m_database->rollback();
        failCycle(tr("The changes from the server could not be saved to the ledger."));
        return;
    }

    if (body.contains(key("integrity")))
        checkIntegrity(body.value(key("integrity")).toObject());

    // Only a real JSON true counts; a missing field or the text "true" ends the paging.
    const bool hasMore = body.value(key("has_more")) == QJsonValue(true);
    ++m_pullPageCount;
    // The page limit bounds a cycle even if the server keeps reporting more. The stored timestamp
    // lets the next cycle go on from there.
    if (hasMore && m_pullPageCount < MaxPullPages) {
        pullChanges(serverTime);
        return;
    }
    // Rows still in the retry list turn the end of the pull into a reported failure, although the
    // pages themselves have been committed and the timestamp has moved on.
    if (waiting > 0) {
        qCWarning(lcSync).noquote() << "Pull done;" << waiting << "rows from the server wait to be stored";
        failCycle(
            tr("%n change(s) from the server could not be saved; they will be retried at the next sync.",
                nullptr, waiting));
        return;
    }
    finishCycle();
}

void SyncEngine::checkIntegrity(const QJsonObject &integrity)
{
    const int server = SyncPayload::readInt(integrity.value(key("category_count")));
    const int local = m_categoryRepository->countActive();
    // A server count below 1 gives nothing to compare and is ignored. A mismatch is only logged;
    // it changes no data and does not fail the cycle.
    if (server >= 1 && server != local) {
        qCWarning(lcSync).noquote() << "Category count mismatch: local=" << local << "server=" << server
                                    << "(informational only — use Force Full Sync if data appears wrong)";
    }
}

// This and the next four functions only name the kind of row. m_apply carries the page's index and
// failed rows from one call to the next, so they belong between indexPage and finishPage.
void SyncEngine::applyAccounts(const QJsonArray &rows)
{
    m_apply.applyArray(SyncApply::Entity::Account, rows);
}

void SyncEngine::applyCategories(const QJsonArray &rows)
{
    m_apply.applyArray(SyncApply::Entity::Category, rows);
}

void SyncEngine::applyRecurring(const QJsonArray &rows)
{
    m_apply.applyArray(SyncApply::Entity::Recurring, rows);
}

void SyncEngine::applyTransactionChange(const QJsonArray &rows)
{
    m_apply.applyArray(SyncApply::Entity::Transaction, rows);
}

void SyncEngine::applyReconciliation(const QJsonArray &rows)
{
    m_apply.applyArray(SyncApply::Entity::Reconciliation, rows);
}

// An empty result can mean either that no row has this server id or that the query failed; the
// caller cannot tell the two apart.
QString SyncEngine::findLocalIdByServerId(const QString &table, const QString &serverId)
{
    // table is always one of the five fixed names, never text from the server.
    QSqlQuery query(QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false));
    if (!query.prepare(QStringLiteral("SELECT id FROM %1 WHERE server_id = ?").arg(table)))
        return QString();
    query.addBindValue(serverId);
    if (!query.exec() || !query.next())
        return QString();
    return query.value(0).toString();
}
