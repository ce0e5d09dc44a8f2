/*
 * Imports small QIF files into a fresh database and checks the transactions, links, categories and
 * split lines that result. The init slot creates a Checking and a Savings account and writes one
 * file for each, holding the two sides of the same transfer. Most tests write a further file or
 * reuse these two, call run() with a mapping from source account to stored account, and compare
 * both the returned counters and the rows read back. Several import more than once, because links
 * and duplicates depend on what earlier runs stored. The last test calls the pairing function
 * directly on records in memory.
 */
#include "AccountRepository.h"
#include "CategoryRepository.h"
#include "Database.h"
#include "DatabaseFixture.h"
#include "ImportService.h"
#include "QifReader.h"
#include "SplitLineRepository.h"
#include "TransactionRepository.h"

#include <QFile>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QTest>

#include <memory>

using Map = QHash<QString, QString>;
using Result = ImportService::ImportResult;

// The mappings used here go from a source account to a stored account id. The key is the name in
// the !Account block, matched without regard to case, or the file's path when there is no such
// block. A source with an empty id or no entry is skipped.
class TestImportQif final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void transferPairedWithinRun();
    void transferWithoutOtherSideGetsMarker();
    void laterRunLinksToMarkedLeg();
    void repeatedRunLinksToStoredTwin();
    void selfTransferIsPlain();
    void payeeFallbacks();
    void unmappedSources();
    void categoriesFromListsAndLines();
    void importingTwiceWritesNothing();
    void splitLinesAddUp();
    void splitTransferCountsMoneyOnce_data();
    void splitTransferCountsMoneyOnce();
    void progressSignals();
    void scan();
    void badInput_data();
    void badInput();
    void neverWritesOutsideATransaction();
    void realFiles();
    void pairTransfersIsFirstMatchInOrder();

private:
    QString writeFile(const QString &name, const QByteArray &bytes);
    QString makeAccount(const QString &name);
    // Tests that expect several rows in an account tell them apart by amount or payee rather than
    // by position.
    QList<Transaction> rows(const QString &accountId) const
    {
        return m_transactions->findByAccount(accountId);
    }
    Result run(const QStringList &files, const Map &map) { return m_service->importQif(files, map); }

    std::unique_ptr<DatabaseFixture> m_fixture;
    std::unique_ptr<AccountRepository> m_accounts;
    std::unique_ptr<TransactionRepository> m_transactions;
    std::unique_ptr<CategoryRepository> m_categories;
    std::unique_ptr<SplitLineRepository> m_splitLines;
    std::unique_ptr<ImportService> m_service;
    // Account ids first, then the paths of the two files; init() fills all four anew for each
    // test.
    QString m_checking;
    QString m_savings;
    QString m_checkingFile;
    QString m_savingsFile;
};

// The order matters: makeAccount() needs the account repository, and writeFile() needs the
// fixture's directory.
void TestImportQif::init()
{
    m_fixture = std::make_unique<DatabaseFixture>();
    QVERIFY(m_fixture->isValid());
    Database *db = m_fixture->database();
    m_accounts = std::make_unique<AccountRepository>(db);
    m_transactions = std::make_unique<TransactionRepository>(db);
    m_categories = std::make_unique<CategoryRepository>(db);
    m_splitLines = std::make_unique<SplitLineRepository>(db);
    m_service
        = std::make_unique<ImportService>(db, m_transactions.get(), m_categories.get(), m_splitLines.get());
    m_checking = makeAccount(QStringLiteral("Checking"));
    m_savings = makeAccount(QStringLiteral("Savings"));
    // The two files mirror each other: -100.00 out of Checking to [Savings] and 100.00 into
    // Savings from [Checking], on the same date. Only the Checking side has a memo, so a memo
    // copied to the other side would show.
    m_checkingFile = writeFile(QStringLiteral("Checking.qif"),
        "!Account\nNChecking\nTBank\n^\n!Type:Bank\nD03/01/2024\nT-100.00\nPMove\nMmonthly\nL[Savings]\n^\n");
    m_savingsFile = writeFile(QStringLiteral("Savings.qif"),
        "!Account\nNSavings\nTBank\n^\n!Type:Bank\nD03/01/2024\nT100.00\nPMove\nL[Checking]\n^\n");
}

