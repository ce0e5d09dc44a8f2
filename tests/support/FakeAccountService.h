#pragma once

#include "HttpTestServer.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>

// An in-memory stand-in for the maker's account service on the loopback
// HttpTestServer: the auth API under "/auth/api/v1/realms/<realm>", the
// account API under "/account", and the browser half of the sign-in. Tokens
// are unsigned JWT-shaped texts with "exp", "sub" and the group claims; only
// tokens the service issued are honoured. Tests add their own routes on
// server() (later routes win) and read its request log.
class FakeAccountService final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FakeAccountService)

public:
    struct TokenPair
    {
        QString accessToken;
        QString refreshToken;
    };
    struct BrowserAnswer
    {
        int status = 0;
        QByteArray body;
    };

    explicit FakeAccountService(QObject *parent = nullptr);
    ~FakeAccountService() override;

    bool start();
    HttpTestServer &server() { return m_server; }

    QString authBaseUrl() const; // http://127.0.0.1:<port>/auth
    QString realm() const { return QStringLiteral("tavrin"); }
    QString accountApiUrl() const; // http://127.0.0.1:<port>/account
    QUrl syncApiUrl() const; // http://127.0.0.1:<port>/sync (routes are the caller's)
    QString authPath(const QString &path) const;
    QString accountPath(const QString &path) const;

    static QString makeToken(qint64 expiry, const QString &subject, const QString &groupId = QString(),
        const QString &role = QString());
    // A pair the service honours; the access token lives lifetimeSeconds.
    TokenPair issueTokens(int lifetimeSeconds = 3600);
    void revokeAll();

    // Refresh answers: 0 is the normal exchange; another status answers with
    // it; -1 drops the connection (a transport failure).
    void setRefreshStatus(int status) { m_refreshStatus = status; }
    int refreshCount() const
    {
        return m_server.requestCount(authPath(QStringLiteral("/auth/token/refresh")));
    }
    // The next request for that path (service-relative, e.g. "/group") is
    // answered with this status and an {"error"} body.
    void failNext(const QString &fullPath, int status) { m_failNext.insert(fullPath, status); }

    // The browser's part of the sign-in: follows the login URL's redirect_uri
    // and state back to the program's listener with a fresh token pair.
    BrowserAnswer completeSignIn(const QUrl &loginUrl);
    // Sends an arbitrary request to a loopback listener and waits for the answer.
    static BrowserAnswer browserRequest(const QUrl &url, const QByteArray &method = "GET");

    // The user and account data the service holds.
    QString userId = QStringLiteral("user-1");
    QString email = QStringLiteral("ada@example.com");
    QString displayName = QStringLiteral("Ada");
    QString password = QStringLiteral("old-password");
    QString groupId;
    QString role;
    QJsonArray sessions;
    QJsonArray devices;
    QJsonObject group;
    QJsonArray invitations;
    QStringList validInviteCodes;
    QStringList logoutTokens; // "access|refresh" of every logout request

private:
    HttpResponse handleAuth(const HttpRequest &request);
    HttpResponse handleAccount(const HttpRequest &request);
    bool authorized(const HttpRequest &request) const;

    HttpTestServer m_server;
    QSet<QString> m_accessTokens;
    QSet<QString> m_refreshTokens;
    int m_refreshStatus = 0;
    int m_serial = 0;
    QHash<QString, int> m_failNext;
};
