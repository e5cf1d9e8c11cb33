/*
 * Draws every dialog picture in code and hands them out by name through dialogPictures(). There
 * are two routes. Opaque pictures start from filled() on a solid colour and are returned as drawn.
 * Pictures with see-through surroundings start from clear(), are drawn with real alpha, and pass
 * through keyed() as the last step, which replaces alpha by a single key colour. drawTurnedCard()
 * and drawQuill() restore the painter's state, so a caller's pen, brush and transform survive
 * them.
 */
#include "tools/dialog_pictures.h"

#include "tools/card_faces.h"

#include <QPainter>
#include <QPainterPath>

namespace tools {

namespace {

// Marks the see-through pixels in pictures made by keyed(). A drawing that used exactly this
// colour would get holes there, so icon colours have to stay clear of it.
const QColor kKey(255, 0, 255);
const QColor kWhite(255, 255, 255);
const QColor kInk(0, 0, 0);
const QColor kFelt(20, 110, 50);

QImage filled(int width, int height, const QColor& color) {
    // RGB32 carries no alpha, so smoothed edges are blended straight into the background colour
    // given here.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// A transparent picture to draw on; keyed() turns it into one on the key colour.
QImage clear(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

// Half-covered pixels become wholly the drawing's or the key's, so that no key colour shows
// blended into the picture's edges once the key is made transparent.
QImage keyed(const QImage& drawing) {
    QImage image(drawing.size(), QImage::Format_RGB32);
    for (int y = 0; y < drawing.height(); ++y) {
        for (int x = 0; x < drawing.width(); ++x) {
            // A pixel with alpha 127 becomes the key; one with alpha 128 keeps its red, green and
            // blue and gets alpha 255. ARGB32 stores colours without multiplying them by alpha, so
            // the kept colour is not darkened.
            const QRgb pixel = drawing.pixel(x, y);
            image.setPixel(x, y, qAlpha(pixel) < 128 ? kKey.rgb() : (pixel | 0xFF000000u));
        }
    }
    // Readers of the picture take the transparent colour from this corner, so it is set to the key
    // even if the drawing reaches into it.
    image.setPixel(0, image.height() - 1, kKey.rgb());
    return image;
}

QImage cardBack(const CardSize& size) {
    QImage back = blankCard(size);
    QPainter painter(&back);
    // The outer 3 pixels of the blank card stay as they are and form the border around the
    // pattern.
    painter.fillRect(QRect(3, 3, size.width - 6, size.height - 6), QColor(40, 80, 190));
    // Stripes repeat every 4 rows: 2 light rows over the blue, then 2 rows of the blue left
    // showing.
    for (int y = 3; y < size.height - 3; y += 4)
        painter.fillRect(QRect(3, y, size.width - 6, 2), QColor(90, 130, 230));
    return back;
}

// A card picture scaled into box and turned by degrees around the box's bottom centre.
void drawTurnedCard(QPainter& painter, const QImage& face, const QRectF& box, double degrees) {
    painter.save();
    // The last transform called is the first applied to a point. With the box (28, 18, 54, 73),
    // the card's bottom centre (27, 73) goes to the origin, stays there through the rotation, and
    // lands on (55, 91). Positive degrees turn clockwise, because y grows downwards.
    painter.translate(box.center().x(), box.bottom());
    painter.rotate(degrees);
    painter.translate(-box.width() / 2, -box.height());
    painter.drawImage(QRectF(0, 0, box.width(), box.height()), face);
    painter.restore();
}

// A quill: a curved feather with its vanes and a dark nib.
void drawQuill(QPainter& painter, const QPointF& nib, double length) {
    painter.save();
    // From here on the nib is the origin and the feather runs along the x axis; turning by -55
    // degrees points it up and to the right. The feather scales with length, but pen widths and
    // the thickness of the nib are fixed, so a much shorter quill looks heavier.
    painter.translate(nib);
    painter.rotate(-55);
    QPainterPath vane;
    vane.moveTo(0, 0);
    vane.cubicTo(length * 0.25, -length * 0.16, length * 0.7, -length * 0.2, length,
                 -length * 0.05);
    vane.cubicTo(length * 0.7, length * 0.1, length * 0.3, length * 0.08, 0, 0);
    painter.setPen(QPen(QColor(120, 90, 30), 1.0));
    painter.setBrush(QColor(245, 225, 160));
    painter.drawPath(vane);
    painter.setPen(QPen(QColor(150, 110, 40), 1.2));
    painter.drawLine(QPointF(0, 0), QPointF(length * 0.98, -length * 0.05));
    // Six barbs start at 0.3 to 0.8 of the length. For a length of 80 that is x = 24 to 64, each
    // leaning 6.4 further towards the feather's end.
    for (int i = 1; i < 7; ++i) {
        const double x = length * (0.2 + 0.1 * i);
        painter.drawLine(QPointF(x, -length * 0.03), QPointF(x + length * 0.08, -length * 0.14));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 40, 40));
    QPainterPath tip;
    tip.moveTo(-length * 0.08, 0.5);
    tip.lineTo(length * 0.05, -1.5);
    tip.lineTo(length * 0.05, 1.5);
    tip.closeSubpath();
    painter.drawPath(tip);
    painter.restore();
}

QImage aboutLogo() {
    QImage image = filled(111, 154, kWhite);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const CardSize& size = cardSizes()[0];
    // All three cards share this box and so turn around the same point, (55, 91). Each one covers
    // part of the card drawn before it, leaving the hearts on top.
    const QRectF box(28, 18, 54, 73);
    drawTurnedCard(painter, drawCardFace(Suit::Clubs, 1, size, CardStyle::Smooth), box, -18);
    drawTurnedCard(painter, drawCardFace(Suit::Diamonds, 1, size, CardStyle::Smooth), box, 0);
    drawTurnedCard(painter, drawCardFace(Suit::Hearts, 1, size, CardStyle::Smooth), box, 18);
    // The quill comes last because its feather reaches up to about (73, 72), across the foot of
    // the cards.
    drawQuill(painter, QPointF(30, 140), 80);
    return image;
}

QImage webIcon() {
    QImage image = clear(16, 16);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(20, 60, 140), 1.0));
    painter.setBrush(QColor(90, 160, 230));
    painter.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(5, 1.5, 6, 13));
    painter.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
    painter.drawLine(QPointF(8, 1.5), QPointF(8, 14.5));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 150, 60));
    painter.drawEllipse(QRectF(3, 4, 4, 3));
    painter.drawEllipse(QRectF(9, 9, 4, 3));
    // Painting is finished before keyed() reads the pixels back.
    painter.end();
    return keyed(image);
}

