/*
 * Checks how ThemeManager turns a base font, a scale and a theme into the application's font and
 * palette, and how the style helpers tag and style single widgets. Every test gets a new database,
 * preferences repository and manager, but the base font, process scale and dark probe are static
 * and outlive them, so init() sets them again. The palette, the default locale and the week start
 * are process-wide as well: tests that check the palette choose a theme first, and the date edit
 * test puts back what it changed.
 */
#include "DatabaseFixture.h"
#include "FontRole.h"
#include "Money.h"
#include "PreferencesRepository.h"
#include "StyleHelpers.h"
#include "ThemeManager.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

class ThemeManagerTest final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void roleFonts_data();
    void roleFonts();
    void pixelSizedBaseFontCountsAsTenPoints();
    void fontScaleIsClampedAndStored_data();
    void fontScaleIsClampedAndStored();
    void themeTextSelectsTheme_data();
    void themeTextSelectsTheme();
    void systemThemeFollowsDesktopAppearance();
    void outOfRangeThemeKeepsPalette();
    void scaleChangeRefontsTaggedWidgets();
    void weightAndItalicSurviveScaleChange();
    void applyFontRoleWithWeightIgnoresNull();
    void primaryButtonStyleSheetText();
    void configureDateEditUsesLocaleAndWeekStart();

private:
    // Declared in order of dependence: the manager is given a plain pointer to the repository,
    // which works on the fixture's database. Reverse destruction therefore also ends the user
    // before what it uses.
    std::unique_ptr<DatabaseFixture> m_db;
    std::unique_ptr<PreferencesRepository> m_prefs;
    std::unique_ptr<ThemeManager> m_manager;
};

void ThemeManagerTest::initTestCase()
{
    TestEnvironment::pinLocaleAndTimeZone();
}

void ThemeManagerTest::init()
{
    m_db = std::make_unique<DatabaseFixture>();
    QVERIFY(m_db->isValid());
    m_prefs = std::make_unique<PreferencesRepository>(m_db->database());
    m_manager = std::make_unique<ThemeManager>(m_prefs.get());
    // The numbers expected below rest on these values: without them a test would start with the
    // scale or base font left by the one before.
    ThemeManager::setProcessFontScale(100);
    ThemeManager::baseFont() = QFont(QStringLiteral("Sans Serif"), 10);
    ThemeManager::setSystemPrefersDarkProbe({});
}

void ThemeManagerTest::cleanup()
{
    // From the user to the used: the manager goes before the preferences it points to, and those
    // before their database.
    m_manager.reset();
    m_prefs.reset();
    m_db.reset();
    // A test may have installed a probe that captures one of its own locals by reference; it must
    // not be called once that local is gone.
    ThemeManager::setSystemPrefersDarkProbe({});
}

// The scale is applied to the base first, then the role adds a fixed step: Small -2, Subtitle +1,
// SectionTitle +4, PageTitle +8, Display +14. So 10pt at 160 gives 16, and Display 16 + 14 = 30.
void ThemeManagerTest::roleFonts_data()
{
    QTest::addColumn<int>("basePoints");
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("role");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("weight");

    QTest::newRow("9pt body") << 9 << 100 << int(FontRole::Body) << 9 << int(QFont::Normal);
    QTest::newRow("9pt medium") << 9 << 100 << int(FontRole::BodyMedium) << 9 << int(QFont::Medium);
    QTest::newRow("9pt small") << 9 << 100 << int(FontRole::Small) << 7 << int(QFont::Normal);
    QTest::newRow("9pt subtitle") << 9 << 100 << int(FontRole::Subtitle) << 10 << int(QFont::Medium);
    QTest::newRow("9pt section") << 9 << 100 << int(FontRole::SectionTitle) << 13 << int(QFont::DemiBold);
    QTest::newRow("9pt page title") << 9 << 100 << int(FontRole::PageTitle) << 17 << int(QFont::DemiBold);
    QTest::newRow("9pt display") << 9 << 100 << int(FontRole::Display) << 23 << int(QFont::Bold);
    QTest::newRow("9pt monospace") << 9 << 100 << int(FontRole::Monospace) << 9 << int(QFont::Normal);
    // A number that matches no role falls back to the body font instead of failing.
    QTest::newRow("unknown role is body") << 9 << 100 << 42 << 9 << int(QFont::Normal);
    QTest::newRow("10pt at 70: body") << 10 << 70 << int(FontRole::Body) << 7 << int(QFont::Normal);
    // 10 at 70 percent is 7, and 7 - 2 would be 5; the result is held at 7.
    QTest::newRow("10pt at 70: small stays 7") << 10 << 70 << int(FontRole::Small) << 7 << int(QFont::Normal);
    QTest::newRow("10pt at 70: page title")
        << 10 << 70 << int(FontRole::PageTitle) << 15 << int(QFont::DemiBold);
    QTest::newRow("10pt at 160: display") << 10 << 160 << int(FontRole::Display) << 30 << int(QFont::Bold);
    // 9 * 115 / 100 is 10.35, and the fraction is dropped.
    QTest::newRow("9pt at 115 truncates") << 9 << 115 << int(FontRole::Body) << 10 << int(QFont::Normal);
}

