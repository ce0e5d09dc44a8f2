/*
 * Tests how a category service fills an empty database with its default categories. Before each
 * test a new fixture, repository and service are built; the test calls ensureDefaultCategories()
 * and then mostly reads the categories table with raw SQL through the helpers scalar() and
 * storedId(). Expected ids are computed separately by expectedId(), so the tests pin the id scheme
 * as well as the row counts. Those raw queries name no connection, so they depend on the fixture's
 * database being Qt's default connection.
 */
#include "Category.h"
#include "CategoryRepository.h"
#include "CategoryService.h"
#include "DatabaseFixture.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QTest>
#include <QTranslator>
#include <QUuid>

#include <memory>

namespace {

// Builds a version 5 UUID, a hash of namespace and name, so equal text gives an equal id on every
// run and machine. The text has the form type:parent:name, and an empty parent leaves two colons
// in a row, as in "expense::Housing".
QString expectedId(const QString &nameText)
{
    // The RFC 4122 DNS namespace.
    const QUuid dns(QStringLiteral("6ba7b810-9dad-11d1-80b4-00c04fd430c8"));
    return QUuid::createUuidV5(dns, nameText.toUtf8()).toString(QUuid::WithoutBraces);
}

// The id of the category with this name under the parent of this name (empty: top level).
QString storedId(const QString &name, const QString &parentName)
{
    QSqlQuery query;
    // A top-level row needs its own statement because in SQL parent_id = NULL matches no row; only
    // IS NULL finds it.
    if (parentName.isEmpty()) {
        query.prepare(QStringLiteral("SELECT id FROM categories WHERE name = ? AND parent_id IS NULL"));
        query.addBindValue(name);
    } else {
        query.prepare(QStringLiteral("SELECT c.id FROM categories c JOIN categories p ON p.id = c.parent_id "
                                     "WHERE c.name = ? AND p.name = ?"));
        query.addBindValue(name);
        query.addBindValue(parentName);
    }
    // A failed query and a missing row both give an empty string, which cannot equal a
    // 36-character expected id. With several matches only the first row counts.
    if (!query.exec() || !query.next())
        return QString();
    return query.value(0).toString();
}

int scalar(const QString &sql)
{
    QSqlQuery query;
    // No COUNT can return -1, so broken SQL makes the comparison fail instead of passing as an
    // empty table.
    if (!query.exec(sql) || !query.next())
        return -1;
    return query.value(0).toInt();
}

} // namespace

class TestCategoryService final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this once before the first test, whereas init() and cleanup() run around every
    // test and every data row.
    void initTestCase() { TestEnvironment::pinLocaleAndTimeZone(); }
    void init();
    void cleanup();

    void seedsTheDefaultTree();
    void idsAreNameBased_data();
    void idsAreNameBased();
    void reseedingGivesTheSameIds();
    void liveCategoryPreventsSeeding();
    void softDeletedDefaultsStayDeleted();
    void germanNamesAndIds();

private:
    // Members are destroyed in reverse order of declaration, so the service goes before the
    // repository it points to, and the fixture goes last.
    std::unique_ptr<DatabaseFixture> m_fixture;
    std::unique_ptr<CategoryRepository> m_repository;
    std::unique_ptr<CategoryService> m_service;
};

void TestCategoryService::init()
{
    m_fixture = std::make_unique<DatabaseFixture>();
    QVERIFY(m_fixture->isValid());
    m_repository = std::make_unique<CategoryRepository>(m_fixture->database());
    // The service gets a raw pointer while m_repository keeps ownership, so the repository must
    // outlive the service.
    m_service = std::make_unique<CategoryService>(m_repository.get());
}

void TestCategoryService::cleanup()
{
    // Users are released before what they use: service, repository, then fixture. A reset on a
    // null pointer does nothing, so this also works after init() stopped early.
    m_service.reset();
    m_repository.reset();
    m_fixture.reset();
}

void TestCategoryService::seedsTheDefaultTree()
{
    m_service->ensureDefaultCategories();
    // The counts fit together: 48 expense and 8 income rows make 56. Of the expense rows 21 are
    // top level, leaving 27 children, and all 8 income rows are top level. Adding a default
    // category means changing several of these numbers.
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM categories")), 56);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM categories WHERE is_default = 1 AND version = 1 "
                                   "AND sync_status = 'pending' AND deleted_at IS NULL")),
        56);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM categories WHERE category_type = 'expense'")), 48);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM categories WHERE category_type = 'income' "
                                   "AND parent_id IS NULL")),
        8);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM categories WHERE category_type = 'expense' "
                                   "AND parent_id IS NULL")),
        21);
    // COUNT(DISTINCT) ignores NULL, so top-level rows add nothing and the result is the number of
    // parents that have children.
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(DISTINCT parent_id) FROM categories")), 8);
    // This count and the next add up to 56 (12 + 44), so no row may have a tax category without
    // the flag, or the flag without a category.
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM categories WHERE is_tax_relevant = 1 "
                                   "AND tax_category IS NOT NULL AND tax_category <> ''")),
        12);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM categories WHERE is_tax_relevant = 0 "
                                   "AND (tax_category IS NULL OR tax_category = '')")),
        44);
    QCOMPARE(
        scalar(QStringLiteral("SELECT COUNT(*) FROM categories WHERE icon IS NOT NULL AND icon <> ''")), 0);

    QVERIFY(!storedId(QStringLiteral("Home Office"), QStringLiteral("Business Expenses")).isEmpty());
    QVERIFY(!storedId(QStringLiteral("Late Fees"), QStringLiteral("Fees & Charges")).isEmpty());
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM categories WHERE tax_category = 'salt' "
                                   "AND name = 'State & Local Taxes'")),
        1);
    const std::optional<Category> office = m_repository->findById(
        storedId(QStringLiteral("Home Office"), QStringLiteral("Business Expenses")));
    // Must come before the dereferences below, since QVERIFY leaves the function when the optional
    // is empty.
    QVERIFY(office);
    QCOMPARE(office->taxCategory, QStringLiteral("home_office"));
    QVERIFY(office->isTaxRelevant);
}

