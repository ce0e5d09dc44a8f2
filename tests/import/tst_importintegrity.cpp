/*
 * Runs CSV and QIF imports against a fresh database and checks what is left in it afterwards. The
 * init slot builds the fixture, the repositories and the service on one Database and stores one
 * account, whose id most tests import into. Table-driven tests describe their rows once, and
 * importFile turns them into either format and calls the matching importer. Failures are provoked
 * inside SQLite, by a trigger or a page limit, so that the importer's own rollback is exercised.
 * Results are then read back through the repositories or with plain SQL.
 */
#include "AccountRepository.h"
#include "CategoryRepository.h"
#include "Database.h"
#include "DatabaseFixture.h"
#include "ImportService.h"
#include "SplitLineRepository.h"
#include "TransactionRepository.h"

#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <memory>

namespace {

bool exec(const QString &sql)
{
    return DatabaseFixture::exec(sql);
}

int scalar(const QString &sql)
{
    return DatabaseFixture::scalar(sql);
}

} // namespace

// An import is written all or nothing, and says which; amounts are counted
// in the target account's currency. Both file formats, one table.
class TestImportIntegrity final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this once, ahead of the first init(), so the setting is in place before a
    // database or a date is touched.
    void initTestCase() { TestEnvironment::pinLocaleAndTimeZone(); }
    void init();
    void cleanup();

    void failedWriteRollsBackEverything_data();
    void failedWriteRollsBackEverything();
    void newAccountsOnlyWithTheirTransactions();
    void importKeepsSearchIndexWhole_data();
    void importKeepsSearchIndexWhole();
    void yenAccountsStoreWholeYen_data();
    void yenAccountsStoreWholeYen();

private:
    QString writeFile(const QString &name, const QByteArray &bytes);
    ImportService::ImportResult importFile(
        const QString &format, const QList<QByteArrayList> &rows, const QString &account);

    std::unique_ptr<DatabaseFixture> m_fixture;
    std::unique_ptr<AccountRepository> m_accounts;
    std::unique_ptr<TransactionRepository> m_transactions;
    std::unique_ptr<CategoryRepository> m_categories;
    std::unique_ptr<SplitLineRepository> m_splitLines;
    std::unique_ptr<ImportService> m_service;
    // Id of the account that init() stores; the yen and new-account tests build their own accounts
    // instead.
    QString m_account;
};

// Runs before every test function and every data row, so no row sees what another one wrote. The
// fixture must come first, because the repositories and the service are handed its Database
// pointer.
void TestImportIntegrity::init()
{
    m_fixture = std::make_unique<DatabaseFixture>();
    QVERIFY(m_fixture->isValid());
    Database *db = m_fixture->database();
    m_accounts = std::make_unique<AccountRepository>(db);
    m_transactions = std::make_unique<TransactionRepository>(db);
    m_categories = std::make_unique<CategoryRepository>(db);
    m_splitLines = std::make_unique<SplitLineRepository>(db);
    m_service = std::make_unique<ImportService>(
        db, m_accounts.get(), m_transactions.get(), m_categories.get(), m_splitLines.get());
    // The id is already set by makeAccount: the object is const, so insert cannot fill it in
    // later.
    const Account account = DatabaseFixture::makeAccount(QStringLiteral("Checking"));
    QVERIFY(m_accounts->insert(account));
    m_account = account.id;
}

void TestImportIntegrity::cleanup()
{
    // Released in the reverse order of init(): the service was given raw pointers to the
    // repositories, and they to the database that the fixture provides.
    m_service.reset();
    m_splitLines.reset();
    m_categories.reset();
    m_transactions.reset();
    m_accounts.reset();
    m_fixture.reset();
}

// Returns the full path, or an empty string if the file cannot be opened.
QString TestImportIntegrity::writeFile(const QString &name, const QByteArray &bytes)
{
    const QString path = m_fixture->environment().filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    // The bytes are flushed and the file closed when the local QFile goes out of scope, so the
    // importer can open the path as soon as this returns.
    file.write(bytes);
    return path;
}

