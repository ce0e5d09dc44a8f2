#include "AccountScreen.h"

#include "AccountClient.h"
#include "AccountRecords.h"
#include "AuthClient.h"
#include "Client.h"
#include "PlainMessageBox.h"
#include "TvnClaims.h"

#include <QDateTime>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace TavrAccount {

namespace {

constexpr int ContentIndex = 2;
constexpr int MinimumPointSize = 7;
constexpr int ErrorTimeoutMs = 4000;
constexpr int SuccessTimeoutMs = 3000;
constexpr int ReloadDelayMs = 500;

const QLatin1String OwnerRole("owner");

// Texts from the service are shown as they are, never as markup.
QLabel *plainLabel(const QString &text = QString())
{
    auto *label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

void resizeFont(QWidget *widget, int delta, int weight = -1)
{
    QFont font = widget->font();
    if (delta != 0 && font.pointSize() > 0) {
        int size = font.pointSize() + delta;
        if (delta < 0)
            size = qMax(MinimumPointSize, size);
        font.setPointSize(size);
    }
    if (weight > 0)
        font.setWeight(static_cast<QFont::Weight>(weight));
    widget->setFont(font);
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setBrush(QPalette::All, QPalette::WindowText, QBrush(colour));
    widget->setPalette(palette);
}

void makeMuted(QWidget *widget)
{
    setTextColour(widget, QGuiApplication::palette().color(QPalette::PlaceholderText));
}

QLabel *secondaryLabel(const QString &text)
{
    QLabel *label = plainLabel(text);
    makeMuted(label);
    resizeFont(label, -1);
    return label;
}

QVBoxLayout *pageSkeleton(QWidget *page, const QString &heading)
{
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(8);
    QLabel *title = plainLabel(heading);
    title->setObjectName(QStringLiteral("pageHeading"));
    resizeFont(title, 4, QFont::DemiBold);
    layout->addWidget(title);
    layout->addSpacing(12);
    return layout;
}

QHBoxLayout *indentedRow(int top = 0, int bottom = 0)
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(12, top, 0, bottom);
    return row;
}

QString tabListStyle()
{
    const QPalette palette = QGuiApplication::palette();
    const QColor window = palette.color(QPalette::Window);
    const bool dark = window.lightness() < 128;
    const QColor alternate = palette.color(QPalette::AlternateBase);
    const QColor background
        = alternate.isValid() ? alternate : (dark ? window.lighter(115) : window.lighter(97));
    const QColor hover = dark ? window.lighter(135) : window.darker(105);
    return QStringLiteral("QListWidget {  background: %1; border: none; padding: 12px 8px;}"
                          "QListWidget::item {  padding: 8px 12px; border-radius: 6px;}"
                          "QListWidget::item:hover { background: %2; }"
                          "QListWidget::item:selected { background: %3; color: %4; }")
        .arg(background.name(), hover.name(), palette.color(QPalette::Highlight).name(),
            palette.color(QPalette::HighlightedText).name());
}

// A prompt of the window; false when cancelled or when the window went away
// while it was open.
bool prompt(QWidget *window, const QString &title, const QString &label, QLineEdit::EchoMode echo,
    const QString &initial, QString *text)
{
    QPointer<QWidget> guard(window);
    bool ok = false;
    *text = QInputDialog::getText(window, title, label, echo, initial, &ok);
    return guard && ok;
}

bool confirm(QWidget *window, const QString &title, const QString &text)
{
    QPointer<QWidget> guard(window);
    const bool yes = PlainMessageBox::askYesNo(window, title, text);
    return guard && yes;
}

} // namespace

