/*
 * Builds a tabbed options dialog and carries the player's choices between its controls, the
 * settings record, the settings file and the table. Each tree entry carries a number, and that
 * number alone decides which sample is drawn and which settings are stored. FormShow saves the
 * record fields and then fills the controls, and selecting an entry redraws the samples. OK clears
 * CancelPending and stores the choices before it closes. Every way of closing goes through done
 * and FormClose, which puts the saved fields back if CancelPending is still set and then redraws
 * the table from the record.
 */
#include "shell/customize_dialog.h"

#include "engine/game_life.h"
#include "engine/gradient.h"
#include "engine/settings_file.h"
#include "engine/text_utils.h"
#include "engine/utilities.h"
#include "shell/dialog_widgets.h"
#include "shell/help.h"
#include "shell/main_window.h"
#include "view/background_painter.h"
#include "view/card_drawing.h"
#include "view/card_images.h"
#include "view/pile_drawing.h"
#include "view/shared_bitmaps.h"
#include "view/table_setup.h"
#include "view/table_window.h"

#include "platform/display.h"
#include "platform/qt_text.h"
#include "platform/screen_cursor.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

using platform::Bitmap;

// In the background tree the number's range tells its kind: 0 or less is the default, 1 is
// CustomColour, 2 to 1000 a picture number, and above 1000 a colour value. In the card back tree a
// number above 0 is a back and 0 a category.
constexpr int kNodeCodeRole = Qt::UserRole;
constexpr int kIconRole = Qt::UserRole + 1;
constexpr int kHelpTopic = 1019;
// The system colour of button faces as the signed number the settings store.
constexpr int kButtonFaceColour = static_cast<int>(platform::clBtnFace);

// The values double as indices into ImageList1, so they must keep the order in which FormShow
// loads the icons. Nodes never store tiCategorySelected: applyIcons joins it with tiCategory into
// one icon.
enum TreeIcon { tiCategory = 0, tiCategorySelected = 1, tiCardBack = 2, tiBackground = 3 };

// A missing node and a category both give 0. Callers for which the two differ, such as
// backgroundFields, test the node pointer first.
int nodeCodeOf(const QTreeWidgetItem* node) {
    return node ? node->data(0, kNodeCodeRole).toInt() : 0;
}

// With a parent, the new node belongs to that parent. With nullptr the caller has to pass it to
// addTopLevelItem, which makes the tree its owner.
QTreeWidgetItem* addNode(QTreeWidgetItem* parent, const char* text, int code, int icon) {
    auto* node = new QTreeWidgetItem(parent, QStringList{QString::fromUtf8(text)});
    node->setData(0, kNodeCodeRole, code);
    node->setData(0, kIconRole, icon);
    // The deepest entries are cut short by the narrow tree: the tip shows them whole.
    node->setToolTip(0, node->text(0));
    return node;
}

// A tree whose entry is chosen by the player or by the dialog only. A plain tree makes its
// first entry current when it gets the focus without one, which would choose a category.
class ChoiceTree : public QTreeWidget {
public:
    using QTreeWidget::QTreeWidget;

protected:
    // Without a current entry the item view's own handler is bypassed, since it would pick the
    // first entry. That entry is a category with number 0, which backgroundFields reads as the
    // default, so a mere focus change followed by OK would replace the player's own colour.
    void focusInEvent(QFocusEvent* event) override {
        if (currentItem()) {
            QTreeWidget::focusInEvent(event);
            return;
        }
        QAbstractScrollArea::focusInEvent(event);
        // The bypassed handler would also have repainted the entries for the change of focus, so
        // the repaint is asked for here.
        viewport()->update();
    }
};

QTreeWidget* newTree(QWidget* page) {
    auto* tree = new ChoiceTree(page);
    tree->setGeometry(8, 26, 163, 200);
    tree->setHeaderHidden(true);
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree->setIconSize(QSize(16, 16));
    return tree;
}

// Walks the whole tree, parents before their children, and returns nullptr if no entry matches. A
// search for 0 would stop at a category, which is why the default entry is kept in
// DefaultBackgroundNode instead of being looked up.
QTreeWidgetItem* firstNodeWithCode(QTreeWidget* tree, int code) {
    QTreeWidgetItemIterator it(tree);
    for (; *it; ++it)
        if (nodeCodeOf(*it) == code)
            return *it;
    return nullptr;
}

