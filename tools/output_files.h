#pragma once
// Writing the generated pictures and sounds: Windows bitmap files and 16-bit PCM wave files.

#include <QImage>

#include <cstdint>
#include <string>
#include <vector>

namespace tools {

// Writes the picture as an uncompressed 24-bit Windows bitmap; false when the file cannot be
// written.
bool writeBitmapFile(const QImage& image, const std::string& path);

// The bytes of a 24-bit Windows bitmap of the picture.
std::string bitmapFileBytes(const QImage& image);

// Writes mono 16-bit PCM samples as a wave file at the given rate.
bool writeWaveFile(const std::vector<std::int16_t>& samples, int sampleRate,
                   const std::string& path);

// Writes bytes to a file, creating its folder; false on failure.
bool writeBytes(const std::string& bytes, const std::string& path);

} // namespace tools
