/*
 * Feeds altered JSON manifests to Manifest::fromJson and Artifact::fromJson and compares the error
 * text, the fields read and the validity with what each case expects. Cases start from a complete
 * document built by the UpdateTestData helpers and then drop or replace members, so that the
 * change alone explains the result. The reader reports the first fault it meets and stops there,
 * which makes the order of checks part of the tested behaviour. Artifacts read before the fault
 * stay in the manifest, so an error text and a valid manifest can occur together. The last tests
 * cover how an operating system and a processor name map to the key under which an artifact is
 * listed.
 */
#include "Manifest.h"
#include "PlatformKey.h"
#include "UpdateTestData.h"

#include <QJsonArray>
#include <QTest>

using namespace TavrUpdate;
using namespace UpdateTestData;

namespace {

// Puts a single artifact under linux-x64 in an otherwise complete manifest, which is why the
// artifact errors expected below name that key.
QByteArray withArtifact(const QJsonObject &artifactObject)
{
    return toBytes(manifest(QJsonObject { { QStringLiteral("linux-x64"), artifactObject } }));
}

// Works on its by-value copy, so the caller's object stays whole and calls can be nested to drop
// two members. Removing a key that is not there changes nothing.
QJsonObject without(QJsonObject object, const QString &key)
{
    object.remove(key);
    return object;
}

// Replaces the member if the key exists and adds it otherwise. The object is a copy, so one base
// document can serve many rows.
QJsonObject with(QJsonObject object, const QString &key, const QJsonValue &value)
{
    object.insert(key, value);
    return object;
}

} // namespace

// Qt Test runs the private slots in the order declared, and a slot named like another plus _data
// fills the table that the other one runs through, once per row.
class TestUpdateManifest final : public QObject
{
    Q_OBJECT

private slots:
    void errors_data();
    void errors();
    void errorWithoutPointerStillStops();
    void readsEveryArtifactField();
    void optionalFields_data();
    void optionalFields();
    void sizeRules_data();
    void sizeRules();
    void failingArtifactKeepsEarlierOnes();
    void failingArtifactFirstStopsReading();
    void platformKey_data();
    void platformKey();
    void currentPlatformKeyIsTheBuildPlatform();
};

