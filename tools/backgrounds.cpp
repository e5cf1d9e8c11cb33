#include "tools/backgrounds.h"

#include "tools/random_source.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace tools {

namespace {

// Smooth value noise that repeats every `cells` lattice cells across a picture of `size`
// pixels, so that the picture tiles.
double periodicNoise(double x, double y, int size, int cells, std::uint32_t seed) {
    const double fx = x * cells / size;
    const double fy = y * cells / size;
    const int x0 = int(std::floor(fx));
    const int y0 = int(std::floor(fy));
    const double tx = fx - x0;
    const double ty = fy - y0;
    auto smooth = [](double t) { return t * t * (3 - 2 * t); };
    auto at = [&](int ix, int iy) {
        return latticeValue(((ix % cells) + cells) % cells, ((iy % cells) + cells) % cells, seed);
    };
    const double a = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * smooth(tx);
    const double b = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * smooth(tx);
    return a + (b - a) * smooth(ty);
}

double fractalNoise(double x, double y, int size, int cells, int octaves, std::uint32_t seed) {
    double sum = 0;
    double weight = 1;
    double total = 0;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += weight * periodicNoise(x, y, size, cells << octave, seed + octave);
        total += weight;
        weight *= 0.5;
    }
    return sum / total;
}

QRgb mix(const QColor& a, const QColor& b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return qRgb(int(a.red() + (b.red() - a.red()) * t + 0.5),
                int(a.green() + (b.green() - a.green()) * t + 0.5),
                int(a.blue() + (b.blue() - a.blue()) * t + 0.5));
}

QImage goldMetal() {
    const int size = 128;
    QImage image(size, size, QImage::Format_RGB32);
    RandomSource random(287);
    for (int y = 0; y < size; ++y) {
        const double rowShade = random.unit();
        for (int x = 0; x < size; ++x) {
            // Long streaks along x, varying slowly across rows: brushed metal.
            const double streak = periodicNoise(x, y * 16.0, size, 4, 2870 + y % 7);
            const double glow = fractalNoise(x, y, size, 2, 2, 2871);
            const double t = 0.35 * streak + 0.25 * rowShade + 0.4 * glow;
            image.setPixel(x, y, mix(QColor(122, 78, 8), QColor(255, 226, 120), 1.3 * t - 0.15));
        }
    }
    return image;
}

QImage moquette() {
    const int size = 128;
    QImage image(size, size, QImage::Format_RGB32);
    RandomSource random(296);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Tufts: fine grain over a slowly changing pile.
            const double pile = fractalNoise(x, y, size, 8, 3, 2960);
            const double grain = random.unit();
            const bool motif = ((x / 16 + y / 16) % 2 == 0) &&
                               std::abs((x % 16) - 7.5) + std::abs((y % 16) - 7.5) < 5;
            const QColor low = motif ? QColor(150, 110, 50) : QColor(96, 20, 36);
            const QColor high = motif ? QColor(210, 170, 90) : QColor(150, 44, 60);
            image.setPixel(x, y, mix(low, high, 0.6 * pile + 0.4 * grain));
        }
    }
    return image;
}

QImage flatMoquette() {
    // Only colours of the fixed 16-colour palette, for displays of 256 colours.
    const int size = 64;
    QImage image(size, size, QImage::Format_RGB32);
    const QRgb navy = qRgb(0, 0, 128);
    const QRgb teal = qRgb(0, 128, 128);
    const QRgb aqua = qRgb(0, 255, 255);
    const QRgb blue = qRgb(0, 0, 255);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const int cx = x % 16;
            const int cy = y % 16;
            const int d = std::abs(cx - 8) + std::abs(cy - 8);
            QRgb pixel = ((x / 2 + y / 2) % 2 == 0) ? navy : qRgb(0, 0, 96 + 32);
            if (d < 7) {
                pixel = teal;
            }
            if (d < 4) {
                pixel = ((x / 16 + y / 16) % 2 == 0) ? aqua : blue;
            }
            if (d == 7) {
                pixel = aqua;
            }
            image.setPixel(x, y, pixel);
        }
    }
    return image;
}

