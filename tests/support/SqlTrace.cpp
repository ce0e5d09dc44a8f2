/*
 * Hooks SQLite's statement trace on one connection and gathers statement texts and a row count in
 * the object until it is destroyed. The connection must stay open that long, because the
 * destructor unhooks through the raw handle.
 */
#include "SqlTrace.h"

#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

SqlTrace::SqlTrace(const QSqlDatabase &database)
{
    const QVariant handle = database.driver() ? database.driver()->handle() : QVariant();
    // Another driver's handle has a different type name; the object then stays invalid and counts
    // nothing.
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return;
    // The variant holds the pointer itself, so data() is the address of a sqlite3*.
    m_handle = *static_cast<sqlite3 *const *>(handle.data());
    if (m_handle
        && sqlite3_trace_v2(m_handle, SQLITE_TRACE_STMT | SQLITE_TRACE_ROW, &SqlTrace::callback, this) != SQLITE_OK)
        m_handle = nullptr;
}

SqlTrace::~SqlTrace()
{
    if (m_handle)
        sqlite3_trace_v2(m_handle, 0, nullptr, nullptr);
}

void SqlTrace::reset()
{
    m_statements.clear();
    m_rows = 0;
}

int SqlTrace::callback(unsigned type, void *context, void *, void *detail)
{
    auto *self = static_cast<SqlTrace *>(context);
    if (type == SQLITE_TRACE_ROW) {
        ++self->m_rows;
    } else if (type == SQLITE_TRACE_STMT) {
        // Trigger programs report themselves as "-- TRIGGER name".
        const char *sql = static_cast<const char *>(detail);
        if (sql && qstrncmp(sql, "--", 2) != 0)
            self->m_statements.append(QString::fromUtf8(sql));
    }
    return 0;
}
