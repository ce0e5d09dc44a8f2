// tallyworth_bench [N] [--runs R] [--only NAME[,NAME...]] [--dump-sql DIR]
// Prints one line per operation: name, N, median milliseconds of R runs.

#include "BenchHarness.h"
#include "BenchRegistry.h"
#include "SqlDump.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QStringList>

#include <algorithm>
#include <cstdio>

namespace {

int usage()
{
    std::fprintf(stderr, "usage: tallyworth_bench [N] [--runs R] [--only NAME[,NAME...]] [--dump-sql DIR]\n");
    return 2;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Keep the figures readable: migrations log at info level.
    if (!qEnvironmentVariableIsSet("QT_LOGGING_RULES"))
        QLoggingCategory::setFilterRules(QStringLiteral("*.info=false"));
    int size = 100000;
    int runs = 5;
    QStringList only;
    QString dumpDir;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        bool ok = true;
        if (arg == QLatin1String("--runs") && i + 1 < args.size())
            runs = args.at(++i).toInt(&ok);
        else if (arg == QLatin1String("--only") && i + 1 < args.size())
            only = args.at(++i).split(QLatin1Char(','), Qt::SkipEmptyParts);
        else if (arg == QLatin1String("--dump-sql") && i + 1 < args.size())
            dumpDir = args.at(++i);
        else if (!arg.startsWith(QLatin1Char('-')))
            size = arg.toInt(&ok);
        else
            return usage();
        if (!ok || size < 1 || runs < 1)
            return usage();
    }

    BenchHarness harness(size, runs);
    if (!dumpDir.isEmpty())
        return writeSqlDump(harness, dumpDir) ? 0 : 1;

    std::vector<BenchOperation> operations = benchOperations();
    std::stable_sort(operations.begin(), operations.end(),
        [](const BenchOperation &a, const BenchOperation &b) { return a.order < b.order; });

    std::printf("# operation N median_ms (runs=%d)\n", runs);
    std::fflush(stdout);
    for (const BenchOperation &operation : operations) {
        if (!only.isEmpty() && !only.contains(operation.name))
            continue;
        std::vector<double> times;
        for (int run = 0; run < runs; ++run) {
            harness.startRun();
            QElapsedTimer timer;
            timer.start();
            operation.run(harness);
            times.push_back(harness.runMilliseconds(static_cast<double>(timer.nsecsElapsed()) / 1e6));
        }
        std::printf("%s %d %.1f\n", qPrintable(operation.name), size, median(times));
        std::fflush(stdout);
    }
    harness.closeDatabase();
    return 0;
}
