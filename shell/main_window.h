#pragma once
// The main window: the card table with the toolbar strip above it, the menus, the clock and the
// score, and every command of the program. The table is painted straight onto the client area
// (the table widget fills it); the toolbar strip and its lines lie over its top.

#include "platform/canvas_widget.h"

#include <QMainWindow>

#include <string>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QScrollBar;
class QTimer;
class QToolButton;
class SettingsFile;
class TAdImage;

// The program id of ours that the main window's ad banner carries.
inline constexpr int kBannerProgramId = 4711;

class TfrmMain : public QMainWindow {
public:
    // Builds the window's controls and runs FormCreate, which loads the resource library and
    // the preferences; a missing resource library or game data file ends the program there.
    TfrmMain();
    ~TfrmMain() override;

    // Menus and their items.
    QMenu* mnuPartita = nullptr;
    QAction* mnuNew = nullptr;
    QAction* mnuOpen = nullptr;
    QAction* mnuRestartGame = nullptr;
    QAction* mnuSelect = nullptr;
    QAction* mnuRandomGame = nullptr;
    QAction* mnuSave = nullptr;
    QAction* mnuPlayers = nullptr;
    QAction* mnuHoldAndExit = nullptr;
    QAction* N8 = nullptr;
    QAction* mnuEsci = nullptr;
    QMenu* mnuGameMenu = nullptr;
    QAction* mnuUndo = nullptr;
    QAction* mnuRedo = nullptr;
    QAction* mnuSnapshotPosition = nullptr;
    QAction* mnuUndoToSnapshot = nullptr;
    QAction* mnuSep30 = nullptr;
    QAction* mnuAutoPlay = nullptr;
    QAction* mnuPause = nullptr;
    QAction* mnuQuitGame = nullptr;
    QAction* mnuGameInformation = nullptr;
    QAction* mnuDemo = nullptr;
    QMenu* mnuStatistics = nullptr;
    QAction* mnuGameStatistics = nullptr;
    QAction* mnuPlayersStatistics = nullptr;
    QAction* mnuAllGamesStatistics = nullptr;
    QAction* mnuLogStatistics = nullptr;
    QAction* mnuHiScores = nullptr;
    QAction* mnuOverallScore = nullptr;
    QMenu* mnuTournament = nullptr;
    QAction* Edittournament1 = nullptr;
    QAction* Playtournament1 = nullptr;
    QMenu* mnuOpzioni = nullptr;
    QAction* mnuCustomize = nullptr;
    QAction* mnuCustomizeRules = nullptr;
    QAction* mnuFavoriteGames = nullptr;
    QAction* mnuCardCounter = nullptr;
    QAction* mnuSelectThemes = nullptr;
    QMenu* mnuUpgradeFreewareTop = nullptr;
    QAction* mnuUpgrade = nullptr;
    QMenu* mnuAiuto = nullptr;
    QAction* mnuRules = nullptr;
    QAction* Sommario1 = nullptr;
    QAction* mnuTips = nullptr;
    QAction* mnuNews = nullptr;
    QAction* N18 = nullptr;
    QMenu* mnuVeltranoontheWeb = nullptr;
    QAction* mnuVeltranoHomePage = nullptr;
    QAction* mnuProductNews = nullptr;
    QAction* mnuUpdate = nullptr;
    QAction* mnuPublishOvrScore = nullptr;
    QAction* mnuSeeChampions = nullptr;
    QAction* N9 = nullptr;
    QAction* mnuAbout = nullptr;
    // Separators that the edition set-up hides.
    QAction* mnuSep1 = nullptr;
    QAction* mnuSep2 = nullptr;
    QAction* mnuSep22 = nullptr;
    QAction* mnuSep24 = nullptr;
    QAction* mnuSep25 = nullptr;
    QAction* mnuSep26 = nullptr;
    QAction* mnuSep31 = nullptr;
    QAction* mnuSep32 = nullptr;
    QAction* mnuSep33 = nullptr;
    QAction* mnuSep35 = nullptr;
    QAction* mnuSep41 = nullptr;
    QAction* mnuSep42 = nullptr;

    // Pop-up menus that no control opens in this edition.
    QMenu* popTB = nullptr;
    QAction* Largeicons1 = nullptr;
    QAction* Smallicons1 = nullptr;
    QAction* Buttonflat1 = nullptr;
    QAction* Buttonnoflat1 = nullptr;
    QAction* mnuShowTime = nullptr;
    QAction* mnuShowScore = nullptr;
    QMenu* popTime = nullptr;
    QAction* mnuHideTime = nullptr;
    QMenu* popScore = nullptr;
    QAction* mnuHideScore = nullptr;
    QMenu* popMain = nullptr;
    QAction* mnuPopGameInformation = nullptr;
    QAction* mnuPopFavoriteGames = nullptr;
    QAction* mnuPopChangeCardSet = nullptr;
    QAction* mnuPopChangeDeck = nullptr;
    QAction* mnuPopChangebackground = nullptr;
    QAction* mnuPopPause = nullptr;
    QAction* mnuPopQuitGame = nullptr;
    QAction* mnuPopCardCounter = nullptr;

