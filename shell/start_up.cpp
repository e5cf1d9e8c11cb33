#include "shell/start_up.h"

#include "engine/main_game.h"
#include "engine/settings_record.h"
#include "engine/shared_objects.h"
#include "shell/help.h"
#include "shell/main_window.h"
#include "shell/open_game_dialog.h"
#include "shell/splash_form.h"
#include "shell/window_placement.h"
#include "view/sound_effects.h"

#include "platform/dialogs.h"
#include "platform/memory.h"
#include "platform/resource_library.h"
#include "platform/screen_cursor.h"

#include <QApplication>

#include <memory>

void fnCreateMainGame() {
    MainGame = std::make_unique<TMainGame>();
    MainGame->CreateLists();
    MainGame->CollectionEdition = 0;
    fnCreateSharedObjects();
}

void fnFreeMainGame() {
    if (MainGame)
        MainGame->FreeLists();
    MainGame.reset();
    fnFreeSharedObjects();
}

std::string resourceLibraryPath() {
    return programDir() + "VEL.RGF";
}

int runProgram() {
    platform::setScreenCursor(platform::crHourGlass);
    fnCreateMainGame();
    // The resource library is read and checked while the splash window is drawn.
    platform::prefetchResourceLibrary(resourceLibraryPath());

    auto splash = std::make_unique<TfrmSplashForm>();
    splash->show();
    splash->repaint();
    QApplication::processEvents();
    // The splash window stays on top; the boxes of start-up must show above it.
    platform::setMessageBoxesOnTop(true);

    fnLoadSoundSwitches();
    auto window = std::make_unique<TfrmMain>();
    fnLoadWindowPlacement(*window);
    splash->repaint();
    // The game selection lives until the end; the first activation opens it.
    auto openGame = std::make_unique<TfrmOpenGame>();
    frmOpenGame = openGame.get();
    splash->hide();
    splash.reset();
    platform::setMessageBoxesOnTop(false);
    platform::setScreenCursor(platform::crDefault);

    window->show();
    // Without a window manager nobody else would activate the window, and the first
    // activation starts the game.
    window->activateWindow();
    const int code = QApplication::exec();

    closeHelpWindow();
    window.reset();
    openGame.reset();
    fnFreeMainGame();
    platform::freeResourceLibrary();
    return code;
}

int fnProgramMain(int argc, char** argv) {
    platform::setUpMemory();
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    return runProgram();
}
