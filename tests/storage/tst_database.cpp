/*
 * Checks the layer beneath the repositories: where the database file lies, how migration scripts
 * are split and applied, which files are refused on opening, and how the full-text index and
 * nested transactions behave. Helpers look at the schema over Qt's default connection, the one
 * that Database opens, so they work while a Database is open and need no pointer to it. That
 * connection has one fixed name; a slot that opens the file a second time first destroys the old
 * Database and removes the connection.
 */
#include "DataDirectory.h"
#include "Database.h"
#include "DatabaseFixture.h"
#include "TestEnvironment.h"
#include "TransactionRepository.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

#include <memory>

namespace {

const QString defaultConnection = QLatin1String(QSqlDatabase::defaultConnection);

QStringList columnsOf(const QString &table)
{
    QStringList names;
    QSqlQuery q(QSqlDatabase::database());
    q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table));
    while (q.next())
        names.append(q.value(1).toString());
    return names;
}

QList<int> appliedVersions()
{
    QList<int> versions;
    QSqlQuery q(QSqlDatabase::database());
    q.exec(QStringLiteral("SELECT version FROM schema_version ORDER BY version"));
    while (q.next())
        versions.append(q.value(0).toInt());
    return versions;
}

// Stops at the first failure. No transaction is opened here, so the statements before it stay in
// effect.
bool execAll(const QStringList &statements)
{
    QSqlQuery q(QSqlDatabase::database());
    for (const QString &s : statements) {
        if (!q.exec(s)) {
            qWarning() << s << q.lastError().text();
            return false;
        }
    }
    return true;
}

QString resourceText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// Runs migration 1 by hand and records it, as an older build would have.
bool applyOnlyFirstMigration()
{
    const QStringList statements
        = Database::splitStatements(resourceText(QStringLiteral(":/sql/sql/migrations/001_initial.sql")));
    // The script does not create schema_version, so the table is made here. Without the row for
    // version 1, runMigrations() would take the file for a new one and run script 1 again over
    // tables that already exist.
    return execAll(statements)
        && execAll(
            { QStringLiteral("CREATE TABLE schema_version (version INTEGER PRIMARY KEY, name TEXT NOT NULL, "
                             "applied_at TEXT NOT NULL DEFAULT (datetime('now')))"),
                QStringLiteral("INSERT INTO schema_version (version, name) VALUES (1, 'initial')") });
}

} // namespace

class TestDatabase final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void dataDirectoryFromEnvironment();
    void emptyDataDirectoryVariableIsIgnored();
    void splitStatements_data();
    void splitStatements();
    void migrationScriptsSplitAsIntended();
    void freshDatabaseGetsBothMigrations();
    void connectionSettings();
    void migrationsAreIdempotent();
    void secondMigrationOnExistingFirst();
    void failingMigrationLeavesVersion();
    void newerSchemaIsLeftAlone();
    void openFailsForUnusablePath();
    void filesItDoesNotOwnAreLeftAlone_data();
    void filesItDoesNotOwnAreLeftAlone();
    void unwritableLedgerIsFoundAtOnce();
    void fullTextIndexStaysInStep();
    void nestedTransactions();
};

void TestDatabase::initTestCase()
{
    TestEnvironment::pinLocaleAndTimeZone();
}

// Runs after the slot has returned, when its Database and queries are gone; Qt warns about a
// connection that is removed while still in use. Some slots open no connection or remove it
// themselves, hence the test.
void TestDatabase::cleanup()
{
    if (QSqlDatabase::contains(defaultConnection))
        QSqlDatabase::removeDatabase(defaultConnection);
}

// The variable's value is used as it stands, and dataDirectory() creates the missing levels a, b
// and c before it returns.
void TestDatabase::dataDirectoryFromEnvironment()
{
    TestEnvironment env;
    const QString nested = env.filePath(QStringLiteral("a/b/c"));
    qputenv("TALLYWORTH_DATA_DIR", nested.toUtf8());
    QCOMPARE(dataDirectory(), nested);
    QVERIFY(QDir(nested).exists());
    QCOMPARE(databasePath(), nested + QStringLiteral("/tallyworth.db"));
}

