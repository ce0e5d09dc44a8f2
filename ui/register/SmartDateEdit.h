#pragma once

#include "RegisterLineEdit.h"

#include <QDate>

// The register's in-cell date editor: DateField's keys, typed forms and
// calendar, without signals; the delegate writes and reads its date.
class SmartDateEdit final : public RegisterLineEdit
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SmartDateEdit)

public:
    explicit SmartDateEdit(QWidget *parent = nullptr);

    QDate date() const { return m_date; }
    // Stores the date without redrawing; call updateText() afterwards.
    void setDate(const QDate &date) { m_date = date; }
    QDate parsedDate() const;
    // The date the text names, or an invalid date when it names none
    // (2/31/2026, letters, an empty cell).
    QDate typedDate() const;
    // Redraws the date in the short date form and selects it all.
    void updateText();

public slots:
    void openCalendarPopup();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QDate m_date;
};
