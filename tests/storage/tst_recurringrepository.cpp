/*
 * Checks what RecurringRepository stores and reads back: full records, broken due dates, the
 * choice of due items, and a deletion that is only a mark and can be undone per account. Qt Test
 * runs init before and cleanup after each test and data row, so a test starts with one account and
 * no recurring rows. The tests call the repository and then look at the return value, the
 * recurringChanged count and the stored row. Some use SQL on the default connection to read raw
 * columns or to plant values.
 */
#include "AccountRepository.h"
#include "DatabaseFixture.h"
#include "RecurringRepository.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QUuid>

#include <memory>

class TestRecurringRepository final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void insertAndReadBack();
    void brokenDueDateWarns_data();
    void brokenDueDateWarns();
    void findDueAndFindAll();
    void updateNeverMovesOrUndeletes();
    void softDeleteAndPending();
    void byAccountOperations();
    void storedTextFallbacks();

private:
    // Builds an unsaved item for m_account, so init must have run. The frequency keeps its
    // default, and the warning text expected in brokenDueDateWarns relies on that default printing
    // as 3.
    RecurringTransaction item(const QString &payee, const QDate &nextDue) const;

    // Declared before m_repo, which works on its database: members are destroyed in reverse order,
    // so the repository goes first.
    std::unique_ptr<DatabaseFixture> m_fixture;
    std::unique_ptr<RecurringRepository> m_repo;
    Account m_account;
};

void TestRecurringRepository::init()
{
    m_fixture = std::make_unique<DatabaseFixture>();
    QVERIFY(m_fixture->isValid());
    AccountRepository accounts(m_fixture->database());
    m_account = DatabaseFixture::makeAccount(QStringLiteral("a"));
    QVERIFY(accounts.insert(m_account));
    m_repo = std::make_unique<RecurringRepository>(m_fixture->database());
}

void TestRecurringRepository::cleanup()
{
    m_repo.reset();
    m_fixture.reset();
}

RecurringTransaction TestRecurringRepository::item(const QString &payee, const QDate &nextDue) const
{
    RecurringTransaction r;
    r.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    r.accountId = m_account.id;
    r.payee = payee;
    r.amount = -1500;
    r.startDate = QDate(2024, 1, 1);
    r.nextDueDate = nextDue;
    r.createdAt = QDateTime(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC);
    r.updatedAt = r.createdAt;
    return r;
}

void TestRecurringRepository::insertAndReadBack()
{
    RecurringTransaction r = item(QStringLiteral("Gym"), QDate(2024, 2, 1));
    r.memo = QStringLiteral("monthly fee");
    r.frequency = Frequency::SemiAnnual;
    r.endDate = QDate(2025, 12, 31);
    r.autoPost = true;
    r.isActive = false;
    r.transferDestAccountId = QStringLiteral("dest");
    r.version = 2;
    QSignalSpy changed(m_repo.get(), &RecurringRepository::recurringChanged);
    QVERIFY(m_repo->insert(r));
    QCOMPARE(changed.count(), 1);

    const RecurringTransaction read = *m_repo->findById(r.id);
    QCOMPARE(read.payee, r.payee);
    QCOMPARE(read.memo, r.memo);
    QCOMPARE(read.amount, r.amount);
    QVERIFY(read.categoryId.isEmpty());
    QCOMPARE(read.frequency, Frequency::SemiAnnual);
    QCOMPARE(read.startDate, r.startDate);
    QCOMPARE(read.endDate, r.endDate);
    QCOMPARE(read.nextDueDate, r.nextDueDate);
    QVERIFY(read.autoPost);
    QVERIFY(!read.isActive);
    QCOMPARE(read.transferDestAccountId, r.transferDestAccountId);
    QCOMPARE(read.version, 2);
    QCOMPARE(read.createdAt, r.createdAt);

    // The query has no WHERE clause, so this row must still be alone in the table. That is why it
    // comes before the second insert.
    QSqlQuery q(QSqlDatabase::database());
    QVERIFY(q.exec(QStringLiteral("SELECT frequency, category_id FROM recurring_transactions")) && q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("semi_annual"));
    // An empty category id is stored as NULL, though findById gives it back as an empty string.
    QVERIFY(q.value(1).isNull());

    RecurringTransaction openEnded = item(QStringLiteral("Open"), QDate(2024, 2, 1));
    QVERIFY(m_repo->insert(openEnded));
    QVERIFY(!m_repo->findById(openEnded.id)->endDate);
}

void TestRecurringRepository::brokenDueDateWarns_data()
{
    QTest::addColumn<QDate>("nextDue");
    QTest::addColumn<bool>("warns");
    QTest::addColumn<bool>("stored");
    // The limit is 2000-01-01: the day before is reported but still saved, the day itself is saved
    // silently. An invalid date is reported and then refused, so that row expects two warnings.
    QTest::newRow("1999-12-31") << QDate(1999, 12, 31) << true << true;
    QTest::newRow("2000-01-01") << QDate(2000, 1, 1) << false << true;
    QTest::newRow("invalid") << QDate() << true << false;
}

