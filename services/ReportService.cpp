#include "ReportService.h"

#include "Database.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

// An invalid date binds NULL, which no stored date compares with.
QVariant dateBinding(const QDate &date)
{
    if (!date.isValid())
        return QVariant(QMetaType(QMetaType::QString));
    return date.toString(Qt::ISODate);
}

const QString accountFilter = QStringLiteral(" AND t.account_id = ?");

// One (category, amount) pair per transaction, except that a split
// transaction gives one pair per split line instead, so that it counts under
// the categories it is split over. %1 is the account filter; %2 and %3 extra
// conditions on the transaction and on the split line.
QString categoryLinesSql(bool withAccount, const QString &transactionCondition, const QString &lineCondition)
{
    const QString account = withAccount ? accountFilter : QString();
    return QStringLiteral(
        "SELECT t.category_id AS category_id, t.amount AS amount FROM transactions t "
        "WHERE t.deleted_at IS NULL AND t.date >= ? AND t.date <= ?%1%2 "
        "AND NOT (t.is_split = 1 AND EXISTS (SELECT 1 FROM split_lines s WHERE s.transaction_id = t.id)) "
        "UNION ALL "
        "SELECT s.category_id AS category_id, s.amount AS amount FROM transactions t "
        "JOIN split_lines s ON s.transaction_id = t.id "
        "WHERE t.deleted_at IS NULL AND t.is_split = 1 AND t.date >= ? AND t.date <= ?%1%3")
        .arg(account, transactionCondition, lineCondition);
}

void bindCategoryLines(QSqlQuery &query, const QDate &from, const QDate &to, const QString &accountId)
{
    for (int part = 0; part < 2; ++part) {
        query.addBindValue(dateBinding(from));
        query.addBindValue(dateBinding(to));
        if (!accountId.isEmpty())
            query.addBindValue(accountId);
    }
}

// The group name of a category: its name, or the fixed "Uncategorized" when
// there is no category row.
const QString groupNameSql = QStringLiteral("CASE WHEN c.id IS NULL THEN 'Uncategorized' ELSE c.name END");

} // namespace

ReportService::ReportService(Database *database, QObject *parent) : QObject(parent), m_database(database)
{ }

QList<ReportService::AccountSummaryRow> ReportService::accountSummary() const
{
    QList<AccountSummaryRow> rows;
    QSqlQuery query(m_database->database());
    query.setForwardOnly(true);
    // Summing per account first lets SQLite read the transactions in one pass.
    if (!query.exec(QStringLiteral(
            "SELECT a.name, a.account_type, a.starting_balance + COALESCE(s.cleared, 0), "
            "COALESCE(s.uncleared, 0), a.starting_balance + COALESCE(s.total, 0) FROM accounts a "
            "LEFT JOIN (SELECT account_id, SUM(CASE WHEN cleared = 1 THEN amount END) AS cleared, "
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
        rows.append(row);
    }
    return rows;
}

QList<ReportService::MonthRow> ReportService::monthly(
    const QDate &from, const QDate &to, const QString &accountId, bool withoutTransfers) const
{
    QList<MonthRow> rows;
    QString sql
        = QStringLiteral("SELECT strftime('%Y-%m', t.date) AS month, "
                         "COALESCE(SUM(CASE WHEN t.amount > 0 THEN t.amount END), 0), "
                         "COALESCE(SUM(CASE WHEN t.amount < 0 THEN t.amount END), 0) "
                         "FROM transactions t WHERE t.deleted_at IS NULL AND t.date >= ? AND t.date <= ?");
    if (!accountId.isEmpty())
        sql += accountFilter;
    if (withoutTransfers)
        // Written so that SQLite keeps to the date index instead of an OR
        // over the transfer-link index.
        sql += QStringLiteral(" AND COALESCE(t.transfer_link_id, '') = ''");
    sql += QStringLiteral(" GROUP BY month ORDER BY month");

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
        MonthRow row;
        row.month = query.value(0).toString();
        row.inflow = query.value(1).toLongLong();
        row.outflow = query.value(2).toLongLong();
        row.net = row.inflow + row.outflow;
        rows.append(row);
    }
    return rows;
}

QList<ReportService::MonthRow> ReportService::cashFlow(
    const QDate &from, const QDate &to, const QString &accountId) const
{
    return monthly(from, to, accountId, false);
}

QList<ReportService::MonthRow> ReportService::incomeVsExpenses(
    const QDate &from, const QDate &to, const QString &accountId) const
{
    return monthly(from, to, accountId, true);
}

QList<ReportService::CategoryAmountRow> ReportService::categorySpending(
    const QDate &from, const QDate &to, const QString &accountId) const
{
    QList<CategoryAmountRow> rows;
    const QString lines = categoryLinesSql(
        !accountId.isEmpty(), QStringLiteral(" AND t.amount < 0"), QStringLiteral(" AND s.amount < 0"));
    QSqlQuery query(m_database->database());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT %1 AS name, SUM(x.amount) AS total FROM (%2) x "
                                 "LEFT JOIN categories c ON c.id = x.category_id "
                                 "GROUP BY name ORDER BY total, name")
                      .arg(groupNameSql, lines));
    bindCategoryLines(query, from, to, accountId);
    if (!query.exec())
        return rows;
    while (query.next()) {
        CategoryAmountRow row;
        row.category = query.value(0).toString();
        row.amount = query.value(1).toLongLong();
        rows.append(row);
    }
    return rows;
}

