#pragma once

// Conversions between record fields and SQL values shared by the
// repositories. Internal to the storage library.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <optional>

class QSqlQuery;

namespace SqlValues {

// A NULL of text type, so that the driver binds NULL rather than "".
QVariant nullText();
// Empty text binds NULL (optional references whose foreign key "" would break).
QVariant textOrNull(const QString &text);
// "yyyy-MM-dd"; an invalid date binds NULL.
QVariant dateValue(const QDate &date);
// ISO-8601 UTC with seconds ("2024-03-07T14:05:09Z"); invalid binds NULL.
QVariant timestampValue(const QDateTime &timestamp);
QString timestampText(const QDateTime &timestamp);
QString nowText();

QDate readDate(const QVariant &value);
QDateTime readTimestamp(const QVariant &value);
// Absent for NULL or empty text.
std::optional<QDateTime> readOptionalTimestamp(const QVariant &value);
std::optional<QDate> readOptionalDate(const QVariant &value);

// A stored flag: false for NULL and for a numeric zero, true for any other
// value (2, -1, 0.5, a text), as SQLite's own "<> 0" tests it.
bool readFlag(const QVariant &value);

// Logs "<where> failed: <error text>" as a warning and keeps the text for
// lastFailureText().
void logFailure(const char *where, const QSqlQuery &query);
// The same for a failure known by its text.
void logFailureText(const char *where, const QString &text);
// The error text of the last failed repository write (GUI thread only).
QString lastFailureText();
// True when the record has an id; otherwise logs "<where> failed:" with the
// reason. A row without an id could never be found or updated again.
bool checkInsertId(const char *where, const QString &id);

// "INSERT INTO table (columns) VALUES (?, ...) ON CONFLICT(id) DO UPDATE SET
// column=excluded.column, ...": writes every listed column of the row,
// inserting it when missing. The first column must be "id".
QString upsertStatement(const char *table, const char *columns);

} // namespace SqlValues
