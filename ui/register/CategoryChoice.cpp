/*
 * Fills a combo box with categories and later turns its text back into a category id. fill lists
 * the items with their ids as data, select makes a stored id current, and chosenId reads the
 * choice back, which refuseUnknown uses to stop unknown text. Item 0 must stay the "no category"
 * entry with an empty id, because select and chosenId both rely on that position.
 */
#include "CategoryChoice.h"

#include "AppState.h"
#include "Category.h"
#include "CategoryRepository.h"

#include <QComboBox>
#include <QHash>
#include <QMessageBox>

namespace {

const QString kChildSeparator = QStringLiteral(" > ");

} // namespace

QString CategoryChoice::displayName(AppState *appState, const Category &category)
{
    // A deleted parent is left out, so its subcategory shows under its bare name.
    if (!category.parentId.isEmpty() && appState) {
        const std::optional<Category> parent = appState->categoryRepository()->findById(category.parentId);
        if (parent && !parent->deletedAt)
            return parent->name + kChildSeparator + category.name;
    }
    return category.name;
}

QString CategoryChoice::deletedLabel(const QString &name)
{
    return tr("%1 (deleted)", "category").arg(name);
}

void CategoryChoice::fill(QComboBox *combo, AppState *appState, const QString &firstText)
{
    combo->clear();
    combo->addItem(firstText, QString());
    if (!appState || !appState->categoryRepository())
        return;
    const QList<Category> categories = appState->categoryRepository()->findAll();
    // Names are gathered first, so a child finds its parent whatever the list order and without a
    // query per row.
    QHash<QString, QString> names;
    for (const Category &category : categories)
        names.insert(category.id, category.name);
    for (const Category &category : categories) {
        const auto parent
            = category.parentId.isEmpty() ? names.constEnd() : names.constFind(category.parentId);
        const QString text
            = parent != names.constEnd() ? parent.value() + kChildSeparator + category.name : category.name;
        combo->addItem(text, category.id);
    }
}

bool CategoryChoice::select(QComboBox *combo, AppState *appState, const QString &categoryId)
{
    if (categoryId.isEmpty()) {
        combo->setCurrentIndex(0);
        return true;
    }
    int index = combo->findData(categoryId);
    if (index < 0 && appState && appState->categoryRepository()) {
        const std::optional<Category> stored = appState->categoryRepository()->findById(categoryId);
        if (!stored)
            return false;
        // The item carries the real id, so a second select finds it and adds no duplicate.
        combo->addItem(deletedLabel(stored->name), categoryId);
        index = combo->count() - 1;
    }
    if (index < 0)
        return false;
    combo->setCurrentIndex(index);
    return true;
}

std::optional<QString> CategoryChoice::chosenId(const QComboBox *combo)
{
    const QString text = combo->currentText().trimmed();
    // An empty string means "none" and still counts as an answer, while std::nullopt means the
    // text is unknown.
    if (text.isEmpty() || (combo->count() > 0 && text == combo->itemText(0).trimmed()))
        return QString();
    // The index can still point at an earlier pick after the user types, so it counts only while
    // its text is the one shown.
    const int current = combo->currentIndex();
    if (current >= 0 && combo->itemText(current).trimmed() == text)
        return combo->itemData(current).toString();
    // Exact case wins over any case: with items "Gas" and "gas", typing "gas" gives the second.
    for (const Qt::CaseSensitivity sensitivity : { Qt::CaseSensitive, Qt::CaseInsensitive }) {
        for (int i = 1; i < combo->count(); ++i) {
            if (combo->itemText(i).trimmed().compare(text, sensitivity) == 0)
                return combo->itemData(i).toString();
        }
    }
    return std::nullopt;
}

bool CategoryChoice::refuseUnknown(QComboBox *combo, QWidget *parent)
{
    if (chosenId(combo))
        return false;
    QMessageBox box(QMessageBox::Warning, tr("Unknown Category"),
        tr("There is no category \"%1\". Choose one from the list, or clear the field to leave it "
           "uncategorized.")
            .arg(combo->currentText().trimmed()),
        QMessageBox::Ok, parent);
    // The message repeats typed text, which Qt could otherwise render as rich text if it looks
    // like markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
    combo->setFocus();
    return true;
}
