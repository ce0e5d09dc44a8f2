/*
 * Checks the update dialog and the two flows that open it: the offer at startup and the check a
 * user starts by hand. Dialog tests build an artifact with makeArtifact(), find child widgets by
 * object name, and click or press keys like a user. Opened addresses are observed through a
 * UrlRecorder, and release notes and manifests come from a local HTTP server. The interactive flow
 * is judged by the order of the events in a StatusLog: busy first, then idle, then a message
 * unless a dialog takes its place or the parent window is gone.
 */
#include "Artifact.h"
#include "DialogAnswerer.h"
#include "HttpTestServer.h"
#include "InteractiveCheck.h"
#include "NotesLinks.h"
#include "StartupUpdateOffer.h"
#include "StatusCallbacks.h"
#include "TestEnvironment.h"
#include "UpdateClientConfig.h"
#include "UpdateDialog.h"
#include "UpdateTestData.h"
#include "UrlRecorder.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

using namespace TavrUpdate;

namespace {

const QString kAppName = QStringLiteral("Tavrin Tallyworth");
const QString kManifestPath = QStringLiteral("/tallyworth/stable/latest.json");

// The download address is https, so the dialog is willing to open it; tests for refused schemes
// overwrite it. Leaving the notes address empty gives a dialog without a notes view.
Artifact makeArtifact(bool mandatory, const QUrl &notes = QUrl())
{
    Artifact a;
    a.version = QStringLiteral("1.2.0");
    a.releasedAt = QDateTime(QDate(2026, 11, 2), QTime(10, 0), Qt::UTC);
    a.url = QUrl(QStringLiteral("https://downloads.example.com/tallyworth-1.2.0-setup.exe"));
    a.size = 48213504;
    a.sha256 = UpdateTestData::sha256Hex();
    a.mandatory = mandatory;
    a.releaseNotesUrl = notes;
    return a;
}

// Sorted, because QDialogButtonBox arranges its buttons differently from platform to platform.
// Expected lists must therefore be in alphabetical order, such as "Download", "Later".
QStringList buttonTexts(const QDialog &dialog)
{
    QStringList texts;
    const auto *box = dialog.findChild<QDialogButtonBox *>();
    for (QAbstractButton *b : box->buttons())
        texts << b->text();
    texts.sort();
    return texts;
}

// Everything the update flows told the status bar, in order.
struct StatusLog
{
    // One string per call, with the kind in front: "busy:Checking for updates…", "idle", or
    // "message:", the text, a colon and the duration in milliseconds. A single list keeps the
    // order across the three callbacks.
    QStringList events;

    // The callbacks capture this object's address, so the log must stay in place and outlive the
    // flow it was given to.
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

class TestUpdateDialog final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void buttons_data();
    void buttons();
    void withoutNotesKeepsNaturalSize();
    void notesArrive();
    void notesMissingEverywhere();
    void notesLinksOpenOnlyWebAddresses_data();
    void notesLinksOpenOnlyWebAddresses();
    void notesAddressOfAnotherSchemeIsNotFetched_data();
    void notesAddressOfAnotherSchemeIsNotFetched();
    void downloadOpensHttpsUrl();
    void downloadRefusesOtherSchemes_data();
    void downloadRefusesOtherSchemes();
    void mandatoryStillClosesWithEscape();
    void laterRejectsWithoutOpening();

    void startupOffer_data();
    void startupOffer();

