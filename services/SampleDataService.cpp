/*
 * Turns small tables held in code into ledger rows dated relative to today, and takes them out
 * again by their id prefix. loadSampleData() first sets the three members the other methods read
 * (the category map, the timestamp and today's date), then writes accounts, transactions and
 * recurring items in that order through the insert helpers. Categories are not created here but
 * looked up by translated name among those the ledger holds. A failing insert is logged and the
 * load goes on, while removal runs inside a transaction and tells its caller about failure.
 */
#include "SampleDataService.h"

#include "BookkeepingLog.h"
#include "Database.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <algorithm>
#include <vector>

namespace {

// Turns an empty text into a typed null, so optional columns such as category_id or check_number
// hold SQL NULL and not an empty string.
QVariant textOrNull(const QString &text)
{
    return text.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(text);
}

// Logs a failed statement and returns normally. The insert helpers have no error result, so one
// failed row does not stop the rows after it.
void execLogged(QSqlQuery &query, const char *where)
{
    if (!query.exec())
        qCWarning(lcBookkeeping).noquote() << where << "failed:" << query.lastError().text();
}

// Category names are looked up in the translation context the default
// categories were seeded in, so the lookup finds them in every language.
QString categoryName(const char *source)
{
    // A null source gives a null string, which categoryId() reads as "no category" or "no parent".
    return source ? QCoreApplication::translate("CategoryService", source) : QString();
}

// One dated amount of a group. The day it falls on is worked out from m_today when the row is
// written.
struct SamplePosting
{
    // Days from today: -60 is sixty days ago, 0 is today.
    int dayOffset;
    // Minor units, negative for money leaving the account: -8745 is a payment of 87.45.
    qint64 amount;
    // "R" sets both the cleared and the reconciled flag, "C" sets cleared alone, and "U" sets
    // neither.
    const char *status;
    const char *checkNumber;
    char link; // 'A' or 'B' for the two transfer pairs, 0 for none
};

// Postings that share payee, memo and category. Payee and memo hold source texts that go through
// tr() when written; the category names go through categoryName() instead, because they belong to
// another translation context. A null category leaves the rows uncategorized.
struct SampleGroup
{
    const char *payee;
    const char *memo;
    const char *categoryParent;
    const char *category;
    std::vector<SamplePosting> postings;
};

} // namespace

// The database is kept as a plain pointer and not owned, so it must outlive this object.
SampleDataService::SampleDataService(Database *database, QObject *parent)
    : QObject(parent), m_database(database)
{ }

SampleDataService::~SampleDataService() = default;

// Looks at accounts alone, so an account that removeSampleData() had to keep still makes this
// true. A failed query counts as no sample data.
bool SampleDataService::hasSampleData() const
{
    QSqlQuery query(m_database->database());
    return query.exec(QStringLiteral("SELECT 1 FROM accounts WHERE id LIKE 'sample-%' LIMIT 1"))
        && query.next();
}

// Builds the lookup used by categoryId(). Each live category is entered under its bare name and,
// if it has a parent, also under "parent/name", for example "Auto" and "Insurance/Auto". If the
// query fails the map stays empty, and the rows are then written without categories.
void SampleDataService::loadCategoryPaths()
{
    m_categoryPaths.clear();
    QSqlQuery query(m_database->database());
    if (!query.exec(
            QStringLiteral("SELECT c.id, c.name, p.name AS parent_name FROM categories c "
                           "LEFT JOIN categories p ON c.parent_id = p.id WHERE c.deleted_at IS NULL"))) {
        qCWarning(lcBookkeeping).noquote()
            << "SampleDataService category query failed:" << query.lastError().text();
        return;
    }
    while (query.next()) {
        const QString id = query.value(0).toString();
        const QString name = query.value(1).toString();
        const QString parentName = query.value(2).toString();
        // A later row with the same bare name replaces the earlier one, so names that occur under
        // several parents are told apart by the path key alone.
        m_categoryPaths.insert(name, id);
        if (!parentName.isEmpty())
            m_categoryPaths.insert(QStringLiteral("%1/%2").arg(parentName, name), id);
    }
}

