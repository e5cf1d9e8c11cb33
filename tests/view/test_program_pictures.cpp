#include "view/card_drawing.h"
#include "view/card_images.h"
#include "view/card_metrics.h"
#include "view/shared_bitmaps.h"

#include "platform/resource_library.h"

#include "view_fixture.h"

#include <algorithm>
#include <cstdlib>

using namespace platform;

namespace {

// The pictures of the built program folder, loaded through the program's own routines.
class ProgramPictures : public ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        platform::setProgramDir(QUILLBEE_PROGRAM_DIR);
        ASSERT_TRUE(loadResourceLibrary(std::string(QUILLBEE_PROGRAM_DIR) + "VEL.RGF"));
    }
    void TearDown() override {
        freeResourceLibrary();
        ViewFixture::TearDown();
    }
    static bool samePixels(const Bitmap& a, const Bitmap& b) { return a.image() == b.image(); }
    // Loads the pictures of a card size and set, with back 011, through fnSetCardSize.
    static void loadPictures(const char* sizeLetter, const char* set) {
        fnSetSetting(Setting::Card_Size, sizeLetter);
        fnSetSetting(Setting::Card, set);
        fnSetSetting(Setting::Back_Card, "011");
        fnSetCardSize();
    }
};

} // namespace

TEST_F(ProgramPictures, EveryPictureAtEverySizeAndSet) {
    struct Size {
        const char* letter;
        int width, height;
    };
    for (const Size& size : {Size{"B", 71, 96}, Size{"M", 59, 80}, Size{"L", 25, 32}}) {
        for (const char* set : {"001", "003"}) {
            SCOPED_TRACE(std::string(size.letter) + set);
            fnSetSetting(Setting::Card_Size, size.letter);
            fnSetSetting(Setting::Card, set);
            fnSetSetting(Setting::Back_Card, "011");
            fnSetCardSize();
            ASSERT_EQ(CardWidth, size.width);
            for (const Bitmap& face : CardBitmaps) {
                EXPECT_EQ(face.width(), size.width);
                EXPECT_EQ(face.height(), size.height);
            }
            for (int i = 0; i < 52; ++i)
                EXPECT_FALSE(samePixels(CardBitmaps[i], CardBitmaps[(i + 1) % 53])) << i;
            EXPECT_EQ(CardBackBitmap.width(), size.width);
            EXPECT_EQ(CardBackBitmap.height(), size.height);
            for (const Bitmap& marker : PileMarkerBitmaps) {
                EXPECT_EQ(marker.width(), size.width);
                EXPECT_EQ(marker.height(), size.height);
            }
            // The stack edges are deep enough for the thickest stock (15 pixels and the card's
            // own edge) and long enough for the card and the stock's offset.
            EXPECT_GE(StackEdgeBitmaps[0].width(), 16);
            EXPECT_GE(StackEdgeBitmaps[0].height(), size.height + 13);
            EXPECT_GE(StackEdgeBitmaps[1].width(), size.width + 11);
            EXPECT_GE(StackEdgeBitmaps[1].height(), 16);
            EXPECT_FALSE(ShadowBitmaps[0].isEmpty());
            EXPECT_FALSE(ShadowBitmaps[1].isEmpty());
        }
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ProgramPictures, BacksOfTheLargeSize) {
    fnSetSetting(Setting::Card_Size, "B");
    fnSetSetting(Setting::Card, "001");
    for (const char* back : {"001", "003", "011", "014", "019"}) {
        fnSetSetting(Setting::Back_Card, back);
        fnSetCardSize();
        EXPECT_EQ(CardBackBitmap.width(), 71) << back;
    }
}

TEST_F(ProgramPictures, SecondDeckAndJokersShowTheirFaces) {
    fnSetSetting(Setting::Card_Size, "M");
    fnSetSetting(Setting::Card, "001");
    fnSetSetting(Setting::Back_Card, "011");
    fnSetCardSize();
    BackgroundCache.setSize(200, 200);
    auto drawn = [](int card) {
        Bitmap canvas(100, 100);
        fnDrawCard(card, 10, 10, canvas, false);
        return canvas.image();
    };
    for (int card = 1; card <= 52; ++card)
        EXPECT_EQ(drawn(card), drawn(card + 52)) << card;
    for (int joker = 105; joker <= 108; ++joker)
        EXPECT_EQ(drawn(joker), drawn(105));
    EXPECT_NE(drawn(105), drawn(52));
}

TEST_F(ProgramPictures, MissingNameGivesAnEmptyPictureSilently) {
    Bitmap picture(5, 5);
    fnLoadResourceBitmap(picture, "NO_SUCH_PICTURE");
    EXPECT_TRUE(picture.isEmpty());
    fnLoadResourceBitmap(picture, "JOKER_B");
    EXPECT_EQ(picture.width(), 71);
    EXPECT_TRUE(boxes.empty());
}

namespace {

// How many pixels' worth of ink differs between the top rows of two pictures.
double inkDifference(const QImage& a, const QImage& b, int rows) {
    double sum = 0;
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                             std::abs(qBlue(p) - qBlue(q))}) /
                   255.0;
        }
    return sum;
}

} // namespace

