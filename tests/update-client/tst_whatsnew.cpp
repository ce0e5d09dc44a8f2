/*
 * Runs the release notes dialog and the two functions that open it, showCurrentReleaseNotes and
 * showWhatsNew, against a local HTTP server. Each test first sets up the server's routes, then
 * starts a flow with config(), and finally lets the event loop run until the reply has been
 * handled. The first function asks only for the notes of the running version. The second falls
 * back to the manifest and the notes of a newer release, and reports its progress through status
 * callbacks. init() and cleanup() give each test, and each data row, its own environment and
 * server.
 */
#include "HttpTestServer.h"
#include "NotesLinks.h"
#include "StatusCallbacks.h"
#include "TestEnvironment.h"
#include "UpdateClientConfig.h"
#include "UpdateTestData.h"
#include "UrlRecorder.h"
#include "WhatsNew.h"
#include "WhatsNewDialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

using namespace TavrUpdate;

namespace {

const QString kAppName = QStringLiteral("Tavrin Tallyworth");
const QString kManifestPath = QStringLiteral("/tallyworth/stable/latest.json");
// The version in this path has to match currentVersion in config(), since that is the address from
// which the running version's notes are requested.
const QString kRunningNotes = QStringLiteral("/tallyworth/1.0.9/release-notes.md");
// Reached only through the release_notes_url that serveNewerRelease() can put into the manifest.
const QString kNewerNotes = QStringLiteral("/tallyworth/1.2.0/release-notes.md");

// QDialogButtonBox orders its buttons by platform style, so the texts are sorted to compare the
// same everywhere. The dialog must contain a button box.
QStringList buttonTexts(const QDialog *dialog)
{
    QStringList texts;
    for (QAbstractButton *b : dialog->findChild<QDialogButtonBox *>()->buttons())
        texts << b->text();
    texts.sort();
    return texts;
}

QString notesText(const QDialog *dialog)
{
    return dialog->findChild<QTextBrowser *>(QStringLiteral("notesView"))->toPlainText();
}

QString footer(const QDialog *dialog)
{
    return dialog->findChild<QLabel *>(QStringLiteral("runningVersionLabel"))->text();
}

// Writes each callback as one line of text, so a test can compare the kind, the content and the
// order of the calls in a single step.
struct StatusLog
{
    QStringList events;

    // The callbacks hold a pointer to this log, so it has to outlive the request they are passed
    // to.
    StatusCallbacks callbacks()
    {
        return StatusCallbacks {
            [this](const QString &text) { events << QStringLiteral("busy:") + text; },
            [this] { events << QStringLiteral("idle"); },
            [this](
                const QString &text, int ms) { events << QStringLiteral("message:%1:%2").arg(text).arg(ms); },
        };
    }
};

} // namespace

class TestWhatsNew final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void dialogLayout();
    void dialogDownload();
    void dialogClose();
    void notesLinksOpenOnlyWebAddresses_data();
    void notesLinksOpenOnlyWebAddresses();

    void currentNotesShown();
    void currentNotesMissingShowsNothing();
    void currentNotesParentGone();

    void whatsNewRunningVersion();
    void whatsNewFallsBackToNewerRelease();
    void whatsNewNothingToShow_data();
    void whatsNewNothingToShow();
    void whatsNewParentGone();
    void screenshots();

private:
    ClientConfig config() const;
    void serve(const QString &path, int status, const QByteArray &body);
    void serveNewerRelease(bool withNotesUrl);

    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<HttpTestServer> m_server;
};

// The server is listening before a test runs, because config() and serveNewerRelease() build their
// addresses from it.
void TestWhatsNew::init()
{
    m_env = std::make_unique<TestEnvironment>();
    m_server = std::make_unique<HttpTestServer>();
    QVERIFY(m_server->listen());
}

// Also runs after a failed check, which leaves the test function early and can leave windows
// behind. Those are deleted first, while the server and the environment still exist, and the two
// are then released in reverse order of creation.
void TestWhatsNew::cleanup()
{
    const auto widgets = QApplication::topLevelWidgets();
    for (QWidget *w : widgets)
        delete w;
    m_server.reset();
    m_env.reset();
}

