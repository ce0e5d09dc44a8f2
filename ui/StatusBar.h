#pragma once

#include <QPointer>
#include <QStatusBar>

class QLabel;
class QProgressBar;

// The main window's status line: account count and due recurring items on
// the left, a busy indicator and the sync state on the right. Owns its labels.
class StatusBar final : public QStatusBar
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StatusBar)

public:
    explicit StatusBar(QWidget *parent = nullptr);

    void setAccountCount(int count);
    void setRecurringDue(int count);
    void setSyncText(const QString &text);
    void showProgress(const QString &text);
    void hideProgress();
    // Hides the busy indicator; timeoutMs 0 keeps the message until replaced.
    void showTimedMessage(const QString &text, int timeoutMs);
    void applyTheme();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // A temporary message takes the whole left side: the account count and
    // the due count give way to it and come back when it ends.
    void updateNormalItems();

    QLabel *m_syncLabel = nullptr;
    QLabel *m_accountCountLabel = nullptr;
    QLabel *m_recurringDueLabel = nullptr;
    QLabel *m_progressLabel = nullptr;
    QProgressBar *m_busyIndicator = nullptr;
    int m_recurringDue = 0;
};
