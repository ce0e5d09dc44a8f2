/*
 * Runs one prepared SQLite statement on the connection that the Qt driver owns. The constructor
 * prepares it; the caller then binds values and either loops over next() and reads columns, or
 * calls exec() once per set of values. Failures are kept in the object rather than thrown, and
 * binding or stepping a statement that was not prepared does nothing. A statement read with next()
 * needs reset() before new values are bound, because SQLite refuses bindings on a stepped
 * statement.
 */
#include "NativeStatement.h"

#include "StorageLog.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

sqlite3 *NativeStatement::handle(const QSqlDatabase &database)
{
    if (!database.isOpen() || !database.driver())
        return nullptr;
    const QVariant value = database.driver()->handle();
    // The variant holds the pointer itself, so its data is the address of a sqlite3*; the type
    // name is checked before that cast. The driver keeps ownership of the connection.
    if (!value.isValid() || qstrcmp(value.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(value.constData());
}

NativeStatement::NativeStatement(const QSqlDatabase &database, const char *sql) : m_db(handle(database))
{
    if (!m_db) {
        m_error = QStringLiteral("no SQLite connection");
        m_failed = true;
        return;
    }
    if (sqlite3_prepare_v2(m_db, sql, -1, &m_statement, nullptr) != SQLITE_OK) {
        m_error = QString::fromUtf8(sqlite3_errmsg(m_db));
        // The low byte of an extended code is the primary one: SQLITE_CONSTRAINT_UNIQUE, 2067,
        // becomes 19, SQLITE_CONSTRAINT.
        m_errorCode = sqlite3_extended_errcode(m_db) & 0xff;
        m_failed = true;
        qCWarning(lcStorage).noquote() << "Preparing failed:" << m_error << sql;
        sqlite3_finalize(m_statement);
        m_statement = nullptr;
    }
}

NativeStatement::~NativeStatement()
{
    sqlite3_finalize(m_statement);
}

bool NativeStatement::next()
{
    if (!m_statement)
        return false;
    const int rc = sqlite3_step(m_statement);
    if (rc == SQLITE_ROW)
        return true;
    if (rc != SQLITE_DONE) {
        m_error = QString::fromUtf8(sqlite3_errmsg(m_db));
        m_errorCode = sqlite3_extended_errcode(m_db) & 0xff;
        m_failed = true;
    }
    return false;
}

bool NativeStatement::exec()
{
    if (!m_statement)
        return false;
    const int rc = sqlite3_step(m_statement);
    // A row also counts as success; it is dropped by the reset below.
    const bool ok = rc == SQLITE_DONE || rc == SQLITE_ROW;
    if (!ok) {
        // Read before the reset, while the connection still describes this failure. The failed
        // flag stays set through later successful runs until reset().
        m_error = QString::fromUtf8(sqlite3_errmsg(m_db));
        m_errorCode = sqlite3_extended_errcode(m_db) & 0xff;
        m_failed = true;
    }
    sqlite3_reset(m_statement);
    // Values do not carry over to the next run: a parameter not bound again is NULL.
    sqlite3_clear_bindings(m_statement);
    return ok;
}

void NativeStatement::reset()
{
    if (!m_statement)
        return;
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
    // The error text is not cleared, so failed() is what tells whether the current run went wrong.
    m_failed = false;
    m_errorCode = 0;
}

void NativeStatement::bindText(int index, const QString &text)
{
    if (!m_statement)
        return;
    const QByteArray utf8 = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because utf8 is destroyed on
    // return.
    sqlite3_bind_text(m_statement, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

void NativeStatement::bindTextOrNull(int index, const QString &text)
{
    if (text.isEmpty())
        bindNull(index);
    else
        bindText(index, text);
}

void NativeStatement::bindDriverText(int index, const QString &text)
{
    if (text.isNull())
        bindNull(index);
    else
        bindText(index, text);
}

void NativeStatement::bindInt(int index, qint64 value)
{
    if (m_statement)
        sqlite3_bind_int64(m_statement, index, value);
}

void NativeStatement::bindNull(int index)
{
    if (m_statement)
        sqlite3_bind_null(m_statement, index);
}

int NativeStatement::columnCount() const
{
    return m_statement ? sqlite3_column_count(m_statement) : 0;
}

QString NativeStatement::columnName(int column) const
{
    return QString::fromUtf8(sqlite3_column_name(m_statement, column));
}

int NativeStatement::type(int column) const
{
    // Ask before text() or bytes() on the same column: they may convert the value, after which
    // SQLite leaves its type undefined.
    return sqlite3_column_type(m_statement, column);
}

double NativeStatement::real(int column) const
{
    return sqlite3_column_double(m_statement, column);
}

bool NativeStatement::isNull(int column) const
{
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

qint64 NativeStatement::int64(int column) const
{
    return sqlite3_column_int64(m_statement, column);
}

int NativeStatement::integer(int column) const
{
    // Keeps the low 32 bits: 4294967301 reads as 5. Use int64() for larger values.
    return sqlite3_column_int(m_statement, column);
}

QString NativeStatement::text(int column) const
{
    const auto *data = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
    // Asked after the text, so that it counts the bytes of the UTF-8 form.
    const int size = sqlite3_column_bytes(m_statement, column);
    if (!data || size == 0)
        return QString();
    return QString::fromUtf8(data, size);
}

const char *NativeStatement::bytes(int column, int *size) const
{
    const auto *data = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
    *size = data ? sqlite3_column_bytes(m_statement, column) : 0;
    return data;
}
