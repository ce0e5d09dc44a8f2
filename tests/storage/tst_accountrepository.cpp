/*
 * Runs the account repository against a database made afresh for each test and checks what it
 * stores, reads back, refuses and announces. Slots go through the repository or, where the stored
 * text itself matters, use a raw query on Qt's default connection, which reaches the same data.
 * Signal spies count the change announcements; a count runs on through the slot unless it is
 * cleared, so the place where a spy is created matters.
 */
#include "AccountRepository.h"
#include "Database.h"
#include "DatabaseFixture.h"
#include "TransactionRepository.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <memory>

class TestAccountRepository final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void insertStoresEveryField();
    void insertFailures();
    void findAllOrderAndDeletedRows();
    void readsStoredTextsWithFallbacks();
    void updateRewritesButKeepsCreation();
    void softDeleteRestoreAndSync();
    void markAllPendingForResync();
    void updateSortOrders();
    void updateSortOrdersInsideOpenTransaction();
    void restoreWithCutoff();

private:
    // Declared before m_repo, because members are destroyed in reverse order: the repository has
    // to go before the database it points to. cleanup() keeps the same order.
    std::unique_ptr<DatabaseFixture> m_fixture;
    std::unique_ptr<AccountRepository> m_repo;
};

void TestAccountRepository::init()
{
    m_fixture = std::make_unique<DatabaseFixture>();
    QVERIFY(m_fixture->isValid());
    m_repo = std::make_unique<AccountRepository>(m_fixture->database());
}

void TestAccountRepository::cleanup()
{
    m_repo.reset();
    m_fixture.reset();
}

void TestAccountRepository::insertStoresEveryField()
{
    Account a = DatabaseFixture::makeAccount(QStringLiteral("Savings"), -123456789012LL);
    a.type = AccountType::CreditCard;
    a.currency = Currency::JPY;
    a.institution = QStringLiteral("Bank");
    a.accountNumberLast4 = QStringLiteral("0042");
    a.sortOrder = 3;
    a.isShared = true;
    a.version = 7;
    a.syncStatus = SyncStatus::Synced;
    a.serverId = QStringLiteral("srv-1");
    a.createdAt = QDateTime(QDate(2024, 3, 7), QTime(14, 5, 9), Qt::UTC);
    a.updatedAt = QDateTime(QDate(2024, 3, 8), QTime(1, 2, 3), Qt::UTC);

    QSignalSpy changed(m_repo.get(), &AccountRepository::accountsChanged);
    QVERIFY(m_repo->insert(a));
    QCOMPARE(changed.count(), 1);

    {
        // Reads the raw columns, past the repository's own decoding; otherwise an encoding mistake
        // that its decoder mirrors would go unnoticed. Existing rows hold these texts, so a
        // changed spelling would make them fall back to defaults, as
        // readsStoredTextsWithFallbacks() shows.
        QSqlQuery q(QSqlDatabase::database());
        QVERIFY(q.exec(
            QStringLiteral("SELECT account_type, currency, is_shared, version, sync_status, created_at, "
                           "updated_at, deleted_at FROM accounts")));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("credit_card"));
        QCOMPARE(q.value(1).toString(), QStringLiteral("JPY"));
        QCOMPARE(q.value(2).toInt(), 1);
        QCOMPARE(q.value(3).toInt(), 7);
        QCOMPARE(q.value(4).toString(), QStringLiteral("synced"));
        QCOMPARE(q.value(5).toString(), QStringLiteral("2024-03-07T14:05:09Z"));
        QCOMPARE(q.value(6).toString(), QStringLiteral("2024-03-08T01:02:03Z"));
        QVERIFY(q.value(7).isNull());
    }

    const std::optional<Account> read = m_repo->findById(a.id);
    QVERIFY(read);
    QCOMPARE(read->name, a.name);
    QCOMPARE(read->type, AccountType::CreditCard);
    QCOMPARE(read->currency, Currency::JPY);
    QCOMPARE(read->institution, a.institution);
    QCOMPARE(read->accountNumberLast4, a.accountNumberLast4);
    QCOMPARE(read->startingBalance, a.startingBalance);
    QCOMPARE(read->sortOrder, 3);
    QVERIFY(read->isShared);
    QCOMPARE(read->version, 7);
    QCOMPARE(read->syncStatus, SyncStatus::Synced);
    QCOMPARE(read->serverId, a.serverId);
    QCOMPARE(read->createdAt, a.createdAt);
    QCOMPARE(read->updatedAt, a.updatedAt);
    QVERIFY(!read->deletedAt);
    QVERIFY(!m_repo->findById(QStringLiteral("nope")));
}

