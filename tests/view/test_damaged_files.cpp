// Damaged picture files reach the view's loaders as pictures that cannot be read: the fatal box
// of the picture loader, the box of the numbered backgrounds drawn once, the notice of the
// player's own background. Nothing crashes and no picture is larger than the limits.

#include "view/background_painter.h"
#include "view/card_images.h"
#include "view/shared_bitmaps.h"
#include "view_fixture.h"

#include "tests/file_damage.h"

#include "platform/ini_file.h"
#include "platform/picture_reader.h"

#include <random>

using namespace file_damage;
using platform::Bitmap;

namespace {

const std::string kProgramDir = QUILLBEE_PROGRAM_DIR;

class DamagedPictureFiles : public ViewFixture {
protected:
    // Loads the file through the picture loader: true when it was read, false when the program
    // stopped with the box for it.
    bool loadOrStop(const std::string& path) {
        Bitmap target(5, 5);
        boxes.clear();
        try {
            fnLoadImageFile(target, path);
        } catch (const FatalStop& stop) {
            EXPECT_EQ(stop.code, 1) << path;
            EXPECT_EQ(boxes.size(), 1u) << path;
            EXPECT_EQ(boxes.at(0).rfind("Cannot find images file:\r" + path + "\r", 0), 0u);
            EXPECT_EQ(target.width(), 5) << path;
            return false;
        }
        EXPECT_TRUE(boxes.empty()) << path;
        EXPECT_LE(target.width(), platform::kMaxPictureSide) << path;
        EXPECT_LE(target.height(), platform::kMaxPictureSide) << path;
        return true;
    }
};

} // namespace

TEST_F(DamagedPictureFiles, TheCorpusStopsWithThePictureBox) {
    for (const CorpusFile& file : corpus("picture")) {
        const std::string path = folder + "Images/" + file.name;
        writeBytes(path, file.bytes);
        EXPECT_FALSE(loadOrStop(path)) << file.name;
    }
}

TEST_F(DamagedPictureFiles, DamagedBackgroundsAreReportedAndLeaveTheTable) {
    TableBuffer.setSize(40, 30);
    BackgroundCache.setSize(40, 30);
    for (const CorpusFile& file : corpus("picture")) {
        if (!file.name.ends_with(".bmp"))
            continue;
        // A numbered picture drawn once is reported and draws nothing.
        writeBytes(folder + "Images/B600.bmp", file.bytes);
        Bitmap canvas(8, 8);
        canvas.fillRect(canvas.rect(), platform::clRed);
        boxes.clear();
        EXPECT_FALSE(fnDrawImageFile(canvas, "B600")) << file.name;
        EXPECT_EQ(boxes.size(), 1u) << file.name;
        EXPECT_EQ(canvas.pixel(7, 7), platform::clRed) << file.name;
    }
    // The player's own picture, damaged: a notice, and the default green from then on.
    writeBytes(folder + "mine.jpg", readBytes(corpusFolder("picture") + "jpeg_65535_square.jpg"));
    platform::IniFile ini(settingsFilePath());
    ASSERT_TRUE(ini.writeString("Preference", "Customized_Background", folder + "mine.jpg"));
    boxes.clear();
    fnPaintBackground(TableBuffer, 2, 0, 0, false);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Customized background image not found: " + folder + "mine.jpg");
    EXPECT_EQ(ini.readString("Preference", "Customized_Background", "?"), "");
}

TEST_F(DamagedPictureFiles, RandomDamageIsReadOrStopsWithThePictureBox) {
    const std::string originals[] = {readBytes(kProgramDir + "Images/DL011.bmp"),
                                     readBytes(corpusFolder("real") + "back.jpg")};
    const std::string paths[] = {folder + "Images/DL011.bmp", folder + "back.jpg"};
    QuietQtMessages quiet;
    std::mt19937 random(1621);
    for (int kind = 0; kind < 2; ++kind) {
        writeBytes(paths[kind], originals[kind]);
        ASSERT_TRUE(loadOrStop(paths[kind]));
        int read = 0;
        for (int i = 0; i < kMutantCount / 2; ++i) {
            writeBytes(paths[kind], mutate(originals[kind], random));
            read += loadOrStop(paths[kind]) ? 1 : 0;
            ASSERT_FALSE(HasFailure()) << paths[kind] << " copy " << i;
        }
        EXPECT_GT(read, 0) << paths[kind];
    }
}
