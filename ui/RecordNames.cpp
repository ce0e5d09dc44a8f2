/*
 * Turns account types, frequencies and category types into translated names and lists the values
 * for the forms. The switches have no default label, so a compiler can warn about an enumerator
 * that was added but not handled. A value that matches no case reaches the return after the
 * switch. The lists are written by hand and have to be extended together with the switches.
 */
#include "RecordNames.h"

QString RecordNames::accountType(AccountType type)
{
    switch (type) {
    case AccountType::Checking:
        return tr("Checking");
    case AccountType::Savings:
        return tr("Savings");
    case AccountType::CreditCard:
        return tr("Credit Card");
    case AccountType::Cash:
        return tr("Cash");
    case AccountType::Investment:
        return tr("Investment");
    case AccountType::Other:
        break;
    }
    return tr("Other");
}

QString RecordNames::accountType(const QString &stored)
{
    return accountType(accountTypeFromString(stored));
}

QList<AccountType> RecordNames::accountTypes()
{
    return { AccountType::Checking, AccountType::Savings, AccountType::CreditCard, AccountType::Cash,
        AccountType::Investment, AccountType::Other };
}

QString RecordNames::frequency(Frequency frequency)
{
    switch (frequency) {
    case Frequency::Daily:
        return tr("Daily");
    case Frequency::Weekly:
        return tr("Weekly");
    case Frequency::Biweekly:
        return tr("Bi-weekly");
    case Frequency::Monthly:
        // Monthly shares the last return with values outside the enumeration, so a stray number
        // also reads as "Monthly".
        break;
    case Frequency::Quarterly:
        return tr("Quarterly");
    case Frequency::SemiAnnual:
        return tr("Semi-annual");
    case Frequency::Annual:
        return tr("Annual");
    }
    return tr("Monthly");
}

QList<Frequency> RecordNames::frequencies()
{
    return { Frequency::Daily, Frequency::Weekly, Frequency::Biweekly, Frequency::Monthly, Frequency::Quarterly,
        Frequency::SemiAnnual, Frequency::Annual };
}

QString RecordNames::categoryType(CategoryType type)
{
    switch (type) {
    case CategoryType::Income:
        return tr("Income");
    case CategoryType::Transfer:
        return tr("Transfer");
    case CategoryType::Expense:
        break;
    }
    return tr("Expense");
}
