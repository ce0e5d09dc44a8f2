/*
 * Checks the conversion between local records and the JSON exchanged with the sync server, in both
 * directions. Going out, SyncPayload::change() wraps a record in an envelope of type, id, action
 * and version around a payload. Coming in, the FromServer functions read a flat row and fall back
 * to a default where a value is missing, unknown or of the wrong type. The tests work on values in
 * memory and need no database or server. One of them changes the time zone of the whole process
 * and has to set it back before it compares anything.
 */
#include "SyncPayload.h"

#include "Records.h"
#include "TestEnvironment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

// A slot ending in _data supplies the rows for the slot of the same name, which runs once per row
// and reads its values with QFETCH.
class TestSyncPayload final : public QObject
{
    Q_OBJECT

private slots:
    void transactionChange();
    void deletedRowIsDeleteAction();
    void recurringWithoutEndDateOrVersionKey();
    void accountAndReconciliationForms();
    void categoryTypeOutOfRangeGoesOutAsExpense();
    void flags_data();
    void flags();
    void enumFallbacks();
    void serverDates_data();
    void serverDates();
    void serverRowDefaults();
    void serverTimesWithoutZoneAreUtc_data();
    void serverTimesWithoutZoneAreUtc();
};

namespace {

// The text must end in Z, since Qt::ISODate reads a time without a zone as local time. Fractions
// of a second are kept.
QDateTime utc(const char *text)
{
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate);
}

} // namespace

// Covers the envelope and the payload of a plain upsert, first for a row the server has not
// numbered yet, then for one with a server id.
void TestSyncPayload::transactionChange()
{
    Transaction t;
    t.id = QStringLiteral("t-1");
    t.accountId = QStringLiteral("a-1");
    t.date = QDate(2024, 3, 5);
    t.payee = QStringLiteral("Grocer");
    // Too large for 32 bits, so a narrowing anywhere on the way out changes the value.
    t.amount = -123456789012LL;
    t.cleared = true;
    t.version = 4;
    // The 750 milliseconds show that the fraction is cut off and not rounded: the payload must say
    // 10:00:00, not 10:00:01.
    t.createdAt = utc("2024-03-05T10:00:00.750Z");
    t.updatedAt = utc("2024-03-06T11:30:15Z");

    const QJsonObject change = SyncPayload::change(t);
    QCOMPARE(change.value(QLatin1String("entity_type")).toString(), QStringLiteral("transaction"));
    QCOMPARE(change.value(QLatin1String("entity_id")).toString(), QStringLiteral("t-1"));
    QCOMPARE(change.value(QLatin1String("action")).toString(), QStringLiteral("upsert"));
    QCOMPARE(change.value(QLatin1String("version")).toInt(), 4);

    const QJsonObject p = change.value(QLatin1String("payload")).toObject();
    QCOMPARE(p.value(QLatin1String("client_id")).toString(), QStringLiteral("t-1"));
    // Both keys are left out while they have no value, instead of being sent empty as category_id
    // is.
    QVERIFY(!p.contains(QLatin1String("server_id")));
    QVERIFY(!p.contains(QLatin1String("deleted_at")));
    QCOMPARE(p.value(QLatin1String("date")).toString(), QStringLiteral("2024-03-05"));
    // Money is an exact 64-bit integer, flags are numbers.
    QCOMPARE(p.value(QLatin1String("amount")).toInteger(), -123456789012LL);
    // Checks the written text as well, because a number in exponent form would still compare equal
    // as a value. The space after the colon comes from toJson()'s default indented format.
    QVERIFY(QJsonDocument(p).toJson().contains("\"amount\": -123456789012"));
    // QJsonValue compares the type too, so a JSON true would not pass for the number 1.
    QCOMPARE(p.value(QLatin1String("cleared")), QJsonValue(1));
    QCOMPARE(p.value(QLatin1String("reconciled")), QJsonValue(0));
    QCOMPARE(p.value(QLatin1String("category_id")), QJsonValue(QString()));
    // An unset category goes out as an empty text, not as null.
    QVERIFY(p.value(QLatin1String("category_id")).isString());
    // Whole seconds with the UTC designator.
    QCOMPARE(p.value(QLatin1String("created_at")).toString(), QStringLiteral("2024-03-05T10:00:00Z"));
    QCOMPARE(p.value(QLatin1String("updated_at")).toString(), QStringLiteral("2024-03-06T11:30:15Z"));
    // A transaction carries its version twice, in the envelope and in the payload. A recurring one
    // has it in the envelope only.
    QCOMPARE(p.value(QLatin1String("version")).toInt(), 4);

    // Once the row has a server id, the same call adds it to the payload.
    t.serverId = QStringLiteral("srv-9");
    QCOMPARE(
        SyncPayload::change(t).value(QLatin1String("payload")).toObject().value(QLatin1String("server_id")),
        QJsonValue(QStringLiteral("srv-9")));
}

