/*
 * Exercises the storage of reconciliations: insert, update, lookup, soft deletion, restore and
 * sync marking. Each test starts with a new database holding one account, and make builds records
 * for that account which the tests then adjust. Results are checked by reading records back, and a
 * signal spy checks that successful changes are announced and that failed or empty ones are not.
 * Soft-deleted records leave the account lists but can still be found by id and still take part in
 * syncing.
 */
#include "AccountRepository.h"
#include "DatabaseFixture.h"
#include "ReconciliationRepository.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QUuid>

#include <memory>

class TestReconciliationRepository final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void insertFillsMissingTimes();
    void insertKeepsGivenTimes();
    void insertNeedsCompletionTime();
    void newestFirstAndLatest();
    void updateMovesAccount();
    void byAccountAndSync();

private:
    Reconciliation make(const QDate &statementDate) const;

    std::unique_ptr<DatabaseFixture> m_fixture;
    std::unique_ptr<ReconciliationRepository> m_repo;
    Account m_account;
};

// The account is stored before any test runs because the records refer to it by id. Its repository
// is needed only for this insert and ends with the function.
void TestReconciliationRepository::init()
{
    m_fixture = std::make_unique<DatabaseFixture>();
    QVERIFY(m_fixture->isValid());
    AccountRepository accounts(m_fixture->database());
    m_account = DatabaseFixture::makeAccount(QStringLiteral("a"));
    QVERIFY(accounts.insert(m_account));
    m_repo = std::make_unique<ReconciliationRepository>(m_fixture->database());
}

void TestReconciliationRepository::cleanup()
{
    m_repo.reset();
    m_fixture.reset();
}

// Gives each record a fresh id, so several can be stored in one test. createdAt and updatedAt stay
// unset for insert to fill in, while completedAt is set because insert fails without it.
Reconciliation TestReconciliationRepository::make(const QDate &statementDate) const
{
    Reconciliation r;
    r.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    r.accountId = m_account.id;
    r.statementDate = statementDate;
    r.statementBalance = 123456;
    r.reconciledBalance = 123400;
    r.completedAt = QDateTime(QDate(2024, 4, 1), QTime(9, 30), Qt::UTC);
    return r;
}

void TestReconciliationRepository::insertFillsMissingTimes()
{
    // One second of slack allows for a stored time without fractions: a record made at
    // 10:00:00.700 and read back as 10:00:00 would otherwise seem older than the test.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
    const Reconciliation r = make(QDate(2024, 3, 31));
    QSignalSpy changed(m_repo.get(), &ReconciliationRepository::reconciliationsChanged);
    QVERIFY(m_repo->insert(r));
    QCOMPARE(changed.count(), 1);
    // insert leaves the const argument as it is, so the filled-in times can be seen only by
    // reading the record back.
    const Reconciliation read = *m_repo->findById(r.id);
    QVERIFY(read.createdAt.isValid() && read.createdAt >= before);
    QVERIFY(read.updatedAt.isValid() && read.updatedAt >= before);
    QCOMPARE(read.statementDate, r.statementDate);
    QCOMPARE(read.statementBalance, 123456);
    QCOMPARE(read.reconciledBalance, 123400);
    QCOMPARE(read.completedAt, r.completedAt);
    QCOMPARE(read.version, 1);
    QCOMPARE(read.syncStatus, SyncStatus::Pending);
}

// Times that are already set must survive the insert; they are not replaced by the current time.
void TestReconciliationRepository::insertKeepsGivenTimes()
{
    Reconciliation r = make(QDate(2024, 3, 31));
    r.createdAt = QDateTime(QDate(2023, 1, 1), QTime(1, 1, 1), Qt::UTC);
    r.updatedAt = QDateTime(QDate(2023, 1, 2), QTime(2, 2, 2), Qt::UTC);
    QVERIFY(m_repo->insert(r));
    const Reconciliation read = *m_repo->findById(r.id);
    QCOMPARE(read.createdAt, r.createdAt);
    QCOMPARE(read.updatedAt, r.updatedAt);
}

void TestReconciliationRepository::insertNeedsCompletionTime()
{
    Reconciliation r = make(QDate(2024, 3, 31));
    r.completedAt = QDateTime();
    QSignalSpy changed(m_repo.get(), &ReconciliationRepository::reconciliationsChanged);
    // Must be announced before the call that logs the warning. The test also fails if no such
    // message arrives, and the pattern fixes only the start, so the database's error text may
    // vary.
    QTest::ignoreMessage(
        QtWarningMsg, QRegularExpression(QStringLiteral("^ReconciliationRepository::insert failed: ")));
    QVERIFY(!m_repo->insert(r));
    // A failed insert must neither signal nor leave a row behind.
    QCOMPARE(changed.count(), 0);
    QVERIFY(!m_repo->findById(r.id));
}

