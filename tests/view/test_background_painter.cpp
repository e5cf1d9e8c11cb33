/*
 * Sets the background settings one at a time, paints a small table buffer and reads single pixels
 * to see which kind of background won. The shared fixture starts from a plain red background with
 * every other kind switched off, so a test changes just the setting it is about. Most checks go
 * through paint(), which also holds the table buffer and the background cache to the same picture.
 * Other tests call the painter directly for pictures drawn once, for previews and for a custom
 * picture whose file is gone.
 */
#include "view/background_painter.h"
#include "view/shared_bitmaps.h"

#include "platform/display.h"
#include "platform/ini_file.h"

#include "view_fixture.h"

#include <fstream>

using namespace platform;

namespace {

class BackgroundPainter : public ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        // The depth is forced because the default green and the fade both depend on it; tests that
        // need 256 colours lower it to 8 themselves.
        setDisplayBitsPerPixel(32);
        TableBuffer.setSize(60, 40);
        BackgroundCache.setSize(60, 40);
        fnSetSetting(Setting::Background_def, "N");
        fnSetSetting(Setting::Customized_Background, "N");
        fnSetSetting(Setting::Background_bmp, "0");
        // Colours are decimal numbers with red in the lowest byte: 255 is 0x0000FF, clRed, and the
        // 65280 used below is 0x00FF00, clLime.
        fnSetSetting(Setting::Background_Col, "255");
        fnSetSetting(Setting::Background_Fixed_Col, "0");
        fnSetSetting(Setting::Fade_Background, "N");
    }
    void TearDown() override {
        // The forced depth is not part of the fixture object and would otherwise carry over into
        // later tests.
        setDisplayBitsPerPixel(0);
        ViewFixture::TearDown();
    }
    // Paints from the current settings and returns the pixel at the middle of the 60 x 40 table.
    // The cache must match, since card drawing takes its bottom corners from it.
    TColor paint() {
        fnPaintBackgroundFromSettings(TableBuffer);
        EXPECT_EQ(TableBuffer.pixel(30, 20), BackgroundCache.pixel(30, 20));
        return TableBuffer.pixel(30, 20);
    }
};

} // namespace

TEST_F(BackgroundPainter, KindsChosenFromTheSettings) {
    EXPECT_EQ(paint(), clRed) << "plain colour";
    fnSetSetting(Setting::Background_Fixed_Col, "65280");
    EXPECT_EQ(paint(), clLime) << "a positive fixed colour replaces the colour";
    writeImage("B012", 8, 8, clBlue);
    fnSetSetting(Setting::Background_bmp, "12");
    EXPECT_EQ(paint(), clBlue) << "numbered picture, tiled";
    EXPECT_EQ(TableBuffer.pixel(59, 39), clBlue);
    fnSetSetting(Setting::Background_def, "Y");
    EXPECT_EQ(paint(), TColor(0x6000)) << "the default wins over everything";
    setDisplayBitsPerPixel(8);
    EXPECT_EQ(paint(), TColor(0x8000)) << "a brighter green on 256 colours";
}

TEST_F(BackgroundPainter, SettingsThatAreNoNumbersGiveTheDefault) {
    fnSetSetting(Setting::Background_bmp, "x1");
    EXPECT_EQ(paint(), TColor(0x6000));
    fnSetSetting(Setting::Background_bmp, "0");
    fnSetSetting(Setting::Background_Col, "red");
    EXPECT_EQ(paint(), TColor(0x6000));
    fnSetSetting(Setting::Background_bmp, "-4");
    EXPECT_EQ(paint(), TColor(0x6000));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(BackgroundPainter, FadeOnlyWithManyColours) {
    fnSetSetting(Setting::Fade_Background, "Y");
    fnPaintBackgroundFromSettings(TableBuffer);
    // Row 39 is the last of 40, so the red of 255 has nearly run out there, while row 0 still has
    // almost all of it.
    EXPECT_LT(redOf(TableBuffer.pixel(10, 39)), 16) << "fades to black at the bottom";
    EXPECT_GT(redOf(TableBuffer.pixel(10, 0)), 240);
    setDisplayBitsPerPixel(8);
    fnPaintBackgroundFromSettings(TableBuffer);
    EXPECT_EQ(TableBuffer.pixel(10, 39), clRed);
}

TEST_F(BackgroundPainter, LargePictureDrawnOnceAndPreviewLeavesTheCache) {
    writeImage("B500", 10, 10, clBlue);
    TableBuffer.fillRect(TableBuffer.rect(), clWhite);
    // Picture 500 is drawn once, where number 12 above was tiled: its 10 x 10 pixels cover (5, 5)
    // but leave (20, 20) white.
    fnPaintBackground(TableBuffer, 500, 0, 0, false);
    EXPECT_EQ(TableBuffer.pixel(5, 5), clBlue);
    EXPECT_EQ(TableBuffer.pixel(20, 20), clWhite) << "the rest stays as it was";

    BackgroundCache.fillRect(BackgroundCache.rect(), clWhite);
    Bitmap sample(30, 30);
    // With the last argument true the sample turns red and the cache keeps its white, so a preview
    // cannot change what later redraws of the table use.
    fnPaintBackground(sample, 1, clRed, 0, true);
    EXPECT_EQ(sample.pixel(3, 3), clRed);
    EXPECT_EQ(BackgroundCache.pixel(3, 3), clWhite);

    fnPaintBackground(TableBuffer, 501, 0, 0, false);
    EXPECT_EQ(boxes.size(), 1u) << "a missing large picture is reported, not fatal";
}

TEST_F(BackgroundPainter, MissingCustomPictureFallsBackOnce) {
    {
        IniFile ini(settingsFilePath());
        ini.writeString("Preference", "Customized_Background", folder + "gone.bmp");
    }
    fnSetSetting(Setting::Customized_Background, "Y");
    EXPECT_EQ(paint(), TColor(0x6000));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Customized background image not found: " + folder + "gone.bmp");
    IniFile ini(settingsFilePath());
    EXPECT_EQ(ini.readString("Preference", "Customized_Background", "?"), "");
    EXPECT_EQ(ini.readString("Preference", "Background_def", "?"), "Y");
    paint();
    EXPECT_EQ(boxes.size(), 1u) << "the next redraw shows no notice";

    writeImage("mine", 6, 6, clBlue);
    ini.writeString("Preference", "Customized_Background", "mine");
    // The fallback switched the default on, and the default wins over a custom picture, so both
    // settings have to be set again before the new name can show.
    fnSetSetting(Setting::Background_def, "N");
    fnSetSetting(Setting::Customized_Background, "Y");
    EXPECT_EQ(paint(), clBlue) << "a name without a folder is looked for in Images/";
}
