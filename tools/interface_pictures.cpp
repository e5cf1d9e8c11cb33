/*
 * Paints the small pictures of the windows and returns them as lists of named images. The three
 * public functions are tables: each pairs resource names with calls to a helper that paints one
 * image from a few parameters, such as a path, an emblem kind or a count of segments. Every helper
 * starts from a plain background made by filled(), and the icons and glyphs leave that colour
 * showing as their transparent part. Nothing is kept between calls, so a picture depends only on
 * its arguments and the functions can be called in any order.
 */
#include "tools/interface_pictures.h"

#include "tools/card_faces.h"
#include "tools/vector_glyphs.h"
#include "view/category_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

#include <cmath>
#include <string>

namespace tools {

namespace {

const QColor kButtonFace(192, 192, 192);
// The header's TColor $000080 has its bytes in the order blue, green, red, which makes this red
// 128.
const QColor kTreeKey(128, 0, 0);

// A new QImage has undefined pixels, so the fill is needed before anything is painted. RGB32 has
// no transparency, which is why the background colour has to stand for it.
QImage filled(int width, int height, const QColor& color) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// A curved arrow turning back to the left (undo); mirrored it points right (redo).
QPainterPath curvedArrow(bool toRight) {
    QPainterPath arrow;
    arrow.moveTo(14, 14);
    arrow.cubicTo(15, 6, 9, 3, 5, 7);
    QPainterPathStroker stroker;
    stroker.setWidth(2.6);
    stroker.setCapStyle(Qt::FlatCap);
    // The stroke is turned into an outline of its own, so that it can be joined with the head;
    // glyph() then fills and outlines one single shape with no seam between shaft and head.
    QPainterPath shape = stroker.createStroke(arrow);
    QPainterPath head;
    head.moveTo(1.5, 9.5);
    head.lineTo(8.5, 3.5);
    head.lineTo(8.5, 11.5);
    head.closeSubpath();
    shape = shape.united(head);
    if (toRight) {
        // Maps x to 18 - x, the width of the glyph: the scale acts on a point first, then the
        // shift. The tip at 1.5 lands at 16.5, and y is unchanged.
        QTransform mirror;
        mirror.translate(18, 0);
        mirror.scale(-1, 1);
        shape = mirror.map(shape);
    }
    return shape;
}

QPainterPath autoplayShape() {
    // A card with a play triangle: cards go to the foundations on their own.
    QPainterPath shape;
    shape.addRoundedRect(QRectF(2.5, 2.5, 9, 13), 1.5, 1.5);
    QPainterPath play;
    play.moveTo(8.5, 5.5);
    play.lineTo(16.5, 9.5);
    play.lineTo(8.5, 13.5);
    play.closeSubpath();
    // The triangle begins at x 8.5, inside the card that ends at 11.5, so the union merges the two
    // into one outline.
    return shape.united(play);
}

// The fill colour counts only for the enabled look. Shapes must stay clear of the bottom-left
// pixel, since that pixel names the transparent colour; smoothed edges blend into the button face.
QImage glyph(const QPainterPath& shape, const QColor& fill, bool enabled) {
    QImage image = filled(18, 18, kButtonFace);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (enabled) {
        painter.setPen(QPen(QColor(0, 0, 0), 1.0));
        painter.setBrush(fill);
        painter.drawPath(shape);
    } else {
        // Disabled: embossed grey, a white copy one pixel down and right under a grey one.
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255));
        // The white copy has to come first: the grey one then covers all of it but a light rim at
        // the lower right.
        painter.drawPath(shape.translated(1, 1));
        painter.setBrush(QColor(128, 128, 128));
        painter.drawPath(shape);
    }
    return image;
}

// Painted from back to front: tab, body, then for an open folder a lighter slanted flap over the
// body. It leaves its pen and brush set in the painter, so a caller must choose its own before it
// paints on.
void drawFolder(QPainter& painter, bool open, const QColor& body) {
    painter.setPen(QPen(QColor(90, 60, 0), 1.0));
    painter.setBrush(body.darker(115));
    painter.drawRect(QRectF(1.5, 3.5, 6, 2));
    painter.drawRect(QRectF(1.5, 4.5, 13, 9));
    if (open) {
        QPainterPath flap;
        flap.moveTo(3.5, 7.5);
        flap.lineTo(15.5, 7.5);
        flap.lineTo(13.5, 13.5);
        flap.lineTo(1.5, 13.5);
        flap.closeSubpath();
        painter.setBrush(body.lighter(115));
        painter.drawPath(flap);
    }
}

