// Three ledgers of one user and one sync server, driven by a seeded random
// run of everyday edits, syncs and network faults. Once every device has
// synced until nothing changes, all hold the same rows (split lines and
// deleted rows included) and the same balances.
//
// TALLYWORTH_SOAK_SEEDS runs other seeds: "17", "1-500" or "3,9,12".
// TALLYWORTH_SOAK_ROUNDS changes the rounds per seed (default 40).

#include "SyncFleet.h"

#include "DatabaseFixture.h"
#include "RecurringService.h"
#include "SplitLineRepository.h"

#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QTest>

namespace {

// Commas separate parts and a dash marks a range: "3,9,12" gives three seeds, "1-500" gives 500. A
// part that is no number reads as 0, and a range that runs backwards, such as "9-3", adds nothing.
// With the variable unset the list is empty, and devicesEndIdentical_data then uses its own seeds.
QList<quint32> seedsFromEnvironment()
{
    const QString text = qEnvironmentVariable("TALLYWORTH_SOAK_SEEDS");
    QList<quint32> seeds;
    for (const QString &part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList range = part.split(QLatin1Char('-'));
        const quint32 from = range.first().trimmed().toUInt();
        // Without a dash both ends are the same number, so the loop below adds just that one seed.
        const quint32 to = range.size() > 1 ? range.at(1).trimmed().toUInt() : from;
        for (quint32 seed = from; seed <= to; ++seed)
            seeds.append(seed);
    }
    return seeds;
}

// One seeded run.
class SoakRun final
{
public:
    // Every choice in a run is drawn from this one generator, so a seed repeats the same draws as
    // long as the ledgers list their rows in the same order. Ids and timestamps are not seeded and
    // differ from run to run.
    SoakRun(quint32 seed, int rounds) : m_random(seed), m_rounds(rounds), m_fleet(3) { }

    // Empty when the devices ended identical; otherwise what went wrong.
    QString run()
    {
        if (!m_fleet.isValid())
            return QStringLiteral("the server did not start");
        // Device 2 works offline all along and joins at the end.
        for (int round = 0; round < m_rounds; ++round) {
            // One to four edits per round, on any of the three devices, so device 2 piles up
            // changes too. The zero to two syncs that follow go to devices 0 and 1 only.
            const int operations = 1 + int(m_random.bounded(4));
            for (int i = 0; i < operations; ++i)
                operate(int(m_random.bounded(3)));
            const int syncs = int(m_random.bounded(3));
            for (int i = 0; i < syncs; ++i)
                syncWithFault(int(m_random.bounded(2)));
        }
        // syncWithFault clears page size and faults only when it starts, so those of its last call
        // may still be set here. The final syncs must run without them.
        m_fleet.server.clearFaults();
        m_fleet.server.setPageSize(0);
        m_fleet.server.beforePush = nullptr;
        m_fleet.server.beforePull = nullptr;
        if (!m_fleet.syncUntilQuiet(16))
            return QStringLiteral("the devices never became quiet: %1").arg(m_fleet.divergence());
        for (int d = 0; d < m_fleet.size(); ++d) {
            SyncLedger &ledger = m_fleet.open(d);
            // Equal rows alone do not pass: a device that stopped in another state, or that still
            // holds rows back for a retry, fails even if its data happens to match.
            if (ledger.engine->state() != SyncEngine::Idle)
                return QStringLiteral("device %1 ended in state %2").arg(d).arg(int(ledger.engine->state()));
            // The query names no ledger, so it relies on open(d) having been called for this
            // device just before.
            if (DatabaseFixture::scalar(QStringLiteral("SELECT COUNT(*) FROM sync_retry")) != 0)
                return QStringLiteral("device %1 still has rows waiting").arg(d);
        }
        return m_fleet.divergence();
    }

private:
    // Gives 0 to n - 1, or -1 without a draw when n is not positive. Callers that use the result
    // as an index make sure first that the list has entries.
    int pick(int n) { return n <= 0 ? -1 : int(m_random.bounded(n)); }
    // chance(40) draws 0 to 99 and is true for 0 to 39.
    bool chance(int percent) { return int(m_random.bounded(100)) < percent; }
    // The running number makes each text unique within the run, across all devices: "Shop 7" is
    // followed by, say, "Payee 8". A rename therefore always changes the text, and a lost or
    // mixed-up edit shows in the comparison.
    QString name(const char *prefix) { return QStringLiteral("%1 %2").arg(QLatin1String(prefix)).arg(++m_serial); }

