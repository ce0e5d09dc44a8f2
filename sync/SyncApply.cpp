// How a pulled row is written, so that every device that has seen the same
// server rows holds the same ledger, whatever order they arrived in:
//
// - The local row is the one with the row's "client_id"; failing that the one
//   with its server id ("id"). A row new to this ledger is stored under its
//   "client_id", or, when the server sends none, under an id derived from
//   the server id (the same on every device).
// - Every pulled row is stored, a deleted one too (as a deleted row), so that
//   live rows on any device can point to it and every device holds the same
//   rows.
// - A local row still waiting for its push (pending) is kept while its
//   version is at least the server's; the push that follows sends it, and the
//   server takes it or refuses it as stale. Otherwise the server's row wins in
//   every field: account (a move), creation, change and deletion time (a live
//   server row undeletes, a deleted one deletes), version and server id. The
//   row is then synced. A synced local row newer than the server's row stays.
// - A server deletion of a row that was live here is written, and then the row
//   is deleted locally once more (pending, a raised version), so that the
//   deletion goes up again from this device; reconciliations are deleted as
//   the server says and not sent again.
// - A transaction row with "split_lines" replaces its split lines in the same
//   SQL unit as the row; one without the key leaves the lines as they are.
//   The lines' own creation and change times are this ledger's (they do not
//   travel); they take the transaction's change time.
// - A row whose key date is broken (before 2000, empty or unreadable) is
//   skipped with a warning.
// - A row that cannot be stored yet (its account, category or parent is not
//   here) is tried again after the rest of its page, then kept in the retry
//   list (table sync_retry), which is tried again after every page and at
//   every cycle, in entity order, until it applies or a newer copy of the row
//   arrives. A row that still fails once everything it points to is here is
//   logged once with its entity and id. The server time moves on all the same.
// - A row already stored exactly as the server has it is not written again.

#include "SyncApply.h"

#include "SyncLog.h"
#include "SyncPayload.h"

#include "AccountRepository.h"
#include "CategoryRepository.h"
#include "Database.h"
#include "ReconciliationRepository.h"
#include "RecurringRepository.h"
#include "TransactionRepository.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QSqlQuery>
#include <QUuid>

#include <algorithm>
#include <optional>
#include <type_traits>

namespace {

QLatin1String key(const char *name)
{
    return QLatin1String(name);
}

constexpr int LookupChunk = 500;

// The namespace of ids given to server rows that carry no client id.
const QUuid &serverRowNamespace()
{
    static const QUuid ns(QStringLiteral("{5b0f6d8e-3c41-4a7e-9d2b-7e1c0a4f8b63}"));
    return ns;
}

const SyncApply::Entity AllEntities[] = { SyncApply::Entity::Account, SyncApply::Entity::Category,
    SyncApply::Entity::Recurring, SyncApply::Entity::Transaction, SyncApply::Entity::Reconciliation };

std::optional<SyncApply::Entity> entityFromName(const QString &name)
{
    for (SyncApply::Entity entity : AllEntities) {
        if (SyncApply::entityTypeName(entity) == name)
            return entity;
    }
    return std::nullopt;
}

// The parts of a row that a write sets; sync status and the split lines are
// left out.
template<typename Record> QJsonObject comparable(const Record &record)
{
    QJsonObject change = SyncPayload::change(record);
    change.remove(key("action"));
    return change;
}

bool brokenDate(const QDate &date)
{
    return !date.isValid() || date.year() < 2000;
}

// Missing times are filled the same way on every device.
template<typename Record> void fillTimes(Record &record, const std::optional<Record> &existing)
{
    if (!record.createdAt.isValid())
        record.createdAt = existing ? existing->createdAt : record.updatedAt;
    if (!record.updatedAt.isValid())
        record.updatedAt = record.createdAt;
    if (!record.createdAt.isValid()) {
        record.createdAt = QDateTime::currentDateTimeUtc();
        record.updatedAt = record.createdAt;
    }
}

struct LineSet
{
    bool present = false;
    QList<QJsonObject> lines;
};

LineSet linesOf(const QJsonObject &row)
{
    LineSet set;
    const QJsonValue value = row.value(key("split_lines"));
    if (!value.isArray())
        return set;
    set.present = true;
    for (const QJsonValue &line : value.toArray())
        set.lines.append(line.toObject());
    return set;
}

QJsonObject lineJson(const QString &id, const QString &categoryId, qint64 amount, const QString &memo)
{
    return QJsonObject { { key("id"), id }, { key("category_id"), categoryId }, { key("amount"), amount },
        { key("memo"), memo } };
}

QJsonObject normalLine(const QJsonObject &line)
{
    return lineJson(SyncPayload::readText(line.value(key("id"))),
        SyncPayload::readText(line.value(key("category_id"))),
        SyncPayload::readInt64(line.value(key("amount"))), SyncPayload::readText(line.value(key("memo"))));
}

} // namespace

