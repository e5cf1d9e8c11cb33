// Draws the game previews of the game selection: a fixed deal of every game of the game data
// file, laid out, dealt and drawn by the program's own table routines, cut to its piles and
// scaled to 300 x 185. The pictures go into the staging folder of the resource library, with a
// resource list of their own for the second packing of the library.
//
// game_previews <GAMES.DAT> <program folder> <card library> <staging folder>
//
// The card library is a first packing of the staging folder: the card pictures the drawing
// needs. The program folder gives the card backs (Images/).

#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "engine/text_utils.h"
#include "tools/game_previews/preview_picture.h"
#include "tools/output_files.h"

#include "platform/resource_library.h"

#include <QGuiApplication>

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: game_previews <GAMES.DAT> <program folder> <card library> "
                             "<staging folder>\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    const std::string gameData = argv[1];
    const std::string staging = argv[4];

    StringList lines, games;
    if (!readTextLines(gameData, lines)) {
        std::fprintf(stderr, "game_previews: cannot read %s\n", gameData.c_str());
        return 1;
    }
    readGameList(lines, games);

    std::string qrc = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    for (const std::string& line : games) {
        const int game = gameNumberOfLine(line);
        if (game < 0)
            continue;
        QImage preview;
        std::string error;
        if (!tools::drawGamePreview(gameData, game, argv[2], argv[3],
                                    (std::filesystem::path(staging) / "preview_work").string(),
                                    preview, error)) {
            std::fprintf(stderr, "game_previews: %s\n", error.c_str());
            return 1;
        }
        const std::string name = "GAME" + fnIntToDigits(game, 4);
        if (!tools::writeBitmapFile(preview, staging + "/bitmaps/" + name + ".bmp")) {
            std::fprintf(stderr, "game_previews: cannot write %s\n", name.c_str());
            return 1;
        }
        qrc += "  <file alias=\"bitmaps/" + name + "\">bitmaps/" + name + ".bmp</file>\n";
    }
    platform::freeResourceLibrary();
    qrc += "</qresource>\n</RCC>\n";
    if (!tools::writeBytes(qrc, staging + "/previews.qrc")) {
        std::fprintf(stderr, "game_previews: cannot write the resource list\n");
        return 1;
    }
    return 0;
}
