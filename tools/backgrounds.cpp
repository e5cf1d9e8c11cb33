#include "tools/backgrounds.h"

#include "tools/random_source.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace tools {

namespace {

// A lattice of cellsX by cellsY cells spread over a picture of width by height pixels. Noise on
// it wraps at the picture's edges, so that the picture tiles without a seam, and it repeats
// nowhere inside the picture: every lattice point has a value of its own.
struct Lattice {
    int width;
    int height;
    int cellsX;
    int cellsY;

    Lattice finer() const { return {width, height, cellsX * 2, cellsY * 2}; }
};

double periodicNoise(double x, double y, const Lattice& lattice, std::uint32_t seed) {
    const double fx = x * lattice.cellsX / lattice.width;
    const double fy = y * lattice.cellsY / lattice.height;
    const int x0 = int(std::floor(fx));
    const int y0 = int(std::floor(fy));
    const double tx = fx - x0;
    const double ty = fy - y0;
    auto smooth = [](double t) { return t * t * (3 - 2 * t); };
    auto wrap = [](int i, int n) { return ((i % n) + n) % n; };
    auto at = [&](int ix, int iy) {
        return latticeValue(wrap(ix, lattice.cellsX), wrap(iy, lattice.cellsY), seed);
    };
    const double a = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * smooth(tx);
    const double b = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * smooth(tx);
    return a + (b - a) * smooth(ty);
}

// Octaves of noise, each on a lattice twice as fine as the one before and half as strong.
double fractalNoise(double x, double y, Lattice lattice, int octaves, std::uint32_t seed) {
    double sum = 0;
    double weight = 1;
    double total = 0;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += weight * periodicNoise(x, y, lattice, seed + octave);
        total += weight;
        weight *= 0.5;
        lattice = lattice.finer();
    }
    return sum / total;
}

QRgb mix(const QColor& a, const QColor& b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return qRgb(int(a.red() + (b.red() - a.red()) * t + 0.5),
                int(a.green() + (b.green() - a.green()) * t + 0.5),
                int(a.blue() + (b.blue() - a.blue()) * t + 0.5));
}

// The tiles are large, so that a table shows few repeats, and their detail is quiet, so that
// neither the repeats nor the pattern draw the eye away from the cards.
constexpr int kTile = 512;

QImage goldMetal() {
    QImage image(kTile, kTile, QImage::Format_RGB32);
    RandomSource random(287);
    // Brushed metal: long streaks along x that change from row to row, over a slow glow.
    const Lattice streaks{kTile, kTile, 8, kTile / 2};
    const Lattice glow{kTile, kTile, 2, 2};
    for (int y = 0; y < kTile; ++y) {
        const double rowShade = random.unit();
        for (int x = 0; x < kTile; ++x) {
            const double t = 0.35 * periodicNoise(x, y, streaks, 2870) + 0.15 * rowShade +
                             0.5 * fractalNoise(x, y, glow, 3, 2871);
            image.setPixel(x, y, mix(QColor(140, 94, 20), QColor(246, 212, 110), 1.3 * t - 0.15));
        }
    }
    return image;
}

QImage moquette() {
    QImage image(kTile, kTile, QImage::Format_RGB32);
    RandomSource random(296);
    const Lattice pileLattice{kTile, kTile, 8, 8};
    for (int y = 0; y < kTile; ++y) {
        for (int x = 0; x < kTile; ++x) {
            // Tufts: fine grain over a slowly changing pile, and a small woven diamond.
            const double pile = fractalNoise(x, y, pileLattice, 4, 2960);
            const double grain = random.unit();
            const bool motif = ((x / 16 + y / 16) % 2 == 0) &&
                               std::abs((x % 16) - 7.5) + std::abs((y % 16) - 7.5) < 5;
            const QColor low = motif ? QColor(128, 72, 46) : QColor(96, 20, 36);
            const QColor high = motif ? QColor(172, 112, 70) : QColor(146, 42, 58);
            image.setPixel(x, y, mix(low, high, 0.65 * pile + 0.35 * grain));
        }
    }
    return image;
}

QImage flatMoquette() {
    // Only colours of the fixed 16-colour palette, for displays of 256 colours: a navy pile
    // with tufts of teal and black that gather and thin out without any pattern.
    const int size = kTile;
    QImage image(size, size, QImage::Format_RGB32);
    RandomSource random(102);
    const Lattice clusters{size, size, 16, 16};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const double t = 0.3 * fractalNoise(x, y, clusters, 2, 1020) + 0.7 * random.unit();
            QRgb pixel = qRgb(0, 0, 128);
            if (t > 0.76) {
                pixel = qRgb(0, 128, 128);
            } else if (t < 0.2) {
                pixel = qRgb(0, 0, 0);
            }
            image.setPixel(x, y, pixel);
        }
    }
    return image;
}