    // Works on its own copy and marks it as a local change, the state in which an edit waits for
    // the next sync. The version stays as read, since the repository raises it on update, as
    // tst_syncstorage checks for transactions.
    template<typename Record> static Record edited(Record record)
    {
        record.syncStatus = SyncStatus::Pending;
        record.updatedAt = QDateTime::currentDateTimeUtc();
        return record;
    }

    // A unit of work as the writers of the screens run it.
    static bool unit(SyncLedger &ledger, const std::function<bool()> &work)
    {
        // Callers ignore the result on purpose of the run: a unit that fails leaves the ledger as
        // it was, and the run goes on with the next edit.
        if (!ledger.database->beginTransaction())
            return false;
        if (!work()) {
            ledger.database->rollback();
            return false;
        }
        // After a failed commit the transaction may still be open, so it is rolled back; the comma
        // expression then makes the result false.
        return ledger.database->commit() || (ledger.database->rollback(), false);
    }

    // Kept apart from operateOn so that the server hooks in syncWithFault can edit the ledger that
    // is already open, in the middle of its own sync.
    void operate(int device) { operateOn(m_fleet.open(device)); }

    void operateOn(SyncLedger &ledger)
    {
        const QList<Account> accounts = ledger.accounts->findAll();
        QList<Category> categories;
        // Deleted categories are dropped here, so new rows and edits below are given live ones
        // only.
        for (const Category &c : ledger.categories->findAll()) {
            if (!c.deletedAt)
                categories.append(c);
        }
        // One draw from 0 to 99 picks the edit, and the width of each range is its share: 33 to
        // 54, a new transaction, is the most frequent. A branch whose rows are missing passes the
        // draw on: 27 without categories becomes a new transaction, and 60 without transactions
        // goes to the standing orders.
        const int kind = pick(100);
        // A device without accounts always creates one first, so the code below can rely on having
        // an account to work on.
        if (accounts.isEmpty() || kind < 8) {
            Account account = DatabaseFixture::makeAccount(name("Account"), m_random.bounded(100000));
            ledger.accounts->insert(account);
            return;
        }
        const Account account = accounts.at(pick(int(accounts.size())));
        QList<Transaction> rows = ledger.transactions->findByAccount(account.id);
        if (kind < 12) {
            Account renamed = edited(account);
            renamed.name = name("Renamed");
            ledger.accounts->update(renamed);
        } else if (kind < 15) {
            // The account and what hangs on it are deleted together or not at all. Only the
            // account's own delete decides the outcome, because an account without transactions,
            // standing orders or reconciliations is a normal case.
            unit(ledger, [&] {
                ledger.transactions->softDeleteByAccount(account.id);
                ledger.recurring->softDeleteByAccount(account.id);
                ledger.reconciliations->softDeleteByAccount(account.id);
                return ledger.accounts->softDelete(account.id);
            });
        } else if (kind < 18) {
            const QList<Account> deleted = ledger.accounts->findDeleted();
            if (deleted.isEmpty())
                return;
            const Account gone = deleted.at(pick(int(deleted.size())));
            unit(ledger, [&] {
                // The time of the account's deletion is passed on so that rows deleted earlier on
                // their own can be told from those that went with the account. Qt::ISODate drops
                // milliseconds, so the limit is a whole second, never later than the deletion
                // itself.
                const QString since = gone.deletedAt->toString(Qt::ISODate);
                ledger.transactions->restoreByAccount(gone.id, since);
                ledger.recurring->restoreByAccount(gone.id, since);
                ledger.reconciliations->restoreByAccount(gone.id, since);
                return ledger.accounts->restore(gone.id);
            });
        } else if (kind < 26) {
            // In four of ten cases the new category goes under an existing one. That one may have
            // a parent itself, so deeper trees can grow; an empty parent means top level.
            QString parent;
            if (!categories.isEmpty() && chance(40))
                parent = categories.at(pick(int(categories.size()))).id;
            ledger.categories->insert(DatabaseFixture::makeCategory(name("Category"), CategoryType::Expense, parent));
        } else if (kind < 30 && !categories.isEmpty()) {
            Category renamed = edited(categories.at(pick(int(categories.size()))));
            renamed.name = name("Category renamed");
            ledger.categories->update(renamed);
        } else if (kind < 33 && !categories.isEmpty()) {
            const QString gone = categories.at(pick(int(categories.size()))).id;
            // Transactions and standing orders let go of the category before it is deleted, so
            // none of them is left pointing to a deleted one. One failed update takes back the
            // whole unit.
            unit(ledger, [&] {
                for (Transaction t : ledger.transactions->findByCategory(gone)) {
                    t.categoryId.clear();
                    if (!ledger.transactions->update(edited(t)))
                        return false;
                }
                for (RecurringTransaction item : ledger.recurring->findAll()) {
                    if (item.categoryId != gone)
                        continue;
                    item.categoryId.clear();
                    if (!ledger.recurring->update(edited(item)))
                        return false;
                }
                return ledger.categories->softDelete(gone);
            });
        } else if (kind < 55) {
            newTransaction(ledger, accounts, account, categories);
        } else if (kind < 70 && !rows.isEmpty()) {
            Transaction t = edited(rows.at(pick(int(rows.size()))));
            switch (pick(4)) {
            case 0:
                t.payee = name("Payee");
                break;
            case 1:
                t.cleared = !t.cleared;
                break;
            case 2:
                t.memo = name("Memo");
                break;
            default:
                // A split keeps its categories in its lines and a transfer has none, so both are
                // left without a category of their own. The row is still written as pending in
                // that case, which gives the sync an edit that changes no visible field.
                if (!t.isSplit && t.transferLinkId.isEmpty() && !categories.isEmpty())
                    t.categoryId = categories.at(pick(int(categories.size()))).id;
                break;
            }
            unit(ledger, [&] {
                if (!ledger.transactions->update(t))
                    return false;
                // Half of the edits to a split also replace its lines by new ones with new ids.
                // Deleting and inserting share the unit with the transaction, so a failure cannot
                // leave a split with its lines gone.
                if (t.isSplit && chance(50) && !categories.isEmpty()) {
                    SplitLineRepository lines(ledger.database);
                    if (!lines.deleteByTransaction(t.id))
                        return false;
                    return insertLines(lines, t, categories);
                }
                return true;
            });
        } else if (kind < 80 && !rows.isEmpty()) {
            const Transaction t = rows.at(pick(int(rows.size())));
            unit(ledger, [&] {
                // Both legs of a transfer are deleted in one unit. The other leg may be absent or
                // already deleted, and then only this one is left to delete.
                if (!t.transferLinkId.isEmpty()) {
                    const auto other = ledger.transactions->findById(t.transferLinkId);
                    if (other && !other->deletedAt && !ledger.transactions->softDelete(other->id))
                        return false;
                }
                return ledger.transactions->softDelete(t.id);
            });
        } else if (kind < 87) {
            const QList<RecurringTransaction> items = ledger.recurring->findAll();
            if (items.isEmpty() || chance(40)) {
                RecurringTransaction item;
                item.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
                item.accountId = account.id;
                item.payee = name("Standing order");
                // Between -50000 and -1: the extra 1 keeps the amount from being zero when the
                // draw is 0.
                item.amount = -qint64(m_random.bounded(50000)) - 1;
                if (!categories.isEmpty() && chance(50))
                    item.categoryId = categories.at(pick(int(categories.size()))).id;
                item.startDate = QDate(2024, 1, 1).addDays(pick(300));
                item.nextDueDate = item.startDate;
                item.createdAt = item.updatedAt = QDateTime::currentDateTimeUtc();
                ledger.recurring->insert(item);
            } else {
                // With standing orders at hand, six of ten draws confirm one instead of adding
                // another. The service works on this ledger's own repositories and database, so
                // its writes belong to the same device.
                RecurringService service(ledger.recurring, ledger.transactions, ledger.accounts, ledger.database);
                service.confirm(items.at(pick(int(items.size()))).id);
            }
        } else if (kind < 93) {
            Reconciliation r;
            r.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
            r.accountId = account.id;
            r.statementDate = QDate(2024, 6, 30).addDays(pick(100));
            // The balance is a random number, not the sum of the cleared rows. The run asks only
            // whether all devices hold the same values, not whether the statement adds up.
            r.statementBalance = m_random.bounded(100000);
            r.reconciledBalance = r.statementBalance;
            r.completedAt = QDateTime::currentDateTimeUtc();
            unit(ledger, [&] {
                // Only cleared rows become reconciled; the others stay open for a later statement.
                // The flags and the reconciliation are stored together, so neither exists without
                // the other.
                for (Transaction t : ledger.transactions->findUnreconciled(account.id)) {
                    if (!t.cleared)
                        continue;
                    t.reconciled = true;
                    if (!ledger.transactions->update(edited(t)))
                        return false;
                }
                return ledger.reconciliations->insert(r);
            });
        } else {
            Account renamed = edited(account);
            // The new balance builds on the value this device holds. Two devices may both raise it
            // before they sync, and whatever the sync settles on must then be the same everywhere.
            renamed.startingBalance += 100;
            ledger.accounts->update(renamed);
        }
    }

