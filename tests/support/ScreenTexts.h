#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

// Reads a shown window the way a user does: which texts it shows, and
// which of them do not fit the widget that shows them.
namespace ScreenTexts {

struct Shown
{
    QString where; // the widget that shows it, stable between runs of one build
    QString text;
};

// One line for every visible label, button, check box, header section, tab,
// list row, combo box or date and number field of window whose text is cut
// or elided (it needs more room than its widget gives it).
QStringList cutTexts(QWidget *window);

// Every text window and its visible children show: window title, labels,
// buttons, headers, tabs, rows of item views, combo box items, placeholders,
// tool tips and the menus of a menu bar, in widget order.
QList<Shown> shownTexts(QWidget *window);

// The texts of a translated run that equal the English run's at the same
// place. Texts without letters are skipped, and so are the parts that are
// the ledger's own data (names, payees, memos: ledgerTexts) and texts that
// `allowed` explains: a plain text, or a pattern whose %1..%9 stand for any
// text (a catalogue entry deliberately the same in both languages).
QStringList untranslated(const QList<Shown> &english, const QList<Shown> &translated,
    const QStringList &ledgerTexts, const QStringList &allowed);

// The catalogue entries of a language whose translation is its English
// source ("Total" in French, "Status" in German), for `allowed`; read from
// the .ts files in folder.
QStringList identicalTranslations(const QString &folder, const QString &language);

} // namespace ScreenTexts
