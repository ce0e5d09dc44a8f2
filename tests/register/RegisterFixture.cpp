/*
 * Fills plain structs and hands them to the repositories of one AppState, so a test gets its
 * ledger rows without going through a screen. Construction opens the data folder and then the
 * container, and the outcome is kept for isValid(), which has to be true before the add helpers
 * are used. Ids and timestamps are made here; the ids handed back are what tests use to link rows
 * and find them again.
 */
#include "RegisterFixture.h"

#include "Account.h"
#include "AccountRepository.h"
#include "AppState.h"
#include "Category.h"
#include "CategoryRepository.h"
#include "Database.h"
#include "Transaction.h"
#include "TransactionRepository.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QUuid>

#include <algorithm>

namespace {

QString newId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

} // namespace

RegisterFixture::RegisterFixture() : m_app(std::make_unique<AppState>())
{
    // Without a usable folder the && stops here and initialize() is never run.
    m_valid = m_env.isValid() && m_app->initialize();
}

RegisterFixture::~RegisterFixture()
{
    // Release the container (and with it every query) before the folder goes.
    m_app.reset();
}

QString RegisterFixture::addAccount(const QString &name, qint64 startingBalance, Currency currency)
{
    Account account;
    account.id = newId();
    account.name = name;
    account.currency = currency;
    account.startingBalance = startingBalance;
    account.createdAt = QDateTime::currentDateTimeUtc();
    account.updatedAt = account.createdAt;
    // The counter is shared by every fixture in the process, so only the relative order of
    // accounts counts, not the number itself.
    static int order = 0;
    account.sortOrder = order++;
    return m_app->accountRepository()->insert(account) ? account.id : QString();
}

QString RegisterFixture::addCategory(const QString &name, const QString &parentId, CategoryType type)
{
    Category category;
    category.id = newId();
    category.name = name;
    category.parentId = parentId;
    category.type = type;
    category.createdAt = QDateTime::currentDateTimeUtc();
    category.updatedAt = category.createdAt;
    return m_app->categoryRepository()->insert(category) ? category.id : QString();
}

// Amounts are signed hundredths: -5000 is a payment of 50.00.
Transaction RegisterFixture::addTransaction(const QString &accountId, const QDate &date, const QString &payee,
    qint64 amount, const QString &categoryId, const QString &memo)
{
    Transaction t;
    t.id = newId();
    t.accountId = accountId;
    t.date = date;
    t.payee = payee;
    t.memo = memo;
    t.amount = amount;
    t.categoryId = categoryId;
    t.createdAt = QDateTime::currentDateTimeUtc();
    t.updatedAt = t.createdAt;
    m_app->transactionRepository()->insert(t);
    return t;
}

QList<Transaction> RegisterFixture::liveTransactions(const QString &accountId) const
{
    QList<Transaction> list = m_app->transactionRepository()->findByAccount(accountId);
    // The repository's order is turned round to give oldest first.
    std::reverse(list.begin(), list.end());
    return list;
}

bool RegisterFixture::exec(const QString &sql) const
{
    QSqlQuery query(m_app->database()->database());
    return query.exec(sql);
}
