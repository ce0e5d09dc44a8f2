/*
 * Checks the two steps that turn an imported CSV file into rows: decodeImportText makes text from
 * raw bytes, and parseCsv splits text into rows of fields. Each _data slot fills a table that Qt
 * Test feeds row by row to the slot of the same name, so column names and types must match what
 * QFETCH asks for there. Sample files under IMPORT_TEST_DATA go through the same decoder, and one
 * test chains both steps on a real file.
 */
#include "CsvReader.h"
#include "ImportTextDecoder.h"

#include <QFile>
#include <QTest>

class TestImportTextDecoder final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decode_data();
    void decode();
    void realFiles_data();
    void realFiles();
    void csv_data();
    void csv();
    void csvLineNumbers();
};

void TestImportTextDecoder::decode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty") << QByteArray() << QString();
    // The byte order mark settles the encoding, so the cut-off E9 becomes U+FFFD. The next row has
    // the same three bytes without the mark and falls back to one character per byte, which makes
    // E9 an é.
    QTest::newRow("utf8 bom keeps utf8 despite bad byte")
        << QByteArray("\xEF\xBB\xBF\x4F\x6C\xE9") << QStringLiteral("Ol\uFFFD");
    QTest::newRow("truncated sequence falls back")
        << QByteArray("\x4F\x6C\xE9") << QStringLiteral("Ol\u00E9");
    QTest::newRow("curly quotes euro and 81")
        << QByteArray("\x93Hi\x94 \x80\x81") << QStringLiteral("\u201CHi\u201D \u20AC\u0081");
    // C0 80 is an overlong form that UTF-8 forbids, and one bad sequence moves the whole text to
    // the fallback. Even the valid C3 A9 before it then reads as two characters.
    QTest::newRow("overlong nul") << QByteArray("ok \xC3\xA9 \xC0\x80", 8)
                                  << QStringLiteral("ok \u00C3\u00A9 \u00C0\u20AC");
    QTest::newRow("encoded surrogate") << QByteArray("\xED\xA0\x80") << QStringLiteral("\u00ED\u00A0\u20AC");
    QTest::newRow("above 10FFFF") << QByteArray("\xF4\x90\x80\x80")
                                  << QStringLiteral("\u00F4\u0090\u20AC\u20AC");
    QTest::newRow("valid utf8") << QByteArray("caf\xC3\xA9 \xE2\x82\xAC")
                                << QStringLiteral("caf\u00E9 \u20AC");
    // The length is given because the literal holds zero bytes; without it QByteArray would stop
    // at the first one. The mark itself must not appear in the result.
    QTest::newRow("utf16le") << QByteArray("\xFF\xFE\x41\x00\x42\x00", 6) << QStringLiteral("AB");
    QTest::newRow("utf16be") << QByteArray("\xFE\xFF\x00\x41", 4) << QStringLiteral("A");
    // Five bytes are the mark, one full unit and half a unit. The half is dropped without a
    // replacement character.
    QTest::newRow("utf16le dangling byte") << QByteArray("\xFF\xFE\x41\x00\x42", 5) << QStringLiteral("A");
    QTest::newRow("lone bom bytes") << QByteArray("\xFF") << QStringLiteral("\u00FF");
}

void TestImportTextDecoder::decode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    QCOMPARE(decodeImportText(bytes), expected);
}

void TestImportTextDecoder::realFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("contains");

    QTest::newRow("windows-1252 euro") << "actual-windows-1252-euro.csv" << QStringLiteral("\u20AC");
    QTest::newRow("utf-16le bom") << "actual-utf-16le.csv"
                                  << QStringLiteral("K\u00F6nyvel\u00E9s d\u00E1tuma");
    QTest::newRow("utf-16be bom") << "actual-utf-16be.csv" << QStringLiteral("\u00D6sszeg");
    QTest::newRow("latin-1 qif") << "quiffen-test_FMQifTest2023-10-18.qif" << QStringLiteral("\u00FC");
    QTest::newRow("utf-8 bom") << "reckon-bom_utf8_file-input.csv" << QStringLiteral("Humble Bundle, Inc.");
}

