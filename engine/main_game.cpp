/*
 * Holds the shared game state and answers questions about pile positions, top cards and the game
 * list. Positions are stored without scrolling; the Y getters take ScrollY off, while the setters
 * store what they are given. Game lookups all go through FindGameIndex, which needs CreateLists to
 * have run and the list to be filled.
 */
#include "engine/main_game.h"

#include "engine/cards.h"
#include "engine/game_rules.h"
#include "engine/pile_store.h"

std::unique_ptr<TMainGame> MainGame;

namespace {

// Index checks keep an out-of-range pile number from reading past the arrays; such a pile
// reads as absent and ignores writes.
template <size_t N> int16 getAt(const int16 (&values)[N], int i, int16 absent) {
    return i >= 0 && i < static_cast<int>(N) ? values[i] : absent;
}

template <size_t N> void setAt(int16 (&values)[N], int i, int16 v) {
    if (i >= 0 && i < static_cast<int>(N))
        values[i] = v;
}

} // namespace

void TMainGame::CreateLists() {
    GameList = std::make_unique<StringList>();
}

void TMainGame::FreeLists() {
    GameList.reset();
}

int16 TMainGame::GetSpecialPileX(int i) const {
    return getAt(SpecialPileX, i, kAbsentSpecial);
}
int16 TMainGame::GetFoundationX(int i) const {
    return getAt(FoundationX, i, kAbsentFoundation);
}
int16 TMainGame::GetReserveX(int i) const {
    return getAt(ReserveX, i, kAbsentReserve);
}

int16 TMainGame::GetSpecialPileY(int i) const {
    // A stored 200 with ScrollY 50 reads as 150, so a value read here must have ScrollY added
    // before it is stored again. An absent pile still passes isAbsent as long as ScrollY is not
    // negative.
    return static_cast<int16>(getAt(SpecialPileY, i, kAbsentSpecial) - ScrollY);
}
int16 TMainGame::GetFoundationY(int i) const {
    return static_cast<int16>(getAt(FoundationY, i, kAbsentFoundation) - ScrollY);
}
int16 TMainGame::GetReserveY(int i) const {
    return static_cast<int16>(getAt(ReserveY, i, kAbsentReserve) - ScrollY);
}

void TMainGame::SetSpecialPileX(int i, int16 v) {
    setAt(SpecialPileX, i, v);
}
void TMainGame::SetFoundationX(int i, int16 v) {
    setAt(FoundationX, i, v);
}
void TMainGame::SetReserveX(int i, int16 v) {
    setAt(ReserveX, i, v);
}
void TMainGame::SetSpecialPileY(int i, int16 v) {
    setAt(SpecialPileY, i, v);
}
void TMainGame::SetFoundationY(int i, int16 v) {
    setAt(FoundationY, i, v);
}
void TMainGame::SetReserveY(int i, int16 v) {
    setAt(ReserveY, i, v);
}

int TMainGame::TopCardOfPile(const std::string& name) const {
    // The waste reports no top card under this name, just as an unknown pile does.
    if (name == "Mazzo_Waste")
        return 0;
    const std::string* pile = pileByName(name);
    return pile ? topCardOf(*pile) : 0;
}

bool TMainGame::TableauTopIs(int card) const {
    for (int i = 0; i < tableauCount() && i < static_cast<int>(TableauPiles.size()); ++i) {
        const std::string& pile = TableauPiles[static_cast<size_t>(i)];
        if (!pile.empty() && topCardOf(pile) == card)
            return true;
    }
    return false;
}

int gameNumberOfLine(const std::string& line) {
    std::string digits = copyText(line, 5, 3);
    // All three characters must be there and be digits: "007" gives 7, while a blank-padded number
    // gives -1.
    if (digits.size() != 3)
        return -1;
    for (char c : digits)
        if (c < '0' || c > '9')
            return -1;
    return std::stoi(digits);
}

int TMainGame::FindGameIndex(int number) const {
    if (number >= 8000 || number < 0 || !GameList)
        return -1;
    const StringList& list = *GameList;
    // Tries the place equal to the number first, which avoids the search when the list is numbered
    // from 0 without gaps. Otherwise the first line with that number wins.
    if (number < static_cast<int>(list.size()) &&
        gameNumberOfLine(list[static_cast<size_t>(number)]) == number)
        return number;
    for (size_t i = 0; i < list.size(); ++i)
        if (gameNumberOfLine(list[i]) == number)
            return static_cast<int>(i);
    return -1;
}

std::string TMainGame::GetGameName(int number) const {
    int index = FindGameIndex(number);
    if (index < 0)
        return {};
    return fnTrimRightSpaces(copyText((*GameList)[static_cast<size_t>(index)], 11, 50));
}
