// Draws the two pictures shown at the top of the editor windows and writes them into the folder given
// as the only argument:
//   Velmo.bmp   414 x 222, 24-bit BMP: the Velmo board seen from above.
//   Sarnik.jpg  415 x 232, baseline JPEG: the Sarnik in its case beside its bare board.
// and each again drawn at twice the size, Velmo@2x.bmp and Sarnik@2x.jpg, for screens with more than one
// pixel to a point.
// The files are committed; `cmake --build <build> --target pictures` redraws them.

#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <cstdio>
#include <initializer_list>
#include <turbojpeg.h>

namespace {

namespace Colour {
const QColor background(252, 252, 250);
const QColor shadow(40, 40, 50, 22);
const QColor pcb(44, 136, 86);
const QColor pcbEdge(28, 98, 60);
const QColor trace(66, 160, 106);
const QColor silk(244, 246, 240);
const QColor gold(214, 180, 92);
const QColor metal(204, 208, 214);
const QColor metalDark(136, 142, 152);
const QColor chip(44, 46, 52);
const QColor chipMark(92, 96, 104);
const QColor resistor(52, 52, 56);
const QColor capacitor(196, 164, 112);
const QColor terminal(56, 124, 196);
const QColor terminalDark(34, 86, 146);
const QColor card(36, 52, 86);
const QColor cardLabel(72, 98, 150);
const QColor module(38, 74, 122);
const QColor plastic(226, 230, 235);
const QColor plasticEdge(170, 177, 187);
const QColor lid(238, 241, 244);
const QColor antenna(46, 48, 54);
} // namespace Colour

// The shadow always falls down and to the right on the page, even inside a rotated painter.
QPointF pageOffset(const QPainter& p, qreal dx, qreal dy)
{
    const QTransform toLocal = p.worldTransform().inverted();
    return toLocal.map(QPointF(dx, dy)) - toLocal.map(QPointF(0, 0));
}

void dropShadow(QPainter& p, const QRectF& r, qreal radius)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::shadow);
    // Three soft layers read as a gentle shadow without any blur pass.
    for (qreal d : {1.5, 3.0, 4.5})
        p.drawRoundedRect(r.translated(pageOffset(p, d * 0.6, d)), radius, radius);
}

void fillRounded(QPainter& p, const QRectF& r, qreal radius, const QColor& fill, const QColor& edge,
                 qreal edgeWidth = 1.0)
{
    p.setPen(edge.isValid() ? QPen(edge, edgeWidth) : QPen(Qt::NoPen));
    p.setBrush(fill);
    p.drawRoundedRect(r, radius, radius);
}

QRectF centredRect(QPointF centre, qreal w, qreal h)
{
    return QRectF(centre.x() - w / 2, centre.y() - h / 2, w, h);
}

void drawSilkLabel(QPainter& p, QPointF centre, const QString& text, int pixelSize = 11)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Colour::silk);
    p.drawText(centredRect(centre, 40, pixelSize + 6), Qt::AlignCenter, text);
}

