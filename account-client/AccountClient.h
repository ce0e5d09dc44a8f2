#pragma once

#include "AccountRecords.h"
#include "ActionOutcome.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

namespace TavrAccount {

class ApiClient;
class AuthClient;
struct ClientConfig;

// Typed client of the account API: profile, devices, group and invitations.
// Every completion is called once, on the GUI thread, with the empty record
// (or list, or false) when the request failed; the actions without a record
// hand over the reason too. Ids and codes go into the path as one
// percent-encoded segment; an empty one is refused without a request.
class AccountClient final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AccountClient)

public:
    AccountClient(
        ApiClient *accountApi, AuthClient *authClient, const ClientConfig &config, QObject *parent = nullptr);
    ~AccountClient() override;

    void getProfile(std::function<void(Profile)> completion);
    void deleteAccount(std::function<void(bool)> completion);
    void getDevices(std::function<void(QList<Device>)> completion);
    void registerDevice();
    void removeDevice(const QString &deviceId, ActionCallback completion = {});
    void getGroup(std::function<void(Group)> completion);
    void inviteByEmail(const QString &email, std::function<void(GroupInvitation)> completion);
    void generateInviteCode(std::function<void(GroupInvitation)> completion);
    void joinGroup(const QString &inviteCode, std::function<void(bool)> completion);
    void leaveGroup(ActionCallback completion = {});
    void removeMember(const QString &memberAccountId, ActionCallback completion = {});
    void revokeInvitation(const QString &invitationId, ActionCallback completion = {});

signals:
    void groupChanged();

private:
    void invite(const QJsonObject &body, std::function<void(GroupInvitation)> completion);

    ApiClient *m_apiClient = nullptr;
    AuthClient *m_authClient = nullptr;
    QString m_appId;
    QString m_appVersion;
};

} // namespace TavrAccount