ClientConfig TestWhatsNew::config() const
{
    ClientConfig c;
    c.appId = QStringLiteral("tallyworth");
    c.channel = QStringLiteral("stable");
    c.manifestBaseUrl = m_server->url(QStringLiteral("/tallyworth/stable/"));
    c.currentVersion = QStringLiteral("1.0.9");
    c.requestTimeoutMs = 5000;
    return c;
}

// The handler runs after this method has returned, so it captures the status and the body by
// value.
void TestWhatsNew::serve(const QString &path, int status, const QByteArray &body)
{
    m_server->route(
        "GET", path, [status, body](const HttpRequest &) { return HttpResponse::text(status, body); });
}

// Offers 1.2.0 in the manifest, but does not serve the notes it points to. A test that wants them
// must route kNewerNotes itself; the "missing" situation relies on their absence.
void TestWhatsNew::serveNewerRelease(bool withNotesUrl)
{
    using namespace UpdateTestData;
    QJsonObject a = artifact(QStringLiteral("1.2.0"));
    if (withNotesUrl)
        a.insert(QStringLiteral("release_notes_url"), m_server->url(kNewerNotes).toString());
    serve(kManifestPath, 200, toBytes(manifest(QJsonObject { { QStringLiteral("linux-x64"), a } })));
}

void TestWhatsNew::dialogLayout()
{
    // The first version is the one the notes describe and the second is the one running. They are
    // equal here; dialogDownload() shows them apart.
    WhatsNewDialog dialog(QStringLiteral("# Better\n\n- one\n- two"), QStringLiteral("1.0.9"),
        QStringLiteral("1.0.9"), kAppName);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("What's New in Tavrin Tallyworth 1.0.9"));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("headingLabel"))->text(),
        QStringLiteral("What's new in Tavrin Tallyworth 1.0.9"));
    QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("headingLabel"))->font().bold());
    QVERIFY(!dialog.isModal());
    QCOMPARE(dialog.size(), QSize(520, 420));
    // The view renders the Markdown, so the heading and list marks are gone and each block becomes
    // one line of plain text.
    QCOMPARE(notesText(&dialog), QStringLiteral("Better\none\ntwo"));
    // Links are the program's to open, never the view's own.
    QVERIFY(!dialog.findChild<QTextBrowser *>()->openExternalLinks());
    QVERIFY(!dialog.findChild<QTextBrowser *>()->openLinks());
    QCOMPARE(footer(&dialog), QStringLiteral("You are running version 1.0.9"));
    // No download address was passed, so the dialog offers nothing but Close.
    QCOMPARE(buttonTexts(&dialog), QStringList { QStringLiteral("Close") });
}

void TestWhatsNew::dialogDownload()
{
    UrlRecorder browser;
    const QUrl url(QStringLiteral("https://downloads.example.com/tallyworth-1.2.0-setup.exe"));
    WhatsNewDialog dialog(
        QStringLiteral("notes"), QStringLiteral("1.2.0"), QStringLiteral("1.0.9"), kAppName, nullptr, url);
    // The extra parentheses keep the preprocessor from splitting the list at its comma into two
    // macro arguments.
    QCOMPARE(
        buttonTexts(&dialog), (QStringList { QStringLiteral("Close"), QStringLiteral("Download 1.2.0") }));
    dialog.show();
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("downloadButton")), Qt::LeftButton);
    QCOMPARE(browser.urls(), QList<QUrl> { url });
    // Download opens the address and also closes the dialog as accepted.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
}

void TestWhatsNew::dialogClose()
{
    UrlRecorder browser;
    WhatsNewDialog dialog(
        QStringLiteral("notes"), QStringLiteral("1.0.9"), QStringLiteral("1.0.9"), kAppName);
    dialog.show();
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("closeButton")), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QVERIFY(browser.urls().isEmpty());
}

// The shared helper has to define the linkText and opened columns, which the test fetches by name.
void TestWhatsNew::notesLinksOpenOnlyWebAddresses_data()
{
    addNotesLinkRows();
}

void TestWhatsNew::notesLinksOpenOnlyWebAddresses()
{
    QFETCH(QString, linkText);
    QFETCH(QUrl, opened);

    UrlRecorder browser(notesLinkSchemes());
    WhatsNewDialog dialog(notesWithLinks(), QStringLiteral("1.0.9"), QStringLiteral("1.0.9"), kAppName);
    dialog.show();
    // A click needs the link's position on screen, so the window has to be shown and laid out
    // first.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    checkLinkClick(&dialog, browser, linkText, opened);
}

