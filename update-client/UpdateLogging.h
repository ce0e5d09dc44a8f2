/*
 * Declares the logging category that the update client's sources share.
 */
#pragma once

#include <QLoggingCategory>

namespace TavrUpdate {

Q_DECLARE_LOGGING_CATEGORY(lcUpdateClient)

} // namespace TavrUpdate
