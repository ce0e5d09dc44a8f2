/*
 * Checks the figures of the financial reports against a small ledger whose totals can be worked
 * out by hand. The ledger is written anew for each test function and data row, and the tests read
 * it through the report service, some after adding rows or changing stored flags. Amounts are
 * whole minor units with a sign, so 150.00 paid out is -15000. The expected values are mostly
 * written as sums of single ledger amounts, which shows which entries a report counts; a change to
 * the ledger therefore affects many tests at once.
 */
#include "Account.h"
#include "AccountRepository.h"
#include "Category.h"
#include "CategoryRepository.h"
#include "Database.h"
#include "DatabaseFixture.h"
#include "ReportService.h"
#include "SplitLine.h"
#include "SplitLineRepository.h"
#include "Transaction.h"
#include "TransactionRepository.h"

#include <QSqlQuery>
#include <QTest>
#include <QUuid>

#include <memory>

// A small ledger: two live accounts and a deleted one, categories with two
// "Maintenance" children, a tax-relevant one, a split payment and a transfer.
class TestReportService final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QTest calls this once, before the first init().
    void initTestCase() { TestEnvironment::pinLocaleAndTimeZone(); }
    void init();
    void cleanup();

    void accountSummary();
    void cashFlowCountsTransfersIncomeDoesNot();
    void periodBoundsAreInclusive();
    void categorySpending();
    void categorySpendingOfOneAccount();
    void payeeSummary();
    void taxReportCountsSplitLines();
    void transactionReport();
    void yearOverYear();
    void openingBalanceIsNeitherIncomeNorSpending_data();
    void openingBalanceIsNeitherIncomeNorSpending();
    void oneFigurePerCurrency();
    void anyNonZeroFlagCounts();
    void emptyPeriodAndInvalidDates();
    void toCsv_data();
    void toCsv();

private:
    // Stores one transaction and returns it, so that a test can change it further or delete it by
    // id.
    Transaction add(const Account &account, const QDate &date, const QString &payee, qint64 amount,
        const QString &categoryId = QString());
    QString addCategory(const QString &name, const QString &parentId = QString(), bool tax = false,
        const QString &taxKey = QString(), CategoryType type = CategoryType::Expense);

    // The repositories and the report service work on the database owned by the fixture, which
    // therefore comes first here and is released last.
    std::unique_ptr<DatabaseFixture> m_fixture;
    std::unique_ptr<AccountRepository> m_accounts;
    std::unique_ptr<TransactionRepository> m_transactions;
    std::unique_ptr<CategoryRepository> m_categories;
    std::unique_ptr<SplitLineRepository> m_splits;
    std::unique_ptr<ReportService> m_reports;
    Account m_checking;
    Account m_card;
    Account m_closed;
    QString m_groceries;
    QString m_housingMaintenance;
    QString m_carMaintenance;
    QString m_charity;
    QString m_salary;
};

// A failed insert ends the whole run through qFatal(). QVERIFY is no use here, because on failure
// it executes a plain return, which a function with a result does not allow.
Transaction TestReportService::add(
    const Account &account, const QDate &date, const QString &payee, qint64 amount, const QString &categoryId)
{
    Transaction t = DatabaseFixture::makeTransaction(account.id, date, payee, amount);
    t.categoryId = categoryId;
    if (!m_transactions->insert(t))
        qFatal("insert failed");
    return t;
}

// Returns the id of the stored category, which serves as the parent id of a child or as the
// category id of a transaction.
QString TestReportService::addCategory(
    const QString &name, const QString &parentId, bool tax, const QString &taxKey, CategoryType type)
{
    Category c = DatabaseFixture::makeCategory(name, type, parentId);
    c.isTaxRelevant = tax;
    c.taxCategory = taxKey;
    if (!m_categories->insert(c))
        qFatal("category insert failed");
    return c.id;
}

