// The game played with the mouse in the real main window: drags that move or glide back, the
// stock, click moves, selections and peeks, and the presses that must lose no card and no
// click. Every test ends with each card of its table in exactly one pile.

#include "table_mouse_fixture.h"

#include "engine/move_executor.h"
#include "shell/main_window.h"
#include "tests/view/table_picture.h"
#include "view/card_flight.h"
#include "view/table_window.h"

#include <QAction>
#include <QPaintEvent>
#include <QScreen>

namespace {

using Piles = std::vector<std::pair<std::string, std::vector<int>>>;

// Joins the cards as three digits each, the form in which the piles hold them, so the result can
// be compared with a pile's text directly: diamonds(9), code 22, gives "022". An empty list gives
// "", which is also what a pile without cards holds.
std::string codes(const std::vector<int>& cards) {
    std::string text;
    for (int card : cards)
        text += fnIntToDigits(card, 3);
    return text;
}

std::string pile(const std::string& name) {
    const std::string* line = pileByName(name);
    return line ? *line : "<none>";
}

// The pyramid and set games keep their selected cards here in the order of the clicks, three
// digits a card; "" means that nothing is selected.
std::string selection() {
    return FoundationPiles[0];
}

// Counts the paints of a widget and gathers their areas.
class PaintCounter : public QObject {
public:
    // Counting starts here, so paints made before the counter exists are left out. The widget must
    // outlive the counter, because the destructor still calls it.
    explicit PaintCounter(QWidget* widget) : widget_(widget) { widget->installEventFilter(this); }
    ~PaintCounter() override { widget_->removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++count;
            // The region is in the widget's own coordinates. The areas of successive paints are
            // united and not reset, so a test that wants one step makes its counter just before
            // that step.
            area += static_cast<QPaintEvent*>(event)->region();
        }
        // False passes the event on, so the widget still paints itself and the counter merely
        // watches.
        return false;
    }
    int count = 0;
    QRegion area;

private:
    QWidget* widget_;
};

// The source holds edges while QRect takes a position and a size. QRect's right() and bottom() are
// then the last pixels inside, so code that wants the first pixel beyond adds 1.
QRect toQRect(const platform::Rect& r) {
    return {r.left, r.top, r.width(), r.height()};
}

// Whether the screen shows the table window's surface in rect (table coordinates).
bool screenShowsSurface(const TfrmMain& w, const QRect& rect) {
    // A rect that reaches past the widget is cut to its visible part, so callers may pass a
    // generous margin.
    const QRect part = rect.intersected(w.imgSfondo->rect());
    // The pixels come from the screen, not from a fresh rendering of the widget, so a paint that
    // is still queued shows up as a difference.
    const QImage screen = w.screen()->grabWindow(w.winId()).toImage();
    // The grab covers the whole window, so the part is moved by the widget's offset in it. Both
    // images are brought to one format because QImage's comparison also tells formats apart.
    const QImage shown = screen.copy(part.translated(w.imgSfondo->mapTo(&w, QPoint(0, 0))))
                             .convertToFormat(QImage::Format_RGB32);
    return shown == fnWindowCanvas().image().copy(part).convertToFormat(QImage::Format_RGB32);
}

// The 28 cards of a pyramid in its seven rows, card codes 1 to 28 from the top row down.
Piles fullPyramid() {
    Piles rows;
    int card = 0;
    for (int r = 0; r < 7; ++r) {
        std::vector<int> row;
        // Row r takes r + 1 cards while the card code runs on from row to row: Fila1 holds 1,
        // Fila2 holds 2 and 3, and Fila7 holds 22 to 28.
        for (int k = 0; k <= r; ++k)
            row.push_back(++card);
        rows.push_back({"Fila" + std::to_string(r + 1), row});
    }
    return rows;
}

// A table that each test lays out; its cards are checked when the test ends.
class TableMouse : public TableMouseTest {
protected:
    // The check runs before the base class takes the table down. It is skipped when no window was
    // opened or no deck was noted, as when an assertion stops a test before its layout.
    void TearDown() override {
        if (window && !deck.empty()) {
            EXPECT_TRUE(holdsEachCardOnce(deck)) << dumpPiles();
        }
        TableMouseTest::TearDown();
    }
    // Every layout replaces the noted deck with the cards then found on the table. A test that
    // lays out several tables therefore has just the last one checked at its end.
    void lay(const Piles& piles) {
        layOut(piles);
        deck = cardsOnTable();
    }
    // The codes of the cards the table should hold. A test that deals anew or changes the piles
    // itself must take it again from cardsOnTable(), or the check at the end compares with cards
    // that have gone.
    std::vector<int> deck;
};

// The press lifts the run's first card with those that lie on it, and the release over a legal
// target moves them together as a single undo step.
TEST_F(TableMouse, ADragOntoALegalPileMovesTheCardOrTheWholeRun) {
    start(401);
    struct Case {
        std::vector<int> source;
        std::vector<int> target;
    };
    const Case cases[] = {
        {{spades(7)}, {hearts(8)}},
        {{spades(10), hearts(9), clubs(8), diamonds(7)}, {hearts(11)}},
    };
    for (const Case& c : cases) {
        lay({{"Fila3", c.source}, {"Fila4", c.target}, {"Fila6", {spades(13)}}});
        const int steps = undoStepCount();
        // The index counts from the open end of the pile: 0 is the uncovered card. For the run of
        // four it is 3, the covered ten, so that the whole run is picked up.
        const QPoint from = cardPoint("Fila3", static_cast<int>(c.source.size()) - 1);
        press(from);
        ASSERT_EQ(MainGame->DragCard, c.source.front());
        EXPECT_EQ(DragRect.height(), DragHeight) << "the image shows every card that moves";
        const QPoint to = cardPoint("Fila4") + QPoint(5, 25);
        // The way is walked in eight steps. Multiplying by k before dividing by 8 makes the last
        // step land exactly on the release point.
        for (int k = 1; k <= 8; ++k)
            moveTo(from + (to - from) * k / 8);
        release(to);
        EXPECT_EQ(pile("Fila4"), codes(c.target) + codes(c.source));
        EXPECT_EQ(pile("Fila3"), "");
        EXPECT_EQ(undoStepCount(), steps + 1);
        EXPECT_EQ(MainGame->DragCard, 0);
        // The buffer was changed piece by piece during the drag; comparing it with a full fresh
        // drawing reveals any strip of the moving image left behind.
        EXPECT_TRUE(TableBuffer.image() == freshDrawing()) << c.source.size() << " cards";
    }
}