void TestReconciliationRepository::newestFirstAndLatest()
{
    QVERIFY(!m_repo->findLatestForAccount(m_account.id));
    // Inserted from oldest to newest, so the newest-first result below cannot simply be the
    // insertion order.
    const Reconciliation feb = make(QDate(2024, 2, 29));
    const Reconciliation mar = make(QDate(2024, 3, 31));
    const Reconciliation apr = make(QDate(2024, 4, 30));
    QVERIFY(m_repo->insert(feb));
    QVERIFY(m_repo->insert(mar));
    QVERIFY(m_repo->insert(apr));
    {
        // Deleted on its own: never the latest, even with the latest date.
        QSqlQuery q(QSqlDatabase::database());
        // Sets only the deletion time and leaves the sync state alone, so the record is still
        // pending afterwards.
        q.prepare(
            QStringLiteral("UPDATE reconciliations SET deleted_at = '2024-05-01T00:00:00Z' WHERE id = ?"));
        q.addBindValue(apr.id);
        QVERIFY(q.exec());
    }
    const QList<Reconciliation> list = m_repo->findByAccount(m_account.id);
    QCOMPARE(list.size(), 2);
    QCOMPARE(list.at(0).id, mar.id);
    QCOMPARE(list.at(1).id, feb.id);
    QCOMPARE(m_repo->findLatestForAccount(m_account.id)->id, mar.id);
    // Lookup by id still returns the deleted record, and the pending list counts it too: three
    // records, of which two are visible in the account.
    QVERIFY(m_repo->findById(apr.id)->deletedAt);
    QCOMPARE(m_repo->findPendingSync().size(), 3);
}

void TestReconciliationRepository::updateMovesAccount()
{
    AccountRepository accounts(m_fixture->database());
    const Account other = DatabaseFixture::makeAccount(QStringLiteral("other"));
    QVERIFY(accounts.insert(other));
    Reconciliation r = make(QDate(2024, 3, 31));
    QVERIFY(m_repo->insert(r));
    // Read back to pick up the updatedAt that insert filled in, because update refuses a record
    // without a valid one.
    r = *m_repo->findById(r.id);
    QSignalSpy changed(m_repo.get(), &ReconciliationRepository::reconciliationsChanged);

    r.accountId = other.id;
    r.statementBalance = -5;
    QVERIFY(m_repo->update(r));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(m_repo->findById(r.id)->accountId, other.id);
    QCOMPARE(m_repo->findById(r.id)->statementBalance, -5);
    QVERIFY(m_repo->findByAccount(m_account.id).isEmpty());

    // An invalid updatedAt makes the update fail, and the signal count stays at 1.
    r.updatedAt = QDateTime();
    QTest::ignoreMessage(
        QtWarningMsg, QRegularExpression(QStringLiteral("^ReconciliationRepository::update failed: ")));
    QVERIFY(!m_repo->update(r));
    QCOMPARE(changed.count(), 1);
}

void TestReconciliationRepository::byAccountAndSync()
{
    QSignalSpy changed(m_repo.get(), &ReconciliationRepository::reconciliationsChanged);
    // With no matching rows the bulk calls return 0 and stay silent.
    QCOMPARE(m_repo->softDeleteByAccount(m_account.id), 0);
    QCOMPARE(m_repo->markAllPendingForResync(), 0);
    QCOMPARE(changed.count(), 0);

    const Reconciliation a = make(QDate(2024, 1, 31));
    const Reconciliation b = make(QDate(2024, 2, 29));
    QVERIFY(m_repo->insert(a));
    QVERIFY(m_repo->insert(b));
    QVERIFY(m_repo->markSynced(a.id, QStringLiteral("s1")));
    QVERIFY(m_repo->markSynced(b.id, QStringLiteral("s2")));
    QVERIFY(m_repo->findPendingSync().isEmpty());
    // Drops the signals of the setup, so the counts below start from zero.
    changed.clear();

    QCOMPARE(m_repo->softDeleteByAccount(m_account.id), 2);
    // Two rows are deleted but only one signal is sent for the whole call. Both rows become
    // pending again, so the deletion can be synced.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(m_repo->findPendingSync().size(), 2);
    QVERIFY(m_repo->findByAccount(m_account.id).isEmpty());
    const QDateTime deletedAt = *m_repo->findById(a.id)->deletedAt;
    // The time passed as text lies ten seconds before the deletion, and both records come back.
    QCOMPARE(m_repo->restoreByAccount(m_account.id, deletedAt.addSecs(-10).toString(Qt::ISODate)), 2);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(m_repo->findByAccount(m_account.id).size(), 2);
    // The server id survives both deletion and restore.
    QCOMPARE(m_repo->findById(a.id)->serverId, QStringLiteral("s1"));

    QVERIFY(m_repo->markSynced(a.id, QStringLiteral("s1")));
    // Only a was marked synced again; b has been pending since the deletion, so one row changes.
    // The two calls together raise the signal count by one.
    QCOMPARE(m_repo->markAllPendingForResync(), 1);
    QCOMPARE(changed.count(), 3);
}

QTEST_GUILESS_MAIN(TestReconciliationRepository)
#include "tst_reconciliationrepository.moc"
