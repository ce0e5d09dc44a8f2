/*
 * Defines the logging category that the account client classes write to.
 */
#include "AccountLogging.h"

namespace TavrAccount {
Q_LOGGING_CATEGORY(lcAccount, "tavraccount.client")
} // namespace TavrAccount
