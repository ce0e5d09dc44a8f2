/*
 * Defines the update client's logging category, enabled from debug level up.
 */
#include "UpdateLogging.h"

namespace TavrUpdate {

Q_LOGGING_CATEGORY(lcUpdateClient, "tavrupdate.client", QtDebugMsg)

} // namespace TavrUpdate