// Builds the ledger on which the expected sums rest. Some steps depend on order: accounts and
// categories precede the transactions that name them, and the closed account is deleted after its
// transaction is stored.
void TestReportService::init()
{
    m_fixture = std::make_unique<DatabaseFixture>();
    QVERIFY(m_fixture->isValid());
    Database *db = m_fixture->database();
    m_accounts = std::make_unique<AccountRepository>(db);
    m_transactions = std::make_unique<TransactionRepository>(db);
    m_categories = std::make_unique<CategoryRepository>(db);
    m_splits = std::make_unique<SplitLineRepository>(db);
    m_reports = std::make_unique<ReportService>(db);

    // The opening balance of 100000 belongs to the account itself and is not a transaction, so it
    // appears in the account summary but not in the period reports.
    m_checking = DatabaseFixture::makeAccount(QStringLiteral("Checking"), 100000);
    m_checking.sortOrder = 1;
    m_card = DatabaseFixture::makeAccount(QStringLiteral("Card"));
    m_card.type = AccountType::CreditCard;
    // The card is inserted second but sorts first. The summary tests therefore see the sort order
    // and not the order of insertion, and rely on row 0 being the card and row 1 checking.
    m_card.sortOrder = 0;
    m_closed = DatabaseFixture::makeAccount(QStringLiteral("Closed"));
    m_closed.sortOrder = 2;
    QVERIFY(m_accounts->insert(m_checking));
    QVERIFY(m_accounts->insert(m_card));
    QVERIFY(m_accounts->insert(m_closed));

    m_groceries = addCategory(QStringLiteral("Groceries"));
    const QString housing = addCategory(QStringLiteral("Housing"));
    const QString transport = addCategory(QStringLiteral("Transportation"));
    // Two categories share one name under different parents. Reports that group by name put them
    // in one row, -20000 and -30000 together.
    m_housingMaintenance = addCategory(QStringLiteral("Maintenance"), housing);
    m_carMaintenance = addCategory(QStringLiteral("Maintenance"), transport);
    m_charity = addCategory(
        QStringLiteral("Charitable Donations"), QString(), true, QStringLiteral("charitable_contributions"));
    m_salary = addCategory(QStringLiteral("Salary"), QString(), false, QString(), CategoryType::Income);

    const QDate jan(2024, 1, 10);
    const QDate feb(2024, 2, 5);
    add(m_checking, jan, QStringLiteral("Brightpath"), 300000, m_salary); // cleared below
    add(m_checking, jan, QStringLiteral("Market"), -5000, m_groceries);
    add(m_checking, feb, QStringLiteral("Market"), -7000, m_groceries);
    // Differs from the payee above in its first letter alone, to show whether payees are grouped
    // with regard to case.
    add(m_checking, feb, QStringLiteral("market"), -100, m_groceries);
    add(m_checking, feb, QStringLiteral("Market"), 1500, m_groceries); // a refund
    add(m_checking, feb, QStringLiteral("Plumber"), -20000, m_housingMaintenance);
    add(m_card, feb, QStringLiteral("Garage"), -30000, m_carMaintenance);
    // No category is given, so this amount lands under "Uncategorized".
    add(m_card, feb, QStringLiteral("Corner shop"), -900);
    add(m_checking, feb, QStringLiteral("Church"), -10000, m_charity);
    // Sets the flag directly in the table, through Qt's default connection. The salary thus
    // becomes the one cleared transaction of the ledger.
    QVERIFY(
        QSqlQuery().exec(QStringLiteral("UPDATE transactions SET cleared = 1 WHERE payee = 'Brightpath'")));

    // A deleted transaction never counts.
    Transaction deleted = add(m_checking, feb, QStringLiteral("Market"), -99999, m_groceries);
    QVERIFY(m_transactions->softDelete(deleted.id));

    // A split payment of 150.00: 100.00 charity, 50.00 groceries; its own
    // category is empty.
    Transaction split = DatabaseFixture::makeTransaction(m_checking.id, feb, QStringLiteral("Fair"), -15000);
    // The flag tells the reports to take categories from the split lines. The payment and its
    // lines hold the same money, so a category report must count one or the other, not both.
    split.isSplit = true;
    QVERIFY(m_transactions->insert(split));
    // The two lines add up to the payment: -10000 and -5000 make -15000.
    for (const auto &[category, amount] : { std::pair<QString, qint64> { m_charity, -10000 },
             std::pair<QString, qint64> { m_groceries, -5000 } }) {
        SplitLine line;
        line.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        line.transactionId = split.id;
        line.categoryId = category;
        line.amount = amount;
        line.createdAt = QDateTime::currentDateTimeUtc();
        line.updatedAt = line.createdAt;
        QVERIFY(m_splits->insert(line));
    }

    // A transfer of 250.00 from checking to the card in March.
    Transaction out = DatabaseFixture::makeTransaction(
        m_checking.id, QDate(2024, 3, 1), QStringLiteral("Transfer to Card"), -25000);
    Transaction in = DatabaseFixture::makeTransaction(
        m_card.id, QDate(2024, 3, 1), QStringLiteral("Transfer from Checking"), 25000);
    // Each leg needs the id of the other, so both are created first, then linked, and stored last.
    out.transferLinkId = in.id;
    out.transferDestAccountId = m_card.id;
    in.transferLinkId = out.id;
    in.transferDestAccountId = m_checking.id;
    QVERIFY(m_transactions->insert(out));
    QVERIFY(m_transactions->insert(in));

    // A live transaction of an account deleted afterwards still counts.
    add(m_closed, QDate(2024, 3, 2), QStringLiteral("Old shop"), -4000, m_groceries);
    QVERIFY(m_accounts->softDelete(m_closed.id));
}

