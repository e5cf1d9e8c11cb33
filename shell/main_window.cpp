/*
 * Builds the main window in code and joins it to the game engine and the table view. Menu items
 * and toolbar buttons lead to the same handler methods, the buttons by way of runFromButton, which
 * repaints first. The canvas is the central widget and the parent of the strips and panels; its
 * resize callback places them, and then the table and banner once resizing is attached. Engine and
 * table code reach the window through hooks holding lambdas that capture it, so the hooks must be
 * removed before the window goes, including when construction fails.
 */
#include "shell/main_window.h"

#include "engine/main_window_hooks.h"
#include "engine/settings_record.h"
#include "engine/shared_state.h"
#include "shell/ad_image.h"
#include "shell/form_pictures.h"
#include "shell/help.h"
#include "view/table_refresh.h"
#include "view/table_window.h"

#include "platform/input_filter.h"
#include "platform/screen_cursor.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

// Set as the constructor's first step, so code run during construction can already find the
// window; cleared on destruction and when construction fails.
TfrmMain* frmMain = nullptr;

namespace {

// The strip ends at 2 + 61 = 63, where the grey line lies; the black line follows at 63 + 1 = 64
// and the scroll bar starts at 65.
constexpr int kToolbarTop = 2;
constexpr int kToolbarHeight = 61;
constexpr int kAdLeft = 322;
constexpr int kAdWidth = 468;
constexpr int kAdHeight = 60;
constexpr int kScrollBarWidth = 16;

using Handler = void (TfrmMain::*)();

// F1 on a highlighted menu item opens that item's help topic.
class MenuHelpFilter : public QObject {
public:
    // One F1 press can arrive twice: first as ShortcutOverride, where Qt asks whether the widget
    // wants the key, then as KeyPress. The first is only claimed and the second opens the help, so
    // the topic opens once.
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool isKey =
            event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
        if (!isKey || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1)
            return false;
        auto* menu = qobject_cast<QMenu*>(watched);
        QAction* item = menu ? menu->activeAction() : nullptr;
        // A submenu opened by hovering over its item gets the keys with nothing highlighted
        // in it: the highlighted item is then the one that opened it.
        if (menu && !item)
            item = menu->menuAction();
        // Items made with topic 0 carry no data, and neither do the top-level menus, so F1 on them
        // is left to normal handling.
        if (!item || !item->data().isValid())
            return false;
        if (event->type() == QEvent::ShortcutOverride) {
            // Taking the key keeps the F1 shortcut of the Rules command from firing.
            event->accept();
            return true;
        }
        const int topic = item->data().toInt();
        // Closes from the innermost menu outwards. A submenu's parent is the menu holding it, and
        // the walk ends at the menu bar or window, which is no QMenu. The topic was read
        // beforehand, so the help window opens with no menu left over it.
        for (QWidget* open = menu; qobject_cast<QMenu*>(open); open = open->parentWidget())
            open->close();
        fnHelpCommand(HelpCommand::Context, topic);
        return true;
    }
};

MenuHelpFilter& menuHelpFilter() {
    // The filter keeps no state, so one object serves the menus made by addMenu and addSubmenu.
    // The pop-up menus are created directly and do not have it.
    static MenuHelpFilter filter;
    return filter;
}

QMenu* addMenu(QMenuBar* bar, const char* caption) {
    QMenu* menu = bar->addMenu(QString::fromUtf8(caption));
    menu->installEventFilter(&menuHelpFilter());
    return menu;
}

QMenu* addSubmenu(QMenu* parent, const char* caption, int helpTopic) {
    QMenu* menu = parent->addMenu(QString::fromUtf8(caption));
    menu->installEventFilter(&menuHelpFilter());
    // The topic sits on the action that opens the submenu, which is the one the filter falls back
    // to when nothing inside is highlighted.
    menu->menuAction()->setData(helpTopic);
    return menu;
}

// The menu icon with a check mark over it for the checked state. A checked item with an icon
// would otherwise show its state only by a faint frame around the icon.
QIcon withCheckMark(const QIcon& icon) {
    const QSize size(16, 16);
    QPixmap checked = icon.pixmap(size);
    // A missing icon gives a null pixmap, on which a painter cannot draw, so the tick gets a
    // transparent 16 by 16 square of its own.
    if (checked.isNull()) {
        checked = QPixmap(size);
        checked.fill(Qt::transparent);
    }
    QPainter painter(&checked);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath tick;
    tick.moveTo(3, 8.5);
    tick.lineTo(6.5, 12.5);
    tick.lineTo(13.5, 3.5);
    const auto stroke = [&](const QColor& colour, qreal width) {
        painter.strokePath(tick, QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    };
    // The white stroke goes first and is wider: 5 against 2.5 leaves a rim of 1.25 on either side
    // of the black tick, which keeps it readable on a dark icon.
    stroke(Qt::white, 5);
    stroke(Qt::black, 2.5);
    // Painting has to end before the pixmap is handed to the icon, as a pixmap should not be
    // copied while a painter is active on it.
    painter.end();
    QIcon both = icon;
    // Only the On state gets the ticked picture; the unchecked item keeps the plain icon.
    both.addPixmap(checked, QIcon::Normal, QIcon::On);
    return both;
}

QAction* addSeparator(QMenu* menu) {
    return menu->addSeparator();
}

QFrame* line(QWidget* parent, QFrame::Shape shape, const QRect& place) {
    auto* frame = new QFrame(parent);
    frame->setFrameShape(shape);
    frame->setFrameShadow(QFrame::Sunken);
    frame->setGeometry(place);
    return frame;
}

// The frame gets no place here; placePanels gives it its position and width.
QFrame* filledLine(QWidget* parent, const QColor& colour) {
    auto* frame = new QFrame(parent);
    frame->setAutoFillBackground(true);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, colour);
    frame->setPalette(palette);
    return frame;
}