    void interactiveUpToDate();
    void interactiveServerDown();
    void interactiveNewerRelease();
    void interactiveParentGone();
    void interactiveConfigError();

private:
    ClientConfig config() const;
    void serveManifest(const QByteArray &body, int status = 200);

    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<HttpTestServer> m_server;
};

void TestUpdateDialog::init()
{
    m_env = std::make_unique<TestEnvironment>();
    m_server = std::make_unique<HttpTestServer>();
    QVERIFY(m_server->listen());
}

void TestUpdateDialog::cleanup()
{
    // Windows that a test left behind are deleted first, while the server and the environment
    // still exist. Widgets on a test's stack are already gone when cleanup() runs.
    const auto widgets = QApplication::topLevelWidgets();
    for (QWidget *w : widgets)
        delete w;
    m_server.reset();
    m_env.reset();
}

ClientConfig TestUpdateDialog::config() const
{
    ClientConfig c;
    c.appId = QStringLiteral("tallyworth");
    c.channel = QStringLiteral("stable");
    c.manifestBaseUrl = m_server->url(QStringLiteral("/tallyworth/stable/"));
    c.currentVersion = QStringLiteral("1.0.9");
    c.requestTimeoutMs = 5000;
    return c;
}

void TestUpdateDialog::serveManifest(const QByteArray &body, int status)
{
    // Body and status are copied into the handler, which runs only after this function has
    // returned.
    m_server->route("GET", kManifestPath,
        [body, status](const HttpRequest &) { return HttpResponse::text(status, body); });
}

void TestUpdateDialog::buttons_data()
{
    QTest::addColumn<bool>("mandatory");
    QTest::addColumn<QStringList>("texts");

    // A mandatory update drops the "Later" button. It can still be closed with Escape, as
    // mandatoryStillClosesWithEscape() shows.
    QTest::newRow("optional") << false << QStringList { QStringLiteral("Download"), QStringLiteral("Later") };
    QTest::newRow("mandatory") << true << QStringList { QStringLiteral("Download") };
}

void TestUpdateDialog::buttons()
{
    QFETCH(bool, mandatory);
    QFETCH(QStringList, texts);

    UpdateDialog dialog(makeArtifact(mandatory), QStringLiteral("1.0.9"), kAppName);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Update available"));
    QVERIFY(dialog.isModal());
    QCOMPARE(buttonTexts(dialog), texts);

    auto *download = dialog.findChild<QPushButton *>(QStringLiteral("downloadButton"));
    // Being the default button, "Download" is what the Enter key triggers in the dialog.
    QVERIFY(download && download->isDefault());
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("headingLabel"))->text(),
        QStringLiteral("A new version of Tavrin Tallyworth is available."));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("versionLabel"))->text(),
        QStringLiteral("You have version 1.0.9. The latest version is 1.2.0."));
    QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("headingLabel"))->font().bold());
}

void TestUpdateDialog::withoutNotesKeepsNaturalSize()
{
    UpdateDialog dialog(makeArtifact(false), QStringLiteral("1.0.9"), kAppName);
    // Without a notes address the view is not created at all, rather than left empty, and nothing
    // is requested from the server.
    QVERIFY(!dialog.findChild<QTextBrowser *>());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(dialog.size() != QSize(520, 420));
    // 520 x 420 is the size used when there are notes. The height check makes sure that the dialog
    // is really smaller, and not merely different.
    QVERIFY(dialog.height() < 420);
    QCOMPARE(m_server->requestCount(), 0);
}

void TestUpdateDialog::notesArrive()
{
    m_server->route("GET", QStringLiteral("/notes/1.2.0/release-notes.md"), [](const HttpRequest &) {
        return HttpResponse::text(200, "\n# Tallyworth 1.2.0\n\n- **Faster** reports\n", "text/markdown");
    });
    UpdateDialog dialog(makeArtifact(false, m_server->url(QStringLiteral("/notes/1.2.0/release-notes.md"))),
        QStringLiteral("1.0.9"), kAppName);
    auto *view = dialog.findChild<QTextBrowser *>(QStringLiteral("notesView"));
    QVERIFY(view);
    // The larger size is set as soon as the dialog is built, so it does not jump when the notes
    // arrive.
    QCOMPARE(dialog.size(), QSize(520, 420));
    QCOMPARE(view->placeholderText(), QStringLiteral("Loading release notes…"));
    // No event loop has run since the constructor, so the reply can't have been handled and the
    // view must still show its placeholder. toPlainText() does not include placeholder text.
    QVERIFY(view->toPlainText().isEmpty());
    // With both properties off, the text browser neither opens a clicked link nor loads it into
    // itself. What happens to a link is left to code outside the widget.
    QVERIFY(!view->openExternalLinks());
    QVERIFY(!view->openLinks());

    QTRY_VERIFY(!view->toPlainText().isEmpty());
    // The heading marks, list dash and asterisks are gone, which shows that the text was rendered
    // as Markdown and not inserted as it came.
    QCOMPARE(view->toPlainText(), QStringLiteral("Tallyworth 1.2.0\nFaster reports"));
    QCOMPARE(m_server->lastRequest().header("User-Agent"), QByteArray("TavrUpdateQt/0.1 (update-dialog)"));
}

void TestUpdateDialog::notesMissingEverywhere()
{
    // No notes route is set in this test, so the dialog has to fall back to its own sentence.
    UpdateDialog dialog(makeArtifact(false, m_server->url(QStringLiteral("/notes/1.2.0/release-notes.md"))),
        QStringLiteral("1.0.9"), kAppName);
    auto *view = dialog.findChild<QTextBrowser *>(QStringLiteral("notesView"));
    QTRY_VERIFY(!view->toPlainText().isEmpty());
    QCOMPARE(view->toPlainText(), QStringLiteral("Release notes are not available for this version."));
    // Rendered as Markdown: italic, no asterisks.
    QTextCursor cursor(view->document());
    // charFormat() describes the character before the cursor. At position 0 there is none, so the
    // cursor first moves past the first letter.
    cursor.movePosition(QTextCursor::NextCharacter);
    QVERIFY(cursor.charFormat().fontItalic());
}

