/*
 * Builds the Group page and runs the group actions started from it. The page is a fixed skeleton
 * whose middle widget is rebuilt from each Group record that showGroup receives, so its buttons
 * carry the ids of that record. A click leads to an action method, which asks the user first where
 * needed and sends a request through the account client. A successful answer reports in the status
 * line or a box and then calls refreshGroup, so the page changes through a reload and not by
 * editing rows in place.
 */
#include "AccountScreen.h"

#include "AccountClient.h"
#include "AccountRecords.h"
#include "AccountScreenParts.h"
#include "Client.h"
#include "PlainMessageBox.h"
#include "TvnClaims.h"

#include <QColor>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// The Group page of the account window.
namespace TavrAccount {

using namespace AccountScreenParts;

// Lays out only the heading, an empty content widget and a stretch that keeps everything at the
// top. The empty widget gives showGroup something to replace the first time a group arrives.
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
    // m_groupContent is a member passed by reference, so after this call it names the new widget
    // and the returned layout fills it. Both ways out of this method end by inserting that widget
    // at ContentIndex, below the heading and its gap and above the stretch.
    QVBoxLayout *layout = replaceContent(m_groupLayout, m_groupContent, 8);

    // An empty id stands for belonging to no group. The page then offers only joining, and none of
    // the member or invitation code below runs.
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
        // This early return needs its own insert, because the one at the end of the method is not
        // reached.
        m_groupLayout->insertWidget(ContentIndex, m_groupContent);
        return;
    }

    // The used seats are the length of the member list, owner included when listed: three members
    // and a maxSeats of 5 read "3 of 5 seats used".
    layout->addWidget(createCard(
        group.name, QStringLiteral("%1 of %2 seats used").arg(group.members.size()).arg(group.maxSeats)));
    layout->addSpacing(4);
    QLabel *membersTitle = plainLabel(QStringLiteral("Members"));
    resizeFont(membersTitle, 0, QFont::Medium);
    layout->addWidget(membersTitle);

    // The viewer's rights come from the sign-in claims, while each member's role comes from the
    // group record. The two are kept apart: the role decides who wears the badge, and the claims
    // decide whether this viewer gets the controls for managing the group.
    const bool owner = m_client->claims().isOwner();
    for (const GroupMember &member : group.members) {
        auto *row = new QWidget;
        row->setObjectName(QStringLiteral("memberRow"));
        auto *rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(12, 6, 0, 6);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(2);
        // The email stands in for a missing display name. The second line below then drops out,
        // since it would repeat the same text, and it also drops out when the display name is
        // itself the email.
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
        // The owner's own row gets no button, so a group owner sees Remove beside the other
        // members only.
        if (owner && member.role != OwnerRole) {
            auto *remove = new QPushButton(QStringLiteral("Remove"));
            // member refers into the record passed to this call, while a click comes later, so the
            // handler keeps copies of the id and the name.
            const QString accountId = member.accountId;
            connect(remove, &QPushButton::clicked, this,
                [this, accountId, shownName] { removeMember(accountId, shownName); });
            rowLayout->addWidget(remove);
        }
        layout->addWidget(row);
    }

    // Owners get the invitations and the ways to invite; everybody else gets Leave Group instead.
    // An owner is therefore never offered to leave here.
    if (owner) {
        // With nothing pending the whole block is left out, title and separator included, so no
        // empty heading appears.
        if (!group.pendingInvitations.isEmpty()) {
            layout->addSpacing(8);
            layout->addWidget(createSeparator());
            layout->addSpacing(4);
            QLabel *pendingTitle = plainLabel(QStringLiteral("Pending Invitations"));
            resizeFont(pendingTitle, 0, QFont::Medium);
            layout->addWidget(pendingTitle);
            for (const GroupInvitation &invitation : group.pendingInvitations) {
                QHBoxLayout *row = indentedRow(4, 4);
                // An invitation made for an address shows that address. One without an address is
                // known only by its code, so the code is shown and the owner can read it again
                // later.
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

// Asks for a code and reloads the group once the service accepts it. Surrounding blanks from
// pasting are trimmed, and an input of nothing but blanks ends like a cancelled prompt, without a
// request or a message.
void AccountScreen::joinGroup()
{
    QString text;
    if (!prompt(QStringLiteral("Join Group"), QStringLiteral("Enter invite code:"), QLineEdit::Normal,
            QString(), &text))
        return;
    const QString code = text.trimmed();
    if (code.isEmpty())
        return;
    // guarded is called after the prompt has closed, so it records the sign-in that is current
    // when the request starts. prompt has already returned false if the user signed out in the
    // meantime, so the code is not sent for another sign-in.
    m_client->accountClient()->joinGroup(code, guarded([](AccountScreen *self, bool ok) {
        if (!ok) {
            self->showError(QStringLiteral("Invalid or expired invite code."));
            return;
        }
        self->showSuccess(QStringLiteral("Joined group."));
        self->refreshGroup();
    }));
}

// Sends the request only after a confirmation. Both result texts are composed here with the name,
// because the row that held it may be gone when the answer arrives.
void AccountScreen::removeMember(const QString &accountId, const QString &name)
{
    if (!confirm(QStringLiteral("Remove Member"), QStringLiteral("Remove %1 from the group?").arg(name)))
        return;
    m_client->accountClient()->removeMember(accountId,
        reportAction(QStringLiteral("%1 removed.").arg(name), QStringLiteral("Failed to remove ") + name,
            &AccountScreen::refreshGroup));
}

// Acts at once, without a confirmation. On success the reload takes the row off the page.
void AccountScreen::revokeInvitation(const QString &invitationId)
{
    m_client->accountClient()->revokeInvitation(invitationId,
        reportAction(QStringLiteral("Invitation revoked."), QStringLiteral("Failed to revoke invitation"),
            &AccountScreen::refreshGroup));
}

// Follows the same steps as joinGroup, with the address trimmed and a blank one ignored.
void AccountScreen::inviteByEmail()
{
    QString text;
    if (!prompt(QStringLiteral("Invite by Email"), QStringLiteral("Email address:"), QLineEdit::Normal,
            QString(), &text))
        return;
    const QString email = text.trimmed();
    if (email.isEmpty())
        return;
    m_client->accountClient()->inviteByEmail(
        email, guarded([](AccountScreen *self, const GroupInvitation &invitation) {
            // The answer carries no success flag; an invitation without an id means that the
            // request failed.
            if (invitation.id.isEmpty()) {
                self->showError(QStringLiteral("Failed to send invitation."));
                return;
            }
            self->showSuccess(QStringLiteral("Invitation sent."));
            self->refreshGroup();
        }));
}

// Requests a code that is not tied to an address and shows it in a box for the user to pass on.
// The code itself is what tells success from failure here, not the id.
void AccountScreen::generateInviteCode()
{
    m_client->accountClient()->generateInviteCode(
        guarded([](AccountScreen *self, const GroupInvitation &invitation) {
            if (invitation.inviteCode.isEmpty()) {
                self->showError(QStringLiteral("Failed to generate code."));
                return;
            }
            // inform runs its own event loop, so the window can be destroyed or the user can sign
            // out while the box is open. guarded checked both only before the handler started, so
            // they are checked again afterwards; without that, self could dangle or the reload
            // could run for another sign-in.
            QPointer<AccountScreen> guard(self);
            const int generation = self->m_generation;
            PlainMessageBox::inform(self, QStringLiteral("Invite Code"),
                QStringLiteral("Share this code with the person you want to invite:\n\n%1")
                    .arg(invitation.inviteCode));
            if (guard && guard->m_generation == generation)
                guard->refreshGroup();
        }));
}

void AccountScreen::leaveGroup()
{
    // On success the reload brings showGroup a record without an id, and the page turns to the
    // join offer.
    if (!confirm(QStringLiteral("Leave Group"),
            QStringLiteral("Leave this group? You will lose access to shared data.")))
        return;
    m_client->accountClient()->leaveGroup(reportAction(QStringLiteral("Left group."),
        QStringLiteral("Failed to leave group"), &AccountScreen::refreshGroup));
}

} // namespace TavrAccount
