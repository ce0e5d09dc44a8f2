/*
 * Drives the account window against a fake service over local HTTP: it presses buttons, answers
 * dialogs and then checks both what the window shows and which requests arrived. init() starts a
 * service filled with sample data, and open() signs a client in and builds the window, so data
 * meant for the first load has to be changed in between. Dialogs block the click that opens them,
 * which is why their answers are set up beforehand. cleanup() removes window, client and service
 * in that order, since each one uses the next.
 */
#include "AccountScreen.h"
#include "AccountWidgetsTestUtil.h"
#include "AuthClient.h"
#include "DialogAnswerer.h"
#include "TestEnvironment.h"

#include <QApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

using namespace TavrAccount;

namespace {

// Gives a time that many seconds in the past. It is taken in UTC so that the text carries its zone
// and reads the same on any machine; isoAgo(300) later shows up as "5m ago".
QString isoAgo(qint64 seconds)
{
    return QDateTime::currentDateTimeUtc().addSecs(-seconds).toString(Qt::ISODate);
}

// Longer than the 60 characters the Security page shows, so it has to be cut there. The sample
// data also uses its first 60 characters as an agent that just fits.
const QString LongAgent
    = QStringLiteral("Mozilla/5.0 (X11; Linux x86_64) Tallyworth/1.2.3 QtWebEngine/6.4"); // 61

} // namespace

// Stands in for the system browser while it lives: keeps every http URL the
// program asks the desktop to open.
class BrowserStub final : public QObject
{
    Q_OBJECT

public:
    // The handler is registered for the whole program, and Qt calls the slot by its name. The
    // destructor has to take it back, or a later http URL would be sent to a dead object.
    BrowserStub() { QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "open"); }
    ~BrowserStub() override { QDesktopServices::unsetUrlHandler(QStringLiteral("http")); }

    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened.append(url); }
};

// Answers the prompts an action opens, in order: a null text cancels, "="
// accepts what the prompt shows, anything else is typed and accepted.
class PromptScript final : public QObject
{
public:
    // Gets ready for the first prompt right away, so the script has to be built before the click
    // that opens it.
    explicit PromptScript(QStringList answers) : m_answers(std::move(answers)) { next(); }

    QStringList labels;
    QStringList initialTexts;
    QList<QLineEdit::EchoMode> echoModes;
    bool finished() const { return m_answers.isEmpty(); }

private:
    // Waits for one dialog, answers it and calls itself for the next. The following answer is set
    // up while the current dialog is closing, so it is already waiting when the action opens its
    // next prompt. With no answers left it stops, and finished() turns true.
    void next()
    {
        if (m_answers.isEmpty())
            return;
        m_answerer.answerNext(
            [this](QWidget *widget) {
                auto *dialog = qobject_cast<QInputDialog *>(widget);
                const QString answer = m_answers.takeFirst();
                // Anything other than an input dialog is closed and ends the script: its answer is
                // used up, nothing is recorded and next() isn't called again.
                if (!dialog) {
                    widget->close();
                    return;
                }
                labels.append(dialog->labelText());
                initialTexts.append(dialog->textValue());
                echoModes.append(dialog->textEchoMode());
                // Null and empty differ here: a null text presses Cancel, while an empty one is
                // typed and accepted.
                if (answer.isNull()) {
                    dialog->reject();
                } else {
                    if (answer != QLatin1String("="))
                        dialog->setTextValue(answer);
                    dialog->accept();
                }
                // Runs after the dialog was recorded and answered, so the three lists stay in step
                // with the order of the prompts.
                next();
            },
            3000);
    }

    QStringList m_answers;
    DialogAnswerer m_answerer;
};

// Holds the service, client and window of the running test. Qt Test calls init() and cleanup()
// around each data row as well, so no row sees what another one changed.
class AccountScreenTest final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsEmptyAndSwitchesTabsWithoutRequests();
    void relativeTime_data();
    void relativeTime();
    void refreshFillsEveryPage();
    void viewsFollowTheRole_data();
    void viewsFollowTheRole();
    void editDisplayName_data();
    void editDisplayName();
    void editDisplayNameFailure();
    void changePassword_data();
    void changePassword();
    void deleteAccount_data();
    void deleteAccount();
    void deleteAccountFailure();
    void joinGroup_data();
    void joinGroup();
    void removeMemberAndRevokeInvitation();
    void inviteByEmail();
    void generateInviteCodeReloadsAfterTheBox();
    void leaveGroup();
    void removeDevice_data();
    void removeDevice();
    void actionsReportTheOutcome_data();
    void actionsReportTheOutcome();
    void longReasonKeepsTheWindowSize();
    void ownerCheckFollowsTheClaims_data();
    void ownerCheckFollowsTheClaims();
    void signOutClosesAndForgets();
    void signInAgainWithTheWindowOpen();
    void emptyLists();
    void serverTextsAreNotMarkup();
    void statusLineTimers();
    void overlappingLoadsLeaveOneContent();
    void destroyedWindowIgnoresCompletions();
    void tabListColoursFollowThePalette_data();
    void tabListColoursFollowThePalette();
    void screenshots();

private:
    // An empty role stands for an account without a group. With load set to false the window is
    // shown but not refreshed, so nothing has been requested yet.
    AccountScreen *open(const QString &role = QStringLiteral("owner"), bool load = true);
    void fillService();
    // Uses the tab's number as the index into the stack, so the enum and the pages must keep the
    // same order.
    QWidget *page(AccountScreen::Tab tab) const
    {
        return m_screen->findChild<QStackedWidget *>(QStringLiteral("pages"))->widget(static_cast<int>(tab));
    }
    QString status() const { return m_screen->findChild<QLabel *>(QStringLiteral("statusLabel"))->text(); }
    QLabel *label(const char *name) const { return m_screen->findChild<QLabel *>(QLatin1String(name)); }
    // Member rows of the Group page carry labels of the same name.
    QString profileEmail() const
    {
        return page(AccountScreen::Tab::Profile)->findChild<QLabel *>(QStringLiteral("emailLabel"))->text();
    }
    QPushButton *deleteButton() const
    {
        return m_screen->findChild<QPushButton *>(QStringLiteral("deleteAccountButton"));
    }
    // Asks for visibility relative to the page, so the answer doesn't depend on whether the window
    // itself is on screen. A missing note counts as not shown.
    bool ownerNoteShown() const
    {
        const QLabel *note = label("ownerNote");
        return note && note->isVisibleTo(page(AccountScreen::Tab::DataPrivacy));
    }
    int count(const QString &path) const { return m_service->server().requestCount(path); }
    QString auth(const QString &path) const { return m_service->authPath(path); }
    QString account(const QString &path) const { return m_service->accountPath(path); }
    void waitForLoads();
    QStringList methodsAndPaths() const;

    std::unique_ptr<FakeAccountService> m_service;
    std::unique_ptr<Client> m_client;
    std::unique_ptr<AccountScreen> m_screen;
};

void AccountScreenTest::initTestCase()
{
    // Expected texts such as "Mar 1, 2024" depend on the locale, so this has to run before any
    // window or date is made.
    TestEnvironment::pinLocaleAndTimeZone();
}

void AccountScreenTest::init()
{
    m_service = std::make_unique<FakeAccountService>();
    QVERIFY(m_service->start());
    fillService();
}

void AccountScreenTest::cleanup()
{
    m_screen.reset();
    m_client.reset();
    m_service.reset();
}

