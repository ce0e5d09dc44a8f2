/*
 * Manages the user's sign-in: it obtains tokens through the browser, keeps them refreshed, and
 * tracks whether the user counts as signed in. login starts a local WebAuthHandler and opens the
 * sign-in page; the handler's callback delivers the tokens, which go to TokenManager before the
 * state changes. The constructor gives TokenManager the function that performs refreshes, so it
 * must run before any refresh is requested. The remaining calls read or change the user's own data
 * through ApiClient and share the cached current user.
 */
#include "AuthClient.h"

#include "AccountLogging.h"
#include "ApiClient.h"
#include "TokenManager.h"
#include "TokenPayload.h"
#include "WebAuthHandler.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QRandomGenerator>
#include <QUrl>

namespace TavrAccount {

namespace {

QString randomState()
{
    // Four 32-bit words from the system's secure generator give 16 bytes, written as 32 hex
    // digits. Hex needs no escaping, so login can put the text into the URL unchanged.
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(words), sizeof words).toHex());
}

} // namespace

AuthClient::AuthClient(const QString &authBaseUrl, const QString &realm, const QString &clientId,
    ApiClient *apiClient, TokenManager *tokenManager, QObject *parent)
    : QObject(parent)
    , m_authBaseUrl(authBaseUrl)
    , m_realm(realm)
    , m_clientId(clientId)
    , m_apiClient(apiClient)
    , m_tokenManager(tokenManager)
    , m_loginTimeoutMs(WebAuthHandler::DefaultTimeoutMs)
{
    setupRefreshCallback();
}

AuthClient::~AuthClient() = default;

// Gives TokenManager the request behind every refresh. Each path through it ends in exactly one
// call of success or failure, so a waiting refresh always gets its answer.
void AuthClient::setupRefreshCallback()
{
    QPointer<AuthClient> self(this);
    m_tokenManager->setRefreshCallback(
        [self](const QString &refreshToken, TokenManager::RefreshSuccess success,
            TokenManager::RefreshFailure failure) {
            if (!self) {
                failure();
                return;
            }
            const QJsonObject body { { QStringLiteral("refresh_token"), refreshToken } };
            // Sent as a public call: an authenticated one would check for a needed refresh and
            // wait on the one in progress.
            self->m_apiClient->postPublic(QStringLiteral("/auth/token/refresh"), body,
                [self, refreshToken, success, failure](bool ok, int status, const QJsonObject &answer) {
                    if (ok) {
                        const QString access = answer.value(QLatin1String("access_token")).toString();
                        QString refresh = answer.value(QLatin1String("refresh_token")).toString();
                        if (access.isEmpty()) {
                            qCWarning(lcAccount) << "Token refresh answered without an access token";
                            failure();
                            return;
                        }
                        // A service that does not rotate refresh tokens omits it.
                        if (refresh.isEmpty())
                            refresh = refreshToken;
                        success(access, refresh);
                        return;
                    }
                    // Only 400 and 401 count as a rejection; being offline or a 5xx says nothing
                    // about the token. The comparison covers a sign-in that replaced the tokens
                    // while this request was running: the rejection then concerns an old token,
                    // and the new ones are kept.
                    if ((status == 400 || status == 401) && self
                        && self->m_tokenManager->refreshToken() == refreshToken) {
                        qCInfo(lcAccount) << "The account service rejected the refresh token; signing out";
                        // Has to happen before failure(), because initialize and refreshToken look
                        // at whether a refresh token is still held to tell a rejection from a
                        // temporary failure.
                        self->signOutLocally();
                    } else {
                        qCInfo(lcAccount)
                            << "Token refresh failed with status" << status << "; keeping the tokens";
                    }
                    failure();
                });
        });
}

void AuthClient::setState(AuthState state)
{
    // Setting the same state again emits nothing, so callers such as signOutLocally can run twice
    // without a second signal.
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged(state);
}

void AuthClient::signOutLocally()
{
    m_tokenManager->clearTokens();
    m_currentUser = User();
    setState(AuthState::Unauthenticated);
}