void TestImportQif::cleanup()
{
    // The service goes first and the fixture last, the reverse of init(), because each object was
    // built from raw pointers to those released after it.
    m_service.reset();
    m_splitLines.reset();
    m_categories.reset();
    m_transactions.reset();
    m_accounts.reset();
    m_fixture.reset();
}

// An empty string is returned if the file cannot be opened. On success the local QFile closes on
// return, so the content is on disk before an import reads it.
QString TestImportQif::writeFile(const QString &name, const QByteArray &bytes)
{
    const QString path = m_fixture->environment().filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(bytes);
    return path;
}

// A failed insert gives an empty id. The import treats that as an unmapped account, so the counts
// a test expects would not be met.
QString TestImportQif::makeAccount(const QString &name)
{
    const Account account = DatabaseFixture::makeAccount(name);
    return m_accounts->insert(account) ? account.id : QString();
}

// With both sides in one run, each transaction gets the other's id and account. The pair counts as
// one link, not two, and nothing counts as linked to an earlier run.
void TestImportQif::transferPairedWithinRun()
{
    const Result result = run({ m_checkingFile, m_savingsFile },
        Map { { QStringLiteral("Checking"), m_checking }, { QStringLiteral("Savings"), m_savings } });
    QCOMPARE(result.imported, 2);
    QCOMPARE(result.transfersLinked, 1);
    QCOMPARE(result.linkedToPrevious, 0);
    const Transaction out = rows(m_checking).at(0);
    const Transaction in = rows(m_savings).at(0);
    QCOMPARE(out.transferLinkId, in.id);
    QCOMPARE(out.transferDestAccountId, m_savings);
    QCOMPARE(in.transferLinkId, out.id);
    QCOMPARE(in.transferDestAccountId, m_checking);
    // The memo is kept as written in the file, without a marker, since the other side was found.
    QCOMPARE(out.memo, QStringLiteral("monthly"));
    QVERIFY(in.memo.isEmpty());
    // Amounts are stored in minor units, so -100.00 becomes -10000.
    QCOMPARE(out.amount, qint64(-10000));
}

// Savings is neither imported nor mapped here, so the Checking side has nothing to link to. The
// name of the missing account is kept as a marker in front of the memo, which lets a later run
// find this transaction.
void TestImportQif::transferWithoutOtherSideGetsMarker()
{
    const Result result = run({ m_checkingFile }, Map { { QStringLiteral("Checking"), m_checking } });
    QCOMPARE(result.imported, 1);
    QCOMPARE(result.transfersLinked, 0);
    const Transaction out = rows(m_checking).at(0);
    QCOMPARE(out.memo, transferMarker(QStringLiteral("Savings")) + QStringLiteral(" monthly"));
    QVERIFY(out.transferLinkId.isEmpty());
}

void TestImportQif::laterRunLinksToMarkedLeg()
{
    QCOMPARE(run({ m_checkingFile }, Map { { QStringLiteral("Checking"), m_checking } }).imported, 1);
    // Read before the second run so that the version can be compared with it afterwards.
    const Transaction before = rows(m_checking).at(0);

    // The Savings file alone is imported, but Checking must be in the mapping too, so that
    // [Checking] leads to the account holding the marked transaction.
    const Result result = run({ m_savingsFile },
        Map { { QStringLiteral("Checking"), m_checking }, { QStringLiteral("Savings"), m_savings } });
    QCOMPARE(result.imported, 1);
    QCOMPARE(result.transfersLinked, 1);
    QCOMPARE(result.linkedToPrevious, 1);
    const Transaction stored = rows(m_checking).at(0);
    const Transaction fresh = rows(m_savings).at(0);
    // Linking rewrites the stored side: the marker is removed, leaving the memo from the file, the
    // version rises by exactly one, and the row is pending for sync again.
    QCOMPARE(stored.memo, QStringLiteral("monthly"));
    QCOMPARE(stored.version, before.version + 1);
    QCOMPARE(stored.syncStatus, SyncStatus::Pending);
    QCOMPARE(stored.transferLinkId, fresh.id);
    QCOMPARE(stored.transferDestAccountId, m_savings);
    QCOMPARE(fresh.transferLinkId, stored.id);
    QVERIFY(fresh.memo.isEmpty());

    // Linked legs are no candidates any more.
    const Result third = run({ m_savingsFile },
        Map { { QStringLiteral("Savings"), makeAccount(QStringLiteral("S2")) },
            { QStringLiteral("Checking"), m_checking } });
    // The third run sends the same Savings record to a new account, where it is no duplicate and
    // looks for its other side again. The only match in Checking is already linked, so the result
    // is 0.
    QCOMPARE(third.linkedToPrevious, 0);
}

