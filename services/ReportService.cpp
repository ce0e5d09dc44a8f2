/*
 * Computes the ledger's reports with SQL sums and returns them as typed rows, and turns text rows
 * into CSV. Amounts are grouped by currency as well as by month, category or payee, so two
 * currencies are never added together. The category reports build on one shared query that
 * replaces split transactions by their lines, while the two monthly reports differ only in a flag.
 * Placeholders are positional: the order of the bound values must follow the order of the
 * conditions in the SQL text, including the optional account filter. A query that fails gives an
 * empty result, the same as a period without data.
 */
#include "ReportService.h"

#include "Database.h"
#include "NativeStatement.h"

#include <QHash>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

namespace {

// An invalid date binds NULL, which no stored date compares with.
QVariant dateBinding(const QDate &date)
{
    // A report with an invalid bound therefore comes out empty; it does not become open-ended on
    // that side.
    if (!date.isValid())
        return QVariant(QMetaType(QMetaType::QString));
    return date.toString(Qt::ISODate);
}

// Expects the transactions table under the alias t and adds one placeholder, whose value is bound
// right after the two dates.
const QString accountFilter = QStringLiteral(" AND t.account_id = ?");

// The currency of the account a row belongs to, as the account reader reads
// it: any text other than the six known ones, or a missing account, is USD.
const QString currencySql = QStringLiteral(
    "CASE WHEN a.currency IN ('USD', 'EUR', 'GBP', 'CAD', 'AUD', 'JPY') THEN a.currency ELSE 'USD' END");

// "yyyy-MM-dd" read from the stored bytes; other texts as Qt reads them.
QDate isoDate(const char *s, int size)
{
    // The size is tested first, so the fixed positions below exist. "2024-03-15" is read from
    // offsets 0, 5 and 8 as 2024, 3 and 15.
    if (size == 10 && s[4] == '-' && s[7] == '-') {
        int parts[3] = { 0, 0, 0 };
        const int starts[3] = { 0, 5, 8 };
        const int lengths[3] = { 4, 2, 2 };
        bool digits = true;
        for (int p = 0; p < 3 && digits; ++p) {
            for (int i = starts[p]; i < starts[p] + lengths[p]; ++i) {
                if (s[i] < '0' || s[i] > '9') {
                    digits = false;
                    break;
                }
                // Builds the number digit by digit: 2, 20, 202, 2024.
                parts[p] = parts[p] * 10 + (s[i] - '0');
            }
        }
        // Well-formed digits that name no real day, such as 2024-02-31, give an invalid date here
        // without a second attempt through Qt.
        if (digits)
            return QDate(parts[0], parts[1], parts[2]);
    }
    return size == 0 ? QDate() : QDate::fromString(QString::fromUtf8(s, size), Qt::ISODate);
}

// Most callers pass the result of currencySql; accountSummary passes the account's stored text as
// it is.
Currency currencyOf(const QVariant &text)
{
    return currencyFromString(text.toString());
}

// The SQL list of the opening-balance payees, for an IN (...) condition.
QString openingPayeesSql()
{
    // The payees go into the SQL as literals, not as placeholders, so a query that uses the
    // condition needs no extra bound values. Apostrophes are doubled because a single one would
    // end the literal.
    QStringList quoted;
    for (QString payee : ReportService::openingBalancePayees())
        quoted << QLatin1Char('\'') + payee.replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'');
    return quoted.join(QLatin1String(", "));
}

// Leaves out the transaction that carries an account's opening balance: the
// account form writes it under that payee, a QIF file as a transfer of the
// account to itself, which the import stores without a link.
QString notOpeningBalanceSql()
{
    // Both parts must hold for a row to be left out: a linked transfer that happens to carry such
    // a payee stays in. COALESCE makes a missing link and an empty one count the same. The text is
    // built once, as the payee list does not change.
    static const QString sql
        = QStringLiteral(" AND NOT (t.payee IN (%1) AND COALESCE(t.transfer_link_id, '') = '')")
              .arg(openingPayeesSql());
    return sql;
}

