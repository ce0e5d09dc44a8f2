/*
 * Runs ImportService on CSV files and checks what reaches the database, what is counted as
 * duplicate or unparseable, and which signals are sent. For each test init() builds a fresh
 * database with two accounts, and cleanup() takes it down in reverse order. Most tests write a
 * small file into the fixture's folder, import it through a Mapping of columns and date format,
 * and read the stored rows back with rows(). The data-driven tests pair each input with the value
 * it must give. The last test imports sample files with differing encodings and layouts.
 */
#include "AccountRepository.h"
#include "CategoryRepository.h"
#include "Database.h"
#include "DatabaseFixture.h"
#include "ImportService.h"
#include "SplitLineRepository.h"
#include "TransactionRepository.h"

#include <QFile>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QTest>

#include <memory>

using Mapping = ImportService::CsvMapping;

// The fixture owns the database, the repositories work on it, and the service works on the
// repositories, so each member depends on ones declared before it.
class TestImportCsv final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init() and cleanup() around every test and around every data row, so no row
    // sees what an earlier one imported.
    void init();
    void cleanup();

    void parseDate_data();
    void parseDate();
    void progressSignals();
    void headerOnlyFile();
    void missingFile();
    void duplicates();
    void duplicatesOnTheFilesFirstAndLastDates();
    void dateFormats();
    void datesReadOneWayPerFile_data();
    void datesReadOneWayPerFile();
    void decimalCommaAmounts_data();
    void decimalCommaAmounts();
    void unreadableAmountIsSkippedWithItsLine();
    void shortRowsAndBadDates();
    void categories();
    void badInput_data();
    void badInput();
    void listenerSeesRowsInsideTransaction();
    void neverWritesOutsideATransaction();
    void realFiles();

private:
    QString writeFile(const QString &name, const QByteArray &bytes);
    // Queries the database anew on each call, so a list taken before an import does not show its
    // rows.
    QList<Transaction> rows(const QString &accountId) const
    {
        return m_transactions->findByAccount(accountId);
    }

    // Declared in order of dependence: members are destroyed from the last up, so the service goes
    // before the repositories, and those before the database.
    std::unique_ptr<DatabaseFixture> m_fixture;
    std::unique_ptr<AccountRepository> m_accounts;
    std::unique_ptr<TransactionRepository> m_transactions;
    std::unique_ptr<CategoryRepository> m_categories;
    std::unique_ptr<SplitLineRepository> m_splitLines;
    std::unique_ptr<ImportService> m_service;
    // Ids of the two accounts made in init(). Imports mostly go to m_account; m_other shows that
    // accounts are kept apart.
    QString m_account;
    QString m_other;
};

void TestImportCsv::init()
{
    m_fixture = std::make_unique<DatabaseFixture>();
    QVERIFY(m_fixture->isValid());
    Database *db = m_fixture->database();
    m_accounts = std::make_unique<AccountRepository>(db);
    m_transactions = std::make_unique<TransactionRepository>(db);
    m_categories = std::make_unique<CategoryRepository>(db);
    m_splitLines = std::make_unique<SplitLineRepository>(db);
    // The service is handed plain pointers and does not own the repositories, which therefore have
    // to outlive it.
    m_service
        = std::make_unique<ImportService>(db, m_transactions.get(), m_categories.get(), m_splitLines.get());
    const Account account = DatabaseFixture::makeAccount(QStringLiteral("Checking"));
    const Account other = DatabaseFixture::makeAccount(QStringLiteral("Savings"));
    QVERIFY(m_accounts->insert(account));
    QVERIFY(m_accounts->insert(other));
    m_account = account.id;
    m_other = other.id;
}

void TestImportCsv::cleanup()
{
    // Users go before what they use; resetting the fixture first would leave the repositories with
    // a database pointer that no longer holds.
    m_service.reset();
    m_splitLines.reset();
    m_categories.reset();
    m_transactions.reset();
    m_accounts.reset();
    m_fixture.reset();
}

// Stores the bytes untouched, without text mode, so that line ends and encodings reach the
// importer as the test wrote them. A name used twice is overwritten. If the file cannot be opened,
// the path comes back empty.
QString TestImportCsv::writeFile(const QString &name, const QByteArray &bytes)
{
    const QString path = m_fixture->environment().filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(bytes);
    // Leaving the function closes the file and flushes it, so the import that follows reads all of
    // it.
    return path;
}