    // Needs at least one category. A false result makes the caller's unit roll back, so no split
    // is stored with only one of its two lines.
    bool insertLines(SplitLineRepository &lines, const Transaction &t, const QList<Category> &categories)
    {
        // The second line takes the remainder, so the lines add up to the amount even when it is
        // odd: -1251 gives -625, as division cuts towards zero, and -626.
        const qint64 first = t.amount / 2;
        const qint64 parts[] = { first, t.amount - first };
        for (qint64 amount : parts) {
            SplitLine line;
            line.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
            line.transactionId = t.id;
            line.categoryId = categories.at(pick(int(categories.size()))).id;
            line.amount = amount;
            line.memo = name("Line");
            line.createdAt = line.updatedAt = QDateTime::currentDateTimeUtc();
            if (!lines.insert(line))
                return false;
        }
        return true;
    }

    // Shapes 0 and 1 make a transfer, 2 and 3 a split, the rest a plain transaction. A shape that
    // is not possible moves on: 0 with a single account becomes a split if there are categories,
    // otherwise a plain row. Amounts run from -15000 to 4999, so most are expenses.
    void newTransaction(
        SyncLedger &ledger, const QList<Account> &accounts, const Account &account, const QList<Category> &categories)
    {
        Transaction t = DatabaseFixture::makeTransaction(
            account.id, QDate(2024, 1, 1).addDays(pick(365)), name("Shop"), qint64(m_random.bounded(20000)) - 15000);
        const int shape = pick(10);
        if (shape < 2 && accounts.size() > 1) {
            // A transfer: two legs that point to each other.
            Account other = accounts.at(pick(int(accounts.size())));
            // Drawing the same account again adds nothing, since a transfer needs two different
            // ones.
            if (other.id == account.id)
                return;
            // The second leg mirrors the amount: -1200 here is 1200 there. Both ids exist before
            // anything is stored, so each leg can name the other before the first insert.
            Transaction leg = DatabaseFixture::makeTransaction(other.id, t.date, t.payee, -t.amount);
            t.transferLinkId = leg.id;
            t.transferDestAccountId = other.id;
            leg.transferLinkId = t.id;
            leg.transferDestAccountId = account.id;
            // A single leg would point to a missing row and change the total over all accounts, so
            // both are inserted or neither.
            unit(ledger, [&] { return ledger.transactions->insert(leg) && ledger.transactions->insert(t); });
        } else if (shape < 4 && !categories.isEmpty()) {
            t.isSplit = true;
            SplitLineRepository lines(ledger.database);
            unit(ledger, [&] { return ledger.transactions->insert(t) && insertLines(lines, t, categories); });
        } else {
            if (!categories.isEmpty() && chance(60))
                t.categoryId = categories.at(pick(int(categories.size()))).id;
            ledger.transactions->insert(t);
        }
    }

