/*
 * Defines the logging category that the storage code's warnings go through.
 */
#include "StorageLog.h"

Q_LOGGING_CATEGORY(lcStorage, "tallyworth.storage")
