/*
 * Writes the ledger's six tables into a ZIP archive, one JSON file per row and a manifest, and
 * restores such an archive. An export streams rows from exportTable through rowToJson into the
 * archive, within one read transaction if it can begin one. A restore checks the manifest first
 * and then works in a single transaction: table by table, each record goes through importRecord,
 * and refused records are retried at the end of their table. A database failure rolls everything
 * back. The full-text index, if paused, has to be resumed before the commit.
 */
#include "BackupService.h"

#include "BookkeepingLog.h"
#include "Database.h"
#include "FullTextPause.h"
#include "NativeStatement.h"
#include "PageCacheBoost.h"
#include "ZipArchive.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <exception>
#include <memory>
#include <numeric>

namespace {

// The position of an entry in tableEntries is also the index into the import counters and into the
// folder and count key lists of exportBackup, so a change of order or a new table has to be made
// in all of them.
struct TableEntry
{
    const char *prefix; // folder in the archive, with its slash
    const char *table;
};

// Table names in statements come only from this list, never from an archive.
// The order puts rows after the rows they refer to.
const TableEntry tableEntries[BackupService::tableCount] = {
    { "accounts/", "accounts" },
    { "categories/", "categories" },
    { "transactions/", "transactions" },
    { "split_lines/", "split_lines" },
    { "recurring/", "recurring_transactions" },
    { "reconciliations/", "reconciliations" },
};

// Lies at the root of the archive, so it matches no table prefix and is not taken for a record.
const QString manifestName = QStringLiteral("manifest.json");

// SQLite result codes of a statement refused for its own row (a constraint,
// a type or size limit), as opposed to a failing database.
bool isRecordError(const QSqlError &error)
{
    bool ok = false;
    // The low byte is the primary result code; extended codes keep their detail above it. A unique
    // violation, 2067, is 8 * 256 + 19 and so counts as 19.
    const int code = error.nativeErrorCode().toInt(&ok) & 0xff;
    if (!ok)
        return false;
    return code == 19 /* CONSTRAINT */ || code == 20 /* MISMATCH */ || code == 18 /* TOOBIG */
        || code == 25 /* RANGE */;
}

// Missing and null values both become SQL NULL, and nested arrays or objects are stored as compact
// JSON text.
QVariant bindingFor(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        return QVariant();
    case QJsonValue::Bool:
        return value.toBool();
    case QJsonValue::Double:
        // Not a whole number, or outside 64 bits: 0.
        return QVariant(qint64(value.toInteger(0)));
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    }
    return QVariant();
}

// A JSON string literal: quotes, backslashes and control characters escaped,
// everything else as UTF-8.
void appendJsonString(QByteArray &out, const char *utf8, int size)
{
    static const char hex[] = "0123456789abcdef";
    out += '"';
    int plain = 0; // the start of the bytes that need no escape, appended as one run
    for (int i = 0; i < size; ++i) {
        // The cast matters where char is signed: bytes of a multi-byte character would be negative
        // and be taken for control characters.
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte >= 0x20 && byte != '"' && byte != '\\')
            continue;
        // Flushes the run before the escaped byte. For a"b the quote is at 1: a is appended, plain
        // becomes 2, the escape follows, and b is appended after the loop.
        out.append(utf8 + plain, i - plain);
        plain = i + 1;
        switch (byte) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            out += "\\u00";
            out += hex[byte >> 4];
            out += hex[byte & 0xf];
        }
    }
    out.append(utf8 + plain, size - plain);
    out += '"';
}

void appendJsonString(QByteArray &out, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    appendJsonString(out, utf8.constData(), int(utf8.size()));
}

// The name itself is not escaped, so callers pass only names already checked against the columns
// of the table.
QString quoted(const QString &column)
{
    return QLatin1Char('"') + column + QLatin1Char('"');
}

} // namespace

int BackupService::ImportResult::totalImported() const
{
    return std::accumulate(imported.cbegin(), imported.cend(), 0);
}

int BackupService::ImportResult::totalSkipped() const
{
    return std::accumulate(skipped.cbegin(), skipped.cend(), 0);
}

