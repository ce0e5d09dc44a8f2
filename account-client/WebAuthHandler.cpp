/*
 * Waits on the loopback addresses for one browser redirect and passes its URL on by signal.
 * start() opens the listeners and the timer, and each connection then gets its own buffer in
 * m_buffers. handleRequest() fills that buffer until the request line is whole, then checks path,
 * method and state in that order. An accepted callback, the time-out and stop() all set m_done and
 * close the listeners, and after that start() gives an empty text.
 */
#include "WebAuthHandler.h"

#include "AccountLogging.h"

#include <QDesktopServices>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>

namespace TavrAccount {

namespace {

// Bounds the buffer of a connection that sends no line end: past 16384 bytes it is answered with
// 431.
constexpr qsizetype MaxRequestBytes = 16 * 1024;

const char SuccessPage[] = "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\n\r\n"
                           "<html><body style='font-family: sans-serif; text-align: center; padding: 40px;'>"
                           "<h2>Authentication complete!</h2>"
                           "<p>You can close this tab and return to the application.</p></body></html>";

QByteArray errorPage(int status, const char *reason, const char *message)
{
    // There is no Content-Length, so the closing of the connection marks the end of the page;
    // whoever writes it must disconnect afterwards.
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason
        + "\r\nContent-Type: text/html\r\nConnection: close\r\n\r\n"
          "<html><body style='font-family: sans-serif; text-align: center; padding: 40px;'>"
          "<h2>Sign-in failed</h2><p>"
        + message + "</p></body></html>";
}

bool sameText(const QString &a, const QString &b)
{
    // Compared without an early exit so the time taken tells nothing.
    if (a.size() != b.size())
        return false;
    // Gathers the differing bits of all positions and stays 0 only if every pair is equal: 'a'
    // (0x61) against 'c' (0x63) leaves 2.
    char16_t diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= char16_t(a.at(i).unicode() ^ b.at(i).unicode());
    return diff == 0;
}

} // namespace

WebAuthHandler::WebAuthHandler(const QString &expectedState, QObject *parent)
    : QObject(parent)
    , m_expectedState(expectedState)
    , m_server(new QTcpServer(this))
    , m_server6(new QTcpServer(this))
    , m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    m_timer->setInterval(DefaultTimeoutMs);
    connect(m_server, &QTcpServer::newConnection, this, [this] { onNewConnection(m_server); });
    connect(m_server6, &QTcpServer::newConnection, this, [this] { onNewConnection(m_server6); });
    connect(m_timer, &QTimer::timeout, this, [this] {
        if (m_done)
            return;
        qCInfo(lcAccount) << "Sign-in listener gave up waiting for the browser";
        // Settled before the signal, so a slot that looks at the handler finds it finished and no
        // longer listening.
        m_done = true;
        stopListening();
        emit timedOut();
    });
}

WebAuthHandler::~WebAuthHandler()
{
    stopListening();
}

void WebAuthHandler::setTimeout(int milliseconds)
{
    // Zero and negative values fall back to the default. If the timer is already running, QTimer
    // starts the wait again with the new length.
    m_timer->setInterval(milliseconds > 0 ? milliseconds : DefaultTimeoutMs);
}

bool WebAuthHandler::isListening() const
{
    return m_server->isListening();
}

bool WebAuthHandler::isListeningOnIPv6() const
{
    return m_server6->isListening();
}

QString WebAuthHandler::start()
{
    if (m_server->isListening())
        return redirectUri();
    if (m_done)
        return QString();

    // Both loopback addresses on one port, so that "localhost" reaches us
    // whichever address the browser resolves it to. A port whose IPv6 half
    // is taken by someone else is given up for another.
    for (int attempt = 0; attempt < 8; ++attempt) {
        // Port 0 lets the system choose, so only the first of the eight attempts insists on the
        // preferred port.
        const quint16 wanted = attempt == 0 ? PreferredPort : 0;
        if (!m_server->listen(QHostAddress::LocalHost, wanted))
            continue;
        const quint16 port = m_server->serverPort();
        // Any IPv6 failure other than a taken port, such as a machine without IPv6, is accepted
        // and the handler works on IPv4 alone.
        if (m_server6->listen(QHostAddress::LocalHostIPv6, port)
            || m_server6->serverError() != QAbstractSocket::AddressInUseError) {
            m_port = port;
            m_timer->start();
            return redirectUri();
        }
        // Must be closed before the next turn, because listen() fails on a server that is already
        // listening.
        m_server->close();
    }
    return QString();
}

void WebAuthHandler::stop()
{
    m_done = true;
    stopListening();
}

QString WebAuthHandler::redirectUri() const
{
    // Names port 0 until start() has succeeded once; the port is kept after listening ends.
    return QStringLiteral("http://localhost:%1/callback").arg(m_port);
}

