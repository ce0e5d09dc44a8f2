/*
 * Splits CSV text in a single pass over its characters, keeping only the unfinished field, the
 * unfinished row, a quoted flag and a line counter between them.
 */
#include "CsvReader.h"

QList<QStringList> parseCsvWithLineNumbers(const QString &text, QList<int> *lineNumbers)
{
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    int line = 1;
    int rowStartLine = 1;

    auto endField = [&]() {
        row.append(field.trimmed());
        field.clear();
    };

    const QChar *chars = text.constData();
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = chars[i];
        if (quoted) {
            if (c == QLatin1Char('"')) {
                // A doubled quotation mark yields one and skips its twin; a single one ends
                // quoting.
                if (i + 1 < size && chars[i + 1] == QLatin1Char('"')) {
                    field.append(c);
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                // Line feeds inside quotes belong to the field but still count as lines.
                if (c == QLatin1Char('\n'))
                    ++line;
                field.append(c);
            }
            continue;
        }
        if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            endField();
        } else if (c == QLatin1Char('\n')) {
            endField();
            // A blank line yields one empty field and is dropped; a lone comma yields two and
            // stays.
            if (!(row.size() == 1 && row.constFirst().isEmpty())) {
                rows.append(row);
                if (lineNumbers)
                    lineNumbers->append(rowStartLine);
            }
            row.clear();
            ++line;
            rowStartLine = line;
        } else if (c != QLatin1Char('\r')) {
            field.append(c);
        }
    }
    // Keeps a last row without a line feed. After a final line feed both are empty, so no extra
    // row appears.
    if (!field.isEmpty() || !row.isEmpty()) {
        endField();
        rows.append(row);
        if (lineNumbers)
            lineNumbers->append(rowStartLine);
    }
    return rows;
}

QList<QStringList> parseCsv(const QString &text)
{
    return parseCsvWithLineNumbers(text, nullptr);
}
