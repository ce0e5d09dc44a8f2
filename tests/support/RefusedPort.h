#pragma once

#include <QTcpSocket>
#include <QUrl>

// A loopback port where connections are refused for as long as the object
// lives: a socket holds it bound without listening, so that no other process
// on the machine can start listening there meanwhile (a port merely freed a
// moment ago can be handed to anyone).
class RefusedPort final
{
public:
    RefusedPort();

    RefusedPort(const RefusedPort &) = delete;
    RefusedPort &operator=(const RefusedPort &) = delete;

    bool isValid() const { return port() != 0; }
    quint16 port() const { return m_socket.localPort(); }
    // "http://127.0.0.1:<port>" followed by path.
    QUrl url(const QString &path = QString()) const;

private:
    QTcpSocket m_socket;
};
