/*
 * Runs a release notes fetcher against a local HTTP server and checks which addresses it asks for,
 * in which order, and which of its two signals comes back. What is expected depends on the system
 * locale: TEST_SYSTEM_LOCALE is fixed at compile time, main() puts it into the environment, and
 * expectedLanguage() and variantPath() derive the language file from it. init() gives every test a
 * new environment and server. Tests that expect an answer set up routes first, start fetch() and
 * then wait on signal spies while the event loop runs.
 */
#include "HttpTestServer.h"
#include "ReleaseNotesFetcher.h"
#include "TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>

using namespace TavrUpdate;

namespace {

// Both paths must agree with the application id and version set in config(), since the fetcher
// derives its addresses from those.
const QString kNotesDir = QStringLiteral("/tallyworth/1.0.9/");
const QString kDefaultPath = QStringLiteral("/tallyworth/1.0.9/release-notes.md");

// The language this executable runs in (see main below) and the file name the
// fetcher should try first for it; empty for English and for no language.
QString expectedLanguage()
{
    // QStringLiteral needs the macro to be a string literal.
    const QString locale = QStringLiteral(TEST_SYSTEM_LOCALE);
    if (locale == QLatin1String("C") || locale.startsWith(QLatin1String("en")))
        return QString();
    // The first two letters are the language, so "de_DE" gives "de".
    return locale.left(2);
}

// For "de_DE" this is /tallyworth/1.0.9/release-notes.de.md; it is empty when only the default
// file is expected.
QString variantPath()
{
    const QString lang = expectedLanguage();
    return lang.isEmpty() ? QString() : kNotesDir + QStringLiteral("release-notes.%1.md").arg(lang);
}

} // namespace

class TestReleaseNotes final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void systemLocaleIsTheOneUnderTest();
    void notesUrlFromConfig_data();
    void notesUrlFromConfig();
    void localizedUrlFromGivenUrl();
    void fetch_data();
    void fetch();
    void sendsAgentTag();
    void resultComesAfterFetchReturns();
    void variantThatNeverAnswersFallsBack();
    void onlyWebAddressesAreFetched_data();
    void onlyWebAddressesAreFetched();

private:
    ClientConfig config() const;
    // Serves the given bodies by path; paths not listed answer 404.
    void serve(const QHash<QString, HttpResponse> &files);

    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<HttpTestServer> m_server;
};

void TestReleaseNotes::init()
{
    m_env = std::make_unique<TestEnvironment>();
    m_server = std::make_unique<HttpTestServer>();
    // A failure here makes QtTest skip the test function, so no test runs without a listening
    // server.
    QVERIFY(m_server->listen());
}

// Takes things down in the reverse order of init(), the server before the environment.
void TestReleaseNotes::cleanup()
{
    m_server.reset();
    m_env.reset();
}

ClientConfig TestReleaseNotes::config() const
{
    ClientConfig c;
    c.appId = QStringLiteral("tallyworth");
    c.channel = QStringLiteral("stable");
    // The fetcher swaps the last folder for the version: /tallyworth/stable/ leads to
    // /tallyworth/1.0.9/release-notes.md, which is kDefaultPath.
    c.manifestBaseUrl = m_server->url(QStringLiteral("/tallyworth/stable/"));
    c.currentVersion = QStringLiteral("1.0.9");
    c.requestTimeoutMs = 5000;
    return c;
}

void TestReleaseNotes::serve(const QHash<QString, HttpResponse> &files)
{
    // The map is captured by value because the handler is called long after serve() has returned.
    // The wildcard also catches paths that are not in the map, so those requests get a 404 and
    // still appear in the server's list.
    m_server->route("GET", kNotesDir + QLatin1Char('*'), [files](const HttpRequest &request) {
        return files.value(request.path, HttpResponse::text(404, "not found"));
    });
}

// Guards the other tests: if Qt did not take the locale from the environment, their expectations
// would be for the wrong language.
void TestReleaseNotes::systemLocaleIsTheOneUnderTest()
{
    const QString locale = QStringLiteral(TEST_SYSTEM_LOCALE);
    if (locale == QLatin1String("C"))
        QCOMPARE(QLocale::system().language(), QLocale::C);
    else
        QCOMPARE(QLocale::system().name(), locale);
}

