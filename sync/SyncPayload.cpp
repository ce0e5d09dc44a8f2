/*
 * Builds the JSON change objects that the push uploads and turns pulled server rows back into
 * ledger records. On the way out, a change() overload takes the shared columns from commonPayload,
 * adds its own and hands the payload to wrap for the outer fields. On the way in, a FromServer
 * method lets readCommon fill the shared fields, then reads the rest through the type-checking
 * read helpers. Nothing here keeps state or reports an error: a missing or wrongly typed value
 * becomes empty text, zero, false or an invalid time, so callers must check what they need.
 */
#include "SyncPayload.h"

#include "Account.h"
#include "Category.h"
#include "Reconciliation.h"
#include "RecurringTransaction.h"
#include "Transaction.h"

namespace {

// Wraps the pointer without copying, so name has to outlive the result; the callers here pass
// string literals.
QLatin1String key(const char *name)
{
    return QLatin1String(name);
}

// A bool given straight to a QJsonObject would be written as true or false; the int makes it a
// JSON number.
int flag(bool value)
{
    return value ? 1 : 0;
}

// A template, so record types need no common base: one fits if it has id, serverId, createdAt,
// updatedAt and an optional deletedAt.
template<typename Record> QJsonObject commonPayload(const Record &record)
{
    QJsonObject payload;
    payload.insert(key("client_id"), record.id);
    // A row without a server id goes out with no server_id key at all, not with an empty text.
    if (!record.serverId.isEmpty())
        payload.insert(key("server_id"), record.serverId);
    payload.insert(key("created_at"), SyncPayload::dateTimeText(record.createdAt));
    payload.insert(key("updated_at"), SyncPayload::dateTimeText(record.updatedAt));
    // The same optional picks the action in wrap, so a payload with deleted_at travels under
    // "delete" and one without it under "upsert".
    if (record.deletedAt)
        payload.insert(key("deleted_at"), SyncPayload::dateTimeText(*record.deletedAt));
    return payload;
}

// Adds the outer fields that are the same for the five record types. A record with id "t1",
// version 3 and no deletedAt gives entity_id "t1", version 3 and action "upsert"; once deletedAt
// is set the action is "delete", and the full payload is still sent along.
template<typename Record>
QJsonObject wrap(const char *entityType, const Record &record, const QJsonObject &payload)
{
    return QJsonObject {
        { key("entity_type"), QLatin1String(entityType) },
        { key("entity_id"), record.id },
        { key("action"), record.deletedAt ? QLatin1String("delete") : QLatin1String("upsert") },
        { key("version"), record.version },
        { key("payload"), payload },
    };
}

// Counterpart of commonPayload, but not its mirror: the server's key arrives as "id", while
// commonPayload sends it as "server_id", and client_id is not read.
template<typename Record> void readCommon(const QJsonObject &row, Record &record)
{
    record.serverId = SyncPayload::readText(row.value(key("id")));
    record.version = SyncPayload::readInt(row.value(key("version")));
    // The row holds the server's own values, so it must not count as pending, or it would qualify
    // for the next push.
    record.syncStatus = SyncStatus::Synced;
    record.createdAt = SyncPayload::readDateTime(row.value(key("created_at")));
    record.updatedAt = SyncPayload::readDateTime(row.value(key("updated_at")));
    // A missing or null deleted_at reads as empty text and leaves the optional unset, so the row
    // stays alive. Any other text sets it, even one that does not parse; the optional then holds
    // an invalid time.
    const QString deleted = SyncPayload::readText(row.value(key("deleted_at")));
    if (!deleted.isEmpty())
        record.deletedAt = SyncPayload::readDateTime(row.value(key("deleted_at")));
}

} // namespace

// Converts to UTC before formatting, so the text ends in "Z"; the format drops milliseconds.
// 01:30:15.900 at +02:00 becomes 23:30:15Z of the day before. An invalid time gives empty text.
QString SyncPayload::dateTimeText(const QDateTime &time)
{
    if (!time.isValid())
        return QString();
    return time.toUTC().toString(Qt::ISODate);
}

