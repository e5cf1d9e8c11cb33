// Every platform reader of an outside file against damage: the corpus of damaged files, each
// refused, and thousands of randomly damaged copies of a real file, each refused or read within
// the limits, none crashing or hanging.

#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/picture_reader.h"
#include "platform/resource_bundle_check.h"
#include "platform/resource_library.h"
#include "platform/sound.h"
#include "platform/surface.h"

#include "temp_folder.h"
#include "test_application.h"
#include "tests/file_damage.h"

#include <gtest/gtest.h>

#include <QFile>

#include <map>
#include <random>

using namespace file_damage;

namespace {

// Must end in a slash, since file names are appended to it directly.
const std::string kProgramDir = QUILLBEE_PROGRAM_DIR;

bool withinPictureLimits(const QImage& image) {
    return image.width() <= platform::kMaxPictureSide &&
           image.height() <= platform::kMaxPictureSide &&
           std::uint64_t(image.width()) * std::uint64_t(image.height()) * 4 <=
               platform::kMaxPictureBytes;
}

// Loads the bundle at path and reads every entry in it; false when the load refuses it.
bool loadAndReadEverything(const std::string& path) {
    if (!platform::loadResourceLibrary(path))
        return false;
    for (const std::string& name : platform::resourceImageNames())
        EXPECT_TRUE(withinPictureLimits(platform::loadResourceImage(name))) << name;
    for (const std::string& name : platform::resourceCursorNames()) {
        const QCursor cursor = platform::loadResourceCursor(name);
        // Only a cursor built from a bitmap carries a picture to measure; any other shape is
        // skipped.
        if (cursor.shape() == Qt::BitmapCursor) {
            EXPECT_TRUE(withinPictureLimits(cursor.pixmap().toImage())) << name;
        }
    }
    // Unloads the library so that each copy starts with none loaded. The early return needs no
    // such call, since a refused load leaves nothing loaded.
    platform::freeResourceLibrary();
    return true;
}

} // namespace

TEST(DamagedResourceLibrary, TheCorpusIsRefusedAsAMissingLibraryIs) {
    platform_test::ApplicationScope app;
    platform_test::TempFolder folder;
    for (const CorpusFile& file : corpus("bundle")) {
        std::string fault;
        // The same bytes are tried twice, first in memory, where the check must also name a fault,
        // and then from disk through the loader.
        EXPECT_FALSE(platform::checkResourceBundle(file.bytes, &fault)) << file.name;
        EXPECT_FALSE(fault.empty()) << file.name;
        writeBytes(folder.file("VEL.RGF"), file.bytes);
        EXPECT_FALSE(platform::loadResourceLibrary(folder.file("VEL.RGF"))) << file.name;
        EXPECT_FALSE(platform::resourceLibraryLoaded()) << file.name;
    }
}

TEST(DamagedResourceLibrary, RealBundlesOfEveryFormatVersionPass) {
    // The library hands out cursors and pixmaps, which Qt supports only while a GUI application
    // exists. Being declared first, it is also destroyed last.
    platform_test::ApplicationScope app;
    struct Case {
        std::string path, picture;
        int width;
    };
    for (const Case& c : {Case{kProgramDir + "VEL.RGF", "JOKER_B", 71},
                          Case{corpusFolder("real") + "small.rgf", "CARD", 24},
                          Case{corpusFolder("real") + "small_v2.rgf", "CARD", 24},
                          Case{corpusFolder("real") + "small_v3.rgf", "CARD", 24}}) {
        std::string fault;
        EXPECT_TRUE(platform::checkResourceBundle(readBytes(c.path), &fault))
            << c.path << ": " << fault;
        ASSERT_TRUE(platform::loadResourceLibrary(c.path)) << c.path;
        // The known width shows that an entry really decodes, which a passed check alone would
        // not.
        EXPECT_EQ(platform::loadResourceImage(c.picture).width(), c.width) << c.path;
        platform::freeResourceLibrary();
    }
}

TEST(DamagedResourceLibrary, ALibraryDamagedAfterLoadingReadsAsItWasChecked) {
    platform_test::ApplicationScope app;
    platform_test::TempFolder folder;
    const std::string path = folder.file("VEL.RGF");
    writeBytes(path, readBytes(corpusFolder("real") + "small.rgf"));
    ASSERT_TRUE(platform::loadResourceLibrary(path));
    // The file changes on disk while the library is loaded. The card must still measure 24 x 16
    // and the cursor keep its hot spot, so reads may not go back to the file.
    writeBytes(path, readBytes(corpusFolder("bundle") + "header_only_pointing_outside.rgf"));
    const QImage card = platform::loadResourceImage("CARD");
    EXPECT_EQ(card.width(), 24);
    EXPECT_EQ(card.height(), 16);
    EXPECT_EQ(platform::loadResourceCursor("CUR_A").hotSpot(), QPoint(1, 1));
    // A damaged library loaded over a sound one leaves none loaded.
    EXPECT_FALSE(platform::loadResourceLibrary(path));
    EXPECT_FALSE(platform::resourceLibraryLoaded());
    EXPECT_TRUE(platform::loadResourceImage("CARD").isNull());
}

