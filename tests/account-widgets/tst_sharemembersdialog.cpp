/*
 * Tests ShareMembersDialog, the window that lists who has access to an account and offers the
 * remaining family group members for sharing. Each test sets what two fakes will answer, a
 * FakeAccountService for the profile and group requests and a TestSharingBackend for the list,
 * share and remove calls, then opens the dialog and clicks in it. Results are read back through
 * object names, label texts, the backend's call log and the sharingChanged signal. Both loads
 * finish on their own schedule, so the fakes have to be set up before the dialog opens, and the
 * tests poll with the QTRY macros until the lists have settled. Confirmation boxes block the click
 * that opens them, so a DialogAnswerer is armed beforehand.
 */
#include "AccountWidgetsTestUtil.h"
#include "DialogAnswerer.h"
#include "ShareMembersDialog.h"
#include "TestEnvironment.h"
#include "TestSharingBackend.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

using namespace TavrAccount;

// Lets the share list be a column of a test data table, which QTest stores through the meta-type
// system. The macro has to stand at global scope, outside the anonymous namespace below.
Q_DECLARE_METATYPE(QList<TavrAccount::ShareMember>)

namespace {

// Builds one backend share. The names default to empty, so a row built without them shows what the
// dialog can find elsewhere: the name of the group member with the matching id, or else the bare
// user id.
ShareMember share(const QString &id, const QString &userId, const QString &role,
    const QString &displayName = QString(), const QString &email = QString())
{
    ShareMember s;
    s.id = id;
    s.userId = userId;
    s.role = role;
    s.displayName = displayName;
    s.email = email;
    return s;
}

// What the main window hands over.
ShareDialogTexts mainWindowTexts()
{
    // Two fields stay empty here, addPeopleTitle and allSharedText, so with these texts the dialog
    // falls back to its own wording for them.
    ShareDialogTexts t;
    t.title = QStringLiteral("Share Account");
    t.heading = QStringLiteral("Sharing: Joint Checking");
    t.description
        = QStringLiteral("Share this account with members of your Tavrin family group. They'll see the "
                         "same register, balances, and reconciliation history on their devices.");
    t.sharedWithTitle = QStringLiteral("Shared with");
    t.emptySharesText = QStringLiteral("Not shared with anyone yet.");
    t.noGroupNote = QStringLiteral("Join a family group to share accounts.");
    t.shareButtonText = QStringLiteral("Share");
    t.removeButtonTip = QStringLiteral("Remove access");
    t.closeButtonText = QStringLiteral("Close");
    // Sent to the backend with a share rather than displayed; it is the part in brackets in a
    // logged call such as "share acct/1 sync:acc-ben [member]".
    t.shareRole = QStringLiteral("member");
    t.shareFailedTitle = QStringLiteral("Share Failed");
    t.removeFailedTitle = QStringLiteral("Remove Failed");
    t.removeConfirmTitle = QStringLiteral("Remove Share");
    // The dialog replaces %1 with the name shown in the row, giving "Remove Ben Okafor's access to
    // this account?".
    t.removeConfirmText = QStringLiteral("Remove %1's access to this account?");
    return t;
}

} // namespace

// QTest runs the private slots as tests in the order they are declared. A slot ending in _data
// fills the table for the test it is named after, and init() and cleanup() run around each row of
// that table, so no state passes from one row to the next.
class ShareMembersDialogTest final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void listsFollowSharesAndGroup_data();
    void listsFollowSharesAndGroup();
    void avatarsAndNames_data();
    void avatarsAndNames();
    void serverTextsArePlain();
    void listsRebuildAsEachLoadArrives();
    void shareSendsRoleAndReloads();
    void shareFailure_data();
    void shareFailure();
    void busyIgnoresClicks();
    void removeConfirmsThenRemoves();
    void removeAnsweredNoSendsNothing();
    void removeFailure();
    void ownTextsWhenFieldsAreEmpty();
    void translatedOwnTexts_data();
    void translatedOwnTexts();
    void closedWhileLoadingIgnoresCompletions();
    void closeEndsTheModalRun();
    void screenshots();

private:
    // Creates and shows a dialog and keeps it in m_dialog; the returned pointer is borrowed. The
    // new dialog is built before the assignment destroys a previous one, so tests that open a
    // second dialog reset m_dialog first to keep the two from overlapping.
    ShareMembersDialog *openDialog(const ShareDialogTexts &texts = mainWindowTexts());
    void setStandardGroup();
    // Finds one of the dialog's two row containers, "sharedList" or "memberList", by object name.
    // Needs an open dialog, and gives null if the name matches nothing.
    QWidget *list(const char *name) const { return m_dialog->findChild<QWidget *>(QLatin1String(name)); }
    QStringList sharedNames() const { return labelTexts(list("sharedList"), QStringLiteral("nameLabel")); }
    QStringList memberNames() const { return labelTexts(list("memberList"), QStringLiteral("nameLabel")); }
    // Asks isHidden() rather than isVisible(), so the answer depends on the label's own state and
    // not on whether its window is on screen. A name that matches no label also counts as not
    // visible.
    bool visible(const char *name) const
    {
        auto *label = m_dialog->findChild<QLabel *>(QLatin1String(name));
        return label && !label->isHidden();
    }
    // Reads the text whether or not the label is hidden, which lets tests check wordings for
    // states the dialog is not in. A missing label and an empty one both give an empty string.
    QString labelText(const char *name) const
    {
        auto *label = m_dialog->findChild<QLabel *>(QLatin1String(name));
        return label ? label->text() : QString();
    }

    // Declared so that destruction runs from the dialog back to the service: the dialog is handed
    // plain pointers to the client and the backend and must go before them. Keep the order when
    // adding a member.
    std::unique_ptr<FakeAccountService> m_service;
    std::unique_ptr<Client> m_client;
    std::unique_ptr<TestSharingBackend> m_backend;
    std::unique_ptr<ShareMembersDialog> m_dialog;
};

