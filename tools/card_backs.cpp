/*
 * Paints the backs of playing cards, one picture per number. drawCardBack takes a blank card,
 * clips the painter to an area just inside the outline and hands both to one drawing routine
 * chosen by number. The scenes place their shapes by fractions of that area, so the same code
 * serves differing card sizes, and they paint from back to front, later shapes covering earlier
 * ones. Pen and brush stay set between steps, so a routine has to set or clear them before a shape
 * that needs something else. Snowflakes and bubbles come from fixed seeds, which keeps the
 * pictures the same from run to run.
 */
#include "tools/card_backs.h"

#include "tools/random_source.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace tools {

namespace {

// Basket weave of strands crossing over and under, in blue on navy.
void drawPlaiting(QPainter& painter, const QRectF& area, double cell) {
    // This navy stays visible in the gaps between strands.
    painter.fillRect(area, QColor(16, 28, 84));
    const QColor strand(64, 112, 208);
    const QColor light(150, 186, 246);
    const QColor dark(28, 52, 130);
    // The boxes start half a cell before the edge, so one more column and row are needed to reach
    // the far side. With a width of 60 and a cell of 5 there are 13 columns, running from -2.5 to
    // 62.5.
    const int columns = int(std::ceil(area.width() / cell)) + 1;
    const int rows = int(std::ceil(area.height() / cell)) + 1;
    // The gap is taken off both sides of a strand: a cell of 6 leaves a strand 4 wide, and a cell
    // of 3 leaves 2, where a full pixel on each side would leave only 1.
    const double gap = cell >= 5 ? 1.0 : 0.5;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const QRectF box(area.left() + column * cell - cell / 2,
                             area.top() + row * cell - cell / 2, cell, cell);
            // Horizontal and vertical strands alternate like a chessboard. A strand fills its box
            // lengthwise, so it ends against the side of the crossing strand next to it and seems
            // to pass beneath it.
            const bool across = (row + column) % 2 == 0;
            const QRectF band =
                across ? box.adjusted(0, gap, 0, -gap) : box.adjusted(gap, 0, -gap, 0);
            // The gradient runs across the strand, not along it, so the light falls on the top
            // edge of horizontal strands and the left edge of vertical ones.
            QLinearGradient shade(across ? band.topLeft() : band.topLeft(),
                                  across ? band.bottomLeft() : band.topRight());
            shade.setColorAt(0.0, light);
            shade.setColorAt(0.45, strand);
            shade.setColorAt(1.0, dark);
            painter.fillRect(band, shade);
        }
    }
}

