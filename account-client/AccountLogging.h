/*
 * Declares the shared logging category for the account client's sources.
 */
#pragma once

#include <QLoggingCategory>

namespace TavrAccount {
Q_DECLARE_LOGGING_CATEGORY(lcAccount)
} // namespace TavrAccount