void TestImportQif::repeatedRunLinksToStoredTwin()
{
    // First only Checking, then both files: the Checking record is a
    // duplicate, so its in-run partner links to the stored leg instead of to
    // a transaction that is never written.
    QCOMPARE(run({ m_checkingFile }, Map { { QStringLiteral("Checking"), m_checking } }).imported, 1);
    const Result result = run({ m_checkingFile, m_savingsFile },
        Map { { QStringLiteral("Checking"), m_checking }, { QStringLiteral("Savings"), m_savings } });
    // Of two records one is written and one is a duplicate. The link counts in both totals, since
    // transfersLinked includes the links to earlier runs.
    QCOMPARE(result.imported, 1);
    QCOMPARE(result.duplicates, 1);
    QCOMPARE(result.transfersLinked, 1);
    QCOMPARE(result.linkedToPrevious, 1);
    const Transaction stored = rows(m_checking).at(0);
    const Transaction fresh = rows(m_savings).at(0);
    QCOMPARE(fresh.transferLinkId, stored.id);
    QCOMPARE(stored.transferLinkId, fresh.id);
    // The marker left by the first run is gone, as it is when only the Savings file is imported
    // later.
    QCOMPARE(stored.memo, QStringLiteral("monthly"));
}

// An opening balance is written as a transfer from an account to itself. It has no other side, so
// it gets neither a link nor a marker. The mapping key is in lower case while the file says
// Checking, so names must match without regard to case.
void TestImportQif::selfTransferIsPlain()
{
    const QString path = writeFile(QStringLiteral("o.qif"),
        "!Account\nNChecking\n^\n!Type:Bank\nD01/01/2024\nT500\nPOpening Balance\nL[Checking]\n^\n");
    QCOMPARE(run({ path }, Map { { QStringLiteral("checking"), m_checking } }).imported, 1);
    const Transaction t = rows(m_checking).at(0);
    QVERIFY(t.memo.isEmpty());
    QVERIFY(t.transferLinkId.isEmpty());
    QVERIFY(t.transferDestAccountId.isEmpty());
}

// None of the five records has a P line, so the payee comes from other fields. N and Y together
// give "Buy: ACME", Y alone gives "ACME", a transfer gives the other account's name, N alone gives
// its text, and a record with none of these gets a fixed text.
void TestImportQif::payeeFallbacks()
{
    const QString path = writeFile(QStringLiteral("i.qif"),
        "!Type:Invst\nD01/01/2024\nT-1\nNBuy\nYACME\n^\nD01/02/2024\nT-2\nYACME\n^\n"
        "D01/03/2024\nT-3\nL[Savings]\n^\nD01/04/2024\nT-4\n^\nD01/05/2024\nT-5\nN1001\n^\n");
    const Result result = run({ path }, Map { { path, m_checking } });
    QCOMPARE(result.imported, 5);
    // Keyed by amount, because the payee is what is being checked. T-1 to T-5 are stored as -100
    // to -500, one key for each record.
    QHash<qint64, QString> payees;
    for (const Transaction &t : rows(m_checking))
        payees.insert(t.amount, t.payee);
    QCOMPARE(payees.value(-100), QStringLiteral("Buy: ACME"));
    QCOMPARE(payees.value(-200), QStringLiteral("ACME"));
    QCOMPARE(payees.value(-300), QStringLiteral("Savings"));
    QCOMPARE(payees.value(-400), QStringLiteral("Imported transaction"));
    QCOMPARE(payees.value(-500), QStringLiteral("1001"));
}

// Three accounts with one record each. Checking is matched despite the capitals in the key, Visa
// is mapped to an empty id and Cash is not mapped at all; the last two are skipped, and each of
// their records is counted.
void TestImportQif::unmappedSources()
{
    const QString path = writeFile(QStringLiteral("u.qif"),
        "!Account\nNChecking\n^\n!Type:Bank\nD01/01/2024\nT-1\n^\n"
        "!Account\nNVisa\n^\n!Type:CCard\nD01/01/2024\nT-2\n^\n"
        "!Account\nNCash\n^\n!Type:Cash\nD01/01/2024\nT-3\n^\n");
    const Result result = run(
        { path }, Map { { QStringLiteral("CHECKING"), m_checking }, { QStringLiteral("Visa"), QString() } });
    QCOMPARE(result.imported, 1);
    QCOMPARE(result.unmappedSkipped, 2);
    QCOMPARE(rows(m_checking).size(), 1);
}

