#pragma once

#include <QDate>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

class Database;

// The data of the eight reports, each computed by SQL of its own on the
// ledger connection; formatting and totals rows belong to the window.
// Amounts are minor units exactly as stored (payments negative). A split
// transaction counts under its split lines' categories wherever a report
// groups by category. Every failing query yields an empty list.
class ReportService final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReportService)

public:
    struct AccountSummaryRow
    {
        QString name;
        QString accountType; // stored text, for example "credit_card"
        qint64 cleared = 0;
        qint64 uncleared = 0;
        qint64 balance = 0;
    };

    struct MonthRow
    {
        QString month; // "yyyy-MM"
        qint64 inflow = 0;
        qint64 outflow = 0;
        qint64 net = 0;
    };

    struct YearOverYearRow
    {
        QString category;
        qint64 period1 = 0;
        qint64 period2 = 0;
        qint64 change = 0;
    };

    struct CategoryAmountRow
    {
        QString category;
        qint64 amount = 0;
    };

    struct PayeeRow
    {
        QString payee;
        qint64 total = 0;
        int count = 0;
    };

    struct TaxRow
    {
        QString category;
        QString taxCategory;
        qint64 amount = 0;
    };

    struct TransactionRow
    {
        QDate date;
        QString account;
        QString payee;
        QString category;
        QString memo;
        qint64 amount = 0;
    };

    explicit ReportService(Database *database, QObject *parent = nullptr);

    // Every live account by sort order, then name.
    QList<AccountSummaryRow> accountSummary() const;
    // Periods include both dates; an empty account id means all accounts.
    QList<MonthRow> cashFlow(const QDate &from, const QDate &to, const QString &accountId = QString()) const;
    QList<CategoryAmountRow> categorySpending(
        const QDate &from, const QDate &to, const QString &accountId = QString()) const;
    // As cashFlow, without the legs of transfers.
    QList<MonthRow> incomeVsExpenses(
        const QDate &from, const QDate &to, const QString &accountId = QString()) const;
    QList<PayeeRow> payeeSummary(
        const QDate &from, const QDate &to, const QString &accountId = QString()) const;
    QList<TaxRow> taxReport(const QDate &from, const QDate &to) const;
    QList<TransactionRow> transactionReport(const QDate &from, const QDate &to,
        const QString &accountId = QString(), const QString &categoryId = QString()) const;
    QList<YearOverYearRow> yearOverYear(const QDate &period1From, const QDate &period1To,
        const QDate &period2From, const QDate &period2To, const QString &accountId = QString()) const;

    // Every field in double quotes with inner quotes doubled, fields joined
    // by commas, every line (the last too) ended by a line feed.
    static QString toCsv(const QStringList &headers, const QList<QStringList> &rows);

private:
    QList<MonthRow> monthly(
        const QDate &from, const QDate &to, const QString &accountId, bool withoutTransfers) const;
    QMap<QString, qint64> categoryTotals(const QDate &from, const QDate &to, const QString &accountId) const;

    Database *m_database;
};
