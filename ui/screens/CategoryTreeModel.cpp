/*
 * Turns a flat list of categories into a tree of heap nodes and serves it to Qt views.
 * setCategories replaces the whole tree, and the other methods only read it. The invisible root
 * owns all nodes through their child lists, and model indexes hold raw node pointers, so an index
 * is good only until the next reset. Rows are not stored anywhere: a node's row is its position in
 * its parent's child list, looked up when needed.
 */
#include "CategoryTreeModel.h"

#include "CategoryNode.h"
#include "RecordNames.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QSet>

#include <map>

CategoryTreeModel::CategoryTreeModel(QObject *parent) : QAbstractItemModel(parent), root(new CategoryNode)
{ }

CategoryTreeModel::~CategoryTreeModel()
{
    delete root;
}

void CategoryTreeModel::setCategories(const QList<Category> &categories)
{
    // Views may hold indexes that point into the old nodes, so the reset must begin before those
    // are deleted. Deleting the root frees the whole tree, since each node deletes its children.
    beginResetModel();
    delete root;
    root = new CategoryNode;

    std::map<QString, CategoryNode *> byId;
    // All nodes are created before any is linked, so a child may come before its parent in the
    // list. When an id occurs twice, the later record replaces the earlier one.
    for (const Category &category : categories) {
        auto *node = new CategoryNode(category);
        auto [it, inserted] = byId.emplace(category.id, node);
        if (!inserted) {
            delete it->second;
            it->second = node;
        }
    }

    // True when following parent ids from node comes back to node. Rows from
    // another device or a backup can name each other (or themselves) as
    // parent; such a node would otherwise hang below nothing reachable, and
    // its subtree would own itself.
    const auto inCycle = [&byId](const CategoryNode *node) {
        QSet<const CategoryNode *> seen;
        QString parentId = node->category.parentId;
        while (!parentId.isEmpty()) {
            const auto it = byId.find(parentId);
            if (it == byId.end())
                return false;
            if (it->second == node)
                return true;
            // The walk has entered a loop that does not contain the starting node. Say A and B
            // name each other and C names A: from C the walk visits A, B, then A again and stops
            // here, so C stays under A while A and B move to the top level.
            if (seen.contains(it->second))
                return false;
            seen.insert(it->second);
            parentId = it->second->category.parentId;
        }
        return false;
    };

    // The map is walked in id order, so siblings are sorted by id and not by their place in the
    // list. Each node joins exactly one child list, which is why it is freed exactly once.
    for (const auto &[id, node] : byId) {
        CategoryNode *parentNode = root;
        if (!node->category.parentId.isEmpty()) {
            const auto it = byId.find(node->category.parentId);
            if (it != byId.end() && !inCycle(node))
                parentNode = it->second;
        }
        node->parent = parentNode;
        parentNode->children.append(node);
    }
    endResetModel();
}

// An invalid index stands for the root, which lets index() and rowCount() treat the top level like
// any other.
CategoryNode *CategoryTreeModel::nodeFor(const QModelIndex &index) const
{
    if (!index.isValid())
        return root;
    return static_cast<CategoryNode *>(index.internalPointer());
}

Category CategoryTreeModel::categoryAt(const QModelIndex &index) const
{
    if (!index.isValid())
        return Category();
    const CategoryNode *node = nodeFor(index);
    if (!node || node == root)
        return Category();
    return node->category;
}

QModelIndex CategoryTreeModel::indexForId(const QString &id) const
{
    if (id.isEmpty())
        return QModelIndex();
    // A depth-first search with an explicit stack; the root itself is never compared.
    QList<CategoryNode *> stack = root->children;
    while (!stack.isEmpty()) {
        CategoryNode *node = stack.takeLast();
        if (node->category.id == id) {
            const CategoryNode *above = node->parent ? node->parent : root;
            return createIndex(int(above->children.indexOf(node)), 0, node);
        }
        stack.append(node->children);
    }
    return QModelIndex();
}

QModelIndex CategoryTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    CategoryNode *parentNode = nodeFor(parent);
    if (!parentNode || row < 0 || row >= parentNode->children.size() || column < 0)
        return QModelIndex();
    return createIndex(row, column, parentNode->children.at(row));
}

QModelIndex CategoryTreeModel::parent(const QModelIndex &index) const
{
    // Top-level nodes report an invalid parent because the root has no index of its own. For
    // deeper nodes the result needs the parent's row, which is found in the grandparent's child
    // list.
    const CategoryNode *node = nodeFor(index);
    if (!node || !node->parent || node->parent == root)
        return QModelIndex();
    CategoryNode *parentNode = node->parent;
    const CategoryNode *above = parentNode->parent ? parentNode->parent : root;
    return createIndex(int(above->children.indexOf(parentNode)), 0, parentNode);
}

int CategoryTreeModel::rowCount(const QModelIndex &parent) const
{
    const CategoryNode *node = nodeFor(parent);
    return node ? int(node->children.size()) : 0;
}

int CategoryTreeModel::columnCount(const QModelIndex &) const
{
    return 3;
}

QVariant CategoryTreeModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const CategoryNode *node = nodeFor(index);
    if (!node || node == root)
        return QVariant();
    const Category &category = node->category;
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case 0:
            return category.name;
        case 1:
            return RecordNames::categoryType(category.type);
        case 2:
            return category.isTaxRelevant ? category.taxCategory : QString();
        default:
            return QVariant();
        }
    case Qt::ForegroundRole:
        if (index.column() == 1 && category.type == CategoryType::Income)
            return QColor(0, 136, 0);
        return QVariant();
    case Qt::FontRole:
        // Categories that have subcategories are shown in bold, in the name column only.
        if (index.column() == 0 && !node->children.isEmpty()) {
            QFont font;
            font.setWeight(QFont::Bold);
            return font;
        }
        return QVariant();
    default:
        return QVariant();
    }
}

QVariant CategoryTreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case 0:
        return tr("Category");
    case 1:
        return tr("Type");
    case 2:
        return tr("Tax Code");
    default:
        return QVariant();
    }
}
