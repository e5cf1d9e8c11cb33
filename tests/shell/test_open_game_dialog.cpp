/*
 * Shows the open-game dialog over a chosen game list and checks its tree, the description of the
 * selected game and what OK stores. The list, the stored game and the language are put in place
 * before the dialog is made, because it fills itself from them. Selecting a node then refreshes
 * the description, and clicks, double clicks and keys are sent as events. Settings are read back
 * from the file, while message boxes, help requests and opened addresses come from the lists the
 * tests compare.
 */
#include "shell/open_game_dialog.h"

#include "shell/dialog_widgets.h"

#include "dialog_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeWidget>

#include <memory>

namespace {

using platform::Bitmap;

// Three games listed out of alphabetical order, with every kind of rating value: in range,
// out of range, redeals -1, 0 and 3, two decks, and chance counts with and without a B.
const char* const kThreeGames = R"(
[Games]
005  010  4  0  beta
002  015  4  1  Alpha
018  012  4  0  Gamma
[Rules]
13   redeals   -1   0    3
284  cards     52   104  52
364  time      0    2    7
365  diff      1    -1   2
366  skill     4    0    5
367  chance    3    0    1
368  a         1    0    3
369  b         20   0    0
)";

// Holds the dialog for one test and offers ways to find nodes and send mouse events. The helpers
// that look into the tree use the dialog, so open() has to be called before them.
class OpenGameDialogTest : public DialogFixture {
protected:
    void TearDown() override {
        // The dialog goes before the base fixture takes down what it was built on. Resetting an
        // empty pointer does nothing, so a test that makes its own form needs no special case.
        dialog.reset();
        DialogFixture::TearDown();
    }

    TfrmOpenGame& open() {
        dialog = std::make_unique<TfrmOpenGame>();
        // Shown without an event loop of its own, so control comes back to the test, which then
        // works the controls one by one.
        dialog->show();
        return *dialog;
    }

    // Walks all nodes and returns the first with this code, or null when the game is not listed.
    QTreeWidgetItem* gameNode(int game) const {
        QTreeWidgetItemIterator it(dialog->trvGames);
        for (; *it; ++it)
            if (nodeCode(*it) == game)
                return *it;
        return nullptr;
    }

    // Names in the order the tree shows them, taken from the children of the first top-level node,
    // so a comparison checks sorting as well as content.
    std::vector<std::string> gameNames() const {
        std::vector<std::string> names;
        const QTreeWidgetItem* all = dialog->trvGames->topLevelItem(0);
        for (int i = 0; i < all->childCount(); ++i)
            names.push_back(all->child(i)->text(0).toStdString());
        return names;
    }

    // Sends the four events Qt delivers for a double click: press, release, double click, release.
    // They go to the viewport, which is where an item view takes its mouse input, so the point is
    // in viewport coordinates.
    void doubleClick(const QPoint& at) {
        QWidget* viewport = dialog->trvGames->viewport();
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                  QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
            // On a release the button is already up, so none is reported as held, though the event
            // still names the left one.
            const Qt::MouseButtons held =
                type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
            QMouseEvent event(type, QPointF(at), QPointF(viewport->mapToGlobal(at)), Qt::LeftButton,
                              held, Qt::NoModifier);
            QApplication::sendEvent(viewport, &event);
        }
    }

    // A press and a release just inside the top left corner, enough for a widget that acts on
    // either of them.
    static void click(QWidget* widget) {
        const QPointF at(3, 3);
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, QPointF(widget->mapToGlobal(at.toPoint())), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                              Qt::NoModifier);
            QApplication::sendEvent(widget, &event);
        }
    }

    std::string text(const QLabel* label) const { return label->text().toStdString(); }

    std::unique_ptr<TfrmOpenGame> dialog;
};

