/*
 * Builds the Devices and Security pages and handles the buttons in their rows. Both pages work
 * alike: a create method lays out a skeleton with an empty content widget, and a show method
 * replaces that widget with one row for each record. A row's button sends its request with the
 * record's id, and success reloads the list instead of removing the row directly. Devices are
 * managed through the account client and sessions through the auth client.
 */
#include "AccountScreen.h"

#include "AccountClient.h"
#include "AccountRecords.h"
#include "AccountScreenParts.h"
#include "AuthClient.h"
#include "Client.h"

#include <QColor>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// The Devices and Security pages of the account window.
namespace TavrAccount {

using namespace AccountScreenParts;

// The heading and its gap come from pageSkeleton, so the empty content widget sits at
// ContentIndex, where showDevices puts its replacement. The stretch after it keeps a short list at
// the top.
QWidget *AccountScreen::createDevicesTab()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("devicesPage"));
    m_devicesLayout = pageSkeleton(page, QStringLiteral("Devices"));
    m_devicesContent = new QWidget;
    m_devicesLayout->addWidget(m_devicesContent);
    m_devicesLayout->addStretch();
    return page;
}

void AccountScreen::showDevices(const QList<Device> &devices)
{
    // Updates m_devicesContent to a new widget and returns that widget's layout. The rows are all
    // added before the widget goes into the page at the end of the method.
    QVBoxLayout *layout = replaceContent(m_devicesLayout, m_devicesContent, 4);
    layout->addWidget(createCard(
        QStringLiteral("Registered Devices"), QStringLiteral("Devices that have synced with your account.")));
    // Without devices the loop below adds nothing, so this line tells an empty list from a page
    // that has not loaded.
    if (devices.isEmpty()) {
        QLabel *empty = plainLabel(QStringLiteral("No devices registered."));
        empty->setObjectName(QStringLiteral("emptyLabel"));
        makeMuted(empty);
        empty->setContentsMargins(12, 0, 0, 0);
        layout->addWidget(empty);
    }
    for (const Device &device : devices) {
        QHBoxLayout *row = indentedRow(6, 6);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(2);
        // Rich text for the bold name; the name itself is escaped.
        auto *name = new QLabel;
        name->setObjectName(QStringLiteral("deviceNameLabel"));
        name->setTextFormat(Qt::RichText);
        // Escaping lets a name such as R&D appear as typed, where a raw ampersand or angle bracket
        // would be read as markup. The replacement for an empty name is fixed text and needs no
        // escaping.
        name->setText(QStringLiteral("<b>%1</b>")
                          .arg(device.deviceName.isEmpty() ? QStringLiteral("Unknown Device")
                                                           : device.deviceName.toHtmlEscaped()));
        texts->addWidget(name);
        // The version is optional: a platform "Linux" with version "2.1" reads "Linux  ·  v2.1",
        // and without a version just "Linux".
        QString detail = device.platform;
        if (!device.appVersion.isEmpty())
            detail += QStringLiteral("  \u00B7  v%1").arg(device.appVersion);
        QLabel *detailLabel = secondaryLabel(detail);
        detailLabel->setObjectName(QStringLiteral("detailLabel"));
        texts->addWidget(detailLabel);
        QLabel *lastSync = secondaryLabel(relativeTime(device.lastSyncAt));
        lastSync->setObjectName(QStringLiteral("lastSyncLabel"));
        texts->addWidget(lastSync);
        row->addLayout(texts);
        row->addStretch();
        auto *remove = new QPushButton(QStringLiteral("Remove"));
        // The handler keeps copies, since device is valid only during this call. It takes the name
        // as the record has it, because the escaped form belongs only in the rich text label
        // above.
        const QString id = device.id;
        const QString deviceName = device.deviceName;
        connect(
            remove, &QPushButton::clicked, this, [this, id, deviceName] { removeDevice(id, deviceName); });
        row->addWidget(remove);
        layout->addLayout(row);
        layout->addWidget(createSeparator());
    }
    m_devicesLayout->insertWidget(ContentIndex, m_devicesContent);
}

