/*
 * Drives the main window through its actions, buttons and event handlers, then reads the result
 * from its widgets, the stored settings and the lists the fixture fills. The window works on
 * engine state shared through settings and game flags, so a test puts that state in place first
 * and calls the handler afterwards. Requests for help land in helpRequests and message boxes in
 * boxes, while answer supplies the reply to a box. Tests that need the first activation call
 * m_AppActivate themselves once the window is shown.
 */
#include "main_window_fixture.h"

#include "engine/clock_text.h"
#include "engine/settings_record.h"
#include "engine/shared_state.h"

#include "platform/shell.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QToolButton>

namespace {

using MainWindowTest = MainWindowFixture;

TEST_F(MainWindowTest, CommandsCarryTheirShortcutsAndButtonsTheirHints) {
    TfrmMain& w = createWindow();
    const std::pair<QAction*, QKeySequence> shortcuts[] = {
        {w.mnuNew, QKeySequence(Qt::Key_F2)},
        {w.mnuOpen, QKeySequence(Qt::CTRL | Qt::Key_F12)},
        {w.mnuUndo, QKeySequence(Qt::CTRL | Qt::Key_Z)},
        {w.mnuRedo, QKeySequence(Qt::CTRL | Qt::Key_Y)},
        {w.mnuAutoPlay, QKeySequence(Qt::Key_F7)},
        {w.mnuCustomize, QKeySequence(Qt::CTRL | Qt::Key_U)},
        {w.mnuRules, QKeySequence(Qt::Key_F1)},
    };
    for (const auto& [item, shortcut] : shortcuts)
        EXPECT_EQ(item->shortcut(), shortcut) << item->text().toStdString();
    // New and Exit stand twice because two buttons carry each of these hints, and both of a pair
    // are checked.
    const std::pair<QToolButton*, const char*> hints[] = {
        {w.SpeedButton7, "New"},   {w.SpeedButton8, "Open"},   {w.SpeedButton11, "Undo"},
        {w.SpeedButton14, "Redo"}, {w.SpeedButton12, "Rules"}, {w.SpeedButton13, "Exit"},
        {w.SpeedButton15, "New"},  {w.SpeedButton20, "Exit"},
    };
    // The std::string on the left makes this a comparison of text; two plain character pointers
    // would be compared by address.
    for (const auto& [button, hint] : hints)
        EXPECT_EQ(button->toolTip().toStdString(), hint);
    EXPECT_EQ(w.lblTempo->text().toStdString(), "0:00:00");
}

TEST_F(MainWindowTest, TheAutoplayItemSwitchesOnceAndTheButtonsFollow) {
    TfrmMain& w = createWindow();
    // The expectations below count from a checked item, so a clear one ends the test here.
    ASSERT_TRUE(w.mnuAutoPlay->isChecked());
    // Triggering a checkable action flips its check mark before the handler runs. A handler that
    // flipped it again would leave the item as it was, and the next line would fail.
    w.mnuAutoPlay->trigger();
    EXPECT_FALSE(w.mnuAutoPlay->isChecked());
    EXPECT_FALSE(w.tbAutoPlay->isChecked());
    EXPECT_FALSE(w.tbAutoPlay1->isChecked());
    w.mnuAutoPlay->trigger();
    EXPECT_TRUE(w.mnuAutoPlay->isChecked());
    EXPECT_TRUE(w.tbAutoPlay->isChecked());

    // The second call with the same value must change nothing: code that flipped the state on each
    // call would leave the item enabled again.
    fnEnableAutoplay(false);
    fnEnableAutoplay(false);
    EXPECT_FALSE(w.mnuAutoPlay->isEnabled());
    EXPECT_FALSE(w.tbAutoPlay1->isEnabled());
    EXPECT_TRUE(w.mnuAutoPlay->isChecked()) << "disabling keeps the check mark";
    EXPECT_FALSE(w.tbAutoPlay1->icon().isNull());
}

// The Game menu's Autoplay item, drawn checked and clear, differs by more than a faint frame:
// some of its pixels change from light to dark or back.
TEST_F(MainWindowTest, TheAutoplayItemShowsItsCheckMarkBothWays) {
    TfrmMain& w = createWindow();
    w.show();
    // The first activation, done here, deals the stored game, which has no autoplay.
    w.m_AppActivate();
    // Pops the menu up and lets events run so that it is laid out, because the item's rectangle is
    // known only then, and grabs that rectangle alone. setChecked does not emit triggered, so the
    // command itself is not run.
    auto drawn = [&](bool checked) {
        w.mnuAutoPlay->setChecked(checked);
        w.mnuGameMenu->popup(w.mapToGlobal(QPoint(0, 0)));
        QApplication::processEvents();
        const QImage item =
            w.mnuGameMenu->grab(w.mnuGameMenu->actionGeometry(w.mnuAutoPlay)).toImage();
        w.mnuGameMenu->hide();
        return item;
    };
    // Set here, after the activation above, because the deal there would otherwise decide whether
    // the item is enabled.
    for (bool enabled : {true, false}) {
        fnEnableAutoplay(enabled);
        const QImage on = drawn(true);
        const QImage off = drawn(false);
        // The loops take their bounds from the first image and read both, so unequal sizes would
        // read outside the second.
        ASSERT_EQ(on.size(), off.size());
        // Counts pixels whose grey value, 0 to 255, moves by 96 or more: 200 against 100 counts,
        // 200 against 120 does not.
        int strong = 0;
        for (int y = 0; y < on.height(); ++y)
            for (int x = 0; x < on.width(); ++x)
                if (std::abs(qGray(on.pixel(x, y)) - qGray(off.pixel(x, y))) >= 96)
                    ++strong;
        EXPECT_GE(strong, 12) << (enabled ? "enabled" : "disabled");
    }
}

// F1 on a highlighted menu item opens that item's topic, whether the item is a plain one, one
// in a submenu, or the submenu's own item with its submenu opened by hovering over it (that
// submenu then has the keys, and nothing highlighted in it).
TEST_F(MainWindowTest, F1OnAHighlightedMenuItemOpensItsTopic) {
    TfrmMain& w = createWindow();
    w.show();
    w.m_AppActivate();
    struct Case {
        const char* highlighted;
        QAction* item;    // highlighted in the Help menu
        QAction* subItem; // then highlighted in its open submenu
        int topic;
    };
    const Case cases[] = {
        {"About", w.mnuAbout, nullptr, 2005},
        {"on the Web, its submenu open", w.mnuVeltranoontheWeb->menuAction(), nullptr, 4036},
        {"Home Page", w.mnuVeltranoontheWeb->menuAction(), w.mnuVeltranoHomePage, 4040},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.highlighted);
        // Emptied for each row, since exactly one request is expected from each key press.
        helpRequests.clear();
        w.mnuAiuto->popup(w.mapToGlobal(QPoint(0, 0)));
        QApplication::processEvents();
        w.mnuAiuto->setActiveAction(c.item);
        if (c.subItem)
            w.mnuVeltranoontheWeb->setActiveAction(c.subItem);
        QApplication::processEvents();
        QWidget* keys = QApplication::activePopupWidget();
        ASSERT_NE(keys, nullptr);
        // About has no submenu, so the Help menu itself must hold the keys; in the other two rows
        // the submenu does. The key press then goes where a user's would.
        EXPECT_EQ(keys, c.item->menu() ? static_cast<QWidget*>(c.item->menu()) : w.mnuAiuto);
        QTest::keyClick(keys, Qt::Key_F1);
        ASSERT_EQ(helpRequests.size(), 1u);
        EXPECT_EQ(helpRequests[0].command, HelpCommand::Context);
        EXPECT_EQ(helpRequests[0].topic, c.topic);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the menus close";
    }
}

