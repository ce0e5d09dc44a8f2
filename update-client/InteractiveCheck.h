#pragma once

#include <QString>

class QWidget;

namespace TavrUpdate {

struct ClientConfig;
struct StatusCallbacks;

// Check for Updates: runs one check and reports its outcome through the
// callbacks ("%1 is up to date (version %2)", "Update check failed: %1", each
// for 5000 ms) or opens the update dialog over `parent` for a newer release.
// Returns at once; consults and records no dismissed version.
void runInteractiveCheck(
    const ClientConfig &config, const QString &appName, QWidget *parent, const StatusCallbacks &callbacks);

} // namespace TavrUpdate
