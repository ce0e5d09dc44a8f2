/*
 * Gives account tests a callback that stores an API reply for later checks, and a client
 * configuration pointing at a fake service.
 */
#pragma once

#include "ApiClient.h"
#include "ClientConfig.h"
#include "FakeAccountService.h"

#include <QJsonObject>

#include <memory>

// The initial values mean "not answered yet"; calls also exposes a callback that runs twice.
struct ApiOutcome
{
    int calls = 0;
    bool ok = false;
    int status = -1;
    QJsonObject body;
};

// A completion that records what it was called with.
inline TavrAccount::ApiCallback record(const std::shared_ptr<ApiOutcome> &outcome)
{
    // The lambda shares ownership, so a late reply still finds the outcome alive.
    return [outcome](bool ok, int status, const QJsonObject &body) {
        ++outcome->calls;
        outcome->ok = ok;
        outcome->status = status;
        outcome->body = body;
    };
}

inline TavrAccount::ClientConfig configFor(const FakeAccountService &service)
{
    TavrAccount::ClientConfig config;
    config.authBaseUrl = service.authBaseUrl();
    config.realm = service.realm();
    config.accountApiUrl = service.accountApiUrl();
    config.clientId = QStringLiteral("0123456789abcdef0123456789abcdef");
    config.appId = QStringLiteral("com.tavrin.tallyworth");
    config.appName = QStringLiteral("Tavrin Tallyworth");
    config.appVersion = QStringLiteral("1.2.3");
    config.portalUrl = QStringLiteral("http://127.0.0.1:1/portal");
    return config;
}
