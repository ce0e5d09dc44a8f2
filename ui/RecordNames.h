#pragma once

#include "Enumerations.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

// The names of the record types the user reads, in the interface language:
// account types (form, account list, account summary), frequencies (form and
// list of recurring transactions) and category types (form and tree).
class RecordNames final
{
    Q_DECLARE_TR_FUNCTIONS(RecordNames)

public:
    RecordNames() = delete;

    static QString accountType(AccountType type);
    // For the stored text ("credit_card"); any other text reads as Other.
    static QString accountType(const QString &stored);
    // In the order the account form offers them.
    static QList<AccountType> accountTypes();

    static QString frequency(Frequency frequency);
    // From daily to annual, the order the recurring form offers them.
    static QList<Frequency> frequencies();

    static QString categoryType(CategoryType type);
};
