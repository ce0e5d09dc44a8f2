/*
 * Opens the settings window on a temporary ledger and checks what it shows at first, what it
 * stores when a choice changes, and what its account part says when signed out, signed in, or
 * after a failed sync. Each test starts the ledger, arranges stored values, process-wide state or
 * a fake server, and only then calls build(), so the window finds the arranged state when it is
 * constructed. Widgets are looked up by object name, which ties these tests to the names the
 * window gives them. The default locale, week start, font scale and stored language belong to the
 * whole process, so cleanup() puts them back after every data row.
 */
#include "SettingsScreen.h"

#include "DialogAnswerer.h"
#include "Money.h"
#include "PreferencesRepository.h"
#include "SettingsTestLedger.h"
#include "StyleHelpers.h"
#include "SyncEngine.h"
#include "ThemeManager.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

// Qt Test finds the private slots through the meta-object. A slot ending in _data supplies the
// rows for the slot of the same name, and init() and cleanup() run around each row, so every row
// gets its own ledger.
class TestSettingsScreen final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void themeSelection_data();
    void themeSelection();
    void fontScaleSelection_data();
    void fontScaleSelection();
    void weekStartSelection_data();
    void weekStartSelection();
    void choicesAreWrittenAtOnce();
    void themeChangeRepaintsTheOpenWindow_data();
    void themeChangeRepaintsTheOpenWindow();
    void languageChoice();
    void signedOutShowsOnlyTheStatus();
    void signedInNameFallbackAndOneFetch_data();
    void signedInNameFallbackAndOneFetch();
    void failedUserFetchIsNotRepeated();
    void lastSyncText_data();
    void lastSyncText();
    void errorLineOnlyInErrorState();

private:
    // Call this after the ledger has started, because the window is handed the ledger's state
    // object. A second call would construct the new window before the old one is destroyed.
    void build()
    {
        m_screen = std::make_unique<SettingsScreen>(m_ledger->state.get());
        m_screen->resize(500, 550);
    }
    // Gives null when no descendant has both this object name and this type. The tests use the
    // result without a null check, so the name must match the one set in the window exactly.
    template<typename T> T *child(const char *name) const
    {
        return m_screen->findChild<T *>(QString::fromLatin1(name));
    }
    // Borrowed from the ledger's state, so the pointer must not be kept beyond the reset of
    // m_ledger.
    PreferencesRepository *prefs() const { return m_ledger->state->preferencesRepository(); }

    // Declared before m_screen so that it is destroyed after it: members go in reverse order, and
    // the window holds a pointer into the ledger's state.
    std::unique_ptr<SettingsTestLedger> m_ledger;
    std::unique_ptr<SettingsScreen> m_screen;
    int m_weekStart = 0;
};

void TestSettingsScreen::initTestCase()
{
    // The expected texts depend on this: 14:07 UTC can be compared with "3/5/2026 2:07 PM" only
    // under a fixed locale and time zone.
    TestEnvironment::pinLocaleAndTimeZone();
    // Taken once, before any test has changed it. The function returns a reference to process-wide
    // state, which is why cleanup() can assign this value back through the same call.
    m_weekStart = weekStartDay();
}

void TestSettingsScreen::init()
{
    // The ledger is created but not started here, because the signed-in tests must first set up
    // their fake servers and pass them to startSignedIn().
    m_ledger = std::make_unique<SettingsTestLedger>();
    // The test-mode settings store outlives the temporary folders.
    QSettings(QStringLiteral("Tavrin"), QStringLiteral("Tallyworth")).remove(QStringLiteral("ui/language"));
}

void TestSettingsScreen::cleanup()
{
    // The window goes first, while the state it points to still exists.
    m_screen.reset();
    m_ledger.reset();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    weekStartDay() = m_weekStart;
    ThemeManager::setProcessFontScale(100);
    QSettings(QStringLiteral("Tavrin"), QStringLiteral("Tallyworth")).remove(QStringLiteral("ui/language"));
}

