/*
 * Computes pile positions for layouts that have a figure of their own, such as a cross, a
 * staircase or a square grid. fnLayoutFixedFigure picks the layout function by number, and that
 * function writes to TableauX, TableauY and the special and foundation positions of MainGame.
 * Sizes follow from CardWidth, CardHeight and the frame, so these must be set before. Several
 * layouts read back piles they have just placed to line up another pile, which makes the order of
 * their calls matter.
 */
#include "view/fixed_figures.h"

#include "engine/game_rules.h"
#include "view/card_metrics.h"

#include <algorithm>
#include <cmath>

namespace {

int truncDiv(double a, double b) {
    // A zero divisor gives 0, and fractions are cut towards zero, so 117 / 2 gives 58.
    return b == 0 ? 0 : static_cast<int>(std::trunc(a / b));
}

void setTableau(int pile, int x, int y) {
    // Piles count from 1 here and the arrays from 0; pileX and pileY make the same shift when
    // reading.
    TableauX[static_cast<size_t>(pile - 1)] = static_cast<int16>(x);
    TableauY[static_cast<size_t>(pile - 1)] = static_cast<int16>(y);
}

int pileX(int pile) {
    return tableauXAt(pile - 1);
}
int pileY(int pile) {
    return tableauYAt(pile - 1);
}

void setSpecial(int k, int x, int y) {
    MainGame->SetSpecialPileX(k, static_cast<int16>(x));
    MainGame->SetSpecialPileY(k, static_cast<int16>(y));
}

void setFoundation(int i, int x, int y) {
    MainGame->SetFoundationX(i, static_cast<int16>(x));
    MainGame->SetFoundationY(i, static_cast<int16>(y));
}

// The second waste beside a figure, when the pile it lines up with is placed.
void setSecondWasteBeside(int x, int y) {
    if (!isAbsent(x) && !isAbsent(y))
        setSpecial(2, x, y);
}

// Piles 1..rows*columns row by row from (x0, y0), g pixels apart.
void placeGrid(int rows, int columns, int x0, int y0, int g) {
    // With four columns, k = 5 is pile 6 and lands in column 1 of row 1, both counted from 0.
    for (int k = 0; k < rows * columns; ++k)
        setTableau(k + 1, x0 + (k % columns) * (CardWidth + g),
                   y0 + (k / columns) * (CardHeight + g));
}

// Piles 1..count down one column from (x0, y0), g pixels apart.
void placeColumn(int count, int x0, int y0, int g) {
    for (int k = 0; k < count; ++k)
        setTableau(k + 1, x0, y0 + k * (CardHeight + g));
}

// The top of a figure of `cards` card heights and `gaps` gap pixels centred in the area.
int centredTop(const LayoutFrame& f, int cards, int gaps) {
    // A figure higher than the area gets a top above f.top; callers that need a lowest top apply
    // std::max to the result.
    return f.top + truncDiv(f.bottom - f.top - (cards * CardHeight + gaps), 2);
}

void layoutCross(const LayoutFrame& f) {
    const int g = f.height < 500 ? 25 : 35;
    int a = truncDiv(f.width - 3 * CardWidth - 2 * g, 2);
    // The stock stands at a - CardWidth - 2 * g and needs 25 pixels to its left. With width 400,
    // cards 71 wide and g = 35, the centred a is 58, which is too small; a becomes 166 and the
    // stock lands at 25.
    if (a - CardWidth - 2 * g - 25 < 0)
        a = CardWidth + 2 * g + 25;
    const int bx = a + CardWidth + g;
    const int cx = bx + CardWidth + g;
    const int y0 = std::max(centredTop(f, 3, 2 * g), f.row1);
    const int y1 = y0 + g + CardHeight;
    const int y2 = y1 + g + CardHeight;
    setTableau(1, bx, y0);
    setTableau(2, a, y1);
    setTableau(3, bx, y1);
    setTableau(4, cx, y1);
    setTableau(5, bx, y2);
    // The cross uses five piles, so the next three are marked absent by their x alone.
    for (int pile = 6; pile <= 8; ++pile)
        TableauX[static_cast<size_t>(pile - 1)] = kAbsentSpecial;
    const int stockX = a - CardWidth - 2 * g;
    setSpecial(0, stockX, y0);
    setSpecial(1, stockX, y1);
    // The foundations fill the corners of the cross, moved 7 pixels towards its centre.
    setFoundation(0, a + 7, y0 + 7);
    setFoundation(1, cx - 7, y0 + 7);
    setFoundation(2, a + 7, y2 - 7);
    setFoundation(3, cx - 7, y2 - 7);
}

void layoutGridByRows(const LayoutFrame& f, int n) {
    // Four rows of this figure's own, the last one 15 pixels further down.
    const int e1 = f.top + truncDiv(f.bottom - f.top - (4 * CardHeight + 30 + 15), 2);
    // At size B the rows start 0, 106, 212 and 333 pixels below e1.
    auto rowE = [&](int r) { return e1 + r * (CardHeight + 10) + (r >= 3 ? 15 : 0); };
    const int rows = GameRules[274];
    const int perRow = rows >= 1 ? n / rows : 0;
    // Spreads the piles evenly over the width, but the branches below may replace the result. For
    // 28 piles in 4 rows, cards 71 wide and a width of 1000 it is 501 / 8 = 62, and the larger 106
    // from CardWidth * 1.5 wins.
    int gap = truncDiv(f.width - CardWidth * perRow - 2, perRow + 1);
    int x0 = 0;
    std::function<int(int)> rowY;
    if (f.shortScreen()) {
        gap = static_cast<int>(CardWidth * 0.85);
        x0 = 15;
        rowY = [&](int r) { return f.centredRow3(r); };
    } else {
        gap = std::max(gap, static_cast<int>(CardWidth * 1.5));
        x0 = f.margin + 10;
        rowY = rowE;
    }
    fnPlaceTableauGrid(n, rows, x0, gap, rowY);
    // Reads the last pile, so it must follow fnPlaceTableauGrid. An absent x is passed on as
    // absent, because adding a width to the marker could make it look like a real position.
    if (f.shortScreen())
        setSecondWasteBeside(isAbsent(pileX(n)) ? kAbsentSpecial : pileX(n) + CardWidth + gap,
                             f.centredRow3(2));
    else
        setSpecial(2, x0, rowE(3));
}

void layoutStaircase(const LayoutFrame& f) {
    // Half a card plus half a gap: neighbouring piles are shifted left by this much as the
    // staircase descends.
    const int s = CardWidth / 2 + MainGame->RowGap / 2;
    const int g = f.shortScreen() ? 15 : 40;
    const int d = f.shortScreen() ? 8 : -4;
    // Pushed right until pile 6 starts more than 3 pixels right of the stock.
    int x0 = truncDiv(f.width - CardWidth, 2);
    // For width 600, g = 40, cards 71 wide and s = 40, x0 grows from 264 to 315; pile 6 then
    // starts at 115, past the stock's right edge at 111.
    while (g + CardWidth + 3 >= x0 - 5 * s)
        x0 += 3;
    int y = f.row1;
    for (int pile = 1; pile <= 7; ++pile) {
        setTableau(pile, x0 - (pile - 1) * s, y);
        y += CardHeight / 2 - d;
    }
    setSpecial(0, g, f.row1);
    setSpecial(1, g, f.row2 + 10);
    const int sixth = pileX(6);
    // Room for six cards and five gaps counted from pile 6. The second waste is moved right when
    // its usual place near the right edge would fall inside this stretch.
    const int reach = sixth + 6 * CardWidth + 5 * MainGame->RowGap;
    int wasteX = f.width - s - CardWidth;
    if (wasteX < reach)
        wasteX = reach + 3;
    setSpecial(2, wasteX, f.row1);
}

void layoutFourByFour(const LayoutFrame& f) {
    // A non-zero rule reserves two more card widths when centring, but the second waste is placed
    // only for the value 1.
    const bool withWaste = GameRules[283] != 0;
    int g = withWaste ? 5 : 10;
    const int columns = withWaste ? 6 : 4;
    const int gaps = withWaste ? 4 : 3;
    if (f.height < 500)
        g = 1;
    const int x0 = std::max(truncDiv(f.width - CardWidth * columns - g * gaps - 10, 2), 25);
    placeGrid(4, 4, x0, centredTop(f, 4, 3 * g), g);
    // Pile 4 ends the first row and pile 8 the second. Half a row step below pile 8 puts the waste
    // level with the middle of the four rows.
    if (GameRules[283] == 1)
        setSpecial(2, pileX(4) + g + 2 * CardWidth, pileY(8) + truncDiv(CardHeight + g, 2));
}

void layoutThreeByThree(const LayoutFrame& f) {
    const int g = f.height < 500 ? 10 : 15;
    const int x0 = std::max(truncDiv(f.width - 3 * CardWidth - 2 * g, 2), 25);
    placeGrid(3, 3, x0, centredTop(f, 3, 2 * g), g);
}

void layoutFiveByFive(const LayoutFrame& f) {
    const int g = 1;
    const bool withWaste = GameRules[283] != 0;
    const int columns = withWaste ? 7 : 5;
    const int gaps = withWaste ? 4 : 3;
    const int x0 = std::max(truncDiv(f.width - CardWidth * columns - g * gaps, 2), 25);
    placeGrid(5, 5, x0, centredTop(f, 5, 4 * g), g);
    // Pile 11 begins the third of five rows, so the waste is level with the middle row.
    if (GameRules[283] == 1)
        setSpecial(2, pileX(5) + g + 2 * CardWidth, pileY(11));
}

void layoutFourFiveFour(const LayoutFrame& f) {
    const int g = f.height < 500 ? 1 : 5;
    const int x5 = std::max(truncDiv(f.width - 5 * CardWidth - 4 * g, 2), 25);
    const int y0 = std::max(centredTop(f, 3, 2 * g), f.row1);
    // Half a step to the right centres the rows of four over the row of five: 38 pixels for cards
    // 71 wide and g = 5.
    const int x0 = x5 + truncDiv(CardWidth + g, 2);
    const int step = CardWidth + g;
    for (int c = 0; c < 4; ++c) {
        setTableau(1 + c, x0 + c * step, y0);
        setTableau(10 + c, x0 + c * step, y0 + 2 * (CardHeight + g));
    }
    for (int c = 0; c < 5; ++c)
        setTableau(5 + c, x5 + c * step, y0 + CardHeight + g);
}

// A column of `count` piles with the second waste beside it, level with pile `besidePile`.
void layoutColumn(const LayoutFrame& f, int count, int g, int widths, int gapCount, int lowestTop,
                  int besidePile, bool halfStepDown) {
    // widths and gapCount describe the whole figure, including the empty space between column and
    // waste, so that both are centred together.
    const int x0 = std::max(truncDiv(f.width - widths * CardWidth - gapCount * g, 2), 25);
    const int y0 = std::max(centredTop(f, count, (count - 1) * g), lowestTop);
    placeColumn(count, x0, y0, g);
    // An even count has no middle pile: for four piles the waste goes half a step below pile 2.
    // This reads a position that placeColumn has just written.
    const int y = pileY(besidePile) + (halfStepDown ? truncDiv(CardHeight + g, 2) : 0);
    setSpecial(2, x0 + (widths - 1) * CardWidth + g, y);
}

void layoutFoundationRow(const LayoutFrame& f) {
    const int g = f.height < 500 ? 2 : 5;
    const int v = 15;
    const int x0 = std::max(truncDiv(f.width - 10 * CardWidth - 9 * g, 2), 10);
    const int y0 = std::max(centredTop(f, 3, 6 * v), f.top + 5);
    for (int k = 0; k < 10; ++k) {
        const int x = x0 + k * (CardWidth + g);
        setFoundation(k, x, y0);
        setTableau(k + 1, x, y0 + CardHeight + v);
    }
    // Measured from the upper tableau row, which must be placed already. With y0 = 50 and size B
    // the upper row is at 161 and this one at 161 + 96 + 60 = 317.
    const int lowerY = pileY(1) + CardHeight + 4 * v;
    for (int k = 0; k < 10; ++k)
        setTableau(k + 11, pileX(k + 1), lowerY);
}

} // namespace

