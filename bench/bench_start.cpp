// The program's start: from starting the program (offscreen) until its main
// window has painted, with the largest account of the populated ledger
// selected, and the same on a ledger with the same accounts and no
// transactions; with the peak resident
// memory until then. The program says when it has painted (see
// TALLYWORTH_EXIT_WHEN_SHOWN in app/Application.cpp). Skipped when the
// program is not built beside the benchmark (TALLYWORTH_PROGRAM names
// another one).

#include "BenchHarness.h"
#include "BenchRegistry.h"

#include "Database.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QSqlDatabase>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

void fail(const char *what)
{
    benchFailed(what);
}

QString programPath()
{
    const QString configured = qEnvironmentVariable("TALLYWORTH_PROGRAM");
    if (!configured.isEmpty())
        return configured;
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../app/tallyworth"));
    return QFileInfo::exists(beside) ? QFileInfo(beside).canonicalFilePath() : QString();
}

struct StartFigures
{
    bool ok = false;
    double shownMs = 0;
    double peakMb = 0;
    double shownRssMb = 0;
};

// Starts the program on the data folder and waits for its "shown" line. The
// program's own messages go to log.txt in the folder's parent.
StartFigures startProgram(const QString &program, const QString &root)
{
    StartFigures figures;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TALLYWORTH_DATA_DIR"), root + QStringLiteral("/data"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), root + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), root + QStringLiteral("/share"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("TALLYWORTH_EXIT_WHEN_SHOWN"), QStringLiteral("1"));
    std::vector<QByteArray> entries;
    for (const QString &entry : environment.toStringList())
        entries.push_back(entry.toLocal8Bit());
    std::vector<char *> envp;
    for (QByteArray &entry : entries)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    // Started through the benchmark's small helper mode (see main.cpp),
    // which says when it starts the program and gives its peak memory.
    QByteArray self = QFile::encodeName(QCoreApplication::applicationFilePath());
    QByteArray option("--peak-memory-of");
    QByteArray path = QFile::encodeName(program);
    QByteArray log = QFile::encodeName(root + QStringLiteral("/log.txt"));
    char *argv[] = { self.data(), option.data(), path.data(), nullptr };

    int output[2];
    if (pipe(output) != 0)
        return figures;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    posix_spawn_file_actions_addclose(&actions, output[1]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    QElapsedTimer timer;
    timer.start();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, self.constData(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    if (spawned != 0) {
        close(output[0]);
        return figures;
    }

    // "started", then "shown" from the program (timed from "started"), then
    // the peak once the program has ended.
    QByteArray received;
    bool started = false;
    bool shown = false;
    QElapsedTimer sinceStart;
    while (!received.contains("peak_rss_kb ") || !received.endsWith('\n')) {
        if (timer.elapsed() > 120000) {
            kill(pid, SIGKILL);
            break;
        }
        pollfd ready = { output[0], POLLIN, 0 };
        const int polled = poll(&ready, 1, 1000);
        if (polled < 0 && errno == EINTR)
            continue;
        if (polled <= 0)
            continue;
        char buffer[256];
        const ssize_t n = read(output[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        received.append(buffer, int(n));
        if (!started && received.contains("started\n")) {
            started = true;
            sinceStart.start();
        }
        if (started && !shown && received.contains("shown\n")) {
            shown = true;
            figures.shownMs = static_cast<double>(sinceStart.nsecsElapsed()) / 1e6;
        }
    }
    close(output[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) { }
    const int shownRss = received.indexOf("shown_rss_kb ");
    if (shownRss >= 0)
        figures.shownRssMb = received.mid(shownRss + 13, received.indexOf('\n', shownRss) - shownRss - 13).toDouble() / 1024.0;
    const int peak = received.indexOf("peak_rss_kb ");
    if (peak >= 0)
        figures.peakMb = received.mid(peak + 12).trimmed().toDouble() / 1024.0;
    figures.ok = shown && peak >= 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return figures;
}

// A folder with data/, config/ and share/; the settings say What's New was
// shown, so that nothing but the start happens.
QString prepareRoot(BenchHarness &h)
{
    const QString root = h.freshDataDirectory();
    QDir dir(root);
    dir.mkpath(QStringLiteral("data"));
    dir.mkpath(QStringLiteral("config/Tavrin"));
    dir.mkpath(QStringLiteral("share"));
    QFile settings(dir.filePath(QStringLiteral("config/Tavrin/Tallyworth.conf")));
    if (settings.open(QIODevice::WriteOnly))
        settings.write("[whatsNew]\nlastShownVersion=9999.0.0\n");
    return root;
}

void runStart(BenchHarness &h, const char *name, bool populated)
{
    const QString program = programPath();
    if (program.isEmpty()) {
        std::printf("# %s skipped: the program is not built\n", name);
        return h.skip();
    }
    // The empty ledger has the same accounts and categories, and no
    // transactions.
    QString source;
    if (populated) {
        source = h.populatedPath();
    } else if (h.openEmpty()) {
        source = h.database()->database().databaseName();
    }
    h.closeDatabase();
    const QString root = prepareRoot(h);
    if (source.isEmpty() || !QFile::copy(source, root + QStringLiteral("/data/tallyworth.db")))
        return fail(name);
    const StartFigures figures = startProgram(program, root);
    // Timed: until the line came, not the program's exit after it.
    h.addMeasured(figures.shownMs);
    if (!figures.ok) {
        std::fprintf(stderr, "see %s/log.txt\n", qPrintable(root));
        return fail(name);
    }
    h.note(QStringLiteral("peak_rss_mb"), figures.peakMb);
    if (figures.shownRssMb > 0)
        h.note(QStringLiteral("shown_rss_mb"), figures.shownRssMb);
}

const BenchRegistrar startEmpty("start_shown_empty", [](BenchHarness &h) { runStart(h, "start_shown_empty", false); }, 60);
const BenchRegistrar startLargest(
    "start_shown_largest", [](BenchHarness &h) { runStart(h, "start_shown_largest", true); }, 61);

} // namespace
