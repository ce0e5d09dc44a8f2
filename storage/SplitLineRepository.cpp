/*
 * Reads, inserts and deletes the category shares of split transactions. Reads and deletes go
 * through QSqlQuery, while insert() has two paths: the driver's, and a kept native statement that
 * exists as long as at least one BulkInsert lives. Both paths must write the same seven columns in
 * the same order, so a column added to one belongs in the other and in findByTransaction() too.
 */
#include "SplitLineRepository.h"

#include "Database.h"
#include "NativeStatement.h"
#include "SqlValues.h"

#include <QSqlQuery>
#include <QVariant>

using namespace SqlValues;

namespace {

const char insertSql[] = "INSERT INTO split_lines (id, transaction_id, category_id, amount, memo, created_at, "
                         "updated_at) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)";

void bindTimestamp(NativeStatement &statement, int index, const QDateTime &timestamp)
{
    // An invalid time becomes NULL, as timestampValue() does on the driver path.
    if (timestamp.isValid())
        statement.bindText(index, timestampText(timestamp));
    else
        statement.bindNull(index);
}

} // namespace

SplitLineRepository::SplitLineRepository(Database *database, QObject *parent)
    : QObject(parent), m_database(database)
{ }

// Defined here, where NativeStatement is a complete type: the unique_ptr member needs that to
// delete it, and the header only declares the class.
SplitLineRepository::~SplitLineRepository() = default;

SplitLineRepository::BulkInsert::BulkInsert(SplitLineRepository *repository) : m_repository(repository)
{
    // Scopes may overlap. Only the step from 0 to 1 creates the statement; a second scope shares
    // it.
    if (m_repository->m_bulkInserts++ == 0)
        m_repository->m_bulkInsert
            = std::make_unique<NativeStatement>(m_repository->m_database->database(), insertSql);
}

SplitLineRepository::BulkInsert::~BulkInsert()
{
    // With two scopes the count runs 2, 1, 0, and the statement goes at 0, whichever scope ends
    // last. The repository must still exist at that point.
    if (--m_repository->m_bulkInserts == 0)
        m_repository->m_bulkInsert.reset();
}

QList<SplitLine> SplitLineRepository::findByTransaction(const QString &transactionId) const
{
    QList<SplitLine> result;
    QSqlQuery q(m_database->database());
    q.setForwardOnly(true);
    q.prepare(
        QStringLiteral("SELECT id, transaction_id, category_id, amount, memo, created_at, updated_at FROM "
                       "split_lines WHERE transaction_id = ?"));
    q.addBindValue(transactionId);
    if (!q.exec())
        return result;
    while (q.next()) {
        SplitLine line;
        // The positions follow the SELECT list above, so the two change together.
        line.id = q.value(0).toString();
        line.transactionId = q.value(1).toString();
        line.categoryId = q.value(2).toString();
        line.amount = q.value(3).toLongLong();
        line.memo = q.value(4).toString();
        line.createdAt = readTimestamp(q.value(5));
        line.updatedAt = readTimestamp(q.value(6));
        result.append(line);
    }
    return result;
}

bool SplitLineRepository::insert(const SplitLine &line)
{
    if (!checkInsertId("SplitLineRepository::insert", line.id))
        return false;
    // Outside a scope, or when the native statement is not valid, the driver path below writes the
    // line.
    if (m_bulkInsert && m_bulkInsert->isValid()) {
        // The same values as the driver's statement below binds.
        NativeStatement &q = *m_bulkInsert;
        q.bindDriverText(1, line.id);
        q.bindDriverText(2, line.transactionId);
        q.bindDriverText(3, line.categoryId);
        q.bindInt(4, line.amount);
        q.bindDriverText(5, line.memo);
        bindTimestamp(q, 6, line.createdAt);
        bindTimestamp(q, 7, line.updatedAt);
        if (!q.exec()) {
            logFailureText("SplitLineRepository::insert", q.errorText());
            // The statement is kept for the next line, so it is reset here, after its error text
            // has been read.
            q.reset();
            return false;
        }
        return true;
    }
    QSqlQuery q(m_database->database());
    q.prepare(
        QStringLiteral("INSERT INTO split_lines (id, transaction_id, category_id, amount, memo, created_at, "
                       "updated_at) VALUES (?, ?, ?, ?, ?, ?, ?)"));
    q.addBindValue(line.id);
    q.addBindValue(line.transactionId);
    q.addBindValue(line.categoryId);
    q.addBindValue(line.amount);
    q.addBindValue(line.memo);
    q.addBindValue(timestampValue(line.createdAt));
    q.addBindValue(timestampValue(line.updatedAt));
    if (!q.exec()) {
        logFailure("SplitLineRepository::insert", q);
        return false;
    }
    return true;
}

bool SplitLineRepository::deleteByTransaction(const QString &transactionId)
{
    QSqlQuery q(m_database->database());
    q.prepare(QStringLiteral("DELETE FROM split_lines WHERE transaction_id = ?"));
    q.addBindValue(transactionId);
    return q.exec();
}
