/*
 * Runs the operations that have targets, finds a reference for each and prints a verdict per row.
 * Figures come by three routes: runs in this process kept in a cache, rounds that alternate with
 * the sqlite3 shell, and rounds of child benchmark processes. All rows end in printRow or
 * absolute, which set one shared failure flag that becomes the exit status. The ledger file is
 * shared with the shell and the children, so the harness closes its database before either of them
 * opens it.
 */
#include "Check.h"

#include "BenchHarness.h"
#include "BenchRegistry.h"
#include "SqlDump.h"
#include "SqliteShell.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace {

// A figure of an operation: its time, or one of its notes.
struct Figure
{
    // Tells a real zero from a figure that could not be taken; a default Figure is unmeasured.
    bool measured = false;
    double value = 0;
};

// A figure and its reference timed in turns: the median of each, and the
// median of the rounds' own ratios, which a slow spell of the machine that
// lasts a round moves least.
struct InTurns
{
    Figure figure;
    Figure reference;
    double ratio = 0;
};

// Pairs the two lists by index, so both must be in round order. Figures 10, 40, 12 against
// references 10, 20, 8 give ratios 1, 2, 1.5 and a result of 1.5, while the medians 12 and 10
// alone would give 1.2.
InTurns inTurns(const std::vector<double> &figures, const std::vector<double> &references)
{
    std::vector<double> ratios;
    for (size_t i = 0; i < figures.size() && i < references.size(); ++i) {
        if (references[i] > 0)
            ratios.push_back(figures[i] / references[i]);
    }
    // A round whose reference is zero or absent has no ratio, and one such round leaves the whole
    // comparison unmeasured.
    if (ratios.empty() || ratios.size() != figures.size())
        return {};
    return { Figure { true, medianOf(figures) }, Figure { true, medianOf(references) }, medianOf(ratios) };
}

class Check final
{
public:
    explicit Check(BenchHarness &h) : m_h(h) { }

    int run();

private:
    Figure time(const QString &operation);
    Figure note(const QString &operation, const QString &key);
    // The operation in a benchmark process of its own, on the same ledger
    // file: what the process holds belongs to that operation alone.
    BenchResult runAlone(const QString &operation, int runs);
    // The operation and its reference, each alone, in turns: one run of
    // each per round, the median of the rounds.
    InTurns aloneInTurns(const QString &operation, const QString &reference);
    // One more run of the operation, whose SQL is kept; empty when it ran none.
    QStringList statementsOf(const QString &operation);
    // The operation and the shell running its statements, timed in turns
    // round after round: a slow spell of the machine falls on both rather
    // than on one of them. Short figures move most with such spells.
    InTurns timedInTurns(const QString &operation);
    Figure shellInserts();
    Figure shellVacuumInto();

    void row(const QString &name, const Figure &figure, const QString &unit, const QString &referenceName,
        const Figure &reference, double target);
    void row(const QString &name, const InTurns &figures, const QString &unit, const QString &referenceName,
        double target);
    void printRow(const QString &name, const Figure &figure, const QString &unit, const QString &referenceName,
        const Figure &reference, bool measured, double ratio, double target);
    void absolute(const QString &name, const Figure &figure, const QString &unit, double limit);

    BenchHarness &m_h;
    // Results by operation name, filled by time() and aloneInTurns(). Later rows and the closing
    // memory lines read them without running the operation again.
    QMap<QString, BenchResult> m_results;
    QTemporaryDir m_work;
    // Only ever goes from false to true, so a later pass cannot hide an earlier miss.
    bool m_failed = false;
};

// Runs the operation on the first request and answers from m_results afterwards. A result that did
// not run is kept too, so an unknown or skipped operation is not tried again.
Figure Check::time(const QString &operation)
{
    if (!m_results.contains(operation)) {
        const BenchOperation *found = findBenchOperation(operation);
        BenchResult result = found ? runBenchOperation(m_h, *found) : BenchResult();
        // A short operation is timed over more runs: one busy moment of the
        // machine moves a median of few short runs a long way.
        if (result.ran && result.medianMs < 50) {
            // With 3 runs set, an operation with a median of 20 ms is measured again over 15, and
            // the second result replaces the first. The old count is put back because the harness
            // is shared with the operations that follow.
            const int runs = m_h.runs();
            m_h.setRuns(runs * 5);
            result = runBenchOperation(m_h, *found);
            m_h.setRuns(runs);
        }
        m_results.insert(operation, result);
    }
    const BenchResult &result = m_results[operation];
    return { result.ran, result.medianMs };
}

