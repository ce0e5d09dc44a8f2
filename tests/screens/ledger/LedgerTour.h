#pragma once

#include "ScreenTour.h"

// The ledger windows over one account with a month of rows: reconciliation
// (and its new-transaction form), reconciliation history, search (plain and
// with its date range), payees and recurring transactions.
void ledgerTour(const TourSettings &settings, const TourStage::Visit &visit);
