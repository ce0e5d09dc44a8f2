#pragma once

#include "Account.h"

#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

class AppState;

// The main window's account writes, each one SQL transaction that either
// stores every row or none: a new account with its opening-balance row, an
// edited account with its one opening balance, and the soft delete of an
// account together with its transactions, recurring items and
// reconciliations.
class AccountWriter final
{
    Q_DECLARE_TR_FUNCTIONS(AccountWriter)

public:
    // openingPayee is the payee of a new opening-balance row; a stored row is
    // known by it or by the English text (rows are stored in the language the
    // program had when the account was made).
    AccountWriter(AppState *appState, const QString &openingPayee);

    // The opening balance as the account form shows it: the "Opening
    // Balance" row when the account has one, else the starting balance the
    // account row carries (an imported account), which has no date.
    struct Opening
    {
        qint64 amount = 0;
        QDate date;
        QString transactionId;
    };
    Opening openingOf(const Account &account) const;

    // Stores the account with a starting balance of 0 and, for a non-zero
    // opening, its "Opening Balance" row dated asOf.
    bool create(Account account, qint64 opening, const QDate &asOf);
    // Stores the edited account; opening and asOf change its one opening
    // balance (the row, or the starting balance of an account without one).
    bool update(Account account, qint64 opening, const QDate &asOf);

    struct DeletedCounts
    {
        int transactions = 0;
        int recurrings = 0;
        int reconciliations = 0;
    };
    bool remove(const QString &accountId, DeletedCounts *counts);

    QString lastError() const { return m_lastError; }

private:
    bool runUnit(const std::function<bool()> &work);
    bool insertOpeningRow(const QString &accountId, qint64 amount, const QDate &date);

    AppState *m_appState;
    QString m_openingPayee;
    QStringList m_openingPayees;
    QString m_lastError;
};