AccountScreen::AccountScreen(Client *client, QWidget *parent) : QWidget(parent), m_client(client)
{
    auto *mainLayout = new QHBoxLayout(this);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSpacing(0);

    m_tabList = new QListWidget;
    m_tabList->setObjectName(QStringLiteral("tabList"));
    m_tabList->setFixedWidth(180);
    m_tabList->setFrameShape(QFrame::NoFrame);
    m_tabList->setFocusPolicy(Qt::NoFocus);
    m_tabList->setSpacing(2);
    m_tabList->setStyleSheet(tabListStyle());
    const QStringList rows { QStringLiteral("Profile"), QStringLiteral("Group"), QStringLiteral("Devices"),
        QStringLiteral("Security"), QStringLiteral("Data & Privacy") };
    m_tabList->addItems(rows);
    m_tabList->setCurrentRow(0);

    m_pages = new QStackedWidget;
    m_pages->setObjectName(QStringLiteral("pages"));
    m_pages->addWidget(createProfileTab());
    m_pages->addWidget(createGroupTab());
    m_pages->addWidget(createDevicesTab());
    m_pages->addWidget(createSecurityTab());
    m_pages->addWidget(createPrivacyTab());
    connect(m_tabList, &QListWidget::currentRowChanged, m_pages, &QStackedWidget::setCurrentIndex);

    auto *right = new QVBoxLayout;
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(0);
    right->addWidget(m_pages, 1);
    m_statusLabel = plainLabel();
    m_statusLabel->setObjectName(QStringLiteral("statusLabel"));
    m_statusLabel->setFixedHeight(24);
    resizeFont(m_statusLabel, -1);
    right->addWidget(m_statusLabel, 0);

    mainLayout->addWidget(m_tabList, 0);
    mainLayout->addLayout(right, 1);
}

AccountScreen::~AccountScreen() = default;

void AccountScreen::setCurrentTab(Tab tab)
{
    const int index = static_cast<int>(tab);
    if (m_tabList)
        m_tabList->setCurrentRow(index);
    if (m_pages)
        m_pages->setCurrentIndex(index);
}

void AccountScreen::refresh()
{
    refreshProfile();
    refreshGroup();
    refreshDevices();
    refreshSessions();
}

void AccountScreen::refreshProfile()
{
    QPointer<AccountScreen> self(this);
    m_client->authClient()->fetchCurrentUser([self](const User &user) {
        if (self)
            self->showProfile(user);
    });
}

void AccountScreen::refreshGroup()
{
    QPointer<AccountScreen> self(this);
    m_client->accountClient()->getGroup([self](const Group &group) {
        if (self)
            self->showGroup(group);
    });
}

void AccountScreen::refreshDevices()
{
    QPointer<AccountScreen> self(this);
    m_client->accountClient()->getDevices([self](const QList<Device> &devices) {
        if (self)
            self->showDevices(devices);
    });
}

void AccountScreen::refreshSessions()
{
    QPointer<AccountScreen> self(this);
    m_client->authClient()->listSessions([self](const QList<Session> &sessions) {
        if (self)
            self->showSessions(sessions);
    });
}

QString AccountScreen::relativeTime(const QDateTime &when)
{
    if (!when.isValid())
        return QStringLiteral("Unknown");
    const qint64 seconds = when.secsTo(QDateTime::currentDateTimeUtc());
    if (seconds < 60)
        return QStringLiteral("Active now");
    if (seconds < 3600)
        return QStringLiteral("%1m ago").arg(seconds / 60);
    if (seconds < 86400)
        return QStringLiteral("%1h ago").arg(seconds / 3600);
    if (seconds < 604800)
        return QStringLiteral("%1d ago").arg(seconds / 86400);
    return when.toLocalTime().toString(QStringLiteral("MMM d, yyyy"));
}

void AccountScreen::showError(const QString &text)
{
    m_statusLabel->setStyleSheet(QStringLiteral("color: #C62828; padding: 4px;"));
    m_statusLabel->setText(text);
    QTimer::singleShot(ErrorTimeoutMs, m_statusLabel, &QLabel::clear);
}