std::string yesNo(const QCheckBox* box) {
    return box->isChecked() ? "Y" : "N";
}

// Leading spaces are dropped, and text that is not a number gives 0, which the callers take as
// "nothing stored". A stored "019" gives 19.
int settingNumber(SettingField field) {
    return strToIntDef(fnTrimLeftSpaces(fnGetSetting(field)), 0);
}

// Sets a settings record field for the length of a scope and gives it its value back at the
// end, whichever way the scope is left.
class TemporarySetting {
public:
    // The old value is read in the initialiser list, before the body overwrites the field.
    TemporarySetting(SettingField field, const std::string& value)
        : field_(field), kept_(fnGetSetting(field)) {
        fnSetSetting(field_, value);
    }
    ~TemporarySetting() { fnSetSetting(field_, kept_); }
    // A copy would write the kept value back a second time, possibly after the field had been
    // given a newer one.
    TemporarySetting(const TemporarySetting&) = delete;
    TemporarySetting& operator=(const TemporarySetting&) = delete;

private:
    SettingField field_;
    std::string kept_;
};

} // namespace

TfrmCustomize_Freeware::TfrmCustomize_Freeware(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Customize");
    setFixedSize(400, 301);
    QFont small = font();
    small.setPointSize(8);
    setFont(small);
    TabbedNotebook1 = new QTabWidget(this);
    TabbedNotebook1->setGeometry(4, 4, 392, 262);
    createGeneralPage();
    createDecksPage();
    createBackgroundsPage();
    createSoundsPage();
    btnOK = new QPushButton("OK", this);
    btnOK->setGeometry(150, 272, 75, 25);
    btnOK->setDefault(true);
    btnAnnulla = new QPushButton("Cancel", this);
    btnAnnulla->setGeometry(233, 272, 75, 25);
    btnAiuto = new QPushButton("&?", this);
    btnAiuto->setGeometry(316, 272, 75, 25);

    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnAnnulla, &QPushButton::clicked, this, [this] { btnAnnullaClick(); });
    connect(btnAiuto, &QPushButton::clicked, this, [this] { btnAiutoClick(); });
    // The signals are connected only after all pages exist. Adding the first tab already emits
    // currentChanged, and RefreshSamples would then use sample boxes that are still null.
    connect(TabbedNotebook1, &QTabWidget::currentChanged, this,
            [this] { TabbedNotebook1Change(); });
    connect(trvCardBack, &QTreeWidget::currentItemChanged, this, [this] { trvCardBackChange(); });
    connect(trvBackGround, &QTreeWidget::currentItemChanged, this,
            [this] { trvBackGroundChange(); });
    // The clicked signal comes from the player only, so setChecked in FormShow does not run the
    // handler.
    connect(chkFadeBackground, &QCheckBox::clicked, this, [this] { chkFadeBackgroundClick(); });
    FormCreate();
}

void TfrmCustomize_Freeware::createGeneralPage() {
    auto* page = new QWidget;
    TabbedNotebook1->addTab(page, "&General");
    grpShow = new QGroupBox("Show ", page);
    grpShow->setGeometry(8, 8, 180, 96);
    chkConfirmOnExit = new QCheckBox("Confirm on e&xit", grpShow);
    chkConfirmOnExit->setGeometry(12, 22, 160, 18);
    chkConfirmQuitGame = new QCheckBox("C&onfirm quit game", grpShow);
    chkConfirmQuitGame->setGeometry(12, 44, 160, 18);
    chkWinningAnimation = new QCheckBox("&Winning animation", grpShow);
    chkWinningAnimation->setGeometry(12, 66, 160, 18);
    // FormShow does not load this hidden box, so OK writes the checked state that is set just
    // below.
    chkWinningAnimation->hide();
    for (QCheckBox* box : {chkConfirmOnExit, chkConfirmQuitGame, chkWinningAnimation})
        box->setChecked(true);

    grpToolbar = new QGroupBox("Toolbar ", page);
    grpToolbar->setGeometry(196, 8, 180, 96);
    grpButtons = new QGroupBox("Buttons ", page);
    grpButtons->setGeometry(196, 110, 180, 64);
    chkTBLargeIcons = new QCheckBox("&Large buttons", grpButtons);
    chkTBLargeIcons->setGeometry(12, 18, 160, 18);
    chkTBFlatBtn = new QCheckBox("&Flat buttons", grpButtons);
    chkTBFlatBtn->setGeometry(12, 38, 160, 18);
    grpTimeScores = new QGroupBox("Time / Scores options", page);
    grpTimeScores->setGeometry(8, 110, 180, 64);
    chkShowTime = new QCheckBox("Show &time", grpTimeScores);
    chkShowTime->setGeometry(12, 18, 160, 18);
    chkShowScore = new QCheckBox("Show sco&re", grpTimeScores);
    chkShowScore->setGeometry(12, 38, 160, 18);
    chkShowTime->setChecked(true);
    chkShowScore->setChecked(true);
    // The hidden groups still take part: FormShow loads their boxes and btnOKClick writes them
    // back, so their stored values survive a visit to the dialog.
    for (QGroupBox* group : {grpToolbar, grpButtons, grpTimeScores})
        group->hide();
}

