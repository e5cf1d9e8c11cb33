/*
 * Turns five short layout codes, the pile counts and the window size into table positions for the
 * stock group, foundations, tableau, reserves and second waste. Control enters at fnLayoutPiles,
 * which splits the codes, measures rows and margins, then either hands over to a fixed figure or
 * places the groups one after another. That order matters, because later groups read the
 * coordinates of earlier ones back from the tableau tables and MainGame. Positions are worked out
 * without the scroll offset. A pile that gets no place keeps its former value, so
 * fnMarkPilesAbsent has to run first wherever leftovers would mislead.
 */
#include "view/pile_layout.h"

#include "engine/game_rules.h"
#include "engine/rect_tests.h"
#include "view/card_metrics.h"
#include "view/fixed_figures.h"

#include <algorithm>
#include <cctype>
#include <cmath>

std::array<int16, kTableauSlots> TableauX{};
std::array<int16, kTableauSlots> TableauY{};

// An index outside the table reads as absent instead of failing. The placement code relies on
// this: it asks for pile n - 1 with n = 0, or pile n - count + i with more foundations than piles,
// and then skips the absent answer.
int16 tableauXAt(int i) {
    return i >= 0 && i < kTableauSlots ? TableauX[static_cast<size_t>(i)] : kAbsentTableau;
}

int16 tableauYAt(int i) {
    return i >= 0 && i < kTableauSlots ? TableauY[static_cast<size_t>(i)] : kAbsentTableau;
}

// Without a MainGame the tableau tables are left untouched too, so the groups never disagree about
// whether they were cleared.
void fnMarkPilesAbsent() {
    if (!MainGame)
        return;
    for (int k = 0; k < 3; ++k) {
        MainGame->SetSpecialPileX(k, kAbsentSpecial);
        MainGame->SetSpecialPileY(k, kAbsentSpecial);
    }
    for (int i = 0; i < 16; ++i) {
        MainGame->SetFoundationX(i, kAbsentFoundation);
        MainGame->SetFoundationY(i, kAbsentFoundation);
    }
    for (int i = 0; i < 28; ++i) {
        TableauX[static_cast<size_t>(i)] = kAbsentTableau;
        TableauY[static_cast<size_t>(i)] = kAbsentTableau;
    }
    for (int i = 0; i < 8; ++i) {
        MainGame->SetReserveX(i, kAbsentReserve);
        MainGame->SetReserveY(i, kAbsentReserve);
    }
}

// Entries 0 and 1 both mean the first row. placeSecondWaste needs entry 0, since it asks for the
// row one above its digit and digit 1 has none above it.
std::optional<int> LayoutFrame::rowEntry(int entry) const {
    switch (entry) {
    case 0:
    case 1:
        return row1;
    case 2:
        return row2;
    case 3:
        return row3;
    case 4:
        return row4;
    case 5:
        return bottomRow;
    case 6:
        return middleRow;
    default:
        return std::nullopt;
    }
}

// Digits 7 to 9 and non-digits, including the '\0' of an empty code, give no row, and the group is
// then usually left unplaced. The reserve table also refuses 0, which the other groups read as row
// 1.
std::optional<int> LayoutFrame::rowOfDigit(char digit, bool reserveTable) const {
    if (!std::isdigit(static_cast<unsigned char>(digit)) || (reserveTable && digit == '0'))
        return std::nullopt;
    return rowEntry(digit - '0');
}

// The pitch of CardHeight + 10 must match the block height in measure, where three cards and two
// gaps make 3 * CardHeight + 20; otherwise the block is no longer centred.
int LayoutFrame::centredRow3(int r) const {
    return centredTop3 + r * (CardHeight + 10);
}

int LayoutFrame::centredRow4(int r) const {
    return centredTop4 + r * (CardHeight + 10);
}

// Fills the tables row by row from x0 and returns false, writing nothing, when there is less than
// one pile per row. A remainder runs on into a further row: 10 piles in 3 rows give 3 per row, and
// the tenth asks for rowY(3), so rowY must accept an index equal to rows or beyond.
bool fnPlaceTableauGrid(int pileCount, int rows, int x0, int columnGap,
                        const std::function<int(int)>& rowY) {
    pileCount = std::clamp(pileCount, 0, 28);
    if (pileCount < 1 || rows < 1 || pileCount / rows < 1)
        return false;
    const int perRow = pileCount / rows;
    int x = x0;
    int row = 0;
    TableauX[0] = static_cast<int16>(x0);
    TableauY[0] = static_cast<int16>(rowY(0));
    for (int i = 1; i < pileCount; ++i) {
        if (rows != 1 && i % perRow == 0) {
            x = x0;
            ++row;
        } else {
            x += CardWidth + columnGap;
        }
        TableauX[static_cast<size_t>(i)] = static_cast<int16>(x);
        TableauY[static_cast<size_t>(i)] = static_cast<int16>(rowY(row));
    }
    return true;
}

