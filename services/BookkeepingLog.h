#pragma once

#include <QLoggingCategory>

// Categories, recurring posting, reports, backup archive and sample data.
Q_DECLARE_LOGGING_CATEGORY(lcBookkeeping)
