#pragma once

#include "Enumerations.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

class Database;

// The data of the eight reports, each computed by SQL of its own on the
// ledger connection; formatting and totals rows belong to the window.
// Amounts are minor units exactly as stored (payments negative), each row in
// the currency of the accounts it sums: grouped reports give one row per
// currency and never add two currencies together. A split transaction
// counts under its split lines' categories wherever a report groups by
// category. An account's opening balance is neither income nor spending.
// Every failing query yields an empty list.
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
        Currency currency = Currency::USD;
    };

    struct MonthRow
    {
        QString month; // "yyyy-MM"
        qint64 inflow = 0;
        qint64 outflow = 0;
        qint64 net = 0;
        Currency currency = Currency::USD;
    };

    struct YearOverYearRow
    {
        QString category;
        qint64 period1 = 0;
        qint64 period2 = 0;
        qint64 change = 0;
        Currency currency = Currency::USD;
    };

    struct CategoryAmountRow
    {
        QString category;
        qint64 amount = 0;
        Currency currency = Currency::USD;
    };

    struct PayeeRow
    {
        QString payee;
        qint64 total = 0;
        int count = 0;
        Currency currency = Currency::USD;
    };

    struct TaxRow
    {
        QString category;
        QString taxCategory;
        qint64 amount = 0;
        Currency currency = Currency::USD;
    };

    struct TransactionRow
    {
        QDate date;
        QString account;
        QString payee;
        QString category;
        QString memo;
        qint64 amount = 0;
        Currency currency = Currency::USD;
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
    // With a category id: the transactions of that category, and of a split
    // transaction each line of it, with the line's amount.
    QList<TransactionRow> transactionReport(const QDate &from, const QDate &to,
        const QString &accountId = QString(), const QString &categoryId = QString()) const;
    QList<YearOverYearRow> yearOverYear(const QDate &period1From, const QDate &period1To,
        const QDate &period2From, const QDate &period2To, const QString &accountId = QString()) const;

    // Every field in double quotes with inner quotes doubled, fields joined
    // by commas, every line (the last too) ended by a line feed.
    static QString toCsv(const QStringList &headers, const QList<QStringList> &rows);
    // A text cell as a spreadsheet must show it: a text that starts with
    // =, +, -, @ (or a tab or carriage return) would be read as a formula,
    // so it gets a leading apostrophe. For payees, memos, names; never for
    // amounts.
    static QString spreadsheetText(const QString &text);

    // The payee of an account's opening balance in each interface language.
    static QStringList openingBalancePayees();

private:
    // A category group read from SQL: its name, or "Uncategorized".
    static QString groupName(const QVariant &stored);
    QList<MonthRow> monthly(
        const QDate &from, const QDate &to, const QString &accountId, bool withoutTransfers) const;
    QMap<QPair<QString, int>, qint64> categoryTotals(
        const QDate &from, const QDate &to, const QString &accountId) const;

    Database *m_database;
};