    // The table, and the panels over and under it.
    platform::CanvasWidget* imgSfondo = nullptr;
    QFrame* Panel1 = nullptr;
    QWidget* pnlTB = nullptr;
    QWidget* pnl_TB_Big = nullptr;
    QToolButton* SpeedButton7 = nullptr;
    QToolButton* SpeedButton8 = nullptr;
    QToolButton* SpeedButton11 = nullptr;
    QToolButton* SpeedButton14 = nullptr;
    QToolButton* SpeedButton12 = nullptr;
    QToolButton* SpeedButton13 = nullptr;
    QFrame* pnl_Sep_TB = nullptr;
    QWidget* pnl_TB_Little = nullptr;
    QToolButton* SpeedButton15 = nullptr;
    QToolButton* SpeedButton16 = nullptr;
    QToolButton* SpeedButton17 = nullptr;
    QToolButton* SpeedButton18 = nullptr;
    QToolButton* SpeedButton19 = nullptr;
    QToolButton* SpeedButton20 = nullptr;
    QFrame* pnlTempo = nullptr;
    QLabel* lblTempo2 = nullptr;
    QLabel* lblTempo = nullptr;
    QFrame* pnlScore = nullptr;
    QLabel* lblScore2 = nullptr;
    QLabel* lblScore = nullptr;
    QFrame* pnl_Sep_TimeScore = nullptr;
    QFrame* pnl_Sep_TimeScore2 = nullptr;
    QFrame* pnl_Sep_TimeScore3 = nullptr;
    // The ad banner on the toolbar strip.
    TAdImage* AdImage1 = nullptr;
    QFrame* pnlLineaGrigia = nullptr;
    QFrame* pnlLineaNera = nullptr;
    QWidget* pnlStatusBar = nullptr;
    QFrame* pnlPilesSize = nullptr;
    QScrollBar* scrBarMain = nullptr;

    // The classic toolbars, never shown; the command enables act on their buttons.
    QWidget* pnlTB_old = nullptr;
    QToolButton* tbNew = nullptr;
    QToolButton* tbOpen = nullptr;
    QToolButton* tbRestart = nullptr;
    QToolButton* tbSave = nullptr;
    QToolButton* tbUndo = nullptr;
    QToolButton* tbRedo = nullptr;
    QToolButton* tbAutoPlay = nullptr;
    QToolButton* tbStat = nullptr;
    QToolButton* tbRules = nullptr;
    QToolButton* tbExit = nullptr;
    QWidget* pnlTB1 = nullptr;
    QToolButton* tbNew1 = nullptr;
    QToolButton* tbOpen1 = nullptr;
    QToolButton* tbRestart1 = nullptr;
    QToolButton* tbSave1 = nullptr;
    QToolButton* tbUndo1 = nullptr;
    QToolButton* tbRedo1 = nullptr;
    QToolButton* tbAutoPlay1 = nullptr;
    QToolButton* tbStat1 = nullptr;
    QToolButton* tbRules1 = nullptr;
    QToolButton* tbExit1 = nullptr;
    QWidget* sep_tb_small_3 = nullptr;
    QWidget* sep_tb_small_4 = nullptr;
    QWidget* sep_tb_small_5 = nullptr;
    QWidget* sep_tb_large_3 = nullptr;
    QWidget* sep_tb_large_4 = nullptr;

    QTimer* Timer1 = nullptr;

    // Start-up and shutdown.
    void FormCreate();
    void FormShow();
    void m_AppActivate();
    bool FormCloseQuery();
    void FormClose();
    // Whether the close has been granted and is running.
    bool isClosing() const { return closing_; }
    // Binds m_AppActivate to every activation of the application.
    void bindActivation();

    // Window events.
    void FormResize();
    void FormKeyPress();
    void imgSfondoMouseDown(const platform::MouseInput& input);
    void imgSfondoMouseMove(const platform::MouseInput& input);
    void imgSfondoMouseUp(const platform::MouseInput& input);
    void imgSfondoDblClick(const platform::MouseInput& input);
    void pnlTB1MouseMove();
    void pnlPilesSizeMouseMove();
    void Timer1Timer();

