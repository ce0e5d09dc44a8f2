#pragma once

#include "Enumerations.h"
#include "TestEnvironment.h"

#include <QDate>
#include <QString>

#include <memory>

class AppState;
struct Transaction;

// A temporary data folder with an initialised service container, plus
// helpers that store accounts, categories and transactions directly.
class RegisterFixture final
{
public:
    RegisterFixture();
    ~RegisterFixture();

    RegisterFixture(const RegisterFixture &) = delete;
    RegisterFixture &operator=(const RegisterFixture &) = delete;

    bool isValid() const { return m_valid; }
    AppState *app() const { return m_app.get(); }

    QString addAccount(const QString &name, qint64 startingBalance = 0, Currency currency = Currency::USD);
    QString addCategory(
        const QString &name, const QString &parentId = QString(), CategoryType type = CategoryType::Expense);
    // Stores a transaction and returns it as stored.
    Transaction addTransaction(const QString &accountId, const QDate &date, const QString &payee,
        qint64 amount, const QString &categoryId = QString(), const QString &memo = QString());

    // Rows of the transactions table for the account (live only), oldest first.
    QList<Transaction> liveTransactions(const QString &accountId) const;
    // Runs a statement on the ledger connection (test set-up such as
    // triggers that make writes fail).
    bool exec(const QString &sql) const;

private:
    TestEnvironment m_env;
    std::unique_ptr<AppState> m_app;
    bool m_valid = false;
};
