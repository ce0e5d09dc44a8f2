#pragma once

#include "Category.h"

#include <QList>

// One node of the category tree. Owns its children; parent is not owned and
// points to the root for top-level nodes (null for the root itself).
struct CategoryNode
{
    CategoryNode() = default;
    explicit CategoryNode(const Category &category) : category(category) { }
    ~CategoryNode() { qDeleteAll(children); }

    CategoryNode(const CategoryNode &) = delete;
    CategoryNode &operator=(const CategoryNode &) = delete;

    Category category;
    QList<CategoryNode *> children;
    CategoryNode *parent = nullptr;
};
