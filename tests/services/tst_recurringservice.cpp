/*
 * Tests how scheduled payments are turned into ledger transactions, run against a database that is
 * rebuilt for each test function and each data row. A test stores an item through addItem(),
 * drives the service by confirming, skipping or auto-posting, and then reads the outcome back
 * through the repositories, a row count in SQL and signal spies. Postings can be looked up because
 * their ids are computed from the item id and the due date. Several tests provoke a failure and
 * check that neither a transaction nor an advanced due date is left behind.
 */
#include "Account.h"
#include "AccountRepository.h"
#include "Database.h"
#include "DatabaseFixture.h"
#include "RecurringRepository.h"
#include "RecurringService.h"
#include "Transaction.h"
#include "TransactionRepository.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>
#include <QUuid>

#include <memory>

namespace {

// Runs a query on Qt's default connection and returns its first column. An error or an empty
// result gives -1, which no COUNT(*) can return, so a broken query cannot pass for an expected
// count of 0.
int scalar(const QString &sql)
{
    QSqlQuery query;
    if (!query.exec(sql) || !query.next())
        return -1;
    return query.value(0).toInt();
}

} // namespace

// QTest finds the tests through the private slots; a slot ending in _data feeds rows to the slot
// of the same name without the suffix. The private members below are not slots and so are not run
// as tests.
class TestRecurringService final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { TestEnvironment::pinLocaleAndTimeZone(); }
    void init();
    void cleanup();

    void nextOccurrence_data();
    void nextOccurrence();
    void postingIdsAreNameBased();
    void confirmPostsAndAdvancesFromMonthEnd();
    void endDateDeactivates();
    void confirmingAPostedOccurrenceFails();
    void transferPostsTwoLinkedLegs();
    void transferWithDifferentCurrenciesIsRefused();
    void failedItemUpdateLeavesNothingPosted();
    void failedDestinationLegLeavesNothingPosted();
    void brokenDateIsQuarantined();
    void confirmAllDueCountsPostings();
    void skipAdvancesWithoutPosting();
    void autoPostCatchesUp();
    void autoPostCap_data();
    void autoPostCap();
    void autoPostQuarantinesBrokenDate();

private:
    // Returns the new item's id, or an empty string if the insert failed. The defaults describe a
    // manual payment with no end date and no destination account.
    QString addItem(const QDate &nextDue, Frequency frequency, bool autoPost = false,
        const QString &destination = QString(), std::optional<QDate> endDate = std::nullopt);
    // Reads the row afresh at each call, so it shows what the service stored and not a copy taken
    // earlier. The id must belong to a stored item, because the result is dereferenced without a
    // check.
    RecurringTransaction item(const QString &id) const { return *m_recurring->findById(id); }

    // The service is built on raw pointers to the repositories and the database, so those must
    // outlive it. Members are destroyed in reverse order of declaration, which keeps that rule
    // even without cleanup().
    std::unique_ptr<DatabaseFixture> m_fixture;
    std::unique_ptr<AccountRepository> m_accounts;
    std::unique_ptr<TransactionRepository> m_transactions;
    std::unique_ptr<RecurringRepository> m_recurring;
    std::unique_ptr<RecurringService> m_service;
    Account m_checking;
    Account m_savings;
};

// QTest calls this before each test function and each data row, so no item, transaction or trigger
// has to be removed by hand. The repositories come before the service because it takes their
// pointers.
void TestRecurringService::init()
{
    m_fixture = std::make_unique<DatabaseFixture>();
    QVERIFY(m_fixture->isValid());
    Database *db = m_fixture->database();
    m_accounts = std::make_unique<AccountRepository>(db);
    m_transactions = std::make_unique<TransactionRepository>(db);
    m_recurring = std::make_unique<RecurringRepository>(db);
    m_service
        = std::make_unique<RecurringService>(m_recurring.get(), m_transactions.get(), m_accounts.get(), db);
    m_checking = DatabaseFixture::makeAccount(QStringLiteral("Checking"));
    m_savings = DatabaseFixture::makeAccount(QStringLiteral("Savings"));
    // Both accounts must be stored before a test posts to them; the savings account is the
    // destination in the transfer test.
    QVERIFY(m_accounts->insert(m_checking));
    QVERIFY(m_accounts->insert(m_savings));
}

// Tears down in the reverse of the order used in init(): first the service, then the repositories
// it points to, and last the fixture that owns the database.
void TestRecurringService::cleanup()
{
    m_service.reset();
    m_recurring.reset();
    m_transactions.reset();
    m_accounts.reset();
    m_fixture.reset();
}