void TestReleaseNotes::notesUrlFromConfig_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("notes");

    QTest::newRow("channel folder") << "https://dl.example.com/tallyworth/stable/"
                                    << "1.0.9"
                                    << "https://dl.example.com/tallyworth/1.0.9/release-notes.md";
    QTest::newRow("without trailing slash") << "https://dl.example.com/tallyworth/stable"
                                            << "1.0.9"
                                            << "https://dl.example.com/tallyworth/1.0.9/release-notes.md";
    // Only the path is rewritten; host, port and query are carried over.
    QTest::newRow("port and query stay")
        << "http://127.0.0.1:8080/tallyworth/beta/?mirror=eu"
        << "2.0.0"
        << "http://127.0.0.1:8080/tallyworth/2.0.0/release-notes.md?mirror=eu";
    // With the channel as the only folder, the version folder moves up to the root.
    QTest::newRow("channel at the root") << "https://dl.example.com/stable/"
                                         << "1.0.9"
                                         << "https://dl.example.com/1.0.9/release-notes.md";
}

// Needs no server, as both addresses are known once the fetcher is constructed.
void TestReleaseNotes::notesUrlFromConfig()
{
    QFETCH(QString, base);
    QFETCH(QString, version);
    QFETCH(QString, notes);

    ClientConfig c;
    c.manifestBaseUrl = QUrl(base);
    c.currentVersion = version;
    ReleaseNotesFetcher fetcher(c);
    QCOMPARE(fetcher.notesUrl(), QUrl(notes));

    const QString lang = expectedLanguage();
    if (lang.isEmpty()) {
        QVERIFY(fetcher.localizedNotesUrl().isEmpty());
    } else {
        QString variant = notes;
        // The language goes in front of ".md" and a query stays behind it:
        // release-notes.de.md?mirror=eu.
        variant.replace(QLatin1String("release-notes.md"), QStringLiteral("release-notes.%1.md").arg(lang));
        QCOMPARE(fetcher.localizedNotesUrl(), QUrl(variant));
    }
}

void TestReleaseNotes::localizedUrlFromGivenUrl()
{
    // A notes address that is not a ".md" file keeps its path for the variant.
    const QUrl url(QStringLiteral("https://dl.example.com/notes/1.2.0.txt"));
    ReleaseNotesFetcher fetcher(url, QStringLiteral("update-dialog"));
    QCOMPARE(fetcher.notesUrl(), url);
    if (expectedLanguage().isEmpty())
        QVERIFY(fetcher.localizedNotesUrl().isEmpty());
    else
        QCOMPARE(fetcher.localizedNotesUrl(), url);
}

// The variant columns matter only when a language file is expected; in an English or "C" run
// nothing asks for it.
void TestReleaseNotes::fetch_data()
{
    QTest::addColumn<int>("variantStatus"); // 0: not served
    QTest::addColumn<QByteArray>("variantBody");
    QTest::addColumn<int>("defaultStatus");
    QTest::addColumn<QByteArray>("defaultBody");
    QTest::addColumn<QString>("expected"); // empty: notesUnavailable

    // The white space around the German text is deliberate: the expected string has none at either
    // end, so the row also checks trimming.
    const QByteArray german = "\n  # Neu in 1.0.9\n\n- Schnellere Abstimmung für Konten\n  \n";
    const QByteArray english = "# New in 1.0.9\n\n- Faster reconciliation\n";

    QTest::newRow("variant present") << 200 << german << 200 << english
                                     << (expectedLanguage().isEmpty()
                                                ? QStringLiteral("# New in 1.0.9\n\n- Faster reconciliation")
                                                : QStringLiteral(
                                                    "# Neu in 1.0.9\n\n- Schnellere Abstimmung für Konten"));
    QTest::newRow("variant 404 falls back") << 404 << QByteArray() << 200 << english
                                            << QStringLiteral("# New in 1.0.9\n\n- Faster reconciliation");
    // A 200 answer that holds only white space counts as no notes, just like an error status.
    QTest::newRow("variant blank falls back") << 200 << QByteArray(" \n\t \n") << 200 << english
                                              << QStringLiteral("# New in 1.0.9\n\n- Faster reconciliation");
    QTest::newRow("variant 500 falls back") << 500 << QByteArray("oops") << 200 << english
                                            << QStringLiteral("# New in 1.0.9\n\n- Faster reconciliation");
    QTest::newRow("default blank") << 404 << QByteArray() << 200 << QByteArray("   \n\n") << QString();
    QTest::newRow("default 404") << 404 << QByteArray() << 404 << QByteArray() << QString();
    // Status 0 leaves the variant out of the map, so its 404 comes from the wildcard route.
    QTest::newRow("default 500") << 0 << QByteArray() << 500 << QByteArray("oops") << QString();
}