void TestSettingsScreen::themeSelection_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("default") << QString() << QStringLiteral("System Default");
    QTest::newRow("dark") << QStringLiteral("dark") << QStringLiteral("Dark");
    // Stored values are matched with regard to case: "Dark" is not "dark", so the window falls
    // back to the default entry.
    QTest::newRow("other case") << QStringLiteral("Dark") << QStringLiteral("System Default");
}

void TestSettingsScreen::themeSelection()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QVERIFY(m_ledger->start());
    // An empty column stands for no preference. The key is removed, not stored as empty text, so
    // that the last check can tell an absent preference from a present one.
    if (stored.isEmpty())
        QVERIFY(prefs()->remove(QStringLiteral("theme")));
    else
        QVERIFY(prefs()->set(QStringLiteral("theme"), stored));
    // Created after the setup has written its value, so it counts only what opening the window
    // writes. Filling a combo box and selecting its entry can emit change signals, and none of
    // them may reach the repository.
    QSignalSpy writes(prefs(), &PreferencesRepository::changed);
    build();
    QCOMPARE(child<QComboBox>("themeCombo")->currentText(), shown);
    QCOMPARE(writes.count(), 0);
    // Opening the window must neither store a default where there was none nor drop a value it
    // does not recognise, such as "Dark".
    QCOMPARE(prefs()->get(QStringLiteral("theme")).has_value(), !stored.isEmpty());
}

void TestSettingsScreen::fontScaleSelection_data()
{
    QTest::addColumn<int>("scale");
    QTest::addColumn<QString>("shown");
    // A scale without an entry of its own is not rounded to the nearest one: 120 is only 10 away
    // from 130, "Large", and still shows as "Default".
    QTest::newRow("120") << 120 << QStringLiteral("Default");
    QTest::newRow("70") << 70 << QStringLiteral("Default");
    QTest::newRow("130") << 130 << QStringLiteral("Large");
    QTest::newRow("85") << 85 << QStringLiteral("Small");
}

void TestSettingsScreen::fontScaleSelection()
{
    QFETCH(int, scale);
    QFETCH(QString, shown);
    QVERIFY(m_ledger->start());
    // Only the running process scale is set and no preference is written, so the row passes only
    // if the combo box reflects the scale in force.
    ThemeManager::setProcessFontScale(scale);
    build();
    QCOMPARE(child<QComboBox>("fontScaleCombo")->currentText(), shown);
}

void TestSettingsScreen::weekStartSelection_data()
{
    QTest::addColumn<QString>("stored"); // empty: no preference
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("shown");
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("US locale") << QString() << us << QStringLiteral("Sunday");
    QTest::newRow("German locale") << QString() << QLocale(QLocale::German, QLocale::Germany)
                                   << QStringLiteral("Monday");
    QTest::newRow("Egyptian locale") << QString() << QLocale(QLocale::Arabic, QLocale::Egypt)
                                     << QStringLiteral("Saturday");
    // The week start can be a day that the window shows as Sunday: a locale that begins on Friday
    // gets Sunday, while Saturday and Monday are shown as they are.
    QTest::newRow("Friday locale") << QString() << QLocale(QLocale::Divehi, QLocale::Maldives)
                                   << QStringLiteral("Sunday");
    // A stored day wins over the locale: the US week starts on Sunday, yet "1" shows Monday.
    QTest::newRow("stored Monday") << QStringLiteral("1") << us << QStringLiteral("Monday");
    // Text that is not a number must not select a stray entry, and the final check expects "abc"
    // to be still stored after the window has opened.
    QTest::newRow("stored text") << QStringLiteral("abc") << us << QStringLiteral("Sunday");
}

void TestSettingsScreen::weekStartSelection()
{
    QFETCH(QString, stored);
    QFETCH(QLocale, locale);
    QFETCH(QString, shown);
    QVERIFY(m_ledger->start());
    if (!stored.isEmpty())
        QVERIFY(prefs()->set(QStringLiteral("weekStartDay"), stored));
    // Must come before build(), since the rows without a preference expect the window to follow
    // the default locale.
    QLocale::setDefault(locale);
    // Locale data comes with the Qt build, so the Friday row is skipped when that data disagrees.
    // The tag is a plain C string; comparing it with a QByteArray compares the characters, not the
    // addresses.
    if (QTest::currentDataTag() == QByteArray("Friday locale") && locale.firstDayOfWeek() != Qt::Friday)
        QSKIP("This Qt build has no locale whose week starts on Friday");
    build();
    QCOMPARE(child<QComboBox>("weekStartCombo")->currentText(), shown);
    // An absent preference reads as an empty string here, so the rows without one also prove that
    // the day derived from the locale is shown but not saved.
    QCOMPARE(prefs()->get(QStringLiteral("weekStartDay")).value_or(QString()), stored);
}