// Nothing is sent unless the user confirms. The list stays as it is until the service reports
// success and refreshDevices fetches it again, so a failed removal leaves the row in place.
void AccountScreen::removeDevice(const QString &deviceId, const QString &deviceName)
{
    if (!confirm(QStringLiteral("Remove Device"), QStringLiteral("Remove %1?").arg(deviceName)))
        return;
    m_client->accountClient()->removeDevice(deviceId,
        reportAction(QStringLiteral("Device removed."), QStringLiteral("Failed to remove device"),
            &AccountScreen::refreshDevices));
}

// ---- Security --------------------------------------------------------------

QWidget *AccountScreen::createSecurityTab()
{
    // Same structure as the Devices page, because showSessions relies on the content being at
    // ContentIndex too.
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("securityPage"));
    m_securityLayout = pageSkeleton(page, QStringLiteral("Security"));
    m_sessionsContent = new QWidget;
    m_securityLayout->addWidget(m_sessionsContent);
    m_securityLayout->addStretch();
    return page;
}

void AccountScreen::showSessions(const QList<Session> &sessions)
{
    // As in showDevices, the old content is given up first and the filled replacement is inserted
    // last.
    QVBoxLayout *layout = replaceContent(m_securityLayout, m_sessionsContent, 8);
    layout->addWidget(createCard(
        QStringLiteral("Active Sessions"), QStringLiteral("Sessions currently signed in to your account.")));
    if (sessions.isEmpty()) {
        QLabel *empty = plainLabel(QStringLiteral("No active sessions."));
        empty->setObjectName(QStringLiteral("emptyLabel"));
        empty->setContentsMargins(12, 0, 0, 0);
        layout->addWidget(empty);
    }
    for (const Session &session : sessions) {
        QHBoxLayout *row = indentedRow(6, 6);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(2);
        QString client = session.userAgent;
        // Only longer texts are cut: an agent of 60 characters stays whole, and one of 75 becomes
        // its first 60 plus three dots.
        if (client.length() > 60)
            client = client.left(60) + QStringLiteral("...");
        else if (client.isEmpty())
            client = QStringLiteral("Unknown client");
        QLabel *clientLabel = plainLabel(client);
        clientLabel->setObjectName(QStringLiteral("clientLabel"));
        // Sixty characters of a user agent would otherwise widen the window.
        clientLabel->setWordWrap(true);
        resizeFont(clientLabel, 0, QFont::Medium);
        texts->addWidget(clientLabel);
        // The current session is in use by definition, so it gets a fixed text instead of an
        // activity time. The address follows after a middle dot when there is one.
        QString detail
            = session.isCurrent ? QStringLiteral("This session") : relativeTime(session.lastActiveAt);
        if (!session.ipAddress.isEmpty())
            detail += QStringLiteral("  \u00B7  %1").arg(session.ipAddress);
        QLabel *detailLabel = secondaryLabel(detail);
        detailLabel->setObjectName(QStringLiteral("detailLabel"));
        texts->addWidget(detailLabel);
        // The stretch factor gives the text column the spare width, which the word-wrapped client
        // label needs to avoid breaking earlier than necessary.
        row->addLayout(texts, 1);
        row->addStretch();
        // The session this window runs in gets a badge in place of the button, so it cannot be
        // revoked from its own row. Every other session can be.
        if (session.isCurrent) {
            QLabel *current = plainLabel(QStringLiteral("Current"));
            current->setObjectName(QStringLiteral("currentBadge"));
            setTextColour(current, QColor(QStringLiteral("#2E7D32")));
            resizeFont(current, 0, QFont::Medium);
            row->addWidget(current);
        } else {
            auto *revoke = new QPushButton(QStringLiteral("Revoke"));
            const QString id = session.id;
            connect(revoke, &QPushButton::clicked, this, [this, id] { revokeSession(id); });
            row->addWidget(revoke);
        }
        layout->addLayout(row);
        layout->addWidget(createSeparator());
    }
    m_securityLayout->insertWidget(ContentIndex, m_sessionsContent);
}

// Sends the request without asking first. reportAction reloads the list only on success, so after
// a failure the session is still shown with its button.
void AccountScreen::revokeSession(const QString &sessionId)
{
    m_client->authClient()->revokeSession(sessionId,
        reportAction(QStringLiteral("Session revoked."), QStringLiteral("Failed to revoke session"),
            &AccountScreen::refreshSessions));
}

} // namespace TavrAccount
