/*
 * Builds bitmap and wave files as byte strings in memory and writes them out. The headers and
 * samples go through putLe, which fixes the byte order whatever the machine's own is, and both
 * file kinds end in writeBytes, the one place that touches the disk. Sizes are worked out before
 * the header is built, because they stand in front of the data.
 */
#include "tools/output_files.h"

#include <filesystem>
#include <fstream>

namespace tools {

namespace {

// Lowest byte first: the value 54 in 4 bytes becomes 36 00 00 00 in hexadecimal.
void putLe(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(char((value >> (8 * i)) & 0xFF));
    }
}

} // namespace

bool writeBytes(const std::string& bytes, const std::string& path) {
    std::filesystem::path file(path);
    std::error_code error;
    // A bare file name has no folder to create. An error from creating one is not reported here;
    // the stream then fails to open, and the result is false.
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path(), error);
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    return bool(out);
}

std::string bitmapFileBytes(const QImage& image) {
    // The conversion guarantees 32-bit pixels, which the cast to QRgb below relies on.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const int width = rgb.width();
    const int height = rgb.height();
    // Bitmap rows are padded to a multiple of 4 bytes: width 18 gives 54, rounded up to 56, while
    // width 48 gives 144 and needs no padding.
    const int rowBytes = (width * 3 + 3) & ~3;
    const std::uint32_t pixelBytes = std::uint32_t(rowBytes) * std::uint32_t(height);

    std::string out;
    out.reserve(54 + pixelBytes);
    out += "BM";
    // 54 is the 14-byte file header plus the 40-byte info header, and so also the offset of the
    // pixels.
    putLe(out, 54 + pixelBytes, 4);
    putLe(out, 0, 4);
    putLe(out, 54, 4);
    putLe(out, 40, 4); // BITMAPINFOHEADER
    putLe(out, std::uint32_t(width), 4);
    putLe(out, std::uint32_t(height), 4); // positive: rows stored bottom-up
    putLe(out, 1, 2);
    putLe(out, 24, 2);
    putLe(out, 0, 4); // no compression
    putLe(out, pixelBytes, 4);
    putLe(out, 2835, 4); // 72 dpi
    putLe(out, 2835, 4);
    putLe(out, 0, 4);
    putLe(out, 0, 4);
    for (int y = height - 1; y >= 0; --y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            out.push_back(char(qBlue(line[x])));
            out.push_back(char(qGreen(line[x])));
            out.push_back(char(qRed(line[x])));
        }
        for (int pad = width * 3; pad < rowBytes; ++pad) {
            out.push_back(0);
        }
    }
    return out;
}

bool writeBitmapFile(const QImage& image, const std::string& path) {
    return writeBytes(bitmapFileBytes(image), path);
}

bool writeWaveFile(const std::vector<std::int16_t>& samples, int sampleRate,
                   const std::string& path) {
    const std::uint32_t dataBytes = std::uint32_t(samples.size() * 2);
    std::string out;
    out += "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 44 bytes of header less 8 is 36.
    putLe(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    putLe(out, 16, 4);
    putLe(out, 1, 2); // PCM
    putLe(out, 1, 2); // mono
    putLe(out, std::uint32_t(sampleRate), 4);
    // Bytes per second, at 2 bytes for each mono sample.
    putLe(out, std::uint32_t(sampleRate * 2), 4);
    putLe(out, 2, 2);
    putLe(out, 16, 2);
    out += "data";
    putLe(out, dataBytes, 4);
    for (std::int16_t sample : samples) {
        putLe(out, std::uint16_t(sample), 2);
    }
    return writeBytes(out, path);
}

} // namespace tools
