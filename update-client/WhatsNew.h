#pragma once

#include <QString>

class QWidget;

namespace TavrUpdate {

struct ClientConfig;
struct StatusCallbacks;

// Once per version at start-up: fetches the running version's notes and,
// when there are some and `parent` still exists, shows them in a modeless,
// self-deleting What's New dialog. Silent when there are none. Returns at once.
void showCurrentReleaseNotes(const ClientConfig &config, const QString &appName, QWidget *parent);

// Help > What's New: the running version's notes, else those of a newer
// release the update check finds (with its download), else the status message
// "No release notes available for %1 %2" for 5000 ms. Returns at once.
void showWhatsNew(
    const ClientConfig &config, const QString &appName, QWidget *parent, const StatusCallbacks &callbacks);

} // namespace TavrUpdate
