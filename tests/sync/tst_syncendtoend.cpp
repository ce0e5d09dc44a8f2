// Two ledgers signed in to the development servers, opened one after the
// other: what one does reaches the other after its sync, and back.

#include "AuthClient.h"
#include "SignedInDevice.h"
#include "SyncLedger.h"

#include "DatabaseFixture.h"
#include "TestEnvironment.h"

#include <QTest>

// Unlike the fleet tests, these run through accounts and tokens: a SignedInDevice supplies the api
// and the signed-in check, and a SyncLedger opened on a file does the storing and syncing. The
// device outlives the ledgers opened for it, so a ledger can be closed and opened again under the
// same sign-in.
class TestSyncEndToEnd final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestEnvironment::pinLocaleAndTimeZone(); }
    void twoLedgersStayInStep();
    void signedOutLedgerSendsNothing();
};

namespace {

// Returns the first match in the order of findAll(), or nullopt when no account has the name. It
// serves where the test wants to find a row without relying on its id.
std::optional<Account> accountNamed(const SyncLedger &ledger, const QString &name)
{
    for (const Account &account : ledger.accounts->findAll()) {
        if (account.name == name)
            return account;
    }
    return std::nullopt;
}

} // namespace

// Each block opens one ledger and closes it at its end, so the two are not open together and can
// exchange rows only through the server. The same two files are used again later, which also tests
// that the sync state survives closing.
void TestSyncEndToEnd::twoLedgersStayInStep()
{
    TestEnvironment env;
    FakeAccountService service;
    QVERIFY(service.start());
    // The sync service sits under /sync on the account service's own HTTP server, so one request
    // log covers both.
    SyncTestServer sync(&service.server(), QStringLiteral("/sync"));
    sync.setTokenValidator(SignedInDevice::tokenIsCurrent);
    SignedInDevice laptop(service, sync);
    SignedInDevice desktop(service, sync);
    const QString first = env.filePath(QStringLiteral("laptop.db"));
    const QString second = env.filePath(QStringLiteral("desktop.db"));

    Account checking = DatabaseFixture::makeAccount(QStringLiteral("Checking"), 100000);
    Category food = DatabaseFixture::makeCategory(QStringLiteral("Food"));
    Category dining = DatabaseFixture::makeCategory(QStringLiteral("Dining"), CategoryType::Expense, food.id);
    // Declared outside the blocks because the later ones look the rows up by these ids on the
    // other ledger.
    Transaction grocer, cinema, rentPaid;
    {
        SyncLedger a(first, laptop.api());
        QVERIFY(a.isValid());
        // The hook belongs to the engine, which is new with each ledger, so every block sets it
        // again before its first sync.
        a.engine->isSignedIn = laptop.signedIn();
        QVERIFY(a.accounts->insert(checking));
        QVERIFY(a.categories->insert(food));
        QVERIFY(a.categories->insert(dining));
        grocer = DatabaseFixture::makeTransaction(
            checking.id, QDate(2024, 3, 1), QStringLiteral("Grocer"), -5499);
        grocer.categoryId = food.id;
        cinema = DatabaseFixture::makeTransaction(
            checking.id, QDate(2024, 3, 2), QStringLiteral("Cinema"), -1200);
        cinema.categoryId = dining.id;
        rentPaid = DatabaseFixture::makeTransaction(
            checking.id, QDate(2024, 3, 3), QStringLiteral("Rent"), -150000);
        QVERIFY(a.transactions->insert(grocer));
        QVERIFY(a.transactions->insert(cinema));
        QVERIFY(a.transactions->insert(rentPaid));
        QVERIFY(a.sync());
        // Nothing left pending means that the server has confirmed every transaction.
        QCOMPARE(a.transactions->findPendingSync().size(), 0);
    }

    Account savings;
    {
        SyncLedger b(second, desktop.api());
        QVERIFY(b.isValid());
        b.engine->isSignedIn = desktop.signedIn();
        QVERIFY(b.sync());
        const auto account = b.accounts->findById(checking.id);
        QVERIFY(account);
        QCOMPARE(account->startingBalance, 100000);
        // A pulled row must arrive as synced. Left pending, it would be uploaded again by a device
        // that did not change it.
        QCOMPARE(account->syncStatus, SyncStatus::Synced);
        QCOMPARE(b.categories->findById(dining.id)->parentId, food.id);
        QCOMPARE(b.transactions->findByAccount(checking.id).size(), 3);
        QCOMPARE(b.transactions->findById(grocer.id)->amount, -5499);

        // Edit one, delete one, open a new account with a transaction of its own.
        Transaction edited = *b.transactions->findById(grocer.id);
        edited.payee = QStringLiteral("Farmers market");
        edited.amount = -6120;
        edited.cleared = true;
        edited.updatedAt = QDateTime::currentDateTimeUtc();
        // update() stores the record as given, so the edit marks itself pending here. The
        // softDelete() below needs no such step from its caller.
        edited.syncStatus = SyncStatus::Pending;
        QVERIFY(b.transactions->update(edited));
        QVERIFY(b.transactions->softDelete(cinema.id));
        savings = DatabaseFixture::makeAccount(QStringLiteral("Savings"), 250000);
        savings.type = AccountType::Savings;
        QVERIFY(b.accounts->insert(savings));
        QVERIFY(b.transactions->insert(DatabaseFixture::makeTransaction(
            savings.id, QDate(2024, 3, 4), QStringLiteral("Interest"), 312)));
        QVERIFY(b.sync());
        // Covers the edit, the deletion and the new transaction, all sent in one sync.
        QCOMPARE(b.transactions->findPendingSync().size(), 0);
    }

    {
        SyncLedger a(first, laptop.api());
        a.engine->isSignedIn = laptop.signedIn();
        QVERIFY(a.sync());
        const Transaction edited = *a.transactions->findById(grocer.id);
        QCOMPARE(edited.payee, QStringLiteral("Farmers market"));
        QCOMPARE(edited.amount, -6120);
        QVERIFY(edited.cleared);
        QVERIFY(a.transactions->findById(cinema.id)->deletedAt.has_value());
        // Three transactions less the deleted cinema one. findByAccount() leaves deleted rows out,
        // while findById() above still finds them.
        QCOMPARE(a.transactions->findByAccount(checking.id).size(), 2);
        const auto newAccount = accountNamed(a, QStringLiteral("Savings"));
        QVERIFY(newAccount);
        // The account was found by name, so this shows that it kept the id given on the other
        // device and was not created anew.
        QCOMPARE(newAccount->id, savings.id);
        QCOMPARE(newAccount->type, AccountType::Savings);
        QCOMPARE(a.transactions->findByAccount(savings.id).size(), 1);

        // And back: the laptop renames the new account and deletes the rent.
        Account renamed = *newAccount;
        renamed.name = QStringLiteral("Rainy day");
        renamed.syncStatus = SyncStatus::Pending;
        QVERIFY(a.accounts->update(renamed));
        QVERIFY(a.transactions->softDelete(rentPaid.id));
        QVERIFY(a.sync());
        // The re-upload of the applied deletion settles in one more cycle.
        QVERIFY(a.sync());
        QCOMPARE(a.accounts->findPendingSync().size(), 0);
        QCOMPARE(a.transactions->findPendingSync().size(), 0);
    }

    {
        SyncLedger b(second, desktop.api());
        b.engine->isSignedIn = desktop.signedIn();
        QVERIFY(b.sync());
        QCOMPARE(b.accounts->findById(savings.id)->name, QStringLiteral("Rainy day"));
        QVERIFY(b.transactions->findById(rentPaid.id)->deletedAt.has_value());
        // Cinema and rent are deleted by now, which leaves the grocer row of the original three.
        QCOMPARE(b.transactions->findByAccount(checking.id).size(), 1);
        QCOMPARE(b.accounts->findAll().size(), 2);
    }
    // Every sync request carried a token the service issued.
    for (const HttpRequest &request : service.server().requests()) {
        // The log also holds the account service's own requests, to which this rule does not
        // apply.
        if (request.path.startsWith(QLatin1String("/sync/")))
            QVERIFY(request.header("authorization").startsWith("Bearer "));
    }
}