void TestRecurringRepository::brokenDueDateWarns()
{
    QFETCH(QDate, nextDue);
    QFETCH(bool, warns);
    QFETCH(bool, stored);
    const RecurringTransaction r = item(QStringLiteral("Rent"), nextDue);
    // Expected messages are registered before the call that logs them, and the test fails if one
    // does not appear. The pattern contains the id, so the warning has to name this very item.
    if (warns)
        QTest::ignoreMessage(QtWarningMsg,
            QRegularExpression(
                QStringLiteral("^RecurringRepository::insert saving recurring with broken nextDueDate: id= "
                               "%1 payee= Rent nextDueDate= .* startDate= .* frequency= 3$")
                    .arg(r.id)));
    if (!stored)
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QStringLiteral("^RecurringRepository::insert failed: ")));
    // From here a warning with text fails the test unless an ignoreMessage claims it. That is how
    // the 2000-01-01 row proves that it stays silent.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    QCOMPARE(m_repo->insert(r), stored);
    QCOMPARE(m_repo->findById(r.id).has_value(), stored);
    if (stored) {
        QCOMPARE(m_repo->findById(r.id)->nextDueDate, nextDue);
        RecurringTransaction edited = r;
        edited.payee = QStringLiteral("Rent");
        // update checks the date as insert does, so saving the old date again warns again. The
        // earlier expectation is used up by then and a new one is needed.
        if (warns)
            QTest::ignoreMessage(
                QtWarningMsg, QRegularExpression(QStringLiteral("^RecurringRepository::update saving")));
        QVERIFY(m_repo->update(edited));
    }
}

void TestRecurringRepository::findDueAndFindAll()
{
    // findDue takes no date and goes by the current day, so the test dates are offsets from today
    // instead of fixed days.
    const QDate today = QDate::currentDate();
    const RecurringTransaction dueToday = item(QStringLiteral("today"), today);
    const RecurringTransaction overdue = item(QStringLiteral("overdue"), today.addDays(-30));
    const RecurringTransaction future = item(QStringLiteral("future"), today.addDays(1));
    RecurringTransaction paused = item(QStringLiteral("paused"), today.addDays(-1));
    paused.isActive = false;
    const RecurringTransaction deleted = item(QStringLiteral("deleted"), today.addDays(-2));
    for (const RecurringTransaction &r : { dueToday, overdue, future, paused, deleted })
        QVERIFY(m_repo->insert(r));
    QVERIFY(m_repo->softDelete(deleted.id));

    QStringList due;
    for (const RecurringTransaction &r : m_repo->findDue())
        due.append(r.payee);
    // The order of findDue is not checked, so the names are sorted. An item due today counts;
    // tomorrow's, the paused and the deleted one do not.
    due.sort();
    QCOMPARE(due, (QStringList { "overdue", "today" }));

    QStringList all;
    for (const RecurringTransaction &r : m_repo->findAll())
        all.append(r.payee);
    // findAll keeps paused and future items and drops the deleted one. It runs by next due date,
    // today -30, -1, 0 and +1, which differs from the order of insertion.
    QCOMPARE(all, (QStringList { "overdue", "paused", "today", "future" }));
}

void TestRecurringRepository::updateNeverMovesOrUndeletes()
{
    AccountRepository accounts(m_fixture->database());
    const Account other = DatabaseFixture::makeAccount(QStringLiteral("other"));
    QVERIFY(accounts.insert(other));
    RecurringTransaction r = item(QStringLiteral("Rent"), QDate(2024, 5, 1));
    QVERIFY(m_repo->insert(r));
    // r in memory still has no deletedAt. If update wrote that field, the edit below would bring
    // the deleted row back.
    QVERIFY(m_repo->softDelete(r.id));

    QSignalSpy changed(m_repo.get(), &RecurringRepository::recurringChanged);
    r.accountId = other.id;
    r.amount = -99;
    r.endDate = QDate(2024, 12, 1);
    QVERIFY(m_repo->update(r));
    QCOMPARE(changed.count(), 1);
    const RecurringTransaction read = *m_repo->findById(r.id);
    QCOMPARE(read.accountId, m_account.id);
    QCOMPARE(read.amount, -99);
    QCOMPARE(read.endDate, r.endDate);
    QVERIFY(read.deletedAt);
}

