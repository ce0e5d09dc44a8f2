/*
 * Answers push, pull and account-sharing requests from memory. Each request passes one entry point
 * that numbers it, applies a planned fault, checks the bearer token and picks the handler by path.
 * A stored change gets the next sequence number, and the change log maps that number to the row.
 * Pulls walk the log from the client's last server time, which is the sequence written as a
 * timestamp. Rows added directly by a test take the same path as pushed ones, so both follow the
 * same version rules.
 */
#include "SyncTestServer.h"

#include <QDateTime>
#include <QUuid>

#include <algorithm>

namespace {

const QStringList EntityTypes { QStringLiteral("account"), QStringLiteral("category"),
    QStringLiteral("recurring"), QStringLiteral("transaction"), QStringLiteral("reconciliation") };

// Plurals are irregular, so they are looked up. The last return also takes unknown types, but
// applyChange() lets only the five listed types into the store.
QString arrayName(const QString &entityType)
{
    if (entityType == QLatin1String("account"))
        return QStringLiteral("accounts");
    if (entityType == QLatin1String("category"))
        return QStringLiteral("categories");
    if (entityType == QLatin1String("recurring"))
        return QStringLiteral("recurring_transactions");
    if (entityType == QLatin1String("transaction"))
        return QStringLiteral("transactions");
    return QStringLiteral("reconciliations");
}

HttpResponse error(int status, const QString &text)
{
    return HttpResponse::json(status, QJsonObject { { QStringLiteral("error"), text } });
}

// None of the entity types holds a "/", so a key stays unique even when the id has one:
// "account/a/b" can only be account "a/b".
QString rowKey(const QString &entityType, const QString &clientId)
{
    return entityType + QLatin1Char('/') + clientId;
}

} // namespace

// m_ownServer is declared before m_server, so it already exists when its pointer is taken here.
// The epoch is cut to a whole second, which leaves the sequence readable in the milliseconds of
// early server times.
SyncTestServer::SyncTestServer(QObject *parent)
    : QObject(parent)
    , m_ownServer(std::make_unique<HttpTestServer>())
    , m_server(m_ownServer.get())
    , m_epochMs(QDateTime::currentMSecsSinceEpoch() / 1000 * 1000)
{
    installRoutes();
}

// m_ownServer stays null here, so listen() returns false: the owner of the given server starts it.
SyncTestServer::SyncTestServer(HttpTestServer *server, const QString &prefix, QObject *parent)
    : QObject(parent)
    , m_server(server)
    , m_prefix(prefix)
    , m_epochMs(QDateTime::currentMSecsSinceEpoch() / 1000 * 1000)
{
    installRoutes();
}

SyncTestServer::~SyncTestServer() = default;

bool SyncTestServer::listen(quint16 port)
{
    return m_ownServer && m_ownServer->listen(port);
}

QUrl SyncTestServer::baseUrl() const
{
    return m_server->url(m_prefix);
}

// Both patterns lead to the same handler, so fault numbers count sync and sharing requests
// together. The handlers capture this, so requests may arrive only while this object lives.
void SyncTestServer::installRoutes()
{
    m_server->route(
        "*", m_prefix + QStringLiteral("/sync/*"), [this](const HttpRequest &r) { return handle(r); });
    m_server->route(
        "*", m_prefix + QStringLiteral("/accounts/*"), [this](const HttpRequest &r) { return handle(r); });
}

int SyncTestServer::rowCount(const QString &entityType) const
{
    return int(std::count_if(m_rows.cbegin(), m_rows.cend(),
        [&entityType](const StoredRow &row) { return row.entityType == entityType; }));
}

// The pointer leads into the hash and holds only until the store next changes. Deleted rows are
// found too, with their deleted flag set.
const SyncTestServer::StoredRow *SyncTestServer::row(const QString &entityType, const QString &clientId) const
{
    const auto it = m_rows.constFind(rowKey(entityType, clientId));
    return it == m_rows.constEnd() ? nullptr : &it.value();
}

// One sequence step is one millisecond: with an epoch of 12:00:00.000, sequence 7 reads
// 12:00:00.007. The text must keep its milliseconds, or sequenceOf() could not get the number
// back.
QString SyncTestServer::timeText(qint64 sequence) const
{
    return QDateTime::fromMSecsSinceEpoch(m_epochMs + sequence, Qt::UTC).toString(Qt::ISODateWithMs);
}