    // One cycle of the device, perhaps with one fault.
    void syncWithFault(int device)
    {
        // Starts from a clean server each time, because a fault of the call before may not have
        // been reached.
        SyncLedger &ledger = m_fleet.open(device);
        SyncTestServer &server = m_fleet.server;
        server.clearFaults();
        server.setPageSize(0);
        server.beforePush = nullptr;
        server.beforePull = nullptr;
        // A held request or a lost reply would keep the cycle waiting, so the limit is short here.
        ledger.engine->setRequestTimeout(250);
        // Faults are set by the running number of the request. After 41 requests the first one of
        // this cycle is 42, and next + pick(2) hits 42 or 43.
        const int next = server.requestsSeen() + 1;
        // Eight of the twelve draws disturb the cycle or change its page size; 8 to 11 leave it
        // alone.
        switch (pick(12)) {
        case 0:
            server.failRequest(next + pick(2), 503);
            break;
        case 1:
            // Small pages, and the connection drops in the middle of the pull.
            server.setPageSize(2);
            server.dropRequest(next + 1 + pick(3));
            break;
        case 2:
            server.setPageSize(2);
            break;
        case 3:
            server.setPageSize(3);
            break;
        case 4:
            server.holdRequest(next + pick(2));
            break;
        case 5:
            server.loseReplyOf(next);
            break;
        case 6:
            // The edit happens while the device is in the middle of its own sync, as when the user
            // goes on typing. The hook runs at each push of the cycle, so there may be several
            // such edits.
            server.beforePush = [this, &ledger](const QJsonArray &) { operateOn(ledger); };
            break;
        case 7:
            server.beforePull = [this, &ledger] { operateOn(ledger); };
            break;
        default:
            break;
        }
        // The result is not checked, because a cycle with a fault may well fail. What counts is
        // that the final syncs in run() repair it.
        ledger.sync();
        // The hooks refer to this ledger and must not outlive the cycle. The timeout goes back to
        // 0 because the final syncs in run() do not pass through here and would keep the short
        // limit.
        server.beforePush = nullptr;
        server.beforePull = nullptr;
        ledger.engine->setRequestTimeout(0);
    }

