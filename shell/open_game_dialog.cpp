/*
 * Lets the player pick a game from a tree of categories, with a description and a preview of the
 * selected one. FormCreate prepares the sorted game keys, icons and word lists; FormShow then
 * fills the remembered category, and other categories are filled when first selected or expanded.
 * A selection change runs from trvGamesChange through ShowGameDescription to ShowGamePreview.
 * Nodes carry a code that steers nearly everything: zero or more is a game number, a negative one
 * is a category or no node. btnOKClick saves the choice and sets Chosen, and closing by OK or
 * Cancel passes through done to FormClose.
 */
#include "shell/open_game_dialog.h"

#include "engine/game_life.h"
#include "engine/game_rules.h"
#include "engine/gradient.h"
#include "engine/main_game.h"
#include "engine/settings_file.h"
#include "engine/settings_record.h"
#include "engine/shared_state.h"
#include "engine/utilities.h"
#include "shell/dialog_widgets.h"
#include "shell/edition_texts.h"
#include "shell/help.h"
#include "shell/main_window.h"
#include "view/card_drawing.h"
#include "view/card_images.h"
#include "view/shared_bitmaps.h"
#include "view/table_window.h"

#include "platform/colors.h"
#include "platform/ini_file.h"
#include "platform/qt_text.h"
#include "platform/screen_cursor.h"
#include "platform/string_table.h"
#include "platform/ticks.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <cctype>
#include <optional>

TfrmOpenGame* frmOpenGame = nullptr;

namespace {

using platform::Bitmap;
using platform::toQString;

constexpr int kNodeCodeRole = Qt::UserRole;
constexpr int kStringBase = 20000;
constexpr int kPromotionPairs = 11;
constexpr int kHelpTopic = 1000;
constexpr int kValuePoints = 8;

// The row numbers of the game data read for the description, in the order of its values.
enum DescriptionValue {
    dvGameTime,
    dvDifficulty,
    dvChance,
    dvChanceA,
    dvChanceB,
    dvCards,
    dvRedeals,
    dvSkill,
};
// Each position pairs with the enumerator of the same number: dvCards is 5 and so reads row 284,
// dvRedeals is 6 and reads row 13. Insert or move a row only together with its enumerator. No
// enumerator refers to the closing -1.
const GameRuleRows kDescriptionRows = {364, 365, 367, 368, 369, 284, 13, 366, -1};

// The four picture tables run in the same order as the word lists set in FormCreate, because one
// class value indexes both: difficulty 2 shows "Hard" beside PROG_DIFF_HARD.
const char* const kGameTimePictures[] = {"PROG_TIME_LONG", "PROG_TIME_MEDIUM", "PROG_TIME_QUICK"};
const char* const kDifficultyPictures[] = {"PROG_DIFF_EASY", "PROG_DIFF_MEDIUM", "PROG_DIFF_HARD"};
const char* const kChancePictures[] = {"PROG_CHAN_VERYHIGH", "PROG_CHAN_HIGH", "PROG_CHAN_MEDIUM",
                                       "PROG_CHAN_LOW", "PROG_CHAN_VERYLOW"};
const char* const kSkillPictures[] = {"PROG_SKILL_DIFFICULT", "PROG_SKILL_MOSTLYSKILL",
                                      "PROG_SKILL_MODERATE", "PROG_SKILL_MOSTLYCHANCE",
                                      "PROG_SKILL_CHANCEONLY"};

// A setting that holds no number gives -1, which matches no game node and which FormClose takes as
// "no game chosen".
int currentGame() {
    return strToIntDef(fnGetSetting(Setting::Game), -1);
}

// The word of a class value, "-" for a value outside the list.
std::string wordOf(const StringList& words, int value) {
    return value >= 0 && value < static_cast<int>(words.size()) ? words[static_cast<size_t>(value)]
                                                                : std::string("-");
}

// The rating picture of a class value; no picture for a value outside the list.
template <size_t N> void showRating(PictureBox* box, const char* const (&names)[N], int value) {
    box->picture = Bitmap();
    if (value >= 0 && value < static_cast<int>(N))
        fnLoadResourceBitmap(box->picture, names[value]);
    box->update();
}

// A description value, in a smaller font when the game data gives one too long for its label.
void setValue(QLabel* label, const QString& text) {
    setTextFittingWidth(label, text, kValuePoints);
}

// Compares byte by byte. The unsigned char parameters matter: std::tolower is undefined for
// negative values, which a plain char above 127 can become.
bool lessWithoutCase(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(
        a.begin(), a.end(), b.begin(), b.end(),
        [](unsigned char x, unsigned char y) { return std::tolower(x) < std::tolower(y); });
}

} // namespace

