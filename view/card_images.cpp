#include "view/card_images.h"

#include "engine/pile_store.h"
#include "engine/settings_record.h"
#include "engine/text_utils.h"
#include "view/card_metrics.h"
#include "view/category_icons.h"
#include "view/shared_bitmaps.h"

#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/program_exit.h"
#include "platform/resource_library.h"

#include <array>

namespace {

struct CardSize {
    char letter;
    int width;
    int height;
};
// The first entry is the starting size when the setting is unknown, and its letter is the one
// cardSizeLetter falls back on.
constexpr std::array<CardSize, 3> kCardSizes = {{{'B', 71, 96}, {'M', 59, 80}, {'L', 25, 32}}};

// Marker suffixes in the order of PileMarker.
constexpr std::array<const char*, kPileMarkerCount> kMarkerSuffixes = {
    "004", "_WASTE", "022", "005", "008", "004", "010", "012", "013",      "014", "015",
    "016", "017",    "018", "019", "020", "006", "003", "011", "_TABLEAU", "001", "009"};

// While held back, the resource pictures are owed once fnLoadCardImages has run.
bool holdingBack = false;
bool picturesOwed = false;

// The pictures of the resource library, and the drag image that starts as face 0.
void loadResourcePictures() {
    const std::string size = fnGetSetting(Setting::Card_Size).substr(0, 1);
    for (size_t i = 0; i < kMarkerSuffixes.size(); ++i)
        fnLoadResourceBitmap(PileMarkerBitmaps[i], "W" + size + kMarkerSuffixes[i]);
    for (int i = 0; i < 2; ++i)
        fnLoadResourceBitmap(ShadowBitmaps[i], "SHADOW_" + size + std::to_string(i + 1));
    for (int i = 0; i < 2; ++i)
        fnLoadResourceBitmap(StackEdgeBitmaps[i], "3D_BORDER_" + size + std::to_string(i + 1));
    for (char suit : {'H', 'D', 'C', 'S'})
        fnLoadSuitSheet(suit);
    fnLoadResourceBitmap(CardBitmaps[52], "JOKER_" + size);
}

// The fatal stop for a picture file that is missing or cannot be read.
[[noreturn]] void stopForImageFile(const std::string& fileName) {
    platform::messageBox({"Cannot find images file:\r" + fileName + "\r" +
                              "Some program components cannot be shown correctly.\r" +
                              "Copy the file into the directory that above is specified\r" +
                              "or reinstall the program.",
                          "Error", platform::MessageIcon::Error, platform::MbOk});
    platform::exitProgram(1);
}

} // namespace

std::string cardSizeLetter() {
    for (const CardSize& size : kCardSizes)
        if (size.width == CardWidth && size.height == CardHeight)
            return std::string(1, size.letter);
    return "B";
}

void fnSetCardSize() {
    std::string letter = fnGetSetting(Setting::Card_Size);
    const CardSize* chosen = nullptr;
    for (const CardSize& size : kCardSizes)
        if (letter == std::string(1, size.letter))
            chosen = &size;
    if (chosen) {
        CardWidth = chosen->width;
        CardHeight = chosen->height;
    } else {
        // An unknown letter keeps the current size (the large one when there is none yet), and
        // the setting is put right so that every picture name uses a letter that exists.
        if (CardWidth <= 0 || CardHeight <= 0) {
            CardWidth = kCardSizes[0].width;
            CardHeight = kCardSizes[0].height;
        }
        fnSetSetting(Setting::Card_Size, cardSizeLetter());
    }
    CardRect = {0, 0, CardWidth, CardHeight};
    fnLoadCardImages();
    if (!picturesOwed)
        DragBitmap = CardBitmaps[0];
}

void fnLoadResourceBitmap(platform::Bitmap& bitmap, const std::string& name) {
    bitmap.assign(platform::loadResourceImage(name));
}

void fnLoadCardImages() {
    if (CardTable.empty())
        return;
    // The markers come before the back and the rest after it; only the back can stop the
    // program, so the order of the others does not show.
    const std::string size = fnGetSetting(Setting::Card_Size).substr(0, 1);
    fnLoadImageFile(CardBackBitmap, "D" + size + fnGetSetting(Setting::Back_Card));
    if (holdingBack) {
        picturesOwed = true;
        return;
    }
    loadResourcePictures();
}

