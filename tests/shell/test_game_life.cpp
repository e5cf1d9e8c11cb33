// A game's life in the real main window: the deal of the first activation, New game, the quit
// question, the end of a game and the closes that come during its winning pause or animation.

#include "main_window_fixture.h"

#include "engine/game_life.h"
#include "engine/game_rules.h"
#include "engine/pile_store.h"
#include "engine/settings_record.h"
#include "engine/shared_state.h"
#include "view/pile_geometry.h"

#include "platform/input_filter.h"
#include "platform/screen_cursor.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <functional>

namespace {

// Collects helpers on top of the main window fixture. The lists sounds and boxes, the answer to
// message boxes and the onSound hook are inherited; with answer left null the questions in these
// tests are accepted.
class GameLifeTest : public MainWindowFixture {
protected:
    // Both preferences are written before a window exists. A test that needs another value
    // overwrites it before calling startDealt(), as the animation test does with 30.
    void SetUp() override {
        MainWindowFixture::SetUp();
        writeSetting("Preference", "Deal_Animation", "N");
        writeSetting("Preference", "Winning_Animations_Time", "1");
    }

    // The window as the player sees it after the start: shown and the stored game dealt.
    TfrmMain& startDealt() {
        // Calls the activation handler directly, so the deal does not depend on the platform
        // activating the window. The check has to be an EXPECT, because the ASSERT macros return
        // without a value and cannot stand in a function that returns a reference.
        TfrmMain& w = createWindow();
        w.show();
        w.m_AppActivate();
        EXPECT_EQ(fnGetGameFlag(kFlagGameInProgress), 1);
        return w;
    }

    // Compares the whole name. The list keeps growing during a test, so a test with several rounds
    // must clear it first.
    bool played(const std::string& sound) const {
        return std::find(sounds.begin(), sounds.end(), sound) != sounds.end();
    }

    // Makes the running game count as won when it ends: its target score reached.
    static void reachTargetScore() {
        // A failed assertion leaves this helper but not the test that called it, which then runs
        // on.
        ASSERT_NE(GameRules[43], 0);
        fnSetSetting(Setting::Score, std::to_string(GameRules[43]));
    }

