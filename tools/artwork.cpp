/*
 * Collects the pictures, cursors and sounds made by the generators into lists, with the name for
 * each entry. Names of card sheets, card backs and backgrounds are put together here from letters
 * and numbers, while toolbar, dialog and similar pictures, the cursors and the sounds arrive
 * already named. The functions share no changing state and can be called in any order.
 */
#include "tools/artwork.h"

#include "tools/backgrounds.h"
#include "tools/card_backs.h"
#include "tools/card_faces.h"
#include "tools/cursors.h"
#include "tools/dialog_pictures.h"
#include "tools/interface_pictures.h"
#include "tools/selection_options_pictures.h"
#include "tools/sound_effects.h"
#include "tools/table_pictures.h"

#include <cstdio>

namespace tools {

namespace {

// Indexed by the same number that is cast to Suit, so the letters must follow the order of Suit's
// enumerators.
const char kSuitLetters[] = {'H', 'D', 'C', 'S'};

} // namespace

std::vector<NamedImage> resourceBitmaps() {
    std::vector<NamedImage> bitmaps;
    const struct {
        const char* number;
        CardStyle style;
    } sets[] = {{"001", CardStyle::Smooth}, {"003", CardStyle::Flat}};
    for (const CardSize& size : cardSizes()) {
        const std::string letter(1, size.letter);
        for (const auto& set : sets) {
            for (int suit = 0; suit < 4; ++suit) {
                // Suit 0 of the first set becomes "C", the size letter, then "001H".
                bitmaps.push_back({"C" + letter + set.number + kSuitLetters[suit],
                                   drawSuitSheet(Suit(suit), size, set.style)});
            }
        }
        bitmaps.push_back({"JOKER_" + letter, drawJoker(size)});
        for (const std::string& suffix : pileMarkerSuffixes()) {
            bitmaps.push_back({"W" + letter + suffix, drawPileMarker(suffix, size)});
        }
        for (int part = 1; part <= 2; ++part) {
            bitmaps.push_back({"SHADOW_" + letter + std::to_string(part), drawShadow(part, size)});
            bitmaps.push_back(
                {"3D_BORDER_" + letter + std::to_string(part), drawStackEdge(part, size)});
        }
    }
    for (auto* group : {&toolbarGlyphs, &treeIcons, &ratingPictures, &dialogPictures}) {
        for (NamedImage& picture : (*group)()) {
            bitmaps.push_back(std::move(picture));
        }
    }
    for (NamedImage& picture : selectionAndOptionsPictures())
        bitmaps.push_back(std::move(picture));
    return bitmaps;
}

std::vector<NamedCursor> resourceCursors() {
    return tableCursors();
}

std::vector<NamedImage> imageFiles() {
    std::vector<NamedImage> files;
    const CardSize& big = cardSizes()[0];
    // Number 11 also appears below as DM011 and DL011, from entries 1 and 2 of cardSizes(), so
    // reordering that list would change the sizes behind these names.
    for (int number : {1, 3, 11, 14, 19}) {
        char name[8];
        std::snprintf(name, sizeof name, "DB%03d", number);
        files.push_back({name, drawCardBack(number, big)});
    }
    files.push_back({"DM011", drawCardBack(11, cardSizes()[1])});
    files.push_back({"DL011", drawCardBack(11, cardSizes()[2])});
    for (int number : {102, 287, 296, 304, 311, 324}) {
        files.push_back({"B" + std::to_string(number), drawBackground(number)});
    }
    return files;
}

std::vector<NamedSound> soundFiles() {
    // Names that the program plays without an extension are written both as they are and with
    // ".wav", so that they play whether or not the player adds the extension.
    std::vector<NamedSound> files;
    for (SoundEvent& event : soundEvents()) {
        // The length test keeps size() - 4 from wrapping around on short names. The comparison is
        // case-sensitive, so "a.WAV" counts as having no extension.
        const bool hasExtension =
            event.name.size() > 4 && event.name.compare(event.name.size() - 4, 4, ".wav") == 0;
        if (!hasExtension) {
            files.push_back({event.name + ".wav", event.samples});
        }
        // The samples are moved only after the copy above, since moving them first would leave the
        // ".wav" entry silent.
        files.push_back({event.name, std::move(event.samples)});
    }
    return files;
}

} // namespace tools