void TestUpdateDialog::notesLinksOpenOnlyWebAddresses_data()
{
    addNotesLinkRows();
}

void TestUpdateDialog::notesLinksOpenOnlyWebAddresses()
{
    QFETCH(QString, linkText);
    QFETCH(QUrl, opened);

    const QByteArray notes = notesWithLinks().toUtf8();
    // The wildcard covers any file name in the version's folder, so the test does not depend on
    // which name the dialog asks for.
    m_server->route("GET", QStringLiteral("/notes/1.2.0/*"),
        [notes](const HttpRequest &) { return HttpResponse::text(200, notes, "text/markdown"); });
    // Set up before the dialog exists, with the schemes the link rows need, so that a click is
    // recorded from the start.
    UrlRecorder browser(notesLinkSchemes());
    UpdateDialog dialog(makeArtifact(false, m_server->url(QStringLiteral("/notes/1.2.0/release-notes.md"))),
        QStringLiteral("1.0.9"), kAppName);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *view = dialog.findChild<QTextBrowser *>(QStringLiteral("notesView"));
    // The click needs rendered text. Until the notes have arrived there is no link in the view to
    // aim at.
    QTRY_VERIFY(view->toPlainText().startsWith(QLatin1String("Links")));
    // A link is not the download: the dialog stays open.
    checkLinkClick(&dialog, browser, linkText, opened);
}

void TestUpdateDialog::notesAddressOfAnotherSchemeIsNotFetched_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("file") << "file";
    QTest::newRow("data") << "data";
}

// Qt's network access can read file: and data: addresses as well as http, so the dialog itself has
// to turn them down. Both cases offer readable text, which would appear in the view if the address
// were followed.
void TestUpdateDialog::notesAddressOfAnotherSchemeIsNotFetched()
{
    QFETCH(QString, kind);

    // Notes that would be read if the address were followed.
    QUrl notesUrl;
    if (kind == QLatin1String("file")) {
        // QFile::open() creates the file but not its folder, so the folder has to exist first.
        QDir().mkpath(m_env->filePath(QStringLiteral("1.2.0")));
        const QString path = m_env->filePath(QStringLiteral("1.2.0/release-notes.md"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("# Local secrets\n");
        // Closing writes out the buffered text, so the copies below are not empty.
        file.close();
        // The two copies carry a language in their names. A lookup of translated notes would
        // therefore find readable text as well, and would be caught here.
        QFile::copy(path, m_env->filePath(QStringLiteral("1.2.0/release-notes.de.md")));
        QFile::copy(path, m_env->filePath(QStringLiteral("1.2.0/release-notes.ja.md")));
        notesUrl = QUrl::fromLocalFile(path);
    } else {
        notesUrl = QUrl(QStringLiteral("data:text/markdown,%23%20Local%20secrets"));
    }
    UpdateDialog dialog(makeArtifact(false, notesUrl), QStringLiteral("1.0.9"), kAppName);
    auto *view = dialog.findChild<QTextBrowser *>(QStringLiteral("notesView"));
    QVERIFY(view);
    // Waits for any text at all. If the notes were read after all, the comparison below fails at
    // once and shows them.
    QTRY_VERIFY(!view->toPlainText().isEmpty());
    QCOMPARE(view->toPlainText(), QStringLiteral("Release notes are not available for this version."));
}

void TestUpdateDialog::downloadOpensHttpsUrl()
{
    UrlRecorder browser;
    UpdateDialog dialog(makeArtifact(true), QStringLiteral("1.0.9"), kAppName);
    dialog.show();
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("downloadButton")), Qt::LeftButton);
    // Exactly one address must be opened, and it must be the artifact's own.
    QCOMPARE(browser.urls(),
        QList<QUrl> { QUrl(QStringLiteral("https://downloads.example.com/tallyworth-1.2.0-setup.exe")) });
    // The dialog closes as accepted once the download has been handed over, even for a mandatory
    // update.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
}