// Stores a rent payment on the checking account, with the schedule given by the caller.
QString TestRecurringService::addItem(const QDate &nextDue, Frequency frequency, bool autoPost,
    const QString &destination, std::optional<QDate> endDate)
{
    RecurringTransaction item;
    item.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    item.accountId = m_checking.id;
    item.payee = QStringLiteral("Landlord");
    item.memo = QStringLiteral("Rent");
    // Negative means money leaving the account. In a transfer the destination leg carries the
    // opposite sign, 120000.
    item.amount = -120000;
    item.frequency = frequency;
    // The start date stays valid even if the caller passes an invalid due date, so that the due
    // date alone is broken.
    item.startDate = nextDue.isValid() ? nextDue : QDate(2024, 1, 1);
    item.nextDueDate = nextDue;
    item.endDate = endDate;
    item.autoPost = autoPost;
    item.transferDestAccountId = destination;
    item.createdAt = QDateTime::currentDateTimeUtc();
    item.updatedAt = item.createdAt;
    if (!m_recurring->insert(item))
        return QString();
    return item.id;
}

// The expected dates come from calendar steps, with the day cut to the length of the target month.
// 30 November plus three months would be 30 February, so the quarterly row expects 28 February
// 2025.
void TestRecurringService::nextOccurrence_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<Frequency>("frequency");
    QTest::addColumn<QDate>("expected");
    QTest::newRow("daily") << QDate(2024, 2, 28) << Frequency::Daily << QDate(2024, 2, 29);
    QTest::newRow("weekly") << QDate(2024, 12, 28) << Frequency::Weekly << QDate(2025, 1, 4);
    QTest::newRow("biweekly") << QDate(2024, 1, 1) << Frequency::Biweekly << QDate(2024, 1, 15);
    QTest::newRow("monthly from 31 Jan, leap")
        << QDate(2024, 1, 31) << Frequency::Monthly << QDate(2024, 2, 29);
    // The step starts from the previous due date and not from the original start date. Once 31
    // January has become 29 February, the next date is 29 March and the 31st is not restored.
    QTest::newRow("monthly stays shortened")
        << QDate(2024, 2, 29) << Frequency::Monthly << QDate(2024, 3, 29);
    QTest::newRow("quarterly") << QDate(2024, 11, 30) << Frequency::Quarterly << QDate(2025, 2, 28);
    QTest::newRow("semi-annual") << QDate(2024, 8, 31) << Frequency::SemiAnnual << QDate(2025, 2, 28);
    QTest::newRow("annual from 29 Feb") << QDate(2024, 2, 29) << Frequency::Annual << QDate(2025, 2, 28);
    // A frequency outside the known values, such as one read from a damaged row, still moves the
    // date forward. If it returned the same date, a catch-up loop would make no progress.
    QTest::newRow("unknown steps a month") << QDate(2024, 5, 10) << Frequency(42) << QDate(2024, 6, 10);
}

void TestRecurringService::nextOccurrence()
{
    QFETCH(QDate, from);
    QFETCH(Frequency, frequency);
    QFETCH(QDate, expected);
    QCOMPARE(RecurringService::nextOccurrence(from, frequency), expected);
}

// A version 5 UUID is a hash of a namespace and a name, so the same item and date give the same id
// on any device. Changing the namespace, the ISO date format or the separators would give posted
// occurrences new ids, and the duplicate check built on them would stop matching.
void TestRecurringService::postingIdsAreNameBased()
{
    const QUuid ns(QStringLiteral("a1b9f7f3-2f2a-4c6b-9e1a-8b7c6d5a3f2e"));
    const QString id = QStringLiteral("rec-1");
    QCOMPARE(RecurringService::postingId(id, QDate(2024, 3, 1)),
        QUuid::createUuidV5(ns, QByteArray("rec-1:2024-03-01")).toString(QUuid::WithoutBraces));
    // The suffix gives the second leg of a transfer its own id; without it both legs of one
    // occurrence would collide.
    QCOMPARE(RecurringService::postingId(id, QDate(2024, 3, 1), QStringLiteral("dest")),
        QUuid::createUuidV5(ns, QByteArray("rec-1:2024-03-01:dest")).toString(QUuid::WithoutBraces));
    QVERIFY(RecurringService::postingId(id, QDate(2024, 3, 1))
        != RecurringService::postingId(id, QDate(2024, 3, 2)));
}

