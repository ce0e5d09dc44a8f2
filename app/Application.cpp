#include "Application.h"

#include "AppState.h"
#include "AppVersion.h"
#include "DataDirectory.h"
#include "DateText.h"
#include "MainWindow.h"
#include "PreferencesRepository.h"

#include "FeedbackConfig.h"
#include "ReleaseNotesFetcher.h"
#include "StartupUpdateOffer.h"
#include "UpdateClient.h"
#include "UpdateClientConfig.h"
#include "Version.h"
#include "WhatsNew.h"

#include <QEvent>
#include <QFile>
#include <QFontDatabase>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QSettings>
#include <QTimer>
#include <QTranslator>

#include <cstdio>

Q_LOGGING_CATEGORY(lcApplication, "tallyworth.app")

namespace {

constexpr auto OrganizationName = "Tavrin";
constexpr auto OrganizationDomain = "tavrin.app";
constexpr auto ApplicationName = "Tallyworth";
constexpr auto DefaultDownloadBaseUrl = "https://downloads.tavrin.app";
constexpr auto FeedbackBaseUrl = "https://feedback.tavrin.app";

QUrl &downloadBaseUrl()
{
    static QUrl url(QString::fromUtf8(DefaultDownloadBaseUrl));
    return url;
}

void messageHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    switch (type) {
    case QtDebugMsg:
    case QtInfoMsg:
        return;
    case QtWarningMsg:
        std::fprintf(stderr, "WARN: %s\n", message.toLocal8Bit().constData());
        break;
    case QtCriticalMsg:
    case QtFatalMsg:
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
        break;
    }
    std::fflush(stderr);
}

// With TALLYWORTH_EXIT_WHEN_SHOWN set, the program writes "shown" to its
// output once the main window has painted for the first time (after a line
// "shown_rss_kb N" with its resident memory then), and quits: the benchmark
// times the start with it.
class ShownReporter final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_reported) {
            m_reported = true;
            // Resident memory at this moment (Linux), before anything the
            // first paint sets going.
            QFile status(QStringLiteral("/proc/self/status"));
            if (status.open(QIODevice::ReadOnly | QIODevice::Text)) {
                const QList<QByteArray> lines = status.readAll().split('\n');
                for (const QByteArray &line : lines) {
                    if (line.startsWith("VmRSS:"))
                        std::printf("shown_rss_kb %s\n", line.mid(6).trimmed().split(' ').value(0).constData());
                }
            }
            std::fputs("shown\n", stdout);
            std::fflush(stdout);
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_reported = false;
};

} // namespace

Application::Application(int &argc, char **argv)
    : QApplication(argc, argv)
{
    if (qEnvironmentVariableIsEmpty("TALLYWORTH_VERBOSE"))
        qInstallMessageHandler(messageHandler);
    setOrganizationName(QString::fromUtf8(OrganizationName));
    setOrganizationDomain(QString::fromUtf8(OrganizationDomain));
    setApplicationName(QString::fromUtf8(ApplicationName));
    setApplicationVersion(QString::fromUtf8(AppVersion));
    loadTranslations();
    setWindowIcon(QIcon(QStringLiteral(":/icons/icons/app_icon.png")));
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/fonts/MaterialIcons-Regular.otf"));
}

// Everything of ours goes while the application object is still whole: once
// QCoreApplication's destructor has run, QObject's would delete the remaining
// children, and a translator deleted then is no longer uninstalled, so a
// network thread still translating an error text (a release-notes download
// cut short by the exit) would read a freed catalogue. A network manager
// destroyed that late also leaves its HTTP thread's objects behind. The main
// window goes first: its widgets still reach the container.
Application::~Application()
{
    m_mainWindow.reset();
    // The update library parents its release-notes downloads to the
    // application object; one may still be on its way.
    qDeleteAll(findChildren<TavrUpdate::ReleaseNotesFetcher *>(Qt::FindDirectChildrenOnly));
    delete m_updateClient;
    m_updateClient = nullptr;
    delete m_appState;
    m_appState = nullptr;
    // Uninstalling waits for any thread inside translate().
    for (QTranslator *translator : {m_appTranslator, m_qtTranslator}) {
        if (translator) {
            removeTranslator(translator);
            delete translator;
        }
    }
    m_appTranslator = nullptr;
    m_qtTranslator = nullptr;
}

QStringList Application::supportedLanguages()
{
    return {QStringLiteral("en"), QStringLiteral("es"), QStringLiteral("de"), QStringLiteral("fr"),
        QStringLiteral("ja")};
}

QString Application::uiLanguage(bool resolve)
{
    const QString stored
        = QSettings().value(QStringLiteral("ui/language"), QStringLiteral("system")).toString();
    if (!resolve || stored != QLatin1String("system"))
        return stored;
    const QString code = QLocale().name().left(2);
    return supportedLanguages().contains(code) ? code : QStringLiteral("en");
}

void Application::setLanguage(const QString &code)
{
    QSettings().setValue(QStringLiteral("ui/language"), code);
}

