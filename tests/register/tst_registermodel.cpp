/*
 * Runs the register's table model and its date and amount parsers against fixed inputs under Qt
 * Test. Most tests build entries in memory, hand them to a fresh model and read the results back
 * as cell text, flags or row numbers; one goes through a real ledger instead. Amounts are integers
 * in the currency's smallest unit: negative ones show under Payment, zero and positive ones under
 * Deposit. The model always has one blank row beyond its stored entries, so expected row counts
 * are one higher and the sort order decides where that row sits. No model or ledger is shared
 * between tests, so they do not depend on running in sequence.
 */
#include "RegisterFixture.h"
#include "RegisterModel.h"
#include "RegisterText.h"

#include "AppState.h"
#include "Transaction.h"
#include "TransactionRepository.h"

#include <QColor>
#include <QPaintEvent>
#include <QSignalSpy>
#include <QWidget>
#include <QtTest>

namespace {

// Builds the smallest entry the model can show. The balance is stored as given and not worked out
// from the amount, so a test that checks balances has to pass its own.
RegisterEntry entry(
    const QString &id, const QDate &date, const QString &payee, qint64 amount, qint64 balance = 0)
{
    RegisterEntry e;
    e.transaction.id = id;
    e.transaction.date = date;
    e.transaction.payee = payee;
    e.transaction.amount = amount;
    e.runningBalance = balance;
    return e;
}

// An invalid QVariant and an empty string both come back as an empty string here. Tests that must
// tell "no data" from "empty text" call data() and check isValid() instead.
QString cell(const RegisterModel &model, int row, int column, int role = Qt::DisplayRole)
{
    return model.data(model.index(row, column), role).toString();
}

// Lists payees in display order and skips the blank row, so the expected list is the same whether
// that row is at the top or the bottom.
QStringList payeeColumn(const RegisterModel &model)
{
    QStringList payees;
    for (int row = 0; row < model.rowCount(); ++row) {
        if (model.hasEntry(row))
            payees << model.rowAt(row).transaction.payee;
    }
    return payees;
}

} // namespace

// Qt Test runs each private slot as a test of its own. A slot whose name ends in _data fills a
// table, and the slot of the same name without the suffix then runs once per table row.
class TestRegisterModel final : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test. Expected texts such as "1/5/2024" and
    // "12,345.67" are literals, so the locale has to be settled before any cell is formatted.
    void initTestCase() { TestEnvironment::pinLocaleAndTimeZone(); }

    void blankRowPlacement();
    void blankTargetPlaceholders();
    void runningBalancesFromLedger();
    void storedCells();
    void splitRow();
    void sortByPaymentKeepsTiesByDate();
    void sortIgnoresOutOfRangeColumns();
    void newestRowsFirst_data();
    void newestRowsFirst();
    void newestRowsThenAChangedLedger();
    void nextAccountWaitsForItsOwnPaint();
    void editBufferLoadAndClear();
    void editStaysBoundToTransactionAcrossSort();
    void setDataWritesBufferOnlyForEditRole();
    void twoLineMode();
    void yenAmounts();
    void parseDates_data();
    void parseDates();
    void parseAmounts_data();
    void parseAmounts();
};

void TestRegisterModel::blankRowPlacement()
{
    // With no entries the blank row is the only row, so it is row 0 in either date order.
    RegisterModel model;
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.blankRow(), 0);
    model.sort(RegisterColumn::Date, Qt::DescendingOrder);
    QCOMPARE(model.blankRow(), 0);

    // The entries arrive oldest first while the model is sorted newest first. setRows() has to
    // apply the current order itself: B of January 2 lands on row 1 and A of January 1 on row 2,
    // below the blank row.
    model.setRows({ entry(QStringLiteral("a"), QDate(2024, 1, 1), QStringLiteral("A"), -100),
        entry(QStringLiteral("b"), QDate(2024, 1, 2), QStringLiteral("B"), -200) });
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.blankRow(), 0);
    QCOMPARE(model.rowAt(1).transaction.payee, QStringLiteral("B"));
    QCOMPARE(model.rowAt(2).transaction.payee, QStringLiteral("A"));

    model.sort(RegisterColumn::Date, Qt::AscendingOrder);
    QCOMPARE(model.blankRow(), 2);
    QCOMPARE(model.rowAt(0).transaction.payee, QStringLiteral("A"));
    // Descending order alone does not lift the blank row to the top; that goes with descending
    // dates. By payee it stays last, at row 2 after the two entries.
    model.sort(RegisterColumn::Payee, Qt::DescendingOrder);
    QCOMPARE(model.blankRow(), 2);
    QVERIFY(!model.hasEntry(2));
}

