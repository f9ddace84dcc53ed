#include "TickMarkStyle.h"

#include <QImage>
#include <QPainter>
#include <QStyleOptionSlider>
#include <cmath>

namespace {

// The scale from the painter's points to the device's pixels, when it is a plain fractional scale (with
// any shift): zero when it is whole, or turned or skewed, where the style's own drawing stands.
qreal FractionalScale(const QPainter& painter)
{
    const QTransform toDevice = painter.deviceTransform();
    if (toDevice.type() > QTransform::TxScale || toDevice.m11() != toDevice.m22())
        return 0;
    const qreal scale = toDevice.m11();
    return scale > 0 && scale != std::round(scale) ? scale : 0;
}

// The tick marks alone, as the style draws them a point to a pixel.
QImage TickMarksAtOnePixelAPoint(const QStyle& base, const QStyleOptionSlider& slider, const QWidget* widget)
{
    QImage marks(slider.rect.size(), QImage::Format_ARGB32_Premultiplied);
    marks.fill(Qt::transparent);
    QPainter painter(&marks);
    painter.translate(-slider.rect.topLeft());
    QStyleOptionSlider only = slider;
    only.subControls = QStyle::SC_SliderTickmarks;
    base.drawComplexControl(QStyle::CC_Slider, &only, &painter, widget);
    return marks;
}

bool SameColumn(const QImage& image, int x, int other)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto* const line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (line[x] != line[other])
            return false;
    }
    return true;
}

bool Blank(const QImage& image, int x)
{
    for (int y = 0; y < image.height(); ++y)
        if (qAlpha(reinterpret_cast<const QRgb*>(image.constScanLine(y))[x]) != 0)
            return false;
    return true;
}

// Paints the marks where the style put them, each run of like columns as wide in pixels as its width in
// points rounded, and its rows from pixel edge to pixel edge, so that every tick gets the same pixels.
void PaintOnWholePixels(QPainter& painter, const QImage& marks, QPoint origin, qreal scale)
{
    const QTransform toDevice = painter.deviceTransform();
    const QTransform toPoints = toDevice.inverted();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    for (int x = 0; x < marks.width();) {
        int end = x + 1;
        if (Blank(marks, x)) {
            x = end;
            continue;
        }
        while (end < marks.width() && SameColumn(marks, x, end))
            ++end;
        const QPointF left = toDevice.map(QPointF(origin.x() + x, 0));
        const int firstPixel = qRound(left.x());
        const int pixels = std::max(1, qRound((end - x) * scale));
        for (int y = 0; y < marks.height();) {
            const QRgb colour = reinterpret_cast<const QRgb*>(marks.constScanLine(y))[x];
            int bottom = y + 1;
            while (bottom < marks.height() &&
                   reinterpret_cast<const QRgb*>(marks.constScanLine(bottom))[x] == colour)
                ++bottom;
            if (qAlpha(colour) != 0) {
                const int top = qRound(toDevice.map(QPointF(0, origin.y() + y)).y());
                const int below = qRound(toDevice.map(QPointF(0, origin.y() + bottom)).y());
                const QRectF onPixels(QPointF(firstPixel, top), QPointF(firstPixel + pixels, below));
                painter.fillRect(toPoints.mapRect(onPixels), QColor::fromRgba(qUnpremultiply(colour)));
            }
            y = bottom;
        }
        x = end;
    }
    painter.restore();
}

} // namespace

TTickMarkStyle::TTickMarkStyle(QStyle* base) : QProxyStyle(base) {}

void TTickMarkStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                        QPainter* painter, const QWidget* widget) const
{
    const auto* const slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    const qreal scale = painter ? FractionalScale(*painter) : 0;
    if (control != CC_Slider || !slider || !(slider->subControls & SC_SliderTickmarks) || scale == 0) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // Groove, marks and handle in the style's order, the handle over the marks.
    QStyleOptionSlider part = *slider;
    part.subControls = slider->subControls & ~(SC_SliderTickmarks | SC_SliderHandle);
    QProxyStyle::drawComplexControl(control, &part, painter, widget);
    PaintOnWholePixels(*painter, TickMarksAtOnePixelAPoint(*baseStyle(), *slider, widget),
                       slider->rect.topLeft(), scale);
    part.subControls = slider->subControls & SC_SliderHandle;
    if (part.subControls)
        QProxyStyle::drawComplexControl(control, &part, painter, widget);
}
