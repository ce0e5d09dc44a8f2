/*
 * Builds release manifests from the inside out: artifact() makes one entry, manifest() wraps an
 * object of such entries, and toBytes() turns the result into JSON text.
 */
#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

// Building blocks for release manifests in tests.
namespace UpdateTestData {

inline QString sha256Hex()
{
    return QStringLiteral("9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08");
}

// Only the version and address vary; the other fields are the same in every entry.
inline QJsonObject artifact(const QString &version,
    const QString &url = QStringLiteral("https://downloads.example.com/tallyworth-setup.exe"))
{
    return QJsonObject {
        { QStringLiteral("version"), version },
        { QStringLiteral("released_at"), QStringLiteral("2026-11-02T10:00:00Z") },
        { QStringLiteral("url"), url },
        { QStringLiteral("size"), 48213504 },
        { QStringLiteral("sha256"), sha256Hex() },
    };
}

// The caller chooses the keys under "artifacts"; an empty object gives a manifest without entries.
inline QJsonObject manifest(const QJsonObject &artifacts)
{
    return QJsonObject {
        { QStringLiteral("schema"), 1 },
        { QStringLiteral("app"), QStringLiteral("tallyworth") },
        { QStringLiteral("channel"), QStringLiteral("stable") },
        { QStringLiteral("artifacts"), artifacts },
    };
}

inline QByteArray toBytes(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace UpdateTestData
