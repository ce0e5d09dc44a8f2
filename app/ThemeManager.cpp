/*
 * Turns a theme choice and a percentage into an application-wide palette and font. setTheme()
 * picks the palette, applies it together with the scaled font, stores the theme's name and
 * signals. setFontScale() runs through setTheme() again and then re-fonts the widgets that carry a
 * role property, since a font of their own hides the application font. The scale, base font and
 * dark probe are function-local statics, so all managers share them and the static functions work
 * without a manager.
 */
#include "ThemeManager.h"

#include "FontRole.h"
#include "PreferencesRepository.h"
#include "ReadableStyle.h"

#include <QApplication>
#include <QColor>
#include <QVariant>
#include <QWidget>

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformtheme.h>

#include <algorithm>

namespace {

constexpr int minimumScale = 70;
constexpr int maximumScale = 160;

int &processScale()
{
    static int scale = 100;
    return scale;
}

std::function<bool()> &darkProbe()
{
    static std::function<bool()> probe;
    return probe;
}

int clampScale(int percent)
{
    return std::clamp(percent, minimumScale, maximumScale);
}

// Integer division rounds down: a base of 11 at 130 percent gives 1430 / 100 = 14. The lower bound
// of 1 matters for a tiny base, since 1 point at 70 percent would become 0, which Qt rejects as a
// point size.
int scaledPointSize()
{
    int base = ThemeManager::baseFont().pointSize();
    if (base <= 0)
        base = 10; // a pixel-sized font has no point size
    return std::max(1, base * processScale() / 100);
}

// One row holds both themes' colours, so a role added for one theme gets its counterpart in the
// same place.
struct PaletteEntry
{
    QPalette::ColorRole role;
    const char *light;
    const char *dark;
};

constexpr PaletteEntry paletteEntries[] = {
    { QPalette::Window, "#FAFBFA", "#0F1E19" },
    { QPalette::WindowText, "#1B2D26", "#D8E8DF" },
    { QPalette::Base, "#FFFFFF", "#152420" },
    { QPalette::AlternateBase, "#F2F7F4", "#1A2E28" },
    { QPalette::Text, "#1B2D26", "#D8E8DF" },
    { QPalette::Button, "#E0EBE5", "#1E3530" },
    { QPalette::ButtonText, "#1B2D26", "#D8E8DF" },
    { QPalette::Highlight, "#00897B", "#4DB6AC" },
    { QPalette::HighlightedText, "#FFFFFF", "#0F1E19" },
    { QPalette::ToolTipBase, "#FFFFFF", "#1E3530" },
    { QPalette::ToolTipText, "#1B2D26", "#D8E8DF" },
    { QPalette::PlaceholderText, "#6E8A7E", "#8FAF9F" },
    { QPalette::Mid, "#D8E0DB", "#2A4038" },
    { QPalette::Light, "#FFFFFF", "#2A4038" },
    { QPalette::Dark, "#9BB0A3", "#0A1510" },
};

constexpr PaletteEntry disabledEntries[] = {
    { QPalette::WindowText, "#A0B5A8", "#3A5A4A" },
    { QPalette::Text, "#A0B5A8", "#3A5A4A" },
    { QPalette::ButtonText, "#A0B5A8", "#3A5A4A" },
};

QPalette buildPalette(bool dark)
{
    QPalette palette;
    for (const PaletteEntry &entry : paletteEntries)
        palette.setBrush(entry.role, QColor(QLatin1String(dark ? entry.dark : entry.light)));
    // Must follow the loop above: setBrush() without a group fills the disabled group too and
    // would overwrite these colours.
    for (const PaletteEntry &entry : disabledEntries)
        palette.setBrush(
            QPalette::Disabled, entry.role, QColor(QLatin1String(dark ? entry.dark : entry.light)));
    return palette;
}

bool platformPrefersDark()
{
    // The platform theme comes from Qt's private headers, which carry no compatibility promise
    // between releases. A null theme counts as light.
    const QPlatformTheme *theme = QGuiApplicationPrivate::platformTheme();
    return theme && theme->appearance() == QPlatformTheme::Appearance::Dark;
}

} // namespace

ThemeManager::ThemeManager(PreferencesRepository *prefs, QObject *parent) : QObject(parent), m_prefs(prefs)
{ }

ThemeManager::~ThemeManager() = default;

void ThemeManager::setTheme(const QString &text)
{
    if (text == QLatin1String("light"))
        setTheme(Light);
    else if (text == QLatin1String("dark"))
        setTheme(Dark);
    else
        setTheme(System);
}

void ThemeManager::setTheme(ThemeManager::Theme theme)
{
    m_theme = theme;
    switch (theme) {
    case System:
        // The desktop is asked at this moment; a later change there takes effect with the next
        // setTheme() or setFontScale() call.
        applyPalette(systemPrefersDark() ? darkPalette() : lightPalette());
        break;
    case Light:
        applyPalette(lightPalette());
        break;
    case Dark:
        applyPalette(darkPalette());
        break;
    }
    // Stored before the signal, so a slot that reads the preference finds the new theme.
    if (m_prefs)
        m_prefs->set(QStringLiteral("theme"), themeToString(theme));
    emit themeChanged(theme);
}

