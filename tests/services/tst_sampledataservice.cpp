/*
 * Runs the sample data service against a database that is built anew for each test function, and
 * checks the rows it leaves behind with plain SQL instead of through repositories. init() builds
 * the fixture first and then the service on the fixture's database; cleanup() takes them down in
 * reverse. The scalar() and text() helpers open queries without naming a connection, so they read
 * Qt's default connection, which has to be the fixture's database. Tests that need category ids
 * call seedCategories() before loading, since the load looks categories up as it writes.
 */
#include "CategoryRepository.h"
#include "CategoryService.h"
#include "Database.h"
#include "DatabaseFixture.h"
#include "SampleDataService.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QTest>

#include <memory>

namespace {

// Returns the first column of the first row as an int. Failed SQL or an empty result gives -1,
// which no COUNT can return, so a mistyped query cannot pass for a count of 0. A NULL value, such
// as SUM over no rows, comes back as 0.
int scalar(const QString &sql)
{
    QSqlQuery query;
    if (!query.exec(sql) || !query.next())
        return -1;
    return query.value(0).toInt();
}

QString text(const QString &sql)
{
    QSqlQuery query;
    if (!query.exec(sql) || !query.next())
        return QStringLiteral("<none>");
    return query.value(0).toString();
}

} // namespace

class TestSampleDataService final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this once before the first test function, so what it sets up holds for the
    // whole run, while init() and cleanup() surround each function.
    void initTestCase() { TestEnvironment::pinLocaleAndTimeZone(); }
    void init();
    void cleanup();

    void loadWritesTheSet();
    void categoriesResolveByPathAndName();
    void loadsWithoutCategories();
    void loadingTwiceAddsRows();
    void removeKeepsAccountsTheUserStillUses();
    void removeOnALedgerWithoutSamples();

private:
    void seedCategories();

    // Declared before m_samples so that it is destroyed after it: members go in reverse order, and
    // the service was built on this fixture's database.
    std::unique_ptr<DatabaseFixture> m_fixture;
    std::unique_ptr<SampleDataService> m_samples;
};

void TestSampleDataService::init()
{
    // A failed check below returns before the service is made. Qt Test then skips the test
    // function, so no test body runs with a null m_samples.
    m_fixture = std::make_unique<DatabaseFixture>();
    QVERIFY(m_fixture->isValid());
    m_samples = std::make_unique<SampleDataService>(m_fixture->database());
}

void TestSampleDataService::cleanup()
{
    // The service goes before the fixture whose database it was given.
    m_samples.reset();
    m_fixture.reset();
}

// Needs the fixture from init(). The count pins the default set at 56 active categories, the same
// number removeOnALedgerWithoutSamples() expects to find untouched.
void TestSampleDataService::seedCategories()
{
    CategoryRepository repository(m_fixture->database());
    CategoryService(&repository).ensureDefaultCategories();
    QCOMPARE(repository.countActive(), 56);
}

