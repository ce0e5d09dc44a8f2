#pragma once

#include <QComboBox>

// The category cell's editor: an editable combo box of the categories.
class RegisterComboBox final : public QComboBox
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RegisterComboBox)

public:
    explicit RegisterComboBox(QWidget *parent = nullptr);
};
