#pragma once

#include "Category.h"

#include <QAbstractItemModel>
#include <QList>

struct CategoryNode;

// The live categories as a tree by parent id, in three columns: Category,
// Type and Tax Code. Every index carries its node as internal pointer.
class CategoryTreeModel final : public QAbstractItemModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CategoryTreeModel)

public:
    explicit CategoryTreeModel(QObject *parent = nullptr);
    ~CategoryTreeModel() override;

    // Rebuilds the whole tree in one model reset. A category whose parent is
    // not in the list, or whose parent chain leads back to itself, is shown
    // at the top level.
    void setCategories(const QList<Category> &categories);
    // A default Category for an invalid index.
    Category categoryAt(const QModelIndex &index) const;
    // Column 0 of the node with that id; invalid when none has it.
    QModelIndex indexForId(const QString &id) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    CategoryNode *nodeFor(const QModelIndex &index) const;

    CategoryNode *root;
};