// Pins the whole sample set by number. When the set changes, the totals here and those in the
// other tests have to change together, for example 49 transactions here and 98 after two loads.
void TestSampleDataService::loadWritesTheSet()
{
    seedCategories();
    QVERIFY(!m_samples->hasSampleData());
    m_samples->loadSampleData();
    QVERIFY(m_samples->hasSampleData());

    QStringList names;
    QSqlQuery accounts(QStringLiteral("SELECT name FROM accounts ORDER BY sort_order"));
    while (accounts.next())
        names.append(accounts.value(0).toString());
    // The query sorts by sort_order, so this checks the order of the accounts as well as their
    // names.
    QCOMPARE(names,
        QStringList(
            { QStringLiteral("Main Checking"), QStringLiteral("Savings"), QStringLiteral("Visa Rewards") }));
    QCOMPARE(scalar(QStringLiteral("SELECT starting_balance FROM accounts WHERE id = 'sample-acct-savings'")),
        1000000);

    // The 49 rows split into 33 for checking, 12 for the card and, by subtraction, 4 for savings.
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM transactions")), 49);
    QCOMPARE(
        scalar(QStringLiteral("SELECT COUNT(*) FROM transactions WHERE account_id = 'sample-acct-checking'")),
        33);
    QCOMPARE(
        scalar(QStringLiteral("SELECT COUNT(*) FROM transactions WHERE account_id = 'sample-acct-visa'")),
        12);
    // The three state counts add up to 16 + 20 + 13 = 49, which leaves no row that is reconciled
    // without being cleared.
    QCOMPARE(
        scalar(QStringLiteral("SELECT COUNT(*) FROM transactions WHERE cleared = 1 AND reconciled = 1")), 16);
    QCOMPARE(
        scalar(QStringLiteral("SELECT COUNT(*) FROM transactions WHERE cleared = 1 AND reconciled = 0")), 20);
    QCOMPARE(
        scalar(QStringLiteral("SELECT COUNT(*) FROM transactions WHERE cleared = 0 AND reconciled = 0")), 13);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM transactions WHERE check_number IS NOT NULL")), 3);
    // Two of the four savings rows are transfer legs. The sum is 101695 and leaves out the
    // starting balance, which is stored on the account.
    QCOMPARE(scalar(QStringLiteral(
                 "SELECT SUM(amount) FROM transactions WHERE account_id = 'sample-acct-savings'")),
        820 + 875 + 100000);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM recurring_transactions")), 3);

    // Every row is a new local row with a "sample-" id.
    for (const char *table : { "accounts", "transactions", "recurring_transactions" }) {
        // Counts the rows that break the rule, so 0 is the pass. The % in 'sample-%' survives
        // arg() because no digit follows it.
        QCOMPARE(
            scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE sync_status <> 'pending' OR version <> 1 "
                                  "OR id NOT LIKE 'sample-%'")
                       .arg(QLatin1String(table))),
            0);
    }
    QVERIFY(QRegularExpression(QStringLiteral("^sample-txn-[0-9a-f]{8}$"))
                .match(text(QStringLiteral("SELECT id FROM transactions LIMIT 1")))
                .hasMatch());

    // Two transfer pairs: each leg links to the other leg's id and names the
    // other leg's account, so that editing or deleting one finds the other.
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM transactions WHERE transfer_link_id IS NOT NULL")), 4);
    // Each leg is matched once as t with its partner as o, so two sound pairs give 4. A leg with a
    // one-sided link, a wrong account, an unequal amount or another date drops out of the count.
    QCOMPARE(scalar(QStringLiteral(
                 "SELECT COUNT(*) FROM transactions t JOIN transactions o ON o.id = t.transfer_link_id "
                 "WHERE o.transfer_link_id = t.id AND o.account_id = t.transfer_dest_account_id "
                 "AND t.account_id = o.transfer_dest_account_id AND o.amount = -t.amount "
                 "AND o.date = t.date")),
        4);
    // Linked transfers run between checking and savings in either direction and carry no category.
    // No row of the card account is linked.
    QCOMPARE(scalar(QStringLiteral(
                 "SELECT COUNT(*) FROM transactions WHERE transfer_link_id IS NOT NULL "
                 "AND category_id IS NULL AND ((account_id = 'sample-acct-checking' AND "
                 "transfer_dest_account_id = 'sample-acct-savings') OR (account_id = "
                 "'sample-acct-savings' AND transfer_dest_account_id = 'sample-acct-checking'))")),
        4);
    const QDate today = QDate::currentDate();
    // Dates are stored as ISO text, which sorts in date order, so MIN and MAX work on the strings.
    // The set spans 60 days and ends today.
    QCOMPARE(
        text(QStringLiteral("SELECT MIN(date) FROM transactions")), today.addDays(-60).toString(Qt::ISODate));
    QCOMPARE(text(QStringLiteral("SELECT MAX(date) FROM transactions")), today.toString(Qt::ISODate));
    QCOMPARE(
        text(QStringLiteral("SELECT next_due_date FROM recurring_transactions WHERE frequency = 'biweekly'")),
        today.addDays(8).toString(Qt::ISODate));
    QCOMPARE(scalar(QStringLiteral(
                 "SELECT COUNT(*) FROM recurring_transactions WHERE auto_post = 0 AND is_active = 1 "
                 "AND start_date = '%1'")
                        .arg(today.addDays(-60).toString(Qt::ISODate))),
        3);
}

