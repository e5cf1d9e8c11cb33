/*
 * Builds game data files by hand or from a table text, reads them back through the program's
 * loader and checks the values that arrive. A file has a list of games in [Sect1] and one line per
 * parameter in [Sect2]; a game's place among the games of edition 4 picks its column in those
 * lines. The game list therefore has to be loaded before a game's rules can be, and the results
 * land in the global MainGame->GameList and GameRules. The last tests work on the table side,
 * where text is parsed or refused and then turned into the file.
 */
#include "engine/game_rules.h"

#include "engine/main_game.h"
#include "engine/settings_record.h"
#include "engine/utilities.h"
#include "tests/engine/game_data_helpers.h"
#include "tools/gamedata/game_table.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

using testdata::ProgramFolder;

std::string listLine(const std::string& number, char edition, const std::string& name) {
    // The line is scrambled as a whole, whereas ruleLine scrambles field by field and leaves the
    // index readable. The edition is the character right after the three-digit number.
    return fnEncodeGameText("001 " + number + edition + " 0" + fnFitWidth(name, 50));
}

// A [Sect2] line: the index in characters 1-4, then one scrambled 10-character field per game.
std::string ruleLine(const std::string& index, const StringList& fields) {
    // The 16 characters in front put column 0 at characters 17-26. Each field takes 10 plus a bar,
    // so column 1 is at 28-37 and column 2 at 39-48; a field of another width would shift every
    // column after it.
    std::string line = fnFitWidth(index, 4) + fnFitWidth(" name", 12);
    for (const std::string& field : fields)
        line += fnEncodeGameText(fnFitWidth(field, 10)) + "|";
    return line;
}

// Three games of this edition (columns 0, 1, 2) and one of another edition between them.
// Line r holds parameter r with the value 10r + c in column c, up to 369, with a few lines
// written by hand.
std::string handMadeFile() {
    std::string file = "[Sect1]\n" + listLine("011", '4', "Eleven") + "\n" +
                       listLine("055", '2', "Other edition") + "\n" +
                       listLine("022", '4', "Twelve") + "\n" +
                       listLine("033", '4', "Thirty-three") + "\n[Sect2]\n";
    for (int r = 1; r <= 369; ++r) {
        StringList fields;
        for (int c = 0; c < 3; ++c)
            fields.push_back(std::to_string(10 * r + c));
        if (r == 3)
            fields = {"70", "  -1", "  7  "};
        if (r == 200) { // a second section in the middle reads on as one
            file += "[Other]\nignored\n[Sect2]\n";
        }
        file += ruleLine(std::to_string(r), fields) + "\n";
    }
    file += ruleLine("400", {"1", "1", "1"}) + "\n";    // outside the table: skipped
    file += ruleLine("  5", {"-5", "-6", "-7"}) + "\n"; // a later line overwrites
    return file;
}

class GameDataFile : public ::testing::Test {
protected:
    void SetUp() override {
        folder.writeGamesFile(handMadeFile());
        folder.loadGameList();
    }
    ProgramFolder folder;
};

} // namespace

TEST_F(GameDataFile, GameListKeepsThisEditionInFileOrder) {
    ASSERT_EQ(MainGame->GameList->size(), 3u);
    EXPECT_EQ(MainGame->FindGameIndex(11), 0);
    EXPECT_EQ(MainGame->FindGameIndex(22), 1);
    EXPECT_EQ(MainGame->FindGameIndex(55), -1);
    EXPECT_EQ(MainGame->GetGameName(33), "Thirty-three");
}

TEST_F(GameDataFile, LoadReadsTheGamesColumn) {
    ASSERT_TRUE(folder.loadGame(22));
    EXPECT_EQ(GameRules[3], -1) << "\"  -1\" in characters 28-37";
    EXPECT_EQ(GameRules[4], 41);
    EXPECT_EQ(GameRules[5], -6) << "the later line with index 5 wins";
    EXPECT_EQ(GameRules[199], 1991);
    EXPECT_EQ(GameRules[200], 2001) << "the second [Sect2] section";
    EXPECT_EQ(GameRules[369], 3691);
    EXPECT_EQ(GameRules[0], 0);

    ASSERT_TRUE(folder.loadGame(11));
    EXPECT_EQ(GameRules[3], 70) << "\"70\" followed by blanks";
    ASSERT_TRUE(folder.loadGame(33));
    EXPECT_EQ(GameRules[3], 7);
    EXPECT_EQ(GameRules[282], 2822);
    EXPECT_TRUE(folder.boxes.empty());
}