Figure Check::note(const QString &operation, const QString &key)
{
    // Called for its effect of filling m_results; the returned time is not needed.
    time(operation);
    const BenchResult &result = m_results[operation];
    // A note the operation did not leave counts as unmeasured, although value() gives 0 for it.
    return { result.ran && result.notes.contains(key), result.notes.value(key) };
}

BenchResult Check::runAlone(const QString &operation, int runs)
{
    BenchResult result;
    // The path is asked for before the close, and the close comes before the child starts, so this
    // process does not hold the ledger open while the child works on it.
    const QString ledger = m_h.populatedPath();
    m_h.closeDatabase();
    QProcess bench;
    // The child's errors go straight to this process's error stream; its standard output stays
    // apart for the parsing below.
    bench.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    bench.start(QCoreApplication::applicationFilePath(),
        { QString::number(m_h.size()), QStringLiteral("--runs"), QString::number(runs),
            QStringLiteral("--only"), operation, QStringLiteral("--ledger"), ledger });
    // The wait has no time limit, since a run on a large ledger may take long. A child that ends
    // with a non-zero status gives no figures at all, even if it printed some.
    if (bench.waitForStarted() && bench.waitForFinished(-1) && bench.exitStatus() == QProcess::NormalExit
        && bench.exitCode() == 0) {
        const QList<QByteArray> lines = bench.readAllStandardOutput().split('\n');
        for (const QByteArray &line : lines) {
            // Splits at each single space, so the word count tells the kinds of line apart. Three
            // words starting with the operation carry its time in the last one; "# import_csv
            // peak_rss_mb 120" has four and becomes the note peak_rss_mb = 120. Other lines are
            // passed over.
            const QList<QByteArray> words = line.split(' ');
            if (words.size() == 3 && words.at(0) == operation.toUtf8()) {
                result.ran = true;
                result.medianMs = words.at(2).toDouble();
            } else if (words.size() == 4 && words.at(0) == "#" && words.at(1) == operation.toUtf8()) {
                result.notes.insert(QString::fromUtf8(words.at(2)), words.at(3).toDouble());
            }
        }
    } else {
        std::fprintf(stderr, "%s in a process of its own failed\n", qPrintable(operation));
    }
    return result;
}

InTurns Check::aloneInTurns(const QString &operation, const QString &reference)
{
    std::vector<double> figures;
    std::vector<double> references;
    QMap<QString, std::vector<double>> notes;
    for (int round = 0; round < m_h.runs(); ++round) {
        // One run per child, the operation first and its reference right after, so both meet about
        // the same load.
        const BenchResult figure = runAlone(operation, 1);
        const BenchResult base = runAlone(reference, 1);
        // One failed child gives up the whole comparison, and nothing is stored in m_results.
        if (!figure.ran || !base.ran)
            return {};
        figures.push_back(figure.medianMs);
        references.push_back(base.medianMs);
        for (auto it = figure.notes.begin(); it != figure.notes.end(); ++it)
            notes[it.key()].push_back(it.value());
    }
    BenchResult result;
    result.ran = true;
    result.medianMs = medianOf(figures);
    for (auto it = notes.begin(); it != notes.end(); ++it)
        result.notes.insert(it.key(), medianOf(it.value()));
    // Stored under the operation's name for run(), which prints the memory notes of the imports at
    // the end.
    m_results.insert(operation, result);
    QString rounds;
    for (size_t i = 0; i < figures.size(); ++i)
        rounds += QStringLiteral(" %1/%2").arg(figures[i], 0, 'f', 0).arg(references[i], 0, 'f', 0);
    std::printf("# %s rounds, ms against %s:%s\n", qPrintable(operation), qPrintable(reference), qPrintable(rounds));
    return inTurns(figures, references);
}