// One (account, category, amount) triple per transaction, except that a
// split transaction gives one per split line instead, so that it counts
// under the categories it is split over. %1 is the account filter; %2 and
// %3 extra conditions on the transaction and on the split line.
QString categoryLinesSql(bool withAccount, const QString &transactionCondition, const QString &lineCondition)
{
    // The account filter stands in both halves of the union, so an account has to be bound twice.
    // The transaction condition reaches only the first half and the line condition only the
    // second.
    const QString account = withAccount ? accountFilter : QString();
    // The halves exclude each other. A transaction of -5000 split into -3000 and -2000 gives those
    // two rows and not a third of -5000, while one marked as split without any lines stays in the
    // first half with its own category. UNION ALL is needed because a plain UNION would merge two
    // equal amounts in the same account and category into one.
    return QStringLiteral(
        "SELECT t.account_id AS account_id, t.category_id AS category_id, t.amount AS amount "
        "FROM transactions t "
        "WHERE t.deleted_at IS NULL AND t.date >= ? AND t.date <= ?%1%2 "
        "AND NOT (t.is_split <> 0 AND EXISTS (SELECT 1 FROM split_lines s WHERE s.transaction_id = t.id)) "
        "UNION ALL "
        "SELECT t.account_id AS account_id, s.category_id AS category_id, s.amount AS amount "
        "FROM transactions t JOIN split_lines s ON s.transaction_id = t.id "
        "WHERE t.deleted_at IS NULL AND t.is_split <> 0 AND t.date >= ? AND t.date <= ?%1%3")
        .arg(account, transactionCondition, lineCondition);
}

// Binds the same values for each half of the union: six with an account, four without. The account
// id must be empty exactly when categoryLinesSql was called without the account filter, or the
// values shift against the placeholders.
void bindCategoryLines(QSqlQuery &query, const QDate &from, const QDate &to, const QString &accountId)
{
    for (int part = 0; part < 2; ++part) {
        query.addBindValue(dateBinding(from));
        query.addBindValue(dateBinding(to));
        if (!accountId.isEmpty())
            query.addBindValue(accountId);
    }
}

// The group of a category: its name, or NULL (one group of its own, named in
// the interface language by groupName) when there is no category row.
const QString groupNameSql = QStringLiteral("CASE WHEN c.id IS NULL THEN NULL ELSE c.name END");

} // namespace

ReportService::ReportService(Database *database, QObject *parent) : QObject(parent), m_database(database)
{ }

// The comparison is by exact text: an unlinked opening balance under a payee missing from this
// list would count as ordinary income or spending.
QStringList ReportService::openingBalancePayees()
{
    // The account form writes its translation; a ledger may hold any of them,
    // whatever the language it is shown in today.
    return { QStringLiteral("Opening Balance"), QStringLiteral("Anfangssaldo"), QStringLiteral("Saldo inicial"),
        QStringLiteral("Solde initial"), QStringLiteral("\u958B\u59CB\u6B8B\u9AD8") };
}

