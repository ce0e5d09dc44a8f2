#pragma once

#include "ScreenTour.h"

// Every dialog with a small ledger behind it: the account form (new, and an
// account with a dateless starting balance), transaction details and form,
// the split editor refusing a line, the recurring form (new, edit, memorize,
// without any account), the update dialog and What's New.
void dialogTour(const TourSettings &settings, const TourStage::Visit &visit);