TavrUpdate::ClientConfig Application::updateConfig()
{
    QUrl base = downloadBaseUrl();
    QString path = base.path();
    if (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    base.setPath(path + QStringLiteral("/tallyworth/stable/"));
    TavrUpdate::ClientConfig config;
    config.appId = QStringLiteral("tallyworth");
    config.channel = QStringLiteral("stable");
    config.manifestBaseUrl = base;
    config.currentVersion = QString::fromUtf8(AppVersion);
    return config;
}

TavrUpdate::FeedbackConfig Application::feedbackConfig()
{
    return TavrUpdate::FeedbackConfig{QStringLiteral("tallyworth"), QUrl(QString::fromUtf8(FeedbackBaseUrl))};
}

void Application::setDownloadBaseUrl(const QUrl &url)
{
    downloadBaseUrl() = url;
}

void Application::loadTranslations()
{
    const QString lang = uiLanguage(true);
    // Dates follow the language the interface speaks, not only the system.
    setInterfaceLanguage(lang);
    if (lang != QLatin1String("en")) {
        m_qtTranslator = new QTranslator(this);
        if (m_qtTranslator->load(QLocale(lang), QStringLiteral("qtbase"), QStringLiteral("_"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            installTranslator(m_qtTranslator);
        } else {
            delete m_qtTranslator;
            m_qtTranslator = nullptr;
        }
    }
    m_appTranslator = new QTranslator(this);
    if (m_appTranslator->load(QStringLiteral(":/i18n/tallyworth_%1.qm").arg(lang))) {
        installTranslator(m_appTranslator);
    } else {
        delete m_appTranslator;
        m_appTranslator = nullptr;
    }
}

int Application::run()
{
    if (!start())
        return 1;
    return exec();
}

bool Application::start()
{
    m_appState = new AppState(this);
    if (!m_appState->initialize()) {
        // A ledger file that is damaged, not a ledger, newer or read-only is
        // named with what is wrong; anything else points at the folder.
        const QString reason = m_appState->startFailureText();
        QMessageBox::critical(nullptr, tr("Database Error"),
            !reason.isEmpty()
                ? reason
                : tr("Failed to initialize the database.\n\nData directory: %1\n\nPlease check file permissions "
                     "and try again.")
                      .arg(dataDirectory()));
        return false;
    }

    MainWindow::setUpdateConfigSources(&Application::updateConfig, &Application::feedbackConfig);
    m_mainWindow = std::make_unique<MainWindow>(m_appState);
    if (!qEnvironmentVariableIsEmpty("TALLYWORTH_EXIT_WHEN_SHOWN"))
        m_mainWindow->installEventFilter(new ShownReporter(m_mainWindow.get()));
    m_mainWindow->show();

    showWhatsNewOnce();
    QTimer::singleShot(updateCheckDelayMs(), this, &Application::startUpdateCheck);
    return true;
}

void Application::showWhatsNewOnce()
{
    QSettings settings;
    QString lastShown = settings.value(QStringLiteral("whatsNew/lastShownVersion")).toString();
    if (lastShown.isEmpty()) {
        const QString legacy = m_appState->preferencesRepository()->value(QStringLiteral("last_whats_new_version"));
        if (!legacy.isEmpty()) {
            settings.setValue(QStringLiteral("whatsNew/lastShownVersion"), legacy);
            lastShown = legacy;
        }
    }
    const QString current = QString::fromUtf8(AppVersion);
    if (!(TavrUpdate::Version::parse(lastShown) < TavrUpdate::Version::parse(current)))
        return;
    // Recorded before the fetch, so a failed fetch is not retried next time.
    settings.setValue(QStringLiteral("whatsNew/lastShownVersion"), current);
    settings.sync();
    TavrUpdate::showCurrentReleaseNotes(updateConfig(), QString::fromUtf8(ProductName), m_mainWindow.get());
}

void Application::startUpdateCheck()
{
    if (m_updateClient)
        return;
    m_updateClient = new TavrUpdate::Client(updateConfig(), this);
    connect(m_updateClient, &TavrUpdate::Client::updateAvailable, m_mainWindow.get(),
        [this](const TavrUpdate::Artifact &artifact) { onUpdateAvailable(artifact); });
    connect(m_updateClient, &TavrUpdate::Client::checkFailed, this, &Application::onUpdateCheckFailed);
    m_updateClient->checkForUpdates();
}

void Application::onUpdateAvailable(const TavrUpdate::Artifact &artifact)
{
    PreferencesRepository *prefs = m_appState->preferencesRepository();
    const QString dismissed = prefs->value(QStringLiteral("update_dismissed_version"));
    TavrUpdate::offerUpdateAtStartup(artifact, QString::fromUtf8(AppVersion), QString::fromUtf8(ProductName),
        m_mainWindow.get(), dismissed, [prefs](const QString &version) {
            prefs->set(QStringLiteral("update_dismissed_version"), version);
        });
}

void Application::onUpdateCheckFailed(const QString &reason)
{
    qCWarning(lcApplication).noquote() << "update check failed:" << reason;
}
