/*
 * Builds a throwaway ledger for screen tests and fills it with rows. Each helper makes its own ids
 * and timestamps and inserts through the container's repositories, while the raw SQL helpers share
 * the same database connection and so see those rows. Callers check isValid() before anything
 * else, then add an account first, because the other rows carry its id.
 */
#include "LedgerFixture.h"

#include "Account.h"
#include "AccountRepository.h"
#include "AppState.h"
#include "Category.h"
#include "CategoryRepository.h"
#include "Database.h"
#include "Reconciliation.h"
#include "ReconciliationRepository.h"
#include "RecurringRepository.h"
#include "TransactionRepository.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QUuid>

QString LedgerFixture::newId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

LedgerFixture::LedgerFixture() : m_app(std::make_unique<AppState>())
{
    // initialize() is skipped when the temporary folder is unusable, so m_valid is true only if
    // both steps worked.
    m_valid = m_env.isValid() && m_app->initialize();
}

LedgerFixture::~LedgerFixture()
{
    // Release the container (and every query with it) before the folder goes.
    m_app.reset();
}

QString LedgerFixture::addAccount(const QString &name, Currency currency, qint64 startingBalance)
{
    Account account;
    account.id = newId();
    account.name = name;
    account.currency = currency;
    account.startingBalance = startingBalance;
    account.createdAt = QDateTime::currentDateTimeUtc();
    account.updatedAt = account.createdAt;
    // An empty string means the insert failed; otherwise the id is what later rows need to refer
    // to this account.
    return m_app->accountRepository()->insert(account) ? account.id : QString();
}

QString LedgerFixture::addCategory(const QString &name)
{
    Category category;
    category.id = newId();
    category.name = name;
    category.createdAt = QDateTime::currentDateTimeUtc();
    category.updatedAt = category.createdAt;
    return m_app->categoryRepository()->insert(category) ? category.id : QString();
}

Transaction LedgerFixture::addTransaction(Transaction t)
{
    // Fields the caller has set are kept and just the gaps are filled. createdAt comes before
    // updatedAt because the latter copies it. The completed row is returned, so callers can look
    // it up by an id they did not choose.
    if (t.id.isEmpty())
        t.id = newId();
    if (!t.createdAt.isValid())
        t.createdAt = QDateTime::currentDateTimeUtc();
    if (!t.updatedAt.isValid())
        t.updatedAt = t.createdAt;
    m_app->transactionRepository()->insert(t);
    return t;
}

Transaction LedgerFixture::addTransaction(const QString &accountId, const QDate &date, const QString &payee,
    qint64 amount, bool cleared, bool reconciled)
{
    Transaction t;
    t.accountId = accountId;
    t.date = date;
    t.payee = payee;
    t.amount = amount;
    t.cleared = cleared;
    t.reconciled = reconciled;
    return addTransaction(t);
}

QString LedgerFixture::addReconciliation(
    const QString &accountId, const QDate &statementDate, qint64 balance, const QDateTime &completedAt)
{
    Reconciliation r;
    r.id = newId();
    r.accountId = accountId;
    r.statementDate = statementDate;
    r.statementBalance = balance;
    // Both balances get the same figure, so a stored reconciliation has no difference.
    r.reconciledBalance = balance;
    r.completedAt = completedAt.isValid() ? completedAt : QDateTime::currentDateTimeUtc();
    r.createdAt = r.completedAt;
    r.updatedAt = r.completedAt;
    return m_app->reconciliationRepository()->insert(r) ? r.id : QString();
}

RecurringTransaction LedgerFixture::addRecurring(
    const QString &accountId, const QString &payee, qint64 amount, const QDate &nextDue, bool active)
{
    RecurringTransaction item;
    item.id = newId();
    item.accountId = accountId;
    item.payee = payee;
    item.amount = amount;
    item.frequency = Frequency::Monthly;
    // The series starts on its next due date, as if no occurrence has passed yet.
    item.startDate = nextDue;
    item.nextDueDate = nextDue;
    item.isActive = active;
    item.createdAt = QDateTime::currentDateTimeUtc();
    item.updatedAt = item.createdAt;
    m_app->recurringRepository()->insert(item);
    return item;
}

bool LedgerFixture::exec(const QString &sql) const
{
    QSqlQuery query(m_app->database()->database());
    return query.exec(sql);
}

QString LedgerFixture::scalar(const QString &sql) const
{
    QSqlQuery query(m_app->database()->database());
    // A failed statement, an empty result and an SQL NULL all come back as an empty string, which
    // count() turns into 0.
    if (!query.exec(sql) || !query.next())
        return QString();
    return query.value(0).toString();
}

int LedgerFixture::count(const QString &sql) const
{
    return scalar(sql).toInt();
}
