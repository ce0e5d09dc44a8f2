/*
 * Shows the categories as a tree and runs the dialogs that change them. The view displays a
 * sorting and filtering proxy, not the model itself, so a view index must go through mapToSource()
 * before the model can be asked for its category, and through mapFromSource() on the way back. The
 * edit, delete and subcategory actions work on the view's current row. After a dialog is
 * confirmed, the change goes to storage and refresh() rebuilds the tree from there, so the model
 * is not patched in place.
 */
#include "CategoriesScreen.h"

#include "AppState.h"
#include "CategoryDeletion.h"
#include "CategoryFormDialog.h"
#include "CategoryRepository.h"
#include "CategoryTreeModel.h"
#include "ColumnFit.h"
#include "FontRole.h"
#include "StyleHelpers.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTreeView>
#include <QVBoxLayout>

CategoriesScreen::CategoriesScreen(AppState *appState, QWidget *parent) : QWidget(parent), appState(appState)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);

    auto *header = new QHBoxLayout;
    auto *title = new QLabel(tr("Categories"), this);
    applyFontRoleWithWeight(title, FontRole::SectionTitle, QFont::Bold);
    header->addWidget(title);
    header->addStretch();
    searchEdit = new QLineEdit(this);
    searchEdit->setObjectName(QStringLiteral("searchEdit"));
    searchEdit->setPlaceholderText(tr("Search categories..."));
    searchEdit->setClearButtonEnabled(true);
    searchEdit->setMaximumWidth(280);
    keepPlaceholderWhole(searchEdit);
    header->addWidget(searchEdit);
    auto *newButton = new QPushButton(tr("+ New Category"), this);
    newButton->setObjectName(QStringLiteral("newCategoryButton"));
    connect(newButton, &QPushButton::clicked, this, &CategoriesScreen::onCreateCategory);
    header->addWidget(newButton);
    layout->addLayout(header);

    treeModel = new CategoryTreeModel(this);
    proxyModel = new QSortFilterProxyModel(this);
    proxyModel->setSourceModel(treeModel);
    proxyModel->setFilterCaseSensitivity(Qt::CaseInsensitive);
    proxyModel->setFilterKeyColumn(0);
    // A parent stays visible when only a child matches: searching for "fuel" keeps "Car" above
    // "Fuel". Without this, the child would vanish along with its parent.
    proxyModel->setRecursiveFilteringEnabled(true);
    proxyModel->setSortCaseSensitivity(Qt::CaseInsensitive);
    proxyModel->setSortLocaleAware(true);
    proxyModel->setDynamicSortFilter(true);

    treeView = new QTreeView(this);

    treeView->setObjectName(QStringLiteral("treeView"));
    treeView->setModel(proxyModel);
    treeView->setAlternatingRowColors(true);
    treeView->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Names are changed through the form only, so edits take the path that writes to storage.
    treeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Makes the view emit customContextMenuRequested, which the connection below relies on.
    treeView->setContextMenuPolicy(Qt::CustomContextMenu);
    treeView->setSortingEnabled(true);
    // The view passes the sort to the proxy, which then keeps later reloads in order because
    // dynamic sorting is on.
    treeView->sortByColumn(0, Qt::AscendingOrder);
    new ColumnFit(treeView, { 0 });
    layout->addWidget(treeView, 1);

    connect(searchEdit, &QLineEdit::textChanged, this, &CategoriesScreen::onSearchTextChanged);
    connect(treeView, &QTreeView::customContextMenuRequested, this, &CategoriesScreen::onContextMenu);
}

void CategoriesScreen::onSearchTextChanged(const QString &text)
{
    // The text is matched literally, so characters such as "." or "(" have no pattern meaning.
    proxyModel->setFilterFixedString(text);
    // Matches may sit below closed parents, so a search opens everything. Clearing it closes
    // everything, including branches that were open before the search.
    if (text.isEmpty())
        treeView->collapseAll();
    else
        treeView->expandAll();
}

void CategoriesScreen::refresh()
{
    QSet<QString> expanded;
    // Expansion is remembered by category id, since indexes do not outlast a reload. This has to
    // run before the model gets its new content; the invalid index stands for the root.
    collectExpanded(QModelIndex(), expanded);
    treeModel->setCategories(appState->categoryRepository()->findAll());
    restoreExpanded(expanded);
}

// Walks the rows the proxy currently shows; branches hidden by the search are not visited, so
// their state is not recorded.
void CategoriesScreen::collectExpanded(const QModelIndex &proxyParent, QSet<QString> &ids) const
{
    const int rows = proxyModel->rowCount(proxyParent);
    for (int row = 0; row < rows; ++row) {
        const QModelIndex index = proxyModel->index(row, 0, proxyParent);
        if (treeView->isExpanded(index))
            ids.insert(treeModel->categoryAt(proxyModel->mapToSource(index)).id);
        // Descends below closed rows too, so an open branch inside a closed one is also
        // remembered.
        if (proxyModel->hasChildren(index))
            collectExpanded(index, ids);
    }
}

