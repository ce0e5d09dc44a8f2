/*
 * Exercises a key and value store kept in the preferences table, including its change signal and
 * its typed access. Every test gets a new fixture and repository, so no key survives from one test
 * to the next. Values are written through the repository and read back as raw text, while direct
 * SQL on the default connection counts rows or creates states that the test needs.
 */
#include "DatabaseFixture.h"
#include "PreferencesRepository.h"

#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <memory>

class TestPreferencesRepository final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void setAndGet();
    void boolTexts_data();
    void boolTexts();
    void typedSetters();
    void nullValueIsPresent();
    void removeEmitsNothing();

private:
    // Members are destroyed in reverse order, so the repository goes before the fixture whose
    // database it was given.
    std::unique_ptr<DatabaseFixture> m_fixture;
    std::unique_ptr<PreferencesRepository> m_repo;
};

void TestPreferencesRepository::init()
{
    m_fixture = std::make_unique<DatabaseFixture>();
    // A failing check returns here, so no repository is built on an unusable database.
    QVERIFY(m_fixture->isValid());
    m_repo = std::make_unique<PreferencesRepository>(m_fixture->database());
}

void TestPreferencesRepository::cleanup()
{
    // The repository must go first, since it was built on the fixture's database.
    m_repo.reset();
    m_fixture.reset();
}

void TestPreferencesRepository::setAndGet()
{
    QVERIFY(!m_repo->get(QStringLiteral("theme")));
    QCOMPARE(m_repo->value(QStringLiteral("theme"), QStringLiteral("system")), QStringLiteral("system"));

    QSignalSpy changed(m_repo.get(), &PreferencesRepository::changed);
    QVERIFY(m_repo->set(QStringLiteral("theme"), QStringLiteral("dark")));
    // Writing the same value again still succeeds and still signals, so the count is 2, but the
    // table keeps a single row for the key.
    QVERIFY(m_repo->set(QStringLiteral("theme"), QStringLiteral("dark")));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("theme"));
    QCOMPARE(*m_repo->get(QStringLiteral("theme")), QStringLiteral("dark"));
    QCOMPARE(m_repo->value(QStringLiteral("theme"), QStringLiteral("system")), QStringLiteral("dark"));

    QSqlQuery q(QSqlDatabase::database());
    QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM preferences")) && q.next());
    QCOMPARE(q.value(0).toInt(), 1);
}

// Only the exact texts "1" and "true" mean true. Any other row here, "TRUE" and "2" included,
// reads as false.
void TestPreferencesRepository::boolTexts_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("expected");
    QTest::newRow("1") << "1" << true;
    QTest::newRow("true") << "true" << true;
    QTest::newRow("TRUE") << "TRUE" << false;
    QTest::newRow("yes") << "yes" << false;
    QTest::newRow("2") << "2" << false;
    QTest::newRow("0") << "0" << false;
}

void TestPreferencesRepository::boolTexts()
{
    QFETCH(QString, stored);
    QFETCH(bool, expected);
    QVERIFY(m_repo->set(QStringLiteral("flag"), stored));
    // The default passed is the opposite of the expected result, so falling back to it for a
    // stored value would fail the test.
    QCOMPARE(m_repo->boolValue(QStringLiteral("flag"), !expected), expected);
    QCOMPARE(m_repo->boolValue(QStringLiteral("absent"), true), true);
    QCOMPARE(m_repo->boolValue(QStringLiteral("absent"), false), false);
}

// Typed values are stored as plain text, booleans as "1" or "0" and integers in decimal, with one
// signal for each call.
void TestPreferencesRepository::typedSetters()
{
    QSignalSpy changed(m_repo.get(), &PreferencesRepository::changed);
    m_repo->setBool(QStringLiteral("registerTwoLine"), true);
    m_repo->setBool(QStringLiteral("registerNewestFirst"), false);
    m_repo->setInt(QStringLiteral("weekStartDay"), 7);
    m_repo->setInt(QStringLiteral("negative"), -12);
    QCOMPARE(changed.count(), 4);
    QCOMPARE(*m_repo->get(QStringLiteral("registerTwoLine")), QStringLiteral("1"));
    QCOMPARE(*m_repo->get(QStringLiteral("registerNewestFirst")), QStringLiteral("0"));
    QCOMPARE(*m_repo->get(QStringLiteral("weekStartDay")), QStringLiteral("7"));
    QCOMPARE(*m_repo->get(QStringLiteral("negative")), QStringLiteral("-12"));
}

void TestPreferencesRepository::nullValueIsPresent()
{
    QSqlQuery q(QSqlDatabase::database());
    // Inserted with SQL to get a row whose value is NULL.
    QVERIFY(q.exec(QStringLiteral("INSERT INTO preferences (key, value) VALUES ('k', NULL)")));
    const std::optional<QString> value = m_repo->get(QStringLiteral("k"));
    // A row with NULL counts as present: get returns a filled optional holding an empty string,
    // and value does not use its default.
    QVERIFY(value);
    QVERIFY(value->isEmpty());
    QCOMPARE(m_repo->value(QStringLiteral("k"), QStringLiteral("default")), QString());
}

void TestPreferencesRepository::removeEmitsNothing()
{
    QVERIFY(m_repo->set(QStringLiteral("lastSyncTimestamp"), QStringLiteral("2024")));
    // Created after the set call, so that only signals from remove could be counted.
    QSignalSpy changed(m_repo.get(), &PreferencesRepository::changed);
    QVERIFY(m_repo->remove(QStringLiteral("lastSyncTimestamp")));
    // Removing a key that was never stored also counts as success.
    QVERIFY(m_repo->remove(QStringLiteral("never-set")));
    QCOMPARE(changed.count(), 0);
    QVERIFY(!m_repo->get(QStringLiteral("lastSyncTimestamp")));
}

QTEST_GUILESS_MAIN(TestPreferencesRepository)
#include "tst_preferencesrepository.moc"