// A variable set to nothing counts as not set; otherwise the data directory would be an empty
// path. The fallback directory is created as well.
void TestDatabase::emptyDataDirectoryVariableIsIgnored()
{
    TestEnvironment env;
    qputenv("TALLYWORTH_DATA_DIR", QByteArray());
    const QString path = dataDirectory();
    QVERIFY(path.endsWith(QStringLiteral("/Tavrin/Tallyworth")));
    QVERIFY(QDir(path).exists());
}

// The rows describe a splitter that works line by line: a semicolon ends a statement when it is
// the last character of its line and not inside a trigger body. Lines holding just a comment are
// dropped, blank lines inside a statement stay, and the final semicolon is cut off.
void TestDatabase::splitStatements_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("two statements and a comment")
        << "-- header\nCREATE TABLE a (x INTEGER);\n\nCREATE TABLE b (y TEXT);\n"
        << QStringList { "CREATE TABLE a (x INTEGER)", "CREATE TABLE b (y TEXT)" };
    QTest::newRow("comment and blank line inside a statement")
        << "CREATE TABLE a (\n    x INTEGER,\n    -- explained\n\n    y TEXT\n);\n"
        << QStringList { "CREATE TABLE a (\n    x INTEGER,\n\n    y TEXT\n)" };
    // The semicolon is not the last character of the line, so it neither ends the statement nor is
    // removed. In a longer script the next statement would be joined to this one.
    QTest::newRow("trailing comment stays with its line") << "SELECT 1; -- one\n"
                                                          << QStringList { "SELECT 1; -- one" };
    QTest::newRow("last statement without semicolon")
        << "SELECT 1;\nSELECT 2" << QStringList { "SELECT 1", "SELECT 2" };
    QTest::newRow("lone semicolons") << ";\n  ;\nSELECT 3;\n" << QStringList { "SELECT 3" };
    // Four semicolons but two statements: those after DELETE and INSERT belong to the body, and
    // the one after END closes the trigger.
    QTest::newRow("trigger with two body statements")
        << "CREATE TRIGGER t AFTER UPDATE ON a BEGIN\n    DELETE FROM b;\n    INSERT INTO b VALUES "
           "(1);\nEND;\nSELECT 4;"
        << QStringList {
               "CREATE TRIGGER t AFTER UPDATE ON a BEGIN\n    DELETE FROM b;\n    INSERT INTO b VALUES "
               "(1);\nEND",
               "SELECT 4"
           };
    QTest::newRow("end_date column outside a trigger")
        << "CREATE TABLE r (\n    end_date TEXT,\n    x INTEGER\n);\n"
        << QStringList { "CREATE TABLE r (\n    end_date TEXT,\n    x INTEGER\n)" };
    // END has to match as a whole word. If end_date closed the body, the trigger would be cut
    // after NULL and SELECT 1 would become a statement of its own.
    QTest::newRow("end_date column inside a trigger body does not close it")
        << "CREATE TRIGGER t AFTER INSERT ON a BEGIN\n    UPDATE r SET\n    end_date = NULL;\n    SELECT "
           "1;\nEND;\n"
        << QStringList {
               "CREATE TRIGGER t AFTER INSERT ON a BEGIN\n    UPDATE r SET\n    end_date = NULL;\n    "
               "SELECT 1;\nEND"
           };
    // The mirror case: if begin_date opened a body, the semicolon after the table would no longer
    // split and SELECT 5 would be swallowed.
    QTest::newRow("begin_date column does not open a body")
        << "CREATE TABLE r (\n    begin_date TEXT\n);\nSELECT 5;\n"
        << QStringList { "CREATE TABLE r (\n    begin_date TEXT\n)", "SELECT 5" };
}

void TestDatabase::splitStatements()
{
    QFETCH(QString, sql);
    QFETCH(QStringList, expected);
    QCOMPARE(Database::splitStatements(sql), expected);
}

