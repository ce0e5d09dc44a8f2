/*
 * Fills a ledger that has no active category with a fixed tree of income and expense categories.
 * The table of defaults is walked in order: each name is translated, its parent's id is looked up,
 * and one category is inserted. Two maps that live as long as the process carry names and ids from
 * one row to the next, so a parent must come before its children and two seedings must not
 * overlap. Ids are computed from type, parent name and name instead of being drawn at random, so
 * equal translated texts give equal ids.
 */
#include "CategoryService.h"

#include "Category.h"
#include "CategoryRepository.h"

#include <QDateTime>
#include <QHash>
#include <QUuid>

namespace {

// Every default id is derived from this value. Changing it changes all of them, and ledgers seeded
// before and after would no longer agree.
const QUuid categoryIdNamespace(QStringLiteral("{6ba7b810-9dad-11d1-80b4-00c04fd430c8}"));

// Holds source texts, not translations: QT_TRANSLATE_NOOP only marks a literal for extraction, and
// the lookup in the current language happens through tr() while seeding.
struct DefaultCategory
{
    // Goes into the hashed id text as well as through categoryTypeFromString, so a new spelling
    // here would also change the ids.
    const char *type;
    // Must match the name of an earlier row letter for letter, because both are passed through
    // tr() and the results compared as map keys.
    const char *parent; // source text of the parent's name, or nullptr
    const char *name;
    bool taxRelevant;
    // Set in the rows marked tax relevant and nullptr in the others; nullptr is stored as a null
    // string.
    const char *taxCategory;
};

// The order matters: every parent comes before its children.
const DefaultCategory defaultCategories[] = {
    { "expense", nullptr, QT_TRANSLATE_NOOP("CategoryService", "Charitable Donations"), true,
        "charitable_contributions" },
    { "expense", nullptr, QT_TRANSLATE_NOOP("CategoryService", "Medical Expenses"), true, "medical_dental" },
    { "expense", nullptr, QT_TRANSLATE_NOOP("CategoryService", "Business Expenses"), true,
        "business_expense" },
    { "expense", "Business Expenses", QT_TRANSLATE_NOOP("CategoryService", "Home Office"), true,
        "home_office" },
    { "expense", nullptr, QT_TRANSLATE_NOOP("CategoryService", "Education Expenses"), true, "education" },
    { "expense", nullptr, QT_TRANSLATE_NOOP("CategoryService", "State & Local Taxes"), true, "salt" },
    { "expense", nullptr, QT_TRANSLATE_NOOP("CategoryService", "Mortgage Interest"), true,
        "mortgage_interest" },
    { "expense", nullptr, QT_TRANSLATE_NOOP("CategoryService", "Property Tax"), true,
        "schedule_a_property_tax" },
    { "expense", nullptr, QT_TRANSLATE_NOOP("CategoryService", "Housing"), false, nullptr },
    { "expense", "Housing", QT_TRANSLATE_NOOP("CategoryService", "Rent/Mortgage Payment"), false, nullptr },
    { "expense", "Housing", QT_TRANSLATE_NOOP("CategoryService", "Maintenance"), false, nullptr },
    { "expense", "Housing", QT_TRANSLATE_NOOP("CategoryService", "HOA"), false, nullptr },
    { "expense", nullptr, QT_TRANSLATE_NOOP("CategoryService", "Utilities"), false, nullptr },
    { "expense", "Utilities", QT_TRANSLATE_NOOP("CategoryService", "Electric"), false, nullptr },
    { "expense", "Utilities", QT_TRANSLATE_NOOP("CategoryService", "Gas"), false, nullptr },
    { "expense", "Utilities", QT_TRANSLATE_NOOP("CategoryService", "Water"), false, nullptr },
    { "expense", "Utilities", QT_TRANSLATE_NOOP("CategoryService", "Internet"), false, nullptr },
    { "expense", "Utilities", QT_TRANSLATE_NOOP("CategoryService", "Phone"), false, nullptr },
    { "expense", nullptr, QT_TRANSLATE_NOOP("CategoryService", "Transportation"), false, nullptr },
    { "expense", "Transportation", QT_TRANSLATE_NOOP("CategoryService", "Gas/Fuel"), false, nullptr },
    { "expense", "Transportation", QT_TRANSLATE_NOOP("CategoryService", "Car Payment"), false, nullptr },
    { "expense", "Transportation", QT_TRANSLATE_NOOP("CategoryService", "Auto Insurance"), false, nullptr },
    { "expense", "Transportation", QT_TRANSLATE_NOOP("CategoryService", "Maintenance"), false, nullptr },
    { "expense", "Transportation", QT_TRANSLATE_NOOP("CategoryService", "Public Transit"), false, nullptr },
    { "expense", nullptr, QT_TRANSLATE_NOOP("CategoryService", "Groceries"), false, nullptr },
    { "expense", nullptr, QT_TRANSLATE_NOOP("CategoryService", "Dining & Restaurants"), false, nullptr },
    { "expense", nullptr, QT_TRANSLATE_NOOP("CategoryService", "Personal Care"), false, nullptr },
    { "expense", nullptr, QT_TRANSLATE_NOOP("CategoryService", "Pets"), false, nullptr },
    { "expense", nullptr, QT_TRANSLATE_NOOP("CategoryService", "Subscriptions"), false, nullptr },
    { "expense", nullptr, QT_TRANSLATE_NOOP("CategoryService", "Gifts"), false, nullptr },
    { "expense", nullptr, QT_TRANSLATE_NOOP("CategoryService", "Miscellaneous"), false, nullptr },
    { "expense", nullptr, QT_TRANSLATE_NOOP("CategoryService", "Entertainment"), false, nullptr },
    { "expense", "Entertainment", QT_TRANSLATE_NOOP("CategoryService", "Streaming"), false, nullptr },
    { "expense", "Entertainment", QT_TRANSLATE_NOOP("CategoryService", "Movies"), false, nullptr },
    { "expense", "Entertainment", QT_TRANSLATE_NOOP("CategoryService", "Events"), false, nullptr },
    { "expense", nullptr, QT_TRANSLATE_NOOP("CategoryService", "Shopping"), false, nullptr },
    { "expense", "Shopping", QT_TRANSLATE_NOOP("CategoryService", "Clothing"), false, nullptr },
    { "expense", "Shopping", QT_TRANSLATE_NOOP("CategoryService", "Electronics"), false, nullptr },
    { "expense", "Shopping", QT_TRANSLATE_NOOP("CategoryService", "Household"), false, nullptr },
    { "expense", nullptr, QT_TRANSLATE_NOOP("CategoryService", "Insurance"), false, nullptr },
    { "expense", "Insurance", QT_TRANSLATE_NOOP("CategoryService", "Health"), false, nullptr },
    { "expense", "Insurance", QT_TRANSLATE_NOOP("CategoryService", "Life"), false, nullptr },
    { "expense", "Insurance", QT_TRANSLATE_NOOP("CategoryService", "Home/Renters"), false, nullptr },
    { "expense", "Insurance", QT_TRANSLATE_NOOP("CategoryService", "Auto"), false, nullptr },
    { "expense", nullptr, QT_TRANSLATE_NOOP("CategoryService", "Fees & Charges"), false, nullptr },
    { "expense", "Fees & Charges", QT_TRANSLATE_NOOP("CategoryService", "Bank Fees"), false, nullptr },
    { "expense", "Fees & Charges", QT_TRANSLATE_NOOP("CategoryService", "ATM Fees"), false, nullptr },
    { "expense", "Fees & Charges", QT_TRANSLATE_NOOP("CategoryService", "Late Fees"), false, nullptr },
    { "income", nullptr, QT_TRANSLATE_NOOP("CategoryService", "Salary / Wages"), false, nullptr },
    { "income", nullptr, QT_TRANSLATE_NOOP("CategoryService", "Interest Income"), true, "interest_income" },
    { "income", nullptr, QT_TRANSLATE_NOOP("CategoryService", "Dividend Income"), true, "dividend_income" },
    { "income", nullptr, QT_TRANSLATE_NOOP("CategoryService", "Rental Income"), true, "rental_income" },
    { "income", nullptr, QT_TRANSLATE_NOOP("CategoryService", "Freelance / Consulting"), true,
        "self_employment" },
    { "income", nullptr, QT_TRANSLATE_NOOP("CategoryService", "Refunds"), false, nullptr },
    { "income", nullptr, QT_TRANSLATE_NOOP("CategoryService", "Gifts Received"), false, nullptr },
    { "income", nullptr, QT_TRANSLATE_NOOP("CategoryService", "Other Income"), false, nullptr },
};

// Used only while seeding; emptied before and after.
QHash<QString, QString> &nameToId()
{
    // Keyed by the translated name alone. "Maintenance" occurs under Housing and again under
    // Transportation, and the second replaces the first; this does no harm because neither has
    // children. A name used as a parent must stay unique in the table.
    static QHash<QString, QString> map;
    return map;
}

QHash<QString, QString> &idToName()
{
    // The way back from an id to its name: createDefaultCategory receives only the parent's id but
    // needs the parent's name for the id text.
    static QHash<QString, QString> map;
    return map;
}

} // namespace

