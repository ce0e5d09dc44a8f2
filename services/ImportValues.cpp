#include "ImportValues.h"

#include "QifReader.h"

#include <QCalendar>
#include <QRandomGenerator>
#include <QUuid>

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
    // The pieces between the separators / . and -, empty ones included.
    const QStringView text = QStringView(cell).trimmed();
    QStringView parts[3];
    qsizetype count = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text.at(i) != QLatin1Char('/') && text.at(i) != QLatin1Char('.')
            && text.at(i) != QLatin1Char('-'))
            continue;
        if (count == 3)
            return DayMonthOrder::Unknown;
        parts[count++] = text.mid(start, i - start);
        start = i + 1;
    }
    if (count != 3 || parts[0].size() > 2 || parts[1].size() > 2)
        return DayMonthOrder::Unknown;
    bool firstOk = false;
    bool secondOk = false;
    const int first = parts[0].toInt(&firstOk);
    const int second = parts[1].toInt(&secondOk);
    if (!firstOk || !secondOk || first < 1 || second < 1 || first > 31 || second > 31)
        return DayMonthOrder::Unknown;
    if (first > 12 && second <= 12)
        return DayMonthOrder::DayFirst;
    if (second > 12 && first <= 12)
        return DayMonthOrder::MonthFirst;
    return DayMonthOrder::Unknown;
}


// The date when the text is exactly the format's numbers (d, dd, M, MM,
// yyyy) and its other characters, and names a real day; an invalid date
// otherwise, for Qt's general reader to decide. A file of a hundred thousand
// rows reads its dates here instead of through the general reader.
QDate plainNumericDate(const QString &text, const QString &format)
{
    int fields[3] = { -1, -1, -1 }; // year, month, day
    qsizetype at = 0;
    qsizetype f = 0;
    while (f < format.size()) {
        const QChar letter = format.at(f);
        qsizetype run = 1;
        while (f + run < format.size() && format.at(f + run) == letter)
            ++run;
        f += run;
        const int field = letter == QLatin1Char('y') ? 0 : letter == QLatin1Char('M') ? 1 : letter == QLatin1Char('d') ? 2 : -1;
        if (field < 0) {
            // Letters and quotes mean more than themselves in a format.
            if (letter.isLetter() || letter == QLatin1Char('\''))
                return QDate();
            for (qsizetype i = 0; i < run; ++i, ++at) {
                if (at >= text.size() || text.at(at) != letter)
                    return QDate();
            }
            continue;
        }
        if (field == 0 ? run != 4 : run > 2)
            return QDate();
        const qsizetype most = field == 0 ? 4 : 2;
        const bool fixedWidth = field == 0 || run == 2;
        int value = 0;
        qsizetype digits = 0;
        while (at < text.size() && text.at(at) >= QLatin1Char('0') && text.at(at) <= QLatin1Char('9')) {
            if (digits == most)
                return QDate(); // a longer number than the field holds
            value = value * 10 + (text.at(at).unicode() - '0');
            ++digits;
            ++at;
        }
        if (digits == 0 || (fixedWidth && digits != most) || fields[field] >= 0)
            return QDate();
        fields[field] = value;
    }
    if (at != text.size() || fields[0] < 1 || fields[1] < 0 || fields[2] < 0)
        return QDate();
    return QDate(fields[0], fields[1], fields[2]);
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
    const QDate plain = plainNumericDate(text, format);
    if (plain.isValid())
        return plain;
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

QString newId()
{
    // From the process's generator, which the system seeded: QUuid's own
    // asks the system for every id, which on some machines costs more than
    // the rest of the row's import.
    QRandomGenerator *random = QRandomGenerator::global();
    const quint64 high = random->generate64();
    const quint64 low = random->generate64();
    QUuid uuid;
    uuid.data1 = quint32(high >> 32);
    uuid.data2 = quint16(high >> 16);
    uuid.data3 = quint16((high & 0x0FFF) | 0x4000); // version 4
    for (int i = 0; i < 8; ++i)
        uuid.data4[i] = uchar(low >> (56 - 8 * i));
    uuid.data4[0] = uchar((uuid.data4[0] & 0x3F) | 0x80); // the RFC 4122 variant
    return uuid.toString(QUuid::WithoutBraces);
}

} // namespace ImportValues
