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
    std::string background = "324"; // a background picture's number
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
