// The pull half of a cycle: pages, the version rule, deletions, date guards,
// rows that cannot be written, and pending local edits.

#include "SyncLedger.h"

#include "DatabaseFixture.h"
#include "SyncTestServer.h"
#include "TestEnvironment.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>

namespace {

// Builds one pull response body. The has_more key is left out on a last page instead of being sent
// as false, so the scripted pages also exercise how the client treats a missing key.
QJsonObject page(const QJsonObject &arrays, const QString &serverTime, bool hasMore = false)
{
    QJsonObject body = arrays;
    body.insert(QStringLiteral("server_time"), serverTime);
    if (hasMore)
        body.insert(QStringLiteral("has_more"), true);
    return body;
}

// The client id may be null, as in lookupByServerId, which leaves the server id as the only handle
// on the row. The currency is fixed to EUR so that versionRule can check that a column other than
// the name was taken over.
QJsonObject accountRow(const QString &clientId, const QString &serverId, const QString &name, int version)
{
    return QJsonObject { { QStringLiteral("id"), serverId }, { QStringLiteral("client_id"), clientId },
        { QStringLiteral("name"), name }, { QStringLiteral("account_type"), QStringLiteral("savings") },
        { QStringLiteral("currency"), QStringLiteral("EUR") }, { QStringLiteral("version"), version },
        { QStringLiteral("created_at"), QStringLiteral("2024-01-01T00:00:00Z") },
        { QStringLiteral("updated_at"), QStringLiteral("2024-01-02T00:00:00Z") } };
}

// The server id is derived from the client id, so "t-never" becomes "srv-t-never". No split keys
// are set, so a test that needs a split transaction has to add them, with lines that fit the fixed
// amount of -4200.
QJsonObject transactionRow(
    const QString &clientId, const QString &accountId, const QString &date, int version)
{
    return QJsonObject { { QStringLiteral("id"), QStringLiteral("srv-") + clientId },
        { QStringLiteral("client_id"), clientId }, { QStringLiteral("account_id"), accountId },
        { QStringLiteral("date"), date }, { QStringLiteral("payee"), QStringLiteral("Server payee") },
        { QStringLiteral("amount"), -4200 }, { QStringLiteral("version"), version },
        { QStringLiteral("created_at"), QStringLiteral("2024-01-01T00:00:00Z") },
        { QStringLiteral("updated_at"), QStringLiteral("2024-01-02T00:00:00Z") } };
}

// A top-level category is passed with a null QString as parent. Qt turns that into a JSON string
// value, not into JSON null, so the parent_id key is present in each row.
QJsonObject categoryRow(const QString &clientId, const QString &name, const QString &parentId)
{
    return QJsonObject { { QStringLiteral("id"), QStringLiteral("srv-") + clientId },
        { QStringLiteral("client_id"), clientId }, { QStringLiteral("name"), name },
        { QStringLiteral("parent_id"), parentId }, { QStringLiteral("version"), 1 },
        { QStringLiteral("created_at"), QStringLiteral("2024-01-01T00:00:00Z") },
        { QStringLiteral("updated_at"), QStringLiteral("2024-01-02T00:00:00Z") } };
}

QJsonArray one(const QJsonObject &row)
{
    return QJsonArray { row };
}

} // namespace

// Each test starts with a fresh environment, a listening test server and a ledger holding one
// account that has already been through a cycle. A test scripts the pages the server will answer
// with, runs a whole cycle through SyncLedger::sync(), and then checks the stored rows, the
// recorded requests, the last sync timestamp and the engine's signals. No test sees rows or
// requests left by another.
class TestSyncPull final : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this once, before the first init(), so the pinning is in place for every test
    // of the class.
    void initTestCase() { TestEnvironment::pinLocaleAndTimeZone(); }
    void init();
    void cleanup();

    void pagesFollowTheServerTime();
    void fiftyPagesAtMost();
    void recurringTransactionsKeyWins();
    // QtTest runs a slot ending in _data before the test of the same name and then runs the test
    // once per row, with init() and cleanup() around each row. The two names must stay in step.
    void versionRule_data();
    void versionRule();
    void pendingLocalEditIsKeptUnlessServerIsNewer_data();
    void pendingLocalEditIsKeptUnlessServerIsNewer();
    void serverDeletions();
    void reconciliationDeletionIsApplied();
    void brokenDatesAreSkipped_data();
    void brokenDatesAreSkipped();
    void lookupByServerId();
    void childBeforeParentIsRetried();
    void unwritableRowWaitsWithoutHoldingBackThePull();
    void rowThatNeverFitsIsLoggedOnce();
    void integrityMismatchOnlyLogs();