namespace {

struct LayoutCode {
    char row = '\0';
    std::string number;
};

LayoutCode splitCode(const std::string& code) {
    return {code.empty() ? '\0' : code[0], copyText(code, 2, 3)};
}

// Truncating division of the layout; a zero divisor is never passed on purpose, and reads 0.
int truncDiv(double a, double b) {
    // Truncation goes towards zero for negative room as well: -7 / 2 gives -3, not -4.
    return b == 0 ? 0 : static_cast<int>(std::trunc(a / b));
}

bool present(int coordinate) {
    return !isAbsent(coordinate);
}

// One layout attempt. The codes and counts must be filled in before measure, and measure must run
// before placeGeneral. The two gaps carry results from one group to the next: the tableau sets
// columnGap, the foundations derive foundationGap from it, and reserve arrangement 006 steps by
// foundationGap.
class LayoutRun {
public:
    LayoutCode stock, foundation, tableau, reserve, secondWaste;
    int stockGroupCount = 0, foundationTotal = 0, tableauTotal = 0, reserveTotal = 0,
        secondWasteTotal = 0;
    LayoutFrame frame;
    // Left edge for tableau arrangement 002; 0 means centre the row.
    int override = 0;
    int columnGap = 0;     // K; arrangements without a column gap leave it 0
    int foundationGap = 1; // F

