/*
 * Each function asks its hook first and falls back to QFileDialog when the hook is empty, which is
 * the state at program start. Cancelling a real dialog yields an empty string or list.
 */
#include "DataFileDialogs.h"

#include <QFileDialog>

// The hooks are shared by the whole process: one that is set stays in force until it is assigned
// an empty function.
DataFileDialogs::SingleHook DataFileDialogs::openFileHook;
DataFileDialogs::MultiHook DataFileDialogs::openFilesHook;
DataFileDialogs::SingleHook DataFileDialogs::saveFileHook;

QString DataFileDialogs::getOpenFileName(
    QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
{
    if (openFileHook)
        return openFileHook(parent, caption, dir, filter);
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QStringList DataFileDialogs::getOpenFileNames(
    QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
{
    if (openFilesHook)
        return openFilesHook(parent, caption, dir, filter);
    return QFileDialog::getOpenFileNames(parent, caption, dir, filter);
}

QString DataFileDialogs::getSaveFileName(
    QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
{
    if (saveFileHook)
        return saveFileHook(parent, caption, dir, filter);
    return QFileDialog::getSaveFileName(parent, caption, dir, filter);
}