TEST_F(MainWindowTest, GameCommandsFollowTheGameStateButOpenAndExitStay) {
    TfrmMain& w = createWindow();
    fnEnableGameCommands(false);
    for (QAction* item : {w.mnuNew, w.mnuUndo, w.mnuRedo, w.mnuAutoPlay, w.mnuRules})
        EXPECT_FALSE(item->isEnabled()) << item->text().toStdString();
    for (QAction* item : {w.mnuOpen, w.mnuEsci, w.mnuCustomize})
        EXPECT_TRUE(item->isEnabled()) << item->text().toStdString();
    EXPECT_FALSE(w.tbNew->isEnabled());
    EXPECT_TRUE(w.SpeedButton7->isEnabled()) << "the shown buttons are never disabled";

    // A disabled Rules command opens nothing, whether from the menu or the toolbar.
    fnSetSetting(Setting::Game, "0087");
    // Called directly, because triggering a disabled action does nothing in Qt and would not reach
    // the handler's own check.
    w.mnuRulesClick();
    w.SpeedButton12->click();
    EXPECT_TRUE(helpRequests.empty());
    // F1 that no command takes opens the contents.
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    // sendEvent returns only after delivery, so the request can be counted on the next line.
    QApplication::sendEvent(w.imgSfondo, &f1);
    ASSERT_EQ(helpRequests.size(), 1u);
    EXPECT_EQ(helpRequests[0].command, HelpCommand::Contents);
    EXPECT_EQ(helpRequests[0].window, "proc");

    fnEnableGameCommands(true);
    EXPECT_TRUE(w.mnuNew->isEnabled());
    w.SpeedButton12->click();
    // The list was not emptied, so the contents request from F1 is still entry 0 and the rules
    // request is entry 1.
    ASSERT_EQ(helpRequests.size(), 2u);
    EXPECT_EQ(helpRequests[1].window, "rules");
    EXPECT_EQ(helpRequests[1].topic, 3087);
}