// Provokes two refused inserts, a repeated id and a missing creation time; each has to log a
// warning, leave the stored rows as they were and send no signal. ignoreMessage() has to come
// before the call that logs, and the test fails if the message does not arrive.
void TestAccountRepository::insertFailures()
{
    const Account a = DatabaseFixture::makeAccount(QStringLiteral("One"));
    QVERIFY(m_repo->insert(a));
    QSignalSpy changed(m_repo.get(), &AccountRepository::accountsChanged);

    Account duplicate = a;
    duplicate.name = QStringLiteral("Other");
    QTest::ignoreMessage(
        QtWarningMsg, QRegularExpression(QStringLiteral("^AccountRepository::insert failed: \".+\"$")));
    QVERIFY(!m_repo->insert(duplicate));
    QCOMPARE(m_repo->findById(a.id)->name, QStringLiteral("One"));

    Account noTimes = DatabaseFixture::makeAccount(QStringLiteral("No times"));
    noTimes.createdAt = QDateTime();
    QTest::ignoreMessage(
        QtWarningMsg, QRegularExpression(QStringLiteral("^AccountRepository::insert failed:")));
    QVERIFY(!m_repo->insert(noTimes));
    QVERIFY(!m_repo->findById(noTimes.id));
    QCOMPARE(changed.count(), 0);
}

// Rows sort by sortOrder, then by name in code order, where capitals come before small letters:
// Zeta and alpha share position 0 and Z (90) is below a (97), while beta with position 1 comes
// last. Aardvark would lead the list if deleted rows were not filtered out.
void TestAccountRepository::findAllOrderAndDeletedRows()
{
    auto add = [&](const QString &name, int order) {
        Account a = DatabaseFixture::makeAccount(name);
        a.sortOrder = order;
        m_repo->insert(a);
        return a.id;
    };
    add(QStringLiteral("beta"), 1);
    add(QStringLiteral("alpha"), 0);
    add(QStringLiteral("Zeta"), 0);
    const QString gone = add(QStringLiteral("Aardvark"), 0);
    QVERIFY(m_repo->softDelete(gone));

    QStringList names;
    for (const Account &a : m_repo->findAll())
        names.append(a.name);
    QCOMPARE(names, (QStringList { "Zeta", "alpha", "beta" }));

    const QList<Account> deleted = m_repo->findDeleted();
    QCOMPARE(deleted.size(), 1);
    QCOMPARE(deleted.first().id, gone);
    QVERIFY(deleted.first().deletedAt);
    QVERIFY(m_repo->findById(gone)->deletedAt.has_value());
}

// Reading a row with unexpected texts must neither fail nor drop it. Case counts: SYNCED is not
// the stored form synced and becomes Pending, while the type Checking becomes Other and the empty
// currency USD. A broken date gives an invalid QDateTime, which callers have to expect.
void TestAccountRepository::readsStoredTextsWithFallbacks()
{
    QSqlQuery q(QSqlDatabase::database());
    QVERIFY(q.exec(QStringLiteral("INSERT INTO accounts (id, name, account_type, currency, institution, "
                                  "sync_status, created_at, updated_at, "
                                  "deleted_at) VALUES ('x', 'X', 'Checking', '', NULL, 'SYNCED', 'garbage', "
                                  "'2024-01-01T00:00:00Z', '')")));
    const std::optional<Account> a = m_repo->findById(QStringLiteral("x"));
    QVERIFY(a);
    QCOMPARE(a->type, AccountType::Other);
    QCOMPARE(a->currency, Currency::USD);
    QCOMPARE(a->syncStatus, SyncStatus::Pending);
    QVERIFY(a->institution.isEmpty());
    QVERIFY(!a->createdAt.isValid());
    QVERIFY(a->updatedAt.isValid());
    QVERIFY(!a->deletedAt); // empty text reads as live
}

