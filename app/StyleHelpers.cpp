/*
 * Sets fonts, widths and date or combo behaviour directly on the widget passed in, and answers two
 * application-wide style questions. The font helpers take their font from ThemeManager and leave
 * dynamic properties on the widget, which ThemeManager reads back when the scale changes. The
 * placeholder helper attaches an event filter that recomputes the width later, while the combo and
 * date helpers configure their widget once and watch nothing.
 */
#include "StyleHelpers.h"

#include "Money.h"
#include "DateText.h"
#include "ThemeManager.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QStyle>
#include <QDateEdit>
#include <QFont>
#include <QLocale>
#include <QPalette>
#include <QWidget>

namespace {

// Sets the minimum width of a line edit from its placeholder whenever its
// font or style changes.
class PlaceholderFit final : public QObject
{
public:
    // The edit is both parent and watched object, so the filter is deleted with it and m_edit
    // needs no null check.
    explicit PlaceholderFit(QLineEdit *edit) : QObject(edit), m_edit(edit) { edit->installEventFilter(this); }

    // A 100-pixel text with no text margins, a 1-pixel frame, 16-pixel icons and one action,
    // without a clear button, needs 100 + 4 + 2 + 24 = 130 pixels.
    void apply() const
    {
        const QString text = m_edit->placeholderText();
        if (text.isEmpty())
            return;
        int needed = m_edit->fontMetrics().horizontalAdvance(text) + m_edit->textMargins().left()
            + m_edit->textMargins().right() + 2 * 2; // the line edit's own margin
        if (m_edit->hasFrame())
            needed += 2 * m_edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, m_edit);
        // Each action (the clear button, a calendar) takes an icon's room.
        const int icon = m_edit->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, m_edit);
        needed += int(m_edit->actions().size()) * (icon + 8);
        if (m_edit->isClearButtonEnabled())
            needed += icon + 8;
        // The maximum is only ever raised here; the minimum below follows the font both up and
        // down.
        if (m_edit->maximumWidth() < needed)
            m_edit->setMaximumWidth(needed);
        m_edit->setMinimumWidth(needed);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
            apply();
        return QObject::eventFilter(watched, event);
    }

private:
    QLineEdit *m_edit;
};

} // namespace

// The filter reacts to changes alone, so apply() also runs once for the font the edit has now. Set
// the placeholder first: a new text is not noticed until the next font or style change.
void keepPlaceholderWhole(QLineEdit *edit)
{
    Q_ASSERT(edit);
    (new PlaceholderFit(edit))->apply();
}

void keepComboWhole(QComboBox *combo)
{
    Q_ASSERT(combo);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // With the Minimum policy a layout treats the size hint, which now follows the contents, as
    // the least width, yet may still stretch the combo.
    combo->setSizePolicy(QSizePolicy::Minimum, combo->sizePolicy().verticalPolicy());
    // A minimum width set on the combo would stand in for what its items
    // need, and a layout short of room would squeeze it down to that.
    combo->setMinimumWidth(0);
}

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
    // Comes after fontForRole(), whose own weight for the role it replaces.
    font.setWeight(static_cast<QFont::Weight>(weight));
    widget->setFont(font);
}

QString primaryButtonStyleSheet()
{
    return QStringLiteral("QPushButton {  background-color: %1;  color: white;  border: none;  "
                          "border-radius: 4px;  padding: 6px 16px;  font-weight: 600;}"
                          "QPushButton:hover {  background-color: #00796B;}"
                          "QPushButton:pressed {  background-color: #004D40;}")
        .arg(QStringLiteral("#00897B"));
}

bool isDarkPalette()
{
    // Lightness runs from 0 to 255. ThemeManager's light window colour #FAFBFA gives about 250 and
    // its dark one #0F1E19 about 22, so both lie far from the limit.
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}

void configureDateEdit(QDateEdit *edit)
{
    Q_ASSERT(edit);
    const QLocale locale = interfaceLocale();
    edit->setDisplayFormat(shortDateFormat());
    // Qt accepts a calendar widget only while the popup is enabled, so this must precede
    // setCalendarWidget().
    edit->setCalendarPopup(true);
    edit->setLocale(locale);
    auto *calendar = new QCalendarWidget(edit);
    calendar->setFirstDayOfWeek(static_cast<Qt::DayOfWeek>(weekStartDay()));
    calendar->setLocale(locale);
    edit->setCalendarWidget(calendar);
}