void AuthClient::initialize()
{
    m_tokenManager->loadTokens();
    // A stored access token is accepted without asking the service. If it has expired, ApiClient
    // refreshes it with the first authenticated request.
    if (!m_tokenManager->accessToken().isEmpty()) {
        setState(AuthState::Authenticated);
        return;
    }
    if (m_tokenManager->refreshToken().isEmpty()) {
        setState(AuthState::Unauthenticated);
        return;
    }
    QPointer<AuthClient> self(this);
    // The state stays as it was until the refresh ends, so listeners hear only the final result.
    m_tokenManager->refresh([self](bool ok) {
        if (!self)
            return;
        // A rejected refresh token has been cleared by now; anything else
        // (offline, a 5xx) keeps the user signed in with the stored tokens.
        const bool stillHeld = !self->m_tokenManager->refreshToken().isEmpty();
        self->setState(ok || stillHeld ? AuthState::Authenticated : AuthState::Unauthenticated);
    });
}

void AuthClient::refreshToken(std::function<void(bool)> callback)
{
    QPointer<AuthClient> self(this);
    m_tokenManager->refresh([self, callback](bool ok) {
        // An empty refresh token after a failure means that it was rejected or never held, so no
        // later attempt can succeed. With a token still held, the user stays signed in.
        if (self && !ok && self->m_tokenManager->refreshToken().isEmpty())
            self->signOutLocally();
        if (callback)
            callback(ok);
    });
}

void AuthClient::logout()
{
    // The request is built, tokens included, before they are cleared below.
    QJsonObject body;
    if (!m_tokenManager->refreshToken().isEmpty())
        body.insert(QStringLiteral("refresh_token"), m_tokenManager->refreshToken());
    // Nobody waits for the answer: the local sign-out below takes effect even when the service
    // cannot be reached.
    m_apiClient->postWithToken(QStringLiteral("/auth/logout"), body, m_tokenManager->accessToken(), nullptr);

    m_tokenManager->clearTokens();
    m_currentUser = User();
    // Emits nothing if the user was already signed out, whereas logoutCompleted follows every
    // logout.
    setState(AuthState::Unauthenticated);
    emit logoutCompleted();
}

void AuthClient::setLoginTimeout(int milliseconds)
{
    m_loginTimeoutMs = milliseconds > 0 ? milliseconds : WebAuthHandler::DefaultTimeoutMs;
}

void AuthClient::abandonPendingLogin()
{
    if (!m_pendingLogin)
        return;
    // Silenced first: an abandoned attempt reports nothing, not even its time-out.
    m_pendingLogin->disconnect(this);
    m_pendingLogin->stop();
    m_pendingLogin->deleteLater();
    m_pendingLogin = nullptr;
}

void AuthClient::login()
{
    // Before the new listener starts, so that it can have the preferred port.
    abandonPendingLogin();

    const QString state = randomState();
    auto *handler = new WebAuthHandler(state, this);
    handler->setTimeout(m_loginTimeoutMs);
    // The listener must be running before the page is opened, because its address is part of the
    // page's URL. An empty text means it could not start.
    const QString redirectUri = handler->start();
    if (redirectUri.isEmpty()) {
        emit loginFailed(QStringLiteral("Failed to start local auth server"));
        handler->deleteLater();
        return;
    }
    m_pendingLogin = handler;
    // The attempt is over before anyone hears of its outcome, so a handler of
    // loginSucceeded or loginFailed may start the next one.
    connect(handler, &WebAuthHandler::callbackReceived, this, [this, handler](const QUrl &url) {
        // Clears the pointer only if it still refers to this attempt, so a newer one is never
        // forgotten by mistake.
        if (m_pendingLogin == handler)
            m_pendingLogin = nullptr;
        handler->deleteLater();
        handleCallback(url);
    });
    connect(handler, &WebAuthHandler::timedOut, this, [this, handler] {
        if (m_pendingLogin == handler)
            m_pendingLogin = nullptr;
        handler->deleteLater();
        emit loginFailed(QStringLiteral("Sign-in timed out"));
    });

    // The sign-in service hands the state back as a parameter of the callback.
    const QString page = QStringLiteral("%1/%2/account/login?client_id=%3&redirect_uri=%4&state=%5")
                             .arg(m_authBaseUrl, m_realm, m_clientId,
                                 QString::fromLatin1(QUrl::toPercentEncoding(redirectUri)), state);
    openInBrowser(QUrl(page, QUrl::TolerantMode));
}

