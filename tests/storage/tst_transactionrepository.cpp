/*
 * Checks TransactionRepository from single writes to the register and the search. Tests store
 * rows, often through add(), which spaces their creation times, and compare what the readers
 * return: findById, the register and its tail, the newest-first list and the search. These reach
 * the same table by different routes, so several tests ask two of them and expect the same answer.
 * Soft deletion, sync marks and the transactionsChanged signal are followed through the same
 * readers. m_clock and the pinned time zone are shared state that init and cleanup put back.
 */
#include "AccountRepository.h"
#include "CategoryRepository.h"
#include "Database.h"
#include "DatabaseFixture.h"
#include "TestEnvironment.h"
#include "TransactionRepository.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <QTimeZone>

#include <memory>

class TestTransactionRepository final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void insertAndReadBack();
    void insertFailures();
    void insertReusesStatementAfterFailure();
    void bulkInsertStoresTheSameRow_data();
    void bulkInsertStoresTheSameRow();
    void unparsableDateStillReads();
    void storedTimesAreUtcInAnyZone_data();
    void storedTimesAreUtcInAnyZone();
    void registerWithoutTransactions();
    void registerOpeningBalanceAndRunningBalances();
    void orderWithinOneDate();
    void orderWithinOneCreationTime();
    void registerTailIsTheRegistersEnd_data();
    void registerTailIsTheRegistersEnd();
    void registerKeepsUnknownCategoryId();
    void softDeletedRowsLeaveEveryList();
    void softDelete();
    void updateKeepsAccountAndDeletion();
    void markAllPendingForResync();
    void payees();
    void findLatestByPayee();
    void searchQueries_data();
    void searchQueries();
    void searchFilter();
    void searchWithoutText();
    void searchManyMatchesKeepsOrder_data();
    void searchManyMatchesKeepsOrder();
    void searchTextIsNeverSql();

private:
    // Stores a row in m_account and returns the copy that was written, so tests can compare with
    // it or edit it and pass it to update.
    Transaction add(const QDate &date, const QString &payee, qint64 amount, const QString &memo = QString(),
        const QString &check = QString());

    std::unique_ptr<DatabaseFixture> m_fixture;
    std::unique_ptr<AccountRepository> m_accounts;
    std::unique_ptr<CategoryRepository> m_categories;
    std::unique_ptr<TransactionRepository> m_repo;
    Account m_account;
    int m_clock = 0;
};

void TestTransactionRepository::init()
{
    m_fixture = std::make_unique<DatabaseFixture>();
    QVERIFY(m_fixture->isValid());
    m_accounts = std::make_unique<AccountRepository>(m_fixture->database());
    m_categories = std::make_unique<CategoryRepository>(m_fixture->database());
    m_repo = std::make_unique<TransactionRepository>(m_fixture->database());
    m_account = DatabaseFixture::makeAccount(QStringLiteral("Checking"));
    QVERIFY(m_accounts->insert(m_account));
    // Qt Test uses one object for the whole run, so without this the creation times would carry on
    // from the test before.
    m_clock = 0;
}

void TestTransactionRepository::cleanup()
{
    // storedTimesAreUtcInAnyZone changes the zone. It is put back here because a failed check
    // returns early from the test, while cleanup still runs.
    TestEnvironment::setPinnedTimeZone("UTC");
    m_repo.reset();
    m_categories.reset();
    m_accounts.reset();
    m_fixture.reset();
}

// Creation times one second apart, so that their order is defined.
Transaction TestTransactionRepository::add(
    const QDate &date, const QString &payee, qint64 amount, const QString &memo, const QString &check)
{
    Transaction t = DatabaseFixture::makeTransaction(m_account.id, date, payee, amount);
    t.memo = memo;
    t.checkNumber = check;
    // The first row gets 00:00:00, the second 00:00:01, and so on. Tests that check the order
    // within a date rely on the order of their calls.
    t.createdAt = QDateTime(QDate(2024, 6, 1), QTime(0, 0), Qt::UTC).addSecs(m_clock++);
    t.updatedAt = t.createdAt;
    // QVERIFY returns without a value and so cannot be used in a function that returns one. The
    // warning leaves a trace in the log instead.
    if (!m_repo->insert(t))
        qWarning("insert failed");
    return t;
}