    // Commands.
    void mnuNewClick();
    void tbNewClick();
    void mnuOpenClick();
    void tbOpen1Click();
    void mnuEsciClick();
    void tbExitClick();
    void mnuUndoClick();
    void tbUndoClick();
    void mnuRedoClick();
    void tbRedoClick();
    void mnuAutoPlayClick();
    void tbAutoPlayClick();
    void mnuCustomizeClick();
    void mnuUpgradeClick();
    void mnuRulesClick();
    void tbRulesClick();
    void Sommario1Click();
    void mnuNewsClick();
    void mnuVeltranoHomePageClick();
    void mnuAboutClick();
    void mnuHoldAndExitClick();
    void mnuUpdateClick();
    void mnuProductNewsClick();
    void mnuSeeChampionsClick();
    void mnuOverallScoreClick() { ShowOverallScore(); }
    void mnuPublishOvrScoreClick() { ShowOverallScore(); }
    void Largeicons1Click() { SetToolbarLarge(true, true); }
    void Smallicons1Click() { SetToolbarLarge(false, true); }
    void Buttonflat1Click() { SetToolbarFlat(true, true); }
    void Buttonnoflat1Click() { SetToolbarFlat(false, true); }
    void mnuShowTimeClick();
    void mnuHideTimeClick();
    void mnuShowScoreClick();
    void mnuHideScoreClick();
    void mnuPopChangeCardSetClick();
    void mnuPopChangeDeckClick();
    void mnuPopChangebackgroundClick();
    void mnuCompletaClick();
    void Usinghelp1Click();
    void Customize1Click() { mnuCustomizeClick(); }
    void mnuHideToolbarClick() { SetToolbarVisible(false, true); }
    void btnFreewareClick() { mnuUpgradeClick(); }
    // Commands of the collection, hidden or unreachable in this edition: they do nothing.
    void mnuRestartGameClick() {}
    void tbRestartClick() {}
    void mnuSelectClick() {}
    void mnuRandomGameClick() {}
    void mnuSaveClick() {}
    void tbSaveClick() {}
    void mnuPlayersClick() {}
    void mnuSnapshotPositionClick() {}
    void mnuUndoToSnapshotClick() {}
    void mnuPauseClick() {}
    void mnuQuitGameClick() {}
    void mnuPopGameInformationClick() {}
    void mnuDemoClick() {}
    void btnDemoCloseClick() {}
    void btnDemoLastClick() {}
    void btnDemoNextClick() {}
    void btnDemoPriorClick() {}
    void btnDemoFirstClick() {}
    void scbDemoMoveChange() {}
    void scbDemoMoveScroll() {}
    void mnuStatisticheClick() {}
    void tbStatClick() {}
    void mnuPlayersStatisticsClick() {}
    void mnuAllGamesStatisticsClick() {}
    void mnuLogStatisticsClick() {}
    void mnuHiScoresClick() {}
    void Edittournament1Click() {}
    void Playtournament1Click() {}
    void mnuCustomizeRulesClick() {}
    void mnuFavoriteGamesClick() {}
    void mnuCardCounterClick() {}
    void mnuTipsClick() {}
    void scrBarMainChange() {}

    // Operations for the engine and the dialogs.
    bool InterruptAnimation();
    void SetToolbarFlat(bool flat, bool save);
    void SetToolbarLarge(bool, bool) {}
    void SetToolbarVisible(bool, bool) {}
    void ArrangeToolbar() {}
    void ShowOverallScore() {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void createMenus();
    void createToolbarStrip();
    void createHiddenToolbars();
    void createPanels();
    void placePanels();
    // Places the ad banner on the toolbar strip, clear of the toolbar's controls.
    void placeBanner();
    void installHooks();
    void removeHooks();
    // Repaints the window at once, then runs the menu command: every toolbar button does so.
    void runFromButton(void (TfrmMain::*handler)());
    void afterRefusedDeferredClose();

    bool closing_ = false;
    bool resizeAttached_ = true;
    QMetaObject::Connection activation_;
};

// The one main window; nullptr before it is created and after it is destroyed.
extern TfrmMain* frmMain;

// Game switching after a choice of game and player.
bool fnSwitchGame(int game, const std::string& name, const std::string& player, bool save,
                  int dealMode);
void fnSaveGameChoice(SettingsFile& file, int game, const std::string& name, int treeNum);

// Command enabling.
void fnEnableAutoplay(bool enabled);
void fnEnableUndoRedo(bool enabled);
void fnEnableGameCommands(bool enabled);

void fnUpdateWindowTitle();

// The options dialog.
void fnShowCustomize(int page);
