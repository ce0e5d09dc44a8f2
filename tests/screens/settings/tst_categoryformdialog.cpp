/*
 * Drives the category dialog without showing it: each test builds one, finds its inner widgets by
 * object name, changes them as a user would and reads the outcome back through category(). Two
 * constructor forms are covered. A pair of strings, parent id and parent name, opens a blank form,
 * while a Category opens an edit of that record. The tests pin down which fields an edit carries
 * over, which it stamps anew, and how the tax checkbox governs the tax code field.
 */
#include "CategoryFormDialog.h"

#include "TestEnvironment.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

class TestCategoryFormDialog final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestEnvironment::pinLocaleAndTimeZone(); }
    void newTopLevelForm();
    void newSubcategoryForm();
    void editTaxRelevantIncome();
    void nameIsTrimmed_data();
    void nameIsTrimmed();
    void editKeepsIdentityAndNewGetsFreshIds();
    void storedTaxCodeWithoutFlagIsDropped();
    void transferTypeSurvivesUnchangedSave();

private:
    // Looks a widget up by exact object name and type, at any depth, and gives null when there is
    // none. newTopLevelForm relies on that null to prove the parent label was never created, so
    // renaming a widget in the dialog breaks these lookups.
    template<typename T> static T *child(QDialog &dialog, const char *name)
    {
        return dialog.findChild<T *>(QString::fromLatin1(name));
    }
};

void TestCategoryFormDialog::newTopLevelForm()
{
    CategoryFormDialog dialog { QString(), QString() };
    QCOMPARE(dialog.windowTitle(), QStringLiteral("New Category"));
    QVERIFY(!child<QLabel>(dialog, "parentLabel"));
    QCOMPARE(child<QComboBox>(dialog, "typeCombo")->currentData().toString(), QStringLiteral("expense"));
    QVERIFY(!child<QLineEdit>(dialog, "taxCategoryEdit")->isEnabled());
    QVERIFY(!child<QLabel>(dialog, "taxCategoryLabel")->isEnabled());
    QVERIFY(child<QLineEdit>(dialog, "taxCategoryEdit")->text().isEmpty());
    const Category result = dialog.category();
    QVERIFY(result.parentId.isEmpty());
    QCOMPARE(result.type, CategoryType::Expense);
}

void TestCategoryFormDialog::newSubcategoryForm()
{
    // The parent name holds markup on purpose. The label must show the tags literally, which is
    // why the text format is checked as well as the text.
    CategoryFormDialog dialog(QStringLiteral("food-id"), QStringLiteral("<b>Food</b>"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("New Subcategory"));
    auto *parent = child<QLabel>(dialog, "parentLabel");
    QVERIFY(parent);
    QCOMPARE(parent->text(), QStringLiteral("<b>Food</b>"));
    QCOMPARE(parent->textFormat(), Qt::PlainText);
    child<QLineEdit>(dialog, "nameEdit")->setText(QStringLiteral("Groceries"));
    QCOMPARE(dialog.category().parentId, QStringLiteral("food-id"));
}

void TestCategoryFormDialog::editTaxRelevantIncome()
{
    Category category;
    category.id = QStringLiteral("c1");
    category.name = QStringLiteral("Donations");
    category.type = CategoryType::Income;
    category.isTaxRelevant = true;
    category.taxCategory = QStringLiteral("charitable_contributions");
    CategoryFormDialog dialog(category, QString());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Edit Category"));
    QCOMPARE(child<QComboBox>(dialog, "typeCombo")->currentData().toString(), QStringLiteral("income"));
    auto *check = child<QCheckBox>(dialog, "taxRelevantCheck");
    auto *code = child<QLineEdit>(dialog, "taxCategoryEdit");
    QVERIFY(check->isChecked());
    QVERIFY(code->isEnabled());
    QCOMPARE(code->text(), QStringLiteral("charitable_contributions"));

    // Unticking clears the code as well as disabling the field. Ticking again enables an empty
    // field, so the earlier code does not come back.
    check->setChecked(false);
    QVERIFY(code->text().isEmpty());
    QVERIFY(!code->isEnabled());
    check->setChecked(true);
    QVERIFY(code->isEnabled());
    QVERIFY(code->text().isEmpty());
}

void TestCategoryFormDialog::nameIsTrimmed_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("surrounding spaces") << QStringLiteral("  Pets \t") << QStringLiteral("Pets");
    // A name of nothing but blanks ends up empty, and QCOMPARE treats a null QString and an empty
    // one as equal.
    QTest::newRow("only spaces") << QStringLiteral("   ") << QString();
}

