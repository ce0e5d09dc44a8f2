/*
 * Draws one line of plain text, cut with an ellipsis at the label's current width. setFullText()
 * keeps the whole text; sizeHint() measures it and paintEvent() shortens it afresh each time.
 */
#include "ElidedLabel.h"

#include <QFontMetrics>
#include <QPainter>
#include <QResizeEvent>

ElidedLabel::ElidedLabel(QWidget *parent) : QLabel(parent)
{
    // Names come from users, imports and servers: never read them as markup.
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void ElidedLabel::setFullText(const QString &text)
{
    m_fullText = text;
    // Keeps QLabel's own text() equal to the full text, although painting uses m_fullText.
    setText(text);
    updateGeometry();
    update();
}

QSize ElidedLabel::sizeHint() const
{
    const QFontMetrics metrics(font());
    return QSize(metrics.horizontalAdvance(m_fullText), metrics.height());
}

QSize ElidedLabel::minimumSizeHint() const
{
    return QSize(0, QFontMetrics(font()).height());
}

void ElidedLabel::paintEvent(QPaintEvent *)
{
    // QLabel's painting is replaced entirely, so its margin and indent have no effect.
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const QString shown = metrics.elidedText(m_fullText, Qt::ElideRight, width());
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(rect(), static_cast<int>(alignment()), shown);
}

void ElidedLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    update();
}
