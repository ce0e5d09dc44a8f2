#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Splits CSV text into rows of trimmed fields. Only the comma separates
// fields and only a line feed ends a row; a quotation mark anywhere toggles
// quoting, and two of them inside quotes stand for one. Blank lines are
// dropped. Rows keep their own number of fields. Never fails.
QList<QStringList> parseCsv(const QString &text);

// As parseCsv, and fills lineNumbers (when given) with the 1-based line on
// which each returned row starts, counted by line feeds, so that messages can
// name the line of a row even when quoted fields span lines.
QList<QStringList> parseCsvWithLineNumbers(const QString &text, QList<int> *lineNumbers);