// Keeps the repository pointer without owning it, so the repository must outlive this service.
CategoryService::CategoryService(CategoryRepository *categories, QObject *parent)
    : QObject(parent), m_categories(categories)
{ }

void CategoryService::ensureDefaultCategories()
{
    // A single active category is enough to leave the ledger alone, so repeated calls add nothing,
    // and defaults the user has removed do not come back while others remain.
    if (m_categories->countActive() != 0)
        return;
    seedDefaultCategories();
}

QString CategoryService::defaultCategoryId(
    const QString &typeText, const QString &parentName, const QString &name)
{
    // The layout of this text is part of every id and must not change. With untranslated names,
    // the top-level Housing gives "expense::Housing" and its child HOA gives
    // "expense:Housing:HOA". The parent name is what keeps the two Maintenance rows apart.
    const QString nameText = typeText + QLatin1Char(':') + parentName + QLatin1Char(':') + name;
    // Hashing the UTF-8 bytes gives accented or non-Latin translations the same id on every
    // platform.
    return QUuid::createUuidV5(categoryIdNamespace, nameText.toUtf8()).toString(QUuid::WithoutBraces);
}

void CategoryService::seedDefaultCategories()
{
    // Ids left from an earlier run, perhaps in another language, must not be found as parents.
    nameToId().clear();
    idToName().clear();
    for (const DefaultCategory &row : defaultCategories) {
        const QString name = tr(row.name);
        QString parentId;
        // The parent's text is translated too, since the map holds translated names. A parent not
        // yet seeded would yield an empty id, and the child would silently become a top-level
        // category.
        if (row.parent)
            parentId = nameToId().value(tr(row.parent));
        createDefaultCategory(name, QString::fromLatin1(row.type), parentId, row.taxRelevant,
            row.taxCategory ? QString::fromLatin1(row.taxCategory) : QString());
    }
    // The maps are static and would otherwise keep their entries until the program ends.
    nameToId().clear();
    idToName().clear();
}

void CategoryService::createDefaultCategory(const QString &name, const QString &typeText,
    const QString &parentId, bool taxRelevant, const QString &taxCategory)
{
    // A top-level category has an empty parent name, which leaves two colons side by side in the
    // id text.
    const QString parentName = parentId.isEmpty() ? QString() : idToName().value(parentId);
    const QString id = defaultCategoryId(typeText, parentName, name);

    Category category;
    category.id = id;
    category.name = name;
    category.type = categoryTypeFromString(typeText);
    category.parentId = parentId;
    category.isTaxRelevant = taxRelevant;
    category.taxCategory = taxCategory;
    category.isDefault = true;
    category.version = 1;
    category.syncStatus = SyncStatus::Pending;
    // Read once, so that the creation and update times of a new category are exactly equal.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    category.createdAt = now;
    category.updatedAt = now;
    // A failed insert is logged by the repository; the children still find
    // their parent's id through the maps.
    m_categories->insert(category);

    nameToId().insert(name, id);
    idToName().insert(id, name);
}