// A calendar date has no zone, so unlike dateTimeText nothing is shifted. An invalid date gives
// empty text.
QString SyncPayload::dateText(const QDate &date)
{
    return date.isValid() ? date.toString(Qt::ISODate) : QString();
}

// Missing key, JSON null, number and empty text all come out empty, so callers need one isEmpty()
// test for "no value".
QString SyncPayload::readText(const QJsonValue &value)
{
    return value.isString() ? value.toString() : QString();
}

// Text is not converted: "3" gives 0. A number that is not whole, such as 2.5, gives 0 as well.
int SyncPayload::readInt(const QJsonValue &value)
{
    return value.isDouble() ? value.toInt() : 0;
}

// Used for money. toInteger() keeps whole numbers beyond 2^53 exact, where a detour through double
// would round them: 9007199254740993 would turn into 9007199254740992.
qint64 SyncPayload::readInt64(const QJsonValue &value)
{
    return value.isDouble() ? value.toInteger() : 0;
}

// True for true and for any number other than zero. Null, a missing key and text, even "1", are
// false.
bool SyncPayload::readFlag(const QJsonValue &value)
{
    if (value.isBool())
        return value.toBool();
    if (value.isDouble())
        return value.toDouble() != 0.0;
    return false;
}

// The result is either invalid or in UTC. "10:00:00+02:00" after the date part gives 08:00 UTC,
// while "10:00:00" with no zone gives 10:00 UTC, because the time spec is replaced without moving
// the clock.
QDateTime SyncPayload::readDateTime(const QJsonValue &value)
{
    const QString text = readText(value);
    if (text.isEmpty())
        return QDateTime();
    QDateTime time = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!time.isValid())
        return QDateTime();
    // A text without a zone (older rows, other writers) is UTC, as every
    // time the ledger keeps, never this machine's local time.
    if (time.timeSpec() == Qt::LocalTime)
        time.setTimeSpec(Qt::UTC);
    return time.toUTC();
}

// Does not go through readDateTime, whose change to UTC could move the day: 23:30 at -05:00 is
// already the next day in UTC, yet has to stay on the day written. Text that neither format
// accepts gives a null date.
QDate SyncPayload::parseServerDate(const QString &text)
{
    if (text.isEmpty())
        return QDate();
    const QDate date = QDate::fromString(text, Qt::ISODate);
    if (date.isValid())
        return date;
    // The date-time keeps its own offset, so date() is the calendar date as written.
    const QDateTime time = QDateTime::fromString(text, Qt::ISODateWithMs);
    return time.isValid() ? time.date() : QDate();
}

// Type and currency travel as text, so the wire form does not depend on how the enums are
// numbered; accountFromServer needs the matching FromString functions to understand the same
// words.
QJsonObject SyncPayload::change(const Account &account)
{
    QJsonObject payload = commonPayload(account);
    payload.insert(key("name"), account.name);
    payload.insert(key("account_type"), accountTypeToString(account.type));
    payload.insert(key("currency"), currencyToString(account.currency));
    payload.insert(key("is_shared"), flag(account.isShared));
    payload.insert(key("institution"), account.institution);
    payload.insert(key("account_number_last4"), account.accountNumberLast4);
    payload.insert(key("starting_balance"), account.startingBalance);
    payload.insert(key("sort_order"), account.sortOrder);
    payload.insert(key("version"), account.version);
    return wrap("account", account, payload);
}

