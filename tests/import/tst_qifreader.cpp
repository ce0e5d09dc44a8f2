/*
 * Runs parseQif and its helper functions on short hand-written records and on sample files, and
 * checks transactions, splits, accounts, categories and the counts of invalid and ignored records.
 * Amounts are compared as whole hundredths in qint64, so no rounding hides in the checks. Small
 * tables test the amount, date and category field readers alone, while the other slots parse whole
 * texts. The last test turns complete results into strings and compares them across different line
 * ends and padding.
 */
#include "ImportTextDecoder.h"
#include "QifReader.h"

#include <QFile>
#include <QTest>

namespace {

// Every field the reader fills, one line per record, to compare results.
QStringList describe(const QifParseResult &result)
{
    QStringList out;
    for (const QifTransaction &t : result.transactions) {
        // All nine texts go into one arg call, which fills the places in a single pass. With
        // chained calls, a payee containing something like %4 would be taken for a place to fill.
        QString line = QStringLiteral("T %1|%2|%3|%4|%5|%6|%7|%8|%9")
                           .arg(t.date.toString(Qt::ISODate), t.payee, QString::number(t.amount), t.memo,
                               t.category, t.transferAccount, t.number, t.security, t.account)
            + QStringLiteral("|%1%2").arg(int(t.cleared)).arg(int(t.reconciled));
        for (const QifSplit &split : t.splits)
            line += QStringLiteral(" S %1|%2|%3|%4").arg(split.category, split.transferAccount, split.memo)
                        .arg(split.amount);
        out << line;
    }
    for (const QifCategory &c : result.categories)
        out << QStringLiteral("C %1|%2|%3").arg(c.name, c.description).arg(int(c.income));
    for (const QifAccount &a : result.accounts)
        out << QStringLiteral("A %1|%2").arg(a.name).arg(int(a.type));
    // This summary line is added even when there are no records, so the list is never empty.
    out << QStringLiteral("invalid %1 ignored %2 order %3")
               .arg(result.invalidRecords)
               .arg(result.ignoredRecords)
               .arg(int(result.dateOrder));
    return out;
}

// An unreadable file gives a default result, because QVERIFY can only be used in a function that
// returns void. A missing sample therefore shows up in the checks of the calling test.
QifParseResult parseFixture(const QString &name)
{
    QFile in(QStringLiteral(IMPORT_TEST_DATA "/") + name);
    if (!in.open(QIODevice::ReadOnly))
        return QifParseResult();
    return parseQif(decodeImportText(in.readAll()));
}

} // namespace

// The slots keep no fields and each builds its own input, so they can run alone or in any order.
class TestQifReader final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void amounts_data();
    void amounts();
    void dates_data();
    void dates();
    void dateOrderDetection();
    void categoryField_data();
    void categoryField();
    void accountsAndSections();
    void splits();
    void splitStateEndsWithRecord();
    void clearedFlags();
    void categoryList();
    void badInput_data();
    void badInput();
    void markers();
    void realFiles();
    void lineEndsAndPadding();
};

