#pragma once

#include "RegisterFixture.h"

#include <QModelIndex>
#include <QString>

#include <memory>

class QWidget;
class RegisterModel;
class RegisterScreen;
class RegisterTableView;

// A shown, active register window over a fresh ledger, and the keyboard
// steps the tests drive it with.
class RegisterWindow final
{
public:
    RegisterWindow();
    ~RegisterWindow();

    RegisterWindow(const RegisterWindow &) = delete;
    RegisterWindow &operator=(const RegisterWindow &) = delete;

    bool show(const QString &accountId);

    RegisterFixture fx;
    std::unique_ptr<RegisterScreen> screen;

    RegisterModel *model() const;
    RegisterTableView *table() const;
    QModelIndex current() const;
    QWidget *editor() const;
    // The widget that has the keyboard focus, else the table.
    QWidget *focus() const;

    // Lets queued work run and gives the activation back after a popup.
    void settle();
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void type(const QString &text);
    // Replaces the text of the focused line edit.
    void replace(const QString &text);
    // Waits until an editor is open on the given column of the current row.
    bool waitForEditor(int column);
    // Makes a cell current and opens its editor from the keyboard (Return).
    bool openCell(int row, int column);
    // Types a new row into the blank row: payee, then payment or deposit text.
    bool typeNewRow(const QString &payee, const QString &payment, const QString &deposit = QString());
    QString cellText(int row, int column) const;
    QString hint() const;
    QString balanceText() const;
};