// rows: date, payee, amount and category cells, as a CSV file would hold
// them (quoted where needed); the QIF file gets the same values unquoted.
ImportService::ImportResult TestImportIntegrity::importFile(
    const QString &format, const QList<QByteArrayList> &rows, const QString &account)
{
    if (format == QLatin1String("csv")) {
        QByteArray csv;
        // Cells are joined as they are, for example 01/02/2024,Payee 0,-1.00,Category 0. A cell
        // that contains a comma must therefore arrive already quoted.
        for (const QByteArrayList &cells : rows)
            csv += cells.join(',') + '\n';
        // The rows carry no title line, so the header flag has to be off or the first row would be
        // lost. Columns count from zero, which makes the fourth cell the category; the other three
        // columns rely on the mapping's defaults.
        ImportService::CsvMapping mapping;
        mapping.hasHeader = false;
        mapping.categoryColumn = 3;
        return m_service->importCsv(writeFile(QStringLiteral("rows.csv"), csv), account, mapping);
    }
    QByteArray qif("!Type:Bank\n");
    // Taken by value, because the quotes are stripped in place and the caller's rows are const.
    // Each row needs four cells, since at(3) is read below.
    for (QByteArrayList cells : rows) {
        for (QByteArray &cell : cells)
            cell.replace('"', "");
        qif += "D" + cells.at(0) + "\nP" + cells.at(1) + "\nT" + cells.at(2) + "\nL" + cells.at(3) + "\n^\n";
    }
    // The file has no !Account block, so its path stands in for the account name as the key of the
    // mapping.
    const QString path = writeFile(QStringLiteral("rows.qif"), qif);
    return m_service->importQif({ path }, { { path, account } });
}

void TestImportIntegrity::failedWriteRollsBackEverything_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("fault");
    // Gives four rows: each format with each fault.
    for (const char *format : { "csv", "qif" }) {
        for (const char *fault : { "row refused", "disk full" })
            QTest::addRow("%s, %s", format, fault) << QString::fromLatin1(format) << QString::fromLatin1(fault);
    }
}

// A row that cannot be written stops the import: nothing of it stays, not
// the rows before it, not a category it created, and when SQLite has rolled
// the transaction back by itself (a full disk) not the rows after it either.
void TestImportIntegrity::failedWriteRollsBackEverything()
{
    QFETCH(QString, format);
    QFETCH(QString, fault);

    QList<QByteArrayList> body;
    // Row 300 is the one the trigger refuses, with 300 rows before it and 299 after. Amounts run
    // from -1.00 to -600.00, so no two rows are alike. The 50 category names have all appeared by
    // row 49, well before the fault.
    for (int i = 0; i < 600; ++i) {
        const QByteArray payee = i == 300 ? QByteArray("Boom") : "Payee " + QByteArray::number(i);
        body.append({ "01/02/2024", payee, "-" + QByteArray::number(i + 1) + ".00",
            "Category " + QByteArray::number(i % 50) });
    }
    // RAISE(ABORT) undoes only the failing statement and leaves the transaction open, so the
    // importer has to roll back the earlier rows itself. A full disk is the other case, where
    // SQLite may end the transaction on its own.
    if (fault == QLatin1String("row refused")) {
        QVERIFY(exec(QStringLiteral("CREATE TEMP TRIGGER refuse_boom BEFORE INSERT ON transactions "
                                    "WHEN NEW.payee = 'Boom' BEGIN SELECT RAISE(ABORT, 'refused by test'); END")));
    } else {
        // Room for a few pages more than the ledger holds now.
        const int pages = scalar(QStringLiteral("PRAGMA page_count"));
        QVERIFY(exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pages + 6)));
    }
    // Both baselines are taken after the fault is set up and before the import, so the comparisons
    // below show only what the import did.
    const int categoriesBefore = scalar(QStringLiteral("SELECT COUNT(*) FROM categories"));
    const QStringList triggersBefore = DatabaseFixture::transactionTriggers();

    // The pattern matches any warning that is not empty. Qt Test also fails the test if no such
    // warning arrives, so the import has to log its failure.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".")));
    const ImportService::ImportResult result = importFile(format, body, m_account);
    QVERIFY(result.aborted);
    QVERIFY2(!result.errors.isEmpty(), "the reason is reported");
    if (fault == QLatin1String("row refused"))
        QVERIFY2(result.errors.join(QLatin1Char('\n')).contains(QLatin1String("refused by test")),
            qPrintable(result.errors.join(QLatin1Char('\n'))));
    // Checked before the counts, because an open transaction would let them read rows that were
    // not committed.
    QVERIFY(!m_fixture->database()->inTransaction());
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM transactions")), 0);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM categories")), categoriesBefore);
    // The full-text index and the triggers that keep it are as they were.
    QString why;
    QVERIFY2(DatabaseFixture::fullTextIndexIsWhole(&why), qPrintable(why));
    QCOMPARE(DatabaseFixture::transactionTriggers(), triggersBefore);
}

