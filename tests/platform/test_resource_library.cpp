/*
 * Checks the pictures, cursors and sounds that the build leaves in the program folder, and the
 * code that loads the library VEL.RGF. Tables and small builders give the expected names and pixel
 * sizes; the tests walk through them and ask the library for each name. The library is state
 * shared by the whole process, so the fixture loads it before a test and frees it afterwards,
 * whereas the loading tests do both themselves. Sound waves and the separate bitmaps are read
 * straight from disk, without the library.
 */
#include "platform/resource_library.h"

#include "test_application.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

// Supplied by the build as a macro. File names are appended directly, so it has to end in a slash.
const std::string kProgramDir = QUILLBEE_PROGRAM_DIR;

// The letter is a part of picture names, as the B in CB001H; width and height are those of one
// card in pixels.
struct CardSizeCase {
    std::string letter;
    int width;
    int height;
};
const std::vector<CardSizeCase> kCardSizes = {{"B", 71, 96}, {"M", 59, 80}, {"L", 25, 32}};

// Appended to "W" and a size letter, giving names such as WB004 and WB_WASTE, so an entry added
// here is required in all three sizes.
const std::vector<std::string> kMarkerSuffixes = {
    "004", "_WASTE", "022", "005", "008", "010", "012", "013",      "014", "015", "016",
    "017", "018",    "019", "020", "006", "003", "011", "_TABLEAU", "001", "009", "021"};

struct ExpectedPicture {
    std::string name;
    int width;
    int height;
};

// Builds names from size, set and suit, so a new entry in kCardSizes asks for a full family of
// pictures: 8 sheets, a joker, 22 markers and 4 edge strips, 35 in all.
std::vector<ExpectedPicture> expectedCardPictures() {
    std::vector<ExpectedPicture> pictures;
    for (const CardSizeCase& size : kCardSizes) {
        const int w = size.width;
        const int h = size.height;
        for (const char* set : {"001", "003"}) {
            for (const char* suit : {"H", "D", "C", "S"}) {
                // A suit sheet is a grid of 5 by 3 cells, each one card large. CB001H is therefore
                // 355 x 288, and its 15 cells leave two unused after 13 faces.
                pictures.push_back({"C" + size.letter + set + suit, 5 * w, 3 * h});
            }
        }
        pictures.push_back({"JOKER_" + size.letter, w, h});
        for (const std::string& suffix : kMarkerSuffixes) {
            pictures.push_back({"W" + size.letter + suffix, w, h});
        }
        // The shadow strips reach as far as the drag code restores them; the stack edges are
        // as deep and as long as the stock drawing reads them.
        pictures.push_back({"SHADOW_" + size.letter + "1", 9, h + 2});
        // For B the four strips come to 9 x 98, 63 x 9, 16 x 109 and 82 x 16. The offsets are
        // fixed pixels and do not scale with the card.
        pictures.push_back({"SHADOW_" + size.letter + "2", w - 8, 9});
        pictures.push_back({"3D_BORDER_" + size.letter + "1", 16, h + 13});
        pictures.push_back({"3D_BORDER_" + size.letter + "2", w + 11, 16});
    }
    return pictures;
}