void TestSampleDataService::categoriesResolveByPathAndName()
{
    seedCategories();
    m_samples->loadSampleData();
    // The result reads child first, then parent: "Rent/Mortgage Payment" under "Housing". The
    // slash inside the child's name is part of the name, not a step in a path.
    QCOMPARE(text(QStringLiteral(
                 "SELECT c.name || '/' || p.name FROM transactions t JOIN categories c ON c.id = "
                 "t.category_id JOIN categories p ON p.id = c.parent_id WHERE t.check_number = '1041'")),
        QStringLiteral("Rent/Mortgage Payment/Housing"));
    QCOMPARE(text(QStringLiteral(
                 "SELECT DISTINCT c.name FROM transactions t JOIN categories c ON c.id = t.category_id "
                 "WHERE t.payee = 'Brightpath Inc'")),
        QStringLiteral("Salary / Wages"));
    // Looks at the parent, because a child name by itself would not show which branch the lookup
    // ended in.
    QCOMPARE(
        text(QStringLiteral("SELECT p.name FROM transactions t JOIN categories c ON c.id = t.category_id "
                            "JOIN categories p ON p.id = c.parent_id WHERE t.payee = 'Clearview Insurance'")),
        QStringLiteral("Insurance"));
    // Transfers and card payments have no category; everything else has one.
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM transactions WHERE category_id IS NULL")), 6);
    QCOMPARE(
        scalar(QStringLiteral("SELECT COUNT(*) FROM recurring_transactions WHERE category_id IS NULL")), 1);
}

void TestSampleDataService::loadsWithoutCategories()
{
    // There is no seedCategories() call here, so no lookup can succeed. The rows must still be
    // written, all 49 with a null category.
    m_samples->loadSampleData();
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM transactions WHERE category_id IS NULL")), 49);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM recurring_transactions")), 3);
}

void TestSampleDataService::loadingTwiceAddsRows()
{
    m_samples->loadSampleData();
    m_samples->loadSampleData();
    // A second load finds the same three accounts and adds none, while transactions go from 49 to
    // 98 and recurring rows from 3 to 6. Transaction ids therefore have to differ between loads,
    // whereas account ids are fixed.
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM accounts")), 3);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM transactions")), 98);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM recurring_transactions")), 6);
}

void TestSampleDataService::removeKeepsAccountsTheUserStillUses()
{
    m_samples->loadSampleData();
    // A user's row inside a sample account. Its id lacks the "sample-" prefix, which is what sets
    // it apart from the loaded rows.
    QVERIFY(QSqlQuery().exec(QStringLiteral(
        "INSERT INTO transactions (id, account_id, date, payee, amount, created_at, updated_at) VALUES "
        "('mine', 'sample-acct-checking', '2024-01-01', 'Me', -100, '2024-01-01T00:00:00Z', "
        "'2024-01-01T00:00:00Z')")));
    QStringList kept;
    QVERIFY(m_samples->removeSampleData(&kept));
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM transactions")), 1);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM recurring_transactions")), 0);
    // Only the account the user's row is in stays.
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM accounts")), 1);
    QCOMPARE(kept, QStringList { QStringLiteral("Main Checking") });
    // The kept account still has its sample id, so the ledger counts as holding sample data until
    // a later removal takes it.
    QVERIFY(m_samples->hasSampleData());

    QVERIFY(QSqlQuery().exec(QStringLiteral("DELETE FROM transactions WHERE id = 'mine'")));
    // The list still holds "Main Checking" from the first call. It has to come back empty, so the
    // call must replace the contents and not append to them.
    QVERIFY(m_samples->removeSampleData(&kept));
    QVERIFY(kept.isEmpty());
    QVERIFY(!m_samples->hasSampleData());
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM accounts")), 0);
}

void TestSampleDataService::removeOnALedgerWithoutSamples()
{
    seedCategories();
    // An account with an id of its own. Neither it nor the 56 seeded categories may be touched by
    // a removal that finds nothing to remove.
    QVERIFY(
        QSqlQuery().exec(QStringLiteral("INSERT INTO accounts (id, name, created_at, updated_at) VALUES "
                                        "('own', 'Own', '2024-01-01T00:00:00Z', '2024-01-01T00:00:00Z')")));
    m_samples->removeSampleData();
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM accounts")), 1);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM categories")), 56);
    QVERIFY(!m_samples->hasSampleData());
}

// Supplies main() with a core application and no GUI. The .moc include after it is needed because
// the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestSampleDataService)
#include "tst_sampledataservice.moc"
