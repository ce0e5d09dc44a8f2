/*
 * Builds the status line and decides which of its labels are visible. Setters write text into the
 * labels, while updateNormalItems alone decides when the two left labels show, from the current
 * message and the stored due count. It runs after construction, on show, on each message change
 * and on a new due count. The progress pair and the sync label are permanent widgets, so a
 * temporary message does not cover them.
 */
#include "StatusBar.h"

#include "FontRole.h"
#include "StyleHelpers.h"

#include <QLabel>
#include <QProgressBar>

namespace {

QLabel *makeLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    // Sync texts may carry server wording; show everything as plain text.
    label->setTextFormat(Qt::PlainText);
    applyFontRole(label, FontRole::Body);
    return label;
}

} // namespace

StatusBar::StatusBar(QWidget *parent) : QStatusBar(parent)
{
    setObjectName(QStringLiteral("StatusBar"));
    m_syncLabel = makeLabel(this);
    m_syncLabel->setObjectName(QStringLiteral("syncLabel"));
    m_syncLabel->setText(tr("Offline"));

    m_accountCountLabel = makeLabel(this);
    m_accountCountLabel->setObjectName(QStringLiteral("accountCountLabel"));

    m_recurringDueLabel = makeLabel(this);
    m_recurringDueLabel->setObjectName(QStringLiteral("recurringDueLabel"));

    m_progressLabel = makeLabel(this);
    m_progressLabel->setObjectName(QStringLiteral("progressLabel"));
    m_progressLabel->hide();

    m_busyIndicator = new QProgressBar(this);
    m_busyIndicator->setObjectName(QStringLiteral("busyIndicator"));
    // Equal minimum and maximum make Qt draw a moving busy bar instead of a percentage.
    m_busyIndicator->setRange(0, 0);
    m_busyIndicator->setMaximumWidth(100);
    m_busyIndicator->setMaximumHeight(14);
    m_busyIndicator->setTextVisible(false);
    m_busyIndicator->hide();

    addWidget(m_accountCountLabel);
    addWidget(m_recurringDueLabel);
    m_recurringDueLabel->hide();
    addPermanentWidget(m_progressLabel);
    addPermanentWidget(m_busyIndicator);
    addPermanentWidget(m_syncLabel);

    // addWidget shows its widgets; the progress pair starts hidden.
    m_progressLabel->hide();
    m_busyIndicator->hide();

    setStyleSheet(QStringLiteral("QStatusBar {  padding: 2px 4px;}QStatusBar::item { border: none; }"));
    // The signal comes both when a message appears and when it is cleared, with an empty text, so
    // one slot hides and restores the labels.
    connect(this, &QStatusBar::messageChanged, this, &StatusBar::updateNormalItems);
    updateNormalItems();
}

void StatusBar::showEvent(QShowEvent *event)
{
    QStatusBar::showEvent(event);
    // Showing the window shows every child again, also those a message
    // standing since before had hidden.
    updateNormalItems();
}

void StatusBar::updateNormalItems()
{
    const bool message = !currentMessage().isEmpty();
    m_accountCountLabel->setVisible(!message);
    // The stored count is needed when a message ends: with 0 due, the account count returns but
    // this label stays hidden.
    m_recurringDueLabel->setVisible(!message && m_recurringDue > 0);
}

void StatusBar::setAccountCount(int count)
{
    m_accountCountLabel->setText(tr("%n account(s)", nullptr, count));
}

void StatusBar::setRecurringDue(int count)
{
    m_recurringDue = count;
    // At zero the old text may stay, because updateNormalItems hides the label.
    if (count > 0) {
        m_recurringDueLabel->setText(tr("  •  %n recurring due", nullptr, count));
        const QString colour = isDarkPalette() ? QStringLiteral("#ffa726") : QStringLiteral("#e65100");
        m_recurringDueLabel->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(colour));
    }
    updateNormalItems();
}

void StatusBar::setSyncText(const QString &text)
{
    m_syncLabel->setText(text);
}

void StatusBar::showProgress(const QString &text)
{
    m_progressLabel->setText(text);
    m_progressLabel->show();
    m_busyIndicator->show();
}

void StatusBar::hideProgress()
{
    m_progressLabel->hide();
    m_busyIndicator->hide();
}

void StatusBar::showTimedMessage(const QString &text, int timeoutMs)
{
    // The message marks the end of the work, so the busy pair goes first; showMessage alone would
    // leave it running beside the text.
    hideProgress();
    showMessage(text, timeoutMs);
}

void StatusBar::applyTheme()
{
    const QString style = QStringLiteral("color: %1;")
                              .arg(isDarkPalette() ? QStringLiteral("#8FAF9F") : QStringLiteral("#2A3D33"));
    m_syncLabel->setStyleSheet(style);
    m_accountCountLabel->setStyleSheet(style);
}
