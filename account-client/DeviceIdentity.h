#pragma once

#include <QByteArray>
#include <QString>

namespace TavrAccount {

// The machine's host name.
QString deviceName();
// The platform the program runs on: "Linux", "Windows", "macOS", ...
QString devicePlatform();
// 32 lower-case hex digits identifying this machine without revealing its
// machine id: HMAC-SHA256 of the machine id keyed with the application id,
// or, without a machine id, SHA-256 of the host name.
QString deviceFingerprint(const QString &appId);
// The same from explicit inputs.
QString deviceFingerprintFor(const QByteArray &machineId, const QString &hostName, const QString &appId);

} // namespace TavrAccount
