#pragma once

#include <QObject>
#include <QString>

class CategoryRepository;

// Gives a new ledger its starting tree of income and expense categories.
// Category names are translated before they are stored, and each id is a
// name-based UUID over the translated names, so installations seeded in the
// same interface language derive the same ids.
class CategoryService final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CategoryService)

public:
    explicit CategoryService(CategoryRepository *categories, QObject *parent = nullptr);

    // Seeds the default tree when the ledger has no live category at all.
    void ensureDefaultCategories();

    // The id a default category gets: the version-5 UUID of
    // "type:parentName:name" in the fixed category namespace, without braces.
    static QString defaultCategoryId(const QString &typeText, const QString &parentName, const QString &name);

private:
    void seedDefaultCategories();
    void createDefaultCategory(const QString &name, const QString &typeText, const QString &parentId,
        bool taxRelevant, const QString &taxCategory);

    CategoryRepository *m_categories;
};
