#include "Application.h"

#include "AppState.h"
#include "AppVersion.h"
#include "DataDirectory.h"
#include "Database.h"
#include "DialogAnswerer.h"
#include "HttpTestServer.h"
#include "MainWindow.h"
#include "PreferencesRepository.h"
#include "ReleaseNotesFetcher.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMenuBar>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryFile>
#include <QTest>
#include <QTranslator>

#include <cstdio>
#include <cstring>
#include <unistd.h>

// One application object per process: ctest runs this program once per
// start-up scenario, naming the scenario as the only argument. main() prepares
// what must exist before the application object is built (environment, locale,
// settings), then runs the scenario's test function.
namespace {

const QString LastShownKey = QStringLiteral("whatsNew/lastShownVersion");
const QString ManifestPath = QStringLiteral("/tallyworth/stable/latest.json");

struct Scenario
{
    const char *name;
    const char *function;
};

constexpr Scenario Scenarios[] = {
    {"dberror", "databaseError"},
    {"firststart", "firstStart"},
    {"shown", "notesAlreadyShown"},
    {"legacynotes", "notesVersionFromOlderPreference"},
    {"german", "germanMenus"},
    {"portuguese", "fallsBackToEnglish"},
    {"clocale", "fallsBackToEnglish"},
    {"logquiet", "logHandler"},
    {"logemptyverbose", "logHandler"},
    {"logverbose", "logHandler"},
};

// The message handler in place once the application object was built (the
// test framework installs its own while the test functions run).
QtMessageHandler g_startHandler = nullptr;
bool g_verbose = false;

QByteArray manifest(const QString &version)
{
    const QJsonObject artifact{{QStringLiteral("version"), version},
        {QStringLiteral("released_at"), QStringLiteral("2026-12-01T00:00:00Z")},
        {QStringLiteral("url"), QStringLiteral("https://downloads.example.test/tallyworth.tar.gz")},
        {QStringLiteral("size"), 1234},
        {QStringLiteral("sha256"), QString(64, QLatin1Char('a'))},
        {QStringLiteral("mandatory"), false}};
    const QJsonObject root{{QStringLiteral("schema"), 1}, {QStringLiteral("app"), QStringLiteral("tallyworth")},
        {QStringLiteral("channel"), QStringLiteral("stable")},
        {QStringLiteral("artifacts"), QJsonObject{{QStringLiteral("linux-x64"), artifact},
                                          {QStringLiteral("windows-x64"), artifact}}}};
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

int notesRequests(const HttpTestServer &server)
{
    int count = 0;
    for (const HttpRequest &r : server.requests())
        count += r.path.contains(QStringLiteral("release-notes")) ? 1 : 0;
    return count;
}

// The release-notes downloads started so far and not yet finished.
int notesFetchesInFlight()
{
    return qApp->findChildren<TavrUpdate::ReleaseNotesFetcher *>(Qt::FindDirectChildrenOnly).size();
}

QStringList installedCatalogues()
{
    QStringList files;
    const QList<QTranslator *> translators = qApp->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly);
    for (const QTranslator *translator : translators)
        files.append(QFileInfo(translator->filePath()).fileName());
    files.sort();
    return files;
}

// What the given function writes to standard error (file descriptor 2).
QByteArray standardErrorOf(const std::function<void()> &write)
{
    QTemporaryFile file;
    if (!file.open())
        return "cannot open a temporary file";
    std::fflush(stderr);
    const int saved = ::dup(STDERR_FILENO);
    ::dup2(file.handle(), STDERR_FILENO);
    write();
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    file.seek(0);
    return file.readAll();
}

// Records the objects that outlive the application object: whatever is
// destroyed after the QCoreApplication part of it has gone (instance() is
// null) is torn down by QObject's destructor, too late for a translator to be
// uninstalled or for a network thread to be joined safely.
class TeardownWatch final
{
public:
    void watch(QObject *object, const QString &what)
    {
        if (!object)
            return;
        QObject::connect(object, &QObject::destroyed, &m_context, [this, what] {
            if (!QCoreApplication::instance())
                m_late.append(what);
        });
    }

    QStringList late() const { return m_late; }

private:
    QObject m_context;
    QStringList m_late;
};

} // namespace

class TestApplication final : public QObject
{
    Q_OBJECT

private slots:
    void databaseError();
    void firstStart();
    void notesAlreadyShown();
    void notesVersionFromOlderPreference();
    void germanMenus();
    void fallsBackToEnglish();
    void logHandler_data();
    void logHandler();
};

void TestApplication::databaseError()
{
    auto *app = static_cast<Application *>(qApp);
    DialogAnswerer answerer;
    answerer.pressNext(QMessageBox::Ok);
    QVERIFY(!app->start());
    QVERIFY(answerer.answered());
    QCOMPARE(answerer.lastTitle(), QStringLiteral("Database Error"));
    QVERIFY(answerer.lastText().contains(qEnvironmentVariable("TALLYWORTH_DATA_DIR")));
    QVERIFY(!app->mainWindow());
}