void AccountScreen::showSuccess(const QString &text)
{
    m_statusLabel->setStyleSheet(QStringLiteral("color: #2E7D32; padding: 4px;"));
    m_statusLabel->setText(text);
    QTimer::singleShot(SuccessTimeoutMs, m_statusLabel, &QLabel::clear);
}

QWidget *AccountScreen::createCard(const QString &title, const QString &subtitle)
{
    auto *card = new QWidget;
    card->setObjectName(QStringLiteral("card"));
    auto *layout = new QVBoxLayout(card);
    layout->setContentsMargins(0, 0, 0, 8);
    QLabel *titleLabel = plainLabel(title);
    titleLabel->setObjectName(QStringLiteral("cardTitle"));
    resizeFont(titleLabel, 1, QFont::Medium);
    layout->addWidget(titleLabel);
    if (!subtitle.isEmpty()) {
        QLabel *subtitleLabel = plainLabel(subtitle);
        subtitleLabel->setObjectName(QStringLiteral("cardSubtitle"));
        subtitleLabel->setWordWrap(true);
        makeMuted(subtitleLabel);
        resizeFont(subtitleLabel, -2);
        layout->addWidget(subtitleLabel);
    }
    return card;
}

QFrame *AccountScreen::createSeparator()
{
    auto *line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QVBoxLayout *AccountScreen::replaceContent(QVBoxLayout *pageLayout, QWidget *&content, int spacing)
{
    if (content) {
        // Deferred: a button of the old content may be the one whose click
        // (and nested prompt) is still on the stack.
        pageLayout->removeWidget(content);
        content->hide();
        content->deleteLater();
    }
    content = new QWidget;
    content->setObjectName(QStringLiteral("pageContent"));
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

void AccountScreen::reloadLater(void (AccountScreen::*load)())
{
    QTimer::singleShot(ReloadDelayMs, this, [this, load] { (this->*load)(); });
}

// ---- Profile ---------------------------------------------------------------

QWidget *AccountScreen::createProfileTab()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("profilePage"));
    QVBoxLayout *layout = pageSkeleton(page, QStringLiteral("Profile"));
    layout->addWidget(createCard(QStringLiteral("Personal Information"), QString()));

    auto *identity = new QVBoxLayout;
    identity->setContentsMargins(12, 0, 0, 0);
    identity->setSpacing(6);
    m_displayNameLabel = plainLabel();
    m_displayNameLabel->setObjectName(QStringLiteral("displayNameLabel"));
    m_emailLabel = plainLabel();
    m_emailLabel->setObjectName(QStringLiteral("emailLabel"));
    makeMuted(m_emailLabel);
    identity->addWidget(m_displayNameLabel);
    identity->addWidget(m_emailLabel);
    layout->addLayout(identity);
    layout->addSpacing(8);

    QHBoxLayout *nameRow = indentedRow();
    m_editNameButton = new QPushButton(QStringLiteral("Edit Display Name"));
    m_editNameButton->setObjectName(QStringLiteral("editNameButton"));
    connect(m_editNameButton, &QPushButton::clicked, this, &AccountScreen::editDisplayName);
    nameRow->addWidget(m_editNameButton);
    nameRow->addStretch();
    layout->addLayout(nameRow);
    layout->addSpacing(16);

    layout->addWidget(createSeparator());
    layout->addSpacing(8);
    layout->addWidget(
        createCard(QStringLiteral("Password"), QStringLiteral("Change your account password.")));
    QHBoxLayout *passwordRow = indentedRow();
    auto *passwordButton = new QPushButton(QStringLiteral("Change Password"));
    passwordButton->setObjectName(QStringLiteral("changePasswordButton"));
    connect(passwordButton, &QPushButton::clicked, this,
        [this, passwordButton] { changePassword(passwordButton); });
    passwordRow->addWidget(passwordButton);
    passwordRow->addStretch();
    layout->addLayout(passwordRow);
    layout->addStretch();
    return page;
}

