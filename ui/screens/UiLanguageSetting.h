#pragma once

#include <QString>

// The interface language choice in the per-user settings store ("ui/language":
// "system" or a two-letter code), read and written the way the application
// object does at start. The choice takes effect at the next start.
class UiLanguageSetting final
{
public:
    UiLanguageSetting() = delete;

    // The stored text unchanged, "system" when none is stored.
    static QString stored();
    static void store(const QString &code);
};
