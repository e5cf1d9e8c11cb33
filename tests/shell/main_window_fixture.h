#pragma once
// A main window made as the program makes it, on a program folder of its own, without the
// event loop: its creation loads the resource library and the preferences; the game selection
// is made after it.

#include "program_fixture.h"

#include "engine/main_game.h"
#include "shell/main_window.h"
#include "shell/open_game_dialog.h"
#include "shell/start_up.h"

#include "platform/resource_library.h"

#include <memory>

class MainWindowFixture : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        fnCreateMainGame();
    }
    void TearDown() override {
        window.reset();
        openGame.reset();
        fnFreeMainGame();
        platform::freeResourceLibrary();
        ProgramFixture::TearDown();
    }

    TfrmMain& createWindow() {
        openGame.reset();
        window = std::make_unique<TfrmMain>();
        // As at start-up, the game selection is made after the main window.
        openGame = std::make_unique<TfrmOpenGame>();
        frmOpenGame = openGame.get();
        return *window;
    }

    std::unique_ptr<TfrmMain> window;
    std::unique_ptr<TfrmOpenGame> openGame;
};
