// The controls of the game selection dialog as designed, before its creation handler runs.

#include "shell/open_game_dialog.h"

#include "shell/dialog_widgets.h"
#include "shell/edition_texts.h"
#include "view/card_images.h"

#include "platform/colors.h"
#include "platform/qt_text.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include <vector>

namespace {

using platform::toQString;

std::string withoutScheme(const std::string& address) {
    const size_t scheme = address.find("://");
    return scheme == std::string::npos ? address : address.substr(scheme + 3);
}

// A button glyph: its bottom-left pixel gives the see-through colour.
QIcon glyphIcon(const std::string& name) {
    platform::Bitmap glyph;
    fnLoadResourceBitmap(glyph, name);
    return QIcon(transparentPixmap(glyph, glyph.pixel(0, glyph.height() - 1)));
}

// The placeholder child gives an otherwise empty category its expand arrow, so that itemExpanded
// can fire and reach trvGamesExpanding. A node made with a null parent belongs to nobody until the
// caller puts it into the tree.
QTreeWidgetItem* addCategory(QTreeWidgetItem* parent, const std::string& text, int code,
                             const char* placeholder = "nil") {
    QTreeWidgetItem* node = TfrmOpenGame::newNode(text, code);
    node->addChild(TfrmOpenGame::newNode(placeholder, category::kPlaceholder));
    if (parent)
        parent->addChild(node);
    return node;
}

} // namespace

// The small font is set before createControls because the children inherit it, and because that
// method reads point sizes back from them as the starting size for texts that must fit. FormCreate
// comes last, when the controls exist.
TfrmOpenGame::TfrmOpenGame(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Open a game");
    // Naming the flags one by one leaves out the context-help button that some Qt versions give a
    // dialog by default.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    // The fixed size is the sum of the areas laid out in createControls: 194 + 338 = 532 across,
    // 344 + 32 = 376 down. A change to one of those areas has to be carried into this line.
    setFixedSize(532, 376);
    QFont small = font();
    small.setPointSize(8);
    setFont(small);
    createControls();
    FormCreate();
}

// FormDestroy runs while the child controls still exist, since Qt deletes them later, in the base
// class destructor. The global pointer is cleared just when it points to this dialog.
TfrmOpenGame::~TfrmOpenGame() {
    FormDestroy();
    if (frmOpenGame == this)
        frmOpenGame = nullptr;
}

