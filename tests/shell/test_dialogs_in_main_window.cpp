// The game selection and the options dialog as the main window opens them: the first start,
// switching games, the options shown on the table, and the close during the winning animation.

#include "main_window_fixture.h"

#include "engine/game_life.h"
#include "engine/game_rules.h"
#include "engine/pile_store.h"
#include "engine/settings_record.h"
#include "engine/shared_state.h"
#include "shell/customize_dialog.h"
#include "shell/dialog_widgets.h"
#include "shell/open_game_dialog.h"
#include "tools/gamedata/game_table.h"
#include "view/card_images.h"
#include "view/shared_bitmaps.h"
#include "view/table_window.h"

#include "platform/screen_cursor.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

using platform::TColor;

constexpr TColor kNavy = 8388608;
// Must match the name of game 087 in the game table, since the tests compare it with the dialog,
// the settings and the window title.
const char* const kFirstGame = "Put-Them-In-Order (3x3 square)";
const char* const kSecondGame = "Second Order";

class DialogsInMainWindowTest : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        // Written before the tests create the window. The deal runs without animation and the
        // winning animation is short, which keeps the tests quick.
        writeSetting("Preference", "Deal_Animation", "N");
        writeSetting("Preference", "Winning_Animations_Time", "1");
    }

    // The built game data with a copy of game 87 as game 150, so that there is another game
    // to choose.
    void addSecondGame() {
        // Builds a new GAMES.DAT from the text table, so it has to run before the window is
        // created and reads the games.
        std::ifstream in(QUILLBEE_SOURCE_DIR "resources/games_table.txt");
        std::stringstream text;
        text << in.rdbuf();
        gamedata::Table table;
        std::string contents, error;
        ASSERT_TRUE(gamedata::parseTable(text.str(), table, error)) << error;
        for (const gamedata::Game& game : table.games)
            if (game.number == "087") {
                // The copy is made before push_back, which may move the vector's elements and
                // leave game dangling. The break is needed for the same reason: the loop's
                // iterators are not valid after the insertion.
                gamedata::Game copy = game;
                copy.number = "150";
                copy.name = kSecondGame;
                table.games.push_back(copy);
                break;
            }
        ASSERT_TRUE(gamedata::buildGameDataFile(table, contents, error)) << error;
        QFile::remove(QString::fromStdString(folder + "GAMES.DAT"));
        ASSERT_TRUE(platform::writeFileAtomically(folder + "GAMES.DAT", contents));
    }

    // Visits the nodes of all levels in tree order and gives the first with this code, or null
    // when the game is not in the tree.
    static QTreeWidgetItem* gameNode(TfrmOpenGame& form, int game) {
        QTreeWidgetItemIterator it(form.trvGames);
        for (; *it; ++it)
            if (nodeCode(*it) == game)
                return *it;
        return nullptr;
    }

    // Answers the next game selection by choosing game and pressing OK.
    void choose(int game) {
        // Captures the number by value because the handler runs after choose() has returned. It
        // stays installed and answers later dialogs too, until another handler replaces it. A
        // dialog of another type makes the cast throw.
        answerDialog = [this, game](QDialog& dialog) {
            ++dialogsShown;
            auto& form = dynamic_cast<TfrmOpenGame&>(dialog);
            form.trvGames->setCurrentItem(gameNode(form, game));
            form.btnOK->click();
        };
    }

    TfrmMain& startWith(int game) {
        TfrmMain& w = createWindow();
        w.show();
        // The answer must be ready before m_AppActivate(), which opens the game selection and
        // returns after it has been answered and the game dealt.
        choose(game);
        w.m_AppActivate();
        EXPECT_EQ(fnGetGameFlag(kFlagGameInProgress), 1);
        return w;
    }

    // The options dialog opened from the Tools menu and answered by answer.
    void customize(TfrmMain& w, const std::function<void(TfrmCustomize_Freeware&)>& answer) {
        // Capturing by reference is enough because trigger() returns after the dialog has closed,
        // and the handler is removed before this method ends.
        answerDialog = [&answer](QDialog& dialog) {
            answer(dynamic_cast<TfrmCustomize_Freeware&>(dialog));
        };
        w.mnuCustomize->trigger();
        answerDialog = nullptr;
    }

    // Matches the exact text on all levels. Setting the current item has the dialog react as it
    // would to the player.
    static void select(QTreeWidget* tree, const char* text) {
        const auto found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_FALSE(found.isEmpty()) << text;
        tree->setCurrentItem(found.first());
    }

    // A point of the table that no card covers: the bottom-right corner of the window.
    static TColor bareTable() {
        // Three pixels in from both edges: on a canvas of 640 by 480 this reads the point (637,
        // 477).
        const platform::Bitmap& window = fnWindowCanvas();
        return window.pixel(window.width() - 3, window.height() - 3);
    }

    // Counted by the handler that choose() installs; the handlers written out in single tests do
    // not change it.
    int dialogsShown = 0;
};

