/*
 * Checks the backup service from the outside: rows are written with plain SQL, exported to the
 * bytes of a ZIP archive, imported again, and the reported counts and the resulting rows are
 * compared. Archives that the exporter would not write come from archiveOf(), or from
 * craftedArchive() when the headers themselves must be untrue. The SQL helpers use Qt's default
 * connection and so act on whichever ledger m_fixture has open. Tests that need an empty target
 * call cleanup() and init() between export and import and carry only the bytes across.
 */
#include "BackupService.h"
#include "Database.h"
#include "DatabaseFixture.h"
#include "ZipArchive.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

#include <memory>

namespace {

// The counts in ImportResult follow this order: index 0 is accounts, 1 categories and 2
// transactions. Split lines come after the transactions they belong to.
const char *const tables[] = { "accounts", "categories", "transactions", "split_lines",
    "recurring_transactions", "reconciliations" };

// Runs one statement on the default connection. On failure it prints the SQL and the database's
// message, since a failed QVERIFY around the call would show only the C++ expression.
bool exec(const QString &sql)
{
    QSqlQuery query;
    if (!query.exec(sql)) {
        qWarning() << "statement failed:" << sql << query.lastError().text();
        return false;
    }
    return true;
}

// Returns -1 when the statement fails or gives no row, so a broken query cannot pass for a count
// of 0. The value is read as an int, which suits counts and small amounts but not the large
// balances in populate().
int scalar(const QString &sql)
{
    QSqlQuery query;
    if (!query.exec(sql) || !query.next())
        return -1;
    return query.value(0).toInt();
}

// Every row of a table by id, every column as "type:value" or NULL.
QList<QMap<QString, QString>> dump(const char *table)
{
    QList<QMap<QString, QString>> rows;
    QSqlQuery query;
    // A failed query gives an empty list, the same as an empty table. Callers therefore also
    // compare counts that are known not to be zero.
    if (!query.exec(QStringLiteral("SELECT * FROM %1 ORDER BY id").arg(QLatin1String(table))))
        return rows;
    while (query.next()) {
        // Keyed by column name, so two rows compare equal whatever order the table declares its
        // columns in.
        QMap<QString, QString> row;
        const QSqlRecord record = query.record();
        for (int i = 0; i < record.count(); ++i) {
            const QVariant value = query.value(i);
            // The type name is part of the text, so that a value that comes back as another type
            // is noticed: the number 1 reads "qlonglong:1" and the text 1 reads "QString:1". NULL
            // likewise stays different from an empty string, which reads "QString:".
            row.insert(record.fieldName(i),
                value.isNull() ? QStringLiteral("NULL")
                               : QString::fromLatin1(value.typeName()) + QLatin1Char(':') + value.toString());
        }
        rows.append(row);
    }
    return rows;
}

int rowCount(const char *table)
{
    return scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table)));
}

QByteArray json(const QJsonObject &object)
{
    return QJsonDocument(object).toJson();
}

// Keeps the entries in the order given, which decides the order in which an import meets them, and
// puts the manifest last as the exporter does. The manifest holds nothing but the version; an
// import does not depend on the row counts that an exported one carries.
QByteArray archiveOf(const QList<QPair<QString, QByteArray>> &entries, bool withManifest = true)
{
    ZipArchive zip;
    for (const auto &entry : entries)
        zip.addFile(entry.first, entry.second);
    if (withManifest)
        zip.addFile(QStringLiteral("manifest.json"), json(QJsonObject { { QStringLiteral("version"), 1 } }));
    return zip.finish();
}

// ZIP numbers are little-endian whatever the machine, so the low byte goes first: 0x0800 becomes
// 00 08.
void putU16(QByteArray &out, quint16 value)
{
    out.append(char(value & 0xff));
    out.append(char(value >> 8));
}

// Low byte first as well: 0x04034b50 comes out as 50 4b 03 04, the "PK" mark that opens a local
// ZIP header.
void putU32(QByteArray &out, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        out.append(char((value >> (8 * i)) & 0xff));
}

// The CRC-32 that ZIP uses, worked out bit by bit without a table. The register starts with all
// bits set and is inverted at the end, so empty data gives 0.
quint32 crc32(const QByteArray &data)
{
    quint32 crc = 0xffffffffu;
    for (const char c : data) {
        crc ^= quint8(c);
        // Each round shifts one bit out. Subtracting that bit from zero gives a mask of all ones
        // or all zeros, so the polynomial is mixed in only when the bit was 1, without a branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// One entry for craftedArchive(). An honest entry has declaredSize equal to content.size(); the
// tests for refused archives set it lower or higher.
struct CraftedEntry
{
    QString name;
    QByteArray content; // deflated into the archive
    quint32 declaredSize; // what the headers say it inflates to
};

// A ZIP archive written by hand, so that an entry's headers can declare a
// size its deflated data does not have.
QByteArray craftedArchive(const QList<CraftedEntry> &entries)
{
    // Local headers and data go straight into the archive while the central directory grows beside
    // it, because the directory has to follow the last entry.
    QByteArray archive;
    QByteArray directory;
    for (const CraftedEntry &entry : entries) {
        // qCompress gives a 4-byte length, a zlib header and an Adler-32
        // trailer around the raw deflate stream that ZIP holds.
        const QByteArray zlib = qCompress(entry.content, 9);
        // Six bytes go from the front, four of length and two of zlib header, and four from the
        // end. That is ten in all: a 50-byte result leaves 40 bytes of raw deflate data.
        const QByteArray deflated = zlib.mid(6, zlib.size() - 10);
        // The headers count bytes, not characters, so the length has to be taken from the UTF-8
        // form.
        const QByteArray name = entry.name.toUtf8();
        // Taken before anything of this entry is appended, so it is the position of its local
        // header. The central header needs it to point back there.
        const quint32 offset = quint32(archive.size());
        // The local and the central header share their middle fields, so one function writes both.
        // The central one has an extra version field near the front and, after the lengths, the
        // fields for comment, disk, attributes and offset.
        const auto header = [&](QByteArray &out, bool central) {
            putU32(out, central ? 0x02014b50 : 0x04034b50);
            if (central)
                putU16(out, 20);
            putU16(out, 20);
            putU16(out, 0);
            putU16(out, 8); // deflate
            putU16(out, 0);
            // A packed date with year 0, month 1 and day 1, which is 1 January 1980, the earliest
            // that the format can express. The zero before it is the time of day.
            putU16(out, 0x21);
            // Computed from the real content, so the declared size is the only untrue field and a
            // refusal cannot come from the checksum.
            putU32(out, crc32(entry.content));
            putU32(out, quint32(deflated.size()));
            // Written alike to both headers, so a reader gets the same declared size whichever one
            // it trusts.
            putU32(out, entry.declaredSize);
            putU16(out, quint16(name.size()));
            putU16(out, 0);
            if (central) {
                putU16(out, 0);
                putU16(out, 0);
                putU16(out, 0);
                putU32(out, 0);
                putU32(out, offset);
            }
            // The extra field has length zero, so the name ends the header and the deflated data
            // can follow directly.
            out.append(name);
        };
        header(archive, false);
        archive.append(deflated);
        header(directory, true);
    }
    // Has to be read before the directory is appended, or it would point to its end instead of its
    // start.
    const quint32 directoryOffset = quint32(archive.size());
    archive.append(directory);
    // The end record, by which a reader finds the directory: two disk numbers, the entry count for
    // this disk and in total, the directory's size and position, and an empty comment.
    putU32(archive, 0x06054b50);
    putU16(archive, 0);
    putU16(archive, 0);
    putU16(archive, quint16(entries.size()));
    putU16(archive, quint16(entries.size()));
    putU32(archive, quint32(directory.size()));
    putU32(archive, directoryOffset);
    putU16(archive, 0);
    return archive;
}

// A record with only the required columns; the import has to manage without the rest. Leaving out
// updatedAt gives it the creation time, so a caller that wants no such key must remove it
// afterwards.
QJsonObject accountRecord(const QString &id, const QString &name, const QString &updatedAt = QString())
{
    QJsonObject record { { QStringLiteral("id"), id }, { QStringLiteral("name"), name },
        { QStringLiteral("created_at"), QStringLiteral("2024-01-01T00:00:00Z") } };
    if (!updatedAt.isEmpty())
        record.insert(QStringLiteral("updated_at"), updatedAt);
    else
        record.insert(QStringLiteral("updated_at"), QStringLiteral("2024-01-01T00:00:00Z"));
    return record;
}

} // namespace

// init() and cleanup() run around every test and every data row, and some tests also call them
// directly to swap the filled ledger for an empty one.
class TestBackupService final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { TestEnvironment::pinLocaleAndTimeZone(); }
    void init();
    void cleanup();

    void emptyLedgerGivesManifestAlone();
    void exportNamesEntriesAndCounts();
    void roundTripRestoresEveryColumn();
    void textSurvivesTheRoundTrip();
    void secondImportByMode();
    void keepNewerComparesUpdatedAt();
    void entryProblems();
    void orphanCategoryIsSkipped();
    void rejectedArchivesChangeNothing_data();
    void rejectedArchivesChangeNothing();
    void restoreIsAllOrNothing();
    void restoreKeepsSearchIndexWhole_data();
    void restoreKeepsSearchIndexWhole();
    void repeatedIdInArchive_data();
    void repeatedIdInArchive();
    void exportFailureIsReported();
    void saveBackupWritesThroughSaveFile();
    void readsArchivesWrittenSoFar_data();
    void readsArchivesWrittenSoFar();
    void entryLargerThanItDeclaresIsRefused_data();
    void entryLargerThanItDeclaresIsRefused();
    void progressIsReported();

private:
    void populate();
    void addTransactions(const QString &account, int count, const QString &word);

    // Declared before the service so that it is destroyed after it, as the service was given a
    // pointer to the fixture's database.
    std::unique_ptr<DatabaseFixture> m_fixture;
    std::unique_ptr<BackupService> m_backup;
};

