#pragma once

#include <QCoreApplication>
#include <QString>

#include <optional>

class AppState;
class QComboBox;
class QWidget;
struct Category;

// The category lists of the register's category cell and of the forms: how
// they are filled, how a stored category is shown in them (also one deleted
// since it was filed), and which category the text left in an editable list
// names. Categories are told apart by id, never by name alone: two
// subcategories "Maintenance" under different parents are different items.
class CategoryChoice final
{
    Q_DECLARE_TR_FUNCTIONS(CategoryChoice)

public:
    CategoryChoice() = delete;

    // "Parent > Name" for a subcategory of a live parent, else the name.
    static QString displayName(AppState *appState, const Category &category);
    // How a category deleted since it was filed is listed.
    static QString deletedLabel(const QString &name);

    // Clears combo and lists firstText (with an empty id) followed by every
    // live category, by name, each with its id as data.
    static void fill(QComboBox *combo, AppState *appState, const QString &firstText);
    // Makes the item of categoryId current. A category missing from the list
    // (deleted) is added under deletedLabel so that it stays on the row until
    // the user picks another. False when no such category exists at all.
    static bool select(QComboBox *combo, AppState *appState, const QString &categoryId);

    // The category the user sees in an editable list: an empty text (or the
    // first, empty-id item's text) is none; the current item when its text
    // is shown; else an item whose text matches the typed text (the current
    // item first, then the first match, ignoring case). Nothing when the text
    // names no item.
    static std::optional<QString> chosenId(const QComboBox *combo);
    // When the text names no category: says so in a message box over parent,
    // puts the focus back into the list and returns true.
    static bool refuseUnknown(QComboBox *combo, QWidget *parent);
};
