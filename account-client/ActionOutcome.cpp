/*
 * Turns the result of a request into the success flag and readable error that an action's caller
 * receives. A request that was sent goes through actionCallback, which asks failureText for the
 * reason; one refused beforehand goes through failLater.
 */
#include "ActionOutcome.h"

#include <QJsonObject>
#include <QTimer>

namespace TavrAccount {

namespace {

constexpr qsizetype MaxServiceTextLength = 160;

} // namespace

QString failureText(int status, const QJsonObject &body)
{
    for (const char *key : { "error", "message" }) {
        // A value that is not a string converts to an empty text, so the loop moves on to the next
        // key and finally to the status sentences.
        QString text = body.value(QLatin1String(key)).toString().simplified();
        if (text.isEmpty())
            continue;
        // The dots count towards the limit: a text of 200 characters becomes its first 157 plus
        // "...", 160 in total.
        if (text.size() > MaxServiceTextLength)
            text = text.left(MaxServiceTextLength - 3) + QStringLiteral("...");
        return text;
    }
    if (status == 0)
        return QStringLiteral("The account service could not be reached.");
    if (status == 401)
        return QStringLiteral("You are no longer signed in.");
    return QStringLiteral("The account service answered with status %1.").arg(status);
}

ApiCallback actionCallback(ActionCallback completion)
{
    if (!completion)
        return nullptr;
    return [completion = std::move(completion)](bool ok, int status, const QJsonObject &body) {
        completion(ok, ok ? QString() : failureText(status, body));
    };
}

void failLater(QObject *context, ActionCallback completion, const QString &error)
{
    if (!completion)
        return;
    // The timer is bound to context, so nothing is called if context is destroyed before the event
    // loop runs.
    QTimer::singleShot(0, context, [completion = std::move(completion), error] { completion(false, error); });
}

} // namespace TavrAccount