void TfrmCustomize_Freeware::createDecksPage() {
    auto* page = new QWidget;
    TabbedNotebook1->addTab(page, "&Decks  ");
    plainLabel("Select a card back:", page)->setGeometry(8, 8, 163, 16);
    trvCardBack = newTree(page);
    // The code is the number of the back's image, which ShowCardBackSample pads to three digits:
    // 19 loads "DB019".
    const struct {
        const char* category;
        const char* back;
        int code;
    } backs[] = {{"Animals", "Tropical fish", 19},
                 {"Children", "Snowman", 3},
                 {"Flowers", "Roses", 14},
                 {"Geometric", "Plaiting 1", 11},
                 {"Paintings", "Boat", 1}};
    for (const auto& back : backs) {
        QTreeWidgetItem* category = addNode(nullptr, back.category, 0, tiCategory);
        trvCardBack->addTopLevelItem(category);
        addNode(category, back.back, back.code, tiCardBack);
    }
    trvCardBack->sortItems(0, Qt::AscendingOrder);
    trvCardBack->expandAll();

    auto* group = new QGroupBox(page);
    group->setGeometry(180, 20, 196, 206);
    lblDecks = plainLabel("Sample ", group);
    lblDecks->setGeometry(8, 14, 180, 16);
    auto* panel = new QFrame(group);
    panel->setGeometry(8, 34, 180, 158);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    imgSfondoEsempio2 = new PictureBox(panel);
    imgSfondoEsempio2->setGeometry(panel->contentsRect());
    // The back is a child of the background box, so its position, 15 and 15, can be used directly
    // as a pixel position in that box's picture. Its size of 71 by 96 matches the rectangle in
    // ShowCardBackSample.
    imgDorsoEsempio = new PictureBox(imgSfondoEsempio2);
    imgDorsoEsempio->setGeometry(15, 15, 71, 96);
}

