/*
 * Builds a working application state for screen tests, either offline through start() or signed in
 * to fake servers through startSignedIn(). The constructor sets up the test environment first, and
 * one of the two start methods then creates the state, so the helpers that add or clear records
 * can be called once a start has returned true. They write through the repositories of that state,
 * the same ones the screens under test are given.
 */
#pragma once

#include "AccountRepository.h"
#include "AppState.h"
#include "CategoryRepository.h"
#include "TestEnvironment.h"

#include "AuthClient.h"
#include "Client.h"
#include "FakeAccountService.h"
#include "SyncTestServer.h"
#include "TokenManager.h"

#include <QDateTime>
#include <QUuid>

#include <memory>

// A real ledger with every service wired, in a temporary data folder and
// settings store.
class SettingsTestLedger final
{
public:
    SettingsTestLedger() : env(std::make_unique<TestEnvironment>()) { }
    ~SettingsTestLedger()
    {
        // The state goes before the environment it was created under, so it does not outlive the
        // temporary folder.
        state.reset();
        env.reset();
    }

    bool start()
    {
        state = std::make_unique<AppState>();
        return state->initialize();
    }

    // A ledger whose account-service client talks to service and whose sync
    // engine talks to sync, then signed in with tokens the service honours.
    bool startSignedIn(FakeAccountService &service, SyncTestServer &sync)
    {
        // The addresses are in the process environment just while start() runs. They are removed
        // before the result is tested, so a failed start leaves none behind for the next ledger.
        qputenv("AUTH_BASE_URL", service.authBaseUrl().toUtf8());
        qputenv("ACCOUNT_API_URL", service.accountApiUrl().toUtf8());
        qputenv("SYNC_API_URL", sync.baseUrl().toString().toUtf8());
        const bool ok = start();
        qunsetenv("AUTH_BASE_URL");
        qunsetenv("ACCOUNT_API_URL");
        qunsetenv("SYNC_API_URL");
        if (!ok)
            return false;
        const FakeAccountService::TokenPair tokens = service.issueTokens();
        TavrAccount::Client *client = state->accountServiceClient();
        // The tokens are stored before initialize() runs, and the result is the client's own view
        // of whether it is signed in.
        client->tokenManager()->setTokens(tokens.accessToken, tokens.refreshToken);
        client->authClient()->initialize();
        return client->isAuthenticated();
    }

    static QString newId() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

    // Returns the record it inserted, so its id can serve as parentId of the next one. The default
    // empty parentId makes a top-level category.
    Category addCategory(
        const QString &name, const QString &parentId = QString(), CategoryType type = CategoryType::Expense)
    {
        Category category;
        category.id = newId();
        category.name = name;
        category.type = type;
        category.parentId = parentId;
        category.createdAt = category.updatedAt = QDateTime::currentDateTimeUtc();
        state->categoryRepository()->insert(category);
        return category;
    }

    Account addAccount(const QString &name)
    {
        Account account;
        account.id = newId();
        account.name = name;
        account.createdAt = account.updatedAt = QDateTime::currentDateTimeUtc();
        state->accountRepository()->insert(account);
        return account;
    }

    // Removes the seeded default categories so a test sees only its own.
    void clearCategories()
    {
        // The loop walks its own list, so deleting records does not disturb it.
        const QList<Category> all = state->categoryRepository()->findAll();
        for (const Category &category : all)
            state->categoryRepository()->softDelete(category.id);
    }

    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<AppState> state;
};