// A null node counts as -1, so callers can pass currentItem() directly and treat "nothing
// selected" like a category.
int nodeCode(const QTreeWidgetItem* node) {
    return node ? node->data(0, kNodeCodeRole).toInt() : -1;
}

// The node has no parent yet, so it belongs to the caller until it is added to the tree or to
// another node.
QTreeWidgetItem* TfrmOpenGame::newNode(const std::string& text, int code) {
    auto* node = new QTreeWidgetItem(QStringList{toQString(text)});
    node->setData(0, kNodeCodeRole, code);
    // The tree is narrower than the longest names: the whole name shows as the node's tip.
    node->setToolTip(0, node->text(0));
    return node;
}

void TfrmOpenGame::FormCreate() {
    Chosen = false;
    fnTileBitmap(imgShareware->picture, imgShareware->width(), imgShareware->height(), "",
                 imgSharewareSource->picture);
    // trvGamesChange returns at once while the tree is disabled. That keeps selection changes
    // during the set-up from filling categories or drawing descriptions; FormShow enables the tree
    // again.
    trvGames->setEnabled(false);
    lblDesc1->setText(toQString(fnExpandPlaceholders(platform::fromQString(lblDesc1->text()))));
    lblDesc2->setText(toQString(fnExpandPlaceholders(platform::fromQString(lblDesc2->text()))));
    GameKeyList.clear();

    if (!MainGame || MainGame->CollectionEdition != 1) {
        for (QWidget* control :
             {static_cast<QWidget*>(btnStatistics), static_cast<QWidget*>(btnOpen),
              static_cast<QWidget*>(btnDemo), static_cast<QWidget*>(lblPlayers),
              static_cast<QWidget*>(cboPlayers)})
            control->hide();
        // OK moves to end 5 pixels left of Cancel: with Cancel at 400 and an OK button 80 wide, it
        // lands at 315.
        btnOK->move(btnCancel->x() - btnOK->width() - 5, btnOK->y());
        int deleted = 0;
        // Deleting a top-level item moves the next one into its index, so i advances only when the
        // node is kept. The loop ends early once both categories are gone.
        for (int i = 0; i < trvGames->topLevelItemCount() && deleted < 2;) {
            QTreeWidgetItem* node = trvGames->topLevelItem(i);
            const int code = nodeCode(node);
            if (code == category::kFavoriteGames || code == category::kFoldersList) {
                delete node;
                ++deleted;
            } else {
                ++i;
            }
        }
    } else if (QTreeWidgetItem* newGames = findNode(category::kNewGames)) {
        newGames->setText(0, newGames->text(0) + " (vers.4.3)");
    }
    // findNode gives null for a category the tree does not have, and deleting null does nothing.
    for (int code : {category::kSelectedGames, category::kGameType, category::kNewGames})
        delete findNode(code);

    imgGame->picture.setSize(imgGame->width(), imgGame->height());
    // The gradient is drawn once into PreviewBackdrop, at the size of imgGame, and copied by
    // drawBackdrop for later previews instead of being computed again.
    PreviewBackdrop.setSize(imgGame->width(), imgGame->height());
    fnFillGradient(PreviewBackdrop,
                   {0, 0, PreviewBackdrop.width() + 1, PreviewBackdrop.height() + 1},
                   platform::clGreen, platform::clBlack);

    // Word positions are the class values of the game data. Keep their order in step with the
    // picture tables above, or the word and the picture of a rating will disagree.
    GameTimeWords = {"Long", "Medium", "Quick"};
    DifficultyWords = {"Easy", "Medium", "Hard"};
    ChanceWords = {"Very high", "High", "Medium", "Low", "Very low"};
    SkillWords = {"Difficult", "Mostly skill", "Moderate", "Mostly chance", "Chance only"};

    {
        const SettingsFile settings;
        const int treeNum = settings.readInteger("Preference", "Game_TreeNum", category::kAllGames);
        // Negative values are category codes and are kept. Anything else becomes 0, for which
        // FillCategoryNode returns without filling, so the dialog then opens with no category
        // unfolded.
        CategoryToOpen = treeNum < 0 ? treeNum : 0;
        chkPreview->setChecked(settings.readString("Preference", "Open_Preview_Game", "Y") == "Y");
    }
    if (!MainGame || MainGame->CollectionEdition != 1)
        loadPromotionButton();

    // Pairs of game type and position in ImageList1. Type 12 has its icon at 25 and type 18 at 36,
    // counted from zero, so a change to the order in fillImageList must be repeated here.
    TypeIcons = {{{12, 25},
                  {2, 11},
                  {11, 12},
                  {3, 13},
                  {4, 14},
                  {5, 15},
                  {6, 16},
                  {13, 34},
                  {7, 17},
                  {8, 18},
                  {9, 19},
                  {10, 20},
                  {14, 30},
                  {15, 31},
                  {16, 32},
                  {17, 33},
                  {18, 36},
                  {0, 0}}};
    // Both lists must be ready before the first FillCategoryNode call, which reads the keys and
    // sets icons by index. The icon of the "all games" node below needs the images too.
    fillGameKeyList();
    fillImageList();
    if (QTreeWidgetItem* allGames = findNode(category::kAllGames))
        setIcon(allGames, 0, 1);

    pnlFreeware->show();
}

