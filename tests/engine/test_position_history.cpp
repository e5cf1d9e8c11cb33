/*
 * Exercises the undo and redo history, which lives in globals: for each side, lists of encoded
 * pile lines plus a marker string of comma-terminated entries. A push encodes the current table
 * onto one side, while dropping and folding remove snapshots from the undo side, and marker
 * entries must shrink in step with them. Because this state outlives a test, the fixture resets it
 * first; the tests then write piles, rules and markers directly and check the resulting text.
 */
#include "engine/position_history.h"

#include "engine/game_rules.h"
#include "engine/pile_store.h"
#include "engine/shared_objects.h"

#include "platform/dialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class History : public ::testing::Test {
protected:
    void SetUp() override {
        GameRules.fill(0);
        fnBuildCardTable();
        fnAppendEmptyPileLines();
        for (PileListSet* set : {&UndoPiles, &RedoPiles})
            for (StringList& list : *set)
                list.clear();
        UndoMarkers.clear();
        RedoMarkers.clear();
        // The handler captures this, so TearDown has to remove it before the fixture object is
        // destroyed. Answering OK keeps a test from waiting on a dialog.
        platform::setMessageBoxHandler([this](const platform::MessageBoxRequest& box) {
            boxes.push_back(box.text);
            return platform::IdOk;
        });
    }
    void TearDown() override { platform::setMessageBoxHandler(nullptr); }

    // The undo history holds whole snapshots, one marker entry each.
    static ::testing::AssertionResult wholeSnapshots(int steps) {
        for (int group = 0; group < 4; ++group) {
            const size_t lines = UndoPiles[static_cast<size_t>(group)].size();
            if (lines != static_cast<size_t>(steps * kSnapshotLines[group]))
                return ::testing::AssertionFailure()
                       << "group " << group << " holds " << lines << " lines";
        }
        if (markerEntryCount(1) != steps)
            return ::testing::AssertionFailure() << "markers \"" << UndoMarkers << "\"";
        return ::testing::AssertionSuccess();
    }

    // Pushes a snapshot whose first tableau line holds card, so snapshots can be told apart.
    static void pushWith(int card) {
        TableauPiles[0] = fnIntToDigits(card, 3);
        fnPushPosition(1, true);
    }

    static std::string tableauLineOf(int step) {
        return UndoPiles[pgTableau][static_cast<size_t>(step * kSnapshotLines[pgTableau])];
    }

    std::vector<std::string> boxes;
};

} // namespace

TEST_F(History, EncodesCardsFacesAndEmptySlots) {
    TableauPiles[0] = "001014";
    ReservePiles[7] = "000027";
    fnSetCardFace(27, "0");
    SpecialPiles[2] = "052";
    StringList snapshot;
    snapshot.push_back("left over");
    fnEncodeTable(snapshot);
    ASSERT_EQ(snapshot.size(), 55u);
    EXPECT_EQ(snapshot[2], "0521");
    // A card's three digits are followed by its face digit, so 001014 becomes 0011 and 0141. The
    // first tableau line comes after 3 special and 16 foundation lines.
    EXPECT_EQ(snapshot[19], "00110141");
    // 19 + 28 + 7 = 54, the last line. The empty slot 000 gets face digit 0, and card 27 carries
    // the 0 set above.
    EXPECT_EQ(snapshot[54], "00000270");
    int filled = 0;
    for (const std::string& line : snapshot)
        filled += !line.empty();
    EXPECT_EQ(filled, 3);
}

