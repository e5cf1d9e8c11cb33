#pragma once
// The real main window for the benchmarks that drive it, started as at start-up in a program
// folder of the benchmark's own: the game selection is made after the main window, and the
// first activation's selection is answered with its OK, which deals the stored game. Sounds
// play nowhere. The platform is offscreen unless QT_QPA_PLATFORM names another; on X the
// display connection is set up as the program's.

#include "engine/shared_state.h"
#include "shell/main_window.h"
#include "shell/open_game_dialog.h"
#include "shell/start_up.h"

#include "platform/dialogs.h"
#include "platform/display.h"
#include "platform/sound.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <memory>

namespace bench {

struct MainWindow {
    std::unique_ptr<TfrmMain> window;
    std::unique_ptr<TfrmOpenGame> openGame;
};

// Makes the application the first time it is called.
inline void makeApplication(const char* name) {
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::setUpDisplayConnection();
    static int argc = 1;
    static char* argv[] = {const_cast<char*>(name), nullptr};
    new QApplication(argc, argv);
}

// With the program folder set (platform::setProgramDir): true once the window shows a dealt
// game at card size B.
inline bool startMainWindow(MainWindow& main) {
    platform::setScreenSize(1280, 1024);
    platform::setSoundRecorder([](const platform::SoundCall&) {});
    platform::setModalDialogHandler([](QDialog& dialog) {
        for (QPushButton* button : dialog.findChildren<QPushButton*>())
            if (button->isDefault() && button->isEnabled() && button->isVisible()) {
                button->click();
                break;
            }
    });
    fnCreateMainGame();
    main.window = std::make_unique<TfrmMain>();
    main.openGame = std::make_unique<TfrmOpenGame>();
    frmOpenGame = main.openGame.get();
    main.window->resize(1000, 760);
    main.window->show();
    if (!QTest::qWaitForWindowExposed(main.window->windowHandle()))
        return false;
    main.window->m_AppActivate();
    return fnGetGameFlag(kFlagGameInProgress) != 0;
}

} // namespace bench
