#pragma once
// The card table and the four pile lists of the current deal, and the routines that add, find,
// take and cut cards in them. A pile is a text of three-digit card codes, bottom card first;
// "000" keeps the place of a card that left a pyramid or grid.

#include "engine/cards.h"
#include "engine/text_utils.h"

#include <cstdint>
#include <string>

// 108 records of 20 characters: name (15), suit digit, three-digit code, face flag.
extern StringList CardTable;

extern StringList SpecialPiles;    // 0 stock "Mazzo", 1 waste "Mazzo_Vis", 2 second waste
extern StringList FoundationPiles; // 16 foundations "Dest1".."Dest16"
extern StringList TableauPiles;    // 28 tableau piles "Fila1".."Fila28"
extern StringList ReservePiles;    // 8 reserves "Appogg1".."Appogg8"

inline constexpr int kSpecialPileCount = 3;
inline constexpr int kFoundationPileCount = 16;
inline constexpr int kTableauPileCount = 28;
inline constexpr int kReservePileCount = 8;

enum TPileKind : std::uint8_t {
    pkStock = 1,
    pkWaste = 2,
    pkSecondWaste = 3,
    pkTableau = 4,
    pkFoundation = 5,
    pkReserve = 6,
    pkNone = 255,
};

// -99 stock, -98 waste, -1..-16 foundations, 1..28 tableau piles, -21..-28 reserves, 0 none.
using TPileCode = int;
inline constexpr TPileCode kStockCode = -99;
inline constexpr TPileCode kWasteCode = -98;

// The card table in code order, every card face up; the pile lists with their empty lines.
void fnBuildCardTable();
void fnAppendEmptyPileLines();
// Empties every pile line.
void fnClearAllPiles();

// Face flag of a card: "1" up, "0" down. Codes outside 1..108 change and read nothing.
void fnSetCardFace(int card, const std::string& face);
bool fnIsCardFaceUpInTable(int card);

// The pile line behind a pile name ("Fila3", "Dest12", "Appogg2", "Mazzo", "Mazzo_Vis",
// "Mazzo_Waste"); nullptr for any other name.
std::string* pileByName(const std::string& name);
// The pile number of a "Dest"/"Fila" name (characters 5-6) and of an "Appogg" name (char 7).
int pileNumberOf(const std::string& name);

// Whether foundation line 0 holds the selection of a pair or set game rather than cards.
bool selectionInFoundationLine();

void fnAddCard(StringList& list, int line, int card, const std::string& face);
void fnAddCardToPile(const std::string& name, int card, const std::string& face);
TPileKind fnTakeCard(int card);
TPileKind fnTakeCardKeepSlot(int card);
// Applies fnFindCard with the mode to the first pile holding the card, searched in this order:
// the waste, the tableau, the foundations (not a selection kept in line 0), the stock, the
// second waste, the reserves.
TPileKind fnTakeCardFrom(int card, int mode);
bool fnFindCard(StringList& list, int line, int card, int mode);
TPileCode fnPileOfCard(int card);
bool fnIsTopOfTableauOrReserve(int card);
void fnCopyRunFromCard(StringList& out, int card);
void fnCutRun(int card);
void fnFindRun(StringList& out, int card, bool cut);
bool fnRunFromCard(StringList& list, int line, int card, bool cut, StringList& out);
bool fnIsAllEmptySlots(const std::string& pile);
std::int16_t fnLongestTableauPile();

// One line per pile ("Fila1: 001 002"), every non-empty pile; for tests and debugging.
std::string dumpPiles();
