#pragma once

#include "ShareMember.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

namespace TavrAccount {

// How the share dialog lists, adds and removes the shares of one ledger
// account. Every asynchronous operation returns at once and calls its
// callback (when set) exactly once, later, on the GUI thread.
class SharingBackend : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SharingBackend)

public:
    explicit SharingBackend(QObject *parent = nullptr);
    ~SharingBackend() override;

    // An empty list when the shares could not be read.
    virtual void listMembers(const QString &accountId, std::function<void(QList<ShareMember>)> callback) = 0;
    // An empty role lets the backend choose; error is empty exactly when ok.
    virtual void shareWith(const QString &accountId, const QString &memberId, const QString &role,
        std::function<void(bool ok, QString error)> callback)
        = 0;
    virtual void removeShare(
        const QString &accountId, const QString &memberId, std::function<void(bool ok)> callback)
        = 0;
    // Turns a group member id into the id the backend keys shares by.
    virtual QString mapMemberId(const QString &memberId) const;
};

} // namespace TavrAccount