// From the ninth start on, the promotion button shows the next of its eleven texts at each
// start. The settings file only remembers which comes next, so a failed write is let go.
void TfrmOpenGame::loadPromotionButton() {
    platform::IniFile settings(settingsFilePath());
    if (settings.readInteger("Parameters", "Run_Exe", 1) < 9)
        return;
    btnFreeware->show();
    int pair = settings.readInteger("Parameters", "Freeware_Desc", 1);
    if (pair < 1 || pair > kPromotionPairs) {
        pair = 1;
        settings.writeInteger("Parameters", "Freeware_Desc", 1);
    } else {
        settings.writeInteger("Parameters", "Freeware_Desc", pair + 1);
    }
    // The string table holds the texts of our base alone: any other Language value falls
    // back to it.
    const int base = kStringBase;
    // Every pair takes two neighbouring strings, the caption first and the tip second. Pair 1 uses
    // 29901 and 29902, pair 11 uses 29921 and 29922.
    const QString caption =
        toQString(fnExpandPlaceholders(platform::loadString(base + 9900 + 2 * pair - 1)));
    btnFreeware->setText(caption);
    btnFreeware->setToolTip(
        toQString(fnExpandPlaceholders(platform::loadString(base + 9900 + 2 * pair))));
    // The caption is measured in the main window's font when there is one, else in this dialog's.
    // A caption 160 pixels wide makes a button of 200.
    const QWidget* owner = frmMain ? static_cast<const QWidget*>(frmMain) : this;
    btnFreeware->resize(owner->fontMetrics().horizontalAdvance(caption) + 40,
                        btnFreeware->height());
    fnPlaceTimeScorePanels();
}

// Turns each game line into a key of fixed columns: name in 1-50, type in 51-53, game number in
// 54-56 and the new-game mark in 57. FillCategoryNode cuts the keys at these same columns, so both
// must change together. Without a game list the keys stay empty.
void TfrmOpenGame::fillGameKeyList() {
    GameKeyList.clear();
    if (!MainGame || !MainGame->GameList)
        return;
    for (const std::string& line : *MainGame->GameList) {
        // The added blanks let a short line still yield full-width pieces; a piece cut short would
        // shift the columns behind it.
        const std::string padded = line + fnSpaceString(50);
        GameKeyList.push_back(fnFitWidth(copyText(padded, 11, 50), 50) + copyText(padded, 1, 3) +
                              copyText(padded, 5, 3) + copyText(padded, 10, 1));
    }
    // The name leads the key, so this orders by name without regard to case; equal names fall back
    // on type and number. Stable sorting keeps keys that compare equal in the order of the game
    // list.
    std::stable_sort(GameKeyList.begin(), GameKeyList.end(), lessWithoutCase);
}