void AccountScreenTest::fillService()
{
    m_service->userId = QStringLiteral("acc-ada");
    m_service->displayName = QStringLiteral("Ada Lovelace");
    // Three sessions for three layouts: the current one with an address, one with an agent that is
    // too long and no address, and one whose agent has exactly 60 characters. Their ages lead to
    // "This session", "5m ago" and "3d ago".
    m_service->sessions = QJsonArray {
        QJsonObject { { QStringLiteral("id"), QStringLiteral("sess-1") },
            { QStringLiteral("user_agent"), QStringLiteral("Tallyworth/1.2.3 (Linux)") },
            { QStringLiteral("ip_address"), QStringLiteral("192.0.2.7") },
            { QStringLiteral("last_active_at"), isoAgo(0) }, { QStringLiteral("is_current"), true } },
        QJsonObject { { QStringLiteral("id"), QStringLiteral("sess-2") },
            { QStringLiteral("user_agent"), LongAgent }, { QStringLiteral("last_active_at"), isoAgo(300) } },
        QJsonObject { { QStringLiteral("id"), QStringLiteral("sess-3") },
            { QStringLiteral("user_agent"), LongAgent.left(60) },
            { QStringLiteral("ip_address"), QStringLiteral("198.51.100.4") },
            { QStringLiteral("last_active_at"), isoAgo(3 * 86400) } },
    };
    // The devices carry less and less: the first has all its fields, the second a platform but no
    // name, the third only an id. They show what the page puts in place of missing values.
    m_service->devices = QJsonArray {
        QJsonObject { { QStringLiteral("id"), QStringLiteral("dev-1") },
            { QStringLiteral("device_name"), QStringLiteral("Ada's laptop") },
            { QStringLiteral("platform"), QStringLiteral("linux") },
            { QStringLiteral("app_version"), QStringLiteral("1.2.3") },
            { QStringLiteral("last_sync_at"), isoAgo(7200) } },
        QJsonObject { { QStringLiteral("id"), QStringLiteral("dev-2") },
            { QStringLiteral("platform"), QStringLiteral("windows") } },
        QJsonObject { { QStringLiteral("id"), QStringLiteral("dev-3") } },
    };
    // The third member has no display name and the role "Owner" with a capital letter. That one
    // entry tests both the fallback to the email address and the exact comparison of the role.
    m_service->group = groupJson(QJsonArray {
        memberJson(QStringLiteral("acc-ada"), QStringLiteral("Ada Lovelace"),
            QStringLiteral("ada@example.com"), QStringLiteral("owner")),
        memberJson(
            QStringLiteral("acc-ben"), QStringLiteral("Ben Okafor"), QStringLiteral("ben@example.com")),
        memberJson(QStringLiteral("acc-cleo"), QString(), QStringLiteral("cleo@example.com"),
            QStringLiteral("Owner")),
    });
    // One invitation goes to an address and the other has just a code, because the page words the
    // two differently.
    m_service->invitations = QJsonArray {
        QJsonObject { { QStringLiteral("id"), QStringLiteral("inv-1") },
            { QStringLiteral("invited_email"), QStringLiteral("dan@example.com") } },
        QJsonObject { { QStringLiteral("id"), QStringLiteral("inv-2") },
            { QStringLiteral("invite_code"), QStringLiteral("FAM-42") } },
    };
}

// Builds a signed-in client and the window on top of it. Group and role are set first because they
// go into the tokens issued by signedInClient(); changing them afterwards reaches the client only
// through new tokens. The returned window still belongs to m_screen.
AccountScreen *AccountScreenTest::open(const QString &role, bool load)
{
    m_service->groupId = role.isEmpty() ? QString() : QStringLiteral("group-1");
    m_service->role = role;
    m_client = signedInClient(*m_service);
    m_screen = std::make_unique<AccountScreen>(m_client.get());
    // A fixed size gives the layout and the pictures the same room on each run.
    m_screen->resize(600, 550);
    m_screen->show();
    if (load) {
        m_screen->refresh();
        waitForLoads();
    }
    return m_screen.get();
}

// Every load has been answered and shown.
void AccountScreenTest::waitForLoads()
{
    // These checks can only tell an empty page from a filled one. After a second refresh() the old
    // cards satisfy them at once, so such tests also wait for a request count or for new content.
    // Empty lists have to bring a card too, since emptyLists() passes through here.
    QTRY_VERIFY(!label("displayNameLabel")->text().isEmpty());
    QTRY_VERIFY(page(AccountScreen::Tab::Group)->findChild<QWidget *>(QStringLiteral("card")));
    QTRY_VERIFY(page(AccountScreen::Tab::Devices)->findChild<QWidget *>(QStringLiteral("card")));
    QTRY_VERIFY(page(AccountScreen::Tab::Security)->findChild<QWidget *>(QStringLiteral("card")));
}

QStringList AccountScreenTest::methodsAndPaths() const
{
    QStringList out;
    const QList<HttpRequest> requests = m_service->server().requests();
    for (const HttpRequest &request : requests)
        out.append(QString::fromLatin1(request.method) + QLatin1Char(' ') + request.path);
    return out;
}

void AccountScreenTest::startsEmptyAndSwitchesTabsWithoutRequests()
{
    open(QStringLiteral("member"), false);
    auto *tabs = m_screen->findChild<QListWidget *>(QStringLiteral("tabList"));
    auto *pages = m_screen->findChild<QStackedWidget *>(QStringLiteral("pages"));
    QStringList rows;
    for (int i = 0; i < tabs->count(); ++i)
        rows.append(tabs->item(i)->text());
    // The order of the rows matters beyond their wording, because the row number also selects the
    // page.
    QCOMPARE(rows,
        (QStringList { QStringLiteral("Profile"), QStringLiteral("Group"), QStringLiteral("Devices"),
            QStringLiteral("Security"), QStringLiteral("Data & Privacy") }));
    QCOMPARE(tabs->currentRow(), 0);
    QCOMPARE(pages->currentIndex(), 0);
    // The window is up but has not been refreshed, so neither a name nor a card may be there.
    QCOMPARE(label("displayNameLabel")->text(), QString());
    QVERIFY(!page(AccountScreen::Tab::Group)->findChild<QWidget *>(QStringLiteral("card")));

    // Switching from code has to move the list and the stack together; the click below checks the
    // same from the user's side.
    m_screen->setCurrentTab(AccountScreen::Tab::Security);
    QCOMPARE(tabs->currentRow(), 3);
    QCOMPARE(pages->currentIndex(), 3);
    // Item rectangles are given in viewport coordinates, so the click goes to the viewport and not
    // to the list itself.
    QTest::mouseClick(tabs->viewport(), Qt::LeftButton, {}, tabs->visualItemRect(tabs->item(1)).center());
    QCOMPARE(pages->currentIndex(), 1);
    // Requests leave from the event loop, so a count of zero means something only after the loop
    // has run for a while. The sign-in adds nothing to it, as its tokens were issued directly.
    QTest::qWait(50);
    QCOMPARE(m_service->server().requestCount(), 0);
}

void AccountScreenTest::relativeTime_data()
{
    QTest::addColumn<qint64>("secondsAgo");
    QTest::addColumn<QString>("text");
    // The rows sit on both sides of each change of unit: 59 and 60 seconds, 3599 and 3600, 86399
    // and 86400. Values are rounded down, so 3599 seconds are 59 minutes and not an hour.
    QTest::newRow("59 s") << qint64(59) << "Active now";
    QTest::newRow("60 s") << qint64(60) << "1m ago";
    QTest::newRow("3599 s") << qint64(3599) << "59m ago";
    QTest::newRow("3600 s") << qint64(3600) << "1h ago";
    QTest::newRow("86399 s") << qint64(86399) << "23h ago";
    QTest::newRow("86400 s") << qint64(86400) << "1d ago";
    // One second short of seven days, which still counts as 6 whole days.
    QTest::newRow("604799 s") << qint64(604799) << "6d ago";
    // A time one hour ahead, as a clock that runs differently may produce, is shown as now and not
    // as a negative age.
    QTest::newRow("future") << qint64(-3600) << "Active now";
}

void AccountScreenTest::relativeTime()
{
    QFETCH(qint64, secondsAgo);
    QFETCH(QString, text);
    QCOMPARE(AccountScreen::relativeTime(QDateTime::currentDateTimeUtc().addSecs(-secondsAgo)), text);
    // An invalid time, which is what a missing field turns into, has a text of its own.
    QCOMPARE(AccountScreen::relativeTime(QDateTime()), QStringLiteral("Unknown"));
    // A time far in the past is given as a date and no longer as a number of days.
    QCOMPARE(AccountScreen::relativeTime(QDateTime(QDate(2024, 3, 1), QTime(12, 30), Qt::UTC)),
        QStringLiteral("Mar 1, 2024"));
}

