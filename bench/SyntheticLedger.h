#pragma once

#include "Account.h"
#include "Category.h"
#include "Transaction.h"

#include <QString>
#include <QStringList>

#include <vector>

// A deterministic, realistic ledger: 5 accounts (most rows in checking), 60
// categories (10 parents with 5 children each), 300 recurring payees, ten
// years of dates, memos on some rows, check numbers on checking payments.
class SyntheticLedger final
{
public:
    explicit SyntheticLedger(int transactionCount);

    const std::vector<Account> &accounts() const { return m_accounts; }
    const std::vector<Category> &categories() const { return m_categories; }
    const std::vector<Transaction> &transactions() const { return m_transactions; }
    const QStringList &payees() const { return m_payees; }

    QString largestAccountId() const { return m_accounts.front().id; }
    // A word that occurs in about a tenth of all payees.
    static QString commonPayeeWord() { return QStringLiteral("market"); }

private:
    std::vector<Account> m_accounts;
    std::vector<Category> m_categories;
    std::vector<Transaction> m_transactions;
    QStringList m_payees;
};
