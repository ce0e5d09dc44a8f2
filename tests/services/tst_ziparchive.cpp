/*
 * Tests the zip reader and writer, which are one class used in two ways: addFile() calls followed
 * by finish() produce the bytes, and load() followed by the entry calls reads them. Most archives
 * come from the class itself; one comes from Qt's own QZipWriter, so that compressed entries made
 * elsewhere are covered too. The remaining cases feed it damaged, oversized or foreign input. A
 * failed finish() shows as an empty byte array, and a failed load() as false with no entries.
 */
#include "ZipArchive.h"

#include <QBuffer>
#include <QTest>
#include <QtGui/private/qzipwriter_p.h>

class TestZipArchive final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundTrip();
    void namesAreKeptAsWritten();
    void readsDeflatedEntries();
    void moreEntriesThanTheEndRecordCounts();
    void rejectsWhatIsNotAnArchive_data();
    void rejectsWhatIsNotAnArchive();
};

void TestZipArchive::roundTrip()
{
    ZipArchive writer;
    const QByteArray big = QByteArray("0123456789abcdef").repeated(1000);
    // Entries keep the order they were added in, so the indexes 0, 1 and 2 below follow from these
    // three calls.
    writer.addFile(QStringLiteral("a/one.json"), QByteArray("{}"));
    writer.addFile(QStringLiteral("b/two.json"), big);
    writer.addFile(QStringLiteral("empty"), QByteArray());
    const QByteArray bytes = writer.finish();
    QVERIFY(!bytes.isEmpty());

    ZipArchive reader;
    QVERIFY(reader.load(bytes));
    QCOMPARE(reader.entryCount(), 3);
    QCOMPARE(reader.entryName(1), QStringLiteral("b/two.json"));
    QCOMPARE(reader.indexOf(QStringLiteral("a/one.json")), 0);
    QCOMPARE(reader.indexOf(QStringLiteral("missing")), -1);
    bool ok = false;
    QCOMPARE(reader.entryData(0, &ok), QByteArray("{}"));
    QVERIFY(ok);
    QCOMPARE(reader.entryData(1, &ok), big);
    QVERIFY(ok);
    QVERIFY(reader.entryData(2, &ok).isEmpty());
    QVERIFY(ok);
    // Index 3 is one past the last entry. The data is empty just as for entry 2, so the ok flag is
    // what tells a bad index from an empty file.
    QVERIFY(reader.entryData(3, &ok).isEmpty());
    QVERIFY(!ok);

    ZipArchive nothing;
    ZipArchive emptyReader;
    // An archive without entries is valid: finish() gives bytes that load, unlike the empty array
    // it returns on failure.
    QVERIFY(emptyReader.load(nothing.finish()));
    QCOMPARE(emptyReader.entryCount(), 0);
}

void TestZipArchive::namesAreKeptAsWritten()
{
    ZipArchive writer;
    // The name mixes an accented letter, a space and Japanese characters, and must come back
    // unchanged.
    const QString accented = QStringLiteral("payees/caf\u00e9 \u65e5\u672c.json");
    writer.addFile(accented, QByteArray("{}"));
    // This overload takes the name as bytes and the data as a pointer with its length, here 2.
    writer.addFile(QByteArray("plain/a.json"), "[]", 2);
    ZipArchive reader;
    QVERIFY(reader.load(writer.finish()));
    QCOMPARE(reader.entryCount(), 2);
    QCOMPARE(reader.entryName(0), accented);
    QCOMPARE(reader.entryData(reader.indexOf(QStringLiteral("plain/a.json"))), QByteArray("[]"));

    // Two entries of one name would leave a restore to pick one of them.
    ZipArchive twice;
    twice.addFile(QStringLiteral("a/one.json"), QByteArray("{}"));
    twice.addFile(QStringLiteral("a/one.json"), QByteArray("[]"));
    // The duplicate is reported by finish(), not at the second addFile() call.
    QVERIFY(twice.finish().isEmpty());
    // The writer starts afresh after a failed archive.
    twice.addFile(QStringLiteral("a/one.json"), QByteArray("{}"));
    // The reader held two entries from the archive above. A count of 1 shows that load() replaces
    // the old entries instead of adding to them.
    QVERIFY(reader.load(twice.finish()));
    QCOMPARE(reader.entryCount(), 1);
}

