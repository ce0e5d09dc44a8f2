// The account service's JSON records and the sign-in tokens.
#include "AccountRecords.h"
#include "TokenPayload.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QJsonObject json = QJsonDocument::fromJson(bytes).object();
    (void)TavrAccount::User::fromJson(json);
    (void)TavrAccount::ProfileGroup::fromJson(json);
    (void)TavrAccount::Profile::fromJson(json);
    (void)TavrAccount::GroupMember::fromJson(json);
    (void)TavrAccount::GroupInvitation::fromJson(json);
    (void)TavrAccount::Group::fromJson(json);
    (void)TavrAccount::Device::fromJson(json);
    (void)TavrAccount::Session::fromJson(json);

    // The same bytes as a token: three base64url parts, or anything else.
    const QString token = QString::fromUtf8(bytes);
    (void)TavrAccount::tokenExpiry(token);
    (void)TavrAccount::tokenSubject(token);
    (void)TavrAccount::parseClaims(token);
    return 0;
}