// Releases the objects that use the database before the fixture that owns it.
void TestReportService::cleanup()
{
    m_reports.reset();
    m_splits.reset();
    m_categories.reset();
    m_transactions.reset();
    m_accounts.reset();
    m_fixture.reset();
}

// The deleted account is missing, which leaves two rows. The uncleared sum of checking is -80600,
// and with 400000 cleared its balance is 319400.
void TestReportService::accountSummary()
{
    const QList<ReportService::AccountSummaryRow> rows = m_reports->accountSummary();
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(0).name, QStringLiteral("Card"));
    QCOMPARE(rows.at(0).accountType, QStringLiteral("credit_card"));
    QCOMPARE(rows.at(0).cleared, qint64(0));
    QCOMPARE(rows.at(0).uncleared, qint64(-30000 - 900 + 25000));
    QCOMPARE(rows.at(0).balance, qint64(-30000 - 900 + 25000));
    QCOMPARE(rows.at(1).name, QStringLiteral("Checking"));
    // The split payment counts here with its full -15000, since an account is concerned with the
    // payment and not with its categories. The deleted transaction of -99999 is left out.
    const qint64 uncleared = -5000 - 7000 - 100 + 1500 - 20000 - 10000 - 15000 - 25000;
    // The opening balance counts as cleared, next to the cleared salary.
    QCOMPARE(rows.at(1).cleared, qint64(100000 + 300000));
    QCOMPARE(rows.at(1).uncleared, uncleared);
    QCOMPARE(rows.at(1).balance, qint64(100000 + 300000) + uncleared);
}

// Compares two monthly reports over the same period. Cash flow includes both legs of the March
// transfer, 25000 in and 25000 out; income and expenses leaves them out, so March keeps just the
// -4000 of the old shop.
void TestReportService::cashFlowCountsTransfersIncomeDoesNot()
{
    const QDate from(2024, 1, 1);
    const QDate to(2024, 12, 31);
    const QList<ReportService::MonthRow> flow = m_reports->cashFlow(from, to);
    QCOMPARE(flow.size(), 3);
    QCOMPARE(flow.at(0).month, QStringLiteral("2024-01"));
    QCOMPARE(flow.at(0).inflow, qint64(300000));
    // Outflow keeps its negative sign, so net is the sum of both figures: 300000 and -5000 give
    // 295000.
    QCOMPARE(flow.at(0).outflow, qint64(-5000));
    QCOMPARE(flow.at(0).net, qint64(295000));
    QCOMPARE(flow.at(2).month, QStringLiteral("2024-03"));
    QCOMPARE(flow.at(2).inflow, qint64(25000));
    QCOMPARE(flow.at(2).outflow, qint64(-25000 - 4000));

    const QList<ReportService::MonthRow> income = m_reports->incomeVsExpenses(from, to);
    QCOMPARE(income.size(), 3);
    QCOMPARE(income.at(2).inflow, qint64(0));
    QCOMPARE(income.at(2).outflow, qint64(-4000));
    QCOMPARE(income.at(1).outflow, qint64(-7000 - 100 - 20000 - 30000 - 900 - 10000 - 15000));
    // The refund counts as money coming in and is not set off against the outflow.
    QCOMPARE(income.at(1).inflow, qint64(1500));

    const QList<ReportService::MonthRow> card = m_reports->cashFlow(from, to, m_card.id);
    // A month without transactions gets no row. The card has none in January, so index 1 is March
    // here, while it is February in the lists above.
    QCOMPARE(card.size(), 2);
    QCOMPARE(card.at(1).inflow, qint64(25000));
}