qint64 SyncTestServer::sequenceOf(const QString &time, bool *ok) const
{
    const QDateTime parsed = QDateTime::fromString(time, Qt::ISODateWithMs);
    *ok = parsed.isValid();
    // A time before the epoch counts as sequence 0, so such a client gets the whole log.
    return parsed.isValid() ? std::max<qint64>(0, parsed.toMSecsSinceEpoch() - m_epochMs) : 0;
}

bool SyncTestServer::authorized(const HttpRequest &request) const
{
    if (m_tokens.isEmpty() && !m_validator)
        return true;
    const QByteArray header = request.header("authorization");
    if (!header.startsWith("Bearer "))
        return false;
    const QString token = QString::fromUtf8(header.mid(7));
    // Either source is enough: a token missing from the set can still pass the validator.
    return m_tokens.contains(token) || (m_validator && m_validator(token));
}

HttpResponse SyncTestServer::handle(const HttpRequest &request)
{
    // Counted before the token check and the routing, so requests that end in 401 or 404 use up a
    // number as well.
    const int number = ++m_requestNumber;
    const auto fault = m_faults.constFind(number);
    bool loseReply = false;
    if (fault != m_faults.constEnd()) {
        switch (fault->first) {
        case Fault::LoseReply:
            // The only fault that lets the request run on; the others return here, before anything
            // is stored.
            loseReply = true;
            break;
        case Fault::Hold:
            return HttpResponse::held();
        case Fault::Drop:
            return HttpResponse::dropped();
        case Fault::Status:
            return error(fault->second, QStringLiteral("injected failure"));
        }
    }
    if (!authorized(request))
        return error(401, QStringLiteral("unauthorized"));

    // Without the prefix the routes read the same for both kinds of server: with prefix "/sync",
    // "/sync/sync/push" becomes "/sync/push".
    const QString local = request.path.mid(m_prefix.size());
    HttpResponse response = error(404, QStringLiteral("not found"));
    if (local == QLatin1String("/sync/push") && request.method == "POST")
        response = handlePush(request);
    else if (local == QLatin1String("/sync/pull") && request.method == "GET")
        response = handlePull(request);
    else if (local.startsWith(QLatin1String("/accounts/")))
        response = handleAccounts(request);
    return loseReply ? HttpResponse::held() : response;
}

// Stores one change and returns its result object. All refusals come before the first write, so a
// refused change leaves row, log and sequence as they were.
QJsonObject SyncTestServer::applyChange(const QJsonObject &change)
{
    const QString entityType = change.value(QLatin1String("entity_type")).toString();
    const QString entityId = change.value(QLatin1String("entity_id")).toString();
    QJsonObject result { { QStringLiteral("entity_type"), entityType },
        { QStringLiteral("entity_id"), entityId } };
    const auto refuse = [&result](const QString &message) {
        result.insert(QStringLiteral("status"), QStringLiteral("error"));
        result.insert(QStringLiteral("message"), message);
        return result;
    };
    if (!EntityTypes.contains(entityType))
        return refuse(QStringLiteral("unknown entity type"));
    if (entityId.isEmpty())
        return refuse(QStringLiteral("entity_id is required"));
    if (m_refused.contains(entityId))
        return refuse(QStringLiteral("refused by the test server"));
    const QString action = change.value(QLatin1String("action")).toString();
    if (action != QLatin1String("upsert") && action != QLatin1String("delete"))
        return refuse(QStringLiteral("unknown action"));

    const QString key = rowKey(entityType, entityId);
    auto it = m_rows.find(key);
    const int sentVersion = change.value(QLatin1String("version")).toInt();
    // A delete for an unknown id also creates a row, so that later pulls report the deletion. The
    // first version is at least 1, even when the change sends none.
    if (it == m_rows.end()) {
        StoredRow row;
        row.entityType = entityType;
        row.clientId = entityId;
        row.serverId = QStringLiteral("srv-%1").arg(++m_serial);
        row.version = std::max(1, sentVersion);
        it = m_rows.insert(key, row);
    } else {
        // With version 3 stored, a sent 2 is refused, a sent 3 is stored as 4 and a sent 7 as 7.
        // An equal version is accepted, and the stored version rises with each accepted change.
        if (sentVersion < it->version)
            return refuse(QStringLiteral("stale: version %1 is older than the stored %2")
                              .arg(sentVersion)
                              .arg(it->version));
        it->version = std::max(it->version + 1, sentVersion);
        // Removes the old log entry while the row still knows its sequence. Each row is thus in
        // the log once, at its latest change, and a pull never sends it twice in one pass.
        m_log.erase(it->sequence);
    }
    it->payload = change.value(QLatin1String("payload")).toObject();
    it->deleted = action == QLatin1String("delete");
    it->deletedAt = it->deleted ? it->payload.value(QLatin1String("deleted_at")).toString() : QString();
    if (it->deleted && it->deletedAt.isEmpty())
        it->deletedAt = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
    it->sequence = ++m_sequence;
    m_log.emplace(it->sequence, key);

    result.insert(QStringLiteral("status"), QStringLiteral("ok"));
    result.insert(QStringLiteral("server_id"), it->serverId);
    return result;
}

