#pragma once

#include <QDate>
#include <QLineEdit>

// Single-line date entry for dialogs and screens: shows the short date form
// of the interface language (dateEntryText), takes typed dates and
// one-letter shortcut keys, opens a calendar on F4, Alt+Down or its
// calendar icon.
class DateField final : public QLineEdit
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DateField)

public:
    explicit DateField(QWidget *parent = nullptr);

    QDate date() const { return m_date; }
    // The date the text names right now, else the current date; read this
    // rather than date() so that typing counts before the field loses focus.
    QDate parsedDate() const;
    void setDate(const QDate &date);
    void updateText();

public slots:
    void openCalendarPopup();

signals:
    void dateChanged(QDate date);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QDate m_date;
};