QList<ReportService::PayeeRow> ReportService::payeeSummary(
    const QDate &from, const QDate &to, const QString &accountId) const
{
    QList<PayeeRow> rows;
    QString sql = QStringLiteral("SELECT t.payee, SUM(t.amount) AS total, COUNT(*) FROM transactions t "
                                 "WHERE t.deleted_at IS NULL AND t.date >= ? AND t.date <= ?");
    if (!accountId.isEmpty())
        sql += accountFilter;
    sql += QStringLiteral(" GROUP BY t.payee ORDER BY total, t.payee");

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
        row.total = query.value(1).toLongLong();
        row.count = query.value(2).toInt();
        rows.append(row);
    }
    return rows;
}

QList<ReportService::TaxRow> ReportService::taxReport(const QDate &from, const QDate &to) const
{
    QList<TaxRow> rows;
    const QString lines = categoryLinesSql(false, QString(), QString());
    QSqlQuery query(m_database->database());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT c.name, c.tax_category, SUM(x.amount) FROM (%1) x "
                                 "JOIN categories c ON c.id = x.category_id "
                                 "WHERE c.is_tax_relevant = 1 "
                                 "GROUP BY c.name, c.tax_category ORDER BY c.tax_category, c.name")
                      .arg(lines));
    bindCategoryLines(query, from, to, QString());
    if (!query.exec())
        return rows;
    while (query.next()) {
        TaxRow row;
        row.category = query.value(0).toString();
        row.taxCategory = query.value(1).toString();
        row.amount = query.value(2).toLongLong();
        rows.append(row);
    }
    return rows;
}

QList<ReportService::TransactionRow> ReportService::transactionReport(
    const QDate &from, const QDate &to, const QString &accountId, const QString &categoryId) const
{
    QList<TransactionRow> rows;
    QString sql
        = QStringLiteral("SELECT t.date, a.name, t.payee, c.name, t.memo, t.amount FROM transactions t "
                         "LEFT JOIN accounts a ON a.id = t.account_id "
                         "LEFT JOIN categories c ON c.id = t.category_id "
                         "WHERE t.deleted_at IS NULL AND t.date >= ? AND t.date <= ?");
    if (!accountId.isEmpty())
        sql += accountFilter;
    if (!categoryId.isEmpty())
        sql += QStringLiteral(" AND t.category_id = ?");
    sql += QStringLiteral(" ORDER BY t.date, t.payee");

    QSqlQuery query(m_database->database());
    query.setForwardOnly(true);
    query.prepare(sql);
    query.addBindValue(dateBinding(from));
    query.addBindValue(dateBinding(to));
    if (!accountId.isEmpty())
        query.addBindValue(accountId);
    if (!categoryId.isEmpty())
        query.addBindValue(categoryId);
    if (!query.exec())
        return rows;
    while (query.next()) {
        TransactionRow row;
        row.date = QDate::fromString(query.value(0).toString(), Qt::ISODate);
        row.account = query.value(1).toString();
        row.payee = query.value(2).toString();
        row.category = query.value(3).toString();
        row.memo = query.value(4).toString();
        row.amount = query.value(5).toLongLong();
        rows.append(row);
    }
    return rows;
}

QMap<QString, qint64> ReportService::categoryTotals(
    const QDate &from, const QDate &to, const QString &accountId) const
{
    QMap<QString, qint64> totals;
    const QString lines = categoryLinesSql(!accountId.isEmpty(), QString(), QString());
    QSqlQuery query(m_database->database());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT %1 AS name, SUM(x.amount) FROM (%2) x "
                                 "LEFT JOIN categories c ON c.id = x.category_id GROUP BY name")
                      .arg(groupNameSql, lines));
    bindCategoryLines(query, from, to, accountId);
    if (!query.exec())
        return totals;
    while (query.next())
        totals.insert(query.value(0).toString(), query.value(1).toLongLong());
    return totals;
}

QList<ReportService::YearOverYearRow> ReportService::yearOverYear(const QDate &period1From,
    const QDate &period1To, const QDate &period2From, const QDate &period2To, const QString &accountId) const
{
    const QMap<QString, qint64> first = categoryTotals(period1From, period1To, accountId);
    const QMap<QString, qint64> second = categoryTotals(period2From, period2To, accountId);

    // QMap orders its keys by UTF-16 code units, the order of the rows.
    QMap<QString, YearOverYearRow> merged;
    for (auto it = first.cbegin(); it != first.cend(); ++it) {
        YearOverYearRow &row = merged[it.key()];
        row.category = it.key();
        row.period1 = it.value();
    }
    for (auto it = second.cbegin(); it != second.cend(); ++it) {
        YearOverYearRow &row = merged[it.key()];
        row.category = it.key();
        row.period2 = it.value();
    }
    QList<YearOverYearRow> rows;
    rows.reserve(merged.size());
    for (YearOverYearRow row : std::as_const(merged)) {
        row.change = row.period2 - row.period1;
        rows.append(row);
    }
    return rows;
}

QString ReportService::toCsv(const QStringList &headers, const QList<QStringList> &rows)
{
    QString text;
    const auto appendLine = [&text](const QStringList &fields) {
        for (qsizetype i = 0; i < fields.size(); ++i) {
            if (i > 0)
                text += QLatin1Char(',');
            QString field = fields.at(i);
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
