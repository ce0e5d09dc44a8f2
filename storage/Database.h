#pragma once

#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The ledger's one SQLite connection, registered as Qt's default connection
// ("qt_sql_default_connection"), and the schema migrations built into the
// program. Used from the GUI thread only.
class Database final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Database)

public:
    // Why open() or checkWritable() failed.
    enum class OpenError {
        None,
        CannotOpen, // the file or its folder cannot be opened or created
        NotALedger, // another kind of file, or another program's database
        Damaged, // a ledger whose file is truncated or corrupt
        NewerSchema, // written by a newer version of the program
        NotWritable, // read-only, a full disk, or held by another program
    };

    explicit Database(QObject *parent = nullptr);
    ~Database() override;

    // Opens (creating when missing) the SQLite file at path and turns on WAL
    // journaling and foreign keys. A file that is not a ledger, is damaged,
    // or was written by a newer version of the program is refused before
    // anything is written to it.
    bool open(const QString &path);
    bool isOpen() const { return m_open; }
    // Proves that the ledger can be written (a read-only file, a full disk
    // and a lock held by another program all fail here), so that it is
    // reported at start rather than at the first save.
    bool checkWritable();

    OpenError openError() const { return m_openError; }
    // The driver's text of the failure, when there is one.
    QString openErrorText() const { return m_openErrorText; }
    // The schema version the file holds (for NewerSchema).
    int fileSchemaVersion() const { return m_fileSchemaVersion; }
    QString path() const { return m_path; }
    // The newest schema version this program knows.
    static int latestSchemaVersion();

    // Brings the schema to the newest version; true when nothing failed.
    bool runMigrations();

    // Every repository builds its queries on this connection.
    QSqlDatabase &database() { return m_db; }

    // SQL transactions on the ledger connection. Nested calls use savepoints,
    // so code that already runs inside an import or restore can begin its
    // own unit of work safely. Every begin must be matched by exactly one
    // commit or rollback. Returns whether the statement succeeded.
    bool beginTransaction();
    bool commit();
    bool rollback();
    // True while any transaction begun through beginTransaction() is open.
    bool inTransaction() const { return m_transactionDepth > 0; }
    int transactionDepth() const { return m_transactionDepth; }

    // The database's error text of the last repository write that failed,
    // for messages that say why an import or restore stopped.
    static QString lastWriteError();

    // Splits a migration script into statements the driver can run one by
    // one; trigger bodies (BEGIN ... END) stay whole.
    static QStringList splitStatements(const QString &sql);

Q_SIGNALS:
    void migrationApplied(int version, const QString &name);
    void migrationError(int version, const QString &error);

private:
    bool applyMigration(int version, const QString &name, const QString &sql);
    bool refuse(OpenError error, const QString &text);
    bool inspectFile();

    QSqlDatabase m_db;
    QString m_path;
    OpenError m_openError = OpenError::None;
    QString m_openErrorText;
    int m_fileSchemaVersion = 0;
    bool m_open = false;
    int m_transactionDepth = 0;
};
