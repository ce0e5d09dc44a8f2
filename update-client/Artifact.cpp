/*
 * Turns one JSON object of the release manifest into an Artifact. Required fields go through
 * requiredString(), which records just the first problem in a shared error text, so reading
 * carries on after a bad field and the caller sees the earliest cause. Validation of the values
 * comes last, and only while that text is still empty.
 */
#include "Artifact.h"

#include <QJsonObject>
#include <QJsonValue>

#include <cmath>

namespace TavrUpdate {

namespace {

// 2^63: the first double outside the signed 64-bit range.
constexpr double kInt64Limit = 9223372036854775808.0;

// Gives -1 for a missing, non-numeric or out-of-range value, which the later "size >= 1" test
// refuses. Fractions are cut, so 1024.9 becomes 1024 and 0.5 becomes 0.
qint64 readSize(const QJsonValue &value)
{
    if (!value.isDouble())
        return -1;
    const double number = std::trunc(value.toDouble());
    // Checked before the cast, since converting a double outside the qint64 range is undefined
    // behaviour.
    if (!(number >= -kInt64Limit && number < kInt64Limit))
        return -1;
    return static_cast<qint64>(number);
}

bool isSha256Hex(const QString &text)
{
    if (text.size() != 64)
        return false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool hex = (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
        if (!hex)
            return false;
    }
    return true;
}

} // namespace

QString requiredString(const QJsonObject &object, const QString &key, QString *error)
{
    const QJsonValue value = object.value(key);
    if (value.isString())
        return value.toString();
    if (error && error->isEmpty())
        *error = QStringLiteral("missing or non-string field: %1").arg(key);
    return QString();
}

Artifact Artifact::fromJson(const QJsonObject &object, const QString &platformKey, QString *error)
{
    Artifact a;
    a.version = requiredString(object, QStringLiteral("version"), error);
    a.releasedAt
        = QDateTime::fromString(requiredString(object, QStringLiteral("released_at"), error), Qt::ISODate);
    a.url = QUrl(requiredString(object, QStringLiteral("url"), error), QUrl::TolerantMode);
    a.size = readSize(object.value(QLatin1String("size")));
    a.sha256 = requiredString(object, QStringLiteral("sha256"), error);

    // Optional: only a JSON true counts, so the string "true" or the number 1 leaves it false.
    const QJsonValue mandatory = object.value(QLatin1String("mandatory"));
    a.mandatory = mandatory.isBool() && mandatory.toBool();

    const QJsonValue minFrom = object.value(QLatin1String("min_upgradable_from"));
    if (minFrom.isString())
        a.minUpgradableFrom = minFrom.toString();

    const QString notes = object.value(QLatin1String("release_notes_url")).toString();
    if (!notes.isEmpty())
        a.releaseNotesUrl = QUrl(notes, QUrl::TolerantMode);

    // Skipped after an earlier error, so that the message naming the field is not replaced by this
    // general one.
    if (error && error->isEmpty()) {
        // The checksum must be a real SHA-256 in hex, so that whatever later
        // verifies the download compares against a usable digest.
        const bool valid = !a.version.isEmpty() && a.releasedAt.isValid() && a.url.isValid()
            && !a.url.isEmpty() && a.size >= 1 && isSha256Hex(a.sha256);
        if (!valid)
            *error = QStringLiteral("artifact %1 failed validation").arg(platformKey);
    }
    return a;
}

} // namespace TavrUpdate