// The black eight of spades takes neither the black seven nor the run headed by the black ten, so
// each drop is refused. The plain click goes the same way back without a move between press and
// release.
TEST_F(TableMouse, ARefusedDropOrAPlainClickGlidesBackAndChangesNothing) {
    start(401);
    struct Case {
        std::vector<int> source;
        bool moveAway;
        const char* untidy;
        const char* shadowed;
    };
    const Case cases[] = {
        {{spades(7)}, true, "N", "Y"},
        {{spades(7)}, false, "N", "Y"},
        {{spades(7)}, true, "N", "N"},
        {{spades(10), hearts(9), clubs(8)}, true, "N", "Y"},
        {{spades(10), hearts(9), clubs(8)}, true, "Y", "Y"},
    };
    for (const Case& c : cases) {
        // Both settings come before the layout, because the picture taken right after it is the
        // one the table has to return to.
        fnSetSetting(Setting::Piles_TT, c.untidy);
        fnSetSetting(Setting::Cards_Shadowed, c.shadowed);
        lay({{"Fila3", c.source}, {"Fila4", {spades(8)}}, {"Fila6", {hearts(12)}}});
        const std::string piles = dumpPiles();
        // The deep copy keeps the picture as it is now, whatever is drawn into the buffer later.
        const QImage before = TableBuffer.image().copy();
        const int steps = undoStepCount();
        // Sounds of the layout and of earlier cases are dropped, so the list compared below begins
        // with this press.
        sounds.clear();
        const QPoint from = cardPoint("Fila3", static_cast<int>(c.source.size()) - 1);
        if (c.moveAway)
            drag(from, cardPoint("Fila4") + QPoint(0, 20), 6);
        else
            click(from);
        EXPECT_EQ(dumpPiles(), piles);
        EXPECT_EQ(undoStepCount(), steps);
        EXPECT_EQ(MainGame->DragCard, 0);
        EXPECT_TRUE(TableBuffer.image() == before) << c.source.size() << " cards " << c.untidy
                                                   << differenceOf(TableBuffer.image(), before);
        EXPECT_TRUE(TableBuffer.image() == freshDrawing());
        // Without shadows the lift and the landing are silent.
        const std::vector<std::string> expected =
            *c.shadowed == 'N' ? std::vector<std::string>{}
                               : std::vector<std::string>{"card_up.wav", "card_down.wav"};
        EXPECT_EQ(sounds, expected);
    }
}

TEST_F(TableMouse, WithAutoplayADropThatUncoversCardsPlaysUntilNothingMoves) {
    start(506);
    setAutoplay(true);
    // The seven hides the ace, and the two lies on the three. Moving the seven frees the ace, the
    // ace on its foundation lets the two follow, and that uncovers the three: one drop has to run
    // the whole chain.
    lay({{"Fila3", {hearts(1), spades(7)}},
         {"Fila4", {hearts(8)}},
         {"Fila5", {hearts(3), hearts(2)}},
         {"Fila6", {spades(13)}}});
    drag(cardPoint("Fila3"), cardPoint("Fila4") + QPoint(0, 20));
    EXPECT_EQ(pile("Fila4"), codes({hearts(8), spades(7)}));
    // The joined text is empty just when both piles are; one card left in either would show.
    EXPECT_EQ(pile("Fila3") + pile("Fila5"), "") << "the ace, then the two and the three";
}

// This test plays the game's own deal, so the deck is noted by hand instead of by lay(). The stock
// begins with 24 cards and gives three a click: 3 after the first click, 9 after both clicks of
// the double click, and 15 are left.
TEST_F(TableMouse, AStockClickDealsAndAFastSecondClickDealsAgain) {
    start(301);
    deck = cardsOnTable();
    click(stockPoint());
    EXPECT_EQ(groupCount(SpecialPiles[1]), 3);
    doubleClick(stockPoint());
    EXPECT_EQ(groupCount(SpecialPiles[1]), 9) << "each click of a double click deals";
    EXPECT_EQ(groupCount(SpecialPiles[0]), 15);
    EXPECT_EQ(fnGetGameFlag(kFlagSwallowPress), 0);
}

// With an empty stock the press merely notes itself in StockPressed; the release decides. Over the
// stock it redeals, while over another pile it clears the note and leaves the stock empty.
TEST_F(TableMouse, TheEmptyStockRedealsWhenItIsReleasedOverIt) {
    start(301);
    for (bool leave : {false, true}) {
        lay({{"Mazzo_Vis", {hearts(1), hearts(2), hearts(3), hearts(4), hearts(5)}},
             {"Fila1", {spades(13)}}});
        press(stockPoint());
        EXPECT_EQ(MainGame->StockPressed, 1);
        if (leave)
            moveTo(cardPoint("Fila1"));
        release(leave ? cardPoint("Fila1") : stockPoint());
        EXPECT_EQ(MainGame->StockPressed, 0);
        // The redeal deals the first three cards of the new stock at once.
        EXPECT_EQ(groupCount(pile("Mazzo")), leave ? 0 : 2) << "left the stock: " << leave;
    }
}

