/*
 * Checks when a game counts as won, how its score is worked out, and how cards are played to the
 * foundations automatically. The score tests fill piles, rules and settings by hand and read the
 * result from the Score setting and the label hook. The autoplay tests use a small placed table
 * and read the order of the moves out of the undo history. The last test deals whole games and
 * measures how long a new deal stays untouched. Rules, piles, settings and window hooks are shared
 * by all of them, so each fixture prepares its state in SetUp and takes its hooks away again in
 * TearDown.
 */
#include "engine/autoplay_score.h"

#include "engine/game_life.h"
#include "engine/game_rules.h"
#include "engine/main_window_hooks.h"
#include "engine/pile_store.h"
#include "engine/settings_record.h"
#include "executor_fixture.h"
#include "play_fixture.h"
#include "view/table_setup.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

class Score : public ::testing::Test {
protected:
    void SetUp() override {
        GameRules.fill(0);
        fnResetSettingsRecord();
        fnBuildCardTable();
        fnAppendEmptyPileLines();
        MainWindowHooks hooks;
        hooks.setScoreLabel = [this](const std::string& text) { labels.push_back(text); };
        setMainWindowHooks(hooks);
    }
    // The label hook holds a pointer to this test object, so it has to go before the object does.
    void TearDown() override { setMainWindowHooks({}); }

    // Builds a pile string of consecutive card numbers, three digits each: cards(3, 14) gives
    // "014015016", and a count of 0 gives an empty pile.
    static std::string cards(int count, int first = 1) {
        std::string pile;
        for (int n = 0; n < count; ++n)
            pile += fnIntToDigits(first + n, 3);
        return pile;
    }

    // Texts are collected rather than overwritten, so a test can tell a label written twice with
    // the same score from one written once.
    std::vector<std::string> labels;
};

} // namespace

TEST_F(Score, WonTestByGameKind) {
    struct Case {
        const char* what;
        int kind;
        std::vector<std::string> tableau;
        std::string stock;
        bool won;
    };
    // Thirteen numbers make a suit, so 027 is an ace (26 + 1) and 028 a two, which is all that
    // separates the two rows of kind 31. A 000 in a pile string is a slot without a card: kind 4
    // is won with two such slots on pile 1, but not when the second one holds 005.
    const Case cases[] = {
        {"default: nothing left but the foundations", 0, {"", ""}, "", true},
        {"default: a tableau card", 0, {"", "005"}, "", false},
        {"default: a stock card", 0, {"", ""}, "007", false},
        {"9: every pile holds a card", 9, {"001", "002"}, "", true},
        {"9: one pile empty", 9, {"001", ""}, "", false},
        {"21: four cards on pile 1", 21, {"001002003004", "005"}, "", true},
        {"22: five cards on pile 1", 22, {"001002003004005", ""}, "", false},
        {"27: one card each", 27, {"001", "030"}, "", true},
        {"27: two on one", 27, {"001002", "030"}, "", false},
        {"31: one ace each", 31, {"001", "027"}, "", true},
        {"31: a two", 31, {"001", "028"}, "", false},
        {"32: never", 32, {"", ""}, "", false},
        {"4: only empty slots", 4, {"000000", ""}, "", true},
        {"4: a card in a slot row", 4, {"000005", ""}, "", false},
    };
    GameRules[281] = 2;
    for (const Case& c : cases) {
        GameRules[44] = static_cast<std::int16_t>(c.kind);
        // Piles that a row does not set must be empty, or cards of the row before could decide the
        // default kind.
        fnClearAllPiles();
        TableauPiles[0] = c.tableau[0];
        TableauPiles[1] = c.tableau[1];
        SpecialPiles[0] = c.stock;
        SpecialPiles[2] = "040041"; // the second waste never counts
        FoundationPiles[0] = "013";
        EXPECT_EQ(fnIsGameWon(), c.won) << c.what;
    }

    GameRules[282] = 1; // a reserve card keeps the default kind from winning
    GameRules[44] = 0;
    fnClearAllPiles();
    ReservePiles[0] = "009";
    EXPECT_FALSE(fnIsGameWon());

    for (int kind : {34, 35, 36, 37, 39}) { // won by the target score
        GameRules[44] = static_cast<std::int16_t>(kind);
        // The reserve card from the check above still lies there, so for these kinds the score
        // alone decides: 27 is one short of the target, 28 reaches it.
        GameRules[43] = 28;
        fnSetSetting(Setting::Score, "27");
        EXPECT_FALSE(fnIsGameWon()) << kind;
        fnSetSetting(Setting::Score, "28");
        EXPECT_TRUE(fnIsGameWon()) << kind;
    }
}

