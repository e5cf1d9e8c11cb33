// The main window's creation, first show, activation, close query and close.

#include "shell/main_window.h"

#include "engine/clock_text.h"
#include "engine/game_life.h"
#include "engine/main_game.h"
#include "engine/settings_file.h"
#include "engine/settings_record.h"
#include "engine/shared_state.h"
#include "engine/statistics_file.h"
#include "engine/utilities.h"
#include "shell/ad_image.h"
#include "shell/help.h"
#include "shell/news_dialog.h"
#include "shell/preferences.h"
#include "shell/start_up.h"
#include "shell/window_placement.h"
#include "view/background_painter.h"
#include "view/pile_drawing.h"
#include "view/shared_bitmaps.h"
#include "view/sound_effects.h"
#include "view/table_refresh.h"

#include "platform/dialogs.h"
#include "platform/input_filter.h"
#include "platform/memory.h"
#include "platform/program_exit.h"
#include "platform/resource_library.h"
#include "platform/time_format.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QThread>

void TfrmMain::FormCreate() {
    installHooks();
    if (AdImage1->ProgramID == 0)
        fnShowInfo("Note: Pellucor Program ID = 0 !");
    const std::string library = resourceLibraryPath();
    if (!platform::loadResourceLibrary(library)) {
        platform::messageBox({"Can't find/load " + library, "Quillbee",
                              platform::MessageIcon::Error, platform::MbOk});
        platform::exitProgram(1);
    }
    lblTempo->setText(QString::fromStdString(zeroClockText(platform::timeSeparator())));
    fnLoadPreferences(*this);
}

void TfrmMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    FormShow();
}

void TfrmMain::FormShow() {
    if (fnGetGameFlag(kFlagFirstActivation) == 0)
        return;
    fnRedrawTable();
    update();
}

void TfrmMain::bindActivation() {
    QObject::disconnect(activation_);
    activation_ = QObject::connect(
        qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive)
                QMetaObject::invokeMethod(
                    this, [this] { m_AppActivate(); }, Qt::QueuedConnection);
        });
}

void TfrmMain::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // The splash window may have made the application active before this window showed; the
    // first activation then comes with the window's own.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() &&
        fnGetGameFlag(kFlagFirstActivation) != 0 && activation_)
        QMetaObject::invokeMethod(
            this, [this] { m_AppActivate(); }, Qt::QueuedConnection);
}

void TfrmMain::m_AppActivate() {
    if (fnGetGameFlag(kFlagFirstActivation) != 0) {
        finishStartUp();
        fnUpdateWindowTitle();
        repaint();
        // Cleared first: the dialogs below activate the application again.
        fnSetGameFlag(kFlagFirstActivation, 0);
        fnUpgradeStatisticsFile();
        SettingsFile settings;
        if (fnGetStartCount() >= 5 &&
            settings.readString("Preference", "News_Question", "Y") != "N") {
            // The first offer comes without "Don't show this message box again".
            const bool firstOffer =
                settings.readString("Preference", "News_First_Display", "Y") == "Y";
            if (showNewsletterOffer(this, !firstOffer))
                settings.writeString("Preference", "News_Question", "N");
            settings.writeString("Preference", "News_First_Display", "N");
            repaint();
        }
        if (settings.readString("Preference", "Tips_StartUp", "N") != "N")
            mnuTipsClick();
        mnuOpenClick();
        // The start-up is over: what it read and decoded only to throw away goes back.
        platform::releaseFreeMemory();
    }
    const bool fewColours = fnDisplayColorCount() <= 256;
    if (fewColours && isSettingOn(Setting::Fade_Background) &&
        (isSettingOn(Setting::Background_def) ||
         strToIntDef(fnGetSetting(Setting::Background_bmp), 0) == 0))
        FormResize();
}

bool TfrmMain::FormCloseQuery() {
    SettingsFile settings;
    const std::string confirm = settings.readString("Preference", "ConfirmQuit", "N");
    saveWindowPlacement(settings, *this);
    if (fnGetGameFlag(kFlagWinAnimation) != 0) {
        // The end of the game closes the window once the animation has stopped.
        InterruptAnimation();
        platform::setInputFilterMode(platform::InputFilterMode::Normal);
        MainGame->CloseAfterAnimation = 1;
        return false;
    }
    bool canClose = true;
    if (confirm != "N")
        canClose =
            platform::messageBox({"Exit Quillbee?", "Confirm", platform::MessageIcon::Question,
                                  platform::MbOkCancel}) == platform::IdOk;
    if (!canClose) {
        const bool deferredClose = MainGame->CloseAfterAnimation == 1;
        MainGame->CloseAfterAnimation = 0;
        if (deferredClose)
            afterRefusedDeferredClose();
    }
    return canClose;
}

// A close asked for during the winning animation and then refused: the game goes on as after
// an animation without a close, with an empty table and the game selection.
void TfrmMain::afterRefusedDeferredClose() {
    QMetaObject::invokeMethod(
        this,
        [this] {
            platform::setInputFilterMode(platform::InputFilterMode::Normal);
            if (fnGetGameFlag(kFlagGameInProgress) != 0)
                return;
            fnPaintBackgroundFromSettings(TableBuffer);
            fnBlitTableToWindow();
            mnuOpenClick();
        },
        Qt::QueuedConnection);
}

void TfrmMain::FormClose() {
    fnEndGame();
    hide();
    fnStopSound();
    SettingsFile settings;
    settings.writeString("Preference", "AutoPlay", mnuAutoPlay->isChecked() ? "Y" : "N");
    resizeAttached_ = false;
    closeHelpWindow();
    // The shared objects and the resource library are freed once the event loop has returned.
    // Without a running loop (a window closed by a test) there is nothing to end: an exit
    // asked for then would end every event loop started afterwards at once.
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
}
