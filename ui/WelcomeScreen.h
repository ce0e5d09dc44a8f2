#pragma once

#include <QPointer>
#include <QWidget>

class AppState;

// The first-run page: what the program does and two ways forward. It only
// emits signals; the main window acts on them.
class WelcomeScreen final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WelcomeScreen)

public:
    // state is not owned; the page keeps it for later use.
    explicit WelcomeScreen(AppState *state, QWidget *parent = nullptr);

signals:
    void createAccountRequested();
    void signInRequested();

private:
    QWidget *buildCard(bool dark);
    QWidget *buildStepRow(int number, const QString &text, QWidget *parent);

    [[maybe_unused]] AppState *m_state = nullptr;
};