TEST_F(TableMouse, RightClicksMoveCardsAndAFastSecondRightClickMovesTheNext) {
    start(401);
    lay({{"Fila5", {hearts(3), hearts(2), hearts(1)}}, {"Fila6", {spades(13)}}});
    const QPoint top = cardPoint("Fila5");
    click(top, Qt::RightButton);
    EXPECT_EQ(pile("Fila5"), codes({hearts(3), hearts(2)}));
    // The point is asked for again because the pile has lost its open card. Each of the two
    // presses then moves one card, first the two and then the three.
    doubleClick(cardPoint("Fila5"), Qt::RightButton);
    EXPECT_EQ(pile("Fila5"), "");
    // The three cards are looked for side by side in the dump of all piles, so the test does not
    // depend on which foundation took the suit. A result of 0 means not found.
    EXPECT_NE(findText(dumpPiles(),
                       codes({hearts(1)}) + " " + codes({hearts(2)}) + " " + codes({hearts(3)})),
              0)
        << dumpPiles();
    EXPECT_EQ(fnGetGameFlag(kFlagSwallowPress), 0);
    press(cardPoint("Fila6"));
    EXPECT_EQ(MainGame->DragCard, spades(13)) << "the next press is not swallowed";
    release(cardPoint("Fila6"));
}

TEST_F(TableMouse, ADoubleClickMovesACardToAFoundationAndTheNextPressWorks) {
    start(401);
    lay({{"Fila5", {hearts(1)}}, {"Fila6", {spades(13)}}});
    doubleClick(cardPoint("Fila5"));
    EXPECT_EQ(pile("Fila5"), "");
    EXPECT_NE(findText(dumpPiles(), "Dest"), 0);
    EXPECT_EQ(fnGetGameFlag(kFlagSwallowPress), 0) << "the double click's own press took it";
    // A swallow flag left over from the double click would make this press vanish and leave
    // DragCard at 0.
    press(cardPoint("Fila6"));
    EXPECT_EQ(MainGame->DragCard, spades(13));
    release(cardPoint("Fila6"));
    EXPECT_TRUE(TableBuffer.image() == freshDrawing());
}

// Six and eight make fourteen. The first click just selects; the second completes the pair, and
// both cards go to the waste in the order of the clicks. The two of spades takes no part.
TEST_F(TableMouse, APairOfFourteenIsRemovedWhenItsSecondCardIsClicked) {
    start(403);
    lay({{"Fila1", {hearts(6)}}, {"Fila2", {clubs(8)}}, {"Fila3", {spades(2)}}});
    click(cardPoint("Fila1"));
    EXPECT_EQ(selection(), codes({hearts(6)}));
    click(cardPoint("Fila2"));
    EXPECT_EQ(pile("Mazzo_Waste"), codes({hearts(6), clubs(8)}));
    EXPECT_EQ(pile("Fila1") + pile("Fila2"), "");
}

