/*
 * Binds a loopback port without listening on it and builds URLs that point there.
 */
#include "RefusedPort.h"

#include "HttpTestServer.h"

#include <QHostAddress>

RefusedPort::RefusedPort()
{
    m_socket.bind(QHostAddress::LocalHost, 0, QAbstractSocket::DontShareAddress);
}

QUrl RefusedPort::url(const QString &path) const
{
    return HttpTestServer::loopbackUrl(port(), path);
}