void TestImportQif::categoriesFromListsAndLines()
{
    // Rent is stored before the import and before the count, so the import must reuse it instead
    // of making a second one.
    const Category existing = DatabaseFixture::makeCategory(QStringLiteral("Rent"));
    QVERIFY(m_categories->insert(existing));
    const int before = m_categories->countActive();
    // Salary is listed twice, first as income and then as expense; the first entry decides. Dining
    // Out is in no list and comes from the L lines of two records, but is created once.
    const QString path = writeFile(QStringLiteral("c.qif"),
        "!Type:Cat\nNSalary\nI\n^\nNRent\nE\n^\nNSalary\nE\n^\n"
        "!Type:Bank\nD01/01/2024\nT-1\nLDining Out\n^\nD01/02/2024\nT-2\nLDining "
        "Out\n^\nD01/03/2024\nT-3\nLRent\n^\n");
    QCOMPARE(run({ path }, Map { { path, m_checking } }).imported, 3);
    // The two new ones are Salary and Dining Out.
    QCOMPARE(m_categories->countActive(), before + 2);
    const std::optional<Category> salary = m_categories->findByName(QStringLiteral("Salary"));
    QVERIFY(salary);
    QCOMPARE(salary->type, CategoryType::Income);
    const std::optional<Category> dining = m_categories->findByName(QStringLiteral("Dining Out"));
    QVERIFY(dining);
    QCOMPARE(dining->type, CategoryType::Expense);
    // Only the third record, stored as -300, belongs to Rent; the other two share the new
    // category.
    for (const Transaction &t : rows(m_checking))
        QCOMPARE(t.categoryId, t.amount == -300 ? existing.id : dining->id);
}

// A repeated run must recognise both sides as stored. Neither is written, so no link is made
// either, and links are not counted a second time.
void TestImportQif::importingTwiceWritesNothing()
{
    const Map map { { QStringLiteral("Checking"), m_checking }, { QStringLiteral("Savings"), m_savings } };
    QCOMPARE(run({ m_checkingFile, m_savingsFile }, map).imported, 2);
    const Result again = run({ m_checkingFile, m_savingsFile }, map);
    QCOMPARE(again.imported, 0);
    QCOMPARE(again.duplicates, 2);
    QCOMPARE(again.transfersLinked, 0);
    QCOMPARE(rows(m_checking).size() + rows(m_savings).size(), 2);
    // The first run's links are intact.
    QCOMPARE(rows(m_checking).at(0).transferLinkId, rows(m_savings).at(0).id);
}

void TestImportQif::splitLinesAddUp()
{
    // The three splits come to -500 - 250 - 30 = -780, which leaves -20 of the -800 total for an
    // extra line. The third split has an empty category. In the next record the $ line comes
    // without an S line before it, so it gives that record's amount.
    const QString path = writeFile(QStringLiteral("s.qif"),
        "!Account\nNChecking\n^\n!Type:Bank\nD03/01/2024\nT-800\nPLandlord\nL--Split--\n"
        "S[Savings]\nERent share\n$-500\nSFood\n$-250\nS\n$-30\n^\n"
        "D03/02/2024\n$-20\nPNext\n^\n");
    const Result result = run({ path },
        Map { { QStringLiteral("Checking"), m_checking }, { QStringLiteral("Savings"), m_savings } });
    QCOMPARE(result.databaseErrors, 0);
    QCOMPARE(result.imported, 2);

    Transaction split;
    for (const Transaction &t : rows(m_checking)) {
        if (t.payee == QLatin1String("Landlord"))
            split = t;
        else
            QCOMPARE(t.amount, qint64(-2000)); // not swallowed by the split before it
    }
    QVERIFY(split.isSplit);
    const QList<SplitLine> lines = m_splitLines->findByTransaction(split.id);
    QCOMPARE(lines.size(), 4); // three splits and the remainder of -20.00
    // In minor units the lines are -50000, -25000, -3000 and -2000, which add up to -80000.
    qint64 sum = 0;
    for (const SplitLine &line : lines)
        sum += line.amount;
    QCOMPARE(sum, split.amount);
    QCOMPARE(lines.at(0).memo, transferMarker(QStringLiteral("Savings")) + QStringLiteral(" Rent share"));
    // The split line that names an account gets a category of type Transfer, while the lines with
    // a category name get that category.
    const std::optional<Category> transfer = m_categories->findById(lines.at(0).categoryId);
    QVERIFY(transfer);
    QCOMPARE(transfer->type, CategoryType::Transfer);
    QCOMPARE(m_categories->findById(lines.at(1).categoryId)->name, QStringLiteral("Food"));
    // The remainder is appended after the lines from the file, so it is the fourth.
    QCOMPARE(lines.at(3).amount, qint64(-2000));
}