// Kind 0 paints no emblem, and the emblem colour is then unused, so callers may pass an empty one.
// Any kind above 3 gives the dot. The emblem goes over the lower right of the folder and so must
// be painted after it.
QImage folderIcon(bool open, const QColor& emblem, int emblemKind) {
    QImage image = filled(16, 16, kTreeKey);
    QPainter painter(&image);
    drawFolder(painter, open, QColor(240, 200, 60));
    if (emblemKind > 0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(emblem);
        switch (emblemKind) {
        case 1: // heart: favourites
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.drawPath(suitPathIn(Suit::Hearts, QRectF(8, 8, 7, 7)));
            break;
        case 2: // tick: selected
            // The pen was switched off above for the filled emblems; lines need it back or nothing
            // would show.
            painter.setPen(QPen(emblem, 2.0));
            painter.drawLine(QPointF(8, 11), QPointF(10, 13));
            painter.drawLine(QPointF(10, 13), QPointF(15, 7));
            break;
        case 3: // square: groups
            painter.drawRect(QRectF(9, 9, 6, 6));
            break;
        default: // dot
            painter.drawEllipse(QRectF(9, 9, 6, 6));
            break;
        }
    }
    return image;
}

// The index picks the band colour modulo 10 and the suit modulo 4, and from 10 on a stripe is
// added. Index 13 gets colour 3, suit 1 and the stripe. The first 30 icons all differ; index 30
// would look like index 10. The index must not be negative, as it selects an array element.
QImage miniCardIcon(int index) {
    static const QColor bands[] = {QColor(200, 30, 30), QColor(30, 80, 200),  QColor(20, 140, 60),
                                   QColor(230, 150, 0), QColor(140, 40, 160), QColor(0, 150, 160),
                                   QColor(120, 80, 40), QColor(90, 90, 90),   QColor(220, 80, 140),
                                   QColor(60, 160, 220)};
    QImage image = filled(16, 16, kTreeKey);
    QPainter painter(&image);
    const QColor band = bands[index % 10];
    // A card behind, turned: its back in the category colour.
    painter.setPen(QColor(0, 0, 0));
    painter.setBrush(band);
    painter.drawRect(QRect(1, 1, 9, 12));
    painter.setBrush(QColor(255, 255, 255));
    painter.drawRect(QRect(5, 3, 9, 12));
    painter.setRenderHint(QPainter::Antialiasing, true);
    const Suit suit = Suit(index % 4);
    painter.setPen(Qt::NoPen);
    painter.setBrush(isRed(suit) ? QColor(204, 0, 16) : QColor(0, 0, 0));
    painter.drawPath(suitPathIn(suit, QRectF(6.5, 5.5, 6, 7)));
    if (index >= 10) {
        painter.setBrush(band);
        painter.drawRect(QRectF(6, 13, 7, 1.5));
    }
    return image;
}

QImage iconOf(const char* kind) {
    QImage image = filled(16, 16, kTreeKey);
    QPainter painter(&image);
    // Copied into a string so that == compares the characters and not the pointers. Any kind other
    // than "back" and "picture" ends in the colour swatches.
    const std::string what = kind;
    if (what == "back") {
        painter.setPen(QColor(0, 0, 0));
        painter.setBrush(QColor(255, 255, 255));
        painter.drawRect(QRect(3, 1, 10, 14));
        painter.fillRect(QRect(5, 3, 7, 11), QColor(40, 80, 190));
        for (int y = 3; y < 14; y += 2) {
            // Every second stripe is shifted by one pixel: y 3 starts at x 6, y 5 at x 5, y 7 at 6
            // again.
            painter.fillRect(QRect(5 + (y / 2) % 2, y, 7, 1), QColor(120, 160, 240));
        }
    } else if (what == "picture") {
        painter.setPen(QColor(0, 0, 0));
        painter.setBrush(QColor(120, 190, 240));
        painter.drawRect(QRect(1, 2, 14, 11));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(40, 140, 40));
        QPolygon hill;
        hill << QPoint(2, 13) << QPoint(7, 7) << QPoint(10, 10) << QPoint(12, 8) << QPoint(15, 13);
        painter.drawPolygon(hill);
        painter.setBrush(QColor(250, 220, 40));
        painter.drawEllipse(QRect(10, 3, 3, 3));
    } else {
        // Colour swatches.
        const QColor colors[] = {QColor(220, 30, 30), QColor(30, 160, 40), QColor(30, 60, 220),
                                 QColor(250, 220, 40)};
        for (int i = 0; i < 4; ++i) {
            painter.setPen(QColor(0, 0, 0));
            painter.setBrush(colors[i]);
            // Column is i % 2 and row is i / 2. An outlined rectangle of size 6 covers 7 pixels,
            // so steps of 7 set the swatches edge to edge; the last one starts at (8, 8).
            painter.drawRect(QRect(1 + (i % 2) * 7, 1 + (i / 2) * 7, 6, 6));
        }
    }
    return image;
}

QImage ratingBar(int filled, int segments, const QColor& color) {
    // The parameter "filled" hides the function of that name, hence the qualified call.
    QImage image = tools::filled(48, 13, QColor(255, 255, 255));
    QPainter painter(&image);
    const int gap = 2;
    // Whole pixels only: 3 segments give (48 - 4) / 3 = 14, which leaves two columns free at the
    // right, and 5 give (48 - 8) / 5 = 8, which fits exactly. There must be at least one segment,
    // or this divides by zero.
    const int width = (48 - gap * (segments - 1)) / segments;
    for (int i = 0; i < segments; ++i) {
        // One less than the segment width, because the outline adds a pixel on the right and
        // below.
        const QRect box(i * (width + gap), 2, width - 1, 8);
        painter.setPen(QColor(96, 96, 96));
        painter.setBrush(i < filled ? color : QColor(230, 230, 230));
        painter.drawRect(box);
        if (i < filled) {
            painter.setPen(color.lighter(150));
            painter.drawLine(box.left() + 1, box.top() + 1, box.right() - 1, box.top() + 1);
        }
    }
    return image;
}

} // namespace

