/*
 * Shows who has access to one shared account and which group members could be added, and carries
 * out sharing and removal. The constructor builds a fixed frame and starts two independent loads,
 * one for the profile and group through the client and one for the shares through the backend.
 * Each load stores its result and calls rebuildLists, which derives both lists anew from whatever
 * has arrived so far. The row buttons send one change at a time, guarded by m_busy, and a
 * successful change emits sharingChanged and loads everything again. Since answers can arrive
 * after the dialog has gone, the callbacks hold it through a QPointer.
 */
#include "ShareMembersDialog.h"

#include "AccountClient.h"
#include "Client.h"
#include "PlainMessageBox.h"
#include "SharingBackend.h"

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayoutItem>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSet>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace TavrAccount {

namespace {

constexpr int AvatarSize = 36;
const QLatin1String OwnerRole("owner");

// Names and addresses come from the service: never let a label read them as markup.
QLabel *plainLabel(const QString &text, QWidget *parent = nullptr)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

// widget->font() returns a copy, so the changed font has to be set again to take effect.
void setWeight(QWidget *widget, QFont::Weight weight)
{
    QFont font = widget->font();
    font.setWeight(weight);
    widget->setFont(font);
}

void makeMuted(QWidget *widget)
{
    // Names a palette role instead of a fixed colour, so the text follows a later change of the
    // palette.
    widget->setForegroundRole(QPalette::PlaceholderText);
}

// Applies the rule that an empty caller text means the dialog's own translated one.
QString textOr(const QString &text, const QString &fallback)
{
    return text.isEmpty() ? fallback : text;
}

void clearLayout(QVBoxLayout *layout)
{
    // takeAt hands over the item and shifts those behind it, so going backwards leaves the
    // remaining indexes valid. Deleting an item does not delete its widget, which is why the
    // widget is dealt with separately.
    for (int i = layout->count() - 1; i >= 0; --i) {
        QLayoutItem *item = layout->takeAt(i);
        if (QWidget *widget = item->widget()) {
            // A row may be the sender of the click that led here.
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
}

} // namespace

// Builds everything that stays for the dialog's lifetime; only the rows inside the two list
// layouts change later. The backend and the client may each be null, in which case the load that
// needs it is skipped.
ShareMembersDialog::ShareMembersDialog(Client *client, SharingBackend *backend, const QString &accountId,
    const ShareDialogTexts &texts, QWidget *parent)
    : QDialog(parent), m_client(client), m_backend(backend), m_accountId(accountId), m_texts(texts)
{
    setWindowTitle(m_texts.title);
    setMinimumSize(560, 560);
    resize(620, 620);

    auto *mainLayout = new QVBoxLayout(this);
    mainLayout->setContentsMargins(20, 20, 20, 20);
    mainLayout->setSpacing(12);

    // Heading and description have no fallback text. When the caller leaves one empty, its label
    // is not created and takes no space.
    if (!m_texts.heading.isEmpty()) {
        QLabel *heading = plainLabel(m_texts.heading);
        heading->setObjectName(QStringLiteral("headingLabel"));
        heading->setWordWrap(true);
        QFont font = heading->font();
        font.setPointSizeF(font.pointSizeF() + 2);
        font.setWeight(QFont::DemiBold);
        heading->setFont(font);
        mainLayout->addWidget(heading);
    }
    if (!m_texts.description.isEmpty()) {
        QLabel *description = plainLabel(m_texts.description);
        description->setObjectName(QStringLiteral("descriptionLabel"));
        description->setWordWrap(true);
        makeMuted(description);
        mainLayout->addWidget(description);
    }

    auto *separator = new QFrame;
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Plain);
    separator->setStyleSheet(QStringLiteral("color: rgba(128,128,128,0.25);"));
    mainLayout->addWidget(separator);

    // Placed above the scroll area, so a message stays in view wherever the lists are scrolled. It
    // is hidden until showError needs it.
    m_errorLabel = plainLabel(QString());
    m_errorLabel->setObjectName(QStringLiteral("errorLabel"));
    m_errorLabel->setWordWrap(true);
    m_errorLabel->setStyleSheet(QStringLiteral("QLabel { color: #b00020; padding: 4px 0; }"));
    m_errorLabel->hide();
    mainLayout->addWidget(m_errorLabel);

    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    mainLayout->addWidget(scroll, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *closeButton = new QPushButton(textOr(m_texts.closeButtonText, tr("Close")));
    closeButton->setObjectName(QStringLiteral("closeButton"));
    // Enter closes the dialog instead of pressing one of the Share buttons, which are push buttons
    // in the same dialog.
    closeButton->setDefault(true);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(closeButton);
    mainLayout->addLayout(buttons);

    auto *content = new QWidget;
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->setSpacing(8);

    m_sharedSection = new QWidget;
    auto *sharedLayout = new QVBoxLayout(m_sharedSection);
    sharedLayout->setContentsMargins(0, 0, 0, 0);
    sharedLayout->setSpacing(4);
    m_sharedTitleLabel = plainLabel(textOr(m_texts.sharedWithTitle, tr("People with access")));
    m_sharedTitleLabel->setObjectName(QStringLiteral("sharedTitleLabel"));
    setWeight(m_sharedTitleLabel, QFont::DemiBold);
    sharedLayout->addWidget(m_sharedTitleLabel);
    // The rows get a widget and layout of their own, so rebuildLists can empty the list without
    // touching the title above it.
    auto *sharedList = new QWidget;
    sharedList->setObjectName(QStringLiteral("sharedList"));
    m_sharedListLayout = new QVBoxLayout(sharedList);
    m_sharedListLayout->setContentsMargins(0, 0, 0, 0);
    m_sharedListLayout->setSpacing(2);
    sharedLayout->addWidget(sharedList);
    contentLayout->addWidget(m_sharedSection);

    m_memberSection = new QWidget;
    auto *memberLayout = new QVBoxLayout(m_memberSection);
    memberLayout->setContentsMargins(0, 8, 0, 0);
    memberLayout->setSpacing(4);
    m_memberTitleLabel = plainLabel(textOr(m_texts.addPeopleTitle, tr("Add people")));
    m_memberTitleLabel->setObjectName(QStringLiteral("memberTitleLabel"));
    setWeight(m_memberTitleLabel, QFont::DemiBold);
    memberLayout->addWidget(m_memberTitleLabel);
    auto *memberList = new QWidget;
    memberList->setObjectName(QStringLiteral("memberList"));
    m_memberListLayout = new QVBoxLayout(memberList);
    m_memberListLayout->setContentsMargins(0, 0, 0, 0);
    m_memberListLayout->setSpacing(2);
    memberLayout->addWidget(memberList);

    m_noGroupLabel = plainLabel(textOr(m_texts.noGroupNote,
        tr("You are not in a family group yet. Create or join one in your Tavrin account to share "
           "accounts with family members.")));
    m_noGroupLabel->setObjectName(QStringLiteral("noGroupLabel"));
    m_allSharedLabel = plainLabel(textOr(m_texts.allSharedText, tr("All group members already have access")));
    m_allSharedLabel->setObjectName(QStringLiteral("allSharedLabel"));
    // Both notes sit beside the member list and not in it, so clearLayout leaves them alone and
    // they only need showing or hiding. They start hidden because which of them applies is known
    // only in rebuildLists.
    for (QLabel *note : { m_noGroupLabel, m_allSharedLabel }) {
        note->setWordWrap(true);
        makeMuted(note);
        note->setContentsMargins(0, 8, 0, 0);
        note->hide();
        memberLayout->addWidget(note);
    }
    contentLayout->addWidget(m_memberSection);
    contentLayout->addStretch(1);
    // A scroll area expects its widget to have a layout by the time it is set, so this comes after
    // the content is built. The scroll area then owns the content.
    scroll->setWidget(content);

    // Has to come last: an answer ends in rebuildLists, which uses the list layouts and notes
    // created above.
    reload();
}

ShareMembersDialog::~ShareMembersDialog() = default;

// Starts both loads without waiting for either. Their answers may come in any order, and each one
// redraws both lists.
void ShareMembersDialog::reload()
{
    loadGroupMembers();
    loadShares();
}

void ShareMembersDialog::loadGroupMembers()
{
    if (!m_client)
        return;
    QPointer<ShareMembersDialog> self(this);
    // The profile is fetched before the group because rebuildLists needs the user's own id to
    // leave them out of the people to add. With the group first, the user could briefly be offered
    // to share with themselves.
    m_client->accountClient()->getProfile([self](const Profile &profile) {
        if (!self)
            return;
        self->m_ownProfileId = profile.id;
        self->m_client->accountClient()->getGroup([self](const Group &group) {
            if (!self)
                return;
            self->m_members = group.members;
            self->rebuildLists();
        });
    });
}

void ShareMembersDialog::loadShares()
{
    if (!m_backend)
        return;
    QPointer<ShareMembersDialog> self(this);
    // The answer replaces the stored shares as a whole, so a share that has been removed
    // disappears with the next load.
    m_backend->listMembers(m_accountId, [self](const QList<ShareMember> &shares) {
        if (!self)
            return;
        self->m_shares = shares;
        self->rebuildLists();
    });
}

// Discards all rows and builds them again from m_shares and m_members. It runs after each load and
// must cope with one of the two still being empty.
void ShareMembersDialog::rebuildLists()
{
    clearLayout(m_sharedListLayout);
    clearLayout(m_memberListLayout);

    QList<ShareMember> visible;
    QSet<QString> sharedIds;
    for (const ShareMember &share : std::as_const(m_shares)) {
        // An owner entry gets no row, so an account whose only entry is its owner shows the text
        // for not being shared.
        if (share.role == OwnerRole)
            continue;
        visible.append(share);
        sharedIds.insert(share.userId);
    }

    if (visible.isEmpty()) {
        QLabel *empty = plainLabel(textOr(m_texts.emptySharesText, tr("Not shared with anyone yet.")));
        empty->setObjectName(QStringLiteral("emptySharesLabel"));
        makeMuted(empty);
        empty->setContentsMargins(0, 4, 0, 4);
        m_sharedListLayout->addWidget(empty);
    } else {
        for (const ShareMember &share : std::as_const(visible))
            m_sharedListLayout->addWidget(createShareRow(share));
    }

    // Without members there is nobody to offer, so the note replaces the list. The share rows
    // above are already built and stay visible.
    if (m_members.isEmpty()) {
        m_noGroupLabel->show();
        m_allSharedLabel->hide();
        return;
    }

    // Shares name people by the backend's ids, so group account ids go through mapMemberId before
    // they are compared. Without a backend they are compared as they are.
    QString ownMappedId;
    for (const GroupMember &member : std::as_const(m_members)) {
        if (member.accountId == m_ownProfileId) {
            ownMappedId = m_backend ? m_backend->mapMemberId(member.accountId) : member.accountId;
            break;
        }
    }

    // In a group of the user, B and C where B already has access, only C gets a row and added is
    // 1. Once C has access too, added stays 0 and the note that everyone has access appears.
    int added = 0;
    for (const GroupMember &member : std::as_const(m_members)) {
        const QString mapped = m_backend ? m_backend->mapMemberId(member.accountId) : member.accountId;
        if (mapped == ownMappedId || sharedIds.contains(mapped))
            continue;
        m_memberListLayout->addWidget(createMemberRow(member));
        ++added;
    }
    m_noGroupLabel->hide();
    m_allSharedLabel->setVisible(added == 0);
}

// Builds a row for someone who can be given access. The name falls back to the email, and the
// email gets its own line only when it adds something to the name.
QWidget *ShareMembersDialog::createMemberRow(const GroupMember &member)
{
    const QString avatarText = initials(member.displayName, member.email);
    const QString shownName = member.displayName.isEmpty() ? member.email : member.displayName;

    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("memberRow"));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 4, 0, 4);
    layout->setSpacing(10);

    QColor colour = palette().color(QPalette::Highlight);
    // The weaker avatar colour sets people who can be added apart from those with access, whose
    // avatars use the full highlight colour.
    colour.setAlphaF(0.55f);
    layout->addWidget(createAvatar(avatarText, colour, AvatarSize, row));

    auto *textColumn = new QVBoxLayout;
    textColumn->setSpacing(0);
    QLabel *nameLabel = plainLabel(shownName);
    nameLabel->setObjectName(QStringLiteral("nameLabel"));
    setWeight(nameLabel, QFont::Medium);
    textColumn->addWidget(nameLabel);
    if (!member.displayName.isEmpty() && !member.email.isEmpty() && member.displayName != member.email) {
        QLabel *emailLabel = plainLabel(member.email);
        emailLabel->setObjectName(QStringLiteral("emailLabel"));
        makeMuted(emailLabel);
        textColumn->addWidget(emailLabel);
    }
    layout->addLayout(textColumn, 1);

    auto *button = new QPushButton(textOr(m_texts.shareButtonText, tr("Share")));
    button->setObjectName(QStringLiteral("shareButton"));
    button->setCursor(Qt::PointingHandCursor);
    // The id is translated now and stored in the handler, so a click sends the backend the same
    // form of id that rebuildLists compares with the shares.
    const QString mappedId = m_backend ? m_backend->mapMemberId(member.accountId) : member.accountId;
    connect(button, &QPushButton::clicked, this,
        [this, mappedId, shownName] { shareWithMember(mappedId, shownName); });
    layout->addWidget(button);
    return row;
}

QWidget *ShareMembersDialog::createShareRow(const ShareMember &share)
{
    QString displayName = share.displayName;
    QString email = share.email;
    // A share may come without a name or an email, so the gaps are filled from the group member
    // with the same mapped id. Values the share does have are kept. While the group has not loaded
    // there is no match, and the row improves when the group's answer triggers the next rebuild.
    if (displayName.isEmpty() || email.isEmpty()) {
        for (const GroupMember &member : std::as_const(m_members)) {
            const QString mapped = m_backend ? m_backend->mapMemberId(member.accountId) : member.accountId;
            if (mapped != share.userId)
                continue;
            if (displayName.isEmpty())
                displayName = member.displayName;
            if (email.isEmpty())
                email = member.email;
            break;
        }
    }
    const QString avatarText = initials(displayName, email);
    // The name is preferred, then the email, then the bare user id, so the row and the removal
    // question have something to show even for a person outside the group.
    const QString shownName = !displayName.isEmpty() ? displayName : !email.isEmpty() ? email : share.userId;

    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("shareRow"));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 4, 0, 4);
    layout->setSpacing(10);
    layout->addWidget(createAvatar(avatarText, palette().color(QPalette::Highlight), AvatarSize, row));

    auto *textColumn = new QVBoxLayout;
    textColumn->setSpacing(0);
    QLabel *nameLabel = plainLabel(shownName);
    nameLabel->setObjectName(QStringLiteral("nameLabel"));
    setWeight(nameLabel, QFont::Medium);
    textColumn->addWidget(nameLabel);
    if (!email.isEmpty() && email != shownName) {
        QLabel *emailLabel = plainLabel(email);
        emailLabel->setObjectName(QStringLiteral("emailLabel"));
        makeMuted(emailLabel);
        textColumn->addWidget(emailLabel);
    }
    layout->addLayout(textColumn, 1);

    auto *button = new QToolButton;
    button->setObjectName(QStringLiteral("removeButton"));
    button->setText(QString(QChar(0x00D7)));
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setFixedSize(28, 28);
    QFont font = button->font();
    font.setPointSizeF(font.pointSizeF() + 4);
    button->setFont(font);
    button->setToolTip(textOr(m_texts.removeButtonTip, tr("Remove access")));
    // Removal is addressed by the id of the share entry, while userId serves to match the share
    // with a group member.
    const QString shareId = share.id;
    connect(
        button, &QToolButton::clicked, this, [this, shareId, shownName] { removeShare(shareId, shownName); });
    layout->addWidget(button);
    return row;
}

