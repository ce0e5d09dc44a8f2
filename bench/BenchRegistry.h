#pragma once

#include <QMap>
#include <QString>

#include <functional>
#include <vector>

class BenchHarness;

// One benchmark operation. The harness calls it once per run; the operation
// does its own set-up and wraps the part to measure in BenchHarness::measure.
using BenchFunction = std::function<void(BenchHarness &)>;

struct BenchOperation
{
    QString name;
    BenchFunction run;
    int order = 100; // lower runs first; equal orders keep registration order
};

std::vector<BenchOperation> &benchOperations();

// Registers an operation from a file of its own:
//   static const BenchRegistrar registrar("import_qif", [](BenchHarness &h) { ... });
struct BenchRegistrar
{
    BenchRegistrar(const char *name, BenchFunction run, int order = 100);
};

// Reports an operation that did not do its work; the benchmark then ends
// with a non-zero status.
void benchFailed(const char *what);
int benchFailures();

// The median time of an operation's runs and the medians of its notes.
struct BenchResult
{
    bool ran = false; // false when the operation measured nothing (skipped)
    double medianMs = 0;
    QMap<QString, double> notes;
};

BenchResult runBenchOperation(BenchHarness &harness, const BenchOperation &operation);
const BenchOperation *findBenchOperation(const QString &name);
double medianOf(std::vector<double> values);