// Sunset scene with the horizon at 0.62 of the height, where the sky rectangle ends and the sea
// begins.
void drawBoat(QPainter& painter, const QRectF& area) {
    const double w = area.width();
    const double h = area.height();
    const double x0 = area.left();
    const double y0 = area.top();
    QLinearGradient sky(area.topLeft(), QPointF(x0, y0 + h * 0.62));
    sky.setColorAt(0, QColor(255, 196, 120));
    sky.setColorAt(1, QColor(120, 180, 236));
    painter.fillRect(QRectF(x0, y0, w, h * 0.62), sky);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 236, 150));
    // Both radii come from the width, which keeps the sun round on a card that is taller than
    // wide.
    painter.drawEllipse(QPointF(x0 + w * 0.74, y0 + h * 0.18), w * 0.11, w * 0.11);

    QLinearGradient sea(QPointF(x0, y0 + h * 0.62), area.bottomLeft());
    sea.setColorAt(0, QColor(40, 110, 180));
    sea.setColorAt(1, QColor(10, 40, 100));
    // The extra pixel covers the bottom edge against rounding, and the caller's clip cuts off what
    // sticks out.
    painter.fillRect(QRectF(x0, y0 + h * 0.62, w, h * 0.38 + 1), sea);
    // Without this, drawPath would close and fill the wave curves with the sun's yellow.
    painter.setBrush(Qt::NoBrush);
    // The lower limit keeps lines visible on small cards: a width of 36 would give 0.6, so 0.8 is
    // used.
    painter.setPen(QPen(QColor(190, 220, 250), std::max(0.8, w / 60)));
    for (int line = 0; line < 4; ++line) {
        const double y = y0 + h * (0.70 + 0.08 * line);
        QPainterPath wave;
        wave.moveTo(x0, y);
        // One pass draws a whole wave, a crest and then a trough, each w / 12 long. A quadratic
        // curve rises only half as far as its control point, so the crests stand 0.01 of the
        // height above the line.
        for (double x = 0; x < w; x += w / 6) {
            wave.quadTo(x0 + x + w / 24, y - h * 0.02, x0 + x + w / 12, y);
            wave.quadTo(x0 + x + w / 8, y + h * 0.02, x0 + x + w / 6, y);
        }
        painter.drawPath(wave);
    }

    // Hull, mast and two sails.
    painter.setPen(QPen(QColor(40, 20, 10), std::max(0.8, w / 70)));
    // The keel at 0.69 lies just above the first wave line at 0.70, so the boat seems to float on
    // it.
    QPainterPath hull;
    hull.moveTo(x0 + w * 0.18, y0 + h * 0.60);
    hull.lineTo(x0 + w * 0.84, y0 + h * 0.60);
    hull.lineTo(x0 + w * 0.72, y0 + h * 0.69);
    hull.lineTo(x0 + w * 0.30, y0 + h * 0.69);
    hull.closeSubpath();
    painter.setBrush(QColor(120, 60, 24));
    painter.drawPath(hull);
    painter.drawLine(QPointF(x0 + w * 0.50, y0 + h * 0.60), QPointF(x0 + w * 0.50, y0 + h * 0.14));
    QPainterPath mainSail;
    mainSail.moveTo(x0 + w * 0.52, y0 + h * 0.16);
    // The control point lies right of the straight edge and makes the sail belly out: halfway
    // along, the curve is at 0.72 of the width instead of 0.66.
    mainSail.quadTo(x0 + w * 0.78, y0 + h * 0.36, x0 + w * 0.80, y0 + h * 0.56);
    mainSail.lineTo(x0 + w * 0.52, y0 + h * 0.56);
    mainSail.closeSubpath();
    painter.setBrush(QColor(214, 40, 40));
    painter.drawPath(mainSail);
    QPainterPath foreSail;
    foreSail.moveTo(x0 + w * 0.48, y0 + h * 0.22);
    foreSail.lineTo(x0 + w * 0.48, y0 + h * 0.56);
    foreSail.lineTo(x0 + w * 0.24, y0 + h * 0.56);
    foreSail.closeSubpath();
    painter.setBrush(QColor(250, 246, 230));
    painter.drawPath(foreSail);
}