// Calls the operation directly instead of through runBenchOperation, because only its SQL is
// wanted and the time is thrown away. It still needs startRun() first, as a timed run does.
QStringList Check::statementsOf(const QString &operation)
{
    const BenchOperation *found = findBenchOperation(operation);
    if (!found)
        return {};
    QStringList statements;
    m_h.startRun();
    m_h.captureStatements(&statements);
    found->run(m_h);
    // The harness was given the address of a local list, so it has to let go of it before this
    // method returns.
    m_h.captureStatements(nullptr);
    return statements;
}

InTurns Check::timedInTurns(const QString &operation)
{
    const BenchOperation *found = findBenchOperation(operation);
    const QStringList statements = statementsOf(operation);
    // An operation that ran no SQL leaves the shell nothing to repeat, so there is no reference to
    // compare with.
    if (!found || statements.isEmpty())
        return {};
    const int runs = m_h.runs();
    // A first run warms the caches and tells how many runs make a round.
    m_h.setRuns(1);
    const BenchResult first = runBenchOperation(m_h, *found);
    // A first run of 12 ms makes rounds of 5 timed runs, whose median is the round's figure; one
    // of 80 ms makes rounds of a single run.
    const int roundRuns = first.ran && first.medianMs < 50 ? 5 : 1;
    std::vector<double> figures;
    std::vector<double> references;
    for (int round = 0; first.ran && round < runs; ++round) {
        // The shell's turn closed the ledger: a run that opens it again
        // and fills the page cache comes before the timed ones, as the
        // shell's own repeats of the statements warm its cache.
        m_h.setRuns(1);
        // The result is dropped on purpose: this run pays for opening the ledger.
        runBenchOperation(m_h, *found);
        m_h.setRuns(roundRuns);
        const BenchResult result = runBenchOperation(m_h, *found);
        const QString path = m_h.populatedPath();
        // The shell opens the same file next, so the connection is closed first; the path is taken
        // before that.
        m_h.closeDatabase();
        const double shellMs = SqliteShell::statementsMs(path, statements);
        // Leaves the loop rather than the method, so that the harness gets its number of runs back
        // below.
        if (!result.ran || shellMs < 0)
            break;
        figures.push_back(result.medianMs);
        references.push_back(shellMs);
    }
    m_h.setRuns(runs);
    // Too few rounds means that one broke off, and the rounds before it are not used on their own.
    if (figures.size() != size_t(runs))
        return {};
    return inTurns(figures, references);
}

Figure Check::shellInserts()
{
    const QString dump = m_work.filePath(QStringLiteral("dump"));
    // The dump directory supplies both files used below: empty.db to start from and inserts.sql to
    // run.
    if (!writeSqlDump(m_h, dump))
        return {};
    const QString run = m_work.filePath(QStringLiteral("inserts.db"));
    std::vector<double> times;
    for (int i = 0; i < m_h.runs(); ++i) {
        // QFile::copy does not overwrite, so the database of the last round must go first. Its
        // -wal and -shm files go too, or SQLite could take them for part of the new copy.
        for (const QString &suffix : { QString(), QStringLiteral("-wal"), QStringLiteral("-shm") })
            QFile::remove(run + suffix);
        if (!QFile::copy(dump + QStringLiteral("/empty.db"), run))
            return {};
        const double ms = SqliteShell::scriptMs(run, dump + QStringLiteral("/inserts.sql"));
        if (ms < 0)
            return {};
        times.push_back(ms);
    }
    return { true, medianOf(times) };
}

Figure Check::shellVacuumInto()
{
    const QString target = m_work.filePath(QStringLiteral("vacuum.db"));
    const QString script = m_work.filePath(QStringLiteral("vacuum.sql"));
    QFile file(script);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write("VACUUM INTO '" + QFile::encodeName(target) + "';\n");
    // Closing writes out the buffered script before the shell reads it.
    file.close();
    const QString path = m_h.populatedPath();
    m_h.closeDatabase();
    std::vector<double> times;
    for (int i = 0; i < m_h.runs(); ++i) {
        // VACUUM INTO refuses a target that already holds data, so the output of the previous
        // round is removed.
        QFile::remove(target);
        const double ms = SqliteShell::scriptMs(path, script);
        if (ms < 0)
            return {};
        times.push_back(ms);
    }
    return { true, medianOf(times) };
}

// The machine's load, printed with the figures they depend on.
QByteArray loadAverage()
{
    // Where /proc does not exist the load is printed as "unknown", and the check goes on.
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray("unknown");
}

