#pragma once

#include <QFont>
#include <QObject>
#include <QPalette>
#include <QString>

#include <functional>

class PreferencesRepository;

// Applies the light or dark palette (or the one the desktop asks for), keeps
// the process-wide font scale and re-fonts tagged widgets when it changes.
class ThemeManager final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ThemeManager)

public:
    // A fixed underlying type: a stored number outside the three names is
    // still a value of the type (and handled as one), not undefined behaviour.
    enum Theme : int { System = 0, Light = 1, Dark = 2 };
    Q_ENUM(Theme)

    // prefs is not owned and may be null (nothing is stored then).
    explicit ThemeManager(PreferencesRepository *prefs, QObject *parent = nullptr);
    ~ThemeManager() override;

    Theme theme() const { return m_theme; }

    // "light" and "dark" (exactly) select those themes; any other text System.
    void setTheme(const QString &text);
    void setTheme(ThemeManager::Theme theme);
    // Clamped to 70..160 percent.
    void setFontScale(int percent);

    static int fontScale();
    static QFont &baseFont();
    static QFont scaledFont();
    static QFont fontForRole(int role);
    static QFont monospaceFont();
    static QString themeToString(ThemeManager::Theme theme);

    static QPalette lightPalette();
    static QPalette darkPalette();

    // Whether the desktop asks for dark colours. Qt 6.4 has no colour-scheme
    // hint, so this asks the platform theme for its appearance and falls back
    // to light when it reports none. Tests replace the probe; an empty probe
    // restores the platform query.
    static bool systemPrefersDark();
    static void setSystemPrefersDarkProbe(std::function<bool()> probe);

    // Sets the process-wide scale without storing or applying anything, for
    // start-up before the manager exists.
    static void setProcessFontScale(int percent);

signals:
    void themeChanged(ThemeManager::Theme theme);
    void fontScaleChanged(int percent);

private:
    static void applyPalette(const QPalette &palette);
    static void refontTaggedWidgets();

    PreferencesRepository *m_prefs = nullptr;
    Theme m_theme = System;
};
