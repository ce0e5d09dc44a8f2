/*
 * Runs the AppState container against a fresh test environment for each test function and data
 * row. Tests that need earlier settings first write preference rows straight into the ledger file,
 * or set environment variables, then build the container and call initialize(), because stored
 * values and endpoints are taken up at that point. The outcome is read back through the
 * container's repositories, its sync engine and process-wide values such as ::weekStartDay(). The
 * last test goes further and plays a whole browser sign-in against a local fake service until the
 * engine begins a sync.
 */
#include "AppState.h"

#include "AccountRepository.h"
#include "CategoryRepository.h"
#include "Database.h"
#include "DatabaseFixture.h"
#include "FakeAccountService.h"
#include "HttpTestServer.h"
#include "Money.h"
#include "PreferencesRepository.h"
#include "SyncEngine.h"
#include "TestEnvironment.h"
#include "ThemeManager.h"
#include "TransactionRepository.h"

#include "ApiClient.h"
#include "AuthClient.h"
#include "Client.h"

#include <QApplication>
#include <QDesktopServices>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// Writes preference rows into a fresh ledger before the container opens it,
// as an earlier run of the program would have left them.
void seedPreferences(const QList<QPair<QString, QString>> &rows)
{
    {
        // This inner block destroys prefs and then db, so the seeding connection is gone before
        // the caller builds an AppState on the same file.
        Database db;
        QVERIFY(db.open(
            QDir(qEnvironmentVariable("TALLYWORTH_DATA_DIR")).filePath(QStringLiteral("tallyworth.db"))));
        // The preferences can be written only once the migrations have created the tables in the
        // new file.
        QVERIFY(db.runMigrations());
        PreferencesRepository prefs(&db);
        for (const auto &row : rows)
            QVERIFY(prefs.set(row.first, row.second));
    }
}

// The sync engine's debounce: its one single-shot timer of the debounce
// length.
QTimer *debounceTimer(SyncEngine *engine)
{
    // The search is recursive and matches on properties, since the timer is reached from outside
    // the engine. With no match or several the result is null, so a caller's QVERIFY fails instead
    // of watching the wrong timer.
    QList<QTimer *> found;
    for (QTimer *timer : engine->findChildren<QTimer *>()) {
        if (timer->isSingleShot() && timer->interval() == SyncEngine::DebounceMs)
            found.append(timer);
    }
    return found.size() == 1 ? found.first() : nullptr;
}

// Stands in for the browser: QDesktopServices hands URLs to the slot it is given by name, so the
// slot's name must stay equal to the "open" string passed to setUrlHandler().
class UrlCatcher final : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls.append(url); }
};

} // namespace

class TestAppState final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstStartWritesOnlyTheTheme();
    void fontScaleIsClamped_data();
    void fontScaleIsClamped();
    void weekStartDay_data();
    void weekStartDay();
    void seedsDefaultCategoriesWithoutSync();
    void currentAccountWrittenOnce();
    void restoresLastViewedAccount();
    void signedOutEditLeavesEngineIdle();
    void emptyEnvironmentValueUsesBuiltInEndpoint_data();
    void emptyEnvironmentValueUsesBuiltInEndpoint();
    void browserSignInRegistersDeviceAndStartsSync();

private:
    // Declared before m_state so that, even without cleanup(), members are destroyed container
    // first and environment last.
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<AppState> m_state;
    // The value of ::weekStartDay() before any test changed it; init() fills it in.
    int m_defaultWeekStart = 0;
};

void TestAppState::init()
{
    m_env = std::make_unique<TestEnvironment>();
    // The static is set on the first init() only, before a container has changed the process-wide
    // value. Later calls put that value back, so a row that stored 3 does not leak into the next
    // one. The leading :: is needed because the test function of the same name hides the global
    // one.
    static const int localeDefault = ::weekStartDay();
    m_defaultWeekStart = localeDefault;
    ::weekStartDay() = localeDefault;
    // Endpoint overrides from the calling shell, or left by a test that returned early on a failed
    // check, would otherwise decide which servers the container uses.
    for (const char *name : {"AUTH_BASE_URL", "ACCOUNT_API_URL", "SYNC_API_URL", "AUTH_REALM_SLUG", "AUTH_CLIENT_ID",
             "ACCOUNT_PORTAL_URL"})
        qunsetenv(name);
}

