// What the sync needs from the ledger's storage: marking rows synced leaves
// the full-text index alone, every local change raises the row's version,
// and rows are found by their server id through an index.

#include "AccountRepository.h"
#include "CategoryRepository.h"
#include "Database.h"
#include "ReconciliationRepository.h"
#include "RecurringRepository.h"
#include "TransactionRepository.h"

#include "DatabaseFixture.h"
#include "TestEnvironment.h"

#include <QSqlQuery>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// Every block of the index, so that any write to it shows.
QString ftsBlocks()
{
    // The index blocks are binary, so they are compared as hex, in a fixed order. If the query
    // fails the result is an empty string, which the test rejects before it compares.
    QSqlQuery q(QSqlDatabase::database());
    q.exec(QStringLiteral("SELECT id, hex(block) FROM transactions_fts_data ORDER BY id"));
    QStringList blocks;
    while (q.next())
        blocks.append(q.value(0).toString() + QLatin1Char(':') + q.value(1).toString());
    return blocks.join(QLatin1Char(';'));
}

// Gives the payees in the order of the hits, and an empty list when nothing matches, so the tests
// can compare the whole result at once.
QStringList searchPayees(TransactionRepository &repository, const QString &text)
{
    QStringList payees;
    for (const RegisterEntry &entry : repository.search(text))
        payees.append(entry.transaction.payee);
    return payees;
}

} // namespace

// Each test row gets a new database with exactly one account and one transaction. Tests rely on
// that: they update whole tables without a WHERE and read the version as a single value.
class TestSyncStorage final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestEnvironment::pinLocaleAndTimeZone(); }
    void init();
    void cleanup();

    void flagOnlyChangesLeaveTheSearchIndexAlone_data();
    void flagOnlyChangesLeaveTheSearchIndexAlone();
    void editedTextsAreFound();
    void localChangesRaiseTheVersion_data();
    void localChangesRaiseTheVersion();
    void serverIdLookupsUseAnIndex_data();
    void serverIdLookupsUseAnIndex();

private:
    // The repositories work on the fixture's database. It is declared first and so destroyed last,
    // the same order that cleanup() follows.
    std::unique_ptr<DatabaseFixture> m_fixture;
    std::unique_ptr<AccountRepository> m_accounts;
    std::unique_ptr<TransactionRepository> m_transactions;
    std::unique_ptr<CategoryRepository> m_categories;
    std::unique_ptr<RecurringRepository> m_recurring;
    std::unique_ptr<ReconciliationRepository> m_reconciliations;
    Account m_account;
    Transaction m_transaction;
};

void TestSyncStorage::init()
{
    m_fixture = std::make_unique<DatabaseFixture>();
    QVERIFY(m_fixture->isValid());
    Database *db = m_fixture->database();
    m_accounts = std::make_unique<AccountRepository>(db);
    m_transactions = std::make_unique<TransactionRepository>(db);
    m_categories = std::make_unique<CategoryRepository>(db);
    m_recurring = std::make_unique<RecurringRepository>(db);
    m_reconciliations = std::make_unique<ReconciliationRepository>(db);
    m_account = DatabaseFixture::makeAccount(QStringLiteral("Checking"));
    QVERIFY(m_accounts->insert(m_account));
    m_transaction = DatabaseFixture::makeTransaction(
        m_account.id, QDate(2024, 3, 1), QStringLiteral("Greengrocer"), -1250);
    // Payee, memo and check number are all filled in, so each of the texts that
    // editedTextsAreFound() searches for has an earlier value to replace.
    m_transaction.memo = QStringLiteral("apples");
    m_transaction.checkNumber = QStringLiteral("1001");
    QVERIFY(m_transactions->insert(m_transaction));
}

void TestSyncStorage::cleanup()
{
    m_reconciliations.reset();
    m_recurring.reset();
    m_categories.reset();
    m_transactions.reset();
    m_accounts.reset();
    m_fixture.reset();
}

// None of these statements changes a text. The last one does write the three text columns, but
// with their old values, so it is not enough to look at which columns an UPDATE names: the values
// themselves have to be compared.
void TestSyncStorage::flagOnlyChangesLeaveTheSearchIndexAlone_data()
{
    QTest::addColumn<QString>("sql");
    QTest::newRow("marked synced") << QStringLiteral(
        "UPDATE transactions SET sync_status = 'synced', server_id = 'srv-1'");
    QTest::newRow("cleared") << QStringLiteral("UPDATE transactions SET cleared = 1");
    QTest::newRow("soft deleted") << QStringLiteral(
        "UPDATE transactions SET deleted_at = '2024-04-01T00:00:00Z', sync_status = 'pending'");
    QTest::newRow("same texts written again")
        << QStringLiteral("UPDATE transactions SET payee = payee, memo = memo, check_number = check_number, "
                          "version = version + 1");
}