QFrame* loweredPanel(QWidget* parent, const QRect& place) {
    auto* panel = new QFrame(parent);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setGeometry(place);
    return panel;
}

QLabel* label(QWidget* parent, const char* text, const QRect& place, bool bold,
              Qt::Alignment alignment) {
    auto* shown = new QLabel(QString::fromUtf8(text), parent);
    QFont font = shown->font();
    font.setBold(bold);
    shown->setFont(font);
    shown->setAlignment(alignment | Qt::AlignVCenter);
    shown->setGeometry(place);
    return shown;
}

// The button's own visibility is not touched: it stays out of sight because the bar it belongs to
// is hidden.
QToolButton* hiddenButton(QWidget* parent, const char* hint, bool toggle = false) {
    auto* button = new QToolButton(parent);
    button->setStatusTip(QString::fromUtf8(hint));
    button->setCheckable(toggle);
    button->setAutoRaise(true);
    return button;
}

} // namespace

// The order matters: the canvas is the parent of the strips and panels, and createPanels comes
// after the other controls because the resize callback it attaches places widgets made in the
// earlier steps. The banner is told it is loaded once they exist, and FormCreate runs last, on a
// complete set of controls.
TfrmMain::TfrmMain() {
    frmMain = this;
    setWindowTitle(QStringLiteral("Quillbee"));
    resize(640, 424);
    imgSfondo = new platform::CanvasWidget(this);
    setCentralWidget(imgSfondo);
    createMenus();
    createToolbarStrip();
    createHiddenToolbars();
    createPanels();
    Timer1 = new QTimer(this);
    // Timer1Timer runs about once a second while events are processed; the clockTick hook calls
    // the same method directly for code that keeps the event loop waiting.
    Timer1->setInterval(1000);
    QObject::connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    Timer1->start();
    AdImage1->Loaded();
    // When a constructor throws, the destructor of its class does not run, so the clean-up is
    // repeated here before the exception goes on.
    try {
        FormCreate();
    } catch (...) {
        // A fatal stop ends the program; nothing may keep pointing at the half-made window.
        removeHooks();
        frmMain = nullptr;
        throw;
    }
}

TfrmMain::~TfrmMain() {
    // The hooks go first, while the child widgets used by their lambdas still exist; Qt deletes
    // those only after this body has finished.
    removeHooks();
    // The pointer is cleared only if it still names this window, so that of a later window
    // survives.
    if (frmMain == this)
        frmMain = nullptr;
}