// An invalid QDate() as the expected value means that the text has to be refused.
void TestImportCsv::parseDate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");

    QTest::newRow("iso") << "2024-01-31" << QDate(2024, 1, 31);
    // Both readings exist here, March 4 and April 3; on a single text without other hints the
    // month comes first.
    QTest::newRow("month first wins") << "03/04/2024" << QDate(2024, 3, 4);
    // There is no month 13, so the text is read the other way round instead of being refused.
    QTest::newRow("day first when month impossible") << "13/01/2024" << QDate(2024, 1, 13);
    QTest::newRow("slashed iso") << "2024/01/31" << QDate(2024, 1, 31);
    QTest::newRow("unpadded") << "6/24/2024" << QDate(2024, 6, 24);
    QTest::newRow("two-digit 24 is 2024") << "01/15/24" << QDate(2024, 1, 15);
    QTest::newRow("two-digit 00 is 2000") << "1/2/00" << QDate(2000, 1, 2);
    // Two-digit years turn over between 49 and 50: 49 gives 2049, while 50 in the next row gives
    // 1950.
    QTest::newRow("two-digit 49 is 2049") << "12/31/49" << QDate(2049, 12, 31);
    QTest::newRow("two-digit 50 is 1950") << "1/1/50" << QDate(1950, 1, 1);
    QTest::newRow("two-digit 99 is 1999") << "6/12/99" << QDate(1999, 6, 12);
    QTest::newRow("leap day 2004") << "02/29/04" << QDate(2004, 2, 29);
    // 2000 was a leap year and 1900 was not, so the century has to be settled before the day is
    // checked.
    QTest::newRow("leap day 2000") << "02/29/00" << QDate(2000, 2, 29);
    QTest::newRow("no leap day 2001") << "02/29/01" << QDate();
    // Trimming is left to the caller: a single leading blank makes the text unreadable.
    QTest::newRow("not trimmed") << " 2024-01-31" << QDate();
    QTest::newRow("garbage") << "yesterday" << QDate();
    // Dots are not among the automatic forms; a mapping has to name such a format, as realFiles
    // does.
    QTest::newRow("dotted") << "2025.12.04" << QDate();
}

void TestImportCsv::parseDate()
{
    QFETCH(QString, text);
    QFETCH(QDate, date);
    QCOMPARE(ImportService::parseDate(text), date);
}

// Progress is reported after each hundred rows and once at the end, so 250 rows give 100, 200 and
// 250, each with the total of 250.
void TestImportCsv::progressSignals()
{
    QByteArray csv("Date,Payee,Amount\n");
    // The numbered payees keep the rows apart. With the same date, amount and payee they would
    // count as duplicates of the first.
    for (int i = 0; i < 250; ++i)
        csv += "01/02/2024,Payee " + QByteArray::number(i) + ",-1.00\n";
    const QString path = writeFile(QStringLiteral("p.csv"), csv);
    // The import emits while it runs, so both spies have to be attached before the call.
    QSignalSpy started(m_service.get(), &ImportService::importStarted);
    QSignalSpy progress(m_service.get(), &ImportService::importProgress);
    const ImportService::ImportResult result = m_service->importCsv(path, m_account, Mapping());
    QCOMPARE(result.imported, 250);
    QCOMPARE(started.size(), 1);
    QCOMPARE(started.at(0).at(0).toInt(), 250);
    QCOMPARE(progress.size(), 3);
    const QList<int> expected { 100, 200, 250 };
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(progress.at(i).at(0).toInt(), expected.at(i));
        QCOMPARE(progress.at(i).at(1).toInt(), 250);
    }
}

// A file without data rows still sends one start and one progress signal, both with zeros, so that
// a listener sees the import begin and end.
void TestImportCsv::headerOnlyFile()
{
    const QString path = writeFile(QStringLiteral("h.csv"), "Date,Payee,Amount\n");
    QSignalSpy started(m_service.get(), &ImportService::importStarted);
    QSignalSpy progress(m_service.get(), &ImportService::importProgress);
    const ImportService::ImportResult result = m_service->importCsv(path, m_account, Mapping());
    QCOMPARE(result.imported, 0);
    QVERIFY(!result.aborted);
    QCOMPARE(started.at(0).at(0).toInt(), 0);
    QCOMPARE(progress.size(), 1);
    QCOMPARE(progress.at(0).at(0).toInt(), 0);
    QCOMPARE(progress.at(0).at(1).toInt(), 0);
}

