#pragma once

// Convenience header: every ledger record and enumeration.
#include "Account.h"
#include "Category.h"
#include "Enumerations.h"
#include "Reconciliation.h"
#include "RecurringTransaction.h"
#include "RegisterEntry.h"
#include "SplitLine.h"
#include "Transaction.h"
#include "TransactionSearchFilter.h"
