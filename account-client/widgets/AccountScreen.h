#pragma once

#include "ActionOutcome.h"
#include "AuthState.h"

#include <QLineEdit>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <utility>

class QDateTime;
class QEvent;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

namespace TavrAccount {

class Client;
struct Device;
struct Group;
struct Session;
struct User;

// The account window: profile and password, the group, the registered
// devices, the sign-in sessions and the deletion of the account, one page per
// tab. Every page shows what its last completed request returned; nothing is
// kept locally. The window follows the client's sign-in: signing out closes it
// and empties every page, and answers to requests made for the previous
// sign-in are dropped, so the next user starts from a blank window.
class AccountScreen final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AccountScreen)

public:
    // The value is both the row of the tab list and the index of the page.
    enum class Tab {
        Profile = 0,
        Group = 1,
        Devices = 2,
        Security = 3,
        DataPrivacy = 4,
    };
    Q_ENUM(Tab)

    // client is not owned and must outlive the window. Sends no request.
    explicit AccountScreen(Client *client, QWidget *parent = nullptr);
    ~AccountScreen() override;

    void setCurrentTab(Tab tab);
    // Starts the profile, group, devices and sessions loads side by side.
    void refresh();

    // "Active now", "%1m ago", "%1h ago", "%1d ago", then the local date.
    static QString relativeTime(const QDateTime &when);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    // The account was scheduled for deletion and the user closed the notice;
    // the window does not sign out by itself.
    void logoutRequested();

private:
    QWidget *createProfileTab();
    QWidget *createGroupTab();
    QWidget *createDevicesTab();
    QWidget *createSecurityTab();
    QWidget *createPrivacyTab();

    void refreshProfile();
    void refreshGroup();
    void refreshDevices();
    void refreshSessions();

    void showProfile(const User &user);
    void showGroup(const Group &group);
    void showDevices(const QList<Device> &devices);
    void showSessions(const QList<Session> &sessions);

    void editDisplayName();
    void changePassword();
    void deleteAccount();
    void joinGroup();
    void removeMember(const QString &accountId, const QString &name);
    void revokeInvitation(const QString &invitationId);
    void inviteByEmail();
    void generateInviteCode();
    void leaveGroup();
    void revokeSession(const QString &sessionId);
    void removeDevice(const QString &deviceId, const QString &deviceName);

    // Sign-in changes: a sign-out forgets what the window showed and closes
    // it; a new sign-in forgets it too and reloads an open window.
    void onAuthStateChanged(AuthState state);
    void onSignedIn();
    void dropShownAccount();
    // Delete Account is refused to the group owner, as the claims say now.
    void updateOwnerControls();

    // A completion that runs only while the window exists and still shows
    // the sign-in it was started for. handler gets the window first.
    template<typename Handler> auto guarded(Handler handler)
    {
        return [self = QPointer<AccountScreen>(this), generation = m_generation, handler](auto &&...args) {
            if (self && self->m_generation == generation)
                handler(self.data(), std::forward<decltype(args)>(args)...);
        };
    }
    // Reports an action's outcome in the status line and, on success, reloads
    // the page with load.
    ActionCallback reportAction(
        const QString &success, const QString &failure, void (AccountScreen::*load)());
    // A prompt or confirmation; false when cancelled, or when the window went
    // away or the user signed out while it was open.
    bool prompt(const QString &title, const QString &label, QLineEdit::EchoMode echo, const QString &initial,
        QString *text);
    bool confirm(const QString &title, const QString &text);

    void showError(const QString &text);
    void showSuccess(const QString &text);
    QWidget *createCard(const QString &title, const QString &subtitle);
    QFrame *createSeparator();
    // Replaces the content widget of a list page (at index 2 of its layout).
    QVBoxLayout *replaceContent(QVBoxLayout *pageLayout, QWidget *&content, int spacing);
    void clearContent(QVBoxLayout *pageLayout, QWidget *&content, int spacing);

    Client *m_client = nullptr;
    QListWidget *m_tabList = nullptr;
    QStackedWidget *m_pages = nullptr;
    QLabel *m_statusLabel = nullptr;
    QLabel *m_displayNameLabel = nullptr;
    QLabel *m_emailLabel = nullptr;
    QPushButton *m_editNameButton = nullptr;
    QPushButton *m_passwordButton = nullptr;
    QWidget *m_privacyPage = nullptr;
    QPushButton *m_deleteButton = nullptr;
    QLabel *m_ownerNote = nullptr;
    // The name the service holds; the label shows a placeholder for none.
    QString m_displayName;
    // Counts sign-ins and sign-outs; a completion of another one is dropped.
    int m_generation = 0;
    QVBoxLayout *m_groupLayout = nullptr;
    QWidget *m_groupContent = nullptr;
    QVBoxLayout *m_devicesLayout = nullptr;
    QWidget *m_devicesContent = nullptr;
    QVBoxLayout *m_securityLayout = nullptr;
    QWidget *m_sessionsContent = nullptr;
};

} // namespace TavrAccount