void AccountScreenTest::refreshFillsEveryPage()
{
    open();
    // One refresh() asks each of these four paths exactly once; a second request would mean that a
    // page loads twice.
    QCOMPARE(count(auth(QStringLiteral("/users/me"))), 1);
    QCOMPARE(count(account(QStringLiteral("/group"))), 1);
    QCOMPARE(count(account(QStringLiteral("/devices"))), 1);
    QCOMPARE(count(auth(QStringLiteral("/users/me/sessions"))), 1);

    QCOMPARE(label("displayNameLabel")->text(), QStringLiteral("Ada Lovelace"));
    QCOMPARE(profileEmail(), QStringLiteral("ada@example.com"));

    QWidget *group = page(AccountScreen::Tab::Group);
    // value(0) gives an empty text when no such label exists, so a missing card fails the
    // comparison and doesn't read past the end of the list.
    QCOMPARE(labelTexts(group, QStringLiteral("cardTitle")).value(0), QStringLiteral("Lovelace Family"));
    QCOMPARE(labelTexts(group, QStringLiteral("cardSubtitle")).value(0), QStringLiteral("3 of 5 seats used"));
    // The third member has no name, so the email address takes its place. The list of email labels
    // below then has only two entries, as the address isn't repeated.
    QCOMPARE(labelTexts(group, QStringLiteral("nameLabel")),
        (QStringList { QStringLiteral("Ada Lovelace"), QStringLiteral("Ben Okafor"),
            QStringLiteral("cleo@example.com") }));
    QCOMPARE(labelTexts(group, QStringLiteral("emailLabel")),
        (QStringList { QStringLiteral("ada@example.com"), QStringLiteral("ben@example.com") }));
    // Only the exact role "owner" carries the badge.
    const QList<QWidget *> rows = group->findChildren<QWidget *>(QStringLiteral("memberRow"));
    QCOMPARE(rows.size(), 3);
    QCOMPARE(labelTexts(rows.at(0), QStringLiteral("ownerBadge")), QStringList { QStringLiteral("Owner") });
    // The owner's row offers no removal, which is also why the first Remove button on this page
    // belongs to acc-ben.
    QVERIFY(!findButton(rows.at(0), QStringLiteral("Remove")));
    QVERIFY(labelTexts(rows.at(2), QStringLiteral("ownerBadge")).isEmpty());
    QVERIFY(findButton(rows.at(1), QStringLiteral("Remove")));
    QVERIFY(findButton(rows.at(2), QStringLiteral("Remove")));
    QCOMPARE(labelTexts(group, QStringLiteral("invitationLabel")),
        (QStringList { QStringLiteral("dan@example.com"), QStringLiteral("Invite code: FAM-42") }));

    QWidget *devices = page(AccountScreen::Tab::Devices);
    QCOMPARE(labelTexts(devices, QStringLiteral("deviceNameLabel")),
        (QStringList { QStringLiteral("<b>Ada's laptop</b>"), QStringLiteral("<b>Unknown Device</b>"),
            QStringLiteral("<b>Unknown Device</b>") }));
    // Missing parts take their separator with them: a platform without a version stands alone, and
    // a device with neither leaves the line empty.
    QCOMPARE(labelTexts(devices, QStringLiteral("detailLabel")),
        (QStringList { QStringLiteral("linux  \u00B7  v1.2.3"), QStringLiteral("windows"), QString() }));
    // A device that never reported a sync reads "Unknown".
    QCOMPARE(labelTexts(devices, QStringLiteral("lastSyncLabel")),
        (QStringList { QStringLiteral("2h ago"), QStringLiteral("Unknown"), QStringLiteral("Unknown") }));

    QWidget *security = page(AccountScreen::Tab::Security);
    const QStringList clients = labelTexts(security, QStringLiteral("clientLabel"));
    QCOMPARE(clients.size(), 3);
    QCOMPARE(clients.at(0), QStringLiteral("Tallyworth/1.2.3 (Linux)"));
    // The first 60 characters stay and three dots are added; the next agent has exactly 60 and is
    // left as it is.
    QCOMPARE(clients.at(1), LongAgent.left(60) + QStringLiteral("..."));
    QCOMPARE(clients.at(2), LongAgent.left(60));
    // The current session says "This session" in place of an age. The second one has no address,
    // so its line ends after the age.
    QCOMPARE(labelTexts(security, QStringLiteral("detailLabel")),
        (QStringList { QStringLiteral("This session  \u00B7  192.0.2.7"), QStringLiteral("5m ago"),
            QStringLiteral("3d ago  \u00B7  198.51.100.4") }));
    QCOMPARE(labelTexts(security, QStringLiteral("currentBadge")), QStringList { QStringLiteral("Current") });
    QCOMPARE(
        label("currentBadge")->palette().color(QPalette::Inactive, QPalette::WindowText), QColor(0x2E7D32));
    // Finding a second button but no third proves that there are exactly two for three sessions:
    // the current one can't be revoked from here.
    QVERIFY(findButton(security, QStringLiteral("Revoke"), 1));
    QVERIFY(!findButton(security, QStringLiteral("Revoke"), 2));
}

void AccountScreenTest::viewsFollowTheRole_data()
{
    QTest::addColumn<QString>("role");
    QTest::addColumn<bool>("withGroup");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<bool>("deleteEnabled");

    // The buttons are listed in creation order: two to remove the other members, two to revoke the
    // invitations, then the two ways to invite. An owner can't delete the account.
    QTest::newRow("owner") << "owner" << true
                           << QStringList { "Remove", "Remove", "Revoke", "Revoke", "Invite by Email",
                                  "Generate Invite Code" }
                           << false;
    QTest::newRow("member") << "member" << true << QStringList { "Leave Group" } << true;
    // The role claim is compared exactly, so this account gets the view of a plain member and may
    // delete itself.
    QTest::newRow("owner in capitals is a member")
        << "Owner" << true << QStringList { "Leave Group" } << true;
    QTest::newRow("no group") << "" << false << QStringList { "Join with Invite Code" } << true;
}

void AccountScreenTest::viewsFollowTheRole()
{
    QFETCH(QString, role);
    QFETCH(bool, withGroup);
    QFETCH(QStringList, buttons);
    QFETCH(bool, deleteEnabled);

    // The group data goes as well, so that the service's answer agrees with tokens that have no
    // group claim.
    if (!withGroup) {
        m_service->group = QJsonObject();
        m_service->invitations = QJsonArray();
    }
    open(role);
    QWidget *group = page(AccountScreen::Tab::Group);
    QStringList shown;
    // Hidden buttons are collected too. A button that is only hidden from a role, and not left
    // out, would therefore fail the comparison.
    const QList<QPushButton *> all = group->findChildren<QPushButton *>();
    for (QPushButton *button : all)
        shown.append(button->text());
    QCOMPARE(shown, buttons);
    if (withGroup) {
        // The badge follows the role in the member list and not the viewer's own claim, so a plain
        // member sees who the owner is.
        QCOMPARE(labelTexts(group, QStringLiteral("ownerBadge")), QStringList { QStringLiteral("Owner") });
        // Both sides must agree: the invitations are there for the owner and missing for any other
        // role.
        QCOMPARE(
            labelTexts(group, QStringLiteral("invitationLabel")).isEmpty(), role != QLatin1String("owner"));
    } else {
        QCOMPARE(labelTexts(group, QStringLiteral("cardTitle")), QStringList { QStringLiteral("No Group") });
    }
    m_screen->setCurrentTab(AccountScreen::Tab::DataPrivacy);
    QCOMPARE(deleteButton()->isEnabled(), deleteEnabled);
    // The note explains the disabled button, so one is shown exactly when the other can't be
    // pressed.
    QCOMPARE(ownerNoteShown(), !deleteEnabled);
}

void AccountScreenTest::editDisplayName_data()
{
    QTest::addColumn<QString>("storedName");
    QTest::addColumn<QString>("shownName");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("expectedInitial");
    // A null text here means that no request may be sent; the test looks at isNull() to choose its
    // branch.
    QTest::addColumn<QString>("sent");

    QTest::newRow("trimmed") << "Ada Lovelace"
                             << "Ada Lovelace"
                             << "  Grace Hopper  "
                             << "Ada Lovelace"
                             << "Grace Hopper";
    // Blanks trimmed away leave nothing, and an empty name is dropped without a message, just like
    // a cancelled prompt.
    QTest::newRow("blanks only") << "Ada Lovelace"
                                 << "Ada Lovelace"
                                 << "   "
                                 << "Ada Lovelace" << QString();
    QTest::newRow("cancelled") << "Ada Lovelace"
                               << "Ada Lovelace" << QString() << "Ada Lovelace" << QString();
    // The placeholder is shown, never offered as the name to send.
    QTest::newRow("not set, accepted unchanged") << ""
                                                 << "(not set)"
                                                 << "="
                                                 << "" << QString();
    QTest::newRow("not set, a name typed") << ""
                                           << "(not set)"
                                           << "Grace"
                                           << ""
                                           << "Grace";
}

void AccountScreenTest::editDisplayName()
{
    QFETCH(QString, storedName);
    QFETCH(QString, shownName);
    QFETCH(QString, answer);
    QFETCH(QString, expectedInitial);
    QFETCH(QString, sent);

    m_service->displayName = storedName;
    open();
    QCOMPARE(label("displayNameLabel")->text(), shownName);
    auto *button = m_screen->findChild<QPushButton *>(QStringLiteral("editNameButton"));
    // Counted once the page loads are done, so any difference later comes from the action itself.
    const int before = m_service->server().requestCount();

    PromptScript script({ answer });
    // click() returns only after the prompt has been closed, so the script can be checked without
    // waiting.
    button->click();
    QVERIFY(script.finished());
    QCOMPARE(script.labels, QStringList { QStringLiteral("Display name:") });
    QCOMPARE(script.initialTexts, QStringList { expectedInitial });
    if (sent.isNull()) {
        // Gives a request that should not exist the time to arrive before the counts are compared.
        QTest::qWait(50);
        QCOMPARE(m_service->server().requestCount(), before);
        QVERIFY(button->isEnabled());
        QCOMPARE(status(), QString());
        return;
    }
    // The button is locked while the request is under way, which keeps a second edit from
    // starting, and is freed when the answer comes.
    QVERIFY(!button->isEnabled());
    QTRY_VERIFY(button->isEnabled());
    // Expects the change to be the latest request: the new name is shown without loading the
    // profile again.
    const HttpRequest request = m_service->server().lastRequest();
    QCOMPARE(request.method, QByteArray("PATCH"));
    QCOMPARE(request.json().value(QLatin1String("display_name")).toString(), sent);
    QCOMPARE(label("displayNameLabel")->text(), sent);
    QCOMPARE(status(), QStringLiteral("Display name updated."));
}