void TfrmMain::createMenus() {
    QMenuBar* bar = menuBar();
    // Makes one menu item. Topic 0 means no help topic, icon -1 no icon, and a null handler leaves
    // the click unconnected, for items that are wired separately or not at all.
    auto item = [this](QMenu* menu, const char* caption, const QKeySequence& shortcut,
                       int helpTopic, int icon, Handler handler) {
        QAction* action = menu->addAction(QString::fromUtf8(caption));
        action->setShortcut(shortcut);
        if (helpTopic > 0)
            action->setData(helpTopic);
        // The icon number is padded to two digits: 3 becomes "menu_03" and 27 becomes "menu_27". A
        // picture the program lacks gives an empty icon.
        if (icon >= 0)
            action->setIcon(formIcon(
                "menu_" + QString::number(icon).rightJustified(2, QLatin1Char('0')).toStdString()));
        if (handler)
            QObject::connect(action, &QAction::triggered, this,
                             [this, handler] { (this->*handler)(); });
        return action;
    };
    const QKeySequence none;

    mnuPartita = addMenu(bar, "&File");
    mnuNew = item(mnuPartita, "&New game", Qt::Key_F2, 4014, 3, &TfrmMain::mnuNewClick);
    mnuOpen =
        item(mnuPartita, "&Open a game", Qt::CTRL | Qt::Key_F12, 4015, 0, &TfrmMain::mnuOpenClick);
    mnuRestartGame = item(mnuPartita, "&Restart game", Qt::CTRL | Qt::Key_F2, 0, -1,
                          &TfrmMain::mnuRestartGameClick);
    mnuSelect =
        item(mnuPartita, "S&elect a game number...", Qt::Key_F3, 0, -1, &TfrmMain::mnuSelectClick);
    mnuRandomGame = item(mnuPartita, "R&andom game", none, 0, -1, &TfrmMain::mnuRandomGameClick);
    mnuSep1 = addSeparator(mnuPartita);
    mnuSave = item(mnuPartita, "&Save...", Qt::SHIFT | Qt::CTRL | Qt::Key_F12, 0, -1,
                   &TfrmMain::mnuSaveClick);
    mnuSep2 = addSeparator(mnuPartita);
    mnuPlayers =
        item(mnuPartita, "&Players...", Qt::CTRL | Qt::Key_L, 0, -1, &TfrmMain::mnuPlayersClick);
    N8 = addSeparator(mnuPartita);
    mnuHoldAndExit =
        item(mnuPartita, "&Hold and exit...", none, 0, -1, &TfrmMain::mnuHoldAndExitClick);
    mnuEsci = item(mnuPartita, "E&xit", none, 4004, 2, &TfrmMain::mnuEsciClick);

    mnuGameMenu = addMenu(bar, "&Game");
    mnuUndo = item(mnuGameMenu, "&Undo", Qt::CTRL | Qt::Key_Z, 4005, 9, &TfrmMain::mnuUndoClick);
    mnuRedo = item(mnuGameMenu, "&Redo", Qt::CTRL | Qt::Key_Y, 4006, 4, &TfrmMain::mnuRedoClick);
    mnuSep22 = addSeparator(mnuGameMenu);
    mnuSnapshotPosition = item(mnuGameMenu, "Snaps&hot position", Qt::CTRL | Qt::Key_H, 0, -1,
                               &TfrmMain::mnuSnapshotPositionClick);
    mnuUndoToSnapshot = item(mnuGameMenu, "Undo to s&napshot", Qt::CTRL | Qt::Key_T, 0, -1,
                             &TfrmMain::mnuUndoToSnapshotClick);
    mnuSep30 = addSeparator(mnuGameMenu);
    // A checked action ticks itself before it reports the click; the switch puts the mark back
    // first and then decides from it, as the Autoplay command expects.
    mnuAutoPlay = item(mnuGameMenu, "Au&toplay", Qt::Key_F7, 4007, 1, nullptr);
    mnuAutoPlay->setCheckable(true);
    // This must follow item(), which sets the plain icon that the ticked one is drawn from.
    mnuAutoPlay->setIcon(withCheckMark(mnuAutoPlay->icon()));
    QObject::connect(mnuAutoPlay, &QAction::triggered, this, [this](bool checked) {
        // With Autoplay off, a click first ticks the item and passes true here; setting it to
        // false restores the state before the click, and the handler then decides. setChecked does
        // not emit triggered, so this does not call itself.
        mnuAutoPlay->setChecked(!checked);
        mnuAutoPlayClick();
    });
    mnuSep24 = addSeparator(mnuGameMenu);
    mnuPause = item(mnuGameMenu, "P&ause", Qt::CTRL | Qt::Key_P, 0, -1, &TfrmMain::mnuPauseClick);
    mnuQuitGame =
        item(mnuGameMenu, "&Quit game", Qt::CTRL | Qt::Key_Q, 0, -1, &TfrmMain::mnuQuitGameClick);
    mnuSep25 = addSeparator(mnuGameMenu);
    mnuGameInformation = item(mnuGameMenu, "Game &information...", none, 0, -1,
                              &TfrmMain::mnuPopGameInformationClick);
    mnuDemo = item(mnuGameMenu, "&Demo", Qt::CTRL | Qt::Key_D, 0, -1, &TfrmMain::mnuDemoClick);

    mnuStatistics = addMenu(bar, "&Statistics");
    mnuGameStatistics = item(mnuStatistics, "&Game statistics...", Qt::Key_F4, 0, -1,
                             &TfrmMain::mnuStatisticheClick);
    mnuPlayersStatistics = item(mnuStatistics, "&Players statistics...", none, 0, -1,
                                &TfrmMain::mnuPlayersStatisticsClick);
    mnuAllGamesStatistics = item(mnuStatistics, "&All games statistics...", none, 0, -1,
                                 &TfrmMain::mnuAllGamesStatisticsClick);
    mnuLogStatistics =
        item(mnuStatistics, "&Log statistics...", none, 0, -1, &TfrmMain::mnuLogStatisticsClick);
    mnuSep26 = addSeparator(mnuStatistics);
    mnuHiScores =
        item(mnuStatistics, "&Hi-Scores...", Qt::Key_F9, 0, -1, &TfrmMain::mnuHiScoresClick);
    mnuOverallScore =
        item(mnuStatistics, "O&verall score...", none, 0, -1, &TfrmMain::mnuOverallScoreClick);

    mnuTournament = addMenu(bar, "&Tournament");
    Edittournament1 =
        item(mnuTournament, "&Edit tournament...", none, 0, -1, &TfrmMain::Edittournament1Click);
    Playtournament1 =
        item(mnuTournament, "&Play tournament...", none, 0, -1, &TfrmMain::Playtournament1Click);

    mnuOpzioni = addMenu(bar, "&Tools");
    mnuCustomize = item(mnuOpzioni, "C&ustomize...", Qt::CTRL | Qt::Key_U, 1019, 27,
                        &TfrmMain::mnuCustomizeClick);
    mnuSep32 = addSeparator(mnuOpzioni);
    mnuCustomizeRules = item(mnuOpzioni, "Customize &rules...", Qt::CTRL | Qt::Key_R, 0, -1,
                             &TfrmMain::mnuCustomizeRulesClick);
    mnuFavoriteGames = item(mnuOpzioni, "&Favorite games...", Qt::CTRL | Qt::Key_F, 0, -1,
                            &TfrmMain::mnuFavoriteGamesClick);
    mnuCardCounter =
        item(mnuOpzioni, "&Card counter...", Qt::Key_F8, 0, -1, &TfrmMain::mnuCardCounterClick);
    mnuSelectThemes = item(mnuOpzioni, "&Select themes...", none, 0, -1, nullptr);
    // The item exists as an object but is not shown, and it has no handler.
    mnuSelectThemes->setVisible(false);

    mnuUpgradeFreewareTop = addMenu(bar, "&Upgrade");
    mnuUpgrade = item(mnuUpgradeFreewareTop, "&Upgrade to [Program_sw]...", none, 0, -1,
                      &TfrmMain::mnuUpgradeClick);

    mnuAiuto = addMenu(bar, "&Help");
    mnuRules = item(mnuAiuto, "&Rules", Qt::Key_F1, 4013, 6, &TfrmMain::mnuRulesClick);
    Sommario1 = item(mnuAiuto, "&Contents", none, 4012, -1, &TfrmMain::Sommario1Click);
    mnuSep33 = addSeparator(mnuAiuto);
    mnuTips = item(mnuAiuto, "&Tip of the Day...", none, 0, -1, &TfrmMain::mnuTipsClick);
    mnuSep35 = addSeparator(mnuAiuto);
    mnuNews = item(mnuAiuto, "&Free Newsletter...", none, 4017, -1, &TfrmMain::mnuNewsClick);
    N18 = addSeparator(mnuAiuto);
    // This submenu has a help topic of its own, 4036, used when F1 is pressed on its entry or
    // while it is open with nothing highlighted.
    mnuVeltranoontheWeb = addSubmenu(mnuAiuto, "[Program] on the &Web...", 4036);
    mnuVeltranoHomePage = item(mnuVeltranoontheWeb, "[Program] &Home Page", none, 4040, 18,
                               &TfrmMain::mnuVeltranoHomePageClick);
    mnuSep31 = addSeparator(mnuVeltranoontheWeb);
    mnuProductNews =
        item(mnuVeltranoontheWeb, "&Product News", none, 0, -1, &TfrmMain::mnuProductNewsClick);
    mnuUpdate =
        item(mnuVeltranoontheWeb, "[Program] &Update", none, 0, -1, &TfrmMain::mnuUpdateClick);
    mnuSep41 = addSeparator(mnuVeltranoontheWeb);
    mnuPublishOvrScore = item(mnuVeltranoontheWeb, "Publishing your O&verall Score...", none, 0, -1,
                              &TfrmMain::mnuPublishOvrScoreClick);
    mnuSeeChampions = item(mnuVeltranoontheWeb, "[Program_sw] &Champions", none, 0, -1,
                           &TfrmMain::mnuSeeChampionsClick);
    mnuSep42 = addSeparator(mnuAiuto);
    // Two separators follow each other here; Qt's menus collapse neighbouring separators by
    // default, so a single line is seen.
    N9 = addSeparator(mnuAiuto);
    mnuAbout = item(mnuAiuto, "A&bout [Program]...", none, 2005, -1, &TfrmMain::mnuAboutClick);

    // The pop-up menus belong to no control the player can reach.
    popTB = new QMenu(this);
    Largeicons1 = item(popTB, "Large icons", none, 0, -1, &TfrmMain::Largeicons1Click);
    Largeicons1->setCheckable(true);
    Largeicons1->setChecked(true);
    Smallicons1 = item(popTB, "Small icons", none, 0, -1, &TfrmMain::Smallicons1Click);
    Buttonflat1 = item(popTB, "Flat button", none, 0, -1, &TfrmMain::Buttonflat1Click);
    Buttonflat1->setCheckable(true);
    Buttonflat1->setChecked(true);
    Buttonnoflat1 = item(popTB, "No flat button", none, 0, -1, &TfrmMain::Buttonnoflat1Click);
    Buttonnoflat1->setCheckable(true);
    mnuShowTime = item(popTB, "Show time", none, 0, -1, &TfrmMain::mnuShowTimeClick);
    mnuShowTime->setEnabled(false);
    mnuShowScore = item(popTB, "Show score", none, 0, -1, &TfrmMain::mnuShowScoreClick);
    // Show score starts disabled and can be switched on through the enableCommand hook.
    mnuShowScore->setEnabled(false);
    popTime = new QMenu(this);
    mnuHideTime = item(popTime, "&Hide", none, 0, -1, &TfrmMain::mnuHideTimeClick);
    popScore = new QMenu(this);
    mnuHideScore = item(popScore, "Hide", none, 0, -1, &TfrmMain::mnuHideScoreClick);
    // These items are separate actions that share handlers with the menu bar. Enabling or ticking
    // mnuPause, for example, does not change mnuPopPause by itself.
    popMain = new QMenu(this);
    mnuPopGameInformation =
        item(popMain, "Game information...", none, 0, -1, &TfrmMain::mnuPopGameInformationClick);
    mnuPopFavoriteGames =
        item(popMain, "Favorite games...", none, 0, -1, &TfrmMain::mnuFavoriteGamesClick);
    mnuPopChangeCardSet =
        item(popMain, "Change card set", none, 0, -1, &TfrmMain::mnuPopChangeCardSetClick);
    mnuPopChangeDeck = item(popMain, "Change deck", none, 0, -1, &TfrmMain::mnuPopChangeDeckClick);
    mnuPopChangebackground =
        item(popMain, "Change background", none, 0, -1, &TfrmMain::mnuPopChangebackgroundClick);
    mnuPopPause = item(popMain, "Pause", none, 0, -1, &TfrmMain::mnuPauseClick);
    mnuPopQuitGame = item(popMain, "Quit game", none, 0, -1, &TfrmMain::mnuQuitGameClick);
    mnuPopCardCounter = item(popMain, "Card counter", none, 0, -1, &TfrmMain::mnuCardCounterClick);
}