    // The close is queued, so it runs when events are next processed and not inside this call.
    // Posted before fnEndGame(), it therefore arrives in the middle of the winning pause.
    void postClose(TfrmMain& w) {
        QMetaObject::invokeMethod(
            &w, [&w] { w.close(); }, Qt::QueuedConnection);
    }
};

TEST_F(GameLifeTest, TheFirstActivationDealsTheStoredGameWithItsClockAndCommands) {
    TfrmMain& w = startDealt();
    EXPECT_EQ(fnGetSetting(Setting::DealNumber).size(), 13u);
    EXPECT_EQ(fnGetGameFlag(kFlagClockRunning), 1);
    EXPECT_EQ(w.lblScore->text().toStdString(), fnGetSetting(Setting::Score));
    EXPECT_TRUE(w.mnuNew->isEnabled());
    EXPECT_TRUE(w.mnuRules->isEnabled());
    EXPECT_FALSE(dumpPiles().empty());

    // False here means that the game ended without a win. That it did end shows in the two flags
    // below and in the second call, which finds no game.
    EXPECT_FALSE(fnEndGame());
    EXPECT_EQ(fnGetGameFlag(kFlagClockRunning), 0);
    EXPECT_EQ(fnGetGameFlag(kFlagStopAutoplay), 1);
    EXPECT_FALSE(fnEndGame()) << "no game runs any more";
}

TEST_F(GameLifeTest, NewGameAsksFirstAndDealsANewNumberWithTheClockAtZero) {
    TfrmMain& w = startDealt();
    const std::string firstDeal = fnGetSetting(Setting::DealNumber);
    // Times count in days, so 100.0 / 86400.0 is 100 seconds. Moving the start back by that much
    // makes the game look 100 seconds old without waiting, and the direct timer call brings the
    // label up to date.
    fnSetGameTime(0, fnGetGameTime(0) - 100.0 / 86400.0);
    w.Timer1Timer();
    // Makes sure the label has left zero; otherwise the check for "0:00:00" after the new deal
    // would prove nothing.
    ASSERT_NE(w.lblTempo->text().toStdString(), "0:00:00");

    // A refused question must leave both the deal number and the running game as they were.
    answer = [](const platform::MessageBoxRequest&) { return platform::IdCancel; };
    w.mnuNew->trigger();
    EXPECT_EQ(boxes, std::vector<std::string>{"Quit this game?"});
    EXPECT_EQ(fnGetSetting(Setting::DealNumber), firstDeal);
    EXPECT_EQ(fnGetGameFlag(kFlagGameInProgress), 1);

    // Back to the accepting default: the same command, now through its tool button, goes through
    // and deals.
    answer = nullptr;
    w.SpeedButton7->click();
    EXPECT_NE(fnGetSetting(Setting::DealNumber), firstDeal);
    EXPECT_TRUE(played("New"));
    EXPECT_EQ(w.lblTempo->text().toStdString(), "0:00:00");
    EXPECT_EQ(fnGetGameFlag(kFlagGameInProgress), 1);

    // Without a current game the command is disabled, and its button then does nothing too.
    fnEnableGameCommands(false);
    // Drops the questions already recorded, so an empty list below means that the two clicks asked
    // nothing.
    boxes.clear();
    const std::string deal = fnGetSetting(Setting::DealNumber);
    w.SpeedButton7->click();
    w.SpeedButton15->click();
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(fnGetSetting(Setting::DealNumber), deal);
}

TEST_F(GameLifeTest, ANewDealWithoutDealingKeepsTheRunningClock) {
    startDealt();
    // The start lies 50 seconds back, so a clock that starts anew differs clearly from the old
    // value, however fast the test runs.
    const double started = fnGetGameTime(0) - 50.0 / 86400.0;
    fnSetGameTime(0, started);
    const std::string deal = fnGetSetting(Setting::DealNumber);
    // With false as first argument neither the start time nor the deal number changes. The same
    // call with true sets a later start.
    fnNewGame(false, false, 2, false);
    EXPECT_EQ(fnGetGameTime(0), started);
    EXPECT_EQ(fnGetSetting(Setting::DealNumber), deal);
    fnNewGame(true, false, 2, false);
    EXPECT_GT(fnGetGameTime(0), started);
}

TEST_F(GameLifeTest, TheQuitQuestionComesOnlyForAGameThatRunsUnwon) {
    startDealt();
    // Two reasons to skip the question are tried one after the other: the preference switched off,
    // then a game already won with the preference on. The empty box list further down covers both.
    fnSetSetting(Setting::ConfirmQuitGame, "N");
    EXPECT_TRUE(fnConfirmQuitGame());
    fnSetSetting(Setting::ConfirmQuitGame, "Y");
    fnSetGameFlag(kFlagGameWon, 1);
    EXPECT_TRUE(fnConfirmQuitGame());
    fnSetGameFlag(kFlagGameWon, 0);
    EXPECT_TRUE(boxes.empty());
    answer = [](const platform::MessageBoxRequest&) { return platform::IdCancel; };
    EXPECT_FALSE(fnConfirmQuitGame("Give up?"));
    EXPECT_EQ(boxes, std::vector<std::string>{"Give up?"});
    // During the winning animation the result is false without a question. The final count of one
    // box, the earlier "Give up?", proves that neither this call nor the one after the game's end
    // asked.
    fnSetGameFlag(kFlagWinAnimation, 1);
    EXPECT_FALSE(fnConfirmQuitGame());
    fnSetGameFlag(kFlagWinAnimation, 0);
    fnEndGame();
    EXPECT_TRUE(fnConfirmQuitGame());
    EXPECT_EQ(boxes.size(), 1u);
}

TEST_F(GameLifeTest, TheTargetScoreDecidesAndAWinBringsTheGameSelectionBack) {
    startDealt();
    fnSetGameFlag(kFlagGameWon, 1);
    // One point below the target, with the won flag set beforehand: the score has to outweigh the
    // flag.
    fnSetSetting(Setting::Score, std::to_string(GameRules[43] - 1));
    EXPECT_FALSE(fnEndGame()) << "short of the target score, whatever the flag said";
    EXPECT_FALSE(played("Won"));

    // The unwon end left no game running, so a new one is dealt. Its number is read afterwards,
    // which means that the different number at the end can come only from the game selection.
    fnNewGame(true, false, 2, false);
    const std::string deal = fnGetSetting(Setting::DealNumber);
    reachTargetScore();
    EXPECT_TRUE(fnEndGame());
    EXPECT_TRUE(played("Won"));
    // Both must be back to normal when fnEndGame() returns, even though the animation ran inside
    // that call.
    EXPECT_EQ(fnGetGameFlag(kFlagWinAnimation), 0);
    EXPECT_EQ(platform::inputFilterMode(), platform::InputFilterMode::Normal);
    // The game selection came back; it starts the stored game again.
    EXPECT_EQ(fnGetGameFlag(kFlagGameInProgress), 1);
    EXPECT_NE(fnGetSetting(Setting::DealNumber), deal);
}

TEST_F(GameLifeTest, ACloseDuringTheWinningPauseSkipsTheAnimationAndCloses) {
    TfrmMain& w = startDealt();
    reachTargetScore();
    postClose(w);
    // The posted close is delivered while this call waits. The game still counts as won, but the
    // missing "Won" sound shows that the animation was left out.
    EXPECT_TRUE(fnEndGame());
    EXPECT_FALSE(played("Won"));
    EXPECT_FALSE(w.isClosing()) << "the close waits until the end of the game has returned";
    // Now the postponed close gets its turn from the event queue.
    QApplication::processEvents();
    EXPECT_TRUE(w.isClosing());
    EXPECT_EQ(fnGetGameFlag(kFlagGameInProgress), 0) << "no new game under a closing window";
    EXPECT_EQ(readSetting("Preference", "AutoPlay"), "Y");
}

TEST_F(GameLifeTest, InputDuringTheWinningPauseIsSwallowedAndEndsTheAnimationTime) {
    // Each would toggle Autoplay if it got through.
    struct Case {
        const char* what;
        // Takes the window as a parameter because the table is built before the window is created.
        std::function<void(TfrmMain&)> send;
    };
    const Case cases[] = {
        {"a click on the Autoplay button",
         [](TfrmMain& w) { QTest::mouseClick(w.tbAutoPlay, Qt::LeftButton); }},
        {"its shortcut key", [](TfrmMain& w) { QTest::keyClick(&w, Qt::Key_F7); }},
    };
    TfrmMain& w = startDealt();
    // Each round plays the game that the selection dealt at the end of the round before. The
    // sounds, the deal number and the Autoplay state are therefore taken afresh every time.
    for (const Case& c : cases) {
        fnEnableAutoplay(true);
        const bool autoplay = w.mnuAutoPlay->isChecked();
        const std::string deal = fnGetSetting(Setting::DealNumber);
        sounds.clear();
        reachTargetScore();
        // Queued like a close, so the input arrives during the pause. Capturing by reference is
        // enough, since fnEndGame() processes the event while both the window and the case still
        // exist.
        QMetaObject::invokeMethod(
            &w, [&w, &c] { c.send(w); }, Qt::QueuedConnection);
        EXPECT_TRUE(fnEndGame()) << c.what;
        EXPECT_FALSE(played("Won")) << c.what << ": no animation follows";
        EXPECT_EQ(w.mnuAutoPlay->isChecked(), autoplay) << c.what;
        EXPECT_EQ(fnGetGameFlag(kFlagWinAnimation), 0) << c.what;
        EXPECT_EQ(platform::inputFilterMode(), platform::InputFilterMode::Normal) << c.what;
        EXPECT_EQ(fnGetGameFlag(kFlagGameInProgress), 1) << c.what << ": the game selection came";
        EXPECT_NE(fnGetSetting(Setting::DealNumber), deal) << c.what;
    }
}

TEST_F(GameLifeTest, ACloseDuringTheAnimationStopsItAndCloses) {
    // Replaces the 1 from SetUp() before the window is created, so the animation would still be
    // running for a long time when the close comes.
    writeSetting("Preference", "Winning_Animations_Time", "30");
    TfrmMain& w = startDealt();
    reachTargetScore();
    // The "Won" sound marks the end of the pause and the start of the animation, which makes it
    // the moment to post the close. Posting before fnEndGame() would hit the pause instead.
    onSound = [&](const std::string& sound) {
        if (sound == "Won")
            postClose(w);
    };
    EXPECT_TRUE(fnEndGame());
    EXPECT_TRUE(played("Won"));
    QApplication::processEvents();
    EXPECT_TRUE(w.isClosing());
    EXPECT_EQ(fnGetGameFlag(kFlagGameInProgress), 0);
    EXPECT_EQ(platform::inputFilterMode(), platform::InputFilterMode::Normal);
}

TEST_F(GameLifeTest, ARefusedDeferredCloseGoesOnWithTheGameSelection) {
    writeSetting("Preference", "ConfirmQuit", "Y");
    TfrmMain& w = startDealt();
    const std::string deal = fnGetSetting(Setting::DealNumber);
    reachTargetScore();
    // Refuses the exit question alone. Any other box would be accepted and then show up as an
    // extra entry in the list compared below.
    answer = [](const platform::MessageBoxRequest& box) {
        return box.text == "Exit Quillbee?" ? platform::IdCancel : platform::IdOk;
    };
    postClose(w);
    EXPECT_TRUE(fnEndGame());
    // The close is still pending when fnEndGame() returns, so no next game has been started yet.
    EXPECT_EQ(fnGetGameFlag(kFlagGameInProgress), 0);
    // Two rounds, so that work queued while the refused close is handled gets its turn as well.
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(boxes, std::vector<std::string>{"Exit Quillbee?"});
    EXPECT_FALSE(w.isClosing());
    // The refused close must not stay noted for later; the request is used up.
    EXPECT_EQ(MainGame->CloseAfterAnimation, 0);
    EXPECT_EQ(fnGetGameFlag(kFlagGameInProgress), 1) << "the game selection started the next deal";
    EXPECT_NE(fnGetSetting(Setting::DealNumber), deal);
}

TEST_F(GameLifeTest, ClosingEndsTheGameWithoutAnimationOrGameSelection) {
    TfrmMain& w = startDealt();
    // With the target reached this would be a win, so the missing "Won" sound is due to the
    // closing and not to a low score.
    reachTargetScore();
    w.mnuEsci->trigger();
    EXPECT_TRUE(w.isClosing());
    EXPECT_FALSE(played("Won"));
    EXPECT_EQ(fnGetGameFlag(kFlagGameInProgress), 0);
    EXPECT_EQ(readSetting("Preference", "AutoPlay"), "Y");
}

TEST_F(GameLifeTest, GameSwitchingPutsTheCursorBackOnEveryReturn) {
    startDealt();
    const std::string name = fnGetSetting(Setting::Game_name);
    // Starts from a known cursor, so that every return path below can be compared with the same
    // value.
    platform::setScreenCursor(platform::crDefault);
    // The same game for the same player while it runs: nothing to do.
    EXPECT_FALSE(fnSwitchGame(87, name, "", false, 2));
    EXPECT_EQ(platform::screenCursor(), platform::crDefault);
    // Another player, but the quit question is refused.
    answer = [](const platform::MessageBoxRequest&) { return platform::IdCancel; };
    EXPECT_FALSE(fnSwitchGame(87, name, "Ann", false, 2));
    EXPECT_EQ(platform::screenCursor(), platform::crDefault);
    answer = nullptr;
    // The question is accepted this time, so the switch goes through and the player and the game
    // are written to the preferences.
    EXPECT_TRUE(fnSwitchGame(87, name, "Ann", true, 2));
    EXPECT_EQ(platform::screenCursor(), platform::crDefault);
    EXPECT_EQ(readSetting("Preference", "UserDefault"), "Ann");
    EXPECT_EQ(readSetting("Preference", "Game"), "87");
    EXPECT_EQ(readSetting("Preference", "Game_TreeNum"), "-30");
    EXPECT_EQ(fnGetSetting(Setting::Game), "87") << "stored as plain decimal text";
}

TEST_F(GameLifeTest, WithoutAStoredGameTheGameCommandsWaitForAChoice) {
    // With this stored number the activation starts no game.
    writeSetting("Preference", "Game", "12");
    TfrmMain& w = createWindow();
    w.m_AppActivate();
    EXPECT_EQ(fnGetGameFlag(kFlagGameInProgress), 0);
    // These commands need a running game. Open stays enabled, as the way to choose one.
    for (QAction* item : {w.mnuNew, w.mnuRules, w.mnuAutoPlay, w.mnuUndo})
        EXPECT_FALSE(item->isEnabled()) << item->text().toStdString();
    EXPECT_TRUE(w.mnuOpen->isEnabled());
}

TEST_F(GameLifeTest, TheScorePanelAndItsShowCommand) {
    TfrmMain& w = createWindow();
    fnShowScore(false, false);
    // The window itself is never shown, so isVisible() would be false in any case. isVisibleTo()
    // tells whether the panel would appear together with its window.
    EXPECT_FALSE(w.pnlScore->isVisibleTo(&w));
    EXPECT_TRUE(w.mnuShowScore->isEnabled());
    // Hiding the panel through this call leaves the preference unwritten, whereas the menu command
    // below stores "Y".
    EXPECT_EQ(readSetting("Preference", "Show_Score"), "<none>");
    w.mnuShowScoreClick();
    EXPECT_TRUE(w.pnlScore->isVisibleTo(&w));
    EXPECT_FALSE(w.mnuShowScore->isEnabled());
    EXPECT_EQ(readSetting("Preference", "Show_Score"), "Y");
    EXPECT_EQ(fnGetSetting(Setting::Show_Score), "Y");
}

} // namespace