TEST_F(GameDataFile, PileRulesBackupAndRestore) {
    ASSERT_TRUE(folder.loadGame(11));
    // Loading fills the backup in two blocks: entries 0-27 from GameRules[109] to GameRules[136],
    // entries 28-43 from GameRules[45] to GameRules[60]. The ends of both blocks are checked, so a
    // shift by one shows.
    EXPECT_EQ(PileRulesBackup[0], GameRules[109]);
    EXPECT_EQ(PileRulesBackup[27], GameRules[136]);
    EXPECT_EQ(PileRulesBackup[28], GameRules[45]);
    EXPECT_EQ(PileRulesBackup[43], GameRules[60]);
    GameRules[45] = 9;
    GameRules[136] = 9;
    GameRules[61] = 9; // not a per-pile value of the backup
    // The argument true copies the backup into the rules: parameter 45 returns to 10 x 45 + 0 =
    // 450, while 61 lies outside both blocks and keeps its 9.
    fnSaveRestorePileRules(true);
    EXPECT_EQ(GameRules[45], 450);
    EXPECT_EQ(GameRules[136], 1360);
    EXPECT_EQ(GameRules[61], 9);
}

TEST_F(GameDataFile, GameNotInTheListLoadsNothing) {
    // Starting from 5 everywhere shows that a failed load clears the table and does not leave the
    // former game's values in it.
    GameRules.fill(5);
    EXPECT_FALSE(folder.loadGame(55));
    for (std::int16_t value : GameRules)
        EXPECT_EQ(value, 0);
    EXPECT_EQ(GameRules[284], 0) << "no deck size to divide by";
    fnSetSetting(Setting::Game, "-001");
    EXPECT_FALSE(fnLoadGameRules());
}

TEST_F(GameDataFile, ReadValuesByLinePosition) {
    // Rows are positions in [Sect2] counted from 1, not indices, and each result stands at its
    // row's place. Position 200 lies behind the second header, yet the lines of [Other] do not
    // count; 370 reaches index 400, which the loader skips. Rows 0, -1 and 999 give -99.
    GameRuleRows rows = {364, -1, 1, 369, 370, 0, 3, 200, 999};
    GameRuleRows values = fnReadGameRuleValues(33, rows);
    EXPECT_EQ(values[0], 3642);
    EXPECT_EQ(values[1], -99) << "row -1 is not wanted";
    EXPECT_EQ(values[2], 12);
    EXPECT_EQ(values[3], 3692);
    EXPECT_EQ(values[4], 1) << "line 370 is the one with index 400";
    EXPECT_EQ(values[5], -99);
    EXPECT_EQ(values[6], 7);
    EXPECT_EQ(values[7], 2002);
    EXPECT_EQ(values[8], -99) << "past the end of the section";
    GameRuleRows missing = fnReadGameRuleValues(55, rows);
    for (int value : missing)
        EXPECT_EQ(value, -99);
}

