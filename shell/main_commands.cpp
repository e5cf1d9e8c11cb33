// The main window's commands, the clock, the table's mouse handlers, game switching and the
// command enables.

#include "shell/main_window.h"

#include "engine/autoplay_score.h"
#include "engine/click_moves.h"
#include "engine/clock_text.h"
#include "engine/game_life.h"
#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "engine/settings_file.h"
#include "engine/settings_record.h"
#include "engine/shared_state.h"
#include "engine/text_utils.h"
#include "shell/about_dialog.h"
#include "shell/customize_dialog.h"
#include "shell/edition_texts.h"
#include "shell/help.h"
#include "shell/news_dialog.h"
#include "shell/open_game_dialog.h"
#include "shell/option_not_enabled.h"
#include "shell/upgrade_dialog.h"
#include "view/card_flight.h"
#include "view/card_images.h"
#include "view/card_metrics.h"
#include "view/sound_effects.h"
#include "view/table_press.h"
#include "view/table_refresh.h"
#include "view/table_release.h"
#include "view/table_setup.h"

#include "platform/dialogs.h"
#include "platform/qt_text.h"
#include "platform/screen_cursor.h"
#include "platform/time_format.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QToolButton>
#include <QTreeWidget>

#include <memory>

namespace {

// Settings are kept as text. Leading spaces are cut before the conversion, and text that is no
// number gives the default.
int settingNumber(SettingField field, int defaultValue) {
    return strToIntDef(fnTrimLeftSpaces(fnGetSetting(field)), defaultValue);
}

void setGlyph(QToolButton* button, const std::string& name) {
    platform::Bitmap glyph;
    fnLoadResourceBitmap(glyph, name);
    button->setIcon(QIcon(QPixmap::fromImage(glyph.image())));
}

void openWebPage(const std::string& address) {
    fnOpenURL("HTTP", address);
}

} // namespace

// ---- Commands -------------------------------------------------------------------------------

void TfrmMain::tbNewClick() {
    runFromButton(&TfrmMain::mnuNewClick);
}

void TfrmMain::tbOpen1Click() {
    runFromButton(&TfrmMain::mnuOpenClick);
}

void TfrmMain::mnuEsciClick() {
    // close only asks: closeEvent runs FormCloseQuery first and can keep the window open.
    close();
}

void TfrmMain::tbExitClick() {
    runFromButton(&TfrmMain::mnuEsciClick);
}

void TfrmMain::mnuHoldAndExitClick() {
    close();
}

void TfrmMain::mnuUndoClick() {
    fnShowOptionNotEnabled();
}

void TfrmMain::tbUndoClick() {
    runFromButton(&TfrmMain::mnuUndoClick);
}

void TfrmMain::mnuRedoClick() {
    fnShowOptionNotEnabled();
}

void TfrmMain::tbRedoClick() {
    runFromButton(&TfrmMain::mnuRedoClick);
}

void TfrmMain::mnuAutoPlayClick() {
    // The menu item's mark decides, and it must still be the one from before the command. The two
    // toolbar buttons are checkable and flip themselves on a click, so all three marks are set
    // outright to bring them back in step. Switching off changes the marks and nothing else.
    if (mnuAutoPlay->isChecked()) {
        mnuAutoPlay->setChecked(false);
        tbAutoPlay->setChecked(false);
        tbAutoPlay1->setChecked(false);
        return;
    }
    mnuAutoPlay->setChecked(true);
    tbAutoPlay->setChecked(true);
    tbAutoPlay1->setChecked(true);
    // Everything that can go to the foundations goes at once, with gap filling between rounds.
    fnAutoPlay(false);
    // The gaps are filled at least once, whatever the first fnAutoPlay call returned. The loop
    // goes on as long as a further call reports true.
    do
        fnFillTableauGaps();
    while (fnAutoPlay(false));
}

void TfrmMain::tbAutoPlayClick() {
    runFromButton(&TfrmMain::mnuAutoPlayClick);
}

void TfrmMain::mnuCustomizeClick() {
    fnShowCustomize(0);
}

void TfrmMain::mnuPopChangeCardSetClick() {
    fnShowCustomize(1);
}

void TfrmMain::mnuPopChangeDeckClick() {
    fnShowCustomize(2);
}

void TfrmMain::mnuPopChangebackgroundClick() {
    fnShowCustomize(3);
}

void TfrmMain::mnuUpgradeClick() {
    showUpgradeDialog(this);
}

