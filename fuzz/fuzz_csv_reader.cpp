/*
 * Decodes arbitrary bytes to text, parses them as CSV and aborts when the rows break a rule: one
 * line number per row, at least one field in a row, and no white space around a field.
 */
#include "CsvReader.h"
#include "ImportTextDecoder.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = decodeImportText(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    QList<int> lines;
    const QList<QStringList> rows = parseCsvWithLineNumbers(text, &lines);
    if (lines.size() != rows.size())
        std::abort();
    // Starting at 0 makes the first line number at least 1, and equal neighbours fail as well.
    int previous = 0;
    for (int line : std::as_const(lines)) {
        if (line <= previous)
            std::abort();
        previous = line;
    }
    for (const QStringList &row : rows) {
        if (row.isEmpty())
            std::abort();
        for (const QString &field : row) {
            if (field != field.trimmed())
                std::abort();
        }
    }
    return 0;
}
