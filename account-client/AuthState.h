#pragma once

#include <QMetaType>

namespace TavrAccount {

// The sign-in state. 2 is deliberately unassigned.
enum class AuthState {
    Unknown = 0,
    Unauthenticated = 1,
    Authenticated = 3,
};

} // namespace TavrAccount

Q_DECLARE_METATYPE(TavrAccount::AuthState)
