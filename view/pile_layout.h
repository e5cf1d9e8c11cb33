#pragma once
// Where every pile of the current game lies on the table: the tableau arrangements, the stock
// group, foundations, reserves and second waste placed from the five layout codes.

#include "engine/main_game.h"
#include "platform/display.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

inline constexpr int kTableauSlots = 30;

// Tableau pile i+1 lies at TableauX[i], TableauY[i] (28 of the 30 entries serve). The y values
// are table positions before scrolling; read them through fnGetTableauY.
extern std::array<int16, kTableauSlots> TableauX;
extern std::array<int16, kTableauSlots> TableauY;

// The stored position of tableau entry i; an index outside the arrays reads as absent.
int16 tableauXAt(int i);
int16 tableauYAt(int i);

// Every pile position to its absent mark: stock group, foundations, tableau, reserves.
void fnMarkPilesAbsent();

// The rows and margin of one layout run, measured on the area after its cuts.
struct LayoutFrame {
    int width = 0; // W, less 2 (and 10 more below a height of 500)
    int height = 0;
    int bottom = 0;
    int top = 0;
    int screenWidth = 0;
    int screenHeight = 0;
    int gap = 0; // 5 below a height of 500, else 10
    int row1 = 0, row2 = 0, row3 = 0, row4 = 0;
    int bottomRow = 0, middleRow = 0;
    int centredTop3 = 0; // first of three rows centred in the area (C1)
    int centredTop4 = 0; // first of four rows centred in the area (D1)
    int margin = 0;

    // Entries 0..6 of the row table: 0 and 1 Row1, 2 Row2, 3 Row3, 4 Row4, 5 BottomRow,
    // 6 MiddleRow; any other entry names no row.
    std::optional<int> rowEntry(int entry) const;
    // The row a code's row digit names. The reserve table knows no digit 0.
    std::optional<int> rowOfDigit(char digit, bool reserveTable) const;
    // Row r (0-based) of the centred rows; rows past the third and fourth go on one card
    // height and 10 pixels apart.
    int centredRow3(int r) const;
    int centredRow4(int r) const;
    bool shortScreen() const { return screenHeight < 500; }
};

// Lays tableau piles 0..pileCount-1 out in rows of trunc(pileCount / rows) piles, the first at
// (x0, rowY(0)), each next columnGap pixels right of the previous card, each new row back at
// x0 on rowY(row). Places nothing and answers False when the rows leave no pile per row.
bool fnPlaceTableauGrid(int pileCount, int rows, int x0, int columnGap,
                        const std::function<int(int)>& rowY);

// Places the piles that the layout codes name; every other pile keeps the mark it had
// (fnMarkPilesAbsent first). Codes are a row digit and a three-digit arrangement number.
// width, height, bottom and top are the table area of the main window; the screen size and
// the scroll position are those of the display and the table's scroll bar.
void fnLayoutPiles(const std::string& stockCode, int stockGroupCount,
                   const std::string& foundationCode, int foundationTotal,
                   const std::string& tableauCode, int tableauTotal, const std::string& reserveCode,
                   int reserveTotal, const std::string& secondWasteCode, int secondWasteTotal,
                   int width, int height, int bottom, int top, platform::ScreenSize screen,
                   int scrollPosition = 0);
