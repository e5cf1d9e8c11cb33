#pragma once
// A mouse press on the card table: it hit-tests the piles and, by the button, the Ctrl key, the
// face of the card and the rules of the game, does nothing, beeps, sends a stock or deal
// command, takes a selection step of a pair or set game, peeks at a covered card, turns a card
// face up or starts a drag that lifts the card or run into the drag image.

#include "platform/canvas_widget.h"

// The one entry for a press on the table at (x, y) in table coordinates. Buttons other than the
// left, right and middle are ignored.
void fnTableMouseDown(platform::MouseButton button, bool controlHeld, int x, int y);
