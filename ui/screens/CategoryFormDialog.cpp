/*
 * Runs one form for both creating and editing a category. Each constructor calls buildUi to make
 * the widgets, and the editing one then fills them through loadCategory; category() later reads
 * the widgets back into a record. The editing flag separates the two modes: an edited record
 * starts from the copy in baseCategory, while a new one starts from a default Category and
 * receives an id and a creation time. The parent is fixed at construction and is only displayed.
 */
#include "CategoryFormDialog.h"

#include "RecordNames.h"
#include "StyleHelpers.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QUuid>
#include <QVBoxLayout>

CategoryFormDialog::CategoryFormDialog(const Category &category, const QString &parentName, QWidget *parent)
    : QDialog(parent), baseCategory(category), parentId(category.parentId), editing(true)
{
    setWindowTitle(tr("Edit Category"));
    buildUi(parentName);
    loadCategory(category);
}

CategoryFormDialog::CategoryFormDialog(const QString &parentId, const QString &parentName, QWidget *parent)
    : QDialog(parent), parentId(parentId), editing(false)
{
    setWindowTitle(parentId.isEmpty() ? tr("New Category") : tr("New Subcategory"));
    buildUi(parentName);
}

void CategoryFormDialog::buildUi(const QString &parentName)
{
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    layout->addLayout(form);

    // parentLabel stays null when there is no parent name, so code that uses it later must check.
    // Plain text keeps a name containing markup characters from being rendered as rich text.
    if (!parentName.isEmpty()) {
        parentLabel = new QLabel(this);
        parentLabel->setObjectName(QStringLiteral("parentLabel"));
        parentLabel->setTextFormat(Qt::PlainText);
        parentLabel->setText(parentName);
        parentLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
        form->addRow(tr("&Parent:"), parentLabel);
    }

    nameEdit = new QLineEdit(this);

    nameEdit->setObjectName(QStringLiteral("nameEdit"));
    nameEdit->setPlaceholderText(tr("Category name"));
    keepPlaceholderWhole(nameEdit);
    form->addRow(tr("&Name:"), nameEdit);

    typeCombo = new QComboBox(this);

    typeCombo->setObjectName(QStringLiteral("typeCombo"));
    // The item data holds the type's string form, which loadCategory and category() work with, so
    // the captions can be translated freely. Expense is added first and is therefore the default
    // for a new category.
    typeCombo->addItem(RecordNames::categoryType(CategoryType::Expense), categoryTypeToString(CategoryType::Expense));
    typeCombo->addItem(RecordNames::categoryType(CategoryType::Income), categoryTypeToString(CategoryType::Income));
    form->addRow(tr("&Type:"), typeCombo);

    taxRelevantCheck = new QCheckBox(tr("Tax-relevant"), this);

    taxRelevantCheck->setObjectName(QStringLiteral("taxRelevantCheck"));
    taxRelevantCheck->setToolTip(tr("Mark this category for inclusion in tax-time reports."));
    form->addRow(QString(), taxRelevantCheck);

    taxCategoryLabel = new QLabel(tr("Tax &Code:"), this);

    taxCategoryLabel->setObjectName(QStringLiteral("taxCategoryLabel"));
    taxCategoryEdit = new QLineEdit(this);
    taxCategoryEdit->setObjectName(QStringLiteral("taxCategoryEdit"));
    taxCategoryEdit->setPlaceholderText(tr("e.g. charitable_contributions, mortgage_interest"));
    keepPlaceholderWhole(taxCategoryEdit);
    // A row added with a ready-made label gets no buddy from the form layout, so the label's
    // shortcut needs this call.
    taxCategoryLabel->setBuddy(taxCategoryEdit);
    form->addRow(taxCategoryLabel, taxCategoryEdit);

    connect(taxRelevantCheck, &QCheckBox::toggled, this, &CategoryFormDialog::applyTaxToggle);
    // The box starts unchecked and has emitted no signal, so the disabled state must be applied
    // once by hand.
    applyTaxToggle(taxRelevantCheck->isChecked());

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    setMinimumWidth(420);
    nameEdit->setFocus();
}

// Unchecking discards the typed code at once; checking the box again brings back an empty field.
void CategoryFormDialog::applyTaxToggle(bool checked)
{
    taxCategoryLabel->setEnabled(checked);
    taxCategoryEdit->setEnabled(checked);
    if (!checked)
        taxCategoryEdit->clear();
}

void CategoryFormDialog::loadCategory(const Category &category)
{
    nameEdit->setText(category.name);
    const QString type = categoryTypeToString(category.type);
    // Transfer categories arrive from sync or a backup; they get their own
    // item so that saving an unchanged form keeps the type.
    if (category.type == CategoryType::Transfer && typeCombo->findData(type) < 0)
        typeCombo->addItem(tr("Transfer"), type);
    const int index = typeCombo->findData(type);
    if (index >= 0)
        typeCombo->setCurrentIndex(index);

    taxRelevantCheck->setChecked(category.isTaxRelevant);
    taxCategoryEdit->setText(category.taxCategory);
    // The enabled state is set directly because setChecked emits no toggled signal when the value
    // stays the same.
    taxCategoryLabel->setEnabled(category.isTaxRelevant);
    taxCategoryEdit->setEnabled(category.isTaxRelevant);
}

Category CategoryFormDialog::category() const
{
    // Starting from the copy carries over what the form does not show, such as an edited record's
    // id and creation time.
    Category result = baseCategory;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    if (!editing) {
        result.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        result.createdAt = now;
    }
    result.name = nameEdit->text().trimmed();
    const QString type = typeCombo->currentData().toString();
    if (type == QLatin1String("income"))
        result.type = CategoryType::Income;
    else if (type == QLatin1String("transfer"))
        result.type = CategoryType::Transfer;
    else
        result.type = CategoryType::Expense;
    result.parentId = parentId;
    result.isTaxRelevant = taxRelevantCheck->isChecked();
    // A code still standing in the disabled field is dropped here, so a category that is not
    // tax-relevant never carries one.
    result.taxCategory = result.isTaxRelevant ? taxCategoryEdit->text().trimmed() : QString();
    result.updatedAt = now;
    result.syncStatus = SyncStatus::Pending;
    return result;
}