void AccountScreenTest::editDisplayNameFailure()
{
    open();
    // Set up after open(), because the first load reads the same path and would use up the
    // failure.
    m_service->failNext(auth(QStringLiteral("/users/me")), 500);
    auto *button = m_screen->findChild<QPushButton *>(QStringLiteral("editNameButton"));
    PromptScript script({ QStringLiteral("Grace") });
    button->click();
    QTRY_COMPARE(status(), QStringLiteral("Failed to update profile."));
    QVERIFY(button->isEnabled());
    // The shown name changes only after the service has agreed, so a failure leaves the old one in
    // place.
    QCOMPARE(label("displayNameLabel")->text(), QStringLiteral("Ada Lovelace"));
    QVERIFY(label("statusLabel")->styleSheet().contains(QLatin1String("#C62828")));
}

void AccountScreenTest::changePassword_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<int>("prompts");
    QTest::addColumn<bool>("sent");
    QTest::addColumn<QString>("message");

    // Short for a cancelled prompt, which PromptScript recognises by a null text.
    const QString null;
    // The blanks around the new password belong to it and have to be sent as typed, unlike those
    // of a display name.
    QTest::newRow("changed, never trimmed")
        << QStringList { "old-password", "  new pass  ", "  new pass  " } << 3 << true << "Password changed.";
    // The minimum length applies to new passwords only. The current one goes to the service
    // whatever its length, and the refusal shown here is the service's answer.
    QTest::newRow("one-character current password is sent")
        << QStringList { "x", "new-password", "new-password" } << 3 << true << "Failed to change password.";
    // Seven characters are one too few, and the action stops before asking for the confirmation:
    // two prompts, not three. The next row passes this check with eight.
    QTest::newRow("seven characters") << QStringList { "old-password", "1234567" } << 2 << false
                                      << "Password must be at least 8 characters.";
    QTest::newRow("eight characters, one differs")
        << QStringList { "old-password", "12345678", "12345679" } << 3 << false << "Passwords do not match.";
    QTest::newRow("differs in case") << QStringList { "old-password", "Password", "password" } << 3 << false
                                     << "Passwords do not match.";
    // Cancelling the last prompt is treated as an entry that doesn't match, so the user gets a
    // message here, unlike in the rows below.
    QTest::newRow("confirmation cancelled")
        << QStringList { "old-password", "12345678", null } << 3 << false << "Passwords do not match.";
    QTest::newRow("current cancelled") << QStringList { null } << 1 << false << "";
    // An empty current password, although accepted with OK, ends the action as quietly as a
    // cancel.
    QTest::newRow("current empty") << QStringList { "" } << 1 << false << "";
    QTest::newRow("new cancelled") << QStringList { "old-password", null } << 2 << false << "";
}

void AccountScreenTest::changePassword()
{
    QFETCH(QStringList, answers);
    QFETCH(int, prompts);
    QFETCH(bool, sent);
    QFETCH(QString, message);

    open();
    auto *button = m_screen->findChild<QPushButton *>(QStringLiteral("changePasswordButton"));
    const int before = m_service->server().requestCount();
    PromptScript script(answers);
    button->click();
    QVERIFY(script.finished());
    QCOMPARE(script.labels.size(), prompts);
    // The full list of prompts is cut to the number expected: with 2, only the first two labels
    // are compared.
    QCOMPARE(script.labels,
        (QStringList { QStringLiteral("Current password:"),
            QStringLiteral("New password (min 8 characters):"), QStringLiteral("Confirm new password:") }
                .mid(0, prompts)));
    // No prompt may show its text in the clear, the confirmation included.
    for (QLineEdit::EchoMode mode : std::as_const(script.echoModes))
        QCOMPARE(mode, QLineEdit::Password);

    if (!sent) {
        // These refusals are decided in the window, so the message is there as soon as click()
        // returns and needs no waiting.
        QCOMPARE(status(), message);
        QTest::qWait(50);
        QCOMPARE(m_service->server().requestCount(), before);
        return;
    }
    QVERIFY(!button->isEnabled());
    QTRY_COMPARE(status(), message);
    QVERIFY(button->isEnabled());
    const HttpRequest request = m_service->server().lastRequest();
    QCOMPARE(request.path, auth(QStringLiteral("/users/me/password")));
    // Both passwords are compared with the answers as typed, so any trimming on the way would show
    // here.
    QCOMPARE(request.json().value(QLatin1String("current_password")).toString(), answers.at(0));
    QCOMPARE(request.json().value(QLatin1String("new_password")).toString(), answers.at(1));
}

void AccountScreenTest::deleteAccount_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("sent");
    // The word has to match exactly. Neither a different case nor a blank in front is forgiven,
    // and such an answer ends the action without a message.
    QTest::newRow("DELETE") << "DELETE" << true;
    QTest::newRow("lower case") << "delete" << false;
    QTest::newRow("leading blank") << " DELETE" << false;
    QTest::newRow("cancelled") << QString() << false;
}

void AccountScreenTest::deleteAccount()
{
    QFETCH(QString, answer);
    QFETCH(bool, sent);

    open(QStringLiteral("member"));
    QSignalSpy logout(m_screen.get(), &AccountScreen::logoutRequested);
    PromptScript script({ answer });
    DialogAnswerer notice;
    // Starts at -1 so that a box that never opened can't be mistaken for a count of zero.
    int signalsWhileBoxOpen = -1;
    if (sent) {
        notice.answerNext([&](QWidget *box) {
            // Notes how often the signal was sent while the notice is still open. It must be 0
            // here and 1 after OK, so the user can read the notice before being signed out.
            signalsWhileBoxOpen = logout.count();
            qobject_cast<QMessageBox *>(box)->button(QMessageBox::Ok)->click();
        });
    }
    m_screen->findChild<QPushButton *>(QStringLiteral("deleteAccountButton"))->click();
    QVERIFY(script.finished());
    QVERIFY(script.labels.value(0).endsWith(QLatin1String("\n\nType DELETE to confirm:")));
    if (!sent) {
        QTest::qWait(50);
        // The path of the deletion is counted alone here, as loads of other pages say nothing
        // about it.
        QCOMPARE(count(account(QStringLiteral("/profile"))), 0);
        QCOMPARE(status(), QString());
        return;
    }
    QTRY_VERIFY(notice.answered());
    QCOMPARE(notice.lastTitle(), QStringLiteral("Account Scheduled for Deletion"));
    QCOMPARE(notice.lastText(),
        QStringLiteral(
            "Your account will be permanently deleted in 30 days. You can recover it by signing in "
            "before then."));
    QCOMPARE(signalsWhileBoxOpen, 0);
    // The signal comes after the box has closed, so it needs a little waiting.
    QTRY_COMPARE(logout.count(), 1);
    QCOMPARE(m_service->server().lastRequest().method, QByteArray("DELETE"));
    QCOMPARE(m_service->server().lastRequest().path, account(QStringLiteral("/profile")));
}

void AccountScreenTest::deleteAccountFailure()
{
    open(QStringLiteral("member"));
    m_service->failNext(account(QStringLiteral("/profile")), 500);
    QSignalSpy logout(m_screen.get(), &AccountScreen::logoutRequested);
    PromptScript script({ QStringLiteral("DELETE") });
    m_screen->findChild<QPushButton *>(QStringLiteral("deleteAccountButton"))->click();
    QTRY_COMPARE(status(), QStringLiteral("Failed to delete account."));
    // Waits for a signal or a box that might follow the error message; after a failure neither may
    // come.
    QTest::qWait(50);
    QCOMPARE(logout.count(), 0);
    QVERIFY(!QApplication::activeModalWidget());
}

void AccountScreenTest::joinGroup_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("sentPath");
    QTest::addColumn<QString>("message");
    // The blanks are removed before the code becomes part of the path. An empty path in this table
    // means that no request may be made.
    QTest::newRow("trimmed code") << "  CODE-7  "
                                  << "/group/join/CODE-7"
                                  << "Joined group.";
    QTest::newRow("refused code") << "NOPE"
                                  << "/group/join/NOPE"
                                  << "Invalid or expired invite code.";
    QTest::newRow("blanks only") << "   "
                                 << ""
                                 << "";
    QTest::newRow("cancelled") << QString() << ""
                               << "";
}