void TestCategoryService::idsAreNameBased_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("nameText");
    QTest::newRow("top level") << "Housing"
                               << ""
                               << "expense::Housing";
    // Two rows share the name Maintenance under different parents, which shows that the parent's
    // name is part of the hashed text and keeps their ids apart.
    QTest::newRow("housing maintenance") << "Maintenance"
                                         << "Housing"
                                         << "expense:Housing:Maintenance";
    QTest::newRow("transport maintenance") << "Maintenance"
                                           << "Transportation"
                                           << "expense:Transportation:Maintenance";
    QTest::newRow("income") << "Salary / Wages"
                            << ""
                            << "income::Salary / Wages";
}

void TestCategoryService::idsAreNameBased()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QString, nameText);
    m_service->ensureDefaultCategories();
    QCOMPARE(storedId(name, parent), expectedId(nameText));
    QCOMPARE(expectedId(nameText).size(), 36);
}

void TestCategoryService::reseedingGivesTheSameIds()
{
    m_service->ensureDefaultCategories();
    // Sorting by id makes the two lists comparable whatever order the rows were inserted in.
    const auto ids = [] {
        QStringList list;
        QSqlQuery query(QStringLiteral("SELECT id FROM categories ORDER BY id"));
        while (query.next())
            list.append(query.value(0).toString());
        return list;
    };
    const QStringList first = ids();
    // Rules out a false match between two empty lists.
    QCOMPARE(first.size(), 56);
    // A real delete, unlike the soft delete in softDeletedDefaultsStayDeleted(), frees the ids for
    // the second seeding.
    QVERIFY(QSqlQuery().exec(QStringLiteral("DELETE FROM categories")));
    m_service->ensureDefaultCategories();
    QCOMPARE(ids(), first);
}

void TestCategoryService::liveCategoryPreventsSeeding()
{
    QVERIFY(m_repository->insert(DatabaseFixture::makeCategory(QStringLiteral("My own"))));
    m_service->ensureDefaultCategories();
    // The one row is the category inserted above, so a single live category is enough to stop the
    // whole default tree.
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM categories")), 1);
}

void TestCategoryService::softDeletedDefaultsStayDeleted()
{
    m_service->ensureDefaultCategories();
    QVERIFY(QSqlQuery().exec(QStringLiteral("UPDATE categories SET deleted_at = '2024-01-01T00:00:00Z'")));
    // The ids are taken by the deleted rows: every insert fails, quietly.
    m_service->ensureDefaultCategories();
    // The total shows that no rows were added, and the active count of 0 shows that none were
    // revived.
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM categories")), 56);
    QCOMPARE(m_repository->countActive(), 0);
}

void TestCategoryService::germanNamesAndIds()
{
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/i18n/tallyworth_de.qm")));
    // Has to precede seeding, because the names are translated when the rows are created.
    QCoreApplication::installTranslator(&translator);
    const QString housing = QCoreApplication::translate("CategoryService", "Housing");
    const QString maintenance = QCoreApplication::translate("CategoryService", "Maintenance");
    QCOMPARE(housing, QStringLiteral("Wohnen"));
    QCOMPARE(maintenance, QStringLiteral("Instandhaltung"));

    m_service->ensureDefaultCategories();
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM categories")), 56);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM categories WHERE name = 'Housing'")), 0);
    // The hash covers the translated name, so the same default category has a different id in each
    // language where its name differs.
    QCOMPARE(storedId(housing, QString()), expectedId(QStringLiteral("expense::Wohnen")));
    QCOMPARE(storedId(maintenance, housing), expectedId(QStringLiteral("expense:Wohnen:Instandhaltung")));
    QVERIFY(storedId(housing, QString()) != expectedId(QStringLiteral("expense::Housing")));
    // Every name has a German form.
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM categories WHERE name = 'Groceries' "
                                   "OR name = 'Other Income' OR name = 'Charitable Donations'")),
        0);
}

// Creates a QCoreApplication without a GUI, which installTranslator() needs. The moc file is
// included below because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestCategoryService)
#include "tst_categoryservice.moc"
