#pragma once
// The program's start and end: the game state and the shared objects, the splash window, the
// main window with its placement, the event loop, and the freeing of everything afterwards.

#include <string>

// The program entry: makes the application object and runs the program; the exit code.
int fnProgramMain(int argc, char** argv);
// The start-up sequence, the event loop and the end, on an application object that exists.
int runProgram();

// The part of the start-up that the main window's first picture does not need, which runs right
// after that picture: the splash sound starts, the card pictures of the resource library are
// loaded and the game selection is made. The first activation, which needs them, runs it first
// in case it comes before the picture. Once done, or outside the start-up, it does nothing.
void finishStartUp();

// The resource library in the program folder, which the main window loads when it is made.
std::string resourceLibraryPath();

void fnCreateMainGame();
void fnFreeMainGame();
