#include "BenchRegistry.h"

#include <utility>

std::vector<BenchOperation> &benchOperations()
{
    static std::vector<BenchOperation> operations;
    return operations;
}

BenchRegistrar::BenchRegistrar(const char *name, BenchFunction run, int order)
{
    benchOperations().push_back({ QString::fromLatin1(name), std::move(run), order });
}