void TestQifReader::amounts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qint64>("hundredths");

    QTest::newRow("parentheses") << "(1,234.56)" << true << qint64(-123456);
    // With both separators present, the last one marks the decimals: 1.234,56 is 1234.56, stored
    // as 123456.
    QTest::newRow("european") << "1.234,56" << true << qint64(123456);
    // A single separator followed by exactly three digits groups thousands, whichever sign it is,
    // so 1,234 is 123400. In 12,34 only two digits follow, which makes it a decimal comma and
    // gives 1234.
    QTest::newRow("comma group") << "1,234" << true << qint64(123400);
    QTest::newRow("dot group") << "1.234" << true << qint64(123400);
    QTest::newRow("comma decimal") << "12,34" << true << qint64(1234);
    // The middle group has two digits instead of three, so the text is refused rather than read
    // without its commas.
    QTest::newRow("bad grouping") << "1,23,456" << false << qint64(0);
    QTest::newRow("dollar") << "-$5" << true << qint64(-500);
    // Parentheses and the minus sign each negate, and together they give plus 5.00.
    QTest::newRow("double negative") << "(-5)" << true << qint64(500);
    QTest::newRow("trailing minus") << "5.00-" << false << qint64(0);
    // The third decimal is a 5 and rounds away from zero: 1234.565 becomes 1234.57, and the sign
    // makes it -123457.
    QTest::newRow("half away from zero") << "-1,234.565" << true << qint64(-123457);
    // Rounding happens once, from the full text. Going through 12.345 first would end at 12.35
    // instead of 12.34.
    QTest::newRow("four decimals round down") << "12.3449" << true << qint64(1234);
    QTest::newRow("one dot and three digits groups") << "-12.345" << true << qint64(-1234500);
    QTest::newRow("plus") << "+7.5" << true << qint64(750);
    // Blanks count as padding between digits, and the currency sign is dropped before the comma is
    // judged.
    QTest::newRow("blanks and euro") << "\u20AC 1 000,50" << true << qint64(100050);
    QTest::newRow("lone dot") << "." << false << qint64(0);
    QTest::newRow("letters") << "abc" << false << qint64(0);
    QTest::newRow("empty") << "  " << false << qint64(0);
    QTest::newRow("too large for 64 bits") << "99999999999999999999" << false << qint64(0);
    // This is the highest qint64 value in hundredths, so the range check must let the limit itself
    // through.
    QTest::newRow("largest") << "92233720368547758.07" << true << qint64(9223372036854775807LL);
    QTest::newRow("exponent") << "1e5" << false << qint64(0);
    QTest::newRow("plain") << "-1234.56" << true << qint64(-123456);
    QTest::newRow("plain one decimal") << " 12.3 " << true << qint64(1230);
    QTest::newRow("plain whole") << "+007" << true << qint64(700);
    QTest::newRow("dot without decimals") << "12." << true << qint64(1200);
    QTest::newRow("leading dot") << "-.5" << true << qint64(-50);
    QTest::newRow("sign alone") << "-" << false << qint64(0);
    QTest::newRow("two signs") << "--5" << false << qint64(0);
    // A double cannot hold 123456789012345678 exactly, so this row fails if the amount passes
    // through floating point.
    QTest::newRow("sixteen digits") << "1234567890123456.78" << true << qint64(123456789012345678);
}

void TestQifReader::amounts()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(qint64, hundredths);
    const std::optional<qint64> amount = parseQifAmount(text);
    QCOMPARE(amount.has_value(), valid);
    // Refused texts carry a 0 in the hundredths column that is not compared; reading the empty
    // optional would be undefined.
    if (valid)
        QCOMPARE(*amount, hundredths);
}

void TestQifReader::dates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("order");
    QTest::addColumn<QDate>("date");

    const int mdy = int(QifDateOrder::MonthFirst);
    const int dmy = int(QifDateOrder::DayFirst);
    // The order is stored as int in the table and cast back in dates(). An apostrophe separates
    // pieces just as a slash does.
    QTest::newRow("apostrophe year") << "12/25'05" << mdy << QDate(2005, 12, 25);
    QTest::newRow("short year") << "12/25/05" << mdy << QDate(2005, 12, 25);
    // The same two-digit year rule as the CSV import: 00-49 are 20xx.
    QTest::newRow("two-digit 49") << "12/31/49" << mdy << QDate(2049, 12, 31);
    QTest::newRow("two-digit 50") << "1/1/50" << mdy << QDate(1950, 1, 1);
    QTest::newRow("two-digit 69") << "1/2/69" << mdy << QDate(1969, 1, 2);
    QTest::newRow("two-digit 00") << "2/29/00" << mdy << QDate(2000, 2, 29);
    // A four-digit year in front wins over the order passed in: day first is asked for, yet 03 is
    // still the month.
    QTest::newRow("iso whatever order") << "2024-03-05" << dmy << QDate(2024, 3, 5);
    QTest::newRow("day first") << "25.12.2005" << dmy << QDate(2005, 12, 25);
    // Blanks are removed before the text is split, so the padded day reads as 1. The row "1
    // 2/25/2005" follows the same rule and gets month 12.
    QTest::newRow("padded blanks") << "1/ 1'00" << mdy << QDate(2000, 1, 1);
    QTest::newRow("dotted short") << "10.18.23" << mdy << QDate(2023, 10, 18);
    QTest::newRow("invalid calendar") << "13/45/2020" << mdy << QDate();
    QTest::newRow("two pieces") << "12/25" << mdy << QDate();
    QTest::newRow("letters") << "Jan/2/2020" << mdy << QDate();
    QTest::newRow("empty") << "" << mdy << QDate();
    // The first piece does not fit in an int and must end in no date, not in a wrapped number.
    QTest::newRow("huge number") << "99999999999/1/1" << mdy << QDate();
    QTest::newRow("plain") << "12/25/2005" << mdy << QDate(2005, 12, 25);
    QTest::newRow("leading zeros") << "007/08/2024" << mdy << QDate(2024, 7, 8);
    // The value of a piece counts, not its number of digits: ten digits with leading zeros are
    // still month 12.
    QTest::newRow("ten-digit zeros") << "0000000012/25/2005" << mdy << QDate(2005, 12, 25);
    // An empty piece is skipped, so month, day and year are the first three pieces that hold
    // something. In the next row a fourth piece is ignored.
    QTest::newRow("empty piece") << "12//25/2005" << mdy << QDate(2005, 12, 25);
    QTest::newRow("four pieces") << "12/25/2005/7" << mdy << QDate(2005, 12, 25);
    QTest::newRow("blank inside joins") << "1 2/25/2005" << mdy << QDate(2005, 12, 25);
    // With Auto and a single date, the numbers decide: 25 cannot be a month, so it is the day.
    QTest::newRow("day first by value") << "25/12/2005" << int(QifDateOrder::Auto) << QDate(2005, 12, 25);
    QTest::newRow("trailing letter") << "12/25/2005x" << mdy << QDate();
}

