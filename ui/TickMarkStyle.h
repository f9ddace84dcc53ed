#pragma once

#include <QProxyStyle>

// The application's style, but where a point is a fractional number of screen pixels (125 % or 150 %)
// each slider tick mark is put on whole pixels, all of the same width. The style draws them one point
// wide at fractional places, which the screen shows as bands of thin and thick ticks. At whole scales
// everything is the style's own drawing.
class TTickMarkStyle : public QProxyStyle
{
public:
    // Takes over `base`, the style it draws with.
    explicit TTickMarkStyle(QStyle* base);

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;
};
