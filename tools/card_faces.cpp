/*
 * Paints playing cards into QImages: blank cards, single faces, a sheet of a suit's 13 faces, and
 * jokers. drawSuitSheet calls drawCardFace for each cell, and both drawCardFace and drawJoker
 * paint over the result of blankCard. On the two larger sizes a FaceLayout supplies the positions,
 * in card pixels, to the helpers for aces, pips, courts and the corner index; the smallest size
 * branches off early to fixed positions of its own. The helpers share one painter, whose
 * antialiasing is set once by the caller, and those that change its transform or clip put them
 * back.
 */
#include "tools/card_faces.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <string>
#include <vector>

namespace tools {

namespace {

// Where the parts of a face go at one card size. The corner index shows the rank with its suit
// beside it within the rows that a vertical fan leaves visible of a covered card.
struct FaceLayout {
    QRectF rankColumn; // the rank is centred in it, as tall as it
    // Line width of the rank glyph. It counts as part of the height of rankColumn, so drawIndex
    // takes it off before scaling the width.
    double rankStroke;
    // Starts 0.7 pixels right of rankColumn on the M card and 1.4 pixels on the larger one, so a
    // rank no wider than its column stays clear of the suit.
    QRectF suitBeside;
    double pipColumns[3]; // centres of the pip columns
    double pipTop;        // centre of the top pip row
    double pipBottom;     // centre of the bottom pip row
    double pipWidth;
    double pipHeight;
    // Size of the ace's pip before drawAce enlarges it for spades.
    double aceWidth;
    double aceHeight;
    QRectF courtFrame;
    QSizeF indexCorner; // kept clear of the court frame at the top left and bottom right
};

// Tells only M from the rest, and each other letter gets the layout for 71 x 96. The smallest size
// must therefore branch off before this call, as drawCardFace and drawJoker do. Both layouts are
// symmetrical about the card's centre: on the M card the outer pip columns add up to the width, 18
// + 41 = 59, and the outer pip rows to the height, 20.5 + 59.5 = 80. Keep that when moving a
// value, or pips and frame sit off centre.
FaceLayout layoutFor(const CardSize& size) {
    if (size.letter == 'M') {
        // A vertical fan shows the top 14 rows of a covered card; the index keeps to rows 0 to
        // 12, and the pips keep below it.
        return {QRectF(2.5, 2.5, 9.8, 10.5),
                1.9,
                QRectF(13.0, 2.5, 10.0, 10.5),
                {18.0, 29.5, 41.0},
                20.5,
                59.5,
                9.5,
                10.5,
                19.0,
                21.0,
                QRectF(11.5, 6.5, 36.0, 67.0),
                QSizeF(23.5, 14.5)};
    }
    // A vertical fan shows the top 18 rows; the index keeps to rows 0 to 16.
    return {QRectF(3.0, 2.5, 12.6, 13.0),
            2.3,
            QRectF(17.0, 3.0, 11.0, 12.5),
            {21.8, 35.5, 49.2},
            25.0,
            71.0,
            11.5,
            12.5,
            24.0,
            26.0,
            QRectF(13.5, 7.5, 44.0, 81.0),
            QSizeF(29.5, 18.5)};
}

const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);

// Colours by role, shared by all figures: primary fills the robe, the jack's cap and the jester's
// hat and also draws the mouth, hair fills the king's beard too, and line serves both outlines and
// eyes.
struct CourtColors {
    QColor primary;
    QColor secondary;
    QColor trim;
    QColor skin;
    QColor hair;
    QColor line;
};

// Red suits get a red robe and black suits a blue one; the trim then separates the two suits of a
// colour, blue for hearts against dark for diamonds. Spades take the default branch, with red
// trim.
CourtColors courtColors(Suit suit, CardStyle style) {
    const bool flat = style == CardStyle::Flat;
    const QColor red = flat ? QColor(255, 0, 0) : QColor(196, 26, 36);
    const QColor blue = flat ? QColor(0, 0, 255) : QColor(36, 64, 164);
    const QColor yellow = flat ? QColor(255, 255, 0) : QColor(242, 190, 40);
    const QColor skin = flat ? QColor(255, 204, 153) : QColor(250, 222, 186);
    const QColor hair = flat ? QColor(128, 128, 0) : QColor(120, 72, 30);
    const QColor dark = flat ? QColor(0, 0, 0) : QColor(40, 40, 48);
    switch (suit) {
    case Suit::Hearts:
        return {red, yellow, blue, skin, hair, kBlack};
    case Suit::Diamonds:
        return {red, yellow, dark, skin, hair, kBlack};
    case Suit::Clubs:
        return {blue, yellow, dark, skin, hair, kBlack};
    default:
        return {blue, yellow, red, skin, hair, kBlack};
    }
}

// Fills without stroking: QPainter::fillPath ignores the current pen, so this works the same
// whatever pen an earlier step left set.
void fillPath(QPainter& painter, const QPainterPath& path, const QColor& color) {
    painter.fillPath(path, color);
}

// The corner index at the top left, and the same turned round at the bottom right.
void drawIndex(QPainter& painter, Suit suit, int rank, const CardSize& size,
               const FaceLayout& layout, const QColor& color) {
    const std::string glyph = rankGlyph(rank);
    const QRectF& column = layout.rankColumn;
    // Only the height without the stroke is scaled by the glyph's aspect, then one stroke width is
    // added back. With an aspect of 0.6 on the big card that is (13.0 - 2.3) * 0.6 + 2.3 = 8.72
    // pixels, which the box below centres in the column.
    const double rankWidth =
        (column.height() - layout.rankStroke) * glyphAspect(glyph) + layout.rankStroke;
    const QRectF rankBox(column.center().x() - rankWidth / 2, column.top(), rankWidth,
                         column.height());
    // The second pass maps a point (x, y) to (width - x, height - y), so the same boxes serve both
    // corners. On the big card (3, 2.5) lands on (68, 93.5).
    for (int turn = 0; turn < 2; ++turn) {
        painter.save();
        if (turn == 1) {
            painter.translate(size.width, size.height);
            painter.rotate(180);
        }
        fillPath(painter, glyphPath(glyph, rankBox, layout.rankStroke), color);
        fillPath(painter, suitPathIn(suit, layout.suitBeside), color);
        painter.restore();
    }
}

// A pip's position free of the card size: column indexes FaceLayout::pipColumns, and row is a
// fraction that drawPips stretches between pipTop and pipBottom.
struct PipPlace {
    int column;
    double row; // 0 top row .. 1 bottom row
};

// Gives the pip pattern of ranks 2 to 10; any other rank yields an empty list, so drawPips paints
// nothing for it.
std::vector<PipPlace> pipPlaces(int rank) {
    const double third = 1.0 / 3.0;
    switch (rank) {
    case 2:
        return {{1, 0}, {1, 1}};
    case 3:
        return {{1, 0}, {1, 0.5}, {1, 1}};
    case 4:
        return {{0, 0}, {2, 0}, {0, 1}, {2, 1}};
    case 5:
        return {{0, 0}, {2, 0}, {1, 0.5}, {0, 1}, {2, 1}};
    case 6:
        return {{0, 0}, {2, 0}, {0, 0.5}, {2, 0.5}, {0, 1}, {2, 1}};
    case 7:
        return {{0, 0}, {2, 0}, {1, 0.25}, {0, 0.5}, {2, 0.5}, {0, 1}, {2, 1}};
    case 8:
        return {{0, 0}, {2, 0}, {1, 0.25}, {0, 0.5}, {2, 0.5}, {1, 0.75}, {0, 1}, {2, 1}};
    case 9:
        // Nine and ten stand four pips in each outer column, so their rows are thirds instead of
        // the halves used up to eight.
        return {{0, 0},         {2, 0},         {0, third}, {2, third}, {1, 0.5},
                {0, 2 * third}, {2, 2 * third}, {0, 1},     {2, 1}};
    case 10:
        // The two middle pips sit halfway between the first two and the last two rows of the outer
        // columns, at 1/6 and 5/6. On the big card 1/6 gives 25 + 46 / 6, about 32.7, between rows
        // at 25 and 40.3.
        return {{0, 0},         {2, 0},         {1, third / 2},     {0, third}, {2, third},
                {0, 2 * third}, {2, 2 * third}, {1, 1 - third / 2}, {0, 1},     {2, 1}};
    default:
        return {};
    }
}

void drawPips(QPainter& painter, Suit suit, int rank, const FaceLayout& layout,
              const QColor& color) {
    for (const PipPlace& place : pipPlaces(rank)) {
        const double cx = layout.pipColumns[place.column];
        // Linear between the two outer rows: on the big card row 0.25 gives 25 + 46 * 0.25 = 36.5.
        const double cy = layout.pipTop + (layout.pipBottom - layout.pipTop) * place.row;
        const QRectF box(cx - layout.pipWidth / 2, cy - layout.pipHeight / 2, layout.pipWidth,
                         layout.pipHeight);
        // The last argument is true just for pips below the middle. A pip in the middle row has
        // exactly 0.5 and counts with the upper half.
        fillPath(painter, suitPathIn(suit, box, place.row > 0.5), color);
    }
}

void drawAce(QPainter& painter, Suit suit, const CardSize& size, const FaceLayout& layout,
             const QColor& color, CardStyle style) {
    double width = layout.aceWidth;
    double height = layout.aceHeight;
    if (suit == Suit::Spades) {
        // The ace of spades carries the big ornate pip.
        width *= 1.3;
        // Both sides grow by the same factor to keep the proportions. On the big card 24 x 26
        // becomes 31.2 x 33.8, and the box below stays centred because it is worked out
        // afterwards.
        height *= 1.3;
    }
    const QRectF box(size.width / 2.0 - width / 2, size.height / 2.0 - height / 2, width, height);
    fillPath(painter, suitPathIn(suit, box), color);
    if (suit == Suit::Spades && style == CardStyle::Smooth) {
        // The insets are fractions of the enlarged box and leave 40% of its width and 36% of its
        // height. The top inset is the larger one, so the ring sits slightly below the middle of
        // the pip.
        const QRectF inner = box.adjusted(width * 0.3, height * 0.34, -width * 0.3, -height * 0.30);
        QPainterPath ring = suitPathIn(suit, inner);
        // Saved so that the white pen does not outlast the ring; the caller works with no pen.
        painter.save();
        painter.setPen(QPen(kWhite, 1.0));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(ring);
        painter.restore();
    }
}

// One half of a court figure in a 100 x 100 box whose bottom edge is the card's middle line.
// rank 11 jack, 12 queen, 13 king, 0 the joker's jester.
void drawCourtHalf(QPainter& painter, int rank, const CourtColors& colors, bool smooth) {
    // Pen widths are in units of the 100 x 100 box and shrink with the figure. On the big card the
    // scale is 0.44 across and 0.405 down, so 1.4 units come out near 0.6 pixels.
    const QPen outline(colors.line, smooth ? 1.4 : 1.0);
    painter.setPen(outline);

    // Robe and shoulders, filling the frame's width.
    QPainterPath robe;
    // The robe reaches to 101, one unit past the box, so that the two halves overlap at the card's
    // middle line and leave no gap between them.
    robe.moveTo(2, 101);
    robe.lineTo(2, 74);
    robe.cubicTo(6, 66, 28, 63, 50, 63);
    robe.cubicTo(72, 63, 94, 66, 98, 74);
    robe.lineTo(98, 101);
    robe.closeSubpath();
    painter.setBrush(colors.primary);
    painter.drawPath(robe);

    // Bands and collar of the robe.
    painter.setBrush(colors.trim);
    painter.drawRect(QRectF(22, 72, 10, 29));
    painter.drawRect(QRectF(68, 72, 10, 29));
    painter.setBrush(colors.secondary);
    // Runs for y = 78, 86 and 94, which puts three studs on each band; the centres 27 and 73 are
    // the middles of the bands.
    for (double y = 78; y < 100; y += 8) {
        painter.drawEllipse(QPointF(27, y), 2.6, 2.6);
        painter.drawEllipse(QPointF(73, y), 2.6, 2.6);
    }
    QPainterPath collar;
    collar.moveTo(32, 66);
    collar.lineTo(68, 66);
    collar.lineTo(50, 88);
    collar.closeSubpath();
    painter.drawPath(collar);
    painter.drawRect(QRectF(44, 88, 12, 13));

    // Neck and head.
    painter.setBrush(colors.skin);
    painter.drawRect(QRectF(44, 54, 12, 12));

    // Hair behind the head.
    painter.setBrush(colors.hair);
    // The parts are painted from back to front, each covering what came before. The hair therefore
    // has to come after the robe and neck and before the face, which hides its inner part. King
    // and jester get none here.
    if (rank == 12) {
        QPainterPath hair;
        hair.moveTo(34, 30);
        hair.cubicTo(24, 48, 26, 62, 30, 72);
        hair.lineTo(70, 72);
        hair.cubicTo(74, 62, 76, 48, 66, 30);
        hair.closeSubpath();
        painter.drawPath(hair);
    } else if (rank == 11) {
        painter.drawEllipse(QRectF(33, 28, 34, 22));
    }

    painter.setBrush(colors.skin);
    painter.drawEllipse(QRectF(35, 24, 30, 34));

    if (rank == 13) {
        // Beard.
        QPainterPath beard;
        // The upper edge sags in the middle: with its control points at y = 52 it passes through y
        // = 49.5 at x = 50, leaving the eyes at y = 38 free.
        beard.moveTo(35, 42);
        beard.cubicTo(37, 62, 45, 68, 50, 69);
        beard.cubicTo(55, 68, 63, 62, 65, 42);
        beard.cubicTo(60, 52, 40, 52, 35, 42);
        beard.closeSubpath();
        painter.setBrush(colors.hair);
        painter.drawPath(beard);
    }

    // Eyes and mouth.
    painter.setPen(Qt::NoPen);
    painter.setBrush(colors.line);
    painter.drawEllipse(QPointF(44, 38), 2.2, 2.2);
    painter.drawEllipse(QPointF(56, 38), 2.2, 2.2);
    painter.setPen(QPen(colors.primary, smooth ? 1.6 : 1.0));
    // The king goes without a mouth line, since it would lie at y = 49, right at the upper edge of
    // his beard.
    if (rank != 13) {
        painter.drawLine(QPointF(45.5, 49), QPointF(54.5, 49));
    }
    painter.setPen(outline);

    // Headgear and hand-held things come last because they overlap the head and robe. The head's
    // top is at y = 24, and the crown, for example, reaches down to 29. Branches that change the
    // pen for a thin part set it back to the outline before the next outlined shape.
    switch (rank) {
    case 13: {
        // Crown with three points.
        QPainterPath crown;
        crown.moveTo(34, 29);
        crown.lineTo(33, 10);
        crown.lineTo(42, 20);
        crown.lineTo(50, 3);
        crown.lineTo(58, 20);
        crown.lineTo(67, 10);
        crown.lineTo(66, 29);
        crown.closeSubpath();
        painter.setBrush(colors.secondary);
        painter.drawPath(crown);
        painter.setBrush(colors.primary);
        painter.drawEllipse(QPointF(50, 23), 3.0, 3.0);
        // Sword held upright.
        painter.setBrush(QColor(210, 210, 220));
        painter.drawRect(QRectF(80, 16, 5, 58));
        painter.setBrush(colors.secondary);
        painter.drawRect(QRectF(74, 74, 17, 5));
        painter.drawRect(QRectF(80, 79, 5, 12));
        break;
    }
    case 12: {
        // Tiara of three rounded points.
        painter.setBrush(colors.secondary);
        painter.drawEllipse(QPointF(40, 21), 4.5, 4.5);
        painter.drawEllipse(QPointF(50, 15), 5.0, 5.0);
        painter.drawEllipse(QPointF(60, 21), 4.5, 4.5);
        painter.drawRect(QRectF(35, 22, 30, 6));
        // A flower in her hand.
        painter.setPen(QPen(QColor(30, 130, 50), smooth ? 3.0 : 2.0));
        painter.drawLine(QPointF(82, 90), QPointF(82, 40));
        painter.setPen(outline);
        painter.setBrush(colors.trim);
        // Five petals placed by offsets from the flower's centre (82, 36), the first straight
        // above it at (82, 29). The centre disc is painted after them to cover their inner ends.
        for (int petal = 0; petal < 5; ++petal) {
            static const double dx[] = {0, 6, 4, -4, -6};
            static const double dy[] = {-7, -2, 6, 6, -2};
            painter.drawEllipse(QPointF(82 + dx[petal], 36 + dy[petal]), 4.2, 4.2);
        }
        painter.setBrush(colors.secondary);
        painter.drawEllipse(QPointF(82, 36), 3.2, 3.2);
        break;
    }
    case 11: {
        // Cap with a feather.
        painter.setBrush(colors.primary);
        painter.drawRect(QRectF(37, 10, 26, 16));
        painter.setBrush(colors.trim);
        painter.drawEllipse(QRectF(28, 21, 44, 10));
        painter.setPen(QPen(colors.secondary, smooth ? 3.5 : 2.0));
        // The feather is an open curve, and drawPath would fill it with the current brush as if it
        // were closed. Without a brush just the stroke shows.
        painter.setBrush(Qt::NoBrush);
        QPainterPath feather;
        feather.moveTo(58, 14);
        feather.cubicTo(64, 4, 70, 3, 76, 2);
        painter.drawPath(feather);
        painter.setPen(outline);
        // Halberd.
        painter.setBrush(QColor(150, 96, 40));
        painter.drawRect(QRectF(81, 24, 4, 70));
        QPainterPath blade;
        blade.moveTo(83, 8);
        blade.lineTo(92, 24);
        blade.lineTo(74, 24);
        blade.closeSubpath();
        painter.setBrush(QColor(210, 210, 220));
        painter.drawPath(blade);
        break;
    }
    default: {
        // Jester's hat: three drooping points with bells.
        QPainterPath hat;
        hat.moveTo(36, 30);
        hat.cubicTo(26, 24, 18, 26, 14, 36);
        hat.cubicTo(24, 22, 34, 14, 44, 14);
        hat.lineTo(50, 4);
        hat.lineTo(56, 14);
        hat.cubicTo(66, 14, 76, 22, 86, 36);
        hat.cubicTo(82, 26, 74, 24, 64, 34);
        hat.closeSubpath();
        painter.setBrush(colors.primary);
        painter.drawPath(hat);
        painter.setBrush(colors.secondary);
        // The bells sit on the hat's three tips, (14, 36), (50, 4) and (86, 36), each centre one
        // or two units lower than its tip.
        painter.drawEllipse(QPointF(14, 38), 4, 4);
        painter.drawEllipse(QPointF(50, 5), 4, 4);
        painter.drawEllipse(QPointF(86, 38), 4, 4);
        painter.setBrush(colors.trim);
        painter.drawRect(QRectF(34, 26, 32, 6));
        break;
    }
    }

    // Leaves no pen behind, but the brush keeps its last colour; drawFigure's save and restore
    // shield the caller from both.
    painter.setPen(Qt::NoPen);
}

// A figure in its frame: the upper half, and the same half turned about the frame's centre,
// clipped to the frame's outline.
void drawFigure(QPainter& painter, const QRectF& frame, const QPainterPath& outline, int rank,
                const CourtColors& colors, bool smooth) {
    painter.save();
    // Set while the painter still works in card pixels, since the outline is given in them. The
    // clip stays in force through both turns and is dropped by the outer restore.
    painter.setClipPath(outline);
    for (int turn = 0; turn < 2; ++turn) {
        painter.save();
        if (turn == 1) {
            // Turns about the frame's centre instead of the card's origin: a point p goes to 2 *
            // centre - p. On the big card the centre is (35.5, 48), so the frame's corner (13.5,
            // 7.5) lands on (57.5, 88.5).
            painter.translate(frame.center());
            painter.rotate(180);
            painter.translate(-frame.center());
        }
        painter.translate(frame.left(), frame.top());
        // The figure box is 100 wide and each half 100 high, so the whole frame counts as 100 x
        // 200 units. QPainter applies the latest transform first: a point is scaled, then moved to
        // the frame, then turned.
        painter.scale(frame.width() / 100.0, frame.height() / 200.0);
        drawCourtHalf(painter, rank, colors, smooth);
        painter.restore();
    }
    painter.restore();
}

// The court frame with its top-left and bottom-right corners cut away for the index.
QPainterPath courtOutline(const CardSize& size, const FaceLayout& layout) {
    const QRectF& f = layout.courtFrame;
    const double cornerX = layout.indexCorner.width();
    const double cornerY = layout.indexCorner.height();
    QPainterPath outline;
    // Walks clockwise from the right end of the upper notch. On the big card the corner measures
    // 29.5 x 18.5, so the path starts at (29.5, 7.5) and the lower notch has its inner corner at
    // (41.5, 77.5). This needs an index corner that reaches past the frame's left and top edges;
    // otherwise the path would cross itself.
    outline.moveTo(cornerX, f.top());
    outline.lineTo(f.right(), f.top());
    outline.lineTo(f.right(), size.height - cornerY);
    outline.lineTo(size.width - cornerX, size.height - cornerY);
    outline.lineTo(size.width - cornerX, f.bottom());
    outline.lineTo(f.left(), f.bottom());
    outline.lineTo(f.left(), cornerY);
    outline.lineTo(cornerX, cornerY);
    outline.closeSubpath();
    return outline;
}

// Uses one outline twice, first as the clip for the figure and then as the visible border, so the
// two cannot drift apart.
void drawCourt(QPainter& painter, Suit suit, int rank, const CardSize& size,
               const FaceLayout& layout, CardStyle style) {
    const QRectF& frame = layout.courtFrame;
    const QPainterPath outline = courtOutline(size, layout);
    drawFigure(painter, frame, outline, rank, courtColors(suit, style), style == CardStyle::Smooth);

    // Comes after the figure so that the border lies over its clipped edge. The brush must be off,
    // or drawPath would fill the frame and hide the figure.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(suitColor(suit, style), 1.0));
    painter.drawPath(outline);
    painter.drawLine(QPointF(frame.left(), frame.center().y()),
                     QPointF(frame.right(), frame.center().y()));
}

// The smallest size shows the rank big at the top left with its suit beside it, and one large
// pip below; court cards get a yellow band behind the pip.
void drawSmallFace(QPainter& painter, Suit suit, int rank, const CardSize& size,
                   const QColor& color, CardStyle style) {
    const std::string glyph = rankGlyph(rank);
    const double height = 11.0;
    const double stroke = 1.9;
    const double width = (height - stroke) * glyphAspect(glyph) + stroke;
    fillPath(painter, glyphPath(glyph, QRectF(2.0, 2.0, width, height), stroke), color);
    // Leaves 1.5 pixels after the rank, whose box ends at 2 + width. With an aspect of 0.6 the
    // width is 9.1 * 0.6 + 1.9 = 7.36 and the suit begins at 10.86.
    fillPath(painter, suitPathIn(suit, QRectF(width + 3.5, 2.5, 7.5, 8.0)), color);
    if (rank > 10) {
        // On the 25 x 32 card this covers x 3 to 22 and y 15 to 29. It has to be painted before
        // the pip, which shares its lower edge at y = 29.
        painter.fillRect(QRectF(3, 15, size.width - 6, size.height - 18),
                         style == CardStyle::Flat ? QColor(255, 255, 0) : QColor(246, 206, 90));
    }
    // The box runs from 6.5 to 18.5, centred on a card 25 pixels wide. These are plain pixel
    // positions and do not follow the size passed in.
    fillPath(painter, suitPathIn(suit, QRectF(6.5, 16.0, 12.0, 13.0)), color);
}

} // namespace