void TestWhatsNew::currentNotesShown()
{
    serve(kRunningNotes, 200, "\n\n# What's new\n\n- Search is faster\n\n");
    QWidget mainWindow;
    showCurrentReleaseNotes(config(), kAppName, &mainWindow);
    // The reply can only be handled once the event loop runs, so no dialog may exist straight
    // after the call.
    QVERIFY(!mainWindow.findChild<WhatsNewDialog *>());

    QTRY_VERIFY(mainWindow.findChild<WhatsNewDialog *>());
    auto *dialog = mainWindow.findChild<WhatsNewDialog *>();
    QVERIFY(dialog->isVisible());
    QVERIFY(!dialog->isModal());
    // The dialog is not modal and nobody waits for it, so it frees itself when closed.
    QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("What's New in Tavrin Tallyworth 1.0.9"));
    QCOMPARE(notesText(dialog), QStringLiteral("What's new\nSearch is faster"));
    QCOMPARE(buttonTexts(dialog), QStringList { QStringLiteral("Close") });
    QCOMPARE(m_server->requestCount(kManifestPath), 0);
}

void TestWhatsNew::currentNotesMissingShowsNothing()
{
    // A successful reply with nothing but white space counts as having no notes.
    serve(kRunningNotes, 200, "  \n ");
    QWidget mainWindow;
    showCurrentReleaseNotes(config(), kAppName, &mainWindow);
    QTRY_COMPARE(m_server->requestCount(kRunningNotes), 1);
    // The absence of a dialog cannot be waited for. Once the request has arrived, this pause gives
    // the reply time to be handled, so a wrongly opened dialog would show up.
    QTest::qWait(100);
    QVERIFY(!mainWindow.findChild<WhatsNewDialog *>());
    // The start-up flow never looks for a newer release.
    QCOMPARE(m_server->requestCount(kManifestPath), 0);
}

void TestWhatsNew::currentNotesParentGone()
{
    serve(kRunningNotes, 200, "notes");
    auto *mainWindow = new QWidget;
    showCurrentReleaseNotes(config(), kAppName, mainWindow);
    // No event has been processed since the call, so the parent is gone before the reply can
    // arrive.
    delete mainWindow;
    QTRY_COMPARE(m_server->requestCount(kRunningNotes), 1);
    QTest::qWait(100);
    // A dialog opened without its parent would be a top-level window, so the search goes through
    // those.
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<WhatsNewDialog *>(w));
}

void TestWhatsNew::whatsNewRunningVersion()
{
    serve(kRunningNotes, 200, "# 1.0.9\n\nFixes");
    QWidget mainWindow;
    StatusLog log;
    showWhatsNew(config(), kAppName, &mainWindow, log.callbacks());
    // The busy text is reported during the call itself, before any network reply.
    QCOMPARE(log.events, QStringList { QStringLiteral("busy:Loading release notes…") });
    QTRY_VERIFY(mainWindow.findChild<WhatsNewDialog *>());
    QCOMPARE(
        log.events, (QStringList { QStringLiteral("busy:Loading release notes…"), QStringLiteral("idle") }));
    auto *dialog = mainWindow.findChild<WhatsNewDialog *>();
    QCOMPARE(notesText(dialog), QStringLiteral("1.0.9\nFixes"));
    QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(m_server->requestCount(kManifestPath), 0);
}

// The running version's notes have no route, so the flow goes on to the manifest, finds 1.2.0 and
// loads the notes named there. The title then shows 1.2.0 while the footer keeps 1.0.9.
void TestWhatsNew::whatsNewFallsBackToNewerRelease()
{
    serveNewerRelease(true);
    serve(kNewerNotes, 200, "# Tallyworth 1.2.0\n\nShared accounts");
    UrlRecorder browser;
    QWidget mainWindow;
    StatusLog log;
    showWhatsNew(config(), kAppName, &mainWindow, log.callbacks());
    QTRY_VERIFY(mainWindow.findChild<WhatsNewDialog *>());

    auto *dialog = mainWindow.findChild<WhatsNewDialog *>();
    QCOMPARE(dialog->windowTitle(), QStringLiteral("What's New in Tavrin Tallyworth 1.2.0"));
    QCOMPARE(notesText(dialog), QStringLiteral("Tallyworth 1.2.0\nShared accounts"));
    QCOMPARE(footer(dialog), QStringLiteral("You are running version 1.0.9"));
    QCOMPARE(
        buttonTexts(dialog), (QStringList { QStringLiteral("Close"), QStringLiteral("Download 1.2.0") }));
    QCOMPARE(
        log.events, (QStringList { QStringLiteral("busy:Loading release notes…"), QStringLiteral("idle") }));
    // The name in brackets is the appId from config().
    QCOMPARE(m_server->lastRequest().header("User-Agent"), QByteArray("TavrUpdateQt/0.1 (tallyworth)"));

    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("downloadButton")), Qt::LeftButton);
    // The button leads to the artifact's url from the manifest, not to the notes.
    QCOMPARE(browser.urls(),
        QList<QUrl> { QUrl(QStringLiteral("https://downloads.example.com/tallyworth-setup.exe")) });
}

