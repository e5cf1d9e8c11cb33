/*
 * Holds the shared pictures and empties them together; creating and freeing differ only in the
 * drag image, so either call drops every picture loaded before it, and a create must come ahead of
 * loading.
 */
#include "view/shared_bitmaps.h"

std::array<platform::Bitmap, 53> CardBitmaps;
platform::Bitmap CardBackBitmap;
std::array<platform::Bitmap, kPileMarkerCount> PileMarkerBitmaps;
std::array<platform::Bitmap, 2> ShadowBitmaps;
std::array<platform::Bitmap, 2> StackEdgeBitmaps;
platform::Bitmap DragBitmap;
platform::Bitmap TableBuffer;
platform::Bitmap BackgroundCache;

void fnManageSharedBitmaps(bool create) {
    CardBackBitmap = {};
    PileMarkerBitmaps.fill({});
    DragBitmap = create ? platform::Bitmap(100, 200) : platform::Bitmap();
    ShadowBitmaps.fill({});
    StackEdgeBitmaps.fill({});
    BackgroundCache = {};
    TableBuffer = {};
    CardBitmaps.fill({});
}