TEST_F(OpenGameDialogTest, FirstShowingSelectsTheStoredGameAndOkStoresIt) {
    useBuiltGames();
    TfrmOpenGame& form = open();
    ASSERT_EQ(form.trvGames->topLevelItemCount(), 1);
    QTreeWidgetItem* all = form.trvGames->topLevelItem(0);
    EXPECT_EQ(all->text(0).toStdString(), "All games (alphabetically)");
    EXPECT_EQ(nodeCode(all), category::kAllGames);
    EXPECT_TRUE(all->isExpanded());
    // The stored game, 87, is selected.
    ASSERT_EQ(nodeCode(form.trvGames->currentItem()), 87);
    EXPECT_TRUE(form.pnlDescGame->isVisible());
    EXPECT_EQ(text(form.lblGameName), "Put-Them-In-Order (3x3 square)");
    EXPECT_EQ(text(form.lblDecks), "1");
    EXPECT_FALSE(form.imgGameTime->picture.isEmpty());
    EXPECT_TRUE(form.btnOK->isEnabled());
    EXPECT_TRUE(form.chkPreview->isChecked());
    // The preview lies over the backdrop, centred at the top.
    EXPECT_FALSE(form.imgGame->picture.image() == form.PreviewBackdrop.image());

    // Nothing in the dialog was changed, so OK must store the very game and preview switch it came
    // up with.
    form.btnOK->click();
    EXPECT_TRUE(form.Chosen);
    EXPECT_FALSE(form.isVisible());
    const platform::IniFile file = settings();
    EXPECT_EQ(file.readString("Preference", "Game", ""), "87");
    EXPECT_EQ(file.readString("Preference", "Game_Name", ""), "Put-Them-In-Order (3x3 square)");
    EXPECT_EQ(file.readString("Preference", "Game_TreeNum", ""), "-30");
    EXPECT_EQ(file.readString("Preference", "Open_Preview_Game", ""), "Y");
    EXPECT_TRUE(boxes.empty());
}

TEST_F(OpenGameDialogTest, GamesAreListedByNameWithoutRegardToCase) {
    useGames(kThreeGames);
    fnSetSetting(Setting::Game, "0012");
    open();
    // By plain character codes the capitals would come first and beta last; ignoring case puts it
    // between Alpha and Gamma.
    EXPECT_EQ(gameNames(), (std::vector<std::string>{"Alpha", "beta", "Gamma"}));
    EXPECT_EQ(nodeCode(dialog->trvGames->currentItem()), 12);
}

TEST_F(OpenGameDialogTest, DescriptionShowsEachValueAndADashOutsideTheWordLists) {
    useGames(kThreeGames);
    TfrmOpenGame& form = open();
    // The texts expected for one game. A picture flag is false exactly where the matching word is
    // a dash.
    struct Expected {
        int game;
        const char *decks, *time, *difficulty, *skill, *chance, *redeals;
        bool timePicture, difficultyPicture, skillPicture;
    };
    // Rule columns follow the order of the game lines, so the first belongs to game 10. Its time 0
    // gives Long, its difficulty 1 Medium, and its chance 3 with a = 1 and b = 20 gives Low (about
    // 1 in 20). Where b is 0 the count in brackets is left out. 104 cards make 2 decks, and a
    // stored 3 for redeals shows as 2, while -1 means unlimited.
    const Expected cases[] = {
        {10, "1", "Long", "Medium", "Chance only", "Low (about 1 in 20)", "Unlimited", true, true,
         true},
        {15, "2", "Quick", "-", "Difficult", "Very high", "0", true, false, true},
        {12, "1", "-", "Hard", "-", "High", "2", false, true, false},
    };
    for (const Expected& c : cases) {
        // Selecting the node refills the description before the call returns, so the labels can be
        // read at once.
        form.trvGames->setCurrentItem(gameNode(c.game));
        EXPECT_EQ(text(form.lblDecks), c.decks) << c.game;
        EXPECT_EQ(text(form.lblGameTime), c.time) << c.game;
        EXPECT_EQ(text(form.lblDiffRules), c.difficulty) << c.game;
        EXPECT_EQ(text(form.lblSkill), c.skill) << c.game;
        EXPECT_EQ(text(form.lblDiffWin), c.chance) << c.game;
        EXPECT_EQ(text(form.lblRedeal), c.redeals) << c.game;
        EXPECT_EQ(!form.imgGameTime->picture.isEmpty(), c.timePicture) << c.game;
        EXPECT_EQ(!form.imgDifficult->picture.isEmpty(), c.difficultyPicture) << c.game;
        EXPECT_EQ(!form.imgSkill->picture.isEmpty(), c.skillPicture) << c.game;
        // None of these games has a preview: the backdrop shows alone.
        EXPECT_TRUE(form.imgGame->picture.image() == form.PreviewBackdrop.image()) << c.game;
    }
}

TEST_F(OpenGameDialogTest, MissingRuleLinesShowDashesAndNoPictures) {
    useGames(kThreeGames, 300);
    TfrmOpenGame& form = open();
    // Game 10 has a valid value for each of these in the full list, so a dash here can only come
    // from the absent line.
    form.trvGames->setCurrentItem(gameNode(10));
    for (const QLabel* label :
         {form.lblGameTime, form.lblDiffRules, form.lblSkill, form.lblDiffWin})
        EXPECT_EQ(text(label), "-");
    EXPECT_EQ(text(form.lblRedeal), "Unlimited"); // line 13 is still there
    for (const PictureBox* box :
         {form.imgGameTime, form.imgDifficult, form.imgSkill, form.imgWinning})
        EXPECT_TRUE(box->picture.isEmpty());
}

