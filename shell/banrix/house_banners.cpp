/*
 * Draws the house banners in software, straight into the caller's pixels. paintHouseBanner picks a
 * table row and has a Painter lay down gradient, cards, text and frame, back to front. Cards and
 * text go through fillShape, which asks a test function about sample points and passes the
 * coverage to blend, the one place that writes pixels. The gradient is opaque and covers the whole
 * canvas, and nothing is kept between calls, so index and canvas size alone decide the picture;
 * the paint cache in banrix.cpp relies on that.
 */
#include "shell/banrix/house_banners.h"

#include "shell/banrix/pixel_font.h"

#include <cmath>

namespace banrix {

namespace {

// Channels run from 0 to 255. They are signed so that the gradient can subtract a brighter colour
// from a darker one.
struct Rgb {
    int r;
    int g;
    int b;
};

enum class Suit { Hearts, Diamonds, Clubs, Spades };

// One banner's look and wording. Only the headline has its own colour; the second line is drawn in
// white.
struct HouseBanner {
    Rgb top;
    Rgb bottom;
    Rgb headlineColour;
    const char* headline;
    const char* line;
    Suit backCard;
    Suit frontCard;
};

constexpr HouseBanner kBanners[] = {
    {{22, 112, 54},
     {6, 58, 26},
     {255, 214, 90},
     "TIP: DOUBLE-CLICK A CARD",
     "IT MOVES TO A FOUNDATION WHEN IT CAN.",
     Suit::Clubs,
     Suit::Hearts},
    {{34, 66, 158},
     {10, 20, 72},
     {255, 255, 255},
     "UPGRADE TO VELTRANO 2000",
     "200 GAMES - SEE THE UPGRADE MENU",
     Suit::Diamonds,
     Suit::Spades},
    {{146, 24, 44},
     {68, 8, 18},
     {255, 226, 140},
     "TIP: PRESS F7 FOR AUTOPLAY",
     "CARDS GO HOME ON THEIR OWN.",
     Suit::Spades,
     Suit::Diamonds},
    {{0, 112, 122},
     {0, 48, 58},
     {255, 255, 255},
     "FREE NEWSLETTER",
     "SIGN UP IN THE HELP MENU.",
     Suit::Hearts,
     Suit::Clubs},
};
// Counted from the table, so a new row joins the rotation without another change.
constexpr int kBannerCount = sizeof(kBanners) / sizeof(kBanners[0]);

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kRed{204, 0, 16};
constexpr Rgb kCardEdge{60, 60, 60};

float clampf(float value, float low, float high) {
    return value < low ? low : (value > high ? high : value);
}

// Compares squares, which avoids a root; a point on the rim counts as inside.
bool inCircle(float x, float y, float cx, float cy, float radius) {
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
}

// Each side value tells by its sign on which side of an edge the point lies. For (0,0), (4,0),
// (0,4) the point (1,1) gives 4, 8, 4 and is inside; (5,1) gives a -8 among them and is outside.
// Either corner order works, and points on an edge count as inside.
bool inTriangle(float x, float y, float ax, float ay, float bx, float by, float cx, float cy) {
    auto side = [x, y](float px, float py, float qx, float qy) {
        return (qx - px) * (y - py) - (qy - py) * (x - px);
    };
    const float d1 = side(ax, ay, bx, by);
    const float d2 = side(bx, by, cx, cy);
    const float d3 = side(cx, cy, ax, ay);
    const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
    const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
    return !(negative && positive);
}

// The suit's pip in a square of side 2 around (0, 0), y pointing down.
bool inPip(Suit suit, float x, float y) {
    // Each pip is a union of overlapping shapes tested as one, so a sample in two of them still
    // counts once.
    switch (suit) {
    case Suit::Hearts:
        return inCircle(x, y, -0.5f, -0.35f, 0.52f) || inCircle(x, y, 0.5f, -0.35f, 0.52f) ||
               inTriangle(x, y, -1.0f, -0.2f, 1.0f, -0.2f, 0.0f, 1.0f);
    case Suit::Diamonds:
        // The factor 1.3 makes the diamond narrow: it reaches 1 up and down but about 0.77 to each
        // side.
        return std::fabs(x) * 1.3f + std::fabs(y) <= 1.0f;
    case Suit::Clubs:
        return inCircle(x, y, 0.0f, -0.5f, 0.42f) || inCircle(x, y, -0.5f, 0.18f, 0.42f) ||
               inCircle(x, y, 0.5f, 0.18f, 0.42f) || inCircle(x, y, 0.0f, 0.05f, 0.25f) ||
               inTriangle(x, y, 0.0f, 0.0f, -0.35f, 1.0f, 0.35f, 1.0f);
    case Suit::Spades:
        return inCircle(x, y, -0.5f, 0.15f, 0.5f) || inCircle(x, y, 0.5f, 0.15f, 0.5f) ||
               inTriangle(x, y, -0.98f, 0.05f, 0.98f, 0.05f, 0.0f, -1.0f) ||
               inTriangle(x, y, 0.0f, 0.2f, -0.38f, 1.0f, 0.38f, 1.0f);
    }
    return false;
}

bool isRed(Suit suit) {
    return suit == Suit::Hearts || suit == Suit::Diamonds;
}

class Painter {
public:
    explicit Painter(const Canvas& canvas) : canvas_(canvas) {}