void TestBackupService::init()
{
    // A new ledger each time; nothing of the previous one may be left, since many tests count
    // whole tables.
    m_fixture = std::make_unique<DatabaseFixture>();
    QVERIFY(m_fixture->isValid());
    m_backup = std::make_unique<BackupService>(m_fixture->database());
}

void TestBackupService::cleanup()
{
    // The service goes before the database it was constructed with.
    m_backup.reset();
    m_fixture.reset();
}

// Every kind of row, soft-deleted ones and synced ones included, values at
// the edges of their types, and a child category stored before its parent.
void TestBackupService::populate()
{
    const QString ts = QStringLiteral("'2024-03-07T14:05:09Z'");
    // The balance is 2 to the power 53 plus 1, the first whole number that a double cannot hold.
    // If it passed through a double anywhere it would come back as 9007199254740992.
    QVERIFY(exec(QStringLiteral(
        "INSERT INTO accounts VALUES ('a1', 'Checking', 'checking', 'USD', 'Riverbend', '4521', "
        "9007199254740993, 2, 1, 7, 'synced', 'srv-a1', %1, '2024-03-08T00:00:00Z', NULL)")
                     .arg(ts)));
    QVERIFY(exec(
        QStringLiteral("INSERT INTO accounts VALUES ('a2', 'Old card', 'credit_card', 'JPY', NULL, NULL, "
                       "-5, 0, 0, 1, 'pending', NULL, %1, %1, '2024-04-01T10:00:00Z')")
            .arg(ts)));
    // Stored without a parent because 'c-parent' does not exist yet; the update further down links
    // the two. The parent thus gets the later place in the table.
    QVERIFY(
        exec(QStringLiteral("INSERT INTO categories VALUES ('c-child', 'Maintenance', 'expense', NULL, 0, "
                            "NULL, NULL, NULL, 1, NULL, 1, 'pending', NULL, %1, %1, NULL)")
                 .arg(ts)));
    QVERIFY(
        exec(QStringLiteral("INSERT INTO categories VALUES ('c-parent', 'Housing', 'expense', NULL, 0, NULL, "
                            "'home', '#336699', 1, NULL, 2, 'synced', 'srv-c', %1, %1, NULL)")
                 .arg(ts)));
    QVERIFY(exec(QStringLiteral("UPDATE categories SET parent_id = 'c-parent' WHERE id = 'c-child'")));
    // A soft-deleted category that refers to account 'a1', so accounts have to be restored before
    // categories.
    QVERIFY(
        exec(QStringLiteral("INSERT INTO categories VALUES ('c-tax', 'Charity', 'expense', NULL, 1, "
                            "'charitable_contributions', NULL, NULL, 0, 'a1', 1, 'pending', NULL, %1, %1, "
                            "'2024-05-01T00:00:00Z')")
                 .arg(ts)));
    QVERIFY(exec(
        QStringLiteral("INSERT INTO transactions VALUES ('t1', 'a1', '2024-03-01', 'Market', 'Weekly "
                       "\"food\", etc.', -8745, "
                       "'c-child', '1041', 1, 1, NULL, NULL, 0, NULL, 3, 'synced', 'srv-t1', %1, %1, NULL)")
            .arg(ts)));
    // The memo is assembled in SQL from a backslash, a newline, a tab, a control character, a
    // quote and two characters outside ASCII. Those are the ones that JSON has to escape or that
    // need several bytes.
    QVERIFY(exec(QStringLiteral("INSERT INTO transactions VALUES ('t2', 'a1', '2024-03-02', 'Gone', 'a\\b' "
                                "|| char(10) || char(9) || char(1) || '\"é😀', -100, "
                                "NULL, NULL, 0, 0, NULL, NULL, 0, NULL, 1, 'pending', NULL, %1, %1, %1)")
                     .arg(ts)));
    // A split transaction: its -15000 is the sum of the -10000 and -5000 in the two split lines
    // below.
    QVERIFY(exec(
        QStringLiteral("INSERT INTO transactions VALUES ('t3', 'a1', '2024-03-03', 'Fair', NULL, -15000, "
                       "NULL, NULL, 0, 0, NULL, NULL, 1, NULL, 1, 'pending', NULL, %1, %1, NULL)")
            .arg(ts)));
    // One half of a transfer. It names 't5' before that row exists, and 't5' names it in return,
    // so no order of writing can have both targets present beforehand.
    QVERIFY(exec(
        QStringLiteral("INSERT INTO transactions VALUES ('t4', 'a1', '2024-03-04', 'Transfer to Old card', "
                       "'', -50000, NULL, NULL, 0, 0, 't5', 'a2', 0, NULL, 1, 'pending', NULL, %1, %1, NULL)")
            .arg(ts)));
    QVERIFY(exec(
        QStringLiteral("INSERT INTO transactions VALUES ('t5', 'a2', '2024-03-04', 'Transfer from Checking', "
                       "'', 50000, NULL, NULL, 0, 0, 't4', 'a1', 0, NULL, 1, 'pending', NULL, %1, %1, NULL)")
            .arg(ts)));
    // The amount is one above the smallest 64-bit integer, far outside what a double holds
    // exactly. The row also refers to the recurring entry 'r1', which is inserted later.
    QVERIFY(
        exec(QStringLiteral("INSERT INTO transactions VALUES ('t6', 'a2', '2024-03-05', 'Rent', NULL, "
                            "-9223372036854775807, 'c-tax', NULL, 1, 0, NULL, NULL, 0, 'r1', 1, 'conflict', "
                            "'srv-t6', %1, %1, NULL)")
                 .arg(ts)));
    QVERIFY(
        exec(QStringLiteral("INSERT INTO split_lines VALUES ('s1', 't3', 'c-tax', -10000, 'Raffle', %1, %1)")
                 .arg(ts)));
    QVERIFY(exec(QStringLiteral("INSERT INTO split_lines VALUES ('s2', 't3', 'c-child', -5000, NULL, %1, %1)")
                     .arg(ts)));
    QVERIFY(exec(QStringLiteral(
        "INSERT INTO recurring_transactions VALUES ('r1', 'a1', 'Rent', 'Monthly', -145000, 'c-child', "
        "'monthly', '2024-01-01', '2025-01-01', '2024-04-01', 1, 1, 'a2', 4, 'synced', 'srv-r1', %1, %1, "
        "NULL)")
                     .arg(ts)));
    QVERIFY(exec(QStringLiteral(
        "INSERT INTO recurring_transactions VALUES ('r2', 'a2', 'Gym', NULL, -2500, NULL, 'weekly', "
        "'2024-01-01', NULL, '2024-01-08', 0, 0, NULL, 1, 'pending', NULL, %1, %1, %1)")
                     .arg(ts)));
    QVERIFY(
        exec(QStringLiteral("INSERT INTO reconciliations VALUES ('q1', 'a1', '2024-02-29', 123456, 123456, "
                            "'2024-03-01T09:00:00Z', 2, 'synced', 'srv-q1', %1, %1, NULL)")
                 .arg(ts)));
    // A soft-deleted row whose two amounts differ, 0 and -1, so that swapping the columns would be
    // noticed.
    QVERIFY(exec(QStringLiteral("INSERT INTO reconciliations VALUES ('q2', 'a2', '2024-01-31', 0, -1, "
                                "'2024-02-01T09:00:00Z', 1, 'pending', NULL, %1, %1, %1)")
                     .arg(ts)));
}

