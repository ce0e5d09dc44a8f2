/*
 * Builds the parts of the account client and wires them together. One token manager is shared by
 * the three request executors and the sign-in client, so they all work from the same tokens. The
 * executors are created first because the sign-in and account clients receive them in their
 * constructors. State changes of the sign-in client are passed on as this object's own signals.
 */
#include "Client.h"

#include "AccountClient.h"
#include "ApiClient.h"
#include "AuthClient.h"
#include "InMemoryTokenStore.h"
#include "SecretServiceTokenStore.h"
#include "TokenManager.h"
#include "TokenPayload.h"

#include <QStandardPaths>
#include <QSysInfo>
#include <QUrl>

namespace TavrAccount {

namespace {

std::unique_ptr<TokenStore> systemTokenStore(const QString &serviceName)
{
    // Test runs (QStandardPaths test mode) never touch the user's real keyring.
    if (QStandardPaths::isTestModeEnabled())
        return std::make_unique<InMemoryTokenStore>();
    return SecretServiceTokenStore::create(serviceName);
}

} // namespace

// The application id doubles as the keyring service name, so programs with different ids do not
// see each other's tokens.
Client::Client(const ClientConfig &config, QObject *parent)
    : Client(config, systemTokenStore(config.appId), parent)
{ }

Client::Client(const ClientConfig &config, std::unique_ptr<TokenStore> store, QObject *parent)
    : QObject(parent), m_config(config), m_platformName(detectPlatform(config.platform))
{
    // Registered under their full names so that queued connections can copy these signal
    // arguments.
    qRegisterMetaType<TavrAccount::AuthState>("TavrAccount::AuthState");
    qRegisterMetaType<TavrAccount::TvnClaims>("TavrAccount::TvnClaims");

    // The helpers are QObject children, so they are deleted in ~QObject, after m_config and
    // m_platformName are already gone.
    m_tokenManager = new TokenManager(std::move(store), this);

    m_authApi = new ApiClient(m_tokenManager, this);
    // Both values go in at once so that a "%" sequence in the first is not
    // filled again.
    m_authApi->setBaseUrl(QUrl(
        QStringLiteral("%1/api/v1/realms/%2").arg(m_config.authBaseUrl, m_config.realm), QUrl::TolerantMode));
    m_authApi->setAppInfo(m_config.appId, m_config.appVersion, m_platformName);

    m_accountApi = new ApiClient(m_tokenManager, this);
    m_accountApi->setBaseUrl(QUrl(m_config.accountApiUrl, QUrl::TolerantMode));
    m_accountApi->setAppInfo(m_config.appId, m_config.appVersion, m_platformName);

    m_syncApi = new ApiClient(m_tokenManager, this);
    m_syncApi->setAppInfo(m_config.appId, m_config.appVersion, m_platformName);

    m_authClient = new AuthClient(
        m_config.authBaseUrl, m_config.realm, m_config.clientId, m_authApi, m_tokenManager, this);
    // authStateChanged goes out before claimsUpdated, so listeners know the new state when the
    // claims arrive.
    connect(m_authClient, &AuthClient::stateChanged, this, [this](AuthState state) {
        emit authStateChanged(state);
        if (state == AuthState::Authenticated)
            emit claimsUpdated(claims());
    });

    m_accountClient = new AccountClient(m_accountApi, m_authClient, m_config, this);
}

Client::~Client() = default;

// A configured name wins unchanged. Otherwise "Darwin" becomes "macos" and "WINNT" becomes
// "windows", while "linux" passes through.
QString Client::detectPlatform(const QString &configured)
{
    if (!configured.isEmpty())
        return configured;
    const QString kernel = QSysInfo::kernelType().toLower();
    if (kernel == QLatin1String("darwin"))
        return QStringLiteral("macos");
    if (kernel == QLatin1String("winnt"))
        return QStringLiteral("windows");
    return kernel;
}

void Client::initialize()
{
    m_authClient->initialize();
}

bool Client::isAuthenticated() const
{
    return m_authClient->isAuthenticated();
}

// Parses the token anew on each call. An expired token reads as empty here, so default claims mean
// either signed out or expired.
TvnClaims Client::claims() const
{
    const QString token = m_tokenManager->accessToken();
    return token.isEmpty() ? TvnClaims() : parseClaims(token);
}

void Client::setRequestTimeout(int milliseconds)
{
    m_authApi->setRequestTimeout(milliseconds);
    m_accountApi->setRequestTimeout(milliseconds);
    m_syncApi->setRequestTimeout(milliseconds);
}

} // namespace TavrAccount