// A set deletedAt alone turns the action into a delete. The payload still goes along, with the
// time of deletion.
void TestSyncPayload::deletedRowIsDeleteAction()
{
    Category c;
    c.id = QStringLiteral("c-1");
    c.deletedAt = utc("2024-05-01T08:00:00Z");
    const QJsonObject change = SyncPayload::change(c);
    QCOMPARE(change.value(QLatin1String("action")).toString(), QStringLiteral("delete"));
    QCOMPARE(change.value(QLatin1String("payload")).toObject().value(QLatin1String("deleted_at")).toString(),
        QStringLiteral("2024-05-01T08:00:00Z"));
}

// The version must be in the envelope but not in the payload, and an unset end date leaves its key
// out entirely.
void TestSyncPayload::recurringWithoutEndDateOrVersionKey()
{
    RecurringTransaction r;
    r.id = QStringLiteral("r-1");
    r.frequency = Frequency::SemiAnnual;
    r.startDate = QDate(2024, 1, 1);
    r.nextDueDate = QDate(2024, 7, 1);
    r.version = 7;
    QJsonObject change = SyncPayload::change(r);
    QJsonObject p = change.value(QLatin1String("payload")).toObject();
    QCOMPARE(change.value(QLatin1String("entity_type")).toString(), QStringLiteral("recurring"));
    QCOMPARE(change.value(QLatin1String("version")).toInt(), 7);
    QVERIFY(!p.contains(QLatin1String("version")));
    QVERIFY(!p.contains(QLatin1String("end_date")));
    QCOMPARE(p.value(QLatin1String("frequency")).toString(), QStringLiteral("semi_annual"));
    // The test never sets the flag, so this also fixes that a new recurring transaction starts out
    // active.
    QCOMPARE(p.value(QLatin1String("is_active")), QJsonValue(1));

    // With a date set the key appears, in the same plain date form as the others.
    r.endDate = QDate(2025, 1, 1);
    p = SyncPayload::change(r).value(QLatin1String("payload")).toObject();
    QCOMPARE(p.value(QLatin1String("end_date")).toString(), QStringLiteral("2025-01-01"));
}

// Checks the texts sent for enum values and the empty form of times that were never set.
void TestSyncPayload::accountAndReconciliationForms()
{
    Account a;
    a.id = QStringLiteral("a-1");
    a.type = AccountType::CreditCard;
    a.currency = Currency::JPY;
    a.isShared = true;
    a.startingBalance = 5000;
    QJsonObject p = SyncPayload::change(a).value(QLatin1String("payload")).toObject();
    QCOMPARE(p.value(QLatin1String("account_type")).toString(), QStringLiteral("credit_card"));
    QCOMPARE(p.value(QLatin1String("currency")).toString(), QStringLiteral("JPY"));
    QCOMPARE(p.value(QLatin1String("is_shared")), QJsonValue(1));
    // Invalid times go out as empty texts, never null.
    QCOMPARE(p.value(QLatin1String("created_at")), QJsonValue(QString()));

    Reconciliation r;
    r.id = QStringLiteral("rc-1");
    r.statementDate = QDate(2024, 2, 29);
    p = SyncPayload::change(r).value(QLatin1String("payload")).toObject();
    QCOMPARE(p.value(QLatin1String("statement_date")).toString(), QStringLiteral("2024-02-29"));
    // A reconciliation that is not completed keeps the key, with an empty text.
    QCOMPARE(p.value(QLatin1String("completed_at")), QJsonValue(QString()));
}