void drawSilkOutline(QPainter& p, const QRectF& r)
{
    p.setPen(QPen(Colour::silk, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

void drawTrace(QPainter& p, std::initializer_list<QPointF> points, qreal width = 2.0)
{
    p.setPen(QPen(Colour::trace, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(points.begin(), int(points.size()));
}

void drawVia(QPainter& p, QPointF c)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::gold);
    p.drawEllipse(c, 2.6, 2.6);
    p.setBrush(Colour::pcbEdge);
    p.drawEllipse(c, 1.1, 1.1);
}

void drawMountingHole(QPainter& p, QPointF c)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::gold);
    p.drawEllipse(c, 6.5, 6.5);
    // The drilled hole shows the page behind the board.
    p.setBrush(Colour::background);
    p.drawEllipse(c, 3.8, 3.8);
}

void drawBoard(QPainter& p, const QRectF& r)
{
    const qreal radius = 11;
    dropShadow(p, r, radius);
    fillRounded(p, r, radius, Colour::pcb, Colour::pcbEdge, 2.0);
    const qreal inset = 11;
    for (QPointF c : {r.topLeft() + QPointF(inset, inset), r.topRight() + QPointF(-inset, inset),
                      r.bottomLeft() + QPointF(inset, -inset), r.bottomRight() + QPointF(-inset, -inset)})
        drawMountingHole(p, c);
}

// A quad flat package: pins on all four sides, pin 1 marked with a dimple.
void drawChip(QPainter& p, QPointF centre, qreal body, int pinsPerSide)
{
    const qreal pinLength = body * 0.15;
    const qreal pitch = body * 0.82 / pinsPerSide;
    const qreal pinWidth = pitch * 0.5;
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::metal);
    for (int i = 0; i < pinsPerSide; ++i) {
        const qreal along = -body * 0.41 + pitch * (i + 0.5);
        const qreal out = body / 2 + pinLength / 2 - 0.5;
        p.drawRect(centredRect(centre + QPointF(along, -out), pinWidth, pinLength));
        p.drawRect(centredRect(centre + QPointF(along, out), pinWidth, pinLength));
        p.drawRect(centredRect(centre + QPointF(-out, along), pinLength, pinWidth));
        p.drawRect(centredRect(centre + QPointF(out, along), pinLength, pinWidth));
    }
    fillRounded(p, centredRect(centre, body, body), 2, Colour::chip, QColor());
    p.setBrush(Colour::chipMark);
    p.drawEllipse(centre + QPointF(-body * 0.3, -body * 0.3), body * 0.06, body * 0.06);
}

// A small surface-mount resistor or capacitor with tinned ends.
void drawPassive(QPainter& p, QPointF centre, bool vertical, const QColor& body)
{
    const qreal length = 12, width = 6, cap = 3;
    const QRectF r = vertical ? centredRect(centre, width, length) : centredRect(centre, length, width);
    fillRounded(p, r, 1, Colour::metal, QColor());
    const QRectF middle = vertical ? r.adjusted(0, cap, 0, -cap) : r.adjusted(cap, 0, -cap, 0);
    p.setBrush(body);
    p.drawRect(middle);
}

void drawCrystal(QPainter& p, QPointF centre)
{
    const QRectF r = centredRect(centre, 22, 9);
    fillRounded(p, r, 4.5, Colour::metal, Colour::metalDark);
    p.setPen(QPen(Colour::metalDark, 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(2.5, 2, -2.5, -2), 2.5, 2.5);
}

void drawLed(QPainter& p, QPointF centre, const QColor& light)
{
    fillRounded(p, centredRect(centre, 10, 6), 1, Colour::metal, QColor());
    p.setBrush(QColor(250, 250, 248));
    p.drawRect(centredRect(centre, 6, 6));
    p.setBrush(light);
    p.drawEllipse(centre, 2.2, 2.2);
}

// A three-pin power regulator with its wide cooling tab.
void drawRegulator(QPainter& p, QPointF centre)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::metal);
    p.drawRect(centredRect(centre + QPointF(0, -7), 10, 5));
    for (qreal x : {-4.5, 0.0, 4.5})
        p.drawRect(centredRect(centre + QPointF(x, 7), 2.2, 5));
    fillRounded(p, centredRect(centre, 16, 10), 1, Colour::chip, QColor());
}

void drawPushButton(QPainter& p, QPointF centre)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::metal);
    for (QPointF leg : {QPointF(-8, -5), QPointF(8, -5), QPointF(-8, 5), QPointF(8, 5)})
        p.drawRect(centredRect(centre + leg, 4, 3));
    dropShadow(p, centredRect(centre, 14, 14), 1.5);
    fillRounded(p, centredRect(centre, 14, 14), 1.5, Colour::metal, Colour::metalDark);
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::chip);
    p.drawEllipse(centre, 4.6, 4.6);
    p.setBrush(Colour::chipMark);
    p.drawEllipse(centre + QPointF(-1.2, -1.2), 1.5, 1.5);
}

// A barrel-jack power input whose plug opening faces off the board edge at the left.
void drawPowerJack(QPainter& p, const QRectF& r)
{
    dropShadow(p, r, 2);
    fillRounded(p, r, 2, Colour::chip, QColor());
    p.setBrush(Colour::chipMark);
    p.drawRect(QRectF(r.left(), r.top() + 2, 4, r.height() - 4));
    p.setPen(QPen(Colour::chipMark, 1.0));
    p.drawLine(QPointF(r.left() + 9, r.center().y()), QPointF(r.right() - 4, r.center().y()));
}