// Applies the splitter to the real scripts, where a wrong cut would otherwise show up as an SQL
// error during a migration. The trigger transactions_au writes to the index twice, so finding both
// inserts in one statement proves that its body was kept whole.
void TestDatabase::migrationScriptsSplitAsIntended()
{
    const QStringList first
        = Database::splitStatements(resourceText(QStringLiteral(":/sql/sql/migrations/001_initial.sql")));
    QVERIFY(!first.isEmpty());
    int triggers = 0;
    for (const QString &statement : first) {
        QVERIFY2(statement.startsWith(QLatin1String("CREATE")), qPrintable(statement));
        QVERIFY2(!statement.endsWith(QLatin1Char(';')), qPrintable(statement));
        if (statement.startsWith(QLatin1String("CREATE TRIGGER"))) {
            ++triggers;
            QVERIFY(statement.endsWith(QLatin1String("END")));
        }
        if (statement.contains(QLatin1String("transactions_au")))
            QCOMPARE(statement.count(QLatin1String("INSERT INTO transactions_fts")), 2);
    }
    QCOMPARE(triggers, 3);

    const QStringList second
        = Database::splitStatements(resourceText(QStringLiteral(":/sql/sql/migrations/002_recon_sync.sql")));
    // Six added columns and one UPDATE, which has to come last because it fills columns that the
    // earlier statements add.
    QCOMPARE(second.size(), 7);
    for (int i = 0; i < 6; ++i)
        QVERIFY(second.at(i).startsWith(QLatin1String("ALTER TABLE reconciliations ADD COLUMN")));
    QVERIFY(second.at(6).startsWith(QLatin1String("UPDATE reconciliations")));
}

void TestDatabase::freshDatabaseGetsBothMigrations()
{
    TestEnvironment env;
    auto db = std::make_unique<Database>();
    // The spy has to exist before runMigrations(), which sends one signal for each migration it
    // applies, in version order, with the number and the name.
    QSignalSpy applied(db.get(), &Database::migrationApplied);
    QVERIFY(db->open(databasePath()));
    QCOMPARE(QSqlDatabase::database().connectionName(), defaultConnection);
    QVERIFY(db->runMigrations());
    QCOMPARE(applied.count(), 4);
    QCOMPARE(applied.at(0).at(0).toInt(), 1);
    QCOMPARE(applied.at(0).at(1).toString(), QStringLiteral("initial"));
    QCOMPARE(applied.at(1).at(1).toString(), QStringLiteral("recon_sync"));
    QCOMPARE(applied.at(2).at(0).toInt(), 3);
    QCOMPARE(applied.at(2).at(1).toString(), QStringLiteral("sync_retry"));
    QCOMPARE(applied.at(3).at(0).toInt(), 4);
    QCOMPARE(applied.at(3).at(1).toString(), QStringLiteral("register_indexes"));

    {
        QSqlQuery q(QSqlDatabase::database());
        QVERIFY(
            q.exec(QStringLiteral("SELECT version, name, applied_at FROM schema_version ORDER BY version")));
        QVERIFY(q.next());
        QCOMPARE(q.value(1).toString(), QStringLiteral("initial"));
        QVERIFY(!q.value(2).toString().isEmpty());
        QVERIFY(q.next());
        QCOMPARE(q.value(1).toString(), QStringLiteral("recon_sync"));
        QVERIFY(q.next());
        QCOMPARE(q.value(1).toString(), QStringLiteral("sync_retry"));
        QVERIFY(q.next());
        QCOMPARE(q.value(1).toString(), QStringLiteral("register_indexes"));
        QVERIFY(!q.next());
    }
    // Added columns go to the end of a table, so the six from the first script come first and the
    // six from the second follow in the order of its ALTER statements.
    QCOMPARE(columnsOf(QStringLiteral("reconciliations")),
        (QStringList { "id", "account_id", "statement_date", "statement_balance", "reconciled_balance",
            "completed_at", "version", "sync_status", "server_id", "created_at", "updated_at",
            "deleted_at" }));
    for (const char *table :
        { "accounts", "categories", "transactions", "split_lines", "recurring_transactions",
            "transaction_templates", "sync_queue", "preferences", "transactions_fts" })
        QVERIFY2(!columnsOf(QString::fromLatin1(table)).isEmpty(), table);
}