void TestSettingsScreen::choicesAreWrittenAtOnce()
{
    QVERIFY(m_ledger->start());
    build();
    // Chosen by position, which also fixes the order of the entries: the third must be the dark
    // theme and, below, the fourth font size must be 130. Each choice is checked twice, as a
    // stored preference and as the value in force.
    child<QComboBox>("themeCombo")->setCurrentIndex(2);
    QCOMPARE(prefs()->value(QStringLiteral("theme")), QStringLiteral("dark"));
    QCOMPARE(m_ledger->state->themeManager()->theme(), ThemeManager::Dark);

    child<QComboBox>("fontScaleCombo")->setCurrentIndex(3);
    QCOMPARE(prefs()->value(QStringLiteral("fontScale")), QStringLiteral("130"));
    QCOMPARE(ThemeManager::fontScale(), 130);

    auto *week = child<QComboBox>("weekStartCombo");
    // Looked up by the entry's data, not its position. The number 1 is stored as the text "1" but
    // applied to weekStartDay() as a number.
    week->setCurrentIndex(week->findData(1));
    QCOMPARE(prefs()->value(QStringLiteral("weekStartDay")), QStringLiteral("1"));
    QCOMPARE(weekStartDay(), 1);

    // Started after the combo box choices so that it counts the check boxes alone: two switched on
    // and one switched off again make three signals, one for each change.
    QSignalSpy changed(prefs(), &PreferencesRepository::changed);
    child<QCheckBox>("twoLineCheck")->setChecked(true);
    child<QCheckBox>("newestFirstCheck")->setChecked(true);
    QCOMPARE(prefs()->value(QStringLiteral("registerTwoLine")), QStringLiteral("1"));
    QCOMPARE(prefs()->value(QStringLiteral("registerNewestFirst")), QStringLiteral("1"));
    child<QCheckBox>("twoLineCheck")->setChecked(false);
    QCOMPARE(prefs()->value(QStringLiteral("registerTwoLine")), QStringLiteral("0"));
    QCOMPARE(changed.count(), 3);
    // The signal's first argument is the key that changed, and the last change was the two-line
    // box being cleared.
    QCOMPARE(changed.last().at(0).toString(), QStringLiteral("registerTwoLine"));

    // A second window reads what the first wrote.
    SettingsScreen again(m_ledger->state.get());
    // This window is a local variable, so it is gone before cleanup() drops the state it points
    // to.
    QVERIFY(again.findChild<QCheckBox *>(QStringLiteral("newestFirstCheck"))->isChecked());
    QCOMPARE(
        again.findChild<QComboBox *>(QStringLiteral("themeCombo"))->currentText(), QStringLiteral("Dark"));
}

void TestSettingsScreen::themeChangeRepaintsTheOpenWindow_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("divider");
    // Both colours belong to the theme being switched to. A window that kept its light style would
    // still have #F0F4F2 behind the page list instead of #152420.
    QTest::newRow("light to dark") << QStringLiteral("light") << QStringLiteral("dark") << QStringLiteral("#152420")
                                   << QStringLiteral("#2A4038");
    QTest::newRow("dark to light") << QStringLiteral("dark") << QStringLiteral("light") << QStringLiteral("#F0F4F2")
                                   << QStringLiteral("#D8E0DB");
}

