#pragma once

#include "Artifact.h"

#include <QByteArray>
#include <QHash>
#include <QString>

namespace TavrUpdate {

// The release manifest "latest.json": one artifact per platform key.
struct Manifest
{
    int schema = 0;
    QString app;
    QString channel;
    QHash<QString, Artifact> artifacts;

    // Reads and validates the document. `error` (when given) is cleared and
    // receives the first problem; the manifest is returned as far as it was
    // read, so artifacts stored before a failing one stay in it.
    static Manifest fromJson(const QByteArray &document, QString *error = nullptr);

    bool isValid() const;
    // Null when there is none; valid while this manifest lives unchanged.
    const Artifact *artifactFor(const QString &platformKey) const;
};

} // namespace TavrUpdate
