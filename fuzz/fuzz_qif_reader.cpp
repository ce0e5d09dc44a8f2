/*
 * Decodes arbitrary bytes, parses them as QIF and aborts when the result contradicts itself. The
 * field-level readers then run on the start of the same text, where returning at all is the test.
 */
#include "ImportTextDecoder.h"
#include "QifReader.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = decodeImportText(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    const QifParseResult result = parseQif(text, QifDateOrder::Auto);
    // Auto is only a request: the parser has to settle on a concrete order, even for empty input.
    if (result.dateOrder == QifDateOrder::Auto || result.invalidRecords < 0 || result.ignoredRecords < 0)
        std::abort();
    for (const QifTransaction &transaction : result.transactions) {
        if (!transaction.date.isValid())
            std::abort();
        // A split may name a category, a transfer account or neither, but not both.
        for (const QifSplit &split : transaction.splits) {
            if (!split.category.isEmpty() && !split.transferAccount.isEmpty())
                std::abort();
        }
        if (const auto marker = parseTransferMarker(transaction.memo)) {
            if (marker->accountName.isEmpty())
                std::abort();
        }
        (void)isSelfTransfer(transaction);
    }
    // Field-level readers on arbitrary text.
    const QString line = text.left(256);
    (void)parseQifAmount(line);
    (void)parseQifDate(line, QifDateOrder::DayFirst);
    (void)parseQifDate(line, QifDateOrder::Auto);
    QString category;
    QString transfer;
    splitQifCategoryField(line, category, transfer);
    (void)classifyQifHeader(line);
    (void)qifAccountType(line);
    return 0;
}