// Gives one or two capitals for the avatar. Two or more words use the first and the last, so
// "first middle last" becomes "FL"; a single word gives one letter, an email alone its first
// character, and neither of them a question mark.
QString ShareMembersDialog::initials(const QString &name, const QString &email)
{
    if (name.isEmpty() && email.isEmpty())
        return QStringLiteral("?");
    if (name.isEmpty())
        return email.left(1).toUpper();
    // Skipping empty parts keeps double blanks between words from counting as words.
    const QStringList parts = name.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() < 2)
        return name.left(1).toUpper();
    return (parts.first().left(1) + parts.last().left(1)).toUpper();
}

QLabel *ShareMembersDialog::createAvatar(
    const QString &initials, const QColor &colour, int size, QWidget *parent)
{
    auto *avatar = plainLabel(initials, parent);
    avatar->setObjectName(QStringLiteral("avatar"));
    avatar->setAlignment(Qt::AlignCenter);
    avatar->setFixedSize(size, size);
    // #AARRGGBB keeps the alpha; the style sheet parser reads it as QColor does.
    avatar->setStyleSheet(
        QStringLiteral("QLabel { background: %1; color: white; border-radius: %2px; font-weight: 600; }")
            .arg(colour.name(QColor::HexArgb))
            .arg(size / 2));
    QFont font = avatar->font();
    // A third of the size leaves room for two letters: 36 gives 12 points. Sizes under 24 would
    // fall below 8 points and are held there.
    font.setPointSize(qMax(8, size / 3));
    avatar->setFont(font);
    return avatar;
}