void TestQifReader::dates()
{
    QFETCH(QString, text);
    QFETCH(int, order);
    QFETCH(QDate, date);
    const std::optional<QDate> parsed = parseQifDate(text, QifDateOrder(order));
    // A refused text gives an empty optional, which becomes a null date here and matches the
    // QDate() in the table.
    QCOMPARE(parsed.value_or(QDate()), date);
}

void TestQifReader::dateOrderDetection()
{
    // The order is settled for the whole text before dates are final. 25/02 can only be day first,
    // so the earlier 01/02 becomes 1 February.
    const QifParseResult dayFirst
        = parseQif(QStringLiteral("D01/02/2024\nT1\n^\nD25/02/2024\nT2\n^\n"), QifDateOrder::Auto);
    QCOMPARE(dayFirst.dateOrder, QifDateOrder::DayFirst);
    QCOMPARE(dayFirst.transactions.at(0).date, QDate(2024, 2, 1));

    // Nothing here rules out either order, and then month first is used: 01/02 is 2 January.
    const QifParseResult monthFirst = parseQif(QStringLiteral("D01/02/2024\nT1\n^\n"), QifDateOrder::Auto);
    QCOMPARE(monthFirst.dateOrder, QifDateOrder::MonthFirst);
    QCOMPARE(monthFirst.transactions.at(0).date, QDate(2024, 1, 2));
}

void TestQifReader::categoryField_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("transfer");

    // Everything from the slash on is a class and is dropped, both after a category and after a
    // bracketed account.
    QTest::newRow("class dropped") << "Food:Groceries/Business"
                                   << "Food:Groceries"
                                   << "";
    QTest::newRow("transfer with class") << "[Credit Card]/Travel"
                                         << ""
                                         << "Credit Card";
    QTest::newRow("plain") << " Rent "
                           << "Rent"
                           << "";
    // Without the closing bracket this is no transfer, and the text stays a category with its
    // bracket.
    QTest::newRow("open bracket only") << "[Oops"
                                       << "[Oops"
                                       << "";
}

void TestQifReader::categoryField()
{
    QFETCH(QString, text);
    QFETCH(QString, category);
    QFETCH(QString, transfer);
    // Both outputs start with an old value, so the test also shows that the one that does not
    // apply is emptied and not left as it was.
    QString c = QStringLiteral("old");
    QString t = QStringLiteral("old");
    splitQifCategoryField(text, c, t);
    QCOMPARE(c, category);
    QCOMPARE(t, transfer);
}

