/*
 * Checks the category repository against a new database for each test: what an insert stores, how
 * rows are ordered and looked up by name, and how edits and sync confirmations move a row between
 * pending and synced. Slots write through the repository and read back through it or, for raw
 * columns, over Qt's default connection. The fixture owns the database, so it is created first and
 * released last.
 */
#include "CategoryRepository.h"
#include "DatabaseFixture.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <memory>

class TestCategoryRepository final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void insertStoresNullReferences();
    void countAndFindAll();
    void findByNameFirstLiveExactMatch();
    void deletingParentLeavesChildren();
    void refusedInserts();
    void updateAndSync();

private:
    std::unique_ptr<DatabaseFixture> m_fixture;
    std::unique_ptr<CategoryRepository> m_repo;
};

void TestCategoryRepository::init()
{
    m_fixture = std::make_unique<DatabaseFixture>();
    QVERIFY(m_fixture->isValid());
    m_repo = std::make_unique<CategoryRepository>(m_fixture->database());
}

void TestCategoryRepository::cleanup()
{
    m_repo.reset();
    m_fixture.reset();
}

// Empty parentId and accountId have to be stored as NULL. For the parent, an empty text would
// count as a reference to a row with that id and be refused, as in refusedInserts(). NULL reads
// back as an empty string.
void TestCategoryRepository::insertStoresNullReferences()
{
    Category c = DatabaseFixture::makeCategory(QStringLiteral("Salary"), CategoryType::Income);
    c.isTaxRelevant = true;
    c.taxCategory = QStringLiteral("wages");
    c.icon = QStringLiteral("work");
    c.color = QStringLiteral("#00ff00");
    c.isDefault = true;
    QSignalSpy changed(m_repo.get(), &CategoryRepository::categoriesChanged);
    QVERIFY(m_repo->insert(c));
    QCOMPARE(changed.count(), 1);

    QSqlQuery q(QSqlDatabase::database());
    QVERIFY(
        q.exec(QStringLiteral("SELECT parent_id, account_id, category_type FROM categories")) && q.next());
    QVERIFY(q.value(0).isNull());
    QVERIFY(q.value(1).isNull());
    QCOMPARE(q.value(2).toString(), QStringLiteral("income"));

    const Category r = *m_repo->findById(c.id);
    QVERIFY(r.parentId.isEmpty() && r.accountId.isEmpty());
    QCOMPARE(r.type, CategoryType::Income);
    QVERIFY(r.isTaxRelevant && r.isDefault);
    QCOMPARE(r.taxCategory, c.taxCategory);
    QCOMPARE(r.icon, c.icon);
    QCOMPARE(r.color, c.color);
    // Stored times keep whole seconds, so the expected value drops its milliseconds: 12:00:00.250
    // becomes 12:00:00.000.
    QCOMPARE(r.createdAt, c.createdAt.addMSecs(-c.createdAt.time().msec()));
}

// Names sort in code order, capitals first, so Auto comes before auto. Aaa would lead the list,
// but findAll() and countActive() leave deleted rows out; findById() still returns them.
void TestCategoryRepository::countAndFindAll()
{
    QCOMPARE(m_repo->countActive(), 0);
    for (const char *name : { "bills", "auto", "Auto" })
        QVERIFY(m_repo->insert(DatabaseFixture::makeCategory(QString::fromLatin1(name))));
    const Category gone = DatabaseFixture::makeCategory(QStringLiteral("Aaa"));
    QVERIFY(m_repo->insert(gone));
    QVERIFY(m_repo->softDelete(gone.id));

    QCOMPARE(m_repo->countActive(), 3);
    QStringList names;
    for (const Category &c : m_repo->findAll())
        names.append(c.name);
    QCOMPARE(names, (QStringList { "Auto", "auto", "bills" }));
    QVERIFY(m_repo->findById(gone.id)->deletedAt);
}

