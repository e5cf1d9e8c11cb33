#pragma once
// Game data files for tests: written from a table through the generator's code into a
// temporary program folder, with the game list loaded from them.

#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "engine/settings_record.h"
#include "tools/gamedata/game_table.h"

#include "platform/dialogs.h"
#include "platform/files.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace testdata {

inline std::string readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline gamedata::Table parseTableFile(const std::string& path) {
    gamedata::Table table;
    std::string error;
    EXPECT_TRUE(gamedata::parseTable(readWholeFile(path), table, error)) << path << ": " << error;
    return table;
}

// A fresh program folder for one test, removed again at the end; it becomes the program's
// folder while the test runs, and the boxes shown meanwhile are recorded.
class ProgramFolder {
public:
    ProgramFolder() {
        static int serial = 0;
        dir_ = std::filesystem::temp_directory_path() /
               ("quillbee_rules_" + std::to_string(::getpid()) + "_" + std::to_string(++serial));
        std::filesystem::create_directories(dir_);
        platform::setProgramDir(dir_.string() + "/");
        platform::setMessageBoxHandler([this](const platform::MessageBoxRequest& box) {
            boxes.push_back(box);
            return platform::IdOk;
        });
        MainGame = std::make_unique<TMainGame>();
        MainGame->CreateLists();
    }
    ~ProgramFolder() {
        MainGame.reset();
        platform::setMessageBoxHandler(nullptr);
        platform::setProgramDir("");
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;

    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    void writeGamesFile(const std::string& contents) const {
        std::ofstream out(path("GAMES.DAT"), std::ios::binary | std::ios::trunc);
        out << contents;
    }

    // Writes GAMES.DAT from the table and loads its game list.
    void writeFromTable(const gamedata::Table& table) {
        std::string contents, error;
        ASSERT_TRUE(gamedata::buildGameDataFile(table, contents, error)) << error;
        writeGamesFile(contents);
        loadGameList();
    }

    void loadGameList() const { loadGameListFrom(path("GAMES.DAT")); }
    void loadGameListFrom(const std::string& file) const {
        StringList lines;
        ASSERT_TRUE(readTextLines(file, lines)) << file;
        readGameList(lines, *MainGame->GameList);
    }

    // Makes game the current game and loads its rules.
    bool loadGame(int game) const {
        fnSetSetting(Setting::Game, fnIntToDigits(game, 4));
        return fnLoadGameRules();
    }

    std::vector<platform::MessageBoxRequest> boxes;

private:
    std::filesystem::path dir_;
};

} // namespace testdata
