/*
 * Draws the splash pictures, the word logos and the toolbar and menu icons, and returns them as
 * one named list from formPictures(). Icons are functions that draw on a 24 x 24 grid; glyphAt()
 * gives each a fresh transparent picture and scales the painter, so one drawing serves several
 * sizes. The larger pictures are opaque, have fixed sizes and set up their own painter. drawCard()
 * is shared by icons and emblem, while the splash fan uses full card faces.
 */
#include "tools/form_pictures.h"

#include "tools/card_backs.h"
#include "tools/card_faces.h"
#include "tools/vector_glyphs.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

#include <cmath>
#include <functional>
#include <string>

namespace tools {

namespace {

const QColor kFelt(22, 96, 44);
const QColor kGold(214, 170, 60);
const QColor kInk(30, 30, 30);

QImage transparent(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

// Draws a glyph designed on a 24 x 24 grid into a picture of the given size.
using GlyphPainter = std::function<void(QPainter&)>;
QImage glyphAt(int size, const GlyphPainter& draw) {
    QImage image = transparent(size, size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Pens scale along with the shapes: at size 16 the factor is 2/3, so a pen of width 1 comes
    // out about 0.67 pixels wide. Each call has its own painter, so glyph functions may leave pens
    // and brushes changed.
    painter.scale(size / 24.0, size / 24.0);
    draw(painter);
    return image;
}

void drawCard(QPainter& painter, const QRectF& box, double angle, bool faceUp, Suit suit) {
    painter.save();
    // With the origin at the box's centre, the card turns about its middle and both card and pip
    // can be placed symmetrically around zero. The suit matters only when the card is face up.
    painter.translate(box.center());
    painter.rotate(angle);
    const QRectF card(-box.width() / 2, -box.height() / 2, box.width(), box.height());
    painter.setPen(QPen(kInk, 1.0));
    painter.setBrush(faceUp ? QColor(255, 255, 255) : QColor(40, 80, 190));
    painter.drawRoundedRect(card, 2, 2);
    if (faceUp) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(isRed(suit) ? QColor(204, 0, 16) : kInk);
        // The pip is sized from the width alone. A card 11 wide gets a pip 6.05 across, placed
        // from -3.025 to 3.025.
        const double pip = box.width() * 0.55;
        painter.drawPath(suitPathIn(suit, QRectF(-pip / 2, -pip / 2, pip, pip)));
    } else {
        painter.setPen(QPen(QColor(150, 180, 240), 1.0));
        painter.drawRoundedRect(card.adjusted(2, 2, -2, -2), 1, 1);
    }
    painter.restore();
}

void drawStar(QPainter& painter, const QPointF& centre, double radius, const QColor& colour) {
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        // Even points lie on the full radius and odd ones at 0.45 of it, 36 degrees apart. The
        // first angle is -90 degrees, which is straight up since y grows downwards, so the star
        // stands on two points.
        const double r = i % 2 == 0 ? radius : radius * 0.45;
        const double a = -M_PI / 2 + i * M_PI / 5;
        const QPointF p(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
        if (i == 0)
            star.moveTo(p);
        else
            star.lineTo(p);
    }
    star.closeSubpath();
    painter.setPen(QPen(QColor(150, 100, 0), 0.8));
    painter.setBrush(colour);
    painter.drawPath(star);
}

void newGlyph(QPainter& p) {
    drawCard(p, QRectF(3, 5, 11, 16), -12, false, Suit::Spades);
    drawCard(p, QRectF(9, 4, 11, 16), 8, true, Suit::Hearts);
    // Drawn last to sit over the cards. With centre (18.5, 5.5) and radius 5 its top point is at y
    // = 0.5, just inside the grid.
    drawStar(p, QPointF(18.5, 5.5), 5, QColor(255, 220, 40));
}

void openGlyph(QPainter& p) {
    p.setPen(QPen(QColor(110, 75, 0), 1.0));
    p.setBrush(QColor(220, 170, 40));
    p.drawRect(QRectF(2.5, 6.5, 8, 3));
    p.drawRect(QRectF(2.5, 8.5, 18, 12));
    // The card goes between the folder's back and the slanted flap, so it seems to stick out of
    // the folder. drawCard() restores the painter, so the flap still gets the folder's brown pen.
    drawCard(p, QRectF(10, 2, 9, 13), 10, true, Suit::Clubs);
    QPainterPath flap;
    flap.moveTo(6.5, 12.5);
    flap.lineTo(22.5, 12.5);
    flap.lineTo(19.5, 20.5);
    flap.lineTo(2.5, 20.5);
    flap.closeSubpath();
    p.setBrush(QColor(245, 205, 80));
    p.drawPath(flap);
}

QPainterPath curvedArrow(bool toRight) {
    QPainterPath arc;
    arc.moveTo(19, 19);
    arc.cubicTo(21, 8, 12, 4, 7, 9);
    // The arc is turned into an outline 3.4 wide so that it can be united with the head. The whole
    // arrow is then filled and edged once, with no line where shaft and head meet.
    QPainterPathStroker stroker;
    stroker.setWidth(3.4);
    stroker.setCapStyle(Qt::RoundCap);
    QPainterPath shape = stroker.createStroke(arc);
    QPainterPath head;
    head.moveTo(2, 12);
    head.lineTo(11, 4);
    head.lineTo(11, 15);
    head.closeSubpath();
    shape = shape.united(head);
    if (toRight) {
        // The arrow is designed pointing left; x becomes 24 - x for the other direction, taking
        // the tip from (2, 12) to (22, 12).
        QTransform mirror;
        mirror.translate(24, 0);
        mirror.scale(-1, 1);
        shape = mirror.map(shape);
    }
    return shape;
}

void arrowGlyph(QPainter& p, bool toRight) {
    p.setPen(QPen(QColor(10, 40, 110), 1.0));
    p.setBrush(QColor(50, 110, 220));
    p.drawPath(curvedArrow(toRight));
}

void rulesGlyph(QPainter& p) {
    // An open book.
    p.setPen(QPen(QColor(20, 50, 100), 1.0));
    p.setBrush(QColor(255, 255, 250));
    QPainterPath left;
    left.moveTo(12, 7);
    left.cubicTo(9, 4.5, 5, 4.5, 2, 6);
    left.lineTo(2, 20);
    left.cubicTo(5, 18.5, 9, 18.5, 12, 21);
    left.closeSubpath();
    p.drawPath(left);
    // The right page is the left one reflected about x = 12, so the two meet exactly at the spine.
    // A change to the left page carries over by itself.
    QTransform mirror;
    mirror.translate(24, 0);
    mirror.scale(-1, 1);
    p.drawPath(mirror.map(left));
    p.setPen(QPen(QColor(120, 140, 170), 1.0));
    for (int i = 0; i < 4; ++i) {
        // The lines sit at y = 9.5, 12, 14.5 and 17, and rise by 0.8 towards the outer edges to
        // follow the slope of the pages.
        const double y = 9.5 + i * 2.5;
        p.drawLine(QPointF(4, y - 0.8), QPointF(10, y));
        p.drawLine(QPointF(14, y), QPointF(20, y - 0.8));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(204, 0, 16));
    p.drawPath(suitPathIn(Suit::Hearts, QRectF(9, 1, 6, 5)));
}

void exitGlyph(QPainter& p) {
    // A door standing open with an arrow leaving through it.
    p.setPen(QPen(QColor(70, 40, 10), 1.0));
    p.setBrush(QColor(120, 80, 40));
    p.drawRect(QRectF(3.5, 2.5, 11, 19));
    QPainterPath door;
    // The door shares the frame's left edge as its hinge side. Its free edge runs from 5.5 to
    // 23.5, lower than the frame at both ends, which makes it look swung towards the viewer.
    door.moveTo(3.5, 2.5);
    door.lineTo(10.5, 5.5);
    door.lineTo(10.5, 23.5);
    door.lineTo(3.5, 21.5);
    door.closeSubpath();
    p.setBrush(QColor(190, 130, 70));
    p.drawPath(door);
    p.setBrush(QColor(250, 220, 40));
    p.drawEllipse(QRectF(8, 13, 2, 2));
    QPainterPath arrow;
    arrow.moveTo(13, 11);
    arrow.lineTo(18, 11);
    arrow.lineTo(18, 8);
    arrow.lineTo(23, 12.5);
    arrow.lineTo(18, 17);
    arrow.lineTo(18, 14);
    arrow.lineTo(13, 14);
    arrow.closeSubpath();
    p.setPen(QPen(QColor(0, 80, 0), 1.0));
    p.setBrush(QColor(40, 170, 60));
    p.drawPath(arrow);
}

void autoplayGlyph(QPainter& p) {
    drawCard(p, QRectF(3, 4, 11, 16), 0, true, Suit::Diamonds);
    // The triangle starts at x = 12, inside the card's right edge at 14, so card and symbol read
    // as one icon.
    QPainterPath play;
    play.moveTo(12, 8);
    play.lineTo(22, 13);
    play.lineTo(12, 18);
    play.closeSubpath();
    p.setPen(QPen(QColor(0, 80, 0), 1.0));
    p.setBrush(QColor(40, 170, 60));
    p.drawPath(play);
}

void globeGlyph(QPainter& p) {
    p.setPen(QPen(QColor(10, 60, 120), 1.2));
    p.setBrush(QColor(90, 160, 230));
    p.drawEllipse(QRectF(3, 3, 18, 18));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(8, 3, 8, 18));
    p.drawLine(QPointF(3, 12), QPointF(21, 12));
    p.drawLine(QPointF(12, 3), QPointF(12, 21));
    // At 4.5 above or below the centre, a circle of radius 9 reaches about 7.8 to each side, or x
    // = 4.2 to 19.8. Ending the lines at 4.5 and 19.5 keeps them inside the rim.
    p.drawLine(QPointF(4.5, 7.5), QPointF(19.5, 7.5));
    p.drawLine(QPointF(4.5, 16.5), QPointF(19.5, 16.5));
}

void gearGlyph(QPainter& p) {
    QPainterPath gear;
    const QPointF c(12, 12);
    for (int i = 0; i < 16; ++i) {
        // Points come in pairs, two on the outer radius and then two on the inner, 22.5 degrees
        // apart. Sixteen points therefore make four teeth.
        const double r = (i / 2) % 2 == 0 ? 10.5 : 7.5;
        const double a = i * M_PI / 8;
        const QPointF at(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        if (i == 0)
            gear.moveTo(at);
        else
            gear.lineTo(at);
    }
    gear.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(c, 3.5, 3.5);
    p.setPen(QPen(QColor(50, 50, 60), 1.0));
    p.setBrush(QColor(150, 155, 170));
    // The hole is cut out of the path instead of being painted over, so the background shows
    // through it and its rim gets the same pen.
    p.drawPath(gear.subtracted(hole));
}

QImage headerBand() {
    QImage image(393, 48, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient shade(0, 0, 0, 48);
    shade.setColorAt(0, kFelt.lighter(125));
    shade.setColorAt(1, kFelt.darker(130));
    // The gradient covers the whole picture, which matters because a new QImage has undefined
    // pixels.
    painter.fillRect(image.rect(), shade);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    const Suit suits[] = {Suit::Spades, Suit::Hearts, Suit::Clubs, Suit::Diamonds};
    for (int i = 0; i < 14; ++i) {
        painter.setBrush(QColor(255, 255, 255, 38));
        // White at alpha 38 of 255 is about 15 percent, a faint pattern on the felt. The last suit
        // spans x = 370 to 384 of 393, and the lower row ends at y = 34, above the gold line at
        // 45.
        painter.drawPath(suitPathIn(suits[i % 4], QRectF(6 + i * 28, 12 + (i % 2) * 8, 14, 14)));
    }
    painter.fillRect(QRect(0, 45, 393, 3), kGold);
    return image;
}

QImage emblem() {
    // A quill over a card: the program's mark.
    QImage image(48, 48, QImage::Format_RGB32);
    QPainter painter(&image);
    // The height, gradient and gold line are the same as in headerBand(), so both pictures match
    // side by side; change them together.
    QLinearGradient shade(0, 0, 0, 48);
    shade.setColorAt(0, kFelt.lighter(125));
    shade.setColorAt(1, kFelt.darker(130));
    painter.fillRect(image.rect(), shade);
    painter.fillRect(QRect(0, 45, 48, 3), kGold);
    painter.setRenderHint(QPainter::Antialiasing, true);
    drawCard(painter, QRectF(12, 7, 20, 30), -10, true, Suit::Spades);
    QPainterPath feather;
    feather.moveTo(40, 4);
    feather.cubicTo(30, 8, 20, 22, 14, 40);
    feather.cubicTo(24, 30, 36, 20, 40, 4);
    painter.setPen(QPen(QColor(120, 90, 20), 1.0));
    painter.setBrush(QColor(250, 240, 210));
    painter.drawPath(feather);
    painter.setPen(QPen(QColor(120, 90, 20), 1.2));
    // The shaft runs past the feather's lower end at (14, 40) to (12, 44), and that bare piece
    // forms the writing point.
    painter.drawLine(QPointF(39, 6), QPointF(12, 44));
    return image;
}

QImage splashPicture() {
    // A fan of cards on the felt.
    QImage image(250, 150, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient felt(0, 0, 250, 150);
    felt.setColorAt(0, kFelt.lighter(115));
    felt.setColorAt(1, kFelt.darker(120));
    painter.fillRect(image.rect(), felt);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const CardSize& size = cardSizes()[1];
    const Suit suits[] = {Suit::Spades, Suit::Hearts, Suit::Clubs, Suit::Diamonds, Suit::Hearts};
    const int ranks[] = {1, 13, 12, 11, 10};
    const QImage back = drawCardBack(11, size);
    painter.save();
    painter.translate(60, 118);
    painter.rotate(-28);
    // The card is drawn at its own size with its bottom centre on the pivot (60, 118). Dividing by
    // 2.0 keeps the half pixel when the width is odd. It comes before the fan, which may cover it.
    painter.drawImage(QPointF(-size.width / 2.0, -size.height), back);
    painter.restore();
    for (int i = 0; i < 5; ++i) {
        painter.save();
        painter.translate(125, 150);
        // The angles run from -30 to 30 in steps of 15. The cards' bottom edges lie 38 above the
        // pivot (125, 150), so they spread along an arc instead of meeting at one point; the
        // upright middle card ends at y = 112.
        painter.rotate(-30 + i * 15);
        const QImage face = drawCardFace(suits[i], ranks[i], size, CardStyle::Smooth);
        painter.drawImage(QPointF(-size.width / 2.0, -size.height - 38), face);
        painter.restore();
    }
    return image;
}

QImage logo(int width, const QString& text, const QColor& colour) {
    QImage image(width, 41, QImage::Format_RGB32);
    image.fill(QColor(255, 255, 255));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(204, 0, 16));
    painter.drawPath(suitPathIn(Suit::Hearts, QRectF(6, 10, 20, 20)));
    // The result depends on the fonts installed: Qt substitutes another if this one is absent.
    // Drawing text also needs a QGuiApplication to exist. The size is set in pixels so that it
    // does not follow the screen's resolution.
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(28);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(colour);
    // The text starts to the right of the heart, which ends at x = 26. Anything wider than width -
    // 32 is cut off at the picture's edge, so a longer text needs a larger width.
    painter.drawText(QRect(32, 0, width - 32, 41), Qt::AlignLeft | Qt::AlignVCenter, text);
    return image;
}

} // namespace

std::vector<NamedImage> formPictures() {
    std::vector<NamedImage> pictures = {
        {"splash_header", headerBand()},
        {"splash_emblem", emblem()},
        {"splash_picture", splashPicture()},
        {"logo_quillbee", logo(250, QStringLiteral("Quillbee"), kFelt.darker(120))},
        {"logo_shareware", logo(223, QStringLiteral("Veltrano 2000"), QColor(20, 50, 120))},
        {"logo_tessaly", logo(250, QStringLiteral("Tessaly"), QColor(90, 40, 110))},
    };
    // The lambdas fix the direction argument of arrowGlyph() so that it fits the one-argument
    // GlyphPainter.
    const std::pair<const char*, GlyphPainter> glyphs[] = {
        {"new", newGlyph},
        {"open", openGlyph},
        {"undo", [](QPainter& p) { arrowGlyph(p, false); }},
        {"redo", [](QPainter& p) { arrowGlyph(p, true); }},
        {"rules", rulesGlyph},
        {"exit", exitGlyph},
    };
    for (const auto& [name, draw] : glyphs) {
        // Each entry gives two pictures from one drawing: "new" becomes "tb_new_big" at 24 pixels,
        // where the scale is 1, and "tb_new_small" at 16.
        pictures.push_back({std::string("tb_") + name + "_big", glyphAt(24, draw)});
        pictures.push_back({std::string("tb_") + name + "_small", glyphAt(16, draw)});
    }
    // Menu icons by their numbers in the menu's picture list.
    const std::pair<int, GlyphPainter> icons[] = {
        {0, openGlyph},
        {1, autoplayGlyph},
        {2, exitGlyph},
        {3, newGlyph},
        {4, [](QPainter& p) { arrowGlyph(p, true); }},
        {6, rulesGlyph},
        {9, [](QPainter& p) { arrowGlyph(p, false); }},
        {18, globeGlyph},
        {27, gearGlyph},
    };
    for (const auto& [number, draw] : icons) {
        char name[16];
        // Numbers below 10 get a leading zero, as in "menu_00" and "menu_06". The buffer holds
        // "menu_", up to ten digits and the closing null, which is enough for a non-negative
        // 32-bit int.
        std::snprintf(name, sizeof name, "menu_%02d", number);
        pictures.push_back({name, glyphAt(16, draw)});
    }
    return pictures;
}

} // namespace tools