// Pyramid: the stock's top card, selected, then moved onto the waste or the second waste, leaves
// the stock; the selection is no pile to take it from.
TEST_F(TableMouse, APyramidMoveTakesASelectedStockCardFromTheStock) {
    start(31);
    struct Case {
        const char* target;
        const char* pile;
    };
    const Case cases[] = {{"Stock02", "Mazzo_Vis"}, {"Waste", "Mazzo_Waste"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        // The last card of a list is the open one, so the stock offers the five of spades and
        // keeps the four of clubs beneath it.
        lay({{"Fila7", {hearts(2), hearts(3)}}, {"Mazzo", {clubs(4), spades(5)}}});
        int left = 0, top = 0, right = 0, bottom = 0;
        ASSERT_TRUE(fnGetCardRect(hearts(2), left, top, right, bottom));
        click({left + 10, top + 10});
        click(stockPoint());
        // The five of spades now stands in the selection and in the stock at once. The move below
        // must take it out of the stock, or it would end up in two piles.
        ASSERT_EQ(selection(), codes({hearts(2), spades(5)}));
        EXPECT_TRUE(fnPlaceCard(spades(5), c.target));
        EXPECT_EQ(pile(c.pile), codes({spades(5)}));
        EXPECT_EQ(pile("Mazzo"), codes({clubs(4)}));
        // Checked for each case, since the next layout replaces the deck before TearDown sees it.
        EXPECT_TRUE(holdsEachCardOnce(deck)) << dumpPiles();
    }
}

// A pyramid card selected and let go shows again as the table draws it: its top corners show
// the cards of the row above, or the background where no card lies beneath; a card still
// selected stays inverted.
TEST_F(TableMouse, APyramidCardLetGoShowsWhatLiesBeneathItsCorners) {
    start(31);
    const Piles rows = fullPyramid();
    // The bottom row: the nine of diamonds first, then the ten, the jack and the queen.
    struct Case {
        int letGo;
        int kept; // 0: none
    };
    // The cases cover a card inside the row, the row's first card, and a card whose left neighbour
    // stays selected. The codes are 23, 22 and 25, the last beside 24.
    const Case cases[] = {{diamonds(10), 0}, {diamonds(9), 0}, {diamonds(12), diamonds(11)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "let go " << c.letGo << ", kept " << c.kept);
        lay(rows);
        // The middle of a bottom-row card is not covered by another card. A failed ASSERT_TRUE
        // leaves just this lambda, so the rest of the test still runs.
        auto clickCard = [this](int code) {
            int left = 0, top = 0, right = 0, bottom = 0;
            ASSERT_TRUE(fnGetCardRect(code, left, top, right, bottom));
            click({left + CardWidth / 2, top + CardHeight / 2});
        };
        if (c.kept != 0)
            clickCard(c.kept);
        // The first click selects the card and the second lets it go. The kept card was clicked
        // before, so its mark has to survive the redrawing of its neighbour.
        clickCard(c.letGo);
        clickCard(c.letGo);
        EXPECT_EQ(selection(), c.kept != 0 ? codes({c.kept}) : "");
        // Two surfaces are checked: here the table buffer against a fresh drawing, and below the
        // window's canvas against the buffer, in case the repaired card was not carried over.
        EXPECT_TRUE(picture::tableBufferAsDrawnAfresh());
        int left = 0, top = 0, right = 0, bottom = 0;
        ASSERT_TRUE(fnGetCardRect(c.letGo, left, top, right, bottom));
        const QRect shown(left, top, right - left, bottom - top);
        EXPECT_TRUE(fnWindowCanvas().image().copy(shown) == TableBuffer.image().copy(shown))
            << "the window shows the card as the table buffer does";
    }
}

// The first card of a pyramid row, or the empty slot it left, lies over the first card of the
// row above: the table's drawing shows that card through its top-right corner, not the
// background.
TEST_F(TableMouse, APyramidRowsFirstPlaceShowsTheRowAboveThroughItsCorner) {
    start(31);
    const Piles rows = fullPyramid();
    // Emptied: the first places of rows 3, 5 and 7, each under a row whose first card stays.
    auto isEmptied = [](bool emptied, int r) { return emptied && r % 2 == 0; };
    for (bool emptied : {false, true}) {
        SCOPED_TRACE(emptied ? "first places emptied" : "first cards present");
        lay(rows);
        if (emptied) {
            // Writing "000" over the first three digits keeps the slot, so the other cards of the
            // row stay in their places.
            for (int r = 1; r < 7; ++r)
                if (isEmptied(emptied, r))
                    TableauPiles[r].replace(0, 3, "000");
            // Cards 4, 11 and 22 have left the table, so the deck is noted again. The piles were
            // changed behind the game's back, which is why the table also has to be redrawn.
            deck = cardsOnTable();
            redraw();
        }
        for (int r = 1; r < 7; ++r) {
            // In the emptied pass this skips rows 2, 4 and 6. Rows 3, 5 and 7 remain, whose empty
            // slots lie over a first card that stayed.
            if (isEmptied(emptied, r - 1))
                continue;
            const std::string name = "Fila" + std::to_string(r + 1);
            // The last pixel column of the place is its left edge plus CardWidth - 1; with the top
            // row of pixels this gives the top-right corner itself.
            const int right = fnGetCardLeft(name, r, r, false) + CardWidth - 1;
            const int top = fnGetCardTop(name, r, r, false);
            EXPECT_NE(TableBuffer.pixel(right, top), BackgroundCache.pixel(right, top))
                << name << " at (" << right << ", " << top << ")";
        }
    }
}

// Each case clicks its cards in order and then compares what stays selected, what went to the
// waste and how often the game beeped. In game 501 a three and a seven leave together, a three
// refuses a ten, and kings stay marked until the fourth is clicked.
TEST_F(TableMouse, SetGamesMarkRefuseAndRemoveCardsByTheirRules) {
    struct Case {
        int game;
        std::vector<int> clicks;
        std::vector<int> selected;
        std::vector<int> removed;
        int beeps;
    };
    const Case cases[] = {
        {501, {hearts(3), clubs(7)}, {}, {hearts(3), clubs(7)}, 0},
        {501, {hearts(3), spades(10)}, {hearts(3)}, {}, 1},
        {501, {hearts(13), diamonds(13), clubs(13)}, {hearts(13), diamonds(13), clubs(13)}, {}, 0},
        {501,
         {hearts(13), diamonds(13), clubs(13), spades(13)},
         {},
         {hearts(13), diamonds(13), clubs(13), spades(13)},
         0},
        {501, {hearts(3), hearts(3)}, {}, {}, 0},
        {502, {hearts(1)}, {}, {hearts(1)}, 0},
        {502,
         {hearts(7), diamonds(5), clubs(6), spades(12)},
         {},
         {hearts(7), diamonds(5), clubs(6), spades(12)},
         0},
        {502, {hearts(7), spades(7)}, {hearts(7)}, {}, 1},
    };
    for (const Case& c : cases) {
        // The first case opens the window; the later ones switch the game inside it, so they also
        // show that nothing of the previous game's selection lingers.
        if (!window)
            start(c.game);
        else
            fnSwitchGame(c.game, "", "", false, 2);
        Piles piles;
        // A card clicked twice is laid just once: the search covers the clicks before k and
        // returns the end of that range when the card is new. For the two clicks on the three of
        // hearts this makes a single pile, Fila1.
        for (size_t k = 0; k < c.clicks.size(); ++k)
            if (std::find(c.clicks.begin(), c.clicks.begin() + static_cast<long>(k), c.clicks[k]) ==
                c.clicks.begin() + static_cast<long>(k))
                piles.push_back({"Fila" + std::to_string(k + 1), {c.clicks[k]}});
        // A card that stays, so that no removal wins the game; the stock refills the gaps.
        piles.push_back({"Fila7", {diamonds(2)}});
        // Four cards are enough for the largest removal of the cases, which empties four piles.
        piles.push_back({"Mazzo", {spades(3), spades(4), spades(5), spades(6)}});
        lay(piles);
        beeps = 0;
        for (int card : c.clicks) {
            int left = 0, top = 0, right = 0, bottom = 0;
            ASSERT_TRUE(fnGetCardRect(card, left, top, right, bottom)) << card;
            click({left + 10, top + 10});
        }
        // The trace is set after the clicks, so its dump shows the table that the checks below
        // look at.
        SCOPED_TRACE(testing::Message() << "game " << c.game << " first " << c.clicks[0] << "\n"
                                        << dumpPiles());
        EXPECT_EQ(selection(), codes(c.selected));
        EXPECT_EQ(pile("Mazzo_Waste"), codes(c.removed));
        EXPECT_EQ(beeps, c.beeps);
        if (!c.removed.empty()) {
            EXPECT_EQ(pile("Fila1").size(), 3u) << "the emptied pile is refilled from the stock";
        }
        if (c.selected.empty()) {
            EXPECT_TRUE(tableauRowAsDrawnAfresh()) << "no card is left marked";
        }
        EXPECT_TRUE(holdsEachCardOnce(deck));
    }
}

// An emptied place holds card code 0. A press there must neither join the selection, nor clear it,
// nor beep, nor change the picture.
TEST_F(TableMouse, ASetGameIgnoresAPressOnAnEmptySlot) {
    start(501);
    lay({{"Fila1", {hearts(3)}},
         {"Fila2", {0}}, // the slot a removed card leaves
         {"Fila3", {clubs(7)}},
         {"Fila7", {diamonds(2)}}});
    click(cardPoint("Fila1"));
    ASSERT_EQ(selection(), codes({hearts(3)}));
    // Taken while the three is marked, so the later comparison also shows that its mark was left
    // alone.
    const QImage marked = TableBuffer.image().copy();
    click(cardPoint("Fila2"));
    EXPECT_EQ(selection(), codes({hearts(3)}));
    EXPECT_EQ(pile("Fila2"), "000");
    EXPECT_EQ(beeps, 0);
    EXPECT_TRUE(TableBuffer.image() == marked) << differenceOf(TableBuffer.image(), marked);
    click(cardPoint("Fila3"));
    EXPECT_EQ(pile("Mazzo_Waste"), codes({hearts(3), clubs(7)})) << "the selection still works";
}

TEST_F(TableMouse, AStockPressOfADealingSetGameDealsAndSelectsNothing) {
    start(503);
    // The stock deals from its end, one card to each of seven piles: the nine goes to Fila1, the
    // eight to Fila2 and so on to the three on Fila7. The ace and the two stay behind.
    lay({{"Fila1", {hearts(5)}},
         {"Fila2", {hearts(6)}},
         {"Mazzo",
          {spades(1), spades(2), spades(3), spades(4), spades(5), spades(6), spades(7), spades(8),
           spades(9)}}});
    click(cardPoint("Fila1"));
    click(stockPoint());
    EXPECT_EQ(selection(), codes({hearts(5)})) << "the stock's card is no selection";
    EXPECT_EQ(groupCount(pile("Mazzo")), 2);
    EXPECT_EQ(pile("Fila7"), codes({spades(3)}));
}

TEST_F(TableMouse, BackAndForwardButtonsDoNothing) {
    start(401);
    lay({{"Fila3", {spades(7)}}, {"Fila4", {hearts(8)}}, {"Fila6", {spades(13)}}});
    const QPoint from = cardPoint("Fila3"), to = cardPoint("Fila4") + QPoint(0, 20);
    // The press and release of this button lift no card. Further down, the forward button is
    // clicked in the middle of a left-button drag, which must neither drop the card nor lose it.
    click(from, Qt::BackButton);
    EXPECT_EQ(MainGame->DragCard, 0);
    press(from);
    moveTo(to);
    click(to, Qt::ForwardButton);
    EXPECT_EQ(MainGame->DragCard, spades(7)) << "the drag goes on";
    release(to);
    EXPECT_EQ(pile("Fila4"), codes({hearts(8), spades(7)}));
    EXPECT_EQ(beeps, 0);
}

TEST_F(TableMouse, PilesThatAreNeverFilledCannotBePickedUp) {
    start(401);
    // The expectations below hold for a product of 2: Fila1 and Fila2 keep their cards and Fila3
    // gives its own up. With other rules in this game the test stops here.
    ASSERT_EQ(GameRules[24] * GameRules[25], 2);
    lay({{"Fila1", {spades(7)}}, {"Fila2", {spades(6)}}, {"Fila3", {spades(5)}}});
    for (const char* name : {"Fila1", "Fila2", "Fila3"}) {
        press(cardPoint(name));
        EXPECT_EQ(MainGame->DragCard != 0, std::string(name) == "Fila3") << name;
        release(cardPoint(name));
    }
}

TEST_F(TableMouse, AStockPressReadsNoRuleBeyondTheRuleTable) {
    start(303);
    // The deal codes are read at 220 + GameRules[281] and 256 + GameRules[282]; counts that
    // reach just past the table's end or far beyond it read as 0.
    struct Case {
        int count;
        int value;
    };
    // The first value of each count leads exactly to index kGameRuleCount, one past the last rule;
    // 1000 leads to 1220 and 1256.
    const Case cases[] = {
        {281, kGameRuleCount - 220},
        {281, 1000},
        {282, kGameRuleCount - 256},
        {282, 1000},
    };
    for (const Case& c : cases) {
        lay({{"Fila1", {spades(13)}}, {"Mazzo", {hearts(1), hearts(2), hearts(3), hearts(4)}}});
        MainGame->MoveCount = 2; // past the first-move rule of this game
        GameRules[8] = 0;
        // Counts of 1 to 7 in GameRules[281] would lead to these entries, 221 to 227; they are set
        // to 0 so that no deal code is found there.
        for (int i = 221; i <= 227; ++i)
            GameRules[i] = 0;
        const std::int16_t kept = GameRules[c.count];
        GameRules[c.count] = static_cast<std::int16_t>(c.value);
        click(stockPoint());
        // GameRules is shared by the cases, so the changed count is put back at once; otherwise
        // the value for 281 would still be there when 282 is tried.
        GameRules[c.count] = kept;
        EXPECT_EQ(pile("Mazzo"), "")
            << "dealt to the four reserves; GameRules[" << c.count << "] = " << c.value;
        // Each reserve gets one card, dealt from the stock's end: the four goes first, so the ace
        // of hearts arrives last, on the fourth reserve.
        EXPECT_EQ(pile("Appogg4"), codes({hearts(1)})) << c.count << " " << c.value;
    }
}

TEST_F(TableMouse, ADropThatWinsLeavesTheNextDealToItself) {
    start(505);
    Piles piles;
    std::vector<int> spadesToQueen;
    for (int rank = 1; rank <= 12; ++rank)
        spadesToQueen.push_back(spades(rank));
    // Card codes are 13 * suit + rank, so suits 0 to 2 give the complete runs 1 to 13, 14 to 26
    // and 27 to 39. With the spades up to the queen that makes 51 cards, and the king is the
    // winning drop.
    for (int suit = 0; suit < 3; ++suit) {
        std::vector<int> run;
        for (int rank = 1; rank <= 13; ++rank)
            run.push_back(13 * suit + rank);
        piles.push_back({"Dest" + std::to_string(suit + 1), run});
    }
    piles.push_back({"Dest4", spadesToQueen});
    piles.push_back({"Fila3", {spades(13)}});
    lay(piles);
    const std::string deal = fnGetSetting(Setting::DealNumber);
    drag(cardPoint("Fila3"), cardPoint("Dest4") + QPoint(0, 10));
    EXPECT_NE(fnGetSetting(Setting::DealNumber), deal) << "won, and the next deal began";
    // The winning release starts the next deal before it has finished its own work. If it went on
    // to fill gaps, a card would appear in this pile, and a counted move would show in MoveCount.
    EXPECT_EQ(pile("Fila7"), "") << "no gap of the new deal is filled by the old release";
    EXPECT_EQ(MainGame->MoveCount, 0);
    // The table now holds the new deal, so the check at the end needs its cards and not those of
    // the layout.
    deck = cardsOnTable();
}

// A double click that wins leaves no press to be swallowed in the next deal, however that deal
// starts: by New game after the game selection was cancelled, or chosen in the selection, which
// opens while the double click is still being handled. The double click's own press takes
// nothing from the next deal. The game deals one face-up card to its first pile.
TEST_F(TableMouse, ADoubleClickThatWinsLeavesTheNextDealItsFirstPress) {
    start(505);
    // Lifting a card makes a sound just when shadows are on. Without this setting the count of
    // "card_up.wav" below would be 0 whatever the press did.
    fnSetSetting(Setting::Cards_Shadowed, "Y");
    for (const bool chosenInSelection : {false, true}) {
        SCOPED_TRACE(chosenInSelection ? "the next deal chosen in the game selection"
                                       : "the selection cancelled, then New game");
        Piles piles;
        for (int suit = 0; suit < 4; ++suit) {
            std::vector<int> run;
            for (int rank = 1; rank <= (suit == 3 ? 12 : 13); ++rank)
                run.push_back(13 * suit + rank);
            piles.push_back({"Dest" + std::to_string(suit + 1), run});
        }
        piles.push_back({"Fila1", {spades(13)}});
        lay(piles);
        // Set to the number of sounds heard when the selection opens. If it is still 0 after the
        // double click, the dialog did not come.
        size_t soundsAfterTheWin = 0;
        answerDialog = [&](QDialog& dialog) {
            soundsAfterTheWin = sounds.size();
            if (!chosenInSelection)
                return; // left open, so the selection is cancelled
            // Clicking the visible default button accepts the choice. The loop stops there, so no
            // second button is pressed in a dialog that has been answered.
            for (QPushButton* button : dialog.findChildren<QPushButton*>())
                if (button->isDefault() && button->isVisible()) {
                    button->click();
                    break;
                }
        };
        doubleClick(cardPoint("Fila1"));
        // The handler refers to local variables of this pass, so it is removed before they go out
        // of scope.
        answerDialog = nullptr;
        ASSERT_NE(soundsAfterTheWin, 0u) << "won, and the game selection opened";
        // Only sounds after the opening of the selection count, which leaves out the lift made by
        // the double click in the won game.
        EXPECT_EQ(std::count(sounds.begin() + static_cast<long>(soundsAfterTheWin), sounds.end(),
                             "card_up.wav"),
                  0)
            << "the double click's own press lifted no card of the next deal";
        // After a cancelled selection no game is running, so New game has to start one. In the
        // other pass the deal has already begun.
        if (!chosenInSelection) {
            ASSERT_EQ(fnGetGameFlag(kFlagGameInProgress), 0);
            window->mnuNew->trigger();
        }
        ASSERT_EQ(fnGetGameFlag(kFlagGameInProgress), 1);
        ASSERT_EQ(groupCount(pile("Fila1")), 1);
        deck = cardsOnTable();
        press(cardPoint("Fila1"));
        EXPECT_EQ(MainGame->DragCard, topCardOf(pile("Fila1"))) << "the first press lifts its card";
        release(cardPoint("Fila1"));
    }
}

TEST_F(TableMouse, AReleaseWhileTheWinningAnimationRunsFillsNoGapAndPlaysNothing) {
    start(505);
    fnEnableAutoplay(true); // the game's rules leave autoplay off
    setAutoplay(true);
    lay({{"Mazzo", {clubs(4)}},
         {"Mazzo_Vis", {diamonds(9)}},
         {"Fila2", {hearts(1)}},
         {"Fila3", {spades(13)}}});
    const std::string before = dumpPiles();
    // The flag is set by hand, so the test needs no real win. The click then includes a release
    // during the animation, which must leave the gaps and the ace alone.
    fnSetGameFlag(kFlagWinAnimation, 1);
    click(cardPoint("Fila3"));
    EXPECT_EQ(dumpPiles(), before) << "the gap stays and the ace stays";
    // The same release once the animation time is over.
    fnSetGameFlag(kFlagWinAnimation, 0);
    // The same click now does both jobs. Of the gaps, Fila1 takes the nine from the waste and
    // Fila4 the four from the stock, and the ace goes to its foundation.
    click(cardPoint("Fila3"));
    EXPECT_EQ(pile("Fila1"), codes({diamonds(9)}));
    EXPECT_EQ(pile("Fila4"), codes({clubs(4)})) << "the waste first, then the stock";
    EXPECT_EQ(pile("Dest1"), codes({hearts(1)}));
}

TEST_F(TableMouse, InTheSecondWasteGamesALegalPressSendsTheCardThereAtOnce) {
    start(504);
    lay({{"Mazzo_Waste", {hearts(5)}},
         {"Fila3", {clubs(6)}},
         {"Fila4", {clubs(9)}},
         {"Fila6", {spades(13)}}});
    // The six of clubs fits on the five of hearts, so the press itself moves it and starts no
    // drag. The nine does not fit on the six, so its click beeps and leaves it in place.
    press(cardPoint("Fila3"));
    EXPECT_EQ(MainGame->DragCard, 0) << "the release finds no drag";
    EXPECT_EQ(pile("Mazzo_Waste"), codes({hearts(5), clubs(6)}));
    release(cardPoint("Fila3"));
    click(cardPoint("Fila4"));
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(pile("Fila4"), codes({clubs(9)}));
    EXPECT_TRUE(tableauRowAsDrawnAfresh());

    // An empty second waste takes any top card, in each kind that plays onto it.
    for (const int kind : {2, 12, 15}) {
        GameRules[44] = static_cast<std::int16_t>(kind);
        lay({{"Fila3", {clubs(12)}}, {"Fila6", {spades(13)}}});
        click(cardPoint("Fila3"));
        EXPECT_EQ(pile("Mazzo_Waste"), codes({clubs(12)})) << "kind " << kind;
        EXPECT_EQ(pile("Fila3"), "") << "kind " << kind;
    }
    // The counter is not reset after the refused nine, so a total of still 1 means that none of
    // the three kinds beeped.
    EXPECT_EQ(beeps, 1);
}

TEST_F(TableMouse, ACardFromInsideAReserveComesBackAndStockDealsAlternateReserves) {
    start(506);
    setAutoplay(false);
    std::vector<int> stock;
    for (int rank = 1; rank <= 11; ++rank)
        stock.push_back(diamonds(rank));
    lay({{"Appogg1", {hearts(13), spades(12), hearts(11)}},
         {"Fila6", {clubs(13)}},
         {"Mazzo", stock}});
    const std::string piles = dumpPiles();
    // Index 1 is the queen between the king and the jack. After the refused drop she must return
    // to that place, not to the end of the pile, which comparing the dumps shows.
    const QPoint inside = cardPoint("Appogg1", 1);
    press(inside);
    EXPECT_EQ(MainGame->DragCard, spades(12));
    moveTo(inside + QPoint(40, 30));
    release(inside + QPoint(40, 30));
    EXPECT_EQ(dumpPiles(), piles);
    EXPECT_TRUE(TableBuffer.image() == freshDrawing());

    // This reserve was not part of the layout, so the count it starts with is subtracted below.
    const int reserve2 = groupCount(pile("Appogg2"));
    // The first reserve begins with three cards. Presses give three cards to each reserve in turn,
    // and the eleven of the stock run out as 3 + 3 + 3 + 2, so the last press adds just two.
    const int dealt[][2] = {{6, 0}, {6, 3}, {9, 3}, {9, 5}};
    for (const auto& expected : dealt) {
        const int steps = undoStepCount();
        click(stockPoint());
        EXPECT_EQ(groupCount(pile("Appogg1")), expected[0]);
        EXPECT_EQ(groupCount(pile("Appogg2")) - reserve2, expected[1]);
        EXPECT_EQ(undoStepCount(), steps + 1) << "one step for the whole press";
    }
}

TEST_F(TableMouse, ADealWaitsUntilEveryGapIsFilled) {
    start(507);
    deck = cardsOnTable();
    ASSERT_EQ(pile("Fila7"), "");
    const std::string stock = pile("Mazzo");
    click(stockPoint());
    EXPECT_EQ(boxes, std::vector<std::string>{"Fill in any gaps in the tableau before dealing."});
    EXPECT_EQ(pile("Mazzo"), stock);
    // The gap is filled by hand with a card of the stock. That card has to leave the stock as
    // well, since the check at the end wants it in one pile.
    fnAddCardToPile("Fila7", groupAt(stock, 1), "1");
    fnFindCard(SpecialPiles, 0, groupAt(stock, 1), 1);
    redraw();
    click(stockPoint());
    // One card was moved by hand and seven were dealt, one to each pile of the tableau.
    EXPECT_EQ(groupCount(pile("Mazzo")), groupCount(stock) - 1 - 7);
}

TEST_F(TableMouse, ACtrlRightPressShowsACoveredCardUntilTheRelease) {
    start(401);
    lay({{"Fila3", {spades(10), hearts(9)}}, {"Fila4", {clubs(5), hearts(4)}}});
    // Turns down the five of clubs, which lies under the four, for the refused peek further down.
    fnSetCardFace(clubs(5), "0");
    redraw();
    const QImage before = TableBuffer.image().copy();
    const platform::Bitmap& screen = fnWindowCanvas();
    const QPoint covered = cardPoint("Fila3", 1);
    press(covered, Qt::RightButton, Qt::ControlModifier);
    // PeekPos.x also tells whether a peek is open: it is 0 when none is.
    EXPECT_NE(PeekPos.x, 0);
    // The window's canvas is compared with the table buffer's picture from before the press: they
    // differ where the card is shown and agree again after the release.
    EXPECT_FALSE(screen.image().copy(PeekPos.x, PeekPos.y, CardWidth, CardHeight) ==
                 before.copy(PeekPos.x, PeekPos.y, CardWidth, CardHeight));
    EXPECT_EQ(beeps, 0);
    release(covered, Qt::RightButton);
    EXPECT_EQ(PeekPos.x, 0);
    EXPECT_TRUE(screen.image().copy(0, 0, 900, 700) == before.copy(0, 0, 900, 700));

    click(cardPoint("Fila4", 1, 2), Qt::RightButton, Qt::ControlModifier);
    EXPECT_EQ(beeps, 1) << "a face-down card is not shown";
    click({5, 700}, Qt::MiddleButton);
    EXPECT_EQ(beeps, 2);
    deck = cardsOnTable();
}

// A drag step draws the strips it uncovers, the card or run at its new place and its shadow:
// they reach the screen in one paint, and the screen then shows what was drawn.
TEST_F(TableMouse, ADragStepReachesTheScreenInOnePaint) {
    start(401);
    fnSetSetting(Setting::Cards_Shadowed, "Y");
    const std::vector<int> sources[] = {{spades(7)}, {spades(10), hearts(9), clubs(8)}};
    for (const std::vector<int>& source : sources) {
        lay({{"Fila3", source}, {"Fila6", {hearts(12)}}});
        const QPoint from = cardPoint("Fila3", static_cast<int>(source.size()) - 1);
        press(from);
        // This first small step puts the drag under way, so the step measured below starts from an
        // image already lifted and moved.
        moveTo(from + QPoint(6, 4));
        const QRect before = toQRect(DragRect);
        // Made between the two moves, so it counts the paints of the second one alone.
        PaintCounter paints(window->imgSfondo);
        moveTo(from + QPoint(15, 10));
        const QRect after = toQRect(DragRect);
        ASSERT_NE(after, before);
        EXPECT_EQ(paints.count, 1) << source.size() << " cards";
        // The old place with its shadow strips, restored from the table; the new one with the
        // heart of its shadow, which is at least 6 pixels wide for a card and for a run.
        const int s = ShadowOffset;
        // right() + 1 and bottom() + 1 are the first pixels outside a rectangle, where the shadow
        // strips begin. The strips of the old place are s wide; those of the new place use the
        // fixed 6 pixels.
        const QRegion drawn =
            QRegion(before) +
            QRect(before.right() + 1, before.top() + s - 2, s, before.height() - s + 2) +
            QRect(before.left() + s - 1, before.bottom() + 1, before.width() - s + 1, s) + after +
            QRect(after.right() + 1, after.top() + 9, 6, after.height() - 9) +
            QRect(after.left() + 10, after.bottom() + 1, after.width() - 10, 6);
        // Subtracting the painted area must leave nothing: any pixel drawn in the buffer but not
        // painted to the window would remain here.
        EXPECT_TRUE(drawn.subtracted(paints.area).isEmpty()) << source.size() << " cards";
        EXPECT_TRUE(screenShowsSurface(*window, drawn.boundingRect()));
        // Let go far from the piles, the cards return, and the next source can be laid out.
        release({800, 600});
    }
}

// The glide back of a refused drop waits between its frames: each frame is on the screen
// before its wait, and reaches it in one paint.
TEST_F(TableMouse, EveryFlightFrameIsOnTheScreenBeforeItsWait) {
    start(401);
    lay({{"Fila3", {spades(10), hearts(9)}}, {"Fila6", {hearts(12)}}});
    const QPoint from = cardPoint("Fila3", 1);
    press(from);
    // A long way back gives the glide enough frames to judge.
    moveTo({700, 500});
    PaintCounter paints(window->imgSfondo);
    int frames = 0, shown = 0, lastPaints = 0, mostPaintsBetweenWaits = 0;
    platform::setSleepHook([&](int ms) {
        // The hook moves the test's clock on by the time the glide asks to wait, so the waiting
        // takes no real time.
        now += static_cast<std::uint32_t>(ms);
        // One frame's wait may come as several sleeps. With no new paint since the last sleep it
        // is still the same frame, which must not be counted twice.
        if (paints.count == lastPaints)
            return; // a wait goes on
        ++frames;
        mostPaintsBetweenWaits = std::max(mostPaintsBetweenWaits, paints.count - lastPaints);
        lastPaints = paints.count;
        // The margin of 20 pixels takes in the shadow and the strips just uncovered around the
        // moving cards.
        shown += screenShowsSurface(*window, toQRect(DragRect).adjusted(-20, -20, 20, 20)) ? 1 : 0;
    });
    release({700, 500});
    // The hook above refers to local variables of this test, so it is replaced before they go. The
    // new one still moves the clock on for later sleeps.
    platform::setSleepHook([this](int ms) { now += static_cast<std::uint32_t>(ms); });
    // Without a minimum the next check would also hold for a glide with no frames, as 0 equals 0.
    EXPECT_GE(frames, 5);
    EXPECT_EQ(shown, frames);
    EXPECT_EQ(mostPaintsBetweenWaits, 1);
    EXPECT_EQ(pile("Fila3"), codes({spades(10), hearts(9)}));
}

} // namespace