void TestAppState::cleanup()
{
    // The container goes first, so it never outlives the environment it was built in.
    m_state.reset();
    m_env.reset();
}

void TestAppState::firstStartWritesOnlyTheTheme()
{
    m_state = std::make_unique<AppState>();
    QVERIFY(m_state->initialize());
    PreferencesRepository *prefs = m_state->preferencesRepository();
    // The fallback to an empty string makes a missing row fail the comparison. The checks below
    // use get() instead, whose empty result tells an absent row from a stored empty value.
    QCOMPARE(prefs->get(QStringLiteral("theme")).value_or(QString()), QStringLiteral("system"));
    QVERIFY(!prefs->get(QStringLiteral("fontScale")));
    QVERIFY(!prefs->get(QStringLiteral("weekStartDay")));
    QVERIFY(!prefs->get(QStringLiteral("lastViewedAccountId")));
    QVERIFY(m_state->database() && m_state->syncEngine() && m_state->themeManager());
    QVERIFY(m_state->currentAccountId().isEmpty());
}

void TestAppState::fontScaleIsClamped_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("scale");
    // The accepted range is 70 to 160: 250 comes down to 160 and 69 goes up to 70, while text that
    // is not a number gives the default of 100.
    QTest::newRow("too large") << QStringLiteral("250") << 160;
    QTest::newRow("text") << QStringLiteral("abc") << 100;
    QTest::newRow("too small") << QStringLiteral("69") << 70;
    QTest::newRow("in range") << QStringLiteral("120") << 120;
}

void TestAppState::fontScaleIsClamped()
{
    QFETCH(QString, stored);
    QFETCH(int, scale);
    seedPreferences({ { QStringLiteral("fontScale"), stored } });
    m_state = std::make_unique<AppState>();
    QVERIFY(m_state->initialize());
    QCOMPARE(ThemeManager::fontScale(), scale);
    // Nothing is written back.
    QCOMPARE(m_state->preferencesRepository()->value(QStringLiteral("fontScale")), stored);
}

void TestAppState::weekStartDay_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("expected"); // 0: the locale's own first day
    // Valid days run from 1 (Monday) to 7 (Sunday), so 0 and 8 are the nearest values outside the
    // range, and 0 is free to mean "default" in the expected column.
    QTest::newRow("zero") << QStringLiteral("0") << 0;
    QTest::newRow("eight") << QStringLiteral("8") << 0;
    QTest::newRow("name") << QStringLiteral("Mon") << 0;
    QTest::newRow("sunday") << QStringLiteral("7") << 7;
    QTest::newRow("wednesday") << QStringLiteral("3") << 3;
}

void TestAppState::weekStartDay()
{
    QFETCH(QString, stored);
    QFETCH(int, expected);
    seedPreferences({ { QStringLiteral("weekStartDay"), stored } });
    m_state = std::make_unique<AppState>();
    QVERIFY(m_state->initialize());
    QCOMPARE(::weekStartDay(), expected == 0 ? m_defaultWeekStart : expected);
}

void TestAppState::seedsDefaultCategoriesWithoutSync()
{
    m_state = std::make_unique<AppState>();
    QVERIFY(m_state->initialize());
    QVERIFY(m_state->categoryRepository()->countActive() > 0);
    // Seeding happened before the change signals were wired: no sync is
    // scheduled. (Signed out, a scheduled sync would end idle without a
    // sign, so the timer itself is what shows it.)
    QTimer *debounce = debounceTimer(m_state->syncEngine());
    // Null here means that the timer could not be identified, which must not pass for an inactive
    // timer.
    QVERIFY(debounce);
    QVERIFY(!debounce->isActive());
    // A later category edit schedules one.
    QVERIFY(m_state->categoryRepository()->insert(DatabaseFixture::makeCategory(QStringLiteral("Garden"))));
    // The test runs no event loop between the insert and this check, so the timer has to be
    // started directly by the repository's change signal, not by a queued call.
    QVERIFY(debounce->isActive());
}