void TestSettingsScreen::themeChangeRepaintsTheOpenWindow()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, panel);
    QFETCH(QString, divider);
    QVERIFY(m_ledger->start());
    // Set before build(), so that the window gets its first styles from the old theme and has
    // something to change.
    m_ledger->state->themeManager()->setTheme(from);
    build();
    m_screen->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_screen.get()));

    // Chosen in the window itself, as a user does.
    auto *theme = child<QComboBox>("themeCombo");
    theme->setCurrentIndex(theme->findData(to));
    // Checks the palette switch itself first, so that a failure further down points to widgets
    // that were not restyled.
    QVERIFY(isDarkPalette() == (to == QLatin1String("dark")));

    const QString pages = child<QListWidget>("categoryList")->styleSheet();
    QVERIFY2(pages.contains(QStringLiteral("background: %1;").arg(panel)), qPrintable(pages));
    const QList<QFrame *> frames = m_screen->findChildren<QFrame *>();
    int dividers = 0;
    for (const QFrame *frame : frames) {
        // QLabel and other widgets derive from QFrame and are found too, so only horizontal lines
        // are taken as dividers.
        if (frame->frameShape() != QFrame::HLine)
            continue;
        ++dividers;
        QCOMPARE(frame->styleSheet(), QStringLiteral("color: %1;").arg(divider));
    }
    // Without this a window with no dividers would pass, because the loop would have compared
    // nothing.
    QVERIFY(dividers > 0);
    // The page icons are drawn in the new palette's colour as well.
    const QImage icon
        = child<QListWidget>("categoryList")->item(1)->icon().pixmap(20, 20).toImage();
    const QColor expected(to == QLatin1String("dark") ? QStringLiteral("#8FAF9F") : QStringLiteral("#4A6358"));
    // One fully opaque pixel in the expected colour is enough. The edges of a smoothed drawing are
    // partly transparent and are passed over, and an empty image fails because the loops never
    // run.
    bool drawnInIt = false;
    for (int y = 0; y < icon.height() && !drawnInIt; ++y) {
        for (int x = 0; x < icon.width() && !drawnInIt; ++x) {
            const QColor pixel = icon.pixelColor(x, y);
            drawnInIt = pixel.alpha() == 255 && pixel.rgb() == expected.rgb();
        }
    }
    QVERIFY(drawnInIt);
}

void TestSettingsScreen::languageChoice()
{
    QVERIFY(m_ledger->start());
    // The language is kept in QSettings, not among the ledger's preferences, and has to be there
    // before the window is built.
    QSettings(QStringLiteral("Tavrin"), QStringLiteral("Tallyworth"))
        .setValue(QStringLiteral("ui/language"), QStringLiteral("fr"));
    build();
    auto *language = child<QComboBox>("languageCombo");
    QCOMPARE(language->currentText(), QStringLiteral("Français"));

    // Choosing another language stores it and says when it applies.
    DialogAnswerer answerer;
    // Armed before the choice is made, because the message appears and is answered while
    // setCurrentIndex() runs; answered() is checked right after it.
    answerer.pressNext(QMessageBox::Ok);
    language->setCurrentIndex(language->findData(QStringLiteral("de")));
    QVERIFY(answerer.answered());
    QCOMPARE(answerer.lastTitle(), QStringLiteral("Language Changed"));
    QCOMPARE(answerer.lastText(),
        QStringLiteral("The new language will take effect the next time you start Tavrin Tallyworth."));
    QCOMPARE(QSettings(QStringLiteral("Tavrin"), QStringLiteral("Tallyworth"))
                 .value(QStringLiteral("ui/language"))
                 .toString(),
        QStringLiteral("de"));

    // A second window shows what is stored now.
    SettingsScreen other(m_ledger->state.get());
    QCOMPARE(other.findChild<QComboBox *>(QStringLiteral("languageCombo"))->currentText(),
        QStringLiteral("Deutsch"));

    // Choosing the language that is already stored says nothing.
    QSettings(QStringLiteral("Tavrin"), QStringLiteral("Tallyworth"))
        .setValue(QStringLiteral("ui/language"), QStringLiteral("ja"));
    // "ja" was stored behind the window's back while its combo box still showed German. Selecting
    // Japanese is therefore a real change of entry, but one that matches the stored value, so no
    // message may come.
    DialogAnswerer silent;
    silent.pressNext(QMessageBox::Ok, 300);
    language->setCurrentIndex(language->findData(QStringLiteral("ja")));
    // Waits for either outcome, so that an unexpected message is still pressed away instead of
    // holding up the run; the next check then accepts only the timeout.
    QTRY_VERIFY_WITH_TIMEOUT(silent.timedOut() || silent.answered(), 2000);
    QVERIFY(silent.timedOut());
}