void ThemeManagerTest::roleFonts()
{
    QFETCH(int, basePoints);
    QFETCH(int, scale);
    QFETCH(int, role);
    QFETCH(int, points);
    QFETCH(int, weight);

    ThemeManager::baseFont() = QFont(QStringLiteral("Sans Serif"), basePoints);
    ThemeManager::setProcessFontScale(scale);
    const QFont font = ThemeManager::fontForRole(role);
    QCOMPARE(font.pointSize(), points);
    QCOMPARE(int(font.weight()), weight);
    // Monospace is the one role here that leaves the base family; monospaceFont() has to be the
    // very same font, not merely a similar one.
    if (role == FontRole::Monospace) {
        QCOMPARE(font.family(), QStringLiteral("monospace"));
        QCOMPARE(font.styleHint(), QFont::Monospace);
        QCOMPARE(ThemeManager::monospaceFont(), font);
    } else {
        QCOMPARE(font.family(), QStringLiteral("Sans Serif"));
    }
}

// A font set in pixels reports a point size of -1, which cannot be scaled. It is counted as 10
// points whatever its pixel size: 10 * 120 / 100 = 12, and a section title adds 4 to make 16.
void ThemeManagerTest::pixelSizedBaseFontCountsAsTenPoints()
{
    QFont pixelFont(QStringLiteral("Sans Serif"));
    pixelFont.setPixelSize(20);
    ThemeManager::baseFont() = pixelFont;
    ThemeManager::setProcessFontScale(120);
    QCOMPARE(ThemeManager::scaledFont().pointSize(), 12);
    QCOMPARE(ThemeManager::fontForRole(FontRole::SectionTitle).pointSize(), 16);
}

// The accepted range is 70 to 160, both ends included; values outside are moved to the nearer end,
// not refused.
void ThemeManagerTest::fontScaleIsClampedAndStored_data()
{
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("applied");

    QTest::newRow("too large") << 200 << 160;
    QTest::newRow("too small") << 10 << 70;
    QTest::newRow("in range") << 130 << 130;
    QTest::newRow("lower bound") << 70 << 70;
}

void ThemeManagerTest::fontScaleIsClampedAndStored()
{
    QFETCH(int, requested);
    QFETCH(int, applied);

    // Both spies are attached before the call, since signals sent earlier would not be counted.
    QSignalSpy scaleSpy(m_manager.get(), &ThemeManager::fontScaleChanged);
    QSignalSpy themeSpy(m_manager.get(), &ThemeManager::themeChanged);
    m_manager->setFontScale(requested);

    QCOMPARE(ThemeManager::fontScale(), applied);
    QCOMPARE(m_prefs->value(QStringLiteral("fontScale")), QString::number(applied));
    // Storing the scale writes the theme along with it, although no theme was chosen in this test.
    QCOMPARE(m_prefs->value(QStringLiteral("theme")), QStringLiteral("system"));
    QCOMPARE(scaleSpy.count(), 1);
    QCOMPARE(scaleSpy.at(0).at(0).toInt(), applied);
    // A change of scale is announced as a theme change too, exactly once, so listeners to
    // themeChanged hear of it.
    QCOMPARE(themeSpy.count(), 1);
    // init() set a base of 10 points, so a request for 200 is applied as 160 and gives 16.
    QCOMPARE(QApplication::font().pointSize(), 10 * applied / 100);
}

