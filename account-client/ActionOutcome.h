#pragma once

#include "ApiClient.h"

#include <QString>

#include <functional>

class QJsonObject;
class QObject;

namespace TavrAccount {

// Completion of an account-service action that returns no record: ok, or the
// reason it failed in words a user can read (empty exactly when ok).
using ActionCallback = std::function<void(bool ok, const QString &error)>;

// Why a request failed: the service's own "error" (or "message") text when
// its answer carries one, otherwise a sentence naming the failure. Service
// texts are put on one line and shortened, since they end up in a status line.
QString failureText(int status, const QJsonObject &body);

// The request completion that hands an action's outcome on; empty for an
// empty completion, so that the request is still sent and nothing is called.
ApiCallback actionCallback(ActionCallback completion);

// Calls the completion with (false, error) from the event loop of context, for
// a request that was refused before it was sent: callers are promised a later
// completion, never one from inside their own call.
void failLater(QObject *context, ActionCallback completion, const QString &error);

} // namespace TavrAccount