void ShareMembersDialogTest::initTestCase()
{
    TestEnvironment::pinLocaleAndTimeZone();
}

void ShareMembersDialogTest::init()
{
    // Everything is new for each row, so request counts and the backend's call log start empty.
    // The tests rely on that when they compare with absolute numbers, such as one group request or
    // a log of exactly one entry.
    m_service = std::make_unique<FakeAccountService>();
    QVERIFY(m_service->start());
    // The same id as Ada's in setStandardGroup(). That makes her the signed-in user, which is why
    // the expected lists of people to add leave her out.
    m_service->userId = QStringLiteral("acc-ada");
    m_client = signedInClient(*m_service);
    QVERIFY(m_client->isAuthenticated());
    m_backend = std::make_unique<TestSharingBackend>();
}

void ShareMembersDialogTest::cleanup()
{
    // Same order as the members' own destruction, made explicit: the dialog goes while the client
    // and backend it points to still exist.
    m_dialog.reset();
    m_backend.reset();
    m_client.reset();
    m_service.reset();
}

void ShareMembersDialogTest::setStandardGroup()
{
    m_service->group = groupJson(QJsonArray {
        memberJson(QStringLiteral("acc-ada"), QStringLiteral("Ada Lovelace"),
            QStringLiteral("ada@example.com"), QStringLiteral("owner")),
        memberJson(
            QStringLiteral("acc-ben"), QStringLiteral("Ben Okafor"), QStringLiteral("ben@example.com")),
        memberJson(QStringLiteral("acc-cleo"), QString(), QStringLiteral("cleo@example.com")),
    });
}

ShareMembersDialog *ShareMembersDialogTest::openDialog(const ShareDialogTexts &texts)
{
    // The account id contains a slash on purpose of the checks: the backend log has to show it
    // unaltered, as in "list acct/1".
    m_dialog = std::make_unique<ShareMembersDialog>(
        m_client.get(), m_backend.get(), QStringLiteral("acct/1"), texts, nullptr);
    // Shown without exec(), so control returns to the test at once and the loads proceed while the
    // QTRY macros run the event loop.
    m_dialog->show();
    return m_dialog.get();
}

void ShareMembersDialogTest::listsFollowSharesAndGroup_data()
{
    // The values of each row below are streamed in the order of these columns.
    QTest::addColumn<bool>("withGroup");
    QTest::addColumn<QList<ShareMember>>("shares");
    QTest::addColumn<QStringList>("shared");
    QTest::addColumn<QStringList>("toAdd");
    QTest::addColumn<bool>("allShared");
    QTest::addColumn<bool>("noGroup");

    // Shares carry the backend's form of a user id, not the group's. The dialog has to map a
    // member's id the same way before comparing; Ben's "acc-ben" is logged as "sync:acc-ben" when
    // he is given access.
    const QString ada = TestSharingBackend::mapped(QStringLiteral("acc-ada"));
    const QString ben = TestSharingBackend::mapped(QStringLiteral("acc-ben"));
    const QString cleo = TestSharingBackend::mapped(QStringLiteral("acc-cleo"));

    QTest::newRow("not shared") << true << QList<ShareMember>() << QStringList()
                                << QStringList { QStringLiteral("Ben Okafor"),
                                       QStringLiteral("cleo@example.com") }
                                << false << false;
    // The owner's share is left out of the visible list, so two shares give one name. Ben moves
    // from the people to add to the people with access, and only Cleo is still offered.
    QTest::newRow("owner and one member")
        << true << QList<ShareMember> { share("s1", ada, "owner"), share("s2", ben, "member") }
        << QStringList { QStringLiteral("Ben Okafor") } << QStringList { QStringLiteral("cleo@example.com") }
        << false << false;
    // With Ben and Cleo both shared and Ada being the user, no one is left to add, which brings up
    // the "all shared" note.
    QTest::newRow("everyone has access")
        << true
        << QList<ShareMember> { share("s1", ada, "owner"), share("s2", ben, "member"),
               share("s3", cleo, "member") }
        << QStringList { QStringLiteral("Ben Okafor"), QStringLiteral("cleo@example.com") } << QStringList()
        << true << false;
    // Only the role "owner" in lower case hides a share. With "Owner" Ada is listed like anybody
    // else, under the name borrowed from the group, yet she is still not offered because she is
    // the signed-in user.
    QTest::newRow("owner test is exact")
        << true << QList<ShareMember> { share("s1", ada, "Owner") }
        << QStringList { QStringLiteral("Ada Lovelace") }
        << QStringList { QStringLiteral("Ben Okafor"), QStringLiteral("cleo@example.com") } << false << false;
    // A share keyed by the unmapped member id is somebody else.
    QTest::newRow("ids are matched after mapping")
        << true << QList<ShareMember> { share("s2", QStringLiteral("acc-ben"), "member") }
        << QStringList { QStringLiteral("acc-ben") }
        << QStringList { QStringLiteral("Ben Okafor"), QStringLiteral("cleo@example.com") } << false << false;
    // Without a group there is no member to borrow a name from, so this share brings its own. The
    // list of people to add is empty here too, but the note about the missing group appears
    // instead of the one saying that everyone has access.
    QTest::newRow("no group") << false << QList<ShareMember> { share("s2", ben, "member", "Ben O.") }
                              << QStringList { QStringLiteral("Ben O.") } << QStringList() << false << true;
}