void TfrmMain::mnuRulesClick() {
    // The Rules buttons of the visible strip do not follow the menu item's state, so a click can
    // arrive while the command is disabled.
    if (!mnuRules->isEnabled())
        return;
    fnShowRulesHelp(-1);
}

void TfrmMain::tbRulesClick() {
    runFromButton(&TfrmMain::mnuRulesClick);
}

void TfrmMain::Sommario1Click() {
    fnHelpCommand(HelpCommand::Contents, 0);
}

void TfrmMain::Usinghelp1Click() {
    fnHelpCommand(HelpCommand::HelpOnHelp, 0);
}

void TfrmMain::mnuNewsClick() {
    showNewsletterOffer(this, false);
}

void TfrmMain::mnuAboutClick() {
    showAboutDialog(this);
}

void TfrmMain::mnuVeltranoHomePageClick() {
    openWebPage(weblinks::kMakerSite);
}

void TfrmMain::mnuUpdateClick() {
    openWebPage(std::string(weblinks::kFreeEditionSite) + "/download.htm");
}

void TfrmMain::mnuProductNewsClick() {
    openWebPage(std::string(weblinks::kFreeEditionSite) + "/whatsnew.htm");
}

void TfrmMain::mnuSeeChampionsClick() {
    openWebPage(std::string(weblinks::kCollectionSite) + "/champion.htm");
}

void TfrmMain::mnuCompletaClick() {
    fnAutoPlay(true);
}

// ---- The clock and the table's mouse --------------------------------------------------------

void TfrmMain::Timer1Timer() {
    // The timer ticks for the whole life of the window. While the clock flag is 0 the label keeps
    // its last text.
    if (fnGetGameFlag(kFlagClockRunning) == 0)
        return;
    const std::string text =
        fnClockText(fnGetGameTime(0), timeOfDay(fnNow()), platform::timeSeparator());
    lblTempo->setText(QString::fromStdString(text));
}

void TfrmMain::imgSfondoMouseDown(const platform::MouseInput& input) {
    fnTableMouseDown(input.button, input.control, input.x, input.y);
}

void TfrmMain::imgSfondoMouseMove(const platform::MouseInput& input) {
    // The branches exclude each other, and a card being dragged comes first, then a held stock,
    // then plain hovering during a game.
    if (MainGame->DragCard != 0) {
        MainGame->DragMoved = 1;
        // The setting holds the number of the resting cursor, and the dragging one lies 10 above
        // it: the default 10 gives 20 here. The mouse-up handler sets the plain number again.
        platform::setScreenCursor(settingNumber(Setting::Cursor, 10) + 10);
        fnMoveDragImage(input.x - GrabOffset.x, input.y - GrabOffset.y, false, true);
    } else if (MainGame->StockPressed == 1) {
        const int pile = GameRules[7] == 1 ? 0 : 1;
        const int left = MainGame->GetSpecialPileX(pile);
        const int top = MainGame->GetSpecialPileY(pile);
        // Leaving the card-sized rectangle cancels the press, and a move back onto the pile does
        // not press it again. The edges count as inside: with left 100 and a card width of 71, x =
        // 171 is still on the pile and 172 is off it.
        if (input.x < left || input.x > left + CardWidth || input.y < top ||
            input.y > top + CardHeight) {
            fnDrawStockButtonUp();
            MainGame->StockPressed = 0;
        }
    } else if (fnGetGameFlag(kFlagGameInProgress) != 0) {
        // FormKeyPress hides the pile size hint. A move event that only repeats the last position
        // must not do that, unless the cursor is no longer over the table.
        if (input.x != MainGame->HoverX || input.y != MainGame->HoverY || !fnIsCursorOverTable())
            FormKeyPress();
        MainGame->HoverX = static_cast<int16>(input.x);
        MainGame->HoverY = static_cast<int16>(input.y);
    }
}

void TfrmMain::imgSfondoMouseUp(const platform::MouseInput& input) {
    // The back and forward buttons play no part on the table.
    if (input.button == platform::MouseButton::None)
        return;
    platform::setScreenCursor(settingNumber(Setting::Cursor, 10));
    fnTableMouseUp();
}

void TfrmMain::imgSfondoDblClick(const platform::MouseInput& input) {
    // The double click comes in place of the second press, so the press runs after the
    // double-click move with the same event: the swallow flag that the move sets takes this
    // press, never the player's next click, and a fast second click on the stock still deals.
    if (input.button == platform::MouseButton::Left)
        fnDoubleClickMove(true, true);
    imgSfondoMouseDown(input);
}

// ---- Toolbar, title and dialogs -------------------------------------------------------------

