/*
 * Converts the ledger's enumerations to and from their stored texts. Each enumeration has one
 * table of texts that serves both directions: writing uses the enum value as the index, and
 * reading searches for the text and returns its position. A table's order must therefore match the
 * values in the header.
 */
#include "Enumerations.h"

#include <QLatin1StringView>

#include <array>
#include <iterator>

namespace {

// Builds the QString copies once per table, since each caller keeps the result in a function-local
// static; later writes hand out shared copies without converting the text again.
template<std::size_t N> std::array<QString, N> sharedTexts(const std::array<QLatin1StringView, N> &texts)
{
    std::array<QString, N> strings;
    for (std::size_t i = 0; i < N; ++i)
        strings[i] = QString(texts[i]);
    return strings;
}

// Returns shared copies: these run for every row written.
template<typename Enum, std::size_t N>
QString toText(const std::array<QString, N> &texts, Enum value, Enum fallback)
{
    const int index = static_cast<int>(value);
    // A value cast from a stray integer may lie outside the table: AccountType 2 gives
    // "credit_card", while 9 gives the text of the fallback Other, at index 5. The fallback itself
    // is not checked and must be a real enum value.
    if (index < 0 || index >= static_cast<int>(N))
        return texts[static_cast<std::size_t>(fallback)];
    return texts[static_cast<std::size_t>(index)];
}

// An unknown text is not kept: reading "gold" as an account type gives Other, and writing that
// value back stores "other".
template<typename Enum, std::size_t N>
Enum fromText(const std::array<QLatin1StringView, N> &texts, const QString &text, Enum fallback)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (text == texts[i]) // exact and case-sensitive
            return static_cast<Enum>(i);
    }
    return fallback;
}

// A new text goes at the position equal to its new enum value, at the end; one inserted in the
// middle would shift every text after it away from its value.
constexpr std::array<QLatin1StringView, 6> accountTypeTexts { QLatin1StringView("checking"),
    QLatin1StringView("savings"), QLatin1StringView("credit_card"), QLatin1StringView("cash"),
    QLatin1StringView("investment"), QLatin1StringView("other") };

constexpr std::array<QLatin1StringView, 6> currencyTexts { QLatin1StringView("USD"), QLatin1StringView("EUR"),
    QLatin1StringView("GBP"), QLatin1StringView("CAD"), QLatin1StringView("AUD"), QLatin1StringView("JPY") };

constexpr std::array<QLatin1StringView, 3> categoryTypeTexts { QLatin1StringView("income"),
    QLatin1StringView("expense"), QLatin1StringView("transfer") };

constexpr std::array<QLatin1StringView, 7> frequencyTexts { QLatin1StringView("daily"),
    QLatin1StringView("weekly"), QLatin1StringView("biweekly"), QLatin1StringView("monthly"),
    QLatin1StringView("quarterly"), QLatin1StringView("semi_annual"), QLatin1StringView("annual") };

constexpr std::array<QLatin1StringView, 3> syncStatusTexts { QLatin1StringView("pending"),
    QLatin1StringView("synced"), QLatin1StringView("conflict") };

} // namespace

QString accountTypeToString(AccountType type)
{
    static const auto strings = sharedTexts(accountTypeTexts);
    return toText(strings, type, AccountType::Other);
}

AccountType accountTypeFromString(const QString &text)
{
    return fromText(accountTypeTexts, text, AccountType::Other);
}

QString currencyToString(Currency currency)
{
    static const auto strings = sharedTexts(currencyTexts);
    return toText(strings, currency, Currency::USD);
}

Currency currencyFromString(const QString &text)
{
    return fromText(currencyTexts, text, Currency::USD);
}

QString categoryTypeToString(CategoryType type)
{
    static const auto strings = sharedTexts(categoryTypeTexts);
    return toText(strings, type, CategoryType::Expense);
}

CategoryType categoryTypeFromString(const QString &text)
{
    return fromText(categoryTypeTexts, text, CategoryType::Expense);
}

QString frequencyToString(Frequency frequency)
{
    static const auto strings = sharedTexts(frequencyTexts);
    return toText(strings, frequency, Frequency::Monthly);
}

Frequency frequencyFromString(const QString &text)
{
    return fromText(frequencyTexts, text, Frequency::Monthly);
}

QString syncStatusToString(SyncStatus status)
{
    static const auto strings = sharedTexts(syncStatusTexts);
    return toText(strings, status, SyncStatus::Pending);
}

SyncStatus syncStatusFromString(const QString &text)
{
    return fromText(syncStatusTexts, text, SyncStatus::Pending);
}