// A transaction on the first or the last day of the period belongs to it. The single day of 10
// January gives two rows, the gap up to 4 February none, and the span up to 5 February adds that
// day's eight rows for a total of ten.
void TestReportService::periodBoundsAreInclusive()
{
    const QList<ReportService::TransactionRow> rows
        = m_reports->transactionReport(QDate(2024, 1, 10), QDate(2024, 1, 10));
    QCOMPARE(rows.size(), 2);
    QVERIFY(m_reports->transactionReport(QDate(2024, 1, 11), QDate(2024, 2, 4)).isEmpty());
    QCOMPARE(m_reports->transactionReport(QDate(2024, 1, 1), QDate(2024, 2, 5)).size(), 10);
}

// Spending adds up negative amounts alone. That is why the salary has no row, and why the transfer
// shows its outgoing leg but not the incoming one.
void TestReportService::categorySpending()
{
    const QList<ReportService::CategoryAmountRow> rows
        = m_reports->categorySpending(QDate(2024, 1, 1), QDate(2024, 12, 31));
    QHash<QString, qint64> byName;
    // insert() replaces an earlier entry with the same name. The check for four rows below makes
    // sure that no name came twice and was hidden that way.
    for (const ReportService::CategoryAmountRow &row : rows)
        byName.insert(row.category, row.amount);
    // The refund does not reduce groceries; the split adds its 50.00 line.
    QCOMPARE(byName.value(QStringLiteral("Groceries")), qint64(-5000 - 7000 - 100 - 5000 - 4000));
    QCOMPARE(byName.value(QStringLiteral("Maintenance")), qint64(-50000));
    QCOMPARE(byName.value(QStringLiteral("Charitable Donations")), qint64(-20000));
    // The transfer leg out of checking is spending without a category.
    QCOMPARE(byName.value(QStringLiteral("Uncategorized")), qint64(-900 - 25000));
    QVERIFY(!byName.contains(QStringLiteral("Salary")));
    QCOMPARE(rows.size(), 4);
    // The largest spending comes first, which for negative amounts means ascending order: -50000,
    // -25900, -21100, -20000.
    QCOMPARE(rows.first().category, QStringLiteral("Maintenance"));
    for (int i = 1; i < rows.size(); ++i)
        QVERIFY(rows.at(i - 1).amount <= rows.at(i).amount);
}

// The card has paid the garage and the corner shop. The 25000 it received in March is positive and
// so does not reduce its uncategorized -900.
void TestReportService::categorySpendingOfOneAccount()
{
    const QList<ReportService::CategoryAmountRow> rows
        = m_reports->categorySpending(QDate(2024, 1, 1), QDate(2024, 12, 31), m_card.id);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(0).category, QStringLiteral("Maintenance"));
    QCOMPARE(rows.at(0).amount, qint64(-30000));
    QCOMPARE(rows.at(1).category, QStringLiteral("Uncategorized"));
    QCOMPARE(rows.at(1).amount, qint64(-900));
}

// Rows are ordered by total, the most negative first: the plumber with -20000 leads and "market"
// with -100 comes last. The two spellings of the market stay apart, which makes five rows.
void TestReportService::payeeSummary()
{
    const QList<ReportService::PayeeRow> rows
        = m_reports->payeeSummary(QDate(2024, 2, 1), QDate(2024, 2, 29), m_checking.id);
    QCOMPARE(rows.size(), 5);
    QCOMPARE(rows.at(0).payee, QStringLiteral("Plumber"));
    QCOMPARE(rows.last().payee, QStringLiteral("market"));
    bool sawMarket = false;
    for (const ReportService::PayeeRow &row : rows) {
        if (row.payee == QLatin1String("Market")) {
            sawMarket = true;
            // Unlike category spending, a payee's total includes refunds: -7000 and 1500 give
            // -5500 from two transactions.
            QCOMPARE(row.total, qint64(-7000 + 1500));
            QCOMPARE(row.count, 2);
        }
    }
    // Without this check the test would pass even if the payee were missing, as the comparisons in
    // the loop would not run.
    QVERIFY(sawMarket);
}

