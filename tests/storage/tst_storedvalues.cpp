/*
 * Puts unusual values and connection states under the repositories with plain SQL and checks what
 * they make of them. Flags are overwritten in the tables and then read through the repositories
 * and their filters. Rows without an id, and writes that cannot open a transaction of their own,
 * must be refused and leave no trace. The raw SQL and the repositories have to share one
 * connection for this, and expected log messages are registered before the calls that cause them.
 */
#include "AccountRepository.h"
#include "CategoryRepository.h"
#include "Database.h"
#include "DatabaseFixture.h"
#include "ReconciliationRepository.h"
#include "RecurringRepository.h"
#include "SplitLineRepository.h"
#include "TransactionRepository.h"
#include "TransactionSearchFilter.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>

#include <functional>
#include <memory>

namespace {

bool exec(const QString &sql)
{
    return DatabaseFixture::exec(sql);
}

// Meant for queries that give a single number, such as COUNT(*).
int count(const QString &sql)
{
    return DatabaseFixture::scalar(sql);
}

} // namespace

// What the repositories read back from values other programs or older
// builds may have stored, and what they refuse to write.
class TestStoredValues final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once, before the first test, so results do not depend on the settings of the machine.
    void initTestCase() { TestEnvironment::pinLocaleAndTimeZone(); }
    void init();
    void cleanup();

    void flagsOtherThanZeroReadAsTrue_data();
    void flagsOtherThanZeroReadAsTrue();
    void insertWithEmptyIdIsRefused_data();
    void insertWithEmptyIdIsRefused();
    void sortOrdersWithoutTheirOwnTransaction();
    void migrationWithoutItsOwnTransaction();

private:
    // Declared first and so destroyed last: the six repositories below work on its database.
    std::unique_ptr<DatabaseFixture> m_fixture;
    std::unique_ptr<AccountRepository> m_accounts;
    std::unique_ptr<TransactionRepository> m_transactions;
    std::unique_ptr<CategoryRepository> m_categories;
    std::unique_ptr<RecurringRepository> m_recurring;
    std::unique_ptr<SplitLineRepository> m_splitLines;
    std::unique_ptr<ReconciliationRepository> m_reconciliations;
};

void TestStoredValues::init()
{
    m_fixture = std::make_unique<DatabaseFixture>();
    QVERIFY(m_fixture->isValid());
    Database *db = m_fixture->database();
    m_accounts = std::make_unique<AccountRepository>(db);
    m_transactions = std::make_unique<TransactionRepository>(db);
    m_categories = std::make_unique<CategoryRepository>(db);
    m_recurring = std::make_unique<RecurringRepository>(db);
    m_splitLines = std::make_unique<SplitLineRepository>(db);
    m_reconciliations = std::make_unique<ReconciliationRepository>(db);
}

void TestStoredValues::cleanup()
{
    // The repositories go before the fixture whose database they were given. reset on an empty
    // pointer does nothing, so this may run twice, as it does around
    // migrationWithoutItsOwnTransaction.
    m_reconciliations.reset();
    m_splitLines.reset();
    m_recurring.reset();
    m_categories.reset();
    m_transactions.reset();
    m_accounts.reset();
    m_fixture.reset();
}

void TestStoredValues::flagsOtherThanZeroReadAsTrue_data()
{
    // This is SQL text that goes straight into an UPDATE, hence the inner quotes round yes.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("expected");
    QTest::newRow("0") << QStringLiteral("0") << false;
    QTest::newRow("1") << QStringLiteral("1") << true;
    QTest::newRow("2") << QStringLiteral("2") << true;
    QTest::newRow("-1") << QStringLiteral("-1") << true;
    QTest::newRow("255") << QStringLiteral("255") << true;
    // Cut to a whole number this gives 0, and the text below converts to 0 as well, so a reader
    // that asks for an integer would say false for both.
    QTest::newRow("0.4") << QStringLiteral("0.4") << true;
    QTest::newRow("0.0") << QStringLiteral("0.0") << false;
    QTest::newRow("text") << QStringLiteral("'yes'") << true;
}