// Accounts made for the QIF mapping are written inside the import: an
// import that writes nothing into one leaves no empty account behind.
void TestImportIntegrity::newAccountsOnlyWithTheirTransactions()
{
    // The Visa record is valid. The Broker record has a five-digit year and cannot be read, so
    // that account has nothing to receive.
    const QString path = writeFile(QStringLiteral("two.qif"),
        "!Account\nNVisa\nTCCard\n^\n!Type:CCard\nD01/02/2024\nPShop\nT-5.00\n^\n"
        "!Account\nNBroker\nTInvst\n^\n!Type:Invst\nD01/02/12345\nPNothing\nT1\n^\n");
    // Both accounts exist only in memory here. Their ids are already fixed, so the mapping can
    // point at them before either is stored, and the import gets the accounts themselves as its
    // third argument.
    Account visa = DatabaseFixture::makeAccount(QStringLiteral("Visa"));
    visa.type = AccountType::CreditCard;
    Account broker = DatabaseFixture::makeAccount(QStringLiteral("Broker"));
    const QHash<QString, QString> map { { QStringLiteral("Visa"), visa.id }, { QStringLiteral("Broker"), broker.id } };

    // Rolled back: neither account stays.
    QVERIFY(exec(QStringLiteral("CREATE TEMP TRIGGER refuse_all BEFORE INSERT ON transactions "
                                "BEGIN SELECT RAISE(ABORT, 'refused by test'); END")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".")));
    ImportService::ImportResult result = m_service->importQif({ path }, map, { visa, broker });
    QVERIFY(result.aborted);
    QVERIFY(!m_accounts->findById(visa.id));
    QVERIFY(!m_accounts->findById(broker.id));

    // Committed: the account that received a transaction stays, the one
    // whose only record could not be read is not made.
    QVERIFY(exec(QStringLiteral("DROP TRIGGER refuse_all")));
    // The same call as before, now without the trigger, so the different outcome comes from the
    // write succeeding. It also shows that the rolled back run left nothing that would make the
    // Visa record a duplicate.
    result = m_service->importQif({ path }, map, { visa, broker });
    QVERIFY(!result.aborted);
    QCOMPARE(result.imported, 1);
    QCOMPARE(result.unparseable, 1);
    const std::optional<Account> stored = m_accounts->findById(visa.id);
    QVERIFY(stored);
    QCOMPARE(stored->type, AccountType::CreditCard);
    QCOMPARE(m_transactions->findByAccount(visa.id).size(), 1);
    QVERIFY(!m_accounts->findById(broker.id));
}

void TestImportIntegrity::importKeepsSearchIndexWhole_data()
{
    // The rows vary how many transactions are stored beforehand against how many are imported,
    // from 0 and 3 to 900 and 40.
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("rows");
    for (const char *format : { "csv", "qif" }) {
        const QString f = QString::fromLatin1(format);
        QTest::addRow("%s, a few rows", format) << f << 0 << 3;
        QTest::addRow("%s, many rows into an empty ledger", format) << f << 0 << 700;
        QTest::addRow("%s, many rows next to stored ones", format) << f << 300 << 700;
        QTest::addRow("%s, a few rows next to many stored", format) << f << 900 << 40;
    }
}