// The total of -20000 comes from two sources: the church payment, which has the category itself,
// and the charity line of the split payment. The other 5000 of that payment are groceries and must
// not appear.
void TestReportService::taxReportCountsSplitLines()
{
    // A deleted category still lends its name and its tax flag.
    QVERIFY(m_categories->softDelete(m_charity));
    const QList<ReportService::TaxRow> rows = m_reports->taxReport(QDate(2024, 1, 1), QDate(2024, 12, 31));
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.at(0).category, QStringLiteral("Charitable Donations"));
    QCOMPARE(rows.at(0).taxCategory, QStringLiteral("charitable_contributions"));
    QCOMPARE(rows.at(0).amount, qint64(-10000 - 10000));
}

void TestReportService::transactionReport()
{
    const QList<ReportService::TransactionRow> all
        = m_reports->transactionReport(QDate(2024, 2, 5), QDate(2024, 2, 5), m_checking.id);
    // Checking has six live transactions on this day; the two card payments and the deleted one
    // are missing. Within the day they are ordered by payee, so "Church" comes before "Fair".
    QCOMPARE(all.size(), 6);
    QCOMPARE(all.at(0).payee, QStringLiteral("Church"));
    QCOMPARE(all.at(0).account, QStringLiteral("Checking"));
    QCOMPARE(all.at(0).category, QStringLiteral("Charitable Donations"));
    QCOMPARE(all.at(0).date, QDate(2024, 2, 5));
    QCOMPARE(all.at(1).payee, QStringLiteral("Fair"));
    // Without a category filter a split payment is listed once as a whole, and it has no category
    // of its own.
    QVERIFY(all.at(1).category.isEmpty());
    QVERIFY(all.at(1).memo.isEmpty());

    // The category filter finds the split payment by its groceries line, with
    // that line's share, as the category totals count it.
    const QList<ReportService::TransactionRow> groceries
        = m_reports->transactionReport(QDate(2024, 1, 1), QDate(2024, 12, 31), QString(), m_groceries);
    QCOMPARE(groceries.size(), 6);
    // Rows run from the oldest to the newest, so the March purchase is last. Its account was
    // deleted, but its name is still shown.
    QCOMPARE(groceries.last().account, QStringLiteral("Closed"));
    qint64 listed = 0;
    // Adds up the list to compare it with the category total. If the split payment were listed
    // with its full -15000 instead of its share, the two reports would disagree.
    for (const ReportService::TransactionRow &row : groceries) {
        listed += row.amount;
        if (row.payee == QLatin1String("Fair")) {
            QCOMPARE(row.amount, qint64(-5000));
            QCOMPARE(row.category, QStringLiteral("Groceries"));
        }
    }
    qint64 spent = 0;
    for (const ReportService::CategoryAmountRow &row :
        m_reports->categorySpending(QDate(2024, 1, 1), QDate(2024, 12, 31))) {
        if (row.category == QLatin1String("Groceries"))
            spent = row.amount;
    }
    // The list comes to -19600 with the refund of 1500 in it. Taking that out gives -21100, the
    // amount spent.
    QCOMPARE(listed - 1500, spent); // spending leaves out the refund
    const QList<ReportService::TransactionRow> both
        = m_reports->transactionReport(QDate(2024, 1, 1), QDate(2024, 12, 31), m_checking.id, m_groceries);
    // Both filters apply together: the purchase on the closed account drops out of the six.
    QCOMPARE(both.size(), 5);
}

// Each row runs the whole test with one spelling of the payee, since the stored text depends on
// the language in which the account was created.
void TestReportService::openingBalanceIsNeitherIncomeNorSpending_data()
{
    QTest::addColumn<QString>("payee");
    // The payee the new-account form writes, in each interface language.
    QTest::newRow("en") << QStringLiteral("Opening Balance");
    QTest::newRow("de") << QStringLiteral("Anfangssaldo");
    QTest::newRow("es") << QStringLiteral("Saldo inicial");
    QTest::newRow("fr") << QStringLiteral("Solde initial");
    QTest::newRow("ja") << QStringLiteral("\u958B\u59CB\u6B8B\u9AD8");
}

