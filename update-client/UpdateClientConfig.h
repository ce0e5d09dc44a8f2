#pragma once

#include <QString>
#include <QUrl>

namespace TavrUpdate {

// Time after which a manifest or release-notes request is given up.
inline constexpr int kDefaultRequestTimeoutMs = 30000;

// Where the update check looks and what is running.
struct ClientConfig
{
    QString appId; // product slug: User-Agent tag of every request
    QString channel; // release channel; the folder is part of manifestBaseUrl
    QUrl manifestBaseUrl; // channel folder holding "latest.json"
    QString currentVersion; // running version, read with Version::parse
    int requestTimeoutMs = kDefaultRequestTimeoutMs;
};

} // namespace TavrUpdate
