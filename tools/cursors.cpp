/*
 * Draws a set of 32 x 32 pointer pictures and pairs each with a name and the pixel that counts as
 * its position. The shapes are vector paths in right-hand form, drawCursor() paints one of them in
 * the chosen colours, and tableCursors() collects the results. Left-hand forms reuse the same
 * paths: the painter flips the picture while mirroredSpot() flips the hot spot, so those two have
 * to stay in step.
 */
#include "tools/cursors.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>

namespace tools {

namespace {

const QColor kOutline(0, 0, 0);
const QColor kFill(255, 255, 255);

// The outline starts at the tip, (1, 1), which is also the hot spot tableCursors() gives the
// arrows; moving the tip means moving the spot.
QPainterPath arrowPath() {
    QPainterPath arrow;
    arrow.moveTo(1, 1);
    arrow.lineTo(1, 18);
    arrow.lineTo(5, 14);
    arrow.lineTo(8, 21);
    arrow.lineTo(11, 20);
    arrow.lineTo(8, 13);
    arrow.lineTo(13, 13);
    arrow.closeSubpath();
    return arrow;
}

QPainterPath roundedBox(double x, double y, double w, double h, double r) {
    QPainterPath path;
    path.addRoundedRect(QRectF(x, y, w, h), r, r);
    return path;
}

// A right hand pointing up with its index finger.
QPainterPath pointingHand() {
    // The boxes overlap or touch and are merged into one path, so that the pen in drawCursor()
    // follows the outside of the hand and not the edges of each box.
    QPainterPath hand = roundedBox(8, 1, 5, 17, 2.5);
    hand = hand.united(roundedBox(13, 9, 4.5, 9, 2.2));
    hand = hand.united(roundedBox(17.5, 10, 4.5, 9, 2.2));
    hand = hand.united(roundedBox(22, 11.5, 4, 8, 2.0));
    hand = hand.united(roundedBox(7, 14, 19, 13, 4));
    QPainterPath thumb;
    // The thumb's right edge at x = 8 lies one unit inside the palm, which starts at x = 7, so the
    // union comes out as one piece.
    thumb.moveTo(8, 19);
    thumb.lineTo(3, 14);
    thumb.cubicTo(1, 12, -0.5, 15, 1.5, 17.5);
    thumb.lineTo(8, 25);
    thumb.closeSubpath();
    return hand.united(thumb).simplified();
}

// An open right hand, fingers spread up.
QPainterPath openHand() {
    QPainterPath hand = roundedBox(8, 3, 4.5, 15, 2.2);
    hand = hand.united(roundedBox(12.5, 1, 4.5, 16, 2.2));
    hand = hand.united(roundedBox(17, 2, 4.5, 15, 2.2));
    hand = hand.united(roundedBox(21.5, 5, 4, 13, 2.0));
    hand = hand.united(roundedBox(7.5, 14, 18.5, 13, 4));
    QPainterPath thumb;
    thumb.moveTo(8, 18);
    thumb.lineTo(3, 12);
    thumb.cubicTo(1, 10, -0.5, 13, 1.5, 15.5);
    thumb.lineTo(8, 25);
    thumb.closeSubpath();
    return hand.united(thumb).simplified();
}

// A closed right hand holding on: the fingers folded over the palm.
QPainterPath grabbingHand() {
    QPainterPath hand = roundedBox(7, 9, 4.5, 8, 2.2);
    hand = hand.united(roundedBox(11.5, 8, 4.5, 8, 2.2));
    hand = hand.united(roundedBox(16, 8, 4.5, 8, 2.2));
    hand = hand.united(roundedBox(20.5, 9, 4, 8, 2.0));
    hand = hand.united(roundedBox(6.5, 12, 19, 14, 4));
    QPainterPath thumb;
    thumb.moveTo(7, 16);
    thumb.lineTo(3, 14);
    thumb.cubicTo(1, 13, 0, 16, 2, 18);
    thumb.lineTo(7, 23);
    thumb.closeSubpath();
    return hand.united(thumb).simplified();
}

QImage drawCursor(const QPainterPath& shape, bool withCard, bool mirrored,
                  const QColor& fill = kFill, const QColor& outline = kOutline) {
    QImage image(32, 32, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so it is cleared before anything is blended onto it.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The flip maps x to 32 - x for everything drawn after it, the card included: its span of 17.5
    // to 28.5 lands on 3.5 to 14.5.
    if (mirrored) {
        painter.translate(32, 0);
        painter.scale(-1, 1);
    }
    if (withCard) {
        // A small card held below and right of the pointer, shown while dragging.
        painter.setPen(QPen(kOutline, 1.0));
        // The card keeps its own colours whatever fill and outline are, so it stays white beside
        // the black arrow. It is painted before the shape, which then lies on top.
        painter.setBrush(kFill);
        painter.drawRoundedRect(QRectF(17.5, 17.5, 11, 14), 1.5, 1.5);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(204, 0, 16));
        painter.drawEllipse(QPointF(23, 24.5), 2.5, 2.5);
    }
    painter.setPen(QPen(outline, 1.2));
    painter.setBrush(fill);
    painter.drawPath(shape);
    return image;
}

// Pixel column x covers x to x + 1, which the flip turns into 31 - x to 32 - x; hence 31 here
// against 32 in drawCursor(). The pointing hand's (10, 1) becomes (21, 1).
QPoint mirroredSpot(const QPoint& spot) {
    return QPoint(31 - spot.x(), spot.y());
}

} // namespace

std::vector<NamedCursor> tableCursors() {
    const QPainterPath arrow = arrowPath();
    std::vector<NamedCursor> cursors;
    // Arrows: a white and a black one, each also with a card while dragging.
    cursors.push_back({"CUR_ARROW1A", drawCursor(arrow, false, false), QPoint(1, 1)});
    cursors.push_back({"CUR_ARROW1B", drawCursor(arrow, true, false), QPoint(1, 1)});
    cursors.push_back(
        {"CUR_ARROW2A", drawCursor(arrow, false, false, kOutline, kFill), QPoint(1, 1)});
    cursors.push_back(
        {"CUR_ARROW2B", drawCursor(arrow, true, false, kOutline, kFill), QPoint(1, 1)});

    const struct {
        const char* name;
        bool mirrored;
    } hands[] = {{"CUR_RIGHT_HAND", false}, {"CUR_LEFT_HAND", true}};
    for (const auto& hand : hands) {
        auto spot = [&](QPoint p) { return hand.mirrored ? mirroredSpot(p) : p; };
        const std::string base = hand.name;
        cursors.push_back(
            {base + "1A", drawCursor(pointingHand(), false, hand.mirrored), spot({10, 1})});
        // Both "B" hands share the grabbing shape and its spot; only the first carries the card.
        cursors.push_back(
            {base + "1B", drawCursor(grabbingHand(), true, hand.mirrored), spot({15, 12})});
        cursors.push_back(
            {base + "2A", drawCursor(openHand(), false, hand.mirrored), spot({14, 2})});
        cursors.push_back(
            {base + "2B", drawCursor(grabbingHand(), false, hand.mirrored), spot({15, 12})});
    }
    return cursors;
}

} // namespace tools
