/*
 * Defines the sync logging category once; Qt filter rules match its name string.
 */
#include "SyncLog.h"

Q_LOGGING_CATEGORY(lcSync, "tallyworth.sync")