void TestZipArchive::readsDeflatedEntries()
{
    // Archives written by other tools deflate their entries.
    QByteArray bytes;
    const QByteArray text = QByteArray("{\n    \"name\": \"Checking\"\n}\n").repeated(50);
    {
        // The inner block ends the writer and the buffer before bytes is read. close() writes the
        // directory, without which the archive could not be loaded.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QZipWriter writer(&buffer);
        writer.setCompressionPolicy(QZipWriter::AlwaysCompress);
        writer.addFile(QStringLiteral("accounts/a.json"), text);
        writer.addFile(QStringLiteral("manifest.json"), QByteArray("{\"version\": 1}"));
        writer.close();
    }
    // The text is 27 bytes repeated 50 times, 1350 in all. A whole archive smaller than that
    // proves the entry really was compressed.
    QVERIFY(bytes.size() < text.size());
    ZipArchive reader;
    QVERIFY(reader.load(bytes));
    bool ok = false;
    QCOMPARE(reader.entryData(0, &ok), text);
    QVERIFY(ok);
    QCOMPARE(reader.entryData(reader.indexOf(QStringLiteral("manifest.json"))), QByteArray("{\"version\": 1}"));

    // A flipped byte in the compressed data is refused, not returned.
    QByteArray damaged = bytes;
    // The local header takes 30 bytes and the name "accounts/a.json" 15, so the data starts at 45
    // and byte 60 lies inside it. XOR with a nonzero value is sure to change the byte.
    damaged[60] = char(damaged.at(60) ^ 0x5a);
    ZipArchive damagedReader;
    // Loading still succeeds because the directory at the end is intact; the damage matters when
    // the entry is read.
    QVERIFY(damagedReader.load(damaged));
    const QByteArray read = damagedReader.entryData(0, &ok);
    QVERIFY(!ok || read != text);
}

void TestZipArchive::moreEntriesThanTheEndRecordCounts()
{
    // The end record keeps only 16 bits of the entry count.
    const int count = 70000;
    ZipArchive writer;
    for (int i = 0; i < count; ++i)
        writer.addFile(QStringLiteral("e/%1.json").arg(i), QByteArray::number(i));
    const QByteArray bytes = writer.finish();
    ZipArchive reader;
    QVERIFY(reader.load(bytes));
    QCOMPARE(reader.entryCount(), count);
    QCOMPARE(reader.entryName(count - 1), QStringLiteral("e/69999.json"));
    QCOMPARE(reader.entryData(count - 1), QByteArray("69999"));
}

// Qt Test calls this before the function of the same name without "_data" and runs that function
// once per row.
void TestZipArchive::rejectsWhatIsNotAnArchive_data()
{
    ZipArchive writer;
    writer.addFile(QStringLiteral("manifest.json"), QByteArray("{\"version\": 1}").repeated(20));
    const QByteArray good = writer.finish();

    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("text") << QByteArray("this is not a zip archive at all, just some text");
    // A bare end record is 4 + 18 = 22 bytes. The extra "x" follows it although the record's
    // comment length is zero, so the record does not end where the data ends.
    QTest::newRow("end record alone") << QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0') + QByteArray("x");
    QTest::newRow("truncated end") << good.left(good.size() - 5);
    QTest::newRow("truncated middle") << good.left(good.size() / 2);
    // The end record is whole, but its directory is gone: a directory entry needs at least 46
    // bytes and only 40 stand before the record.
    QTest::newRow("directory cut out") << good.left(40) + good.right(22);
}

void TestZipArchive::rejectsWhatIsNotAnArchive()
{
    QFETCH(QByteArray, bytes);
    ZipArchive reader;
    QVERIFY(!reader.load(bytes));
    // A refused archive must leave no entries behind that a caller could go on to read.
    QCOMPARE(reader.entryCount(), 0);
}

QTEST_GUILESS_MAIN(TestZipArchive)
#include "tst_ziparchive.moc"