void TfrmCustomize_Freeware::createBackgroundsPage() {
    auto* page = new QWidget;
    TabbedNotebook1->addTab(page, "&Backgrounds");
    plainLabel("Select a background:", page)->setGeometry(8, 8, 163, 16);
    trvBackGround = newTree(page);
    QTreeWidgetItem* colours = addNode(nullptr, "Colors", 0, tiCategory);
    trvBackGround->addTopLevelItem(colours);
    // These are colour values with blue in the high byte: Blue is 16711680, or 0xFF0000, and Green
    // is 32768, or 0x008000. A colour of 1000 or less cannot be an entry here, because it would be
    // read as a picture number; a dark red of 128 would select picture 128.
    const struct {
        const char* name;
        int code;
    } plain[] = {{"Blue", 16711680}, {"Green", 32768},  {"Navy", 8388608},
                 {"Olive", 32896},   {"Teal", 8421376}, {"White", 16777215}};
    for (const auto& colour : plain)
        addNode(colours, colour.name, colour.code, tiBackground);
    QTreeWidgetItem* over = addNode(nullptr, "Over 256 colors", 0, tiCategory);
    trvBackGround->addTopLevelItem(over);
    // Picture numbers have to stay between 2 and 1000. From 500 on, ShowBackgroundSample paints
    // them at table size instead of sample size.
    const struct {
        const char* group;
        const char* name;
        int code;
    } pictures[] = {{"Metal", "Metal gold", 287},
                    {"Nature", "Meadow", 324},
                    {"Tissue", "Moquette 1", 296},
                    {"Walls", "Brick wall 1", 304},
                    {"Wood", "Parquet", 311}};
    for (const auto& picture : pictures)
        addNode(addNode(over, picture.group, 0, tiCategory), picture.name, picture.code,
                tiBackground);
    QTreeWidgetItem* under = addNode(nullptr, "Under 256 colors", 0, tiCategory);
    trvBackGround->addTopLevelItem(under);
    addNode(addNode(under, "Geometricals", 0, tiCategory), "Moquette", 102, tiBackground);
    // The default green has an entry of its own, so that OK without a change keeps it.
    DefaultBackgroundNode = addNode(nullptr, "Default", 0, tiBackground);
    trvBackGround->addTopLevelItem(DefaultBackgroundNode);
    // Sorting moves the nodes without creating new ones, so DefaultBackgroundNode stays valid.
    trvBackGround->sortItems(0, Qt::AscendingOrder);
    trvBackGround->expandAll();

    auto* group = new QGroupBox(page);
    group->setGeometry(180, 20, 196, 206);
    lblBackGround = plainLabel("", group);
    lblBackGround->setGeometry(8, 10, 180, 16);
    auto* panel = new QFrame(group);
    panel->setGeometry(8, 26, 180, 160);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    imgSfondoEsempio = new PictureBox(panel);
    imgSfondoEsempio->setGeometry(panel->contentsRect());
    chkFadeBackground = new QCheckBox("&Fade background", group);
    chkFadeBackground->setGeometry(8, 188, 180, 16);
}

void TfrmCustomize_Freeware::createSoundsPage() {
    auto* page = new QWidget;
    TabbedNotebook1->addTab(page, "&Sounds");
    imgSounds = new PictureBox(page);
    imgSounds->setGeometry(16, 16, 48, 48);
    imgSounds->transparent = true;
    fnLoadResourceBitmap(imgSounds->picture, "CUSTOMIZE_SOUNDS");
    // The box works in reverse to the setting: a tick means sounds off and is stored as "N".
    // FormShow and btnOKClick both turn the value round and have to change together.
    chkSoundsEnabled = new QCheckBox("Disable all &sounds", page);
    chkSoundsEnabled->setGeometry(80, 32, 200, 18);
}

void TfrmCustomize_Freeware::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. Running FormShow then would discard the choices made so far.
    if (!event->spontaneous())
        FormShow();
}

// The order matters. The fade box and CustomColour must be set before selectBackground, which
// paints with them. RefreshSamples then gives the Decks page its background, and
// ShowCardBackSample needs that background for the corners of the card.
void TfrmCustomize_Freeware::FormShow() {
    platform::HourglassCursor hourglass;
    CancelPending = true;
    for (size_t i = 0; i < kCustomizeSavedFields.size(); ++i)
        SavedSettings[i] = fnGetSetting(kCustomizeSavedFields[i]);
    if (fnDisplayColorCount() <= 256)
        delete firstNodeWithCode(trvBackGround, -256);
    chkFadeBackground->setChecked(isSettingOn(Setting::Fade_Background));

    // At the medium and small sizes the record holds the back those sizes use; the player's
    // own back is the one stored in the settings file.
    int back = settingNumber(Setting::Back_Card);
    if (fnGetSetting(Setting::Card_Size) != "B")
        back = SettingsFile().readInteger("Preference", "Back_Card", back);
    // If the stored back has no entry, the selection stays as it is.
    if (QTreeWidgetItem* node = firstNodeWithCode(trvCardBack, back))
        trvCardBack->setCurrentItem(node);

    CustomColour = settingNumber(Setting::Background_Col);
    if (CustomColour == 0)
        CustomColour = kButtonFaceColour;
    selectBackground();
    RefreshSamples();
    ShowCardBackSample();
    chkSoundsEnabled->setChecked(fnGetSetting(Setting::Sounds_Enabled) != "Y");

    // The list is emptied first because the dialog can be shown more than once, and push_back
    // would otherwise add the same icons again.
    ImageList1.clear();
    for (const char* name : {"TREE1", "TREE2", "N_TREE3", "N_TREE4", "N_TREE5"})
        ImageList1.push_back(resourceIcon(name, platform::clMaroon));
    applyIcons(trvCardBack);
    applyIcons(trvBackGround);

    const SettingsFile settings;
    chkTBLargeIcons->setChecked(settings.readString("Preference", "ToolBar_Large", "N") == "Y");
    chkTBFlatBtn->setChecked(settings.readString("Preference", "ToolBar_Flat", "Y") == "Y");
    chkConfirmOnExit->setChecked(settings.readString("Preference", "ConfirmQuit", "N") == "Y");
    // Any value but "N" counts as on here, an empty one included, while the boxes read from the
    // file above need an exact "Y".
    chkShowTime->setChecked(fnGetSetting(Setting::Show_Time) != "N");
    chkShowScore->setChecked(fnGetSetting(Setting::Show_Score) != "N");
    chkConfirmQuitGame->setChecked(fnGetSetting(Setting::ConfirmQuitGame) != "N");
}

