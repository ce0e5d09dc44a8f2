/*
 * Decides when an earlier dismissal silences a start-up offer.
 */
#include "UpdateDismissal.h"

#include "Artifact.h"
#include "Version.h"

namespace TavrUpdate {

bool UpdateDismissal::isDismissed(const Artifact &offered, const QString &dismissedVersion)
{
    if (offered.mandatory || dismissedVersion.isEmpty())
        return false;
    // Dismissing 1.4.0 also silences 1.3.0, but 1.5.0 is shown again.
    return Version::parse(offered.version) <= Version::parse(dismissedVersion);
}

bool UpdateDismissal::mayRecord(const Artifact &offered)
{
    return !offered.mandatory;
}

} // namespace TavrUpdate
