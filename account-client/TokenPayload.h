#pragma once

#include "TvnClaims.h"

#include <QString>

namespace TavrAccount {

// Readers of the (unverified) JWT payload of an access token. An unreadable
// token gives 0, an empty text or an empty record.
int tokenExpiry(const QString &token);
QString tokenSubject(const QString &token);
TvnClaims parseClaims(const QString &token);

} // namespace TavrAccount
