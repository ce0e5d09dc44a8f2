/*
 * Decodes the second dot-separated part of a token as JSON and reads single claims from it; every
 * call decodes the token afresh and nothing is kept.
 */
#include "TokenPayload.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <cmath>
#include <limits>

namespace TavrAccount {

namespace {

QJsonObject payloadOf(const QString &token)
{
    const QStringList parts = token.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    if (parts.size() < 2)
        return {};
    const QByteArray bytes = QByteArray::fromBase64(
        parts.at(1).toUtf8(), QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    const QJsonDocument doc = QJsonDocument::fromJson(bytes);
    return doc.isObject() ? doc.object() : QJsonObject();
}

} // namespace

int tokenExpiry(const QString &token)
{
    const QJsonValue exp = payloadOf(token).value(QLatin1String("exp"));
    if (!exp.isDouble())
        return 0;
    const double value = exp.toDouble();
    // Fractions and values beyond 32 bits are refused before the cast, as converting an
    // out-of-range double to int is undefined: 1700000000 passes, 1700000000.5 and 3000000000 give
    // 0.
    if (std::floor(value) != value || value < std::numeric_limits<qint32>::min()
        || value > std::numeric_limits<qint32>::max())
        return 0;
    return int(value);
}

QString tokenSubject(const QString &token)
{
    const QJsonValue sub = payloadOf(token).value(QLatin1String("sub"));
    return sub.isString() ? sub.toString() : QString();
}

TvnClaims parseClaims(const QString &token)
{
    // A level that is missing or not an object becomes an empty object, so the chain needs no
    // checks between its steps.
    const QJsonObject tvn
        = payloadOf(token).value(QLatin1String("custom")).toObject().value(QLatin1String("tvn")).toObject();
    TvnClaims claims;
    if (tvn.isEmpty())
        return claims;
    claims.groupId = tvn.value(QLatin1String("group_id")).toString();
    claims.role = tvn.value(QLatin1String("role")).toString();
    return claims;
}

} // namespace TavrAccount