bool isFixedFigure(const std::string& number) {
    // Keep this list in step with the comparisons in fnLayoutFixedFigure; a number missing there
    // leaves the positions as they were.
    static const char* const figures[] = {"052", "053", "054", "123", "124", "125",
                                          "126", "127", "128", "129", "130"};
    return std::find(std::begin(figures), std::end(figures), number) != std::end(figures);
}

void fnLayoutFixedFigure(const std::string& number, const LayoutFrame& frame, int tableauTotal) {
    // The helpers use MainGame without testing it, so the test has to stand here.
    if (!MainGame)
        return;
    const LayoutFrame& f = frame;
    const bool shortArea = f.height < 500;
    if (number == "052")
        layoutCross(f);
    else if (number == "053")
        layoutGridByRows(f, std::clamp(tableauTotal, 0, 28));
    else if (number == "054")
        layoutStaircase(f);
    else if (number == "123")
        layoutFourByFour(f);
    else if (number == "124")
        layoutThreeByThree(f);
    else if (number == "125")
        layoutFiveByFive(f);
    else if (number == "126")
        layoutFourFiveFour(f);
    else if (number == "127")
        layoutColumn(f, 4, shortArea ? 2 : 5, 8, 6, f.row1, 2, true);
    else if (number == "128")
        layoutColumn(f, 5, shortArea ? 2 : 3, 10, 8, f.top + 5, 3, false);
    else if (number == "129")
        layoutColumn(f, 3, shortArea ? 2 : 5, 6, 4, f.top + 5, 2, false);
    else if (number == "130")
        layoutFoundationRow(f);
}
