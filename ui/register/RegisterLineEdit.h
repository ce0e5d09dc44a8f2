#pragma once

#include <QLineEdit>

// The line edit of the register's text cells: Return or Enter takes the
// highlighted entry of a visible completer popup instead of ending the edit.
class RegisterLineEdit : public QLineEdit
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RegisterLineEdit)

public:
    explicit RegisterLineEdit(QWidget *parent = nullptr);

protected:
    bool event(QEvent *event) override;
};
