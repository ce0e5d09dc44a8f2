#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QTcpServer>
#include <QUrl>
#include <QUrlQuery>

#include <functional>

class QTcpSocket;

struct HttpRequest
{
    QByteArray method;          // "GET", "POST", ...
    QString path;               // decoded path, no query
    QUrlQuery query;
    QHash<QByteArray, QByteArray> headers; // keys in lower case
    QByteArray body;

    QByteArray header(const QByteArray &name) const { return headers.value(name.toLower()); }
    QJsonObject json() const { return QJsonDocument::fromJson(body).object(); }
};

struct HttpResponse
{
    int status = 200;
    QByteArray contentType = "application/json";
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
    // Never answer: the connection stays open until the client gives up.
    bool hold = false;
    // Close the connection without a byte of reply.
    bool drop = false;

    static HttpResponse json(int status, const QJsonObject &object);
    static HttpResponse json(int status, const QJsonDocument &document);
    static HttpResponse text(int status, const QByteArray &body,
                             const QByteArray &contentType = "text/plain; charset=utf-8");
    static HttpResponse held();
    static HttpResponse dropped();
};

// A small HTTP/1.1 server on 127.0.0.1 and a free port, for tests that need a
// real peer (account service, sync server, download server). Handlers run on
// the thread that owns the server, so tests must spin the event loop.
class HttpTestServer final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HttpTestServer)

public:
    using Handler = std::function<HttpResponse(const HttpRequest &)>;

    explicit HttpTestServer(QObject *parent = nullptr);
    ~HttpTestServer() override;

    // Listens on 127.0.0.1 with the given port (0: any free port).
    bool listen(quint16 port = 0);
    void close();
    quint16 port() const;
    // "http://127.0.0.1:<port>" followed by path.
    QUrl url(const QString &path = QString()) const;
    static QUrl loopbackUrl(quint16 port, const QString &path = QString());

    // An exact path, or a prefix when the path ends in '*'. A method of "*"
    // matches any method. Later routes win over earlier ones.
    void route(const QByteArray &method, const QString &path, Handler handler);
    void setFallback(Handler handler);

    QList<HttpRequest> requests() const { return m_requests; }
    int requestCount(const QString &path = QString()) const;
    HttpRequest lastRequest() const;
    void clearRequests() { m_requests.clear(); }

signals:
    void requestReceived(const HttpRequest &request);

private:
    struct Route
    {
        QByteArray method;
        QString path;
        Handler handler;
    };
    struct Connection
    {
        QByteArray buffer;
    };

    void onNewConnection();
    void onReadyRead(QTcpSocket *socket);
    bool tryParse(QByteArray &buffer, HttpRequest &request);
    void respond(QTcpSocket *socket, const HttpResponse &response);
    HttpResponse dispatch(const HttpRequest &request) const;

    QTcpServer m_server;
    QList<Route> m_routes;
    Handler m_fallback;
    QList<HttpRequest> m_requests;
    QHash<QTcpSocket *, Connection> m_connections;
};