TEST_F(OpenGameDialogTest, ACategoryChoosesNothing) {
    useGames(kThreeGames);
    // A negative number names a category and not a game, so there is nothing to select.
    fnSetSetting(Setting::Game, "-001");
    TfrmOpenGame& form = open();
    // No current game: the category is filled, no game is selected.
    QTreeWidgetItem* all = form.trvGames->topLevelItem(0);
    EXPECT_EQ(all->childCount(), 3);
    EXPECT_LT(nodeCode(form.trvGames->currentItem()), 0);
    EXPECT_FALSE(form.btnOK->isEnabled());

    // With the category current, the description gives way to another picture, and the controls
    // that need a game are disabled.
    form.trvGames->setCurrentItem(all);
    EXPECT_FALSE(form.pnlDescGame->isVisible());
    EXPECT_TRUE(form.imgFreeware->isVisible());
    for (const QWidget* control :
         {static_cast<QWidget*>(form.btnOK), static_cast<QWidget*>(form.btnRules),
          static_cast<QWidget*>(form.chkPreview)})
        EXPECT_FALSE(control->isEnabled());
    // Clicking a disabled button does nothing, so the handler is called directly to reach its own
    // check, which puts up a box and chooses nothing.
    form.btnOKClick();
    EXPECT_EQ(boxes, std::vector<std::string>{"Open a game"});
    doubleClick(form.trvGames->visualItemRect(all).center());
    EXPECT_FALSE(form.Chosen);
    EXPECT_TRUE(form.isVisible());

    // A double click on empty space below the games chooses nothing either.
    form.trvGames->setCurrentItem(gameNode(15));
    // Game 15 is current now, so a handler that looked only at the current item would choose it.
    // The point lies 4 pixels above the viewport's bottom, clear of the tree's four rows.
    doubleClick(QPoint(20, form.trvGames->viewport()->height() - 4));
    EXPECT_FALSE(form.Chosen);
    EXPECT_TRUE(form.isVisible());

    // Game 15 was current and game 10 is under the mouse; the 10 stored below proves that the
    // clicked node counts.
    doubleClick(form.trvGames->visualItemRect(gameNode(10)).center());
    EXPECT_TRUE(form.Chosen);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(settings().readInteger("Preference", "Game", 0), 10);
}

TEST_F(OpenGameDialogTest, PreviewSwitchShowsTheBackdropOrThePreview) {
    useBuiltGames();
    TfrmOpenGame& form = open();
    // Kept so that switching off and on again can be shown to bring back the same picture.
    const QImage withPreview = form.imgGame->picture.image();
    form.chkPreview->click();
    EXPECT_TRUE(form.imgGame->picture.image() == form.PreviewBackdrop.image());
    form.chkPreview->click();
    EXPECT_TRUE(form.imgGame->picture.image() == withPreview);

    // On a display of 256 colours the backdrop is plain green.
    platform::setDisplayBitsPerPixel(8);
    // The preview is on at this point, so this click turns it off and draws the backdrop anew, now
    // at the lower colour depth. The switch stays off for the check after OK.
    form.chkPreview->click();
    const Bitmap& picture = form.imgGame->picture;
    // Two opposite corners are read, since a patterned backdrop could match the green at one of
    // them by chance.
    EXPECT_EQ(picture.pixel(0, 0), platform::clGreen);
    EXPECT_EQ(picture.pixel(picture.width() - 1, picture.height() - 1), platform::clGreen);

    // The switch is stored by OK only.
    form.btnOK->click();
    EXPECT_EQ(settings().readString("Preference", "Open_Preview_Game", ""), "N");
}

