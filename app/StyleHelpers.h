#pragma once

#include <QString>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QWidget;

// Gives widget the font of role (a FontRole value) and tags it with the
// "tavrFontRole" property so that a later font-scale change re-fonts it.
// A null widget is ignored.
void applyFontRole(QWidget *widget, int role);

// As applyFontRole, with an explicit font weight (QFont::Weight value) that
// is kept in "tavrFontWeight" and survives font-scale changes.
void applyFontRoleWithWeight(QWidget *widget, int role, int weight);

// The style sheet of the filled call-to-action button.
QString primaryButtonStyleSheet();

// True when the application palette's Window colour is dark (lightness < 128).
bool isDarkPalette();

// Turns a plain date edit into the standard date field: the locale's short
// date format, a calendar popup whose weeks start on weekStartDay() as it is
// now. The edit's date, range and signals are left alone. edit must not be null.
void configureDateEdit(QDateEdit *edit);

// Keeps edit at least as wide as its placeholder text needs, now and after
// every font change; a maximum width below that is raised. edit must not be
// null.
void keepPlaceholderWhole(QLineEdit *edit);

// A combo box that never gets narrower than its items need: its window
// grows instead of cutting the chosen item's text. A minimum width set
// before is dropped.
void keepComboWhole(QComboBox *combo);