// A sync while signed out counts as success with nothing done: it returns true, makes no request
// and leaves the local rows waiting.
void TestSyncEndToEnd::signedOutLedgerSendsNothing()
{
    TestEnvironment env;
    FakeAccountService service;
    QVERIFY(service.start());
    SyncTestServer sync(&service.server(), QStringLiteral("/sync"));
    sync.setTokenValidator(SignedInDevice::tokenIsCurrent);
    SignedInDevice device(service, sync);
    // The device starts signed in, so it is logged out before its ledger is opened and asked to
    // sync.
    device.client->authClient()->logout();
    SyncLedger ledger(env.filePath(QStringLiteral("ledger.db")), device.api());
    ledger.engine->isSignedIn = device.signedIn();
    QVERIFY(ledger.accounts->insert(DatabaseFixture::makeAccount(QStringLiteral("Checking"))));
    QVERIFY(ledger.sync());
    QCOMPARE(sync.pushRequestCount() + sync.pullRequestCount(), 0);
    // The account must stay pending; marked as synced, it would not be uploaded after a later
    // sign-in.
    QCOMPARE(ledger.accounts->findPendingSync().size(), 1);
}

QTEST_GUILESS_MAIN(TestSyncEndToEnd)
#include "tst_syncendtoend.moc"
