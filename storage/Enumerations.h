#pragma once

#include <QString>

// The ledger's enumerations. The integer values are stable: other code stores
// and compares them. Each has one stored text per value; writing a value
// outside the enumeration gives the fallback text, and reading a text that
// matches none exactly (case-sensitive) gives the fallback value.

enum class AccountType { Checking = 0, Savings = 1, CreditCard = 2, Cash = 3, Investment = 4, Other = 5 };

enum class Currency { USD = 0, EUR = 1, GBP = 2, CAD = 3, AUD = 4, JPY = 5 };

enum class CategoryType { Income = 0, Expense = 1, Transfer = 2 };

enum class Frequency {
    Daily = 0,
    Weekly = 1,
    Biweekly = 2,
    Monthly = 3,
    Quarterly = 4,
    SemiAnnual = 5,
    Annual = 6
};

enum class SyncStatus { Pending = 0, Synced = 1, Conflict = 2 };

// "checking", "savings", "credit_card", "cash", "investment", "other"; fallback "other".
QString accountTypeToString(AccountType type);
// Fallback AccountType::Other.
AccountType accountTypeFromString(const QString &text);

// "USD", "EUR", "GBP", "CAD", "AUD", "JPY"; fallback "USD".
QString currencyToString(Currency currency);
// Fallback Currency::USD.
Currency currencyFromString(const QString &text);

// "income", "expense", "transfer"; fallback "expense".
QString categoryTypeToString(CategoryType type);
// Fallback CategoryType::Expense.
CategoryType categoryTypeFromString(const QString &text);

// "daily", "weekly", "biweekly", "monthly", "quarterly", "semi_annual", "annual"; fallback "monthly".
QString frequencyToString(Frequency frequency);
// Fallback Frequency::Monthly.
Frequency frequencyFromString(const QString &text);

// "pending", "synced", "conflict"; fallback "pending".
QString syncStatusToString(SyncStatus status);
// Fallback SyncStatus::Pending.
SyncStatus syncStatusFromString(const QString &text);