TEST(GameDataFileDamage, BadValueStopsTheLoadWithABox) {
    ProgramFolder folder;
    std::string file = "[Sect1]\n" + listLine("011", '4', "Eleven") + "\n[Sect2]\n" +
                       ruleLine("1", {"12"}) + "\n" + ruleLine("2", {"x3"}) + "\n" +
                       ruleLine("3", {"14"}) + "\n" + ruleLine("4", {}) + "\n";
    folder.writeGamesFile(file);
    folder.loadGameList();
    EXPECT_FALSE(folder.loadGame(11));
    EXPECT_EQ(GameRules[1], 12) << "values before the bad line stay";
    EXPECT_EQ(GameRules[3], 0);
    ASSERT_EQ(folder.boxes.size(), 1u);
    EXPECT_EQ(folder.boxes[0].caption, "Error");
    EXPECT_NE(folder.boxes[0].text.find(folder.path("GAMES.DAT")), std::string::npos);
    EXPECT_NE(folder.boxes[0].text.find("Line 2"), std::string::npos);
    // The information read gives -99 for the lines that do not read, without a box.
    GameRuleRows values = fnReadGameRuleValues(11, {1, 2, 3, 4, -1, -1, -1, -1, -1});
    EXPECT_EQ(values[0], 12);
    EXPECT_EQ(values[1], -99);
    EXPECT_EQ(values[2], 14);
    EXPECT_EQ(values[3], -99) << "a line too short for the column";
    EXPECT_EQ(folder.boxes.size(), 1u);
}

TEST(GameDataFileDeathTest, MissingFileStopsTheProgram) {
    ProgramFolder folder;
    folder.writeGamesFile("");
    // Returning is the check here: an exit would end the whole test program.
    fnRequireFile(folder.path("GAMES.DAT")); // the file exists: returns
    const std::string missing = folder.path("MISSING.DAT");
    // EXPECT_EXIT runs its statement in a child process and matches what that writes to the error
    // stream, so the box text must be printed there. The pattern is a regular expression, hence
    // the escaped brackets.
    platform::setMessageBoxHandler([](const platform::MessageBoxRequest& box) {
        std::fprintf(stderr, "[%s] %s", box.caption.c_str(), box.text.c_str());
        return platform::IdOk;
    });
    EXPECT_EXIT(fnRequireFile(missing), ::testing::ExitedWithCode(1),
                "\\[Error\\] Cannot find file:\n" + missing +
                    "\nCopy the file into the directory that above is specified\n"
                    "or reinstall the program.");
}

TEST(GameDataTool, TableRoundTripsThroughTheFile) {
    ProgramFolder folder;
    gamedata::Table table =
        testdata::parseTableFile(QUILLBEE_SOURCE_DIR "tests/engine/data/deal_games.txt");
    folder.writeFromTable(table);
    // Counts only games of edition 4, since the others get no place in the list; for them loadGame
    // must refuse.
    int column = 0;
    for (const gamedata::Game& game : table.games) {
        int number = std::stoi(game.number);
        if (game.edition != '4') {
            EXPECT_FALSE(folder.loadGame(number)) << number;
            continue;
        }
        EXPECT_EQ(MainGame->FindGameIndex(number), column++);
        EXPECT_EQ(MainGame->GetGameName(number), game.name);
        ASSERT_TRUE(folder.loadGame(number)) << number;
        for (int i = 0; i < kGameRuleCount; ++i)
            ASSERT_EQ(GameRules[static_cast<size_t>(i)], game.values[static_cast<size_t>(i)])
                << "game " << number << " parameter " << i;
    }
    EXPECT_TRUE(folder.boxes.empty());
}

TEST(GameDataTool, ProgramFolderFileMatchesTheTable) {
    gamedata::Table table =
        testdata::parseTableFile(QUILLBEE_SOURCE_DIR "resources/games_table.txt");
    std::string expected, error;
    ASSERT_TRUE(gamedata::buildGameDataFile(table, expected, error)) << error;
    // The whole contents are compared, so a table edited without building GAMES.DAT again fails
    // here.
    EXPECT_EQ(testdata::readWholeFile(QUILLBEE_PROGRAM_DIR "GAMES.DAT"), expected)
        << "the build writes GAMES.DAT from resources/games_table.txt";

    ProgramFolder folder;
    platform::setProgramDir(QUILLBEE_PROGRAM_DIR);
    folder.loadGameListFrom(QUILLBEE_PROGRAM_DIR "GAMES.DAT");
    EXPECT_EQ(MainGame->GetGameName(87), "Put-Them-In-Order (3x3 square)");
    for (const gamedata::Game& game : table.games) {
        // Unlike the round trip above, no edition is tested first: a game of another edition in
        // resources/games_table.txt would fail at this point.
        ASSERT_TRUE(folder.loadGame(std::stoi(game.number))) << game.number;
        for (int i = 0; i < kGameRuleCount; ++i)
            ASSERT_EQ(GameRules[static_cast<size_t>(i)], game.values[static_cast<size_t>(i)])
                << "game " << game.number << " parameter " << i;
    }
    ASSERT_TRUE(folder.loadGame(87));
    EXPECT_EQ(GameRules[281], 9);
    EXPECT_EQ(GameRules[284], 52);
}