void TfrmOpenGame::fillImageList() {
    // Positions count here, since TypeIcons and setIcon address the images by index. These eleven
    // names take 0 to 10, and the category icons that follow start at 11 with category 2.
    std::vector<std::string> names = {"TREE1",   "TREE2",   "N_TREE3", "N_TREE4",
                                      "N_TREE5", "F_TREE1", "F_TREE2", "S_TREE1",
                                      "S_TREE2", "D_TREE1", "D_TREE2"};
    for (int category : {2, 11, 3, 4, 5, 6, 7, 8, 9, 10})
        names.push_back(fnGetCategoryIconName(category));
    // These fill 21 to 24. The second C_TREE2 holds a place: dropping it would move category 12
    // off index 25 and shift all the icons after it.
    for (const char* name : {"C_TREE1", "C_TREE2", "TREE5_CUSTOMIZED_GAMES", "C_TREE2"})
        names.push_back(name);
    names.push_back(fnGetCategoryIconName(12));
    for (const char* name : {"T_TREE1", "T_TREE2", "I_TREE1", "I_TREE2"})
        names.push_back(name);
    for (int category : {14, 15, 16, 17, 13})
        names.push_back(fnGetCategoryIconName(category));
    names.push_back("TREE5_ORIGINAL_TYPE");
    names.push_back(fnGetCategoryIconName(18));
    ImageList1.clear();
    for (const std::string& name : names)
        ImageList1.push_back(resourceIcon(name, platform::clMaroon));
}

// An index outside the list leaves the node's icon as it was. Equal indexes give one plain icon;
// different ones are combined, such as 0 and 1 for the "all games" node.
void TfrmOpenGame::setIcon(QTreeWidgetItem* node, int index, int selectedIndex) {
    const int count = static_cast<int>(ImageList1.size());
    if (index < 0 || index >= count || selectedIndex < 0 || selectedIndex >= count)
        return;
    node->setIcon(0, index == selectedIndex
                         ? ImageList1[static_cast<size_t>(index)]
                         : iconPair(ImageList1[static_cast<size_t>(index)],
                                    ImageList1[static_cast<size_t>(selectedIndex)]));
}

// Walks the tree from the top and returns the first match, so a code that occurs under several
// categories yields the uppermost node. Categories not filled yet hold no game nodes to find.
QTreeWidgetItem* TfrmOpenGame::findNode(int code) const {
    QTreeWidgetItemIterator it(trvGames);
    for (; *it; ++it)
        if (nodeCode(*it) == code)
            return *it;
    return nullptr;
}

void TfrmOpenGame::FormDestroy() {
    GameKeyList.clear();
    GameTimeWords.clear();
    DifficultyWords.clear();
    ChanceWords.clear();
    SkillWords.clear();
}

void TfrmOpenGame::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimized window is
    // restored. FormShow must not run again for those, as it would reset the timer state and the
    // focus.
    if (!event->spontaneous())
        FormShow();
}

void TfrmOpenGame::FormShow() {
    platform::HourglassCursor hourglass;
    // -1 means nothing is left to open. Resetting it below makes this a one-time step, so a later
    // showing of the same dialog keeps the tree as the user left it.
    if (CategoryToOpen != -1) {
        if (QTreeWidgetItem* node = findNode(CategoryToOpen))
            FillCategoryNode(node, currentGame());
        CategoryToOpen = -1;
    }
    // Enabled only after the fill above, so the selection made there does not run trvGamesChange;
    // the description is drawn once by the next line instead.
    trvGames->setEnabled(true);
    ShowGameDescription(false);
    // Must follow ShowGameDescription, which sets refreshed_ for a game. Cleared here, the timer
    // notes no code until a later description has been drawn.
    refreshed_ = false;
    notedCode_ = -1;
    timShowGame->start();
    trvGames->setFocus();
}