QImage brickWall() {
    const int width = kTile;
    const int height = kTile / 2;
    const int brickWidth = 32;
    const int brickHeight = 16;
    QImage image(width, height, QImage::Format_RGB32);
    const Lattice grit{width, height, width / 8, height / 8};
    for (int y = 0; y < height; ++y) {
        const int row = y / brickHeight;
        const int shift = row % 2 == 0 ? 0 : brickWidth / 2;
        for (int x = 0; x < width; ++x) {
            const int bx = (x + shift) % width;
            const int column = bx / brickWidth;
            const int inX = bx % brickWidth;
            const int inY = y % brickHeight;
            const double roughness = fractalNoise(x, y, grit, 2, 3040);
            if (inX < 2 || inY < 2) {
                image.setPixel(x, y, mix(QColor(150, 146, 136), QColor(186, 182, 172), roughness));
                continue;
            }
            const double tone = latticeValue(column, row, 3041);
            QColor low(124 + int(26 * tone), 46 + int(12 * tone), 32);
            QColor high(176 + int(26 * tone), 74 + int(18 * tone), 50);
            double t = 0.3 + 0.6 * roughness;
            if (inY == 2 || inX == 2) {
                t += 0.2; // light catches the top and left edge
            } else if (inY == brickHeight - 1 || inX == brickWidth - 1) {
                t -= 0.25;
            }
            image.setPixel(x, y, mix(low, high, t));
        }
    }
    return image;
}

QImage parquet() {
    // Blocks of four planks, the blocks turning by a quarter from one to the next.
    const int block = 32;
    const int plank = 8;
    QImage image(kTile, kTile, QImage::Format_RGB32);
    for (int y = 0; y < kTile; ++y) {
        for (int x = 0; x < kTile; ++x) {
            const int blockX = x / block;
            const int blockY = y / block;
            const bool across = (blockX + blockY) % 2 == 0;
            const int inX = x % block;
            const int inY = y % block;
            const int plankIndex = across ? inY / plank : inX / plank;
            const int along = across ? x : y;
            const int acrossPos = across ? inY % plank : inX % plank;
            const double tone = latticeValue(blockX * 4 + plankIndex, blockY, 3110);
            // Each plank has its own grain: streaks along the plank, a few rows wide.
            const std::uint32_t plankSeed =
                3111 + std::uint32_t((blockY * 16 + blockX) * 4 + plankIndex) * 7919u;
            const double grain =
                periodicNoise(along, acrossPos / 3, Lattice{kTile, 3, 32, 3}, plankSeed);
            const QColor low(128 + int(34 * tone), 78 + int(22 * tone), 36 + int(10 * tone));
            const QColor high(190 + int(26 * tone), 134 + int(22 * tone), 74 + int(14 * tone));
            double t = 0.3 + 0.5 * grain;
            if (acrossPos == 0) {
                t = 0.08; // joint between planks
            } else if (acrossPos == 1) {
                t += 0.12;
            }
            image.setPixel(x, y, mix(low, high, t));
        }
    }
    return image;
}

QImage meadow() {
    QImage image(kTile, kTile, QImage::Format_RGB32);
    const Lattice ground{kTile, kTile, 4, 4};
    for (int y = 0; y < kTile; ++y) {
        for (int x = 0; x < kTile; ++x) {
            const double t = fractalNoise(x, y, ground, 4, 3240);
            image.setPixel(x, y, mix(QColor(38, 94, 26), QColor(72, 136, 38), t));
        }
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    RandomSource random(324);
    // Blades and flowers near an edge are drawn again one tile over, so that the edges tile.
    auto wrapped = [&](const QPointF& at, double reach, auto draw) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const QPointF shifted = at + QPointF(dx * kTile, dy * kTile);
                if (shifted.x() > -reach && shifted.x() < kTile + reach && shifted.y() > -reach &&
                    shifted.y() < kTile + reach) {
                    draw(shifted);
                }
            }
        }
    };
    for (int blade = 0; blade < 9000; ++blade) {
        const QPointF root(random.unit() * kTile, random.unit() * kTile);
        const double length = 4 + random.unit() * 6;
        const double lean = random.signedUnit() * 3;
        const QColor color =
            QColor::fromRgb(mix(QColor(46, 110, 30), QColor(104, 164, 56), random.unit()));
        painter.setPen(QPen(color, 1.0));
        wrapped(root, 12,
                [&](const QPointF& at) { painter.drawLine(at, at + QPointF(lean, -length)); });
    }
    // A few small flowers in soft colours.
    for (int flower = 0; flower < 36; ++flower) {
        const QPointF centre(random.unit() * kTile, random.unit() * kTile);
        const QColor petal = flower % 3 == 0
                                 ? QColor(226, 228, 210)
                                 : (flower % 3 == 1 ? QColor(222, 200, 80) : QColor(186, 140, 196));
        wrapped(centre, 4, [&](const QPointF& at) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(petal);
            for (int p = 0; p < 5; ++p) {
                const double angle = p * 2 * M_PI / 5;
                painter.drawEllipse(at + QPointF(1.3 * std::cos(angle), 1.3 * std::sin(angle)), 1.0,
                                    1.0);
            }
            painter.setBrush(QColor(220, 150, 30));
            painter.drawEllipse(at, 0.7, 0.7);
        });
    }
    return image;
}

} // namespace

QImage drawBackground(int number) {
    switch (number) {
    case 102:
        return flatMoquette();
    case 287:
        return goldMetal();
    case 296:
        return moquette();
    case 304:
        return brickWall();
    case 311:
        return parquet();
    default:
        return meadow();
    }
}

} // namespace tools