// A screw terminal with its wire openings on the right, facing off the board.
void drawScrewTerminal(QPainter& p, const QRectF& r, int poles)
{
    dropShadow(p, r, 2.5);
    fillRounded(p, r, 2.5, Colour::terminal, Colour::terminalDark);
    const qreal pitch = r.height() / poles;
    for (int i = 0; i < poles; ++i) {
        const qreal y = r.top() + pitch * (i + 0.5);
        if (i > 0) {
            p.setPen(QPen(Colour::terminalDark, 1.0));
            p.drawLine(QPointF(r.left() + 2, r.top() + pitch * i),
                       QPointF(r.right() - 2, r.top() + pitch * i));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(Colour::terminalDark);
        p.drawRect(QRectF(r.right() - 5, y - pitch * 0.24, 5, pitch * 0.48));
        const QPointF screw(r.left() + r.width() * 0.42, y);
        const qreal radius = pitch * 0.32;
        p.setPen(QPen(Colour::metalDark, 1.0));
        p.setBrush(Colour::metal);
        p.drawEllipse(screw, radius, radius);
        p.setPen(QPen(Colour::metalDark, 1.6, Qt::SolidLine, Qt::RoundCap));
        const QPointF slot(radius * 0.6, -radius * 0.6);
        p.drawLine(screw - slot, screw + slot);
    }
}

// A microSD card in local coordinates, its grip end at the left of r.
void drawCard(QPainter& p, const QRectF& r)
{
    dropShadow(p, r, 2);
    fillRounded(p, r, 2, Colour::card, QColor());
    p.setBrush(Colour::cardLabel);
    p.drawRect(QRectF(r.left() + 8, r.top() + 4, r.width() - 12, r.height() - 8));
    // The ridges that a thumb pushes on.
    p.setPen(QPen(Colour::cardLabel, 1.2));
    for (qreal x : {2.5, 4.5})
        p.drawLine(QPointF(r.left() + x, r.top() + 4), QPointF(r.left() + x, r.bottom() - 4));
}

// A push-push microSD socket at a board edge: mouth is the middle of its opening, and rotation turns
// the opening away from the default (facing left). The card sticks out, half pushed in.
void drawCardSlot(QPainter& p, QPointF mouth, qreal rotation, qreal scale = 1.0)
{
    p.save();
    p.translate(mouth);
    p.rotate(rotation);
    p.scale(scale, scale);
    drawCard(p, QRectF(-17, -13.5, 38, 27));

    const QRectF shell(0, -17, 38, 34);
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::metal);
    for (qreal x : {8.0, 28.0}) {
        p.drawRect(QRectF(x, -20, 5, 4));
        p.drawRect(QRectF(x, 16, 5, 4));
    }
    fillRounded(p, shell, 1.5, Colour::metal, Colour::metalDark);
    // Pressed ribs and the latch spring stamped into the metal cover.
    p.setPen(QPen(Colour::metalDark, 0.9));
    p.drawLine(QPointF(6, -10), QPointF(33, -10));
    p.drawLine(QPointF(6, 10), QPointF(33, 10));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(14, -5, 16, 10), 2, 2);
    p.setPen(QPen(Colour::metalDark, 1.6));
    p.drawLine(QPointF(0.8, -14), QPointF(0.8, 14));
    p.restore();
}

