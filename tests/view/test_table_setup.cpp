/*
 * Checks how the table is prepared for a game: the steps between fanned cards, the card size that
 * fits the screen, the layout code, the pile positions and the window commands. The tests write
 * straight into shared state (GameRules, MainGame and the settings), call a set-up routine and
 * read the same state back. Hooks and a message box handler stand in for the real window and note
 * what they are told in calls and boxes.
 */
#include "view/table_setup.h"

#include "platform/dialogs.h"
#include "platform/display.h"
#include "table_fixture.h"

#include <vector>

namespace {

class TableSetup : public TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        platform::setMessageBoxHandler([this](const platform::MessageBoxRequest& request) {
            boxes.push_back(request.text);
            return platform::IdOk;
        });
        TableWindowHooks hooks;
        hooks.enableAutoplay = [this](bool on) {
            calls.push_back(on ? "autoplay on" : "autoplay off");
        };
        hooks.enableSaveCommands = [this](bool on) {
            calls.push_back(on ? "save on" : "save off");
        };
        hooks.enableUndoRedo = [this](bool on) { calls.push_back(on ? "undo on" : "undo off"); };
        hooks.tableArea = [] { return TableArea{800, 600, 599, 5}; };
        setTableWindowHooks(hooks);
        platform::setScreenSize(800, 600);
        // Sets 007 and 002 differ from the 003 and 011 that come with forced medium cards, so both
        // the swap and its undoing show in cards().
        fnSetSetting(Setting::Card, "007");
        fnSetSetting(Setting::Back_Card, "002");
        fnSetSetting(Setting::Game_name, "Put-Them-In-Order (3x3 square)");
    }
    void TearDown() override {
        platform::setMessageBoxHandler(nullptr);
        platform::setScreenSize(0, 0);
        fnSetTableScrollPosition(0);
        TableTest::TearDown();
    }
    static std::string cards() {
        return fnGetSetting(Setting::Card_Size) + " " + fnGetSetting(Setting::Card) + " " +
               fnGetSetting(Setting::Back_Card);
    }
    // With nothing saved the result is two spaces, the separators between three empty settings.
    static std::string savedCards() {
        return fnGetSetting(Setting::SavedCardSize) + " " + fnGetSetting(Setting::SavedCard) + " " +
               fnGetSetting(Setting::SavedBackCard);
    }

    std::vector<std::string> boxes;
    std::vector<std::string> calls;
};

TEST_F(TableSetup, FanStepsFollowStylesAndCardSize) {
    struct Case {
        int tableauStyle, reserveStyle;
        const char* size;
        int vertUp, vertDown, horzUp, horzDown, sixUp;
    };
    // The 99 is a marker, not a step: it shows that the style-six steps are left alone unless the
    // tableau style is 6. A reserve style alone is enough to set the ordinary steps: {0, 1, "M"}
    // gives 14 and 4. The unknown size X gets no face-up step but still 4 face down.
    const Case cases[] = {
        {1, 0, "B", 18, 4, 0, 0, 99}, {1, 0, "L", 3, 3, 0, 0, 99}, {0, 1, "M", 14, 4, 0, 0, 99},
        {2, 0, "M", 0, 0, 10, 4, 99}, {0, 2, "L", 0, 0, 3, 3, 99}, {6, 0, "B", 0, 0, 0, 0, 7},
        {6, 0, "L", 0, 0, 0, 0, 3},   {1, 0, "X", 0, 4, 0, 0, 99},
    };
    for (const Case& c : cases) {
        GameRules[3] = static_cast<int16>(c.tableauStyle);
        GameRules[5] = static_cast<int16>(c.reserveStyle);
        fnSetSetting(Setting::Card_Size, c.size);
        MainGame->StyleSixStepFaceUp = MainGame->StyleSixStepFaceDown = 99;
        // Zeroed for each case, so the 3 and 6 expected below must be set by this call.
        MainGame->ReserveStep = MainGame->RowGap = 0;
        fnSetFanSteps();
        const TMainGame& g = *MainGame;
        const std::string what =
            std::to_string(c.tableauStyle) + "/" + std::to_string(c.reserveStyle) + " " + c.size;
        EXPECT_EQ(g.VertStepFaceUp, c.vertUp) << what;
        EXPECT_EQ(g.VertStepFaceDown, c.vertDown) << what;
        EXPECT_EQ(g.HorzStepFaceUp, c.horzUp) << what;
        EXPECT_EQ(g.HorzStepFaceDown, c.horzDown) << what;
        EXPECT_EQ(g.StyleSixStepFaceUp, c.sixUp) << what;
        EXPECT_EQ(g.StyleSixStepFaceDown, c.sixUp) << what;
        EXPECT_EQ(g.ReserveStep, 3) << what;
        EXPECT_EQ(g.RowGap, 6) << what;
    }
}

