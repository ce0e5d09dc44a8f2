#pragma once

#include <QString>

#include <optional>

namespace TavrAccount {

inline constexpr char AccessTokenKey[] = "tavrin_access_token";
inline constexpr char RefreshTokenKey[] = "tavrin_refresh_token";

// Where the two sign-in tokens persist between runs. A key that is not held
// reads as no value.
class TokenStore
{
public:
    virtual ~TokenStore() = default;

    virtual std::optional<QString> read(const QString &key) = 0;
    virtual bool write(const QString &key, const QString &value) = 0;
    virtual bool remove(const QString &key) = 0;
    // Removes both token keys.
    virtual void clear() = 0;

protected:
    TokenStore() = default;
    TokenStore(const TokenStore &) = default;
    TokenStore &operator=(const TokenStore &) = default;
};

} // namespace TavrAccount
