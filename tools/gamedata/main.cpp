// Writes the game data file GAMES.DAT from the readable game data table.
//   gamedata <table> <GAMES.DAT>

#include "tools/gamedata/game_table.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: gamedata <table> <GAMES.DAT>\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << argv[1] << ": cannot be read\n";
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();

    gamedata::Table table;
    std::string contents;
    std::string error;
    if (!gamedata::parseTable(text.str(), table, error) ||
        !gamedata::buildGameDataFile(table, contents, error)) {
        std::cerr << argv[1] << ": " << error << "\n";
        return 1;
    }

    // Written beside the target and renamed, so a failed run never leaves half a file.
    std::string temporary = std::string(argv[2]) + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << contents;
        if (!out.flush()) {
            std::cerr << temporary << ": cannot be written\n";
            return 1;
        }
    }
    std::error_code failed;
    std::filesystem::rename(temporary, argv[2], failed);
    if (failed) {
        std::cerr << argv[2] << ": " << failed.message() << "\n";
        std::remove(temporary.c_str());
        return 1;
    }
    return 0;
}
