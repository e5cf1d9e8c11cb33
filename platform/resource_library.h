#pragma once
// The resource library "VEL.RGF": a bundle of named bitmaps and cursors, loaded once by the
// main window and freed when it closes. Names match without regard to case, as resource names
// always have.

#include <QCursor>
#include <QImage>

#include <string>
#include <vector>

namespace platform {

// Registers the bundle at path; false, exactly as for a missing file, when the file cannot be
// read or is not a sound resource bundle (checkResourceBundle in resource_bundle_check.h). A
// library already loaded is freed first.
bool loadResourceLibrary(const std::string& path);
// Starts reading and checking the bundle at path on a thread of its own, so that the next
// loadResourceLibrary of that path finds the work done (or waits for the rest of it) and the
// start-up draws its first window meanwhile. The bytes registered are still the very bytes
// that passed the check; a load of another path reads that path as usual.
void prefetchResourceLibrary(const std::string& path);
// Unregisters the loaded bundle; nothing when none is loaded.
void freeResourceLibrary();
bool resourceLibraryLoaded();

// The bitmap of that name as an RGB32 picture; an empty picture, silently, when the library
// is not loaded, lacks the name or holds a damaged picture under it.
QImage loadResourceImage(const std::string& name);
// Whether the library holds a bitmap of that name.
bool resourceImageExists(const std::string& name);
// The cursor of that name with its hot spot; the arrow cursor when it is missing or damaged.
QCursor loadResourceCursor(const std::string& name);
// Whether the library holds a cursor of that name.
bool resourceCursorExists(const std::string& name);

// Names of every bitmap and every cursor of the loaded library, sorted.
std::vector<std::string> resourceImageNames();
std::vector<std::string> resourceCursorNames();

} // namespace platform