// A value that matches no known type must still produce a text the server can read, so it falls
// back to expense.
void TestSyncPayload::categoryTypeOutOfRangeGoesOutAsExpense()
{
    Category c;
    c.type = static_cast<CategoryType>(9);
    QCOMPARE(SyncPayload::change(c)
                 .value(QLatin1String("payload"))
                 .toObject()
                 .value(QLatin1String("category_type")),
        QJsonValue(QStringLiteral("expense")));
}

// Only a JSON true and the number 1 are expected to switch a flag on here. The text "1" does not
// count, and null or a missing key means off.
void TestSyncPayload::flags_data()
{
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<bool>("expected");
    QTest::newRow("true") << QJsonValue(true) << true;
    QTest::newRow("false") << QJsonValue(false) << false;
    QTest::newRow("1") << QJsonValue(1) << true;
    QTest::newRow("0") << QJsonValue(0) << false;
    QTest::newRow("text 1") << QJsonValue(QStringLiteral("1")) << false;
    QTest::newRow("null") << QJsonValue(QJsonValue::Null) << false;
    QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << false;
}

void TestSyncPayload::flags()
{
    QFETCH(QJsonValue, value);
    QFETCH(bool, expected);
    QJsonObject row;
    // Undefined stands for a row without the key, so nothing is inserted.
    if (!value.isUndefined())
        row.insert(QStringLiteral("is_shared"), value);
    QCOMPARE(SyncPayload::accountFromServer(row).isShared, expected);
}

// An unknown text gives a fixed default and does not reject the row.
void TestSyncPayload::enumFallbacks()
{
    QCOMPARE(
        SyncPayload::accountFromServer({ { QStringLiteral("account_type"), QStringLiteral("brokerage") } })
            .type,
        AccountType::Other);
    QCOMPARE(
        SyncPayload::accountFromServer({ { QStringLiteral("currency"), QStringLiteral("CHF") } }).currency,
        Currency::USD);
    QCOMPARE(SyncPayload::recurringFromServer({ { QStringLiteral("frequency"), QStringLiteral("hourly") } })
                 .frequency,
        Frequency::Monthly);
    // Matching is case-sensitive: "Income" with a capital is unknown and becomes Expense.
    QCOMPARE(
        SyncPayload::categoryFromServer({ { QStringLiteral("category_type"), QStringLiteral("Income") } })
            .type,
        CategoryType::Expense);
    // A known text next to the fallback, to show that Expense is not simply the answer to
    // everything.
    QCOMPARE(
        SyncPayload::categoryFromServer({ { QStringLiteral("category_type"), QStringLiteral("transfer") } })
            .type,
        CategoryType::Transfer);
}

void TestSyncPayload::serverDates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("expected");
    QTest::newRow("date") << QStringLiteral("2024-03-05") << QDate(2024, 3, 5);
    QTest::newRow("utc date-time") << QStringLiteral("2024-03-05T00:00:00Z") << QDate(2024, 3, 5);
    // This moment is already 04:30 on 6 March in UTC. The date must be taken as written, without
    // converting first.
    QTest::newRow("own offset keeps its date")
        << QStringLiteral("2024-03-05T23:30:00-05:00") << QDate(2024, 3, 5);
    QTest::newRow("empty") << QString() << QDate();
    QTest::newRow("garbage") << QStringLiteral("yesterday") << QDate();
    // A day that does not exist gives an invalid date and does not roll over into March.
    QTest::newRow("impossible") << QStringLiteral("2024-02-30") << QDate();
}

void TestSyncPayload::serverDates()
{
    QFETCH(QString, text);
    QFETCH(QDate, expected);
    QCOMPARE(SyncPayload::parseServerDate(text), expected);
}