SyncApply::SyncApply(AccountRepository *accounts, TransactionRepository *transactions,
    CategoryRepository *categories, RecurringRepository *recurring, ReconciliationRepository *reconciliations)
    : m_accounts(accounts)
    , m_transactions(transactions)
    , m_categories(categories)
    , m_recurring(recurring)
    , m_reconciliations(reconciliations)
{ }

QSqlDatabase SyncApply::connection() const
{
    return m_database ? m_database->database()
                      : QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
}

QString SyncApply::tableName(Entity entity)
{
    switch (entity) {
    case Entity::Account:
        return QStringLiteral("accounts");
    case Entity::Category:
        return QStringLiteral("categories");
    case Entity::Recurring:
        return QStringLiteral("recurring_transactions");
    case Entity::Transaction:
        return QStringLiteral("transactions");
    case Entity::Reconciliation:
        return QStringLiteral("reconciliations");
    }
    return QString();
}

QString SyncApply::entityTypeName(Entity entity)
{
    switch (entity) {
    case Entity::Account:
        return QStringLiteral("account");
    case Entity::Category:
        return QStringLiteral("category");
    case Entity::Recurring:
        return QStringLiteral("recurring");
    case Entity::Transaction:
        return QStringLiteral("transaction");
    case Entity::Reconciliation:
        return QStringLiteral("reconciliation");
    }
    return QString();
}

QJsonArray SyncApply::recurringArray(const QJsonObject &body)
{
    return body.contains(key("recurring_transactions")) ? body.value(key("recurring_transactions")).toArray()
                                                        : body.value(key("recurring")).toArray();
}

void SyncApply::indexPage(const QJsonObject &body)
{
    m_pageIndex.clear();
    m_waitingKeysRead = false;
    for (Entity entity : AllEntities) {
        QJsonArray rows;
        switch (entity) {
        case Entity::Account:
            rows = body.value(key("accounts")).toArray();
            break;
        case Entity::Category:
            rows = body.value(key("categories")).toArray();
            break;
        case Entity::Recurring:
            rows = recurringArray(body);
            break;
        case Entity::Transaction:
            rows = body.value(key("transactions")).toArray();
            break;
        case Entity::Reconciliation:
            rows = body.value(key("reconciliations")).toArray();
            break;
        }
        QStringList clientIds;
        QStringList serverIds;
        for (const QJsonValue &value : rows) {
            const QJsonObject row = value.toObject();
            const QString clientId = SyncPayload::readText(row.value(key("client_id")));
            const QString serverId = SyncPayload::readText(row.value(key("id")));
            if (!clientId.isEmpty())
                clientIds.append(clientId);
            if (!serverId.isEmpty())
                serverIds.append(serverId);
        }
        PageIndex index;
        const QString table = tableName(entity);
        const auto lookUp = [&](const char *column, const QStringList &values) {
            for (qsizetype from = 0; from < values.size(); from += LookupChunk) {
                const QStringList chunk = values.mid(from, LookupChunk);
                QStringList marks;
                marks.fill(QStringLiteral("?"), chunk.size());
                QSqlQuery query(connection());
                query.setForwardOnly(true);
                if (!query.prepare(QStringLiteral("SELECT id, server_id FROM %1 WHERE %2 IN (%3)")
                                       .arg(table, QLatin1String(column), marks.join(QLatin1Char(',')))))
                    return false;
                for (const QString &v : chunk)
                    query.addBindValue(v);
                if (!query.exec())
                    return false;
                while (query.next()) {
                    const QString id = query.value(0).toString();
                    index.ids.insert(id);
                    const QString serverId = query.value(1).toString();
                    if (!serverId.isEmpty() && !index.localIdByServerId.contains(serverId))
                        index.localIdByServerId.insert(serverId, id);
                }
            }
            return true;
        };
        // Without a complete index the rows are looked up one by one.
        if (lookUp("id", clientIds) && lookUp("server_id", serverIds))
            m_pageIndex.insert(int(entity), index);
    }
}