void AccountScreenTest::joinGroup()
{
    QFETCH(QString, answer);
    QFETCH(QString, sentPath);
    QFETCH(QString, message);

    // Both the group data and the claims are empty, since the join button is offered only to an
    // account without a group.
    m_service->group = QJsonObject();
    m_service->validInviteCodes = QStringList { QStringLiteral("CODE-7") };
    open(QString());
    QWidget *group = page(AccountScreen::Tab::Group);
    // Counts the loads of the group page apart from all requests: the first shows whether the page
    // was reloaded, the second whether anything was sent at all.
    const int loads = count(account(QStringLiteral("/group")));
    const int before = m_service->server().requestCount();
    PromptScript script({ answer });
    findButton(group, QStringLiteral("Join with Invite Code"))->click();
    QVERIFY(script.finished());
    QCOMPARE(script.labels, QStringList { QStringLiteral("Enter invite code:") });
    if (sentPath.isEmpty()) {
        QTest::qWait(50);
        QCOMPARE(m_service->server().requestCount(), before);
        return;
    }
    QTRY_COMPARE(status(), message);
    QCOMPARE(count(account(sentPath)), 1);
    const bool joined = message == QLatin1String("Joined group.");
    // Joining reloads the page once, a refused code doesn't. For the refused code this passes at
    // once, so the wait below is needed to catch a late reload.
    QTRY_COMPARE(count(account(QStringLiteral("/group"))), loads + (joined ? 1 : 0));
    if (!joined) {
        QTest::qWait(50);
        QCOMPARE(count(account(QStringLiteral("/group"))), loads);
    }
}

void AccountScreenTest::removeMemberAndRevokeInvitation()
{
    open();
    QWidget *group = page(AccountScreen::Tab::Group);
    const int loads = count(account(QStringLiteral("/group")));

    // No sends nothing.
    DialogAnswerer answerer;
    answerer.pressNext(QMessageBox::No);
    // The first Remove button belongs to acc-ben, as the owner's row above has none.
    findButton(group, QStringLiteral("Remove"))->click();
    QCOMPARE(answerer.lastTitle(), QStringLiteral("Remove Member"));
    QCOMPARE(answerer.lastText(), QStringLiteral("Remove Ben Okafor from the group?"));
    QTest::qWait(50);
    QCOMPARE(count(account(QStringLiteral("/group/members/acc-ben"))), 0);

    // The answerer handles one dialog for each call, so it is set up again before the second
    // click.
    answerer.pressNext(QMessageBox::Yes);
    findButton(group, QStringLiteral("Remove"))->click();
    QTRY_COMPARE(status(), QStringLiteral("Ben Okafor removed."));
    QCOMPARE(count(account(QStringLiteral("/group/members/acc-ben"))), 1);
    // A change has to bring exactly one new load of the group page.
    QTRY_COMPARE(count(account(QStringLiteral("/group"))), loads + 1);
    waitForLoads();

    // The reload replaces the contents of the page, so the button is looked up anew and not kept
    // from before.
    QTRY_VERIFY(findButton(page(AccountScreen::Tab::Group), QStringLiteral("Revoke")));
    // Index 1 is the second invitation, which matches the path inv-2 checked below.
    findButton(page(AccountScreen::Tab::Group), QStringLiteral("Revoke"), 1)->click();
    QTRY_COMPARE(status(), QStringLiteral("Invitation revoked."));
    QCOMPARE(count(account(QStringLiteral("/group/invitations/inv-2"))), 1);
    QTRY_COMPARE(count(account(QStringLiteral("/group"))), loads + 2);
}

void AccountScreenTest::inviteByEmail()
{
    // Starting without invitations makes the new one the first entry at the service and the only
    // label on the page.
    m_service->invitations = QJsonArray();
    open();
    const int loads = count(account(QStringLiteral("/group")));
    PromptScript script({ QStringLiteral("  dan@example.com ") });
    findButton(page(AccountScreen::Tab::Group), QStringLiteral("Invite by Email"))->click();
    QCOMPARE(script.labels, QStringList { QStringLiteral("Email address:") });
    QTRY_COMPARE(status(), QStringLiteral("Invitation sent."));
    // Looks at what the service stored, which shows that the blanks around the address were
    // removed before sending.
    QCOMPARE(m_service->invitations.at(0).toObject().value(QLatin1String("invited_email")).toString(),
        QStringLiteral("dan@example.com"));
    QTRY_COMPARE(count(account(QStringLiteral("/group"))), loads + 1);
    QTRY_COMPARE(labelTexts(page(AccountScreen::Tab::Group), QStringLiteral("invitationLabel")),
        QStringList { QStringLiteral("dan@example.com") });

    m_service->failNext(account(QStringLiteral("/group/invite")), 500);
    PromptScript again({ QStringLiteral("erin@example.com") });
    findButton(page(AccountScreen::Tab::Group), QStringLiteral("Invite by Email"))->click();
    QTRY_COMPARE(status(), QStringLiteral("Failed to send invitation."));
    QTest::qWait(50);
    // The count is still the one after the successful invitation: a failure must not reload the
    // page.
    QCOMPARE(count(account(QStringLiteral("/group"))), loads + 1);
}

void AccountScreenTest::generateInviteCodeReloadsAfterTheBox()
{
    m_service->invitations = QJsonArray();
    open();
    const int loads = count(account(QStringLiteral("/group")));
    int loadsWhileBoxOpen = -1;
    DialogAnswerer answerer;
    answerer.answerNext([&](QWidget *box) {
        // Keeps the box open for a moment so that a reload started too early would reach the
        // service and be counted.
        QTest::qWait(50);
        loadsWhileBoxOpen = count(account(QStringLiteral("/group")));
        qobject_cast<QMessageBox *>(box)->button(QMessageBox::Ok)->click();
    });
    findButton(page(AccountScreen::Tab::Group), QStringLiteral("Generate Invite Code"))->click();
    QTRY_VERIFY(answerer.answered());
    QCOMPARE(answerer.lastTitle(), QStringLiteral("Invite Code"));
    QCOMPARE(
        answerer.lastText(), QStringLiteral("Share this code with the person you want to invite:\n\nCODE-1"));
    // The code can be seen only in this box, so the page is loaded again after the user has closed
    // it and not behind it.
    QCOMPARE(loadsWhileBoxOpen, loads);
    QTRY_COMPARE(count(account(QStringLiteral("/group"))), loads + 1);

    m_service->failNext(account(QStringLiteral("/group/invite")), 500);
    findButton(page(AccountScreen::Tab::Group), QStringLiteral("Generate Invite Code"))->click();
    QTRY_COMPARE(status(), QStringLiteral("Failed to generate code."));
}

void AccountScreenTest::leaveGroup()
{
    open(QStringLiteral("member"));
    const int loads = count(account(QStringLiteral("/group")));
    DialogAnswerer answerer;
    // The question blocks the click, so its answer has to be set up first.
    answerer.pressNext(QMessageBox::Yes);
    findButton(page(AccountScreen::Tab::Group), QStringLiteral("Leave Group"))->click();
    QCOMPARE(answerer.lastTitle(), QStringLiteral("Leave Group"));
    QCOMPARE(answerer.lastText(), QStringLiteral("Leave this group? You will lose access to shared data."));
    QTRY_COMPARE(status(), QStringLiteral("Left group."));
    QCOMPARE(count(account(QStringLiteral("/group/leave"))), 1);
    // Leaving changes what the page has to show, so one more load of the group must follow.
    QTRY_COMPARE(count(account(QStringLiteral("/group"))), loads + 1);
}

void AccountScreenTest::removeDevice_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("path");
    QTest::newRow("named") << 0 << "Remove Ada's laptop?"
                           << "/devices/dev-1";
    // The page lists this device as "Unknown Device", but the question is built from the stored
    // name, which is empty.
    QTest::newRow("unnamed keeps the empty name") << 1 << "Remove ?"
                                                  << "/devices/dev-2";
}

void AccountScreenTest::removeDevice()
{
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(QString, path);

    open();
    QWidget *devices = page(AccountScreen::Tab::Devices);
    const int loads = count(account(QStringLiteral("/devices")));
    DialogAnswerer answerer;
    answerer.pressNext(QMessageBox::No);
    findButton(devices, QStringLiteral("Remove"), index)->click();
    QCOMPARE(answerer.lastTitle(), QStringLiteral("Remove Device"));
    QCOMPARE(answerer.lastText(), text);
    // Answering No leaves no message behind and changes nothing.
    QCOMPARE(status(), QString());

    answerer.pressNext(QMessageBox::Yes);
    findButton(devices, QStringLiteral("Remove"), index)->click();
    QTRY_COMPARE(status(), QStringLiteral("Device removed."));
    // One request in all, which proves that the first round, answered with No, sent nothing.
    QCOMPARE(count(account(path)), 1);
    QTRY_COMPARE(count(account(QStringLiteral("/devices"))), loads + 1);
    // Two of the three devices are left once the reloaded page is shown.
    QTRY_COMPARE(labelTexts(page(AccountScreen::Tab::Devices), QStringLiteral("deviceNameLabel")).size(), 2);
}