private:
    bool pullScripted(const QList<QJsonObject> &pages);

    // Members are destroyed in reverse order, so this declaration order also takes the ledger down
    // before the server and the environment, as cleanup() does explicitly.
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<SyncTestServer> m_server;
    std::unique_ptr<SyncLedger> m_ledger;
    // The account as it was before its first cycle. The server id assigned by that cycle is only
    // in the database, so tests read the row again with findById() when they need it.
    Account m_account;
};

// The steps depend on each other: the ledger needs the environment for its file path and a
// listening server for its base URL.
void TestSyncPull::init()
{
    m_env = std::make_unique<TestEnvironment>();
    m_server = std::make_unique<SyncTestServer>();
    QVERIFY(m_server->listen());
    m_ledger = std::make_unique<SyncLedger>(
        m_env->filePath(QStringLiteral("ledger.db")), nullptr, m_server->baseUrl());
    QVERIFY(m_ledger->isValid());
    m_account = DatabaseFixture::makeAccount(QStringLiteral("Checking"));
    QVERIFY(m_ledger->accounts->insert(m_account));
    // This first cycle uploads the account, so it has a server id and is no longer waiting to be
    // pushed when the test begins.
    QVERIFY(m_ledger->sync());
    // Forgets the requests of the set-up cycle. Tests count requests and index them from 0, and
    // would otherwise see the push and pull made here.
    m_server->server().clearRequests();
}

void TestSyncPull::cleanup()
{
    // The ledger goes first, while the server it talks to and the directory of its database file
    // still exist.
    m_ledger.reset();
    m_server.reset();
    m_env.reset();
}

// Runs a full cycle, not just a pull: rows that are pending are pushed before the first scripted
// page is asked for. The result is that of sync(), so tests of a failing cycle expect false.
bool TestSyncPull::pullScripted(const QList<QJsonObject> &pages)
{
    m_server->scriptPullPages(pages);
    return m_ledger->sync();
}

// The first page says that more follows, so the client must ask again with that page's server_time
// as "since", character for character and not converted to UTC. 01:00:01+01:00 is 00:00:01Z, one
// second before the time of the second page.
void TestSyncPull::pagesFollowTheServerTime()
{
    // A zone offset's "+" must reach the server as a plus, not as a space.
    QVERIFY(pullScripted({ page({}, QStringLiteral("2026-01-01T01:00:01.000+01:00"), true),
        page({}, QStringLiteral("2026-01-01T00:00:02.000Z")) }));
    const QList<HttpRequest> requests = m_server->server().requests();
    // Exactly two requests, both pulls: nothing was pending, so no push came before them.
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests.at(1).query.queryItemValue(QStringLiteral("since"), QUrl::FullyDecoded),
        QStringLiteral("2026-01-01T01:00:01.000+01:00"));
    // The decoded check above is not enough. QUrlQuery leaves a bare "+" as it is, so only the
    // encoded form shows that the plus was sent as %2B, which a form-decoding server will not read
    // as a space.
    QVERIFY(requests.at(1).query.query(QUrl::FullyEncoded).contains(QLatin1String("%2B01:00")));
    // The timestamp kept for the next cycle is the one of the last page, not of the first.
    QCOMPARE(m_ledger->lastSyncTimestamp(), QStringLiteral("2026-01-01T00:00:02.000Z"));
}

