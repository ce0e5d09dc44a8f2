// The register: opening an account in the register screen, loading it into
// the register model, re-sorting it, and the reload that follows saving one
// row. Built when the widgets layer
// links into the benchmark (see CMakeLists.txt).

#ifdef TALLYWORTH_BENCH_REGISTER

#include "BenchHarness.h"
#include "BenchRegistry.h"

#include "AppState.h"
#include "Database.h"
#include "RegisterEntries.h"
#include "RegisterModel.h"
#include "RegisterScreen.h"
#include "RegisterTableView.h"
#include "Transaction.h"
#include "TransactionRepository.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QSqlDatabase>
#include <QUuid>

#include <cstdio>

namespace {

void fail(const char *what)
{
    benchFailed(what);
}

// What the first paint asks of the model: the display texts of one screen
// of rows at the end where the register opens.
int touchFirstScreen(const RegisterModel &model)
{
    int chars = 0;
    const int last = model.rowCount() - 1;
    for (int row = qMax(0, last - 40); row <= last; ++row) {
        for (int column = 0; column < RegisterColumn::Count; ++column)
            chars += model.data(model.index(row, column), Qt::DisplayRole).toString().size();
    }
    return chars;
}

// Counts the paints of one widget; with a clock set, also notes when the
// next paint began.
class PaintCounter final : public QObject
{
public:
    using QObject::QObject;
    int paints = 0;
    const QElapsedTimer *clock = nullptr;
    qint64 paintedAtNs = -1;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            if (clock && paintedAtNs < 0)
                paintedAtNs = clock->nsecsElapsed();
        }
        return QObject::eventFilter(watched, event);
    }
};

// Runs the event loop until the widget has painted once more (or ten seconds
// went by, which fails the operation).
bool waitForPaint(const PaintCounter &counter)
{
    const int before = counter.paints;
    QElapsedTimer timer;
    timer.start();
    while (counter.paints == before) {
        if (timer.elapsed() > 10000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// An account opened in the register as the user sees it: the register screen
// of the program (offscreen), showing a small account; timed from choosing
// the largest one until its rows' first paint begins.
const BenchRegistrar registerOpen(
    "register_open",
    [](BenchHarness &h) {
        const QString source = h.populatedPath();
        h.closeDatabase();
        const QString folder = h.freshDataDirectory();
        if (source.isEmpty() || !QFile::copy(source, folder + QStringLiteral("/tallyworth.db")))
            return fail("register_open set-up");
        {
            AppState state;
            if (!state.initialize())
                return fail("register_open set-up");
            RegisterScreen screen(&state);
            PaintCounter counter;
            screen.table()->viewport()->installEventFilter(&counter);
            screen.resize(1300, 800);
            screen.show();
            screen.setAccount(h.ledger().accounts().back().id);
            if (!waitForPaint(counter))
                return fail("register_open set-up");
            // Timed until the paint begins: the event loop that delivers it
            // goes on to read the rest of the register, which comes after.
            QElapsedTimer clock;
            counter.clock = &clock;
            clock.start();
            screen.setAccount(h.ledger().largestAccountId());
            const bool painted = waitForPaint(counter);
            h.addMeasured(static_cast<double>(counter.paintedAtNs) / 1e6);
            if (!painted || screen.table()->model()->rowCount() < h.size() / 2)
                fail("register_open");
        }
        QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
    },
    40);

const BenchRegistrar registerModelReset(
    "register_model_reset",
    [](BenchHarness &h) {
        Database *db = h.openPopulated();
        if (!db)
            return fail("register_model_reset set-up");
        TransactionRepository repository(db);
        const QList<RegisterEntry> entries = repository.registerEntries(h.ledger().largestAccountId());
        RegisterModel model;
        h.measure([&] {
            model.setRows(entries);
            if (touchFirstScreen(model) == 0)
                fail("register_model_reset");
        });
    },
    41);

const BenchRegistrar registerSort(
    "register_sort_payee",
    [](BenchHarness &h) {
        Database *db = h.openPopulated();
        if (!db)
            return fail("register_sort_payee set-up");
        TransactionRepository repository(db);
        RegisterModel model;
        model.setRows(repository.registerEntries(h.ledger().largestAccountId()));
        h.measure([&] {
            model.sort(RegisterColumn::Payee, Qt::AscendingOrder);
            touchFirstScreen(model);
            model.sort(RegisterColumn::Date, Qt::AscendingOrder);
        });
    },
    42);

const BenchRegistrar registerSaveRow(
    "register_save_row",
    [](BenchHarness &h) {
        // The saved row would change the shared ledger (and with it every
        // later figure and count), so the row goes into a copy.
        Database *db = h.openPopulatedCopy();
        if (!db)
            return fail("register_save_row set-up");
        TransactionRepository repository(db);
        const QString account = h.ledger().largestAccountId();
        RegisterModel model;
        model.setRows(repository.registerEntries(account));
        Transaction t;
        t.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        t.accountId = account;
        t.date = QDate(2030, 1, 1);
        t.payee = QStringLiteral("Bench payee");
        t.amount = -1234;
        t.createdAt = QDateTime::currentDateTimeUtc();
        t.updatedAt = t.createdAt;
        // Saving one row as the register screen does: one insert, then the
        // shown rows take the new row and their balances in memory.
        RegisterEntry entry;
        entry.transaction = t;
        const qint64 startingBalance = h.ledger().accounts().front().startingBalance;
        h.measure([&] {
            if (!repository.insert(t))
                fail("register_save_row");
            model.updateEntries(
                [&](QList<RegisterEntry> &rows) { RegisterEntries::store(rows, entry, startingBalance); });
            touchFirstScreen(model);
        });
        h.closeDatabase();
    },
    43);

// Opening an account the way the register screen does: the newest rows read
// and the first screen painted from them; the rest is read afterwards
// (register_first_paint_rest times that part on its own).
const BenchRegistrar registerFirstPaint(
    "register_first_paint",
    [](BenchHarness &h) {
        Database *db = h.openPopulated();
        if (!db)
            return fail("register_first_paint set-up");
        TransactionRepository repository(db);
        const QString account = h.ledger().largestAccountId();
        RegisterModel model;
        h.measure([&] {
            const TransactionRepository::RegisterTail tail = repository.registerTail(account, 300);
            model.setNewestRows(
                tail.entries, tail.total, [&repository, &account]() { return repository.registerEntries(account); });
            // A small ledger's largest account fits in the first rows read.
            const bool restLeft = tail.total > tail.entries.size();
            if (touchFirstScreen(model) == 0 || model.isComplete() != !restLeft)
                fail("register_first_paint");
        });
        model.completeRows();
    },
    44);

} // namespace

#endif