// The starting balance goes into the cleared and total figures but not into the uncleared one, so
// cleared plus uncleared gives the balance: a start of 10000, cleared transactions of -2500 and
// uncleared ones of 400 give 7500, 400 and 7900. The left join keeps accounts without
// transactions, with zero for their sums.
QList<ReportService::AccountSummaryRow> ReportService::accountSummary() const
{
    QList<AccountSummaryRow> rows;
    QSqlQuery query(m_database->database());
    // The rows are read once from first to last, so the driver need not keep them for moving back.
    query.setForwardOnly(true);
    // Summing per account first lets SQLite read the transactions in one pass.
    if (!query.exec(QStringLiteral(
            "SELECT a.name, a.account_type, a.starting_balance + COALESCE(s.cleared, 0), "
            "COALESCE(s.uncleared, 0), a.starting_balance + COALESCE(s.total, 0), a.currency FROM accounts a "
            "LEFT JOIN (SELECT account_id, SUM(CASE WHEN cleared <> 0 THEN amount END) AS cleared, "
            "SUM(CASE WHEN cleared = 0 THEN amount END) AS uncleared, SUM(amount) AS total "
            "FROM transactions WHERE deleted_at IS NULL GROUP BY account_id) s ON s.account_id = a.id "
            "WHERE a.deleted_at IS NULL ORDER BY a.sort_order, a.name")))
        return rows;
    while (query.next()) {
        AccountSummaryRow row;
        row.name = query.value(0).toString();
        row.accountType = query.value(1).toString();
        row.cleared = query.value(2).toLongLong();
        row.uncleared = query.value(3).toLongLong();
        row.balance = query.value(4).toLongLong();
        row.currency = currencyOf(query.value(5));
        rows.append(row);
    }
    return rows;
}

// Gives one row per month and currency that has transactions; months without any are not filled
// in. Works on whole transactions, so split lines play no part.
QList<ReportService::MonthRow> ReportService::monthly(
    const QDate &from, const QDate &to, const QString &accountId, bool withoutTransfers) const
{
    QList<MonthRow> rows;
    // The %Y and %m of strftime survive the arg call, which replaces only markers made of a
    // percent sign and a number.
    QString sql = QStringLiteral("SELECT strftime('%Y-%m', t.date) AS month, %1 AS currency, "
                                 "COALESCE(SUM(CASE WHEN t.amount > 0 THEN t.amount END), 0), "
                                 "COALESCE(SUM(CASE WHEN t.amount < 0 THEN t.amount END), 0) "
                                 "FROM transactions t LEFT JOIN accounts a ON a.id = t.account_id "
                                 "WHERE t.deleted_at IS NULL AND t.date >= ? AND t.date <= ?")
                      .arg(currencySql);
    if (!accountId.isEmpty())
        sql += accountFilter;
    // The first condition drops both legs of a linked transfer. Opening balances carry no link, so
    // they need the second one.
    if (withoutTransfers) {
        // Written so that SQLite keeps to the date index instead of an OR
        // over the transfer-link index.
        sql += QStringLiteral(" AND COALESCE(t.transfer_link_id, '') = ''");
        sql += notOpeningBalanceSql();
    }
    sql += QStringLiteral(" GROUP BY month, currency ORDER BY month, currency");

    QSqlQuery query(m_database->database());
    query.setForwardOnly(true);
    query.prepare(sql);
    // Neither of the conditions for transfers adds a placeholder, so the order is from, to and, if
    // given, the account.
    query.addBindValue(dateBinding(from));
    query.addBindValue(dateBinding(to));
    if (!accountId.isEmpty())
        query.addBindValue(accountId);
    if (!query.exec())
        return rows;
    while (query.next()) {
        MonthRow row;
        row.month = query.value(0).toString();
        row.currency = currencyOf(query.value(1));
        row.inflow = query.value(2).toLongLong();
        row.outflow = query.value(3).toLongLong();
        // The outflow is a sum of negative amounts, so adding is right: 3000 in and -1200 out
        // leave 1800.
        row.net = row.inflow + row.outflow;
        rows.append(row);
    }
    // Currency texts sort USD after the others; the enumeration's order reads
    // better and keeps a one-currency ledger's rows as they were.
    std::stable_sort(rows.begin(), rows.end(), [](const MonthRow &a, const MonthRow &b) {
        // Months are "yyyy-MM" text, which sorts in calendar order.
        return a.month == b.month ? int(a.currency) < int(b.currency) : a.month < b.month;
    });
    return rows;
}

