#pragma once

#include "TokenStore.h"

#include <QHash>

namespace TavrAccount {

// Keeps the tokens for the lifetime of the object only: the stand-in when no
// keyring answers, and the store unit tests inject.
class InMemoryTokenStore final : public TokenStore
{
public:
    InMemoryTokenStore() = default;

    std::optional<QString> read(const QString &key) override;
    bool write(const QString &key, const QString &value) override;
    bool remove(const QString &key) override;
    void clear() override;

    QHash<QString, QString> entries() const { return m_values; }

private:
    QHash<QString, QString> m_values;
};

} // namespace TavrAccount