void TestDatabase::connectionSettings()
{
    DatabaseFixture fixture;
    QVERIFY(fixture.isValid());
    QSqlQuery q(QSqlDatabase::database());
    // SQLite keeps this setting for the connection, not in the file, and it is normally off, so it
    // has to be switched on at each open. Without it the insert below would succeed and leave a
    // transaction without an account.
    QVERIFY(q.exec(QStringLiteral("PRAGMA foreign_keys")) && q.next());
    QCOMPARE(q.value(0).toInt(), 1);
    QVERIFY(q.exec(QStringLiteral("PRAGMA journal_mode")) && q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("wal"));

    // A transaction naming no account is refused.
    QVERIFY(
        !q.exec(QStringLiteral("INSERT INTO transactions (id, account_id, date, payee, amount, created_at, "
                               "updated_at) VALUES ('t', 'missing', '2024-01-01', 'p', 1, 'x', 'x')")));
    QVERIFY(q.lastError().text().contains(QLatin1String("FOREIGN KEY"), Qt::CaseInsensitive));
}

// Migrations already recorded in schema_version are not run again, neither by a second call on the
// open database nor after a reopen.
void TestDatabase::migrationsAreIdempotent()
{
    DatabaseFixture fixture;
    QVERIFY(fixture.isValid());
    QSignalSpy applied(fixture.database(), &Database::migrationApplied);
    QVERIFY(fixture.database()->runMigrations());
    QCOMPARE(applied.count(), 0);
    QVERIFY(fixture.reopen());
    QCOMPARE(appliedVersions(), (QList<int> { 1, 2, 3, 4 }));
}

void TestDatabase::secondMigrationOnExistingFirst()
{
    TestEnvironment env;
    auto db = std::make_unique<Database>();
    QVERIFY(db->open(databasePath()));
    QVERIFY(applyOnlyFirstMigration());
    // The second insert names no columns, so its six values fit the table just as long as
    // migration 2 has not run. The completion time matters: the migration copies it into
    // created_at and updated_at, as checked below.
    QVERIFY(
        execAll({ QStringLiteral("INSERT INTO accounts (id, name, created_at, updated_at) VALUES ('a', 'A', "
                                 "'2024-01-01T00:00:00Z', '2024-01-01T00:00:00Z')"),
            QStringLiteral("INSERT INTO reconciliations VALUES ('r', 'a', '2024-01-31', 100, 100, "
                           "'2024-02-01T10:00:00Z')") }));
    QCOMPARE(columnsOf(QStringLiteral("reconciliations")).size(), 6);

    QSignalSpy applied(db.get(), &Database::migrationApplied);
    QVERIFY(db->runMigrations());
    QCOMPARE(applied.count(), 3);
    QCOMPARE(applied.at(0).at(0).toInt(), 2);
    QCOMPARE(appliedVersions(), (QList<int> { 1, 2, 3, 4 }));

    QSqlQuery q(QSqlDatabase::database());
    QVERIFY(
        q.exec(QStringLiteral("SELECT created_at, updated_at, version, sync_status FROM reconciliations")));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("2024-02-01T10:00:00Z"));
    QCOMPARE(q.value(1).toString(), QStringLiteral("2024-02-01T10:00:00Z"));
    QCOMPARE(q.value(2).toInt(), 1);
    QCOMPARE(q.value(3).toString(), QStringLiteral("pending"));
}

void TestDatabase::failingMigrationLeavesVersion()
{
    TestEnvironment env;
    {
        auto db = std::make_unique<Database>();
        QVERIFY(db->open(databasePath()));
        QVERIFY(applyOnlyFirstMigration());
        // A column that migration 2 adds already exists (its fourth statement
        // fails), so the earlier ALTERs must be rolled back with it.
        QVERIFY(execAll({ QStringLiteral("ALTER TABLE reconciliations ADD COLUMN created_at TEXT") }));

        QSignalSpy errors(db.get(), &Database::migrationError);
        // Checked along with the errors: after migration 2 fails, the later ones must not be
        // tried, so one error and no applied migration are expected.
        QSignalSpy applied(db.get(), &Database::migrationApplied);
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^Migration 2 failed:")));
        QVERIFY(!db->runMigrations());
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.at(0).at(0).toInt(), 2);
        QCOMPARE(applied.count(), 0);
        QCOMPARE(appliedVersions(), (QList<int> { 1 }));
        // The created_at listed here is the one this test added. The columns version, sync_status
        // and server_id, added before the failing statement, have to be gone again.
        QCOMPARE(columnsOf(QStringLiteral("reconciliations")),
            (QStringList { "id", "account_id", "statement_date", "statement_balance", "reconciled_balance",
                "completed_at", "created_at" }));
        QVERIFY(!db->inTransaction());

        // The obstacle goes away; the next start applies migration 2.
        QVERIFY(execAll({ QStringLiteral("ALTER TABLE reconciliations DROP COLUMN created_at") }));
    }
    // The next Database opens under the same connection name, so the old one is removed first; the
    // block above has already destroyed its Database.
    QSqlDatabase::removeDatabase(defaultConnection);
    auto db = std::make_unique<Database>();
    QVERIFY(db->open(databasePath()));
    QVERIFY(db->runMigrations());
    QCOMPARE(appliedVersions(), (QList<int> { 1, 2, 3, 4 }));
}