// The money an account starts with was neither earned nor spent in the
// period: income, spending and the tax report leave it out.
void TestReportService::openingBalanceIsNeitherIncomeNorSpending()
{
    QFETCH(QString, payee);
    const QDate jan(2024, 1, 2);
    Account savings = DatabaseFixture::makeAccount(QStringLiteral("Savings"));
    QVERIFY(m_accounts->insert(savings));
    Transaction opening = add(savings, jan, payee, 150000);
    // The flags are set by an update because add() has no parameters for them. The two entries
    // that follow keep the flags add() gives them.
    opening.cleared = true;
    opening.reconciled = true;
    QVERIFY(m_transactions->update(opening));
    // A negative opening balance, such as debt on a card, must not turn into spending.
    add(m_card, jan, payee, -50000);
    // A tax-relevant opening balance, as a QIF file may bring one.
    add(m_checking, jan, payee, 20000, m_charity);

    const QList<ReportService::MonthRow> income
        = m_reports->incomeVsExpenses(QDate(2024, 1, 1), QDate(2024, 1, 31));
    QCOMPARE(income.size(), 1);
    // January still shows just the salary and the market purchase. Had the opening entries been
    // counted, inflow would be 470000 and outflow -55000.
    QCOMPARE(income.at(0).inflow, qint64(300000));
    QCOMPARE(income.at(0).outflow, qint64(-5000));
    qint64 uncategorized = 0;
    for (const ReportService::CategoryAmountRow &row :
        m_reports->categorySpending(QDate(2024, 1, 1), QDate(2024, 1, 31)))
        uncategorized += row.category == QLatin1String("Uncategorized") ? row.amount : 0;
    QCOMPARE(uncategorized, qint64(0));
    // January has no other tax-relevant entry, so the 20000 added above would be the one thing to
    // show up.
    QVERIFY(m_reports->taxReport(QDate(2024, 1, 1), QDate(2024, 1, 31)).isEmpty());

    // The account summary and the listing still show it.
    QCOMPARE(m_reports->transactionReport(jan, jan, savings.id).size(), 1);
}

// Amounts of accounts in different currencies are never added together:
// every grouped row carries one currency, and a yen account counts yen.
void TestReportService::oneFigurePerCurrency()
{
    // The yen account gets entries with the same day, payees and categories as the dollar
    // accounts, so that grouping without regard to currency would mix them.
    Account yen = DatabaseFixture::makeAccount(QStringLiteral("Yucho"), 50000);
    yen.currency = Currency::JPY;
    QVERIFY(m_accounts->insert(yen));
    const QDate feb(2024, 2, 5);
    add(yen, feb, QStringLiteral("Market"), -1500, m_groceries);
    add(yen, feb, QStringLiteral("Brightpath"), 200000, m_salary);
    add(yen, feb, QStringLiteral("Church"), -3000, m_charity);
    const QDate from(2024, 2, 1);
    const QDate to(2024, 2, 29);

    const QList<ReportService::MonthRow> income = m_reports->incomeVsExpenses(from, to);
    // One month now gives two rows, the dollar row before the yen row.
    QCOMPARE(income.size(), 2);
    QCOMPARE(income.at(0).currency, Currency::USD);
    QCOMPARE(income.at(0).inflow, qint64(1500));
    QCOMPARE(income.at(1).currency, Currency::JPY);
    QCOMPARE(income.at(1).month, QStringLiteral("2024-02"));
    QCOMPARE(income.at(1).inflow, qint64(200000));
    // The two yen payments, -1500 and -3000.
    QCOMPARE(income.at(1).outflow, qint64(-4500));
    QCOMPARE(m_reports->cashFlow(from, to).size(), 2);

    // The key has to include the currency. With the name alone, the yen row and the dollar row of
    // one category would overwrite each other.
    QMap<QPair<QString, Currency>, qint64> spending;
    for (const ReportService::CategoryAmountRow &row : m_reports->categorySpending(from, to))
        spending.insert({ row.category, row.currency }, row.amount);
    QCOMPARE(spending.value({ QStringLiteral("Groceries"), Currency::JPY }), qint64(-1500));
    QCOMPARE(spending.value({ QStringLiteral("Groceries"), Currency::USD }), qint64(-7000 - 100 - 5000));

    QMap<QPair<QString, Currency>, qint64> payees;
    for (const ReportService::PayeeRow &row : m_reports->payeeSummary(from, to))
        payees.insert({ row.payee, row.currency }, row.total);
    QCOMPARE(payees.value({ QStringLiteral("Market"), Currency::JPY }), qint64(-1500));
    QCOMPARE(payees.value({ QStringLiteral("Market"), Currency::USD }), qint64(-7000 + 1500));

    int taxRows = 0;
    for (const ReportService::TaxRow &row : m_reports->taxReport(from, to)) {
        ++taxRows;
        // The dollar figure is made up of the church payment and the charity line of the split;
        // the yen row has just its own -3000.
        QCOMPARE(row.amount, row.currency == Currency::JPY ? qint64(-3000) : qint64(-10000 - 10000));
    }
    // Shows that the loop saw both currencies, as the comparison inside it would pass unnoticed
    // with a row missing.
    QCOMPARE(taxRows, 2);

    for (const ReportService::TransactionRow &row : m_reports->transactionReport(from, to, yen.id))
        QCOMPARE(row.currency, Currency::JPY);
    const QList<ReportService::YearOverYearRow> compared
        = m_reports->yearOverYear(QDate(2023, 1, 1), QDate(2023, 12, 31), from, to);
    int yenRows = 0;
    for (const ReportService::YearOverYearRow &row : compared)
        yenRows += row.currency == Currency::JPY ? 1 : 0;
    // Groceries, salary and charity, the three categories used on the yen account. The first
    // period is empty and adds no rows.
    QCOMPARE(yenRows, 3);

    for (const ReportService::AccountSummaryRow &row : m_reports->accountSummary()) {
        if (row.name == QLatin1String("Yucho")) {
            QCOMPARE(row.currency, Currency::JPY);
            // The opening balance is included, in yen: 50000 - 1500 + 200000 - 3000 = 245500.
            QCOMPARE(row.balance, qint64(50000 - 1500 + 200000 - 3000));
        } else {
            QCOMPARE(row.currency, Currency::USD);
        }
    }
}