// Every flag of every record, through each repository's reader, and the
// cleared condition of the search.
void TestStoredValues::flagsOtherThanZeroReadAsTrue()
{
    QFETCH(QString, stored);
    QFETCH(bool, expected);

    Account account = DatabaseFixture::makeAccount(QStringLiteral("Checking"));
    QVERIFY(m_accounts->insert(account));
    Category category = DatabaseFixture::makeCategory(QStringLiteral("Charity"));
    QVERIFY(m_categories->insert(category));
    Transaction transaction = DatabaseFixture::makeTransaction(
        account.id, QDate(2024, 3, 1), QStringLiteral("Market"), -500);
    QVERIFY(m_transactions->insert(transaction));
    RecurringTransaction item;
    // A fixed id is enough, as init gives each data row a database of its own.
    item.id = QStringLiteral("r1");
    item.accountId = account.id;
    item.payee = QStringLiteral("Rent");
    item.amount = -1000;
    item.startDate = QDate(2024, 1, 1);
    item.nextDueDate = QDate(2024, 2, 1);
    item.createdAt = QDateTime::currentDateTimeUtc();
    item.updatedAt = item.createdAt;
    QVERIFY(m_recurring->insert(item));

    // No WHERE is needed, since the row under test gets the value along with whatever else is
    // there. arg replaces each %1 in the string, so one value fills several columns.
    QVERIFY(exec(QStringLiteral("UPDATE accounts SET is_shared = %1").arg(stored)));
    QVERIFY(exec(QStringLiteral("UPDATE categories SET is_tax_relevant = %1, is_default = %1").arg(stored)));
    QVERIFY(exec(QStringLiteral("UPDATE transactions SET cleared = %1, reconciled = %1, is_split = %1")
                     .arg(stored)));
    QVERIFY(exec(QStringLiteral("UPDATE recurring_transactions SET auto_post = %1, is_active = %1").arg(stored)));

    QCOMPARE(m_accounts->findById(account.id)->isShared, expected);
    QCOMPARE(m_accounts->findAll().constFirst().isShared, expected);
    const Category readCategory = *m_categories->findById(category.id);
    QCOMPARE(readCategory.isTaxRelevant, expected);
    QCOMPARE(readCategory.isDefault, expected);
    const Transaction readTransaction = *m_transactions->findById(transaction.id);
    QCOMPARE(readTransaction.cleared, expected);
    QCOMPARE(readTransaction.reconciled, expected);
    QCOMPARE(readTransaction.isSplit, expected);
    // An empty text with an empty filter lists the row whatever its flags, so a wrong flag here is
    // a matter of reading and not of filtering.
    const QList<RegisterEntry> found = m_transactions->search(QString(), TransactionSearchFilter());
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.constFirst().transaction.cleared, expected);
    const RecurringTransaction readItem = *m_recurring->findById(item.id);
    QCOMPARE(readItem.autoPost, expected);
    QCOMPARE(readItem.isActive, expected);

    // The filter has to agree with the reader: a stored 2 must match cleared = true, which a plain
    // comparison with 1 would miss.
    TransactionSearchFilter clearedOnly;
    clearedOnly.cleared = true;
    QCOMPARE(m_transactions->search(QString(), clearedOnly).size(), expected ? 1 : 0);
    TransactionSearchFilter unclearedOnly;
    unclearedOnly.cleared = false;
    QCOMPARE(m_transactions->search(QString(), unclearedOnly).size(), expected ? 0 : 1);
    // The same value also went into reconciled, so a true flag empties this list.
    QCOMPARE(m_transactions->findUnreconciled(account.id).size(), expected ? 0 : 1);
    // The due date in February 2024 has passed, so is_active alone decides.
    QCOMPARE(m_recurring->findDue().size(), expected ? 1 : 0);
}

void TestStoredValues::insertWithEmptyIdIsRefused_data()
{
    QTest::addColumn<QString>("table");
    QTest::newRow("accounts") << QStringLiteral("accounts");
    QTest::newRow("categories") << QStringLiteral("categories");
    QTest::newRow("transactions") << QStringLiteral("transactions");
    QTest::newRow("split_lines") << QStringLiteral("split_lines");
    QTest::newRow("recurring_transactions") << QStringLiteral("recurring_transactions");
    QTest::newRow("reconciliations") << QStringLiteral("reconciliations");
}

