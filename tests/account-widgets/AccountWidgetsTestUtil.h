#pragma once

#include "Client.h"
#include "ClientConfig.h"
#include "FakeAccountService.h"
#include "InMemoryTokenStore.h"
#include "TokenManager.h"

#include <QAbstractButton>
#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QWidget>

#include <memory>

inline TavrAccount::ClientConfig widgetTestConfig(const FakeAccountService &service)
{
    TavrAccount::ClientConfig config;
    config.authBaseUrl = service.authBaseUrl();
    config.realm = service.realm();
    config.accountApiUrl = service.accountApiUrl();
    config.clientId = QStringLiteral("0123456789abcdef0123456789abcdef");
    config.appId = QStringLiteral("com.tavrin.tallyworth");
    config.appName = QStringLiteral("Tavrin Tallyworth");
    config.appVersion = QStringLiteral("1.2.3");
    config.platform = QStringLiteral("linux");
    config.portalUrl = QStringLiteral("http://127.0.0.1:1/portal");
    return config;
}

// A client signed in with tokens the fake service issued (its group claims
// are the service's groupId and role at this moment).
inline std::unique_ptr<TavrAccount::Client> signedInClient(FakeAccountService &service)
{
    auto client = std::make_unique<TavrAccount::Client>(
        widgetTestConfig(service), std::make_unique<TavrAccount::InMemoryTokenStore>());
    client->setRequestTimeout(3000);
    const auto pair = service.issueTokens();
    client->tokenManager()->setTokens(pair.accessToken, pair.refreshToken);
    client->initialize();
    return client;
}

inline QJsonObject memberJson(const QString &accountId, const QString &displayName, const QString &email,
    const QString &role = QStringLiteral("member"))
{
    return QJsonObject { { QStringLiteral("account_id"), accountId },
        { QStringLiteral("display_name"), displayName }, { QStringLiteral("email"), email },
        { QStringLiteral("role"), role } };
}

inline QJsonObject groupJson(const QJsonArray &members, int maxSeats = 5)
{
    return QJsonObject { { QStringLiteral("id"), QStringLiteral("group-1") },
        { QStringLiteral("name"), QStringLiteral("Lovelace Family") },
        { QStringLiteral("max_seats"), maxSeats }, { QStringLiteral("members"), members } };
}

// The texts of the labels with that object name that root shows (rows on
// their way out are hidden), in creation order.
inline QStringList labelTexts(const QWidget *root, const QString &objectName)
{
    QStringList texts;
    const QList<QLabel *> labels = root->findChildren<QLabel *>(objectName);
    for (QLabel *label : labels) {
        if (label->isVisibleTo(root))
            texts.append(label->text());
    }
    return texts;
}

// The index-th button that root shows with that text.
template<typename Button = QAbstractButton>
Button *findButton(const QWidget *root, const QString &text, int index = 0)
{
    const QList<Button *> buttons = root->findChildren<Button *>();
    for (Button *button : buttons) {
        if (button->isVisibleTo(root) && button->text() == text && index-- == 0)
            return button;
    }
    return nullptr;
}

// Writes a picture of the window when TAVR_SCREENSHOT_DIR names a folder.
inline void saveScreenshot(QWidget *window, const QString &name)
{
    const QString dir = qEnvironmentVariable("TAVR_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    window->grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}
