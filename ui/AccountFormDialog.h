#pragma once

#include "Account.h"

#include <QDate>
#include <QDialog>

class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QLineEdit;

// Collects the fields of a new or an edited account. Writes nothing: the
// caller stores account() and, for a new account, turns its starting balance
// into an opening-balance transaction dated asOfDate().
class AccountFormDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AccountFormDialog)

public:
    // A new account.
    explicit AccountFormDialog(QWidget *parent = nullptr);
    // Edits a copy of account.
    explicit AccountFormDialog(const Account &account, QWidget *parent = nullptr);
    ~AccountFormDialog() override;

    // Edit form: shows the account's opening balance (the caller finds it: an
    // opening-balance row, or the starting balance the account carries) and
    // its date; an invalid date means the balance has none and the date
    // cannot be changed.
    void setOpeningBalance(qint64 amount, const QDate &date);

    // The record built from the form; a new id and creation time for a new
    // account. Its startingBalance is the balance in the form. No side effects.
    Account account() const;
    QDate asOfDate() const;

private:
    void buildForm();
    void fillForm();
    void onCurrencyChanged();
    Currency selectedCurrency() const;

    QLineEdit *m_nameEdit = nullptr;
    QComboBox *m_typeCombo = nullptr;
    QComboBox *m_currencyCombo = nullptr;
    QDoubleSpinBox *m_balanceSpin = nullptr;
    QDateEdit *m_asOfEdit = nullptr;
    QLineEdit *m_institutionEdit = nullptr;
    QLineEdit *m_last4Edit = nullptr;
    Account m_account;
    bool m_editing = false;
};
