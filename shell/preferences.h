#pragma once
// The preferences loader: run once at the end of the main window's creation. It sets up the
// window for this edition, loads the cursors, resets the run state, copies every preference
// from the settings file into the settings record (with the repairs of stored values), builds
// the card table, the pile lists and the game list, and tidies the program folder.

class TfrmMain;

void fnLoadPreferences(TfrmMain& window);

// The card back and background numbers must name a picture that exists: a hand-edited value
// that names none gives the default, since the missing picture would stop the program.
void repairPictureSettings();
