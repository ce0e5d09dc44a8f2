#pragma once

#include <QSqlDatabase>
#include <QStringList>

struct sqlite3;

// Records the SQL that SQLite starts on one connection while the object
// lives, with the bound values written in, so that the same statements can
// be run through the sqlite3 shell. Statements run by triggers are left out:
// the shell runs the triggers itself.
class StatementCapture final
{
public:
    explicit StatementCapture(const QSqlDatabase &database);
    ~StatementCapture();

    StatementCapture(const StatementCapture &) = delete;
    StatementCapture &operator=(const StatementCapture &) = delete;

    bool isValid() const { return m_handle != nullptr; }
    const QStringList &statements() const { return m_statements; }

private:
    static int callback(unsigned type, void *context, void *statement, void *detail);

    sqlite3 *m_handle = nullptr;
    QStringList m_statements;
};