void ShareMembersDialogTest::listsFollowSharesAndGroup()
{
    QFETCH(bool, withGroup);
    QFETCH(QList<ShareMember>, shares);
    QFETCH(QStringList, shared);
    QFETCH(QStringList, toAdd);
    QFETCH(bool, allShared);
    QFETCH(bool, noGroup);

    if (withGroup)
        setStandardGroup();
    // Set before opening, because the dialog asks for the shares as part of opening.
    m_backend->shares = shares;
    openDialog();

    // Waits until the group has been requested, which happens even in the row without a group. The
    // answer is handled later still, so the checks that follow poll as well.
    QTRY_COMPARE(m_service->server().requestCount(m_service->accountPath(QStringLiteral("/group"))), 1);
    QTRY_COMPARE(visible("noGroupLabel"), noGroup);
    QTRY_COMPARE(visible("allSharedLabel"), allShared);
    QTRY_COMPARE(memberNames(), toAdd);
    QTRY_COMPARE(sharedNames(), shared);
    // The shares have settled by now, so no more polling is needed. The empty line must show
    // exactly when no name is listed, which includes a list holding nothing but the owner's share.
    QCOMPARE(visible("emptySharesLabel"), shared.isEmpty());
    // Opening costs one backend call, the listing. A second entry would mean that the dialog
    // loaded twice or sent something unasked.
    QCOMPARE(m_backend->calls, QStringList { QStringLiteral("list acct/1") });
}

void ShareMembersDialogTest::avatarsAndNames_data()
{
    // The "lines" column holds the name line followed by the address line, if the row has one.
    QTest::addColumn<QString>("displayName");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("initials");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("two words") << "Ann Lee"
                               << "ann@example.com"
                               << "AL"
                               << QStringList { QStringLiteral("Ann Lee"),
                                      QStringLiteral("ann@example.com") };
    // Initials come from the first and the last word with the spaces ignored, so "  Mary Ann
    // Smith " gives M and S. The name line keeps the spaces as they came, and the empty address
    // adds no second line.
    QTest::newRow("first and last of three") << "  Mary Ann  Smith "
                                             << ""
                                             << "MS" << QStringList { QStringLiteral("  Mary Ann  Smith ") };
    // A single word gives a single letter, in upper case.
    QTest::newRow("one word") << "ann"
                              << "ann@example.com"
                              << "A"
                              << QStringList { QStringLiteral("ann"), QStringLiteral("ann@example.com") };
    // Without a name the address takes the name line and supplies the initial, and it is not
    // repeated below.
    QTest::newRow("address only") << ""
                                  << "zoe@example.com"
                                  << "Z" << QStringList { QStringLiteral("zoe@example.com") };
    // A name equal to the address is shown once, with the same result as an address alone.
    QTest::newRow("name equals address") << "zoe@example.com"
                                         << "zoe@example.com"
                                         << "Z" << QStringList { QStringLiteral("zoe@example.com") };
}

