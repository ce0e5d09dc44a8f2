#include "RegisterScreenTestBase.h"

#include "AppState.h"
#include "RegisterModel.h"
#include "RegisterScreen.h"
#include "RegisterTableView.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QtTest>

RegisterWindow::RegisterWindow()
{
    QSettings().remove(QStringLiteral("register"));
}

RegisterWindow::~RegisterWindow()
{
    screen.reset();
    QSettings().remove(QStringLiteral("register"));
}

bool RegisterWindow::show(const QString &accountId)
{
    if (!fx.isValid())
        return false;
    screen = std::make_unique<RegisterScreen>(fx.app());
    screen->resize(1300, 700);
    screen->show();
    screen->activateWindow();
    if (!QTest::qWaitForWindowActive(screen.get()))
        return false;
    screen->setAccount(accountId);
    table()->setFocus();
    return true;
}

RegisterModel *RegisterWindow::model() const
{
    return screen->model();
}

RegisterTableView *RegisterWindow::table() const
{
    return screen->table();
}

QModelIndex RegisterWindow::current() const
{
    return table()->currentIndex();
}

QWidget *RegisterWindow::editor() const
{
    const QModelIndex index = current();
    return index.isValid() ? table()->indexWidget(index) : nullptr;
}

QWidget *RegisterWindow::focus() const
{
    // Offscreen windows cannot grab the keyboard: send to an open popup
    // (a completer's list) what the window system would send it.
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup;
    QWidget *w = QApplication::focusWidget();
    return w ? w : table();
}

void RegisterWindow::settle()
{
    QCoreApplication::processEvents();
    // Dialogs closed by the last step are deleted later; let that happen so
    // that the next key goes to the register, not to a hidden dialog.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The offscreen platform leaves a closed popup as the active window; a
    // window manager would give the activation back to the register.
    if (!QApplication::activePopupWidget() && QApplication::activeWindow() != screen.get()) {
        screen->activateWindow();
        if (!QTest::qWaitForWindowActive(screen.get()))
            qWarning("register window did not become active again");
    }
    // On a real X server the focus comes back with the window's activation,
    // a moment after a popup closes.
    QElapsedTimer timer;
    timer.start();
    while (!QApplication::activePopupWidget() && !QApplication::focusWidget() && timer.elapsed() < 1000)
        QTest::qWait(5);
}

void RegisterWindow::press(int key, Qt::KeyboardModifiers modifiers)
{
    if (!QApplication::activeModalWidget())
        settle();
    QTest::keyClick(focus(), Qt::Key(key), modifiers);
    settle();
}

void RegisterWindow::type(const QString &text)
{
    for (const QChar c : text) {
        QTest::keyClicks(focus(), QString(c));
        settle();
    }
}

void RegisterWindow::replace(const QString &text)
{
    if (auto *edit = qobject_cast<QLineEdit *>(focus()))
        edit->selectAll();
    type(text);
}

bool RegisterWindow::waitForEditor(int column)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 3000) {
        QCoreApplication::processEvents();
        if (current().column() == column && editor() && editor()->isVisible()
            && (QApplication::focusWidget() == editor()
                || editor()->isAncestorOf(QApplication::focusWidget())))
            return true;
        QTest::qWait(10);
    }
    qWarning() << "no editor on column" << column << "current" << current() << "editor" << editor() << "focus"
               << QApplication::focusWidget();
    return false;
}

bool RegisterWindow::openCell(int row, int column)
{
    table()->setCurrentIndex(model()->index(row, column));
    table()->setFocus();
    press(Qt::Key_Return);
    return waitForEditor(column);
}

bool RegisterWindow::typeNewRow(const QString &payee, const QString &payment, const QString &deposit)
{
    const int blank = model()->blankRow();
    if (!openCell(blank, RegisterColumn::Payee))
        return false;
    type(payee);
    press(Qt::Key_Escape);
    model()->editPayee = payee;
    if (!openCell(blank, RegisterColumn::Payment))
        return false;
    type(payment);
    if (!deposit.isEmpty()) {
        press(Qt::Key_Tab);
        if (!waitForEditor(RegisterColumn::Deposit))
            return false;
        type(deposit);
    }
    return true;
}

QString RegisterWindow::cellText(int row, int column) const
{
    return model()->index(row, column).data(Qt::DisplayRole).toString();
}

QString RegisterWindow::hint() const
{
    return screen->findChild<QLabel *>(QStringLiteral("registerHintLabel"))->text();
}

QString RegisterWindow::balanceText() const
{
    return screen->findChild<QLabel *>(QStringLiteral("registerBalanceLabel"))->text();
}