// Night scene in which heights follow the area's height but the radii of the balls follow its
// width. The head meets the body only while the area is less than about 1.7 times as tall as wide,
// because the centres are 0.18 h apart and the radii add up to 0.31 w.
void drawSnowman(QPainter& painter, const QRectF& area) {
    const double w = area.width();
    const double h = area.height();
    const double x0 = area.left();
    const double y0 = area.top();
    QLinearGradient sky(area.topLeft(), area.bottomLeft());
    sky.setColorAt(0, QColor(14, 30, 90));
    sky.setColorAt(1, QColor(60, 100, 170));
    painter.fillRect(area, sky);
    painter.setPen(Qt::NoPen);

    // Ground of snow.
    QPainterPath ground;
    ground.moveTo(x0, y0 + h * 0.80);
    ground.quadTo(x0 + w * 0.5, y0 + h * 0.72, x0 + w, y0 + h * 0.82);
    ground.lineTo(x0 + w, y0 + h + 1);
    ground.lineTo(x0, y0 + h + 1);
    ground.closeSubpath();
    painter.setBrush(QColor(236, 242, 255));
    painter.drawPath(ground);

    // Snowman: three balls, hat, eyes, nose and buttons.
    const double cx = x0 + w * 0.5;
    painter.setPen(QPen(QColor(150, 170, 210), std::max(0.6, w / 90)));
    painter.setBrush(QColor(252, 252, 255));
    // Drawn from the bottom up, so that each higher ball overlaps the one below it.
    painter.drawEllipse(QPointF(cx, y0 + h * 0.70), w * 0.26, w * 0.24);
    painter.drawEllipse(QPointF(cx, y0 + h * 0.47), w * 0.19, w * 0.18);
    painter.drawEllipse(QPointF(cx, y0 + h * 0.29), w * 0.14, w * 0.13);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(20, 20, 24));
    painter.drawRect(QRectF(cx - w * 0.17, y0 + h * 0.19, w * 0.34, h * 0.025));
    // The crown reaches down to 0.20, past the top of the brim at 0.19, so no sky shows between
    // them. The red band drawn next ends exactly at the brim.
    painter.drawRect(QRectF(cx - w * 0.10, y0 + h * 0.08, w * 0.20, h * 0.12));
    painter.setBrush(QColor(200, 30, 30));
    painter.drawRect(QRectF(cx - w * 0.10, y0 + h * 0.165, w * 0.20, h * 0.025));
    painter.setBrush(QColor(20, 20, 24));
    painter.drawEllipse(QPointF(cx - w * 0.05, y0 + h * 0.275), w * 0.022, w * 0.022);
    painter.drawEllipse(QPointF(cx + w * 0.05, y0 + h * 0.275), w * 0.022, w * 0.022);
    // The buttons sit at 0.42, 0.47 and 0.52 of the height, centred on the middle ball.
    for (int button = 0; button < 3; ++button) {
        painter.drawEllipse(QPointF(cx, y0 + h * (0.42 + 0.05 * button)), w * 0.022, w * 0.022);
    }
    QPainterPath nose;
    nose.moveTo(cx, y0 + h * 0.295);
    nose.lineTo(cx + w * 0.13, y0 + h * 0.31);
    nose.lineTo(cx, y0 + h * 0.322);
    nose.closeSubpath();
    painter.setBrush(QColor(246, 130, 20));
    painter.drawPath(nose);
    // Scarf.
    painter.setBrush(QColor(200, 30, 30));
    painter.drawRect(QRectF(cx - w * 0.14, y0 + h * 0.37, w * 0.28, h * 0.03));
    // The hanging end starts level with the scarf and lies within its right edge, so the two
    // rectangles read as one piece.
    painter.drawRect(QRectF(cx + w * 0.06, y0 + h * 0.37, w * 0.06, h * 0.10));

    // Falling snow.
    RandomSource random(3);
    painter.setBrush(QColor(255, 255, 255));
    // Each flake takes three random numbers in a fixed order, so adding or removing a draw moves
    // all the flakes after it. At a width of 60 a draw of 0.5 gives a radius of about 0.94.
    for (int flake = 0; flake < 60; ++flake) {
        const double fx = x0 + random.unit() * w;
        const double fy = y0 + random.unit() * h * 0.85;
        const double r = std::max(0.5, w / 70 * (0.6 + random.unit()));
        painter.drawEllipse(QPointF(fx, fy), r, r);
    }
}

// Sizes are multiples of the radius. The leaves come first, so that the bloom hides their inner
// ends; they reach 1.6 radii to each side, which matters for the spacing of neighbouring roses.
void drawRose(QPainter& painter, const QPointF& centre, double radius) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(70, 150, 60));
    painter.drawEllipse(QPointF(centre.x() - radius * 1.0, centre.y() + radius * 0.7), radius * 0.6,
                        radius * 0.35);
    painter.drawEllipse(QPointF(centre.x() + radius * 1.0, centre.y() + radius * 0.7), radius * 0.6,
                        radius * 0.35);
    painter.setBrush(QColor(200, 20, 50));
    painter.drawEllipse(centre, radius, radius);
    painter.setBrush(QColor(150, 0, 30));
    painter.drawEllipse(centre, radius * 0.66, radius * 0.66);
    painter.setBrush(QColor(230, 60, 90));
    painter.drawEllipse(QPointF(centre.x() - radius * 0.15, centre.y() - radius * 0.12),
                        radius * 0.40, radius * 0.36);
    painter.setBrush(QColor(130, 0, 24));
    painter.drawEllipse(QPointF(centre.x() + radius * 0.05, centre.y()), radius * 0.17,
                        radius * 0.17);
}