QString formatted(const Figure &figure, const QString &unit)
{
    return figure.measured ? QStringLiteral("%1 %2").arg(figure.value, 0, 'f', 1).arg(unit) : QStringLiteral("-");
}

void Check::row(const QString &name, const Figure &figure, const QString &unit, const QString &referenceName,
    const Figure &reference, double target)
{
    // A zero reference counts as unmeasured, which also keeps the division below from being done
    // with it.
    const bool measured = figure.measured && reference.measured && reference.value > 0;
    printRow(name, figure, unit, referenceName, reference, measured, measured ? figure.value / reference.value : 0,
        target);
}

void Check::row(
    const QString &name, const InTurns &figures, const QString &unit, const QString &referenceName, double target)
{
    // Passes on the median of the rounds' ratios, so the printed ratio may differ from the printed
    // figure divided by the printed reference.
    printRow(name, figures.figure, unit, referenceName, figures.reference,
        figures.figure.measured && figures.reference.measured, figures.ratio, target);
}

void Check::printRow(const QString &name, const Figure &figure, const QString &unit, const QString &referenceName,
    const Figure &reference, bool measured, double ratio, double target)
{
    // A ratio equal to the target passes. The unrounded ratio is compared: 1.304 is printed as
    // 1.30 and still misses a target of 1.30. An unmeasured row fails the check just as a miss
    // does.
    const bool pass = measured && ratio <= target;
    m_failed = m_failed || !pass;
    std::printf("%-34s %12s %12s %-32s %6s  <=%.2fx  %s\n", qPrintable(name), qPrintable(formatted(figure, unit)),
        qPrintable(formatted(reference, unit)), qPrintable(referenceName),
        measured ? qPrintable(QString::number(ratio, 'f', 2)) : "-", target,
        pass ? "PASS" : measured ? "MISS" : "NOT MEASURED");
    // Shows each row at once, even when the output goes to a pipe, as the next row may take long.
    std::fflush(stdout);
}

void Check::absolute(const QString &name, const Figure &figure, const QString &unit, double limit)
{
    // The limit itself is a miss here, unlike a ratio that equals its target.
    const bool pass = figure.measured && figure.value < limit;
    m_failed = m_failed || !pass;
    std::printf("%-34s %12s %12s %-32s %6s  <%.0f %s  %s\n", qPrintable(name), qPrintable(formatted(figure, unit)),
        "-", "(absolute)", "-", limit, qPrintable(unit), pass ? "PASS" : figure.measured ? "MISS" : "NOT MEASURED");
    std::fflush(stdout);
}

