#include "SqliteShell.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <cstdio>

namespace {

QString program()
{
    const QString configured = qEnvironmentVariable("TALLYWORTH_SQLITE3");
    return configured.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("sqlite3")) : configured;
}

// Runs the shell on the file with the script as its input; returns what it
// printed, or a null array when it did not end well.
QByteArray run(const QString &databasePath, const QString &scriptPath, bool keepOutput, double *wallMs)
{
    QProcess shell;
    shell.setStandardInputFile(scriptPath);
    if (!keepOutput)
        shell.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    shell.start(program(), { QStringLiteral("-batch"), QStringLiteral("-bail"), databasePath });
    if (!shell.waitForStarted() || !shell.waitForFinished(-1))
        return QByteArray();
    if (wallMs)
        *wallMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    const QByteArray errors = shell.readAllStandardError();
    if (shell.exitStatus() != QProcess::NormalExit || shell.exitCode() != 0 || !errors.isEmpty()) {
        std::fprintf(stderr, "sqlite3 shell: %s\n", errors.constData());
        return QByteArray();
    }
    const QByteArray output = shell.readAllStandardOutput();
    return output.isNull() ? QByteArray("") : output;
}

bool writeScript(QTemporaryFile &file, const QByteArray &text)
{
    return file.open() && file.write(text) == text.size() && file.flush();
}

} // namespace

bool SqliteShell::isAvailable()
{
    return !program().isEmpty();
}

double SqliteShell::statementsMs(const QString &databasePath, const QStringList &statements)
{
    if (!isAvailable() || statements.isEmpty())
        return -1;
    QByteArray once;
    for (const QString &statement : statements)
        once += statement.trimmed().toUtf8() + ";\n";
    // Short statements are repeated in one process until the whole takes a
    // fifth of a second or so, so that the start of the process, which
    // scriptMs takes off, weighs little; the time is that of one round.
    int rounds = 1;
    for (;;) {
        QTemporaryFile file;
        if (!writeScript(file, once.repeated(rounds)))
            return -1;
        const double ms = scriptMs(databasePath, file.fileName());
        if (ms < 0)
            return -1;
        if (ms >= 200 || rounds >= 256)
            return ms / rounds;
        rounds = ms <= 0 ? rounds * 16 : qMin(256, qMax(rounds * 2, int(rounds * 250 / ms)));
    }
}

double SqliteShell::scriptMs(const QString &databasePath, const QString &scriptPath)
{
    if (!isAvailable())
        return -1;
    QTemporaryFile idle;
    if (!writeScript(idle, "SELECT 1;\n"))
        return -1;
    double idleMs = 0;
    double wholeMs = 0;
    if (run(databasePath, idle.fileName(), false, &idleMs).isNull()
        || run(databasePath, scriptPath, false, &wholeMs).isNull())
        return -1;
    return qMax(0.0, wholeMs - idleMs);
}
