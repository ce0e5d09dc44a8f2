/*
 * Lets the wrapped style paint each primitive first, then strokes an outline over check box and
 * radio button indicators. install() replaces the application's style unless it is already of this
 * type, so repeated calls do not stack one on another.
 */
#include "ReadableStyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOption>

ReadableStyle::ReadableStyle() = default;

ReadableStyle::~ReadableStyle() = default;

void ReadableStyle::drawPrimitive(
    PrimitiveElement element, const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element != PE_IndicatorCheckBox && element != PE_IndicatorRadioButton)
        return;
    const bool enabled = option->state & State_Enabled;
    const QColor outline = enabled ? option->palette.color(QPalette::PlaceholderText)
                                   : option->palette.color(QPalette::Disabled, QPalette::Text);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(outline, 1.0));
    // A one-pixel pen is centred on its path, so the half-pixel inset keeps the stroke inside the
    // rectangle: 16 by 16 at 0,0 becomes 15 by 15 at 0.5,0.5.
    const QRectF box = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);
    if (element == PE_IndicatorRadioButton)
        painter->drawEllipse(box);
    else
        painter->drawRoundedRect(box, 1.0, 1.0);
    painter->restore();
}

void ReadableStyle::install()
{
    if (!qobject_cast<ReadableStyle *>(QApplication::style()))
        QApplication::setStyle(new ReadableStyle);
}
