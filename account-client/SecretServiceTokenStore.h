#pragma once

#include "InMemoryTokenStore.h"
#include "TokenStore.h"

#include <memory>

namespace TavrAccount {

// The tokens in the desktop keyring through the Secret Service (libsecret).
// Entries are labelled "Tavrin/<service>/<key>" and found by the attributes
// service and key. When the keyring does not answer, the store logs one warning
// and keeps the tokens in memory for the rest of the run; they are never
// written to a file or to the settings store.
class SecretServiceTokenStore final : public TokenStore
{
public:
    static std::unique_ptr<TokenStore> create(const QString &serviceName);

    explicit SecretServiceTokenStore(const QString &serviceName);

    std::optional<QString> read(const QString &key) override;
    bool write(const QString &key, const QString &value) override;
    bool remove(const QString &key) override;
    void clear() override;

    QString serviceName() const { return m_serviceName; }
    // True once the keyring failed and the tokens live in memory only.
    bool isUsingFallback() const { return m_fallback != nullptr; }

private:
    void switchToFallback(const char *operation, const QString &reason);

    QString m_serviceName;
    std::unique_ptr<InMemoryTokenStore> m_fallback;
};

} // namespace TavrAccount