// These pictures come in one size whatever the card size, so the names are listed out and not
// built: first those of 16 x 16, then the wider ones of 48 x 13.
std::vector<ExpectedPicture> expectedWindowPictures() {
    std::vector<ExpectedPicture> pictures;
    for (const char* name : {"TREE1",
                             "TREE2",
                             "N_TREE3",
                             "N_TREE4",
                             "N_TREE5",
                             "F_TREE1",
                             "F_TREE2",
                             "S_TREE1",
                             "S_TREE2",
                             "D_TREE1",
                             "D_TREE2",
                             "C_TREE1",
                             "C_TREE2",
                             "T_TREE1",
                             "T_TREE2",
                             "I_TREE1",
                             "I_TREE2",
                             "TREE5_CANFIELD_TYPE",
                             "TREE5_FORTYTHIEVES_TYPE",
                             "TREE5_FREECELL_TYPE",
                             "TREE5_KLONDIKE_TYPE",
                             "TREE5_PAIRING_TYPE",
                             "TREE5_SIMPLEGAMES_TYPE",
                             "TREE5_SPIDER_TYPE",
                             "TREE5_1DECK_TYPE",
                             "TREE5_2DECK_TYPE",
                             "TREE5_FAN_TYPE",
                             "TREE5_BAKERSDOZEN_TYPE",
                             "TREE5_ROW_TYPE",
                             "TREE5_PUZZLE_TYPE",
                             "TREE5_ADDITION_TYPE",
                             "TREE5_MEMORY_TYPE",
                             "TREE5_BELEAGUEREDCASTLE_TYPE",
                             "TREE5_QUEENOFITALY_TYPE",
                             "TREE5_CUSTOMIZED_GAMES",
                             "TREE5_ORIGINAL_TYPE"}) {
        pictures.push_back({name, 16, 16});
    }
    for (const char* name :
         {"PROG_TIME_LONG", "PROG_TIME_MEDIUM", "PROG_TIME_QUICK", "PROG_DIFF_EASY",
          "PROG_DIFF_MEDIUM", "PROG_DIFF_HARD", "PROG_CHAN_VERYHIGH", "PROG_CHAN_HIGH",
          "PROG_CHAN_MEDIUM", "PROG_CHAN_LOW", "PROG_CHAN_VERYLOW", "PROG_SKILL_DIFFICULT",
          "PROG_SKILL_MOSTLYSKILL", "PROG_SKILL_MODERATE", "PROG_SKILL_MOSTLYCHANCE",
          "PROG_SKILL_CHANCEONLY"}) {
        pictures.push_back({name, 48, 13});
    }
    return pictures;
}

// The library's own list must have exactly as many entries, so a cursor added to it has to be
// added here too.
const std::vector<std::string> kCursorNames = {
    "CUR_ARROW1A",      "CUR_ARROW2A",      "CUR_RIGHT_HAND1A", "CUR_RIGHT_HAND2A",
    "CUR_LEFT_HAND1A",  "CUR_LEFT_HAND2A",  "CUR_ARROW1B",      "CUR_ARROW2B",
    "CUR_RIGHT_HAND1B", "CUR_RIGHT_HAND2B", "CUR_LEFT_HAND1B",  "CUR_LEFT_HAND2B"};

class ResourceLibraryTest : public ::testing::Test {
protected:
    // One application serves the whole suite, since Qt's pixmaps and cursors need one running. It
    // is made before the first test and deleted after the last.
    static void SetUpTestSuite() { app = new platform_test::ApplicationScope; }
    static void TearDownTestSuite() {
        delete app;
        app = nullptr;
    }
    // Has to be static because the suite functions run without a test object; inline lets it be
    // defined inside the class.
    static inline platform_test::ApplicationScope* app = nullptr;
    void SetUp() override {
        // A fatal failure in SetUp makes the framework skip the test body, so a missing library
        // gives this one message and not a failure for each picture.
        ASSERT_TRUE(platform::loadResourceLibrary(kProgramDir + "VEL.RGF"))
            << "the build did not leave " << kProgramDir << "VEL.RGF";
    }
    void TearDown() override { platform::freeResourceLibrary(); }
};

TEST_F(ResourceLibraryTest, EveryCardAndTablePictureHasItsSize) {
    for (const ExpectedPicture& expected : expectedCardPictures()) {
        const QImage image = platform::loadResourceImage(expected.name);
        // Fatal, because an empty image has width and height 0 and would add two misleading size
        // failures.
        ASSERT_FALSE(image.isNull()) << expected.name;
        EXPECT_EQ(image.width(), expected.width) << expected.name;
        EXPECT_EQ(image.height(), expected.height) << expected.name;
        EXPECT_EQ(image.format(), QImage::Format_RGB32) << expected.name;
    }
}