void TestReleaseNotes::fetch()
{
    QFETCH(int, variantStatus);
    QFETCH(QByteArray, variantBody);
    QFETCH(int, defaultStatus);
    QFETCH(QByteArray, defaultBody);
    QFETCH(QString, expected);

    QHash<QString, HttpResponse> files;
    files.insert(
        kDefaultPath, HttpResponse::text(defaultStatus, defaultBody, "text/markdown; charset=utf-8"));
    if (variantStatus && !variantPath().isEmpty())
        files.insert(
            variantPath(), HttpResponse::text(variantStatus, variantBody, "text/markdown; charset=utf-8"));
    serve(files);

    ReleaseNotesFetcher fetcher(config());
    QSignalSpy ready(&fetcher, &ReleaseNotesFetcher::notesReady);
    QSignalSpy unavailable(&fetcher, &ReleaseNotesFetcher::notesUnavailable);
    fetcher.fetch();
    // Waits for the sum, so either signal ends the wait at once and the checks below decide
    // whether it was the right one.
    QTRY_COMPARE_WITH_TIMEOUT(ready.count() + unavailable.count(), 1, 5000);

    if (expected.isEmpty()) {
        QCOMPARE(unavailable.count(), 1);
    } else {
        QCOMPARE(ready.count(), 1);
        QCOMPARE(ready.first().first().toString(), expected);
    }

    // The user's language first, then the default file; English asks once.
    QStringList asked;
    for (const HttpRequest &r : m_server->requests())
        asked << r.path;
    // Only a 200 with text in it stops the search. In a German run "variant present" asks for one
    // file and "variant 500" asks for two; in an English run both ask for the default file alone.
    const bool variantAnswered
        = !variantPath().isEmpty() && variantStatus == 200 && !QByteArray(variantBody).trimmed().isEmpty();
    QStringList expectedRequests;
    if (!variantPath().isEmpty())
        expectedRequests << variantPath();
    if (!variantAnswered)
        expectedRequests << kDefaultPath;
    QCOMPARE(asked, expectedRequests);

    // Leaves time for a second signal, since one fetch must report exactly one result.
    QTest::qWait(50);
    QCOMPARE(ready.count() + unavailable.count(), 1);
}

void TestReleaseNotes::sendsAgentTag()
{
    serve({ { kDefaultPath, HttpResponse::text(200, "notes") } });
    ReleaseNotesFetcher fetcher(m_server->url(kDefaultPath), QStringLiteral("update-dialog"));
    QSignalSpy ready(&fetcher, &ReleaseNotesFetcher::notesReady);
    fetcher.fetch();
    QTRY_COMPARE(ready.count(), 1);
    // In a run with a language file the variant is asked for first and gets a 404, so the loop
    // sees the tag on both requests.
    for (const HttpRequest &r : m_server->requests())
        QCOMPARE(r.header("User-Agent"), QByteArray("TavrUpdateQt/0.1 (update-dialog)"));
}

// An empty address can't be fetched, yet the failure is reported from the event loop and not from
// inside fetch(). A caller that connects right after the call therefore still hears of it.
void TestReleaseNotes::resultComesAfterFetchReturns()
{
    ReleaseNotesFetcher fetcher(QUrl(), QStringLiteral("tallyworth"));
    QSignalSpy unavailable(&fetcher, &ReleaseNotesFetcher::notesUnavailable);
    fetcher.fetch();
    QCOMPARE(unavailable.count(), 0);
    QTRY_COMPARE(unavailable.count(), 1);
}

void TestReleaseNotes::onlyWebAddressesAreFetched_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("file, given") << "file";
    QTest::newRow("data, given") << "data";
    QTest::newRow("file, from the configuration") << "config";
}

