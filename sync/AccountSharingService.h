#pragma once

#include "SharingBackend.h"

namespace TavrAccount {
class ApiClient;
}

// The share dialog's backend over the sync API: lists, adds and removes the
// members a ledger account is shared with. Every operation is one
// authenticated request; ids go into the path as single encoded segments.
class AccountSharingService final : public TavrAccount::SharingBackend
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AccountSharingService)

public:
    // The executor is not owned and must outlive the service.
    explicit AccountSharingService(TavrAccount::ApiClient *apiClient, QObject *parent = nullptr);
    ~AccountSharingService() override;

    void listMembers(
        const QString &accountId, std::function<void(QList<TavrAccount::ShareMember>)> callback) override;
    void shareWith(const QString &accountId, const QString &memberId, const QString &role,
        std::function<void(bool ok, QString error)> callback) override;
    void removeShare(
        const QString &accountId, const QString &memberId, std::function<void(bool ok)> callback) override;

private:
    TavrAccount::ApiClient *m_apiClient;
};