void AccountScreen::showProfile(const User &user)
{
    m_displayNameLabel->setText(user.displayName.isEmpty() ? QStringLiteral("(not set)") : user.displayName);
    m_emailLabel->setText(user.email);
}

void AccountScreen::editDisplayName()
{
    QString text;
    if (!prompt(this, QStringLiteral("Edit Display Name"), QStringLiteral("Display name:"), QLineEdit::Normal,
            m_displayNameLabel->text(), &text))
        return;
    const QString name = text.trimmed();
    if (name.isEmpty())
        return;
    m_editNameButton->setEnabled(false);
    QPointer<AccountScreen> self(this);
    m_client->authClient()->updateProfile(name, [self](const User &user) {
        if (!self)
            return;
        self->m_editNameButton->setEnabled(true);
        if (user.id.isEmpty()) {
            self->showError(QStringLiteral("Failed to update profile."));
            return;
        }
        self->m_displayNameLabel->setText(user.displayName);
        self->showSuccess(QStringLiteral("Display name updated."));
    });
}

void AccountScreen::changePassword(QPushButton *button)
{
    const QString title = QStringLiteral("Change Password");
    QString current;
    if (!prompt(this, title, QStringLiteral("Current password:"), QLineEdit::Password, QString(), &current)
        || current.isEmpty())
        return;
    QString fresh;
    if (!prompt(this, title, QStringLiteral("New password (min 8 characters):"), QLineEdit::Password,
            QString(), &fresh)
        || fresh.isEmpty())
        return;
    if (fresh.length() < 8) {
        showError(QStringLiteral("Password must be at least 8 characters."));
        return;
    }
    QString confirmation;
    QPointer<AccountScreen> self(this);
    const bool confirmed = prompt(
        this, title, QStringLiteral("Confirm new password:"), QLineEdit::Password, QString(), &confirmation);
    if (!self)
        return;
    if (!confirmed || confirmation != fresh) {
        showError(QStringLiteral("Passwords do not match."));
        return;
    }
    QPointer<QPushButton> guardedButton(button);
    if (guardedButton)
        guardedButton->setEnabled(false);
    m_client->authClient()->changePassword(current, fresh, [self, guardedButton](bool ok) {
        if (!self)
            return;
        if (guardedButton)
            guardedButton->setEnabled(true);
        if (ok)
            self->showSuccess(QStringLiteral("Password changed."));
        else
            self->showError(QStringLiteral("Failed to change password."));
    });
}

// ---- Data & Privacy --------------------------------------------------------

QWidget *AccountScreen::createPrivacyTab()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("privacyPage"));
    QVBoxLayout *layout = pageSkeleton(page, QStringLiteral("Data & Privacy"));
    layout->addWidget(createCard(QStringLiteral("Danger Zone"),
        QStringLiteral("Permanently delete your account. This cannot be undone after 30 days.")));

    const bool owner = m_client->claims().isOwner();
    auto *button = new QPushButton(QStringLiteral("Delete Account"));
    button->setObjectName(QStringLiteral("deleteAccountButton"));
    button->setStyleSheet(QStringLiteral("QPushButton { color: white; background: #C62828; border: none;  "
                                         "border-radius: 4px; padding: 6px 16px; "
                                         "font-weight: 600; }QPushButton:hover { background: #B71C1C; "
                                         "}QPushButton:disabled { background: #666; }"));
    connect(button, &QPushButton::clicked, this, &AccountScreen::deleteAccount);
    if (owner) {
        button->setEnabled(false);
        QLabel *note = plainLabel(QStringLiteral("You are the group owner. Transfer ownership or remove all "
                                                 "members before deleting your account."));
        note->setObjectName(QStringLiteral("ownerNote"));
        note->setWordWrap(true);
        makeMuted(note);
        resizeFont(note, -1);
        note->setContentsMargins(12, 0, 0, 0);
        layout->addWidget(note);
    }
    QHBoxLayout *row = indentedRow();
    row->addWidget(button);
    row->addStretch();
    layout->addLayout(row);
    layout->addStretch();
    return page;
}

