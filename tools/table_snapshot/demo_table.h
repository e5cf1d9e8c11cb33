#pragma once
// A dealt demonstration game on an off-screen table, for the table snapshot and the benchmarks:
// a seven-pile game with stock, waste and four foundations, laid out for a given screen.

#include <string>

namespace demo {

struct DemoOptions {
    std::string programFolder; // the built program folder (VEL.RGF, Images/)
    std::string workFolder;    // an empty folder that becomes the program's folder
    std::string cardSize = "B";
    int screenWidth = 1280;
    int screenHeight = 800;
    std::string dealNumber = "1234567890123";
};

// Sets everything up and deals; false with a message when a file is missing.
bool setUpDemoTable(const DemoOptions& options, std::string& error);

// Draws a lifted card with its shadow over the top card of the last tableau pile, so that a
// picture of the table shows the shadows too.
void drawLiftedCard();

} // namespace demo