void TestRegisterModel::blankTargetPlaceholders()
{
    RegisterModel model;
    const int blank = model.blankRow();
    // The placeholder exists for display only. The edit role of the same cell is empty, so an
    // editor opened on it does not start with the word "Payee" as its text.
    QCOMPARE(cell(model, blank, RegisterColumn::Payee), QStringLiteral("Payee"));
    QCOMPARE(model.data(model.index(blank, RegisterColumn::Payee), Qt::ForegroundRole).value<QColor>(),
        QColor(QStringLiteral("#6E8A7E")));
    // The balance cell of the blank row has no value at all, which is checked on the QVariant
    // because cell() would turn it into an empty string.
    QVERIFY(!model.data(model.index(blank, RegisterColumn::Balance)).isValid());
    QVERIFY(cell(model, blank, RegisterColumn::Payee, Qt::EditRole).isEmpty());
    // The buffer starts empty; a cleared one starts with today's date.
    QCOMPARE(cell(model, blank, RegisterColumn::Date), QStringLiteral("Date"));
    model.clearEditBuffer();
    // With no lastDate set, clearing the buffer falls back to the current day.
    // editBufferLoadAndClear() covers the case where lastDate is set.
    QCOMPARE(cell(model, blank, RegisterColumn::Date, Qt::EditRole),
        QDate::currentDate().toString(QStringLiteral("M/d/yyyy")));
    QVERIFY(model.flags(model.index(blank, RegisterColumn::Payee)) & Qt::ItemIsEditable);
    QVERIFY(!(model.flags(model.index(blank, RegisterColumn::Balance)) & Qt::ItemIsEditable));
}

void TestRegisterModel::runningBalancesFromLedger()
{
    RegisterFixture fx;
    QVERIFY(fx.isValid());
    // Worked in cents: the account opens at 5000, Pay of January 5 brings it to 6000 and Rent of
    // January 10 to 4000. Rent is added first on purpose, so the balances come out right only if
    // they follow the dates and not the order of insertion.
    const QString account = fx.addAccount(QStringLiteral("Checking"), 5000);
    fx.addTransaction(account, QDate(2024, 1, 10), QStringLiteral("Rent"), -2000);
    fx.addTransaction(account, QDate(2024, 1, 5), QStringLiteral("Pay"), 1000);

    RegisterModel model;
    model.setRows(fx.app()->transactionRepository()->registerEntries(account));
    // Four rows: the opening balance, the two transactions and the blank row.
    QCOMPARE(model.rowCount(), 4);
    QCOMPARE(payeeColumn(model),
        (QStringList { QStringLiteral("Opening Balance"), QStringLiteral("Pay"), QStringLiteral("Rent") }));
    QCOMPARE(cell(model, 0, RegisterColumn::Balance), QStringLiteral("50.00"));
    QCOMPARE(cell(model, 0, RegisterColumn::Cleared), QStringLiteral("R"));
    // The opening row carries the same date as the earliest transaction. That makes a tie on
    // January 5, which the descending sort below depends on.
    QCOMPARE(cell(model, 0, RegisterColumn::Date), QStringLiteral("1/5/2024"));
    QCOMPARE(cell(model, 1, RegisterColumn::Deposit), QStringLiteral("10.00"));
    QCOMPARE(cell(model, 1, RegisterColumn::Balance), QStringLiteral("60.00"));
    QCOMPARE(cell(model, 2, RegisterColumn::Payment), QStringLiteral("20.00"));
    QCOMPARE(cell(model, 2, RegisterColumn::Deposit), QString());
    QCOMPARE(cell(model, 2, RegisterColumn::Balance), QStringLiteral("40.00"));

    // Newest first keeps each row's balance and puts the blank row on top.
    model.sort(RegisterColumn::Date, Qt::DescendingOrder);
    // The rows now read blank, Rent, Opening Balance, Pay, with balances 40.00, 50.00 and 60.00.
    // Balances belong to their entries and are not added up again in display order.
    QCOMPARE(model.blankRow(), 0);
    QCOMPARE(cell(model, 1, RegisterColumn::Payee), QStringLiteral("Rent"));
    QCOMPARE(cell(model, 1, RegisterColumn::Balance), QStringLiteral("40.00"));
    // Equal dates keep their order: the opening row stays above the deposit.
    QCOMPARE(cell(model, 2, RegisterColumn::Balance), QStringLiteral("50.00"));
    QCOMPARE(cell(model, 3, RegisterColumn::Payee), QStringLiteral("Pay"));
}