QString SyncApply::localIdByServerId(Entity entity, const QString &serverId) const
{
    QSqlQuery query(connection());
    if (!query.prepare(QStringLiteral("SELECT id FROM %1 WHERE server_id = ?").arg(tableName(entity))))
        return QString();
    query.addBindValue(serverId);
    if (!query.exec() || !query.next())
        return QString();
    return query.value(0).toString();
}

bool SyncApply::exists(const char *table, const QString &id) const
{
    QSqlQuery query(connection());
    query.prepare(QStringLiteral("SELECT 1 FROM %1 WHERE id = ?").arg(QLatin1String(table)));
    query.addBindValue(id);
    return query.exec() && query.next();
}

QStringList SyncApply::missingReferences(Entity entity, const QJsonObject &row) const
{
    QStringList missing;
    const auto need = [&](const char *table, const char *column) {
        const QString id = SyncPayload::readText(row.value(QLatin1String(column)));
        if (!id.isEmpty() && !exists(table, id))
            missing.append(id);
    };
    switch (entity) {
    case Entity::Account:
        break;
    case Entity::Category:
        need("categories", "parent_id");
        break;
    case Entity::Recurring:
        need("accounts", "account_id");
        need("categories", "category_id");
        break;
    case Entity::Transaction:
        need("accounts", "account_id");
        need("categories", "category_id");
        for (const QJsonObject &line : linesOf(row).lines) {
            const QString id = SyncPayload::readText(line.value(key("category_id")));
            if (!id.isEmpty() && !exists("categories", id))
                missing.append(id);
        }
        break;
    case Entity::Reconciliation:
        need("accounts", "account_id");
        break;
    }
    return missing;
}

namespace {

template<typename Record, typename Repository, typename Lookup>
std::optional<Record> resolveLocal(Record &record, const QString &clientId, Repository *repository,
    const Lookup &findByServerId, const QSet<QString> *knownIds)
{
    std::optional<Record> existing;
    record.id = clientId;
    if (!clientId.isEmpty() && (!knownIds || knownIds->contains(clientId)))
        existing = repository->findById(clientId);
    if (!existing && !record.serverId.isEmpty()) {
        const QString localId = findByServerId(record.serverId);
        if (!localId.isEmpty()) {
            record.id = localId;
            existing = repository->findById(localId);
        }
    }
    if (record.id.isEmpty() && !record.serverId.isEmpty())
        record.id = QUuid::createUuidV5(serverRowNamespace(), record.serverId.toUtf8())
                        .toString(QUuid::WithoutBraces);
    if (record.id.isEmpty())
        record.id = QUuid::createUuidV5(serverRowNamespace(), QUuid::createUuid().toByteArray())
                        .toString(QUuid::WithoutBraces);
    return existing;
}

enum class Decision { Keep, Write };

template<typename Record> Decision decide(const Record &record, const std::optional<Record> &existing)
{
    if (!existing)
        return Decision::Write;
    if (existing->syncStatus == SyncStatus::Pending)
        return existing->version >= record.version ? Decision::Keep : Decision::Write;
    return existing->version > record.version ? Decision::Keep : Decision::Write;
}

} // namespace