// Each row holds a document, the exact error text and whether the manifest ends up valid. An empty
// error means that the reader must report nothing, except in the syntax error row, where that
// column is not compared.
void TestUpdateManifest::errors_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("valid");

    const QJsonObject good
        = manifest(QJsonObject { { QStringLiteral("linux-x64"), artifact(QStringLiteral("1.2.0")) } });

    // In the order the reader checks them.
    QTest::newRow("blank document") << QByteArray() << QStringLiteral("JSON parse error: illegal value")
                                    << false;
    // The rest of this message is worded by Qt's parser, so the error column stays empty and
    // errors() checks just the prefix.
    QTest::newRow("syntax error") << QByteArray("{\"schema\": 1,") << QString() << false;
    QTest::newRow("root is an array")
        << QByteArray("[1, 2]") << QStringLiteral("manifest root is not a JSON object") << false;
    QTest::newRow("schema missing") << toBytes(without(good, QStringLiteral("schema")))
                                    << QStringLiteral("missing or non-integer field: schema") << false;
    QTest::newRow("schema as string") << toBytes(with(good, QStringLiteral("schema"), QStringLiteral("1")))
                                      << QStringLiteral("missing or non-integer field: schema") << false;
    QTest::newRow("schema 2") << toBytes(with(good, QStringLiteral("schema"), 2))
                              << QStringLiteral("unsupported manifest schema: 2 (expected 1)") << false;
    // A number with a fraction gets past the type check and is then rejected as an unsupported
    // schema. The message says 0, not 1.5, in line with QJsonValue::toInt(), which falls back to 0
    // for a number that is not whole.
    QTest::newRow("schema 1.5") << toBytes(with(good, QStringLiteral("schema"), 1.5))
                                << QStringLiteral("unsupported manifest schema: 0 (expected 1)") << false;
    // The bytes are edited directly because a value set through QJsonObject would be written as 1
    // again. The replacement needs toBytes() to write no space after the colon; otherwise nothing
    // matches and the row merely repeats the good document.
    QTest::newRow("schema 1.0 accepted")
        << QByteArray(toBytes(good).replace("\"schema\":1", "\"schema\":1.0")) << QString() << true;
    // Two fields are missing but only app is named, which pins down that app is checked before
    // channel.
    QTest::newRow("app and channel missing")
        << toBytes(without(without(good, QStringLiteral("app")), QStringLiteral("channel")))
        << QStringLiteral("missing or non-string field: app") << false;
    QTest::newRow("channel not a string") << toBytes(with(good, QStringLiteral("channel"), 3))
                                          << QStringLiteral("missing or non-string field: channel") << false;
    QTest::newRow("artifacts missing") << toBytes(without(good, QStringLiteral("artifacts")))
                                       << QStringLiteral("missing or non-object field: artifacts") << false;
    // An empty array is refused for its type. An empty object passes this check and fails later,
    // as the "no artifacts" row shows.
    QTest::newRow("artifacts an array") << toBytes(with(good, QStringLiteral("artifacts"), QJsonArray {}))
                                        << QStringLiteral("missing or non-object field: artifacts") << false;
    QTest::newRow("artifact not an object")
        << toBytes(manifest(QJsonObject { { QStringLiteral("linux-x64"), QStringLiteral("x") } }))
        << QStringLiteral("artifact linux-x64 is not an object") << false;
    // With version and sha256 both gone, the error names version, so version has to be checked
    // first. The next row does the same for released_at and url.
    QTest::newRow("artifact version missing") << withArtifact(without(
        without(artifact(QStringLiteral("1.2.0")), QStringLiteral("version")), QStringLiteral("sha256")))
                                              << QStringLiteral("missing or non-string field: version")
                                              << false;
    QTest::newRow("artifact released_at missing")
        << withArtifact(without(without(artifact(QStringLiteral("1.2.0")), QStringLiteral("released_at")),
               QStringLiteral("url")))
        << QStringLiteral("missing or non-string field: released_at") << false;
    QTest::newRow("artifact sha256 missing")
        << withArtifact(without(artifact(QStringLiteral("1.2.0")), QStringLiteral("sha256")))
        << QStringLiteral("missing or non-string field: sha256") << false;
    // The field is present and a string, so the missing-field check passes. The text fails as a
    // date in the later validation, whose message names the artifact but not the field.
    QTest::newRow("released_at not a date")
        << withArtifact(
               with(artifact(QStringLiteral("1.2.0")), QStringLiteral("released_at"), QStringLiteral("soon")))
        << QStringLiteral("artifact linux-x64 failed validation") << false;
    QTest::newRow("empty version") << withArtifact(
        with(artifact(QStringLiteral("1.2.0")), QStringLiteral("version"), QString()))
                                   << QStringLiteral("artifact linux-x64 failed validation") << false;
    QTest::newRow("empty url") << withArtifact(
        with(artifact(QStringLiteral("1.2.0")), QStringLiteral("url"), QString()))
                               << QStringLiteral("artifact linux-x64 failed validation") << false;
    // This row and the next sit one character either side of the required 64, so a mere minimum or
    // maximum length check would fail one of them.
    QTest::newRow("sha256 63 chars") << withArtifact(
        with(artifact(QStringLiteral("1.2.0")), QStringLiteral("sha256"), sha256Hex().left(63)))
                                     << QStringLiteral("artifact linux-x64 failed validation") << false;
    QTest::newRow("sha256 65 chars") << withArtifact(
        with(artifact(QStringLiteral("1.2.0")), QStringLiteral("sha256"), sha256Hex() + QLatin1Char('0')))
                                     << QStringLiteral("artifact linux-x64 failed validation") << false;
    // The length is right here, so only a check of the characters themselves can reject it.
    QTest::newRow("sha256 64 chars not hex") << withArtifact(
        with(artifact(QStringLiteral("1.2.0")), QStringLiteral("sha256"), QString(64, QLatin1Char('z'))))
                                             << QStringLiteral("artifact linux-x64 failed validation")
                                             << false;
    QTest::newRow("sha256 upper-case hex") << withArtifact(
        with(artifact(QStringLiteral("1.2.0")), QStringLiteral("sha256"), sha256Hex().toUpper()))
                                           << QString() << true;
    // The artifact in this document is good, so the fault surfaces in the check of the manifest as
    // a whole, and the message names no artifact.
    QTest::newRow("empty app") << toBytes(with(good, QStringLiteral("app"), QString()))
                               << QStringLiteral("manifest failed validation") << false;
    QTest::newRow("empty channel") << toBytes(with(good, QStringLiteral("channel"), QString()))
                                   << QStringLiteral("manifest failed validation") << false;
    // An empty artifacts object has the right type and gives the reader nothing to reject one by
    // one, yet a manifest needs at least one artifact to be valid.
    QTest::newRow("no artifacts") << toBytes(manifest(QJsonObject {}))
                                  << QStringLiteral("manifest failed validation") << false;
    QTest::newRow("unknown keys ignored")
        << toBytes(with(good, QStringLiteral("signature"), QStringLiteral("abc"))) << QString() << true;
    QTest::newRow("good") << toBytes(good) << QString() << true;
}