void TestWhatsNew::whatsNewNothingToShow_data()
{
    QTest::addColumn<QString>("situation");
    QTest::newRow("up to date") << "uptodate";
    QTest::newRow("check fails") << "failed";
    QTest::newRow("newer release without notes url") << "nourl";
    QTest::newRow("newer release notes missing") << "missing";
}

void TestWhatsNew::whatsNewNothingToShow()
{
    QFETCH(QString, situation);
    // A manifest answered with 404 stands for being up to date and one with 500 for a failed
    // check; both end in the same message for the user.
    if (situation == QLatin1String("uptodate"))
        serve(kManifestPath, 404, "");
    else if (situation == QLatin1String("failed"))
        serve(kManifestPath, 500, "down");
    else
        serveNewerRelease(situation == QLatin1String("missing"));

    QWidget mainWindow;
    StatusLog log;
    showWhatsNew(config(), kAppName, &mainWindow, log.callbacks());
    // The message is the last of the three events, so waiting for it means that the flow has
    // finished. Idle has to come before it.
    QTRY_COMPARE(log.events.size(), 3);
    QCOMPARE(log.events,
        (QStringList { QStringLiteral("busy:Loading release notes…"), QStringLiteral("idle"),
            QStringLiteral("message:No release notes available for Tavrin Tallyworth 1.0.9:5000") }));
    QVERIFY(!mainWindow.findChild<WhatsNewDialog *>());
    // The newer notes are requested once if the manifest names them, and not at all in the other
    // three situations.
    QCOMPARE(m_server->requestCount(kNewerNotes), situation == QLatin1String("missing") ? 1 : 0);
}

// Even with the window gone, idle must still be reported so that the caller can end its busy
// display. The log is not tied to the window and stays alive to receive it.
void TestWhatsNew::whatsNewParentGone()
{
    serve(kRunningNotes, 200, "notes");
    auto *mainWindow = new QWidget;
    StatusLog log;
    showWhatsNew(config(), kAppName, mainWindow, log.callbacks());
    delete mainWindow;
    QTRY_COMPARE(log.events.size(), 2);
    QCOMPARE(log.events.at(1), QStringLiteral("idle"));
    QTest::qWait(50);
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<WhatsNewDialog *>(w));
}

// Writes pictures of the dialog to TAVR_SCREENSHOT_DIR when it is set.
void TestWhatsNew::screenshots()
{
    const QString dir = qEnvironmentVariable("TAVR_SCREENSHOT_DIR");
    if (dir.isEmpty())
        QSKIP("TAVR_SCREENSHOT_DIR not set");
    QDir().mkpath(dir);
    UrlRecorder browser(notesLinkSchemes());
    WhatsNewDialog dialog(notesWithLinks(), QStringLiteral("1.2.0"), QStringLiteral("1.0.9"), kAppName,
        nullptr, QUrl(QStringLiteral("https://downloads.example.com/tallyworth-1.2.0-setup.exe")));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *view = dialog.findChild<QTextBrowser *>(QStringLiteral("notesView"));
    // The local link is clicked before the picture is taken, and the check at the end confirms
    // that no address was opened.
    QVERIFY(clickLink(view, QStringLiteral("local file")));
    QTest::qWait(150);
    QVERIFY(dialog.grab().save(QDir(dir).filePath(QStringLiteral("whatsnew-links.png"))));
    QVERIFY(browser.urls().isEmpty());
}

// The dialogs are widgets, so this test needs a full QApplication.
QTEST_MAIN(TestWhatsNew)
#include "tst_whatsnew.moc"
