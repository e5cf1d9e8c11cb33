// The executor's drawing against a fresh drawing of the same piles, on the demonstration table
// with the program's own pictures.

#include "engine/move_executor.h"

#include "engine/drop_rules.h"
#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "engine/pile_store.h"
#include "engine/settings_record.h"
#include "tests/view/table_picture.h"
#include "tools/table_snapshot/demo_table.h"
#include "view/card_flight.h"
#include "view/card_metrics.h"
#include "view/pile_drawing.h"
#include "view/pile_geometry.h"
#include "view/shared_bitmaps.h"
#include "view/table_press.h"
#include "view/table_release.h"

#include "platform/display.h"
#include "platform/files.h"
#include "platform/resource_library.h"
#include "platform/sound.h"
#include "platform/ticks.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

class ExecutorDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        demo::DemoOptions options;
        options.programFolder = QUILLBEE_PROGRAM_DIR;
        options.workFolder = work.path().toStdString();
        options.screenWidth = 800;
        options.screenHeight = 600;
        std::string error;
        ASSERT_TRUE(demo::setUpDemoTable(options, error)) << error;
        platform::setTickSource([this] { return now; });
        platform::setSleepHook([this](int ms) { now += static_cast<std::uint32_t>(ms); });
        platform::setSoundRecorder([](const platform::SoundCall&) {});
        fnSetSetting(Setting::Cards_Animate, "N");
        fnSetSetting(Setting::Speed_Move_Card, "0");
    }
    void TearDown() override {
        platform::setTickSource(nullptr);
        platform::setSleepHook(nullptr);
        platform::setSoundRecorder(nullptr);
        platform::freeResourceLibrary();
        platform::setProgramDir("");
        platform::setScreenSize(0, 0);
    }

    // The table buffer as a fresh drawing of the current piles shows it; the buffer is left
    // as it was.
    static QImage freshDrawing() {
        const QImage current = TableBuffer.image().copy();
        TableBuffer.draw(0, 0, BackgroundCache);
        fnDrawTable(TableBuffer, false);
        const QImage fresh = TableBuffer.image().copy();
        TableBuffer.assign(current);
        return fresh;
    }

    // What the press does before a drag: the image of the card or of the run from it, and the
    // source pile drawn without them.
    static void pickUp(int card, const std::string& pile, int pileIndex, int above) {
        const int left = fnGetCardLeft(pile, pileIndex, above, false);
        const int top = fnGetCardTop(pile, pileIndex, above, false);
        DragHeight = above == 0 ? CardHeight : fnGetPileBottom(pile) - top;
        DragBitmap.setSize(CardWidth, platform::screenSize().height);
        MainGame->DragCard = static_cast<int16>(card);
        fnSetDragRect(left, top, left + CardWidth, top + DragHeight);
        fnBuildDragImage();
        LastDragPos = {left, top};
        const std::string piles = dumpPiles();
        fnLiftCards(card, above == 0);
        EXPECT_EQ(dumpPiles(), piles) << "a lift leaves the piles as they were";
        MainGame->DragCard = 0;
    }

    QTemporaryDir work;
    std::uint32_t now = 0;
};

} // namespace

TEST_F(ExecutorDrawing, ARunAndACardLandAsAFreshDrawingShowsThem) {
    // Two face-up cards from the stock onto the last pile, so that it ends in a run of three.
    std::string& last = TableauPiles[6];
    for (int n = 0; n < 2; ++n) {
        const int card = topCardOf(SpecialPiles[0]);
        SpecialPiles[0].resize(SpecialPiles[0].size() - 3);
        last += fnIntToDigits(card, 3);
        fnSetCardFace(card, "1");
    }
    TableBuffer.assign(freshDrawing());
    const int runCard = groupAt(last, 19);

    pickUp(runCard, "Fila7", 6, 2);
    ASSERT_TRUE(fnPlaceCard(runCard, "Fila2"));
    EXPECT_EQ(groupCount(TableauPiles[1]), 5);
    EXPECT_TRUE(TableBuffer.image() == freshDrawing()) << "after the run";

    const int card = topCardOf(TableauPiles[0]);
    pickUp(card, "Fila1", 0, 0);
    ASSERT_TRUE(fnPlaceCard(card, "Dest1"));
    EXPECT_TRUE(TableBuffer.image() == freshDrawing()) << "after the card";
}