// A file that cannot be opened ends before importStarted is sent. It is not marked as aborted
// either, so a caller cannot tell it by that flag.
void TestImportCsv::missingFile()
{
    QSignalSpy started(m_service.get(), &ImportService::importStarted);
    const ImportService::ImportResult result = m_service->importCsv(
        m_fixture->environment().filePath(QStringLiteral("none.csv")), m_account, Mapping());
    QCOMPARE(result.imported + result.duplicates + result.unparseable, 0);
    QVERIFY(!result.aborted);
    QCOMPARE(started.size(), 0);
}

// Two rows are the same when date, amount and payee match exactly within one account. Compared are
// live stored rows and rows already taken from the same file; a deleted row and one in another
// account do not count.
void TestImportCsv::duplicates()
{
    Transaction live
        = DatabaseFixture::makeTransaction(m_account, QDate(2024, 1, 5), QStringLiteral("Shop"), -500);
    Transaction gone
        = DatabaseFixture::makeTransaction(m_account, QDate(2024, 1, 6), QStringLiteral("Shop"), -600);
    Transaction elsewhere
        = DatabaseFixture::makeTransaction(m_other, QDate(2024, 1, 7), QStringLiteral("Shop"), -700);
    QVERIFY(m_transactions->insert(live));
    QVERIFY(m_transactions->insert(gone));
    // A soft delete leaves the row in the table, which is the case to tell apart from a live twin.
    QVERIFY(m_transactions->softDelete(gone.id));
    QVERIFY(m_transactions->insert(elsewhere));

    const QString path = writeFile(QStringLiteral("d.csv"),
        "Date,Payee,Amount\n"
        "01/01/2024,Cafe,-3.50\n"
        "01/01/2024,Cafe,-3.50\n"
        "01/01/2024,CAFE,-3.50\n"
        "01/05/2024,Shop,-5.00\n"
        "01/06/2024,Shop,-6.00\n"
        "01/07/2024,Shop,-7.00\n");
    const ImportService::ImportResult result = m_service->importCsv(path, m_account, Mapping());
    QCOMPARE(result.imported, 4); // Cafe, CAFE, the deleted twin, the other account's twin
    // The second Cafe line, a repeat within the file, and the Shop row of January 5, which matches
    // the live transaction.
    QCOMPARE(result.duplicates, 2);
    // The key holds ISO date, minor units and payee as given. The blank before Cafe stays, so the
    // key itself does no trimming, and CAFE differs from Cafe.
    QCOMPARE(ImportService::duplicateKey(QDate(2024, 1, 1), -350, QStringLiteral(" Cafe")),
        QStringLiteral("2024-01-01|-350| Cafe"));

    // A second run of the same file writes nothing.
    const ImportService::ImportResult again = m_service->importCsv(path, m_account, Mapping());
    QCOMPARE(again.imported, 0);
    // All six lines now have a live twin: four rows came from the first run, which also covers the
    // repeated Cafe line, and one was there before.
    QCOMPARE(again.duplicates, 6);
}

// The stored rows a file is compared with are those of its dates, both
// ends included, whatever order the file lists them in.
void TestImportCsv::duplicatesOnTheFilesFirstAndLastDates()
{
    // March 1 and 31 are the ends of the file's span, while February 29 and April 1 lie one day
    // outside it and match no line.
    for (const QDate &date : { QDate(2024, 3, 1), QDate(2024, 3, 31), QDate(2024, 2, 29), QDate(2024, 4, 1) })
        QVERIFY(m_transactions->insert(DatabaseFixture::makeTransaction(m_account, date, QStringLiteral("Rent"), -90000)));
    // The middle date comes first and the earliest last, so taking the span from the first and
    // last lines would miss March 31.
    const QString path = writeFile(QStringLiteral("ends.csv"),
        "Date,Payee,Amount\n"
        "03/15/2024,Rent,-900.00\n"
        "03/31/2024,Rent,-900.00\n"
        "03/01/2024,Rent,-900.00\n");
    const ImportService::ImportResult result = m_service->importCsv(path, m_account, Mapping());
    QCOMPARE(result.duplicates, 2);
    QCOMPARE(result.imported, 1);
    // Four stored at the start plus the one of March 15.
    QCOMPARE(rows(m_account).size(), 5);
}

