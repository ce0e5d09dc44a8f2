/*
 * Builds the application's object graph once at startup and then keeps periodic sync in step with
 * the sign-in state. initialize() works in dependency order: the database, the repositories over
 * it, the services over those, then the account client and the sync engine, which share one sync
 * API client. Stored preferences are applied next, and signals are connected last. Sign-in,
 * sign-out and the startup token refresh all end in starting or stopping auto-sync, with
 * m_autoSyncActive keeping overlapping notifications from starting it twice. After a failed
 * initialize(), startFailureText() reads the cause from the database object.
 */
#include "AppState.h"
#include "AppVersion.h"

#include "AccountRepository.h"
#include "BackupService.h"
#include "CategoryRepository.h"
#include "CategoryService.h"
#include "DataDirectory.h"
#include "Database.h"
#include "ImportService.h"
#include "Money.h"
#include "PreferencesRepository.h"
#include "ReconciliationRepository.h"
#include "RecurringRepository.h"
#include "RecurringService.h"
#include "ReportService.h"
#include "SplitLineRepository.h"
#include "ThemeManager.h"
#include "TransactionRepository.h"

#include "AccountSharingService.h"
#include "SyncEngine.h"

#include "AccountClient.h"
#include "ApiClient.h"
#include "AuthClient.h"
#include "AuthState.h"
#include "Client.h"
#include "ClientConfig.h"

#include <QApplication>
#include <QDir>
#include <QLoggingCategory>
#include <QUrl>

Q_LOGGING_CATEGORY(lcAppState, "tallyworth.app")

namespace {

// Endpoints used when the environment does not name one. The environment
// variables override each of them.
constexpr auto DefaultAuthBaseUrl = "https://auth.tavrin.app";
constexpr auto DefaultAccountApiUrl = "https://api.tavrin.app/account/v1";
constexpr auto DefaultSyncApiUrl = "https://api.tavrin.app/tallyworth/v1";
constexpr auto DefaultPortalUrl = "https://account.tavrin.app";
constexpr auto DefaultClientId = "7f3c2a9e4b1d4e6f8a0b5c7d9e1f2a3b";
constexpr auto DefaultRealm = "tavrin";
constexpr auto AppId = "app.tavrin.tallyworth";
// Five minutes: 5 * 60 * 1000 ms.
constexpr int AutoSyncIntervalMs = 300000;

// A variable that is set but empty counts as unset, so an empty AUTH_REALM_SLUG still gives the
// default realm.
QString envOr(const char *name, const char *fallback)
{
    const QString value = qEnvironmentVariable(name);
    return value.isEmpty() ? QString::fromUtf8(fallback) : value;
}

} // namespace

AppState::AppState(QObject *parent) : QObject(parent)
{ }

AppState::~AppState() = default;