// Tries the exact "parent/name" key first and falls back to the bare name if that path is missing.
// An unknown name gives an empty string, which the insert helpers store as NULL. Keys are joined
// but never split, so the slash inside "Rent/Mortgage Payment" does no harm.
QString SampleDataService::categoryId(const QString &name, const QString &parent) const
{
    if (name.isEmpty())
        return QString();
    if (!parent.isEmpty()) {
        const auto it = m_categoryPaths.constFind(QStringLiteral("%1/%2").arg(parent, name));
        if (it != m_categoryPaths.cend())
            return it.value();
    }
    return m_categoryPaths.value(name);
}

// Joins the common prefix, a kind and the first eight hex digits of a new UUID, as in
// "sample-txn-1a2b3c4d". Removal matches on "sample-", so an id made without it would stay behind.
QString SampleDataService::sampleId(const QString &prefix)
{
    return QStringLiteral("sample-%1-%2")
        .arg(prefix, QUuid::createUuid().toString(QUuid::WithoutBraces).left(8));
}

// The placeholders are positional: the bind calls must keep the order of the column list, with the
// fixed values (USD, not shared, version 1, pending) skipped.
void SampleDataService::insertAccount(const QString &id, const QString &name, const QString &type,
    const QString &institution, const QString &last4, qint64 startingBalance, int sortOrder)
{
    QSqlQuery query(m_database->database());
    query.prepare(QStringLiteral(
        "INSERT INTO accounts (id, name, account_type, currency, institution, account_number_last4, "
        "starting_balance, sort_order, is_shared, version, sync_status, created_at, updated_at) "
        "VALUES (?, ?, ?, 'USD', ?, ?, ?, ?, 0, 1, 'pending', ?, ?)"));
    query.addBindValue(id);
    query.addBindValue(name);
    query.addBindValue(type);
    query.addBindValue(institution);
    query.addBindValue(last4);
    query.addBindValue(startingBalance);
    query.addBindValue(sortOrder);
    query.addBindValue(m_timestamp);
    query.addBindValue(m_timestamp);
    execLogged(query, "SampleDataService::insertAccount");
}

QString SampleDataService::insertTransaction(const QString &accountId, int dayOffset, const QString &payee,
    const QString &memo, qint64 amount, const QString &categoryId, const QString &checkNumber,
    const QString &status, const QString &transferLink, const QString &transferDestination, const QString &ownId)
{
    // Transfer legs bring an id made in advance, because the opposite leg has to name it; other
    // rows get a new one here.
    const QString id = ownId.isEmpty() ? sampleId(QStringLiteral("txn")) : ownId;
    // A reconciled row counts as cleared too, so "R" must set both flags.
    const bool cleared = status == QLatin1String("C") || status == QLatin1String("R");
    const bool reconciled = status == QLatin1String("R");
    QSqlQuery query(m_database->database());
    query.prepare(QStringLiteral(
        "INSERT INTO transactions (id, account_id, date, payee, memo, amount, category_id, check_number, "
        "cleared, reconciled, transfer_link_id, transfer_dest_account_id, is_split, version, sync_status, "
        "created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, 'pending', ?, ?)"));
    query.addBindValue(id);
    query.addBindValue(accountId);
    // ISO text (year, month, day) sorts in date order when compared as a string.
    query.addBindValue(m_today.addDays(dayOffset).toString(Qt::ISODate));
    query.addBindValue(payee);
    query.addBindValue(memo.isNull() ? QStringLiteral("") : memo);
    query.addBindValue(amount);
    query.addBindValue(textOrNull(categoryId));
    query.addBindValue(textOrNull(checkNumber));
    query.addBindValue(cleared ? 1 : 0);
    query.addBindValue(reconciled ? 1 : 0);
    query.addBindValue(textOrNull(transferLink));
    query.addBindValue(textOrNull(transferDestination));
    query.addBindValue(0);
    query.addBindValue(m_timestamp);
    query.addBindValue(m_timestamp);
    execLogged(query, "SampleDataService::insertTransaction");
    return id;
}

