/*
 * Checks the bytes of a BMP, JPEG or PNG by hand and passes them to QImageReader once the check
 * holds. checkPicture caps the file size and picks the checker for the format; the checker walks
 * the headers, gives up at the first thing that does not hold, and reports the stated width and
 * height. readPicture then decodes and compares the result with that size. The small byte readers
 * do no bounds checking, so the code calling them has to prove the range first, which is why the
 * order of the tests matters.
 */
#include "platform/picture_reader.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include <zlib.h>

#include <algorithm>
#include <cstdlib>

namespace platform {

namespace {

// A progressive JPEG decodes every scan over the whole picture; a few dozen is the most a real
// file has.
constexpr int kMaxJpegScans = 100;

// Little-endian, at most four bytes: 36 04 00 00 gives 0x436, or 1078. The caller must know that
// at + count lies within the text.
std::uint32_t le(const std::string& b, std::size_t at, int count) {
    std::uint32_t value = 0;
    // The last byte is the most significant, so it is shifted in first.
    for (int i = count - 1; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
    return value;
}

// Big-endian, as JPEG and PNG store numbers: 01 00 gives 256. The same precondition as for le.
std::uint32_t be(const std::string& b, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i)
        value = value << 8 | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
    return value;
}

// Plain char may be signed, and 0xFF would then compare as -1, hence the cast.
unsigned char byteAt(const std::string& b, std::size_t at) {
    return static_cast<unsigned char>(b[at]);
}

// The sides are tested before the product, which therefore stays small. 16384 x 1024 x 4 is
// exactly 64 MiB and passes; one more row fails.
bool withinLimits(std::uint64_t width, std::uint64_t height) {
    return width >= 1 && height >= 1 && width <= kMaxPictureSide && height <= kMaxPictureSide &&
           width * height * 4 <= kMaxPictureBytes;
}

// A Windows bitmap: file header, one of the known info headers, palette and masks inside the
// file, and for uncompressed pixels every row inside the file.
bool checkBmp(const std::string& b, int& width, int& height) {
    const std::uint64_t size = b.size();
    // 26 is the file header (14) plus the shortest info header (12), so the reads up to the core
    // branch's last field stay inside.
    if (size < 26 || b.compare(0, 2, "BM") != 0)
        return false;
    // Held in 64 bits so that sums such as 14 + infoSize cannot wrap.
    const std::uint64_t pixelOffset = le(b, 10, 4);
    const std::uint64_t infoSize = le(b, 14, 4);
    const bool core = infoSize == 12;
    if (!(core || infoSize == 40 || infoSize == 52 || infoSize == 56 || infoSize == 64 ||
          infoSize == 108 || infoSize == 124) ||
        14 + infoSize > size)
        return false;
    std::int64_t w, h;
    std::uint32_t planes, bits, compression = 0, colorsUsed = 0;
    if (core) {
        w = le(b, 18, 2);
        h = le(b, 20, 2);
        planes = le(b, 22, 2);
        bits = le(b, 24, 2);
    } else {
        // Signed here: a negative height means that the rows are stored from the top down.
        w = static_cast<std::int32_t>(le(b, 18, 4));
        h = static_cast<std::int32_t>(le(b, 22, 4));
        planes = le(b, 26, 2);
        bits = le(b, 28, 2);
        compression = le(b, 30, 4);
        colorsUsed = le(b, 46, 4);
    }
    const bool topDown = h < 0;
    // Taken in 64 bits, so even -2147483648 has an absolute value; withinLimits then refuses it.
    const std::uint64_t rows = static_cast<std::uint64_t>(std::llabs(h));
    if (planes != 1 ||
        !withinLimits(static_cast<std::uint64_t>(std::max<std::int64_t>(w, 0)), rows))
        return false;
    switch (bits) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
        break;
    default:
        return false;
    }
    // 0 plain, 1 and 2 run-length coded (bottom-up only), 3 plain with colour masks.
    const bool plain = compression == 0 || compression == 3;
    if (!(compression == 0 || (compression == 1 && bits == 8 && !topDown) ||
          (compression == 2 && bits == 4 && !topDown) ||
          (compression == 3 && (bits == 16 || bits == 32))))
        return false;
    std::uint64_t headerEnd = 14 + infoSize;
    if (compression == 3 && infoSize == 40)
        headerEnd += 12; // the three masks follow the short header
    if (bits <= 8) {
        const std::uint64_t maxColors = 1ull << bits;
        // Zero stands for a full palette: at 8 bits 256 colours of 4 bytes, so with a 40-byte
        // header headerEnd becomes 54 + 1024 = 1078.
        const std::uint64_t colors = colorsUsed ? colorsUsed : maxColors;
        if (colors > maxColors)
            return false;
        headerEnd += colors * (core ? 3 : 4);
    }
    // pixelOffset < size also keeps the subtraction below from wrapping.
    if (headerEnd > size || pixelOffset < 14 + infoSize || pixelOffset >= size)
        return false;
    if (plain) {
        // Rows are padded to four bytes: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32 = 3
        // words, 12 bytes. Run-length data has no fixed row size, so it skips this test.
        const std::uint64_t rowBytes = (static_cast<std::uint64_t>(w) * bits + 31) / 32 * 4;
        if (rowBytes * rows > size - pixelOffset)
            return false;
    }
    width = static_cast<int>(w);
    height = static_cast<int>(rows);
    return true;
}

// C4, C8 and CC lie in the range but are not frame headers (C4 holds Huffman tables, CC arithmetic
// coding conditions).
bool isFrameMarker(unsigned marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Restart markers, start and end of image, and 01 stand alone, with no length field after them.
bool hasNoLength(unsigned marker) {
    return (marker >= 0xD0 && marker <= 0xD9) || marker == 0x01;
}

// A JPEG file: the segments up to the first scan each inside the file, one frame header with a
// size within the limits, and no more scans than a real file has. The coded data is left to the
// decoder, which refuses or patches damage there.
bool checkJpeg(const std::string& b, int& width, int& height) {
    const std::size_t size = b.size();
    if (size < 4 || byteAt(b, 0) != 0xFF || byteAt(b, 1) != 0xD8)
        return false;
    std::size_t at = 2;
    bool haveFrame = false;
    for (;;) {
        // Four bytes cover the marker and its length field. At the top of this loop, at must stand
        // on a 0xFF.
        if (at + 4 > size || byteAt(b, at) != 0xFF)
            return false;
        const unsigned marker = byteAt(b, at + 1);
        if (marker == 0xFF) {
            ++at; // fill byte
            continue;
        }
        if (hasNoLength(marker))
            return false;
        // The length counts its own two bytes but not the marker, so the segment ends at at + 2 +
        // length.
        const std::size_t length = be(b, at + 2, 2);
        if (length < 2 || length > size - at - 2)
            return false;
        if (isFrameMarker(marker)) {
            // A length of 8 puts the component count at at + 9 inside the segment, so it can be
            // read before the full length test below (17 for three components).
            if (haveFrame || length < 8)
                return false;
            const unsigned components = byteAt(b, at + 9);
            height = static_cast<int>(be(b, at + 5, 2));
            width = static_cast<int>(be(b, at + 7, 2));
            if (components < 1 || components > 4 || length < 8 + 3 * components ||
                !withinLimits(static_cast<std::uint64_t>(width),
                              static_cast<std::uint64_t>(height)))
                return false;
            haveFrame = true;
        }
        // After a scan header this leaves at on the first byte of coded data, where the second
        // loop starts.
        at += 2 + length;
        if (marker == 0xDA) {
            if (!haveFrame)
                return false;
            break;
        }
    }
    // In coded data 0xFF is followed by 0x00, a restart marker or more 0xFF; anything else is a
    // marker.
    int scans = 1;
    for (; at + 1 < size; ++at) {
        if (byteAt(b, at) != 0xFF)
            continue;
        const unsigned marker = byteAt(b, at + 1);
        if (marker == 0x00 || marker == 0xFF || (marker >= 0xD0 && marker <= 0xD7))
            continue;
        if (marker == 0xD9)
            break;
        // The first scan is already counted, so 100 scans pass and the next one is refused.
        if (marker == 0xDA && ++scans > kMaxJpegScans)
            return false;
        if (hasNoLength(marker))
            continue;
        if (at + 4 > size)
            return false;
        const std::size_t length = be(b, at + 2, 2);
        if (length < 2 || length > size - at - 2)
            return false;
        // With the loop's own step this moves 2 + length, past the whole segment, so that bytes
        // inside a table are not taken for markers.
        at += 1 + length;
    }
    return true;
}

// Type 3 is a palette index, which has no 16-bit form; types 2, 4 and 6 hold several samples per
// pixel and allow 8 or 16 bits each.
bool validPngDepth(unsigned colorType, unsigned depth) {
    switch (colorType) {
    case 0:
        return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case 3:
        return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case 2:
    case 4:
    case 6:
        return depth == 8 || depth == 16;
    default:
        return false;
    }
}

// A PNG file: its signature, a header chunk first with a size within the limits, every chunk
// inside the file with its checksum right, image data, and the end chunk.
bool checkPng(const std::string& b, int& width, int& height) {
    static const char signature[] = "\x89PNG\r\n\x1a\n";
    const std::size_t size = b.size();
    // 25 is a whole header chunk: length 4, type 4, data 13, checksum 4.
    if (size < 8 + 25 || b.compare(0, 8, signature, 8) != 0)
        return false;
    std::size_t at = 8;
    bool haveData = false;
    for (int chunk = 0;; ++chunk) {
        // An empty chunk takes 12 bytes. Passing this test keeps size - at - 12 from wrapping, and
        // each round moves on by at least 12, so the loop ends.
        if (at + 12 > size)
            return false;
        const std::size_t length = be(b, at, 4);
        if (length > 0x7FFFFFFFu || length > size - at - 12)
            return false;
        const std::string type = b.substr(at + 4, 4);
        const auto* typeAndData = reinterpret_cast<const Bytef*>(b.data() + at + 4);
        // The checksum covers the type and the data but not the length field, hence length + 4
        // bytes from at + 4.
        if (crc32(0, typeAndData, static_cast<uInt>(length + 4)) != be(b, at + 8 + length, 4))
            return false;
        if (chunk == 0) {
            if (type != "IHDR" || length != 13)
                return false;
            // Clamped so that a huge value does not turn negative as an int; withinLimits refuses
            // the clamped value.
            width = static_cast<int>(std::min<std::uint32_t>(be(b, at + 8, 4), 0x7FFFFFFF));
            height = static_cast<int>(std::min<std::uint32_t>(be(b, at + 12, 4), 0x7FFFFFFF));
            const unsigned depth = byteAt(b, at + 16);
            const unsigned colorType = byteAt(b, at + 17);
            // Bytes 18 to 20 are the compression and filter methods, where 0 is the one value
            // defined, and interlacing, 0 or 1.
            if (!withinLimits(static_cast<std::uint64_t>(width),
                              static_cast<std::uint64_t>(height)) ||
                !validPngDepth(colorType, depth) || byteAt(b, at + 18) != 0 ||
                byteAt(b, at + 19) != 0 || byteAt(b, at + 20) > 1)
                return false;
        } else if (type == "IHDR") {
            return false;
        }
        haveData = haveData || type == "IDAT";
        at += 12 + length;
        // The one way to succeed; bytes after the end chunk are not looked at.
        if (type == "IEND")
            return haveData;
    }
}

const char* formatName(PictureFormat format) {
    switch (format) {
    case PictureFormat::Bmp:
        return "BMP";
    case PictureFormat::Jpeg:
        return "JPEG";
    case PictureFormat::Png:
        break;
    }
    return "PNG";
}

} // namespace

std::optional<PictureFormat> pictureFormatOfName(const std::string& path) {
    const std::size_t dot = path.rfind('.');
    // A slash after the last dot means that the dot belongs to a folder: "a.bmp/readme" has no
    // format.
    if (dot == std::string::npos || path.find('/', dot) != std::string::npos)
        return std::nullopt;
    std::string extension = path.substr(dot + 1);
    for (char& c : extension)
        c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
    if (extension == "bmp")
        return PictureFormat::Bmp;
    if (extension == "jpg" || extension == "jpeg")
        return PictureFormat::Jpeg;
    return std::nullopt;
}

// The size may have been written even when the result is false, so use it only after true.
bool checkPicture(const std::string& bytes, PictureFormat format, int& width, int& height) {
    if (bytes.size() > kMaxPictureFileBytes)
        return false;
    switch (format) {
    case PictureFormat::Bmp:
        return checkBmp(bytes, width, height);
    case PictureFormat::Jpeg:
        return checkJpeg(bytes, width, height);
    case PictureFormat::Png:
        return checkPng(bytes, width, height);
    }
    return false;
}

QImage readPicture(const std::string& bytes, PictureFormat format) {
    int width = 0;
    int height = 0;
    if (!checkPicture(bytes, format, width, height))
        return {};
    // Wraps the bytes without copying them; they must outlive the buffer and the reader, which are
    // local here.
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, formatName(format));
    // Without this the reader could choose a decoder by content, and the bytes would reach one
    // whose format was not checked.
    reader.setAutoDetectImageFormat(false);
    // The limit is given in megabytes: 64.
    reader.setAllocationLimit(static_cast<int>(kMaxPictureBytes >> 20));
    const QImage image = reader.read();
    // A decoder that arrives at another size has read the file differently from the check, so its
    // picture is dropped.
    if (image.isNull() || image.width() != width || image.height() != height)
        return {};
    return image;
}

} // namespace platform