// Places the controls at fixed pixel positions, each relative to its own parent panel. Qt deletes
// them with the dialog through those parents. The signals are connected at the end, once the
// buttons, the check box from createDescription and the timer exist.
void TfrmOpenGame::createControls() {
    pnlSelectAGame = new QWidget(this);
    pnlSelectAGame->setGeometry(0, 0, 194, 344);
    pnlLblSelectagame = plainLabel("Select a game:", pnlSelectAGame);
    pnlLblSelectagame->setGeometry(0, 0, 194, 21);
    pnlLblSelectagame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    pnlLblSelectagame->setIndent(4);
    createTree();

    pnlFreeware = new QFrame(pnlSelectAGame);
    // The tree above ends at 23 + 159 = 182, so the panel begins one pixel below it.
    pnlFreeware->setGeometry(0, 183, 194, 162);
    pnlFreeware->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pnlFreeware->setLineWidth(2);
    setBackgroundColour(pnlFreeware, Qt::black);
    pnlFreeware->hide();
    QPalette white = pnlFreeware->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    lblDesc1 = plainLabel("Il you are interested to get more games and features, try "
                          "[Program_sw], the high quality and most complete solitaire software "
                          "available.",
                          pnlFreeware);
    lblDesc1->setGeometry(7, 6, 180, 65);
    lblDesc2 = plainLabel("To download a FREE copy of [Program_sw] click here:", pnlFreeware);
    lblDesc2->setGeometry(7, 72, 180, 30);
    Label8 = plainLabel("For more information:", pnlFreeware);
    Label8->setGeometry(7, 122, 180, 14);
    for (QLabel* label : {lblDesc1, lblDesc2, Label8}) {
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setPalette(white);
    }
    QFont bold = lblDesc2->font();
    bold.setBold(true);
    lblDesc2->setFont(bold);
    // Copied from the white palette, so the links differ from the other labels of the panel in
    // text colour alone.
    QPalette yellow = white;
    yellow.setColor(QPalette::WindowText, Qt::yellow);
    // The links run to the panel's inner edge; an address too long for that gets a smaller font.
    lblDownload = new ClickLabel("", pnlFreeware);
    lblDownload->setGeometry(7, 104, 184, 14);
    lblDownload->onClick = [this] { lblDownloadClick(); };
    lblWWW = new ClickLabel("", pnlFreeware);
    lblWWW->setGeometry(7, 138, 184, 14);
    lblWWW->onClick = [this] { lblWWWClick(); };
    for (QLabel* link : {static_cast<QLabel*>(lblDownload), static_cast<QLabel*>(lblWWW)}) {
        QFont underlined = link->font();
        underlined.setUnderline(true);
        link->setFont(underlined);
        link->setPalette(yellow);
    }
    // Read once, before either text is fitted, so that a smaller font chosen for the longer
    // download address does not become the starting size of the other link.
    const int linkPoints = lblDownload->font().pointSize();
    setTextFittingWidth(lblDownload,
                        toQString(withoutScheme(weblinks::kCollectionSite) + "/download.htm"),
                        linkPoints);
    setTextFittingWidth(lblWWW, toQString(withoutScheme(weblinks::kCollectionSite)), linkPoints);

    pnlPreview = new QWidget(this);
    pnlPreview->setGeometry(194, 0, 338, 344);
    pnlButtonSup1 = new QWidget(pnlPreview);
    pnlButtonSup1->setGeometry(0, 0, 338, 33);
    lblPlayers = plainLabel("Pla&yer:", pnlButtonSup1);
    lblPlayers->setTextFormat(Qt::AutoText);
    lblPlayers->setGeometry(6, 9, 40, 16);
    cboPlayers = new QComboBox(pnlButtonSup1);
    cboPlayers->setGeometry(48, 5, 120, 22);
    // The buddy gives the ampersand in "Pla&yer:" its effect: Alt+Y moves the focus to the player
    // list.
    lblPlayers->setBuddy(cboPlayers);
    btnStatistics = new QPushButton("Statistics", pnlButtonSup1);
    btnStatistics->setGeometry(172, 5, 79, 23);
    btnDemo = new QPushButton("Demo", pnlButtonSup1);
    // Demo has the same rectangle as Statistics and, being created later, lies over it whenever
    // both are visible.
    btnDemo->setGeometry(172, 5, 79, 23);
    btnRules = new QPushButton("Rules", pnlButtonSup1);
    // This gives x = 253, two pixels after the neighbouring button's end at 172 + 79 = 251, and
    // leaves a margin of 6 at the right.
    btnRules->setGeometry(338 - 79 - 6, 5, 79, 23);

    ScrollBox1 = new QWidget(pnlPreview);
    ScrollBox1->setGeometry(6, 33, 326, 312 - 4);
    setBackgroundColour(ScrollBox1, Qt::white);
    imgShareware = new PictureBox(ScrollBox1);
    imgShareware->setGeometry(0, 0, 326, 308);
    imgShareware->hide();
    // This box gets no geometry and is hidden; here it merely receives the tile bitmap loaded
    // below.
    imgSharewareSource = new PictureBox(ScrollBox1);
    imgSharewareSource->hide();
    imgFreeware = new PictureBox(ScrollBox1);
    imgFreeware->setGeometry(72, 25, 177, 48);
    imgFreeware->transparent = true;
    fnLoadResourceBitmap(imgSharewareSource->picture, "OPEN_SHAREWARE_TILE");
    fnLoadResourceBitmap(imgFreeware->picture, "OPEN_FREEWARE_LOGO");
    pnlDesc1 = new QWidget(ScrollBox1);
    pnlDesc1->setGeometry(10, 90, 306, 100);
    pnlDesc2 = new QWidget(ScrollBox1);
    pnlDesc2->setGeometry(10, 196, 306, 100);
    for (QWidget* panel : {pnlDesc1, pnlDesc2}) {
        setBackgroundColour(panel, Qt::white);
        panel->hide();
    }
    createDescription();

    pnlButton1 = new QWidget(this);
    pnlButton1->setGeometry(0, 344, 532, 32);
    btnFreeware = new QPushButton(pnlButton1);
    btnFreeware->setGeometry(6, 6, 150, 23);
    btnFreeware->setFocusPolicy(Qt::NoFocus);
    btnFreeware->setIcon(glyphIcon("OPEN_PROMOTION_GLYPH"));
    btnFreeware->hide();
    pnlButton = new QWidget(pnlButton1);
    // The buttons in this panel are placed relative to its left edge at 32, so OK at 116 stands at
    // 148 in the dialog.
    pnlButton->setGeometry(532 - 500, 0, 500, 32);
    btnOK = new QPushButton("OK", pnlButton);
    btnOK->setGeometry(116, 6, 89, 23);
    // Enter presses OK unless a focused button or another control takes the key first.
    btnOK->setDefault(true);
    btnOpen = new QPushButton("Open a sa&ved game...", pnlButton);
    btnOpen->setGeometry(211, 6, 95, 23);
    btnCancel = new QPushButton("Cancel", pnlButton);
    btnCancel->setGeometry(311, 6, 89, 23);
    btnAiuto = new QPushButton("&?", pnlButton);
    btnAiuto->setGeometry(406, 6, 89, 23);
    // The button panel reaches over the promotion button: that button must lie on top to
    // take the clicks on its caption.
    btnFreeware->raise();

    timShowGame = new QTimer(this);
    // Sets the interval without starting the timer. It is not single-shot: once started, it fires
    // every two seconds until it is stopped.
    timShowGame->setInterval(2000);
    createPopupMenu();

    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
    connect(btnRules, &QPushButton::clicked, this, [this] { btnRulesClick(); });
    connect(btnAiuto, &QPushButton::clicked, this, [this] { btnAiutoClick(); });
    connect(btnFreeware, &QPushButton::clicked, this, [this] { btnFreewareClick(); });
    connect(btnStatistics, &QPushButton::clicked, this, [this] { btnStatisticsClick(); });
    connect(btnOpen, &QPushButton::clicked, this, [this] { btnOpenClick(); });
    // The clicked signal comes from the user alone; a setChecked call in code does not run
    // chkPreviewClick.
    connect(chkPreview, &QCheckBox::clicked, this, [this] { chkPreviewClick(); });
    connect(timShowGame, &QTimer::timeout, this, [this] { timShowGameTimer(); });
}