    // Pixels outside the canvas are dropped here, so shapes and text may hang over the edges
    // without checks of their own.
    void blend(int x, int y, Rgb colour, float alpha) {
        if (x < 0 || y < 0 || x >= canvas_.width || y >= canvas_.height || alpha <= 0)
            return;
        auto* row =
            reinterpret_cast<std::uint32_t*>(reinterpret_cast<unsigned char*>(canvas_.pixels) +
                                             static_cast<long>(y) * canvas_.bytesPerLine);
        const std::uint32_t old = row[x];
        const float keep = 1.0f - clampf(alpha, 0.0f, 1.0f);
        // The added 0.5 rounds to nearest: 255 over 0 at alpha 0.5 gives 128.
        auto mix = [keep](int was, int now) {
            return static_cast<std::uint32_t>(static_cast<float>(was) * keep +
                                              static_cast<float>(now) * (1.0f - keep) + 0.5f);
        };
        const std::uint32_t r = mix((old >> 16) & 0xFF, colour.r);
        const std::uint32_t g = mix((old >> 8) & 0xFF, colour.g);
        const std::uint32_t b = mix(old & 0xFF, colour.b);
        // The top byte is forced to 0xFF, so the pixel comes out opaque whatever it held before.
        row[x] = 0xFF000000u | (r << 16) | (g << 8) | b;
    }

    void verticalGradient(Rgb top, Rgb bottom) {
        for (int y = 0; y < canvas_.height; ++y) {
            // Dividing by height - 1 gives the last row exactly the bottom colour. A canvas one
            // row high takes the top colour instead of dividing by zero.
            const float t = canvas_.height > 1 ? float(y) / float(canvas_.height - 1) : 0.0f;
            const Rgb colour{int(float(top.r) + float(bottom.r - top.r) * t),
                             int(float(top.g) + float(bottom.g - top.g) * t),
                             int(float(top.b) + float(bottom.b - top.b) * t)};
            for (int x = 0; x < canvas_.width; ++x)
                blend(x, y, colour, 1.0f);
        }
    }

    // Fills what inside(x, y) covers within the box, each pixel weighted by 4 x 4 samples.
    template <typename Inside>
    void fillShape(float left, float top, float right, float bottom, Rgb colour, float alpha,
                   Inside inside) {
        // The box is rounded outward and cut to the canvas, with x1 and y1 exclusive: 3.2 to 7.5
        // covers columns 3 to 7. Only pixels in the box are tested, so too small a box cuts the
        // shape off.
        const int x0 = int(clampf(std::floor(left), 0.0f, float(canvas_.width)));
        const int y0 = int(clampf(std::floor(top), 0.0f, float(canvas_.height)));
        const int x1 = int(clampf(std::ceil(right), 0.0f, float(canvas_.width)));
        const int y1 = int(clampf(std::ceil(bottom), 0.0f, float(canvas_.height)));
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                int hits = 0;
                for (int sy = 0; sy < 4; ++sy) {
                    for (int sx = 0; sx < 4; ++sx) {
                        // The samples lie at 1/8, 3/8, 5/8 and 7/8 of the pixel in each direction.
                        if (inside(float(x) + (float(sx) + 0.5f) / 4.0f,
                                   float(y) + (float(sy) + 0.5f) / 4.0f))
                            ++hits;
                    }
                }
                // Coverage scales the alpha, which smooths the edges: 4 of 16 hits at alpha 0.35
                // blend with 0.0875.
                blend(x, y, colour, alpha * float(hits) / 16.0f);
            }
        }
    }

