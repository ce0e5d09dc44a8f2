#pragma once

#include <QSet>
#include <QString>
#include <QWidget>

class AppState;
class CategoryTreeModel;
class QLineEdit;
class QModelIndex;
class QPoint;
class QSortFilterProxyModel;
class QTreeView;

// The categories window: a searchable tree of the live categories with their
// type and tax code, and the actions to add, edit and delete them. It reads
// storage when refresh() is called and after its own changes; it does not
// follow changes made elsewhere.
class CategoriesScreen final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CategoriesScreen)

public:
    // appState is not owned. Nothing is loaded until refresh().
    explicit CategoriesScreen(AppState *appState, QWidget *parent = nullptr);

    // Reloads the live categories, keeping expanded branches expanded.
    void refresh();

public slots:
    void onCreateCategory();
    void onCreateSubcategory();
    void onEditCategory();
    void onDeleteCategory();

private:
    void onContextMenu(const QPoint &pos);
    void onSearchTextChanged(const QString &text);
    void openCategoryForm(const QString &parentId);
    QString parentNameOf(const QString &parentId) const;
    void collectExpanded(const QModelIndex &proxyParent, QSet<QString> &ids) const;
    void restoreExpanded(const QSet<QString> &ids);

    AppState *appState = nullptr;
    QLineEdit *searchEdit = nullptr;
    QTreeView *treeView = nullptr;
    CategoryTreeModel *treeModel = nullptr;
    QSortFilterProxyModel *proxyModel = nullptr;
};