// The default flag wins over everything, then a fixed colour, then a picture, and last
// CustomColour. With the flag off, a fixed colour of 32768 and picture 311, Green is selected.
// Each branch also paints the sample itself, because no change signal comes when there is no
// matching entry or the entry is already current.
void TfrmCustomize_Freeware::selectBackground() {
    const int fixedColour = settingNumber(Setting::Background_Fixed_Col);
    const int picture = settingNumber(Setting::Background_bmp);
    QTreeWidgetItem* node = nullptr;
    if (!isSettingOn(Setting::Background_def) && fixedColour != 0) {
        FillSample(imgSfondoEsempio, fixedColour);
        node = firstNodeWithCode(trvBackGround, fixedColour);
    } else if (!isSettingOn(Setting::Background_def) && picture != 0) {
        imgSfondoEsempio->picture.setSize(imgSfondoEsempio->width(), imgSfondoEsempio->height());
        fnPaintBackground(imgSfondoEsempio->picture, picture, platform::clBtnFace, 0, true);
        node = firstNodeWithCode(trvBackGround, picture);
    } else if (!isSettingOn(Setting::Background_def)) {
        // A colour of the player's own has no entry: nothing is selected.
        FillSample(imgSfondoEsempio, CustomColour);
        node = firstNodeWithCode(trvBackGround, 1);
    } else {
        imgSfondoEsempio->picture.setSize(imgSfondoEsempio->width(), imgSfondoEsempio->height());
        fnPaintBackground(imgSfondoEsempio->picture, 0, platform::clBtnFace, 0, true);
        node = DefaultBackgroundNode;
    }
    // Making another entry current emits currentItemChanged, so trvBackGroundChange draws the
    // sample and sets its label at this point.
    if (node)
        trvBackGround->setCurrentItem(node);
}

// Needs ImageList1 filled up to tiBackground, the highest index a node stores; with a shorter list
// the tree is left without icons.
void TfrmCustomize_Freeware::applyIcons(QTreeWidget* tree) {
    if (ImageList1.size() <= static_cast<size_t>(tiBackground))
        return;
    const QIcon category = iconPair(ImageList1[tiCategory], ImageList1[tiCategorySelected]);
    QTreeWidgetItemIterator it(tree);
    for (; *it; ++it) {
        const int icon = (*it)->data(0, kIconRole).toInt();
        (*it)->setIcon(0, icon == tiCategory ? category : ImageList1[static_cast<size_t>(icon)]);
    }
}

void TfrmCustomize_Freeware::trvCardBackChange() {
    // A category has number 0 and is passed over, so the last back shown stays in the sample.
    if (nodeCodeOf(trvCardBack->currentItem()) > 0)
        ShowCardBackSample();
}

void TfrmCustomize_Freeware::trvBackGroundChange() {
    platform::HourglassCursor hourglass;
    ShowBackgroundSample();
    if (QTreeWidgetItem* node = trvBackGround->currentItem())
        lblBackGround->setText(node->text(0));
    // Paints the dialog at once, while update would only queue the paint until control returns to
    // the event loop.
    repaint();
}

// Fading applies to plain colours only, so for a picture or the default there is nothing to
// redraw. The sample on the Decks page is not touched here; it follows when the tab changes.
void TfrmCustomize_Freeware::chkFadeBackgroundClick() {
    QTreeWidgetItem* node = trvBackGround->currentItem();
    if (!node)
        return;
    const int code = nodeCodeOf(node);
    if (code == 1)
        FillSample(imgSfondoEsempio, CustomColour);
    else if (code > 1000)
        FillSample(imgSfondoEsempio, code);
}

