#pragma once
// Reading pictures from outside: the file's structure is checked by our own code first, so that
// Qt's decoders only see pictures whose headers hold together and whose size is within bounds.

#include <QImage>

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

enum class PictureFormat { Bmp, Jpeg, Png };

// No picture is wider or taller than this, nor larger than kMaxPictureBytes as RGB32 pixels.
inline constexpr int kMaxPictureSide = 16384;
inline constexpr std::uint64_t kMaxPictureBytes = 64ull << 20;
// A picture file larger than this is refused unread.
inline constexpr std::uint64_t kMaxPictureFileBytes = kMaxPictureBytes + (1ull << 20);

// The format a file's name says: ".bmp" BMP, ".jpg" and ".jpeg" JPEG (any case); none else.
std::optional<PictureFormat> pictureFormatOfName(const std::string& path);

// Reads a picture of that format: a null image when the bytes are not a sound picture of it,
// when its sides or pixels exceed the limits, or when the decoder refuses it.
QImage readPicture(const std::string& bytes, PictureFormat format);
// Only the structure check and the size the header states (false when it does not hold).
bool checkPicture(const std::string& bytes, PictureFormat format, int& width, int& height);

} // namespace platform
