/*
 * Turns each sharing operation into one HTTP call through the shared API client and reports the
 * result through the caller's callback. Ids are encoded first, and one that encodes to nothing
 * ends the operation with a warning and a failure result, without a request. Answers are read
 * leniently, so missing JSON fields become empty strings. No state is kept between calls, so
 * operations need no particular order.
 */
#include "AccountSharingService.h"

#include "SyncLog.h"

#include "ApiClient.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTimer>

namespace {

// Wraps the pointer without copying, so name must outlive the result; the string literals passed
// here do.
QLatin1String key(const char *name)
{
    return QLatin1String(name);
}

// A missing, null or non-string value gives an empty string: a numeric 42 is not converted to
// "42".
QString text(const QJsonObject &object, const char *name)
{
    const QJsonValue value = object.value(key(name));
    return value.isString() ? value.toString() : QString();
}

QString shareFailedText(int status)
{
    return QObject::tr("Failed to share account (HTTP %1)").arg(status);
}

} // namespace

AccountSharingService::AccountSharingService(TavrAccount::ApiClient *apiClient, QObject *parent)
    : SharingBackend(parent), m_apiClient(apiClient)
{ }

AccountSharingService::~AccountSharingService() = default;

void AccountSharingService::listMembers(
    const QString &accountId, std::function<void(QList<TavrAccount::ShareMember>)> callback)
{
    const QString account = TavrAccount::encodePathSegment(accountId);
    if (account.isEmpty()) {
        qCWarning(lcSync) << "listMembers: refused an account id that is not a path segment";
        // The callback is deferred to the event loop, so it never runs before listMembers()
        // returns. With this as context, it is dropped if the service is destroyed first.
        QTimer::singleShot(0, this, [callback] {
            if (callback)
                callback({});
        });
        return;
    }
    m_apiClient->get(QStringLiteral("/accounts/%1/members").arg(account),
        [callback](bool ok, int, const QJsonObject &body) {
            if (!callback)
                return;
            QList<TavrAccount::ShareMember> members;
            // A failed request also ends in an empty list, so the caller cannot tell it from an
            // account without members.
            if (ok) {
                const QJsonArray array = body.value(key("members")).toArray();
                members.reserve(array.size());
                for (const QJsonValue &value : array) {
                    const QJsonObject object = value.toObject();
                    TavrAccount::ShareMember member;
                    member.id = text(object, "user_id");
                    member.userId = member.id;
                    member.email = text(object, "email");
                    member.displayName = text(object, "display_name");
                    member.role = text(object, "role");
                    member.createdAt = text(object, "created_at");
                    members.append(member);
                }
            }
            callback(members);
        });
}

void AccountSharingService::shareWith(const QString &accountId, const QString &memberId, const QString &role,
    std::function<void(bool ok, QString error)> callback)
{
    const QString account = TavrAccount::encodePathSegment(accountId);
    if (account.isEmpty()) {
        qCWarning(lcSync) << "shareWith: refused an account id that is not a path segment";
        QTimer::singleShot(0, this, [callback] {
            // Status 0 stands for a request that was never sent.
            if (callback)
                callback(false, shareFailedText(0));
        });
        return;
    }
    QJsonObject body;
    // An entry containing '@' goes out under both "email" and "user_id"; any other goes out as
    // "user_id" alone.
    if (memberId.contains(QLatin1Char('@')))
        body.insert(key("email"), memberId);
    body.insert(key("user_id"), memberId);
    body.insert(key("role"), role.isEmpty() ? QStringLiteral("member") : role);

    m_apiClient->post(QStringLiteral("/accounts/%1/share").arg(account), body,
        [callback](bool ok, int status, const QJsonObject &answer) {
            if (!callback)
                return;
            if (ok) {
                callback(true, QString());
                return;
            }
            // The server's own message wins; a 403 without one gives "Failed to share account
            // (HTTP 403)".
            QString error = text(answer, "error");
            if (error.isEmpty())
                error = shareFailedText(status);
            callback(false, error);
        });
}

void AccountSharingService::removeShare(
    const QString &accountId, const QString &memberId, std::function<void(bool ok)> callback)
{
    const QString account = TavrAccount::encodePathSegment(accountId);
    const QString member = TavrAccount::encodePathSegment(memberId);
    if (account.isEmpty() || member.isEmpty()) {
        qCWarning(lcSync) << "removeShare: refused an id that is not a path segment";
        QTimer::singleShot(0, this, [callback] {
            if (callback)
                callback(false);
        });
        return;
    }
    // Both ids are filled in by one arg() call: with chained calls, the %2 in an encoded id such
    // as a%2Fb would be taken for the second placeholder.
    m_apiClient->del(QStringLiteral("/accounts/%1/share/%2").arg(account, member),
        [callback](bool ok, int, const QJsonObject &) {
            if (callback)
                callback(ok);
        });
}
