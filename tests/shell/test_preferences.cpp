/*
 * Checks what a newly created main window makes of the settings file, the screen size and the
 * program folder. Tests that need stored keys or old files write them before createWindow, because
 * the start is what reads, repairs or deletes them. They then look at the settings record, the
 * global card and pile tables and the widgets. For a second start in one test, window.reset comes
 * first, then fnFreeMainGame and fnCreateMainGame, so the window is gone before its game object is
 * replaced.
 */
#include "main_window_fixture.h"

#include "engine/pile_store.h"
#include "engine/settings_record.h"
#include "engine/shared_state.h"
#include "view/card_metrics.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

namespace {

using PreferencesTest = MainWindowFixture;

TEST_F(PreferencesTest, WithoutASettingsFileTheRecordHoldsTheDefaults) {
    TfrmMain& w = createWindow();
    // The record holds text at a fixed width per field, so game 87 reads "0087" and card back 11
    // reads "011"; comparing with "87" would fail.
    const std::pair<SettingField, const char*> fields[] = {
        {Setting::Back_Card, "011"},
        {Setting::Card, "001"},
        {Setting::Card_Size, "B"},
        {Setting::Background_bmp, "0"},
        {Setting::Background_Fixed_Col, "32768"},
        {Setting::Background_Col, "-2147483633"},
        {Setting::Background_def, "N"},
        {Setting::Customized_Background, "N"},
        {Setting::Game, "0087"},
        {Setting::Game_name, "Put-Them-In-Order (3x3 square)"},
        {Setting::Cards_Shadowed, "Y"},
        {Setting::Automatic_FaceUp, "N"},
        {Setting::Language, "20000"},
        {Setting::Speed_Move_Card, "10"},
        {Setting::UserDefault, "Player 1"},
        {Setting::ConfirmQuitGame, "Y"},
        {Setting::DoubleClick_To_Tableaus, "N"},
        {Setting::Cursor, "10"},
        {Setting::ScoringMode, "01"},
        {Setting::LowMemoryWarning, "Y"},
        {Setting::Show_ToolTips, "Y"},
    };
    for (const auto& [field, value] : fields)
        EXPECT_EQ(fnGetSetting(field), value) << "field " << field.pos;
    // The offset follows Cards_Shadowed: 9 with the default "Y", and 0 in the switches test below,
    // where "N" is stored.
    EXPECT_EQ(ShadowOffset, 9);
    // The first and the last entry together catch a table that was cut short or shifted.
    EXPECT_EQ(CardTable.front(), "CUORI_A        10011");
    EXPECT_EQ(CardTable.back(), "JOKER          41081");
    // The four groups are summed, so this fixes the total of 55 and not how it is divided among
    // them.
    EXPECT_EQ(SpecialPiles.size() + FoundationPiles.size() + TableauPiles.size() +
                  ReservePiles.size(),
              55u);
    EXPECT_FALSE(MainGame->GetGameName(87).empty());
    // Creating the window does not activate it, so the flag is still 1 here; it falls to 0 with
    // the first activation, which also deals the game.
    EXPECT_EQ(fnGetGameFlag(kFlagFirstActivation), 1);
    EXPECT_EQ(applicationHelpFile(), folder + "veltrano.hlp>proc");
    EXPECT_TRUE(w.mnuAutoPlay->isChecked());
    EXPECT_TRUE(w.tbAutoPlay1->isChecked());
    // text() keeps the ampersand that marks the shortcut letter, so it belongs to the expected
    // string.
    EXPECT_EQ(w.mnuAbout->text().toStdString(), "A&bout Quillbee...");
    EXPECT_EQ(w.mnuUpgrade->text().toStdString(), "&Upgrade to Veltrano 2000...");
    std::string marker;
    ASSERT_TRUE(platform::readFile(folder + "VELV0430.DAT", marker));
    EXPECT_EQ(marker, "Veltrano version: 04.30\r\n");
    EXPECT_TRUE(boxes.empty());
}

// Each case stores its keys, starts once and compares one field. Two rows with the same keys check
// two fields of the same start, as with Game "12", which loses both its number and its name.
TEST_F(PreferencesTest, StoredValuesAreRepairedOrKept) {
    struct Case {
        // Key and value as they stand in the file. The list must not be empty, since the failure
        // message reads its first entry.
        std::vector<std::pair<const char*, const char*>> keys;
        SettingField field;
        const char* value;
    };
    // Key and field names can differ: Cards_Animate in the file fills Cards_Shadowed in the
    // record. Accepted numbers are padded, "14" to "014", while "0" for the card back becomes
    // "001" and not the default "011". A bitmap name in Customized_Background is reduced to "Y".
    // Size "L" survives although card set 2 beside it falls back to "001", so the two are repaired
    // separately.
    const Case cases[] = {
        {{{"Card_Size", "M"}, {"Back_Card", "5"}}, Setting::Back_Card, "011"},
        {{{"Back_Card", "0"}}, Setting::Back_Card, "001"},
        {{{"Back_Card", "14"}}, Setting::Back_Card, "014"},
        // A number that names no picture would stop the program: the default instead.
        {{{"Back_Card", "7"}}, Setting::Back_Card, "011"},
        {{{"Background_Col", "0"}}, Setting::Background_Col, "-2147483633"},
        {{{"Background_bmp", ""}}, Setting::Background_bmp, "0"},
        {{{"Background_bmp", "102"}}, Setting::Background_bmp, "102"},
        {{{"Background_bmp", "999"}}, Setting::Background_bmp, "0"},
        {{{"Background_bmp", "green"}}, Setting::Background_bmp, "0"},
        {{{"Background_Def", "Y"}}, Setting::Background_def, "Y"},
        {{{"Cards_Animate", "N"}}, Setting::Cards_Shadowed, "N"},
        {{{"Automatic_FaceUp", "Y"}}, Setting::Automatic_FaceUp, "N"},
        {{{"Game", "12"}, {"Game_Name", "Twelve"}}, Setting::Game, "-001"},
        {{{"Game", "12"}, {"Game_Name", "Twelve"}}, Setting::Game_name, ""},
        {{{"Game", "9000"}}, Setting::Game, "-001"},
        {{{"Customized_Background", "mine.bmp"}}, Setting::Customized_Background, "Y"},
        {{{"UserDefault", "Ann"}}, Setting::UserDefault, "Ann"},
        // A card set or size without pictures in the resource library would show blank cards.
        {{{"Card", "3"}}, Setting::Card, "003"},
        {{{"Card", "2"}}, Setting::Card, "001"},
        {{{"Card", "-3"}}, Setting::Card, "001"},
        {{{"Card_Size", "L"}, {"Card", "2"}}, Setting::Card, "001"},
        {{{"Card_Size", "L"}, {"Card", "2"}}, Setting::Card_Size, "L"},
        {{{"Card_Size", "X"}}, Setting::Card_Size, "B"},
        {{{"Card_Size", "X"}, {"Card", "3"}}, Setting::Card, "003"},
    };
    for (const Case& c : cases) {
        // A start writes to the file too, so it is removed to keep keys of the previous case out
        // of this one.
        QFile::remove(QString::fromStdString(settingsPath()));
        for (const auto& [key, value] : c.keys)
            writeSetting("Preference", key, value);
        createWindow();
        EXPECT_EQ(fnGetSetting(c.field), c.value)
            << c.keys.front().first << "=" << c.keys.front().second;
        // The first createWindow needs no fnCreateMainGame here, but each later one does: a record
        // left from the previous case could otherwise pass for a freshly loaded one. After the
        // last case a new game object is left in place.
        window.reset();
        fnFreeMainGame();
        fnCreateMainGame();
    }
}

TEST_F(PreferencesTest, StartCounterShadowUndoAndAutoplaySwitches) {
    writeSetting("Parameters", "Run_Exe", "3");
    writeSetting("Preference", "Cards_Animate", "N");
    writeSetting("Preference", "Undo_Enabled", "2");
    TfrmMain& w = createWindow();
    // A start raises the counter by one, here from 3 to 4; the second half shows that it stays at
    // 9 and never reaches two digits.
    EXPECT_EQ(readSetting("Parameters", "Run_Exe"), "4");
    EXPECT_EQ(ShadowOffset, 0);
    // "2" switches undo and redo off, while "0" below leaves undo on, so the value is not a plain
    // yes or no.
    EXPECT_FALSE(w.mnuUndo->isEnabled());
    EXPECT_FALSE(w.tbRedo1->isEnabled());
    // The autoplay mark only: no game exists yet, so nothing may have been dealt or moved.
    EXPECT_TRUE(w.mnuAutoPlay->isChecked());
    EXPECT_EQ(fnGetGameFlag(kFlagGameInProgress), 0);
    EXPECT_TRUE(dumpPiles().empty());

    window.reset();
    fnFreeMainGame();
    fnCreateMainGame();
    writeSetting("Parameters", "Run_Exe", "9");
    writeSetting("Preference", "Undo_Enabled", "0");
    writeSetting("Preference", "AutoPlay", "N");
    TfrmMain& again = createWindow();
    EXPECT_EQ(readSetting("Parameters", "Run_Exe"), "9");
    EXPECT_TRUE(again.mnuUndo->isEnabled());
    EXPECT_FALSE(again.mnuAutoPlay->isChecked());
}

TEST_F(PreferencesTest, EditionCommandsAndTheToolbarForTheScreen) {
    TfrmMain& w = createWindow();
    // A submenu is hidden through its menuAction, which is why the two menus are listed by that
    // and not by themselves.
    for (QAction* hidden :
         {w.mnuRestartGame, w.mnuSave, w.mnuPause, w.mnuQuitGame, w.mnuStatistics->menuAction(),
          w.mnuTournament->menuAction(), w.mnuTips, w.mnuUpdate, w.mnuSeeChampions}) {
        EXPECT_FALSE(hidden->isVisible()) << hidden->text().toStdString();
        EXPECT_FALSE(hidden->isEnabled()) << hidden->text().toStdString();
    }
    for (QAction* shown : {w.mnuNew, w.mnuOpen, w.mnuEsci, w.mnuUndo, w.mnuRedo, w.mnuAutoPlay,
                           w.mnuCustomize, w.mnuRules, w.Sommario1, w.mnuNews, w.mnuAbout})
        EXPECT_TRUE(shown->isVisible()) << shown->text().toStdString();
    // isVisibleTo tells whether the panel would show if the window did, so the check does not
    // depend on the window being on screen.
    EXPECT_TRUE(w.pnl_TB_Big->isVisibleTo(&w));
    EXPECT_FALSE(w.pnl_TB_Little->isVisibleTo(&w));

    window.reset();
    fnFreeMainGame();
    fnCreateMainGame();
    // The toolbar is chosen while the window is being created, so the screen size has to be set
    // before createWindow.
    platform::setScreenSize(640, 480);
    TfrmMain& small = createWindow();
    EXPECT_FALSE(small.pnl_TB_Big->isVisibleTo(&small));
    EXPECT_TRUE(small.pnl_TB_Little->isVisibleTo(&small));
    EXPECT_FALSE(small.lblTempo2->isVisibleTo(&small));
    EXPECT_EQ(small.pnlTempo->width(), 75);
    // The score panel closes up to the narrowed time panel: 75 pixels of width and a gap of 5 put
    // it 80 to the right of the time panel's left edge.
    EXPECT_EQ(small.pnlScore->x(), small.pnlTempo->x() + 75 + 5);
    EXPECT_FALSE(small.pnl_Sep_TimeScore3->isVisibleTo(&small));
}

TEST_F(PreferencesTest, FilesOfOlderVersionsAreDeleted) {
    const char* const old[] = {"VELV0150.DAT",        "VELV0420.DAT",      "Images/GAME0000.BMP",
                               "Images/GAME0042.BMP", "Images/WB001.BMP",  "Images/WP025.BMP",
                               "Images/CB001C.BMP",   "Images/CM003S.BMP", "VELTRANO.DLL"};
    // ASSERT, because a file that was never written would pass the deletion check below.
    for (const char* name : old)
        ASSERT_TRUE(platform::writeFileAtomically(folder + name, "old"));
    // It shares the folder and the extension with the old pictures, so it shows that deletion goes
    // by name and spares the player's own files.
    ASSERT_TRUE(platform::writeFileAtomically(folder + "Images/KEEP.BMP", "mine"));
    createWindow();
    for (const char* name : old)
        EXPECT_FALSE(platform::fileExists(folder + name)) << name;
    EXPECT_TRUE(platform::fileExists(folder + "Images/KEEP.BMP"));
    // The picture of the default card back "011" must survive the clearing too, since a start
    // without it stops the program.
    EXPECT_TRUE(platform::fileExists(folder + "Images/DB011.bmp"));
}

} // namespace
