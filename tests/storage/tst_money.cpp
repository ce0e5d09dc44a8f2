/*
 * Checks the conversion between integer amounts and money text in both directions. Amounts are
 * qint64 counts of the smallest unit, hundredths for most of the currencies used here and whole
 * yen for JPY. Tables of rows drive the formatting and parsing tests, with the currency passed as
 * int and cast back, and a round-trip test ties the two directions together. Two tests change
 * process-wide state, the default locale and the week start day, and put it back before they end.
 */
#include "Money.h"

#include "TestEnvironment.h"

#include <QLocale>
#include <QTest>

#include <limits>

class TestMoney final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void formatMoney_data();
    void formatMoney();
    void formatAmount_data();
    void formatAmount();
    void ignoresUserLocale();
    void parseMoney_data();
    void parseMoney();
    void roundTrips_data();
    void roundTrips();
    void weekStartDayIsShared();
};

// Qt Test runs this once before the first test, so the pinning is in place before any amount is
// formatted.
void TestMoney::initTestCase()
{
    TestEnvironment::pinLocaleAndTimeZone();
}

void TestMoney::formatMoney_data()
{
    QTest::addColumn<qint64>("amount");
    QTest::addColumn<int>("currency");
    QTest::addColumn<QString>("expected");

    QTest::newRow("usd grouped") << qint64(123456) << int(Currency::USD) << "$1,234.56";
    // The sign goes before the symbol, and amounts below one unit are padded with zeros: -5
    // becomes -$0.05.
    QTest::newRow("usd small negative") << qint64(-5) << int(Currency::USD) << "-$0.05";
    QTest::newRow("eur zero") << qint64(0) << int(Currency::EUR) << QString::fromUtf8("€0.00");
    QTest::newRow("gbp") << qint64(99) << int(Currency::GBP) << QString::fromUtf8("£0.99");
    QTest::newRow("cad") << qint64(100000000) << int(Currency::CAD) << "$1,000,000.00";
    // Yen has no decimals, so the whole number is grouped and nothing is split off.
    QTest::newRow("jpy") << qint64(1234567) << int(Currency::JPY) << QString::fromUtf8("¥1,234,567");
    QTest::newRow("jpy negative") << qint64(-1500) << int(Currency::JPY) << QString::fromUtf8("-¥1,500");
    // 42 is no known currency and is written like US dollars, with $ and two decimals.
    QTest::newRow("unknown currency") << qint64(1) << 42 << "$0.01";
    QTest::newRow("largest") << std::numeric_limits<qint64>::max() << int(Currency::USD)
                             << "$92,233,720,368,547,758.07";
    // The lowest qint64 has no positive counterpart, so a formatter that simply negates the amount
    // would overflow here.
    QTest::newRow("most negative") << std::numeric_limits<qint64>::min() << int(Currency::USD)
                                   << "-$92,233,720,368,547,758.08";
    QTest::newRow("most negative jpy") << std::numeric_limits<qint64>::min() << int(Currency::JPY)
                                       << QString::fromUtf8("-¥9,223,372,036,854,775,808");
}

void TestMoney::formatMoney()
{
    QFETCH(qint64, amount);
    QFETCH(int, currency);
    QFETCH(QString, expected);
    // The test slot has the same name as the free function, so the leading :: is needed to call
    // the latter.
    QCOMPARE(::formatMoney(amount, static_cast<Currency>(currency)), expected);
}

// Same sign, grouping and decimals as formatMoney, but without the currency symbol.
void TestMoney::formatAmount_data()
{
    QTest::addColumn<qint64>("amount");
    QTest::addColumn<int>("currency");
    QTest::addColumn<QString>("expected");

    QTest::newRow("gbp negative") << qint64(-123456) << int(Currency::GBP) << "-1,234.56";
    QTest::newRow("cad") << qint64(100) << int(Currency::CAD) << "1.00";
    QTest::newRow("jpy") << qint64(-1500) << int(Currency::JPY) << "-1,500";
    QTest::newRow("most negative") << std::numeric_limits<qint64>::min() << int(Currency::EUR)
                                   << "-92,233,720,368,547,758.08";
}

void TestMoney::formatAmount()
{
    QFETCH(qint64, amount);
    QFETCH(int, currency);
    QFETCH(QString, expected);
    QCOMPARE(::formatAmount(amount, static_cast<Currency>(currency)), expected);
}

void TestMoney::ignoresUserLocale()
{
    const QLocale saved;
    // German swaps the roles of comma and dot, so code that used the default locale would give
    // different text and misread 1,234.56.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString text = ::formatMoney(123456789, Currency::EUR);
    const qint64 parsed = ::parseMoney(QStringLiteral("1,234.56"), Currency::EUR);
    // Restored before the comparisons, because a failing QCOMPARE returns at once and would leave
    // the German locale to later tests.
    QLocale::setDefault(saved);
    QCOMPARE(text, QString::fromUtf8("€1,234,567.89"));
    QCOMPARE(parsed, qint64(123456));
}

