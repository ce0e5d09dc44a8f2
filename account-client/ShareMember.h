#pragma once

#include <QString>

namespace TavrAccount {

// One person a ledger account is shared with, as the sharing backend reports it.
struct ShareMember
{
    QString id;
    QString userId;
    QString email;
    QString displayName;
    QString role;
    QString createdAt;
};

} // namespace TavrAccount