void TestSyncStorage::flagOnlyChangesLeaveTheSearchIndexAlone()
{
    QFETCH(QString, sql);
    const QString before = ftsBlocks();
    // Without this check an empty index, or a failed query, would compare equal before and after
    // and prove nothing.
    QVERIFY(!before.isEmpty());
    QVERIFY(DatabaseFixture::exec(sql));
    QCOMPARE(ftsBlocks(), before);
    // This insert is a command to the full-text table and adds no row. It fails when the index
    // does not agree with the texts it was built from, which equal blocks alone would not show.
    QVERIFY(DatabaseFixture::exec(
        QStringLiteral("INSERT INTO transactions_fts (transactions_fts) VALUES ('integrity-check')")));
}

// The opposite case: once texts really change, the index must follow. Marking the row synced
// afterwards is part of the test, as that write must neither bring old words back nor lose the new
// ones.
void TestSyncStorage::editedTextsAreFound()
{
    Transaction edited = *m_transactions->findById(m_transaction.id);
    edited.payee = QStringLiteral("Fishmonger");
    edited.memo = QStringLiteral("herring");
    edited.checkNumber = QStringLiteral("2002");
    edited.syncStatus = SyncStatus::Pending;
    QVERIFY(m_transactions->update(edited));
    QVERIFY(m_transactions->markSynced(edited.id, QStringLiteral("srv-1")));

    // The words of the old payee and memo must be gone, not just joined by the new ones.
    QCOMPARE(searchPayees(*m_transactions, QStringLiteral("Greengrocer")), QStringList());
    QCOMPARE(searchPayees(*m_transactions, QStringLiteral("apples")), QStringList());
    // One search for each of the three fields; all of them have to lead to the same transaction.
    for (const char *text : { "Fishmonger", "herring", "2002" })
        QCOMPARE(searchPayees(*m_transactions, QLatin1String(text)), QStringList { QStringLiteral("Fishmonger") });
    QVERIFY(DatabaseFixture::exec(
        QStringLiteral("INSERT INTO transactions_fts (transactions_fts) VALUES ('integrity-check')")));
}

using Change = std::function<bool(TestSyncStorage *, const Account &, const Transaction &)>;
// Lets a test data column hold the function type. It must stand before the first addColumn or
// QFETCH that uses it.
Q_DECLARE_METATYPE(Change)

