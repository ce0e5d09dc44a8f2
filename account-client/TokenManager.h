#pragma once

#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace TavrAccount {

class TokenStore;

// Holds the access and refresh tokens, decides whether the access token may
// still be sent, and runs the token refresh as a single flight that any number
// of callers can wait for. The network half of the refresh is installed by the
// sign-in client.
class TokenManager final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TokenManager)

public:
    using RefreshSuccess = std::function<void(const QString &accessToken, const QString &refreshToken)>;
    using RefreshFailure = std::function<void()>;
    // Must call exactly one of the two continuations, exactly once; later from
    // the event loop is fine.
    using RefreshFunction = std::function<void(const QString &refreshToken, RefreshSuccess, RefreshFailure)>;

    // Takes ownership of the store; does not read it yet.
    TokenManager(std::unique_ptr<TokenStore> store, QObject *parent = nullptr);
    ~TokenManager() override;

    void loadTokens();
    // Replaces both tokens in memory and in the store. A refresh in flight is
    // abandoned: its answer is dropped and its waiters are told false.
    void setTokens(const QString &accessToken, const QString &refreshToken);
    // Empties both tokens and the store; abandons a refresh in flight likewise.
    void clearTokens();

    // The access token while it is valid (until 30 s before its expiry), else empty.
    QString accessToken() const;
    QString refreshToken() const { return m_refreshToken; }
    bool needsRefresh() const;
    bool isRefreshing() const;

    void setRefreshCallback(RefreshFunction function);
    // Joins the flight in progress or starts one; callback(ok) runs when it ends
    // (at once, with false, when there is no refresh token or no function).
    void refresh(std::function<void(bool ok)> callback);

    TokenStore *store() const { return m_store.get(); }

    // Seconds since the epoch used for the validity test; tests may pin it.
    void setClock(std::function<qint64()> clock);

private:
    bool isValid(const QString &token) const;
    void storeTokens(const QString &accessToken, const QString &refreshToken);
    void finishFlight(quint64 flight, bool ok, const QString &accessToken, const QString &refreshToken);
    void abandonFlight();

    std::unique_ptr<TokenStore> m_store;
    QString m_accessToken;
    QString m_refreshToken;
    RefreshFunction m_refreshFunction;
    std::function<qint64()> m_clock;

    // Guards the three fields below; never held while calling out.
    mutable QMutex m_refreshMutex;
    bool m_refreshing = false;
    quint64 m_flight = 0;
    QList<std::function<void(bool)>> m_waiters;
};

} // namespace TavrAccount
