/*
 * Converts between record fields and the values stored in SQLite, and keeps the text of the last
 * failed write. Dates and times are written as fixed-width text, times in UTC, so that stored
 * texts sort in time order. Reading tries a hand-written parser for that exact form first and
 * falls back to Qt's. The repositories bind what the value functions return, read columns back
 * through the read functions, and report errors through the log functions.
 */
#include "SqlValues.h"

#include "StorageLog.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTimeZone>

namespace SqlValues {

namespace {

// Accepts ASCII digits only; -1 cannot be mistaken for a digit's value, so callers test for a
// negative result.
inline int digitAt(const QChar *s, int i)
{
    const ushort c = s[i].unicode();
    return (c >= '0' && c <= '9') ? c - '0' : -1;
}

// Reads a run of decimal digits; -1 when any is not a digit.
int number(const QChar *s, int from, int count)
{
    int value = 0;
    for (int i = from; i < from + count; ++i) {
        const int digit = digitAt(s, i);
        if (digit < 0)
            return -1;
        value = value * 10 + digit;
    }
    return value;
}

// Fast path for the exact form the ledger writes ("yyyy-MM-dd"); other
// forms fall back to Qt's ISO parser.
QDate parseDate(const QString &text)
{
    // The length test comes first because at() must not be called past the end. With the dashes at
    // 4 and 7, "2024-03-07" splits into 2024, 3 and 7.
    if (text.size() == 10 && text.at(4) == QLatin1Char('-') && text.at(7) == QLatin1Char('-')) {
        const QChar *s = text.constData();
        const int y = number(s, 0, 4);
        const int m = number(s, 5, 2);
        const int d = number(s, 8, 2);
        if (y >= 0 && m >= 0 && d >= 0)
            return QDate(y, m, d); // invalid for month 13 or day 40
    }
    return QDate::fromString(text, Qt::ISODate);
}

// Tries three forms in turn: the exact text written by timestampText(), then a text without a
// zone, then whatever Qt's ISO parser accepts.
QDateTime parseTimestamp(const QString &text)
{
    if (text.size() == 20 && text.at(10) == QLatin1Char('T') && text.at(19) == QLatin1Char('Z')
        && text.at(13) == QLatin1Char(':') && text.at(16) == QLatin1Char(':')) {
        const QDate date = parseDate(text.left(10));
        const QChar *s = text.constData();
        const int h = number(s, 11, 2);
        const int mi = number(s, 14, 2);
        const int se = number(s, 17, 2);
        if (date.isValid() && h >= 0 && mi >= 0 && se >= 0) {
            const QTime time(h, mi, se);
            // An hour such as 25 passes the digit test but gives an invalid time, so the text goes
            // on to the later forms.
            if (time.isValid())
                return QDateTime(date, time, Qt::UTC);
        }
    }
    // A text without a zone is UTC as well, never the machine's local time:
    // SQLite's datetime('now') writes "yyyy-MM-dd HH:mm:ss" that way.
    if (text.size() >= 19 && (text.at(10) == QLatin1Char(' ') || text.at(10) == QLatin1Char('T'))) {
        // Only the part after the date is searched for a zone, since the date itself contains
        // dashes. "2024-03-07 14:05:09" leaves "14:05:09" and is read as UTC; "14:05:09+02:00" has
        // an offset and is left to Qt below.
        const QString clock = text.mid(11);
        if (!clock.contains(QLatin1Char('Z')) && !clock.contains(QLatin1Char('+'))
            && !clock.contains(QLatin1Char('-'))) {
            const QDate date = parseDate(text.left(10));
            const QTime time = QTime::fromString(clock, Qt::ISODateWithMs);
            if (date.isValid() && time.isValid())
                return QDateTime(date, time, Qt::UTC);
        }
    }
    return QDateTime::fromString(text, Qt::ISODate);
}

void putDigits(QChar *out, int value, int count)
{
    // Fills from the right and pads with zeros: 7 with count 2 writes '7', then '0', giving "07".
    // The value must not be negative, and digits beyond count are dropped.
    for (int i = count - 1; i >= 0; --i) {
        out[i] = QLatin1Char(static_cast<char>('0' + value % 10));
        value /= 10;
    }
}

// "yyyy-MM-dd" for years 0..9999, written by hand: this runs for every row
// written and Qt's formatter goes through printf-style formatting.
bool writeDate(const QDate &date, QChar *out)
{
    // The year is checked before anything is written, so on false the buffer is untouched. An
    // invalid date reports year 0 and would pass, so callers check validity first.
    const int y = date.year();
    if (y < 0 || y > 9999)
        return false;
    putDigits(out, y, 4);
    out[4] = QLatin1Char('-');
    putDigits(out + 5, date.month(), 2);
    out[7] = QLatin1Char('-');
    putDigits(out + 8, date.day(), 2);
    return true;
}

QString dateText(const QDate &date)
{
    QString text(10, Qt::Uninitialized);
    if (!writeDate(date, text.data()))
        return date.toString(Qt::ISODate);
    return text;
}

} // namespace

QVariant nullText()
{
    return QVariant(QMetaType::fromType<QString>());
}

QVariant textOrNull(const QString &text)
{
    return text.isEmpty() ? nullText() : QVariant(text);
}

QVariant dateValue(const QDate &date)
{
    return date.isValid() ? QVariant(dateText(date)) : nullText();
}

QString timestampText(const QDateTime &timestamp)
{
    if (!timestamp.isValid())
        return QString();
    // Stored texts compare in time order only when they share one zone.
    const QDateTime utc = timestamp.timeSpec() == Qt::UTC ? timestamp : timestamp.toUTC();
    // The buffer starts uninitialized, so all 20 positions must be written: ten for the date, 'T',
    // eight for the clock and 'Z'. Fractions of a second are dropped.
    QString text(20, Qt::Uninitialized);
    QChar *out = text.data();
    if (!writeDate(utc.date(), out))
        return utc.toString(Qt::ISODate);
    const QTime time = utc.time();
    out[10] = QLatin1Char('T');
    putDigits(out + 11, time.hour(), 2);
    out[13] = QLatin1Char(':');
    putDigits(out + 14, time.minute(), 2);
    out[16] = QLatin1Char(':');
    putDigits(out + 17, time.second(), 2);
    out[19] = QLatin1Char('Z');
    return text;
}

QVariant timestampValue(const QDateTime &timestamp)
{
    return timestamp.isValid() ? QVariant(timestampText(timestamp)) : nullText();
}

QString nowText()
{
    return timestampText(QDateTime::currentDateTimeUtc());
}

QDate readDate(const QVariant &value)
{
    if (value.isNull())
        return QDate();
    return parseDate(value.toString());
}

QDateTime readTimestamp(const QVariant &value)
{
    if (value.isNull())
        return QDateTime();
    const QString text = value.toString();
    if (text.isEmpty())
        return QDateTime();
    return parseTimestamp(text);
}

// Text that cannot be parsed still gives a present value holding an invalid QDateTime, so presence
// alone only says that the column held text.
std::optional<QDateTime> readOptionalTimestamp(const QVariant &value)
{
    if (value.isNull())
        return std::nullopt;
    const QString text = value.toString();
    if (text.isEmpty())
        return std::nullopt;
    return parseTimestamp(text);
}

// As with the optional timestamp, unparseable text gives a present but invalid date.
std::optional<QDate> readOptionalDate(const QVariant &value)
{
    if (value.isNull())
        return std::nullopt;
    const QString text = value.toString();
    if (text.isEmpty())
        return std::nullopt;
    return parseDate(text);
}

bool readFlag(const QVariant &value)
{
    if (value.isNull())
        return false;
    switch (value.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::Bool:
        return value.toLongLong() != 0;
    // Tested as a double because conversion to an integer would round 0.25 to 0 and read a set
    // flag as false.
    case QMetaType::Double:
    case QMetaType::Float:
        return value.toDouble() != 0.0;
    case QMetaType::QString: {
        // The column's integer affinity has already turned numeric text into
        // numbers; what is left compares unequal to 0 in SQL.
        bool ok = false;
        const double number = value.toString().toDouble(&ok);
        // Text such as "yes" does not convert and counts as true; "0.0" converts to zero and
        // counts as false.
        return !ok || number != 0.0;
    }
    default:
        return true;
    }
}

namespace {

// One text shared by the logging functions and checkInsertId(). Each failure replaces it and a
// success does not clear it, so it is meaningful only right after a failed write.
QString &lastFailure()
{
    static QString text;
    return text;
}

} // namespace

// Call this before the query is run again, while it still holds the error.
void logFailure(const char *where, const QSqlQuery &query)
{
    lastFailure() = query.lastError().text();
    qCWarning(lcStorage).nospace() << where << " failed: " << lastFailure();
}

void logFailureText(const char *where, const QString &text)
{
    lastFailure() = text;
    qCWarning(lcStorage).nospace() << where << " failed: " << lastFailure();
}

QString lastFailureText()
{
    return lastFailure();
}

bool checkInsertId(const char *where, const QString &id)
{
    if (!id.isEmpty())
        return true;
    lastFailure() = QStringLiteral("the record has no id");
    qCWarning(lcStorage).nospace() << where << " failed: " << lastFailure();
    return false;
}

// For table "t" and columns "id, name" this gives INSERT INTO t (id, name) VALUES (?, ?) ON
// CONFLICT(id) DO UPDATE SET name=excluded.name. The caller binds one value per column in list
// order. Both arguments become statement text, and the list needs a column besides id, or SET
// would be left empty.
QString upsertStatement(const char *table, const char *columns)
{
    const QStringList names = QString::fromLatin1(columns).split(QLatin1Char(','));
    QStringList marks;
    QStringList assignments;
    for (const QString &name : names) {
        const QString column = name.trimmed();
        marks.append(QStringLiteral("?"));
        // The id is the conflict key and already equal, so it gets a placeholder but no
        // assignment.
        if (column != QLatin1String("id"))
            assignments.append(column + QLatin1String("=excluded.") + column);
    }
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) ON CONFLICT(id) DO UPDATE SET %4")
        .arg(QLatin1String(table), QLatin1String(columns), marks.join(QLatin1String(", ")),
            assignments.join(QLatin1String(", ")));
}

} // namespace SqlValues
