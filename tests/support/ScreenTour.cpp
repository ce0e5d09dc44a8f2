/*
 * Shows windows, dialogs and menus at a chosen theme and font size and calls a visitor while they
 * are on screen. A tour receives settings and a visitor; the present methods of TourStage show a
 * widget, let it settle, run the visitor and put the font scale back. The TourChecks functions and
 * runScreenshotMatrix() supply the visitors, which gather cut texts, gather shown texts or save
 * pictures. They set the endpoints and create the InterfaceLanguage before the tour starts,
 * because texts are translated while windows are built.
 */
#include "ScreenTour.h"

#include "AppState.h"
#include "Database.h"
#include "InterfaceLanguage.h"
#include "ScreenTexts.h"
#include "SyncEngine.h"
#include "TestEnvironment.h"
#include "ThemeManager.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFontDatabase>
#include <QMap>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

#include <utility>

namespace {

constexpr int defaultScale = 100;
// The smallest and the largest choice of the preferences' font size.
constexpr int smallestScale = 85;
constexpr int largestScale = 150;

// Lets layouts, deferred relayouts and repaints run.
void settle()
{
    // Handling one layout request can post another, so a single pass may leave the layout half
    // done. The fixed count also ends when something on screen keeps posting events.
    for (int round = 0; round < 4; ++round) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
}

void registerIconFont()
{
    // The static loads the font once per process, however many stages are built; after a failure
    // the warning comes with each stage.
    static const bool registered
        = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/fonts/MaterialIcons-Regular.otf")) >= 0;
    if (!registered)
        qWarning("the icon font is not among the resources");
}

// Texts that are the same in every language: names and formats.
const QStringList &sameInEveryLanguage()
{
    static const QStringList texts = { QStringLiteral("CSV"), QStringLiteral("QIF"), QStringLiteral("OK"),
        QStringLiteral("Tavrin Tallyworth"), QStringLiteral("English"), QStringLiteral("Español"),
        QStringLiteral("Deutsch"), QStringLiteral("Français"), QStringLiteral("\u65E5\u672C\u8A9E") };
    return texts;
}

// Tours build real containers: their account, sync and update clients talk
// to a closed port on this machine, never to the maker's servers.
void keepTourLocal()
{
    const char *const endpoints[][2] = { { "AUTH_BASE_URL", "http://127.0.0.1:9/auth" },
        { "ACCOUNT_API_URL", "http://127.0.0.1:9/account/v1" },
        { "SYNC_API_URL", "http://127.0.0.1:9/tallyworth/v1" },
        { "ACCOUNT_PORTAL_URL", "http://127.0.0.1:9/portal" } };
    // Values already in the environment are overwritten. Callers do this before the tour runs, so
    // that the clients it builds find these addresses.
    for (const auto &endpoint : endpoints)
        qputenv(endpoint[0], endpoint[1]);
}

} // namespace

// The state may be null or have no theme manager; theme and font scale then stay as they are.
TourStage::TourStage(AppState *state, const TourSettings &settings, Visit visit)
    : m_state(state), m_settings(settings), m_visit(std::move(visit))
{
    registerIconFont();
    if (m_state && m_state->themeManager())
        m_state->themeManager()->setTheme(m_settings.theme);
    settle();
}

TourStage::~TourStage() = default;

QString TourStage::windowTitle(const char *source)
{
    return QCoreApplication::translate("MainWindow", source);
}

// Does nothing when the scale is already in force, which spares the wait in settle(). The scale is
// read from the class and not from an object, so it outlasts a stage and has to be put back after
// use.
void TourStage::setScale(int percent)
{
    ThemeManager *theme = m_state ? m_state->themeManager() : nullptr;
    if (theme && ThemeManager::fontScale() != percent) {
        theme->setFontScale(percent);
        settle();
    }
}

// Leaves the tour's scale in force; present() and presentMenu() put the default back once their
// widget is closed.
void TourStage::visit(QWidget *window, const QString &name)
{
    setScale(m_settings.fontScale);
    m_visit(*this, window, name);
}

// An invalid size keeps the window's own. A window that is not exposed in time causes a warning,
// and the visit still takes place.
void TourStage::present(QWidget *window, const QString &name, const QSize &size)
{
    if (size.isValid())
        window->resize(size);
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        qWarning("window %s was not exposed", qPrintable(name));
    settle();
    // The font size changes while the window is open, as the preferences
    // change it.
    visit(window, name);
    window->hide();
    setScale(defaultScale);
}

