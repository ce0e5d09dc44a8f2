/*
 * Starts the application state on a ledger file prepared to be refused, and checks both the
 * explanation given and, for a newer ledger, that nothing was written. Each test creates its
 * TestEnvironment before asking for databasePath(), puts a file there and only then calls
 * AppState::initialize(). Database and AppState share Qt's default connection, so it is removed
 * between the steps that use it. Afterwards the file is read through a separate connection.
 */
#include "AppState.h"
#include "DataDirectory.h"
#include "Database.h"
#include "TestEnvironment.h"

#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <memory>

namespace {

const QString defaultConnection = QLatin1String(QSqlDatabase::defaultConnection);

// Returns -1 when the file does not open or the query fails, so a missing table cannot pass for an
// empty one. The inner block ends the query and the handle before removeDatabase(), which would
// otherwise warn that the connection is still in use.
int countIn(const QString &path, const QString &sql)
{
    int count = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(sql) && q.next())
                count = q.value(0).toInt();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    return count;
}

} // namespace

// What the program says at start about a ledger file it must not or cannot
// use, and that it leaves such a file as it found it.
class TestStartFailures final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { TestEnvironment::pinLocaleAndTimeZone(); }
    void cleanup()
    {
        // Runs after a failed check too, when the test returned before its own removal.
        if (QSqlDatabase::contains(defaultConnection))
            QSqlDatabase::removeDatabase(defaultConnection);
    }

    void newerLedgerIsNotWritten();
    void fileThatIsNotALedgerIsNamed();
};

void TestStartFailures::newerLedgerIsNotWritten()
{
    TestEnvironment env;
    const QString path = databasePath();
    {
        Database database;
        QVERIFY(database.open(path));
        QVERIFY(database.runMigrations());
        QSqlQuery q(database.database());
        // One above the newest known version: if that were 5, the row would say 6.
        QVERIFY(q.exec(QStringLiteral("INSERT INTO schema_version (version, name) VALUES (%1, 'future')")
                           .arg(Database::latestSchemaVersion() + 1)));
    }
    QSqlDatabase::removeDatabase(defaultConnection);

    {
        AppState state;
        // Must be announced before initialize(): an expected message that never arrives fails the
        // test.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("Failed to open database")));
        QVERIFY(!state.initialize());
        const QString text = state.startFailureText();
        QVERIFY2(text.contains(QStringLiteral("tallyworth.db")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("schema version %1").arg(Database::latestSchemaVersion() + 1)),
            qPrintable(text));
    }
    QSqlDatabase::removeDatabase(defaultConnection);
    // Nothing was added to it: no default categories, no preference.
    QCOMPARE(countIn(path, QStringLiteral("SELECT COUNT(*) FROM categories")), 0);
    QCOMPARE(countIn(path, QStringLiteral("SELECT COUNT(*) FROM preferences")), 0);
}

void TestStartFailures::fileThatIsNotALedgerIsNamed()
{
    TestEnvironment env;
    const QString path = databasePath();
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 20 bytes repeated 300 times give 6000, well beyond SQLite's 100-byte header, so the file
        // is neither empty nor cut short. Leaving the block closes it before AppState reads it.
        file.write(QByteArray("not a ledger at all\n").repeated(300));
    }
    AppState state;
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("Failed to open database")));
    QVERIFY(!state.initialize());
    const QString text = state.startFailureText();
    QVERIFY2(text.contains(QStringLiteral("tallyworth.db")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("is not a Tavrin Tallyworth ledger")), qPrintable(text));
    QVERIFY(!text.contains(QStringLiteral("permission")));
}

QTEST_MAIN(TestStartFailures)
#include "tst_startfailures.moc"
