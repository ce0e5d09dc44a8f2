/*
 * Defines the logging category under which register messages can be filtered.
 */
#include "RegisterLog.h"

Q_LOGGING_CATEGORY(lcRegister, "tallyworth.register")