// One row with missing and wrongly typed values is read as two kinds of record. Neither may fail,
// and each bad field gets its empty or zero default.
void TestSyncPayload::serverRowDefaults()
{
    const QJsonObject row { { QStringLiteral("id"), QStringLiteral("srv-1") },
        { QStringLiteral("amount"), QStringLiteral("12") }, { QStringLiteral("payee"), 5 },
        { QStringLiteral("end_date"), QString() }, { QStringLiteral("deleted_at"), QString() },
        { QStringLiteral("updated_at"), QStringLiteral("2024-03-05T10:00:00.250Z") } };
    const Transaction t = SyncPayload::transactionFromServer(row);
    QCOMPARE(t.serverId, QStringLiteral("srv-1"));
    // The row's "id" is the server's. The local id comes from client_id, which is absent here.
    QVERIFY(t.id.isEmpty());
    QCOMPARE(t.amount, 0); // a text is not a number
    QVERIFY(t.payee.isEmpty());
    QCOMPARE(t.version, 0);
    // A row from the server counts as synced, so it is not waiting to be pushed back.
    QCOMPARE(t.syncStatus, SyncStatus::Synced);
    // An empty text must leave the optional unset. If it held an invalid time, the row would look
    // deleted.
    QVERIFY(!t.deletedAt);
    QCOMPARE(t.updatedAt.timeSpec(), Qt::UTC);
    // Milliseconds survive reading, although change() writes whole seconds.
    QCOMPARE(t.updatedAt.toMSecsSinceEpoch() % 1000, 250);

    const RecurringTransaction r = SyncPayload::recurringFromServer(row);
    QVERIFY(!r.endDate);
}

void TestSyncPayload::serverTimesWithoutZoneAreUtc_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDateTime>("expected");
    // All four texts name this one moment. The last says 11:00 at one hour ahead of UTC, which is
    // 10:00 UTC.
    const QDateTime tenUtc(QDate(2024, 3, 5), QTime(10, 0), Qt::UTC);
    QTest::newRow("no zone") << QStringLiteral("2024-03-05T10:00:00") << tenUtc;
    QTest::newRow("no zone, milliseconds") << QStringLiteral("2024-03-05T10:00:00.000") << tenUtc;
    QTest::newRow("Z") << QStringLiteral("2024-03-05T10:00:00Z") << tenUtc;
    QTest::newRow("own offset") << QStringLiteral("2024-03-05T11:00:00+01:00") << tenUtc;
}

// Reads a row while the process is in another zone, then sends it back to show that the moment has
// not shifted.
void TestSyncPayload::serverTimesWithoutZoneAreUtc()
{
    QFETCH(QString, text);
    QFETCH(QDateTime, expected);
    // On a machine whose local time is not UTC.
    TestEnvironment::setPinnedTimeZone("America/New_York");
    // The zone set above is put into effect by this call. New York is five hours behind UTC on
    // this date, so a text wrongly read as local time would come out as 15:00 UTC.
    TestEnvironment::pinLocaleAndTimeZone();
    const QJsonObject row { { QStringLiteral("updated_at"), text }, { QStringLiteral("created_at"), text },
        { QStringLiteral("deleted_at"), text } };
    const Transaction t = SyncPayload::transactionFromServer(row);
    // Set back before the comparisons, because a failing QCOMPARE returns at once and would leave
    // New York in force for the following rows.
    TestEnvironment::setPinnedTimeZone("UTC");
    TestEnvironment::pinLocaleAndTimeZone();
    // QDateTime equality compares the moment, not the zone it is expressed in.
    QCOMPARE(t.updatedAt, expected);
    QCOMPARE(t.createdAt, expected);
    QCOMPARE(t.deletedAt, std::optional<QDateTime>(expected));
    // Pushed back, it is the same moment.
    QCOMPARE(SyncPayload::change(t).value(QLatin1String("payload")).toObject().value(QLatin1String("updated_at")),
        QJsonValue(QStringLiteral("2024-03-05T10:00:00Z")));
}

// Runs without a GUI application, so no display is needed.
QTEST_GUILESS_MAIN(TestSyncPayload)
#include "tst_syncpayload.moc"