// One table during an import: its columns and the statements prepared for it.
struct BackupService::TableState
{
    QString name;
    // As reported by the database; a record with a key outside this set is skipped whole.
    QSet<QString> columns;
    // Set when the table has a sync_status column; its records then pass through resetSyncFields
    // before they are written.
    bool hasSyncColumns = false;
    // Rows of a table that was empty when the restore came to it are
    // inserted without looking for a stored row first; the one statement
    // names every column, in the order of a record's keys.
    bool startedEmpty = false;
    std::unique_ptr<NativeStatement> fullInsert;
    std::unique_ptr<QSqlQuery> lookup;
    // Records of one table may carry different keys, so a prepared statement is kept for each set
    // of keys met.
    QHash<QString, std::shared_ptr<QSqlQuery>> inserts; // by column list
    QHash<QString, std::shared_ptr<QSqlQuery>> updates;
};

BackupService::BackupService(Database *database, QObject *parent) : QObject(parent), m_database(database)
{ }

// The names in columns are already escaped for JSON but have no outer quotes, and stand in the
// order of the statement's columns. The old content of text is dropped, so one buffer can serve
// all rows.
void BackupService::rowToJson(const NativeStatement &row, const QList<QByteArray> &columns, QByteArray &text)
{
    // The row's JSON object, indented, written directly: building a
    // QJsonObject per row costs several times more than the row's query.
    text.resize(0);
    text += "{\n";
    for (int i = 0; i < columns.size(); ++i) {
        text += "    \"";
        text += columns.at(i);
        text += "\": ";
        switch (row.type(i)) {
        case SQLITE_NULL:
            text += "null";
            break;
        case SQLITE_INTEGER: {
            // The longest value, -9223372036854775808, takes 20 characters. to_chars writes no
            // terminator, so the length comes from the end pointer it returns.
            char digits[24];
            const auto written = std::to_chars(digits, digits + sizeof digits, row.int64(i));
            text.append(digits, written.ptr - digits);
            break;
        }
        case SQLITE_FLOAT: {
            const double number = row.real(i);
            // JSON has no infinities or NaN.
            text += qIsFinite(number) ? QByteArray::number(number, 'g', QLocale::FloatingPointShortest)
                                      : QByteArray("null");
            break;
        }
        case SQLITE_TEXT: {
            int size = 0;
            const char *bytes = row.bytes(i, &size);
            appendJsonString(text, bytes, size);
            break;
        }
        default: {
            // A blob is written as its bytes read as text would be.
            int size = 0;
            // fromUtf8 puts a replacement character where the bytes are not valid UTF-8, which
            // keeps the JSON readable.
            const char *bytes = row.bytes(i, &size);
            appendJsonString(text, QString::fromUtf8(bytes, size));
            break;
        }
        }
        text += i + 1 < columns.size() ? ",\n" : "\n";
    }
    text += "}\n";
}

// Reports progress at every hundredth step only, so 100 and 200 are reported and 250 is not. User
// input is held back, so a click cannot start something else half-way, but timers and queued
// signals still run: code they reach executes while an export or a restore is under way.
void BackupService::advance(int done, int total)
{
    if (done % 100 != 0)
        return;
    Q_EMIT workProgress(done, total);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 5);
}

// The error is a ZipArchive::EntryError passed as an int. Whatever is not one of the two size
// errors gets the general wording for damage.
QString BackupService::entryErrorText(const QString &path, int error)
{
    switch (static_cast<ZipArchive::EntryError>(error)) {
    case ZipArchive::EntryError::TooLarge:
        return tr("%1 is too large to restore (more than 64 MiB).").arg(path);
    case ZipArchive::EntryError::LargerThanDeclared:
        return tr("%1 holds more data than the archive declares: the file is damaged or not a backup.").arg(path);
    default:
        return tr("%1 cannot be read: the archive is damaged.").arg(path);
    }
}

