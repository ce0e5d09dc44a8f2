#pragma once

#include <QByteArray>
#include <QString>

// Turns the raw bytes of an import file into text. The encoding is taken
// from a byte-order mark (UTF-8, UTF-16 LE/BE), else the bytes are used as
// UTF-8 when they pass a strict check, else read as Windows-1252. Never
// fails; the mark that decided the encoding is not part of the text.
QString decodeImportText(const QByteArray &bytes);

// True when the whole buffer is well-formed UTF-8 (no overlong forms, no
// surrogates, nothing above U+10FFFF). An empty buffer passes.
bool isStrictUtf8(const QByteArray &bytes);

// One character per byte by the Windows-1252 table; the five bytes the code
// page leaves undefined map to the control character of the same value.
QString decodeWindows1252(const QByteArray &bytes);