void TestUpdateManifest::errors()
{
    QFETCH(QByteArray, document);
    QFETCH(QString, error);
    QFETCH(bool, valid);

    // Starting with old text proves that a successful read clears the string: the rows that expect
    // an empty error would otherwise still see this sentence.
    QString actual = QStringLiteral("left over from before");
    const Manifest m = Manifest::fromJson(document, &actual);
    if (QByteArray(QTest::currentDataTag()) == "syntax error")
        QVERIFY2(actual.startsWith(QLatin1String("JSON parse error: ")), qPrintable(actual));
    else
        QCOMPARE(actual, error);
    // Validity is compared apart from the error text because neither follows from the other;
    // failingArtifactKeepsEarlierOnes() has both an error and a valid manifest.
    QCOMPARE(m.isValid(), valid);
}

void TestUpdateManifest::errorWithoutPointerStillStops()
{
    // A broken artifact stops the reading even when nobody asks for the text.
    const QJsonObject artifacts {
        { QStringLiteral("a-first"), with(artifact(QStringLiteral("1.2.0")), QStringLiteral("size"), 0) },
        { QStringLiteral("linux-x64"), artifact(QStringLiteral("1.2.0")) },
    };
    // QJsonObject keeps its keys sorted, so a-first with its size of 0 is read before linux-x64.
    // The error argument is left out, and the good second artifact must still not be picked up.
    const Manifest m = Manifest::fromJson(toBytes(manifest(artifacts)));
    QVERIFY(m.artifacts.isEmpty());
    QVERIFY(!m.isValid());
}

// Adds the three optional members to the standard artifact, so that each value expected below
// differs from the default that optionalFields() checks for.
void TestUpdateManifest::readsEveryArtifactField()
{
    QJsonObject a = artifact(QStringLiteral("1.2.0"));
    a.insert(QStringLiteral("mandatory"), true);
    a.insert(QStringLiteral("min_upgradable_from"), QStringLiteral("1.1.0"));
    a.insert(
        QStringLiteral("release_notes_url"), QStringLiteral("https://downloads.example.com/1.2.0/notes.md"));

    QString error;
    const Manifest m = Manifest::fromJson(withArtifact(a), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(m.schema, 1);
    QCOMPARE(m.app, QStringLiteral("tallyworth"));
    QCOMPARE(m.channel, QStringLiteral("stable"));
    // A platform that is not listed gives a null pointer, so the result of artifactFor() has to be
    // tested before use.
    QVERIFY(!m.artifactFor(QStringLiteral("windows-x64")));
    const Artifact *found = m.artifactFor(QStringLiteral("linux-x64"));
    QVERIFY(found);
    QCOMPARE(found->version, QStringLiteral("1.2.0"));
    // The time is expected in UTC, so the result does not depend on the time zone of the machine
    // running the test.
    QCOMPARE(found->releasedAt, QDateTime(QDate(2026, 11, 2), QTime(10, 0), Qt::UTC));
    QCOMPARE(found->url, QUrl(QStringLiteral("https://downloads.example.com/tallyworth-setup.exe")));
    QCOMPARE(found->size, qint64(48213504));
    QCOMPARE(found->sha256, sha256Hex());
    QVERIFY(found->mandatory);
    QCOMPARE(found->minUpgradableFrom, QStringLiteral("1.1.0"));
    QCOMPARE(found->releaseNotesUrl, QUrl(QStringLiteral("https://downloads.example.com/1.2.0/notes.md")));
}

// An optional member of the wrong type is ignored instead of failing the artifact, unlike the
// required members in errors_data().
void TestUpdateManifest::optionalFields_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonValue>("value");

    QTest::newRow("mandatory as string") << "mandatory" << QJsonValue(QStringLiteral("true"));
    QTest::newRow("min_upgradable_from as number") << "min_upgradable_from" << QJsonValue(1.1);
    // An empty text is harmless here, whereas an empty url makes the artifact fail validation.
    QTest::newRow("empty release_notes_url") << "release_notes_url" << QJsonValue(QString());
    QTest::newRow("release_notes_url as number") << "release_notes_url" << QJsonValue(7);
}

