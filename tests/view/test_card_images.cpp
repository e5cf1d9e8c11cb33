/*
 * Checks how card pictures are found, loaded and tiled. The size setting chooses the card
 * measures, and with them the back picture, the size of the faces and the width of the drag
 * bitmap. File names are resolved against the Images folder, and a picture that cannot be read
 * shows a box and then stops the program, which arrives here as a FatalStop exception. The tests
 * write their own pictures into the fixture's folder, so sizes and colours are known.
 */
#include "view/card_images.h"
#include "view/card_metrics.h"
#include "view/shared_bitmaps.h"

#include "view_fixture.h"

#include <fstream>

using namespace platform;

namespace {

class CardImages : public ViewFixture {};

} // namespace

TEST_F(CardImages, SizeLettersAndFallback) {
    // The back's file name is D, the size letter and the back number from the settings, so each
    // size needs its own file before it can be chosen.
    writeImage("DB011", 71, 96, clRed);
    writeImage("DM011", 59, 80, clRed);
    writeImage("DL011", 25, 32, clRed);
    fnSetSetting(Setting::Back_Card, "011");
    // Zero measures stand for a program that has not chosen a size yet, the one case in which an
    // unknown letter falls back to B.
    CardWidth = CardHeight = 0;

    fnSetSetting(Setting::Card_Size, "b");
    fnSetCardSize();
    EXPECT_EQ(CardWidth, 71) << "an unknown letter at the first call gives the large cards";
    EXPECT_EQ(fnGetSetting(Setting::Card_Size), "B");

    struct Case {
        const char* letter;
        int width, height;
    };
    // The order matters: x comes right after L and must keep the 25 x 32 of the size before it,
    // not fall back to the large cards.
    for (const Case& c :
         {Case{"M", 59, 80}, Case{"L", 25, 32}, Case{"x", 25, 32}, Case{"B", 71, 96}}) {
        fnSetSetting(Setting::Card_Size, c.letter);
        fnSetCardSize();
        EXPECT_EQ(CardWidth, c.width) << c.letter;
        EXPECT_EQ(CardHeight, c.height) << c.letter;
        EXPECT_EQ(CardRect, (Rect{0, 0, c.width, c.height}));
        EXPECT_EQ(CardBackBitmap.width(), c.width) << "the back of the size is loaded";
        EXPECT_EQ(CardBitmaps[0].width(), c.width) << "faces are cut at the card size";
        EXPECT_EQ(DragBitmap.width(), c.width);
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(CardImages, ImageFileNamesAndFatalStops) {
    EXPECT_EQ(imageFilePath("B012"), folder + "Images/B012.bmp");
    EXPECT_EQ(imageFilePath("/tmp/my.bmp"), "/tmp/my.bmp") << "a name with a folder stands";
    EXPECT_EQ(imageFilePath("C:\\pictures\\my.bmp"), "C:\\pictures\\my.bmp")
        << "a folder written the Windows way counts too";
    writeImage("B012", 4, 4, clBlue);
    // The renamed folder stays for the rest of the test, so the paths expected below all contain
    // IMAGES. The result is spelled as on the disk, even when the name asked for is in lower case.
    QDir(QString::fromStdString(folder)).rename("Images", "IMAGES");
    EXPECT_EQ(imageFilePath("b012"), folder + "IMAGES/B012.bmp") << "found without regard to case";

    Bitmap target(1, 1);
    fnLoadImageFile(target, "B012");
    EXPECT_EQ(target.width(), 4);
    EXPECT_EQ(target.pixel(3, 3), clBlue);

    try {
        fnLoadImageFile(target, "B999");
        FAIL() << "a missing picture stops the program";
    } catch (const FatalStop& stop) {
        EXPECT_NE(stop.code, 0);
    }
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("Cannot find images file:\r" + folder + "IMAGES/B999.bmp\r"),
              std::string::npos);

    std::ofstream(folder + "IMAGES/BAD.bmp") << "BM not really a picture";
    EXPECT_THROW(fnLoadImageFile(target, "BAD"), FatalStop) << "a damaged picture too";
    EXPECT_EQ(boxes.size(), 2u);
}

TEST_F(CardImages, TilingRepeatsThePicture) {
    Bitmap tile(10, 10);
    tile.fillRect(tile.rect(), clRed);
    tile.setPixel(0, 0, clBlue);
    Bitmap canvas(40, 40);
    // A 10-pixel tile for a width of 25 is drawn at 0, 10 and 20, so the first row reaches column
    // 29. The rows below are copies of its first 25 columns, and the last of them starts at 20 and
    // ends at row 29.
    fnTileBitmap(canvas, 25, 25, "", tile);
    for (int x : {0, 10, 20})
        for (int y : {0, 10, 20})
            EXPECT_EQ(canvas.pixel(x, y), clBlue) << x << "," << y;
    EXPECT_EQ(canvas.pixel(29, 5), clRed) << "the first row reaches past the width";
    EXPECT_EQ(canvas.pixel(29, 15), clWhite) << "columns from the width on are not copied down";
    EXPECT_EQ(canvas.pixel(5, 29), clRed);
    EXPECT_EQ(canvas.pixel(5, 30), clWhite);

    Bitmap untouched(5, 5);
    fnTileBitmap(untouched, 5, 5, "", Bitmap());
    EXPECT_EQ(untouched.pixel(2, 2), clWhite) << "an empty picture draws nothing";
}

TEST(CardImagesTable, CategoryIconNames) {
    EXPECT_EQ(fnGetCategoryIconName(2), "TREE5_CANFIELD_TYPE");
    EXPECT_EQ(fnGetCategoryIconName(18), "TREE5_QUEENOFITALY_TYPE");
    EXPECT_EQ(fnGetCategoryIconName(800), "TREE5_CUSTOMIZED_GAMES");
    // 1 and 19 lie just outside the numbers 2 and 18 tried above; a number without an icon gives
    // an empty name and no error.
    EXPECT_EQ(fnGetCategoryIconName(1), "");
    EXPECT_EQ(fnGetCategoryIconName(19), "");
}
