#pragma once

// A statement run straight through the SQLite library under the Qt driver,
// on the driver's own connection (so inside its transactions). For reads and
// writes of whole tables, where the driver's per-cell QVariants cost more
// than SQLite's own work. Internal to the storage library and the services.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

struct sqlite3;
struct sqlite3_stmt;
class QSqlDatabase;

class NativeStatement final
{
    Q_DISABLE_COPY_MOVE(NativeStatement)

public:
    // The connection under the driver; null when it is not SQLite or closed.
    static sqlite3 *handle(const QSqlDatabase &database);

    NativeStatement(const QSqlDatabase &database, const char *sql);
    ~NativeStatement();

    bool isValid() const { return m_statement != nullptr; }
    // The text of the last failure, from SQLite.
    QString errorText() const { return m_error; }
    // SQLite's primary result code of the last failure (SQLITE_CONSTRAINT, ...).
    int errorCode() const { return m_errorCode; }

    // True while a row is there; false at the end and on failure (failed()).
    bool next();
    bool failed() const { return m_failed; }
    // Runs a statement that returns no rows; resets it for the next binding.
    bool exec();
    void reset();

    // Parameters count from 1, as in the SQL text ("?1").
    void bindText(int index, const QString &text);
    // Empty text binds NULL.
    void bindTextOrNull(int index, const QString &text);
    // As the Qt driver binds a QString: a null one as NULL, any other (an
    // empty one too) as text.
    void bindDriverText(int index, const QString &text);
    void bindInt(int index, qint64 value);
    void bindNull(int index);

    // Columns count from 0.
    int columnCount() const;
    QString columnName(int column) const;
    // SQLite's storage class of the value (SQLITE_INTEGER, SQLITE_TEXT, ...).
    int type(int column) const;
    double real(int column) const;
    bool isNull(int column) const;
    qint64 int64(int column) const;
    int integer(int column) const;
    // A null QString for NULL and for empty text.
    QString text(int column) const;
    // The column's UTF-8 bytes, valid until the next step; size() is their count.
    const char *bytes(int column, int *size) const;

private:
    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_statement = nullptr;
    QString m_error;
    int m_errorCode = 0;
    bool m_failed = false;
};
