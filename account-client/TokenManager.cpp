/*
 * Keeps both tokens in memory, writes changes through to the store, and lets many callers share
 * one refresh. refresh() queues a waiter and starts a flight if none is running; finishFlight() or
 * abandonFlight() ends it and answers the waiters. The flight number tells a late answer from a
 * current one. Waiters run with the mutex released, so they may call back into this object.
 */
#include "TokenManager.h"

#include "TokenPayload.h"
#include "TokenStore.h"

#include <QDateTime>
#include <QMutexLocker>
#include <QPointer>

#include <utility>

namespace TavrAccount {

TokenManager::TokenManager(std::unique_ptr<TokenStore> store, QObject *parent)
    : QObject(parent), m_store(std::move(store)), m_clock([] { return QDateTime::currentSecsSinceEpoch(); })
{ }

TokenManager::~TokenManager() = default;

void TokenManager::loadTokens()
{
    m_accessToken = m_store->read(QLatin1String(AccessTokenKey)).value_or(QString());
    m_refreshToken = m_store->read(QLatin1String(RefreshTokenKey)).value_or(QString());
}

void TokenManager::storeTokens(const QString &accessToken, const QString &refreshToken)
{
    m_accessToken = accessToken;
    m_refreshToken = refreshToken;
    m_store->write(QLatin1String(AccessTokenKey), accessToken);
    m_store->write(QLatin1String(RefreshTokenKey), refreshToken);
}

// Stores first, so that waiters told false by the abandoned flight already see the new tokens.
void TokenManager::setTokens(const QString &accessToken, const QString &refreshToken)
{
    storeTokens(accessToken, refreshToken);
    abandonFlight();
}

void TokenManager::clearTokens()
{
    m_accessToken.clear();
    m_refreshToken.clear();
    m_store->clear();
    abandonFlight();
}

// An empty token, or one whose expiry reads as 0, is not valid. With an expiry of 1000 the limit
// is 970: valid at 969, no longer at 970.
bool TokenManager::isValid(const QString &token) const
{
    if (token.isEmpty())
        return false;
    const qint32 expiry = tokenExpiry(token);
    if (expiry == 0)
        return false;
    // 32-bit arithmetic on purpose: the expiry claim is a 32-bit value.
    const qint32 limit = qint32(quint32(expiry) - 30u);
    return m_clock() < qint64(limit);
}

QString TokenManager::accessToken() const
{
    return isValid(m_accessToken) ? m_accessToken : QString();
}

bool TokenManager::needsRefresh() const
{
    return !isValid(m_accessToken) && !m_refreshToken.isEmpty();
}

bool TokenManager::isRefreshing() const
{
    QMutexLocker lock(&m_refreshMutex);
    return m_refreshing;
}

void TokenManager::setRefreshCallback(RefreshFunction function)
{
    m_refreshFunction = std::move(function);
}

void TokenManager::setClock(std::function<qint64()> clock)
{
    m_clock = std::move(clock);
}

void TokenManager::refresh(std::function<void(bool)> callback)
{
    QMutexLocker lock(&m_refreshMutex);
    // Queued before the running check, so a caller arriving in mid-flight is answered by that
    // flight.
    if (callback)
        m_waiters.append(std::move(callback));
    if (m_refreshing)
        return;

    if (!m_refreshToken.isEmpty() && m_refreshFunction) {
        m_refreshing = true;
        const quint64 flight = ++m_flight;
        const QString token = m_refreshToken;
        const RefreshFunction function = m_refreshFunction;
        // Released before calling out: the function may answer at once, and finishFlight() locks
        // this non-recursive mutex again.
        lock.unlock();

        // An answer that arrives after the manager is destroyed is dropped.
        QPointer<TokenManager> self(this);
        function(
            token,
            [self, flight](const QString &accessToken, const QString &refreshToken) {
                if (self)
                    self->finishFlight(flight, true, accessToken, refreshToken);
            },
            [self, flight] {
                if (self)
                    self->finishFlight(flight, false, QString(), QString());
            });
        return;
    }

    // No refresh can start, so the waiters hear false before refresh() returns.
    const auto waiters = std::exchange(m_waiters, {});
    lock.unlock();
    for (const auto &waiter : waiters)
        waiter(false);
}

void TokenManager::finishFlight(
    quint64 flight, bool ok, const QString &accessToken, const QString &refreshToken)
{
    {
        QMutexLocker lock(&m_refreshMutex);
        // A flight abandoned by sign-out or a new sign-in must not bring old
        // tokens back.
        if (!m_refreshing || flight != m_flight)
            return;
    }
    // Uses storeTokens() because setTokens() would abandon this very flight. Storing comes before
    // the waiters run, so they find the new tokens; a failure leaves the old ones in place.
    if (ok)
        storeTokens(accessToken, refreshToken);

    QMutexLocker lock(&m_refreshMutex);
    m_refreshing = false;
    // The list is emptied before the calls, so a waiter that calls refresh() again joins a new
    // flight and not this loop.
    const auto waiters = std::exchange(m_waiters, {});
    lock.unlock();
    for (const auto &waiter : waiters)
        waiter(ok);
}

void TokenManager::abandonFlight()
{
    QMutexLocker lock(&m_refreshMutex);
    if (!m_refreshing)
        return;
    m_refreshing = false;
    // If flight 4 is abandoned, the counter moves to 5 and the next refresh runs as 6, so a late
    // answer for 4 no longer matches.
    ++m_flight;
    const auto waiters = std::exchange(m_waiters, {});
    lock.unlock();
    for (const auto &waiter : waiters)
        waiter(false);
}

} // namespace TavrAccount
