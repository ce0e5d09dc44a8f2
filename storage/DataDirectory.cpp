/*
 * Resolves the folder that holds the user's data, creating it on demand, and derives the database
 * file's path from it, so asking for either path may touch the disk.
 */
#include "DataDirectory.h"

#include <QDir>
#include <QStandardPaths>

QString dataDirectory()
{
    const QString fromEnvironment = QString::fromUtf8(qgetenv("TALLYWORTH_DATA_DIR"));
    if (!fromEnvironment.isEmpty()) {
        QDir().mkpath(fromEnvironment);
        return fromEnvironment;
    }
    const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/Tavrin/Tallyworth");
    if (!QDir(path).exists())
        QDir().mkpath(path);
    return path;
}

QString databasePath()
{
    return dataDirectory() + QStringLiteral("/tallyworth.db");
}