// Checks all three optional fields in every row, though a row sets just one. This works because
// the standard artifact leaves them out, so the other two must show their defaults as well.
void TestUpdateManifest::optionalFields()
{
    QFETCH(QString, key);
    QFETCH(QJsonValue, value);

    QString error;
    const Manifest m
        = Manifest::fromJson(withArtifact(with(artifact(QStringLiteral("1.2.0")), key, value)), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const Artifact *a = m.artifactFor(QStringLiteral("linux-x64"));
    QVERIFY(a);
    QVERIFY(!a->mandatory);
    QVERIFY(a->minUpgradableFrom.isEmpty());
    QVERIFY(!a->releaseNotesUrl.isValid());
}

// The read column is the size held by the returned artifact, and valid tells whether that size
// passes validation. A size of -1 stands for a value that could not be read.
void TestUpdateManifest::sizeRules_data()
{
    QTest::addColumn<QJsonValue>("size");
    QTest::addColumn<qint64>("read");
    QTest::addColumn<bool>("valid");

    QTest::newRow("one byte") << QJsonValue(1) << qint64(1) << true;
    QTest::newRow("truncated toward zero") << QJsonValue(2.9) << qint64(2) << true;
    // The check applies to the value after truncation: 0.9 is above zero but becomes 0 and is
    // refused, while 2.9 becomes 2 and passes.
    QTest::newRow("0.9 truncates to 0") << QJsonValue(0.9) << qint64(0) << false;
    QTest::newRow("string") << QJsonValue(QStringLiteral("100")) << qint64(-1) << false;
    // The number is readable, so -5 is kept as it is and rejected by validation, unlike the
    // unreadable cases that give -1.
    QTest::newRow("negative") << QJsonValue(-5) << qint64(-5) << false;
    // A qint64 ends near 9.22e18, so 1e19 cannot be converted and counts as unreadable.
    QTest::newRow("beyond 64 bits") << QJsonValue(1e19) << qint64(-1) << false;
    // Undefined marks the row in which sizeRules() leaves the member out altogether.
    QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << qint64(-1) << false;
}

void TestUpdateManifest::sizeRules()
{
    QFETCH(QJsonValue, size);
    QFETCH(qint64, read);
    QFETCH(bool, valid);

    QJsonObject object = without(artifact(QStringLiteral("1.2.0")), QStringLiteral("size"));
    if (!size.isUndefined())
        object.insert(QStringLiteral("size"), size);

    // A null error pointer is allowed, and the artifact is returned with its size even when it
    // fails validation. The second call repeats the read to learn the verdict through the error
    // text.
    QCOMPARE(Artifact::fromJson(object, QStringLiteral("linux-x64"), nullptr).size, read);
    QString error;
    Artifact::fromJson(object, QStringLiteral("linux-x64"), &error);
    QCOMPARE(error.isEmpty(), valid);
}

// Keys are visited in sorted order, so linux-x64 is already stored when windows-x64 fails on its
// size of 0.
void TestUpdateManifest::failingArtifactKeepsEarlierOnes()
{
    const QJsonObject artifacts {
        { QStringLiteral("linux-x64"), artifact(QStringLiteral("1.2.0")) },
        { QStringLiteral("windows-x64"), with(artifact(QStringLiteral("1.2.0")), QStringLiteral("size"), 0) },
    };
    QString error;
    const Manifest m = Manifest::fromJson(toBytes(manifest(artifacts)), &error);
    QCOMPARE(error, QStringLiteral("artifact windows-x64 failed validation"));
    // The manifest is usable although an error was reported. Code that treats a non-empty error as
    // total failure would discard the good artifact.
    QVERIFY(m.isValid());
    QCOMPARE(m.artifacts.size(), 1);
    QVERIFY(m.artifactFor(QStringLiteral("linux-x64")));
    QVERIFY(!m.artifactFor(QStringLiteral("windows-x64")));
}

// The reverse of the case above: android-arm64 sorts first and fails on its empty url, so
// linux-x64 is never reached. With nothing stored, the manifest is invalid too, but the error
// still names the artifact that stopped the reading.
void TestUpdateManifest::failingArtifactFirstStopsReading()
{
    const QJsonObject artifacts {
        { QStringLiteral("android-arm64"),
            with(artifact(QStringLiteral("1.2.0")), QStringLiteral("url"), QString()) },
        { QStringLiteral("linux-x64"), artifact(QStringLiteral("1.2.0")) },
    };
    QString error;
    const Manifest m = Manifest::fromJson(toBytes(manifest(artifacts)), &error);
    QCOMPARE(error, QStringLiteral("artifact android-arm64 failed validation"));
    QVERIFY(m.artifacts.isEmpty());
    QVERIFY(!m.isValid());
}

// Only the x86_64 builds of Windows and Linux have a key. Any other pair here expects an empty
// string, and the names must match exactly, including case.
void TestUpdateManifest::platformKey_data()
{
    QTest::addColumn<QString>("os");
    QTest::addColumn<QString>("arch");
    QTest::addColumn<QString>("key");

    QTest::newRow("windows x86_64") << "windows"
                                    << "x86_64"
                                    << "windows-x64";
    QTest::newRow("linux x86_64") << "linux"
                                  << "x86_64"
                                  << "linux-x64";
    QTest::newRow("linux arm64") << "linux"
                                 << "arm64"
                                 << "";
    QTest::newRow("windows i386") << "windows"
                                  << "i386"
                                  << "";
    QTest::newRow("other system") << "darwin"
                                  << "x86_64"
                                  << "";
    QTest::newRow("case matters") << "linux"
                                  << "X86_64"
                                  << "";
}

// The names are passed in as arguments, so the rows for other systems can be checked on any
// machine.
void TestUpdateManifest::platformKey()
{
    QFETCH(QString, os);
    QFETCH(QString, arch);
    QFETCH(QString, key);
    QCOMPARE(platformKeyFor(os, arch), key);
}

// The preprocessor picks the expected key, so each build checks just its own branch.
void TestUpdateManifest::currentPlatformKeyIsTheBuildPlatform()
{
#if defined(Q_OS_LINUX) && defined(Q_PROCESSOR_X86_64)
    // A Linux build must never pick up the Windows installer.
    QCOMPARE(currentPlatformKey(), QStringLiteral("linux-x64"));
#elif defined(Q_OS_WIN) && defined(Q_PROCESSOR_X86_64)
    QCOMPARE(currentPlatformKey(), QStringLiteral("windows-x64"));
#else
    // An arm64 Linux build ends up here, for example, and must get the same empty key as the
    // "linux arm64" row above.
    QVERIFY(currentPlatformKey().isEmpty());
#endif
}

// Nothing here needs a window, so the test runs on a QCoreApplication without a display. The moc
// file has to be included because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestUpdateManifest)
#include "tst_updatemanifest.moc"