TEST_F(ResourceLibraryTest, EveryWindowPictureHasItsSize) {
    for (const ExpectedPicture& expected : expectedWindowPictures()) {
        const QImage image = platform::loadResourceImage(expected.name);
        ASSERT_FALSE(image.isNull()) << expected.name;
        EXPECT_EQ(image.width(), expected.width) << expected.name;
        EXPECT_EQ(image.height(), expected.height) << expected.name;
    }
    for (const char* name :
         {"TB_AUTOPLAY", "TB_AUTOPLAY_DIS", "TB_UNDO", "TB_UNDO_DIS", "TB_REDO", "TB_REDO_DIS"}) {
        const QImage glyph = platform::loadResourceImage(name);
        ASSERT_FALSE(glyph.isNull()) << name;
        // Upper limits here and for the preview below, not exact sizes: a smaller picture still
        // fits its place.
        EXPECT_LE(glyph.width(), 21) << name; // fits the 23 x 22 buttons
        EXPECT_LE(glyph.height(), 20) << name;
    }
    const QImage preview = platform::loadResourceImage("GAME0087");
    ASSERT_FALSE(preview.isNull());
    EXPECT_LE(preview.width(), 300);
    EXPECT_LE(preview.height(), 185);
}

TEST_F(ResourceLibraryTest, SuitSheetsHoldThirteenDifferentFacesInTheirSuitColour) {
    // Strong red with little green and blue: (200, 40, 40) counts, white does not because its
    // green and blue are high, and pale pink edges drop out the same way.
    auto isRed = [](QRgb p) { return qRed(p) > 150 && qGreen(p) < 90 && qBlue(p) < 90; };
    for (const CardSizeCase& size : kCardSizes) {
        for (const char* set : {"001", "003"}) {
            for (const char* suit : {"H", "D", "C", "S"}) {
                const std::string name = "C" + size.letter + set + suit;
                const QImage sheet = platform::loadResourceImage(name);
                ASSERT_FALSE(sheet.isNull()) << name;
                const bool redSuit = suit[0] == 'H' || suit[0] == 'D';
                std::set<QByteArray> faces;
                // Faces run row by row, five to a row. Face 12 is in column 2 of row 2, which for
                // size B starts at x 142, y 192.
                for (int face = 0; face < 13; ++face) {
                    // Number cards only: court figures carry red robes in every suit.
                    const QImage cell = sheet.copy(
                        (face % 5) * size.width, (face / 5) * size.height, size.width, size.height);
                    // The array copies the pixels, so the set outlives the cell. At four bytes a
                    // pixel the rows carry no padding, and equal bytes mean equal faces.
                    faces.insert(QByteArray(reinterpret_cast<const char*>(cell.constBits()),
                                            int(cell.sizeInBytes())));
                    // Placed after the insert, so faces 10 to 12 skip the colour count but still
                    // have to differ from the others.
                    if (face >= 10) {
                        continue;
                    }
                    int red = 0;
                    for (int y = 0; y < cell.height(); ++y) {
                        for (int x = 0; x < cell.width(); ++x) {
                            red += isRed(cell.pixel(x, y)) ? 1 : 0;
                        }
                    }
                    if (redSuit) {
                        // More than ten pixels, so that a few stray ones do not pass for a suit
                        // colour; the black suits may have none at all.
                        EXPECT_GT(red, 10) << name << " face " << face;
                    } else {
                        EXPECT_EQ(red, 0) << name << " face " << face;
                    }
                }
                // A set drops duplicates, so a face drawn twice leaves fewer than 13 entries.
                EXPECT_EQ(faces.size(), 13u) << name;
            }
        }
    }
}

