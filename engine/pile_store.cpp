/*
 * Stores the current deal as text and moves cards by appending and cutting three-digit groups. The
 * take routines and fnPileOfCard run fnFindCard over the lists, each in its own order; the mode
 * decides whether a match is only reported or also removed. Runs go through fnRunFromCard, which
 * reads or cuts from a card to the end of its pile. Faces live apart from the piles, in CardTable,
 * so taking a card leaves its face as it was. The pile lines must exist before cards are added,
 * because adding to an absent line stores nothing.
 */
#include "engine/pile_store.h"

#include "engine/game_rules.h"

StringList CardTable;
StringList SpecialPiles;
StringList FoundationPiles;
StringList TableauPiles;
StringList ReservePiles;

namespace {

const char* const kSuitWords[4] = {"CUORI", "QUADR", "FIORI", "PICCH"};
const char* const kRankWords[13] = {"A",  "02", "03", "04", "05", "06", "07",
                                    "08", "09", "10", "J",  "Q",  "K"};

// Answers nullptr for a line outside the list. The callers rely on this: a name without a number
// gives line -1 and so ends as "no such pile".
std::string* lineOf(StringList& list, int line) {
    if (line < 0 || line >= static_cast<int>(list.size()))
        return nullptr;
    return &list[static_cast<size_t>(line)];
}

int readGroup(const std::string& pile, int pos) {
    return groupAt(pile, pos);
}

} // namespace

void fnBuildCardTable() {
    CardTable.clear();
    for (int n = 1; n <= kCardCount; ++n) {
        std::string name;
        char suitDigit = '4';
        if (n <= 104) {
            int suit = ((n - 1) / 13) % 4;
            // Codes run suit by suit, and the modulo starts the second deck over. Code 53 gives 52
            // / 13 = 4, suit 4 % 4 = 0 and rank 0, so it is CUORI_A like code 1. Codes above 104
            // are jokers and keep suit digit 4.
            int rank = (n - 1) % 13;
            name = std::string(kSuitWords[suit]) + "_" + kRankWords[rank];
            suitDigit = static_cast<char>('1' + suit);
        } else {
            name = "JOKER";
        }
        CardTable.push_back(fnFitWidth(name, 15) + suitDigit + fnIntToDigits(n, 3) + "1");
    }
}

void fnAppendEmptyPileLines() {
    // assign replaces the old content, so a second call leaves the line counts the same instead of
    // adding more lines.
    SpecialPiles.assign(kSpecialPileCount, "");
    FoundationPiles.assign(kFoundationPileCount, "");
    TableauPiles.assign(kTableauPileCount, "");
    ReservePiles.assign(kReservePileCount, "");
}

// Empties the texts but keeps the lines, so line numbers stay valid for the next deal.
void fnClearAllPiles() {
    for (StringList* list : {&SpecialPiles, &FoundationPiles, &TableauPiles, &ReservePiles})
        for (std::string& line : *list)
            line.clear();
}

void fnSetCardFace(int card, const std::string& face) {
    // An empty face means "leave the flag alone", which lets a caller add a card without turning
    // it.
    if (card < 1 || card > static_cast<int>(CardTable.size()) || face.empty())
        return;
    std::string& record = CardTable[static_cast<size_t>(card - 1)];
    // The first 19 characters stay and the face becomes character 20. It must be a single
    // character, or the record outgrows its fixed width.
    record = copyText(record, 1, 19) + face;
}

bool fnIsCardFaceUpInTable(int card) {
    if (card < 1 || card > static_cast<int>(CardTable.size()))
        return false;
    return copyText(CardTable[static_cast<size_t>(card - 1)], 20, 1) == "1";
}

int pileNumberOf(const std::string& name) {
    if (startsWith(name, "Appogg"))
        return strToIntDef(copyText(name, 7, 1), 0);
    return strToIntDef(copyText(name, 5, 2), 0);
}

std::string* pileByName(const std::string& name) {
    if (name == "Mazzo")
        return lineOf(SpecialPiles, 0);
    if (name == "Mazzo_Vis")
        return lineOf(SpecialPiles, 1);
    if (name == "Mazzo_Waste")
        return lineOf(SpecialPiles, 2);
    if (startsWith(name, "Dest"))
        return lineOf(FoundationPiles, pileNumberOf(name) - 1);
    if (startsWith(name, "Fila"))
        return lineOf(TableauPiles, pileNumberOf(name) - 1);
    if (startsWith(name, "Appogg"))
        return lineOf(ReservePiles, pileNumberOf(name) - 1);
    return nullptr;
}