void TestQifReader::accountsAndSections()
{
    // The first record stands before any header and has no account. An account block names the
    // account for the records that follow it, until the next block. The last section holds a
    // record with neither date nor amount, one with an impossible date and one with an unreadable
    // amount, none of which becomes a transaction.
    const QString text
        = QStringLiteral("D1/1/2024\nT5\n^\n"
                         "!Account\nNChecking\nTBank\n^\n!Type:Bank\nD1/2/2024\nT-1\n^\nD1/3/2024\nT-2\n^\n"
                         "!Account\nNCHECKING\n^\n!Type:Bank\nD1/4/2024\nT-3\n^\n"
                         "!Type:Memorized\nPRent\nT-5\n^\n^\n"
                         "!Option:AutoSwitch\nX\n^\n!Clear:AutoSwitch\n^\n"
                         "!Type:Class\nNBusiness\n^\n"
                         "!Type:CCard\nQ1\nI2\n^\nD13/45/2020\nT1\n^\nD1/1/2024\nTabc\n^\n");
    const QifParseResult result = parseQif(text);
    QCOMPARE(result.transactions.size(), 4);
    QCOMPARE(result.transactions.at(0).account, QString());
    QCOMPARE(result.transactions.at(1).account, QStringLiteral("Checking"));
    QCOMPARE(result.transactions.at(2).account, QStringLiteral("Checking"));
    // Names that differ only in case count as one account, and the list keeps the first spelling.
    // The transaction keeps the spelling of its own block.
    QCOMPARE(result.transactions.at(3).account, QStringLiteral("CHECKING"));
    QCOMPARE(result.accounts.size(), 1);
    QCOMPARE(result.accounts.at(0).name, QStringLiteral("Checking"));
    QCOMPARE(result.accounts.at(0).type, QifAccountType::Bank);
    // The second ^ after the memorized record and the one after !Clear close records without
    // content, so they add nothing to this count.
    QCOMPARE(result.ignoredRecords, 3); // memorized, option, class
    QCOMPARE(result.invalidRecords, 2); // the Q/I record counts nowhere

    // Outer blanks and letter case do not matter in a header.
    QCOMPARE(classifyQifHeader(QStringLiteral(" !type:CAT ")), QifSection::CategoryList);
    QCOMPARE(classifyQifHeader(QStringLiteral("!Type:Prices")), QifSection::Ignored);
    // An unknown name after !Type: is still read as transactions, so its records are not lost. A
    // header without Type: falls under Other.
    QCOMPARE(classifyQifHeader(QStringLiteral("!Type:Weird")), QifSection::Transactions);
    QCOMPARE(classifyQifHeader(QStringLiteral("!Foo")), QifSection::Other);
    QCOMPARE(qifAccountType(QStringLiteral("!Type:Oth L")), QifAccountType::OthL);
    // A type that is not recognised falls back to Bank.
    QCOMPARE(qifAccountType(QStringLiteral("!Type:Port")), QifAccountType::Bank);
}

void TestQifReader::splits()
{
    // An S line opens a split, and the E and $ lines after it belong to that split until the next
    // S. The -750 comes before any S, so it is the amount of the whole record, and the legs of
    // -500 and -250 add up to it.
    const QifParseResult result = parseQif(QStringLiteral(
        "!Type:Bank\nD3/1/2024\n$-750\nPLandlord\nS[Savings]\nERent share\n$-500\nSFood\n$-250\n^\n"));
    QCOMPARE(result.transactions.size(), 1);
    const QifTransaction &t = result.transactions.at(0);
    QCOMPARE(t.amount, qint64(-75000)); // $ before any S is the amount
    QCOMPARE(t.splits.size(), 2);
    QCOMPARE(t.splits.at(0).transferAccount, QStringLiteral("Savings"));
    QCOMPARE(t.splits.at(0).category, QString());
    QCOMPARE(t.splits.at(0).memo, QStringLiteral("Rent share"));
    QCOMPARE(t.splits.at(0).amount, qint64(-50000));
    QCOMPARE(t.splits.at(1).category, QStringLiteral("Food"));
    QCOMPARE(t.splits.at(1).amount, qint64(-25000));
}

