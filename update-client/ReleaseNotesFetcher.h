#pragma once

#include "UpdateClientConfig.h"

#include <QObject>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

namespace TavrUpdate {

// Downloads one release's Markdown notes: the variant in the system language
// ("release-notes.de.md") first, then the default "release-notes.md". Used for
// one fetch; exactly one of notesReady and notesUnavailable follows it, always
// after fetch() has returned. Only http and https addresses are fetched; any
// other is unavailable without a request.
class ReleaseNotesFetcher final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReleaseNotesFetcher)

public:
    // The notes of config.currentVersion, in the version folder beside the
    // channel folder.
    explicit ReleaseNotesFetcher(const ClientConfig &config, QObject *parent = nullptr);
    ReleaseNotesFetcher(const QUrl &notesUrl, const QString &agentTag, QObject *parent = nullptr,
        int requestTimeoutMs = kDefaultRequestTimeoutMs);
    ~ReleaseNotesFetcher() override;

    void fetch();

    QUrl notesUrl() const { return m_notesUrl; }
    // Empty when the system language has no variant (English, or no language).
    QUrl localizedNotesUrl() const { return m_localizedUrl; }

    // "<parent of the channel folder>/<currentVersion>/release-notes.md".
    static QUrl notesUrlFor(const ClientConfig &config);

signals:
    void notesReady(const QString &markdown);
    void notesUnavailable();

private:
    static QUrl localizedUrl(const QUrl &notesUrl);
    void get(const QUrl &url, bool fallBackToDefault);

    QString m_agentTag;
    QNetworkAccessManager *m_manager = nullptr;
    QUrl m_notesUrl;
    QUrl m_localizedUrl;
    int m_timeoutMs = kDefaultRequestTimeoutMs;
};

} // namespace TavrUpdate