void fnAddCard(StringList& list, int line, int card, const std::string& face) {
    std::string* pile = lineOf(list, line);
    if (!pile)
        return;
    *pile += fnIntToDigits(card, 3);
    // Card 0 is an empty slot: its "000" goes onto the pile, but there is no record to give a
    // face.
    if (card != 0)
        fnSetCardFace(card, face);
}

void fnAddCardToPile(const std::string& name, int card, const std::string& face) {
    std::string* pile = nullptr;
    if (name == "Mazzo_Vis" || startsWith(name, "Dest") || startsWith(name, "Fila") ||
        startsWith(name, "Appogg"))
        pile = pileByName(name);
    if (pile)
        *pile += fnIntToDigits(card, 3);
    // The face is set even when no pile took the card. "Mazzo" and "Mazzo_Waste" are not accepted
    // above, so with those names only the face changes.
    fnSetCardFace(card, face);
}

// Mode 0 only tests, mode 1 removes the group, mode 2 overwrites it with "000", and mode 3 removes
// it along with one empty slot directly below. The result says whether the card was there,
// whatever the mode.
bool fnFindCard(StringList& list, int line, int card, int mode) {
    std::string* pile = lineOf(list, line);
    if (!pile)
        return false;
    int pos = 1;
    while (pos <= static_cast<int>(pile->size()) - 1) {
        if (readGroup(*pile, pos) == card)
            break;
        pos += 3;
    }
    if (pos > static_cast<int>(pile->size()) - 1)
        return false;
    if (mode == 1 || mode == 3) {
        *pile = deleteText(*pile, pos, 3);
        if (mode == 3) {
            // In "005000012", taking card 12 at position 7 leaves "005000"; position 4 then holds
            // "000", which goes too and leaves "005".
            int below = fnMaxOf(pos - 3, 1);
            if (copyText(*pile, below, 3) == "000")
                *pile = deleteText(*pile, below, 3);
        }
    } else if (mode == 2) {
        *pile = fnSpliceString(*pile, pos, 3, "000");
    }
    return true;
}

bool selectionInFoundationLine() {
    return GameRules[37] != 0 || GameRules[44] == 3 || GameRules[44] == 4;
}

TPileKind fnTakeCardFrom(int card, int mode) {
    if (fnFindCard(SpecialPiles, 1, card, mode))
        return pkWaste;
    for (int i = 0; i < tableauCount(); ++i)
        if (fnFindCard(TableauPiles, i, card, mode))
            return pkTableau;
    // A selected card lies in its own pile too; taking it from the selection would leave it
    // there and place it a second time.
    for (int i = selectionInFoundationLine() ? 1 : 0; i < kFoundationPileCount; ++i)
        if (fnFindCard(FoundationPiles, i, card, mode))
            return pkFoundation;
    if (fnFindCard(SpecialPiles, 0, card, mode))
        return pkStock;
    if (fnFindCard(SpecialPiles, 2, card, mode))
        return pkSecondWaste;
    for (int i = 0; i < kReservePileCount; ++i)
        if (fnFindCard(ReservePiles, i, card, mode))
            return pkReserve;
    return pkNone;
}

// The groups above the card move down to close the gap.
TPileKind fnTakeCard(int card) {
    return fnTakeCardFrom(card, 1);
}

// Leaves "000" behind, so the other cards of a pyramid row or grid keep their positions.
TPileKind fnTakeCardKeepSlot(int card) {
    return fnTakeCardFrom(card, 2);
}

TPileCode fnPileOfCard(int card) {
    if (fnFindCard(SpecialPiles, 0, card, 0))
        return kStockCode;
    if (fnFindCard(SpecialPiles, 1, card, 0))
        return kWasteCode;
    for (int i = 0; i < kFoundationPileCount; ++i)
        if (fnFindCard(FoundationPiles, i, card, 0))
            return -(i + 1);
    for (int i = 0; i < tableauCount(); ++i)
        if (fnFindCard(TableauPiles, i, card, 0))
            return i + 1;
    // Reserve codes start at -21 to stay clear of the foundations' -1 to -16: "Appogg2" is i = 1
    // and gives -22.
    for (int i = 0; i < reserveCount(); ++i)
        if (fnFindCard(ReservePiles, i, card, 0))
            return -(i + 21);
    return 0;
}