// Adds one file per row to the archive and returns the number of rows, or -1 with errorText set.
// The table name goes into the SQL as it is, so it has to come from tableEntries. The counter
// behind done runs on across tables, because total covers them all.
int BackupService::exportTable(ZipArchive &zip, const QString &table, const QString &folder, QString *errorText,
    int *done, int total)
{
    // Read straight through SQLite: the export is every row of the ledger,
    // and the driver's per-cell QVariants cost more than the statement.
    NativeStatement query(m_database->database(), QStringLiteral("SELECT * FROM %1").arg(table).toUtf8().constData());
    if (!query.isValid()) {
        qCWarning(lcBookkeeping).noquote() << "BackupService export query failed:" << query.errorText();
        if (errorText)
            *errorText = query.errorText();
        return -1;
    }
    QList<QByteArray> columns;
    int idColumn = -1;
    for (int i = 0; i < query.columnCount(); ++i) {
        const QString field = query.columnName(i);
        QByteArray name;
        appendJsonString(name, field);
        // Column names are escaped once here instead of once per row. The outer quotes are cut off
        // again because rowToJson writes its own.
        columns.append(name.mid(1, name.size() - 2));
        if (field == QLatin1String("id"))
            idColumn = i;
    }

    const QByteArray prefix = folder.toUtf8() + '/';
    QByteArray name;
    QByteArray json;
    json.reserve(1024);
    int count = 0;
    while (query.next()) {
        // A row of accounts with the id a1 becomes accounts/a1.json. On restore the folder chooses
        // the table, but the id is read from the JSON and not from this name.
        name = prefix;
        if (idColumn >= 0 && !query.isNull(idColumn)) {
            int size = 0;
            const char *bytes = query.bytes(idColumn, &size);
            // Plain ASCII is already valid UTF-8, so the usual id is copied without a conversion.
            if (std::all_of(bytes, bytes + size, [](char ch) { return static_cast<unsigned char>(ch) < 0x80; }))
                name.append(bytes, size);
            else // through QString, which mends bytes that are not UTF-8
                name += QString::fromUtf8(bytes, size).toUtf8();
        }
        name += ".json";
        rowToJson(query, columns, json);
        zip.addFile(name, json.constData(), json.size());
        ++count;
        advance(++*done, total);
    }
    // A read that stops part-way (an I/O error, a corrupt page) must not pass
    // for the end of the table.
    if (query.failed()) {
        qCWarning(lcBookkeeping).noquote() << "BackupService export query failed:" << query.errorText();
        if (errorText)
            *errorText = query.errorText();
        return -1;
    }
    return count;
}

// Returns the bytes of the archive, or an empty array on failure; callers tell the two apart by
// that alone.
QByteArray BackupService::exportBackup(QString *errorText)
{
    // One read transaction, so the six tables come from the same moment.
    const bool snapshot = m_database->beginTransaction();
    // Has to run on every way out once the rows are read, or the transaction stays open. If none
    // could be begun, the export goes on without one and this does nothing; a failed commit is
    // followed by a rollback.
    const auto endSnapshot = [&] {
        if (snapshot && !m_database->commit())
            m_database->rollback();
    };

    // The same folders as the prefixes in tableEntries, without the slash that exportTable adds. A
    // folder that differed would be written but not found by a restore.
    static const char *const folders[tableCount]
        = { "accounts", "categories", "transactions", "split_lines", "recurring", "reconciliations" };
    static const char *const countKeys[tableCount] = { "accountCount", "categoryCount", "transactionCount",
        "splitLineCount", "recurringCount", "reconciliationCount" };

    // Used for progress only: a count that fails adds nothing, and a table that cannot be read is
    // reported by exportTable.
    int total = 0;
    for (const TableEntry &entry : tableEntries) {
        QSqlQuery count(m_database->database());
        if (count.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(entry.table))) && count.next())
            total += count.value(0).toInt();
    }
    Q_EMIT workStarted(total);
    int done = 0;

    ZipArchive zip;
    QJsonObject manifest;
    // importBackup accepts exactly this version, so the two have to change together.
    manifest.insert(QStringLiteral("version"), 1);
    manifest.insert(QStringLiteral("exportedAt"),
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss'Z'")));
    for (int i = 0; i < tableCount; ++i) {
        QString error;
        const int count = exportTable(zip, QString::fromLatin1(tableEntries[i].table),
            QString::fromLatin1(folders[i]), &error, &done, total);
        // One unreadable table fails the whole export, since a backup without it would look
        // complete. Progress is still brought to its end for whoever follows it.
        if (count < 0) {
            endSnapshot();
            if (errorText)
                *errorText = tr("The ledger could not be read for the backup: %1").arg(error);
            Q_EMIT workProgress(total, total);
            return QByteArray();
        }
        manifest.insert(QString::fromLatin1(countKeys[i]), count);
    }
    // The rows have all been read, so the transaction need not last while the archive is finished.
    endSnapshot();

    zip.addFile(manifestName, QJsonDocument(manifest).toJson(QJsonDocument::Indented));
    QByteArray bytes = zip.finish();
    Q_EMIT workProgress(total, total);
    if (bytes.isEmpty() && errorText)
        *errorText = tr("The backup archive could not be built.");
    return bytes;
}

