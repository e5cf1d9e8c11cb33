#pragma once
// The program's start and end: the game state and the shared objects, the splash window, the
// main window with its placement, the event loop, and the freeing of everything afterwards.

#include <string>

// The program entry: makes the application object and runs the program; the exit code.
int fnProgramMain(int argc, char** argv);
// The start-up sequence, the event loop and the end, on an application object that exists.
int runProgram();

// The resource library in the program folder, which the main window loads when it is made.
std::string resourceLibraryPath();

void fnCreateMainGame();
void fnFreeMainGame();