TEST_F(OpenGameDialogTest, PromotionButtonStepsThroughItsTexts) {
    useBuiltGames();
    // One start of the dialog: the run count, stored text number and language it finds, and the
    // button and number it must leave.
    struct Case {
        int runs;
        int stored; // 0: no Freeware_Desc key
        const char* language;
        bool shown;
        const char* caption;
        int storedAfter;
    };
    // The button needs the ninth run. The stored number picks the text and is then moved on by
    // one: 3 leaves 4, and 11 leaves 12. With no key the first text shows and 2 is stored; 12 and
    // -4 show the first text too, but store 1. At 8 runs no key is written.
    const Case cases[] = {
        {8, 0, "20000", false, "", 0},
        {9, 0, "20000", true, "Over 200 solitaires...", 2},
        {9, 3, "20000", true, "5 solitaires aren't enough?", 4},
        {9, 11, "20000", true, "Customizing layout?", 12},
        {9, 12, "20000", true, "Over 200 solitaires...", 1},
        {9, 0, "20000", true, "Over 200 solitaires...", 2},
        {9, -4, "20000", true, "Over 200 solitaires...", 1},
        {9, 2, "31000", true, "Try Veltrano 2000...", 3},
    };
    for (const Case& c : cases) {
        // Each row starts without a settings file, or the number stored by the row before would be
        // taken for this row's own.
        QFile::remove(QString::fromStdString(settingsFilePath()));
        platform::IniFile file = settings();
        file.writeInteger("Parameters", "Run_Exe", c.runs);
        if (c.stored != 0)
            file.writeInteger("Parameters", "Freeware_Desc", c.stored);
        fnSetSetting(Setting::Language, c.language);
        // Making the form is enough to step the number, so it is never shown. That is why
        // isVisibleTo is used: isVisible is false for a child of a hidden window.
        TfrmOpenGame form;
        EXPECT_EQ(form.btnFreeware->isVisibleTo(&form), c.shown) << c.runs << " " << c.stored;
        EXPECT_EQ(file.readInteger("Parameters", "Freeware_Desc", 0), c.storedAfter) << c.stored;
        if (!c.shown)
            continue;
        EXPECT_EQ(form.btnFreeware->text().toStdString(), c.caption) << c.stored;
        EXPECT_FALSE(form.btnFreeware->toolTip().isEmpty());
        // The button is fitted to its caption, with 40 pixels added to the text's width.
        EXPECT_EQ(form.btnFreeware->width(),
                  form.fontMetrics().horizontalAdvance(form.btnFreeware->text()) + 40);
    }
}

TEST_F(OpenGameDialogTest, ShortGameListLinesAreReadAsFarAsTheyGo) {
    useBuiltGames();
    // Read by position, this line gives game 020 from its fifth to seventh characters and the name
    // Ab from the eleventh on. The line after it ends before either, so it adds no node: five
    // built games and Ab make six.
    MainGame->GameList->push_back("002 0204 1Ab");
    MainGame->GameList->push_back("002");
    fnSetSetting(Setting::Game, "0020");
    open();
    EXPECT_EQ(gameNames(), (std::vector<std::string>{"Ab", "FreeCell", "Golf", "Klondike",
                                                     "Put-Them-In-Order (3x3 square)", "Pyramid"}));
    EXPECT_EQ(nodeCode(dialog->trvGames->currentItem()), 20);
}

TEST_F(OpenGameDialogTest, RulesAndHelpOpenTheirTopics) {
    useBuiltGames();
    TfrmOpenGame& form = open();
    form.btnRules->click();
    form.btnAiuto->click();
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    // Sent to the tree and not to the dialog, to show that the key works from the control in use
    // and opens the same topic as the Help button.
    QApplication::sendEvent(form.trvGames, &f1);
    ASSERT_EQ(helpRequests.size(), 3u);
    EXPECT_EQ(helpRequests[0].window, "rules");
    EXPECT_EQ(helpRequests[0].topic, 3087);
    EXPECT_EQ(helpRequests[1].topic, 1000);
    EXPECT_EQ(helpRequests[2].topic, 1000);
    // With the category selected, Rules asks for a game instead.
    form.trvGames->setCurrentItem(form.trvGames->topLevelItem(0));
    // No game is selected, so a box must come up and the number of help requests stays at 3.
    form.mnuRightClickRules->trigger();
    EXPECT_EQ(boxes, std::vector<std::string>{"Select a game"});
    EXPECT_EQ(helpRequests.size(), 3u);
}

TEST_F(OpenGameDialogTest, LinksOpenTheCollectionsPages) {
    useBuiltGames();
    TfrmOpenGame& form = open();
    // The casts give the entries one common type, which a braced list in a range for loop needs.
    for (QLabel* link : {static_cast<QLabel*>(form.lblDownload), static_cast<QLabel*>(form.lblWWW)})
        click(link);
    EXPECT_EQ(opened, (std::vector<std::string>{"http://www.veltrano.example/download.htm",
                                                "http://www.veltrano.example"}));
}

