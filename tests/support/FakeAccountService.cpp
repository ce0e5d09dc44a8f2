/*
 * Answers auth and account requests from the public data members, which are read at request time,
 * so a test can change them between requests. Both handlers first use up an injected failure, then
 * check the bearer token, then compare path and method case by case down to a 404; token refresh
 * and logout come before the token check. issueTokens() fills the two sets that authorized(),
 * refresh and logout consult. completeSignIn() plays the browser and blocks in a local event loop
 * until the program's listener has answered or time runs out.
 */
#include "FakeAccountService.h"

#include <QDateTime>
#include <QEventLoop>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrlQuery>

namespace {

HttpResponse error(int status, const char *text)
{
    return HttpResponse::json(status, QJsonObject { { QStringLiteral("error"), QString::fromLatin1(text) } });
}

// Gives what follows the prefix, or an empty string when the prefix does not match or nothing
// follows it. "/devices/device-2" with "/devices/" gives "device-2", while "/devices/" alone gives
// nothing, so callers treat empty as no match.
QString tail(const QString &path, const QString &prefix)
{
    return path.startsWith(prefix) ? path.mid(prefix.size()) : QString();
}

} // namespace

FakeAccountService::FakeAccountService(QObject *parent) : QObject(parent)
{
    // The handlers capture this; m_server is a member, so the routes do not outlive the object
    // they call.
    m_server.route("*", QStringLiteral("/auth/*"), [this](const HttpRequest &r) { return handleAuth(r); });
    m_server.route(
        "*", QStringLiteral("/account/*"), [this](const HttpRequest &r) { return handleAccount(r); });
}

FakeAccountService::~FakeAccountService() = default;

bool FakeAccountService::start()
{
    return m_server.listen();
}

QString FakeAccountService::authBaseUrl() const
{
    return m_server.url(QStringLiteral("/auth")).toString();
}

QString FakeAccountService::accountApiUrl() const
{
    return m_server.url(QStringLiteral("/account")).toString();
}

QUrl FakeAccountService::syncApiUrl() const
{
    return m_server.url(QStringLiteral("/sync"));
}

// Builds the whole path as the server sees it: "/users/me" becomes
// "/auth/api/v1/realms/<realm>/users/me". failNext() and requestCount() compare whole paths, so
// they need this form, or that of accountPath() for the account API.
QString FakeAccountService::authPath(const QString &path) const
{
    return QStringLiteral("/auth/api/v1/realms/") + realm() + path;
}

QString FakeAccountService::accountPath(const QString &path) const
{
    return QStringLiteral("/account") + path;
}