// Counts transfers and opening balances too. Without an account filter, a transfer between two
// accounts of one currency raises both inflow and outflow and cancels out in the net.
QList<ReportService::MonthRow> ReportService::cashFlow(
    const QDate &from, const QDate &to, const QString &accountId) const
{
    return monthly(from, to, accountId, false);
}

// Leaves out linked transfers and opening balances, since moving money between own accounts is
// neither income nor expense.
QList<ReportService::MonthRow> ReportService::incomeVsExpenses(
    const QDate &from, const QDate &to, const QString &accountId) const
{
    return monthly(from, to, accountId, true);
}

// Sums stay negative, so the ascending order of the query puts the largest spending first.
QList<ReportService::CategoryAmountRow> ReportService::categorySpending(
    const QDate &from, const QDate &to, const QString &accountId) const
{
    QList<CategoryAmountRow> rows;
    // The sign is tested where the amount is taken from. A split transaction of -5000 with lines
    // of -6000 and 1000 adds -6000 to its first category, and the positive line is left out.
    // Testing the transaction's sign instead would let that line reduce the spending.
    const QString lines = categoryLinesSql(!accountId.isEmpty(),
        QStringLiteral(" AND t.amount < 0") + notOpeningBalanceSql(), QStringLiteral(" AND s.amount < 0"));
    QSqlQuery query(m_database->database());
    query.setForwardOnly(true);
    // Grouping is by name, not by id, so two categories of the same name share a row within a
    // currency. The left joins keep lines without a category, which form the NULL group, and lines
    // without an account, which count as USD.
    query.prepare(QStringLiteral("SELECT %1 AS group_name, %2 AS currency, SUM(x.amount) AS total FROM (%3) x "
                                 "LEFT JOIN categories c ON c.id = x.category_id "
                                 "LEFT JOIN accounts a ON a.id = x.account_id "
                                 "GROUP BY group_name, currency ORDER BY total, group_name")
                      .arg(groupNameSql, currencySql, lines));
    bindCategoryLines(query, from, to, accountId);
    if (!query.exec())
        return rows;
    while (query.next()) {
        CategoryAmountRow row;
        row.category = groupName(query.value(0));
        row.currency = currencyOf(query.value(1));
        row.amount = query.value(2).toLongLong();
        rows.append(row);
    }
    // Largest spending first within each currency; sums of two currencies
    // are not compared with each other.
    std::stable_sort(rows.begin(), rows.end(), [](const CategoryAmountRow &a, const CategoryAmountRow &b) {
        // The sort has to be stable: equal currencies keep the order by total that the query gave
        // them.
        return int(a.currency) < int(b.currency);
    });
    return rows;
}

// Nets incoming and outgoing amounts per payee and currency, with transfers and opening balances
// included. Split lines are not read, so a split transaction counts once with its full amount.
QList<ReportService::PayeeRow> ReportService::payeeSummary(
    const QDate &from, const QDate &to, const QString &accountId) const
{
    QList<PayeeRow> rows;
    QString sql = QStringLiteral("SELECT t.payee, %1 AS currency, SUM(t.amount) AS total, COUNT(*) "
                                 "FROM transactions t LEFT JOIN accounts a ON a.id = t.account_id "
                                 "WHERE t.deleted_at IS NULL AND t.date >= ? AND t.date <= ?")
                      .arg(currencySql);
    if (!accountId.isEmpty())
        sql += accountFilter;
    // Ascending totals put the payees with the largest net outflow first.
    sql += QStringLiteral(" GROUP BY t.payee, currency ORDER BY total, t.payee");

    QSqlQuery query(m_database->database());
    query.setForwardOnly(true);
    query.prepare(sql);
    query.addBindValue(dateBinding(from));
    query.addBindValue(dateBinding(to));
    if (!accountId.isEmpty())
        query.addBindValue(accountId);
    if (!query.exec())
        return rows;
    while (query.next()) {
        PayeeRow row;
        row.payee = query.value(0).toString();
        row.currency = currencyOf(query.value(1));
        row.total = query.value(2).toLongLong();
        row.count = query.value(3).toInt();
        rows.append(row);
    }
    // Groups the rows by currency; being stable, the sort keeps the order by total within each
    // one.
    std::stable_sort(rows.begin(), rows.end(),
        [](const PayeeRow &a, const PayeeRow &b) { return int(a.currency) < int(b.currency); });
    return rows;
}