// A given format is only the first choice: A alone fits dd.MM.yyyy, and the other four rows are
// still read by the automatic forms.
void TestImportCsv::dateFormats()
{
    const QString path = writeFile(QStringLiteral("f.csv"),
        "31.01.2024,A,1\n2024-01-31,B,2\n13/01/2024,C,3\n01/15/24,D,4\n02/03/75,E,5\n");
    Mapping mapping;
    // Otherwise row A would be taken for the header and only four rows would be imported.
    mapping.hasHeader = false;
    mapping.dateFormat = QStringLiteral("dd.MM.yyyy");
    QCOMPARE(m_service->importCsv(path, m_account, mapping).imported, 5);

    const QString shortYears = writeFile(QStringLiteral("y.csv"), "01/15/24,F,1\n12/31/50,G,2\n");
    // Two-digit years in a given format follow the same turn as in parseDate: 24 gives 2024 and 50
    // gives 1950, although Qt alone reads yy as 19xx.
    mapping.dateFormat = QStringLiteral("MM/dd/yy");
    QCOMPARE(m_service->importCsv(shortYears, m_account, mapping).imported, 2);

    // Looked up by payee, so that the checks do not depend on the order in which the repository
    // returns rows.
    QHash<QString, QDate> dates;
    for (const Transaction &t : rows(m_account))
        dates.insert(t.payee, t.date);
    QCOMPARE(dates.value(QStringLiteral("A")), QDate(2024, 1, 31));
    QCOMPARE(dates.value(QStringLiteral("B")), QDate(2024, 1, 31));
    QCOMPARE(dates.value(QStringLiteral("C")), QDate(2024, 1, 13));
    QCOMPARE(dates.value(QStringLiteral("D")), QDate(2024, 1, 15));
    // This file has a day-first row (13/01) and a month-first one (01/15), so it shows no single
    // order; 02/03/75 comes out month first, as February 3.
    QCOMPARE(dates.value(QStringLiteral("E")), QDate(1975, 2, 3));
    QCOMPARE(dates.value(QStringLiteral("F")), QDate(2024, 1, 15));
    QCOMPARE(dates.value(QStringLiteral("G")), QDate(1950, 12, 31));
}

// "first" is the date expected for payee A and "second" for payee B, whatever their order in time.
void TestImportCsv::datesReadOneWayPerFile_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("second");

    // 24/03 can only be day-first, which makes 08/04 in the same file April 8.
    const QByteArray dayFirst("24/03/2022,A,1\n08/04/2022,B,1\n");
    // Here 03/24 can only be month-first, so the same 08/04 is August 4.
    const QByteArray monthFirst("03/24/2022,A,1\n08/04/2022,B,1\n");
    QTest::newRow("day-first, detected") << dayFirst << QString() << QDate(2022, 3, 24) << QDate(2022, 4, 8);
    // The rows outweigh the chosen format: MM/dd/yyyy could read 08/04 as August 4, but 24/03
    // shows that the file is day-first.
    QTest::newRow("day-first, month-first format chosen")
        << dayFirst << QStringLiteral("MM/dd/yyyy") << QDate(2022, 3, 24) << QDate(2022, 4, 8);
    // The telling row comes second, so the order has to be known before the first row is
    // converted.
    QTest::newRow("day-first row after the ambiguous one")
        << QByteArray("08/04/2022,A,1\n24/03/2022,B,1\n") << QString() << QDate(2022, 4, 8)
        << QDate(2022, 3, 24);
    QTest::newRow("day-first, two-digit years")
        << QByteArray("24/03/22,A,1\n08/04/22,B,1\n") << QString() << QDate(2022, 3, 24) << QDate(2022, 4, 8);
    QTest::newRow("month-first, detected")
        << monthFirst << QString() << QDate(2022, 3, 24) << QDate(2022, 8, 4);
    QTest::newRow("month-first, day-first format chosen")
        << monthFirst << QStringLiteral("dd/MM/yyyy") << QDate(2022, 3, 24) << QDate(2022, 8, 4);
    // An ISO date says nothing about the order of slashed ones, which leaves the month-first
    // default.
    QTest::newRow("nothing tells: month first")
        << QByteArray("08/04/2022,A,1\n2022-04-09,B,1\n") << QString() << QDate(2022, 8, 4)
        << QDate(2022, 4, 9);
    // With no row to contradict it, the chosen format decides: 08/04 is April 8 here, where the
    // row above gives August 4.
    QTest::newRow("a given day-first format without contrary rows")
        << QByteArray("08/04/2022,A,1\n09/04/2022,B,1\n") << QStringLiteral("dd/MM/yyyy") << QDate(2022, 4, 8)
        << QDate(2022, 4, 9);
}