// Builds the category nodes first and connects the signals last, so filling the tree cannot reach
// handlers that expect a finished dialog.
void TfrmOpenGame::createTree() {
    trvGames = new QTreeWidget(pnlSelectAGame);
    trvGames->setGeometry(0, 23, 194, 159);
    trvGames->setHeaderHidden(true);
    trvGames->setIndentation(19);
    trvGames->setEditTriggers(QAbstractItemView::NoEditTriggers);
    trvGames->setIconSize(QSize(16, 16));
    // With this policy the tree shows no menu of its own on a right click; the event is left to
    // its parent.
    trvGames->setContextMenuPolicy(Qt::NoContextMenu);
    QPalette palette = trvGames->palette();
    palette.setColor(QPalette::Base, Qt::white);
    // The selection stays visible when the tree has no focus.
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    trvGames->setPalette(palette);
    // From here on the dialog's eventFilter sees the tree's events before the tree does.
    trvGames->installEventFilter(this);

    // The categories as designed; creation keeps those of this edition.
    QTreeWidgetItem* favorites = addCategory(nullptr, "Favorite games", category::kFavoriteGames);
    // This node gets no placeholder, as its five subcategories are added right here and nothing is
    // left to fill in on expansion.
    QTreeWidgetItem* folders = newNode("Folders list", category::kFoldersList);
    addCategory(folders, "Selected games", category::kSelectedGames);
    addCategory(folders, "Customized games", category::kCustomizedGames);
    addCategory(folders, "Game Type", category::kGameType);
    addCategory(folders, "Others Groups", category::kOtherGroups);
    addCategory(folders, "New games", category::kNewGames, "Nil");
    QTreeWidgetItem* allGames =
        addCategory(nullptr, "All games (alphabetically)", category::kAllGames);
    // The tree takes ownership of the three nodes and of everything below them.
    trvGames->addTopLevelItems({favorites, folders, allGames});

    connect(trvGames, &QTreeWidget::currentItemChanged, this, [this] { trvGamesChange(); });
    connect(trvGames, &QTreeWidget::itemExpanded, this,
            [this](QTreeWidgetItem* node) { trvGamesExpanding(node); });
    // Only a double click on a node reaches the handler: one on empty space chooses nothing.
    connect(trvGames, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* node) { trvGamesDblClick(node); });
}