QImage mailIcon() {
    QImage image = clear(16, 16);
    QPainter painter(&image);
    // Antialiasing is left off, so each pixel is either fully drawn or fully clear and keyed() has
    // no soft edges to decide on.
    painter.setPen(QColor(90, 70, 20));
    painter.setBrush(QColor(250, 240, 200));
    painter.drawRect(QRect(1, 3, 14, 10));
    painter.drawLine(QPoint(1, 3), QPoint(8, 9));
    painter.drawLine(QPoint(15, 3), QPoint(8, 9));
    painter.end();
    return keyed(image);
}

QImage upgradeLogo() {
    QImage image = filled(200, 201, kWhite);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // A fan of one card of every suit over a felt disc: the whole collection.
    painter.setPen(Qt::NoPen);
    painter.setBrush(kFelt);
    painter.drawEllipse(QRectF(14, 24, 172, 152));
    const CardSize& size = cardSizes()[0];
    // Suits and ranks are paired by index, and the loop below expects five of each. Hearts appears
    // twice, with rank 13 and rank 1.
    const Suit suits[] = {Suit::Spades, Suit::Hearts, Suit::Clubs, Suit::Diamonds, Suit::Hearts};
    const int ranks[] = {1, 13, 12, 11, 1};
    const QRectF box(65, 40, 71, 96);
    // The angles run -32, -16, 0, 16, 32 around the box's bottom centre, (100.5, 136), which keeps
    // the fan symmetrical. A different number of cards needs a new start angle.
    for (int i = 0; i < 5; ++i) {
        drawTurnedCard(painter, drawCardFace(suits[i], ranks[i], size, CardStyle::Smooth), box,
                       -32 + 16 * i);
    }
    // A gold ribbon across the bottom.
    QPainterPath ribbon;
    ribbon.moveTo(20, 150);
    // The lower edge repeats this curve 22 units further down, in the opposite direction, so the
    // ribbon has the same height along its whole width.
    ribbon.cubicTo(70, 140, 130, 140, 180, 150);
    ribbon.lineTo(180, 172);
    ribbon.cubicTo(130, 162, 70, 162, 20, 172);
    ribbon.closeSubpath();
    painter.setPen(QPen(QColor(140, 100, 10), 1.5));
    painter.setBrush(QColor(240, 190, 40));
    painter.drawPath(ribbon);
    for (int i = 0; i < 5; ++i) {
        painter.setPen(Qt::NoPen);
        // The cast relies on the values 0 to 3 being the four suits; the fifth pip wraps round to
        // the first suit. The pips span x = 54 to 145, about the middle of the ribbon's 20 to 180.
        const Suit suit = Suit(i % 4);
        painter.setBrush(isRed(suit) ? QColor(190, 20, 30) : kInk);
        painter.drawPath(suitPathIn(suit, QRectF(54 + i * 20, 149, 11, 11)));
    }
    return image;
}

