#pragma once

#include "Enumerations.h"
#include "RecurringTransaction.h"
#include "TestEnvironment.h"
#include "Transaction.h"

#include <QDate>
#include <QString>
#include <QWidget>

#include <memory>

class AppState;

// A temporary data folder with an initialised service container, plus
// helpers that store rows directly through the repositories.
class LedgerFixture final
{
public:
    LedgerFixture();
    ~LedgerFixture();
    LedgerFixture(const LedgerFixture &) = delete;
    LedgerFixture &operator=(const LedgerFixture &) = delete;

    bool isValid() const { return m_valid; }
    AppState *app() const { return m_app.get(); }

    QString addAccount(const QString &name, Currency currency = Currency::USD, qint64 startingBalance = 0);
    QString addCategory(const QString &name);
    Transaction addTransaction(const QString &accountId, const QDate &date, const QString &payee,
        qint64 amount, bool cleared = false, bool reconciled = false);
    Transaction addTransaction(Transaction transaction);
    QString addReconciliation(const QString &accountId, const QDate &statementDate, qint64 balance,
        const QDateTime &completedAt = QDateTime());
    RecurringTransaction addRecurring(const QString &accountId, const QString &payee, qint64 amount,
        const QDate &nextDue, bool active = true);

    // Runs one statement on the ledger connection (triggers, soft deletes).
    bool exec(const QString &sql) const;
    // A single text column of the first row of a query.
    QString scalar(const QString &sql) const;
    int count(const QString &sql) const;

    static QString newId();

private:
    TestEnvironment m_env;
    std::unique_ptr<AppState> m_app;
    bool m_valid = false;
};

// The first child of the given type and object name.
template<typename T> T *child(QWidget *parent, const char *name)
{
    return parent->findChild<T *>(QString::fromLatin1(name));
}