TEST_F(DialogsInMainWindowTest, TheFirstStartSelectsTheStoredGameAndOkDealsIt) {
    TfrmMain& w = createWindow();
    w.show();
    // Set inside the handler, so the test fails if no dialog was opened and the checks in it did
    // not run.
    bool checked = false;
    answerDialog = [&](QDialog& dialog) {
        auto& form = dynamic_cast<TfrmOpenGame&>(dialog);
        ASSERT_EQ(form.trvGames->topLevelItemCount(), 1);
        const QTreeWidgetItem* all = form.trvGames->topLevelItem(0);
        EXPECT_EQ(all->text(0).toStdString(), "All games (alphabetically)");
        EXPECT_TRUE(all->isExpanded());
        ASSERT_EQ(nodeCode(form.trvGames->currentItem()), 87);
        EXPECT_TRUE(form.pnlDescGame->isVisible());
        EXPECT_EQ(form.lblGameName->text().toStdString(), kFirstGame);
        EXPECT_FALSE(form.lblGameTime->text().isEmpty());
        // A picture equal to the bare backdrop would mean that no preview had been drawn on it.
        EXPECT_FALSE(form.imgGame->picture.image() == form.PreviewBackdrop.image());
        checked = true;
        form.btnOK->click();
    };
    w.m_AppActivate();
    EXPECT_TRUE(checked);
    // Read from the file, so these prove that OK stored the choice and did not merely apply it.
    EXPECT_EQ(readSetting("Preference", "Game"), "87");
    EXPECT_EQ(readSetting("Preference", "Game_Name"), kFirstGame);
    EXPECT_EQ(readSetting("Preference", "Game_TreeNum"), "-30");
    EXPECT_EQ(readSetting("Preference", "Open_Preview_Game"), "Y");
    EXPECT_EQ(fnGetGameFlag(kFlagGameInProgress), 1);
    EXPECT_FALSE(frmOpenGame->Chosen);
    EXPECT_NE(w.windowTitle().toStdString().find(kFirstGame), std::string::npos);
    EXPECT_EQ(platform::screenCursor(), platform::crDefault);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(DialogsInMainWindowTest, AnotherGameAndOkSwitchesToItAndDealsIt) {
    addSecondGame();
    TfrmMain& w = startWith(87);
    // Kept to tell a new deal from the old one; a changed game name alone would not show that
    // cards were dealt again.
    const std::string firstDeal = fnGetSetting(Setting::DealNumber);
    choose(150);
    w.mnuOpen->trigger();
    EXPECT_EQ(fnGetSetting(Setting::Game), "150");
    EXPECT_EQ(fnGetSetting(Setting::Game_name), kSecondGame);
    EXPECT_EQ(readSetting("Preference", "Game"), "150");
    EXPECT_EQ(readSetting("Preference", "Game_Name"), kSecondGame);
    EXPECT_EQ(fnGetGameFlag(kFlagGameInProgress), 1);
    EXPECT_NE(fnGetSetting(Setting::DealNumber), firstDeal);
    EXPECT_NE(w.windowTitle().toStdString().find(kSecondGame), std::string::npos);

    // The dialog keeps its selection; Cancel changes nothing.
    const std::string deal = fnGetSetting(Setting::DealNumber);
    // Replaces the handler of choose(150), which would otherwise press OK again.
    answerDialog = [](QDialog& dialog) {
        auto& form = dynamic_cast<TfrmOpenGame&>(dialog);
        EXPECT_EQ(nodeCode(form.trvGames->currentItem()), 150);
        form.btnCancel->click();
    };
    w.mnuOpen->trigger();
    EXPECT_EQ(fnGetSetting(Setting::Game), "150");
    // The same deal number means that Cancel left the running game alone.
    EXPECT_EQ(fnGetSetting(Setting::DealNumber), deal);
}

TEST_F(DialogsInMainWindowTest, AFailedWriteAtOkIsReportedOnceAndTheChoiceStillApplies) {
    addSecondGame();
    TfrmMain& w = startWith(87);
    // The folder is made unwritable after the start, so the first game is stored and dealt
    // normally and the failure falls on the OK below.
    QDir(QString::fromStdString(folder + "DATA")).removeRecursively();
    makeDataUnwritable();
    // Messages from before the OK must not enter the count.
    boxes.clear();
    choose(150);
    w.mnuOpen->trigger();
    // OK stores several values, such as the number and the name of the game, yet the player is to
    // see one message for all of them.
    EXPECT_EQ(std::count(boxes.begin(), boxes.end(), "Unable to write to " + settingsPath()), 1);
    EXPECT_EQ(fnGetSetting(Setting::Game), "150");
    EXPECT_EQ(fnGetGameFlag(kFlagGameInProgress), 1);
}

TEST_F(DialogsInMainWindowTest, OptionsAreStoredAndShownOnTheTable) {
    writeSetting("Preference", "Background_Def", "Y");
    TfrmMain& w = startWith(87);
    // Taken from the running table as the reference for the two steps that must leave the
    // background as it is.
    const TColor defaultGreen = bareTable();
    // OK without a change keeps the default background.
    customize(w, [](TfrmCustomize_Freeware& form) { form.btnOK->click(); });
    EXPECT_EQ(readSetting("Preference", "Background_Def"), "Y");
    EXPECT_EQ(bareTable(), defaultGreen);
    EXPECT_EQ(platform::screenCursor(), platform::crDefault);

    // Cancel puts everything back.
    customize(w, [](TfrmCustomize_Freeware& form) {
        select(form.trvBackGround, "Navy");
        select(form.trvCardBack, "Roses");
        form.chkSoundsEnabled->click();
        form.btnAnnulla->click();
    });
    EXPECT_EQ(bareTable(), defaultGreen);
    // These are the live settings, which the dialog's changes must not outlast after Cancel.
    EXPECT_EQ(fnGetSetting(Setting::Back_Card), "011");
    EXPECT_EQ(fnGetSetting(Setting::Sounds_Enabled), "Y");
    EXPECT_EQ(readSetting("Preference", "Background_Def"), "Y");

    customize(w, [](TfrmCustomize_Freeware& form) {
        form.chkConfirmOnExit->click();
        select(form.trvCardBack, "Roses");
        select(form.trvBackGround, "Navy");
        // A fade would alter the colour towards the bottom of the table, just where bareTable()
        // reads, and the comparison with plain navy would fail.
        if (form.chkFadeBackground->isChecked())
            form.chkFadeBackground->click();
        form.chkSoundsEnabled->click();
        form.btnOK->click();
    });
    EXPECT_EQ(readSetting("Preference", "ConfirmQuit"), "Y");
    EXPECT_EQ(readSetting("Preference", "Back_Card"), "14");
    EXPECT_EQ(readSetting("Preference", "Background_Fixed_Col"), "8388608");
    EXPECT_EQ(readSetting("Preference", "Sounds_Enabled"), "N");
    // The pixel comes from the window canvas, so the new background has been painted and not just
    // stored.
    EXPECT_EQ(bareTable(), kNavy);
    platform::Bitmap roses;
    fnLoadImageFile(roses, "DB014");
    EXPECT_TRUE(CardBackBitmap.image() == roses.image());
    // The exit question now asks first.
    answer = [](const platform::MessageBoxRequest&) { return platform::IdCancel; };
    w.close();
    EXPECT_EQ(boxes, std::vector<std::string>{"Exit Quillbee?"});
    EXPECT_FALSE(w.isClosing());
}

// The promotion button takes a click anywhere on its caption, whichever of its texts it shows:
// a click in the middle, handed out by the window as a player's would be, opens the upgrade
// dialog.
TEST_F(DialogsInMainWindowTest, ThePromotionButtonOpensTheUpgradeFromTheMiddleOfItsCaption) {
    writeSetting("Parameters", "Run_Exe", "9");
    writeSetting("Preference", "News_Question", "N");
    TfrmMain& w = createWindow();
    w.show();
    w.m_AppActivate();
    for (int pair = 1; pair <= 11; ++pair) {
        SCOPED_TRACE(pair);
        // The caption is chosen by this setting, so it is written before the dialog is built. Each
        // of the eleven values gets a new dialog.
        writeSetting("Parameters", "Freeware_Desc", std::to_string(pair));
        openGame = std::make_unique<TfrmOpenGame>();
        // The global pointer has to follow, because the assignment above destroyed the previous
        // dialog.
        frmOpenGame = openGame.get();
        TfrmOpenGame& form = *openGame;
        form.show();
        ASSERT_TRUE(form.btnFreeware->isVisible());
        EXPECT_FALSE(
            QRect(form.btnFreeware->mapTo(&form, QPoint(0, 0)), form.btnFreeware->size())
                .intersects(QRect(form.btnOK->mapTo(&form, QPoint(0, 0)), form.btnOK->size())))
            << "the button keeps clear of OK";
        const QPoint middle = form.btnFreeware->mapTo(&form, form.btnFreeware->rect().center());
        // The click's own events run before the dialog opens: the answer waits for it.
        std::string shown;
        // This local timer hides the fixture's answer for message boxes. With an interval of 0 it
        // fires on each pass of the event loop, including the one the modal dialog runs, and
        // closes that dialog. Without it the click below would not return.
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            if (QWidget* dialog = QApplication::activeModalWidget()) {
                shown = dialog->windowTitle().toStdString();
                dialog->close();
            }
        });
        answer.start(0);
        // Sent to the window and not to the button, so Qt itself finds the widget under the point.
        // Anything lying over the caption would take the click and leave shown empty.
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, middle);
        answer.stop();
        EXPECT_EQ(shown, "Upgrade to Veltrano 2000") << form.btnFreeware->text().toStdString();
        form.hide();
    }
}

