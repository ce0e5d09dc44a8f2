#include "StyleHelpers.h"

#include "Money.h"
#include "DateText.h"
#include "ThemeManager.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QFont>
#include <QLocale>
#include <QPalette>
#include <QWidget>

void applyFontRole(QWidget *widget, int role)
{
    if (!widget)
        return;
    widget->setProperty("tavrFontRole", role);
    widget->setFont(ThemeManager::fontForRole(role));
}

void applyFontRoleWithWeight(QWidget *widget, int role, int weight)
{
    if (!widget)
        return;
    widget->setProperty("tavrFontRole", role);
    widget->setProperty("tavrFontWeight", weight);
    QFont font = ThemeManager::fontForRole(role);
    font.setWeight(static_cast<QFont::Weight>(weight));
    widget->setFont(font);
}

QString primaryButtonStyleSheet()
{
    return QStringLiteral("QPushButton {  background-color: %1;  color: white;  border: none;  "
                          "border-radius: 4px;  padding: 6px 16px;  font-weight: 600;  min-width: 80px;}"
                          "QPushButton:hover {  background-color: #00796B;}"
                          "QPushButton:pressed {  background-color: #004D40;}")
        .arg(QStringLiteral("#00897B"));
}

bool isDarkPalette()
{
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}

void configureDateEdit(QDateEdit *edit)
{
    Q_ASSERT(edit);
    const QLocale locale = interfaceLocale();
    edit->setDisplayFormat(shortDateFormat());
    edit->setCalendarPopup(true);
    edit->setLocale(locale);
    auto *calendar = new QCalendarWidget(edit);
    calendar->setFirstDayOfWeek(static_cast<Qt::DayOfWeek>(weekStartDay()));
    calendar->setLocale(locale);
    edit->setCalendarWidget(calendar);
}