void AccountScreen::deleteAccount()
{
    QString text;
    if (!prompt(this, QStringLiteral("Delete Account"),
            QStringLiteral("This will schedule your account for permanent deletion after 30 days.\n\n"
                           "Type DELETE to confirm:"),
            QLineEdit::Normal, QString(), &text)
        || text != QLatin1String("DELETE"))
        return;
    QPointer<AccountScreen> self(this);
    m_client->accountClient()->deleteAccount([self](bool ok) {
        if (!self)
            return;
        if (!ok) {
            self->showError(QStringLiteral("Failed to delete account."));
            return;
        }
        PlainMessageBox::inform(self, QStringLiteral("Account Scheduled for Deletion"),
            QStringLiteral("Your account will be permanently deleted in 30 days. You can recover it by "
                           "signing in before then."));
        if (self)
            emit self->logoutRequested();
    });
}

// ---- Group -----------------------------------------------------------------

QWidget *AccountScreen::createGroupTab()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("groupPage"));
    m_groupLayout = pageSkeleton(page, QStringLiteral("Group"));
    m_groupContent = new QWidget;
    m_groupLayout->addWidget(m_groupContent);
    m_groupLayout->addStretch();
    return page;
}

void AccountScreen::showGroup(const Group &group)
{
    QVBoxLayout *layout = replaceContent(m_groupLayout, m_groupContent, 8);

    if (group.id.isEmpty()) {
        layout->addWidget(createCard(QStringLiteral("No Group"),
            QStringLiteral("You're not part of a group. The group owner can invite you, or you can join with "
                           "an invite code.")));
        auto *row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        auto *join = new QPushButton(QStringLiteral("Join with Invite Code"));
        connect(join, &QPushButton::clicked, this, &AccountScreen::joinGroup);
        row->addWidget(join);
        row->addStretch();
        layout->addLayout(row);
        m_groupLayout->insertWidget(ContentIndex, m_groupContent);
        return;
    }

    layout->addWidget(createCard(
        group.name, QStringLiteral("%1 of %2 seats used").arg(group.members.size()).arg(group.maxSeats)));
    layout->addSpacing(4);
    QLabel *membersTitle = plainLabel(QStringLiteral("Members"));
    resizeFont(membersTitle, 0, QFont::Medium);
    layout->addWidget(membersTitle);

    const bool owner = m_client->claims().isOwner();
    for (const GroupMember &member : group.members) {
        auto *row = new QWidget;
        row->setObjectName(QStringLiteral("memberRow"));
        auto *rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(12, 6, 0, 6);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(2);
        const QString shownName = member.displayName.isEmpty() ? member.email : member.displayName;
        QLabel *name = plainLabel(shownName);
        name->setObjectName(QStringLiteral("nameLabel"));
        resizeFont(name, 0, QFont::Medium);
        texts->addWidget(name);
        if (!member.email.isEmpty() && member.email != shownName) {
            QLabel *email = secondaryLabel(member.email);
            email->setObjectName(QStringLiteral("emailLabel"));
            texts->addWidget(email);
        }
        rowLayout->addLayout(texts);
        rowLayout->addStretch();
        if (member.role == OwnerRole) {
            QLabel *badge = plainLabel(QStringLiteral("Owner"));
            badge->setObjectName(QStringLiteral("ownerBadge"));
            resizeFont(badge, -2, QFont::Medium);
            setTextColour(badge, QColor(QStringLiteral("#00897B")));
            rowLayout->addWidget(badge);
        }
        if (owner && member.role != OwnerRole) {
            auto *remove = new QPushButton(QStringLiteral("Remove"));
            const QString accountId = member.accountId;
            connect(remove, &QPushButton::clicked, this,
                [this, accountId, shownName] { removeMember(accountId, shownName); });
            rowLayout->addWidget(remove);
        }
        layout->addWidget(row);
    }

    if (owner) {
        if (!group.pendingInvitations.isEmpty()) {
            layout->addSpacing(8);
            layout->addWidget(createSeparator());
            layout->addSpacing(4);
            QLabel *pendingTitle = plainLabel(QStringLiteral("Pending Invitations"));
            resizeFont(pendingTitle, 0, QFont::Medium);
            layout->addWidget(pendingTitle);
            for (const GroupInvitation &invitation : group.pendingInvitations) {
                QHBoxLayout *row = indentedRow(4, 4);
                QLabel *label = plainLabel(invitation.invitedEmail.isEmpty()
                        ? QStringLiteral("Invite code: %1").arg(invitation.inviteCode)
                        : invitation.invitedEmail);
                label->setObjectName(QStringLiteral("invitationLabel"));
                row->addWidget(label);
                row->addStretch();
                auto *revoke = new QPushButton(QStringLiteral("Revoke"));
                const QString invitationId = invitation.id;
                connect(revoke, &QPushButton::clicked, this,
                    [this, invitationId] { revokeInvitation(invitationId); });
                row->addWidget(revoke);
                layout->addLayout(row);
            }
        }
        layout->addSpacing(12);
        layout->addWidget(createSeparator());
        layout->addSpacing(4);
        layout->addWidget(createCard(QStringLiteral("Invite Members"), QString()));
        QHBoxLayout *row = indentedRow();
        row->setSpacing(8);
        auto *byEmail = new QPushButton(QStringLiteral("Invite by Email"));
        connect(byEmail, &QPushButton::clicked, this, &AccountScreen::inviteByEmail);
        auto *code = new QPushButton(QStringLiteral("Generate Invite Code"));
        connect(code, &QPushButton::clicked, this, &AccountScreen::generateInviteCode);
        row->addWidget(byEmail);
        row->addWidget(code);
        row->addStretch();
        layout->addLayout(row);
    } else {
        layout->addSpacing(12);
        layout->addWidget(createSeparator());
        layout->addSpacing(4);
        QHBoxLayout *row = indentedRow();
        auto *leave = new QPushButton(QStringLiteral("Leave Group"));
        connect(leave, &QPushButton::clicked, this, &AccountScreen::leaveGroup);
        row->addWidget(leave);
        row->addStretch();
        layout->addLayout(row);
    }
    m_groupLayout->insertWidget(ContentIndex, m_groupContent);
}

