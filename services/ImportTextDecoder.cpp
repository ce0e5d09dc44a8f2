/*
 * Picks an encoding for the raw bytes and decodes them in order of certainty. A byte-order mark
 * decides first, then the strict UTF-8 check, and Windows-1252 takes what is left because it gives
 * every byte value a character. The order matters: Windows-1252 accepts any input, so nothing
 * placed after it would ever be reached. No state is kept between calls.
 */
#include "ImportTextDecoder.h"

#include <QStringDecoder>

namespace {

// Code points of the bytes 0x80 to 0x9F.
constexpr char16_t windows1252High[32] = {
    0x20AC,
    0x0081,
    0x201A,
    0x0192,
    0x201E,
    0x2026,
    0x2020,
    0x2021, //
    0x02C6,
    0x2030,
    0x0160,
    0x2039,
    0x0152,
    0x008D,
    0x017D,
    0x008F, //
    0x0090,
    0x2018,
    0x2019,
    0x201C,
    0x201D,
    0x2022,
    0x2013,
    0x2014, //
    0x02DC,
    0x2122,
    0x0161,
    0x203A,
    0x0153,
    0x009D,
    0x017E,
    0x0178,
};

QString decodeUtf16(const QByteArray &bytes, QStringConverter::Encoding encoding)
{
    // The caller has seen the two-byte byte-order mark; skip it.
    QStringDecoder decoder(encoding);
    // sliced() requires a position within the buffer, so the clamp keeps a buffer shorter than the
    // mark valid; it then decodes as empty.
    return decoder.decode(QByteArrayView(bytes).sliced(qMin<qsizetype>(2, bytes.size())));
}

} // namespace

bool isStrictUtf8(const QByteArray &bytes)
{
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.constData());
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    while (i < size) {
        const unsigned char lead = data[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        int length = 0;
        char32_t codePoint = 0;
        char32_t smallest = 0;
        if ((lead & 0xE0) == 0xC0) {
            length = 2;
            codePoint = lead & 0x1F;
            smallest = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            codePoint = lead & 0x0F;
            smallest = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            codePoint = lead & 0x07;
            smallest = 0x10000;
        } else {
            return false;
        }
        // Must come before the loop below, which reads data[i + k] unchecked. A sequence cut off
        // by the end of the buffer fails here.
        if (size - i < length)
            return false;
        for (int k = 1; k < length; ++k) {
            const unsigned char next = data[i + k];
            if ((next & 0xC0) != 0x80)
                return false;
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        // Rejects overlong forms: 0xC0 0xAF assembles to 0x2F, below the 0x80 at which two-byte
        // sequences begin.
        if (codePoint < smallest)
            return false;
        if ((codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF)
            return false;
        i += length;
    }
    return true;
}

QString decodeWindows1252(const QByteArray &bytes)
{
    QString text;
    text.resize(bytes.size());
    QChar *out = text.data();
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.constData());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const unsigned char byte = data[i];
        // Outside 0x80 to 0x9F the byte value is already the code point: 0xE9 gives U+00E9, while
        // 0x80 takes entry 0, U+20AC.
        out[i] = (byte >= 0x80 && byte <= 0x9F) ? QChar(windows1252High[byte - 0x80]) : QChar(byte);
    }
    return text;
}

QString decodeImportText(const QByteArray &bytes)
{
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.constData());
    const qsizetype size = bytes.size();
    // A mark wins without the strict check, so malformed bytes after it become replacement
    // characters instead of switching the file to Windows-1252.
    if (size >= 3 && data[0] == 0xEF && data[1] == 0xBB && data[2] == 0xBF)
        return QString::fromUtf8(bytes.constData() + 3, size - 3);
    if (size >= 2 && data[0] == 0xFF && data[1] == 0xFE)
        return decodeUtf16(bytes, QStringConverter::Utf16LE);
    if (size >= 2 && data[0] == 0xFE && data[1] == 0xFF)
        return decodeUtf16(bytes, QStringConverter::Utf16BE);
    if (isStrictUtf8(bytes))
        return QString::fromUtf8(bytes);
    return decodeWindows1252(bytes);
}
