#pragma once

#include <QObject>
#include <QString>

#include <optional>

class Database;

// Key/value preferences stored in the ledger database. No cache: every read
// goes to the database.
class PreferencesRepository final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PreferencesRepository)

public:
    PreferencesRepository(Database *database, QObject *parent = nullptr);

    // Absent when the key is missing (a NULL value reads as empty text).
    std::optional<QString> get(const QString &key) const;
    QString value(const QString &key, const QString &defaultValue = QString()) const;
    // True exactly for the stored texts "1" and "true".
    bool boolValue(const QString &key, bool defaultValue) const;

    // Inserts or replaces; emits changed(key) on success.
    bool set(const QString &key, const QString &value);
    void setBool(const QString &key, bool value);
    void setInt(const QString &key, int value);
    // Deletes the key; true also when it did not exist. No signal.
    bool remove(const QString &key);

Q_SIGNALS:
    void changed(const QString &key);

private:
    Database *m_database;
};
