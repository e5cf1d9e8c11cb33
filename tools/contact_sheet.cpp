// Writes one PNG that shows every card face and back at the three sizes, as the table shows them
// (rounded corners, on the green table), followed by the other pictures of the program folder:
// markers, a lifted card with its shadow, a stock with its thickness, toolbar glyphs, tree icons,
// rating pictures, game previews, cursors and backgrounds.
//
// contact_sheet_tool <program folder> <output.png>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QResource>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Used for the sheet, for the replaced card corners and for the ground of piles, lifted cards and
// cursors. As all of them share it, the pictures blend into the sheet without visible boxes.
const QColor kTable(0, 96, 0);
const int kGap = 6;

struct Size {
    char letter;
    int width;
    int height;
};
// These sizes also cut the suit sheets into cells, so they must match the sizes at which the
// sheets were drawn.
const Size kSizes[] = {{'B', 71, 96}, {'M', 59, 80}, {'L', 25, 32}};

// Gives a null image when the entry cannot be opened or decoded. Sheet::add drops null images, so
// a picture that is not there is simply left out.
QImage resourceBitmap(const QString& name) {
    QFile file(":/vel/bitmaps/" + name);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    // One common format lets the pixel loops below compare and write plain RGB values, whatever
    // colour depth the bitmap was stored in.
    return QImage::fromData(file.readAll(), "BMP").convertToFormat(QImage::Format_RGB32);
}

// The name comes without its extension, which is why callers that list the folder chop the last
// four characters first.
QImage imageFile(const QString& dir, const QString& name) {
    return QImage(dir + "/Images/" + name + ".bmp").convertToFormat(QImage::Format_RGB32);
}

// Replaces the corner pixels outside the rounding by the table colour, as the program does.
QImage withTableCorners(QImage card) {
    // The card is passed by value and QImage detaches on the first write, so the caller's picture
    // keeps its own corners. A null image is handed back as it is.
    if (card.isNull()) {
        return card;
    }
    const int r = card.width() - 1;
    const int b = card.height() - 1;
    std::vector<QPoint> corners = {{0, 0}, {r, 0}, {0, b}, {r, b}};
    // Three pixels a corner on the larger cards and one on the card 25 pixels wide. At 71 x 96 the
    // top right corner loses (70, 0), (69, 0) and (70, 1).
    if (card.width() != 25) {
        corners.insert(
            corners.end(),
            {{1, 0}, {0, 1}, {r - 1, 0}, {r, 1}, {1, b}, {0, b - 1}, {r - 1, b}, {r, b - 1}});
    }
    for (const QPoint& p : corners) {
        card.setPixel(p, kTable.rgb());
    }
    return card;
}

// Lays pictures out in rows on the table colour.
class Sheet {
public:
    void add(const QImage& image) {
        if (image.isNull()) {
            return;
        }
        row_.push_back(image);
    }
    // Does nothing when no picture has been added since the last call, so callers may end a row
    // without checking. Pictures not followed by this call never reach render.
    void endRow() {
        if (!row_.empty()) {
            rows_.push_back(row_);
            row_.clear();
        }
    }
    // Goes straight into the finished rows as a one pixel wide picture that render measures but
    // does not paint. End the current row first, or the space lands above it. A height of 12 takes
    // up 18 pixels with the gap.
    void addSpace(int height) { rows_.push_back({QImage(1, height, QImage::Format_RGB32)}); }

    // Measures all rows first, then paints them with the same sums; a change to the spacing has to
    // be made in both passes. Two cards 71 wide need 6 + 77 + 77 = 160 pixels.
    QImage render() const {
        int width = 0;
        int height = kGap;
        for (const auto& row : rows_) {
            int rowWidth = kGap;
            int rowHeight = 0;
            for (const QImage& image : row) {
                rowWidth += image.width() + kGap;
                rowHeight = std::max(rowHeight, image.height());
            }
            width = std::max(width, rowWidth);
            height += rowHeight + kGap;
        }
        QImage out(width, height, QImage::Format_RGB32);
        out.fill(kTable);
        QPainter painter(&out);
        int y = kGap;
        for (const auto& row : rows_) {
            int x = kGap;
            int rowHeight = 0;
            for (const QImage& image : row) {
                // Skips the spacers of addSpace, whose pixels were never filled.
                if (image.width() > 1) {
                    painter.drawImage(x, y, image);
                }
                x += image.width() + kGap;
                rowHeight = std::max(rowHeight, image.height());
            }
            y += rowHeight + kGap;
        }
        return out;
    }

private:
    std::vector<std::vector<QImage>> rows_;
    std::vector<QImage> row_;
};