// An empty date means that the Savings file is not imported, and sameRun then has no effect. The
// other rows combine two dates with two import orders.
void TestImportQif::splitTransferCountsMoneyOnce_data()
{
    QTest::addColumn<QString>("savingsDate");
    QTest::addColumn<bool>("sameRun");
    QTest::newRow("deposit on another day, same run") << QStringLiteral("03/03/2024") << true;
    QTest::newRow("deposit on the same day, same run") << QStringLiteral("03/01/2024") << true;
    QTest::newRow("deposit on another day, later run") << QStringLiteral("03/03/2024") << false;
    QTest::newRow("deposit on the same day, later run") << QStringLiteral("03/01/2024") << false;
    QTest::newRow("no deposit record") << QString() << true;
}

// A split line [Savings] names where that share of the money went; the
// Savings account's own record of it is the only place it is counted there.
// A whole transaction is never linked to a split transaction.
void TestImportQif::splitTransferCountsMoneyOnce()
{
    QFETCH(QString, savingsDate);
    QFETCH(bool, sameRun);
    // The splits add up to the full -750, so no remainder line appears and exactly two lines are
    // expected.
    const QString checking = writeFile(QStringLiteral("sc.qif"),
        "!Account\nNChecking\n^\n!Type:Bank\nD03/01/2024\nT-750\nPLandlord\n"
        "S[Savings]\nERent share\n$-500\nSFood\n$-250\n^\n");
    // Amount and account mirror the split line, and in two of the rows the date does as well. That
    // makes this the deposit an importer could wrongly link. The file is written even when the
    // date is empty, but then no run reads it.
    const QString savings = writeFile(QStringLiteral("ss.qif"),
        "!Account\nNSavings\n^\n!Type:Bank\nD" + savingsDate.toLatin1()
            + "\nT500\nPLandlord\nL[Checking]\n^\n");
    const Map map { { QStringLiteral("Checking"), m_checking }, { QStringLiteral("Savings"), m_savings } };
    if (savingsDate.isEmpty()) {
        QCOMPARE(run({ checking }, map).imported, 1);
    } else if (sameRun) {
        QCOMPARE(run({ checking, savings }, map).imported, 2);
    } else {
        QCOMPARE(run({ checking }, map).imported, 1);
        QCOMPARE(run({ savings }, map).imported, 1);
    }

    // One row in Checking means that the split stays a single transaction and its transfer line
    // does not become one of its own.
    const QList<Transaction> checkingRows = rows(m_checking);
    QCOMPARE(checkingRows.size(), 1);
    const Transaction split = checkingRows.at(0);
    QVERIFY(split.isSplit);
    QCOMPARE(split.amount, qint64(-75000));
    QVERIFY(split.transferLinkId.isEmpty());
    const QList<SplitLine> lines = m_splitLines->findByTransaction(split.id);
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0).memo, transferMarker(QStringLiteral("Savings")) + QStringLiteral(" Rent share"));

    // Savings holds just its own record, or nothing if there was none. If the split line were
    // booked there too, there would be one row more.
    const QList<Transaction> savingsRows = rows(m_savings);
    QCOMPARE(savingsRows.size(), savingsDate.isEmpty() ? 0 : 1);
    for (const Transaction &deposit : savingsRows) {
        QCOMPARE(deposit.amount, qint64(50000));
        QVERIFY(deposit.transferLinkId.isEmpty());
        QVERIFY(deposit.transferLinkId != split.id);
    }
}

