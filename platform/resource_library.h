#pragma once
// The resource library: a binary resource bundle of named bitmaps and cursors beside the
// program. Bitmaps live under bitmaps/<name>, cursors under cursors/<name> (a PNG) with their hot
// spot in cursors/<name>.hotspot ("x y").

#include <QCursor>
#include <QImage>

#include <string>
#include <vector>

namespace platform {

// Registers the bundle at path; false when it is missing or not a bundle. Loading another one
// frees the first.
bool loadResourceLibrary(const std::string& path);
void freeResourceLibrary();
bool resourceLibraryLoaded();

// The bitmap of that name; an empty image, silently, when the name is missing.
QImage loadResourceImage(const std::string& name);
// The cursor of that name with its hot spot; the arrow cursor when the name is missing.
QCursor loadResourceCursor(const std::string& name);

std::vector<std::string> resourceBitmapNames();
std::vector<std::string> resourceCursorNames();

} // namespace platform