// A card lifted off the table with its two shadow strips, white being transparent.
QImage liftedCard(const QImage& face, const QImage& right, const QImage& bottom) {
    // Offset of the shadow strips: the right one starts 7 pixels below the card's top and the
    // bottom one 8 pixels in from its left, which makes the card look raised.
    const int s = 9;
    QImage out(face.width() + s + 4, face.height() + s + 4, QImage::Format_RGB32);
    out.fill(kTable);
    QPainter painter(&out);
    // Copies pixel by pixel and leaves out the key colour. Just the lower 24 bits are compared, so
    // the alpha byte plays no part, and pixels that fall outside the picture are dropped.
    auto drawKeyed = [&](const QImage& picture, int x, int y, QRgb key) {
        for (int py = 0; py < picture.height(); ++py) {
            for (int px = 0; px < picture.width(); ++px) {
                const QRgb pixel = picture.pixel(px, py);
                if ((pixel & 0xFFFFFF) != (key & 0xFFFFFF) && out.valid(x + px, y + py)) {
                    out.setPixel(x + px, y + py, pixel);
                }
            }
        }
    };
    painter.drawImage(0, 0, withTableCorners(face));
    drawKeyed(right, face.width(), s - 2, 0xFFFFFF);
    drawKeyed(bottom, s - 1, face.height(), 0xFFFFFF);
    return out;
}

// A stock of the given depth with its two thickness edges, pure blue being transparent.
QImage stockPile(const QImage& back, const QImage& right, const QImage& bottom, int depth) {
    const int w = back.width();
    const int h = back.height();
    const int bx = 16;
    const int by = 16;
    QImage out(w + 20, h + 20, QImage::Format_RGB32);
    out.fill(kTable);
    QPainter painter(&out);
    QImage top = withTableCorners(back);
    // The deeper the stock, the further the top card moves up and left, while the outer end of the
    // edges stays put.
    painter.drawImage(bx - depth, by - depth, top);
    const QRgb blue = qRgb(0, 0, 255);
    // Shows depth + 1 rows of the strip. The depth cancels out of ty, which comes to h + row, so
    // row 15 lands at h + 15 whatever the depth. At depth 4 rows 11 to 15 are used, and row 11
    // falls on the last row of the card, which ends at y = h + 11.
    for (int row = 15 - depth; row <= 15; ++row) {
        for (int x = 0; x < bottom.width(); ++x) {
            const QRgb pixel = bottom.pixel(x, row);
            const int tx = bx - 13 + x;
            const int ty = by + h - 1 - depth + (row - (15 - depth));
            if ((pixel & 0xFFFFFF) != (blue & 0xFFFFFF) && out.valid(tx, ty)) {
                out.setPixel(tx, ty, pixel);
            }
        }
    }
    // The same for the right edge, with x and y exchanged: tx comes to w + column.
    for (int column = 15 - depth; column <= 15; ++column) {
        for (int y = 0; y < right.height(); ++y) {
            const QRgb pixel = right.pixel(column, y);
            const int tx = bx + w - 1 - depth + (column - (15 - depth));
            const int ty = by - 13 + y;
            if ((pixel & 0xFFFFFF) != (blue & 0xFFFFFF) && out.valid(tx, ty)) {
                out.setPixel(tx, ty, pixel);
            }
        }
    }
    return out;
}

