#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QUrl>

class QTextBrowser;

namespace TavrUpdate {

// Shows one release's notes, with a "Download <version>" button when a
// download address is given. Not modal; the caller shows it.
class WhatsNewDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WhatsNewDialog)

public:
    WhatsNewDialog(const QString &markdown, const QString &notesVersion, const QString &currentVersion,
        const QString &appName, QWidget *parent = nullptr, const QUrl &downloadUrl = QUrl());
    ~WhatsNewDialog() override;

    QUrl downloadUrl() const { return m_downloadUrl; }

private:
    QPointer<QTextBrowser> m_notesView; // child of the dialog
    QUrl m_downloadUrl;
};

} // namespace TavrUpdate
