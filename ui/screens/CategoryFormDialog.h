#pragma once

#include "Category.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

// Collects a category's name, type and tax settings and builds the record;
// storing it is the caller's business. An empty name after trimming is the
// caller's signal to store nothing.
class CategoryFormDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CategoryFormDialog)

public:
    // Edit form for an existing category.
    CategoryFormDialog(const Category &category, const QString &parentName, QWidget *parent = nullptr);
    // New top-level category (empty parentId) or new subcategory of parentId.
    CategoryFormDialog(const QString &parentId, const QString &parentName, QWidget *parent = nullptr);

    // The record described by the form. For a new category every call gives
    // a fresh id.
    Category category() const;

private:
    void buildUi(const QString &parentName);
    void loadCategory(const Category &category);
    void applyTaxToggle(bool checked);

    QLineEdit *nameEdit = nullptr;
    QComboBox *typeCombo = nullptr;
    QCheckBox *taxRelevantCheck = nullptr;
    QLineEdit *taxCategoryEdit = nullptr;
    QLabel *taxCategoryLabel = nullptr;
    QLabel *parentLabel = nullptr;
    Category baseCategory;
    QString parentId;
    bool editing = false;
};
