#pragma once

#include <QString>

namespace TavrUpdate {

struct Artifact;

// Rules for the version a user declined at start-up. The host stores the text
// (the preference "update_dismissed_version").
class UpdateDismissal final
{
public:
    // True when the offered release should not be shown at start-up: an
    // optional release whose version is not newer than the dismissed one. A
    // mandatory release is never treated as dismissed.
    static bool isDismissed(const Artifact &offered, const QString &dismissedVersion);
    // False for a mandatory release, which must be offered at every start.
    static bool mayRecord(const Artifact &offered);
};

} // namespace TavrUpdate