// parent_id and account_id are sent just as the record holds them, empty text included; no id is
// translated here.
QJsonObject SyncPayload::change(const Category &category)
{
    QJsonObject payload = commonPayload(category);
    payload.insert(key("name"), category.name);
    payload.insert(key("category_type"), categoryTypeToString(category.type));
    payload.insert(key("parent_id"), category.parentId);
    payload.insert(key("is_tax_relevant"), flag(category.isTaxRelevant));
    payload.insert(key("tax_category"), category.taxCategory);
    payload.insert(key("icon"), category.icon);
    payload.insert(key("color"), category.color);
    payload.insert(key("is_default"), flag(category.isDefault));
    payload.insert(key("account_id"), category.accountId);
    payload.insert(key("version"), category.version);
    return wrap("category", category, payload);
}

QJsonObject SyncPayload::change(const RecurringTransaction &item)
{
    QJsonObject payload = commonPayload(item);
    payload.insert(key("account_id"), item.accountId);
    payload.insert(key("payee"), item.payee);
    payload.insert(key("memo"), item.memo);
    payload.insert(key("amount"), item.amount);
    payload.insert(key("category_id"), item.categoryId);
    payload.insert(key("transfer_dest_account_id"), item.transferDestAccountId);
    payload.insert(key("frequency"), frequencyToString(item.frequency));
    payload.insert(key("start_date"), dateText(item.startDate));
    // An open-ended item has no end_date key. recurringFromServer leaves endDate unset when the
    // key is missing, so both directions agree on what "no end" looks like.
    if (item.endDate)
        payload.insert(key("end_date"), dateText(*item.endDate));
    payload.insert(key("next_due_date"), dateText(item.nextDueDate));
    payload.insert(key("auto_post"), flag(item.autoPost));
    payload.insert(key("is_active"), flag(item.isActive));
    return wrap("recurring", item, payload);
}

// Carries only the is_split flag, not the split lines themselves; the engine gathers those
// separately by transaction id.
QJsonObject SyncPayload::change(const Transaction &transaction)
{
    QJsonObject payload = commonPayload(transaction);
    payload.insert(key("account_id"), transaction.accountId);
    payload.insert(key("date"), dateText(transaction.date));
    payload.insert(key("payee"), transaction.payee);
    payload.insert(key("memo"), transaction.memo);
    payload.insert(key("amount"), transaction.amount);
    payload.insert(key("category_id"), transaction.categoryId);
    payload.insert(key("check_number"), transaction.checkNumber);
    payload.insert(key("cleared"), flag(transaction.cleared));
    payload.insert(key("reconciled"), flag(transaction.reconciled));
    payload.insert(key("transfer_link_id"), transaction.transferLinkId);
    payload.insert(key("transfer_dest_account_id"), transaction.transferDestAccountId);
    payload.insert(key("is_split"), flag(transaction.isSplit));
    payload.insert(key("recurring_id"), transaction.recurringId);
    payload.insert(key("version"), transaction.version);
    return wrap("transaction", transaction, payload);
}

// statement_date is a calendar day and stays unshifted, while completed_at is a moment and goes
// out in UTC. An invalid completedAt is sent as empty text.
QJsonObject SyncPayload::change(const Reconciliation &reconciliation)
{
    QJsonObject payload = commonPayload(reconciliation);
    payload.insert(key("account_id"), reconciliation.accountId);
    payload.insert(key("statement_date"), dateText(reconciliation.statementDate));
    payload.insert(key("statement_balance"), reconciliation.statementBalance);
    payload.insert(key("reconciled_balance"), reconciliation.reconciledBalance);
    payload.insert(key("completed_at"), dateTimeText(reconciliation.completedAt));
    payload.insert(key("version"), reconciliation.version);
    return wrap("reconciliation", reconciliation, payload);
}

// An absent account_type or currency reaches the FromString functions as empty text, so the value
// used then is their choice.
Account SyncPayload::accountFromServer(const QJsonObject &row)
{
    Account account;
    readCommon(row, account);
    account.name = readText(row.value(key("name")));
    account.type = accountTypeFromString(readText(row.value(key("account_type"))));
    account.currency = currencyFromString(readText(row.value(key("currency"))));
    account.institution = readText(row.value(key("institution")));
    account.accountNumberLast4 = readText(row.value(key("account_number_last4")));
    account.startingBalance = readInt64(row.value(key("starting_balance")));
    account.sortOrder = readInt(row.value(key("sort_order")));
    account.isShared = readFlag(row.value(key("is_shared")));
    return account;
}

