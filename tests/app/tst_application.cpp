#include "Application.h"

#include "AppState.h"
#include "DialogAnswerer.h"
#include "HttpTestServer.h"
#include "MainWindow.h"
#include "PreferencesRepository.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QMessageBox>
#include <QSettings>
#include <QTest>

#include <memory>

// Each scenario runs in its own process (one application object per
// process); ctest passes the scenario name as the first argument.
namespace {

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

} // namespace

class TestApplication final : public QObject
{
    Q_OBJECT

public:
    explicit TestApplication(QString scenario)
        : m_scenario(std::move(scenario))
    {
    }

private slots:
    void run();

private:
    void databaseError();
    void firstStart();
    void notesAlreadyShown();
    void germanMenus();

    QString m_scenario;
};

void TestApplication::run()
{
    if (m_scenario == QLatin1String("dberror"))
        databaseError();
    else if (m_scenario == QLatin1String("firststart"))
        firstStart();
    else if (m_scenario == QLatin1String("shown"))
        notesAlreadyShown();
    else if (m_scenario == QLatin1String("german"))
        germanMenus();
    else
        QFAIL(qPrintable(QStringLiteral("unknown scenario ") + m_scenario));
}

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
    server.route("GET", QStringLiteral("/tallyworth/stable/latest.json"),
        [](const HttpRequest &) { return HttpResponse::text(200, manifest(QStringLiteral("1.2.0")), "application/json"); });
    Application::setDownloadBaseUrl(server.url());

    QVERIFY(app->start());
    QVERIFY(app->mainWindow() && app->mainWindow()->isVisible());
    // The release notes of this version are asked for once, and the version
    // is recorded before they arrive.
    QCOMPARE(QSettings().value(QStringLiteral("whatsNew/lastShownVersion")).toString(), QStringLiteral("1.0.9"));
    QTRY_VERIFY_WITH_TIMEOUT(server.requestCount() >= 1, 3000);
    int notesRequests = 0;
    for (const HttpRequest &r : server.requests())
        notesRequests += r.path.contains(QStringLiteral("release-notes")) ? 1 : 0;
    QVERIFY(notesRequests >= 1);

    // The update check runs 1500 ms after start, not before.
    QCOMPARE(server.requestCount(QStringLiteral("/tallyworth/stable/latest.json")), 0);
    QTRY_COMPARE_WITH_TIMEOUT(server.requestCount(QStringLiteral("/tallyworth/stable/latest.json")), 1, 5000);

    // The offered release opens the update dialog; closing it records the version.
    QDialog *dialog = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((dialog = app->mainWindow()->findChild<QDialog *>()) && dialog->isVisible(), 5000);
    dialog->reject();
    QTRY_COMPARE_WITH_TIMEOUT(app->appState()->preferencesRepository()->value(QStringLiteral("update_dismissed_version")),
        QStringLiteral("1.2.0"), 3000);
}

void TestApplication::notesAlreadyShown()
{
    auto *app = static_cast<Application *>(qApp);
    HttpTestServer server;
    QVERIFY(server.listen());
    Application::setDownloadBaseUrl(server.url());
    QVERIFY(app->start());
    QTest::qWait(300);
    for (const HttpRequest &r : server.requests())
        QVERIFY2(!r.path.contains(QStringLiteral("release-notes")), qPrintable(r.path));
    // A newer build ran before: the key is not lowered.
    QCOMPARE(QSettings().value(QStringLiteral("whatsNew/lastShownVersion")).toString(), QStringLiteral("1.1.0"));
}

void TestApplication::germanMenus()
{
    QCOMPARE(Application::uiLanguage(true), QStringLiteral("de"));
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
}

int main(int argc, char **argv)
{
    const QString scenario = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    TestEnvironment env;
    if (scenario == QLatin1String("dberror")) {
        // A data folder that cannot be created: a regular file is in the way.
        QFile blocker(env.filePath(QStringLiteral("blocker")));
        if (!blocker.open(QIODevice::WriteOnly))
            return 2;
        blocker.close();
        qputenv("TALLYWORTH_DATA_DIR", env.filePath(QStringLiteral("blocker/data")).toUtf8());
    }
    if (scenario == QLatin1String("german"))
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // QSettings must be keyed by the program's names before the application
    // object reads them; seed what the scenario needs.
    QCoreApplication::setOrganizationName(QStringLiteral("Tavrin"));
    QCoreApplication::setApplicationName(QStringLiteral("Tallyworth"));
    if (scenario == QLatin1String("shown"))
        QSettings().setValue(QStringLiteral("whatsNew/lastShownVersion"), QStringLiteral("1.1.0"));
    Application app(argc, argv);
    TestApplication test(scenario);
    QStringList args = app.arguments();
    if (args.size() > 1)
        args.removeAt(1);
    return QTest::qExec(&test, args);
}

#include "tst_application.moc"
