/*
 * Parses the release manifest in stages: JSON syntax, root object, schema number, names, then each
 * platform's artifact. The shared error text doubles as the stop signal, as a stage that leaves it
 * non-empty ends the reading. The schema is checked before other fields, so a document with a
 * different layout is reported as unsupported and not as lacking fields.
 */
#include "Manifest.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

#include <climits>
#include <cmath>

namespace TavrUpdate {

namespace {

// Gives 0, which the schema test refuses, for fractions and values outside int: 1.0 becomes 1, but
// 1.5 is reported as schema 0.
int readSchema(double number)
{
    if (std::floor(number) != number || number < double(INT_MIN) || number > double(INT_MAX))
        return 0;
    return static_cast<int>(number);
}

} // namespace

Manifest Manifest::fromJson(const QByteArray &document, QString *error)
{
    // Reading stops at the first error, so keep one even when the caller
    // does not want it.
    QString localError;
    QString *err = error ? error : &localError;
    err->clear();

    Manifest m;
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(document, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        *err = QStringLiteral("JSON parse error: %1").arg(parseError.errorString());
        return m;
    }
    if (!doc.isObject()) {
        *err = QStringLiteral("manifest root is not a JSON object");
        return m;
    }
    const QJsonObject root = doc.object();

    const QJsonValue schema = root.value(QLatin1String("schema"));
    if (!schema.isDouble()) {
        *err = QStringLiteral("missing or non-integer field: schema");
        return m;
    }
    m.schema = readSchema(schema.toDouble());
    if (m.schema != 1) {
        *err = QStringLiteral("unsupported manifest schema: %1 (expected %2)").arg(m.schema).arg(1);
        return m;
    }

    // Both are read before the check; requiredString() keeps the first error, so a missing "app"
    // is not overwritten by a missing "channel".
    m.app = requiredString(root, QStringLiteral("app"), err);
    m.channel = requiredString(root, QStringLiteral("channel"), err);
    if (!err->isEmpty())
        return m;

    const QJsonValue artifacts = root.value(QLatin1String("artifacts"));
    if (!artifacts.isObject()) {
        *err = QStringLiteral("missing or non-object field: artifacts");
        return m;
    }
    const QJsonObject byPlatform = artifacts.toObject();
    for (auto it = byPlatform.constBegin(); it != byPlatform.constEnd(); ++it) {
        if (!it.value().isObject()) {
            *err = QStringLiteral("artifact %1 is not an object").arg(it.key());
            return m;
        }
        // The error text is non-null and empty here, which is what makes Artifact::fromJson()
        // validate the values too.
        const Artifact artifact = Artifact::fromJson(it.value().toObject(), it.key(), err);
        if (!err->isEmpty())
            return m;
        m.artifacts.insert(it.key(), artifact);
    }

    // Catches what the stages above let through: an empty "app" or "channel" string, or an
    // "artifacts" object without entries.
    if (!m.isValid())
        *err = QStringLiteral("manifest failed validation");
    return m;
}

bool Manifest::isValid() const
{
    return schema == 1 && !app.isEmpty() && !channel.isEmpty() && !artifacts.isEmpty();
}

const Artifact *Manifest::artifactFor(const QString &platformKey) const
{
    // Points at the stored entry, not at a copy.
    const auto it = artifacts.constFind(platformKey);
    return it == artifacts.constEnd() ? nullptr : &it.value();
}

} // namespace TavrUpdate
