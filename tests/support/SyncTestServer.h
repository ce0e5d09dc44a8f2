#pragma once

#include "HttpTestServer.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <map>
#include <memory>

// A development sync server on loopback: "/sync/push", "/sync/pull" and the
// account-sharing routes over an in-memory store that assigns server ids,
// versions and server times. It either runs its own HttpTestServer or mounts
// its routes under a prefix of another one (FakeAccountService's, so that
// sign-in and sync share one port). Like the real service it refuses a change
// whose version is lower than the one it stores, so that a stale re-upload
// never brings back what another device changed since. Faults for tests: answer request N with a
// status, hold or drop it, refuse chosen ids, serve scripted pull pages.
class SyncTestServer final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SyncTestServer)

public:
    struct StoredRow
    {
        QString entityType;
        QString clientId;
        QString serverId;
        int version = 0;
        qint64 sequence = 0; // position in the change log
        bool deleted = false;
        QString deletedAt;
        QJsonObject payload; // as last pushed
    };
    struct Share
    {
        QString userId;
        QString email;
        QString displayName;
        QString role;
        QString createdAt;
    };
    enum class Fault { Status, Hold, Drop, LoseReply };

    // Runs its own server; call listen().
    explicit SyncTestServer(QObject *parent = nullptr);
    // Mounts the routes at prefix (for example "/sync") of server, which must
    // outlive this object.
    SyncTestServer(HttpTestServer *server, const QString &prefix, QObject *parent = nullptr);
    ~SyncTestServer() override;

    bool listen(quint16 port = 0);
    HttpTestServer &server() { return *m_server; }
    // The base URL to hand to the sync executor.
    QUrl baseUrl() const;
    // A request path as the server sees it: prefix + path.
    QString path(const QString &path) const { return m_prefix + path; }

    // Bearer tokens. Without a token and a validator every request passes.
    void acceptToken(const QString &token) { m_tokens.insert(token); }
    void setTokenValidator(std::function<bool(const QString &token)> validator)
    {
        m_validator = std::move(validator);
    }

    // Request n (1-based, counted over this server's routes) gets the fault.
    void failRequest(int n, int status) { m_faults[n] = { Fault::Status, status }; }
    void holdRequest(int n) { m_faults[n] = { Fault::Hold, 0 }; }
    void dropRequest(int n) { m_faults[n] = { Fault::Drop, 0 }; }
    // Request n is carried out (a push is stored), but its reply never comes:
    // the client gives up after its own time-out.
    void loseReplyOf(int n) { m_faults[n] = { Fault::LoseReply, 0 }; }
    void clearFaults() { m_faults.clear(); }
    // Requests this server has answered or failed so far.
    int requestsSeen() const { return m_requestNumber; }
    // Push results for these entity ids say "error".
    void refuseIds(const QStringList &ids) { m_refused = QSet<QString>(ids.begin(), ids.end()); }
    // Pull requests are answered from these bodies, one each, before the store.
    void scriptPullPages(const QList<QJsonObject> &pages) { m_scriptedPages = pages; }
    // Rows per pull page; 0 honours the client's "limit".
    void setPageSize(int rows) { m_pageSize = rows; }
    // Stored row count per entity type (deleted ones included).
    int rowCount(const QString &entityType) const;
    const StoredRow *row(const QString &entityType, const QString &clientId) const;
    int pushRequestCount() const { return m_server->requestCount(path(QStringLiteral("/sync/push"))); }
    int pullRequestCount() const { return m_server->requestCount(path(QStringLiteral("/sync/pull"))); }
    // Every change object received, in order.
    const QJsonArray &receivedChanges() const { return m_received; }
    void setKeepReceivedChanges(bool keep) { m_keepReceived = keep; }

    // Runs when a push arrives, before it is stored (a test can edit the
    // ledger here, while the request is in flight).
    std::function<void(const QJsonArray &changes)> beforePush;
    // Runs when a pull arrives, before it is answered.
    std::function<void()> beforePull;
    // May rewrite the results of a push before they are sent.
    std::function<void(QJsonArray &results)> editPushResults;

    // Sharing state per ledger account id.
    QHash<QString, QList<Share>> shares;

    // Adds a row as if another device had pushed it; returns its server id.
    QString putRow(const QString &entityType, const QJsonObject &payload, int version = 1);
    // The server time text the store is at now.
    QString currentServerTime() const { return timeText(m_sequence); }

private:
    void installRoutes();
    HttpResponse handle(const HttpRequest &request);
    HttpResponse handlePush(const HttpRequest &request);
    HttpResponse handlePull(const HttpRequest &request);
    HttpResponse handleAccounts(const HttpRequest &request);
    bool authorized(const HttpRequest &request) const;
    QJsonObject serverRow(const StoredRow &row) const;
    QString timeText(qint64 sequence) const;
    qint64 sequenceOf(const QString &time, bool *ok) const;
    QJsonObject applyChange(const QJsonObject &change);

    std::unique_ptr<HttpTestServer> m_ownServer;
    HttpTestServer *m_server;
    QString m_prefix;
    QSet<QString> m_tokens;
    std::function<bool(const QString &)> m_validator;
    QHash<int, QPair<Fault, int>> m_faults;
    int m_requestNumber = 0;
    QSet<QString> m_refused;
    QList<QJsonObject> m_scriptedPages;
    int m_pageSize = 0;
    qint64 m_epochMs;
    qint64 m_sequence = 0;
    int m_serial = 0;
    // Key "type/client_id".
    QHash<QString, StoredRow> m_rows;
    // sequence -> key, the change log in order.
    std::map<qint64, QString> m_log;
    QJsonArray m_received;
    bool m_keepReceived = false;
};
