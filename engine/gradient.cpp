/*
 * Paints a vertical colour change as 256 stacked bands, from the bottom edge upwards.
 */
#include "engine/gradient.h"

#include "platform/display.h"

void fnFillGradient(platform::Bitmap& canvas, const platform::Rect& rect,
                    platform::TColor topColour, platform::TColor bottomColour) {
    using namespace platform;
    TColor top = colorToRGB(topColour);
    int deltaRed = redOf(top) - redOf(bottomColour);
    int deltaGreen = greenOf(top) - greenOf(bottomColour);
    int deltaBlue = blueOf(top) - blueOf(bottomColour);
    int height = rect.bottom - rect.top;
    for (int i = 0; i <= 255; ++i) {
        // Each band's top is the next one's bottom, so no gap opens; a height of 512 gives bands
        // of 2, and below 256 some are empty.
        Rect band{rect.left, rect.bottom - mulDiv(i + 1, height, 256), rect.right,
                  rect.bottom - mulDiv(i, height, 256)};
        if (i == 255)
            band.top = rect.top;
        // Step 255 of 256 is the last, so the top band stops just short of topColour.
        canvas.fillRect(band, rgbColor(redOf(bottomColour) + mulDiv(i, deltaRed, 256),
                                       greenOf(bottomColour) + mulDiv(i, deltaGreen, 256),
                                       blueOf(bottomColour) + mulDiv(i, deltaBlue, 256)));
    }
}
