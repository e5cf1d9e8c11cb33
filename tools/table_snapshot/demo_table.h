#pragma once
// A dealt game on an off-screen table, for the table snapshot, the benchmarks, the game
// previews and the tests: by default a seven-pile demonstration game with stock, waste and four
// foundations, or any game of a game data file; laid out for a given screen.

#include <string>

namespace demo {

struct DemoOptions {
    std::string programFolder; // the built program folder (VEL.RGF, Images/)
    std::string workFolder;    // an empty folder that becomes the program's folder
    std::string cardSize = "B";
    int screenWidth = 1280;
    int screenHeight = 800;
    std::string dealNumber = "1234567890123";
    // A game data file to deal the game numbered game from; empty: the demonstration game.
    std::string gameData;
    int game = 0;
    // The resource library; empty: VEL.RGF of the program folder.
    std::string resourceLibrary;
    // A background picture's number; "0": the program's default background (green fading to
    // black).
    std::string background = "324";
};

// Sets everything up and deals; false with a message when a file is missing.
bool setUpDemoTable(const DemoOptions& options, std::string& error);

// Lifts the top card of the last tableau pile as a drag does and draws it with its shadow just
// above its place, so that a picture of the table shows a drag too.
void drawLiftedCard();

// Replaces the tableau by long fanned columns of face-down and face-up cards of every suit and
// draws the table again, so that a picture shows what a covered card shows of itself.
void dealFannedColumns();

} // namespace demo