void TfrmCustomize_Freeware::TabbedNotebook1Change() {
    // A background chosen on its own page reaches the Decks sample here, when the player changes
    // to another tab.
    RefreshSamples();
}

void TfrmCustomize_Freeware::ShowCardBackSample() {
    QTreeWidgetItem* node = trvCardBack->currentItem();
    const int code = nodeCodeOf(node);
    if (!node || code <= 0)
        return;
    platform::HourglassCursor hourglass;
    Bitmap back;
    {
        // The sample always shows the big back.
        TemporarySetting bigCards(Setting::Card_Size, "B");
        fnLoadImageFile(back, "DB" + fnIntToDigits(code, 3));
        // The rectangle is the place of the card on its background: at 15, 15 with a size of 71 by
        // 96 it runs to 86, 111. The background box must therefore have been painted before this
        // call.
        fnCopyCornerPixels(imgSfondoEsempio2->picture,
                           {imgDorsoEsempio->x(), imgDorsoEsempio->y(),
                            imgDorsoEsempio->x() + imgDorsoEsempio->width(),
                            imgDorsoEsempio->y() + imgDorsoEsempio->height()},
                           back, {0, 0, 71, 96}, 25);
    }
    lblDecks->setText(node->text(0));
    imgDorsoEsempio->picture = back;
    imgDorsoEsempio->update();
}

// Each branch sets stretch as well as the picture, since the entry chosen before may have left the
// other value behind.
void TfrmCustomize_Freeware::ShowBackgroundSample() {
    const int code = nodeCodeOf(trvBackGround->currentItem());
    PictureBox* sample = imgSfondoEsempio;
    Bitmap& picture = sample->picture;
    if (code > 1000) {
        sample->stretch = false;
        picture.setSize(sample->width(), sample->height());
        FillSample(sample, code);
    } else if (code >= 500) {
        const platform::ScreenSize screen = platform::screenSize();
        // The bitmap takes the full screen width and the height left below the toolbar: a 1920 by
        // 1080 screen with the toolbar ending at 40 gives 1920 by 1040. It no longer matches the
        // box, so stretch is turned on below.
        const int height = screen.height - measureMainWindow().toolbarBottom;
        Bitmap copy(screen.width, height);
        copy.copyFrom(0, 0, screen.width, height, TableBuffer, 0, 0);
        fnPaintBackground(copy, code, platform::clBtnFace, 0, true);
        picture = copy;
        sample->stretch = true;
    } else if (code == 1) {
        sample->stretch = false;
        picture.setSize(sample->width(), sample->height());
        FillSample(sample, CustomColour);
    } else {
        sample->stretch = false;
        Bitmap painted(sample->width(), sample->height());
        // Number 0, held by the default entry and by the categories, paints background 0, the same
        // call that selectBackground makes for the default.
        fnPaintBackground(painted, code > 0 ? code : 0, platform::clBtnFace, 0, true);
        picture = painted;
    }
    sample->update();
    BackgroundChanged();
}

void TfrmCustomize_Freeware::FillSample(PictureBox* image, int colour) {
    platform::HourglassCursor hourglass;
    Bitmap& picture = image->picture;
    picture.setSize(image->width(), image->height());
    const auto tcolour = static_cast<platform::TColor>(colour);
    // The fade runs from the colour to black and needs more than 256 display colours. On a smaller
    // palette the fill stays flat even when the box is ticked.
    if (chkFadeBackground->isChecked() && fnDisplayColorCount() > 256)
        fnFillGradient(picture, picture.rect(), tcolour, platform::clBlack);
    else
        picture.fillRect(picture.rect(), platform::colorToRGB(tcolour));
    image->update();
}

void TfrmCustomize_Freeware::RefreshSamples() {
    platform::HourglassCursor hourglass;
    for (PictureBox* sample : {imgSfondoEsempio, imgSfondoEsempio2})
        sample->picture.setSize(sample->width(), sample->height());
    QTreeWidgetItem* node = trvBackGround->currentItem();
    if (!node)
        return;
    const int code = nodeCodeOf(node);
    if (code == 1 || code > 1000) {
        for (PictureBox* sample : {imgSfondoEsempio, imgSfondoEsempio2})
            FillSample(sample, code == 1 ? CustomColour : code);
    } else {
        // Pictures and the default are not painted again. The Decks sample copies what the
        // Backgrounds sample holds, together with its stretch flag, so that sample has to be drawn
        // first.
        imgSfondoEsempio2->picture = imgSfondoEsempio->picture;
        imgSfondoEsempio2->stretch = imgSfondoEsempio->stretch;
        imgSfondoEsempio2->update();
    }
}