void CategoriesScreen::restoreExpanded(const QSet<QString> &ids)
{
    for (const QString &id : ids) {
        const QModelIndex source = treeModel->indexForId(id);
        // The category may be gone after the reload, for instance because it was just deleted.
        if (!source.isValid())
            continue;
        const QModelIndex index = proxyModel->mapFromSource(source);
        // A category that the search filters out has no place in the proxy, so there is nothing to
        // expand.
        if (index.isValid())
            treeView->expand(index);
    }
}

void CategoriesScreen::onContextMenu(const QPoint &pos)
{
    const QModelIndex index = treeView->indexAt(pos);
    QMenu menu(this);
    menu.addAction(tr("&New Category"), this, &CategoriesScreen::onCreateCategory);
    // A click on empty space offers only "New Category".
    if (index.isValid()) {
        const Category category = treeModel->categoryAt(proxyModel->mapToSource(index));
        // Only top-level categories can be given children here, which holds the tree built on this
        // screen to two levels.
        if (category.parentId.isEmpty())
            menu.addAction(tr("Add &Subcategory"), this, &CategoriesScreen::onCreateSubcategory);
        menu.addSeparator();
        menu.addAction(tr("&Edit"), this, &CategoriesScreen::onEditCategory);
        menu.addAction(tr("&Delete"), this, &CategoriesScreen::onDeleteCategory);
    }
    // The position is relative to the viewport, not to the whole view with its header. exec()
    // blocks until the menu closes, so a menu on the stack is enough.
    menu.exec(treeView->viewport()->mapToGlobal(pos));
}

void CategoriesScreen::onCreateCategory()
{
    openCategoryForm(QString());
}

void CategoriesScreen::onCreateSubcategory()
{
    const QModelIndex index = treeView->currentIndex();
    if (!index.isValid())
        return;
    const Category category = treeModel->categoryAt(proxyModel->mapToSource(index));
    // Repeats the menu's top-level rule, because this public slot can also be called without the
    // menu.
    if (category.id.isEmpty() || !category.parentId.isEmpty())
        return;
    openCategoryForm(category.id);
}

// Gives an empty name both for a top-level category and for a parent that storage no longer finds.
QString CategoriesScreen::parentNameOf(const QString &parentId) const
{
    if (parentId.isEmpty())
        return QString();
    if (const auto parent = appState->categoryRepository()->findById(parentId))
        return parent->name;
    return QString();
}

// Serves both create actions; an empty parentId makes a top-level category.
void CategoriesScreen::openCategoryForm(const QString &parentId)
{
    CategoryFormDialog dialog(parentId, parentNameOf(parentId), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const Category category = dialog.category();
    // An accepted form without a name stores nothing.
    if (category.name.isEmpty())
        return;
    appState->categoryRepository()->insert(category);
    refresh();
    if (!parentId.isEmpty()) {
        // The parent may have been closed, so it is opened to reveal the new child. This follows
        // refresh() because the child is not in the model before it.
        const QModelIndex index = proxyModel->mapFromSource(treeModel->indexForId(parentId));
        if (index.isValid())
            treeView->expand(index);
    }
}

void CategoriesScreen::onEditCategory()
{
    const QModelIndex index = treeView->currentIndex();
    if (!index.isValid())
        return;
    // Taken as a copy before the dialog opens, so the form does not depend on the index while it
    // runs.
    const Category category = treeModel->categoryAt(proxyModel->mapToSource(index));
    if (category.id.isEmpty())
        return;
    CategoryFormDialog dialog(category, parentNameOf(category.parentId), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const Category edited = dialog.category();
    if (edited.name.isEmpty())
        return;
    appState->categoryRepository()->update(edited);
    refresh();
}

void CategoriesScreen::onDeleteCategory()
{
    const QModelIndex index = treeView->currentIndex();
    if (!index.isValid())
        return;
    const Category category = treeModel->categoryAt(proxyModel->mapToSource(index));
    if (category.id.isEmpty())
        return;
    // The name is the user's (or another device's) text: shown as plain text.
    QMessageBox box(QMessageBox::Question, tr("Delete Category"),
        tr("Delete \"%1\"?\n\nTransactions and recurring transactions using this category will become "
           "uncategorized. Lines of split transactions keep it, marked as deleted, until the split is "
           "edited.")
            .arg(category.name),
        QMessageBox::Yes | QMessageBox::No, this);
    box.setTextFormat(Qt::PlainText);
    // Pressing Enter straight away answers No, so a deletion needs a deliberate choice.
    box.setDefaultButton(QMessageBox::No);
    if (box.exec() != QMessageBox::Yes)
        return;
    CategoryDeletion deletion(appState);
    // run() either applies the whole deletion or reports failure, which is what lets the message
    // say that nothing was changed.
    if (!deletion.run(category.id)) {
        QMessageBox failed(QMessageBox::Warning, tr("Could Not Delete"),
            tr("\"%1\" could not be deleted; nothing was changed.").arg(category.name)
                + QStringLiteral("\n\n") + deletion.lastError(),
            QMessageBox::Ok, this);
        failed.setTextFormat(Qt::PlainText);
        failed.exec();
    }
    // Runs after a failure as well, so the tree shows what storage now holds.
    refresh();
}
