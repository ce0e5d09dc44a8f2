#pragma once

#include "AccountRepository.h"
#include "AppState.h"
#include "CategoryRepository.h"
#include "TestEnvironment.h"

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
        state.reset();
        env.reset();
    }

    bool start()
    {
        state = std::make_unique<AppState>();
        return state->initialize();
    }

    static QString newId() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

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
        const QList<Category> all = state->categoryRepository()->findAll();
        for (const Category &category : all)
            state->categoryRepository()->softDelete(category.id);
    }

    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<AppState> state;
};