// parentId and accountId are copied as the server sent them; this method looks nothing up in the
// ledger.
Category SyncPayload::categoryFromServer(const QJsonObject &row)
{
    Category category;
    readCommon(row, category);
    category.name = readText(row.value(key("name")));
    category.type = categoryTypeFromString(readText(row.value(key("category_type"))));
    category.parentId = readText(row.value(key("parent_id")));
    category.isTaxRelevant = readFlag(row.value(key("is_tax_relevant")));
    category.taxCategory = readText(row.value(key("tax_category")));
    category.icon = readText(row.value(key("icon")));
    category.color = readText(row.value(key("color")));
    category.isDefault = readFlag(row.value(key("is_default")));
    category.accountId = readText(row.value(key("account_id")));
    return category;
}

RecurringTransaction SyncPayload::recurringFromServer(const QJsonObject &row)
{
    RecurringTransaction item;
    readCommon(row, item);
    item.accountId = readText(row.value(key("account_id")));
    item.payee = readText(row.value(key("payee")));
    item.memo = readText(row.value(key("memo")));
    item.amount = readInt64(row.value(key("amount")));
    item.categoryId = readText(row.value(key("category_id")));
    item.frequency = frequencyFromString(readText(row.value(key("frequency"))));
    item.startDate = parseServerDate(readText(row.value(key("start_date"))));
    // Tested first because assigning the result of an absent date would still set the optional,
    // and the item would then appear to have an end.
    const QString end = readText(row.value(key("end_date")));
    if (!end.isEmpty())
        item.endDate = parseServerDate(end);
    item.nextDueDate = parseServerDate(readText(row.value(key("next_due_date"))));
    item.autoPost = readFlag(row.value(key("auto_post")));
    item.isActive = readFlag(row.value(key("is_active")));
    item.transferDestAccountId = readText(row.value(key("transfer_dest_account_id")));
    return item;
}

Transaction SyncPayload::transactionFromServer(const QJsonObject &row)
{
    Transaction transaction;
    readCommon(row, transaction);
    transaction.accountId = readText(row.value(key("account_id")));
    transaction.date = parseServerDate(readText(row.value(key("date"))));
    transaction.payee = readText(row.value(key("payee")));
    transaction.memo = readText(row.value(key("memo")));
    // Money sent as text is not parsed: "1250" in quotes would be read as 0 with no error.
    transaction.amount = readInt64(row.value(key("amount")));
    transaction.categoryId = readText(row.value(key("category_id")));
    transaction.checkNumber = readText(row.value(key("check_number")));
    transaction.cleared = readFlag(row.value(key("cleared")));
    transaction.reconciled = readFlag(row.value(key("reconciled")));
    transaction.transferLinkId = readText(row.value(key("transfer_link_id")));
    transaction.transferDestAccountId = readText(row.value(key("transfer_dest_account_id")));
    transaction.isSplit = readFlag(row.value(key("is_split")));
    transaction.recurringId = readText(row.value(key("recurring_id")));
    return transaction;
}

// completedAt is a plain QDateTime, so a missing completed_at shows as an invalid time and not as
// an unset optional.
Reconciliation SyncPayload::reconciliationFromServer(const QJsonObject &row)
{
    Reconciliation reconciliation;
    readCommon(row, reconciliation);
    reconciliation.accountId = readText(row.value(key("account_id")));
    reconciliation.statementDate = parseServerDate(readText(row.value(key("statement_date"))));
    reconciliation.statementBalance = readInt64(row.value(key("statement_balance")));
    reconciliation.reconciledBalance = readInt64(row.value(key("reconciled_balance")));
    reconciliation.completedAt = readDateTime(row.value(key("completed_at")));
    return reconciliation;
}