void TestBackupService::emptyLedgerGivesManifestAlone()
{
    QString error;
    // An empty ledger is not an error: the archive is still valid and can be told from a failed
    // export, which gives no bytes.
    const QByteArray bytes = m_backup->exportBackup(&error);
    QVERIFY(error.isEmpty());
    ZipArchive zip;
    QVERIFY(zip.load(bytes));
    QCOMPARE(zip.entryCount(), 1);
    QCOMPARE(zip.entryName(0), QStringLiteral("manifest.json"));
    const QJsonObject manifest = QJsonDocument::fromJson(zip.entryData(0)).object();
    QCOMPARE(manifest.value(QLatin1String("version")).toInt(), 1);
    for (const char *key : { "accountCount", "categoryCount", "transactionCount", "splitLineCount",
             "recurringCount", "reconciliationCount" }) {
        QVERIFY(manifest.contains(QLatin1String(key)));
        // The -1 is what a missing or non-numeric count would give, so only a real 0 passes.
        QCOMPARE(manifest.value(QLatin1String(key)).toInt(-1), 0);
    }
    // Whole seconds in UTC with a trailing Z, the same form as the timestamps in the tables.
    QVERIFY(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ$"))
                .match(manifest.value(QLatin1String("exportedAt")).toString())
                .hasMatch());
}

void TestBackupService::exportNamesEntriesAndCounts()
{
    populate();
    ZipArchive zip;
    QVERIFY(zip.load(m_backup->exportBackup()));
    // One entry for each row, soft-deleted ones included, in the order of the tables: 17 rows, and
    // the manifest makes 18.
    QCOMPARE(zip.entryCount(), 2 + 3 + 6 + 2 + 2 + 2 + 1);
    QCOMPARE(zip.entryName(zip.entryCount() - 1), QStringLiteral("manifest.json"));
    // The folder is called "recurring", not "recurring_transactions" like the table. The import
    // goes by the folder, so the name is part of the format.
    QVERIFY(zip.indexOf(QStringLiteral("recurring/r1.json")) >= 0);
    QVERIFY(zip.indexOf(QStringLiteral("split_lines/s2.json")) >= 0);
    // 'c-tax' refers to an account, so accounts have to come earlier in the archive.
    QVERIFY(zip.indexOf(QStringLiteral("accounts/a2.json"))
        < zip.indexOf(QStringLiteral("categories/c-tax.json")));
    const QJsonObject account
        = QJsonDocument::fromJson(zip.entryData(zip.indexOf(QStringLiteral("accounts/a1.json")))).object();
    QCOMPARE(account.value(QLatin1String("starting_balance")).toInteger(), Q_INT64_C(9007199254740993));
    // Demands an explicit JSON null. For a missing key Qt gives an undefined value, for which
    // isNull() is false.
    QVERIFY(account.value(QLatin1String("deleted_at")).isNull());
    QCOMPARE(account.value(QLatin1String("server_id")).toString(), QStringLiteral("srv-a1"));
    // Flags are written as the numbers 0 and 1, not as JSON booleans.
    QCOMPARE(account.value(QLatin1String("is_shared")).toInteger(), 1);
    const QJsonObject deleted
        = QJsonDocument::fromJson(zip.entryData(zip.indexOf(QStringLiteral("accounts/a2.json")))).object();
    QCOMPARE(deleted.value(QLatin1String("deleted_at")).toString(), QStringLiteral("2024-04-01T10:00:00Z"));
    const QJsonObject manifest
        = QJsonDocument::fromJson(zip.entryData(zip.indexOf(QStringLiteral("manifest.json")))).object();
    QCOMPARE(manifest.value(QLatin1String("transactionCount")).toInt(), 6);
    QCOMPARE(manifest.value(QLatin1String("recurringCount")).toInt(), 2);
}