void ShareMembersDialogTest::avatarsAndNames()
{
    QFETCH(QString, displayName);
    QFETCH(QString, email);
    QFETCH(QString, initials);
    QFETCH(QStringList, lines);

    // The one member is not the signed-in user, so a row to add appears for them.
    m_service->group = groupJson(QJsonArray { memberJson(QStringLiteral("acc-x"), displayName, email) });
    // The same person once as a member to add and once as a share without names.
    ShareDialogTexts texts = mainWindowTexts();
    openDialog(texts);
    QTRY_VERIFY(m_dialog->findChild<QWidget *>(QStringLiteral("memberRow")));
    QWidget *row = m_dialog->findChild<QWidget *>(QStringLiteral("memberRow"));
    QCOMPARE(row->findChild<QLabel *>(QStringLiteral("avatar"))->text(), initials);
    // Names first, then addresses, to match the "lines" column. An address shown twice would make
    // this list longer than expected.
    QStringList shown
        = labelTexts(row, QStringLiteral("nameLabel")) + labelTexts(row, QStringLiteral("emailLabel"));
    QCOMPARE(shown, lines);

    // A share without names borrows them from the matching member.
    m_dialog.reset();
    // The first share matches the group's member by mapped id and the second matches nobody.
    // Neither brings a name of its own.
    m_backend->shares = { share("s1", TestSharingBackend::mapped(QStringLiteral("acc-x")), "member"),
        share("s2", QStringLiteral("stranger"), "member") };
    openDialog(texts);
    QTRY_COMPARE(m_dialog->findChildren<QWidget *>(QStringLiteral("shareRow")).size(), 2);
    // The shares can arrive before the group, and names can be borrowed only once both are there.
    // This note needs the group too, since it says that its one member already has access, so the
    // rows are looked up after it appears.
    QTRY_VERIFY(visible("allSharedLabel"));
    const QList<QWidget *> rows = m_dialog->findChildren<QWidget *>(QStringLiteral("shareRow"));
    QCOMPARE(rows.at(0)->findChild<QLabel *>(QStringLiteral("avatar"))->text(), initials);
    QCOMPARE(labelTexts(rows.at(0), QStringLiteral("nameLabel")).value(0), lines.first());
    // With no name, no address and no matching member, the avatar falls back to a question mark
    // and the name line to the user id.
    QCOMPARE(rows.at(1)->findChild<QLabel *>(QStringLiteral("avatar"))->text(), QStringLiteral("?"));
    QCOMPARE(labelTexts(rows.at(1), QStringLiteral("nameLabel")), QStringList { QStringLiteral("stranger") });
}

void ShareMembersDialogTest::serverTextsArePlain()
{
    // A name and an error text that a QLabel left on its default format would render as rich text.
    // The dialog must show both literally.
    const QString markup = QStringLiteral("<b>Eve</b> <img src=\"http://127.0.0.1:1/x.png\">");
    m_service->group = groupJson(QJsonArray { memberJson(QStringLiteral("acc-eve"), markup, QString()) });
    m_backend->shareOk = false;
    m_backend->shareError = QStringLiteral("<a href=\"http://evil\">refused</a>");
    openDialog();
    QTRY_COMPARE(memberNames(), QStringList { markup });
    // Comparing texts is not enough, because text() returns the same string whether a label
    // renders it as markup or not. The format of each label in the dialog is therefore checked as
    // well, so a label added later has to be set to plain text too.
    const QList<QLabel *> labels = m_dialog->findChildren<QLabel *>();
    for (QLabel *label : labels)
        QCOMPARE(label->textFormat(), Qt::PlainText);

    findButton(list("memberList"), QStringLiteral("Share"))->click();
    QTRY_VERIFY(visible("errorLabel"));
    QCOMPARE(labelText("errorLabel"), m_backend->shareError);
}

void ShareMembersDialogTest::listsRebuildAsEachLoadArrives()
{
    setStandardGroup();
    // Keeps the backend's answers back until release(). The group comes from the account service
    // and is not held, which fixes the order in which the two loads arrive.
    m_backend->hold = true;
    openDialog();
    // The group first: everybody but the user is offered, nobody has access yet.
    QTRY_COMPARE(
        memberNames(), (QStringList { QStringLiteral("Ben Okafor"), QStringLiteral("cleo@example.com") }));
    QVERIFY(visible("emptySharesLabel"));
    QVERIFY(!visible("noGroupLabel"));

    // Changed while the listing is still waiting; the held answer carries the shares as they stand
    // at release(). When they arrive both lists change, as Ben gains access and is no longer
    // offered.
    m_backend->shares = { share("s2", TestSharingBackend::mapped(QStringLiteral("acc-ben")), "member") };
    m_backend->release();
    QTRY_COMPARE(sharedNames(), QStringList { QStringLiteral("Ben Okafor") });
    QTRY_COMPARE(memberNames(), QStringList { QStringLiteral("cleo@example.com") });
    QVERIFY(!visible("emptySharesLabel"));
    // The replaced rows go with the event loop.
    QTRY_COMPARE(m_dialog->findChildren<QWidget *>(QStringLiteral("memberRow")).size(), 1);
}

void ShareMembersDialogTest::shareSendsRoleAndReloads()
{
    setStandardGroup();
    openDialog();
    QSignalSpy changed(m_dialog.get(), &ShareMembersDialog::sharingChanged);
    // The Share buttons exist only after the group has loaded, so this doubles as the wait for
    // that load.
    QTRY_VERIFY(findButton(list("memberList"), QStringLiteral("Share")));
    // Taken as a starting point, so that the reload can be recognised as one request more.
    const int groupLoads = m_service->server().requestCount(m_service->accountPath(QStringLiteral("/group")));

    findButton(list("memberList"), QStringLiteral("Share"))->click();
    QTRY_COMPARE(changed.count(), 1);
    // Entry 0 is the listing made on opening, so the share is entry 1. value() gives an empty
    // string if the entry is absent, which fails the comparison instead of stopping the program.
    QCOMPARE(m_backend->calls.value(1), QStringLiteral("share acct/1 sync:acc-ben [member]"));
    // Reloaded in full after the share: the shares and the group again.
    QTRY_COMPARE(m_backend->calls.size(), 3);
    QCOMPARE(m_backend->calls.value(2), QStringLiteral("list acct/1"));
    QTRY_COMPARE(
        m_service->server().requestCount(m_service->accountPath(QStringLiteral("/group"))), groupLoads + 1);
    QTRY_COMPARE(sharedNames(), QStringList { QStringLiteral("Ben Okafor") });
    QTRY_COMPARE(memberNames(), QStringList { QStringLiteral("cleo@example.com") });
    QVERIFY(!visible("errorLabel"));
}

