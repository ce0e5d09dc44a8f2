#include "PageCacheBoost.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

PageCacheBoost::PageCacheBoost(QSqlDatabase &db) : m_db(db)
{
    QSqlQuery query(m_db);
    if (query.exec(QStringLiteral("PRAGMA cache_size")) && query.next())
        m_previous = query.value(0).toString();
    query.finish();
    // 256 MiB, given back when the write ends: a bulk write into a ledger of
    // a few hundred thousand rows then keeps the pages it changes in memory
    // until the commit instead of writing them out and reading them back.
    if (!m_previous.isEmpty())
        query.exec(QStringLiteral("PRAGMA cache_size = -262144"));
}

PageCacheBoost::~PageCacheBoost()
{
    if (m_previous.isEmpty())
        return;
    bool ok = false;
    const int previous = m_previous.toInt(&ok);
    if (ok)
        QSqlQuery(m_db).exec(QStringLiteral("PRAGMA cache_size = %1").arg(previous));
}
