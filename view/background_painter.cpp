/*
 * Paints the table background on the given canvas and, unless previewing, also in BackgroundCache,
 * from which fnCopyBackgroundTo later wipes a canvas. The cache therefore has to be painted before
 * it is copied. fnPaintBackgroundFromSettings turns the player's settings into a kind and colours
 * for fnPaintBackground. If the player's own picture fails to load, the settings are switched to
 * the default and the painting starts again from them.
 */
#include "view/background_painter.h"

#include "engine/gradient.h"
#include "engine/settings_record.h"
#include "engine/text_utils.h"
#include "engine/utilities.h"
#include "view/card_images.h"
#include "view/shared_bitmaps.h"

#include "platform/display.h"
#include "platform/files.h"
#include "platform/ini_file.h"

namespace {

using platform::Bitmap;
using platform::Rect;
using platform::TColor;

bool manyColours() {
    return fnDisplayColorCount() > 256;
}

void fillPlain(Bitmap& canvas, TColor colour, int width, int height) {
    Rect area{0, 0, width + 1, height + 1};
    canvas.fillRect(area, platform::colorToRGB(colour));
    // The scroll bar never shows, so the fade reaches one row past the buffer.
    if (fnGetSetting(Setting::Fade_Background) == "Y" && manyColours())
        fnFillGradient(canvas, {0, 0, width + 1, height + 1}, colour, platform::clBlack);
}

// The player's picture is gone or unreadable: say so once, fall back to the default green and
// forget the picture, in memory and in the settings file.
void dropCustomBackground(Bitmap& canvas, const std::string& name) {
    fnShowInfo("Customized background image not found: " + name);
    // The settings must change before the repaint below: Background_def is tested first there, so
    // the second attempt takes the default green instead of failing on the same picture again.
    fnSetSetting(Setting::Customized_Background, "N");
    fnSetSetting(Setting::Background_def, "Y");
    platform::IniFile ini(settingsFilePath());
    ini.writeString("Preference", "Customized_Background", "");
    ini.writeString("Preference", "Background_Def", "Y");
    fnPaintBackgroundFromSettings(canvas);
}

} // namespace

void fnPaintBackground(Bitmap& canvas, int kind, TColor colour, TColor fixedColour, bool preview) {
    // Sizes come from the table buffer, whatever the size of canvas.
    const int width = TableBuffer.width();
    const int height = TableBuffer.height();
    if (kind == 0) {
        TColor green = manyColours() ? 0x6000 : 0x8000;
        if (!preview)
            BackgroundCache.fillRect({0, 0, width + 1, height + 1}, green);
        canvas.fillRect({0, 0, width + 1, height + 1}, green);
        return;
    }
    if (kind == 1 || fixedColour != 0) {
        // A fixed colour above zero wins; zero, or one with the top bit set, which turns negative
        // as a signed number, leaves the choice to colour.
        TColor chosen = static_cast<std::int32_t>(fixedColour) > 0 ? fixedColour : colour;
        fillPlain(canvas, chosen, width, height);
        if (!preview)
            fillPlain(BackgroundCache, chosen, width, height);
        return;
    }
    if (kind == 2) {
        std::string name = platform::IniFile(settingsFilePath())
                               .readString("Preference", "Customized_Background", "");
        const std::string path = imageFilePath(name);
        Bitmap picture;
        // Loading is the last test, so picture is filled once the whole condition is false.
        if (name.empty() || !platform::fileExists(path) || !picture.loadFromFile(path)) {
            dropCustomBackground(canvas, name);
            return;
        }
        fnTileBitmap(canvas, width, height, "", picture);
        if (!preview)
            fnTileBitmap(BackgroundCache, width, height, "", picture);
        return;
    }
    const std::string name = "B" + fnIntToDigits(kind, 3);
    // Numbers up to 499 are tiled; higher ones go to fnDrawImageFile, and the cache then follows
    // only if drawing on the canvas reported success and this is no preview.
    if (kind <= 499) {
        int w = preview ? width : width + 1;
        int h = preview ? height : height + 1;
        // The picture is read once and tiled onto both surfaces.
        Bitmap picture;
        fnLoadImageFile(picture, name);
        fnTileBitmap(canvas, w, h, "", picture);
        if (!preview)
            fnTileBitmap(BackgroundCache, w, h, "", picture);
    } else if (fnDrawImageFile(canvas, name) && !preview) {
        fnDrawImageFile(BackgroundCache, name);
    }
}

void fnPaintBackgroundFromSettings(Bitmap& canvas) {
    // The first setting that applies decides. Picture 324 goes on as kind 324; number 0 means a
    // plain colour, which needs both colour settings to parse. A value that cannot be read ends in
    // the default green.
    int number = 0;
    int colour = 0;
    int fixedColour = 0;
    if (fnGetSetting(Setting::Background_def) == "Y") {
        fnPaintBackground(canvas, 0, 0, 0, false);
    } else if (fnGetSetting(Setting::Customized_Background) == "Y") {
        fnPaintBackground(canvas, 2, 0, 0, false);
    } else if (!platform::parseInteger(fnGetSetting(Setting::Background_bmp), number) ||
               number < 0 || number > 999) {
        fnPaintBackground(canvas, 0, 0, 0, false); // no picture number: the default background
    } else if (number != 0) {
        fnPaintBackground(canvas, number, 0, 0, false);
    } else if (platform::parseInteger(fnGetSetting(Setting::Background_Col), colour) &&
               platform::parseInteger(fnGetSetting(Setting::Background_Fixed_Col), fixedColour)) {
        fnPaintBackground(canvas, 1, static_cast<TColor>(colour), static_cast<TColor>(fixedColour),
                          false);
    } else {
        fnPaintBackground(canvas, 0, 0, 0, false);
    }
}

void fnCopyBackgroundTo(Bitmap& canvas) {
    platform::ScreenSize screen = platform::screenSize();
    canvas.copyFrom(0, 0, screen.width, screen.height, BackgroundCache, 0, 0);
}
