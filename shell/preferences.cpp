/*
 * Brings the main window, the settings in memory and the game list to their starting state from
 * the settings file. The loader first trims the menus and toolbar and resets the run state, then
 * reads the keys, mostly by way of tables, into text fields that the later steps read back. Values
 * that cannot be used are replaced before anything depends on them: picture names by
 * repairPictureSettings, the current game once the game list is loaded. Near the end it writes the
 * version marker and removes files of earlier versions.
 */
#include "shell/preferences.h"

#include "engine/game_life.h"
#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "engine/pile_store.h"
#include "engine/settings_file.h"
#include "engine/settings_record.h"
#include "engine/shared_state.h"
#include "engine/utilities.h"
#include "shell/advice_box.h"
#include "shell/edition_texts.h"
#include "shell/help.h"
#include "shell/main_window.h"
#include "view/card_flight.h"
#include "view/card_images.h"
#include "view/card_metrics.h"

#include "platform/display.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/resource_library.h"
#include "platform/screen_cursor.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

#include <string>

namespace {

constexpr const char* kSection = "Preference";

struct CursorName {
    int index;
    const char* name;
};
// The index is the number the Cursor preference stores; its default, 10, is the first entry here.
constexpr CursorName kCursors[] = {
    {10, "CUR_ARROW1A"},      {11, "CUR_ARROW2A"},     {12, "CUR_RIGHT_HAND1A"},
    {13, "CUR_RIGHT_HAND2A"}, {14, "CUR_LEFT_HAND1A"}, {15, "CUR_LEFT_HAND2A"},
    {20, "CUR_ARROW1B"},      {21, "CUR_ARROW2B"},     {22, "CUR_RIGHT_HAND1B"},
    {23, "CUR_RIGHT_HAND2B"}, {24, "CUR_LEFT_HAND1B"}, {25, "CUR_LEFT_HAND2B"},
};

// How a key of the preference table goes into its field.
enum class Stored { Text, Digits3, Digits4, Decimal };

struct PreferenceKey {
    const char* key;
    SettingField field;
    Stored stored;
    const char* defaultText; // for text keys
    int defaultNumber;       // for integer keys
};

// The preference keys from Back_Card to DoubleClick_To_Tableaus in reading order. Card,
// Cards_Shadowed and the fields repaired right after their key are read by hand.
const PreferenceKey kKeysBeforeCard[] = {
    {"Back_Card", Setting::Back_Card, Stored::Digits3, "", 11},
};
const PreferenceKey kKeysAfterCardSize[] = {
    {"Background_bmp", Setting::Background_bmp, Stored::Text, "", 0},
    {"Background_Fixed_Col", Setting::Background_Fixed_Col, Stored::Decimal, "", 32768},
    {"Background_Col", Setting::Background_Col, Stored::Decimal, "", -2147483633},
    {"Background_def", Setting::Background_def, Stored::Text, "N", 0},
    {"Fade_Background", Setting::Fade_Background, Stored::Text, "Y", 0},
};
// Game 87 is stored as "0087". The name is a preference of its own, so another default game means
// changing both lines.
const PreferenceKey kKeysAfterCustomized[] = {
    {"Game", Setting::Game, Stored::Digits4, "", 87},
    {"Game_name", Setting::Game_name, Stored::Text, "Put-Them-In-Order (3x3 square)", 0},
    {"Show_Time", Setting::Show_Time, Stored::Text, "Y", 0},
    {"Show_Score", Setting::Show_Score, Stored::Text, "Y", 0},
    {"Cards_Animate", Setting::Cards_Animate, Stored::Text, "Y", 0},
};
const PreferenceKey kKeysAfterShadowed[] = {
    {"Piles_TT", Setting::Piles_TT, Stored::Text, "N", 0},
    {"Automatic_FaceUp", Setting::Automatic_FaceUp, Stored::Text, "Y", 0},
    {"Deal_Animation", Setting::Deal_Animation, Stored::Text, "Y", 0},
    {"Redeal_Animation", Setting::Redeal_Animation, Stored::Text, "Y", 0},
    {"Language", Setting::Language, Stored::Decimal, "", 20000},
    {"Speed_Move_Card", Setting::Speed_Move_Card, Stored::Decimal, "", 10},
    {"StatusBar", Setting::StatusBar, Stored::Text, "N", 0},
    {"UserDefault", Setting::UserDefault, Stored::Text, "", 0},
    {"Undo_Enabled", Setting::Undo_Enabled, Stored::Text, "0", 0},
    {"ConfirmQuitGame", Setting::ConfirmQuitGame, Stored::Text, "Y", 0},
    {"ConfirmEnterHiScores", Setting::ConfirmEnterHiScores, Stored::Text, "Y", 0},
    {"Sounds_Enabled", Setting::Sounds_Enabled, Stored::Text, "Y", 0},
    {"Sounds_About", Setting::Sounds_About, Stored::Text, "Y", 0},
    {"Sounds_Autoplay", Setting::Sounds_Autoplay, Stored::Text, "Y", 0},
    {"Sounds_CardDown", Setting::Sounds_CardDown, Stored::Text, "Y", 0},
    {"Sounds_CardUp", Setting::Sounds_CardUp, Stored::Text, "Y", 0},
    {"Sounds_NewHiScores", Setting::Sounds_NewHiScores, Stored::Text, "Y", 0},
    {"Sounds_FaceUp", Setting::Sounds_FaceUp, Stored::Text, "Y", 0},
    {"Sounds_GameWon", Setting::Sounds_GameWon, Stored::Text, "Y", 0},
    {"Sounds_HiScores", Setting::Sounds_HiScores, Stored::Text, "Y", 0},
    {"Sounds_NewGame", Setting::Sounds_NewGame, Stored::Text, "Y", 0},
    {"Sounds_Pairing", Setting::Sounds_Pairing, Stored::Text, "Y", 0},
    {"Sounds_Redeal", Setting::Sounds_Redeal, Stored::Text, "Y", 0},
    {"Sounds_Redeal_Without_Animation", Setting::Sounds_Redeal_Without_Animation, Stored::Text, "Y",
     0},
    {"Sounds_Redo", Setting::Sounds_Redo, Stored::Text, "Y", 0},
    {"Sounds_Restart", Setting::Sounds_Restart, Stored::Text, "Y", 0},
    {"Sounds_Shuffle", Setting::Sounds_Shuffle, Stored::Text, "Y", 0},
    {"Sounds_Splash", Setting::Sounds_Splash, Stored::Text, "Y", 0},
    {"Sounds_Stock", Setting::Sounds_Stock, Stored::Text, "Y", 0},
    {"Sounds_Foundation", Setting::Sounds_Foundation, Stored::Text, "Y", 0},
    {"Sounds_Tableau", Setting::Sounds_Tableau, Stored::Text, "Y", 0},
    {"Sounds_Undo", Setting::Sounds_Undo, Stored::Text, "Y", 0},
    {"Random_Background", Setting::Random_Background, Stored::Text, "N", 0},
    {"Random_Card", Setting::Random_Card, Stored::Text, "N", 0},
    {"Random_Deck", Setting::Random_Deck, Stored::Text, "N", 0},
    {"VertScrollBar", Setting::VertScrollBar, Stored::Text, "Y", 0},
    {"ShowPilesSize", Setting::ShowPilesSize, Stored::Text, "N", 0},
    {"Show_Main_Popup_Menu", Setting::Show_Main_Popup_Menu, Stored::Text, "Y", 0},
    {"RightClick_To_Foundations", Setting::RightClick_To_Foundations, Stored::Text, "Y", 0},
    {"RightClick_To_Tableaus", Setting::RightClick_To_Tableaus, Stored::Text, "Y", 0},
    {"DoubleClick_To_Foundations", Setting::DoubleClick_To_Foundations, Stored::Text, "Y", 0},
    {"DoubleClick_To_Tableaus", Setting::DoubleClick_To_Tableaus, Stored::Text, "N", 0},
};

// Every field holds text, so numbers are formatted on the way in: the default 11 of Back_Card
// becomes "011" with Digits3, while Decimal keeps a number as it is, sign included. A key absent
// from the file gives the table's default.
void readKey(const SettingsFile& settings, const PreferenceKey& key) {
    std::string value;
    switch (key.stored) {
    case Stored::Text:
        value = settings.readString(kSection, key.key, key.defaultText);
        break;
    case Stored::Digits3:
        value = fnIntToDigits(settings.readInteger(kSection, key.key, key.defaultNumber), 3);
        break;
    case Stored::Digits4:
        value = fnIntToDigits(settings.readInteger(kSection, key.key, key.defaultNumber), 4);
        break;
    case Stored::Decimal:
        value = std::to_string(settings.readInteger(kSection, key.key, key.defaultNumber));
        break;
    }
    fnSetSetting(key.field, value);
}

// N is deduced from the array, so a table can gain or lose entries without a count to maintain.
template <std::size_t N>
void readKeys(const SettingsFile& settings, const PreferenceKey (&keys)[N]) {
    for (const PreferenceKey& key : keys)
        readKey(settings, key);
}

// Reads a field's text back as a number, leading zeros included: "0087" gives 87 and "-001" gives
// -1. Text that is no number gives defaultValue, which callers choose so that it falls into their
// repair case.
int settingNumber(SettingField field, int defaultValue) {
    return strToIntDef(fnTrimLeftSpaces(fnGetSetting(field)), defaultValue);
}

// The explicit disabling outlasts the hiding: a command made visible again stays disabled until it
// is enabled too. Separators have nothing to trigger and are just hidden.
void hide(QAction* item, bool disable = true) {
    item->setVisible(false);
    if (disable)
        item->setEnabled(false);
}

// Step 3 of the loader: this edition's commands and toolbar.
void setUpEdition(TfrmMain& w) {
    // Submenus are in this list through their menuAction, the entry that stands for them in the
    // parent menu.
    for (QAction* item : {w.mnuHoldAndExit,
                          w.mnuRestartGame,
                          w.mnuRandomGame,
                          w.mnuSelect,
                          w.mnuSnapshotPosition,
                          w.mnuUndoToSnapshot,
                          w.mnuGameInformation,
                          w.mnuQuitGame,
                          w.mnuSave,
                          w.mnuPlayers,
                          w.mnuPause,
                          w.mnuDemo,
                          w.mnuTournament->menuAction(),
                          w.mnuFavoriteGames,
                          w.mnuCustomizeRules,
                          w.mnuCardCounter,
                          w.mnuTips,
                          w.mnuStatistics->menuAction(),
                          w.mnuProductNews,
                          w.mnuSep31,
                          w.mnuUpdate,
                          w.mnuPublishOvrScore,
                          w.mnuSeeChampions})
        hide(item);
    for (QAction* separator : {w.mnuSep41, w.mnuSep42, w.mnuSep1, w.mnuSep2, w.mnuSep35, w.mnuSep32,
                               w.mnuSep22, w.mnuSep24, w.mnuSep25, w.mnuSep26, w.mnuSep33})
        hide(separator, false);
    for (QToolButton* button :
         {w.tbRestart, w.tbRestart1, w.tbSave, w.tbSave1, w.tbStat, w.tbStat1})
        button->hide();
    // The remaining buttons close the gaps left by the hidden ones. Only x changes, and the button
    // after a separator starts 5 pixels to its right, as in 139 and 144 or 245 and 250.
    w.tbUndo1->move(59, w.tbUndo1->y());
    w.tbRedo1->move(82, w.tbRedo1->y());
    w.tbAutoPlay1->move(113, w.tbAutoPlay1->y());
    // Width 0 makes this separator take no room while its visibility flag stays untouched.
    w.sep_tb_small_5->resize(0, w.sep_tb_small_5->height());
    w.sep_tb_small_3->move(139, w.sep_tb_small_3->y());
    w.tbRules1->move(144, w.tbRules1->y());
    w.sep_tb_small_4->move(170, w.sep_tb_small_4->y());
    w.tbExit1->move(175, w.tbExit1->y());
    w.tbUndo->move(101, w.tbUndo->y());
    w.tbRedo->move(145, w.tbRedo->y());
    w.tbAutoPlay->move(197, w.tbAutoPlay->y());
    w.sep_tb_large_3->move(245, w.sep_tb_large_3->y());
    w.tbRules->move(250, w.tbRules->y());
    w.sep_tb_large_4->move(298, w.sep_tb_large_4->y());
    w.tbExit->move(303, w.tbExit->y());
}

// Step 4: the big buttons on screens of 500 pixels and more, else the little ones with the
// time and score panels compacted.
void setUpToolbarForScreen(TfrmMain& w) {
    if (platform::screenSize().height >= 500) {
        w.pnl_TB_Big->show();
        w.pnl_TB_Little->hide();
        return;
    }
    w.pnl_TB_Big->hide();
    w.pnl_TB_Little->show();
    w.lblTempo2->hide();
    // The one-pixel shift is relative to the present position, here and for the score panel, so a
    // second call would move both up again. The time label keeps 5 pixels free at the right: 20 +
    // 50 = 70 of 75.
    w.pnlTempo->setGeometry(w.pnlTempo->x(), w.pnlTempo->y() - 1, 75, w.pnlTempo->height());
    w.lblTempo->setGeometry(20, w.lblTempo->y(), 75 - 20 - 5, w.lblTempo->height());
    // Taken after the time panel has its new width, because the score panel and the separator are
    // placed from this edge.
    const int afterTempo = w.pnlTempo->x() + w.pnlTempo->width();
    w.pnlScore->setGeometry(afterTempo + 5, w.pnlScore->y() - 1, 75, w.pnlScore->height());
    // The score starts where its caption ends and takes the rest of the panel less 5 pixels: a
    // caption ending at 25 would leave 75 - 5 - 25 = 45.
    w.lblScore->setGeometry(w.lblScore2->x() + w.lblScore2->width(), w.lblScore->y(),
                            75 - 5 - w.lblScore2->x() - w.lblScore2->width(), w.lblScore->height());
    w.pnl_Sep_TimeScore->move(afterTempo + 1, w.pnl_Sep_TimeScore->y());
    w.pnl_Sep_TimeScore2->hide();
    w.pnl_Sep_TimeScore3->hide();
}

// Step 28: this edition's lines of the game list.
void loadGameList() {
    fnRequireFile(gameDataFilePath());
    // Cleared before the read, so a file that cannot be read leaves an empty list instead of
    // earlier lines.
    MainGame->GameList->clear();
    StringList lines;
    if (!readTextLines(gameDataFilePath(), lines))
        return;
    readGameList(lines, *MainGame->GameList);
}

// Step 29: a stored game that the game list lacks leaves no current game.
void checkCurrentGame() {
    // A field that is no number counts as -1. The replacement "-001" reads back as -1 as well and
    // has four characters, like the stored game numbers; the name is emptied with it so the two
    // agree.
    const int game = settingNumber(Setting::Game, -1);
    if (MainGame->GetGameName(game).empty()) {
        fnSetSetting(Setting::Game, "-001");
        fnSetSetting(Setting::Game_name, "");
    }
}

// Writes the marker once and leaves an existing one alone. Its number must stay out of the list in
// deleteOldVersionFiles, which runs right after and would delete it again.
void writeVersionMarker() {
    const std::string path = programDir() + "VELV0430.DAT";
    if (!platform::fileExists(path))
        platform::writeFileAtomically(path, "Veltrano version: 04.30\r\n");
}

// The name is matched without regard to case, so "images/wb001.bmp" is found for
// "IMAGES/WB001.BMP" on a case-sensitive file system too. An absent file is simply passed over.
void deleteIfPresent(const std::string& name) {
    const std::string path = platform::resolveCaseInsensitive(programDir(), name);
    if (platform::fileExists(path))
        platform::deleteFile(path);
}

std::string digits(int value, int width) {
    return fnIntToDigits(value, width);
}

void deleteOldVersionFiles() {
    for (const char* version : {"0150", "0200", "0300", "0310", "0320", "0330", "0340", "0350",
                                "0360", "0370", "0400", "0410", "0420"})
        deleteIfPresent(std::string("VELV") + version + ".DAT");
    auto present = [](const std::string& name) {
        return platform::fileExists(platform::resolveCaseInsensitive(programDir(), name));
    };
    // One file stands for its whole group: when it is absent, 101 further lookups are spared at
    // each start. The two groups below work the same way.
    if (present("IMAGES/GAME0000.BMP"))
        for (int n = 0; n <= 100; ++n)
            deleteIfPresent("IMAGES/GAME" + digits(n, 4) + ".BMP");
    if (present("IMAGES/WB001.BMP"))
        for (int n = 0; n <= 25; ++n)
            for (const char* kind : {"WB", "WM", "WP"})
                deleteIfPresent(std::string("IMAGES/") + kind + digits(n, 3) + ".BMP");
    if (present("IMAGES/CB001C.BMP")) {
        for (int n = 1; n <= 5; ++n)
            for (const char* suit : {"C", "D", "H", "S"})
                deleteIfPresent("IMAGES/CB" + digits(n, 3) + suit + ".BMP");
        for (const char* size : {"CM", "CL"})
            for (const char* suit : {"C", "D", "H", "S"})
                deleteIfPresent(std::string("IMAGES/") + size + "003" + suit + ".BMP");
    }
    deleteIfPresent("VELTRANO.DLL");
}

bool imageExists(const std::string& name) {
    return platform::fileExists(imageFilePath(name));
}

// Displays with 256 colours or fewer start with set 3, the others with set 1. The number also
// serves as the fallback in repairPictureSettings.
int defaultCardSet() {
    return fnDisplayColorCount() <= 256 ? 3 : 1;
}

// Whether the resource library holds the four suit sheets of a card set at a card size.
bool cardPicturesExist(const std::string& size, const std::string& cardSet) {
    // Size "B" and set "001" give CB001H, CB001D, CB001C and CB001S; a single missing sheet
    // rejects the set.
    for (const char* suit : {"H", "D", "C", "S"})
        if (!platform::resourceImageExists("C" + size + cardSet + suit))
            return false;
    return true;
}

} // namespace

