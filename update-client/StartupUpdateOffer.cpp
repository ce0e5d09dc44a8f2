/*
 * Decides whether a release found at start-up is shown, and connects the closing of its dialog to
 * the host's record of dismissed versions.
 */
#include "StartupUpdateOffer.h"

#include "Artifact.h"
#include "UpdateDialog.h"
#include "UpdateDismissal.h"

namespace TavrUpdate {

UpdateDialog *offerUpdateAtStartup(const Artifact &artifact, const QString &currentVersion,
    const QString &appName, QWidget *parent, const QString &dismissedVersion,
    const std::function<void(const QString &version)> &recordDismissed)
{
    if (UpdateDismissal::isDismissed(artifact, dismissedVersion))
        return nullptr;

    auto *dialog = new UpdateDialog(artifact, currentVersion, appName, parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    if (UpdateDismissal::mayRecord(artifact) && recordDismissed) {
        // Copied because the dialog closes long after this call, when the caller's artifact may be
        // gone.
        const QString offered = artifact.version;
        QObject::connect(dialog, &QDialog::finished, dialog,
            [recordDismissed, offered](int) { recordDismissed(offered); });
    }
    dialog->show();
    return dialog;
}

} // namespace TavrUpdate