// Meant to run once per object, since a second call would build a second set of children and
// overwrite the pointers. Each early return leaves the pointers assigned further down null.
bool AppState::initialize()
{
    // Stored before open() is tried, so that startFailureText() can still ask it for the path and
    // the error after a failure.
    m_database = new Database(this);
    const QString path = databasePath();
    qCInfo(lcAppState) << "Opening database at:" << path;
    if (!m_database->open(path))
        return false;
    if (!m_database->runMigrations())
        return false;
    if (!m_database->checkWritable())
        return false;

    // Repositories come before services because the service constructors below take these pointers
    // as they are at that moment.
    m_accounts = new AccountRepository(m_database, this);
    m_transactions = new TransactionRepository(m_database, this);
    m_categories = new CategoryRepository(m_database, this);
    m_preferences = new PreferencesRepository(m_database, this);
    m_splitLines = new SplitLineRepository(m_database, this);
    m_recurring = new RecurringRepository(m_database, this);
    m_reconciliations = new ReconciliationRepository(m_database, this);

    m_categoryService = new CategoryService(m_categories, this);
    m_recurringService = new RecurringService(m_recurring, m_transactions, m_accounts, m_database, this);
    m_reportService = new ReportService(m_database, this);
    m_importService = new ImportService(m_database, m_accounts, m_transactions, m_categories, m_splitLines, this);
    m_backupService = new BackupService(m_database, this);

    const QString authUrl = envOr("AUTH_BASE_URL", DefaultAuthBaseUrl);
    const QString accountUrl = envOr("ACCOUNT_API_URL", DefaultAccountApiUrl);
    const QString syncUrl = envOr("SYNC_API_URL", DefaultSyncApiUrl);
    qCInfo(lcAppState) << "Auth:" << authUrl << "Account:" << accountUrl << "Sync:" << syncUrl;

    TavrAccount::ClientConfig config;
    config.authBaseUrl = authUrl;
    config.realm = envOr("AUTH_REALM_SLUG", DefaultRealm);
    config.accountApiUrl = accountUrl;
    config.clientId = envOr("AUTH_CLIENT_ID", DefaultClientId);
    config.appId = QString::fromUtf8(AppId);
    config.appName = QString::fromUtf8(ProductName);
    config.appVersion = QString::fromUtf8(AppVersion);
    config.platform = QString();
    config.portalUrl = envOr("ACCOUNT_PORTAL_URL", DefaultPortalUrl);
    m_accountClient = new TavrAccount::Client(config, this);
    // The sync service has its own base URL, which is not part of the config above, so it is set
    // on the API client before the engine and the sharing service receive that client.
    m_accountClient->syncApiClient()->setBaseUrl(QUrl(syncUrl, QUrl::TolerantMode));

    m_syncEngine = new SyncEngine(m_accountClient->syncApiClient(), m_accounts, m_transactions, m_categories,
        m_recurring, m_reconciliations, m_preferences, this);
    m_syncEngine->setDatabase(m_database);
    TavrAccount::Client *client = m_accountClient;
    // Evaluated at each call, so the engine sees the current sign-in state and not the one at
    // startup.
    m_syncEngine->isSignedIn = [client] {
        return client->isAuthenticated();
    };
    m_sharingService = new AccountSharingService(m_accountClient->syncApiClient(), this);

    // Takes the application font as it stands before the font scale below is set.
    ThemeManager::baseFont() = QApplication::font();
    bool scaleOk = false;
    // A missing preference reads as 100. Text that is not a number makes toInt() return 0, which
    // the clamp would turn into 70, hence the explicit reset to 100. Numbers outside the range are
    // clamped: 50 becomes 70 and 200 becomes 160.
    int scale = m_preferences->value(QStringLiteral("fontScale"), QStringLiteral("100")).toInt(&scaleOk, 10);
    if (!scaleOk)
        scale = 100;
    ThemeManager::setProcessFontScale(qBound(70, scale, 160));

    m_themeManager = new ThemeManager(m_preferences, this);
    m_themeManager->setTheme(m_preferences->value(QStringLiteral("theme"), QStringLiteral("system")));

    // Only 1 to 7 is accepted; a missing, non-numeric or out-of-range value such as 0 or 8 leaves
    // weekStartDay() as it was.
    if (const auto stored = m_preferences->get(QStringLiteral("weekStartDay"))) {
        bool ok = false;
        const int day = stored->toInt(&ok, 10);
        if (ok && day >= 1 && day <= 7)
            weekStartDay() = day;
    }

    // Runs before categoriesChanged is connected below, so creating the defaults does not schedule
    // a sync through that connection.
    m_categoryService->ensureDefaultCategories();

    // Signals emitted during this call have no receiver here yet; the isAuthenticated() test below
    // covers a client that is already signed in when it returns.
    m_accountClient->initialize();
    TavrAccount::AuthClient *auth = m_accountClient->authClient();
    connect(auth, &TavrAccount::AuthClient::loginSucceeded, this, &AppState::onLoginSucceeded);
    connect(auth, &TavrAccount::AuthClient::logoutCompleted, this, &AppState::onLogoutCompleted);
    // The client may become signed in without a browser sign-in (a stored
    // refresh token it used by itself): the periodic sync follows the state.
    connect(auth, &TavrAccount::AuthClient::stateChanged, this, [this](TavrAccount::AuthState state) {
        if (state == TavrAccount::AuthState::Authenticated)
            startAutoSyncOnce();
        else if (state == TavrAccount::AuthState::Unauthenticated)
            stopAutoSync();
    });

    // The refresh may also cause a stateChanged, so both paths go through startAutoSyncOnce() and
    // the later one does nothing.
    if (m_accountClient->isAuthenticated())
        auth->refreshToken([this](bool ok) { onStartupRefresh(ok); });

    // Connected after the setup above, so from here on local changes schedule a sync.
    connect(m_accounts, &AccountRepository::accountsChanged, m_syncEngine, &SyncEngine::scheduleSync);
    connect(m_categories, &CategoryRepository::categoriesChanged, m_syncEngine, &SyncEngine::scheduleSync);
    connect(m_transactions, &TransactionRepository::transactionsChanged, this,
        [this](const QString &) { m_syncEngine->scheduleSync(); });

    // Assigned directly instead of through setCurrentAccountId(), which would write the same value
    // back and emit currentAccountChanged during startup.
    if (const auto last = m_preferences->get(QStringLiteral("lastViewedAccountId")))
        m_currentAccountId = *last;

    // Emitted before initialize() returns, so a receiver has to be connected before the call.
    emit databaseReady();
    return true;
}

