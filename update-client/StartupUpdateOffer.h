#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace TavrUpdate {

struct Artifact;
class UpdateDialog;

// The start-up check's answer to updateAvailable. Shows a self-deleting
// update dialog over `parent` unless the user dismissed this (optional)
// version before, and calls `recordDismissed` with the offered version when
// the dialog closes, whichever button closed it. A mandatory release is never
// treated or recorded as dismissed, so it is offered again at the next start.
// Returns the dialog shown, or null.
UpdateDialog *offerUpdateAtStartup(const Artifact &artifact, const QString &currentVersion,
    const QString &appName, QWidget *parent, const QString &dismissedVersion,
    const std::function<void(const QString &version)> &recordDismissed);

} // namespace TavrUpdate