void TestRegisterModel::storedCells()
{
    RegisterModel model;
    // Two edge cases: an amount of exactly zero with a negative balance, and a payment large
    // enough to need a thousands separator.
    RegisterEntry zero = entry(QStringLiteral("z"), QDate(2024, 3, 5), QStringLiteral("Zero"), 0, -500);
    RegisterEntry big = entry(QStringLiteral("p"), QDate(2024, 3, 6), QStringLiteral("Big"), -1234567, 100);
    big.transaction.cleared = true;
    big.transaction.reconciled = true;
    model.setRows({ zero, big });

    // Zero counts as a deposit and shows as "0.00", while the Payment cell stays empty. Exactly
    // one of the two columns is filled for a stored row.
    QCOMPARE(cell(model, 0, RegisterColumn::Deposit), QStringLiteral("0.00"));
    QCOMPARE(cell(model, 0, RegisterColumn::Payment), QString());
    // A balance keeps its minus sign and also takes the payment colour. A payment has the colour
    // but no sign, since its column already tells the direction: -1234567 shows as "12,345.67".
    QCOMPARE(cell(model, 0, RegisterColumn::Balance), QStringLiteral("-5.00"));
    QCOMPARE(model.data(model.index(0, RegisterColumn::Balance), Qt::ForegroundRole).value<QColor>(),
        RegisterModel::paymentColor());
    QCOMPARE(cell(model, 1, RegisterColumn::Payment), QStringLiteral("12,345.67"));
    QCOMPARE(model.data(model.index(1, RegisterColumn::Payment), Qt::TextAlignmentRole).toInt(),
        int(Qt::AlignRight | Qt::AlignVCenter));
    QCOMPARE(model.data(model.index(1, RegisterColumn::Payment), Qt::ForegroundRole).value<QColor>(),
        RegisterModel::paymentColor());
    // Both flags are set on this entry, and reconciled wins: the cell shows "R" and not the "C" of
    // a merely cleared one.
    QCOMPARE(cell(model, 1, RegisterColumn::Cleared), QStringLiteral("R"));
    // A stored row is read-only until it becomes the edit row; splitRow() shows the flags changing
    // after setEditRow().
    QVERIFY(!(model.flags(model.index(1, RegisterColumn::Payee)) & Qt::ItemIsEditable));
    QVERIFY(!model.data(model.index(1, RegisterColumn::Balance), Qt::EditRole).isValid());
}

void TestRegisterModel::splitRow()
{
    RegisterModel model;
    RegisterEntry split = entry(QStringLiteral("s"), QDate(2024, 3, 5), QStringLiteral("Market"), -5000);
    split.transaction.isSplit = true;
    split.categoryName = QStringLiteral("Food");
    model.setRows({ split });
    // The display role puts a fixed marker in place of the category, while the edit role still
    // gives the category name. Code that needs the name has to ask for the edit role.
    QCOMPARE(cell(model, 0, RegisterColumn::Category), QStringLiteral("\u2014Split\u2014"));
    QCOMPARE(cell(model, 0, RegisterColumn::Category, Qt::EditRole), QStringLiteral("Food"));

    // Editing a stored row takes two calls: one fills the buffer from the transaction, the other
    // ties the buffer to a row. The category cell keeps the split marker even though the buffer
    // now holds "Food".
    model.loadEditBuffer(split.transaction, split.categoryName);
    model.setEditRow(0);
    QCOMPARE(cell(model, 0, RegisterColumn::Category), QStringLiteral("\u2014Split\u2014"));
    for (int column :
        { int(RegisterColumn::Category), int(RegisterColumn::Payment), int(RegisterColumn::Deposit) })
        QVERIFY(!(model.flags(model.index(0, column)) & Qt::ItemIsEditable));
    // A split locks only its category and its two amount columns. Other fields, such as the payee,
    // can still be changed.
    QVERIFY(model.flags(model.index(0, RegisterColumn::Payee)) & Qt::ItemIsEditable);
    // The blank row stays editable but shows nothing while a stored row is edited.
    QVERIFY(model.flags(model.index(1, RegisterColumn::Payee)) & Qt::ItemIsEditable);
    // There is one edit buffer for the whole model. While row 0 uses it, the blank row has nothing
    // to show, not even its placeholder.
    QVERIFY(!model.data(model.index(1, RegisterColumn::Payee)).isValid());
}

void TestRegisterModel::sortByPaymentKeepsTiesByDate()
{
    RegisterModel model;
    model.setRows({ entry(QStringLiteral("1"), QDate(2024, 1, 1), QStringLiteral("dep-old"), 500),
        entry(QStringLiteral("2"), QDate(2024, 1, 3), QStringLiteral("pay-small"), -100),
        entry(QStringLiteral("3"), QDate(2024, 1, 2), QStringLiteral("dep-new"), 700),
        entry(QStringLiteral("4"), QDate(2024, 1, 1), QStringLiteral("pay-big"), -900),
        entry(QStringLiteral("5"), QDate(2024, 1, 2), QStringLiteral("dep-new-2"), 0) });
    // The spy is set up before the first sort, so the count of one shows that a single sort() call
    // signals once.
    QSignalSpy spy(&model, &RegisterModel::sortChanged);
    model.sort(RegisterColumn::Payment, Qt::AscendingOrder);
    QCOMPARE(spy.count(), 1);
    // Rows without a payment rank first, the later date first among them,
    // equal dates in their previous order.
    QCOMPARE(payeeColumn(model),
        (QStringList { QStringLiteral("dep-new"), QStringLiteral("dep-new-2"), QStringLiteral("dep-old"),
            QStringLiteral("pay-small"), QStringLiteral("pay-big") }));
    model.sort(RegisterColumn::Payment, Qt::DescendingOrder);
    // Descending order puts the payments first, 900 and then 100, which leaves row 2 to the
    // entries without a payment. The later date still leads there, so the direction turns only the
    // payment ranking around and not the date tie-break; otherwise "dep-old" would be in that
    // place.
    QCOMPARE(payeeColumn(model).first(), QStringLiteral("pay-big"));
    QCOMPARE(payeeColumn(model).at(2), QStringLiteral("dep-new"));
}