void TestBackupService::roundTripRestoresEveryColumn()
{
    populate();
    // Has to be filled while the first ledger is still open, because the helpers read whatever
    // database is current.
    QMap<QString, QList<QMap<QString, QString>>> before;
    for (const char *table : tables)
        before.insert(QLatin1String(table), dump(table));
    const QByteArray bytes = m_backup->exportBackup();
    QVERIFY(!bytes.isEmpty());

    // A new, empty ledger.
    cleanup();
    init();
    const BackupService::ImportResult result = m_backup->importBackup(bytes, BackupService::ReplaceAll);
    QVERIFY2(result.errors.isEmpty(), qPrintable(result.errors.join(QLatin1Char('\n'))));
    QVERIFY(!result.aborted);
    const std::array<int, 6> expected { 2, 3, 6, 2, 2, 2 };
    QCOMPARE(result.imported, expected);
    QCOMPARE(result.totalSkipped(), 0);

    for (const char *table : tables) {
        QList<QMap<QString, QString>> rows = before.value(QLatin1String(table));
        // Split lines have no sync columns. Assigning to them here would add keys to the expected
        // rows and make every comparison fail.
        if (qstrcmp(table, "split_lines") != 0) {
            // A restored row is a new local row as far as sync is concerned.
            for (QMap<QString, QString> &row : rows) {
                // Written in the form that dump() gives, with the type in front. All other
                // columns, the timestamps and deleted_at among them, must come back unchanged.
                row[QStringLiteral("sync_status")] = QStringLiteral("QString:pending");
                row[QStringLiteral("server_id")] = QStringLiteral("NULL");
                row[QStringLiteral("version")] = QStringLiteral("qlonglong:1");
            }
        }
        const QList<QMap<QString, QString>> after = dump(table);
        // Checked before the loop so that at(i) stays within both lists. Both dumps are sorted by
        // id, so equal positions hold the same record.
        QCOMPARE(after.size(), rows.size());
        for (int i = 0; i < rows.size(); ++i)
            QCOMPARE(after.at(i), rows.at(i));
    }
    // The restored rows must be searchable too: just one transaction has "Market" in it, so more
    // than one hit would mean an entry was indexed twice.
    QCOMPARE(
        scalar(QStringLiteral("SELECT COUNT(*) FROM transactions_fts WHERE transactions_fts MATCH 'Market'")),
        1);
}

void TestBackupService::textSurvivesTheRoundTrip()
{
    // Every character a JSON string escapes, among plain text on both sides.
    const QString name = QStringLiteral("say \"hi\" \\ tab\there\nline\rend \x01\x1f caf\u00e9 \u65e5\"");
    QSqlQuery insert;
    QVERIFY(insert.prepare(QStringLiteral("INSERT INTO accounts VALUES ('a1', ?, 'checking', 'USD', NULL, NULL, 0, 0, "
                                          "0, 1, 'pending', NULL, '2024-03-07T14:05:09Z', '2024-03-07T14:05:09Z', NULL)")));
    // Bound as a value rather than put into the SQL text, because the name contains quotes and
    // control characters.
    insert.addBindValue(name);
    QVERIFY2(insert.exec(), qPrintable(insert.lastError().text()));
    const QByteArray bytes = m_backup->exportBackup();
    QVERIFY(!bytes.isEmpty());

    cleanup();
    init();
    const BackupService::ImportResult result = m_backup->importBackup(bytes, BackupService::ReplaceAll);
    QVERIFY2(result.errors.isEmpty(), qPrintable(result.errors.join(QLatin1Char('\n'))));
    // Index 0 counts the accounts, so the one row was really written before its name is compared.
    QCOMPARE(result.imported[0], 1);
    QSqlQuery read;
    QVERIFY(read.exec(QStringLiteral("SELECT name FROM accounts WHERE id = 'a1'")) && read.next());
    QCOMPARE(read.value(0).toString(), name);
}

void TestBackupService::secondImportByMode()
{
    populate();
    const QByteArray bytes = m_backup->exportBackup();
    // The rows of the backup are all still in the ledger, so nothing is written and all 17 are
    // skipped.
    const BackupService::ImportResult skipped = m_backup->importBackup(bytes, BackupService::SkipExisting);
    QCOMPARE(skipped.totalImported(), 0);
    QCOMPARE(skipped.totalSkipped(), 17);
    // 'a1' is the one synced account in populate(). Had the import touched it, its status would
    // have been reset to pending.
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM accounts WHERE sync_status = 'synced'")), 1);

    const BackupService::ImportResult replaced = m_backup->importBackup(bytes, BackupService::ReplaceAll);
    QCOMPARE(replaced.totalImported(), 17);
    QCOMPARE(replaced.totalSkipped(), 0);
    // Overwritten rows count as local changes, so none is synced any more; the next check shows
    // that they were replaced in place and not added a second time.
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM accounts WHERE sync_status = 'synced'")), 0);
    QCOMPARE(rowCount("transactions"), 6);

    // Any mode value other than 0 and 2 overwrites; no mode deletes.
    QVERIFY(exec(QStringLiteral("INSERT INTO accounts (id, name, created_at, updated_at) "
                                "VALUES ('mine', 'Mine', '2024-01-01T00:00:00Z', '2024-01-01T00:00:00Z')")));
    QVERIFY(exec(QStringLiteral("UPDATE accounts SET name = 'Renamed' WHERE id = 'a1'")));
    // The account was renamed just before, so finding 'Checking' again proves that an unlisted
    // mode overwrote the row. The negative value below is tried in the same way.
    QCOMPARE(m_backup->importBackup(bytes, BackupService::ImportMode(3)).totalImported(), 17);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM accounts WHERE name = 'Checking'")), 1);
    QVERIFY(exec(QStringLiteral("UPDATE accounts SET name = 'Renamed' WHERE id = 'a1'")));
    QCOMPARE(m_backup->importBackup(bytes, BackupService::ImportMode(-1)).totalImported(), 17);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM accounts WHERE name = 'Checking'")), 1);
    // 'a1', 'a2' and 'mine': three full overwrites have left the account that the archive does not
    // contain.
    QCOMPARE(rowCount("accounts"), 3);
}