void TestSyncStorage::localChangesRaiseTheVersion_data()
{
    // Qt Test calls this function before init() has built the ledger for a row. The changes
    // therefore receive the test object and the two rows as arguments when they run, and capture
    // nothing here.
    QTest::addColumn<QString>("table");
    QTest::addColumn<Change>("change");
    QTest::addColumn<int>("expected");

    // The row starts synced at version 3.
    QTest::newRow("edit that names no version")
        << QStringLiteral("transactions") << Change([](TestSyncStorage *t, const Account &, const Transaction &tx) {
               // The row is read back because the version was set to 3 by SQL after tx was built,
               // so tx may carry an older one. The edit then passes 3 on unchanged, and storage
               // has to make it 4.
               Transaction edited = *t->m_transactions->findById(tx.id);
               edited.amount = -999;
               edited.syncStatus = SyncStatus::Pending;
               return t->m_transactions->update(edited);
           })
        << 4;
    QTest::newRow("edit that raised the version itself")
        << QStringLiteral("transactions") << Change([](TestSyncStorage *t, const Account &, const Transaction &tx) {
               // Here the caller has already gone from 3 to 4. Storage must accept that as the
               // step and not count again to 5.
               Transaction edited = *t->m_transactions->findById(tx.id);
               edited.version += 1;
               edited.syncStatus = SyncStatus::Pending;
               return t->m_transactions->update(edited);
           })
        << 4;
    QTest::newRow("cleared flag")
        << QStringLiteral("transactions") << Change([](TestSyncStorage *t, const Account &, const Transaction &tx) {
               Transaction edited = *t->m_transactions->findById(tx.id);
               edited.cleared = true;
               edited.syncStatus = SyncStatus::Pending;
               return t->m_transactions->update(edited);
           })
        << 4;
    QTest::newRow("transaction soft delete")
        << QStringLiteral("transactions") << Change([](TestSyncStorage *t, const Account &, const Transaction &tx) {
               return t->m_transactions->softDelete(tx.id);
           })
        << 4;
    QTest::newRow("transactions deleted with their account")
        << QStringLiteral("transactions") << Change([](TestSyncStorage *t, const Account &a, const Transaction &) {
               // The result is the number of rows changed, and the ledger has just one
               // transaction.
               return t->m_transactions->softDeleteByAccount(a.id) == 1;
           })
        << 4;
    QTest::newRow("transactions restored with their account")
        << QStringLiteral("transactions") << Change([](TestSyncStorage *t, const Account &a, const Transaction &) {
               // The row is marked deleted by SQL because softDelete() raises the version itself,
               // as the cases above expect, and the total would then be 5. The limit lies before
               // the deletion time, so the row qualifies for the restore.
               return DatabaseFixture::exec(
                          QStringLiteral("UPDATE transactions SET deleted_at = '2024-04-01T00:00:00Z'"))
                   && t->m_transactions->restoreByAccount(a.id, QStringLiteral("2024-01-01T00:00:00Z")) == 1;
           })
        << 4;
    QTest::newRow("account soft delete")
        << QStringLiteral("accounts") << Change([](TestSyncStorage *t, const Account &a, const Transaction &) {
               return t->m_accounts->softDelete(a.id);
           })
        << 4;
    QTest::newRow("account restore")
        << QStringLiteral("accounts") << Change([](TestSyncStorage *t, const Account &a, const Transaction &) {
               // As with the transactions, plain SQL deletes the account so that the one step from
               // 3 to 4 belongs to the restore.
               return DatabaseFixture::exec(QStringLiteral("UPDATE accounts SET deleted_at = '2024-04-01T00:00:00Z'"))
                   && t->m_accounts->restore(a.id);
           })
        << 4;
    QTest::newRow("marked synced")
        << QStringLiteral("transactions") << Change([](TestSyncStorage *t, const Account &, const Transaction &tx) {
               // Taking note of the server's id is no edit by the user, so the version stays at 3.
               return t->m_transactions->markSynced(tx.id, QStringLiteral("srv-2"));
           })
        << 3;
    QTest::newRow("server row stored")
        << QStringLiteral("transactions") << Change([](TestSyncStorage *t, const Account &, const Transaction &tx) {
               // A row from the server keeps the server's number: 7 is stored as 7, not raised to
               // 8 and not counted on from 3.
               Transaction server = *t->m_transactions->findById(tx.id);
               server.payee = QStringLiteral("From the server");
               server.version = 7;
               server.syncStatus = SyncStatus::Synced;
               return t->m_transactions->storeSynced(server);
           })
        << 7;
}

void TestSyncStorage::localChangesRaiseTheVersion()
{
    QFETCH(QString, table);
    QFETCH(Change, change);
    QFETCH(int, expected);
    // Puts the known start in place after init(), whose insert left a version of its own. The
    // table name is filled in as text because SQL cannot bind a name as a value.
    QVERIFY(DatabaseFixture::exec(QStringLiteral("UPDATE %1 SET version = 3, sync_status = 'synced'").arg(table)));
    QVERIFY(change(this, m_account, m_transaction));
    QCOMPARE(DatabaseFixture::scalar(QStringLiteral("SELECT version FROM %1").arg(table)), expected);
}

// Covers the five tables in which rows are looked up by server id; a table left out here could
// lose its index unnoticed.
void TestSyncStorage::serverIdLookupsUseAnIndex_data()
{
    QTest::addColumn<QString>("table");
    for (const char *table :
        { "accounts", "categories", "transactions", "recurring_transactions", "reconciliations" })
        QTest::newRow(table) << QString::fromLatin1(table);
}

void TestSyncStorage::serverIdLookupsUseAnIndex()
{
    QFETCH(QString, table);
    QSqlQuery q(QSqlDatabase::database());
    // Only the plan is asked for, so it does not matter that no row has this id. The fourth column
    // of each result row is the readable step, which names the index in use; a full scan would
    // lack those words.
    QVERIFY(q.exec(QStringLiteral("EXPLAIN QUERY PLAN SELECT id FROM %1 WHERE server_id = 'x'").arg(table)));
    QStringList plan;
    while (q.next())
        plan.append(q.value(3).toString());
    QVERIFY2(plan.join(QLatin1Char(' ')).contains(QLatin1String("USING INDEX")), qPrintable(plan.join(QLatin1Char(' '))));
}

// Storage needs no windows, so the test runs with a core application and without a display.
QTEST_GUILESS_MAIN(TestSyncStorage)
#include "tst_syncstorage.moc"