// update() takes updatedAt from the caller but ignores the creation and deletion times it is
// handed: the 2030 date does not replace 2020, and a filled deletedAt does not delete the row.
// Deleting has to go through softDelete().
void TestAccountRepository::updateRewritesButKeepsCreation()
{
    Account a = DatabaseFixture::makeAccount(QStringLiteral("Before"));
    a.createdAt = QDateTime(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC);
    QVERIFY(m_repo->insert(a));
    QSignalSpy changed(m_repo.get(), &AccountRepository::accountsChanged);

    Account edited = a;
    edited.name = QStringLiteral("After");
    edited.currency = Currency::EUR;
    edited.startingBalance = 500;
    edited.createdAt = QDateTime(QDate(2030, 1, 1), QTime(0, 0), Qt::UTC);
    edited.updatedAt = QDateTime(QDate(2024, 5, 5), QTime(5, 5, 5), Qt::UTC);
    edited.deletedAt = QDateTime::currentDateTimeUtc();
    QVERIFY(m_repo->update(edited));
    QCOMPARE(changed.count(), 1);

    const Account read = *m_repo->findById(a.id);
    QCOMPARE(read.name, QStringLiteral("After"));
    QCOMPARE(read.currency, Currency::EUR);
    QCOMPARE(read.startingBalance, 500);
    QCOMPARE(read.createdAt, a.createdAt);
    QCOMPARE(read.updatedAt, edited.updatedAt);
    QVERIFY(!read.deletedAt);

    Account missing = DatabaseFixture::makeAccount(QStringLiteral("Missing"));
    // No row has this id, so nothing is changed or inserted, yet the call succeeds and signals. A
    // true result means that the statement ran, not that a row was found.
    QVERIFY(m_repo->update(missing));
    QCOMPARE(changed.count(), 2);
    QVERIFY(!m_repo->findById(missing.id));
}

void TestAccountRepository::softDeleteRestoreAndSync()
{
    Account a = DatabaseFixture::makeAccount(QStringLiteral("Checking"));
    a.syncStatus = SyncStatus::Synced;
    a.serverId = QStringLiteral("s-old");
    a.version = 4;
    a.updatedAt = QDateTime(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC);
    QVERIFY(m_repo->insert(a));
    QVERIFY(m_repo->findPendingSync().isEmpty());

    QSignalSpy changed(m_repo.get(), &AccountRepository::accountsChanged);
    // Stored times lose their fraction: a deletion at 12:00:00.900 reads back as 12:00:00 and
    // would seem earlier than a start of 12:00:00.850. Going back one second makes that
    // 11:59:59.850 and keeps the comparison below true.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
    QVERIFY(m_repo->softDelete(a.id));
    QCOMPARE(changed.count(), 1);
    QVERIFY(m_repo->findAll().isEmpty());

    QList<Account> pending = m_repo->findPendingSync();
    QCOMPARE(pending.size(), 1);
    const Account deleted = pending.first();
    QVERIFY(deleted.deletedAt);
    QCOMPARE(deleted.syncStatus, SyncStatus::Pending);
    QCOMPARE(*deleted.deletedAt, deleted.updatedAt);
    QVERIFY(*deleted.deletedAt >= before);
    // A deletion is a change the other devices must take over a stored copy.
    QCOMPARE(deleted.version, 5);
    QCOMPARE(deleted.serverId, QStringLiteral("s-old"));

    // Confirming a sync replaces the server id and the status but sends no signal and keeps
    // updatedAt, so it does not pass for a fresh edit.
    QVERIFY(m_repo->markSynced(a.id, QStringLiteral("s-new")));
    QCOMPARE(changed.count(), 1);
    QVERIFY(m_repo->findPendingSync().isEmpty());
    const Account synced = *m_repo->findById(a.id);
    QCOMPARE(synced.serverId, QStringLiteral("s-new"));
    QCOMPARE(synced.syncStatus, SyncStatus::Synced);
    QCOMPARE(synced.updatedAt, deleted.updatedAt);

    QVERIFY(m_repo->restore(a.id));
    QCOMPARE(changed.count(), 2);
    const Account restored = *m_repo->findById(a.id);
    QVERIFY(!restored.deletedAt);
    QCOMPARE(restored.syncStatus, SyncStatus::Pending);
    QCOMPARE(m_repo->findAll().size(), 1);

    // No row: still success and a signal.
    QVERIFY(m_repo->softDelete(QStringLiteral("missing")));
    QVERIFY(m_repo->restore(QStringLiteral("missing")));
    QCOMPARE(changed.count(), 4);
}

// The result is the number of rows that went from synced to pending, and a signal is sent when
// there are some. The first call finds a row that is already pending, gives 0 and stays silent;
// later one and two change, which gives 2, and the deleted three keeps its status.
void TestAccountRepository::markAllPendingForResync()
{
    QSignalSpy changed(m_repo.get(), &AccountRepository::accountsChanged);
    QVERIFY(m_repo->insert(DatabaseFixture::makeAccount(QStringLiteral("pending"))));
    changed.clear();
    QCOMPARE(m_repo->markAllPendingForResync(), 0);
    QCOMPARE(changed.count(), 0);

    QStringList ids;
    for (const char *name : { "one", "two", "three" }) {
        Account a = DatabaseFixture::makeAccount(QString::fromLatin1(name));
        QVERIFY(m_repo->insert(a));
        QVERIFY(m_repo->markSynced(a.id, QStringLiteral("s")));
        ids.append(a.id);
    }
    QVERIFY(m_repo->softDelete(ids.at(2)));
    // softDelete() left the row pending, so it is confirmed again; otherwise it would be skipped
    // for being pending, and the check would say nothing about deleted rows.
    QVERIFY(m_repo->markSynced(ids.at(2), QStringLiteral("s")));
    changed.clear();

    QCOMPARE(m_repo->markAllPendingForResync(), 2);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(m_repo->findById(ids.at(0))->syncStatus, SyncStatus::Pending);
    QCOMPARE(m_repo->findById(ids.at(2))->syncStatus, SyncStatus::Synced);
}

