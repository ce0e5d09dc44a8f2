// What the register's cells draw: a text longer than its cell ends in an
// ellipsis inside the cell, in one-line and in two-line rows alike.
#include "RegisterDelegate.h"
#include "RegisterModel.h"

#include <QApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QStandardItemModel>
#include <QTest>
#include <QTextItem>

namespace {

// A paint device that keeps the texts drawn on it and where they end.
class TextRecorder final : public QPaintDevice
{
public:
    // One record per text item the painter hands over; right is the x position where the item
    // ends.
    struct Drawn
    {
        QString text;
        qreal right = 0;
    };

    // The engine only stores the pointer here. That matters because m_drawn is declared after
    // m_engine and doesn't exist yet at this point.
    TextRecorder() : m_engine(this) { }

    QPaintEngine *paintEngine() const override { return &m_engine; }
    const QList<Drawn> &drawn() const { return m_drawn; }

protected:
    // QPainter asks the device for these numbers. The width of 1000 is far more than the 120 pixel
    // cell in the test, so the device's edge can't be what shortens a text. At 96 dpi a 12 point
    // font is 16 pixels high.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return 1000;
        case PdmHeight:
            return 200;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // Qt expects this ratio as a whole number in fixed point, so that fractions fit into
            // an int: a ratio of 1 is passed as 1 times Qt's scale.
            return 1 * int(QPaintDevice::devicePixelRatioFScale());
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        default:
            return 0;
        }
    }

private:
    class Engine final : public QPaintEngine
    {
    public:
        // Claiming all features makes QPainter pass its work on to the engine instead of emulating
        // parts of it first.
        explicit Engine(TextRecorder *device) : QPaintEngine(AllFeatures), m_device(device) { }
        // QPainter refuses to start on a device whose engine returns false here.
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &) override { }
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override { }
        // Pixmaps and polygons are dropped, since only texts are compared.
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override { }
        // A single drawText call may arrive as several items, for instance when a character needs
        // another font. Each is stored on its own, in drawing order.
        void drawTextItem(const QPointF &p, const QTextItem &item) override
        {
            m_device->m_drawn.append({ item.text(), p.x() + item.width() });
        }
        Type type() const override { return User; }

    private:
        TextRecorder *m_device;
    };

    // Mutable because paintEngine() is const in the base class yet has to return a pointer through
    // which the painter changes the engine.
    mutable Engine m_engine;
    QList<Drawn> m_drawn;
};

} // namespace

class TestRegisterCells final : public QObject
{
    Q_OBJECT

private slots:
    void longPayeeEndsInEllipsis_data();
    void longPayeeEndsInEllipsis();
};

void TestRegisterCells::longPayeeEndsInEllipsis_data()
{
    QTest::addColumn<bool>("twoLine");
    QTest::addRow("one line") << false;
    QTest::addRow("two lines") << true;
}

void TestRegisterCells::longPayeeEndsInEllipsis()
{
    QFETCH(bool, twoLine);
    const QString payee = QStringLiteral("City Water & Power Authority of the Northern District");
    QStandardItemModel model(1, RegisterColumn::Count);
    // setData writes the edit role by default; a standard item keeps edit and display role as one
    // value, so the text is found under either.
    model.setData(model.index(0, RegisterColumn::Payee), payee);
    model.setData(model.index(0, RegisterColumn::Memo), QStringLiteral("Quarterly bill for the house and garden"));

    RegisterDelegate delegate(nullptr);
    delegate.setTwoLineMode(twoLine);
    // No view is involved, so the test fills in what a view would pass. The metrics must be made
    // from the same font, as widths measured with another one would put the ellipsis in the wrong
    // place.
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 120, twoLine ? RegisterDelegate::twoLineHeight() : RegisterDelegate::singleLineHeight());
    option.font = QApplication::font();
    option.fontMetrics = QFontMetrics(option.font);
    option.palette = QApplication::palette();
    option.state = QStyle::State_Enabled;
    option.textElideMode = Qt::ElideRight; // as the register's table gives it

    TextRecorder device;
    QPainter painter(&device);
    delegate.paint(&painter, option, model.index(0, RegisterColumn::Payee));
    painter.end();

    QStringList shown;
    for (const TextRecorder::Drawn &drawn : device.drawn()) {
        shown << drawn.text;
        // QRect's right() is left + width - 1, here 119, while a text that fills the cell ends at
        // 120, so one is added. All drawn texts are held to this, not just the payee.
        QVERIFY2(drawn.right <= option.rect.right() + 1,
            qPrintable(QStringLiteral("\"%1\" ends at %2, the cell at %3")
                           .arg(drawn.text)
                           .arg(drawn.right)
                           .arg(option.rect.right())));
    }
    // The payee has to be the first text drawn, and it must end in the single character U+2026,
    // not three dots. The empty check comes first because first() needs an element.
    QVERIFY2(!shown.isEmpty() && shown.first().endsWith(QChar(0x2026)),
        qPrintable(shown.join(QStringLiteral(" | "))));
}

QTEST_MAIN(TestRegisterCells)
#include "tst_registercells.moc"