SyncApply::Outcome SyncApply::applyRow(Entity entity, const QJsonObject &row)
{
    const QString clientId = SyncPayload::readText(row.value(key("client_id")));
    const auto indexed = m_pageIndex.constFind(int(entity));
    const PageIndex *index = indexed == m_pageIndex.constEnd() ? nullptr : &indexed.value();
    const auto byServerId = [this, entity, index](const QString &serverId) {
        return index ? index->localIdByServerId.value(serverId) : localIdByServerId(entity, serverId);
    };
    const QSet<QString> *knownIds = index ? &index->ids : nullptr;

    // Writes the record (and for transactions its lines) when the rules say
    // so; true when nothing failed.
    const auto write = [&](auto &record, const auto &existing, auto *repository, auto deletesAgain,
                           bool &written) -> bool {
        written = false;
        fillTimes(record, existing);
        if (decide(record, existing) == Decision::Keep)
            return true;
        const bool deletedHere
            = decltype(deletesAgain)::value && record.deletedAt && existing && !existing->deletedAt;
        const bool sameRow = existing && existing->syncStatus == SyncStatus::Synced
            && comparable(*existing) == comparable(record);
        if (sameRow && !deletedHere)
            return true;
        // A new live row goes in as a local one would; everything else is
        // written in every column.
        if (!existing && !record.deletedAt) {
            if (!repository->insert(record))
                return false;
        } else if (!sameRow && !repository->storeSynced(record)) {
            return false;
        }
        written = true;
        if constexpr (decltype(deletesAgain)::value) {
            if (deletedHere)
                return repository->softDelete(record.id);
        }
        return true;
    };

    bool written = false;
    bool ok = true;
    switch (entity) {
    case Entity::Account: {
        Account record = SyncPayload::accountFromServer(row);
        auto existing = resolveLocal(record, clientId, m_accounts, byServerId, knownIds);
        ok = write(record, existing, m_accounts, std::true_type(), written);
        break;
    }
    case Entity::Category: {
        Category record = SyncPayload::categoryFromServer(row);
        auto existing = resolveLocal(record, clientId, m_categories, byServerId, knownIds);
        ok = write(record, existing, m_categories, std::true_type(), written);
        break;
    }
    case Entity::Recurring: {
        RecurringTransaction record = SyncPayload::recurringFromServer(row);
        auto existing = resolveLocal(record, clientId, m_recurring, byServerId, knownIds);
        if (brokenDate(record.nextDueDate)) {
            qCWarning(lcSync).noquote()
                << "applyRecurring: skipping server record with broken nextDueDate:" << record.id
                << record.payee << record.nextDueDate.toString(Qt::ISODate);
            return Outcome::Skipped;
        }
        ok = write(record, existing, m_recurring, std::true_type(), written);
        break;
    }
    case Entity::Transaction: {
        Transaction record = SyncPayload::transactionFromServer(row);
        auto existing = resolveLocal(record, clientId, m_transactions, byServerId, knownIds);
        if (brokenDate(record.date)) {
            qCWarning(lcSync).noquote()
                << "applyTransactionChange: skipping server record with broken date:" << record.id
                << record.payee << record.date.toString(Qt::ISODate);
            return Outcome::Skipped;
        }
        const LineSet lines = linesOf(row);
        fillTimes(record, existing);
        // The row and its lines are one unit: both are stored or neither.
        const bool unit = lines.present && m_database && m_database->beginTransaction();
        ok = write(record, existing, m_transactions, std::true_type(), written);
        const bool serverWins = decide(record, existing) == Decision::Write;
        if (ok && lines.present && serverWins) {
            QList<QJsonObject> stored;
            {
                QSqlQuery query(connection());
                query.setForwardOnly(true);
                query.prepare(QStringLiteral(
                    "SELECT id, category_id, amount, memo FROM split_lines WHERE transaction_id = ? ORDER BY id"));
                query.addBindValue(record.id);
                if (query.exec()) {
                    while (query.next())
                        stored.append(lineJson(query.value(0).toString(), query.value(1).toString(),
                            query.value(2).toLongLong(), query.value(3).toString()));
                }
            }
            QList<QJsonObject> wanted;
            for (const QJsonObject &line : lines.lines)
                wanted.append(normalLine(line));
            std::sort(wanted.begin(), wanted.end(), [](const QJsonObject &a, const QJsonObject &b) {
                return a.value(key("id")).toString() < b.value(key("id")).toString();
            });
            if (stored != wanted) {
                QSqlQuery remove(connection());
                remove.prepare(QStringLiteral("DELETE FROM split_lines WHERE transaction_id = ?"));
                remove.addBindValue(record.id);
                ok = remove.exec();
                const QString time = SyncPayload::dateTimeText(record.updatedAt);
                for (const QJsonObject &line : wanted) {
                    if (!ok)
                        break;
                    QSqlQuery insert(connection());
                    insert.prepare(QStringLiteral("INSERT INTO split_lines (id, transaction_id, category_id, "
                                                  "amount, memo, created_at, updated_at) "
                                                  "VALUES (?, ?, ?, ?, ?, ?, ?)"));
                    insert.addBindValue(line.value(key("id")).toString());
                    insert.addBindValue(record.id);
                    insert.addBindValue(line.value(key("category_id")).toString());
                    insert.addBindValue(line.value(key("amount")).toInteger());
                    insert.addBindValue(line.value(key("memo")).toString());
                    insert.addBindValue(time);
                    insert.addBindValue(time);
                    ok = insert.exec();
                }
                written = written || ok;
            }
        }
        if (unit) {
            if (ok && !m_database->commit())
                ok = false;
            if (!ok)
                m_database->rollback();
        }
        break;
    }
    case Entity::Reconciliation: {
        Reconciliation record = SyncPayload::reconciliationFromServer(row);
        auto existing = resolveLocal(record, clientId, m_reconciliations, byServerId, knownIds);
        if (brokenDate(record.statementDate)) {
            qCWarning(lcSync).noquote()
                << "applyReconciliation: skipping server record with broken statementDate:" << record.id
                << record.statementDate.toString(Qt::ISODate);
            return Outcome::Skipped;
        }
        if (!record.completedAt.isValid())
            record.completedAt = record.updatedAt.isValid() ? record.updatedAt : record.createdAt;
        ok = write(record, existing, m_reconciliations, std::false_type(), written);
        break;
    }
    }
    if (!ok)
        return Outcome::Failed;
    return written ? Outcome::Written : Outcome::Skipped;
}