// However many rows an import writes, and however many are there before it,
// the full-text index agrees with the table afterwards: the imported rows
// are found by their words, the stored ones still are, and rows written
// later are indexed as before.
void TestImportIntegrity::importKeepsSearchIndexWhole()
{
    QFETCH(QString, format);
    QFETCH(int, stored);
    QFETCH(int, rows);
    // The stored rows go in under one transaction, which must be committed before the import
    // starts its own.
    QVERIFY(m_fixture->database()->beginTransaction());
    for (int i = 0; i < stored; ++i) {
        // Dates repeat after 300 days, but the amount keeps falling: rows 0 and 300 share a date
        // and differ as -100 and -400.
        QVERIFY(m_transactions->insert(DatabaseFixture::makeTransaction(
            m_account, QDate(2023, 1, 1).addDays(i % 300), QStringLiteral("Storedword %1").arg(i), -100 - i)));
    }
    QVERIFY(m_fixture->database()->commit());
    const QStringList triggersBefore = DatabaseFixture::transactionTriggers();

    QList<QByteArrayList> body;
    for (int i = 0; i < rows; ++i) {
        body.append({ "03/04/2024", "Importword Shop" + QByteArray::number(i), "-" + QByteArray::number(i + 1) + ".25",
            "Category " + QByteArray::number(i % 7) });
    }
    const ImportService::ImportResult result = importFile(format, body, m_account);
    QVERIFY(!result.aborted);
    QCOMPARE(result.imported, rows);

    QString why;
    QVERIFY2(DatabaseFixture::fullTextIndexIsWhole(&why), qPrintable(why));
    QCOMPARE(DatabaseFixture::transactionTriggers(), triggersBefore);
    // A search returns at most 200 hits, so 700 imported rows give 200 and 3 give 3.
    QCOMPARE(m_transactions->search(QStringLiteral("Importword")).size(), qMin(rows, 200));
    // The highest number is used because no other shop name starts with it: with 700 rows, Shop699
    // can match only the last one.
    QCOMPARE(m_transactions->search(QStringLiteral("Shop%1").arg(rows - 1)).size(), 1);
    QCOMPARE(m_transactions->search(QStringLiteral("Storedword")).size(), qMin(stored, 200));

    // A plain insert after the import shows that the index triggers still work, not merely that
    // they exist.
    Transaction later = DatabaseFixture::makeTransaction(
        m_account, QDate(2024, 5, 1), QStringLiteral("Laterword"), -500);
    QVERIFY(m_transactions->insert(later));
    QCOMPARE(m_transactions->search(QStringLiteral("Laterword")).size(), 1);
    QVERIFY2(DatabaseFixture::fullTextIndexIsWhole(&why), qPrintable(why));
}

void TestImportIntegrity::yenAccountsStoreWholeYen_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("cell");
    QTest::addColumn<qint64>("amount");
    for (const char *format : { "csv", "qif" }) {
        const QString f = QString::fromLatin1(format);
        // The cell is quoted because of its comma. Yen has no minor unit, so the stored amount is
        // -1500, not -150000.
        QTest::addRow("%s, grouped", format) << f << QByteArray("\"-1,500\"") << qint64(-1500);
        QTest::addRow("%s, plain", format) << f << QByteArray("25000") << qint64(25000);
        QTest::addRow("%s, with decimals", format) << f << QByteArray("-980.00") << qint64(-980);
        // The two bytes are the yen sign in UTF-8. The literal is split after them because a hex
        // escape would otherwise take in the following 3 as another digit.
        QTest::addRow("%s, yen sign", format) << f << QByteArray("\"\xc2\xa5" "3,000\"") << qint64(3000);
    }
}

void TestImportIntegrity::yenAccountsStoreWholeYen()
{
    QFETCH(QString, format);
    QFETCH(QByteArray, cell);
    QFETCH(qint64, amount);
    // The currency must be set before the insert: the import is given only the account's id, so it
    // can learn the currency only from what is stored.
    Account yen = DatabaseFixture::makeAccount(QStringLiteral("Yucho"));
    yen.currency = Currency::JPY;
    QVERIFY(m_accounts->insert(yen));
    const ImportService::ImportResult result
        = importFile(format, { { "01/02/2024", "Konbini", cell, "Food" } }, yen.id);
    QCOMPARE(result.imported, 1);
    QCOMPARE(m_transactions->findByAccount(yen.id).at(0).amount, amount);
}

QTEST_GUILESS_MAIN(TestImportIntegrity)
#include "tst_importintegrity.moc"