TEST_F(History, MarkerTexts) {
    fnMarkerAppend(1, "");
    EXPECT_EQ(UndoMarkers, ",");
    fnMarkerAppend(1, "");
    EXPECT_EQ(UndoMarkers, ",,");
    fnMarkerSetLast(2);
    EXPECT_EQ(UndoMarkers, ",002,");
    EXPECT_EQ(fnMarkerPeek(1), "002");
    UndoMarkers = "002,";
    EXPECT_EQ(fnMarkerPeek(1), "002");
    UndoMarkers.clear();
    EXPECT_EQ(fnMarkerPeek(1), "");
    fnMarkerPop(1);
    EXPECT_EQ(UndoMarkers, "");

    UndoMarkers = "001,,";
    fnMarkerDropPrevious(1);
    // The entry before the last goes, leaving the empty last one; a lone entry, as below, has none
    // before it and stays.
    EXPECT_EQ(UndoMarkers, ",");
    UndoMarkers = "001,";
    fnMarkerDropPrevious(1);
    EXPECT_EQ(UndoMarkers, "001,");
    UndoMarkers = "001,,002,";
    fnMarkerPop(1);
    EXPECT_EQ(UndoMarkers, "001,,");

    UndoMarkers = "001,,002,";
    EXPECT_EQ(fnMarkerCount(1, 1), 1);
    EXPECT_EQ(fnMarkerCount(1, 2), 1);
    UndoMarkers = "001001,";
    // One entry can hold several three-digit codes, and repeats are counted separately.
    EXPECT_EQ(fnMarkerCount(1, 1), 2);
    EXPECT_EQ(fnMarkerCount(0, 1), 0) << "the redo side is apart";
    fnMarkerClear(1);
    EXPECT_EQ(UndoMarkers, "");
}

TEST_F(History, PushesOntoEitherSideAndClearsRedo) {
    pushWith(5);
    EXPECT_TRUE(wholeSnapshots(1));
    EXPECT_TRUE(RedoPiles[pgSpecial].empty());

    fnPushPosition(0, false); // onto the redo side
    EXPECT_EQ(RedoPiles[pgTableau].size(), 28u);
    EXPECT_EQ(RedoMarkers, ",");
    fnPushPosition(0, true); // clears the redo side only
    for (const StringList& list : RedoPiles)
        EXPECT_TRUE(list.empty());
    EXPECT_EQ(RedoMarkers, "");
    EXPECT_TRUE(wholeSnapshots(1));

    GameRules[44] = 4; // a selection game stores its selection line empty
    FoundationPiles[0] = "001002";
    FoundationPiles[1] = "003";
    fnPushPosition(1, true);
    // The second snapshot's foundation lines start at 16, so this is pile 0 and the next line is
    // pile 1.
    EXPECT_EQ(UndoPiles[pgFoundation][16], "");
    EXPECT_EQ(UndoPiles[pgFoundation][17], "0031");
}

TEST_F(History, DropAndFoldDeleteWholeSnapshotsNewestFirst) {
    for (int card = 1; card <= 4; ++card)
        pushWith(card);
    fnMarkerSetLast(1);
    fnDropUndoSteps(true, 1);
    EXPECT_TRUE(wholeSnapshots(3));
    EXPECT_EQ(tableauLineOf(2), "0031");
    // The markers were ",,,001," before the drop: the newest snapshot goes, but an older marker
    // entry is removed.
    EXPECT_EQ(UndoMarkers, ",,001,") << "the newest entry stays";

    fnFoldUndoSteps(true, 1);
    EXPECT_TRUE(wholeSnapshots(2));
    EXPECT_EQ(tableauLineOf(1), "0021") << "the oldest of the folded steps stays";
    fnFoldUndoSteps(true, 5);
    EXPECT_TRUE(wholeSnapshots(1)) << "the only step left is kept";
    EXPECT_EQ(tableauLineOf(0), "0011");

    fnDropUndoSteps(true, 3);
    EXPECT_TRUE(wholeSnapshots(0));
    fnDropUndoSteps(true, 1);
    EXPECT_TRUE(wholeSnapshots(0));

    pushWith(9);
    fnDropUndoSteps(false, 1);
    fnFoldUndoSteps(false, 1);
    EXPECT_TRUE(wholeSnapshots(1)) << "without confirm nothing changes";
    // Exactly two texts also shows that the confirmed calls above raised no box.
    EXPECT_EQ(boxes, (std::vector<std::string>{"Del Lines", "Del Lines"}));
}
