/*
 * Derives the names and the fingerprint that stand for this machine from what QSysInfo and the
 * build target report.
 */
#include "DeviceIdentity.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QSysInfo>

namespace TavrAccount {

QString deviceName()
{
    return QSysInfo::machineHostName();
}

QString devicePlatform()
{
#if defined(Q_OS_WIN)
    return QStringLiteral("Windows");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("macOS");
#elif defined(Q_OS_LINUX)
    return QStringLiteral("Linux");
#else
    return QSysInfo::kernelType();
#endif
}

QString deviceFingerprint(const QString &appId)
{
    return deviceFingerprintFor(QSysInfo::machineUniqueId(), deviceName(), appId);
}

QString deviceFingerprintFor(const QByteArray &machineId, const QString &hostName, const QString &appId)
{
    QByteArray digest;
    // Trimmed, so that a trailing newline neither counts as an id nor alters the hash. The host
    // name fallback ignores appId and changes when the host is renamed.
    if (!machineId.trimmed().isEmpty())
        digest = QMessageAuthenticationCode::hash(
            machineId.trimmed(), appId.toUtf8(), QCryptographicHash::Sha256);
    else
        digest = QCryptographicHash::hash(hostName.toUtf8(), QCryptographicHash::Sha256);
    // SHA-256 yields 64 hex digits; the first 32 keep 128 bits.
    return QString::fromLatin1(digest.toHex().left(32));
}

} // namespace TavrAccount