// With version 9 recorded, above the 4 known here, runMigrations() applies nothing and still
// reports success. It works on a database that is already open; open() itself refuses such a file,
// as filesItDoesNotOwnAreLeftAlone() checks.
void TestDatabase::newerSchemaIsLeftAlone()
{
    DatabaseFixture fixture;
    QVERIFY(fixture.isValid());
    QVERIFY(execAll({ QStringLiteral("INSERT INTO schema_version (version, name) VALUES (9, 'future')") }));
    QSignalSpy applied(fixture.database(), &Database::migrationApplied);
    QVERIFY(fixture.database()->runMigrations());
    QCOMPARE(applied.count(), 0);
}

// The path runs through an ordinary file as if it were a directory, so no database file can be
// created there, whatever rights the user has.
void TestDatabase::openFailsForUnusablePath()
{
    TestEnvironment env;
    QFile blocker(env.filePath(QStringLiteral("file")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    auto db = std::make_unique<Database>();
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^Failed to open database:")));
    QVERIFY(!db->open(env.filePath(QStringLiteral("file/inside/tallyworth.db"))));
    QVERIFY(!db->isOpen());
}

namespace {

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Builds a file at path on a connection of its own, then closes it (which
// also folds the write-ahead log back into the file).
bool buildFile(const QString &path, const QStringList &statements)
{
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("setup"));
        db.setDatabaseName(path);
        ok = db.open();
        QSqlQuery q(db);
        for (const QString &statement : statements)
            ok = ok && q.exec(statement);
        // The query is finished, the connection closed and both objects destroyed at the end of
        // the block before removeDatabase() runs, because Qt warns if the name is still in use.
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("setup"));
    return ok;
}

// A migrated ledger with some rows, closed.
bool buildLedger(const QString &path, const QStringList &extra = {})
{
    {
        Database database;
        if (!database.open(path) || !database.runMigrations())
            return false;
        QSqlQuery q(database.database());
        if (!q.exec(QStringLiteral("INSERT INTO accounts (id, name, created_at, updated_at) VALUES "
                                   "('a', 'Checking', 'x', 'x')")))
            return false;
        // Enough rows to push the file over the 64 KiB that the truncation case asks for, so that
        // halving it cuts away pages in use. The number fills every %1: row 5 gets id t5, payee
        // number 5 and amount -5.
        for (int i = 0; i < 3000; ++i) {
            if (!q.exec(QStringLiteral("INSERT INTO transactions (id, account_id, date, payee, amount, created_at, "
                                       "updated_at) VALUES ('t%1', 'a', '2024-01-01', 'Payee number %1', -%1, "
                                       "'x', 'x')")
                            .arg(i)))
                return false;
        }
        for (const QString &statement : extra) {
            if (!q.exec(statement))
                return false;
        }
        q.finish();
    }
    QSqlDatabase::removeDatabase(defaultConnection);
    return true;
}

} // namespace

void TestDatabase::filesItDoesNotOwnAreLeftAlone_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("error");
    QTest::newRow("newer schema") << QStringLiteral("newer") << int(Database::OpenError::NewerSchema);
    QTest::newRow("text file") << QStringLiteral("text") << int(Database::OpenError::NotALedger);
    QTest::newRow("another program's database")
        << QStringLiteral("other") << int(Database::OpenError::NotALedger);
    QTest::newRow("truncated ledger") << QStringLiteral("truncated") << int(Database::OpenError::Damaged);
}