// Covers all accounts and both signs, so a refund lowers the total of its category. The inner join
// drops lines without a category, as there would be no tax mark to test.
QList<ReportService::TaxRow> ReportService::taxReport(const QDate &from, const QDate &to) const
{
    QList<TaxRow> rows;
    // No account filter is asked for here, which goes with the empty account id bound below. The
    // opening-balance condition applies to the unsplit half; split lines come in unfiltered.
    const QString lines = categoryLinesSql(false, notOpeningBalanceSql(), QString());
    QSqlQuery query(m_database->database());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT c.name, c.tax_category, %1 AS currency, SUM(x.amount) FROM (%2) x "
                                 "JOIN categories c ON c.id = x.category_id "
                                 "LEFT JOIN accounts a ON a.id = x.account_id "
                                 "WHERE c.is_tax_relevant <> 0 "
                                 "GROUP BY c.name, c.tax_category, currency "
                                 "ORDER BY c.tax_category, c.name, currency")
                      .arg(currencySql, lines));
    bindCategoryLines(query, from, to, QString());
    if (!query.exec())
        return rows;
    while (query.next()) {
        TaxRow row;
        row.category = query.value(0).toString();
        row.taxCategory = query.value(1).toString();
        row.currency = currencyOf(query.value(2));
        row.amount = query.value(3).toLongLong();
        rows.append(row);
    }
    return rows;
}

