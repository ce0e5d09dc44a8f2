#include "Database.h"

#include "SqlValues.h"
#include "StorageLog.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

#include <array>

namespace {

struct Migration
{
    int version;
    const char *name;
    const char *resourcePath;
};

// Versions must ascend: runMigrations() walks the table in order and skips whatever is at or below
// the highest recorded version. Were 4 listed before 3 and 3 failed, the next run would find 4
// recorded and never apply 3.
constexpr std::array<Migration, 4> migrations { {
    { 1, "initial", ":/sql/sql/migrations/001_initial.sql" },
    { 2, "recon_sync", ":/sql/sql/migrations/002_recon_sync.sql" },
    { 3, "sync_retry", ":/sql/sql/migrations/003_sync_retry.sql" },
    { 4, "register_indexes", ":/sql/sql/migrations/004_register_indexes.sql" },
} };

const QString connectionName = QStringLiteral("qt_sql_default_connection");

// Appends the buffered statement, less one trailing ";", when it holds any SQL.
void flushStatement(QString &buffer, QStringList &statements)
{
    QString statement = buffer.trimmed();
    buffer.clear();
    if (statement.isEmpty() || statement == QLatin1String(";"))
        return;
    if (statement.endsWith(QLatin1Char(';')))
        statement.chop(1);
    statement = statement.trimmed();
    if (!statement.isEmpty())
        statements.append(statement);
}

// The name depends only on the depth, so both ends of a level compute it alike: a begin at depth 1
// creates tallyworth_sp_1 and raises the depth to 2, and the matching commit or rollback finds it
// again with 2 - 1.
QString savepointName(int depth)
{
    return QStringLiteral("tallyworth_sp_%1").arg(depth);
}

} // namespace

Database::Database(QObject *parent) : QObject(parent)
{ }

Database::~Database()
{
    if (m_open) {
        m_db.close();
        m_open = false;
    }
}

int Database::latestSchemaVersion()
{
    int latest = 0;
    for (const Migration &migration : migrations)
        latest = qMax(latest, migration.version);
    return latest;
}

// Records the reason, closes the connection and returns false, so a check can end with a single
// return. Callers finish their queries first, because a statement still active would keep SQLite
// from closing the file.
bool Database::refuse(OpenError error, const QString &text)
{
    m_openError = error;
    m_openErrorText = text;
    qCCritical(lcStorage).noquote() << "Failed to open database:" << m_path << text;
    if (m_db.isOpen())
        m_db.close();
    return false;
}

// Looks at the file before anything is written to it: is it a ledger, is
// it whole, and is its schema one this program knows?
bool Database::inspectFile()
{
    QSqlQuery probe(m_db);
    if (!probe.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"))) {
        const QSqlError error = probe.lastError();
        // Extended SQLite codes carry the primary code in their low byte: 267, a variant of
        // SQLITE_CORRUPT, becomes 11 here.
        const int code = error.nativeErrorCode().toInt() & 0xff;
        probe.finish();
        if (code == 26) // SQLITE_NOTADB
            return refuse(OpenError::NotALedger, error.text());
        if (code == 11) // SQLITE_CORRUPT
            return refuse(OpenError::Damaged, error.text());
        return refuse(OpenError::CannotOpen, error.text());
    }
    QStringList tables;
    while (probe.next())
        tables.append(probe.value(0).toString());
    probe.finish();

    // A file cut short (a copy that stopped half-way, a full disk) still has
    // a readable first page; its header says how long it must be. A
    // write-ahead log that is not empty may hold the rest, so only a file
    // without one is measured.
    QFile file(m_path);
    const QFileInfo wal(m_path + QStringLiteral("-wal"));
    if ((!wal.exists() || wal.size() == 0) && file.open(QIODevice::ReadOnly)) {
        const QByteArray header = file.read(100);
        // The signature is 15 characters plus a zero byte; the explicit length of 16 keeps that
        // zero in the comparison.
        if (header.size() == 100 && header.startsWith(QByteArray("SQLite format 3\0", 16))) {
            const auto u16 = [&header](int at) { return (quint8(header[at]) << 8) | quint8(header[at + 1]); };
            const auto u32 = [&header](int at) {
                return (quint32(quint8(header[at])) << 24) | (quint32(quint8(header[at + 1])) << 16)
                    | (quint32(quint8(header[at + 2])) << 8) | quint32(quint8(header[at + 3]));
            };
            // Header numbers are big-endian. Two bytes cannot hold 65536, so that page size is
            // stored as 1; bytes 0x10 0x00 give 16 * 256 = 4096. With 10 such pages the file must
            // hold 40960 bytes, and one of 36864 is refused as damaged.
            const qint64 pageSize = u16(16) == 1 ? 65536 : u16(16);
            const quint32 pages = u32(28);
            // The page count is only kept up to date when these two agree.
            if (pages > 0 && u32(24) == u32(92) && pageSize * pages > file.size())
                return refuse(OpenError::Damaged,
                    QStringLiteral("the file holds %1 of %2 bytes").arg(file.size()).arg(pageSize * pages));
        }
    }
    if (tables.isEmpty())
        return true; // a new ledger
    if (!tables.contains(QStringLiteral("schema_version")))
        return refuse(OpenError::NotALedger, QStringLiteral("no schema_version table"));

    QSqlQuery version(m_db);
    if (!version.exec(QStringLiteral("SELECT MAX(version) FROM schema_version")) || !version.next()) {
        const QString text = version.lastError().text();
        version.finish();
        return refuse(OpenError::Damaged, text);
    }
    // MAX over an empty table is NULL, which reads as 0, so a ledger with no migration recorded
    // yet passes.
    m_fileSchemaVersion = version.value(0).toInt();
    version.finish();
    if (m_fileSchemaVersion > latestSchemaVersion())
        return refuse(OpenError::NewerSchema,
            QStringLiteral("schema version %1, newest known %2").arg(m_fileSchemaVersion).arg(latestSchemaVersion()));
    return true;
}

