#pragma once

#include "RegisterEntry.h"
#include "Transaction.h"
#include "TransactionSearchFilter.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class Database;
class NativeStatement;
class QSqlQuery;

class TransactionRepository final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TransactionRepository)

public:
    TransactionRepository(Database *database, QObject *parent = nullptr);
    ~TransactionRepository() override;

    // Distinct non-empty payees of live transactions of all accounts, byte order.
    QStringList distinctPayees() const;
    // The same list as distinctPayees(), whatever the account.
    QStringList payeesForAccount(const QString &accountId) const;
    // Live transactions of the account, newest first.
    QList<Transaction> findByAccount(const QString &accountId) const;
    // What an import compares its rows with: every live row of the account
    // dated from first to last (both included), in no particular order, its
    // date, amount and payee; its id and memo
    // too where the row is neither a linked transfer leg nor split and its
    // memo begins with memoPrefix (the mark of a leg that waits for its other
    // half), and nowhere when memoPrefix is empty.
    struct ImportKey
    {
        QString id;
        QDate date;
        qint64 amount = 0;
        QString payee;
        QString memo;
    };
    QList<ImportKey> importKeys(const QString &accountId, const QDate &first, const QDate &last,
        const QString &memoPrefix = QString()) const;
    // Live or deleted.
    std::optional<Transaction> findById(const QString &id) const;
    QList<Transaction> findPendingSync() const;
    // The account's register, oldest first, with running balances; an
    // opening-balance row (empty transaction id) first when the starting
    // balance is not 0.
    QList<RegisterEntry> registerEntries(const QString &accountId) const;
    // The last rows of the account's register, as registerEntries() gives
    // them (same order, same running balances), and the number of entries
    // registerEntries() would give. At most count rows, never a date cut in
    // two: rows of the oldest date the limit reaches into are left out. The
    // whole register when it is not much longer than count.
    struct RegisterTail
    {
        QList<RegisterEntry> entries;
        int total = 0;
    };
    RegisterTail registerTail(const QString &accountId, int count) const;
    // Balance of every live account (starting balance plus its live
    // transactions) in one aggregate query: for each account the last running
    // balance its register would show. Empty when the query fails.
    QHash<QString, qint64> balancesByAccount() const;
    // Live transactions filed under the category (split lines not looked at).
    QList<Transaction> findByCategory(const QString &categoryId) const;
    // Live, not reconciled, oldest first.
    QList<Transaction> findUnreconciled(const QString &accountId) const;
    // Newest live transaction of the account with exactly this payee.
    std::optional<Transaction> findLatestByPayee(const QString &payee, const QString &accountId) const;
    // Up to 200 live transactions, newest first, matching the full-text query
    // (empty text: all) and the filter. Running balances are 0.
    QList<RegisterEntry> search(
        const QString &text, const TransactionSearchFilter &filter = TransactionSearchFilter()) const;

    bool insert(const Transaction &transaction);

    // While one lives, insert() writes through a statement on the SQLite
    // library itself, without the driver's per-value conversions: for
    // imports that write many rows in one transaction. It must end before
    // the connection closes.
    class BulkInsert final
    {
    public:
        explicit BulkInsert(TransactionRepository *repository);
        ~BulkInsert();
        BulkInsert(const BulkInsert &) = delete;
        BulkInsert &operator=(const BulkInsert &) = delete;

    private:
        TransactionRepository *m_repository;
    };
    // Never moves a row to another account nor undeletes it.
    bool update(const Transaction &transaction);
    // False without writing when no row has the id.
    bool softDelete(const QString &id);
    int softDeleteByAccount(const QString &accountId);
    // Restores the account's rows deleted at or after since (ISO timestamp text).
    int restoreByAccount(const QString &accountId, const QString &since);
    bool markSynced(const QString &id, const QString &serverId);
    // The row exactly as given, every column (account, creation and deletion
    // time, version, sync status) included, inserted when missing: the sync
    // pull's write of the server's row.
    bool storeSynced(const Transaction &transaction);
    int markAllPendingForResync();

Q_SIGNALS:
    // accountId is empty after markAllPendingForResync().
    void transactionsChanged(const QString &accountId);

private:
    Database *m_database;
    // The insert statement, prepared once: imports and the recurring engine
    // insert rows in bulk and preparing dominated their cost. Finalised by
    // the driver when the connection closes.
    std::unique_ptr<QSqlQuery> m_insertQuery;
    // The statement of the innermost live BulkInsert.
    std::unique_ptr<NativeStatement> m_bulkInsert;
    int m_bulkInserts = 0;
};