// Turns the selected number into four fields of which at most one names the background. Meadow
// gives picture "324", default "N" and fixed colour 0; Blue gives "0", "N" and 16711680; the
// default or a category gives "0", "Y" and 0. The colour argument is passed through to
// customColour unless the number is 1. On false the outputs are left untouched.
bool TfrmCustomize_Freeware::backgroundFields(int colour, std::string& picture,
                                              std::string& isDefault, int& customColour,
                                              int& fixedColour) const {
    QTreeWidgetItem* node = trvBackGround->currentItem();
    if (!node)
        return false;
    const int code = nodeCodeOf(node);
    picture = code >= 2 && code <= 1000 ? std::to_string(code) : "0";
    isDefault = code <= 0 ? "Y" : "N";
    customColour = code == 1 ? CustomColour : colour;
    fixedColour = code > 1000 ? code : 0;
    return true;
}

void TfrmCustomize_Freeware::btnOKClick() {
    const std::string sounds = chkSoundsEnabled->isChecked() ? "N" : "Y";
    // Has to be cleared before accept, which runs FormClose through done; if it were still set,
    // the saved settings would go back over the new ones.
    CancelPending = false;
    // A failed write is reported once by the settings file; the choices still apply.
    SettingsFile settings;
    settings.writeString("Preference", "Sounds_Enabled", sounds);
    if (nodeCodeOf(trvCardBack->currentItem()) > 0)
        fnSetSetting(Setting::Back_Card, fnIntToDigits(nodeCodeOf(trvCardBack->currentItem()), 3));
    // The number is taken from the record just updated: Snowman is set as "003" and written as 3.
    // This must happen before the dialog closes, because at the smaller card sizes
    // ApplyPreviewSettings replaces the record's back with "011".
    settings.writeInteger("Preference", "Back_Card", settingNumber(Setting::Back_Card));

    std::string picture, isDefault;
    int colour = 0, fixedColour = 0;
    // Without a selected entry the stored background stays as it is.
    const bool background = backgroundFields(CustomColour, picture, isDefault, colour, fixedColour);
    if (background) {
        fnSetSetting(Setting::Background_bmp, picture);
        fnSetSetting(Setting::Background_Col, std::to_string(colour));
        fnSetSetting(Setting::Background_Fixed_Col, std::to_string(fixedColour));
        fnSetSetting(Setting::Background_def, isDefault);
    }
    fnSetSetting(Setting::Fade_Background, yesNo(chkFadeBackground));
    fnSetSetting(Setting::Sounds_Enabled, sounds);
    if (background) {
        settings.writeString("Preference", "Background_bmp", picture);
        settings.writeInteger("Preference", "Background_Col", colour);
        settings.writeInteger("Preference", "Background_Fixed_Col", fixedColour);
        settings.writeString("Preference", "Background_Def", isDefault);
    }
    settings.writeString("Preference", "Fade_Background", yesNo(chkFadeBackground));
    settings.writeString("Preference", "ToolBar_Large", yesNo(chkTBLargeIcons));
    settings.writeString("Preference", "ToolBar_Flat", yesNo(chkTBFlatBtn));
    settings.writeString("Preference", "Show_Time", yesNo(chkShowTime));
    settings.writeString("Preference", "Show_Score", yesNo(chkShowScore));
    settings.writeString("Preference", "ConfirmQuit", yesNo(chkConfirmOnExit));
    settings.writeString("Preference", "ConfirmQuitGame", yesNo(chkConfirmQuitGame));
    settings.writeString("Preference", "Winning_Animation", yesNo(chkWinningAnimation));

    fnSetSetting(Setting::Show_Time, yesNo(chkShowTime));
    fnSetSetting(Setting::Show_Score, yesNo(chkShowScore));
    if (frmMain) {
        frmMain->SetToolbarLarge(chkTBLargeIcons->isChecked(), false);
        frmMain->SetToolbarFlat(chkTBFlatBtn->isChecked(), false);
    }
    // These calls read the record, so the two fields must be stored in it first.
    fnShowTime(isSettingOn(Setting::Show_Time), false);
    fnShowScore(isSettingOn(Setting::Show_Score), false);
    fnSetSetting(Setting::ConfirmQuitGame, yesNo(chkConfirmQuitGame));
    if (frmMain)
        platform::setWidgetCursor(frmMain->imgSfondo, settingNumber(Setting::Cursor));
    // Closing starts here and runs through done and FormClose before accept returns.
    accept();
}