// Every one of the 51 pages claims that more follows, so only the client's own limit can end the
// loop. Page i carries second i, padded to two digits (7 gives "07") to keep the timestamp well
// formed.
void TestSyncPull::fiftyPagesAtMost()
{
    QList<QJsonObject> pages;
    for (int i = 0; i < 51; ++i)
        pages.append(
            page({}, QStringLiteral("2026-01-01T00:00:%1.000Z").arg(i, 2, 10, QLatin1Char('0')), true));
    // Reaching the limit counts as a successful cycle, not as an error.
    QVERIFY(pullScripted(pages));
    QCOMPARE(m_server->pullRequestCount(), 50);
    // Pages 0 to 49 were read, so the stored time is that of page 49. The next cycle can go on
    // from there, and the unread page 50 is not skipped.
    QCOMPARE(m_ledger->lastSyncTimestamp(), QStringLiteral("2026-01-01T00:00:49.000Z"));
}

// The server may send recurring rows under either of two keys. When both are present, only
// recurring_transactions is read; "recurring" counts when it stands alone.
void TestSyncPull::recurringTransactionsKeyWins()
{
    // The rows point to the fixture's account, so a row that is missing afterwards was left unread
    // and did not fail for want of its account.
    const auto item = [this](const QString &id) {
        return QJsonObject { { QStringLiteral("id"), QStringLiteral("srv-") + id },
            { QStringLiteral("client_id"), id }, { QStringLiteral("account_id"), m_account.id },
            { QStringLiteral("payee"), id }, { QStringLiteral("start_date"), QStringLiteral("2024-01-01") },
            { QStringLiteral("next_due_date"), QStringLiteral("2024-02-01") },
            { QStringLiteral("created_at"), QStringLiteral("2024-01-01T00:00:00Z") },
            { QStringLiteral("updated_at"), QStringLiteral("2024-01-01T00:00:00Z") },
            { QStringLiteral("version"), 1 } };
    };
    QVERIFY(
        pullScripted({ page({ { QStringLiteral("recurring_transactions"), one(item(QStringLiteral("r-a"))) },
                                { QStringLiteral("recurring"), one(item(QStringLiteral("r-b"))) } },
            QStringLiteral("2026-01-01T00:00:01.000Z")) }));
    QVERIFY(m_ledger->recurring->findById(QStringLiteral("r-a")));
    QVERIFY(!m_ledger->recurring->findById(QStringLiteral("r-b")));

    // The same r-b that was passed over above is now sent under "recurring" alone. Finding it
    // shows that the first page ignored the key and not the row.
    QVERIFY(pullScripted({ page({ { QStringLiteral("recurring"), one(item(QStringLiteral("r-b"))) } },
        QStringLiteral("2026-01-01T00:00:02.000Z")) }));
    QVERIFY(m_ledger->recurring->findById(QStringLiteral("r-b")));
}

// An undefined QJsonValue stands for a row without a version key, which an integer column could
// not express.
void TestSyncPull::versionRule_data()
{
    QTest::addColumn<int>("localVersion");
    QTest::addColumn<QJsonValue>("serverVersion");
    QTest::addColumn<bool>("updated");
    // For a row without local edits a tie goes to the server: version 3 against 3 is written. A
    // pending row is treated differently, as the next test shows.
    QTest::newRow("equal") << 3 << QJsonValue(3) << true;
    QTest::newRow("higher") << 3 << QJsonValue(4) << true;
    QTest::newRow("lower") << 3 << QJsonValue(2) << false;
    // A missing version loses even to local version 1, so it ranks below any version from 1 up.
    QTest::newRow("absent") << 1 << QJsonValue(QJsonValue::Undefined) << false;
}