// A bank writes every date of a file one way: a row that can only be read
// day-first (24/03) tells how the ambiguous rows (08/04) are meant.
void TestImportCsv::datesReadOneWayPerFile()
{
    QFETCH(QByteArray, csv);
    QFETCH(QString, format);
    QFETCH(QDate, first);
    QFETCH(QDate, second);
    const QString path = writeFile(QStringLiteral("order.csv"), csv);
    Mapping mapping;
    mapping.hasHeader = false;
    mapping.dateFormat = format;
    // Both rows must be stored, as a missing one would give an invalid date below and hide the
    // real cause.
    QCOMPARE(m_service->importCsv(path, m_account, mapping).imported, 2);
    QHash<QString, QDate> dates;
    for (const Transaction &t : rows(m_account))
        dates.insert(t.payee, t.date);
    QCOMPARE(dates.value(QStringLiteral("A")), first);
    QCOMPARE(dates.value(QStringLiteral("B")), second);
}

// Cells that contain a comma are quoted, since a bare comma would start the next column. Expected
// amounts are in hundredths.
void TestImportCsv::decimalCommaAmounts_data()
{
    QTest::addColumn<QByteArray>("cell");
    QTest::addColumn<qint64>("amount");

    // Two digits after a lone comma make it a decimal mark: 12,50 is 1250.
    QTest::newRow("decimal comma") << QByteArray("\"12,50\"") << qint64(1250);
    // When both marks occur, the last one is the decimal mark, so 1.234,56 is 123456; "1,234.56"
    // below gives the same.
    QTest::newRow("dot groups, decimal comma") << QByteArray("\"1.234,56\"") << qint64(123456);
    QTest::newRow("negative decimal comma") << QByteArray("\"-1.234,56\"") << qint64(-123456);
    QTest::newRow("blank groups, decimal comma") << QByteArray("\"1 234,56\"") << qint64(123456);
    QTest::newRow("comma groups, decimal point") << QByteArray("\"1,234.56\"") << qint64(123456);
    // Three digits after a lone comma make it a group mark: 1234.00, thus 123400, and not 1.234.
    QTest::newRow("comma group alone") << QByteArray("\"1,234\"") << qint64(123400);
    QTest::newRow("decimal point") << QByteArray("-12.50") << qint64(-1250);
    // The bytes are the euro sign in UTF-8; the sign and the blank after it are dropped before the
    // number is read.
    QTest::newRow("euro sign") << QByteArray("\"\xe2\x82\xac 3,05\"") << qint64(305);
    // Parentheses are the bookkeeping form of a negative amount.
    QTest::newRow("parentheses") << QByteArray("(5.00)") << qint64(-500);
}

void TestImportCsv::decimalCommaAmounts()
{
    QFETCH(QByteArray, cell);
    QFETCH(qint64, amount);
    const QString path = writeFile(QStringLiteral("comma.csv"), "Date,Payee,Amount\n01/02/2024,Shop," + cell + "\n");
    const ImportService::ImportResult result = m_service->importCsv(path, m_account, Mapping());
    // Checked before the stored row is read: a refused cell shows up here, and at(0) is not called
    // on an empty list.
    QCOMPARE(result.unparseable, 0);
    QCOMPARE(result.imported, 1);
    QCOMPARE(rows(m_account).at(0).amount, amount);
}