// Two live categories may share a name under different parents, and findByName() then returns the
// one inserted first. A lookup ordered by id would fail here, as a-second sorts before z-first.
// Once the first is deleted the second takes its place.
void TestCategoryRepository::findByNameFirstLiveExactMatch()
{
    const Category housing = DatabaseFixture::makeCategory(QStringLiteral("Housing"));
    const Category transport = DatabaseFixture::makeCategory(QStringLiteral("Transportation"));
    QVERIFY(m_repo->insert(housing));
    QVERIFY(m_repo->insert(transport));
    const Category first
        = DatabaseFixture::makeCategory(QStringLiteral("Maintenance"), CategoryType::Expense, housing.id);
    const Category second
        = DatabaseFixture::makeCategory(QStringLiteral("Maintenance"), CategoryType::Expense, transport.id);
    // Ids that sort against the order of insertion.
    Category a = first;
    a.id = QStringLiteral("z-first");
    Category b = second;
    b.id = QStringLiteral("a-second");
    QVERIFY(m_repo->insert(a));
    QVERIFY(m_repo->insert(b));

    QCOMPARE(m_repo->findByName(QStringLiteral("Maintenance"))->parentId, housing.id);
    QVERIFY(!m_repo->findByName(QStringLiteral("maintenance")));
    QVERIFY(m_repo->softDelete(a.id));
    QCOMPARE(m_repo->findByName(QStringLiteral("Maintenance"))->parentId, transport.id);
}

// Soft deletion does not reach down the tree. The parent's row stays in the table, so the child's
// reference remains valid, but code that builds a tree from findAll() has to expect a parentId
// that is not in the list.
void TestCategoryRepository::deletingParentLeavesChildren()
{
    const Category parent = DatabaseFixture::makeCategory(QStringLiteral("Parent"));
    QVERIFY(m_repo->insert(parent));
    const Category child
        = DatabaseFixture::makeCategory(QStringLiteral("Child"), CategoryType::Expense, parent.id);
    QVERIFY(m_repo->insert(child));
    QVERIFY(m_repo->softDelete(parent.id));
    const QList<Category> live = m_repo->findAll();
    QCOMPARE(live.size(), 1);
    QCOMPARE(live.first().parentId, parent.id);
}

// The parent id names no row, so the foreign key check refuses the insert; the failure is logged,
// and neither a row nor a signal follows.
void TestCategoryRepository::refusedInserts()
{
    QSignalSpy changed(m_repo.get(), &CategoryRepository::categoriesChanged);
    const Category orphan = DatabaseFixture::makeCategory(
        QStringLiteral("Orphan"), CategoryType::Expense, QStringLiteral("missing"));
    QTest::ignoreMessage(
        QtWarningMsg, QRegularExpression(QStringLiteral("^CategoryRepository::insert failed: ")));
    QVERIFY(!m_repo->insert(orphan));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(m_repo->countActive(), 0);
}

void TestCategoryRepository::updateAndSync()
{
    Category c = DatabaseFixture::makeCategory(QStringLiteral("Food"));
    QVERIFY(m_repo->insert(c));
    QSignalSpy changed(m_repo.get(), &CategoryRepository::categoriesChanged);
    QCOMPARE(m_repo->markAllPendingForResync(), 0);
    QCOMPARE(changed.count(), 0);

    QVERIFY(m_repo->markSynced(c.id, QStringLiteral("srv")));
    QCOMPARE(changed.count(), 0);
    QVERIFY(m_repo->findPendingSync().isEmpty());

    c.name = QStringLiteral("Groceries");
    c.type = CategoryType::Transfer;
    // The object c is a local copy that markSynced() did not touch, so its sync fields are set by
    // hand before update() writes the row.
    c.syncStatus = SyncStatus::Pending;
    c.serverId = QStringLiteral("srv");
    QVERIFY(m_repo->update(c));
    QCOMPARE(changed.count(), 1);
    const Category r = *m_repo->findById(c.id);
    QCOMPARE(r.name, QStringLiteral("Groceries"));
    QCOMPARE(r.type, CategoryType::Transfer);
    QCOMPARE(m_repo->findPendingSync().size(), 1);

    QVERIFY(m_repo->markSynced(c.id, QStringLiteral("srv")));
    QCOMPARE(m_repo->markAllPendingForResync(), 1);
    QCOMPARE(changed.count(), 2);
}

QTEST_GUILESS_MAIN(TestCategoryRepository)
#include "tst_categoryrepository.moc"
