#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

struct sqlite3;

// Counts what SQLite runs on one connection while the object lives: the
// statements started and the result rows they produced. Load tests use it to
// show that an operation reads what it must and no more, which does not
// depend on how fast the machine is. One trace per connection at a time.
class SqlTrace final
{
public:
    explicit SqlTrace(const QSqlDatabase &database);
    ~SqlTrace();

    SqlTrace(const SqlTrace &) = delete;
    SqlTrace &operator=(const SqlTrace &) = delete;

    bool isValid() const { return m_handle != nullptr; }
    // Statements started since construction or the last reset(); statements
    // run by triggers count with the statement that fired them.
    int statements() const { return m_statements.size(); }
    // Their SQL texts, in order.
    QStringList statementTexts() const { return m_statements; }
    // Result rows returned by those statements.
    qint64 rows() const { return m_rows; }
    void reset();

private:
    static int callback(unsigned type, void *context, void *statement, void *detail);

    sqlite3 *m_handle = nullptr;
    QStringList m_statements;
    qint64 m_rows = 0;
};
