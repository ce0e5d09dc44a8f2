// glib's headers use "signals" as a member name; keep Qt's keyword macro away.
#pragma push_macro("signals")
#undef signals
#include <libsecret/secret.h>
#pragma pop_macro("signals")

#include "SecretServiceTokenStore.h"

#include "AccountLogging.h"

namespace TavrAccount {

namespace {

// Static, so the returned pointer stays good for every call. The schema name and both attributes
// take part in matching, so changing any of them would leave existing entries unfound. The null
// entry ends the attribute list.
const SecretSchema *tokenSchema()
{
    static const SecretSchema schema = { "com.tavrin.Tallyworth.Token", SECRET_SCHEMA_NONE,
        {
            { "service", SECRET_SCHEMA_ATTRIBUTE_STRING },
            { "key", SECRET_SCHEMA_ATTRIBUTE_STRING },
            { nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING },
        },
        0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr };
    return &schema;
}

// Takes ownership: the message is copied before the error is freed, so the caller must not touch
// the pointer afterwards. Null gives an empty string.
QString takeError(GError *error)
{
    if (!error)
        return QString();
    const QString text = QString::fromUtf8(error->message);
    g_error_free(error);
    return text;
}

} // namespace

std::unique_ptr<TokenStore> SecretServiceTokenStore::create(const QString &serviceName)
{
    return std::make_unique<SecretServiceTokenStore>(serviceName);
}

SecretServiceTokenStore::SecretServiceTokenStore(const QString &serviceName) : m_serviceName(serviceName)
{ }

// One-way for the life of the object: m_fallback is never reset, so later calls skip the keyring
// and the warning appears once. The memory store starts empty; nothing is copied over from the
// keyring.
void SecretServiceTokenStore::switchToFallback(const char *operation, const QString &reason)
{
    if (m_fallback)
        return;
    qCWarning(lcAccount).noquote() << "Keyring unavailable (" << operation << "):" << reason
                                   << "- sign-in tokens are kept in memory for this run only";
    m_fallback = std::make_unique<InMemoryTokenStore>();
}

std::optional<QString> SecretServiceTokenStore::read(const QString &key)
{
    if (m_fallback)
        return m_fallback->read(key);
    const QByteArray service = m_serviceName.toUtf8();
    const QByteArray keyBytes = key.toUtf8();
    GError *error = nullptr;
    // Blocks the calling thread until the keyring answers. The attributes are passed as name and
    // value pairs ended by nullptr, and the byte arrays above must outlive the call because it
    // gets bare pointers into them.
    gchar *secret = secret_password_lookup_sync(
        tokenSchema(), nullptr, &error, "service", service.constData(), "key", keyBytes.constData(), nullptr);
    if (error) {
        switchToFallback("read", takeError(error));
        return std::nullopt;
    }
    // Null without an error means there is no such entry. The keyring did answer, so it stays in
    // use.
    if (!secret)
        return std::nullopt;
    // Copied first, because the buffer belongs to libsecret and is wiped when freed.
    const QString value = QString::fromUtf8(secret);
    secret_password_free(secret);
    return value;
}

bool SecretServiceTokenStore::write(const QString &key, const QString &value)
{
    if (m_fallback)
        return m_fallback->write(key, value);
    const QByteArray service = m_serviceName.toUtf8();
    const QByteArray keyBytes = key.toUtf8();
    const QByteArray label = QStringLiteral("Tavrin/%1/%2").arg(m_serviceName, key).toUtf8();
    const QByteArray secret = value.toUtf8();
    GError *error = nullptr;
    const gboolean stored = secret_password_store_sync(tokenSchema(), SECRET_COLLECTION_DEFAULT,
        label.constData(), secret.constData(), nullptr, &error, "service", service.constData(), "key",
        keyBytes.constData(), nullptr);
    // The value that did not reach the keyring is kept in memory instead, so the caller still gets
    // true and can read it back during this run.
    if (error || !stored) {
        switchToFallback("write", error ? takeError(error) : QStringLiteral("not stored"));
        return m_fallback->write(key, value);
    }
    return true;
}

bool SecretServiceTokenStore::remove(const QString &key)
{
    if (m_fallback)
        return m_fallback->remove(key);
    const QByteArray service = m_serviceName.toUtf8();
    const QByteArray keyBytes = key.toUtf8();
    GError *error = nullptr;
    const gboolean removed = secret_password_clear_sync(
        tokenSchema(), nullptr, &error, "service", service.constData(), "key", keyBytes.constData(), nullptr);
    // False has two meanings here: an error, which also switches to memory, or an entry that did
    // not exist, which does not.
    if (error) {
        switchToFallback("remove", takeError(error));
        return false;
    }
    return removed;
}

void SecretServiceTokenStore::clear()
{
    remove(QLatin1String(AccessTokenKey));
    remove(QLatin1String(RefreshTokenKey));
}

} // namespace TavrAccount
