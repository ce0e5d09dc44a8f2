#pragma once

#include <QObject>
#include <QString>

class Database;
class AccountRepository;
class TransactionRepository;
class CategoryRepository;
class PreferencesRepository;
class SplitLineRepository;
class RecurringRepository;
class ReconciliationRepository;
class CategoryService;
class RecurringService;
class ReportService;
class ImportService;
class BackupService;
class AccountSharingService;
class SyncEngine;
class ThemeManager;

namespace TavrAccount {
class Client;
}

// The service container: every window, screen and dialog reaches the
// database, the repositories, the services, the account-service client, the
// sync engine and the theme manager through it. Every object it points to is
// its child.
class AppState final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AppState)

public:
    explicit AppState(QObject *parent = nullptr);
    ~AppState() override;

    // Builds and wires everything. False when the database cannot be opened
    // or migrated; the container is then left partly built and unused.
    bool initialize();
    // Why initialize() failed, for the user: names the ledger file and what
    // is wrong with it; empty when the reason is not the file's own (the
    // caller then names the data folder).
    QString startFailureText() const;

    Database *database() const { return m_database; }
    AccountRepository *accountRepository() const { return m_accounts; }
    TransactionRepository *transactionRepository() const { return m_transactions; }
    CategoryRepository *categoryRepository() const { return m_categories; }
    PreferencesRepository *preferencesRepository() const { return m_preferences; }
    SplitLineRepository *splitLineRepository() const { return m_splitLines; }
    RecurringRepository *recurringRepository() const { return m_recurring; }
    ReconciliationRepository *reconciliationRepository() const { return m_reconciliations; }
    CategoryService *categoryService() const { return m_categoryService; }
    RecurringService *recurringService() const { return m_recurringService; }
    ReportService *reportService() const { return m_reportService; }
    ImportService *importService() const { return m_importService; }
    BackupService *backupService() const { return m_backupService; }
    AccountSharingService *sharingService() const { return m_sharingService; }
    TavrAccount::Client *accountServiceClient() const { return m_accountClient; }
    SyncEngine *syncEngine() const { return m_syncEngine; }
    ThemeManager *themeManager() const { return m_themeManager; }
    const QString &currentAccountId() const { return m_currentAccountId; }

    void setCurrentAccountId(const QString &id);

signals:
    void currentAccountChanged(const QString &accountId);
    void databaseReady();

private:
    void onLoginSucceeded();
    void onLogoutCompleted();
    void onStartupRefresh(bool ok);
    void startAutoSyncOnce();
    void stopAutoSync();

    Database *m_database = nullptr;
    AccountRepository *m_accounts = nullptr;
    TransactionRepository *m_transactions = nullptr;
    CategoryRepository *m_categories = nullptr;
    PreferencesRepository *m_preferences = nullptr;
    SplitLineRepository *m_splitLines = nullptr;
    RecurringRepository *m_recurring = nullptr;
    ReconciliationRepository *m_reconciliations = nullptr;
    CategoryService *m_categoryService = nullptr;
    RecurringService *m_recurringService = nullptr;
    ReportService *m_reportService = nullptr;
    ImportService *m_importService = nullptr;
    BackupService *m_backupService = nullptr;
    AccountSharingService *m_sharingService = nullptr;
    TavrAccount::Client *m_accountClient = nullptr;
    SyncEngine *m_syncEngine = nullptr;
    ThemeManager *m_themeManager = nullptr;
    QString m_currentAccountId;
    bool m_autoSyncActive = false;
};
