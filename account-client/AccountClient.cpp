/*
 * Turns account operations into HTTP requests and their JSON answers into typed records. Each call
 * builds a path, hands it to ApiClient and returns at once; the reply lambda converts the body and
 * calls the completion. Identifiers that go into a path pass through encodePathSegment first, and
 * an unusable one is reported later through the event loop instead of being sent. Joining or
 * leaving a group also starts a token refresh through AuthClient, and successful membership
 * changes emit groupChanged.
 */
#include "AccountClient.h"

#include "AccountLogging.h"
#include "ApiClient.h"
#include "AuthClient.h"
#include "ClientConfig.h"
#include "DeviceIdentity.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QTimer>

namespace TavrAccount {

// Both clients are kept as plain pointers and never deleted here, so they must outlive this
// object. The app id and version are copied, so config need not.
AccountClient::AccountClient(
    ApiClient *accountApi, AuthClient *authClient, const ClientConfig &config, QObject *parent)
    : QObject(parent)
    , m_apiClient(accountApi)
    , m_authClient(authClient)
    , m_appId(config.appId)
    , m_appVersion(config.appVersion)
{ }

AccountClient::~AccountClient() = default;

void AccountClient::getProfile(std::function<void(Profile)> completion)
{
    // The lambda captures only the completion, not this, so a late reply touches no member of this
    // object. A failure arrives as a default Profile, recognisable by its empty id.
    m_apiClient->get(QStringLiteral("/profile"), [completion](bool ok, int, const QJsonObject &body) {
        if (completion)
            completion(ok ? Profile::fromJson(body) : Profile());
    });
}

void AccountClient::deleteAccount(std::function<void(bool)> completion)
{
    m_apiClient->del(QStringLiteral("/profile"), [completion](bool ok, int, const QJsonObject &) {
        if (completion)
            completion(ok);
    });
}

void AccountClient::getDevices(std::function<void(QList<Device>)> completion)
{
    m_apiClient->get(QStringLiteral("/devices"), [completion](bool ok, int, const QJsonObject &body) {
        if (!completion)
            return;
        // A failed request and an account without devices both give an empty list; the completion
        // cannot tell them apart.
        QList<Device> devices;
        if (ok) {
            const QJsonArray array = body.value(QLatin1String("devices")).toArray();
            for (const QJsonValue &element : array)
                devices.append(Device::fromJson(element.toObject()));
        }
        completion(devices);
    });
}

// Sends this device's description without a completion, so neither success nor failure is reported
// to the caller.
void AccountClient::registerDevice()
{
    const QJsonObject body {
        { QStringLiteral("device_name"), deviceName() },
        { QStringLiteral("platform"), devicePlatform() },
        { QStringLiteral("app_id"), m_appId },
        { QStringLiteral("app_version"), m_appVersion },
        { QStringLiteral("device_fingerprint"), deviceFingerprint(m_appId) },
    };
    m_apiClient->post(QStringLiteral("/devices/register"), body, nullptr);
}

void AccountClient::removeDevice(const QString &deviceId, ActionCallback completion)
{
    const QString segment = encodePathSegment(deviceId);
    // An empty segment would turn the path into "/devices/", which addresses no single device. The
    // values "." and ".." also end up here, because encodePathSegment returns an empty text for
    // them.
    if (segment.isEmpty()) {
        qCWarning(lcAccount) << "removeDevice: refused an empty or invalid device id";
        failLater(this, std::move(completion), QStringLiteral("The device has no valid id."));
        return;
    }
    m_apiClient->del(QStringLiteral("/devices/") + segment, actionCallback(std::move(completion)));
}

void AccountClient::getGroup(std::function<void(Group)> completion)
{
    m_apiClient->get(QStringLiteral("/group"), [completion](bool ok, int, const QJsonObject &body) {
        if (completion)
            completion(ok ? Group::fromJson(body) : Group());
    });
}

// Shared by both kinds of invitation; the body alone decides which one is requested. A failure is
// handed over as an empty GroupInvitation.
void AccountClient::invite(const QJsonObject &body, std::function<void(GroupInvitation)> completion)
{
    m_apiClient->post(
        QStringLiteral("/group/invite"), body, [completion](bool ok, int, const QJsonObject &answer) {
            if (completion)
                completion(ok ? GroupInvitation::fromJson(answer) : GroupInvitation());
        });
}

void AccountClient::inviteByEmail(const QString &email, std::function<void(GroupInvitation)> completion)
{
    invite(QJsonObject { { QStringLiteral("email"), email } }, std::move(completion));
}

void AccountClient::generateInviteCode(std::function<void(GroupInvitation)> completion)
{
    // ApiClient sends an empty object as a request without body bytes, not as "{}".
    invite(QJsonObject(), std::move(completion));
}

void AccountClient::joinGroup(const QString &inviteCode, std::function<void(bool)> completion)
{
    const QString segment = encodePathSegment(inviteCode);
    if (segment.isEmpty()) {
        qCWarning(lcAccount) << "joinGroup: refused an empty or invalid invite code";
        // Keep the promise of a later completion even without a request.
        QTimer::singleShot(0, this, [completion] {
            if (completion)
                completion(false);
        });
        return;
    }
    // The reply belongs to ApiClient and can arrive after this object is gone. The guarded pointer
    // then skips the refresh and the signal, while the completion still runs.
    QPointer<AccountClient> self(this);
    m_apiClient->post(QStringLiteral("/group/join/") + segment, QJsonObject(),
        [self, completion](bool ok, int, const QJsonObject &) {
            if (ok && self) {
                // New claims carry the new group; not awaited.
                self->m_authClient->refreshToken(nullptr);
                emit self->groupChanged();
            }
            if (completion)
                completion(ok);
        });
}

void AccountClient::leaveGroup(ActionCallback completion)
{
    QPointer<AccountClient> self(this);
    m_apiClient->post(QStringLiteral("/group/leave"), QJsonObject(),
        [self, completion](bool ok, int status, const QJsonObject &body) {
            // The refresh is started first, then groupChanged is emitted, then the completion
            // runs. Slots of groupChanged may therefore still see the old access token.
            if (ok && self) {
                self->m_authClient->refreshToken(nullptr);
                emit self->groupChanged();
            }
            if (completion)
                completion(ok, ok ? QString() : failureText(status, body));
        });
}

void AccountClient::removeMember(const QString &memberAccountId, ActionCallback completion)
{
    const QString segment = encodePathSegment(memberAccountId);
    if (segment.isEmpty()) {
        qCWarning(lcAccount) << "removeMember: refused an empty or invalid member id";
        failLater(this, std::move(completion), QStringLiteral("The member has no valid id."));
        return;
    }
    QPointer<AccountClient> self(this);
    m_apiClient->del(QStringLiteral("/group/members/") + segment,
        [self, completion](bool ok, int status, const QJsonObject &body) {
            // Unlike joinGroup and leaveGroup, no token refresh is started here; listeners are
            // only told to reload the group.
            if (ok && self)
                emit self->groupChanged();
            if (completion)
                completion(ok, ok ? QString() : failureText(status, body));
        });
}

void AccountClient::revokeInvitation(const QString &invitationId, ActionCallback completion)
{
    const QString segment = encodePathSegment(invitationId);
    if (segment.isEmpty()) {
        qCWarning(lcAccount) << "revokeInvitation: refused an empty or invalid invitation id";
        failLater(this, std::move(completion), QStringLiteral("The invitation has no valid id."));
        return;
    }
    // Nothing of this object is needed after the reply, so the shared adapter suffices. No
    // groupChanged is emitted for a revoked invitation.
    m_apiClient->del(QStringLiteral("/group/invitations/") + segment, actionCallback(std::move(completion)));
}

} // namespace TavrAccount