void TfrmMain::SetToolbarFlat(bool flat, bool save) {
    // Both sets of buttons take the look together, so they stay alike whichever is shown. With
    // save false only the window changes, and the settings file keeps its value.
    const bool tips = fnGetSetting(Setting::Show_ToolTips) == "Y";
    QToolButton* const buttons[] = {tbNew,      tbNew1,  tbOpen,     tbOpen1,     tbRestart,
                                    tbRestart1, tbSave,  tbSave1,    tbUndo,      tbUndo1,
                                    tbRedo,     tbRedo1, tbAutoPlay, tbAutoPlay1, tbStat,
                                    tbStat1,    tbRules, tbRules1,   tbExit,      tbExit1};
    for (QToolButton* button : buttons)
        button->setAutoRaise(flat);
    Buttonnoflat1->setChecked(!flat);
    Buttonflat1->setChecked(flat);
    ArrangeToolbar();
    // The hint is kept in the status tip, where hiddenButton puts it. The tool tip is a copy that
    // can be emptied while tips are off and filled again later.
    for (QToolButton* button : buttons)
        button->setToolTip(tips ? button->statusTip() : QString());
    if (save) {
        SettingsFile settings;
        settings.writeString("Preference", "ToolBar_Flat", flat ? "Y" : "N");
    }
}

void fnUpdateWindowTitle() {
    // The pointer is null outside the window's life, and then there is no title to set.
    if (!frmMain)
        return;
    // The name is cut at 50 characters. For the name "Klondike" and deal 1234 the title becomes
    // "Quillbee [Klondike]  [1234]"; with an empty deal number the second bracket is left out.
    std::string title = "Quillbee [" + copyText(fnGetSetting(Setting::Game_name), 1, 50) + "]";
    const std::string deal = fnGetSetting(Setting::DealNumber);
    if (!deal.empty())
        title += "  [" + deal + "]";
    const QString caption = QString::fromStdString(title);
    if (frmMain->windowTitle() != caption)
        frmMain->setWindowTitle(caption);
}

void fnShowCustomize(int page) {
    // The page to open is not used: the dialog opens on its first page.
    (void)page;
    std::unique_ptr<TfrmCustomize_Freeware> dialog;
    {
        // The hourglass covers only the building of the dialog. It must be gone before execDialog
        // waits for the player, so the pointer is declared outside the block and the cursor
        // inside.
        platform::HourglassCursor hourglass;
        dialog = std::make_unique<TfrmCustomize_Freeware>(frmMain);
    }
    platform::execDialog(*dialog);
}

// ---- Command enabling -----------------------------------------------------------------------

void fnEnableAutoplay(bool enabled) {
    TfrmMain* w = frmMain;
    // When both buttons already have the wanted state, the glyph is not loaded from the resources
    // and set again.
    if (!w || (w->tbAutoPlay->isEnabled() == enabled && w->tbAutoPlay1->isEnabled() == enabled))
        return;
    setGlyph(w->tbAutoPlay1, enabled ? "TB_AUTOPLAY" : "TB_AUTOPLAY_DIS");
    w->mnuAutoPlay->setEnabled(enabled);
    w->tbAutoPlay->setEnabled(enabled);
    w->tbAutoPlay1->setEnabled(enabled);
}

void fnEnableUndoRedo(bool enabled) {
    TfrmMain* w = frmMain;
    // The undo pair stands for the redo buttons too: here Redo has no state of its own and is
    // switched together with Undo.
    if (!w || (w->tbUndo->isEnabled() == enabled && w->tbUndo1->isEnabled() == enabled))
        return;
    setGlyph(w->tbUndo1, enabled ? "TB_UNDO" : "TB_UNDO_DIS");
    setGlyph(w->tbRedo1, enabled ? "TB_REDO" : "TB_REDO_DIS");
    for (QToolButton* button : {w->tbUndo1, w->tbRedo1, w->tbUndo, w->tbRedo})
        button->setEnabled(enabled);
    w->mnuUndo->setEnabled(enabled);
    w->mnuRedo->setEnabled(enabled);
}

