// Load test: the register of an account with 100,000 transactions.
#include "RegisterFixture.h"

#include "AppState.h"
#include "Database.h"
#include "RegisterModel.h"
#include "RegisterScreen.h"
#include "RegisterTableView.h"
#include "Transaction.h"
#include "TransactionRepository.h"

#include "SqlTrace.h"

#include <QAbstractItemDelegate>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QPaintEvent>
#include <QSet>
#include <QtTest>

namespace {

constexpr int kRows = 100000;

// Resident memory of this process in MiB (Linux).
double residentMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return -1;
}

// Counts the paints of the table's viewport.
class PaintCounter final : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

// Passes painting and sizing on to the screen's own delegate and notes the
// rows it was asked about: a view that measures or paints every row of a
// large register asks about all of them.
class RowCountingDelegate final : public QAbstractItemDelegate
{
public:
    explicit RowCountingDelegate(QAbstractItemDelegate *inner)
        : m_inner(inner)
    {
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        rows.insert(index.row());
        m_inner->paint(painter, option, index);
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        rows.insert(index.row());
        return m_inner->sizeHint(option, index);
    }

    mutable QSet<int> rows;

private:
    QAbstractItemDelegate *m_inner;
};

// Notes whether the model held every entry when the view first painted.
class FirstPaintProbe final : public QObject
{
public:
    explicit FirstPaintProbe(const RegisterModel *model) : m_model(model) { }

    int paints = 0;
    bool completeAtFirstPaint = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && paints++ == 0)
            completeAtFirstPaint = m_model->isComplete();
        return QObject::eventFilter(watched, event);
    }

private:
    const RegisterModel *m_model;
};

} // namespace

class TestRegisterLoad final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void hundredThousandRows();
    void restReadAfterFirstPaint();
};

void TestRegisterLoad::initTestCase()
{
    TestEnvironment::pinLocaleAndTimeZone();
    QCoreApplication::setOrganizationName(QStringLiteral("Tavrin"));
    QCoreApplication::setApplicationName(QStringLiteral("TallyworthRegisterTest"));
}