bool fnIsTopOfTableauOrReserve(int card) {
    auto isTop = [card](const StringList& list, int count) {
        for (int i = 0; i < count && i < static_cast<int>(list.size()); ++i) {
            const std::string& pile = list[static_cast<size_t>(i)];
            if (!pile.empty() && topCardOf(pile) == card)
                return true;
        }
        return false;
    };
    return isTop(TableauPiles, tableauCount()) || isTop(ReservePiles, reserveCount());
}

// Finds the card, then handles everything from it to the end of the pile. With "005006007" and
// card 6, copying fills out with "006" and "007"; cutting leaves "005" in the pile and out empty.
// out is overwritten even when the card is not found.
bool fnRunFromCard(StringList& list, int line, int card, bool cut, StringList& out) {
    StringList scratch;
    bool found = false;
    if (std::string* pile = lineOf(list, line)) {
        int pos = 1;
        while (pos <= static_cast<int>(pile->size()) - 1) {
            if (readGroup(*pile, pos) == card) {
                found = true;
                break;
            }
            pos += 3;
        }
        while (found && pos <= static_cast<int>(pile->size()) - 1) {
            // After a deletion the next group has moved to pos, so pos must not advance; the
            // shrinking text ends the loop.
            if (cut) {
                *pile = deleteText(*pile, pos, 3);
            } else {
                scratch.push_back(copyText(*pile, pos, 3));
                pos += 3;
            }
        }
    }
    out = scratch;
    return found;
}

// Searches only the tableau and the reserves and stops at the first pile with the card. When none
// has it, out ends empty.
void fnFindRun(StringList& out, int card, bool cut) {
    out.clear();
    for (int i = 0; i < tableauCount(); ++i)
        if (fnRunFromCard(TableauPiles, i, card, cut, out))
            return;
    for (int i = 0; i < reserveCount(); ++i)
        if (fnRunFromCard(ReservePiles, i, card, cut, out))
            return;
}

void fnCopyRunFromCard(StringList& out, int card) {
    out.clear();
    fnFindRun(out, card, false);
}

// The cut cards are not handed back, so a caller that still needs them must call fnCopyRunFromCard
// first.
void fnCutRun(int card) {
    StringList scratch;
    fnFindRun(scratch, card, true);
}

// Card codes start at 1 and so contain a digit other than 0. A pile with no text at all also
// counts as all empty slots.
bool fnIsAllEmptySlots(const std::string& pile) {
    return pile.find_first_not_of('0') == std::string::npos;
}

std::int16_t fnLongestTableauPile() {
    int longest = 0;
    for (int i = 0; i < tableauCount() && i < static_cast<int>(TableauPiles.size()); ++i)
        longest = fnMaxOf(longest, groupCount(TableauPiles[static_cast<size_t>(i)]));
    return static_cast<std::int16_t>(longest);
}

std::string dumpPiles() {
    std::string dump;
    auto add = [&dump](const std::string& name, const std::string& pile) {
        if (pile.empty())
            return;
        dump += name + ":";
        // Stops at the last full group; empty slots are printed as "000".
        for (int pos = 1; pos + 2 <= static_cast<int>(pile.size()); pos += 3)
            dump += " " + copyText(pile, pos, 3);
        dump += "\n";
    };
    const char* special[3] = {"Mazzo", "Mazzo_Vis", "Mazzo_Waste"};
    for (size_t i = 0; i < SpecialPiles.size() && i < 3; ++i)
        add(special[i], SpecialPiles[i]);
    for (size_t i = 0; i < FoundationPiles.size(); ++i)
        add("Dest" + std::to_string(i + 1), FoundationPiles[i]);
    for (size_t i = 0; i < TableauPiles.size(); ++i)
        add("Fila" + std::to_string(i + 1), TableauPiles[i]);
    for (size_t i = 0; i < ReservePiles.size(); ++i)
        add("Appogg" + std::to_string(i + 1), ReservePiles[i]);
    return dump;
}
