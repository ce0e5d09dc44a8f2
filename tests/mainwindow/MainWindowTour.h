#pragma once

#include "ScreenTour.h"

// The main window over a small household ledger: the register (one-line and
// two-line), its row and column menus, the account list's menu, every menu
// of the menu bar, a status message, the boxes and dialogs the menus open
// (new and edit account, delete question, sharing, about, shortcuts), and
// the welcome and empty-state pages.
void mainWindowTour(const TourSettings &settings, const TourStage::Visit &visit);
