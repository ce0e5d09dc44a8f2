/*
 * Converts the service's JSON objects into plain records. Small typed readers fetch one key each
 * and fall back to an empty text, null time, zero or false when the value does not fit, so a
 * malformed field never discards the rest of its record. The fromJson functions map snake_case
 * keys to members through these readers, and nested lists are built by calling the element type's
 * own fromJson.
 */
#include "AccountRecords.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

#include <cmath>
#include <limits>

namespace TavrAccount {

namespace {

// Numbers, null and other non-string values give an empty text and are not converted, so an id
// sent as the number 42 reads as empty.
QString text(const QJsonObject &json, const char *key)
{
    const QJsonValue value = json.value(QLatin1String(key));
    return value.isString() ? value.toString() : QString();
}

QDateTime timestamp(const QJsonObject &json, const char *key)
{
    const QString value = text(json, key);
    if (value.isEmpty())
        return QDateTime();
    // Text that does not parse as an ISO date gives a default QDateTime, the same result as an
    // absent key, so callers need to test only one empty state.
    const QDateTime parsed = QDateTime::fromString(value, Qt::ISODate);
    return parsed.isValid() ? parsed : QDateTime();
}

int count(const QJsonObject &json, const char *key)
{
    const QJsonValue value = json.value(QLatin1String(key));
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    // The range is checked before the cast because converting an out-of-range double to int is
    // undefined behaviour. For example, 5.0 passes and gives 5, while 2.5 and 3000000000 both give
    // 0.
    if (std::floor(number) != number || number < std::numeric_limits<int>::min()
        || number > std::numeric_limits<int>::max())
        return 0;
    return int(number);
}

bool flag(const QJsonObject &json, const char *key)
{
    const QJsonValue value = json.value(QLatin1String(key));
    // Only a JSON true counts; the text "true" and the number 1 both read as false.
    return value.isBool() && value.toBool();
}

// Record must offer a static fromJson that takes a QJsonObject. An absent key or a value that is
// not an array gives an empty list.
template<typename Record> QList<Record> list(const QJsonObject &json, const char *key)
{
    const QJsonArray array = json.value(QLatin1String(key)).toArray();
    QList<Record> records;
    records.reserve(array.size());
    // An element that is not an object becomes an empty record and is not skipped, so the list
    // keeps the length and order of the array.
    for (const QJsonValue &element : array)
        records.append(Record::fromJson(element.toObject()));
    return records;
}

} // namespace

User User::fromJson(const QJsonObject &json)
{
    User r;
    r.id = text(json, "id");
    r.email = text(json, "email");
    r.displayName = text(json, "display_name");
    r.username = text(json, "username");
    r.avatarUrl = text(json, "avatar_url");
    r.createdAt = timestamp(json, "created_at");
    return r;
}

ProfileGroup ProfileGroup::fromJson(const QJsonObject &json)
{
    ProfileGroup r;
    r.id = text(json, "id");
    r.name = text(json, "name");
    r.role = text(json, "role");
    r.memberCount = count(json, "member_count");
    return r;
}

Profile Profile::fromJson(const QJsonObject &json)
{
    Profile r;
    r.id = text(json, "id");
    r.email = text(json, "email");
    r.displayName = text(json, "display_name");
    r.avatarUrl = text(json, "avatar_url");
    r.language = text(json, "language");
    r.timezone = text(json, "timezone");
    r.status = text(json, "status");
    r.createdAt = timestamp(json, "created_at");
    // The key's presence decides whether the optional is set. Without the key, group stays unset,
    // which differs from a group whose fields are empty.
    if (json.contains(QLatin1String("group")))
        r.group = ProfileGroup::fromJson(json.value(QLatin1String("group")).toObject());
    return r;
}

GroupMember GroupMember::fromJson(const QJsonObject &json)
{
    GroupMember r;
    r.accountId = text(json, "account_id");
    r.authUserId = text(json, "auth_user_id");
    r.displayName = text(json, "display_name");
    r.email = text(json, "email");
    r.role = text(json, "role");
    r.joinedAt = timestamp(json, "joined_at");
    return r;
}

GroupInvitation GroupInvitation::fromJson(const QJsonObject &json)
{
    GroupInvitation r;
    r.id = text(json, "id");
    r.invitedEmail = text(json, "invited_email");
    r.inviteCode = text(json, "invite_code");
    r.status = text(json, "status");
    r.expiresAt = timestamp(json, "expires_at");
    return r;
}

Group Group::fromJson(const QJsonObject &json)
{
    Group r;
    r.id = text(json, "id");
    r.name = text(json, "name");
    // Zero stands for a missing or unusable value as well as for a real zero.
    r.maxSeats = count(json, "max_seats");
    r.members = list<GroupMember>(json, "members");
    r.pendingInvitations = list<GroupInvitation>(json, "pending_invitations");
    return r;
}

Device Device::fromJson(const QJsonObject &json)
{
    Device r;
    r.id = text(json, "id");
    r.deviceName = text(json, "device_name");
    r.platform = text(json, "platform");
    r.appId = text(json, "app_id");
    r.appVersion = text(json, "app_version");
    r.lastSyncAt = timestamp(json, "last_sync_at");
    r.deviceFingerprint = text(json, "device_fingerprint");
    r.createdAt = timestamp(json, "created_at");
    return r;
}

Session Session::fromJson(const QJsonObject &json)
{
    Session r;
    r.id = text(json, "id");
    r.userAgent = text(json, "user_agent");
    r.ipAddress = text(json, "ip_address");
    r.createdAt = timestamp(json, "created_at");
    r.lastActiveAt = timestamp(json, "last_active_at");
    r.isCurrent = flag(json, "is_current");
    return r;
}

} // namespace TavrAccount