// Confirms the same item twice, so the second call has to work from the due date stored by the
// first: 31 January, then 29 February, then 29 March.
void TestRecurringService::confirmPostsAndAdvancesFromMonthEnd()
{
    const QString id = addItem(QDate(2024, 1, 31), Frequency::Monthly);
    // The spies must exist before confirm() runs, as they record only what is emitted after they
    // are connected.
    QSignalSpy pending(m_service.get(), &RecurringService::pendingCountChanged);
    QSignalSpy changed(m_transactions.get(), &TransactionRepository::transactionsChanged);

    QVERIFY(m_service->confirm(id));
    const std::optional<Transaction> posted
        = m_transactions->findById(RecurringService::postingId(id, QDate(2024, 1, 31)));
    QVERIFY(posted);
    QCOMPARE(posted->date, QDate(2024, 1, 31));
    QCOMPARE(posted->amount, qint64(-120000));
    QCOMPARE(posted->payee, QStringLiteral("Landlord"));
    QCOMPARE(posted->recurringId, id);
    QCOMPARE(posted->accountId, m_checking.id);
    QCOMPARE(item(id).nextDueDate, QDate(2024, 2, 29));
    QCOMPARE(pending.count(), 1);
    QCOMPARE(changed.count(), 1);
    // The signal's first argument is the id of the account whose transactions changed.
    QCOMPARE(changed.at(0).at(0).toString(), m_checking.id);

    QVERIFY(m_service->confirm(id));
    QCOMPARE(item(id).nextDueDate, QDate(2024, 3, 29));
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM transactions")), 2);
}

// Deactivation is decided by the new due date. Here the item is due and ends today, so the
// occurrence is still posted, the date moves seven days on, past the end, and the item becomes
// inactive.
void TestRecurringService::endDateDeactivates()
{
    const QDate today = QDate::currentDate();
    const QString id = addItem(today, Frequency::Weekly, false, QString(), today);
    QCOMPARE(m_service->pendingCount(), 1);
    QSignalSpy pending(m_service.get(), &RecurringService::pendingCountChanged);
    QVERIFY(m_service->confirm(id));
    QCOMPARE(item(id).nextDueDate, today.addDays(7));
    QVERIFY(!item(id).isActive);
    QCOMPARE(m_service->pendingCount(), 0);
    QCOMPARE(pending.count(), 1);
    // The signal carries the new count, here 0, and not the number of items handled.
    QCOMPARE(pending.at(0).at(0).toInt(), 0);

    // A next due date equal to the end date keeps the item active.
    const QString kept = addItem(QDate(2024, 6, 8), Frequency::Weekly, false, QString(), QDate(2024, 6, 15));
    QVERIFY(m_service->confirm(kept));
    QVERIFY(item(kept).isActive);
    QCOMPARE(item(kept).nextDueDate, QDate(2024, 6, 15));
}

// The posting id is computed again from the same item and date, so it meets the transaction
// already stored. The confirm fails as a whole: the due date stays on 1 May and the table still
// holds one row.
void TestRecurringService::confirmingAPostedOccurrenceFails()
{
    const QString id = addItem(QDate(2024, 5, 1), Frequency::Monthly);
    QVERIFY(m_service->confirm(id));
    // As if another device had posted this occurrence: put the item back.
    RecurringTransaction back = item(id);
    back.nextDueDate = QDate(2024, 5, 1);
    QVERIFY(m_recurring->update(back));
    QVERIFY(!m_service->confirm(id));
    QCOMPARE(item(id).nextDueDate, QDate(2024, 5, 1));
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM transactions")), 1);
}

// Each leg names the other one: its link is the other leg's id and its destination is the other
// leg's account. The amounts are -120000 and 120000, so the pair adds up to zero.
void TestRecurringService::transferPostsTwoLinkedLegs()
{
    const QString id = addItem(QDate(2024, 4, 15), Frequency::Monthly, false, m_savings.id);
    QSignalSpy changed(m_transactions.get(), &TransactionRepository::transactionsChanged);
    QVERIFY(m_service->confirm(id));
    const QString sourceId = RecurringService::postingId(id, QDate(2024, 4, 15));
    const QString legId = RecurringService::postingId(id, QDate(2024, 4, 15), QStringLiteral("dest"));
    const std::optional<Transaction> source = m_transactions->findById(sourceId);
    const std::optional<Transaction> leg = m_transactions->findById(legId);
    QVERIFY(source);
    QVERIFY(leg);
    QCOMPARE(source->amount, qint64(-120000));
    QCOMPARE(leg->amount, qint64(120000));
    QCOMPARE(source->transferLinkId, legId);
    QCOMPARE(source->transferDestAccountId, m_savings.id);
    QCOMPARE(leg->transferLinkId, sourceId);
    QCOMPARE(leg->transferDestAccountId, m_checking.id);
    QCOMPARE(leg->accountId, m_savings.id);
    QCOMPARE(leg->recurringId, id);
    // Two accounts are touched, so the change is announced twice.
    QCOMPARE(changed.count(), 2);
}