void TestSyncPull::versionRule()
{
    QFETCH(int, localVersion);
    QFETCH(QJsonValue, serverVersion);
    QFETCH(bool, updated);
    // Read from the database and not taken from m_account, because the server id arrived only with
    // the cycle in init().
    Account local = *m_ledger->accounts->findById(m_account.id);
    local.version = localVersion;
    // The row is handed over as Synced, since a pending row follows another rule, in which an
    // equal version keeps the local values.
    local.syncStatus = SyncStatus::Synced;
    QVERIFY(m_ledger->accounts->update(local));

    // The placeholder version 0 is removed at once and put back only if the data row has one, so
    // the "absent" case really sends no key.
    QJsonObject row = accountRow(m_account.id, local.serverId, QStringLiteral("From server"), 0);
    row.remove(QStringLiteral("version"));
    if (!serverVersion.isUndefined())
        row.insert(QStringLiteral("version"), serverVersion);
    QVERIFY(pullScripted(
        { page({ { QStringLiteral("accounts"), one(row) } }, QStringLiteral("2026-01-01T00:00:01.000Z")) }));
    const Account after = *m_ledger->accounts->findById(m_account.id);
    QCOMPARE(after.name, updated ? QStringLiteral("From server") : QStringLiteral("Checking"));
    if (updated) {
        QCOMPARE(after.currency, Currency::EUR);
        // The server's number is taken over as it is and not counted up from the local one: local
        // 3 and server 4 give 4.
        QCOMPARE(after.version, serverVersion.toInt());
        QCOMPARE(after.syncStatus, SyncStatus::Synced);
    }
}

// The local edit has version 2 in both cases. Here a tie keeps the local row, the opposite of
// versionRule, because overwriting would lose an edit the server has not accepted yet.
void TestSyncPull::pendingLocalEditIsKeptUnlessServerIsNewer_data()
{
    QTest::addColumn<int>("serverVersion");
    QTest::addColumn<bool>("serverWins");
    QTest::newRow("same version") << 2 << false;
    QTest::newRow("newer on the server") << 3 << true;
}

void TestSyncPull::pendingLocalEditIsKeptUnlessServerIsNewer()
{
    QFETCH(int, serverVersion);
    QFETCH(bool, serverWins);
    Account local = *m_ledger->accounts->findById(m_account.id);
    local.name = QStringLiteral("Edited here");
    local.version = 2;
    local.syncStatus = SyncStatus::Pending;
    QVERIFY(m_ledger->accounts->update(local));
    // The server refuses the push, so the edit is still pending when the page comes.
    m_server->refuseIds({ m_account.id });
    // ignoreMessage() does more than silence a warning: the test fails if the message never comes.
    // These two lines therefore also prove that the push took place and was refused.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Push result not ok")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Push batch: 0 ok, 1 errors")));

    const QJsonObject row
        = accountRow(m_account.id, local.serverId, QStringLiteral("Edited there"), serverVersion);
    // A refused row does not fail the cycle. The pull still runs and sync() returns true.
    QVERIFY(pullScripted(
        { page({ { QStringLiteral("accounts"), one(row) } }, QStringLiteral("2026-01-01T00:00:01.000Z")) }));
    const Account after = *m_ledger->accounts->findById(m_account.id);
    if (serverWins) {
        QCOMPARE(after.name, QStringLiteral("Edited there"));
        // A newer server row replaces the edit for good: the name is gone and the row is Synced,
        // so it is no longer queued for upload.
        QCOMPARE(after.syncStatus, SyncStatus::Synced);
        return;
    }
    QCOMPARE(after.name, QStringLiteral("Edited here"));
    QCOMPARE(after.syncStatus, SyncStatus::Pending);
    // With the refusal lifted, the kept edit must still reach the server. Without this second
    // cycle the test would not notice an edit that stays Pending but is never sent.
    m_server->refuseIds({});
    QVERIFY(m_ledger->sync());
    QCOMPARE(m_server->row(QStringLiteral("account"), m_account.id)->payload.value(QLatin1String("name")),
        QJsonValue(QStringLiteral("Edited here")));
}

