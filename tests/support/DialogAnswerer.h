#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QWidget;

// Answers modal dialogs that a test's action opens, so that offscreen tests
// never hang on a message box. Arm it before the action; it polls for the
// active modal widget and hands it to the callback (or presses a button of a
// message box). A timeout stops polling and records that nothing came.
class DialogAnswerer final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DialogAnswerer)

public:
    explicit DialogAnswerer(QObject *parent = nullptr);
    ~DialogAnswerer() override;

    // Calls handler with the next modal widget that is not `ignore`.
    void answerNext(std::function<void(QWidget *)> handler, int timeoutMs = 5000);
    // Presses the given button of the next message box and keeps its text.
    void pressNext(QMessageBox::StandardButton button, int timeoutMs = 5000);

    bool answered() const { return m_answered; }
    bool timedOut() const { return m_timedOut; }
    QString lastTitle() const { return m_lastTitle; }
    QString lastText() const { return m_lastText; }
    QString lastClassName() const { return m_lastClass; }

private:
    void poll();

    std::function<void(QWidget *)> m_handler;
    int m_remainingMs = 0;
    bool m_answered = false;
    bool m_timedOut = false;
    bool m_armed = false;
    QString m_lastTitle;
    QString m_lastText;
    QString m_lastClass;
};