    void measure(int width, int height, int bottom, int top, platform::ScreenSize screen);
    void placeGeneral();
    // The overlap guard: the left edge that moves an arrangement 002 right of the last reserve,
    // or 0 when no tableau pile comes within 85 pixels of it.
    int reserveOverlapOverride() const;

private:
    void placeTableau();
    void placeStockGroup();
    void placeFoundations();
    void spreadTableauUnderFoundations();
    void placeReserves();
    void placeSecondWaste();
    void placeTableauRow(int x0, int y, int step);
};

// Works out the frame the placement steps share. With height 600, top 40, cards 96 high and stock
// row digit 1, the gap is 10 and row1 is 40 + 10 + 15 = 65; row2 is then 171, row3 277, row4 383
// and middleRow 224.
void LayoutRun::measure(int width, int height, int bottom, int top, platform::ScreenSize screen) {
    LayoutFrame& f = frame;
    f.height = height;
    f.bottom = bottom;
    f.top = top;
    f.screenWidth = screen.width;
    f.screenHeight = screen.height;
    f.width = width - (height < 500 ? 10 : 0) - 2;
    f.gap = height < 500 ? 5 : 10;
    f.row1 = top + f.gap + (stock.row == '1' ? 15 : 0);
    f.row2 = f.row1 + f.gap + CardHeight + (stock.row == '2' || stock.number == "003" ? 15 : 0);
    f.row3 = f.row2 + f.gap + CardHeight;
    f.row4 = f.row3 + f.gap + CardHeight;
    // On a screen 1000 high, a window of 900 gives 850 - CardHeight, while one of exactly 800
    // fails the strict test and is measured from the screen, giving 970 - CardHeight.
    f.bottomRow = static_cast<double>(height) > 0.8 * screen.height
                      ? height - 50 - CardHeight
                      : screen.height - 30 - CardHeight;
    f.middleRow = f.row2 + truncDiv(f.row3 - f.row2, 2);
    // Has to stay below the lines above: 015 tightens the first three rows only, while row4 and
    // middleRow keep the values derived from the wider spacing.
    if (tableau.number == "015") {
        f.row1 = top + 15;
        f.row2 = f.row1 + 5 + CardHeight;
        f.row3 = f.row2 + 5 + CardHeight;
    }
    // Centres a block of three or four card rows between top and bottom. With top 40, bottom 640
    // and cards 96 high, three rows take 308, leaving 292, so the block starts at 40 + 146 = 186.
    // When the block is taller than the room, the start stays 2 below top.
    f.centredTop3 = std::max(top + truncDiv(bottom - top - (3 * CardHeight + 20), 2), top + 2);
    f.centredTop4 = std::max(top + truncDiv(bottom - top - (4 * CardHeight + 30), 2), top + 2);

    f.margin = f.width < 650 ? 3 : 10;
    if (GameRules[279] > 0) {
        f.margin += ShadowOffset;
        static const char* const wideStock[] = {"003", "004", "005", "016", "019"};
        if (std::find(std::begin(wideStock), std::end(wideStock), stock.number) !=
                std::end(wideStock) ||
            secondWaste.number == "004")
            f.margin += 15;
    }
}

// The order is a chain of dependencies. Stock and foundations hang on tableau columns, foundation
// 017 on the stock group, tableau 020 on the foundations, and reserves and second waste on what
// came before. Tableau 020 gets its x values in the fourth step, so the stock group and
// foundations cannot line up with them.
void LayoutRun::placeGeneral() {
    columnGap = 0;
    placeTableau();
    placeStockGroup();
    placeFoundations();
    spreadTableauUnderFoundations();
    placeReserves();
    placeSecondWaste();
}

// Writes slot 0 unconditionally, so callers first make sure there is at least one pile. The step
// is the gap between cards, not the distance between left edges.
void LayoutRun::placeTableauRow(int x0, int y, int step) {
    TableauX[0] = static_cast<int16>(x0);
    TableauY[0] = static_cast<int16>(y);
    for (int i = 1; i < tableauTotal; ++i) {
        TableauX[static_cast<size_t>(i)] = static_cast<int16>(TableauX[i - 1] + CardWidth + step);
        TableauY[static_cast<size_t>(i)] = static_cast<int16>(y);
    }
}

void LayoutRun::placeTableau() {
    const int n = tableauTotal;
    if (n < 1)
        return;
    const LayoutFrame& f = frame;
    const int w = f.width;
    const std::string& number = tableau.number;
    const std::optional<int> row = f.rowOfDigit(tableau.row, false);
    const bool stockFour = stock.number == "004" || secondWaste.number == "004";

    // Grid 010 ignores the row digit and is centred vertically, so it comes before the test for a
    // valid row.
    if (number == "010") {
        columnGap = static_cast<int>(CardWidth * 0.85);
        fnPlaceTableauGrid(n, GameRules[274], 15, columnGap,
                           [&](int r) { return f.centredRow3(r); });
        return;
    }
    if (number == "018") {
        const int rows = GameRules[274];
        if (rows < 1 || n / rows < 1 || !std::isdigit(static_cast<unsigned char>(tableau.row)))
            return;
        const int perRow = n / rows;
        // The gap is at least one and a half cards. With width 788, cards 71 wide and 4 per row,
        // even spacing gives 502 / 5 = 100, so the minimum of 106 wins.
        columnGap = std::max(truncDiv(w - CardWidth * perRow - 2, perRow + 1),
                             static_cast<int>(CardWidth * 1.5));
        // The digit picks the first of the centred rows, and 0 counts as 1. Digit 3 with two rows
        // uses centred rows 2 and 3, counted from 0.
        const int first = std::max(tableau.row - '0', 1) - 1;
        fnPlaceTableauGrid(n, rows, f.shortScreen() ? 15 : f.margin + 10, columnGap,
                           [&](int r) { return f.centredRow4(first + r); });
        return;
    }
    if (!row)
        return;
    // Arrangement 020 matches no branch below; spreadTableauUnderFoundations later reads its row
    // back from this slot.
    TableauY[0] = static_cast<int16>(*row);

    if (number == "001" || number == "014" || number == "015") {
        // For 7 piles, cards 71 wide and width 788, the even gap is 291 / 8 = 36, held to 20; the
        // row is then 617 wide and starts at 85.
        columnGap = std::clamp(truncDiv(w - CardWidth * n, n + 1), 4, 20);
        if (number == "001" && stockFour)
            columnGap = std::max(columnGap, 15);
        int x0 = truncDiv(w - (CardWidth * n + (n - 1) * columnGap), 2);
        if (x0 < f.margin) {
            // Arrangement 001 just shifts to the margin, while the others also narrow the gap to
            // win back the shift. Ten piles at width 788 have gap 7 and would start at 7; with
            // margin 10, trunc(3 / 9.0 + 0.99) = 1 makes the gap 6, so the row ends at 774 instead
            // of 783.
            if (number == "001") {
                x0 = f.margin;
            } else {
                // A single pile has no gap to shrink.
                if (n > 1)
                    columnGap = std::clamp(columnGap - static_cast<int>(std::trunc(
                                                           (f.margin - x0) / double(n - 1) + 0.99)),
                                           4, 20);
                x0 = f.screenWidth < 650 ? f.margin - 2 : f.margin;
            }
        }
        // The respacing below changes x values but not columnGap, so the foundation gap still
        // follows the narrow one. Each x builds on its left neighbour, so widening the first gaps
        // pushes the later piles right. A stock group of 3 widens two gaps, a group of 1 none.
        placeTableauRow(x0, *row, columnGap);
        // Next to a stock group of "004" the first piles keep 15 pixels apart.
        if (number != "001" && stockFour && columnGap < 15 && stockGroupCount > 0)
            for (int i = 1; i < n; ++i)
                TableauX[static_cast<size_t>(i)] = static_cast<int16>(
                    TableauX[i - 1] + CardWidth + (i <= stockGroupCount - 1 ? 15 : columnGap));
    } else if (number == "002") {
        columnGap = w < 650 ? 5 : 10;
        const int x0 =
            override != 0 ? override : truncDiv(w - CardWidth * n - (n - 1) * columnGap, 2);
        placeTableauRow(x0, *row, columnGap);
    } else if (number == "003" || number == "011" || number == "012" || number == "021") {
        // Counts the card columns kept free to the left of the row for piles that placeStockGroup
        // or placeReserves measure back from tableau pile 0. For 003 with 7 piles, width 788,
        // margin 10 and cards 71 wide, the gap is 20 and x0 is 30 + 93 = 123; stock 003 then lands
        // at 123 - 71 - 22 = 30.
        const int extra = number == "003" || number == "012" ? 1 : 2;
        columnGap = truncDiv(w - (extra + n) * CardWidth - 2 - 30, n + 1 + extra);
        // A gap of 20 stays, but 21 drops to 15. The fixed gap of 021 must be set before x0, which
        // is centred using it.
        if (columnGap < 4)
            columnGap = 4;
        else if (columnGap > 20)
            columnGap = 15;
        if (number == "021")
            columnGap = 2;
        int x0 = truncDiv(
            (w - 10 - 30 + columnGap) - ((extra + n) * CardWidth + (n - 1 + extra) * columnGap), 2);
        x0 = std::max(x0, f.margin) + (22 + CardWidth) * extra;
        if (number == "011" || number == "012")
            x0 += 15;
        placeTableauRow(x0, *row, columnGap);
    } else if (number == "013") {
        // A ShadowOffset below 1 counts as 9, so the row starts at 48; a short screen gives 2 *
        // -11 + 30 = 8.
        int s = ShadowOffset < 1 ? 9 : ShadowOffset;
        if (f.shortScreen())
            s = -11;
        placeTableauRow(2 * s + 30, *row, 4);
    }
    // Any other number (020 among them) sets only the first pile's row here.
}

void LayoutRun::placeStockGroup() {
    if (stockGroupCount < 1)
        return;
    const LayoutFrame& f = frame;
    const std::optional<int> row = f.rowOfDigit(stock.row, false);
    if (!row)
        return;
    TMainGame& game = *MainGame;
    const int y = *row;
    const std::string& number = stock.number;
    const int tableau0 = tableauXAt(0);
    auto place = [&](int k, int x, int py) {
        game.SetSpecialPileX(k, static_cast<int16>(x));
        game.SetSpecialPileY(k, static_cast<int16>(py));
    };
    auto placeX = [&](int k, int x) { game.SetSpecialPileX(k, static_cast<int16>(x)); };
    // Pile 0 gets its y here, so the branches below set only its x. Branches that measure from
    // tableau pile 0 leave the group without an x when that pile is absent.
    game.SetSpecialPileY(0, static_cast<int16>(y));

    if (number == "004") {
        // Stock and waste over the first two columns, the waste alone over the first, or the
        // stock alone; any other combination of the two rules places neither.
        const int16 tableau1 = tableauXAt(1);
        const bool stockRule = GameRules[7] == 1;
        const bool wasteRule = GameRules[8] == 1;
        if (stockRule && (wasteRule || GameRules[8] == 0) && present(tableau0))
            placeX(0, tableau0);
        if (stockRule && wasteRule && present(tableau1))
            place(1, tableau1, y);
        if (GameRules[7] == 0 && wasteRule && present(tableau0))
            place(1, tableau0, y);
    } else if (number == "005") {
        // With margin 10 and cards 71 wide, the piles stand at 10, 91 and 172.
        int x = f.margin;
        placeX(0, x);
        for (int k = 1; k < std::min(stockGroupCount, 3); ++k) {
            x += f.margin + CardWidth;
            place(k, x, y);
        }
    } else if (number == "003") {
        if (!present(tableau0))
            return;
        const int x = tableau0 - CardWidth - 22;
        placeX(0, x);
        if (GameRules[8] == 1)
            place(1, x, f.row2);
    } else if (number == "011" || number == "021") {
        if (!present(tableau0))
            return;
        const bool eleven = number == "011";
        // Works leftwards from the tableau: with pile 0 at 300 and cards 71 wide, 011 puts pile 1
        // at 184 and pile 0 at 98, while 021 puts them at 214 and 123.
        const int wasteX = tableau0 - CardWidth - (eleven ? 45 : 15);
        place(1, wasteX, y);
        placeX(0, wasteX - CardWidth - (eleven ? 15 : 20));
    } else if (number == "013") {
        int s = ShadowOffset;
        if (s > 1)
            s /= 2;
        if (f.shortScreen())
            s = 0;
        placeX(0, s + 15);
        game.SetSpecialPileY(1, static_cast<int16>(y));
        if (stockGroupCount > 1)
            placeX(1, s + 15 + CardWidth + 15);
    } else if (number == "016" || number == "019") {
        if (!present(tableau0))
            return;
        const int x = tableau0 - CardWidth - (number == "016" ? 30 : 60);
        if (GameRules[7] == 1)
            placeX(0, x);
        else
            place(1, x, y);
    }
}

void LayoutRun::placeFoundations() {
    // Set before the early return because reserve arrangement 006 uses this gap even when there
    // are no foundations.
    foundationGap = std::max(truncDiv(columnGap, 3), 1);
    const int count = foundationTotal;
    if (count < 1)
        return;
    const LayoutFrame& f = frame;
    TMainGame& game = *MainGame;
    const std::string& number = foundation.number;
    const int cw = CardWidth;
    const int n = tableauTotal;

    // Continues the line of a stock-group pile: it takes that pile's y and ignores its own row
    // digit. From a pile at 100 with cards 71 wide on a normal screen, the foundations stand at
    // 191, 265 and 339.
    if (number == "017") {
        const int a = f.shortScreen() ? 10 : 20;
        const int b = f.shortScreen() ? 1 : 3;
        const int source = GameRules[8] == 1 ? 1 : 0;
        const int sx = game.GetSpecialPileX(source);
        const int sy = game.GetSpecialPileY(source);
        if (!present(sx) || !present(sy))
            return;
        int x = sx + cw + a;
        for (int i = 0; i < count; ++i, x += b + cw) {
            game.SetFoundationX(i, static_cast<int16>(x));
            game.SetFoundationY(i, static_cast<int16>(sy));
        }
        return;
    }

    const std::optional<int> row = f.rowOfDigit(foundation.row, false);
    if (!row)
        return;
    game.SetFoundationY(0, static_cast<int16>(*row));
    auto place = [&](int i, int x) {
        game.SetFoundationX(i, static_cast<int16>(x));
        game.SetFoundationY(i, static_cast<int16>(*row));
    };
    // Foundation i over the tableau pile that lines the last foundations up with the last piles.
    auto overLastPiles = [&] {
        // With 10 piles and 4 foundations these are piles 6 to 9. With 7 piles and 8 foundations
        // the first index is -1, which reads as absent, so that foundation gets no place.
        for (int i = 0; i < count; ++i)
            if (present(tableauXAt(n - count + i)))
                place(i, tableauXAt(n - count + i));
    };
    // From the last foundation over the last tableau pile leftwards, step apart.
    auto leftFromLastPile = [&](int step) {
        // Without tableau piles this reads index -1, and the absent value ends the loop before
        // anything is placed.
        int x = tableauXAt(n - 1);
        for (int i = count - 1; i >= 0 && present(x); --i, x -= step)
            place(i, x);
    };
    auto rightwards = [&](int x, int gap) {
        for (int i = 0; i < count; ++i, x += cw + gap)
            place(i, x);
    };

    if (number == "007") {
        overLastPiles();
    } else if (number == "009") {
        leftFromLastPile(foundationGap + cw);
    } else if (number == "001") {
        // Equal gaps, including both outer edges: 4 foundations 71 wide at width 788 give 502 / 5
        // = 100 and x values 100, 271, 442 and 613. The new gap also replaces the one reserve 006
        // will use.
        foundationGap = std::max(truncDiv(f.width - cw * count - 2, count + 1), 1);
        rightwards(foundationGap, foundationGap);
    } else if (number == "002") {
        foundationGap = std::max(truncDiv(columnGap, 2), 1);
        rightwards(truncDiv(f.width - cw * count - (count - 1) * foundationGap, 2), foundationGap);
    } else if (number == "008") {
        int x = f.width - cw - f.margin - 5;
        for (int i = count - 1; i >= 0; --i, x -= f.margin + cw)
            place(i, x);
    } else if (number == "013") {
        if (f.shortScreen())
            leftFromLastPile(cw + 1);
        else
            overLastPiles();
    }
}

// Centres the tableau under the span from the first foundation to the last. Foundations from 100
// to 442 with cards 71 wide span 413; four piles need 314, so the row starts at 100 + 49 = 149. A
// row wider than the span gets a negative offset and sticks out on both sides.
void LayoutRun::spreadTableauUnderFoundations() {
    if (tableau.number != "020" || tableauTotal < 1 || foundationTotal < 1)
        return;
    const int first = MainGame->GetFoundationX(0);
    const int last = MainGame->GetFoundationX(foundationTotal - 1);
    if (!present(first) || !present(last) || !present(TableauY[0]))
        return;
    const int n = tableauTotal;
    const int offset = truncDiv((last + CardWidth - first) - CardWidth * n - 10 * (n - 1), 2);
    placeTableauRow(first + offset, TableauY[0], 10);
}

void LayoutRun::placeReserves() {
    const int count = reserveTotal;
    if (count < 1)
        return;
    const LayoutFrame& f = frame;
    const std::optional<int> row = f.rowOfDigit(reserve.row, true);
    if (!row)
        return;
    TMainGame& game = *MainGame;
    const std::string& number = reserve.number;
    const int cw = CardWidth;
    game.SetReserveY(0, static_cast<int16>(*row));
    auto place = [&](int i, int x) {
        game.SetReserveX(i, static_cast<int16>(x));
        game.SetReserveY(i, static_cast<int16>(*row));
    };
    auto overPiles = [&](int firstPile) {
        for (int i = 0; i < count; ++i)
            if (present(tableauXAt(firstPile + i)))
                place(i, tableauXAt(firstPile + i));
    };
    const int tableau0 = tableauXAt(0);

    // Starts over tableau pile 0 but steps by the foundation gap, so later reserves need not line
    // up with the tableau columns.
    if (number == "006") {
        int x = tableau0;
        for (int i = 0; i < count && present(x); ++i, x += foundationGap + cw)
            place(i, x);
    } else if (number == "004") {
        overPiles(0);
    } else if (number == "005") {
        int x = f.margin;
        for (int i = 0; i < count; ++i, x += f.margin + cw)
            place(i, x);
    } else if (number == "007") {
        overPiles(tableauTotal - count);
    } else if (number == "011") {
        // Shares the x of stock-group pile 1, so the stock group has to be placed first. Only the
        // first reserve gets a place here.
        if (present(game.GetSpecialPileX(1)))
            place(0, game.GetSpecialPileX(1));
    } else if (number == "012") {
        if (present(tableau0))
            place(0, tableau0 - cw - (GameRules[281] < 8 ? 45 : 22));
    }
}

void LayoutRun::placeSecondWaste() {
    if (secondWasteTotal < 1)
        return;
    const LayoutFrame& f = frame;
    TMainGame& game = *MainGame;
    const char digit = secondWaste.row;
    const std::string& number = secondWaste.number;
    int x = kAbsentSpecial;
    std::optional<int> y;
    // Hangs below the row above its digit: digit 2 gives row1 + CardHeight + 20. Digit 1 gives the
    // same through entry 0, and digit 0 asks for entry -1 and gets no y.
    if (number == "016") {
        x = game.GetSpecialPileX(0);
        if (std::isdigit(static_cast<unsigned char>(digit)))
            if (const std::optional<int> above = f.rowEntry(digit - '0' - 1))
                y = *above + CardHeight + 20;
    } else if (number == "006") {
        x = tableauXAt(1);
        y = f.rowOfDigit(digit, true);
    } else if (number == "007") {
        x = tableauXAt(tableauTotal - 1);
        y = f.rowOfDigit(digit, true);
    }
    // Slot 2 is written only when both coordinates are known, and then replaces a third pile that
    // stock arrangement 005 may have put there.
    if (present(x) && y) {
        game.SetSpecialPileX(2, static_cast<int16>(x));
        game.SetSpecialPileY(2, static_cast<int16>(*y));
    }
}

int LayoutRun::reserveOverlapOverride() const {
    if (reserve.number != "005" || reserveTotal < 1)
        return 0;
    const int rx = MainGame->GetReserveX(reserveTotal - 1);
    const int ry = MainGame->GetReserveY(reserveTotal - 1);
    if (!present(rx) || !present(ry))
        return 0;
    // Scans all 28 slots, not just tableauTotal, so positions left from an earlier layout count as
    // piles unless they were marked absent.
    for (int i = 0; i < 28; ++i) {
        const int tx = TableauX[static_cast<size_t>(i)];
        const int ty = TableauY[static_cast<size_t>(i)];
        if (!present(tx) || !present(ty))
            continue;
        if (fnRectsTouch(rx, ry, rx + CardWidth, ry + CardHeight, tx - 85, ty, tx + CardWidth + 85,
                         ty + CardHeight)) {
            // One pixel more than the 85 tested above: a last reserve at 172 with cards 71 wide
            // ends at 243 and gives 329, whose widened edge is 244. The margin stands in for a
            // result of 0 or less, because 0 would mean no override.
            const int left = rx + CardWidth + 86;
            return left > 0 ? left : frame.margin;
        }
    }
    return 0;
}

} // namespace