const std::array<CardSize, 3>& cardSizes() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const std::array<CardSize, 3> sizes = {CardSize{'B', 71, 96}, CardSize{'M', 59, 80},
                                                  CardSize{'L', 25, 32}};
    return sizes;
}

QColor suitColor(Suit suit, CardStyle style) {
    if (!isRed(suit)) {
        return kBlack;
    }
    return style == CardStyle::Flat ? QColor(255, 0, 0) : QColor(204, 0, 16);
}

QImage blankCard(const CardSize& size) {
    const int w = size.width;
    const int h = size.height;
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(kWhite);
    const QRgb black = kBlack.rgb();
    // Number of pixels left out at each end of an edge. With 2 the three outermost pixels of a
    // corner stay white, with 1 only the corner pixel itself.
    const int inset = size.width == 25 ? 1 : 2;
    for (int x = inset; x < w - inset; ++x) {
        image.setPixel(x, 0, black);
        image.setPixel(x, h - 1, black);
    }
    for (int y = inset; y < h - inset; ++y) {
        image.setPixel(0, y, black);
        image.setPixel(w - 1, y, black);
    }
    if (inset == 2) {
        // Closes the border diagonally across the rounding. At the top left the edges begin at (2,
        // 0) and (0, 2), and (1, 1) joins them.
        image.setPixel(1, 1, black);
        image.setPixel(w - 2, 1, black);
        image.setPixel(1, h - 2, black);
        image.setPixel(w - 2, h - 2, black);
    }
    return image;
}

