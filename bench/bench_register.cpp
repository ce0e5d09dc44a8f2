// The register: loading an account into the register model, re-sorting it,
// and the reload that follows saving one row. Built when the widgets layer
// links into the benchmark (see CMakeLists.txt).

#ifdef TALLYWORTH_BENCH_REGISTER

#include "BenchHarness.h"
#include "BenchRegistry.h"

#include "Database.h"
#include "RegisterEntries.h"
#include "RegisterModel.h"
#include "Transaction.h"
#include "TransactionRepository.h"

#include <QDateTime>
#include <QUuid>

#include <cstdio>

namespace {

void fail(const char *what)
{
    std::fprintf(stderr, "%s failed\n", what);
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

const BenchRegistrar registerOpen(
    "register_open",
    [](BenchHarness &h) {
        Database *db = h.openPopulated();
        if (!db)
            return fail("register_open set-up");
        TransactionRepository repository(db);
        RegisterModel model;
        h.measure([&] {
            model.setRows(repository.registerEntries(h.ledger().largestAccountId()));
            if (touchFirstScreen(model) == 0)
                fail("register_open");
        });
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
        Database *db = h.openPopulated();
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
        repository.softDelete(t.id);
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
            if (touchFirstScreen(model) == 0 || model.isComplete())
                fail("register_first_paint");
        });
        model.completeRows();
    },
    44);

} // namespace

#endif