// Sends two deletions in one page, one for a transaction the ledger holds and one for a
// transaction it has never seen. Both end up stored with deletedAt set, but with different sync
// states.
void TestSyncPull::serverDeletions()
{
    const Transaction live
        = DatabaseFixture::makeTransaction(m_account.id, QDate(2024, 3, 1), QStringLiteral("Live"), -100);
    QVERIFY(m_ledger->transactions->insert(live));
    QVERIFY(m_ledger->sync());
    // The version is read back after the cycle and raised by one for the server's row, so the
    // deletion is newer than the local row whatever number the cycle left behind.
    const int version = m_ledger->transactions->findById(live.id)->version;

    QJsonObject deleted
        = transactionRow(live.id, QStringLiteral("srv-x"), QStringLiteral("2024-03-01"), version + 1);
    // Replaces the account id given to the helper, so the row points to an account that exists.
    deleted.insert(QStringLiteral("account_id"), m_account.id);
    deleted.insert(QStringLiteral("deleted_at"), QStringLiteral("2024-04-01T00:00:00Z"));
    QJsonObject neverHad
        = transactionRow(QStringLiteral("t-never"), m_account.id, QStringLiteral("2024-03-02"), 1);
    neverHad.insert(QStringLiteral("deleted_at"), QStringLiteral("2024-04-01T00:00:00Z"));
    // Created after the first cycle, so it counts only the signals of the scripted one.
    QSignalSpy data(m_ledger->engine, &SyncEngine::dataChanged);
    QVERIFY(pullScripted({ page({ { QStringLiteral("transactions"), QJsonArray { deleted, neverHad } } },
        QStringLiteral("2026-01-01T00:00:01.000Z")) }));
    // One signal covers the whole cycle, although two rows changed.
    QCOMPARE(data.count(), 1);
    // A row deleted before this ledger saw it is kept as a deleted row, as
    // every other device holds it.
    const auto neverLive = m_ledger->transactions->findById(QStringLiteral("t-never"));
    QVERIFY(neverLive);
    QVERIFY(neverLive->deletedAt.has_value());
    QCOMPARE(neverLive->syncStatus, SyncStatus::Synced);
    const Transaction after = *m_ledger->transactions->findById(live.id);
    QVERIFY(after.deletedAt.has_value());
    // The deletion carries the other columns with it: the payee changes from "Live" to the
    // server's text.
    QCOMPARE(after.payee, QStringLiteral("Server payee"));
    // A transaction that was live here becomes Pending when the server deletes it, while the one
    // never seen before is Synced. Reconciliations differ, as the next test shows.
    QCOMPARE(after.syncStatus, SyncStatus::Pending);

    // The next cycle uploads the deletion once more.
    m_server->server().clearRequests();
    QVERIFY(m_ledger->sync());
    // Index 0 relies on the requests having been cleared and on the push going out before the
    // pull. The transaction is the only pending row, so it is also change 0.
    const QJsonObject change = m_server->server()
                                   .requests()
                                   .at(0)
                                   .json()
                                   .value(QLatin1String("changes"))
                                   .toArray()
                                   .at(0)
                                   .toObject();
    QCOMPARE(change.value(QLatin1String("action")).toString(), QStringLiteral("delete"));
}

// A reconciliation deleted by the server is stored as deleted and Synced at once, so unlike a live
// transaction it is not queued for another upload.
void TestSyncPull::reconciliationDeletionIsApplied()
{
    Reconciliation r;
    r.id = QStringLiteral("recon-1");
    r.accountId = m_account.id;
    r.statementDate = QDate(2024, 1, 31);
    r.completedAt = QDateTime::currentDateTimeUtc();
    QVERIFY(m_ledger->reconciliations->insert(r));
    QVERIFY(m_ledger->sync());
    const QJsonObject row { { QStringLiteral("id"), QStringLiteral("srv-r") },
        { QStringLiteral("client_id"), r.id }, { QStringLiteral("account_id"), m_account.id },
        { QStringLiteral("statement_date"), QStringLiteral("2024-01-31") },
        { QStringLiteral("statement_balance"), 98765 }, { QStringLiteral("version"), 5 },
        { QStringLiteral("completed_at"), QStringLiteral("2024-02-01T09:00:00Z") },
        { QStringLiteral("updated_at"), QStringLiteral("2024-02-01T09:00:00Z") },
        { QStringLiteral("deleted_at"), QStringLiteral("2024-04-01T00:00:00Z") } };
    QVERIFY(pullScripted({ page(
        { { QStringLiteral("reconciliations"), one(row) } }, QStringLiteral("2026-01-01T00:00:01.000Z")) }));
    const Reconciliation after = *m_ledger->reconciliations->findById(r.id);
    QCOMPARE(after.statementBalance, 98765);
    // Midnight UTC is compared as a UTC date-time, so the check is on the instant sent in
    // deleted_at.
    QCOMPARE(after.deletedAt, std::optional<QDateTime>(QDateTime(QDate(2024, 4, 1), QTime(0, 0), Qt::UTC)));
    QCOMPARE(after.syncStatus, SyncStatus::Synced);
    // findByAccount() leaves out deleted rows, whereas findById() above still returns them.
    QCOMPARE(m_ledger->reconciliations->findByAccount(m_account.id).size(), 0);
}