TEST_F(ResourceLibraryTest, MissingNamesGiveAnEmptyPictureAndTheArrowCursor) {
    EXPECT_TRUE(platform::loadResourceImage("NO_SUCH_PICTURE").isNull());
    EXPECT_TRUE(platform::loadResourceImage("").isNull());
    EXPECT_TRUE(platform::loadResourceImage("GAME9999").isNull());
    // The fallback is an ordinary arrow and not an empty cursor, so a caller who must know whether
    // the name exists has to ask resourceCursorExists.
    EXPECT_EQ(platform::loadResourceCursor("CUR_NONE").shape(), Qt::ArrowCursor);
    EXPECT_FALSE(platform::resourceCursorExists("CUR_NONE"));
    EXPECT_FALSE(platform::resourceImageExists("NO_SUCH_PICTURE"));
    EXPECT_FALSE(platform::resourceImageExists(""));
    // Pictures and cursors are looked up separately: the cursor name exists in the library but not
    // as an image.
    EXPECT_FALSE(platform::resourceImageExists("CUR_ARROW1A")) << "a cursor is no bitmap";
}

TEST_F(ResourceLibraryTest, NamesMatchWithoutRegardToCase) {
    EXPECT_FALSE(platform::loadResourceImage("cb001h").isNull());
    EXPECT_FALSE(platform::loadResourceImage("Wb_Waste").isNull());
    EXPECT_TRUE(platform::resourceCursorExists("cur_arrow1a"));
    EXPECT_TRUE(platform::resourceImageExists("cb001h"));
}

TEST_F(ResourceLibraryTest, EveryCursorCarriesItsPictureAndHotSpot) {
    for (const std::string& name : kCursorNames) {
        ASSERT_TRUE(platform::resourceCursorExists(name)) << name;
        const QCursor cursor = platform::loadResourceCursor(name);
        // Tells the cursor from the fallback: a missing one would come back with the shape
        // Qt::ArrowCursor.
        EXPECT_EQ(cursor.shape(), Qt::BitmapCursor) << name;
        const QPixmap picture = cursor.pixmap();
        EXPECT_EQ(picture.width(), 32) << name;
        EXPECT_GE(cursor.hotSpot().x(), 0) << name;
        // The hot spot counts from 0, so in a picture 32 wide the last valid x is 31.
        EXPECT_LT(cursor.hotSpot().x(), picture.width()) << name;
        EXPECT_LT(cursor.hotSpot().y(), picture.height()) << name;
    }
    // Arrows point with their tip at the top left; left hands mirror right hands.
    EXPECT_EQ(platform::loadResourceCursor("CUR_ARROW1A").hotSpot(), QPoint(1, 1));
    const QPoint right = platform::loadResourceCursor("CUR_RIGHT_HAND1A").hotSpot();
    const QPoint left = platform::loadResourceCursor("CUR_LEFT_HAND1A").hotSpot();
    // Mirroring a picture 32 pixels wide moves column x to 31 - x, so a hot spot at 10 would land
    // at 21; the row stays the same.
    EXPECT_EQ(left, QPoint(31 - right.x(), right.y()));
}

TEST_F(ResourceLibraryTest, ListsItsNames) {
    const std::vector<std::string> images = platform::resourceImageNames();
    // binary_search needs ascending order, so the lists have to come sorted, with names in upper
    // case as spelled here. Digits sort ahead of letters, which puts 3D_BORDER_L2 before CB001H.
    EXPECT_TRUE(std::binary_search(images.begin(), images.end(), "CB001H"));
    EXPECT_TRUE(std::binary_search(images.begin(), images.end(), "3D_BORDER_L2"));
    const std::vector<std::string> cursors = platform::resourceCursorNames();
    EXPECT_EQ(cursors.size(), kCursorNames.size());
    for (const std::string& name : kCursorNames) {
        EXPECT_TRUE(std::binary_search(cursors.begin(), cursors.end(), name)) << name;
    }
}