// The game's name and the links are shown whole in their labels, not clipped.
TEST_F(OpenGameDialogTest, LongNamesAndAddressesFitTheirLabels) {
    useBuiltGames();
    TfrmOpenGame& form = open();
    for (QLabel* label : {form.lblGameName, static_cast<QLabel*>(form.lblDownload),
                          static_cast<QLabel*>(form.lblWWW)}) {
        SCOPED_TRACE(label->text().toStdString());
        EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width());
        // A long text may be made to fit with a smaller font, but not below 6 points. pointSize
        // gives -1 for a font sized in pixels, so that would fail here too.
        EXPECT_GE(label->font().pointSize(), 6);
    }
    EXPECT_TRUE(form.lblGameName->font().bold());
    EXPECT_TRUE(form.lblDownload->font().underline());
}

// The description's captions keep their texts in one font that fits their column, and the
// values of every built game show whole, FreeCell's long chance of winning too.
TEST_F(OpenGameDialogTest, CaptionsAndValuesOfTheDescriptionShowWhole) {
    useBuiltGames();
    TfrmOpenGame& form = open();
    // Captions are told from values by their closing colon, so a new label ending in one would
    // join this list.
    std::vector<QLabel*> captions;
    for (QLabel* label : form.pnlDescGame->findChildren<QLabel*>())
        if (label->text().endsWith(':'))
            captions.push_back(label);
    std::vector<std::string> texts;
    for (const QLabel* caption : captions)
        texts.push_back(text(caption));
    // Comparing the whole list first keeps the loop below from passing merely because it found too
    // few captions.
    EXPECT_EQ(texts, (std::vector<std::string>{"Decks:", "Game time:", "Difficulty level:",
                                               "Skill level:", "Chance of winning:", "Redeals:"}));
    for (const QLabel* caption : captions) {
        EXPECT_LE(caption->fontMetrics().horizontalAdvance(caption->text()), caption->width())
            << text(caption);
        EXPECT_EQ(caption->font(), captions.front()->font()) << text(caption);
        EXPECT_TRUE(caption->font().bold());
        // The right edge is fixed at 124 whatever the left: a caption starting at 4 has to be 120
        // wide.
        EXPECT_EQ(caption->x() + caption->width(), 124) << "the values keep their column";
    }
    // Records that the long text really came up; otherwise the size check inside the loop could be
    // skipped unnoticed.
    bool longChance = false;
    QTreeWidgetItem* all = form.trvGames->topLevelItem(0);
    for (int i = 0; i < all->childCount(); ++i) {
        form.trvGames->setCurrentItem(all->child(i));
        for (const QLabel* value : {form.lblDecks, form.lblGameTime, form.lblDiffRules,
                                    form.lblSkill, form.lblDiffWin, form.lblRedeal}) {
            SCOPED_TRACE(all->child(i)->text(0).toStdString() + ": " + text(value));
            // Two limits are needed: the text must fit its label, and the label must end inside
            // the panel, which would cut it off otherwise.
            EXPECT_LE(value->fontMetrics().horizontalAdvance(value->text()), value->width());
            EXPECT_LE(value->x() + value->width(), form.pnlDescGame->width());
        }
        if (text(form.lblDiffWin) == "Very high (about 99 in 100)") {
            longChance = true;
            EXPECT_EQ(form.lblDiffWin->font().pointSize(), 8) << "it fits at the dialog's size";
        }
    }
    EXPECT_TRUE(longChance) << "FreeCell's chance of winning";
}

// The tree is narrower than the longest name: each game's node shows its whole name as a tip.
TEST_F(OpenGameDialogTest, EveryGameNodeTipsItsWholeName) {
    useBuiltGames();
    TfrmOpenGame& form = open();
    QTreeWidgetItem* all = form.trvGames->topLevelItem(0);
    // Without the count, an empty list would pass the loop below untested.
    ASSERT_EQ(all->childCount(), 5);
    for (int i = 0; i < all->childCount(); ++i)
        EXPECT_EQ(all->child(i)->toolTip(0), all->child(i)->text(0));
    QTreeWidgetItem* longest = gameNode(87);
    ASSERT_NE(longest, nullptr);
    EXPECT_EQ(longest->toolTip(0).toStdString(), "Put-Them-In-Order (3x3 square)");
    // Confirms the reason for the tips: at the tree's font the name is wider than the space its
    // row has.
    EXPECT_GT(QFontMetrics(form.trvGames->font()).horizontalAdvance(longest->text(0)),
              form.trvGames->visualItemRect(longest).width())
        << "the name is cut short in the tree itself";
}

} // namespace
