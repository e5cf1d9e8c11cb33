#pragma once
// The game state shared by the engine and the view besides the pile lists.

#include "engine/text_utils.h"

#include <cstdint>
#include <memory>
#include <string>

using int16 = std::int16_t;

// Positions of -10000 or less mark a pile that the current game does not use.
inline constexpr int16 kAbsentSpecial = -10000;
inline constexpr int16 kAbsentFoundation = -10001;
inline constexpr int16 kAbsentTableau = -10002;
inline constexpr int16 kAbsentReserve = -10003;
inline constexpr bool isAbsent(int coordinate) {
    return coordinate <= -10000;
}

class TMainGame {
public:
    int16 FoundationX[17] = {};
    int16 FoundationY[17] = {};
    int16 ReserveX[9] = {};
    int16 ReserveY[9] = {};
    int16 SpecialPileX[4] = {};
    int16 SpecialPileY[4] = {};
    int16 VertStepFaceUp = 0;
    int16 HorzStepFaceUp = 0;
    int16 VertStepFaceDown = 0;
    int16 HorzStepFaceDown = 0;
    int16 CloseAfterAnimation = 0;
    int16 RowGap = 0;
    int16 StockPasses = 0;
    int16 ScreenFitState = 0;
    int16 ReserveStep = 0;
    int16 CollectionEdition = 0;
    int16 DragMoved = 0;
    int16 Warned640 = 0;
    int16 StyleSixStepFaceUp = 0;
    int16 StyleSixStepFaceDown = 0;
    int16 PressX = 0;
    int16 PressY = 0;
    int16 StockPressed = 0;
    int16 ScrollY = 0;
    int16 MoveCount = 0;
    int16 DragCard = 0;
    int16 DragRunTop = 0;
    int16 HoverX = 0;
    int16 HoverY = 0;
    int16 Warned800 = 0;
    int16 SpecialPileXCopy[4] = {};
    int16 SpecialPileYCopy[4] = {};
    std::unique_ptr<StringList> GameList;

    void CreateLists();
    void FreeLists();

    int16 GetSpecialPileX(int i) const;
    int16 GetFoundationX(int i) const;
    int16 GetReserveX(int i) const;
    int16 GetSpecialPileY(int i) const;
    int16 GetFoundationY(int i) const;
    int16 GetReserveY(int i) const;
    void SetSpecialPileX(int i, int16 v);
    void SetFoundationX(int i, int16 v);
    void SetReserveX(int i, int16 v);
    void SetSpecialPileY(int i, int16 v);
    void SetFoundationY(int i, int16 v);
    void SetReserveY(int i, int16 v);

    int TopCardOfPile(const std::string& name) const;
    bool TableauTopIs(int card) const;
    std::string GetGameName(int number) const;
    int FindGameIndex(int number) const;
};

// The one instance; created at start-up, freed when the main window closes.
extern std::unique_ptr<TMainGame> MainGame;

// The game number that characters 5-7 of a game list line spell; -1 when they are no number.
int gameNumberOfLine(const std::string& line);