QImage cursorOnTable(const QString& name) {
    QImage cursor(":/vel/cursors/" + name, "PNG");
    if (cursor.isNull()) {
        return {};
    }
    QImage out(cursor.width() + 8, cursor.height() + 8, QImage::Format_RGB32);
    out.fill(kTable);
    QPainter painter(&out);
    painter.drawImage(4, 4, cursor);
    QFile hot(":/vel/cursors/" + name + ".hotspot");
    if (hot.open(QIODevice::ReadOnly)) {
        // Expects two numbers parted by one space; the second is trimmed because a line end may
        // follow it. A text of "5 3" marks (9, 7) in magenta, as the cursor is drawn 4 pixels in.
        // Without such a text the cursor is shown unmarked.
        const QStringList parts = QString::fromLatin1(hot.readAll()).split(' ');
        if (parts.size() == 2) {
            out.setPixel(4 + parts[0].toInt(), 4 + parts[1].trimmed().toInt(), qRgb(255, 0, 255));
        }
    }
    return out;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: contact_sheet_tool <program folder> <output.png>\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    const QString dir = QString::fromLocal8Bit(argv[1]);
    // Mounts the file under /vel, the root that the ":/vel/" paths above depend on, so it has to
    // come before the first picture is loaded.
    if (!QResource::registerResource(dir + "/VEL.RGF", "/vel")) {
        std::fprintf(stderr, "contact_sheet_tool: cannot load %s/VEL.RGF\n", argv[1]);
        return 1;
    }

    Sheet sheet;
    const char* const suits = "HDCS";
    for (const Size& size : kSizes) {
        const QString letter(size.letter);
        for (const char* set : {"001", "003"}) {
            for (int suit = 0; suit < 4; ++suit) {
                const QImage suitSheet = resourceBitmap("C" + letter + set + suits[suit]);
                // The null test sits in the loop condition, so a suit without a sheet adds no
                // faces.
                for (int face = 0; face < 13 && !suitSheet.isNull(); ++face) {
                    sheet.add(withTableCorners(suitSheet.copy((face % 5) * size.width,
                                                              (face / 5) * size.height, size.width,
                                                              size.height)));
                }
                // Spades are the last suit, so the joker closes their row. It has no set in its
                // name and therefore appears once for each set.
                if (suit == 3) {
                    sheet.add(withTableCorners(resourceBitmap("JOKER_" + letter)));
                }
                sheet.endRow();
            }
        }
        for (const QString& back : QDir(dir + "/Images").entryList({"D" + letter + "*.bmp"})) {
            sheet.add(withTableCorners(imageFile(dir, back.chopped(4))));
        }
        sheet.endRow();
    }

    sheet.addSpace(12);
    for (const Size& size : kSizes) {
        const QString letter(size.letter);
        for (const char* suffix : {"004", "_WASTE", "022",      "005", "008", "010", "012", "013",
                                   "014", "015",    "016",      "017", "018", "019", "020", "006",
                                   "003", "011",    "_TABLEAU", "001", "009", "021"}) {
            sheet.add(resourceBitmap("W" + letter + suffix));
        }
        sheet.endRow();
        const QString sheetName = "C" + letter + "001S";
        // Cell 0 of a suit sheet is the ace.
        const QImage ace = resourceBitmap(sheetName).copy(0, 0, size.width, size.height);
        sheet.add(liftedCard(ace, resourceBitmap("SHADOW_" + letter + "1"),
                             resourceBitmap("SHADOW_" + letter + "2")));
        const QImage back = imageFile(dir, "D" + letter + "011");
        // Runs from a single card to the deepest stock that stockPile can draw.
        for (int depth : {0, 1, 4, 9, 15}) {
            sheet.add(stockPile(back, resourceBitmap("3D_BORDER_" + letter + "1"),
                                resourceBitmap("3D_BORDER_" + letter + "2"), depth));
        }
        sheet.endRow();
    }

    // Window pictures: toolbar glyphs, tree icons, rating pictures, previews and cursors.
    sheet.addSpace(12);
    const QStringList names = QDir(":/vel/bitmaps").entryList();
    for (const char* prefix : {"TB_", "TREE", "PROG_", "GAME"}) {
        for (const QString& name : names) {
            // TREE may stand anywhere in a name, while the other prefixes must begin it.
            const bool tree = QString(prefix) == "TREE" && name.contains("TREE");
            if (tree || (QString(prefix) != "TREE" && name.startsWith(prefix))) {
                QImage picture = resourceBitmap(name);
                if (name.startsWith("GAME")) {
                    // Drawn over the dialog's green backdrop, the top-left colour transparent.
                    QImage backdrop(picture.size(), QImage::Format_RGB32);
                    backdrop.fill(QColor(0, 128, 0));
                    // The key is read from each picture itself. Pixels equal to it are not copied,
                    // which lets the green show through.
                    const QRgb key = picture.pixel(0, 0);
                    for (int y = 0; y < picture.height(); ++y) {
                        for (int x = 0; x < picture.width(); ++x) {
                            if (picture.pixel(x, y) != key) {
                                backdrop.setPixel(x, y, picture.pixel(x, y));
                            }
                        }
                    }
                    picture = backdrop;
                }
                sheet.add(picture);
            }
        }
        sheet.endRow();
    }
    for (const QString& name : QDir(":/vel/cursors").entryList()) {
        // The hotspot entries are no pictures; cursorOnTable reads them along with their cursor.
        if (!name.endsWith(".hotspot")) {
            sheet.add(cursorOnTable(name));
        }
    }
    sheet.endRow();

    // Backgrounds tiled over a table's area, larger than a tile, so that seams and repeats show.
    sheet.addSpace(12);
    int shown = 0;
    for (const QString& file : QDir(dir + "/Images").entryList({"B*.bmp"})) {
        const QImage tile = imageFile(dir, file.chopped(4));
        // Needed for more than tidiness: a null tile is 0 pixels wide and high, and the loops
        // below would step by 0 and never end.
        if (tile.isNull()) {
            continue;
        }
        QImage tiled(800, 520, QImage::Format_RGB32);
        QPainter painter(&tiled);
        // Tiles that pass the right or lower edge are cut off by the painter. A tile 256 wide
        // starts at 0, 256, 512 and 768, so the fourth shows 32 pixels.
        for (int y = 0; y < tiled.height(); y += tile.height()) {
            for (int x = 0; x < tiled.width(); x += tile.width()) {
                painter.drawImage(x, y, tile);
            }
        }
        sheet.add(tiled);
        // Counts only the tiles that could be loaded, so rows hold two pictures even when a file
        // was skipped. The endRow after the loop picks up an odd last one.
        if (++shown % 2 == 0) {
            sheet.endRow();
        }
    }
    sheet.endRow();

    // Takes the same file and root as the registration. The pictures are decoded into memory by
    // now, so render no longer needs the resource.
    QResource::unregisterResource(dir + "/VEL.RGF", "/vel");
    // Saving does not create folders, so the output's parent folder is made first.
    QDir().mkpath(QFileInfo(QString::fromLocal8Bit(argv[2])).absolutePath());
    if (!sheet.render().save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "contact_sheet_tool: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