void ThemeManagerTest::themeTextSelectsTheme_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("theme");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("dark");

    QTest::newRow("light") << QStringLiteral("light") << int(ThemeManager::Light) << QStringLiteral("light")
                           << false;
    QTest::newRow("dark") << QStringLiteral("dark") << int(ThemeManager::Dark) << QStringLiteral("dark")
                          << true;
    // The match is case-sensitive: "Dark" is not "dark", so it counts as unknown text and selects
    // the system theme, which is also what gets stored.
    QTest::newRow("capital Dark is system")
        << QStringLiteral("Dark") << int(ThemeManager::System) << QStringLiteral("system") << false;
    QTest::newRow("empty is system") << QString() << int(ThemeManager::System) << QStringLiteral("system")
                                     << false;
}

void ThemeManagerTest::themeTextSelectsTheme()
{
    QFETCH(QString, text);
    QFETCH(int, theme);
    QFETCH(QString, stored);
    QFETCH(bool, dark);

    // Pins the desktop to light, so the rows that end up as System expect the light palette on any
    // machine, even one with a dark desktop.
    ThemeManager::setSystemPrefersDarkProbe([] { return false; });
    QSignalSpy themeSpy(m_manager.get(), &ThemeManager::themeChanged);
    QSignalSpy prefSpy(m_prefs.get(), &PreferencesRepository::changed);
    m_manager->setTheme(text);

    QCOMPARE(int(m_manager->theme()), theme);
    QCOMPARE(m_prefs->value(QStringLiteral("theme")), stored);
    // One call stores one preference change, so listeners to the repository are not woken twice.
    QCOMPARE(prefSpy.count(), 1);
    QCOMPARE(themeSpy.count(), 1);
    QCOMPARE(themeSpy.at(0).at(0).value<ThemeManager::Theme>(), ThemeManager::Theme(theme));
    QCOMPARE(isDarkPalette(), dark);
    QCOMPARE(QApplication::palette().color(QPalette::Window),
        QColor(dark ? QStringLiteral("#0F1E19") : QStringLiteral("#FAFBFA")));
    // A palette keeps colours per group, so disabled text can be wrong while active text is right;
    // both are compared.
    QCOMPARE(QApplication::palette().color(QPalette::Disabled, QPalette::Text),
        QColor(dark ? QStringLiteral("#3A5A4A") : QStringLiteral("#A0B5A8")));
    QCOMPARE(QApplication::palette().color(QPalette::Active, QPalette::Text),
        QColor(dark ? QStringLiteral("#D8E8DF") : QStringLiteral("#1B2D26")));
}

void ThemeManagerTest::systemThemeFollowsDesktopAppearance()
{
    bool desktopDark = true;
    // Captured by reference, so changing the variable below changes what the probe answers next
    // time.
    ThemeManager::setSystemPrefersDarkProbe([&desktopDark] { return desktopDark; });
    m_manager->setTheme(ThemeManager::System);
    QVERIFY(isDarkPalette());
    QCOMPARE(QApplication::palette().color(QPalette::Highlight), QColor(QStringLiteral("#4DB6AC")));

    // The desktop is read again on the next application only.
    desktopDark = false;
    QVERIFY(isDarkPalette());
    // The scale is 100 already. Setting the same value still applies the theme again, and that is
    // what makes the probe run and turns the palette light.
    m_manager->setFontScale(100);
    QVERIFY(!isDarkPalette());
    QCOMPARE(m_prefs->value(QStringLiteral("theme")), QStringLiteral("system"));
}