void ShareMembersDialog::shareWithMember(const QString &memberId, const QString &name)
{
    // One flag covers both sharing and removing. While a request is running, further clicks are
    // ignored and not queued.
    if (m_busy || !m_backend)
        return;
    m_busy = true;
    // Hides the message of an earlier attempt, so whatever shows up next belongs to this request.
    m_errorLabel->hide();
    QPointer<ShareMembersDialog> self(this);
    m_backend->shareWith(
        m_accountId, memberId, m_texts.shareRole, [self, name](bool ok, const QString &error) {
            if (!self)
                return;
            // Released before the outcome is looked at, so the dialog can be used again after a
            // failure as well as after a success.
            self->m_busy = false;
            if (!ok) {
                // The backend's own explanation is preferred; the general text with the name is
                // used only when it gives none.
                self->showError(error.isEmpty() ? tr("Could not share with %1.").arg(name) : error);
                return;
            }
            // A slot connected to this signal may close and delete the dialog, so self is tested
            // again before the reload.
            emit self->sharingChanged();
            if (self)
                self->reload();
        });
}

// Asks first, then removes the share and reloads. Cancelling leaves everything as it was,
// including an error message still on display.
void ShareMembersDialog::removeShare(const QString &memberId, const QString &name)
{
    if (m_busy || !m_backend)
        return;
    const QString title = textOr(m_texts.removeConfirmTitle, tr("Remove access?"));
    const QString text
        = textOr(m_texts.removeConfirmText, tr("%1 will no longer have access. Continue?")).arg(name);
    // The question box runs its own event loop, during which the dialog itself can be destroyed.
    // self is therefore tested before any member is read, and the order of the conditions below
    // matters.
    QPointer<ShareMembersDialog> self(this);
    const bool confirmed = PlainMessageBox::askYesNo(this, title, text);
    // A share completing meanwhile may have started another request.
    if (!self || !confirmed || m_busy)
        return;
    // Set only after the question has been answered, so an open box does not itself count as a
    // running request.
    m_busy = true;
    m_errorLabel->hide();
    m_backend->removeShare(m_accountId, memberId, [self, name](bool ok) {
        if (!self)
            return;
        self->m_busy = false;
        // This callback reports no reason for a failure, so the message is always the dialog's
        // own.
        if (!ok) {
            self->showError(tr("Could not remove %1.").arg(name));
            return;
        }
        emit self->sharingChanged();
        if (self)
            self->reload();
    });
}

// The message stays until the next share or confirmed removal starts; a reload does not clear it.
void ShareMembersDialog::showError(const QString &text)
{
    m_errorLabel->setText(text);
    m_errorLabel->show();
}

} // namespace TavrAccount