bool Database::open(const QString &path)
{
    m_path = path;
    m_openError = OpenError::None;
    m_openErrorText.clear();
    m_fileSchemaVersion = 0;
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    m_db.setDatabaseName(path);
    if (!m_db.open()) {
        m_openError = OpenError::CannotOpen;
        m_openErrorText = m_db.lastError().text();
        qCCritical(lcStorage) << "Failed to open database:" << m_db.lastError().text();
        return false;
    }
    if (!inspectFile())
        return false;
    QSqlQuery pragma(m_db);
    pragma.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    // SQLite keeps this setting per connection, not in the file, so each open has to turn it on
    // again.
    pragma.exec(QStringLiteral("PRAGMA foreign_keys=ON"));
    m_open = true;
    m_transactionDepth = 0;
    return true;
}

// With no transaction open around it, each migration commits on its own: when one fails, those
// before it stay applied and the next run resumes at the one that failed. A file at version 2
// skips 1 and 2 and runs 3 and 4.
bool Database::runMigrations()
{
    {
        QSqlQuery create(m_db);
        if (!create.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS schema_version ("
                                        "  version INTEGER PRIMARY KEY,"
                                        "  name    TEXT NOT NULL,"
                                        "  applied_at TEXT NOT NULL DEFAULT (datetime('now')))"))) {
            qCCritical(lcStorage) << "Failed to create schema_version table:" << create.lastError().text();
            return false;
        }
    }

    int current = 0;
    {
        QSqlQuery max(m_db);
        if (max.exec(QStringLiteral("SELECT MAX(version) FROM schema_version")) && max.next())
            current = max.value(0).toInt();
    }

    for (const Migration &migration : migrations) {
        if (migration.version <= current)
            continue;
        const QString resourcePath = QString::fromLatin1(migration.resourcePath);
        QFile file(resourcePath);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            const QString error = QStringLiteral("Cannot read migration file: %1").arg(resourcePath);
            qCCritical(lcStorage).noquote() << error;
            Q_EMIT migrationError(migration.version, error);
            return false;
        }
        const QString sql = QString::fromUtf8(file.readAll());
        if (!applyMigration(migration.version, QString::fromLatin1(migration.name), sql))
            return false;
    }
    return true;
}

// Runs the statements and records the version in one transaction, so that the changes and their
// record stand or fall together. The error text is copied before the query is finished or the
// transaction rolled back, since either can replace it, and migrationError goes out only after the
// rollback.
bool Database::applyMigration(int version, const QString &name, const QString &sql)
{
    // Outside a transaction of its own a migration could stop half-way, or
    // end up in a transaction someone else commits or rolls back.
    if (!beginTransaction()) {
        const QString error = m_db.lastError().text();
        qCCritical(lcStorage) << "Migration" << version << "failed: cannot begin a transaction:" << error;
        Q_EMIT migrationError(version, error);
        return false;
    }
    const QStringList statements = splitStatements(sql);
    for (const QString &statement : statements) {
        QSqlQuery query(m_db);
        if (!query.exec(statement)) {
            const QString error = query.lastError().text();
            qCCritical(lcStorage) << "Migration" << version << "failed:" << error
                                  << "\nStatement:" << statement.left(200);
            query.finish();
            rollback();
            Q_EMIT migrationError(version, error);
            return false;
        }
    }

    QSqlQuery record(m_db);
    record.prepare(QStringLiteral("INSERT INTO schema_version (version, name) VALUES (?, ?)"));
    record.addBindValue(version);
    record.addBindValue(name);
    if (!record.exec()) {
        const QString error = record.lastError().text();
        record.finish();
        rollback();
        Q_EMIT migrationError(version, error);
        return false;
    }
    record.finish();
    if (!commit()) {
        const QString error = m_db.lastError().text();
        rollback();
        Q_EMIT migrationError(version, error);
        return false;
    }
    qCInfo(lcStorage) << "Applied migration" << version << name;
    Q_EMIT migrationApplied(version, name);
    return true;
}

