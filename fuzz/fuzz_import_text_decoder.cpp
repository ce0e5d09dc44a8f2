#include "ImportTextDecoder.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString text = decodeImportText(bytes);
    // Without a mark every byte is one character unless it is valid UTF-8.
    if (!isStrictUtf8(bytes) && size > 0 && data[0] != 0xEF && data[0] != 0xFF && data[0] != 0xFE
        && text.size() != qsizetype(size))
        std::abort();
    const QString fallback = decodeWindows1252(bytes);
    if (fallback.size() != qsizetype(size))
        std::abort();
    return 0;
}
