#pragma once

#include "AccountRecords.h"
#include "ActionOutcome.h"
#include "AuthState.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QUrl;

namespace TavrAccount {

class ApiClient;
class TokenManager;
class WebAuthHandler;

// The sign-in state and everything the auth API knows about the user: browser
// sign-in, token refresh, sign-out, the user record, password and sessions.
class AuthClient final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AuthClient)
    Q_PROPERTY(TavrAccount::AuthState state READ state NOTIFY stateChanged)
    Q_PROPERTY(bool isAuthenticated READ isAuthenticated NOTIFY stateChanged)

public:
    AuthClient(const QString &authBaseUrl, const QString &realm, const QString &clientId,
        ApiClient *apiClient, TokenManager *tokenManager, QObject *parent = nullptr);
    ~AuthClient() override;

    // Decides the start state from the stored tokens.
    void initialize();
    // Starts the browser sign-in and returns at once. One sign-in runs at a
    // time: a new one ends the listener (and time-out) of an earlier attempt
    // that is still waiting.
    void login();
    // Sends the sign-out request with the current tokens, then clears them.
    void logout();
    // Refreshes the tokens (joining a refresh in flight). Signs the user out
    // only when the service rejects the refresh token (400/401) or there is
    // none; a network failure or a 5xx keeps tokens and state.
    void refreshToken(std::function<void(bool ok)> callback);

    AuthState state() const { return m_state; }
    bool isAuthenticated() const { return m_state == AuthState::Authenticated; }
    const User &currentUser() const { return m_currentUser; }

    void fetchCurrentUser(std::function<void(User)> callback);
    void updateProfile(const QString &displayName, std::function<void(User)> callback);
    void changePassword(
        const QString &currentPassword, const QString &newPassword, std::function<void(bool ok)> callback);
    void listSessions(std::function<void(QList<Session>)> callback);
    void revokeSession(const QString &sessionId, ActionCallback completion = {});
    QString currentUserId() const;

    // How long the sign-in listener waits for the browser (5 minutes).
    void setLoginTimeout(int milliseconds);

    // Reads the tokens from the callback address the listener accepted.
    void handleCallback(const QUrl &url);

signals:
    void stateChanged(TavrAccount::AuthState state);
    void loginSucceeded();
    void loginFailed(const QString &error);
    void logoutCompleted();

private:
    void setupRefreshCallback();
    void setState(AuthState state);
    void signOutLocally();
    void abandonPendingLogin();

    QString m_authBaseUrl;
    QString m_realm;
    QString m_clientId;
    ApiClient *m_apiClient = nullptr;
    TokenManager *m_tokenManager = nullptr;
    AuthState m_state = AuthState::Unknown;
    User m_currentUser;
    int m_loginTimeoutMs;
    QPointer<WebAuthHandler> m_pendingLogin; // child; the attempt still waiting
};

} // namespace TavrAccount
