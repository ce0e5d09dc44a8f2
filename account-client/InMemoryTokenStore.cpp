/*
 * Keeps tokens in a hash, where a missing key stays distinct from a stored empty value.
 */
#include "InMemoryTokenStore.h"

namespace TavrAccount {

std::optional<QString> InMemoryTokenStore::read(const QString &key)
{
    const auto it = m_values.constFind(key);
    if (it == m_values.constEnd())
        return std::nullopt;
    return *it;
}

bool InMemoryTokenStore::write(const QString &key, const QString &value)
{
    m_values.insert(key, value);
    return true;
}

bool InMemoryTokenStore::remove(const QString &key)
{
    return m_values.remove(key) > 0;
}

// Removes just the two token keys; values under other keys stay.
void InMemoryTokenStore::clear()
{
    remove(QLatin1String(AccessTokenKey));
    remove(QLatin1String(RefreshTokenKey));
}

} // namespace TavrAccount