void AccountScreen::joinGroup()
{
    QString text;
    if (!prompt(this, QStringLiteral("Join Group"), QStringLiteral("Enter invite code:"), QLineEdit::Normal,
            QString(), &text))
        return;
    const QString code = text.trimmed();
    if (code.isEmpty())
        return;
    QPointer<AccountScreen> self(this);
    m_client->accountClient()->joinGroup(code, [self](bool ok) {
        if (!self)
            return;
        if (!ok) {
            self->showError(QStringLiteral("Invalid or expired invite code."));
            return;
        }
        self->showSuccess(QStringLiteral("Joined group."));
        self->refreshGroup();
    });
}

void AccountScreen::removeMember(const QString &accountId, const QString &name)
{
    if (!confirm(
            this, QStringLiteral("Remove Member"), QStringLiteral("Remove %1 from the group?").arg(name)))
        return;
    m_client->accountClient()->removeMember(accountId);
    showSuccess(QStringLiteral("%1 removed.").arg(name));
    reloadLater(&AccountScreen::refreshGroup);
}

void AccountScreen::revokeInvitation(const QString &invitationId)
{
    m_client->accountClient()->revokeInvitation(invitationId);
    showSuccess(QStringLiteral("Invitation revoked."));
    reloadLater(&AccountScreen::refreshGroup);
}