TEST(ResourceLibraryLoading, FreedOrMissingLibraryGivesNothingAndADamagedOneIsRefused) {
    // Plain tests have no fixture to lean on, so they make their own application and leave the
    // library freed.
    platform_test::ApplicationScope app;
    // Starts from a known state, whatever ran before. With nothing loaded, lookups give empty
    // results.
    platform::freeResourceLibrary();
    EXPECT_FALSE(platform::resourceLibraryLoaded());
    EXPECT_TRUE(platform::loadResourceImage("CB001H").isNull());
    EXPECT_FALSE(platform::resourceImageExists("CB001H"));
    EXPECT_TRUE(platform::resourceImageNames().empty());

    EXPECT_FALSE(platform::loadResourceLibrary(kProgramDir + "NO_SUCH.RGF"));
    // The file exists and is a valid bitmap but no library, so the refusal must come from its
    // contents and not from a failed open.
    EXPECT_FALSE(platform::loadResourceLibrary(kProgramDir + "Images/DB011.bmp"));
    EXPECT_FALSE(platform::resourceLibraryLoaded());

    ASSERT_TRUE(platform::loadResourceLibrary(kProgramDir + "VEL.RGF"));
    EXPECT_TRUE(platform::resourceLibraryLoaded());
    platform::freeResourceLibrary();
    EXPECT_FALSE(platform::resourceLibraryLoaded());
    EXPECT_TRUE(platform::loadResourceImage("CB001H").isNull());
}

// A load after a prefetch gives what a load alone gives, whichever path was fetched ahead.
TEST(ResourceLibraryLoading, APrefetchChangesNothingButWhenTheWorkIsDone) {
    platform_test::ApplicationScope app;
    const std::string good = kProgramDir + "VEL.RGF";
    const std::string missing = kProgramDir + "NO_SUCH.RGF";
    const std::string damaged = kProgramDir + "Images/DB011.bmp";
    struct Case {
        // The path fetched ahead and the path then loaded; they differ in half of the cases.
        std::string fetched, loaded;
        bool loads;
    };
    // The fourth case matters most: the good library was fetched, yet loading the missing one must
    // fail, so a prefetch may serve only its own path.
    for (const Case& c : {Case{good, good, true}, Case{missing, good, true},
                          Case{damaged, good, true}, Case{good, missing, false},
                          Case{missing, missing, false}, Case{damaged, damaged, false}}) {
        platform::prefetchResourceLibrary(c.fetched);
        EXPECT_EQ(platform::loadResourceLibrary(c.loaded), c.loads) << c.fetched << " " << c.loaded;
        // A failed load leaves no library behind. In the fourth case the one loaded by the third
        // must be gone, or CB001H would still be found.
        EXPECT_EQ(platform::loadResourceImage("CB001H").isNull(), !c.loads) << c.loaded;
    }
    // The prefetch is used once: the next load reads the file again.
    platform::prefetchResourceLibrary(good);
    ASSERT_TRUE(platform::loadResourceLibrary(good));
    // If the prefetched library were kept after its use, it could wrongly answer this load of
    // another path.
    EXPECT_FALSE(platform::loadResourceLibrary(missing));
    platform::freeResourceLibrary();
}

TEST(ProgramPictureFiles, BacksAndBackgroundsAreWindowsBitmapsOfTheirSize) {
    platform_test::ApplicationScope app;
    // The second letter is the card size: DB pictures measure 71 x 96, DM 59 x 80 and DL 25 x 32,
    // the same as in kCardSizes.
    const std::vector<ExpectedPicture> backs = {
        {"DB001", 71, 96}, {"DB003", 71, 96}, {"DB011", 71, 96}, {"DB014", 71, 96},
        {"DB019", 71, 96}, {"DM011", 59, 80}, {"DL011", 25, 32}};
    for (const ExpectedPicture& back : backs) {
        // Naming the format keeps Qt from going by the content, so a picture of another kind saved
        // as .bmp comes back empty.
        const QImage image(QString::fromStdString(kProgramDir + "Images/" + back.name + ".bmp"),
                           "BMP");
        ASSERT_FALSE(image.isNull()) << back.name;
        EXPECT_EQ(image.width(), back.width) << back.name;
        EXPECT_EQ(image.height(), back.height) << back.name;
    }
    for (const char* name : {"B102", "B287", "B296", "B304", "B311", "B324"}) {
        const QImage image(QString::fromStdString(kProgramDir + "Images/" + name + ".bmp"), "BMP");
        ASSERT_FALSE(image.isNull()) << name;
        // The backgrounds have no fixed size; a lower limit of 16 each way is all that is asked.
        EXPECT_GE(image.width(), 16) << name;
        EXPECT_GE(image.height(), 16) << name;
    }
}