// A covered face-up card in a vertical fan shows only its top rows (the fan step); those rows
// must tell every card from every other, a club from a spade as much as a 3 from an 8.
TEST_F(ProgramPictures, FanStepShowsRankAndSuitOfEveryCard) {
    struct Size {
        const char* letter;
        int step;
    };
    for (const Size& size : {Size{"B", 18}, Size{"M", 14}}) {
        for (const char* set : {"001", "003"}) {
            SCOPED_TRACE(std::string(size.letter) + set);
            loadPictures(size.letter, set);
            double fewest = 1e9;
            for (int a = 0; a < 52; ++a)
                for (int b = a + 1; b < 52; ++b)
                    fewest = std::min(fewest, inkDifference(CardBitmaps[a].image(),
                                                            CardBitmaps[b].image(), size.step));
            EXPECT_GE(fewest, 8.0) << "two cards look nearly alike in a fan";
        }
    }
}

// A fan of face-down cards shows a few rows of each back (4 pixels, 3 at size L): under the
// outline a white line, then the pattern, never more white that would read as a card's face.
TEST_F(ProgramPictures, FannedBacksShowTheirPatternBelowAWhiteLine) {
    for (const char* name : {"DB001", "DB003", "DB011", "DB014", "DB019", "DM011", "DL011"}) {
        SCOPED_TRACE(name);
        Bitmap back;
        fnLoadImageFile(back, name);
        const QImage& image = back.image();
        const int strip = image.width() == 25 ? 3 : 4;
        int white = 0;
        int pattern = 0;
        for (int x = 2; x < image.width() - 2; ++x) {
            white += qGray(image.pixel(x, 1)) == 255 ? 1 : 0;
            for (int y = 2; y < strip; ++y)
                pattern += qGray(image.pixel(x, y)) < 235 ? 1 : 0;
        }
        EXPECT_EQ(white, image.width() - 4) << "the white line";
        EXPECT_GE(pattern, (image.width() - 4) * (strip - 2) * 9 / 10) << "the pattern";
    }
}

// Markers are copied whole onto any background, so the pixels outside their rounded corners
// are the slot's own colour (as at its left edge), not a table colour guessed in advance.
TEST_F(ProgramPictures, MarkerCornersAreTheSlotsOwn) {
    for (const char* letter : {"B", "M", "L"}) {
        loadPictures(letter, "001");
        const int w = CardWidth;
        const int h = CardHeight;
        std::vector<QPoint> corners = {{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}};
        if (w != 25)
            corners.insert(corners.end(), {{1, 0},
                                           {0, 1},
                                           {w - 2, 0},
                                           {w - 1, 1},
                                           {1, h - 1},
                                           {0, h - 2},
                                           {w - 2, h - 1},
                                           {w - 1, h - 2}});
        for (size_t i = 0; i < PileMarkerBitmaps.size(); ++i) {
            const QImage& marker = PileMarkerBitmaps[i].image();
            const QRgb slot = marker.pixel(1, h / 2);
            const auto differs = [&](const QPoint& p) { return marker.pixel(p) != slot; };
            EXPECT_EQ(std::count_if(corners.begin(), corners.end(), differs), 0)
                << letter << " marker " << i;
        }
    }
}

namespace {

// The mean colour step between two columns (or rows, when across is false) of a picture.
double meanStep(const QImage& image, int first, int second, bool across) {
    const int length = across ? image.height() : image.width();
    double sum = 0;
    for (int i = 0; i < length; ++i) {
        const QRgb p = across ? image.pixel(first, i) : image.pixel(i, first);
        const QRgb q = across ? image.pixel(second, i) : image.pixel(i, second);
        sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
               std::abs(qBlue(p) - qBlue(q));
    }
    return sum / length;
}

} // namespace

// Backgrounds are tiled over the whole table: large tiles, and where one tile meets the next
// the step is no larger than across the middle of a tile, so no grid of seams shows.
TEST_F(ProgramPictures, BackgroundsTileWithoutSeams) {
    for (const char* name : {"B102", "B287", "B296", "B304", "B311", "B324"}) {
        SCOPED_TRACE(name);
        Bitmap tile;
        fnLoadImageFile(tile, name);
        const QImage& image = tile.image();
        EXPECT_GE(std::min(image.width(), image.height()), 256);
        EXPECT_LE(std::max(image.width(), image.height()), 512);
        for (bool across : {true, false}) {
            const int size = across ? image.width() : image.height();
            EXPECT_LE(meanStep(image, size - 1, 0, across),
                      1.5 * meanStep(image, size / 2 - 1, size / 2, across) + 3)
                << (across ? "left and right edges" : "top and bottom edges");
        }
    }
}
