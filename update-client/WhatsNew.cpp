/*
 * Runs the two What's New flows, both built on asynchronous objects that delete themselves once
 * they have answered. Each starts with the notes of the running version; the start-up flow ends
 * quietly without them, while the menu flow goes on to an update check and the notes of the
 * release it finds. Fetchers and clients belong to the application object, not to the window, so
 * closing the window does not cut a flow short. The window is held through a QPointer and tested
 * before a dialog is shown.
 */
#include "WhatsNew.h"

#include "ReleaseNotesFetcher.h"
#include "StatusCallbacks.h"
#include "UpdateClient.h"
#include "UpdateClientConfig.h"
#include "WhatsNewDialog.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

namespace TavrUpdate {

namespace {

// Without a download address, as for the running version's own notes, the dialog gets no download
// button.
void showDialog(const QString &markdown, const QString &notesVersion, const QString &currentVersion,
    const QString &appName, QWidget *parent, const QUrl &downloadUrl = QUrl())
{
    auto *dialog = new WhatsNewDialog(markdown, notesVersion, currentVersion, appName, parent, downloadUrl);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}

// The What's New flow after the running version turned out to have no notes:
// look for a newer release and show its notes instead.
void showNewerReleaseNotes(const ClientConfig &config, const QString &appName,
    const QPointer<QWidget> &parent, const StatusCallbacks &callbacks)
{
    const QString currentVersion = config.currentVersion;
    const QString agentTag = config.appId;
    const int timeoutMs = config.requestTimeoutMs;
    // Shared by each way this flow can end without notes. It captures copies, because the signals
    // arrive after this function has returned. The status callbacks run even when the parent
    // window is gone, so they must remain callable until then.
    const auto reportNoNotes = [callbacks, appName, currentVersion] {
        callbacks.callIdle();
        callbacks.callMessage(
            QObject::tr("No release notes available for %1 %2").arg(appName, currentVersion), 5000);
    };

    // Every branch below must end in deleteLater() for the client, otherwise it lives until the
    // application exits.
    auto *client = new Client(config, QCoreApplication::instance());
    QObject::connect(client, &Client::updateAvailable, client,
        [client, parent, callbacks, appName, currentVersion, agentTag, timeoutMs, reportNoNotes](
            const Artifact &artifact) {
            // A newer release without a notes address leaves nothing to show, so the user gets the
            // same message as for no release.
            if (!artifact.releaseNotesUrl.isValid() || artifact.releaseNotesUrl.isEmpty()) {
                reportNoNotes();
                client->deleteLater();
                return;
            }
            auto *fetcher = new ReleaseNotesFetcher(
                artifact.releaseNotesUrl, agentTag, QCoreApplication::instance(), timeoutMs);
            // The artifact is captured by value, since the signal's reference does not last until
            // the notes arrive.
            QObject::connect(fetcher, &ReleaseNotesFetcher::notesReady, fetcher,
                [fetcher, client, parent, callbacks, appName, currentVersion, artifact](
                    const QString &markdown) {
                    // Called before the parent is tested, so the busy state ends even if the
                    // window was closed meanwhile.
                    callbacks.callIdle();
                    if (parent)
                        showDialog(markdown, artifact.version, currentVersion, appName, parent, artifact.url);
                    // Deferred deletion, because this lambda belongs to a connection of the
                    // fetcher and is still running.
                    fetcher->deleteLater();
                    client->deleteLater();
                });
            QObject::connect(
                fetcher, &ReleaseNotesFetcher::notesUnavailable, fetcher, [fetcher, client, reportNoNotes] {
                    reportNoNotes();
                    fetcher->deleteLater();
                    client->deleteLater();
                });
            fetcher->fetch();
        });
    QObject::connect(client, &Client::upToDate, client, [client, reportNoNotes] {
        reportNoNotes();
        client->deleteLater();
    });
    // The reason stays in the log of the check; the user only learns that
    // there are no notes.
    QObject::connect(client, &Client::checkFailed, client, [client, reportNoNotes] {
        reportNoNotes();
        client->deleteLater();
    });
    // Comes last because a configuration error emits checkFailed inside this call. The handler's
    // deleteLater() keeps the client alive until the call has returned.
    client->checkForUpdates();
}

} // namespace

void showCurrentReleaseNotes(const ClientConfig &config, const QString &appName, QWidget *parent)
{
    auto *fetcher = new ReleaseNotesFetcher(config, QCoreApplication::instance());
    // Becomes null when the window is destroyed during the download.
    const QPointer<QWidget> guardedParent(parent);
    const QString currentVersion = config.currentVersion;

    QObject::connect(fetcher, &ReleaseNotesFetcher::notesReady, fetcher,
        [fetcher, guardedParent, currentVersion, appName](const QString &markdown) {
            if (guardedParent)
                showDialog(markdown, currentVersion, currentVersion, appName, guardedParent);
            fetcher->deleteLater();
        });
    // No message here: the user did not ask for the notes at start-up.
    QObject::connect(
        fetcher, &ReleaseNotesFetcher::notesUnavailable, fetcher, [fetcher] { fetcher->deleteLater(); });
    fetcher->fetch();
}

void showWhatsNew(
    const ClientConfig &config, const QString &appName, QWidget *parent, const StatusCallbacks &callbacks)
{
    const QPointer<QWidget> guardedParent(parent);
    // Stays in effect across both stages. When the running version has no notes, the idle call is
    // left to showNewerReleaseNotes().
    callbacks.callBusy(QObject::tr("Loading release notes…"));

    auto *fetcher = new ReleaseNotesFetcher(config, QCoreApplication::instance());
    const QString currentVersion = config.currentVersion;
    QObject::connect(fetcher, &ReleaseNotesFetcher::notesReady, fetcher,
        [fetcher, guardedParent, currentVersion, appName, callbacks](const QString &markdown) {
            callbacks.callIdle();
            if (guardedParent)
                showDialog(markdown, currentVersion, currentVersion, appName, guardedParent);
            fetcher->deleteLater();
        });
    // The configuration is copied whole, as the second stage needs it after the caller's reference
    // may have ended.
    QObject::connect(fetcher, &ReleaseNotesFetcher::notesUnavailable, fetcher,
        [fetcher, config, appName, guardedParent, callbacks] {
            fetcher->deleteLater();
            showNewerReleaseNotes(config, appName, guardedParent, callbacks);
        });
    fetcher->fetch();
}

} // namespace TavrUpdate
