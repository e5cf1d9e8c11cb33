/*
 * Checks how picture files are recognised, limited and decoded. Two helpers make the input in
 * memory: one builds a bitmap byte by byte, the other lets Qt encode an image. The tests then move
 * from the file name, which decides the format, through readPicture and checkPicture, to
 * Bitmap::loadFromFile, which brings name and contents together.
 */
#include "platform/picture_reader.h"

#include "platform/files.h"
#include "platform/surface.h"

#include "temp_folder.h"
#include "tests/file_damage.h"

#include <gtest/gtest.h>

#include <QBuffer>

#include <cstdint>
#include <optional>

using platform::PictureFormat;

namespace {

// Appends the low bytes of value, lowest first: 62 in 4 bytes becomes 3E 00 00 00.
void putLe(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>(value >> (8 * i) & 0xFF);
}

// A one-bit Windows bitmap of that size, every pixel black.
std::string monoBitmap(int width, int height) {
    // Rows are padded to whole 32-bit units: a width of 3 takes 4 bytes and a width of 33 takes 8.
    const std::uint32_t rowBytes = (std::uint32_t(width) + 31) / 32 * 4;
    const std::uint32_t pixels = rowBytes * std::uint32_t(height);
    std::string out = "BM";
    // The pixels begin at byte 62: 14 bytes of file header, 40 of picture header and 8 for two
    // palette entries.
    putLe(out, 62 + pixels, 4);
    putLe(out, 0, 4);
    putLe(out, 62, 4);
    for (std::uint32_t value : {40u, std::uint32_t(width), std::uint32_t(height)})
        putLe(out, value, 4);
    putLe(out, 1, 2);
    putLe(out, 1, 2);
    for (std::uint32_t value : {0u, pixels, 2835u, 2835u, 2u, 0u})
        putLe(out, value, 4);
    // Palette entry 0 is black and entry 1 white, so the zero bits that follow are black pixels.
    out += std::string("\0\0\0\0\xff\xff\xff\0", 8);
    out.append(pixels, '\0');
    return out;
}

// A failed save is reported, but the test goes on with whatever bytes were written.
std::string encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format));
    return bytes.toStdString();
}

} // namespace

TEST(PictureReader, TheNameSaysTheFormat) {
    struct Case {
        const char* path;
        std::optional<PictureFormat> format;
    };
    // Only the ending of the last path part counts, in either case: ".bmp" in a folder name or
    // before ".gz" gives no format. Neither does ".png", although readPicture can be asked for
    // that format directly.
    for (const Case& c :
         {Case{"/a/B012.bmp", PictureFormat::Bmp}, Case{"DB011.BMP", PictureFormat::Bmp},
          Case{"my.jpg", PictureFormat::Jpeg}, Case{"my.Jpeg", PictureFormat::Jpeg},
          Case{"cursor.png", std::nullopt}, Case{"B012", std::nullopt},
          Case{"/pictures.bmp/B012", std::nullopt}, Case{"x.bmp.gz", std::nullopt}})
        EXPECT_EQ(platform::pictureFormatOfName(c.path), c.format) << c.path;
}

TEST(PictureReader, ReadsWhatQtWritesInEachFormat) {
    QImage colour(7, 5, QImage::Format_ARGB32);
    colour.fill(qRgba(10, 20, 30, 128));
    QImage indexed = colour.convertToFormat(QImage::Format_Indexed8);
    QImage mono = colour.convertToFormat(QImage::Format_Mono);
    struct Case {
        QImage image;
        const char* qtFormat;
        PictureFormat format;
    };
    for (const Case& c :
         {Case{colour, "BMP", PictureFormat::Bmp},
          Case{colour.convertToFormat(QImage::Format_RGB888), "BMP", PictureFormat::Bmp},
          Case{indexed, "BMP", PictureFormat::Bmp}, Case{mono, "BMP", PictureFormat::Bmp},
          Case{colour, "JPEG", PictureFormat::Jpeg}, Case{colour, "PNG", PictureFormat::Png}}) {
        // Only the size is compared, since JPEG is lossy and the formats differ in depth and
        // alpha.
        const QImage read = platform::readPicture(encoded(c.image, c.qtFormat), c.format);
        EXPECT_EQ(read.size(), QSize(7, 5)) << c.qtFormat << " " << c.image.format();
    }
}

TEST(PictureReader, LimitsOfSideAndSize) {
    int width = 0, height = 0;
    // The longest side allowed is 16384, inclusive. The height of 1 keeps the total size far below
    // the other limit.
    EXPECT_TRUE(platform::checkPicture(monoBitmap(16384, 1), PictureFormat::Bmp, width, height));
    EXPECT_EQ(width, 16384);
    EXPECT_FALSE(platform::checkPicture(monoBitmap(16385, 1), PictureFormat::Bmp, width, height));
    // 4096 x 4096 pixels are 64 MiB as the program holds them; one row more is too much.
    EXPECT_TRUE(platform::checkPicture(monoBitmap(4096, 4096), PictureFormat::Bmp, width, height));
    // The limit is on the decoded size: 4096 * 4097 * 4 bytes is 16384 over 64 MiB, although the
    // one-bit file takes only about 2 MiB.
    EXPECT_FALSE(platform::checkPicture(monoBitmap(4096, 4097), PictureFormat::Bmp, width, height));
    EXPECT_EQ(platform::readPicture(monoBitmap(300, 2), PictureFormat::Bmp).size(), QSize(300, 2));
}

TEST(PictureReader, AFileIsReadAsItsNameSaysOrNotAtAll) {
    platform_test::TempFolder folder;
    const std::string jpeg = file_damage::readBytes(file_damage::corpusFolder("real") + "back.jpg");
    const std::string bmp = monoBitmap(3, 2);
    struct Case {
        const char* name;
        const std::string& bytes;
        int width;
    };
    // A width of 0 marks a load that must fail and leave the bitmap empty. The contents are never
    // used to pick another format, so JPEG bytes named .bmp are refused.
    for (const Case& c :
         {Case{"back.jpg", jpeg, 25}, Case{"BACK.JPEG", jpeg, 25}, Case{"back.bmp", jpeg, 0},
          Case{"mono.bmp", bmp, 3}, Case{"mono.jpg", bmp, 0}, Case{"mono.png", bmp, 0},
          Case{"mono", bmp, 0}}) {
        file_damage::writeBytes(folder.file(c.name), c.bytes);
        platform::Bitmap bitmap;
        EXPECT_EQ(bitmap.loadFromFile(folder.file(c.name)), c.width > 0) << c.name;
        EXPECT_EQ(bitmap.width(), c.width) << c.name;
    }
}
