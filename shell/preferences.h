#pragma once
// The preferences loader: run once at the end of the main window's creation. It sets up the
// window for this edition, loads the cursors, resets the run state, copies every preference
// from the settings file into the settings record (with the repairs of stored values), builds
// the card table, the pile lists and the game list, and tidies the program folder.

class TfrmMain;

void fnLoadPreferences(TfrmMain& window);

// The card size and card set must name pictures of the resource library, and the card back
// and background numbers pictures of the program folder: a hand-edited value that names none
// gives the default, since a missing card picture would show blank cards and a missing picture
// file would stop the program.
void repairPictureSettings();