// Stores and announces the clamped value: 200 is kept as 160. Going through setTheme() applies the
// application font, but also emits themeChanged for an unchanged theme, and its slots run before
// the tagged widgets have their new size.
void ThemeManager::setFontScale(int percent)
{
    setProcessFontScale(percent);
    if (m_prefs)
        m_prefs->set(QStringLiteral("fontScale"), QString::number(processScale()));
    setTheme(m_theme);
    refontTaggedWidgets();
    emit fontScaleChanged(processScale());
}

int ThemeManager::fontScale()
{
    return processScale();
}

void ThemeManager::setProcessFontScale(int percent)
{
    processScale() = clampScale(percent);
}

// Copied once, on first use, which applyPalette() reaches before it sets a scaled font. Reading
// the application font each time would compound the scale: 10 points at 150 percent give 15, and
// the next pass would give 22. The reference lets a caller replace the base.
QFont &ThemeManager::baseFont()
{
    static QFont font = QGuiApplication::font();
    return font;
}

QFont ThemeManager::scaledFont()
{
    QFont font = baseFont();
    font.setPointSize(scaledPointSize());
    return font;
}

// The steps between roles are added after scaling and so stay fixed in points. From a base of 10,
// Display is 24 at 100 percent and 15 + 14 = 29 at 150 percent. Small never drops below 7, and
// Body or an unknown number gets the plain scaled size.
QFont ThemeManager::fontForRole(int role)
{
    const int s = scaledPointSize();
    if (role == FontRole::Monospace)
        return monospaceFont();

    QFont font = baseFont();
    switch (role) {
    case FontRole::BodyMedium:
        font.setPointSize(s);
        font.setWeight(QFont::Medium);
        break;
    case FontRole::Small:
        font.setPointSize(std::max(s - 2, 7));
        break;
    case FontRole::Subtitle:
        font.setPointSize(s + 1);
        font.setWeight(QFont::Medium);
        break;
    case FontRole::SectionTitle:
        font.setPointSize(s + 4);
        font.setWeight(QFont::DemiBold);
        break;
    case FontRole::PageTitle:
        font.setPointSize(s + 8);
        font.setWeight(QFont::DemiBold);
        break;
    case FontRole::Display:
        font.setPointSize(s + 14);
        font.setWeight(QFont::Bold);
        break;
    default:
        font.setPointSize(s);
        break;
    }
    return font;
}

QFont ThemeManager::monospaceFont()
{
    QFont font(QStringLiteral("monospace"));
    font.setPointSize(scaledPointSize());
    // Steers font matching to a fixed-pitch face where no family has the name above.
    font.setStyleHint(QFont::Monospace, QFont::PreferDefault);
    return font;
}

QString ThemeManager::themeToString(ThemeManager::Theme theme)
{
    switch (theme) {
    case Light:
        return QStringLiteral("light");
    case Dark:
        return QStringLiteral("dark");
    case System:
        break;
    }
    // Reached for System and for numbers outside the enum, so the stored text is one that
    // setTheme() can read back.
    return QStringLiteral("system");
}

QPalette ThemeManager::lightPalette()
{
    return buildPalette(false);
}

QPalette ThemeManager::darkPalette()
{
    return buildPalette(true);
}

bool ThemeManager::systemPrefersDark()
{
    if (const auto &probe = darkProbe())
        return probe();
    return platformPrefersDark();
}

void ThemeManager::setSystemPrefersDarkProbe(std::function<bool()> probe)
{
    darkProbe() = std::move(probe);
}

void ThemeManager::applyPalette(const QPalette &palette)
{
    ReadableStyle::install();
    QApplication::setPalette(palette);
    // Widgets without a font of their own follow the scale through this.
    QApplication::setFont(scaledFont());
}

void ThemeManager::refontTaggedWidgets()
{
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget *widget : widgets) {
        // A widget with a style sheet (even one for a colour only) keeps the
        // font size it had when the sheet was set: set again, it takes the
        // new size.
        const QString sheet = widget->styleSheet();
        if (!sheet.isEmpty())
            widget->setStyleSheet(sheet);
        const QVariant role = widget->property("tavrFontRole");
        if (!role.isValid())
            continue;
        // Built anew from the role instead of resized from the current font, so rounding does not
        // add up over repeated changes. fontForRole() knows nothing of italics or an explicit
        // weight, so both are put back afterwards, the weight overriding the role's own.
        QFont font = fontForRole(role.toInt());
        if (widget->property("tavrFontItalic").toBool())
            font.setItalic(true);
        const QVariant weight = widget->property("tavrFontWeight");
        if (weight.isValid())
            font.setWeight(static_cast<QFont::Weight>(weight.toInt()));
        widget->setFont(font);
    }
}