void TestTransactionRepository::insertAndReadBack()
{
    // The category has to exist, as insertFailures shows. The transfer, recurring and server ids
    // below are accepted without a matching row.
    Category food = DatabaseFixture::makeCategory(QStringLiteral("Food"));
    QVERIFY(m_categories->insert(food));
    Transaction t
        = DatabaseFixture::makeTransaction(m_account.id, QDate(2024, 3, 7), QStringLiteral("Shop"), -4250);
    t.memo = QStringLiteral("weekly");
    t.categoryId = food.id;
    t.checkNumber = QStringLiteral("1001");
    t.cleared = true;
    t.reconciled = true;
    t.transferLinkId = QStringLiteral("link");
    t.transferDestAccountId = QStringLiteral("dest");
    t.isSplit = true;
    t.recurringId = QStringLiteral("rec");
    t.version = 3;
    t.syncStatus = SyncStatus::Synced;
    t.serverId = QStringLiteral("srv");
    // A time with an offset is stored as the same instant in UTC.
    t.createdAt = QDateTime(QDate(2024, 3, 7), QTime(16, 5, 9), QTimeZone(7200));
    t.updatedAt = QDateTime(QDate(2024, 3, 7), QTime(14, 5, 9), Qt::UTC);

    QSignalSpy changed(m_repo.get(), &TransactionRepository::transactionsChanged);
    QVERIFY(m_repo->insert(t));
    QCOMPARE(changed.count(), 1);
    // The signal carries the account id, so a listener can tell which account changed.
    QCOMPARE(changed.at(0).at(0).toString(), m_account.id);

    const Transaction r = *m_repo->findById(t.id);
    QCOMPARE(r.accountId, t.accountId);
    QCOMPARE(r.date, t.date);
    QCOMPARE(r.payee, t.payee);
    QCOMPARE(r.memo, t.memo);
    QCOMPARE(r.amount, t.amount);
    QCOMPARE(r.categoryId, food.id);
    QCOMPARE(r.checkNumber, t.checkNumber);
    QVERIFY(r.cleared && r.reconciled && r.isSplit);
    QCOMPARE(r.transferLinkId, t.transferLinkId);
    QCOMPARE(r.transferDestAccountId, t.transferDestAccountId);
    QCOMPARE(r.recurringId, t.recurringId);
    QCOMPARE(r.version, 3);
    QCOMPARE(r.syncStatus, SyncStatus::Synced);
    QCOMPARE(r.serverId, t.serverId);
    // 16:05:09 at two hours ahead of UTC is 14:05:09 UTC, the value given to updatedAt, so the two
    // must be equal.
    QCOMPARE(r.createdAt, t.updatedAt);
    // Comparing two times looks at the instant alone and would also pass for a local time, so the
    // UTC form is checked separately.
    QCOMPARE(r.createdAt.timeSpec(), Qt::UTC);
    QVERIFY(!r.deletedAt);

    // Uncategorised: NULL in the table, empty in the record and the register.
    Transaction none
        = DatabaseFixture::makeTransaction(m_account.id, QDate(2024, 3, 8), QStringLiteral("x"), 1);
    QVERIFY(m_repo->insert(none));
    // The record turns NULL into an empty string, so the column itself is read to tell the two
    // apart.
    QSqlQuery q(QSqlDatabase::database());
    q.prepare(QStringLiteral("SELECT category_id FROM transactions WHERE id = ?"));
    q.addBindValue(none.id);
    QVERIFY(q.exec() && q.next());
    QVERIFY(q.value(0).isNull());
    // Oldest first: the row of 7 March is at 0, the uncategorised one of 8 March at 1. There is no
    // opening row, because the account starts at zero.
    const QList<RegisterEntry> entries = m_repo->registerEntries(m_account.id);
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries.at(0).categoryName, QStringLiteral("Food"));
    // The register reads its rows with a statement of its own: same record.
    const Transaction &inRegister = entries.at(0).transaction;
    QCOMPARE(inRegister.id, r.id);
    QCOMPARE(inRegister.accountId, r.accountId);
    QCOMPARE(inRegister.date, r.date);
    QCOMPARE(inRegister.payee, r.payee);
    QCOMPARE(inRegister.memo, r.memo);
    QCOMPARE(inRegister.amount, r.amount);
    QCOMPARE(inRegister.categoryId, r.categoryId);
    QCOMPARE(inRegister.checkNumber, r.checkNumber);
    QVERIFY(inRegister.cleared && inRegister.reconciled && inRegister.isSplit);
    QCOMPARE(inRegister.transferLinkId, r.transferLinkId);
    QCOMPARE(inRegister.transferDestAccountId, r.transferDestAccountId);
    QCOMPARE(inRegister.recurringId, r.recurringId);
    QCOMPARE(inRegister.version, r.version);
    QCOMPARE(inRegister.syncStatus, r.syncStatus);
    QCOMPARE(inRegister.serverId, r.serverId);
    QCOMPARE(inRegister.createdAt, r.createdAt);
    QCOMPARE(inRegister.updatedAt, r.updatedAt);
    QVERIFY(!inRegister.deletedAt);
    QVERIFY(!entries.at(1).transaction.cleared && !entries.at(1).transaction.reconciled);
    QVERIFY(!entries.at(1).transaction.isSplit);
    QVERIFY(entries.at(1).transaction.categoryId.isEmpty());
    QVERIFY(entries.at(1).categoryName.isEmpty());
}

void TestTransactionRepository::insertFailures()
{
    QSignalSpy changed(m_repo.get(), &TransactionRepository::transactionsChanged);
    // A failing QVERIFY in here leaves just the lambda: the test is marked as failed, but the
    // remaining cases still run. The pattern wants some text between the quotes, so an empty
    // database error would not pass.
    auto expectFailure = [&](Transaction t) {
        QTest::ignoreMessage(QtWarningMsg,
            QRegularExpression(QStringLiteral("^TransactionRepository::insert failed: \".+\"$")));
        QVERIFY(!m_repo->insert(t));
        QVERIFY(!m_repo->findById(t.id));
    };
    // Valid as it stands; each copy spoils one field. The copies share its id, so a row that
    // slipped in would be found by the later findById checks as well.
    Transaction base
        = DatabaseFixture::makeTransaction(m_account.id, QDate(2024, 1, 1), QStringLiteral("p"), 1);

    Transaction noAccount = base;
    noAccount.accountId = QStringLiteral("missing");
    expectFailure(noAccount);
    Transaction noCategory = base;
    noCategory.categoryId = QStringLiteral("missing");
    expectFailure(noCategory);
    Transaction noCreation = base;
    noCreation.createdAt = QDateTime();
    expectFailure(noCreation);
    Transaction noDate = base;
    noDate.date = QDate();
    expectFailure(noDate);
    // This payee is null. One that is empty but not null is accepted, as the payees test shows.
    Transaction noPayee = base;
    noPayee.payee = QString();
    expectFailure(noPayee);
    QCOMPARE(changed.count(), 0);
}