void AccountScreen::inviteByEmail()
{
    QString text;
    if (!prompt(this, QStringLiteral("Invite by Email"), QStringLiteral("Email address:"), QLineEdit::Normal,
            QString(), &text))
        return;
    const QString email = text.trimmed();
    if (email.isEmpty())
        return;
    QPointer<AccountScreen> self(this);
    m_client->accountClient()->inviteByEmail(email, [self](const GroupInvitation &invitation) {
        if (!self)
            return;
        if (invitation.id.isEmpty()) {
            self->showError(QStringLiteral("Failed to send invitation."));
            return;
        }
        self->showSuccess(QStringLiteral("Invitation sent."));
        self->refreshGroup();
    });
}

void AccountScreen::generateInviteCode()
{
    QPointer<AccountScreen> self(this);
    m_client->accountClient()->generateInviteCode([self](const GroupInvitation &invitation) {
        if (!self)
            return;
        if (invitation.inviteCode.isEmpty()) {
            self->showError(QStringLiteral("Failed to generate code."));
            return;
        }
        PlainMessageBox::inform(self, QStringLiteral("Invite Code"),
            QStringLiteral("Share this code with the person you want to invite:\n\n%1")
                .arg(invitation.inviteCode));
        if (self)
            self->refreshGroup();
    });
}

void AccountScreen::leaveGroup()
{
    if (!confirm(this, QStringLiteral("Leave Group"),
            QStringLiteral("Leave this group? You will lose access to shared data.")))
        return;
    m_client->accountClient()->leaveGroup();
    showSuccess(QStringLiteral("Left group."));
    reloadLater(&AccountScreen::refreshGroup);
}

// ---- Devices ---------------------------------------------------------------

QWidget *AccountScreen::createDevicesTab()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("devicesPage"));
    m_devicesLayout = pageSkeleton(page, QStringLiteral("Devices"));
    m_devicesContent = new QWidget;
    m_devicesLayout->addWidget(m_devicesContent);
    m_devicesLayout->addStretch();
    return page;
}

void AccountScreen::showDevices(const QList<Device> &devices)
{
    QVBoxLayout *layout = replaceContent(m_devicesLayout, m_devicesContent, 4);
    layout->addWidget(createCard(
        QStringLiteral("Registered Devices"), QStringLiteral("Devices that have synced with your account.")));
    if (devices.isEmpty()) {
        QLabel *empty = plainLabel(QStringLiteral("No devices registered."));
        empty->setObjectName(QStringLiteral("emptyLabel"));
        makeMuted(empty);
        empty->setContentsMargins(12, 0, 0, 0);
        layout->addWidget(empty);
    }
    for (const Device &device : devices) {
        QHBoxLayout *row = indentedRow(6, 6);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(2);
        // Rich text for the bold name; the name itself is escaped.
        auto *name = new QLabel;
        name->setObjectName(QStringLiteral("deviceNameLabel"));
        name->setTextFormat(Qt::RichText);
        name->setText(QStringLiteral("<b>%1</b>")
                          .arg(device.deviceName.isEmpty() ? QStringLiteral("Unknown Device")
                                                           : device.deviceName.toHtmlEscaped()));
        texts->addWidget(name);
        QString detail = device.platform;
        if (!device.appVersion.isEmpty())
            detail += QStringLiteral("  \u00B7  v%1").arg(device.appVersion);
        QLabel *detailLabel = secondaryLabel(detail);
        detailLabel->setObjectName(QStringLiteral("detailLabel"));
        texts->addWidget(detailLabel);
        QLabel *lastSync = secondaryLabel(relativeTime(device.lastSyncAt));
        lastSync->setObjectName(QStringLiteral("lastSyncLabel"));
        texts->addWidget(lastSync);
        row->addLayout(texts);
        row->addStretch();
        auto *remove = new QPushButton(QStringLiteral("Remove"));
        const QString id = device.id;
        const QString deviceName = device.deviceName;
        connect(
            remove, &QPushButton::clicked, this, [this, id, deviceName] { removeDevice(id, deviceName); });
        row->addWidget(remove);
        layout->addLayout(row);
        layout->addWidget(createSeparator());
    }
    m_devicesLayout->insertWidget(ContentIndex, m_devicesContent);
}

