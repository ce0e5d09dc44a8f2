/*
 * Turns amounts held as whole minor units into text and back. Both formatters split off the sign,
 * let body() write the magnitude in English digits and put the sign back in front. parseMoney()
 * strips the symbol, commas and sign, then reads yen as an integer and other currencies through
 * exactCents(), with a double as the fallback for forms such as "1e3". A result of 0 can therefore
 * mean a real zero or text that could not be read.
 */
#include "Money.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace {

// Digit grouping is always English, whatever the user's locale.
const QLocale &englishLocale()
{
    static const QLocale locale(QLocale::English);
    return locale;
}

QString body(quint64 magnitude, Currency currency)
{
    const QLocale &english = englishLocale();
    if (currency == Currency::JPY)
        return english.toString(static_cast<qulonglong>(magnitude));
    // 123456 gives 1234 units and 56 cents, so "1,234.56"; the cents are padded to two digits, so
    // 5 becomes "0.05".
    const quint64 units = magnitude / 100;
    const quint64 cents = magnitude - units * 100;
    return QStringLiteral("%1.%2")
        .arg(english.toString(static_cast<qulonglong>(units)))
        .arg(static_cast<qulonglong>(cents), 2, 10, QLatin1Char('0'));
}

// Magnitude without overflow, also for the most negative amount.
quint64 magnitudeOf(qint64 amount)
{
    // Unsigned arithmetic wraps: -5 casts to 2^64 - 5, and 0 minus that is 5. Negating the signed
    // value instead would overflow for the minimum.
    return amount < 0 ? quint64(0) - static_cast<quint64>(amount) : static_cast<quint64>(amount);
}

// Exact cents of a plain "digits[.digits]" text, rounding half a cent away
// from zero; nullopt when the text has another form or does not fit.
bool exactCents(const QString &text, qint64 *result)
{
    // On false *result is left untouched. Either side of the dot may be empty, but not both: ".5"
    // gives 50 and "5." gives 500.
    const QString trimmed = text.trimmed();
    const int dot = trimmed.indexOf(QLatin1Char('.'));
    const QString whole = dot < 0 ? trimmed : trimmed.left(dot);
    const QString fraction = dot < 0 ? QString() : trimmed.mid(dot + 1);
    if (whole.isEmpty() && fraction.isEmpty())
        return false;
    auto allDigits = [](const QString &s) {
        for (QChar c : s) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
        }
        return true;
    };
    if (!allDigits(whole) || !allDigits(fraction))
        return false;
    constexpr qint64 limit = std::numeric_limits<qint64>::max();
    qint64 units = 0;
    for (QChar c : whole) {
        const int digit = c.unicode() - '0';
        // Tested before multiplying, since signed overflow is undefined. With units at
        // 922337203685477580 a next digit 7 still fits, an 8 does not.
        if (units > (limit - digit) / 10)
            return false;
        units = units * 10 + digit;
    }
    const int tenths = fraction.size() > 0 ? fraction.at(0).unicode() - '0' : 0;
    const int hundredths = fraction.size() > 1 ? fraction.at(1).unicode() - '0' : 0;
    // The third decimal alone decides: "0.125" gives 13 and "0.1249" gives 12.
    const bool roundUp = fraction.size() > 2 && fraction.at(2) >= QLatin1Char('5');
    // Can reach 100: "1.999" gives 99 + 1, which carries into the units as 200 cents.
    const qint64 cents = tenths * 10 + hundredths + (roundUp ? 1 : 0);
    if (units > (limit - cents) / 100)
        return false;
    *result = units * 100 + cents;
    return true;
}

} // namespace

QString currencySymbol(Currency currency)
{
    switch (currency) {
    case Currency::EUR:
        return QStringLiteral("\u20AC");
    case Currency::GBP:
        return QStringLiteral("\u00A3");
    case Currency::JPY:
        return QStringLiteral("\u00A5");
    case Currency::USD:
    case Currency::CAD:
    case Currency::AUD:
        break;
    }
    return QStringLiteral("$");
}

QString formatMoney(qint64 amount, Currency currency)
{
    const QString text = body(magnitudeOf(amount), currency);
    const QString symbol = currencySymbol(currency);
    return amount < 0 ? QStringLiteral("-%1%2").arg(symbol, text) : symbol + text;
}

QString formatAmount(qint64 amount, Currency currency)
{
    const QString text = body(magnitudeOf(amount), currency);
    return amount < 0 ? QStringLiteral("-%1").arg(text) : text;
}

qint64 parseMoney(const QString &text, Currency currency)
{
    QString s = text;
    // The symbol goes before the sign is looked for, so "-$5" and "$-5" read alike.
    s.remove(currencySymbol(currency));
    s.remove(QLatin1Char(','));
    s = s.trimmed();
    if (s.isEmpty())
        return 0;
    const bool negative = s.startsWith(QLatin1Char('-'));
    if (negative)
        s.remove(0, 1);

    qint64 amount = 0;
    if (currency == Currency::JPY) {
        bool ok = false;
        amount = s.toLongLong(&ok, 10);
        if (!ok)
            return 0;
    } else {
        bool ok = false;
        const double value = s.toDouble(&ok);
        if (!ok || !std::isfinite(value))
            return 0;
        // Digits are read exactly because the double can land below the half: 1.005 * 100 is just
        // under 100.5 and would round to 100, not 101.
        if (!exactCents(s, &amount)) {
            // Exponent or signed forms go through the double; anything whose
            // cents do not fit in 64 bits counts as unparseable.
            const double cents = value * 100.0;
            constexpr double bound = 9223372036854775807.0; // 2^63 as a double
            // Written as a negated "less than" so that NaN is refused too; llround() has no
            // defined result outside the 64-bit range.
            if (!(std::fabs(cents) < bound))
                return 0;
            amount = static_cast<qint64>(std::llround(cents));
        }
    }
    if (negative) {
        // The minimum has no positive counterpart, so negating it would overflow.
        if (amount == std::numeric_limits<qint64>::min())
            return 0;
        amount = -amount;
    }
    return amount;
}

int &weekStartDay()
{
    // The locale is read once; a default locale set after the first call no longer changes the
    // value.
    static int day = static_cast<int>(QLocale().firstDayOfWeek());
    return day;
}