void TestTransactionRepository::insertReusesStatementAfterFailure()
{
    // Good, bad, good: the refusal in the middle must leave neither an error state nor old values
    // behind for the third insert to meet.
    QVERIFY(m_repo->insert(
        DatabaseFixture::makeTransaction(m_account.id, QDate(2024, 1, 1), QStringLiteral("a"), 1)));
    QTest::ignoreMessage(
        QtWarningMsg, QRegularExpression(QStringLiteral("^TransactionRepository::insert failed: ")));
    QVERIFY(!m_repo->insert(DatabaseFixture::makeTransaction(
        QStringLiteral("missing"), QDate(2024, 1, 2), QStringLiteral("b"), 2)));
    const Transaction c
        = DatabaseFixture::makeTransaction(m_account.id, QDate(2024, 1, 3), QStringLiteral("c"), 3);
    QVERIFY(m_repo->insert(c));
    QCOMPARE(m_repo->findByAccount(m_account.id).size(), 2);
    QCOMPARE(m_repo->findById(c.id)->payee, QStringLiteral("c"));

    // A commit must not be held up by the kept statement.
    QVERIFY(m_fixture->database()->beginTransaction());
    QVERIFY(m_repo->insert(
        DatabaseFixture::makeTransaction(m_account.id, QDate(2024, 1, 4), QStringLiteral("d"), 4)));
    QVERIFY(m_fixture->database()->commit());
    // After reopening, a, c and d have to be there, which makes 3. A new repository is used
    // because m_repo was built before the reopening.
    QVERIFY(m_fixture->reopen());
    TransactionRepository fresh(m_fixture->database());
    QCOMPARE(fresh.findByAccount(m_account.id).size(), 3);
    QVERIFY(fresh.insert(
        DatabaseFixture::makeTransaction(m_account.id, QDate(2024, 1, 5), QStringLiteral("e"), 5)));
}

void TestTransactionRepository::bulkInsertStoresTheSameRow_data()
{
    QTest::addColumn<bool>("full");
    QTest::addColumn<bool>("emptyTexts");
    QTest::newRow("every field set") << true << false;
    QTest::newRow("optional fields unset") << false << false;
    // A null and an empty QString are different values, and the database keeps them apart as NULL
    // and ''. This row covers the second kind, the one above it the first.
    QTest::newRow("optional fields empty, not unset") << false << true;
}

// A row written inside a bulk insert is stored exactly as one written
// alone: every column with the same value and the same SQLite type.
void TestTransactionRepository::bulkInsertStoresTheSameRow()
{
    QFETCH(bool, full);
    QFETCH(bool, emptyTexts);
    Category food = DatabaseFixture::makeCategory(QStringLiteral("Food"));
    QVERIFY(m_categories->insert(food));
    Transaction t = DatabaseFixture::makeTransaction(m_account.id, QDate(2024, 3, 7), QStringLiteral("Shop"), -4250);
    if (full) {
        t.memo = QStringLiteral("weekly \u00e9\u00e8");
        t.categoryId = food.id;
        t.checkNumber = QStringLiteral("1001");
        t.cleared = true;
        t.reconciled = true;
        t.transferLinkId = QStringLiteral("link");
        t.transferDestAccountId = QStringLiteral("dest");
        t.isSplit = true;
        t.recurringId = QStringLiteral("rec");
        t.version = 3;
        t.syncStatus = SyncStatus::Synced;
        t.serverId = QStringLiteral("srv");
    } else if (emptyTexts) {
        t.memo = QStringLiteral("");
        t.checkNumber = QStringLiteral("");
        t.transferLinkId = QStringLiteral("");
        t.serverId = QStringLiteral("");
    }
    // Both copies come from the same t and differ in the id alone, so a further difference between
    // the rows comes from the way of writing.
    Transaction alone = t;
    alone.id = QStringLiteral("alone");
    QVERIFY(m_repo->insert(alone));
    {
        // The bulk insert lasts as long as this object. It therefore needs a name, and the block
        // ends it before the two rows are compared.
        const TransactionRepository::BulkInsert bulk(m_repo.get());
        Transaction inBulk = t;
        inBulk.id = QStringLiteral("bulk");
        QSignalSpy changed(m_repo.get(), &TransactionRepository::transactionsChanged);
        QVERIFY(m_repo->insert(inBulk));
        // Signals are not held back during a bulk insert: one row still gives one signal.
        QCOMPARE(changed.count(), 1);
    }
    // Lists the columns of a row as text, followed by the SQLite types of five of them. It starts
    // at column 1 because the id in column 0 is meant to differ, and it spells out NULL because
    // toString would make it look like an empty text.
    const auto row = [](const char *id) {
        QStringList values;
        QSqlQuery q(QSqlDatabase::database());
        q.exec(QStringLiteral("SELECT * FROM transactions WHERE id = '%1'").arg(QLatin1String(id)));
        if (!q.next())
            return values;
        for (int i = 1; i < q.record().count(); ++i)
            values.append(q.value(i).isNull() ? QStringLiteral("NULL") : q.value(i).toString());
        // A number and the same digits stored as text read alike above; typeof tells them apart.
        QSqlQuery types(QSqlDatabase::database());
        types.exec(QStringLiteral("SELECT typeof(memo), typeof(check_number), typeof(server_id), "
                                  "typeof(category_id), typeof(created_at) FROM transactions WHERE id = '%1'")
                       .arg(QLatin1String(id)));
        if (types.next()) {
            for (int i = 0; i < 5; ++i)
                values.append(types.value(i).toString());
        }
        return values;
    };
    // A row that is not found gives an empty list, and two empty lists would compare equal, so one
    // of them is checked first.
    QVERIFY(!row("alone").isEmpty());
    QCOMPARE(row("bulk"), row("alone"));
}

void TestTransactionRepository::unparsableDateStillReads()
{
    const Transaction t = add(QDate(2024, 1, 1), QStringLiteral("p"), 1);
    QSqlQuery q(QSqlDatabase::database());
    // Month 13, day 40 has the right shape, but there is no such day. The row must stay visible
    // with an invalid date, since dropping it would change the balances without a sign.
    q.prepare(QStringLiteral("UPDATE transactions SET date = '2024-13-40' WHERE id = ?"));
    q.addBindValue(t.id);
    QVERIFY(q.exec());
    const std::optional<Transaction> read = m_repo->findById(t.id);
    QVERIFY(read);
    QVERIFY(!read->date.isValid());
    const QList<RegisterEntry> entries = m_repo->registerEntries(m_account.id);
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.at(0).transaction.id, t.id);
    QVERIFY(!entries.at(0).transaction.date.isValid());
}

