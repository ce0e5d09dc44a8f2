/*
 * Redirects the process-wide settings that decide where a program stores its data and how it
 * prints dates and numbers. The constructor pins locale and zone, saves three environment
 * variables and then overwrites them; the destructor puts those three back. The pinned zone is one
 * value for the whole process, so a zone set earlier is applied again by each later constructor.
 */
#include "TestEnvironment.h"

#include <QDir>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>

#include <cstdlib>
#include <ctime>

namespace {

QByteArray &pinnedTimeZone()
{
    static QByteArray zone("UTC");
    return zone;
}

// An unset variable must be removed again, not left as an empty text. qgetenv() returns an empty
// array in both cases, so the flag tells them apart.
void setOrUnset(const char *name, bool had, const QByteArray &value)
{
    if (had)
        qputenv(name, value);
    else
        qunsetenv(name);
}

} // namespace

TestEnvironment::TestEnvironment()
{
    pinLocaleAndTimeZone();
    m_hadDataDir = qEnvironmentVariableIsSet("TALLYWORTH_DATA_DIR");
    m_oldDataDir = qgetenv("TALLYWORTH_DATA_DIR");
    m_hadConfigHome = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    m_oldConfigHome = qgetenv("XDG_CONFIG_HOME");
    m_hadDataHome = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    m_oldDataHome = qgetenv("XDG_DATA_HOME");

    QDir root(m_dir.path());
    root.mkpath(QStringLiteral("data"));
    root.mkpath(QStringLiteral("config"));
    root.mkpath(QStringLiteral("share"));
    qputenv("TALLYWORTH_DATA_DIR", dataDir().toUtf8());
    qputenv("XDG_CONFIG_HOME", root.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", root.filePath(QStringLiteral("share")).toUtf8());
    // Test mode would put the settings store under ~/.qttest, shared by every
    // test process; each environment gets a store of its own instead.
    const QString configDir = root.filePath(QStringLiteral("config"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, configDir);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, configDir);
}

// This body runs before m_dir is destroyed, so the variables stop naming the temporary folder
// before it is removed.
TestEnvironment::~TestEnvironment()
{
    setOrUnset("TALLYWORTH_DATA_DIR", m_hadDataDir, m_oldDataDir);
    setOrUnset("XDG_CONFIG_HOME", m_hadConfigHome, m_oldConfigHome);
    setOrUnset("XDG_DATA_HOME", m_hadDataHome, m_oldDataHome);
}

QString TestEnvironment::dataDir() const
{
    return QDir(m_dir.path()).filePath(QStringLiteral("data"));
}

void TestEnvironment::pinLocaleAndTimeZone()
{
    QStandardPaths::setTestModeEnabled(true);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    qputenv("TZ", pinnedTimeZone());
    // The C library takes over the changed TZ here.
    tzset();
}

void TestEnvironment::setPinnedTimeZone(const QByteArray &tz)
{
    pinnedTimeZone() = tz;
    qputenv("TZ", tz);
    tzset();
}