void TestRegisterLoad::hundredThousandRows()
{
    RegisterFixture fx;
    QVERIFY(fx.isValid());
    const QString account = fx.addAccount(QStringLiteral("Checking"), 500000);
    const QString food = fx.addCategory(QStringLiteral("Food"));
    TransactionRepository *repo = fx.app()->transactionRepository();
    QVERIFY(fx.app()->database()->beginTransaction());
    const QDate start(2015, 1, 1);
    const QDateTime created = QDateTime::currentDateTimeUtc();
    for (int i = 0; i < kRows; ++i) {
        Transaction t;
        t.id = QStringLiteral("t%1").arg(i, 6, 10, QLatin1Char('0'));
        t.accountId = account;
        t.date = start.addDays(i / 30);
        t.payee = QStringLiteral("Payee %1").arg(i % 300);
        t.memo = i % 4 ? QString() : QStringLiteral("memo %1").arg(i);
        t.amount = i % 10 ? -(1000 + i % 5000) : 250000;
        t.categoryId = i % 3 ? food : QString();
        t.createdAt = created;
        t.updatedAt = created;
        if (!repo->insert(t))
            QFAIL("insert failed");
    }
    QVERIFY(fx.app()->database()->commit());
    const double before = residentMiB();

    RegisterScreen screen(fx.app());
    screen.resize(1300, 800);
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    PaintCounter counter;
    screen.table()->viewport()->installEventFilter(&counter);
    SqlTrace sql(fx.app()->database()->database());
    QVERIFY(sql.isValid());
    QSignalSpy resets(screen.model(), &QAbstractItemModel::modelReset);
    // The rows one screenful shows; the first paint may also cover the top.
    const int visibleRows = screen.table()->viewport()->height() / screen.table()->verticalHeader()->defaultSectionSize() + 2;

    // The figures are printed for a reader; the benchmark keeps the targets.
    QElapsedTimer timer;
    timer.start();
    QList<RegisterEntry> entries = repo->registerEntries(account);
    const qint64 readMs = timer.restart();
    QCOMPARE(entries.size(), kRows + 1);

    // From the model reset to the first paint the view asks only about the
    // rows it shows: no row is measured or painted off screen.
    QAbstractItemDelegate *ownDelegate = screen.table()->itemDelegate();
    RowCountingDelegate counting(ownDelegate);
    screen.table()->setItemDelegate(&counting);
    screen.model()->setRows(entries);
    screen.table()->scrollToBottom();
    screen.table()->viewport()->repaint();
    const qint64 paintMs = timer.restart();
    screen.table()->setItemDelegate(ownDelegate);
    QVERIFY(counter.paints > 0);
    QVERIFY(!counting.rows.isEmpty());
    QVERIFY2(counting.rows.size() <= 2 * visibleRows,
        qPrintable(QStringLiteral("%1 rows asked about, %2 shown").arg(counting.rows.size()).arg(visibleRows)));
    // No widget per row either.
    QVERIFY(screen.table()->viewport()->findChildren<QWidget *>().size() < visibleRows);

    entries.clear();
    // The whole path the user sees: the screen's own refresh and the jump to
    // the blank row at the bottom, painted, with a fixed number of statements.
    resets.clear();
    sql.reset();
    screen.setAccount(account);
    screen.table()->viewport()->repaint();
    const qint64 openMs = timer.restart();
    QCOMPARE(resets.count(), 1);
    QVERIFY2(sql.statements() <= 5, qPrintable(sql.statementTexts().join(QLatin1Char('\n'))));
    // The account's rows once, besides the category names: a second read of
    // the account would double the figure.
    QVERIFY2(sql.rows() < kRows + 1000, qPrintable(QString::number(sql.rows())));
    // Up to the first paint only the newest rows were read; the rest follow
    // on the next turn of the event loop, in one statement.
    QVERIFY(!screen.model()->isComplete());
    sql.reset();
    QTRY_VERIFY(screen.model()->isComplete());
    QCOMPARE(resets.count(), 1);
    QVERIFY2(sql.statements() <= 3, qPrintable(sql.statementTexts().join(QLatin1Char('\n'))));

    // Sorting reorders what the model holds: nothing is read again.
    sql.reset();
    screen.model()->sort(RegisterColumn::Payee, Qt::AscendingOrder);
    screen.table()->viewport()->repaint();
    const qint64 sortMs = timer.restart();
    screen.model()->sort(RegisterColumn::Date, Qt::DescendingOrder);
    screen.table()->viewport()->repaint();
    const qint64 newestFirstMs = timer.restart();
    QCOMPARE(sql.statements(), 0);

    // Saving one new row from the keyboard's commit path updates the shown
    // register in memory: the account is not read again.
    screen.model()->sort(RegisterColumn::Date, Qt::AscendingOrder);
    screen.scrollToNewRow();
    screen.model()->editPayee = QStringLiteral("One more");
    screen.model()->editPayment = QStringLiteral("1.00");
    sql.reset();
    timer.restart();
    screen.commitCurrentRow();
    screen.table()->viewport()->repaint();
    const qint64 saveMs = timer.elapsed();
    QCOMPARE(screen.model()->rowCount(), kRows + 3);
    QVERIFY2(sql.rows() < 100, qPrintable(sql.statementTexts().join(QLatin1Char('\n'))));
    const double after = residentMiB();

    qInfo(
        "register of %d rows: read %lld ms, model reset to first paint %lld ms, setAccount to paint %lld ms, "
        "sort by payee %lld ms, newest first %lld ms, save one row %lld ms, memory +%.1f MiB (resident %.1f "
        "MiB); saving read %lld rows in %d statements",
        kRows, readMs, paintMs, openMs, sortMs, newestFirstMs, saveMs, after - before, after, sql.rows(),
        sql.statements());
#ifndef TALLYWORTH_SANITIZED
    // Sorting moves indices, not entries. (A sanitizer build pads and holds
    // back every allocation, so its figure says nothing.)
    QVERIFY2(after - before < 150, "the register must stay under 150 MB");
#endif
}

// A register opened before its window is shown (the main window's start)
// paints its newest rows first: the long read of the rest waits for that
// paint, however many turns of the event loop the window takes to appear.
void TestRegisterLoad::restReadAfterFirstPaint()
{
    constexpr int rows = 1000;
    RegisterFixture fx;
    QVERIFY(fx.isValid());
    const QString account = fx.addAccount(QStringLiteral("Checking"), 100000);
    QVERIFY(fx.app()->database()->beginTransaction());
    for (int i = 0; i < rows; ++i) {
        const QDate date = QDate(2020, 1, 1).addDays(i / 3);
        QVERIFY(!fx.addTransaction(account, date, QStringLiteral("Payee %1").arg(i), -(i + 1)).id.isEmpty());
    }
    QVERIFY(fx.app()->database()->commit());

    RegisterScreen screen(fx.app());
    screen.resize(1000, 600);
    screen.setAccount(account);
    QVERIFY(!screen.model()->isComplete());
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QVERIFY(!screen.model()->isComplete());
    QCOMPARE(screen.model()->rowCount(), rows + 2);

    FirstPaintProbe probe(screen.model());
    screen.table()->viewport()->installEventFilter(&probe);
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    QTRY_VERIFY(probe.paints > 0);
    QVERIFY(!probe.completeAtFirstPaint);
    QTRY_VERIFY(screen.model()->isComplete());
    QCOMPARE(screen.model()->rowCount(), rows + 2);
    QCOMPARE(screen.model()->rows().size(), rows + 1);
}

QTEST_MAIN(TestRegisterLoad)
#include "tst_registerload.moc"
