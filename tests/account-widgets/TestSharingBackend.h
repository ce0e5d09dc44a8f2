/*
 * Lets widget tests play the sharing service by setting public fields and reading back a log of
 * calls. Each request is logged at once and then wrapped in a closure for answer(), which posts it
 * to the event loop or queues it. The closures read shareOk, removeOk, shareError and the share
 * list when they run, so a test may still change the outcome between request and answer.
 */
#pragma once

#include "SharingBackend.h"

#include <QStringList>
#include <QTimer>

#include <functional>

// A sharing backend over an in-memory share list. Answers on the next turn of
// the event loop, like a network backend; a held call waits for release().
// Shares are keyed by "sync:" + the group member's account id.
class TestSharingBackend final : public TavrAccount::SharingBackend
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TestSharingBackend)

public:
    explicit TestSharingBackend(QObject *parent = nullptr) : TavrAccount::SharingBackend(parent) { }

    QList<TavrAccount::ShareMember> shares;
    bool shareOk = true;
    QString shareError;
    bool removeOk = true;
    bool hold = false;
    // One line for each request in the order made, such as "share a b [member]", written even when
    // the answer is held or will be a failure.
    QStringList calls;

    static QString mapped(const QString &accountId) { return QStringLiteral("sync:") + accountId; }

    void listMembers(
        const QString &accountId, std::function<void(QList<TavrAccount::ShareMember>)> callback) override
    {
        calls.append(QStringLiteral("list %1").arg(accountId));
        answer([this, callback] {
            if (callback)
                callback(shares);
        });
    }

    void shareWith(const QString &accountId, const QString &memberId, const QString &role,
        std::function<void(bool, QString)> callback) override
    {
        calls.append(QStringLiteral("share %1 %2 [%3]").arg(accountId, memberId, role));
        answer([this, memberId, role, callback] {
            if (shareOk) {
                TavrAccount::ShareMember share;
                // Numbered from the current length of the list: the first share added to an empty
                // list becomes share-1.
                share.id = QStringLiteral("share-%1").arg(shares.size() + 1);
                share.userId = memberId;
                share.role = role;
                shares.append(share);
            }
            if (callback)
                callback(shareOk, shareOk ? QString() : shareError);
        });
    }

    void removeShare(
        const QString &accountId, const QString &memberId, std::function<void(bool)> callback) override
    {
        calls.append(QStringLiteral("remove %1 %2").arg(accountId, memberId));
        answer([this, memberId, callback] {
            if (removeOk) {
                for (qsizetype i = 0; i < shares.size(); ++i) {
                    // The argument is compared with the share's own id, such as share-1, and not
                    // with its userId. An unknown id removes nothing, but the callback still gets
                    // removeOk.
                    if (shares.at(i).id == memberId) {
                        shares.removeAt(i);
                        break;
                    }
                }
            }
            if (callback)
                callback(removeOk);
        });
    }

    QString mapMemberId(const QString &memberId) const override { return mapped(memberId); }

    // Answers every held call now.
    void release()
    {
        // The queue is emptied before the calls run, so a callback that makes a new request while
        // hold is set adds to a fresh queue. That request waits for the next release() and doesn't
        // disturb this loop.
        const QList<std::function<void()>> held = std::move(m_held);
        m_held.clear();
        for (const auto &call : held)
            call();
    }
    int heldCount() const { return int(m_held.size()); }

private:
    void answer(std::function<void()> call)
    {
        // The timer has this object as its context, so an answer still pending when the backend is
        // destroyed is dropped.
        if (hold)
            m_held.append(std::move(call));
        else
            QTimer::singleShot(0, this, std::move(call));
    }

    QList<std::function<void()>> m_held;
};
