// The rows the sync server sends back, read into ledger records.
#include "Account.h"
#include "Category.h"
#include "Reconciliation.h"
#include "RecurringTransaction.h"
#include "SyncPayload.h"
#include "Transaction.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// Turns arbitrary JSON into rows, reads each row as all five record kinds and writes the records
// back out. Bytes that are not JSON give a null document, so there are no rows and nothing is
// checked.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QJsonDocument document
        = QJsonDocument::fromJson(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    QList<QJsonObject> rows;
    if (document.isObject())
        rows.append(document.object());
    const QJsonArray array = document.isArray() ? document.array() : QJsonArray();
    // An element that is not an object becomes an empty one, so the readers also meet rows without
    // a single field.
    for (const QJsonValue &value : array)
        rows.append(value.toObject());
    for (const QJsonObject &row : std::as_const(rows)) {
        // No reader is chosen by what the row looks like, so each also sees the fields and types
        // of the other kinds.
        const Account account = SyncPayload::accountFromServer(row);
        const Category category = SyncPayload::categoryFromServer(row);
        const RecurringTransaction item = SyncPayload::recurringFromServer(row);
        const Transaction transaction = SyncPayload::transactionFromServer(row);
        const Reconciliation reconciliation = SyncPayload::reconciliationFromServer(row);
        if (account.syncStatus != SyncStatus::Synced || transaction.syncStatus != SyncStatus::Synced)
            std::abort();
        // What was read can be written back out.
        (void)SyncPayload::change(account);
        (void)SyncPayload::change(category);
        (void)SyncPayload::change(item);
        (void)SyncPayload::change(transaction);
        (void)SyncPayload::change(reconciliation);
        // The value readers get every value whatever its key, so a flag reader may be handed an
        // array or a nested object.
        for (auto it = row.constBegin(); it != row.constEnd(); ++it) {
            (void)SyncPayload::readText(it.value());
            (void)SyncPayload::readInt64(it.value());
            (void)SyncPayload::readFlag(it.value());
            (void)SyncPayload::readDateTime(it.value());
            (void)SyncPayload::parseServerDate(it.value().toString());
        }
    }
    return 0;
}