// Crosses both date orders with seven ways of using a partly filled model. "reads" is how often
// the reader must have run straight after the request: 0 when the rows already held can answer it,
// 1 when the older rows are needed.
void TestRegisterModel::newestRowsFirst_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<QString>("ask");
    QTest::addColumn<int>("reads");
    for (const int order : { int(Qt::AscendingOrder), int(Qt::DescendingOrder) }) {
        const char *name = order == Qt::AscendingOrder ? "oldest first" : "newest first";
        QTest::addRow("%s, a newest row's cell", name) << order << QStringLiteral("held cell") << 0;
        QTest::addRow("%s, a newest row's id", name) << order << QStringLiteral("held id") << 0;
        QTest::addRow("%s, an older row's cell", name) << order << QStringLiteral("older cell") << 1;
        QTest::addRow("%s, an older row's id", name) << order << QStringLiteral("older id") << 1;
        QTest::addRow("%s, every entry", name) << order << QStringLiteral("entries") << 1;
        QTest::addRow("%s, another order", name) << order << QStringLiteral("sort") << 1;
        QTest::addRow("%s, the next turn of the event loop", name) << order << QStringLiteral("loop") << 1;
    }
}

// A register shown from its newest rows paints them where the whole
// register would, reads the rest once (when asked for or right after), and
// then shows every row as if it had been set whole.
void TestRegisterModel::newestRowsFirst()
{
    QFETCH(int, order);
    QFETCH(QString, ask);
    QFETCH(int, reads);
    QList<RegisterEntry> all;
    // The dates contain ties, to check that equal days keep their order. The cut at index 7 falls
    // between day 3 and day 4, so no group of equal dates is divided between the held and the
    // older entries.
    const int days[] = { 1, 1, 2, 2, 3, 3, 3, 4, 4, 5 };
    qint64 balance = 0;
    for (int i = 0; i < 10; ++i) {
        // The balance builds up as -100, -300, -600 and so on, ending at -5500. That last value is
        // what closingBalance() has to return before the older rows are read.
        balance += -100 * (i + 1);
        all.append(entry(QString::number(i), QDate(2024, 1, days[i]), QStringLiteral("P%1").arg(i), -100 * (i + 1),
            balance));
    }
    // Entries 7, 8 and 9, already carrying balances that include the seven older ones.
    const QList<RegisterEntry> newest = all.mid(7);
    const auto sortOrder = Qt::SortOrder(order);

    // The reference model gets all ten entries at once; every later check compares the partly
    // filled model with it.
    RegisterModel whole;
    whole.sort(RegisterColumn::Date, sortOrder);
    whole.setRows(all);
    RegisterModel model;
    // The order is set before the rows arrive. A sort on a partly filled model can trigger the
    // read, as the "sort" case shows, and that would spoil the count.
    model.sort(RegisterColumn::Date, sortOrder);
    int read = 0;
    // The model receives the newest rows, the full number of entries and a function that returns
    // the complete list. With the total of 10 it can report 11 rows and place the held ones
    // correctly before that function has run.
    model.setNewestRows(newest, int(all.size()), [&read, &all]() {
        ++read;
        return all;
    });
    QCOMPARE(model.rowCount(), whole.rowCount());
    QCOMPARE(model.blankRow(), whole.blankRow());
    // Oldest first, the held entries fill rows 7 to 9 and the blank row is row 10. Newest first,
    // the blank row is row 0 and they fill rows 1 to 3. olderRow is a row outside that range in
    // each order: entry 2 in the first case, entry 6 in the second.
    const int firstHeld = sortOrder == Qt::AscendingOrder ? 7 : 1;
    const int olderRow = sortOrder == Qt::AscendingOrder ? 2 : 6;
    for (int row = firstHeld; row < firstHeld + 3; ++row) {
        for (int column = 0; column < RegisterColumn::Count; ++column)
            QCOMPARE(cell(model, row, column), cell(whole, row, column));
    }
    QCOMPARE(model.closingBalance(), std::optional<qint64>(balance));
    // Row count, blank row, the held cells and the closing balance must all be answered without
    // calling the reader.
    QCOMPARE(read, 0);

    // None of these requests except the last lets the event loop run before the count is checked,
    // so a request that needs older rows has to read them within the call itself.
    if (ask == QLatin1String("held cell"))
        QCOMPARE(cell(model, firstHeld + 1, RegisterColumn::Payee), cell(whole, firstHeld + 1, RegisterColumn::Payee));
    else if (ask == QLatin1String("held id"))
        QCOMPARE(model.rowOfTransaction(QStringLiteral("8")), whole.rowOfTransaction(QStringLiteral("8")));
    else if (ask == QLatin1String("older cell"))
        QCOMPARE(cell(model, olderRow, RegisterColumn::Payee), cell(whole, olderRow, RegisterColumn::Payee));
    else if (ask == QLatin1String("older id"))
        QCOMPARE(model.rowOfTransaction(QStringLiteral("2")), whole.rowOfTransaction(QStringLiteral("2")));
    else if (ask == QLatin1String("entries"))
        QCOMPARE(model.entriesAsSet().size(), all.size());
    else if (ask == QLatin1String("sort")) {
        // Both models are sorted, so that the comparisons of payees and balances further down
        // still match row by row.
        model.sort(RegisterColumn::Payee, Qt::DescendingOrder);
        whole.sort(RegisterColumn::Payee, Qt::DescendingOrder);
    } else {
        // Here the waiting macro turns the event loop. No view was given to
        // readRestAfterPaintOf(), so the rest is read without waiting for a paint.
        QTRY_COMPARE(read, 1);
    }
    QCOMPARE(read, reads);

    // Where the count is still 0, the event loop now brings in the rest; where it is 1, nothing
    // more may be read. Both ways end at exactly one read.
    QTRY_VERIFY(model.isComplete());
    QCOMPARE(read, 1);
    QCOMPARE(payeeColumn(model), payeeColumn(whole));
    for (int row = 0; row < whole.rowCount(); ++row)
        QCOMPARE(cell(model, row, RegisterColumn::Balance), cell(whole, row, RegisterColumn::Balance));
    // Going through every row of the completed model must not call the reader again.
    QCOMPARE(read, 1);
}