void TestTransactionRepository::storedTimesAreUtcInAnyZone_data()
{
    // A POSIX zone text, in which a positive number means behind UTC: JST-9 is nine hours ahead,
    // EST5EDT five hours behind with summer time from March to November.
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QDateTime>("expected");
    // If the zone leaked in, noon read as Tokyo time would become 03:00 UTC, and read as New York
    // summer time 16:00 UTC.
    const QDateTime noon(QDate(2024, 5, 1), QTime(12, 0), Qt::UTC);
    // SQLite's datetime('now') writes UTC as "yyyy-MM-dd HH:mm:ss".
    QTest::newRow("SQLite form, Tokyo") << QByteArray("JST-9") << QStringLiteral("2024-05-01 12:00:00") << noon;
    QTest::newRow("SQLite form, New York")
        << QByteArray("EST5EDT,M3.2.0,M11.1.0") << QStringLiteral("2024-05-01 12:00:00") << noon;
    // 02:30 does not exist on New York's clocks that night; in UTC it does.
    QTest::newRow("SQLite form, daylight-saving gap")
        << QByteArray("EST5EDT,M3.2.0,M11.1.0") << QStringLiteral("2024-03-10 02:30:00")
        << QDateTime(QDate(2024, 3, 10), QTime(2, 30), Qt::UTC);
    QTest::newRow("ISO without zone, Tokyo") << QByteArray("JST-9") << QStringLiteral("2024-05-01T12:00:00") << noon;
    QTest::newRow("ISO with milliseconds, Tokyo")
        << QByteArray("JST-9") << QStringLiteral("2024-05-01T12:00:00.250")
        << QDateTime(QDate(2024, 5, 1), QTime(12, 0, 0, 250), Qt::UTC);
    QTest::newRow("ISO UTC, Tokyo") << QByteArray("JST-9") << QStringLiteral("2024-05-01T12:00:00Z") << noon;
    // A stated offset counts: 14:00 at +02:00 is 12:00 UTC.
    QTest::newRow("ISO with offset, Tokyo")
        << QByteArray("JST-9") << QStringLiteral("2024-05-01T14:00:00+02:00") << noon;
}

void TestTransactionRepository::storedTimesAreUtcInAnyZone()
{
    QFETCH(QByteArray, zone);
    QFETCH(QString, stored);
    QFETCH(QDateTime, expected);
    // Set before the row is written, so the writing runs in this zone as well as the reading.
    TestEnvironment::setPinnedTimeZone(zone);
    const Transaction t = add(QDate(2024, 1, 1), QStringLiteral("p"), 1);
    QSqlQuery q(QSqlDatabase::database());
    q.prepare(QStringLiteral("UPDATE transactions SET updated_at = ? WHERE id = ?"));
    q.addBindValue(stored);
    q.addBindValue(t.id);
    QVERIFY(q.exec());
    const std::optional<Transaction> read = m_repo->findById(t.id);
    QVERIFY(read);
    // A local time would be resolved in the zone in force when it is used:
    // compare while the test's zone still is.
    QCOMPARE(read->updatedAt.toUTC(), expected);
    // The register reads its rows with a reader of its own.
    const QList<RegisterEntry> entries = m_repo->registerEntries(m_account.id);
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.at(0).transaction.updatedAt.toUTC(), expected);
    QCOMPARE(entries.at(0).transaction.createdAt, read->createdAt);
}

void TestTransactionRepository::registerWithoutTransactions()
{
    QVERIFY(m_repo->registerEntries(m_account.id).isEmpty());

    // With no transaction to take a date from, the opening row is dated today. The register makes
    // this row up from the starting balance; its id is empty because no stored transaction stands
    // behind it.
    Account funded = DatabaseFixture::makeAccount(QStringLiteral("Funded"), 100000);
    QVERIFY(m_accounts->insert(funded));
    const QList<RegisterEntry> entries = m_repo->registerEntries(funded.id);
    QCOMPARE(entries.size(), 1);
    const RegisterEntry &opening = entries.first();
    QVERIFY(opening.transaction.id.isEmpty());
    QCOMPARE(opening.transaction.payee, QStringLiteral("Opening Balance"));
    QCOMPARE(opening.transaction.date, QDate::currentDate());
    QVERIFY(opening.transaction.cleared && opening.transaction.reconciled);
    QCOMPARE(opening.transaction.amount, 100000);
    QCOMPARE(opening.runningBalance, 100000);
    QVERIFY(opening.categoryName.isEmpty());
}

void TestTransactionRepository::registerOpeningBalanceAndRunningBalances()
{
    m_account.startingBalance = 5000;
    QVERIFY(m_accounts->update(m_account));
    // The later date is written first, so date order and order of writing differ.
    add(QDate(2024, 1, 10), QStringLiteral("later payment"), -2000);
    add(QDate(2024, 1, 5), QStringLiteral("deposit"), 1000);
    // Earliest and very large: if deleted rows counted, the opening row would be dated 1 January
    // and the balances would be far off.
    const Transaction gone = add(QDate(2024, 1, 1), QStringLiteral("deleted"), -999999);
    QVERIFY(m_repo->softDelete(gone.id));

    const QList<RegisterEntry> entries = m_repo->registerEntries(m_account.id);
    QCOMPARE(entries.size(), 3);
    QCOMPARE(entries.at(0).transaction.payee, QStringLiteral("Opening Balance"));
    // The opening row takes the date of the first live transaction. The balances start at 5000,
    // plus 1000 is 6000, less 2000 is 4000.
    QCOMPARE(entries.at(0).transaction.date, QDate(2024, 1, 5));
    QCOMPARE(entries.at(0).runningBalance, 5000);
    QCOMPARE(entries.at(1).transaction.payee, QStringLiteral("deposit"));
    QCOMPARE(entries.at(1).runningBalance, 6000);
    QCOMPARE(entries.at(2).transaction.payee, QStringLiteral("later payment"));
    QCOMPARE(entries.at(2).runningBalance, 4000);
}

