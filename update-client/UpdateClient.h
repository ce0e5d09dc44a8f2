#pragma once

#include "Artifact.h"
#include "UpdateClientConfig.h"

#include <QObject>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

namespace TavrUpdate {

// One update check at a time: downloads "latest.json" from the channel folder
// and ends every request it sent with exactly one of updateAvailable, upToDate
// or checkFailed.
class Client final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Client)

public:
    explicit Client(ClientConfig config, QObject *parent = nullptr);
    ~Client() override;

    // Ignored while a check is in flight. A configuration error emits
    // checkFailed before this returns, so connect the signals first.
    void checkForUpdates();

    const ClientConfig &config() const { return m_config; }
    bool isInFlight() const { return m_inFlight; }

signals:
    void updateAvailable(const TavrUpdate::Artifact &artifact);
    void upToDate();
    void checkFailed(const QString &reason);

private:
    QUrl manifestUrl() const;
    void onReplyFinished(QNetworkReply *reply);
    void handleManifest(const QByteArray &body);

    ClientConfig m_config;
    QNetworkAccessManager *m_manager = nullptr;
    bool m_inFlight = false;
};

} // namespace TavrUpdate
