#pragma once
// A game's preview picture cut from its drawn table.

#include <QImage>

namespace tools {

inline constexpr int kPreviewWidth = 300;
inline constexpr int kPreviewHeight = 185;

// The part of table (within its first width x height pixels) where it differs from
// background, widened by a margin and to the preview's proportions, scaled to 300 x 185. The
// dialog takes the top-left pixel's colour as transparent, so that pixel gets a colour that no
// other pixel of the picture has.
QImage previewFromTable(const QImage& table, const QImage& background, int width, int height);

} // namespace tools
