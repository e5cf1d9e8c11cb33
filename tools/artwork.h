#pragma once
// Everything the generators make, by the name the program loads it under.

#include <QImage>
#include <QPoint>

#include <cstdint>
#include <string>
#include <vector>

namespace tools {

struct NamedImage {
    std::string name;
    QImage image;
};

struct NamedCursor {
    std::string name;
    QImage image; // ARGB32, transparent around the shape
    QPoint hotSpot;
};

struct NamedSound {
    std::string fileName;
    std::vector<std::int16_t> samples;
};

constexpr int kSampleRate = 44100;

// The named bitmaps of the resource library.
std::vector<NamedImage> resourceBitmaps();
// The cursors of the resource library.
std::vector<NamedCursor> resourceCursors();
// The picture files of "Images/" (names without ".bmp").
std::vector<NamedImage> imageFiles();
// The wave files of "SOUNDS/", by file name.
std::vector<NamedSound> soundFiles();

} // namespace tools
