#pragma once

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
