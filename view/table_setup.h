#pragma once
// Preparing the table of the current game: rules, small-screen fit, absent marks, fan steps
// and the layout.

#include <string>

// Reloads the current game's rules, fits the card size to small screens (with its one-time
// notice), marks every pile absent, sets the rule-dependent commands, the fan steps and the
// layout. Always True.
bool fnSetupGameTable();
// The card size fit of the set-up: a screen too small for the game (GameRules[36]: 1 wants
// 650 pixels, 2 wants 810) gets the medium cards with the stock set and back; a large enough
// one gives back the player's remembered choice. The card pictures are not reloaded here.
void fnFitCardSizeToScreen(int screenWidth);
// The pixel steps between fanned cards, from the fan styles and the card size.
void fnSetFanSteps();
// Lays the piles out from the rules' layout codes over the main window's table area.
void fnLayoutTable();

// The layout code of a rule pair: the first character of the row value's decimal text and
// the arrangement value as three digits.
std::string layoutCodeOf(int rowRule, int numberRule);
