/*
 * Routes requests for a save or open path through a replaceable function when one is set, and
 * through Qt's file dialogs otherwise.
 */
#include "SettingsFileDialogs.h"

#include <QFileDialog>

QString SettingsFileDialogs::saveFileName(
    QWidget *parent, const QString &title, const QString &initialPath, const QString &filter)
{
    if (const Chooser &chooser = saveChooser())
        return chooser(parent, title, initialPath, filter);
    return QFileDialog::getSaveFileName(parent, title, initialPath, filter);
}

QString SettingsFileDialogs::openFileName(
    QWidget *parent, const QString &title, const QString &initialPath, const QString &filter)
{
    if (const Chooser &chooser = openChooser())
        return chooser(parent, title, initialPath, filter);
    return QFileDialog::getOpenFileName(parent, title, initialPath, filter);
}

SettingsFileDialogs::Chooser &SettingsFileDialogs::saveChooser()
{
    // Built empty on the first call and then shared by the whole process, so a function assigned
    // through the returned reference stays in force.
    static Chooser chooser;
    return chooser;
}

SettingsFileDialogs::Chooser &SettingsFileDialogs::openChooser()
{
    static Chooser chooser;
    return chooser;
}