// The rest of the rows, read after a write changed the ledger, is shown as
// it is now: one reset, every row of the new list.
void TestRegisterModel::newestRowsThenAChangedLedger()
{
    // Six entries on consecutive days, of which only the last two are handed over at first.
    QList<RegisterEntry> all;
    for (int i = 0; i < 6; ++i)
        all.append(entry(QString::number(i), QDate(2024, 1, 1 + i), QStringLiteral("P%1").arg(i), -100, -100 * (i + 1)));
    RegisterModel model;
    // The reader returns seven entries although the model was told six. The count given at the
    // start is provisional and the list that is read replaces it: 7 rows become 8, blank row
    // included.
    QList<RegisterEntry> later = all;
    later.append(entry(QStringLiteral("new"), QDate(2024, 2, 1), QStringLiteral("New"), -100, -700));
    model.setNewestRows(all.mid(4), int(all.size()), [&later]() { return later; });
    // Created after setNewestRows(), so a reset from that call is not counted and the one expected
    // here belongs to the completed list.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QCOMPARE(model.rowCount(), 7);
    model.completeRows();
    // The waiting comparison accepts a reset that comes during completeRows() as well as one that
    // comes in a later turn of the event loop.
    QTRY_COMPARE(resets.count(), 1);
    QCOMPARE(model.rowCount(), 8);
    QCOMPARE(payeeColumn(model).constLast(), QStringLiteral("New"));
    // Row 6 was the blank row before the read; it now holds the new entry, and the blank row has
    // moved to row 7.
    QCOMPARE(cell(model, 6, RegisterColumn::Payee), QStringLiteral("New"));
}

// The rest of one account is read after its first paint; when the next
// account is set before that read ran, the next one's rest still waits for
// a paint of its own, however soon after the first the event loop turns.
void TestRegisterModel::nextAccountWaitsForItsOwnPaint()
{
    // The two lists differ in ids, payees, dates and amounts, and each has a read counter of its
    // own, so a read meant for one account cannot pass for the other's.
    QList<RegisterEntry> first;
    QList<RegisterEntry> second;
    for (int i = 0; i < 6; ++i) {
        first.append(entry(QStringLiteral("a%1").arg(i), QDate(2024, 1, 1 + i), QStringLiteral("A"), -100, -100 * (i + 1)));
        second.append(entry(QStringLiteral("b%1").arg(i), QDate(2024, 2, 1 + i), QStringLiteral("B"), -200, -200 * (i + 1)));
    }
    QWidget view; // never shown: it paints only when told to here
    RegisterModel model;
    // Once a view is named, the rest of the rows waits for a paint of that view instead of just
    // the next turn of the event loop.
    model.readRestAfterPaintOf(&view);
    // sendEvent() delivers before it returns, so the test decides exactly when a paint happens in
    // relation to setNewestRows() and the event loop.
    const auto paint = [&view]() {
        QPaintEvent event(QRect(0, 0, 10, 10));
        QCoreApplication::sendEvent(&view, &event);
    };
    int firstReads = 0;
    int secondReads = 0;
    model.setNewestRows(first.mid(4), int(first.size()), [&]() {
        ++firstReads;
        return first;
    });
    // This paint allows the first account's rest to be read, but the event loop has not turned
    // yet, so the read is still pending when the second account arrives.
    paint();
    // The next account comes before the loop turned to read the first's rest.
    model.setNewestRows(second.mid(4), int(second.size()), [&]() {
        ++secondReads;
        return second;
    });
    // Two turns give a read left over from the first account every chance to run. Neither counter
    // may move: the first account has been replaced and the second has not been painted.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(firstReads, 0);
    QCOMPARE(secondReads, 0);
    QVERIFY(!model.isComplete());
    paint();
    QTRY_VERIFY(model.isComplete());
    QCOMPARE(secondReads, 1);
    // The first account's reader is dropped for good, not just delayed.
    QCOMPARE(firstReads, 0);
    QCOMPARE(model.rowCount(), second.size() + 1);
}

