#pragma once

#include "ScreenTour.h"

// The preferences window (every page, signed out and signed in, with a
// deleted account to restore), the boxes of its backup actions and of a
// language change, the categories window and the category form.
void settingsTour(const TourSettings &settings, const TourStage::Visit &visit);