void AccountScreen::removeDevice(const QString &deviceId, const QString &deviceName)
{
    if (!confirm(this, QStringLiteral("Remove Device"), QStringLiteral("Remove %1?").arg(deviceName)))
        return;
    m_client->accountClient()->removeDevice(deviceId);
    showSuccess(QStringLiteral("Device removed."));
    reloadLater(&AccountScreen::refreshDevices);
}

// ---- Security --------------------------------------------------------------

QWidget *AccountScreen::createSecurityTab()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("securityPage"));
    m_securityLayout = pageSkeleton(page, QStringLiteral("Security"));
    m_sessionsContent = new QWidget;
    m_securityLayout->addWidget(m_sessionsContent);
    m_securityLayout->addStretch();
    return page;
}

void AccountScreen::showSessions(const QList<Session> &sessions)
{
    QVBoxLayout *layout = replaceContent(m_securityLayout, m_sessionsContent, 8);
    layout->addWidget(createCard(
        QStringLiteral("Active Sessions"), QStringLiteral("Sessions currently signed in to your account.")));
    if (sessions.isEmpty()) {
        QLabel *empty = plainLabel(QStringLiteral("No active sessions."));
        empty->setObjectName(QStringLiteral("emptyLabel"));
        empty->setContentsMargins(12, 0, 0, 0);
        layout->addWidget(empty);
    }
    for (const Session &session : sessions) {
        QHBoxLayout *row = indentedRow(6, 6);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(2);
        QString client = session.userAgent;
        if (client.length() > 60)
            client = client.left(60) + QStringLiteral("...");
        else if (client.isEmpty())
            client = QStringLiteral("Unknown client");
        QLabel *clientLabel = plainLabel(client);
        clientLabel->setObjectName(QStringLiteral("clientLabel"));
        // Sixty characters of a user agent would otherwise widen the window.
        clientLabel->setWordWrap(true);
        resizeFont(clientLabel, 0, QFont::Medium);
        texts->addWidget(clientLabel);
        QString detail
            = session.isCurrent ? QStringLiteral("This session") : relativeTime(session.lastActiveAt);
        if (!session.ipAddress.isEmpty())
            detail += QStringLiteral("  \u00B7  %1").arg(session.ipAddress);
        QLabel *detailLabel = secondaryLabel(detail);
        detailLabel->setObjectName(QStringLiteral("detailLabel"));
        texts->addWidget(detailLabel);
        row->addLayout(texts, 1);
        row->addStretch();
        if (session.isCurrent) {
            QLabel *current = plainLabel(QStringLiteral("Current"));
            current->setObjectName(QStringLiteral("currentBadge"));
            setTextColour(current, QColor(QStringLiteral("#2E7D32")));
            resizeFont(current, 0, QFont::Medium);
            row->addWidget(current);
        } else {
            auto *revoke = new QPushButton(QStringLiteral("Revoke"));
            const QString id = session.id;
            connect(revoke, &QPushButton::clicked, this, [this, id] { revokeSession(id); });
            row->addWidget(revoke);
        }
        layout->addLayout(row);
        layout->addWidget(createSeparator());
    }
    m_securityLayout->insertWidget(ContentIndex, m_sessionsContent);
}

void AccountScreen::revokeSession(const QString &sessionId)
{
    m_client->authClient()->revokeSession(sessionId);
    showSuccess(QStringLiteral("Session revoked."));
    reloadLater(&AccountScreen::refreshSessions);
}

} // namespace TavrAccount
