#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class AccountRepository;
class CategoryRepository;
class Database;
class ReconciliationRepository;
class RecurringRepository;
class TransactionRepository;

// Writes the rows of pulled pages into the ledger by the rules at the top of
// SyncApply.cpp, and keeps the rows that cannot be stored yet in the lasting
// retry list (table sync_retry).
class SyncApply final
{
public:
    enum class Entity { Account, Category, Recurring, Transaction, Reconciliation };
    enum class Outcome { Written, Skipped, Failed };

    SyncApply(AccountRepository *accounts, TransactionRepository *transactions, CategoryRepository *categories,
        RecurringRepository *recurring, ReconciliationRepository *reconciliations);

    void setDatabase(Database *database) { m_database = database; }
    QSqlDatabase connection() const;

    // Looks up, with one query per table, which rows of the page exist.
    void indexPage(const QJsonObject &body);
    void clearIndex() { m_pageIndex.clear(); }
    // Applies the rows in order; a row that cannot be stored is retried once
    // the whole page is through (finishPage) and then kept in the retry list.
    void applyArray(Entity entity, const QJsonArray &rows);
    // Retries the rows of this page that failed while any succeeds, then
    // moves the rest to the retry list. Returns how many went there.
    int finishPage();
    // Retries every row of the retry list (in entity order, while any
    // succeeds); the ones that apply leave it. Returns how many remain.
    int retryWaiting();
    // Rows in the retry list.
    int waitingCount() const;

    // The page's arrays in the order they are applied.
    static QJsonArray recurringArray(const QJsonObject &body);
    static QString tableName(Entity entity);
    static QString entityTypeName(Entity entity);

private:
    struct PageIndex
    {
        QSet<QString> ids;
        QHash<QString, QString> localIdByServerId;
    };
    struct FailedRow
    {
        Entity entity;
        QJsonObject row;
    };

    Outcome applyRow(Entity entity, const QJsonObject &row);
    // The ids the row points to that this ledger does not hold.
    QStringList missingReferences(Entity entity, const QJsonObject &row) const;
    bool exists(const char *table, const QString &id) const;
    QString localIdByServerId(Entity entity, const QString &serverId) const;
    void keepWaiting(const FailedRow &failed);
    void forgetWaiting(Entity entity, const QJsonObject &row);
    static QString waitingKey(const QJsonObject &row);

    AccountRepository *m_accounts;
    TransactionRepository *m_transactions;
    CategoryRepository *m_categories;
    RecurringRepository *m_recurring;
    ReconciliationRepository *m_reconciliations;
    Database *m_database = nullptr;
    QList<FailedRow> m_failedRows;
    QHash<int, PageIndex> m_pageIndex;
    // Keys ("type/key") of the rows in the retry list, read once per page.
    QSet<QString> m_waitingKeys;
    bool m_waitingKeysRead = false;
};