// Fills a category on first use. A category still to be filled has a placeholder as its first
// child; once that is gone, further calls return early, so games are not added twice. The game
// equal to wanted is selected, and -1 selects nothing because game numbers below zero are skipped.
void TfrmOpenGame::FillCategoryNode(QTreeWidgetItem* node, int wanted) {
    if (!node || nodeCode(node) >= 0 || node->childCount() == 0 ||
        nodeCode(node->child(0)) != category::kPlaceholder)
        return;
    const int code = nodeCode(node);
    if (code != category::kAllGames && code != category::kNewGames)
        return;
    delete node->child(0);
    QTreeWidgetItem* chosen = nullptr;
    for (const std::string& key : GameKeyList) {
        // Column 57 is the new-game mark; the new-games category takes only keys that have "1"
        // there.
        if (code == category::kNewGames && copyText(key, 57, 1) != "1")
            continue;
        const int game = strToIntDef(copyText(key, 54, 3), -1);
        if (game < 0)
            continue; // a line without a game number names no game that can be played
        QTreeWidgetItem* child = newNode(fnTrimRightSpaces(copyText(key, 1, 50)), game);
        node->addChild(child);
        // A type without an entry in TypeIcons leaves the game without an icon, but the game is
        // still listed.
        const int type = strToIntDef(copyText(key, 51, 3), -1);
        const auto icon = std::find_if(TypeIcons.begin(), TypeIcons.end(),
                                       [type](const auto& pair) { return pair.first == type; });
        if (icon != TypeIcons.end())
            setIcon(child, icon->second, icon->second);
        // The wanted game is selected whether or not its type has an icon of its own.
        if (game == wanted && !chosen)
            chosen = child;
    }
    // Selecting waits until the loop has added all the games, so the scroll position is worked out
    // on the complete list. With no match the category stays folded.
    if (chosen) {
        node->setExpanded(true);
        trvGames->setCurrentItem(chosen);
        trvGames->scrollToItem(chosen);
    }
}

void TfrmOpenGame::trvGamesChange() {
    if (!trvGames->isEnabled())
        return;
    platform::HourglassCursor hourglass;
    // Passing -1 fills the category without moving the selection the user has just made.
    FillCategoryNode(trvGames->currentItem(), -1);
    ShowGameDescription(true);
}

void TfrmOpenGame::trvGamesExpanding(QTreeWidgetItem* node) {
    platform::HourglassCursor hourglass;
    FillCategoryNode(node, -1);
}

void TfrmOpenGame::trvGamesDblClick(QTreeWidgetItem* node) {
    // A double click counts only on the selected node, because btnOKClick works on currentItem()
    // and not on the node clicked.
    if (!node || node != trvGames->currentItem())
        return;
    const int code = nodeCode(node);
    if (code >= 0)
        btnOKClick();
    else if (code == -2 || code == category::kFavoriteGames)
        mnuRightClickFavoritesClick();
}

void TfrmOpenGame::trvGamesKeyDown(int key) {
    if (key == Qt::Key_Delete)
        mnuRightClickDeleteCustomGameClick();
}

// The key is looked at but not consumed here: the event goes on to the base class, so the tree
// still gets its arrow and letter keys.
bool TfrmOpenGame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == trvGames && event->type() == QEvent::KeyPress)
        trvGamesKeyDown(static_cast<QKeyEvent*>(event)->key());
    return QDialog::eventFilter(watched, event);
}

void TfrmOpenGame::PopupMenu1Popup() {
    // Entries from 8000 up can be deleted. With nothing selected the code is -1 and the menu item
    // is disabled.
    mnuRightClickDeleteCustomGame->setEnabled(nodeCode(trvGames->currentItem()) > 7999);
}

