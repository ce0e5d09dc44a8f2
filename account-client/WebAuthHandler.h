#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QUrl>

#include <utility>

class QTcpServer;
class QTcpSocket;
class QTimer;

namespace TavrAccount {

// One-shot loopback listener for the browser sign-in callback. Listens on
// 127.0.0.1 and, where available, ::1 on the same port (the redirect names
// "localhost"). Only "GET /callback" carrying the expected state is accepted;
// anything else gets an error page and changes nothing. After the first
// accepted callback, or when the time-out passes, it stops listening.
class WebAuthHandler final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WebAuthHandler)

public:
    static constexpr quint16 PreferredPort = 19876;
    static constexpr int DefaultTimeoutMs = 5 * 60 * 1000;

    explicit WebAuthHandler(const QString &expectedState, QObject *parent = nullptr);
    ~WebAuthHandler() override;

    void setTimeout(int milliseconds);
    // Starts listening (if not yet) and returns the redirect URI, or an empty
    // text when no port could be opened.
    QString start();
    QString redirectUri() const;
    // Ends the attempt without a signal: no more callbacks are taken and the
    // time-out will not fire.
    void stop();
    quint16 port() const { return m_port; }
    bool isListening() const;
    bool isListeningOnIPv6() const;

    // The access and refresh tokens a callback URL carries: the fragment
    // first, then the query.
    static std::pair<QString, QString> tokensFromCallback(const QUrl &url);

signals:
    void callbackReceived(const QUrl &url);
    void timedOut();

private:
    void onNewConnection(QTcpServer *server);
    void handleRequest(QTcpSocket *socket);
    void refuse(QTcpSocket *socket, int status, const char *reason);
    void stopListening();

    QString m_expectedState;
    QTcpServer *m_server = nullptr;
    QTcpServer *m_server6 = nullptr;
    QTimer *m_timer = nullptr;
    quint16 m_port = 0;
    bool m_done = false;
    QHash<QTcpSocket *, QByteArray> m_buffers;
};

// Asks the desktop to open the URL in the system browser.
void openInBrowser(const QUrl &url);

} // namespace TavrAccount