// The item is due today and marked for auto-posting, so that all three entry points reach it:
// confirm(), confirmAllDue() and autoPostDue().
void TestRecurringService::transferWithDifferentCurrenciesIsRefused()
{
    Account euros = DatabaseFixture::makeAccount(QStringLiteral("Euros"));
    euros.currency = Currency::EUR;
    QVERIFY(m_accounts->insert(euros));
    const QString id = addItem(QDate::currentDate(), Frequency::Monthly, true, euros.id);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("currencies differ")));
    QVERIFY(!m_service->confirm(id));
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM transactions")), 0);
    QCOMPARE(item(id).nextDueDate, QDate::currentDate());
    // An ignored message is used up by one match, and QTest fails the test if it does not arrive.
    // It is therefore registered again before each call, which also proves that each call logs the
    // refusal.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("currencies differ")));
    QCOMPARE(m_service->confirmAllDue(), 0);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("currencies differ")));
    QCOMPARE(m_service->autoPostDue(), 0);
    // A refusal leaves the item active, unlike a broken date, which switches it off.
    QVERIFY(item(id).isActive);
}

// Posting and advancing the item must succeed or fail together. If the legs stayed while the date
// did not move, the same occurrence would remain due although it had been posted.
void TestRecurringService::failedItemUpdateLeavesNothingPosted()
{
    const QString id = addItem(QDate(2024, 2, 1), Frequency::Monthly, false, m_savings.id);
    // The trigger is created after addItem() and acts on updates alone, so the item can be stored
    // and read but not advanced.
    QVERIFY(QSqlQuery().exec(
        QStringLiteral("CREATE TRIGGER refuse_update BEFORE UPDATE ON recurring_transactions "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    QSignalSpy changed(m_transactions.get(), &TransactionRepository::transactionsChanged);
    QSignalSpy pending(m_service.get(), &RecurringService::pendingCountChanged);
    QTest::ignoreMessage(
        QtWarningMsg, QRegularExpression(QStringLiteral("RecurringRepository::update failed")));
    QVERIFY(!m_service->confirm(id));
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM transactions")), 0);
    QCOMPARE(item(id).nextDueDate, QDate(2024, 2, 1));
    // No signal may go out for work that was rolled back, or listeners would refresh for a change
    // that does not exist.
    QCOMPARE(changed.count(), 0);
    QCOMPARE(pending.count(), 0);
    // A transaction left open here would draw later writes on this connection into it.
    QVERIFY(!m_fixture->database()->inTransaction());
}

// The destination names no stored account, so inserting a transaction fails during the confirm.
// The count of 0 shows that the source leg does not survive alone.
void TestRecurringService::failedDestinationLegLeavesNothingPosted()
{
    const QString id
        = addItem(QDate(2024, 2, 1), Frequency::Monthly, false, QStringLiteral("no-such-account"));
    QTest::ignoreMessage(
        QtWarningMsg, QRegularExpression(QStringLiteral("TransactionRepository::insert failed")));
    QVERIFY(!m_service->confirm(id));
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM transactions")), 0);
    QCOMPARE(item(id).nextDueDate, QDate(2024, 2, 1));
    QVERIFY(!m_fixture->database()->inTransaction());
}

// 1 June 1999 is a real calendar date, yet the service treats it as broken. It posts nothing,
// keeps the date as it was and deactivates the item, so the item does not come up as due again.
void TestRecurringService::brokenDateIsQuarantined()
{
    const QString id = addItem(QDate(1999, 6, 1), Frequency::Monthly);
    QTest::ignoreMessage(QtWarningMsg,
        QRegularExpression(QStringLiteral("^RecurringService::confirm refusing record with broken date:")));
    QVERIFY(!m_service->confirm(id));
    QVERIFY(!item(id).isActive);
    QCOMPARE(item(id).nextDueDate, QDate(1999, 6, 1));
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM transactions")), 0);
    QVERIFY(!m_service->confirm(QStringLiteral("missing")));
}

// Of the three items, the one due in three days is left alone and the other two are posted once
// each.
void TestRecurringService::confirmAllDueCountsPostings()
{
    const QDate today = QDate::currentDate();
    const QString overdue = addItem(today.addDays(-40), Frequency::Daily);
    addItem(today, Frequency::Monthly);
    addItem(today.addDays(3), Frequency::Monthly);
    QCOMPARE(m_service->pendingCount(), 2);
    QSignalSpy pending(m_service.get(), &RecurringService::pendingCountChanged);
    // One occurrence per item, however far behind.
    QCOMPARE(m_service->confirmAllDue(), 2);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM transactions")), 2);
    QCOMPARE(item(overdue).nextDueDate, today.addDays(-39));
    // The overdue item moves from 40 to 39 days back and so is still due; the monthly one has left
    // the list.
    QCOMPARE(m_service->pendingCount(), 1);
    // How often the signal is sent along the way is left open, but the last one must carry the
    // final count.
    QVERIFY(pending.count() >= 1);
    QCOMPARE(pending.last().at(0).toInt(), 1);
}

// Skipping moves the date by the same rules as confirming, including the end date: 29 February
// lies after 15 February, so the item becomes inactive although nothing was posted.
void TestRecurringService::skipAdvancesWithoutPosting()
{
    const QString id = addItem(QDate(2024, 1, 31), Frequency::Monthly, false, QString(), QDate(2024, 2, 15));
    QSignalSpy pending(m_service.get(), &RecurringService::pendingCountChanged);
    QVERIFY(m_service->skip(id));
    QCOMPARE(item(id).nextDueDate, QDate(2024, 2, 29));
    QVERIFY(!item(id).isActive);
    // The skip is a change to the item, so the row must be marked as waiting for sync.
    QCOMPARE(item(id).syncStatus, SyncStatus::Pending);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM transactions")), 0);
    QCOMPARE(pending.count(), 1);

    QVERIFY(!m_service->skip(QStringLiteral("missing")));
    QCOMPARE(pending.count(), 1);
}

// Unlike confirmAllDue(), auto-posting works through all missed occurrences. Starting three days
// back and counting today gives four postings, and the next due date is tomorrow. The manual item
// with the same dates must stay untouched.
void TestRecurringService::autoPostCatchesUp()
{
    const QDate today = QDate::currentDate();
    const QString daily = addItem(today.addDays(-3), Frequency::Daily, true);
    const QString manual = addItem(today.addDays(-3), Frequency::Daily, false);
    QCOMPARE(m_service->autoPostDue(), 4);
    QCOMPARE(item(daily).nextDueDate, today.addDays(1));
    QVERIFY(item(daily).isActive);
    QCOMPARE(item(manual).nextDueDate, today.addDays(-3));
    for (int offset = -3; offset <= 0; ++offset)
        QVERIFY(m_transactions->findById(RecurringService::postingId(daily, today.addDays(offset))));
}

// One run posts at most 366 occurrences of an item. From 500 days back, the item is still 134 days
// behind after 366 postings and is switched off. From 365 days back, the 366th posting is today's,
// so the cap is reached with nothing left over and the item stays active.
void TestRecurringService::autoPostCap_data()
{
    QTest::addColumn<int>("daysBack");
    QTest::addColumn<int>("posted");
    QTest::addColumn<bool>("stillActive");
    QTest::newRow("far behind: capped and quarantined") << 500 << 366 << false;
    QTest::newRow("364 back: catches up, stays active") << 364 << 365 << true;
    QTest::newRow("365 back: catches up at the cap, stays active") << 365 << 366 << true;
}

void TestRecurringService::autoPostCap()
{
    QFETCH(int, daysBack);
    QFETCH(int, posted);
    QFETCH(bool, stillActive);
    const QDate today = QDate::currentDate();
    const QString id = addItem(today.addDays(-daysBack), Frequency::Daily, true);
    // The warning is expected just for the capped row; registering it for the others would fail
    // them, as it would not arrive.
    if (!stillActive)
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QStringLiteral("hit catchup cap in single tick")));
    QCOMPARE(m_service->autoPostDue(), posted);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM transactions")), posted);
    QCOMPARE(item(id).isActive, stillActive);
    // Each posting moves the daily item by one day, so 500 days back with 366 postings ends at 134
    // days back.
    QCOMPARE(item(id).nextDueDate, today.addDays(-daysBack + posted));
}

// The same quarantine as in confirm(), reached through the automatic path and with a warning of
// its own.
void TestRecurringService::autoPostQuarantinesBrokenDate()
{
    const QString id = addItem(QDate(1999, 6, 1), Frequency::Monthly, true);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("broken next_due_date")));
    QCOMPARE(m_service->autoPostDue(), 0);
    QVERIFY(!item(id).isActive);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM transactions")), 0);
}

// The test class is declared in this .cpp file, so the code moc generates for it has to be
// included here, after the class.
QTEST_GUILESS_MAIN(TestRecurringService)
#include "tst_recurringservice.moc"