// A non-empty "deleted_at" in the payload makes this a delete. The version rule applies here too:
// over a row stored at version 2, the default version 1 is refused and the returned id is empty.
// The push hooks and the list of received changes are not involved.
QString SyncTestServer::putRow(const QString &entityType, const QJsonObject &payload, int version)
{
    const QString clientId = payload.value(QLatin1String("client_id")).toString();
    const bool deleted = !payload.value(QLatin1String("deleted_at")).toString().isEmpty();
    const QJsonObject result = applyChange(QJsonObject { { QStringLiteral("entity_type"), entityType },
        { QStringLiteral("entity_id"), clientId },
        { QStringLiteral("action"), deleted ? QStringLiteral("delete") : QStringLiteral("upsert") },
        { QStringLiteral("version"), version }, { QStringLiteral("payload"), payload } });
    return result.value(QLatin1String("server_id")).toString();
}

HttpResponse SyncTestServer::handlePush(const HttpRequest &request)
{
    const QJsonDocument document = QJsonDocument::fromJson(request.body);
    if (!document.isObject() || !document.object().value(QLatin1String("changes")).isArray())
        return error(400, QStringLiteral("changes must be an array"));
    const QJsonArray changes = document.object().value(QLatin1String("changes")).toArray();
    // An unusable batch is refused as a whole, before the hook runs or anything is stored.
    if (changes.isEmpty() || changes.size() > 500)
        return error(400, QStringLiteral("between 1 and 500 changes per request"));

    // Rows the hook adds with putRow() are in the store before this batch, so a pushed change can
    // turn out stale against them.
    if (beforePush)
        beforePush(changes);
    QJsonArray results;
    for (const QJsonValue &value : changes) {
        if (m_keepReceived)
            m_received.append(value);
        // Changes stand alone: one that is refused gets an "error" result at its place, the rest
        // are stored, and the reply is still 200.
        results.append(applyChange(value.toObject()));
    }
    if (editPushResults)
        editPushResults(results);
    return HttpResponse::json(200, QJsonObject { { QStringLiteral("results"), results } });
}

// The payload goes back as pushed, except for the fields the server decides. These overwrite
// whatever the client sent, and the server id travels as "id".
QJsonObject SyncTestServer::serverRow(const StoredRow &row) const
{
    QJsonObject out = row.payload;
    out.remove(QLatin1String("server_id"));
    out.insert(QStringLiteral("id"), row.serverId);
    out.insert(QStringLiteral("client_id"), row.clientId);
    out.insert(QStringLiteral("version"), row.version);
    if (row.deleted)
        out.insert(QStringLiteral("deleted_at"), row.deletedAt);
    else
        out.remove(QLatin1String("deleted_at"));
    return out;
}