void TestImportTextDecoder::realFiles()
{
    QFETCH(QString, file);
    QFETCH(QString, contains);
    QFile in(QStringLiteral(IMPORT_TEST_DATA "/") + file);
    QVERIFY(in.open(QIODevice::ReadOnly));
    const QString text = decodeImportText(in.readAll());
    QVERIFY2(text.contains(contains), qPrintable(text.left(200)));
    // The mark must be gone, and a replacement character would show that the wrong encoding was
    // chosen.
    QVERIFY(!text.contains(QChar(0xFEFF)));
    QVERIFY(!text.contains(QChar(0xFFFD)));
}

using Rows = QList<QStringList>;

void TestImportTextDecoder::csv_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Rows>("rows");

    QTest::newRow("empty") << QString() << Rows();
    QTest::newRow("quoted comma") << QStringLiteral("a,\"b,c\",d\n") << Rows { { "a", "b,c", "d" } };
    // A quote inside a field also switches quoting on, so the comma between the two quotes is text
    // and the quotes vanish.
    QTest::newRow("quote mid field") << QStringLiteral("ab\"c,d\"e\n") << Rows { { "abc,de" } };
    QTest::newRow("doubled quote") << QStringLiteral("\"say \"\"hi\"\"\",x")
                                   << Rows { { "say \"hi\"", "x" } };
    QTest::newRow("quoted line feed") << QStringLiteral("\"one\ntwo\",3\n") << Rows { { "one\ntwo", "3" } };
    QTest::newRow("crlf like lf") << QStringLiteral("a,b\r\nc,d\r\n") << Rows { { "a", "b" }, { "c", "d" } };
    // Only a line feed ends a row. A lone carriage return is dropped, which joins b and c into bc.
    QTest::newRow("cr only is one row") << QStringLiteral("a,b\rc,d\r") << Rows { { "a", "bc", "d" } };
    QTest::newRow("blank line skipped") << QStringLiteral("a\n   \nb\n") << Rows { { "a" }, { "b" } };
    QTest::newRow("single comma kept") << QStringLiteral("a\n,\nb") << Rows { { "a" }, { "", "" }, { "b" } };
    // A blank line is skipped when a line feed ends it, but at the end of the text it gives a row
    // with one empty field.
    QTest::newRow("last blank line kept") << QStringLiteral("a\n  ") << Rows { { "a" }, { "" } };
    QTest::newRow("trimmed") << QStringLiteral("x , y\n\" x \",z") << Rows { { "x", "y" }, { "x", "z" } };
    QTest::newRow("unclosed quote runs to end") << QStringLiteral("a,\"b\nc") << Rows { { "a", "b\nc" } };
    QTest::newRow("semicolon is text") << QStringLiteral("a;b,c") << Rows { { "a;b", "c" } };
}

void TestImportTextDecoder::csv()
{
    QFETCH(QString, text);
    QFETCH(Rows, rows);
    QCOMPARE(parseCsv(text), rows);
}

void TestImportTextDecoder::csvLineNumbers()
{
    // A quoted field spanning lines and a blank line: rows still name the
    // line they start on.
    QList<int> lines;
    const Rows rows = parseCsvWithLineNumbers(QStringLiteral("h\n\n\"a\nb\",1\nc,2\n"), &lines);
    QCOMPARE(rows.size(), 3);
    QCOMPARE(lines, (QList<int> { 1, 3, 5 }));

    QFile in(QStringLiteral(IMPORT_TEST_DATA "/reckon-multi-line-field.csv"));
    QVERIFY(in.open(QIODevice::ReadOnly));
    const Rows real = parseCsv(decodeImportText(in.readAll()));
    QVERIFY(!real.isEmpty());
    bool multiLine = false;
    for (const QStringList &row : real) {
        for (const QString &field : row)
            multiLine = multiLine || field.contains(QLatin1Char('\n'));
    }
    QVERIFY(multiLine);
}

// Runs without a GUI application, so no display is needed. The .moc include below is required
// because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestImportTextDecoder)
#include "tst_importtextdecoder.moc"