// Progress is signalled after every 100 records and once at the end, so 250 records give 100, 200
// and 250.
void TestImportQif::progressSignals()
{
    QByteArray qif("!Type:Bank\n");
    // The records differ only by payee, which is enough to keep them from being taken for
    // duplicates of each other.
    for (int i = 0; i < 250; ++i)
        qif += "D01/02/2024\nT-1\nPPayee " + QByteArray::number(i) + "\n^\n";
    const QString path = writeFile(QStringLiteral("p.qif"), qif);
    // The spies have to exist before the import, because they record only signals sent after they
    // are connected.
    QSignalSpy started(m_service.get(), &ImportService::importStarted);
    QSignalSpy progress(m_service.get(), &ImportService::importProgress);
    QCOMPARE(run({ path }, Map { { path, m_checking } }).imported, 250);
    QCOMPARE(started.size(), 1);
    QCOMPARE(started.at(0).at(0).toInt(), 250);
    QCOMPARE(progress.size(), 3);
    QCOMPARE(progress.at(0).at(0).toInt(), 100);
    QCOMPARE(progress.at(1).at(0).toInt(), 200);
    QCOMPARE(progress.at(2).at(0).toInt(), 250);
    // The second argument is the total, the same number that importStarted carries.
    QCOMPARE(progress.at(2).at(1).toInt(), 250);
}

// A scan lists the accounts that files contain without importing them, hence no importStarted
// signal at the end.
void TestImportQif::scan()
{
    const QString plain
        = writeFile(QStringLiteral("bank export.2024.qif"), "!Type:Bank\nD01/01/2024\nT-1\n^\n");
    const QString one = writeFile(QStringLiteral("a.qif"),
        "!Account\nNChecking\n^\n!Type:Bank\nD01/01/2024\nT-1\n^\n!Account\nNMy "
        "Savings\n^\n!Type:Bank\nD01/01/2024\nT-1\n^\n");
    // CHECKING is the same account as Checking in the file before it, so it adds a record but no
    // entry.
    const QString two = writeFile(QStringLiteral("b.qif"),
        "!Account\nNCHECKING\n^\n!Type:Bank\nD01/01/2024\nT-1\n^\n!Account\nNVisa\n^\n!Type:CCard\nD01/01/"
        "2024\nT-1\n^\n");
    QSignalSpy started(m_service.get(), &ImportService::importStarted);
    const ImportService::QifScanResult result = m_service->scanQifFiles(
        { plain, one, two, m_fixture->environment().filePath(QStringLiteral("missing.qif")) });
    // One record from the first file and two from each of the next two; the missing file adds none
    // and does not stop the scan. The accounts are the file without a header, Checking, My Savings
    // and Visa, in the order they were first met.
    QCOMPARE(result.recordCount, 5);
    QCOMPARE(result.accounts.size(), 4);
    // Without an !Account block the name is the full path, which is also the key a mapping needs.
    // The display name shows only the file name, with its inner dot kept.
    QCOMPARE(result.accounts.at(0).name, plain);
    QCOMPARE(result.accounts.at(0).displayName, QStringLiteral("bank export.2024.qif (no account header)"));
    QVERIFY(result.accounts.at(0).noHeader);
    QCOMPARE(result.accounts.at(0).suggestedAccountType, int(AccountType::Checking));
    // The first spelling is the one that is kept.
    QCOMPARE(result.accounts.at(1).name, QStringLiteral("Checking"));
    QVERIFY(!result.accounts.at(1).noHeader);
    QCOMPARE(result.accounts.at(2).name, QStringLiteral("My Savings"));
    // This block is !Type:Bank just like the Checking one, so the type in the file alone does not
    // lead to Savings.
    QCOMPARE(result.accounts.at(2).suggestedAccountType, int(AccountType::Savings));
    QCOMPARE(result.accounts.at(3).name, QStringLiteral("Visa"));
    QCOMPARE(result.accounts.at(3).suggestedAccountType, int(AccountType::CreditCard));
    QCOMPARE(started.size(), 0);
}

