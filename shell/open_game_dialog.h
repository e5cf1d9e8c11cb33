#pragma once
// The dialog "Open a game": the games of this edition in a tree, the chosen game's description
// with its ratings and a preview of its table, and a panel that promotes the paid collection.
// It is created once at start-up, shown modally by the Open command any number of times, and
// keeps its tree, selection and preview switch from one showing to the next. OK stores the
// choice in the settings file and raises Chosen; the main window then switches to the game.

#include "engine/text_utils.h"

#include "platform/surface.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

class ClickLabel;
class PictureBox;
class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

// The codes the tree's nodes carry: categories are negative, the placeholder child that marks
// a category not yet filled is -1, and a game node carries its game number.
namespace category {
inline constexpr int kPlaceholder = -1;
inline constexpr int kFavoriteGames = -10;
inline constexpr int kFoldersList = -20;
inline constexpr int kAllGames = -30;
inline constexpr int kSelectedGames = -2010;
inline constexpr int kGameType = -2020;
inline constexpr int kCustomizedGames = -2070;
inline constexpr int kNewGames = -2080;
inline constexpr int kOtherGroups = -2090;
} // namespace category

// The code of a node; -1 for none.
int nodeCode(const QTreeWidgetItem* node);

class TfrmOpenGame : public QDialog {
public:
    // Builds the controls and runs FormCreate; the game list must be loaded by then.
    explicit TfrmOpenGame(QWidget* parent = nullptr);
    ~TfrmOpenGame() override;

    // Left column: the tree and the promotion panel.
    QWidget* pnlSelectAGame = nullptr;
    QLabel* pnlLblSelectagame = nullptr;
    QTreeWidget* trvGames = nullptr;
    QFrame* pnlFreeware = nullptr;
    QLabel* lblDesc1 = nullptr;
    QLabel* lblDesc2 = nullptr;
    ClickLabel* lblDownload = nullptr;
    QLabel* Label8 = nullptr;
    ClickLabel* lblWWW = nullptr;
    // Right column: the top bar, and the box with the logo or the game's description.
    QWidget* pnlPreview = nullptr;
    QWidget* pnlButtonSup1 = nullptr;
    QLabel* lblPlayers = nullptr;
    QComboBox* cboPlayers = nullptr;
    QPushButton* btnStatistics = nullptr;
    QPushButton* btnRules = nullptr;
    QPushButton* btnDemo = nullptr;
    QWidget* ScrollBox1 = nullptr;
    PictureBox* imgShareware = nullptr;
    PictureBox* imgFreeware = nullptr;
    PictureBox* imgSharewareSource = nullptr;
    QWidget* pnlDesc1 = nullptr;
    QWidget* pnlDesc2 = nullptr;
    QWidget* pnlDescGame = nullptr;
    QLabel* lblGameName = nullptr;
    QCheckBox* chkPreview = nullptr;
    PictureBox* imgGame = nullptr;
    QLabel* lblDecks = nullptr;
    PictureBox* imgGameTime = nullptr;
    QLabel* lblGameTime = nullptr;
    PictureBox* imgDifficult = nullptr;
    QLabel* lblDiffRules = nullptr;
    PictureBox* imgSkill = nullptr;
    QLabel* lblSkill = nullptr;
    PictureBox* imgWinning = nullptr;
    QLabel* lblDiffWin = nullptr;
    QLabel* lblRedeal = nullptr;
    // Bottom bar.
    QWidget* pnlButton1 = nullptr;
    QPushButton* btnFreeware = nullptr;
    QWidget* pnlButton = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnOpen = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnAiuto = nullptr;

    QTimer* timShowGame = nullptr;
    // The pop-up menu of the tree; it never opens by itself in this edition.
    QMenu* PopupMenu1 = nullptr;
    QAction* mnuRightClickRules = nullptr;
    QAction* mnuRightClickStatistics = nullptr;
    QAction* mnuRightClickFavorites = nullptr;
    QAction* mnuRightClickDeleteCustomGame = nullptr;
    QMenu* mnuRightClickColorIcons = nullptr;
    // The tree icons, by the indices the tree refers to.
    std::vector<QIcon> ImageList1;

    // Set by OK; the main window reads and clears it after the dialog has closed.
    bool Chosen = false;
    // The category opened at the first showing; -1 once used.
    int CategoryToOpen = 0;
    // One key per game: the name padded to 50 characters, the type code, the game number and
    // the new-game flag; kept sorted by name without regard to case.
    StringList GameKeyList;
    StringList GameTimeWords;
    StringList DifficultyWords;
    StringList ChanceWords;
    StringList SkillWords;
    // The preview's backdrop: green at the top to black at the bottom.
    platform::Bitmap PreviewBackdrop;
    // Pairs (game type code, tree icon index).
    std::array<std::pair<int, int>, 18> TypeIcons{};

    // Handlers.
    void FormCreate();
    void FormShow();
    void FormClose();
    void FormDestroy();
    void btnOKClick();
    void btnCancelClick();
    void btnRulesClick();
    void btnAiutoClick();
    void btnFreewareClick();
    void lblDownloadClick();
    void lblWWWClick();
    void trvGamesChange();
    void trvGamesExpanding(QTreeWidgetItem* node);
    void trvGamesDblClick(QTreeWidgetItem* node);
    void trvGamesKeyDown(int key);
    void chkPreviewClick();
    void timShowGameTimer();
    void btnStatisticsClick() {}
    void mnuRightClickFavoritesClick() {}
    void mnuRightClickDeleteCustomGameClick() {}
    void PopupMenu1Popup();
    void btnOpenClick();
    void BitBtn3Click();

    // A tree node of that text and code.
    static QTreeWidgetItem* newNode(const std::string& text, int code);
    void FillCategoryNode(QTreeWidgetItem* node, int wanted);
    void ShowGameDescription(bool busy);
    void ShowGamePreview(int game);

protected:
    void showEvent(QShowEvent* event) override;
    // OK, Cancel, Escape and the close box all end here.
    void done(int result) override;
    // F1 opens the dialog's help topic, as "&?" does.
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void createTree();
    void createDescription();
    void createPopupMenu();
    void loadPromotionButton();
    void fillGameKeyList();
    void fillImageList();
    void drawBackdrop();
    void setIcon(QTreeWidgetItem* node, int index, int selectedIndex);
    QTreeWidgetItem* findNode(int code) const;
    void closeUnlessNoGame();

    std::uint32_t refreshedAt_ = 0;
    bool refreshed_ = false;
    int notedCode_ = -1;
};

// The one game selection dialog; nullptr before start-up has created it.
extern TfrmOpenGame* frmOpenGame;