void TestQifReader::splitStateEndsWithRecord()
{
    // The second record has no S line: its $ and E lines are its own.
    const QifParseResult result = parseQif(QStringLiteral(
        "!Type:Bank\nD3/1/2024\nT-10\nSFood\n$-10\n^\nD3/2/2024\n$-20\nEnot a split\nMmemo\n^\n"
        "!Type:Bank\nD3/3/2024\nT-5\nSFood\n$-5\n!Type:Bank\nD3/4/2024\n$-7\n"));
    // Two records end with ^, the third is closed by the header that follows it, and the fourth by
    // the end of the text.
    QCOMPARE(result.transactions.size(), 4);
    // If the split of the first record were still open, this $ line would go to it and the amount
    // would be missing here.
    QCOMPARE(result.transactions.at(1).amount, qint64(-2000));
    QVERIFY(result.transactions.at(1).splits.isEmpty());
    // An E line outside a split is ignored, so the memo comes from the M line alone.
    QCOMPARE(result.transactions.at(1).memo, QStringLiteral("memo"));
    QCOMPARE(result.transactions.at(2).amount, qint64(-500));
    QCOMPARE(result.transactions.at(2).splits.size(), 1);
    QCOMPARE(result.transactions.at(3).amount, qint64(-700));
    QVERIFY(result.transactions.at(3).splits.isEmpty());
    // The record after a header that ended a split record, with no final ^.
    const QifParseResult tail
        = parseQif(QStringLiteral("D3/3/2024\nT-5\nSFood\n$-5\n!Type:Bank\nD3/4/2024\n$-7"));
    // Both records lack their ^, and the last line has no line feed either; the end of the text
    // must still close it.
    QCOMPARE(tail.transactions.size(), 2);
    QCOMPARE(tail.transactions.at(1).amount, qint64(-700));
    QVERIFY(tail.transactions.at(1).splits.isEmpty());
}

void TestQifReader::clearedFlags()
{
    const QifParseResult result = parseQif(QStringLiteral(
        "D1/1/2024\nT1\nCX\n^\nD1/1/2024\nT1\nCR\n^\nD1/1/2024\nT1\nC\n^\nD1/1/2024\nT1\nC*\n^"));
    QCOMPARE(result.transactions.size(), 4);
    // X marks a record as cleared only, while R in the next one sets both flags. A C line without
    // a value sets neither, and * means cleared.
    QVERIFY(result.transactions.at(0).cleared && !result.transactions.at(0).reconciled);
    QVERIFY(result.transactions.at(1).cleared && result.transactions.at(1).reconciled);
    QVERIFY(!result.transactions.at(2).cleared);
    QVERIFY(result.transactions.at(3).cleared);
}

void TestQifReader::categoryList()
{
    const QifParseResult result
        = parseQif(QStringLiteral("!Type:Cat\nNFood\nDGroceries\nE\n^\nNSalary\nI\n^\nDno name\n^\n"));
    QCOMPARE(result.categories.size(), 2);
    QCOMPARE(result.categories.at(0).name, QStringLiteral("Food"));
    QCOMPARE(result.categories.at(0).description, QStringLiteral("Groceries"));
    QVERIFY(!result.categories.at(0).income);
    QVERIFY(result.categories.at(1).income);
    QVERIFY(result.transactions.isEmpty());
}

void TestQifReader::badInput_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("transactions");
    QTest::addColumn<int>("invalid");

    QTest::newRow("empty") << QByteArray() << 0 << 0;
    QByteArray garbage;
    // As 131 is odd, the 4096 bytes pass through all 256 values 16 times, zero bytes and line ends
    // included, and are the same on each run.
    for (int i = 0; i < 4096; ++i)
        garbage.append(char((i * 131 + 7) % 256));
    // The -1 tells badInput() not to check the invalid count; only the absence of transactions
    // matters for this input.
    QTest::newRow("binary garbage") << garbage << 0 << -1;
    // The record is cut off inside the payee, but date and amount are already there, so it counts
    // as a transaction.
    QTest::newRow("truncated record") << QByteArray("!Type:Bank\nD1/1/2024\nT-5\nPHalf") << 1 << 0;
    // Neither header is known, yet the records under both are still read as transactions.
    QTest::newRow("unknown header") << QByteArray(
        "!Type:Unknown\nD1/1/2024\nT-5\n^\n!Nonsense\nD1/2/2024\nT1\n^")
                                    << 2 << 0;
    // One payee line of 4 MiB must parse like a short one.
    QTest::newRow("megabyte line") << (QByteArray("D1/1/2024\nT1\nP") + QByteArray(4 * 1024 * 1024, 'x')
        + "\n^\n") << 1 << 0;
    // The record has an amount but an impossible date, so it is counted as invalid and not kept.
    QTest::newRow("invalid date") << QByteArray("D99/99/9999\nT1\n^\n") << 0 << 1;
}