void TestSyncPull::brokenDatesAreSkipped_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<bool>("written");
    // This is a well-formed date and is refused all the same, so the guard checks the range as
    // well as the format.
    QTest::newRow("1999-12-31") << QStringLiteral("1999-12-31") << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("garbage") << QStringLiteral("soon") << false;
    // A full date-time is accepted and cut to its day: 2024-03-05T00:00:00Z is stored as 5 March
    // 2024.
    QTest::newRow("utc date-time") << QStringLiteral("2024-03-05T00:00:00Z") << true;
}

void TestSyncPull::brokenDatesAreSkipped()
{
    QFETCH(QString, date);
    QFETCH(bool, written);
    // The warning is announced only for rows that must be skipped, because an announced message
    // that never comes fails the test.
    if (!written)
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QStringLiteral("applyTransactionChange: skipping")));
    const QJsonObject row = transactionRow(QStringLiteral("t-dated"), m_account.id, date, 1);
    QVERIFY(pullScripted({ page(
        { { QStringLiteral("transactions"), one(row) } }, QStringLiteral("2026-01-01T00:00:01.000Z")) }));
    const auto stored = m_ledger->transactions->findById(QStringLiteral("t-dated"));
    QCOMPARE(stored.has_value(), written);
    if (written)
        QCOMPARE(stored->date, QDate(2024, 3, 5));
    // A skipped row is not a failure: the page counts as done.
    QCOMPARE(m_ledger->lastSyncTimestamp(), QStringLiteral("2026-01-01T00:00:01.000Z"));
}

// Both rows come without a client id. The first is matched to the fixture's account by server id;
// the second matches nothing and is inserted under an id made locally.
void TestSyncPull::lookupByServerId()
{
    const QString serverId = m_ledger->accounts->findById(m_account.id)->serverId;
    QJsonObject known = accountRow(QString(), serverId, QStringLiteral("Found by server id"), 5);
    QJsonObject unknown = accountRow(QString(), QStringLiteral("srv-new"), QStringLiteral("Brand new"), 1);
    QVERIFY(pullScripted({ page({ { QStringLiteral("accounts"), QJsonArray { known, unknown } } },
        QStringLiteral("2026-01-01T00:00:01.000Z")) }));
    QCOMPARE(m_ledger->accounts->findById(m_account.id)->name, QStringLiteral("Found by server id"));
    const QList<Account> all = m_ledger->accounts->findAll();
    // Two accounts, not three: the known row updated the existing account and did not add a copy.
    QCOMPARE(all.size(), 2);
    for (const Account &a : all) {
        if (a.id != m_account.id) {
            QCOMPARE(a.serverId, QStringLiteral("srv-new"));
            // fromString() gives a null UUID for text it cannot parse, so this checks that the new
            // local id has the form of a UUID.
            QVERIFY(!QUuid::fromString(a.id).isNull());
        }
    }
}

