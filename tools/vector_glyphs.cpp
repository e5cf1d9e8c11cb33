/*
 * Builds the outlines of rank glyphs and suit pips as QPainterPath shapes and paints nothing
 * itself. A glyph starts as centre lines in a box one unit high, which glyphPath scales and then
 * widens into a filled outline. A pip starts as a closed shape in the unit square, and suitPathIn
 * stretches it into a box and may turn it round. Nothing but constant tables is kept between
 * calls, so they can come in any order.
 */
#include "tools/vector_glyphs.h"

#include <QPainterPathStroker>
#include <QTransform>

#include <map>

namespace tools {

namespace {

// Centre lines of the glyphs in a box of height 1 and width glyphAspect.
QPainterPath glyphStrokes(const std::string& glyph) {
    // y grows downwards, so 0.0 is the top and 1.0 the baseline. A name that matches no branch
    // leaves the path empty, and glyphPath then has nothing to stroke.
    QPainterPath p;
    if (glyph == "A") {
        p.moveTo(0.0, 1.0);
        p.lineTo(0.32, 0.0);
        p.lineTo(0.64, 1.0);
        p.moveTo(0.13, 0.66);
        p.lineTo(0.51, 0.66);
    } else if (glyph == "2") {
        p.moveTo(0.03, 0.24);
        p.cubicTo(0.06, -0.06, 0.56, -0.06, 0.56, 0.26);
        p.cubicTo(0.56, 0.50, 0.12, 0.70, 0.0, 1.0);
        p.lineTo(0.60, 1.0);
    } else if (glyph == "3") {
        p.moveTo(0.02, 0.12);
        p.cubicTo(0.18, -0.06, 0.56, -0.04, 0.55, 0.24);
        p.cubicTo(0.54, 0.42, 0.36, 0.47, 0.20, 0.47);
        // Moving to the point already reached starts a new subpath, so the stroker ends both bowls
        // here with flat caps instead of making a join at the sharp reversal.
        p.moveTo(0.20, 0.47);
        p.cubicTo(0.44, 0.47, 0.60, 0.56, 0.59, 0.74);
        p.cubicTo(0.58, 1.06, 0.14, 1.06, 0.0, 0.86);
    } else if (glyph == "4") {
        p.moveTo(0.46, 1.0);
        p.lineTo(0.46, 0.0);
        p.lineTo(0.0, 0.70);
        p.lineTo(0.62, 0.70);
    } else if (glyph == "5") {
        p.moveTo(0.56, 0.0);
        p.lineTo(0.10, 0.0);
        p.lineTo(0.05, 0.45);
        p.cubicTo(0.30, 0.32, 0.60, 0.40, 0.59, 0.70);
        p.cubicTo(0.58, 1.06, 0.14, 1.06, 0.0, 0.86);
    } else if (glyph == "6") {
        p.moveTo(0.52, 0.06);
        p.cubicTo(0.24, -0.10, 0.02, 0.14, 0.02, 0.66);
        p.addEllipse(QRectF(0.02, 0.40, 0.56, 0.60));
    } else if (glyph == "7") {
        p.moveTo(0.0, 0.0);
        p.lineTo(0.60, 0.0);
        p.lineTo(0.20, 1.0);
    } else if (glyph == "8") {
        p.addEllipse(QRectF(0.06, 0.0, 0.48, 0.46));
        p.addEllipse(QRectF(0.02, 0.46, 0.56, 0.54));
    } else if (glyph == "9") {
        p.addEllipse(QRectF(0.02, 0.0, 0.56, 0.60));
        p.moveTo(0.58, 0.34);
        p.cubicTo(0.58, 0.86, 0.36, 1.10, 0.06, 0.94);
    } else if (glyph == "10") {
        // The 0 stands far enough from the 1 that bold strokes keep a gap between them.
        // The 1's flag is a stroke of its own, so no sharp join pokes above the digits.
        p.moveTo(0.18, 1.0);
        p.lineTo(0.18, 0.0);
        p.moveTo(0.18, 0.02);
        p.lineTo(0.0, 0.28);
        p.addEllipse(QRectF(0.56, 0.0, 0.44, 1.0));
    } else if (glyph == "J") {
        // No bar on top: turned round, a bar and the hook would close into a C.
        p.moveTo(0.46, 0.0);
        p.lineTo(0.46, 0.70);
        p.cubicTo(0.46, 1.07, 0.02, 1.07, 0.0, 0.70);
    } else if (glyph == "Q") {
        p.addEllipse(QRectF(0.0, 0.0, 0.66, 0.94));
        p.moveTo(0.38, 0.70);
        p.lineTo(0.68, 1.0);
    } else if (glyph == "K") {
        p.moveTo(0.02, 0.0);
        p.lineTo(0.02, 1.0);
        p.moveTo(0.60, 0.0);
        p.lineTo(0.04, 0.62);
        p.moveTo(0.22, 0.42);
        p.lineTo(0.62, 1.0);
    } else if (glyph == "O") {
        p.addEllipse(QRectF(0.0, 0.0, 0.64, 1.0));
    } else if (glyph == "E") {
        p.moveTo(0.54, 0.0);
        p.lineTo(0.02, 0.0);
        p.lineTo(0.02, 1.0);
        p.lineTo(0.56, 1.0);
        p.moveTo(0.02, 0.48);
        p.lineTo(0.46, 0.48);
    } else if (glyph == "R") {
        p.moveTo(0.02, 1.0);
        p.lineTo(0.02, 0.0);
        p.lineTo(0.32, 0.0);
        p.cubicTo(0.62, 0.0, 0.62, 0.50, 0.32, 0.50);
        p.lineTo(0.02, 0.50);
        p.moveTo(0.30, 0.50);
        p.lineTo(0.60, 1.0);
    }
    return p;
}

// Full round leaves with clear notches between them, so that even a small club does not read
// as a spade. The parts are united one by one, so that no overlap cancels out.
QPainterPath clubPath() {
    QPainterPath club;
    for (const QPointF& centre : {QPointF(0.5, 0.25), QPointF(0.25, 0.62), QPointF(0.75, 0.62)}) {
        QPainterPath leaf;
        leaf.addEllipse(centre, 0.25, 0.25);
        club = club.united(leaf);
    }
    QPainterPath middle;
    // Fills the gap between the three leaves; the stem starts at 0.55, inside this block, so that
    // the union comes out as one connected shape.
    middle.addRect(QRectF(0.36, 0.40, 0.28, 0.22));
    QPainterPath stem;
    stem.moveTo(0.46, 0.55);
    stem.cubicTo(0.46, 0.80, 0.40, 0.93, 0.28, 1.0);
    stem.lineTo(0.72, 1.0);
    stem.cubicTo(0.60, 0.93, 0.54, 0.80, 0.54, 0.55);
    stem.closeSubpath();
    club = club.united(middle).united(stem);
    club.setFillRule(Qt::WindingFill);
    return club;
}

} // namespace

std::string rankGlyph(int rank) {
    static const char* const names[] = {"A", "2", "3",  "4", "5", "6", "7",
                                        "8", "9", "10", "J", "Q", "K"};
    return rank >= 1 && rank <= 13 ? names[rank - 1] : "";
}

double glyphAspect(const std::string& glyph) {
    // These widths belong to the strokes in glyphStrokes: A ends at x = 0.64 and the 0 of 10 at
    // 1.00. Reshaping a glyph means checking its entry here. An unknown name gets 0.6.
    static const std::map<std::string, double> aspects = {
        {"A", 0.64}, {"2", 0.60}, {"3", 0.60}, {"4", 0.62},  {"5", 0.60}, {"6", 0.60},
        {"7", 0.60}, {"8", 0.60}, {"9", 0.60}, {"10", 1.00}, {"J", 0.50}, {"Q", 0.68},
        {"K", 0.62}, {"O", 0.64}, {"E", 0.56}, {"R", 0.60}};
    auto it = aspects.find(glyph);
    return it == aspects.end() ? 0.6 : it->second;
}

QPainterPath glyphPath(const std::string& glyph, const QRectF& box, double thickness) {
    // Half the pen's width is kept free at top, bottom and left. With a box 20 high at top 5 and
    // thickness 2, centre lines run from y = 6 to 24 and the ink from 5 to 25. The box's width is
    // not read, so a caller has to allow for glyphAspect itself, and thickness must be less than
    // the box height for the scale to stay positive.
    const double half = thickness / 2;
    const double height = box.height() - thickness;
    QTransform toBox;
    // Qt applies the later call to the points first, so they are scaled and then moved. The same
    // factor on both axes keeps the glyph's proportions.
    toBox.translate(box.left() + half, box.top() + half);
    toBox.scale(height, height);
    // Mapped before stroking, so that thickness is measured in the box's units and is not scaled
    // along.
    QPainterPath centre = toBox.map(glyphStrokes(glyph));

    QPainterPathStroker stroker;
    stroker.setWidth(thickness);
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setJoinStyle(Qt::MiterJoin);
    // Sharp joins are cut off where they would poke out of the box (the apex of A, the top of 4).
    stroker.setMiterLimit(0.5);
    QPainterPath outline = stroker.createStroke(centre);
    // Strokes cross, as the bar of A does its legs; the odd-even rule would leave holes there.
    outline.setFillRule(Qt::WindingFill);
    return outline;
}

QPainterPath suitPath(Suit suit) {
    QPainterPath p;
    p.setFillRule(Qt::WindingFill);
    switch (suit) {
    case Suit::Hearts:
        p.moveTo(0.5, 1.0);
        p.cubicTo(0.38, 0.80, 0.0, 0.60, 0.0, 0.29);
        p.cubicTo(0.0, 0.08, 0.14, 0.0, 0.27, 0.0);
        p.cubicTo(0.40, 0.0, 0.47, 0.08, 0.5, 0.19);
        p.cubicTo(0.53, 0.08, 0.60, 0.0, 0.73, 0.0);
        p.cubicTo(0.86, 0.0, 1.0, 0.08, 1.0, 0.29);
        p.cubicTo(1.0, 0.60, 0.62, 0.80, 0.5, 1.0);
        p.closeSubpath();
        break;
    case Suit::Diamonds:
        // The control points lie inside the straight edges, which makes the sides curve inwards,
        // and the shape spans x from 0.10 to 0.90.
        p.moveTo(0.5, 0.0);
        p.quadTo(0.66, 0.28, 0.90, 0.5);
        p.quadTo(0.66, 0.72, 0.5, 1.0);
        p.quadTo(0.34, 0.72, 0.10, 0.5);
        p.quadTo(0.34, 0.28, 0.5, 0.0);
        p.closeSubpath();
        break;
    case Suit::Spades:
        p.moveTo(0.5, 0.0);
        p.cubicTo(0.38, 0.20, 0.0, 0.38, 0.0, 0.62);
        p.cubicTo(0.0, 0.80, 0.13, 0.86, 0.25, 0.86);
        p.cubicTo(0.35, 0.86, 0.43, 0.82, 0.47, 0.75);
        p.cubicTo(0.46, 0.88, 0.40, 0.95, 0.30, 1.0);
        p.lineTo(0.70, 1.0);
        p.cubicTo(0.60, 0.95, 0.54, 0.88, 0.53, 0.75);
        p.cubicTo(0.57, 0.82, 0.65, 0.86, 0.75, 0.86);
        p.cubicTo(0.87, 0.86, 1.0, 0.80, 1.0, 0.62);
        p.cubicTo(1.0, 0.38, 0.62, 0.20, 0.5, 0.0);
        p.closeSubpath();
        break;
    case Suit::Clubs:
        p = clubPath();
        break;
    }
    return p;
}

QPainterPath suitPathIn(Suit suit, const QRectF& box, bool inverted) {
    QTransform toBox;
    if (inverted) {
        // Negative factors with the origin at the bottom right give a half turn, not a mirror
        // image: in a box from (10, 10) to (30, 30) the top point (0.5, 0) lands at (20, 30).
        toBox.translate(box.right(), box.bottom());
        toBox.scale(-box.width(), -box.height());
    } else {
        toBox.translate(box.left(), box.top());
        toBox.scale(box.width(), box.height());
    }
    QPainterPath p = toBox.map(suitPath(suit));
    p.setFillRule(Qt::WindingFill);
    return p;
}

} // namespace tools
