#pragma once

#include <QString>

// The per-user data folder: TALLYWORTH_DATA_DIR when set and non-empty, else
// the generic data location + "/Tavrin/Tallyworth". Created when missing.
QString dataDirectory();

// dataDirectory() + "/tallyworth.db".
QString databasePath();