// An unknown theme value is stored as "system" and still announced once, yet the palette in use
// stays as it was. Dark is set first, before the spy, so an unchanged palette can be told from the
// light one and the first signal is not counted.
void ThemeManagerTest::outOfRangeThemeKeepsPalette()
{
    m_manager->setTheme(ThemeManager::Dark);
    QSignalSpy themeSpy(m_manager.get(), &ThemeManager::themeChanged);
    m_manager->setTheme(static_cast<ThemeManager::Theme>(9));
    QVERIFY(isDarkPalette());
    QCOMPARE(m_prefs->value(QStringLiteral("theme")), QStringLiteral("system"));
    QCOMPARE(themeSpy.count(), 1);
}

void ThemeManagerTest::scaleChangeRefontsTaggedWidgets()
{
    ThemeManager::baseFont() = QFont(QStringLiteral("Sans Serif"), 10);
    m_manager->setFontScale(100);

    QLabel titled;
    applyFontRole(&titled, FontRole::PageTitle);
    QCOMPARE(titled.property("tavrFontRole").toInt(), int(FontRole::PageTitle));
    // 10 points at 100 percent plus the 8 of a page title.
    QCOMPARE(titled.font().pointSize(), 18);

    // The two labels without a role tag: one has no font of its own and follows the application
    // font, the other was given 21 points and must keep them.
    QLabel inherited;
    QLabel explicitFont;
    explicitFont.setFont(QFont(QStringLiteral("Sans Serif"), 21));
    // Any style sheet, even one only for a colour, fixes the font it found.
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    auto *coloured = new QLabel(QStringLiteral("Previous Balance"), &window);
    coloured->setStyleSheet(QStringLiteral("color: gray;"));
    layout->addWidget(coloured);
    // Shown so that the style sheet really takes hold of the label's font; the starting size of 10
    // is checked before the scale moves.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(coloured->font().pointSize(), 10);

    m_manager->setFontScale(150);
    // Waits instead of comparing at once, as the new font need not have arrived when
    // setFontScale() returns.
    QTRY_COMPARE(coloured->font().pointSize(), 15);
    QCOMPARE(titled.font().pointSize(), 15 + 8);
    QCOMPARE(titled.font().weight(), QFont::DemiBold);
    // The application font reaches widgets without a font of their own
    // through a posted event.
    QTRY_COMPARE(inherited.font().pointSize(), 15);
    QCOMPARE(explicitFont.font().pointSize(), 21);
}

// The weight and italic kept as widget properties must be used again whenever fonts are rebuilt
// from the role. At 130 percent the base is 13, so Body is 13, Small 13 - 2 = 11 and SectionTitle
// 13 + 4 = 17.
void ThemeManagerTest::weightAndItalicSurviveScaleChange()
{
    QLabel bold;
    // Set as bare properties, without the helper: the font checked later can then come only from
    // the scale change reading the tags.
    bold.setProperty("tavrFontRole", int(FontRole::Body));
    bold.setProperty("tavrFontWeight", 700);

    QLabel italicMemo;
    italicMemo.setProperty("tavrFontRole", int(FontRole::Small));
    italicMemo.setProperty("tavrFontItalic", true);

    QLabel sectionBold;
    applyFontRoleWithWeight(&sectionBold, FontRole::SectionTitle, 700);
    QCOMPARE(sectionBold.property("tavrFontWeight").toInt(), 700);
    QCOMPARE(sectionBold.font().weight(), QFont::Bold);

    QLabel sectionPlain;
    applyFontRole(&sectionPlain, FontRole::SectionTitle);
    // Overwrites the font but leaves the role tag, so the next scale change replaces both the 5
    // points and the black weight.
    sectionPlain.setFont(QFont(QStringLiteral("Sans Serif"), 5, QFont::Black));

    m_manager->setFontScale(130);

    QCOMPARE(bold.font().pointSize(), 13);
    QCOMPARE(bold.font().weight(), QFont::Bold);
    QCOMPARE(italicMemo.font().pointSize(), 11);
    QVERIFY(italicMemo.font().italic());
    QCOMPARE(sectionBold.font().pointSize(), 17);
    QCOMPARE(sectionBold.font().weight(), QFont::Bold);
    // Tagged without a weight: the role's own weight comes back.
    QCOMPARE(sectionPlain.font().pointSize(), 17);
    QCOMPARE(sectionPlain.font().weight(), QFont::DemiBold);
}

