#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <array>

class Database;
class QJsonObject;
class NativeStatement;
class QSqlQuery;
class ZipArchive;

// Writes the whole ledger into one ZIP archive of JSON records held in
// memory, and restores such an archive into the open ledger. Reads and writes
// the tables directly on the ledger connection; emits no repository signal,
// so callers refresh what they show after an import.
class BackupService final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BackupService)

public:
    // What happens to a record whose id is already stored in its table. Any
    // value other than 0 and 2 acts as ReplaceAll.
    enum ImportMode : int { SkipExisting = 0, ReplaceAll = 1, KeepNewer = 2 };

    // Counters per table, in the order accounts, categories, transactions,
    // split_lines, recurring_transactions, reconciliations.
    static constexpr int tableCount = 6;

    struct ImportResult
    {
        std::array<int, tableCount> imported {}; // records written
        std::array<int, tableCount> skipped {}; // records read but not written
        QStringList errors;
        // True when a database error stopped the restore and everything it had
        // written was rolled back; the counters are then 0.
        bool aborted = false;
        // True when the file is not a backup this program can restore (not a
        // ZIP archive, no readable manifest, another version); nothing was
        // read and errors says why.
        bool rejected = false;

        int totalImported() const;
        int totalSkipped() const;
    };

    explicit BackupService(Database *database, QObject *parent = nullptr);

    // The complete archive. Empty when a table cannot be read (errorText,
    // when given, then says why): a partial archive is never returned.
    QByteArray exportBackup(QString *errorText = nullptr);
    // Exports and writes the archive through QSaveFile, so that a failed
    // export or write never replaces an existing good file.
    bool saveBackup(const QString &filePath, QString *errorText = nullptr);

    // Restores the archive in one SQL transaction: all of it or, when a
    // database error stops it, nothing (aborted set, error in errors).
    ImportResult importBackup(const QByteArray &archive, ImportMode mode);

Q_SIGNALS:
    // An export or restore of total records (archive entries) begins, and
    // has done that many; between signals the window keeps painting.
    void workStarted(int total);
    void workProgress(int done, int total);

private:
    enum class WriteOutcome { Written, Skipped, Failed, Fatal };

    struct TableState;

    int exportTable(ZipArchive &zip, const QString &table, const QString &folder, QString *errorText, int *done,
        int total);
    // The current row as an indented JSON object, one member per column.
    // Writes the row's JSON object over text (whose memory is kept).
    static void rowToJson(const NativeStatement &row, const QList<QByteArray> &columns, QByteArray &text);
    static QJsonObject resetSyncFields(const QJsonObject &record);
    static QString entryErrorText(const QString &path, int error);
    void advance(int done, int total);
    WriteOutcome importRecord(
        TableState &table, const QJsonObject &record, ImportMode mode, QString *fatalError);

    Database *m_database;
};
