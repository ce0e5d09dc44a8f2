// Builds the service container for the main-window tests while the program's
// own container implementation is not part of the tree: the database in the
// test's data folder, the repositories, the recurring service, an
// account-service client with tokens in memory (pointed at a closed loopback
// port), the sync engine and the theme manager. Compiled into each test only
// when app/AppState.cpp is absent.
#include "AppState.h"

#include "AccountRepository.h"
#include "ApiClient.h"
#include "CategoryRepository.h"
#include "Client.h"
#include "ClientConfig.h"
#include "DataDirectory.h"
#include "Database.h"
#include "InMemoryTokenStore.h"
#include "PreferencesRepository.h"
#include "ReconciliationRepository.h"
#include "RecurringRepository.h"
#include "RecurringService.h"
#include "SplitLineRepository.h"
#include "SyncEngine.h"
#include "ThemeManager.h"
#include "TransactionRepository.h"

#include <QUrl>

AppState::AppState(QObject *parent) : QObject(parent)
{ }

AppState::~AppState() = default;

bool AppState::initialize()
{
    m_database = new Database(this);
    if (!m_database->open(databasePath()) || !m_database->runMigrations())
        return false;
    m_accounts = new AccountRepository(m_database, this);
    m_transactions = new TransactionRepository(m_database, this);
    m_categories = new CategoryRepository(m_database, this);
    m_preferences = new PreferencesRepository(m_database, this);
    m_splitLines = new SplitLineRepository(m_database, this);
    m_recurring = new RecurringRepository(m_database, this);
    m_reconciliations = new ReconciliationRepository(m_database, this);
    m_recurringService = new RecurringService(m_recurring, m_transactions, m_accounts, m_database, this);

    TavrAccount::ClientConfig config;
    config.authBaseUrl = QStringLiteral("http://127.0.0.1:9/auth");
    config.realm = QStringLiteral("tavrin");
    config.accountApiUrl = QStringLiteral("http://127.0.0.1:9/account/v1");
    config.clientId = QStringLiteral("0123456789abcdef0123456789abcdef");
    config.appId = QStringLiteral("com.tavrin.tallyworth");
    config.appName = QStringLiteral("Tavrin Tallyworth");
    config.appVersion = QStringLiteral("1.0.9");
    m_accountClient
        = new TavrAccount::Client(config, std::make_unique<TavrAccount::InMemoryTokenStore>(), this);
    m_accountClient->syncApiClient()->setBaseUrl(QUrl(QStringLiteral("http://127.0.0.1:9/tallyworth/v1")));
    m_syncEngine = new SyncEngine(m_accountClient->syncApiClient(), m_accounts, m_transactions, m_categories,
        m_recurring, m_reconciliations, m_preferences, this);
    m_syncEngine->isSignedIn = [client = m_accountClient] {
        return client->isAuthenticated();
    };

    m_themeManager = new ThemeManager(m_preferences, this);
    m_themeManager->setTheme(ThemeManager::Light);
    m_accountClient->initialize();

    if (const auto last = m_preferences->get(QStringLiteral("lastViewedAccountId")))
        m_currentAccountId = *last;
    emit databaseReady();
    return true;
}

void AppState::setCurrentAccountId(const QString &id)
{
    if (m_currentAccountId == id)
        return;
    m_currentAccountId = id;
    m_preferences->set(QStringLiteral("lastViewedAccountId"), id);
    emit currentAccountChanged(id);
}

void AppState::onLoginSucceeded()
{ }
void AppState::onLogoutCompleted()
{ }
void AppState::onStartupRefresh(bool)
{ }