void TestRegisterModel::sortIgnoresOutOfRangeColumns()
{
    RegisterModel model;
    QSignalSpy spy(&model, &RegisterModel::sortChanged);
    // 9 lies past the last column and -1 before the first. Such a call is ignored as a whole: no
    // signal is sent, and the descending order passed with it is not taken over either.
    model.sort(9, Qt::DescendingOrder);
    model.sort(-1, Qt::DescendingOrder);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(model.sortColumn(), 0);
    QCOMPARE(model.sortOrder(), Qt::AscendingOrder);
}

void TestRegisterModel::editBufferLoadAndClear()
{
    RegisterModel model;
    model.lastDate = QStringLiteral("3/5/2024");
    model.clearEditBuffer();
    // lastDate is text in the register's own format and goes into the buffer unchanged, in place
    // of today's date.
    QCOMPARE(model.editDate, QStringLiteral("3/5/2024"));
    QVERIFY(model.editPayee.isEmpty());

    Transaction t;
    t.date = QDate(2024, 2, 9);
    t.payee = QStringLiteral("Gift");
    t.amount = 0;
    t.cleared = true;
    t.reconciled = true;
    t.categoryId = QStringLiteral("cat");
    model.loadEditBuffer(t, QStringLiteral("Presents"));
    QCOMPARE(model.editDate, QStringLiteral("2/9/2024"));
    // The buffer follows the same rule as stored cells: zero is a deposit of "0.00" with no
    // payment, and reconciled shows as "R" ahead of cleared.
    QCOMPARE(model.editDeposit, QStringLiteral("0.00"));
    QVERIFY(model.editPayment.isEmpty());
    QCOMPARE(model.editCleared, QStringLiteral("R"));
    QCOMPARE(model.editCategory, QStringLiteral("Presents"));
    QCOMPARE(model.editCategoryId, QStringLiteral("cat"));

    // Loading again with a negative amount fills Payment with "45.00" and must also empty Deposit.
    // A leftover "0.00" would leave the buffer with both columns filled.
    t.amount = -4500;
    t.reconciled = false;
    model.loadEditBuffer(t, QString());
    QCOMPARE(model.editPayment, QStringLiteral("45.00"));
    QVERIFY(model.editDeposit.isEmpty());
    QCOMPARE(model.editCleared, QStringLiteral("C"));

    // A refresh discards the buffer but keeps the last date.
    model.setRows({});
    // setRows() moves the date from the loaded "2/9/2024" back to lastDate and ends any edit; an
    // edit row of -1 means no stored row is being edited.
    QCOMPARE(model.editDate, QStringLiteral("3/5/2024"));
    QVERIFY(model.editPayment.isEmpty());
    QCOMPARE(model.editRow(), -1);
}

