/*
 * Holds the request rules shared by the manifest check and the notes download: headers, redirects,
 * accepted addresses and a total time limit. The limit leaves a mark on the reply, which
 * requestTimedOut() reads later to tell a timeout from other errors.
 */
#include "UpdateRequest.h"

#include <QNetworkReply>
#include <QTimer>
#include <QUrl>
#include <QVariant>

namespace TavrUpdate {

namespace {

constexpr char kTimedOutProperty[] = "tavrupdate_timedOut";

} // namespace

QNetworkRequest makeRequest(const QUrl &url, const QString &agentTag)
{
    QNetworkRequest request(url);
    request.setHeader(
        QNetworkRequest::UserAgentHeader, QStringLiteral("TavrUpdateQt/0.1 (%1)").arg(agentTag));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    return request;
}

bool isWebAddress(const QUrl &url)
{
    const QString scheme = url.scheme();
    return url.isValid() && !url.host().isEmpty()
        && (scheme == QLatin1String("https") || scheme == QLatin1String("http"));
}

void armRequestTimeout(QNetworkReply *reply, int timeoutMs)
{
    if (!reply || timeoutMs <= 0)
        return;
    // A total limit rather than QNetworkRequest::setTransferTimeout, which
    // only measures silence and lets a trickling server keep the check open.
    auto *timer = new QTimer(reply);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, reply, [reply] {
        // A finished reply may still be waiting for deletion when the timer fires.
        if (reply->isFinished())
            return;
        // Set before abort(), which emits finished during the call; the handler must already find
        // the mark.
        reply->setProperty(kTimedOutProperty, true);
        reply->abort();
    });
    timer->start(timeoutMs);
}

bool requestTimedOut(const QNetworkReply *reply)
{
    return reply && reply->property(kTimedOutProperty).toBool();
}

} // namespace TavrUpdate