// Shows either the general panels, for a category or no selection, or the data of the selected
// game. It does nothing while the dialog is not visible. busy asks for an hourglass; FormShow
// passes false because it already holds one.
void TfrmOpenGame::ShowGameDescription(bool busy) {
    if (!isVisible())
        return;
    std::optional<platform::HourglassCursor> hourglass;
    if (busy)
        hourglass.emplace();
    QTreeWidgetItem* node = trvGames->currentItem();
    const int code = node ? nodeCode(node) : -1;
    if (code < 0) {
        setBackgroundColour(ScrollBox1, Qt::white);
        imgShareware->hide();
        imgFreeware->show();
        pnlDesc1->show();
        pnlDesc2->show();
        pnlDescGame->hide();
        // Without a game there is nothing to play, explain or preview, so these controls stay off
        // until the game branch below turns them on again.
        for (QWidget* control :
             {static_cast<QWidget*>(chkPreview), static_cast<QWidget*>(btnOK),
              static_cast<QWidget*>(btnRules), static_cast<QWidget*>(btnStatistics)})
            control->setEnabled(false);
        return;
    }
    pnlDesc1->hide();
    pnlDesc2->hide();
    pnlDescGame->show();
    setTextFittingWidth(lblGameName, node->text(0), 11);
    const GameRuleRows values = fnReadGameRuleValues(code, kDescriptionRows);
    const int cards = values[dvCards];
    // The data holds the number of cards, and the label shows packs of 52: 104 cards give 2. A
    // negative count gives "-".
    setValue(lblDecks, cards >= 0 ? QString::number(cards / 52) : QStringLiteral("-"));
    setValue(lblGameTime, toQString(wordOf(GameTimeWords, values[dvGameTime])));
    setValue(lblDiffRules, toQString(wordOf(DifficultyWords, values[dvDifficulty])));
    setValue(lblSkill, toQString(wordOf(SkillWords, values[dvSkill])));
    std::string chance = wordOf(ChanceWords, values[dvChance]);
    const int chanceA = values[dvChanceA];
    const int chanceB = values[dvChanceB];
    // The odds are added only when both numbers are usable and the class is known: 1 and 30 with
    // class 3 read "Low (about 1 in 30)".
    if (chanceB > 0 && chanceA >= 0 && chance != "-")
        chance += " (about " + std::to_string(chanceA) + " in " + std::to_string(chanceB) + ")";
    setValue(lblDiffWin, toQString(chance));
    showRating(imgGameTime, kGameTimePictures, values[dvGameTime]);
    showRating(imgDifficult, kDifficultyPictures, values[dvDifficulty]);
    showRating(imgWinning, kChancePictures, values[dvChance]);
    showRating(imgSkill, kSkillPictures, values[dvSkill]);
    const int redeals = values[dvRedeals];
    // A positive value is shown one lower, so 3 in the data reads "2" and 1 reads "0". -1 stands
    // for no limit, and values below that give "-".
    setValue(lblRedeal, redeals == -1  ? QStringLiteral("Unlimited")
                        : redeals == 0 ? QStringLiteral("0")
                        : redeals > 0  ? QString::number(redeals - 1)
                                       : QStringLiteral("-"));
    // timShowGameTimer measures from this moment, so each game description restarts its wait.
    refreshedAt_ = platform::tickCount();
    refreshed_ = true;
    for (QWidget* control : {static_cast<QWidget*>(chkPreview), static_cast<QWidget*>(btnOK),
                             static_cast<QWidget*>(btnRules), static_cast<QWidget*>(btnStatistics)})
        control->setEnabled(true);
    ShowGamePreview(code);
}

// On displays of 256 colours or fewer a plain green takes the place of the gradient. The picture
// is redrawn completely, which also wipes the preview of the game shown before.
void TfrmOpenGame::drawBackdrop() {
    Bitmap& picture = imgGame->picture;
    picture.setSize(imgGame->width(), imgGame->height());
    if (fnDisplayColorCount() <= 256)
        picture.fillRect({0, 0, picture.width() + 1, picture.height() + 1}, platform::clGreen);
    else
        picture.draw(0, 0, PreviewBackdrop);
}

void TfrmOpenGame::ShowGamePreview(int game) {
    if (!chkPreview->isChecked())
        return;
    Bitmap preview;
    fnLoadResourceBitmap(preview, "GAME" + fnIntToDigits(game, 4));
    drawBackdrop();
    // A preview the resource library lacks leaves the backdrop alone.
    if (!preview.isEmpty()) {
        Bitmap& picture = imgGame->picture;
        // Centred across and set at the top edge: a preview 120 wide in a picture of 200 starts at
        // 40. The colour of its top left pixel is taken as transparent, so that corner must show
        // background and not part of a card.
        picture.copyTransparent((picture.width() - preview.width()) / 2, 0, preview.width(),
                                preview.height(), preview, 0, 0, preview.pixel(0, 0));
    }
    imgGame->repaint();
}