// Fills the whole of ScrollBox1, 326 by 308, with one panel that starts hidden and lies over the
// logo boxes created earlier when it is shown.
void TfrmOpenGame::createDescription() {
    pnlDescGame = new QWidget(ScrollBox1);
    pnlDescGame->setGeometry(0, 0, 326, 308);
    setBackgroundColour(pnlDescGame, Qt::white);
    lblGameName = plainLabel("", pnlDescGame);
    lblGameName->setGeometry(12, 7, 229, 18);
    QFont title = lblGameName->font();
    title.setBold(true);
    title.setPointSize(11);
    lblGameName->setFont(title);
    chkPreview = new QCheckBox("&Preview", pnlDescGame);
    chkPreview->setGeometry(246, 7, 75, 17);
    chkPreview->setChecked(true);
    imgGame = new PictureBox(pnlDescGame);
    imgGame->setGeometry(10, 27, 300, 185);
    imgGame->stretch = true;

    struct Row {
        int y;
        const char* caption;
        PictureBox** picture;
        QLabel** value;
    };
    // The rows hold the addresses of the member pointers, so the loop can store each new control
    // in its member. They stand 15 pixels apart; the last, 291 + 14 = 305, just fits the panel's
    // 308. Rows with a null picture show text alone.
    const Row rows[] = {
        {216, "Decks:", nullptr, &lblDecks},
        {231, "Game time:", &imgGameTime, &lblGameTime},
        {246, "Difficulty level:", &imgDifficult, &lblDiffRules},
        {261, "Skill level:", &imgSkill, &lblSkill},
        {276, "Chance of winning:", &imgWinning, &lblDiffWin},
        {291, "Redeals:", nullptr, &lblRedeal},
    };
    std::vector<QLabel*> captions;
    for (const Row& row : rows) {
        QLabel* caption = plainLabel(row.caption, pnlDescGame);
        caption->setGeometry(10, row.y, 114, 14);
        QFont bold = caption->font();
        bold.setBold(true);
        caption->setFont(bold);
        captions.push_back(caption);
        // Captions end at 10 + 114 = 124. A value starts at 126, or at 126 + 48 = 174 when a
        // picture stands before it, which leaves 200 or 152 pixels for the text.
        int valueX = 126;
        if (row.picture) {
            *row.picture = new PictureBox(pnlDescGame);
            (*row.picture)->setGeometry(126, row.y, 48, 13);
            valueX = 174;
        }
        // The values run to the panel's edge: the longest chance texts need all of it.
        *row.value = plainLabel("", pnlDescGame);
        (*row.value)->setGeometry(valueX, row.y, pnlDescGame->width() - valueX, 14);
    }
    // "Chance of winning:" is too wide for its column in the bold 8-point face; the captions
    // keep one size between them.
    setFontFittingWidths(captions, captions.front()->font().pointSize());
    pnlDescGame->hide();
}

// Builds the menu and ties its commands to the same handlers as the buttons where both exist, so
// Rules and Statistics act alike from either place.
void TfrmOpenGame::createPopupMenu() {
    PopupMenu1 = new QMenu(this);
    mnuRightClickRules = PopupMenu1->addAction("&Rules");
    mnuRightClickStatistics = PopupMenu1->addAction("Statistics...");
    mnuRightClickStatistics->setShortcut(Qt::Key_F4);
    mnuRightClickFavorites = PopupMenu1->addAction("Favorite games...");
    mnuRightClickFavorites->setShortcut(Qt::CTRL | Qt::Key_F);
    mnuRightClickDeleteCustomGame = PopupMenu1->addAction("Delete");
    mnuRightClickColorIcons = PopupMenu1->addMenu("Color icons");
    // A submenu's entry is shown or hidden through its menuAction, not through the menu itself.
    mnuRightClickColorIcons->menuAction()->setVisible(false);
    connect(mnuRightClickRules, &QAction::triggered, this, [this] { btnRulesClick(); });
    connect(mnuRightClickStatistics, &QAction::triggered, this, [this] { btnStatisticsClick(); });
    connect(mnuRightClickFavorites, &QAction::triggered, this,
            [this] { mnuRightClickFavoritesClick(); });
    connect(mnuRightClickDeleteCustomGame, &QAction::triggered, this,
            [this] { mnuRightClickDeleteCustomGameClick(); });
    // The signal comes just before the menu is displayed, so the handler can still change its
    // entries.
    connect(PopupMenu1, &QMenu::aboutToShow, this, [this] { PopupMenu1Popup(); });
}