// A flag stored as 2 (or any other non-zero value) is set.
void TestReportService::anyNonZeroFlagCounts()
{
    // The values are written in SQL because the bool members of the model classes cannot hold
    // them. A report that compared a flag with 1 would lose the salary from the cleared sum, the
    // tax category, or the lines of the split payment.
    QVERIFY(QSqlQuery().exec(QStringLiteral("UPDATE transactions SET cleared = 2 WHERE payee = 'Brightpath'")));
    QVERIFY(QSqlQuery().exec(QStringLiteral("UPDATE categories SET is_tax_relevant = 5 WHERE id = '%1'").arg(m_charity)));
    QVERIFY(QSqlQuery().exec(QStringLiteral("UPDATE transactions SET is_split = -1 WHERE payee = 'Fair'")));
    const QList<ReportService::AccountSummaryRow> rows = m_reports->accountSummary();
    QCOMPARE(rows.at(1).cleared, qint64(100000 + 300000));
    const QList<ReportService::TaxRow> tax = m_reports->taxReport(QDate(2024, 1, 1), QDate(2024, 12, 31));
    QCOMPARE(tax.size(), 1);
    QCOMPARE(tax.at(0).amount, qint64(-10000 - 10000));
}

// A category appears if either period has an entry in it, and the period without one shows 0. The
// two categories added for 2023 thus stand beside those of 2024.
void TestReportService::yearOverYear()
{
    add(m_checking, QDate(2023, 5, 1), QStringLiteral("Vet"), -8000, addCategory(QStringLiteral("pets")));
    add(m_checking, QDate(2023, 5, 2), QStringLiteral("Zoo"), -1000, addCategory(QStringLiteral("Zoo")));
    const QList<ReportService::YearOverYearRow> rows = m_reports->yearOverYear(
        QDate(2023, 1, 1), QDate(2023, 12, 31), QDate(2024, 1, 1), QDate(2024, 12, 31));
    QStringList names;
    for (const ReportService::YearOverYearRow &row : rows)
        names.append(row.category);
    // Names are sorted by character code, in which capitals precede small letters. "Zoo" therefore
    // comes before "pets", and the index lookups below depend on this order.
    QCOMPARE(names,
        QStringList({ QStringLiteral("Charitable Donations"), QStringLiteral("Groceries"),
            QStringLiteral("Maintenance"), QStringLiteral("Salary"), QStringLiteral("Uncategorized"),
            QStringLiteral("Zoo"), QStringLiteral("pets") }));
    const ReportService::YearOverYearRow pets = rows.last();
    QCOMPARE(pets.period1, qint64(-8000));
    QCOMPARE(pets.period2, qint64(0));
    // The change is the second period minus the first: 0 - (-8000) = 8000. Spending less thus
    // gives a positive change.
    QCOMPARE(pets.change, qint64(8000));
    const ReportService::YearOverYearRow groceries = rows.at(1);
    QCOMPARE(groceries.period1, qint64(0));
    // This report nets income and spending, so the refund does reduce groceries: -19600, against
    // -21100 in category spending.
    QCOMPARE(groceries.period2, qint64(-5000 - 7000 - 100 + 1500 - 5000 - 4000));
    // The split counts under its lines here too.
    QCOMPARE(rows.at(0).period2, qint64(-20000));
    // Both transfer legs have no category and cancel out, which leaves the -900 of the corner
    // shop.
    QCOMPARE(rows.at(4).period2, qint64(-900 - 25000 + 25000));
}