// Writes an active item that does not post by itself. Its start date is 60 days back, the age of
// the oldest sample posting, and nextDueOffset counts forward from today.
void SampleDataService::insertRecurring(const QString &accountId, const QString &payee, const QString &memo,
    qint64 amount, const QString &categoryId, const QString &frequency, int nextDueOffset)
{
    QSqlQuery query(m_database->database());
    query.prepare(QStringLiteral(
        "INSERT INTO recurring_transactions (id, account_id, payee, memo, amount, category_id, frequency, "
        "start_date, next_due_date, auto_post, is_active, version, sync_status, created_at, updated_at) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 1, 1, 'pending', ?, ?)"));
    query.addBindValue(sampleId(QStringLiteral("rec")));
    query.addBindValue(accountId);
    query.addBindValue(payee);
    query.addBindValue(memo);
    query.addBindValue(amount);
    query.addBindValue(textOrNull(categoryId));
    query.addBindValue(frequency);
    query.addBindValue(m_today.addDays(-60).toString(Qt::ISODate));
    query.addBindValue(m_today.addDays(nextDueOffset).toString(Qt::ISODate));
    query.addBindValue(m_timestamp);
    query.addBindValue(m_timestamp);
    execLogged(query, "SampleDataService::insertRecurring");
}

// Callers check hasSampleData() first: the account ids are fixed, so a second load would offer the
// same three ids again, while its transactions would get new ones.
void SampleDataService::loadSampleData()
{
    // These three steps come before any insert: categoryId() reads the map, and the insert helpers
    // read the timestamp and the date. Taking both once keeps all rows of a load on the same day
    // and time.
    loadCategoryPaths();
    m_timestamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss'Z'"));
    m_today = QDate::currentDate();

    const QString checking = QStringLiteral("sample-acct-checking");
    const QString savings = QStringLiteral("sample-acct-savings");
    const QString visa = QStringLiteral("sample-acct-visa");
    const QString creditUnion = tr("Riverbend Credit Union");

    // Accounts go in before the transactions and recurring items that name them. The opening
    // balance is in minor units: 250000 is 2,500.00.
    insertAccount(checking, tr("Main Checking"), QStringLiteral("checking"), creditUnion,
        QStringLiteral("4521"), 250000, 0);
    insertAccount(
        savings, tr("Savings"), QStringLiteral("savings"), creditUnion, QStringLiteral("8834"), 1000000, 1);
    insertAccount(visa, tr("Visa Rewards"), QStringLiteral("credit_card"), tr("Summit Bank"),
        QStringLiteral("7712"), 0, 2);

    // The ids of the four transfer legs, made up front so that each leg can
    // name the other: [0] checking, [1] savings; pair A, then pair B.
    const QString legIds[2][2] = { { sampleId(QStringLiteral("txn")), sampleId(QStringLiteral("txn")) },
        { sampleId(QStringLiteral("txn")), sampleId(QStringLiteral("txn")) } };

    // Both names of a category must match the seeded source text exactly, or the lookup falls back
    // or finds nothing. A posting marked 'A' or 'B' needs a partner in savingsGroups with the same
    // letter and day and the opposite amount, here -50000 against 50000.
    const std::vector<SampleGroup> checkingGroups = {
        { QT_TR_NOOP("Brightpath Inc"), QT_TR_NOOP("Biweekly paycheck"), nullptr, "Salary / Wages",
            { { -60, 285000, "R", nullptr, 0 }, { -46, 285000, "R", nullptr, 0 },
                { -33, 285000, "R", nullptr, 0 }, { -19, 285000, "C", nullptr, 0 },
                { -6, 285000, "U", nullptr, 0 } } },
        { QT_TR_NOOP("Pinecrest Apartments"), QT_TR_NOOP("February rent"), "Housing", "Rent/Mortgage Payment",
            { { -59, -145000, "R", "1041", 0 } } },
        { QT_TR_NOOP("Greenleaf Market"), QT_TR_NOOP("Weekly groceries"), nullptr, "Groceries",
            { { -57, -8745, "R", nullptr, 0 }, { -47, -9230, "R", nullptr, 0 },
                { -38, -7650, "R", nullptr, 0 }, { -27, -10120, "C", nullptr, 0 },
                { -17, -8890, "C", nullptr, 0 }, { -8, -11540, "U", nullptr, 0 },
                { -2, -9475, "U", nullptr, 0 } } },
        { QT_TR_NOOP("Hilltop Gas"), QT_TR_NOOP("Fill up"), "Transportation", "Gas/Fuel",
            { { -55, -4523, "R", nullptr, 0 }, { -42, -3980, "R", nullptr, 0 },
                { -25, -4100, "C", nullptr, 0 }, { -11, -4250, "C", nullptr, 0 },
                { -4, -4680, "U", nullptr, 0 } } },
        { QT_TR_NOOP("Lakeside Utilities"), QT_TR_NOOP("Electric bill"), "Utilities", "Electric",
            { { -53, -11280, "R", nullptr, 0 }, { -21, -10870, "C", nullptr, 0 } } },
        { QT_TR_NOOP("Lakeside Utilities"), QT_TR_NOOP("Water bill"), "Utilities", "Water",
            { { -51, -4590, "R", nullptr, 0 } } },
        { QT_TR_NOOP("Streamline TV"), QT_TR_NOOP("Monthly streaming"), "Entertainment", "Streaming",
            { { -49, -1599, "R", nullptr, 0 }, { -15, -1599, "C", nullptr, 0 } } },
        { QT_TR_NOOP("Maplewood Diner"), QT_TR_NOOP("Dinner out"), nullptr, "Dining & Restaurants",
            { { -44, -4275, "R", nullptr, 0 } } },
        { QT_TR_NOOP("Clearview Insurance"), QT_TR_NOOP("Auto insurance"), "Insurance", "Auto",
            { { -40, -12500, "R", nullptr, 0 } } },
        { QT_TR_NOOP("Hope Community Church"), QT_TR_NOOP("Monthly donation"), nullptr,
            "Charitable Donations", { { -35, -10000, "R", "1042", 0 } } },
        { QT_TR_NOOP("Transfer to Savings"), QT_TR_NOOP("Monthly savings"), nullptr, nullptr,
            { { -30, -50000, "R", nullptr, 'A' }, { 0, -50000, "U", nullptr, 'B' } } },
        { QT_TR_NOOP("Pinecrest Apartments"), QT_TR_NOOP("March rent"), "Housing", "Rent/Mortgage Payment",
            { { -29, -145000, "C", "1043", 0 } } },
        { QT_TR_NOOP("NetConnect ISP"), QT_TR_NOOP("Internet service"), "Utilities", "Internet",
            { { -23, -7999, "C", nullptr, 0 } } },
        { QT_TR_NOOP("Maplewood Diner"), QT_TR_NOOP("Lunch"), nullptr, "Dining & Restaurants",
            { { -13, -2340, "C", nullptr, 0 } } },
        { QT_TR_NOOP("Ridgeline Pharmacy"), QT_TR_NOOP("Prescriptions"), nullptr, "Medical Expenses",
            { { -5, -3520, "U", nullptr, 0 } } },
        { QT_TR_NOOP("Maplewood Diner"), QT_TR_NOOP("Coffee & pastry"), nullptr, "Dining & Restaurants",
            { { -1, -1285, "U", nullptr, 0 } } },
    };
    const std::vector<SampleGroup> savingsGroups = {
        { QT_TR_NOOP("Riverbend Credit Union"), QT_TR_NOOP("Interest payment"), nullptr, "Interest Income",
            { { -45, 820, "C", nullptr, 0 }, { -15, 875, "C", nullptr, 0 } } },
        { QT_TR_NOOP("Transfer from Checking"), QT_TR_NOOP("Monthly savings"), nullptr, nullptr,
            { { -30, 50000, "C", nullptr, 'A' }, { 0, 50000, "U", nullptr, 'B' } } },
    };
    // The first card payment settles the four charges before it: 3275 + 2999 + 999 + 2850 = 10123.
    // Both payments have link 0, so they are written as plain deposits and not as transfer legs.
    const std::vector<SampleGroup> visaGroups = {
        { QT_TR_NOOP("Dash Delivery"), QT_TR_NOOP("Food delivery"), nullptr, "Dining & Restaurants",
            { { -55, -3275, "C", nullptr, 0 }, { -40, -2850, "C", nullptr, 0 },
                { -20, -2650, "U", nullptr, 0 }, { -5, -3190, "U", nullptr, 0 } } },
        { QT_TR_NOOP("Gadget World"), QT_TR_NOOP("Phone case"), "Shopping", "Electronics",
            { { -50, -2999, "C", nullptr, 0 } } },
        { QT_TR_NOOP("CloudWatch Plus"), QT_TR_NOOP("Cloud storage plan"), nullptr, "Subscriptions",
            { { -45, -999, "C", nullptr, 0 }, { -2, -999, "U", nullptr, 0 } } },
        { QT_TR_NOOP("Payment - Thank You"), QT_TR_NOOP("Credit card payment"), nullptr, nullptr,
            { { -35, 10123, "C", nullptr, 0 }, { -15, 12993, "U", nullptr, 0 } } },
        { QT_TR_NOOP("Stellar Coffee"), QT_TR_NOOP("Coffee beans"), nullptr, "Groceries",
            { { -30, -1895, "C", nullptr, 0 } } },
        { QT_TR_NOOP("BookNest Online"), QT_TR_NOOP("Programming books"), nullptr, "Education Expenses",
            { { -25, -4599, "C", nullptr, 0 } } },
        { QT_TR_NOOP("TechVault"), QT_TR_NOOP("USB hub"), "Shopping", "Electronics",
            { { -10, -3499, "U", nullptr, 0 } } },
    };

    // Each account's rows are written in ascending date order.
    // side: 0 for checking, 1 for savings, -1 for an account without transfers.
    const auto writeAccount = [&](const QString &accountId, const std::vector<SampleGroup> &groups, int side,
                                  const QString &transferDestination) {
        // Points into the group tables instead of copying them; the tables must stay unchanged
        // while the rows are in use.
        struct Row
        {
            const SampleGroup *group;
            const SamplePosting *posting;
        };
        std::vector<Row> rows;
        for (const SampleGroup &group : groups) {
            for (const SamplePosting &posting : group.postings)
                rows.push_back({ &group, &posting });
        }
        // Mixes the groups into one timeline: checking starts with the paycheck at -60, the rent
        // at -59 and the groceries at -57. Postings on the same day would keep their table order.
        std::stable_sort(rows.begin(), rows.end(),
            [](const Row &a, const Row &b) { return a.posting->dayOffset < b.posting->dayOffset; });
        for (const Row &row : rows) {
            const SampleGroup &group = *row.group;
            const SamplePosting &posting = *row.posting;
            // Both names are translated before the lookup, since the map is keyed by the names
            // stored in the ledger.
            const QString category
                = categoryId(categoryName(group.category), categoryName(group.categoryParent));
            // The side test also guards the array: with side -1, legIds would be indexed out of
            // range, so the ids are read for legs alone.
            const bool leg = posting.link != 0 && side >= 0;
            const int pair = posting.link == 'B' ? 1 : 0;
            // A leg takes its own id from its side and its link from the other. The checking leg
            // of pair B has id legIds[0][1] and links to legIds[1][1]; the savings leg has them
            // the other way round. Other postings pass empty strings, which become NULL links and
            // a fresh id.
            insertTransaction(accountId, posting.dayOffset, tr(group.payee), tr(group.memo), posting.amount,
                category, posting.checkNumber ? QString::fromLatin1(posting.checkNumber) : QString(),
                QString::fromLatin1(posting.status), leg ? legIds[1 - side][pair] : QString(),
                leg ? transferDestination : QString(), leg ? legIds[side][pair] : QString());
        }
    };
    // The side must fit the account, 0 for checking and 1 for savings, and the last argument names
    // the opposite account.
    writeAccount(checking, checkingGroups, 0, savings);
    writeAccount(savings, savingsGroups, 1, checking);
    writeAccount(visa, visaGroups, -1, QString());

    insertRecurring(checking, tr("Pinecrest Apartments"), tr("Monthly rent"), -145000,
        categoryId(categoryName("Rent/Mortgage Payment"), categoryName("Housing")), QStringLiteral("monthly"),
        1);
    // The last paycheck is at day -6, so the next one in a two-week rhythm falls on day -6 + 14 =
    // 8.
    insertRecurring(checking, tr("Brightpath Inc"), tr("Biweekly paycheck"), 285000,
        categoryId(categoryName("Salary / Wages")), QStringLiteral("biweekly"), 8);
    // Written as an ordinary outgoing item: insertRecurring() stores no destination account, and
    // the empty category becomes NULL.
    insertRecurring(checking, tr("Transfer to Savings"), tr("Monthly savings"), -50000, QString(),
        QStringLiteral("monthly"), 1);
}

