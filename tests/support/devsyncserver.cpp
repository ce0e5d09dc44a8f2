// Development sync server for local runs: the fake account service (sign-in
// tokens, auth and account API) and the sync and sharing routes on one
// loopback port. Prints the environment that points the program at it.
//
//   tallyworth_devsyncserver [--port N] [--page-size ROWS] [--no-auth]

#include "FakeAccountService.h"
#include "SyncTestServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QJsonDocument>

#include <cstdio>

namespace {

// Tokens of the fake service are unsigned; a development server only checks
// that the token has its shape and has not expired.
bool tokenLooksValid(const QString &token)
{
    const QStringList parts = token.split(QLatin1Char('.'));
    if (parts.size() != 3)
        return false;
    const QJsonObject payload = QJsonDocument::fromJson(
        QByteArray::fromBase64(parts.at(1).toLatin1(), QByteArray::Base64UrlEncoding))
                                    .object();
    return payload.value(QLatin1String("exp")).toInteger() > QDateTime::currentSecsSinceEpoch();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tallyworth_devsyncserver"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Loopback development sync server"));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringList { QStringLiteral("p"), QStringLiteral("port") },
        QStringLiteral("Port (0: any free port)"), QStringLiteral("port"), QStringLiteral("8790"));
    parser.addOption(portOption);
    const QCommandLineOption pageOption(QStringLiteral("page-size"),
        QStringLiteral("Rows per pull page (0: the client's limit)"), QStringLiteral("rows"),
        QStringLiteral("0"));
    parser.addOption(pageOption);
    const QCommandLineOption openOption(
        QStringLiteral("no-auth"), QStringLiteral("Accept sync requests without a bearer token"));
    parser.addOption(openOption);
    parser.process(app);

    bool ok = false;
    const uint port = parser.value(portOption).toUInt(&ok);
    if (!ok || port > 65535) {
        std::fprintf(stderr, "invalid port\n");
        return 2;
    }

    FakeAccountService accounts;
    SyncTestServer sync(&accounts.server(), QStringLiteral("/sync"));
    if (!parser.isSet(openOption))
        sync.setTokenValidator(tokenLooksValid);
    sync.setPageSize(parser.value(pageOption).toInt());
    if (!accounts.server().listen(quint16(port))) {
        std::fprintf(stderr, "cannot listen on 127.0.0.1:%u\n", port);
        return 1;
    }

    const FakeAccountService::TokenPair tokens = accounts.issueTokens(24 * 3600);
    std::printf(
        "Development sync server on 127.0.0.1:%u (loopback only)\n", unsigned(accounts.server().port()));
    std::printf("AUTH_BASE_URL=%s\n", qPrintable(accounts.authBaseUrl()));
    std::printf("AUTH_REALM_SLUG=%s\n", qPrintable(accounts.realm()));
    std::printf("ACCOUNT_API_URL=%s\n", qPrintable(accounts.accountApiUrl()));
    std::printf("SYNC_API_URL=%s\n", qPrintable(sync.baseUrl().toString()));
    std::printf("access token:  %s\n", qPrintable(tokens.accessToken));
    std::printf("refresh token: %s\n", qPrintable(tokens.refreshToken));
    std::fflush(stdout);
    return app.exec();
}