void ThemeManagerTest::applyFontRoleWithWeightIgnoresNull()
{
    // Passing means returning from both calls without touching the null widget.
    applyFontRoleWithWeight(nullptr, FontRole::Body, 700);
    applyFontRole(nullptr, FontRole::Body);
    QLabel untouched;
    // An invalid property means it was never set; reading it as a number would give 0, which could
    // be mistaken for a role.
    QVERIFY(!untouched.property("tavrFontRole").isValid());
}

void ThemeManagerTest::primaryButtonStyleSheetText()
{
    // A window made as small as it goes still shows the whole text of a
    // button with this sheet: the sheet sets no minimum below what the text
    // needs.
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    auto *button = new QPushButton(QStringLiteral("Jetzt synchronisieren"), &window);
    button->setStyleSheet(primaryButtonStyleSheet());
    layout->addWidget(button);
    layout->addWidget(new QPushButton(QStringLiteral("Vollständige Synchronisierung erzwingen"), &window));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The layout's minimum size stops the window well before one pixel, leaving the buttons as
    // narrow as the layout allows.
    window.resize(1, 1);
    QCoreApplication::processEvents();
    QVERIFY2(button->width() >= button->sizeHint().width(),
        qPrintable(QStringLiteral("%1 of %2 px").arg(button->width()).arg(button->sizeHint().width())));

    // Compared character by character, so the double spaces between the declarations are part of
    // the expected text.
    QCOMPARE(primaryButtonStyleSheet(),
        QStringLiteral("QPushButton {  background-color: #00897B;  color: white;  border: none;  "
                       "border-radius: 4px;  padding: 6px 16px;  font-weight: 600;}"
                       "QPushButton:hover {  background-color: #00796B;}"
                       "QPushButton:pressed {  background-color: #004D40;}"));
}

void ThemeManagerTest::configureDateEditUsesLocaleAndWeekStart()
{
    // A default-constructed QLocale is the current default, so this keeps the one to put back at
    // the end.
    const QLocale previous;
    const int previousWeekStart = weekStartDay();

    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    // Days count as in Qt::DayOfWeek, 1 for Monday to 7 for Sunday. weekStartDay() returns a
    // reference, so assigning changes the setting for the whole process.
    weekStartDay() = 7;
    QDateEdit before;
    configureDateEdit(&before);

    weekStartDay() = 1;
    QDateEdit after;
    // Set before configuring, to show that the new format and calendar leave the date alone.
    after.setDate(QDate(2024, 3, 7));
    configureDateEdit(&after);

    QCOMPARE(after.displayFormat(), QStringLiteral("dd/MM/yyyy"));
    QCOMPARE(after.text(), QStringLiteral("07/03/2024"));
    QCOMPARE(after.date(), QDate(2024, 3, 7));
    QVERIFY(after.calendarPopup());
    QVERIFY(after.calendarWidget());
    // The edit owns the calendar (through its popup frame).
    bool ownedByEdit = false;
    for (QObject *owner = after.calendarWidget()->parent(); owner; owner = owner->parent())
        ownedByEdit = ownedByEdit || owner == &after;
    QVERIFY(ownedByEdit);
    QCOMPARE(after.calendarWidget()->firstDayOfWeek(), Qt::Monday);
    // The week start is read when an edit is configured: the first one keeps Sunday although the
    // setting has since become Monday.
    QCOMPARE(before.calendarWidget()->firstDayOfWeek(), Qt::Sunday);

    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QDateEdit american;
    configureDateEdit(&american);
    // No padding for day and month in this locale, but still a four-digit year.
    QCOMPARE(american.displayFormat(), QStringLiteral("M/d/yyyy"));

    QLocale::setDefault(previous);
    weekStartDay() = previousWeekStart;
}

QTEST_MAIN(ThemeManagerTest)
#include "tst_thememanager.moc"