void TestUpdateDialog::downloadRefusesOtherSchemes_data()
{
    QTest::addColumn<QUrl>("url");
    // Plain http is refused too, although it is a web address: for the download only https is
    // opened.
    QTest::newRow("http") << QUrl(QStringLiteral("http://downloads.example.com/tallyworth-1.2.0-setup.exe"));
    QTest::newRow("file") << QUrl(QStringLiteral("file:///tmp/tallyworth-setup.exe"));
    QTest::newRow("ftp") << QUrl(QStringLiteral("ftp://downloads.example.com/tallyworth-setup.exe"));
}

void TestUpdateDialog::downloadRefusesOtherSchemes()
{
    QFETCH(QUrl, url);
    // The recorder is given the three refused schemes along with https, so an empty list at the
    // end says something about each row.
    UrlRecorder browser(
        { QStringLiteral("https"), QStringLiteral("http"), QStringLiteral("file"), QStringLiteral("ftp") });
    Artifact artifact = makeArtifact(false);
    artifact.url = url;
    UpdateDialog dialog(artifact, QStringLiteral("1.0.9"), kAppName);
    dialog.show();

    DialogAnswerer answerer;
    // The answer is prepared before the click, so that it is ready when the message box appears.
    answerer.pressNext(QMessageBox::Ok);
    // Must come before the click that logs the warning. If no matching warning is logged, Qt Test
    // fails the test.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refusing to open a download URL")));
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("downloadButton")), Qt::LeftButton);
    // Either result ends the wait, and the next line tells them apart, so a box that never shows
    // is reported as unanswered.
    QTRY_VERIFY(answerer.answered() || answerer.timedOut());
    QVERIFY(answerer.answered());
    QCOMPARE(answerer.lastTitle(), QStringLiteral("Download not opened"));
    QVERIFY2(answerer.lastText().contains(url.toDisplayString()), qPrintable(answerer.lastText()));
    QVERIFY(browser.urls().isEmpty());
    // A refused address still closes the dialog as accepted: the user did choose to download, and
    // the message box explains why nothing opened.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void TestUpdateDialog::mandatoryStillClosesWithEscape()
{
    UpdateDialog dialog(makeArtifact(true), QStringLiteral("1.0.9"), kAppName);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Escape goes through the dialog's reject path, which must keep working although a mandatory
    // update has no "Later" button.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TestUpdateDialog::laterRejectsWithoutOpening()
{
    UrlRecorder browser;
    UpdateDialog dialog(makeArtifact(false), QStringLiteral("1.0.9"), kAppName);
    dialog.show();
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("laterButton")), Qt::LeftButton);
    // Compared right after the click, because the button's handler runs inside mouseClick().
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(browser.urls().isEmpty());
}

void TestUpdateDialog::startupOffer_data()
{
    QTest::addColumn<bool>("mandatory");
    // The version the user put off earlier; empty means none. An optional offer is shown only if
    // it is newer than this one.
    QTest::addColumn<QString>("dismissed");
    QTest::addColumn<bool>("shown");
    // Empty means that nothing is stored. It is read only for rows in which the dialog is shown.
    QTest::addColumn<QString>("recorded"); // after closing with Later / Escape

    QTest::newRow("nothing dismissed") << false << "" << true << "1.2.0";
    QTest::newRow("older version dismissed") << false << "1.1.0" << true << "1.2.0";
    QTest::newRow("this version dismissed") << false << "1.2.0" << false << "";
    // Versions are compared by their parts, and two parts are enough: 1.3 ranks above 1.2.0, so
    // the offer stays hidden.
    QTest::newRow("newer version dismissed") << false << "1.3" << false << "";
    QTest::newRow("mandatory never recorded") << true << "" << true << "";
    // The row differs from "this version dismissed" only in the mandatory flag, which alone makes
    // the offer appear despite the earlier dismissal.
    QTest::newRow("mandatory offered though dismissed") << true << "1.2.0" << true << "";
}

void TestUpdateDialog::startupOffer()
{
    QFETCH(bool, mandatory);
    QFETCH(QString, dismissed);
    QFETCH(bool, shown);
    QFETCH(QString, recorded);

    QWidget mainWindow;
    QStringList stored;
    // Held in a QPointer because the dialog deletes itself on closing. The pointer then turns
    // null, which also serves as the sign that the deletion has happened. A null result means that
    // no offer was made.
    QPointer<UpdateDialog> dialog = offerUpdateAtStartup(makeArtifact(mandatory), QStringLiteral("1.0.9"),
        kAppName, &mainWindow, dismissed, [&stored](const QString &version) { stored << version; });
    QCOMPARE(!dialog.isNull(), shown);
    if (!dialog)
        return;
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->parentWidget(), &mainWindow);
    QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));

    dialog->reject();
    // Deletion on close is deferred to the event loop, so the pointer is not null yet when
    // reject() returns.
    QTRY_VERIFY(dialog.isNull());
    // A list is compared and not just a value, so storing the version twice would fail as well.
    QCOMPARE(stored, recorded.isEmpty() ? QStringList() : QStringList { recorded });
}