void TfrmCustomize_Freeware::btnAnnullaClick() {
    CancelPending = true;
    reject();
}

void TfrmCustomize_Freeware::btnAiutoClick() {
    fnHelpCommand(HelpCommand::Context, kHelpTopic);
}

void TfrmCustomize_Freeware::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        btnAiutoClick();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TfrmCustomize_Freeware::done(int result) {
    // The settings and the table are brought up to date before the base class emits its finished
    // signals, so whoever reacts to those finds the final state.
    FormClose();
    QDialog::done(result);
}

void TfrmCustomize_Freeware::FormClose() {
    platform::HourglassCursor hourglass;
    // The dialog is hidden first, so that the paints sent next can fill the area it covered before
    // the slower reload of the table begins.
    hide();
    // Only paints run here: input waiting for the main window stays queued for it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    fnUpdateMainWindow();
    // The saved fields have to be back before ApplyPreviewSettings, which loads the card back and
    // draws the table from the record.
    if (CancelPending)
        RestoreSavedSettings();
    ApplyPreviewSettings();
    // Comes after ApplyPreviewSettings, whose redraw would paint over anything put on the buffer
    // or the window earlier.
    fnInvertSelectedCards(TableBuffer, false);
    fnInvertSelectedCards(fnWindowCanvas(), true);
}

// The two arrays are matched by index. Settings outside this list, such as the sounds, are changed
// by btnOKClick only and so need no restoring; a field changed before OK would have to be added to
// it.
void TfrmCustomize_Freeware::RestoreSavedSettings() {
    for (size_t i = 0; i < kCustomizeSavedFields.size(); ++i)
        fnSetSetting(kCustomizeSavedFields[i], SavedSettings[i]);
}

// Runs after OK and after Cancel alike. Only after OK are the fields set from the selected
// entries; after Cancel the table is simply redrawn from the restored record.
void TfrmCustomize_Freeware::ApplyPreviewSettings() {
    if (!CancelPending) {
        fnSetSetting(Setting::Fade_Background, yesNo(chkFadeBackground));
        const int back = nodeCodeOf(trvCardBack->currentItem());
        // At the other card sizes the record uses back "011" whatever was chosen, while the file
        // keeps the player's own. With Snowman chosen, the file holds 3 and the record "011", and
        // FormShow reads the 3 back from the file.
        if (fnGetSetting(Setting::Card_Size) != "B")
            fnSetSetting(Setting::Back_Card, "011");
        else if (back > 0)
            fnSetSetting(Setting::Back_Card, fnIntToDigits(back, 3));
        std::string picture, isDefault;
        int colour = 0, fixedColour = 0;
        if (backgroundFields(0, picture, isDefault, colour, fixedColour)) {
            fnSetSetting(Setting::Background_bmp, picture);
            fnSetSetting(Setting::Background_def, isDefault);
            fnSetSetting(Setting::Background_Col, std::to_string(colour));
            fnSetSetting(Setting::Background_Fixed_Col, std::to_string(fixedColour));
        }
    }
    // The image name is "D", the first letter of the card size and the three digits of the back:
    // "B" and "019" give "DB019".
    fnLoadImageFile(CardBackBitmap, "D" + fnGetSetting(Setting::Card_Size).substr(0, 1) +
                                        fnGetSetting(Setting::Back_Card));
    // The new size and layout have to be in place before drawing. The background then goes into
    // the buffer first, the table over it, and the finished buffer is copied to the window.
    fnSetCardSize();
    fnLayoutTable();
    fnPaintBackgroundFromSettings(TableBuffer);
    fnDrawTable(TableBuffer, false);
    fnBlitTableToWindow();
    fnRefreshMain();
}
