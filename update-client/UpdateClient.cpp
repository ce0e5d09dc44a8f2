/*
 * Runs the update check: downloads the channel's manifest, picks the artifact for this platform
 * and compares versions. checkForUpdates() validates the configuration and sends the request,
 * onReplyFinished() sorts network failures from a usable body, and handleManifest() turns that
 * body into a result signal. The in-flight flag spans the time from sending to the reply, which is
 * why a single handler on the manager is enough.
 */
#include "UpdateClient.h"

#include "Manifest.h"
#include "PlatformKey.h"
#include "UpdateLogging.h"
#include "UpdateRequest.h"
#include "Version.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace TavrUpdate {

Client::Client(ClientConfig config, QObject *parent)
    : QObject(parent), m_config(std::move(config)), m_manager(new QNetworkAccessManager(this))
{
    // Lets the signal's argument travel through queued connections, which need the type
    // registered.
    qRegisterMetaType<TavrUpdate::Artifact>("TavrUpdate::Artifact");
    connect(m_manager, &QNetworkAccessManager::finished, this, &Client::onReplyFinished);
}

Client::~Client() = default;

void Client::checkForUpdates()
{
    // Skip the check if we are already performing one.
    if (m_inFlight) {
        qCDebug(lcUpdateClient) << "check already in flight, ignoring";
        return;
    }
    // Both configuration checks return before the flag is set, so a later call is not blocked by
    // them.
    if (!m_config.manifestBaseUrl.isValid()) {
        emit checkFailed(QStringLiteral("manifestBaseUrl is not valid"));
        return;
    }
    if (m_config.currentVersion.isEmpty()) {
        emit checkFailed(QStringLiteral("currentVersion is empty"));
        return;
    }

    m_inFlight = true;
    QNetworkReply *reply = m_manager->get(makeRequest(manifestUrl(), m_config.appId));
    armRequestTimeout(reply, m_config.requestTimeoutMs);
}

QUrl Client::manifestUrl() const
{
    // "/app/stable" and "/app/stable/" both become "/app/stable/latest.json".
    QUrl url = m_config.manifestBaseUrl;
    QString path = url.path(QUrl::FullyDecoded);
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    path += QLatin1String("latest.json");
    url.setPath(path, QUrl::DecodedMode);
    return url;
}

void Client::onReplyFinished(QNetworkReply *reply)
{
    reply->deleteLater();
    // Cleared before a result is emitted, so a connected slot may start the next check at once.
    m_inFlight = false;

    if (reply->error() == QNetworkReply::NoError) {
        handleManifest(reply->readAll());
        return;
    }

    // Tested ahead of the general error, since an abort by the timer would otherwise be reported
    // with the text of a cancelled operation.
    if (requestTimedOut(reply)) {
        emit checkFailed(
            QStringLiteral("network error: no answer within %1 ms").arg(m_config.requestTimeoutMs));
        return;
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A channel without a manifest offers nothing newer, so it is not reported as a failure.
    if (reply->error() == QNetworkReply::ContentNotFoundError || status == 404) {
        qCInfo(lcUpdateClient) << "manifest 404, treating as up-to-date";
        emit upToDate();
        return;
    }
    emit checkFailed(QStringLiteral("network error: %1").arg(reply->errorString()));
}

void Client::handleManifest(const QByteArray &body)
{
    QString error;
    const Manifest manifest = Manifest::fromJson(body, &error);
    // Validity decides, not the error text: a manifest that stored some
    // artifacts before a broken one is still usable for those platforms.
    if (!manifest.isValid()) {
        emit checkFailed(QStringLiteral("manifest invalid: %1").arg(error));
        return;
    }

    const QString key = currentPlatformKey();
    if (key.isEmpty()) {
        qCWarning(lcUpdateClient) << "unknown platform, skipping update check";
        emit upToDate();
        return;
    }
    const Artifact *artifact = manifest.artifactFor(key);
    if (!artifact) {
        qCInfo(lcUpdateClient).noquote() << "platform" << key << "not shipped in current manifest";
        emit upToDate();
        return;
    }

    const Version running = Version::parse(m_config.currentVersion);
    // An equal version counts as up to date. Unreadable version text parses as 0.0.0, so such an
    // artifact is not offered to a running 1.2.0.
    if (!(running < Version::parse(artifact->version))) {
        emit upToDate();
        return;
    }
    // Running 1.2.0 with a minimum of 1.5.0 fails here even though 2.0.0 is on offer; running
    // 1.5.0 passes. An empty minimum sets no limit.
    if (!artifact->minUpgradableFrom.isEmpty() && running < Version::parse(artifact->minUpgradableFrom)) {
        emit checkFailed(QStringLiteral("current version %1 is older than min_upgradable_from %2; please "
                                        "upgrade to an intermediate release first")
                             .arg(m_config.currentVersion, artifact->minUpgradableFrom));
        return;
    }
    // The artifact comes from the local manifest, so a directly connected slot must copy what it
    // needs later.
    emit updateAvailable(*artifact);
}

} // namespace TavrUpdate
