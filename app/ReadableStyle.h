#pragma once

#include <QProxyStyle>

// The platform's style with check boxes and radio buttons that stand out
// when unchecked: the box or ring gets an outline in the palette's
// placeholder colour, which both themes keep readable on their window
// colour. Everything else is drawn by the style underneath.
class ReadableStyle final : public QProxyStyle
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReadableStyle)

public:
    ReadableStyle();
    ~ReadableStyle() override;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget = nullptr) const override;

    // Makes the application's style a ReadableStyle once; later calls keep it.
    static void install();
};