void TestTransactionRepository::orderWithinOneDate()
{
    const Transaction first = add(QDate(2024, 2, 2), QStringLiteral("first"), 1);
    const Transaction second = add(QDate(2024, 2, 2), QStringLiteral("second"), 2);
    const QList<RegisterEntry> entries = m_repo->registerEntries(m_account.id);
    QCOMPARE(entries.at(0).transaction.id, first.id);
    QCOMPARE(entries.at(1).transaction.id, second.id);
    // The tie on the date is broken the other way here: this list is newest first, while the
    // register and the unreconciled list are oldest first.
    const QList<Transaction> newestFirst = m_repo->findByAccount(m_account.id);
    QCOMPARE(newestFirst.at(0).id, second.id);
    QCOMPARE(newestFirst.at(1).id, first.id);
    const QList<Transaction> unreconciled = m_repo->findUnreconciled(m_account.id);
    QCOMPARE(unreconciled.at(0).id, first.id);
}

// Rows of one date made in the same second (an import, a quick typist) keep
// the order they were written in, whatever their amounts and payees.
void TestTransactionRepository::orderWithinOneCreationTime()
{
    const QDateTime second(QDate(2024, 2, 1), QTime(9, 0), Qt::UTC);
    QStringList written;
    // The amounts neither rise nor fall, and the payees built from the negated amounts are
    // unsorted as well, so sorting by either would change the order.
    for (const qint64 amount : { 300, -100, 200, 100, -300 }) {
        Transaction t = DatabaseFixture::makeTransaction(
            m_account.id, QDate(2024, 2, 2), QStringLiteral("p%1").arg(-amount), amount);
        t.createdAt = second;
        t.updatedAt = second;
        QVERIFY(m_repo->insert(t));
        written.append(t.id);
    }
    QStringList read;
    for (const RegisterEntry &entry : m_repo->registerEntries(m_account.id))
        read.append(entry.transaction.id);
    QCOMPARE(read, written);
}

void TestTransactionRepository::registerTailIsTheRegistersEnd_data()
{
    QTest::addColumn<qint64>("startingBalance");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("rowsPerDate");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("whole");
    // After the deletion 14 rows are left, close enough to the limit of 10 that the register comes
    // whole.
    QTest::newRow("short register") << qint64(0) << 15 << 2 << 10 << true;
    // 89 live rows: the last date has 2 after the deletion and the dates before it 3 each. 2 + 3 +
    // 3 is 8, and another date would make 11, so at most 8 rows fit into 10.
    QTest::newRow("long register") << qint64(0) << 90 << 3 << 10 << false;
    // The opening balance adds a row to the total, and the running balances in the tail must
    // include it although that row is cut off.
    QTest::newRow("long register, opening balance") << qint64(123456) << 90 << 4 << 10 << false;
    QTest::newRow("limit at a date's end") << qint64(-5) << 90 << 5 << 10 << false;
    // Thirty rows share each date. The last date alone, 29 rows after the deletion, is over the
    // limit, so no whole date fits and the register comes whole.
    QTest::newRow("one date longer than the limit") << qint64(700) << 90 << 30 << 10 << true;
}

// The register's tail is the end of the whole register: the same rows with
// the same running balances, whole dates only, and the whole register's
// size; a register not much longer than the tail is given whole.
void TestTransactionRepository::registerTailIsTheRegistersEnd()
{
    QFETCH(qint64, startingBalance);
    QFETCH(int, rows);
    QFETCH(int, rowsPerDate);
    QFETCH(int, count);
    QFETCH(bool, whole);
    Account account = DatabaseFixture::makeAccount(QStringLiteral("Long"), startingBalance);
    QVERIFY(m_accounts->insert(account));
    Category food = DatabaseFixture::makeCategory(QStringLiteral("Food"));
    QVERIFY(m_categories->insert(food));
    for (int i = 0; i < rows; ++i) {
        // Integer division puts rowsPerDate rows on a date: with 3, rows 0 to 2 fall on 1 January
        // and row 3 on the 2nd. The amounts begin -1000, -1, 998, so the balance moves both ways.
        Transaction t = DatabaseFixture::makeTransaction(
            account.id, QDate(2024, 1, 1).addDays(i / rowsPerDate), QStringLiteral("p%1").arg(i), (i % 3 - 1) * 1000 - i);
        if (i % 4 == 0)
            t.categoryId = food.id;
        QVERIFY(m_repo->insert(t));
    }
    // A deleted row counts nowhere.
    QVERIFY(m_repo->softDelete(m_repo->findByAccount(account.id).at(1).id));

    // findByAccount is newest first, so the row just deleted was the second newest. It lay near
    // the end, where counting it by mistake would show in the tail.
    const QList<RegisterEntry> all = m_repo->registerEntries(account.id);
    const TransactionRepository::RegisterTail tail = m_repo->registerTail(account.id, count);
    QCOMPARE(tail.total, int(all.size()));
    if (whole) {
        QCOMPARE(tail.entries.size(), all.size());
    } else {
        QVERIFY(!tail.entries.isEmpty());
        QVERIFY(tail.entries.size() <= count);
    }
    // The number of rows left out at the front. It lines up tail row i with register row offset +
    // i.
    const qsizetype offset = all.size() - tail.entries.size();
    for (qsizetype i = 0; i < tail.entries.size(); ++i) {
        const RegisterEntry &a = all.at(offset + i);
        const RegisterEntry &b = tail.entries.at(i);
        QCOMPARE(b.transaction.id, a.transaction.id);
        QCOMPARE(b.transaction.date, a.transaction.date);
        QCOMPARE(b.runningBalance, a.runningBalance);
        QCOMPARE(b.categoryName, a.categoryName);
        QCOMPARE(b.transaction.createdAt, a.transaction.createdAt);
    }
    // The row just before the tail must have an earlier date, or a date would be cut in two. With
    // an offset of 0 there is no such row.
    if (offset > 0)
        QVERIFY(all.at(offset - 1).transaction.date < tail.entries.first().transaction.date);
}