TEST_F(DialogsInMainWindowTest, AWonGameBringsTheGameSelectionBackUnlessAClosePends) {
    TfrmMain& w = startWith(87);
    // Sets the score to the value in the game's rules that counts as won, so fnEndGame() takes the
    // winning path.
    fnSetSetting(Setting::Score, std::to_string(GameRules[43]));
    // startWith() has already counted its own dialog, so the count starts again from 0.
    dialogsShown = 0;
    choose(87);
    EXPECT_TRUE(fnEndGame());
    EXPECT_EQ(dialogsShown, 1);
    EXPECT_EQ(fnGetGameFlag(kFlagGameInProgress), 1);

    // A close asked for while the animation runs stops it and waits for the end of the game.
    writeSetting("Preference", "Winning_Animations_Time", "30");
    fnSetSetting(Setting::Score, std::to_string(GameRules[43]));
    dialogsShown = 0;
    bool runningAtClose = false;
    // The sound "Won" marks the moment to ask for the close. Other sounds are ignored.
    onSound = [&](const std::string& sound) {
        if (sound != "Won")
            return;
        // Queued, so the close does not run inside the sound callback but later, when the
        // animation lets events through.
        QMetaObject::invokeMethod(
            &w,
            [&] {
                // Records that the animation was really running; otherwise the test could pass
                // with a close that came too late.
                runningAtClose = fnGetGameFlag(kFlagWinAnimation) == 1;
                w.close();
            },
            Qt::QueuedConnection);
    };
    EXPECT_TRUE(fnEndGame());
    EXPECT_TRUE(runningAtClose);
    // The handler of choose(87) is still installed and would have counted a game selection, so 0
    // proves that none was opened.
    EXPECT_EQ(dialogsShown, 0);
    EXPECT_EQ(MainGame->CloseAfterAnimation, 1);
    EXPECT_FALSE(w.isClosing()) << "deferred until the end of the game has returned";
    // The postponed close waits in the event queue and is carried out here, after fnEndGame() has
    // returned.
    QApplication::processEvents();
    EXPECT_TRUE(w.isClosing());
}

} // namespace