TEST_F(TableSetup, SmallScreenForcesMediumCardsAndTellsOnce) {
    MainGame->ScreenFitState = 0;
    GameRules[36] = 2;
    fnFitCardSizeToScreen(640);
    EXPECT_EQ(cards(), "M 003 011");
    EXPECT_EQ(savedCards(), "B 007 002");
    ASSERT_EQ(boxes.size(), 1u);
    // The notice follows the rule value, not the screen.
    EXPECT_EQ(boxes[0].rfind("Your video card's display is 800x600 pixels. For the best graphics "
                             "display of this game",
                             0),
              0u);
    const std::string tail = "it's possible to play Put-Them-In-Order (3x3 square) using "
                             "predefined card and deck sets.";
    ASSERT_GE(boxes[0].size(), tail.size());
    EXPECT_EQ(boxes[0].substr(boxes[0].size() - tail.size()), tail);

    // A large enough screen gives the player's cards back.
    GameRules[36] = 1;
    // Under rule 1 a width of 800 is enough, while under rule 2 below it is not. Giving the cards
    // back also empties the saved settings.
    fnFitCardSizeToScreen(800);
    EXPECT_EQ(cards(), "B 007 002");
    EXPECT_EQ(savedCards(), "  ");

    // The same fit later in the run: forced again and refreshed, but no second box.
    MainGame->ScreenFitState = 0;
    GameRules[36] = 2;
    fnFitCardSizeToScreen(800);
    EXPECT_EQ(cards(), "M 003 011");
    EXPECT_EQ(boxes.size(), 1u);
}

TEST_F(TableSetup, SmallScreenNoticeCases) {
    struct Case {
        const char* what;
        const char* size;
        int rule;
        int screenWidth;
        int fitState;
        const char* cardsAfter;
        const char* savedAfter;
        const char* noticeStart; // "" for no notice
    };
    // Rule 1 finds 640 too small but not 650, and rule 2 finds 800 too small but not 810. Cards
    // that are already medium keep their sets 007 and 002, and nothing is saved.
    const Case cases[] = {
        {"640 notice", "B", 1, 640, 0, "M 003 011", "B 007 002",
         "Your video card's display is 640x480"},
        {"start-up: no notice", "B", 2, 800, 2, "M 003 011", "B 007 002", ""},
        {"already medium", "M", 2, 800, 0, "M 007 002", "  ", ""},
        {"not too small", "B", 1, 650, 0, "B 007 002", "  ", ""},
        {"not too small for 2", "B", 2, 810, 0, "B 007 002", "  ", ""},
    };
    for (const Case& c : cases) {
        boxes.clear();
        fnSetSetting(Setting::Card_Size, c.size);
        fnSetSetting(Setting::Card, "007");
        fnSetSetting(Setting::Back_Card, "002");
        fnSetSetting(Setting::SavedCardSize, "");
        fnSetSetting(Setting::SavedCard, "");
        fnSetSetting(Setting::SavedBackCard, "");
        MainGame->ScreenFitState = static_cast<int16>(c.fitState);
        // Both marks are cleared so that a notice shown in one case cannot count as already given
        // in the next.
        MainGame->Warned640 = MainGame->Warned800 = 0;
        GameRules[36] = static_cast<int16>(c.rule);
        fnFitCardSizeToScreen(c.screenWidth);
        EXPECT_EQ(cards(), c.cardsAfter) << c.what;
        EXPECT_EQ(savedCards(), c.savedAfter) << c.what;
        const bool notice = *c.noticeStart != '\0';
        ASSERT_EQ(boxes.size(), notice ? 1u : 0u) << c.what;
        if (notice) {
            EXPECT_EQ(boxes[0].rfind(c.noticeStart, 0), 0u) << c.what;
        }
    }
}

TEST_F(TableSetup, LayoutCodesFromRulePairs) {
    struct Case {
        int row, number;
        const char* code;
    };
    // The code is the first character of the row, then the number padded to three digits. Row 12
    // with 124 therefore gives 1124, not 12124, and row -1 leaves only its minus sign: -001.
    const Case cases[] = {{1, 5, "1005"}, {12, 124, "1124"}, {0, 7, "0007"}, {-1, 1, "-001"}};
    for (const Case& c : cases) {
        GameRules[273] = static_cast<int16>(c.row);
        GameRules[272] = static_cast<int16>(c.number);
        EXPECT_EQ(layoutCodeOf(273, 272), c.code);
    }
}

TEST_F(TableSetup, LayoutTableReadsRulesAndWindow) {
    GameRules[273] = 1;
    GameRules[272] = 1;
    GameRules[281] = 7;
    fnSetTableScrollPosition(4);
    fnLayoutTable();
    EXPECT_EQ(TableauX[0], 90);
    // The seventh column lies six gaps from the first, which makes (636 - 90) / 6 = 91 pixels a
    // gap on average.
    EXPECT_EQ(TableauX[6], 636);
    EXPECT_EQ(TableauY[0], 15);
    EXPECT_EQ(MainGame->ScrollY, 4);
}

TEST_F(TableSetup, SetupMarksPilesAbsentAndSetsCommands) {
    // Old positions and rules are planted first, so the checks below fail if set-up leaves the
    // table as it found it.
    TableauX[0] = 100;
    MainGame->SetFoundationX(3, 100);
    GameRules[281] = 7;
    GameRules[3] = 1;
    EXPECT_TRUE(fnSetupGameTable());
    // No game is in the list, so the rules stay 0: nothing is placed, autoplay is off.
    for (int i = 0; i < 28; ++i)
        EXPECT_FALSE(tableauPresent(i)) << i;
    EXPECT_TRUE(isAbsent(MainGame->FoundationX[3]));
    EXPECT_EQ(calls, (std::vector<std::string>{"autoplay off", "save on", "undo on"}));
    // The 1 planted in GameRules[3] would give 18 at size B; the 0 shows that the steps follow the
    // rules as reset by set-up.
    EXPECT_EQ(MainGame->VertStepFaceUp, 0);
    EXPECT_EQ(MainGame->RowGap, 6);
    EXPECT_EQ(fnGetSetting(Setting::Card_Size), "B");
}

} // namespace
