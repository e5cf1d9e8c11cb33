/*
 * Draws three families of table pictures, each sized from the card alone and returned as a fresh
 * opaque image, so the functions can be called in any order. Markers begin as an outlined slot,
 * and the suffix then picks the symbol painted over it. Shadow strips come from a density function
 * in card coordinates, turned into pure black and white by an ordered dither. Stack edges are
 * plain pixel lines, one per card. No image has an alpha channel, so strips and edges leave one
 * flat colour wherever nothing is drawn.
 */
#include "tools/table_pictures.h"

#include "tools/vector_glyphs.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <map>

namespace tools {

namespace {

// Slot fill, outline and symbol, lighter in that order. The pressed slot with its ring and the red
// cross use colours of their own.
const QColor kSlot(0, 76, 0);
const QColor kSlotLine(96, 170, 96);
const QColor kSlotMark(120, 196, 120);

// An empty card-shaped slot: a dark card-sized area with a light outline whose corners are
// rounded inside it. Markers are copied whole onto whatever background the table has, so the
// corners outside the rounding are the slot's own colour, never a guess at the table's.
QImage blankSlot(const CardSize& size, const QColor& fill) {
    QImage image(size.width, size.height, QImage::Format_RGB32);
    image.fill(fill);
    const int w = size.width;
    const int h = size.height;
    // Pixels left out at each end of a side to round the corner: one on cards 25 wide, two on the
    // others.
    const int inset = w == 25 ? 1 : 2;
    const QRgb line = kSlotLine.rgb();
    for (int x = inset; x < w - inset; ++x) {
        image.setPixel(x, 0, line);
        image.setPixel(x, h - 1, line);
    }
    for (int y = inset; y < h - inset; ++y) {
        image.setPixel(0, y, line);
        image.setPixel(w - 1, y, line);
    }
    // With an inset of 2 the sides end at (2, 0) and (0, 2), which don't touch, so one pixel at
    // (1, 1) closes the corner. With an inset of 1 they already meet diagonally.
    if (inset == 2) {
        const QPoint diagonal[] = {{1, 1}, {w - 2, 1}, {1, h - 2}, {w - 2, h - 2}};
        for (const QPoint& p : diagonal) {
            image.setPixel(p, line);
        }
    }
    return image;
}

// Maps a marker suffix to the rank glyph drawn on it. The codes don't follow rank order, so they
// must be looked up, not calculated.
const std::map<std::string, std::string>& baseMarkerRanks() {
    static const std::map<std::string, std::string> ranks = {
        {"010", "A"}, {"012", "2"}, {"013", "3"}, {"014", "4"}, {"015", "5"},
        {"016", "6"}, {"017", "7"}, {"018", "8"}, {"019", "9"}, {"020", "10"},
        {"006", "J"}, {"003", "Q"}, {"011", "K"}};
    return ranks;
}

void drawCentredGlyph(QPainter& painter, const std::string& glyph, const CardSize& size,
                      double height, const QColor& color) {
    const double stroke = std::max(1.6, height * 0.14);
    // The aspect applies to the box less one stroke, and the stroke is then added back. At height
    // 34 the stroke is 4.76, so an aspect of 0.5 gives a width of 14.62 + 4.76 = 19.38.
    const double width = (height - stroke) * glyphAspect(glyph) + stroke;
    const QRectF box((size.width - width) / 2, (size.height - height) / 2, width, height);
    painter.fillPath(glyphPath(glyph, box, stroke), color);
}

// The turn-over ring: a circle with an arrow head, meaning the waste can go back to the stock.
void drawRing(QPainter& painter, const QPointF& centre, double radius, double thickness,
              const QColor& color) {
    painter.setPen(QPen(color, thickness, Qt::SolidLine, Qt::FlatCap));
    painter.setBrush(Qt::NoBrush);
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. The arc
    // runs from 100 to 400 degrees, leaving a gap from 40 to 100 for the arrow head.
    painter.drawArc(box, 100 * 16, 300 * 16);
    const double angle = 100.0 * M_PI / 180.0;
    const QPointF tip(centre.x() + radius * std::cos(angle), centre.y() - radius * std::sin(angle));
    QPainterPath head;
    // The head sits on the arc's start, just left of the top, and points right into the gap, so
    // the ring reads as clockwise.
    head.moveTo(tip.x() - thickness * 1.6, tip.y() - thickness * 1.5);
    head.lineTo(tip.x() + thickness * 1.4, tip.y());
    head.lineTo(tip.x() - thickness * 1.6, tip.y() + thickness * 1.5);
    head.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPath(head);
}

double glyphHeightFor(const CardSize& size) {
    return size.letter == 'B' ? 34.0 : (size.letter == 'M' ? 28.0 : 13.0);
}

// Ordered dither threshold in [0, 1).
double bayer(int x, int y) {
    static const int matrix[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    // The half step keeps thresholds between 0.03125 and 0.96875, so a density of 0 never sets a
    // pixel.
    return (matrix[y & 3][x & 3] + 0.5) / 16.0;
}

// Darkness of the soft shadow at a point relative to the card's top-left corner: a card-sized
// rectangle moved 6 pixels down and right, with edges that fade over a few pixels.
double shadowDensity(const CardSize& size, int x, int y) {
    const double offset = 6.0;
    const double soft = 3.5;
    auto along = [&](double p, double low, double high) {
        const double inside = std::min(p - low, high - p);
        // Gives 0.5 exactly on the edge, 0 from 1.75 pixels outside and 1 from 1.75 pixels inside.
        return std::clamp(0.5 + inside / soft, 0.0, 1.0);
    };
    const double px = x + 0.5;
    const double py = y + 0.5;
    // The factor caps the density at 0.62. Ten of the sixteen dither thresholds lie below that, so
    // the darkest area is ten sixteenths black.
    return 0.62 * along(px, offset, size.width + offset) * along(py, offset, size.height + offset);
}

} // namespace

const std::vector<std::string>& pileMarkerSuffixes() {
    // A suffix added here also needs a rank entry or a branch in drawPileMarker, otherwise it
    // comes out as the plain slot.
    static const std::vector<std::string> suffixes = {
        "004", "_WASTE", "022", "005", "008", "010", "012", "013",      "014", "015", "016",
        "017", "018",    "019", "020", "006", "003", "011", "_TABLEAU", "001", "009", "021"};
    return suffixes;
}

QImage drawPileMarker(const std::string& suffix, const CardSize& size) {
    const bool pressed = suffix == "005";
    QImage image = blankSlot(size, pressed ? QColor(0, 56, 0) : kSlot);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const double w = size.width;
    const double h = size.height;
    // Scale relative to a card 71 wide. Line widths built on it have a lower limit so that they
    // stay visible on small cards: at width 25 the ring's 5 units would be 1.76 pixels and are
    // raised to 2.
    const double unit = w / 71.0;
    const QPointF centre(w / 2, h / 2);

    auto it = baseMarkerRanks().find(suffix);
    if (it != baseMarkerRanks().end()) {
        drawCentredGlyph(painter, it->second, size, glyphHeightFor(size), kSlotMark);
    } else if (suffix == "022" || suffix == "005") {
        // The pressed ring moves one pixel down and right, like a button being pushed in.
        const QPointF at = pressed ? centre + QPointF(1, 1) : centre;
        drawRing(painter, at, std::max(6.0, w * 0.26), std::max(2.0, 5.0 * unit),
                 pressed ? QColor(180, 230, 180) : kSlotMark);
    } else if (suffix == "008") {
        const double r = std::max(5.0, w * 0.22);
        painter.setPen(
            QPen(QColor(210, 40, 40), std::max(2.0, 5.0 * unit), Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(centre + QPointF(-r, -r), centre + QPointF(r, r));
        painter.drawLine(centre + QPointF(-r, r), centre + QPointF(r, -r));
    } else if (suffix == "_WASTE") {
        // Two card outlines fanned, the place where turned cards land.
        painter.setPen(QPen(kSlotMark, std::max(1.0, 1.5 * unit)));
        painter.setBrush(Qt::NoBrush);
        const QRectF card(-w * 0.22, -h * 0.25, w * 0.44, h * 0.50);
        for (double angle : {-12.0, 12.0}) {
            // Saving and restoring makes each angle count from upright. Without it the second turn
            // would add to the first, and -12 + 12 would draw an upright card.
            painter.save();
            painter.translate(centre);
            painter.rotate(angle);
            painter.drawRoundedRect(card, 2 * unit + 1, 2 * unit + 1);
            painter.restore();
        }
    } else if (suffix == "_TABLEAU") {
        painter.setPen(QPen(kSlotMark, 1.0, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(
            QRectF(4.5 * unit + 1.5, 4.5 * unit + 1.5, w - 9 * unit - 3, h - 9 * unit - 3));
    } else if (suffix == "001" || suffix == "009") {
        painter.setPen(QPen(kSlotMark, std::max(1.0, 1.5 * unit)));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(
            QRectF(5 * unit + 1.5, 5 * unit + 1.5, w - 10 * unit - 3, h - 10 * unit - 3));
        if (suffix == "009") {
            QPainterPath star;
            for (int point = 0; point < 8; ++point) {
                // Eight corners 45 degrees apart, alternating between a long and a short radius,
                // make a four-pointed star. The first is at -90 degrees, which is the top because
                // y grows downwards.
                const double radius = (point % 2 == 0 ? 0.30 : 0.11) * w;
                const double angle = -M_PI / 2 + point * M_PI / 4;
                const QPointF corner(centre.x() + radius * std::cos(angle),
                                     centre.y() + radius * std::sin(angle));
                point == 0 ? star.moveTo(corner) : star.lineTo(corner);
            }
            star.closeSubpath();
            painter.setPen(Qt::NoPen);
            painter.setBrush(kSlotMark);
            painter.drawPath(star);
        }
    } else if (suffix == "021") {
        // A downward arrow: cards are dealt from here.
        painter.setPen(Qt::NoPen);
        painter.setBrush(kSlotMark);
        QPainterPath arrow;
        arrow.moveTo(centre.x() - w * 0.08, centre.y() - h * 0.26);
        arrow.lineTo(centre.x() + w * 0.08, centre.y() - h * 0.26);
        arrow.lineTo(centre.x() + w * 0.08, centre.y() + h * 0.02);
        arrow.lineTo(centre.x() + w * 0.22, centre.y() + h * 0.02);
        arrow.lineTo(centre.x(), centre.y() + h * 0.26);
        arrow.lineTo(centre.x() - w * 0.22, centre.y() + h * 0.02);
        arrow.lineTo(centre.x() - w * 0.08, centre.y() + h * 0.02);
        arrow.closeSubpath();
        painter.drawPath(arrow);
    }
    // "004" is the plain slot.
    return image;
}

QImage drawShadow(int part, const CardSize& size) {
    const int s = 9;
    // Offsets of the strip's top-left corner from the card's top-left corner.
    const int originX = part == 1 ? size.width : s - 1;
    const int originY = part == 1 ? s - 2 : size.height;
    const int width = part == 1 ? s : size.width - (s - 1);
    const int height = part == 1 ? size.height + 2 : s;
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(255, 255, 255));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int cx = originX + x;
            const int cy = originY + y;
            // Both the density and the dither use card coordinates, not strip coordinates, so the
            // pattern continues unbroken from one strip to the other.
            if (shadowDensity(size, cx, cy) > bayer(cx, cy)) {
                image.setPixel(x, y, qRgb(0, 0, 0));
            }
        }
    }
    return image;
}

QImage drawStackEdge(int part, const CardSize& size) {
    const int w = size.width;
    const int h = size.height;
    const bool right = part == 1;
    QImage image(right ? 16 : w + 11, right ? h + 13 : 16, QImage::Format_RGB32);
    image.fill(QColor(0, 0, 255));
    const int corner = w == 25 ? 1 : 2;
    // Each card further down lies one pixel further up and left, and the alternating greys keep
    // neighbouring edges apart.
    for (int j = 0; j <= 15; ++j) {
        // Card j's edge line: along the picture's length from first to last, at index 15 - j.
        const int first = 13 - j + corner;
        const int last = 13 - j + (right ? h : w) - 1 - corner;
        const QRgb color = j % 2 == 0 ? qRgb(72, 72, 72) : qRgb(208, 208, 208);
        // Clipping matters for cards 25 wide, whose corner is 1. Card 15 would start at 13 - 15 +
        // 1 = -1, and on the bottom edge card 0 would end at 13 + 25 - 1 - 1 = 36, just past a
        // picture 36 wide.
        for (int along = std::max(0, first); along <= last; ++along) {
            if (right && along < image.height()) {
                image.setPixel(15 - j, along, color);
            } else if (!right && along < image.width()) {
                image.setPixel(along, 15 - j, color);
            }
        }
    }
    return image;
}

} // namespace tools