QList<ReportService::TransactionRow> ReportService::transactionReport(
    const QDate &from, const QDate &to, const QString &accountId, const QString &categoryId) const
{
    QList<TransactionRow> rows;
    // With a category: the transactions of that category and the matching
    // lines of split transactions, each line with its own share and memo.
    QString sql;
    // Without a category each transaction is one row with its full amount, whether it is split or
    // not.
    if (categoryId.isEmpty()) {
        sql = QStringLiteral("SELECT t.date, a.name, t.payee, c.name, t.memo, t.amount, %1 "
                             "FROM transactions t "
                             "LEFT JOIN accounts a ON a.id = t.account_id "
                             "LEFT JOIN categories c ON c.id = t.category_id "
                             "WHERE t.deleted_at IS NULL AND t.date >= ? AND t.date <= ?")
                  .arg(currencySql);
        if (!accountId.isEmpty())
            sql += accountFilter;
    } else {
        const QString account = accountId.isEmpty() ? QString() : accountFilter;
        // The dates, the account filter and the category appear in each half, so the values are
        // bound twice. A split line with an empty memo shows the memo of its transaction, and a
        // line with its own memo keeps that. The date, account and payee come from the transaction
        // in both halves.
        sql = QStringLiteral(
            "SELECT x.date, a.name, x.payee, c.name, x.memo, x.amount, %1 FROM ("
            "SELECT t.date AS date, t.account_id AS account_id, t.payee AS payee, t.category_id AS category_id, "
            "t.memo AS memo, t.amount AS amount FROM transactions t "
            "WHERE t.deleted_at IS NULL AND t.date >= ? AND t.date <= ?%2 AND t.category_id = ? "
            "AND NOT (t.is_split <> 0 AND EXISTS (SELECT 1 FROM split_lines s WHERE s.transaction_id = t.id)) "
            "UNION ALL "
            "SELECT t.date, t.account_id, t.payee, s.category_id, COALESCE(NULLIF(s.memo, ''), t.memo), s.amount "
            "FROM transactions t JOIN split_lines s ON s.transaction_id = t.id "
            "WHERE t.deleted_at IS NULL AND t.is_split <> 0 AND t.date >= ? AND t.date <= ?%2 "
            "AND s.category_id = ?) x "
            "LEFT JOIN accounts a ON a.id = x.account_id "
            "LEFT JOIN categories c ON c.id = x.category_id")
                  .arg(currencySql, account);
    }
    // Outside the union the alias t no longer exists, so the second form orders by column number:
    // 1 is the date and 3 the payee, the same order as the first form.
    sql += categoryId.isEmpty() ? QStringLiteral(" ORDER BY t.date, t.payee") : QStringLiteral(" ORDER BY 1, 3");

    // Read straight through SQLite: an all-time listing is every row of the
    // ledger, and the driver's per-cell conversions would cost more than the
    // statement. Account and category names repeat: one string each.
    NativeStatement query(m_database->database(), sql.toUtf8().constData());
    // The number of times the values occur in the SQL: once in the plain listing, twice in the
    // union.
    const int parts = categoryId.isEmpty() ? 1 : 2;
    // SQLite numbers parameters from 1, hence the increment before each use. With an account and a
    // category, 1 to 4 are from, to, account and category, and 5 to 8 are the same again.
    int parameter = 0;
    for (int part = 0; part < parts; ++part) {
        for (const QDate &date : { from, to }) {
            if (date.isValid())
                query.bindText(++parameter, date.toString(Qt::ISODate));
            else
                query.bindNull(++parameter);
        }
        if (!accountId.isEmpty())
            query.bindText(++parameter, accountId);
        if (!categoryId.isEmpty())
            query.bindText(++parameter, categoryId);
    }
    // Keyed by the raw bytes, so a repeated name needs no new conversion and the rows share one
    // string.
    QHash<QByteArray, QString> names;
    const auto name = [&query, &names](int column) {
        int size = 0;
        // A missing account or category arrives with size 0 and becomes an empty string before the
        // bytes are touched.
        const char *bytes = query.bytes(column, &size);
        if (size == 0)
            return QString();
        // This key only points at the statement's bytes, which makes the lookup cheap but ties it
        // to the current row. The insert below makes a real copy, because the map outlives the
        // row.
        const QByteArray key = QByteArray::fromRawData(bytes, size);
        auto it = names.constFind(key);
        if (it == names.constEnd())
            it = names.insert(QByteArray(bytes, size), QString::fromUtf8(bytes, size));
        return it.value();
    };
    while (query.next()) {
        TransactionRow row;
        int size = 0;
        const char *date = query.bytes(0, &size);
        row.date = isoDate(date, size);
        row.account = name(1);
        row.payee = query.text(2);
        row.category = name(3);
        row.memo = query.text(4);
        row.amount = query.int64(5);
        // Currency codes repeat from row to row just like the names, so they go through the same
        // map.
        row.currency = currencyFromString(name(6));
        rows.append(row);
    }
    return rows;
}

// Sums both signs, with transfers and opening balances included, per category name and currency.
// The currency is held as its enumeration number so that the map's own ordering can be used.
QMap<QPair<QString, int>, qint64> ReportService::categoryTotals(
    const QDate &from, const QDate &to, const QString &accountId) const
{
    QMap<QPair<QString, int>, qint64> totals;
    const QString lines = categoryLinesSql(!accountId.isEmpty(), QString(), QString());
    // The text and the bindings must agree on whether there is an account; both test the same id
    // for emptiness.
    QSqlQuery query(m_database->database());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT %1 AS group_name, %2 AS currency, SUM(x.amount) FROM (%3) x "
                                 "LEFT JOIN categories c ON c.id = x.category_id "
                                 "LEFT JOIN accounts a ON a.id = x.account_id GROUP BY group_name, currency")
                      .arg(groupNameSql, currencySql, lines));
    bindCategoryLines(query, from, to, accountId);
    if (!query.exec())
        return totals;
    while (query.next())
        totals.insert({ groupName(query.value(0)), int(currencyOf(query.value(1))) }, query.value(2).toLongLong());
    return totals;
}