// An expected count of -1 in the last column means that the number of unreadable records is not
// checked.
void TestImportQif::badInput_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("imported");
    QTest::addColumn<int>("unparseable");

    QTest::newRow("empty file") << QByteArray() << 0 << 0;
    QByteArray garbage;
    // The formula gives the same bytes on every run, starting with 13 and 252. Because 7919 is
    // odd, each stretch of 256 bytes holds every byte value once, line breaks and zero included.
    for (int i = 0; i < 65536; ++i)
        garbage.append(char((i * 7919 + 13) % 256));
    QTest::newRow("binary garbage") << garbage << 0 << -1;
    // The last record has no closing ^ line, yet it counts as a record when the file ends.
    QTest::newRow("truncated record")
        << QByteArray("!Type:Bank\nD01/01/2024\nT-1\n^\nD01/02/2024\nT-2\nPcut") << 2 << 0;
    // A record under an unknown type is read as an ordinary transaction. The Zzz block has neither
    // date nor amount and counts as neither imported nor unreadable.
    QTest::newRow("unknown record type")
        << QByteArray("!Type:Mystery\nD01/01/2024\nT-1\n^\nZzz\n^\n") << 1 << 0;
    // A memo of 2 MiB on one line, in a file that has no type line either.
    QTest::newRow("megabyte line") << (QByteArray("D01/01/2024\nT-1\nM") + QByteArray(2 * 1024 * 1024, 'm')
        + "\n^\n") << 1 << 0;
    // February 30 does not exist, so that record is counted as unreadable and the one after it is
    // still imported.
    QTest::newRow("invalid date") << QByteArray("D02/30/2024\nT-1\n^\nD01/01/2024\nT-1\n^\n") << 1 << 1;
    QTest::newRow("year beyond storage") << QByteArray("D01/01/99999\nT-1\n^\n") << 0 << 1;
}

// Bad content is not a failed write: the import completes, keeps what it could read and leaves no
// transaction open. An empty file reports an error but does not count as aborted.
void TestImportQif::badInput()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, imported);
    QFETCH(int, unparseable);
    const QString path = writeFile(QStringLiteral("bad.qif"), bytes);
    const Result result = run({ path }, Map { { path, m_checking } });
    QCOMPARE(result.imported, imported);
    if (unparseable >= 0)
        QCOMPARE(result.unparseable, unparseable);
    QVERIFY(!result.aborted);
    QCOMPARE(int(rows(m_checking).size()), imported);
    if (bytes.isEmpty())
        QVERIFY(!result.errors.isEmpty());
    QVERIFY(!m_fixture->database()->inTransaction());
}

// The test holds a transaction itself, and SQLite does not nest them, so the import cannot begin
// its own. It has to abort then, rather than write inside a transaction it does not control.
void TestImportQif::neverWritesOutsideATransaction()
{
    QSqlDatabase db = QSqlDatabase::database();
    QVERIFY(db.transaction());
    const Result result = run({ m_checkingFile }, Map { { QStringLiteral("Checking"), m_checking } });
    // Rolled back before the other checks, because a failing QVERIFY returns at once and would
    // leave the transaction open. The rollback can succeed only if the import left that
    // transaction alone.
    QVERIFY(db.rollback());
    QVERIFY(result.aborted);
    QVERIFY(rows(m_checking).isEmpty());
}

