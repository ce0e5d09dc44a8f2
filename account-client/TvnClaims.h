#pragma once

#include <QMetaType>
#include <QString>

namespace TavrAccount {

// Group claims carried in the access token ("custom" -> "tvn").
struct TvnClaims
{
    QString groupId;
    QString role;

    bool isOwner() const { return role == QLatin1String("owner"); }
    bool isEmpty() const { return groupId.isEmpty() && role.isEmpty(); }
};

} // namespace TavrAccount

Q_DECLARE_METATYPE(TavrAccount::TvnClaims)
