/*
 * Keeps the list of benchmark operations and runs one of them as often as the harness asks.
 * Registrars append to a shared list, findBenchOperation looks a name up in it, and
 * runBenchOperation turns the runs into median time and notes. Failures go into a separate counter
 * that benchFailures reads at any time.
 */
#include "BenchRegistry.h"

#include "BenchHarness.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace {

int &failures()
{
    static int count = 0;
    return count;
}

} // namespace

std::vector<BenchOperation> &benchOperations()
{
    // Built on first use, so a static registrar in another file can append before main starts,
    // whatever the order of static construction.
    static std::vector<BenchOperation> operations;
    return operations;
}

BenchRegistrar::BenchRegistrar(const char *name, BenchFunction run, int order)
{
    benchOperations().push_back({ QString::fromLatin1(name), std::move(run), order });
}

void benchFailed(const char *what)
{
    std::fprintf(stderr, "%s failed\n", what);
    ++failures();
}

int benchFailures()
{
    return failures();
}

double medianOf(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    // An even count averages the middle two: 1, 2, 4, 9 gives 3.
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

const BenchOperation *findBenchOperation(const QString &name)
{
    for (const BenchOperation &operation : benchOperations()) {
        if (operation.name == name)
            return &operation;
    }
    // A pointer returned above stays good only until another registration grows the vector.
    return nullptr;
}

BenchResult runBenchOperation(BenchHarness &harness, const BenchOperation &operation)
{
    BenchResult result;
    std::vector<double> times;
    QMap<QString, std::vector<double>> notes;
    for (int run = 0; run < harness.runs(); ++run) {
        harness.startRun();
        QElapsedTimer timer;
        timer.start();
        operation.run(harness);
        const double wholeMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        // A skipped run adds neither time nor notes.
        if (harness.skipped())
            continue;
        times.push_back(harness.runMilliseconds(wholeMs));
        const QMap<QString, std::vector<double>> runNotes = harness.takeNotes();
        for (auto it = runNotes.begin(); it != runNotes.end(); ++it)
            notes[it.key()].insert(notes[it.key()].end(), it.value().begin(), it.value().end());
    }
    result.ran = !times.empty();
    result.medianMs = medianOf(times);
    for (auto it = notes.begin(); it != notes.end(); ++it)
        result.notes.insert(it.key(), medianOf(it.value()));
    return result;
}