void TestImportCsv::unreadableAmountIsSkippedWithItsLine()
{
    const QString path = writeFile(QStringLiteral("a.csv"),
        "Date,Payee,Amount\n"
        "01/02/2024,Good,-1.25\n"
        "01/02/2024,Letters,abc\n"
        "\n"
        "01/02/2024,Empty,\n"
        "01/02/2024,Zero,0.00\n"
        "01/02/2024,Dollar,\"$1,036.47\"\n"
        "01/02/2024,Spaced,- $21.59\n"
        "01/02/2024,Huge,1e300\n");
    const ImportService::ImportResult result = m_service->importCsv(path, m_account, Mapping());
    QCOMPARE(result.imported, 4);
    QCOMPARE(result.unparseable, 3);
    QCOMPARE(result.errors.size(), 3);
    QVERIFY2(result.errors.at(0).contains(QLatin1String("Line 3")), qPrintable(result.errors.at(0)));
    QVERIFY(result.errors.at(0).contains(QLatin1String("abc")));
    QVERIFY2(result.errors.at(1).contains(QLatin1String("Line 5")), qPrintable(result.errors.at(1)));
    // 1e300 is a valid number but far too large for a 64-bit amount, so it is refused and not cut
    // down to fit.
    QVERIFY(result.errors.at(2).contains(QLatin1String("Line 9")));
    QHash<QString, qint64> amounts;
    for (const Transaction &t : rows(m_account))
        amounts.insert(t.payee, t.amount);
    // Has to precede the lookups, because value() also returns 0 for a payee that is absent, which
    // would let the Zero check pass.
    QCOMPARE(amounts.size(), 4);
    QCOMPARE(amounts.value(QStringLiteral("Good")), qint64(-125));
    QCOMPARE(amounts.value(QStringLiteral("Zero")), qint64(0));
    QCOMPARE(amounts.value(QStringLiteral("Dollar")), qint64(103647));
    // Minus, blank and dollar sign in front of the digits: "- $21.59" keeps its sign and gives
    // -2159.
    QCOMPARE(amounts.value(QStringLiteral("Spaced")), qint64(-2159));
}

// A row without an amount column and one with an impossible date are both skipped with their line
// number, and the row after them is still imported.
void TestImportCsv::shortRowsAndBadDates()
{
    const QString path = writeFile(QStringLiteral("s.csv"),
        "Date,Payee,Amount\n01/02/2024,Only two\n99/99/2024,Bad date,1\n01/02/2024,Fine,1\n");
    const ImportService::ImportResult result = m_service->importCsv(path, m_account, Mapping());
    QCOMPARE(result.imported, 1);
    QCOMPARE(result.unparseable, 2);
    QVERIFY(result.errors.at(0).contains(QLatin1String("Line 2")));
    QVERIFY(result.errors.at(1).contains(QLatin1String("Line 3")));

    Mapping negative;
    // No cell has index -1, so no row has a date. All three are unparseable, even the one imported
    // a moment ago, which never gets as far as the duplicate check.
    negative.dateColumn = -1;
    QCOMPARE(m_service->importCsv(path, m_account, negative).unparseable, 3);
}

// Category names are matched exactly, case included. An unknown name is created once and used
// again for later rows: B and C share "Dining Out", while D's "dining out" becomes a second
// category.
void TestImportCsv::categories()
{
    const Category food = DatabaseFixture::makeCategory(QStringLiteral("Food"));
    QVERIFY(m_categories->insert(food));
    // Taken after Food is added and used as a base, so the check does not depend on which
    // categories a new database holds.
    const int before = m_categories->countActive();
    const QString path = writeFile(QStringLiteral("c.csv"),
        "Date,Payee,Amount,Memo,Category\n"
        "01/02/2024,A,-1,m1,Food\n"
        "01/03/2024,B,-1,,Dining Out\n"
        "01/04/2024,C,-1,,Dining Out\n"
        "01/05/2024,D,-1,,dining out\n"
        "01/06/2024,E,-1,,\n"
        "01/07/2024,F,-1\n");
    Mapping mapping;
    mapping.memoColumn = 3;
    mapping.categoryColumn = 4;
    const ImportService::ImportResult result = m_service->importCsv(path, m_account, mapping);
    QCOMPARE(result.imported, 6);
    QCOMPARE(m_categories->countActive(), before + 2);
    const std::optional<Category> dining = m_categories->findByName(QStringLiteral("Dining Out"));
    QVERIFY(dining);
    // The file names no type, and these rows of -1 get an expense category.
    QCOMPARE(dining->type, CategoryType::Expense);
    QHash<QString, Transaction> byPayee;
    for (const Transaction &t : rows(m_account))
        byPayee.insert(t.payee, t);
    QCOMPARE(byPayee.value(QStringLiteral("A")).categoryId, food.id);
    QCOMPARE(byPayee.value(QStringLiteral("A")).memo, QStringLiteral("m1"));
    QCOMPARE(byPayee.value(QStringLiteral("B")).categoryId, dining->id);
    QCOMPARE(byPayee.value(QStringLiteral("C")).categoryId, dining->id);
    QVERIFY(byPayee.value(QStringLiteral("D")).categoryId != dining->id);
    // An empty cell, and in F a missing one, means no category. Unlike a missing amount, it does
    // not cost the row.
    QVERIFY(byPayee.value(QStringLiteral("E")).categoryId.isEmpty());
    QVERIFY(byPayee.value(QStringLiteral("F")).categoryId.isEmpty());
}

