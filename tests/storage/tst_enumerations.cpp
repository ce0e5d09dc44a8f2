/*
 * Pins the text form of the storage enumerations and the initial state of the record structs. Each
 * list of texts is walked by index, so a text's position must equal the numeric value of its
 * enumerator, and writing and reading are both checked at that index. A data-driven test then
 * feeds near misses to the readers, which must answer with a fallback enumerator instead of an
 * error. The last test default-constructs records and checks what a caller gets before filling
 * anything in.
 */
#include "Records.h"

#include <QTest>

class TestEnumerations final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writesStoredTexts();
    void readsOnlyExactTexts_data();
    void readsOnlyExactTexts();
    void recordDefaults();
};

// The order of each list is the contract: "credit_card" at index 2 must be what AccountType value
// 2 writes and what reads back as 2. Reordering enumerators breaks this. The loops run to the
// length of the list, so a new enumerator is covered only once its text is appended here.
void TestEnumerations::writesStoredTexts()
{
    const QStringList accountTypes { "checking", "savings", "credit_card", "cash", "investment", "other" };
    for (int i = 0; i < accountTypes.size(); ++i) {
        QCOMPARE(accountTypeToString(static_cast<AccountType>(i)), accountTypes.at(i));
        QCOMPARE(accountTypeFromString(accountTypes.at(i)), static_cast<AccountType>(i));
    }
    const QStringList currencies { "USD", "EUR", "GBP", "CAD", "AUD", "JPY" };
    for (int i = 0; i < currencies.size(); ++i) {
        QCOMPARE(currencyToString(static_cast<Currency>(i)), currencies.at(i));
        QCOMPARE(currencyFromString(currencies.at(i)), static_cast<Currency>(i));
    }
    const QStringList categoryTypes { "income", "expense", "transfer" };
    for (int i = 0; i < categoryTypes.size(); ++i) {
        QCOMPARE(categoryTypeToString(static_cast<CategoryType>(i)), categoryTypes.at(i));
        QCOMPARE(categoryTypeFromString(categoryTypes.at(i)), static_cast<CategoryType>(i));
    }
    const QStringList frequencies { "daily", "weekly", "biweekly", "monthly", "quarterly", "semi_annual",
        "annual" };
    for (int i = 0; i < frequencies.size(); ++i) {
        QCOMPARE(frequencyToString(static_cast<Frequency>(i)), frequencies.at(i));
        QCOMPARE(frequencyFromString(frequencies.at(i)), static_cast<Frequency>(i));
    }
    const QStringList statuses { "pending", "synced", "conflict" };
    for (int i = 0; i < statuses.size(); ++i) {
        QCOMPARE(syncStatusToString(static_cast<SyncStatus>(i)), statuses.at(i));
        QCOMPARE(syncStatusFromString(statuses.at(i)), static_cast<SyncStatus>(i));
    }

    // Values outside the enumerations write the fallback text.
    QCOMPARE(accountTypeToString(static_cast<AccountType>(9)), QStringLiteral("other"));
    QCOMPARE(currencyToString(static_cast<Currency>(-3)), QStringLiteral("USD"));
    // The listed values are 0 to 2, so 3 is the first one past the end. The fallback is "expense"
    // at index 1, so it need not be the first enumerator.
    QCOMPARE(categoryTypeToString(static_cast<CategoryType>(3)), QStringLiteral("expense"));
    // Negative values must reach the fallback too, so an upper bound check alone is not enough.
    QCOMPARE(frequencyToString(static_cast<Frequency>(-1)), QStringLiteral("monthly"));
    QCOMPARE(syncStatusToString(static_cast<SyncStatus>(7)), QStringLiteral("pending"));
}

// Enumerators are stored as int so that a single expected column can serve several enumeration
// types.
void TestEnumerations::readsOnlyExactTexts_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");

    QTest::newRow("Checking capitalised") << "account"
                                          << "Checking" << int(AccountType::Other);
    QTest::newRow("credit card with blank") << "account"
                                            << "credit card" << int(AccountType::Other);
    QTest::newRow("empty currency") << "currency"
                                    << "" << int(Currency::USD);
    QTest::newRow("lower-case eur") << "currency"
                                    << "eur" << int(Currency::USD);
    QTest::newRow("INCOME") << "category"
                            << "INCOME" << int(CategoryType::Expense);
    // The stored text is "semi_annual"; without the underscore it counts as unknown and gives
    // Monthly.
    QTest::newRow("semiannual") << "frequency"
                                << "semiannual" << int(Frequency::Monthly);
    QTest::newRow("fortnightly") << "frequency"
                                 << "fortnightly" << int(Frequency::Monthly);
    QTest::newRow("SYNCED") << "sync"
                            << "SYNCED" << int(SyncStatus::Pending);
    QTest::newRow("error status") << "sync"
                                  << "error" << int(SyncStatus::Pending);
    // A null QString must take the same fallback as unknown text.
    QTest::newRow("null text") << "account" << QString() << int(AccountType::Other);
}

void TestEnumerations::readsOnlyExactTexts()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(int, expected);
    int actual = -1;
    // The final else takes whatever kind is left, so a new kind needs its own branch or its text
    // would be read as a sync status.
    if (kind == QLatin1String("account"))
        actual = int(accountTypeFromString(text));
    else if (kind == QLatin1String("currency"))
        actual = int(currencyFromString(text));
    else if (kind == QLatin1String("category"))
        actual = int(categoryTypeFromString(text));
    else if (kind == QLatin1String("frequency"))
        actual = int(frequencyFromString(text));
    else
        actual = int(syncStatusFromString(text));
    QCOMPARE(actual, expected);
}

void TestEnumerations::recordDefaults()
{
    const Transaction t;
    QVERIFY(t.id.isEmpty());
    // Unset is expressed in two ways: date and createdAt are invalid values, while deletedAt is an
    // empty optional.
    QVERIFY(!t.date.isValid());
    QCOMPARE(t.amount, 0);
    QCOMPARE(t.version, 1);
    QCOMPARE(t.syncStatus, SyncStatus::Pending);
    QVERIFY(!t.cleared && !t.reconciled && !t.isSplit);
    QVERIFY(!t.createdAt.isValid());
    QVERIFY(!t.deletedAt.has_value());

    const Category c;
    QCOMPARE(c.type, CategoryType::Expense);
    QVERIFY(!c.isTaxRelevant && !c.isDefault);
    QCOMPARE(c.version, 1);
    QCOMPARE(c.syncStatus, SyncStatus::Pending);

    const Account a;
    QCOMPARE(a.type, AccountType::Checking);
    QCOMPARE(a.currency, Currency::USD);

    const RecurringTransaction r;
    QCOMPARE(r.frequency, Frequency::Monthly);
    QVERIFY(r.isActive);
    QVERIFY(!r.autoPost);
    QVERIFY(!r.endDate.has_value());

    const TransactionSearchFilter f;
    QVERIFY(f.accountId.isEmpty() && f.categoryId.isEmpty());
    QVERIFY(!f.from.isValid() && !f.to.isValid());
    // An optional keeps "do not filter" apart from a filter on false, which a plain bool could not
    // do.
    QVERIFY(!f.cleared.has_value());
}

// The guiless main creates a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestEnumerations)
#include "tst_enumerations.moc"