void TfrmMain::createToolbarStrip() {
    pnlTB = new QWidget(imgSfondo);
    pnlTB->setAutoFillBackground(true);
    // The strip was laid out for a small 9-point face; 11 pixels keeps its texts inside their
    // panels with the fonts of this desktop.
    QFont font = pnlTB->font();
    font.setPixelSize(11);
    pnlTB->setFont(font);
    QPalette palette = pnlTB->palette();
    palette.setColor(QPalette::ButtonText, QColor(64, 64, 64));
    pnlTB->setPalette(palette);
    // Without tracking, Qt reports moves only while a button is held. The event filter needs the
    // plain moves to reset the pointer over the strip.
    pnlTB->setMouseTracking(true);
    pnlTB->installEventFilter(this);

    // Makes one toolbar button. The hint serves as the tooltip and, on a big button, also as the
    // caption under the glyph; the glyph name gets "_big" or "_small", so "new" becomes
    // "tb_new_big".
    auto speedButton = [this](QWidget* panel, const QRect& place, const char* hint,
                              const char* glyph, bool big, Handler handler) {
        auto* button = new QToolButton(panel);
        button->setAutoRaise(true);
        button->setGeometry(place);
        button->setToolTip(QString::fromUtf8(hint));
        // A click must not take the keyboard focus, so that keys keep going to the widget that had
        // it, such as the canvas.
        button->setFocusPolicy(Qt::NoFocus);
        const std::string size = big ? "_big" : "_small";
        button->setIcon(formIcon(std::string("tb_") + glyph + size));
        button->setIconSize(big ? QSize(24, 24) : QSize(16, 16));
        if (big) {
            button->setText(QString::fromUtf8(hint));
            button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        }
        QObject::connect(button, &QToolButton::clicked, this,
                         [this, handler] { runFromButton(handler); });
        return button;
    };

    pnl_TB_Big = new QWidget(pnlTB);
    pnl_TB_Big->setGeometry(4, 0, 299, 44);
    SpeedButton7 =
        speedButton(pnl_TB_Big, {1, 0, 44, 40}, "New", "new", true, &TfrmMain::mnuNewClick);
    SpeedButton8 =
        speedButton(pnl_TB_Big, {45, 0, 44, 40}, "Open", "open", true, &TfrmMain::mnuOpenClick);
    SpeedButton11 =
        speedButton(pnl_TB_Big, {97, 0, 44, 40}, "Undo", "undo", true, &TfrmMain::mnuUndoClick);
    SpeedButton14 =
        speedButton(pnl_TB_Big, {141, 0, 44, 40}, "Redo", "redo", true, &TfrmMain::mnuRedoClick);
    SpeedButton12 =
        speedButton(pnl_TB_Big, {193, 0, 44, 40}, "Rules", "rules", true, &TfrmMain::mnuRulesClick);
    SpeedButton13 =
        speedButton(pnl_TB_Big, {245, 0, 44, 40}, "Exit", "exit", true, &TfrmMain::mnuEsciClick);
    // The lines stand in the gaps between button groups: Open ends at 45 + 44 = 89 and Undo starts
    // at 97, so the first line, 2 wide, lies at 92. Moving a button means moving its line too.
    for (int left : {92, 188, 240, 292})
        line(pnl_TB_Big, QFrame::VLine, {left, 4, 2, 32});
    pnl_Sep_TB = line(pnl_TB_Big, QFrame::HLine, {0, 40, 299, 2});

    pnl_TB_Little = new QWidget(pnlTB);
    pnl_TB_Little->setGeometry(2, 0, 162, 39);
    SpeedButton15 =
        speedButton(pnl_TB_Little, {3, 8, 23, 22}, "New", "new", false, &TfrmMain::mnuNewClick);
    SpeedButton16 =
        speedButton(pnl_TB_Little, {26, 8, 23, 22}, "Open", "open", false, &TfrmMain::mnuOpenClick);
    SpeedButton17 =
        speedButton(pnl_TB_Little, {55, 8, 23, 22}, "Undo", "undo", false, &TfrmMain::mnuUndoClick);
    SpeedButton18 =
        speedButton(pnl_TB_Little, {78, 8, 23, 22}, "Redo", "redo", false, &TfrmMain::mnuRedoClick);
    SpeedButton19 = speedButton(pnl_TB_Little, {107, 8, 23, 22}, "Rules", "rules", false,
                                &TfrmMain::mnuRulesClick);
    SpeedButton20 = speedButton(pnl_TB_Little, {130, 8, 23, 22}, "Exit", "exit", false,
                                &TfrmMain::mnuEsciClick);
    for (int left : {51, 103})
        line(pnl_TB_Little, QFrame::VLine, {left, 8, 2, 22});
    // The small set holds the same six commands in the same place as the big one, so it starts
    // hidden and the two are not meant to be seen together.
    pnl_TB_Little->hide();

    // The panels in this row end at 42 + 19 = 61, exactly the height of the strip; a taller row
    // would be cut off.
    pnlTempo = loweredPanel(pnlTB, {5, 42, 88, 19});
    lblTempo2 = label(pnlTempo, "Time:", {5, 3, 36, 13}, true, Qt::AlignLeft);
    lblTempo = label(pnlTempo, "0:00:00", {36, 3, 47, 13}, false, Qt::AlignRight);
    pnlScore = loweredPanel(pnlTB, {101, 42, 88, 19});
    lblScore2 = label(pnlScore, "Score:", {5, 3, 40, 13}, true, Qt::AlignLeft);
    lblScore = label(pnlScore, "0", {44, 3, 39, 13}, false, Qt::AlignRight);
    pnl_Sep_TimeScore3 = loweredPanel(pnlTB, {197, 42, 101, 19});
    pnl_Sep_TimeScore = line(pnlTB, QFrame::VLine, {96, 35, 2, 26});
    pnl_Sep_TimeScore2 = line(pnlTB, QFrame::VLine, {192, 35, 2, 26});

    // The banner as the window's form data has it; it starts once all controls are made.
    AdImage1 = new TAdImage(pnlTB);
    // kAdLeft is only the starting place, as placeBanner works out the left edge anew. The top of
    // 0 lasts, because that method keeps the banner's y.
    AdImage1->SetBounds(kAdLeft, 0, kAdWidth, kAdHeight);
    AdImage1->AutoLoad = true;
    AdImage1->SetOptions({});
    AdImage1->ProgramID = kBannerProgramId;
    AdImage1->SetBandwidthThrottle(2147483647);
    AdImage1->SetMinimumAdDisplayTime(0);
    AdImage1->SetSize(ADS468x60);

    // The 640 matches the starting window size; placePanels stretches the line to the real width
    // afterwards.
    Panel1 = line(imgSfondo, QFrame::HLine, {0, 0, 640, kToolbarTop});
    pnlLineaGrigia = filledLine(imgSfondo, QColor(128, 128, 128));
    pnlLineaNera = filledLine(imgSfondo, QColor(0, 0, 0));
}