void ShareMembersDialogTest::shareFailure_data()
{
    // The backend's own text is shown as it is. If the backend fails without a text, the dialog
    // composes one with the person's name.
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("shown");
    QTest::newRow("backend text") << "Ben is not in your group"
                                  << "Ben is not in your group";
    QTest::newRow("own text") << ""
                              << "Could not share with Ben Okafor.";
}

void ShareMembersDialogTest::shareFailure()
{
    QFETCH(QString, error);
    QFETCH(QString, shown);

    setStandardGroup();
    m_backend->shareOk = false;
    m_backend->shareError = error;
    openDialog();
    QSignalSpy changed(m_dialog.get(), &ShareMembersDialog::sharingChanged);
    QTRY_VERIFY(findButton(list("memberList"), QStringLiteral("Share")));
    findButton(list("memberList"), QStringLiteral("Share"))->click();
    QTRY_VERIFY(visible("errorLabel"));
    QCOMPARE(labelText("errorLabel"), shown);
    // A failed share changes nothing: no signal, no new listing, and both people still offered.
    // The log holds just the first listing and the share.
    QCOMPARE(changed.count(), 0);
    QCOMPARE(m_backend->calls.size(), 2); // no reload
    QCOMPARE(
        memberNames(), (QStringList { QStringLiteral("Ben Okafor"), QStringLiteral("cleo@example.com") }));

    // The error line goes when the next share starts, and comes back with its failure.
    m_backend->hold = true;
    findButton(list("memberList"), QStringLiteral("Share"), 1)->click();
    QVERIFY(!visible("errorLabel"));
    m_backend->release();
    QVERIFY(visible("errorLabel"));
}

void ShareMembersDialogTest::busyIgnoresClicks()
{
    setStandardGroup();
    m_backend->shares = { share("s2", TestSharingBackend::mapped(QStringLiteral("acc-ben")), "member") };
    openDialog();
    QTRY_COMPARE(memberNames(), QStringList { QStringLiteral("cleo@example.com") });
    // The share has no name of its own, so seeing "Ben Okafor" means that the shares and the group
    // have both arrived. The clicks below then meet rows that no pending load will replace.
    QTRY_COMPARE(sharedNames(), QStringList { QStringLiteral("Ben Okafor") });

    m_backend->hold = true;
    findButton(list("memberList"), QStringLiteral("Share"))->click();
    // The first share is now waiting for its answer, which makes the dialog busy. The second click
    // must not add to this count.
    QCOMPARE(m_backend->heldCount(), 1);
    findButton(list("memberList"), QStringLiteral("Share"))->click();
    DialogAnswerer answerer;
    // Waits for a confirmation that must not come: while the dialog is busy, the remove button may
    // not even ask, so running into the time limit is the expected result.
    answerer.pressNext(QMessageBox::Yes, 300);
    // Remove buttons are found by their text, the multiplication sign U+00D7.
    findButton<QToolButton>(list("sharedList"), QString(QChar(0x00D7)))->click();
    QTRY_VERIFY(answerer.timedOut());
    QCOMPARE(m_backend->heldCount(), 1);
    QCOMPARE(m_backend->calls.size(), 2);

    // Once the share is answered, the buttons work again.
    m_backend->hold = false;
    m_backend->release();
    QTRY_COMPARE(m_backend->calls.size(), 3); // the reload
    QTRY_COMPARE(
        sharedNames(), (QStringList { QStringLiteral("Ben Okafor"), QStringLiteral("cleo@example.com") }));
    // Answering No is enough, as only the appearance of the question matters here.
    answerer.pressNext(QMessageBox::No);
    findButton<QToolButton>(list("sharedList"), QString(QChar(0x00D7)))->click();
    QVERIFY(answerer.answered());
}