void AuthClient::handleCallback(const QUrl &url)
{
    const auto [access, refresh] = WebAuthHandler::tokensFromCallback(url);
    // Both tokens are required; with only one of them nothing is stored and the state stays
    // unchanged.
    if (access.isEmpty() || refresh.isEmpty()) {
        emit loginFailed(QStringLiteral("No tokens received"));
        return;
    }
    // Stored before the state changes, so a listener of stateChanged can send authenticated
    // requests right away.
    m_tokenManager->setTokens(access, refresh);
    setState(AuthState::Authenticated);
    emit loginSucceeded();
}

void AuthClient::fetchCurrentUser(std::function<void(User)> callback)
{
    QPointer<AuthClient> self(this);
    m_apiClient->get(QStringLiteral("/users/me"), [self, callback](bool ok, int, const QJsonObject &body) {
        if (!self)
            return;
        if (ok)
            self->m_currentUser = User::fromJson(body);
        if (callback)
            callback(self->m_currentUser);
    });
}

void AuthClient::updateProfile(const QString &displayName, std::function<void(User)> callback)
{
    QPointer<AuthClient> self(this);
    const QJsonObject body { { QStringLiteral("display_name"), displayName } };
    m_apiClient->patch(
        QStringLiteral("/users/me"), body, [self, callback](bool ok, int, const QJsonObject &answer) {
            if (!self)
                return;
            // Unlike fetchCurrentUser, a failure gives an empty User here, while the cached one
            // stays as it was.
            User user;
            if (ok) {
                user = User::fromJson(answer);
                self->m_currentUser = user;
            }
            if (callback)
                callback(user);
        });
}

void AuthClient::changePassword(
    const QString &currentPassword, const QString &newPassword, std::function<void(bool)> callback)
{
    const QJsonObject body { { QStringLiteral("current_password"), currentPassword },
        { QStringLiteral("new_password"), newPassword } };
    m_apiClient->post(
        QStringLiteral("/users/me/password"), body, [callback](bool ok, int, const QJsonObject &) {
            if (callback)
                callback(ok);
        });
}

void AuthClient::listSessions(std::function<void(QList<Session>)> callback)
{
    m_apiClient->get(QStringLiteral("/users/me/sessions"), [callback](bool ok, int, const QJsonObject &body) {
        if (!callback)
            return;
        // A failed request gives an empty list, the same as an answer without sessions.
        QList<Session> sessions;
        if (ok) {
            const QJsonArray array = body.value(QLatin1String("sessions")).toArray();
            for (const QJsonValue &element : array)
                sessions.append(Session::fromJson(element.toObject()));
        }
        callback(sessions);
    });
}

void AuthClient::revokeSession(const QString &sessionId, ActionCallback completion)
{
    const QString segment = encodePathSegment(sessionId);
    // Stops the request before an unusable id turns it into a DELETE on "/users/me/sessions/", the
    // path of the whole collection.
    if (segment.isEmpty()) {
        qCWarning(lcAccount) << "revokeSession: refused an empty or invalid session id";
        failLater(this, std::move(completion), QStringLiteral("The session has no valid id."));
        return;
    }
    m_apiClient->del(QStringLiteral("/users/me/sessions/") + segment, actionCallback(std::move(completion)));
}

QString AuthClient::currentUserId() const
{
    // Read from the held access token and not from m_currentUser, so it works before
    // fetchCurrentUser has run.
    const QString token = m_tokenManager->accessToken();
    return token.isEmpty() ? QString() : tokenSubject(token);
}

} // namespace TavrAccount