void TestBackupService::keepNewerComparesUpdatedAt()
{
    // The time stored in all four rows, against which the archive's copies are the same, one
    // second later, a day and a half earlier, or undated.
    const QString stored = QStringLiteral("2024-06-01T12:00:00Z");
    for (const char *id : { "same", "newer", "older", "undated" }) {
        QVERIFY(exec(
            QStringLiteral("INSERT INTO accounts (id, name, created_at, updated_at) VALUES ('%1', 'Stored', "
                           "'2024-01-01T00:00:00Z', '%2')")
                .arg(QLatin1String(id), stored)));
    }
    QJsonObject undated = accountRecord(QStringLiteral("undated"), QStringLiteral("Archive"));
    // The helper always fills in updated_at, so the key has to be taken out again.
    undated.remove(QStringLiteral("updated_at"));
    const QByteArray bytes = archiveOf({
        { QStringLiteral("accounts/same.json"),
            json(accountRecord(QStringLiteral("same"), QStringLiteral("Archive"), stored)) },
        { QStringLiteral("accounts/newer.json"),
            json(accountRecord(QStringLiteral("newer"), QStringLiteral("Archive"),
                QStringLiteral("2024-06-01T12:00:01Z"))) },
        { QStringLiteral("accounts/older.json"),
            json(accountRecord(QStringLiteral("older"), QStringLiteral("Archive"),
                QStringLiteral("2024-05-31T00:00:00Z"))) },
        { QStringLiteral("accounts/undated.json"), json(undated) },
        { QStringLiteral("accounts/fresh.json"),
            json(accountRecord(QStringLiteral("fresh"), QStringLiteral("Archive"))) },
    });
    const BackupService::ImportResult result = m_backup->importBackup(bytes, BackupService::KeepNewer);
    // 'newer' and 'undated' overwrite and 'fresh' is new, which makes three. 'same' and 'older'
    // are skipped: an equal time does not count as newer, while a missing one does not protect the
    // stored row.
    QCOMPARE(result.imported[0], 3);
    QCOMPARE(result.skipped[0], 2);
    QStringList overwritten;
    // The constructor runs the query at once, so the loop can start with next().
    QSqlQuery query(QStringLiteral("SELECT id FROM accounts WHERE name = 'Archive' ORDER BY id"));
    while (query.next())
        overwritten.append(query.value(0).toString());
    QCOMPARE(overwritten,
        QStringList({ QStringLiteral("fresh"), QStringLiteral("newer"), QStringLiteral("undated") }));
}

void TestBackupService::entryProblems()
{
    QJsonObject noId = accountRecord(QString(), QStringLiteral("No id"));
    noId.remove(QStringLiteral("id"));
    QJsonObject unknownColumn = accountRecord(QStringLiteral("bad"), QStringLiteral("Bad"));
    // A key that is not a column name, holding SQL. The record is expected to be skipped and the
    // table, counted below, to be still there.
    unknownColumn.insert(QStringLiteral("name); DROP TABLE accounts; --"), 1);
    QJsonObject fraction = accountRecord(QStringLiteral("frac"), QStringLiteral("Fraction"));
    // A fraction in a whole-number column does not reject the record. It is stored as 0, not
    // rounded to 2, as the balance check below shows.
    fraction.insert(QStringLiteral("starting_balance"), 2.5);
    const QByteArray bytes = archiveOf({
        { QStringLiteral("accounts/x.json"), QByteArray("{}") },
        { QStringLiteral("accounts/array.json"), QByteArray("[1, 2]") },
        { QStringLiteral("accounts/garbage.json"), QByteArray("not json") },
        { QStringLiteral("accounts/noid.json"), json(noId) },
        { QStringLiteral("accounts/bad.json"), json(unknownColumn) },
        { QStringLiteral("accounts/frac.json"), json(fraction) },
        // The file name plays no part: the record's id does.
        { QStringLiteral("accounts/deeper/other-name.json"),
            json(accountRecord(QStringLiteral("y"), QStringLiteral("Y"))) },
        { QStringLiteral("accounts/notes.txt"),
            json(accountRecord(QStringLiteral("txt"), QStringLiteral("T"))) },
        { QStringLiteral("other/x.json"), json(accountRecord(QStringLiteral("other"), QStringLiteral("O"))) },
    });
    const BackupService::ImportResult result = m_backup->importBackup(bytes, BackupService::ReplaceAll);
    // Just the three entries that hold no usable object are errors, and an empty object is one of
    // them. A record with no id or with an unknown column is skipped without a message.
    QCOMPARE(result.errors,
        QStringList({ QStringLiteral("accounts/x.json: invalid JSON"),
            QStringLiteral("accounts/array.json: invalid JSON"),
            QStringLiteral("accounts/garbage.json: invalid JSON") }));
    // 'frac' and 'y' are imported; the records without an id and with the unknown column are
    // skipped. The .txt entry and the unknown folder are ignored and appear in no count.
    QCOMPARE(result.imported[0], 2);
    QCOMPARE(result.skipped[0], 2);
    QCOMPARE(result.totalImported(), 2);
    QCOMPARE(rowCount("accounts"), 2);
    QCOMPARE(scalar(QStringLiteral("SELECT starting_balance FROM accounts WHERE id = 'frac'")), 0);
    // Columns that the record leaves out are filled in as for a new local row.
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM accounts WHERE id = 'y' AND sync_status = 'pending' "
                                   "AND version = 1 AND server_id IS NULL")),
        1);
}

void TestBackupService::orphanCategoryIsSkipped()
{
    // All it lacks is its parent, so the skip must come from that. The timestamps are arbitrary
    // text, which by itself raises no error.
    const QJsonObject orphan { { QStringLiteral("id"), QStringLiteral("orphan") },
        { QStringLiteral("name"), QStringLiteral("Lost") },
        { QStringLiteral("parent_id"), QStringLiteral("nowhere") },
        { QStringLiteral("created_at"), QStringLiteral("x") },
        { QStringLiteral("updated_at"), QStringLiteral("x") } };
    const BackupService::ImportResult result = m_backup->importBackup(
        archiveOf({ { QStringLiteral("categories/orphan.json"), json(orphan) } }), BackupService::ReplaceAll);
    // Index 1 is the categories. A missing parent counts as a skip: it is not reported and does
    // not stop the restore.
    QCOMPARE(result.imported[1], 0);
    QCOMPARE(result.skipped[1], 1);
    QVERIFY(result.errors.isEmpty());
    QVERIFY(!result.aborted);
    QCOMPARE(rowCount("categories"), 0);
}

void TestBackupService::rejectedArchivesChangeNothing_data()
{
    const QByteArray good = archiveOf({ { QStringLiteral("accounts/a.json"),
        json(accountRecord(QStringLiteral("a"), QStringLiteral("A"))) } });
    // Built by hand, because this archive has to contain a proper account and still lack the
    // manifest.
    ZipArchive noManifest;
    noManifest.addFile(
        QStringLiteral("accounts/a.json"), json(accountRecord(QStringLiteral("a"), QStringLiteral("A"))));
    // The account in front is importable, so a row left in the table would show that the import
    // had started before the manifest was accepted.
    const auto withManifest = [](const QByteArray &manifest) {
        ZipArchive zip;
        zip.addFile(
            QStringLiteral("accounts/a.json"), json(accountRecord(QStringLiteral("a"), QStringLiteral("A"))));
        zip.addFile(QStringLiteral("manifest.json"), manifest);
        return zip.finish();
    };

    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");
    QTest::newRow("empty file") << QByteArray() << QStringLiteral("The backup file is empty.");
    // Opens with the mark of a local ZIP header, so looking at the first four bytes is not enough
    // to accept a file. The length is passed because the text is binary data.
    QTest::newRow("garbage") << QByteArray("PK\x03\x04 but nothing else of a zip", 30)
                             << QStringLiteral("Failed to open ZIP archive");
    // The record that ends a ZIP archive takes 22 bytes when it has no comment, so cutting 30
    // removes it and a piece of the directory before it.
    QTest::newRow("truncated") << good.left(good.size() - 30) << QStringLiteral("Failed to open ZIP archive");
    QTest::newRow("no manifest") << noManifest.finish()
                                 << QStringLiteral("Invalid backup: missing manifest.json");
    // A manifest with no content is reported in the same way as one that is not there.
    QTest::newRow("empty manifest") << withManifest(QByteArray())
                                    << QStringLiteral("Invalid backup: missing manifest.json");
    QTest::newRow("version 2") << withManifest(QByteArray("{\"version\": 2}"))
                               << QStringLiteral("Unsupported backup version: 2");
    // Text that cannot be parsed yields no version, which reads as 0 and is refused as an
    // unsupported version, not as bad JSON.
    QTest::newRow("manifest not JSON")
        << withManifest(QByteArray("version one")) << QStringLiteral("Unsupported backup version: 0");
}

