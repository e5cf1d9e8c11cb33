#include "shell/start_up.h"

#include "engine/main_game.h"
#include "engine/settings_record.h"
#include "engine/shared_objects.h"
#include "shell/help.h"
#include "shell/main_window.h"
#include "shell/open_game_dialog.h"
#include "shell/splash_form.h"
#include "shell/window_placement.h"
#include "view/card_images.h"
#include "view/sound_effects.h"

#include "platform/dialogs.h"
#include "platform/display.h"
#include "platform/memory.h"
#include "platform/resource_library.h"
#include "platform/screen_cursor.h"

#include <QApplication>
#include <QPaintEvent>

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

namespace {

// Where the game selection goes once it is made; nullptr when nothing is held back.
std::unique_ptr<TfrmOpenGame>* heldBackOpenGame = nullptr;
// Whether the held-back splash sound is to play.
bool heldBackSplashSound = false;

// Holds back what the first picture does not need for as long as the start-up lasts; a start-up
// that ends without the picture (a fatal stop) lets it go.
class StartUpHold {
public:
    StartUpHold(std::unique_ptr<TfrmOpenGame>& openGame, bool splashSound) {
        holdBackCardPictures();
        heldBackOpenGame = &openGame;
        heldBackSplashSound = splashSound;
    }
    ~StartUpHold() {
        letGoHeldBackCardPictures();
        heldBackOpenGame = nullptr;
        heldBackSplashSound = false;
    }
    StartUpHold(const StartUpHold&) = delete;
    StartUpHold& operator=(const StartUpHold&) = delete;
};

// Finishes the start-up after the table's first paint: a call posted from the paint runs once
// the picture has gone to the screen.
class FirstPaintWatch : public QObject {
public:
    explicit FirstPaintWatch(QWidget* table) : table_(table) { table->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == table_ && event->type() == QEvent::Paint) {
            table_->removeEventFilter(this);
            QMetaObject::invokeMethod(
                qApp, [] { finishStartUp(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget* table_;
};

} // namespace

void finishStartUp() {
    if (!heldBackOpenGame)
        return;
    std::unique_ptr<TfrmOpenGame>& openGame = *heldBackOpenGame;
    heldBackOpenGame = nullptr;
    // The sound library loads on a thread of its own, which would slow the start-up's own work
    // while it loads.
    fnPlaySound("Splash", heldBackSplashSound);
    loadHeldBackCardPictures();
    // The game selection lives until the end; the first activation opens it.
    openGame = std::make_unique<TfrmOpenGame>();
    frmOpenGame = openGame.get();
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

    const bool splashSound = fnReadSoundSwitches();
    std::unique_ptr<TfrmOpenGame> openGame;
    StartUpHold hold(openGame, splashSound);
    auto window = std::make_unique<TfrmMain>();
    fnLoadWindowPlacement(*window);
    splash->repaint();
    splash->hide();
    splash.reset();
    platform::setMessageBoxesOnTop(false);
    platform::setScreenCursor(platform::crDefault);

    FirstPaintWatch watch(window->imgSfondo);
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
    platform::setUpDisplayConnection();
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    return runProgram();
}
