/*
 * Exercises the HTTP test server through a real QNetworkAccessManager, and the test environment
 * through the variable and locale it sets. Each case builds its own objects on the stack, so none
 * depends on another. Replies arrive through the event loop, so each request is followed by a
 * bounded wait.
 */
#include "HttpTestServer.h"
#include "TestEnvironment.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSignalSpy>
#include <QTest>

class TestHttpTestServer final : public QObject
{
    Q_OBJECT

private slots:
    void answersRoutesAndRecordsRequests();
    void heldReplyTimesOutAtTheClient();
    void environmentPointsAtTemporaryFolder();
};

void TestHttpTestServer::answersRoutesAndRecordsRequests()
{
    HttpTestServer server;
    QVERIFY(server.listen());
    // The value of x comes back under another key, so reading 42 from "got" shows that the request
    // body was parsed as well as answered.
    server.route("POST", QStringLiteral("/echo"), [](const HttpRequest &r) {
        return HttpResponse::json(201, QJsonObject{{QStringLiteral("got"), r.json().value(QStringLiteral("x"))}});
    });

    QNetworkAccessManager nam;
    QNetworkRequest req(server.url(QStringLiteral("/echo")));
    req.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    req.setRawHeader("X-Test", "1");
    QNetworkReply *reply = nam.post(req, QByteArray(R"({"x":42})"));
    // Attaching the spy after post() loses nothing: the reply finishes from the event loop, which
    // first runs inside wait().
    QSignalSpy finished(reply, &QNetworkReply::finished);
    QVERIFY(finished.wait(5000));
    QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 201);
    QCOMPARE(QJsonDocument::fromJson(reply->readAll()).object().value(QStringLiteral("got")).toInt(), 42);
    QCOMPARE(server.requestCount(QStringLiteral("/echo")), 1);
    // Sent as X-Test but looked up in lower case, since HTTP header names ignore case.
    QCOMPARE(server.lastRequest().header("x-test"), QByteArray("1"));
    reply->deleteLater();

    QNetworkReply *missing = nam.get(QNetworkRequest(server.url(QStringLiteral("/nothing"))));
    QSignalSpy missingDone(missing, &QNetworkReply::finished);
    QVERIFY(missingDone.wait(5000));
    QCOMPARE(missing->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 404);
    missing->deleteLater();
}

void TestHttpTestServer::heldReplyTimesOutAtTheClient()
{
    HttpTestServer server;
    QVERIFY(server.listen());
    server.route("*", QStringLiteral("/slow*"), [](const HttpRequest &) { return HttpResponse::held(); });
    QNetworkAccessManager nam;
    QNetworkRequest req(server.url(QStringLiteral("/slow/1")));
    // The client gives up after 200 ms, well within the 5000 ms wait. Qt reports an expired
    // transfer timeout as OperationCanceledError.
    req.setTransferTimeout(200);
    QNetworkReply *reply = nam.get(req);
    QSignalSpy finished(reply, &QNetworkReply::finished);
    QVERIFY(finished.wait(5000));
    QCOMPARE(reply->error(), QNetworkReply::OperationCanceledError);
    reply->deleteLater();
}

void TestHttpTestServer::environmentPointsAtTemporaryFolder()
{
    QString dir;
    {
        // The inner scope destroys env before the last check, which needs the old variable back;
        // dir is copied out to compare against.
        TestEnvironment env;
        QVERIFY(env.isValid());
        dir = env.dataDir();
        QCOMPARE(qEnvironmentVariable("TALLYWORTH_DATA_DIR"), dir);
        QCOMPARE(QLocale().name(), QStringLiteral("en_US"));
    }
    QVERIFY(qEnvironmentVariable("TALLYWORTH_DATA_DIR") != dir);
}

QTEST_GUILESS_MAIN(TestHttpTestServer)
#include "tst_httptestserver.moc"
