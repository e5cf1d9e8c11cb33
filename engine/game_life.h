#pragma once
// The life of one game: a new deal set up, dealt, drawn and timed; the question before a game
// is given up; the end of a game with its won test, clock stop and winning animation; and the
// small routines around them that the moves call: the clock label and the window repaints.

#include "platform/surface.h"

#include <string>

// Starts a new deal of the current game. newDeal False keeps the piles, the deal number, the
// history and a running clock; dealMode 2 draws a new deal number first; keepTable leaves the
// drawing alone. Always True.
bool fnNewGame(bool newDeal, bool animateDeal, int dealMode, bool keepTable);
// True when the running game may be given up: always while none runs or it is won, never
// during the winning animation, else as the player answers text ("Quit this game?" when empty)
// unless the setting ConfirmQuitGame is "N".
bool fnConfirmQuitGame(const std::string& text = "");
// Ends the running game; True when it was won. A won game plays its sound and animation and
// brings the game selection back, unless the main window is closing or asked to close meanwhile.
bool fnEndGame();
// Empties the redo history and clears the game in progress; with clearPiles also every pile and
// the undo history; with repaint the table shows the bare background.
void fnClearTable(bool repaint, bool clearPiles);
// Shows or hides the score panel (its Show command enabled while it is hidden); with save the
// choice is stored as Show_Score.
void fnShowScore(bool show, bool save);
// The time panel always shows and the panels keep their places in this edition.
void fnShowTime(bool show, bool save);
void fnPlaceTimeScorePanels();

// Runs the main window's clock tick once and repaints the clock label at once.
void fnRefreshClock();
// The main window's whole table area is invalidated without erasing and repainted at once.
void fnRepaintMainForm();
// That rectangle of the table window is invalidated without erasing and repainted at once.
void fnRepaintRect(const platform::Rect& rect);
