#pragma once
// The position history: a snapshot of all 55 piles with the face of every card before every
// real change of the piles, kept in the undo lists (UndoPiles, shared_objects.h), and a marker
// text with one comma-ended entry per snapshot in which a few moves leave a three-digit code.
// Nothing reads the snapshots back; only the undo markers are consulted during play.

#include "engine/text_utils.h"

#include <string>

// Lines of one snapshot in each pile group: special piles, foundations, tableau, reserves.
inline constexpr int kSnapshotLines[4] = {3, 16, 28, 8};
inline constexpr int kSnapshotLineCount = 55;

// Marker codes.
inline constexpr int kMarkerTableauDrop = 1; // a drop onto a tableau pile in game kind 23
inline constexpr int kMarkerStockStep = 2;   // stock steps that belong together

extern std::string UndoMarkers;
extern std::string RedoMarkers;

// Empties out and adds the 55 lines of a snapshot of the current piles: per card its three
// digits and its face flag, "0000" for an empty slot.
void fnEncodeTable(StringList& out);
// Side 0 with clearRedo: empties the redo history and its markers, nothing else. Any other call
// appends a snapshot of the current piles to the undo history (side 1) or the redo history
// (any other side) and an empty entry to that side's markers.
void fnPushPosition(int side, bool clearRedo);
// Deletes the newest n undo snapshots (while there are any), each with one marker entry.
// Without confirm it only shows "Del Lines".
void fnDropUndoSteps(bool confirm, int n);
// Folds the newest n + 1 undo steps into one: the newest n snapshots go, the oldest of them
// stays, and the marker entries keep the newest entry. The only snapshot left is never
// removed. Without confirm it only shows "Del Lines".
void fnFoldUndoSteps(bool confirm, int n);

// Side 1 is the undo side, any other value the redo side.
void fnMarkerAppend(int side, const std::string& text);
void fnMarkerPop(int side);
std::string fnMarkerPeek(int side);
void fnMarkerDropPrevious(int side);
// Undo side only: the newest entry becomes the code as three digits.
void fnMarkerSetLast(int code);
// How many three-digit groups over all entries of the side's markers equal code.
int fnMarkerCount(int side, int code);
void fnMarkerClear(int side);

// Snapshots in the undo history, and marker entries of a side.
int undoStepCount();
int markerEntryCount(int side);
