/*
 * Builds, sends and finishes HTTP requests for the other clients. The public verbs feed
 * sendRequest, which fixes the URL and body bytes and, for authenticated calls, makes sure a
 * usable token is at hand. executeRequest then adds the headers, starts the transfer and its
 * deadline, and onReplyFinished either resends once after a 401 or reports the result.
 * TokenManager supplies the tokens and runs refreshes; its refresh request must itself use an
 * unauthenticated call, or it would wait for itself.
 */
#include "ApiClient.h"

#include "AccountLogging.h"
#include "TokenManager.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

namespace TavrAccount {

namespace {

// Set on a reply by its deadline timer and read in onReplyFinished, since an abort alone does not
// tell why the transfer was cancelled.
const char TimedOutProperty[] = "tavrTimedOut";

QString describe(const QString &method, const QUrl &url)
{
    return method + QLatin1Char(' ') + loggablePath(url);
}

} // namespace

QString encodePathSegment(const QString &value)
{
    // Percent-encoding leaves dots unchanged, so "." and ".." would still act as relative path
    // steps and address another resource. Other values are encoded whole: "a/b" becomes "a%2Fb"
    // and stays one segment.
    if (value.isEmpty() || value == QLatin1String(".") || value == QLatin1String(".."))
        return QString();
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

QString loggablePath(const QUrl &url)
{
    // The encoded form is split so that an encoded slash inside a code cannot divide it and leave
    // half of it unmasked.
    QStringList segments = url.path(QUrl::FullyEncoded).split(QLatin1Char('/'));
    for (qsizetype i = 1; i < segments.size(); ++i) {
        if (segments.at(i - 1) == QLatin1String("join") && !segments.at(i).isEmpty())
            segments[i] = QStringLiteral("***");
    }
    return segments.join(QLatin1Char('/'));
}

ApiClient::ApiClient(TokenManager *tokenManager, QObject *parent)
    : QObject(parent), m_networkManager(new QNetworkAccessManager(this)), m_tokenManager(tokenManager)
{ }

ApiClient::~ApiClient() = default;

void ApiClient::setBaseUrl(const QUrl &url)
{
    m_baseUrl = url;
}

void ApiClient::setAppInfo(const QString &appId, const QString &appVersion, const QString &platform)
{
    m_appId = appId;
    m_appVersion = appVersion;
    m_platform = platform;
}

void ApiClient::setRequestTimeout(int milliseconds)
{
    // Zero or a negative value restores the default of 30000 ms. Requests already running keep the
    // deadline they started with.
    m_timeoutMs = milliseconds > 0 ? milliseconds : DefaultTimeoutMs;
}

void ApiClient::get(const QString &path, ApiCallback callback, const QUrlQuery &query)
{
    sendRequest(QStringLiteral("GET"), path, QJsonObject(), std::move(callback), query, true);
}

void ApiClient::getPublic(const QString &path, ApiCallback callback, const QUrlQuery &query)
{
    sendRequest(QStringLiteral("GET"), path, QJsonObject(), std::move(callback), query, false);
}

void ApiClient::post(const QString &path, const QJsonObject &body, ApiCallback callback)
{
    sendRequest(QStringLiteral("POST"), path, body, std::move(callback), QUrlQuery(), true);
}

void ApiClient::postPublic(const QString &path, const QJsonObject &body, ApiCallback callback)
{
    sendRequest(QStringLiteral("POST"), path, body, std::move(callback), QUrlQuery(), false);
}

void ApiClient::patch(const QString &path, const QJsonObject &body, ApiCallback callback)
{
    sendRequest(QStringLiteral("PATCH"), path, body, std::move(callback), QUrlQuery(), true);
}

void ApiClient::del(const QString &path, ApiCallback callback)
{
    sendRequest(QStringLiteral("DELETE"), path, QJsonObject(), std::move(callback), QUrlQuery(), true);
}

void ApiClient::postWithToken(
    const QString &path, const QJsonObject &body, const QString &token, ApiCallback callback)
{
    const QByteArray bytes
        = body.isEmpty() ? QByteArray() : QJsonDocument(body).toJson(QJsonDocument::Compact);
    // The final false turns off the resend after a 401, so the given token is the only one this
    // request ever uses.
    executeRequest(QStringLiteral("POST"), requestUrl(path), bytes, token, std::move(callback), false);
}

QUrl ApiClient::requestUrl(const QString &path, const QUrlQuery &query) const
{
    QUrl url = m_baseUrl;
    // Both halves are in encoded form, so an encoded "/" inside an id stays
    // part of its segment; a stray "%" is encoded by the tolerant parser.
    url.setPath(m_baseUrl.path(QUrl::FullyEncoded) + path, QUrl::TolerantMode);
    if (!query.isEmpty())
        url.setQuery(query);
    return url;
}

void ApiClient::sendRequest(const QString &method, const QString &path, const QJsonObject &body,
    ApiCallback callback, const QUrlQuery &query, bool authenticated)
{
    const QUrl url = requestUrl(path, query);
    // Serialised once here, because the same bytes are used again if the request waits for a
    // refresh or is resent. An empty object gives no bytes at all.
    const QByteArray bytes
        = body.isEmpty() ? QByteArray() : QJsonDocument(body).toJson(QJsonDocument::Compact);

    // Without a TokenManager, authenticated calls also go out without a token and without a
    // resend.
    if (!authenticated || !m_tokenManager) {
        executeRequest(method, url, bytes, QString(), std::move(callback), false);
        return;
    }

    if (m_tokenManager->needsRefresh()) {
        qCDebug(lcAccount).noquote() << "ApiClient: token needs refresh before" << describe(method, url);
        QPointer<ApiClient> self(this);
        // The request is captured by value because this call returns before the refresh ends. The
        // access token is read only inside the lambda, so the request carries the new one.
        m_tokenManager->refresh([self, method, url, bytes, callback](bool ok) {
            if (!self)
                return;
            if (ok) {
                self->executeRequest(method, url, bytes, self->m_tokenManager->accessToken(), callback, true);
                return;
            }
            qCWarning(lcAccount).noquote() << "ApiClient: token refresh failed for" << describe(method, url);
            // Announced before the callback runs. The request itself was never sent; 401 is
            // reported so that callers treat it like a rejected token.
            emit self->authenticationRequired();
            if (callback)
                callback(false, 401, QJsonObject());
        });
        return;
    }

    executeRequest(method, url, bytes, m_tokenManager->accessToken(), std::move(callback), true);
}

void ApiClient::executeRequest(const QString &method, const QUrl &url, const QByteArray &body,
    const QString &token, ApiCallback callback, bool retryOnUnauthorized)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    request.setRawHeader("Accept", "application/json");
    if (!m_appId.isEmpty())
        request.setRawHeader("X-App-Id", m_appId.toUtf8());
    if (!m_appVersion.isEmpty())
        request.setRawHeader("X-App-Version", m_appVersion.toUtf8());
    if (!m_platform.isEmpty())
        request.setRawHeader("X-Platform", m_platform.toUtf8());
    if (!token.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    // The bearer token (and a refresh token in a body) must never follow a
    // redirect to another host.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);

    QNetworkReply *reply = nullptr;
    if (method == QLatin1String("GET"))
        reply = m_networkManager->get(request);
    else if (method == QLatin1String("POST"))
        reply = m_networkManager->post(request, body);
    else if (method == QLatin1String("PUT"))
        reply = m_networkManager->put(request, body);
    else if (method == QLatin1String("PATCH"))
        reply = m_networkManager->sendCustomRequest(request, "PATCH", body);
    else if (method == QLatin1String("DELETE"))
        reply = m_networkManager->deleteResource(request);

    // Reached only for a method name that is not handled above. The callback then runs at once,
    // inside the caller's own call.
    if (!reply) {
        if (callback)
            callback(false, 0, QJsonObject());
        return;
    }

    // A hard deadline for the whole exchange; the abort ends in the reply
    // handler as a transport failure.
    auto *deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, reply, [reply] {
        reply->setProperty(TimedOutProperty, true);
        reply->abort();
    });
    deadline->start(m_timeoutMs);

    // Using this as the context drops the connection when ApiClient is destroyed, so the handler
    // never runs on a dead object.
    connect(reply, &QNetworkReply::finished, this,
        [this, reply, method, url, body, callback = std::move(callback), retryOnUnauthorized] {
            onReplyFinished(reply, method, url, body, callback, retryOnUnauthorized);
        });
}

void ApiClient::onReplyFinished(QNetworkReply *reply, const QString &method, const QUrl &url,
    const QByteArray &body, const ApiCallback &callback, bool retryOnUnauthorized)
{
    // Deletion is deferred because this code runs inside a signal of the reply, which is still
    // read below.
    reply->deleteLater();
    // Without an HTTP response the attribute is missing and converts to 0, the value that marks a
    // transport failure further down.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray bytes = reply->readAll();
    QJsonObject json;
    if (!bytes.isEmpty()) {
        const QJsonDocument document = QJsonDocument::fromJson(bytes);
        // A top-level array or invalid JSON leaves json empty; the status alone still decides
        // success.
        if (document.isObject())
            json = document.object();
    }

    // Must come before the general reporting, or the caller would see the first 401. The resend
    // passes false for retryOnUnauthorized, so a second 401 goes to the callback and a request is
    // sent at most twice here.
    if (status == 401 && retryOnUnauthorized && m_tokenManager) {
        QPointer<ApiClient> self(this);
        m_tokenManager->refresh([self, method, url, body, callback](bool ok) {
            if (!self)
                return;
            if (ok) {
                self->executeRequest(method, url, body, self->m_tokenManager->accessToken(), callback, false);
                return;
            }
            emit self->authenticationRequired();
            if (callback)
                callback(false, 401, QJsonObject());
        });
        return;
    }

    // Qt also sets an error for answers such as 404 or 500. Requiring status 0 lets those pass on
    // to the callback with their status and body, and keeps networkError for requests that got no
    // answer.
    if (reply->error() != QNetworkReply::NoError && status == 0) {
        const bool timedOut = reply->property(TimedOutProperty).toBool();
        const QString message = timedOut ? QStringLiteral("Request timed out after %1 ms").arg(m_timeoutMs)
                                         : reply->errorString();
        qCDebug(lcAccount).noquote() << "ApiClient: transport failure for" << describe(method, url) << "-"
                                     << (timedOut ? QStringLiteral("timed out")
                                                  : QString::number(reply->error()));
        emit networkError(message);
        if (callback)
            callback(false, 0, QJsonObject());
        return;
    }

    if (callback)
        callback(status >= 200 && status <= 299, status, json);
}

} // namespace TavrAccount
