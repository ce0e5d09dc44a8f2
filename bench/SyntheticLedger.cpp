/*
 * Fills the ledger's four collections once, in the constructor, from fixed word lists and a seeded
 * generator. Accounts, categories and payees come first, because each transaction then picks its
 * account, payee and category out of them. Ids are derived from a kind and a running index, so the
 * same transaction count gives the same ledger in each run. Amounts are whole hundredths of the
 * currency unit, negative for money going out.
 */
#include "SyntheticLedger.h"

#include <QUuid>

#include <random>

namespace {

const QUuid benchNamespace = QUuid::fromString(QStringLiteral("6f1c3a52-9d0e-4b1f-8a57-2c4e8d9b7a10"));

// A version 5 UUID is a hash of namespace and name, so "account-0" maps to the same id in every
// run, where a random UUID would not.
QString idFor(const QString &kind, int index)
{
    return QUuid::createUuidV5(benchNamespace, QStringLiteral("%1-%2").arg(kind).arg(index))
        .toString(QUuid::WithoutBraces);
}

} // namespace

SyntheticLedger::SyntheticLedger(int transactionCount)
{
    const QDateTime created(QDate(2016, 1, 1), QTime(9, 0), Qt::UTC);

    const struct
    {
        const char *name;
        AccountType type;
        qint64 opening;
    } accountSpecs[] = {
        { "Everyday Checking", AccountType::Checking, 250000 },
        { "Rainy Day Savings", AccountType::Savings, 1000000 },
        { "Travel Rewards Card", AccountType::CreditCard, 0 },
        { "Wallet", AccountType::Cash, 5000 },
        { "Brokerage", AccountType::Investment, 2500000 },
    };
    // Also the position in m_accounts. Checking must stay at 0, since the pick below and
    // largestAccountId() both rely on it.
    int order = 0;
    for (const auto &plan : accountSpecs) {
        Account a;
        a.id = idFor(QStringLiteral("account"), order);
        a.name = QString::fromLatin1(plan.name);
        a.type = plan.type;
        a.startingBalance = plan.opening;
        a.sortOrder = order++;
        a.institution = QStringLiteral("First Community Bank");
        a.createdAt = created;
        a.updatedAt = created;
        m_accounts.push_back(a);
    }

    const char *parents[] = { "Housing", "Transportation", "Food", "Utilities", "Health", "Personal",
        "Entertainment", "Income", "Financial", "Gifts" };
    const char *children[] = { "General", "Services", "Supplies", "Fees", "Other" };
    // One counter runs through parents and children: Housing is 0, its children 1 to 5,
    // Transportation 6.
    int categoryIndex = 0;
    for (const char *parentName : parents) {
        Category parent;
        parent.id = idFor(QStringLiteral("category"), categoryIndex++);
        parent.name = QString::fromLatin1(parentName);
        parent.type = QLatin1String(parentName) == QLatin1String("Income") ? CategoryType::Income
                                                                           : CategoryType::Expense;
        parent.createdAt = created;
        parent.updatedAt = created;
        m_categories.push_back(parent);
        for (const char *childName : children) {
            // The copy passes on type and timestamps, so the children of Income are income
            // categories too. Child names repeat under every parent; only the ids are unique.
            Category child = parent;
            child.id = idFor(QStringLiteral("category"), categoryIndex++);
            child.name = QString::fromLatin1(childName);
            child.parentId = parent.id;
            m_categories.push_back(child);
        }
    }

    const char *first[] = { "Corner", "Sunrise", "Maple", "Harbor", "Summit", "Riverside", "Golden",
        "Blue Sky", "Northside", "Old Town", "Green Valley", "Lakeside", "Pioneer", "Evergreen", "Union",
        "Metro", "Hilltop", "Cedar", "Liberty", "Central", "Oakwood", "Silver", "Westgate", "Eastside",
        "Highland", "Parkview", "Heritage", "Sunset", "Pinecrest", "Bayview" };
    const char *second[] = { "Market", "Coffee", "Pharmacy", "Hardware", "Diner", "Fuel", "Books", "Dental",
        "Bakery", "Cinema" };
    for (const char *a : first) {
        for (const char *b : second)
            m_payees.append(QStringLiteral("%1 %2").arg(QLatin1String(a), QLatin1String(b)));
    }

    const char *memoWords[] = { "weekly groceries", "refund pending", "split with roommate", "gift for mom",
        "reimbursable", "paid in full", "annual fee", "birthday dinner", "school supplies", "repair parts" };

    // The standard fixes this generator's output, and plain remainders keep the values independent
    // of the library's distributions. An added or removed draw shifts the values of later draws.
    std::mt19937 random(20240607u);
    const QDate firstDay(2016, 1, 1);
    // Both end dates count, which gives 3653 days. With 100000 rows, row 50000 lands on day 1826,
    // which is 2020-12-31.
    const int days = static_cast<int>(firstDay.daysTo(QDate(2025, 12, 31))) + 1;
    int checkNumber = 1000;
    m_transactions.reserve(static_cast<std::size_t>(transactionCount));
    // With a count of zero the body, and so the division by the count, is not reached.
    for (int i = 0; i < transactionCount; ++i) {
        Transaction t;
        t.id = idFor(QStringLiteral("transaction"), i);
        const int pick = static_cast<int>(random() % 100);
        const int accountIndex = pick < 70 ? 0 : pick < 80 ? 1 : pick < 92 ? 2 : pick < 97 ? 3 : 4;
        t.accountId = m_accounts[static_cast<std::size_t>(accountIndex)].id;
        // Dates advance with the index so that the rows arrive roughly in order.
        const int day = static_cast<int>((static_cast<qint64>(i) * days) / transactionCount);
        t.date = firstDay.addDays(day);
        t.payee = m_payees.at(static_cast<int>(random() % static_cast<unsigned>(m_payees.size())));
        const bool deposit = random() % 10 == 0;
        // Deposits run from 500.00 to 3499.99, payments from 1.00 to 250.99. The cast comes before
        // the minus, as negating the unsigned value would wrap.
        t.amount = deposit ? static_cast<qint64>(50000 + random() % 300000)
                           : -static_cast<qint64>(100 + random() % 25000);
        t.categoryId = m_categories[random() % m_categories.size()].id;
        if (random() % 100 < 40)
            t.memo = QString::fromLatin1(memoWords[random() % 10]);
        if (accountIndex == 0 && !deposit && random() % 10 == 0)
            t.checkNumber = QString::number(checkNumber++);
        // Rows before June 2025 are cleared and reconciled, June to October only cleared, later
        // ones neither.
        t.cleared = t.date < QDate(2025, 11, 1);
        t.reconciled = t.date < QDate(2025, 6, 1);
        t.createdAt = QDateTime(t.date, QTime(8, 0), Qt::UTC).addSecs(i % 36000);
        t.updatedAt = t.createdAt;
        m_transactions.push_back(t);
    }
}
