/*
 * Shows release notes in a window that leaves the rest of the application usable. The notes are
 * already loaded when the constructor runs, so it only lays them out, together with the running
 * version and, if an address was given, a download button. The version of the notes and the
 * running version are separate, because the notes may describe a newer release.
 */
#include "WhatsNewDialog.h"

#include "DownloadOpener.h"
#include "NotesBrowser.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace TavrUpdate {

WhatsNewDialog::WhatsNewDialog(const QString &markdown, const QString &notesVersion,
    const QString &currentVersion, const QString &appName, QWidget *parent, const QUrl &downloadUrl)
    : QDialog(parent), m_downloadUrl(downloadUrl)
{
    setWindowTitle(tr("What's New in %1 %2").arg(appName, notesVersion));
    // The callers use show(), so the dialog stays open beside the main window.
    setModal(false);
    resize(520, 420);

    auto *layout = new QVBoxLayout(this);

    auto *heading = new QLabel(tr("What's new in %1 %2").arg(appName, notesVersion), this);
    heading->setObjectName(QStringLiteral("headingLabel"));
    QFont headingFont = heading->font();
    headingFont.setWeight(QFont::Bold);
    // A font sized in pixels reports -1 here and keeps its size.
    if (headingFont.pointSizeF() > 0)
        headingFont.setPointSizeF(headingFont.pointSizeF() + 2);
    heading->setFont(headingFont);
    layout->addWidget(heading);

    m_notesView = new NotesBrowser(this);
    m_notesView->setObjectName(QStringLiteral("notesView"));
    m_notesView->setMarkdown(markdown);
    // The stretch factor gives the notes the extra height when the dialog grows.
    layout->addWidget(m_notesView, 1);

    auto *bottom = new QHBoxLayout;
    auto *running = new QLabel(tr("You are running version %1").arg(currentVersion), this);
    running->setObjectName(QStringLiteral("runningVersionLabel"));
    running->setStyleSheet(QStringLiteral("color: gray; font-size: 11px;"));
    bottom->addWidget(running);
    bottom->addStretch();

    auto *buttons = new QDialogButtonBox(this);
    // An absent address arrives as an empty QUrl, which leaves Close as the only button.
    if (m_downloadUrl.isValid() && !m_downloadUrl.isEmpty()) {
        QPushButton *download
            = buttons->addButton(tr("Download %1").arg(notesVersion), QDialogButtonBox::AcceptRole);
        download->setObjectName(QStringLiteral("downloadButton"));
        // Handled through the button's own click; the box's accepted signal is not connected here.
        connect(download, &QPushButton::clicked, this, [this] {
            DownloadOpener::open(m_downloadUrl, this);
            accept();
        });
    }
    QPushButton *close = buttons->addButton(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("closeButton"));
    // The standard Close button has the reject role, so its click arrives as rejected. Calling
    // close() then also triggers the deletion that showDialog() requested with WA_DeleteOnClose.
    connect(buttons, &QDialogButtonBox::rejected, this, &WhatsNewDialog::close);
    bottom->addWidget(buttons);
    layout->addLayout(bottom);
}

WhatsNewDialog::~WhatsNewDialog() = default;

} // namespace TavrUpdate