TEST(DamagedResourceLibrary, RandomDamageIsRefusedOrReadWithinTheLimits) {
    platform_test::ApplicationScope app;
    platform_test::TempFolder folder;
    QuietQtMessages quiet;
    const std::string original = readBytes(corpusFolder("real") + "small.rgf");
    // The constant seed makes every run produce the same copies. Each copy draws on from where the
    // one before stopped, so copy 500 can be reproduced only by generating the 500 before it too.
    std::mt19937 random(1601);
    int loaded = 0;
    for (int i = 0; i < kMutantCount; ++i) {
        const std::string damaged = mutate(original, random);
        writeBytes(folder.file("VEL.RGF"), damaged);
        const bool sound = platform::checkResourceBundle(damaged);
        // The loader must agree with the check in both directions: it may neither accept a bundle
        // the check refuses nor refuse one that passes.
        ASSERT_EQ(loadAndReadEverything(folder.file("VEL.RGF")), sound) << "copy " << i;
        loaded += sound ? 1 : 0;
    }
    // Damage to the payload of an uncompressed entry passes the check; the rest is refused.
    EXPECT_GT(loaded, 0);
    // With 3000 copies, fewer than 1500 may load. The upper bound notices a check that has grown
    // too lax, the lower one a check that refuses everything.
    EXPECT_LT(loaded, kMutantCount / 2);
}

TEST(DamagedPictures, TheCorpusIsRefused) {
    platform_test::ApplicationScope app;
    platform_test::TempFolder folder;
    for (const CorpusFile& file : corpus("picture")) {
        writeBytes(folder.file(file.name), file.bytes);
        // The bitmap starts at 3 x 2 so that a refused load can be seen to leave its old size
        // alone.
        platform::Bitmap bitmap(3, 2);
        EXPECT_FALSE(bitmap.loadFromFile(folder.file(file.name))) << file.name;
        EXPECT_EQ(bitmap.width(), 3) << file.name;
    }
    for (const CorpusFile& file : corpus("cursor"))
        EXPECT_TRUE(platform::readPicture(file.bytes, platform::PictureFormat::Png).isNull())
            << file.name;
}

TEST(DamagedPictures, RandomDamageIsRefusedOrReadWithinTheLimits) {
    platform_test::ApplicationScope app;
    QuietQtMessages quiet;
    ASSERT_TRUE(platform::loadResourceLibrary(kProgramDir + "VEL.RGF"));
    // This path exists in Qt's resource system only while the library is loaded, so the bytes are
    // copied into a string before the library is freed.
    QFile cursor(":/vel/cursors/CUR_ARROW1A");
    ASSERT_TRUE(cursor.open(QIODevice::ReadOnly));
    const std::string cursorBytes = cursor.readAll().toStdString();
    platform::freeResourceLibrary();
    const std::map<platform::PictureFormat, std::string> originals = {
        {platform::PictureFormat::Bmp, readBytes(kProgramDir + "Images/DL011.bmp")},
        {platform::PictureFormat::Jpeg, readBytes(corpusFolder("real") + "back.jpg")},
        {platform::PictureFormat::Png, cursorBytes}};
    // One generator serves all formats, so the copies of a later format depend on the 3000 drawn
    // for each format before it.
    std::mt19937 random(1602);
    for (const auto& [format, original] : originals) {
        // The undamaged picture has to decode first. Otherwise every copy could come back null and
        // still pass the limit check.
        ASSERT_FALSE(platform::readPicture(original, format).isNull()) << int(format);
        int read = 0;
        for (int i = 0; i < kMutantCount; ++i) {
            const QImage image = platform::readPicture(mutate(original, random), format);
            ASSERT_TRUE(withinPictureLimits(image)) << int(format) << " copy " << i;
            read += image.isNull() ? 0 : 1;
        }
        // Any damage to a PNG breaks a checksum; the others often still decode.
        if (format != platform::PictureFormat::Png) {
            EXPECT_GT(read, 0) << int(format);
        }
    }
}