// A ledger of a newer version, a file that is not a ledger and a damaged
// ledger are refused before anything is written to them.
void TestDatabase::filesItDoesNotOwnAreLeftAlone()
{
    QFETCH(QString, kind);
    QFETCH(int, error);
    TestEnvironment env;
    const QString path = env.filePath(QStringLiteral("tallyworth.db"));
    if (kind == QLatin1String("newer")) {
        // Counted from latestSchemaVersion(), so the case stays one version ahead when migrations
        // are added.
        QVERIFY(buildLedger(path,
            { QStringLiteral("INSERT INTO schema_version (version, name) VALUES (%1, 'future')")
                    .arg(Database::latestSchemaVersion() + 1) }));
    } else if (kind == QLatin1String("text")) {
        // The text is 8000 bytes long. It must not be empty, since SQLite accepts an empty file as
        // a new database.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("Date,Payee,Amount\n01/02/2024,Shop,-1.00\n").repeated(200));
    } else if (kind == QLatin1String("other")) {
        QVERIFY(buildFile(path, { QStringLiteral("CREATE TABLE notes (id INTEGER PRIMARY KEY, body TEXT)"),
                                    QStringLiteral("INSERT INTO notes (body) VALUES ('hello')") }));
    } else {
        // Halving leaves the start of the file intact, so it still looks like a database; the
        // damage lies in the missing pages.
        QVERIFY(buildLedger(path));
        QFile file(path);
        QVERIFY(file.size() > 64 * 1024);
        QVERIFY(file.resize(file.size() / 2));
    }
    const QByteArray before = fileBytes(path);

    {
        Database database;
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^Failed to open database:")));
        QVERIFY(!database.open(path));
        QVERIFY(!database.isOpen());
        QCOMPARE(int(database.openError()), error);
        QCOMPARE(database.path(), path);
        if (kind == QLatin1String("newer"))
            QCOMPARE(database.fileSchemaVersion(), Database::latestSchemaVersion() + 1);
    }
    QSqlDatabase::removeDatabase(defaultConnection);
    // A byte comparison also catches small writes. The other program's database was not put into
    // write-ahead mode, so even switching the journal mode would alter its header; open() has to
    // make its checks before that step.
    QCOMPARE(fileBytes(path), before);
}

// A ledger that cannot be written is found at start, not at the first save:
// here another connection holds its write lock.
void TestDatabase::unwritableLedgerIsFoundAtOnce()
{
    TestEnvironment env;
    const QString path = env.filePath(QStringLiteral("tallyworth.db"));
    QVERIFY(buildLedger(path));
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        other.setDatabaseName(path);
        QVERIFY(other.open());
        QSqlQuery lock(other);
        // BEGIN IMMEDIATE takes the write lock at once. In write-ahead mode others can still read,
        // so open() succeeds, and so does runMigrations(), which has nothing to apply; the lock is
        // not noticed until checkWritable() tries.
        QVERIFY(lock.exec(QStringLiteral("BEGIN IMMEDIATE")));

        Database database;
        QVERIFY(database.open(path));
        QVERIFY(database.runMigrations());
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("cannot be written")));
        QVERIFY(!database.checkWritable());
        QCOMPARE(database.openError(), Database::OpenError::NotWritable);
        QVERIFY(!database.openErrorText().isEmpty());
        QVERIFY(!database.inTransaction());

        QVERIFY(lock.exec(QStringLiteral("ROLLBACK")));
        // The answer is worked out anew on each call: once the lock is released, the same object
        // reports that it can write.
        QVERIFY(database.checkWritable());
        lock.finish();
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
    QSqlDatabase::removeDatabase(defaultConnection);
}