void TestSettingsScreen::signedOutShowsOnlyTheStatus()
{
    QVERIFY(m_ledger->start());
    build();
    m_screen->refresh();
    const QString status = child<QLabel>("syncStatusLabel")->text();
    QVERIFY(status.startsWith(QStringLiteral("Not signed in.<br>Sign in via File")));
    // The window is not shown in this test, so isVisible() would be false for every child.
    // isHidden() tells whether the widget itself was hidden.
    QVERIFY(child<QLabel>("lastSyncLabel")->isHidden());
    QVERIFY(child<QWidget>("syncButtonsWidget")->isHidden());
    QVERIFY(child<QWidget>("deletedAccountsWidget")->isHidden());
    QVERIFY(child<QLabel>("versionLabel")->text().startsWith(QStringLiteral("Version ")));
}

void TestSettingsScreen::signedInNameFallbackAndOneFetch_data()
{
    QTest::addColumn<QString>("displayName");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("shownAfterFetch");
    QTest::newRow("display name") << QStringLiteral("Ada") << QStringLiteral("ada@example.com")
                                  << QStringLiteral("Ada");
    QTest::newRow("e-mail") << QString() << QStringLiteral("ada@example.com")
                            << QStringLiteral("ada@example.com");
    // The status label holds rich text, as its b and br tags show, so a name has to be escaped or
    // its markup would be applied instead of displayed.
    QTest::newRow("markup in name") << QStringLiteral("<i>Ada</i>") << QString()
                                    << QStringLiteral("&lt;i&gt;Ada&lt;/i&gt;");
    // With neither a name nor an e-mail the user id remains, and this is the row in which the
    // second refresh fetches again.
    QTest::newRow("neither") << QString() << QString() << QStringLiteral("user-1");
}