void TestApplication::firstStart()
{
    auto *app = static_cast<Application *>(qApp);
    HttpTestServer server;
    QVERIFY(server.listen());
    server.route("GET", ManifestPath,
        [](const HttpRequest &) { return HttpResponse::text(200, manifest(QStringLiteral("1.2.0")), "application/json"); });
    Application::setDownloadBaseUrl(server.url());

    QElapsedTimer sinceStart;
    sinceStart.start();
    QVERIFY(app->start());
    QVERIFY(app->mainWindow() && app->mainWindow()->isVisible());
    // The release notes of this version are asked for once, and the version
    // is recorded before they arrive.
    QCOMPARE(QSettings().value(LastShownKey).toString(), QString::fromUtf8(AppVersion));
    QCOMPARE(notesFetchesInFlight(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(notesRequests(server), 1, 30000);

    // The update check runs 1500 ms after start, not before (a coarse timer
    // may fire up to 5 % early).
    QTRY_COMPARE_WITH_TIMEOUT(server.requestCount(ManifestPath), 1, 30000);
    QVERIFY(sinceStart.elapsed() >= Application::updateCheckDelayMs() * 19 / 20);

    // The offered release opens the update dialog; closing it records the version.
    QDialog *dialog = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((dialog = app->mainWindow()->findChild<QDialog *>()) && dialog->isVisible(), 30000);
    dialog->reject();
    QTRY_COMPARE_WITH_TIMEOUT(app->appState()->preferencesRepository()->value(QStringLiteral("update_dismissed_version")),
        QStringLiteral("1.2.0"), 30000);
    QCOMPARE(notesRequests(server), 1);
}

void TestApplication::notesAlreadyShown()
{
    auto *app = static_cast<Application *>(qApp);
    HttpTestServer server;
    QVERIFY(server.listen());
    Application::setDownloadBaseUrl(server.url());
    QVERIFY(app->start());
    QCOMPARE(notesFetchesInFlight(), 0);
    // By the time the update check arrives, a notes download started at
    // start-up would have been sent long before.
    QTRY_COMPARE_WITH_TIMEOUT(server.requestCount(ManifestPath), 1, 30000);
    QCOMPARE(notesRequests(server), 0);
    // A newer build ran before: the key is not lowered.
    QCOMPARE(QSettings().value(LastShownKey).toString(), QStringLiteral("1.1.0"));
}

void TestApplication::notesVersionFromOlderPreference()
{
    // An older build kept the version in the ledger's preferences.
    {
        Database db;
        QVERIFY(db.open(databasePath()));
        QVERIFY(db.runMigrations());
        PreferencesRepository prefs(&db);
        QVERIFY(prefs.set(QStringLiteral("last_whats_new_version"), QString::fromUtf8(AppVersion)));
    }
    QVERIFY(QSettings().value(LastShownKey).toString().isEmpty());

    auto *app = static_cast<Application *>(qApp);
    HttpTestServer server;
    QVERIFY(server.listen());
    Application::setDownloadBaseUrl(server.url());
    QVERIFY(app->start());
    QCOMPARE(QSettings().value(LastShownKey).toString(), QString::fromUtf8(AppVersion));
    QCOMPARE(notesFetchesInFlight(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(server.requestCount(ManifestPath), 1, 30000);
    QCOMPARE(notesRequests(server), 0);
}

void TestApplication::germanMenus()
{
    QCOMPARE(Application::uiLanguage(true), QStringLiteral("de"));
    QCOMPARE(installedCatalogues(), (QStringList{QStringLiteral("qtbase_de.qm"), QStringLiteral("tallyworth_de.qm")}));
    auto *app = static_cast<Application *>(qApp);
    HttpTestServer server;
    QVERIFY(server.listen());
    Application::setDownloadBaseUrl(server.url());
    QVERIFY(app->start());
    // The program's own catalogue is loaded, plural forms included, and the
    // main window's menus read German.
    QCOMPARE(QCoreApplication::translate("StatusBar", "%n account(s)", nullptr, 2), QStringLiteral("2 Konten"));
    const QList<QAction *> menus = app->mainWindow()->menuBar()->actions();
    QVERIFY(!menus.isEmpty());
    QCOMPARE(menus.first()->text(), QCoreApplication::translate("MainWindow", "&File"));
    QVERIFY(menus.first()->text() != QLatin1String("&File"));
    // The program may end while the release notes are still on their way.
    QCOMPARE(notesFetchesInFlight(), 1);
}

// A locale whose language the program does not offer, and the C locale.
void TestApplication::fallsBackToEnglish()
{
    QCOMPARE(Application::uiLanguage(false), QStringLiteral("system"));
    QCOMPARE(Application::uiLanguage(true), QStringLiteral("en"));
    for (const QString &file : installedCatalogues())
        QVERIFY2(!file.startsWith(QLatin1String("qtbase")), qPrintable(file));
    auto *app = static_cast<Application *>(qApp);
    HttpTestServer server;
    QVERIFY(server.listen());
    Application::setDownloadBaseUrl(server.url());
    QVERIFY(app->start());
    const QList<QAction *> menus = app->mainWindow()->menuBar()->actions();
    QVERIFY(!menus.isEmpty());
    QCOMPARE(menus.first()->text(), QStringLiteral("&File"));
}

void TestApplication::logHandler_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QByteArray>("quiet");
    QTest::addColumn<QByteArray>("verbose");
    // The verbose column is the framework's default format: category, then text.
    QTest::newRow("debug") << int(QtDebugMsg) << QStringLiteral("pulled 3 rows") << QByteArray()
                           << QByteArray("tallyworth.test: pulled 3 rows\n");
    QTest::newRow("info") << int(QtInfoMsg) << QStringLiteral("Opening database") << QByteArray()
                          << QByteArray("tallyworth.test: Opening database\n");
    QTest::newRow("warning") << int(QtWarningMsg) << QStringLiteral("update check failed: \"timeout\"")
                             << QByteArray("WARN: update check failed: \"timeout\"\n")
                             << QByteArray("tallyworth.test: update check failed: \"timeout\"\n");
    QTest::newRow("warning, not ASCII") << int(QtWarningMsg) << QStringLiteral("Caf\u00e9 \u00fcber")
                                        << QByteArray("WARN: Caf\xc3\xa9 \xc3\xbc" "ber\n")
                                        << QByteArray("tallyworth.test: Caf\xc3\xa9 \xc3\xbc" "ber\n");
    QTest::newRow("critical") << int(QtCriticalMsg) << QStringLiteral("ledger is damaged")
                              << QByteArray("ledger is damaged\n")
                              << QByteArray("tallyworth.test: ledger is damaged\n");
    QTest::newRow("fatal") << int(QtFatalMsg) << QStringLiteral("out of memory") << QByteArray("out of memory\n")
                           << QByteArray("tallyworth.test: out of memory\n");
}

// The handler is called directly: a fatal message through qFatal would end
// the process after the handler returns.
void TestApplication::logHandler()
{
    QFETCH(int, type);
    QFETCH(QString, message);
    QFETCH(QByteArray, quiet);
    QFETCH(QByteArray, verbose);
    QVERIFY(g_startHandler);
    const QMessageLogContext context("Sync.cpp", 42, "void Sync::run()", "tallyworth.test");
    const QByteArray written = standardErrorOf([&] { g_startHandler(QtMsgType(type), context, message); });
    QCOMPARE(written, g_verbose ? verbose : quiet);
}

int main(int argc, char **argv)
{
    const Scenario *scenario = nullptr;
    for (const Scenario &s : Scenarios) {
        if (argc == 2 && std::strcmp(argv[1], s.name) == 0)
            scenario = &s;
    }
    if (!scenario) {
        std::fprintf(stderr, "usage: %s SCENARIO (one start-up scenario per process)\n", argv[0]);
        return 2;
    }
    const QByteArray name(scenario->name);

    TestEnvironment env;
    if (name == "dberror") {
        // A data folder that cannot be created: a regular file is in the way.
        QFile blocker(env.filePath(QStringLiteral("blocker")));
        if (!blocker.open(QIODevice::WriteOnly))
            return 2;
        blocker.close();
        qputenv("TALLYWORTH_DATA_DIR", env.filePath(QStringLiteral("blocker/data")).toUtf8());
    }
    if (name == "german")
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    else if (name == "portuguese")
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    else if (name == "clocale")
        QLocale::setDefault(QLocale::c());
    if (name == "logverbose")
        qputenv("TALLYWORTH_VERBOSE", "1");
    else if (name == "logemptyverbose")
        qputenv("TALLYWORTH_VERBOSE", "");
    else
        qunsetenv("TALLYWORTH_VERBOSE");
    g_verbose = name == "logverbose";
    // QSettings must be keyed by the program's names before the application
    // object reads them; seed what the scenario needs.
    QCoreApplication::setOrganizationName(QStringLiteral("Tavrin"));
    QCoreApplication::setApplicationName(QStringLiteral("Tallyworth"));
    if (name == "shown")
        QSettings().setValue(LastShownKey, QStringLiteral("1.1.0"));

    TeardownWatch teardown;
    int status = 0;
    {
        Application app(argc, argv);
        g_startHandler = qInstallMessageHandler(nullptr);
        qInstallMessageHandler(g_startHandler);
        TestApplication test;
        status = QTest::qExec(&test, {app.arguments().constFirst(), QString::fromLatin1(scenario->function)});
        for (QTranslator *translator : app.findChildren<QTranslator *>(Qt::FindDirectChildrenOnly))
            teardown.watch(translator, QStringLiteral("translator ") + translator->filePath());
        teardown.watch(app.appState(), QStringLiteral("service container"));
        // A release-notes download may still be on its way when the program ends.
        for (QObject *fetcher : app.findChildren<TavrUpdate::ReleaseNotesFetcher *>(Qt::FindDirectChildrenOnly))
            teardown.watch(fetcher, QStringLiteral("release-notes download"));
    }
    if (!teardown.late().isEmpty()) {
        std::fprintf(stderr, "FAIL!  : destroyed after the application object: %s\n",
            qPrintable(teardown.late().join(QStringLiteral(", "))));
        return 1;
    }
    return status;
}

#include "tst_application.moc"
