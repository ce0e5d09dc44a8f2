/*
 * A small HTTP server that runs on the Qt event loop and answers from routes set by the test.
 * Bytes gather in a buffer per socket; onReadyRead() lets tryParse() cut off complete requests,
 * logs and signals each one, gets its response from dispatch(), and then holds, drops or sends it.
 * Handlers run inside that read, so a slow one blocks the loop. m_connections decides whether a
 * socket is still served: once its entry is gone, reading for it stops.
 */
#include "HttpTestServer.h"

#include <QHostAddress>
#include <QTcpSocket>

HttpResponse HttpResponse::json(int status, const QJsonObject &object)
{
    return json(status, QJsonDocument(object));
}

HttpResponse HttpResponse::json(int status, const QJsonDocument &document)
{
    HttpResponse r;
    r.status = status;
    r.body = document.toJson(QJsonDocument::Compact);
    return r;
}

HttpResponse HttpResponse::text(int status, const QByteArray &body, const QByteArray &contentType)
{
    HttpResponse r;
    r.status = status;
    r.body = body;
    r.contentType = contentType;
    return r;
}

// The request is logged but gets no answer, and the socket stays open until the client or close()
// ends it, as a client's timeout test needs.
HttpResponse HttpResponse::held()
{
    HttpResponse r;
    r.hold = true;
    return r;
}

// The connection is aborted without a status line, so the client sees a transport error instead of
// an HTTP status.
HttpResponse HttpResponse::dropped()
{
    HttpResponse r;
    r.drop = true;
    return r;
}

HttpTestServer::HttpTestServer(QObject *parent)
    : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &HttpTestServer::onNewConnection);
}

HttpTestServer::~HttpTestServer()
{
    close();
}

// Port 0 lets the system choose a free port, which port() then reports.
bool HttpTestServer::listen(quint16 port)
{
    return m_server.listen(QHostAddress::LocalHost, port);
}

void HttpTestServer::close()
{
    m_server.close();
    // The keys are copied and the map is emptied first, so nothing changes the container while the
    // loop runs.
    const auto sockets = m_connections.keys();
    m_connections.clear();
    for (QTcpSocket *socket : sockets) {
        // abort() can emit disconnected, whose handler would touch the map and schedule the
        // deletion again, so the signals are cut off first.
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
}

quint16 HttpTestServer::port() const
{
    return m_server.serverPort();
}

QUrl HttpTestServer::url(const QString &path) const
{
    return loopbackUrl(port(), path);
}

QUrl HttpTestServer::loopbackUrl(quint16 port, const QString &path)
{
    QUrl u;
    u.setScheme(QStringLiteral("http"));
    u.setHost(QStringLiteral("127.0.0.1"));
    u.setPort(port);
    u.setPath(path);
    return u;
}

void HttpTestServer::route(const QByteArray &method, const QString &path, Handler handler)
{
    // Put in front, so dispatch() meets the newest route first and a test can override one path of
    // an earlier wildcard.
    m_routes.prepend(Route{method, path, std::move(handler)});
}

void HttpTestServer::setFallback(Handler handler)
{
    m_fallback = std::move(handler);
}

int HttpTestServer::requestCount(const QString &path) const
{
    // An empty path counts all requests. Requests are logged before dispatch, so held and dropped
    // ones count too, and the query string plays no part in the comparison.
    if (path.isEmpty())
        return int(m_requests.size());
    int n = 0;
    for (const HttpRequest &r : m_requests) {
        if (r.path == path)
            ++n;
    }
    return n;
}

HttpRequest HttpTestServer::lastRequest() const
{
    return m_requests.isEmpty() ? HttpRequest() : m_requests.constLast();
}

void HttpTestServer::onNewConnection()
{
    // One signal can stand for several waiting connections, so the queue is emptied.
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        m_connections.insert(socket, Connection());
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_connections.remove(socket);
            socket->deleteLater();
        });
    }
}

// Cuts one complete request off the front of the buffer. Until all of it has arrived it returns
// false and leaves both arguments untouched, so it can be called again after more data.
bool HttpTestServer::tryParse(QByteArray &buffer, HttpRequest &request)
{
    const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return false;
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    if (lines.isEmpty())
        return false;
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    if (requestLine.size() < 2)
        return false;

    QHash<QByteArray, QByteArray> headers;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const qsizetype colon = line.indexOf(':');
        // Lines without a name before the colon are skipped. Names are stored in lower case, and a
        // repeated header keeps its last value.
        if (colon > 0)
            headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
    }
    const qsizetype length = headers.value("content-length").toLongLong();
    // The 4 is the blank line's "\r\n\r\n". With 60 header bytes and a content length of 10, 74
    // bytes must be there. A missing or unreadable length counts as 0.
    const qsizetype total = headerEnd + 4 + length;
    if (buffer.size() < total)
        return false;

    const QUrl target = QUrl::fromEncoded(requestLine.at(1));
    request.method = requestLine.at(0);
    // path() is percent-decoded and has no query, so routes are compared with decoded paths.
    request.path = target.path();
    request.query = QUrlQuery(target);
    request.headers = headers;
    request.body = buffer.mid(headerEnd + 4, length);
    // Bytes after this request stay for the next pass of the caller's loop.
    buffer.remove(0, total);
    return true;
}

void HttpTestServer::onReadyRead(QTcpSocket *socket)
{
    auto it = m_connections.find(socket);
    if (it == m_connections.end())
        return;
    it->buffer += socket->readAll();
    HttpRequest request;
    while (tryParse(it->buffer, request)) {
        m_requests.append(request);
        emit requestReceived(request);
        const HttpResponse response = dispatch(request);
        if (response.hold)
            return;
        if (response.drop) {
            socket->abort();
            return;
        }
        respond(socket, response);
        // A handler or the closing socket may have removed the entry or changed the map, so the
        // old iterator cannot be used again.
        it = m_connections.find(socket);
        if (it == m_connections.end())
            return;
    }
}

HttpResponse HttpTestServer::dispatch(const HttpRequest &request) const
{
    for (const Route &r : m_routes) {
        if (r.method != "*" && r.method != request.method)
            continue;
        const bool prefix = r.path.endsWith(QLatin1Char('*'));
        const bool match = prefix ? request.path.startsWith(r.path.chopped(1)) : request.path == r.path;
        if (match)
            return r.handler(request);
    }
    // Reached only when no route matched; without a fallback the answer is a JSON 404.
    if (m_fallback)
        return m_fallback(request);
    return HttpResponse::json(404, QJsonObject{{QStringLiteral("error"), QStringLiteral("not found")}});
}

void HttpTestServer::respond(QTcpSocket *socket, const HttpResponse &response)
{
    // The reason phrase is the same for every status, as clients go by the number.
    QByteArray out = "HTTP/1.1 " + QByteArray::number(response.status) + " Status\r\n";
    out += "Content-Type: " + response.contentType + "\r\n";
    out += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    for (const auto &h : response.headers)
        out += h.first + ": " + h.second + "\r\n";
    out += "Connection: close\r\n\r\n";
    out += response.body;
    socket->write(out);
    // Closes only after the written bytes have gone out, unlike abort(), which would discard them.
    // Each connection therefore carries one answer.
    socket->disconnectFromHost();
}
