/*
 * Runs one user-requested update check without blocking. A heap-allocated client reports one of
 * three outcomes by signal; each handler ends the busy state, shows its result and schedules the
 * client's deletion. The handlers capture copies, because the caller's references may be gone when
 * the reply arrives.
 */
#include "InteractiveCheck.h"

#include "StatusCallbacks.h"
#include "UpdateClient.h"
#include "UpdateClientConfig.h"
#include "UpdateDialog.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

namespace TavrUpdate {

void runInteractiveCheck(
    const ClientConfig &config, const QString &appName, QWidget *parent, const StatusCallbacks &callbacks)
{
    // Parented to the application so the check outlives the menu action; it
    // deletes itself after its single outcome.
    auto *client = new Client(config, QCoreApplication::instance());
    // Becomes null if the window is destroyed during the check; the update dialog is then not
    // created.
    const QPointer<QWidget> guardedParent(parent);
    const QString currentVersion = config.currentVersion;

    callbacks.callBusy(QObject::tr("Checking for updates…"));

    QObject::connect(client, &Client::updateAvailable, client,
        [client, guardedParent, currentVersion, appName, callbacks](const Artifact &artifact) {
            callbacks.callIdle();
            if (guardedParent) {
                auto *dialog = new UpdateDialog(artifact, currentVersion, appName, guardedParent);
                dialog->setAttribute(Qt::WA_DeleteOnClose);
                dialog->show();
            }
            // Deferred, because this runs inside a signal the client itself is emitting.
            client->deleteLater();
        });
    QObject::connect(client, &Client::upToDate, client, [client, currentVersion, appName, callbacks] {
        callbacks.callIdle();
        callbacks.callMessage(
            QObject::tr("%1 is up to date (version %2)").arg(appName, currentVersion), 5000);
        client->deleteLater();
    });
    QObject::connect(client, &Client::checkFailed, client, [client, callbacks](const QString &reason) {
        callbacks.callIdle();
        callbacks.callMessage(QObject::tr("Update check failed: %1").arg(reason), 5000);
        client->deleteLater();
    });

    // Started last, so that the handlers are connected before an outcome can be signalled.
    client->checkForUpdates();
}

} // namespace TavrUpdate