// A category id the categories table does not hold (a row synced before its
// category) stays on the row, with no name.
void TestTransactionRepository::registerKeepsUnknownCategoryId()
{
    const Transaction t = add(QDate(2024, 1, 1), QStringLiteral("p"), 1);
    // The foreign key would refuse this id, so the check is switched off for one statement and on
    // again at once. SQLite ignores this setting inside a transaction, so none may be open here.
    QVERIFY(DatabaseFixture::exec(QStringLiteral("PRAGMA foreign_keys = OFF")));
    QVERIFY(DatabaseFixture::exec(
        QStringLiteral("UPDATE transactions SET category_id = 'not-there' WHERE id = '%1'").arg(t.id)));
    QVERIFY(DatabaseFixture::exec(QStringLiteral("PRAGMA foreign_keys = ON")));
    const QList<RegisterEntry> entries = m_repo->registerEntries(m_account.id);
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.at(0).transaction.categoryId, QStringLiteral("not-there"));
    QVERIFY(entries.at(0).categoryName.isEmpty());
}

void TestTransactionRepository::softDeletedRowsLeaveEveryList()
{
    // Kept and Gone share the memo, so the search below would find both if it did not leave out
    // deleted rows.
    const Transaction kept = add(QDate(2024, 1, 1), QStringLiteral("Kept"), 1, QStringLiteral("coffee"));
    const Transaction gone = add(QDate(2024, 1, 2), QStringLiteral("Gone"), 2, QStringLiteral("coffee"));
    Transaction reconciled = add(QDate(2024, 1, 3), QStringLiteral("Done"), 3);
    reconciled.reconciled = true;
    QVERIFY(m_repo->update(reconciled));
    // Clears the pending state, so what is pending at the end comes from the deletion. The loop
    // runs over a list already read, so marking rows does not disturb it.
    for (const Transaction &t : m_repo->findPendingSync())
        QVERIFY(m_repo->markSynced(t.id, QStringLiteral("s")));
    QVERIFY(m_repo->softDelete(gone.id));

    // Kept and Done remain; the unreconciled list below loses Done as well.
    QCOMPARE(m_repo->registerEntries(m_account.id).size(), 2);
    QCOMPARE(m_repo->findByAccount(m_account.id).size(), 2);
    const QList<Transaction> unreconciled = m_repo->findUnreconciled(m_account.id);
    QCOMPARE(unreconciled.size(), 1);
    QCOMPARE(unreconciled.first().id, kept.id);
    QVERIFY(!m_repo->distinctPayees().contains(QStringLiteral("Gone")));
    const QList<RegisterEntry> found = m_repo->search(QStringLiteral("coffee"));
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.first().transaction.id, kept.id);
    // A lookup by id still finds the deleted row, and the row is pending again so that the
    // deletion itself gets synced.
    QVERIFY(m_repo->findById(gone.id)->deletedAt);
    const QList<Transaction> pending = m_repo->findPendingSync();
    QCOMPARE(pending.size(), 1);
    QCOMPARE(pending.first().id, gone.id);
}

void TestTransactionRepository::softDelete()
{
    const Transaction t = add(QDate(2024, 1, 1), QStringLiteral("p"), 1);
    QSignalSpy changed(m_repo.get(), &TransactionRepository::transactionsChanged);
    // An unknown id is a failure without a signal. Deleting the same row twice is not: it succeeds
    // and signals again, which makes 2.
    QVERIFY(!m_repo->softDelete(QStringLiteral("missing")));
    QCOMPARE(changed.count(), 0);
    QVERIFY(m_repo->softDelete(t.id));
    QVERIFY(m_repo->softDelete(t.id));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(0).at(0).toString(), m_account.id);

    // Counts rows that were still live. None are left, so there is no signal either.
    QCOMPARE(m_repo->softDeleteByAccount(m_account.id), 0);
    QCOMPARE(changed.count(), 2);
}

void TestTransactionRepository::updateKeepsAccountAndDeletion()
{
    Account other = DatabaseFixture::makeAccount(QStringLiteral("Other"));
    QVERIFY(m_accounts->insert(other));
    Transaction t = add(QDate(2024, 1, 1), QStringLiteral("p"), 1);
    QSignalSpy changed(m_repo.get(), &TransactionRepository::transactionsChanged);

    Transaction moved = t;
    moved.accountId = other.id;
    moved.amount = 77;
    moved.createdAt = QDateTime(QDate(2030, 1, 1), QTime(0, 0), Qt::UTC);
    QVERIFY(m_repo->update(moved));
    QCOMPARE(changed.count(), 1);
    // The signal takes the account id from the record passed in, here Other, though the stored row
    // stays in its account.
    QCOMPARE(changed.at(0).at(0).toString(), other.id);
    const Transaction read = *m_repo->findById(t.id);
    QCOMPARE(read.accountId, m_account.id);
    QCOMPARE(read.amount, 77);
    QCOMPARE(read.createdAt, t.createdAt);

    QVERIFY(m_repo->softDelete(t.id));
    moved.payee = QStringLiteral("edited while deleted");
    // moved has no deletedAt, yet the mark stays: update writes the payee and leaves that column
    // alone.
    QVERIFY(m_repo->update(moved));
    const Transaction stillDeleted = *m_repo->findById(t.id);
    QCOMPARE(stillDeleted.payee, moved.payee);
    QVERIFY(stillDeleted.deletedAt);
}

void TestTransactionRepository::markAllPendingForResync()
{
    const Transaction t = add(QDate(2024, 1, 1), QStringLiteral("p"), 1);
    QSignalSpy changed(m_repo.get(), &TransactionRepository::transactionsChanged);
    // A new row is already pending, so nothing changes and nothing is signalled.
    QCOMPARE(m_repo->markAllPendingForResync(), 0);
    QCOMPARE(changed.count(), 0);
    QVERIFY(m_repo->markSynced(t.id, QStringLiteral("s")));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(m_repo->markAllPendingForResync(), 1);
    QCOMPARE(changed.count(), 1);
    // The change is not limited to one account, so the signal carries an empty id.
    QVERIFY(changed.at(0).at(0).toString().isEmpty());
}

