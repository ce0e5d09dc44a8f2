#include "ImportValues.h"

#include "QifReader.h"

#include <QCalendar>
#include <QRegularExpression>

namespace ImportValues {

namespace {

// A two-digit year field: a run of exactly two y letters.
bool hasTwoDigitYear(const QString &format)
{
    qsizetype i = 0;
    while (i < format.size()) {
        if (format.at(i) != QLatin1Char('y')) {
            ++i;
            continue;
        }
        qsizetype run = 0;
        while (i < format.size() && format.at(i) == QLatin1Char('y')) {
            ++run;
            ++i;
        }
        if (run == 2)
            return true;
    }
    return false;
}

// What one cell tells: a first number above 12 can only be a day, a second
// one above 12 only a day too.
DayMonthOrder cellOrder(const QString &cell)
{
    static const QRegularExpression separators(QStringLiteral("[/.\\-]"));
    const QStringList parts = cell.trimmed().split(separators);
    if (parts.size() != 3 || parts.at(0).size() > 2 || parts.at(1).size() > 2)
        return DayMonthOrder::Unknown;
    bool firstOk = false;
    bool secondOk = false;
    const int first = parts.at(0).toInt(&firstOk);
    const int second = parts.at(1).toInt(&secondOk);
    if (!firstOk || !secondOk || first < 1 || second < 1 || first > 31 || second > 31)
        return DayMonthOrder::Unknown;
    if (first > 12 && second <= 12)
        return DayMonthOrder::DayFirst;
    if (second > 12 && first <= 12)
        return DayMonthOrder::MonthFirst;
    return DayMonthOrder::Unknown;
}

} // namespace

DayMonthOrder detectDayMonthOrder(const QStringList &cells)
{
    bool dayFirst = false;
    bool monthFirst = false;
    for (const QString &cell : cells) {
        const DayMonthOrder order = cellOrder(cell);
        dayFirst = dayFirst || order == DayMonthOrder::DayFirst;
        monthFirst = monthFirst || order == DayMonthOrder::MonthFirst;
    }
    if (dayFirst == monthFirst)
        return DayMonthOrder::Unknown;
    return dayFirst ? DayMonthOrder::DayFirst : DayMonthOrder::MonthFirst;
}

DayMonthOrder formatOrder(const QString &format)
{
    const qsizetype day = format.indexOf(QLatin1Char('d'));
    const qsizetype month = format.indexOf(QLatin1Char('M'));
    if (day < 0 || month < 0)
        return DayMonthOrder::Unknown;
    return day < month ? DayMonthOrder::DayFirst : DayMonthOrder::MonthFirst;
}

QDate dateWithFormat(const QString &text, const QString &format)
{
    QDate date = QDate::fromString(text, format);
    if (!hasTwoDigitYear(format))
        return date;
    if (date.isValid())
        return date.year() < 1950 ? date.addYears(100) : date;
    // Qt reads a two-digit year as 19xx, so 29 February of year 00 fails as
    // 1900. The Julian calendar has that day; take the fields from there.
    const QCalendar julian(QCalendar::System::Julian);
    const QDate julianDate = QDate::fromString(text, format, julian);
    if (!julianDate.isValid())
        return QDate();
    const QCalendar::YearMonthDay parts = julian.partsFromDate(julianDate);
    const int year = parts.year < 1950 ? parts.year + 100 : parts.year;
    return QDate(year, parts.month, parts.day);
}

QDate automaticDate(const QString &text, DayMonthOrder order)
{
    static const QStringList monthFirst = {
        QStringLiteral("yyyy-MM-dd"),
        QStringLiteral("MM/dd/yyyy"),
        QStringLiteral("M/d/yyyy"),
        QStringLiteral("M/dd/yyyy"),
        QStringLiteral("MM/d/yyyy"),
        QStringLiteral("dd/MM/yyyy"),
        QStringLiteral("d/M/yyyy"),
        QStringLiteral("d/MM/yyyy"),
        QStringLiteral("dd/M/yyyy"),
        QStringLiteral("MM/dd/yy"),
        QStringLiteral("M/d/yy"),
        QStringLiteral("yyyy/MM/dd"),
    };
    static const QStringList dayFirst = {
        QStringLiteral("yyyy-MM-dd"),
        QStringLiteral("dd/MM/yyyy"),
        QStringLiteral("d/M/yyyy"),
        QStringLiteral("d/MM/yyyy"),
        QStringLiteral("dd/M/yyyy"),
        QStringLiteral("dd/MM/yy"),
        QStringLiteral("d/M/yy"),
        QStringLiteral("yyyy/MM/dd"),
    };
    for (const QString &format : order == DayMonthOrder::DayFirst ? dayFirst : monthFirst) {
        const QDate date = dateWithFormat(text, format);
        if (date.isValid())
            return date;
    }
    return QDate();
}

std::optional<qint64> hundredths(const QString &text)
{
    return parseQifAmount(text);
}

qint64 minorUnits(qint64 hundredths, Currency currency)
{
    if (currency != Currency::JPY)
        return hundredths;
    const qint64 whole = hundredths / 100;
    const qint64 rest = hundredths % 100;
    if (rest >= 50)
        return whole + 1;
    if (rest <= -50)
        return whole - 1;
    return whole;
}

} // namespace ImportValues