// build must not return null. The dialog is hidden before the scale goes back and destroyed when
// the function returns.
void TourStage::presentDialog(const QString &name, const std::function<std::unique_ptr<QWidget>()> &build)
{
    // A modal dialog is open while nothing else is: it is only ever built at
    // the font size chosen before.
    setScale(m_settings.fontScale);
    const std::unique_ptr<QWidget> dialog = build();
    dialog->show();
    if (!QTest::qWaitForWindowExposed(dialog.get()))
        qWarning("dialog %s was not exposed", qPrintable(name));
    settle();
    m_visit(*this, dialog.get(), name);
    dialog->hide();
    setScale(defaultScale);
}

// Serves code that blocks, as exec() does: open() returns only after the dialog closes, so the
// timer starts first and the visit happens inside. acceptFirst is the number of earlier dialogs to
// accept on the way; with 1, the first is accepted and the second is visited and then rejected.
void TourStage::presentModal(const QString &name, const std::function<void()> &open, int acceptFirst)
{
    // Polled from the nested event loop that the dialog or menu runs.
    bool seen = false;
    int accepted = 0;
    // Becomes null when its widget is deleted, so a later dialog at the same address still counts
    // as new.
    QPointer<QWidget> last;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        // The popup is asked for first, since a menu opened from a modal dialog lies above it.
        QWidget *shown = QApplication::activePopupWidget();
        if (!shown)
            shown = QApplication::activeModalWidget();
        // A dialog can still be up at the next tick; comparing it with last keeps it from being
        // counted twice.
        if (!shown || !shown->isVisible() || shown == last)
            return;
        last = shown;
        auto *dialog = qobject_cast<QDialog *>(shown);
        if (accepted < acceptFirst) {
            ++accepted;
            if (dialog)
                dialog->accept();
            return;
        }
        // Stopped before settle(), which processes events and could fire the timer again during
        // the visit. Closing the widget at the end lets open() return.
        poll.stop();
        seen = true;
        settle();
        m_visit(*this, shown, name);
        if (dialog)
            dialog->reject();
        else
            shown->close();
    });
    poll.start();
    setScale(m_settings.fontScale);
    open();
    poll.stop();
    setScale(defaultScale);
    if (!seen)
        qWarning("%s opened no dialog or menu", qPrintable(name));
}

// popup() returns at once, unlike exec(), so the menu can be visited here without a timer.
void TourStage::presentMenu(QMenu *menu, const QString &name, const QPoint &globalPos)
{
    menu->popup(globalPos);
    if (!QTest::qWaitForWindowExposed(menu))
        qWarning("menu %s was not exposed", qPrintable(name));
    settle();
    visit(menu, name);
    menu->close();
    setScale(defaultScale);
}

// UNION merges equal values across the columns. NULL arrives as an empty string and is removed at
// the end. When the query fails, the texts from addLedgerTexts() are still returned.
QStringList TourStage::ledgerTexts() const
{
    QStringList texts;
    if (!m_state || !m_state->database())
        return texts;
    QSqlQuery query(m_state->database()->database());
    const QString sql = QStringLiteral(
        "SELECT name FROM accounts UNION SELECT institution FROM accounts "
        "UNION SELECT payee FROM transactions UNION SELECT memo FROM transactions "
        "UNION SELECT check_number FROM transactions UNION SELECT name FROM categories "
        "UNION SELECT payee FROM recurring_transactions UNION SELECT memo FROM recurring_transactions "
        "UNION SELECT memo FROM split_lines UNION SELECT tax_category FROM categories");
    if (query.exec(sql)) {
        while (query.next())
            texts << query.value(0).toString();
    }
    texts += m_extraTexts;
    texts.removeAll(QString());
    return texts;
}

void TourStage::addLedgerTexts(const QStringList &texts)
{
    m_extraTexts += texts;
}

namespace TourChecks {

// Five languages at two scales give ten rows, with names such as "de 150%".
void addFitRows()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("scale");
    const QStringList languages = InterfaceLanguage::all();
    for (const QString &language : languages) {
        for (const int scale : { smallestScale, largestScale })
            QTest::addRow("%s %d%%", qPrintable(language), scale) << language << scale;
    }
}

// English is left out because it is the run the others are compared with; four rows remain.
void addLanguageRows()
{
    QTest::addColumn<QString>("language");
    const QStringList languages = InterfaceLanguage::all();
    for (const QString &language : languages) {
        if (language != QLatin1String("en"))
            QTest::newRow(qPrintable(language)) << language;
    }
}

