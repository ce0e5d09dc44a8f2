#pragma once

#include <QString>

#include <functional>

class QWidget;

// The file dialogs of the preferences window. Tests replace the functions so
// that no real dialog opens; an empty function restores the system dialog.
// Each returns the chosen path, or an empty text when the user cancelled.
class SettingsFileDialogs final
{
public:
    using Chooser = std::function<QString(
        QWidget *parent, const QString &title, const QString &initialPath, const QString &filter)>;

    SettingsFileDialogs() = delete;

    static QString saveFileName(
        QWidget *parent, const QString &title, const QString &initialPath, const QString &filter);
    static QString openFileName(
        QWidget *parent, const QString &title, const QString &initialPath, const QString &filter);

    static Chooser &saveChooser();
    static Chooser &openChooser();
};