void TfrmOpenGame::chkPreviewClick() {
    if (!chkPreview->isChecked()) {
        drawBackdrop();
        imgGame->repaint();
    } else if (QTreeWidgetItem* node = trvGames->currentItem()) {
        // A category's negative code can arrive here, but the check box is disabled by
        // ShowGameDescription while no game is selected.
        ShowGamePreview(nodeCode(node));
    }
}

void TfrmOpenGame::timShowGameTimer() {
    // Waits until more than 200 ticks have passed since the last description, so games merely
    // passed over while scrolling through the tree are not noted.
    if (refreshed_ && platform::tickCount() - refreshedAt_ > 200)
        notedCode_ = nodeCode(trvGames->currentItem());
}

void TfrmOpenGame::btnOKClick() {
    QTreeWidgetItem* node = trvGames->currentItem();
    const int code = node ? nodeCode(node) : -1;
    // A double click is checked beforehand, but the code is tested here as well because nothing
    // may be saved for a category or an empty selection.
    if (code < 0) {
        fnShowInfo("Open a game");
        trvGames->setFocus();
        return;
    }
    {
        // A failed write is reported once by the settings file; the choice still applies.
        SettingsFile settings;
        // The parent's code records the category the game was picked from; a node without a parent
        // is saved under "all games".
        fnSaveGameChoice(settings, code, platform::fromQString(node->text(0)),
                         node->parent() ? nodeCode(node->parent()) : category::kAllGames);
        settings.writeString("Preference", "Open_Preview_Game",
                             chkPreview->isChecked() ? "Y" : "N");
    }
    hide();
    fnRefreshMain();
    // Chosen is set before accept(), which runs done and FormClose, so it already holds when the
    // dialog reports its result. Cancelling leaves it false.
    Chosen = true;
    accept();
}

void TfrmOpenGame::btnCancelClick() {
    reject();
}

void TfrmOpenGame::keyPressEvent(QKeyEvent* event) {
    // Only a bare F1 opens the help. Other keys go to QDialog, which turns Escape into reject and
    // Enter into the default button.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        btnAiutoClick();
        return;
    }
    QDialog::keyPressEvent(event);
}

// QDialog's accept and reject both end in this virtual method, so the closing work in FormClose
// stands in one place and runs before the result is delivered.
void TfrmOpenGame::done(int result) {
    FormClose();
    QDialog::done(result);
}

void TfrmOpenGame::FormClose() {
    // The timer is started again by FormShow and has to rest while the dialog is closed. After OK,
    // the hide and refresh below repeat what btnOKClick has done; hiding a hidden window changes
    // nothing.
    timShowGame->stop();
    if (currentGame() < 0)
        fnEnableGameCommands(false);
    hide();
    fnRefreshMain();
    fnInvertSelectedCards(TableBuffer, false);
    fnInvertSelectedCards(fnWindowCanvas(), true);
}

void TfrmOpenGame::btnRulesClick() {
    QTreeWidgetItem* node = trvGames->currentItem();
    if (!node || nodeCode(node) < 0)
        fnShowInfo("Select a game");
    else
        fnShowRulesHelp(nodeCode(node));
    trvGames->setFocus();
}

void TfrmOpenGame::btnAiutoClick() {
    fnHelpCommand(HelpCommand::Context, kHelpTopic);
}

void TfrmOpenGame::btnFreewareClick() {
    if (frmMain)
        frmMain->mnuUpgradeClick();
}

void TfrmOpenGame::lblDownloadClick() {
    fnOpenURL("HTTP", platform::fromQString(lblDownload->text()));
}

void TfrmOpenGame::lblWWWClick() {
    fnOpenURL("HTTP", platform::fromQString(lblWWW->text()));
}

// Closes the dialog as cancelled if a game is in progress. Otherwise it stays open, so the player
// can still choose one.
void TfrmOpenGame::closeUnlessNoGame() {
    fnRefreshMain();
    if (fnGetGameFlag(kFlagGameInProgress))
        reject();
}

void TfrmOpenGame::btnOpenClick() {
    closeUnlessNoGame();
}

void TfrmOpenGame::BitBtn3Click() {
    // The main window's command runs first, because the test in closeUnlessNoGame must see whether
    // a game is in progress after it.
    if (frmMain)
        frmMain->mnuSelectClick();
    closeUnlessNoGame();
}
