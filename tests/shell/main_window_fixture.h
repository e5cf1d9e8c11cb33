#pragma once
// A main window made as the program makes it, on a program folder of its own, without the
// event loop: its creation loads the resource library and the preferences.

#include "program_fixture.h"

#include "engine/main_game.h"
#include "shell/main_window.h"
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
        fnFreeMainGame();
        platform::freeResourceLibrary();
        ProgramFixture::TearDown();
    }

    TfrmMain& createWindow() {
        window = std::make_unique<TfrmMain>();
        return *window;
    }

    std::unique_ptr<TfrmMain> window;
};
