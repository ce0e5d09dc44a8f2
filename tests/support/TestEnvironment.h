#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// Points the program at a fresh temporary data folder and settings store for
// the lifetime of the object, and pins locale and time zone so that date and
// money texts do not depend on the machine running the test.
class TestEnvironment final
{
public:
    TestEnvironment();
    ~TestEnvironment();

    TestEnvironment(const TestEnvironment &) = delete;
    TestEnvironment &operator=(const TestEnvironment &) = delete;

    bool isValid() const { return m_dir.isValid(); }
    QString rootPath() const { return m_dir.path(); }
    // The folder TALLYWORTH_DATA_DIR names.
    QString dataDir() const;
    // Path for a scratch file inside the temporary folder.
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

    // Called once from initTestCase: locale en_US, time zone UTC (or the one
    // set below), test-mode standard paths. Safe to call more than once.
    static void pinLocaleAndTimeZone();
    // The time zone every later pin sets, as a POSIX TZ text ("JST-9",
    // "EST5EDT,M3.2.0,M11.1.0"); "UTC" by default. Takes effect at once.
    // Tests run their cases under several zones by setting it in init().
    static void setPinnedTimeZone(const QByteArray &tz);

private:
    QTemporaryDir m_dir;
    QByteArray m_oldDataDir;
    QByteArray m_oldConfigHome;
    QByteArray m_oldDataHome;
    bool m_hadDataDir = false;
    bool m_hadConfigHome = false;
    bool m_hadDataHome = false;
};