// Card, Card_Size, Back_Card and Background_bmp must be loaded before the call. The size is
// settled first because the names of the card sheets and of the back contain it: a set that lacks
// pictures at an unusable size may well have them at size B, and is then kept.
void repairPictureSettings() {
    // A size without pictures of either the chosen or the default card set is no size of ours.
    const std::string defaultSet = digits(defaultCardSet(), 3);
    if (!cardPicturesExist(fnGetSetting(Setting::Card_Size), fnGetSetting(Setting::Card)) &&
        !cardPicturesExist(fnGetSetting(Setting::Card_Size), defaultSet))
        fnSetSetting(Setting::Card_Size, "B");
    if (!cardPicturesExist(fnGetSetting(Setting::Card_Size), fnGetSetting(Setting::Card)))
        fnSetSetting(Setting::Card, defaultSet);
    // Read again, since the size may just have been replaced; with B and 011 the picture looked
    // for is "DB011".
    const std::string size = fnGetSetting(Setting::Card_Size);
    if (!imageExists("D" + size + fnGetSetting(Setting::Back_Card)))
        fnSetSetting(Setting::Back_Card, "011");
    int number = 0;
    const std::string background = fnGetSetting(Setting::Background_bmp);
    // The result is kept apart from the number because 0 is a valid choice that needs no picture,
    // so 0 alone could not tell unreadable text from it. A text "12" is looked up as "B012"; 1000
    // is out of range and becomes "0".
    const bool readable = platform::parseInteger(background, number);
    // Kinds 1 and 2 are the plain colour and the player's own picture, not numbered pictures.
    if (!readable ||
        (number != 0 && (number < 3 || number > 999 || !imageExists("B" + digits(number, 3)))))
        fnSetSetting(Setting::Background_bmp, "0");
}