// A classic redeal turns the waste back onto the stock and deals the first batch at once. In
// the pause after the animated redeal the emptied waste shows its marker at its base, its old
// stack edge gone; after the batch the whole table is as a fresh drawing shows it.
TEST_F(ExecutorDrawing, ARedealLeavesTheTableAsAFreshDrawingShowsIt) {
    GameRules[14] = 0; // classic redeals
    std::vector<int> cards;
    for (int pos = 1; pos + 2 <= static_cast<int>(SpecialPiles[0].size()); pos += 3)
        cards.push_back(groupAt(SpecialPiles[0], pos));
    ASSERT_EQ(cards.size(), 24u);
    struct Case {
        int waste;
        int perDeal;
        bool animated;
    };
    const Case cases[] = {
        {2, 1, true}, {2, 3, true}, {24, 1, true}, {24, 3, true}, {2, 1, false}, {24, 3, false},
    };
    const QRect wasteArea(MainGame->SpecialPileXCopy[1] - 15, MainGame->SpecialPileYCopy[1] - 15,
                          CardWidth + 17, CardHeight + 17);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.waste << " waste cards, " << c.perDeal
                                        << " a deal, animated " << c.animated);
        GameRules[21] = static_cast<int16>(c.perDeal);
        fnSetSetting(Setting::Redeal_Animation, c.animated ? "Y" : "N");
        SpecialPiles[0].clear();
        SpecialPiles[1].clear();
        for (int n = 0; n < c.waste; ++n) {
            SpecialPiles[1] += fnIntToDigits(cards[static_cast<size_t>(n)], 3);
            fnSetCardFace(cards[static_cast<size_t>(n)], "1");
        }
        TableBuffer.assign(freshDrawing());
        // The waste as the table buffer and a fresh drawing show it once it is empty and the
        // stock holds every card, before the first batch.
        QImage paused, pausedFresh;
        platform::setSleepHook([&](int ms) {
            now += static_cast<std::uint32_t>(ms);
            if (!paused.isNull() || !SpecialPiles[1].empty() ||
                groupCount(SpecialPiles[0]) != c.waste)
                return;
            paused = TableBuffer.image().copy(wasteArea);
            // The fresh drawing moves the piles' top cards to their depth: put them back.
            int16 x[4], y[4];
            std::copy(std::begin(MainGame->SpecialPileX), std::end(MainGame->SpecialPileX), x);
            std::copy(std::begin(MainGame->SpecialPileY), std::end(MainGame->SpecialPileY), y);
            pausedFresh = freshDrawing().copy(wasteArea);
            std::copy(std::begin(x), std::end(x), MainGame->SpecialPileX);
            std::copy(std::begin(y), std::end(y), MainGame->SpecialPileY);
        });
        MainGame->StockPressed = 1;
        ASSERT_TRUE(fnPlaceCard(0, "Mazzo_Vis"));
        ASSERT_EQ(groupCount(SpecialPiles[1]), std::min(c.perDeal, c.waste));
        if (c.animated) {
            ASSERT_FALSE(paused.isNull()) << "no pause after the redeal";
            EXPECT_TRUE(paused == pausedFresh) << "the emptied waste";
        }
        EXPECT_TRUE(TableBuffer.image() == freshDrawing()) << "after the first batch";
    }
}

// The automatic search of a right click flies a run as the whole run, so the table buffer ends
// as a fresh drawing of the piles after the move.
TEST_F(ExecutorDrawing, ARunFoundByTheSearchFliesWhole) {
    fnSetSetting(Setting::Cards_Animate, "Y");
    GameRules[11] = -1;
    for (int i = 0; i < 7; ++i)
        GameRules[static_cast<size_t>(165 + i)] = 3; // alternate colours
    fnClearAllPiles();
    TableauPiles[0] = "018012050010"; // a face-down 5 of diamonds under Q, J, 10
    TableauPiles[3] = "039";          // the king of clubs
    for (int card : {12, 50, 10, 39})
        fnSetCardFace(card, "1");
    fnSetCardFace(18, "0");
    TableBuffer.assign(freshDrawing());
    const int left = fnGetCardLeft("Fila1", 0, 2, false);
    const int top = fnGetCardTop("Fila1", 0, 2, false);
    ASSERT_TRUE(fnFindAndMoveCard(12, left, top, left + CardWidth, top + CardHeight, false, false,
                                  true, false, false));
    ASSERT_EQ(TableauPiles[3], "039012050010");
    EXPECT_TRUE(TableBuffer.image() == freshDrawing());
}

// Every stock command and move onto the stock group leaves the stock, the waste and the second
// waste in the table buffer as a fresh drawing shows them: the top card in stack mode, the
// edges of the depth the pile now has, and nothing of the top card that lay there before.
TEST_F(ExecutorDrawing, TheStockGroupEndsAsAFreshDrawingShowsIt) {
    TableBuffer.assign(picture::freshTableDrawing());
    for (const char* animate : {"Y", "N"}) {
        fnSetSetting(Setting::Cards_Animate, animate);
        // Stock deals to the waste, one card each, across changes of both piles' depths.
        GameRules[21] = 1;
        for (int n = 0; n < 9 && !SpecialPiles[0].empty(); ++n) {
            ASSERT_TRUE(fnPlaceCard(topCardOf(SpecialPiles[0]), "Mazzo_Vis"));
            ASSERT_TRUE(picture::tableBufferAsDrawnAfresh())
                << "deal " << n << ", animated " << animate << "\n"
                << dumpPiles();
        }
        // A card of the tableau dropped onto the waste.
        const int card = topCardOf(TableauPiles[2]);
        pickUp(card, "Fila3", 2, 0);
        ASSERT_TRUE(fnPlaceCard(card, "Stock02"));
        ASSERT_TRUE(picture::tableBufferAsDrawnAfresh()) << "drop, animated " << animate;
    }
}