TEST_F(Score, ScoreByGameKindIsShownAndStored) {
    struct Case {
        const char* what;
        int kind;
        std::string scoringMode;
        std::vector<std::string> tableau;
        int secondWaste;
        int onFoundations;
        int score;
    };
    // The rows that keep a score count up from -52. Ten foundation cards at 5 points give -52 + 50
    // = -2, and four more on the second waste give 18. Kind 34 earns 10 per pile in the unbroken
    // run from pile 1: 001 is an ace and 015 a two, but 004 is no three, so -52 + 20 = -32. Under
    // kind 39 five cards make two pairs, -52 + 30 = -22, and the odd card earns nothing.
    const Case cases[] = {
        {"standard: 10 cards up", 0, "01", {}, 0, 10, -2},
        {"standard: the second waste counts too", 5, "01", {}, 4, 10, 18},
        {"another scoring mode", 0, "02", {}, 4, 10, 0},
        {"34: piles 1 and 2 in order", 34, "01", {"001", "015", "004"}, 0, 0, -32},
        {"34: a gap stops the count", 34, "01", {"001", "", "003"}, 0, 0, -42},
        {"35: 10 per second-waste card", 35, "01", {}, 3, 0, -22},
        {"37: 20 per pair", 37, "01", {}, 6, 0, 8},
        {"39: 15 per pair", 39, "01", {}, 5, 0, -22},
        {"32", 32, "01", {}, 6, 10, 0},
        {"36", 36, "01", {}, 6, 10, 0},
        {"38", 38, "01", {}, 6, 10, 0},
    };
    GameRules[284] = 52;
    GameRules[280] = 2;
    GameRules[281] = 3;
    for (const Case& c : cases) {
        GameRules[44] = static_cast<std::int16_t>(c.kind);
        fnSetSetting(Setting::ScoringMode, c.scoringMode);
        fnClearAllPiles();
        for (size_t i = 0; i < c.tableau.size(); ++i)
            TableauPiles[i] = c.tableau[i];
        SpecialPiles[2] = cards(c.secondWaste, 60);
        // Ten cards are split 5 and 5, so the calculation has to add up both foundations. The five
        // on the third pile would bring 25 points more if the count did not end at GameRules[280]
        // = 2.
        FoundationPiles[0] = cards(c.onFoundations / 2, 1);
        FoundationPiles[1] = cards(c.onFoundations - c.onFoundations / 2, 14);
        FoundationPiles[2] = cards(5, 27); // beyond the game's two foundations
        // Without this the texts of earlier rows would remain, and the check below could not
        // demand exactly one text per calculation, even for a score of 0.
        labels.clear();
        fnCalcScore();
        EXPECT_EQ(fnGetSetting(Setting::Score), std::to_string(c.score)) << c.what;
        EXPECT_EQ(labels, std::vector<std::string>{std::to_string(c.score)}) << c.what;
    }

    GameRules[44] = 0; // bonus and penalty units
    // With no card up only the units act: 3 less 1 leaves 2, at 5 points each, so -52 + 10 = -42.
    GameRules[41] = 3;
    GameRules[287] = 1;
    fnSetSetting(Setting::ScoringMode, "01");
    fnClearAllPiles();
    fnCalcScore();
    EXPECT_EQ(fnGetSetting(Setting::Score), "-42");

    // For this kind both the calculation and the added unit must leave the old 7 in place and not
    // touch the label.
    GameRules[44] = 9; // keeps no score at all
    fnSetSetting(Setting::Score, "7");
    labels.clear();
    fnCalcScore();
    fnAddScore(1);
    EXPECT_EQ(fnGetSetting(Setting::Score), "7");
    EXPECT_TRUE(labels.empty());
}

// One unit takes -52 to -47 and two more take it to -37. Under mode 02 the score stays, but the
// label is still written, hence the second -37 in the list.
TEST_F(Score, AddScoreCountsFivePerUnitUnderStandardScoring) {
    fnSetSetting(Setting::Score, "-52");
    fnSetSetting(Setting::ScoringMode, "01");
    fnAddScore(1);
    fnAddScore(2);
    EXPECT_EQ(fnGetSetting(Setting::Score), "-37");
    fnSetSetting(Setting::ScoringMode, "02");
    fnAddScore(1);
    EXPECT_EQ(fnGetSetting(Setting::Score), "-37");
    EXPECT_EQ(labels, (std::vector<std::string>{"-47", "-37", "-37"}));
}

namespace {

using namespace play;

class Autoplay : public MovingTable {
protected:
    void SetUp() override {
        MovingTable::SetUp();
        classicTable();
        SpecialPiles[0] = pileOf({C(13)}); // a card in the stock: no game is won
        fnSetSetting(Setting::Automatic_FaceUp, "N");
        // The hook reads this member whenever it is asked, so a test can untick the item later
        // without installing new hooks.
        autoplayTicked = true;
    }

