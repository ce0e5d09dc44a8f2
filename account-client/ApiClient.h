#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QUrlQuery>

#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

namespace TavrAccount {

class TokenManager;

// ok exactly for 200..299; status 0 for a transport failure; body is the
// reply's top-level JSON object, or empty.
using ApiCallback = std::function<void(bool ok, int status, const QJsonObject &body)>;

// Percent-encodes an identifier or a typed code as one URL path segment.
// Returns an empty text for a value that must not go into a path at all
// (empty, "." or ".."); callers refuse the request then.
QString encodePathSegment(const QString &value);

// The one place that speaks HTTP to the account, auth and sync services.
// Request paths are given in encoded form ("/devices/" + encodePathSegment(id))
// and appended to the base URL's path. Authenticated calls carry the bearer
// token, wait for a refresh when it is about to expire, and are sent once more
// after a first 401. Redirects are followed only within the same origin, and
// every request ends after requestTimeout() at the latest.
class ApiClient final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ApiClient)

public:
    static constexpr int DefaultTimeoutMs = 30000;

    explicit ApiClient(TokenManager *tokenManager, QObject *parent = nullptr);
    ~ApiClient() override;

    void setBaseUrl(const QUrl &url);
    QUrl baseUrl() const { return m_baseUrl; }
    void setAppInfo(const QString &appId, const QString &appVersion, const QString &platform);
    QString appId() const { return m_appId; }
    QString appVersion() const { return m_appVersion; }
    QString platform() const { return m_platform; }

    void setRequestTimeout(int milliseconds);
    int requestTimeout() const { return m_timeoutMs; }

    void get(const QString &path, ApiCallback callback, const QUrlQuery &query = QUrlQuery());
    void getPublic(const QString &path, ApiCallback callback, const QUrlQuery &query = QUrlQuery());
    void post(const QString &path, const QJsonObject &body, ApiCallback callback);
    void postPublic(const QString &path, const QJsonObject &body, ApiCallback callback);
    void patch(const QString &path, const QJsonObject &body, ApiCallback callback);
    void del(const QString &path, ApiCallback callback);

    // POST with exactly the given bearer token (none when empty): no refresh
    // and no resend. Sign-out uses it to send the tokens it is about to clear.
    void postWithToken(
        const QString &path, const QJsonObject &body, const QString &token, ApiCallback callback);

    // The request URL for a path, as sendRequest builds it.
    QUrl requestUrl(const QString &path, const QUrlQuery &query = QUrlQuery()) const;

signals:
    void authenticationRequired();
    void networkError(const QString &message);

private:
    void sendRequest(const QString &method, const QString &path, const QJsonObject &body,
        ApiCallback callback, const QUrlQuery &query, bool authenticated);
    void executeRequest(const QString &method, const QUrl &url, const QByteArray &body, const QString &token,
        ApiCallback callback, bool retryOnUnauthorized);
    void onReplyFinished(QNetworkReply *reply, const QString &method, const QUrl &url, const QByteArray &body,
        const ApiCallback &callback, bool retryOnUnauthorized);

    QNetworkAccessManager *m_networkManager = nullptr;
    TokenManager *m_tokenManager = nullptr;
    QUrl m_baseUrl;
    QString m_appId;
    QString m_appVersion;
    QString m_platform;
    int m_timeoutMs = DefaultTimeoutMs;
};

// The URL path for logs: no query, and the segment after "join" (an invite
// code) masked.
QString loggablePath(const QUrl &url);

} // namespace TavrAccount
