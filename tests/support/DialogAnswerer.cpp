/*
 * Waits on the event loop for a modal dialog and answers it. Each arming allows one answer: poll()
 * reschedules itself until a visible modal appears or the time runs out, and pressNext() only
 * wraps a ready-made handler around answerNext(). The timers also fire inside a dialog's nested
 * loop, so a test blocked in exec() still gets its answer.
 */
#include "DialogAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace {
constexpr int PollMs = 10;
}

DialogAnswerer::DialogAnswerer(QObject *parent)
    : QObject(parent)
{
}

DialogAnswerer::~DialogAnswerer() = default;

void DialogAnswerer::answerNext(std::function<void(QWidget *)> handler, int timeoutMs)
{
    m_handler = std::move(handler);
    m_remainingMs = timeoutMs;
    m_answered = false;
    m_timedOut = false;
    m_armed = true;
    // The first poll waits for event processing, so the caller can still start the action that
    // opens the dialog.
    QTimer::singleShot(0, this, &DialogAnswerer::poll);
}

void DialogAnswerer::pressNext(QMessageBox::StandardButton button, int timeoutMs)
{
    answerNext([button](QWidget *w) {
        if (auto *box = qobject_cast<QMessageBox *>(w)) {
            if (QAbstractButton *b = box->button(button)) {
                b->click();
                return;
            }
            // Without the wanted button the box is rejected, so that its exec() still returns.
            box->reject();
            return;
        }
        w->close();
    }, timeoutMs);
}

void DialogAnswerer::poll()
{
    if (!m_armed)
        return;
    QWidget *modal = QApplication::activeModalWidget();
    if (modal && modal->isVisible()) {
        m_armed = false;
        m_answered = true;
        m_lastTitle = modal->windowTitle();
        m_lastClass = QString::fromLatin1(modal->metaObject()->className());
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            m_lastText = box->text();
        else
            m_lastText.clear();
        // Moved out and disarmed before the call, so the handler may itself arm the next answer
        // without replacing the function that is running.
        auto handler = std::move(m_handler);
        handler(modal);
        return;
    }
    // Counts polls, not clock time: 5000 ms means 500 polls without a dialog, and a busy event
    // loop stretches the wait.
    m_remainingMs -= PollMs;
    if (m_remainingMs <= 0) {
        m_armed = false;
        m_timedOut = true;
        return;
    }
    QTimer::singleShot(PollMs, this, &DialogAnswerer::poll);
}