void TestRegisterModel::editStaysBoundToTransactionAcrossSort()
{
    RegisterModel model;
    model.setRows({ entry(QStringLiteral("a"), QDate(2024, 1, 1), QStringLiteral("Zeta"), -100),
        entry(QStringLiteral("b"), QDate(2024, 1, 2), QStringLiteral("Alpha"), -200),
        entry(QStringLiteral("c"), QDate(2024, 1, 3), QStringLiteral("Mid"), -300) });
    // An edit is tied to the entry and not to the row number. Without that, a sort in the middle
    // of an edit would show the buffer, and later save it, against another transaction.
    model.loadEditBuffer(model.rowAt(0).transaction, QString());
    model.setEditRow(0);
    model.editPayee = QStringLiteral("Zeta edited");
    QCOMPARE(model.editTransactionId(), QStringLiteral("a"));

    model.sort(RegisterColumn::Payee, Qt::AscendingOrder);
    // By payee the order is Alpha, Mid, Zeta, so the edited entry moves from row 0 to row 2. It
    // shows the buffer's text there, while row 0 shows Alpha's stored payee.
    QCOMPARE(model.editRow(), 2);
    QCOMPARE(model.rowAt(model.editRow()).transaction.id, QStringLiteral("a"));
    QCOMPARE(cell(model, 2, RegisterColumn::Payee), QStringLiteral("Zeta edited"));
    QCOMPARE(cell(model, 0, RegisterColumn::Payee), QStringLiteral("Alpha"));

    model.sort(RegisterColumn::Date, Qt::DescendingOrder);
    QCOMPARE(model.rowAt(model.editRow()).transaction.id, QStringLiteral("a"));
    // Newest first gives blank, c, b, a, which puts the edited entry on row 3.
    QCOMPARE(model.editRow(), 3);

    // The opening-balance row has no id and is still followed.
    RegisterEntry opening = entry(QString(), QDate(2023, 12, 31), QStringLiteral("Opening Balance"), 100);
    model.setRows({ opening, entry(QStringLiteral("x"), QDate(2024, 1, 1), QStringLiteral("X"), -1) });
    const int openingRow = 2; // newest first: blank, X, opening
    QVERIFY(model.rowAt(openingRow).transaction.id.isEmpty());
    model.setEditRow(openingRow);
    model.sort(RegisterColumn::Date, Qt::AscendingOrder);
    // Oldest first, the opening row moves from row 2 to row 0. Its id is empty, so the edit cannot
    // be followed by looking up the id alone.
    QCOMPARE(model.editRow(), 0);
}

void TestRegisterModel::setDataWritesBufferOnlyForEditRole()
{
    RegisterModel model;
    model.setRows({ entry(QStringLiteral("a"), QDate(2024, 1, 1), QStringLiteral("A"), -100) });
    // A role other than the edit role is refused with false and leaves the buffer untouched.
    QVERIFY(!model.setData(model.index(0, RegisterColumn::Memo), QStringLiteral("x"), Qt::DisplayRole));
    QVERIFY(model.editMemo.isEmpty());
    // The row in the index does not choose a target: the text goes to the model's single buffer
    // and never into the stored entry. With no edit row set, the blank row is the one that shows
    // it.
    QVERIFY(model.setData(model.index(0, RegisterColumn::Memo), QStringLiteral("note"), Qt::EditRole));
    QCOMPARE(model.editMemo, QStringLiteral("note"));
    // The stored row still shows its own memo; the blank row the buffer.
    QVERIFY(cell(model, 0, RegisterColumn::Memo).isEmpty());
    QCOMPARE(cell(model, 1, RegisterColumn::Memo), QStringLiteral("note"));
}

void TestRegisterModel::twoLineMode()
{
    RegisterModel model;
    // The model is empty, so row 0 is the blank row throughout this test.
    QVERIFY(model.data(model.index(0, RegisterColumn::Payee), Qt::BackgroundRole).isValid());
    model.setTwoLineMode(true);
    QCOMPARE(
        model.headerData(RegisterColumn::Payee, Qt::Horizontal).toString(), QStringLiteral("Payee / Memo"));
    // In two-line mode the model gives no background for the cell, and the payee header names both
    // fields. The placeholder stays plain "Payee", so the header text and the placeholder have to
    // be kept apart.
    QVERIFY(!model.data(model.index(0, RegisterColumn::Payee), Qt::BackgroundRole).isValid());
    QCOMPARE(cell(model, 0, RegisterColumn::Payee), QStringLiteral("Payee"));
    model.setTwoLineMode(false);
    QCOMPARE(model.headerData(RegisterColumn::Payee, Qt::Horizontal).toString(), QStringLiteral("Payee"));
    QVERIFY(!model.headerData(RegisterColumn::Payee, Qt::Vertical).isValid());
}

void TestRegisterModel::yenAmounts()
{
    RegisterModel model;
    // Yen has no smaller unit, so the stored integer is the whole amount: -1500 shows as "1,500",
    // where dollars would give "15.00".
    model.setCurrency(Currency::JPY);
    model.setRows({ entry(QStringLiteral("y"), QDate(2024, 1, 1), QStringLiteral("Ramen"), -1500, 98500) });
    QCOMPARE(cell(model, 0, RegisterColumn::Payment), QStringLiteral("1,500"));
    QCOMPARE(cell(model, 0, RegisterColumn::Balance), QStringLiteral("98,500"));
}