void ShareMembersDialogTest::removeConfirmsThenRemoves()
{
    setStandardGroup();
    m_backend->shares = { share("s1", TestSharingBackend::mapped(QStringLiteral("acc-ada")), "owner"),
        share("s2", TestSharingBackend::mapped(QStringLiteral("acc-ben")), "member") };
    openDialog();
    QSignalSpy changed(m_dialog.get(), &ShareMembersDialog::sharingChanged);
    QTRY_COMPARE(sharedNames(), QStringList { QStringLiteral("Ben Okafor") });
    QTRY_COMPARE(memberNames(), QStringList { QStringLiteral("cleo@example.com") });
    // Taken only after both lists have settled. Each load rebuilds the rows, so a button looked up
    // earlier could be deleted before the click.
    auto *remove = findButton<QToolButton>(list("sharedList"), QString(QChar(0x00D7)));
    QCOMPARE(remove->toolTip(), QStringLiteral("Remove access"));

    DialogAnswerer answerer;
    // Armed before the click, since click() does not return until the confirmation box has been
    // answered.
    answerer.pressNext(QMessageBox::Yes);
    remove->click();
    QVERIFY(answerer.answered());
    QCOMPARE(answerer.lastTitle(), QStringLiteral("Remove Share"));
    QCOMPARE(answerer.lastText(), QStringLiteral("Remove Ben Okafor's access to this account?"));
    // Removal names the share by its own id, "s2", while sharing names the person by mapped user
    // id.
    QCOMPARE(m_backend->calls.value(1), QStringLiteral("remove acct/1 s2"));
    QTRY_COMPARE(changed.count(), 1);
    // The owner's share was not removed, but it is not listed either, so the dialog counts as
    // shared with nobody and Ben is offered again.
    QTRY_VERIFY(visible("emptySharesLabel"));
    QTRY_COMPARE(
        memberNames(), (QStringList { QStringLiteral("Ben Okafor"), QStringLiteral("cleo@example.com") }));
}

void ShareMembersDialogTest::removeAnsweredNoSendsNothing()
{
    setStandardGroup();
    m_backend->shares = { share("s2", TestSharingBackend::mapped(QStringLiteral("acc-ben")), "member") };
    openDialog();
    QTRY_COMPARE(sharedNames(), QStringList { QStringLiteral("Ben Okafor") });
    QTRY_COMPARE(memberNames(), QStringList { QStringLiteral("cleo@example.com") });

    DialogAnswerer answerer;
    answerer.pressNext(QMessageBox::No);
    findButton<QToolButton>(list("sharedList"), QString(QChar(0x00D7)))->click();
    QVERIFY(answerer.answered());
    // Just the listing from opening; no remove call was sent.
    QCOMPARE(m_backend->calls.size(), 1);
    // Not left busy: a share goes out.
    findButton(list("memberList"), QStringLiteral("Share"))->click();
    QCOMPARE(m_backend->calls.value(1), QStringLiteral("share acct/1 sync:acc-cleo [member]"));
}

void ShareMembersDialogTest::removeFailure()
{
    setStandardGroup();
    m_backend->shares = { share("s2", TestSharingBackend::mapped(QStringLiteral("acc-ben")), "member") };
    // No error text is given along with the failure, so the dialog has to compose its own with the
    // name from the row.
    m_backend->removeOk = false;
    openDialog();
    QSignalSpy changed(m_dialog.get(), &ShareMembersDialog::sharingChanged);
    QTRY_COMPARE(sharedNames(), QStringList { QStringLiteral("Ben Okafor") });

    DialogAnswerer answerer;
    answerer.pressNext(QMessageBox::Yes);
    findButton<QToolButton>(list("sharedList"), QString(QChar(0x00D7)))->click();
    QTRY_VERIFY(visible("errorLabel"));
    QCOMPARE(labelText("errorLabel"), QStringLiteral("Could not remove Ben Okafor."));
    // As with a failed share, the signal stays silent and the person keeps their row.
    QCOMPARE(changed.count(), 0);
    QCOMPARE(sharedNames(), QStringList { QStringLiteral("Ben Okafor") });
}

