/*
 * Defines the logging category object that the header only declares.
 */
#include "BookkeepingLog.h"

Q_LOGGING_CATEGORY(lcBookkeeping, "tallyworth.services")