// A row without an id could never be found, updated or synced again.
void TestStoredValues::insertWithEmptyIdIsRefused()
{
    QFETCH(QString, table);

    // The parent rows have good ids, so the inserts below have no other ground for failing than
    // the empty id.
    Account account = DatabaseFixture::makeAccount(QStringLiteral("Checking"));
    QVERIFY(m_accounts->insert(account));
    Category category = DatabaseFixture::makeCategory(QStringLiteral("Food"));
    QVERIFY(m_categories->insert(category));
    Transaction transaction
        = DatabaseFixture::makeTransaction(account.id, QDate(2024, 3, 1), QStringLiteral("Market"), -500);
    QVERIFY(m_transactions->insert(transaction));
    const QDateTime now = QDateTime::currentDateTimeUtc();

    // Six inserts are described, but just the one picked by the data row is called. The lambdas
    // capture locals by reference and so must not outlive this function.
    const QHash<QString, std::function<bool()>> inserts {
        { QStringLiteral("accounts"),
            [&] {
                Account a = DatabaseFixture::makeAccount(QStringLiteral("No id"));
                a.id.clear();
                return m_accounts->insert(a);
            } },
        { QStringLiteral("categories"),
            [&] {
                Category c = DatabaseFixture::makeCategory(QStringLiteral("No id"));
                c.id.clear();
                return m_categories->insert(c);
            } },
        { QStringLiteral("transactions"),
            [&] {
                Transaction t = DatabaseFixture::makeTransaction(
                    account.id, QDate(2024, 3, 2), QStringLiteral("No id"), -100);
                t.id.clear();
                return m_transactions->insert(t);
            } },
        { QStringLiteral("split_lines"),
            [&] {
                // id is never set here, which leaves the same null string as clear() does in the
                // entries above.
                SplitLine line;
                line.transactionId = transaction.id;
                line.categoryId = category.id;
                line.amount = -500;
                line.createdAt = now;
                line.updatedAt = now;
                return m_splitLines->insert(line);
            } },
        { QStringLiteral("recurring_transactions"),
            [&] {
                RecurringTransaction r;
                r.accountId = account.id;
                r.payee = QStringLiteral("No id");
                r.startDate = QDate(2024, 1, 1);
                r.nextDueDate = QDate(2024, 2, 1);
                r.createdAt = now;
                r.updatedAt = now;
                return m_recurring->insert(r);
            } },
        { QStringLiteral("reconciliations"),
            [&] {
                Reconciliation r;
                r.accountId = account.id;
                r.statementDate = QDate(2024, 2, 29);
                r.completedAt = now;
                r.createdAt = now;
                r.updatedAt = now;
                return m_reconciliations->insert(r);
            } },
    };

    // The pattern is not tied to a class name, so it serves the six repositories, but the message
    // has to mention the id.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("::insert failed: .*id")));
    // A table name without an entry would give an empty function, and calling that throws. The
    // names in the data rows and in this map must match.
    QVERIFY(!inserts.value(table)());
    // An empty id could have been stored as '' or as NULL, so both are looked for.
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE id = '' OR id IS NULL").arg(table)), 0);
}

// A caller's transaction that is open on the connection outside the Database
// makes our begin fail; the orders must then neither be written into the
// caller's transaction nor reported as stored.
void TestStoredValues::sortOrdersWithoutTheirOwnTransaction()
{
    Account account = DatabaseFixture::makeAccount(QStringLiteral("Checking"));
    QVERIFY(m_accounts->insert(account));
    // SQLite does not nest BEGIN, so the one that updateSortOrders needs will fail.
    QVERIFY(exec(QStringLiteral("BEGIN")));
    QSignalSpy changed(m_accounts.get(), &AccountRepository::accountsChanged);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("beginTransaction failed")));
    // 7 differs from the order of 0 the account has, which is what the last check relies on.
    QVERIFY(!m_accounts->updateSortOrders({ { account.id, 7 } }));
    QCOMPARE(changed.count(), 0);
    // The caller's transaction is still its own to end.
    QVERIFY(exec(QStringLiteral("COMMIT")));
    QCOMPARE(m_accounts->findById(account.id)->sortOrder, 0);
}

void TestStoredValues::migrationWithoutItsOwnTransaction()
{
    // A fresh file whose connection is already inside a transaction.
    cleanup();
    // cleanup has let go of the fixture's connection, so the Database below can open its own. The
    // environment stands outside the block so that it outlasts that connection.
    TestEnvironment environment;
    {
        // The block ends the Database before removeDatabase, which must not run while the
        // connection is in use.
        Database database;
        QVERIFY(database.open(environment.filePath(QStringLiteral("fresh.db"))));
        QVERIFY(exec(QStringLiteral("BEGIN")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("beginTransaction failed")));
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("Migration 1")));
        QVERIFY(!database.runMigrations());
        // COMMIT fails when no transaction is open, so its success shows that the failed run left
        // the caller's transaction alone.
        QVERIFY(exec(QStringLiteral("COMMIT")));
        // Nothing of the migration ran outside a transaction of its own.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = 'accounts'")), 0);
        // No version is recorded either, so the migration does not pass for done.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM schema_version")), 0);
    }
    QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
}

QTEST_GUILESS_MAIN(TestStoredValues)
#include "tst_storedvalues.moc"