    void frame(Rgb colour, float alpha) {
        for (int x = 0; x < canvas_.width; ++x) {
            blend(x, 0, colour, alpha);
            blend(x, canvas_.height - 1, colour, alpha);
        }
        // Leaves out the first and last row, whose corner pixels are already blended; a second
        // pass at alpha 0.5 would darken them to 0.75.
        for (int y = 1; y < canvas_.height - 1; ++y) {
            blend(0, y, colour, alpha);
            blend(canvas_.width - 1, y, colour, alpha);
        }
    }

    // A card turned by angle around its centre, with a big pip and two corner pips. Each shape
    // is filled over its own box, the turned rectangle or pip square with a pixel to spare:
    // the pixels outside it take nothing.
    void card(float cx, float cy, float width, float height, float angle, Suit suit) {
        const float c = std::cos(angle);
        const float s = std::sin(angle);
        const float ac = std::fabs(c);
        const float as = std::fabs(s);
        // Half the extent of the turned rectangle, plus the spare pixel. A card of 33.12 x 46 at
        // angle -0.22 reaches about 22.2 sideways and 27.1 up and down.
        const float reachX = width / 2 * ac + height / 2 * as + 1;
        const float reachY = width / 2 * as + height / 2 * ac + 1;
        // Turns a canvas point back into the card's own axes with the centre at (0, 0), so the
        // shape tests can ignore the angle.
        auto local = [=](float x, float y, float& u, float& v) {
            u = c * (x - cx) + s * (y - cy);
            v = -s * (x - cx) + c * (y - cy);
        };
        auto roundedBox = [=](float halfWidth, float halfHeight, float radius) {
            return [=](float x, float y) {
                float u, v;
                local(x, y, u, v);
                // du and dv measure how far the point lies past the start of the corner zone; only
                // when both are positive does the corner circle decide. With half sizes 10 and
                // radius 2, the point (9.8, 9.8) gives 1.8 twice, and 6.48 exceeds 4, so it is
                // outside.
                const float du = std::fabs(u) - (halfWidth - radius);
                const float dv = std::fabs(v) - (halfHeight - radius);
                if (du > radius || dv > radius)
                    return false;
                if (du <= 0 || dv <= 0)
                    return true;
                return du * du + dv * dv <= radius * radius;
            };
        };
        const float radius = width * 0.12f;
        // The shadow comes first so that the card covers it. Both its box and its test are shifted
        // by 2 pixels; they must move together or the shadow is clipped.
        fillShape(cx - reachX + 2, cy - reachY + 2, cx + reachX + 2, cy + reachY + 2, kBlack, 0.35f,
                  [=](float x, float y) {
                      return roundedBox(width / 2, height / 2, radius)(x - 2, y - 2);
                  });
        fillShape(cx - reachX, cy - reachY, cx + reachX, cy + reachY, kCardEdge, 1.0f,
                  roundedBox(width / 2, height / 2, radius));
        // The white face is a pixel smaller on every side, and in its radius too, so the edge
        // colour below shows as an even border.
        fillShape(cx - reachX, cy - reachY, cx + reachX, cy + reachY, kWhite, 1.0f,
                  roundedBox(width / 2 - 1, height / 2 - 1, radius - 1));
        const Rgb ink = isRed(suit) ? kRed : kBlack;
        // A pip lies within the square of side 2 x 1.02 x size around its place.
        auto pip = [=, this](float pu, float pv, float size) {
            // The pip's place is given in card axes and turned into canvas coordinates here, the
            // reverse of local.
            const float x = cx + c * pu - s * pv;
            const float y = cy + s * pu + c * pv;
            const float reach = 1.05f * size * (ac + as) + 1;
            fillShape(x - reach, y - reach, x + reach, y + reach, ink, 1.0f,
                      [=](float px, float py) {
                          float u, v;
                          // The sample goes to card axes, then to the pip's place and scale, which
                          // brings it into the square that inPip expects.
                          local(px, py, u, v);
                          return inPip(suit, (u - pu) / size, (v - pv) / size);
                      });
        };
        pip(0, 0, width * 0.3f);
        const float corner = width * 0.11f;
        // The corner pips mirror each other in place only; both stand the same way up as the big
        // one.
        pip(-width / 2 + corner * 1.9f, -height / 2 + corner * 2.1f, corner);
        pip(width / 2 - corner * 1.9f, height / 2 - corner * 2.1f, corner);
    }