QStringList cutTexts(const ScreenTour &tour, const QString &language, int fontScale)
{
    keepTourLocal();
    // Must outlive the tour call, so that windows are built and visited in this language.
    const InterfaceLanguage speaking(language);
    if (!speaking.isValid())
        return { QStringLiteral("the catalogue of %1 is missing").arg(language) };
    QStringList found;
    TourSettings settings;
    settings.fontScale = fontScale;
    tour(settings, [&found](const TourStage &, QWidget *window, const QString &name) {
        const QStringList lines = ScreenTexts::cutTexts(window);
        for (const QString &line : lines)
            found << name + QStringLiteral(": ") + line;
    });
    return found;
}

// Runs the tour in English and in the given language and compares screens of the same name. Ledger
// texts are gathered at each visit of both runs, so data that a tour adds on its way is covered
// too.
QStringList untranslatedTexts(const ScreenTour &tour, const QString &language)
{
    keepTourLocal();
    QStringList data;
    // The language ends with each call, so English is taken back before the second run starts.
    // When two visits use one name, insert() keeps the later.
    const auto collect = [&tour, &data](const QString &code) {
        QMap<QString, QList<ScreenTexts::Shown>> shown;
        const InterfaceLanguage speaking(code);
        if (!speaking.isValid())
            return shown;
        tour(TourSettings(), [&shown, &data](const TourStage &stage, QWidget *window, const QString &name) {
            shown.insert(name, ScreenTexts::shownTexts(window));
            data += stage.ledgerTexts();
        });
        return shown;
    };
    const QMap<QString, QList<ScreenTexts::Shown>> english = collect(QStringLiteral("en"));
    const QMap<QString, QList<ScreenTexts::Shown>> translated = collect(language);
    // Empty when the catalogue did not load or the tour visited nothing.
    if (translated.isEmpty())
        return { QStringLiteral("nothing was shown in %1").arg(language) };

    QStringList allowed = ScreenTexts::identicalTranslations(QStringLiteral(TALLYWORTH_I18N_DIR), language);
    allowed += sameInEveryLanguage();
    // The sync states are the engine's fixed English words.
    for (const SyncEngine::SyncState state :
        { SyncEngine::Idle, SyncEngine::Syncing, SyncEngine::Error, SyncEngine::Offline })
        allowed << SyncEngine::stateText(state);
    data.removeDuplicates();
    QStringList found;
    for (auto it = english.cbegin(); it != english.cend(); ++it) {
        if (!translated.contains(it.key())) {
            found << QStringLiteral("%1: not shown in %2").arg(it.key(), language);
            continue;
        }
        const QStringList lines = ScreenTexts::untranslated(it.value(), translated.value(it.key()), data, allowed);
        for (const QString &line : lines)
            found << it.key() + QStringLiteral(": ") + line;
    }
    return found;
}

} // namespace TourChecks

// The first argument is the target folder, by default the current one, and the second a language
// list such as "de,fr". A language gets four folders, for two themes and two scales, such as
// de-dark-150, so all five make 20. A missing catalogue ends the run with 1, and pictures saved
// before it stay.
int runScreenshotMatrix(int argc, char **argv, const ScreenTour &tour)
{
    QApplication app(argc, argv);
    TestEnvironment::pinLocaleAndTimeZone();
    keepTourLocal();
    const QStringList arguments = QCoreApplication::arguments();
    const QString folder = arguments.value(1, QDir::currentPath());
    QStringList languages = InterfaceLanguage::all();
    if (arguments.size() > 2)
        languages = arguments.at(2).split(QLatin1Char(','), Qt::SkipEmptyParts);
    int written = 0;
    for (const QString &language : std::as_const(languages)) {
        const InterfaceLanguage speaking(language);
        if (!speaking.isValid()) {
            qWarning("no catalogue for %s", qPrintable(language));
            return 1;
        }
        for (const QString &theme : { QStringLiteral("light"), QStringLiteral("dark") }) {
            for (const int scale : { smallestScale, largestScale }) {
                const QString dir = QDir(folder).filePath(QStringLiteral("%1-%2-%3").arg(language, theme).arg(scale));
                QDir().mkpath(dir);
                TourSettings settings;
                settings.theme = theme;
                settings.fontScale = scale;
                // The tour runs anew for each folder, and only pictures that were really saved are
                // counted.
                tour(settings, [&dir, &written](const TourStage &, QWidget *window, const QString &name) {
                    if (window->grab().save(QDir(dir).filePath(name + QStringLiteral(".png"))))
                        ++written;
                });
            }
        }
    }
    qInfo("%d pictures written to %s", written, qPrintable(folder));
    return written > 0 ? 0 : 1;
}
