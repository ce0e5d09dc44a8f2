/*
 * Reads and writes preferences as text, with one SQL statement per call. The typed readers and
 * setters are thin layers over get() and set(), so a failed query reads like a missing key and
 * yields the caller's default.
 */
#include "PreferencesRepository.h"

#include "Database.h"

#include <QSqlQuery>
#include <QVariant>

PreferencesRepository::PreferencesRepository(Database *database, QObject *parent)
    : QObject(parent), m_database(database)
{ }

std::optional<QString> PreferencesRepository::get(const QString &key) const
{
    QSqlQuery q(m_database->database());
    q.prepare(QStringLiteral("SELECT value FROM preferences WHERE key = ?"));
    q.addBindValue(key);
    if (!q.exec() || !q.next())
        return std::nullopt;
    return q.value(0).toString();
}

QString PreferencesRepository::value(const QString &key, const QString &defaultValue) const
{
    return get(key).value_or(defaultValue);
}

bool PreferencesRepository::boolValue(const QString &key, bool defaultValue) const
{
    const std::optional<QString> stored = get(key);
    if (!stored)
        return defaultValue;
    // Any other stored text, such as "yes", is false even when the default is true; the default
    // covers only an absent key.
    return *stored == QLatin1String("1") || *stored == QLatin1String("true");
}

bool PreferencesRepository::set(const QString &key, const QString &value)
{
    QSqlQuery q(m_database->database());
    // One statement inserts or overwrites, so no separate lookup is needed.
    q.prepare(
        QStringLiteral("INSERT INTO preferences (key, value) VALUES (?, ?) ON CONFLICT(key) DO UPDATE SET "
                       "value = excluded.value"));
    q.addBindValue(key);
    q.addBindValue(value);
    if (!q.exec())
        return false;
    // Sent after the write, so a directly connected slot that reads the key gets the new value. It
    // is sent even when the value is the same as before.
    Q_EMIT changed(key);
    return true;
}

void PreferencesRepository::setBool(const QString &key, bool value)
{
    set(key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void PreferencesRepository::setInt(const QString &key, int value)
{
    set(key, QString::number(value));
}

bool PreferencesRepository::remove(const QString &key)
{
    QSqlQuery q(m_database->database());
    q.prepare(QStringLiteral("DELETE FROM preferences WHERE key = ?"));
    q.addBindValue(key);
    return q.exec();
}