void TestRecurringRepository::softDeleteAndPending()
{
    RecurringTransaction r = item(QStringLiteral("Rent"), QDate(2024, 5, 1));
    // Starts as synced, so the pending entry found later must come from softDelete changing the
    // status.
    r.syncStatus = SyncStatus::Synced;
    QVERIFY(m_repo->insert(r));
    QVERIFY(m_repo->findPendingSync().isEmpty());
    QSignalSpy changed(m_repo.get(), &RecurringRepository::recurringChanged);
    QVERIFY(m_repo->softDelete(r.id));
    // An unknown id returns true and signals here too, which gives the count of 2.
    // TransactionRepository::softDelete returns false in that case.
    QVERIFY(m_repo->softDelete(QStringLiteral("missing")));
    QCOMPARE(changed.count(), 2);
    const QList<RecurringTransaction> pending = m_repo->findPendingSync();
    QCOMPARE(pending.size(), 1);
    QVERIFY(pending.first().deletedAt);
    QCOMPARE(*pending.first().deletedAt, pending.first().updatedAt);

    QVERIFY(m_repo->markSynced(r.id, QStringLiteral("srv")));
    // markSynced stores the server id and status without a signal and leaves updatedAt alone, so a
    // sync does not look like a new edit.
    QCOMPARE(changed.count(), 2);
    const RecurringTransaction synced = *m_repo->findById(r.id);
    QCOMPARE(synced.serverId, QStringLiteral("srv"));
    QCOMPARE(synced.syncStatus, SyncStatus::Synced);
    QCOMPARE(synced.updatedAt, pending.first().updatedAt);
    // Deleted rows keep their status through a forced resync.
    QCOMPARE(m_repo->markAllPendingForResync(), 0);
    QCOMPARE(changed.count(), 2);
}

void TestRecurringRepository::byAccountOperations()
{
    QSignalSpy changed(m_repo.get(), &RecurringRepository::recurringChanged);
    QCOMPARE(m_repo->softDeleteByAccount(m_account.id), 0);
    QCOMPARE(changed.count(), 0);

    const RecurringTransaction early = item(QStringLiteral("early"), QDate(2024, 5, 1));
    const RecurringTransaction withAccount = item(QStringLiteral("with"), QDate(2024, 5, 1));
    QVERIFY(m_repo->insert(early));
    QVERIFY(m_repo->insert(withAccount));
    {
        // softDelete would stamp the present time, so the day-old deletion is written directly.
        // The block ends the query before the repository is used again.
        QSqlQuery q(QSqlDatabase::database());
        q.prepare(QStringLiteral("UPDATE recurring_transactions SET deleted_at = ? WHERE id = ?"));
        q.addBindValue(QDateTime::currentDateTimeUtc().addDays(-1).toString(Qt::ISODate));
        q.addBindValue(early.id);
        QVERIFY(q.exec());
    }
    changed.clear();
    QCOMPARE(m_repo->softDeleteByAccount(m_account.id), 1);
    QCOMPARE(changed.count(), 1);
    const QDateTime deletedAt = *m_repo->findById(withAccount.id)->deletedAt;
    // The text is a lower limit for the deletion time. Ten seconds before the latest deletion
    // covers withAccount but not early, deleted a day before, so an item that was already deleted
    // stays deleted.
    QCOMPARE(m_repo->restoreByAccount(m_account.id, deletedAt.addSecs(-10).toString(Qt::ISODate)), 1);
    QCOMPARE(changed.count(), 2);
    QVERIFY(!m_repo->findById(withAccount.id)->deletedAt);
    QVERIFY(m_repo->findById(early.id)->deletedAt);
    QCOMPARE(
        m_repo->restoreByAccount(m_account.id, QDateTime::currentDateTimeUtc().toString(Qt::ISODate)), 0);
    QCOMPARE(changed.count(), 2);
}

void TestRecurringRepository::storedTextFallbacks()
{
    // These texts are planted with SQL because the repository takes enum values. The unknown
    // 'fortnightly' reads as Monthly, 'error' as Pending and an empty end date as none; the
    // unreadable 'x' times do not stop the row from loading.
    QSqlQuery q(QSqlDatabase::database());
    q.prepare(
        QStringLiteral("INSERT INTO recurring_transactions (id, account_id, payee, amount, frequency, "
                       "start_date, end_date, next_due_date, sync_status, created_at, updated_at) VALUES "
                       "('r', ?, 'p', 1, 'fortnightly', '2024-01-01', '', '2024-02-01', 'error', 'x', 'x')"));
    q.addBindValue(m_account.id);
    QVERIFY(q.exec());
    const RecurringTransaction r = *m_repo->findById(QStringLiteral("r"));
    QCOMPARE(r.frequency, Frequency::Monthly);
    QCOMPARE(r.syncStatus, SyncStatus::Pending);
    QVERIFY(!r.endDate);
}

QTEST_GUILESS_MAIN(TestRecurringRepository)
#include "tst_recurringrepository.moc"
