#pragma once
// A game's preview picture: a fixed deal of the game, drawn by the program's own table drawing
// and cut to its piles.

#include <QImage>

#include <string>

namespace tools {

inline constexpr int kPreviewWidth = 300;
inline constexpr int kPreviewHeight = 185;

// The part of table (within its first width x height pixels) where it differs from
// background, widened by a margin and to the preview's proportions, scaled to 300 x 185. The
// dialog takes the top-left pixel's colour as transparent, so that pixel gets a colour that no
// other pixel of the picture has.
QImage previewFromTable(const QImage& table, const QImage& background, int width, int height);

// Deals the preview's deal of game from the game data file at the big card size, with the
// card pictures of cardLibrary and the card backs of the program folder, in workFolder, and
// makes its preview; false with a message when a file is missing.
bool drawGamePreview(const std::string& gameData, int game, const std::string& programFolder,
                     const std::string& cardLibrary, const std::string& workFolder, QImage& preview,
                     std::string& error);

} // namespace tools