void TestQifReader::badInput()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, transactions);
    QFETCH(int, invalid);
    const QifParseResult result = parseQif(decodeImportText(bytes));
    QCOMPARE(int(result.transactions.size()), transactions);
    if (invalid >= 0)
        QCOMPARE(result.invalidRecords, invalid);
}

void TestQifReader::markers()
{
    // The marker is plain text at the start of a memo, so the transfer account can be read back
    // from the memo later. Parsing also removes the blank between marker and memo.
    const QString memo = transferMarker(QStringLiteral("Savings")) + QStringLiteral(" rent");
    QCOMPARE(memo, QStringLiteral("[\u2192 Savings] rent"));
    const std::optional<TransferMarker> marker = parseTransferMarker(memo);
    QVERIFY(marker);
    QCOMPARE(marker->accountName, QStringLiteral("Savings"));
    QCOMPARE(marker->remainingMemo, QStringLiteral("rent"));
    // A marker counts only with an account name inside, at the very start of the memo, and with
    // its closing bracket. These three texts each break one of those rules.
    QVERIFY(!parseTransferMarker(transferMarker(QString())));
    QVERIFY(!parseTransferMarker(QStringLiteral("rent [\u2192 Savings]")));
    QVERIFY(!parseTransferMarker(QStringLiteral("[\u2192 Savings")));

    QifTransaction opening;
    opening.account = QStringLiteral("Checking");
    opening.transferAccount = QStringLiteral("checking");
    // The names are compared without regard to case, so a record that transfers to its own account
    // is found even when the spelling differs.
    QVERIFY(isSelfTransfer(opening));
}

void TestQifReader::realFiles()
{
    // Split with a transfer leg and a padded date with an apostrophe year.
    const QifParseResult split = parseFixture(QStringLiteral("quiffen-test_split.qif"));
    // The counts are checked first because QCOMPARE leaves the test on failure, which keeps the
    // at() calls below within range.
    QCOMPARE(split.transactions.size(), 1);
    QCOMPARE(split.transactions.at(0).date, QDate(2000, 1, 1));
    QCOMPARE(split.transactions.at(0).amount, qint64(-1000));
    QCOMPARE(split.transactions.at(0).splits.size(), 2);
    QCOMPARE(split.transactions.at(0).splits.at(0).transferAccount, QStringLiteral("An Account"));

    // Day-first file with an ambiguous 02/01/2018.
    const QifParseResult override = parseFixture(QStringLiteral("quiffen-test_category_override.qif"));
    // The file is read with the default order, so the reader must find day first from the other
    // dates in it.
    QCOMPARE(override.dateOrder, QifDateOrder::DayFirst);
    QCOMPARE(override.transactions.size(), 4);
    QCOMPARE(override.transactions.at(2).date, QDate(2018, 1, 2));
    QVERIFY(override.transactions.at(2).cleared);

    // A desktop export: Latin-1, CRLF, dotted short dates, a self-transfer
    // opening balance, class and category lists and memorized records.
    const QifParseResult desktop = parseFixture(QStringLiteral("quiffen-test_FMQifTest2023-10-18.qif"));
    QCOMPARE(desktop.transactions.size(), 2);
    QCOMPARE(desktop.accounts.size(), 1);
    QCOMPARE(desktop.accounts.at(0).name, QStringLiteral("KD-Bank Berlin"));
    QVERIFY(isSelfTransfer(desktop.transactions.at(0)));
    QCOMPARE(desktop.transactions.at(1).date, QDate(2023, 10, 18));
    QCOMPARE(desktop.transactions.at(1).splits.size(), 2);
    QCOMPARE(desktop.transactions.at(1).splits.at(0).category, QStringLiteral("Donation"));
    // For the long lists a lower bound is enough to show that the sections were recognised.
    QVERIFY(desktop.categories.size() > 10);
    QVERIFY(desktop.ignoredRecords > 0);

    // Four account blocks, the last repeating Cash.
    const QifParseResult xero = parseFixture(QStringLiteral("csv2ofx-xero.qif"));
    QCOMPARE(xero.transactions.size(), 5);
    QCOMPARE(xero.accounts.size(), 3);
    QCOMPARE(xero.accounts.at(1).type, QifAccountType::Cash);
    // 14900000 hundredths are 149,000.00.
    QCOMPARE(xero.transactions.at(0).amount, qint64(14900000));

    // A lone full stop before exactly three digits is a group separator,
    // so -12.345 reads as -12,345.00; 26 is 2026.
    const QifParseResult threeDp = parseFixture(QStringLiteral("actual-data-3dp.qif"));
    QCOMPARE(threeDp.transactions.at(0).amount, qint64(-1234500));
    QCOMPARE(threeDp.transactions.at(0).date, QDate(2026, 9, 26));

    // ISO dates inside QIF and a record without a payee.
    const QifParseResult iso = parseFixture(QStringLiteral("csv2ofx-ubs-ch-fr.qif"));
    QVERIFY(!iso.transactions.isEmpty());
    QCOMPARE(iso.transactions.at(0).date.year(), 2019);

    // Comment lines, an account list opened by a bare ^, an unknown type.
    const QifParseResult unknown = parseFixture(QStringLiteral("quiffen-test_unknown_account_type.qif"));
    // Its one investment record has no amount line, so it counts as invalid.
    QCOMPARE(unknown.transactions.size(), 0);
    QCOMPARE(unknown.invalidRecords, 1);
    QVERIFY(unknown.accounts.isEmpty());
}