    // Text in the pixel font, each font pixel scale x scale canvas pixels; returns the width.
    float text(float left, float top, const char* line, float scale, Rgb colour, float alpha) {
        float x = left;
        for (const char* p = line; *p; ++p) {
            const std::uint8_t* rows = glyphRows(*p);
            const float glyphLeft = x;
            fillShape(glyphLeft, top, glyphLeft + kGlyphWidth * scale, top + kGlyphHeight * scale,
                      colour, alpha, [=](float px, float py) {
                          const int column = int((px - glyphLeft) / scale);
                          const int row = int((py - top) / scale);
                          // The box is rounded outward, so samples can fall past the last column
                          // or row; this keeps them from indexing beyond the glyph.
                          if (column < 0 || column >= kGlyphWidth || row < 0 || row >= kGlyphHeight)
                              return false;
                          // The highest of the kGlyphWidth bits is the leftmost column, hence the
                          // reversed shift.
                          return ((rows[row] >> (kGlyphWidth - 1 - column)) & 1) != 0;
                      });
            // One empty font column separates the characters; the returned width includes the one
            // after the last.
            x += (kGlyphWidth + 1) * scale;
        }
        return x - left;
    }

    // The shadow is drawn first and stays one pixel off at every scale.
    void shadowedText(float left, float top, const char* line, float scale, Rgb colour) {
        text(left + 1, top + 1, line, scale, kBlack, 0.55f);
        text(left, top, line, scale, colour, 1.0f);
    }

private:
    const Canvas& canvas_;
};

} // namespace

int houseBannerCount() {
    return kBannerCount;
}

void paintHouseBanner(int index, const Canvas& canvas) {
    if (!canvas.pixels || canvas.width <= 0 || canvas.height <= 0)
        return;
    // The second modulo brings negative indexes into range: with four banners, -1 becomes 3 and 5
    // becomes 1.
    const HouseBanner& banner = kBanners[((index % kBannerCount) + kBannerCount) % kBannerCount];
    Painter painter(canvas);
    painter.verticalGradient(banner.top, banner.bottom);

    // The banner is laid out for 60 pixels of height and scaled for other sizes.
    const float k = clampf(float(canvas.height) / 60.0f, 0.5f, 2.0f);
    // The text's left edge when the banner is too narrow for cards.
    float textLeft = 8 * k;
    // The limit grows with the height: 468x60 has k = 1 and gets cards, while 120x240 has k capped
    // at 2, would need 400 pixels and shows text alone.
    if (float(canvas.width) >= 200 * k) {
        const float cardHeight = 46 * k;
        const float cardWidth = cardHeight * 0.72f;
        const float middle = float(canvas.height) / 2;
        // At k = 1 the card centres lie near x = 28.5 and 53.7 with a card width of 33.1, so the
        // front card, drawn second, overlaps the back one. The opposite angles lean them apart
        // like a fanned hand, and the text starts near 90.9.
        painter.card(8 * k + cardWidth * 0.62f, middle, cardWidth, cardHeight, -0.22f,
                     banner.backCard);
        painter.card(8 * k + cardWidth * 1.38f, middle + 1, cardWidth, cardHeight, 0.14f,
                     banner.frontCard);
        textLeft = 8 * k + cardWidth * 2.2f + 10 * k;
    }
    const float headlineScale = 2.0f * k;
    const float lineScale = 1.5f * k;
    // The height of both lines and the gap between them, used to centre the text as one block.
    const float block = (kGlyphHeight * headlineScale) + 7 * k + (kGlyphHeight * lineScale);
    const float top = (float(canvas.height) - block) / 2;
    painter.shadowedText(textLeft, top, banner.headline, headlineScale, banner.headlineColour);
    painter.shadowedText(textLeft, top + kGlyphHeight * headlineScale + 7 * k, banner.line,
                         lineScale, kWhite);
    // Drawn last so that the border also lies over text that runs to the edge.
    painter.frame(kBlack, 0.5f);
}

} // namespace banrix