void TestUpdateDialog::interactiveUpToDate()
{
    serveManifest("gone", 404);
    StatusLog log;
    runInteractiveCheck(config(), kAppName, nullptr, log.callbacks());
    // The busy text appears before the call returns. The other two events need the server's answer
    // and thus the event loop.
    QCOMPARE(log.events, QStringList { QStringLiteral("busy:Checking for updates…") });
    QTRY_COMPARE(log.events.size(), 3);
    QCOMPARE(log.events.at(1), QStringLiteral("idle"));
    QCOMPARE(
        log.events.at(2), QStringLiteral("message:Tavrin Tallyworth is up to date (version 1.0.9):5000"));
}

void TestUpdateDialog::interactiveServerDown()
{
    ClientConfig c = config();
    // The configuration is built first, while the server is still listening and its address is
    // known. Closing it afterwards leaves an address where nobody answers.
    m_server->close();
    StatusLog log;
    runInteractiveCheck(c, kAppName, nullptr, log.callbacks());
    QTRY_COMPARE_WITH_TIMEOUT(log.events.size(), 3, 5000);
    QCOMPARE(log.events.at(1), QStringLiteral("idle"));
    // Only the fixed start and the duration at the end are compared, because the text between them
    // comes from the network layer.
    QVERIFY2(log.events.at(2).startsWith(QLatin1String("message:Update check failed: network error: ")),
        qPrintable(log.events.at(2)));
    QVERIFY(log.events.at(2).endsWith(QLatin1String(":5000")));
}

void TestUpdateDialog::interactiveNewerRelease()
{
    using namespace UpdateTestData;
    QJsonObject a = artifact(QStringLiteral("1.2.0"));
    // Making it mandatory gives the dialog a single button, which shows that the flag travels from
    // the manifest through the client to the dialog.
    a.insert(QStringLiteral("mandatory"), true);
    serveManifest(toBytes(manifest(QJsonObject { { QStringLiteral("linux-x64"), a } })));

    QWidget mainWindow;
    StatusLog log;
    runInteractiveCheck(config(), kAppName, &mainWindow, log.callbacks());
    // The dialog is created as a child of the window passed in, so it can be found through that
    // window.
    QTRY_VERIFY(mainWindow.findChild<UpdateDialog *>());
    auto *dialog = mainWindow.findChild<UpdateDialog *>();
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(buttonTexts(*dialog), QStringList { QStringLiteral("Download") });
    // Two events, not three: the busy display is cleared, and the dialog stands in for a message
    // in the status bar.
    QCOMPARE(
        log.events, (QStringList { QStringLiteral("busy:Checking for updates…"), QStringLiteral("idle") }));
}

void TestUpdateDialog::interactiveParentGone()
{
    using namespace UpdateTestData;
    serveManifest(toBytes(
        manifest(QJsonObject { { QStringLiteral("linux-x64"), artifact(QStringLiteral("1.2.0")) } })));

    auto *mainWindow = new QWidget;
    StatusLog log;
    runInteractiveCheck(config(), kAppName, mainWindow, log.callbacks());
    // The window goes away while the check is still running, as the event loop has had no chance
    // to handle the answer. The flow must still clear the busy display, but must not open a dialog
    // or touch the deleted parent.
    delete mainWindow;
    QTRY_COMPARE(log.events.size(), 2);
    QCOMPARE(log.events.at(1), QStringLiteral("idle"));
    // Gives a dialog that opens late the time to appear. One created without a parent would be
    // among the top-level widgets searched below.
    QTest::qWait(50);
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<UpdateDialog *>(w));
}

void TestUpdateDialog::interactiveConfigError()
{
    ClientConfig c = config();
    // An empty version makes the client fail before it sends a request.
    c.currentVersion.clear();
    StatusLog log;
    runInteractiveCheck(c, kAppName, nullptr, log.callbacks());
    // Reported before the call returns.
    QCOMPARE(log.events,
        (QStringList { QStringLiteral("busy:Checking for updates…"), QStringLiteral("idle"),
            QStringLiteral("message:Update check failed: currentVersion is empty:5000") }));
}

// Widgets need a QApplication, which this macro creates when Qt Widgets is in use; the guiless
// variant would not do.
QTEST_MAIN(TestUpdateDialog)
#include "tst_updatedialog.moc"
