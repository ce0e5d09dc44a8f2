#pragma once

#include "TestEnvironment.h"

#include "Account.h"
#include "Category.h"
#include "Transaction.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <memory>

class Database;

// A fresh temporary data folder with the ledger database opened at
// databasePath() as the default connection and migrated. Create one per test
// (init) and destroy it in cleanup; the destructor closes the connection and
// removes it, so every QSqlQuery of the test must be gone by then.
class DatabaseFixture final
{
public:
    DatabaseFixture();
    ~DatabaseFixture();

    DatabaseFixture(const DatabaseFixture &) = delete;
    DatabaseFixture &operator=(const DatabaseFixture &) = delete;

    // True when the folder exists, the file opened and the migrations ran.
    bool isValid() const { return m_valid; }
    Database *database() const { return m_database.get(); }
    TestEnvironment &environment() { return m_environment; }
    QString databaseFile() const { return m_path; }

    // Closes and removes the connection, then opens and migrates the same
    // file again (as a program restart would).
    bool reopen();

    // A statement on the default connection; a failure is printed as a
    // warning with the database's text.
    static bool exec(const QString &sql);
    // The first column of the first row as an int; -1 when there is none.
    static int scalar(const QString &sql);
    // FTS5's own check of the transactions' full-text index against the
    // table; why receives SQLite's text when it fails.
    static bool fullTextIndexIsWhole(QString *why = nullptr);
    // Name and text of every trigger on the transactions table, by name.
    static QStringList transactionTriggers();

    // Records with the fields a write needs, ready to insert.
    static Account makeAccount(const QString &name, qint64 startingBalance = 0);
    static Category makeCategory(
        const QString &name, CategoryType type = CategoryType::Expense, const QString &parentId = QString());
    static Transaction makeTransaction(
        const QString &accountId, const QDate &date, const QString &payee, qint64 amount);

private:
    bool openDatabase();
    void closeDatabase();

    TestEnvironment m_environment;
    std::unique_ptr<Database> m_database;
    QString m_path;
    bool m_valid = false;
};