TEST(GameDataTool, RefusesBadTables) {
    struct Case {
        std::string table;
        std::string error;
    };
    const std::string games = "[Games]\n001 7 4 0 Seven\n001 8 4 0 Eight\n[Rules]\n";
    const Case cases[] = {
        {games + "3 fan 1 2 3\n", "line 5: more values than games"},
        {games + "3 fan 1\n2..3 x 0\n", "line 6: parameter 3 is listed twice"},
        {games + "370 big 1\n", "line 5: a rule line starts"},
        {games + "0 zero 1\n", "line 5: a rule line starts"},
        {games + "3 fan 40000\n", "line 5: \"40000\" is not a decimal value of 16 bits"},
        {games + "3 fan $10\n", "line 5: \"$10\" is not a decimal value"},
        {"[Games]\n01 7 4 0 Seven\n", "line 2: the category is three digits"},
        {"[Games]\n001 7 4 0\n", "line 2: a game needs"},
        {"[Games]\n001 7 4 0 " + std::string(51, 'x') + "\n", "longer than 50"},
        {"[Extra]\n", "line 1: unknown section [Extra]"},
        {"3 fan 1\n", "line 1: a line outside"},
        {"# nothing\n", "the table lists no game"},
    };
    for (const Case& c : cases) {
        gamedata::Table table;
        std::string error;
        EXPECT_FALSE(gamedata::parseTable(c.table, table, error)) << c.table;
        // The expected text need only occur somewhere in the message, so a row may give just a
        // part of it.
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }

    gamedata::Table table;
    std::string error;
    // A dot gives 0, the text after # is dropped, and 280..281 sets both parameters, with 2 for
    // game 7 and no value for game 8.
    ASSERT_TRUE(gamedata::parseTable(games + "3 fan . -4 # comment\n280..281 n 2\n", table, error))
        << error;
    EXPECT_EQ(table.games[0].values[3], 0);
    EXPECT_EQ(table.games[1].values[3], -4);
    EXPECT_EQ(table.games[0].values[281], 2);
    EXPECT_EQ(table.games[1].values[281], 0) << "values left out at the end are 0";
    EXPECT_EQ(table.games[0].number, "007");
}

TEST(GameDataTool, RefusesBytesThatWouldBreakALine) {
    // Bytes 0x8A and 0x8D scramble to a line feed and a carriage return.
    for (char bad : {'\x8A', '\x8D'}) {
        gamedata::Table table;
        std::string error, contents;
        ASSERT_TRUE(gamedata::parseTable(std::string("[Games]\n001 7 4 0 Bad") + bad + "name\n",
                                         table, error));
        // parseTable accepts such a name, because the byte becomes a line break only when
        // scrambled. Building the file is the step that has to refuse it, or the game's line would
        // be split in two.
        EXPECT_FALSE(gamedata::buildGameDataFile(table, contents, error));
        EXPECT_NE(error.find("line break"), std::string::npos) << error;
    }
    // Every other byte of a name survives the round trip and keeps the file's lines.
    gamedata::Table table;
    std::string error, contents;
    ASSERT_TRUE(gamedata::parseTable("[Games]\n001 7 4 0 A\xE9[b]\n", table, error));
    ASSERT_TRUE(gamedata::buildGameDataFile(table, contents, error)) << error;
    StringList lines;
    ProgramFolder folder;
    folder.writeGamesFile(contents);
    folder.loadGameList();
    EXPECT_EQ(MainGame->GetGameName(7), "A\xE9[b]");
}