// Puts a little-endian number together from its last byte down, so bytes 01 02 give 0x0201, or
// 513. The caller must keep at + size within the array and size at 4 or less. The cast to uint8_t
// matters: a signed char of 0x80 or more would spread ones over the higher bits.
std::uint32_t readLe(const QByteArray& bytes, int at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = (value << 8) | std::uint8_t(bytes[at + i]);
    }
    return value;
}

TEST(ProgramSoundFiles, EverySoundEventHasAShortCleanPcmWave) {
    // Every name as the program passes it; names without an extension also play as ".wav".
    const std::vector<std::string> names = {
        "Splash",         "About.wav",    "New",           "Shuffle",
        "Stock",          "Redeal",       "Red_no_a",      "Pairing",
        "Foundation.wav", "Autoplay.wav", "Tableau",       "Eddy.wav",
        "Face_up",        "card_up.wav",  "card_down.wav", "Won"};
    std::set<QByteArray> distinct;
    for (const std::string& name : names) {
        std::vector<std::string> files = {name};
        // Such a name is opened both ways: "Splash" must exist as it stands and as "Splash.wav",
        // while "About.wav" is looked for once.
        if (name.find('.') == std::string::npos) {
            files.push_back(name + ".wav");
        }
        for (const std::string& fileName : files) {
            QFile file(QString::fromStdString(kProgramDir + "SOUNDS/" + fileName));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << fileName;
            const QByteArray wave = file.readAll();
            // Fatal because the fields below are read at fixed places within the first 44 bytes.
            ASSERT_GE(wave.size(), 44) << fileName;
            EXPECT_EQ(wave.left(4), "RIFF") << fileName;
            EXPECT_EQ(wave.mid(8, 8), "WAVEfmt ") << fileName;
            EXPECT_EQ(readLe(wave, 20, 2), 1u) << fileName << ": not PCM";
            EXPECT_EQ(readLe(wave, 22, 2), 1u) << fileName << ": not mono";
            EXPECT_EQ(readLe(wave, 34, 2), 16u) << fileName << ": not 16-bit";
            const std::uint32_t rate = readLe(wave, 24, 4);
            // Demands the data chunk directly after a 16-byte format chunk. A wave with further
            // chunks in between is valid elsewhere but fails here.
            ASSERT_EQ(wave.mid(36, 4), "data") << fileName;
            const std::uint32_t dataBytes = readLe(wave, 40, 4);
            // The header and the samples must make up the file exactly. It is fatal because the
            // last sample is found from dataBytes, and a wrong count could point past the end.
            ASSERT_EQ(dataBytes + 44, std::uint32_t(wave.size())) << fileName;
            // One 16-bit mono sample takes two bytes, so 22050 bytes at a rate of 22050 last half
            // a second.
            const double seconds = double(dataBytes) / 2 / rate;
            EXPECT_GT(seconds, 0.03) << fileName;
            EXPECT_LT(seconds, 2.0) << fileName;
            // Faded ends: no click when it starts or stops.
            const auto first = std::int16_t(readLe(wave, 44, 2));
            // The last sample begins two bytes before the end of the data. The cast to int16_t
            // brings back its sign: 0xFFFF is -1 and not 65535.
            const auto last = std::int16_t(readLe(wave, 44 + int(dataBytes) - 2, 2));
            EXPECT_LT(std::abs(first), 200) << fileName;
            EXPECT_LT(std::abs(last), 200) << fileName;
            // Takes one file per event. The .wav twin stays out, so its contents cannot raise the
            // number of distinct sounds.
            if (fileName == name) {
                // Skips the header, so that the samples alone decide whether two sounds are the
                // same.
                distinct.insert(wave.mid(44));
            }
        }
    }
    EXPECT_EQ(distinct.size(), names.size()) << "two events share one sound";
}

} // namespace
