/*
 * Checks how SplitLineRepository keeps the lines that divide a transaction among categories: their
 * order, the refusal of a bad category or transaction id, and removal per transaction. init stores
 * an account, a category and a split transaction first, because line() builds its records from
 * those ids. The tests then insert lines and read them back with findByTransaction.
 */
#include "AccountRepository.h"
#include "CategoryRepository.h"
#include "DatabaseFixture.h"
#include "SplitLineRepository.h"
#include "TransactionRepository.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QUuid>

#include <memory>

class TestSplitLineRepository final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void linesComeBackInInsertionOrder();
    void emptyResults();
    void refusedLines_data();
    void refusedLines();
    void deleteRemovesOnlyThatTransaction();
    void softDeletedTransactionKeepsLines();

private:
    SplitLine line(const QString &categoryId, qint64 amount, const QString &memo) const;

    std::unique_ptr<DatabaseFixture> m_fixture;
    // Both repositories are built on the fixture's database, so they are declared after it and
    // destroyed before it.
    std::unique_ptr<TransactionRepository> m_transactions;
    std::unique_ptr<SplitLineRepository> m_repo;
    Transaction m_transaction;
    Category m_category;
};

void TestSplitLineRepository::init()
{
    m_fixture = std::make_unique<DatabaseFixture>();
    QVERIFY(m_fixture->isValid());
    AccountRepository accounts(m_fixture->database());
    CategoryRepository categories(m_fixture->database());
    m_transactions = std::make_unique<TransactionRepository>(m_fixture->database());
    m_repo = std::make_unique<SplitLineRepository>(m_fixture->database());
    // The transaction refers to this account, so the account must be in the table first.
    const Account account = DatabaseFixture::makeAccount(QStringLiteral("a"));
    QVERIFY(accounts.insert(account));
    m_category = DatabaseFixture::makeCategory(QStringLiteral("Food"));
    QVERIFY(categories.insert(m_category));
    m_transaction
        = DatabaseFixture::makeTransaction(account.id, QDate(2024, 1, 1), QStringLiteral("Shop"), -300);
    m_transaction.isSplit = true;
    QVERIFY(m_transactions->insert(m_transaction));
}

void TestSplitLineRepository::cleanup()
{
    m_repo.reset();
    m_transactions.reset();
    m_fixture.reset();
}

SplitLine TestSplitLineRepository::line(const QString &categoryId, qint64 amount, const QString &memo) const
{
    SplitLine l;
    l.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    l.transactionId = m_transaction.id;
    l.categoryId = categoryId;
    l.amount = amount;
    l.memo = memo;
    l.createdAt = QDateTime(QDate(2024, 1, 1), QTime(8, 0), Qt::UTC);
    // A minute after createdAt, so a mix-up of the two time columns shows when the line is read
    // back.
    l.updatedAt = l.createdAt.addSecs(60);
    return l;
}

void TestSplitLineRepository::linesComeBackInInsertionOrder()
{
    // Ids that sort the other way round, so that id order would show.
    QList<SplitLine> lines { line(m_category.id, -100, QStringLiteral("C")),
        line(m_category.id, -150, QStringLiteral("B")), line(m_category.id, -50, QStringLiteral("A")) };
    lines[0].id = QStringLiteral("z");
    lines[1].id = QStringLiteral("m");
    lines[2].id = QStringLiteral("a");
    for (const SplitLine &l : lines)
        QVERIFY(m_repo->insert(l));
    // The memos run backwards too and the amounts are unsorted, so sorting by either column would
    // not pass.
    const QList<SplitLine> read = m_repo->findByTransaction(m_transaction.id);
    QCOMPARE(read.size(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(read.at(i).id, lines.at(i).id);
        QCOMPARE(read.at(i).transactionId, m_transaction.id);
        QCOMPARE(read.at(i).categoryId, m_category.id);
        QCOMPARE(read.at(i).amount, lines.at(i).amount);
        QCOMPARE(read.at(i).memo, lines.at(i).memo);
        QCOMPARE(read.at(i).createdAt, lines.at(i).createdAt);
        QCOMPARE(read.at(i).updatedAt, lines.at(i).updatedAt);
    }
}

void TestSplitLineRepository::emptyResults()
{
    QVERIFY(m_repo->findByTransaction(m_transaction.id).isEmpty());
    QVERIFY(m_repo->findByTransaction(QStringLiteral("missing")).isEmpty());
    // Deleting where there are no lines counts as success, so a caller need not look for lines
    // first.
    QVERIFY(m_repo->deleteByTransaction(m_transaction.id));
}

void TestSplitLineRepository::refusedLines_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<bool>("knownTransaction");
    // The rows name a kind of category rather than an id: Qt Test calls this function before init,
    // when the category for the coming test does not exist yet.
    QTest::newRow("empty category") << "empty" << true;
    QTest::newRow("unknown category") << "unknown" << true;
    QTest::newRow("unknown transaction") << "valid" << false;
}

void TestSplitLineRepository::refusedLines()
{
    QFETCH(QString, category);
    QFETCH(bool, knownTransaction);
    // A word other than valid and unknown, here just empty, ends up as a null string.
    const QString categoryId = category == QLatin1String("valid") ? m_category.id
        : category == QLatin1String("unknown")                    ? QStringLiteral("missing")
                                                                  : QString();
    SplitLine l = line(categoryId, -1, QString());
    if (!knownTransaction)
        l.transactionId = QStringLiteral("missing");
    // Each row has to log this warning or the test fails. A row has one bad id and the other one
    // good, so the refusal has a single cause.
    QTest::ignoreMessage(
        QtWarningMsg, QRegularExpression(QStringLiteral("^SplitLineRepository::insert failed: ")));
    QVERIFY(!m_repo->insert(l));
    // For the unknown transaction this asks for the id missing, the one the line was meant for.
    QVERIFY(m_repo->findByTransaction(l.transactionId).isEmpty());
}

void TestSplitLineRepository::deleteRemovesOnlyThatTransaction()
{
    // A copy with a new id. Account and date are the same, so the transaction id alone separates
    // the two sets of lines.
    Transaction other = m_transaction;
    other.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    QVERIFY(m_transactions->insert(other));
    QVERIFY(m_repo->insert(line(m_category.id, -100, QString())));
    QVERIFY(m_repo->insert(line(m_category.id, -200, QString())));
    SplitLine kept = line(m_category.id, -300, QString());
    kept.transactionId = other.id;
    QVERIFY(m_repo->insert(kept));

    QVERIFY(m_repo->deleteByTransaction(m_transaction.id));
    QVERIFY(m_repo->findByTransaction(m_transaction.id).isEmpty());
    QCOMPARE(m_repo->findByTransaction(other.id).size(), 1);
}

void TestSplitLineRepository::softDeletedTransactionKeepsLines()
{
    QVERIFY(m_repo->insert(line(m_category.id, -300, QString())));
    // Soft deletion marks the transaction row and does not reach its lines, so they are still
    // there if the mark is taken off again.
    QVERIFY(m_transactions->softDelete(m_transaction.id));
    QCOMPARE(m_repo->findByTransaction(m_transaction.id).size(), 1);
}

QTEST_GUILESS_MAIN(TestSplitLineRepository)
#include "tst_splitlinerepository.moc"
