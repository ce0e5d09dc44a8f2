/*
 * Hooks SQLite's statement trace on a Qt connection and appends the text of each traced statement
 * to a list until the object is destroyed.
 */
#include "StatementCapture.h"

#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

StatementCapture::StatementCapture(const QSqlDatabase &database)
{
    const QVariant handle = database.driver() ? database.driver()->handle() : QVariant();
    // The handle is a QVariant, so its type name is checked before the cast to sqlite3*.
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return;
    m_handle = *static_cast<sqlite3 *const *>(handle.data());
    if (m_handle && sqlite3_trace_v2(m_handle, SQLITE_TRACE_STMT, &StatementCapture::callback, this) != SQLITE_OK)
        m_handle = nullptr;
}

StatementCapture::~StatementCapture()
{
    // SQLite holds a pointer to this object, so the trace must end with it.
    if (m_handle)
        sqlite3_trace_v2(m_handle, 0, nullptr, nullptr);
}

int StatementCapture::callback(unsigned type, void *context, void *statement, void *detail)
{
    if (type != SQLITE_TRACE_STMT)
        return 0;
    const char *text = static_cast<const char *>(detail);
    // Trigger programs report themselves as "-- TRIGGER name".
    if (!text || qstrncmp(text, "--", 2) == 0)
        return 0;
    auto *self = static_cast<StatementCapture *>(context);
    char *expanded = sqlite3_expanded_sql(static_cast<sqlite3_stmt *>(statement));
    // Expansion can fail and give null; the unexpanded text is kept then.
    self->m_statements.append(QString::fromUtf8(expanded ? expanded : text));
    sqlite3_free(expanded);
    return 0;
}
