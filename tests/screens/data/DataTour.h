#pragma once

#include "ScreenTour.h"

// The import window (CSV and QIF files chosen, a summary of an import and of
// one that wrote nothing) and the reports window on every tab, with the
// custom period and the custom comparison, over dollar and yen accounts.
void dataTour(const TourSettings &settings, const TourStage::Visit &visit);