TEST(DamagedSounds, TheCorpusPlaysNothing) {
    // The duration -1 stands for a refused sound, which keeps it apart from a length of 0.
    for (const CorpusFile& file : corpus("sound"))
        EXPECT_EQ(platform::waveDurationMs(file.bytes), -1) << file.name;
}

TEST(DamagedSounds, RandomDamageIsRefusedOrTimedByItsRealData) {
    const std::string original = readBytes(kProgramDir + "SOUNDS/Stock.wav");
    const int length = platform::waveDurationMs(original);
    ASSERT_GT(length, 0);
    const std::string header = original.substr(0, 44);
    std::uint64_t byteRate = 0;
    // A wave header stores its byte rate at offset 28, lowest byte first, so the loop runs from
    // the highest byte down: 44 AC 00 00 gives 0xAC44 = 44100. The cast keeps bytes from 0x80 up
    // from turning negative.
    for (int i = 3; i >= 0; --i)
        byteRate = byteRate << 8 | std::uint8_t(original[28 + std::size_t(i)]);
    std::mt19937 random(1603);
    for (int i = 0; i < kMutantCount; ++i) {
        const std::string damaged = mutate(original, random);
        const int duration = platform::waveDurationMs(damaged);
        ASSERT_GE(duration, -1) << "copy " << i;
        ASSERT_LE(duration, platform::kMaxSoundMs) << "copy " << i;
        // With the header whole, the length is that of the data the copy still holds.
        if (damaged.size() >= 44 && damaged.compare(0, 44, header) == 0) {
            // Bytes added at the end do not lengthen the sound, but lost ones shorten it. At 22050
            // bytes a second, an original of 44144 bytes lasts 2000 ms; a copy cut to 22094 holds
            // 22050 data bytes and lasts 1000 ms, and one grown to 45000 still lasts 2000 ms.
            const std::uint64_t data = std::min<std::uint64_t>(damaged.size(), original.size());
            ASSERT_EQ(duration, int((data - 44) * 1000 / byteRate)) << "copy " << i;
        }
    }
}

TEST(DamagedSettings, TheCorpusReadsWithoutCrashAndSurvivesAWrite) {
    platform_test::TempFolder folder;
    for (const CorpusFile& file : corpus("settings")) {
        const std::string path = folder.file("CFG.DAT");
        writeBytes(path, file.bytes);
        platform::IniFile ini(path);
        // Keeps what the damaged file reads as before the write, so that the comparison below
        // shows whether adding a new section disturbed the others.
        std::map<std::string, std::vector<std::string>> before;
        for (const std::string& section : ini.readSections())
            before[section] = ini.readSectionValues(section);
        ASSERT_TRUE(ini.writeString("Written", "Key", "value")) << file.name;
        EXPECT_EQ(ini.readString("Written", "Key", ""), "value") << file.name;
        for (const auto& [section, values] : before)
            EXPECT_EQ(ini.readSectionValues(section), values)
                << file.name << " [" << section << "]";
    }
}

TEST(DamagedSettings, RandomDamageReadsWithoutCrashAndSurvivesAWrite) {
    platform_test::TempFolder folder;
    const std::string path = folder.file("CFG.DAT");
    const std::string original = readBytes(corpusFolder("real") + "CFG.DAT");
    std::mt19937 random(1604);
    for (int i = 0; i < kMutantCount; ++i) {
        writeBytes(path, mutate(original, random));
        platform::IniFile ini(path);
        std::map<std::string, std::vector<std::string>> before;
        for (const std::string& section : ini.readSections()) {
            before[section] = ini.readSectionValues(section);
            // A section can name no more keys than it has lines.
            ASSERT_LE(ini.readSection(section).size(), before[section].size());
        }
        // Damage may have changed either value, so the results are dropped; the reads only have to
        // return.
        ini.readString("Preference", "Game_name", "");
        ini.readInteger("Parameters", "Run_Exe", 0);
        // Every twentieth copy is written to: the write changes only its own key.
        if (i % 20 != 0)
            continue;
        // 150 of the 3000 copies get this far.
        ASSERT_TRUE(ini.writeInteger("Parameters", "Run_Exe", i)) << "copy " << i;
        // The default of -1 can never equal i, so a key lost in the write fails here.
        ASSERT_EQ(ini.readInteger("Parameters", "Run_Exe", -1), i) << "copy " << i;
        for (const auto& [section, values] : before) {
            // The section just written to is left out, whatever its case: one flipped bit turns
            // "P" (0x50) into "p" (0x70).
            if (QString::fromStdString(section).compare("Parameters", Qt::CaseInsensitive) != 0) {
                ASSERT_EQ(ini.readSectionValues(section), values) << "copy " << i;
            }
        }
    }
}