void TestCategoryFormDialog::nameIsTrimmed()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    CategoryFormDialog dialog { QString(), QString() };
    child<QLineEdit>(dialog, "nameEdit")->setText(typed);
    QCOMPARE(dialog.category().name, stored);
}

void TestCategoryFormDialog::editKeepsIdentityAndNewGetsFreshIds()
{
    Category category;
    category.id = QStringLiteral("keep-me");
    category.name = QStringLiteral("Rent");
    category.createdAt = QDateTime(QDate(2020, 1, 1), QTime(8, 0), Qt::UTC);
    category.updatedAt = category.createdAt;
    category.syncStatus = SyncStatus::Synced;
    category.serverId = QStringLiteral("srv-1");
    category.version = 4;
    // An edit starts from the whole stored record, so fields with no widget, such as serverId and
    // version, must pass through category() unchanged.
    CategoryFormDialog edit(category, QString());
    const Category edited = edit.category();
    QCOMPARE(edited.id, QStringLiteral("keep-me"));
    QCOMPARE(edited.createdAt, category.createdAt);
    QCOMPARE(edited.serverId, QStringLiteral("srv-1"));
    QCOMPARE(edited.version, 4);
    // The record went in as Synced. Reading it back marks it Pending and moves updatedAt past the
    // 2020 stamp, while version stays 4.
    QCOMPARE(edited.syncStatus, SyncStatus::Pending);
    QVERIFY(edited.updatedAt > category.updatedAt);

    CategoryFormDialog fresh { QString(), QString() };
    // On a new form every category() call makes another id, so two reads describe two different
    // records. A caller that needs one stable id has to keep the first result.
    const Category first = fresh.category();
    const Category second = fresh.category();
    QVERIFY(!first.id.isEmpty());
    QVERIFY(!first.id.startsWith(QLatin1Char('{')));
    QVERIFY(first.id != second.id);
    QVERIFY(first.createdAt.isValid());
}

void TestCategoryFormDialog::storedTaxCodeWithoutFlagIsDropped()
{
    Category category;
    category.id = QStringLiteral("c2");
    category.name = QStringLiteral("Misc");
    category.taxCategory = QStringLiteral("leftover");
    CategoryFormDialog dialog(category, QString());
    auto *code = child<QLineEdit>(dialog, "taxCategoryEdit");
    // The leftover code is still displayed, in a disabled field, but category() leaves it out
    // because the tax flag is off.
    QCOMPARE(code->text(), QStringLiteral("leftover"));
    QVERIFY(!code->isEnabled());
    QVERIFY(dialog.category().taxCategory.isEmpty());
}

void TestCategoryFormDialog::transferTypeSurvivesUnchangedSave()
{
    Category category;
    category.id = QStringLiteral("t1");
    category.name = QStringLiteral("Transfers");
    category.type = CategoryType::Transfer;
    CategoryFormDialog dialog(category, QString());
    QCOMPARE(dialog.category().type, CategoryType::Transfer);

    // New forms keep to the two ordinary types.
    CategoryFormDialog fresh { QString(), QString() };
    QCOMPARE(child<QComboBox>(fresh, "typeCombo")->count(), 2);
}

// The test class is declared in this .cpp, so the moc output has to be included after it for
// Q_OBJECT to link.
QTEST_MAIN(TestCategoryFormDialog)
#include "tst_categoryformdialog.moc"