void TestBackupService::rejectedArchivesChangeNothing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    const BackupService::ImportResult result = m_backup->importBackup(bytes, BackupService::ReplaceAll);
    // The list must hold this one message and nothing else, so a rejected archive does not go on
    // to report its entries.
    QCOMPARE(result.errors, QStringList { error });
    QCOMPARE(result.totalImported(), 0);
    QCOMPARE(result.totalSkipped(), 0);
    QCOMPARE(rowCount("accounts"), 0);
}

void TestBackupService::readsArchivesWrittenSoFar_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("written by this program") << QStringLiteral("backup-stored-entries.zip");
    QTest::newRow("re-packed and deflated by Info-ZIP") << QStringLiteral("backup-deflated-by-zip.zip");
}

void TestBackupService::readsArchivesWrittenSoFar()
{
    QFETCH(QString, file);
    // The macro has to be a string literal: the compiler joins it with the slash, and the file
    // name is added at run time.
    QFile archive(QStringLiteral(BACKUP_TEST_DATA "/") + file);
    QVERIFY(archive.open(QIODevice::ReadOnly));
    const BackupService::ImportResult result = m_backup->importBackup(archive.readAll(), BackupService::ReplaceAll);
    QVERIFY2(result.errors.isEmpty(), qPrintable(result.errors.join(QLatin1Char('\n'))));
    // Both files hold the same numbers of rows as populate() creates, so one set of counts serves
    // for stored and deflated entries alike.
    const std::array<int, 6> expected { 2, 3, 6, 2, 2, 2 };
    QCOMPARE(result.imported, expected);
    QCOMPARE(scalar(QStringLiteral("SELECT starting_balance FROM accounts WHERE id = 'a2'")), -5);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM split_lines WHERE transaction_id = 't3'")), 2);
}

void TestBackupService::entryLargerThanItDeclaresIsRefused_data()
{
    const QByteArray manifest("{\"version\": 1}");
    const QByteArray account = json(accountRecord(QStringLiteral("a"), QStringLiteral("A")));
    // Eight megabytes of blanks deflate to a few kilobytes.
    const QByteArray flood(8 * 1024 * 1024, ' ');

    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("imported");
    // The manifest declares 200 bytes but inflates to its 14 plus 8388608 blanks. Blanks after a
    // JSON object are allowed, so only the size can be the reason for the refusal, and the account
    // in front of it must not be imported.
    QTest::newRow("manifest inflates past its size")
        << craftedArchive({ { QStringLiteral("accounts/a.json"), account, quint32(account.size()) },
               { QStringLiteral("manifest.json"), manifest + flood, 200 } })
        << QStringLiteral("manifest.json holds more data than the archive declares: the file is damaged or not a "
                          "backup.")
        << 0;
    // Here the data is tiny and only the declaration is huge, 200 MiB against a limit of 64. The
    // entry is refused for what it claims.
    QTest::newRow("manifest declares more than a restore reads")
        << craftedArchive({ { QStringLiteral("manifest.json"), manifest, 200 * 1024 * 1024 } })
        << QStringLiteral("manifest.json is too large to restore (more than 64 MiB).") << 0;
    // The first account is honest and has been imported when the second turns out too long. The
    // restore stops there and keeps that first row, hence the count of 1.
    QTest::newRow("record inflates past its size")
        << craftedArchive({ { QStringLiteral("accounts/a.json"), account, quint32(account.size()) },
               { QStringLiteral("accounts/b.json"), account + flood, quint32(account.size()) },
               { QStringLiteral("manifest.json"), manifest, quint32(manifest.size()) } })
        << QStringLiteral("accounts/b.json holds more data than the archive declares: the file is damaged or not a "
                          "backup.")
        << 1;
}

// A crafted archive cannot make the restore inflate more than an entry
// declares: it is refused at once, with a message that says why.
void TestBackupService::entryLargerThanItDeclaresIsRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    QFETCH(int, imported);
    const BackupService::ImportResult result = m_backup->importBackup(bytes, BackupService::ReplaceAll);
    QCOMPARE(result.errors, QStringList { error });
    QCOMPARE(result.totalImported(), imported);
    // The flag stands for an archive turned down as a whole, as in the two manifest rows. In the
    // record row one account was restored, so it stays false although there is an error.
    QCOMPARE(result.rejected, imported == 0);
    QCOMPARE(rowCount("accounts"), imported);
}

void TestBackupService::progressIsReported()
{
    populate();
    // Both spies have to exist before the export, which reports while it runs and is finished when
    // the call returns.
    QSignalSpy started(m_backup.get(), &BackupService::workStarted);
    QSignalSpy progress(m_backup.get(), &BackupService::workProgress);
    const QByteArray bytes = m_backup->exportBackup();
    QCOMPARE(started.size(), 1);
    QCOMPARE(started.at(0).at(0).toInt(), 17);
    QVERIFY(!progress.isEmpty());
    // Progress has to end on the total that was announced: 17 done out of 17.
    QCOMPARE(progress.last().at(0).toInt(), 17);
    QCOMPARE(progress.last().at(1).toInt(), 17);

    // Emptied so that the counts below belong to the import alone.
    started.clear();
    progress.clear();
    m_backup->importBackup(bytes, BackupService::ReplaceAll);
    QCOMPARE(started.size(), 1);
    QCOMPARE(started.at(0).at(0).toInt(), 18); // every entry, the manifest too
    QCOMPARE(progress.last().at(0).toInt(), 18);
}

