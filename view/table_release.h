#pragma once
// The lift: the table buffer redrawn as if a card, or the run from it, were already off its
// pile, while the pile lists stay as they are.

// Redraws the source pile in the table buffer without the card (single) or without the run from
// the card up; the pile lists are unchanged afterwards.
void fnLiftCards(int card, bool single);
// Copies the four pile lists to BackupPiles, and back.
void fnBackupPiles();
void fnRestorePiles();
// Takes the card or run out of the pile lists and redraws what changed in the table buffer; the
// lists stay changed.
void fnLiftAndRedrawSource(int card, bool single);