void TestTransactionRepository::payees()
{
    // Repeated payees fall together, but upper and lower case count as different ones. The row
    // with the empty payee is stored and yet left out of the list.
    add(QDate(2024, 1, 1), QStringLiteral("shell"), 1);
    add(QDate(2024, 1, 2), QStringLiteral("Shell"), 1);
    add(QDate(2024, 1, 3), QStringLiteral("Shell"), 1);
    add(QDate(2024, 1, 4), QStringLiteral(""), 1);
    add(QDate(2024, 1, 5), QStringLiteral("Bakery"), 1);
    const QStringList expected { "Bakery", "Shell", "shell" };
    QCOMPARE(m_repo->distinctPayees(), expected);
    QCOMPARE(m_repo->payeesForAccount(m_account.id), expected);
    // The account id does not narrow the list: an unknown account gets the same payees.
    QCOMPARE(m_repo->payeesForAccount(QStringLiteral("another")), expected);
}

void TestTransactionRepository::findLatestByPayee()
{
    add(QDate(2024, 1, 1), QStringLiteral("Rent"), -100);
    const Transaction latest = add(QDate(2024, 2, 1), QStringLiteral("Rent"), -200);
    const Transaction deleted = add(QDate(2024, 3, 1), QStringLiteral("Rent"), -300);
    QVERIFY(m_repo->softDelete(deleted.id));
    // The March row is newer but deleted, so the one of February has to win.
    QCOMPARE(m_repo->findLatestByPayee(QStringLiteral("Rent"), m_account.id)->id, latest.id);
    QVERIFY(!m_repo->findLatestByPayee(QStringLiteral("rent"), m_account.id));
    QVERIFY(!m_repo->findLatestByPayee(QStringLiteral("Rent"), QStringLiteral("other")));
}

void TestTransactionRepository::searchQueries_data()
{
    QTest::addColumn<QString>("text");
    // Given in sorted order, since the test sorts the payees it finds and does not look at the
    // order of the search.
    QTest::addColumn<QStringList>("expected");

    // Corner Cafe is found through its memo, coffee 12.50, and not through its payee.
    QTest::newRow("prefix") << "coff*" << QStringList { "Coffee Shop", "Corner Cafe" };
    QTest::newRow("all words") << "coffee shop" << QStringList { "Coffee Shop" };
    QTest::newRow("case-insensitive") << "CAFE" << QStringList { "Corner Cafe" };
    QTest::newRow("check number") << "1001" << QStringList { "Landlord" };
    QTest::newRow("apostrophe") << "McDonald's" << QStringList { "McDonald's" };
    QTest::newRow("hyphen") << "7-eleven" << QStringList { "7-Eleven" };
    QTest::newRow("dotted") << "amazon.com" << QStringList { "Amazon.com" };
    QTest::newRow("hash and number") << "#1001" << QStringList { "Landlord" };
    QTest::newRow("decimal in memo") << "12.50" << QStringList { "Corner Cafe" };
    // A quote that is never closed must still find the word instead of making the search fail.
    QTest::newRow("unbalanced quote") << "\"coffee" << QStringList { "Coffee Shop", "Corner Cafe" };
    QTest::newRow("quoted prefix fallback") << "mcdonald's*" << QStringList { "McDonald's" };
    QTest::newRow("phrase") << "\"coffee shop\"" << QStringList { "Coffee Shop" };
    // Upper-case OR makes the two words alternatives. Taken as plain words they would match
    // nothing, because no row holds both.
    QTest::newRow("OR operator") << "landlord OR amazon" << QStringList { "Amazon.com", "Landlord" };
    QTest::newRow("no match") << "zebra" << QStringList {};
}

void TestTransactionRepository::searchQueries()
{
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    add(QDate(2024, 1, 1), QStringLiteral("Coffee Shop"), -450, QStringLiteral("latte"));
    add(QDate(2024, 1, 2), QStringLiteral("Corner Cafe"), -1250, QStringLiteral("coffee 12.50"));
    add(QDate(2024, 1, 3), QStringLiteral("McDonald's"), -899);
    add(QDate(2024, 1, 4), QStringLiteral("7-Eleven"), -300);
    add(QDate(2024, 1, 5), QStringLiteral("Amazon.com"), -2599, QStringLiteral("order"));
    add(QDate(2024, 1, 6), QStringLiteral("Landlord"), -100000, QStringLiteral("rent"),
        QStringLiteral("1001"));

    QStringList payees;
    for (const RegisterEntry &e : m_repo->search(text)) {
        // Search results can mix accounts and skip rows, so they carry no running balance, just 0.
        QCOMPARE(e.runningBalance, 0);
        payees.append(e.transaction.payee);
    }
    payees.sort();
    QCOMPARE(payees, expected);
}