void fnLayoutPiles(const std::string& stockCode, int stockGroupCount,
                   const std::string& foundationCode, int foundationTotal,
                   const std::string& tableauCode, int tableauTotal, const std::string& reserveCode,
                   int reserveTotal, const std::string& secondWasteCode, int secondWasteTotal,
                   int width, int height, int bottom, int top, platform::ScreenSize screen,
                   int scrollPosition) {
    if (!MainGame)
        return;
    TMainGame& game = *MainGame;
    // Scrolling is held at 0 while piles are placed and read back, and the real position is set at
    // the very end.
    game.ScrollY = 0;

    LayoutRun run;
    run.stock = splitCode(stockCode);
    run.foundation = splitCode(foundationCode);
    run.tableau = splitCode(tableauCode);
    run.reserve = splitCode(reserveCode);
    run.secondWaste = splitCode(secondWasteCode);
    // These limits match the slots cleared by fnMarkPilesAbsent. The placement loops index by
    // these counts without checking again, so the clamps keep them inside the tables.
    run.stockGroupCount = std::clamp(stockGroupCount, 0, 3);
    run.foundationTotal = std::clamp(foundationTotal, 0, 16);
    run.tableauTotal = std::clamp(tableauTotal, 0, 28);
    run.reserveTotal = std::clamp(reserveTotal, 0, 8);
    run.secondWasteTotal = std::max(secondWasteTotal, 0);
    run.measure(width, height, bottom, top, screen);

    // A fixed figure gets the measured frame and the tableau count; none of the general placement
    // steps run for it.
    if (isFixedFigure(run.tableau.number)) {
        fnLayoutFixedFigure(run.tableau.number, run.frame, run.tableauTotal);
    } else {
        run.placeGeneral();
        // Only arrangement 002 moves for the guard; once moved right of the last reserve it
        // is clear of it, so one second pass is all it takes.
        if (run.tableau.number == "002") {
            // The second pass places every group again, so foundations or stock that hang on
            // tableau columns follow the moved row.
            run.override = run.reserveOverlapOverride();
            if (run.override != 0)
                run.placeGeneral();
        }
    }

    for (int k = 0; k < 3; ++k) {
        // The copies are on-screen positions: y 65 with scroll 40 becomes 25, while x does not
        // scroll. An absent y is shifted as well, but the x copy keeps its mark unchanged.
        game.SpecialPileXCopy[k] = game.SpecialPileX[k];
        game.SpecialPileYCopy[k] = static_cast<int16>(game.SpecialPileY[k] - scrollPosition);
    }
    game.ScrollY = static_cast<int16>(scrollPosition);
}