void fnEnableGameCommands(bool enabled) {
    TfrmMain* w = frmMain;
    if (!w)
        return;
    for (QToolButton* button :
         {w->tbNew, w->tbNew1, w->tbRestart, w->tbRestart1, w->tbSave, w->tbSave1})
        button->setEnabled(enabled);
    // These two may return early on the state of their buttons. The list below sets the undo, redo
    // and autoplay menu items in either case.
    fnEnableUndoRedo(enabled);
    fnEnableAutoplay(enabled);
    w->tbRules->setEnabled(enabled);
    w->tbRules1->setEnabled(enabled);
    for (QAction* item :
         {w->mnuNew, w->mnuRestartGame, w->mnuSelect, w->mnuQuitGame, w->mnuSave,
          w->mnuSnapshotPosition, w->mnuUndoToSnapshot, w->mnuUndo, w->mnuRedo, w->mnuPause,
          w->mnuAutoPlay, w->mnuDemo, w->mnuCustomizeRules, w->mnuRules})
        item->setEnabled(enabled);
}

// ---- Game switching -------------------------------------------------------------------------

void fnSaveGameChoice(SettingsFile& file, int game, const std::string& name, int treeNum) {
    file.writeInteger("Preference", "Game", game);
    file.writeString("Preference", "Game_Name", name);
    file.writeInteger("Preference", "Game_TreeNum", treeNum);
}

// False means that nothing was switched: the same game is already being played by the same player,
// or the current game was not given up. True covers a new deal and also the early stop after
// fnEndGame.
bool fnSwitchGame(int game, const std::string& name, const std::string& player, bool save,
                  int dealMode) {
    platform::HourglassCursor cursor;
    // A game number that cannot be read counts as -1, so choosing game 5 is then a change.
    const bool gameChanged = settingNumber(Setting::Game, -1) != game;
    const bool playerChanged = fnGetSetting(Setting::UserDefault) != player;
    // The same choice is ignored only in the middle of a game. With no game in progress it goes on
    // and deals the game anew.
    if (!gameChanged && !playerChanged && fnGetGameFlag(kFlagGameInProgress) != 0)
        return false;
    // Asked before any setting below is touched, so a refusal leaves the stored player and game as
    // they were.
    if (!fnConfirmQuitGame())
        return false;
    if (fnEndGame())
        return true;
    if (gameChanged || playerChanged)
        fnClearSpareSettingFields();
    // A new player goes to the settings file at once, whatever save says; save covers only the
    // game choice at the end.
    if (playerChanged) {
        fnSetSetting(Setting::UserDefault, player);
        SettingsFile settings;
        settings.writeString("Preference", "UserDefault", player);
        fnUpdateWindowTitle();
    }
    if (gameChanged || MainGame->ScreenFitState == 2)
        MainGame->ScreenFitState = 0;
    fnSetSetting(Setting::Game, std::to_string(game));
    fnSetSetting(Setting::Game_name, name);
    if (gameChanged)
        fnSetupGameTable();
    // The New button stands for the whole group of game commands: if it is still disabled, the
    // switch turns them all on, now that there is a current game.
    if (frmMain && !frmMain->tbNew->isEnabled())
        fnEnableGameCommands(true);
    fnNewGame(true, true, dealMode, false);
    if (save) {
        SettingsFile settings;
        fnSaveGameChoice(settings, game, name, -30);
    }
    return true;
}

void TfrmMain::mnuNewClick() {
    // The command needs a current game; its toolbar buttons stay clickable meanwhile.
    if (!mnuNew->isEnabled())
        return;
    // Either call can stop the command, by a refusal or by fnEndGame returning true. The sound and
    // the new deal come only after both have passed.
    if (!fnConfirmQuitGame())
        return;
    if (fnEndGame())
        return;
    fnPlaySoundWait("New", isSettingOn(Setting::Sounds_NewGame));
    fnNewGame(true, true, 2, false);
}

void TfrmMain::mnuOpenClick() {
    if (!frmOpenGame)
        return;
    // The dialog object lives on between showings. Chosen tells whether this one ended with a
    // choice, and it is cleared after the switch so that a later cancel is not taken for one.
    platform::execDialog(*frmOpenGame);
    if (!frmOpenGame->Chosen)
        return;
    // The tree may have no current item. The name is then empty, and nodeCode is called with a
    // null node.
    const QTreeWidgetItem* node = frmOpenGame->trvGames->currentItem();
    fnSwitchGame(nodeCode(node), node ? platform::fromQString(node->text(0)) : std::string(),
                 platform::fromQString(frmOpenGame->cboPlayers->currentText()), false, 2);
    frmOpenGame->Chosen = false;
}

void TfrmMain::mnuShowTimeClick() {
    fnShowTime(true, true);
}

void TfrmMain::mnuHideTimeClick() {
    fnShowTime(false, true);
}

void TfrmMain::mnuShowScoreClick() {
    fnShowScore(true, true);
}

void TfrmMain::mnuHideScoreClick() {
    fnShowScore(false, true);
}
