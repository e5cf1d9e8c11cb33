#pragma once
// The house banners of our stand-in ad library: the program's own tips and offers, painted
// into the banner's canvas at any size.

#include "shell/banrix/banrix_api.h"

namespace banrix {

int houseBannerCount();
// Paints banner number index (taken modulo the count) over the whole canvas.
void paintHouseBanner(int index, const Canvas& canvas);

} // namespace banrix
