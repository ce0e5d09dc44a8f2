#pragma once

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

// Stands in for the system browser: while it lives, QDesktopServices hands
// it every URL of the given schemes instead of opening them.
class UrlRecorder final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UrlRecorder)

public:
    explicit UrlRecorder(const QStringList &schemes = { QStringLiteral("https"), QStringLiteral("http") },
        QObject *parent = nullptr)
        : QObject(parent), m_schemes(schemes)
    {
        for (const QString &scheme : m_schemes)
            QDesktopServices::setUrlHandler(scheme, this, "openUrl");
    }
    ~UrlRecorder() override
    {
        for (const QString &scheme : m_schemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }

    QList<QUrl> urls() const { return m_urls; }

public slots:
    void openUrl(const QUrl &url) { m_urls.append(url); }

private:
    QStringList m_schemes;
    QList<QUrl> m_urls;
};