    // The cards on foundations 1 and 2 before each move, from the undo history.
    static std::vector<std::pair<int, int>> foundationCountsBeforeEachMove() {
        std::vector<std::pair<int, int>> counts;
        const StringList& lines = UndoPiles[pgFoundation];
        // An undo step holds 16 foundation lines, and a stored card takes four characters, so a
        // line of 8 characters means two cards. The state after the last move is not in the
        // history; tests check it on the piles themselves.
        for (size_t at = 0; at + 16 <= lines.size(); at += 16)
            counts.emplace_back(lines[at].size() / 4, lines[at + 1].size() / 4);
        return counts;
    }
};

TEST_F(Autoplay, OffOrWithoutAGameMovesNothing) {
    TableauPiles[0] = pileOf({H(1)});
    // Each round fails exactly one of the three conditions, so each is shown to be enough to stop
    // autoplay by itself.
    for (auto [ticked, enabled, inProgress] :
         {std::tuple{false, true, true}, {true, false, true}, {true, true, false}}) {
        autoplayTicked = ticked;
        autoplayEnabled = enabled;
        fnSetGameFlag(kFlagGameInProgress, inProgress ? 1 : 0);
        EXPECT_FALSE(fnAutoPlay(false));
        EXPECT_FALSE(fnAutoPlay(true));
        EXPECT_EQ(TableauPiles[0], pileOf({H(1)}));
    }
    // The finish command has to give up before it puts its question, not after an answer.
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Autoplay, PlaysEveryCardThatAFoundationTakes) {
    // The last card listed is the top one. The aces go up first, spades to foundation 1 because
    // its pile comes before the hearts'. H2 was no use until H1 lay there, so pile 1 must be
    // looked at again; H3 then follows from the waste and frees S2. D4 stays, as no diamond is up.
    SpecialPiles[1] = pileOf({S(2), H(3)});
    TableauPiles[0] = pileOf({D(4), H(2)});
    TableauPiles[1] = pileOf({S(1)});
    TableauPiles[2] = pileOf({H(1)});
    EXPECT_TRUE(fnAutoPlay(false));
    EXPECT_EQ(FoundationPiles[0], pileOf({S(1), S(2)}));
    EXPECT_EQ(FoundationPiles[1], pileOf({H(1), H(2), H(3)}));
    EXPECT_EQ(TableauPiles[0], pileOf({D(4)}));
    EXPECT_TRUE(SpecialPiles[1].empty());
    EXPECT_FALSE(fnAutoPlay(false)) << "nothing left to play";
}

TEST_F(Autoplay, ReservesComeAgainAfterEachTableauCard) {
    placeReserve(0, 700, 120, pileOf({H(3)}));
    FoundationPiles[0] = pileOf({H(1)});
    FoundationPiles[1] = pileOf({D(1)});
    TableauPiles[0] = pileOf({H(2)});
    TableauPiles[1] = pileOf({D(2)});
    ASSERT_TRUE(fnAutoPlay(false));
    // Before the first move both foundations hold one card. H2 makes it {2, 1}, and H3 from the
    // reserve {3, 1}, which is the state before D2 goes up. Had the tableau pass simply gone on,
    // the third entry would be {2, 2}.
    const std::vector<std::pair<int, int>> expected = {{1, 1}, {2, 1}, {3, 1}};
    EXPECT_EQ(foundationCountsBeforeEachMove(), expected) << "H2, then H3 from the reserve, D2";
    EXPECT_EQ(FoundationPiles[1], pileOf({D(1), D(2)}));

    // Without reserves one tableau pass plays every pile.
    GameRules[282] = 0;
    // The history of the first run would otherwise stand in front of the moves counted below.
    for (StringList& list : UndoPiles)
        list.clear();
    FoundationPiles[0] = pileOf({H(1)});
    FoundationPiles[1] = pileOf({D(1)});
    TableauPiles[0] = pileOf({H(2)});
    TableauPiles[1] = pileOf({D(2)});
    SpecialPiles[1] = pileOf({H(3)});
    ASSERT_TRUE(fnAutoPlay(false));
    const std::vector<std::pair<int, int>> inOnePass = {{1, 1}, {2, 1}, {2, 2}};
    EXPECT_EQ(foundationCountsBeforeEachMove(), inOnePass) << "D2 before the waste's H3";
}

TEST_F(Autoplay, TheWasteStaysWithGameRules17) {
    // The ace would fit an empty foundation, so only the rule can hold it back.
    GameRules[17] = 2;
    SpecialPiles[1] = pileOf({H(1)});
    EXPECT_FALSE(fnAutoPlay(false));
    EXPECT_EQ(SpecialPiles[1], pileOf({H(1)}));
}

TEST_F(Autoplay, TheFinishCommandAsksFirst) {
    TableauPiles[0] = pileOf({H(1)});
    boxAnswer = platform::IdCancel;
    EXPECT_FALSE(fnAutoPlay(true));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Play all the cards that can go to the foundations?");
    EXPECT_EQ(boxes[0].icon, platform::MessageIcon::Question);
    EXPECT_EQ(boxes[0].buttons, platform::MbOkCancel);
    EXPECT_EQ(TableauPiles[0], pileOf({H(1)}));
    boxAnswer = platform::IdOk;
    EXPECT_TRUE(fnAutoPlay(true));
    EXPECT_TRUE(TableauPiles[0].empty());
}

TEST_F(Autoplay, TurnsATopCardUpWhenTheGameAllowsIt) {
    // The second list of pileOf names the face-down cards. The rule allows the turn but the
    // player's setting has to agree as well; until then H1 stays covered and cannot be played.
    GameRules[40] = 1;
    TableauPiles[0] = pileOf({D(9), H(1)}, {H(1)});
    EXPECT_FALSE(fnAutoPlay(false)) << "Automatic_FaceUp is N in this edition";
    EXPECT_TRUE(fnIsCardFaceDown(H(1)));
    fnSetSetting(Setting::Automatic_FaceUp, "Y");
    EXPECT_TRUE(fnAutoPlay(false));
    EXPECT_EQ(FoundationPiles[0], pileOf({H(1)}));
    EXPECT_EQ(undoStepCount(), 2) << "one step for the turn, one for the move";
}

TEST_F(Autoplay, AWinningMoveEndsTheGame) {
    // With the stock card gone, H1 is the last card outside the foundations. A single card on a
    // foundation is enough to win, since the default kind asks only that nothing is left
    // elsewhere.
    SpecialPiles[0].clear();
    TableauPiles[0] = pileOf({H(1)});
    EXPECT_TRUE(fnAutoPlay(false));
    EXPECT_EQ(fnGetGameFlag(kFlagGameInProgress), 0) << "the game has ended";
    EXPECT_EQ(fnGetGameFlag(kFlagStopAutoplay), 0);
}

} // namespace