// Expects ranks 1 to 13: 1 goes to the ace, 2 to 10 to the pips, and higher ranks to the court
// figures. The border from blankCard is already in place and the parts are painted inside it.
QImage drawCardFace(Suit suit, int rank, const CardSize& size, CardStyle style) {
    QImage image = blankCard(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, style == CardStyle::Smooth);
    painter.setPen(Qt::NoPen);
    const QColor color = suitColor(suit, style);

    // Has to come before layoutFor, which holds no layout for the 25 pixel card.
    if (size.width < 40) {
        drawSmallFace(painter, suit, rank, size, color, style);
        return image;
    }
    const FaceLayout layout = layoutFor(size);
    if (rank == 1) {
        drawAce(painter, suit, size, layout, color, style);
    } else if (rank <= 10) {
        drawPips(painter, suit, rank, layout, color);
    } else {
        drawCourt(painter, suit, rank, size, layout, style);
    }
    // Painted last, so the index lies on top of whatever the face has put near the corners.
    drawIndex(painter, suit, rank, size, layout, color);
    return image;
}

// Cells are filled row by row from index 0, the ace. Index 7, the eight, goes to column 2 of row
// 1, which is (142, 96) on the big size. A reader of the sheet has to cut it with the same
// arithmetic.
QImage drawSuitSheet(Suit suit, const CardSize& size, CardStyle style) {
    QImage sheet(size.width * 5, size.height * 3, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, and 13 faces leave two of the 15 cells untouched, so
    // the white has to be laid down first.
    sheet.fill(kWhite);
    QPainter painter(&sheet);
    for (int face = 0; face < 13; ++face) {
        painter.drawImage((face % 5) * size.width, (face / 5) * size.height,
                          drawCardFace(suit, face + 1, size, style));
    }
    return sheet;
}

// Takes no style: it is drawn smoothed at each size, with the smooth red.
QImage drawJoker(const CardSize& size) {
    QImage image = blankCard(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    const QColor red = suitColor(Suit::Hearts, CardStyle::Smooth);

    if (size.width < 40) {
        QPainterPath star;
        const QPointF centre(size.width / 2.0, size.height / 2.0 + 1);
        for (int point = 0; point < 10; ++point) {
            // Even points are the tips at radius 10, odd ones the notches at 4.2, which makes a
            // star with five tips.
            const double radius = point % 2 == 0 ? 10.0 : 4.2;
            // Starts straight up, because y grows downwards, and goes on in steps of 36 degrees.
            // On the 25 x 32 card the centre is (12.5, 17), so the first tip is at (12.5, 7).
            const double angle = -M_PI / 2 + point * M_PI / 5;
            const QPointF corner(centre.x() + radius * std::cos(angle),
                                 centre.y() + radius * std::sin(angle));
            if (point == 0) {
                star.moveTo(corner);
            } else {
                star.lineTo(corner);
            }
        }
        star.closeSubpath();
        painter.fillPath(star, red);
        painter.setPen(QPen(kBlack, 1.0));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(star);
        return image;
    }

    // "JOKER" down the left edge and, turned round, up the right edge.
    const double letterHeight = size.letter == 'B' ? 7.0 : 6.0;
    const double stroke = size.letter == 'B' ? 1.4 : 1.2;
    // Letter height plus a gap of two pixels. On the big card the letters start at y = 4, 13, 22,
    // 31 and 40, and the last one ends at 47, just above the middle.
    const double step = letterHeight + 2.0;
    const char* const letters[] = {"J", "O", "K", "E", "R"};
    for (int turn = 0; turn < 2; ++turn) {
        painter.save();
        if (turn == 1) {
            painter.translate(size.width, size.height);
            painter.rotate(180);
        }
        for (int i = 0; i < 5; ++i) {
            const std::string letter = letters[i];
            const double width = (letterHeight - stroke) * glyphAspect(letter) + stroke;
            painter.fillPath(glyphPath(letter,
                                       QRectF(6.0 - width / 2, 4.0 + i * step, width, letterHeight),
                                       stroke),
                             turn == 0 ? red : kBlack);
        }
        painter.restore();
    }

    const FaceLayout layout = layoutFor(size);
    const QRectF frame = layout.courtFrame;
    const CourtColors colors = {QColor(128, 40, 150),  QColor(242, 190, 40), QColor(30, 150, 70),
                                QColor(250, 222, 186), QColor(120, 72, 30),  kBlack};
    QPainterPath outline;
    // The joker has no corner index, so its outline is the full frame without the notches that
    // courtOutline cuts. Rank 0 in the call below selects the jester.
    outline.addRect(frame);
    drawFigure(painter, frame, outline, 0, colors, true);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kBlack, 1.0));
    painter.drawRect(frame);
    return image;
}

} // namespace tools