void TestReleaseNotes::onlyWebAddressesAreFetched()
{
    QFETCH(QString, kind);

    // The notes folder on disk, with a variant for every language under test.
    const QString folder = m_env->filePath(QStringLiteral("tallyworth/1.0.9"));
    QVERIFY(QDir().mkpath(folder));
    // The files really exist, so a failure below shows that the kind of address was refused and
    // not that nothing was found.
    for (const QString &name : { QStringLiteral("release-notes.md"), QStringLiteral("release-notes.de.md"),
             QStringLiteral("release-notes.ja.md") }) {
        QFile file(folder + QLatin1Char('/') + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("# Local secrets\n");
    }

    std::unique_ptr<ReleaseNotesFetcher> fetcher;
    if (kind == QLatin1String("file")) {
        fetcher = std::make_unique<ReleaseNotesFetcher>(
            QUrl::fromLocalFile(folder + QStringLiteral("/release-notes.md")), QStringLiteral("tallyworth"));
    } else if (kind == QLatin1String("data")) {
        fetcher = std::make_unique<ReleaseNotesFetcher>(
            QUrl(QStringLiteral("data:text/markdown,%23%20Local%20secrets")), QStringLiteral("tallyworth"));
    } else {
        ClientConfig c = config();
        c.manifestBaseUrl = QUrl::fromLocalFile(m_env->filePath(QStringLiteral("tallyworth/stable/")));
        fetcher = std::make_unique<ReleaseNotesFetcher>(c);
        // The address is still derived as usual, from tallyworth/stable/ to tallyworth/1.0.9/; it
        // is fetch() that turns it down.
        QCOMPARE(fetcher->notesUrl(), QUrl::fromLocalFile(folder + QStringLiteral("/release-notes.md")));
    }
    QSignalSpy ready(fetcher.get(), &ReleaseNotesFetcher::notesReady);
    QSignalSpy unavailable(fetcher.get(), &ReleaseNotesFetcher::notesUnavailable);
    fetcher->fetch();
    QCOMPARE(unavailable.count(), 0);
    QTRY_COMPARE(ready.count() + unavailable.count(), 1);
    // The wait above ends on either signal, so this line tells which one it was.
    QCOMPARE(unavailable.count(), 1);
    QTest::qWait(50);
    QCOMPARE(ready.count(), 0);
}

void TestReleaseNotes::variantThatNeverAnswersFallsBack()
{
    if (variantPath().isEmpty()) {
        // Without a variant the one request is the default file.
        m_server->route("GET", kDefaultPath, [](const HttpRequest &) { return HttpResponse::held(); });
    } else {
        // The variant's request is left unanswered, so only the time limit can move the fetcher on
        // to the default file.
        m_server->route("GET", variantPath(), [](const HttpRequest &) { return HttpResponse::held(); });
        m_server->route(
            "GET", kDefaultPath, [](const HttpRequest &) { return HttpResponse::text(200, "fallback"); });
    }
    ClientConfig c = config();
    // Replaces the 5000 ms of config(), which would use up the whole wait below before the
    // fallback could be asked for.
    c.requestTimeoutMs = 300;
    ReleaseNotesFetcher fetcher(c);
    QSignalSpy ready(&fetcher, &ReleaseNotesFetcher::notesReady);
    QSignalSpy unavailable(&fetcher, &ReleaseNotesFetcher::notesUnavailable);
    fetcher.fetch();
    QTRY_COMPARE_WITH_TIMEOUT(ready.count() + unavailable.count(), 1, 5000);
    if (variantPath().isEmpty()) {
        // There is no second file to turn to, so the timeout itself is the result.
        QCOMPARE(unavailable.count(), 1);
    } else {
        QCOMPARE(ready.count(), 1);
        QCOMPARE(ready.first().first().toString(), QStringLiteral("fallback"));
    }
}

// Qt reads the system locale once per process, from the environment, so it is
// set before the application object exists.
int main(int argc, char *argv[])
{
    const QByteArray locale = TEST_SYSTEM_LOCALE;
    // "de_DE" becomes "de_DE.UTF-8", while "C" stays as it is.
    const QByteArray full = locale == "C" ? locale : locale + ".UTF-8";
    // LC_ALL outranks the variables set below and LANGUAGE can override the message language, so
    // values from the caller's shell must go.
    qunsetenv("LC_ALL");
    qunsetenv("LANGUAGE");
    // Keeps the character encoding at UTF-8 even when the locale under test is "C".
    qputenv("LC_CTYPE", "C.UTF-8");
    qputenv("LC_MESSAGES", full);
    qputenv("LANG", full);

    QCoreApplication app(argc, argv);
    TestReleaseNotes test;
    // QTEST_MAIN would normally do this; it is written out because the environment has to be
    // prepared first.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_releasenotes.moc"
