#pragma once

#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

struct Account;
struct Category;
struct RecurringTransaction;
struct Transaction;
struct Reconciliation;

// The JSON forms of ledger rows on the sync wire: the change objects the push
// uploads and the server rows the pull reads back. Flags go out as 1/0 and
// are read back from either numbers or JSON booleans; money is a 64-bit
// count of minor units; times are UTC ISO-8601 with whole seconds.
class SyncPayload final
{
public:
    SyncPayload() = delete;

    // {"entity_type", "entity_id", "action", "version", "payload"}
    static QJsonObject change(const Account &account);
    static QJsonObject change(const Category &category);
    static QJsonObject change(const RecurringTransaction &item);
    static QJsonObject change(const Transaction &transaction);
    static QJsonObject change(const Reconciliation &reconciliation);

    // Server rows: "id" becomes serverId; the local id is left empty (the
    // engine resolves it); the sync status is synced.
    static Account accountFromServer(const QJsonObject &row);
    static Category categoryFromServer(const QJsonObject &row);
    static RecurringTransaction recurringFromServer(const QJsonObject &row);
    static Transaction transactionFromServer(const QJsonObject &row);
    static Reconciliation reconciliationFromServer(const QJsonObject &row);

    static QString dateTimeText(const QDateTime &time);
    static QString dateText(const QDate &date);

    static QString readText(const QJsonValue &value);
    static int readInt(const QJsonValue &value);
    static qint64 readInt64(const QJsonValue &value);
    static bool readFlag(const QJsonValue &value);
    static QDateTime readDateTime(const QJsonValue &value);
    // "yyyy-MM-dd", or the calendar date of an ISO date-time as written.
    static QDate parseServerDate(const QString &text);
};
