/*
 * Builds the dialog that offers a newer release and handles its download button. Everything is
 * laid out in the constructor, which also starts loading the notes when the artifact names a valid
 * address, so the dialog can appear before they arrive. The notes view then receives either the
 * text or a line saying there is none. Either button ends the dialog through accept() or reject(),
 * whose finished signal the start-up offer relies on.
 */
#include "UpdateDialog.h"

#include "Artifact.h"
#include "DownloadOpener.h"
#include "NotesBrowser.h"
#include "ReleaseNotesFetcher.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace TavrUpdate {

UpdateDialog::UpdateDialog(
    const Artifact &artifact, const QString &currentVersion, const QString &appName, QWidget *parent)
    : QDialog(parent), m_downloadUrl(artifact.url)
{
    setWindowTitle(tr("Update available"));
    // Makes show() block input to the parent window without blocking the calling code, as exec()
    // would.
    setModal(true);

    auto *layout = new QVBoxLayout(this);

    auto *heading = new QLabel(tr("A new version of %1 is available.").arg(appName), this);
    heading->setObjectName(QStringLiteral("headingLabel"));
    QFont headingFont = heading->font();
    headingFont.setWeight(QFont::Bold);
    // The point size is -1 for a font sized in pixels; the heading is then only made bold.
    if (headingFont.pointSizeF() > 0)
        headingFont.setPointSizeF(headingFont.pointSizeF() + 1);
    heading->setFont(headingFont);
    layout->addWidget(heading);

    auto *versions = new QLabel(
        tr("You have version %1. The latest version is %2.").arg(currentVersion, artifact.version), this);
    versions->setObjectName(QStringLiteral("versionLabel"));
    layout->addWidget(versions);

    const bool hasNotes = artifact.releaseNotesUrl.isValid() && !artifact.releaseNotesUrl.isEmpty();
    if (hasNotes) {
        m_notesView = new NotesBrowser(this);
        m_notesView->setObjectName(QStringLiteral("notesView"));
        // Visible as long as the view has no text, that is until the fetcher answers.
        m_notesView->setPlaceholderText(tr("Loading release notes…"));
        m_notesView->setMinimumHeight(150);
        layout->addWidget(m_notesView, 1);
    }

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *download = buttons->addButton(tr("Download"), QDialogButtonBox::AcceptRole);
    download->setObjectName(QStringLiteral("downloadButton"));
    // Enter starts the download.
    download->setDefault(true);
    // Without this button, the button box of a mandatory release has nothing that emits rejected.
    if (!artifact.mandatory) {
        QPushButton *later = buttons->addButton(tr("Later"), QDialogButtonBox::RejectRole);
        later->setObjectName(QStringLiteral("laterButton"));
    }
    connect(buttons, &QDialogButtonBox::accepted, this, &UpdateDialog::onDownloadClicked);
    connect(buttons, &QDialogButtonBox::rejected, this, &UpdateDialog::reject);
    layout->addWidget(buttons);

    if (hasNotes) {
        resize(520, 420);
        // The fetcher is a child of the dialog: notes that arrive after it
        // closed are dropped with it.
        auto *fetcher
            = new ReleaseNotesFetcher(artifact.releaseNotesUrl, QStringLiteral("update-dialog"), this);
        // Both signals are connected before fetch() is called, so no answer can be missed.
        connect(fetcher, &ReleaseNotesFetcher::notesReady, this, &UpdateDialog::onNotesReady);
        connect(fetcher, &ReleaseNotesFetcher::notesUnavailable, this, [this] {
            if (m_notesView)
                m_notesView->setMarkdown(tr("*Release notes are not available for this version.*"));
        });
        fetcher->fetch();
    }
}

UpdateDialog::~UpdateDialog() = default;

void UpdateDialog::onDownloadClicked()
{
    // Opened before accept(), while the dialog passed as parent is still on screen.
    DownloadOpener::open(m_downloadUrl, this);
    accept();
}

void UpdateDialog::onNotesReady(const QString &markdown)
{
    if (m_notesView)
        m_notesView->setMarkdown(markdown);
}

} // namespace TavrUpdate
