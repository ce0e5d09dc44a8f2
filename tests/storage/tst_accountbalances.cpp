/*
 * Checks that the balances computed for all accounts at once agree with those the register builds
 * row by row. Accounts and transactions are written through their repositories into a database
 * made anew for each test, then balancesByAccount() is compared with the last entry of
 * registerEntries(). Soft-deleted transactions must not count, and soft-deleted accounts must not
 * appear.
 */
#include "AccountRepository.h"
#include "DatabaseFixture.h"
#include "TransactionRepository.h"

#include <QTest>

#include <memory>

// The aggregate balances must be exactly what the register's last running
// balance shows, since the account list shows one and the register the other.
class TestAccountBalances final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void matchRegisterOnMixedLedger();
    void deletedAccountsLeftOut();

private:
    std::unique_ptr<DatabaseFixture> m_fixture;
    std::unique_ptr<AccountRepository> m_accounts;
    std::unique_ptr<TransactionRepository> m_repo;
};

void TestAccountBalances::init()
{
    m_fixture = std::make_unique<DatabaseFixture>();
    QVERIFY(m_fixture->isValid());
    m_accounts = std::make_unique<AccountRepository>(m_fixture->database());
    m_repo = std::make_unique<TransactionRepository>(m_fixture->database());
}

void TestAccountBalances::cleanup()
{
    // Both repositories were built on the fixture's database, so they go before it.
    m_repo.reset();
    m_accounts.reset();
    m_fixture.reset();
}

void TestAccountBalances::matchRegisterOnMixedLedger()
{
    // No transactions and no opening balance; opening balance only; opening
    // balance with live and deleted rows; negative result; only deleted rows.
    const QList<qint64> openings { 0, 25000, 10000, -500, 700 };
    QStringList ids;
    for (int i = 0; i < openings.size(); ++i) {
        const Account account = DatabaseFixture::makeAccount(QStringLiteral("A%1").arg(i), openings.at(i));
        QVERIFY(m_accounts->insert(account));
        ids.append(account.id);
    }
    // The day serves as both date offset and payee name. A deleted row is inserted first and then
    // soft-deleted, so it goes through the same steps as a live one.
    auto add = [this](const QString &accountId, int day, qint64 amount, bool deleted) {
        const Transaction t = DatabaseFixture::makeTransaction(
            accountId, QDate(2024, 1, 1).addDays(day), QStringLiteral("P%1").arg(day), amount);
        QVERIFY(m_repo->insert(t));
        if (deleted)
            QVERIFY(m_repo->softDelete(t.id));
    };
    // Every third day is positive and the rest negative: day 0 gives 1, day 2 gives -275, day 3
    // gives 412. Days 1, 5, 9 and so on up to 37 are deleted, which leaves 30 of 40 rows live.
    for (int day = 0; day < 40; ++day)
        add(ids.at(2), day, (day % 3 == 0 ? 1 : -1) * (day * 137 + 1), day % 4 == 1);
    add(ids.at(3), 2, -99999, false);
    add(ids.at(3), 1, 1, true);
    add(ids.at(4), 5, -700, true);

    const QHash<QString, qint64> balances = m_repo->balancesByAccount();
    // Accounts without transactions need an entry too, so there must be exactly one per account.
    QCOMPARE(balances.size(), ids.size());
    for (const QString &id : ids) {
        const QList<RegisterEntry> entries = m_repo->registerEntries(id);
        // An empty register has no last running balance, so the starting balance stands in, as for
        // the first two accounts.
        const qint64 expected
            = entries.isEmpty() ? m_accounts->findById(id)->startingBalance : entries.last().runningBalance;
        // Checked before the value, because value() returns 0 for a missing key and that would
        // pass for the first account.
        QVERIFY2(balances.contains(id), qPrintable(id));
        QCOMPARE(balances.value(id), expected);
    }
    // Fixed numbers catch an error that both calculations share, which the comparison above would
    // let through.
    QCOMPARE(balances.value(ids.at(0)), qint64(0));
    QCOMPARE(balances.value(ids.at(1)), qint64(25000));
    QCOMPARE(balances.value(ids.at(3)), qint64(-500 - 99999));
    QCOMPARE(balances.value(ids.at(4)), qint64(700));
}

void TestAccountBalances::deletedAccountsLeftOut()
{
    const Account kept = DatabaseFixture::makeAccount(QStringLiteral("Kept"), 100);
    const Account gone = DatabaseFixture::makeAccount(QStringLiteral("Gone"), 200);
    QVERIFY(m_accounts->insert(kept));
    QVERIFY(m_accounts->insert(gone));
    // The deleted account keeps a live transaction. Balances gathered from transactions alone
    // would still list it, at 205.
    QVERIFY(
        m_repo->insert(DatabaseFixture::makeTransaction(gone.id, QDate(2024, 2, 1), QStringLiteral("X"), 5)));
    QVERIFY(m_accounts->softDelete(gone.id));

    const QHash<QString, qint64> balances = m_repo->balancesByAccount();
    QCOMPARE(balances.size(), 1);
    QCOMPARE(balances.value(kept.id), qint64(100));
}

QTEST_GUILESS_MAIN(TestAccountBalances)
#include "tst_accountbalances.moc"