// Text that cannot be read gives 0, so a caller cannot tell a refused input from a real zero by
// the result.
void TestMoney::parseMoney_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("currency");
    QTest::addColumn<qint64>("expected");

    const int usd = int(Currency::USD);
    const int jpy = int(Currency::JPY);
    QTest::newRow("symbol and grouping") << "$1,234.56" << usd << qint64(123456);
    QTest::newRow("one decimal negative") << "-12.5" << usd << qint64(-1250);
    QTest::newRow("blanks") << "   " << usd << qint64(0);
    QTest::newRow("empty") << "" << usd << qint64(0);
    QTest::newRow("letters") << "abc" << usd << qint64(0);
    // Halves round away from zero: 0.005 is half a cent and becomes 1, and -0.005 becomes -1.
    QTest::newRow("half cent rounds away") << "0.005" << usd << qint64(1);
    QTest::newRow("negative half cent") << "-0.005" << usd << qint64(-1);
    // As a double, 1.005 times 100 comes out just below 100.5 and would round to 100, so the
    // digits must be handled as decimals.
    QTest::newRow("1.005 exact") << "1.005" << usd << qint64(101);
    QTest::newRow("rounds up") << "1.999" << usd << qint64(200);
    // Only the symbol of the requested currency is accepted; the same text gives 500 when EUR is
    // asked for.
    QTest::newRow("other symbol") << QString::fromUtf8("€5.00") << usd << qint64(0);
    QTest::newRow("parentheses") << "(12.00)" << usd << qint64(0);
    QTest::newRow("surrounding blanks") << "  $ 7.25 " << usd << qint64(725);
    QTest::newRow("exponent") << "1.5e2" << usd << qint64(15000);
    QTest::newRow("leading dot") << ".75" << usd << qint64(75);
    QTest::newRow("inf") << "inf" << usd << qint64(0);
    QTest::newRow("negative infinity") << "-infinity" << usd << qint64(0);
    QTest::newRow("nan") << "nan" << usd << qint64(0);
    QTest::newRow("1e300") << "1e300" << usd << qint64(0);
    // In cents this is 9223372036854775808, one more than qint64 can hold, so the result is 0 and
    // not a clamped value.
    QTest::newRow("just past the range") << "92233720368547758.08" << usd << qint64(0);
    QTest::newRow("largest in range") << "92233720368547758.07" << usd << std::numeric_limits<qint64>::max();
    // This amount would fit into qint64 but is refused as well, so the lowest value can be
    // formatted but not parsed back.
    QTest::newRow("most negative cents") << "-92233720368547758.08" << usd << qint64(0);
    QTest::newRow("eur own symbol") << QString::fromUtf8("€5.00") << int(Currency::EUR) << qint64(500);
    QTest::newRow("jpy grouped") << QString::fromUtf8("¥1,500") << jpy << qint64(1500);
    // A yen text with a fraction is refused, not rounded.
    QTest::newRow("jpy decimals") << "1500.50" << jpy << qint64(0);
    QTest::newRow("jpy negative") << "-300" << jpy << qint64(-300);
    QTest::newRow("jpy overflow") << "9223372036854775808" << jpy << qint64(0);
    // Removing one minus leaves the lowest qint64, and negating that would overflow.
    QTest::newRow("jpy double minus at the limit") << "--9223372036854775808" << jpy << qint64(0);
    QTest::newRow("jpy largest") << "9223372036854775807" << jpy << std::numeric_limits<qint64>::max();
}

void TestMoney::parseMoney()
{
    QFETCH(QString, text);
    QFETCH(int, currency);
    QFETCH(qint64, expected);
    QCOMPARE(::parseMoney(text, static_cast<Currency>(currency)), expected);
}

void TestMoney::roundTrips_data()
{
    QTest::addColumn<qint64>("amount");
    QTest::addColumn<int>("currency");
    for (qint64 amount : { qint64(0), qint64(1), qint64(-1), qint64(99), qint64(-100), qint64(123456789),
             qint64(-98765432101LL) }) {
        // Each row is named after its amount and currency number, so a failure shows the pair that
        // caused it.
        for (int currency : { int(Currency::USD), int(Currency::GBP), int(Currency::JPY) })
            QTest::addRow("%lld/%d", static_cast<long long>(amount), currency) << amount << currency;
    }
}

// The parser must accept whatever the formatters write, with and without symbol: 123456789 in USD
// becomes $1,234,567.89 and must come back as 123456789.
void TestMoney::roundTrips()
{
    QFETCH(qint64, amount);
    QFETCH(int, currency);
    const Currency c = static_cast<Currency>(currency);
    QCOMPARE(::parseMoney(::formatMoney(amount, c), c), amount);
    QCOMPARE(::parseMoney(::formatAmount(amount, c), c), amount);
}

// The function returns a reference to one shared int. A write through it must show up in the next
// call, and both calls must give the same address.
void TestMoney::weekStartDayIsShared()
{
    int &day = weekStartDay();
    QVERIFY(day >= 1 && day <= 7);
    const int saved = day;
    day = 7;
    QCOMPARE(weekStartDay(), 7);
    QCOMPARE(&weekStartDay(), &day);
    day = saved;
}

QTEST_GUILESS_MAIN(TestMoney)
#include "tst_money.moc"
