/*
 * Paints four pictures for the selection and options windows and returns them with their resource
 * names. Each picture has its own function, which fills a background, paints its shapes from back
 * to front and returns the image; the logo also uses two helpers that draw a card and a bee around
 * a given centre. Nothing is shared between the pictures except constant colours and filled().
 */
#include "tools/selection_options_pictures.h"

#include "tools/vector_glyphs.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace tools {

namespace {

const QColor kButtonFace(192, 192, 192);
const QColor kCardRed(204, 0, 16);

QImage filled(int width, int height, const QColor& color) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// The card is laid out around the origin, so that after the shift to the centre the rotation turns
// it about its own middle. Shift first, then rotate: the other way round, the centre itself would
// swing away. Save and restore keep the transform from reaching the caller's later shapes.
void drawSmallCard(QPainter& painter, const QPointF& centre, double angle, Suit suit) {
    painter.save();
    painter.translate(centre);
    painter.rotate(angle);
    const QRectF card(-11, -15, 22, 30);
    painter.setPen(QPen(QColor(40, 40, 40), 1.0));
    painter.setBrush(QColor(255, 255, 255));
    painter.drawRoundedRect(card, 2.5, 2.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(isRed(suit) ? kCardRed : QColor(0, 0, 0));
    painter.drawPath(suitPathIn(suit, QRectF(-6, -7, 12, 14)));
    painter.restore();
}

// A bee in flight: striped body, two wings, feelers.
void drawBee(QPainter& painter, const QPointF& centre, double scale) {
    // The bee is drawn around the origin at full size and scaled as a whole, line widths included.
    // The wings come first so that the body covers their lower ends; the stripes, head and feelers
    // follow on top of it.
    painter.save();
    painter.translate(centre);
    painter.scale(scale, scale);
    painter.setPen(QPen(QColor(60, 60, 60), 0.8));
    painter.setBrush(QColor(200, 230, 255, 220));
    painter.drawEllipse(QRectF(-7, -13, 9, 11));
    painter.drawEllipse(QRectF(0, -14, 9, 11));
    painter.setPen(QPen(QColor(20, 20, 20), 1.0));
    painter.setBrush(QColor(250, 200, 20));
    painter.drawEllipse(QRectF(-10, -5, 20, 11));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(20, 20, 20));
    for (double x : {-4.0, 1.5})
        painter.drawRect(QRectF(x, -4.5, 2.5, 10));
    painter.drawEllipse(QRectF(8, -3, 6, 6));
    painter.setPen(QPen(QColor(20, 20, 20), 0.9));
    painter.drawLine(QPointF(12, -2), QPointF(15, -7));
    painter.drawLine(QPointF(13, -1), QPointF(17, -4));
    painter.restore();
}

// Three fanned cards with a bee over them, beside a banner in the table's green.
QImage freewareLogo() {
    // The order makes the layers: banner, pips, cards from left to right, then the bee. The last
    // card reaches over the left end of the banner at x 44.5, and the bee covers parts of the
    // cards.
    QImage image = filled(177, 48, QColor(255, 255, 255));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QLinearGradient green(0, 6, 0, 42);
    green.setColorAt(0, QColor(40, 150, 60));
    green.setColorAt(1, QColor(10, 80, 30));
    painter.setPen(QPen(QColor(10, 60, 20), 1.0));
    painter.setBrush(green);
    painter.drawRoundedRect(QRectF(44.5, 9.5, 128, 30), 8, 8);
    // Bands of pips across the banner stand for the edition's games.
    const Suit suits[] = {Suit::Hearts, Suit::Spades, Suit::Diamonds, Suit::Clubs, Suit::Hearts};
    for (int i = 0; i < 5; ++i) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(isRed(suits[i]) ? QColor(255, 210, 210) : QColor(255, 255, 255));
        // The pips start at x 58, 80, 102, 124 and 146; the last ends at 160, well inside the
        // banner, which ends at 172.5.
        painter.drawPath(suitPathIn(suits[i], QRectF(58 + i * 22, 16, 14, 16)));
    }
    drawSmallCard(painter, QPointF(16, 27), -18, Suit::Spades);
    drawSmallCard(painter, QPointF(24, 25), 0, Suit::Hearts);
    drawSmallCard(painter, QPointF(32, 27), 18, Suit::Clubs);
    drawBee(painter, QPointF(36, 10), 0.8);
    return image;
}

QImage sharewareTile() {
    // Both pips stay inside the 32-pixel square, at 4 to 14 and 20 to 30, so copies laid side by
    // side show no cut shapes.
    QImage image = filled(32, 32, QColor(200, 200, 200));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(180, 180, 180));
    painter.drawPath(suitPathIn(Suit::Spades, QRectF(4, 4, 10, 10)));
    painter.drawPath(suitPathIn(Suit::Hearts, QRectF(20, 20, 10, 10)));
    return image;
}

// A gold star: more games.
QImage promotionGlyph() {
    QImage image = filled(16, 16, kButtonFace);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath star;
    // Ten points, 36 degrees apart, alternate between the outer radius 7 and the inner radius 3,
    // which gives five tips. The start at -90 degrees is straight up, as y grows downwards: point
    // 0 is (8, 1.5), and point 1 lies at about (9.8, 6.1).
    for (int i = 0; i < 10; ++i) {
        const double radius = i % 2 == 0 ? 7.0 : 3.0;
        const double angle = -M_PI / 2 + i * M_PI / 5;
        const QPointF point(8 + radius * std::cos(angle), 8.5 + radius * std::sin(angle));
        if (i == 0)
            star.moveTo(point);
        else
            star.lineTo(point);
    }
    star.closeSubpath();
    painter.setPen(QPen(QColor(150, 90, 0), 1.0));
    painter.setBrush(QColor(255, 200, 30));
    painter.drawPath(star);
    return image;
}

// A loudspeaker with its sound waves.
QImage soundsPicture() {
    QImage image = filled(48, 48, kButtonFace);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath speaker;
    speaker.moveTo(6, 18);
    speaker.lineTo(14, 18);
    speaker.lineTo(24, 9);
    speaker.lineTo(24, 39);
    speaker.lineTo(14, 30);
    speaker.lineTo(6, 30);
    speaker.closeSubpath();
    painter.setPen(QPen(QColor(30, 30, 30), 1.5));
    painter.setBrush(QColor(70, 90, 140));
    painter.drawPath(speaker);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(30, 30, 30), 2.2, Qt::SolidLine, Qt::RoundCap));
    for (int wave = 0; wave < 3; ++wave) {
        const double radius = 6 + wave * 6;
        // Qt counts arc angles in sixteenths of a degree, hence the factor 16. Each arc runs from
        // -45 to +45 degrees and so opens to the right, centred on the middle of the speaker's
        // front edge at (24, 24). The radii are 6, 12 and 18, so the widest arc reaches x 42 in
        // the 48-pixel picture.
        painter.drawArc(QRectF(24 - radius, 24 - radius, 2 * radius, 2 * radius), -45 * 16,
                        90 * 16);
    }
    return image;
}

} // namespace

std::vector<NamedImage> selectionAndOptionsPictures() {
    return {{"OPEN_FREEWARE_LOGO", freewareLogo()},
            {"OPEN_SHAREWARE_TILE", sharewareTile()},
            {"OPEN_PROMOTION_GLYPH", promotionGlyph()},
            {"CUSTOMIZE_SOUNDS", soundsPicture()}};
}

} // namespace tools