void AccountScreenTest::actionsReportTheOutcome_data()
{
    // Each row presses one button: index chooses among buttons with the same text, and confirm
    // says whether a question has to be answered first. authApi picks which of the service's two
    // bases the paths belong to, and reloadPath is the load that may follow a success only.
    QTest::addColumn<QString>("role");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<bool>("authApi");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("failure"); // 0 answers normally, -1 drops the connection
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("reloadPath");

    const int security = int(AccountScreen::Tab::Security);
    const int devices = int(AccountScreen::Tab::Devices);
    const int group = int(AccountScreen::Tab::Group);
    const QString owner = QStringLiteral("owner");
    const QString member = QStringLiteral("member");
    const QString session = QStringLiteral("/users/me/sessions/sess-2");
    const QString sessions = QStringLiteral("/users/me/sessions");

    // The first Revoke button leads to sess-2, because the current session has none.
    QTest::newRow("session revoked") << owner << security << "Revoke" << 0 << false << true << session << 0
                                     << "Session revoked." << sessions;
    // The service's own reason is added after the fixed part of the message.
    QTest::newRow("session refused") << owner << security << "Revoke" << 0 << false << true << session << 500
                                     << "Failed to revoke session: injected failure" << sessions;
    // A dropped connection brings no reason from the service, so the window names the problem in
    // its own words.
    QTest::newRow("session, service unreachable")
        << owner << security << "Revoke" << 0 << false << true << session << -1
        << "Failed to revoke session: The account service could not be reached." << sessions;
    QTest::newRow("device removed") << owner << devices << "Remove" << 0 << true << false << "/devices/dev-1"
                                    << 0 << "Device removed."
                                    << "/devices";
    QTest::newRow("device refused") << owner << devices << "Remove" << 0 << true << false << "/devices/dev-1"
                                    << 404 << "Failed to remove device: injected failure"
                                    << "/devices";
    QTest::newRow("member removed") << owner << group << "Remove" << 0 << true << false
                                    << "/group/members/acc-ben" << 0 << "Ben Okafor removed."
                                    << "/group";
    QTest::newRow("member refused") << owner << group << "Remove" << 0 << true << false
                                    << "/group/members/acc-ben" << 403
                                    << "Failed to remove Ben Okafor: injected failure"
                                    << "/group";
    QTest::newRow("invitation revoked") << owner << group << "Revoke" << 0 << false << false
                                        << "/group/invitations/inv-1" << 0 << "Invitation revoked."
                                        << "/group";
    QTest::newRow("invitation refused")
        << owner << group << "Revoke" << 0 << false << false << "/group/invitations/inv-1" << 500
        << "Failed to revoke invitation: injected failure"
        << "/group";
    QTest::newRow("group left") << member << group << "Leave Group" << 0 << true << false << "/group/leave"
                                << 0 << "Left group."
                                << "/group";
    QTest::newRow("leaving refused") << member << group << "Leave Group" << 0 << true << false
                                     << "/group/leave" << 500 << "Failed to leave group: injected failure"
                                     << "/group";
}

void AccountScreenTest::actionsReportTheOutcome()
{
    QFETCH(QString, role);
    QFETCH(int, tab);
    QFETCH(QString, button);
    QFETCH(int, index);
    QFETCH(bool, confirm);
    QFETCH(bool, authApi);
    QFETCH(QString, path);
    QFETCH(int, failure);
    QFETCH(QString, message);
    QFETCH(QString, reloadPath);

    open(role);
    const QString requestPath = authApi ? auth(path) : account(path);
    const QString reload = authApi ? auth(reloadPath) : account(reloadPath);
    // Set up after open() so that the first loads are answered normally. A refusal is injected as
    // a status code, while the lost connection needs a route of its own that gives no answer at
    // all.
    if (failure > 0)
        m_service->failNext(requestPath, failure);
    else if (failure < 0)
        m_service->server().route(
            "*", requestPath, [](const HttpRequest &) { return HttpResponse::dropped(); });
    const int loads = count(reload);

    m_screen->setCurrentTab(AccountScreen::Tab(tab));
    DialogAnswerer answerer;
    if (confirm)
        answerer.pressNext(QMessageBox::Yes);
    // Checked before use, so a missing button fails the test and doesn't crash it.
    QPushButton *target = findButton<QPushButton>(page(AccountScreen::Tab(tab)), button, index);
    QVERIFY(target);
    target->click();
    // Nothing is claimed before the service has answered.
    QCOMPARE(status(), QString());
    QTRY_COMPARE(status(), message);
    // At least one and not exactly one, because a request whose connection was dropped may be sent
    // again.
    QVERIFY(count(requestPath) >= 1);
    const bool succeeded = failure == 0;
    // Green stands for success and red for failure, so the colour has to agree with the text.
    QVERIFY(label("statusLabel")->styleSheet().contains(succeeded ? "#2E7D32" : "#C62828"));
    if (succeeded) {
        QTRY_COMPARE(count(reload), loads + 1);
    } else {
        // The page keeps what it showed; a failed reload would show an empty list instead.
        QTest::qWait(700);
        QCOMPARE(count(reload), loads);
    }
}

void AccountScreenTest::longReasonKeepsTheWindowSize()
{
    const QString reason = QStringLiteral("The device is still syncing a large change set; wait until it has "
                                          "finished before removing it from your account.");
    // Replaces the answer for this one device with a conflict and a long reason, which the window
    // takes from the "error" field.
    m_service->server().route(
        "DELETE", account(QStringLiteral("/devices/dev-1")), [reason](const HttpRequest &) {
            return HttpResponse::json(409, QJsonObject { { QStringLiteral("error"), reason } });
        });
    open();
    // Taken after the loads, so that only the message can be the cause of a change in size.
    const QSize size = m_screen->size();
    m_screen->setCurrentTab(AccountScreen::Tab::Devices);
    DialogAnswerer answerer;
    answerer.pressNext(QMessageBox::Yes);
    findButton(page(AccountScreen::Tab::Devices), QStringLiteral("Remove"))->click();
    const QString message = QStringLiteral("Failed to remove device: ") + reason;
    QTRY_COMPARE(status(), message);
    // The status line may not have room for the whole text, so the tooltip has to carry it in
    // full.
    QCOMPARE(label("statusLabel")->toolTip(), message);
    // Layout changes are handled in the event loop, so the size is compared only after it has run.
    QTest::qWait(50);
    QCOMPARE(m_screen->size(), size);
}

void AccountScreenTest::ownerCheckFollowsTheClaims_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("member becomes the owner") << "member"
                                              << "owner";
    QTest::newRow("owner leaves the group") << "owner"
                                            << "";
}

void AccountScreenTest::ownerCheckFollowsTheClaims()
{
    QFETCH(QString, before);
    QFETCH(QString, after);

    // Changes the role at the service and then fetches new tokens, since the client knows its role
    // only from the token's claims. A failed refresh leaves done at false, and the wait runs out.
    const auto giveClaims = [this](const QString &role) {
        m_service->role = role;
        m_service->groupId = role.isEmpty() ? QString() : QStringLiteral("group-1");
        bool done = false;
        m_client->authClient()->refreshToken([&done](bool ok) { done = ok; });
        QTRY_VERIFY(done);
        QCOMPARE(m_client->claims().role, role);
    };
    // One check for both signs of the owner state: for an owner the button is disabled and the
    // note is shown, for anyone else the reverse.
    const auto showsOwnerState = [this](bool owner) {
        QCOMPARE(deleteButton()->isEnabled(), !owner);
        QCOMPARE(ownerNoteShown(), owner);
    };
    open(before);
    m_screen->setCurrentTab(AccountScreen::Tab::DataPrivacy);
    showsOwnerState(before == QLatin1String("owner"));
    // A failed check inside a lambda returns from the lambda only, so the test has to ask for
    // itself whether to go on. The same is needed after each such call below.
    if (QTest::currentTestFailed())
        return;

    // Another tab and back, with the mouse.
    giveClaims(after);
    if (QTest::currentTestFailed())
        return;
    auto *list = m_screen->findChild<QListWidget *>(QStringLiteral("tabList"));
    // Goes to Profile and back by mouse, the way a user would, so the check has to hang on the
    // change of page and not on a call from code.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(4)).center());
    QCOMPARE(list->currentRow(), int(AccountScreen::Tab::DataPrivacy));
    showsOwnerState(after == QLatin1String("owner"));
    if (QTest::currentTestFailed())
        return;

    // Closing the window and opening it again on that page.
    m_screen->close();
    giveClaims(before);
    if (QTest::currentTestFailed())
        return;
    // This tab is already the current one, so no change of row takes place. The owner state must
    // be brought up to date by opening the window as well.
    m_screen->setCurrentTab(AccountScreen::Tab::DataPrivacy);
    m_screen->refresh();
    m_screen->show();
    showsOwnerState(before == QLatin1String("owner"));
}

