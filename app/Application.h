#pragma once

#include <QApplication>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>

class AppState;
class MainWindow;
class QTranslator;

namespace TavrUpdate {
struct Artifact;
struct ClientConfig;
struct FeedbackConfig;
class Client;
}

// The application object: logging, names, translations, icon and icon font;
// run() builds the service container and the main window and enters the
// event loop.
class Application final : public QApplication
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Application)

public:
    Application(int &argc, char **argv);
    ~Application() override;

    // Builds the container and the main window, then runs the event loop.
    int run();
    // run() without the event loop: false (after the "Database Error" box)
    // when the ledger cannot be opened.
    bool start();

    static QString uiLanguage(bool resolve);
    static void setLanguage(const QString &code);
    static QStringList supportedLanguages();
    static TavrUpdate::ClientConfig updateConfig();
    static TavrUpdate::FeedbackConfig feedbackConfig();

    AppState *appState() const { return m_appState; }
    MainWindow *mainWindow() const { return m_mainWindow.get(); }

    // Where the release manifest and notes are fetched from; tests point it
    // at a local server.
    static void setDownloadBaseUrl(const QUrl &url);
    static int updateCheckDelayMs() { return 1500; }

private:
    void loadTranslations();
    void showWhatsNewOnce();
    void startUpdateCheck();
    void onUpdateAvailable(const TavrUpdate::Artifact &artifact);
    void onUpdateCheckFailed(const QString &reason);

    AppState *m_appState = nullptr;
    std::unique_ptr<MainWindow> m_mainWindow;
    QTranslator *m_qtTranslator = nullptr;
    QTranslator *m_appTranslator = nullptr;
    TavrUpdate::Client *m_updateClient = nullptr;
};