void ShareMembersDialogTest::ownTextsWhenFieldsAreEmpty()
{
    setStandardGroup();
    m_backend->shares = { share("s2", TestSharingBackend::mapped(QStringLiteral("acc-ben")), "member") };
    // All texts empty, so the wordings checked below are the dialog's own.
    openDialog(ShareDialogTexts());
    QTRY_COMPARE(memberNames(), QStringList { QStringLiteral("cleo@example.com") });
    QTRY_COMPARE(sharedNames(), QStringList { QStringLiteral("Ben Okafor") });

    // These three have no wording to fall back on: the title stays empty, and the heading and
    // description labels are not created at all.
    QCOMPARE(m_dialog->windowTitle(), QString());
    QVERIFY(!m_dialog->findChild<QLabel *>(QStringLiteral("headingLabel")));
    QVERIFY(!m_dialog->findChild<QLabel *>(QStringLiteral("descriptionLabel")));
    QCOMPARE(labelText("sharedTitleLabel"), QStringLiteral("People with access"));
    QCOMPARE(labelText("memberTitleLabel"), QStringLiteral("Add people"));
    QCOMPARE(labelText("allSharedLabel"), QStringLiteral("All group members already have access"));
    QVERIFY(labelText("noGroupLabel").contains(QLatin1String("family group")));
    QVERIFY(findButton(m_dialog.get(), QStringLiteral("Close")));
    auto *remove = findButton<QToolButton>(list("sharedList"), QString(QChar(0x00D7)));
    QCOMPARE(remove->toolTip(), QStringLiteral("Remove access"));

    DialogAnswerer answerer;
    answerer.pressNext(QMessageBox::No);
    remove->click();
    QCOMPARE(answerer.lastTitle(), QStringLiteral("Remove access?"));
    QCOMPARE(answerer.lastText(), QStringLiteral("Ben Okafor will no longer have access. Continue?"));

    // The role goes out as it stands, empty.
    findButton(list("memberList"), QStringLiteral("Share"))->click();
    // The role has no fallback. It is passed on empty, hence the empty brackets.
    QCOMPARE(m_backend->calls.value(1), QStringLiteral("share acct/1 sync:acc-cleo []"));
    QTRY_COMPARE(
        sharedNames(), (QStringList { QStringLiteral("Ben Okafor"), QStringLiteral("cleo@example.com") }));
    QTRY_VERIFY(visible("allSharedLabel"));

    // And with no shares at all, its own empty line.
    m_dialog.reset();
    // The share made above has become part of the backend's list, so it has to be cleared for the
    // empty state to appear.
    m_backend->shares.clear();
    openDialog(ShareDialogTexts());
    QTRY_VERIFY(visible("emptySharesLabel"));
    QCOMPARE(labelText("emptySharesLabel"), QStringLiteral("Not shared with anyone yet."));

    // Given texts win over the dialog's own.
    ShareDialogTexts texts = mainWindowTexts();
    // These two are the fields mainWindowTexts() leaves empty. The two texts set after them are
    // changed because the main window's "Not shared with anyone yet." and "Share" are the same as
    // the dialog's own, so a comparison could not tell which had been used.
    texts.addPeopleTitle = QStringLiteral("Family");
    texts.allSharedText = QStringLiteral("Everybody is in.");
    texts.emptySharesText = QStringLiteral("Nobody yet.");
    texts.shareButtonText = QStringLiteral("Give access");
    m_dialog.reset();
    openDialog(texts);
    QTRY_VERIFY(findButton(list("memberList"), QStringLiteral("Give access")));
    QCOMPARE(m_dialog->windowTitle(), texts.title);
    QCOMPARE(labelText("headingLabel"), texts.heading);
    QCOMPARE(labelText("descriptionLabel"), texts.description);
    QCOMPARE(labelText("sharedTitleLabel"), texts.sharedWithTitle);
    // The remaining labels are compared without regard to whether they are showing, since
    // labelText() reads hidden ones too.
    QCOMPARE(labelText("memberTitleLabel"), texts.addPeopleTitle);
    QCOMPARE(labelText("allSharedLabel"), texts.allSharedText);
    QCOMPARE(labelText("noGroupLabel"), texts.noGroupNote);
    QCOMPARE(labelText("emptySharesLabel"), texts.emptySharesText);
}

void ShareMembersDialogTest::translatedOwnTexts_data()
{
    // The expected error includes the name, whose place in the sentence depends on the language;
    // in Japanese it comes first.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("close");
    QTest::addColumn<QString>("sharedTitle");
    QTest::addColumn<QString>("error");

    QTest::newRow("de") << "de"
                        << "Schließen"
                        << "Personen mit Zugriff"
                        << "Das Konto konnte nicht mit Ben Okafor geteilt werden.";
    QTest::newRow("es") << "es"
                        << "Cerrar"
                        << "Personas con acceso"
                        << "No se pudo compartir con Ben Okafor.";
    QTest::newRow("fr") << "fr"
                        << "Fermer"
                        << "Personnes ayant accès"
                        << "Impossible de partager avec Ben Okafor.";
    QTest::newRow("ja") << "ja"
                        << "閉じる"
                        << "アクセスできるユーザー"
                        << "Ben Okafor と共有できませんでした。";
}

void ShareMembersDialogTest::translatedOwnTexts()
{
    QFETCH(QString, language);
    QFETCH(QString, close);
    QFETCH(QString, sharedTitle);
    QFETCH(QString, error);

    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/i18n/tallyworth_%1.qm").arg(language)));
    // Installed before the dialog is created, so that its texts are looked up with the translation
    // in place.
    QApplication::installTranslator(&translator);
    setStandardGroup();
    m_backend->shareOk = false;
    openDialog(ShareDialogTexts());
    // Results are gathered in variables and compared after the translator has been removed,
    // because a failing comparison returns from the test on the spot.
    const bool hasClose = findButton(m_dialog.get(), close);
    const QString shownTitle = labelText("sharedTitleLabel");
    QTRY_COMPARE(m_dialog->findChildren<QWidget *>(QStringLiteral("memberRow")).size(), 2);
    // The button is found by type, not by text, as its caption is translated as well. The first
    // row is Ben's, which is why the error names him.
    m_dialog->findChildren<QWidget *>(QStringLiteral("memberRow"))
        .first()
        ->findChild<QPushButton *>()
        ->click();
    QTRY_VERIFY(visible("errorLabel"));
    const QString shownError = labelText("errorLabel");
    QApplication::removeTranslator(&translator);

    QVERIFY(hasClose);
    QCOMPARE(shownTitle, sharedTitle);
    QCOMPARE(shownError, error);
}