// The deal commands take the stock's cards one by one: the stock shows the back of the cards
// that stay at the depth they have, down to its marker when the last card goes.
TEST_F(ExecutorDrawing, TheStockDealtToTheTableauShowsWhatStays) {
    for (int i = 1; i <= 7; ++i)
        GameRules[static_cast<size_t>(220 + i)] = 1;
    TableBuffer.assign(picture::freshTableDrawing());
    while (!SpecialPiles[0].empty()) {
        ASSERT_TRUE(fnPlaceCard(7, "Add_Tableaus"));
        ASSERT_TRUE(picture::tableBufferAsDrawnAfresh())
            << groupCount(SpecialPiles[0]) << " cards left\n"
            << dumpPiles();
    }
}

// A card taken out of a selection shows again as the table draws it: on a fanned pile its top
// corners show the card beneath, not the background that a selected card's corners take; a
// card still selected stays inverted.
TEST_F(ExecutorDrawing, AnUnmarkedCardShowsTheCardBeneathInItsCorners) {
    struct Case {
        const char* what;
        int kind, target;
    };
    const Case cases[] = {{"a set of kind 21", 21, 1}, {"a pair of kind 3", 3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameRules[44] = static_cast<int16>(c.kind);
        GameRules[37] = static_cast<int16>(c.target);
        // The selection is foundation line 0: these games lay out no foundations.
        for (int i = 0; i < foundationCount(); ++i)
            MainGame->SetFoundationX(i, kAbsentFoundation);
        FoundationPiles[0].clear();
        fnCopyBackgroundTo(TableBuffer);
        fnDrawTable(TableBuffer, false);
        auto press = [](int pile) {
            const std::string name = "Fila" + std::to_string(pile + 1);
            fnTableMouseDown(platform::MouseButton::Left, false,
                             fnGetCardLeft(name, pile, 0, false) + CardWidth / 2,
                             fnGetCardTop(name, pile, 0, false) + CardHeight / 2);
        };
        press(6);
        ASSERT_EQ(groupCount(FoundationPiles[0]), 1) << "the card is marked";
        EXPECT_TRUE(picture::tableBufferAsDrawnAfresh()) << "one card marked";
        if (c.kind == 21) {
            press(5);
            ASSERT_EQ(groupCount(FoundationPiles[0]), 2);
        }
        press(6);
        EXPECT_EQ(groupCount(FoundationPiles[0]), c.kind == 21 ? 1 : 0) << "the card is unmarked";
        EXPECT_TRUE(picture::tableBufferAsDrawnAfresh()) << "after the unmarking";
    }
}

// A reserve that lies under the tableau, as in a layout with the reserves on the row below
// tall piles: the table draws the tableau over it. A card lifted off the pile above it and
// dropped onto it leaves the piles beside it as they were, and lands under the pile it came
// from.
TEST_F(ExecutorDrawing, AReserveUnderTheTableauStaysUnderIt) {
    GameRules[282] = 1;
    fnClearAllPiles();
    TableauPiles[1] = "018012050010";
    TableauPiles[2] = "039029003";
    for (int card : {18, 12, 50, 10, 39, 29, 3})
        fnSetCardFace(card, "1");
    // Between the second and third piles, below the first card of each.
    const int gap = tableauXAt(2) - tableauXAt(1) - CardWidth;
    MainGame->SetReserveX(0, static_cast<int16>(tableauXAt(1) + CardWidth / 2 + gap / 2));
    MainGame->SetReserveY(0, static_cast<int16>(fnGetTableauY(1) + CardHeight / 2));
    fnCopyBackgroundTo(TableBuffer);
    fnDrawTable(TableBuffer, false);
    ASSERT_TRUE(picture::tableBufferAsDrawnAfresh()) << "as set up";

    pickUp(10, "Fila2", 1, 0);
    const std::string whole = TableauPiles[1];
    TableauPiles[1].resize(whole.size() - 3);
    EXPECT_TRUE(picture::tableBufferAsDrawnAfresh()) << "while the card is lifted";
    TableauPiles[1] = whole;
    ASSERT_TRUE(fnPlaceCard(10, "Appogg1"));
    ASSERT_EQ(ReservePiles[0], "010");
    EXPECT_TRUE(picture::tableBufferAsDrawnAfresh()) << "after the drop";
}