void TestAppState::currentAccountWrittenOnce()
{
    m_state = std::make_unique<AppState>();
    QVERIFY(m_state->initialize());
    // Both spies are attached after initialize(), so its own preference writes, such as the theme,
    // are not counted.
    QSignalSpy changed(m_state.get(), &AppState::currentAccountChanged);
    QSignalSpy prefChanged(m_state->preferencesRepository(), &PreferencesRepository::changed);
    m_state->setCurrentAccountId(QStringLiteral("acc-1"));
    // Setting the same id again must neither emit the signal nor write the preference, which keeps
    // both counts at 1.
    m_state->setCurrentAccountId(QStringLiteral("acc-1"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(prefChanged.count(), 1);
    QCOMPARE(m_state->preferencesRepository()->value(QStringLiteral("lastViewedAccountId")),
        QStringLiteral("acc-1"));
}

void TestAppState::restoresLastViewedAccount()
{
    // No account with this id exists in the ledger: the stored id is restored as it is, without a
    // lookup.
    seedPreferences({ { QStringLiteral("lastViewedAccountId"), QStringLiteral("gone-account") } });
    m_state = std::make_unique<AppState>();
    // The spy must exist before initialize() to show that restoring the id emits no change signal.
    QSignalSpy changed(m_state.get(), &AppState::currentAccountChanged);
    QVERIFY(m_state->initialize());
    QCOMPARE(m_state->currentAccountId(), QStringLiteral("gone-account"));
    QCOMPARE(changed.count(), 0);
}

void TestAppState::signedOutEditLeavesEngineIdle()
{
    m_state = std::make_unique<AppState>();
    QVERIFY(m_state->initialize());
    QVERIFY(!m_state->accountServiceClient()->isAuthenticated());
    QSignalSpy states(m_state->syncEngine(), &SyncEngine::stateChanged);
    const Account account = DatabaseFixture::makeAccount(QStringLiteral("Checking"));
    QVERIFY(m_state->accountRepository()->insert(account));
    // Waits in the event loop past the debounce, so the sync scheduled by the insert has had its
    // turn before the state is read.
    QTest::qWait(SyncEngine::DebounceMs + 300);
    QCOMPARE(m_state->syncEngine()->state(), SyncEngine::Idle);
    // Other state changes are tolerated; what must not appear, even briefly, is Syncing.
    for (const QList<QVariant> &args : states)
        QVERIFY(args.at(0).value<SyncEngine::SyncState>() != SyncEngine::Syncing);
}

void TestAppState::emptyEnvironmentValueUsesBuiltInEndpoint_data()
{
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<QString>("builtIn");
    QTest::newRow("sign-in") << QByteArray("AUTH_BASE_URL") << QStringLiteral("https://auth.tavrin.app");
    QTest::newRow("account API") << QByteArray("ACCOUNT_API_URL")
                                 << QStringLiteral("https://api.tavrin.app/account/v1");
    QTest::newRow("sync API") << QByteArray("SYNC_API_URL") << QStringLiteral("https://api.tavrin.app/tallyworth/v1");
    QTest::newRow("realm") << QByteArray("AUTH_REALM_SLUG") << QStringLiteral("tavrin");
    QTest::newRow("client id") << QByteArray("AUTH_CLIENT_ID") << QStringLiteral("7f3c2a9e4b1d4e6f8a0b5c7d9e1f2a3b");
    QTest::newRow("portal") << QByteArray("ACCOUNT_PORTAL_URL") << QStringLiteral("https://account.tavrin.app");
}

void TestAppState::emptyEnvironmentValueUsesBuiltInEndpoint()
{
    QFETCH(QByteArray, variable);
    QFETCH(QString, builtIn);
    // init() has removed all six variables, so this one is present but empty while the other five
    // are absent.
    qputenv(variable.constData(), "");
    m_state = std::make_unique<AppState>();
    const bool initialized = m_state->initialize();
    // The result is kept in a variable so that the environment is restored before a failing
    // QVERIFY can leave the function.
    qunsetenv(variable.constData());
    QVERIFY(initialized);
    const TavrAccount::ClientConfig config = m_state->accountServiceClient()->config();
    // Maps each variable to the value in effect. The sync address is not taken from the client
    // configuration but from the sync API client itself.
    const QHash<QByteArray, QString> used{{QByteArray("AUTH_BASE_URL"), config.authBaseUrl},
        {QByteArray("ACCOUNT_API_URL"), config.accountApiUrl},
        {QByteArray("SYNC_API_URL"), m_state->accountServiceClient()->syncApiClient()->baseUrl().toString()},
        {QByteArray("AUTH_REALM_SLUG"), config.realm}, {QByteArray("AUTH_CLIENT_ID"), config.clientId},
        {QByteArray("ACCOUNT_PORTAL_URL"), config.portalUrl}};
    // A row whose variable has no entry here stops at this check; value() would quietly return an
    // empty string for it.
    QVERIFY(used.contains(variable));
    QCOMPARE(used.value(variable), builtIn);
}

void TestAppState::browserSignInRegistersDeviceAndStartsSync()
{
    FakeAccountService service;
    QVERIFY(service.start());
    // The sync routes answer an empty push and pull.
    service.server().route("POST", QStringLiteral("/sync/sync/push"), [](const HttpRequest &) {
        return HttpResponse::json(200, QJsonObject { { QStringLiteral("results"), QJsonArray() } });
    });
    service.server().route("POST", QStringLiteral("/sync/push"), [](const HttpRequest &) {
        return HttpResponse::json(200, QJsonObject { { QStringLiteral("results"), QJsonArray() } });
    });
    // The addresses must be in place before the container is built, or it would use the built-in
    // endpoints.
    qputenv("AUTH_BASE_URL", service.authBaseUrl().toUtf8());
    qputenv("ACCOUNT_API_URL", service.accountApiUrl().toUtf8());
    qputenv("SYNC_API_URL", service.syncApiUrl().toString().toUtf8());

    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");

    m_state = std::make_unique<AppState>();
    QVERIFY(m_state->initialize());
    TavrAccount::AuthClient *auth = m_state->accountServiceClient()->authClient();
    // The spies are attached before login(), so that no signal of the sign-in can be missed.
    QSignalSpy loggedIn(auth, &TavrAccount::AuthClient::loginSucceeded);
    QSignalSpy states(m_state->syncEngine(), &SyncEngine::stateChanged);
    auth->login();
    QTRY_COMPARE_WITH_TIMEOUT(catcher.urls.size(), 1, 5000);
    // Plays the user's part in the browser with the caught URL; the client then finishes the
    // sign-in asynchronously, hence the timed waits below.
    const FakeAccountService::BrowserAnswer answer = service.completeSignIn(catcher.urls.first());
    QCOMPARE(answer.status, 200);
    QTRY_COMPARE_WITH_TIMEOUT(loggedIn.count(), 1, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(
        service.server().requestCount(service.accountPath(QStringLiteral("/devices/register"))) == 1, 5000);
    // The periodic sync starts at once: the engine leaves Idle for a cycle.
    QTRY_VERIFY_WITH_TIMEOUT(!states.isEmpty(), 5000);
    // The first recorded change is checked, not the current state, since a short cycle may already
    // be over.
    QCOMPARE(states.first().at(0).value<SyncEngine::SyncState>(), SyncEngine::Syncing);

    // The handlers point at the local catcher and must be removed before it goes out of scope.
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    // The container is destroyed here, not in cleanup(), because the fake service it talks to is a
    // local that ends with this function.
    m_state.reset();
    qunsetenv("AUTH_BASE_URL");
    qunsetenv("ACCOUNT_API_URL");
    qunsetenv("SYNC_API_URL");
}

// All tests share one process and one application object, which is why init() has to reset
// process-wide values.
QTEST_MAIN(TestAppState)
#include "tst_appstate.moc"
