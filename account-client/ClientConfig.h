#pragma once

#include <QString>

namespace TavrAccount {

// Endpoints and identity of the account-service client; copied by the client.
struct ClientConfig
{
    QString authBaseUrl;
    QString realm;
    QString accountApiUrl;
    QString clientId;
    QString appId;
    QString appName;
    QString appVersion;
    // Empty: the client works the platform name out from the running system.
    QString platform;
    QString portalUrl;
};

} // namespace TavrAccount
