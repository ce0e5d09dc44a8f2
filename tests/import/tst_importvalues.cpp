// The values an import reads from its cells.

#include "ImportValues.h"

#include <QDate>
#include <QSet>
#include <QTest>
#include <QUuid>

// Covers three independent helpers: reading a date by a given format, making new ids, and telling
// from a cell whether day or month comes first. The slots share no state.
class TestImportValues final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dateWithFormatReadsAsQtDoes_data();
    void dateWithFormatReadsAsQtDoes();
    void newIdsAreVersionFourUuids();
    void dayMonthOrderOfOneCell_data();
    void dayMonthOrderOfOneCell();
};

// Numeric dates are read without Qt's general reader; whatever the text, the
// date must be the one that reader gives.
void TestImportValues::dateWithFormatReadsAsQtDoes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("format");

    // Besides purely numeric formats there is one with a month name and one with a quoted literal,
    // so formats that digits alone cannot satisfy are compared too.
    const QStringList formats = { QStringLiteral("yyyy-MM-dd"), QStringLiteral("MM/dd/yyyy"),
        QStringLiteral("M/d/yyyy"), QStringLiteral("dd.MM.yyyy"), QStringLiteral("d/M/yyyy"),
        QStringLiteral("yyyyMMdd"), QStringLiteral("dd-MMM-yyyy"), QStringLiteral("yyyy-MM-dd'T'") };
    // The texts include impossible dates, years of the wrong length, missing and extra digits,
    // outer blanks, signs, letters, digits outside ASCII and an empty string.
    const QStringList texts = { QStringLiteral("2024-01-31"), QStringLiteral("2024-1-31"),
        QStringLiteral("2024-02-30"), QStringLiteral("2024-13-01"), QStringLiteral("2024-00-10"),
        QStringLiteral("0000-01-01"), QStringLiteral("0001-01-01"), QStringLiteral("12024-01-31"),
        QStringLiteral("2024-01-311"), QStringLiteral("2024-01-31 "), QStringLiteral(" 2024-01-31"),
        QStringLiteral("2024-01-31T"), QStringLiteral("01/31/2024"), QStringLiteral("1/31/2024"),
        QStringLiteral("06/24/2024"), QStringLiteral("6/4/2024"), QStringLiteral("31.01.2024"),
        QStringLiteral("1.1.2024"), QStringLiteral("29/2/2023"), QStringLiteral("29/2/2024"),
        QStringLiteral("20240131"), QStringLiteral("2024013"), QStringLiteral("05-Jan-2024"),
        QStringLiteral("+2024-01-31"), QStringLiteral("2024--01-31"), QStringLiteral("2024-01-3a"),
        QString::fromUtf8("\xef\xbc\x92\xef\xbc\x90\xef\xbc\x92\xef\xbc\x94-01-31"), QString() };
    // Each format meets each text. Many pairs do not fit, and for those both readers must agree on
    // an invalid date.
    for (const QString &format : formats) {
        for (const QString &text : texts)
            QTest::addRow("%s as %s", qPrintable(text), qPrintable(format)) << text << format;
    }
}

void TestImportValues::dateWithFormatReadsAsQtDoes()
{
    QFETCH(QString, text);
    QFETCH(QString, format);
    // The expected date comes from Qt at run time, so no dates are listed here. Two null dates
    // compare equal, which lets a refused text pass when both sides refuse it.
    QCOMPARE(ImportValues::dateWithFormat(text, format), QDate::fromString(text, format));
}

void TestImportValues::newIdsAreVersionFourUuids()
{
    QSet<QString> seen;
    for (int i = 0; i < 20000; ++i) {
        const QString id = ImportValues::newId();
        const QUuid uuid = QUuid::fromString(id);
        QCOMPARE(id.size(), 36);
        // Writing the parsed id back must give the same string, so the id has to be in lower case,
        // with hyphens and without braces: 32 hex digits and 4 hyphens make the 36 characters.
        QCOMPARE(uuid.toString(QUuid::WithoutBraces), id);
        QCOMPARE(uuid.version(), QUuid::Random);
        QCOMPARE(uuid.variant(), QUuid::DCE);
        seen.insert(id);
    }
    // The set drops duplicates, so one repeated id would leave fewer than 20000 entries.
    QCOMPARE(seen.size(), 20000);
}

void TestImportValues::dayMonthOrderOfOneCell_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<int>("order");
    const int unknown = int(ImportValues::DayMonthOrder::Unknown);
    const int dayFirst = int(ImportValues::DayMonthOrder::DayFirst);
    const int monthFirst = int(ImportValues::DayMonthOrder::MonthFirst);
    // A first number of 24 cannot be a month, so the day comes first. In 08/04 both numbers could
    // be months, and the answer stays unknown.
    QTest::newRow("day first") << "24/03/2022" << dayFirst;
    QTest::newRow("month first") << "03/24/2022" << monthFirst;
    QTest::newRow("either") << "08/04/2022" << unknown;
    QTest::newRow("dashes") << "13-01-2024" << dayFirst;
    QTest::newRow("dots") << "1.13.2024" << monthFirst;
    QTest::newRow("blanks around") << " 13/01/2024 " << dayFirst;
    QTest::newRow("year first") << "2024-01-13" << unknown;
    QTest::newRow("empty piece") << "13//2024" << unknown;
    QTest::newRow("four pieces") << "13/1/2024/5" << unknown;
    QTest::newRow("two pieces") << "13/1" << unknown;
    // A number above 12 is not enough: it must also be a possible day, and 32 is not. With 13/13
    // neither number can be the month.
    QTest::newRow("no such day") << "32/01/2024" << unknown;
    QTest::newRow("both above twelve") << "13/13/2024" << unknown;
    QTest::newRow("letters") << "1a/13/2024" << unknown;
    QTest::newRow("empty") << "" << unknown;
}

void TestImportValues::dayMonthOrderOfOneCell()
{
    QFETCH(QString, cell);
    QFETCH(int, order);
    // The list holds just this cell, so no other cell can settle an ambiguous one.
    QCOMPARE(int(ImportValues::detectDayMonthOrder({ cell })), order);
}

QTEST_GUILESS_MAIN(TestImportValues)
#include "tst_importvalues.moc"