int Check::run()
{
    if (!m_work.isValid() || m_h.populatedPath().isEmpty()) {
        std::fprintf(stderr, "check: cannot build the ledger\n");
        return 1;
    }
    // Only a warning: the program's own rows are still worth having. Rows that need the shell come
    // out as NOT MEASURED, so the check returns 1.
    if (!SqliteShell::isAvailable())
        std::fprintf(stderr, "check: no sqlite3 shell (install sqlite3 or set TALLYWORTH_SQLITE3)\n");
    std::printf("# check at N=%d, runs=%d, load average %s\n", m_h.size(), m_h.runs(), loadAverage().constData());
    std::printf("# figure, reference, what the reference is, ratio, target\n");
    const QString ms = QStringLiteral("ms");
    const QString mb = QStringLiteral("MB");

    // Taken before the first row because register_open is compared with the shell time of these
    // same statements.
    const InTurns registerRead = timedInTurns(QStringLiteral("register_entries"));
    row(QStringLiteral("register_open"), time(QStringLiteral("register_open")), ms,
        QStringLiteral("shell: register statements"), registerRead.reference, 0.3);
    row(QStringLiteral("register_entries"), registerRead, ms, QStringLiteral("shell: register statements, in turns"),
        1.0);

    // The start on an empty ledger is the reference for time and for resident memory; the notes
    // below come from the same cached runs.
    const Figure emptyStart = time(QStringLiteral("start_shown_empty"));
    row(QStringLiteral("start_shown_largest"), time(QStringLiteral("start_shown_largest")), ms,
        QStringLiteral("start_shown_empty"), emptyStart, 2.0);
    // Resident memory when the window is shown; the peak until the program
    // quits also holds the rest of the register, read after the first paint.
    row(QStringLiteral("start_shown_largest rss"), note(QStringLiteral("start_shown_largest"), QStringLiteral("shown_rss_mb")),
        mb, QStringLiteral("start_shown_empty rss"),
        note(QStringLiteral("start_shown_empty"), QStringLiteral("shown_rss_mb")), 1.3);
    // Printed for information only; no target depends on the peaks.
    const Figure largestPeak = note(QStringLiteral("start_shown_largest"), QStringLiteral("peak_rss_mb"));
    const Figure emptyPeak = note(QStringLiteral("start_shown_empty"), QStringLiteral("peak_rss_mb"));
    if (largestPeak.measured && emptyPeak.measured)
        std::printf("# start peak until exit: largest %.1f MB, empty %.1f MB (the register read whole included)\n",
            largestPeak.value, emptyPeak.value);

    // Measured once and used twice, as the reference of insert_transactions here and of
    // backup_restore further down.
    const Figure inserts = shellInserts();
    const Figure bulk = time(QStringLiteral("insert_transactions"));
    row(QStringLiteral("insert_transactions"), bulk, ms, QStringLiteral("shell: single-row INSERTs"), inserts, 0.4);
    // An import writes into a ledger that holds rows already, and the QIF
    // import writes split lines too: its reference is the bulk insert of the
    // very rows it stores into the same ledger, each in a process of its own.
    for (const char *import : { "import_csv", "import_qif" }) {
        const QString name = QString::fromLatin1(import);
        // The reference operation is found by its name: import_csv is paired with
        // import_csv_repository_only.
        const QString rowsOnly = name + QStringLiteral("_repository_only");
        const InTurns figures = aloneInTurns(name, rowsOnly);
        const Figure &figure = figures.figure;
        row(name, figures, ms, QStringLiteral("bulk insert of the same rows, in turns"), 1.2);
        if (figure.measured && bulk.measured && bulk.value > 0)
            std::printf("# %s: %.2fx insert_transactions (100%% new rows into an empty ledger)\n", import,
                figure.value / bulk.value);
    }
    row(QStringLiteral("backup_restore"), time(QStringLiteral("backup_restore")), ms,
        QStringLiteral("shell: single-row INSERTs"), inserts, 0.4);
    row(QStringLiteral("backup_export"), time(QStringLiteral("backup_export")), ms, QStringLiteral("shell: VACUUM INTO"),
        shellVacuumInto(), 3.0);

    QStringList reports;
    // Takes in whatever report operations are registered, so a new report_ operation gets a row
    // here without further change. The SQL dump shares the prefix but is left out.
    for (const BenchOperation &operation : benchOperations()) {
        if (operation.name.startsWith(QLatin1String("report_")) && operation.name != QLatin1String("report_sql_dump"))
            reports.append(operation.name);
    }
    reports.append(QStringLiteral("search_common_word"));
    for (const QString &report : reports) {
        row(report, timedInTurns(report), ms, QStringLiteral("shell: its statements, in turns"),
            report == QLatin1String("report_transaction_report_all") ? 1.2 : 1.3);
    }

    absolute(QStringLiteral("sync_push_20000"), time(QStringLiteral("sync_push_20000")), ms, 5000);
    absolute(QStringLiteral("sync_pull_20000"), time(QStringLiteral("sync_pull_20000")), ms, 5000);

    for (const char *import : { "import_csv", "import_qif" }) {
        // These results come from aloneInTurns(), so the memory is that of the child processes. An
        // import that failed there is absent; operator[] then adds an empty result with ran false,
        // and no line is printed.
        const BenchResult &result = m_results[QString::fromLatin1(import)];
        if (result.ran) {
            std::printf("# %s: resident before %.0f MB, peak %.0f MB (a process of its own)\n", import,
                result.notes.value(QStringLiteral("rss_before_mb")), result.notes.value(QStringLiteral("peak_rss_mb")));
        }
    }
    std::printf("# load average at the end %s\n", loadAverage().constData());
    std::printf("# check %s\n", m_failed ? "FAILED: a target is missed or a figure is not measured" : "passed");
    return m_failed ? 1 : 0;
}

} // namespace

int runCheck(BenchHarness &harness)
{
    // The Check lives for this one expression, and its temporary directory is removed with it.
    return Check(harness).run();
}
