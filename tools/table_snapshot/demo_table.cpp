#include "tools/table_snapshot/demo_table.h"

#include "engine/deal_engine.h"
#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "engine/pile_store.h"
#include "engine/settings_record.h"
#include "engine/shared_objects.h"
#include "engine/shared_state.h"
#include "engine/text_utils.h"
#include "tools/gamedata/game_table.h"
#include "view/card_drawing.h"
#include "view/card_flight.h"
#include "view/card_images.h"
#include "view/card_metrics.h"
#include "view/pile_drawing.h"
#include "view/pile_geometry.h"
#include "view/pile_layout.h"
#include "view/shared_bitmaps.h"
#include "view/table_refresh.h"
#include "view/table_setup.h"

#include "platform/display.h"
#include "platform/files.h"
#include "platform/resource_library.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace demo {

namespace {

// Seven tableau piles of one to seven cards, the top one face up; stock and waste at the top
// left, the foundations over the last four piles.
gamedata::Table demoGameTable() {
    gamedata::Table table;
    gamedata::Game game;
    game.category = "001";
    game.number = "201";
    game.edition = '4';
    game.name = "Demonstration";
    auto& r = game.values;
    r[3] = 1;   // tableau fanned downwards
    r[6] = 1;   // stock shows backs
    r[7] = 1;   // the stock is a pile
    r[8] = 1;   // and so is the waste
    r[13] = -1; // endless redeals
    r[14] = 1;  // one card at a time
    for (int i = 0; i < 4; ++i) {
        r[45 + i] = 1; // foundations start at the ace
        r[61 + i] = 1; // and go up
    }
    for (int i = 0; i < 7; ++i) {
        r[109 + i] = 13;                               // empty tableau piles take a king
        r[288 + i] = static_cast<std::int16_t>(i + 1); // cards dealt to pile i
        r[316 + i] = 1;                                // the top card face up
    }
    r[268] = 4; // stock and waste over the first tableau columns
    r[269] = 1;
    r[270] = 7; // foundations over the last four piles
    r[271] = 1;
    r[272] = 1; // the general row arrangement
    r[273] = 2; // on the second row
    r[279] = 2;
    r[280] = 4;
    r[281] = 7;
    r[284] = 52;
    r[285] = 24; // the rest goes to the stock
    table.games.push_back(game);
    return table;
}

bool writeFile(const std::string& path, const std::string& contents) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << contents;
    return static_cast<bool>(out);
}

} // namespace

bool setUpDemoTable(const DemoOptions& options, std::string& error) {
    namespace fs = std::filesystem;
    const fs::path work = options.workFolder;
    std::error_code ignored;
    fs::create_directories(work / "DATA", ignored);
    fs::remove(work / "Images", ignored);
    fs::create_directory_symlink(fs::absolute(fs::path(options.programFolder) / "Images"),
                                 work / "Images", ignored);

    std::string contents;
    if (options.gameData.empty()) {
        if (!gamedata::buildGameDataFile(demoGameTable(), contents, error))
            return false;
    } else {
        std::ifstream in(options.gameData, std::ios::binary);
        if (!in) {
            error = "cannot read " + options.gameData;
            return false;
        }
        contents.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    if (!writeFile((work / "GAMES.DAT").string(), contents)) {
        error = "cannot write " + (work / "GAMES.DAT").string();
        return false;
    }
    const std::string library = options.resourceLibrary.empty()
                                    ? (fs::path(options.programFolder) / "VEL.RGF").string()
                                    : options.resourceLibrary;
    if (!platform::loadResourceLibrary(library)) {
        error = "cannot load " + library;
        return false;
    }

    platform::setProgramDir(work.string() + "/");
    platform::setScreenSize(options.screenWidth, options.screenHeight);
    fnCreateSharedObjects();
    MainGame = std::make_unique<TMainGame>();
    MainGame->CreateLists();
    fnBuildCardTable();
    fnAppendEmptyPileLines();
    StringList lines;
    readTextLines(gameDataFilePath(), lines);
    readGameList(lines, *MainGame->GameList);

    fnSetSetting(Setting::Card_Size, options.cardSize);
    fnSetSetting(Setting::Card, "001");
    fnSetSetting(Setting::Back_Card, options.cardSize == "B" ? "019" : "011");
    fnSetSetting(Setting::Background_def, "N");
    fnSetSetting(Setting::Background_bmp, options.background);
    fnSetSetting(Setting::Background_Col, "-2147483633");
    fnSetSetting(Setting::Background_Fixed_Col, "32768");
    fnSetSetting(Setting::Fade_Background, "Y");
    fnSetSetting(Setting::Cards_Shadowed, "Y");
    fnSetSetting(Setting::Piles_TT, "N");
    const int game = options.gameData.empty() ? 201 : options.game;
    fnSetSetting(Setting::Game, fnIntToDigits(game, 4));
    fnSetSetting(Setting::Game_name, MainGame->GetGameName(game));
    fnSetSetting(Setting::DealNumber, options.dealNumber);
    ShadowOffset = 9;
    fnSetCardSize();
    fnSetupGameTable();
    fnResizeTable();

    fnDealGame();
    fnSetGameFlag(kFlagGameInProgress, 1);
    fnRedrawTable();
    return true;
}

void drawLiftedCard() {
    const int last = tableauCount() - 1;
    const std::string name = "Fila" + std::to_string(last + 1);
    const int card = MainGame->TopCardOfPile(name);
    if (card <= 0)
        return;
    const int left = fnGetCardLeft(name, last, 0, false);
    const int top = fnGetCardTop(name, last, 0, false);

    // As a drag does: the card leaves the table buffer (the pile erased where it lay and its
    // new top drawn), while the pile list keeps it.
    std::string& pile = TableauPiles[static_cast<size_t>(last)];
    const std::string whole = pile;
    pile.resize(pile.size() - 3);
    fnSetDragRect(left, top, left + CardWidth, top + CardHeight);
    fnErasePileRemainder(pile, whole, tableauXAt(last), name, TableBuffer);
    fnDrawPileTop(name, last, TableBuffer);
    pile = whole;

    const int x = left - ShadowOffset + 2;
    const int y = top - ShadowOffset + 2;
    fnDrawShadowBitmaps(TableBuffer, {x, y, x + CardWidth, y + CardHeight});
    fnDrawCard(card, x, y, TableBuffer, false);
}

void dealFannedColumns() {
    // Two decks in the order K of hearts, clubs, diamonds, spades, then the queens and so on:
    // colours alternate, and a club lies next to a spade of the same rank. Column j gets
    // j face-down cards under ten face-up ones.
    std::vector<int> order;
    for (int deck = 0; deck < 2; ++deck)
        for (int rank = 13; rank >= 1; --rank)
            for (int suit : {0, 2, 1, 3})
                order.push_back(deck * 52 + suit * 13 + rank);
    const int columns = std::min(tableauCount(), 7); // 91 cards of the 104
    size_t next = 0;
    std::vector<std::string> runs;
    for (int j = 0; j < columns; ++j) {
        std::string run;
        for (int k = 0; k < 10; ++k) {
            fnSetCardFace(order[next], "1");
            run += fnIntToDigits(order[next++], 3);
        }
        runs.push_back(run);
    }
    for (int j = 0; j < columns; ++j) {
        std::string pile;
        for (int k = 0; k < j; ++k) {
            fnSetCardFace(order[next], "0");
            pile += fnIntToDigits(order[next++], 3);
        }
        TableauPiles[static_cast<size_t>(j)] = pile + runs[static_cast<size_t>(j)];
    }
    fnRedrawTable();
}

} // namespace demo
