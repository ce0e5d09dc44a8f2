#pragma once

#include <QString>

namespace TavrUpdate {

// The manifest key of the build this program was compiled for: "windows-x64"
// or "linux-x64" on x86_64, empty (no artifact in any manifest) elsewhere.
QString currentPlatformKey();

// The key for an operating system ("windows", "linux", ...) and the CPU
// architecture as QSysInfo names it.
QString platformKeyFor(const QString &operatingSystem, const QString &cpuArchitecture);

} // namespace TavrUpdate
