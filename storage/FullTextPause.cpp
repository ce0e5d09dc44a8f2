/*
 * Speeds up bulk writes to transactions by dropping the triggers that keep transactions_fts
 * current, then rebuilding the index in one pass and creating the triggers again. Between pause()
 * and resume() the index does not follow the table. Neither method begins a transaction, so
 * undoing a half-finished step takes one that the caller holds.
 */
#include "FullTextPause.h"

#include "Database.h"
#include "StorageLog.h"

#include <QSqlError>
#include <QSqlQuery>

FullTextPause::FullTextPause(Database *database) : m_database(database)
{ }

bool FullTextPause::pays(qint64 rowsToWrite, qint64 rowsStored)
{
    // A rebuild reads every row once; a trigger costs several times that per
    // written row.
    constexpr qint64 fewRows = 200;
    // With 2000 rows stored, 500 rows to write pay (500 * 4 = 2000) and 499 do not; below 200 rows
    // the answer is no, however small the table.
    return rowsToWrite >= fewRows && rowsToWrite * 4 >= rowsStored;
}

qint64 FullTextPause::storedRows(Database *database)
{
    QSqlQuery count(database->database());
    if (count.exec(QStringLiteral("SELECT COUNT(*) FROM transactions")) && count.next())
        return count.value(0).toLongLong();
    // A failed count reads as an empty table, which passes the ratio test in pays().
    return 0;
}

bool FullTextPause::pause()
{
    if (m_paused)
        return true;
    QSqlDatabase &db = m_database->database();
    // The definitions must be saved before the drop, which removes them from sqlite_master;
    // resume() replays this saved SQL.
    m_triggers.clear();
    {
        QSqlQuery list(db);
        if (!list.exec(QStringLiteral(
                "SELECT name, sql FROM sqlite_master WHERE type = 'trigger' AND "
                "tbl_name = 'transactions' AND sql LIKE '%transactions_fts%' ORDER BY name"))) {
            m_error = list.lastError().text();
            return false;
        }
        while (list.next())
            m_triggers.append({ list.value(0).toString(), list.value(1).toString() });
    }
    for (const auto &trigger : std::as_const(m_triggers)) {
        QSqlQuery drop(db);
        if (!drop.exec(QStringLiteral("DROP TRIGGER \"%1\"").arg(trigger.first))) {
            m_error = drop.lastError().text();
            qCWarning(lcStorage).noquote() << "Pausing the full-text index failed:" << m_error;
            return false;
        }
    }
    m_paused = true;
    return true;
}

bool FullTextPause::resume()
{
    if (!m_paused)
        return true;
    QSqlDatabase &db = m_database->database();
    QSqlQuery rebuild(db);
    if (!rebuild.exec(QStringLiteral("INSERT INTO transactions_fts (transactions_fts) VALUES ('rebuild')"))) {
        m_error = rebuild.lastError().text();
        qCWarning(lcStorage).noquote() << "Rebuilding the full-text index failed:" << m_error;
        return false;
    }
    for (const auto &trigger : std::as_const(m_triggers)) {
        QSqlQuery create(db);
        if (!create.exec(trigger.second)) {
            m_error = create.lastError().text();
            qCWarning(lcStorage).noquote() << "Re-creating the full-text triggers failed:" << m_error;
            return false;
        }
    }
    // Reached only once every trigger is back; after a failure the object still counts as paused.
    m_paused = false;
    return true;
}