void TestQifReader::lineEndsAndPadding()
{
    // The same records with LF, CRLF and lone CR line ends, byte order
    // marks, blank lines and white space around codes and values.
    const QStringList lines { QStringLiteral("!Type:Cat"), QStringLiteral("NFood"), QStringLiteral("DGroceries"),
        QStringLiteral("^"), QStringLiteral("!Account"), QStringLiteral("NChecking"), QStringLiteral("^"),
        QStringLiteral("!Type:CCard"), QStringLiteral("D25/12/2024"), QStringLiteral("T-1,234.50"),
        QStringLiteral("PCorner shop"), QStringLiteral("MWeekly run"), QStringLiteral("N1001"),
        QStringLiteral("CR"), QStringLiteral("LFood:Groceries/Home"), QStringLiteral("^"),
        QStringLiteral("D3/1/2025"), QStringLiteral("$-750"), QStringLiteral("S[Savings]"),
        QStringLiteral("ERent share"), QStringLiteral("$-500"), QStringLiteral("SFood"), QStringLiteral("$-250"),
        QStringLiteral("^"), QStringLiteral("!Type:Memorized"), QStringLiteral("PRent"), QStringLiteral("^"),
        QStringLiteral("!Type:Bank"), QStringLiteral("D1/2/2025"), QStringLiteral("T5"), QStringLiteral("L[ Savings ]") };
    // The plain version with line feeds gives the reference, so the loop below compares the reader
    // with itself and not with values written by hand.
    const QStringList expected = describe(parseQif(lines.join(QLatin1Char('\n'))));
    // One category, one account, three transactions and the summary line make six. The count
    // guards against a reference that is empty, which would let the loop pass without testing
    // anything.
    QCOMPARE(expected.size(), 6);

    // The last two ends also leave an empty line after each line, which must not close or start a
    // record.
    const QString ends[] = { QStringLiteral("\r\n"), QStringLiteral("\r"), QStringLiteral("\n\n"),
        QStringLiteral("\r\r\n") };
    for (const QString &end : ends) {
        QString padded;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QString &line = lines.at(i);
            QString value = line.mid(1);
            // Codes get blanks between their letter and the value. Header lines are padded only on
            // the outside, so the text after the exclamation mark stays whole.
            if (!line.startsWith(QLatin1Char('!')))
                value = QStringLiteral(" \t") + value + QStringLiteral("  ");
            // Every third line, starting with the first, begins with a byte order mark in front of
            // its blanks, so marks also turn up in the middle of the text. The last line gets a
            // line end too, unlike in the reference.
            padded += (i % 3 == 0 ? QStringLiteral("\uFEFF") : QString()) + QStringLiteral("  ") + line.at(0) + value
                + QStringLiteral(" \t") + end;
        }
        QCOMPARE(describe(parseQif(padded)), expected);
    }
}

QTEST_GUILESS_MAIN(TestQifReader)
#include "tst_qifreader.moc"