// Merges two independent sets of totals, so a category found in only one of the periods still gets
// a row. Each currency of a category has a row of its own.
QList<ReportService::YearOverYearRow> ReportService::yearOverYear(const QDate &period1From,
    const QDate &period1To, const QDate &period2From, const QDate &period2To, const QString &accountId) const
{
    const auto first = categoryTotals(period1From, period1To, accountId);
    const auto second = categoryTotals(period2From, period2To, accountId);

    // QMap orders its keys by name (UTF-16 code units), then currency: the
    // order of the rows.
    QMap<QPair<QString, int>, YearOverYearRow> merged;
    for (auto it = first.cbegin(); it != first.cend(); ++it) {
        // Looking up a key that is missing creates its row. The other period's figure stays at its
        // initial value unless the second loop finds the same key.
        YearOverYearRow &row = merged[it.key()];
        row.category = it.key().first;
        row.currency = static_cast<Currency>(it.key().second);
        row.period1 = it.value();
    }
    // Fills in the rows that exist already and adds the categories that occur in the second period
    // alone.
    for (auto it = second.cbegin(); it != second.cend(); ++it) {
        YearOverYearRow &row = merged[it.key()];
        row.category = it.key().first;
        row.currency = static_cast<Currency>(it.key().second);
        row.period2 = it.value();
    }
    QList<YearOverYearRow> rows;
    rows.reserve(merged.size());
    // Takes a copy of each row, because the change is set on it while the map is read as const.
    // Totals of -20000 and then -25000 give a change of -5000, so more spending shows as a
    // negative change.
    for (YearOverYearRow row : std::as_const(merged)) {
        row.change = row.period2 - row.period1;
        rows.append(row);
    }
    return rows;
}

// Only NULL gets the translated label; a category whose name is an empty text keeps it.
// Translating here, not in the SQL, keeps the queries the same in every language.
QString ReportService::groupName(const QVariant &stored)
{
    return stored.isNull() ? tr("Uncategorized") : stored.toString();
}

// Spreadsheet programs read a cell that begins with one of these characters as a formula; a
// leading apostrophe makes it plain text, so "=1+1" becomes "'=1+1". A negative number written as
// text gets one too, so this is meant for text columns and not for amounts.
QString ReportService::spreadsheetText(const QString &text)
{
    // An empty text has no first character to look at.
    if (text.isEmpty())
        return text;
    const QChar first = text.at(0);
    if (first == QLatin1Char('=') || first == QLatin1Char('+') || first == QLatin1Char('-')
        || first == QLatin1Char('@') || first == QLatin1Char('\t') || first == QLatin1Char('\r'))
        return QLatin1Char('\'') + text;
    return text;
}

// Quotes each field, so commas and line breaks inside one do not end it. Each line ends with a
// line feed, the last one included. Fields are not passed through spreadsheetText, so a caller
// that wants this has to do it beforehand, and the rows are not checked against the number of
// headers.
QString ReportService::toCsv(const QStringList &headers, const QList<QStringList> &rows)
{
    QString text;
    const auto appendLine = [&text](const QStringList &fields) {
        for (qsizetype i = 0; i < fields.size(); ++i) {
            if (i > 0)
                text += QLatin1Char(',');
            QString field = fields.at(i);
            // Inner quotes are doubled before the outer ones are added: Joe "Al" becomes "Joe
            // ""Al""". The other way round, the enclosing quotes would be doubled as well.
            field.replace(QLatin1Char('"'), QLatin1String("\"\""));
            text += QLatin1Char('"') + field + QLatin1Char('"');
        }
        text += QLatin1Char('\n');
    };
    appendLine(headers);
    for (const QStringList &row : rows)
        appendLine(row);
    return text;
}
