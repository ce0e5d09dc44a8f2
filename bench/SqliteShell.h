#pragma once

#include <QString>
#include <QStringList>

// Times work in the sqlite3 shell (TALLYWORTH_SQLITE3 names another one), for
// the references the benchmark check compares with. Each call returns
// milliseconds, or a negative number when the shell is missing or failed.
namespace SqliteShell {

bool isAvailable();

// The statements run one after the other on the file, their results written
// to nowhere.
double statementsMs(const QString &databasePath, const QStringList &statements);

// The whole script read by the shell on the file, from the start of the
// process to its end, less the same for a script that does nothing.
double scriptMs(const QString &databasePath, const QString &scriptPath);

} // namespace SqliteShell
