#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// Reader of QIF (Quicken Interchange Format) text into plain records. Pure
// functions: no files, no database, no state between calls; unusable lines
// and records are skipped or counted, never reported as failures.

enum class QifDateOrder { Auto = 0, MonthFirst = 1, DayFirst = 2 };

enum class QifSection { Transactions = 0, Ignored = 1, AccountList = 2, CategoryList = 3, Other = 4 };

enum class QifAccountType { Bank = 0, CCard = 1, Invst = 2, Cash = 3, OthA = 4, OthL = 5 };

struct QifSplit
{
    QString category; // empty when the split names a transfer account
    QString transferAccount;
    QString memo;
    qint64 amount = 0; // hundredths
};

struct QifTransaction
{
    QDate date;
    QString payee;
    qint64 amount = 0; // hundredths; negative takes money out
    QString memo;
    QString category;
    QString transferAccount;
    QString number;
    QString security;
    bool cleared = false;
    bool reconciled = false;
    QList<QifSplit> splits;
    QString account; // from the account list; empty when the file named none
};

struct QifCategory
{
    QString name;
    QString description;
    bool income = false;
};

struct QifAccount
{
    QString name;
    QifAccountType type = QifAccountType::Bank;
};

struct QifParseResult
{
    QList<QifTransaction> transactions;
    QList<QifCategory> categories;
    int invalidRecords = 0; // content but no usable date or amount
    int ignoredRecords = 0; // content in ignored sections
    QList<QifAccount> accounts;
    QifDateOrder dateOrder = QifDateOrder::MonthFirst;
};

struct TransferMarker
{
    QString accountName;
    QString remainingMemo;
};

QifParseResult parseQif(const QString &text, QifDateOrder order = QifDateOrder::Auto);
QifSection classifyQifHeader(const QString &line);
QifAccountType qifAccountType(const QString &line);
std::optional<QDate> parseQifDate(const QString &text, QifDateOrder order);
// Hundredths, rounded half away from zero; no value when the text is not an
// amount or does not fit in 64 bits.
std::optional<qint64> parseQifAmount(const QString &text);
// "Food:Groceries/Class" gives the category Food:Groceries; "[Savings]" gives
// the transfer account Savings.
void splitQifCategoryField(const QString &text, QString &category, QString &transferAccount);

// "[→ Savings]": put in front of a memo to name the other account of a
// transfer leg that is not linked yet.
QString transferMarker(const QString &accountName);
// What every marker begins with.
QString transferMarkerPrefix();
std::optional<TransferMarker> parseTransferMarker(const QString &memo);
// An L[Own Account] line, typically an opening balance.
bool isSelfTransfer(const QifTransaction &transaction);