void TestTransactionRepository::searchFilter()
{
    Account other = DatabaseFixture::makeAccount(QStringLiteral("Other"));
    QVERIFY(m_accounts->insert(other));
    Category food = DatabaseFixture::makeCategory(QStringLiteral("Food"));
    QVERIFY(m_categories->insert(food));

    Transaction a = add(QDate(2024, 1, 1), QStringLiteral("Market"), -1);
    a.categoryId = food.id;
    a.cleared = true;
    QVERIFY(m_repo->update(a));
    const Transaction b = add(QDate(2024, 1, 15), QStringLiteral("Market"), -2);
    const Transaction c = add(QDate(2024, 2, 1), QStringLiteral("Market"), -3);
    Transaction d
        = DatabaseFixture::makeTransaction(other.id, QDate(2024, 1, 20), QStringLiteral("Market"), -4);
    QVERIFY(m_repo->insert(d));

    auto ids = [&](const QString &text, const TransactionSearchFilter &f) {
        QStringList list;
        for (const RegisterEntry &e : m_repo->search(text, f))
            list.append(e.transaction.id);
        return list;
    };
    TransactionSearchFilter f;
    QCOMPARE(ids(QStringLiteral("market"), f).size(), 4);
    QCOMPARE(ids(QStringLiteral("market"), f).first(), c.id); // newest first

    // f keeps its earlier conditions from check to check, so the order of these steps matters.
    f.accountId = m_account.id;
    QCOMPARE(ids(QStringLiteral("market"), f), (QStringList { c.id, b.id, a.id }));
    f.from = QDate(2024, 1, 1);
    f.to = QDate(2024, 1, 15); // both bounds inclusive
    QCOMPARE(ids(QStringLiteral("market"), f), (QStringList { b.id, a.id }));
    // The text is empty from here on and the filter alone selects. Of a and b, which lie within
    // the dates, b is uncleared.
    f.cleared = false;
    QCOMPARE(ids(QString(), f), (QStringList { b.id }));
    f.cleared = true;
    f.categoryId = food.id;
    const QList<RegisterEntry> withCategory = m_repo->search(QString(), f);
    QCOMPARE(withCategory.size(), 1);
    QCOMPARE(withCategory.first().categoryName, QStringLiteral("Food"));

    // A range that ends before it starts matches nothing; the bounds are not swapped.
    TransactionSearchFilter reversed;
    reversed.from = QDate(2024, 2, 1);
    reversed.to = QDate(2024, 1, 1);
    QVERIFY(m_repo->search(QString(), reversed).isEmpty());
}

void TestTransactionRepository::searchWithoutText()
{
    // One transaction around the inserts avoids a commit for each row.
    QVERIFY(m_fixture->database()->beginTransaction());
    const QDate start(2020, 1, 1);
    // One row a day, p0 to p249. The newest 200 run from p249 down to p50, so the limit cuts off
    // the oldest rows.
    for (int i = 0; i < 250; ++i)
        add(start.addDays(i), QStringLiteral("p%1").arg(i), -i);
    QVERIFY(m_fixture->database()->commit());
    const QList<RegisterEntry> all = m_repo->search(QString());
    QCOMPARE(all.size(), 200);
    QCOMPARE(all.first().transaction.payee, QStringLiteral("p249"));
    QCOMPARE(all.last().transaction.payee, QStringLiteral("p50"));
}

void TestTransactionRepository::searchManyMatchesKeepsOrder_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cleared"); // -1 either, 0 or 1
    QTest::newRow("common word") << "market" << -1;
    QTest::newRow("common word, uncleared") << "market" << 0;
    QTest::newRow("common prefix") << "mark*" << 1;
    QTest::newRow("fallback quoting") << "market's" << -1;
}

// Enough matches that the search walks the date index; the rows must be the
// same as sorting every match.
void TestTransactionRepository::searchManyMatchesKeepsOrder()
{
    QFETCH(QString, text);
    QFETCH(int, cleared);
    QVERIFY(m_fixture->database()->beginTransaction());
    const QDate start(2023, 1, 1);
    QStringList deleted;
    // 7 and 125 share no factor, so (i * 7) % 125 meets each of 125 days once in 125 rows, and
    // 1500 rows make twelve a day. Row 1 falls on day 7, row 18 on day 1.
    for (int i = 0; i < 1500; ++i) {
        // Twelve rows a day, created out of date order.
        const QDate date = start.addDays((i * 7) % 125);
        // Each fifth row is a Bakery, which the search must leave out: 300 rows, against 1200 of
        // Market.
        Transaction t
            = add(date, i % 5 == 4 ? QStringLiteral("Bakery") : QStringLiteral("Market's %1").arg(i % 9), -i);
        // A third of the rows are cleared and one in eleven is deleted. That leaves 363 live,
        // cleared Market rows, so this case still goes over the limit of 200.
        if (i % 3 == 0) {
            t.cleared = true;
            m_repo->update(t);
        }
        if (i % 11 == 0)
            deleted.append(t.id);
    }
    for (const QString &id : deleted)
        QVERIFY(m_repo->softDelete(id));
    QVERIFY(m_fixture->database()->commit());

    TransactionSearchFilter filter;
    if (cleared >= 0)
        filter.cleared = cleared == 1;
    QStringList expected;
    // The expected rows are worked out without the search: findByAccount is newest first and
    // leaves out deleted rows, and the loop applies payee and cleared without changing that order,
    // then keeps the first 200.
    for (const Transaction &t : m_repo->findByAccount(m_account.id)) {
        if (!t.payee.startsWith(QLatin1String("Market")))
            continue;
        if (filter.cleared && t.cleared != *filter.cleared)
            continue;
        if (expected.size() < 200)
            expected.append(t.id);
    }
    QStringList actual;
    for (const RegisterEntry &e : m_repo->search(text, filter))
        actual.append(e.transaction.id);
    // A full 200 shows that the case reached the limit; a shorter list would not test which rows
    // are cut off.
    QCOMPARE(actual.size(), 200);
    QCOMPARE(actual, expected);
}

void TestTransactionRepository::searchTextIsNeverSql()
{
    add(QDate(2024, 1, 1), QStringLiteral("Grocer"), -1);
    // These texts try to end a quoted string early and add SQL of their own, or hold no word at
    // all. Each must be taken as words to look for and find nothing.
    for (const char *text : { "x' OR 1=1 --", "\") OR 1=1 --", "'; DROP TABLE transactions; --", "*" }) {
        const QList<RegisterEntry> found = m_repo->search(QString::fromLatin1(text));
        QVERIFY2(found.isEmpty(), text);
    }
    // The table and its row are still there, so the DROP in the text was not run.
    QCOMPARE(m_repo->findByAccount(m_account.id).size(), 1);
}

QTEST_GUILESS_MAIN(TestTransactionRepository)
#include "tst_transactionrepository.moc"