void TestBackupService::restoreIsAllOrNothing()
{
    populate();
    const QByteArray bytes = m_backup->exportBackup();
    cleanup();
    init();
    // A row of the ledger's own, to show that undoing the restore leaves alone what was there
    // before.
    QVERIFY(exec(QStringLiteral("INSERT INTO accounts (id, name, created_at, updated_at) "
                                "VALUES ('mine', 'Mine', '2024-01-01T00:00:00Z', '2024-01-01T00:00:00Z')")));
    // A database that fails part-way through (here: a trigger whose table has
    // gone) must leave the ledger as it was.
    QVERIFY(exec(QStringLiteral("CREATE TABLE doomed (x)")));
    // Fires on the first transaction, by which time the accounts and categories from the archive
    // have been written. The row counts below therefore test a real rollback and not merely an
    // early refusal.
    QVERIFY(exec(QStringLiteral("CREATE TRIGGER fail_midway AFTER INSERT ON transactions "
                                "BEGIN INSERT INTO doomed VALUES (1); END")));
    QVERIFY(exec(QStringLiteral("DROP TABLE doomed")));

    const BackupService::ImportResult result = m_backup->importBackup(bytes, BackupService::ReplaceAll);
    QVERIFY(result.aborted);
    QCOMPARE(result.errors.size(), 1);
    QVERIFY2(result.errors.first().contains(QLatin1String("nothing was changed")),
        qPrintable(result.errors.first()));
    // The result must not go on counting the rows that were written and then undone.
    QCOMPARE(result.totalImported(), 0);
    QCOMPARE(rowCount("accounts"), 1);
    QCOMPARE(rowCount("categories"), 0);
    QCOMPARE(rowCount("transactions"), 0);
    // A transaction left open would take later writes into it, so the failed restore has to close
    // its own.
    QVERIFY(!m_fixture->database()->inTransaction());
}

// Adds an account and count transactions whose ids run from word-0 upwards. With a count of 0 it
// still creates the account, which the last insert in restoreKeepsSearchIndexWhole() needs.
void TestBackupService::addTransactions(const QString &account, int count, const QString &word)
{
    QVERIFY(exec(QStringLiteral("INSERT OR IGNORE INTO accounts (id, name, created_at, updated_at) "
                                "VALUES ('%1', 'Bulk', '2024-01-01T00:00:00Z', '2024-01-01T00:00:00Z')")
                     .arg(account)));
    // One transaction around the whole loop, since SQLite would otherwise commit each of the
    // hundreds of inserts separately.
    QVERIFY(m_fixture->database()->beginTransaction());
    for (int i = 0; i < count; ++i) {
        // The word stands alone in front of the shop number, so that a full-text search for it
        // finds each of these rows. The day runs from 01 to 28 and starts again, 01 for i = 28, so
        // every date exists in February.
        QVERIFY(exec(QStringLiteral("INSERT INTO transactions (id, account_id, date, payee, memo, amount, "
                                    "created_at, updated_at) VALUES ('%1-%2', '%3', '2024-02-%4', '%1 Shop%2', "
                                    "'memo %2', %5, '2024-01-01T00:00:00Z', '2024-01-01T00:00:00Z')")
                         .arg(word)
                         .arg(i)
                         .arg(account)
                         .arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                         .arg(-100 - i)));
    }
    QVERIFY(m_fixture->database()->commit());
}

void TestBackupService::restoreKeepsSearchIndexWhole_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("incoming");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("fails");
    QTest::newRow("many into an empty ledger") << 0 << 600 << int(BackupService::ReplaceAll) << false;
    // The stored and the incoming rows have different ids, so nothing is skipped in this mode: 600
    // are added to the 300.
    QTest::newRow("many next to stored rows") << 300 << 600 << int(BackupService::SkipExisting) << false;
    QTest::newRow("many over themselves") << -1 << 600 << int(BackupService::ReplaceAll) << false;
    QTest::newRow("a few next to many stored") << 900 << 10 << int(BackupService::ReplaceAll) << false;
    QTest::newRow("many, failing after the transactions") << 0 << 600 << int(BackupService::ReplaceAll) << true;
    QTest::newRow("many next to stored, failing") << 300 << 600 << int(BackupService::ReplaceAll) << true;
}

// A restore leaves the full-text index agreeing with the table, whether it
// commits or fails after writing its transactions, and the triggers that
// keep the index are there afterwards. stored -1: the backup's own rows,
// renamed since, are in the ledger.
void TestBackupService::restoreKeepsSearchIndexWhole()
{
    QFETCH(int, stored);
    QFETCH(int, incoming);
    QFETCH(int, mode);
    QFETCH(bool, fails);
    // Fills the ledger that the backup is made from; whether it then stays or is replaced depends
    // on the row.
    addTransactions(QStringLiteral("from-backup"), incoming, QStringLiteral("Backupword"));
    const QByteArray bytes = m_backup->exportBackup();
    if (stored >= 0) {
        cleanup();
        init();
        addTransactions(QStringLiteral("mine"), stored, QStringLiteral("Storedword"));
    } else {
        // Takes the word out of every stored payee. A later hit for it can then come only from
        // restored text, and a hit for 'Renamedword' only from an index entry left behind.
        QVERIFY(exec(QStringLiteral("UPDATE transactions SET payee = 'Renamedword'")));
    }
    if (fails) {
        // Split lines come after transactions: the failure finds them written.
        QVERIFY(exec(QStringLiteral("CREATE TABLE doomed (x)")));
        // Watches split_lines, so every transaction has been written when it fires; that is the
        // late failure this test needs.
        QVERIFY(exec(QStringLiteral("CREATE TRIGGER fail_late AFTER INSERT ON split_lines "
                                    "BEGIN INSERT INTO doomed VALUES (1); END")));
        QVERIFY(exec(QStringLiteral("DROP TABLE doomed")));
    }
    // Read after the test's own trigger has been created, so that the readings before and after
    // the import start from the same set.
    const QStringList triggersBefore = DatabaseFixture::transactionTriggers();
    const int rowsBefore = rowCount("transactions");

    if (fails) {
        // The archive needs a split line for the failure to be reached.
        ZipArchive zip;
        QVERIFY(zip.load(bytes));
        QList<QPair<QString, QByteArray>> entries;
        for (int i = 0; i < zip.entryCount(); ++i) {
            // The manifest is left out because archiveOf() adds one of its own at the end.
            if (zip.entryName(i) != QLatin1String("manifest.json"))
                entries.append({ zip.entryName(i), zip.entryData(i) });
        }
        // Goes behind all the transactions and belongs to the first one that addTransactions()
        // made, so its insert is reached last and sets off the trigger.
        entries.append({ QStringLiteral("split_lines/s1.json"),
            json(QJsonObject { { QStringLiteral("id"), QStringLiteral("s1") },
                { QStringLiteral("transaction_id"), QStringLiteral("Backupword-0") },
                { QStringLiteral("category_id"), QStringLiteral("none") }, { QStringLiteral("amount"), 0 },
                { QStringLiteral("created_at"), QStringLiteral("2024-01-01T00:00:00Z") },
                { QStringLiteral("updated_at"), QStringLiteral("2024-01-01T00:00:00Z") } }) });
        const BackupService::ImportResult result
            = m_backup->importBackup(archiveOf(entries), BackupService::ImportMode(mode));
        QVERIFY(result.aborted);
        // Undone completely: 0 rows where the ledger was empty, and the 300 stored ones in the
        // other failing row.
        QCOMPARE(rowCount("transactions"), rowsBefore);
    } else {
        const BackupService::ImportResult result
            = m_backup->importBackup(bytes, BackupService::ImportMode(mode));
        QVERIFY(!result.aborted);
        QCOMPARE(result.imported[2], mode == BackupService::SkipExisting && stored < 0 ? 0 : incoming);
    }

    QString why;
    QVERIFY2(DatabaseFixture::fullTextIndexIsWhole(&why), qPrintable(why));
    // If a restore takes the triggers away while it writes in bulk, it has to put back the same
    // ones, after a failure too.
    QCOMPARE(DatabaseFixture::transactionTriggers(), triggersBefore);
    // Asks the index and not the table, so it also sees entries that no longer match any row's
    // text.
    const auto matches = [](const char *word) {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM transactions_fts WHERE transactions_fts MATCH '%1'")
                          .arg(QLatin1String(word)));
    };
    // For 300 stored and 600 incoming the search must find 600 new and 300 old rows after success,
    // but 0 and 300 after a failure.
    QCOMPARE(matches("Backupword"), fails ? 0 : incoming);
    // The -1 that stands for the backup's own rows means that no separate rows were stored, so it
    // counts as 0.
    QCOMPARE(matches("Storedword"), qMax(stored, 0));
    QCOMPARE(matches("Renamedword"), 0);
    // Rows written afterwards are indexed as before.
    QVERIFY(exec(QStringLiteral("INSERT INTO transactions (id, account_id, date, payee, amount, created_at, "
                                "updated_at) SELECT 'later', id, '2024-05-01', 'Laterword', -1, created_at, "
                                "updated_at FROM accounts LIMIT 1")));
    QCOMPARE(matches("Laterword"), 1);
}

