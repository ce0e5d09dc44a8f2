#pragma once

#include <QNetworkRequest>
#include <QString>

class QNetworkReply;
class QUrl;

namespace TavrUpdate {

// A GET request for the download server: User-Agent "TavrUpdateQt/0.1 (<tag>)"
// and redirects followed unless they go from HTTPS to HTTP.
QNetworkRequest makeRequest(const QUrl &url, const QString &agentTag);

// True for an absolute http or https address with a host: the only kind the
// update client fetches or hands to the browser from what a server sent.
bool isWebAddress(const QUrl &url);

// Aborts `reply` when it has not finished after `timeoutMs` (no limit for 0 or
// less). The timer is a child of the reply and goes with it.
void armRequestTimeout(QNetworkReply *reply, int timeoutMs);
// True when armRequestTimeout aborted the reply.
bool requestTimedOut(const QNetworkReply *reply);

} // namespace TavrUpdate
