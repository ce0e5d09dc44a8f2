/*
 * Formats and parses dates in one short form that depends on the interface language. A code kept
 * for the whole process selects the locale, the locale supplies a format whose year is widened to
 * four digits, and both writing and parsing start from that format, so the two follow a change of
 * language together.
 */
#include "DateText.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

QString &languageCode()
{
    static QString code;
    return code;
}

// The field order and separators of a short date form, as a pattern that
// takes one or two digits for day and month and two or four for the year.
struct DateShape
{
    QRegularExpression pattern;
    QString order; // "d", "M" and "y" in the order the form has them
};

// Turns each run of equal characters into one piece of the pattern, so d and dd accept the same
// input. M/d/yyyy gives three digit groups around two slashes and the order "Mdy"; the groups are
// numbered in that order, which parseShortDate() relies on.
DateShape shapeOf(const QString &format)
{
    DateShape shape;
    QString regex = QStringLiteral("^");
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format.at(i);
        qsizetype run = 1;
        while (i + run < format.size() && format.at(i + run) == c)
            ++run;
        if (c == QLatin1Char('d')) {
            regex += QStringLiteral("(\\d{1,2})");
            shape.order += c;
        } else if (c == QLatin1Char('M')) {
            regex += QStringLiteral("(\\d{1,2})");
            shape.order += c;
        } else if (c == QLatin1Char('y')) {
            regex += QStringLiteral("(\\d{4}|\\d{2})");
            shape.order += c;
        } else if (!c.isSpace()) {
            regex += QRegularExpression::escape(QString(run, c));
        } else {
            regex += QStringLiteral("\\s*");
        }
        i += run;
    }
    regex += QLatin1Char('$');
    shape.pattern = QRegularExpression(regex);
    return shape;
}

int fullYear(const QString &digits)
{
    const int year = digits.toInt();
    if (digits.size() != 2)
        return year;
    return year < 50 ? 2000 + year : 1900 + year;
}

} // namespace

void setInterfaceLanguage(const QString &code)
{
    languageCode() = code;
}

QString interfaceLanguage()
{
    return languageCode();
}

QLocale interfaceLocale()
{
    const QLocale system;
    if (languageCode().isEmpty())
        return system;
    const QLocale language(languageCode());
    return language.language() == system.language() ? system : language;
}

QString shortDateFormat()
{
    QString format = interfaceLocale().dateFormat(QLocale::ShortFormat);
    // Two-digit years ("3/7/24") read as a puzzle in a ledger that spans
    // decades; every form gets its four digits.
    static const QRegularExpression shortYear(QStringLiteral("(?<!y)yy(?!y)"));
    // The lookarounds match exactly two y's, so a format that already has yyyy is not widened to
    // eight.
    format.replace(shortYear, QStringLiteral("yyyy"));
    return format;
}

QString shortDateText(const QDate &date)
{
    return date.isValid() ? interfaceLocale().toString(date, shortDateFormat()) : QString();
}

QString shortDateTimeText(const QDateTime &moment)
{
    if (!moment.isValid())
        return QString();
    return shortDateText(moment.date()) + QLatin1Char(' ')
        + interfaceLocale().toString(moment.time(), QLocale::ShortFormat);
}

QDate parseShortDate(const QString &text)
{
    const DateShape shape = shapeOf(shortDateFormat());
    const QRegularExpressionMatch match = shape.pattern.match(text);
    // A form that lacks or repeats a field would leave captures that do not map one to one onto
    // day, month and year.
    if (!match.hasMatch() || shape.order.size() != 3)
        return QDate();
    int day = 0;
    int month = 0;
    int year = 0;
    for (int field = 0; field < 3; ++field) {
        const QString digits = match.captured(field + 1);
        switch (shape.order.at(field).unicode()) {
        case u'd':
            day = digits.toInt();
            break;
        case u'M':
            month = digits.toInt();
            break;
        default:
            year = fullYear(digits);
            break;
        }
    }
    // QDate rejects impossible days: with dd.MM.yyyy, 07.03.24 becomes 7 March 2024, while
    // 31.02.2024 fits the pattern but yields an invalid date.
    return QDate(year, month, day);
}