TEST_F(MainWindowTest, TitleClockAndWebLinks) {
    TfrmMain& w = createWindow();
    fnUpdateWindowTitle();
    EXPECT_EQ(w.windowTitle().toStdString(), "Quillbee [Put-Them-In-Order (3x3 square)]");
    // Before this the title ends after the game's name; with a deal number it gains two spaces and
    // the number in brackets.
    fnSetSetting(Setting::DealNumber, "0123456789012");
    fnUpdateWindowTitle();
    EXPECT_EQ(w.windowTitle().toStdString(),
              "Quillbee [Put-Them-In-Order (3x3 square)]  [0123456789012]");

    // Times are fractions of a day, so 65 / 86400 puts the start 65 seconds back, which reads as
    // 0:01:05 once the clock runs.
    fnSetGameTime(0, timeOfDay(fnNow()) - 65.0 / 86400.0);
    w.Timer1Timer();
    EXPECT_EQ(w.lblTempo->text().toStdString(), "0:00:00") << "the clock does not run yet";
    fnSetGameFlag(kFlagClockRunning, 1);
    w.Timer1Timer();
    const std::string shown = w.lblTempo->text().toStdString();
    // A second may pass between setting the start and reading the clock, so 0:01:06 is accepted
    // too.
    EXPECT_TRUE(shown == "0:01:05" || shown == "0:01:06") << shown;
    fnSetGameFlag(kFlagClockRunning, 0);

    std::vector<std::string> opened;
    platform::setShellOpenHandler([&](const std::string& address) {
        opened.push_back(address);
        return 42;
    });
    w.mnuVeltranoHomePage->trigger();
    w.mnuProductNewsClick();
    // The handler holds a reference to the local list, so it is removed before the list goes out
    // of scope.
    platform::setShellOpenHandler(nullptr);
    EXPECT_EQ(opened, (std::vector<std::string>{"http://www.quillbee-games.example/",
                                                "http://www.quillbee.example/whatsnew.htm"}));
}

TEST_F(MainWindowTest, FlatButtonsAreSavedWhenAsked) {
    TfrmMain& w = createWindow();
    w.SetToolbarFlat(false, false);
    EXPECT_EQ(readSetting("Preference", "ToolBar_Flat"), "<none>");
    // The look is the same as after the first call, yet the setting must now be written: saving
    // depends on the second argument, not on a change.
    w.SetToolbarFlat(false, true);
    EXPECT_TRUE(w.Buttonnoflat1->isChecked());
    EXPECT_FALSE(w.Buttonflat1->isChecked());
    EXPECT_FALSE(w.tbNew1->autoRaise());
    EXPECT_EQ(readSetting("Preference", "ToolBar_Flat"), "N");
}

TEST_F(MainWindowTest, TheCloseQueryAsksWhenToldAndDefersDuringTheWinningAnimation) {
    TfrmMain& w = createWindow();
    writeSetting("Preference", "ConfirmQuit", "Y");
    // ConfirmQuit makes the query ask, and Cancel must come back as false, which keeps the window
    // open.
    answer = [](const platform::MessageBoxRequest&) { return platform::IdCancel; };
    EXPECT_FALSE(w.FormCloseQuery());
    EXPECT_EQ(boxes, std::vector<std::string>{"Exit Quillbee?"});
    EXPECT_NE(readSetting("Preference", "MainWindowState_Maximized"), "<none>")
        << "the placement is written whatever the answer";

    boxes.clear();
    // With this flag set the query refuses without asking, clears the flag and notes in
    // CloseAfterAnimation that closing was wanted.
    fnSetGameFlag(kFlagWinAnimation, 1);
    EXPECT_FALSE(w.FormCloseQuery());
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(fnGetGameFlag(kFlagWinAnimation), 0) << "the animation is stopped";
    EXPECT_EQ(MainGame->CloseAfterAnimation, 1);

    // ConfirmQuit is still Y, but the scripted Cancel is gone and the call above cleared the
    // animation flag, so the query now agrees.
    answer = nullptr;
    EXPECT_TRUE(w.FormCloseQuery());
}

} // namespace