// Builds two further bars that start hidden, with the same commands on both. They remain real
// widgets because other code uses them: the hooks set the state of tbSave and read the position of
// pnlTB1.
void TfrmMain::createHiddenToolbars() {
    pnlTB_old = new QWidget(imgSfondo);
    pnlTB_old->hide();
    tbNew = hiddenButton(pnlTB_old, "New game");
    tbOpen = hiddenButton(pnlTB_old, "Open a game");
    tbRestart = hiddenButton(pnlTB_old, "Restart game");
    tbSave = hiddenButton(pnlTB_old, "Save");
    tbUndo = hiddenButton(pnlTB_old, "Undo");
    tbRedo = hiddenButton(pnlTB_old, "Redo");
    tbAutoPlay = hiddenButton(pnlTB_old, "Autoplay", true);
    tbStat = hiddenButton(pnlTB_old, "Statistics");
    tbRules = hiddenButton(pnlTB_old, "Rules");
    tbExit = hiddenButton(pnlTB_old, "Exit");
    sep_tb_large_3 = new QWidget(pnlTB_old);
    sep_tb_large_4 = new QWidget(pnlTB_old);

    pnlTB1 = new QWidget(imgSfondo);
    pnlTB1->setGeometry(0, kToolbarTop, 640, 24);
    pnlTB1->hide();
    tbNew1 = hiddenButton(pnlTB1, "New game");
    tbOpen1 = hiddenButton(pnlTB1, "Open a game");
    tbRestart1 = hiddenButton(pnlTB1, "Restart game");
    tbSave1 = hiddenButton(pnlTB1, "Save");
    tbUndo1 = hiddenButton(pnlTB1, "Undo");
    tbRedo1 = hiddenButton(pnlTB1, "Redo");
    tbAutoPlay1 = hiddenButton(pnlTB1, "Autoplay", true);
    tbStat1 = hiddenButton(pnlTB1, "Statistics");
    tbRules1 = hiddenButton(pnlTB1, "Rules");
    tbExit1 = hiddenButton(pnlTB1, "Exit");
    sep_tb_small_3 = new QWidget(pnlTB1);
    sep_tb_small_4 = new QWidget(pnlTB1);
    sep_tb_small_5 = new QWidget(pnlTB1);

    // Pairs the buttons with their handlers. A button added to either bar needs an entry here, or
    // clicking it does nothing.
    const std::pair<QToolButton*, Handler> clicks[] = {
        {tbNew, &TfrmMain::mnuNewClick},          {tbNew1, &TfrmMain::mnuNewClick},
        {tbOpen, &TfrmMain::mnuOpenClick},        {tbOpen1, &TfrmMain::mnuOpenClick},
        {tbRestart, &TfrmMain::tbRestartClick},   {tbRestart1, &TfrmMain::tbRestartClick},
        {tbSave, &TfrmMain::tbSaveClick},         {tbSave1, &TfrmMain::tbSaveClick},
        {tbUndo, &TfrmMain::mnuUndoClick},        {tbUndo1, &TfrmMain::mnuUndoClick},
        {tbRedo, &TfrmMain::mnuRedoClick},        {tbRedo1, &TfrmMain::mnuRedoClick},
        {tbAutoPlay, &TfrmMain::tbAutoPlayClick}, {tbAutoPlay1, &TfrmMain::tbAutoPlayClick},
        {tbStat, &TfrmMain::tbStatClick},         {tbStat1, &TfrmMain::tbStatClick},
        {tbRules, &TfrmMain::mnuRulesClick},      {tbRules1, &TfrmMain::mnuRulesClick},
        {tbExit, &TfrmMain::mnuEsciClick},        {tbExit1, &TfrmMain::mnuEsciClick},
    };
    // The handler is captured as a copy under its own name, because C++17 does not let a lambda
    // capture a structured binding directly. The copy also outlives the local table.
    for (const auto& [button, handler] : clicks)
        QObject::connect(button, &QToolButton::clicked, this,
                         [this, handler = handler] { runFromButton(handler); });
}