void TestRegisterModel::parseDates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("expected");
    QTest::newRow("plain") << QStringLiteral("3/7/2024") << QDate(2024, 3, 7);
    QTest::newRow("padded") << QStringLiteral("03/05/2024") << QDate(2024, 3, 5);
    QTest::newRow("yy 24") << QStringLiteral("3/5/24") << QDate(2024, 3, 5);
    // Two-digit years 00 to 49 belong to the 2000s and 50 to 99 to the 1900s. February 29 of year
    // 00 is valid only because 2000 was a leap year and 1900 was not, so the century has to be
    // settled before the day is checked.
    QTest::newRow("yy 00 leap") << QStringLiteral("2/29/00") << QDate(2000, 2, 29);
    QTest::newRow("yy 49") << QStringLiteral("12/31/49") << QDate(2049, 12, 31);
    QTest::newRow("yy 50") << QStringLiteral("1/1/50") << QDate(1950, 1, 1);
    QTest::newRow("yy 99") << QStringLiteral("07/04/99") << QDate(1999, 7, 4);
    // A year has two or four digits; three are refused rather than taken as the year 202. A failed
    // parse gives a null QDate.
    QTest::newRow("three digit year") << QStringLiteral("3/5/202") << QDate();
    QTest::newRow("no day") << QStringLiteral("2/30/2024") << QDate();
    QTest::newRow("letters") << QStringLiteral("tomorrow") << QDate();
}

void TestRegisterModel::parseDates()
{
    QFETCH(QString, text);
    QFETCH(QDate, expected);
    QCOMPARE(parseRegisterDate(text), expected);
}

void TestRegisterModel::parseAmounts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("currency");
    QTest::addColumn<int>("error");
    QTest::addColumn<qint64>("amount");
    // The enums travel through the table as int and are cast back in parseAmounts().
    const int usd = int(Currency::USD);
    const int jpy = int(Currency::JPY);
    const int ok = int(AmountParseError::None);
    const int nan = int(AmountParseError::NotANumber);
    QTest::newRow("plain") << QStringLiteral("45") << usd << ok << qint64(4500);
    QTest::newRow("grouped symbol") << QStringLiteral("$1,234.56") << usd << ok << qint64(123456);
    QTest::newRow("negative") << QStringLiteral("-5") << usd << ok << qint64(-500);
    QTest::newRow("leading point") << QStringLiteral(".5") << usd << ok << qint64(50);
    QTest::newRow("zero") << QStringLiteral("0.00") << usd << ok << qint64(0);
    // Half a cent is rounded up to 1 in dollars, while a fraction of a yen, further down, is an
    // error and not rounded.
    QTest::newRow("half cent rounds up") << QStringLiteral("0.005") << usd << ok << qint64(1);
    QTest::newRow("letters") << QStringLiteral("abc") << usd << nan << qint64(0);
    QTest::newRow("trailing letters") << QStringLiteral("12x") << usd << nan << qint64(0);
    QTest::newRow("two points") << QStringLiteral("1.2.3") << usd << nan << qint64(0);
    QTest::newRow("euro sign in USD") << QStringLiteral("\u20AC5.00") << usd << nan << qint64(0);
    // A separator must stand in front of a group of three digits. "12,34" is refused, so a decimal
    // comma is not read as 1234.
    QTest::newRow("bad grouping") << QStringLiteral("12,34") << usd << nan << qint64(0);
    QTest::newRow("exponent") << QStringLiteral("1e5") << usd << nan << qint64(0);
    // A million million dollars is 100000000000000 cents, one more than the largest accepted
    // amount tested below.
    QTest::newRow("too large") << QStringLiteral("1000000000000") << usd << int(AmountParseError::OutOfRange)
                               << qint64(0);
    // This many digits would not fit in a qint64 even as whole dollars. It still has to be
    // reported as out of range, not as something that is no number.
    QTest::newRow("huge") << QStringLiteral("99999999999999999999999") << usd
                          << int(AmountParseError::OutOfRange) << qint64(0);
    QTest::newRow("largest") << QStringLiteral("999,999,999,999.99") << usd << ok << qint64(99999999999999);
    QTest::newRow("yen whole") << QStringLiteral("\u00A51,500") << jpy << ok << qint64(1500);
    // Decimals are accepted for yen as long as they are all zero; "1500.50" fails with an error of
    // its own.
    QTest::newRow("yen zero decimals") << QStringLiteral("1500.00") << jpy << ok << qint64(1500);
    QTest::newRow("yen fraction") << QStringLiteral("1500.50") << jpy
                                  << int(AmountParseError::TooManyDecimals) << qint64(0);
}

void TestRegisterModel::parseAmounts()
{
    QFETCH(QString, text);
    QFETCH(int, currency);
    QFETCH(int, error);
    QFETCH(qint64, amount);
    // The parsed amount is compared only when the parse succeeds. For failing rows the error code
    // is checked and the output value is left open.
    qint64 parsed = 0;
    QCOMPARE(int(parseRegisterAmount(text, Currency(currency), &parsed)), error);
    if (error == int(AmountParseError::None))
        QCOMPARE(parsed, amount);
}

// One test creates a QWidget, which needs a QApplication, so the variant of this macro without a
// GUI would not do. The moc file is included below because the Q_OBJECT class is declared in this
// source file and not in a header.
QTEST_MAIN(TestRegisterModel)
#include "tst_registermodel.moc"
