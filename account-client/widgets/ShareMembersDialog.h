#pragma once

#include "AccountRecords.h"
#include "ShareDialogTexts.h"
#include "ShareMember.h"

#include <QDialog>
#include <QList>
#include <QString>

class QColor;
class QLabel;
class QVBoxLayout;
class QWidget;

namespace TavrAccount {

class Client;
class SharingBackend;

// Modal dialog that shares one ledger account with the other members of the
// user's group and takes access away again. Both lists are rebuilt from every
// completed load; a completion that arrives after the dialog is gone is
// dropped.
class ShareMembersDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ShareMembersDialog)

public:
    // client and backend are not owned and must outlive the dialog; both loads
    // are under way when the constructor returns.
    ShareMembersDialog(Client *client, SharingBackend *backend, const QString &accountId,
        const ShareDialogTexts &texts, QWidget *parent = nullptr);
    ~ShareMembersDialog() override;

signals:
    // After each successful share or removal, before the lists are reloaded.
    void sharingChanged();

private:
    void reload();
    void loadGroupMembers();
    void loadShares();
    void rebuildLists();
    QWidget *createMemberRow(const GroupMember &member);
    QWidget *createShareRow(const ShareMember &share);
    static QString initials(const QString &name, const QString &email);
    static QLabel *createAvatar(const QString &initials, const QColor &colour, int size, QWidget *parent);
    void shareWithMember(const QString &memberId, const QString &name);
    void removeShare(const QString &memberId, const QString &name);
    void showError(const QString &text);

    Client *m_client = nullptr;
    SharingBackend *m_backend = nullptr;
    QString m_accountId;
    ShareDialogTexts m_texts;
    QLabel *m_errorLabel = nullptr;
    QWidget *m_sharedSection = nullptr;
    QLabel *m_sharedTitleLabel = nullptr;
    QVBoxLayout *m_sharedListLayout = nullptr;
    QWidget *m_memberSection = nullptr;
    QLabel *m_memberTitleLabel = nullptr;
    QVBoxLayout *m_memberListLayout = nullptr;
    QLabel *m_noGroupLabel = nullptr;
    QLabel *m_allSharedLabel = nullptr;
    QList<GroupMember> m_members;
    QList<ShareMember> m_shares;
    QString m_ownProfileId;
    bool m_busy = false;
};

} // namespace TavrAccount
