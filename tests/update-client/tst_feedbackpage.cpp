/*
 * Checks which address openFeedbackPage() hands to the desktop for a base address and a tag. A
 * recorder takes the browser's place, and the result is compared as a whole in encoded form and
 * again as the decoded tag.
 */
#include "FeedbackConfig.h"
#include "FeedbackPage.h"
#include "UrlRecorder.h"

#include <QTest>
#include <QUrlQuery>

using namespace TavrUpdate;

class TestFeedbackPage final : public QObject
{
    Q_OBJECT

private slots:
    void opensPage_data();
    void opensPage();
};

void TestFeedbackPage::opensPage_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("opened");

    QTest::newRow("site root") << "https://feedback.example.com"
                               << "tallyworth"
                               << "https://feedback.example.com/?tags=tallyworth";
    QTest::newRow("root with slash") << "https://feedback.example.com/"
                                     << "tallyworth"
                                     << "https://feedback.example.com/?tags=tallyworth";
    QTest::newRow("folder gets a slash") << "https://feedback.example.com/boards"
                                         << "tallyworth"
                                         << "https://feedback.example.com/boards/?tags=tallyworth";
    // The whole query of the base address is dropped, "ref=menu" included, not just its "tags"
    // value.
    QTest::newRow("query replaced") << "https://feedback.example.com/boards/?tags=other&ref=menu"
                                    << "tallyworth"
                                    << "https://feedback.example.com/boards/?tags=tallyworth";
    // A bare "&" would end the value after "a", so it has to travel as %26.
    QTest::newRow("tag is encoded") << "https://feedback.example.com"
                                    << "a&b c"
                                    << "https://feedback.example.com/?tags=a%26b%20c";
}

void TestFeedbackPage::opensPage()
{
    QFETCH(QString, base);
    QFETCH(QString, tag);
    QFETCH(QString, opened);

    // Must exist before the page is opened; by default it catches https and http.
    UrlRecorder browser;
    openFeedbackPage(FeedbackConfig { tag, QUrl(base) }, nullptr);
    // Also guards first() below, which needs a list that is not empty.
    QCOMPARE(browser.urls().size(), 1);
    const QUrl url = browser.urls().first();
    QCOMPARE(url.toString(QUrl::FullyEncoded), opened);
    QCOMPARE(QUrlQuery(url).queryItemValue(QStringLiteral("tags"), QUrl::FullyDecoded), tag);
}

QTEST_MAIN(TestFeedbackPage)
#include "tst_feedbackpage.moc"