// Gives an empty string if initialize() was never called, as there is no database object to ask.
QString AppState::startFailureText() const
{
    if (!m_database)
        return QString();
    const QString file = QDir::toNativeSeparators(m_database->path());
    switch (m_database->openError()) {
    case Database::OpenError::NewerSchema:
        return tr("The ledger %1 was written by a newer version of Tavrin Tallyworth (schema version %2; this "
                  "version reads up to %3). It has been left unchanged.\n\nPlease use the newer version.")
            .arg(file)
            .arg(m_database->fileSchemaVersion())
            .arg(Database::latestSchemaVersion());
    case Database::OpenError::NotALedger:
        return tr("%1 is not a Tavrin Tallyworth ledger. It has been left unchanged.\n\nMove it out of the "
                  "data folder, or restore your ledger from a backup.")
            .arg(file);
    case Database::OpenError::Damaged:
        return tr("The ledger %1 is damaged and cannot be opened (%2). It has been left unchanged.\n\n"
                  "Restore it from a backup.")
            .arg(file, m_database->openErrorText());
    case Database::OpenError::NotWritable:
        return tr("The ledger %1 cannot be written: %2\n\nCheck that the file is not read-only, that the disk "
                  "has free space and that no other program has it open.")
            .arg(file, m_database->openErrorText());
    case Database::OpenError::None:
    case Database::OpenError::CannotOpen:
        break;
    }
    return QString();
}

// Selecting the current account again neither writes the preference nor emits. Otherwise the field
// and the preference are updated first, so a slot that calls currentAccountId() gets the new id.
void AppState::setCurrentAccountId(const QString &id)
{
    if (id == m_currentAccountId)
        return;
    m_currentAccountId = id;
    m_preferences->set(QStringLiteral("lastViewedAccountId"), id);
    emit currentAccountChanged(id);
}

// Does not test m_autoSyncActive: a completed sign-in schedules a sync even if stateChanged has
// already started the timer. Setting the flag makes a later Authenticated notification a no-op.
void AppState::onLoginSucceeded()
{
    m_accountClient->accountClient()->registerDevice();
    qCInfo(lcAppState) << "loginSucceeded: starting auto-sync + immediate sync";
    m_autoSyncActive = true;
    m_syncEngine->startAutoSync(AutoSyncIntervalMs);
    m_syncEngine->scheduleSync();
}

void AppState::onLogoutCompleted()
{
    stopAutoSync();
}

// Returns early only when the refresh failed and the client is no longer signed in; failed but
// still signed in goes on to start the sync.
void AppState::onStartupRefresh(bool ok)
{
    qCInfo(lcAppState) << "Startup token refresh:" << (ok ? "ok" : "failed");
    // A refresh that failed for a network reason leaves the user signed in;
    // the periodic sync then picks up once the service answers again.
    if (!ok && !m_accountClient->isAuthenticated())
        return;
    qCInfo(lcAppState) << "Startup: starting auto-sync + immediate sync";
    startAutoSyncOnce();
}

void AppState::startAutoSyncOnce()
{
    if (m_autoSyncActive)
        return;
    m_autoSyncActive = true;
    m_syncEngine->startAutoSync(AutoSyncIntervalMs);
    m_syncEngine->scheduleSync();
}

// Clearing the flag lets the next startAutoSyncOnce() get past its guard. Repeated calls are
// expected, since a logout can arrive both as logoutCompleted and as a state change.
void AppState::stopAutoSync()
{
    m_autoSyncActive = false;
    m_syncEngine->stopAutoSync();
}
