#pragma once

#include <QList>
#include <QPair>
#include <QString>

class Database;

// Takes the full-text index out of the per-row path of a bulk write to the
// transactions table. Inside an open SQL transaction, pause() drops the
// triggers that keep the index up to date; resume() rebuilds the index once
// from the table and creates the triggers again, before the caller commits.
// Both belong to the caller's transaction: a rollback brings back the
// triggers and the index as they were, so the index never disagrees with
// the table, whatever happens to the write.
//
// The triggers are recreated from the text the database holds for them, so
// any later change to them is kept.
class FullTextPause final
{
public:
    explicit FullTextPause(Database *database);

    // The index costs less rebuilt once than kept per row when the rows
    // written are many next to the rows already there.
    static bool pays(qint64 rowsToWrite, qint64 rowsStored);
    // The number of rows of the transactions table (live or not).
    static qint64 storedRows(Database *database);

    bool pause();
    // Rebuilds and re-arms; true when nothing was paused.
    bool resume();
    bool isPaused() const { return m_paused; }
    QString errorText() const { return m_error; }

private:
    Database *m_database;
    QList<QPair<QString, QString>> m_triggers; // name, CREATE text
    bool m_paused = false;
    QString m_error;
};
