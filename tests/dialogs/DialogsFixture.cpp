/*
 * Gives dialog tests a started AppState on a temporary environment, with short ways to add ledger
 * rows. The constructor starts the application and empties the categories; callers check isValid()
 * before adding anything. Each add method fills in ids and timestamps and inserts through the
 * application's own repositories, so dialogs given the same AppState see the rows.
 */
#include "DialogsFixture.h"

#include "Account.h"
#include "AccountRepository.h"
#include "AppState.h"
#include "Category.h"
#include "CategoryRepository.h"
#include "Database.h"
#include "SplitLineRepository.h"
#include "TransactionRepository.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QUuid>

// 36 characters in lower case with hyphens, the form isBracelessUuid() accepts.
QString DialogsFixture::newId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

DialogsFixture::DialogsFixture() : m_app(std::make_unique<AppState>())
{
    // Initialization is not tried when the environment failed, and a failed delete makes the whole
    // fixture invalid.
    m_valid = m_env.isValid() && m_app->initialize();
    // The container seeds the default categories; each test names its own.
    if (m_valid)
        m_valid = exec(QStringLiteral("DELETE FROM categories"));
}

DialogsFixture::~DialogsFixture()
{
    // Release the container (and with it every query) before the folder goes.
    m_app.reset();
}

QString DialogsFixture::addAccount(const QString &name, Currency currency)
{
    Account account;
    account.id = newId();
    account.name = name;
    account.currency = currency;
    account.createdAt = QDateTime::currentDateTimeUtc();
    account.updatedAt = account.createdAt;
    // Counts on across fixtures in the same process, so accounts keep the order they were added
    // in, but the first one of a later fixture need not be 0.
    static int order = 0;
    account.sortOrder = order++;
    return m_app->accountRepository()->insert(account) ? account.id : QString();
}

QString DialogsFixture::addCategory(const QString &name, const QString &parentId)
{
    Category category;
    category.id = newId();
    category.name = name;
    category.parentId = parentId;
    category.createdAt = QDateTime::currentDateTimeUtc();
    category.updatedAt = category.createdAt;
    return m_app->categoryRepository()->insert(category) ? category.id : QString();
}

// Fills in only what the caller left out, so a test can fix its own id or times. The argument is a
// copy: use the returned one to learn the id.
Transaction DialogsFixture::addTransaction(Transaction t)
{
    if (t.id.isEmpty())
        t.id = newId();
    if (!t.createdAt.isValid())
        t.createdAt = QDateTime::currentDateTimeUtc();
    if (!t.updatedAt.isValid())
        t.updatedAt = t.createdAt;
    m_app->transactionRepository()->insert(t);
    return t;
}

Transaction DialogsFixture::addTransaction(const QString &accountId, const QDate &date, const QString &payee,
    qint64 amount, const QString &categoryId, const QString &memo)
{
    Transaction t;
    t.accountId = accountId;
    t.date = date;
    t.payee = payee;
    t.memo = memo;
    t.amount = amount;
    t.categoryId = categoryId;
    return addTransaction(t);
}

// Adds the line alone; marking the transaction as split is up to the caller.
void DialogsFixture::addSplitLine(
    const QString &transactionId, const QString &categoryId, qint64 amount, const QString &memo)
{
    SplitLine line;
    line.id = newId();
    line.transactionId = transactionId;
    line.categoryId = categoryId;
    line.amount = amount;
    line.memo = memo;
    line.createdAt = QDateTime::currentDateTimeUtc();
    line.updatedAt = line.createdAt;
    m_app->splitLineRepository()->insert(line);
}

bool DialogsFixture::exec(const QString &sql) const
{
    QSqlQuery query(m_app->database()->database());
    return query.exec(sql);
}
