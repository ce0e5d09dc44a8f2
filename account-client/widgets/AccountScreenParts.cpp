/*
 * Small helpers that create and style the labels, rows and page layouts of the account window.
 * They hold no state; each works on the widget it is given or returns a new one without a parent,
 * which the caller has to place in a layout.
 */
#include "AccountScreenParts.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QVBoxLayout>

namespace TavrAccount::AccountScreenParts {

namespace {

// A lower bound for shrinking only; enlarging is not limited.
constexpr int MinimumPointSize = 7;

} // namespace

QLabel *plainLabel(const QString &text)
{
    auto *label = new QLabel;
    // The format is set before the text, so the text is not tested for markup by Qt's automatic
    // detection.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

void resizeFont(QWidget *widget, int delta, int weight)
{
    QFont font = widget->font();
    // A font sized in pixels reports a point size of -1 and keeps its size. For the others, 8
    // points with a delta of -2 would give 6 and is raised to 7.
    if (delta != 0 && font.pointSize() > 0) {
        int size = font.pointSize() + delta;
        if (delta < 0)
            size = qMax(MinimumPointSize, size);
        font.setPointSize(size);
    }
    if (weight > 0)
        font.setWeight(static_cast<QFont::Weight>(weight));
    widget->setFont(font);
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setBrush(QPalette::All, QPalette::WindowText, QBrush(colour));
    widget->setPalette(palette);
}

void makeMuted(QWidget *widget)
{
    setTextColour(widget, QGuiApplication::palette().color(QPalette::PlaceholderText));
}

QLabel *secondaryLabel(const QString &text)
{
    QLabel *label = plainLabel(text);
    makeMuted(label);
    resizeFont(label, -1);
    return label;
}

QVBoxLayout *pageSkeleton(QWidget *page, const QString &heading)
{
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(8);
    QLabel *title = plainLabel(heading);
    title->setObjectName(QStringLiteral("pageHeading"));
    resizeFont(title, 4, QFont::DemiBold);
    layout->addWidget(title);
    // Heading and gap take layout positions 0 and 1, so the next item added lands at ContentIndex.
    // Adding anything here would shift every list page's content.
    layout->addSpacing(12);
    return layout;
}

QHBoxLayout *indentedRow(int top, int bottom)
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(12, top, 0, bottom);
    return row;
}

} // namespace TavrAccount::AccountScreenParts