void AccountScreenTest::signOutClosesAndForgets()
{
    open();
    m_screen->setCurrentTab(AccountScreen::Tab::Security);
    findButton(page(AccountScreen::Tab::Security), QStringLiteral("Revoke"))->click();
    QTRY_COMPARE(status(), QStringLiteral("Session revoked."));
    // Waits for the reload after the revocation, so that the count taken next isn't disturbed by
    // it.
    QTRY_COMPARE(labelTexts(page(AccountScreen::Tab::Security), QStringLiteral("clientLabel")).size(), 2);

    // Loads still on their way when the user signs out.
    const int before = m_service->server().requestCount();
    m_screen->refresh();
    m_client->authClient()->logout();
    // The window closes during logout() itself, without waiting for any answer.
    QVERIFY(!m_screen->isVisible());
    // Waits until the requests started around the sign-out have reached the service, then leaves
    // time for their answers. Only so would a late answer that fills the pages again be noticed.
    QTRY_VERIFY(m_service->server().requestCount() >= before + 5);
    QTest::qWait(300);

    // Looks at each page for traces of the last account: name and address, the status line, card
    // titles, member names, devices and sessions. It is used after signing out and again when the
    // window is reopened.
    const auto showsNothing = [this] {
        QCOMPARE(label("displayNameLabel")->text(), QString());
        QCOMPARE(profileEmail(), QString());
        QCOMPARE(status(), QString());
        for (AccountScreen::Tab tab :
            { AccountScreen::Tab::Group, AccountScreen::Tab::Devices, AccountScreen::Tab::Security })
            QCOMPARE(labelTexts(page(tab), QStringLiteral("cardTitle")), QStringList());
        QCOMPARE(labelTexts(page(AccountScreen::Tab::Group), QStringLiteral("nameLabel")), QStringList());
        QCOMPARE(
            labelTexts(page(AccountScreen::Tab::Devices), QStringLiteral("deviceNameLabel")), QStringList());
        QCOMPARE(
            labelTexts(page(AccountScreen::Tab::Security), QStringLiteral("clientLabel")), QStringList());
    };
    showsNothing();

    // Someone else signs in through the browser on the same computer.
    m_service->userId = QStringLiteral("acc-grace");
    m_service->email = QStringLiteral("grace@example.com");
    m_service->displayName = QStringLiteral("Grace Hopper");
    // The next tokens are issued from these fields, so clearing them gives the new account no
    // group.
    m_service->groupId.clear();
    m_service->role.clear();
    m_service->group = QJsonObject();
    m_service->invitations = QJsonArray();
    m_service->devices = QJsonArray();
    m_service->sessions = QJsonArray { QJsonObject { { QStringLiteral("id"), QStringLiteral("sess-g") },
        { QStringLiteral("user_agent"), QStringLiteral("Tallyworth/1.2.3 (Grace)") },
        { QStringLiteral("last_active_at"), isoAgo(0) }, { QStringLiteral("is_current"), true } } };
    BrowserStub browser;
    // login() sends the user to the browser. The stub catches the URL, and completeSignIn() plays
    // the part of the person who signs in there.
    m_client->authClient()->login();
    QCOMPARE(browser.opened.size(), 1);
    QCOMPARE(m_service->completeSignIn(browser.opened.first()).status, 200);
    QTRY_VERIFY(m_client->isAuthenticated());

    // Opened again as the main window opens it.
    m_screen->setCurrentTab(AccountScreen::Tab::Profile);
    m_screen->refresh();
    m_screen->show();
    // The event loop hasn't run since refresh(), so no answer can be here yet. The window must
    // come up empty and not with the data of the account before.
    showsNothing();
    // The pages were empty a moment ago, so this really waits for the new account's loads.
    waitForLoads();
    QCOMPARE(label("displayNameLabel")->text(), QStringLiteral("Grace Hopper"));
    QCOMPARE(profileEmail(), QStringLiteral("grace@example.com"));
    QCOMPARE(labelTexts(page(AccountScreen::Tab::Group), QStringLiteral("cardTitle")),
        QStringList { QStringLiteral("No Group") });
    QCOMPARE(labelTexts(page(AccountScreen::Tab::Devices), QStringLiteral("emptyLabel")),
        QStringList { QStringLiteral("No devices registered.") });
    QCOMPARE(labelTexts(page(AccountScreen::Tab::Security), QStringLiteral("clientLabel")),
        QStringList { QStringLiteral("Tallyworth/1.2.3 (Grace)") });
}

void AccountScreenTest::signInAgainWithTheWindowOpen()
{
    // Nobody signs out here: a second account signs in while the window still shows the first one.
    open();
    m_service->userId = QStringLiteral("acc-grace");
    m_service->email = QStringLiteral("grace@example.com");
    m_service->displayName = QStringLiteral("Grace Hopper");
    BrowserStub browser;
    // Connected after the window's own handler, so it sees what the window
    // made of the sign-in.
    QStringList shownAtSignIn;
    // The handler notes the name and the address in one go, so a single sign-in gives two entries.
    // Both have to be empty at that moment.
    connect(m_client->authClient(), &AuthClient::loginSucceeded, this,
        [&] { shownAtSignIn << label("displayNameLabel")->text() << profileEmail(); });
    m_client->authClient()->login();
    QCOMPARE(browser.opened.size(), 1);
    QCOMPARE(m_service->completeSignIn(browser.opened.first()).status, 200);
    QTRY_COMPARE(shownAtSignIn.size(), 2);
    // The open window let go of the last sign-in at once and loads the new one.
    QCOMPARE(shownAtSignIn, (QStringList { QString(), QString() }));
    // Unlike signing out, a new sign-in must not close the window.
    QVERIFY(m_screen->isVisible());
    QTRY_COMPARE(label("displayNameLabel")->text(), QStringLiteral("Grace Hopper"));
    QCOMPARE(profileEmail(), QStringLiteral("grace@example.com"));
    waitForLoads();
}

void AccountScreenTest::emptyLists()
{
    // Emptied before open(), so the first load already brings the empty lists.
    m_service->sessions = QJsonArray();
    m_service->devices = QJsonArray();
    open();
    QLabel *noSessions
        = page(AccountScreen::Tab::Security)->findChild<QLabel *>(QStringLiteral("emptyLabel"));
    QLabel *noDevices = page(AccountScreen::Tab::Devices)->findChild<QLabel *>(QStringLiteral("emptyLabel"));
    QCOMPARE(noSessions->text(), QStringLiteral("No active sessions."));
    QCOMPARE(noDevices->text(), QStringLiteral("No devices registered."));
    // The two notes differ on purpose of this check: the one for devices has the muted colour, the
    // one for sessions the normal text colour.
    const QColor muted = QGuiApplication::palette().color(QPalette::PlaceholderText);
    QCOMPARE(noDevices->palette().color(QPalette::WindowText), muted);
    QCOMPARE(noSessions->palette().color(QPalette::WindowText),
        QGuiApplication::palette().color(QPalette::WindowText));

    // A failed load is shown as the empty state too.
    m_service->failNext(account(QStringLiteral("/group")), 500);
    m_screen->refresh();
    QTRY_COMPARE(labelTexts(page(AccountScreen::Tab::Group), QStringLiteral("cardTitle")),
        QStringList { QStringLiteral("No Group") });
}

void AccountScreenTest::serverTextsAreNotMarkup()
{
    // If a label took this text for rich text, the tags would vanish from view and the image
    // address might be fetched.
    const QString markup = QStringLiteral("<img src=\"http://127.0.0.1:1/t.png\"><i>Eve</i>");
    m_service->displayName = markup;
    m_service->devices = QJsonArray { QJsonObject { { QStringLiteral("id"), QStringLiteral("dev-9") },
        { QStringLiteral("device_name"), markup }, { QStringLiteral("platform"), markup } } };
    m_service->group = groupJson(QJsonArray { memberJson(
        QStringLiteral("acc-eve"), markup, QStringLiteral("eve@example.com"), QStringLiteral("owner")) });
    open();
    QCOMPARE(label("displayNameLabel")->text(), markup);
    QCOMPARE(label("displayNameLabel")->textFormat(), Qt::PlainText);
    // The one rich-text label carries the name escaped.
    QLabel *device
        = page(AccountScreen::Tab::Devices)->findChild<QLabel *>(QStringLiteral("deviceNameLabel"));
    QCOMPARE(device->text(), QStringLiteral("<b>") + markup.toHtmlEscaped() + QStringLiteral("</b>"));
    const QList<QLabel *> labels = m_screen->findChildren<QLabel *>();
    for (QLabel *l : labels) {
        // A label left at Qt's default would guess the format from its text and fail here, so any
        // new label in the window has to be set to plain text.
        if (l != device)
            QCOMPARE(l->textFormat(), Qt::PlainText);
    }
}

void AccountScreenTest::statusLineTimers()
{
    open();
    findButton(page(AccountScreen::Tab::Security), QStringLiteral("Revoke"))->click();
    QTRY_COMPARE(status(), QStringLiteral("Session revoked."));
    // Lets most of the success message's time pass before the error takes its place.
    QTest::qWait(2000);
    // The second answer is too short, so the action ends after two prompts with an error and no
    // request.
    PromptScript script({ QStringLiteral("old-password"), QStringLiteral("short") });
    m_screen->findChild<QPushButton *>(QStringLiteral("changePasswordButton"))->click();
    QCOMPARE(status(), QStringLiteral("Password must be at least 8 characters."));
    // By now about 2.7 seconds have passed since the success message, and the error has to be
    // still there. The line must then be empty within another 0.8 seconds, at about 3.5.
    QTest::qWait(700);
    QCOMPARE(status(), QStringLiteral("Password must be at least 8 characters."));
    // The success message's timer, not the error's, clears the line.
    QTRY_COMPARE_WITH_TIMEOUT(status(), QString(), 800);
}

