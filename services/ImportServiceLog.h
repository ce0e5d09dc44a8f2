#pragma once

#include <QLoggingCategory>

// The import's log category, shared by its CSV and QIF halves.
Q_DECLARE_LOGGING_CATEGORY(lcImport)