// Expects schema_version to exist, so on a new file it comes after runMigrations(). Assigning name
// to itself still makes SQLite take the write lock and write, which beginning a transaction alone
// need not do.
bool Database::checkWritable()
{
    // A real write that changes nothing: a read-only file, a full disk or a
    // lock another program holds all refuse it.
    if (!beginTransaction()) {
        m_openError = OpenError::NotWritable;
        m_openErrorText = m_db.lastError().text();
        return false;
    }
    QSqlQuery touch(m_db);
    const bool written = touch.exec(QStringLiteral(
        "UPDATE schema_version SET name = name WHERE version = (SELECT MAX(version) FROM schema_version)"));
    const QString error = touch.lastError().text();
    touch.finish();
    // A failed update skips commit() and reports its own text, saved before finish(); after a
    // failed commit the connection holds the reason. Either way the level is still open and needs
    // the rollback.
    if (!written || !commit()) {
        m_openError = OpenError::NotWritable;
        m_openErrorText = written ? m_db.lastError().text() : error;
        rollback();
        qCCritical(lcStorage).noquote() << "The ledger cannot be written:" << m_path << m_openErrorText;
        return false;
    }
    return true;
}

QString Database::lastWriteError()
{
    return SqlValues::lastFailureText();
}

// Works line by line: a statement ends where a line ends in a semicolon outside a trigger body. In
// a trigger, the BEGIN line raises depth to 1, the semicolons of the inner statements are passed
// over, and the END line drops it to 0 and flushes the whole text. Scripts must therefore put
// nothing behind a closing semicolon, not even a comment, and start a line with a trigger's END.
QStringList Database::splitStatements(const QString &sql)
{
    QStringList statements;
    QString buffer;
    int depth = 0;
    const QStringList lines = sql.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(QLatin1String("--")))
            continue;
        buffer += line;
        buffer += QLatin1Char('\n');
        // Whole keywords only: a column such as begin_date or end_date
        // neither opens nor closes a trigger body.
        static const QRegularExpression beginKeyword(QStringLiteral("\\bBEGIN\\b"));
        static const QRegularExpression endKeyword(QStringLiteral("^END\\b"));
        const QString upper = trimmed.toUpper();
        if (upper.contains(beginKeyword))
            ++depth;
        if (depth >= 1 && upper.contains(endKeyword))
            --depth;
        if (depth != 0)
            continue;
        if (!trimmed.endsWith(QLatin1Char(';')))
            continue;
        flushStatement(buffer, statements);
    }
    flushStatement(buffer, statements);
    return statements;
}

// SQLite does not nest transactions, so calls below the outermost level set a savepoint. The depth
// rises only on success: after a failed begin the caller must not commit or roll back, as that
// would end the enclosing level.
bool Database::beginTransaction()
{
    bool ok = false;
    if (m_transactionDepth == 0) {
        ok = m_db.transaction();
        if (!ok)
            qCWarning(lcStorage) << "Database::beginTransaction failed:" << m_db.lastError().text();
    } else {
        QSqlQuery query(m_db);
        ok = query.exec(QStringLiteral("SAVEPOINT %1").arg(savepointName(m_transactionDepth)));
        if (!ok)
            qCWarning(lcStorage) << "Database::beginTransaction failed:" << query.lastError().text();
    }
    if (ok)
        ++m_transactionDepth;
    return ok;
}

// Releasing a savepoint only merges its changes into the enclosing level; they become permanent
// when the outermost level commits, and an outer rollback still undoes them.
bool Database::commit()
{
    if (m_transactionDepth == 0)
        return false;
    bool ok = false;
    if (m_transactionDepth == 1) {
        ok = m_db.commit();
        if (!ok)
            qCWarning(lcStorage) << "Database::commit failed:" << m_db.lastError().text();
    } else {
        QSqlQuery query(m_db);
        ok = query.exec(QStringLiteral("RELEASE %1").arg(savepointName(m_transactionDepth - 1)));
        if (!ok)
            qCWarning(lcStorage) << "Database::commit failed:" << query.lastError().text();
    }
    // A failed commit leaves the transaction open for the caller's rollback.
    if (ok)
        --m_transactionDepth;
    return ok;
}

bool Database::rollback()
{
    if (m_transactionDepth == 0)
        return false;
    bool ok = false;
    if (m_transactionDepth == 1) {
        ok = m_db.rollback();
    } else {
        const QString savepoint = savepointName(m_transactionDepth - 1);
        QSqlQuery query(m_db);
        // ROLLBACK TO undoes the changes but leaves the savepoint in place; RELEASE then removes
        // it, in step with the depth count.
        ok = query.exec(QStringLiteral("ROLLBACK TO %1").arg(savepoint))
            && query.exec(QStringLiteral("RELEASE %1").arg(savepoint));
    }
    if (!ok)
        qCWarning(lcStorage) << "Database::rollback failed:" << m_db.lastError().text();
    // Lowered even when the statement fails, unlike in commit(): a failed commit still has a
    // rollback to come, while a rollback is the last step of its level.
    --m_transactionDepth;
    return ok;
}