void SyncApply::applyArray(Entity entity, const QJsonArray &rows)
{
    for (const QJsonValue &value : rows) {
        const QJsonObject row = value.toObject();
        if (applyRow(entity, row) == Outcome::Failed)
            m_failedRows.append(FailedRow { entity, row });
        else
            forgetWaiting(entity, row);
    }
}

int SyncApply::finishPage()
{
    m_pageIndex.clear();
    // A row can depend on one that comes later in the page (a subcategory
    // before its parent); retry the failed ones while that makes progress.
    while (!m_failedRows.isEmpty()) {
        const QList<FailedRow> retry = m_failedRows;
        m_failedRows.clear();
        for (const FailedRow &failed : retry) {
            if (applyRow(failed.entity, failed.row) == Outcome::Failed)
                m_failedRows.append(failed);
        }
        if (m_failedRows.size() == retry.size())
            break;
    }
    const int left = int(m_failedRows.size());
    for (const FailedRow &failed : std::as_const(m_failedRows))
        keepWaiting(failed);
    m_failedRows.clear();
    return left;
}

QString SyncApply::waitingKey(const QJsonObject &row)
{
    const QString clientId = SyncPayload::readText(row.value(key("client_id")));
    return clientId.isEmpty() ? QLatin1String("server:") + SyncPayload::readText(row.value(key("id")))
                              : clientId;
}

void SyncApply::keepWaiting(const FailedRow &failed)
{
    const QString type = entityTypeName(failed.entity);
    const QString rowKey = waitingKey(failed.row);
    QSqlQuery query(connection());
    query.prepare(QStringLiteral("INSERT INTO sync_retry (entity_type, row_key, row_json, first_seen_at) "
                                 "VALUES (?, ?, ?, ?) ON CONFLICT(entity_type, row_key) "
                                 "DO UPDATE SET row_json = excluded.row_json"));
    query.addBindValue(type);
    query.addBindValue(rowKey);
    query.addBindValue(QString::fromUtf8(QJsonDocument(failed.row).toJson(QJsonDocument::Compact)));
    query.addBindValue(SyncPayload::dateTimeText(QDateTime::currentDateTimeUtc()));
    if (!query.exec())
        qCWarning(lcSync).noquote() << "Could not keep a pulled row for a later retry:" << type << rowKey;
    m_waitingKeys.insert(type + QLatin1Char('/') + rowKey);
}

