/*
 * Fetches Markdown release notes over the network, preferring a file in the system language and
 * falling back to the default one. The constructor settles both addresses; fetch() checks the
 * address and starts the first request, and get() judges each reply and may start the second. A
 * failed request and a blank text count the same, so a caller sees either real text or a single
 * unavailable signal.
 */
#include "ReleaseNotesFetcher.h"

#include "UpdateLogging.h"
#include "UpdateRequest.h"

#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace TavrUpdate {

namespace {

// Two lower-case letters, or empty when the system locale names no language
// (the "C" and "POSIX" locales).
QString systemLanguage()
{
    // "de_DE" gives "de"; "C" is one character long and fails the length check below.
    const QString code = QLocale::system().name().left(2);
    if (code.size() != 2)
        return QString();
    for (const QChar c : code) {
        if (c < QLatin1Char('a') || c > QLatin1Char('z'))
            return QString();
    }
    return code;
}

} // namespace

ReleaseNotesFetcher::ReleaseNotesFetcher(const ClientConfig &config, QObject *parent)
    : ReleaseNotesFetcher(notesUrlFor(config), config.appId, parent, config.requestTimeoutMs)
{ }

ReleaseNotesFetcher::ReleaseNotesFetcher(
    const QUrl &notesUrl, const QString &agentTag, QObject *parent, int requestTimeoutMs)
    : QObject(parent)
    , m_agentTag(agentTag)
    , m_manager(new QNetworkAccessManager(this))
    , m_notesUrl(notesUrl)
    , m_localizedUrl(localizedUrl(notesUrl))
    , m_timeoutMs(requestTimeoutMs)
{ }

ReleaseNotesFetcher::~ReleaseNotesFetcher() = default;

QUrl ReleaseNotesFetcher::notesUrlFor(const ClientConfig &config)
{
    // With a channel folder path "/app/stable/" and version 1.2.0: the slash is chopped, the path
    // is cut back to "/app/", and the result is "/app/1.2.0/release-notes.md".
    QString path = config.manifestBaseUrl.path(QUrl::FullyDecoded);
    if (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash >= 0)
        path.truncate(slash + 1);
    path += config.currentVersion + QLatin1String("/release-notes.md");

    QUrl url = config.manifestBaseUrl;
    url.setPath(path, QUrl::DecodedMode);
    return url;
}

QUrl ReleaseNotesFetcher::localizedUrl(const QUrl &notesUrl)
{
    // An empty result makes fetch() go straight to the default notes.
    const QString language = systemLanguage();
    if (language.isEmpty() || language == QLatin1String("en"))
        return QUrl();

    QString path = notesUrl.path(QUrl::FullyDecoded);
    // Inserts before the last three characters, so "release-notes.md" becomes
    // "release-notes.de.md". A path with another ending stays as it is.
    if (path.endsWith(QLatin1String(".md")))
        path.insert(path.size() - 3, QLatin1Char('.') + language);
    QUrl url = notesUrl;
    url.setPath(path, QUrl::DecodedMode);
    return url;
}

void ReleaseNotesFetcher::fetch()
{
    // The network layer would also read local files, data: and resources.
    if (!isWebAddress(m_notesUrl)) {
        qCWarning(lcUpdateClient) << "TavrUpdate: release notes address is not a web address, not fetched:"
                                  << m_notesUrl.scheme();
        // The zero timer emits from the event loop, so this path is as asynchronous as a real
        // request.
        QTimer::singleShot(0, this, &ReleaseNotesFetcher::notesUnavailable);
        return;
    }
    if (m_localizedUrl.isValid() && !m_localizedUrl.isEmpty())
        get(m_localizedUrl, true);
    else
        get(m_notesUrl, false);
}

void ReleaseNotesFetcher::get(const QUrl &url, bool fallBackToDefault)
{
    QNetworkReply *reply = m_manager->get(makeRequest(url, m_agentTag));
    armRequestTimeout(reply, m_timeoutMs);
    connect(reply, &QNetworkReply::finished, this, [this, reply, fallBackToDefault] {
        // Deferred, because this runs inside the reply's own signal and still reads from it.
        reply->deleteLater();
        // A timeout abort also arrives here as an error. The fallback request then starts with a
        // full time limit of its own.
        const QString text = reply->error() == QNetworkReply::NoError
            ? QString::fromUtf8(reply->readAll()).trimmed()
            : QString();
        if (!text.isEmpty()) {
            emit notesReady(text);
            return;
        }
        // The second request passes false, so the chain ends after two.
        if (fallBackToDefault)
            get(m_notesUrl, false);
        else
            emit notesUnavailable();
    });
}

} // namespace TavrUpdate
