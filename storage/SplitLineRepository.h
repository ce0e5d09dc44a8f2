#pragma once

#include "SplitLine.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class Database;
class NativeStatement;

// Split lines emit no signal: whoever changes them also writes the
// transaction, whose signal the rest of the program follows.
class SplitLineRepository final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SplitLineRepository)

public:
    SplitLineRepository(Database *database, QObject *parent = nullptr);
    ~SplitLineRepository() override;

    // In insertion order.
    QList<SplitLine> findByTransaction(const QString &transactionId) const;
    bool insert(const SplitLine &line);

    // While one lives, insert() writes through one statement on the SQLite
    // library itself: for imports that write many lines in one transaction.
    // It must end before the connection closes.
    class BulkInsert final
    {
    public:
        explicit BulkInsert(SplitLineRepository *repository);
        ~BulkInsert();
        BulkInsert(const BulkInsert &) = delete;
        BulkInsert &operator=(const BulkInsert &) = delete;

    private:
        SplitLineRepository *m_repository;
    };
    // Removes the lines for good; true also when there were none.
    bool deleteByTransaction(const QString &transactionId);

private:
    Database *m_database;
    std::unique_ptr<NativeStatement> m_bulkInsert;
    int m_bulkInserts = 0;
};