void holdBackCardPictures() {
    holdingBack = true;
}

void loadHeldBackCardPictures() {
    holdingBack = false;
    if (!picturesOwed)
        return;
    picturesOwed = false;
    loadResourcePictures();
    DragBitmap = CardBitmaps[0];
}

void letGoHeldBackCardPictures() {
    holdingBack = false;
    picturesOwed = false;
}

void fnLoadSuitSheet(char suit) {
    const std::string suits = "HDCS";
    size_t first = suits.find(suit);
    if (first == std::string::npos)
        return;
    // The suit's position in "HDCS" times 13 is the index of its first card, so C starts at 26. An
    // unknown letter has already returned without a change.
    first *= 13;
    platform::Bitmap sheet;
    fnLoadResourceBitmap(sheet, "C" + fnGetSetting(Setting::Card_Size).substr(0, 1) +
                                    fnGetSetting(Setting::Card) + suit);
    for (int k = 0; k < 13; ++k) {
        platform::Bitmap& face = CardBitmaps[first + static_cast<size_t>(k)];
        face.setSize(CardWidth, CardHeight);
        // The sheet has five cards to a row. For k = 7 that is column 2 of row 1, so at size B the
        // face is cut from (142, 96).
        face.copyFrom(0, 0, CardWidth, CardHeight, sheet, (k % 5) * CardWidth,
                      (k / 5) * CardHeight);
    }
}

std::string imageFilePath(const std::string& name) {
    // A folder written with "/" or with "\" makes the name a full path.
    if (name.find_first_of("/\\") != std::string::npos)
        return name;
    return platform::resolveCaseInsensitive(programDir(), "Images/" + name + ".bmp");
}

// Returns true or not at all, because stopForImageFile ends the program.
bool fnRequireImageFile(const std::string& fileName) {
    if (!platform::fileExists(fileName))
        stopForImageFile(fileName);
    return true;
}

void fnLoadImageFile(platform::Bitmap& bitmap, const std::string& name) {
    const std::string fileName = imageFilePath(name);
    fnRequireImageFile(fileName);
    // The file is read into a local picture, so bitmap is changed only after the load has
    // succeeded.
    platform::Bitmap picture;
    // A damaged picture is as fatal as a missing one.
    if (!picture.loadFromFile(fileName))
        stopForImageFile(fileName);
    bitmap.setSize(picture.width(), picture.height());
    bitmap.copyFrom(0, 0, picture.width(), picture.height(), picture, 0, 0);
}

bool fnDrawImageFile(platform::Bitmap& canvas, const std::string& name) {
    const std::string fileName = imageFilePath(name);
    platform::Bitmap picture;
    if (!picture.loadFromFile(fileName)) {
        platform::messageBox({"Cannot open file \"" + fileName + "\".", "Error",
                              platform::MessageIcon::Error, platform::MbOk});
        return false;
    }
    canvas.draw(0, 0, picture);
    return true;
}

void fnTileBitmap(platform::Bitmap& canvas, int width, int height, const std::string& fileName,
                  const platform::Bitmap& bitmap) {
    platform::Bitmap picture;
    // A file name takes precedence over bitmap.
    if (!fileName.empty())
        fnLoadImageFile(picture, fileName);
    else
        picture = bitmap;
    const int w = picture.width();
    const int h = picture.height();
    // A width or height of 0 would keep the loops below from advancing.
    if (w <= 0 || h <= 0)
        return;
    // The top row has to be complete first, because the lower rows are copies of it. The bound is
    // inclusive: width 200 with tiles of 100 draws at 0, 100 and 200.
    for (int x = 0; x <= width; x += w)
        canvas.draw(x, 0, picture);
    for (int y = h; y <= height; y += h)
        canvas.copyFrom(0, y, width, h, canvas, 0, 0);
}

std::string fnGetCategoryIconName(int category) {
    // Categories 2 to 18 become indexes 0 to 16, so category 5 gives index 3,
    // "TREE5_KLONDIKE_TYPE". A category with no icon gives an empty name.
    const int index = category - kFirstIconCategory;
    if (index >= 0 && index < static_cast<int>(kCategoryIconNames.size()))
        return kCategoryIconNames[static_cast<size_t>(index)];
    if (category == kCustomizedGamesCategory)
        return kCustomizedGamesIconName;
    return {};
}