void TestImportQif::realFiles()
{
    // IMPORT_TEST_DATA must be defined by the build as a string literal, since it is joined with
    // the slash at compile time.
    const QString data = QStringLiteral(IMPORT_TEST_DATA "/");

    // A split whose first line is a transfer to another account.
    const QString split = data + QStringLiteral("quiffen-test_split.qif");
    const QString other = makeAccount(QStringLiteral("An Account"));
    const Result splitResult
        = run({ split }, Map { { split, m_checking }, { QStringLiteral("An Account"), other } });
    QCOMPARE(splitResult.databaseErrors, 0);
    Transaction splitTx;
    // A loop instead of at(0): an empty account then leaves a default transaction for the checks
    // below to reject, rather than reading past the end of a list.
    for (const Transaction &t : rows(m_checking))
        splitTx = t;
    QCOMPARE(splitTx.amount, qint64(-1000));
    QCOMPARE(splitTx.date, QDate(2000, 1, 1));
    qint64 sum = 0;
    for (const SplitLine &line : m_splitLines->findByTransaction(splitTx.id))
        sum += line.amount;
    QCOMPARE(sum, qint64(-1000));
    // The transfer line names the other account; it writes nothing there.
    QVERIFY(rows(other).isEmpty());

    // A desktop export: category list, opening balance as a self-transfer,
    // a split with a class and a 0.00 line, memorized records.
    const QString desktop = data + QStringLiteral("quiffen-test_FMQifTest2023-10-18.qif");
    // The scan shows the name as written in the file, while the import further down uses a
    // lower-case key for the same account.
    const ImportService::QifScanResult scan = m_service->scanQifFiles({ desktop });
    QCOMPARE(scan.accounts.size(), 1);
    QCOMPARE(scan.accounts.at(0).name, QStringLiteral("KD-Bank Berlin"));
    const QString bank = makeAccount(QStringLiteral("KD"));
    const int before = m_categories->countActive();
    const Result desktopResult = run({ desktop }, Map { { QStringLiteral("kd-bank berlin"), bank } });
    QCOMPARE(desktopResult.imported, 2);
    QVERIFY(desktopResult.metadataSkipped > 0);
    QCOMPARE(desktopResult.databaseErrors, 0);
    // The category list in the file is imported as well, so far more categories appear than two
    // transactions could bring.
    QVERIFY(m_categories->countActive() > before + 10);
    for (const Transaction &t : rows(bank)) {
        // The opening balance names its own account, so neither a link nor the right arrow
        // character U+2192 in a memo may result.
        QVERIFY(t.transferLinkId.isEmpty());
        QVERIFY(!t.memo.contains(QChar(0x2192)));
        QVERIFY(t.cleared);
        if (t.isSplit)
            QCOMPARE(m_splitLines->findByTransaction(t.id).size(), 2);
        else
            QCOMPARE(t.payee, QStringLiteral("Er\u00F6ffnungssaldo"));
    }

    // Four account blocks across three accounts in one file.
    const QString xero = data + QStringLiteral("csv2ofx-xero.qif");
    const QString income = makeAccount(QStringLiteral("Income"));
    const QString cash = makeAccount(QStringLiteral("Cash"));
    // A new account is used because the first part of this test has already written to m_checking.
    const QString check2 = makeAccount(QStringLiteral("Checking 2"));
    const Result xeroResult = run({ xero },
        Map { { QStringLiteral("Income"), income }, { QStringLiteral("Cash"), cash },
            { QStringLiteral("Checking"), check2 } });
    // Three of the five go to Cash, and the other two are shared by Income and the second checking
    // account.
    QCOMPARE(xeroResult.imported, 5);
    QCOMPARE(rows(cash).size(), 3);
    QCOMPARE(rows(income).at(0).amount, qint64(14900000));
}

// Two records pair when each names the other's account, their amounts are opposite and they go to
// different stored accounts. Each record takes the first free match in list order and is then no
// longer available. The indexes are written into the list itself.
void TestImportQif::pairTransfersIsFirstMatchInOrder()
{
    // The date is the same for all records, so only names, amounts and target ids decide here.
    auto record = [](const QString &account, const QString &transfer, qint64 amount, const QString &id) {
        ImportService::QifRecord r;
        r.account = account;
        r.transferAccount = transfer;
        r.amount = amount;
        r.date = QDate(2024, 1, 1);
        r.accountId = id;
        return r;
    };
    QList<ImportService::QifRecord> records {
        record(QStringLiteral("A"), QStringLiteral("B"), -5, QStringLiteral("a")),
        record(QStringLiteral("A"), QStringLiteral("B"), -5, QStringLiteral("a")),
        record(QStringLiteral("b"), QStringLiteral("a"), 5, QStringLiteral("a")), // same target: no pair
        record(QStringLiteral("b"), QStringLiteral("a"), 5, QStringLiteral("b")),
        record(QStringLiteral("B"), QStringLiteral("A"), 5, QStringLiteral("b")),
        record(QStringLiteral("A"), QStringLiteral("A"), 5, QStringLiteral("b")),
    };
    // The count is of pairs, not of records. Record 0 passes over record 2, whose target id equals
    // its own, and takes 3; record 1 finds 3 taken and gets 4.
    QCOMPARE(ImportService::pairTransfers(records), 2);
    QCOMPARE(records.at(0).partnerIndex, 3);
    QCOMPARE(records.at(1).partnerIndex, 4);
    QCOMPARE(records.at(2).partnerIndex, -1);
    // This record names its own account as the other side, so it stays without a partner, shown by
    // -1.
    QCOMPARE(records.at(5).partnerIndex, -1);
}

QTEST_GUILESS_MAIN(TestImportQif)
#include "tst_importqif.moc"