void TestBackupService::repeatedIdInArchive_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("payee");
    QTest::addColumn<int>("imported");
    QTest::addColumn<int>("skipped");
    // The account and the first transaction are imported, 2, and the second transaction finds its
    // id taken, 1 skipped.
    QTest::newRow("skip existing") << int(BackupService::SkipExisting) << QStringLiteral("First") << 2 << 1;
    // The second transaction overwrites the first and is counted as imported as well: 3 in all,
    // although the ledger ends up with one account and one transaction.
    QTest::newRow("replace all") << int(BackupService::ReplaceAll) << QStringLiteral("Second") << 3 << 0;
}

// Two entries of one id, restored into an empty ledger: the second meets
// the first as a stored row, in every mode.
void TestBackupService::repeatedIdInArchive()
{
    QFETCH(int, mode);
    QFETCH(QString, payee);
    QFETCH(int, imported);
    QFETCH(int, skipped);
    // Builds a complete record in which only the payee varies, so the payee found afterwards tells
    // which of the two entries was kept.
    const auto transaction = [](const char *name) {
        QJsonObject row;
        // Several optional columns hold empty text here, while those set further down are JSON
        // null, so both forms of "nothing" pass through the import.
        const char *const columns[][2] = { { "id", "t1" }, { "account_id", "a1" }, { "date", "2024-03-01" },
            { "memo", "m" }, { "check_number", "" }, { "transfer_link_id", "" },
            { "transfer_dest_account_id", "" }, { "recurring_id", "" }, { "sync_status", "pending" },
            { "created_at", "2024-03-07T14:05:09Z" }, { "updated_at", "2024-03-07T14:05:09Z" } };
        for (const auto &column : columns)
            row.insert(QLatin1String(column[0]), QLatin1String(column[1]));
        row.insert(QStringLiteral("payee"), QLatin1String(name));
        row.insert(QStringLiteral("server_id"), QJsonValue::Null);
        row.insert(QStringLiteral("deleted_at"), QJsonValue::Null);
        row.insert(QStringLiteral("category_id"), QJsonValue::Null);
        for (const char *number : { "amount", "cleared", "reconciled", "is_split", "version" })
            row.insert(QLatin1String(number), 0);
        return json(row);
    };
    const QByteArray account = json(QJsonObject { { QStringLiteral("id"), QStringLiteral("a1") },
        { QStringLiteral("name"), QStringLiteral("Checking") },
        { QStringLiteral("created_at"), QStringLiteral("2024-03-07T14:05:09Z") },
        { QStringLiteral("updated_at"), QStringLiteral("2024-03-07T14:05:09Z") } });
    // The entry names differ but the id inside is 't1' both times, and it is the id that decides.
    const QByteArray archive = archiveOf({ { QStringLiteral("accounts/a1.json"), account },
        { QStringLiteral("transactions/t1.json"), transaction("First") },
        { QStringLiteral("transactions/t1-again.json"), transaction("Second") } });
    const BackupService::ImportResult result = m_backup->importBackup(archive, BackupService::ImportMode(mode));
    QVERIFY(!result.aborted);
    QCOMPARE(result.totalImported(), imported);
    QCOMPARE(result.totalSkipped(), skipped);
    QCOMPARE(rowCount("transactions"), 1);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM transactions WHERE payee = '%1'").arg(payee)), 1);
}

void TestBackupService::exportFailureIsReported()
{
    populate();
    // Makes the query for one table fail. The export must then give no bytes at all, not an
    // archive that lacks a table.
    QVERIFY(exec(QStringLiteral("ALTER TABLE reconciliations RENAME TO reconciliations_gone")));
    QString error;
    // Has to stand before the call that prints the warning. It covers a single message, which is
    // why it is repeated for the second export below.
    QTest::ignoreMessage(
        QtWarningMsg, QRegularExpression(QStringLiteral("^BackupService export query failed:")));
    QVERIFY(m_backup->exportBackup(&error).isEmpty());
    QVERIFY(!error.isEmpty());

    // A good file stays as it was when the export fails.
    const QString path = m_fixture->environment().filePath(QStringLiteral("backup.zip"));
    {
        // The inner block closes the file, so its text is on disk before saveBackup() is given the
        // same path.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("good backup");
    }
    QTest::ignoreMessage(
        QtWarningMsg, QRegularExpression(QStringLiteral("^BackupService export query failed:")));
    QVERIFY(!m_backup->saveBackup(path, &error));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("good backup"));
    // The early exit from a failed export must not leave a transaction open on the ledger.
    QVERIFY(!m_fixture->database()->inTransaction());
}

void TestBackupService::saveBackupWritesThroughSaveFile()
{
    populate();
    const QString path = m_fixture->environment().filePath(QStringLiteral("backup.zip"));
    QString error;
    QVERIFY2(m_backup->saveBackup(path, &error), qPrintable(error));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Imported into the ledger it came from: 17 skipped records show that the file on disk is
    // readable and holds every row, while nothing is changed.
    const BackupService::ImportResult again
        = m_backup->importBackup(file.readAll(), BackupService::SkipExisting);
    QVERIFY(again.errors.isEmpty());
    QCOMPARE(again.totalSkipped(), 17);

    // Missing folders are not created for the caller; the save fails and says why.
    QVERIFY(!m_backup->saveBackup(
        m_fixture->environment().filePath(QStringLiteral("no/such/folder/b.zip")), &error));
    QVERIFY(!error.isEmpty());
}

// Runs on a QCoreApplication, as nothing here needs a window, so the tests work without a display.
QTEST_GUILESS_MAIN(TestBackupService)
#include "tst_backupservice.moc"