// A period without entries gives empty lists and not rows of zeros. An invalid date on either side
// of the period also gives an empty list. The account summary takes no period and so still has its
// two rows.
void TestReportService::emptyPeriodAndInvalidDates()
{
    const QDate from(2030, 1, 1);
    const QDate to(2030, 12, 31);
    QVERIFY(m_reports->cashFlow(from, to).isEmpty());
    QVERIFY(m_reports->incomeVsExpenses(from, to).isEmpty());
    QVERIFY(m_reports->categorySpending(from, to).isEmpty());
    QVERIFY(m_reports->payeeSummary(from, to).isEmpty());
    QVERIFY(m_reports->taxReport(from, to).isEmpty());
    QVERIFY(m_reports->transactionReport(from, to).isEmpty());
    QVERIFY(m_reports->yearOverYear(from, to, from, to).isEmpty());
    QCOMPARE(m_reports->accountSummary().size(), 2);
    QVERIFY(m_reports->cashFlow(QDate(), QDate(2024, 12, 31)).isEmpty());
    QVERIFY(m_reports->categorySpending(QDate(2024, 1, 1), QDate()).isEmpty());
}

// All fields are quoted, numbers and headers included, and each line ends with a newline, even the
// last. A quote inside a field is doubled, so a"b is written as "a""b".
void TestReportService::toCsv_data()
{
    QTest::addColumn<QStringList>("headers");
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<QString>("expected");
    QTest::newRow("headers only") << QStringList { QStringLiteral("Date"), QStringLiteral("Payee") }
                                  << QList<QStringList>() << QStringLiteral("\"Date\",\"Payee\"\n");
    QTest::newRow("quote doubled") << QStringList { QStringLiteral("Memo") }
                                   << QList<QStringList> { { QStringLiteral("a\"b") } }
                                   << QStringLiteral("\"Memo\"\n\"a\"\"b\"\n");
    // The comma inside the quotes does not split the field, and the money text is passed on
    // unchanged.
    QTest::newRow("comma and money kept")
        << QStringList { QStringLiteral("Payee"), QStringLiteral("Total"), QStringLiteral("Count") }
        << QList<QStringList> { { QStringLiteral("Shop, Inc"), QStringLiteral("-$1,234.56"),
               QStringLiteral("3") } }
        << QStringLiteral("\"Payee\",\"Total\",\"Count\"\n\"Shop, Inc\",\"-$1,234.56\",\"3\"\n");
    QTest::newRow("header quote doubled") << QStringList { QStringLiteral("6\" pipe") }
                                          << QList<QStringList>() << QStringLiteral("\"6\"\" pipe\"\n");
    // An empty header list still produces its line, a bare newline. A row with one null string has
    // one field and is written as a pair of quotes.
    QTest::newRow("empty header list")
        << QStringList() << QList<QStringList> { { QString() } } << QStringLiteral("\n\"\"\n");
}

// toCsv() is called on the class and needs no ledger; its output is compared as one string, so
// separators and line ends count too.
void TestReportService::toCsv()
{
    QFETCH(QStringList, headers);
    QFETCH(QList<QStringList>, rows);
    QFETCH(QString, expected);
    QCOMPARE(ReportService::toCsv(headers, rows), expected);
}

// Runs the tests with a core application and no GUI, so no display is needed.
QTEST_GUILESS_MAIN(TestReportService)
#include "tst_reportservice.moc"
