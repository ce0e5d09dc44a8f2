#pragma once

#include "AuthState.h"
#include "ClientConfig.h"
#include "TvnClaims.h"

#include <QObject>

#include <memory>

namespace TavrAccount {

class AccountClient;
class ApiClient;
class AuthClient;
class TokenManager;
class TokenStore;

// The one object through which the program reaches the account service. Owns
// the token store and manager, the three request executors (auth API, account
// API, sync API), the sign-in client and the account client.
class Client final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Client)

public:
    // Keeps the tokens in the system keyring (memory only when none answers,
    // and always in QStandardPaths test mode).
    explicit Client(const ClientConfig &config, QObject *parent = nullptr);
    // With a token store of the caller's choosing (tests pass an in-memory one).
    Client(const ClientConfig &config, std::unique_ptr<TokenStore> store, QObject *parent = nullptr);
    ~Client() override;

    void initialize();
    bool isAuthenticated() const;
    TvnClaims claims() const;

    AuthClient *authClient() const { return m_authClient; }
    AccountClient *accountClient() const { return m_accountClient; }
    ApiClient *syncApiClient() const { return m_syncApi; }
    ApiClient *authApiClient() const { return m_authApi; }
    ApiClient *accountApiClient() const { return m_accountApi; }
    TokenManager *tokenManager() const { return m_tokenManager; }
    const ClientConfig &config() const { return m_config; }
    // The platform name sent as "X-Platform".
    QString platformName() const { return m_platformName; }

    // Time-out of every request of the three executors (30 s by default).
    void setRequestTimeout(int milliseconds);

    static QString detectPlatform(const QString &configured);

signals:
    void authStateChanged(TavrAccount::AuthState state);
    void claimsUpdated(const TavrAccount::TvnClaims &claims);

private:
    ClientConfig m_config;
    QString m_platformName;
    TokenManager *m_tokenManager = nullptr;
    ApiClient *m_authApi = nullptr;
    ApiClient *m_accountApi = nullptr;
    ApiClient *m_syncApi = nullptr;
    AuthClient *m_authClient = nullptr;
    AccountClient *m_accountClient = nullptr;
};

} // namespace TavrAccount
