#pragma once
// The pictures the table is drawn from and the two table buffers; they live from start-up to
// shutdown.

#include "platform/surface.h"

#include <array>

// Card faces: entries 0..51 are codes 1..52, entry 52 the joker.
extern std::array<platform::Bitmap, 53> CardBitmaps;
extern platform::Bitmap CardBackBitmap;

// Empty-pile and base-card markers in load order.
enum PileMarker {
    pmTableau004,
    pmWaste,
    pm022,
    pm005,
    pm008,
    pmFoundation004,
    pm010,
    pm012,
    pm013, // 013..020 follow in order
    pm020 = pm013 + 7,
    pm006,
    pm003,
    pm011,
    pmTableau,
    pm001,
    pm009,
    kPileMarkerCount
};
extern std::array<platform::Bitmap, kPileMarkerCount> PileMarkerBitmaps;

// Shadows of a lifted card (white is transparent) and the stack edges of stock-group piles
// (pure blue is transparent).
extern std::array<platform::Bitmap, 2> ShadowBitmaps;
extern std::array<platform::Bitmap, 2> StackEdgeBitmaps;
inline constexpr platform::TColor kShadowKeyColor = platform::clWhite;
inline constexpr platform::TColor kStackEdgeKeyColor = platform::clBlue;

extern platform::Bitmap DragBitmap;

// The whole table off screen, and the painted background alone; screen size + 30 each way.
extern platform::Bitmap TableBuffer;
extern platform::Bitmap BackgroundCache;

// Creates (all empty, the drag image 100 x 200) or frees every shared picture.
void fnManageSharedBitmaps(bool create);