// The rows arrive in the worst order: grandchild, child, parent. Going through them, the
// grandchild and the child fail and the parent is stored; next the grandchild fails again and the
// child is stored; then the grandchild fits. That makes 2 + 1 = 3 failed inserts, one for each
// message announced below.
void TestSyncPull::childBeforeParentIsRetried()
{
    const QJsonArray categories { categoryRow(QStringLiteral("c-grandchild"), QStringLiteral("Coffee"),
                                      QStringLiteral("c-child")),
        categoryRow(QStringLiteral("c-child"), QStringLiteral("Dining"), QStringLiteral("c-parent")),
        categoryRow(QStringLiteral("c-parent"), QStringLiteral("Food"), QString()) };
    QTest::ignoreMessage(
        QtWarningMsg, QRegularExpression(QStringLiteral("CategoryRepository::insert failed")));
    QTest::ignoreMessage(
        QtWarningMsg, QRegularExpression(QStringLiteral("CategoryRepository::insert failed")));
    QTest::ignoreMessage(
        QtWarningMsg, QRegularExpression(QStringLiteral("CategoryRepository::insert failed")));
    QVERIFY(pullScripted({ page(
        { { QStringLiteral("categories"), categories } }, QStringLiteral("2026-01-01T00:00:01.000Z")) }));
    QCOMPARE(
        m_ledger->categories->findById(QStringLiteral("c-grandchild"))->parentId, QStringLiteral("c-child"));
    QCOMPARE(m_ledger->categories->countActive(), 3);
    // Failed attempts that succeed on a retry leave no mark: the cycle succeeds and the timestamp
    // moves on.
    QCOMPARE(m_ledger->lastSyncTimestamp(), QStringLiteral("2026-01-01T00:00:01.000Z"));
}

// One row whose parent is unknown must not block the rest. The cycle reports an error, yet the
// other rows are stored and the timestamp advances. Since later pulls start after this row, the
// server need not send it again, so the ledger has to keep it until the parent arrives.
void TestSyncPull::unwritableRowWaitsWithoutHoldingBackThePull()
{
    const QJsonObject orphan
        = categoryRow(QStringLiteral("c-orphan"), QStringLiteral("Orphan"), QStringLiteral("c-missing"));
    const QJsonObject fine
        = accountRow(QStringLiteral("a-new"), QStringLiteral("srv-a-new"), QStringLiteral("Savings"), 1);
    // Two failures are announced, so the orphan is tried more than once within this cycle before
    // it is left waiting.
    QTest::ignoreMessage(
        QtWarningMsg, QRegularExpression(QStringLiteral("CategoryRepository::insert failed")));
    QTest::ignoreMessage(
        QtWarningMsg, QRegularExpression(QStringLiteral("CategoryRepository::insert failed")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("1 rows from the server wait")));
    QSignalSpy failed(m_ledger->engine, &SyncEngine::syncFailed);
    QSignalSpy completed(m_ledger->engine, &SyncEngine::syncCompleted);
    // The page with the orphan says that more follows, which lets the test see whether the second
    // page is still requested.
    m_server->scriptPullPages(
        { page({ { QStringLiteral("accounts"), one(fine) }, { QStringLiteral("categories"), one(orphan) } },
              QStringLiteral("2026-01-01T00:00:01.000Z"), true),
            page({}, QStringLiteral("2026-01-01T00:00:02.000Z")) });
    QVERIFY(!m_ledger->sync());
    QCOMPARE(m_ledger->engine->state(), SyncEngine::Error);
    QCOMPARE(completed.count(), 0);
    QCOMPARE(failed.count(), 1);
    QVERIFY(failed.at(0).at(0).toString().contains(QLatin1String("could not be saved")));
    // The other rows are written and the pull goes on past the row that waits.
    QVERIFY(m_ledger->accounts->findById(QStringLiteral("a-new")));
    QVERIFY(!m_ledger->categories->findById(QStringLiteral("c-orphan")));
    // The time of the second page, not the first: the waiting row does not hold the timestamp
    // back.
    QCOMPARE(m_ledger->lastSyncTimestamp(), QStringLiteral("2026-01-01T00:00:02.000Z"));
    QCOMPARE(m_server->pullRequestCount(), 2);

    // The parent comes in a later cycle: the waiting row is stored and the
    // state leaves Error.
    QVERIFY(pullScripted({ page(
        { { QStringLiteral("categories"), one(categoryRow(QStringLiteral("c-missing"), QStringLiteral("Parent"), QString())) } },
        QStringLiteral("2026-01-01T00:00:03.000Z")) }));
    // Only the parent was sent in this cycle, so the orphan can only have come from what the
    // ledger kept.
    QCOMPARE(m_ledger->categories->findById(QStringLiteral("c-orphan"))->parentId, QStringLiteral("c-missing"));
    QCOMPARE(m_ledger->engine->state(), SyncEngine::Idle);
}

