#pragma once

#include <QString>

class QSqlDatabase;

// Raises the connection's page cache while it lives, then puts it back. A
// bulk write touches pages of the table and of every index all over the
// file; with the default cache SQLite would read them again and spill
// changed pages to the log mid-transaction.
class PageCacheBoost final
{
public:
    explicit PageCacheBoost(QSqlDatabase &db);
    ~PageCacheBoost();
    PageCacheBoost(const PageCacheBoost &) = delete;
    PageCacheBoost &operator=(const PageCacheBoost &) = delete;

private:
    QSqlDatabase &m_db;
    QString m_previous;
};