void drawRoses(QPainter& painter, const QRectF& area) {
    // A dark ground, so that the strip a fan shows of the back is clearly not a card's face.
    painter.fillRect(area, QColor(26, 70, 40));
    // Trellis of thin green lines.
    painter.setPen(QPen(QColor(88, 140, 84), std::max(0.6, area.width() / 80)));
    const double step = area.width() / 3.0;
    // The lines run at 45 degrees, moving sideways by the full height. Starting at minus the
    // height therefore includes those that begin left of the area and still cross its lower part.
    for (double d = -area.height(); d < area.width() + area.height(); d += step) {
        painter.drawLine(QPointF(area.left() + d, area.top()),
                         QPointF(area.left() + d + area.height(), area.bottom()));
        painter.drawLine(QPointF(area.left() + d, area.bottom()),
                         QPointF(area.left() + d + area.height(), area.top()));
    }
    // Roses in a row stand three radii apart, so the leaves of neighbours overlap slightly and
    // form a chain.
    const double radius = area.width() / 9.0;
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 4; ++column) {
            // Even rows start on the left edge and end on the right one, where the clip halves the
            // roses. Odd rows are shifted by half a step to fill the spaces between.
            const double x = area.left() + (column + (row % 2 == 0 ? 0.0 : 0.5)) * step;
            // The sixth row is centred 4.45 steps down, about 1.48 times the width. An area much
            // taller than that shows bare trellis at the bottom.
            const double y = area.top() + step * 0.45 + row * step * 0.8;
            drawRose(painter, QPointF(x, y), radius);
        }
    }
}

// Draws the fish around the origin, facing right, with its nose at 0.42 and its tail at -0.62 of
// the length.
void drawFish(QPainter& painter, const QPointF& centre, double length, const QColor& body,
              const QColor& stripe, bool facingLeft) {
    // Saving and restoring keeps the shift, the mirroring and the pen and brush from reaching the
    // next shape.
    painter.save();
    painter.translate(centre);
    if (facingLeft) {
        // Mirroring after the shift turns the fish about its own centre; before it, the centre
        // would be mirrored too and the fish would land elsewhere.
        painter.scale(-1, 1);
    }
    const double l = length;
    painter.setPen(QPen(QColor(20, 20, 40), std::max(0.5, l / 24)));
    QPainterPath tail;
    // The tail begins inside the body, which is painted over it and hides the joint.
    tail.moveTo(-l * 0.35, 0);
    tail.lineTo(-l * 0.62, -l * 0.24);
    tail.lineTo(-l * 0.62, l * 0.24);
    tail.closeSubpath();
    painter.setBrush(stripe);
    painter.drawPath(tail);
    painter.setBrush(body);
    painter.drawEllipse(QPointF(0, 0), l * 0.42, l * 0.25);
    painter.setPen(Qt::NoPen);
    painter.setBrush(stripe);
    // The stripe is slightly shorter than the body is at this point, so its corners stay within
    // the outline.
    painter.drawRect(QRectF(-l * 0.08, -l * 0.23, l * 0.10, l * 0.46));
    painter.setBrush(QColor(255, 255, 255));
    painter.drawEllipse(QPointF(l * 0.22, -l * 0.05), l * 0.07, l * 0.07);
    painter.setBrush(QColor(0, 0, 0));
    painter.drawEllipse(QPointF(l * 0.24, -l * 0.05), l * 0.035, l * 0.035);
    painter.restore();
}