void TfrmMain::createPanels() {
    pnlStatusBar = new QWidget(imgSfondo);
    // The bar starts with height 0 and so takes no room. placeStatusBar keeps whatever height it
    // has, so a height set later is respected.
    pnlStatusBar->resize(640, 0);
    loweredPanel(pnlStatusBar, {0, 0, 320, 0});
    loweredPanel(pnlStatusBar, {320, 0, 320, 0});

    pnlPilesSize = new QFrame(imgSfondo);
    pnlPilesSize->setFrameShape(QFrame::Box);
    pnlPilesSize->setAutoFillBackground(true);
    QPalette palette = pnlPilesSize->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::ToolTipBase));
    pnlPilesSize->setPalette(palette);
    // The two 13-pixel text lines start at 2 and 15 and end at 28, which leaves a 2-pixel edge at
    // the bottom of the 30-pixel hint.
    pnlPilesSize->resize(55, 30);
    label(pnlPilesSize, "12 cards", {2, 2, 51, 13}, false, Qt::AlignHCenter);
    label(pnlPilesSize, "in this pile", {2, 15, 51, 13}, false, Qt::AlignHCenter);
    // As on the strip, tracking and the filter together let a plain mouse move over the hint hide
    // it.
    pnlPilesSize->setMouseTracking(true);
    pnlPilesSize->installEventFilter(this);
    pnlPilesSize->hide();

    scrBarMain = new QScrollBar(Qt::Vertical, imgSfondo);
    scrBarMain->setPageStep(50);
    scrBarMain->setSingleStep(2);
    // The length of 100 is provisional: placePanels moves the bar without changing its size.
    scrBarMain->resize(kScrollBarWidth, 100);
    scrBarMain->hide();

    // The callbacks capture the window. The canvas is its child and normally goes with it, so they
    // need no separate removal as the hooks do.
    imgSfondo->onMousePress = [this](const platform::MouseInput& in) { imgSfondoMouseDown(in); };
    imgSfondo->onMouseMove = [this](const platform::MouseInput& in) { imgSfondoMouseMove(in); };
    imgSfondo->onMouseRelease = [this](const platform::MouseInput& in) { imgSfondoMouseUp(in); };
    imgSfondo->onDoubleClick = [this](const platform::MouseInput& in) { imgSfondoDblClick(in); };
    imgSfondo->onKeyPress = [this](const platform::KeyInput& key) {
        // F1 is normally taken by the shortcut of the Rules command. The key gets here when that
        // shortcut does not apply, for instance while Rules is disabled, and the contents are
        // shown instead.
        if (key.key == Qt::Key_F1)
            fnHelpCommand(HelpCommand::Contents, 0);
        FormKeyPress();
    };
    imgSfondo->onResize = [this](int, int) {
        // The strips follow any change of size, but the table and the banner wait until
        // resizeAttached_ is set, so early resizes do not lay out a table that may not be ready.
        placePanels();
        if (resizeAttached_)
            FormResize();
    };
}