void TestAccountRepository::updateSortOrders()
{
    const Account a = DatabaseFixture::makeAccount(QStringLiteral("a"));
    const Account b = DatabaseFixture::makeAccount(QStringLiteral("b"));
    QVERIFY(m_repo->insert(a));
    QVERIFY(m_repo->insert(b));
    QVERIFY(m_repo->markSynced(a.id, QStringLiteral("s")));
    QSignalSpy changed(m_repo.get(), &AccountRepository::accountsChanged);

    QVERIFY(m_repo->updateSortOrders({ { b.id, 0 }, { a.id, 1 }, { QStringLiteral("missing"), 2 } }));
    QCOMPARE(changed.count(), 1);
    // With equal positions the name would put a first, so b in front has to come from the new
    // numbers.
    QCOMPARE(m_repo->findAll().first().id, b.id);
    QCOMPARE(m_repo->findById(a.id)->syncStatus, SyncStatus::Synced); // travels with the next change
    QVERIFY(!m_fixture->database()->inTransaction());

    QVERIFY(m_repo->updateSortOrders({}));
    QCOMPARE(changed.count(), 2);
}

void TestAccountRepository::updateSortOrdersInsideOpenTransaction()
{
    Database *db = m_fixture->database();
    const Account a = DatabaseFixture::makeAccount(QStringLiteral("a"));
    QVERIFY(db->beginTransaction());
    QVERIFY(m_repo->insert(a));
    QVERIFY(m_repo->updateSortOrders({ { a.id, 5 } }));
    // The inner unit has to end without closing the caller's transaction; a plain commit at this
    // point would leave the rollback below nothing to undo.
    QVERIFY(db->inTransaction());
    QVERIFY(db->rollback());
    // The caller's rollback takes the nested unit with it, and nothing was
    // committed behind the caller's back.
    QVERIFY(!m_repo->findById(a.id));
}

// Deleting an account takes two calls, one for its transactions and one for the account, and a
// restore has to bring back the rows that went with it but not those deleted earlier. The cutoff
// lies ten seconds before the account's deletion, as its transactions are stamped first: late
// returns, while early, deleted a day before, stays deleted.
void TestAccountRepository::restoreWithCutoff()
{
    TransactionRepository transactions(m_fixture->database());
    const Account a = DatabaseFixture::makeAccount(QStringLiteral("a"));
    QVERIFY(m_repo->insert(a));
    const Transaction early
        = DatabaseFixture::makeTransaction(a.id, QDate(2024, 1, 1), QStringLiteral("early"), -1);
    const Transaction late
        = DatabaseFixture::makeTransaction(a.id, QDate(2024, 1, 2), QStringLiteral("late"), -2);
    QVERIFY(transactions.insert(early));
    QVERIFY(transactions.insert(late));
    {
        // Deleted on its own a day before the account.
        QSqlQuery q(QSqlDatabase::database());
        q.prepare(QStringLiteral("UPDATE transactions SET deleted_at = ? WHERE id = ?"));
        q.addBindValue(QDateTime::currentDateTimeUtc().addDays(-1).toString(Qt::ISODate));
        q.addBindValue(early.id);
        QVERIFY(q.exec());
    }
    // The result is 1, not 2: early is already deleted and has to keep its older stamp, or the
    // cutoff could not tell the two apart.
    QCOMPARE(transactions.softDeleteByAccount(a.id), 1);
    QVERIFY(m_repo->softDelete(a.id));

    const QDateTime deletedAt = *m_repo->findById(a.id)->deletedAt;
    const QString since = deletedAt.addSecs(-10).toString(Qt::ISODate);
    QCOMPARE(transactions.restoreByAccount(a.id, since), 1);
    QVERIFY(m_repo->restore(a.id));
    const QList<Transaction> live = transactions.findByAccount(a.id);
    QCOMPARE(live.size(), 1);
    QCOMPARE(live.first().id, late.id);
    QVERIFY(transactions.findById(early.id)->deletedAt);
}

QTEST_GUILESS_MAIN(TestAccountRepository)
#include "tst_accountrepository.moc"
