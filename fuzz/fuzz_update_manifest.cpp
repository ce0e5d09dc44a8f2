// The release manifest from the download server.
#include "Manifest.h"
#include "PlatformKey.h"
#include "Version.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// Parses arbitrary bytes as a manifest; the error text is not looked at, since a refusal is a
// valid outcome.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QString error;
    const TavrUpdate::Manifest manifest = TavrUpdate::Manifest::fromJson(bytes, &error);
    // A refused manifest may simply have no artifacts to walk.
    for (auto it = manifest.artifacts.constBegin(); it != manifest.artifacts.constEnd(); ++it) {
        (void)TavrUpdate::Version::parse(it.value().version);
        (void)TavrUpdate::Version::parse(it.value().minUpgradableFrom);
        // A key taken from the map itself must be found again by the lookup.
        if (manifest.artifactFor(it.key()) == nullptr)
            std::abort();
    }
    (void)TavrUpdate::Version::parse(QString::fromUtf8(bytes.left(64)));
    return 0;
}