QImage brickWall() {
    const int width = 128;
    const int height = 64;
    const int brickWidth = 32;
    const int brickHeight = 16;
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        const int row = y / brickHeight;
        const int shift = row % 2 == 0 ? 0 : brickWidth / 2;
        for (int x = 0; x < width; ++x) {
            const int bx = (x + shift) % width;
            const int column = bx / brickWidth;
            const int inX = bx % brickWidth;
            const int inY = y % brickHeight;
            const double grit = fractalNoise(x, y, 128, 16, 2, 3040);
            if (inX < 2 || inY < 2) {
                image.setPixel(x, y, mix(QColor(150, 146, 136), QColor(196, 192, 182), grit));
                continue;
            }
            const double tone = latticeValue(column, row, 3041);
            QColor low(120 + int(30 * tone), 44 + int(14 * tone), 30);
            QColor high(180 + int(30 * tone), 76 + int(20 * tone), 50);
            double t = 0.3 + 0.7 * grit;
            if (inY == 2 || inX == 2) {
                t += 0.25; // light catches the top and left edge
            } else if (inY == brickHeight - 1 || inX == brickWidth - 1) {
                t -= 0.3;
            }
            image.setPixel(x, y, mix(low, high, t));
        }
    }
    return image;
}

QImage parquet() {
    // Blocks of four planks, the blocks turning by a quarter from one to the next.
    const int size = 128;
    const int block = 32;
    const int plank = 8;
    QImage image(size, size, QImage::Format_RGB32);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const int blockX = x / block;
            const int blockY = y / block;
            const bool across = (blockX + blockY) % 2 == 0;
            const int inX = x % block;
            const int inY = y % block;
            const int plankIndex = across ? inY / plank : inX / plank;
            const int along = across ? x : y;
            const int acrossPos = across ? inY % plank : inX % plank;
            const double tone = latticeValue(blockX * 4 + plankIndex, blockY, 3110);
            const double grain =
                periodicNoise(along * 0.5, plankIndex * 40 + acrossPos * 6.0, 64, 8, 3111);
            const QColor low(120 + int(40 * tone), 72 + int(26 * tone), 32 + int(10 * tone));
            const QColor high(196 + int(30 * tone), 138 + int(26 * tone), 76 + int(16 * tone));
            double t = 0.25 + 0.6 * grain;
            if (acrossPos == 0) {
                t = 0.05; // joint between planks
            } else if (acrossPos == 1) {
                t += 0.15;
            }
            image.setPixel(x, y, mix(low, high, t));
        }
    }
    return image;
}

QImage meadow() {
    const int size = 128;
    QImage image(size, size, QImage::Format_RGB32);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const double t = fractalNoise(x, y, size, 4, 3, 3240);
            image.setPixel(x, y, mix(QColor(34, 92, 22), QColor(78, 146, 40), t));
        }
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    RandomSource random(324);
    // Blades and flowers are drawn at every wrapped position so that the edges tile.
    auto wrapped = [&](auto draw) {
        for (int dy = -size; dy <= size; dy += size) {
            for (int dx = -size; dx <= size; dx += size) {
                draw(QPointF(dx, dy));
            }
        }
    };
    for (int blade = 0; blade < 700; ++blade) {
        const QPointF root(random.unit() * size, random.unit() * size);
        const double length = 4 + random.unit() * 7;
        const double lean = random.signedUnit() * 3;
        const QColor color =
            QColor::fromRgb(mix(QColor(40, 110, 26), QColor(140, 200, 70), random.unit()));
        wrapped([&](const QPointF& shift) {
            painter.setPen(QPen(color, 1.0));
            painter.drawLine(root + shift, root + shift + QPointF(lean, -length));
        });
    }
    for (int flower = 0; flower < 14; ++flower) {
        const QPointF centre(random.unit() * size, random.unit() * size);
        const QColor petal = flower % 3 == 0
                                 ? QColor(250, 250, 250)
                                 : (flower % 3 == 1 ? QColor(250, 220, 40) : QColor(200, 120, 220));
        wrapped([&](const QPointF& shift) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(petal);
            for (int p = 0; p < 5; ++p) {
                const double angle = p * 2 * M_PI / 5;
                painter.drawEllipse(centre + shift +
                                        QPointF(1.6 * std::cos(angle), 1.6 * std::sin(angle)),
                                    1.3, 1.3);
            }
            painter.setBrush(QColor(240, 160, 20));
            painter.drawEllipse(centre + shift, 0.9, 0.9);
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