void AccountScreenTest::overlappingLoadsLeaveOneContent()
{
    open();
    const int loads = count(account(QStringLiteral("/group")));
    // Both calls are made before any answer can arrive, so two loads of each page are under way
    // together and both will be shown.
    m_screen->refresh();
    m_screen->refresh();
    QTRY_COMPARE(count(account(QStringLiteral("/group"))), loads + 2);
    QTRY_COMPARE(
        page(AccountScreen::Tab::Group)->findChildren<QWidget *>(QStringLiteral("pageContent")).size(), 1);
    // The count above says that both requests arrived, not that both were answered. This wait
    // gives the second answer time to add contents of its own.
    QTest::qWait(100);
    QCOMPARE(
        page(AccountScreen::Tab::Group)->findChildren<QWidget *>(QStringLiteral("pageContent")).size(), 1);
    // Three names and not six: the second answer replaced the rows of the first.
    QCOMPARE(labelTexts(page(AccountScreen::Tab::Group), QStringLiteral("nameLabel")).size(), 3);
}

void AccountScreenTest::destroyedWindowIgnoresCompletions()
{
    // Opened without a load, so the only requests are those that refresh() starts next.
    open(QStringLiteral("owner"), false);
    m_screen->refresh();
    // The window goes while its requests are open, but the client lives on and still receives the
    // answers. They must not touch the deleted window; there is no check at the end because a
    // crash would be the failure.
    m_screen.reset();
    QTRY_COMPARE(count(auth(QStringLiteral("/users/me/sessions"))), 1);
    QTRY_COMPARE(count(account(QStringLiteral("/devices"))), 1);
    QTest::qWait(100);
}

void AccountScreenTest::tabListColoursFollowThePalette_data()
{
    QTest::addColumn<QColor>("window");
    // The two colours lie on either side of the limit of 128 used below: this one has a lightness
    // of 36, the other 242.
    QTest::newRow("dark") << QColor(0x20, 0x24, 0x28);
    QTest::newRow("light") << QColor(0xF2, 0xF2, 0xF2);
}

void AccountScreenTest::tabListColoursFollowThePalette()
{
    QFETCH(QColor, window);
    // The palette belongs to the whole application, so it is kept and put back for the tests that
    // follow.
    const QPalette saved = QApplication::palette();
    QPalette palette = saved;
    palette.setColor(QPalette::Window, window);
    // Set before open(), so the window is built with these colours.
    QApplication::setPalette(palette);
    open(QStringLiteral("member"), false);
    const QString style = m_screen->findChild<QListWidget *>(QStringLiteral("tabList"))->styleSheet();
    // Restored before the first check, since a failing check leaves the function at once.
    QApplication::setPalette(saved);

    // Reads the hover colour out of the style sheet's text. The pattern wants this exact spacing
    // and six lower-case digits, so a change in how the rule is written fails here too.
    const QRegularExpressionMatch hover
        = QRegularExpression(QStringLiteral("item:hover \\{ background: (#[0-9a-f]{6}); \\}")).match(style);
    QVERIFY2(hover.hasMatch(), qPrintable(style));
    const int lightness = QColor(hover.captured(1)).lightness();
    // The hover colour has to stand out from the window: lighter on a dark background, darker on a
    // light one.
    if (window.lightness() < 128)
        QVERIFY(lightness > window.lightness());
    else
        QVERIFY(lightness < window.lightness());
    // The selected tab takes its colour from the palette; name() writes it in the same lower-case
    // form as the style sheet.
    QVERIFY(style.contains(palette.color(QPalette::Highlight).name()));
}

void AccountScreenTest::screenshots()
{
    // The pictures are for looking at, and the run takes time, so without a target folder the test
    // is skipped.
    if (qEnvironmentVariableIsEmpty("TAVR_SCREENSHOT_DIR"))
        QSKIP("TAVR_SCREENSHOT_DIR not set");
    open();
    const QList<QPair<AccountScreen::Tab, QString>> tabs {
        { AccountScreen::Tab::Profile, QStringLiteral("account-profile") },
        { AccountScreen::Tab::Group, QStringLiteral("account-group-owner") },
        { AccountScreen::Tab::Devices, QStringLiteral("account-devices") },
        { AccountScreen::Tab::Security, QStringLiteral("account-security") },
        { AccountScreen::Tab::DataPrivacy, QStringLiteral("account-privacy-owner") },
    };
    for (const auto &tab : tabs) {
        m_screen->setCurrentTab(tab.first);
        // Gives the page time to be laid out and painted before the picture is taken.
        QTest::qWait(150);
        saveScreenshot(m_screen.get(), tab.second);
    }
    // click() works on a page that isn't in front, so the tab can be changed after it, while the
    // message is still to come.
    findButton(page(AccountScreen::Tab::Security), QStringLiteral("Revoke"))->click();
    m_screen->setCurrentTab(AccountScreen::Tab::Security);
    QTRY_COMPARE(status(), QStringLiteral("Session revoked."));
    QTest::qWait(150);
    saveScreenshot(m_screen.get(), QStringLiteral("account-security-status"));

    // The pages after the service refused an action.
    m_service->failNext(auth(QStringLiteral("/users/me/sessions/sess-3")), 403);
    // Waits until the revoked session has left the page. Then the first Revoke button belongs to
    // sess-3, the session for which the refusal was set up.
    QTRY_COMPARE(labelTexts(page(AccountScreen::Tab::Security), QStringLiteral("clientLabel")).size(), 2);
    findButton(page(AccountScreen::Tab::Security), QStringLiteral("Revoke"))->click();
    QTRY_VERIFY(status().startsWith(QLatin1String("Failed")));
    QTest::qWait(150);
    saveScreenshot(m_screen.get(), QStringLiteral("account-security-failed"));

    // The connection is dropped without an answer, so the picture shows the window's own wording
    // for an unreachable service.
    m_service->server().route("DELETE", account(QStringLiteral("/devices/dev-1")),
        [](const HttpRequest &) { return HttpResponse::dropped(); });
    m_screen->setCurrentTab(AccountScreen::Tab::Devices);
    DialogAnswerer yes;
    yes.pressNext(QMessageBox::Yes);
    findButton(page(AccountScreen::Tab::Devices), QStringLiteral("Remove"))->click();
    QTRY_VERIFY(status().startsWith(QLatin1String("Failed")));
    QTest::qWait(150);
    saveScreenshot(m_screen.get(), QStringLiteral("account-devices-failed"));

    m_service->server().route(
        "DELETE", account(QStringLiteral("/group/members/acc-ben")), [](const HttpRequest &) {
            // A long reason from the service, to show how the status line copes with more text
            // than fits.
            return HttpResponse::json(409,
                QJsonObject { { QStringLiteral("error"),
                    QStringLiteral(
                        "Ben Okafor still shares 3 accounts with the group; stop sharing them before "
                        "removing him from the group.") } });
        });
    m_screen->setCurrentTab(AccountScreen::Tab::Group);
    yes.pressNext(QMessageBox::Yes);
    findButton(page(AccountScreen::Tab::Group), QStringLiteral("Remove"))->click();
    QTRY_VERIFY(status().startsWith(QLatin1String("Failed")));
    QTest::qWait(150);
    saveScreenshot(m_screen.get(), QStringLiteral("account-group-failed"));

    // The window has to go first: open() replaces the client, and the old window still holds a
    // pointer to the old one.
    m_screen.reset();
    open(QStringLiteral("member"));
    m_screen->setCurrentTab(AccountScreen::Tab::Group);
    QTest::qWait(150);
    saveScreenshot(m_screen.get(), QStringLiteral("account-group-member"));
    m_screen->setCurrentTab(AccountScreen::Tab::DataPrivacy);
    QTest::qWait(150);
    saveScreenshot(m_screen.get(), QStringLiteral("account-privacy-member"));

    // Again the window goes before its client; the data is then emptied so that the pages load
    // their empty states.
    m_screen.reset();
    m_service->group = QJsonObject();
    m_service->sessions = QJsonArray();
    m_service->devices = QJsonArray();
    open(QString());
    m_screen->setCurrentTab(AccountScreen::Tab::Group);
    QTest::qWait(150);
    saveScreenshot(m_screen.get(), QStringLiteral("account-group-none"));
    m_screen->setCurrentTab(AccountScreen::Tab::Devices);
    QTest::qWait(150);
    saveScreenshot(m_screen.get(), QStringLiteral("account-devices-empty"));
}

// Unlike the account-client tests, this one needs a full QApplication, because it creates widgets
// and dialogs.
QTEST_MAIN(AccountScreenTest)
#include "tst_accountscreen.moc"