// The window's controls and MainGame must exist before the call, as both are used without a check.
void fnLoadPreferences(TfrmMain& w) {
    for (QAction* item : {w.mnuAbout, w.mnuUpdate, w.mnuProductNews, w.mnuVeltranoHomePage,
                          w.mnuVeltranoontheWeb->menuAction(), w.mnuUpgrade, w.mnuSeeChampions})
        item->setText(QString::fromStdString(fnExpandPlaceholders(item->text().toStdString())));
    w.mnuSnapshotPosition->setEnabled(false);
    w.mnuUndoToSnapshot->setEnabled(false);
    QApplication::setApplicationName(QStringLiteral("Quillbee"));
    setUpEdition(w);
    setUpToolbarForScreen(w);
    for (const CursorName& cursor : kCursors)
        platform::loadScreenCursor(cursor.index, cursor.name);

    // Run state: no drag, no game, no clock, no animation; the first activation is pending.
    MainGame->DragCard = 0;
    MainGame->DragRunTop = 0;
    for (int flag : {kFlagSwallowPress, kFlagGameInProgress, kFlagGameWon, kFlagWinAnimation})
        fnSetGameFlag(flag, 0);
    PeekPos = {0, 0};
    fnSetGameFlag(kFlagFirstActivation, 1);
    fnSetGameFlag(kFlagClockRunning, 0);
    setApplicationHelpFile(programDir() + "veltrano.hlp>proc");

    // The game data file is required before anything is written, so that a program folder
    // without it is left as it was.
    fnRequireFile(gameDataFilePath());
    if (!fnDirectoryExists(programDir() + "DATA"))
        platform::createDirectory(programDir() + "DATA");
    SettingsFile settings;

    fnSetSetting(Setting::Show_ToolTips, settings.readString(kSection, "Show_ToolTips", "Y"));
    const std::string large = settings.readString(kSection, "ToolBar_Large", "N");
    const std::string flat = settings.readString(kSection, "ToolBar_Flat", "Y");
    // An exact "Y" is needed to switch either on. With no entry in the file the toolbar is small
    // and flat.
    w.SetToolbarLarge(large == "Y", false);
    w.SetToolbarFlat(flat == "Y", false);

    if (fnDisplayColorCount() <= 256)
        fnShowAdviceOnce(
            "At this time your video driver supports 256 colors or less. This program takes "
            "advantage of the 16 bit (65,536 colors) or the 24 bit (16.8 million colors) palettes "
            "or higher resolutions. \rIf your video driver allows High or True color mode "
            "settings (16 bit or 24 bit), modify your screen resolution using the Display "
            "Properties Settings in the Control Panel.",
            "Screen_Under_256_Colors", 0);

    readKeys(settings, kKeysBeforeCard);
    fnSetSetting(Setting::Card,
                 digits(settings.readInteger(kSection, "Card", defaultCardSet()), 3));
    fnSetSetting(Setting::Card_Size, settings.readString(kSection, "Card_Size", "B"));
    // Overrides the back read a few lines above, so Back_Card has to be read before this point or
    // the file's value would win.
    if (fnGetSetting(Setting::Card_Size) != "B")
        fnSetSetting(Setting::Back_Card, "011");
    readKeys(settings, kKeysAfterCardSize);
    fnSetSetting(Setting::Customized_Background,
                 settings.readString(kSection, "Customized_Background", "").empty() ? "N" : "Y");
    readKeys(settings, kKeysAfterCustomized);
    // Without an entry of its own, the shadow follows Cards_Animate, which therefore must have
    // been read already.
    fnSetSetting(
        Setting::Cards_Shadowed,
        settings.readString(kSection, "Cards_Shadowed", fnGetSetting(Setting::Cards_Animate)));
    for (const PreferenceKey& key : kKeysAfterShadowed) {
        readKey(settings, key);
        // Whatever the file or the table's default says, this field ends as "N". The key is
        // wrapped in a string because comparing two char pointers would compare addresses, not
        // text.
        if (std::string(key.key) == "Automatic_FaceUp")
            fnSetSetting(Setting::Automatic_FaceUp, "N");
    }
    fnSetSetting(Setting::LowMemoryWarning, "Y");

    // The numbered cursors were loaded from kCursors earlier, so the number can be put on the
    // widget at once.
    const int cursor = settings.readInteger(kSection, "Cursor", 10);
    platform::setWidgetCursor(w.imgSfondo, cursor);
    fnSetSetting(Setting::Cursor, std::to_string(cursor));
    fnSetSetting(Setting::ScoringMode, "01");

    // Zero and unreadable text both arrive here as 0: "000" becomes "001". The colour below is
    // treated alike and gets the same value as its table default. repairPictureSettings then
    // checks whether the chosen pictures exist.
    if (settingNumber(Setting::Back_Card, 0) == 0)
        fnSetSetting(Setting::Back_Card, "001");
    if (settingNumber(Setting::Background_Col, 0) == 0)
        fnSetSetting(Setting::Background_Col, "-2147483633");
    if (fnGetSetting(Setting::Background_bmp).empty())
        fnSetSetting(Setting::Background_bmp, "0");
    repairPictureSettings();

    fnShowTime(isSettingOn(Setting::Show_Time), false);
    fnShowScore(isSettingOn(Setting::Show_Score), false);

    // With no player stored, three are entered in the file. The field in memory was read earlier
    // and is still empty, so it is set as well.
    if (fnGetSetting(Setting::UserDefault).empty()) {
        settings.writeString(kSection, "UserDefault", "Player 1");
        settings.writeString("Users", "User001", "Player 1");
        settings.writeString("Users", "User002", "Player 2");
        settings.writeString("Users", "User003", "Player 3");
        fnSetSetting(Setting::UserDefault, "Player 1");
    }
    // Counts the starts and stops at 9: 8 is written back as 9, and from then on the file is left
    // alone.
    const int starts = settings.readInteger("Parameters", "Run_Exe", 0);
    if (starts < 9)
        settings.writeInteger("Parameters", "Run_Exe", starts + 1);
    MainGame->ScreenFitState = 2;

    // Only the check mark: no game exists yet, so no autoplay round can run.
    if (settings.readString(kSection, "AutoPlay", "Y") == "Y") {
        w.mnuAutoPlay->setChecked(true);
        w.tbAutoPlay->setChecked(true);
        w.tbAutoPlay1->setChecked(true);
    }
    fnClearSpareSettingFields();
    if (fnGetSetting(Setting::StatusBar) == "N")
        w.pnlStatusBar->hide();
    // Any text but "N" counts as shadows on and gives the offset 9.
    ShadowOffset = fnGetSetting(Setting::Cards_Shadowed) == "N" ? 0 : 9;

    fnBuildCardTable();
    fnAppendEmptyPileLines();
    // The list must be loaded before the check; against an empty list the stored game would look
    // missing and be dropped.
    loadGameList();
    checkCurrentGame();

    fnSetCardSize();
    // Undo_Enabled holds a digit, not Y or N: "2" alone turns undo off, and the default "0" leaves
    // it on.
    fnEnableUndoRedo(fnGetSetting(Setting::Undo_Enabled) != "2");
    w.bindActivation();
    platform::randomize();
    writeVersionMarker();
    deleteOldVersionFiles();

    MainGame->Warned640 = 0;
    MainGame->Warned800 = 0;
    MainGame->StockPressed = 0;
}