// Covers a row that no later arrival can help, unlike the orphan above. It is tried again each
// cycle and keeps the cycle failing, but the detailed warning appears only the first time.
void TestSyncPull::rowThatNeverFitsIsLoggedOnce()
{
    // Everything the row points to is here, yet it cannot be stored: its
    // split line's id belongs to a line of another transaction.
    const Category food = DatabaseFixture::makeCategory(QStringLiteral("Food"));
    QVERIFY(m_ledger->categories->insert(food));
    const Transaction first
        = DatabaseFixture::makeTransaction(m_account.id, QDate(2024, 3, 1), QStringLiteral("First"), -100);
    QVERIFY(m_ledger->transactions->insert(first));
    // Written with plain SQL to fix the id of the line. The values go by position, so adding or
    // moving a column in split_lines breaks this statement.
    QVERIFY(DatabaseFixture::exec(QStringLiteral("INSERT INTO split_lines VALUES ('l-taken', '%1', '%2', -100, '', "
                                                 "'2024-01-01T00:00:00Z', '2024-01-01T00:00:00Z')")
                                      .arg(first.id, food.id)));
    QJsonObject clash = transactionRow(QStringLiteral("t-clash"), m_account.id, QStringLiteral("2024-03-02"), 1);
    clash.insert(QStringLiteral("is_split"), 1);
    // The single line has the same amount as the transaction, -4200, and a category that exists,
    // which leaves the taken id as the only conflict.
    clash.insert(QStringLiteral("split_lines"),
        QJsonArray { QJsonObject { { QStringLiteral("id"), QStringLiteral("l-taken") },
            { QStringLiteral("category_id"), food.id }, { QStringLiteral("amount"), -4200 },
            { QStringLiteral("memo"), QString() } } });

    QTest::ignoreMessage(QtWarningMsg,
        QRegularExpression(QStringLiteral("cannot be stored although everything it points to is here: "
                                          "transaction t-clash")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("1 rows from the server wait")));
    QVERIFY(!pullScripted({ page(
        { { QStringLiteral("transactions"), one(clash) } }, QStringLiteral("2026-01-01T00:00:01.000Z")) }));
    QVERIFY(!m_ledger->transactions->findById(QStringLiteral("t-clash")));
    QCOMPARE(m_ledger->engine->state(), SyncEngine::Error);

    // Later cycles try it again without saying so again.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("1 rows from the server wait")));
    // From here on a matching warning fails the test. This is what proves "once", because
    // ignoreMessage() only checks that a message does appear.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("cannot be stored although")));
    // The page is empty, yet the cycle fails again because the row is still waiting. The timestamp
    // moves on all the same.
    QVERIFY(!pullScripted({ page({}, QStringLiteral("2026-01-01T00:00:02.000Z")) }));
    QCOMPARE(m_ledger->lastSyncTimestamp(), QStringLiteral("2026-01-01T00:00:02.000Z"));
}

// The counts in "integrity" are only compared: 12 on the server against 0 here gives a warning,
// while the cycle still succeeds.
void TestSyncPull::integrityMismatchOnlyLogs()
{
    QTest::ignoreMessage(
        QtWarningMsg, QRegularExpression(QStringLiteral("Category count mismatch: local= 0 server= 12")));
    QVERIFY(pullScripted({
        page({ { QStringLiteral("integrity"), QJsonObject { { QStringLiteral("category_count"), 12 } } } },
            QStringLiteral("2026-01-01T00:00:01.000Z")),
    }));
    // The second page reports 0 categories, the same as here, so the warning must now stay away.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("Category count mismatch")));
    QVERIFY(pullScripted(
        { page({ { QStringLiteral("integrity"), QJsonObject { { QStringLiteral("category_count"), 0 } } } },
            QStringLiteral("2026-01-01T00:00:02.000Z")) }));
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in this .cpp file.
QTEST_GUILESS_MAIN(TestSyncPull)
#include "tst_syncpull.moc"