// A "_DIS" entry passes the same shape as its enabled twin, so the two line up when a button
// changes state.
std::vector<NamedImage> toolbarGlyphs() {
    const QColor blue(40, 90, 210);
    const QColor green(30, 170, 60);
    return {{"TB_AUTOPLAY", glyph(autoplayShape(), green, true)},
            {"TB_AUTOPLAY_DIS", glyph(autoplayShape(), green, false)},
            {"TB_UNDO", glyph(curvedArrow(false), blue, true)},
            {"TB_UNDO_DIS", glyph(curvedArrow(false), blue, false)},
            {"TB_REDO", glyph(curvedArrow(true), blue, true)},
            {"TB_REDO_DIS", glyph(curvedArrow(true), blue, false)}};
}

// In the folder pairs the name ending in 1 is the closed folder and the one ending in 2 the open
// folder, with the same emblem and colour.
std::vector<NamedImage> treeIcons() {
    std::vector<NamedImage> icons = {
        {"TREE1", folderIcon(false, {}, 0)},
        {"TREE2", folderIcon(true, {}, 0)},
        {"N_TREE3", iconOf("back")},
        {"N_TREE4", iconOf("picture")},
        {"N_TREE5", iconOf("colours")},
        {"F_TREE1", folderIcon(false, QColor(220, 20, 40), 1)},
        {"F_TREE2", folderIcon(true, QColor(220, 20, 40), 1)},
        {"S_TREE1", folderIcon(false, QColor(20, 140, 40), 2)},
        {"S_TREE2", folderIcon(true, QColor(20, 140, 40), 2)},
        {"D_TREE1", folderIcon(false, QColor(40, 80, 200), 3)},
        {"D_TREE2", folderIcon(true, QColor(40, 80, 200), 3)},
        {"C_TREE1", folderIcon(false, QColor(160, 40, 170), 4)},
        {"C_TREE2", folderIcon(true, QColor(160, 40, 170), 4)},
        {"T_TREE1", folderIcon(false, QColor(0, 0, 0), 3)},
        {"T_TREE2", folderIcon(true, QColor(0, 0, 0), 3)},
        {"I_TREE1", folderIcon(false, QColor(0, 140, 160), 4)},
        {"I_TREE2", folderIcon(true, QColor(0, 140, 160), 4)},
    };
    // The position in this list decides the look of each icon, so a name inserted in the middle
    // changes the colours and suits of all that follow; the two extra names come last.
    std::vector<const char*> categories(kCategoryIconNames.begin(), kCategoryIconNames.end());
    categories.push_back(kCustomizedGamesIconName);
    categories.push_back("TREE5_ORIGINAL_TYPE");
    int index = 0;
    for (const char* name : categories) {
        icons.push_back({name, miniCardIcon(index++)});
    }
    return icons;
}

// Length and colour are separate signals: a full bar is red for PROG_DIFF_HARD but green for
// PROG_CHAN_VERYHIGH. The PROG_TIME and PROG_SKILL bars keep one colour and vary only in length.
std::vector<NamedImage> ratingPictures() {
    const QColor blue(40, 100, 220);
    const QColor green(30, 170, 60);
    const QColor yellow(240, 190, 20);
    const QColor orange(240, 120, 20);
    const QColor red(210, 30, 30);
    const QColor purple(130, 60, 190);
    return {
        {"PROG_TIME_LONG", ratingBar(3, 3, blue)},
        {"PROG_TIME_MEDIUM", ratingBar(2, 3, blue)},
        {"PROG_TIME_QUICK", ratingBar(1, 3, blue)},
        {"PROG_DIFF_EASY", ratingBar(1, 3, green)},
        {"PROG_DIFF_MEDIUM", ratingBar(2, 3, yellow)},
        {"PROG_DIFF_HARD", ratingBar(3, 3, red)},
        {"PROG_CHAN_VERYHIGH", ratingBar(5, 5, green)},
        {"PROG_CHAN_HIGH", ratingBar(4, 5, green)},
        {"PROG_CHAN_MEDIUM", ratingBar(3, 5, yellow)},
        {"PROG_CHAN_LOW", ratingBar(2, 5, orange)},
        {"PROG_CHAN_VERYLOW", ratingBar(1, 5, red)},
        {"PROG_SKILL_DIFFICULT", ratingBar(5, 5, purple)},
        {"PROG_SKILL_MOSTLYSKILL", ratingBar(4, 5, purple)},
        {"PROG_SKILL_MODERATE", ratingBar(3, 5, purple)},
        {"PROG_SKILL_MOSTLYCHANCE", ratingBar(2, 5, purple)},
        {"PROG_SKILL_CHANCEONLY", ratingBar(1, 5, purple)},
    };
}

} // namespace tools