void ShareMembersDialogTest::closedWhileLoadingIgnoresCompletions()
{
    setStandardGroup();
    // Closes the dialog at three moments: while the profile and the shares are loading, while the
    // group is loading, and while a share is pending. Each time the late answer must neither reach
    // the destroyed dialog nor start further requests.
    m_backend->hold = true;
    openDialog();
    m_dialog->reject();
    m_dialog.reset();
    // The profile answer finds the dialog gone: no group request follows.
    QTRY_COMPARE(m_service->server().requestCount(m_service->accountPath(QStringLiteral("/profile"))), 1);
    m_backend->release();
    // Gives a wrongly sent group request time to reach the service before the count is checked; a
    // check made at once would pass too early.
    QTest::qWait(100);
    QCOMPARE(m_service->server().requestCount(m_service->accountPath(QStringLiteral("/group"))), 0);
    QCOMPARE(m_backend->calls.size(), 1);

    // Closed while the group load is in flight, and while a share is.
    openDialog();
    // The hold is still on from the first part, so the listing is pending while the group request
    // is under way. The dialog is destroyed between that request and its answer.
    QTRY_COMPARE(m_service->server().requestCount(m_service->accountPath(QStringLiteral("/group"))), 1);
    m_dialog.reset();
    QTest::qWait(100);
    m_backend->release();

    // The third dialog has to load normally to offer a Share button; the hold comes back just
    // before the click.
    m_backend->hold = false;
    openDialog();
    QTRY_VERIFY(findButton(list("memberList"), QStringLiteral("Share")));
    m_backend->hold = true;
    findButton(list("memberList"), QStringLiteral("Share"))->click();
    QSignalSpy changed(m_dialog.get(), &ShareMembersDialog::sharingChanged);
    m_dialog.reset();
    // Counted before the held share is released, so a reload set off by its completion would show
    // up as a difference.
    const int calls = m_backend->calls.size();
    m_backend->release();
    QTest::qWait(50);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(m_backend->calls.size(), calls); // no reload
}

void ShareMembersDialogTest::closeEndsTheModalRun()
{
    setStandardGroup();
    // Built here rather than with openDialog(), which would already show it; exec() has to do that
    // itself.
    m_dialog = std::make_unique<ShareMembersDialog>(
        m_client.get(), m_backend.get(), QStringLiteral("acct/1"), mainWindowTexts(), nullptr);
    DialogAnswerer answerer;
    QStringList offered;
    // exec() blocks, so the work inside the dialog is done from this callback while the modal loop
    // runs. A failing QTRY_VERIFY in it leaves only the callback, not the test, so what was seen
    // is stored in "offered" and compared after exec() returns.
    answerer.answerNext([&](QWidget *dialog) {
        QTRY_VERIFY(
            findButton(dialog->findChild<QWidget *>(QStringLiteral("memberList")), QStringLiteral("Share")));
        offered = labelTexts(
            dialog->findChild<QWidget *>(QStringLiteral("memberList")), QStringLiteral("nameLabel"));
        findButton(dialog, QStringLiteral("Close"))->click();
    });
    // The Close button ends the run as accepted, not as rejected.
    QCOMPARE(m_dialog->exec(), int(QDialog::Accepted));
    QVERIFY(answerer.answered());
    QCOMPARE(answerer.lastTitle(), QStringLiteral("Share Account"));
    QCOMPARE(offered, (QStringList { QStringLiteral("Ben Okafor"), QStringLiteral("cleo@example.com") }));
}

void ShareMembersDialogTest::screenshots()
{
    // Only writes pictures for people to look at and compares none, so it is skipped unless a
    // target directory is given.
    if (qEnvironmentVariableIsEmpty("TAVR_SCREENSHOT_DIR"))
        QSKIP("TAVR_SCREENSHOT_DIR not set");
    setStandardGroup();
    m_backend->shares = { share("s1", TestSharingBackend::mapped(QStringLiteral("acc-ada")), "owner"),
        share("s2", TestSharingBackend::mapped(QStringLiteral("acc-ben")), "member") };
    openDialog();
    QTRY_COMPARE(memberNames(), QStringList { QStringLiteral("cleo@example.com") });
    QTRY_COMPARE(sharedNames(), QStringList { QStringLiteral("Ben Okafor") });
    // Lets the event loop delete replaced rows and repaint before the picture is taken.
    QTest::qWait(200);
    saveScreenshot(m_dialog.get(), QStringLiteral("share-dialog"));

    m_backend->shareOk = false;
    findButton(list("memberList"), QStringLiteral("Share"))->click();
    QTRY_VERIFY(visible("errorLabel"));
    QTest::qWait(100);
    saveScreenshot(m_dialog.get(), QStringLiteral("share-dialog-error"));

    m_dialog.reset();
    // An empty group object, along with empty texts and no shares, for a picture of the dialog
    // without a group and in its own wording.
    m_service->group = QJsonObject();
    m_backend->shares.clear();
    openDialog(ShareDialogTexts());
    QTRY_VERIFY(visible("emptySharesLabel"));
    QTest::qWait(200);
    saveScreenshot(m_dialog.get(), QStringLiteral("share-dialog-no-group"));
}

// Supplies main() with the application object that widgets need. The moc include after it is
// required because a class with Q_OBJECT is defined in this source file rather than in a header.
QTEST_MAIN(ShareMembersDialogTest)
#include "tst_sharemembersdialog.moc"
