#pragma once

#include "ApiClient.h"
#include "Client.h"
#include "ClientConfig.h"
#include "FakeAccountService.h"
#include "InMemoryTokenStore.h"
#include "SyncTestServer.h"
#include "TokenManager.h"

#include <QDateTime>
#include <QJsonDocument>

#include <memory>

// One device signed in to the fake account service: its own account-service
// client with tokens in memory and the sync executor pointed at the sync
// routes.
class SignedInDevice final
{
public:
    SignedInDevice(FakeAccountService &service, const SyncTestServer &sync, int tokenLifetimeSeconds = 3600)
    {
        TavrAccount::ClientConfig config;
        config.authBaseUrl = service.authBaseUrl();
        config.realm = service.realm();
        config.accountApiUrl = service.accountApiUrl();
        config.clientId = QStringLiteral("0123456789abcdef0123456789abcdef");
        config.appId = QStringLiteral("com.tavrin.tallyworth");
        config.appName = QStringLiteral("Tavrin Tallyworth");
        config.appVersion = QStringLiteral("1.0.0");
        client = std::make_unique<TavrAccount::Client>(
            config, std::make_unique<TavrAccount::InMemoryTokenStore>());
        const FakeAccountService::TokenPair tokens = service.issueTokens(tokenLifetimeSeconds);
        client->tokenManager()->setTokens(tokens.accessToken, tokens.refreshToken);
        client->initialize();
        client->syncApiClient()->setBaseUrl(sync.baseUrl());
    }

    TavrAccount::ApiClient *api() const { return client->syncApiClient(); }
    std::function<bool()> signedIn() const
    {
        return [client = client.get()] {
            return client->isAuthenticated();
        };
    }

    // The fake service's tokens are unsigned; the sync routes accept any of
    // its shape that has not expired.
    static bool tokenIsCurrent(const QString &token)
    {
        const QStringList parts = token.split(QLatin1Char('.'));
        if (parts.size() != 3)
            return false;
        const QJsonObject payload = QJsonDocument::fromJson(
            QByteArray::fromBase64(parts.at(1).toLatin1(), QByteArray::Base64UrlEncoding))
                                        .object();
        return payload.value(QLatin1String("exp")).toInteger() > QDateTime::currentSecsSinceEpoch();
    }

    std::unique_ptr<TavrAccount::Client> client;
};
