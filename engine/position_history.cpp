/*
 * Records the table as text snapshots at the end of the undo or redo lists and keeps a comma-ended
 * marker text beside each history. fnPushPosition adds one snapshot and one marker entry together,
 * and the drop and fold routines take one of each away, so the two counts stay in step. The marker
 * routines edit only the newest end of the text. A snapshot is spread over four lists, so its
 * lines must be added and removed in all of them at once.
 */
#include "engine/position_history.h"

#include "engine/game_rules.h"
#include "engine/pile_store.h"
#include "engine/shared_objects.h"
#include "engine/utilities.h"

#include <algorithm>

std::string UndoMarkers;
std::string RedoMarkers;

namespace {

std::string& markersOf(int side) {
    return side == 1 ? UndoMarkers : RedoMarkers;
}

// Each group grows from three to four characters: "005012" with card 5 up and card 12 down becomes
// "00510120". The face is read from CardTable at this moment, so a snapshot must be taken before
// cards are turned.
std::string encodePile(const std::string& pile) {
    std::string line;
    for (int pos = 1; pos <= static_cast<int>(pile.size()) - 1; pos += 3) {
        const int card = groupAt(pile, pos);
        if (card < 1) {
            line += "0000";
            continue;
        }
        std::string face = "0";
        if (card <= static_cast<int>(CardTable.size()))
            face = copyText(CardTable[static_cast<size_t>(card - 1)], 20, 1);
        line += fnIntToDigits(card, 3) + (face.empty() ? "0" : face);
    }
    return line;
}

// The last position of a comma before the marker text's last character, 0 for none.
int previousComma(const std::string& markers) {
    // Starts before the last character to skip the newest entry's own comma: "001,002," gives 4,
    // and "001," gives 0.
    for (int p = static_cast<int>(markers.size()) - 1; p >= 1; --p)
        if (markers[static_cast<size_t>(p - 1)] == ',')
            return p;
    return 0;
}

bool removeNewestUndoSnapshot() {
    // With at least one whole step in every group, the subtractions below cannot fall under zero.
    if (undoStepCount() == 0)
        return false;
    for (int group = 0; group < 4; ++group) {
        StringList& list = UndoPiles[static_cast<size_t>(group)];
        list.resize(list.size() - static_cast<size_t>(kSnapshotLines[group]));
    }
    return true;
}

// One marker entry less, the newest kept while another one is there to go instead.
void dropOneUndoMarker() {
    if (markerEntryCount(1) > 1)
        fnMarkerDropPrevious(1);
    else
        fnMarkerPop(1);
}

} // namespace

void fnEncodeTable(StringList& out) {
    out.clear();
    const StringList* groups[4] = {&SpecialPiles, &FoundationPiles, &TableauPiles, &ReservePiles};
    for (int group = 0; group < 4; ++group) {
        const StringList& list = *groups[group];
        // A list with fewer lines is filled up with empty ones, so the snapshot always has the
        // same length.
        for (int i = 0; i < kSnapshotLines[group]; ++i)
            out.push_back(i < static_cast<int>(list.size())
                              ? encodePile(list[static_cast<size_t>(i)])
                              : std::string());
    }
}

void fnPushPosition(int side, bool clearRedo) {
    if (side == 0 && clearRedo) {
        for (StringList& list : RedoPiles)
            list.clear();
        RedoMarkers.clear();
        return;
    }
    StringList snapshot;
    fnEncodeTable(snapshot);
    // The selection is no position: it is stored empty.
    if (selectionInFoundationLine())
        snapshot[static_cast<size_t>(kSnapshotLines[0])].clear();
    PileListSet& history = side == 1 ? UndoPiles : RedoPiles;
    // One running index splits the flat snapshot: 0-2 special piles, 3-18 foundations, 19-46
    // tableau, 47-54 reserves. The order must match fnEncodeTable.
    size_t line = 0;
    for (int group = 0; group < 4; ++group)
        for (int i = 0; i < kSnapshotLines[group]; ++i)
            history[static_cast<size_t>(group)].push_back(snapshot[line++]);
    fnMarkerAppend(side, "");
}

void fnDropUndoSteps(bool confirm, int n) {
    if (!confirm) {
        fnShowInfo("Del Lines");
        return;
    }
    // Rounds beyond the stored steps do nothing, and a marker entry goes only when a snapshot
    // went. Dropping one step from "001,,002," leaves "001,002,".
    for (int round = 0; round < n; ++round)
        if (removeNewestUndoSnapshot())
            dropOneUndoMarker();
}

void fnFoldUndoSteps(bool confirm, int n) {
    if (!confirm) {
        fnShowInfo("Del Lines");
        return;
    }
    // The step count is tested again each round, so a large n stops at the oldest snapshot.
    for (int round = 0; round < n && undoStepCount() > 1; ++round)
        if (removeNewestUndoSnapshot())
            dropOneUndoMarker();
}

// The comma ends an entry, so text must not contain one, or it would count as two entries.
void fnMarkerAppend(int side, const std::string& text) {
    markersOf(side) += text + ",";
}

// Keeps the text up to and including the previous comma; a single entry leaves it empty.
void fnMarkerPop(int side) {
    std::string& markers = markersOf(side);
    const int p = previousComma(markers);
    markers = p > 0 ? copyText(markers, 1, p) : std::string();
}

// Returns the newest entry without its comma. An empty entry and an empty marker text both give
// "".
std::string fnMarkerPeek(int side) {
    const std::string& markers = markersOf(side);
    const int length = static_cast<int>(markers.size());
    const int p = previousComma(markers);
    if (p > 0)
        return copyText(markers, p + 1, length - 1 - p);
    if (!markers.empty() && markers.back() == ',')
        return markers.substr(0, markers.size() - 1);
    return markers;
}

void fnMarkerDropPrevious(int side) {
    // Read before the pops, which remove this entry as well.
    const std::string last = fnMarkerPeek(side);
    if (markerEntryCount(side) < 2)
        return;
    fnMarkerPop(side);
    fnMarkerPop(side);
    fnMarkerAppend(side, last);
}

// Replaces the whole newest entry: ",," with code 1 becomes ",001,". On an empty text the code
// becomes the first entry.
void fnMarkerSetLast(int code) {
    fnMarkerPop(1);
    UndoMarkers += fnIntToDigits(code, 3) + ",";
}

int fnMarkerCount(int side, int code) {
    const std::string& markers = markersOf(side);
    int count = 0;
    size_t start = 0;
    for (size_t at = 0; at < markers.size(); ++at) {
        if (markers[at] != ',')
            continue;
        const std::string entry = markers.substr(start, at - start);
        // An entry can hold several codes in a row: "002001" counts once for code 2 and once for
        // code 1.
        for (int pos = 1; pos < static_cast<int>(entry.size()); pos += 3)
            if (strToIntDef(copyText(entry, pos, 3), -1) == code)
                ++count;
        start = at + 1;
    }
    return count;
}

void fnMarkerClear(int side) {
    markersOf(side).clear();
}

// The smallest whole count over the four groups, so a step missing from one list is not counted.
int undoStepCount() {
    size_t steps = UndoPiles[0].size() / static_cast<size_t>(kSnapshotLines[0]);
    for (int group = 1; group < 4; ++group)
        steps = std::min(steps, UndoPiles[static_cast<size_t>(group)].size() /
                                    static_cast<size_t>(kSnapshotLines[group]));
    return static_cast<int>(steps);
}

// Counts commas, so empty entries count too.
int markerEntryCount(int side) {
    const std::string& markers = markersOf(side);
    return static_cast<int>(std::count(markers.begin(), markers.end(), ','));
}