// Uses the canvas width, not the window's, since these widgets are children of the canvas. Heights
// are fixed, so only widths and the scroll bar's left edge follow the window; on a canvas 640 wide
// the bar starts at 624.
void TfrmMain::placePanels() {
    const int clientWidth = imgSfondo->width();
    Panel1->setGeometry(0, 0, clientWidth, kToolbarTop);
    pnlTB->setGeometry(0, kToolbarTop, clientWidth, kToolbarHeight);
    pnlTB1->resize(clientWidth, pnlTB1->height());
    const int lineTop = kToolbarTop + kToolbarHeight;
    pnlLineaGrigia->setGeometry(0, lineTop, clientWidth, 1);
    pnlLineaNera->setGeometry(0, lineTop + 1, clientWidth, 1);
    scrBarMain->move(clientWidth - kScrollBarWidth, lineTop + 2);
}

void TfrmMain::FormResize() {
    fnResizeTable();
    placeBanner();
}

void TfrmMain::placeBanner() {
    // The banner's right edge lies 12 pixels left of the window's outer width; where that
    // would cover the toolbar, it goes right of the toolbar's last control, and it is hidden
    // while the strip is too narrow to show it whole there.
    int toolbarEnd = 0;
    // Only direct children count, because the buttons lie inside their panels. isVisibleTo asks
    // whether a control would show if the strip did, so this also works before the window is on
    // the screen. QRect::right() is the last covered column, hence the 1: the big panel covers 4
    // to 302 and gives 303.
    for (const QWidget* control : pnlTB->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (control != AdImage1 && control->isVisibleTo(pnlTB))
            toolbarEnd = std::max(toolbarEnd, control->geometry().right() + 1);
    // For a frame 800 wide with the big buttons, 800 - 468 - 12 = 320 lies beyond 303, so the
    // banner starts at 320 and ends at 788. At 640 the first value is 160, so it moves to 303 and
    // would end at 771, too far for the strip, and is hidden.
    const int left = std::max(frameGeometry().width() - AdImage1->width() - 12, toolbarEnd);
    AdImage1->move(left, AdImage1->y());
    AdImage1->setVisible(left + AdImage1->width() <= pnlTB->width());
}

// Called for keys from the canvas and from the window itself, so the pile size hint goes away
// whichever of them has the focus.
void TfrmMain::FormKeyPress() {
    if (pnlPilesSize->isVisible())
        pnlPilesSize->hide();
}

void TfrmMain::pnlTB1MouseMove() {
    platform::setScreenCursor(platform::crDefault);
}

void TfrmMain::pnlPilesSizeMouseMove() {
    // The hint lies over the canvas and would catch mouse input meant for the cards below, so it
    // goes as soon as the pointer moves on it.
    pnlPilesSize->hide();
    pnlPilesSize->repaint();
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        if (watched == pnlTB)
            pnlTB1MouseMove();
        else if (watched == pnlPilesSize)
            pnlPilesSizeMouseMove();
    }
    // The moves are only watched, not swallowed: the result comes from the base class, so the
    // widgets still get their events.
    return QMainWindow::eventFilter(watched, event);
}

// Handles keys that no focused child has taken, with the same effect as the canvas callback, and
// then passes them to the base class.
void TfrmMain::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1)
        fnHelpCommand(HelpCommand::Contents, 0);
    FormKeyPress();
    QMainWindow::keyPressEvent(event);
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    // Once a close has been agreed to, a further close event is accepted at once, without asking
    // the question or running FormClose again.
    if (closing_) {
        event->accept();
        return;
    }
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    // Set before FormClose, so code called from there already gets true from the closing hook, and
    // a close requested during it takes the short way above.
    closing_ = true;
    FormClose();
    event->accept();
}

void TfrmMain::runFromButton(Handler handler) {
    // repaint() draws immediately, whereas update() would wait for the event loop, which a
    // long-running handler may hold up.
    repaint();
    (this->*handler)();
}

// Returns true only for the call that really stops the win animation. The flag is cleared at once,
// so a second call finds 0 and returns false.
bool TfrmMain::InterruptAnimation() {
    if (fnGetGameFlag(kFlagWinAnimation) != 1)
        return false;
    fnSetGameFlag(kFlagWinAnimation, 0);
    return true;
}

