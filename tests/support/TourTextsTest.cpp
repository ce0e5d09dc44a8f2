/*
 * Runs the text checks of a screen tour as data-driven Qt tests. TourChecks supplies the rows and
 * collects the offending texts for each one; the test prints them and fails if there are any.
 * runTourTextsTest() prepares the platform, creates the application and hands back the result of
 * the test run for use as the exit code.
 */
#include "TourTextsTest.h"

#include <QApplication>
#include <QTest>

#include <utility>

namespace {

void report(const QStringList &findings)
{
    for (const QString &line : findings)
        qWarning("%s", qPrintable(line));
}

} // namespace

TourTextsTest::TourTextsTest(ScreenTour tour, QObject *parent) : QObject(parent), m_tour(std::move(tour)) { }

TourTextsTest::~TourTextsTest() = default;

void TourTextsTest::textsFit_data()
{
    TourChecks::addFitRows();
}

void TourTextsTest::textsFit()
{
    QFETCH(QString, language);
    QFETCH(int, scale);
    const QStringList cut = TourChecks::cutTexts(m_tour, language, scale);
    // Printed before the check, because QVERIFY2 leaves the method on failure and its message
    // holds only the count.
    report(cut);
    QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("%1 texts do not fit (see the warnings)").arg(cut.size())));
}

void TourTextsTest::textsTranslated_data()
{
    TourChecks::addLanguageRows();
}

void TourTextsTest::textsTranslated()
{
    QFETCH(QString, language);
    const QStringList english = TourChecks::untranslatedTexts(m_tour, language);
    report(english);
    QVERIFY2(english.isEmpty(),
        qPrintable(QStringLiteral("%1 texts are still English (see the warnings)").arg(english.size())));
}

int runTourTextsTest(int argc, char **argv, const ScreenTour &tour)
{
    // The offscreen platform's own screen is 800 pixels wide, and windows
    // keep to two thirds of their screen: the tour looks at a common
    // 1920 x 1080 desktop instead.
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen")
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + TALLYWORTH_OFFSCREEN_SCREEN);
    // Must come after the platform variable is set: QApplication reads it during construction.
    QApplication app(argc, argv);
    TourTextsTest test(tour);
    return QTest::qExec(&test, argc, argv);
}
