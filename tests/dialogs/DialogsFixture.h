#pragma once

#include "Enumerations.h"
#include "SplitLine.h"
#include "TestEnvironment.h"
#include "Transaction.h"

#include <QDate>
#include <QList>
#include <QString>

#include <memory>

class AppState;

// A temporary data folder with an initialised service container, plus
// helpers that store accounts, categories and transactions directly.
class DialogsFixture final
{
public:
    DialogsFixture();
    ~DialogsFixture();

    DialogsFixture(const DialogsFixture &) = delete;
    DialogsFixture &operator=(const DialogsFixture &) = delete;

    bool isValid() const { return m_valid; }
    AppState *app() const { return m_app.get(); }

    QString addAccount(const QString &name, Currency currency = Currency::USD);
    QString addCategory(const QString &name, const QString &parentId = QString());
    // Stores the transaction (a new id when it has none) and returns it as given.
    Transaction addTransaction(Transaction transaction);
    Transaction addTransaction(const QString &accountId, const QDate &date, const QString &payee,
        qint64 amount, const QString &categoryId = QString(), const QString &memo = QString());
    void addSplitLine(const QString &transactionId, const QString &categoryId, qint64 amount,
        const QString &memo = QString());
    // Runs a statement on the ledger connection (triggers that make writes fail).
    bool exec(const QString &sql) const;

    static QString newId();

private:
    TestEnvironment m_env;
    std::unique_ptr<AppState> m_app;
    bool m_valid = false;
};
