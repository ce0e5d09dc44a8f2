// tallyworth_bench [N] [--runs R] [--only NAME[,NAME...]] [--dump-sql DIR] [--check]
// Prints one line per operation: name, N, median milliseconds of R runs, and
// a comment line per further figure of an operation (its memory). Ends with
// status 1 when an operation failed. --check measures the references in the
// same run and compares each figure with its target (see Check.h).

#include "BenchHarness.h"
#include "BenchRegistry.h"
#include "Check.h"
#include "SqlDump.h"

#ifdef TALLYWORTH_BENCH_REGISTER
#include <QApplication>
#else
#include <QCoreApplication>
#endif
#include <QDir>
#include <QLoggingCategory>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

int usage()
{
    std::fprintf(stderr,
        "usage: tallyworth_bench [N] [--runs R] [--only NAME[,NAME...]] [--dump-sql DIR] [--check]\n");
    return 2;
}

// tallyworth_bench --peak-memory-of PROGRAM: runs PROGRAM and writes
// "started" before and "peak_rss_kb K" after it. A child's peak resident
// memory counts the memory of the process it was started from until it runs
// the program, so the benchmark, large by then, starts the program through
// this process while it is still small.
int runForPeakMemory(char *program)
{
    std::fputs("started\n", stdout);
    std::fflush(stdout);
    const pid_t child = fork();
    if (child < 0)
        return 1;
    if (child == 0) {
        char *args[] = { program, nullptr };
        execv(program, args);
        _exit(127);
    }
    int status = 0;
    rusage usage {};
    if (wait4(child, &status, 0, &usage) != child)
        return 1;
    std::printf("peak_rss_kb %ld\n", usage.ru_maxrss);
    std::fflush(stdout);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 3 && std::strcmp(argv[1], "--peak-memory-of") == 0)
        return runForPeakMemory(argv[2]);
    // The program's screens are drawn offscreen, and its settings go to a
    // folder of the benchmark's own.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QDir(home.path()).filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", QDir(home.path()).filePath(QStringLiteral("share")).toUtf8());
#ifdef TALLYWORTH_BENCH_REGISTER
    QApplication app(argc, argv);
#else
    QCoreApplication app(argc, argv);
#endif
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home.path());
    // Keep the figures readable: migrations log at info level.
    if (!qEnvironmentVariableIsSet("QT_LOGGING_RULES"))
        QLoggingCategory::setFilterRules(QStringLiteral("*.info=false"));
    int size = 100000;
    int runs = 5;
    bool check = false;
    QStringList only;
    QString dumpDir;
    QString ledgerFile;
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
        else if (arg == QLatin1String("--ledger") && i + 1 < args.size())
            ledgerFile = args.at(++i); // a populated ledger of N rows, for the check's own processes
        else if (arg == QLatin1String("--check"))
            check = true;
        else if (!arg.startsWith(QLatin1Char('-')))
            size = arg.toInt(&ok);
        else
            return usage();
        if (!ok || size < 1 || runs < 1)
            return usage();
    }

    int status = 0;
    {
        BenchHarness harness(size, runs);
        if (!ledgerFile.isEmpty())
            harness.usePopulatedFile(ledgerFile);
        if (!dumpDir.isEmpty())
            return writeSqlDump(harness, dumpDir) ? 0 : 1;
        if (check) {
            status = runCheck(harness);
        } else {
            std::vector<BenchOperation> operations = benchOperations();
            std::stable_sort(operations.begin(), operations.end(),
                [](const BenchOperation &a, const BenchOperation &b) { return a.order < b.order; });
            harness.setRunsAlone(only.size() == 1);

            std::printf("# operation N median_ms (runs=%d)\n", runs);
            std::fflush(stdout);
            for (const BenchOperation &operation : operations) {
                if (!only.isEmpty() && !only.contains(operation.name))
                    continue;
                const BenchResult result = runBenchOperation(harness, operation);
                if (!result.ran) {
                    std::fflush(stdout);
                    continue;
                }
                std::printf("%s %d %.1f\n", qPrintable(operation.name), size, result.medianMs);
                for (auto it = result.notes.begin(); it != result.notes.end(); ++it)
                    std::printf("# %s %s %.1f\n", qPrintable(operation.name), qPrintable(it.key()), it.value());
                std::fflush(stdout);
            }
        }
        harness.closeDatabase();
    }
    return benchFailures() > 0 ? 1 : status;
}