bool BackupService::saveBackup(const QString &filePath, QString *errorText)
{
    QString error;
    const QByteArray bytes = exportBackup(&error);
    if (bytes.isEmpty()) {
        if (errorText)
            *errorText = error;
        return false;
    }
    // QSaveFile writes to a temporary file and replaces the target on commit, so an older backup
    // at this path survives a failed write.
    QSaveFile file(filePath);
    // A short write counts as a failure too. The message is built before cancelWriting, which can
    // set an error of its own.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (errorText)
            *errorText = tr("Could not write the backup file: %1").arg(file.errorString());
        file.cancelWriting();
        return false;
    }
    return true;
}

// Makes a restored row look like one that has not been synced yet. Other fields stay, among them
// the updated_at that KeepNewer compares. Keys the record lacks are added, so a table with
// sync_status also needs server_id and version, or importRecord skips its records for an unknown
// column.
QJsonObject BackupService::resetSyncFields(const QJsonObject &record)
{
    QJsonObject reset = record;
    reset.insert(QStringLiteral("sync_status"), QStringLiteral("pending"));
    reset.insert(QStringLiteral("server_id"), QJsonValue(QJsonValue::Null));
    reset.insert(QStringLiteral("version"), 1);
    return reset;
}

// Writes one record and says how it went. Skipped means there is no usable id, a key is unknown,
// or the mode keeps the stored row; Failed means the row itself was refused and may succeed later;
// Fatal means the database failed and the caller has to roll back.
BackupService::WriteOutcome BackupService::importRecord(
    TableState &table, const QJsonObject &record, ImportMode mode, QString *fatalError)
{
    const QJsonObject object = table.hasSyncColumns ? resetSyncFields(record) : record;
    // An id that is not a JSON string, such as a number, reads as empty here and the record is
    // skipped.
    const QString id = object.value(QLatin1String("id")).toString();
    if (id.isEmpty())
        return WriteOutcome::Skipped;
    // Only names the database reports as columns ever reach a statement.
    const QStringList keys = object.keys();
    // One unknown key skips the whole record; the key is not dropped, which would lose data
    // without a sign.
    for (const QString &key : keys) {
        if (!table.columns.contains(key))
            return WriteOutcome::Skipped;
    }

    // The keys of an object are unique and all are known columns by now, so an equal count means
    // the record names every column. QJsonObject keeps its keys sorted, so such records share one
    // order and one statement.
    if (table.startedEmpty && keys.size() == table.columns.size()) {
        if (!table.fullInsert) {
            QStringList columns;
            QStringList placeholders;
            for (const QString &key : keys) {
                columns.append(quoted(key));
                // The size is taken before the append, so numbering starts at ?1 as the binding
                // index below does.
                placeholders.append(QStringLiteral("?%1").arg(placeholders.size() + 1));
            }
            table.fullInsert = std::make_unique<NativeStatement>(m_database->database(),
                QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                    .arg(table.name, columns.join(QLatin1String(", ")), placeholders.join(QLatin1String(", ")))
                    .toUtf8()
                    .constData());
        }
        NativeStatement &insert = *table.fullInsert;
        int index = 0;
        // Iterates in the same sorted order as keys(), which is what ties each index to its
        // column.
        for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
            const QJsonValue value = it.value();
            ++index;
            switch (value.type()) {
            case QJsonValue::Bool:
                insert.bindInt(index, value.toBool() ? 1 : 0);
                break;
            case QJsonValue::Double:
                insert.bindInt(index, value.toInteger(0));
                break;
            case QJsonValue::String:
                insert.bindText(index, value.toString());
                break;
            case QJsonValue::Array:
            case QJsonValue::Object:
                insert.bindText(index, bindingFor(value).toString());
                break;
            default:
                insert.bindNull(index);
                break;
            }
        }
        if (insert.exec())
            return WriteOutcome::Written;
        const int code = insert.errorCode();
        insert.reset();
        // The same four codes as in isRecordError; with any other the database itself has failed.
        if (code != 19 && code != 20 && code != 18 && code != 25) {
            if (fatalError)
                *fatalError = insert.errorText();
            return WriteOutcome::Fatal;
        }
        // Refused for its own row (an id twice in the archive, a parent still
        // to come): the general path below decides, as for any table.
    }

    if (!table.lookup) {
        table.lookup = std::make_unique<QSqlQuery>(m_database->database());
        table.lookup->prepare(QStringLiteral("SELECT id, updated_at FROM %1 WHERE id = ?").arg(table.name));
    }
    QSqlQuery &lookup = *table.lookup;
    lookup.addBindValue(id);
    bool found = false;
    QString storedUpdatedAt;
    if (lookup.exec() && lookup.next()) {
        found = true;
        storedUpdatedAt = lookup.value(1).toString();
    }
    // Ends the read before the write that follows and leaves the statement ready for the next id.
    lookup.finish();

    // Executes a statement with its values bound and separates a refusal of this row, which can be
    // retried, from a failure of the database.
    const auto run = [&](QSqlQuery &statement) {
        if (statement.exec())
            return WriteOutcome::Written;
        const QSqlError error = statement.lastError();
        if (isRecordError(error))
            return WriteOutcome::Failed;
        if (fatalError)
            *fatalError = error.text();
        return WriteOutcome::Fatal;
    };

    // The keys are sorted, so records with the same keys give the same text and find the same
    // statement, whatever their order in the file.
    const QString keyList = keys.join(QLatin1Char(','));
    if (!found) {
        // The first use of a key list puts a null pointer into the hash; the reference lets the
        // code below fill that very entry.
        std::shared_ptr<QSqlQuery> &insert = table.inserts[keyList];
        if (!insert) {
            QStringList columns;
            QStringList placeholders;
            for (const QString &key : keys) {
                columns.append(quoted(key));
                placeholders.append(QStringLiteral("?"));
            }
            insert = std::make_shared<QSqlQuery>(m_database->database());
            insert->prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                .arg(table.name, columns.join(QLatin1String(", ")),
                                    placeholders.join(QLatin1String(", "))));
        }
        for (const QString &key : keys)
            insert->addBindValue(bindingFor(object.value(key)));
        return run(*insert);
    }

    if (mode == SkipExisting)
        return WriteOutcome::Skipped;
    // The times are compared as text, which is right only while both sides use one format that
    // sorts by time. Equal times keep the stored row. A record without an updated_at string
    // overwrites it, and a stored row without a time loses to any incoming one.
    if (mode == KeepNewer) {
        const QJsonValue incoming = object.value(QLatin1String("updated_at"));
        const QString incomingText = incoming.isString() ? incoming.toString() : QString();
        if (!incomingText.isEmpty() && !(incomingText > storedUpdatedAt))
            return WriteOutcome::Skipped;
    }

    // Sets only the columns the record names, so others keep their stored values. The id is left
    // out of the assignments and bound last, for the WHERE clause.
    std::shared_ptr<QSqlQuery> &update = table.updates[keyList];
    if (!update) {
        QStringList assignments;
        for (const QString &key : keys) {
            if (key != QLatin1String("id"))
                assignments.append(quoted(key) + QStringLiteral(" = ?"));
        }
        update = std::make_shared<QSqlQuery>(m_database->database());
        update->prepare(QStringLiteral("UPDATE %1 SET %2 WHERE id = ?")
                            .arg(table.name, assignments.join(QLatin1String(", "))));
    }
    for (const QString &key : keys) {
        if (key != QLatin1String("id"))
            update->addBindValue(bindingFor(object.value(key)));
    }
    update->addBindValue(id);
    return run(*update);
}