// Each input must end in a normal result with the given number of rows, however broken the file
// is.
void TestImportCsv::badInput_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("imported");

    QTest::newRow("empty file") << QByteArray() << 0;
    QByteArray garbage;
    for (int i = 0; i < 65536; ++i)
        garbage.append(char((i * 7919 + 13) % 256));
    QTest::newRow("binary garbage") << garbage << 0;
    // A payee of three megabytes on one line; its length alone is no reason to refuse the row.
    QTest::newRow("megabyte line") << (QByteArray("h\n01/02/2024,") + QByteArray(3 * 1024 * 1024, 'p')
        + ",1\n") << 1;
    // The open quote takes in everything up to the end of the file, the second row too. What is
    // left has only a date and a payee, so nothing is imported.
    QTest::newRow("unclosed quote") << QByteArray("h\n01/02/2024,\"open,1\n01/03/2024,x,1\n") << 0;
    // The length is passed because the plain constructor would stop at the first NUL and lose the
    // rest of the row.
    QTest::newRow("nul bytes") << QByteArray("h\n01/02/2024,a\0b,1\n", 20) << 1;
}

void TestImportCsv::badInput()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, imported);
    const QString path = writeFile(QStringLiteral("bad.csv"), bytes);
    const ImportService::ImportResult result = m_service->importCsv(path, m_account, Mapping());
    QCOMPARE(result.imported, imported);
    QVERIFY(!result.aborted);
    QCOMPARE(int(rows(m_account).size()), imported);
    // An empty file gives no rows to complain about, so the result has to carry an error of its
    // own.
    if (bytes.isEmpty())
        QVERIFY(!result.errors.isEmpty());
    // Whatever path the import took, it must not leave its transaction open, or later writes would
    // end up inside it.
    QVERIFY(!m_fixture->database()->inTransaction());
}

// The repository announces each inserted row at once, before the commit, so a listener can already
// query the row but is still inside the open transaction.
void TestImportCsv::listenerSeesRowsInsideTransaction()
{
    const QString path = writeFile(QStringLiteral("l.csv"), "h\n01/02/2024,A,1\n01/03/2024,B,2\n");
    int signalCount = 0;
    bool alwaysInside = true;
    int seen = 0;
    // The lambda refers to locals. The signals are sent during importCsv below, while those still
    // exist, and cleanup() destroys the sender afterwards.
    connect(m_transactions.get(), &TransactionRepository::transactionsChanged, this,
        [&](const QString &accountId) {
            ++signalCount;
            // Once false it stays false, so a single signal sent outside the transaction is enough
            // to fail the test.
            alwaysInside = alwaysInside && m_fixture->database()->inTransaction();
            // Overwritten by each signal; after the last one it holds both rows, although neither
            // is committed yet.
            seen = int(m_transactions->findByAccount(accountId).size());
        });
    QCOMPARE(m_service->importCsv(path, m_account, Mapping()).imported, 2);
    QCOMPARE(signalCount, 2);
    QVERIFY(alwaysInside);
    QCOMPARE(seen, 2);
    QVERIFY(!m_fixture->database()->inTransaction());
}

void TestImportCsv::neverWritesOutsideATransaction()
{
    // An SQL transaction opened behind the ledger's back makes the import's
    // own begin fail: it must write nothing rather than row by row.
    const QString path = writeFile(QStringLiteral("t.csv"), "h\n01/02/2024,A,1\n");
    // Goes to the default Qt SQL connection directly, so Database knows nothing of the transaction
    // begun here.
    QSqlDatabase db = QSqlDatabase::database();
    QVERIFY(db.transaction());
    const ImportService::ImportResult result = m_service->importCsv(path, m_account, Mapping());
    // Comes before the checks on the result, because a failed check returns at once and would
    // leave the transaction open for cleanup().
    QVERIFY(db.rollback());
    QVERIFY(result.aborted);
    QCOMPARE(result.imported, 0);
    QVERIFY(rows(m_account).isEmpty());
}