QImage upgradeTable() {
    QImage image = filled(351, 217, kFelt);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QLinearGradient felt(0, 0, 0, 217);
    felt.setColorAt(0, QColor(30, 130, 60));
    felt.setColorAt(1, QColor(10, 80, 35));
    painter.fillRect(image.rect(), felt);
    const CardSize& size = cardSizes()[0];
    // Columns are 48 apart for cards 40 wide, leaving gaps of 8. The seventh starts at 10 + 6 * 48
    // = 298 and ends at 338, inside the width of 351.
    const double w = 40;
    const double h = 54;
    const double step = 48;
    auto card = [&](const QImage& face, double x, double y) {
        painter.drawImage(QRectF(x, y, w, h), face);
    };
    // The half-pixel inset puts the 1-wide pen on pixel centres, so an empty place takes up the
    // same 40 x 54 as a card. The pen and brush set here stay on the painter, which does no harm
    // to card(), as it only draws images.
    auto outline = [&](double x, double y) {
        painter.setPen(QPen(QColor(200, 230, 200), 1.0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(x + 0.5, y + 0.5, w - 1, h - 1), 4, 4);
    };
    const double left = 10;
    // Stock and waste, then the four foundations, two of them begun.
    card(cardBack(size), left, 8);
    card(drawCardFace(Suit::Diamonds, 7, size, CardStyle::Smooth), left + step, 8);
    card(drawCardFace(Suit::Hearts, 2, size, CardStyle::Smooth), left + 3 * step, 8);
    card(drawCardFace(Suit::Spades, 1, size, CardStyle::Smooth), left + 4 * step, 8);
    outline(left + 5 * step, 8);
    outline(left + 6 * step, 8);
    // Seven tableau piles: face-down cards under a run of face-up ones.
    for (int pile = 0; pile < 7; ++pile) {
        double y = 72;
        // Piles 0 to 6 get 0, 1, 2, 3, 0, 1, 2 face-down cards, each showing a strip 6 high.
        for (int down = 0; down < pile % 4; ++down) {
            card(cardBack(size), left + pile * step, y);
            y += 6;
        }
        const int top = 13 - pile;
        // This gives runs of 1, 4, 3, 2, 1, 4, 3 cards. Pile 1 is among the tallest: one back,
        // then faces at y = 78, 94, 110 and 126, ending at 180 of 217. The lowest rank reached is
        // 5, so the check against 1 matters only if these formulas change.
        const int run = 1 + (pile * 3) % 4;
        for (int i = 0; i < run && top - i >= 1; ++i) {
            // Runs alternate red and black, as they are built.
            const bool redCard = (pile + i) % 2 == 0;
            // Even piles mix diamonds with spades and odd piles hearts with clubs. Pile 1 starts
            // at rank 12 and shows clubs, hearts, clubs, hearts.
            const Suit suit = redCard ? (pile % 2 ? Suit::Hearts : Suit::Diamonds)
                                      : (pile % 2 ? Suit::Clubs : Suit::Spades);
            card(drawCardFace(suit, top - i, size, CardStyle::Smooth), left + pile * step, y);
            y += 16;
        }
    }
    return image;
}

QImage newsletterPicture() {
    QImage image = filled(64, 64, kWhite);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // A card slipping out of an envelope.
    const CardSize& size = cardSizes()[1];
    painter.setPen(QPen(QColor(90, 70, 20), 1.2));
    painter.setBrush(QColor(235, 220, 170));
    // The painting order makes the effect: the envelope's back, then the card, then the front with
    // its V-shaped notch, which hides the card's lower corners. The front is stroked with the pen
    // set above, which drawTurnedCard() leaves in place.
    painter.drawRect(QRectF(6.5, 26.5, 51, 32));
    drawTurnedCard(painter, drawCardFace(Suit::Hearts, 1, size, CardStyle::Smooth),
                   QRectF(20, 7, 26, 36), 8);
    QPainterPath front;
    front.moveTo(6.5, 30.5);
    front.lineTo(32, 46);
    front.lineTo(57.5, 30.5);
    front.lineTo(57.5, 58.5);
    front.lineTo(6.5, 58.5);
    front.closeSubpath();
    painter.setBrush(QColor(250, 238, 195));
    painter.drawPath(front);
    painter.drawLine(QPointF(6.5, 58.5), QPointF(26, 42));
    painter.drawLine(QPointF(57.5, 58.5), QPointF(38, 42));
    return image;
}

QImage padlock() {
    QImage image = clear(40, 38);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(90, 90, 100), 4.0));
    painter.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock, so
    // this is the upper half of the ellipse. The two lines carry its ends from y = 14 down to 18,
    // and the body, drawn later from 17.5, covers them.
    painter.drawArc(QRectF(11, 3, 18, 22), 0, 180 * 16);
    painter.drawLine(QPointF(11, 14), QPointF(11, 18));
    painter.drawLine(QPointF(29, 14), QPointF(29, 18));
    painter.setPen(QPen(QColor(130, 90, 0), 1.2));
    QLinearGradient body(0, 17, 0, 36);
    body.setColorAt(0, QColor(255, 220, 80));
    body.setColorAt(1, QColor(200, 140, 10));
    painter.setBrush(body);
    painter.drawRoundedRect(QRectF(5.5, 17.5, 29, 18), 3, 3);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(60, 40, 0));
    painter.drawEllipse(QRectF(17, 22, 6, 6));
    painter.drawRect(QRectF(19, 26, 2, 6));
    painter.end();
    return keyed(image);
}