namespace {

// Deals of a classic test game.
class AutoplayAfterADeal : public ExecutorTest {
protected:
    void SetUp() override {
        ExecutorTest::SetUp();
        play::writeTestGames(folder);
        fnSetSetting(Setting::Game, "0401");
        fnSetupGameTable();
        MainWindowHooks hooks;
        hooks.autoplayChecked = [this] { return autoplay; };
        hooks.autoplayEnabled = [] { return true; };
        setMainWindowHooks(hooks);
    }
    void TearDown() override {
        setMainWindowHooks({});
        ExecutorTest::TearDown();
    }
    static int acesOnTop() {
        int aces = 0;
        for (int i = 0; i < tableauCount(); ++i)
            aces += fnRankOf(static_cast<CardCode>(topCardOf(TableauPiles[i]))) == 1;
        return aces;
    }
    // Off while the test looks for a deal, so that aces stay on the tableau to be counted.
    bool autoplay = false;
};

TEST_F(AutoplayAfterADeal, TheNewDealWaitsThenPlaysToTheFoundations) {
    // Deal numbers count up from 1234567810000 until a tableau pile shows an ace; the limit of 200
    // ends the search with a failure instead of looping on.
    for (int serial = 0; acesOnTop() == 0; ++serial) {
        ASSERT_LT(serial, 200) << "no deal with an ace on top";
        fnSetSetting(Setting::DealNumber, "12345678" + std::to_string(10000 + serial));
        fnNewGame(true, false, 1, false);
    }
    const int aces = acesOnTop();
    std::uint32_t firstMove = 0;
    // Taken after the search, so the time its deals used up does not count towards the wait.
    const std::uint32_t start = now;
    platform::setSoundRecorder([&](const platform::SoundCall& call) {
        if (firstMove == 0 && call.path.find("Autoplay") != std::string::npos)
            firstMove = now;
    });
    autoplay = true;
    fnNewGame(true, false, 1, false); // the same deal again
    EXPECT_EQ(acesOnTop(), 0);
    int onFoundations = 0;
    for (int i = 0; i < foundationCount(); ++i)
        onFoundations += groupCount(FoundationPiles[i]);
    // More cards than the aces may go up, because twos can follow and uncovered cards can fit, so
    // the number of aces is only a lower bound.
    EXPECT_GE(onFoundations, aces);
    EXPECT_GE(firstMove - start, 800u) << "the deal shows for 800 ms first";
}

} // namespace
