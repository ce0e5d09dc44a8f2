/*
 * Checks how Version::parse splits a text into three numbers and how the results compare. Text
 * that cannot be read gives 0.0.0 instead of an error, and several comparison rows depend on that.
 */
#include "Version.h"

#include <QTest>

using TavrUpdate::Version;

class TestUpdateVersion final : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void compare_data();
    void compare();
};

void TestUpdateVersion::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("patch");

    QTest::newRow("three parts") << "1.0.9" << 1 << 0 << 9;
    QTest::newRow("one part") << "2" << 2 << 0 << 0;
    QTest::newRow("two parts") << "1.2" << 1 << 2 << 0;
    QTest::newRow("large numbers") << "10.200.3000" << 10 << 200 << 3000;
    // Read as octal, 08 and 09 would be invalid, so this row fails if the number base is guessed
    // from the prefix.
    QTest::newRow("leading zeros are decimal") << "01.08.09" << 1 << 8 << 9;
    // The largest int still parses; the "out of int range" row, one higher, turns the whole
    // version into 0.0.0.
    QTest::newRow("int max") << "2147483647.0.0" << 2147483647 << 0 << 0;
    // One bad or surplus part discards everything: the readable 1.2.3 is not kept.
    QTest::newRow("four parts") << "1.2.3.4" << 0 << 0 << 0;
    QTest::newRow("empty part between dots") << "1..3" << 0 << 0 << 0;
    QTest::newRow("trailing dot") << "1.2." << 0 << 0 << 0;
    QTest::newRow("leading letter") << "v1.2.3" << 0 << 0 << 0;
    QTest::newRow("non-numeric part") << "1.2.beta" << 0 << 0 << 0;
    QTest::newRow("suffix on a part") << "1.2.3-rc1" << 0 << 0 << 0;
    QTest::newRow("hex is not decimal") << "0x10.0.0" << 0 << 0 << 0;
    QTest::newRow("out of int range") << "2147483648.0.0" << 0 << 0 << 0;
    QTest::newRow("empty text") << "" << 0 << 0 << 0;
    QTest::newRow("only a dot") << "." << 0 << 0 << 0;
}

void TestUpdateVersion::parse()
{
    QFETCH(QString, text);
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(int, patch);

    const Version v = Version::parse(text);
    QCOMPARE(v.major, major);
    QCOMPARE(v.minor, minor);
    QCOMPARE(v.patch, patch);
}

void TestUpdateVersion::compare_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("less");
    QTest::addColumn<bool>("equal");

    QTest::newRow("patch decides") << "1.0.8"
                                   << "1.0.9" << true << false;
    // Compared as text, "1.10.0" would come before "1.9.9"; as numbers, 10 is above 9.
    QTest::newRow("minor beats patch") << "1.9.9"
                                       << "1.10.0" << true << false;
    QTest::newRow("major beats minor") << "1.99.99"
                                       << "2.0.0" << true << false;
    QTest::newRow("newer is not less") << "1.10.0"
                                       << "1.9.9" << false << false;
    QTest::newRow("equal is not less") << "1.2.3"
                                       << "1.2.3" << false << true;
    QTest::newRow("missing parts are zero") << "1.2"
                                            << "1.2.0" << false << true;
    QTest::newRow("single number") << "2"
                                   << "2.0.1" << true << false;
    // 1.0.0-beta parses as 0.0.0, so 1.0.0 is not less than it, and an unreadable version is never
    // taken for an update.
    QTest::newRow("unreadable offer never newer") << "1.0.0"
                                                  << "1.0.0-beta" << false << false;
    QTest::newRow("unreadable equals 0.0.0") << "garbage"
                                             << "0.0.0" << false << true;
    // An empty text also parses as 0.0.0, which is below 0.0.1.
    QTest::newRow("first start is older") << ""
                                          << "0.0.1" << true << false;
}

void TestUpdateVersion::compare()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, less);
    QFETCH(bool, equal);

    const Version va = Version::parse(a);
    const Version vb = Version::parse(b);
    QCOMPARE(va < vb, less);
    QCOMPARE(va == vb, equal);
    QCOMPARE(vb == va, equal);
    // The reverse is tested only when a is less. In the other rows it may be true, as with 1.10.0
    // and 1.9.9, or false, as with equal versions.
    if (less)
        QVERIFY(!(vb < va));
}

QTEST_GUILESS_MAIN(TestUpdateVersion)
#include "tst_updateversion.moc"