void drawTropicalFish(QPainter& painter, const QRectF& area) {
    const double w = area.width();
    const double h = area.height();
    QLinearGradient water(area.topLeft(), area.bottomLeft());
    water.setColorAt(0, QColor(40, 170, 210));
    water.setColorAt(1, QColor(0, 60, 120));
    painter.fillRect(area, water);

    // Sand and weed.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(230, 200, 130));
    QPainterPath sand;
    sand.moveTo(area.left(), area.top() + h * 0.88);
    sand.quadTo(area.left() + w * 0.5, area.top() + h * 0.84, area.right(), area.top() + h * 0.9);
    sand.lineTo(area.right(), area.bottom() + 1);
    sand.lineTo(area.left(), area.bottom() + 1);
    sand.closeSubpath();
    painter.drawPath(sand);
    // The stems are open curves and would otherwise be filled with sand colour.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(30, 150, 60), std::max(1.0, w / 30)));
    for (int weed = 0; weed < 3; ++weed) {
        const double x = area.left() + w * (0.15 + 0.35 * weed);
        QPainterPath stem;
        stem.moveTo(x, area.top() + h * 0.9);
        // Control points on opposite sides of the stem bend it into an S. The three tips end at
        // 0.55, 0.60 and 0.65 of the height.
        stem.cubicTo(x - w * 0.08, area.top() + h * 0.75, x + w * 0.08, area.top() + h * 0.68, x,
                     area.top() + h * (0.55 + 0.05 * weed));
        painter.drawPath(stem);
    }

    // The lengths and centres keep all three fish within the area's width; this one spans 0.05 to
    // 0.57 of it, tail included.
    drawFish(painter, QPointF(area.left() + w * 0.36, area.top() + h * 0.20), w * 0.50,
             QColor(255, 140, 0), QColor(255, 255, 255), false);
    drawFish(painter, QPointF(area.left() + w * 0.66, area.top() + h * 0.45), w * 0.46,
             QColor(250, 220, 30), QColor(30, 60, 200), true);
    drawFish(painter, QPointF(area.left() + w * 0.34, area.top() + h * 0.68), w * 0.40,
             QColor(220, 40, 160), QColor(250, 220, 30), false);

    RandomSource random(19);
    painter.setPen(QPen(QColor(220, 245, 255), std::max(0.5, w / 90)));
    painter.setBrush(Qt::NoBrush);
    for (int bubble = 0; bubble < 8; ++bubble) {
        // One radius serves both axes and follows the width, so the bubbles are round and scale
        // with the card.
        const double r = w * (0.02 + 0.02 * random.unit());
        painter.drawEllipse(QPointF(area.left() + w * (0.75 + 0.15 * random.unit()),
                                    area.top() + h * (0.05 + 0.3 * random.unit())),
                            r, r);
    }
}

} // namespace

// Returns the finished card. A number without a case of its own, 11 among them, gets the plaiting.
QImage drawCardBack(int number, const CardSize& size) {
    QImage image = blankCard(size);
    // The pattern runs to a white line one pixel wide inside the outline, so that even the few
    // rows a fan of face-down cards shows of each card show the pattern.
    const double margin = 2.0;
    const QRectF area(margin, margin, size.width - 2 * margin, size.height - 2 * margin);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The routines rely on this clip, since they draw past the area on purpose and would otherwise
    // paint over the white line and the outline.
    painter.setClipRect(area);
    switch (number) {
    case 1:
        drawBoat(painter, area);
        break;
    case 3:
        drawSnowman(painter, area);
        break;
    case 14:
        drawRoses(painter, area);
        break;
    case 19:
        drawTropicalFish(painter, area);
        break;
    default:
        // The cell is chosen by the whole card's width: 3 below 40, 5 from 40 to 64, and 6 from 65
        // up, so that small cards still show a recognisable weave.
        drawPlaiting(painter, area, size.width < 40 ? 3.0 : (size.width < 65 ? 5.0 : 6.0));
        break;
    }
    return image;
}

} // namespace tools
