/*
 * Gives a test a migrated SQLite database inside its own environment, with helpers to query it and
 * to build records. The constructor, reopen() and the destructor share one open and close pair, so
 * reopen() replaces the connection while the file and its rows stay. The static query helpers use
 * Qt's default connection, so they need a live, valid fixture even though they take no object. The
 * make functions only fill structs in memory; writing them is left to the test.
 */
#include "DatabaseFixture.h"

#include "DataDirectory.h"
#include "Database.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

DatabaseFixture::DatabaseFixture()
{
    m_path = databasePath();
    // With an invalid environment the open is skipped, so database() stays null.
    m_valid = m_environment.isValid() && openDatabase();
}

DatabaseFixture::~DatabaseFixture()
{
    closeDatabase();
}

bool DatabaseFixture::reopen()
{
    closeDatabase();
    m_valid = openDatabase();
    return m_valid;
}

bool DatabaseFixture::openDatabase()
{
    m_database = std::make_unique<Database>();
    // Migrations run only after a successful open. On failure the Database object is kept, so
    // database() can be non-null while isValid() is false.
    return m_database->open(m_path) && m_database->runMigrations();
}

void DatabaseFixture::closeDatabase()
{
    // The Database holds the last QSqlDatabase handle; release it before
    // removeDatabase so the connection really goes away.
    m_database.reset();
    // The check lets a close pass quietly when no connection was ever registered, as after an
    // invalid environment.
    if (QSqlDatabase::contains(QLatin1String(QSqlDatabase::defaultConnection)))
        QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
}

bool DatabaseFixture::exec(const QString &sql)
{
    QSqlQuery query(QSqlDatabase::database());
    if (!query.exec(sql)) {
        qWarning() << sql << query.lastError().text();
        return false;
    }
    return true;
}

bool DatabaseFixture::fullTextIndexIsWhole(QString *why)
{
    QSqlQuery query;
    // The rank argument makes the check compare the index with the table.
    if (query.exec(QStringLiteral("INSERT INTO transactions_fts (transactions_fts, rank) VALUES ('integrity-check', 1)")))
        return true;
    // why is written only on failure; after a success it still holds the caller's old text.
    if (why)
        *why = query.lastError().text();
    return false;
}

QStringList DatabaseFixture::transactionTriggers()
{
    QStringList triggers;
    QSqlQuery query;
    if (query.exec(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'trigger' AND tbl_name = "
                                  "'transactions' ORDER BY name"))) {
        // The SQL text is part of each entry, so comparing two lists shows a changed trigger as
        // well as a missing one. A failed query gives an empty list, the same as a table without
        // triggers.
        while (query.next())
            triggers.append(query.value(0).toString() + QLatin1String(": ") + query.value(1).toString());
    }
    return triggers;
}

int DatabaseFixture::scalar(const QString &sql)
{
    QSqlQuery query(QSqlDatabase::database());
    // A failed statement and an empty result both give -1, as does a stored -1. A NULL in the
    // first column becomes 0.
    if (!query.exec(sql) || !query.next())
        return -1;
    return query.value(0).toInt();
}

Account DatabaseFixture::makeAccount(const QString &name, qint64 startingBalance)
{
    Account account;
    account.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    account.name = name;
    account.startingBalance = startingBalance;
    account.createdAt = QDateTime::currentDateTimeUtc();
    // Copied from createdAt, because a second clock call could give a slightly later time.
    account.updatedAt = account.createdAt;
    return account;
}

Category DatabaseFixture::makeCategory(const QString &name, CategoryType type, const QString &parentId)
{
    Category category;
    category.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    category.name = name;
    category.type = type;
    category.parentId = parentId;
    category.createdAt = QDateTime::currentDateTimeUtc();
    category.updatedAt = category.createdAt;
    return category;
}

Transaction DatabaseFixture::makeTransaction(
    const QString &accountId, const QDate &date, const QString &payee, qint64 amount)
{
    Transaction transaction;
    transaction.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    transaction.accountId = accountId;
    transaction.date = date;
    transaction.payee = payee;
    transaction.memo = QLatin1String("");
    transaction.checkNumber = QLatin1String("");
    transaction.amount = amount;
    transaction.createdAt = QDateTime::currentDateTimeUtc();
    transaction.updatedAt = transaction.createdAt;
    return transaction;
}