bool SampleDataService::removeSampleData(QStringList *keptAccounts)
{
    // Rows that refer to others go before the rows they refer to.
    static const char *const statements[] = {
        "DELETE FROM split_lines WHERE id LIKE 'sample-%'",
        "DELETE FROM reconciliations WHERE id LIKE 'sample-%'",
        "DELETE FROM recurring_transactions WHERE id LIKE 'sample-%'",
        "DELETE FROM transactions WHERE id LIKE 'sample-%'",
        "DELETE FROM sync_queue WHERE entity_id LIKE 'sample-%'",
    };
    if (!m_database->beginTransaction())
        return false;
    // Logs the query's error, then undoes everything since the outer begin. It returns false so
    // that callers can hand the result straight back.
    const auto fail = [this](const QSqlQuery &query) {
        qCWarning(lcBookkeeping).noquote()
            << "SampleDataService::removeSampleData failed:" << query.lastError().text();
        m_database->rollback();
        return false;
    };
    // Rows the user added to a sample account have ids without the prefix, so they survive this
    // loop and can still hold on to their account below.
    for (const char *statement : statements) {
        QSqlQuery query(m_database->database());
        if (!query.exec(QString::fromLatin1(statement)))
            return fail(query);
    }
    // One account at a time, each in a savepoint of its own: an account the
    // user's own rows still refer to stays, the others go.
    QSqlQuery accounts(m_database->database());
    if (!accounts.exec(
            QStringLiteral("SELECT id, name FROM accounts WHERE id LIKE 'sample-%' ORDER BY sort_order")))
        return fail(accounts);
    // The list is read completely and the query finished first, so no open SELECT on accounts is
    // left while its rows are deleted and savepoints rolled back.
    QList<QPair<QString, QString>> sampleAccounts;
    while (accounts.next())
        sampleAccounts.append({ accounts.value(0).toString(), accounts.value(1).toString() });
    accounts.finish();
    QStringList kept;
    for (const auto &[id, name] : std::as_const(sampleAccounts)) {
        // This begin is nested in the outer transaction. If it fails, the whole removal is undone,
        // including the deletes above.
        if (!m_database->beginTransaction())
            return fail(accounts);
        QSqlQuery remove(m_database->database());
        remove.prepare(QStringLiteral("DELETE FROM accounts WHERE id = ?"));
        remove.addBindValue(id);
        // A failed delete is taken to mean the account is still in use. It does not fail the
        // removal: the inner rollback undoes this one step, and the name is kept for the caller.
        if (remove.exec()) {
            m_database->commit();
        } else {
            m_database->rollback();
            kept.append(name);
        }
    }
    if (!m_database->commit()) {
        m_database->rollback();
        return false;
    }
    // Written on success alone, replacing what the list held; after a false result the caller's
    // list is unchanged. The result is true even if some accounts were kept.
    if (keptAccounts)
        *keptAccounts = kept;
    return true;
}