QString FakeAccountService::makeToken(
    qint64 expiry, const QString &subject, const QString &groupId, const QString &role)
{
    QJsonObject payload { { QStringLiteral("exp"), expiry }, { QStringLiteral("sub"), subject } };
    // The group claims are left out only when both values are empty; if one is set, the other is
    // written as an empty string.
    if (!groupId.isEmpty() || !role.isEmpty()) {
        payload.insert(QStringLiteral("custom"),
            QJsonObject { { QStringLiteral("tvn"),
                QJsonObject {
                    { QStringLiteral("group_id"), groupId }, { QStringLiteral("role"), role } } } });
    }
    // JWT parts use the URL alphabet of Base64 without padding.
    const auto encode = [](const QByteArray &bytes) {
        return QString::fromLatin1(
            bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    };
    // Shared by the whole process, so two tokens for the same user and the same expiry second
    // still differ. Equal texts would be one entry in m_accessTokens, and logging out one would
    // end both.
    static int nonce = 0;
    payload.insert(QStringLiteral("jti"), ++nonce);
    return encode(R"({"alg":"none","typ":"JWT"})") + QLatin1Char('.')
        + encode(QJsonDocument(payload).toJson(QJsonDocument::Compact)) + QStringLiteral(".sig");
}

FakeAccountService::TokenPair FakeAccountService::issueTokens(int lifetimeSeconds)
{
    TokenPair pair;
    // The token keeps userId, groupId and role as they are now; later changes show only in tokens
    // issued afterwards. A negative lifetime gives a token that is known to the service but
    // already expired.
    pair.accessToken = makeToken(QDateTime::currentSecsSinceEpoch() + lifetimeSeconds, userId, groupId, role);
    // The first pair for "user-1" gets "refresh-user-1-1". revokeAll() does not reset the serial,
    // so an old refresh token does not become valid again.
    pair.refreshToken = QStringLiteral("refresh-%1-%2").arg(userId).arg(++m_serial);
    m_accessTokens.insert(pair.accessToken);
    m_refreshTokens.insert(pair.refreshToken);
    return pair;
}

void FakeAccountService::revokeAll()
{
    m_accessTokens.clear();
    m_refreshTokens.clear();
}

bool FakeAccountService::authorized(const HttpRequest &request) const
{
    // The parser stores header names in lower case, so the lookup must use lower case too.
    const QByteArray header = request.header("authorization");
    if (!header.startsWith("Bearer "))
        return false;
    // 7 is the length of "Bearer ". Being in the set is what makes a token genuine here, as the
    // signature part is fixed text.
    const QString token = QString::fromUtf8(header.mid(7));
    if (!m_accessTokens.contains(token))
        return false;
    // exp is the second part's "exp"
    const QList<QByteArray> parts = header.mid(7).split('.');
    const QJsonObject payload
        = QJsonDocument::fromJson(QByteArray::fromBase64(parts.value(1), QByteArray::Base64UrlEncoding))
              .object();
    // The comparison is strict, so a token with a lifetime of 0 is refused at once. A missing
    // "exp" reads as 0 and is refused too.
    return payload.value(QLatin1String("exp")).toInteger() > QDateTime::currentSecsSinceEpoch();
}

HttpResponse FakeAccountService::handleAuth(const HttpRequest &request)
{
    // take() removes the entry, so one request fails and the next is answered normally. A second
    // failNext() for the same path before that replaces the status instead of queueing another
    // failure.
    if (m_failNext.contains(request.path))
        return error(m_failNext.take(request.path), "injected failure");

    // A path outside this realm becomes empty and matches no case below: it ends as 401 without a
    // valid token, otherwise as 404.
    const QString path = tail(request.path, authPath(QString()));
    if (path == QLatin1String("/auth/token/refresh") && request.method == "POST") {
        // Unlike an injected failure, this status stays until it is set again. The refresh token
        // is not used up by these answers, so a client can retry with the same one.
        if (m_refreshStatus == -1)
            return HttpResponse::dropped();
        if (m_refreshStatus != 0)
            return error(m_refreshStatus, "refresh refused");
        const QString token = request.json().value(QLatin1String("refresh_token")).toString();
        // remove() checks and uses up the token in one step: each refresh token works once, and a
        // repeat gets 401. The earlier access token stays valid until it expires.
        if (!m_refreshTokens.remove(token))
            return error(401, "invalid refresh token");
        const TokenPair pair = issueTokens();
        return HttpResponse::json(200,
            QJsonObject { { QStringLiteral("access_token"), pair.accessToken },
                { QStringLiteral("refresh_token"), pair.refreshToken } });
    }
    // Sits before the token check, so an expired access token can still log out. A missing token
    // is logged as an empty half, such as "|refresh-user-1-1", and the answer is 200 either way.
    if (path == QLatin1String("/auth/logout") && request.method == "POST") {
        QByteArray header = request.header("authorization");
        const QString access = header.startsWith("Bearer ") ? QString::fromUtf8(header.mid(7)) : QString();
        const QString refresh = request.json().value(QLatin1String("refresh_token")).toString();
        logoutTokens.append(access + QLatin1Char('|') + refresh);
        m_accessTokens.remove(access);
        m_refreshTokens.remove(refresh);
        return HttpResponse::json(200, QJsonObject { { QStringLiteral("ok"), true } });
    }

    // From here on a valid token is needed, so even an unknown path answers 401 before it could
    // answer 404.
    if (!authorized(request))
        return error(401, "unauthorized");

    if (path == QLatin1String("/users/me")) {
        // PATCH goes on to the shared answer below, so the reply already carries the new name. A
        // body without "display_name" empties it.
        if (request.method == "PATCH")
            displayName = request.json().value(QLatin1String("display_name")).toString();
        else if (request.method != "GET")
            return error(405, "method");
        return HttpResponse::json(200,
            QJsonObject { { QStringLiteral("id"), userId }, { QStringLiteral("email"), email },
                { QStringLiteral("display_name"), displayName },
                { QStringLiteral("username"), QStringLiteral("ada") },
                { QStringLiteral("created_at"), QStringLiteral("2024-03-01T12:30:00Z") } });
    }
    if (path == QLatin1String("/users/me/password") && request.method == "POST") {
        const QJsonObject body = request.json();
        // A wrong password answers 400, which keeps 401 for token problems. Changing the password
        // leaves issued tokens valid.
        if (body.value(QLatin1String("current_password")).toString() != password)
            return error(400, "wrong password");
        password = body.value(QLatin1String("new_password")).toString();
        return HttpResponse::json(200, QJsonObject { { QStringLiteral("ok"), true } });
    }
    if (path == QLatin1String("/users/me/sessions") && request.method == "GET")
        return HttpResponse::json(200, QJsonObject { { QStringLiteral("sessions"), sessions } });
    // The list path has no trailing slash, so it does not match this prefix.
    const QString session = tail(path, QStringLiteral("/users/me/sessions/"));
    if (!session.isEmpty() && request.method == "DELETE") {
        for (qsizetype i = 0; i < sessions.size(); ++i) {
            if (sessions.at(i).toObject().value(QLatin1String("id")).toString() == session) {
                sessions.removeAt(i);
                return HttpResponse::text(204, QByteArray());
            }
        }
        return error(404, "no such session");
    }
    return error(404, "not found");
}

HttpResponse FakeAccountService::handleAccount(const HttpRequest &request)
{
    // Compares the whole path, such as "/account/group", before the prefix is cut off below.
    if (m_failNext.contains(request.path))
        return error(m_failNext.take(request.path), "injected failure");
    if (!authorized(request))
        return error(401, "unauthorized");

    const QString path = tail(request.path, QStringLiteral("/account"));
    if (path == QLatin1String("/profile")) {
        // Only acknowledged: no data changes, and a later GET still reports the profile as
        // "active".
        if (request.method == "DELETE")
            return HttpResponse::json(
                200, QJsonObject { { QStringLiteral("status"), QStringLiteral("scheduled") } });
        QJsonObject profile { { QStringLiteral("id"), userId }, { QStringLiteral("email"), email },
            { QStringLiteral("display_name"), displayName },
            { QStringLiteral("language"), QStringLiteral("en") },
            { QStringLiteral("status"), QStringLiteral("active") } };
        // The role comes from the role member, not from the group object, and the count is the
        // length of its "members" array, or 0 when that is absent.
        if (!group.isEmpty()) {
            profile.insert(QStringLiteral("group"),
                QJsonObject { { QStringLiteral("id"), group.value(QLatin1String("id")) },
                    { QStringLiteral("name"), group.value(QLatin1String("name")) },
                    { QStringLiteral("role"), role },
                    { QStringLiteral("member_count"),
                        group.value(QLatin1String("members")).toArray().size() } });
        }
        return HttpResponse::json(200, profile);
    }
    if (path == QLatin1String("/devices") && request.method == "GET")
        return HttpResponse::json(200, QJsonObject { { QStringLiteral("devices"), devices } });
    if (path == QLatin1String("/devices/register") && request.method == "POST") {
        QJsonObject device = request.json();
        // Replaces any "id" the client sent. With one device stored, the new one becomes
        // "device-2".
        device.insert(QStringLiteral("id"), QStringLiteral("device-%1").arg(devices.size() + 1));
        devices.append(device);
        return HttpResponse::json(201, device);
    }
    const QString device = tail(path, QStringLiteral("/devices/"));
    if (!device.isEmpty() && request.method == "DELETE") {
        for (qsizetype i = 0; i < devices.size(); ++i) {
            if (devices.at(i).toObject().value(QLatin1String("id")).toString() == device) {
                devices.removeAt(i);
                return HttpResponse::text(204, QByteArray());
            }
        }
        return error(404, "no such device");
    }
    if (path == QLatin1String("/group") && request.method == "GET") {
        // The group object is what the test put there. Joining and leaving change only groupId and
        // role, so they do not affect this answer.
        if (group.isEmpty())
            return error(404, "no group");
        // A copy, so the invitations are merged into the answer without being stored in group.
        QJsonObject answer = group;
        answer.insert(QStringLiteral("pending_invitations"), invitations);
        return HttpResponse::json(200, answer);
    }
    if (path == QLatin1String("/group/invite") && request.method == "POST") {
        const QString invited = request.json().value(QLatin1String("email")).toString();
        // The code and the id below use the same count because the append comes last: the first
        // invitation is "CODE-1" with "inv-1".
        const QString code = QStringLiteral("CODE-%1").arg(invitations.size() + 1);
        validInviteCodes.append(code);
        const QJsonObject invitation { { QStringLiteral("id"),
                                           QStringLiteral("inv-%1").arg(invitations.size() + 1) },
            { QStringLiteral("invited_email"), invited }, { QStringLiteral("invite_code"), code },
            { QStringLiteral("status"), QStringLiteral("pending") },
            { QStringLiteral("expires_at"), QStringLiteral("2030-01-01T00:00:00Z") } };
        invitations.append(invitation);
        return HttpResponse::json(201, invitation);
    }
    const QString code = tail(path, QStringLiteral("/group/join/"));
    if (!code.isEmpty() && request.method == "POST") {
        // The code stays in the list after a join, so it can be used again. Tests may also add
        // codes directly, without an invitation.
        if (!validInviteCodes.contains(code))
            return error(400, "invalid code");
        // Tokens already issued keep their old claims; the client sees the new group and role only
        // after a refresh.
        groupId = QStringLiteral("group-1");
        role = QStringLiteral("member");
        return HttpResponse::json(200, QJsonObject { { QStringLiteral("group_id"), groupId } });
    }
    if (path == QLatin1String("/group/leave") && request.method == "POST") {
        // With both empty, makeToken() leaves the group claims out of the next token altogether.
        groupId.clear();
        role.clear();
        return HttpResponse::json(200, QJsonObject { { QStringLiteral("ok"), true } });
    }
    // Member and invitation deletions are only acknowledged: group and invitations stay as they
    // are. Without an id after the slash the request falls through to 404.
    if (!tail(path, QStringLiteral("/group/members/")).isEmpty() && request.method == "DELETE")
        return HttpResponse::text(204, QByteArray());
    if (!tail(path, QStringLiteral("/group/invitations/")).isEmpty() && request.method == "DELETE")
        return HttpResponse::text(204, QByteArray());
    return error(404, "not found");
}

// The login page itself is not requested: its URL only supplies redirect_uri and state, and the
// answer returned is that of the program's own listener.
FakeAccountService::BrowserAnswer FakeAccountService::completeSignIn(const QUrl &loginUrl)
{
    const QUrlQuery login(loginUrl);
    // redirect_uri is percent-encoded inside the login query, so it must be fully decoded before
    // it can be parsed as a URL.
    QUrl callback(login.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded));
    const TokenPair pair = issueTokens();
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("access_token"), pair.accessToken);
    query.addQueryItem(QStringLiteral("refresh_token"), pair.refreshToken);
    // The state goes back unchanged, so the program can match the callback to the sign-in it
    // started.
    query.addQueryItem(
        QStringLiteral("state"), login.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded));
    // Replaces any query that redirect_uri already had.
    callback.setQuery(query);
    return browserRequest(callback);
}

FakeAccountService::BrowserAnswer FakeAccountService::browserRequest(
    const QUrl &url, const QByteArray &method)
{
    QUrl target = url;
    // "localhost" may resolve to ::1 first; the listener serves both, but the
    // IPv4 form keeps test machines without IPv6 working.
    if (target.host() == QLatin1String("localhost"))
        target.setHost(QStringLiteral("127.0.0.1"));
    QNetworkAccessManager manager;
    QNetworkRequest request(target);
    // This limit ends a transfer that stalls; the 10-second timer below ends the wait even if data
    // keeps trickling in.
    request.setTransferTimeout(5000);
    QNetworkReply *reply = manager.sendCustomRequest(request, method);
    // The local loop keeps events running while this call blocks. A listener in the same thread
    // could not answer otherwise.
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec();
    BrowserAnswer answer;
    // Without an HTTP answer the attribute is missing and status becomes 0, which is how a test
    // recognises a refused or timed-out request.
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    answer.body = reply->readAll();
    reply->deleteLater();
    return answer;
}