std::pair<QString, QString> WebAuthHandler::tokensFromCallback(const QUrl &url)
{
    // Parsed in encoded form so that an escaped "&" or "=" inside a token is not taken for a
    // separator; decoding happens per value.
    const QUrlQuery fragment(url.fragment(QUrl::FullyEncoded));
    QString access = fragment.queryItemValue(QStringLiteral("access_token"), QUrl::FullyDecoded);
    QString refresh = fragment.queryItemValue(QStringLiteral("refresh_token"), QUrl::FullyDecoded);
    // Both values are read again, so the pair comes from one place and a refresh token from the
    // fragment is never joined to an access token from the query. Browsers do not send the
    // fragment in a request, so a request received here can only carry tokens in its query.
    if (access.isEmpty()) {
        const QUrlQuery query(url);
        access = query.queryItemValue(QStringLiteral("access_token"), QUrl::FullyDecoded);
        refresh = query.queryItemValue(QStringLiteral("refresh_token"), QUrl::FullyDecoded);
    }
    return { access, refresh };
}

void WebAuthHandler::onNewConnection(QTcpServer *server)
{
    while (QTcpSocket *socket = server->nextPendingConnection()) {
        socket->setParent(this);
        m_buffers.insert(socket, QByteArray());
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { handleRequest(socket); });
        // Deletion is deferred because the socket is still emitting this signal. Its buffer goes
        // at once, which is why handleRequest() looks the socket up first.
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_buffers.remove(socket);
            socket->deleteLater();
        });
    }
}

void WebAuthHandler::refuse(QTcpSocket *socket, int status, const char *reason)
{
    const char *message = status == 404 ? "This address is not the sign-in callback."
                                        : "The sign-in answer could not be verified. Please sign in again "
                                          "from the application.";
    socket->write(errorPage(status, reason, message));
    socket->flush();
    // Closes only after the pending bytes are written. The disconnected handler may then remove
    // the buffer, so handleRequest() returns after each refusal without touching its iterator.
    socket->disconnectFromHost();
}

void WebAuthHandler::handleRequest(QTcpSocket *socket)
{
    auto it = m_buffers.find(socket);
    if (it == m_buffers.end())
        return;
    it->append(socket->readAll());
    if (m_done) {
        refuse(socket, 410, "Gone");
        return;
    }
    // A request may arrive in pieces; until the first line is whole the bytes stay buffered for
    // the next readyRead.
    const qsizetype lineEnd = it->indexOf("\r\n");
    if (lineEnd < 0) {
        if (it->size() > MaxRequestBytes)
            refuse(socket, 431, "Request Header Fields Too Large");
        return;
    }
    // "GET /callback?state=x HTTP/1.1" gives three words; a line with fewer is refused with 400.
    const QList<QByteArray> words = it->left(lineEnd).split(' ');
    it->clear();
    if (words.size() < 3) {
        refuse(socket, 400, "Bad Request");
        return;
    }
    const QByteArray &method = words.at(0);
    const QString target = QString::fromUtf8(words.at(1));
    // The request names only path and query, so a scheme and host are put in front to make a full
    // URL.
    const QUrl url(QStringLiteral("http://localhost:%1%2").arg(m_port).arg(target), QUrl::TolerantMode);

    if (url.path() != QLatin1String("/callback")) {
        qCDebug(lcAccount) << "Sign-in listener: refused a request for another path";
        refuse(socket, 404, "Not Found");
        return;
    }
    if (method != "GET") {
        qCDebug(lcAccount) << "Sign-in listener: refused a" << method << "request";
        refuse(socket, 405, "Method Not Allowed");
        return;
    }
    const QString state = QUrlQuery(url).queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded);
    // An empty expected state refuses every callback; otherwise a request without a state would
    // match it.
    if (m_expectedState.isEmpty() || !sameText(state, m_expectedState)) {
        qCWarning(lcAccount) << "Sign-in listener: refused a callback with a missing or wrong state";
        refuse(socket, 400, "Bad Request");
        return;
    }

    const auto [access, refresh] = tokensFromCallback(url);
    if (!access.isEmpty() && !refresh.isEmpty()) {
        socket->write(SuccessPage);
        socket->flush();
        socket->disconnectFromHost();
    } else {
        // The state was right but a token is absent. This still ends the attempt and emits the
        // URL, so the receiver has to check the tokens itself.
        socket->write(errorPage(200, "OK",
            "The sign-in was not completed. You can close this tab and try again "
            "from the application."));
        socket->flush();
        socket->disconnectFromHost();
    }
    m_done = true;
    stopListening();
    emit callbackReceived(url);
}

void WebAuthHandler::stopListening()
{
    // Only the listening ends. Connections already accepted stay open, and with m_done set a
    // further request on them is answered with 410.
    m_timer->stop();
    if (m_server->isListening())
        m_server->close();
    if (m_server6->isListening())
        m_server6->close();
}

void openInBrowser(const QUrl &url)
{
    QDesktopServices::openUrl(url);
}

} // namespace TavrAccount
