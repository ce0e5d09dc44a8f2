#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// The file dialogs of the import and reports screens. Each call goes to the
// QFileDialog static function unless a test has set the matching hook, so
// that tests never open a real dialog. The hooks get (parent, caption,
// directory or initial name, filter) and return what the dialog would.
class DataFileDialogs final
{
public:
    using SingleHook = std::function<QString(QWidget *, const QString &, const QString &, const QString &)>;
    using MultiHook
        = std::function<QStringList(QWidget *, const QString &, const QString &, const QString &)>;

    static QString getOpenFileName(
        QWidget *parent, const QString &caption, const QString &dir, const QString &filter);
    static QStringList getOpenFileNames(
        QWidget *parent, const QString &caption, const QString &dir, const QString &filter);
    static QString getSaveFileName(
        QWidget *parent, const QString &caption, const QString &dir, const QString &filter);

    static SingleHook openFileHook;
    static MultiHook openFilesHook;
    static SingleHook saveFileHook;
};
