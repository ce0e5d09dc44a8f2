#include "RegisterText.h"

#include "DateText.h"
#include "Money.h"

#include <QRegularExpression>

QDate parseRegisterDate(const QString &text)
{
    return parseShortDate(text.trimmed());
}

QString registerDateText(const QDate &date)
{
    return shortDateText(date);
}

QString registerAmountText(qint64 amount, Currency currency)
{
    return formatAmount(amount, currency);
}

qint64 maxRegisterAmount(Currency currency)
{
    // 999,999,999,999.99 (or as many whole yen): far beyond any household
    // figure and far from the 64-bit limit, so that sums of many rows stay exact.
    return currency == Currency::JPY ? Q_INT64_C(999999999999) : Q_INT64_C(99999999999999);
}

AmountParseError parseRegisterAmount(const QString &text, Currency currency, qint64 *amount)
{
    QString body = text;
    body.remove(currencySymbol(currency));
    body = body.trimmed();
    bool negative = false;
    if (body.startsWith(QLatin1Char('-'))) {
        negative = true;
        body = body.mid(1).trimmed();
    }
    // Symbol after the sign ("-$5.00") is accepted as well.
    body.remove(currencySymbol(currency));
    static const QRegularExpression grouped(QStringLiteral("^(\\d{1,3}(,\\d{3})+|\\d+)?(\\.(\\d*))?$"));
    const QRegularExpressionMatch match = grouped.match(body);
    if (body.isEmpty() || body == QLatin1String(".") || !match.hasMatch())
        return AmountParseError::NotANumber;
    QString whole = match.captured(1);
    whole.remove(QLatin1Char(','));
    const QString fraction = match.captured(4);
    if (whole.size() > 15)
        return AmountParseError::OutOfRange;
    const qint64 units = whole.isEmpty() ? 0 : whole.toLongLong();
    qint64 minor = 0;
    if (currency == Currency::JPY) {
        for (const QChar c : fraction) {
            if (c != QLatin1Char('0'))
                return AmountParseError::TooManyDecimals;
        }
        minor = units;
    } else {
        // Two decimals are kept; a third one and beyond round half away from
        // zero, the same as parseMoney.
        QString digits = fraction.left(2);
        while (digits.size() < 2)
            digits.append(QLatin1Char('0'));
        minor = units * 100 + digits.toLongLong();
        if (fraction.size() > 2 && fraction.at(2) >= QLatin1Char('5'))
            minor += 1;
    }
    if (minor > maxRegisterAmount(currency))
        return AmountParseError::OutOfRange;
    if (amount)
        *amount = negative ? -minor : minor;
    return AmountParseError::None;
}
