// Measures the chance figures of the free games' ratings: deals many deals of each game of the
// game data file through the program's own deal, as the program draws its deal numbers, and
// lets the game's player (and, where there is one, its full-knowledge search) play them.
//
// game_ratings <GAMES.DAT> [deals [game]]

#include "engine/deal_engine.h"
#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "engine/pile_store.h"
#include "engine/settings_record.h"
#include "engine/text_utils.h"
#include "tools/game_ratings/table_deal.h"

#include "platform/files.h"

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

namespace {

// The full-knowledge searches of Golf and Pyramid take long; they look at the first deals only.
constexpr int kSearchedDeals = 1000;

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 4) {
        std::fprintf(stderr, "usage: game_ratings <GAMES.DAT> [deals [game]]\n");
        return 2;
    }
    const int deals = argc >= 3 ? std::stoi(argv[2]) : 1000;
    const int onlyGame = argc == 4 ? std::stoi(argv[3]) : -1;
    const std::filesystem::path file = std::filesystem::absolute(argv[1]);
    platform::setProgramDir(file.parent_path().string() + "/");
    MainGame = std::make_unique<TMainGame>();
    MainGame->CreateLists();
    fnBuildCardTable();
    fnAppendEmptyPileLines();
    StringList lines;
    if (!readTextLines(file.string(), lines)) {
        std::fprintf(stderr, "game_ratings: cannot read %s\n", file.string().c_str());
        return 1;
    }
    readGameList(lines, *MainGame->GameList);

    for (const std::string& line : *MainGame->GameList) {
        const int game = gameNumberOfLine(line);
        if (onlyGame >= 0 && game != onlyGame)
            continue;
        fnSetSetting(Setting::Game, fnIntToDigits(game, 4));
        GameRules.fill(0);
        fnLoadGameRules();
        // Deal numbers as the program draws them: the product of two random numbers.
        std::mt19937_64 random(20240611);
        int won = 0, solvable = 0, searched = 0, attempted = 0;
        for (int n = 0; n < deals; ++n) {
            const unsigned long long product = (random() % 9999999) * (random() % 999999);
            fnClearAllPiles();
            fnSaveRestorePileRules(true);
            fnSetSetting(Setting::DealNumber,
                         fnRightString("0000000000000" + std::to_string(product), 13));
            fnDealGame();
            const ratings::Outcome outcome =
                ratings::playLoadedGame(ratings::dealOfTable(), n < kSearchedDeals);
            won += outcome.won ? 1 : 0;
            solvable += outcome.searched && outcome.solvable ? 1 : 0;
            searched += outcome.searched ? 1 : 0;
            attempted += outcome.attempted ? 1 : 0;
        }
        std::printf("%-32s won by the player %5d of %d (%.1f%%)",
                    fnTrimRightSpaces(copyText(line, 11, 50)).c_str(), won, deals,
                    100.0 * won / deals);
        if (attempted > 0)
            std::printf("; the search wins %d and loses %d of %d deals (%d undecided)", solvable,
                        searched - solvable, attempted, attempted - searched);
        std::printf("\n");
        std::fflush(stdout);
    }
    return 0;
}
