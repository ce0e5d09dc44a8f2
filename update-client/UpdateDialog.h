#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QUrl>

class QTextBrowser;

namespace TavrUpdate {

struct Artifact;

// "Update available": tells the user about a newer release, shows its notes
// when the manifest names them and opens the download in the browser. Modal;
// the caller shows it. A mandatory release has no Later button, but Escape
// and the window's close button still reject it.
class UpdateDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UpdateDialog)

public:
    UpdateDialog(const Artifact &artifact, const QString &currentVersion, const QString &appName,
        QWidget *parent = nullptr);
    ~UpdateDialog() override;

    QUrl downloadUrl() const { return m_downloadUrl; }

public slots:
    void onDownloadClicked();
    void onNotesReady(const QString &markdown);

private:
    QUrl m_downloadUrl;
    QPointer<QTextBrowser> m_notesView; // child of the dialog; null without notes
};

} // namespace TavrUpdate