// A rejected result means the archive was refused before the database was touched; an aborted one
// means a database failure, with nothing kept. Problems of single entries are listed in errors and
// do not stop the restore.
BackupService::ImportResult BackupService::importBackup(const QByteArray &archive, ImportMode mode)
{
    ImportResult result;
    const auto reject = [&result](const QString &why) {
        result.rejected = true;
        result.errors.append(why);
        return result;
    };
    if (archive.isEmpty())
        return reject(tr("The backup file is empty."));
    ZipArchive zip;
    if (!zip.load(archive))
        return reject(tr("Failed to open ZIP archive"));
    const int manifestIndex = zip.indexOf(manifestName);
    bool manifestRead = false;
    ZipArchive::EntryError manifestError = ZipArchive::EntryError::None;
    const QByteArray manifestBytes
        = manifestIndex >= 0 ? zip.entryData(manifestIndex, &manifestRead, &manifestError) : QByteArray();
    // A manifest that is present but unreadable gets its own message; one that is absent or empty
    // is reported as missing below.
    if (manifestIndex >= 0 && !manifestRead)
        return reject(entryErrorText(manifestName, int(manifestError)));
    if (manifestBytes.isEmpty())
        return reject(tr("Invalid backup: missing manifest.json"));
    // Malformed JSON gives an empty object, so the version reads as 0 and is refused as
    // unsupported.
    const QJsonObject manifest = QJsonDocument::fromJson(manifestBytes).object();
    const int version = manifest.value(QLatin1String("version")).toInt(0);
    if (version != 1)
        return reject(tr("Unsupported backup version: %1").arg(version));

    // Counts the manifest as well: with five records the total is 6, and done runs from 1 to 6.
    const int total = zip.entryCount();
    int done = 1; // the manifest
    Q_EMIT workStarted(total);

    QString fatalError;
    // Expects fatalError to be set and the transaction to be open. It returns a fresh result,
    // because counts and entry errors gathered so far describe rows that the rollback has just
    // removed.
    const auto abort = [&]() {
        m_database->rollback();
        ImportResult failed;
        failed.aborted = true;
        failed.errors.append(
            tr("The backup could not be restored because of a database error; nothing was changed: %1")
                .arg(fatalError));
        Q_EMIT workProgress(total, total);
        return failed;
    };

    // A restore touches every page of the tables and their indexes; a larger
    // page cache for its duration keeps SQLite from spilling mid-transaction.
    const PageCacheBoost cacheBoost(m_database->database());

    // Without a transaction there is nothing to roll back, so this path fills in the result itself
    // instead of calling abort.
    if (!m_database->beginTransaction()) {
        result.aborted = true;
        result.errors.append(
            tr("The backup could not be restored because of a database error; nothing was changed: %1")
                .arg(m_database->database().lastError().text()));
        return result;
    }

    // Many transactions keep the full-text index out of their per-row path;
    // it is rebuilt once before the commit, inside the same transaction.
    FullTextPause fullText(m_database);
    {
        const auto transactions = std::find_if(std::begin(tableEntries), std::end(tableEntries),
            [](const TableEntry &entry) { return qstrcmp(entry.table, "transactions") == 0; });
        const QString prefix = QString::fromLatin1(transactions->prefix);
        qint64 incoming = 0;
        // Counts by folder alone, which is enough to weigh pausing the index against the rows
        // already stored. The pause has to come before the first row is written.
        for (int i = 0; i < zip.entryCount(); ++i) {
            if (zip.entryName(i).startsWith(prefix))
                ++incoming;
        }
        if (FullTextPause::pays(incoming, FullTextPause::storedRows(m_database)) && !fullText.pause()) {
            fatalError = fullText.errorText();
            return abort();
        }
    }

    for (int t = 0; t < tableCount; ++t) {
        TableState table;
        table.name = QString::fromLatin1(tableEntries[t].table);
        {
            QSqlQuery info(m_database->database());
            if (!info.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table.name))) {
                fatalError = info.lastError().text();
                return abort();
            }
            while (info.next())
                table.columns.insert(info.value(1).toString());
        }
        if (table.columns.isEmpty()) {
            fatalError = tr("table %1 is missing").arg(table.name);
            return abort();
        }
        table.hasSyncColumns = table.columns.contains(QStringLiteral("sync_status"));
        {
            QSqlQuery any(m_database->database());
            // EXISTS stops at the first row, so this stays cheap on a large table, and it yields a
            // single row holding 0 or 1.
            if (!any.exec(QStringLiteral("SELECT EXISTS (SELECT 1 FROM %1)").arg(table.name)) || !any.next()) {
                fatalError = any.lastError().text();
                return abort();
            }
            // Fixed before the first record and not updated by the rows written here; an id that
            // comes twice is caught by the constraint in the fast path.
            table.startedEmpty = any.value(0).toLongLong() == 0;
        }

        const QString prefix = QString::fromLatin1(tableEntries[t].prefix);
        // Records refused by a constraint, tried again after the rest: a
        // category may come before the parent it refers to.
        QList<QJsonObject> retry;
        for (int i = 0; i < zip.entryCount(); ++i) {
            const QString path = zip.entryName(i);
            if (!path.startsWith(prefix) || !path.endsWith(QLatin1String(".json")))
                continue;
            advance(++done, total);
            WriteOutcome outcome = WriteOutcome::Skipped;
            try {
                bool read = false;
                ZipArchive::EntryError readError = ZipArchive::EntryError::None;
                const QByteArray bytes = zip.entryData(i, &read, &readError);
                // An entry that cannot be read or parsed is listed in errors, but counts neither
                // as imported nor as skipped.
                if (!read) {
                    result.errors.append(entryErrorText(path, int(readError)));
                    continue;
                }
                const QJsonObject record = QJsonDocument::fromJson(bytes).object();
                // Covers malformed JSON, a document that is not an object, and an empty object.
                if (record.isEmpty()) {
                    result.errors.append(tr("%1: invalid JSON").arg(path));
                    continue;
                }
                outcome = importRecord(table, record, mode, &fatalError);
                // A failed record is not counted yet; the retries below decide whether it ends as
                // imported or skipped.
                if (outcome == WriteOutcome::Failed)
                    retry.append(record);
            } catch (const std::exception &) {
                result.errors.append(tr("%1: unexpected error").arg(path));
                continue;
            }
            if (outcome == WriteOutcome::Fatal)
                return abort();
            if (outcome == WriteOutcome::Written)
                ++result.imported[t];
            else if (outcome == WriteOutcome::Skipped)
                ++result.skipped[t];
        }

        // Runs in rounds while records still get written. If C needs B and B needs A, and they
        // come in the order C, B, A, the first pass writes only A; round one fails on C and writes
        // B, and round two writes C.
        while (!retry.isEmpty()) {
            QList<QJsonObject> stillFailing;
            int written = 0;
            for (const QJsonObject &record : std::as_const(retry)) {
                const WriteOutcome outcome = importRecord(table, record, mode, &fatalError);
                if (outcome == WriteOutcome::Fatal)
                    return abort();
                if (outcome == WriteOutcome::Written) {
                    ++written;
                    ++result.imported[t];
                } else if (outcome == WriteOutcome::Skipped) {
                    ++result.skipped[t];
                } else {
                    stillFailing.append(record);
                }
            }
            // A round that writes nothing cannot help the next one, so the rest count as skipped.
            // This also ends the loop when a parent is not in the archive at all.
            if (written == 0) {
                result.skipped[t] += int(stillFailing.size());
                break;
            }
            retry = stillFailing;
        }
    }

    // Comes before the commit, so that the rows and their index become visible together or, on
    // failure, are both rolled back.
    if (!fullText.resume()) {
        fatalError = fullText.errorText();
        return abort();
    }
    if (!m_database->commit()) {
        fatalError = m_database->database().lastError().text();
        return abort();
    }
    Q_EMIT workProgress(total, total);
    return result;
}
