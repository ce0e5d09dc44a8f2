#pragma once

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QUrl>

class QJsonObject;

namespace TavrUpdate {

// One platform build of a release, as the manifest lists it.
struct Artifact
{
    QString version;
    QDateTime releasedAt;
    QUrl url;
    qint64 size = 0;
    QString sha256;
    bool mandatory = false;
    QString minUpgradableFrom;
    QUrl releaseNotesUrl;

    // Reads one artifact object standing under `platformKey`. With an error
    // pointer whose text is still empty, also validates the artifact and sets
    // "artifact <key> failed validation" when it is unusable.
    static Artifact fromJson(const QJsonObject &object, const QString &platformKey, QString *error);
};

// The member `key` when it is a JSON string (an empty one too), else empty
// text; then, when `error` is given and still empty, it becomes
// "missing or non-string field: <key>".
QString requiredString(const QJsonObject &object, const QString &key, QString *error);

} // namespace TavrUpdate

Q_DECLARE_METATYPE(TavrUpdate::Artifact)