void TestSettingsScreen::signedInNameFallbackAndOneFetch()
{
    QFETCH(QString, displayName);
    QFETCH(QString, email);
    QFETCH(QString, shownAfterFetch);
    FakeAccountService service;
    QVERIFY(service.start());
    // Shares the account service's HTTP server under its own path. Being declared later, it is
    // destroyed before the service that owns that server.
    SyncTestServer sync(&service.server(), QStringLiteral("/sync"));
    service.displayName = displayName;
    service.email = email;
    QVERIFY(m_ledger->startSignedIn(service, sync));
    build();
    const QString userPath = service.authPath(QStringLiteral("/users/me"));

    // Nothing is known of the user yet: the id stands in and one fetch starts.
    m_screen->refresh();
    // The tags on both sides pin the whole name, so a longer text that merely contains the id
    // would not match.
    QVERIFY(child<QLabel>("syncStatusLabel")->text().contains(QStringLiteral("</b> user-1<br>")));
    QVERIFY(!child<QWidget>("syncButtonsWidget")->isHidden());
    QTRY_COMPARE_WITH_TIMEOUT(service.server().requestCount(userPath), 1, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(
        child<QLabel>("syncStatusLabel")->text().contains(QStringLiteral("</b> %1<br>").arg(shownAfterFetch)),
        5000);
    // Another refresh fetches again only while name and e-mail are both unknown.
    m_screen->refresh();
    // Gives an unwanted second request time to arrive. Without the pause the comparison below
    // could pass at once on a count of 1.
    QTest::qWait(200);
    const int expected = displayName.isEmpty() && email.isEmpty() ? 2 : 1;
    QTRY_COMPARE_WITH_TIMEOUT(service.server().requestCount(userPath), expected, 5000);
}

void TestSettingsScreen::failedUserFetchIsNotRepeated()
{
    FakeAccountService service;
    QVERIFY(service.start());
    SyncTestServer sync(&service.server(), QStringLiteral("/sync"));
    const QString userPath = service.authPath(QStringLiteral("/users/me"));
    // Installed before signing in, so that the very first fetch already gets the failure.
    service.server().route("GET", userPath, [](const HttpRequest &) {
        return HttpResponse::json(500, QJsonObject { { QStringLiteral("error"), QStringLiteral("down") } });
    });
    QVERIFY(m_ledger->startSignedIn(service, sync));
    build();
    m_screen->refresh();
    QTRY_COMPARE_WITH_TIMEOUT(service.server().requestCount(userPath), 1, 5000);
    // A retry set off by the failure itself would show up within this half second. refresh() is
    // not called again, so a count of 1 means the failure started nothing.
    QTest::qWait(500);
    QCOMPARE(service.server().requestCount(userPath), 1);
    QVERIFY(child<QLabel>("syncStatusLabel")->text().contains(QStringLiteral("user-1")));
}

void TestSettingsScreen::lastSyncText_data()
{
    QTest::addColumn<QString>("stored"); // "-": absent
    QTest::addColumn<QString>("shown");
    QTest::newRow("date-time") << QStringLiteral("2026-03-05T14:07:00Z")
                               << QStringLiteral("Last synced: 3/5/2026 2:07 PM");
    // Text that cannot be read as a time is shown as it is stored.
    QTest::newRow("not a date") << QStringLiteral("yesterday") << QStringLiteral("Last synced: yesterday");
    QTest::newRow("empty") << QString() << QStringLiteral("Never synced");
    QTest::newRow("absent") << QStringLiteral("-") << QStringLiteral("Never synced");
}

void TestSettingsScreen::lastSyncText()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    FakeAccountService service;
    QVERIFY(service.start());
    SyncTestServer sync(&service.server(), QStringLiteral("/sync"));
    // Sync cycles would rewrite the time; the server holds every request.
    for (int n = 1; n <= 20; ++n)
        sync.holdRequest(n);
    // The requests are held beforehand because signing in can start a sync cycle without being
    // asked.
    QVERIFY(m_ledger->startSignedIn(service, sync));
    // The dash removes the key, since empty text is a case of its own and has to be stored as
    // such.
    if (stored == QLatin1String("-"))
        prefs()->remove(SyncEngine::LastSyncTimestampKey);
    else
        QVERIFY(prefs()->set(SyncEngine::LastSyncTimestampKey, stored));
    build();
    m_screen->refresh();
    QCOMPARE(child<QLabel>("lastSyncLabel")->text(), shown);
    QVERIFY(!child<QLabel>("lastSyncLabel")->isHidden());
}

void TestSettingsScreen::errorLineOnlyInErrorState()
{
    FakeAccountService service;
    QVERIFY(service.start());
    SyncTestServer sync(&service.server(), QStringLiteral("/sync"));
    // Only the first sync request fails. It has to be arranged before signing in, because the
    // engine's own first cycle is the one meant to run into it.
    sync.failRequest(1, 500);
    QVERIFY(m_ledger->startSignedIn(service, sync));
    SyncEngine *engine = m_ledger->state->syncEngine();
    QTRY_COMPARE_WITH_TIMEOUT(engine->state(), SyncEngine::Error, 10000);
    QVERIFY(!engine->lastError().isEmpty());
    build();
    m_screen->refresh();
    const QString text = child<QLabel>("lastSyncLabel")->text();
    QVERIFY2(text.contains(QStringLiteral("\nError: ") + engine->lastError()), qPrintable(text));
    QVERIFY(child<QLabel>("syncStatusLabel")->text().contains(QStringLiteral("Sync error")));

    // The single failure is used up, so this cycle can end in Idle. The label must then lose its
    // error line once refresh() has read the new state.
    engine->syncNow();
    QTRY_COMPARE_WITH_TIMEOUT(engine->state(), SyncEngine::Idle, 10000);
    m_screen->refresh();
    QVERIFY(!child<QLabel>("lastSyncLabel")->text().contains(QStringLiteral("Error:")));
    QVERIFY(child<QLabel>("syncStatusLabel")->text().contains(QStringLiteral("Synced")));
}

// Creates the QApplication that widgets need and runs the slots. The include below it is required
// because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestSettingsScreen)
#include "tst_settingsscreen.moc"