void TestDatabase::fullTextIndexStaysInStep()
{
    DatabaseFixture fixture;
    QVERIFY(fixture.isValid());
    QVERIFY(
        execAll({ QStringLiteral("INSERT INTO accounts (id, name, created_at, updated_at) VALUES ('a', 'A', "
                                 "'x', 'x')") }));
    QSqlQuery q(QSqlDatabase::database());
    q.prepare(
        QStringLiteral("INSERT INTO transactions (id, account_id, date, payee, memo, check_number, amount, "
                       "created_at, updated_at) VALUES (?, 'a', '2024-01-01', ?, ?, ?, -100, 'x', 'x')"));
    // Varied rows for the index triggers: payees repeat every seven rows, every third row has a
    // memo and the others hold NULL, and the check number is 1000 plus the index, so t5 gets 1005.
    for (int i = 0; i < 50; ++i) {
        q.addBindValue(QStringLiteral("t%1").arg(i));
        q.addBindValue(QStringLiteral("Payee %1 coffee").arg(i % 7));
        q.addBindValue(i % 3 == 0 ? QVariant(QStringLiteral("memo %1 shop").arg(i)) : QVariant());
        q.addBindValue(QString::number(1000 + i));
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
    }
    QVERIFY(q.exec(QStringLiteral("UPDATE transactions SET payee = 'Renamed tea', memo = NULL WHERE id IN "
                                  "('t1', 't2', 't3', 't9')")));
    QVERIFY(q.exec(QStringLiteral("UPDATE transactions SET memo = 'added note' WHERE id = 't4'")));
    QVERIFY(q.exec(QStringLiteral("DELETE FROM transactions WHERE id IN ('t5', 't6', 't9')")));
    // The rank value 1 makes FTS5 compare the index with the rows of the transactions table as
    // well, and the statement fails if they differ. A trigger that missed a change would show up
    // here.
    QVERIFY2(q.exec(QStringLiteral("INSERT INTO transactions_fts(transactions_fts, rank) VALUES "
                                   "('integrity-check', 1)")),
        qPrintable(q.lastError().text()));

    auto count = [&](const QString &match) {
        QSqlQuery c(QSqlDatabase::database());
        c.prepare(QStringLiteral("SELECT COUNT(*) FROM transactions_fts WHERE transactions_fts MATCH ?"));
        c.addBindValue(match);
        // Gives -1 if the query fails, so that an error cannot pass for the 0 expected in the last
        // check.
        return c.exec() && c.next() ? c.value(0).toInt() : -1;
    };
    // Four rows were renamed and t9 was deleted afterwards, which leaves 3. For coffee, the four
    // renamed rows go and then t5 and t6; t9 was already counted, so 44 remain.
    QCOMPARE(count(QStringLiteral("renamed")), 3);
    QCOMPARE(count(QStringLiteral("note")), 1);
    QCOMPARE(count(QStringLiteral("coffee")), 50 - 4 - 2);
    QCOMPARE(count(QStringLiteral("1005")), 0);
}

// Inner units can be undone on their own, but just the outermost commit makes anything permanent.
// The first part inserts outer at depth 1, undoes inner at depth 2, then commits kept at depth 2
// and the whole at depth 1, which leaves two rows. In the second part an outermost rollback drops
// its row, so the count stays at 2.
void TestDatabase::nestedTransactions()
{
    DatabaseFixture fixture;
    QVERIFY(fixture.isValid());
    Database *db = fixture.database();
    auto accounts = [] {
        QSqlQuery q(QSqlDatabase::database());
        return q.exec(QStringLiteral("SELECT COUNT(*) FROM accounts")) && q.next() ? q.value(0).toInt() : -1;
    };
    auto insert = [](const QString &id) {
        QSqlQuery q(QSqlDatabase::database());
        return q.exec(
            QStringLiteral("INSERT INTO accounts (id, name, created_at, updated_at) VALUES ('%1', 'n', "
                           "'x', 'x')")
                .arg(id));
    };

    QVERIFY(!db->inTransaction());
    // With no transaction open there is nothing to commit, and the call has to report that as a
    // failure.
    QVERIFY(!db->commit());
    QVERIFY(db->beginTransaction());
    QVERIFY(db->inTransaction());
    QVERIFY(insert(QStringLiteral("outer")));
    QVERIFY(db->beginTransaction());
    QCOMPARE(db->transactionDepth(), 2);
    QVERIFY(insert(QStringLiteral("inner")));
    QVERIFY(db->rollback()); // only the inner unit goes
    QVERIFY(db->inTransaction());
    QVERIFY(db->beginTransaction());
    QVERIFY(insert(QStringLiteral("kept")));
    QVERIFY(db->commit());
    QVERIFY(db->commit());
    QVERIFY(!db->inTransaction());
    QCOMPARE(accounts(), 2);

    QVERIFY(db->beginTransaction());
    QVERIFY(insert(QStringLiteral("dropped")));
    QVERIFY(db->rollback());
    QVERIFY(!db->inTransaction());
    QCOMPARE(accounts(), 2);
}

QTEST_GUILESS_MAIN(TestDatabase)
#include "tst_database.moc"
