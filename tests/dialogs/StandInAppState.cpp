// Builds the service container for the dialog tests while the program's own
// container implementation is not part of the tree: the database in the
// test's data folder, the seven repositories and the theme manager. Compiled
// into each test only when app/AppState.cpp is absent.
#include "AppState.h"

#include "AccountRepository.h"
#include "CategoryRepository.h"
#include "DataDirectory.h"
#include "Database.h"
#include "PreferencesRepository.h"
#include "ReconciliationRepository.h"
#include "RecurringRepository.h"
#include "SplitLineRepository.h"
#include "ThemeManager.h"
#include "TransactionRepository.h"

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
    m_themeManager = new ThemeManager(m_preferences, this);
    emit databaseReady();
    return true;
}

void AppState::setCurrentAccountId(const QString &id)
{
    if (m_currentAccountId == id)
        return;
    m_currentAccountId = id;
    emit currentAccountChanged(id);
}

void AppState::onLoginSucceeded()
{ }
void AppState::onLogoutCompleted()
{ }
void AppState::onStartupRefresh(bool)
{ }