// A radio daughter board: printed antenna at the left end, shield can over the rest.
void drawRadioModule(QPainter& p, const QRectF& r)
{
    dropShadow(p, r, 2);
    fillRounded(p, r, 2, Colour::module, QColor());
    const qreal antennaWidth = r.width() * 0.3;
    QPainterPath meander;
    const qreal top = r.top() + 6, bottom = r.bottom() - 6;
    const qreal left = r.left() + 5;
    const qreal step = (antennaWidth - 8) / 6;
    meander.moveTo(left, bottom);
    for (int i = 0; i < 6; ++i) {
        const qreal x = left + step * i;
        const qreal y = (i % 2 == 0) ? top : bottom;
        meander.lineTo(x, y);
        meander.lineTo(x + step, y);
    }
    meander.lineTo(left + step * 6, bottom);
    p.setPen(QPen(Colour::gold, 1.6, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(meander);

    const QRectF can(r.left() + antennaWidth + 2, r.top() + 3, r.width() - antennaWidth - 5, r.height() - 6);
    fillRounded(p, can, 2, Colour::metal, Colour::metalDark);
    p.setPen(QPen(Colour::metalDark, 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(can.adjusted(3, 3, -3, -3), 1.5, 1.5);
    // Castellated pads along the lower edge where the module is soldered down.
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::gold);
    for (qreal x = can.left() + 4; x < r.right() - 3; x += 6)
        p.drawRect(QRectF(x, r.bottom() - 2, 3, 3));
}

void drawIndicator(QPainter& p, QPointF centre, const QColor& light)
{
    p.setPen(QPen(Colour::plasticEdge, 1.0));
    p.setBrush(Colour::plastic);
    p.drawEllipse(centre, 5.5, 5.5);
    QColor halo = light;
    halo.setAlpha(60);
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(centre, 4.5, 4.5);
    p.setBrush(light);
    p.drawEllipse(centre, 3.2, 3.2);
}

void drawCaseScrew(QPainter& p, QPointF c)
{
    p.setPen(QPen(Colour::plasticEdge, 1.0));
    p.setBrush(Colour::plastic);
    p.drawEllipse(c, 4.5, 4.5);
    p.setPen(QPen(Colour::metalDark, 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(-2.2, 0), c + QPointF(2.2, 0));
    p.drawLine(c + QPointF(0, -2.2), c + QPointF(0, 2.2));
}

void drawAntennaStub(QPainter& p, QPointF base, qreal length)
{
    const QRectF rod(base.x() - 5, base.y() - length, 10, length);
    dropShadow(p, rod, 5);
    fillRounded(p, rod, 5, Colour::antenna, QColor());
    p.setPen(QPen(QColor(90, 94, 102), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(rod.left() + 3, rod.top() + 6), QPointF(rod.left() + 3, rod.bottom() - 6));
    // The swivel joint where the stub screws onto the case.
    fillRounded(p, centredRect(base, 18, 10), 2.5, QColor(70, 73, 80), QColor());
}

void drawCase(QPainter& p, const QRectF& r)
{
    drawAntennaStub(p, QPointF(r.right() - 26, r.top() + 2), 38);
    dropShadow(p, r, 14);
    // The card goes in through the left wall, so draw it before the wall covers its inner end.
    const qreal slotY = r.top() + r.height() * 0.62;
    drawCard(p, QRectF(r.left() - 15, slotY - 12, 24, 24));
    QPainterPath body;
    body.addRoundedRect(r, 14, 14);
    QPainterPath slot;
    slot.addRect(QRectF(r.left() - 1, slotY - 12, 9, 24));
    p.setPen(QPen(Colour::plasticEdge, 1.5));
    p.setBrush(Colour::plastic);
    p.drawPath(body.subtracted(slot));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 64, 72));
    p.drawRect(QRectF(r.left() + 4, slotY - 13.5, 3, 27));
    p.setBrush(Colour::card);
    p.drawRect(QRectF(r.left() - 1, slotY - 12, 5, 24));

    const QRectF top = r.adjusted(9, 9, -9, -9);
    fillRounded(p, top, 9, Colour::lid, Colour::plasticEdge);
    for (QPointF c : {top.topLeft() + QPointF(10, 10), top.topRight() + QPointF(-10, 10),
                      top.bottomLeft() + QPointF(10, -10), top.bottomRight() + QPointF(-10, -10)})
        drawCaseScrew(p, c);

    drawIndicator(p, QPointF(top.left() + 30, top.top() + 14), QColor(60, 200, 90));
    drawIndicator(p, QPointF(top.left() + 46, top.top() + 14), QColor(250, 170, 40));
    drawIndicator(p, QPointF(top.left() + 62, top.top() + 14), QColor(70, 140, 240));

    // Label area: a printed sticker whose lines stand for the text on it.
    const QRectF label(top.left() + 18, top.top() + 36, top.width() - 36, top.height() - 62);
    fillRounded(p, label, 4, QColor(255, 255, 255), QColor(200, 205, 212));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(210, 214, 222));
    p.drawRect(QRectF(label.left() + 10, label.top() + 12, label.width() * 0.55, 6));
    p.setBrush(QColor(228, 231, 236));
    for (int i = 0; i < 3; ++i)
        p.drawRect(
            QRectF(label.left() + 10, label.top() + 28 + i * 11, label.width() * (0.75 - 0.12 * i), 4));
}

// A picture of width x height points, with `scale` pixels to a point.
QImage blankPicture(int width, int height, int scale)
{
    QImage image(width * scale, height * scale, QImage::Format_RGB32);
    image.fill(Colour::background);
    return image;
}

QImage drawVelmo(int scale)
{
    QImage image = blankPicture(414, 222, scale);
    QPainter p(&image);
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    const QRectF board(60, 22, 300, 178);
    drawBoard(p, board);

    const QPointF mcu(204, 100);
    // Copper first, so the parts sit on top of it.
    drawTrace(p, {{90, 60}, {118, 60}, {130, 60}}, 3.0);
    drawTrace(p, {{130, 66}, {130, 84}, {172, 84}});
    drawTrace(p, {{100, 130}, {140, 130}, {156, 114}, {176, 114}});
    drawTrace(p, {{100, 142}, {146, 142}, {162, 126}, {180, 126}});
    drawTrace(p, {{232, 92}, {262, 92}, {282, 70}, {320, 70}, {338, 70}});
    drawTrace(p, {{232, 108}, {262, 108}, {282, 136}, {320, 136}, {338, 136}});
    drawTrace(p, {{204, 130}, {204, 150}});
    drawTrace(p, {{220, 130}, {220, 160}, {270, 178}, {282, 178}});
    // The regulated supply also feeds the outputs, so one terminal pin carries power to the pixels.
    drawTrace(p, {{130, 52}, {130, 40}, {310, 40}, {324, 54}, {338, 54}}, 3.0);
    drawTrace(p, {{276, 58}, {288, 58}, {300, 40}});
    drawTrace(p, {{246, 58}, {226, 58}, {220, 70}});
    for (QPointF v : {QPointF(118, 176), QPointF(250, 160), QPointF(176, 150), QPointF(300, 100)})
        drawVia(p, v);

    drawPowerJack(p, QRectF(54, 48, 36, 24));
    drawSilkLabel(p, {74, 84}, QStringLiteral("DC"));
    drawRegulator(p, {130, 58});
    drawPassive(p, {150, 58}, true, Colour::capacitor);

    drawSilkOutline(p, centredRect(mcu, 66, 66));
    drawChip(p, mcu, 44, 8);
    drawCrystal(p, {204, 154});
    drawPassive(p, {176, 154}, true, Colour::capacitor);
    drawPassive(p, {232, 154}, true, Colour::capacitor);
    drawPassive(p, {160, 70}, true, Colour::capacitor);
    drawPassive(p, {246, 130}, true, Colour::capacitor);

    // Series resistors on the two data lines, right before the outputs.
    drawPassive(p, {298, 72}, false, Colour::resistor);
    drawPassive(p, {298, 136}, false, Colour::resistor);
    drawLed(p, {252, 58}, QColor(70, 210, 100));
    drawPassive(p, {270, 58}, false, Colour::resistor);

    drawScrewTerminal(p, QRectF(334, 46, 32, 48), 3);
    drawScrewTerminal(p, QRectF(334, 112, 32, 48), 3);
    drawSilkLabel(p, {322, 86}, QStringLiteral("D"), 13);
    drawSilkLabel(p, {322, 152}, QStringLiteral("S"), 13);

    drawPushButton(p, {288, 178});

    drawCardSlot(p, {60, 136}, 0, 1.15);
    drawSilkLabel(p, {84, 172}, QStringLiteral("SD"));
    return image;
}

void drawSarnikBoard(QPainter& p)
{
    const QRectF board(222, 36, 168, 170);
    drawBoard(p, board);

    drawTrace(p, {{300, 90}, {300, 112}});
    drawTrace(p, {{312, 128}, {326, 128}, {344, 110}, {344, 83}, {372, 83}});
    drawTrace(p, {{312, 141}, {350, 141}, {372, 141}});
    drawTrace(p, {{290, 156}, {290, 172}});
    drawTrace(p, {{306, 156}, {306, 166}, {318, 178}, {326, 178}});
    drawTrace(p, {{246, 122}, {262, 122}, {270, 130}, {280, 130}}, 3.0);
    for (QPointF v : {QPointF(262, 104), QPointF(340, 100), QPointF(256, 150), QPointF(350, 162)})
        drawVia(p, v);

    drawRadioModule(p, QRectF(246, 46, 94, 42));
    drawChip(p, {296, 134}, 26, 5);
    drawPassive(p, {266, 144}, true, Colour::capacitor);
    drawPassive(p, {318, 104}, false, Colour::capacitor);
    // Series resistors on the two data lines, right before the outputs.
    drawPassive(p, {356, 83}, false, Colour::resistor);
    drawPassive(p, {356, 141}, false, Colour::resistor);

    drawPowerJack(p, QRectF(216, 110, 30, 22));
    drawSilkLabel(p, {233, 144}, QStringLiteral("DC"), 10);

    drawScrewTerminal(p, QRectF(368, 62, 26, 42), 3);
    drawScrewTerminal(p, QRectF(368, 120, 26, 42), 3);
    drawSilkLabel(p, {356, 68}, QStringLiteral("D"), 12);
    drawSilkLabel(p, {356, 126}, QStringLiteral("S"), 12);

    drawPushButton(p, {338, 184});
    drawCardSlot(p, {286, 206}, -90);
    drawSilkLabel(p, {256, 186}, QStringLiteral("SD"), 10);
}

QImage drawSarnik(int scale)
{
    QImage image = blankPicture(415, 232, scale);
    QPainter p(&image);
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    drawCase(p, QRectF(38, 60, 152, 142));
    drawSarnikBoard(p);
    return image;
}

bool writeBmp(const QImage& image, const QString& path)
{
    // A picture without alpha is written as 24-bit BMP.
    if (!image.convertToFormat(QImage::Format_RGB888).save(path, "BMP")) {
        std::fprintf(stderr, "draw_pictures: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

bool writeJpeg(const QImage& image, const QString& path, int quality)
{
    // RGB888 keeps bytes in R, G, B order on every platform, which is what TJPF_RGB expects.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    tjhandle handle = tjInitCompress();
    if (handle == nullptr) {
        std::fprintf(stderr, "draw_pictures: tjInitCompress failed: %s\n", tjGetErrorStr2(nullptr));
        return false;
    }
    unsigned char* jpeg = nullptr;
    unsigned long jpegSize = 0;
    const int compressed =
        tjCompress2(handle, rgb.constBits(), rgb.width(), int(rgb.bytesPerLine()), rgb.height(), TJPF_RGB,
                    &jpeg, &jpegSize, TJSAMP_444, quality, TJFLAG_ACCURATEDCT);
    bool ok = compressed == 0;
    if (!ok)
        std::fprintf(stderr, "draw_pictures: tjCompress2 failed: %s\n", tjGetErrorStr2(handle));

    if (ok) {
        QFile file(path);
        ok = file.open(QIODevice::WriteOnly) &&
             file.write(reinterpret_cast<const char*>(jpeg), qint64(jpegSize)) == qint64(jpegSize);
        if (!ok)
            std::fprintf(stderr, "draw_pictures: cannot write %s\n", qPrintable(path));
    }
    tjFree(jpeg);
    if (tjDestroy(handle) != 0) {
        std::fprintf(stderr, "draw_pictures: tjDestroy failed\n");
        ok = false;
    }
    return ok;
}

} // namespace

int main(int argc, char* argv[])
{
    // The tool never opens a window, so it needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Text needs the font database, which needs an application object.
    QGuiApplication app(argc, argv);

    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_pictures <output folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.exists()) {
        std::fprintf(stderr, "draw_pictures: no such folder: %s\n", argv[1]);
        return 1;
    }

    for (const int scale : {1, 2}) {
        const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
        if (!writeBmp(drawVelmo(scale), folder.filePath(QStringLiteral("Velmo%1.bmp").arg(suffix))) ||
            !writeJpeg(drawSarnik(scale), folder.filePath(QStringLiteral("Sarnik%1.jpg").arg(suffix)), 90))
            return 1;
    }
    return 0;
}