namespace {

// Gives the dealt grid game one foundation that takes the ace of hearts, and with it autoplay.
void addAFoundationForTheAce() {
    // Changes the rules of the game that is already dealt. A new deal comes without this
    // foundation, so the helper has to be called again after each one.
    fnSetSetting(Setting::Speed_Move_Card, "0");
    fnEnableAutoplay(true);
    GameRules[280] = 1;
    GameRules[31] = 13;
    GameRules[45] = 1;
    GameRules[61] = 1;
    MainGame->SetFoundationX(0, 600);
    MainGame->SetFoundationY(0, 20);
}

// The ace, and after it what follows it in suit, went up.
bool aceOnTheFoundation() {
    // Compares just the beginning of the pile, so cards lying on the ace do not matter, and an
    // empty pile gives false.
    return startsWith(FoundationPiles[0], "001");
}

TEST_F(GameLifeTest, AutoplayCommandsPlayAtOnce) {
    TfrmMain& w = startDealt();
    addAFoundationForTheAce();
    // The command toggles. Switching off must move nothing, even though the foundation could
    // already take the ace.
    w.mnuAutoPlay->trigger(); // off
    EXPECT_FALSE(aceOnTheFoundation());
    w.mnuAutoPlay->trigger(); // on: everything that can go up goes at once
    EXPECT_TRUE(aceOnTheFoundation());

    fnNewGame(true, false, 2, false);
    EXPECT_TRUE(FoundationPiles[0].empty()) << "the grid game itself has no foundation";
    addAFoundationForTheAce();
    // First the refusal, which must leave the ace where it is, then the same command accepted.
    answer = [](const platform::MessageBoxRequest&) { return platform::IdCancel; };
    w.mnuCompletaClick();
    EXPECT_EQ(boxes.back(), "Play all the cards that can go to the foundations?");
    EXPECT_FALSE(aceOnTheFoundation());
    answer = nullptr;
    w.mnuCompletaClick();
    EXPECT_TRUE(aceOnTheFoundation());
}

TEST_F(GameLifeTest, ADoubleClickMovesTheCardOfTheLastPress) {
    TfrmMain& w = startDealt();
    // Switched off before there is a foundation, so that the ace goes up through the double click
    // and not through autoplay.
    w.mnuAutoPlay->trigger(); // off
    addAFoundationForTheAce();
    int left = 0, top = 0, right = 0, bottom = 0;
    // Without a rectangle for card 1 the coordinates would stay 0 and the click would land
    // elsewhere, so the test stops here.
    ASSERT_TRUE(fnGetCardRect(1, left, top, right, bottom));
    // No first press is sent, so its position is set by hand, 5 pixels inside the card's corner.
    // The double click below names the same spot.
    MainGame->PressX = static_cast<int16>(left + 5);
    MainGame->PressY = static_cast<int16>(top + 5);
    w.imgSfondoDblClick({platform::MouseButton::Left, left + 5, top + 5});
    EXPECT_TRUE(aceOnTheFoundation());
    // The double click stands for the second press: that press takes the swallow flag, so
    // the player's next click is not lost.
    EXPECT_EQ(fnGetGameFlag(kFlagSwallowPress), 0);
}

} // namespace