// A monitor on its foot with the given screen picture.
QImage monitor(bool colours) {
    QImage image = clear(65, 81);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(60, 60, 60), 1.0));
    painter.setBrush(QColor(210, 210, 200));
    painter.drawRoundedRect(QRectF(2.5, 14.5, 60, 44), 3, 3);
    painter.drawRect(QRectF(27.5, 58.5, 10, 8));
    painter.drawRoundedRect(QRectF(14.5, 66.5, 36, 6), 2, 2);
    const QRectF screen(7, 19, 51, 35);
    if (colours) {
        // Bands of many colours: the display shows only a few of them well.
        const QColor bands[] = {QColor(230, 30, 30), QColor(250, 150, 0),  QColor(250, 230, 0),
                                QColor(40, 180, 40), QColor(20, 160, 220), QColor(40, 60, 210),
                                QColor(150, 40, 180)};
        // Each band is 51 / 7, about 7.29 wide, so its edges fall between pixels. The extra 0.5 in
        // the fill makes neighbours overlap, so the case does not show through as thin seams.
        const double band = screen.width() / 7;
        for (int i = 0; i < 7; ++i) {
            // Every band runs from a lighter form of its colour at the top to a darker one at the
            // bottom, so one screen holds many shades.
            QLinearGradient shade(0, screen.top(), 0, screen.bottom());
            shade.setColorAt(0, bands[i].lighter(150));
            shade.setColorAt(1, bands[i].darker(200));
            painter.fillRect(
                QRectF(screen.left() + i * band, screen.top(), band + 0.5, screen.height()), shade);
        }
    } else {
        // A small screen area with a table on it that does not fit.
        painter.fillRect(screen, QColor(20, 20, 40));
        // Positions are taken from the screen rectangle, so the little table moves along if the
        // screen is moved.
        painter.fillRect(QRectF(screen.left() + 4, screen.top() + 4, 30, 22), kFelt);
        painter.setPen(Qt::NoPen);
        painter.setBrush(kWhite);
        for (int i = 0; i < 4; ++i)
            painter.drawRect(QRectF(screen.left() + 6 + i * 8, screen.top() + 7, 6, 8));
        painter.setPen(QPen(QColor(250, 220, 40), 1.5));
        painter.drawLine(QPointF(screen.left() + 36, screen.top() + 30),
                         QPointF(screen.right() - 3, screen.bottom() - 3));
    }
    painter.end();
    return keyed(image);
}

} // namespace

// Every call draws all the pictures afresh. The sizes are fixed inside each function, and those
// made by keyed() depend on the reader honouring the corner pixel.
std::vector<NamedImage> dialogPictures() {
    return {{"ABOUT_LOGO", aboutLogo()},       {"LINK_WEB", webIcon()},
            {"LINK_MAIL", mailIcon()},         {"UPGRADE_LOGO", upgradeLogo()},
            {"UPGRADE_TABLE", upgradeTable()}, {"NEWSLETTER", newsletterPicture()},
            {"NOT_ENABLED", padlock()},        {"ADVICE_COLOR", monitor(true)},
            {"ADVICE_640X480", monitor(false)}};
}

} // namespace tools