    QRandomGenerator m_random;
    int m_rounds;
    SyncFleet m_fleet;
    int m_serial = 0;
};

} // namespace

// Runs each seed as its own test row with a new fleet, so one failing seed neither stops nor
// affects the others.
class TestSyncSoak final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestEnvironment::pinLocaleAndTimeZone();
        // Thousands of cycles: only warnings are worth reading.
        QLoggingCategory::setFilterRules(QStringLiteral("tallyworth.*.info=false"));
    }
    void devicesEndIdentical_data();
    void devicesEndIdentical();
};

void TestSyncSoak::devicesEndIdentical_data()
{
    QTest::addColumn<quint32>("seed");
    QList<quint32> seeds = seedsFromEnvironment();
    if (seeds.isEmpty())
        seeds = { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 };
    for (quint32 seed : seeds)
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
}

void TestSyncSoak::devicesEndIdentical()
{
    QFETCH(quint32, seed);
    bool ok = false;
    // Unset, not a number, zero or negative all lead to 40 rounds; with no rounds the devices
    // would have nothing to disagree about.
    int rounds = qEnvironmentVariableIntValue("TALLYWORTH_SOAK_ROUNDS", &ok);
    if (!ok || rounds <= 0)
        rounds = 40;
    SoakRun run(seed, rounds);
    const QString problem = run.run();
    QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("seed %1: %2").arg(seed).arg(problem)));
}

// Written out instead of a QTEST macro because the timeout must be in the environment before the
// test library reads it. A timeout the user has set is kept.
int main(int argc, char *argv[])
{
    // The test library's watchdog bounds a whole test function, every seed
    // of it together: a run of many seeds by hand must not be cut short.
    if (qEnvironmentVariableIsSet("TALLYWORTH_SOAK_SEEDS") && !qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", "86400000");
    QCoreApplication app(argc, argv);
    TestSyncSoak test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_syncsoak.moc"
