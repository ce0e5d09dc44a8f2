#include "PlatformKey.h"

#include <QSysInfo>

namespace TavrUpdate {

QString platformKeyFor(const QString &operatingSystem, const QString &cpuArchitecture)
{
    if (cpuArchitecture != QLatin1String("x86_64"))
        return QString();
    if (operatingSystem == QLatin1String("windows"))
        return QStringLiteral("windows-x64");
    if (operatingSystem == QLatin1String("linux"))
        return QStringLiteral("linux-x64");
    return QString();
}

QString currentPlatformKey()
{
    // The build architecture, not the machine's: an x86_64 build running under
    // emulation on another CPU still needs the x86_64 artifact.
#if defined(Q_OS_WIN)
    const QString os = QStringLiteral("windows");
#elif defined(Q_OS_LINUX)
    const QString os = QStringLiteral("linux");
#else
    const QString os;
#endif
    return platformKeyFor(os, QSysInfo::buildCpuArchitecture());
}

} // namespace TavrUpdate
