#pragma once

#include <QString>

#include <functional>

namespace TavrUpdate {

// How the update flows report progress to the host's status bar. Any member
// may be empty; an empty one is skipped.
struct StatusCallbacks
{
    std::function<void(const QString &text)> busy;
    std::function<void()> idle;
    std::function<void(const QString &text, int timeoutMs)> message;

    void callBusy(const QString &text) const
    {
        if (busy)
            busy(text);
    }
    void callIdle() const
    {
        if (idle)
            idle();
    }
    void callMessage(const QString &text, int timeoutMs) const
    {
        if (message)
            message(text, timeoutMs);
    }
};

} // namespace TavrUpdate