void SyncApply::forgetWaiting(Entity entity, const QJsonObject &row)
{
    if (!m_waitingKeysRead) {
        m_waitingKeysRead = true;
        m_waitingKeys.clear();
        QSqlQuery query(connection());
        query.setForwardOnly(true);
        if (query.exec(QStringLiteral("SELECT entity_type, row_key FROM sync_retry"))) {
            while (query.next())
                m_waitingKeys.insert(query.value(0).toString() + QLatin1Char('/') + query.value(1).toString());
        }
    }
    if (m_waitingKeys.isEmpty())
        return;
    const QString type = entityTypeName(entity);
    const QString rowKey = waitingKey(row);
    if (!m_waitingKeys.remove(type + QLatin1Char('/') + rowKey))
        return;
    // A newer copy of the row arrived and was stored: the old one is done.
    QSqlQuery query(connection());
    query.prepare(QStringLiteral("DELETE FROM sync_retry WHERE entity_type = ? AND row_key = ?"));
    query.addBindValue(type);
    query.addBindValue(rowKey);
    query.exec();
}

int SyncApply::retryWaiting()
{
    struct Waiting
    {
        Entity entity;
        QString rowKey;
        QJsonObject row;
        bool reported;
    };
    QList<Waiting> waiting;
    {
        QSqlQuery query(connection());
        query.setForwardOnly(true);
        if (!query.exec(QStringLiteral(
                "SELECT entity_type, row_key, row_json, reported FROM sync_retry ORDER BY first_seen_at, rowid")))
            return waitingCount();
        while (query.next()) {
            const std::optional<Entity> entity = entityFromName(query.value(0).toString());
            if (!entity)
                continue;
            waiting.append(Waiting { *entity, query.value(1).toString(),
                QJsonDocument::fromJson(query.value(2).toString().toUtf8()).object(), query.value(3).toBool() });
        }
    }
    if (waiting.isEmpty())
        return 0;
    std::stable_sort(waiting.begin(), waiting.end(),
        [](const Waiting &a, const Waiting &b) { return int(a.entity) < int(b.entity); });
    m_pageIndex.clear();

    const auto done = [this](const Waiting &w) {
        QSqlQuery query(connection());
        query.prepare(QStringLiteral("DELETE FROM sync_retry WHERE entity_type = ? AND row_key = ?"));
        query.addBindValue(entityTypeName(w.entity));
        query.addBindValue(w.rowKey);
        query.exec();
        m_waitingKeys.remove(entityTypeName(w.entity) + QLatin1Char('/') + w.rowKey);
    };
    bool progress = true;
    while (progress && !waiting.isEmpty()) {
        progress = false;
        QList<Waiting> still;
        for (const Waiting &w : std::as_const(waiting)) {
            // Rows whose account, category or parent has not come yet are not
            // tried, so that the database does not log each refusal again.
            if (!missingReferences(w.entity, w.row).isEmpty()) {
                still.append(w);
                continue;
            }
            if (applyRow(w.entity, w.row) == Outcome::Failed) {
                still.append(w);
                continue;
            }
            done(w);
            progress = true;
        }
        waiting = still;
    }
    for (const Waiting &w : std::as_const(waiting)) {
        if (w.reported || !missingReferences(w.entity, w.row).isEmpty())
            continue;
        qCWarning(lcSync).noquote() << "A change from the server cannot be stored although everything it "
                                       "points to is here:"
                                    << entityTypeName(w.entity) << w.rowKey;
        QSqlQuery query(connection());
        query.prepare(QStringLiteral("UPDATE sync_retry SET reported = 1 WHERE entity_type = ? AND row_key = ?"));
        query.addBindValue(entityTypeName(w.entity));
        query.addBindValue(w.rowKey);
        query.exec();
    }
    return int(waiting.size());
}

int SyncApply::waitingCount() const
{
    QSqlQuery query(connection());
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM sync_retry")) || !query.next())
        return 0;
    return query.value(0).toInt();
}