HttpResponse SyncTestServer::handlePull(const HttpRequest &request)
{
    if (beforePull)
        beforePull();
    // A scripted page goes out unchanged, without a look at "since" or the limit. The store
    // answers again once the pages run out.
    if (!m_scriptedPages.isEmpty())
        return HttpResponse::json(200, m_scriptedPages.takeFirst());

    qint64 since = 0;
    const QString sinceText = request.query.queryItemValue(QStringLiteral("since"), QUrl::FullyDecoded);
    if (!sinceText.isEmpty()) {
        bool ok = false;
        since = sequenceOf(sinceText, &ok);
        if (!ok)
            return error(400, QStringLiteral("since is not a server time"));
    }
    // The test's page size wins over the client's "limit"; a missing, unreadable or non-positive
    // limit ends up as 200.
    int limit = m_pageSize;
    if (limit <= 0)
        limit = request.query.queryItemValue(QStringLiteral("limit")).toInt();
    if (limit <= 0)
        limit = 200;

    QHash<QString, QJsonArray> arrays;
    int taken = 0;
    qint64 last = m_sequence;
    bool hasMore = false;
    // upper_bound() starts after since, so the row a client saw last is not repeated. Finding one
    // more row than the limit sets has_more: exactly limit rows left means no further page.
    for (auto it = m_log.upper_bound(since); it != m_log.end(); ++it) {
        if (taken == limit) {
            hasMore = true;
            break;
        }
        const StoredRow &row = m_rows.value(it->second);
        arrays[arrayName(row.entityType)].append(serverRow(row));
        // A cut page reports the sequence of its last row as server time. With entries 4, 5 and 9
        // and a limit of 2, the client gets 4 and 5, asks again from 5 and receives 9.
        last = it->first;
        ++taken;
    }
    if (!hasMore)
        last = m_sequence;

    // Counted over the whole store, not this page, so the client's own count can match only after
    // the last page.
    int liveCategories = 0;
    for (const StoredRow &row : m_rows) {
        if (row.entityType == QLatin1String("category") && !row.deleted)
            ++liveCategories;
    }
    QJsonObject body;
    // Types without changes are sent as empty arrays, so all five keys are present.
    for (const QString &type : EntityTypes)
        body.insert(arrayName(type), arrays.value(arrayName(type)));
    body.insert(QStringLiteral("server_time"), timeText(last));
    body.insert(QStringLiteral("has_more"), hasMore);
    body.insert(
        QStringLiteral("integrity"), QJsonObject { { QStringLiteral("category_count"), liveCategories } });
    return HttpResponse::json(200, body);
}

HttpResponse SyncTestServer::handleAccounts(const HttpRequest &request)
{
    // Paths arrive decoded, so an id may itself hold a "/": the route words
    // are matched from the end.
    const QString rest = request.path.mid(m_prefix.size() + int(qstrlen("/accounts/")));
    if (request.method == "GET" && rest.endsWith(QLatin1String("/members"))) {
        // "a/b/members" gives account "a/b". An unknown account gets an empty list, not an error.
        const QString accountId = rest.chopped(int(qstrlen("/members")));
        QJsonArray members;
        for (const Share &share : shares.value(accountId)) {
            members.append(QJsonObject { { QStringLiteral("user_id"), share.userId },
                { QStringLiteral("email"), share.email },
                { QStringLiteral("display_name"), share.displayName }, { QStringLiteral("role"), share.role },
                { QStringLiteral("created_at"), share.createdAt } });
        }
        return HttpResponse::json(200, QJsonObject { { QStringLiteral("members"), members } });
    }
    if (request.method == "POST" && rest.endsWith(QLatin1String("/share"))) {
        const QString accountId = rest.chopped(int(qstrlen("/share")));
        const QJsonObject body = request.json();
        Share share;
        share.userId = body.value(QLatin1String("user_id")).toString();
        share.email = body.value(QLatin1String("email")).toString();
        share.role = body.value(QLatin1String("role")).toString();
        share.createdAt = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
        if (share.userId.isEmpty())
            return error(400, QStringLiteral("user_id is required"));
        QList<Share> &list = shares[accountId];
        // A user can be in an account's list once; a second share gets 409 and leaves the first
        // role untouched.
        for (const Share &existing : list) {
            if (existing.userId == share.userId)
                return error(409, QStringLiteral("Already shared with this member"));
        }
        list.append(share);
        return HttpResponse::json(200, QJsonObject { { QStringLiteral("ok"), true } });
    }
    // The last "/share/" splits account from member: "a/b/share/u1" gives "a/b" and "u1". A marker
    // at 0 would mean an empty account id, which falls through to 404.
    const qsizetype marker = rest.lastIndexOf(QLatin1String("/share/"));
    if (request.method == "DELETE" && marker > 0) {
        const QString accountId = rest.left(marker);
        const QString memberId = rest.mid(marker + qsizetype(qstrlen("/share/")));
        QList<Share> &list = shares[accountId];
        for (qsizetype i = 0; i < list.size(); ++i) {
            if (list.at(i).userId == memberId) {
                list.removeAt(i);
                return HttpResponse::text(204, QByteArray());
            }
        }
        return error(404, QStringLiteral("no such share"));
    }
    return error(404, QStringLiteral("not found"));
}