void TestImportCsv::realFiles()
{
    // IMPORT_TEST_DATA is a macro supplied by the build and has to be a string literal, since it
    // is joined to "/" at compile time.
    const QString data = QStringLiteral(IMPORT_TEST_DATA "/");
    Mapping ing;
    ing.payeeColumn = 3;
    ing.amountColumn = 6;
    // No format is given, so the order of day and month has to come from the file's own rows.
    ing.dateFormat.clear();
    const ImportService::ImportResult spanish
        = m_service->importCsv(data + "csv2ofx-ingesp.csv", m_account, ing);
    QCOMPARE(spanish.imported, 10);
    // Looked up by amount, which picks out the rows checked here; rows of equal amount would
    // replace one another in the hash.
    QHash<qint64, Transaction> byAmount;
    for (const Transaction &t : rows(m_account))
        byAmount.insert(t.amount, t);
    QCOMPARE(byAmount.value(283).date, QDate(2022, 3, 24));
    // The file holds day-first dates, so the ambiguous 08/04/2022 is too.
    QCOMPARE(byAmount.value(269).date, QDate(2022, 4, 8));
    QCOMPARE(byAmount.value(-100000).date, QDate(2022, 7, 29));
    // An accented letter comes out right only if the file's encoding was recognised.
    QVERIFY(byAmount.value(283).payee.contains(QStringLiteral("campa\u00F1a")));

    // Latin-1 with CRLF and a trailing comma on every line.
    Mapping extrato;
    extrato.payeeColumn = 2;
    extrato.amountColumn = 5;
    const ImportService::ImportResult brazil
        = m_service->importCsv(data + "reckon-extratofake.csv", m_other, extrato);
    // Lines that repeat date, amount and payee are counted as duplicates, so only the sum is
    // fixed: all 23 are accounted for and none is unreadable.
    QCOMPARE(brazil.imported + brazil.duplicates, 23);
    QCOMPARE(brazil.unparseable, 0);
    bool accented = false;
    for (const Transaction &t : rows(m_other))
        accented = accented || t.payee.contains(QStringLiteral("Transfer\u00EAncia"));
    QVERIFY(accented);

    // Windows-1252 with a dotted year-first date that only a given format reads.
    const Account third = DatabaseFixture::makeAccount(QStringLiteral("Cash"));
    QVERIFY(m_accounts->insert(third));
    const ImportService::ImportResult automatic
        = m_service->importCsv(data + "actual-windows-1252-euro.csv", third.id, Mapping());
    // Nothing is stored in this run, so the second import of the same file below does not meet its
    // own row as a duplicate.
    QCOMPARE(automatic.imported, 0);
    QCOMPARE(automatic.unparseable, 1);
    Mapping dotted;
    dotted.dateFormat = QStringLiteral("yyyy.MM.dd");
    QCOMPARE(m_service->importCsv(data + "actual-windows-1252-euro.csv", third.id, dotted).imported, 1);
    const QList<Transaction> cash = rows(third.id);
    // Windows-1252 has the euro sign at a byte that is a control character in Latin-1, so this
    // payee tells the two encodings apart.
    QCOMPARE(cash.at(0).payee, QStringLiteral("Caf\u00E9 \u20ACR\u00E9my"));
    QCOMPARE(cash.at(0).amount, qint64(10025));

    // Every field quoted, "$" and a thousands comma inside the quotes.
    const Account fourth = DatabaseFixture::makeAccount(QStringLiteral("Schwab"));
    QVERIFY(m_accounts->insert(fourth));
    Mapping schwab;
    schwab.payeeColumn = 4;
    schwab.amountColumn = 7; // the running balance column, to read its "$" amounts
    // The mapping moves payee and amount to columns 4 and 7; each of the four rows has to give a
    // readable amount from its quoted text.
    QCOMPARE(m_service->importCsv(data + "csv2ofx-schwab-checking.csv", fourth.id, schwab).imported, 4);

    // Classic Mac line ends: only a line feed ends a row, so the whole file
    // is one (header) row and nothing is imported.
    const ImportService::ImportResult mac
        = m_service->importCsv(data + "csv2ofx-mint_extra.csv", fourth.id, Mapping());
    QCOMPARE(mac.imported, 0);
    QVERIFY(!mac.aborted);
}

// No widgets are used, so a QCoreApplication is enough and the tests need no display.
QTEST_GUILESS_MAIN(TestImportCsv)
#include "tst_importcsv.moc"