// Gives the engine and the table view their ways into this window. Most of the lambdas capture the
// window, so each set installed here has its counterpart in removeHooks; a hook set added here
// must be cleared there too.
void TfrmMain::installHooks() {
    MainWindowHooks hooks;
    hooks.autoplayChecked = [this] { return mnuAutoPlay->isChecked(); };
    hooks.autoplayEnabled = [this] { return mnuAutoPlay->isEnabled(); };
    hooks.setScoreLabel = [this](const std::string& text) {
        lblScore->setText(QString::fromStdString(text));
        // Drawn at once, so the new score is visible even while the caller keeps the event loop
        // from running.
        lblScore->repaint();
    };
    hooks.clockTick = [this] {
        Timer1Timer();
        lblTempo->repaint();
    };
    hooks.setClockLabel = [this](const std::string& text) {
        lblTempo->setText(QString::fromStdString(text));
        lblTempo->repaint();
    };
    hooks.enableCommand = [this](MainCommand command, bool enabled) {
        // The pointer is used right after the switch without a test, so a new MainCommand needs
        // its own case here.
        QAction* item = nullptr;
        switch (command) {
        case MainCommand::Pause:
            item = mnuPause;
            break;
        case MainCommand::QuitGame:
            item = mnuQuitGame;
            break;
        case MainCommand::SnapshotPosition:
            item = mnuSnapshotPosition;
            break;
        case MainCommand::ShowScore:
            item = mnuShowScore;
            break;
        case MainCommand::New:
            item = mnuNew;
            break;
        case MainCommand::Rules:
            item = mnuRules;
            break;
        }
        item->setEnabled(enabled);
    };
    // Hides or shows the whole panel, caption included; the label inside keeps its text and can be
    // updated meanwhile.
    hooks.showScorePanel = [this](bool show) { pnlScore->setVisible(show); };
    hooks.hidePilesSizeHint = [this] {
        if (pnlPilesSize->isVisible())
            pnlPilesSize->hide();
    };
    hooks.updateWindowTitle = [] { fnUpdateWindowTitle(); };
    hooks.openGameSelection = [this] { mnuOpenClick(); };
    // Closing from inside a handler would free what the handler still uses: the close runs
    // once control is back in the event loop.
    hooks.closeWindow = [this] {
        QMetaObject::invokeMethod(
            this, [this] { close(); }, Qt::QueuedConnection);
    };
    hooks.closing = [this] { return closing_; };
    setMainWindowHooks(std::move(hooks));

    TableWindowHooks table;
    // The top is the lower edge of the visible toolbar: 2 + 61 = 63 for the big strip, 2 + 24 = 26
    // for the small bar, and 5 with neither. The bottom is the last row inside the canvas, so 399
    // for a height of 400. Width and height come from the outer frame instead, and the scroll
    // bar's width is taken off even while it is hidden.
    table.tableArea = [this] {
        TableArea area;
        area.width = frameGeometry().width() - scrBarMain->width();
        area.height = frameGeometry().height();
        area.bottom = imgSfondo->height() - 1;
        area.top = pnlTB->isVisible()    ? pnlTB->y() + pnlTB->height()
                   : pnlTB1->isVisible() ? pnlTB1->y() + pnlTB1->height()
                                         : 5;
        return area;
    };
    table.enableAutoplay = [](bool enabled) { fnEnableAutoplay(enabled); };
    table.enableSaveCommands = [this](bool enabled) {
        // Items already in the wanted state are left alone, so repeated calls cause no needless
        // change signals or redrawing.
        for (QAction* item : {mnuSave, mnuSnapshotPosition, mnuHoldAndExit})
            if (item->isEnabled() != enabled)
                item->setEnabled(enabled);
        if (tbSave->isEnabled() != enabled)
            tbSave->setEnabled(enabled);
    };
    table.enableUndoRedo = [](bool enabled) { fnEnableUndoRedo(enabled); };
    table.placeStatusBar = [this] {
        // A hidden bar is not placed, so this has to be called again after it is shown.
        if (!pnlStatusBar->isVisible())
            return;
        pnlStatusBar->setGeometry(0, imgSfondo->height() - pnlStatusBar->height(),
                                  imgSfondo->width(), pnlStatusBar->height());
        // Siblings on the canvas can overlap, so the bar is lifted above the others.
        pnlStatusBar->raise();
    };
    table.pauseChecked = [this] { return mnuPause->isChecked(); };
    table.windowMetrics = [this] {
        // The client area lies at the bottom of the frame; top is chosen so that the frame's
        // top plus its non-client height is the table widget's top on the screen.
        const QRect frame = frameGeometry();
        const QPoint clientTop = imgSfondo->mapToGlobal(QPoint(0, 0));
        const QPoint pointer = QCursor::pos();
        WindowMetrics metrics;
        metrics.left = frame.left();
        metrics.width = frame.width();
        metrics.height = frame.height();
        metrics.clientHeight = imgSfondo->height();
        metrics.clientWidth = imgSfondo->width();
        // With a frame 450 high and a canvas 400 high starting at screen row 150, top is 150 + 400
        // - 450 = 100. Adding the non-client height of 50 leads back to 150. The menu bar counts
        // as non-client here, because the canvas is measured and not the window.
        metrics.top = clientTop.y() + metrics.clientHeight - metrics.height;
        // Unlike tableArea, this has no case for both bars being hidden: the small bar's lower
        // edge is then used, which is 26 as long as it keeps its first place and height.
        metrics.toolbarBottom =
            pnlTB->isVisible() ? pnlTB->y() + pnlTB->height() : pnlTB1->y() + pnlTB1->height();
        metrics.pointerX = pointer.x();
        metrics.pointerY = pointer.y();
        return metrics;
    };
    setTableWindowHooks(std::move(table));
    setTableWidget(imgSfondo);
    // Input reported during an animation clears the win flag; whether one was really running does
    // not matter here, so the result is dropped.
    platform::setAnimationInputHandler([this] { InterruptAnimation(); });
}

// Empty hook sets replace those that capture this window, so later calls from the engine or the
// table cannot reach a destroyed object. It also runs after a failed construction, possibly before
// installHooks was reached, so it must not assume that anything was installed.
void TfrmMain::removeHooks() {
    setMainWindowHooks({});
    setTableWindowHooks({});
    // The table widget is reset only if it is still this window's canvas, so one set by other code
    // is kept.
    if (tableWidget() == imgSfondo)
        setTableWidget(nullptr);
    platform::setAnimationInputHandler(nullptr);
    // An exception may have cut an operation short with another filter mode in force; going back
    // to Normal keeps that mode from outlasting the window.
    platform::setInputFilterMode(platform::InputFilterMode::Normal);
}
